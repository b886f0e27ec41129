#pragma once
// Exchange sort of entries 1..n of a 1-based table into ascending order: for
// i < j the two are exchanged when the value at i is greater than the value at j.
#include <utility>

namespace tarvo {

template <class Table>
void Sort_Ascending(Table& v, int n) {
  for (int i = 1; i < n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (v[i] > v[j]) std::swap(v[i], v[j]);
    }
  }
}

}  // namespace tarvo
