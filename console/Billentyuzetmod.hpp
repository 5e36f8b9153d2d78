// Asking the terminal what keyboard it speaks, and the modes that then give every PC key: the
// question's bytes, its replies read out of the input (the bytes around them kept, in order, as
// typed keys), and the bytes that set and reset each mode. The same wait asks whether the
// terminal has left and right margins. Pure but for BillentyuzetKerdez, which writes the
// question and waits for the replies on a descriptor it is given.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace konzol {

// The progressive keyboard protocol's flags (CSI ? u), then the primary device attributes
// (CSI c) as a sentinel: every terminal that answers such questions answers the second, so its
// reply ends the wait, whether the first was understood or not. Where margoval, the state of
// the left and right margins' mode (DECRQM of mode 69) is asked between the two: only of a
// terminal that takes xterm's entry, as one that does not know the question's intermediate may
// show its final letter.
inline constexpr std::string_view ProtokollKerdes = "\x1b[?u";
inline constexpr std::string_view MargoKerdes = "\x1b[?69$p";
inline constexpr std::string_view Jelzo = "\x1b[c";
std::string Kerdes(bool margoval);
// The longest wait for the sentinel's reply, in all: a terminal that answers nothing (or a
// slow line) delays the start by this much.
inline constexpr int BillentyuzetVarakozasMs = 200;

// The replies found in the bytes fed, and every other byte in the order it came.
class BillentyuzetValasz {
 public:
  void Etet(std::string_view bajtok);
  // The sentinel's reply came: no more replies are looked for, every byte after it is kept.
  bool Kesz() const { return da1_; }
  // The protocol's flags came (CSI ? flags u).
  bool Protokoll() const { return protokoll_; }
  // The terminal has left and right margins and they are off, as a terminal starts (CSI ? 69 ;
  // 2 $ y): they may be used, and turning them off at the end gives the terminal back as found.
  // Set by someone else (1), for ever so (3) or not to be set (4), they are left alone.
  bool Margok() const { return margoAllapot_ == 2; }
  // The bytes that are no reply, taken; with vege (the wait is over) also the start of a
  // reply that never finished, which is then typed keys as well.
  std::string Maradek(bool vege);

 private:
  std::string kesz_;    // kept bytes, not yet taken
  std::string tartott_; // the start of what may be a reply
  bool protokoll_ = false;
  bool da1_ = false;
  int margoAllapot_ = 0;  // the mode's state in the reply; 0: none, or not known to it
};

// The keyboard modes set, by what the terminal answered.
enum class BillentyuzetFajta {
  Alap,       // the keypad's application mode only
  Protokoll,  // the progressive protocol, "disambiguate escape codes" pushed
  Xterm,      // xterm's modifyOtherKeys 2 and metaSendsEscape
};

// With the protocol's reply, the protocol; else an xterm-like entry on a terminal that answered
// the sentinel, xterm's modes; else only the keypad's.
BillentyuzetFajta BillentyuzetValaszt(const BillentyuzetValasz& valasz, bool xtermSzeru);

// The bytes that set the modes (be) and those that give them back (ki), in reverse order of
// setting. smkx and rmkx are the entry's keypad strings (maybe empty).
struct BillentyuzetModok {
  std::string be;
  std::string ki;
};
BillentyuzetModok BillentyuzetBeallitas(BillentyuzetFajta fajta, std::string_view smkx, std::string_view rmkx);

// Writes the question (Kerdes(margoval)) through ir, then reads the descriptor be until the
// sentinel's reply comes or BillentyuzetVarakozasMs pass (a signal meanwhile does not lengthen
// the wait).
// End of input or a read error ends the wait early.
BillentyuzetValasz BillentyuzetKerdez(int be, bool margoval, const std::function<void(std::string_view)>& ir);

}  // namespace konzol
