// Key events to keys by the PC BIOS rules: the scan code names the key, the PC's table (PcKodok)
// gives its code, Alt before Ctrl before Shift, and a character the layout gives (AltGr too) is
// itself.
#include "console/WinBillentyu.hpp"

#include <utility>

#include "console/PcKodok.hpp"
#include "console/Utf8.hpp"

namespace konzol {

namespace {

using pc::Gomb;

constexpr std::uint16_t KettesScan = 3;  // the 2 key: Ctrl-2 is NUL, which the PC gives as 0, 3
constexpr std::uint16_t VkSzorzas = 0x6A, VkOsztas = 0x6F, VkPrtSc = 0x2C;  // VK_MULTIPLY, VK_DIVIDE, VK_SNAPSHOT

// The key of the PC table that a scan code names; the enhanced flag tells the grey keys and
// the keypad's / and Enter from those that share their scan code.
std::optional<Gomb> Gombja(const WinKulcsEsemeny& e) {
  const bool bov = (e.allapot & win::Kiterjesztett) != 0;
  if (e.virtualis == VkOsztas) return Gomb::KpPer;
  if (e.virtualis == VkSzorzas) return Gomb::KpSzor;
  if (e.virtualis == VkPrtSc) return Gomb::PrtSc;
  if (e.scan >= 59 && e.scan <= 68) return pc::Fgomb(e.scan - 58);
  switch (e.scan) {
    case 1: return Gomb::Esc;
    case 14: return Gomb::Backspace;
    case 15: return Gomb::Tab;
    case 28: return bov ? Gomb::KpEnter : Gomb::Enter;
    case 53: return bov ? std::optional(Gomb::KpPer) : std::nullopt;
    case 55: return bov ? Gomb::PrtSc : Gomb::KpSzor;
    case 87: return Gomb::F11;
    case 88: return Gomb::F12;
    case 71: return Gomb::Home;
    case 72: return Gomb::Fel;
    case 73: return Gomb::PgUp;
    case 74: return Gomb::KpMinusz;
    case 75: return Gomb::Balra;
    case 76: return Gomb::Kozep;
    case 77: return Gomb::Jobbra;
    case 78: return Gomb::KpPlusz;
    case 79: return Gomb::End;
    case 80: return Gomb::Le;
    case 81: return Gomb::PgDn;
    case 82: return Gomb::Ins;
    case 83: return Gomb::Del;
    default: return std::nullopt;
  }
}

// The key's code with mod, if the table has one.
std::optional<Billentyu> Kodja(std::optional<Gomb> g, unsigned mod) {
  if (!g) return std::nullopt;
  const std::uint8_t k = pc::Kod(*g, mod);
  return k != 0 ? std::optional(Billentyu::Kiterjesztett(k)) : std::nullopt;
}

// The key with Alt, Ctrl or Shift, the strongest held, where the PC has a code for it so; semmi
// is set where it makes nothing at all (Alt with the keypad's centre, or PrtSc: SysRq).
std::optional<Billentyu> Modositva(const WinKulcsEsemeny& e, std::optional<Gomb> g, bool& semmi) {
  const bool alt = (e.allapot & (win::JobbAlt | win::BalAlt)) != 0;
  const bool ctrl = (e.allapot & (win::JobbCtrl | win::BalCtrl)) != 0;
  const bool shift = (e.allapot & win::Shift) != 0;
  const bool altGr = alt && ctrl && e.kar != 0;  // the layout's third level: a character
  if (alt && !altGr) {
    if (auto k = Kodja(g, pc::Alt)) return k;
    if (const auto a = pc::AltKodScan(e.scan); a != 0 && !g) return Billentyu::Kiterjesztett(a);
    semmi = g.has_value();
    return std::nullopt;
  }
  if (ctrl && !alt) {
    if (auto k = Kodja(g, pc::Ctrl)) return k;
    if (e.scan == KettesScan && e.kar == 0) return Billentyu::Kiterjesztett(pc::CtrlKetto);
  } else if (shift && !alt && !ctrl) {
    return Kodja(g, pc::Shift);
  }
  return std::nullopt;
}

bool Magas(char16_t k) { return k >= 0xD800 && k <= 0xDBFF; }
bool Alacsony(char16_t k) { return k >= 0xDC00 && k <= 0xDFFF; }

}  // namespace

std::optional<Billentyu> WinBillentyuAtalakito::Atalakit(const WinKulcsEsemeny& e) {
  // Releasing Alt after Alt+keypad digits delivers the character they make.
  if (!e.lenyomva) return e.virtualis == win::VkAlt && e.kar != 0 ? Karakter(e.kar, 0) : std::nullopt;
  const char16_t elotte = std::exchange(magas_, 0);  // a first half waits only for the next key
  const bool alt = (e.allapot & (win::JobbAlt | win::BalAlt)) != 0;
  const bool ctrl = (e.allapot & (win::JobbCtrl | win::BalCtrl)) != 0;
  if (alt && !ctrl && e.virtualis >= win::VkNumpad0 && e.virtualis <= win::VkNumpad9) return std::nullopt;
  const std::optional<Gomb> g = Gombja(e);
  bool semmi = false;
  if (auto k = Modositva(e, g, semmi); k || semmi) return k;
  if (e.kar != 0) return Karakter(e.kar, elotte);
  if (e.virtualis == win::VkEsc) return Billentyu::Karakter(27);  // Wine sends it with no character
  return Kodja(g, 0);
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
