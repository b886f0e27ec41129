#pragma once
// Soil values at one depth below the pile head from the layer-point table:
// friction angle, e50, the soft clay factor J and the loess cone tip resistance.
// Between points the value is linear in depth; at a boundary between two
// layers each function has its own rule.
#include "12_model/model.h"

namespace tarvo {

// Friction angle in degrees. Records input error 4 below the last point (result 0).
double fn_Phi_at_Depth_X(Model& m, double X);
// Strain at 50 percent of the strength; the last point's value below the table.
double fn_E50_at_Depth_X(const Model& m, double X);
// Soft clay factor J; 0 below the last point.
double fn_J_at_Depth_X(const Model& m, double X);
// Value v of layer i at X, linear through the layer's two points for any X,
// evaluated as v_top + (X - X_top) / t (v_bottom - v_top) with t the layer's
// thickness; the top value for a layer of zero thickness, 0 for a layer number
// outside the table.
double fn_Layer_Value_at_Depth_X(const Model& m, const Arr1<double, kMaxLayerPoints>& v, int i,
                                 double X);
// Cone tip resistance of layer i, linear through its two points for any X (the
// units code is not used); the top value for a layer of zero thickness.
double fn_qc_at_Depth_X(const Model& m, int i, int units, double X);

}  // namespace tarvo
