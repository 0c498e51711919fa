// Alpha 68000 boards. The 68000's RAMs hold host words. Characters are
// entries of two words, column-major; sprites are columns of stacked tiles
// (16 x 16 on the later boards, 8 x 8 on Kyros and Paddle Mania). Nothing is
// cached: every frame is drawn from scratch, sprites first, characters last.
#include "boardvideo/alpha68k.h"

#include <cstring>
#include <initializer_list>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "core/video_services.h"
#include "video/word_ram.h"

uint8_t* alpha68k_work_ram = nullptr;
int alpha68k_char_bank = 0;
// These latches keep what earlier writes to timesold_char_bank_w selected. Offsets 0x30 and 0x70
// turn the combination into a bank number.
int alpha68k_latch_28 = 0, alpha68k_latch_60 = 0, alpha68k_latch_68 = 0;

namespace {

constexpr uint32_t TEXT_BYTES = 0x1000;
constexpr uint32_t WORK_BYTES = 0x1000;  // the smallest work RAM; the idle words lie inside it
constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;

uint16_t sprite_word(uint32_t offset) { return word_ram_get(spriteram, uint32_t(spriteram_size), offset); }
uint16_t text_word(uint32_t offset) { return word_ram_get(videoram, TEXT_BYTES, offset); }

// Wraps a value to -256..255 by its low nine bits: 0x0FF stays 255, 0x100 becomes -256 and 0x1FF
// becomes -1.
int signed9(int v) { return ((v + 256) & 511) - 256; }
// Scales the port's byte to twelve positions, 0 to 11: 0x80 gives 128 * 12 / 256 = 6, and 0xFF
// still gives 11.
int rotary(int port) { return int((read_input_port(port) & 0xFF) * 12 / 256); }

int first_colour(int set) {
    const GraphicsDecodeEntry* d = Machine->drv->gfxdecodeinfo;
    return d ? d[set].color_codes_start : 0;
}

// Bit p of the result stands for pen p of the tile. A missing or empty set reports no pens, a set
// without usage data reports all of them, and a code past the end of the set wraps around.
uint32_t usage(int set, uint32_t code) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!g || g->total_elements <= 0) return 0;
    return g->pen_usage ? g->pen_usage[code % uint32_t(g->total_elements)] : ~0u;
}

// Joins four high bits and a separate lowest bit into a five-bit level, then repeats its top bits
// at the bottom so that the range is filled: 31 gives 255 and 16 gives 132.
uint8_t gun(uint32_t four, uint32_t low) {
    const uint32_t v = (four & 15) << 1 | (low & 1);
    return static_cast<uint8_t>((v << 3) | (v >> 2));
}

// Each gun has its four high bits in a nibble and its lowest bit in bits 12-14. The word 0x4F00
// gives the first gun 15 * 2 + 1 = 31, thus 255, and leaves the other two at 0.
void set_colour(int colour, uint16_t w) { palette_change_color(colour, gun(w >> 8, w >> 14), gun(w >> 4, w >> 13), gun(w, w >> 12)); }

// The backdrop is the last colour: its pen takes the colour the program
// wrote before the first frame.
void set_backdrop(int colour) {
    transparent_color_index = colour;
    if (palette_ram) set_colour(colour, word_ram_get(palette_ram, uint32_t(Machine->drv->total_colors) * 2, 2u * uint32_t(colour)));
}

// Pen-usage marking of the characters and sprites; the backdrop colour is
// the last one.
void mark_colours(bool sky) {
    palette_reset_used_colors();
    const int total = Machine->drv->total_colors;
    // Usage is gathered per colour code first, so that each pen is marked once however many tiles
    // share the code.
    if (colors_in_use) {
        uint32_t chars[16] = {};
        for (uint32_t n = 0; n < 1024; n++) {
            const uint32_t code = (text_word(4 * n) & 0xFFu) + uint32_t(alpha68k_char_bank) * 256;
            chars[text_word(4 * n + 2) & 15] |= usage(0, code);
        }
        for (int c = 0; c < 16; c++)
            for (int p = 1; p < 16; p++)
                if ((chars[c] >> p) & 1 && first_colour(0) + 16 * c + p < total)
                    colors_in_use[first_colour(0) + 16 * c + p] = USED;
        uint32_t sprites[256] = {};
        const uint32_t colour_mask = sky ? 0xFF : 0x7F, code_mask = sky ? 0x7FFF : 0x3FFF;
        // The first 0x1000 bytes hold the column positions; the tile entries of the three groups
        // follow, 0x1000 bytes each.
        for (uint32_t at = 0x1000; at < 0x4000; at += 4) {
            // Colour 0 means that the tile is not drawn, so its pens need no marking.
            const uint32_t colour = sprite_word(at) & colour_mask;
            if (colour) sprites[colour] |= usage(1, sprite_word(at + 2) & code_mask);
        }
        for (uint32_t c = 1; c <= colour_mask; c++)
            for (int p = 1; p < 16; p++)
                if ((sprites[c] >> p) & 1 && first_colour(1) + int(16 * c) + p < total)
                    colors_in_use[first_colour(1) + 16 * c + p] = USED;
    }
    set_backdrop(total - 1);
    // This comes after the loops so that the backdrop entry ends up transparent even if a tile
    // marked the same colour.
    if (colors_in_use) colors_in_use[total - 1] = USED | COLOR_USE_TRANSPARENT;
    palette_apply_changes();
}

// Uses the pen current at the time of the call, so callers that change the backdrop or the palette
// apply those changes first.
void fill_backdrop(Bitmap* bitmap) { bitmap_paint_rect(bitmap, transparent_platform_pen, &Machine->drv->visible_area); }

void draw_characters(Bitmap* bitmap, bool whole_word) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g) return;
    // Entries run down each column before moving right: n = 33 lands in column 1, row 1, at pixel
    // (8, 8).
    for (uint32_t n = 0; n < 1024; n++) {
        const uint16_t w = text_word(4 * n);
        const uint32_t code = (whole_word ? w : (w & 0xFFu)) | uint32_t(alpha68k_char_bank) << 8;
        drawgfx(bitmap, g, code, text_word(4 * n + 2) & 15u, 0, 0, int(8 * (n / 32)), int(8 * (n % 32)), nullptr,
                TRANSPARENCY_ONE_PEN, 0);
    }
}

struct Column {
    int x, y;
};
// Finds where column k of a group starts. The position words of groups 0, 1 and 2 lie at bytes 4,
// 8 and 12 of the column's 0x80-byte block. The top bit of the y word is the lowest bit of x, and
// y counts upwards: the words 0x0040 and 0x8010 give x = 129 and y = -16.
Column column_position(uint32_t k, int group) {
    const uint16_t xw = sprite_word(k * 0x80 + 4 + 4 * uint32_t(group));
    const uint16_t yw = sprite_word(k * 0x80 + 6 + 4 * uint32_t(group));
    return {signed9((xw << 1) + (yw >> 15)), -signed9(yw)};
}

// Moves one 16-line tile down. 240 goes to 256, but 256 goes to 272 - 512 = -240, so a long column
// wraps to above the screen.
void advance(int& y) {
    y += 16;
    if (y > 256) y -= 512;
}

// Draws sixteen of a group's 32 columns: half = 0 takes columns 0-15 and 0x800 takes 16-31. Each
// tile entry is a colour word followed by a word with the code in bits 0-13, x flip in bit 14 and
// y flip in bit 15.
void timesold_draw_sprites(Bitmap* bitmap, int group, uint32_t half) {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g) return;
    for (uint32_t k = half / 0x80; k < half / 0x80 + 16; k++) {
        Column c = column_position(k, group);
        for (uint32_t t = 0; t < 32; t++) {
            const uint32_t at = 0x1000 * uint32_t(group + 1) + k * 0x80 + 4 * t;
            const uint32_t colour = sprite_word(at) & 0x7F;
            const uint16_t w = sprite_word(at + 2);
            if (colour)
                drawgfx(bitmap, g, w & 0x3FFFu, colour, (w >> 14) & 1, (w >> 15) & 1, c.x, c.y, nullptr,
                        TRANSPARENCY_ONE_PEN, 0);
            // An undrawn tile still takes its 16 lines, otherwise the tiles below it would move
            // up.
            advance(c.y);
        }
    }
}

// Draws the columns whose byte offset k * 0x80 lies in first..end - 1, so one group can be split
// between two depths. The masks say which bits of the code word are flips and which are the code,
// as this differs between games; a zero mask turns that flip off.
void skyadvnt_draw_sprites(Bitmap* bitmap, int group, uint32_t first, uint32_t end, uint16_t flipx_mask,
                           uint16_t flipy_mask, uint16_t code_mask) {
    const GraphicsSet* g = Machine->gfx[1];
    if (!g) return;
    for (uint32_t k = 0; k < 32; k++) {
        if (k * 0x80 < first || k * 0x80 >= end) continue;
        Column c = column_position(k, group);
        for (uint32_t t = 0; t < 32; t++) {
            const uint32_t at = 0x1000 * uint32_t(group + 1) + k * 0x80 + 4 * t;
            const uint16_t w = sprite_word(at + 2);
            const uint32_t code = w & code_mask;
            if (code >= 0x5000) continue;  // takes no place: the next tile comes here
            const uint32_t colour = sprite_word(at) & 0xFF;
            // Unlike a code of 0x5000 or more, colour 0 leaves a gap, because the position still
            // advances below.
            if (colour)
                drawgfx(bitmap, g, code, colour, (w & flipx_mask) ? 1 : 0, (w & flipy_mask) ? 1 : 0, c.x, c.y,
                        nullptr, TRANSPARENCY_ONE_PEN, 0);
            advance(c.y);
        }
    }
}

// Column 31 of group 0 (0xF80 / 0x80) is drawn first and so lies behind everything else. Groups 1
// and 2 follow, and the other 31 columns of group 0 end up on top.
void skyadvnt_sprites(Bitmap* bitmap, uint16_t flipx_mask, uint16_t flipy_mask, uint16_t code_mask) {
    skyadvnt_draw_sprites(bitmap, 0, 0xF80, 0x1000, flipx_mask, flipy_mask, code_mask);
    skyadvnt_draw_sprites(bitmap, 1, 0, 0x1000, flipx_mask, flipy_mask, code_mask);
    skyadvnt_draw_sprites(bitmap, 2, 0, 0x1000, flipx_mask, flipy_mask, code_mask);
    skyadvnt_draw_sprites(bitmap, 0, 0, 0xF80, flipx_mask, flipy_mask, code_mask);
}

// Each column has a single position word, x in the low byte and y in the high byte, inside its
// 0x40-byte block. The tiles of group g start at 0x800 * g, which is why the callers use groups 1
// to 3 only.
void kyros_draw_sprites(Bitmap* bitmap, int group) {
    for (uint32_t k = 0; k < 32; k++) {
        const uint16_t pos = sprite_word(k * 0x40 + 2 * uint32_t(group));
        const int x = pos & 0xFF;
        int y = pos >> 8;
        for (uint32_t t = 0; t < 32; t++) {
            const uint16_t w = sprite_word(0x800 * uint32_t(group) + k * 0x40 + 2 * t);
            const uint32_t c = w & 0x0FFFu;
            // These two codes draw nothing but still take up eight lines.
            if (c != 0 && c != 0x26) {
                // Bits 10-11 of the code choose one of four graphics sets and the low ten bits the
                // tile in it: 0x0C05 is tile 5 of set 3.
                const GraphicsSet* g = Machine->gfx[c >> 10];
                if (g) drawgfx(bitmap, g, c & 0x3FF, 0, 0, (w >> 12) & 1, x, y, nullptr, TRANSPARENCY_ONE_PEN, 0);
            }
            y += 8;
            if (y > 256) y -= 512;
        }
    }
}

void paddlema_draw_sprites(Bitmap* bitmap, int group) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g) return;
    for (uint32_t k = 0; k < 32; k++) {
        const uint16_t pos = sprite_word(k * 0x40 + 2 * uint32_t(group));
        const int x = (pos & 0xFF) - 16;
        // The y byte counts upwards from the top line, so 0x20 starts the column at -32.
        int y = -(pos >> 8);
        for (uint32_t t = 0; t < 32; t++) {
            const uint32_t c = sprite_word(0x800 * uint32_t(group) + k * 0x40 + 2 * t) & 0x3FFFu;
            // All tiles come from one set with a fixed colour of 1, and 0x3000 is a third code
            // that draws nothing.
            if (c != 0 && c != 0x26 && c != 0x3000)
                drawgfx(bitmap, g, c, 1, 0, 0, x, y, nullptr, TRANSPARENCY_ONE_PEN, 0);
            y += 8;
            if (y > 256) y -= 512;
        }
    }
}

// The idle word at `offset` of the work RAM.
uint16_t idle_word(uint32_t offset) { return word_ram_get(alpha68k_work_ram, WORK_BYTES, offset); }

// At the given program counter, a word with an empty high byte means there is nothing to do yet,
// so the CPU sleeps until its next interrupt. The value returned has bit 8 set, 0x0034 reading as
// 0x0134, while the RAM keeps its word. Reads from other places see the true word.
uint32_t timesold_style_idle(uint32_t pc) {
    const uint16_t v = idle_word(0x0008);
    if (active_cpu_pc() == pc && !(v & 0xFF00)) {
        suspend_active_cpu_until_interrupt();
        return (v & 0xFFu) | 0x100u;
    }
    return v;
}

}  // namespace

uint32_t alpha68k_controls_r(uint32_t) { return (read_input_port(0) & 0xFF) | (read_input_port(1) & 0xFF) << 8; }
uint32_t kyros_coins_r(uint32_t) { return (read_input_port(2) & 0xFF) << 8; }
uint32_t alpha68k_dsw_r(uint32_t) { return read_input_port(3) & 0xFF; }
// The switches fill the low byte. The high byte has a 0 at the rotary position, so position 3
// gives 0xF7; positions 8-11 fall outside it and leave 0xFF, and alpha68k_rotary_low_r reports
// those.
uint32_t timesold_dsw_rotary_r(uint32_t) {
    return ((read_input_port(3) & 0xFF) + 256 * (~(1u << rotary(5)))) & 0xFFFF;
}
uint32_t alpha68k_rotary_p2_r(uint32_t) { return (~(1u << rotary(6)) << 8) & 0xFF00u; }
// Reports positions 8-11 of both rotaries, active low: port 6 in bits 12-15 and port 5 in bits
// 8-11. Position 9 clears bit 13 for port 6 and bit 9 for port 5.
uint32_t alpha68k_rotary_low_r(uint32_t) {
    return ((~(1u << rotary(6)) << 4) & 0xF000u) | (~(1u << rotary(5)) & 0x0F00u);
}

void alpha68k_sound_command_w(uint32_t, uint32_t data) { write_sound_latch1_w(0, data & 0xFF); }

// A write of the high byte alone selects the character bank.
void skyadvnt_sound_w(uint32_t, uint32_t data) {
    if ((data >> 16) == 0x00FF)
        alpha68k_set_char_bank(int((data >> 8) & 0xFF));
    else
        write_sound_latch1_w(0, data & 0xFF);
}

uint32_t alpha68k_textram_r(uint32_t offset) { return text_word(offset); }

// A write of the even (high) byte alone stores that byte in bits 0-7.
void alpha68k_textram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!videoram || offset + 2 > TEXT_BYTES) return;
    const uint16_t v = (data >> 16) == 0x00FF ? static_cast<uint16_t>((data >> 8) & 0xFF) : static_cast<uint16_t>(data);
    std::memcpy(videoram + offset, &v, 2);
}

// The 16 KB window at 0xC000: CPU 2's region from 0x10000 in steps of
// 0x4000; a window past the region shows a page of 0xFF.
void alpha68k_z80_bank_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    // Bank 3 starts at 0x1C000 and needs a region of at least 0x20000 bytes, since the whole
    // window must fit.
    const int64_t at = 0x10000 + int64_t(data & 0xFF) * 0x4000;
    if (rom && at + 0x4000 <= memory_region_size(MEMREGION_CPU2)) {
        set_memory_bank(7, rom + at);
        return;
    }
    logerror("alpha68k: sound bank %u lies past the sound ROM\n", data & 0xFF);
    set_memory_bank(7, memory_ff_page(0x4000));
}

int32_t kyros_vblank_irq() { return interrupt_loop_index() != 0 ? 2 : 1; }

uint32_t timesold_idle_r(uint32_t) { return timesold_style_idle(0x9EA2); }
uint32_t skysoldr_idle_r(uint32_t) { return timesold_style_idle(0x1F4E); }
uint32_t gangwars_idle_r(uint32_t) {
    const uint16_t v = idle_word(0x0206);
    // The CPU is suspended at this address whatever the word holds. The result is the word plus 2,
    // cut to eight bits, so 0xFF reads as 0x01.
    if (active_cpu_pc() == 0xBBCA) {
        suspend_active_cpu_until_interrupt();
        return (v + 2u) & 0xFFu;
    }
    return v;
}

void alpha68k_palette_w(uint32_t offset, uint32_t data) {
    const uint32_t bytes = uint32_t(Machine->drv->total_colors) * 2;
    offset &= ~1u;
    if (!palette_ram || offset + 2 > bytes) return;
    const uint16_t old = word_ram_get(palette_ram, bytes, offset);
    // The upper half of data is the mask of bits to keep. An old word 0x1234 and data 0x00FF5600
    // give 0x5634.
    const uint16_t w = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(palette_ram + offset, &w, 2);
    set_colour(int(offset / 2), w);
}

// The PROM holds 256 entries for each gun, one gun after the other, with four bits used per entry.
// The weights add up to 255, and the value 5 gives 0x0E + 0x43 = 81. Without a PROM all colours
// are black.
void kyros_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 256; i++) {
        colortable[i] = static_cast<uint16_t>(i);
        for (int gun = 0; gun < 3; gun++) {
            const uint8_t b = color_prom ? color_prom[i + 256 * gun] : 0;
            palette[3 * i + gun] =
                static_cast<uint8_t>(0x0E * (b & 1) + 0x1F * ((b >> 1) & 1) + 0x43 * ((b >> 2) & 1) + 0x8F * ((b >> 3) & 1));
        }
    }
}

// The byte offset selects the action; the data is ignored.
void timesold_char_bank_w(uint32_t offset, uint32_t) {
    switch (offset) {
        case 0x10:
        case 0x18:
        case 0x50:
        case 0x58: break;
        case 0x20: alpha68k_latch_28 = alpha68k_latch_60 = alpha68k_latch_68 = alpha68k_char_bank = 0; break;
        case 0x28: alpha68k_latch_28 = 1; break;
        case 0x30:
            // With both latches set the second test wins, and with neither the bank stays as it
            // was. Offsets 0x60, 0x28, 0x30 in turn select bank 1; 0x20, 0x68, 0x70 select bank 6.
            if (alpha68k_latch_68) alpha68k_char_bank = alpha68k_latch_60 ? 3 : 2;
            if (alpha68k_latch_28) alpha68k_char_bank = alpha68k_latch_60 ? 1 : 0;
            break;
        case 0x60:
            alpha68k_latch_68 = alpha68k_latch_28 = alpha68k_char_bank = 0;
            alpha68k_latch_60 = 1;
            break;
        case 0x68: alpha68k_latch_68 = 1; break;
        case 0x70:
            if (alpha68k_latch_68) alpha68k_char_bank = alpha68k_latch_60 ? 7 : 6;
            if (alpha68k_latch_28) alpha68k_char_bank = alpha68k_latch_60 ? 5 : 4;
            break;
        default: logerror("%04x \n", offset); break;
    }
}

void alpha68k_set_char_bank(int value) { alpha68k_char_bank = value & 0x0F; }

void kyros_video_update(Bitmap* bitmap, int32_t) {
    bitmap_paint_rect(bitmap, 1, &Machine->drv->visible_area);
    // Later groups cover earlier ones, so group 1 is in front here.
    for (int g : {2, 3, 1}) kyros_draw_sprites(bitmap, g);
}

void paddlema_video_update(Bitmap* bitmap, int32_t) {
    fill_backdrop(bitmap);
    for (int g : {3, 2, 1}) paddlema_draw_sprites(bitmap, g);
}

void timesold_video_update(Bitmap* bitmap, int32_t) {
    // Marking goes first because it also sets the backdrop colour and applies the palette that the
    // fill and the drawing rely on.
    mark_colours(false);
    fill_backdrop(bitmap);
    for (int g : {1, 0, 2})
        for (uint32_t half : {0u, 0x800u}) timesold_draw_sprites(bitmap, g, half);
    draw_characters(bitmap, false);
}

void skyadvnt_video_update(Bitmap* bitmap, int32_t) {
    mark_colours(true);
    fill_backdrop(bitmap);
    const bool skyadvnt = Machine->gamedrv && !std::strcmp(Machine->gamedrv->name, "skyadvnt");
    // Bit 15 of the code word flips vertically in skyadvnt and horizontally in the other games
    // that use this routine.
    skyadvnt_sprites(bitmap, skyadvnt ? 0 : 0x8000, skyadvnt ? 0x8000 : 0, 0x7FFF);
    draw_characters(bitmap, false);
}

void sbasebal_video_update(Bitmap* bitmap, int32_t) {
    mark_colours(true);
    fill_backdrop(bitmap);
    // Two flip bits leave 14 bits of code, at most 0x3FFF, so the test for 0x5000 never drops a
    // tile here.
    skyadvnt_sprites(bitmap, 0x4000, 0x8000, 0x3FFF);
    draw_characters(bitmap, true);
}

void alpha68k_unmarked_video_update(Bitmap* bitmap, int32_t) {
    set_backdrop(4095);
    palette_apply_changes();
    fill_backdrop(bitmap);
    skyadvnt_sprites(bitmap, 0x8000, 0, 0x7FFF);
    draw_characters(bitmap, true);
}

void alpha68k_reset_state() { alpha68k_char_bank = alpha68k_latch_28 = alpha68k_latch_60 = alpha68k_latch_68 = 0; }
