// A Win32 console key event to a key: characters as themselves, keys with no character as
// 0 + the PC extended code, taken straight from the scan code and Shift, Ctrl and Alt.
// Pure: no <windows.h>, so it builds and is tested everywhere.
#pragma once
#include <cstdint>
#include <optional>

#include "console/Billentyuk.hpp"

namespace konzol {

// The Win32 values of what a key event carries.
namespace win {
// dwControlKeyState bits.
inline constexpr std::uint32_t JobbAlt = 0x0001, BalAlt = 0x0002;
inline constexpr std::uint32_t JobbCtrl = 0x0004, BalCtrl = 0x0008;
inline constexpr std::uint32_t Shift = 0x0010;
inline constexpr std::uint32_t NumLock = 0x0020, ScrollLock = 0x0040, CapsLock = 0x0080;
inline constexpr std::uint32_t Kiterjesztett = 0x0100;  // ENHANCED_KEY
// Virtual keys that the mapping must tell apart.
inline constexpr std::uint16_t VkAlt = 0x12;                        // VK_MENU
inline constexpr std::uint16_t VkEsc = 0x1B;                        // VK_ESCAPE
inline constexpr std::uint16_t VkNumpad0 = 0x60, VkNumpad9 = 0x69;  // VK_NUMPAD0..9
}  // namespace win

// What a KEY_EVENT_RECORD holds, less its repeat count.
struct WinKulcsEsemeny {
  bool lenyomva = true;       // bKeyDown
  std::uint16_t virtualis = 0;  // wVirtualKeyCode
  std::uint16_t scan = 0;       // wVirtualScanCode
  char16_t kar = 0;             // uChar.UnicodeChar
  std::uint32_t allapot = 0;    // dwControlKeyState
};

// Turns key events into keys. A character outside the BMP comes as two events, one per UTF-16
// half; the first is held here until the second joins it.
class WinBillentyuAtalakito {
 public:
  // The key an event makes, or nothing (a key released, a lone Shift, Ctrl, Alt or lock key,
  // a digit of an Alt+keypad code, the first half of a character).
  std::optional<Billentyu> Atalakit(const WinKulcsEsemeny& e);

 private:
  // k, or the whole character when k is the second half of what elotte began.
  std::optional<Billentyu> Karakter(char16_t k, char16_t elotte);

  char16_t magas_ = 0;  // the high surrogate waiting for its low half
};

}  // namespace konzol
