// The keyboard question's replies taken out of the input, and the bytes of the keyboard modes.
// Pure: no descriptor here (the device reads, BillentyuzetKerdes waits on a way out).
#include "console/Billentyuzetmod.hpp"

namespace konzol {

namespace {

constexpr char Esc = '\x1b';
constexpr char Csi = '\x9b';

// The state a mode's report ("mode;state") gives the mode mod; 0 for another mode.
int ModAllapot(std::string_view parameterek, std::string_view mod) {
  if (!parameterek.starts_with(mod) || parameterek.size() != mod.size() + 2 || parameterek[mod.size()] != ';') return 0;
  const char c = parameterek.back();
  return c >= '0' && c <= '4' ? c - '0' : 0;
}

// The first number of a device attributes' reply ("?63;1;2c").
long ElsoSzam(std::string_view b) {
  long n = 0;
  for (std::size_t i = b.find('?') + 1; i < b.size() && b[i] >= '0' && b[i] <= '9' && n < 100000; ++i) n = n * 10 + (b[i] - '0');
  return n;
}

}  // namespace

std::string Kerdes(bool margoval) {
  std::string k(ProtokollKerdes);
  if (margoval) (k += MargoKerdes) += ModokKerdes;
  return k += Jelzo;
}

// What the bytes held are, their last one just come: an answer after CSI ? or CSI > (where
// asked), the cursor colour's report (where asked), the start of one, or none.
BillentyuzetValasz::Talalat BillentyuzetValasz::Vizsgal() const {
  const std::string_view b(tartott_, hossz_);
  const std::size_t i = b[0] == Csi ? 1 : 2;
  if (szinnel_ && b[0] == Esc && b.size() > 1 && b[1] == ']') return OscVizsgal(b);
  if (b[0] == Esc && b.size() > 1 && b[1] != '[') return Talalat::Nem;
  if (b.size() <= i) return Talalat::Reszleges;
  if (b[i] == '>' && margoval_) return MasikKulcsVizsgal(b.substr(i + 1));
  if (b[i] != '?') return Talalat::Nem;
  return KerdojelesVizsgal(b.substr(i + 1));
}

// After CSI ?: params u (the protocol's flags), params c (device attributes), mode ; state $ y
// (a mode's report, where asked), or the start of one.
BillentyuzetValasz::Talalat BillentyuzetValasz::KerdojelesVizsgal(std::string_view b) const {
  for (std::size_t i = 0; i < b.size(); ++i) {
    const char c = b[i];
    if ((c >= '0' && c <= '9') || c == ';') continue;
    if (c == '$' && margoval_) {
      if (i + 1 == b.size()) return Talalat::Reszleges;
      return b[i + 1] == 'y' ? Talalat::Mod : Talalat::Nem;
    }
    if (c == 'u') return Talalat::Protokoll;
    if (c == 'c') return Talalat::Da1;
    return Talalat::Nem;
  }
  return hossz_ < ValaszHatar ? Talalat::Reszleges : Talalat::Nem;
}

// After CSI >: XTQMODKEYS's reply "4 ; value m", or its start.
BillentyuzetValasz::Talalat BillentyuzetValasz::MasikKulcsVizsgal(std::string_view b) const {
  for (std::size_t i = 0; i < b.size(); ++i) {
    const char c = b[i];
    if ((c >= '0' && c <= '9') || c == ';') continue;
    return c == 'm' && b.starts_with("4;") ? Talalat::MasikKulcs : Talalat::Nem;
  }
  return b.size() < ValaszHatar ? Talalat::Reszleges : Talalat::Nem;
}

// ESC ] 12 ; colour, ended by BEL or ST (ESC \\): the cursor colour's report, or its start.
BillentyuzetValasz::Talalat BillentyuzetValasz::OscVizsgal(std::string_view b) const {
  constexpr std::string_view Eleje = "\x1b]12;";
  const std::string_view eleje = b.substr(0, Eleje.size());
  if (!Eleje.starts_with(eleje)) return Talalat::Nem;
  if (b.size() <= Eleje.size()) return Talalat::Reszleges;
  const char c = b.back();
  if (c == '\a' || (c == '\\' && b[b.size() - 2] == Esc)) return Talalat::Szin;
  if (b[b.size() - 2] == Esc) return Talalat::Nem;  // ESC and no ST: a key after all
  if (c == Esc || (c >= 0x20 && c <= 0x7E)) return b.size() < ValaszHatar ? Talalat::Reszleges : Talalat::Nem;
  return Talalat::Nem;
}

// The colour between "ESC ] 12 ;" and the end, kept as the terminal wrote it.
void BillentyuzetValasz::SzintVesz(std::string_view b) {
  const std::size_t vege = b.back() == '\a' ? b.size() - 1 : b.size() - 2;
  szinHossz_ = 0;
  for (std::size_t i = 5; i < vege; ++i) {
    if (b[i] == Esc) return;  // an ESC inside: not a colour
    szin_[szinHossz_++] = b[i];
  }
}

bool BillentyuzetValasz::KulcsLehet() const {
  return hossz_ == 1 || (hossz_ == 2 && tartott_[0] == Esc);
}

// The first db bytes held, passed on; what follows them kept at the front.
std::size_t BillentyuzetValasz::Elenged(char* ki, std::size_t db) {
  for (std::size_t i = 0; i < db; ++i) ki[i] = tartott_[i];
  for (std::size_t i = db; i < hossz_; ++i) tartott_[i - db] = tartott_[i];
  hossz_ -= db;
  if (db > 0) elozo_ = static_cast<unsigned char>(ki[db - 1]);
  return db;
}

// A byte with nothing held: the start of a reply, or a key.
std::size_t BillentyuzetValasz::Uj(char b, char* ki) {
  const bool csi = b == Csi && elozo_ < 0x80;
  if (!da1_ && (b == Esc || csi)) {
    tartott_[hossz_++] = b;
    return 0;
  }
  ki[0] = b;
  elozo_ = static_cast<unsigned char>(b);
  return 1;
}

std::size_t BillentyuzetValasz::Bajt(char b, char* ki) {
  if (hossz_ == 0) return Uj(b, ki);
  tartott_[hossz_++] = b;
  switch (Vizsgal()) {
    case Talalat::Reszleges: return 0;
    case Talalat::Nem: {
      // All but the last byte are keys; the last may start a reply of its own (a second ESC).
      const std::size_t n = Elenged(ki, hossz_ - 1);
      hossz_ = 0;
      return n + Uj(b, ki + n);
    }
    case Talalat::Protokoll: protokoll_ = true; break;
    case Talalat::Szin: SzintVesz({tartott_, hossz_}); break;
    case Talalat::MasikKulcs: {
      const std::string_view b2(tartott_, hossz_);
      const std::size_t p = b2.find(';') + 1;
      masikKulcsok_ = p < b2.size() - 1 && b2[p] >= '0' && b2[p] <= '3' && b2[p + 1] == 'm' ? b2[p] - '0' : -1;
      break;
    }
    case Talalat::Da1:
      da1_ = true;
      osztaly_ = ElsoSzam({tartott_, hossz_});
      break;
    case Talalat::Mod: {
      const std::string_view b2(tartott_, hossz_);
      const std::size_t eleje = b2.find('?') + 1;
      const std::string_view p = b2.substr(eleje, hossz_ - 2 - eleje);
      if (const int a = ModAllapot(p, "69"); a != 0) margoAllapot_ = a;
      if (const int a = ModAllapot(p, "1036"); a != 0) metaAllapot_ = a;
      if (const int a = ModAllapot(p, "1"); a != 0) kurzorAllapot_ = a;
      if (const int a = ModAllapot(p, "66"); a != 0) keypadAllapot_ = a;
      break;
    }
  }
  hossz_ = 0;
  elozo_ = static_cast<unsigned char>(b);
  return 0;
}

void BillentyuzetValasz::Etet(std::string_view bajtok, std::string& ki) {
  char puffer[ValaszHatar + 1];
  for (const char b : bajtok) ki.append(puffer, Bajt(b, puffer));
}

void BillentyuzetValasz::Felad(std::string& ki) {
  char puffer[ValaszHatar];
  ki.append(puffer, Elenged(puffer, hossz_));
}

BillentyuzetFajta BillentyuzetValaszt(const BillentyuzetValasz& valasz, bool xtermSzeru, bool tmux) {
  if (valasz.Protokoll()) return BillentyuzetFajta::Protokoll;
  if (valasz.Kesz() && (xtermSzeru || valasz.Meta())) return BillentyuzetFajta::Xterm;
  if (valasz.Kesz() && tmux) return BillentyuzetFajta::Tmux;
  return BillentyuzetFajta::Alap;
}

BillentyuzetModok BillentyuzetBeallitas(BillentyuzetFajta fajta, std::string_view smkx, std::string_view rmkx,
                                        const BillentyuzetValasz* talalt) {
  BillentyuzetModok m{std::string(smkx), {}};
  // modifyOtherKeys back to the value found, else to the terminal's default.
  const std::string masik = talalt != nullptr && talalt->MasikKulcsok() >= 0
                                ? "\x1b[>4;" + std::to_string(talalt->MasikKulcsok()) + "m"
                                : std::string("\x1b[>4m");
  switch (fajta) {
    case BillentyuzetFajta::Alap: break;
    case BillentyuzetFajta::Protokoll:
      // push: disambiguate escape codes (1) and report alternate keys (4), whose base layout
      // key tells the place of an Alt chord's key on any layout
      m.be += "\x1b[>5u";
      m.ki = "\x1b[<u";    // pop
      break;
    case BillentyuzetFajta::Xterm:
      // modifyOtherKeys 2; metaSendsEscape saved (XTSAVE) before it is set, restored after.
      m.be += "\x1b[>4;2m\x1b[?1036s\x1b[?1036h";
      m.ki = "\x1b[?1036r" + masik;  // leaving the alternate screen resets neither
      break;
    case BillentyuzetFajta::Tmux:
      m.be += "\x1b[>4;1m";
      m.ki = "\x1b[>4m";
      break;
  }
  m.ki += rmkx;
  // rmkx turns both modes off: those found on are set again.
  if (!rmkx.empty() && talalt != nullptr && talalt->KurzorBe()) m.ki += "\x1b[?1h";
  if (!rmkx.empty() && talalt != nullptr && talalt->KeypadBe()) m.ki += "\x1b=";
  return m;
}

}  // namespace konzol
