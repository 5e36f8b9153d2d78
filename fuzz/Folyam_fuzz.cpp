// The plain transcript on random text and keys: what it writes is, byte for byte, the text
// decoded one character at a time by the transcript's rule (CR, LF and BS kept, BEL dropped,
// every other character as the screen draws its cell), whatever runs it copies whole; and the
// row it shows again is what was written since the last LF, less the characters erased.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/Folyam.hpp"
#include "console/Rajzolando.hpp"
#include "console/Utf8.hpp"

namespace {

[[noreturn]] void Hiba(const char* mi) {
  std::fprintf(stderr, "Folyam_fuzz: %s\n", mi);
  std::abort();
}

// A device that keeps what the transcript writes.
class Gyujto final : public konzol::Eszkoz {
 public:
  bool Kepernyos() const override { return false; }
  konzol::Meret KezdoMeret() const override { return konzol::AlapMeret; }
  konzol::Bemenet Olvas(konzol::Kulcsok&, std::span<char>, int) override { return konzol::Bemenet::Vege; }
  bool Elore() override { return false; }
  void Megjelenit(konzol::Kepernyo&) override {}
  void Kiir(std::string_view bajtok) override { kiirt.append(bajtok); }
  void Szunet(int) override {}
  std::optional<konzol::Meret> Ujrarajzolas() override { return std::nullopt; }
  std::string kiirt;
};

// The rule, one character at a time.
std::string Atirat(std::string_view szoveg) {
  std::string ki;
  for (char32_t k : konzol::Dekodol(szoveg)) {
    if (k == U'\n' || k == U'\r' || k == U'\b')
      ki.push_back(static_cast<char>(k));
    else if (k != 7)
      konzol::Hozzafuz(ki, konzol::Rajzolando(k));
  }
  return ki;
}

}  // namespace

// The first byte of every chunk of up to 16 says what the rest is: text to write (even),
// typed characters to echo (1 mod 4), or a number of erases (3 mod 4, never more than echoed
// since the last line end).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  Gyujto eszkoz;
  konzol::Folyam folyam(eszkoz);
  std::string elvart;
  std::string sor;          // the row by the rule: since the last LF, erases applied
  std::size_t visszhang = 0;  // characters echoed on this row, not yet erased
  for (std::size_t p = 0; p < meret;) {
    const std::uint8_t mit = adat[p++];
    const std::size_t n = std::min<std::size_t>(mit % 16, meret - p);
    const std::string_view resz(reinterpret_cast<const char*>(adat) + p, n);
    p += n;
    if (mit % 2 == 0) {
      folyam.Ir(resz);
      const std::string a = Atirat(resz);
      elvart += a;
      const std::size_t lf = a.rfind('\n');
      sor = lf == std::string::npos ? sor + a : a.substr(lf + 1);
      if (lf != std::string::npos) visszhang = 0;
    } else if (mit % 4 == 1) {
      for (char32_t k : konzol::Dekodol(resz)) {
        folyam.Gepelt(k);
        std::string a;
        konzol::Hozzafuz(a, konzol::Rajzolando(k));
        elvart += a;
        sor += a;
        ++visszhang;
      }
    } else {
      const std::size_t torles = std::min<std::size_t>(n, visszhang);
      folyam.Visszatorol(torles);
      for (std::size_t i = 0; i < torles; ++i) {
        elvart += "\b \b";
        while (!sor.empty() && (static_cast<unsigned char>(sor.back()) & 0xC0) == 0x80) sor.pop_back();
        sor.pop_back();
      }
      visszhang -= torles;
    }
    if (mit & 0x80) folyam.Megjelenit();  // a write now and then, as the console flushes
  }
  folyam.Megjelenit();
  if (eszkoz.kiirt != elvart) Hiba("the transcript differs from the text decoded one character at a time");
  folyam.Ujra(konzol::AlapMeret);
  folyam.Megjelenit();
  const std::string ujra = eszkoz.kiirt.substr(elvart.size());
  const std::string vart = (sor.empty() || sor.front() != '\r' ? "\r" : "") + sor;
  if (ujra != vart) Hiba("the row shown again is not the row since the last line end");
  return 0;
}
