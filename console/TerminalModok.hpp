// The terminal device's line discipline and descriptors: the standard ones made sure of, raw
// mode or no echo from the modes saved in Jelek (which gives them back), the window's size.
#pragma once
#include "console/Eszkoz.hpp"

namespace konzol {

inline constexpr int Be = 0;  // standard input
inline constexpr int Ki = 1;  // standard output

// Descriptors 0, 1 and 2 open before the program makes any of its own; a closed standard
// input ends the program (KonzolLeallas) when it needs one, else it reads as the end of input.
void SzabvanyosLeirok(bool bemenetKell);
// Raw input: every byte as it comes, no echo, no signal keys, output unprocessed.
void NyersMod();
// Standard output a terminal and input not: what a person types on it is not echoed.
void VisszhangNelkul();
// Both standard streams are the same terminal: the replies to what is written come back on
// the input.
bool UgyanazTerminal();
Meret MostaniMeret();

}  // namespace konzol
