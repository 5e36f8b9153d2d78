// The one exception of the console: what ends the program's use of it (end of input, a failed
// write), with the exit status the program then ends with.
#pragma once
#include <stdexcept>
#include <string>

#include <tomb-proba/console/Kivitel.hpp>

namespace konzol {

// Ends what the console was doing: end of input in a read (statusz 1), a failed write (217).
// what() says it in Hungarian, as the program prints it; statusz is the program's exit status.
class TOMB_API KonzolLeallas : public std::runtime_error {
 public:
  KonzolLeallas(int statusz, const std::string& uzenet);
  ~KonzolLeallas() override;

  int statusz;
  std::string uzenet;
};

}  // namespace konzol
