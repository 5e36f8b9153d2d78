// The classes of bytes the key grammar and the decoder tell apart (ECMA-48's parameter,
// intermediate and final bytes; printable ASCII). One set, for both.
#pragma once
#include <cstddef>
#include <string_view>

namespace konzol::bajt {

constexpr unsigned char Bajt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
constexpr bool Torzs(unsigned char c) { return c >= 0x20 && c <= 0x3F; }  // parameter or intermediate
constexpr bool Zaro(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
constexpr bool Nyomtathato(unsigned char c) { return c >= 0x20 && c <= 0x7E; }  // its own key, always
constexpr bool Szamjegy(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace konzol::bajt
