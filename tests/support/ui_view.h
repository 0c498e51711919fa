// Reading what the on-screen interface drew: pixels of a screen bitmap looked
// at in UI coordinates (through the UI area and the UI orientation), as
// pictures of characters or as text read back glyph by glyph.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/gfxtypes.h"

namespace vt {

struct UiView {
    const Bitmap* bitmap = nullptr;
    uint32_t orientation = 0;  // the UI orientation
    int32_t xmin = 0, ymin = 0, width = 0, height = 0;
    int32_t cell_w = 6, cell_h = 8;
    uint32_t black = 0, white = 1;  // the UI pens

    // The interface as the machine state describes it now, on `b` (the screen
    // bitmap when null).
    static UiView current(const Bitmap* b = nullptr);

    // The pen at UI coordinates, or -1 outside the bitmap.
    int32_t pen(int32_t x, int32_t y) const;
    // '#' white, '.' black, ' ' anything else, row by row.
    std::vector<std::string> picture(int32_t x, int32_t y, int32_t w, int32_t h) const;
    // The character whose glyph fills the cell at (x, y) in UI colour `color`
    // (0 white on black, 1 black on white); ' ' for an empty cell, '?' when
    // no glyph matches.
    char glyph_at(int32_t x, int32_t y, int32_t color = 0) const;
    std::string text_at(int32_t x, int32_t y, int32_t count, int32_t color = 0) const;
    // The lines of a text box: the first box found (inside the whole-area
    // box when there is one), its lines read half a cell in from its left
    // edge, trailing spaces dropped.
    std::vector<std::string> text_box_lines() const;
    // Pixels of the UI white pen in the whole bitmap.
    int64_t white_count() const;
};

// A bitmap over a copy of pixels stored row after row (8-bit).
struct StoredBitmap {
    std::vector<uint8_t> pixels;
    std::vector<uint8_t*> lines;
    Bitmap bitmap;
    StoredBitmap(const std::vector<uint8_t>& p, int width, int height);
    StoredBitmap(const StoredBitmap&) = delete;
    StoredBitmap& operator=(const StoredBitmap&) = delete;
};

}  // namespace vt
