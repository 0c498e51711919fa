// SNK 68000 board. Character entries are word pairs, column-major; the
// sprite RAM holds three groups of 32 columns, each column a position pair
// and 32 stacked 16 x 16 tiles. The palette is 2,048 words of 5-bit guns
// (four bits plus a low bit from the top nibble).
#include "boardvideo/snk68.h"

#include <cstring>
#include <initializer_list>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "soundchips/upd7759.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Serves a 68000 board's input reads, sound commands and video, keeping big-endian-style words as
// low byte first in the shared RAM arrays. Writes arrive as a keep-mask in the upper 16 bits and
// new data in the lower 16; character writes also invalidate their tilemap cell. A video update
// fetches tiles, settles the palette, fills the background, draws the sprite groups in a fixed
// order and lays the character tilemap on top. The start routine must have created the tilemap, or
// the update returns without drawing.
Tilemap* snk68_fg_tilemap = nullptr;
int snk68_sprite_flip_axis = 0;
uint8_t snk68_invert_controls = 0;

namespace {

constexpr uint32_t VIDEO_BYTES = 0x1000;
constexpr uint32_t SPRITE_BYTES = 0x8000;
constexpr uint32_t PALETTE_BYTES = 0x1000;
constexpr int SPRITE_SET = 1;

// An odd offset is rounded down to its word, and a null array or an offset past the end reads as
// 0, so callers can scan without checks of their own.
uint16_t word_at(const uint8_t* ram, uint32_t bytes, uint32_t offset) {
    offset &= ~1u;
    if (!ram || offset + 1 >= bytes) return 0;
    return static_cast<uint16_t>(ram[offset] | ram[offset + 1] << 8);
}

void put_word(uint8_t* ram, uint32_t bytes, uint32_t offset, uint16_t v) {
    offset &= ~1u;
    if (!ram || offset + 1 >= bytes) return;
    ram[offset] = static_cast<uint8_t>(v);
    ram[offset + 1] = static_cast<uint8_t>(v >> 8);
}

// Bits set in the upper half of data keep their old value. With old 0x1234 and data 0xFF000056 the
// result is 0x1256, a write of the low byte alone.
uint16_t masked(uint16_t old, uint32_t data) { return static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF)); }

// Wraps to the range -256 to 255 using the low nine bits: 255 stays 255, 256 becomes -256 and 511
// becomes -1.
int signed9(int v) { return ((v + 256) & 511) - 256; }

// A null or empty set gives 0, which also avoids a division by zero.
uint32_t reduce(const GraphicsSet* g, uint32_t code) {
    return g && g->total_elements > 0 ? code % uint32_t(g->total_elements) : 0;
}

// The code's upper four bits come from the top nibble of the second word: w0 = 0x0041 and w1 =
// 0x3005 give tile 0x341 in colour 5.
void pow_fg_tile_callback(int col, int row) {
    const uint32_t at = uint32_t(col) * 128 + uint32_t(row) * 4;
    const uint16_t w0 = word_at(videoram, VIDEO_BYTES, at), w1 = word_at(videoram, VIDEO_BYTES, at + 2);
    const GraphicsSet* g = Machine->gfx[0];
    tile_info_set(g, reduce(g, ((w1 & 0xF000u) >> 4) | (w0 & 0xFFu)), w1 & 0x0Fu);
    tile_info.flags = 0;
}

// Only the first word of the pair counts here: 0x7123 is tile 0x123 in colour 7.
void searchar_fg_tile_callback(int col, int row) {
    const uint16_t w0 = word_at(videoram, VIDEO_BYTES, uint32_t(col) * 128 + uint32_t(row) * 4);
    const GraphicsSet* g = Machine->gfx[0];
    tile_info_set(g, reduce(g, w0 & 0x0FFFu), uint32_t(w0) >> 12);
    tile_info.flags = 0;
}

uint16_t sprite_word(uint32_t offset) { return word_at(spriteram, SPRITE_BYTES, offset); }

// One half (16 columns) of one group.
void draw_sprites(Bitmap* bitmap, bool sar, int group, uint32_t half) {
    const GraphicsSet* g = Machine->gfx[SPRITE_SET];
    if (!g) return;
    // The first 0x1000 bytes hold positions, and each group's tiles fill a 0x1000 block after
    // them. Group 2 has its position pair at byte 12 of a column and its tiles from 0x3000.
    const uint32_t pos = 4 + 4 * uint32_t(group), area = 0x1000 * uint32_t(group + 1);
    for (uint32_t k = 0; k < 16; k++) {
        const uint32_t column = half + k * 0x80;
        const uint16_t xw = sprite_word(column + pos), yw = sprite_word(column + pos + 2);
        // The x position is split: its low four bits sit at the top of the y word. With xw =
        // 0x000A and yw = 0x5000, x is 160 + 5 = 165.
        const int x = signed9((xw << 4) + (yw >> 12));
        // The stored y counts upwards, hence the negation: 0x1F0 is -16 as a nine-bit value and
        // puts the column's first tile at y 16.
        int y = -signed9(yw);
        for (uint32_t t = 0; t < 32; t++) {
            const uint32_t at = area + column + t * 4;
            const uint32_t colour = sprite_word(at) & 0x7Fu;
            const uint16_t w = sprite_word(at + 2);
            // Colour 0 marks an empty slot. It is not drawn, but y still moves on so that the
            // tiles below keep their places.
            if (colour) {
                uint32_t code;
                int fx, fy;
                if (sar) {
                    code = w & 0x7FFFu;
                    // Ends the whole column, not just this tile; the check is reached only for a
                    // nonzero colour.
                    if (code >= 0x6000) break;
                    const int flip = (w & 0x8000) ? 1 : 0;
                    fx = snk68_sprite_flip_axis ? 0 : flip;
                    fy = snk68_sprite_flip_axis ? flip : 0;
                } else {
                    code = w & 0x3FFFu;
                    fx = (w & 0x4000) ? 1 : 0;
                    fy = (w & 0x8000) ? 1 : 0;
                }
                drawgfx(bitmap, g, code, colour, fx, fy, x, y, nullptr, TRANSPARENCY_ONE_PEN, 0);
            }
            y += 16;
            // Columns wrap within 512 lines: a tile at 256 is followed by one at 272 - 512 = -240.
            if (y > 256) y -= 512;
        }
    }
}

// Scans all three tile blocks, on screen or not, and collects per colour a bit mask of the pens
// its tiles use. The scan must mirror the code masks in draw_sprites, or a drawn colour could go
// unmarked.
void mark_sprite_colours(bool sar) {
    if (!colors_in_use) return;
    const GraphicsSet* g = Machine->gfx[SPRITE_SET];
    if (!g || g->total_elements <= 0) return;
    uint32_t masks[128] = {};
    for (uint32_t at = 0x1000; at < 0x4000; at += 4) {
        const uint32_t colour = sprite_word(at) & 0x7Fu;
        uint32_t code = sprite_word(at + 2);
        if (sar) {
            if (!colour) continue;
            code &= 0x7FFF;
            if (code >= 0x6000) code = 0;
        } else {
            code &= 0x3FFF;
        }
        // The code is reduced because it indexes pen_usage directly; without that table every pen
        // counts as used.
        masks[colour] |= g->pen_usage ? g->pen_usage[reduce(g, code)] : ~0u;
    }
    const int base = Machine->drv->gfxdecodeinfo ? Machine->drv->gfxdecodeinfo[SPRITE_SET].color_codes_start : 0;
    const int total = Machine->drv->total_colors;
    // Colour 0 is never drawn and pen 0 is transparent, so neither is marked. Colour 3, pen 5
    // marks entry base + 53.
    for (int c = 1; c < 128; c++)
        for (int p = 1; p < 16; p++)
            if ((masks[c] >> p) & 1) {
                const int colour = base + c * 16 + p;
                if (colour < total) colors_in_use[colour] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
            }
}

void update(Bitmap* bitmap, bool sar) {
    if (!snk68_fg_tilemap) return;
    tilemap_fetch_tiles(snk68_fg_tilemap);
    // The reset has to precede the marking, and the marking has to precede palette_apply_changes,
    // which works from these usage flags.
    palette_reset_used_colors();
    mark_sprite_colours(sar);
    transparent_color_index = 2047;
    if (colors_in_use && Machine->drv->total_colors > 2047)
        colors_in_use[2047] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    // A changed palette makes the tilemap's cached pixels stale, so they are all invalidated
    // before tilemap_paint_tiles rebuilds them.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    bitmap_paint_rect(bitmap, transparent_platform_pen, &Machine->drv->visible_area);
    tilemap_paint_tiles(nullptr);
    if (sar) {
        // Later groups cover earlier ones, so group 0 ends up in front.
        for (int group : {1, 2, 0})
            for (uint32_t half : {0u, 0x800u}) draw_sprites(bitmap, true, group, half);
    } else {
        // Group 0 is split here: its first 16 columns go behind group 2 and its last 16 in front,
        // so the six calls cannot be folded into a plain loop over groups.
        draw_sprites(bitmap, false, 1, 0);
        draw_sprites(bitmap, false, 1, 0x800);
        draw_sprites(bitmap, false, 0, 0);
        draw_sprites(bitmap, false, 2, 0);
        draw_sprites(bitmap, false, 2, 0x800);
        draw_sprites(bitmap, false, 0, 0x800);
    }
    tilemap_copy_to_bitmap(bitmap, snk68_fg_tilemap, 0);
}

uint32_t port_low(int port) { return read_input_port(port) & 0xFFu; }

}  // namespace

uint32_t snk68_controls_r(uint32_t) { return port_low(0) | port_low(1) << 8; }
uint32_t snk68_coins_r(uint32_t) { return port_low(2); }
uint32_t snk68_dsw1_r(uint32_t) { return port_low(3) << 8; }
uint32_t snk68_dsw2_r(uint32_t) { return port_low(4) << 8; }

// Offsets 0, 2 and 4 select ports 0, 1 and 2. The XOR with 0xFF flips all eight bits while the
// latch is set.
uint32_t snk68_inverted_controls_r(uint32_t offset) {
    const int port = int(offset / 2);
    if (port > 2) return 0;
    return port_low(port) ^ snk68_invert_controls;
}

// A write of the high byte alone leaves the latch.
void snk68_invert_controls_w(uint32_t, uint32_t data) {
    if ((data >> 16) & 0xFF) return;
    snk68_invert_controls = (data & 0xFF) == 7 ? 0xFF : 0x00;
}

// Scales 256 values onto 12 positions, rounding down: 21 gives 0, 22 gives 1 and 255 gives 11.
int snk68_rotary_position(uint32_t value) { return int((value & 0xFF) * 12 / 256); }

// Positions 0-7 appear as one low bit in the high byte: position 3 reads 0xF700. Positions 8-11
// fall outside the byte and read 0xFF00; snk68_rotary_low_r reports those.
uint32_t snk68_rotary_p1_r(uint32_t) { return (~(1u << snk68_rotary_position(port_low(5))) << 8) & 0xFF00u; }
uint32_t snk68_rotary_p2_r(uint32_t) { return (~(1u << snk68_rotary_position(port_low(6))) << 8) & 0xFF00u; }
uint32_t snk68_rotary_low_r(uint32_t) {
    const int p1 = snk68_rotary_position(port_low(5)), p2 = snk68_rotary_position(port_low(6));
    // Positions 8-11 of player 1 clear one of bits 8-11, and those of player 2 one of bits 12-15.
    // Player 1 at 9 and player 2 below 8 read 0xFD00.
    return ((~(1u << p2) << 4) & 0xF000u) | (~(1u << p1) & 0x0F00u);
}
uint32_t snk68_status_r(uint32_t) { return 0x0100; }

void snk68_sound_command_w(uint32_t, uint32_t data) {
    // The command is the high byte of the word. It is latched before the NMI is raised so that the
    // sound CPU finds the new value.
    write_sound_latch1_w(0, (data >> 8) & 0xFF);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
}

// Stops the sample playing, latches the new number and starts it.
void snk68_upd7759_w(uint32_t, uint32_t data) {
    upd7759_reset_line_w(0, 0);
    upd7759_message_w(0, int32_t(data & 0xFF));
    upd7759_start_line_w(0, 0);
}

void snk68_ym3812_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

uint32_t snk68_videoram_r(uint32_t offset) { return word_at(videoram, VIDEO_BYTES, offset); }
void snk68_videoram_w(uint32_t offset, uint32_t data) {
    // Checked here as well as in put_word, because an offset past the end would also name a column
    // beyond the tilemap's 32.
    if (!videoram || (offset & ~1u) + 1 >= VIDEO_BYTES) return;
    put_word(videoram, VIDEO_BYTES, offset, masked(word_at(videoram, VIDEO_BYTES, offset), data));
    // Both words of a pair lead to the same cell: offset 0x106 is column 2, row 1.
    if (snk68_fg_tilemap) tilemap_invalidate_tile(snk68_fg_tilemap, int(offset / 128), int((offset % 128) / 4));
}

uint32_t snk68_spriteram_r(uint32_t offset) { return word_at(spriteram, SPRITE_BYTES, offset); }
// The keep-mask is not applied; the first word of each pair reads its high
// byte as 0xFF.
void snk68_spriteram_w(uint32_t offset, uint32_t data) {
    uint16_t v = static_cast<uint16_t>(data);
    // The forced high byte does not disturb drawing, which uses only the low five bits of an x
    // word and the low seven of a colour word.
    if (!(offset & 2)) v |= 0xFF00;
    put_word(spriteram, SPRITE_BYTES, offset, v);
}

void snk68_palette_w(uint32_t offset, uint32_t data) {
    if (!palette_ram || (offset & ~1u) + 1 >= PALETTE_BYTES) return;
    const uint16_t w = masked(word_at(palette_ram, PALETTE_BYTES, offset), data);
    put_word(palette_ram, PALETTE_BYTES, offset, w);
    // Joins four bits and a low bit into five, then repeats the top three to fill eight: 31
    // becomes 255 and 16 becomes 132. Red's low bit is bit 14, green's bit 13 and blue's bit 12.
    auto gun = [](uint32_t four, uint32_t low) {
        const uint32_t v = (four & 15) << 1 | (low & 1);
        return static_cast<uint8_t>((v << 3) | (v >> 2));
    };
    palette_change_color(int(offset / 2), gun(w >> 8, w >> 14), gun(w >> 4, w >> 13), gun(w, w >> 12));
}

void snk68_sprite_flip_w(uint32_t, uint32_t data) { snk68_sprite_flip_axis = int(data & 4); }

int32_t snk68_video_start() {
    const char* name = Machine->gamedrv ? Machine->gamedrv->name : "";
    // The game's name picks the character format; any other name gets the single-word one.
    const bool pow_tiles = !std::strcmp(name, "pow") || !std::strcmp(name, "powj") || !std::strcmp(name, "streetsm");
    snk68_fg_tilemap = tilemap_new(pow_tiles ? pow_fg_tile_callback : searchar_fg_tile_callback, TILEMAP_TRANSPARENT,
                                   8, 8, 32, 32);
    if (!snk68_fg_tilemap) return 1;
    snk68_fg_tilemap->transparent_pen = 0;
    transparent_color_index = 2047;  // before the program's first palette write
    tilemap_change_scroll_rows(snk68_fg_tilemap, 0);
    tilemap_change_scroll_cols(snk68_fg_tilemap, 0);
    return 0;
}

void pow_video_update(Bitmap* bitmap, int32_t) { update(bitmap, false); }
void searchar_video_update(Bitmap* bitmap, int32_t) { update(bitmap, true); }

void snk68_reset_state() {
    snk68_invert_controls = 0;
    snk68_sprite_flip_axis = 0;
}
