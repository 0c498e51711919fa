// The 053247 sprite chip and 053246 control chip (see k053247.h).
#include "boardvideo/k053247.h"

#include <cstdlib>

#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/ui_services.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

// Keeps one chip's sprite RAM, graphics slot and control registers in a single shared `chip`, and
// turns the RAM into sprites on a bitmap. A start decodes the ROM region into a free gfx slot and
// allocates zeroed RAM; CPU handlers then fill RAM and registers, and drawing reads both. The
// caller's callback translates an entry's code, colour and priority, in drawing as well as in
// colour marking, so it has to give the same answer in both. Stopping frees the RAM, after which
// RAM reads give 0 and writes and drawing do nothing.
struct Chip {
    uint16_t* ram = nullptr;  // 0x800 words
    int region = -1;
    int slot = -1;
    K053247Callback callback = nullptr;
    int readback = 0;
    // 053246 registers, kept across starts.
    uint16_t dx = 0, dy = 0;
    int flipx = 0, flipy = 0, bit4 = 0;
    // A 24-bit count of 16-bit words, doubled into a byte address when the ROM is read back.
    uint32_t rom_offset = 0;
};
Chip chip;

constexpr int WORDS = K053247_RAM_SIZE / 2;
// Column and row numbers spread over alternate code bits: columns use bits 0, 2 and 4, rows bits
// 1, 3 and 5. A column entry plus a row entry is a cell's place in its 8x8 block of 64 codes.
constexpr int XOFFSET[8] = {0, 1, 4, 5, 16, 17, 20, 21};
constexpr int YOFFSET[8] = {0, 2, 8, 10, 32, 34, 40, 42};

bool power_of_two(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }
// Gives the size of one cell in 1/4096 pixel, rounded to nearest. Raw 0x40 gives 0x10000, which is
// 16 pixels and counts as unscaled; raw 0x80 gives 8 pixels. Raw 0 has no quotient and takes twice
// the size of raw 1.
int zoom_of(int raw) { return raw ? (0x400000 + raw / 2) / raw : 0x800000; }

// The vertical correction is looked up from the whole display offset. A value outside the listed
// ranges puts a message on screen and corrects by 0.
int y_adjustment(int dy) {
    if ((dy >= 109 && dy <= 113) || (dy >= 609 && dy <= 613)) return 23;
    if (dy == 114 || dy == 658) return -2;
    if ((dy >= 759 && dy <= 767) || (dy >= 1015 && dy <= 1023)) return 6;
    ui_message_printf("unknown spriteoffsY %04x", dy);
    return 0;
}

}  // namespace

int K053247_vh_start(int gfx_region, int plane0, int plane1, int plane2, int plane3, K053247Callback callback) {
    const uint8_t* rom = memory_region_base(static_cast<uint32_t>(gfx_region));
    const int32_t length = memory_region_size(static_cast<uint32_t>(gfx_region));
    // Readback wraps addresses with `length - 1`, which works as a mask only for a power of two.
    // One cell takes 128 bytes, so a shorter region would decode to no cells.
    if (!rom || !power_of_two(length) || length < 128) {
        logerror("053247: graphics region %d missing or not a power of two long\n", gfx_region);
        return 1;
    }
    int slot = 0;
    while (slot < MAX_GFX_ELEMENTS && Machine->gfx[slot]) slot++;
    if (slot == MAX_GFX_ELEMENTS) return 1;
    static constexpr uint32_t XO[16] = {8, 12, 0, 4, 24, 28, 16, 20, 40, 44, 32, 36, 56, 60, 48, 52};
    GraphicsLayout layout{};
    layout.width = 16;
    layout.height = 16;
    layout.total = static_cast<uint32_t>(length / 128);
    layout.planes = 4;
    const int planes[4] = {plane0, plane1, plane2, plane3};
    for (int p = 0; p < 4; p++) layout.planeoffset[p] = static_cast<uint32_t>(planes[p]);
    for (int i = 0; i < 16; i++) {
        layout.xoffset[i] = XO[i];
        layout.yoffset[i] = static_cast<uint32_t>(64 * i);
    }
    // In bits: 16 rows of 64 bits, 4 bits a pixel, make 1024 bits or 128 bytes a cell, matching
    // the division for `total`.
    layout.charincrement = 1024;
    GraphicsSet* set = gfx_set_decode(rom, &layout, static_cast<uint32_t>(length));
    if (!set) return 1;
    set->colortable = Machine->remapped_colortable;
    set->total_colors = Machine->drv ? Machine->drv->color_table_len / 16 : 0;
    Machine->gfx[slot] = set;
    chip.region = gfx_region;
    chip.slot = slot;
    chip.callback = callback;
    chip.readback = 0;
    // Frees the RAM of an earlier start before replacing it. The 053246 registers are left as they
    // were, apart from readback, which goes back to off.
    std::free(chip.ram);
    chip.ram = static_cast<uint16_t*>(std::calloc(WORDS, sizeof(uint16_t)));
    return chip.ram ? 0 : 1;
}

void K053247_vh_stop() {
    std::free(chip.ram);
    chip.ram = nullptr;
}

int K053247_word_r(int offset) { return chip.ram ? chip.ram[(offset >> 1) & (WORDS - 1)] : 0; }

// Bits set in the upper half of `data` mark bits of the old word to keep. With 0x1234 stored, a
// byte write of 0x56 to an odd offset arrives as 0xFF000056, keeps 0x1200 and leaves 0x1256.
void K053247_word_w(int offset, uint32_t data) {
    if (!chip.ram) return;
    uint16_t& w = chip.ram[(offset >> 1) & (WORDS - 1)];
    const uint16_t keep = static_cast<uint16_t>(data >> 16);
    w = static_cast<uint16_t>((w & keep) | (data & ~keep & 0xFFFF));
}

// Bytes are numbered high half first, whatever the host's byte order: an even offset reads bits
// 8-15, an odd one bits 0-7.
int K053247_r(int offset) {
    const int w = K053247_word_r(offset & ~1);
    return (offset & 1) ? w & 0xFF : w >> 8;
}

void K053247_w(int offset, int data) {
    data &= 0xFF;
    if (offset & 1)
        K053247_word_w(offset & ~1, 0xFF000000u | static_cast<uint32_t>(data));
    else
        K053247_word_w(offset & ~1, 0x00FF0000u | static_cast<uint32_t>(data) << 8);
}

int K053246_r(int offset) {
    // Graphics ROM is visible only while the readback state is exactly 1; otherwise the read is
    // logged and gives 0.
    if (chip.readback == 1) {
        const uint8_t* rom = memory_region_base(static_cast<uint32_t>(chip.region));
        const int32_t length = memory_region_size(static_cast<uint32_t>(chip.region));
        if (!rom || length <= 0) return 0xFF;
        // The low address bit is inverted, so an even offset fetches the odd ROM byte. With
        // `rom_offset` 0x10, offset 0 reads byte 0x21 and offset 1 byte 0x20.
        const uint32_t address = (chip.rom_offset << 1) | static_cast<uint32_t>(~offset & 1);
        return rom[address & static_cast<uint32_t>(length - 1)];
    }
    logerror("%04x: read from unknown 053246 address %x\n", active_cpu_pc(), offset);
    return 0;
}

int K053246_rom_word_r(int offset) { return K053246_r(offset) << 8 | K053246_r(offset + 1); }

void K053246_w(int offset, int data) {
    data &= 0xFF;
    switch (offset) {
    case 0: chip.dx = static_cast<uint16_t>((chip.dx & 0x00FF) | data << 8); break;
    case 1: chip.dx = static_cast<uint16_t>((chip.dx & 0xFF00) | data); break;
    case 2: chip.dy = static_cast<uint16_t>((chip.dy & 0x00FF) | data << 8); break;
    case 3: chip.dy = static_cast<uint16_t>((chip.dy & 0xFF00) | data); break;
    // The ROM offset arrives in three bytes out of order: register 6 holds bits 16-23, register 7
    // bits 8-15 and register 4 bits 0-7. Each write replaces just its own byte.
    case 4: chip.rom_offset = (chip.rom_offset & 0xFFFF00u) | static_cast<uint32_t>(data); break;
    case 5:
        chip.flipx = data & 1;
        chip.flipy = data & 2;
        chip.bit4 = data & 0x10;
        logerror("%04x: write %02x to 053246 address 5\n", active_cpu_pc(), data);
        break;
    case 6: chip.rom_offset = (chip.rom_offset & 0x00FFFFu) | static_cast<uint32_t>(data) << 16; break;
    case 7: chip.rom_offset = (chip.rom_offset & 0xFF00FFu) | static_cast<uint32_t>(data) << 8; break;
    default: logerror("%04x: write %02x to unknown 053246 address %x\n", active_cpu_pc(), data, offset); break;
    }
}

void K053246_word_w(int offset, uint32_t data) {
    // A byte is written only if its whole half of the keep-mask is clear; a partly masked byte is
    // dropped, not merged. The high byte goes to the lower register.
    if (!(data & 0xFF000000u)) K053246_w(offset, (data >> 8) & 0xFF);
    if (!(data & 0x00FF0000u)) K053246_w(offset + 1, data & 0xFF);
}

void K053246_set_rom_readback(int state) { chip.readback = state; }
int K053246_control_bit_4() { return chip.bit4; }

void K053247_draw_sprites(Bitmap* bitmap, int min_priority, int max_priority) {
    if (!chip.ram || chip.slot < 0 || !Machine->gfx[chip.slot]) return;
    GraphicsSet* gfx = Machine->gfx[chip.slot];
    int order[256];
    for (int& o : order) o = -1;
    // Sorts by the low byte of word 0. When entries share a value the highest-numbered one takes
    // the slot and the others are not drawn; the 0x8000 enable bit is tested later, in the walk.
    for (int e = 0; e < 256; e++) order[chip.ram[8 * e] & 0xFF] = e;
    const ClipRect* clip = &Machine->drv->visible_area;
    bool adjusted = false;
    int adjustment = 0;

    // Drawing runs from 255 down to 0, so a lower value ends up on top of a higher one.
    for (int slot = 255; slot >= 0; slot--) {
        const int e = order[slot];
        if (e < 0) continue;
        const uint16_t* s = chip.ram + 8 * e;
        if (!(s[0] & 0x8000)) continue;
        int code = s[1], color = s[6], pri = 0;
        // The callback gets the raw code and all of word 6, mirror and shadow bits included, and
        // may change them. It runs before the code is split below, so a bank it adds takes part in
        // choosing cells. Without a callback the priority is 0.
        if (chip.callback) chip.callback(&code, &color, &pri);
        if (pri < min_priority || pri > max_priority) continue;
        const int w = 1 << ((s[0] >> 8) & 3);
        const int h = 1 << ((s[0] >> 10) & 3);
        if (s[4] > 0x2000) continue;
        const int zoomy = zoom_of(s[4]);
        int zoomx = zoomy;
        // With bit 0x4000 set, the vertical zoom serves both axes and word 5 is not looked at, not
        // even for the size limit.
        if (!(s[0] & 0x4000)) {
            if (s[5] > 0x2000) continue;
            zoomx = zoom_of(s[5]);
        }
        // Splits the low six code bits into a starting column and row. Code 0x0D gives column 3
        // and row 2, and the tables lead back: 5 + 8 = 13. Clearing those bits and wrapping
        // indexes with 7 keeps a large sprite inside its own block of 64 cells.
        const int colbase = (code & 1) | ((code >> 2) & 1) << 1 | ((code >> 4) & 1) << 2;
        const int rowbase = ((code >> 1) & 1) | ((code >> 3) & 1) << 1 | ((code >> 5) & 1) << 2;
        code &= ~0x3F;
        // Looked up at the first entry that gets this far, then reused, so an unknown offset
        // reports once per call and not once per sprite.
        if (!adjusted) {
            adjustment = y_adjustment(chip.dy);
            adjusted = true;
        }
        int flipx = (s[0] >> 12) & 1, flipy = (s[0] >> 13) & 1;
        const bool mirrorx = s[6] & 0x4000, mirrory = s[6] & 0x8000;
        int x = s[3], y = s[2];
        // A screen flip negates the position and reverses the sprite's own flip. On a mirrored
        // axis the flip bit stays as it is, because there it selects which half of the cells is
        // used.
        if (chip.flipx) {
            x = -x;
            if (!mirrorx) flipx = !flipx;
        }
        if (chip.flipy) {
            y = -y;
            if (!mirrory) flipy = !flipy;
        }
        // Positions wrap at 1024 and are then made signed, giving x from -256 to 767. Entry x 0
        // with offset 100 becomes 977, then -47. The position is the sprite's centre, so half the
        // width is taken off: the shift by 13 is the 12 of the zoom scale plus one for halving.
        x = (x - chip.dx + 53) & 0x3FF;
        if (x >= 768) x -= 1024;
        x -= static_cast<int>((static_cast<int64_t>(zoomx) * w) >> 13);
        // The minus applies before the mask, so larger y values lie higher on screen. With offset
        // 767 and correction 6, entry y 0 lands at 251 and y 16 at 235. After wrapping, y runs
        // from -384 to 639.
        y = -(y + chip.dy + adjustment) & 0x3FF;
        if (y >= 640) y -= 1024;
        y -= static_cast<int>((static_cast<int64_t>(zoomy) * h) >> 13);

        const bool shadow = s[6] & 0x400;
        const bool unscaled = zoomx == 0x10000 && zoomy == 0x10000;
        uint16_t* row15 = nullptr;
        uint16_t saved = 0;
        // For an unscaled shadow sprite, pen 15 of its colour row is pointed at the transparent
        // pen while its cells are drawn. The colour table is shared, so the old value must be put
        // back before the next sprite.
        if (unscaled && shadow && gfx->colortable && gfx->total_colors > 0) {
            row15 = gfx->colortable + (static_cast<uint32_t>(color) % gfx->total_colors) * 16 + 15;
            saved = *row15;
            *row15 = transparent_platform_pen;
        }
        // A set bit leaves that pen undrawn. Pen 0 is left out in both cases; pen 15 too on odd
        // frames, so the shadow shows on alternate frames.
        const uint32_t mask = (current_frame_number() & 1) ? 0x8001u : 0x0001u;
        auto draw_cell = [&](uint32_t cell, int fx, int fy, int left, int top, int width, int height) {
            if (unscaled) {
                if (shadow)
                    drawgfx(bitmap, gfx, cell, static_cast<uint32_t>(color), fx, fy, left, top, clip,
                            TRANSPARENCY_PEN_MASK, mask);
                else
                    drawgfx(bitmap, gfx, cell, static_cast<uint32_t>(color), fx, fy, left, top, clip,
                            TRANSPARENCY_ONE_PEN, 0);
            } else {
                // The scale is 16.16 for a 16-pixel cell, so width / 16 becomes `width << 12`: 16
                // pixels give 0x10000, 11 give 0xB000.
                drawgfx_scaled(bitmap, gfx, cell, static_cast<uint32_t>(color), fx, fy, left, top, clip,
                               TRANSPARENCY_ONE_PEN, 0, width << 12, height << 12);
            }
        };
        for (int j = 0; j < h; j++) {
            int rowoff, fy;
            if (mirrory) {
                // A mirrored sprite shows one half of its rows and their reflection. With four
                // rows from row 0 and no flip, the rows are 3 and 2 flipped, then 2 and 3 plain;
                // with the flip they are 0 and 1 plain, then 1 and 0 flipped.
                if ((2 * j < h) != !flipy) rowoff = YOFFSET[(j + rowbase) & 7], fy = 0;
                else rowoff = YOFFSET[(h + rowbase - j - 1) & 7], fy = 1;
            } else {
                rowoff = flipy ? YOFFSET[(h + rowbase - j - 1) & 7] : YOFFSET[(j + rowbase) & 7];
                fy = flipy;
            }
            const int top = y + static_cast<int>((static_cast<int64_t>(j) * zoomy + 2048) >> 12);
            const int height = y + static_cast<int>((static_cast<int64_t>(j + 1) * zoomy + 2048) >> 12) - top;
            for (int i = 0; i < w; i++) {
                int coloff, fx;
                if (mirrorx) {
                    // The flip bit works the other way round from the vertical case: with four
                    // columns from 0 and no flip, the columns are 0 and 1 plain, then 1 and 0
                    // flipped.
                    if ((!flipx) == (2 * i < w)) coloff = XOFFSET[(i + colbase) & 7], fx = 0;
                    else coloff = XOFFSET[(w + colbase - i - 1) & 7], fx = 1;
                } else {
                    coloff = flipx ? XOFFSET[(w + colbase - i - 1) & 7] : XOFFSET[(i + colbase) & 7];
                    fx = flipx;
                }
                const uint32_t cell = static_cast<uint32_t>(code + coloff + rowoff);
                const int64_t x0 = (2048 + static_cast<int64_t>(i) * zoomx) >> 12;
                const int left = x + static_cast<int>(x0);
                // The width is the distance between two rounded edges, so neighbours meet without
                // gap or overlap. Raw zoom 0x60 on four cells puts the edges at 0, 11, 21, 32 and
                // 43.
                const int width = static_cast<int>(((static_cast<int64_t>(i + 1) * zoomx + 2048) >> 12) - x0);
                draw_cell(cell, fx, fy, left, top, width, height);
                // A single row has no second half to reflect into, so the cell is drawn again over
                // itself with the opposite flip.
                if (mirrory && h == 1) draw_cell(cell, fx, !fy, left, top, width, height);
            }
        }
        if (row15) *row15 = saved;
    }
}

void K053247_mark_sprite_colors() {
    if (!chip.ram || !colors_in_use || !Machine->drv) return;
    const int total = Machine->drv->total_colors;
    for (int e = 255; e >= 0; e--) {
        const uint16_t* s = chip.ram + 8 * e;
        if (!(s[0] & 0x8000)) continue;
        int code = s[1], color = s[6], pri = 0;
        if (chip.callback) chip.callback(&code, &color, &pri);
        // The callback's colour is checked before it indexes `colors_in_use`; an entry past the
        // palette is logged and skipped. Priority, zoom and position are not considered, so
        // colours of undrawn sprites can be marked too.
        if (color < 0 || color * 16 + 15 >= total) {
            logerror("053247: sprite colour %d lies past the palette\n", color);
            continue;
        }
        for (int pen = 1; pen < 16; pen++) colors_in_use[color * 16 + pen] |= COLOR_USE_VISIBLE;
    }
}

void K053247_reset_for_tests() {
    // The RAM must be freed first, because the assignment after it overwrites the pointer.
    K053247_vh_stop();
    chip = Chip{};
}
