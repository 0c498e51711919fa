// The Joyful Road board: see the header. The background bitmap has the
// screen's depth (8 bits unless the user asks for 16).
#include "boardvideo/munchmo.h"

#include <cstring>
#include <memory>

#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Keeps the background as a 512 x 512 bitmap in which just the blocks whose video RAM byte changed
// are redrawn, then copies it scrolled to the screen and puts sprites, text columns and the
// register overlay over it, in that order. The write handlers fill the registers and RAM arrays
// that the next update reads, and the background and the sprites take their horizontal scroll from
// the same two registers so that they move together. Video start must come before the first
// update, which draws nothing without the bitmap and the dirty flags. The interrupt handlers are
// separate and keep one phase for each CPU.
uint8_t munchmo_vreg[13] = {};
uint8_t* munchmo_sprite_xpos = nullptr;
uint8_t* munchmo_sprite_tile = nullptr;
uint8_t* munchmo_sprite_attr = nullptr;
uint8_t* munchmo_status_ram = nullptr;
int munchmo_nmi_enable = 0;

namespace {

// Bytes reachable in each sprite array through the handlers; draw_sprites reads the first 512.
constexpr uint32_t SPRITE_ARRAY = 0x400;
constexpr int BLOCKS = 256;
constexpr int PROM_BYTES_NEEDED = 480;

int main_phase = 0, sound_phase = 0;
std::unique_ptr<uint8_t[]> dirty_cells;
Bitmap* temp_bitmap = nullptr;
int blocks_redrawn = 0;

// Returns an IRQ and an NMI in turn, starting with the IRQ while the phase is 0. The caller's own
// phase is toggled, so the two CPUs don't disturb each other's sequence.
int32_t alternate(int& phase) {
    const int was = phase;
    phase ^= 1;
    return was ? interrupt_gen_nmi() : interrupt_gen_irq();
}

// Reads give 0xFF and writes are dropped when the array is not set or the offset is past its end.
uint32_t array_r(const uint8_t* a, uint32_t offset) { return a && offset < SPRITE_ARRAY ? a[offset] : 0xFF; }
void array_w(uint8_t* a, uint32_t offset, uint32_t data) {
    if (a && offset < SPRITE_ARRAY) a[offset] = uint8_t(data);
}

void draw_background(Bitmap* bitmap) {
    const uint8_t* blocks = memory_region_base(MEMREGION_GFX5);
    const int64_t block_bytes = memory_region_size(MEMREGION_GFX5);
    blocks_redrawn = 0;
    for (int i = 0; i < BLOCKS; i++) {
        if (!dirty_cells[i]) continue;
        dirty_cells[i] = 0;
        blocks_redrawn++;
        const int b = videoram[i];
        for (int r = 0; r < 4; r++)
            for (int c = 0; c < 4; c++) {
                // The block ROM holds four runs of 1024 bytes, one for each tile row, with four
                // bytes per block in each. Block 5, row 2, column 3 is at 20 + 2048 + 3 = 2071.
                // Tile 0 stands in when the ROM is missing or too short.
                const int64_t at = b * 4 + r * 1024 + c;
                const uint32_t tile = blocks && at < block_bytes ? blocks[at] : 0;
                // Cells run down the columns: cell 18 is column 1, row 2, so its block starts at x
                // = 32, y = 64.
                drawgfx(temp_bitmap, Machine->gfx[1], tile, 0, 0, 0, 32 * (i / 16) + 8 * c, 32 * (i % 16) + 8 * r,
                        nullptr, TRANSPARENCY_OPAQUE, 0);
            }
    }
    // Register 6 counts in steps of two pixels and bit 7 of register 7 adds the odd one. With
    // register 6 at 10 and the bit set, the scroll is -(20 + 208 + 1) = -229.
    const int scroll_x = -(2 * munchmo_vreg[6] + 208 + (munchmo_vreg[7] >> 7)), scroll_y = 0;
    bitmap_blit_scrolled(bitmap, temp_bitmap, 1, &scroll_x, 1, &scroll_y, &Machine->drv->visible_area,
                         TRANSPARENCY_OPAQUE, 0);
}

void draw_sprites(Bitmap* bitmap) {
    if (!munchmo_sprite_xpos || !munchmo_sprite_tile || !munchmo_sprite_attr) return;
    // Bit 6 of register 7 switches all sprites between sets 2 and 3, and the transparent pen must
    // change along with the set.
    const int set = 2 + ((munchmo_vreg[7] >> 6) & 1);
    const uint32_t pen = set == 3 ? 1 : 7;
    const int fine = munchmo_vreg[7] >> 7;
    for (int i = 0; i < 512; i++) {
        const uint8_t t = munchmo_sprite_tile[i];
        if (t == 0xFF) continue;
        const uint8_t a = munchmo_sprite_attr[i];
        // A slot shows if its tile byte is not 0xFF and bit 7 of its attribute is set.
        if (!(a & 0x80)) continue;
        // The position is eight bits wide: the upper seven bits of the x byte, topped by bit 7 of
        // the tile byte. The mask makes it wrap before it is doubled, so x stays within -145 to
        // 366. With register 6 and the fine bit at 0, an x byte of 100 gives 2 * 174 - 144 = 204.
        const int x = 2 * ((-32 - munchmo_vreg[6] - ((munchmo_sprite_xpos[i] >> 1) | (t & 0x80))) & 0xFF) - 144 - fine;
        // The slot number fixes the 32-line band, 64 slots to each, and the attribute moves the
        // sprite within it. Slot 130 with attribute 0x94 is at 64 + 5 = 69.
        const int y = 32 * (i / 64) + ((a >> 2) & 0x1F);
        // Tile numbers count backwards, so a tile byte of 0 shows picture 127. Later slots cover
        // earlier ones.
        drawgfx(bitmap, Machine->gfx[set], 127u - (t & 0x7F), 0, 0, 0, x, y, &Machine->drv->visible_area,
                TRANSPARENCY_ONE_PEN, pen);
    }
}

void draw_text_columns(Bitmap* bitmap) {
    if (!munchmo_status_ram) return;
    // Each column takes 32 consecutive bytes of status RAM, 128 in all. They are drawn opaque
    // after the sprites, so sprites vanish behind them at the edges.
    constexpr struct {
        int x, from;
    } columns[] = {{304, 64}, {312, 96}, {0, 0}, {8, 32}};
    for (const auto& col : columns)
        for (int row = 0; row < 32; row++)
            drawgfx(bitmap, Machine->gfx[0], munchmo_status_ram[col.from + row], 0, 0, 0, col.x, 8 * row,
                    &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
}

void draw_registers(Bitmap* bitmap) {
    if (!Machine->uifont || !input_code_is_pressed(KEYCODE_V)) return;
    static const char digits[] = "0123456789abcdef";
    // Registers 1-6 go in the first column and 7-12 in the second, each as two hex digits;
    // register 7 is at x = 64, y = 32. Register 0 is not shown.
    for (int n = 1; n <= 12; n++) {
        const int x = 32 + 32 * ((n - 1) / 6), y = 32 + 8 * ((n - 1) % 6);
        drawgfx(bitmap, Machine->uifont, uint32_t(digits[munchmo_vreg[n] >> 4]), 0, 0, 0, x, y,
                &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
        drawgfx(bitmap, Machine->uifont, uint32_t(digits[munchmo_vreg[n] & 15]), 0, 0, 0, x + 8, y,
                &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
    }
}

}  // namespace

// While interrupts are disabled the phase stands still, so the sequence resumes where it stopped.
int32_t munchmo_vblank_interrupt() { return munchmo_nmi_enable ? alternate(main_phase) : interrupt_gen_none(); }
int32_t munchmo_sound_interrupt() { return alternate(sound_phase); }
void munchmo_nmi_enable_w(uint32_t, uint32_t data) { munchmo_nmi_enable = int(data & 0xFF); }

void munchmo_vreg_w(uint32_t offset, uint32_t data) {
    // Offset 0 is register 1, as register 0 has a handler of its own. Offsets from 7 up are
    // ignored, not wrapped.
    if (offset < 7) munchmo_vreg[1 + offset] = uint8_t(data);
}
void munchmo_vreg8_w(uint32_t, uint32_t data) { munchmo_vreg[8] = uint8_t(data); }
void munchmo_vreg9_w(uint32_t, uint32_t data) { munchmo_vreg[9] = uint8_t(data); }
void munchmo_vreg10_w(uint32_t, uint32_t data) { munchmo_vreg[10] = uint8_t(data); }
void munchmo_vreg11_w(uint32_t, uint32_t data) { munchmo_vreg[11] = uint8_t(data); }
void munchmo_vreg12_w(uint32_t, uint32_t data) { munchmo_vreg[12] = uint8_t(data); }
void munchmo_vreg0_w(uint32_t, uint32_t data) { munchmo_vreg[0] = uint8_t(data); }

uint32_t munchmo_sprite_xpos_r(uint32_t offset) { return array_r(munchmo_sprite_xpos, offset); }
void munchmo_sprite_xpos_w(uint32_t offset, uint32_t data) { array_w(munchmo_sprite_xpos, offset, data); }
uint32_t munchmo_sprite_tile_r(uint32_t offset) { return array_r(munchmo_sprite_tile, offset); }
void munchmo_sprite_tile_w(uint32_t offset, uint32_t data) { array_w(munchmo_sprite_tile, offset, data); }
uint32_t munchmo_sprite_attr_r(uint32_t offset) { return array_r(munchmo_sprite_attr, offset); }
void munchmo_sprite_attr_w(uint32_t offset, uint32_t data) { array_w(munchmo_sprite_attr, offset, data); }

uint32_t munchmo_videoram_r(uint32_t offset) { return videoram && offset < BLOCKS ? videoram[offset] : 0xFF; }
void munchmo_videoram_w(uint32_t offset, uint32_t data) {
    const uint32_t i = offset & 0xFF;
    // An unchanged byte leaves its block clean, which saves redrawing sixteen tiles. Offsets wrap
    // at 256 here, whereas the read handler answers 0xFF beyond that.
    if (!videoram || videoram[i] == uint8_t(data)) return;
    videoram[i] = uint8_t(data);
    if (dirty_cells) dirty_cells[i] = 1;
}

void munchmo_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    if (!prom || memory_region_size(MEMREGION_PROMS) < PROM_BYTES_NEEDED) {
        logerror("colour PROMs shorter than %d bytes: palette left as it is\n", PROM_BYTES_NEEDED);
        return;
    }
    // PROM offsets of the three components for each group of 16 colours. The highest read is 464 +
    // 15 = 479, hence the 480 bytes required above.
    constexpr int sources[4][3] = {{0, 192, 208}, {192, 208, 256}, {0, 272, 320}, {336, 400, 464}};
    for (int group = 0; group < 4; group++)
        for (int i = 0; i < 16; i++)
            for (int gun = 0; gun < 3; gun++) palette[3 * (16 * group + i) + gun] = prom[sources[group][gun] + i];
    for (int i = 0; i < 64; i++) colortable[i] = uint16_t(i);
}

int32_t munchmo_video_start() {
    dirty_cells.reset(new (std::nothrow) uint8_t[BLOCKS]);
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    temp_bitmap = dirty_cells ? host_bitmap_alloc(512, 512, depth > 0 ? depth : 8) : nullptr;
    // Either allocation may fail; the stop function frees whichever one succeeded.
    if (!dirty_cells || !temp_bitmap) {
        munchmo_video_stop();
        return 1;
    }
    // Every block starts dirty, so the first update fills the whole bitmap, whose contents are not
    // otherwise set here.
    std::memset(dirty_cells.get(), 1, BLOCKS);
    return 0;
}

void munchmo_video_stop() {
    if (temp_bitmap) host_bitmap_free(temp_bitmap);
    temp_bitmap = nullptr;
    dirty_cells.reset();
}

void munchmo_video_update(Bitmap* bitmap, int32_t) {
    if (!temp_bitmap || !dirty_cells || !videoram) return;
    draw_background(bitmap);
    draw_sprites(bitmap);
    draw_text_columns(bitmap);
    draw_registers(bitmap);
}

void munchmo_reset_state() {
    std::memset(munchmo_vreg, 0, sizeof munchmo_vreg);
    munchmo_nmi_enable = 0;
    main_phase = sound_phase = 0;
    blocks_redrawn = 0;
}

int munchmo_blocks_redrawn() { return blocks_redrawn; }
