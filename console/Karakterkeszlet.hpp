// The locale's character set at the POSIX device's byte edge: text out is converted from UTF-8,
// bytes typed in are converted to UTF-8, through iconv. Above the device text is always UTF-8.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace konzol {

// The character set of the caller's LC_CTYPE, read and never changed; where the caller left it
// C (as every program starts), that of the environment's LC_CTYPE alone (LC_ALL, LC_CTYPE,
// LANG), whatever the other categories name. "UTF-8" for UTF-8 and for plain ASCII (the
// C/POSIX locale), which an unset LANG gives on what is almost always a UTF-8 terminal.
std::string HelyiKeszlet();

// One direction of iconv, fed in pieces: a character cut at the end of a piece waits for the
// rest in the next one.
class Atalakito {
 public:
  // potjel: the byte written for a character the target cannot show; 0 passes such a byte
  // through unchanged (for the decoder's own stand-in).
  Atalakito(const char* honnan, const char* hova, char potjel);
  ~Atalakito();
  Atalakito(const Atalakito&) = delete;
  Atalakito& operator=(const Atalakito&) = delete;

  bool Mukodik() const { return cd_ != Nincs(); }
  // Appends the converted form of the bytes to hova.
  void Alakit(std::string_view bajtok, std::string& hova);

 private:
  static void* Nincs() { return reinterpret_cast<void*>(-1); }
  void TablatKeszit(const char* hova);
  // The front of the UTF-8 bytes that ASCII and the table convert, appended to hova; the rest.
  std::string_view Tablaval(std::string_view bajtok, std::string& hova) const;
  // The table's byte for a letter of two UTF-8 bytes at the front; 0: none.
  unsigned char Betu(std::string_view bajtok) const;
  void Iconvval(std::string_view bajtok, std::string& hova);
  // The length of the one character at the front of the bytes that could not be converted.
  std::size_t Hibas(std::string_view bajtok) const;
  bool Csonka(std::string_view bajtok) const;

  void* cd_;
  char potjel_;
  bool utf8Forras_;
  // From UTF-8: the target's byte for each code point of two UTF-8 bytes that iconv itself
  // converts to that one byte, and back from it (0: none), so a run of letters needs no iconv.
  std::array<unsigned char, 0x800> egyBajtos_{};
  std::string maradek_;  // the start of a character cut off at the end of the last piece
  std::string munka_;    // iconv's input, kept for its room
};

// Both directions for one character set; for UTF-8 the bytes pass untouched, and so they do for
// a set iconv lacks, which one line on standard error names (once a run).
class Karakterkeszlet {
 public:
  explicit Karakterkeszlet(const std::string& nev);

  bool Atalakit() const { return ki_.Mukodik() && be_.Mukodik(); }
  // The terminal's bytes for UTF-8 text: a character the set lacks is one '?'. The view lasts
  // until the next call.
  std::string_view Ki(std::string_view utf8);
  // UTF-8 for the bytes typed; a byte the set does not define is passed on as it is.
  std::string_view Be(std::string_view bajtok);

 private:
  Atalakito ki_;
  Atalakito be_;
  std::string kiPuffer_;
  std::string bePuffer_;
};

}  // namespace konzol
