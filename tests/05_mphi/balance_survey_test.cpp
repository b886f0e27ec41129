// A survey, run by hand, of moment-curvature curves of generated sections
// against the balance each point's section follows from the point before it:
//   build/tests/05_mphi_tests --gtest_also_run_disabled_tests --gtest_filter='*Survey*'
// Confined and unconfined shafts and rectangles from 4 to 14 ksi with sparse
// and dense confinement, prestressed square, round and octagonal piles with
// and without voids, cased shafts with and without a filled core and steel
// pipes, each at thrusts from 0.9 of its tension capacity to 0.6 of its
// compression capacity, one curve a run. One line a curve: the points stored,
// how the curve ended, the points compared, those differing from the followed
// balance beyond print precision, and where the followed balance vanished
// (those points are not compared); for a curve ended by runtime error 16,
// whether a balance exists at the failing curvature. TARVO_SURVEY_THREADS
// sets how many curves are traced at once (4); TARVO_SURVEY_ONLY keeps the
// sections whose name holds its text; TARVO_SURVEY_SUB_STEPS and
// TARVO_SURVEY_FAR_FACTOR change the tracer's sub-steps (200) and the moves
// past which a balance has vanished (20).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "05_mphi/balance_tracer.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Number;

std::string Int(int n) { return std::to_string(n); }

// Each piece of input text ends with its own newline, so the builders below can join pieces end to
// end. A piece without one would run into the first line of the next.
const std::string kConcrete =
    "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string kTail =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

// The size goes into the input as the bar's number, while the section's geometry comes from the
// diameter and area, in inches and square inches. A bar added here needs all three to agree, as #8
// does with 1.0 in and 0.79 sq in.
struct Bar {
  int size;
  double diameter, area;
};
constexpr Bar k4{4, 0.5, 0.2}, k5{5, 0.625, 0.31}, k8{8, 1.0, 0.79}, k9{9, 1.128, 1.0}, k10{10, 1.27, 1.27},
    k11{11, 1.41, 1.56};

// Gives the whole reinforcement block, from its heading to its last line, so a caller can put
// either this or "No rebar\n" in the same place.
std::string Circle_Of_Bars(int n, Bar b, double cover) {
  return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n" + Int(n) + "\n1\n" +
         Int(b.size) + "\n" + Number(b.diameter) + "\n" + Number(b.area) + "\n" + Number(cover) + "\n0.0\n";
}

// This always writes a confined section. A shaft without a spiral takes kUnconfined instead of a
// pitch of zero, unlike Rectangle, where a spacing of 0 means no hoops.
std::string Spiral(Bar b, double pitch) {
  return "Confined Section\n1\n" + Int(b.size) + "\n1\n60000.0\n" + Number(b.diameter) + "\n" + Number(b.area) +
         "\n" + Number(pitch) + "\nNo strain hardening\n";
}

const std::string kUnconfined = "Unconfined Section\n";

// The lines are read in order, so the sequence matters: size, concrete, bars, confinement, then
// the closing options. `confinement` has to be a whole block, either from Spiral or kUnconfined.
std::string Shaft(double d, double fc_psi, int n, Bar b, double cover, const std::string& confinement) {
  return "SECTIONS\n1\n1\n1\n30.0\n0.0\n" + Number(d) + "\n" + Number(fc_psi) + "\n0.75\n" + kConcrete +
         Circle_Of_Bars(n, b, cover) + confinement + kTail;
}

// Bars on the perimeter, `along_width` by `along_depth`; hoops of #4 with
// `legs` legs each way at `spacing`, or none at spacing 0.
std::string Rectangle(double depth, double width, double fc_psi, int along_width, int along_depth, Bar b,
                      double cover, int legs, double spacing) {
  // At spacing 0 the number of legs never reaches the input, so the unconfined square can pass 0
  // for both.
  const std::string confinement =
      spacing > 0.0 ? "Confined Section\n2\n4\n1\n" + Int(legs) + "\n" + Int(legs) + "\n60000\n0.5\n0.2\n" +
                          Number(spacing) + "\nNo strain hardening\n"
                    : kUnconfined;
  // The bar total counts each corner once: both pairs of sides together hold 2 * (along_width +
  // along_depth) bars, with the four corners counted twice. For 4 by 5 that is 18 - 4 = 14, the
  // 14#9 of the first rectangle. Depth goes before width, as in the parameters.
  return "SECTIONS\n1\n1\n0\n30.0\n0.0\n" + Number(depth) + "\n" + Number(width) + "\n" + Number(fc_psi) +
         "\n0.75\n" + kConcrete + "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
         "60000\n29000000\n" + Int(2 * (along_width + along_depth) - 4) + "\n1\n" + Int(along_width) + "\n" +
         Int(along_depth) + "\n" + Int(b.size) + "\n" + Number(b.diameter) + "\n" + Number(b.area) + "\n" +
         Number(cover) + "\n0.0\n" + confinement + kTail;
}

// `outline`: the size lines of the type (width or diameter, void, chamfer);
// strands autopositioned (arrangement 0 on a circle, 1 on the perimeter)
// jacked with `force` lbs in all.
std::string Prestressed(int type, const std::string& outline, double fc_psi, int strand_type, int size, int n,
                        double force, double cover, int arrangement) {
  // `outline` brings its own newlines, and its number of lines has to suit `type`: type 5 is given
  // one ("36\n"), type 6 two ("54\n38\n") and type 8 three ("34\n17\n1.0\n"). A line too many or
  // too few would shift every value after it.
  return "SECTIONS\n1\n1\n" + Int(type) + "\n30.0\n0.0\n" + outline + Number(fc_psi) + "\n0.75\n" + kConcrete +
         "Autoposition strands\n" + Int(strand_type) + "\n" + Int(size) + "\n" + Int(n) + "\n" + Number(force) +
         "\n0.2\n" + Number(cover) + "\n" + Int(arrangement) + "\n" + kTail;
}

// `bars` is a whole reinforcement block. No confinement block follows it here, unlike in Shaft and
// Rectangle.
std::string Cased(double d, double wall, double fy_psi, double fc_psi, const std::string& bars) {
  return "SECTIONS\n1\n1\n2\n30.0\n0.0\n" + Number(d) + "\n" + Number(wall) + "\n" + Number(fy_psi) +
         "\n29000000\n" + Number(fc_psi) + "\n0.75\n" + kConcrete + bars + kTail;
}

std::string Cased_With_Filled_Core(double d, double wall, double core, double core_wall, double fc_psi,
                                   const std::string& bars) {
  return "SECTIONS\n1\n1\n3\n30.0\n0.0\n" + Number(d) + "\n" + Number(wall) + "\n36000\n29000000\n"
         "Steel Pipe Section Core\n" + Number(core) + "\n" + Number(core_wall) +
         "\n36000\n29000000\nCore filled with concrete\n" + Number(fc_psi) + "\n0.75\n" + kConcrete + bars + kTail;
}

// A pipe has no concrete, so neither kConcrete nor the whole of kTail is written: of the closing
// options only the elastoplastic line stays.
std::string Pipe(double d, double wall, double fy_psi) {
  return "SECTIONS\n1\n1\n4\n30.0\n0.0\n" + Number(d) + "\n" + Number(wall) + "\n" + Number(fy_psi) +
         "\n29000000.0\nDo not Compute ElastoPlastic Moment Curvature\n";
}

// Each run has a single thrust, given as a share of capacity, so the survey need not know a
// section's capacities beforehand. This is also why the results are read at thrust index 1 below.
std::string EI_Only_Run(const std::string& section, double fraction) {
  return test::EI_Only_Input(section, "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 " + Number(fraction) + "\nEND\n");
}

// `what` is both the label printed for a curve and the text that TARVO_SURVEY_ONLY searches. It is
// not derived from `section`, so a change to a section's numbers has to be made in its name too.
struct Survey_Section {
  std::string what, section;
  std::vector<double> fractions;  // of the compression capacity, or of the tension capacity where negative
};

std::vector<Survey_Section> Sections() {
  const std::vector<double> thrusts = {-0.9, -0.5, -0.1, 0.0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6};
  // The nearly brittle shaft: a spiral at 200 in hardly confines its core,
  // whose law falls steeply past a strain of about 0.002.
  std::vector<double> brittle = thrusts;
  // The extra shares are appended and then sorted so that this shaft's curves are printed in order
  // of thrust with the others; the tracing itself does not depend on the order.
  for (double f : {0.22, 0.29, 0.32, 0.35}) brittle.push_back(f);
  std::sort(brittle.begin(), brittle.end());
  // Jacking force of one strand in pounds: 0.7 of its strength of 270000 psi times its area. For
  // the half-inch strand that is 0.7 * 0.153 * 270000 = 28917, so the 16 strands of the first pile
  // are given 462672 in all, since Prestressed takes the total.
  const double pci270_half = 0.7 * 0.153 * 270000.0, pci270_six = 0.7 * 0.217 * 270000.0;
  // The first section has 17 thrusts and the other 31 have 13 each, so a full survey is 420 runs.
  return {
      {"shaft 48 f'c 12.9 16#9 #4@200 (brittle)", Shaft(48, 12900, 16, k9, 3, Spiral(k4, 200)), brittle},
      {"shaft 24 f'c 4 8#8 #4@4", Shaft(24, 4000, 8, k8, 3, Spiral(k4, 4)), thrusts},
      {"shaft 36 f'c 6 12#9 #4@6", Shaft(36, 6000, 12, k9, 3, Spiral(k4, 6)), thrusts},
      {"shaft 36 f'c 8 12#9 #4@200", Shaft(36, 8000, 12, k9, 3, Spiral(k4, 200)), thrusts},
      {"shaft 48 f'c 10 16#9 #4@3", Shaft(48, 10000, 16, k9, 3, Spiral(k4, 3)), thrusts},
      {"shaft 48 f'c 10 16#9 #4@150", Shaft(48, 10000, 16, k9, 3, Spiral(k4, 150)), thrusts},
      {"shaft 48 f'c 12.9 16#9 #5@3", Shaft(48, 12900, 16, k9, 3, Spiral(k5, 3)), thrusts},
      {"shaft 60 f'c 14 24#10 #4@12", Shaft(60, 14000, 24, k10, 3, Spiral(k4, 12)), thrusts},
      {"shaft 60 f'c 14 24#10 #5@4", Shaft(60, 14000, 24, k10, 3, Spiral(k5, 4)), thrusts},
      {"shaft 72 f'c 12 30#11 #4@150", Shaft(72, 12000, 30, k11, 4, Spiral(k4, 150)), thrusts},
      {"rect 36x24 f'c 5 14#9 hoops@4", Rectangle(36, 24, 5000, 4, 5, k9, 2, 2, 4), thrusts},
      {"rect 48x48 f'c 10 16#10 hoops@150", Rectangle(48, 48, 10000, 5, 5, k10, 3, 2, 150), thrusts},
      {"rect 60x30 f'c 12 20#10 hoops@4", Rectangle(60, 30, 12000, 5, 7, k10, 3, 2, 4), thrusts},
      {"rect 72x60 f'c 14 40#11 hoops@10", Rectangle(72, 60, 14000, 10, 12, k11, 3, 3, 10), thrusts},
      {"shaft 36 f'c 4 12#9 unconfined", Shaft(36, 4000, 12, k9, 3, kUnconfined), thrusts},
      {"shaft 48 f'c 10 16#9 unconfined", Shaft(48, 10000, 16, k9, 3, kUnconfined), thrusts},
      {"shaft 30 f'c 14 10#8 unconfined", Shaft(30, 14000, 10, k8, 3, kUnconfined), thrusts},
      {"square 24 f'c 5 8#8 unconfined", Rectangle(24, 24, 5000, 3, 3, k8, 2, 0, 0), thrusts},
      {"ps square 24 f'c 6 16x0.5 PCI270", Prestressed(7, "24\n0.75\n", 6000, 1, 3, 16, 16 * pci270_half, 2.5, 1),
       thrusts},
      {"ps square 34 void 17 f'c 8 24x0.5 PCI270",
       Prestressed(8, "34\n17\n1.0\n", 8000, 1, 3, 24, 24 * pci270_half, 3, 1), thrusts},
      {"ps round 36 f'c 8 20x0.5 PCI270", Prestressed(5, "36\n", 8000, 1, 3, 20, 20 * pci270_half, 3, 0), thrusts},
      {"ps round 54 void 38 f'c 10 24x0.6 PCI270",
       Prestressed(6, "54\n38\n", 10000, 1, 6, 24, 24 * pci270_six, 3, 0), thrusts},
      {"ps octagon 24 f'c 7 16x0.5 PCI270", Prestressed(9, "24\n", 7000, 1, 3, 16, 16 * pci270_half, 2.5, 0),
       thrusts},
      {"ps octagon 30 void 15 f'c 12 24x0.6 PCI270",
       Prestressed(10, "30\n15\n", 12000, 1, 6, 24, 24 * pci270_six, 3, 0), thrusts},
      {"ps square 34 void 17 f'c 8 6 145ksi bars", Prestressed(8, "34\n17\n1.0\n", 8000, 3, 2, 6, 156202.6, 3, 1),
       thrusts},
      {"ps square 52 void 31.2 f'c 6 40 cables",
       Prestressed(8, "52\n31.2\n0.75\n", 6000, 6, 4, 40, 40 * 0.65 * 338758.0 * 0.1792, 3, 1), thrusts},
      {"cased 36x0.5 f'c 4 6#8", Cased(36, 0.5, 36000, 4000, Circle_Of_Bars(6, k8, 3)), thrusts},
      {"cased 48x0.75 f'c 10 12#9", Cased(48, 0.75, 50000, 10000, Circle_Of_Bars(12, k9, 3.5)), thrusts},
      {"cased 28 core 15.4 filled f'c 3", Cased_With_Filled_Core(28, 0.5, 15.4, 0.5, 3000, "No rebar\n"),
       thrusts},
      {"cased 42 core 20 filled f'c 8 12#8",
       Cased_With_Filled_Core(42, 0.625, 20, 0.5, 8000, Circle_Of_Bars(12, k8, 4)), thrusts},
      {"pipe 24x0.5 Fy 36", Pipe(24, 0.5, 36000), thrusts},
      {"pipe 36x0.75 Fy 50", Pipe(36, 0.75, 50000), thrusts},
  };
}

// `section` points into the test's list of sections, which has to outlive the curves and stay
// unchanged. The counts and flags mean something only where `curve` is true; otherwise `line`
// tells why there is none.
struct Survey_Curve {
  const Survey_Section* section;
  double fraction;
  std::string line;
  int points = 0, compared = 0, differ = 0, branch_ends = 0;
  bool curve = false, failed_16 = false, balance_at_failure = false;
};

// The rule the run's last point meets, read as the run applies them.
std::string End_Rule(const Model& m, int n) {
  // The rules are tried in order and the first that holds names the end, so a point that meets
  // several is reported under the earliest. For this class the strain is not read: a curve that
  // stopped short of kMaxCurvePoints is put down to steel strain.
  if (m.Section_Material_Class == 1) return n >= kMaxCurvePoints ? "points" : "steel strain";
  const bool confined = m.Section_Kind == kKindRectangularConfined || m.Section_Kind == kKindDrilledShaftConfined;
  if (m.TopStrainPt[1][n] >= (confined ? m.ConfinedUltimateStrain : 0.0038)) return "strain";
  // This limit applies only from material code 3 up. In a section 24 in deep it is met once the
  // neutral axis is less than 2.4 in deep.
  if (m.Material_Model_Code >= 3 && m.NeutralAxisPt[1][n] < 0.1 * m.rd_Depth) return "depth";
  if (m.MomentPt[1][n] <= 0.0) return "moment";
  // The question mark shows a curve that ended early though its last point meets none of these
  // rules.
  return n >= kMaxCurvePoints ? "points" : "?";
}

// Runs one curve and checks it, leaving the results in `c`. Each call has its own model, so curves
// can be traced side by side; `settings` is shared and only read.
void Survey_One(Survey_Curve& c, std::mutex& runs, const test::Tracer_Settings& settings) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::RunResult run;
  {
    // A run works in its own directory, entered by changing the process's.
    std::lock_guard<std::mutex> lock(runs);
    // The lock covers the run alone. The tracing below works on this call's model and needs no
    // lock; holding it longer would make the workers trace one curve at a time.
    run = test::Run_Input(m, EI_Only_Run(c.section->section, c.fraction));
  }
  char head[160];
  std::snprintf(head, sizeof head, "%-44s %5.2f", c.section->what.c_str(), c.fraction);
  c.line = head;
  // Code 216 is runtime error 16 and is let through: the points stored before the failure can
  // still be checked, and the failing curvature probed. Any other error ends the curve here.
  if (m.i_Error_Code > 0 && m.i_Error_Code != 216) {
    c.line += "  error " + Int(m.i_Error_Code);
    const std::size_t problem = run.report.find("Problem:");
    // If no newline follows, find gives npos and the length becomes huge; substr then stops at the
    // end of the report, so the last line is still copied whole.
    if (problem != std::string::npos) c.line += ": " + run.report.substr(problem, run.report.find('\n', problem) - problem);
    return;
  }
  if (m.NumMPhiThrusts < 1) {
    c.line += "  no curve (thrust outside the capacities)";
    return;
  }
  c.curve = true;
  c.failed_16 = m.i_Error_Code == 216;
  // After a failure CurPoint is the point being solved, so the curve is good up to the one before:
  // a failure at point 57 leaves 56 to check. Zero tells Check_Curve that there is no failing
  // point to probe.
  const int failed_at = c.failed_16 ? m.CurPoint : 0;
  c.points = c.failed_16 ? failed_at - 1 : m.NumCurvePoints[1];
  const std::string end = c.failed_16 ? "RT16 @" + Int(failed_at) : End_Rule(m, c.points);
  // Each point is followed from the stored point before it, the first from uniform strain at no
  // curvature, so a difference at one point is not carried along the curve. The check borrows the
  // curvature of point 1 as working space and restores it before returning.
  const auto check = test::Check_Curve(m, 1, c.points, failed_at, settings);
  c.compared = check.compared;
  c.differ = check.differ;
  // Every point is either compared or a branch end, so the two counts add up to `points`: 80
  // points with 3 branch ends leave 77 compared.
  c.branch_ends = static_cast<int>(check.branch_ends.size());
  char body[200];
  // A point can differ in both depth and moment, so the two numbers in brackets may add up to more
  // than `differ`. Depth differs beyond 1e-4 of the section's depth, 0.0048 in for a 48 in shaft,
  // and moment beyond 5e-5 of the curve's largest.
  std::snprintf(body, sizeof body,
                "  n %3d  end %-12s  compared %3d  differ %3d (depth %d, moment %d)  jumps %3d  branch ends %d",
                c.points, end.c_str(), check.compared, check.differ, check.differ_depth, check.differ_moment,
                check.jumps, c.branch_ends);
  c.line += body;
  if (!check.branch_ends.empty()) {
    c.line += " [";
    // At most eight point numbers are listed. A ninth shows only as the dots before the closing
    // bracket, while the count above stays complete.
    for (std::size_t i = 0; i < check.branch_ends.size() && i < 8; ++i)
      c.line += (i > 0 ? " " : "") + Int(check.branch_ends[i]);
    c.line += check.branch_ends.size() > 8 ? " ...]" : "]";
  }
  if (c.failed_16) {
    c.balance_at_failure = check.balance_at_failure;
    char tail[160];
    // Two separate questions: whether the balance followed from the last stored point reaches the
    // failing curvature, and whether a scan over a wide range of strains finds one there. The
    // first can fail and the second succeed, on another branch.
    if (check.balance_at_failure) {
      std::snprintf(tail, sizeof tail, "\n      at the failing point the followed balance %s; a balance exists: %.4f in, %.0f",
                    check.followed_at_failure ? "exists" : "vanished", check.failure_z, check.failure_moment);
    } else {
      std::snprintf(tail, sizeof tail, "\n      at the failing point no balance exists");
    }
    c.line += tail;
  }
  for (std::size_t i = 0; i < check.differences.size() && i < 4; ++i) {
    const auto& d = check.differences[i];
    char more[200];
    std::snprintf(more, sizeof more, "\n      point %3d phi %.4e: stored %.4f in, %.1f; followed %.4f in, %.1f", d.p,
                  d.phi, d.z_stored, d.m_stored, d.z_followed, d.m_followed);
    c.line += more;
  }
  if (check.differences.size() > 4) c.line += "\n      ...";
}

// The list of curves is complete before a worker starts, because workers hold references into it.
// Lines are printed after all have finished, so their order is that of the list whatever the
// number of threads.
TEST(BalanceSurvey, DISABLED_EveryPointOfGeneratedSectionsIsTheBalanceFollowedFromThePrevious) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<Survey_Section> sections = Sections();
  std::vector<Survey_Curve> curves;
  const char* only = std::getenv("TARVO_SURVEY_ONLY");
  for (const Survey_Section& s : sections) {
    // The match is on any part of the name and minds case. "ps" also keeps the rectangles, through
    // "hoops"; "ps " with its space keeps the prestressed piles alone.
    if (only != nullptr && s.what.find(only) == std::string::npos) continue;
    for (double f : s.fractions) curves.push_back({&s, f, "", 0, 0, 0, 0, false, false, false});
  }

  test::Tracer_Settings settings;
  // Text that is not a number reads as 0, which the tracer raises to one sub-step for each point.
  // More sub-steps also shorten the move allowed in each, since that grows with the change of
  // curvature.
  if (const char* text = std::getenv("TARVO_SURVEY_SUB_STEPS")) settings.sub_steps = std::atoi(text);
  if (const char* text = std::getenv("TARVO_SURVEY_FAR_FACTOR")) settings.far_factor = std::atof(text);
  const char* threads_text = std::getenv("TARVO_SURVEY_THREADS");
  // Zero, a negative number or text that is not a number gives one worker; with none, no curve
  // would be run.
  const int threads = std::max(1, threads_text != nullptr ? std::atoi(threads_text) : 4);
  // Two locks, so that a worker taking its next curve does not wait for another's run. No worker
  // holds both at once.
  std::mutex runs, next_lock;
  std::size_t next = 0;
  std::vector<std::thread> workers;
  for (int w = 0; w < threads; ++w) {
    workers.emplace_back([&] {
      for (;;) {
        std::size_t i;
        {
          // Testing and advancing `next` under one lock gives each curve to a single worker, which
          // then writes to it without a lock. Taking curves one by one also evens out the load
          // when some take much longer.
          std::lock_guard<std::mutex> lock(next_lock);
          if (next >= curves.size()) return;
          i = next++;
        }
        Survey_One(curves[i], runs, settings);
      }
    });
  }
  // The threads use this function's locals by reference, and a std::thread destroyed before it is
  // joined ends the program.
  for (auto& w : workers) w.join();

  int n_curves = 0, points = 0, compared = 0, differ = 0, branch_ends = 0, failed = 0, failed_with_balance = 0,
      differing_curves = 0;
  for (const Survey_Curve& c : curves) {
    std::printf("%s\n", c.line.c_str());
    // Runs that gave no curve are printed but left out of the totals, including the number of
    // curves.
    if (!c.curve) continue;
    ++n_curves;
    points += c.points;
    compared += c.compared;
    differ += c.differ;
    differing_curves += c.differ > 0;
    branch_ends += c.branch_ends;
    failed += c.failed_16;
    failed_with_balance += c.failed_16 && c.balance_at_failure;
  }
  // Elapsed time for the whole survey, not the sum over the workers.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "curves %d, points %d, compared %d, differing %d (in %d curves), branch ends %d, runtime errors 16 %d, "
      "of them where a balance exists %d; %.0f s\n",
      n_curves, points, compared, differ, differing_curves, branch_ends, failed, failed_with_balance, seconds);
  // Only differing points, and failures where a balance exists, fail the test. Branch ends, and
  // runtime errors 16 where no balance was found, are reported without failing it.
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(failed_with_balance, 0);
}

}  // namespace
}  // namespace tarvo
