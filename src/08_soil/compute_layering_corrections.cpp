/*
 * Finds how deep the top of each soil layer lies in equivalent terms, together with the resistance
 * integrals F0 and F1, and prints them as a table. The depths start at their physical values and
 * rock is flagged; the layers are then taken from the top down, because F0 of the next layer is
 * built by adding F1 of the current one to its F0. Solve_Layer picks a solver by soil code and has
 * to run before Compute_F1, which measures the shallow terms from the depth just found. The
 * results live in the Model, where Write_Table reads them.
 */
#include "08_soil/compute_layering_corrections.h"

#include <algorithm>
#include <string_view>

#include "08_soil/compute_equiv_depth_api_sand.h"
#include "08_soil/compute_equiv_depth_cemented_silt.h"
#include "08_soil/compute_equiv_depth_sand.h"
#include "08_soil/compute_equiv_depth_soft_clay.h"
#include "08_soil/compute_equiv_depth_stiff_clay.h"
#include "08_soil/compute_equiv_depth_stiff_clay_water.h"
#include "08_soil/compute_f1.h"
#include "08_soil/soil_type_code.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"
#include "12_model/text_sink.h"

namespace tarvo {

namespace {

// The code "Frz Soil" is treated like the rock codes: such a layer and those under it get no
// correction.
bool Is_Rock_For_Correction(const Model& m, int layer) {
  for (std::string_view code : {"WeakRock", "Vuggy LS", "Piedmont", "MassRock", "Frz Soil"}) {
    if (Layer_Has_Code(m, layer, code)) return true;
  }
  return false;
}

// The equivalent-depth solver of the layer's code; a code without one keeps the
// physical depth.
void Solve_Layer(Model& m, int i) {
  const std::string_view code = Layer_Code8(m, i);
  if (code == "SoftClay" || code == "SoftClyJ") {
    Compute_Equiv_Depth_Soft_Clay(m, i);
  } else if (code == "StfClyBW") {
    Compute_Equiv_Depth_Stiff_Clay_Water(m, i);
  } else if (code == "StfClyAW" || code == "StfClyAK") {
    Compute_Equiv_Depth_Stiff_Clay(m, i);
  } else if (code == "Sand") {
    Compute_Equiv_Depth_Sand(m, i);
  } else if (code == "API Sand") {
    Compute_Equiv_Depth_API_Sand(m, i);
  } else if (code == "Cem Silt") {
    Compute_Equiv_Depth_Cemented_Silt(m, i);
  }
}

void Write_Cell(Model& m, std::string_view text) { Sink_Put(m.Report, text); }

void Write_Table(Model& m, int N) {
  const bool si = m.IUNITS == i_Units_SI;
  Print_Centered_Heading(m, "Layering Correction Equivalent Depths of Soil & Rock Layers");
  Write_String(m, "         Top of    Equivalent                                                ");
  Write_String(m, "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
  Write_String(m, "Layer     Below       Below      Type As    Rock or     Integral    Integral ");
  Write_String(m, " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
  Write_String(m, si ? "         meters      meters       Above    Rock Layer      kN          kN    "
                     : "           ft          ft         Above    Rock Layer      lbs         lbs   ");
  Write_String(m, "-----  ----------  ----------  ----------  ----------  ----------  ----------");
  // Depths are held in inches in US units, so 120 prints as 10 ft; SI depths print as they are.
  const double depth_scale = si ? 1.0 : 12.0;
  for (int i = 1; i <= N; ++i) {
    int w = 3;
    Write_Integer_In_Width(m, i, w);
    Write_Blanks(m, 4);
    Write_Real_In_Width(m, m.XLayerTop[i] / depth_scale, 10);
    Write_Blanks(m, 2);
    Write_Real_In_Width(m, m.XEqTopBelowGround[i] / depth_scale, 10);
    Write_Blanks(m, 2);
    Write_Cell(m, i == 1 ? "    N.A.  " : m.b_SameTypeAsLayerAbove[i] ? "    Yes   " : "    No    ");
    Write_Blanks(m, 2);
    if (m.b_RockOrBelowRock[i]) {
      Write_Cell(m, "    Yes   ");
      Write_Blanks(m, 2);
      Write_Cell(m, "    N.A.    ");
      Write_Blanks(m, 2);
      Write_Cell(m, "    N.A.    ");
    } else {
      // This cell is two characters wider than the "Yes" cell, which stands in for the blanks
      // before F0.
      Write_Cell(m, "    No      ");
      Write_Real_In_Width(m, m.F0[i], 10);
      Write_Blanks(m, 2);
      // Compute_F1 is not run for the last layer, since no layer below would use its integral.
      if (i == N) {
        Write_Cell(m, "    N.A.  ");
      } else {
        Write_Real_In_Width(m, m.F1[i], 10);
      }
    }
    Write_Line_End(m);
  }
  Write_String(m, "");
  Write_String(m, "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
  Write_String(m, "       for Layer n. Layering correction equivalent depths are computed only ");
  Write_String(m, "       for soil types with both shallow-depth and deep-depth expressions for ");
  Write_String(m, "       peak lateral load transfer. These soil types are soft and stiff clays, ");
  Write_String(m, "       non-liquefied sands, and cemented c-phi soil. ");
  Write_String(m, "");
  Write_String(m, "");
}

}  // namespace

void Compute_Layering_Corrections(Model& m) {
  Write_Records(m, kMessages, {"Starting computations of layering depth corrections", ""});
  const int N = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  m.XEqTopBelowGround[1] = 0.0;
  if (N <= 1) return;
  // Physical depths are the starting values, so a layer that is skipped or has no solver still
  // holds a depth: a top 120 below the pile head, with the head 24 above ground, starts at 96.
  for (int i = 2; i <= N; ++i) m.XEqTopBelowGround[i] = m.XLayerTop[i] - m.HeadAboveGround;
  m.F0.fill(0.0);
  m.F1.fill(0.0);
  m.b_SameTypeAsLayerAbove.fill(false);
  m.b_RockOrBelowRock.fill(false);
  bool below_rock = false;
  for (int i = 1; i <= N; ++i) {
    // Once set, the flag stays set: rock in layer 3 of 5 marks layers 3, 4 and 5.
    below_rock = below_rock || Is_Rock_For_Correction(m, i);
    m.b_RockOrBelowRock[i] = below_rock;
  }
  m.F0[1] = 0.0;
  // Compute_F1 takes its index by reference, so a variable is needed here.
  int first = 1;
  Compute_F1(m, first);
  m.F0[2] = m.F1[1];
  if (!m.b_UseLayeringCorrection) return;

  // An error does not stop the loop: every layer and the table are completed,
  // and the run ends when this returns.
  for (int i = 2; i <= N; ++i) {
    if (m.b_RockOrBelowRock[i] || m.XLayerTop[i] >= m.PileLength) continue;
    // The types are compared by number, and the flag is set even when the layer goes on to its own
    // solver.
    if (m.i_SoilLayer_py_Type[i] == m.i_SoilLayer_py_Type[i - 1]) {
      m.b_SameTypeAsLayerAbove[i] = true;
      // With the layer above starting at 96 and 60 thick, this layer starts at 156.
      if (!m.b_UseInSoilsOfSameType) {
        // The same soil continues: its depth runs on from the layer above.
        m.XEqTopBelowGround[i] =
            m.XEqTopBelowGround[i - 1] + (m.XLayerBottom[i - 1] - m.XLayerTop[i - 1]);
        if (i < N) {
          Compute_F1(m, i);
          m.F0[i + 1] = m.F0[i] + m.F1[i];
        }
        continue;
      }
    }
    Solve_Layer(m, i);
    if (i < N) Compute_F1(m, i);
    m.F0[i + 1] = m.F0[i] + m.F1[i];
  }
  Write_Table(m, N);
}

}  // namespace tarvo
