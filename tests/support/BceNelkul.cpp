// The no-bce emulator: cursor moves, erases, the scroll region, SGR colours and UTF-8 text.
#include "BceNelkul.hpp"

#include <algorithm>

#include "console/Utf8.hpp"

namespace teszt {

namespace {

// ANSI colour order to PC order: blue and red trade places.
int Pc(int c) { return ((c & 1) << 2) | (c & 2) | ((c >> 2) & 1); }

// Starts from a single 0, so an empty string gives {0} and an empty field counts as 0: "5;12"
// gives {5, 12}, "5;" gives {5, 0}.
std::vector<int> Szamok(std::string_view p) {
  std::vector<int> v{0};
  for (char c : p) {
    if (c == ';')
      v.push_back(0);
    else
      v.back() = v.back() * 10 + (c - '0');
  }
  return v;
}

}  // namespace

BceNelkul::BceNelkul(int szelesseg, int magassag, bool bce)
    : w_(szelesseg), h_(magassag), bce_(bce), cellak_(static_cast<std::size_t>(w_ * h_)), also_(magassag) {}

// puffer_ outlives the call, so a sequence or character split between two calls is completed by
// the second.
void BceNelkul::Bemenet(std::string_view bajtok) {
  for (char ch : bajtok) {
    const auto c = static_cast<unsigned char>(ch);
    if (!puffer_.empty() && puffer_[0] == '\x1b') {
      puffer_.push_back(ch);
      // The second byte settles the kind: '[' and '(' go on collecting, any other pair is recorded
      // as unknown and dropped.
      if (puffer_.size() == 2 && c != '[' && c != '(') {
        ismeretlen_.push_back(puffer_);
        puffer_.clear();
      } else if (puffer_.size() > 2 && puffer_[1] == '(') {
        puffer_.clear();  // a character set: ours is always the default
      } else if (puffer_.size() > 2 && c >= 0x40 && c <= 0x7E) {
        // Cuts off ESC, '[' and the final byte: of the 7 bytes of ESC[5;12H, substr(2, 4) leaves
        // "5;12". The view points into puffer_, which may be cleared only after Csi returns.
        Csi(std::string_view(puffer_).substr(2, puffer_.size() - 3), static_cast<char>(c));
        puffer_.clear();
      }
      continue;
    }
    if (!puffer_.empty() || c >= 0x80) {
      puffer_.push_back(ch);
      if (static_cast<int>(puffer_.size()) == konzol::SorozatHossz(static_cast<unsigned char>(puffer_[0]))) {
        Karakter(konzol::Dekodol(puffer_)[0]);
        puffer_.clear();
      }
      continue;
    }
    switch (c) {
      case 0x1b: puffer_ = "\x1b"; break;
      case '\r': x_ = 1; tores_ = false; break;
      case '\n': Lefele(); tores_ = false; break;
      // With a wrap pending the cursor stays in the last column and only the wrap is cancelled.
      case '\b': x_ = std::max(1, x_ - (tores_ ? 0 : 1)); tores_ = false; break;
      case 0x0f: break;  // shift in: the default character set
      default:
        if (c < 0x20) ismeretlen_.push_back(std::string(1, ch));
        else Karakter(c);
    }
  }
}

void BceNelkul::Karakter(char32_t k) {
  // The wrap waits for the next character, so filling the bottom right cell does not scroll the
  // screen by itself.
  if (tores_) {
    x_ = 1;
    Lefele();
    tores_ = false;
  }
  Hely(x_, y_) = {k, fg_, bg_};
  if (x_ < w_) ++x_;
  else tores_ = true;
}

void BceNelkul::Lefele() {
  // Only the region's bottom row scrolls; below the region the cursor goes down and stops at the
  // last row.
  if (y_ != also_) {
    y_ = std::min(y_ + 1, h_);
    return;
  }
  // Going from the top down reads each row before it is overwritten. With a region of 2 to 4, row
  // 3 goes to 2, row 4 to 3, and row 4 is erased.
  for (int y = felso_; y < also_; ++y)
    std::copy_n(&Hely(1, y + 1), w_, &Hely(1, y));
  Torol(1, also_, w_);
}

// Without bce an erase leaves the default colours, whatever the current ones are; with it, the
// current background and still the default text colour.
void BceNelkul::Torol(int x1, int y, int x2) {
  for (int x = x1; x <= x2; ++x) Hely(x, y) = Cella{U' ', Alap, bce_ ? bg_ : Alap};
}

void BceNelkul::Csi(std::string_view param, char zaro) {
  if (!param.empty() && param[0] == '?') return;  // modes: the alternate screen, the cursor shown
  const std::vector<int> n = Szamok(param);
  // A missing or zero count means 1.
  const int a = n[0] ? n[0] : 1;
  tores_ = false;
  switch (zaro) {
    case 'H':
      y_ = std::clamp(a, 1, h_);
      x_ = std::clamp(n.size() > 1 && n[1] ? n[1] : 1, 1, w_);
      break;
    // Up and down stop at the region's edge unless the cursor started beyond it; then the screen's
    // edge is the limit.
    case 'A': y_ = std::max(y_ >= felso_ ? felso_ : 1, y_ - a); break;
    case 'B': y_ = std::min(y_ <= also_ ? also_ : h_, y_ + a); break;
    case 'C': x_ = std::min(w_, x_ + a); break;
    case 'D': x_ = std::max(1, x_ - a); break;
    case 'K': Torol(x_, y_, w_); break;
    // Erases without moving the cursor, cut at the last column: 5 cells from column 78 of 80 end
    // at 80.
    case 'X': Torol(x_, y_, std::min(w_, x_ + a - 1)); break;
    case 'J':
      if (n[0] != 2) ismeretlen_.push_back("J" + std::string(param));
      for (int y = 1; y <= h_; ++y) Torol(1, y, w_);
      break;
    case 'r':
      felso_ = param.empty() ? 1 : n[0];
      also_ = n.size() > 1 ? n[1] : h_;
      x_ = y_ = 1;
      break;
    case 'm': Sgr(param); break;
    default: ismeretlen_.push_back(std::string(param) + zaro);
  }
}

void BceNelkul::Sgr(std::string_view param) {
  // Codes apply from left to right, and an empty parameter acts as 0, the reset. 91 becomes 8 +
  // Pc(1) = 12.
  for (int c : Szamok(param)) {
    if (c == 0) fg_ = bg_ = Alap;
    else if (c == 39) fg_ = Alap;
    else if (c == 49) bg_ = Alap;
    else if (c >= 30 && c <= 37) fg_ = Pc(c - 30);
    else if (c >= 90 && c <= 97) fg_ = 8 + Pc(c - 90);
    else if (c >= 40 && c <= 47) bg_ = Pc(c - 40);
    else if (c >= 100 && c <= 107) bg_ = 8 + Pc(c - 100);
    else ismeretlen_.push_back("m" + std::to_string(c));
  }
}

}  // namespace teszt
