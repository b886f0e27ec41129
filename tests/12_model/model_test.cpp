// A fresh model: every table zero and every field at its default, whatever an
// earlier model held, without touching the pages of tables nobody reads.
#include "12_model/model.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <unistd.h>

namespace tarvo {
namespace {

long Minor_Faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

TEST(FreshModel, ReadsZeroAfterAnEarlierModelFilledItsTables) {
  for (int round = 0; round < 2; ++round) {
    auto used = Make_Model();
    for (auto& by_thrust : used->StoreMoment)
      for (auto& curve : by_thrust) curve.fill(-7.5);
    for (auto& row : used->YByCase) row.fill(3.25);
    used->Pile_Sections[20].InputEI[100][150] = 1.0e9;
    used->IUNITS = 2;
    used.reset();

    auto fresh = Make_Model();
    for (const auto& by_thrust : fresh->StoreMoment)
      for (const auto& curve : by_thrust)
        for (double v : curve) ASSERT_EQ(v, 0.0);
    for (const auto& row : fresh->YByCase)
      for (double v : row) ASSERT_EQ(v, 0.0);
    EXPECT_EQ(fresh->Pile_Sections[20].InputEI[100][150], 0.0);
    EXPECT_EQ(fresh->IUNITS, 0);
    // Fields whose default is not zero keep it.
    EXPECT_TRUE(fresh->b_PrintAllNodes);
    EXPECT_EQ(fresh->NumSlices, 100);
    EXPECT_EQ(fresh->MaxCurvaturePoints, 150);
    EXPECT_EQ(fresh->LoadingAngleRotation[0][0], 1.0);
    EXPECT_EQ(fresh->Decimal_Separator_Mode, "POINT");
  }
}

TEST(FreshModel, ConstructionTouchesFewOfItsPages) {
  const long page = sysconf(_SC_PAGESIZE);
  const long model_pages = static_cast<long>(sizeof(Model)) / page;
  // What the constructor writes: scalars, small tables and the text tables.
  const long allowed = model_pages / 8;
  const long before = Minor_Faults();
  auto m = Make_Model();
  const long touched = Minor_Faults() - before;
  EXPECT_LT(touched, allowed) << "of " << model_pages << " pages";
}

}  // namespace
}  // namespace tarvo
