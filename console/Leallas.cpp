// What ends the program's use of the console.
#include "console/Leallas.hpp"

namespace konzol {

KonzolLeallas::KonzolLeallas(int statusz, const std::string& uzenet)
    : std::runtime_error(uzenet), statusz(statusz), uzenet(uzenet) {}
KonzolLeallas::~KonzolLeallas() = default;

}  // namespace konzol
