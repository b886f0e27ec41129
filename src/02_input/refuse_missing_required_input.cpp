#include "02_input/refuse_missing_required_input.h"

#include <algorithm>
#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

void Refuse(Model& m, const std::string& problem, const std::string& solution) {
  Raise_Input_Error(m, 92, {"Problem:  " + problem, "Solution: " + solution});
}

bool Units_Given(Model& m) {
  if (m.IUNITS == i_Units_USCS || m.IUNITS == i_Units_SI) return true;
  Refuse(m,
         "The section OPTIONS has no line Units USCS or Units SI: the units of the input are not "
         "known.",
         "Add the line Units USCS or the line Units SI to the section OPTIONS, before the other "
         "sections.");
  return false;
}

// The numerical controls of the pile solution have no default. A line that gave
// one out of its range was refused when it was read, so a zero left here is a
// line that never came.
bool Solution_Controls_Given(Model& m) {
  struct Control {
    bool given;
    const char* line;
    const char* what;
    const char* range;
  };
  const Control controls[] = {
      {m.Num_Pile_Increments != 0, "NumberPileIncrements", "the number of pile increments",
       "from 40 to 500, preferably more than 100"},
      {m.Max_Iterations != 0, "IterationsLimit", "the iterations limit", "from 30 to 1000"},
      {m.Max_Deflection_Limit != 0.0, "MaxDeflectionLimit", "the limiting pile-head deflection",
       "greater than zero; 100 inches or 2.54 meters is recommended"},
  };
  for (const Control& c : controls) {
    if (c.given) continue;
    Refuse(
        m,
        std::string("The section OPTIONS has no line ") + c.line + ": " + c.what + " is not given.",
        std::string("Add the line ") + c.line +
            " to the section OPTIONS and, on the line after it, " + c.what + " (" + c.range + ").");
    return false;
  }
  return true;
}

// Without a pile section the echo's check of the points of the pile properties
// reports the missing pile first.
bool Soil_Given(Model& m) {
  if (m.i_Number_of_Layers >= 1 || m.Num_Pile_Sections < 1) return true;
  Refuse(m, "The input has no soil layer: a lateral analysis needs the soil along the pile.",
         "Give the soil layers in the section SOIL LAYERS.");
  return false;
}

// Without the line ComputeEIOnly NO the load cases use the bending stiffness
// the sections give as read, and no section's moment capacity is computed. A
// concrete, cased, prestressed or input-curve section has no stiffness but the
// computed one; an LRFD check of any section but an elastic one (whose capacity
// is unlimited) needs the computed capacity.
bool Section_Stiffness_Given(Model& m) {
  if (m.i_Analysis_Type == i_Analysis_With_EI) return true;
  const int n = std::clamp(m.Num_Pile_Sections, 0, kMaxPileSections);
  for (int s = 1; s <= n; ++s) {
    const int type = m.Pile_Sections[s].Section_Type_Code;
    const bool stiffness_read =
        type == kSectionSteelPipe || type == kSectionElastic || type == kSectionElasticPlastic ||
        type == kSectionHPileStrong || type == kSectionHPileWeak || type == kSectionAISCStrong ||
        type == kSectionAISCWeak;
    if (stiffness_read && (!m.b_UseLRFD || type == kSectionElastic)) continue;
    const std::string section = "pile section " + Format_I0(s) + " (section type " + Format_I0(type) + ")";
    Refuse(m,
           stiffness_read
               ? "The analysis uses LRFD (UseLRFD YES), whose checks need the moment capacity of " +
                     section + ", but the section OPTIONS has no line ComputeEIOnly NO, which computes it."
               : "The bending stiffness of " + section +
                     " is computed from the section, but the section OPTIONS has no line "
                     "ComputeEIOnly NO, which computes it.",
           "Add the line ComputeEIOnly NO to the section OPTIONS.");
    return false;
  }
  return true;
}

// The data that an option of the section OPTIONS asks for.
bool Asked_For_Data_Given(Model& m) {
  if (m.b_ComputePushover && m.Num_Pushover_Points < 1) {
    Refuse(
        m,
        "ComputePushover YES asks for a pushover analysis, but the number of pushover points = " +
            Format_I0(m.Num_Pushover_Points) + " (section PILE PUSHOVER ANALYSIS DATA).",
        "Give 1 to 101 pushover points in the section PILE PUSHOVER ANALYSIS DATA, or use "
        "ComputePushover NO.");
    return false;
  }
  if (m.b_ComputePileBuckling && m.Num_Buckling_Loads < 1) {
    Refuse(
        m,
        "ComputePileBuckling YES asks for a buckling analysis, but the number of axial loads = " +
            Format_I0(m.Num_Buckling_Loads) + " (section DATA PILE BUCKLING ANALYSIS).",
        "Give 1 to 101 axial loads in the section DATA PILE BUCKLING ANALYSIS, or use "
        "ComputePileBuckling NO.");
    return false;
  }
  struct Tip {
    bool on;
    int points;
    const char* option;
    const char* curve;
    const char* section;
  };
  const Tip tips[] = {
      {m.b_UseTipShear, m.Num_TipShear_Points, "UseTipShear", "tip shear", "TIP SHEAR"},
      {m.b_UseTipMoment, m.Num_TipMoment_Points, "UseTipMoment", "tip moment", "TIP MOMENT"},
  };
  for (const Tip& t : tips) {
    if (!t.on || t.points >= 1) continue;
    Refuse(m,
           std::string(t.option) + " YES asks for the " + t.curve +
               " resistance, but its curve has " + Format_I0(t.points) + " points (section " +
               t.section + ").",
           std::string("Give the ") + t.curve + " curve from (0, 0) in the section " + t.section +
               ", or use " + t.option + " NO.");
    return false;
  }
  // The multipliers are interpolated between the depths of their rows: below
  // two rows every depth would get 1.0 while the echo shows the rows read. The
  // option counts one row until GROUPEFF is read, whose y-multipliers are above
  // 0: a row without one was never read.
  if (m.b_UsePYModifiers && m.Num_PY_Modifiers < 2) {
    Refuse(m,
           m.Num_PY_Modifiers < 1 || m.YMultiplier[1] == 0.0
               ? "UsePYModifiers YES asks for p- and y-multipliers, but the input gives none (section "
                 "GROUPEFF)."
               : "UsePYModifiers YES asks for p- and y-multipliers, but the section GROUPEFF gives them "
                 "at 1 depth: multipliers need at least two depths, between which they are interpolated.",
           "Give the multipliers at two or more depths in the section GROUPEFF, or use UsePYModifiers NO.");
    return false;
  }
  // A profile read was tested for 2 to 100 points; fewer here is one never read.
  if (m.b_SoilMoveOne && m.Num_SoilMove_Points[0] < 2) {
    Refuse(m,
           "UseSoilMovement ONE asks for a soil movement profile, but the input gives none "
           "(section SOIL MOVEMENTS).",
           "Give the profile in the section SOIL MOVEMENTS, or use UseSoilMovement NO.");
    return false;
  }
  if (m.b_SoilMoveAll) {
    const int cases =
        std::clamp(m.b_UseLRFD ? m.Num_LRFD_Combinations : m.NumLoadCases, 0, kMaxProfiles);
    for (int c = 1; c <= cases; ++c) {
      if (m.Num_SoilMove_Points[c] >= 2) continue;
      Refuse(m,
             "UseSoilMovement ALL asks for a soil movement profile for every load case, but "
             "load case " + Format_I0(c) + " has none (section SOIL MOVEMENTS).",
             "Give one profile per load case in the section SOIL MOVEMENTS, after the load "
             "cases, or use UseSoilMovement ONE or NO.");
      return false;
    }
  }
  return true;
}

}  // namespace

void Refuse_Missing_Required_Input(Model& m) {
  if (m.i_Error_Code != 0 || !Units_Given(m) || m.i_Analysis_Type == i_Analysis_EI_Only) return;
  if (!Solution_Controls_Given(m) || !Soil_Given(m) || !Section_Stiffness_Given(m)) return;
  Asked_For_Data_Given(m);
}

}  // namespace tarvo
