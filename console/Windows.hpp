// The Win32 console device: the model's cells straight into the console's buffer, key events
// with their scan codes straight to PC codes; plain streams when the standard handles are no
// console. What it changes (input mode, the window's cells, the cursor) it gives back.
#pragma once
#include <atomic>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "console/BajtBillentyuzet.hpp"
#include "console/Eszkoz.hpp"
#include "console/WinBillentyu.hpp"
#include "console/WinKeret.hpp"

namespace konzol {

class WindowsEszkoz final : public Eszkoz, private BajtForras {
 public:
  // Takes the standard input and output handles.
  WindowsEszkoz();
  ~WindowsEszkoz() override;
  WindowsEszkoz(const WindowsEszkoz&) = delete;
  WindowsEszkoz& operator=(const WindowsEszkoz&) = delete;

  bool Kepernyos() const override { return konzolKi_; }
  Meret KezdoMeret() const override { return keret_.Meretje(); }
  Bemenet Olvas(Kulcsok& hova, std::span<char> hely, int varakozasMs) override;
  bool Elore() override;
  void Megjelenit(Kepernyo& kepernyo) override;
  void Kiir(std::string_view bajtok) override;
  void Szunet(int ezredmasodperc) override;
  std::optional<Meret> Ujrarajzolas() override;

  // The console as it was found; once, whoever calls first (the end, or a console event).
  void Visszaad();
  // Ctrl-C reported by the console, on its handler's thread: the program leaves with 130, as
  // it does for the key.
  void Megszakitas();

 private:
  Bemenet BajtOlvas(std::string& hova, int varakozasMs) override;  // BajtForras: a pipe or a file
  void Atvesz();           // the window's place, size and cells, the cursor; raw key input
  bool Esemenyek();        // the waiting input records into kulcsok_; false when reading fails
  void Kurzor(const Kepernyo& k);
  bool AblakValtozott() const;  // the window is no longer where or as large as drawn on
  void MegszakitasraKilep() const;  // throws KonzolLeallas(130) once Ctrl-C was reported

  // What was found, to give back: the input mode, the window's place and cells, the cursor.
  struct Talalt {
    unsigned long mod = 0;
    int bal = 0, felso = 0;
    Meret meret{0, 0};
    std::vector<WinCella> cellak;
    int kurzorX = 0, kurzorY = 0;
  };

  void* be_;
  void* ki_;
  void* megszakitas_ = nullptr;  // an event: Ctrl-C reported, for the reading thread
  bool konzolBe_ = false;
  bool konzolKi_ = false;
  Talalt talalt_;
  std::atomic<bool> visszaadva_{false};  // given back already: by the end or by a console event
  int bal_ = 0;  // the window's top-left cell in the buffer, where the model is drawn
  int felso_ = 0;
  std::optional<std::pair<int, int>> kurzor_;  // where the cursor was last put
  WinKeret keret_{AlapMeret};
  WinBillentyuAtalakito atalakito_;
  std::deque<Billentyu> kulcsok_;  // keys read from the console, not yet taken
  bool ujrarajz_ = false;          // the window was resized
  BajtBillentyuzet billentyuzet_{*this};
};

}  // namespace konzol
