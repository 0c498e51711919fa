// Plotting a run of pixels along a game row through the current pixel
// access (pixel_plot_current).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// A pen of pixel_plot_row that leaves its pixel as it is.
constexpr uint32_t PEN_SKIP = 0xFFFFFFFF;

// Plots pens[0..n-1] at (x, y), (x + 1, y), ... of game row y as
// pixel_plot_current would one by one (PEN_SKIP: not plotted), with the
// orientation worked out once for the row.
void pixel_plot_row(Bitmap* bitmap, int x, int y, const uint32_t* pens, int n);
