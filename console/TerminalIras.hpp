// The terminal device's writes: all of the bytes to standard output, or KonzolLeallas with
// IrasHibaStatusz.
#pragma once
#include <string_view>

namespace konzol {

void MindetIr(std::string_view bajtok);

}  // namespace konzol
