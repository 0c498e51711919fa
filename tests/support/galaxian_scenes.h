// Synthetic programs and ROM images for the Galaxian board family: a program
// that fills video RAM, the attributes RAM (per-column scroll and colour),
// sprite and bullet RAM from ROM tables, makes a list of single writes (video
// latches, stars, sound), enables the interrupt and halts; its NMI routine
// (and its IRQ routine, for the boards that take an IRQ) counts frames into
// RAM, copies chosen addresses into RAM and ORs them into sticky copies.
// Graphics ROMs are encoded through the machine's own decode list, so the
// same tiles come out whatever the layout.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

struct MachineDescription;

namespace vt {

// Where a board's devices are; 0 = the board has none.
struct GalaxianMap {
    uint16_t ram, video, attributes, sprites, bullets;
    uint16_t in0, in1, in2, watchdog;
    uint16_t irq_enable, stars, flip_x, flip_y;
    uint16_t pitch, tone_volume, lfo, background, noise, shoot;
    uint16_t table_base;  // ROM tables (below any banked area)
};
extern const GalaxianMap galaxian_map;   // G, X, U, W, B, D, A, N
extern const GalaxianMap mooncrst_map;   // M, Q, CK
extern const GalaxianMap kingball_map;   // L
extern const GalaxianMap zigzag_map;     // Z
extern const GalaxianMap scramblb_map;   // S
extern const GalaxianMap jumpbug_map;    // J
extern const GalaxianMap checkmaj_map;   // CJ

struct GalaxianSprite {
    uint8_t y = 0, code = 0, colour = 0, x = 0;  // the four raw bytes (code byte holds the flips)
};

struct GalaxianScene {
    const GalaxianMap* map = &galaxian_map;
    bool flip_x = false, flip_y = false;
    bool stars = true;
    uint8_t pitch = 255, tone_volume = 0;
    std::vector<uint8_t> video;        // 0x400 bytes; empty: the standard pattern
    std::vector<uint8_t> attributes;   // 64 bytes; empty: the standard scroll and colours
    std::vector<GalaxianSprite> sprites;  // up to 8 (16 on Zig Zag)
    std::vector<std::pair<uint8_t, uint8_t>> bullets;  // (y byte, x byte), up to 8
    std::vector<std::pair<uint16_t, uint8_t>> pokes;   // more writes, in order, before the interrupt is enabled
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;  // OUT (port), value, after the pokes
    std::vector<uint16_t> reads;  // extra addresses the interrupt routine copies
    std::vector<std::pair<uint16_t, uint8_t>> rom_bytes;  // program ROM bytes set after the program is built
};

// RAM the interrupt routines fill: NMI count (16 bits), IRQ count (16 bits),
// then per copied address its last value and its sticky OR.
struct GalaxianRam {
    uint16_t nmi_count, irq_count, copies;
    size_t reads;
    uint16_t copy(size_t i) const { return static_cast<uint16_t>(copies + i); }
    uint16_t sticky(size_t i) const { return static_cast<uint16_t>(copies + reads + i); }
};
// The addresses copied, in order: in0, in1, in2, then the scene's reads.
std::vector<uint16_t> galaxian_reads(const GalaxianScene& s);
GalaxianRam galaxian_ram(const GalaxianScene& s);

// Standard pattern: video RAM cell (column, row) holds tile 0x41 + row % 3;
// column c scrolls by 3c + 1 and has colour code c % 8.
uint8_t galaxian_scene_tile(int col, int row);
uint8_t galaxian_scene_scroll(int col);
uint8_t galaxian_scene_colour(int col);

// Pens of the character tiles and sprites the graphics ROM holds:
//   0x41-0x43 solid pens 1-3; 0x44 marker (top row pen 1, left column pen 2,
//   top-left pen 3); 0x141 solid pen 3, 0x181 solid pen 2 (the banks);
//   sprites 1 marker, 2 solid pen 2, 3 solid pen 1, 65 solid pen 3.
//   Character 0 row 0 holds the bullet's bits; everything else is pen 0.
uint8_t galaxian_char_pen(int code, int x, int y);
uint8_t galaxian_sprite_pen(int code, int x, int y);

// The colour PROM's bytes and their colour (0xRRGGBB) by the board's weights.
uint8_t galaxian_prom(int i);
uint32_t galaxian_prom_rgb(uint8_t b);
// Colour of pen p in colour code c (pen 0 is always colour 0).
uint32_t galaxian_code_rgb(int code, int pen);
// The colour the standard pattern shows at screen pixel (x, y) under the flips.
uint32_t galaxian_scene_rgb(int x, int y, bool flip_x, bool flip_y);
// The 64 star colours (32 + j).
uint32_t galaxian_star_rgb(int j);

void build_galaxian_program(const GalaxianScene& s, std::vector<uint8_t>& rom);
// All regions of a game's ROM list: the program, the graphics encoded by the
// machine's decode list, the PROM; CPU 2's region gets `sound_program`.
RegionImages galaxian_images(const GameEntry* game, const GalaxianScene& s,
                             const std::vector<uint8_t>& sound_program = {});

}  // namespace vt
