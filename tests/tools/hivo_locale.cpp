// A library program with a locale of its own: sets LC_CTYPE to the locale named on its command
// line, writes "ő" and a line end through the console, and ends with 0 when its LC_CTYPE is then
// as it set it, else 3 with both names on standard error (77: no such locale here).
#include <clocale>
#include <cstdio>
#include <string>

#include <tomb-proba/console/Konzol.hpp>

int main(int argc, char** argv) {
  if (argc != 2 || std::setlocale(LC_CTYPE, argv[1]) == nullptr) return 77;
  const std::string elotte = std::setlocale(LC_CTYPE, nullptr);
  konzol::SzovegIr("ő");
  konzol::SorVege();
  const std::string utana = std::setlocale(LC_CTYPE, nullptr);
  if (utana == elotte) return 0;
  std::fprintf(stderr, "LC_CTYPE %s -> %s\n", elotte.c_str(), utana.c_str());
  return 3;
}
