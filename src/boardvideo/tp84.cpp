// Video of the Time Pilot '84 board.
//
// Character attributes (both layers): bits 0-3 colour, bits 4-5 code bits
// 8-9, bit 6 flip x, bit 7 flip y. Sprite records of 4 bytes: x, code,
// attributes (bits 0-3 colour, bit 6 clear means flip x, bit 7 flip y), y
// (drawn at 240 - byte).
#include "boardvideo/tp84.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* tp84_videoram2 = nullptr;
uint8_t* tp84_colorram2 = nullptr;
uint8_t* tp84_sharedram = nullptr;
uint8_t* tp84_scroll_x = nullptr;
uint8_t* tp84_scroll_y = nullptr;
int32_t tp84_palette_bank = 0;
// Holds one flag per cell of the second character layer, set while the cell waits to be redrawn.
// The start routine allocates it and the stop routine frees it; it is null outside that span, so
// the write handlers test it first.
uint8_t* tp84_dirty_cells2 = nullptr;

namespace {

constexpr uint32_t SHARED_SIZE = 0x800;
constexpr uint32_t PANEL_SIZE = 0x400;
// Keeps the second layer at its unscrolled screen position from frame to frame, so only cells
// flagged as dirty have to be drawn again.
Bitmap* side_bitmap = nullptr;

void mark_panels_dirty() {
    if (tp84_dirty_cells2) std::memset(tp84_dirty_cells2, 1, PANEL_SIZE);
}

}  // namespace

// Offsets wrap at 2 KB, so 0x805 reaches byte 5. Reads give 0xFF while no memory is attached.
uint32_t tp84_sharedram_r(uint32_t offset) { return tp84_sharedram ? tp84_sharedram[offset % SHARED_SIZE] : 0xFF; }

void tp84_sharedram_w(uint32_t offset, uint32_t data) {
    if (tp84_sharedram) tp84_sharedram[offset % SHARED_SIZE] = static_cast<uint8_t>(data);
}

// The bank is baked into the pixels of both cached character bitmaps, so a new value must redraw
// every cell. Sprites need no such step because the update reads the bank afresh each frame.
void tp84_palette_bank_w(uint32_t, uint32_t data) {
    if (static_cast<int32_t>(data) == tp84_palette_bank) return;
    tp84_palette_bank = static_cast<int32_t>(data);
    generic_mark_all_dirty();
    mark_panels_dirty();
}

// Code and colour writes share one flag per cell, and rewriting the same byte costs no redraw.
void tp84_videoram2_w(uint32_t offset, uint32_t data) {
    if (!tp84_videoram2 || offset >= PANEL_SIZE || tp84_videoram2[offset] == data) return;
    tp84_videoram2[offset] = static_cast<uint8_t>(data);
    if (tp84_dirty_cells2) tp84_dirty_cells2[offset] = 1;
}

void tp84_colorram2_w(uint32_t offset, uint32_t data) {
    if (!tp84_colorram2 || offset >= PANEL_SIZE || tp84_colorram2[offset] == data) return;
    tp84_colorram2[offset] = static_cast<uint8_t>(data);
    if (tp84_dirty_cells2) tp84_dirty_cells2[offset] = 1;
}

void tp84_reset_state() { tp84_palette_bank = 0; }

void tp84_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    if (!color_prom || !Machine || !Machine->drv) return;
    const int32_t length = memory_region_size(MEMREGION_PROMS);
    // Reads past the end of the PROM region yield 0xFF instead of running off the data.
    auto prom = [&](int32_t i) -> uint8_t { return i >= 0 && i < length ? color_prom[i] : 0xFF; };
    // The four weights add up to 255, so 0x0F gives full intensity; 0x05 gives 14 + 66 = 80.
    auto gun = [](uint8_t b) {
        return static_cast<uint8_t>(14 * (b & 1) + 31 * ((b >> 1) & 1) + 66 * ((b >> 2) & 1) + 144 * ((b >> 3) & 1));
    };
    for (int32_t i = 0; i < 256; i++) {
        *palette++ = gun(prom(i));
        *palette++ = gun(prom(0x100 + i));
        *palette++ = gun(prom(0x200 + i));
    }
    const int32_t table = Machine->drv->color_table_len;
    const GraphicsDecodeEntry* list = Machine->drv->gfxdecodeinfo;
    if (!list) return;
    // Entries outside the driver's colour table are dropped, which keeps the eight-bank loop below
    // within the array.
    auto store = [&](int32_t entry, int32_t value) {
        if (entry >= 0 && entry < table) colortable[entry] = static_cast<uint16_t>(value);
    };
    for (int32_t b = 0; b < 8; b++)
        for (int32_t i = 0; i < 256; i++) {
            // Characters use the upper 128 colours, moved 16 per bank: a PROM value of 5 in bank 2
            // becomes 5 + 32 + 128 = 165.
            store(list[0].color_codes_start + i + 256 * b, prom(0x300 + i) + 16 * b + 128);
            const uint8_t s = prom(0x400 + i);
            // A sprite lookup of 0 stays 0 in all eight banks because the sprite draw names colour
            // 0 as transparent; adding 16 * b would make those pixels solid.
            store(list[1].color_codes_start + i + 256 * b, s ? s + 16 * b : 0);
        }
}

int32_t tp84_video_start() {
    if (generic_vh_start() != 0) return 1;
    tp84_dirty_cells2 = static_cast<uint8_t*>(std::malloc(PANEL_SIZE));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    // The bitmap is requested only if the flags were allocated, so the single test below covers
    // both failures and undoes the generic start as well.
    side_bitmap = tp84_dirty_cells2
                      ? host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, depth)
                      : nullptr;
    if (!side_bitmap) {
        std::free(tp84_dirty_cells2);
        tp84_dirty_cells2 = nullptr;
        generic_vh_shutdown();
        return 1;
    }
    // malloc leaves the flags undefined and the new bitmap has no panel picture yet, so all cells
    // are marked for the first update.
    mark_panels_dirty();
    return 0;
}

void tp84_video_stop() {
    std::free(tp84_dirty_cells2);
    tp84_dirty_cells2 = nullptr;
    host_bitmap_free(side_bitmap);
    side_bitmap = nullptr;
    generic_vh_shutdown();
}

void tp84_video_update(Bitmap* bitmap, int32_t) {
    if (!videoram || !colorram || !tp84_videoram2 || !tp84_colorram2 || !spriteram || !video_dirty_cells ||
        !video_temp_bitmap || !tp84_dirty_cells2 || !side_bitmap)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    const int32_t k = tp84_palette_bank;
    // Bank bits 3-4 become colour bits 4-5 and bank bits 0-2 become colour bits 6-8. For k = 0x0A
    // this is 0x10 + 0x80 = 0x90, to which the attribute adds its low four bits.
    const uint32_t m = static_cast<uint32_t>(((k & 0x18) << 1) + ((k & 7) << 6));
    auto draw = [&](Bitmap* dest, uint8_t code, uint8_t a, int col, int row, const ClipRect* clip) {
        drawgfx(dest, Machine->gfx[0], code + ((a & 0x30u) << 4), (a & 0x0Fu) | m, (a >> 6) & 1, (a >> 7) & 1,
                8 * col, 8 * row, clip, TRANSPARENCY_OPAQUE, 0);
    };
    // One loop indexes both layers, so the count is held to the smaller of the two sizes.
    const int32_t cells = videoram_size < static_cast<int32_t>(PANEL_SIZE) ? videoram_size : PANEL_SIZE;
    for (int32_t i = cells - 1; i >= 0; i--) {
        const int col = i % 32, row = i / 32;
        if (video_dirty_cells[i]) {
            video_dirty_cells[i] = 0;
            draw(video_temp_bitmap, videoram[i], colorram[i], col, row, nullptr);
        }
        if (tp84_dirty_cells2[i]) {
            tp84_dirty_cells2[i] = 0;
            // Middle cells lose their flag without being drawn, since only the outer 16 pixels on
            // each side are ever copied from this bitmap.
            if (col <= 1 || col >= 30) draw(side_bitmap, tp84_videoram2[i], tp84_colorram2[i], col, row, &visible);
        }
    }
    const int rs = -(tp84_scroll_x ? *tp84_scroll_x : 0), cs = -(tp84_scroll_y ? *tp84_scroll_y : 0);
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &rs, 1, &cs, &visible, TRANSPARENCY_OPAQUE, 0);
    const int32_t size = spriteram_size < 376 ? spriteram_size : 376;
    // Going from the last record to the first lets earlier records cover later ones. The limit of
    // 376 bytes is 94 records of 4.
    for (int32_t n = size - 4; n >= 0; n -= 4) {
        const uint8_t a = spriteram[n + 2];
        drawgfx(bitmap, Machine->gfx[1], spriteram[n + 1], (a & 0x0Fu) | ((k & 7u) << 4), !(a & 0x40), (a >> 7) & 1,
                spriteram[n], 240 - spriteram[n + 3], &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
    // The panels are copied last so that they cover both the scrolled playfield and sprites
    // reaching into the edges.
    const ClipRect left = {visible.min_x, visible.min_x + 15, visible.min_y, visible.max_y};
    const ClipRect right = {visible.max_x - 15, visible.max_x, visible.min_y, visible.max_y};
    bitmap_blit(bitmap, side_bitmap, 0, 0, 0, 0, &left, TRANSPARENCY_OPAQUE, 0);
    bitmap_blit(bitmap, side_bitmap, 0, 0, 0, 0, &right, TRANSPARENCY_OPAQUE, 0);
}
