// The plain transcript of a device without a screen: the row being typed shown again when the
// device asks (after a stop), and the entry going on from what was typed.
#include "console/Folyam.hpp"

#include <gtest/gtest.h>

#include <clocale>

#include "console/Konzol.hpp"
#include "support/SzkriptKonzol.hpp"

namespace {

struct Futas {
  std::string kiirt;
  std::int32_t ertek;
};

// Writes elotte, then reads an integer: `gepelt` typed, the device asks for its screen again,
// then `utana` typed.
Futas MegallitvaOlvas(std::string_view elotte, std::string_view gepelt, std::string_view utana) {
  teszt::SzkriptEszkoz eszkoz(konzol::AlapMeret, false);
  eszkoz.Gepel(gepelt);
  eszkoz.Atmeretez(konzol::AlapMeret);
  eszkoz.Gepel(utana);
  konzol::Konzol k(eszkoz);
  konzol::Aktival(&k);
  k.Ir(elotte);
  const std::int32_t v = k.EgeszOlvas();
  k.Kiurit();
  konzol::Aktival(nullptr);
  return {eszkoz.kiirt, v};
}

TEST(Folyam, AGepeltSorUjraAMegallasUtan) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  struct Eset {
    const char* nev;
    const char* elotte;
    const char* gepelt;
    const char* utana;
    const char* ki;  // the transcript, the row shown again in the middle
    std::int32_t ertek;
  };
  const Eset esetek[] = {
      {"prompt and digits", "cim\n\re?", "12", "3\r", "cim\n\re?12" "\re?12" "3\r\n", 123},
      {"a backspace takes its character", "\n\re?", "12\x7f", "3\r", "\n\re?12\b \b" "\re?1" "3\r\n", 13},
      {"an accented letter erased whole", "\n\re?", "\xc3\xa1" "b\x7f\x7f", "4\r",
       "\n\re?\xc3\xa1" "b\b \b\b \b" "\re?" "4\r\n", 4},
      {"Esc clears the row", "\n\re?", "19\x1b", "7\r", "\n\re?19\b \b\b \b" "\re?" "7\r\n", 7},
      {"a typed control as its stand-in", "\n\re?", "\x01", "8\r", "\n\re??" "\re??" "8\r\n", 8},
      {"a row with no line end before it", "e?", "5", "\r", "e?5" "\re?5" "\r\n", 5},
      {"only the row after the last line end", "a\r\nb\n\rc\ne?", "6", "\r", "a\r\nb\n\rc\ne?6" "\re?6" "\r\n", 6},
      {"nothing typed yet", "\r\n", "", "9\r", "\r\n" "\r" "9\r\n", 9},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const Futas f = MegallitvaOlvas(e.elotte, e.gepelt, e.utana);
    EXPECT_EQ(f.kiirt, e.ki);
    EXPECT_EQ(f.ertek, e.ertek);
  }
}

}  // namespace
