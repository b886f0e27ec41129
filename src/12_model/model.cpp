#include "12_model/model.h"

#include <sys/mman.h>

#include <new>

namespace tarvo {

// Anonymous pages are zero until written, and the system only backs those a
// run touches; unmapping hands them all back at once.
void* Model::operator new(std::size_t size) {
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

void Model::operator delete(void* p, std::size_t size) {
  if (p) munmap(p, size);
}

// Default-initialized, not value-initialized: `new Model()` would clear every
// table, touching all of its pages.
std::unique_ptr<Model> Make_Model() { return std::unique_ptr<Model>(new Model); }

}  // namespace tarvo
