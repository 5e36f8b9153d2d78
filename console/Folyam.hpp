// The stream device's side of the console: the plain transcript of a device without a screen
// (a pipe, a file, TERM=dumb), made straight from the text with no cell model behind it.
// It writes only through the device's Kiir.
#pragma once
#include <string>

#include "console/Kimenet.hpp"

namespace konzol {

class Folyam final : public Kimenet {
 public:
  // bejelent: each wait for a key is announced in a line of its own (ACCESSIBLE).
  explicit Folyam(Eszkoz& eszkoz, bool bejelent = false) : eszkoz_(eszkoz), bejelent_(bejelent) {}

  // Window, colours and clearing show nothing in a transcript.
  void AblakBeallit(int, int, int, int) override {}
  void HatterSzin(int) override {}
  void SzovegSzin(int) override {}
  void Torol() override {}
  // CR, LF and BS stay; BEL is dropped; every other character as the screen draws its cell, so
  // that no control, bidi mark or combining character acts on whatever reads the stream.
  void Ir(std::string_view utf8) override;
  void Szokozok(std::size_t n) override;
  void SorVege() override;
  void Gepelt(char32_t k) override;  // a typed control too is its one-cell stand-in
  void Gepeltek(std::string_view ascii) override { ki_.append(ascii); }
  void Visszatorol(std::size_t n) override;
  void KulcsraVar() override;
  void Megjelenit() override;
  // The current row again (the text since the last LF, less what was erased), from its start,
  // as a line editor shows it after a stop.
  void Ujra(Meret meret) override;
  const Kepernyo* Modell() const override { return nullptr; }

 private:
  // The current row gathered: sor_ takes the bytes of ki_ from sorEleje_ on.
  void Osszegyujt();

  Eszkoz& eszkoz_;
  bool bejelent_;
  std::string ki_;    // not yet written
  std::string iras_;  // the write in progress (kept for its capacity)
  // The current row as shown: sor_, then ki_'s bytes from sorEleje_ on.
  std::string sor_;
  std::size_t sorEleje_ = 0;
};

}  // namespace konzol
