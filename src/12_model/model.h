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

#include "12_model/analyses.h"
#include "12_model/control.h"
#include "12_model/echo.h"
#include "12_model/loading.h"
#include "12_model/mphi.h"
#include "12_model/mphi_work.h"
#include "12_model/nodes.h"
#include "12_model/options.h"
#include "12_model/results.h"
#include "12_model/run_state.h"
#include "12_model/section_work.h"
#include "12_model/sections.h"
#include "12_model/soil_layers.h"
#include "12_model/soil_state.h"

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
