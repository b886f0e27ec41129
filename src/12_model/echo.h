#pragma once
// State of the input echo: the circle constant it stores for the section
// computations, and the clock that dates the report.
namespace tarvo {

// A calendar date and local clock time.
struct Calendar_Time {
  int year = 0;
  int month = 1;  // 1..12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct EchoData {
  // Stored by the input echo before anything else; the section geometry and
  // moment-curvature computations run after it.
  double PI = 3.141592653589793;
  // The clock read for "Date and Time of Analysis"; null reads the system's
  // local time. Tests set a fixed clock so reports compare byte for byte.
  Calendar_Time (*Read_Analysis_Clock)() = nullptr;
};

}  // namespace tarvo
