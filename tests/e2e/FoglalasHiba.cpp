// Preloaded into the built program by the failing-allocation test: the n-th allocation by
// operator new throws std::bad_alloc, as when the memory runs out there. n comes from
// TOMB_FOGLALAS_HIBA (unset or 0: none fails); the shim is the test's, the program reads nothing.
#include <cstdlib>
#include <new>

namespace {

const long hibas = [] {
  const char* s = std::getenv("TOMB_FOGLALAS_HIBA");
  return s != nullptr ? std::atol(s) : 0L;
}();
long szamlalo = 0;

void* Foglal(std::size_t n) {
  if (++szamlalo == hibas) throw std::bad_alloc();
  if (void* p = std::malloc(n != 0 ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Foglal(n); }
void* operator new[](std::size_t n) { return Foglal(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
