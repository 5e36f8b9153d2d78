// A compiled terminfo entry's file checked without libtinfo: found where libtinfo looks, its
// header, sizes and string offsets all within the file, every string ended within its table.
#pragma once
#include <string>
#include <string_view>

namespace konzol {

// The bytes of a compiled entry (term(5), legacy or 32-bit numbers, with or without the
// extended part) hold together: libtinfo reads nothing outside them.
bool TerminfoEp(std::string_view fajl);

// The entry of term, as libtinfo finds it (TERMINFO, ~/.terminfo, TERMINFO_DIRS, the system's
// folders), is there and whole. A name with a slash, or none found, is not.
bool BejegyzesEp(const char* term);

}  // namespace konzol
