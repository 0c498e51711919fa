/*
 * Points the global Machine at an 8-bit bitmap held inside a larger sentinel-filled buffer, so
 * that interface drawing works with no game running. The constructor fills the pixels with the
 * background pen and then sets the UI area, which also makes the font; a test draws and reads the
 * result back as text, as a list of changed pixels or as a margin check. Because Machine is shared
 * and the destructor resets its fields, two canvases must not be alive together.
 */
#include "ui_canvas.h"

#include <utility>

#include "core/machine.h"
#include "ui/ui.h"
#include "video/gfxdecode.h"

namespace uitest {

Canvas::Canvas(int width, int height, uint32_t ui_orientation, uint32_t game_orientation, uint32_t video_attributes) {
    drv.screen_width = width;
    drv.screen_height = height;
    drv.video_attributes = video_attributes;
    int w = width, h = height;
    // Only the stored bitmap is swapped; drv keeps the game's own size. A 224 x 288 game with
    // swapped axes gets a bitmap 288 wide and 224 high.
    if (game_orientation & ORIENTATION_SWAP_XY) std::swap(w, h);
    stride_ = w + 2 * MARGIN;
    memory_.assign(static_cast<size_t>(stride_) * (h + 2 * MARGIN), SENTINEL);
    // Row pointers lead into memory_, which must not be resized from here on.
    for (int y = 0; y < h; y++) lines_.push_back(memory_.data() + static_cast<size_t>(y + MARGIN) * stride_ + MARGIN);
    bitmap.width = w;
    bitmap.height = h;
    bitmap.depth = 8;
    bitmap.line = lines_.data();
    clear();

    Machine->drv = &drv;
    Machine->orientation = game_orientation;
    Machine->ui_orientation = ui_orientation;
    Machine->scrbitmap = &bitmap;
    set_area(10, 0, w - 10, h - 1);
}

Canvas::~Canvas() {
    gfx_set_free(Machine->uifont);
    Machine->uifont = nullptr;
    Machine->scrbitmap = nullptr;
    Machine->drv = nullptr;
    Machine->orientation = 0;
    Machine->ui_orientation = 0;
}

void Canvas::set_area(int min_x, int min_y, int max_x, int max_y) {
    gfx_set_free(Machine->uifont);
    ui_set_visible_area(min_x, min_y, max_x, max_y);
    Machine->uifont = ui_font_create();
    // The second pair is the first reversed, for inverted text.
    ui_colortable[0] = BLACK;
    ui_colortable[1] = WHITE;
    ui_colortable[2] = WHITE;
    ui_colortable[3] = BLACK;
}

vt::UiView Canvas::view() const { return vt::UiView::current(&bitmap); }

bool Canvas::margin_intact() const {
    const int h = bitmap.height;
    for (int y = 0; y < h + 2 * MARGIN; y++)
        for (int x = 0; x < stride_; x++) {
            const bool inside = y >= MARGIN && y < MARGIN + h && x >= MARGIN && x < MARGIN + bitmap.width;
            if (!inside && memory_[static_cast<size_t>(y) * stride_ + x] != SENTINEL) return false;
        }
    return true;
}

std::vector<std::pair<int, int>> Canvas::drawn() const {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < bitmap.height; y++)
        for (int x = 0; x < bitmap.width; x++)
            if (at(x, y) != BACKGROUND) out.push_back({x, y});
    return out;
}

void Canvas::clear() {
    for (int y = 0; y < bitmap.height; y++)
        for (int x = 0; x < bitmap.width; x++) bitmap.line[y][x] = BACKGROUND;
}

}  // namespace uitest
