#include "07_solver/compute_node_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "07_solver/solve_pile_fd_equations.h"
#include "elastic_pile_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-9;

TEST(ComputeNodeResponse, StraightLineHasNoMomentAndShearFromThrustOnly) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 10;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, 1, 0.0, 0.0, 5000.0);
  const double slope = 0.002;
  for (int i = 1; i <= 12; ++i) m.YNode[i] = 1.0 + slope * m.HInc * (i - 1);
  m.Y0 = 1.0 - slope * m.HInc;
  m.YM1 = 1.0 - 2.0 * slope * m.HInc;
  // Rounding of deflections near 1.0 in a second difference, scaled by EI / h^2.
  const double kMomentRoundOff = 8.0 * 2.2e-16 * 1.5 * p.EI() / (m.HInc * m.HInc);
  for (int i = 1; i <= m.NumNodes; ++i) {
    Compute_Node_Response(m, i);
    EXPECT_NEAR(m.MomentAtNode, 0.0, kMomentRoundOff) << i;
    EXPECT_NEAR(m.SlopeAtNode, slope, kRoundOff) << i;
    if (i > 1 && i < m.NumNodes) {
      EXPECT_NEAR(m.ShearAtNode, 5000.0 * slope, kMomentRoundOff / m.HInc) << i;
    }
  }
}

TEST(ComputeNodeResponse, InteriorShearIsTheThirdDifference) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 10;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, 1, 0.0, 0.0, 0.0);
  for (int i = 1; i <= 12; ++i) m.YNode[i] = std::sin(0.3 * i) + 0.01 * i * i;
  m.Y0 = std::sin(0.0);
  m.YM1 = std::sin(-0.3) + 0.01;
  const double EI = p.EI(), h = m.HInc;
  for (int i = 1; i <= m.NumNodes; ++i) {
    Compute_Node_Response(m, i);
    if (i < 3 || i > m.NumNodes - 2) continue;
    const auto& y = m.YNode;
    const double expected = EI * (y[i + 2] - 2 * y[i + 1] + 2 * y[i - 1] - y[i - 2]) / (2 * h * h * h);
    EXPECT_NEAR(m.ShearAtNode, expected, kRoundOff * std::fabs(expected)) << i;
  }
}

TEST(ComputeNodeResponse, TipHasZeroMomentAndTheTipShear) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 10;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, 1, 100.0, 0.0, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  m.VTip = -42.0;
  for (int i = 1; i <= m.NumNodes; ++i) Compute_Node_Response(m, i);
  EXPECT_EQ(m.MomentAtNode, 0.0);
  EXPECT_EQ(m.MNodeForEI[m.NumNodes], 0.0);
  EXPECT_EQ(m.ShearAtNode, -42.0);
  EXPECT_NEAR(m.SlopeAtNode, (m.YNode[11] - m.YNode[10]) / m.HInc, 1e-15);
}

// Fault mended: the prescribed head slope of loading type 5 was read from the
// current load case even when the solve in progress was another one (a special
// analysis after the loop); it is now SHead of the solve in progress.
TEST(ComputeNodeResponse, TypeFiveReportsTheSlopeOfTheSolveInProgress) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 50;
  test::Set_Up_Elastic_Pile(m, p);
  m.i_Current_Load_Case = 1;
  m.Load2[1] = 0.5;  // the load case's own slope, not the one being solved
  test::Set_Head(m, 5, 0.2, -0.003, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  Compute_Node_Response(m, 1);
  EXPECT_EQ(m.SlopeAtNode, -0.003);
  EXPECT_EQ(m.HeadSlopeComputed, -0.003);
  // The head shear comes from a one-sided difference of the moments.
  const double h = m.HInc, EI = p.EI();
  const auto& y = m.YNode;
  const double M1 = EI * (y[2] - 2 * y[1] + m.Y0) / (h * h);
  const double M2 = EI * (y[1] - 2 * y[2] + y[3]) / (h * h);
  const double M3 = EI * (y[2] - 2 * y[3] + y[4]) / (h * h);
  EXPECT_NEAR(m.ShearAtNode, (4 * M2 - 3 * M1 - M3) / (2 * h), kRoundOff * std::fabs(m.ShearAtNode));
  EXPECT_EQ(m.VHead, m.ShearAtNode);
  EXPECT_EQ(m.MHead, m.MomentAtNode);
}

TEST(ComputeNodeResponse, HeadCompletesTheValueTheLoadingTypeLeavesOpen) {
  struct Case {
    int type;
    bool sets_shear, sets_moment;
  } cases[] = {{1, false, false}, {2, false, true}, {3, false, true}, {4, true, false}, {5, true, true}};
  for (const Case& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    test::Elastic_Pile p;
    p.increments = 20;
    test::Set_Up_Elastic_Pile(m, p);
    test::Set_Head(m, c.type, c.type <= 3 ? 1000.0 : 0.1, c.type == 3 ? 1e9 : 0.0, 0.0);
    Solve_Pile_FD_Equations(m, 1);
    m.VHead = 12345.0;
    m.MHead = 54321.0;
    Compute_Node_Response(m, 1);
    EXPECT_EQ(m.VHead == 12345.0, !c.sets_shear) << c.type;
    EXPECT_EQ(m.MHead == 54321.0, !c.sets_moment) << c.type;
    if (c.sets_moment) {
      EXPECT_EQ(m.MHead, m.MomentAtNode);
    }
  }
}

TEST(ComputeNodeResponse, StressCombinesThrustAndBending) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 10;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, 1, 1000.0, 0.0, 20000.0);
  Solve_Pile_FD_Equations(m, 1);
  for (int i = 1; i <= 4; ++i) Compute_Node_Response(m, i);
  const double expected = 20000.0 / p.Area() + std::fabs(m.MomentAtNode) * (p.diameter / 2) / p.Inertia();
  EXPECT_NEAR(m.StressAtNode, expected, kRoundOff * expected);
  EXPECT_GE(m.MaxStressInCase, m.StressAtNode);

  // An embedded pole takes its pole diameter; a section of zero area has no stress.
  m.Pile_Sections[1].Elastic_Shape_Code = 6;
  m.PoleDiameterPoint[1] = m.PoleDiameterPoint[2] = 10.0;
  m.Pile_Sections[1].WidthTop = m.Pile_Sections[1].WidthBottom = 10.0;
  Compute_Node_Response(m, 5);
  EXPECT_NEAR(m.StressAtNode, 20000.0 / p.Area() + std::fabs(m.MomentAtNode) * 5.0 / p.Inertia(),
              kRoundOff * m.StressAtNode);
  m.AreaPoint[1] = m.AreaPoint[2] = 0.0;
  m.Pile_Sections[1].AreaTop = m.Pile_Sections[1].AreaBottom = 0.0;
  Compute_Node_Response(m, 6);
  EXPECT_EQ(m.StressAtNode, 0.0);
}


// ---------------------------------------------------------------------------
// The node table's total stress in whole runs, |Q|/A + |M| c / I, with A, I and
// the distance c from the bending axis to the extreme fibre worked out by hand
// from each section's dimensions: c is half the extent in the direction of the
// load, which is the p-y width only for round sections.

// The soft clay example (US units, a 60 ft pile) on the pile section of the
// given lines, with one load case of 3,000 lbs of shear and 50,000 lbs of
// thrust, within the elastic range of the weakest section.
std::string Soft_Clay_On(const std::string& section) {
  const std::string text = test::Replaced(test::Read_File(test::Example_Path("softclay_us.inp")),
                                          "4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
                                          "Do not Compute ElastoPlastic Moment Curvature\n",
                                          section);
  return text.substr(0, text.find("LOADING\n")) + "LOADING\n1\n1 1 3000.0 0.0 50000.0 0 1\nEND\n";
}
constexpr double kThrust = 50000.0;  // lbs
constexpr double kLength = 720.0;    // in

struct Fibre_Section {
  double area, inertia, c;  // in2, in4, in
};

struct Stress_Case {
  std::string name;
  std::string section;
  std::function<Fibre_Section(double x)> at;  // at depth x (in)
};

// Rows of a whole-number series of values, one row per line of `text` from the
// line after `after` to the first empty line.
std::vector<std::vector<double>> Rows_After(const std::string& text, const std::string& after) {
  std::vector<std::vector<double>> rows;
  const size_t at = text.find(after);
  if (at == std::string::npos) return rows;
  std::istringstream in(text.substr(text.find('\n', at) + 1));
  for (std::string line; std::getline(in, line) && !line.empty();) {
    std::istringstream fields(line);
    std::vector<double> row;
    for (double v; fields >> v;) row.push_back(v);
    rows.push_back(row);
  }
  return rows;
}

// The moments (in-lbs) of the plot records of load case 1's nodes, to eight digits.
std::vector<double> Plot_Moments(const std::string& plot, size_t nodes) {
  std::vector<double> moments;
  std::istringstream in(plot);
  for (std::string line; std::getline(in, line) && moments.size() < nodes;) {
    if (line.find("Line 10(") == std::string::npos) continue;
    std::istringstream fields(line);
    double v[4];
    for (double& x : v) fields >> x;
    moments.push_back(v[3]);
  }
  return moments;
}

std::vector<Stress_Case> Stress_Cases() {
  constexpr double kPi = std::numbers::pi;
  // An H of flange width 12 in, depth 24 in, flanges 0.75 in and web 0.5 in thick.
  constexpr double b = 12.0, d = 24.0, tf = 0.75, tw = 0.5, web = d - 2.0 * tf;
  constexpr double h_area = 2.0 * b * tf + tw * web;                                     // 29.25
  constexpr double strong = b * d * d * d / 12.0 - (b - tw) * web * web * web / 12.0;  // 2907.984375
  constexpr double weak = 2.0 * tf * b * b * b / 12.0 + web * tw * tw * tw / 12.0;     // 216.234375
  const std::string h_lines = "12.0\n24.0\n0.75\n0.5\n";
  const std::string steel = "36000.0\n29000000.0\nDo not Compute ElastoPlastic Moment Curvature\n";
  const std::string h_elastic = h_lines + "29.25\n";
  const auto fixed = [](double area, double inertia, double c) {
    return [=](double) { return Fibre_Section{area, inertia, c}; };
  };
  const double pipe_area = kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
  const double pipe_inertia = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  return {
      {"elastic rectangle 12 in wide and 24 in deep",
       "11\n60.0\n1\n3000000.0\n12.0\n12.0\n24.0\n24.0\n288.0\n288.0\n13824.0\n13824.0\n",
       fixed(288.0, 13824.0, 12.0)},
      {"elastic rectangle 12 in wide tapering from 24 in to 36 in deep",
       "11\n60.0\n1\n3000000.0\n12.0\n12.0\n24.0\n36.0\n288.0\n432.0\n13824.0\n46656.0\n",
       [](double x) {
         const double depth = 24.0 + 12.0 * x / kLength;
         return Fibre_Section{12.0 * depth, 12.0 * depth * depth * depth / 12.0, depth / 2.0};
       }},
      {"elastic H about its strong axis", "11\n60.0\n4\n29000000.0\n" + h_elastic + "2907.984375\n",
       fixed(h_area, strong, d / 2.0)},
      {"elastic H about its weak axis", "11\n60.0\n5\n29000000.0\n" + h_elastic + "216.234375\n",
       fixed(h_area, weak, b / 2.0)},
      {"elastic AISC section about its strong axis",
       "11\n60.0\n7\n29000000.0\n1\n100\nW\nW\n" + h_elastic + "2907.984375\n", fixed(h_area, strong, d / 2.0)},
      {"elastic AISC section about its weak axis",
       "11\n60.0\n8\n29000000.0\n1\n100\nW\nW\n" + h_elastic + "216.234375\n", fixed(h_area, weak, b / 2.0)},
      {"steel H about its strong axis", "15\n60.0\n0.0\n" + h_lines + steel, fixed(h_area, strong, d / 2.0)},
      {"steel H about its weak axis", "16\n60.0\n0.0\n" + h_lines + steel, fixed(h_area, weak, b / 2.0)},
      {"AISC section about its strong axis",
       "17\n60.0\n0.0\n1\n100\nW\nW\n" + h_lines + "29.25\n2907.984375\n242.0\n" + steel,
       fixed(h_area, strong, d / 2.0)},
      {"AISC section about its weak axis",
       "18\n60.0\n0.0\n1\n100\nW\nW\n" + h_lines + "29.25\n216.234375\n36.0\n" + steel,
       fixed(h_area, weak, b / 2.0)},
      {"steel pipe 24 in by 0.5 in", "4\n60.0\n0.0\n24.0\n0.5\n" + steel, fixed(pipe_area, pipe_inertia, 12.0)},
      {"elastic circle of 24 in",
       "11\n60.0\n2\n3000000.0\n24.0\n24.0\n452.3893421\n452.3893421\n16286.0163\n16286.0163\n",
       fixed(kPi / 4.0 * 576.0, kPi / 64.0 * std::pow(24.0, 4), 12.0)},
  };
}

TEST(ComputeNodeResponse, TotalStressIsTakenAtTheFibreThatBends) {
  // The report prints the stress to four significant digits; the plot file the moment to eight.
  constexpr double kPrinted = 1e-3;
  for (const Stress_Case& c : Stress_Cases()) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, Soft_Clay_On(c.section));
    ASSERT_EQ(run.status, -415) << run.messages;  // its series of deflection against pile length stops early
    const auto rows = Rows_After(run.report, "   feet      inches     in-lbs       lbs      radians     psi*");
    ASSERT_EQ(rows.size(), 102u);  // the rule under the heading, then nodes 1 to 101
    const std::vector<double> moments = Plot_Moments(run.plot, 101);
    ASSERT_EQ(moments.size(), 101u);
    for (size_t i = 0; i < moments.size(); ++i) {
      const std::vector<double>& row = rows[i + 1];
      ASSERT_EQ(row.size(), 10u) << i;
      const Fibre_Section s = c.at(row[0] * 12.0);
      const double expected = kThrust / s.area + std::fabs(moments[i]) * s.c / s.inertia;
      EXPECT_NEAR(row[5], expected, kPrinted * expected) << "node " << i + 1;
    }
  }
}

}  // namespace
}  // namespace tarvo
