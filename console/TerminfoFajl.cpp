// The compiled terminfo file read as bytes, every count and offset held against the file's
// size before anything is taken from it. Reads files only.
#include "console/TerminfoFajl.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace konzol {

namespace {

constexpr int Regi = 0432;   // numbers of 16 bits
constexpr int Uj = 01036;    // numbers of 32 bits
constexpr std::size_t FajlHatar = 1 << 20;  // far above any entry (xterm's is about 4 KiB)

// The file's bytes read in order, a short at a time; past the end every read fails.
class Olvaso {
 public:
  explicit Olvaso(std::string_view b) : b_(b) {}
  bool Rovid(int& ki) {
    if (b_.size() - i_ < 2) return false;
    ki = static_cast<std::int16_t>(static_cast<unsigned char>(b_[i_]) | static_cast<unsigned char>(b_[i_ + 1]) << 8);
    i_ += 2;
    return true;
  }
  bool Atlep(long long n) {
    if (n < 0 || static_cast<unsigned long long>(n) > b_.size() - i_) return false;
    i_ += static_cast<std::size_t>(n);
    return true;
  }
  void Paros() { i_ += i_ % 2 != 0 && i_ < b_.size(); }
  std::size_t Hol() const { return i_; }
  bool Vege() const { return i_ >= b_.size(); }
  std::string_view Resz(std::size_t tol, std::size_t hossz) const { return b_.substr(tol, hossz); }

 private:
  std::string_view b_;
  std::size_t i_ = 0;
};

// n counts, each not negative.
bool Szamok(Olvaso& o, int* ki, int n) {
  for (int i = 0; i < n; ++i) {
    if (!o.Rovid(ki[i]) || ki[i] < 0) return false;
  }
  return true;
}

// n string offsets, then a table of meret bytes: each offset absent (-1, -2) or inside the
// table, whose last byte ends every string in it.
bool Szovegek(Olvaso& o, int n, int meret) {
  std::vector<int> helyek(static_cast<std::size_t>(n));
  for (int& h : helyek) {
    if (!o.Rovid(h) || (h < -2) || h >= meret) return false;
  }
  const std::size_t tabla = o.Hol();
  if (!o.Atlep(meret)) return false;
  if (meret == 0) return std::all_of(helyek.begin(), helyek.end(), [](int h) { return h < 0; });
  return o.Resz(tabla + static_cast<std::size_t>(meret) - 1, 1) == std::string_view("\0", 1);
}

}  // namespace

bool TerminfoEp(std::string_view fajl) {
  Olvaso o(fajl);
  int fej[6];
  if (!o.Rovid(fej[0]) || (fej[0] != Regi && fej[0] != Uj) || !Szamok(o, fej + 1, 5)) return false;
  const int szamHossz = fej[0] == Uj ? 4 : 2;
  const std::size_t nevek = o.Hol();
  if (fej[1] == 0 || !o.Atlep(fej[1]) || o.Resz(nevek + static_cast<std::size_t>(fej[1]) - 1, 1) != std::string_view("\0", 1))
    return false;
  if (!o.Atlep(fej[2])) return false;
  o.Paros();
  if (!o.Atlep(static_cast<long long>(fej[3]) * szamHossz) || !Szovegek(o, fej[4], fej[5])) return false;
  o.Paros();
  if (o.Vege()) return true;
  // The extended part: counts of booleans, numbers, strings, table items, table bytes.
  int ki[5];
  if (!Szamok(o, ki, 5) || !o.Atlep(ki[0])) return false;
  o.Paros();
  if (!o.Atlep(static_cast<long long>(ki[1]) * szamHossz)) return false;
  // The strings' offsets, then those of all the extended names, into one table.
  return Szovegek(o, ki[2] + ki[0] + ki[1] + ki[2], ki[4]);
}

namespace {

// The whole file through the descriptor alone (nothing here may need more of the C++ library
// than a POSIX system gives), read no further than one byte past FajlHatar: a larger file (a
// device, say) then fails the size check.
bool Beolvas(const std::string& ut, std::string& ki) {
  const int fd = open(ut.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  ki.clear();
  char puffer[4096];
  bool ep = true;
  while (ki.size() <= FajlHatar) {
    const ssize_t n = read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ep = n == 0;
      break;
    }
    ki.append(puffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return ep;
}

// The file of term under folder dir, by its first letter or that letter's hex code.
bool Keres(const std::string& dir, const std::string& term, std::string& ki) {
  static constexpr char Hex[] = "0123456789abcdef";
  const auto e = static_cast<unsigned char>(term[0]);
  for (const std::string& alt : {std::string(1, term[0]), std::string{Hex[e >> 4], Hex[e & 15]}}) {
    if (Beolvas(dir + "/" + alt + "/" + term, ki)) return true;
  }
  return false;
}

std::vector<std::string> Helyek() {
  std::vector<std::string> h;
  if (const char* t = std::getenv("TERMINFO"); t != nullptr && *t != '\0') h.emplace_back(t);
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') h.push_back(std::string(home) + "/.terminfo");
  if (const char* dirs = std::getenv("TERMINFO_DIRS"); dirs != nullptr) {
    std::string_view d(dirs);
    for (std::size_t p; !d.empty(); d.remove_prefix(p == std::string_view::npos ? d.size() : p + 1)) {
      p = d.find(':');
      const std::string_view egy = d.substr(0, p);
      h.emplace_back(egy.empty() ? "/usr/share/terminfo" : egy);
    }
  }
  for (const char* d : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"}) h.emplace_back(d);
  return h;
}

}  // namespace

bool BejegyzesEp(const char* term) {
  const std::string nev(term);
  if (nev.empty() || nev.find('/') != std::string::npos) return false;
  std::string fajl;
  for (const std::string& dir : Helyek()) {
    if (Keres(dir, nev, fajl)) return fajl.size() <= FajlHatar && TerminfoEp(fajl);
  }
  return false;
}

}  // namespace konzol
