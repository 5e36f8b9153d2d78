// The console operations on a device: each changes the model and is made visible before it
// returns; keys come from the device, with a key's extended code owed to the next read.
#include "console/Konzol.hpp"

#include <algorithm>
#include <clocale>
#include <memory>

#include "console/Konverzio.hpp"
#include "console/Rajzolando.hpp"
#include "console/RendszerEszkoz.hpp"
#include "console/Utf8.hpp"

namespace konzol {

namespace {

Konzol* aktualis = nullptr;  // the one current console

// What the plain stream shows of a character written to the screen: controls that move the
// cursor stay; every other character as the screen draws its cell, so that no control, bidi
// mark or combining character acts on whatever reads the stream.
void SimanHozzafuz(std::string& cel, char32_t k, bool mozgato) {
  if (mozgato && (k == U'\n' || k == U'\r' || k == U'\b')) {
    cel.push_back(static_cast<char>(k));
  } else if (k == 7 && mozgato) {
    // BEL does nothing on the screen.
  } else {
    Hozzafuz(cel, Rajzolando(k));
  }
}

}  // namespace

Konzol::Konzol(Eszkoz& eszkoz)
    : eszkoz_(eszkoz),
      kepernyo_(Korlatoz(eszkoz.KezdoMeret()).szelesseg, Korlatoz(eszkoz.KezdoMeret()).magassag) {}

void Konzol::AblakBeallit(int x1, int y1, int x2, int y2) {
  Ujrarajzol();  // a terminal that grew since the last wait: the window may fit it now
  kepernyo_.AblakBeallit(x1, y1, x2, y2);
  Frissit();
}

void Konzol::HatterSzin(int c) { kepernyo_.HatterSzin(c); }

void Konzol::SzovegSzin(int c) { kepernyo_.SzovegSzin(c); }

void Konzol::AblakTorles() {
  kepernyo_.Torol();
  Frissit();
}

void Konzol::Szunet(std::uint16_t ezredmasodperc) {
  Kiurit();
  eszkoz_.Szunet(ezredmasodperc);
}

char32_t Konzol::BillentyuOlvas() {
  const Billentyu b = Kovetkezo();
  if (b.kar == 0) fuggoKod_ = b.kod;
  return b.kar;
}

void Konzol::Ir(std::string_view utf8) {
  Kiirando(Dekodol(utf8));
  Frissit();
}

void Konzol::IrJobbra(std::string_view utf8, int szelesseg) {
  const std::u32string szoveg = Dekodol(utf8);
  const auto hossz = static_cast<long long>(szoveg.size());
  if (szelesseg > hossz) Kiirando(std::u32string(static_cast<std::size_t>(szelesseg - hossz), U' '));
  Kiirando(szoveg);
  Frissit();
}

void Konzol::SorVege() {
  Kiirando(U"\r\n");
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

Billentyu Konzol::Kovetkezo() {
  if (fuggoKod_) {
    const auto kod = *fuggoKod_;
    fuggoKod_.reset();
    return Billentyu::Karakter(kod);
  }
  if (crUtan_) {
    // CR LF arriving together is one line end, as files and pipes write it.
    crUtan_ = false;
    const auto kesz = KeszBillentyu();
    if (kesz && *kesz != Billentyu::Karakter(U'\n')) return Emlekez(*kesz);
  }
  return Emlekez(VarBillentyu());
}

Billentyu Konzol::Emlekez(Billentyu b) {
  crUtan_ = b == Billentyu::Karakter(U'\r');
  return b;
}

std::optional<Billentyu> Konzol::KeszBillentyu() {
  Billentyu b;
  if (eszkoz_.Olvas(b, 0) == Bemenet::Adat) return b;
  return std::nullopt;
}

Billentyu Konzol::VarBillentyu() {
  for (;;) {
    Billentyu b;
    if (eszkoz_.Elore() && eszkoz_.Olvas(b, 0) == Bemenet::Adat) return b;
    Kiurit();  // whatever waits for a person is on the screen first
    Ujrarajzol();
    const Bemenet r = eszkoz_.Olvas(b, -1);
    if (r == Bemenet::Adat) return b;
    if (r == Bemenet::Vege) throw KonzolLeallas{BemenetVegeStatusz, "tomb-proba: a bemenet véget ért"};
  }
}

void Konzol::Ujrarajzol() {
  const std::optional<Meret> meret = eszkoz_.Ujrarajzolas();
  if (!meret) return;
  Kovet(*meret);
  Kiurit();
}

// The model grows with the terminal, up to the cap, and never shrinks: what a smaller terminal
// cannot show is kept for when it grows again.
void Konzol::Kovet(Meret meret) {
  const Meret uj = Korlatoz({std::max(meret.szelesseg, kepernyo_.Szelesseg()),
                             std::max(meret.magassag, kepernyo_.Magassag())});
  if (uj.szelesseg == kepernyo_.Szelesseg() && uj.magassag == kepernyo_.Magassag()) return;
  kepernyo_.Novel(uj.szelesseg, uj.magassag);
}

void Konzol::Visszhangoz(char32_t k) {
  kepernyo_.IrJel(k);
  if (!eszkoz_.Kepernyos()) SimanHozzafuz(sima_, k, false);
  Frissit();
}

void Konzol::Visszatorol(std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    kepernyo_.Visszatorol();
    if (!eszkoz_.Kepernyos()) sima_ += "\b \b";
  }
  Frissit();
}

void Konzol::Sorvege() { SorVege(); }

void Konzol::Kiirando(std::u32string_view szoveg) {
  kepernyo_.Ir(szoveg);
  if (!eszkoz_.Kepernyos()) {
    for (char32_t k : szoveg) SimanHozzafuz(sima_, k, true);
  }
}

void Konzol::Frissit() {
  // Typed-ahead keys (a paste) are still to be handled: the screen is brought up to date once
  // they run out, in one write instead of one per key.
  if (!eszkoz_.Elore()) Kiurit();
}

void Konzol::Kiurit() {
  if (eszkoz_.Kepernyos()) {
    eszkoz_.Megjelenit(kepernyo_);
    return;
  }
  kepernyo_.Atvesz();
  if (sima_.empty()) return;
  std::string ki;
  ki.swap(sima_);
  eszkoz_.Kiir(ki);
}

void Aktival(Konzol* konzol) { aktualis = konzol; }

namespace {

// The console of a program that set none up: the system's, set up on first use as the program's
// own would be, and given back when the program ends.
// Character widths for the renderer, as the program's own main sets them after its device.
Eszkoz& SzelessegekkelEgyutt(Eszkoz& eszkoz) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  return eszkoz;
}

struct SajatKonzol {
  std::unique_ptr<Eszkoz> eszkoz = RendszerEszkoz();
  Konzol konzol{SzelessegekkelEgyutt(*eszkoz)};
  ~SajatKonzol() {
    try {
      konzol.Kiurit();
    } catch (const KonzolLeallas&) {
      // The screen is gone; the device still gives the terminal back.
    }
  }
};

}  // namespace

Konzol& Aktualis() {
  if (aktualis == nullptr) {
    static SajatKonzol sajat;
    aktualis = &sajat.konzol;
  }
  return *aktualis;
}

void AblakBeallit(int x1, int y1, int x2, int y2) { Aktualis().AblakBeallit(x1, y1, x2, y2); }
void HatterSzin(int c) { Aktualis().HatterSzin(c); }
void SzovegSzin(int c) { Aktualis().SzovegSzin(c); }
void AblakTorles() { Aktualis().AblakTorles(); }
void Szunet(std::uint16_t ezredmasodperc) { Aktualis().Szunet(ezredmasodperc); }
char32_t BillentyuOlvas() { return Aktualis().BillentyuOlvas(); }
void SzovegIr(std::string_view utf8) { Aktualis().Ir(utf8); }
void JobbraIr(std::string_view utf8, int szelesseg) { Aktualis().IrJobbra(utf8, szelesseg); }
void EgeszIr(std::int32_t ertek) { Aktualis().Ir(EgeszbolSzoveg(ertek)); }
void SorVege() { Aktualis().SorVege(); }
std::int32_t EgeszOlvas() { return Aktualis().EgeszOlvas(); }
bool HibaKivesz() { return Aktualis().HibaKivesz(); }

std::optional<std::int32_t> SzovegbolEgesz(std::string_view utf8) {
  return konzol::SzovegbolEgesz(std::u32string_view(Dekodol(utf8)));
}

}  // namespace konzol
