// Blank runs and erases: where the terminal's erase of a run of blanks (to the end of the row,
// or of n cells) costs fewer bytes than writing them, and where one erase of the whole screen
// does a cleared window. Plans only, against the shadow and the cursor's path: the renderer
// sends them.
#pragma once
#include <optional>
#include <string>

#include "console/Arnyek.hpp"
#include "console/Kepernyo.hpp"
#include "console/KurzorUt.hpp"

namespace konzol {

// An erase of columns eleje..torolIg in the run's blank, its bytes sent with the cursor at
// eleje; the run's cells up to utolso are then drawn.
struct UresFutam {
  int eleje;
  int utolso;
  int torolIg;
  std::string torles;
};

// The run of blanks from column x (up to w), which differs from the shadow there, as one erase,
// or none where writing the blanks is cheaper. bce: an erase fills with the current background;
// without it only the default colours, which the shadow's blank is.
std::optional<UresFutam> UresFutamot(const SorPar& s, const KurzorUt& kurzor, bool bce, int x, int w);

// The blank of a cleared window that one erase of the whole screen is cheaper for than an erase
// a row: where the terminal has bce and the model covers it, and the rows it spares erasing
// outweigh the unchanged cells it makes to redraw. mind: every row is to be compared.
std::optional<Cella> EgeszTorlendo(const Kepernyo& k, const Arnyek& arnyek, bool bce, bool mind);

}  // namespace konzol
