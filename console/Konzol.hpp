// The console operations a program calls: free functions on the one current console, each
// serialised with the others (one lock around each call, so its output stays whole). A program
// that set up none gets the system's on first use: on a terminal its text inline on the main
// screen, as a line program writes, unless it asks for the full screen first.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <tomb-proba/console/Kivitel.hpp>
#include <tomb-proba/console/Leallas.hpp>

namespace konzol {

// Asks for the full-screen console (80 x 25 cells on the alternate screen, given back at the
// end) instead of inline text; on a terminal, as a pipe has no screen. It takes only before the
// first console operation: true when it took then, or had taken before.
TOMB_API bool TeljesKepernyo();

// Ignored unless the window fits the screen; else the cursor goes to its top-left cell.
TOMB_API void AblakBeallit(int x1, int y1, int x2, int y2);
TOMB_API void HatterSzin(int c);
TOMB_API void SzovegSzin(int c);
TOMB_API void AblakTorles();
TOMB_API void Szunet(std::uint16_t ezredmasodperc);
// A key press, unechoed; a key with no character gives 0, then its extended code.
TOMB_API char32_t BillentyuOlvas();
TOMB_API void SzovegIr(std::string_view utf8);
TOMB_API void JobbraIr(std::string_view utf8, int szelesseg);
TOMB_API void EgeszIr(std::int32_t ertek);
TOMB_API void SorVege();  // CR, then LF
// An integer from the typed lines; the error status waits for HibaKivesz.
TOMB_API std::int32_t EgeszOlvas();
TOMB_API bool HibaKivesz();  // the error status of the last read, which it clears
// The integer rule on a whole text; nothing on failure.
TOMB_API std::optional<std::int32_t> SzovegbolEgesz(std::string_view utf8);
TOMB_API std::string EgeszbolSzoveg(std::int32_t ertek);

}  // namespace konzol
