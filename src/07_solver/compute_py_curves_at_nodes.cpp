#include "07_solver/compute_py_curves_at_nodes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "08_soil/compute_py_curve_cemented_silt.h"
#include "08_soil/compute_py_curve_elastic_subgrade.h"
#include "08_soil/compute_py_curve_api_sand.h"
#include "08_soil/compute_py_curve_hybrid_liquefied_sand.h"
#include "08_soil/compute_py_curve_liquefied_sand.h"
#include "08_soil/compute_py_curve_sand_reese.h"
#include "08_soil/compute_py_curve_massive_rock.h"
#include "08_soil/compute_py_curve_soft_clay.h"
#include "08_soil/compute_py_curve_user_input_interpolated.h"
#include "08_soil/compute_py_curve_vuggy_limestone.h"
#include "08_soil/compute_py_curve_weak_rock.h"
#include "08_soil/compute_py_curve_loess.h"
#include "08_soil/compute_py_curve_piedmont_residual.h"
#include "08_soil/compute_py_curve_soft_clay_j.h"
#include "08_soil/compute_py_curve_stiff_clay_free_water.h"
#include "08_soil/compute_py_curve_stiff_clay_no_free_water.h"
#include "08_soil/compute_py_curve_stiff_clay_no_free_water_k.h"
#include "08_soil/soil_type_code.h"

namespace tarvo {

namespace {

// Adding a criterion to the build is one line: its routine in place of nullptr.
// A code whose criterion is still nullptr stops the run with input error 92
// rather than analysing its layer with a modulus that no criterion gave.
const std::array<PY_Criterion_Entry, 17> kCriteria = {{
    {"SoftClay", Compute_PY_Curve_Soft_Clay, false},
    {"SoftClyJ", Compute_PY_Curve_Soft_Clay_J, false},
    {"StfClyBW", Compute_PY_Curve_Stiff_Clay_Free_Water, false},
    {"StfClyAW", Compute_PY_Curve_Stiff_Clay_No_Free_Water, false},
    {"StfClyAK", Compute_PY_Curve_Stiff_Clay_No_Free_Water_k, false},
    {"Sand", Compute_PY_Curve_Sand_Reese, false},
    {"API Sand", Compute_PY_Curve_API_Sand, false},
    {"Liq Sand", Compute_PY_Curve_Liquefied_Sand, false},
    {"HyLiqSnd", Compute_PY_Curve_Hybrid_Liquefied_Sand, false},
    {"Cem Silt", Compute_PY_Curve_Cemented_Silt, false},
    {"User p-y", Compute_PY_Curve_User_Input_Interpolated, false},
    {"WeakRock", Compute_PY_Curve_Weak_Rock, true},
    {"Vuggy LS", Compute_PY_Curve_Vuggy_Limestone, true},
    {"MassRock", Compute_PY_Curve_Massive_Rock, true},
    {"KS Loess", Compute_PY_Curve_Loess, false},
    {"Piedmont", Compute_PY_Curve_Piedmont_Residual, true},
    {"Elast SG", Compute_PY_Curve_Elastic_Subgrade, true},
}};

void Raise_Unsupported_Criterion(Model& m, int layer, std::string_view code) {
  Raise_Input_Error(
      m, 92,
      {"Problem:  Soil layer " + Format_I0(layer) + " has the soil type " + std::string(code) +
           ", whose p-y criterion is not supported by this version of Tarvo.",
       "Solution: Describe soil layer " + Format_I0(layer) + " with a supported soil type."});
}

// Runtime error 29: layer i holds no node although the pile reaches below its
// top, so the pile would pass through it without its p-y curve. Its thickness
// is above zero: a layer without thickness is refused with the input.
void Raise_Layer_Without_Node(Model& m, int i) {
  const int increments = m.NumNodes - 1;
  const double t = m.XLayerBottom[i] - m.XLayerTop[i];
  const double h = increments > 0 ? m.PileLength / increments : m.PileLength;
  const double ratio = t > 0.0 ? m.PileLength / t : 0.0;
  const long long estimate = ratio < 1e18 ? static_cast<long long>(ratio) : 1000000000000000000LL;
  const std::string unit = Trimmed_Text(m.UnitLabelLength);
  const std::string layer = Format_I0(i);
  const auto sizes = [&](bool comma) {
    return "          The thickness of layer " + layer + " is " + Format_F0(t, 3, comma) + " " + unit +
           " and the pile increment length is " + Format_F0(h, 3, comma) + " " + unit;
  };
  const std::string count =
      "          The current number of pile increments is " + Format_I0(increments) + ".";
  const std::string needed =
      "          The estimated minimum number of increments needed to get at least one nodal point "
      "in the layer is " +
      Format_I0(estimate) + ".";
  const std::string problem =
      "Problem:  The thickness of layer " + layer + " was too thin to contain a nodal point.";
  for (Channel channel : {kReport, kMessages}) {
    const bool comma = channel == kReport ? m.Report.comma : m.Messages.comma;
    Write_Records(
        m, channel,
        {"", "", Runtime_Error_Title(29), "", problem,
         channel == kReport ? "          This layer lacks a nodal point and this prevents the correct "
                              "computation of p-y curves for the layer . "
                            : "          This layer lacks a nodal point and this prevents the correct "
                              "computation of the layer's p-y curves. ",
         sizes(comma), count, needed, "",
         "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed "
         "in Tarvo.",
         "          If this error occurs with the maximum number of pile increments, you will need "
         "to combine the thinnest",
         "          soil layer with an adjacent layer.", "", ""});
  }
  m.i_Error_Code = 229;
}

// Whether the pile reaches below the top of layer i without a node in it.
bool Layer_Passed_Without_Node(const Model& m, int i) {
  const int N = std::min(m.NumNodes, kMaxNodeArray);
  return m.i_TopNodeInLayer[i] == 0 && N >= 1 && m.XVertical[N] > m.XLayerTop[i];
}

}  // namespace

std::span<const PY_Criterion_Entry> PY_Criterion_Table() { return kCriteria; }

int First_Layer_Passed_Without_Node(const Model& m) {
  const int layers = std::min(m.i_Number_of_Layers, kMaxSoilLayers);
  for (int i = 1; i <= layers; ++i)
    if (Layer_Passed_Without_Node(m, i)) return i;
  return 0;
}

bool Raise_Error_For_Layer_Without_Node(Model& m) {
  const int layer = First_Layer_Passed_Without_Node(m);
  if (layer > 0) Raise_Layer_Without_Node(m, layer);
  return layer > 0;
}

const PY_Criterion_Entry* Find_PY_Criterion(std::span<const PY_Criterion_Entry> table,
                                            std::string_view code) {
  for (const auto& entry : table)
    if (entry.code == code) return &entry;
  return nullptr;
}

const PY_Criterion_Entry* Call_PY_Criterion(Model& m, int layer,
                                            std::span<const PY_Criterion_Entry> table) {
  const std::string_view code = Layer_Code8(m, layer);
  const PY_Criterion_Entry* entry = Find_PY_Criterion(table, code);
  if (entry == nullptr) return nullptr;
  if (entry->criterion == nullptr) {
    Raise_Unsupported_Criterion(m, layer, code);
    return entry;
  }
  entry->criterion(m, layer);
  return entry;
}

void Compute_PY_Curves_At_Nodes(Model& m, int iteration) {
  Compute_PY_Curves_At_Nodes(m, iteration, PY_Criterion_Table());
}

void Compute_PY_Curves_At_Nodes(Model& m, int iteration,
                                std::span<const PY_Criterion_Entry> table) {
  if (m.i_Error_Code > 0) return;
  m.Num_Rock_Layers_Above = 0;
  const int layers = m.i_Number_of_Layers < kMaxSoilLayers ? m.i_Number_of_Layers : kMaxSoilLayers;
  for (int i = 1; i <= layers; ++i) {
    // A layer that holds no node gets no curve. The first pass of a case stops
    // where the pile passes through such a layer between two nodes: its soil
    // would be left out of the analysis without a word.
    if (m.i_TopNodeInLayer[i] == 0) {
      if (iteration == 1 && !m.b_ProbePYResistance && Layer_Passed_Without_Node(m, i)) {
        Raise_Layer_Without_Node(m, i);
        return;
      }
      continue;
    }
    m.CurFirstNode = m.i_TopNodeInLayer[i];
    m.CurLastNode = m.i_BottomNodeInLayer[i];
    m.i_PYDirection = 0;
    m.i_PYCurveDirections = 1;
    const PY_Criterion_Entry* entry = Call_PY_Criterion(m, i, table);
    if (m.i_Error_Code > 0) return;
    if (m.Num_Rock_Layers_Above > 0) m.b_SkipLayeringCorrection[i] = true;
    if (entry != nullptr && entry->rock_like) ++m.Num_Rock_Layers_Above;
  }
  if (iteration == 1) {
    for (int n = 1; n <= m.NumNodes; ++n)
      if (std::isnan(m.EsNode[n])) m.EsNode[n] = 0.0;
  }
}

bool Some_PY_Curve_Resists(Model& m, std::span<const PY_Criterion_Entry> table) {
  if (m.i_Error_Code > 0) return false;
  // The probe repeats a pass the case has made: what that pass leaves for the
  // next ones, and the warnings it counted once, stay as they were.
  const int rock_layers_above = m.Num_Rock_Layers_Above;
  const auto skip_layering = m.b_SkipLayeringCorrection;
  const int first = m.CurFirstNode, last = m.CurLastNode;
  const int direction = m.i_PYDirection, directions = m.i_PYCurveDirections;
  const auto warning_count = m.Warning_Count;
  const int warning_total = m.Warning_Total;
  m.b_ProbePYResistance = true;
  m.b_PYResistanceFound = false;
  Compute_PY_Curves_At_Nodes(m, 0, table);
  m.b_ProbePYResistance = false;
  m.Num_Rock_Layers_Above = rock_layers_above;
  m.b_SkipLayeringCorrection = skip_layering;
  m.CurFirstNode = first;
  m.CurLastNode = last;
  m.i_PYDirection = direction;
  m.i_PYCurveDirections = directions;
  m.Warning_Count = warning_count;
  m.Warning_Total = warning_total;
  return m.b_PYResistanceFound;
}

}  // namespace tarvo
