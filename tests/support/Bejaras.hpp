// The keys of the program's whole walkthrough, for the tests that run it on a scripted device.
#pragma once
#include <string>
#include <vector>

namespace teszt {

// One burst per wait: three entries at e?, the section waits, the array's eleven entries.
inline std::vector<std::string> Bejaras() {
  std::vector<std::string> b{"abc\r", "12\r", "5\r", "x", " ", "x", "x"};
  for (const char* sor : {"2\r", "4\r", "6\r", "8\r", "10\r", "1\r", "3\r", "5\r", "0\r", "9\r", "7\r"}) b.emplace_back(sor);
  for (const char* kulcs : {"x", "x", "x", "x"}) b.emplace_back(kulcs);
  return b;
}

}  // namespace teszt
