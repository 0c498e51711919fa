// Video of the scrolling mcr3 board (Spy Hunter, Turbo Tag, Crater Raider):
// 64 x 32 background tiles kept in a 4,096 x 1,024 bitmap redrawn where a
// byte changed, copied scrolled into the temporary bitmap and from there onto
// the screen; the mcr3 sprites, whose pen 8 lets that scrolled background
// through; 16 x 16 characters on top; and, on Spy Hunter, the dashboard
// lamps spelt out in the column at x 480.
#include <cstdio>

#include "boardlogic/mcr.h"
#include "boardvideo/mcr.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "drivers/mcr3_scroll.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

int16_t spyhunt_scroll_xoffset = 0;
uint8_t spyhunt_sprite_color_mask = 0;
uint8_t spyhunt_lamps[8] = {};
uint8_t spyhunt_show_lamps = 0;
uint8_t spyhunt_last_output = 0;
uint8_t* spyhunt_charram = nullptr;
int32_t spyhunt_charram_size = 0;

namespace {

constexpr int BG_WIDTH = 4096;
constexpr int BG_HEIGHT = 1024;
constexpr ClipRect GAME_AREA{0, 479, 0, 479};
constexpr ClipRect BG_AREA{0, BG_WIDTH - 1, 0, BG_HEIGHT - 1};

Bitmap* background = nullptr;

}  // namespace

void spyhunt_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    static constexpr uint8_t FIXED[4][3] = {{0, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int i = 0; i < 4; i++) {
        for (int c = 0; c < 3; c++) palette[(128 + i) * 3 + c] = FIXED[i][c];
        colortable[128 + i] = static_cast<uint16_t>(128 + i);
    }
}

int32_t spyhunt_video_start() {
    mcr_scroll_x = mcr_scroll_y = 0;
    if (generic_vh_start() != 0) return 1;
    background = host_bitmap_alloc(BG_WIDTH, BG_HEIGHT, video_temp_bitmap->depth);
    if (!background) {
        generic_vh_shutdown();
        return 1;
    }
    return 0;
}

void spyhunt_video_stop() {
    if (background) host_bitmap_free(background);
    background = nullptr;
    generic_vh_shutdown();
}

void spyhunt_video_update(Bitmap* bitmap, int32_t) {
    if (!background || !video_temp_bitmap || !videoram || !video_dirty_cells) return;
    if (palette_apply_changes()) generic_mark_all_dirty();

    // The background tiles, last first.
    const GraphicsSet* tiles = Machine->gfx[0];
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        const uint8_t b = videoram[i];
        const uint32_t code = ((b & 0x3Fu) | ((b & 0x80u) >> 1)) & mcr3_tile_code_mask;
        const int column = (i >> 4) & 0x3F;
        const int row = (i & 0x0F) | ((i >> 6) & 0x10);
        if (tiles)
            drawgfx(background, tiles, code, 0, 0, (b >> 6) & 1, 64 * column, 32 * row, &BG_AREA,
                    TRANSPARENCY_OPAQUE, 0);
        video_dirty_cells[i] = 0;
    }

    // Scrolled into the temporary bitmap (which the sprites' pen 8 shows
    // through), then onto the screen.
    const int sx = spyhunt_scroll_xoffset - 2 * mcr_scroll_x;
    const int sy = -2 * mcr_scroll_y;
    bitmap_blit_scrolled(video_temp_bitmap, background, 1, &sx, 1, &sy, &GAME_AREA, TRANSPARENCY_OPAQUE, 0);
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &GAME_AREA, TRANSPARENCY_OPAQUE, 0);

    mcr3_draw_sprites(bitmap, spyhunt_sprite_color_mask, 0x80, -12, 0);

    // Characters, code 0 empty, pen 0 transparent.
    const GraphicsSet* chars = Machine->gfx[2];
    if (chars && spyhunt_charram) {
        for (int32_t i = spyhunt_charram_size - 1; i >= 0; i--) {
            const uint8_t code = spyhunt_charram[i];
            if (code == 0) continue;
            drawgfx(bitmap, chars, code, 0, 0, 0, (i / 32) * 16 - 16, (i % 32) * 16, &GAME_AREA,
                    TRANSPARENCY_ONE_PEN, 0);
        }
    }

    if (spyhunt_show_lamps && chars) {
        char text[40];
        std::snprintf(text, sizeof text, "%s  %s  %s  %s  %s", spyhunt_lamps[0] ? "OIL" : "   ",
                      spyhunt_lamps[1] ? "MISSILE" : "       ", spyhunt_lamps[2] ? "VAN" : "   ",
                      spyhunt_lamps[3] ? "SMOKE" : "     ", spyhunt_lamps[4] ? "GUNS" : "    ");
        for (int k = 0; k < 30 && text[k]; k++)
            drawgfx(bitmap, chars, static_cast<uint8_t>(text[k]), 0, 0, 0, 480, 464 - 16 * k,
                    &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
    }
}

void spyhunt_reset_file_state() {
    spyhunt_scroll_xoffset = 0;
    spyhunt_sprite_color_mask = 0;
    for (uint8_t& l : spyhunt_lamps) l = 0;
    spyhunt_show_lamps = 0;
    spyhunt_last_output = 0;
}
