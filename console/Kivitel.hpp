// TOMB_API: what a shared build of the libraries exports. The libraries are compiled with hidden
// visibility, so a declaration without it stays inside them.
#pragma once

#if defined(_WIN32) || !defined(__GNUC__)
#define TOMB_API
#else
#define TOMB_API __attribute__((visibility("default")))
#endif
