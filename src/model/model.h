#pragma once
// The shared tables of the engine, gathered in one object. The library owns one
// for the life of the process (tables keep what an earlier call left until the
// input overwrites them); tests build fresh ones. Each base holds the tables of
// one area and is filled by the routines of that area.
#include <memory>

#include "model/analyses.h"
#include "model/control.h"
#include "model/echo.h"
#include "model/loading.h"
#include "model/mphi.h"
#include "model/mphi_work.h"
#include "model/nodes.h"
#include "model/options.h"
#include "model/results.h"
#include "model/run_state.h"
#include "model/section_work.h"
#include "model/sections.h"
#include "model/soil_layers.h"
#include "model/soil_state.h"

namespace tarvo {

struct Model : RunState,
               OptionsData,
               ControlData,
               SectionData,
               SoilLayerData,
               LoadingData,
               NodeData,
               SoilStateData,
               MPhiData,
               ResultsData,
               SectionWorkData,
               MPhiWorkData,
               AnalysesData,
               EchoData {};

// A fresh model on the heap (the tables are several megabytes).
std::unique_ptr<Model> Make_Model();

}  // namespace tarvo
