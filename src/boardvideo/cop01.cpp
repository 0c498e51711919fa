// Cop 01 video: see the header.
#include "boardvideo/cop01.h"

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Draws a tile background, then sprites, then characters on top. The background lives in a private
// bitmap kept between frames, so only cells marked dirty are redrawn before it is copied at the
// current scroll. The register handlers store the flip, sprite bank and scroll that the next
// refresh reads. The refresh draws nothing unless cop01_video_start has made that bitmap.
uint8_t* cop01_charram = nullptr;
int32_t cop01_charram_size = 0;
uint8_t cop01_scroll[2] = {0, 0};
int32_t cop01_gfxbank = 0;
int32_t cop01_flipscreen = 0;
int32_t cop01_spritebank = 0;

namespace {

Bitmap* background = nullptr;

}  // namespace

// Fills 576 colour-table entries: 0-255 from the PROM nibbles at 0x300, 256-319 straight onto
// colours 192-255, and 320-575 from the nibbles at 0x400 moved up to colours 128-143.
void cop01_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    prom_rgb4_colours(palette, color_prom, 256);
    for (int i = 0; i < 256; i++) colortable[i] = color_prom[0x300 + i] & 0x0F;
    for (int j = 0; j < 64; j++) colortable[256 + j] = static_cast<uint16_t>(192 + j);
    for (int k = 0; k < 256; k++) colortable[320 + k] = static_cast<uint16_t>((color_prom[0x400 + k] & 0x0F) | 0x80);
}

int32_t cop01_video_start() {
    if (generic_vh_start() != 0) return 1;
    background = host_bitmap_alloc(512, 256, Machine->scrbitmap ? Machine->scrbitmap->depth : 8);
    if (!background) {
        generic_vh_shutdown();
        return 1;
    }
    return 0;
}

void cop01_video_stop() {
    host_bitmap_free(background);
    background = nullptr;
    generic_vh_shutdown();
}

void cop01_gfxbank_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    const int32_t flip = static_cast<int32_t>(data & 4);
    // The cached background holds tiles drawn the old way up, so a changed flip must redraw them
    // all. Both sides are 0 or 4, which makes the comparison exact.
    if (flip != cop01_flipscreen) generic_mark_all_dirty();
    cop01_flipscreen = flip;
    cop01_spritebank = static_cast<int32_t>((data >> 4) & 3);
    cop01_gfxbank = static_cast<int32_t>(data & 0xFF);
    logerror("gfxbank = %02x\n", data);
}

void cop01_scroll_w(uint32_t offset, uint32_t data) {
    if (offset < 2) cop01_scroll[offset] = static_cast<uint8_t>(data);
}

void cop01_screen_refresh(Bitmap* bitmap, int32_t) {
    if (!background || !videoram || !colorram || !video_dirty_cells) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t attr = colorram[i];
        // Attribute 0x06 with video RAM 0x12 gives tile 0x212 in colour 1.
        const uint32_t tile = static_cast<uint32_t>((attr & 3) << 8) | videoram[i];
        const int col = i & 63, row = i >> 6;
        const int flip = cop01_flipscreen ? 1 : 0;
        drawgfx(background, Machine->gfx[1], tile, (attr >> 2) & 3u, flip, flip, 8 * (flip ? 63 - col : col),
                8 * (flip ? 31 - row : row), nullptr, TRANSPARENCY_OPAQUE, 0);
    }

    const int scroll = cop01_scroll[0] | cop01_scroll[1] << 8;
    // Scroll bytes 0x20 and 0x01 make 288: the copy moves by -288, or by 32 when flipped.
    int scrollx = cop01_flipscreen ? scroll - 256 : -scroll;
    bitmap_blit_scrolled(bitmap, background, 1, &scrollx, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);

    if (spriteram) {
        for (int32_t offs = 0; offs + 3 < spriteram_size; offs += 4) {
            const uint8_t* s = spriteram + offs;
            uint32_t code = s[1];
            // Codes below 0x80 ignore the bank. Code 0x85 becomes 0x105 with bank bit 0 set and
            // 0x185 with just bit 1 set; bit 0 wins if both are.
            if (code & 0x80) {
                if (cop01_spritebank & 1)
                    code += 128;
                else if (cop01_spritebank & 2)
                    code += 256;
            }
            // The ninth bit and the offset give x a range of -128 to 383, so sprites can slide in
            // from the left edge.
            int x = s[3] + 256 * (s[2] & 1) - 128;
            int y = 240 - s[0];
            int flipx = (s[2] >> 2) & 1, flipy = 0;
            if (cop01_flipscreen) {
                x = 240 - x;
                y = s[0];
                flipx = !flipx;
                flipy = 1;
            }
            drawgfx(bitmap, Machine->gfx[2], code, s[2] >> 4, flipx, flipy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        }
    }

    if (!cop01_charram) return;
    for (int32_t i = cop01_charram_size - 1; i >= 0; i--) {
        int col = i & 31, row = i >> 5;
        const int flip = cop01_flipscreen ? 1 : 0;
        if (flip) {
            col = 31 - col;
            row = 31 - row;
        }
        drawgfx(bitmap, Machine->gfx[0], cop01_charram[i], 0, flip, flip, 8 * col, 8 * row, &visible,
                TRANSPARENCY_ONE_PEN, 15);
    }
}
