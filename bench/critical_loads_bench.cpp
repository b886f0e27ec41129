// Timing of the count of critical loads passed, which judges every converged
// load case, series length, stiffness row and pushover point: a uniform shaft
// (its tip rows symmetric: the pivots at the thrust and at none), and a belled
// shaft, whose tip rows are not symmetric, below the thrust at which the
// symmetric part of its rows stops being positive definite (6,198 kN), between
// it and the first critical load (6,916 kN: the scan finds no sign change) and
// past two critical loads (10,000 kN); the thrusts are those of 100
// increments, 200 shifting them little.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "07_solver/count_critical_loads_passed.h"
#include "12_model/model.h"

namespace {

// 0.6 m across and 50 m long, E = 25 GPa, on an elastic subgrade of 100 kN/m3,
// with a bell 1.8 m across and 0.2 m long where `bell` is set; the head held
// in slope.
std::unique_ptr<tarvo::Model> Shaft_Model(int increments, bool bell, double thrust) {
  auto mp = tarvo::Make_Model();
  tarvo::Model& m = *mp;
  const double length = bell ? 50.2 : 50.0;
  m.NumNodes = increments + 1;
  m.HInc = length / increments;
  for (int i = 1; i <= m.NumNodes; ++i) {
    const double x = i == m.NumNodes ? length : (i - 1) * m.HInc;
    const double d = x <= 50.0 ? 0.6 : 1.8;
    m.XNode[i] = x;
    m.EINode[i] = 25.0e6 * 3.141592653589793 / 64.0 * std::pow(d, 4);
    m.EsNode[i] = 100.0 * d;
  }
  m.i_Type_BC = 2;
  m.VHead = 20.0;
  m.QAxial = thrust;
  return mp;
}

void Count(benchmark::State& state, bool bell, double thrust) {
  auto mp = Shaft_Model(static_cast<int>(state.range(0)), bell, thrust);
  for (auto _ : state) benchmark::DoNotOptimize(tarvo::Critical_Loads_Passed(*mp));
}

void BM_Critical_Loads_Uniform_Shaft(benchmark::State& state) { Count(state, false, 10000.0); }
void BM_Critical_Loads_Bell_Below_Bound(benchmark::State& state) { Count(state, true, 5000.0); }
void BM_Critical_Loads_Bell_Below_First(benchmark::State& state) { Count(state, true, 6500.0); }
void BM_Critical_Loads_Bell_Past_Two(benchmark::State& state) { Count(state, true, 10000.0); }
BENCHMARK(BM_Critical_Loads_Uniform_Shaft)->Arg(100)->Arg(200);
BENCHMARK(BM_Critical_Loads_Bell_Below_Bound)->Arg(100)->Arg(200);
BENCHMARK(BM_Critical_Loads_Bell_Below_First)->Arg(100)->Arg(200);
BENCHMARK(BM_Critical_Loads_Bell_Past_Two)->Arg(100)->Arg(200);

}  // namespace
