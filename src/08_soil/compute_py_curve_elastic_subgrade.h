#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "Elast SG" layers: a linear spring p = k b y with the
// subgrade modulus k linear in depth between the layer's two points. Called as
// the frame describes (src/08_soil/py_criterion_frame.h): one direction, no
// equivalent depth, soil-movement load, no error of its own.
void Compute_PY_Curve_Elastic_Subgrade(Model& m, int layer);

}  // namespace tarvo
