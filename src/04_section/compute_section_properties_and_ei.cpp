/*
 * Takes one section from its input record to its moment-curvature or stiffness curves. The driver
 * resets the per-section settings, maps the type to a kind, sets the unit labels, and then lets
 * the routine of the type family fill the shared model and write its report block. Capacities go
 * back to the record in its own units, the run's thrusts are copied, and the curve builder for the
 * type runs last. The steps pass data only through the model, so their order matters.
 */
#include "04_section/compute_section_properties_and_ei.h"

#include <cmath>

#include "05_mphi/compute_elastic_plastic_section_ei.h"
#include "05_mphi/compute_elastic_section_ei.h"
#include "05_mphi/compute_moment_curvature.h"
#include "04_section/compute_input_mphi_section_ei.h"
#include "04_section/compute_prestressed_section_properties.h"
#include "04_section/compute_reinforced_section_properties.h"
#include "04_section/compute_steel_section_properties.h"
#include "04_section/map_section_type_to_kind.h"
#include "04_section/set_section_unit_labels.h"
#include "04_section/section_units.h"

namespace tarvo {

namespace {

constexpr double kQuarterPi = 0.7853981633974483;

void Set_Section_Constants(Model& m) {
  m.NumSlices = kMaxSlices;
  m.NumSlicesReal = 100.0;
  m.MaxCurvaturePoints = 150;
  // Cleared for each section so that the prestress loss block is printed once for it, however
  // often the strains are recomputed.
  m.b_PrestressReportDone = false;
  m.NumSectionStations = 1;
  if (m.Num_Pile_Sections < 1) m.Num_Pile_Sections = 1;
  m.b_CALTRANS_Curve = false;
  m.b_AdjustSoftening = true;
}

// The steel of pipe, H and AISC sections for the first curvature step, in the
// record's units.
void Set_Steel_Values(Model& m, const Section_Record& r) {
  const int type = r.Section_Type_Code;
  const bool aisc_pipe = (type == 17 || type == 18) && r.i_AISCFamily == kAISCFamilyPipe;
  if (type == 4 || aisc_pipe) {
    const double D = r.SectionDiameter, Di = D - 2.0 * r.WallThickness;
    m.SteelSectionArea = kQuarterPi * (D * D - Di * Di);
    m.SteelFibreDistance = D / 2.0;
  } else {
    const double b = r.SectionWidth, d = r.SectionDepth, tf = r.FlangeThickness;
    m.SteelSectionArea = 2.0 * b * tf + (d - 2.0 * tf) * r.WebThickness;
    // Distance from the bending axis to the outermost steel: half the depth for strong-axis
    // bending, half the width for weak-axis. A shape 12 deep and 10 wide gives 6 or 5.
    m.SteelFibreDistance = type == 15 || type == 17 ? d / 2.0 : b / 2.0;
  }
  m.SteelYieldStress = r.FySteel;
  m.SteelModulus = r.ESteel;
}

// Flags copied from the record for every type.
void Set_Layout_Flags(Model& m, const Section_Record& r) {
  m.b_RebarCircle = r.b_RebarInCircle;
  m.b_RebarRect = r.b_RectangularRebar;
  m.b_CageOffset = std::abs(r.CageOffset) > 1e-6;
}

// The run's thrusts for this section's curves: the factored thrusts of the
// LRFD combinations in LRFD runs, else EI_Thrust_List. All 100 entries travel.
void Copy_Thrust_List(Model& m) {
  for (int t = 1; t <= kMaxSectionThrusts; ++t)
    m.MPhiThrust[t] = m.b_UseLRFD ? m.LRFDThrust[t] : m.EI_Thrust_List.Thrust[t];
  m.NumMPhiThrusts = m.b_UseLRFD ? m.NumLRFDThrusts : m.EI_Thrust_List.Num;
}

}  // namespace

void Compute_Section_Properties_And_EI(Model& m) {
  if (m.i_Error_Code > 0) return;
  Set_Section_Constants(m);
  const int s = m.i_CurrentSection;
  if (s < 1 || s > kMaxPileSections) return;
  Section_Record& r = m.Pile_Sections[s];
  // A list left by an earlier run must not outlive this section's new curves.
  if (s <= kStoreSections) m.StoreThrustList[s].Num = 0;
  const int type = r.Section_Type_Code;
  const bool steel = type == 4 || (type >= 15 && type <= 18);

  Map_Section_Type_To_Kind(m, r);
  // Types 11-14 keep the default of false set above.
  if ((type >= 0 && type <= 10) || (type >= 15 && type <= 18)) m.b_CALTRANS_Curve = r.b_ElastoPlasticMPhi;
  if ((type >= 0 && type <= 3) || (type >= 5 && type <= 10)) m.b_AdjustSoftening = r.b_AdjustSoftening;
  if (steel) Set_Steel_Values(m, r);

  // Must come before the property routines and the capacity conversion below, since all of them
  // depend on the SectionUnitsCode chosen here.
  Set_Section_Unit_Labels(m);
  m.LoadingAngles[1] = 0.0;
  m.SectionStation = 0.0;
  m.ConcreteModel = 2;
  m.ConcreteStrength = r.Fc;
  // Zeroed before the first early return, so a failed bar placement leaves 0 in the record and not
  // the capacities of an earlier run.
  r.AxialCapacityCompression = 0.0;
  r.AxialCapacityTension = 0.0;
  Set_Layout_Flags(m, r);

  if (type >= 0 && type <= 3) {
    if (!Compute_Reinforced_Section_Properties(m, r)) return;
  } else if (steel) {
    Compute_Steel_Section_Properties(m, r);
  } else if (type >= 5 && type <= 10) {
    Compute_Prestressed_Section_Properties(m, r);
  }
  if ((type >= 0 && type <= 4) || (type >= 15 && type <= 18)) {
    // The working set holds kips in US customary sections while the record holds pounds: 1250 kips
    // is stored as 1250000. SI values stay in kN.
    const double to_record = Section_Is_US(m) ? 1000.0 : 1.0;  // kips to lbs
    r.AxialCapacityCompression = m.AxialCompressionCapacity * to_record;
    r.AxialCapacityTension = m.AxialTensionCapacity * to_record;
  }

  Copy_Thrust_List(m);
  // These three types are tested first because their codes also lie inside the range of the last
  // branch, which would send them to the moment-curvature computation.
  if (type == kSectionElastic) {
    Compute_Elastic_Section_EI(m, s);
  } else if (type == kSectionElasticPlastic) {
    Compute_Elastic_Plastic_Section_EI(m, s);
    m.b_Elastoplastic_Curves = true;
  } else if (type == kSectionInputMPhi) {
    Compute_Input_MPhi_Section_EI(m, s);
  } else if (type >= 0 && type <= kSectionAISCWeak) {
    Compute_Moment_Curvature(m, 1);
  }
}

}  // namespace tarvo
