// Video of the Super Qix board: see the header.
#include "boardvideo/superqix.h"

#include <vector>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"

SuperqixDirtyRect superqix_dirty_rect{0, 127, 0, 223};
uint8_t superqix_gfxbank = 0;
uint8_t superqix_show_page = 0;

namespace {

// 224 lines of 128 bytes, two pixels to a byte.
constexpr int32_t BUFFER_SIZE = 0x7000;

std::vector<uint8_t> palette_memory, buffer1, buffer2, dirty1, dirty2;
Bitmap* buffer_bitmap = nullptr;

void whole_rect() { superqix_dirty_rect = {0, 127, 0, 223}; }
// With min above max the draw loops do nothing, and the first write then sets all four edges.
void empty_rect() { superqix_dirty_rect = {1000, -1, 1000, -1}; }

void mark_buffers_dirty() {
    std::fill(dirty1.begin(), dirty1.end(), 1);
    std::fill(dirty2.begin(), dirty2.end(), 1);
    whole_rect();
}

void buffer_write(std::vector<uint8_t>& buffer, std::vector<uint8_t>& dirty, uint32_t offset, uint32_t data) {
    if (offset >= buffer.size() || buffer[offset] == (data & 0xFF)) return;
    buffer[offset] = static_cast<uint8_t>(data);
    dirty[offset] = 1;
    const int32_t x = offset & 0x7F, y = static_cast<int32_t>(offset >> 7);
    SuperqixDirtyRect& r = superqix_dirty_rect;
    if (x < r.min_x) r.min_x = x;
    if (x > r.max_x) r.max_x = x;
    if (y < r.min_y) r.min_y = y;
    if (y > r.max_y) r.max_y = y;
}

}  // namespace

void superqix_video_reset_state() {
    superqix_gfxbank = superqix_show_page = 0;
    whole_rect();
}

int32_t superqix_video_start() {
    if (generic_vh_start()) return 1;
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    buffer_bitmap = host_bitmap_alloc(256, 256, depth);
    if (!buffer_bitmap) {
        generic_vh_shutdown();
        return 1;
    }
    palette_memory.assign(256, 0);
    palette_ram = palette_memory.data();
    buffer1.assign(BUFFER_SIZE, 0);
    buffer2.assign(BUFFER_SIZE, 0);
    // Every byte starts flagged, so the first frame fills the new bitmap.
    dirty1.assign(BUFFER_SIZE, 1);
    dirty2.assign(BUFFER_SIZE, 1);
    whole_rect();
    return 0;
}

void superqix_video_stop() {
    if (buffer_bitmap) host_bitmap_free(buffer_bitmap);
    buffer_bitmap = nullptr;
    palette_ram = nullptr;
    for (auto* v : {&palette_memory, &buffer1, &buffer2, &dirty1, &dirty2}) {
        v->clear();
        v->shrink_to_fit();
    }
    generic_vh_shutdown();
}

// Bits 0-1 pick the character bank, bit 2 the shown buffer, bit 3 the interrupt latch and bits 4-5
// a 16 KB ROM bank: 0x24 shows the second buffer and maps 0x18000.
void superqix_0410_w(uint32_t, uint32_t data) {
    const uint8_t bank = data & 3, page = data & 4;
    if (bank != superqix_gfxbank) {
        superqix_gfxbank = bank;
        generic_mark_all_dirty();
    }
    if (page != superqix_show_page) {
        superqix_show_page = page;
        // The bitmap still holds the other buffer's picture, so the whole of it must be plotted
        // again. This also picks up bytes written while the buffer was hidden, whose rectangle has
        // since been emptied.
        mark_buffers_dirty();
    }
    irq_enable_latch_w(0, data & 8);
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t at = 0x10000 + static_cast<int32_t>((data >> 4) & 3) * 0x4000;
    // A bank that would run past the region leaves the old mapping in place.
    if (rom && at + 0x4000 <= memory_region_size(MEMREGION_CPU1)) set_memory_bank(1, rom + at);
}

uint32_t superqix_bitmapram_r(uint32_t offset) { return offset < buffer1.size() ? buffer1[offset] : 0xFF; }
void superqix_bitmapram_w(uint32_t offset, uint32_t data) { buffer_write(buffer1, dirty1, offset, data); }
uint32_t superqix_bitmapram2_r(uint32_t offset) { return offset < buffer2.size() ? buffer2[offset] : 0xFF; }
void superqix_bitmapram2_w(uint32_t offset, uint32_t data) { buffer_write(buffer2, dirty2, offset, data); }

void superqix_draw_screen(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !spriteram || !buffer_bitmap ||
        buffer1.empty())
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    if (palette_apply_changes()) {
        // The character bitmap and the buffer bitmap both store final pen values, so a remap makes
        // both stale.
        generic_mark_all_dirty();
        mark_buffers_dirty();
    }
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t a = colorram[i];
        // Cells with bit 2 set use the fixed set 0; the others follow the bank, sets 1 to 4.
        const int set = (a & 4) ? 0 : 1 + superqix_gfxbank;
        drawgfx(video_temp_bitmap, Machine->gfx[set], ((a & 3u) << 8) | videoram[i], a >> 4, 0, 0, 8 * (i & 31),
                8 * (i >> 5), &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);

    uint32_t pens[16];
    // Pixel value 0 must be the same pen that the later blit skips, or the characters would not
    // show through.
    pens[0] = transparent_platform_pen;
    for (int i = 1; i < 16; i++) pens[i] = Machine->pens[i];
    const std::vector<uint8_t>& buffer = superqix_show_page ? buffer2 : buffer1;
    std::vector<uint8_t>& dirty = superqix_show_page ? dirty2 : dirty1;
    const SuperqixDirtyRect& r = superqix_dirty_rect;
    for (int32_t y = r.min_y; y <= r.max_y && y < 224; y++) {
        for (int32_t x = r.min_x; x <= r.max_x && x < 128; x++) {
            const int32_t offs = y * 128 + x;
            if (!dirty[offs]) continue;
            dirty[offs] = 0;
            pixel_plot_current(buffer_bitmap, 2 * x, y + 16, pens[buffer[offs] >> 4]);
            pixel_plot_current(buffer_bitmap, 2 * x + 1, y + 16, pens[buffer[offs] & 0x0F]);
        }
    }
    bitmap_blit(bitmap, buffer_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_ONE_PEN, transparent_platform_pen);

    for (int32_t offs = 0; offs + 3 < spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        // Byte 3 holds code bit 8, the flips in bits 2 and 3, and the colour above: 0x35 after a
        // code byte of 0x12 gives code 0x112, colour 3, flipped in x.
        drawgfx(bitmap, Machine->gfx[5], s[0] + 256u * (s[3] & 1), s[3] >> 4, (s[3] >> 2) & 1, (s[3] >> 3) & 1, s[1],
                s[2], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
    // Cells with bit 3 are drawn a second time, after the sprites, so they cover both the sprites
    // and the frame buffer except where their pen is 0.
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        const uint8_t a = colorram[i];
        if (!(a & 8)) continue;
        drawgfx(bitmap, Machine->gfx[(a & 4) ? 0 : 1], ((a & 3u) << 8) | videoram[i], a >> 4, 0, 0, 8 * (i & 31),
                8 * (i >> 5), &visible, TRANSPARENCY_ONE_PEN, 0);
    }
    // Emptied only after a completed draw; the early return above keeps the pending area.
    empty_rect();
}
