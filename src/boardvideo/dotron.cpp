// Video of the Discs of Tron board: the mcr3 background and sprites as a
// 512 x 480 picture at (144, 40) of an 800 x 600 screen, over the optional
// backdrop "dotron.png". The backdrop's colours take pens 64 up; its upper
// 138 rows use a second copy of them (pens 159 up) that the lamps of port 4
// light at three levels, the middle and top levels brightening red and blue.
// Black tile pixels let the backdrop through.
#include <cstring>

#include "boardlogic/mcr.h"
#include "boardvideo/mcr.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "drivers/mcr3_scroll.h"
#include "video/artwork.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

namespace {

constexpr int FIRST_PEN = 64;
constexpr int BACKDROP_PENS = 95;
constexpr int LIT_ROWS = 138;
constexpr int GAME_X = 144;
constexpr int GAME_Y = 40;

Artwork* backdrop = nullptr;
uint8_t level_palette[3][256 * 3] = {};

// Raises the colour index of every pixel in the first game rows, so that
// those rows use the lit copy of the colours.
void raise_lit_rows(Bitmap* b) {
    const uint32_t o = Machine->orientation;
    for (int sy = 0; sy < b->height; sy++)
        for (int sx = 0; sx < b->width; sx++) {
            int gy = (o & ORIENTATION_SWAP_XY) ? sx : sy;
            const int rows = (o & ORIENTATION_SWAP_XY) ? b->width : b->height;
            if (o & ORIENTATION_FLIP_Y) gy = rows - 1 - gy;
            if (gy >= LIT_ROWS) continue;
            if (b->depth == 8)
                bitmap_line8(b, sy)[sx] = static_cast<uint8_t>(bitmap_line8(b, sy)[sx] + BACKDROP_PENS);
            else
                bitmap_line16(b, sy)[sx] = static_cast<uint16_t>(bitmap_line16(b, sy)[sx] + BACKDROP_PENS);
        }
}

uint8_t brighten(uint8_t v, int factor) {
    const int r = v * factor;
    return static_cast<uint8_t>(r > 255 ? 255 : r);
}

}  // namespace

const Artwork* dotron_backdrop() { return backdrop; }

int32_t dotron_video_start() {
    if (generic_vh_start() != 0) return 1;
    backdrop = artwork_read_png_fullscreen("dotron.png", FIRST_PEN, BACKDROP_PENS);
    if (!backdrop) return 0;
    raise_lit_rows(backdrop->color_index);
    artwork_translate_pens(backdrop);
    const int n = backdrop->num_colors;
    std::memset(level_palette, 0, sizeof level_palette);
    for (int i = 0; i < n && i < 256; i++) {
        const uint8_t* c = backdrop->palette + 3 * i;
        for (int level = 0; level < 3; level++) {
            level_palette[level][3 * i] = brighten(c[0], level + 1);
            level_palette[level][3 * i + 1] = c[1];
            level_palette[level][3 * i + 2] = brighten(c[2], level + 1);
        }
    }
    logerror("Backdrop loaded.\n");
    return 0;
}

void dotron_video_stop() {
    generic_vh_shutdown();
    artwork_release(backdrop);
    backdrop = nullptr;
}

void dotron_backdrop_light(int level) {
    if (!backdrop || level < 0 || level > 2) return;
    const uint8_t* p = level_palette[level];
    for (int i = 0; i < backdrop->num_colors && i < 256; i++)
        palette_change_color(FIRST_PEN + BACKDROP_PENS + i, p[3 * i], p[3 * i + 1], p[3 * i + 2]);
}

void dotron_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!video_temp_bitmap || !videoram || !video_dirty_cells) return;
    const ClipRect& visible = Machine->drv->visible_area;
    if (backdrop) {
        int level = dotron_lights & 1;
        if (dotron_lights & 2) level += static_cast<int>(current_frame_number() & 1);
        dotron_backdrop_light(level);
        if (artwork_mark_black_pens()) generic_mark_all_dirty();
    }
    if (full_refresh || palette_apply_changes()) {
        if (backdrop) {
            artwork_translate_pens(backdrop);
            bitmap_blit(video_temp_bitmap, backdrop->display, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
            bitmap_blit(bitmap, backdrop->display, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
            host_dirty_mark(visible.min_x, visible.min_y, visible.max_x, visible.max_y, 0);
        }
        generic_mark_all_dirty();
    }

    const GraphicsSet* tiles = Machine->gfx[0];
    const ClipRect game{GAME_X, GAME_X + 511, GAME_Y, GAME_Y + 479};
    for (int32_t cell = videoram_size / 2 - 1; cell >= 0; cell--) {
        if (!video_dirty_cells[2 * cell]) continue;
        const uint8_t b0 = videoram[2 * cell], b1 = videoram[2 * cell + 1];
        const uint32_t code = (b0 + 256u * (b1 & 3)) & mcr3_tile_code_mask;
        const int x = GAME_X + 16 * (cell % 32), y = GAME_Y + 16 * (cell / 32);
        if (tiles)
            drawgfx(video_temp_bitmap, tiles, code, (b1 >> 4) & 3, (b1 >> 2) & 1, (b1 >> 3) & 1, x, y, &game,
                    TRANSPARENCY_OPAQUE, 0);
        if (backdrop) {
            const ClipRect cell_clip{x, x + 15, y, y + 15};
            artwork_copy_onto_black(video_temp_bitmap, backdrop->display, 0, 0, &cell_clip);
        }
        video_dirty_cells[2 * cell] = 0;
    }

    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
    mcr3_draw_sprites(bitmap, 3, 0, GAME_X, GAME_Y);
}
