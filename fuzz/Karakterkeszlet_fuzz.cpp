// The character set's conversion on random bytes cut at a random place: two pieces give what the
// whole gives, Latin-2 output read back and written again is the same bytes, and UTF-8 passes
// untouched.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/Karakterkeszlet.hpp"

namespace {

[[noreturn]] void Hiba(const char* mi) {
  std::fprintf(stderr, "Karakterkeszlet_fuzz: %s\n", mi);
  std::abort();
}

std::string KetDarabban(const char* keszlet, std::string_view s, std::size_t vagas) {
  konzol::Karakterkeszlet k(keszlet);
  std::string ki(k.Ki(s.substr(0, vagas)));
  ki += k.Ki(s.substr(vagas));
  return ki;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  if (meret == 0) return 0;
  const std::size_t vagas = adat[0] % meret;
  const std::string_view s(reinterpret_cast<const char*>(adat + 1), meret - 1);
  konzol::Karakterkeszlet egeszben("ISO-8859-2");
  const std::string latin2(egeszben.Ki(s));
  if (KetDarabban("ISO-8859-2", s, vagas) != latin2) Hiba("two pieces differ from the whole");
  if (latin2.size() > s.size()) Hiba("more bytes out than in");
  konzol::Karakterkeszlet vissza("ISO-8859-2");
  const std::string utf8(vissza.Be(latin2));
  if (vissza.Ki(utf8) != latin2) Hiba("Latin-2 read back does not write the same bytes");
  konzol::Karakterkeszlet azonos("UTF-8");
  if (azonos.Ki(s) != s || azonos.Be(s) != s) Hiba("UTF-8 was changed");
  return 0;
}
