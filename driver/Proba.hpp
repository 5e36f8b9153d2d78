// The test program: its globals, the section screen, the key wait, the Boolean texts, the
// status suffix and the six sections.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "container/OTomb.hpp"
#include "types/OE_1_10_Unit.hpp"
#include "types/OI_1_10_Unit.hpp"

namespace proba {

using Tomb = OTomb<OI_1_10, OE_1_10>;

// The program's globals: each comes with the first section that uses it and simply moves on to
// new objects; nothing is released before the end.
extern std::shared_ptr<OI_1_10> i;
extern std::shared_ptr<OE_1_10> e;
extern std::shared_ptr<Tomb> t;
extern bool jo;  // the object last examined is not faulty
extern std::int32_t k;

inline constexpr std::array<std::string_view, 2> LogikaiSzoveg{"FALSE", "TRUE"};

// "(" TRUE or FALSE ")" and LF CR, for a faulty state b: a constant, as it is written once a line.
inline constexpr std::array<std::string_view, 2> Utotagok{"(FALSE)\n\r", "(TRUE)\n\r"};
constexpr std::string_view Utotag(bool b) { return Utotagok[b]; }

// A section screen: black on light grey, a key (or, with kesleltetes > 0, a pause of
// kesleltetes x 100 ms), then the cleared window with cim centred in row 1.
void Fejlec(std::string_view cim, std::int32_t kesleltetes);
void Varakozas();

void ElemProba();
void IndexProba();
void TombProba();
void TombBeolvasas();
void TombKiirasEgyenkent();
void TombModositas();

// The six sections in order.
void Futtat();

}  // namespace proba
