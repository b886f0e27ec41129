/*
 * Turns a strand type and size index into the diameter and area of one strand and the strength and
 * modulus of its section. The refusal tests take the largest index from fn_Max_Strand_Size, which
 * reads it off the table lengths, so a row added at the end of a table is accepted without another
 * change. Set_Strand_Properties runs both tests before it indexes a table. Types 0 to 5 are
 * tabulated in inches and converted for SI, while type 6 has a ready table for each unit system.
 */
#include "02_input/set_strand_properties.h"

#include <array>
#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

struct StrandSize {
  double diameter, area;
};

// The row number is the size index of the input, so rows must keep their places: 0.34 stands
// before 0.25 here, and sorting the table would change what existing input means.
constexpr std::array<StrandSize, 7> kPCI250 = {
    {{0.34, 0.058}, {0.25, 0.036}, {0.3125, 0.058}, {0.375, 0.08}, {0.4375, 0.108}, {0.5, 0.144},
     {0.6, 0.216}}};
// Sizes 3 and 4 share the diameter 0.5 and differ only in area (0.153 and 0.167), so a diameter
// alone cannot select a row.
constexpr std::array<StrandSize, 8> kPCI270 = {
    {{0.34, 0.058}, {0.375, 0.085}, {0.4375, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.5625, 0.192},
     {0.6, 0.217}, {0.7, 0.294}}};
constexpr std::array<StrandSize, 5> kPCI300 = {
    {{0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}}};
constexpr std::array<StrandSize, 6> kSmoothBars = {
    {{0.75, 0.442}, {0.875, 0.601}, {1.0, 0.785}, {1.125, 0.994}, {1.25, 1.227}, {1.375, 1.485}}};
// Sizes 1 and 2 repeat the same bar, as do 3 and 4; they differ in the strength held at the same
// index of kDeformedBarFpu (150000 against 160000). Both arrays must keep one length, because the
// size limit is taken from this one alone.
constexpr std::array<StrandSize, 6> kDeformedBars = {
    {{0.625, 0.28}, {1.0, 0.85}, {1.0, 0.85}, {1.25, 1.25}, {1.25, 1.25}, {1.375, 1.58}}};
constexpr std::array<double, 6> kDeformedBarFpu = {157000.0, 150000.0, 160000.0,
                                                   150000.0, 160000.0, 150000.0};

struct CableSize {
  double fpu, modulus, diameter, area;
};

constexpr std::array<CableSize, 11> kCableUS = {{{362596.0, 24221.42, 0.2, 0.0236},
                                                 {354435.0, 22480.96, 0.3, 0.0482},
                                                 {353813.0, 22480.96, 0.4, 0.0896},
                                                 {351146.0, 22480.96, 0.5, 0.1178},
                                                 {338758.0, 22480.96, 0.6, 0.1792},
                                                 {335959.0, 22480.96, 0.7, 0.2342},
                                                 {222270.0, 19870.26, 0.8, 0.3196},
                                                 {222294.0, 19870.26, 1.0, 0.4723},
                                                 {214845.0, 19870.26, 1.1, 0.6216},
                                                 {206322.0, 18419.88, 1.4, 0.9164},
                                                 {217912.0, 21030.57, 1.6, 1.238}}};
// Rows match kCableUS index by index, and the size limit comes from the US table for both. The
// values are in kPa, meters and square meters, and the diameters are not exact conversions: 0.2 in
// would be 0.00508 m, the row holds 0.005.
constexpr std::array<CableSize, 11> kCableSI = {{{2500000.0, 167000000.0, 0.005, 1.52e-05},
                                                 {2443730.0, 155000000.0, 0.0075, 3.11e-05},
                                                 {2439446.0, 155000000.0, 0.0105, 5.78e-05},
                                                 {2421053.0, 155000000.0, 0.0125, 7.6e-05},
                                                 {2335640.0, 155000000.0, 0.0152, 1.156e-04},
                                                 {2316347.0, 155000000.0, 0.0172, 1.511e-04},
                                                 {1532493.0, 137000000.0, 0.0205, 2.062e-04},
                                                 {1532655.0, 137000000.0, 0.0255, 3.047e-04},
                                                 {1481297.0, 137000000.0, 0.0285, 4.01e-04},
                                                 {1422530.0, 127000000.0, 0.0355, 5.912e-04},
                                                 {1502441.0, 145000000.0, 0.04, 7.087e-04}}};

constexpr double kStrandModulusUS = 28000.0;  // ksi
constexpr double kStrandModulusSI = 193053204.0;
constexpr double kBarModulusUS = 29000.0;
constexpr double kBarModulusSI = 199947761.3;
constexpr double kInchToMeter = 0.0254;

}  // namespace

int fn_Max_Strand_Size(int strand_type) {
  switch (strand_type) {
    case 0: return static_cast<int>(kPCI250.size()) - 1;
    case 1: return static_cast<int>(kPCI270.size()) - 1;
    case 2: return static_cast<int>(kPCI300.size()) - 1;
    case 3:
    case 4: return static_cast<int>(kSmoothBars.size()) - 1;
    case 5: return static_cast<int>(kDeformedBars.size()) - 1;
    case 6: return static_cast<int>(kCableUS.size()) - 1;
    // No index is both at least 0 and at most -1, so an unknown type fails the size test for every
    // size too.
    default: return -1;
  }
}

bool Refuse_Strand_Type(Model& m, int strand_type) {
  if (fn_Max_Strand_Size(strand_type) >= 0) return false;
  Raise_Input_Error(m, 92,
                    {"Problem:  Strand type " + Format_I0(strand_type) + " of pile section " +
                         Format_I0(m.i_CurrentSection) + " is outside the accepted range 0 to 6.",
                     "Solution: Correct the strand type."});
  return true;
}

bool Refuse_Strand_Size(Model& m, int strand_type, int size, int strand) {
  const int largest = fn_Max_Strand_Size(strand_type);
  if (size >= 0 && size <= largest) return false;
  Raise_Input_Error(m, 92,
                    {"Problem:  Strand size " + Format_I0(size) + " of strand " + Format_I0(strand) +
                         " of pile section " + Format_I0(m.i_CurrentSection) +
                         " is outside the range 0 to " + Format_I0(largest) + " of strand type " +
                         Format_I0(strand_type) + ".",
                     "Solution: Correct the strand size."});
  return true;
}

void Set_Strand_Properties(Model& m, int& i, int& strand_type, int& size) {
  // The type is tested first so that a size message can quote a real range; the short circuit also
  // keeps one bad strand from raising two errors.
  if (Refuse_Strand_Type(m, strand_type) || Refuse_Strand_Size(m, strand_type, size, i)) return;
  // A strand number outside the bar arrays ends the call with no error and no change to the
  // record.
  if (i < 1 || i > kMaxBars) return;

  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  const bool si = m.IUNITS == i_Units_SI;
  if (strand_type == 6) {
    const CableSize& c = si ? kCableSI[size] : kCableUS[size];
    // Strength and modulus belong to the section, not to the strand: each call overwrites them,
    // and the last strand set decides.
    r.FpuStrand = c.fpu;
    r.ERebar = c.modulus;
    r.BarDiameter[i] = c.diameter;
    r.BarArea[i] = c.area;
    return;
  }

  StrandSize s{};
  switch (strand_type) {
    case 0: s = kPCI250[size]; r.FpuStrand = 250000.0; break;
    case 1: s = kPCI270[size]; r.FpuStrand = 270000.0; break;
    case 2: s = kPCI300[size]; r.FpuStrand = 300000.0; break;
    case 3: s = kSmoothBars[size]; r.FpuStrand = 145000.0; break;
    case 4: s = kSmoothBars[size]; r.FpuStrand = 160000.0; break;
    // Only type 5 arrives here, since type 6 has returned and other values were refused; its
    // strength varies with the size.
    default: s = kDeformedBars[size]; r.FpuStrand = kDeformedBarFpu[size]; break;
  }
  // Strands and smooth or deformed bars differ in modulus; fpu stays in psi.
  if (strand_type <= 2)
    r.ERebar = si ? kStrandModulusSI : kStrandModulusUS;
  else
    r.ERebar = si ? kBarModulusSI : kBarModulusUS;
  r.BarDiameter[i] = s.diameter;
  r.BarArea[i] = s.area;
  // Area takes the factor twice: a 0.5 in strand of 0.144 in2 becomes 0.0127 m and about 9.29e-05
  // m2.
  if (si) {
    r.BarDiameter[i] *= kInchToMeter;
    r.BarArea[i] *= kInchToMeter * kInchToMeter;
  }
}

}  // namespace tarvo
