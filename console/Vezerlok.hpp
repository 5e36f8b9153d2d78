// The strings the renderer draws with: terminfo templates (xterm's unless the terminal's entry
// has its own), and the bytes they give for given numbers, through libtinfo's tiparm. The
// renderer asks these; it knows no escape sequence itself.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace konzol {

// The templates by their terminfo names. Essential ones fall back to xterm's; an empty optional
// one (marked so) is one the terminal lacks, and the renderer does without it.
struct Mintak {
  std::string cup = "\x1b[%i%p1%d;%p2%dH";  // cursor to a row and column
  std::string home = "\x1b[H";               // optional
  std::string cr = "\r";
  std::string cuu1 = "\x1b[A";               // optional, as are the other moves
  std::string cud1 = "\n";
  std::string cuf1 = "\x1b[C";
  std::string cub1 = "\b";
  std::string cuu = "\x1b[%p1%dA";
  std::string cud = "\x1b[%p1%dB";
  std::string cuf = "\x1b[%p1%dC";
  std::string cub = "\x1b[%p1%dD";
  std::string el = "\x1b[K";                 // erase to the end of the row
  std::string ech = "\x1b[%p1%dX";           // optional: erase n cells, the cursor staying
  std::string clear = "\x1b[H\x1b[2J";       // erase the screen, the cursor home
  std::string csr = "\x1b[%i%p1%d;%p2%dr";   // the scroll region
  std::string ind = "\n";                    // a scroll up on the region's bottom row
  std::string smglr;  // optional: left and right margins, which a scroll then keeps within
  std::string mgc;    // optional: no margins
  std::string setaf = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  std::string setab = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  std::string op = "\x1b[39;49m";  // optional: the default colours, which may set the halves apart
  int colors = 256;  // colours setaf and setab take; the brighter eight beyond it are xterm's
};

// A template with its two numbers put in: libtinfo's tiparm (VezerlokTinfo.cpp); where there
// is none, an expansion of its own of the operators xterm's templates use (VezerlokSajat.cpp).
std::string Kifejt(const std::string& minta, int a, int b);
std::string SajatKifejt(const std::string& minta, int a, int b);

// The bytes of the templates for given numbers, 1-based where the screen is.
class Vezerlok {
 public:
  explicit Vezerlok(Mintak mintak = {});

  std::string Cim(int x, int y) const;  // the cursor to column x, row y: home or cup
  const std::string& Kocsivissza() const { return m_.cr; }
  const std::string& Gorgetes() const { return m_.ind; }
  const std::string& SorVegeig() const { return m_.el; }
  const std::string& KepTorles() const { return m_.clear; }
  std::string Regio(int felso, int also) const;
  // Left and right margins (the cursor goes home); empty unless the terminal can set and clear them.
  std::string Margok(int bal, int jobb) const;
  const std::string& MargoTorles() const { return m_.mgc; }
  bool VanMargo() const { return !m_.smglr.empty() && !m_.mgc.empty(); }
  // The cursor n cells or rows on: the shorter of n single steps and the counted move; empty
  // when the terminal has neither. Down in single steps only where asked (a line feed is one;
  // it is used only towards the first column, so a terminal that adds a CR still lands right).
  std::string Fel(int n) const { return Emlek(Irany::Fel, n); }
  std::string Le(int n, bool egyesevel) const { return Emlek(egyesevel ? Irany::LeEgyesevel : Irany::Le, n); }
  std::string Jobbra(int n) const { return Emlek(Irany::Jobbra, n); }
  std::string Balra(int n) const { return Emlek(Irany::Balra, n); }
  // n cells from the cursor erased, the cursor staying; empty when the terminal cannot.
  std::string Torles(int n) const { return Emlek(Irany::Torles, n); }
  // The terminal's default background alone, the foreground staying; empty unless the default
  // colours are an SGR of numbers with the standard default background among them.
  const std::string& AlapHatter() const { return alapHatter_; }
  // Foreground and background in ANSI order 0-15 (-1: leave it); one SGR where both are SGRs.
  std::string Szin(int eloter, int hatter) const;

 private:
  // The strings of one number, each made once (tiparm parses its template at every call).
  enum class Irany { Fel, Le, LeEgyesevel, Jobbra, Balra, Torles, Db };
  std::string Emlek(Irany i, int n) const;
  std::string Kiszamol(Irany i, int n) const;
  std::string Lepesek(const std::string& egy, const std::string& szamolt, int n) const;
  Mintak m_;
  std::array<std::string, 16> eloterek_;
  std::array<std::string, 16> hatterek_;
  std::string alapHatter_;
  mutable std::array<std::vector<std::optional<std::string>>, static_cast<std::size_t>(Irany::Db)> emlek_;
  // Cursor addresses made, by cell; emptied when full, so it stays small.
  mutable std::unordered_map<std::uint32_t, std::string> cimek_;
};

}  // namespace konzol
