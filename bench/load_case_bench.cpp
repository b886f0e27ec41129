// Timing of the load-case loop: one whole load case of a 500-increment pipe pile
// in soft clay (set-up, iterations to convergence, results table), its
// iterations alone, and a whole run of an example input file including its
// report. The iterations report their time per node and iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "01_run/lgo.h"
#include "01_run/load_case_loop.h"
#include "07_solver/build_pile_nodes.h"
#include "07_solver/compute_py_curves_at_nodes.h"
#include "07_solver/solve_pile_fd_equations.h"
#include "07_solver/update_node_ei.h"
#include "09_pile/fn_thrust_index.h"
#include "12_model/model.h"
#include "bench_support.h"

namespace {

std::string Example(const std::string& name) {
  return tarvo::bench::Example_Text(name);
}

// The soft clay example with 500 increments and one load case.
std::string Soft_Clay_500_Increments() {
  std::string text = Example("softclay_us.inp");
  const std::string increments = "NumberPileIncrements\n100\n";
  const auto at = text.find(increments);
  if (at != std::string::npos) text.replace(at, increments.size(), "NumberPileIncrements\n500\n");
  return text;
}

void BM_SoftClayLoadCase500Increments(benchmark::State& state) {
  auto mp = tarvo::Make_Model();
  auto& m = *mp;
  tarvo::bench::Run_Directory dir(Soft_Clay_500_Increments());
  // A whole run leaves the model as the load cases see it: input read and
  // converted, layering correction done.
  const int status = tarvo::Run_Analysis(m, tarvo::kInterfaceNumber, 1);
  if (status > 0 || m.NumNodes != 501) {
    state.SkipWithError("the soft clay example did not run");
    return;
  }
  for (tarvo::TextSink* sink : {&m.Report, &m.Plot, &m.Messages}) sink->file = std::fopen("/dev/null", "w");
  m.Num_Cases_To_Run = 1;
  // The example asks for the top deflection against pile length after case 1:
  // a special analysis of its own, timed with the whole run, not here.
  m.b_ComputeTopYvsLength[1] = false;
  for (auto _ : state) {
    const int before = m.Num_Converged_Cases;
    tarvo::Run_Load_Case_Loop(m);
    if (m.i_Error_Code != 0 || m.Num_Converged_Cases != before + 1) {
      state.SkipWithError("the load case did not converge");
      break;
    }
  }
  for (tarvo::TextSink* sink : {&m.Report, &m.Plot, &m.Messages}) tarvo::Sink_Close(*sink);
}
BENCHMARK(BM_SoftClayLoadCase500Increments)->Unit(benchmark::kMillisecond);

// The arithmetic of the same load case without its messages and results table:
// node build, initial moduli, then solution, new moduli and new EI, as many
// times as the case needs to converge.
void BM_SoftClayIterationsOnly500Increments(benchmark::State& state) {
  auto mp = tarvo::Make_Model();
  auto& m = *mp;
  tarvo::bench::Run_Directory dir(Soft_Clay_500_Increments());
  if (tarvo::Run_Analysis(m, tarvo::kInterfaceNumber, 1) > 0 || m.NumNodes != 501) {
    state.SkipWithError("the soft clay example did not run");
    return;
  }
  for (tarvo::TextSink* sink : {&m.Report, &m.Plot, &m.Messages}) sink->file = std::fopen("/dev/null", "w");
  m.i_Current_Load_Case = 1;
  int iterations = 0;
  for (auto _ : state) {
    tarvo::Build_Pile_Nodes(m, 1);
    m.YNode.fill(0.0);
    m.Y0 = m.YM1 = 0.0;
    for (int n = 1; n <= m.NumNodes; ++n) m.EsNode[n] = tarvo::fn_Initial_Soil_Modulus(m, n);
    m.i_Type_BC = m.i_LoadType[1];
    m.VHead = m.Load1[1];
    m.MHead = m.Load2[1];
    m.QAxial = m.AxialThrust[1];
    const double P = tarvo::fn_Thrust_In_List_Units(m);
    const int t = tarvo::fn_Thrust_Index(m, P);
    tarvo::Compute_PY_Curves_At_Nodes(m, 1);
    int k = 1;
    for (; k <= m.Max_Iterations; ++k) {
      tarvo::Solve_Pile_FD_Equations(m, k);
      if (m.DYMax <= m.Convergence_Tolerance && k > 5) break;
      tarvo::Compute_PY_Curves_At_Nodes(m, k + 1);
      if (m.i_Analysis_Type >= tarvo::i_Analysis_With_EI) tarvo::Update_Node_EI(m, t, P);
    }
    iterations = k;
  }
  state.counters["iterations"] = iterations;
  // Time per node and iteration: solution, soil moduli and EI update together.
  state.counters["per_node_iteration"] =
      benchmark::Counter(static_cast<double>(m.NumNodes) * iterations,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  for (tarvo::TextSink* sink : {&m.Report, &m.Plot, &m.Messages}) tarvo::Sink_Close(*sink);
}
BENCHMARK(BM_SoftClayIterationsOnly500Increments)->Unit(benchmark::kMillisecond);

void BM_WholeRunOfExample(benchmark::State& state, const char* name) {
  auto mp = tarvo::Make_Model();
  tarvo::bench::Run_Directory dir(Example(name));
  for (auto _ : state) {
    const int status = tarvo::Run_Analysis(*mp, tarvo::kInterfaceNumber, 1);
    if (status > 0) {
      state.SkipWithError("the example run ended with an error");
      break;
    }
  }
}
BENCHMARK_CAPTURE(BM_WholeRunOfExample, softclay_us, "softclay_us.inp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRunOfExample, elastic_subgrade_si, "elastic_subgrade_si.inp")
    ->Unit(benchmark::kMillisecond);

}  // namespace
