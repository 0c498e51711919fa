// Video of the Sky Chuter board.
//
// Seven fixed colours; colour code n draws pen 1 in colour n + 1 over black.
// The colour byte is taken modulo 7, and code 6, for which the board has no
// pair, draws as code 5 (white). Only dirty cells are drawn; a colour write
// of the value already stored leaves its cell alone. The 1,025th video cell
// lies below the screen.
#include "boardvideo/skychut.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"

namespace {

constexpr uint8_t SKYCHUT_COLOURS[7][3] = {{0, 0, 0},      {255, 32, 32},   {32, 255, 32},   {255, 255, 32},
                                           {32, 255, 255}, {255, 32, 255}, {255, 255, 255}};

}  // namespace

void skychut_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (const auto& c : SKYCHUT_COLOURS)
        for (uint8_t v : c) *palette++ = v;
    for (int code = 0; code < 6; code++) {
        colortable[2 * code] = 0;
        colortable[2 * code + 1] = static_cast<uint16_t>(code + 1);
    }
}

void skychut_colorram_w(uint32_t offset, uint32_t data) {
    if (offset >= 0x400 || colorram[offset] == static_cast<uint8_t>(data)) return;
    video_dirty_cells[offset] = 1;
    colorram[offset] = static_cast<uint8_t>(data);
}

void skychut_flip_w(uint32_t, uint32_t) {}

void skychut_vh_update(Bitmap* bitmap, int32_t full_refresh) {
    const ClipRect& clip = Machine->drv->visible_area;
    if (full_refresh) generic_mark_all_dirty();
    for (int i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        uint32_t colour = colorram[i] % 7u;
        if (colour == 6) colour = 5;
        drawgfx(bitmap, Machine->gfx[0], videoram[i], colour, 0, 0, 8 * (i & 31), 8 * (i / 32), &clip,
                TRANSPARENCY_OPAQUE, 0);
    }
}
