// tomb-proba: runs the six sections on the terminal and gives the terminal back as it found it,
// also when a failure no code expected ends the program.
#include <clocale>
#include <cstdio>
#include <exception>
#include <string>

#include "console/KonzolMag.hpp"
#include "console/RendszerEszkoz.hpp"
#include "driver/Proba.hpp"

namespace {

constexpr int BelsoHibaStatusz = 2;  // a failure in the program itself (out of memory, say)

// One line on standard error, whatever the text holds; allocates nothing, as it may follow a
// failed allocation.
void Uzenet(const char* elotte, const char* szoveg) {
  std::fputs(elotte, stderr);
  for (const char* c = szoveg; *c != '\0'; ++c) std::fputc(*c == '\n' || *c == '\r' ? ' ' : *c, stderr);
  std::fputc('\n', stderr);
}

// The message in the characters standard error shows; as it is when even that fails.
std::string Atirva(const std::string& utf8) {
  try {
    return konzol::HibaSzoveg(utf8);
  } catch (...) {
    return utf8;
  }
}

}  // namespace

int main() {
  try {
    // The device first: it sees to the standard descriptors before anything opens a file.
    const auto eszkoz = konzol::RendszerEszkoz({.teljesKepernyo = true, .bemenetKell = true});
    // The environment's character type, which the device took its character set from; the
    // program's own text is UTF-8 whatever the locale.
    std::setlocale(LC_CTYPE, "");
    konzol::Konzol konzol(*eszkoz);
    konzol::Aktival(&konzol);
    proba::Futtat();
    konzol.Kiurit();
    konzol::Aktival(nullptr);
    return 0;
  } catch (const konzol::KonzolLeallas& leallas) {
    // The device is gone by now, and with it everything it changed on the terminal.
    konzol::Aktival(nullptr);
    if (!leallas.uzenet.empty()) Uzenet("", Atirva(leallas.uzenet).c_str());
    return leallas.statusz;
  } catch (const std::exception& hiba) {
    konzol::Aktival(nullptr);
    Uzenet("tomb-proba: belső hiba: ", hiba.what());
    return BelsoHibaStatusz;
  } catch (...) {
    konzol::Aktival(nullptr);
    Uzenet("tomb-proba: belső hiba", "");
    return BelsoHibaStatusz;
  }
}
