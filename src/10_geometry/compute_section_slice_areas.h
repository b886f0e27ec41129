#pragma once
#include "12_model/model.h"

namespace tarvo {

// Slice_Arrays of the current section: the area of every material in each of
// the NumSlices strips between SliceY(i-1) and SliceY(i), by the steps of its
// Section_Kind, then TotalConcreteArea and TotalRebarArea (not for the steel
// kinds 9, 16, 17). Reads the working set as the moment-curvature set-up left
// it (strip frame, rd_Depth, rd_Width, outlines, turned bars, core centres).
// Steps subtract the steel inside the concrete in place, so their order matters.
// No error; more than 300 bars writes one report line and spreads 300.
void Compute_Section_Slice_Areas(Model& m);

// The steps. Concrete of a full circle of diameter rd_Depth.
void Compute_Concrete_Slice_Areas(Model& m);
// Bars at BarYRot, each spread as a circle of its own area; taken out of the concrete.
void Compute_Rebar_Slice_Areas(Model& m);
// Casing ring or pipe wall of outer diameter rd_Depth; taken out of the concrete
// unless the section is a steel section.
void Compute_Casing_Slice_Areas(Model& m);
// Core or void i: its outer circle leaves the concrete; the steel ring stays in
// CoreSliceArea and a filled core's inside in CoreConcreteSliceArea.
void Compute_Core_Slice_Areas(Model& m, int i);
// The H section of HPileOutline; taken out of the concrete.
void Compute_HP_Slice_Areas(Model& m);
// SliceCentroid(i): depth of the mid-height of strip i below the top.
void Compute_Slice_Centroids(Model& m);

}  // namespace tarvo
