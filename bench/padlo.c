/* The floor the benchmarks hold the program to: the first section's rows and echo done by a
 * raw loop with nothing behind it. From a terminal: raw mode, one write a key's echo and the
 * same five writes an Enter as the program makes; from a pipe or a file: the transcript of what
 * was read, one write a read. Touches only its standard streams. */
#include <string.h>
#include <termios.h>
#include <unistd.h>

enum { SorHatar = 254 };

static const char Cim[] =
    "                                  Elem-pr\xc3\xb3" "ba\n\r\r\ne l\xc3\xa9trehoz\xc3\xa1sa ut\xc3\xa1n:1(FALSE)\n\r";
static const char Kerdes[] = "e?";
static const char Utana[] = "e beolvas\xc3\xa1sa ut\xc3\xa1n:";

/* The value of a typed line as the program reads it: a decimal, else 0 and an error. */
static long Ertek(const char* sor, size_t n, int* hiba) {
  long v = 0;
  *hiba = n == 0;
  for (size_t i = 0; i < n; ++i) {
    if (sor[i] < '0' || sor[i] > '9' || v > 100000000L) {
      *hiba = 1;
      return 0;
    }
    v = v * 10 + (sor[i] - '0');
  }
  return v;
}

/* The value read from an entry, as its digits into ki; 1 when it ends the section (1..10). */
static int Sor(char* ki, size_t* hossz, const char* sor, size_t n) {
  int hiba;
  const long v = Ertek(sor, n, &hiba);
  const int jo = !hiba && v >= 1 && v <= 10;
  char jegyek[24];
  size_t j = 0;
  long m = v;
  do {
    jegyek[j++] = (char)('0' + m % 10);
    m /= 10;
  } while (m > 0);
  for (size_t i = 0; i < j; ++i) ki[i] = jegyek[j - 1 - i];
  *hossz = j;
  return jo;
}

static void Ir(const char* b, size_t n) {
  while (n > 0) {
    const ssize_t w = write(STDOUT_FILENO, b, n);
    if (w <= 0) _exit(217);
    b += w;
    n -= (size_t)w;
  }
}

/* One key from the terminal: its echo, or the row after an Enter in five writes, as the
 * program makes them. 0 for Ctrl-C. */
static int Billentyu(char k, char* sor, size_t* n) {
  if (k == 3) return 0;
  if (k == '\r' || k == '\n') {
    char szam[24];
    size_t h;
    const int jo = Sor(szam, &h, sor, *n);
    *n = 0;
    Ir("\r\n", 2);
    Ir(Utana, sizeof Utana - 1);
    Ir(szam, h);
    Ir(jo ? "(FALSE)\n\r" : "(TRUE)\n\r", jo ? 9 : 8);
    if (!jo) Ir(Kerdes, 2);
  } else if ((k == 127 || k == 8) && *n > 0) {
    --*n;
    Ir("\b \b", 3);
  } else if ((unsigned char)k >= 32 && k != 127 && *n < SorHatar) {
    sor[(*n)++] = k;
    Ir(&k, 1);
  }
  return 1;
}

static int Terminalrol(void) {
  struct termios t;
  if (tcgetattr(STDIN_FILENO, &t) != 0) return 1;
  const struct termios eredeti = t;
  cfmakeraw(&t);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &t);
  Ir(Cim, sizeof Cim - 1);
  Ir(Kerdes, 2);
  char sor[SorHatar];
  size_t n = 0;
  char be[4096];
  ssize_t r;
  int tovabb = 1;
  while (tovabb && (r = read(STDIN_FILENO, be, sizeof be)) > 0) {
    for (ssize_t i = 0; i < r && tovabb; ++i) tovabb = Billentyu(be[i], sor, &n);
  }
  tcsetattr(STDIN_FILENO, TCSADRAIN, &eredeti);
  return 0;
}

static char ki[1 << 17];

static int Csobol(void) {
  size_t kh = 0;
  memcpy(ki, Cim, sizeof Cim - 1);
  kh = sizeof Cim - 1;
  memcpy(ki + kh, Kerdes, 2);
  kh += 2;
  char sor[SorHatar];
  size_t n = 0;
  char be[4096];
  ssize_t r;
  int kesz = 0;
  while (!kesz && (r = read(STDIN_FILENO, be, sizeof be)) > 0) {
    for (ssize_t i = 0; i < r && !kesz; ++i) {
      const char k = be[i];
      if (k == '\r' || k == '\n') {
        char szam[24];
        size_t h;
        kesz = Sor(szam, &h, sor, n);
        n = 0;
        memcpy(ki + kh, "\r\n", 2);
        memcpy(ki + kh + 2, Utana, sizeof Utana - 1);
        kh += 2 + sizeof Utana - 1;
        memcpy(ki + kh, szam, h);
        kh += h;
        memcpy(ki + kh, kesz ? "(FALSE)\n\r" : "(TRUE)\n\re?", kesz ? 9 : 10);
        kh += kesz ? 9 : 10;
      } else if ((unsigned char)k >= 32 && k != 127 && n < SorHatar) {
        sor[n++] = k;
        ki[kh++] = k;
      }
      if (kh > sizeof ki - 512) {
        Ir(ki, kh);
        kh = 0;
      }
    }
    Ir(ki, kh);
    kh = 0;
  }
  return 1;
}

int main(void) { return isatty(STDIN_FILENO) ? Terminalrol() : Csobol(); }
