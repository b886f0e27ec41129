/*
 * Turns the solved state of one load case into report text, plot records and stored results in a
 * single walk down the pile. At each node Compute_Node_Response leaves the response in the model,
 * and the loop then updates the extremes, derives the soil reaction, feeds Verify_Output_Balance
 * and writes the values out. The walk must go from node 1 to N in steps of one and end with a
 * balance call for N + 1, because extremes and balance check carry state in the model from node to
 * node. The print options affect report text; plot records and stored results do not depend on
 * them.
 */
#include "01_run/print_load_case_results.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "01_run/verify_output_balance.h"
#include "07_solver/compute_node_response.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr double kPlotZero = 1e-20;  // smaller magnitudes print as 0
// A literal, not a std::string: nothing is allocated as the library is loaded,
// where a failure could not be reported.
constexpr std::string_view kRule = "--------------------------------------------------------------------------------";

// Column identifiers of the node table.
enum Column { kDepth = 1, kDeflection, kMoment, kShear, kSlope, kStress, kStiffness, kSoilReaction,
              kSoilSpring, kDistributedLoad, kNoColumn = 12 };

// The texts are ten characters wide, the filler row apart, so the heading lines stay aligned
// whichever columns a layout picks.
struct Column_Texts {
  const char* heading1;
  const char* heading2;
  const char* unit_us;
  const char* unit_si;
};

// Indexed directly by Column. Row 0 is filler because the identifiers start at 1, and the last
// index is 10, so kNoColumn (12) must be skipped before a lookup.
const Column_Texts kColumnTexts[] = {
    {"", "", "", ""},
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

// ids lists the columns from left to right, padded with kNoColumn to the fixed length; width is
// the field of one column and gap the number of blanks after it.
struct Table_Layout {
  int ids[11];
  int width;
  int gap;
};

constexpr Table_Layout kWideLayout{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 10, 1};
// Six columns of 11 + 2 take 78 characters, against 110 for the ten columns of 10 + 1 above.
// Slope, stress, soil spring and distributed load are left out, and soil reaction comes before
// stiffness.
constexpr Table_Layout kNarrowLayout{{1, 2, 3, 4, 8, 7, 12, 12, 12, 12, 12}, 11, 2};

// Tested before a case number indexes the result tables. A case beyond them still gets its plot
// records, node table and summary.
bool Stored(int c) { return c >= 1 && c <= kMaxResultCases; }

// Also turns a negative zero into a plain one. A NaN fails the comparison and passes through, so
// it stays visible in the output.
double Zeroed(double x) { return std::fabs(x) < kPlotZero ? 0.0 : x; }

void Write_Case_Heading(Model& m, int c) {
  if (!m.b_UseLRFD) {
    Write_Records(m, kReport,
                  {"", "", kRule, std::string(17, ' ') + "Computed Values of Pile Loading and Deflection",
                   std::string(19, ' ') + "for Lateral Loading for Load Case Number " + Format_I0(c), kRule, ""});
    return;
  }
  const std::string name =
      Name_Field_256(c >= 1 && c <= kMaxLRFDCombinations ? m.LRFD_CombinationName[c] : "");
  Write_Records(m, kReport,
                {"", "", kRule, std::string(17, ' ') + "Computed Values of Pile Loading and Deflection",
                 std::string(19, ' ') + "for Lateral Loading for LRFD Load Case Number " + Format_I0(c), kRule, "",
                 "", "Load Case No. " + Format_I0(c) + ":  " + name, "", ""});
}

// A label from column 1, "= " at column 56, the value field, one blank and the unit.
void Write_Value_Line(Model& m, std::string_view label, const std::string& field, const char* unit) {
  Write_Records(m, kReport, {Label_Equals(label) + field + " " + unit});
}

// c indexes the load arrays unchecked when no LRFD combination applies, so the caller comes here
// only for stored cases. A loading type outside 1 to 5 writes nothing, not even the closing blank
// line.
void Write_Head_Conditions(Model& m, int c) {
  const bool us = m.IUNITS == i_Units_USCS;
  const bool comma = m.Report.comma;
  // An LRFD combination is solved as loading type 1 with its factored loads; the
  // load case of the same number is not what was solved.
  const bool lrfd = m.b_UseLRFD && c <= kMaxLRFDCombinations;
  const int type = lrfd ? 1 : m.i_LoadType[c];
  const double load1 = lrfd ? m.FactoredShear[c] : m.Load1[c];
  const double load2 = lrfd ? m.FactoredMoment[c] : m.Load2[c];
  const double thrust = lrfd ? m.FactoredAxial[c] : m.AxialThrust[c];
  // A value too large for its fixed field (a rotational stiffness of 2.0E+10
  // in-lb/rad) is written in exponent form, as the loading table writes it.
  auto F = [comma](double x, int d) { return Format_F_Or_Real_In_Width(x, 12, d, comma); };
  auto ES = [comma](double x) { return Format_ES(x, 12, 3, comma); };
  // 0.001 kN is about 0.22 lb, so three decimals in SI resolve a force about as finely as one
  // decimal in USCS.
  const int force_d = us ? 1 : 3;
  switch (type) {
    case 1:
      Write_Records(m, kReport, {"Pile-head conditions are Shear and Moment (Loading Type 1)", ""});
      Write_Value_Line(m, "Shear force at pile head", F(load1, force_d), us ? "lbs" : "kN");
      Write_Value_Line(m, "Applied moment at pile head", F(load2, force_d), us ? "in-lbs" : "kN-m");
      Write_Value_Line(m, "Axial thrust load on pile head", F(thrust, force_d), us ? "lbs" : "kN");
      break;
    case 2:
      Write_Records(m, kReport, {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", ""});
      Write_Value_Line(m, "Shear force at pile head", F(load1, 1), us ? "lbs" : "kN");
      Write_Value_Line(m, "Rotation of pile head", ES(load2), "radians");
      Write_Value_Line(m, "Axial load at pile head", F(thrust, 1), us ? "lbs" : "kN");
      break;
    case 3:
      Write_Records(m, kReport, {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)"});
      Write_Value_Line(m, "Shear force at pile head", F(load1, force_d), us ? "lb" : "kN");
      Write_Value_Line(m, "Rotational stiffness", F(load2, force_d), us ? "in-lb/rad" : "kN-m/rad");
      Write_Value_Line(m, "Axial load at pile head", F(thrust, force_d), us ? "lbs" : "kN");
      break;
    case 4:
      Write_Records(m, kReport, {"Pile-head conditions are Displacement and Moment (Loading Type 4)"});
      Write_Value_Line(m, "Displacement of pile head", F(load1, 6), us ? "inches" : "meters");
      Write_Value_Line(m, "Moment at pile head", F(load2, force_d), us ? "in-lbs" : "kN-m");
      Write_Value_Line(m, "Axial load at pile head", F(thrust, force_d), us ? "lbs" : "kN");
      break;
    case 5:
      Write_Records(m, kReport, {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)"});
      Write_Value_Line(m, "Displacement of pile head", F(load1, 6), us ? "inches" : "meters");
      Write_Value_Line(m, "Rotation of pile head", ES(load2), "radians");
      Write_Value_Line(m, "Axial load on pile head", F(thrust, force_d), us ? "lbs" : "kN");
      break;
    default:
      return;
  }
  Write_Records(m, kReport, {""});
  // For loading type 2 load2 is the imposed slope. The threshold lets a slope such as 1.0E-12 rad,
  // which is zero for practical purposes, count as a fixed head.
  if (type == 2) {
    Write_Records(m, kReport,
                  {std::fabs(load2) < 1e-10 ? "(Zero slope for this load indicates fixed-head conditions)"
                                            : "(Non-zero slope for this load does indicates rotated pile-head condition)",
                   ""});
  }
}

void Write_Table_Heading(Model& m, const Table_Layout& t) {
  // Writes one line by applying text_of to the columns in use, so headings and units share the
  // same widths and gaps. The unit line depends on IUNITS and is left out if that is neither of
  // the two systems.
  auto row = [&](auto text_of) {
    for (int id : t.ids) {
      if (id == kNoColumn) continue;
      Write_Centered_Cell10(m, text_of(kColumnTexts[id]), t.width);
      Write_Blanks(m, t.gap);
    }
    Write_Line_End(m);
  };
  row([](const Column_Texts& c) { return c.heading1; });
  row([](const Column_Texts& c) { return c.heading2; });
  if (m.IUNITS == i_Units_USCS) row([](const Column_Texts& c) { return c.unit_us; });
  if (m.IUNITS == i_Units_SI) row([](const Column_Texts& c) { return c.unit_si; });
  for (int id : t.ids) {
    if (id == kNoColumn) continue;
    Sink_Put(m.Report, std::string(t.width, '-'));
    Write_Blanks(m, t.gap);
  }
  Write_Line_End(m);
}

// One node's values after Zeroed, for output. The node results stored by case keep the values from
// before zeroing.
struct Node_Values {
  double y, slope, moment, shear, p;
};

void Write_Table_Row(Model& m, const Table_Layout& t, int i, const Node_Values& v) {
  const int N = m.NumNodes;
  for (int id : t.ids) {
    if (id == kNoColumn) continue;
    double x = 0.0;
    switch (id) {
      // USCS depths are held in inches and shown in feet: 120 in prints as 10.
      case kDepth: x = m.IUNITS == i_Units_USCS ? m.XNode[i] / 12.0 : m.XNode[i]; break;
      case kDeflection: x = v.y; break;
      case kMoment: x = v.moment; break;
      case kShear: x = v.shear; break;
      case kSlope: x = m.SlopeAtNode; break;
      case kStress: x = m.StressAtNode; break;
      case kStiffness: x = m.EINode[i]; break;
      case kSoilReaction: x = v.p; break;
      // The spring of the pile length that a node stands for: a whole increment inside the pile,
      // half of one at head and tip. With h = 6 in and Es = 1000 lb/in^2 this gives 6000 lb/in
      // inside and 3000 lb/in at the ends.
      case kSoilSpring: x = m.HInc * m.EsNode[i] * ((i == 1 || i == N) ? 0.5 : 1.0); break;
      case kDistributedLoad: x = m.WDistNode[i]; break;
    }
    Write_Real_In_Width(m, x, t.width);
    // Distributed load is the last column of the wide layout, so leaving out its gap keeps
    // trailing blanks off the line.
    if (id != kDistributedLoad) Write_Blanks(m, t.gap);
  }
  Write_Line_End(m);
}

// The order of the values has to agree with the label. Depth stays in inches for USCS here, unlike
// in the table, and the final 1 or 0 tells whether the node has a plastic hinge.
void Write_Node_Plot_Record(Model& m, int i, const Node_Values& v) {
  std::string values;
  for (double x : {m.XNode[i], v.y, v.slope, v.moment, v.shear, v.p, m.EINode[i]}) Append_Plot_ES(values, x);
  Append_I(values, m.b_PlasticHingeAtNode[i] ? 1 : 0, 3);
  std::string label = "Line 10(" + Format_I(i, 3) + ")";
  label += m.IUNITS == i_Units_USCS
               ? " : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
               : " : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
  Write_Plot_Record(m, values, label);
}

// A single section that is not elastic selects the nonlinear text. With no sections at all the
// loop finds no exception and the elastic note is written.
void Write_Stress_Note(Model& m) {
  bool all_elastic = true;
  for (int s = 1; s <= m.Num_Pile_Sections && s <= kMaxPileSections; ++s)
    if (m.Pile_Sections[s].Section_Type_Code != kSectionElastic) all_elastic = false;
  if (all_elastic) {
    Write_Records(m, kReport, {"", "* The above values of total stress are combined axial and bending stresses. ", ""});
    return;
  }
  Write_Records(m, kReport,
                {"", "* This analysis computed pile response using nonlinear moment-curvature rela-  ",
                 "  tionships. Values of total stress due to combined axial and bending stresses ",
                 "  are computed only for elastic sections only and do not equal the actual      ",
                 "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ",
                 "  polated from the output for nonlinear bending properties relative to the     ",
                 "  magnitude of bending moment developed in the pile.", ""});
}

// Must follow the node walk, which sets the extremes. They are the values of largest magnitude
// with their sign kept, so a maximum moment can print as negative.
void Write_Output_Summary(Model& m, int c, int iterations, int zero_points) {
  const bool us = m.IUNITS == i_Units_USCS;
  Write_Records(m, kReport, {"", "Output Summary for Load Case No. " + Format_I0(c) + ":", ""});
  auto integer_line = [&](const char* label, int n) {
    Sink_Put(m.Report, label);
    int width = 14;
    Write_Integer_In_Width(m, n, width);
    Write_Line_End(m);
  };
  auto line = [&](const char* label, double x, const char* unit) {
    Sink_Put(m.Report, label);
    Write_Real_In_Width(m, x, 14);
    Sink_Put(m.Report, unit);
    Write_Line_End(m);
  };
  line("Pile-head deflection             = ", m.YNode[1], us ? " inches" : " meters");
  line("Computed slope at pile head      = ", m.HeadSlopeComputed, " radians");
  line("Maximum bending moment           = ", m.MaxMomentInCase, us ? " inch-lbs" : " kN-m");
  line("Maximum shear force              = ", m.MaxShearInCase, us ? " lbs" : " kN");
  line("Depth of maximum bending moment  = ", us ? m.DepthOfMaxMoment / 12.0 : m.DepthOfMaxMoment,
       us ? " feet below pile head" : " meters below pile head");
  line("Depth of maximum shear force     = ", us ? m.DepthOfMaxShear / 12.0 : m.DepthOfMaxShear,
       us ? " feet below pile head" : " meters below pile head");
  integer_line("Number of iterations             = ", iterations);
  integer_line("Number of zero deflection points = ", zero_points);
  Write_Records(m, kReport, {""});
}

}  // namespace

// The convergence flag and the plot records with the completion code are written before the early
// return, so a case without a solution leaves them too. In that code converged takes precedence
// over analysed: 1 if converged, otherwise 0 or 2. Everything after the return relies on node
// values of a finished solution.
void Print_Load_Case_Results(Model& m, int c, int iterations, bool converged, bool analysed) {
  const int N = m.NumNodes;
  const bool stored = Stored(c);
  const bool full_report = !m.b_PrintSummaryOnly;
  if (stored) m.b_CaseConverged[c] = converged;
  if (converged && full_report) Write_Case_Heading(m, c);

  // These counts go out once, ahead of the records of the individual cases, and even if case 1
  // finds no solution.
  if (c == 1) {
    std::string values;
    Append_Plot_I5(values, m.NumLoadCases);
    Append_Plot_I5(values, N);
    Append_Plot_I5(values, m.IUNITS);
    Write_Plot_Record(m, values, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  }
  {
    std::string values;
    Append_Plot_I5(values, c);
    Append_Plot_I5(values, converged ? 1 : (analysed ? 0 : 2));
    Write_Plot_Record(m, values,
                      "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed");
  }
  // Two nodes are the least that form an increment, and N + 1 must fit the node arrays because the
  // balance check is closed with that index.
  if (!converged || N < 2 || N + 1 > kMaxNodeArray) return;

  if (full_report && stored) Write_Head_Conditions(m, c);

  // The comparisons in the walk only replace a value by a larger magnitude, so without this reset
  // the extremes and imbalances of the previous case would carry over. Verify_Output_Balance does
  // not clear the imbalances itself.
  m.MaxMomentInCase = m.MaxStressInCase = m.MaxShearInCase = 0.0;
  m.MaxMomentImbalance = m.MaxForceImbalance = 0.0;
  m.NodeOfMaxMomentImbalance = m.NodeOfMaxForceImbalance = 0;
  const Table_Layout& layout = m.b_PrintNarrowReport ? kNarrowLayout : kWideLayout;
  // Analysis types below 3 get no node table, but the walk still runs for the extremes, the plot
  // records and the stored results.
  const bool table = full_report && m.i_Analysis_Type >= 3;
  if (table) Write_Table_Heading(m, layout);

  const bool soil_movement = m.b_SoilMoveOne || m.b_SoilMoveAll;
  // With 101 nodes an increment of 2 prints nodes 1, 3 and so on to 101, while an increment of 3
  // ends at node 100. An increment of 500 is cut to 100 and prints nodes 1 and 101.
  int next_printed = 1;
  // An increment longer than the pile prints as one of the whole pile (head and
  // tip), and the running node number cannot overflow.
  const int print_increment = std::min(m.i_Print_Increment, N - 1);
  for (int i = 1; i <= N; ++i) {
    // Has to come first: the moment, shear and slope read below, and the moment read by the
    // balance check, are the ones this call leaves for node i.
    Compute_Node_Response(m, i);
    const int s = m.i_SectionOfNode[i];
    const bool in_section = stored && s >= 1 && s <= kMaxResultSections;
    // Magnitudes are compared but the signed value is kept. The comparison is strict, so of two
    // equal extremes the shallower one stays: -800 at 10 ft is not replaced by 800 at 20 ft.
    if (std::fabs(m.MomentAtNode) > std::fabs(m.MaxMomentInCase)) {
      m.MaxMomentInCase = m.MomentAtNode;
      m.DepthOfMaxMoment = m.XNode[i];
    }
    // The same search per pile section, recording the node number in place of the depth. The range
    // test behind in_section keeps a section number outside the tables from being used as an
    // index.
    if (in_section && std::fabs(m.MomentAtNode) > std::fabs(m.MaxMomentBySection[c][s])) {
      m.MaxMomentBySection[c][s] = m.MomentAtNode;
      m.NodeOfMaxMomentBySection[c][s] = i;
    }
    if (std::fabs(m.ShearAtNode) > std::fabs(m.MaxShearInCase)) {
      m.MaxShearInCase = m.ShearAtNode;
      m.DepthOfMaxShear = m.XNode[i];
    }
    if (in_section && std::fabs(m.ShearAtNode) > std::fabs(m.MaxShearBySection[c][s])) {
      m.MaxShearBySection[c][s] = m.ShearAtNode;
      m.NodeOfMaxShearBySection[c][s] = i;
    }

    const double y = m.YNode[i];
    // The reaction opposes the movement of the pile relative to the soil. With Es = 100 lb/in^2
    // and y = 0.5 in it is -50 lb/in; if the soil itself has moved 0.8 in, the relative movement
    // is -0.3 in and the soil pushes with +30 lb/in.
    double p = soil_movement ? -m.EsNode[i] * (y - m.SoilMoveNode[i]) : -m.EsNode[i] * y;
    // An infinite modulus times zero deflection is NaN in floating-point arithmetic; a node that
    // has not moved then gets no reaction. A NaN at any other deflection is left as it is.
    if (std::isnan(p) && y == 0.0) p = 0.0;
    m.SoilReactionAtNode = p;

    Verify_Output_Balance(m, i, 1);

    if (stored) {
      m.YByCase[c][i] = y;
      m.MByCase[c][i] = m.MomentAtNode;
      m.VByCase[c][i] = m.ShearAtNode;
      m.PByCase[c][i] = p;
      m.EIByCase[c][i] = m.EINode[i];
    }
    // An envelope over the cases, started afresh by case 1: deflections of 0.2, -0.5 and 0.3 in
    // three cases leave 0.5. It has no index by case, so cases beyond the result tables count as
    // well.
    m.MaxAbsYAtNode[i] = c == 1 ? std::fabs(y) : std::max(m.MaxAbsYAtNode[i], std::fabs(y));

    const Node_Values v{Zeroed(y), Zeroed(m.SlopeAtNode), Zeroed(m.MomentAtNode), Zeroed(m.ShearAtNode),
                        Zeroed(p)};
    // Head shear and moment are stored after zeroing, head deflection as solved.
    if (i == 1 && stored) {
      m.HeadShear[c] = v.shear;
      m.HeadY_ByCase[c] = y;
      m.HeadSlope_ByCase[c] = m.HeadSlopeComputed;
      m.HeadMoment_ByCase[c] = v.moment;
      m.HeadShear_ByCase[c] = v.shear;
    }
    Write_Node_Plot_Record(m, i, v);

    if (i == next_printed) {
      if (table) Write_Table_Row(m, layout, i, v);
      next_printed += print_increment;
    }
  }

  // The note explains the asterisk on the stress unit, so it is left out for the narrow table,
  // which has no stress column.
  if (full_report && m.i_Analysis_Type == 3 && !m.b_PrintNarrowReport) Write_Stress_Note(m);
  // Checks the last increment against the tip conditions and writes the verdict, which therefore
  // stands between the node table and the summary.
  Verify_Output_Balance(m, N + 1, 1);

  // Copied after the loop because the extremes are not final until the tip has been visited.
  if (stored) {
    m.HeadDefl[c] = m.YNode[1];
    m.HeadRotation[c] = m.HeadSlope_ByCase[c];
    m.MaxMoment[c] = m.MaxMomentInCase;
    m.MaxShear[c] = m.MaxShearInCase;
    m.DepthMaxMoment[c] = m.DepthOfMaxMoment;
    m.DepthMaxShear[c] = m.DepthOfMaxShear;
  }

  // Counts sign changes between neighbouring nodes: deflections of 0.3, -0.1, -0.05 and 0.02
  // contain two.
  int zero_points = 0;
  for (int i = 1; i < N; ++i)
    if ((m.YNode[i] > 0.0 && m.YNode[i + 1] < 0.0) || (m.YNode[i] < 0.0 && m.YNode[i + 1] > 0.0)) ++zero_points;

  if (full_report) Write_Output_Summary(m, c, iterations, zero_points);
}

}  // namespace tarvo
