/*
 * Draws two character layers through cached bitmaps and two sprite lists directly. Layer writes
 * mark changed cells, and the update draws just those into the layer's bitmap before copying it:
 * the back one opaque, the front one scrolled over it, then both sprite lists on top. The back
 * layer and the first sprite list share gfx 1, the front layer and the second list gfx 0.
 * goindol_vh_start must succeed first, as the update does nothing without its bitmaps.
 */
#include "boardvideo/goindol.h"

#include <cstdlib>
#include <cstring>

#include "boardlogic/capbank.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"

GoindolState goindol;
uint8_t* goindol_bg_videoram = nullptr;
int32_t goindol_bg_videoram_size = 0;
uint8_t* goindol_fg_videoram = nullptr;
int32_t goindol_fg_videoram_size = 0;
uint8_t* goindol_fg_scrollx = nullptr;
uint8_t* goindol_fg_scrolly = nullptr;
uint8_t* goindol_spriteram1 = nullptr;
int32_t goindol_spriteram_size = 0;
uint8_t* goindol_spriteram2 = nullptr;

namespace {

// 32 x 32 cells of two bytes each, so a layer needs 2048 bytes of RAM.
constexpr int CELLS = 1024;
uint8_t* bg_dirty = nullptr;
uint8_t* fg_dirty = nullptr;
Bitmap* bg_bitmap = nullptr;
Bitmap* fg_bitmap = nullptr;

// Frees whatever exists and clears the pointers, so it serves both a half-finished start and the
// normal stop, and can run twice.
void release() {
    std::free(bg_dirty), bg_dirty = nullptr;
    std::free(fg_dirty), fg_dirty = nullptr;
    if (bg_bitmap) host_bitmap_free(bg_bitmap), bg_bitmap = nullptr;
    if (fg_bitmap) host_bitmap_free(fg_bitmap), fg_bitmap = nullptr;
}

void layer_write(uint8_t* ram, int32_t size, uint8_t* dirty, uint32_t offset, uint32_t data) {
    // The second limit keeps offset >> 1 inside the dirty map even when the RAM is larger than one
    // layer.
    if (!ram || static_cast<int64_t>(offset) >= size || offset >= 2 * CELLS) return;
    if (ram[offset] == data) return;
    ram[offset] = static_cast<uint8_t>(data);
    // Either byte of a pair marks the same cell: offsets 0x46 and 0x47 both mean cell 35, column 3
    // of row 1.
    if (dirty) dirty[offset >> 1] = 1;
}

void draw_layer(Bitmap* dest, const uint8_t* ram, uint8_t* dirty, const GraphicsSet* g, uint32_t extra) {
    for (int n = 0; n < CELLS; n++) {
        if (!dirty[n]) continue;
        dirty[n] = 0;
        const uint8_t attr = ram[2 * n];
        // The first byte holds the colour in bits 3-7 and code bits 8-10 in bits 0-2: 0x2A
        // followed by 0x15 is element 0x215 in colour 5.
        drawgfx(dest, g, (((attr & 7u) << 8) | ram[2 * n + 1]) + extra, attr >> 3, 0, 0, (n & 31) * 8, (n >> 5) * 8,
                nullptr, TRANSPARENCY_OPAQUE, 0);
        goindol.cells_drawn++;
    }
}

void draw_sprites(Bitmap* bitmap, const GraphicsSet* g, const uint8_t* ram) {
    const ClipRect* clip = &Machine->drv->visible_area;
    // At most 16 entries are read, however large the RAM is.
    const int entries = (goindol_spriteram_size < 0x40 ? goindol_spriteram_size : 0x40) / 4;
    for (int i = 0; i < entries; i++) {
        const uint8_t x = ram[4 * i], y = ram[4 * i + 1], attr = ram[4 * i + 2], low = ram[4 * i + 3];
        if (y <= 7 || x >= 248) continue;
        const uint32_t e = ((attr & 7u) << 8) | low;
        drawgfx(bitmap, g, 2 * e, attr >> 3, 0, 0, x, 240 - y, clip, TRANSPARENCY_ONE_PEN, 0);
        drawgfx(bitmap, g, 2 * e + 1, attr >> 3, 0, 0, x, 248 - y, clip, TRANSPARENCY_ONE_PEN, 0);
    }
}

}  // namespace

void goindol_reset_for_test() { goindol = GoindolState{}; }

void goindol_bankswitch_w(uint32_t, uint32_t data) {
    // Two bits choose among four 0x4000 pages above 0x10000, so 3 maps 0x1C000.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + (data & 3) * 0x4000, 0x4000);
    // The bit keeps its place, 0 or 0x10, because the update multiplies it by 128 to get 0 or
    // 2048, just past the 11-bit codes.
    const uint8_t bank = data & 0x10;
    // The front layer's elements come from the other half: redraw it.
    if (bank != goindol.char_bank && fg_dirty) std::memset(fg_dirty, 1, CELLS);
    goindol.char_bank = bank;
}

void goindol_layer_d800_w(uint32_t offset, uint32_t data) {
    layer_write(goindol_bg_videoram, goindol_bg_videoram_size, bg_dirty, offset, data);
}
void goindol_layer_e800_w(uint32_t offset, uint32_t data) {
    layer_write(goindol_fg_videoram, goindol_fg_videoram_size, fg_dirty, offset, data);
}

void goindol_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    // The four weights add up to 255, so 15 is full brightness; 5 gives 14 + 67 = 81.
    auto level = [](uint8_t v) {
        return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
    };
    // The PROM holds 256 red, then 256 green, then 256 blue values, and the colour table maps each
    // entry to itself.
    for (int i = 0; i < 256; i++) {
        palette[3 * i + 0] = level(prom[i]);
        palette[3 * i + 1] = level(prom[256 + i]);
        palette[3 * i + 2] = level(prom[512 + i]);
        colortable[i] = static_cast<uint16_t>(i);
    }
}

int32_t goindol_vh_start() {
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height, depth = Machine->color_depth;
    bg_dirty = static_cast<uint8_t*>(std::malloc(CELLS));
    fg_dirty = static_cast<uint8_t*>(std::malloc(CELLS));
    // Each allocation depends on the ones before it, so testing fg_bitmap alone covers all four.
    bg_bitmap = bg_dirty && fg_dirty ? host_bitmap_alloc(w, h, depth) : nullptr;
    fg_bitmap = bg_bitmap ? host_bitmap_alloc(w, h, depth) : nullptr;
    if (!fg_bitmap) {
        release();
        return 1;
    }
    // malloc leaves the maps unset, and the new bitmaps need every cell drawn once.
    std::memset(bg_dirty, 1, CELLS);
    std::memset(fg_dirty, 1, CELLS);
    return 0;
}

void goindol_vh_stop() { release(); }

void goindol_video_update(Bitmap* bitmap, int32_t) {
    if (!bg_bitmap || !goindol_bg_videoram || !goindol_fg_videoram || !goindol_fg_scrollx || !goindol_fg_scrolly ||
        !goindol_spriteram1 || !goindol_spriteram2 || goindol_bg_videoram_size < 2 * CELLS ||
        goindol_fg_videoram_size < 2 * CELLS)
        return;
    const GraphicsSet* front = Machine->gfx[0];
    const GraphicsSet* back = Machine->gfx[1];
    if (!front || !back) return;
    const ClipRect* clip = &Machine->drv->visible_area;
    draw_layer(bg_bitmap, goindol_bg_videoram, bg_dirty, back, 0);
    draw_layer(fg_bitmap, goindol_fg_videoram, fg_dirty, front, 128u * goindol.char_bank);
    bitmap_blit(bitmap, bg_bitmap, 0, 0, 0, 0, clip, TRANSPARENCY_OPAQUE, 0);
    // The scrolly byte feeds the row scroll, which moves the layer sideways, and scrollx the
    // column scroll. Both are negated, so a growing value moves the picture left or up.
    const int row_scroll = -*goindol_fg_scrolly, col_scroll = -*goindol_fg_scrollx;
    bitmap_blit_scrolled(bitmap, fg_bitmap, 1, &row_scroll, 1, &col_scroll, clip, TRANSPARENCY_ONE_COLOR, 0);
    draw_sprites(bitmap, back, goindol_spriteram1);
    draw_sprites(bitmap, front, goindol_spriteram2);
}
