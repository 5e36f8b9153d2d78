// The POSIX device: standard input and output as a terminal (raw mode, alternate screen,
// signals, the renderer's bytes) or as plain streams. Everything it changes is given back when
// it goes. Its jobs are in files of their own: the line discipline (TerminalModok), the signal
// keys and the stop (TerminalJelKulcsok), the keyboard question's answers
// (TerminalEgyeztetes), the read loop (TerminalOlvasas) and the writes (TerminalIras).
#pragma once
#include <ctime>
#include <optional>

#include "console/BajtBillentyuzet.hpp"
#include "console/Billentyuzetmod.hpp"
#include "console/Eszkoz.hpp"
#include "console/Karakterkeszlet.hpp"
#include "console/Kepessegek.hpp"
#include "console/Megjelenito.hpp"
#include "console/Visszaallito.hpp"

namespace konzol {

class TerminalEszkoz final : public Eszkoz, private BajtForras {
 public:
  // Takes standard input and output, on a terminal as cells when teljesKepernyo, else as the
  // plain stream. Throws KonzolLeallas when the terminal cannot be set up.
  explicit TerminalEszkoz(bool teljesKepernyo);

  bool Kepernyos() const override { return terminal_; }
  Meret KezdoMeret() const override { return kezdoMeret_; }
  Bemenet Olvas(Kulcsok& hova, std::span<char> hely, int varakozasMs) override {
    return billentyuzet_.Olvas(hova, hely, varakozasMs);
  }
  // The cursor's cell shown as the renderer wants it while a person is waited for.
  void VarakozasElott() override;
  bool Elore() override { return billentyuzet_.Elore(); }
  void Megjelenit(Kepernyo& kepernyo) override;
  void Kiir(std::string_view bajtok) override;
  // The pause; while the keyboard question's answers are owed, they are read meanwhile.
  void Szunet(int ezredmasodperc) override;
  std::optional<Meret> Ujrarajzolas() override;

 private:
  Bemenet BajtOlvas(std::string& hova, int varakozasMs) override;  // BajtForras: standard input
  // The same check as the bytes read: Atad acts on a signal key and keeps any other byte.
  bool JelKulcs(unsigned char b) override {
    std::string egy;
    return !Atad(egy, {reinterpret_cast<const char*>(&b), 1});
  }
  // The bytes read as the terminal sent them: the answers taken out, the signal keys acted
  // on, the rest converted to UTF-8 into hova. True when hova grew.
  bool Bevesz(std::string& hova, std::string_view nyers);
  // The start of an answer that a key could start, held too long: typed keys after all.
  bool TartottatFelad(std::string& hova);
  // Ms until a held start of an answer is given up (-1: none held that a key could start).
  int TartasHatra() const;
  // The poll's timeout: what is left of the caller's wait (-1: no end), or less where a held
  // start of an answer is given up sooner, or the modes' wait for the first answers ends.
  int VarakozasIdo(int varakozasMs, const timespec& hatarido) const;
  // One read of standard input: Adat when hova grew, Vege at its end; nothing where the wait
  // goes on (only answers or signal keys came, or the read was interrupted).
  std::optional<Bemenet> Beolvas(std::string& hova);
  // The signal keys among the bytes, which act at once, the rest converted into hova.
  bool Atad(std::string& hova, std::string_view bajtok);
  // Ctrl-Z or SIGTSTP: the terminal given back, the process stopped (from the key, as the
  // terminal would stop it), then taken again.
  void Felfuggeszt(bool billentyurol);
  void ValaszokraVarMegallas();
  void ModokMentese();
  // Raw mode (or no echo), the alternate screen (with the keyboard question first time) and
  // the keyboard's modes.
  void Atvesz(bool kerdessel);
  // What the answers that came say, put in force at once: the keyboard's modes, the margins.
  void Valaszolt();
  void Potkerdez();
  void MargokFrissit();
  void ModokFrissit();
  // The window for the first answers over with none: the modes set without them.
  void ModokValaszNelkul();
  void KilepoFrissit();
  bool ValaszraVar() const { return kerdezve_ && !valasz_.Kesz(); }

  Karakterkeszlet keszlet_{HelyiKeszlet()};  // the bytes on the terminal, both ways
  Kepessegek kepessegek_;
  bool terminal_;         // the output is a terminal that can address its cursor
  bool nyers_;            // standard input is a terminal we put in raw mode
  bool csendes_ = false;  // standard output alone is a terminal: its echo is off
  bool folytatva_ = false;  // taken back after a stop, not yet shown again
  Meret kezdoMeret_;
  Meret meret_;           // the renderer's size
  Megjelenito megjelenito_;
  bool rajzolt_ = false;  // the renderer has drawn a frame
  bool kerdezve_ = false;  // the keyboard question is out
  bool potkerdezve_ = false;  // what the first answers allow asked too (or nothing to ask)
  bool modokVarnak_ = false;  // the keyboard's modes wait for the first answers or their window
  BillentyuzetValasz valasz_;
  timespec valaszHatarido_{};  // the end of the window the terminal has to answer in
  std::string megallasElott_;  // keys read while a stop waited for the answers, not yet taken
  timespec tartasVege_{};  // when the start of an answer now held is given up
  BillentyuzetModok billentyuzetModok_;
  BajtBillentyuzet billentyuzet_{*this};
  std::string kilepo_;         // the exit bytes the signal handlers write
  Visszaallito visszaallito_;  // last member: undone first
};

}  // namespace konzol
