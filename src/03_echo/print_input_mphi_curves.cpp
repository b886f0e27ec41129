/*
 * Prints the user-defined nonlinear bending curves of one section and completes them on the way.
 * Input gives moment with either stiffness or curvature, and the missing one is computed from M =
 * EI * phi and stored in the section record before the table is printed. Afterwards the curves are
 * tested for the elastic-plastic form and the result is kept in the record. This is therefore a
 * calculation step as well as an echo, and leaving it out would leave those fields unset.
 */
#include <algorithm>
#include <string>

#include "03_echo/echo_lines.h"
#include "03_echo/print_input_section_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// The flag as_ei changes only the label and the headings. The columns are moment, stiffness and
// curvature in both cases, so the derived quantity is in the last column for EI input and in the
// middle one for curvature input.
void Print_Table(Model& m, const Section_Record& r, int c, int points, bool as_ei) {
  Write_Label_Text(m,
                   (as_ei ? "   Number of Moment-vs.-EI Points on Curve "
                          : "   Number of Moment-vs.-Curvature Points on Curve ") +
                       Format_I0(c),
                   "= " + Format_I(r.i_NumMPhiPoints[c], 15));
  Write_String(m, "");
  if (as_ei) {
    Write_String(m, "   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
    if (m.IUNITS == i_Units_USCS)
      Write_String(m, "    No.              in-lbs                  lb-in2                  radians/inch   ");
    if (m.IUNITS == i_Units_SI)
      Write_String(m, "    No.            kN-meters                 kN-m2                  radians/meter   ");
  } else {
    Write_String(m, "   Point         Bending Moment            Computed EI            Bending Curvature ");
    if (m.IUNITS == i_Units_USCS)
      Write_String(m, "    No.              in-lbs                   lb-in2                 radians/inch   ");
    if (m.IUNITS == i_Units_SI)
      Write_String(m, "    No.            kN-meters                  kN-m2                 radians/meter   ");
  }
  Write_String(m, "   -----      --------------------     --------------------     --------------------");
  for (int j = 1; j <= points; ++j) {
    // Declared inside the loop so that every row starts from a width of 4. With the blanks, the
    // numeric columns end at 34, 59 and 84, under the dashes.
    int width = 4;
    Write_Blanks(m, 3);
    Write_Integer_In_Width(m, j, width);
    Write_Blanks(m, 7);
    Write_Real_In_Width(m, r.InputMoment[c][j], 20);
    Write_Blanks(m, 5);
    Write_Real_In_Width(m, r.InputEI[c][j], 20);
    Write_Blanks(m, 5);
    Write_Real_In_Width(m, r.InputCurvature[c][j], 20);
    Write_Line_End(m);
  }
}

// Every curve is (0, 0), (M, phi2), (M, phi3) with 0 != phi2 < phi3, given as
// moment and curvature.
bool All_Curves_Elastic_Plastic(const Section_Record& r, int curves) {
  // No curves, or curves given as EI, never count as elastic-plastic.
  if (curves < 1 || r.b_MPhiAsEI || !r.b_MPhiAsCurvature) return false;
  for (int c = 1; c <= curves; ++c) {
    const auto& M = r.InputMoment[c];
    const auto& phi = r.InputCurvature[c];
    if (r.i_NumMPhiPoints[c] != 3) return false;
    if (M[1] != 0.0 || phi[1] != 0.0) return false;
    // The comparisons are exact, with no tolerance: (0, 0), (500, 0.001), (500, 0.01) passes, but
    // a third moment of 500.1 does not. One failing curve rejects the whole section.
    if (M[2] != M[3]) return false;
    if (phi[2] == 0.0 || !(phi[2] < phi[3])) return false;
  }
  return true;
}

}  // namespace

void Print_Input_MPhi_Curves(Model& m, int s, const Section_Units& u) {
  Section_Record& r = m.Pile_Sections[s];
  Write_String(m, "   Section " + Format_I0(s) +
                      " is a pile with user-defined nonlinear bending properties");
  Write_Value_Line(m, "   Length of section", r.LengthOfSection, u.depth);
  Write_Value_Line(m, "   Section diameter", r.SectionDiameter, u.length);
  // A zero or negative capacity is shown as 0, while the stored value stays as it was.
  Write_Value_Line(m, "   Shear capacity of section", r.ShearCapacity > 0.0 ? r.ShearCapacity : 0.0,
                   u.force);
  Write_Count_Line(m, "   Number of axial thrust force values", r.i_NumMPhiCurves);

  const int curves = std::clamp(r.i_NumMPhiCurves, 0, kMaxMPhiCurves);
  for (int c = 1; c <= curves; ++c) {
    // The limited count bounds the loops over the arrays; the label in the table still shows the
    // count from the input.
    const int points = std::clamp(r.i_NumMPhiPoints[c], 0, kMaxMPhiPoints);
    Write_String(m, "");
    Write_Value_Line(m, "   Axial Thrust Force No. (" + Format_I0(c) + ")", r.InputThrust[c], u.force);
    auto& M = r.InputMoment[c];
    auto& EI = r.InputEI[c];
    auto& phi = r.InputCurvature[c];
    if (r.b_MPhiAsEI) {
      // A point of zero stiffness gets zero curvature rather than an infinite one.
      for (int j = 1; j <= points; ++j) phi[j] = EI[j] != 0.0 ? M[j] / EI[j] : 0.0;
      Print_Table(m, r, c, points, true);
    }
    if (r.b_MPhiAsCurvature) {
      // With M = 1000 and phi = 0.001 the stiffness is 1,000,000. A point of zero curvature, such
      // as the usual origin, gets 0 here instead of a division by zero.
      for (int j = 1; j <= points; ++j) EI[j] = phi[j] != 0.0 ? M[j] / phi[j] : 0.0;
      // The origin has no slope of its own, so it takes the stiffness of the second point: after 0
      // and 1,000,000 both points hold 1,000,000. This has to follow the loop, which fills EI[2].
      if (EI[1] == 0.0) EI[1] = EI[2];
      Print_Table(m, r, c, points, false);
    }
  }
  r.b_ElasticPlasticCurves = All_Curves_Elastic_Plastic(r, curves);
  Write_Empty_Lines(m, 2);
}

}  // namespace tarvo
