// Asking the terminal what keyboard it speaks, and the modes that then give every PC key: the
// question's bytes, its replies taken out of the input whenever they come (every other byte
// kept, in order, as typed keys), and the bytes that set and reset each mode. The same question
// asks whether the terminal has left and right margins. Pure: no descriptor, no clock here.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace konzol {

// The first question, safe on every terminal: the progressive keyboard protocol's flags
// (CSI ? u), then the primary device attributes (CSI c) as a sentinel: every terminal that
// answers such questions answers the second, last, so its reply says that no other will come,
// whether the first was understood or not.
inline constexpr std::string_view ElsoKerdes = "\x1b[?u\x1b[c";
inline constexpr std::string_view Jelzo = "\x1b[c";  // which ends the second question too
// The second question's parts, each asked only of a terminal whose first answers show it reads
// them (one that does not know a question's intermediate may show its final letter; the Linux
// console takes CSI ? m for a colour mask):
// the state of the left and right margins' mode (DECRQM of mode 69);
inline constexpr std::string_view MargoKerdes = "\x1b[?69$p";
// the modes the program changes, as found: the cursor keys' (DECRQM 1), the keypad's (DECRQM
// 66), and modifyOtherKeys (XTQMODKEYS);
inline constexpr std::string_view KurzorKeypadKerdes = "\x1b[?1$p\x1b[?66$p";
inline constexpr std::string_view MasikKulcsKerdes = "\x1b[?4m";
// whether it has metaSendsEscape (DECRQM of mode 1036), which says it speaks xterm's keyboard
// modes whatever its entry is called;
inline constexpr std::string_view MetaKerdes = "\x1b[?1036$p";
// its name and version (XTVERSION), which tells tmux whatever TERM it sets;
inline constexpr std::string_view VerzioKerdes = "\x1b[>0q";
// its cursor's colour (OSC 12 ?): kitty's default hardly shows on the program's grey, so a
// terminal that tells it gets a cursor that stands out for the run, and its own back.
inline constexpr std::string_view SzinKerdes = "\x1b]12;?\x1b\\";
inline constexpr std::string_view KurzorSzin = "\x1b]12;#000000\x1b\\";  // black on the grey
// Mode reports are known from VT300 on (device attributes' class 63 or more); the Linux
// console answers class 6, st 6, tmux and GNU screen 1.
inline constexpr long ModKerdoOsztaly = 63;
// The time a terminal is given to answer on a way out: past it, what it still sends is the
// shell's (every real terminal tried answers within 150 ms).
inline constexpr int BillentyuzetVarakozasMs = 200;
// How long the start of a reply that a key could also start (ESC, ESC [, CSI) waits for its
// rest before it is typed keys after all; past CSI ?, which no key sends, it waits as long as
// it takes.
inline constexpr int ValaszTartasMs = 250;
// Longer than any reply (DA1 lists a dozen attributes): past it the bytes are typed keys.
inline constexpr std::size_t ValaszHatar = 64;

// The replies found in the bytes fed, one byte at a time, 7-bit (ESC [) or 8-bit (CSI) and cut
// anywhere; every other byte passed on in the order it came. Only the replies asked for count,
// and only until the sentinel's: after it every byte is a key. Allocates nothing, so a signal
// handler may use one of its own.
class BillentyuzetValasz {
 public:
  // mindet: the second question's replies are looked for from the start.
  explicit BillentyuzetValasz(bool mindet = true) : mindet_(mindet) {}

  // The bytes that are no reply, appended to ki.
  void Etet(std::string_view bajtok, std::string& ki);
  // One byte: the bytes now known to be no reply go to ki (at most ValaszHatar); their count.
  std::size_t Bajt(char b, char* ki);
  // The start of a reply held, which the bytes after it decide.
  bool Tart() const { return hossz_ > 0; }
  // What is held could also be the start of a key (ESC, ESC [, CSI alone).
  bool KulcsLehet() const;
  // The start held given up: typed keys after all, appended to ki.
  void Felad(std::string& ki);
  // The sentinel's reply came: no more replies are looked for.
  bool Kesz() const { return da1_; }
  // The protocol's flags came (CSI ? flags u).
  bool Protokoll() const { return protokoll_; }
  // The terminal has left and right margins and they are off, as a terminal starts (CSI ? 69 ;
  // 2 $ y): they may be used, and turning them off at the end gives the terminal back as found.
  // Set by someone else (1), for ever so (3) or not to be set (4), they are left alone.
  bool Margok() const { return margoAllapot_ == 2; }
  // The modes as the terminal reported them before the program changed them.
  bool KurzorBe() const { return !kurzorKeypadElvetve_ && (kurzorAllapot_ == 1 || kurzorAllapot_ == 3); }
  bool KeypadBe() const { return !kurzorKeypadElvetve_ && (keypadAllapot_ == 1 || keypadAllapot_ == 3); }
  int MasikKulcsok() const { return masikKulcsok_; }  // modifyOtherKeys; -1: not told
  // The cursor keys' and keypad's modes were set before they were asked: their reports, now
  // and later, are not as found.
  void KurzorKeypadElvet() { kurzorKeypadElvetve_ = true; }
  // The class of the terminal in its device attributes' reply (their first number); 0: none.
  long Osztaly() const { return osztaly_; }
  // The terminal knows metaSendsEscape (a mode report of 1036 with a state it knows).
  bool Meta() const { return metaAllapot_ >= 1 && metaAllapot_ <= 4; }
  // The second question is out: its replies are looked for, up to the sentinel again.
  void MasodikKerdes() {
    mindet_ = true;
    da1_ = false;
  }
  // The cursor's colour as the terminal reported it (rgb:cccc/cccc/cccc); empty: none.
  std::string_view Szin() const { return {szin_, szinHossz_}; }
  // The terminal's name and version as it reported them (XTerm(379), tmux 3.3a); empty: none.
  std::string_view Verzio() const { return {verzio_, verzioHossz_}; }

 private:
  enum class Talalat { Nem, Reszleges, Protokoll, Da1, Mod, Szin, MasikKulcs, Verzio };
  Talalat Vizsgal() const;
  Talalat KerdojelesVizsgal(std::string_view b) const;
  Talalat OscVizsgal(std::string_view b) const;
  Talalat DcsVizsgal(std::string_view b) const;
  Talalat MasikKulcsVizsgal(std::string_view b) const;
  void Felvesz(Talalat t);
  void ModotVesz(std::string_view b);
  std::size_t Elenged(char* ki, std::size_t db);
  std::size_t Uj(char b, char* ki);

  bool mindet_;
  char tartott_[ValaszHatar]{};  // the start of what may be a reply
  std::size_t hossz_ = 0;
  unsigned char elozo_ = 0;  // the byte before: a CSI byte after a byte above 0x7F is a letter's
  bool protokoll_ = false;
  bool da1_ = false;
  int margoAllapot_ = 0;  // the mode's state in the reply; 0: none, or not known to it
  int metaAllapot_ = 0;   // the same of metaSendsEscape (1036)
  int kurzorAllapot_ = 0;  // of the cursor keys' (1)
  int keypadAllapot_ = 0;  // of the keypad's (66)
  int masikKulcsok_ = -1;
  bool kurzorKeypadElvetve_ = false;
  char szin_[ValaszHatar]{};
  std::size_t szinHossz_ = 0;
  char verzio_[ValaszHatar]{};
  std::size_t verzioHossz_ = 0;
  long osztaly_ = 0;
};

// The keyboard modes set, by what the terminal answered.
enum class BillentyuzetFajta {
  Alap,       // the keypad's application mode only
  Protokoll,  // the progressive protocol, "disambiguate escape codes" pushed
  Xterm,      // xterm's modifyOtherKeys 2 and metaSendsEscape
  Tmux,       // tmux's extended keys (modifyOtherKeys 1 in its form), which its extended-keys
              // option lets through: Ctrl+Tab and the chords the legacy keys cannot tell
};

// What else a terminal is asked once the sentinel's first reply is in (empty: nothing): one of
// the protocol its modes as found and its cursor's colour; one that knows mode reports all but
// the colour; and where only the entry says tmux or GNU screen (both read it, only tmux
// answers), the name. multiplexelo: the entry is one of theirs.
std::string Potkerdes(const BillentyuzetValasz& valasz, bool multiplexelo);

// With the protocol's reply, the protocol; else once every answer is in, tmux's extended keys
// where the terminal says it is tmux, xterm's modes where it knows metaSendsEscape or says it
// is xterm, tmux's keys where its entry is tmux's; else only the keypad's.
BillentyuzetFajta BillentyuzetValaszt(const BillentyuzetValasz& valasz, bool tmux = false);

// The bytes that set the modes (be) and those that give them back (ki), in reverse order of
// setting. smkx and rmkx are the entry's keypad strings (maybe empty).
struct BillentyuzetModok {
  std::string be;
  std::string ki;
};
// talalt: the modes as the terminal reported them (none: reset to the defaults), and its cursor's
// colour, which is set for the run where it was told.
BillentyuzetModok BillentyuzetBeallitas(BillentyuzetFajta fajta, std::string_view smkx, std::string_view rmkx,
                                        const BillentyuzetValasz* talalt = nullptr);

}  // namespace konzol
