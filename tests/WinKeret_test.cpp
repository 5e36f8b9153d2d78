// Windows console frames: a console that starts with unknown cells takes each frame's runs, and
// after every frame shows the model, rows of text and attributes compared whole; a frame writes
// only the cells that changed; characters that are not one narrow cell become '?'.
#include "console/WinKeret.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "console/Utf8.hpp"

namespace {

using konzol::Kepernyo;
using konzol::Meret;
using konzol::WinCella;
using konzol::WinKeret;
using konzol::WinSzakasz;

// The console's cell buffer as the runs leave it.
class Puffer {
 public:
  explicit Puffer(Meret m) { Atmeretez(m); }
  // A new size whose cells hold leftovers, none of them what the model shows.
  void Atmeretez(Meret m) {
    meret_ = m;
    // '#' in 0x4E (yellow on red) marks a cell that no run has reached: if a frame skips one it
    // had to write, the '#' stays and the row comparison fails.
    cellak_.assign(static_cast<std::size_t>(m.szelesseg * m.magassag), WinCella{u'#', 0x4E});
  }
  int Ir(const std::vector<WinSzakasz>& szakaszok) {
    int db = 0;
    for (const WinSzakasz& sz : szakaszok) {
      EXPECT_GE(sz.x, 0);
      // The right edge needs its own check because Cel counts cells row after row. At width 20, a
      // two-cell run from x = 19, y = 1 would put its second cell at index 40, the start of row 2.
      EXPECT_LE(sz.x + static_cast<int>(sz.cellak.size()), meret_.szelesseg);
      EXPECT_LT(sz.y, meret_.magassag);
      for (std::size_t i = 0; i < sz.cellak.size(); ++i) Cel(sz.x + static_cast<int>(i), sz.y) = sz.cellak[i];
      db += static_cast<int>(sz.cellak.size());
    }
    return db;
  }
  // Each row as its text, then its attributes in hex, one per cell.
  std::vector<std::string> Sorok() const {
    std::vector<std::string> ki;
    for (int y = 0; y < meret_.magassag; ++y) {
      std::u32string szoveg;
      std::string attr;
      for (int x = 0; x < meret_.szelesseg; ++x) {
        const WinCella& c = cellak_[static_cast<std::size_t>(y * meret_.szelesseg + x)];
        // A cell holds one UTF-16 unit, widened here so that the whole row can be encoded as UTF-8
        // and a failing test prints readable text.
        szoveg += static_cast<char32_t>(c.kar);
        // The background digit comes first, then the text colour: 0x4E adds "4E".
        attr += "0123456789ABCDEF"[c.attr >> 4];
        attr += "0123456789ABCDEF"[c.attr & 15];
      }
      ki.push_back(konzol::Kodol(szoveg) + " | " + attr);
    }
    return ki;
  }

 private:
  WinCella& Cel(int x, int y) { return cellak_[static_cast<std::size_t>(y * meret_.szelesseg + x)]; }
  Meret meret_{};
  std::vector<WinCella> cellak_;
};

// What the console must show: the model's cells where they fit, default blanks elsewhere.
std::vector<std::string> Vart(const Kepernyo& k, Meret m) {
  // The expected rows go through a Puffer too, so both sides of the comparison are formatted by
  // the same Sorok.
  Puffer c(m);
  std::vector<WinSzakasz> sorok;
  for (int y = 0; y < m.magassag; ++y) {
    WinSzakasz sz{0, y, {}};
    for (int x = 0; x < m.szelesseg; ++x) {
      const bool benne = x < k.Szelesseg() && y < k.Magassag();
      // The model counts from 1 and the console from 0, hence the + 1. The cell is converted by
      // WinCellaja, the function under test, so these rows check which cells a frame updates; the
      // conversion itself is checked by EgyKeskenyCellaVagyKerdojel.
      sz.cellak.push_back(benne ? konzol::WinCellaja(k.Cel(x + 1, y + 1)) : WinCella{});
    }
    sorok.push_back(sz);
  }
  c.Ir(sorok);
  return c.Sorok();
}

void Irj(Kepernyo& k, std::string_view utf8) { k.Ir(konzol::Dekodol(utf8)); }

// Leaves the cursor at the start of row 2. Background 15 ends up as 7 in the cells: the attribute
// expected later is 0x70.
void Fejlec(Kepernyo& k) {
  k.AblakBeallit(1, 1, 20, 6);
  k.HatterSzin(15);
  k.SzovegSzin(0);
  k.Torol();
  Irj(k, "   Tömb-próba\n\r");
}

// The model is changed first, then the console is resized if ujMeret has a width; the model keeps
// its own size.
struct Lepes {
  const char* nev;
  std::function<void(Kepernyo&)> tesz;
  Meret ujMeret = {0, 0};  // the console resized before the frame
};

struct Eset {
  const char* nev;
  std::vector<Lepes> lepesek;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Eset.
void PrintTo(const Eset& e, std::ostream* os) { *os << e.nev; }

const std::vector<Eset>& Esetek() {
  static const std::vector<Eset> t = {
      {"a section screen, then its rows",
       {{"title", Fejlec}, {"rows", [](Kepernyo& k) { Irj(k, "e létrehozása után:1(FALSE)\n\re?"); }}}},
      {"the whole screen scrolls: moved rows are not marked, yet shown",
       {{"title", Fejlec},
        {"seven rows", [](Kepernyo& k) { Irj(k, "1.:\n\r2.:\n\r3.:\n\r4.:\n\r5.:\n\r6.:\n\r7.:"); }},
        {"one more row", [](Kepernyo& k) { Irj(k, "\n\r8.: ő"); }}}},
      {"a window in the middle scrolls, the rows around it stay",
       {{"title", Fejlec},
        {"frame", [](Kepernyo& k) { Irj(k, "aaaaaaaaaa\n\rbbbbbbbbbb\n\rcccccccccc\n\rdddddddddd"); }},
        {"window", [](Kepernyo& k) {
           // Columns 3 to 8 of rows 2 to 4: five lines in three rows scroll twice and leave z, w
           // and v, while the cells left and right of the window must keep theirs.
           k.AblakBeallit(3, 2, 8, 4);
           k.SzovegSzin(14);
           k.HatterSzin(1);
           Irj(k, "x\n\ry\n\rz\n\rw\n\rv");
         }}}},
      {"backspace over a wrap, clear, controls and wide characters",
       {{"title", Fejlec},
        {"fill a row", [](Kepernyo& k) { Irj(k, "01234567890123456789é"); }},
        {"erase back", [](Kepernyo& k) { k.Visszatorol(); k.Visszatorol(); }},
        {"typed controls and others", [](Kepernyo& k) {
           k.IrGepelt(3);
           k.IrGepelt(0x7F);
           Irj(k, "中\u0301😀Жλ─\u00ad");
         }},
        {"clear", [](Kepernyo& k) { k.Torol(); }}}},
      {"the console grows: the rest is blank in the default attribute",
       {{"title", Fejlec}, {"grown", [](Kepernyo&) {}, {26, 8}}, {"row", [](Kepernyo& k) { Irj(k, "ok"); }}}},
      {"the console shrinks: the part that fits",
       {{"title", Fejlec}, {"shrunk", [](Kepernyo& k) { Irj(k, "abcdefghijklmnopqrst"); }, {12, 3}}}},
  };
  return t;
}

class WinKeretTeszt : public ::testing::TestWithParam<Eset> {};

TEST_P(WinKeretTeszt, MindenKeretUtanAModellLatszik) {
  Meret meret{20, 6};
  Kepernyo k(meret.szelesseg, meret.magassag);
  // One WinKeret serves all the steps, since each frame is worked out against what the earlier
  // ones sent.
  WinKeret keret(meret);
  Puffer konzol(meret);
  for (const Lepes& l : GetParam().lepesek) {
    l.tesz(k);
    if (l.ujMeret.szelesseg > 0) {
      meret = l.ujMeret;
      // Both sides are resized before the frame is taken. The buffer is all '#' again, so this
      // frame has to write each cell anew, even those the model did not change.
      keret.Atmeretez(meret);
      konzol.Atmeretez(meret);
    }
    konzol.Ir(keret.Keret(k));
    EXPECT_EQ(konzol.Sorok(), Vart(k, meret)) << "after " << l.nev;
  }
}

// Test names may hold only letters, digits and underscores, which the case names do not keep to,
// so the index names them.
INSTANTIATE_TEST_SUITE_P(Esetek, WinKeretTeszt, ::testing::ValuesIn(Esetek()),
                         [](const ::testing::TestParamInfo<Eset>& i) { return "eset" + std::to_string(i.index); });

// After the first frame, only what changed goes out.
TEST(WinKeret, CsakAValtozasMegyKi) {
  Kepernyo k(20, 6);
  WinKeret keret({20, 6});
  Fejlec(k);
  EXPECT_EQ(keret.Keret(k).size(), 6u);  // unknown cells: every row whole

  EXPECT_TRUE(keret.Keret(k).empty()) << "nothing changed";

  Irj(k, "e?");
  // The frame is taken once and kept: Keret also records what it hands out, so a second call would
  // come back empty.
  const auto sz = keret.Keret(k);
  // Fatal, because the lines below index the first run.
  ASSERT_EQ(sz.size(), 1u);
  EXPECT_EQ(sz[0].x, 0);
  EXPECT_EQ(sz[0].y, 1);
  EXPECT_EQ(sz[0].cellak, (std::vector<WinCella>{{u'e', 0x70}, {u'?', 0x70}}));

  // The cursor goes to the new window's first cell, where "e?" already stands, so the model is
  // written to but ends up the same.
  k.AblakBeallit(1, 2, 20, 6);
  Irj(k, "e?");  // the same cells once more
  EXPECT_TRUE(keret.Keret(k).empty());

  // Row 4 gets a and row 5 gets b, then c scrolls them: b and c remain. The frame is taken after
  // that, so a is never sent, and each row differs from its blanks in its first column alone.
  k.AblakBeallit(1, 4, 20, 5);
  Irj(k, "a\n\rb\n\rc");  // a two-row window scrolls: rows 4 and 5 only
  for (const WinSzakasz& s : keret.Keret(k)) {
    EXPECT_TRUE(s.y == 3 || s.y == 4) << "row " << s.y;
    EXPECT_EQ(s.cellak.size(), 1u) << "row " << s.y;
  }
}

struct KarEset {
  char32_t be;
  char16_t ki;
};

// U+FFFD stays itself, being one narrow cell. The '?' rows cover controls, combining and
// zero-width marks, wide characters (U+25FD is wide though it fits 16 bits), and values that are
// no single UTF-16 character, such as U+1F600 or a lone surrogate.
TEST(WinKeret, EgyKeskenyCellaVagyKerdojel) {
  const KarEset t[] = {
      {U'A', u'A'},     {U'ő', u'ő'},     {U'Ű', u'Ű'},     {U'\u00A0', u'\u00A0'},
      {U'Ж', u'Ж'},     {U'λ', u'λ'},     {U'ẞ', u'ẞ'},     {U'€', u'€'},
      {U'→', u'→'},     {U'─', u'─'},     {U'█', u'█'},     {U'\uFFFD', u'\uFFFD'},
      {0x07, u'?'},     {0x1B, u'?'},     {0x7F, u'?'},     {0x85, u'?'},
      {0x0301, u'?'},   {0x0483, u'?'},   {0x200B, u'?'},   {0x202E, u'?'},
      {U'中', u'?'},    {U'가', u'?'},    {U'Ａ', u'?'},    {0x25FD, u'?'},
      {0x1F600, u'?'},  {0xD800, u'?'},   {0x110000, u'?'}, {0xFEFF, u'?'},
  };
  for (const KarEset& e : t) {
    EXPECT_EQ(konzol::WinCellaja({e.be, 0x70}), (WinCella{e.ki, 0x70})) << "U+" << std::hex << unsigned{e.be};
  }
  EXPECT_EQ(konzol::WinCellaja({U'x', 0xF0}).attr, 0xF0) << "bright background is the console's bit 7 too";
}

}  // namespace
