// Fixed fields of the printed p-y curve blocks whose value is too large for the
// field's Fw.d: whole runs in both unit systems, each field read back from the
// report and compared with the value worked out by hand from the criterion's
// formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Example_Path;
using test::Read_File;
using test::Replaced;

// A field written as F11.0 after its blank reads back to the nearest unit.
constexpr double kLastPrintedDigit = 0.5;
constexpr int kValueColumn = 57;  // "= " ends at column 57 (0-based)
constexpr int kFieldWidth = 12;

// Reese's wedge resistance of a deep sand at depth x (failure of flow around
// the pile): Ka b gamma x (tan^8 beta - 1) + K0 b gamma x tan phi tan^4 beta,
// beta = 45 + phi/2, Ka = tan^2(45 - phi/2), K0 = 0.4.
double Deep_Sand_Resistance(double b, double gamma, double x, double phi_deg) {
  const double phi = phi_deg * std::numbers::pi / 180.0;
  const double beta = std::numbers::pi / 4.0 + phi / 2.0;
  const double ka = std::pow(std::tan(std::numbers::pi / 4.0 - phi / 2.0), 2);
  return ka * b * gamma * x * (std::pow(std::tan(beta), 8) - 1.0) +
         0.4 * b * gamma * x * std::tan(phi) * std::pow(std::tan(beta), 4);
}

// Cemented c-phi soil deep below the surface, static loading (x/b above 5: A =
// 0.88): Pm = 1.5 Pu,phi + 9 c b at ym = b/60, Pu = 0.88 Pu,phi at yu = 3b/80,
// and the slope between them.
double Cemented_Slope(double b, double gamma, double x, double c, double phi_deg) {
  const double ps = Deep_Sand_Resistance(b, gamma, x, phi_deg);
  const double pm = 1.5 * ps + 9.0 * c * b;
  const double pu = 0.88 * ps;
  return (pu - pm) / (3.0 * b / 80.0 - b / 60.0);
}

// The SI example pile made 750 mm wide (its section values unchanged: the
// curves are built on the width), one layer of `layer_lines`, curves printed
// at `depth` m.
std::string SI_Run(const std::string& layer_lines, double depth) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "PrintPYCurves NO", "PrintPYCurves YES");
  input = Replaced(input, "600.0\n600.0\n", "750.0\n750.0\n");
  input = Replaced(input, "16 0.0 30.0\n18.0 20000.0\n18.0 20000.0\n", layer_lines);
  return Replaced(input, "PILE BATTER AND SLOPE",
                  "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " + std::to_string(depth) + "\nPILE BATTER AND SLOPE");
}

// The US example pipe (24 in, 60 ft), one layer of `layer_lines` to 70 ft,
// curves printed at `depth` ft.
std::string US_Run(const std::string& layer_lines, double depth) {
  std::string input = Read_File(Example_Path("softclay_us.inp"));
  input = Replaced(input, "PrintPYCurves NO", "PrintPYCurves YES");
  input = Replaced(input,
                   "2\n1 0.0 20.0\n110.0 400.0 0.02\n110.0 600.0 0.02\n1 20.0 70.0\n50.0 600.0 0.01\n"
                   "55.0 1100.0 0.01\n",
                   "1\n" + layer_lines);
  return Replaced(input, "PILE BATTER AND SLOPE",
                  "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " + std::to_string(depth) + "\nPILE BATTER AND SLOPE");
}

struct Field_Case {
  std::string name;
  std::function<std::string()> input;
  std::string label;  // the line's label, as it starts the line
  double expected;
};

TEST(PYBlockFixedFields, ValuesTooLargeForTheFieldPrintAsNumbers) {
  const double kPcfToPci = 1.0 / 1728.0;
  const double kPsfToPsi = 1.0 / 144.0;
  const Field_Case cases[] = {
      // An SI pile 750 mm wide in cemented c-phi soil, curve at 21.4 m: the
      // slope is about -454,900 kN/m per m, beyond F12.5 (-99999.99999).
      {"cemented c-phi SI", [] { return SI_Run("15 0.0 30.0\n18.6 24.351 32.151 0.005 92292.04\n"
                                               "18.6 24.351 32.151 0.005 92292.04\n", 21.4); },
       "Slope m from point m to point u", Cemented_Slope(0.75, 18.6, 21.4, 24.351, 32.151)},
      // The same criterion in US units, 24 in pipe at 50 ft in a dense cemented
      // layer: below -100,000 lb/in per in.
      {"cemented c-phi US", [] { return US_Run("15 0.0 70.0\n125.0 500.0 40.0 0.005 2000.0\n"
                                               "125.0 500.0 40.0 0.005 2000.0\n", 50.0); },
       "Slope m from point m to point u",
       Cemented_Slope(24.0, 125.0 * kPcfToPci, 600.0, 500.0 * kPsfToPsi, 40.0)},
      // Reese sand, SI: the largest modulus is k x = 5,000,000 kN/m3 x 21.4 m,
      // beyond F12.3 (99,999,999.999).
      {"sand SI", [] { return SI_Run("6 0.0 30.0\n19.0 35.0 5000000.0\n19.0 35.0 5000000.0\n", 21.4); },
       "Maximum Es value", 5.0e6 * 21.4},
      // An elastic subgrade of k = 2.5e8 pci, printed as given.
      {"elastic subgrade US", [] { return US_Run("16 0.0 70.0\n110.0 2.5E8\n110.0 2.5E8\n", 20.0); },
       "Elastic subgrade modulus", 2.5e8},
  };
  for (const Field_Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input());
    const std::size_t at = run.report.find("\n" + c.label + " ");
    ASSERT_NE(at, std::string::npos) << "no line " << c.label;
    const std::string line = run.report.substr(at + 1, run.report.find('\n', at + 1) - at - 1);
    ASSERT_GE(line.size(), static_cast<std::size_t>(kValueColumn + kFieldWidth)) << line;
    EXPECT_EQ(line.substr(kValueColumn - 2, 2), "= ") << line;
    const std::string field = line.substr(kValueColumn, kFieldWidth);
    EXPECT_EQ(field.find('*'), std::string::npos) << line;
    char* end = nullptr;
    const double printed = std::strtod(field.c_str(), &end);
    EXPECT_EQ(std::string(end).find_first_not_of(' '), std::string::npos) << "one number: " << field;
    EXPECT_NEAR(printed, c.expected, kLastPrintedDigit + 1e-9 * std::fabs(c.expected)) << line;
  }
}

}  // namespace
}  // namespace tarvo
