// Growing the screen model with a terminal that grew: a larger Kepernyo holding the old one's
// cells, window, cursor and attribute, built through the model's public operations alone.
#pragma once
#include "console/Kepernyo.hpp"

namespace konzol {

// A screen of szelesseg x magassag (a side smaller than regi's stays regi's) with regi's cells in its
// top-left corner and blanks in KezdoAttr beyond them; regi's window, cursor and attribute;
// every row marked changed.
Kepernyo Megnovelt(const Kepernyo& regi, int szelesseg, int magassag);

}  // namespace konzol
