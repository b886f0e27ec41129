#pragma once
// The shared tables of the engine, gathered in one object. Every call of the
// library runs on a fresh one, as tests do. Each base holds the tables of one
// area and is filled by the routines of that area.
//
// A model lives in pages of its own that the system hands out zeroed, and the
// large tables have no initializer: they read as zero without being written at
// construction, so a run pays only for the pages it touches (the tables are
// tens of megabytes, a small run touches a few hundred kilobytes). Make_Model is
// the one way to build a model.
#include <cstddef>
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
               EchoData {
  // Zeroed pages straight from the system (throws std::bad_alloc when none are left).
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);
};

// A fresh model: the defaults of every field, every table zero.
std::unique_ptr<Model> Make_Model();

}  // namespace tarvo
