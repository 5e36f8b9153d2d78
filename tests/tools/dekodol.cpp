// Decodes key strings for a measurement: each line of standard input is one string in hex,
// fed whole to a fresh decoder reading a terminal, then the input pauses. Writes one line per
// string: its keys, "k:N" for a PC extended code N, "c:XX" for a character in hex.
#include <cstdio>
#include <iostream>
#include <string>

#include "console/Billentyuk.hpp"

namespace {

std::string Bajtok(const std::string& hex) {
  std::string ki;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    ki.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return ki;
}

void Kiir(const konzol::Billentyu& b, std::string& sor) {
  char szoveg[16];
  if (b.kar == 0) {
    std::snprintf(szoveg, sizeof szoveg, " k:%d", b.kod);
  } else {
    std::snprintf(szoveg, sizeof szoveg, " c:%02lx", static_cast<unsigned long>(b.kar));
  }
  sor += szoveg;
}

}  // namespace

int main() {
  std::string hex;
  while (std::getline(std::cin, hex)) {
    konzol::Dekoder d;
    d.Etet(Bajtok(hex));
    std::string sor;
    while (auto b = d.Kovetkezo()) Kiir(*b, sor);
    while (auto b = d.Kovetkezo(true)) Kiir(*b, sor);
    std::cout << (sor.empty() ? sor : sor.substr(1)) << '\n';
  }
}
