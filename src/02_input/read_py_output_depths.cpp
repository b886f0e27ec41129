/*
 * Depth records are read in any order, then sorted and merged in place. A record is spread over
 * three parallel arrays, which have to move together so that user y-values stay with their depth.
 */
#include "02_input/read_py_output_depths.h"

#include <cmath>
#include <string>
#include <utility>

#include "02_input/list_directed.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

void Swap_Records(Model& m, int i, int j) {
  std::swap(m.XOutputDepth[i], m.XOutputDepth[j]);
  std::swap(m.UserYValues[i], m.UserYValues[j]);
  std::swap(m.Num_User_Y_Values[i], m.Num_User_Y_Values[j]);
}

// Removes record j; the records after it move up one place.
void Remove_Record(Model& m, int j, int count) {
  // With j equal to count nothing moves; the caller drops the last slot by lowering its count.
  for (int k = j; k < count; ++k) {
    m.XOutputDepth[k] = m.XOutputDepth[k + 1];
    m.UserYValues[k] = m.UserYValues[k + 1];
    m.Num_User_Y_Values[k] = m.Num_User_Y_Values[k + 1];
  }
}

}  // namespace

void Read_PY_Output_Depths(Model& m) {
  for (int k = 1; k <= kMaxPYOutputDepths; ++k) {
    m.UserYValues[k].fill(0.0);
    m.Num_User_Y_Values[k] = 0;
  }
  if (m.i_PrintPYCurves >= 1) {
    Write_Message(m, "Reading p-y output depths and optional y-values data");
    int n = m.Num_PY_Output_Depths;
    if (!Read_List(m, {n})) return;
    if (n > kMaxPYOutputDepths) {
      const std::string problem = "Problem:  The number of depths of printed p-y curves = " +
                                  Format_I0(n) + " and exceeds the maximum of 100";
      Raise_Input_Error(m, 90,
                        {problem, "Solution: Request p-y curves at 100 depths or less."});
      return;
    }
    m.Num_PY_Output_Depths = n;
    double running_number = 0.0;
    for (int k = 1; k <= n; ++k) {
      if (!Read_List(m, {running_number, m.XOutputDepth[k]})) return;
    }
  }

  // This also runs with printing off, on the depths the model already holds.
  Sort_And_Merge_PY_Output_Depths(m);
}

void Sort_And_Merge_PY_Output_Depths(Model& m) {
  int count = m.Num_PY_Output_Depths;
  if (count > kMaxPYOutputDepths) count = kMaxPYOutputDepths;
  // Each pass leaves the smallest remaining depth in slot i.
  for (int i = 1; i <= count - 1; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      if (m.XOutputDepth[i] > m.XOutputDepth[j]) Swap_Records(m, i, j);
    }
  }
  constexpr double kSameDepth = 1.0e-6;
  for (int i = 1; i <= count; ++i) {
    int j = i + 1;
    while (j <= count) {
      // After a removal j stays, because the next record has moved into its slot. For depths 5.0,
      // 5.0000008 and 5.0000012 the second is dropped (8e-7 from the first) and the third is kept
      // (1.2e-6 from the first), though it lies only 4e-7 below the second.
      if (std::fabs(m.XOutputDepth[i] - m.XOutputDepth[j]) < kSameDepth) {
        Remove_Record(m, j, count);
        --count;
      } else {
        ++j;
      }
    }
  }
  m.Num_PY_Output_Depths = count;
}

}  // namespace tarvo
