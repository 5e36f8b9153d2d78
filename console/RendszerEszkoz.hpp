// The device of the system the program runs on: the one device file that is built defines it.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "console/Eszkoz.hpp"

namespace konzol {

// Takes the standard streams; throws KonzolLeallas when they cannot be set up.
std::unique_ptr<Eszkoz> RendszerEszkoz();

// A message for standard error in the characters the system shows there: the locale's
// character set on POSIX, the console's code page on Windows (its OEM code page when there is
// no console). A character the set lacks is a '?'.
std::string HibaSzoveg(std::string_view utf8);

}  // namespace konzol
