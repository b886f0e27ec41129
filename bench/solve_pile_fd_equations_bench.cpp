// Timing of one finite-difference solution of a 500-increment pile, and of the six
// solutions and the node responses of an elastic load case (the soil moduli and
// bending stiffness do not change, so the case converges at the sixth solution).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "07_solver/compute_node_response.h"
#include "07_solver/solve_pile_fd_equations.h"
#include "12_model/model.h"

namespace {

// A 100 ft, 24 in steel-stiffness pile on a linear subgrade, loaded by a head shear.
std::unique_ptr<tarvo::Model> Elastic_Pile_Model(int increments) {
  auto mp = tarvo::Make_Model();
  tarvo::Model& m = *mp;
  const double length = 1200.0, EI = 29.0e6 * 3.141592653589793 / 64.0 * std::pow(24.0, 4);
  m.NumNodes = increments + 1;
  m.HInc = length / increments;
  for (int i = 1; i <= m.NumNodes; ++i) {
    m.XNode[i] = (i - 1) * m.HInc;
    m.EINode[i] = EI;
    m.EsNode[i] = 1000.0;
  }
  m.i_Type_BC = 1;
  m.VHead = 10000.0;
  m.QAxial = 50000.0;
  return mp;
}

void BM_Solve_Pile_FD_Equations_500(benchmark::State& state) {
  auto mp = Elastic_Pile_Model(500);
  int iteration = 1;
  for (auto _ : state) {
    tarvo::Solve_Pile_FD_Equations(*mp, iteration);
    iteration = 2;
    benchmark::DoNotOptimize(mp->YNode[1]);
  }
}
BENCHMARK(BM_Solve_Pile_FD_Equations_500);

void BM_Elastic_Case_Six_Solutions_500(benchmark::State& state) {
  auto mp = Elastic_Pile_Model(500);
  tarvo::Model& m = *mp;
  for (auto _ : state) {
    m.YNode.fill(0.0);
    for (int k = 1; k <= 6; ++k) {
      tarvo::Solve_Pile_FD_Equations(m, k);
      for (int i = 1; i <= m.NumNodes; ++i) tarvo::Compute_Node_Response(m, i);
    }
    benchmark::DoNotOptimize(m.MomentAtNode);
  }
}
BENCHMARK(BM_Elastic_Case_Six_Solutions_500);

}  // namespace
