// The console's text-to-integer rule, shared by line input and element parsing; integer to text.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/Kivitel.hpp"

namespace konzol {

// One word by the integer rule: an optional "+" or "-", then either decimal digits within the
// signed 32-bit range, or a base prefix ("$", "x", "0x" with x in either case: 16; "%": 2;
// "&": 8) and digits of at most 32 bits read as signed. Nothing may follow.
std::optional<std::int32_t> SzobolEgesz(std::u32string_view szo);

// A whole text: optional blanks and tabs, then one word as above; the empty text fails.
std::optional<std::int32_t> SzovegbolEgesz(std::u32string_view szoveg);

// Signed decimal, no leading blanks.
TOMB_API std::string EgeszbolSzoveg(std::int32_t ertek);  // also a console operation

}  // namespace konzol
