// Blank runs and erases, planned at their cost in bytes.
#include "console/Uresek.hpp"

#include <utility>

#include "console/Rajzolando.hpp"

namespace konzol {

namespace {

// Unchanged cells after a run that are rather written again than moved over.
constexpr int Hatotav = 4;

// The model's cursor stands on this row, in a cell the terminal shows written: an erase keeps
// clear of it (see Megjelenito::Varakozas). A cursor beyond the terminal's last column stands on
// none of its cells.
bool KurzorIrt(const SorPar& s) {
  return s.ym.y == s.y.y && s.k.Y() == s.ym.y && s.k.X() <= s.arnyek.Szelesseg() && !s.arnyek(s.k.X(), s.y).torolt;
}

// Where the run of blanks from x erased from further left, over cells that show its blank
// already, costs fewer bytes: from the cursor where it stands on the row, or from the first
// column, or where those cells begin. The erase (torles) is made anew for an ech that then takes
// more cells.
int Eleje(const SorPar& s, const KurzorUt& kurzor, int x, int utolso, std::string& torles) {
  const Vezerlok& sor = kurzor.Sor();
  const Cella m = MCella(s.k, x, s.ym);
  const bool ech = torles != sor.SorVegeig();
  // The cursor's written cell stays so (see UresFutamot).
  const bool kurzorSora = s.k.X() < x && KurzorIrt(s);
  const int hatar = kurzorSora ? s.k.X() + 1 : 1;
  int eleje = x;
  while (eleje > hatar && MCella(s.k, eleje - 1, s.ym) == m && s.arnyek.Latszik(m, eleje - 1, s.y)) --eleje;
  int legjobb = x;
  std::size_t ara = kurzor.Lepes(x, s.y.y).size() + torles.size();
  for (const int jelolt : {kurzor.Ismert() && kurzor.Y() == s.y.y ? kurzor.X() : x, 1, eleje}) {
    if (jelolt < eleje || jelolt >= x) continue;
    const std::size_t uj = ech ? sor.Torles(utolso - jelolt + 1).size() : torles.size();
    if (kurzor.Lepes(jelolt, s.y.y).size() + uj < ara) {
      legjobb = jelolt;
      ara = kurzor.Lepes(jelolt, s.y.y).size() + uj;
    }
  }
  if (ech && legjobb != x) torles = sor.Torles(utolso - legjobb + 1);
  return legjobb;
}

// The run as an erase of its n cells (ech), the cursor staying at its start: where the row
// changes again just after the run, a move over it is to be paid too; none where writing the
// blanks is cheaper.
std::optional<UresFutam> Cellatorles(const SorPar& s, const Vezerlok& sor, int x, int utolso, int w) {
  const std::size_t n = static_cast<std::size_t>(utolso - x + 1);
  std::string torles = sor.Torles(static_cast<int>(n));
  int kovetkezo = utolso + 1;
  while (kovetkezo <= w && kovetkezo - utolso <= Hatotav && s.arnyek.Latszik(MCella(s.k, kovetkezo, s.ym), kovetkezo, s.y))
    ++kovetkezo;
  const bool folytatodik = kovetkezo <= w && kovetkezo - utolso <= Hatotav;
  // Where the row has no more changes, blanks written would leave the cursor further on:
  // no cheaper, so a tie goes to the erase.
  const std::size_t ara = torles.size() + (folytatodik ? sor.Jobbra(kovetkezo - x).size() : 0);
  if (torles.empty() || (folytatodik ? n <= ara : n < ara)) return std::nullopt;
  return UresFutam{x, utolso, utolso, std::move(torles)};
}

}  // namespace

// To the end of the row where the run reaches the terminal's last column, else of its cells
// (ech).
std::optional<UresFutam> UresFutamot(const SorPar& s, const KurzorUt& kurzor, bool bce, int x, int w) {
  const Vezerlok& sor = kurzor.Sor();
  const int szelesseg = s.arnyek.Szelesseg();
  const Cella m = MCella(s.k, x, s.ym);
  if (!bce && m != AlapUres) return std::nullopt;
  // A written cell the cursor will stand on stays written: an erase of it would cost a write
  // of its own at the wait.
  const bool kurzorSora = s.k.X() >= x && KurzorIrt(s);
  if (kurzorSora && s.k.X() == x) return std::nullopt;
  int vege = x;
  while (vege < w && MCella(s.k, vege + 1, s.ym) == m && !(kurzorSora && vege + 1 == s.k.X())) ++vege;
  int utolso = vege;  // the last cell of the run that differs
  while (s.arnyek.Latszik(MCella(s.k, utolso, s.ym), utolso, s.y)) --utolso;
  const std::size_t n = static_cast<std::size_t>(utolso - x + 1);
  std::optional<UresFutam> futam;
  // Writing the last column would also leave the cursor lost in a pending wrap.
  if (vege == szelesseg && (utolso == szelesseg || n > sor.SorVegeig().size()))
    futam = UresFutam{x, utolso, szelesseg, sor.SorVegeig()};
  else
    futam = Cellatorles(s, sor, x, utolso, w);
  if (futam) futam->eleje = Eleje(s, kurzor, x, utolso, futam->torles);
  return futam;
}

std::optional<Cella> EgeszTorlendo(const Kepernyo& k, const Arnyek& arnyek, bool bce, bool mind) {
  const int szelesseg = arnyek.Szelesseg();
  const int magassag = arnyek.Magassag();
  if (!bce || k.Szelesseg() < szelesseg || k.Magassag() < magassag) return std::nullopt;
  int piszkos = 0;
  for (int y = 1; y <= magassag; ++y) piszkos += (mind || k.Piszkos(y)) ? 1 : 0;
  if (piszkos < 4) return std::nullopt;  // a key's echo, a line end: nothing to gain
  const Cella ures{U' ', k.Cel(1, magassag).attr};
  int nyereseg = 0;  // bytes of the row erases spared
  int koltseg = 8;   // the erase and its colours, and the cells it makes to draw again
  for (int y = 1; y <= magassag; ++y) {
    bool uresSor = true;
    bool egyezik = true;
    for (int x = 1; x <= szelesseg; ++x) {
      const Cella& c = k.Cel(x, y);
      const bool latszik = arnyek.Latszik(c, x, TermSor{y});
      uresSor = uresSor && c == ures;
      egyezik = egyezik && latszik;
      if (c != ures && latszik) koltseg += RajzBajtok(Rajzolando(c.kar));
    }
    if (uresSor && !egyezik) nyereseg += 6;
  }
  if (nyereseg <= koltseg) return std::nullopt;
  return ures;
}

}  // namespace konzol
