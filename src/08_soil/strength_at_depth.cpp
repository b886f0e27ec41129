/*
 * Finds the strength of the ground at depth X from a column of layer-point values, cohesion for
 * fn_c and RockQu for fn_HB_qu_at_Depth_X. Both run Strength_At_Depth, which finds the point J at
 * or below X and then returns the last point's value, an interpolated value within a layer, or a
 * value combined from the two layers that meet at X. At such a boundary, J is the upper layer's
 * bottom and J + 1 the lower layer's top. Failures are recorded in the model and return 0, so a
 * result of 0 alone does not tell a failure from sand over sand.
 */
#include "08_soil/strength_at_depth.h"

#include <cmath>
#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "08_soil/layer_point_count.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/soil_type_code.h"
#include "08_soil/linear_in_depth.h"

namespace tarvo {

namespace {

// Depth distance, in the units of X, within which X counts as lying on a point. The boundary test,
// the search for J and the search for the layer pair all have to use the same value; otherwise a
// depth accepted as a boundary by one could be placed inside a layer, or matched to no pair, by
// another.
constexpr double kPointTolerance = 1e-6;
// The maker's support address; the product has none yet, so a reserved name stands in.
constexpr std::string_view kSupportAddress = "support@tarvo.example";

using PointColumn = Arr1<double, kMaxLayerPoints>;

// Points 1 and NP are left out because two layers cannot meet at the top or the bottom of the
// table. A profile of one layer with two points therefore has no interior point, and the loop does
// not run.
bool Near_Interior_Point(const Model& m, double X) {
  for (int k = 2; k <= Layer_Point_Count(m) - 1; ++k) {
    if (std::fabs(X - m.XLayerPoint[k]) <= kPointTolerance) return true;
  }
  return false;
}

// The smallest point k (2..NP) at or below X within the tolerance; 0 when X lies
// below the last point.
int First_Point_Below(const Model& m, double X) {
  // Starting at 2 keeps J - 1 a valid point for interpolation. The tolerance decides the result at
  // a boundary: with points at 0, 120, 120 and 300, X = 120.0000005 still gives 2, the upper
  // layer's bottom, while a bare comparison would pass over both points at 120 and give 4.
  for (int k = 2; k <= Layer_Point_Count(m); ++k) {
    if (X <= m.XLayerPoint[k] + kPointTolerance) return k;
  }
  return 0;
}

// The upper layer of the pair that meets at X, or 0 when no pair does. The
// pair is sought within the same distance as the interior point that sent X
// here, so a depth at exactly that distance from a boundary finds its layers.
int Upper_Layer_At(const Model& m, double X) {
  // Both sides have to match, so a gap between one layer's bottom and the next layer's top yields
  // 0, which the caller turns into error 999. When several pairs meet at the same depth, the
  // uppermost is taken.
  for (int ktop = 1; ktop + 1 <= m.i_Number_of_Layers; ++ktop) {
    if (std::fabs(X - m.XLayerBottom[ktop]) <= kPointTolerance &&
        std::fabs(X - m.XLayerTop[ktop + 1]) <= kPointTolerance) {
      return ktop;
    }
  }
  return 0;
}

std::string Free_Real(double x) {
  return Unpadded(Format_ES(x, 16, 7));
}

std::string Free_Int(long long n) { return " " + Format_I0(n); }

const char* Flag(bool b) { return b ? "T" : "F"; }

// The range check lets the error block ask for layers J / 2 and J / 2 + 1 without first proving
// that both exist; an index outside the table prints as 0.
int Layer_Type(const Model& m, int layer) {
  return layer >= 1 && layer <= kMaxSoilLayers ? m.i_SoilLayer_py_Type[layer] : 0;
}

void Write_Internal_Error(Model& m, double X, bool at_interface, bool at_tip, bool rock) {
  // No layer pair was found when this runs, so the block prints the last layer and the index after
  // it in place of a matched pair. A bottom or top outside the arrays counts as 0, and the
  // difference printed for it is then the absolute value of X.
  const int n = m.i_Number_of_Layers;
  const double bottom = n >= 1 && n <= kMaxSoilLayers ? m.XLayerBottom[n] : 0.0;
  const double top = n + 1 >= 1 && n + 1 <= kMaxSoilLayers ? m.XLayerTop[n + 1] : 0.0;
  const std::string lead = rock ? " b_XElevAtLayerInterface         = " : " b_AtInterface         = ";
  const std::string middle = rock ? " b_XElevInPileMiddle            = " : " b_InMiddle            = ";
  const std::string tip = rock ? " b_XElevAtPileTip               = " : " b_AtTip               = ";
  Write_Records(m, kReport,
                {"", "", " Internal error in function C (undrained shear strength)",
                 " The layer interface cannot be located", " Please contact Corvex for support", "",
                 " Elevation             = " + Free_Real(X), lead + Flag(at_interface),
                 middle + Flag(!at_interface), tip + Flag(at_tip),
                 std::string(" b_AtNode              = ") + Flag(at_interface),
                 " Layer index above     = " + Free_Int(n), " Layer index below     = " + Free_Int(n + 1),
                 " DABS(X-XLayerBottom(KTOP))    = " + Free_Real(std::fabs(X - bottom)),
                 " DABS(X-XLayerTop(KBOT))    = " + Free_Real(std::fabs(X - top))});
  Set_Error_Code(m, "RUN00999", 999);
}

// Here a and b are the class numbers of the two layers, not strengths as in the rule functions.
// The last two lines turn point J into layer numbers by integer halving: J = 4 gives layers 2 and
// 3, since layer n owns points 2n - 1 and 2n.
void Write_Runtime_Error_30(Model& m, double X, int a, int b, int ktop, int J, bool at_tip,
                            bool rock) {
  const std::string code_above(Layer_Code10(m, ktop));
  const std::string code_below(Layer_Code10(m, ktop + 1));
  const std::string l = rock ? "  " : " ";  // the rock variant indents its labels once more
  std::string depth_line;
  if (rock) {
    depth_line = "  X value for f(qu) = " + Free_Real(X);
  } else {
    depth_line = "X depth value for f(c) = ";
    depth_line += Format_F_Or_Real_In_Width(X, 6, 2, m.Report.comma);
    depth_line += " inches = ";
    depth_line += Format_F_Or_Real_In_Width(X / 12.0, 6, 2, m.Report.comma);
    depth_line += " ft";
  }
  Write_Records(
      m, kReport,
      {"", "", " ***** Runtime Error No. 30 *****", "",
       rock ? "  Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to " +
                  std::string(kSupportAddress)
            : " Error in fn_c, please report by email to " + std::string(kSupportAddress),
       "", depth_line,
       rock ? "  Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)"
            : " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)",
       l + "Soil type above        = " + Free_Int(a) + (rock ? "" : " = " + code_above),
       l + "Soil type below        = " + Free_Int(b) + (rock ? "" : " = " + code_below),
       l + "cohesionless           = " + Free_Int(2), l + "cohesive               = " + Free_Int(1),
       l + "JBOT index             = " + Free_Int(J) +
           " = index number of strength value below depth in question",
       l + "At tip condition       = " + Flag(at_tip) + ", T = true, F = false",
       (rock ? "  i_SoilLayer_py_Type(JBOT/2)          = " : " i_SoilLayer_py_Type(JBOT/2)   = ") +
           Free_Int(Layer_Type(m, J / 2)),
       (rock ? "  i_SoilLayer_py_Type(JBOT/2+1)        = " : " i_SoilLayer_py_Type(JBOT/2+1) = ") +
           Free_Int(Layer_Type(m, J / 2 + 1))});
  Set_Error_Code(m, "RUN00030", 230);
}

std::string Depth_Text(const Model& m, double x, int decimals, bool with_unit) {
  std::string s = Format_F0(x, decimals, m.Report.comma);
  if (with_unit) s += " " + m.UnitLabelLength;
  return s;
}

// Cohesion uses the common input error 5. The rock variant writes the report and the message
// output itself, because the two texts break their lines differently, and so it also has to set
// the error code itself.
void Raise_Below_Soil_Data(Model& m, double X, bool rock) {
  const std::string depth = Depth_Text(m, X, 4, true);
  const std::string last = Depth_Text(m, m.XLayerPoint[Layer_Point_Count(m)], 4, true);
  if (!rock) {
    Raise_Input_Error(m, 5,
                      {"An error was detected that is related to an incompatibility between ",
                       "the input data defining pile embedment depth and values of shear ",
                       "strength of soil versus depth.", "",
                       "Problem:  The value for a pile station depth is " + depth,
                       "          This depth is below the deepest extent of the input curve for ",
                       "          shear strength of soil versus depth at " + last, "",
                       "Solution: Please revise the input data by either extending the ",
                       "          maximum depth for shear strength of soil or shorten the ",
                       "          pile to be entirely within the defined soil layers.", ""});
    return;
  }
  const std::string title = Input_Error_Title(5);
  Write_Records(m, kReport,
                {title, "", "An error was detected that is related to an incompatibility between ",
                 "the input data defining pile embedment depth and values of uniaxial ",
                 "compressive strength of rock versus depth.", "",
                 "Problem:  The value for a pile station depth is " + depth,
                 "This depth is below the deepest extent of the input curve for ",
                 "uniaxial compressive strength versus depth at " + last, "",
                 "Solution:  Please revise the input data by either extending the ",
                 "maximum depth for uniaxial compressive strength or shorten the ",
                 "pile to be entirely within the defined soil layers.", ""});
  Write_Records(m, kMessages,
                {title, "", "An error was detected that is related to an incompatibility ",
                 "between the input data defining pile embedment depth and rock ",
                 "uniaxial compressive strength values versus depth.", "",
                 "Problem:  The value for a pile station depth is " + depth,
                 "This depth is below the deepest extent of the input curve for ",
                 "uniaxial compressive strength versus depth at " + last, "",
                 "Solution:  Please revise the input data by either extending ",
                 "the maximum depth for uniaxial compressive strength or shorten the ",
                 "pile to be entirely within the defined soil layers.", ""});
  Set_Error_Code(m, "INP00005", 105);
}

// Both variants raise input error 60; the rock text differs in its indentation and gives the depth
// without a unit.
void Raise_Zero_Thickness_Span(Model& m, double X, bool rock) {
  if (!rock) {
    Raise_Input_Error(
        m, 60,
        {"An error was found in the strength of soil input data when interpolating ",
         "to obtain values of cohesion or uniaxial compressive strength.", "",
         "Problem:  The depth increment between the upper and lower soil depths in a ",
         "          layer is zero. The depth of computation is " + Depth_Text(m, X, 3, true), "",
         "Solution: Examine the program output file to find the depth in question",
         "          and correct the soil layer depth values. ", ""});
    return;
  }
  Raise_Input_Error(m, 60,
                    {"An error was found in the strength of soil input data when interpolating ",
                     "to obtain values of cohesion or uniaxial compressive strength.", "",
                     "Problem:  The depth increment between the upper and lower soil depths in a ",
                     "layer is zero. The depth of computation is " + Depth_Text(m, X, 3, false),
                     "", "Solution:  Examine the program output file to find the depth in question",
                     "and correct the soil layer depth values. ", ""});
}

// fn_c's value at a boundary: a is the upper layer's bottom value, b the lower
// layer's top value. Returns false for a pair without a rule.
bool Cohesion_Interface_Rule(int A, int B, double a, double b, double& value) {
  // These classes bring no strength of their own to a boundary, so a cohesive or rock neighbour
  // decides the value alone.
  const bool a_other = A == kClassCohesionless || A == kClassUserPY || A == kClassElasticSubgrade;
  const bool b_other = B == kClassCohesionless || B == kClassUserPY || B == kClassElasticSubgrade;
  // Cohesion is doubled next to rock because the uniaxial strength of a clay is twice its
  // undrained shear strength, which puts both sides on one scale before averaging. A cohesion of
  // 10 over rock of 100 gives (20 + 100) / 2 = 60. Two cohesionless layers give 0, but other pairs
  // drawn only from cohesionless, user p-y and elastic subgrade have no rule, nor does any pair
  // with kClassNone.
  if (A == kClassCohesive && B == kClassCohesive) value = (a + b) * 0.5;
  else if (A == kClassCohesive && B == kClassRock) value = (2.0 * a + b) * 0.5;
  else if (A == kClassCohesive && b_other) value = a;
  else if (A == kClassRock && B == kClassCohesive) value = (2.0 * b + a) * 0.5;
  else if (A == kClassRock && B == kClassRock) value = (a + b) * 0.5;
  else if (A == kClassRock && b_other) value = a;
  else if (a_other && (B == kClassCohesive || B == kClassRock)) value = b;
  else if (A == kClassCohesionless && B == kClassCohesionless) value = 0.0;
  else return false;
  return true;
}

// fn_HB_qu_at_Depth_X's value at a boundary (one side is rock).
bool Rock_Interface_Rule(int A, int B, double a, double b, double ca, double cb, double& value) {
  const bool a_other = A == kClassCohesionless || A == kClassUserPY || A == kClassElasticSubgrade;
  const bool b_other = B == kClassCohesionless || B == kClassUserPY || B == kClassElasticSubgrade;
  // Here a and b come from the RockQu column, so a cohesive side is read from ca or cb, its
  // cohesion, and doubled to a uniaxial strength. A cohesive bottom of 15 over rock of 200 gives
  // (30 + 200) / 2 = 115. A pair without rock on either side returns false and leaves value
  // untouched.
  if (A == kClassRock && B == kClassCohesive) value = (2.0 * cb + a) * 0.5;
  else if (A == kClassRock && B == kClassRock) value = (a + b) * 0.5;
  else if (A == kClassRock && b_other) value = a;
  else if (A == kClassCohesive && B == kClassRock) value = (2.0 * ca + b) * 0.5;
  else if (a_other && B == kClassRock) value = b;
  else return false;
  return true;
}

double Strength_At_Depth(Model& m, double X, bool rock) {
  // Stored before any return, so the flag in the model describes this X even when the call ends in
  // an error.
  m.b_AtInterface = Near_Interior_Point(m, X);
  const bool at_interface = m.b_AtInterface;
  // This is an exact comparison without tolerance: a depth that differs from PileLength by
  // rounding alone is treated as an ordinary boundary depth and goes through the interface rules.
  const bool at_tip = X == m.PileLength;
  const int np = Layer_Point_Count(m);
  const PointColumn& v = rock ? m.RockQu : m.UndrainedCohesion;

  int J = First_Point_Below(m, X);
  // J is 0 either when the table has fewer than two points or when X lies below the last one. The
  // rock branch replaces it with np, but its next test returns for both cases, so the two branches
  // reject the same depths.
  if (rock) {
    if (J == 0) J = np;
    if (np < 2 || X > m.XLayerPoint[np] + kPointTolerance) {
      Raise_Below_Soil_Data(m, X, rock);
      return 0.0;
    }
  } else if (J == 0) {
    Raise_Below_Soil_Data(m, X, rock);
    return 0.0;
  }

  // This has to come before the boundary handling, which reads v[J + 1]: at the last point there
  // is no lower layer to combine with.
  if (std::fabs(X - m.XLayerPoint[np]) <= kPointTolerance) return v[np];

  if (!at_interface) {
    // For J above 2 the search has already shown that X lies below point J - 1 and above point J,
    // so the span is positive. The check can therefore only trigger for J = 2, when point 1 is not
    // above point 2.
    const double t = m.XLayerPoint[J] - m.XLayerPoint[J - 1];
    if (t <= 0.0) {
      Raise_Zero_Thickness_Span(m, X, rock);
      return 0.0;
    }
    return Linear_In_Depth(X, m.XLayerPoint[J - 1], m.XLayerPoint[J], v[J - 1], v[J]);
  }

  // The points show that X is a boundary; the layer table now has to confirm it and name the two
  // layers whose codes select the rule.
  const int ktop = Upper_Layer_At(m, X);
  if (ktop == 0) {
    Write_Internal_Error(m, X, at_interface, at_tip, rock);
    return 0.0;
  }
  // J is an interior point here, so J + 1 <= NP.
  const int A = Soil_Class_At_Point(m, ktop, J);
  // The lower layer is classed at its own top point, J + 1. Cemented silt takes its class from the
  // cohesion at the given point, so passing J here would judge it by the upper layer's cohesion.
  const int B = Soil_Class_At_Point(m, ktop + 1, J + 1);
  const double a = v[J];
  const double b = v[J + 1];
  // A pile that ends on a boundary has only the upper layer along its side, so the rules are
  // skipped, and a pair without a rule raises no error here.
  if (at_tip) return a;
  double value = 0.0;
  // In a rock run v holds RockQu, so the cohesions at both points are handed over separately for a
  // cohesive neighbour.
  const bool ruled = rock ? Rock_Interface_Rule(A, B, a, b, m.UndrainedCohesion[J],
                                                m.UndrainedCohesion[J + 1], value)
                          : Cohesion_Interface_Rule(A, B, a, b, value);
  if (!ruled) {
    Write_Runtime_Error_30(m, X, A, B, ktop, J, at_tip, rock);
    return 0.0;
  }
  return value;
}

}  // namespace

int Soil_Class_At_Point(const Model& m, int layer, int point) {
  // Codes are compared exactly, case and inner blanks included. The order of the tests does not
  // matter, because no code appears in two groups. A new soil code has to be added here, or its
  // layer falls to kClassNone and its boundaries raise error 30.
  const std::string_view code = Layer_Code8(m, layer);
  for (std::string_view c : {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "SoftClyJ"}) {
    if (code == c) return kClassCohesive;
  }
  for (std::string_view c : {"Sand", "API Sand", "Liq Sand", "KS Loess", "HyLiqSnd", "Piedmont"}) {
    if (code == c) return kClassCohesionless;
  }
  if (code == "User p-y") return kClassUserPY;
  for (std::string_view c : {"WeakRock", "Vuggy LS", "MassRock"}) {
    if (code == c) return kClassRock;
  }
  if (code == "Cem Silt") {
    // Only cemented silt uses the point. An index outside the column is not read and makes the
    // layer cohesionless.
    const bool inside = point >= 1 && point <= kMaxLayerPoints;
    return inside && m.UndrainedCohesion[point] > 0.0 ? kClassCohesive : kClassCohesionless;
  }
  if (code == "Elast SG") return kClassElasticSubgrade;
  return kClassNone;
}

double fn_c(Model& m, double X) { return Strength_At_Depth(m, X, false); }

double fn_HB_qu_at_Depth_X(Model& m, double X) { return Strength_At_Depth(m, X, true); }

}  // namespace tarvo
