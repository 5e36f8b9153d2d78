// The keyboard question's replies taken out of the input, and the bytes of the keyboard modes.
// Pure: no descriptor here (the device reads, BillentyuzetKerdes waits on a way out).
#include "console/Billentyuzetmod.hpp"

namespace konzol {

namespace {

constexpr char Esc = '\x1b';
constexpr char Csi = '\x9b';
constexpr char Dcs = '\x90';
constexpr char St = '\x9c';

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

std::string Potkerdes(const BillentyuzetValasz& valasz, bool multiplexelo) {
  std::string k;
  if (valasz.Protokoll()) {
    (k += KurzorKeypadKerdes) += SzinKerdes;
  } else if (valasz.Osztaly() >= ModKerdoOsztaly) {
    (((k += MargoKerdes) += KurzorKeypadKerdes) += MasikKulcsKerdes) += MetaKerdes;
    k += VerzioKerdes;
  } else if (multiplexelo) {
    k += VerzioKerdes;
  }
  return k.empty() ? k : k += Jelzo;
}

// What the bytes held are, their last one just come: an answer after CSI ? or CSI >, the
// cursor colour's report, the name's (the last three where the second question asked), the
// start of one, or none.
BillentyuzetValasz::Talalat BillentyuzetValasz::Vizsgal() const {
  const std::string_view b(tartott_, hossz_);
  if (mindet_ && (b[0] == Dcs || (b[0] == Esc && b.size() > 1 && b[1] == 'P'))) return DcsVizsgal(b);
  if (mindet_ && b[0] == Esc && b.size() > 1 && b[1] == ']') return OscVizsgal(b);
  const std::size_t i = b[0] == Csi ? 1 : 2;
  if (b[0] == Esc && b.size() > 1 && b[1] != '[') return Talalat::Nem;
  if (b.size() <= i) return Talalat::Reszleges;
  if (b[i] == '>' && mindet_) return MasikKulcsVizsgal(b.substr(i + 1));
  if (b[i] != '?') return Talalat::Nem;
  return KerdojelesVizsgal(b.substr(i + 1));
}

// After CSI ?: params u (the protocol's flags), params c (device attributes), mode ; state $ y
// (a mode's report, where asked), or the start of one.
BillentyuzetValasz::Talalat BillentyuzetValasz::KerdojelesVizsgal(std::string_view b) const {
  for (std::size_t i = 0; i < b.size(); ++i) {
    const char c = b[i];
    if ((c >= '0' && c <= '9') || c == ';') continue;
    if (c == '$' && mindet_) {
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

namespace {

// A string reply (OSC, DCS) past its opening eleje: whole once ended by BEL or ST (ESC \\ or
// the 8-bit byte), its start while it is text short enough, else none.
bool Lezart(std::string_view b) {
  const char c = b.back();
  return c == '\a' || c == St || (c == '\\' && b[b.size() - 2] == Esc);
}

bool Folytathato(std::string_view b) {
  const char c = b.back();
  if (b[b.size() - 2] == Esc) return false;  // ESC and no ST: a key after all
  return (c == Esc || (c >= 0x20 && c <= 0x7E)) && b.size() < ValaszHatar;
}

// The text between the opening (of eleje bytes) and the end, into hova; its length. An ESC
// inside is no such text: none.
std::size_t Szoveg(std::string_view b, std::size_t eleje, char* hova) {
  const std::size_t vege = b.back() == '\\' ? b.size() - 2 : b.size() - 1;
  for (std::size_t i = eleje; i < vege; ++i) {
    if (b[i] == Esc) return 0;
    hova[i - eleje] = b[i];
  }
  return vege > eleje ? vege - eleje : 0;
}

constexpr std::string_view OscEleje = "\x1b]12;";

// The opening of a DCS reply to the name's question: "ESC P > |" or "DCS > |".
std::size_t DcsHossz(std::string_view b) { return b[0] == Dcs ? 3 : 4; }

}  // namespace

// ESC ] 12 ; colour, ended by BEL or ST: the cursor colour's report, or its start.
BillentyuzetValasz::Talalat BillentyuzetValasz::OscVizsgal(std::string_view b) const {
  if (!OscEleje.starts_with(b.substr(0, OscEleje.size()))) return Talalat::Nem;
  if (b.size() <= OscEleje.size()) return Talalat::Reszleges;
  if (Lezart(b)) return Talalat::Szin;
  return Folytathato(b) ? Talalat::Reszleges : Talalat::Nem;
}

// DCS > | name ST (XTVERSION's reply), or its start.
BillentyuzetValasz::Talalat BillentyuzetValasz::DcsVizsgal(std::string_view b) const {
  const std::size_t n = DcsHossz(b);
  const std::string_view nyito = b[0] == Dcs ? "\x90>|" : "\x1bP>|";
  if (!nyito.starts_with(b.substr(0, n))) return Talalat::Nem;
  if (b.size() <= n) return Talalat::Reszleges;
  if (Lezart(b)) return Talalat::Verzio;
  return Folytathato(b) ? Talalat::Reszleges : Talalat::Nem;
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
  const bool csi = (b == Csi || (b == Dcs && mindet_)) && elozo_ < 0x80;
  if (!da1_ && (b == Esc || csi)) {
    tartott_[hossz_++] = b;
    return 0;
  }
  ki[0] = b;
  elozo_ = static_cast<unsigned char>(b);
  return 1;
}

// A whole reply held: what it tells kept.
void BillentyuzetValasz::Felvesz(Talalat t) {
  const std::string_view b(tartott_, hossz_);
  switch (t) {
    case Talalat::Protokoll: protokoll_ = true; break;
    case Talalat::Szin: szinHossz_ = Szoveg(b, OscEleje.size(), szin_); break;
    case Talalat::Verzio: verzioHossz_ = Szoveg(b, DcsHossz(b), verzio_); break;
    case Talalat::MasikKulcs: {
      const std::size_t p = b.find(';') + 1;
      masikKulcsok_ = p < b.size() - 1 && b[p] >= '0' && b[p] <= '3' && b[p + 1] == 'm' ? b[p] - '0' : -1;
      break;
    }
    case Talalat::Da1:
      da1_ = true;
      osztaly_ = ElsoSzam(b);
      break;
    case Talalat::Mod: ModotVesz(b); break;
    default: break;
  }
}

// A mode's report (CSI ? mode ; state $ y): the state of the modes asked.
void BillentyuzetValasz::ModotVesz(std::string_view b) {
  const std::size_t eleje = b.find('?') + 1;
  const std::string_view p = b.substr(eleje, b.size() - 2 - eleje);
  if (const int a = ModAllapot(p, "69"); a != 0) margoAllapot_ = a;
  if (const int a = ModAllapot(p, "1036"); a != 0) metaAllapot_ = a;
  if (const int a = ModAllapot(p, "1"); a != 0) kurzorAllapot_ = a;
  if (const int a = ModAllapot(p, "66"); a != 0) keypadAllapot_ = a;
}

std::size_t BillentyuzetValasz::Bajt(char b, char* ki) {
  if (hossz_ == 0) return Uj(b, ki);
  tartott_[hossz_++] = b;
  Talalat t = Vizsgal();
  if (t == Talalat::Reszleges && hossz_ == ValaszHatar) t = Talalat::Nem;  // longer than any reply
  if (t == Talalat::Reszleges) return 0;
  if (t == Talalat::Nem) {
    // All but the last byte are keys; the last may start a reply of its own (a second ESC).
    const std::size_t n = Elenged(ki, hossz_ - 1);
    hossz_ = 0;
    return n + Uj(b, ki + n);
  }
  Felvesz(t);
  hossz_ = 0;
  elozo_ = 0;  // a reply's last byte (an 8-bit ST among them) starts no letter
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

BillentyuzetFajta BillentyuzetValaszt(const BillentyuzetValasz& valasz, bool tmux) {
  if (valasz.Protokoll()) return BillentyuzetFajta::Protokoll;
  if (!valasz.Kesz()) return BillentyuzetFajta::Alap;
  if (valasz.Verzio().starts_with("tmux ")) return BillentyuzetFajta::Tmux;
  if (valasz.Meta() || valasz.Verzio().starts_with("XTerm(")) return BillentyuzetFajta::Xterm;
  return tmux ? BillentyuzetFajta::Tmux : BillentyuzetFajta::Alap;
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
  if (talalt == nullptr) return m;
  // rmkx turns both modes off: those found on are set again.
  if (!rmkx.empty() && talalt->KurzorBe()) m.ki += "\x1b[?1h";
  if (!rmkx.empty() && talalt->KeypadBe()) m.ki += "\x1b=";
  if (!talalt->Szin().empty()) {
    m.be += KurzorSzin;
    m.ki = "\x1b]12;" + std::string(talalt->Szin()) + "\x1b\\" + m.ki;
  }
  return m;
}

}  // namespace konzol
