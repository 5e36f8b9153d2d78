// OTomb<I, E>: a checked array indexed by I, holding references to E. Failures land in flags:
// the array's own, the held element's, or a new faulty element handed out by a failed read.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tomb-proba/console/Konzol.hpp>

template <class I, class E>
class OTomb {
 public:
  static std::shared_ptr<OTomb> Letrehoz();

  std::shared_ptr<E> Elem(const std::shared_ptr<I>& i) const;
  void Modosit(const std::shared_ptr<I>& i, const std::shared_ptr<E>& e);
  void Beolvas(std::string_view kerdes);
  void Kiir(std::string_view cim) const;

  std::vector<std::shared_ptr<E>> elemek;
  // True when the latest Modosit failed; read directly, never cleared by reading.
  bool hibas = false;

 private:
  OTomb() = default;
};

template <class I, class E>
std::shared_ptr<OTomb<I, E>> OTomb<I, E>::Letrehoz() {
  std::shared_ptr<OTomb> t(new OTomb());
  const std::int32_t darab = I::Darab();
  t->elemek.resize(static_cast<std::size_t>(darab));
  // A new element at every position: no two positions share one.
  for (std::int32_t p = 0; p < darab; ++p) {
    t->elemek[static_cast<std::size_t>(p)] = E::Letrehoz();
  }
  t->hibas = false;
  return t;
}

// A failed read hands out a new faulty element, never a held one and never nothing.
template <class I, class E>
std::shared_ptr<E> OTomb<I, E>::Elem(const std::shared_ptr<I>& i) const {
  const std::int32_t p = i->Sorszam();
  if (i->hibas || p < 0 || p >= I::Darab()) {
    auto uj = E::Letrehoz();
    uj->hibas = true;
    return uj;
  }
  return elemek[static_cast<std::size_t>(p)];
}

// A faulty element at a sound index flags the element held there instead of replacing it.
template <class I, class E>
void OTomb<I, E>::Modosit(const std::shared_ptr<I>& i, const std::shared_ptr<E>& e) {
  const std::int32_t p = i->Sorszam();
  const bool joIndex = !i->hibas && p >= 0 && p < I::Darab();
  hibas = !joIndex || e->hibas;
  if (!joIndex) return;
  auto& hely = elemek[static_cast<std::size_t>(p)];
  if (hibas) {
    hely->hibas = true;
  } else {
    hely = e;
  }
}

// The loop ends only because Kov of the last index is flagged, which fails both comparisons.
template <class I, class E>
void OTomb<I, E>::Beolvas(std::string_view kerdes) {
  konzol::SzovegIr(kerdes);
  konzol::SorVege();
  auto i = I::Elso();
  while (*i < *I::Utolso() || *i == *I::Utolso()) {
    // The same position is asked again until its value is valid.
    while (!elemek[static_cast<std::size_t>(i->Sorszam())]->Beolvas(i->Szoveg() + ".:")) {
    }
    i = i->Kov();
  }
}

// Elements go by position; the index serves only for the label.
template <class I, class E>
void OTomb<I, E>::Kiir(std::string_view cim) const {
  konzol::SzovegIr(cim);
  konzol::SorVege();
  auto i = I::Elso();
  for (std::int32_t p = 0; p < I::Darab(); ++p) {
    elemek[static_cast<std::size_t>(p)]->Kiir(i->Szoveg() + ".:", "\n\r");
    i = i->Kov();
  }
}
