// Set-up steps of the terminal, undone in reverse order, also when set-up stops half-way.
#pragma once
#include <functional>
#include <vector>

namespace konzol {

class Visszaallito {
 public:
  Visszaallito() = default;
  Visszaallito(const Visszaallito&) = delete;
  Visszaallito& operator=(const Visszaallito&) = delete;
  ~Visszaallito() {
    while (!lepesek_.empty()) {
      lepesek_.back()();
      lepesek_.pop_back();
    }
  }
  void Hozzaad(std::function<void()> visszavonas) { lepesek_.push_back(std::move(visszavonas)); }

 private:
  std::vector<std::function<void()>> lepesek_;
};

}  // namespace konzol
