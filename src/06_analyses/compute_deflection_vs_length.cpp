#include "06_analyses/compute_deflection_vs_length.h"

#include <cmath>
#include <string>

#include "06_analyses/largest_moment_and_shear.h"
#include "06_analyses/solve_trial_pile.h"
#include "06_analyses/write_head_condition_lines.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr int kMaxTrials = 20;
constexpr int kSeriesCutWarning = -412;

// Where a shorter pile's nodes miss a soil layer: the series ends at that
// trial length (layer 0: the series was not cut short).
struct Series_Cut {
  int layer = 0;
  double length = 0.0;     // the trial length, in inches or meters
  double increment = 0.0;  // its increment length
  int increments = 0;
};

void Series_Cut_Warning(Model& m, Channel channel, const Series_Cut& cut) {
  const bool comma = channel == kReport ? m.Report.comma : m.Messages.comma;
  const bool us = m.IUNITS == i_Units_USCS;
  const std::string length = Format_F0(us ? cut.length / 12.0 : cut.length, 3, comma) + (us ? " ft" : " m");
  const std::string increment =
      Format_F0(cut.increment, 3, comma) + " " + Trimmed_Text(m.UnitLabelLength);
  Write_Records(m, channel,
                {"", "WARNING:  Soil layer " + Format_I0(cut.layer) +
                         " holds no nodal point at the trial pile length of " + length + ",",
                 "          where the pile increment length is " + increment + " with " +
                     Format_I0(cut.increments) + " pile increments.",
                 "          No shorter pile length was analysed. Increase the number of pile "
                 "increments",
                 "          to extend the pile-head deflection vs. pile length results.",
                 ""});
}

// Records trial j's largest moment and shear (sign kept) over the nodes.
void Record_Trial(Model& m, int j) {
  const Largest_Actions largest = Largest_Moment_And_Shear(m);
  m.DL_MaxMoment[j] = largest.moment;
  m.DL_MaxShear[j] = largest.shear;
  m.DL_Length[j] = m.XNode[m.NumNodes];
  m.DL_HeadDefl[j] = m.YNode[1];
}

void Loading_Block(Model& m, int k) {
  const bool comma = m.Report.comma;
  const std::string force = Trimmed_Text(m.UnitLabelForce);
  const std::string length = Trimmed_Text(m.UnitLabelLength);
  const std::string moment = length + "-" + force;
  const double load1 = m.Load1[k], load2 = m.Load2[k], thrust = m.AxialThrust[k];
  const Head_Value shear = {"Shear      = ", Format_F(load1, 15, 0, comma), force};
  const Head_Value deflection = {"Deflection = ", Format_F(load1, 15, 5, comma), length};
  switch (m.i_LoadType[k]) {
    case 1:
      Write_Head_Condition_Lines(m, "Boundary Condition Type 1, Shear and Moment", shear,
                                 {"Moment     = ", Format_F(load2, 15, 0, comma), moment});
      break;
    case 2:
      Write_Head_Condition_Lines(m, "Boundary Condition Type 2, Shear and Slope", shear,
                                 {"Slope      = ", Format_F(load2, 15, 5, comma), ""});
      break;
    case 3:
      Write_Head_Condition_Lines(m, "Boundary Condition Type 3, Shear and Rotational Restraint", shear,
                                 {"Rot. Rest. = ", Format_ES(load2, 15, 7, comma), moment + "/Radian"});
      break;
    case 4:
      Write_Head_Condition_Lines(m, "Boundary Condition Type 4, Deflection and Moment", deflection,
                                 {"Moment     = ", Format_F(load2, 15, 0, comma), moment});
      break;
    case 5:
      Write_Head_Condition_Lines(m, "Boundary Condition Type 5, Deflection and Slope", deflection,
                                 {"Slope      = ", Format_F(load2, 15, 5, comma), ""});
      break;
    default: return;
  }
  Write_String(m, Head_Value_Line({"Axial Load = ", Format_F(thrust, 15, 0, comma), force}));
}

void Report(Model& m, int k, int points, const Series_Cut& cut) {
  const bool us = m.IUNITS == i_Units_USCS;
  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, std::string(80, '-'));
  Write_String(m, std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " + Format_I0(k));
  Write_String(m, std::string(80, '-'));
  Write_String(m, "");
  Loading_Block(m, k);
  if (points == 0) {
    Write_Records(m, kReport,
                  {"", "", "No computations for top deflection vs. pile length were successful for this load case.",
                   "", "Results of last two iterations:", ""});
    if (cut.layer > 0) Series_Cut_Warning(m, kReport, cut);
    Write_Plot_Record(m, "    0",
                      "Line 11b: Num. points on Ytop vs. pile length curve for load case " + Format_I0(k));
    return;
  }
  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, "    Pile       Pile Head       Maximum       Maximum");
  Write_String(m, "   Length      Deflection      Moment         Shear ");
  Write_String(m, us ? "    feet         inches        in-lbs          lbs "
                     : "   meters        meters         kN-m           kN  ");
  Write_String(m, "------------  ------------  ------------  ------------");
  for (int j = 1; j <= points; ++j) {
    Write_Real_In_Width(m, us ? m.DL_Length[j] / 12.0 : m.DL_Length[j], 11);
    Write_Real_In_Width(m, m.DL_HeadDefl[j], 14);
    Write_Real_In_Width(m, m.DL_MaxMoment[j], 14);
    Write_Real_In_Width(m, m.DL_MaxShear[j], 14);
    Write_Line_End(m);
  }
  if (cut.layer > 0) Series_Cut_Warning(m, kReport, cut);
  std::string count;
  Append_Plot_I5(count, points);
  Write_Plot_Record(m, count, "Line 11a: Num. points on Ytop vs. pile length curve for load case " + Format_I0(k));
  const std::string_view label = us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                                    : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)";
  for (int j = 1; j <= points; ++j) {
    std::string values;
    Append_Plot_ES(values, m.DL_Length[j]);
    Append_Plot_ES(values, m.DL_HeadDefl[j]);
    Append_Plot_ES(values, m.DL_MaxMoment[j]);
    Append_Plot_ES(values, m.DL_MaxShear[j]);
    Write_Plot_Record(m, values, label);
  }
}

}  // namespace

void Compute_Deflection_vs_Length(Model& m, int k) {
  Compute_Deflection_vs_Length(m, k, PY_Criterion_Table());
}

void Compute_Deflection_vs_Length(Model& m, int k, std::span<const PY_Criterion_Entry> criteria) {
  if (m.i_Error_Code > 0 || k < 1 || k > kMaxLoadCases) return;
  const double L0 = m.PileLength;
  const double input_length = m.PileLengthInput;
  m.Num_DL_Points[k] = 0;
  m.b_PrintSummaryOnly = false;

  Trial_Settings settings = Profile_Load_Trial_Settings(k, k);
  Series_Cut cut;

  for (int t = 1; t <= kMaxTrials; ++t) {
    const double length = (1.0 - (t - 1) * 0.05) * L0;
    if (m.HeadAboveGround + 0.05 * L0 > length) break;
    // The node build takes the pile length from the input's; the trial's stands in for it.
    m.PileLengthInput = length;
    m.PileLength = length;
    m.HInc = length / m.Num_Pile_Increments;
    Write_Message(m, "Computing lateral response of pile for load case number " + Format_I0(k) +
                         ", trial length " + Format_I0(t));
    // A layer missed at the pile's own length is the load case's runtime error
    // 29; at a shorter length it would stop the whole run for a pile that was
    // never asked for, so it ends the series instead.
    settings.missed_layer_ends_trial = t > 1;
    const Trial_Result r = Solve_Trial_Pile(m, m.i_LoadType[k], m.Load1[k], m.Load2[k], m.AxialThrust[k],
                                            settings, criteria);
    if (m.i_Error_Code > 0) {
      m.PileLengthInput = input_length;
      return;
    }
    if (r.layer_without_node > 0) {
      cut = {r.layer_without_node, length, m.HInc, m.Num_Pile_Increments};
      Series_Cut_Warning(m, kMessages, cut);
      Add_Warning(m, kSeriesCutWarning);
      break;
    }
    if (r.outcome == Trial_Outcome::Converged) {
      if (std::fabs(m.YNode[1]) <= m.Max_Deflection_Limit && std::fabs(m.DYMax) < m.Convergence_Tolerance) {
        const int j = ++m.Num_DL_Points[k];
        Record_Trial(m, j);
      }
    } else {
      break;
    }
  }
  m.PileLengthInput = input_length;
  Report(m, k, m.Num_DL_Points[k], cut);
  m.PileLength = L0;
  m.HInc = m.Num_Pile_Increments > 0 ? L0 / m.Num_Pile_Increments : 0.0;
  m.b_PrintSummaryOnly = false;
}

}  // namespace tarvo
