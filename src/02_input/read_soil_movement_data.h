#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the "SOIL MOVEMENTS" section: with "UseSoilMovement ONE" profile 0, with
// "ALL" one profile per load case known so far; with neither, no line. Depths stay
// in ft or m (the US customary conversion turns them into inches); SI movements are
// read in millimeters and stored in meters. Errors: 53 (a profile count outside
// 2..100), 90 (more profiles than the table holds), 92 (a depth above the one
// before it), 91 (through the value reader).
void Read_Soil_Movement_Data(Model& m);

}  // namespace tarvo
