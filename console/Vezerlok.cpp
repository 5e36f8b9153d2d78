// The strings for given numbers (terminfo rows and columns count from 0), and the shortest
// of the ways to a move.
#include "console/Vezerlok.hpp"

#include <algorithm>
#include <string_view>

namespace konzol {

namespace {

std::string Egy(const std::string& minta, int a) { return minta.empty() ? std::string() : Kifejt(minta, a, 0); }

std::string Ketto(const std::string& minta, int a, int b) {
  return minta.empty() ? std::string() : Kifejt(minta, a, b);
}

// ECMA-48's select graphic rendition with numbers only: two of them can be one.
bool CsakSzamosSgr(std::string_view s) {
  if (s.size() < 4 || !s.starts_with("\x1b[") || s.back() != 'm') return false;
  return std::all_of(s.begin() + 2, s.end() - 1, [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

// The standard default background among the numbers of an SGR.
bool AlapHatterrel(std::string_view s) {
  if (!CsakSzamosSgr(s)) return false;
  s = s.substr(2, s.size() - 3);
  while (!s.empty()) {
    const std::size_t veg = std::min(s.find(';'), s.size());
    if (s.substr(0, veg) == "49") return true;
    s.remove_prefix(std::min(veg + 1, s.size()));
  }
  return false;
}

}  // namespace

Vezerlok::Vezerlok(Mintak mintak) : m_(std::move(mintak)) {
  const Mintak xterm;
  for (int i = 0; i < 16; ++i) {
    const bool sajat = i < m_.colors;
    eloterek_[static_cast<std::size_t>(i)] = Egy(sajat ? m_.setaf : xterm.setaf, i);
    hatterek_[static_cast<std::size_t>(i)] = Egy(sajat ? m_.setab : xterm.setab, i);
  }
  if (AlapHatterrel(m_.op)) alapHatter_ = "\x1b[49m";
}

std::string Vezerlok::Cim(int x, int y) const {
  if (x == 1 && y == 1 && !m_.home.empty()) return m_.home;
  const std::uint32_t kulcs = static_cast<std::uint32_t>(y) << 16 | static_cast<std::uint32_t>(x & 0xFFFF);
  if (const auto it = cimek_.find(kulcs); it != cimek_.end()) return it->second;
  if (cimek_.size() >= 4096) cimek_.clear();
  return cimek_.emplace(kulcs, Ketto(m_.cup, y - 1, x - 1)).first->second;
}

std::string Vezerlok::Regio(int felso, int also) const { return Ketto(m_.csr, felso - 1, also - 1); }

std::string Vezerlok::Margok(int bal, int jobb) const {
  return VanMargo() ? Ketto(m_.smglr, bal - 1, jobb - 1) : std::string();
}

std::string Vezerlok::Emlek(Irany i, int n) const {
  constexpr int Legfeljebb = 1024;  // a screen's rows and columns
  if (n < 0 || n >= Legfeljebb) return Kiszamol(i, n);
  auto& tar = emlek_[static_cast<std::size_t>(i)];
  if (tar.size() <= static_cast<std::size_t>(n)) tar.resize(static_cast<std::size_t>(n) + 1);
  auto& hely = tar[static_cast<std::size_t>(n)];
  if (!hely) hely = Kiszamol(i, n);
  return *hely;
}

std::string Vezerlok::Kiszamol(Irany i, int n) const {
  switch (i) {
    case Irany::Fel: return Lepesek(m_.cuu1, m_.cuu, n);
    case Irany::Le: return Lepesek({}, m_.cud, n);
    case Irany::LeEgyesevel: return Lepesek(m_.cud1, m_.cud, n);
    case Irany::Jobbra: return Lepesek(m_.cuf1, m_.cuf, n);
    case Irany::Balra: return Lepesek(m_.cub1, m_.cub, n);
    default: return Egy(m_.ech, n);
  }
}

std::string Vezerlok::Lepesek(const std::string& egy, const std::string& szamolt, int n) const {
  std::string ki = Egy(szamolt, n);
  // Single steps where they are no longer, and at most a few of them where no counted move is.
  const std::size_t legfeljebb = ki.empty() ? 4 * egy.size() : ki.size();
  if (egy.empty() || egy.size() * static_cast<std::size_t>(n) > legfeljebb) return ki;
  ki.clear();
  for (int i = 0; i < n; ++i) ki += egy;
  return ki;
}

std::string Vezerlok::Szin(int eloter, int hatter) const {
  const std::string e = eloter < 0 ? std::string() : eloterek_[static_cast<std::size_t>(eloter & 15)];
  const std::string h = hatter < 0 ? std::string() : hatterek_[static_cast<std::size_t>(hatter & 15)];
  if (CsakSzamosSgr(e) && CsakSzamosSgr(h)) return e.substr(0, e.size() - 1) + ';' + h.substr(2);
  return e + h;
}

}  // namespace konzol
