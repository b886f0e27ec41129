// A load case allocates no memory while it iterates.
//
// How it counts: this file replaces the global operator new (every form: plain,
// array, nothrow, aligned) for the whole 01_run_tests program with versions that
// add one to a counter and take the memory from malloc. The runtime message file
// of the case is a stream whose writes land in a fixed buffer of this file
// (fopencookie, unbuffered), so the counter is read at the moment each
// "Iteration k," record is written. The records of iteration 2 and of the
// iteration that converges bound the window: it holds the solutions from the
// third on, every soil-modulus pass and EI update after the second solution, and
// the iteration records themselves. No allocation may happen inside it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "01_run/load_case_loop.h"
#include "12_model/model.h"
#include "support/test_support.h"

namespace {

std::atomic<long long> g_allocations{0};

void* Counted_Allocation(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* Counted_Aligned_Allocation(std::size_t size, std::align_val_t align) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  const std::size_t rounded = ((size == 0 ? 1 : size) + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Counted_Allocation(size); }
void* operator new[](std::size_t size) { return Counted_Allocation(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return Counted_Aligned_Allocation(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return Counted_Aligned_Allocation(size, align);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using tarvo::test::Example_Path;
using tarvo::test::Read_File;
using tarvo::test::Run_Input;

// The allocation count at each "Iteration k," record of the message file. Kept
// in fixed storage: the stream's own bookkeeping must not allocate.
struct Iteration_Counts {
  static constexpr int kMax = 1000;
  char line[512] = {};
  std::size_t length = 0;
  long long at_record[kMax + 1] = {};
  int last_iteration = 0;
  bool converged = false;

  void Line_Ended() {
    line[length < sizeof line ? length : sizeof line - 1] = '\0';
    int k = 0;
    if (std::sscanf(line, "Iteration %d,", &k) == 1 && k >= 1 && k <= kMax) {
      at_record[k] = g_allocations.load(std::memory_order_relaxed);
      last_iteration = k;
    }
    if (std::strncmp(line, "The convergence criteria have been met", 38) == 0) converged = true;
    length = 0;
  }
};

ssize_t Count_Write(void* cookie, const char* data, std::size_t size) {
  auto& counts = *static_cast<Iteration_Counts*>(cookie);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      counts.Line_Ended();
    } else if (counts.length + 1 < sizeof counts.line) {
      counts.line[counts.length++] = data[i];
    }
  }
  return static_cast<ssize_t>(size);
}

std::FILE* Open_Counting_Stream(Iteration_Counts& counts) {
  cookie_io_functions_t io{};
  io.write = Count_Write;
  std::FILE* f = fopencookie(&counts, "w", io);
  if (f) std::setvbuf(f, nullptr, _IONBF, 0);
  return f;
}

// The example with its pile cut into `increments` increments.
std::string Example_With_Increments(const std::string& name, int increments) {
  std::string text = Read_File(Example_Path(name));
  const std::string key = "NumberPileIncrements\n";
  const auto at = text.find(key);
  if (at != std::string::npos) {
    const auto end = text.find('\n', at + key.size());
    text.replace(at + key.size(), end - (at + key.size()), std::to_string(increments));
  }
  return text;
}

TEST(LoadCaseAllocation, CounterSeesAllocations) {
  const long long before = g_allocations.load();
  auto* p = new std::vector<double>(100);
  const long long after = g_allocations.load();
  delete p;
  EXPECT_GE(after - before, 2) << "the replaced operator new is not in use";
}

struct Allocation_Case {
  const char* example;
  int increments;
};

class LoadCaseAllocationRun : public ::testing::TestWithParam<Allocation_Case> {};

TEST_P(LoadCaseAllocationRun, NoAllocationBetweenSecondIterationAndConvergence) {
  const Allocation_Case& c = GetParam();
  auto mp = tarvo::Make_Model();
  auto& m = *mp;
  // A whole run leaves the model as a load case finds it (input read and
  // converted, sections and curves computed).
  const auto run = Run_Input(m, Example_With_Increments(c.example, c.increments));
  ASSERT_LE(run.status, 0) << run.messages;

  Iteration_Counts counts;
  m.Messages.file = Open_Counting_Stream(counts);
  ASSERT_NE(m.Messages.file, nullptr);
  m.Report.file = std::fopen("/dev/null", "w");
  m.Plot.file = std::fopen("/dev/null", "w");
  m.Num_Cases_To_Run = 1;
  m.b_RunAnalysis[1] = true;
  m.b_ComputeTopYvsLength[1] = false;  // the case alone, without its special analysis
  tarvo::Run_Load_Case_Loop(m);
  for (tarvo::TextSink* sink : {&m.Report, &m.Plot, &m.Messages}) tarvo::Sink_Close(*sink);

  ASSERT_EQ(m.i_Error_Code, 0);
  ASSERT_TRUE(counts.converged) << "the case must converge for the window to be meaningful";
  ASSERT_GE(counts.last_iteration, 6);
  EXPECT_EQ(counts.at_record[counts.last_iteration] - counts.at_record[2], 0)
      << "allocations between iteration 2 and iteration " << counts.last_iteration;
}

INSTANTIATE_TEST_SUITE_P(Examples, LoadCaseAllocationRun,
                         ::testing::Values(Allocation_Case{"softclay_us.inp", 500},
                                           Allocation_Case{"rc_shaft_stiffclay_rock_us.inp", 100},
                                           Allocation_Case{"sand_shaft_si.inp", 100},
                                           Allocation_Case{"elastic_subgrade_si.inp", 100}),
                         [](const ::testing::TestParamInfo<Allocation_Case>& info) {
                           std::string name = info.param.example;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
