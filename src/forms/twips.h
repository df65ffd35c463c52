#pragma once

// The designs' unit: twips, 1440 per inch, 15 to a device-independent pixel
// (Qt scales the rest on high-DPI screens). Plain arithmetic, no widgets, so
// that the quiz's rules use the same figure as the windows.

#include <cmath>

namespace examdeck::forms {

inline constexpr double twips_per_pixel = 15.0;

inline int to_pixels(double twips)
{
    return static_cast<int>(std::lround(twips / twips_per_pixel));
}

inline double to_twips(int pixels)
{
    return pixels * twips_per_pixel;
}

} // namespace examdeck::forms
