// Templates expanded without libtinfo, for a build that has none (the Windows tests' scripted
// device, whose terminal is always the built-in xterm): the operators of xterm's templates,
// %i %pN %d %{n} %< %+ %- %? %t %e %; %%. Anything else comes out as it stands.
// Elsewhere it is built too, to be held against tiparm.
#include <vector>

#include "console/Vezerlok.hpp"

namespace konzol {

namespace {

// From after a %t whose condition failed (or a %e reached from the branch taken) on to the
// matching %e (only where a failed condition looks for it) or %;, nested conditions skipped.
std::size_t Atugrik(const std::string& m, std::size_t i, bool elseIs) {
  int melyseg = 0;
  for (; i + 1 < m.size(); ++i) {
    if (m[i] != '%') continue;
    const char c = m[++i];
    if (c == '?') ++melyseg;
    if (c == ';' && melyseg-- == 0) return i + 1;
    if (c == 'e' && elseIs && melyseg == 0) return i + 1;
  }
  return m.size();
}

// The templates' stack; an empty one gives 0, as tiparm's does.
struct Verem {
  std::vector<int> v;
  int Vesz() {
    if (v.empty()) return 0;
    const int x = v.back();
    v.pop_back();
    return x;
  }
  // The operators of two numbers; false for any other character.
  bool Muvelet(char c) {
    if (c != '<' && c != '+' && c != '-') return false;
    const int y = Vesz();
    const int x = Vesz();
    v.push_back(c == '<' ? (x < y ? 1 : 0) : c == '+' ? x + y : x - y);
    return true;
  }
};

}  // namespace

std::string SajatKifejt(const std::string& m, int a, int b) {
  int p[2] = {a, b};
  Verem verem;
  std::string ki;
  std::size_t i = 0;
  while (i < m.size()) {
    if (m[i] != '%' || i + 1 >= m.size()) {
      ki += m[i++];
      continue;
    }
    const char c = m[i + 1];
    i += 2;
    if (verem.Muvelet(c)) continue;
    switch (c) {
      case 'i': ++p[0], ++p[1]; break;
      case 'p': verem.v.push_back(i < m.size() && m[i] == '2' ? p[1] : p[0]); ++i; break;
      case 'd': ki += std::to_string(verem.Vesz()); break;
      case '{': {
        int n = 0;
        while (i < m.size() && m[i] != '}') n = n * 10 + (m[i++] - '0');
        ++i;
        verem.v.push_back(n);
        break;
      }
      case 't': if (verem.Vesz() == 0) i = Atugrik(m, i, true); break;
      case 'e': i = Atugrik(m, i, false); break;
      case '?': case ';': break;
      case '%': ki += '%'; break;
      default: ki += '%'; ki += c;
    }
  }
  return ki;
}

#ifdef _WIN32
std::string Kifejt(const std::string& minta, int a, int b) { return SajatKifejt(minta, a, b); }
#endif

}  // namespace konzol
