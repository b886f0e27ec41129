// The dispatch table names the clay, Piedmont and loess criteria by their codes,
// with Piedmont residual soil alone counted as rock-like.
#include <gtest/gtest.h>

#include "07_solver/compute_py_curves_at_nodes.h"
#include "08_soil/compute_py_curve_loess.h"
#include "08_soil/compute_py_curve_piedmont_residual.h"
#include "08_soil/compute_py_curve_soft_clay_j.h"
#include "08_soil/compute_py_curve_stiff_clay_free_water.h"
#include "08_soil/compute_py_curve_stiff_clay_no_free_water.h"
#include "08_soil/compute_py_curve_stiff_clay_no_free_water_k.h"

namespace tarvo {
namespace {

// Comparing function pointers, not just checking that an entry exists, makes the test fail when
// two codes have their routines swapped.
TEST(ClayCriteriaDispatch, CodesSelectTheirCriteria) {
  struct Case {
    const char* code;
    // All the criteria share this signature, a model and an int, so routines for different soils
    // can sit in one table and be compared through one pointer type.
    void (*criterion)(Model&, int);
    bool rock_like;
  };
  const Case cases[] = {
      {"SoftClyJ", Compute_PY_Curve_Soft_Clay_J, false},
      {"StfClyBW", Compute_PY_Curve_Stiff_Clay_Free_Water, false},
      {"StfClyAW", Compute_PY_Curve_Stiff_Clay_No_Free_Water, false},
      {"StfClyAK", Compute_PY_Curve_Stiff_Clay_No_Free_Water_k, false},
      {"Piedmont", Compute_PY_Curve_Piedmont_Residual, true},
      {"KS Loess", Compute_PY_Curve_Loess, false},
  };
  for (const auto& c : cases) {
    const PY_Criterion_Entry* entry = Find_PY_Criterion(PY_Criterion_Table(), c.code);
    // The assertion ends the test on an unknown code, because the next two checks dereference the
    // entry; codes later in the list are then not checked.
    ASSERT_NE(entry, nullptr) << c.code;
    EXPECT_EQ(entry->criterion, c.criterion) << c.code;
    EXPECT_EQ(entry->rock_like, c.rock_like) << c.code;
  }
}

}  // namespace
}  // namespace tarvo
