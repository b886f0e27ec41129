/*
 * Writes the date and time block of the report. The clock is read once into a Calendar_Time, so
 * date and time come from the same reading.
 */
#include "03_echo/print_input_date_and_time.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string>
#include <string_view>

#include "03_echo/echo_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Iw.m: at least two digits, zero-filled.
std::string Two_Digits(int n) {
  std::string s = Format_I(n, 2);
  // Formatting 7 in width 2 gives a leading blank, which is replaced to make "07"; 12 stays as it
  // is, and so does a negative number.
  if (n >= 0 && n < 10) s[0] = '0';
  return s;
}

}  // namespace

Calendar_Time Read_System_Clock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  // The Windows function takes the result first and the time second, the reverse of localtime_r.
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  Calendar_Time t;
  // The C library counts years from 1900 and months from 0, so 125 and 0 become 2025 and January
  // as month 1.
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  return t;
}

void Print_Input_Date_And_Time(Model& m) {
  const Calendar_Time t = m.Read_Analysis_Clock ? m.Read_Analysis_Clock() : Read_System_Clock();
  Print_Centered_Heading(m, "Date and Time of Analysis");
  std::string line(15, ' ');
  line += "Date:  ";
  // The clamp keeps the index inside the table for a clock that returns a bad month: 0 prints as
  // January and 13 as December.
  line += kMonths[static_cast<std::size_t>(std::clamp(t.month, 1, 12) - 1)];
  line += " " + Format_I0(t.day) + ", " + Format_I(t.year, 4);
  Pad_To_Column(line, 51);
  line += "Time:  " + Format_I(t.hour, 2) + ":" + Two_Digits(t.minute) + ":" + Two_Digits(t.second);
  Write_Report_Lines(m, {line, "", ""});
}

}  // namespace tarvo
