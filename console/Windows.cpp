// The Win32 console: cells out through WriteConsoleOutputW, keys in through ReadConsoleInputW,
// the window's cells and the input mode given back on every way out that runs code.
#include "console/Windows.hpp"

#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max, not the macros
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "console/Rajzolando.hpp"
#include "console/RendszerEszkoz.hpp"

namespace konzol {

namespace {

constexpr int CtrlCStatusz = 130;  // as a shell reports Ctrl-C on POSIX
constexpr std::size_t RekordDb = 64;
// How often a wait for a key looks at the window: a resize that leaves the buffer as it was
// (only the window's height, say) sends no event.
constexpr DWORD AblakFigyelesMs = 100;

// The device that a console event (Ctrl-Break, the window closed) must give back.
std::atomic<WindowsEszkoz*> aktiv{nullptr};

// Runs on a thread of its own. Ctrl-C comes here when the console still processes it (Wine
// does even with processed input off); the rest end the process once the console is given back.
BOOL WINAPI Esemenykezelo(DWORD esemeny) {
  WindowsEszkoz* e = aktiv.load();
  if (e == nullptr) return FALSE;
  if (esemeny == CTRL_C_EVENT) {
    e->Megszakitas();
    return TRUE;
  }
  e->Visszaad();
  return FALSE;  // the default handler ends the process
}

// The handle is a console's (its mode in mod).
bool KonzolMod(HANDLE h, DWORD& mod) { return h != INVALID_HANDLE_VALUE && h != nullptr && GetConsoleMode(h, &mod); }

CHAR_INFO Cellabol(const WinCella& c) {
  CHAR_INFO ci{};
  ci.Char.UnicodeChar = static_cast<WCHAR>(c.kar);
  ci.Attributes = c.attr;
  return ci;
}

WinCella Cellava(const CHAR_INFO& ci) {
  return {static_cast<char16_t>(ci.Char.UnicodeChar), static_cast<std::uint16_t>(ci.Attributes)};
}

// One row of cells at (x, y) of the buffer; one row at a time keeps each call small.
bool SortIr(HANDLE h, int x, int y, const std::vector<WinCella>& cellak) {
  std::vector<CHAR_INFO> ci;
  ci.reserve(cellak.size());
  for (const WinCella& c : cellak) ci.push_back(Cellabol(c));
  const auto n = static_cast<SHORT>(ci.size());
  SMALL_RECT hova{static_cast<SHORT>(x), static_cast<SHORT>(y), static_cast<SHORT>(x + n - 1), static_cast<SHORT>(y)};
  return WriteConsoleOutputW(h, ci.data(), COORD{n, 1}, COORD{0, 0}, &hova) != 0;
}

std::vector<WinCella> SortOlvas(HANDLE h, int x, int y, int w) {
  std::vector<CHAR_INFO> ci(static_cast<std::size_t>(w));
  SMALL_RECT honnan{static_cast<SHORT>(x), static_cast<SHORT>(y), static_cast<SHORT>(x + w - 1), static_cast<SHORT>(y)};
  std::vector<WinCella> ki(static_cast<std::size_t>(w));
  if (ReadConsoleOutputW(h, ci.data(), COORD{static_cast<SHORT>(w), 1}, COORD{0, 0}, &honnan)) {
    std::transform(ci.begin(), ci.end(), ki.begin(), Cellava);
  }
  return ki;
}

// The window's rectangle in the buffer.
std::optional<SMALL_RECT> AblakHelye(HANDLE ki) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(ki, &info)) return std::nullopt;
  return info.srWindow;
}

// The window's size, as much of it as the model and the shadow hold.
Meret Merete(const SMALL_RECT& a) { return Korlatoz({a.Right - a.Left + 1, a.Bottom - a.Top + 1}); }

void MindetIr(HANDLE h, std::string_view bajtok) {
  while (!bajtok.empty()) {
    DWORD irt = 0;
    const auto n = static_cast<DWORD>(std::min<std::size_t>(bajtok.size(), 1 << 16));
    if (!WriteFile(h, bajtok.data(), n, &irt, nullptr) || irt == 0) throw KonzolLeallas{IrasHibaStatusz, {}};
    bajtok.remove_prefix(irt);
  }
}

}  // namespace

WindowsEszkoz::WindowsEszkoz() : be_(GetStdHandle(STD_INPUT_HANDLE)), ki_(GetStdHandle(STD_OUTPUT_HANDLE)) {
  DWORD mod = 0;
  konzolBe_ = KonzolMod(be_, mod);
  talalt_.mod = mod;
  konzolKi_ = KonzolMod(ki_, mod);
  if (konzolBe_) megszakitas_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // Bytes come only from a pipe or a file here, never from a keyboard: ESC is the Esc key.
  billentyuzet_.Dekodolo().EscAlt(false);
  Atvesz();
  aktiv = this;
  SetConsoleCtrlHandler(Esemenykezelo, TRUE);
}

WindowsEszkoz::~WindowsEszkoz() {
  SetConsoleCtrlHandler(Esemenykezelo, FALSE);
  Visszaad();
  aktiv = nullptr;
  if (megszakitas_ != nullptr) CloseHandle(megszakitas_);
}

void WindowsEszkoz::Atvesz() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (konzolKi_ && !GetConsoleScreenBufferInfo(ki_, &info)) konzolKi_ = false;
  if (konzolKi_) {
    const SMALL_RECT& a = info.srWindow;
    talalt_.bal = bal_ = a.Left;
    talalt_.felso = felso_ = a.Top;
    talalt_.meret = {a.Right - a.Left + 1, a.Bottom - a.Top + 1};  // all of it, to give back
    for (int y = 0; y < talalt_.meret.magassag; ++y) {
      const auto sor = SortOlvas(ki_, bal_, felso_ + y, talalt_.meret.szelesseg);
      talalt_.cellak.insert(talalt_.cellak.end(), sor.begin(), sor.end());
    }
    talalt_.kurzorX = info.dwCursorPosition.X;
    talalt_.kurzorY = info.dwCursorPosition.Y;
    keret_.Atmeretez(Merete(a));
  }
  // Raw keys: no line editing, no echo, Ctrl-C a key of its own; resizes reported. Quick Edit
  // and the insert mode stay as the user has them.
  if (konzolBe_) SetConsoleMode(be_, ENABLE_WINDOW_INPUT);
}

void WindowsEszkoz::Visszaad() {
  if (visszaadva_.exchange(true)) return;
  if (konzolBe_) SetConsoleMode(be_, talalt_.mod);
  if (!konzolKi_) return;
  const int w = talalt_.meret.szelesseg;
  for (int y = 0; y < talalt_.meret.magassag; ++y) {
    const auto tol = talalt_.cellak.begin() + static_cast<std::ptrdiff_t>(y) * w;
    SortIr(ki_, talalt_.bal, talalt_.felso + y, std::vector<WinCella>(tol, tol + w));
  }
  SetConsoleCursorPosition(ki_, COORD{static_cast<SHORT>(talalt_.kurzorX), static_cast<SHORT>(talalt_.kurzorY)});
}

void WindowsEszkoz::Megszakitas() {
  if (konzolBe_ && megszakitas_ != nullptr) {
    // The reading thread wakes and leaves the way the key makes it leave.
    SetEvent(megszakitas_);
    return;
  }
  Visszaad();  // a pipe's read cannot be woken: the program ends here
  ExitProcess(CtrlCStatusz);
}

void WindowsEszkoz::MegszakitasraKilep() const {
  if (megszakitas_ != nullptr && WaitForSingleObject(megszakitas_, 0) == WAIT_OBJECT_0) {
    throw KonzolLeallas{CtrlCStatusz, {}};
  }
}

bool WindowsEszkoz::Esemenyek() {
  INPUT_RECORD r[RekordDb];
  DWORD n = 0;
  if (!ReadConsoleInputW(be_, r, RekordDb, &n)) return false;
  for (DWORD i = 0; i < n; ++i) {
    if (r[i].EventType == WINDOW_BUFFER_SIZE_EVENT) ujrarajz_ = true;
    if (r[i].EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& k = r[i].Event.KeyEvent;
    const auto b = atalakito_.Atalakit({k.bKeyDown != 0, k.wVirtualKeyCode, k.wVirtualScanCode,
                                        static_cast<char16_t>(k.uChar.UnicodeChar),
                                        static_cast<std::uint32_t>(k.dwControlKeyState)});
    if (!b) continue;
    // Only Ctrl-C types a 3 on the console: it leaves at once, as on a terminal.
    if (*b == Billentyu::Karakter(3)) throw KonzolLeallas{CtrlCStatusz, {}};
    kulcsok_.insert(kulcsok_.end(), std::max<WORD>(k.wRepeatCount, 1), *b);
  }
  return true;
}

// The console's keys come one at a time; a pipe's or a file's as the byte keyboard gives them.
Bemenet WindowsEszkoz::Olvas(Kulcsok& hova, std::span<char> hely, int varakozasMs) {
  if (!konzolBe_) return billentyuzet_.Olvas(hova, hely, varakozasMs);
  MegszakitasraKilep();
  const ULONGLONG hatar = GetTickCount64() + static_cast<ULONGLONG>(std::max(varakozasMs, 0));
  for (;;) {
    if (!kulcsok_.empty()) {
      hova = {{}, kulcsok_.front()};
      kulcsok_.pop_front();
      return Bemenet::Adat;
    }
    if (ujrarajz_ && varakozasMs < 0) return Bemenet::IdoLejart;  // the caller repaints
    DWORD var = AblakFigyelesMs;
    if (varakozasMs >= 0) {
      const ULONGLONG most = GetTickCount64();
      var = most >= hatar ? 0 : static_cast<DWORD>(hatar - most);
    }
    // Records that make no key (releases, focus) are read and dropped, then the wait goes on.
    const HANDLE mire[] = {be_, megszakitas_};
    const DWORD w = WaitForMultipleObjects(megszakitas_ != nullptr ? 2 : 1, mire, FALSE, var);
    MegszakitasraKilep();
    if (w == WAIT_TIMEOUT && varakozasMs < 0) {
      ujrarajz_ = AblakValtozott();
      continue;
    }
    if (w == WAIT_TIMEOUT) return Bemenet::IdoLejart;
    if (w != WAIT_OBJECT_0 || !Esemenyek()) return Bemenet::Vege;
  }
}

bool WindowsEszkoz::Elore() {
  if (!konzolBe_) return billentyuzet_.Elore();
  MegszakitasraKilep();
  DWORD n = 0;
  if (kulcsok_.empty() && GetNumberOfConsoleInputEvents(be_, &n) && n > 0) Esemenyek();
  return !kulcsok_.empty();
}

Bemenet WindowsEszkoz::BajtOlvas(std::string& hova, int varakozasMs) {
  // A pipe can be asked how much waits in it; a file or a device always answers a read at once.
  if (GetFileType(be_) == FILE_TYPE_PIPE && varakozasMs >= 0) {
    const ULONGLONG hatar = GetTickCount64() + static_cast<ULONGLONG>(varakozasMs);
    for (;;) {
      DWORD van = 0;
      if (!PeekNamedPipe(be_, nullptr, 0, nullptr, &van, nullptr) || van > 0) break;  // data, or its end
      if (GetTickCount64() >= hatar) return Bemenet::IdoLejart;
      Sleep(1);
    }
  }
  char puffer[4096];
  DWORD n = 0;
  if (!ReadFile(be_, puffer, sizeof puffer, &n, nullptr) || n == 0) return Bemenet::Vege;
  hova.append(puffer, n);
  return Bemenet::Adat;
}

void WindowsEszkoz::Megjelenit(Kepernyo& kepernyo) {
  for (const WinSzakasz& sz : keret_.Keret(kepernyo)) {
    if (!SortIr(ki_, bal_ + sz.x, felso_ + sz.y, sz.cellak)) throw KonzolLeallas{IrasHibaStatusz, {}};
  }
  Kurzor(kepernyo);
}

// The console's cursor at the model's, when it lies in the window and has moved.
void WindowsEszkoz::Kurzor(const Kepernyo& k) {
  const Meret m = keret_.Meretje();
  if (k.X() > m.szelesseg || k.Y() > m.magassag) return;
  const std::pair<int, int> hol{bal_ + k.X() - 1, felso_ + k.Y() - 1};
  if (kurzor_ == hol) return;
  SetConsoleCursorPosition(ki_, COORD{static_cast<SHORT>(hol.first), static_cast<SHORT>(hol.second)});
  kurzor_ = hol;
}

void WindowsEszkoz::Kiir(std::string_view bajtok) { MindetIr(ki_, bajtok); }

void WindowsEszkoz::Szunet(int ezredmasodperc) { Sleep(static_cast<DWORD>(std::max(ezredmasodperc, 0))); }

bool WindowsEszkoz::AblakValtozott() const {
  if (!konzolKi_) return false;
  const auto a = AblakHelye(ki_);
  return a && (a->Left != bal_ || a->Top != felso_ || Merete(*a) != keret_.Meretje());
}

std::optional<Meret> WindowsEszkoz::Ujrarajzolas() {
  if (!std::exchange(ujrarajz_, false) && !AblakValtozott()) return std::nullopt;
  const auto a = konzolKi_ ? AblakHelye(ki_) : std::nullopt;
  if (!a) return std::nullopt;
  bal_ = a->Left;
  felso_ = a->Top;
  keret_.Atmeretez(Merete(*a));
  kurzor_.reset();
  return keret_.Meretje();
}

char32_t Rajzolando(char32_t k) { return Rajzolando(k, WinEgyCellas); }

std::unique_ptr<Eszkoz> RendszerEszkoz(Igeny /*igeny*/) { return std::make_unique<WindowsEszkoz>(); }

// Through UTF-16, as the code pages are defined on it.
std::string HibaSzoveg(std::string_view utf8) {
  UINT lap = GetConsoleOutputCP();
  if (lap == 0) lap = GetOEMCP();
  if (lap == CP_UTF8 || utf8.empty()) return std::string(utf8);
  const int hossz = static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), hossz, nullptr, 0);
  if (n <= 0) return std::string(utf8);
  std::wstring szeles(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), hossz, szeles.data(), n);
  const int m = WideCharToMultiByte(lap, 0, szeles.data(), n, nullptr, 0, "?", nullptr);
  if (m <= 0) return std::string(utf8);
  std::string ki(static_cast<std::size_t>(m), '\0');
  WideCharToMultiByte(lap, 0, szeles.data(), n, ki.data(), m, "?", nullptr);
  return ki;
}

}  // namespace konzol
