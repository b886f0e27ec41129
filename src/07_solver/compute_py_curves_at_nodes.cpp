#include "07_solver/compute_py_curves_at_nodes.h"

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

}  // namespace

std::span<const PY_Criterion_Entry> PY_Criterion_Table() { return kCriteria; }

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
    // A layer that holds no node gets no curve (the pile passes through it
    // between two nodes).
    if (m.i_TopNodeInLayer[i] == 0) continue;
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

}  // namespace tarvo
