/*
 * Echoes the soil profile into the report layer by layer, then hands over to the unit-weight
 * checks and the summary table. The entry function at the end prepares the unit texts once, and
 * Print_Layer_Block chooses title, property lines and notes by the layer's code. Layer i owns
 * points 2i - 1 (top) and 2i (bottom) in the arrays with a value per point, while depths and
 * subgrade k are indexed by layer. The pass also changes the model, linking layer tops to the
 * bottoms above and filling HB_mi, so the summary has to run after it.
 */
#include "03_echo/print_input_soil_layers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "03_echo/echo_lines.h"
#include "03_echo/hoek_brown_rock_types.h"
#include "08_soil/soil_type_code.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// The depth below the ground surface beyond which the liquefied sand criteria
// are not recommended: 6 m, in feet for US customary input.
constexpr double kLiquefiedDepthLimitFeet = 19.68503937007874;
// The same limit for SI input: 6 / 0.3048 gives the 19.685 ft above. Each constant is compared in
// the input's own length unit, without conversion.
constexpr double kLiquefiedDepthLimitMeters = 6.0;
// The tests below compare the signed value, so a negative entry asks for the default just as 0
// does, while 2.0e-10 already counts as input.
constexpr double kDefaultMarker = 1.0e-10;  // |value| at or below: the criterion computes it
constexpr int kWarningLiquefiedDepth = -354;

// Unit texts shared by the printing helpers. Pressure and stress come from different labels of the
// model, so a helper has to pick the one its property was entered in.
struct Soil_Units {
  std::string depth, unit_weight, pressure, stress, subgrade, blows;
};

// A pair of property lines: "<label> at top of layer" and "... at bottom of layer".
void Pair(Model& m, std::string_view label, double top, double bottom, std::string_view unit) {
  Write_Value_Line(m, std::string(label) + " at top of layer", top, unit);
  Write_Value_Line(m, std::string(label) + " at bottom of layer", bottom, unit);
}

// Prints both points of layer i from a 1-based array: layer 3 reads v[5] for its top and v[6] for
// its bottom. Layers count from 1; i = 0 would ask for index -1.
void Point_Pair(Model& m, int i, std::string_view label, const Arr1<double, kMaxLayerPoints>& v,
                std::string_view unit) {
  Pair(m, label, v[2 * i - 1], v[2 * i], unit);
}

void Cohesion(Model& m, int i, const Soil_Units& u) {
  Point_Pair(m, i, "   Undrained cohesion", m.UndrainedCohesion, u.pressure);
}
void Epsilon50(Model& m, int i) { Point_Pair(m, i, "   Epsilon-50", m.Epsilon50, ""); }
void Friction(Model& m, int i) { Point_Pair(m, i, "   Friction angle", m.FrictionAngle, " deg."); }
// Subgrade k lies in two arrays indexed by layer, so it goes through Pair; Point_Pair would look
// for entries 2i - 1 and 2i.
void Subgrade_K(Model& m, int i, const Soil_Units& u) {
  Pair(m, "   Subgrade k", m.SubgradeKTop[i], m.SubgradeKBottom[i], u.subgrade);
}

// The top value alone decides whether the criterion computes e50: 0 or less
// asks for the default.
bool E50_Note(Model& m, int i) {
  // With 0 at the top and 0.02 at the bottom the note is still written. The result tells the
  // caller whether a line was added, so that it can space the text after it.
  if (m.Epsilon50[2 * i - 1] > kDefaultMarker) return false;
  Write_String(m, "   NOTE: Default values for Epsilon-50 will be computed for this layer.");
  return true;
}

// A k of 0 or less at the top asks for the default over the whole layer.
void K_Note(Model& m, int i) {
  if (m.SubgradeKTop[i] <= kDefaultMarker)
    Write_String(m, "   NOTE: Default values for subgrade k will be computed for this layer.");
}

bool Too_Deep_For_Liquefied_Sand(const Model& m, int i) {
  // Layer depths count from the top of the pile, so the height of the head above ground is taken
  // off first. A bottom at 25 ft with 3 ft above ground lies 22 ft deep, beyond 19.685 ft; a
  // bottom at 20 ft lies 17 ft deep and passes. Testing the bottom makes a layer that is only
  // partly beyond the limit count as too deep.
  const double depth = m.XLayerBottom[i] - m.HeadAboveGround;
  if (m.IUNITS == i_Units_USCS) return depth > kLiquefiedDepthLimitFeet;
  if (m.IUNITS == i_Units_SI) return depth > kLiquefiedDepthLimitMeters;
  // Another unit system has no limit to compare with and so gets no warning.
  return false;
}

// Writes the text and records the warning together, so a layer within the limit leaves neither.
// The hybrid flag is tested before the units because the hybrid wording is the same in both
// systems.
void Liquefied_Depth_Warning(Model& m, int i, bool hybrid) {
  if (!Too_Deep_For_Liquefied_Sand(m, i)) return;
  if (hybrid) {
    Write_Report_Lines(
        m, {"   Warning: The depth of this layer is deeper than the recommended depth ",
            "             limit for using the p-y criteria for liquefied sand.", "",
            "   Please consult the Tarvo Technical Manual for additional background ",
            "   information regarding limitations on the use of the hybrid liquefied ",
            "   sand model.", ""});
  } else if (m.IUNITS == i_Units_USCS) {
    Write_Report_Lines(
        m, {"   Warning : The depth of this layer is deeper than the recommended depth limit ",
            "             for using the p-y criteria for liquefied sand.", "",
            "   Please consult the Tarvo Technical Manual for additional background ",
            "   information regarding limitations on the use of the liquefied sand criteria.", ""});
  } else {
    Write_Report_Lines(
        m, {"   Warning : The depth of this layer is deeper than the recommended depth ",
            "             limit for using the p-y criteria for liquefied sand.", "",
            "   Please consult the Tarvo Technical Manual for additional background ",
            "   information regarding limitations on the use of the liquefied sand ",
            "   criteria.", ""});
  }
  Add_Warning(m, kWarningLiquefiedDepth);
}

// Prints the strength source in use, then notes that are tested independently, so a layer can get
// more than one. Blow counts of 10, residual strengths of 200 and a top epsilon-50 of 0.05 write
// the last two notes.
void Hybrid_Liquefied_Sand(Model& m, int i, const Soil_Units& u) {
  const int t = 2 * i - 1, b = 2 * i;
  // Residual strengths of 0 or less at both points are taken from the blow count.
  if (m.ResidualStrength[t] <= 0.0 && m.ResidualStrength[b] <= 0.0) {
    Point_Pair(m, i, "   SPT (N1)60-cs", m.SPTBlowcount, u.blows);
  } else {
    // One positive value is enough to get here: 0 at the top and 200 at the bottom print both
    // residual strengths and no blow counts.
    Point_Pair(m, i, "   Residual Strength", m.ResidualStrength, u.pressure);
  }
  Epsilon50(m, i);
  Write_String(m, "");
  Liquefied_Depth_Warning(m, i, true);
  if (m.SPTBlowcount[t] <= 0.0 && m.SPTBlowcount[b] <= 0.0) {
    Write_Report_Lines(
        m, {"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
            "          so values of residual strength and epsilon-50 will be computed ",
            "          from the correlations documented in the Tarvo Technical Manual. ", ""});
  }
  // All four values have to be positive. A layer with a blow count of 0 at one point and 10 at the
  // other gets neither this note nor the one above.
  if (m.SPTBlowcount[t] > 0.0 && m.SPTBlowcount[b] > 0.0 && m.ResidualStrength[t] > 0.0 &&
      m.ResidualStrength[b] > 0.0) {
    Write_Report_Lines(
        m, {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
            "          shear strength. In this case, the input values for residual shear ",
            "          will be used in lieu of the values of SPT blowcount in computation ",
            "          of the hybrid p-y curves for the liquefied sand. ", ""});
  }
  // As in E50_Note, the top value alone decides.
  if (m.Epsilon50[t] > 0.0) {
    Write_Report_Lines(
        m, {"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
            "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
            "          computing the hybrid p-y curves for liquefied sand. ", ""});
  }
}

// The test type at the top point decides for both points and selects the array they are printed
// from. A type outside 1 to 4 prints no test lines.
void Piedmont(Model& m, int i, const Soil_Units& u) {
  switch (m.i_FieldTestType[2 * i - 1]) {
    case 1:
      Write_String(m, "   The type of field test is the Standard Penetration Test (SPT)");
      Point_Pair(m, i, "   SPT N60", m.SPTBlowcount, u.blows);
      break;
    case 2:
      Write_String(m, "   The type of field test is the Cone Penetration Test (CPT)");
      Point_Pair(m, i, "   Cone tip resistance", m.ConeTipResistance, u.stress);
      break;
    case 3:
      Write_String(m, "   The type of field test is the Dilatometer Test (DMT)");
      Point_Pair(m, i, "   Dilatometer modulus", m.DilatometerModulus, u.stress);
      break;
    case 4:
      Write_String(m, "   The type of field test is the Pressuremeter Test (DMT)");
      Point_Pair(m, i, "   Pressuremeter modulus", m.PressuremeterModulus, u.stress);
      break;
    default: break;
  }
}

// Here c is the point index of the curve, 2i - 1 or 2i, while i only supplies the layer number in
// the heading. The top flag selects the wording and the way the depth is formatted, not the curve,
// so c and top must agree.
void User_PY_Curve(Model& m, int i, int c, bool top) {
  const bool comma = m.Report.comma;
  const std::string depth = top ? Unpadded(Format_F_Or_Real_In_Width(m.UserPYDepth[c], 15, 4, comma))
                                : Format_F0(m.UserPYDepth[c], 4, comma);
  Write_Report_Lines(m, {std::string("User-specified p-y curve at ") + (top ? "top" : "bottom") +
                             " of layer " + Format_I0(i) + " at depth = " + depth + " " +
                             m.UnitLabelDepth,
                         "", "Point                y                     p     "});
  // Another unit system gets no unit row, which leaves the dashed rule directly below the column
  // names.
  if (m.IUNITS == i_Units_USCS) Write_String(m, " No.              inches                lb/inch  ");
  if (m.IUNITS == i_Units_SI) Write_String(m, " No.              meters                  kN/m   ");
  Write_String(m, "-----          ------------          ------------");
  // A negative count becomes 0 and leaves just the headings; a count above kMaxUserPYPoints is cut
  // to it, so j stays within the points a curve can hold.
  const int points = std::clamp(m.Num_UserPY_Points[c], 0, kMaxUserPYPoints);
  for (int j = 1; j <= points; ++j) {
    int width = 3;
    // The row is put together from pieces and ends at Write_Line_End. Its widths 3 + 12 + 12 + 10
    // + 12 make 49 columns, the length of the dashed rule, so a changed width needs a changed
    // rule.
    Write_Integer_In_Width(m, j, width);
    Write_Blanks(m, 12);
    Write_Real_In_Width(m, m.UserPY_y[c][j], 12);
    Write_Blanks(m, 10);
    Write_Real_In_Width(m, m.UserPY_p[c][j], 12);
    Write_Line_End(m);
  }
}

void User_PY_Curves(Model& m, int i) {
  Write_Empty_Lines(m, 2);
  User_PY_Curve(m, i, 2 * i - 1, true);
  Write_String(m, "");
  User_PY_Curve(m, i, 2 * i, false);
  Write_Line_End(m);
}

// Prints the entries of both modulus options whichever one is used, then states which applies.
// Setting HB_mi is a side effect that later output relies on.
void Massive_Rock(Model& m, int i, const Soil_Units& u) {
  const int t = 2 * i - 1, b = 2 * i;
  Point_Pair(m, i, "   Uniaxial compressive strength", m.RockQu, u.stress);
  Point_Pair(m, i, "   Poisson's ratio", m.PoissonRatio, "");
  Write_Value_Line(m, "   Option 1: Intact rock modulus at top of layer", m.IntactRockModulus[t],
                   u.stress);
  Write_Value_Line(m, "             Intact rock modulus at bottom of layer", m.IntactRockModulus[b],
                   u.stress);
  // The index is a single value for the layer, read from the top point.
  Write_Value_Line(m, "   Option 1: Geologic Strength Index for layer ", m.GSI[t], "");
  Write_Value_Line(m, "   Option 2: Rock mass modulus at top of layer", m.RockMassModulus[t],
                   u.stress);
  Write_Value_Line(m, "             Rock mass modulus at bottom of layer", m.RockMassModulus[b],
                   u.stress);
  // The top modulus alone chooses the option: 0 or less means Option 1. The summary table applies
  // the same test, so both have to change together.
  if (m.RockMassModulus[t] <= 0.0) {
    Write_Report_Lines(
        m, {"   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
            "            in massive rock."});
  } else {
    Write_Report_Lines(
        m, {"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
            "            in massive rock."});
  }
  const int type = m.i_HB_RockType[t];
  // The rock type of the top point stands for the whole layer. The top HB_mi is handed over to be
  // set, and the result decides whether the rock type line is written.
  if (fn_HB_mi_of_Rock_Type(type, m.HB_mi[t])) Write_String(m, Rock_Type_Line(type));
  // Copied whatever the call returned, so the top and bottom rows of the summary show the same
  // index.
  m.HB_mi[b] = m.HB_mi[t];
  Write_String(m, "");
}

struct Layer_Title {
  std::string_view code, title;
};

// The codes are compared exactly with the layer's code. Short ones such as "Sand" stand without
// trailing blanks, and inner blanks as in "API Sand" are part of the code.
constexpr Layer_Title kTitles[] = {
    {"SoftClay", " is soft clay, p-y criteria by Matlock, 1970"},
    {"SoftClyJ", " is soft clay with user-defined J, p-y criteria by Matlock, 1970"},
    {"StfClyBW", " is stiff clay with water-induced erosion"},
    {"StfClyAW", " is stiff clay without free water"},
    {"StfClyAK", " is stiff clay with user-defined k-value"},
    {"Sand", " is sand, p-y criteria by Reese et al., 1974"},
    {"API Sand", " is sand, p-y criteria by API RP-2A, 1987"},
    {"Liq Sand", " is liquefiable sand, by Rollins et al., 2004"},
    {"HyLiqSnd", " is hybrid liquefied sand, by Franke & Rollins, 2013"},
    {"WeakRock", " is weak rock, p-y criteria by Reese, 1997"},
    {"Vuggy LS", " is strong rock (vuggy limestone)"},
    {"Cem Silt", " is cemented silt with cohesion and friction"},
    {"KS Loess", " is loess silt"},
    {"Piedmont", " is Piedmont residual soil"},
    {"Elast SG", " is modelled using an elastic subgrade modulus"},
    {"User p-y", " is modelled using user-specified p-y curves"},
    {"MassRock", " is massive rock, p-y criteria by Liang et al., 2009"},
};

// The block of layer i; a code without a block writes nothing.
void Print_Layer_Block(Model& m, int i, const Soil_Units& u) {
  const std::string_view code = Layer_Code8(m, i);
  const Layer_Title* entry = nullptr;
  for (const Layer_Title& t : kTitles) {
    if (t.code == code) entry = &t;
  }
  // Leaves before the first line, so an unlisted code adds no blank lines either. A new code needs
  // both a title and a branch below: without the title its branch is not reached, and without the
  // branch it gets just the title, depths and unit weight.
  if (!entry) return;
  Write_Report_Lines(m, {"Layer " + Format_I0(i) + std::string(entry->title), ""});
  Write_Value_Line(m, "   Distance from top of pile to top of layer", m.XLayerTop[i], u.depth);
  Write_Value_Line(m, "   Distance from top of pile to bottom of layer", m.XLayerBottom[i], u.depth);
  Point_Pair(m, i, "   Effective unit weight", m.EffUnitWeight, u.unit_weight);

  if (code == "SoftClay" || code == "SoftClyJ" || code == "StfClyBW") {
    Cohesion(m, i, u);
    Epsilon50(m, i);
    if (code == "SoftClyJ") Point_Pair(m, i, "   p-y J factor", m.JFactor, "");
    if (code == "StfClyBW") Subgrade_K(m, i, u);
    Write_String(m, "");
    // The extra blank line belongs to the note; without this condition a layer with entered values
    // would show two in a row.
    if (E50_Note(m, i)) Write_String(m, "");
    if (code == "StfClyBW") K_Note(m, i);
  } else if (code == "StfClyAW" || code == "StfClyAK") {
    Cohesion(m, i, u);
    Epsilon50(m, i);
    if (code == "StfClyAK") Subgrade_K(m, i, u);
    Write_String(m, "");
    // The result is not used here, so a following k note stands directly below this one.
    E50_Note(m, i);
    if (code == "StfClyAK") K_Note(m, i);
  } else if (code == "Sand" || code == "API Sand") {
    Friction(m, i);
    Subgrade_K(m, i, u);
    Write_String(m, "");
    K_Note(m, i);
  } else if (code == "Liq Sand") {
    // This criterion has no property lines of its own: the common lines and a possible depth
    // warning are its whole block.
    Write_String(m, "");
    Liquefied_Depth_Warning(m, i, false);
  } else if (code == "HyLiqSnd") {
    Hybrid_Liquefied_Sand(m, i, u);
  } else if (code == "WeakRock") {
    // Weak rock keeps its strength in UndrainedCohesion and its initial modulus in the subgrade k
    // arrays. Both are printed with the stress unit, not with the units those arrays have for
    // soils.
    Point_Pair(m, i, "   Uniaxial compressive strength", m.UndrainedCohesion, u.stress);
    Pair(m, "   Initial modulus of rock", m.SubgradeKTop[i], m.SubgradeKBottom[i], u.stress);
    Point_Pair(m, i, "   RQD of rock", m.RQD, " %");
    Point_Pair(m, i, "   k rm of rock", m.k_rm, "");
    Write_String(m, "");
  } else if (code == "Vuggy LS") {
    Point_Pair(m, i, "   Uniaxial compressive strength", m.UndrainedCohesion, u.stress);
    Write_String(m, "");
  } else if (code == "Cem Silt") {
    Cohesion(m, i, u);
    Friction(m, i);
    Epsilon50(m, i);
    Subgrade_K(m, i, u);
    Write_String(m, "");
    E50_Note(m, i);
    K_Note(m, i);
  } else if (code == "KS Loess") {
    Point_Pair(m, i, "   Cone tip resistance", m.ConeTipResistance, u.stress);
    Write_String(m, "");
  } else if (code == "Piedmont") {
    Piedmont(m, i, u);
    Write_String(m, "");
  } else if (code == "Elast SG") {
    Point_Pair(m, i, "   Elastic subgrade", m.ElasticSubgradeK, u.subgrade);
    Write_String(m, "");
  } else if (code == "User p-y") {
    Write_String(m, "");
    User_PY_Curves(m, i);
  } else if (code == "MassRock") {
    Massive_Rock(m, i, u);
  }
  Write_String(m, "");
}

}  // namespace

void Print_Input_Soil_Layers(Model& m) {
  Soil_Units u;
  u.depth = Unit(m.UnitLabelDepth);
  u.unit_weight = Unit(m.UnitLabelUnitWeight);
  u.pressure = Unit(m.UnitLabelSoilStress);
  u.stress = Unit(m.UnitLabelStress);
  u.subgrade = Unit(m.UnitLabelForcePerVolume);
  // Any system other than US customary gets the metric text.
  u.blows = m.IUNITS == i_Units_USCS ? " blows/ft" : " blows/0.3 m";

  const std::string rule(80, '-');
  Write_Report_Lines(m, {rule, std::string(23, ' ') + "Soil and Rock Layering Information", rule, "",
                         "The soil profile is modelled using " + Format_I0(m.i_Number_of_Layers) +
                             " layers",
                         ""});
  // The heading above shows the count as entered; the loop uses it limited to what the layer
  // arrays are meant to hold, and a negative count prints no layers.
  const int n = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  for (int i = 1; i <= n; ++i) {
    // Replaces any stored top below the first layer, so the profile has no gaps or overlaps; the
    // top of layer 1 stays as it is. It has to happen before layer i + 1 is printed. The last turn
    // writes entry n + 1, for which the array must have room.
    m.XLayerTop[i + 1] = m.XLayerBottom[i];
    Print_Layer_Block(m, i, u);
  }
  // With no layers the profile ends at depth 0.
  const double below_tip = (n >= 1 ? m.XLayerBottom[n] : 0.0) - m.PileLength;
  // A profile ending at 60 with a pile length of 50 reports 10. The number is negative when the
  // profile ends above the tip, and with no layers it is minus the pile length.
  Write_Report_Lines(m, {" (Depth of the lowest soil layer extends " +
                             Unpadded(Format_F_Or_Real_In_Width(below_tip, 15, 3, m.Report.comma)) + u.depth +
                             " below the pile tip)",
                         ""});
  Check_Input_Unit_Weights(m);
  // Comes last because the table prints the layer tops and the HB_mi values set in the loop above.
  Print_Input_Soil_Summary(m);
}

}  // namespace tarvo
