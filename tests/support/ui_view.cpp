/*
 * Reads the user interface back from a bitmap, as pens, character pictures, recognised text and
 * the lines of a text box. UiView::current takes a snapshot of Machine's UI area, orientation,
 * font size and pens, so Machine must be set up first. The reading methods work in UI coordinates
 * through pen, except white_count, which scans the bitmap directly. StoredBitmap wraps saved
 * pixels as an 8-bit Bitmap.
 */
#include "ui_view.h"

#include "core/machine.h"
#include "ui/ui.h"
#include "video/bitmap.h"

namespace vt {

UiView UiView::current(const Bitmap* b) {
    UiView v;
    v.bitmap = b ? b : Machine->scrbitmap;
    v.orientation = Machine->ui_orientation;
    v.xmin = Machine->uixmin;
    v.ymin = Machine->uiymin;
    v.width = Machine->uiwidth;
    v.height = Machine->uiheight;
    v.cell_w = Machine->uifontwidth;
    v.cell_h = Machine->uifontheight;
    v.black = ui_colortable[0];
    v.white = ui_colortable[1];
    return v;
}

int32_t UiView::pen(int32_t x, int32_t y) const {
    if (!bitmap) return -1;
    // The area's offset is added before the orientation is applied, and the bounds are checked on
    // the final bitmap position. The result -1 marks a missing pixel and cannot equal a pen read
    // from the bitmap.
    int bx = x + xmin, by = y + ymin;
    orient_point(orientation, bitmap->width, bitmap->height, bx, by);
    if (bx < 0 || by < 0 || bx >= bitmap->width || by >= bitmap->height) return -1;
    if (bitmap->depth == 8) return bitmap->line[by][bx];
    return reinterpret_cast<const uint16_t*>(bitmap->line[by])[bx];
}

std::vector<std::string> UiView::picture(int32_t x, int32_t y, int32_t w, int32_t h) const {
    std::vector<std::string> rows;
    for (int32_t j = 0; j < h; j++) {
        std::string row;
        for (int32_t i = 0; i < w; i++) {
            const int32_t p = pen(x + i, y + j);
            row += p == static_cast<int32_t>(white) ? '#' : p == static_cast<int32_t>(black) ? '.' : ' ';
        }
        rows.push_back(row);
    }
    return rows;
}

char UiView::glyph_at(int32_t x, int32_t y, int32_t color) const {
    const uint32_t on = color == 0 ? white : black, off = color == 0 ? black : white;
    // The cell as 8 rows of glyph bits (each glyph pixel covers xs x ys pixels).
    const int32_t xs = cell_w / 6, ys = cell_h / 8;
    // In a 12-pixel-wide cell xs is 2, so column 5 sets bit 0x80 >> 2. A cell must be at least 6 x
    // 8, or the divisors would be zero.
    uint8_t rows[8] = {};
    for (int32_t j = 0; j < cell_h; j++)
        for (int32_t i = 0; i < cell_w; i++) {
            const int32_t p = pen(x + i, y + j);
            if (p == static_cast<int32_t>(on))
                rows[j / ys] |= static_cast<uint8_t>(0x80 >> (i / xs));
            else if (p != static_cast<int32_t>(off))
                return '?';
        }
    // Blank cells are settled before the search, which returns the lowest matching code and could
    // otherwise stop at another empty glyph.
    bool blank = true;
    for (uint8_t r : rows) blank = blank && r == 0;
    if (blank) return ' ';
    for (int code = 0; code < 128; code++) {
        bool same = true;
        for (int r = 0; r < 8 && same; r++) same = UiFontData[8 * code + r] == rows[r];
        if (same) return static_cast<char>(code);
    }
    return '?';
}

std::string UiView::text_at(int32_t x, int32_t y, int32_t count, int32_t color) const {
    std::string s;
    for (int32_t k = 0; k < count; k++) s += glyph_at(x + k * cell_w, y, color);
    return s;
}

std::vector<std::string> UiView::text_box_lines() const {
    const auto is_white = [&](int32_t x, int32_t y) { return pen(x, y) == static_cast<int32_t>(white); };
    // Inside a box over the whole area, look one pixel in.
    const bool framed = is_white(0, 0) && is_white(width - 1, 0) && is_white(0, height - 1);
    const int32_t from = framed ? 1 : 0;
    int32_t bx = -1, by = -1;
    // Scans row by row, so the first white pixel found is taken as the box's top-left corner.
    for (int32_t y = from; y < height - from && bx < 0; y++)
        for (int32_t x = from; x < width - from; x++)
            if (is_white(x, y)) {
                bx = x;
                by = y;
                break;
            }
    std::vector<std::string> lines;
    if (bx < 0) return lines;
    // Follows the white border right and down from the corner. A pixel off the bitmap reads as -1,
    // which ends the walk.
    int32_t right = bx, bottom = by;
    while (is_white(right + 1, by)) right++;
    while (is_white(bx, bottom + 1)) bottom++;
    // Takes off the half-cell left margin, and the division drops the right one: a box 36 wide
    // with 6-pixel cells holds 5 characters.
    const int32_t cells = (right - bx + 1 - cell_w / 2) / cell_w;
    for (int32_t k = 0;; k++) {
        // Lines are one and a half cells apart after a half-cell margin: 4, 16 and 28 pixels down
        // for a cell height of 8.
        const int32_t y = by + cell_h * (3 * k + 1) / 2;
        if (y + cell_h > bottom) break;
        std::string line = text_at(bx + cell_w / 2, y, cells);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

int64_t UiView::white_count() const {
    int64_t n = 0;
    // Covers the whole bitmap, not just the UI area; a null bitmap counts as 0.
    for (int y = 0; bitmap && y < bitmap->height; y++)
        for (int x = 0; x < bitmap->width; x++)
            n += (bitmap->depth == 16 ? reinterpret_cast<const uint16_t*>(bitmap->line[y])[x] : bitmap->line[y][x]) == white;
    return n;
}

StoredBitmap::StoredBitmap(const std::vector<uint8_t>& p, int width, int height) : pixels(p) {
    // Short input is padded with zeros and extra bytes are dropped. This must come before the row
    // pointers are taken, as resizing could move the pixels.
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; y++) lines.push_back(pixels.data() + static_cast<size_t>(y) * width);
    bitmap.width = width;
    bitmap.height = height;
    bitmap.depth = 8;
    bitmap.line = lines.data();
}

}  // namespace vt
