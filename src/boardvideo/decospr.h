// The Data East sprite generator and split palette shared by the 68000 and
// HuC6280 boards of 1988-1990.
//
// Sprite generator: a table of 256 records of four 16-bit words (8 bytes),
// drawn in record order, each a column of 1, 2, 4 or 8 cells of 16 x 16
// growing upwards from its position. Two record layouts exist (A and B); the
// boards differ in code width, colour field, whether the table is written by
// an 8-bit CPU as little-endian byte pairs, how many passes they draw and
// which records each pass takes, and whether a screen flip is honoured.
//
// Split palette: colour i is word i of palette_ram (red in bits 0-7, green
// in bits 8-15) and word i of palette_ram_upper (blue in bits 0-7), both
// 16-bit RAMs of the 68000 bus (host-order words, keep-mask writes).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/gfxtypes.h"

struct GraphicsSet;

enum class DecoSpriteLayout : uint8_t { A, B };

// How a record's colour code is formed.
enum class DecoSpriteColour : uint8_t {
    WORD2_HIGH4,  // layout A: word 2 bits 12-15
    CBUSTER,      // layout B: word 2 bits 9-12, plus 64 when bit 13 is set
    DARKSEAL,     // layout B: word 2 bits 9-13
};

// One board's sprite generator.
struct DecoSpriteGenerator {
    DecoSpriteLayout layout;
    uint16_t code_mask;  // 0x0FFF, 0x1FFF or 0x7FFF
    DecoSpriteColour colour;
    bool byte_pairs;      // table written by an 8-bit CPU (little-endian pairs)
    bool honours_flip;    // a screen flip moves and mirrors the sprites
};

extern const DecoSpriteGenerator deco_sprites_dec0;
extern const DecoSpriteGenerator deco_sprites_stadhero;
extern const DecoSpriteGenerator deco_sprites_actfancr;
extern const DecoSpriteGenerator deco_sprites_madmotor;
extern const DecoSpriteGenerator deco_sprites_vaportra;
extern const DecoSpriteGenerator deco_sprites_cbuster;
extern const DecoSpriteGenerator deco_sprites_darkseal;

// A record as the generator reads it.
struct DecoSpriteEntry {
    bool present = false;   // layout A: word 0 bit 15; layout B: a non-zero code
    bool priority = false;  // layout B word 0 bit 15 (the cbuster pass bit)
    bool flipx = false, flipy = false, flash = false;
    int height_code = 0;    // cells = 1 << height_code
    uint32_t code = 0;      // masked to the generator's width
    uint32_t colour = 0;
    int x = 0, y = 0;       // -256 .. 255
};

constexpr int DECO_SPRITE_RECORDS = 256;
constexpr int DECO_SPRITE_RECORD_BYTES = 8;

// Which records a pass draws.
enum class DecoSpriteSelect : uint8_t {
    ALL,
    COLOUR_MASK,    // (colour AND a) = b
    COLOUR_AT_LEAST,  // colour >= a
    COLOUR_BELOW,   // colour < a
    PRIORITY_SET,   // layout B word 0 bit 15 set
    PRIORITY_CLEAR, // ... clear
};

struct DecoSpritePass {
    DecoSpriteSelect select = DecoSpriteSelect::ALL;
    uint32_t a = 0, b = 0;
};

// Record `index` of a table of `size` bytes (an absent record past its end).
DecoSpriteEntry deco_sprite_entry(const DecoSpriteGenerator& gen, const uint8_t* table, size_t size, int index);

// Draws one pass of the table into the bitmap with the set, clipped to the
// machine's visible area, pen 0 transparent. Flashing records show on even
// frames only. `flip_screen` counts only for generators that honour it.
void deco_draw_sprites(Bitmap* bitmap, const GraphicsSet* gfx, const DecoSpriteGenerator& gen, const uint8_t* table,
                       size_t size, const DecoSpritePass& pass, bool flip_screen);

// Colour marking of a sprite table for a palette that changes at run time:
// for every record (present ones only when `present_only`) the pen usage of
// each of its cells' codes (taken modulo the set's element count) is added to
// its colour code; then the pens 1-15 present in a colour code in use are
// marked used and its pen 0 gets `pen0_mark` (0: not marked). `first_colour` is the palette
// index of the set's colour code 0.
void deco_mark_sprite_colours(const GraphicsSet* gfx, const DecoSpriteGenerator& gen, const uint8_t* table,
                              size_t size, int first_colour, bool present_only, uint8_t pen0_mark);

// Split palette writers (byte offset, data with keep-mask in the upper half):
// store the word into palette_ram (red and green) or palette_ram_upper (blue)
// and recompute the colour. Offsets past the machine's colours are ignored.
void split_palette_rg_w(uint32_t offset, uint32_t data);
void split_palette_b_w(uint32_t offset, uint32_t data);
// Colour offset / 2 from the two stored words, with 8-bit guns.
void split_palette_update_color(uint32_t offset);
