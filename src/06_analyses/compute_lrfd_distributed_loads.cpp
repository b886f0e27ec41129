/*
 * Turns distributed loads given as depth profiles into one load intensity per node and load type.
 * Each profile is integrated over the stretch of pile belonging to a node, the integrals are
 * divided by the stretch lengths, and types that loaded a node are reported. The load factors are
 * left out at this stage and applied on each query, so one set of node loads serves all
 * combinations.
 */
#include "06_analyses/compute_lrfd_distributed_loads.h"

#include <algorithm>
#include <array>
#include <string>

#include "09_pile/fn_distributed_load_at_node.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Load types count from 1, so entry 0 is an empty filler.
constexpr std::array<std::string_view, kNumLRFDLoadTypes + 1> kTypeTitle = {
    "",
    "Dead Loads                    ", "Live Loads                    ",
    "Earthquake Loads              ", "Impact Loads                  ",
    "Wind Loads                    ", "Water Loads                   ",
    "Ice Loads                     ", "Horizontal Soil Pressures     ",
    "Live Roof Loads               ", "Rain Loads                    ",
    "Snow Loads                    ", "Temperature Loads             ",
    "Special Loads                 "};

void Report_Type(Model& m, int t, int N) {
  const bool comma = m.Report.comma;
  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, "Distributed Lateral Loads for LRFD:");
  Write_String(m, "-----------------------------------");
  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, "Sums of Distributed Lateral Load Per Unit Length due to " + std::string(kTypeTitle[t]));
  Write_String(m, "");
  Write_String(m, "   Depth     Distributed Load");
  std::string length = m.UnitLabelLength;
  length.resize(3, ' ');
  std::string units = "    " + length;
  units.resize(18, ' ');
  units += Trimmed_Text(m.UnitLabelForcePerLength);
  Write_String(m, units);
  Write_String(m, "----------   ----------------");
  for (int n = 1; n <= N; ++n) {
    if (m.TypeNodeLoad[n][t] == 0.0) continue;
    std::string row;
    row += Format_F_Or_Real_In_Width(m.XNode[n], 10, 2, comma);
    Append_X(row, 3);
    row += Format_F_Or_Real_In_Width(m.TypeNodeLoad[n][t], 10, 2, comma);
    Write_String(m, row);
  }
  Write_String(m, "");
  Write_String(m, "");
}

}  // namespace

void Compute_LRFD_Distributed_Loads(Model& m) {
  // Cleared before the early return below, so that a node set that cannot be loaded leaves zeros,
  // not the loads of an earlier one.
  for (auto& row : m.TypeNodeLoad) row.fill(0.0);
  const int N = std::min(m.NumNodes, kMaxNodeArray);
  const double h = m.HInc;
  const double L = m.PileLength;
  // The end nodes are handled apart from the inner ones, which takes at least two nodes. The
  // negated test also turns away a NaN increment.
  if (N < 2 || !(h > 0.0)) return;
  const int loads = std::clamp(m.Num_LRFD_Loads, 0, kMaxLRFDLoads);

  for (int j = 1; j <= loads; ++j) {
    const int t = m.i_LRFD_LoadType[j];
    if (t < 1 || t > kNumLRFDLoadTypes) continue;
    const int points = std::min(m.Num_LRFD_DistPoints[j], kMaxLRFDDistPoints);
    if (points < 1) continue;
    const double first = m.XLRFDDistLoad[j][1], last = m.XLRFDDistLoad[j][points];
    for (int n = 1; n <= N; ++n) {
      // A node collects load from half an increment on either side, cut off at the pile's ends.
      // With h = 12, the node at 24 takes 18 to 30 and the node at 0 takes 0 to 6.
      const double a = std::max(0.0, m.XNode[n] - h / 2.0);
      const double b = std::min(L, m.XNode[n] + h / 2.0);
      if (b <= first || a > last) continue;
      // Adds up, since several loads may share a type.
      m.TypeNodeLoad[n][t] += Piecewise_Linear_Integral(m.XLRFDDistLoad[j], m.LRFDDistLoad[j], points, a, b);
    }
  }
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    // Turns the integrals into load per unit length. The end nodes have only half a length: a
    // uniform load of 10 with h = 12 integrates to 60 there and 120 inside, and 60 / 6 and 120 /
    // 12 both give 10.
    m.TypeNodeLoad[1][t] /= h / 2.0;
    m.TypeNodeLoad[N][t] /= h / 2.0;
    for (int n = 2; n < N; ++n) m.TypeNodeLoad[n][t] /= h;
  }

  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    bool loaded = false;
    for (int n = 1; n <= N && !loaded; ++n) loaded = m.TypeNodeLoad[n][t] != 0.0;
    if (loaded) Report_Type(m, t, N);
  }
}

// Reads what Compute_LRFD_Distributed_Loads left, so that must run first for the current nodes. An
// index outside the arrays gives no load.
double fn_LRFD_Load_at_Node(const Model& m, int n, int c) {
  if (n < 1 || n > kMaxNodeArray || c < 1 || c > kMaxLRFDCombinations) return 0.0;
  double load = 0.0;
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) load += m.LRFD_LoadFactor[c][t] * m.TypeNodeLoad[n][t];
  return load;
}

}  // namespace tarvo
