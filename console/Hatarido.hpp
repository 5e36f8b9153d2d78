// Deadlines on the monotonic clock, as a poll's timeout wants them. clock_gettime alone:
// async-signal-safe, so that the deadly signals' restore may use them.
#pragma once
#include <ctime>

namespace konzol {

// The monotonic clock ms milliseconds from now.
inline timespec MonotonUtan(int ms) {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  t.tv_sec += ms / 1000;
  t.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
  if (t.tv_nsec >= 1000000000L) {
    ++t.tv_sec;
    t.tv_nsec -= 1000000000L;
  }
  return t;
}

// The milliseconds from now to t, rounded up; 0 once it has passed.
inline int MonotonHatra(const timespec& t) {
  timespec most{};
  clock_gettime(CLOCK_MONOTONIC, &most);
  const long long ns = (static_cast<long long>(t.tv_sec) - most.tv_sec) * 1000000000LL + (t.tv_nsec - most.tv_nsec);
  return ns <= 0 ? 0 : static_cast<int>((ns + 999999) / 1000000);
}

}  // namespace konzol
