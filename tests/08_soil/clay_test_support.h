#pragma once
// Helpers of the clay, Piedmont and loess criterion tests: run a criterion at
// one node or one output depth, split captured text, and build the report's
// label-value lines ("= " at column 56).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "12_model/model.h"
#include "criterion_test_model.h"

namespace tarvo::test::clay {

using Criterion_Routine = void (*)(Model&, int);

// EsNode of node 1 at `depth` deflected by y, in analysis mode.
inline double Modulus_At(Model& m, Criterion_Routine criterion, double y, double depth,
                         int layer = 1) {
  Place_Node(m, 1, depth, y);
  m.CurFirstNode = 1;
  m.CurLastNode = 1;
  m.i_PrintPYCurves = 0;
  m.i_PYCurveDirections = 1;
  criterion(m, layer);
  return m.EsNode[1];
}

// Print mode at output depth 1.
inline void Print_At(Model& m, Criterion_Routine criterion, double depth, int directions = 1,
                     int layer = 1) {
  Place_Output_Depth(m, 1, depth);
  m.CurFirstNode = 1;
  m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = directions;
  criterion(m, layer);
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first `count` numbers of a printed row or plot record.
inline std::vector<double> Numbers(const std::string& line, std::size_t count) {
  std::istringstream in(line);
  std::vector<double> v(count);
  for (auto& x : v) in >> x;
  return v;
}

// One label-value line of a report block: the label padded to column 55, then
// "= " and the value's field text (with its unit), then the line end.
inline std::string Label_Line(const std::string& label, const std::string& value) {
  std::string line = label;
  line.resize(55, ' ');
  return line + "= " + value + "\n";
}

inline void Expect_Relative(double actual, double expected, double tolerance,
                            const std::string& why) {
  EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << why;
}

// Unit-system twins.
constexpr double kMeterPerInch = 0.0254;
constexpr double kKPaPerPsi = 6.894757293168;
inline double KN_Per_M3_Per_Pci() { return 4.4482216152605 / std::pow(kMeterPerInch, 3) / 1000.0; }

}  // namespace tarvo::test::clay
