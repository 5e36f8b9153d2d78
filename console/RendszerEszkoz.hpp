// The device of the system the program runs on: the one device file that is built defines it.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "console/Eszkoz.hpp"

namespace konzol {

// What a program asks of the system's device. A library program takes the defaults: its text
// inline on a terminal, as a line program writes, and no input needed until it reads.
struct Igeny {
  bool teljesKepernyo = false;  // on a terminal, cells on the alternate screen
  bool bemenetKell = false;     // no standard input at all ends the program at once
};

// Takes the standard streams; throws KonzolLeallas when they cannot be set up.
std::unique_ptr<Eszkoz> RendszerEszkoz(Igeny igeny = {});

// A message for standard error in the characters the system shows there: the locale's
// character set on POSIX, the console's code page on Windows (its OEM code page when there is
// no console). A character the set lacks is a '?'.
std::string HibaSzoveg(std::string_view utf8);

}  // namespace konzol
