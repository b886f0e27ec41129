#include "03_echo/print_input_date_and_time.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

const std::string kHeading = test::Heading_Block(28, "Date and Time of Analysis");

std::string Date_Block(Calendar_Time (*clock)()) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.Read_Analysis_Clock = clock;
  test::CapturedSinks sinks(m);
  Print_Input_Date_And_Time(m);
  return sinks.report();
}

TEST(PrintInputDateAndTime, MonthNameDayYearAndZeroFilledClock) {
  EXPECT_EQ(Date_Block([] { return Calendar_Time{2026, 12, 31, 23, 5, 7}; }),
            kHeading + std::string(15, ' ') + "Date:  December 31, 2026" + std::string(11, ' ') +
                "Time:  23:05:07\n\n\n");
  EXPECT_EQ(Date_Block([] { return Calendar_Time{2027, 1, 2, 9, 0, 5}; }),
            kHeading + std::string(15, ' ') + "Date:  January 2, 2027" + std::string(13, ' ') +
                "Time:   9:00:05\n\n\n");
}

TEST(PrintInputDateAndTime, SystemClockGivesADateAndTimeLine) {
  const std::string block = Date_Block(nullptr);
  const std::regex line(
      " {15}Date:  (January|February|March|April|May|June|July|August|September|October|"
      "November|December) [0-9]{1,2}, [0-9]{4} +Time:  [ 12][0-9]:[0-5][0-9]:[0-6][0-9]\n\n\n");
  ASSERT_EQ(block.substr(0, kHeading.size()), kHeading);
  const std::string rest = block.substr(kHeading.size());
  EXPECT_TRUE(std::regex_match(rest, line)) << rest;
  EXPECT_EQ(rest.find("Time:"), 50u);
}

}  // namespace
}  // namespace tarvo
