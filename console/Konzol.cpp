// The console operations on a device: each changes what the device shows (the screen's model or
// the plain transcript) and is made visible before it returns; keys come from the device, with a
// key's extended code owed to the next read.
#include "console/Konzol.hpp"

#include <charconv>
#include <memory>

#include "console/Konverzio.hpp"
#include "console/RendszerEszkoz.hpp"
#include "console/Utf8.hpp"

namespace konzol {

namespace {

Konzol* aktualis = nullptr;  // the one current console

}  // namespace

Konzol::Konzol(Eszkoz& eszkoz) : eszkoz_(eszkoz), kimenet_(KimenetKeszit(eszkoz)) {}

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

Billentyu Konzol::Kovetkezo() {
  if (fuggoKod_) {
    const auto kod = *fuggoKod_;
    fuggoKod_.reset();
    return Billentyu::MasodikFele(kod);
  }
  if (crUtan_) {
    // CR LF arriving together is one line end, as files and pipes write it.
    crUtan_ = false;
    const auto kesz = KeszBillentyu();
    if (kesz && *kesz != Billentyu::Karakter(U'\n')) return Emlekez(*kesz);
  }
  return Emlekez(VarBillentyu());
}

// Printable keys: none is the LF of a CR LF, nor has an extended code to wait behind.
std::size_t Konzol::Karakterek(char* cel, std::size_t legfeljebb) {
  if (fuggoKod_) return 0;
  const std::size_t n = eszkoz_.Karakterek(cel, legfeljebb);
  if (n > 0) crUtan_ = false;
  return n;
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
  kimenet_->Ujra(*meret);
  Kiurit();
}

void Konzol::Visszhangoz(char32_t k) {
  kimenet_->Jel(k);
  Frissit();
}

void Konzol::VisszhangozTobb(std::string_view ascii) {
  kimenet_->Jelek(ascii);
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
  if (!eszkoz_.Elore()) Kiurit();
}

void Konzol::Kiurit() { kimenet_->Megjelenit(); }

void Aktival(Konzol* konzol) { aktualis = konzol; }

namespace {

// The console of a program that set none up: the system's, set up on first use as the program's
// own is, and given back when the program ends. The program's locale stays its own.
struct SajatKonzol {
  std::unique_ptr<Eszkoz> eszkoz = RendszerEszkoz();
  Konzol konzol{*eszkoz};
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
void EgeszIr(std::int32_t ertek) {
  char jegyek[12];  // the sign and ten digits of the smallest int32
  const char* const vege = std::to_chars(jegyek, jegyek + sizeof jegyek, ertek).ptr;
  Aktualis().Ir({jegyek, static_cast<std::size_t>(vege - jegyek)});
}
void SorVege() { Aktualis().SorVege(); }
std::int32_t EgeszOlvas() { return Aktualis().EgeszOlvas(); }
bool HibaKivesz() { return Aktualis().HibaKivesz(); }

std::optional<std::int32_t> SzovegbolEgesz(std::string_view utf8) {
  return konzol::SzovegbolEgesz(std::u32string_view(Dekodol(utf8)));
}

}  // namespace konzol
