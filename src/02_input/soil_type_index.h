#pragma once
// Soil type indices into Soil_Type_Code_Table, whose order is fixed: the index
// alone selects the layout of a layer's property lines.

namespace tarvo {

enum SoilTypeIndex {
  kSoftClay = 1, kSoftClyJ, kStfClyBW, kStfClyAW, kStfClyAK, kSand, kAPISand, kLiqSand,
  kHyLiqSnd, kWeakRock, kVuggyLS, kPiedmont, kMassRock, kKSLoess, kCemSilt, kElastSG,
  kUserPY, kFrzSoil
};

}  // namespace tarvo
