// The scripted device and the console fixture of the tests.
#include "SzkriptKonzol.hpp"

#include "console/Konzol.hpp"
#include "console/Utf8.hpp"

namespace teszt {

std::vector<std::string> Sorok(const konzol::Kepernyo& k) {
  std::vector<std::string> sorok;
  for (int y = 1; y <= k.Magassag(); ++y) {
    std::u32string sor;
    for (int x = 1; x <= k.Szelesseg(); ++x) sor.push_back(k.Cel(x, y).kar);
    while (!sor.empty() && sor.back() == U' ') sor.pop_back();
    // A blank row still gives an empty string, so row y is always at index y - 1.
    sorok.push_back(konzol::Kodol(sor));
  }
  return sorok;
}

std::vector<std::string> Elso(const std::vector<std::string>& sorok, std::size_t n) {
  // n must not exceed sorok.size(), since nothing here clips it.
  return {sorok.begin(), sorok.begin() + static_cast<long>(n)};
}

Olvasas Olvas() {
  // Read first and on its own line, so the status fetched below is the one after this read.
  const std::int32_t v = konzol::EgeszOlvas();
  return {v, konzol::HibaKivesz()};
}

// Stops at the first cell that differs; a rectangle with x2 < x1 or y2 < y1 has no cells and gives
// true.
bool MindAttr(const konzol::Kepernyo& k, const konzol::Ablak& hol, konzol::Attr attr) {
  for (int y = hol.y1; y <= hol.y2; ++y) {
    for (int x = hol.x1; x <= hol.x2; ++x) {
      if (k.Cel(x, y).attr != attr) return false;
    }
  }
  return true;
}

SzkriptEszkoz::SzkriptEszkoz(konzol::Meret meret, bool terminal, konzol::Kepessegek kepessegek)
    : meret_(meret),
      terminal_(terminal),
      megjelenito_(konzol::Korlatoz(meret).szelesseg, konzol::Korlatoz(meret).magassag, std::move(kepessegek)) {}

konzol::Bemenet SzkriptEszkoz::BajtOlvas(std::string& hova, int varakozasMs) {
  // A burst is typed at once; time passes between bursts, so a timed wait never reaches the next.
  if (varakozasMs >= 0) return konzol::Bemenet::IdoLejart;
  if (!sorban_.empty() && sorban_.front().meret) {
    ujMeret_ = sorban_.front().meret;
    sorban_.pop_front();
    return konzol::Bemenet::IdoLejart;
  }
  // Without a watched console or a screen model no picture is stored, but the two counters below
  // still grow; the four lists share indexes only if every wait had a screen.
  if (konzol_ != nullptr && konzol_->Modell() != nullptr) {
    varakozasok.push_back(Sorok(*konzol_->Modell()));
    varakozasKepek.push_back(*konzol_->Modell());
  }
  // Recorded before the end check, so the wait that finds the script empty counts too: two bursts
  // read to the end leave three entries.
  bajtokVarasnal.push_back(kiirt.size());
  irasokVarasnal.push_back(kiirasok_);
  if (sorban_.empty()) return konzol::Bemenet::Vege;
  hova += sorban_.front().bajtok;
  sorban_.pop_front();
  return konzol::Bemenet::Adat;
}

// The cursor's cell as the renderer wants it at a wait; a resize that the wait will meet comes
// first, and its repaint.
void SzkriptEszkoz::VarakozasElott() {
  if (!sorban_.empty() && sorban_.front().meret) return;
  if (const std::string b = megjelenito_.Varakozas(); !b.empty()) Kiir(b);
}

std::optional<konzol::Meret> SzkriptEszkoz::Ujrarajzolas() {
  const auto meret = ujMeret_;
  // Cleared on reading, so one resize is reported once.
  ujMeret_.reset();
  if (meret) megjelenito_.Atmeretez(konzol::Korlatoz(*meret).szelesseg, konzol::Korlatoz(*meret).magassag);
  return meret;
}

void SzkriptEszkoz::Megjelenit(konzol::Kepernyo& kepernyo) {
  const std::string bajtok = megjelenito_.Keret(kepernyo);
  // An empty frame is no write and does not move the count that hibaTol_ is compared with.
  if (!bajtok.empty()) Kiir(bajtok);
}

void SzkriptEszkoz::Kiir(std::string_view bajtok) {
  // A refused write is neither counted nor stored, so all later ones fail too. With hibaTol_ 2,
  // counts 0 and 1 pass and the third write throws; -1 turns this off.
  if (hibaTol_ >= 0 && kiirasok_ >= hibaTol_) throw konzol::KonzolLeallas{konzol::IrasHibaStatusz, {}};
  ++kiirasok_;
  kiirt += bajtok;
}

SzkriptKonzol::SzkriptKonzol(std::initializer_list<std::string_view> burstok, konzol::Meret meret,
                             konzol::Kepessegek kepessegek)
    : eszkoz(meret, true, std::move(kepessegek)) {
  for (auto b : burstok) eszkoz.Gepel(b);
  konzol = std::make_unique<konzol::Konzol>(eszkoz);
  eszkoz.Figyel(konzol.get());
  konzol::Aktival(konzol.get());
}

// Runs before the members are destroyed, so the current console never points to a dead object.
SzkriptKonzol::~SzkriptKonzol() { konzol::Aktival(nullptr); }

}  // namespace teszt
