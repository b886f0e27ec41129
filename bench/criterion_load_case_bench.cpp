// Timing of one load case of a 600 mm elastic pile, 30 m long at 500 increments,
// in one soil layer of each of the common criteria: soft clay, Reese sand, API
// sand, stiff clay with free water and weak rock, and of soft clay with J, stiff
// clay without free water (with and without k), cemented c-phi soil, vuggy
// limestone, loess, Piedmont residual soil and massive rock. Each reports the time per
// node and iteration of the whole case (set-up, iterations, results table).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "01_run/lgo.h"
#include "01_run/load_case_loop.h"
#include "07_solver/build_pile_nodes.h"
#include "07_solver/compute_py_curves_at_nodes.h"
#include "07_solver/solve_pile_fd_equations.h"
#include "12_model/model.h"
#include "bench_support.h"

namespace {

// One layer `code` from the ground surface to below the tip, with the same
// properties at its top and bottom, under a head shear in kN.
std::string Pile_In_One_Layer(int code, const std::string& properties, double shear) {
  const double area = std::numbers::pi * 300.0 * 300.0;
  const double inertia = std::numbers::pi * std::pow(600.0, 4) / 64.0;
  return "TARVOP11\nTITLE\nOne load case in one layer\n\n\n\n\n"
         "OPTIONS\nUnits SI\nUseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "NumberPileIncrements\n500\nIterationsLimit\n200\nMaxDeflectionLimit\n2.54\n"
         "ConvergenceTolerance\n2.54E-7\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n30.0\n2\n30000000.0\n600.0\n600.0\n" +
         std::to_string(area) + "\n" + std::to_string(area) + "\n" + std::to_string(inertia) +
         "\n" + std::to_string(inertia) + "\nSOIL LAYERS\n1\n" + std::to_string(code) +
         " 0.0 31.0\n" + properties + "\n" + properties +
         "\nPILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 " + std::to_string(shear) +
         " 0.0 0.0 0 1\nEND\n";
}

// The iterations the case needs, counted by the same steps as the loop takes.
int Iterations_Of_Case(tarvo::Model& m) {
  tarvo::Build_Pile_Nodes(m, 1);
  m.YNode.fill(0.0);
  m.Y0 = m.YM1 = 0.0;
  for (int n = 1; n <= m.NumNodes; ++n) m.EsNode[n] = tarvo::fn_Initial_Soil_Modulus(m, n);
  m.i_Type_BC = m.i_LoadType[1];
  m.VHead = m.Load1[1];
  m.MHead = m.Load2[1];
  m.QAxial = m.AxialThrust[1];
  tarvo::Compute_PY_Curves_At_Nodes(m, 1);
  int k = 1;
  for (; k <= m.Max_Iterations; ++k) {
    tarvo::Solve_Pile_FD_Equations(m, k);
    if (m.DYMax <= m.Convergence_Tolerance && k > 5) break;
    tarvo::Compute_PY_Curves_At_Nodes(m, k + 1);
  }
  return k;
}

void BM_LoadCase500Increments(benchmark::State& state, int code, const char* properties,
                              double shear) {
  auto mp = tarvo::Make_Model();
  auto& m = *mp;
  tarvo::bench::Run_Directory dir(Pile_In_One_Layer(code, properties, shear));
  if (tarvo::Run_Analysis(m, tarvo::kInterfaceNumber, 1) > 0 || m.NumNodes != 501 ||
      !m.b_CaseConverged[1]) {
    state.SkipWithError("the input did not run to a converged case");
    return;
  }
  for (tarvo::TextSink* sink : {&m.Report, &m.Plot, &m.Messages}) sink->file = std::fopen("/dev/null", "w");
  m.Num_Cases_To_Run = 1;
  m.b_ComputeTopYvsLength[1] = false;
  const int iterations = Iterations_Of_Case(m);
  for (auto _ : state) {
    const int before = m.Num_Converged_Cases;
    tarvo::Run_Load_Case_Loop(m);
    if (m.i_Error_Code != 0 || m.Num_Converged_Cases != before + 1) {
      state.SkipWithError("the load case did not converge");
      break;
    }
  }
  state.counters["iterations"] = iterations;
  state.counters["per_node_iteration"] =
      benchmark::Counter(static_cast<double>(m.NumNodes) * iterations,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  for (tarvo::TextSink* sink : {&m.Report, &m.Plot, &m.Messages}) tarvo::Sink_Close(*sink);
}

// Properties at the top and bottom of the layer (SI units of the input).
BENCHMARK_CAPTURE(BM_LoadCase500Increments, soft_clay, 1, "8.0 20.0 0.0", 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, reese_sand, 6, "9.0 35.0 16300.0", 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, api_sand, 7, "9.0 35.0 16300.0", 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, stiff_clay_free_water, 3, "9.0 100.0 0.0 0.0", 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, weak_rock, 10,
                  "20.0 3000.0 300000.0 50.0 0.0003", 300.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, soft_clay_j, 2, "8.0 20.0 0.0 0.5", 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, stiff_clay_no_free_water, 4, "9.0 100.0 0.0", 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, stiff_clay_no_free_water_k, 5,
                  "9.0 100.0 0.0 135000.0", 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, cemented_c_phi, 15, "18.0 30.0 30.0 0.01 50000.0",
                  100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, vuggy_limestone, 11, "20.0 10000.0", 300.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, loess, 14, "9.0 3000.0", 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, piedmont_spt, 12, "9.0 1 20.0 0.0 0.0 0.0", 100.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCase500Increments, massive_rock, 13,
                  "20.0 20000.0 1 0.25 50.0 4000000.0 0.0", 300.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
