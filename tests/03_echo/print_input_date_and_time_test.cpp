/*
 * Checks the date and time block of the echo, using the model's clock pointer to decide what time
 * is printed. Date_Block runs the printer with a given clock and returns the report. Fixed clocks
 * are compared with exact text, while the null clock, whose time cannot be known beforehand, is
 * checked for its form by Is_Date_And_Time_Line. That checker is then tried on good and bad lines,
 * so that it cannot pass by accepting everything.
 */
#include "03_echo/print_input_date_and_time.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

const std::string kHeading = test::Heading_Block(28, "Date and Time of Analysis");

// The parameter is a plain function pointer, so lambdas without captures can be passed.
std::string Date_Block(Calendar_Time (*clock)()) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.Read_Analysis_Clock = clock;
  test::CapturedSinks sinks(m);
  Print_Input_Date_And_Time(m);
  return sinks.report();
}

TEST(PrintInputDateAndTime, MonthNameDayYearAndZeroFilledClock) {
  // The blanks after the date make up for its length: 15 + 7 + 17 + 11 = 50 here and 15 + 7 + 15 +
  // 13 = 50 for the shorter date below, so the time starts at the same column. The hour is filled
  // with a blank, minutes and seconds with a zero.
  EXPECT_EQ(Date_Block([] { return Calendar_Time{2026, 12, 31, 23, 5, 7}; }),
            kHeading + std::string(15, ' ') + "Date:  December 31, 2026" + std::string(11, ' ') +
                "Time:  23:05:07\n\n\n");
  EXPECT_EQ(Date_Block([] { return Calendar_Time{2027, 1, 2, 9, 0, 5}; }),
            kHeading + std::string(15, ' ') + "Date:  January 2, 2027" + std::string(13, ' ') +
                "Time:   9:00:05\n\n\n");
}

// "Date:  " month day ", " year, blanks up to column 50, then "Time:  " and
// the clock as I2 ":" two digits ":" two digits, and two empty lines.
bool Is_Date_And_Time_Line(const std::string& rest) {
  // Gives false when the range runs past the end, so callers need no length check of their own.
  auto digits = [&](std::size_t at, std::size_t n) {
    if (at + n > rest.size()) return false;
    for (std::size_t i = at; i < at + n; ++i)
      if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return false;
    return true;
  };
  const std::string head = std::string(15, ' ') + "Date:  ";
  if (rest.compare(0, head.size(), head) != 0) return false;
  std::size_t at = head.size();
  bool month = false;
  for (const char* name : {"January", "February", "March", "April", "May", "June", "July", "August",
                           "September", "October", "November", "December"}) {
    // The blank after the name is part of the match, so a longer word that merely begins with a
    // month name fails.
    const std::string named = std::string(name) + " ";
    if (rest.compare(at, named.size(), named) == 0) {
      at += named.size();
      month = true;
      break;
    }
  }
  if (!month || !digits(at, 1)) return false;
  // Two digits are tried first: "31," moves on by 2, "2," by 1.
  at += digits(at, 2) ? 2 : 1;
  if (rest.compare(at, 2, ", ") != 0 || !digits(at + 2, 4)) return false;
  at += 6;
  // If only blanks follow, the result is npos, which is not 50, so the substr below is not reached
  // with a bad position.
  const auto time = rest.find_first_not_of(' ', at);
  if (time == at || time != 50) return false;
  const std::string clock = rest.substr(time);
  // 18 is 7 for the label, 8 for the clock and 3 newlines. The size is tested first, which keeps
  // the indexed characters in range. A leading 6 is allowed in the seconds, so 60 passes.
  return clock.size() == 18 && clock.compare(0, 7, "Time:  ") == 0 &&
         (clock[7] == ' ' || clock[7] == '1' || clock[7] == '2') && digits(time + 8, 1) && clock[9] == ':' &&
         clock[10] >= '0' && clock[10] <= '5' && digits(time + 11, 1) && clock[12] == ':' && clock[13] >= '0' &&
         clock[13] <= '6' && digits(time + 14, 1) && clock.compare(15, 3, "\n\n\n") == 0;
}

TEST(PrintInputDateAndTime, SystemClockGivesADateAndTimeLine) {
  const std::string block = Date_Block(nullptr);
  ASSERT_EQ(block.substr(0, kHeading.size()), kHeading);
  const std::string rest = block.substr(kHeading.size());
  EXPECT_TRUE(Is_Date_And_Time_Line(rest)) << rest;
  EXPECT_EQ(rest.find("Time:"), 50u);
  // The checker itself: the fixed clock's lines pass, a wrong month or clock does not.
  const std::string december = std::string(15, ' ') + "Date:  December 31, 2026" + std::string(11, ' ');
  EXPECT_TRUE(Is_Date_And_Time_Line(december + "Time:  23:05:07\n\n\n"));
  EXPECT_TRUE(Is_Date_And_Time_Line(std::string(15, ' ') + "Date:  January 2, 2027" + std::string(13, ' ') +
                                    "Time:   9:00:05\n\n\n"));
  EXPECT_FALSE(Is_Date_And_Time_Line(std::string(15, ' ') + "Date:  Decembre 31, 2026" + std::string(11, ' ') +
                                     "Time:  23:05:07\n\n\n"));
  // 65 minutes fails on its first digit, and the line below fails because one newline too few
  // makes 17 characters.
  EXPECT_FALSE(Is_Date_And_Time_Line(december + "Time:  23:65:07\n\n\n"));
  EXPECT_FALSE(Is_Date_And_Time_Line(december + "Time:  23:05:07\n\n"));
}

}  // namespace
}  // namespace tarvo
