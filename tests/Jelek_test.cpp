// The deadly signals' restore when the program itself faults: a stack overflow's SIGSEGV finds
// no stack to run a handler on, so the handler runs on one of its own, gives the terminal back
// (here: writes the exit bytes) and the process still ends by SIGSEGV.
#include "console/Jelek.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

volatile int soha = -1;  // never reached: keeps the recursion from being seen as endless

int Melyre(int n) {
  volatile char keret[4096];
  keret[0] = static_cast<char>(n);
  if (n == soha) return 0;
  return Melyre(n + 1) + keret[0];
}

std::string Tartalom(const std::string& fajl) {
  std::ifstream be(fajl);
  std::stringstream s;
  s << be.rdbuf();
  return s.str();
}

TEST(JelekDeathTest, VeremTulcsordulaskorIsVisszaadEsSigsegvvelVegzodik) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer takes stack overflows for itself";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string fajl = testing::TempDir() + "jelek_visszaad";
  EXPECT_EXIT(
      {
        dup2(open(fajl.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        konzol::Visszaallito v;
        konzol::jelek::KilepoBeallit("visszaadva");
        konzol::jelek::KepernyoAtveve(true);
        konzol::jelek::Telepit(v);
        Melyre(0);
      },
      testing::KilledBySignal(SIGSEGV), "");
  EXPECT_EQ(Tartalom(fajl), "visszaadva");
}

}  // namespace
