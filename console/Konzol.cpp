// The console operations on a device: each changes what the device shows (the screen's model or
// the plain transcript) and is made visible before it returns; keys come from the device, with a
// key's extended code owed to the next read.
#include "console/Konzol.hpp"

#include <atomic>
#include <charconv>
#include <chrono>
#include <memory>

#include "console/Konverzio.hpp"
#include "console/KonzolMag.hpp"
#include "console/RendszerEszkoz.hpp"
#include "console/Utf8.hpp"

namespace konzol {

Konzol::Konzol(Eszkoz& eszkoz) : eszkoz_(eszkoz), kimenet_(KimenetKeszit(eszkoz)), elore_(eszkoz.Elore()) {}

void Konzol::AblakBeallit(int x1, int y1, int x2, int y2) {
  Ujrarajzol();  // a terminal that grew since the last wait: the window may fit it now
  kimenet_->AblakBeallit(x1, y1, x2, y2);
  Frissit();
}

void Konzol::HatterSzin(int c) { kimenet_->HatterSzin(c); }

void Konzol::SzovegSzin(int c) { kimenet_->SzovegSzin(c); }

void Konzol::AblakTorles() {
  kimenet_->Torol();
  Frissit();
}

void Konzol::Szunet(std::uint16_t ezredmasodperc) {
  Kiurit();
  eszkoz_.Szunet(ezredmasodperc);
}

char32_t Konzol::BillentyuOlvas() {
  if (!fuggoKod_) kimenet_->KulcsraVar();  // an owed extended code is no wait
  const Billentyu b = Kovetkezo();
  if (b.kar == 0) fuggoKod_ = b.kod;
  return b.kar;
}

void Konzol::Ir(std::string_view utf8) {
  kimenet_->Ir(utf8);
  Frissit();
}

void Konzol::IrJobbra(std::string_view utf8, int szelesseg) {
  const std::size_t hossz = KarakterSzam(utf8);
  if (szelesseg > 0 && static_cast<std::size_t>(szelesseg) > hossz) {
    kimenet_->Szokozok(static_cast<std::size_t>(szelesseg) - hossz);
  }
  kimenet_->Ir(utf8);
  Frissit();
}

void Konzol::SorVege() {
  kimenet_->SorVege();
  Frissit();
}

std::int32_t Konzol::EgeszOlvas() {
  const SorOlvaso::Eredmeny e = sorok_.EgeszOlvas(*this, *this);
  hiba_ = hiba_ || e.hiba;
  return e.ertek;
}

bool Konzol::HibaKivesz() {
  const bool volt = hiba_;
  hiba_ = false;
  return volt;
}

// An owed extended code first; after a CR, an LF that came with it is part of it.
Kulcsok Konzol::Kovetkezok(std::span<char> hely) {
  if (fuggoKod_) {
    const auto kod = *fuggoKod_;
    fuggoKod_.reset();
    return {{}, Billentyu::MasodikFele(kod)};
  }
  if (crUtan_) {
    // CR LF arriving together is one line end, as files and pipes write it.
    crUtan_ = false;
    const auto kesz = Keszek(hely);
    if (kesz && (!kesz->futam.empty() || kesz->kulcs != Billentyu::Karakter(U'\n'))) return Emlekez(*kesz);
  }
  return Emlekez(Varakozva(hely));
}

// A run where the device has one in hand, else one key: the line editor's one call a key.
Kulcsok Konzol::Kovetkezok(std::size_t legfeljebb) {
  return Kovetkezok(std::span<char>(futam_.data(), std::min(legfeljebb, futam_.size())));
}

Kulcsok Konzol::Emlekez(Kulcsok k) {
  crUtan_ = k.futam.empty() && k.kulcs == Billentyu::Karakter(U'\r');
  return k;
}

std::optional<Kulcsok> Konzol::Keszek(std::span<char> hely) {
  Kulcsok k;
  if (Olvas(k, hely, 0) == Bemenet::Adat) return k;
  return std::nullopt;
}

Kulcsok Konzol::Varakozva(std::span<char> hely) {
  for (;;) {
    Kulcsok k;
    if (eszkoz_.Elore() && Olvas(k, hely, 0) == Bemenet::Adat) return k;
    Kiurit();  // whatever waits for a person is on the screen first
    Ujrarajzol();
    eszkoz_.VarakozasElott();
    const Bemenet r = Olvas(k, hely, -1);
    if (r == Bemenet::Adat) return k;
    if (r == Bemenet::Vege) throw KonzolLeallas{BemenetVegeStatusz, "tomb-proba: a bemenet véget ért"};
  }
}

// A read, and whether keys are left in hand after it: the output side takes that from here.
Bemenet Konzol::Olvas(Kulcsok& k, std::span<char> hely, int varakozasMs) {
  const Bemenet r = eszkoz_.Olvas(k, hely, varakozasMs);
  elore_ = eszkoz_.Elore();
  return r;
}

void Konzol::Ujrarajzol() {
  const std::optional<Meret> meret = eszkoz_.Ujrarajzolas();
  if (!meret) return;
  kimenet_->Ujra(*meret);
  Kiurit();
}

void Konzol::Visszhangoz(char32_t k) {
  kimenet_->Gepelt(k);
  Frissit();
}

void Konzol::VisszhangozTobb(std::string_view ascii) {
  kimenet_->Gepeltek(ascii);
  Frissit();
}

void Konzol::Visszatorol(std::size_t n) {
  kimenet_->Visszatorol(n);
  Frissit();
}

void Konzol::Sorvege() { SorVege(); }

void Konzol::Frissit() {
  // Typed-ahead keys (a paste) are still to be handled: the screen is brought up to date once
  // they run out, in one write instead of one per key.
  if (!elore_) Kiurit();
}

void Konzol::Kiurit() { kimenet_->Megjelenit(); }

namespace {

// A lock of C++20 atomics (test, wait, notify): <mutex> of libc++ on glibc needs GNU extensions,
// which a POSIX-only build does not have.
class Zar {
 public:
  void Fog() {
    while (foglalt_.test_and_set(std::memory_order_acquire)) foglalt_.wait(true, std::memory_order_relaxed);
  }
  bool Probal() { return !foglalt_.test_and_set(std::memory_order_acquire); }
  void Enged() {
    foglalt_.clear(std::memory_order_release);
    foglalt_.notify_one();
  }

 private:
  std::atomic_flag foglalt_;  // clear from the start
};

// Holds the lock for its scope.
class Zarva {
 public:
  explicit Zarva(Zar& zar) : zar_(zar) { zar_.Fog(); }
  Zarva(const Zarva&) = delete;
  Zarva& operator=(const Zarva&) = delete;
  ~Zarva() { zar_.Enged(); }

 private:
  Zar& zar_;
};

// The current console and the lock that serialises the operations on it. Never destroyed: a
// static object's destructor may still write after every other static has gone.
struct Kozos {
  Zar zar;
  Konzol* aktualis = nullptr;  // the program's own (Aktival), else the system's once made
  bool sajatKesz = false;      // the system's console was made: the form is chosen
  bool teljes = false;         // TeljesKepernyo asked for the full screen
  bool vege = false;           // the system's console has gone with the statics
};

Kozos& Allapot() {
  static Kozos* const kozos = new Kozos;
  return *kozos;
}

// The console of a program that set none up: the system's, set up on first use, and given back
// when the program ends. The program's locale stays its own.
struct SajatKonzol {
  explicit SajatKonzol(bool teljes) : eszkoz(RendszerEszkoz({.teljesKepernyo = teljes})), konzol(*eszkoz) {}
  SajatKonzol(const SajatKonzol&) = delete;
  SajatKonzol& operator=(const SajatKonzol&) = delete;
  ~SajatKonzol() {
    try {
      konzol.Kiurit();
    } catch (const KonzolLeallas&) {
      // The screen is gone; the device still gives the terminal back.
    }
  }

  std::unique_ptr<Eszkoz> eszkoz;
  Konzol konzol;
};

// The system's console for the whole run. Its end (with the statics) leaves no dangling current
// console; a thread still inside an operation gets a moment to finish it.
struct Rendszeri : SajatKonzol {
  using SajatKonzol::SajatKonzol;
  Rendszeri(const Rendszeri&) = delete;
  Rendszeri& operator=(const Rendszeri&) = delete;
  ~Rendszeri() {
    Kozos& k = Allapot();
    // About a second, then the end goes on anyway: a thread waiting for a key keeps the lock.
    const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    bool zarva = k.zar.Probal();
    while (!zarva && std::chrono::steady_clock::now() < hatar) zarva = k.zar.Probal();
    if (k.aktualis == &konzol) k.aktualis = nullptr;
    k.vege = true;
    if (zarva) k.zar.Enged();
  }
};

// The system's console, made on first use (under the lock).
Konzol& RendszeriKonzol(Kozos& k) {
  static Rendszeri rendszeri(k.teljes);
  k.sajatKesz = true;
  return rendszeri.konzol;
}

// One console operation, under the lock. After the system's console has gone, each operation
// gets a console of its own, given back when it is done.
template <class Muvelet>
decltype(auto) Vegez(Muvelet&& muvelet) {
  Kozos& k = Allapot();
  Zarva zarva(k.zar);
  if (k.aktualis == nullptr && k.vege) {
    SajatKonzol egyszeri(false);
    return muvelet(egyszeri.konzol);
  }
  if (k.aktualis == nullptr) k.aktualis = &RendszeriKonzol(k);
  return muvelet(*k.aktualis);
}

}  // namespace

void Aktival(Konzol* konzol) {
  Kozos& k = Allapot();
  Zarva zarva(k.zar);
  k.aktualis = konzol;
}

bool TeljesKepernyo() {
  Kozos& k = Allapot();
  Zarva zarva(k.zar);
  if (k.sajatKesz || k.aktualis != nullptr) return k.teljes;
  k.teljes = true;
  return true;
}

void AblakBeallit(int x1, int y1, int x2, int y2) {
  Vegez([&](Konzol& k) { k.AblakBeallit(x1, y1, x2, y2); });
}
void HatterSzin(int c) {
  Vegez([&](Konzol& k) { k.HatterSzin(c); });
}
void SzovegSzin(int c) {
  Vegez([&](Konzol& k) { k.SzovegSzin(c); });
}
void AblakTorles() {
  Vegez([](Konzol& k) { k.AblakTorles(); });
}
void Szunet(std::uint16_t ezredmasodperc) {
  Vegez([&](Konzol& k) { k.Szunet(ezredmasodperc); });
}
char32_t BillentyuOlvas() {
  return Vegez([](Konzol& k) { return k.BillentyuOlvas(); });
}
void SzovegIr(std::string_view utf8) {
  Vegez([&](Konzol& k) { k.Ir(utf8); });
}
void JobbraIr(std::string_view utf8, int szelesseg) {
  Vegez([&](Konzol& k) { k.IrJobbra(utf8, szelesseg); });
}
void EgeszIr(std::int32_t ertek) {
  char jegyek[12];  // the sign and ten digits of the smallest int32
  const char* const vege = std::to_chars(jegyek, jegyek + sizeof jegyek, ertek).ptr;
  Vegez([&](Konzol& k) { k.Ir({jegyek, static_cast<std::size_t>(vege - jegyek)}); });
}
void SorVege() {
  Vegez([](Konzol& k) { k.SorVege(); });
}
std::int32_t EgeszOlvas() {
  return Vegez([](Konzol& k) { return k.EgeszOlvas(); });
}
bool HibaKivesz() {
  return Vegez([](Konzol& k) { return k.HibaKivesz(); });
}

std::optional<std::int32_t> SzovegbolEgesz(std::string_view utf8) {
  return konzol::SzovegbolEgesz(std::u32string_view(Dekodol(utf8)));
}

}  // namespace konzol
