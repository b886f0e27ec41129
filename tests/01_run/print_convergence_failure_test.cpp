// The runtime error 10 block: its layout, the estimate of the iterations still
// needed and the recommendations drawn from it.
#include "01_run/print_convergence_failure.h"

#include <gtest/gtest.h>

#include <string>

#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

// The state of the last iteration as the block reads it. The first three values and the iteration
// limit are stored in the model, while dy_min is handed to the printing call. A delta of zero
// leaves no estimate to compute.
struct Failure {
  int units;
  double dy_max, tolerance, delta, dy_min;
  int iterations;
};

// Sets up a fresh model for each failure, so nothing carries over between cases, and returns just
// the report text for load case 1.
std::string Report_Of(const Failure& f) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  m.IUNITS = f.units;
  // The block takes "in" or "m" after its values from the labels, so they have to match IUNITS
  // before anything is printed.
  Set_Unit_Labels(m, f.units);
  m.DYMax = f.dy_max;
  m.Convergence_Tolerance = f.tolerance;
  m.DeltaDYMax = f.delta;
  m.Max_Iterations = f.iterations;
  Print_Convergence_Failure(m, 1, f.dy_min);
  // EXPECT is needed here: a fatal ASSERT returns without a value, which does not compile in a
  // function that returns a string.
  EXPECT_EQ(m.i_Error_Code, 0);  // runtime error 10 records no number
  return sinks.report();
}

TEST(ConvergenceFailure, WholeBlockForAnEstimateOf104Iterations) {
  // |100 + (0.00005 - 0.00001) / 0.00001| = 104.
  const std::string hyphens(80, '-');
  // The comparison is exact, down to blanks and blank lines, so the spelling "interations" has to
  // stay the same here and in the printed text. The largest change, 5.0000E-05, appears twice: in
  // the list of values and as the bound that a raised tolerance must exceed.
  const std::string expected =
      "\n\n" + hyphens + "\n" + std::string(19, ' ') +
      "Lateral Loading Analysis for Load Case Number 1\n" + hyphens + "\n\n"
      "\n\n------------------------------------\n"
      "  ****  Runtime Error No. 10  ****  \n"
      "------------------------------------\n\n"
      "The analysis failed to converge within the limit of 100 iterations.\n\n"
      "Maximum change in nodal deflections                      =   5.0000E-05 in\n\n"
      "Maximum change in nodal deflections from prior iteration =   1.0000E-05 in\n\n"
      "Minimum change in nodal deflections in all interations   =   3.0000E-05 in\n\n"
      "Specified convergence tolerance on nodal deflections     =   1.0000E-05 in\n\n\n"
      "-----------------------------------------------------------------------------\n"
      "         Analysis of Convergence Performance and Recommendations for         \n"
      "         Modification of Iterations Limit and Convergence Tolerance          \n"
      "-----------------------------------------------------------------------------\n\n"
      "The following recommendations are made on the basis of an analysis of \n"
      "convergence performance for the last analysis. \n\n"
      "The estimated number of iterations needed to obtain a solution for the current convergence \n"
      "tolerance value is 104 iterations.\n\n"
      "A solution may be possible by increasing the maximum number of iterations to above this value.\n"
      "The current value for convergence tolerance is less than the recommended upper limit of \n"
      "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value \n"
      "greater than   5.0000E-05 in.\n\n"
      "It is recommended that the convergence tolerance not be raised above 0.0001 inches.\n\n";
  // The smallest change, 3e-5, differs from the other values, so its line in the block cannot pass
  // by showing one of them.
  EXPECT_EQ(Report_Of({i_Units_USCS, 5e-5, 1e-5, 1e-5, 3e-5, 100}), expected);
}

TEST(ConvergenceFailure, RecommendationsFollowTheEstimate) {
  // `present` and `absent` hold pieces of the report. The absent ones belong to another branch of
  // the advice, so a case fails when two contradictory recommendations are printed together.
  struct Case {
    const char* what;
    Failure f;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // The estimate is the limit plus (dy_max - tolerance) / delta, with its fraction dropped: 100 +
  // (0.01 - 0.00001) / 0.001 = 109.99 is printed as 109. With a delta of 1e-300 the quotient is
  // about 4e295, far beyond an int, and the report shows 1000000000. The SI bound is 0.0001 inches
  // times 0.0254, or 0.00000254 meters; its last sentence writes it as 2.54E-6 without an estimate
  // and as 0.00000254 with one, so the two strings are not interchangeable.
  const Case cases[] = {
      {"no change between the last two solutions: no estimate",
       {i_Units_USCS, 5e-5, 1e-5, 0.0, 5e-5, 100},
       {"cannot be computed.\nfor the current convergence limit values.\n\nThe current value",
        "not be raised above 0.0001 inches.\n\n"},
       {"tolerance value is"}},
      {"a huge estimate is held, and asks for a larger tolerance",
       {i_Units_USCS, 5e-5, 1e-5, 1e-300, 5e-5, 100},
       {"tolerance value is 1000000000 iterations.\n\n",
        "greater than 1000, so a \nsolution can only be obtained if the convergence tolerance is "
        "increased in value.\n\n"},
       {"cannot be computed"}},
      {"large changes with a small limit: raise the limit to 1000",
       {i_Units_USCS, 0.01, 1e-5, 0.001, 0.01, 100},
       {"tolerance value is 109 iterations.\n\n",
        "A solution may be possible by increasing",
        "found that it is not likely that a \n",
        "may be obtained by raising the maximum number of iterations to 1000.\n\n"},
       {"The current value for convergence tolerance"}},
      {"large changes with a limit of 1000: loaded beyond capacity",
       {i_Units_USCS, 0.01, 1e-5, 0.001, 0.01, 1000},
       {"found that it is not possible to obtain a \n",
        "the pile may be loaded above its structural and/or geotechnical capacity.\n"},
       {"not likely"}},
      {"SI, no estimate",
       {i_Units_SI, 1e-6, 1e-7, 0.0, 1e-6, 100},
       {"0.00000254 meters, so a solution is possible",
        "greater than   1.0000E-06 m.\n",
        "not be raised above 2.54E-6 meters.\n\n"},
       {}},
      {"SI, an estimate",
       {i_Units_SI, 1e-6, 1e-7, 1e-7, 1e-6, 100},
       {"tolerance value is 109 iterations.", "not be raised above 0.00000254 meters.\n\n"},
       {}},
  };
  for (const auto& c : cases) {
    const std::string report = Report_Of(c.f);
    // Each message gives the case and the phrase, since one report is searched for several phrases
    // and a failure does not stop the rest.
    for (const auto& p : c.present) EXPECT_TRUE(Contains(report, p)) << c.what << ": " << p;
    for (const auto& a : c.absent) EXPECT_FALSE(Contains(report, a)) << c.what << ": " << a;
  }
}

}  // namespace
}  // namespace tarvo
