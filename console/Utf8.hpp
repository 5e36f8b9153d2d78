// UTF-8 <-> code points. A character of the console is one code point and one cell.
#pragma once
#include <string>
#include <string_view>

namespace konzol {

// Drawn in place of a byte that is not valid UTF-8.
inline constexpr char32_t Helyettesito = U'\uFFFD';

// Decodes UTF-8; each byte that does not belong to a valid sequence becomes one Helyettesito.
std::u32string Dekodol(std::string_view utf8);
// The character at the front of b (not empty), as bytes come in: its code point and its length;
// a byte that cannot start one, or a lead byte that the next cannot go on, is one Helyettesito
// of one byte, so each bad byte gives one and nothing good is swallowed. hossz 0: b ends inside
// a character, which the next bytes may finish.
struct KarOlvasat {
  char32_t kar;
  std::size_t hossz;
};
KarOlvasat ElsoKar(std::string_view b);
// The character that starts at byte p, by the same rule, with p moved past it; p < size. A
// character cut off at the end is a Helyettesito for its lead byte.
char32_t KovetkezoKar(std::string_view utf8, std::size_t& p);
// The characters Dekodol would make, without making them.
std::size_t KarakterSzam(std::string_view utf8);

// Appends the UTF-8 form of k; a code point that cannot be encoded becomes Helyettesito.
void Hozzafuz(std::string& hova, char32_t k);

std::string Kodol(std::u32string_view szoveg);

// Length of the sequence that the lead byte b opens (1..4), or 0 when b cannot lead one.
int SorozatHossz(unsigned char b);
// A byte that goes on a sequence (10xxxxxx): never the start of a character.
constexpr bool Folytatas(char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }

}  // namespace konzol
