/*
 * Reports a load case that ran out of iterations: it prints the last changes of deflection,
 * extrapolates from them how many iterations a solution would need, and picks the advice that
 * fits. Print_Convergence_Failure does the arithmetic and makes the choices, while the small
 * helpers format numbers and pass lines to the report in calling order. The choices rest on the
 * tolerance and the last change measured against a recommended upper limit, and on iteration
 * counts measured against 1000. The convergence values are read from the model, so the call must
 * come before they are overwritten.
 */
#include "01_run/print_convergence_failure.h"

#include <cmath>
#include <string>

#include "01_run/load_case_failure_reports.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// The views may point at temporary strings built inside the braces. Those live to the end of the
// calling statement, so they hold during the write but must not be kept after it.
void Write(Model& m, std::initializer_list<std::string_view> records) {
  Write_Records(m, kReport, records);
}

// The lines that recommend raising the tolerance above the last change D.
void Raise_Tolerance_Lines(Model& m, bool us, double D, std::string_view last_line) {
  // D is the lower bound for the new tolerance, because a tolerance just above the last change
  // would have accepted that change. Callers first check that D is under the recommended limit,
  // otherwise the two bounds in the text would contradict each other.
  std::string greater = "greater than ";
  Append_ES(greater, D, 12, 4, m.Report.comma);
  greater += ' ' + Trimmed_Text(m.UnitLabelLength) + ".";
  Write(m, {"The current value for convergence tolerance is less than the recommended upper limit of ",
            us ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a "
                 "value "
               : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised "
                 "to a value ",
            greater, "", last_line, ""});
}

void Change_Line(Model& m, std::string_view label, double x, int empties) {
  std::string line(label);
  Append_ES(line, x, 12, 4, m.Report.comma);
  line += ' ' + Trimmed_Text(m.UnitLabelLength);
  Write(m, {line});
  for (int i = 0; i < empties; ++i) Write(m, {""});
}

}  // namespace

void Print_Convergence_Failure(Model& m, int c, double dy_max_min) {
  const int M = m.Max_Iterations;
  const double D = m.DYMax;
  const double tol = m.Convergence_Tolerance;
  const bool us = m.IUNITS == i_Units_USCS;
  // 0.0001 in times 0.0254 m/in is 2.54E-6 m, so both unit systems get the same physical limit.
  const double L = us ? 0.0001 : 2.54e-6;

  Print_Load_Case_Heading(m, c);
  Write(m, {"", "", "------------------------------------", "  ****  Runtime Error No. 10  ****  ",
            "------------------------------------", "",
            "The analysis failed to converge within the limit of " + Format_I0(M) + " iterations.",
            ""});
  Change_Line(m, "Maximum change in nodal deflections                      = ", D, 1);
  Change_Line(m, "Maximum change in nodal deflections from prior iteration = ", m.DeltaDYMax, 1);
  Change_Line(m, "Minimum change in nodal deflections in all interations   = ", dy_max_min, 1);
  Change_Line(m, "Specified convergence tolerance on nodal deflections     = ", tol, 2);
  Write(m, {"-----------------------------------------------------------------------------",
            "         Analysis of Convergence Performance and Recommendations for         ",
            "         Modification of Iterations Limit and Convergence Tolerance          ",
            "-----------------------------------------------------------------------------", "",
            "The following recommendations are made on the basis of an analysis of ",
            "convergence performance for the last analysis. ", ""});

  // Linear extrapolation: the excess D - tol is divided by the change of DYMax in one iteration
  // and added to the iterations already made. With M = 100, D = 5.0E-5, tol = 1.0E-5 and
  // DeltaDYMax = 3.0E-6 this is 100 + 13.3, so n becomes 113. A zero DeltaDYMax gives infinity, or
  // NaN when D equals tol; both must be caught before the conversion to an integer, which is
  // undefined for them.
  const double e = std::fabs(M + (D - tol) / m.DeltaDYMax);
  if (!std::isfinite(e)) {
    Write(m, {"The estimated number of iterations needed to obtain a solution cannot be computed.",
              "for the current convergence limit values.", ""});
    // Without an estimate, the one advice left is a larger tolerance, given when both the
    // tolerance and the last change lie under L. A NaN in D fails the comparison, so no advice is
    // printed for it.
    const bool raise = us ? (tol < L && M <= 1000 && D < L) : (tol < L && D < L);
    if (raise) {
      Raise_Tolerance_Lines(
          m, us, D,
          us ? "It is recommended that the convergence tolerance not be raised above 0.0001 inches."
             : "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    }
    return;
  }

  // Truncated toward zero; a huge estimate is held where it still reads as huge.
  const long long n = e >= static_cast<double>(kMaxIterationEstimate)
                          ? kMaxIterationEstimate
                          : static_cast<long long>(e);
  Write(m, {"The estimated number of iterations needed to obtain a solution for the current convergence ",
            "tolerance value is " + Format_I0(n) + " iterations.", ""});

  // A tolerance still below L leaves room for advice: more iterations for an estimate under 1000,
  // a larger tolerance for one above. USCS runs get it only while Max_Iterations is at most 1000.
  if (us ? (tol < L && M <= 1000) : tol < L) {
    if (n < 1000) {
      Write(m, {"A solution may be possible by increasing the maximum number of iterations to above "
                "this value."});
    } else if (n > 1000) {
      Write(m, {us ? "The estimated number of iterations required to obtain a solution is greater than "
                     "1000, so a "
                   : "The estimated number of iterations required to obtain a solution is greater than "
                     "1,000, so a ",
                "solution can only be obtained if the convergence tolerance is increased in value.", ""});
    }
    // Raising the tolerance within the limit helps only if the last change is under L: with tol =
    // 1.0E-5 in, D = 6.0E-5 qualifies, while D = 2.0E-4 goes to the block below.
    if (D < L) {
      Raise_Tolerance_Lines(
          m, us, D,
          us ? "It is recommended that the convergence tolerance not be raised above 0.0001 inches."
             : "It is recommended that the convergence tolerance not be raised above 0.00000254 "
               "meters.");
    }
  }

  // No tolerance below L would accept the last change here, so the iterations limit is all that is
  // left to alter. With n = 400 and M = 200 the advice is to go to 1000; with M already 1000, or n
  // = 5000, the pile is reported as possibly overloaded.
  if (D >= L) {
    if (n < 1000 && M < 1000) {
      Write(m, {"The analysis of convergence performance found that it is not likely that a ",
                "solution can be obtained by changing the solution criteria for this problem. ",
                "However, the maximum number of iterations is less than 1000, so a solution ",
                "may be obtained by raising the maximum number of iterations to 1000.", ""});
    } else if (M >= 1000 || n > 1000) {
      Write(m, {"The analysis of convergence performance found that it is not possible to obtain a ",
                "solution by changing the solution criteria for this problem. This indicates that  ",
                "the pile may be loaded above its structural and/or geotechnical capacity."});
    }
  }
}

}  // namespace tarvo
