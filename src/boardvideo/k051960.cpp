// The 051960 sprite chip and 051937 control port (see k051960.h).
#include "boardvideo/k051960.h"

#include <cstdlib>

#include "boardvideo/k052109.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

// Turns a byte-wide sprite RAM into drawn sprites and serves the register port for interrupt
// enables, screen flip and graphics-ROM readback. All state sits in one file-level object:
// K051960_vh_start decodes the ROM into a free graphics slot and allocates the RAM, CPU writes
// fill the RAM and registers, and K051960_draw_sprites passes each entry through the board
// callback and draws its cells. The start must succeed before anything is drawn. A null RAM
// pointer marks the stopped state: RAM writes and draws then do nothing. The combined window
// handlers at the end share addresses out between this chip and the 052109.
struct Chip {
    uint8_t* ram = nullptr;
    int region = -1;
    int slot = -1;
    K051960Callback callback = nullptr;
    // 051937 state, kept across starts.
    int irq_enabled = 0;
    int nmi_enabled = 0;
    int flip = 0;
    int readback = 0;
    // Written through register offsets 2-4. Entry 0 gives ROM address bits 8-15 and the low two
    // bits of entry 1 give bits 16-17; the remaining bits form the colour code handed to the
    // callback.
    uint8_t rom_bank[3] = {0, 0, 0};
    // Low byte of the readback address, latched by a sprite RAM read while readback is on.
    uint8_t rom_offset = 0;
    // Counts reads of the status register, not time; bit 0 is what the CPU sees.
    uint32_t pulse = 0;
};
Chip chip;

// Within a block the column bits sit at positions 0, 2 and 4 of the cell number and the row bits
// at 1, 3 and 5, so column 3 of row 1 is cell 5 + 2 = 7.
constexpr int XOFFSET[8] = {0, 1, 4, 5, 16, 17, 20, 21};
constexpr int YOFFSET[8] = {0, 2, 8, 10, 32, 34, 40, 42};
// Both size tables are indexed by the top three bits of entry byte 1; code 5, for example, is 2
// cells wide and 4 high.
constexpr int SIZE_W[8] = {1, 2, 1, 2, 4, 2, 4, 8};
constexpr int SIZE_H[8] = {1, 1, 2, 2, 2, 4, 4, 8};

bool power_of_two(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }

// Sends the banked address through the same callback as drawing, so the board's cell banking
// applies to readback too. With rom_offset 0x25, bank 0 = 0x01 and bank 1 = 0x02 the address is
// 0x20125, which gives cell 0x1009 and group 5; if the callback leaves the code alone, byte n is
// read from 0x80494 + n.
int fetch_rom(int n) {
    const uint32_t address = chip.rom_offset + (chip.rom_bank[0] << 8) + ((chip.rom_bank[1] & 3) << 16);
    int code = static_cast<int>((address & 0x3FFE0) >> 5);
    const uint32_t low = address & 0x1F;
    int color = ((chip.rom_bank[1] & 0xFC) >> 2) + ((chip.rom_bank[2] & 3) << 6);
    int priority = 0;
    if (chip.callback) chip.callback(&code, &color, &priority);
    const uint8_t* rom = memory_region_base(static_cast<uint32_t>(chip.region));
    const int32_t length = memory_region_size(static_cast<uint32_t>(chip.region));
    if (!rom || length <= 0) return 0xFF;
    // The start accepts only power-of-two lengths, so this mask wraps a cell number that is too
    // large back into the region.
    return rom[((static_cast<uint32_t>(code) << 7) | (low << 2) | static_cast<uint32_t>(n)) &
               static_cast<uint32_t>(length - 1)];
}

}  // namespace

int K051960_vh_start(int gfx_region, int plane0, int plane1, int plane2, int plane3, K051960Callback callback) {
    const uint8_t* rom = memory_region_base(static_cast<uint32_t>(gfx_region));
    const int32_t length = memory_region_size(static_cast<uint32_t>(gfx_region));
    if (!rom || !power_of_two(length) || length < 128) {
        logerror("051960: graphics region %d missing or not a power of two long\n", gfx_region);
        return 1;
    }
    int slot = 0;
    while (slot < MAX_GFX_ELEMENTS && Machine->gfx[slot]) slot++;
    if (slot == MAX_GFX_ELEMENTS) return 1;
    GraphicsLayout layout{};
    layout.width = 16;
    layout.height = 16;
    layout.total = static_cast<uint32_t>(length / 128);
    layout.planes = 4;
    const int planes[4] = {plane0, plane1, plane2, plane3};
    for (int p = 0; p < 4; p++) layout.planeoffset[p] = static_cast<uint32_t>(planes[p] * 8);
    // Each 8x8 quarter takes 32 bytes, four plane bytes to a row; the right half lies 256 bits on
    // and the lower half 512 bits on.
    for (int i = 0; i < 8; i++) {
        layout.xoffset[i] = static_cast<uint32_t>(i);
        layout.xoffset[i + 8] = static_cast<uint32_t>(256 + i);
        layout.yoffset[i] = static_cast<uint32_t>(32 * i);
        layout.yoffset[i + 8] = static_cast<uint32_t>(512 + 32 * i);
    }
    layout.charincrement = 1024;
    GraphicsSet* set = gfx_set_decode(rom, &layout, static_cast<uint32_t>(length));
    if (!set) return 1;
    set->colortable = Machine->remapped_colortable;
    set->total_colors = Machine->drv ? Machine->drv->color_table_len / 16 : 0;
    Machine->gfx[slot] = set;
    chip.region = gfx_region;
    chip.slot = slot;
    chip.callback = callback;
    // Releases the block of an earlier start that was not stopped. The new RAM is zeroed, so every
    // entry begins disabled.
    std::free(chip.ram);
    chip.ram = static_cast<uint8_t*>(std::calloc(K051960_RAM_SIZE, 1));
    return chip.ram ? 0 : 1;
}

void K051960_vh_stop() {
    std::free(chip.ram);
    chip.ram = nullptr;
}

int K051960_r(int offset) {
    offset &= K051960_RAM_SIZE - 1;
    // In readback mode the read has a side effect: offset bits 2-9 become the low ROM address
    // byte, which later reads of 051937 offsets 4-7 reuse.
    if (chip.readback) {
        chip.rom_offset = static_cast<uint8_t>(offset >> 2);
        return fetch_rom(offset & 3);
    }
    return chip.ram ? chip.ram[offset] : 0;
}

void K051960_w(int offset, int data) {
    if (chip.ram) chip.ram[offset & (K051960_RAM_SIZE - 1)] = static_cast<uint8_t>(data);
}

int K051960_word_r(int offset) { return K051960_r(offset) << 8 | K051960_r(offset + 1); }

// A byte is written only when its half of the keep-mask is entirely clear: 0x00FF1200 stores 0x12
// at the even offset and leaves the odd one alone.
void K051960_word_w(int offset, uint32_t data) {
    if (!(data & 0xFF000000u)) K051960_w(offset, (data >> 8) & 0xFF);
    if (!(data & 0x00FF0000u)) K051960_w(offset + 1, data & 0xFF);
}

int K051937_r(int offset) {
    offset &= 7;
    if (chip.readback && offset >= 4) return fetch_rom(offset & 3);
    // Successive reads give 0, 1, 0, 1, so a program polling this bit sees both values whatever
    // the timing.
    if (offset == 0) return static_cast<int>(chip.pulse++ & 1);
    logerror("%04x: read unknown 051937 address %x\n", active_cpu_pc(), offset);
    return 0;
}

void K051937_w(int offset, int data) {
    offset &= 7;
    data &= 0xFF;
    if (offset == 0) {
        // The flags keep their bit positions (1, 4, 8, 0x20), so callers should test them for
        // nonzero rather than compare with 1.
        chip.irq_enabled = data & 1;
        chip.nmi_enabled = data & 4;
        chip.flip = data & 8;
        chip.readback = data & 0x20;
    } else if (offset >= 2 && offset <= 4) {
        chip.rom_bank[offset - 2] = static_cast<uint8_t>(data);
    } else {
        logerror("%04x: write %02x to unknown 051937 address %x\n", active_cpu_pc(), data, offset);
    }
}

int K051937_word_r(int offset) { return K051937_r(offset) << 8 | K051937_r(offset + 1); }

void K051937_word_w(int offset, uint32_t data) {
    if (!(data & 0xFF000000u)) K051937_w(offset, (data >> 8) & 0xFF);
    if (!(data & 0x00FF0000u)) K051937_w(offset + 1, data & 0xFF);
}

void K051960_draw_sprites(Bitmap* bitmap, int min_priority, int max_priority) {
    if (!chip.ram || chip.slot < 0) return;
    GraphicsSet* gfx = Machine->gfx[chip.slot];
    if (!gfx) return;
    int order[128];
    for (int& o : order) o = -1;
    // Sorts by the 7-bit order number. Of two enabled entries with the same number the later one
    // replaces the earlier; higher numbers are drawn later and so land on top.
    for (int e = 0; e < 128; e++)
        if (chip.ram[8 * e] & 0x80) order[chip.ram[8 * e] & 0x7F] = e;
    const ClipRect* clip = &Machine->drv->visible_area;

    for (int e : order) {
        if (e < 0) continue;
        const uint8_t* s = chip.ram + 8 * e;
        int code = ((s[1] & 0x1F) << 8) | s[2];
        int color = s[3];
        int pri = 0;
        if (chip.callback) chip.callback(&code, &color, &pri);
        if (pri < min_priority || pri > max_priority) continue;
        const int size = (s[1] & 0xE0) >> 5;
        const int w = SIZE_W[size], h = SIZE_H[size];
        // Clears the code bits that the offset tables will add, which aligns the block: a 2x2
        // sprite with code 0x107 starts at cell 0x104.
        if (w >= 2) code &= ~0x01;
        if (h >= 2) code &= ~0x02;
        if (w >= 4) code &= ~0x04;
        if (h >= 4) code &= ~0x08;
        if (w >= 8) code &= ~0x10;
        if (h >= 8) code &= ~0x20;
        int ox = ((s[6] << 8) | s[7]) & 0x1FF;
        int oy = 256 - (((s[4] << 8) | s[5]) & 0x1FF);
        int flipx = s[6] & 2, flipy = s[4] & 2;
        // Scale in 16.16 form from a 6-bit shrink value: 0 gives 0x10000 (full size), 32 gives
        // 0xC000, or 12 pixels per cell.
        const int zoomx = (128 - (s[6] >> 2)) << 9;
        const int zoomy = (128 - (s[4] >> 2)) << 9;
        if (chip.flip) {
            // Mirrors the whole block, so its scaled size is subtracted as well: one full-size
            // cell at x 100 moves to 512 - 16 - 100 = 396.
            ox = 512 - ((zoomx * w) >> 12) - ox;
            oy = 256 - ((zoomy * h) >> 12) - oy;
            flipx = !flipx;
            flipy = !flipy;
        }
        if (zoomx == 0x10000 && zoomy == 0x10000) {
            const bool shadow = s[3] & 0x80;
            uint16_t* row15 = nullptr;
            uint16_t saved = 0;
            // The shadow bit comes from the raw entry byte, not from the callback's colour. The
            // count is tested first because it is the divisor below and is 0 when the start found
            // no driver.
            if (shadow && gfx->colortable && gfx->total_colors > 0) {
                row15 = gfx->colortable + (static_cast<uint32_t>(color) % gfx->total_colors) * 16 + 15;
                saved = *row15;
                *row15 = transparent_platform_pen;
            }
            // Bit 15 joins bit 0 in the mask on odd frames, so pen 15 is treated differently on
            // alternate frames.
            const uint32_t mask = (current_frame_number() & 1) ? 0x8001u : 0x0001u;
            for (int y = 0; y < h; y++) {
                const int sy = oy + 16 * y;
                for (int x = 0; x < w; x++) {
                    const int c = code + XOFFSET[flipx ? w - 1 - x : x] + YOFFSET[flipy ? h - 1 - y : y];
                    const int sx = (ox + 16 * x) & 0x1FF;
                    if (shadow)
                        drawgfx(bitmap, gfx, static_cast<uint32_t>(c), static_cast<uint32_t>(color), flipx, flipy,
                                sx, sy, clip, TRANSPARENCY_PEN_MASK, mask);
                    else
                        drawgfx(bitmap, gfx, static_cast<uint32_t>(c), static_cast<uint32_t>(color), flipx, flipy,
                                sx, sy, clip, TRANSPARENCY_ONE_PEN, 0);
                }
            }
            // The colour table is shared, so pen 15 must be put back before the next sprite is
            // drawn.
            if (row15) *row15 = saved;
        } else {
            for (int y = 0; y < h; y++) {
                // Rounds each cell edge and takes sizes as differences of edges, so cells meet
                // without gaps. At 15.5 pixels per cell the edges are 0, 16, 31, 47 and the sizes
                // 16, 15, 16.
                const int top = oy + ((y * zoomy + 2048) >> 12);
                const int height = oy + (((y + 1) * zoomy + 2048) >> 12) - top;
                for (int x = 0; x < w; x++) {
                    const int c = code + XOFFSET[flipx ? w - 1 - x : x] + YOFFSET[flipy ? h - 1 - y : y];
                    const int left = ox + ((2048 + x * zoomx) >> 12);
                    const int width = ((2048 + (x + 1) * zoomx) >> 12) - ((2048 + x * zoomx) >> 12);
                    drawgfx_scaled(bitmap, gfx, static_cast<uint32_t>(c), static_cast<uint32_t>(color), flipx,
                                   flipy, left & 0x1FF, top, clip, TRANSPARENCY_ONE_PEN, 0, width << 12,
                                   height << 12);
                }
            }
        }
    }
}

// Goes over all enabled entries, including those that share an order number and those a priority
// range would exclude. Pen 0 is not marked because sprites treat it as transparent.
void K051960_mark_sprite_colors() {
    if (!chip.ram || !colors_in_use || !Machine->drv) return;
    const int total = Machine->drv->total_colors;
    for (int e = 127; e >= 0; e--) {
        const uint8_t* s = chip.ram + 8 * e;
        if (!(s[0] & 0x80)) continue;
        int code = ((s[1] & 0x1F) << 8) | s[2];
        int color = s[3];
        int pri = 0;
        if (chip.callback) chip.callback(&code, &color, &pri);
        // The last pen of the row must fit: with 1024 colours, code 63 ends at 1023 and passes,
        // while 64 is skipped.
        if (color < 0 || color * 16 + 15 >= total) {
            logerror("051960: sprite colour %d lies past the palette\n", color);
            continue;
        }
        for (int pen = 1; pen < 16; pen++) colors_in_use[color * 16 + pen] |= COLOR_USE_VISIBLE;
    }
}

int K051960_irq_enabled() { return chip.irq_enabled; }
int K051960_nmi_enabled() { return chip.nmi_enabled; }
int K051960_screen_flipped() { return chip.flip; }
int K051960_gfx_slot() { return chip.slot; }

int K052109_051960_r(int offset) {
    offset &= 0x3FFF;
    // While the 052109 is in readback mode its ROM data covers the whole window, so this test must
    // precede the sprite ranges. Writes are routed the same way in either mode.
    if (K052109_rom_readback_on()) return K052109_r(offset);
    if (offset >= 0x3800 && offset < 0x3808) return K051937_r(offset - 0x3800);
    if (offset >= 0x3C00) return K051960_r(offset - 0x3C00);
    return K052109_r(offset);
}

void K052109_051960_w(int offset, int data) {
    offset &= 0x3FFF;
    if (offset >= 0x3800 && offset < 0x3808)
        K051937_w(offset - 0x3800, data);
    else if (offset >= 0x3C00)
        K051960_w(offset - 0x3C00, data);
    else
        K052109_w(offset, data);
}

void K051960_reset_for_tests() {
    // The RAM must be freed before the assignment below overwrites its pointer.
    K051960_vh_stop();
    chip = Chip{};
}
