#pragma once
// Fixed-capacity tables indexed from 1, as the engine's tables are: entry 0 is
// never used, so an index i runs 1..N and reads like the formulas it implements.
#include <array>
#include <cstddef>

namespace tarvo {

template <class T, std::size_t N>
using Arr1 = std::array<T, N + 1>;

template <class T, std::size_t N1, std::size_t N2>
using Arr1x2 = std::array<std::array<T, N2 + 1>, N1 + 1>;

template <class T, std::size_t N1, std::size_t N2, std::size_t N3>
using Arr1x3 = std::array<std::array<std::array<T, N3 + 1>, N2 + 1>, N1 + 1>;

}  // namespace tarvo
