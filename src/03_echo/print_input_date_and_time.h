#pragma once
#include "12_model/model.h"

namespace tarvo {

// "Date and Time of Analysis": the month's name, day and year, and the clock
// time, from m.Read_Analysis_Clock (the system's local time when it is null).
void Print_Input_Date_And_Time(Model& m);

// The system's calendar date and local time.
Calendar_Time Read_System_Clock();

}  // namespace tarvo
