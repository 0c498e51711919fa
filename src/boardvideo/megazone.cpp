// Mega Zone video.
//
// Character attributes (both layers): bits 0-3 colour, bit 5 flip y, bit 6
// flip x, bit 7 code bit 8. The layer's bitmap is copied with a row scroll
// of 32 - scroll x and a column scroll of -scroll y, so scroll x 32 puts
// column 0 at screen x 0. Sprites: byte 0 attributes (bit 6 clear flips x,
// bit 7 flips y), byte 1 y (drawn at 255 - (y + 16)), byte 2 code, byte 3 x
// (drawn at x + 32); record 0 is drawn last, on top. The panel is drawn
// every frame, so its RAM needs no dirty flags.
#include "boardvideo/megazone.h"

#include "core/driver.h"
#include "core/machine.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* megazone_videoram2 = nullptr;
uint8_t* megazone_colorram2 = nullptr;
int32_t megazone_videoram2_size = 0;
uint8_t* megazone_scroll_x = nullptr;
uint8_t* megazone_scroll_y = nullptr;
uint8_t* megazone_sharedram = nullptr;

namespace {
constexpr uint32_t SHARED_SIZE = 0x800;
constexpr uint32_t PANEL_SIZE = 0x400;
}  // namespace

uint32_t megazone_sharedram_r(uint32_t offset) {
    return megazone_sharedram ? megazone_sharedram[offset % SHARED_SIZE] : 0xFF;
}

void megazone_sharedram_w(uint32_t offset, uint32_t data) {
    if (megazone_sharedram) megazone_sharedram[offset % SHARED_SIZE] = static_cast<uint8_t>(data);
}

void megazone_videoram2_w(uint32_t offset, uint32_t data) {
    if (megazone_videoram2 && offset < PANEL_SIZE) megazone_videoram2[offset] = static_cast<uint8_t>(data);
}

void megazone_colorram2_w(uint32_t offset, uint32_t data) {
    if (megazone_colorram2 && offset < PANEL_SIZE) megazone_colorram2[offset] = static_cast<uint8_t>(data);
}

int32_t megazone_video_start() { return generic_vh_start_sized(256, 256); }
void megazone_video_stop() { generic_vh_shutdown(); }

namespace {

void draw_cell(Bitmap* dest, uint8_t code, uint8_t a, int x, int y) {
    drawgfx(dest, Machine->gfx[0], code + ((a & 0x80u) << 1), (a & 0x0Fu) | 0x10u, (a >> 6) & 1, (a >> 5) & 1, x, y,
            nullptr, TRANSPARENCY_OPAQUE, 0);
}

}  // namespace

void megazone_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !spriteram || !video_dirty_cells || !video_temp_bitmap) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        draw_cell(video_temp_bitmap, videoram[i], colorram[i], 8 * (i % 32), 8 * (i / 32));
    }
    const int scrollx = 32 - (megazone_scroll_x ? *megazone_scroll_x : 0);
    const int scrolly = -(megazone_scroll_y ? *megazone_scroll_y : 0);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &scrollx, 1, &scrolly, &visible, TRANSPARENCY_OPAQUE, 0);
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        drawgfx(bitmap, Machine->gfx[1], s[2], s[0] & 0x0Fu, !(s[0] & 0x40), (s[0] >> 7) & 1, s[3] + 32,
                255 - ((s[1] + 16) & 0xFF), &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
    if (!megazone_videoram2 || !megazone_colorram2) return;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 6; col++) {
            const int i = row * 32 + col;
            draw_cell(bitmap, megazone_videoram2[i], megazone_colorram2[i], 8 * col, 8 * row);
        }
}
