#pragma once
// Small helpers of the sand criterion tests: one node's modulus, one printed
// curve, and the numbers of report rows and plot records.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "12_model/model.h"
#include "criterion_test_model.h"

namespace tarvo::test {

using Criterion_Routine = void (*)(Model&, int);

// EsNode of a single node at depth x deflected by y, in layer `layer`.
inline double Sand_Modulus_At(Model& m, Criterion_Routine routine, double x, double y,
                              int layer = 1) {
  Place_Node(m, 1, x, y);
  m.CurFirstNode = 1;
  m.CurLastNode = 1;
  m.i_PrintPYCurves = 0;
  m.i_PYCurveDirections = 1;
  routine(m, layer);
  return m.EsNode[1];
}

// One printed curve at output depth x.
inline void Print_Curve_At(Model& m, Criterion_Routine routine, double x, int directions = 1,
                           int layer = 1) {
  Place_Output_Depth(m, 1, x);
  m.CurFirstNode = 1;
  m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = directions;
  routine(m, layer);
}

inline void Expect_Relative(double actual, double expected, double tolerance,
                            const std::string& why) {
  EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << why;
}

inline std::vector<double> Numbers(const std::string& line, std::size_t count) {
  std::istringstream in(line);
  std::vector<double> v(count);
  for (auto& x : v) in >> x;
  return v;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace tarvo::test
