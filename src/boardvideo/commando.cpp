// Video of the Commando board: see the header.
//
// The background map is column-major: 32 cells per column of 16 x 16 tiles.
#include "boardvideo/commando.h"

#include <cstdlib>
#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/prom_colours.h"

// Keeps the whole scrolling background as a ready-drawn bitmap and composes each frame from it,
// the sprites and the characters. The write handlers store a byte and flag the cell it belongs to,
// and the draw routine redraws just the flagged cells before it blits the bitmap at the current
// scroll. A change of flip flags every cell, because the cells are stored already turned. Start
// must succeed before anything is drawn, and stop releases what it allocated.
uint8_t* commando_scroll_x = nullptr;
uint8_t* commando_scroll_y = nullptr;
uint8_t* commando_bgvideoram = nullptr;
uint8_t* commando_bgcolorram = nullptr;
int32_t commando_bgvideoram_size = 0;
uint8_t commando_flipscreen = 0;

namespace {

constexpr int32_t PROGRAM_ROM_BYTES = 0xC000;  // 0000-BFFF
constexpr int32_t PLAIN_OPCODE_BYTES = 2;      // 0000-0001 are fetched undecoded

Bitmap* background = nullptr;
uint8_t* bg_dirty = nullptr;

void mark_background_dirty() {
    if (bg_dirty) std::memset(bg_dirty, 1, static_cast<size_t>(commando_bgvideoram_size));
}

// Code and colour RAM share one set of flags, since the same offset in both means the same cell. A
// write of the value already there is dropped, which saves redrawing the cell.
void bg_write(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (!ram || offset >= static_cast<uint32_t>(commando_bgvideoram_size) || ram[offset] == uint8_t(data)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (bg_dirty) bg_dirty[offset] = 1;
}

int word(const uint8_t* p) { return p[0] | p[1] << 8; }

}  // namespace

void commando_reset_state() { commando_flipscreen = 0; }

// The original boards decode opcode fetches from the program ROM: bits 1-3
// and 5-7 of an opcode byte trade places (the swap undoes itself); operands
// and data read as they are. The first two bytes, 0000-0001, are fetched
// plain: the program starts with an instruction the board runs as stored.
// The decoded copy fills the region's second half.
void commando_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    // Each half must hold the full 0xC000 bytes, or the decoded copy would run past the region or
    // overwrite the program; a smaller region leaves opcode fetches as they were.
    if (!rom || size < 2 * PROGRAM_ROM_BYTES) return;
    uint8_t* opcodes = rom + size / 2;
    for (int32_t a = 0; a < PROGRAM_ROM_BYTES; a++) {
        const uint8_t b = rom[a];
        // For example 0x2E becomes 0xE2, and 0xE2 becomes 0x2E again; bits 0 and 4 stay put.
        opcodes[a] = a < PLAIN_OPCODE_BYTES ? b : static_cast<uint8_t>((b & 0x11) | (b & 0xE0) >> 4 | (b & 0x0E) << 4);
    }
    set_cpu_opcode_rom(0, opcodes);
}

void commando_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    prom_rgb4_colours(palette, color_prom, 256);
}

int32_t commando_video_start() {
    if (generic_vh_start() != 0) return 1;
    if (commando_bgvideoram_size > 0)
        bg_dirty = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(commando_bgvideoram_size)));
    // The background takes the depth of the screen bitmap it will be blitted to, or the machine's
    // colour depth when there is no screen bitmap yet.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    background = bg_dirty ? host_bitmap_alloc(512, 512, depth) : nullptr;
    // Also reached when the map size is zero or the flags could not be allocated, so every failure
    // undoes the generic start as well.
    if (!background) {
        std::free(bg_dirty);
        bg_dirty = nullptr;
        generic_vh_shutdown();
        return 1;
    }
    mark_background_dirty();
    return 0;
}

void commando_video_stop() {
    host_bitmap_free(background);
    background = nullptr;
    std::free(bg_dirty);
    bg_dirty = nullptr;
    generic_vh_shutdown();
}

void commando_bgvideoram_w(uint32_t offset, uint32_t data) { bg_write(commando_bgvideoram, offset, data); }
void commando_bgcolorram_w(uint32_t offset, uint32_t data) { bg_write(commando_bgcolorram, offset, data); }

// The byte is stored whether or not it is logged; changes to byte 1 of an entry go unlogged. No
// dirty flag is needed, as sprites are drawn afresh each frame.
void commando_spriteram_w(uint32_t offset, uint32_t data) {
    if (!spriteram || offset >= static_cast<uint32_t>(spriteram_size)) return;
    const uint8_t old = spriteram[offset];
    if (old != uint8_t(data)) {
        static const char* const what[4] = {"code", nullptr, "X offset", "Y offset"};
        if (what[offset % 4])
            logerror("%04x: sprite %d %s (old = %d new = %d) scanline %d\n", active_cpu_pc(), int(offset / 4),
                     what[offset % 4], old, int(data & 0xFF), scale_by_frame_progress(256) - 1);
    }
    spriteram[offset] = static_cast<uint8_t>(data);
}

void commando_flipscreen_w(uint32_t, uint32_t data) {
    const uint8_t flip = (data & 0x80) ? 0 : 1;
    // Without this test, each repeated write would cause a redraw of the full background.
    if (flip == commando_flipscreen) return;
    commando_flipscreen = flip;
    mark_background_dirty();
}

void commando_draw_screen(Bitmap* bitmap, int32_t) {
    if (!background || !bg_dirty || !videoram || !colorram || !spriteram || !commando_scroll_x ||
        !commando_scroll_y || !commando_bgvideoram || !commando_bgcolorram)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    const bool flip = commando_flipscreen != 0;

    for (int32_t a = commando_bgvideoram_size - 1; a >= 0; a--) {
        if (!bg_dirty[a]) continue;
        bg_dirty[a] = 0;
        const uint8_t b = commando_bgcolorram[a];
        int flipx = (b >> 4) & 1, flipy = (b >> 5) & 1;
        // Cell 70 is column 2, row 6, drawn at 32, 96; flipped it becomes column 29, row 25, at
        // 464, 400.
        int column = a / 32, row = a % 32;
        if (flip) {
            flipx = !flipx, flipy = !flipy;
            column = 31 - column, row = 31 - row;
        }
        // Attribute 0xD3 means bank 3 (codes from 768), X flip and colour 3. There is no clip,
        // because scrolling can later bring any part of the bitmap into view.
        drawgfx(background, Machine->gfx[1], commando_bgvideoram[a] + 256u * (b >> 6), b & 0x0Fu, flipx, flipy,
                16 * column, 16 * row, nullptr, TRANSPARENCY_OPAQUE, 0);
    }

    // A growing scroll value moves the picture left and up, hence the minus. When flipped, a
    // scroll of 16 gives 256 + 16 = 272: the 512-pixel map is turned as a whole, and the extra 256
    // brings the right half of it under the screen.
    int sx = -word(commando_scroll_x), sy = -word(commando_scroll_y);
    if (flip) sx = 256 - sx, sy = 256 - sy;
    bitmap_blit_scrolled(bitmap, background, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);

    // The walk runs backwards so that the first entry is drawn last and ends up on top.
    for (int32_t offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t a = s[1];
        const uint32_t bank = a >> 6;
        if (bank == 3) continue;  // no ROMs behind the fourth bank
        int flipx = (a >> 2) & 1, flipy = (a >> 3) & 1;
        // Bit 0 of the attribute moves the sprite 256 to the left, so it can slide in over the
        // left edge: 250 becomes -6, or 246 when flipped.
        int x = s[3] - 256 * (a & 1), y = s[2];
        if (flip) {
            x = 240 - x, y = 240 - y;
            flipx = !flipx, flipy = !flipy;
        }
        drawgfx(bitmap, Machine->gfx[2], s[0] + 256 * bank, (a >> 4) & 3u, flipx, flipy, x, y, &visible,
                TRANSPARENCY_ONE_PEN, 15);
    }

    for (int32_t i = videoram_size - 1; i >= 0; i--) {
        const uint8_t b = colorram[i];
        int flipx = (b >> 4) & 1, flipy = (b >> 5) & 1;
        // Unlike the background, this map runs along rows: cell 70 is column 6, row 2.
        int column = i % 32, row = i / 32;
        if (flip) {
            flipx = !flipx, flipy = !flipy;
            column = 31 - column, row = 31 - row;
        }
        drawgfx(bitmap, Machine->gfx[0], videoram[i] + 256u * (b >> 6), b & 0x0Fu, flipx, flipy, 8 * column, 8 * row,
                &visible, TRANSPARENCY_ONE_PEN, 3);
    }
}
