// Video of the Syusse Oozumou board: see the header.
#include "boardvideo/ssozumo.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"

// Composes a frame from a cached background, a text layer drawn afresh and a sprite list. Only
// background cells flagged dirty are redrawn into the off-screen bitmap, which is then copied with
// the scroll applied. Palette RAM writes change colours at once through weigh4, the same weighting
// used for the PROM colours. ssozumo_vh_start must have made the cache first, or the update
// returns without drawing.
uint8_t* ssozumo_videoram2 = nullptr;
int32_t ssozumo_videoram2_size = 0;
uint8_t* ssozumo_colorram2 = nullptr;
uint8_t* ssozumo_scroll = nullptr;

namespace {

uint8_t weigh4(int v) {
    // The weights add up to 255, so 15 is full brightness; 5 gives 14 + 67 = 81. Bits above the
    // low four are ignored, so callers may pass a whole byte.
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

}  // namespace

void ssozumo_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 64; i++) {
        // The first 64 PROM bytes hold red in the low nibble and green in the high one; the next
        // 64 hold blue.
        palette[3 * i + 0] = weigh4(color_prom[i]);
        palette[3 * i + 1] = weigh4(color_prom[i] >> 4);
        palette[3 * i + 2] = weigh4(color_prom[i + 64]);
    }
    for (int i = 0; i < 80; i++) colortable[i] = static_cast<uint16_t>(i);
}

int32_t ssozumo_vh_start() { return generic_vh_start_sized(256, 512); }
void ssozumo_vh_stop() { generic_vh_shutdown(); }

void ssozumo_palette_ram_w(uint32_t offset, uint32_t data) {
    if (!palette_ram || offset >= 0x30) return;
    palette_ram[offset] = static_cast<uint8_t>(data);
    // A write to any of the three bytes refreshes the whole colour: offset 0x25 gives n = 5 and
    // colour 69, from bytes 5, 21 and 37.
    const uint32_t n = offset & 15;
    palette_change_color(static_cast<int>(64 + n), weigh4(palette_ram[n]), weigh4(palette_ram[n + 16]),
                         weigh4(palette_ram[n + 32]));
}

void ssozumo_video_update(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !spriteram || !ssozumo_videoram2 ||
        !ssozumo_colorram2 || !ssozumo_scroll)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Has to come before the cell loop, since the cached pixels were drawn with the old palette
    // and must all be redone.
    if (palette_apply_changes()) generic_mark_all_dirty();

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        // Cells run down 32 rows, with columns from right to left, and the lower 16 rows are
        // flipped vertically. Cell 49 is row 17 of the second column, so it lands at (224, 272).
        const int row = i & 31;
        drawgfx(video_temp_bitmap, Machine->gfx[1], videoram[i] + 256u * ((colorram[i] >> 3) & 1u),
                (colorram[i] >> 4) & 3u, 0, row >= 16, 16 * (15 - ((i >> 5) & 15)), 16 * row, nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
    int scroll = -*ssozumo_scroll;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 1, &scroll, &visible, TRANSPARENCY_OPAQUE, 0);

    for (int32_t i = ssozumo_videoram2_size - 1; i >= 0; i--) {
        drawgfx(bitmap, Machine->gfx[0], (ssozumo_colorram2[i] & 7u) * 256u + ssozumo_videoram2[i],
                (ssozumo_colorram2[i] >> 4) & 3u, 0, 0, 8 * (31 - ((i >> 5) & 31)), 8 * (i & 31), &visible,
                TRANSPARENCY_ONE_PEN, 0);
    }

    for (int32_t offs = 0; offs + 4 <= spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        // Bit 0 enables the record. The vertical position wraps at 256, so s[2] = 248 gives 248
        // rather than -8.
        if (!(s[0] & 1)) continue;
        drawgfx(bitmap, Machine->gfx[2], s[1] + 256u * (s[0] >> 4), (s[0] >> 3) & 1u, (s[0] >> 2) & 1,
                (s[0] >> 1) & 1, 239 - s[3], (240 - s[2]) & 0xFF, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
