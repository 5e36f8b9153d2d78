// The plain transcript of a device without a screen: the program's text as the screen draws it,
// and the row being typed shown again when the device asks (after a stop), the entry going on
// from what was typed.
#include "console/Folyam.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "console/KonzolMag.hpp"
#include "support/SzkriptKonzol.hpp"

namespace {

struct Futas {
  std::string kiirt;
  std::int32_t ertek;
};

// Writes elotte, then reads an integer: each part typed, the device asking for its screen again
// between one and the next (a stop and a resume).
Futas MegallitvaOlvas(std::string_view elotte, const std::vector<std::string>& reszek) {
  teszt::SzkriptEszkoz eszkoz(konzol::AlapMeret, false);
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    if (i > 0) eszkoz.Atmeretez(konzol::AlapMeret);
    eszkoz.Gepel(reszek[i]);
  }
  konzol::Konzol k(eszkoz);
  konzol::Aktival(&k);
  k.Ir(elotte);
  const std::int32_t v = k.EgeszOlvas();
  k.Kiurit();
  konzol::Aktival(nullptr);
  return {eszkoz.kiirt, v};
}

TEST(Folyam, AGepeltSorUjraAMegallasUtan) {
  struct Eset {
    const char* nev;
    const char* elotte;
    std::vector<std::string> reszek;  // typed, a stop between each two
    const char* ki;  // the transcript, the row shown again at each stop
    std::int32_t ertek;
  };
  const Eset esetek[] = {
      {"prompt and digits", "cim\n\re?", {"12", "3\r"}, "cim\n\re?12" "\re?12" "3\r\n", 123},
      {"a backspace takes its character", "\n\re?", {"12\x7f", "3\r"}, "\n\re?12\b \b" "\re?1" "3\r\n", 13},
      {"stop, erase, stop: the row as it is now", "\n\re?", {"12", "\x7f", "3\r"},
       "\n\re?12" "\re?12" "\b \b" "\re?1" "3\r\n", 13},
      {"an accented letter erased whole", "\n\re?", {"\xc3\xa1" "b\x7f\x7f", "4\r"},
       "\n\re?\xc3\xa1" "b\b \b\b \b" "\re?" "4\r\n", 4},
      {"Esc clears the row", "\n\re?", {"19\x1b", "7\r"}, "\n\re?19\b \b\b \b" "\re?" "7\r\n", 7},
      {"a typed control as its stand-in", "\n\re?", {"\x01", "8\r"}, "\n\re??" "\re??" "8\r\n", 8},
      {"a row with no line end before it", "e?", {"5", "\r"}, "e?5" "\re?5" "\r\n", 5},
      {"only the row after the last line end", "a\r\nb\n\rc\ne?", {"6", "\r"}, "a\r\nb\n\rc\ne?6" "\re?6" "\r\n", 6},
      {"nothing typed yet", "\r\n", {"", "9\r"}, "\r\n" "\r" "9\r\n", 9},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const Futas f = MegallitvaOlvas(e.elotte, e.reszek);
    EXPECT_EQ(f.kiirt, e.ki);
    EXPECT_EQ(f.ertek, e.ertek);
  }
}

// Text written by the program, as the transcript shows it: runs of ASCII and the Hungarian
// letters copied, everything else as the screen draws its cell.
TEST(Folyam, AzIrtSzovegAtirata) {
  struct Eset {
    const char* nev;
    const char* be;
    const char* ki;
  };
  const Eset esetek[] = {
      {"line ends and backspace stay, BEL goes", "a\r\nb\n\rc\bd\x07" "e", "a\r\nb\n\rc\bde"},
      {"C0 controls and DEL", "\x01\t\x1b\x7f|", "????|"},
      {"letters of two bytes", "\xc3\xa1\xc5\x91\xc5\xb1\xc2\xa0\xc5\xbf", "\xc3\xa1\xc5\x91\xc5\xb1\xc2\xa0\xc5\xbf"},
      {"C1 controls", "\xc2\x85\xc2\x9b[", "??["},
      {"a lead byte cut short", "x\xc3", "x\xef\xbf\xbd"},
      {"a lead byte before ASCII", "\xc5(\xc4", "\xef\xbf\xbd(\xef\xbf\xbd"},
      {"a lead byte before another", "\xc3\xc3\xa9", "\xef\xbf\xbd\xc3\xa9"},
      {"overlong and surrogate", "\xc0\xaf\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {"combining, wide and zero-width", "e\xcc\x81\xe4\xb8\xad\xe2\x80\x8b", "e???"},
      {"three bytes that take one cell", "\xe2\x82\xac\xe2\x94\x80", "\xe2\x82\xac\xe2\x94\x80"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    teszt::SzkriptEszkoz eszkoz(konzol::AlapMeret, false);
    konzol::Konzol k(eszkoz);
    k.Ir(e.be);
    k.Kiurit();
    EXPECT_EQ(eszkoz.kiirt, e.ki);
  }
}

// A variable of the environment set, or unset with nullptr (the Windows C library has no setenv).
void Kornyezet(const char* nev, const char* ertek) {
#ifdef _WIN32
  _putenv_s(nev, ertek != nullptr ? ertek : "");
#else
  if (ertek != nullptr)
    setenv(nev, ertek, 1);
  else
    unsetenv(nev);
#endif
}

// ACCESSIBLE: each key read announced in a line of its own, ending first a row the program
// left open; no line for the extended code owed to the next read, none at a line read.
TEST(Folyam, AKulcsVarasBejelentve) {
  Kornyezet("ACCESSIBLE", "1");
  teszt::SzkriptEszkoz eszkoz(konzol::AlapMeret, false);
  eszkoz.Gepel("\x1b[A");
  eszkoz.Gepel("7\r");
  eszkoz.Gepel("y");
  konzol::Konzol k(eszkoz);
  Kornyezet("ACCESSIBLE", nullptr);
  konzol::Aktival(&k);
  k.Ir("abc");
  EXPECT_EQ(k.BillentyuOlvas(), U'\0');
  EXPECT_EQ(k.BillentyuOlvas(), char32_t{72});  // the arrow's PC code
  k.Ir("\n\r");
  EXPECT_EQ(k.EgeszOlvas(), 7);
  EXPECT_EQ(k.BillentyuOlvas(), U'y');
  k.Kiurit();
  konzol::Aktival(nullptr);
  constexpr std::string_view Varj = "(Nyomjon le egy billentyűt!)\r\n";
  EXPECT_EQ(eszkoz.kiirt, std::string("abc\r\n") + std::string(Varj) + "\n\r" + "7\r\n" + std::string(Varj));
}

}  // namespace
