// The p-y width is the width the pile presents to the soil, in whole runs: the
// width of every section type and elastic shape in the report's table of p-y
// widths and at a depth along the pile; and one physical pile entered in
// several ways, which must meet the soil with one width and, with one bending
// stiffness, deflect alike (on an elastic subgrade as a long beam on an elastic
// foundation does).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "09_pile/compute_pile_properties_at_depth_x.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Replaced;

constexpr double kPi = 3.14159265358979323846;

std::string Num(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", x);
  return text;
}

bool Ended_Normally(const test::RunResult& run) {
  return Contains(run.messages, "\nThe analysis ended normally. \n");
}

// The widths of the report's table "Pile diameters used for p-y curve
// computations", point by point.
std::vector<double> Width_Table(const std::string& report) {
  std::vector<double> widths;
  const std::string rule = "-----      -------------     -------------\n";
  const auto at = report.find(rule);
  if (at == std::string::npos) return widths;
  std::istringstream rows(report.substr(at + rule.size()));
  std::string row;
  while (std::getline(rows, row) && !row.empty()) {
    std::istringstream fields(row);
    int point = 0;
    double depth = 0.0, width = 0.0;
    if (fields >> point >> depth >> width) widths.push_back(width);
  }
  return widths;
}

// The values of the report's lines that start with `label`, each the first
// number after its "= ".
std::vector<double> Values_Of(const std::string& report, const std::string& label) {
  std::vector<double> values;
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(label, 0) != 0) continue;
    const auto eq = line.find("= ");
    if (eq != std::string::npos) values.push_back(std::stod(line.substr(eq + 2)));
  }
  return values;
}

// ---------------------------------------------------------------------------
// Every section type against the width it presents

// One pile section of 40 ft in a US customary run of bending properties only.
std::string Section(const std::string& type_and_lines) {
  return "TARVOP11\nTITLE\nOne pile section\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly YES\n"
         "Loading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
         "END OPTIONS\nSECTIONS\n1\n1\n" +
         type_and_lines + "LOADING\n1\n1 1 0.0 0.0 100000.0 0 1\nEND\n";
}

const std::string kConcreteCurve =
    "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string kConcrete = "4000.0\n0.75\n" + kConcreteCurve;
const std::string kOptionLines =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
const std::string kNoElastoPlastic = "Do not Compute ElastoPlastic Moment Curvature\n";
const std::string kCircleBars =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n12\n1\n10\n1.0\n0.79\n"
    "3.0\n0.0\n";
const std::string kCasing = "40.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n";
// Eight strands placed by the program.
const std::string kStrands = "Autoposition strands\n1\n3\n8\n250000.0\n0.2\n3.0\n";
// Four strands placed by hand, 9 in from the centre.
const std::string kManualStrands =
    "Manually-positioned strands\n1\n4\n250000.0\n0.2\n1 3 9.0 0.0\n2 3 0.0 9.0\n3 3 -9.0 0.0\n"
    "4 3 0.0 -9.0\n";

// A W14X73: flange width 14.585 in, depth 13.61 in.
const std::string kW14X73 = "14.585\n13.61\n0.805\n0.505\n";
const std::string kW14X73Names = "1\n100\nW\nW14X73\n";
const std::string kPipe16Names = "12\n5\nPipe\nPipe16x0.5\n";

// The lines of an elastic shape from its modulus on, with the plastic moment
// lines of an elastic-plastic section (`mp2` for the shapes that give a top and
// a bottom capacity, `mp1` for those that give one; empty for an elastic one).
std::string Shape_Lines(int shape, bool pipe, const std::string& mp2, const std::string& mp1) {
  const std::string e = "29000000.0\n";
  switch (shape) {
    case 1: return e + mp2 + "18.0\n18.0\n24.0\n24.0\n432.0\n432.0\n20736.0\n20736.0\n";
    case 2: return e + mp2 + "24.0\n24.0\n452.3893\n452.3893\n16286.02\n16286.02\n";
    case 3: return e + mp2 + "24.0\n24.0\n0.5\n0.5\n36.91371\n36.91371\n2549.36\n2549.36\n";
    case 4:
    case 5: return e + mp1 + kW14X73 + "21.4\n729.0\n";
    case 6: return e + mp2 + "12.0\n12.0\n113.0973\n113.0973\n1017.876\n1017.876\n30.0\n";
    case 7:
    case 8:
      return e + mp1 + (pipe ? kPipe16Names + "16.0\n0.5\n24.35\n731.9\n" : kW14X73Names + kW14X73 + "21.4\n261.0\n");
    default: return e + mp2 + "20.0\n20.0\n300.0\n300.0\n9000.0\n9000.0\n";
  }
}

std::string Elastic(int shape, bool pipe = false) {
  return "11\n40.0\n" + std::to_string(shape) + "\n" + Shape_Lines(shape, pipe, "", "");
}
std::string Elastic_Plastic(int shape, bool pipe = false) {
  return "12\n40.0\n0.0\n0.0\n" + std::to_string(shape) + "\n" +
         Shape_Lines(shape, pipe, "9.0E6\n9.0E6\n", "9.0E6\n");
}

struct Width_Case {
  std::string name;
  std::string section;  // the type line and the lines after it
  double width;         // the width the pile presents to the soil, in inches
};

std::vector<Width_Case> Width_Cases() {
  std::vector<Width_Case> cases = {
      {"0 rectangle 24 deep and 18 wide",
       "0\n40.0\n0.0\n24.0\n18.0\n" + kConcrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000.0\n29000000.0\n4\n"
           "1 8 1.0 0.79 -6.0 -9.0\n2 8 1.0 0.79 6.0 -9.0\n3 8 1.0 0.79 6.0 9.0\n4 8 1.0 0.79 -6.0 9.0\n"
           "Unconfined Section\n" + kOptionLines,
       18.0},
      {"1 drilled shaft", "1\n40.0\n0.0\n36.0\n" + kConcrete + kCircleBars + "Unconfined Section\n" + kOptionLines,
       36.0},
      {"2 cased shaft", "2\n" + kCasing + kConcrete + kCircleBars + kOptionLines, 36.0},
      {"3 cased shaft with a pipe core",
       "3\n" + kCasing + "Steel Pipe Section Core\n16.0\n0.5\n50000.0\n29000000.0\nCore filled with concrete\n" +
           kConcrete + kCircleBars + kOptionLines,
       36.0},
      {"3 cased shaft with an H core about its weak axis",
       "3\n" + kCasing + "Steel H Weak Axis Section Core\n8.0\n8.5\n0.5\n0.5\n50000.0\n29000000.0\n" + kConcrete +
           kCircleBars + kOptionLines,
       36.0},
      {"4 steel pipe", "4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n" + kNoElastoPlastic, 24.0},
      {"5 round prestressed",
       "5\n40.0\n0.0\n24.0\n6000.0\n0.75\n" + kConcreteCurve + kManualStrands + kOptionLines,
       24.0},
      {"6 round prestressed with a void",
       "6\n40.0\n0.0\n24.0\n12.0\n6000.0\n0.75\n" + kConcreteCurve + kStrands + "0\n" + kOptionLines,
       24.0},
      {"7 square prestressed",
       "7\n40.0\n0.0\n18.0\n0.75\n6000.0\n0.75\n" + kConcreteCurve + kStrands + "1\n" + kOptionLines,
       18.0},
      {"8 square prestressed with a void",
       "8\n40.0\n0.0\n18.0\n6.0\n0.75\n6000.0\n0.75\n" + kConcreteCurve + kStrands + "1\n" + kOptionLines,
       18.0},
      {"9 octagonal prestressed",
       "9\n40.0\n0.0\n24.0\n6000.0\n0.75\n" + kConcreteCurve + kManualStrands + kOptionLines,
       24.0},
      {"10 octagonal prestressed with a void",
       "10\n40.0\n0.0\n24.0\n12.0\n6000.0\n0.75\n" + kConcreteCurve + kStrands + "0\n" + kOptionLines,
       24.0},
      {"13 input moment-EI curves", "13\n40.0\n0.0\n36.0\n1\n0.0\n3\n0.0\n4.0E10\n1.0E7\n4.0E10\n2.0E7\n2.0E10\n",
       36.0},
      {"-13 input moment-curvature curves",
       "-13\n40.0\n0.0\n36.0\n1\n0.0\n3\n0.0\n0.0\n1.0E7\n2.5E-4\n2.0E7\n1.0E-3\n", 36.0},
      {"15 H about its strong axis: flange width",
       "15\n40.0\n0.0\n" + kW14X73 + "50000.0\n29000000.0\n" + kNoElastoPlastic, 14.585},
      {"16 H about its weak axis: depth", "16\n40.0\n0.0\n" + kW14X73 + "50000.0\n29000000.0\n" + kNoElastoPlastic,
       13.61},
      {"17 AISC about its strong axis: flange width",
       "17\n40.0\n0.0\n" + kW14X73Names + kW14X73 + "21.4\n796.0\n107.0\n50000.0\n29000000.0\n" + kNoElastoPlastic,
       14.585},
      {"18 AISC about its weak axis: depth",
       "18\n40.0\n0.0\n" + kW14X73Names + kW14X73 + "21.4\n261.0\n35.9\n50000.0\n29000000.0\n" + kNoElastoPlastic,
       13.61},
      {"17 AISC pipe: outside diameter",
       "17\n40.0\n0.0\n" + kPipe16Names + "16.0\n0.5\n24.35\n731.9\n91.49\n50000.0\n29000000.0\n" + kNoElastoPlastic,
       16.0},
      {"18 AISC pipe: outside diameter",
       "18\n40.0\n0.0\n" + kPipe16Names + "16.0\n0.5\n24.35\n731.9\n91.49\n50000.0\n29000000.0\n" + kNoElastoPlastic,
       16.0},
  };
  // Elastic (11) and elastic-plastic (12) shapes: 1 rectangle (its width), 2
  // circle, 3 pipe, 4 H strong (flange width), 5 H weak (depth), 6 embedded
  // pole (the drilled hole), 7 AISC strong (flange width), 8 AISC weak
  // (depth), 7 and 8 of an AISC pipe (outside diameter), 9 general.
  const struct {
    int shape;
    bool pipe;
    double width;
  } shapes[] = {{1, false, 18.0},  {2, false, 24.0}, {3, false, 24.0}, {4, false, 14.585},
                {5, false, 13.61}, {6, false, 30.0}, {7, false, 14.585}, {8, false, 13.61},
                {7, true, 16.0},   {8, true, 16.0},  {9, false, 20.0}};
  for (const auto& s : shapes) {
    const std::string shape = std::to_string(s.shape) + (s.pipe ? " AISC pipe" : "");
    cases.push_back({"11 elastic shape " + shape, Elastic(s.shape, s.pipe), s.width});
    cases.push_back({"12 elastic-plastic shape " + shape, Elastic_Plastic(s.shape, s.pipe), s.width});
  }
  return cases;
}

TEST(PYWidthWholeRun, EverySectionTypeMeetsTheSoilWithTheWidthItPresents) {
  for (const Width_Case& c : Width_Cases()) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    Model& m = *mp;
    const test::RunResult run = test::Run_Input(m, Section(c.section));
    ASSERT_TRUE(Ended_Normally(run)) << run.messages;
    // The report's table of p-y widths shows it at both points of the section.
    EXPECT_EQ(Width_Table(run.report), (std::vector<double>{c.width, c.width})) << run.report;
    // The echo of the section says the same where it names the pile's width.
    for (const char* label : {"   Pile width", "   Pile Width", "   Pile diameter", "   Pile Diameter"}) {
      for (double shown : Values_Of(run.report, label)) EXPECT_EQ(shown, c.width) << label;
    }
    // The p-y criteria take it at every depth along the section.
    for (double x : {0.0, 100.0, 240.0, 480.0}) {
      Compute_Pile_Properties_at_Depth_X(m, x);
      EXPECT_DOUBLE_EQ(m.PileWidthAtX, c.width) << x;
    }
  }
}

// ---------------------------------------------------------------------------
// One physical pile entered several ways

// A US customary lateral run of one section on one soil layer with a shear of
// `shear` lb at the pile head (at the ground surface), with p-y curves printed
// at 10 ft.
std::string Lateral(const std::string& section, const std::string& layer, double shear) {
  return "TARVOP11\nTITLE\nOne pile entered several ways\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
         "Loading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nNumberPileIncrements\n400\nIterationsLimit\n100\nMaxDeflectionLimit\n10.0\n"
         "ConvergenceTolerance\n1.0E-7\nPrintPYCurves YES\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
         "END OPTIONS\nSECTIONS\n1\n1\n" +
         section + "SOIL LAYERS\n1\n" + layer + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\n" +
         "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 " + Num(shear) + " 0.0 0.0 0 1\nEND\n";
}

// An elastic subgrade of k = 100 pci over the whole pile.
std::string Subgrade(double length_ft) {
  return "16 0.0 " + Num(length_ft + 10.0) + "\n60.0 100.0\n60.0 100.0\n";
}
constexpr double kSubgradeK = 100.0;

// A soft clay of 500 psf at the top growing to 1,500 psf.
std::string Soft_Clay(double length_ft) {
  return "1 0.0 " + Num(length_ft + 10.0) + "\n50.0 500.0 0.02\n50.0 1500.0 0.02\n";
}

struct Entry {
  std::string name;
  std::string section;
  bool same_stiffness;  // bending stiffness E I as given, not from moment-curvature
};

struct Entry_Run {
  test::RunResult run;
  std::vector<double> widths;      // the report's table of p-y widths
  std::vector<double> py_widths;   // "Pile diameter" of the printed p-y curves
  double head_deflection = 0.0;
};

Entry_Run Run_Entry(const Entry& e, const std::string& layer, double shear) {
  auto mp = Make_Model();
  Entry_Run r;
  r.run = test::Run_Input(*mp, Lateral(e.section, layer, shear));
  r.widths = Width_Table(r.run.report);
  r.py_widths = Values_Of(r.run.report, "Pile diameter");
  const auto heads = Values_Of(r.run.report, "Pile-head deflection ");
  if (heads.size() == 1) r.head_deflection = heads[0];
  return r;
}

// Head deflection of a long free-head beam on an elastic foundation of springs
// K per unit length under a head shear H: y0 = 2 H beta / K, beta = (K / 4EI)^(1/4).
double Long_Beam_Head_Deflection(double H, double K, double EI) {
  const double beta = std::pow(K / (4.0 * EI), 0.25);
  return 2.0 * H * beta / K;
}

// A 24 in pipe with a 0.5 in wall, 100 ft long: as an elastic pipe (shape 3),
// as an AISC pipe about either axis (shapes 7 and 8, elastic and
// elastic-plastic), as a steel pipe (type 4) and as an AISC pipe section about
// either axis (types 17 and 18), the last three of stiffness computed from
// their moment-curvature.
std::vector<Entry> Pipe_Entries() {
  const double D = 24.0, t = 0.5, Di = D - 2.0 * t;
  const std::string A = Num(kPi / 4.0 * (D * D - Di * Di));
  const std::string I = Num(kPi / 64.0 * (D * D * D * D - Di * Di * Di * Di));
  const std::string S = Num(kPi / 32.0 * (D * D * D * D - Di * Di * Di * Di) / D);
  const std::string aisc = "12\n5\nPipe\nPipe24x0.5\n24.0\n0.5\n" + A + "\n" + I + "\n";
  const std::string steel = S + "\n50000.0\n29000000.0\n" + kNoElastoPlastic;
  return {
      {"elastic pipe (shape 3)", "11\n100.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n" + A + "\n" + A + "\n" + I +
                                     "\n" + I + "\n",
       true},
      {"elastic AISC pipe, strong axis (shape 7)", "11\n100.0\n7\n29000000.0\n" + aisc, true},
      {"elastic AISC pipe, weak axis (shape 8)", "11\n100.0\n8\n29000000.0\n" + aisc, true},
      {"elastic-plastic AISC pipe, weak axis (shape 8)", "12\n100.0\n0.0\n0.0\n8\n29000000.0\n1.0E8\n" + aisc,
       true},
      {"steel pipe (type 4)", "4\n100.0\n0.0\n24.0\n0.5\n50000.0\n29000000.0\n" + kNoElastoPlastic, false},
      {"AISC pipe, strong axis (type 17)", "17\n100.0\n0.0\n" + aisc + steel, false},
      {"AISC pipe, weak axis (type 18)", "18\n100.0\n0.0\n" + aisc + steel, false},
  };
}

// A W24X55 bent about its weak axis, 50 ft long: as an H pile (type 16), an
// AISC section (type 18), an elastic H (shape 5) and an elastic AISC section
// (shape 8) of the H pile's own area and moment of inertia.
std::vector<Entry> Weak_Axis_Entries() {
  const double b = 7.005, d = 23.57, tf = 0.505, tw = 0.395;
  const std::string dims = "7.005\n23.57\n0.505\n0.395\n";
  const std::string A = Num(2.0 * b * tf + tw * (d - 2.0 * tf));
  const std::string I = Num(2.0 * tf * b * b * b / 12.0 + (d - 2.0 * tf) * tw * tw * tw / 12.0);
  const std::string names = "1\n120\nW\nW24X55\n";
  return {
      {"H pile, weak axis (type 16)", "16\n50.0\n0.0\n" + dims + "50000.0\n29000000.0\n" + kNoElastoPlastic, false},
      {"AISC section, weak axis (type 18)",
       "18\n50.0\n0.0\n" + names + dims + A + "\n" + I + "\n8.3\n50000.0\n29000000.0\n" + kNoElastoPlastic, false},
      {"elastic H, weak axis (shape 5)", "11\n50.0\n5\n29000000.0\n" + dims + A + "\n" + I + "\n", true},
      {"elastic AISC section, weak axis (shape 8)",
       "11\n50.0\n8\n29000000.0\n" + names + dims + A + "\n" + I + "\n", true},
  };
}

struct Pile_Case {
  const char* name;
  std::vector<Entry> entries;
  double length_ft, width, EI, shear;
};

std::vector<Pile_Case> Pile_Cases() {
  const double pipe_I = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const double weak_I = 2.0 * 0.505 * std::pow(7.005, 3) / 12.0 + (23.57 - 1.01) * std::pow(0.395, 3) / 12.0;
  return {
      {"24 in pipe", Pipe_Entries(), 100.0, 24.0, 29.0e6 * pipe_I, 10000.0},
      {"W24X55 about its weak axis", Weak_Axis_Entries(), 50.0, 23.57, 29.0e6 * weak_I, 5000.0},
  };
}

// On an elastic subgrade every entry has one p-y width, in the table and in
// the printed p-y curve, and deflects as the closed form (the
// finite-difference solution of 400 increments within 0.5 per cent). Those of
// one given bending stiffness deflect exactly alike; those whose stiffness
// comes from a moment-curvature analysis as they do within 0.1 per cent. A
// pipe entered as shape 8 was 0.5 in wide and deflected 18 times as far; the
// weak-axis H pile was 7.005 in wide and deflected 2.5 times as far.
TEST(PYWidthWholeRun, OnePileEnteredSeveralWaysMeetsAnElasticSubgradeAlike) {
  for (const Pile_Case& p : Pile_Cases()) {
    SCOPED_TRACE(p.name);
    const double closed_form = Long_Beam_Head_Deflection(p.shear, kSubgradeK * p.width, p.EI);
    std::vector<Entry_Run> runs;
    for (const Entry& e : p.entries) runs.push_back(Run_Entry(e, Subgrade(p.length_ft), p.shear));
    double given_stiffness = 0.0;  // head deflection of the first entry of a given stiffness
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (p.entries[i].same_stiffness && given_stiffness == 0.0) given_stiffness = runs[i].head_deflection;
    }
    ASSERT_GT(given_stiffness, 0.0);
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const Entry& e = p.entries[i];
      const Entry_Run& r = runs[i];
      SCOPED_TRACE(e.name);
      ASSERT_TRUE(Ended_Normally(r.run)) << r.run.report;
      EXPECT_EQ(r.widths, (std::vector<double>{p.width, p.width}));
      ASSERT_EQ(r.py_widths.size(), 1u) << r.run.report;
      EXPECT_DOUBLE_EQ(r.py_widths[0], p.width);
      EXPECT_NEAR(r.head_deflection, closed_form, 0.005 * closed_form);
      if (e.same_stiffness) {
        EXPECT_EQ(r.head_deflection, given_stiffness);
      } else {
        EXPECT_NEAR(r.head_deflection, given_stiffness, 0.001 * given_stiffness);
      }
    }
  }
}

// In soft clay a pipe entered as shape 8 was 0.5 in wide and its load case
// ended with runtime error 9; entered in any elastic way it now gives the same
// results table as the elastic pipe, line for line.
TEST(PYWidthWholeRun, OnePileEnteredSeveralWaysMeetsSoftClayAlike) {
  const auto Results = [](const std::string& report) {
    const auto at = report.find("Computed Values of Pile Loading and Deflection");
    return at == std::string::npos ? std::string() : report.substr(at);
  };
  std::string first;
  for (const Entry& e : Pipe_Entries()) {
    if (!e.same_stiffness) continue;
    SCOPED_TRACE(e.name);
    const Entry_Run r = Run_Entry(e, Soft_Clay(100.0), 20000.0);
    ASSERT_TRUE(Ended_Normally(r.run)) << r.run.messages;
    EXPECT_FALSE(Contains(r.run.report, "Runtime Error"));
    EXPECT_EQ(r.widths, (std::vector<double>{24.0, 24.0}));
    ASSERT_EQ(r.py_widths.size(), 1u) << r.run.report;
    EXPECT_DOUBLE_EQ(r.py_widths[0], 24.0);
    const std::string results = Results(r.run.report);
    ASSERT_FALSE(results.empty()) << r.run.report;
    if (first.empty()) first = results;
    EXPECT_EQ(results, first);
  }
}

}  // namespace
}  // namespace tarvo
