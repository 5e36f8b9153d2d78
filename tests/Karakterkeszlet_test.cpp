// The locale's character set at the byte edge: UTF-8 text to a set's bytes and typed bytes back,
// a character the set lacks as one '?', a character cut between two pieces kept whole.
#include "console/Karakterkeszlet.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using konzol::Karakterkeszlet;

struct KiEset {
  const char* keszlet;
  std::string_view utf8;
  std::string_view vart;
};

constexpr KiEset KiEsetek[] = {
    // The program's own texts in Latin-2: every accented letter one byte.
    {"ISO-8859-2", "Elem-próba", "Elem-pr\xF3" "ba"},
    {"ISO-8859-2", "Ciklus fölfelé 1-től", "Ciklus f\xF6lfel\xE9 1-t\xF5l"},
    {"ISO-8859-2", "ŐőŰű", "\xD5\xF5\xDB\xFB"},
    // Escape sequences and ASCII untouched around the text.
    {"ISO-8859-2", "\x1b[0;30;47m\x1b[3;1Há\x1b[K", "\x1b[0;30;47m\x1b[3;1H\xE1\x1b[K"},
    // What the set lacks: one '?' each, whatever its UTF-8 length; a stray byte too.
    {"ISO-8859-2", "a€b日c😀d", "a?b?c?d"},
    {"ISO-8859-2", "x\xFFy\xC3z", "x?y?z"},
    {"ISO-8859-2", "\xE2\x82" "a" "\xC3\xA1", "?a\xE1"},
    // Letters of two bytes the set has, and lacks, side by side; the last and first it has.
    {"ISO-8859-2", "áāé˝\xC2\xA0", "\xE1?\xE9\xBD\xA0"},
    {"ISO-8859-2", "\xC5\xA1\xC2\x80\xC5", "\xB9\x80"},  // a lead at the end waits for the next piece
    {"ISO-8859-1", "ő é", "? \xE9"},
    {"CP1250", "€ő", "\x80\xF5"},
    {"KOI8-R", "жá", "\xD6?"},
    // UTF-8 itself, and a set iconv does not know: the bytes as they are.
    {"UTF-8", "á€\xFF", "á€\xFF"},
    {"NO-SUCH-SET", "á€", "á€"},
};

TEST(Karakterkeszlet, KiAKeszletBajtjaiEgyKerdojellelAHianyzokert) {
  for (const auto& e : KiEsetek) {
    Karakterkeszlet k(e.keszlet);
    EXPECT_EQ(k.Ki(e.utf8), e.vart) << e.keszlet << ": " << e.utf8;
  }
}

struct BeEset {
  const char* keszlet;
  std::string_view bajtok;
  std::string_view vart;
};

constexpr BeEset BeEsetek[] = {
    // An á typed on a Latin-2 keyboard, with keys and sequences around it.
    {"ISO-8859-2", "\xE1", "á"},
    {"ISO-8859-2", "1\xF5\x1b[A\r", "1ő\x1b[A\r"},
    {"ISO-8859-2", "\x03\x1a\x7f", "\x03\x1a\x7f"},
    {"KOI8-R", "\xD6", "ж"},
    // A byte the set leaves undefined goes on for the decoder's own stand-in.
    {"ISO-8859-7", "\xAE" "a", "\xAE" "a"},
    {"UTF-8", "\xC3\xA1\xFF", "\xC3\xA1\xFF"},
};

TEST(Karakterkeszlet, BeUtf8AGepeltBajtokbol) {
  for (const auto& e : BeEsetek) {
    Karakterkeszlet k(e.keszlet);
    EXPECT_EQ(k.Be(e.bajtok), e.vart) << e.keszlet;
  }
}

// A renderer's frame or a read may end inside a character: its rest comes in the next piece.
TEST(Karakterkeszlet, KetDarabraVagottKarakterEgyben) {
  Karakterkeszlet latin2("ISO-8859-2");
  EXPECT_EQ(latin2.Ki("a\xC5"), "a");
  EXPECT_EQ(latin2.Ki("\x91" "b"), "\xF5" "b");
  EXPECT_EQ(latin2.Ki("c\xC5"), "c");
  EXPECT_EQ(latin2.Ki("d"), "?d") << "a cut character that never ends is one '?'";
  Karakterkeszlet euc("EUC-JP");
  EXPECT_EQ(euc.Be("x\xA4"), "x");
  EXPECT_EQ(euc.Be("\xA2"), "あ");
}

// The set named by the environment's LC_CTYPE alone (LC_ALL, LC_CTYPE, LANG), whatever the other
// categories name; C/POSIX and an unknown locale keep UTF-8. The program's locale stays C.
TEST(Karakterkeszlet, HelyiKeszletAKornyezetbol) {
  constexpr const char* Valtozok[] = {"LC_ALL", "LC_CTYPE", "LANG", "LC_TIME", "LC_MESSAGES"};
  struct Eset {
    std::vector<std::pair<const char*, const char*>> kornyezet;
    const char* vart;
  };
  const Eset esetek[] = {
      {{{"LC_ALL", "hu_HU.ISO-8859-2"}}, "ISO-8859-2"},
      {{{"LANG", "hu_HU.ISO-8859-2"}}, "ISO-8859-2"},
      {{{"LANG", "hu_HU.ISO-8859-2"}, {"LC_TIME", "xx_YY.UTF-8"}}, "ISO-8859-2"},
      {{{"LANG", "hu_HU.ISO-8859-2"}, {"LC_MESSAGES", "nincs ilyen"}}, "ISO-8859-2"},
      {{{"LANG", "garbage"}, {"LC_CTYPE", "hu_HU.ISO-8859-2"}}, "ISO-8859-2"},
      {{{"LANG", "hu_HU.ISO-8859-2"}, {"LC_CTYPE", "C.UTF-8"}}, "UTF-8"},
      {{{"LC_ALL", "C"}}, "UTF-8"},
      {{{"LC_ALL", "POSIX"}}, "UTF-8"},
      {{{"LC_ALL", "xx_NO.SUCH"}}, "UTF-8"},
      {{}, "UTF-8"},
  };
  if (std::setlocale(LC_CTYPE, "hu_HU.ISO-8859-2") == nullptr) GTEST_SKIP() << "no locale hu_HU.ISO-8859-2";
  std::setlocale(LC_ALL, "C");
  for (const auto& e : esetek) {
    for (const char* v : Valtozok) unsetenv(v);
    std::string nev;
    for (const auto& [v, ertek] : e.kornyezet) {
      setenv(v, ertek, 1);
      nev += std::string(v) + "=" + ertek + " ";
    }
    EXPECT_EQ(konzol::HelyiKeszlet(), e.vart) << nev;
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C") << "the program's locale changed";
  }
  for (const char* v : Valtozok) unsetenv(v);
}

// A caller that chose its LC_CTYPE has that set, whatever the environment says; it keeps it.
TEST(Karakterkeszlet, HelyiKeszletAHivoe) {
  if (std::setlocale(LC_CTYPE, "hu_HU.ISO-8859-2") == nullptr) GTEST_SKIP() << "no locale hu_HU.ISO-8859-2";
  setenv("LC_ALL", "C.UTF-8", 1);
  const std::string volt = std::setlocale(LC_ALL, nullptr);
  EXPECT_EQ(konzol::HelyiKeszlet(), "ISO-8859-2");
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), volt);
  std::setlocale(LC_CTYPE, "C.UTF-8");
  setenv("LC_ALL", "hu_HU.ISO-8859-2", 1);
  EXPECT_EQ(konzol::HelyiKeszlet(), "UTF-8");
  unsetenv("LC_ALL");
  std::setlocale(LC_ALL, "C");
}

}  // namespace
