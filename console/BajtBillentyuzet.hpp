// Keys from a byte stream: the decoder fed from a byte source, with the Esc timeout that tells a
// lone Esc from the start of a sequence. Shared by the devices whose keyboard sends bytes.
#pragma once
#include <span>
#include <string>

#include "console/Billentyuk.hpp"
#include "console/Eszkoz.hpp"

namespace konzol {

// Where the bytes come from: appends what arrives, waiting at most varakozasMs (negative: until
// something comes, or the screen must be repainted, which is IdoLejart).
class BajtForras {
 public:
  virtual Bemenet BajtOlvas(std::string& hova, int varakozasMs) = 0;
  // A character that came as a keyboard protocol's sequence, offered as the byte it stands for:
  // true when it is one of the source's signal keys and has acted (the key is then gone).
  virtual bool JelKulcs(unsigned char /*bajt*/) { return false; }

 protected:
  ~BajtForras() = default;
};

inline constexpr int EscIdo = 50;  // ms without a further byte that make a lone Esc the Esc key

class BajtBillentyuzet {
 public:
  explicit BajtBillentyuzet(BajtForras& forras) : forras_(forras) {}

  // The next keys, as Eszkoz::Olvas gives them.
  Bemenet Olvas(Kulcsok& hova, std::span<char> hely, int varakozasMs);
  // Bytes are in hand that make or may make a key.
  bool Elore() const { return dekoder_.Fuggoben(); }
  Dekoder& Dekodolo() { return dekoder_; }

 private:
  bool Jelzes(const Billentyu& b);  // b was a signal key, which has acted
  // The decoder's next keys into hova, a signal key among them acted on and passed: whether any.
  bool Vesz(Kulcsok& hova, std::span<char> hely, bool idoLejart);

  BajtForras& forras_;
  Dekoder dekoder_;
};

}  // namespace konzol
