#include "console/Konverzio.hpp"

namespace konzol {

namespace {

constexpr std::uint64_t MaxBitek = 0xFFFFFFFFu;  // a prefixed number fills at most 32 bits
constexpr std::uint64_t MaxPozitiv = 2147483647u;
constexpr std::uint64_t MaxNegativ = 2147483648u;  // magnitude of the smallest int32

// The value of one digit in the given base, or -1; only ASCII digits and letters count.
int Szamjegy(char32_t k, int alap) {
  int v = -1;
  if (k >= U'0' && k <= U'9') {
    v = static_cast<int>(k - U'0');
  } else if (k >= U'a' && k <= U'f') {
    v = static_cast<int>(k - U'a') + 10;
  } else if (k >= U'A' && k <= U'F') {
    v = static_cast<int>(k - U'A') + 10;
  }
  return v < alap ? v : -1;
}

// At least one digit, nothing else, and the magnitude not above hatar.
std::optional<std::uint64_t> Jegyek(std::u32string_view jegyek, int alap, std::uint64_t hatar) {
  if (jegyek.empty()) return std::nullopt;
  std::uint64_t ertek = 0;
  for (const char32_t k : jegyek) {
    const int v = Szamjegy(k, alap);
    if (v < 0) return std::nullopt;
    ertek = ertek * static_cast<std::uint64_t>(alap) + static_cast<std::uint64_t>(v);
    // Checked at every digit so a long run of digits cannot overflow the accumulator.
    if (ertek > hatar) return std::nullopt;
  }
  return ertek;
}

// "0x" or "0X" at the front.
bool HexaElotag(std::u32string_view s) {
  return s.size() >= 2 && s[0] == U'0' && (s[1] == U'x' || s[1] == U'X');
}

}  // namespace

std::optional<std::int32_t> SzobolEgesz(std::u32string_view szo) {
  bool negativ = false;
  if (!szo.empty() && (szo.front() == U'+' || szo.front() == U'-')) {
    negativ = szo.front() == U'-';
    szo.remove_prefix(1);
  }

  int alap = 10;
  if (HexaElotag(szo)) {
    alap = 16;
    szo.remove_prefix(2);
  } else if (!szo.empty()) {
    switch (szo.front()) {
      case U'$': case U'x': case U'X': alap = 16; break;
      case U'%': alap = 2; break;
      case U'&': alap = 8; break;
      default: break;
    }
    if (alap != 10) szo.remove_prefix(1);
  }

  if (alap == 10) {
    const auto m = Jegyek(szo, 10, negativ ? MaxNegativ : MaxPozitiv);
    if (!m) return std::nullopt;
    // Through unsigned so that 2147483648 negates to the smallest int32 without overflow.
    const auto u = static_cast<std::uint32_t>(negativ ? 0u - *m : *m);
    return static_cast<std::int32_t>(u);
  }

  const auto m = Jegyek(szo, alap, MaxBitek);
  if (!m) return std::nullopt;
  // The 32 bits are read as signed; a sign before the prefix negates with wrap-around.
  auto u = static_cast<std::uint32_t>(*m);
  if (negativ) u = 0u - u;
  return static_cast<std::int32_t>(u);
}

std::optional<std::int32_t> SzovegbolEgesz(std::u32string_view szoveg) {
  const auto eleje = szoveg.find_first_not_of(U" \t");
  if (eleje == std::u32string_view::npos) return std::nullopt;
  return SzobolEgesz(szoveg.substr(eleje));
}

std::string EgeszbolSzoveg(std::int32_t ertek) {
  return std::to_string(ertek);
}

}  // namespace konzol
