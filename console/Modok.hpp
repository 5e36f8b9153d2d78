// The modes a user opts into through the environment, as users of terminal programs expect:
// each is on when its variable is set and not empty. Read here alone.
#pragma once
#include <cstdlib>

namespace konzol {

inline bool Bekapcsolt(const char* ertek) { return ertek != nullptr && *ertek != '\0'; }

// ACCESSIBLE: the plain transcript on the terminal too, each key wait announced in a line, for
// a screen reader or a braille display.
inline bool Akadalymentes() { return Bekapcsolt(std::getenv("ACCESSIBLE")); }

// NO_COLOR: the terminal's default colours, no colour set at all.
inline bool SzinNelkul() { return Bekapcsolt(std::getenv("NO_COLOR")); }

}  // namespace konzol
