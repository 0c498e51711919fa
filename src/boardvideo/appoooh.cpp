// Appoooh and Bank Panic video.
//
// Both boards keep the foreground in the generic video and colour RAM,
// drawn into the temporary bitmap, and the background in RAM of their own,
// drawn into a second bitmap; cells are redrawn only when their bytes
// change or the screen flips. Flipped, a cell moves to (31 - column, 31 -
// row) and its character turns over in both directions. Appoooh draws its
// background first, then the foreground and two sprite banks in the order
// its priority register picks; Bank Panic scrolls the foreground and puts
// the background on top at priority 2.
#include "boardvideo/appoooh.h"

#include <cstring>
#include <new>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Turns character, colour and sprite RAM into a frame for two boards that share their start, stop
// and background write code. A background write stores its byte and flags the cell; the next draw
// call redraws flagged cells into two cached bitmaps, then builds the frame from those. The out
// registers set flip and priority for the draw functions, and a flip change flags every cell
// because the caches hold cells at their old places. Start must succeed first: the draw functions
// return at once while a buffer is missing.
uint8_t* appoooh_bg_videoram = nullptr;
uint8_t* appoooh_bg_colorram = nullptr;
uint8_t* appoooh_spriteram2 = nullptr;

namespace {

uint8_t* bg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;
int flip = 0;      // Appoooh: 0 or 2; Bank Panic: 0 or 0x20
int priority = 0;
int scroll = 0;

// Returns 0 on success and 1 on failure. A failure releases whatever was allocated before it, so
// the caller has nothing left to stop.
int32_t start_layers() {
    if (generic_vh_start() != 0) return 1;
    bg_dirty = new (std::nothrow) uint8_t[static_cast<size_t>(videoram_size > 0 ? videoram_size : 1)];
    bg_bitmap = host_bitmap_alloc(Machine->drv->screen_width, Machine->drv->screen_height, Machine->color_depth);
    if (!bg_dirty || !bg_bitmap) {
        delete[] bg_dirty;
        bg_dirty = nullptr;
        if (bg_bitmap) host_bitmap_free(bg_bitmap);
        bg_bitmap = nullptr;
        generic_vh_shutdown();
        return 1;
    }
    // The new bitmap holds no cells yet, so every flag starts set and the first draw fills it.
    std::memset(bg_dirty, 1, static_cast<size_t>(videoram_size));
    flip = priority = scroll = 0;
    return 0;
}

void stop_layers() {
    delete[] bg_dirty;
    bg_dirty = nullptr;
    if (bg_bitmap) host_bitmap_free(bg_bitmap);
    bg_bitmap = nullptr;
    generic_vh_shutdown();
}

void mark_all() {
    generic_mark_all_dirty();
    if (bg_dirty) std::memset(bg_dirty, 1, static_cast<size_t>(videoram_size));
}

// Character and colour RAM share one flag per cell, so a change in either byte redraws the whole
// cell.
void bg_write(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram || static_cast<int32_t>(offset) >= videoram_size || ram[offset] == (data & 0xFF)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (bg_dirty) bg_dirty[offset] = 1;
}

// Cell 33 is column 1, row 1 and lies at pixel (8, 8); flipped it lies at (240, 240).
void cell_position(int32_t i, bool flipped, int* x, int* y) {
    const int col = i % 32, row = i / 32;
    *x = (flipped ? 31 - col : col) * 8;
    *y = (flipped ? 31 - row : row) * 8;
}

void palette_and_table(uint8_t* palette, const uint8_t* prom) { prom_colours_332(palette, prom, 32); }

// Draws one bank of 4-byte entries: y, character with flip, colour with the high character bits,
// x. Call it after the background copy, since it draws straight into the frame.
void appoooh_sprites(Bitmap* bitmap, const uint8_t* ram, const GraphicsSet* set) {
    if (!ram || !set) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flipped = flip != 0;
    // Runs from the last entry to the first, so where sprites overlap the lower entry ends up on
    // top.
    for (int32_t o = spriteram_size - 4; o >= 0; o -= 4) {
        // Six low bits come from byte 1 and three high bits from byte 2. Bytes 0x05 and 0x21 give
        // 1 | 1 << 6 = 65, with x flip set and colour 1.
        const uint32_t code = (ram[o + 1] >> 2) | (ram[o + 2] >> 5) << 6;
        const int fx = (ram[o + 1] & 1) ^ (flipped ? 1 : 0);
        int sx = ram[o + 3];
        // 248 to 255 become -8 to -1, which lets a sprite hang over the left edge instead of
        // jumping to the right.
        if (sx >= 248) sx -= 256;
        const int x = flipped ? 239 - sx : sx;
        const int y = flipped ? ram[o] + 15 : 240 - ram[o];
        drawgfx(bitmap, set, code, ram[o + 2] & 0x0F, fx, flipped, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

// A flag array that is not allocated counts as 0 cells waiting.
AppooohLayers appoooh_layers() {
    int bg = 0, fg = 0;
    for (int32_t i = 0; i < videoram_size; i++) {
        bg += bg_dirty && bg_dirty[i];
        fg += video_dirty_cells && video_dirty_cells[i];
    }
    return {flip, priority, bg, fg};
}

// ---------------------------------------------------------------------------
// Appoooh

void appoooh_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    palette_and_table(palette, prom);
    // The PROM holds 32 palette bytes, then two lookup tables of 256. The first picks from colours
    // 0-15; the OR with 0x10 moves the second to colours 16-31.
    for (int i = 0; i < 256; i++) {
        colortable[i] = static_cast<uint16_t>(prom[32 + i] & 0x0F);
        colortable[256 + i] = static_cast<uint16_t>((prom[288 + i] & 0x0F) | 0x10);
    }
}

int32_t appoooh_video_start() { return start_layers(); }
void appoooh_video_stop() { stop_layers(); }

void appoooh_bg_videoram_w(uint32_t offset, uint32_t data) { bg_write(appoooh_bg_videoram, offset, data); }
void appoooh_bg_colorram_w(uint32_t offset, uint32_t data) { bg_write(appoooh_bg_colorram, offset, data); }

// Bit 0 enables the interrupt, bit 1 flips, bits 4-5 are the priority and bit 6 picks the ROM
// bank. 0x53 means interrupt on, flip 2, priority 1, bank at 0x10000.
void appoooh_out_w(uint32_t, uint32_t data) {
    irq_enable_latch_w(0, data & 1);
    const int f = static_cast<int>(data & 0x02);
    if (f != flip) {
        flip = f;
        mark_all();
    }
    priority = static_cast<int>((data >> 4) & 3);
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The bank stays as it was unless the region reaches 0x14000, so the upper bank has 0x4000
    // bytes behind it.
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x14000) set_memory_bank(1, rom + ((data & 0x40) ? 0x10000 : 0xA000));
}

void appoooh_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !bg_bitmap || !bg_dirty) return;
    const bool flipped = flip != 0;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        int x, y;
        cell_position(i, flipped, &x, &y);
        if (video_dirty_cells[i]) {
            video_dirty_cells[i] = 0;
            const uint8_t c = colorram[i];
            // Colour byte 0x35 with character byte 0x12 gives character 0x112, x flip set and
            // colour 5. The screen flip is XORed in, so a cell that is already flipped turns back.
            drawgfx(video_temp_bitmap, Machine->gfx[0], videoram[i] | (c >> 5) << 8, c & 0x0F,
                    ((c >> 4) & 1) ^ (flipped ? 1 : 0), flipped, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
        // While either background RAM is missing the flag stays set, and the cell is drawn once
        // both exist.
        if (bg_dirty[i] && appoooh_bg_videoram && appoooh_bg_colorram) {
            bg_dirty[i] = 0;
            const uint8_t c = appoooh_bg_colorram[i];
            drawgfx(bg_bitmap, Machine->gfx[1], appoooh_bg_videoram[i] | (c >> 5) << 8, c & 0x0F,
                    ((c >> 4) & 1) ^ (flipped ? 1 : 0), flipped, x, y, &visible, TRANSPARENCY_OPAQUE, 0);
        }
    }
    bitmap_blit(bitmap, bg_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    const int zero = 0;
    auto foreground = [&] {
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &zero, 0, nullptr, &visible, TRANSPARENCY_ONE_COLOR, 0);
    };
    // At priority 0 the foreground goes under the sprites; at the other values it is drawn after
    // them.
    if (priority == 0) foreground();
    // The bank drawn second covers the first: priority 1 puts appoooh_spriteram2 on top, the other
    // values spriteram.
    if (priority == 1) {
        appoooh_sprites(bitmap, spriteram, Machine->gfx[2]);
        appoooh_sprites(bitmap, appoooh_spriteram2, Machine->gfx[3]);
    } else {
        appoooh_sprites(bitmap, appoooh_spriteram2, Machine->gfx[3]);
        appoooh_sprites(bitmap, spriteram, Machine->gfx[2]);
    }
    if (priority != 0) foreground();
}

// ---------------------------------------------------------------------------
// Bank Panic

void bankp_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    palette_and_table(palette, prom);
    // Both halves pick from colours 0-15. The second table starts at PROM byte 288, so bytes
    // 160-287 are not read.
    for (int i = 0; i < 128; i++) {
        colortable[i] = static_cast<uint16_t>(prom[32 + i] & 0x0F);
        colortable[128 + i] = static_cast<uint16_t>(prom[288 + i] & 0x0F);
    }
}

int32_t bankp_video_start() { return start_layers(); }
void bankp_video_stop() { stop_layers(); }

void bankp_bg_videoram_w(uint32_t offset, uint32_t data) { bg_write(appoooh_bg_videoram, offset, data); }
void bankp_bg_colorram_w(uint32_t offset, uint32_t data) { bg_write(appoooh_bg_colorram, offset, data); }
// No cell is flagged here: the scroll is applied when the cached foreground is copied to the
// frame.
void bankp_scroll_w(uint32_t, uint32_t data) { scroll = static_cast<int>(data & 0xFF); }

// Bits 0-1 are the priority, bit 4 enables the interrupt and bit 5 flips. 0x32 means priority 2,
// interrupt on, flipped.
void bankp_out_w(uint32_t, uint32_t data) {
    priority = static_cast<int>(data & 3);
    irq_enable_latch_w(0, (data >> 4) & 1);
    const int f = static_cast<int>(data & 0x20);
    if (f != flip) {
        flip = f;
        mark_all();
    }
}

void bankp_draw_screen(Bitmap* bitmap, int32_t) {
    const ClipRect& visible = Machine->drv->visible_area;
    if (!videoram || !colorram || !video_dirty_cells || !video_temp_bitmap || !bg_bitmap || !bg_dirty) return;
    const bool flipped = flip != 0;
    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        int x, y;
        cell_position(i, flipped, &x, &y);
        if (video_dirty_cells[i]) {
            video_dirty_cells[i] = 0;
            const uint8_t c = colorram[i];
            // The colour byte is laid out differently from Appoooh's: 0x0D gives character bit 8,
            // x flip set and colour 1. No clip is passed, because scrolling can bring any part of
            // this bitmap into view.
            drawgfx(video_temp_bitmap, Machine->gfx[0], ((c << 8) & 0x300) | videoram[i], c >> 3,
                    ((c >> 2) & 1) ^ (flipped ? 1 : 0), flipped, x, y, nullptr, TRANSPARENCY_OPAQUE, 0);
        }
        if (bg_dirty[i] && appoooh_bg_videoram && appoooh_bg_colorram) {
            bg_dirty[i] = 0;
            const uint8_t c = appoooh_bg_colorram[i];
            // Here three bits extend the character: 0x2A gives 0x200 plus the character byte, x
            // flip set and colour 2.
            drawgfx(bg_bitmap, Machine->gfx[1], ((c << 8) & 0x700) | appoooh_bg_videoram[i], c >> 4,
                    ((c >> 3) & 1) ^ (flipped ? 1 : 0), flipped, x, y, &visible, TRANSPARENCY_OPAQUE, 0);
        }
    }
    const int rows = -scroll;
    // The lower layer is copied opaque to cover the previous frame, and the upper one then lets it
    // show through colour 0.
    if (priority == 2) {
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &rows, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
        bitmap_blit(bitmap, bg_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_ONE_COLOR, 0);
    } else {
        bitmap_blit(bitmap, bg_bitmap, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
        bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &rows, 0, nullptr, &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
}
