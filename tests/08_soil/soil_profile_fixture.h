#pragma once
// Builds soil profiles on a model for the soil tests: the soil-type codes, and
// layers with their two property points.
#include <string>

#include "12_model/model.h"

namespace tarvo::test {

// Type indices of Soil_Type_Code_Table.
enum Soil_Type : int {
  kSoftClay = 1, kSoftClyJ, kStfClyBW, kStfClyAW, kStfClyAK, kSand, kAPISand, kLiqSand,
  kHyLiqSnd, kWeakRock, kVuggyLS, kPiedmont, kMassRock, kKSLoess, kCemSilt, kElastSG,
  kUserPY, kFrzSoil
};

inline void Fill_Soil_Codes(Model& m) {
  static const char* const codes[20] = {
      "SoftClay  ", "SoftClyJ  ", "StfClyBW  ", "StfClyAW  ", "StfClyAK  ", "Sand      ",
      "API Sand  ", "Liq Sand  ", "HyLiqSnd  ", "WeakRock  ", "Vuggy LS  ", "Piedmont  ",
      "MassRock  ", "KS Loess  ", "Cem Silt  ", "Elast SG  ", "User p-y  ", "Frz Soil  ",
      "Undefined ", "Undefined "};
  for (int i = 1; i <= 20; ++i) m.Soil_Type_Code_Table[i] = codes[i - 1];
}

// Appends a layer of type `type` from `top` to `bottom` (depths below the pile
// head) and returns its number; its points get the two depths. The first layer
// sets HeadAboveGround.
inline int Add_Layer(Model& m, int type, double top, double bottom) {
  const int i = ++m.i_Number_of_Layers;
  m.i_SoilLayer_py_Type[i] = type;
  m.XLayerTop[i] = top;
  m.XLayerBottom[i] = bottom;
  m.XLayerPoint[2 * i - 1] = top;
  m.XLayerPoint[2 * i] = bottom;
  m.XUnitWeight[2 * i - 1] = top;
  m.XUnitWeight[2 * i] = bottom;
  m.Num_Layer_Points = 2 * i;
  m.Num_Unit_Weight_Points = 2 * i;
  if (i == 1) m.HeadAboveGround = top;
  return i;
}

// Sets a point column's values at the top and bottom of layer i.
template <class Column>
void Set_Layer_Values(Column& column, int i, double top, double bottom) {
  column[2 * i - 1] = top;
  column[2 * i] = bottom;
}

}  // namespace tarvo::test
