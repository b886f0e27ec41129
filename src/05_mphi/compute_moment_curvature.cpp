/*
 * Builds moment-curvature curves for one section, one curve per axial thrust. The thrusts are
 * first scaled, filtered or checked against the axial capacities, then each one is stepped through
 * growing curvature until a stop rule fires or the point table is full. State travels in the
 * Model: CurThrust and CurPoint select the table cell, the neutral-axis search leaves strip
 * strains and stresses, and the stress extremes and section moment read that state, so the search
 * has to come first. The nominal moment is taken from the finished curve. An error leaves early,
 * before the curves are stored or marked as computed.
 */
#include "05_mphi/compute_moment_curvature.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "05_mphi/compute_elastoplastic_curve.h"
#include "05_mphi/compute_section_moment.h"
#include "05_mphi/find_neutral_axis.h"
#include "05_mphi/find_thrust_axis.h"
#include "05_mphi/initialize_ei_vars.h"
#include "05_mphi/moment_curvature_report.h"
#include "05_mphi/store_mphi_curves.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Top-fibre strain at which the nominal moment of a concrete section is read, and the least top
// strain at which the T flag can appear.
constexpr double kNominalStrain = 0.003;
// Top-fibre strain that ends a concrete curve, except for confined kinds, which use
// ConfinedUltimateStrain.
constexpr double kCrushingStrain = 0.0038;

bool Is_Steel(const Model& m) { return m.Section_Material_Class == 1; }
bool Is_Confined(const Model& m) {
  return m.Section_Kind == kKindRectangularConfined || m.Section_Kind == kKindDrilledShaftConfined;
}

std::string Force_Field(const Model& m, double value) {
  std::string label = m.SectionForceLabel;
  label.resize(8, ' ');
  return Format_F_Or_Real_In_Width(value, 15, 3, m.Report.comma) + " " + label;
}

// A runtime error block of the thrust checks (report only), then its code.
void Thrust_Error(Model& m, int n, const std::string& problem, const std::string& line1,
                  const std::string& line2, const std::string& solution) {
  // The report title carries the bare number while the model gets it offset by 200, so error 26 is
  // passed on as 226.
  Write_Records(m, kReport, {"", "", Runtime_Error_Title(n), "", problem, line1, line2, "", solution, ""});
  Set_Error_Code(m, Message_Code(200 + n), 200 + n);
}

const char* kStrengthenSection =
    "Solution: Change the properties of the section to increase the axial structural capacity.";

void Thrust_Count_Record(Model& m, int count, const char* label) {
  std::string values;
  Append_Plot_I5(values, count);
  Write_Plot_Record(m, values, label);
}

// The report line that counts the thrusts, an empty line and the plot record
// of `count`.
void Write_Thrust_Count(Model& m, const std::string& line, int count, const char* label) {
  Write_String(m, line);
  Write_Line_End(m);
  Thrust_Count_Record(m, count, label);
}

// The texts of one thrust limit's runtime error: the problem line around the
// load case number, and the labels of the load and capacity lines.
struct Thrust_Limit_Error {
  int n;
  const char* problem_start;
  const char* problem_end;
  const char* load_label;
  const char* capacity_label;
};

// Refuses the first of thrusts 1..n above the compression capacity pc or below
// the tension capacity pt; false once its error was written.
bool Check_Thrusts_Within_Capacities(Model& m, int n, double pc, double pt,
                                     const Thrust_Limit_Error& compression,
                                     const Thrust_Limit_Error& tension) {
  for (int t = 1; t <= n; ++t) {
    const double p = m.MPhiThrust[t];
    // Both comparisons are strict: a thrust exactly equal to a capacity is accepted here, while
    // the EI-only filter drops it.
    const Thrust_Limit_Error* e = p > pc ? &compression : p < pt ? &tension : nullptr;
    if (e == nullptr) continue;
    Thrust_Error(m, e->n, e->problem_start + Format_I0(t) + e->problem_end,
                 e->load_label + Force_Field(m, p),
                 e->capacity_label + Force_Field(m, e == &compression ? pc : pt),
                 kStrengthenSection);
    return false;
  }
  return true;
}

// The thrust list of the run, checked against the capacities; false on error.
bool Set_Thrust_List(Model& m) {
  const double pc = m.AxialCompressionCapacity;
  const double pt = m.AxialTensionCapacity;
  // A reference, so the clamp and the later filtering change the model's own count, which bounds
  // the curve loop.
  int& n = m.NumMPhiThrusts;
  n = std::clamp(n, 0, kMaxCurveThrusts);
  if (m.i_Analysis_Type == i_Analysis_EI_Only) {
    if (m.i_Axial_Thrust_Option <= 1) {
      // The list holds fractions of the capacities.
      for (int t = 1; t <= m.EI_Thrust_List.Num && t <= kMaxCurveThrusts; ++t) {
        const double f = m.MPhiThrust[t];
        // The capacity supplies the sign. With pt = -200, a fraction of -0.5 becomes 0.5 * -200 =
        // -100; without fabs the tension would turn into compression.
        m.MPhiThrust[t] = f >= 0.0 ? f * pc : std::fabs(f) * pt;
      }
    }
    int kept = 0;
    // Compacts the list in place, which is safe because kept never runs ahead of t. With pc = 800,
    // the list 0, 900, 300 becomes 0, 300.
    for (int t = 1; t <= n; ++t)
      if (m.MPhiThrust[t] > pt && m.MPhiThrust[t] < pc) m.MPhiThrust[++kept] = m.MPhiThrust[t];
    // Clears the tail so that dropped thrusts do not linger behind the shortened list.
    for (int t = kept + 1; t <= kMaxCurveThrusts; ++t) m.MPhiThrust[t] = 0.0;
    if (kept != n) {
      Write_Line_End(m);
      Write_String(m, "The following computations were performed only for the axial thrust values in the valid range.");
    }
    // Both counts must agree with the filtered list. If nothing was kept they are 0 and no curve
    // is computed.
    n = kept;
    m.EI_Thrust_List.Num = kept;
    Write_Line_End(m);
    Write_Line_End(m);
    Write_String(m, "Input Axial Thrust Forces:");
    Write_String(m, "--------------------------");
    Write_Line_End(m);
    Write_Thrust_Count(m,
                       "Number of Axial Thrust Force Values Determined from Input Data = " + Format_I0(n),
                       n, "Line 3d : Number of axial thrusts for EI-only computations");
  } else if (m.i_Analysis_Type == i_Analysis_With_EI && m.b_UseLRFD) {
    // Load-case thrusts are refused rather than filtered, so one thrust out of range ends the run.
    if (!Check_Thrusts_Within_Capacities(
            m, n, pc, pt,
            {26, "Problem:  The axial thrust loading for LRFD load case no. ",
             " exceeds the nominal axial compression capacity.",
             "          Factored axial thrust loading      = ",
             "          Nominal axial compression capacity = "},
            {27, "Problem:  The axial thrust load for LRFD load case no. ",
             " exceeds the nominal axial tension capacity.",
             "          Factored axial thrust load     = ",
             "          Nominal axial tensile capacity = "})) {
      return false;
    }
    Write_Line_End(m);
    Write_Line_End(m);
    Write_Thrust_Count(
        m, "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = " + Format_I0(n),
        m.NumLRFDThrusts, "Line 3c : Number of axial thrusts for LRFD analyses");
  } else if (m.i_Analysis_Type == i_Analysis_With_EI) {
    if (m.b_ComputePileBuckling) {
      // In US units the buckling loads are a thousand times finer than the capacities: an input of
      // 250000 is compared as 250.
      const double k = m.SectionUnitsCode == 1 ? 1000.0 : 1.0;
      for (int which = 0; which < 2; ++which) {
        const double load = (which == 0 ? m.Buckling_QMin : m.Buckling_QMax) / k;
        if (load <= pc) continue;
        const char* word = which == 0 ? "minimum" : "maximum";
        Thrust_Error(m, which == 0 ? 49 : 50,
                     std::string("Problem:  The input value for ") + word +
                         " compresion load for buckling analysis exceeds the axial structural capacity in compression.",
                     std::string(which == 0 ? "          Minimum" : "          Maximum") +
                         " Compression Load, Buckling = " + Force_Field(m, load),
                     "          Nominal axial compressive capacity = " + Force_Field(m, pc),
                     "Solution: Enter a value smaller than the structural capacity or change the properties of "
                     "the section to increase the axial structural capacity.");
        return false;
      }
    }
    // Error 25 has always named the load case an LRFD one.
    if (!Check_Thrusts_Within_Capacities(
            m, n, pc, pt,
            {24, "Problem:  The axial thrust load for load case no. ",
             " exceeds the axial structural capacity in compression.",
             "          Axial thrust load                  = ",
             "          Nominal axial compressive capacity = "},
            {25, "Problem:  The axial thrust load for LRFD load case no. ",
             " exceeds the axial structural capacity in tension.",
             "          Axial thrust load              = ",
             "          Nominal axial tensile capacity = "})) {
      return false;
    }
    Write_Line_End(m);
    Write_Line_End(m);
    Write_Thrust_Count(
        m, "Number of Axial Thrust Force Values Determined from Pile-head Loadings = " + Format_I0(n),
        m.EI_Thrust_List.Num, "Line 3a : Number of axial thrusts for conventional analysis");
  }
  // Reached only once the checks have passed, so a refused list prints no thrust table.
  Print_Axial_Thrust_Table(m);
  Print_Run_Message_Definitions(m, 1);
  return true;
}

// Largest signed value, and the signed value of largest magnitude (first strip wins).
double Largest(const Arr1<double, kMaxStrips>& v, int n) {
  // Starting from the first strip instead of zero keeps the sign when all are negative: -3 and -1
  // give -1. The caller must pass n of at least 1.
  double r = v[1];
  for (int i = 2; i <= n; ++i) r = std::max(r, v[i]);
  return r;
}
// Magnitudes within round-off of each other tie: a section symmetric about
// its balance stresses its two edges alike, whatever the last bit of its strips'
// places.
double Of_Largest_Magnitude(const Arr1<double, kMaxStrips>& v, int n) {
  // Relative margin: after -50, a value of 50.00000000000001 does not take over, so the reported
  // sign stays that of the first strip.
  constexpr double kTie = 1e-12;
  double r = v[1];
  for (int i = 2; i <= n; ++i)
    if (std::fabs(v[i]) > std::fabs(r) * (1.0 + kTie)) r = v[i];
  return r;
}

// Copies the strip state of the current point into the per-point stress tables. Which tables are
// written depends on the section kind; the others keep what they held, so a reader must choose its
// columns by kind as well.
void Stress_Extremes(Model& m, int t, int p) {
  const auto& st = m.StrainState;
  const int n = std::clamp(m.NumSlices, 1, kMaxStrips);
  const int kind = m.Section_Kind;
  switch (kind) {
    case kKindSquarePile:
    case kKindSquarePileWithCore:
    case kKindDrilledShaft:
    case kKindShaftWithPipeInsert:
    case kKindNoncircularPile:
    case kKindCompositePile:
      // Prestressed kinds get the same extremes as the reinforced ones: their
      // table shows these columns too.
      m.MaxConcreteStressPt[t][p] = Largest(st.ConcreteStress, n);
      m.MaxSteelStressPt[t][p] = Of_Largest_Magnitude(st.RebarStress, n);
      break;
    case kKindShaftWithCasing:
      m.MaxConcreteStressPt[t][p] = Largest(st.ConcreteStress, n);
      m.MaxSteelStressPt[t][p] = Of_Largest_Magnitude(st.RebarStress, n);
      m.MaxCasingStressPt[t][p] = Of_Largest_Magnitude(st.CasingStress, n);
      break;
    case kKindShaftWithCasingAndCore:
    case kKindShaftWithCasingHStrong:
    case kKindShaftWithCasingHWeak:
      m.MaxConcreteStressPt[t][p] = Largest(st.ConcreteStress, n);
      m.MaxSteelStressPt[t][p] = Of_Largest_Magnitude(st.RebarStress, n);
      m.MaxCasingStressPt[t][p] = Of_Largest_Magnitude(st.CasingStress, n);
      m.MaxCoreStressPt[t][p] = Of_Largest_Magnitude(st.InsertSteelStress, n);
      break;
    case kKindSteelPipe:
      // A pipe has neither concrete nor bars; their arrays hold an earlier section's state.
      m.MaxConcreteStressPt[t][p] = 0.0;
      m.MaxSteelStressPt[t][p] = 0.0;
      m.MaxCasingStressPt[t][p] = Of_Largest_Magnitude(st.CasingStress, n);
      break;
    case kKindRectangularConfined:
    case kKindDrilledShaftConfined:
      m.MaxConfinedStressPt[t][p] = Largest(st.ConfinedStress, n);
      m.MaxCoverStressPt[t][p] = Largest(st.CoverStress, n);
      m.MaxSteelStressPt[t][p] = Of_Largest_Magnitude(st.RebarStress, n);
      break;
    case kKindSteelHStrong:
    case kKindSteelHWeak:
      // The H-pile's steel is read from the insert arrays but reported in the casing column;
      // MaxSteelStressPt is not touched here.
      m.MaxCasingStressPt[t][p] = Of_Largest_Magnitude(st.InsertSteelStress, n);
      break;
    default:
      break;
  }
  // The most tensile bar strain of every concrete section with bars (the "T" test).
  double least = 0.0;
  if (!Is_Steel(m)) {
    const int bars = std::min(m.NumBars, kMaxPolygonVertices);
    for (int b = 1; b <= bars; ++b) {
      // BarYRot is measured up from mid-depth and the neutral axis down from the top. For depth
      // 30, axis at 10, bar at -12 and curvature 0.001, the strain is 0.001 * (-12 + 10 - 15) =
      // -0.017, which is tension.
      const double e = m.CurvaturePt[t][p] * (m.BarYRot[b] + m.NeutralAxisPt[t][p] - m.rd_Depth / 2.0);
      // The first bar replaces the initial zero, so a section whose bars are all compressed
      // reports its smallest positive strain. Zero remains only as the result for no bars or a
      // steel section.
      least = b == 1 ? e : std::min(least, e);
    }
  }
  m.MinBarStrainPt[t][p] = least;
}

// Needs the finished curve, since it reads NumCurvePoints and the stored strains and moments.
// Steel takes the last point; concrete interpolates at the nominal strain.
void Nominal_Moment_Capacity(Model& m, int t) {
  const int n = m.NumCurvePoints[t];
  const auto& top = m.TopStrainPt[t];
  const auto& M = m.MomentPt[t];
  if (Is_Steel(m)) {
    m.NominalMomentCapacity[t] = M[n];
    m.StrainAtNominalMoment[t] = top[n];
    return;
  }
  if (n < 2) {
    // A one-point curve has no segment to interpolate on: its only point stands.
    m.NominalMomentCapacity[t] = M[1];
    m.StrainAtNominalMoment[t] = top[1];
    if (m.MPhiThrust[t] > 0.0) Add_Warning(m, -355);
    return;
  }
  // Default is the last segment, used when no later point reaches the nominal strain.
  int k = n - 1;
  for (int j = 1; j + 1 <= n; ++j)
    if (top[j + 1] >= kNominalStrain) {
      k = j;
      break;
    }
  // Keeps k + 1 inside the point tables.
  k = std::min(k, kMaxCurvePoints - 1);
  if (top[k + 1] > kNominalStrain && M[k + 1] > 0.0) {
    const double de = top[k + 1] - top[k];
    // Linear interpolation: strains 0.0028 and 0.0032 with moments 500 and 520 give 500 + 0.0002 *
    // 20 / 0.0004 = 510. Equal strains would divide by zero, so the segment's end moment is taken
    // instead.
    m.NominalMomentCapacity[t] =
        de != 0.0 ? M[k] + (kNominalStrain - top[k]) * (M[k + 1] - M[k]) / de : M[k + 1];
    m.StrainAtNominalMoment[t] = kNominalStrain;
    return;
  }
  // Without a usable crossing the start of the segment stands, because its end may be the point
  // whose moment fell to zero or below and stopped the curve.
  m.NominalMomentCapacity[t] = M[k];
  m.StrainAtNominalMoment[t] = top[k];
  if (m.MPhiThrust[t] > 0.0) Add_Warning(m, -355);
}

// One curve: curvature stepping from step0 with the stop rules; false on error.
bool Compute_Curve(Model& m, int t, double step0, double steel_strain_limit) {
  const int kind = m.Section_Kind;
  const bool prestressed = m.Material_Model_Code >= 3;
  const double failure_strain = Is_Confined(m) ? m.ConfinedUltimateStrain : kCrushingStrain;
  double s = step0;
  bool yielded_before = false;
  // Starts from the flag set by the caller, so a section already cracked by axial tension records
  // no first-crack point and FirstCrackPoint stays 0.
  bool cracked_before = m.b_Cracked;
  m.CurThrust = t;
  for (int p = 1;; ++p) {
    m.CurPoint = p;
    if (p == 1) {
      m.CurvaturePt[t][1] = step0;
    } else {
      // The factors accumulate. An unconfined section steps at 2, 8 and 48 times step0 from points
      // 40, 80 and 120; a confined one is already at 4 times by point 30 and ends at 192 times.
      if (Is_Confined(m) && (p == 15 || p == 30)) s *= 2.0;
      if (p == 40) s *= 2.0;
      if (p == 80) s *= 4.0;
      if (p == 120) s *= 6.0;
      m.CurvaturePt[t][p] = m.CurvaturePt[t][p - 1] + s;
    }
    // Works on the curvature just stored at CurPoint. The extremes and the moment below depend on
    // its result, so this order must hold.
    Find_Neutral_Axis(m, t);
    if (m.i_Error_Code > 0) return false;
    // Records the change of state, not the state, so later yielded points do not overwrite the
    // first one.
    if (m.b_Yielded && !yielded_before) m.FirstYieldPoint[t] = p;
    if (m.b_Cracked && !cracked_before) m.FirstCrackPoint[t] = p;
    yielded_before = m.b_Yielded;
    cracked_before = m.b_Cracked;
    Stress_Extremes(m, t, p);
    const double own_moment = Compute_Section_Moment(m, t);

    // Valid only after Compute_Section_Moment, which fills both edge strains for this point.
    const double top = m.TopStrainPt[t][p];
    bool stop = false;
    bool z_rule = false;
    if (!Is_Steel(m)) {
      if (top >= failure_strain) stop = true;
      // Ends a prestressed curve once the compressed zone is shallower than a tenth of the depth,
      // for example under 3 at a depth of 30.
      if (prestressed && m.NeutralAxisPt[t][p] < 0.1 * m.rd_Depth) stop = z_rule = true;
    } else if (std::max(std::fabs(top), std::fabs(m.BottomStrainPt[t][p])) >= steel_strain_limit) {
      stop = true;
    }
    // The section's own moment, not one held by the softening adjustment: the
    // adjustment changes the moments a curve prints, never where it ends.
    if (own_moment <= 0.0) stop = true;

    // Each flag has its own column so that they can combine, as in "CYT". Z shares the second
    // column with Y and replaces it.
    std::string msg = "   ";
    if (m.b_Cracked) msg[0] = 'C';
    if (m.b_Yielded) msg[1] = 'Y';
    if (z_rule) msg[1] = 'Z';
    // Relies on the numeric order of the kind codes: kinds from kKindSteelPipe upward never get
    // the T.
    if (kind < kKindSteelPipe && m.MinBarStrainPt[t][p] < -0.005 && top >= kNominalStrain) msg[2] = 'T';
    m.RunMessagePt[t][p] = msg;

    m.b_StopCurve = stop;
    if (stop || p >= kMaxCurvePoints) {
      // The point that triggered the stop is counted as part of the curve.
      m.NumCurvePoints[t] = p;
      return true;
    }
  }
}

}  // namespace

void Compute_Moment_Curvature(Model& m, int mode) {
  (void)mode;  // the section driver always asks for the full run
  if (m.i_Error_Code > 0) return;
  // Cleared first because fn_Section_Moment subtracts thrust times this arm, and a value from an
  // earlier section would shift the moments.
  m.ThrustAxisArm = 0.0;
  m.ThrustUniformStrain = 0.0;
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  const bool us = m.SectionUnitsCode == 1;
  // Larger sections take smaller steps: 48 in gives 1.25e-6 / 2 = 6.25e-7. The lower bound of 1
  // avoids dividing by zero for small ones, since 10 / 24 rounds to 0. The metric constant is the
  // same curvature per metre.
  double step0 = us ? 1.25e-6 / std::max(1.0, std::round(r.SectionDiameter / 24.0))
                    : 4.9212598425196856e-5 / std::max(1.0, std::round(r.SectionDiameter / 0.0254 / 24.0));

  Initialize_EI_Vars(m, 0.0, m.ConcreteModel, m.CoreConcreteModel);
  if (m.i_Error_Code > 0) return;
  if (m.Material_Model_Code >= 3) {
    const double k = m.IUNITS == i_Units_USCS ? 1000.0 : 1.0;
    r.AxialCapacityCompression = m.AxialCompressionCapacity * k;
    r.AxialCapacityTension = m.AxialTensionCapacity * k;
  }
  if (!Is_Steel(m)) Print_Concrete_Properties(m);
  if (!Set_Thrust_List(m)) return;

  // Steel H kinds never write this table, so stale values from an earlier section would otherwise
  // remain.
  for (auto& row : m.MaxSteelStressPt) row.fill(0.0);
  double steel_strain_limit = 0.0;
  for (int t = 1; t <= m.NumMPhiThrusts; ++t) {
    const double thrust = m.MPhiThrust[t];
    if (Is_Steel(m)) {
      const double k = us ? 1000.0 : 1.0;
      const double fy = m.SteelYieldStress / k;
      const double e = m.SteelModulus / k;
      const double a = m.SteelSectionArea;
      const double c = m.SteelFibreDistance;
      const double axial = (a * e != 0.0) ? thrust / (a * e) : 0.0;
      // One eightieth of the curvature that strains the extreme fibre to 1.7 times yield, less the
      // axial strain. With fy 50, E 29000, c 10 and no thrust this is 0.00293 / 10 / 80 = 3.66e-6.
      step0 = (e != 0.0 && c != 0.0) ? (1.7 * fy / e - axial) / c / 80.0 : step0;
      steel_strain_limit = e != 0.0 ? 5.0 * fy / e - axial : 0.0;
    }
    // Repeated neighbouring thrusts skip this, and the first thrust relies on the call made before
    // the loop.
    if (t > 1 && thrust != m.MPhiThrust[t - 1]) {
      Initialize_EI_Vars(m, 0.0, m.ConcreteModel, m.CoreConcreteModel);
      if (m.i_Error_Code > 0) return;
    }
    m.b_StopCurve = false;
    m.b_Yielded = false;
    m.FirstYieldPoint[t] = m.FirstCrackPoint[t] = 0;
    // Tension is negative: a thrust of -100 with a cracking thrust of -60 means the whole section
    // is cracked before any bending.
    if (!Is_Steel(m) && thrust < 0.0 && m.ConcreteCrackingThrust > thrust) {
      m.b_CrackedByAxialTension = m.b_Cracked = true;
      const double es = m.RebarModulus;
      if (m.TotalBarArea > 0.0 && es != 0.0) m.AxialTensionSteelStrain = thrust / m.TotalBarArea / es;
      // For prestressed sections the strand strain replaces a value just derived from the bars.
      if (m.StrandSteelArea > 0.0 && es != 0.0 && m.Material_Model_Code >= 3)
        m.AxialTensionSteelStrain = thrust / m.StrandSteelArea / es;
    } else {
      m.b_CrackedByAxialTension = m.b_Cracked = false;
    }
    // Clears the starting point and balance so that the end of the previous curve does not carry
    // into this one.
    m.NeutralAxisPt[t][1] = 0.0;
    m.LastBalance = {};
    m.CurThrust = t;
    m.CurPoint = 1;
    Find_Thrust_Axis(m, t);
    Print_Moment_Curvature_Table(m, 1, 0);
    // On error the remaining thrusts are skipped and nothing is stored.
    if (!Compute_Curve(m, t, step0, steel_strain_limit)) return;
    Nominal_Moment_Capacity(m, t);
    if (!m.b_PrintSummaryOnly) {
      Print_Moment_Curvature_Rows(m, t);
      if (!Is_Steel(m) && !Is_Confined(m) && m.NumCurvePoints[t] >= kMaxCurvePoints && thrust >= 0.0) {
        Print_Too_Many_Points_Warning(m, t);
        Add_Warning(m, -305);
      }
    }
    // Zeroed even when the option is off, because a zero second point marks a thrust without an
    // elastoplastic curve.
    for (int q = 1; q <= kElastoPlasticPoints; ++q) m.EPCurvature[t][q] = 0.0;
    if (m.b_CALTRANS_Curve) Compute_Elastoplastic_Curve(m, t);
  }
  m.ThrustAxisArm = 0.0;
  m.ThrustUniformStrain = 0.0;
  Store_MPhi_Curves(m);
  // Set only after every thrust has been completed and stored.
  m.b_EI_Curves_Computed = true;
  Print_Nominal_Moment_Summary(m);
}

}  // namespace tarvo
