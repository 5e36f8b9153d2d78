// A console on a scripted device: typed bytes come in bursts, and the screen is captured each
// time the program waits for a person (a read with nothing left to decode).
#pragma once
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/BajtBillentyuzet.hpp"
#include "console/Eszkoz.hpp"
#include "console/Kepernyo.hpp"
#include "console/KonzolMag.hpp"
#include "console/Megjelenito.hpp"

namespace teszt {

// The rows of a screen as UTF-8 text, trailing blanks dropped, one string per row.
std::vector<std::string> Sorok(const konzol::Kepernyo& k);
// The first n of the rows.
std::vector<std::string> Elso(const std::vector<std::string>& sorok, std::size_t n);

// An integer line read through the current console, and the error status it left.
struct Olvasas {
  std::int32_t ertek;
  bool hiba;
};
Olvasas Olvas();
// True when every cell of the rectangle has the attribute.
bool MindAttr(const konzol::Kepernyo& k, const konzol::Ablak& hol, konzol::Attr attr);

// Its own renderer takes sizes within MaxMeret, as a device's must; the sizes it reports are
// the script's, unclipped, as a terminal's would be.
class SzkriptEszkoz final : public konzol::Eszkoz, private konzol::BajtForras {
 public:
  explicit SzkriptEszkoz(konzol::Meret meret = konzol::AlapMeret, bool terminal = true,
                         konzol::Kepessegek kepessegek = {});

  // One burst of typed bytes; a read that waits with a timeout never gets the next burst.
  void Gepel(std::string_view bajtok) { sorban_.push_back({std::string(bajtok), std::nullopt}); }
  // The terminal takes this size before the next burst: the wait that meets it asks for a
  // repaint (no screen is captured for it), and the wait after it captures the screen.
  void Atmeretez(konzol::Meret meret) { sorban_.push_back({{}, meret}); }
  // The terminal takes this size now, between two operations of the program.
  void AtmeretezMost(konzol::Meret meret) { ujMeret_ = meret; }
  // The keys come from a pipe, not a keyboard: ESC before a key is the Esc key.
  void Csobol() { billentyuzet_.Dekodolo().EscAlt(false); }
  // Write failures from the n-th write on (a frame or plain bytes; 0: the first).
  void IrasHibaTol(int n) { hibaTol_ = n; }

  // The screen at every wait for a person, taken before the next burst is handed over.
  std::vector<std::vector<std::string>> varakozasok;
  std::vector<konzol::Kepernyo> varakozasKepek;
  std::string kiirt;    // every byte written: the renderer's, or the plain stream's
  std::vector<std::size_t> bajtokVarasnal;  // kiirt's size at every wait
  std::vector<int> irasokVarasnal;          // the writes made by every wait
  int szunetMs = 0;     // pauses asked for, in all
  int kulcsOlvasasok = 0;  // the console's key reads (a run or a key each)

  void Figyel(const konzol::Konzol* k) { konzol_ = k; }

  bool Kepernyos() const override { return terminal_; }
  konzol::Meret KezdoMeret() const override { return meret_; }
  konzol::Bemenet Olvas(konzol::Kulcsok& hova, std::span<char> hely, int varakozasMs) override {
    ++kulcsOlvasasok;
    return billentyuzet_.Olvas(hova, hely, varakozasMs);
  }
  bool Elore() override { return billentyuzet_.Elore(); }
  void VarakozasElott() override;
  void Megjelenit(konzol::Kepernyo& kepernyo) override;
  void Kiir(std::string_view bajtok) override;
  void Szunet(int ms) override { szunetMs += ms; }
  std::optional<konzol::Meret> Ujrarajzolas() override;

 private:
  konzol::Bemenet BajtOlvas(std::string& hova, int varakozasMs) override;  // the script's bursts

  konzol::Meret meret_;
  bool terminal_;
  konzol::Megjelenito megjelenito_;
  konzol::BajtBillentyuzet billentyuzet_{*this};
  struct Lepes {
    std::string bajtok;
    std::optional<konzol::Meret> meret;  // a resize instead of bytes
  };
  std::deque<Lepes> sorban_;
  std::optional<konzol::Meret> ujMeret_;  // resized, not yet repainted
  int hibaTol_ = -1;
  int kiirasok_ = 0;
  const konzol::Konzol* konzol_ = nullptr;
};

// The fixture: a scripted device with a console made current for the test's lifetime.
class SzkriptKonzol {
 public:
  explicit SzkriptKonzol(std::initializer_list<std::string_view> burstok = {},
                         konzol::Meret meret = konzol::AlapMeret, konzol::Kepessegek kepessegek = {});
  ~SzkriptKonzol();
  SzkriptKonzol(const SzkriptKonzol&) = delete;
  SzkriptKonzol& operator=(const SzkriptKonzol&) = delete;

  const konzol::Kepernyo& Kep() const { return *konzol->Modell(); }  // a screen device's
  std::vector<std::string> Sorok() const { return teszt::Sorok(Kep()); }

  SzkriptEszkoz eszkoz;
  std::unique_ptr<konzol::Konzol> konzol;
};

}  // namespace teszt
