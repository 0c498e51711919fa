// Video of the Mysterious Stones board: see the header.
#include "boardvideo/mystston.h"

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

// Composes the screen in three passes: changed background tiles are redrawn into the generic
// off-screen bitmap, which is copied with a vertical scroll, then come the sprites and finally the
// text. The control write sets the text colour and the flip that the update reads. A flip or
// palette change marks the whole background dirty, since its cached pixels depend on both; sprites
// and text are redrawn on each update and need no such marking.
uint8_t* mystston_videoram2 = nullptr;
int32_t mystston_videoram2_size = 0;
uint8_t* mystston_colorram2 = nullptr;
uint8_t* mystston_scroll = nullptr;
int mystston_textcolor = 0;
int mystston_flip = 0;

void mystston_reset_video_state() { mystston_textcolor = mystston_flip = 0; }

void mystston_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 32; i++) {
        const int v = color_prom[i];
        // Colours 0-23 are left untouched. A byte of 0x07 gives 255, 0, 0 and one of 0xC0 gives 0,
        // 0, 222, as the last component has two bits instead of three.
        uint8_t* p = palette + 3 * (24 + i);
        p[0] = static_cast<uint8_t>(33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1));
        p[1] = static_cast<uint8_t>(33 * ((v >> 3) & 1) + 71 * ((v >> 4) & 1) + 151 * ((v >> 5) & 1));
        p[2] = static_cast<uint8_t>(71 * ((v >> 6) & 1) + 151 * ((v >> 7) & 1));
    }
    for (int i = 0; i < 56; i++) colortable[i] = static_cast<uint16_t>(i);
}

int32_t mystston_vh_start() { return generic_vh_start_sized(256, 512); }
void mystston_vh_stop() { generic_vh_shutdown(); }

void mystston_2000_w(uint32_t, uint32_t data) {
    // Data 1 selects text colour 2 and data 2 selects colour 1.
    mystston_textcolor = static_cast<int>(((data & 1) << 1) | ((data >> 1) & 1));
    coin_meter_w(0, data & 0x10);
    coin_meter_w(1, data & 0x20);
    const int flip = (data >> 7) & 1;
    if (flip != mystston_flip) {
        mystston_flip = flip;
        generic_mark_all_dirty();
    }
    logerror("PC %04x: 2000 = %02x\n", active_cpu_pc(), data & 0xFF);
}

void mystston_video_update(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !spriteram || !mystston_videoram2 ||
        !mystston_colorram2 || !mystston_scroll)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int f = mystston_flip;
    // This has to come before the loop below, so that tiles affected by a colour change are
    // redrawn in the same update.
    if (palette_apply_changes()) generic_mark_all_dirty();

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const int k = (i >> 5) & 15, m = i & 31;
        // Columns run from right to left, and the lower sixteen tiles of each are drawn upside
        // down. Cell 37 is column 1, row 5, at x = 224, y = 80 when not flipped.
        const int flipy = (m >= 16) ^ f;
        drawgfx(video_temp_bitmap, Machine->gfx[1], videoram[i] + 256u * (colorram[i] & 1u), 0, f, flipy,
                16 * (f ? k : 15 - k), 16 * (f ? 31 - m : m), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    // The flipped image is mirrored over 512 lines but seen through a 256-line screen, hence the
    // extra 256. A scroll of 10 gives -10, or 266 when flipped.
    int scroll = f ? 256 + *mystston_scroll : -*mystston_scroll;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 1, &scroll, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int32_t offs = 0; offs + 4 <= spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        if (!(s[0] & 1)) continue;
        int flipx = (s[0] >> 2) & 1, flipy = (s[0] >> 1) & 1;
        // The y position wraps to a byte before the flip is applied: a y byte of 250 gives 246,
        // and -6 when flipped, so the sprite hangs over the opposite edge.
        int x = 240 - s[3], y = (240 - s[2]) & 0xFF;
        if (f) flipx = !flipx, flipy = !flipy, x = s[3], y = 240 - y;
        drawgfx(bitmap, Machine->gfx[2], s[1] + 256u * ((s[0] >> 4) & 1u), (s[0] >> 3) & 1u, flipx, flipy, x, y,
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }

    for (int32_t i = mystston_videoram2_size - 1; i >= 0; i--) {
        // Text cells are also ordered by column from the right. Three attribute bits extend the
        // code to 2048 characters, and pen 0 leaves the picture below visible.
        const int col = (i >> 5) & 31, row = i & 31;
        drawgfx(bitmap, Machine->gfx[0], (mystston_colorram2[i] & 7u) * 256u + mystston_videoram2[i],
                static_cast<uint32_t>(mystston_textcolor), f, f, 8 * (f ? col : 31 - col), 8 * (f ? 31 - row : row),
                &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
