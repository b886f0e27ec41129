/*
 * Finds the first layer point at or below X and takes the RQD from that point or from the segment
 * ending at it, then tests the result against 0..100. Both failures go through helpers that write
 * the explanation and set the error code. The function then returns 0, so a caller must look at
 * the model's error state to tell a failure from a true RQD of 0.
 */
#include "08_soil/fn_rqd_at_depth_x.h"

#include <string>

#include "08_soil/layer_point_count.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

void Raise_Below_Rqd_Data(Model& m, double X) {
  const std::string depth = Format_ES(X, 12, 4, m.Report.comma);
  for (unsigned channel : {kReport, kMessages}) {
    Write_Records(m, channel,
                  {Input_Error_Title(31), "",
                   "An error was detected that is related to an incompatibility",
                   "between the input data defining the embedment of the pile and",
                   "the maximum depth of the soil shear strength data.", "",
                   "Problem:  The value for a pile station depth is " + depth,
                   "This depth is below the deepest extent of the input data for",
                   "RQD versus depth.", "",
                   "Solution:  Revise the input data by either extending the ",
                   "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""});
  }
  Set_Error_Code(m, "INP00031", 131);
}

void Raise_Rqd_Out_Of_Range(Model& m, double rqd) {
  Write_Records(m, kBoth,
                {Input_Error_Title(49), "",
                 "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                 "was found to be invalid because it was either less than zero or more than ",
                 "100 percent.", "",
                 "Solution:  Check your input data and revise in the data for RQD.", "",
                 "The interpolated value of RQD = " + Format_ES(rqd, 12, 4, m.Report.comma) + " %",
                 ""});
  Set_Error_Code(m, "INP00049", 149);
}

}  // namespace

double fn_RQD_at_Depth_X(Model& m, const double& X) {
  const int np = Layer_Point_Count(m);
  int i = 0;
  // Starts at 2 so that point i - 1 exists. An X above point 1 also gives i = 2, which extends the
  // first segment's line upward; with fewer than two points i stays 0 and the depth error follows.
  for (int k = 2; k <= np; ++k) {
    if (m.XLayerPoint[k] >= X) {
      i = k;
      break;
    }
  }
  if (i == 0) {
    Raise_Below_Rqd_Data(m, X);
    return 0.0;
  }
  double rqd = 0.0;
  if (X == m.XLayerPoint[np]) {
    rqd = m.RQD[i];
  } else if (X == m.XLayerPoint[i]) {
    // i < np here, since X is not the last point's depth.
    if (m.XLayerPoint[i + 1] == m.XLayerPoint[i]) {
      // Two points at one depth form a layer boundary: values 40 and 60 give 50, while 0 and 60
      // give 60.
      const double a = m.RQD[i];
      const double c = m.RQD[i + 1];
      rqd = a < 1e-20 ? c : (a + c) / 2.0;
      if (c < 1e-20) rqd = a;
    } else {
      rqd = m.RQD[i];
    }
  } else {
    const double span = m.XLayerPoint[i] - m.XLayerPoint[i - 1];
    rqd = m.RQD[i];
    // The span is zero when points 1 and 2 coincide and X lies above them; point i's value then
    // stands.
    if (span != 0.0) {
      rqd = m.RQD[i - 1] + (X - m.XLayerPoint[i - 1]) * (m.RQD[i] - m.RQD[i - 1]) / span;
    }
  }
  if (rqd < 0.0 || rqd > 100.0) {
    Raise_Rqd_Out_Of_Range(m, rqd);
    return 0.0;
  }
  return rqd;
}

}  // namespace tarvo
