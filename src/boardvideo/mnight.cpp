// The Mutant Night board: see the header.
#include "boardvideo/mnight.h"


#include "boardvideo/ninjakd2_layers.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* mnight_bgvideoram = nullptr;
int32_t mnight_bgvideoram_size = 0;
uint8_t* mnight_fgvideoram = nullptr;
int32_t mnight_fgvideoram_size = 0;
uint8_t* mnight_scrollx_ram = nullptr;
uint8_t* mnight_scrolly_ram = nullptr;
uint8_t* mnight_background_enable_ram = nullptr;
uint8_t* mnight_overdraw_ram = nullptr;
int32_t mnight_bank = 0xFF, mnight_background_enable = 0, mnight_overdraw = 0, mnight_main_cpu = 0;

namespace {

// Background cell i at ((i AND 31) x 16, (i >> 5) x 16); b1 bit 4 selects
// the upper 1,024 tiles.
void background_cell(Bitmap* bitmap, int i, uint8_t b0, uint8_t b1) {
    // For example, b0 = 0x12 with b1 = 0x50 gives 1024 + 256 + 18 = 1298. Bits 0-3 of b1 are the
    // colour and bit 5 flips in y.
    const uint32_t code = ((b1 >> 4) & 1) * 1024u + (b1 >> 6) * 256u + b0;
    drawgfx(bitmap, Machine->gfx[0], code, b1 & 0x0Fu, 0, (b1 >> 5) & 1, (i & 31) * 16, (i >> 5) * 16, nullptr,
            TRANSPARENCY_OPAQUE, 0);
}

void draw_foreground(Bitmap* bitmap) {
    if (!mnight_fgvideoram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Stops at 1024 cells or at the end of the RAM, whichever comes first, so both bytes of a pair
    // are in range.
    for (int i = 0; i < 1024 && 2 * i + 1 < mnight_fgvideoram_size; i++) {
        const uint8_t b0 = mnight_fgvideoram[2 * i], b1 = mnight_fgvideoram[2 * i + 1];
        // A pair of zero bytes counts as an empty cell.
        if (!b0 && !b1) continue;
        drawgfx(bitmap, Machine->gfx[3], (b1 >> 6) * 256u + b0, b1 & 0x0Fu, (b1 >> 4) & 1, (b1 >> 5) & 1,
                (i & 31) * 8, (i >> 5) * 8, &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

void draw_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Records are 16 bytes apart and their used part starts at byte 11. The bound keeps all five
    // bytes read, s[0] to s[4], inside spriteram.
    for (int32_t o = 11; o + 4 < spriteram_size; o += 16) {
        const uint8_t* s = spriteram + o;
        const uint8_t attr = s[2];
        // Bit 1 of the attribute enables the sprite.
        if (!(attr & 0x02)) continue;
        // Bit 0 moves the sprite 256 to the left, so it can hang over the left edge: 250 becomes
        // -6.
        const int x = (attr & 0x01) ? s[1] - 256 : s[1];
        const uint32_t code = s[3] + (attr >> 6) * 256u + ((attr >> 3) & 1) * 1024u;
        const bool big = attr & 0x04;
        // Codes count 16x16 tiles, and a 32x32 sprite covers four of them, hence the division:
        // code 1028 is big sprite 257.
        drawgfx(bitmap, Machine->gfx[big ? 2 : 1], big ? code / 4 : code, s[4] & 0x0Fu, (attr >> 4) & 1,
                (attr >> 5) & 1, x, s[0], &visible, TRANSPARENCY_ONE_PEN, 15);
    }
}

}  // namespace

void mnight_machine_init() { mnight_main_cpu = 0; }

int32_t mnight_interrupt() { return 0xD7; }  // RST 10h on the data bus

uint32_t mnight_bankselect_r(uint32_t) { return static_cast<uint32_t>(mnight_bank & 0xFF); }

void mnight_bankselect_w(uint32_t, uint32_t data) {
    const int32_t value = static_cast<int32_t>(data & 0xFF);
    // A repeated value is ignored. The starting 0xFF lets a first write of any other value
    // through, including 0.
    if (value == mnight_bank) return;
    mnight_bank = value;
    const uint32_t region = MEMREGION_CPU1 + static_cast<uint32_t>(mnight_main_cpu);
    uint8_t* rom = memory_region_base(region);
    // Only the low three bits choose the bank: 5 gives 0x10000 + 0x14000 = 0x24000. If the region
    // is too short for it, the window keeps its old bank, though mnight_bank already holds the new
    // value.
    const uint32_t offset = 0x10000 + (data & 7) * 0x4000;
    if (rom && memory_region_size(region) >= static_cast<int32_t>(offset + 0x4000)) set_memory_bank(1, rom + offset);
}

void mnight_bgvideoram_w(uint32_t offset, uint32_t data) {
    ninjakd2_layers::background_write(mnight_bgvideoram, mnight_bgvideoram_size, offset, data);
}

void mnight_fgvideoram_w(uint32_t offset, uint32_t data) {
    ninjakd2_layers::foreground_write(mnight_fgvideoram, mnight_fgvideoram_size, offset, data);
}

// The whole byte is kept and compared, so going from 1 to 2 counts as a change, although the
// update only asks whether it is nonzero.
void mnight_background_enable_w(uint32_t, uint32_t data) {
    const int32_t value = static_cast<int32_t>(data & 0xFF);
    if (value == mnight_background_enable) return;
    if (mnight_background_enable_ram) *mnight_background_enable_ram = static_cast<uint8_t>(value);
    mnight_background_enable = value;
    ninjakd2_layers::background_enable_changed(value);
}

void mnight_sprite_overdraw_w(uint32_t, uint32_t data) {
    const int32_t bit = static_cast<int32_t>(data & 1);
    if (bit == mnight_overdraw) return;
    // The RAM copy takes the full byte, but only when bit 0 changes.
    if (mnight_overdraw_ram) *mnight_overdraw_ram = static_cast<uint8_t>(data);
    ninjakd2_layers::overdraw_changed();
    mnight_overdraw = bit;
}

int32_t mnight_vh_start() {
    mnight_bank = 0xFF;
    mnight_background_enable = 0;
    mnight_overdraw = 0;
    // Turns the layers' true for success into the 0 expected from a video start.
    return ninjakd2_layers::start() ? 0 : 1;
}

void mnight_vh_stop() { ninjakd2_layers::stop(); }

void mnight_video_update(Bitmap* bitmap, int32_t) {
    // The shared layer code calls these back, so this board supplies only its own cell and sprite
    // formats; the current registers are passed along with them.
    static const ninjakd2_layers::Drawing drawing = {background_cell, draw_sprites, draw_foreground};
    ninjakd2_layers::update(bitmap, drawing, mnight_bgvideoram, mnight_bgvideoram_size, mnight_background_enable != 0,
                            mnight_overdraw != 0, mnight_scrollx_ram, mnight_scrolly_ram);
}
