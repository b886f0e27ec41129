// Timing of the moment-curvature curves of a section: the reinforced-concrete
// shaft of examples/rc_shaft_stiffclay_rock_us.inp (36 in, twelve bars,
// confined), a 24 in steel pipe with a 0.5 in wall and a 14 in square
// prestressed pile in its place; and two sections whose curves soften past
// their peak, where crushing strips make the residual a sawtooth: a confined
// 24 in shaft and a 34 in prestressed square with a 17 in void. One curve
// is the section set-up and the curve of one thrust; the 100-thrust figure is
// one section of the largest bending-stiffness set (20 sections x 100 thrusts
// is twenty times it).
#include <benchmark/benchmark.h>

#include <string>

#include "01_run/lgo.h"
#include "04_section/compute_section_properties_and_ei.h"
#include "12_model/model.h"
#include "bench_support.h"

namespace {

std::string Concrete_Shaft() { return tarvo::bench::Example_Text("rc_shaft_stiffclay_rock_us.inp"); }

// The example with the lines of its one section, after its number, replaced by `lines`.
std::string With_Section(const std::string& lines) {
  std::string text = Concrete_Shaft();
  const std::string head = "SECTIONS\n1\n1\n";
  const auto from = text.find(head);
  const auto to = text.find("SOIL LAYERS\n");
  if (from == std::string::npos || to == std::string::npos) return {};
  text.replace(from + head.size(), to - from - head.size(), lines);
  return text;
}

// The example with its one section replaced by a steel pipe.
std::string Steel_Pipe() {
  return With_Section(
      "4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
      "Do not Compute ElastoPlastic Moment Curvature\n");
}

// The example with its one section replaced by a 14 in square prestressed pile
// (0.75 in chamfer, 6 ksi concrete) with twelve half-inch 270 ksi strands placed
// on the perimeter of a square, 350 kips of prestress before a 20 % loss.
std::string Prestressed_Square_Pile() {
  return With_Section(
      "7\n40.0\n0.0\n14.0\n0.75\n6000.0\n0.75\n"
      "Use default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\n"
      "Autoposition strands\n1\n3\n12\n350000.0\n0.2\n3.0\n1\n"
      "Do not Compute ElastoPlastic Moment Curvature\n"
      "Do not Adjust Softening of Moment Curvature\n");
}

// The example with its one section replaced by a confined 24 in shaft, f'c 4
// ksi, eleven #11 bars under 3 in of cover, a 0.5 in spiral at 6 in.
std::string Softening_Confined_Shaft() {
  return With_Section(
      "1\n40.0\n0.0\n24.0\n4000\n0.75\n"
      "Use default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\n"
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n"
      "11\n1\n11\n1.41\n1.56\n3.0\n0.0\nConfined Section\n1\n4\n1\n60000.0\n0.5\n0.2\n6.0\n"
      "No strain hardening\nDo not Compute ElastoPlastic Moment Curvature\n"
      "Do not Adjust Softening of Moment Curvature\n");
}

// The example with its one section replaced by a 34 in square prestressed pile
// with a 17 in void (1 in chamfer, 8 ksi concrete), twenty half-inch 270 ksi
// strands autopositioned, jacked to 0.7 fpu before a 20 % loss.
std::string Softening_Prestressed_Void() {
  return With_Section(
      "8\n40.0\n0.0\n34.0\n17.0\n1.0\n8000.0\n0.75\n"
      "Use default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\n"
      "Autoposition strands\n1\n3\n20\n289170.0\n0.2\n3.0\n1\n"
      "Do not Compute ElastoPlastic Moment Curvature\n"
      "Do not Adjust Softening of Moment Curvature\n");
}

// `thrusts` thrusts evenly between zero and `top` (kips) for section 1; one
// thrust is `top`.
void BM_MomentCurvature(benchmark::State& state, std::string (*input)(), int thrusts, double top) {
  auto mp = tarvo::Make_Model();
  auto& m = *mp;
  tarvo::bench::Run_Directory dir(input());
  if (tarvo::Run_Analysis(m, tarvo::kInterfaceNumber, 1) > 0 || !m.b_EI_Curves_Computed) {
    state.SkipWithError("the input did not run");
    return;
  }
  for (tarvo::TextSink* sink : {&m.Report, &m.Plot, &m.Messages}) sink->file = std::fopen("/dev/null", "w");
  m.EI_Thrust_List.Num = thrusts;
  for (int t = 1; t <= thrusts; ++t)
    m.EI_Thrust_List.Thrust[t] = thrusts == 1 ? top : top * (t - 1) / (thrusts - 1);
  for (auto _ : state) {
    m.i_Error_Code = 0;
    m.i_CurrentSection = 1;
    tarvo::Compute_Section_Properties_And_EI(m);
    if (m.i_Error_Code > 0) {
      state.SkipWithError("the curves ended with an error");
      break;
    }
  }
  for (tarvo::TextSink* sink : {&m.Report, &m.Plot, &m.Messages}) tarvo::Sink_Close(*sink);
}

BENCHMARK_CAPTURE(BM_MomentCurvature, concrete_shaft_one_curve, Concrete_Shaft, 1, 0.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MomentCurvature, steel_pipe_one_curve, Steel_Pipe, 1, 0.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MomentCurvature, prestressed_square_pile_one_curve, Prestressed_Square_Pile, 1,
                  0.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MomentCurvature, softening_confined_shaft_one_curve, Softening_Confined_Shaft, 1, 0.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MomentCurvature, softening_prestressed_void_one_curve, Softening_Prestressed_Void, 1,
                  1500.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MomentCurvature, concrete_shaft_100_thrusts, Concrete_Shaft, 100, 1500.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
