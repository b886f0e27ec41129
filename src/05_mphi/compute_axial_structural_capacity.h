#pragma once
// Axial capacities of reinforced concrete and steel sections (kips or kN).
// Compute_Axial_Structural_Capacity: TotalBarArea, AxialCompressionCapacity
// (0.85 f'c Ac + fy As and the steel terms of the kind, or Fy As for steel
// sections) and its report lines. Records no error.
#include "12_model/model.h"

namespace tarvo {

void Compute_Axial_Structural_Capacity(Model& m);

// Areas of the capacity formulas of the current section.
struct Capacity_Areas {
  bool has_row = false;      // the kind has a capacity row
  bool concrete = false;     // the row has concrete
  double As = 0.0;           // bars
  double Ac = 0.0;           // concrete
  double Acas = 0.0;         // casing
  double Ash = 0.0;          // steel shape, core or pipe
};
Capacity_Areas fn_Capacity_Areas(Model& m);

}  // namespace tarvo
