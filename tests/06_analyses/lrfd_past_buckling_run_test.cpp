// LRFD combinations around the first critical load of slender steel pipes
// standing free above an elastic subgrade: a combination past a buckling load
// of the pile passes no check, whatever its moment ratio, and is never named
// for the greatest developed moment; one below every critical load is judged
// by its ratios alone.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Run_Input;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

constexpr double kSteelModulus = 29.0e6;  // psi

// A steel pipe (moment-curvature section, yield 36 ksi, no shear capacity)
// standing `free` ft above an elastic subgrade of `k` pci that reaches 20 ft
// below its tip.
struct Pipe {
  double diameter, wall;  // in
  double length, free;    // ft
  double k;               // pci
  double Inertia() const {
    const double inner = diameter - 2.0 * wall;
    return std::numbers::pi / 64.0 * (std::pow(diameter, 4) - std::pow(inner, 4));
  }
  // Euler load of the free length standing on a fixed base (effective length
  // twice the free length): the ground gives less than a fixed base, so the
  // pile's first critical load lies below it.
  double Euler_Upper_Bound() const {
    const double le = 2.0 * free * 12.0;
    return std::numbers::pi * std::numbers::pi * kSteelModulus * Inertia() / (le * le);
  }
};

// The LRFD run of `pipe` under a head shear of `shear` lbs (the dead load) and
// one combination per thrust of `thrusts` (kips, a live load of 1 kip times the
// factor), named "Thrust <kips>".
std::string Pipe_Lrfd(const Pipe& pipe, double shear, const std::vector<double>& thrusts) {
  std::ostringstream v;
  v.precision(15);
  v << "TARVOP11\nTITLE\nSteel pipe above an elastic subgrade, LRFD\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD YES\n"
       "ComputeEIOnly NO\nLoading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\n"
       "UseTipMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
       "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
       "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
       "END OPTIONS\nSECTIONS\n1\n1\n4\n"
    << pipe.length << "\n0.0\n" << pipe.diameter << "\n" << pipe.wall << "\n36000.0\n" << kSteelModulus
    << "\nDo not Compute ElastoPlastic Moment Curvature\nSOIL LAYERS\n1\n16 " << pipe.free << " "
    << pipe.length + 20.0 << "\n110.0 " << pipe.k << "\n110.0 " << pipe.k
    << "\nPILE BATTER AND SLOPE\n0.0\n0.0\nLRFD LOADS\n2\n1 1 " << shear << " 0.0 0.0 0\n2 2 0.0 0.0 1000.0 0\n"
    << "LRFD FACTORS AND CASES\n" << thrusts.size() << "\n";
  for (std::size_t j = 0; j < thrusts.size(); ++j)
    v << j + 1 << " 1 " << thrusts[j] << " 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nThrust " << thrusts[j] << "\n";
  v << "END\n";
  return v.str();
}

// The SI twin of Pipe_Lrfd: a drilled shaft 600 mm across and 20 m long (f'c
// 28 MPa, eight 25.4 mm bars), standing 12 m above an elastic subgrade of 20000
// kN/m3, under a head shear of 5 kN and one combination per thrust (kN).
std::string Shaft_Lrfd_SI(const std::vector<double>& thrusts) {
  std::ostringstream v;
  v.precision(15);
  v << "TARVOP11\nTITLE\nDrilled shaft above an elastic subgrade, LRFD\n\n\n\n\nOPTIONS\nUnits SI\nUseLRFD YES\n"
       "ComputeEIOnly NO\nLoading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\n"
       "UseTipMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
       "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n25.4\n"
       "ConvergenceTolerance\n2.54E-7\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
       "END OPTIONS\nSECTIONS\n1\n1\n1\n20.0\n0.0\n600.0\n28000.0\n19.0\n"
       "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
       "Rebar Arrangement Not Same As Section Above\nRebar in circle\n420000.0\n200000000.0\n20\n1\n8\n25.4\n"
       "510.0\n75.0\n0.0\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
       "Do not Adjust Softening of Moment Curvature\nSOIL LAYERS\n1\n16 12.0 40.0\n18.0 20000.0\n18.0 20000.0\n"
       "PILE BATTER AND SLOPE\n0.0\n0.0\nLRFD LOADS\n2\n1 1 5.0 0.0 0.0 0\n2 2 0.0 0.0 1.0 0\n"
    << "LRFD FACTORS AND CASES\n" << thrusts.size() << "\n";
  for (std::size_t j = 0; j < thrusts.size(); ++j)
    v << j + 1 << " 1 " << thrusts[j] << " 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nThrust " << thrusts[j] << "\n";
  v << "END\n";
  return v.str();
}

// The row of combination j (the pile's one section) in the wide table.
std::string Row(const std::string& report, int j) {
  const std::string head = "\n  " + std::to_string(j) + "     1   ";
  const auto at = report.find(head, report.find("LRFD Performance by Load Case Combination"));
  if (at == std::string::npos) return "";
  return report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

// The greatest-moment block, from its heading to the dashes of the next block.
std::string Greatest_Moment_Block(const std::string& report) {
  const auto at = report.find("\n\n\nThe load case and pile section with the greatest level of developed moment");
  const auto none = report.find("\n\n\nEvery LRFD load combination with a solution");
  const auto from = at != std::string::npos ? at : none;
  if (from == std::string::npos) return "";
  return report.substr(from + 3, report.find("\n\n---", from + 3) - from - 3);
}

TEST(LRFDPastBucklingRun, CombinationPastABucklingLoadPassesNoCheck) {
  // The 6.625 x 0.28 in pipe, 40 ft with 20 ft free over 110 pci, first buckles
  // at about 24.8 kips, below the 35.0 kips of its free length on a fixed base;
  // 20 kips is below it, 30 and 40 kips past it. The 24 x 0.5 in pipe, 60 ft
  // with 30 ft free over 50 pci, first buckles at about 781 kips: 600 kips is
  // below, 900 kips past. The SI shaft, cracked at its state, is past a
  // critical load at 2577.5 kN and below all at 300 kN. Past the first critical
  // load the head deflects against the shear, below it with the shear.
  // Combination order varies, so that the first combination does not govern by
  // default; a run whose every combination is past buckling names none for its
  // developed moment.
  const Pipe small{6.625, 0.28, 40.0, 20.0, 110.0};
  const Pipe large{24.0, 0.5, 60.0, 30.0, 50.0};
  ASSERT_NEAR(small.Euler_Upper_Bound(), 35.0e3, 0.05e3);
  struct Case {
    const char* name;
    std::string input;
    std::vector<bool> past;
    std::vector<const char*> thrust_text;  // as the warning and the closing line print it, with its unit
  };
  const Case cases[] = {
      {"6.625 in, past then below", Pipe_Lrfd(small, 200.0, {40.0, 20.0}), {true, false}, {"4.0000E+04 lbs", ""}},
      {"6.625 in, below then two past", Pipe_Lrfd(small, 200.0, {20.0, 30.0, 40.0}), {false, true, true},
       {"", "3.0000E+04 lbs", "4.0000E+04 lbs"}},
      {"6.625 in, past only", Pipe_Lrfd(small, 200.0, {40.0}), {true}, {"4.0000E+04 lbs"}},
      {"24 in, below then past", Pipe_Lrfd(large, 1000.0, {600.0, 900.0}), {false, true}, {"", "9.0000E+05 lbs"}},
      {"SI shaft, below then past", Shaft_Lrfd_SI({300.0, 2577.5}), {false, true}, {"", "2.5775E+03 kN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, c.input);
    const int n = static_cast<int>(c.past.size());
    ASSERT_EQ(mp->Num_Converged_Cases, n) << run.messages;
    int past = 0, below_first = 0;
    for (int j = 1; j <= n; ++j) {
      SCOPED_TRACE(j);
      const bool is_past = c.past[j - 1];
      const std::string row = Row(run.report, j);
      ASSERT_FALSE(row.empty()) << run.report;
      // Every row keeps the table's columns, whatever its pass/fail cell says.
      EXPECT_EQ(row.size(), Row(run.report, 1).size()) << row;
      const std::string warning = "LRFD Load Case No. " + std::to_string(j) +
                                  " is past a buckling load of the pile";
      if (is_past) {
        ++past;
        // Its ratio alone would pass it: only buckling fails it. Past the
        // critical load the head deflects against the shear.
        EXPECT_LT(mp->MomentFraction[j][1], 1.0);
        EXPECT_LT(mp->HeadDefl[j], 0.0);
        EXPECT_TRUE(Contains(row, "   BUCKLED  ")) << row;
        EXPECT_FALSE(Contains(row, "Pass")) << row;
        EXPECT_TRUE(Contains(run.report, "WARNING:  " + warning)) << run.report;
        EXPECT_TRUE(Contains(run.messages, "WARNING:  " + warning)) << run.messages;
        EXPECT_EQ(Count(run.report, "\n" + warning + " at an axial thrust of " + c.thrust_text[j - 1] +
                                        ": it fails every check.\n"), 1)
            << run.report;
      } else {
        if (below_first == 0) below_first = j;
        EXPECT_GT(mp->HeadDefl[j], 0.0);
        EXPECT_TRUE(Contains(row, "    Pass    ")) << row;
        EXPECT_FALSE(Contains(run.report, warning)) << run.report;
      }
    }
    // No case is called by the name the conventional load cases have.
    EXPECT_FALSE(Contains(run.report, "Load case 1 is past")) << run.report;
    EXPECT_FALSE(Contains(run.messages, "Load case 1 is past")) << run.messages;
    EXPECT_EQ(run.status, -417);
    EXPECT_EQ(mp->Warning_Count[400], 0);  // no capacity is overloaded

    // The closing line counts the combinations past buckling as failures.
    EXPECT_FALSE(Contains(run.report, "have passed the moment capacity check")) << run.report;
    EXPECT_TRUE(Contains(run.report, "\n" + std::to_string(past) +
                                         " LRFD load combinations have failed the moment capacity check, " +
                                         std::to_string(past) + " of them past a buckling load of the pile.\n"))
        << run.report;

    // The greatest developed moment is that of a combination below buckling:
    // with one such combination, that one; with none, none is named.
    const std::string block = Greatest_Moment_Block(run.report);
    if (below_first > 0) {
      EXPECT_EQ(mp->i_WorstMomentCombination, below_first);
      EXPECT_EQ(block, "The load case and pile section with the greatest level of developed moment \ncapacity:\n\n"
                       "LRFD Load Case No.                    = " +
                           std::to_string(below_first) + "\nPile Section No.                      = 1");
    } else {
      EXPECT_EQ(block, "Every LRFD load combination with a solution is past a buckling load of the pile: none has "
                       "a developed moment the pile can carry.");
    }
  }
}

}  // namespace
}  // namespace tarvo
