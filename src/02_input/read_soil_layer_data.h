#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the "SOIL LAYERS" section (count line, then per layer its layer line and
// the property lines of its soil type) into Soil_Layer_Table, Unit_Weight_Table and
// User_PY_Curve_Table, in the input units (ft, pcf, psf, psi, pci or m, kN/m3, kPa).
// Errors: 90 (more than 40 layers or 50 points in a user p-y curve), 92 (a soil type
// index outside 1..17, frozen soil included, a user p-y curve of fewer than 2
// points, or a property value outside its valid range, checked once the layer's
// lines are read), 91 (through the value reader).
void Read_Soil_Layer_Data(Model& m);

}  // namespace tarvo
