// The K007121 tile and sprite controller (see k007121.h).
#include "boardvideo/k007121.h"

#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/palette.h"
#include "video/tilemap.h"

// Latches eight control registers for each of two controllers and turns a board's sprite list into
// 8x8 cell draws. The sprite drawer and the colour marker read the latches at each call to learn
// the list's layout, so a register write shows from the next call on. Flip is kept apart from the
// registers and is set by writes to register 7. The tile-bank rule uses only its arguments.
uint8_t K007121_registers[2][8];
int K007121_flip_screen[2];

namespace {

// Column bits go to bits 0 and 2 of the cell number, row bits to bits 1 and 3: column 3, row 2 is
// 5 + 8 = 13.
constexpr int XOFFSET[4] = {0, 1, 4, 5};
constexpr int YOFFSET[4] = {0, 2, 8, 10};

struct Format {
    int count, step, first;
    int number, color, y, x, attr;
    bool skip_zero;  // entries whose byte 0 is 0 are empty
};

Format list_format(int chip) {
    const uint8_t* r = K007121_registers[chip];
    // Walked from the last entry, at 63 * 32 = 2016, back to 0, so entry 0 is drawn last and lies
    // on top. The 5-byte entries below run forward, so there a later entry covers an earlier one.
    if (r[6] & 0x04) return {64, -32, 63 * 32, 14, 15, 6, 4, 8, true};
    return {(r[3] & 0x40) ? 128 : 64, 5, 0, 0, 1, 2, 3, 4, false};
}

// Cells wide and high of a size field, and the number's alignment mask.
void cell_size(int attr, int& w, int& h, int& align) {
    switch (attr & 0x0E) {
    case 0x0: w = 2, h = 2, align = ~3; break;
    case 0x2: w = 2, h = 1, align = ~1; break;
    // Only bit 1 is cleared: the two cells are two numbers apart, and bit 0 still picks the
    // column.
    case 0x4: w = 1, h = 2, align = ~2; break;
    case 0x8: w = 4, h = 4, align = ~3; break;
    default: w = 1, h = 1, align = ~0; break;
    }
}

}  // namespace

void K007121_register_w(int chip, int offset, int data) {
    if (chip < 0 || chip > 1) return;
    offset &= 7;
    data &= 0xFF;
    uint8_t* r = K007121_registers[chip];
    // Compares with the old latch, so it must come before the store below.
    if (offset == 6 && ((r[6] ^ data) & 0x30)) tilemap_invalidate_all_tiles(nullptr);
    if (offset == 7) K007121_flip_screen[chip] = data & 8;
    r[offset] = static_cast<uint8_t>(data);
}

void K007121_register_0_w(uint32_t offset, uint32_t data) { K007121_register_w(0, static_cast<int>(offset), static_cast<int>(data)); }
void K007121_register_1_w(uint32_t offset, uint32_t data) { K007121_register_w(1, static_cast<int>(offset), static_cast<int>(data)); }

void K007121_draw_sprites(int chip, Bitmap* bitmap, const uint8_t* source, int base_color, int global_x_offset,
                          int bank_base) {
    if (chip < 0 || chip > 1 || !source || !Machine || !Machine->gfx[chip] || !Machine->drv) return;
    const GraphicsSet* gfx = Machine->gfx[chip];
    const ClipRect* clip = &Machine->drv->visible_area;
    const Format f = list_format(chip);
    const bool flip = K007121_flip_screen[chip] != 0;
    const int transparency = f.skip_zero ? TRANSPARENCY_ONE_PEN : TRANSPARENCY_ONE_COLOR;
    for (int n = 0; n < f.count; n++) {
        const uint8_t* e = source + f.first + n * f.step;
        if (f.skip_zero && e[0] == 0) continue;
        const int attr = e[f.attr], cb = e[f.color];
        int x = e[f.x], y = e[f.y];
        if (attr & 1) x -= 256;
        if (y >= 240) y -= 256;
        // Byte 0x12 with colour byte 0x5D and attribute 0x40 gives 4 * (18 + 256 + 1024) + 3 =
        // 5195 before bank_base, and colour base_color + 5. That attribute means 2x2 cells, so
        // with a bank_base of 0 the mask ~3 then makes it 5192.
        int number = 4 * (e[f.number] + 256 * (cb & 3) + 1024 * (attr >> 6)) + ((cb >> 2) & 3) + bank_base;
        const uint32_t color = static_cast<uint32_t>(base_color + (cb >> 4));
        int w, h, align;
        cell_size(attr, w, h, align);
        number &= align;
        const int flipx = (attr >> 4) & 1, flipy = (attr >> 5) & 1;
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                const int cell = number + XOFFSET[flipx ? w - 1 - i : i] + YOFFSET[flipy ? h - 1 - j : j];
                // A cell at x covers x to x + 7, so its left edge mirrored in 256 pixels is 255 -
                // (x + 7) = 248 - x.
                if (flip)
                    drawgfx(bitmap, gfx, static_cast<uint32_t>(cell), color, !flipx, !flipy, 248 - x - 8 * i,
                            248 - y - 8 * j, clip, transparency, 0);
                else
                    drawgfx(bitmap, gfx, static_cast<uint32_t>(cell), color, flipx, flipy,
                            global_x_offset + x + 8 * i, y + 8 * j, clip, transparency, 0);
            }
    }
}

void K007121_mark_sprite_colors(int chip, const uint8_t* source, int base_color) {
    if (chip < 0 || chip > 1 || !source || !colors_in_use || !Machine || !Machine->drv) return;
    const Format f = list_format(chip);
    const int total = Machine->drv->total_colors;
    bool logged = false;
    for (int n = 0; n < f.count; n++) {
        const int code = base_color + (source[f.first + n * f.step + f.color] >> 4);
        // All 16 pens must fit: with 256 colours, code 15 ends at 255 and passes, while code 16
        // would end at 271.
        if (code < 0 || 16 * code + 15 >= total) {
            if (!logged) logerror("K007121: sprite colour code %d lies past the palette\n", code);
            logged = true;
            continue;
        }
        for (int p = 0; p < 16; p++) colors_in_use[16 * code + p] |= COLOR_USE_VISIBLE;
    }
}

int K007121_tile_bank(int attribute, const uint8_t* registers, int options, int force_r4) {
    const int r5 = registers[5];
    const auto bit = [attribute](int n) { return (attribute >> n) & 1; };
    // Register 5 = 0xE4 picks attribute bits 3, 4, 5 and 6 in turn; attribute 0xA8 then sets bank
    // bits 0, 1 and 3, which is 11.
    int bank = bit(7);
    bank |= bit(3 + (r5 & 3)) << 1;
    bank |= bit(3 + ((r5 >> 2) & 3)) << 2;
    bank |= bit(3 + ((r5 >> 4) & 3)) << 3;
    const int f3 = (r5 >> 6) & 3;
    if (f3) bank |= bit(3 + f3) << 4;
    if (options & K007121_BANK_R3) bank |= (registers[3] & 1) << 5;
    if (options & K007121_BANK_FORCE) {
        const int m = registers[4] >> 4;
        const int source = force_r4 >= 0 ? force_r4 : registers[4];
        // The mask comes from registers[4] even when force_r4 supplies the values. With register 4
        // = 0x34 and no force_r4, m is 3 and the forced bits are 0, so bank 11 becomes 9.
        bank = (bank & ~(m << 1)) | ((source & m) << 1);
    }
    return bank;
}

void K007121_reset_for_tests() {
    std::memset(K007121_registers, 0, sizeof K007121_registers);
    K007121_flip_screen[0] = K007121_flip_screen[1] = 0;
}
