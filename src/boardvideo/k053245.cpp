// The 053245 sprite chip and 053244 control chip (see k053245.h).
#include "boardvideo/k053245.h"

#include <cstdlib>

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

// Draws zoomed, flipped and mirrored sprites from 128 entries of eight words, and handles the
// control registers for global offsets, screen flip and ROM readback. K053245_vh_start decodes the
// cells into a free graphics slot and allocates the RAM, which must succeed before anything is
// drawn. Drawing and palette marking both obtain an entry's code, colour and priority from
// entry_values, so the board callback affects them alike. State lives in one file-level object,
// and a null RAM pointer means stopped.
struct Chip {
    uint16_t* ram = nullptr;  // 0x400 words
    int region = -1;
    int slot = -1;
    K053245Callback callback = nullptr;
    // Picks a 2 MB bank for readback only and returns to 0 at each start.
    int rom_bank = 0;
    // 053244 registers, kept across starts.
    uint16_t dx = 0, dy = 0;
    int flipx = 0, flipy = 0, readback = 0;
    uint32_t rom_offset = 0;
};
Chip chip;

constexpr int WORDS = K053245_RAM_SIZE / 2;

bool power_of_two(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }

// Code bits 1-4 as the chip hands them on: 4 -> 2, 3 -> 4, 2 -> 1, 1 -> 3.
int reorder(int code) {
    // This turns interleaved column and row bits into column in bits 0-2 and row in bits 3-5, so
    // drawing can add col + 8 * row. For example, 0x0A becomes 0x18.
    return (code & ~0x1E) | ((code & 0x10) >> 2) | ((code & 0x08) << 1) | ((code & 0x04) >> 1) |
           ((code & 0x02) << 2);
}

// The raw value is a divisor, so larger means smaller: 0x40 gives 0x10000 (full size) and 0x80
// gives 0x8000 (half). Adding raw / 2 rounds to nearest, and raw 0 takes the fallback instead of
// dividing by zero.
int zoom_of(int raw, int fallback) { return raw ? (0x400000 + raw / 2) / raw : fallback; }

void entry_values(const uint16_t* s, int* code, int* color, int* pri) {
    *code = reorder(s[1]);
    *color = s[6] & 0xFF;
    *pri = 0;
    // Without a callback the reordered code and the low byte of word 6 are used as they are, with
    // priority 0.
    if (chip.callback) chip.callback(code, color, pri);
}

}  // namespace

int K053245_vh_start(int gfx_region, int plane0, int plane1, int plane2, int plane3, K053245Callback callback) {
    const uint8_t* rom = memory_region_base(static_cast<uint32_t>(gfx_region));
    const int32_t length = memory_region_size(static_cast<uint32_t>(gfx_region));
    // Readback masks addresses with length - 1, so the length must be a power of two; one cell
    // takes 128 bytes.
    if (!rom || !power_of_two(length) || length < 128) {
        logerror("053245: graphics region %d missing or not a power of two long\n", gfx_region);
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
    // Planes enter the layout in reverse argument order, plane3 first.
    const int planes[4] = {plane3, plane2, plane1, plane0};
    for (int p = 0; p < 4; p++) layout.planeoffset[p] = static_cast<uint32_t>(planes[p] * 8);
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
    chip.rom_bank = 0;
    std::free(chip.ram);
    chip.ram = static_cast<uint16_t*>(std::calloc(WORDS, sizeof(uint16_t)));
    return chip.ram ? 0 : 1;
}

void K053245_vh_stop() {
    std::free(chip.ram);
    chip.ram = nullptr;
}

int K053245_word_r(int offset) { return chip.ram ? chip.ram[(offset >> 1) & (WORDS - 1)] : 0; }

// The high half of data is a keep-mask applied bit by bit: writing 0xFF000012 over 0x3456 leaves
// 0x3412.
void K053245_word_w(int offset, uint32_t data) {
    if (!chip.ram) return;
    uint16_t& w = chip.ram[(offset >> 1) & (WORDS - 1)];
    const uint16_t keep = static_cast<uint16_t>(data >> 16);
    w = static_cast<uint16_t>((w & keep) | (data & ~keep & 0xFFFF));
}

// Even offsets are the high byte of a word and odd offsets the low byte; K053245_w builds its
// keep-masks to match.
int K053245_r(int offset) {
    const int w = K053245_word_r(offset & ~1);
    return (offset & 1) ? w & 0xFF : w >> 8;
}

void K053245_w(int offset, int data) {
    data &= 0xFF;
    if (offset & 1)
        K053245_word_w(offset & ~1, 0xFF000000u | static_cast<uint32_t>(data));
    else
        K053245_word_w(offset & ~1, 0x00FF0000u | static_cast<uint32_t>(data) << 8);
}

int K053244_r(int offset) {
    offset &= 15;
    if (chip.readback && offset >= 12) {
        const uint8_t* rom = memory_region_base(static_cast<uint32_t>(chip.region));
        const int32_t length = memory_region_size(static_cast<uint32_t>(chip.region));
        if (!rom || length <= 0) return 0xFF;
        // The 19-bit offset counts groups of four bytes, so it spans 2 MB and the bank starts at
        // bit 21. The XOR swaps the bytes of each pair: offsets 12 to 15 read bytes 1, 0, 3 and 2.
        const uint32_t address = (static_cast<uint32_t>(chip.rom_bank) << 21) + ((chip.rom_offset & 0x7FFFF) << 2) +
                                 ((offset & 3) ^ 1);
        return rom[address & static_cast<uint32_t>(length - 1)];
    }
    logerror("%04x: read from unknown 053244 address %x\n", active_cpu_pc(), offset);
    return 0;
}

void K053244_w(int offset, int data) {
    offset &= 15;
    data &= 0xFF;
    switch (offset) {
    case 0: chip.dx = static_cast<uint16_t>((chip.dx & 0x00FF) | data << 8); break;
    case 1: chip.dx = static_cast<uint16_t>((chip.dx & 0xFF00) | data); break;
    case 2: chip.dy = static_cast<uint16_t>((chip.dy & 0x00FF) | data << 8); break;
    case 3: chip.dy = static_cast<uint16_t>((chip.dy & 0xFF00) | data); break;
    case 5:
        chip.flipx = data & 1;
        chip.flipy = data & 2;
        chip.readback = data & 0x10;
        break;
    // Registers 8-11 hold the offset as two swapped words: bits 8-15, 0-7, 24-31, then 16-23.
    // Readback keeps 19 bits, so register 10 has no effect on the address.
    case 8: chip.rom_offset = (chip.rom_offset & 0xFFFF00FFu) | static_cast<uint32_t>(data) << 8; break;
    case 9: chip.rom_offset = (chip.rom_offset & 0xFFFFFF00u) | static_cast<uint32_t>(data); break;
    case 10: chip.rom_offset = (chip.rom_offset & 0x00FFFFFFu) | static_cast<uint32_t>(data) << 24; break;
    case 11: chip.rom_offset = (chip.rom_offset & 0xFF00FFFFu) | static_cast<uint32_t>(data) << 16; break;
    default: logerror("%04x: write %02x to unknown 053244 address %x\n", active_cpu_pc(), data, offset); break;
    }
}

void K053244_set_rom_bank(int bank) { chip.rom_bank = bank; }

void K053245_draw_sprites(Bitmap* bitmap, int min_priority, int max_priority) {
    if (!chip.ram || chip.slot < 0 || !Machine->gfx[chip.slot]) return;
    GraphicsSet* gfx = Machine->gfx[chip.slot];
    int order[128];
    for (int& o : order) o = -1;
    // The low seven bits give the drawing order, low to high, so higher numbers cover lower ones.
    // If enabled entries share a number, the last one in RAM is kept and the others are not drawn.
    for (int e = 0; e < 128; e++)
        if (chip.ram[8 * e] & 0x8000) order[chip.ram[8 * e] & 0x7F] = e;
    const ClipRect* clip = &Machine->drv->visible_area;

    for (int e : order) {
        if (e < 0) continue;
        const uint16_t* s = chip.ram + 8 * e;
        int code, color, pri;
        entry_values(s, &code, &color, &pri);
        if (pri < min_priority || pri > max_priority) continue;
        const int w = 1 << ((s[0] >> 8) & 3);
        const int h = 1 << ((s[0] >> 10) & 3);
        // Raw zooms above 0x2000 are not drawn at all; the same limit applies to x when it has its
        // own zoom.
        if (s[4] > 0x2000) continue;
        const int zoomy = zoom_of(s[4], 0x800000);
        int zoomx = zoomy;
        // Bit 14 makes x share the y zoom. Otherwise word 5 is used, and a zero there also falls
        // back to the y zoom.
        if (!(s[0] & 0x4000)) {
            if (s[5] > 0x2000) continue;
            zoomx = zoom_of(s[5], zoomy);
        }
        int flipx = (s[0] >> 12) & 1, flipy = (s[0] >> 13) & 1;
        const bool mirrorx = s[6] & 0x100, mirrory = s[6] & 0x200;

        int x = s[3] + chip.dx;
        if (chip.flipx) {
            x = 512 - x;
            // On a mirrored axis the screen flip moves the sprite but leaves its flip bit alone.
            if (!mirrorx) flipx = !flipx;
        }
        // Wraps to 10 bits and then to the range -256 to 767, so sprites can enter from the left
        // edge.
        x = (x + 93) & 0x3FF;
        if (x >= 768) x -= 1024;
        // The stored position is the sprite's centre, so half the scaled width comes off. An
        // unscaled one-cell sprite with word 3 = 100 and no offset lands at 193 - 8 = 185.
        x -= static_cast<int>((static_cast<int64_t>(zoomx) * w) >> 13);

        int y = s[2];
        if (chip.flipy) {
            y = -y;
            if (!mirrory) flipy = !flipy;
        }
        y = (-7 - (y + chip.dy)) & 0x3FF;
        if (y >= 640) y -= 1024;
        y -= static_cast<int>((static_cast<int64_t>(zoomy) * h) >> 13);

        const bool shadow = s[6] & 0x80;
        const bool unscaled = zoomx == 0x10000 && zoomy == 0x10000;
        uint16_t* row15 = nullptr;
        uint16_t saved = 0;
        // Redirects pen 15 of this colour row for the time the sprite is drawn. The table belongs
        // to the whole machine, so the old value is saved here and must be restored after the last
        // cell.
        if (unscaled && shadow && gfx->colortable && gfx->total_colors > 0) {
            row15 = gfx->colortable + (static_cast<uint32_t>(color) % gfx->total_colors) * 16 + 15;
            saved = *row15;
            *row15 = transparent_platform_pen;
        }
        // On odd frames the mask covers pen 15 as well as pen 0, so shadow pixels are handled
        // differently on alternate frames.
        const uint32_t mask = (current_frame_number() & 1) ? 0x8001u : 0x0001u;
        for (int j = 0; j < h; j++) {
            int row, fy;
            if (mirrory) {
                // Unflipped, the lower half is drawn straight and its mirror image fills the upper
                // half: four rows use 3, 2, 2, 3. With flipy set they use 0, 1, 1, 0.
                if ((2 * j < h) != !flipy) row = j, fy = 0;
                else row = h - 1 - j, fy = 1;
            } else {
                row = flipy ? h - 1 - j : j;
                fy = flipy;
            }
            const int top = y + static_cast<int>((static_cast<int64_t>(j) * zoomy + 2048) >> 12);
            for (int i = 0; i < w; i++) {
                int col, fx;
                if (mirrorx) {
                    // The opposite sense to the rows: unflipped, the left half is the source, so
                    // four columns use 0, 1, 1, 0, and with flipx set 3, 2, 2, 3.
                    if ((!flipx) == (2 * i < w)) col = i, fx = 0;
                    else col = w - 1 - i, fx = 1;
                } else {
                    col = flipx ? w - 1 - i : i;
                    fx = flipx;
                }
                // The sum wraps inside a 64-cell block and the upper code bits stay fixed: code
                // 0x7F with column 1 gives 0x40, not 0x80.
                const uint32_t cell = static_cast<uint32_t>((code & ~0x3F) | ((code + col + 8 * row) & 0x3F));
                const int64_t x0 = (2048 + static_cast<int64_t>(i) * zoomx) >> 12;
                const int left = x + static_cast<int>(x0);
                if (unscaled) {
                    if (shadow)
                        drawgfx(bitmap, gfx, cell, static_cast<uint32_t>(color), fx, fy, left, top, clip,
                                TRANSPARENCY_PEN_MASK, mask);
                    else
                        drawgfx(bitmap, gfx, cell, static_cast<uint32_t>(color), fx, fy, left, top, clip,
                                TRANSPARENCY_ONE_PEN, 0);
                } else {
                    // Sizes are differences between rounded edges, so neighbouring cells meet
                    // exactly. Raw zoom 0x50 gives about 12.8 pixels per cell, with edges 0, 13,
                    // 26, 38, 51 and widths 13, 13, 12, 13.
                    const int width = static_cast<int>(((static_cast<int64_t>(i + 1) * zoomx + 2048) >> 12) - x0);
                    const int height =
                        static_cast<int>(((static_cast<int64_t>(j + 1) * zoomy + 2048) >> 12)) + y - top;
                    drawgfx_scaled(bitmap, gfx, cell, static_cast<uint32_t>(color), fx, fy, left, top, clip,
                                   TRANSPARENCY_ONE_PEN, 0, width << 12, height << 12);
                }
            }
        }
        if (row15) *row15 = saved;
    }
}

// Marks pens 1-15 for every enabled entry whose colour fits, whatever its priority, order number
// or zoom, so it can mark colours that no drawn sprite uses.
void K053245_mark_sprite_colors() {
    if (!chip.ram || !colors_in_use || !Machine->drv) return;
    const int total = Machine->drv->total_colors;
    for (int e = 127; e >= 0; e--) {
        const uint16_t* s = chip.ram + 8 * e;
        if (!(s[0] & 0x8000)) continue;
        int code, color, pri;
        entry_values(s, &code, &color, &pri);
        // Checks the row's last pen, which keeps the marking loop inside the palette; a colour
        // that fails is logged and skipped.
        if (color < 0 || color * 16 + 15 >= total) {
            logerror("053245: sprite colour %d lies past the palette\n", color);
            continue;
        }
        for (int pen = 1; pen < 16; pen++) colors_in_use[color * 16 + pen] |= COLOR_USE_VISIBLE;
    }
}

void K053245_reset_for_tests() {
    // Frees the RAM before the fresh object replaces the pointer to it.
    K053245_vh_stop();
    chip = Chip{};
}
