// The device of the system the program runs on: the one device file that is built defines it.
#pragma once
#include <memory>

#include "console/Eszkoz.hpp"

namespace konzol {

// Takes the standard streams; throws KonzolLeallas when they cannot be set up.
std::unique_ptr<Eszkoz> RendszerEszkoz();

}  // namespace konzol
