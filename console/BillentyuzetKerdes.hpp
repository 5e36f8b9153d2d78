// The keyboard question's answers awaited on a POSIX terminal's descriptor, as a way out does
// before it gives the line discipline back (a signal handler among them). Touches only the
// descriptor it is given.
#pragma once
#include <cstddef>
#include <ctime>

#include "console/Billentyuzetmod.hpp"
#include "console/Hatarido.hpp"  // the deadline its callers give

namespace konzol {

// Reads be one byte at a time until v has the sentinel's reply, the monotonic clock reaches
// hatarido, or the input ends or fails: what comes after the sentinel's reply stays unread, for
// the next reader. The bytes that are no reply go to ki, at most hely of them (the rest are
// dropped): their count. A start of a reply still held stays in v. Async-signal-safe.
std::size_t ValaszokraVar(int be, BillentyuzetValasz& v, const timespec& hatarido, char* ki, std::size_t hely);

}  // namespace konzol
