// The stiffness matrix of a linear elastic pile on a linear subgrade against the
// closed-form head stiffnesses of a long beam on an elastic foundation; the
// tables and plot records printed from given head responses.
#include "06_analyses/compute_pile_head_stiffness_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "06_analyses/elastic_soil_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Elastic_Pile;

TEST(PileHeadStiffnessMatrix, LinearPileMatchesBeamOnElasticFoundation) {
  const Elastic_Pile p;  // beta L = 5.8: long
  const auto exact = test::Long_Pile_Head_Stiffness(p);
  const double bh = p.Beta() * p.length / p.increments;
  const double kDiscretisation = bh * bh;  // central differences err by O((beta h)^2)
  for (int method : {0, 2}) {
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    test::Set_Up_Elastic_Soil_Pile(m, p);
    m.ib_ComputeKmatrix_1T0F = 1;
    m.i_Kmatrix_Method = method;
    m.Num_Kmatrix_Points = 3;
    m.i_Kmatrix_Spacing = i_Spacing_Arithmetic;
    m.Kmatrix_Load1 = 3000.0;     // method 0: shear of load case 1
    m.Kmatrix_Load2 = 600000.0;   // method 0: moment of load case 1
    m.Kmatrix_YMax = 0.3;         // method 2
    m.Kmatrix_RotationMax = 0.003;
    Compute_Pile_Head_Stiffness_Matrix(m);
    ASSERT_EQ(m.i_Error_Code, 0) << method;
    Print_Pile_Head_Stiffness_Matrix(m);
    for (int j = 1; j <= 3; ++j) {
      EXPECT_NEAR(m.K22[j] / exact.K22, 1.0, kDiscretisation) << method << " " << j;
      EXPECT_NEAR(m.K32[j] / exact.K32, 1.0, kDiscretisation) << method << " " << j;
      EXPECT_NEAR(m.K23[3 + j] / exact.K23, 1.0, kDiscretisation) << method << " " << j;
      EXPECT_NEAR(m.K33[3 + j] / exact.K33, 1.0, kDiscretisation) << method << " " << j;
    }
    // Arithmetic steps of A/N: the third case is the full load or deflection.
    if (method == 0) {
      EXPECT_NEAR(m.HeadShear_ByCase[3], 3000.0, 1e-6 * 3000.0);
    }
    if (method == 2) {
      EXPECT_NEAR(m.HeadY_ByCase[2], 0.2, 1e-12);
    }
    const std::string plot = sinks.plot();
    EXPECT_TRUE(Contains(plot, "    3" + std::string(114, ' ') + "Line 14: Number of stiffness matrix K-values computed\n"));
    // "Line 15": eight ES15.7 values and the label right after them.
    const std::string label = "  Line 15: V, M, K22, K23, K32, K33, ytop, theta\n";
    int records = 0;
    for (auto at = plot.find(label); at != std::string::npos; at = plot.find(label, at + 1)) {
      ++records;
      EXPECT_EQ(at - plot.rfind('\n', at) - 1, 8u * 15u);
    }
    EXPECT_EQ(records, 3);
    if (method == 2) {
      EXPECT_TRUE(Contains(plot, "  1.0000000E-01  1.0000000E-03" + label));
    }
  }
}

TEST(PileHeadStiffnessMatrix, LogarithmicStepsAndZeroLoadsOfCaseOne) {
  // N = 4, A = 10 lbs (the stand-in for a zero shear): 2.5, 2.5 + 7.5 log10(2)/log10(4) = 6.25,
  // 2.5 + 7.5 log10(3)/log10(4), 10.
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.ib_ComputeKmatrix_1T0F = 1;
  m.i_Kmatrix_Method = 0;
  m.Num_Kmatrix_Points = 4;
  m.i_Kmatrix_Spacing = i_Spacing_Logarithmic;
  Compute_Pile_Head_Stiffness_Matrix(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  const double expected[5] = {0.0, 2.5, 6.25, 2.5 + 7.5 * std::log10(3.0) / std::log10(4.0), 10.0};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m.KM_LoadType[i], 2);
    EXPECT_NEAR(m.KM_Load1[i], expected[i], 1e-12);
    EXPECT_EQ(m.KM_LoadType[4 + i], 4);
    EXPECT_NEAR(m.KM_Load2[4 + i], expected[i] / 10.0, 1e-12);  // 1 in-lb stands in for the moment
  }
}

TEST(PileHeadStiffnessMatrix, IterationsLimitIsRuntimeError45) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.Max_Iterations = 3;  // never beyond the five solutions convergence needs
  m.ib_ComputeKmatrix_1T0F = 1;
  m.i_Kmatrix_Method = 2;
  m.Num_Kmatrix_Points = 1;
  m.Kmatrix_YMax = 0.1;
  m.Kmatrix_RotationMax = 0.001;
  Compute_Pile_Head_Stiffness_Matrix(m);
  EXPECT_EQ(m.i_Error_Code, 245);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "\nLoading step = 1\nIteration Count = 4\n\nThe analysis has reached the iterations limit."));
  EXPECT_EQ(m.Num_Kmatrix_Cases_Solved, 0);
  Print_Pile_Head_Stiffness_Matrix(m);
  // Neither table has a row; each says why.
  const std::string stop = "Loading step 1 reached the iterations limit; no later step was solved.\n";
  const std::string after_dashes =
      "  -----------  -----------  -----------  -----------  -----------  -----------\n" + stop;
  const std::string printed = sinks.report();
  EXPECT_NE(printed.find(after_dashes), printed.rfind(after_dashes));
  EXPECT_TRUE(Contains(sinks.plot(), "    0" + std::string(114, ' ') + "Line 14:"));
}

TEST(PileHeadStiffnessMatrix, StopInTheRotationHalfPlotsOnlyTheSolvedPairs) {
  // N = 2 and the fourth case unsolved: deflection rows 1 and 2, rotation row 1
  // (case 3), one "Line 15" pairing case 1 with case 3.
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  m.IUNITS = i_Units_USCS;
  m.i_Kmatrix_Method = 2;
  m.Num_Kmatrix_Points = 2;
  m.Num_Kmatrix_Cases_Solved = 3;
  m.i_Kmatrix_Stop_Reason = i_Kmatrix_Stop_Not_A_Number;
  const double y[5] = {0, 0.1, 0.2, 0.0, 0.0}, rot[5] = {0, 0.0, 0.0, 0.002, 0.004};
  const double v[5] = {0, 1000.0, 1800.0, -400.0, 7.0}, mom[5] = {0, -5e4, -9e4, 2e5, 3.0};
  for (int c = 1; c <= 4; ++c) {
    m.HeadY_ByCase[c] = y[c];
    m.HeadSlope_ByCase[c] = rot[c];
    m.HeadShear_ByCase[c] = v[c];
    m.HeadMoment_ByCase[c] = mom[c];
  }
  Print_Pile_Head_Stiffness_Matrix(m);
  EXPECT_DOUBLE_EQ(m.K22[2], 1800.0 / 0.2);
  EXPECT_DOUBLE_EQ(m.K33[3], 2e5 / 0.002);
  EXPECT_EQ(m.K23[4], 0.0);
  const std::string plot = sinks.plot();
  EXPECT_TRUE(Contains(plot, "    1" + std::string(114, ' ') + "Line 14:"));
  EXPECT_TRUE(Contains(plot, "  1.0000000E+03  2.0000000E+05  1.0000000E+04  2.0000000E+05  5.0000000E+05"
                             "  1.0000000E+08  1.0000000E-01  2.0000000E-03  Line 15"));
  EXPECT_EQ(plot.find("Line 15"), plot.rfind("Line 15"));
  const std::string report = sinks.report();
  EXPECT_EQ(report.find("Loading step 4 gave a deflection that is not a number; no later step was solved.\n"),
            report.rfind("Loading step 4 gave"));
  EXPECT_FALSE(Contains(report, "Not-a-Numbe"));
}

// A head deflection or rotation of 0, or one so small that the quotient
// overflows, forms no stiffness: the row says so in its stiffness columns, and
// the pair's "Line 15" keeps its eight numbers with 0 for the terms not formed.
TEST(PileHeadStiffnessMatrix, ZeroHeadDisplacementFormsNoStiffness) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  m.IUNITS = i_Units_USCS;
  m.i_Kmatrix_Method = 2;
  m.Num_Kmatrix_Points = 3;
  m.Num_Kmatrix_Cases_Solved = 6;
  // Deflection cases 1..3 (y 0.1, 0, 1e-310 in), rotation cases 4..6 (0.002, 0.004, 0 rad).
  const double y[7] = {0, 0.1, 0.0, 1e-310, 0.0, 0.0, 0.0}, rot[7] = {0, 0.0, 0.0, 0.0, 0.002, 0.004, 0.0};
  const double v[7] = {0, 1000.0, 1800.0, 2000.0, -400.0, -800.0, 7.0};
  const double mom[7] = {0, -5e4, 0.0, -1e5, 2e5, 4e5, 3.0};
  for (int c = 1; c <= 6; ++c) {
    m.HeadY_ByCase[c] = y[c];
    m.HeadSlope_ByCase[c] = rot[c];
    m.HeadShear_ByCase[c] = v[c];
    m.HeadMoment_ByCase[c] = mom[c];
  }
  Print_Pile_Head_Stiffness_Matrix(m);
  const std::string report = sinks.report(), plot = sinks.plot();
  for (const char* bad : {"Not-a-Num", "NaN", "Infinity", "nan", "inf"}) {
    EXPECT_FALSE(Contains(report, bad)) << bad;
    EXPECT_FALSE(Contains(plot, bad)) << bad;
  }
  EXPECT_EQ(m.K22[2], 0.0);
  EXPECT_EQ(m.K32[3], 0.0);
  EXPECT_EQ(m.K23[6], 0.0);
  EXPECT_EQ(m.K33[6], 0.0);
  // 1e-310 in prints as 0 as well.
  EXPECT_TRUE(Contains(report, "\n    0.1000000      0.00000 1000.0000000       50000.       10000.      500000.\n"
                               "      0.00000      0.00000        1800.      0.00000  cannot be formed: y = 0\n"
                               "      0.00000      0.00000        2000.      100000.  cannot be formed\n\n"))
      << report;
  EXPECT_TRUE(Contains(report, "\n      0.00000    0.0040000  800.0000000      400000.      200000.   100000000.\n"
                               "      0.00000      0.00000    7.0000000    3.0000000  cannot be formed: rot. = 0\n\n"))
      << report;
  EXPECT_TRUE(Contains(plot, "  1.0000000E+03  2.0000000E+05  1.0000000E+04  2.0000000E+05  5.0000000E+05"
                             "  1.0000000E+08  1.0000000E-01  2.0000000E-03  Line 15"));
  EXPECT_TRUE(Contains(plot, "  1.8000000E+03  4.0000000E+05  0.0000000E+00  2.0000000E+05  0.0000000E+00"
                             "  1.0000000E+08  0.0000000E+00  4.0000000E-03  Line 15"));
}

}  // namespace
}  // namespace tarvo
