// A library user's program, one case per first argument:
//   szalak N      N threads, each writing 300 tokens "t:i;" (one call a token)
//   statikus      a write from the destructor of a static made before the console
//   olvas         an element read; end of input caught as std::exception: its what(), status 1
//   csakir        writes a line and reads nothing
//   teljes        asks for the full screen, then writes a line
//   bovitmeny F   loads the plugin F and calls it
#include <dlfcn.h>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <tomb-proba/console/Konzol.hpp>
#include <tomb-proba/types/OE_1_10_Unit.hpp>

namespace {

struct Bucsu {
  ~Bucsu() {
    konzol::SzovegIr("búcsú");
    konzol::SorVege();
  }
};

int Szalak(int n) {
  std::vector<std::thread> szalak;
  for (int t = 0; t < n; ++t) {
    szalak.emplace_back([t] {
      for (int i = 0; i < 300; ++i) konzol::SzovegIr(std::to_string(t) + ":" + std::to_string(i) + ";");
    });
  }
  for (auto& s : szalak) s.join();
  konzol::SorVege();
  return 0;
}

int Statikus() {
  static Bucsu bucsu;  // made before the console's first use: it goes after the console
  konzol::SzovegIr("első");
  konzol::SorVege();
  return 0;
}

int Olvas() {
  try {
    auto e = OE_1_10::Letrehoz();
    e->Beolvas("Egy elem:");
    e->Kiir("Az elem: ", "");
    konzol::SorVege();
    return 0;
  } catch (const std::exception& hiba) {
    std::fprintf(stderr, "%s\n", hiba.what());
    return 1;
  }
}

int Bovitmeny(const char* fajl) {
  void* h = dlopen(fajl, RTLD_NOW);
  auto f = h == nullptr ? nullptr : reinterpret_cast<int (*)()>(dlsym(h, "bovitmeny_fut"));
  if (f == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  return f();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view eset = argc > 1 ? argv[1] : "";
  if (eset == "szalak" && argc > 2) return Szalak(std::stoi(argv[2]));
  if (eset == "statikus") return Statikus();
  if (eset == "olvas") return Olvas();
  if (eset == "csakir" || eset == "teljes") {
    if (eset == "teljes" && !konzol::TeljesKepernyo()) return 3;
    konzol::SzovegIr("Csak írok.");
    konzol::SorVege();
    return 0;
  }
  if (eset == "bovitmeny" && argc > 2) return Bovitmeny(argv[2]);
  return 2;
}
