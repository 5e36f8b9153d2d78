// Key events to keys by the PC BIOS rules: the scan code names the key, Alt before Ctrl before
// Shift picks its code, and a character the layout gives (AltGr too) is itself.
#include "console/WinBillentyu.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "console/Utf8.hpp"

namespace konzol {

namespace {

// The codes of a key with no character, plain and with each modifier (0: none).
struct Kiosztas {
  std::uint16_t scan;
  std::uint8_t sima, shift, ctrl, alt;
};

constexpr std::uint8_t F(int n) { return static_cast<std::uint8_t>(n); }

// The function keys: F1-F10 in four blocks of ten, F11 and F12 in pairs after them.
constexpr Kiosztas Fkulcs(int n) {
  const auto scan = static_cast<std::uint16_t>(kod::F1 + n - 1);
  return {scan, F(scan), F(scan + 25), F(scan + 35), F(scan + 45)};
}

// Sorted by scan code. With Shift the cursor keys give their plain code; with Alt their scan
// code + 80. The keypad's -, 5 and + count only with Ctrl or Alt.
constexpr Kiosztas Tablazat[] = {
    Fkulcs(1), Fkulcs(2), Fkulcs(3), Fkulcs(4), Fkulcs(5),
    Fkulcs(6), Fkulcs(7), Fkulcs(8), Fkulcs(9), Fkulcs(10),
    {71, kod::Home, kod::Home, 119, 151},
    {72, kod::Fel, kod::Fel, 141, 152},
    {73, kod::PgUp, kod::PgUp, 132, 153},
    {74, 0, 0, 142, 154},  // keypad -
    {75, kod::Balra, kod::Balra, 115, 155},
    {76, 0, 0, 143, 0},    // keypad 5
    {77, kod::Jobbra, kod::Jobbra, 116, 157},
    {78, 0, 0, 144, 158},  // keypad +
    {79, kod::End, kod::End, 117, 159},
    {80, kod::Le, kod::Le, 145, 160},
    {81, kod::PgDn, kod::PgDn, 118, 161},
    {82, kod::Ins, kod::Ins, 146, 162},
    {83, kod::Del, kod::Del, 147, 163},
    {87, kod::F11, 135, 137, 139},
    {88, kod::F12, 136, 138, 140},
};

constexpr std::uint16_t TabScan = 15;
constexpr std::uint16_t KettesScan = 3;  // the 2 key: Ctrl-2 is NUL, which the PC gives as 0, 3

const Kiosztas* Keres(std::uint16_t scan) {
  const auto* it = std::lower_bound(std::begin(Tablazat), std::end(Tablazat), scan,
                                    [](const Kiosztas& k, std::uint16_t s) { return k.scan < s; });
  return it != std::end(Tablazat) && it->scan == scan ? it : nullptr;
}

// Alt with a key of the main block: the digit row from 120, letters and punctuation their scan
// code, Backspace and Enter too.
std::optional<std::uint8_t> AltFoblokk(std::uint16_t scan) {
  if (scan >= 2 && scan <= 13) return F(scan + 118);
  const bool sajat = scan == 14 || (scan >= 16 && scan <= 28) || (scan >= 30 && scan <= 41) ||
                     (scan >= 43 && scan <= 53);
  if (sajat) return F(scan);
  return std::nullopt;
}

bool Magas(char16_t k) { return k >= 0xD800 && k <= 0xDBFF; }
bool Alacsony(char16_t k) { return k >= 0xDC00 && k <= 0xDFFF; }

Billentyu Kit(std::uint8_t k) { return Billentyu::Kiterjesztett(k); }

}  // namespace

std::optional<Billentyu> WinBillentyuAtalakito::Atalakit(const WinKulcsEsemeny& e) {
  // Releasing Alt after Alt+keypad digits delivers the character they make.
  if (!e.lenyomva) return e.virtualis == win::VkAlt && e.kar != 0 ? Karakter(e.kar, 0) : std::nullopt;
  const char16_t elotte = std::exchange(magas_, 0);  // a first half waits only for the next key
  const bool alt = (e.allapot & (win::JobbAlt | win::BalAlt)) != 0;
  const bool ctrl = (e.allapot & (win::JobbCtrl | win::BalCtrl)) != 0;
  const bool shift = (e.allapot & win::Shift) != 0;
  if (alt && !ctrl && e.virtualis >= win::VkNumpad0 && e.virtualis <= win::VkNumpad9) return std::nullopt;
  const Kiosztas* k = Keres(e.scan);
  const bool altGr = alt && ctrl && e.kar != 0;  // the layout's third level: a character
  if (alt && !altGr) {
    if (k != nullptr && k->alt != 0) return Kit(k->alt);
    if (auto a = AltFoblokk(e.scan)) return Kit(*a);
  } else if (ctrl && !alt) {
    if (k != nullptr && k->ctrl != 0) return Kit(k->ctrl);
    if (e.scan == KettesScan && e.kar == 0) return Kit(kod::CtrlSpace);
  } else if (shift && !alt && !ctrl && e.scan == TabScan) {
    return Kit(kod::ShiftTab);
  }
  if (e.kar != 0) return Karakter(e.kar, elotte);
  if (e.virtualis == win::VkEsc) return Billentyu::Karakter(27);  // Wine sends it with no character
  if (k == nullptr) return std::nullopt;
  const std::uint8_t c = shift ? k->shift : k->sima;
  return c != 0 ? std::optional(Kit(c)) : std::nullopt;
}

std::optional<Billentyu> WinBillentyuAtalakito::Karakter(char16_t k, char16_t elotte) {
  if (Magas(k)) {
    magas_ = k;
    return std::nullopt;
  }
  if (!Alacsony(k)) return Billentyu::Karakter(k);
  if (elotte == 0) return Billentyu::Karakter(Helyettesito);  // a low half on its own
  return Billentyu::Karakter(0x10000 + ((char32_t{elotte} - 0xD800) << 10) + (char32_t{k} - 0xDC00));
}

}  // namespace konzol
