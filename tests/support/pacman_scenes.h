// Synthetic programs and ROM images for the Pac-Man family boards (Pac-Man,
// Pengo, Jr. Pac-Man): a program that fills video and colour RAM with a known
// pattern, places sprites, sets the board's latches, writes the sound
// registers, enables interrupts and halts; its interrupt routine counts frames
// into RAM, copies the input ports into RAM (and ANDs them into a sticky copy)
// and kicks the watchdog. Graphics ROMs hold solid tiles and one asymmetric
// marker; colour PROMs hold known bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt {

// A generic synthetic program: copies blocks from ROM tables, writes single
// bytes, then enables interrupts (IM 1) and loops on HALT.
struct SynthProgram {
    uint16_t stack = 0;
    uint16_t counter = 0;               // 16-bit frame counter; port copies and sticky copies follow
    std::vector<uint16_t> port_reads;   // addresses read by the interrupt routine
    uint16_t watchdog = 0;              // 0: none
    uint16_t irq_enable = 0;
    uint16_t table_base = 0x2000;       // where the block data lives in ROM
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;  // (destination, data)
    std::vector<std::pair<uint16_t, uint8_t>> pokes;               // (address, value), in order
};
// Writes the program into rom (from address 0; tables at table_base).
void build_synth_program(const SynthProgram& p, std::vector<uint8_t>& rom);

// RAM addresses the interrupt routine fills: counter, counter+2+i = port i as
// last read, counter+2+n+i = port i ANDed over every frame.
inline uint16_t port_copy_address(const SynthProgram& p, size_t i) { return static_cast<uint16_t>(p.counter + 2 + i); }
inline uint16_t sticky_address(const SynthProgram& p, size_t i) {
    return static_cast<uint16_t>(p.counter + 2 + p.port_reads.size() + i);
}

// One sprite entry as the program places it.
struct SpriteEntry {
    uint8_t code = 0, colour = 0;
    bool flipx = false, flipy = false;
    uint8_t x_reg = 0, y_reg = 0;  // the raw x and y bytes (screen x = 272 - x_reg, y = y_reg - 31)
};

struct SceneOptions {
    bool flip = false;
    bool sound_enable = true;
    uint32_t frequency = 4817;  // voice 0, 20 bits: about 441 Hz at 96 kHz
    uint8_t volume = 15;
    bool gfx_bank = false;      // Pengo
    uint8_t palette_bank = 0, colortable_bank = 0, bg_priority = 0, char_bank = 0, sprite_bank = 0, scroll = 0;  // Jr.
    std::vector<SpriteEntry> sprites;  // index = sprite entry (0-7)
    std::vector<std::pair<uint16_t, uint8_t>> rom_bytes;    // program ROM bytes set after the program is built
    std::vector<std::pair<uint16_t, uint8_t>> extra_pokes;  // writes the program makes after its set-up
};

// The board's addresses.
struct BoardAddresses {
    uint16_t video, colour;  // colour 0: the board has no colour RAM
    uint16_t video_size;
    uint16_t sprite, sprite2, sound_regs, irq_enable, sound_enable, flip;
    uint16_t counter, stack;
    std::vector<uint16_t> ports;
    uint16_t watchdog;
};
const BoardAddresses& pacman_addresses();
const BoardAddresses& pengo_addresses();
const BoardAddresses& jrpacman_addresses();

// The scene's program and ROM images for each board.
SynthProgram pacman_program(const SceneOptions& o);
SynthProgram pengo_program(const SceneOptions& o);
SynthProgram jrpacman_program(const SceneOptions& o);
RegionImages pacman_images(const SceneOptions& o);
RegionImages pengo_images(const SceneOptions& o);
RegionImages jrpacman_images(const SceneOptions& o);

// The pattern written into video and colour RAM: character code and colour
// code of a video RAM offset. The marker cell holds tile 4 in colour 1.
uint8_t scene_tile(uint32_t offset);
uint8_t scene_colour(uint32_t offset);
constexpr uint32_t MARKER_OFFSET = 0xA3;  // Pac-Man and Pengo: screen column 5, row 3
constexpr uint32_t JR_MARKER_OFFSET = 5 * 32 + 7;  // Jr.: playfield row 5, column 7

// Tile pens: tiles 0-3 solid in pens 0-3; tile 4 the marker (top row pen 1,
// left column pen 2, top-left pixel pen 3, rest pen 0). Sprites: 0 blank,
// 1 the marker (16 x 16), 2 solid pen 2, 3 solid pen 1.
uint8_t tile_pen(int tile, int x, int y);
uint8_t sprite_pen(int sprite, int x, int y);

// Colour PROM bytes and lookup values the images hold.
uint8_t scene_colour_prom(int i);
uint8_t scene_lookup(int colour_code, int pen);         // Pac-Man, Pengo bank 0, Jr. first half
uint8_t scene_lookup_bank1(int colour_code, int pen);   // Pengo bank 1 (raw PROM byte at 0x100 + 4c + p)
uint8_t jr_prom_b(int i);                              // Jr.'s second colour PROM
// A PROM byte's colour as 0xRRGGBB by the weighted-bit rule.
uint32_t prom_rgb(uint8_t b);
uint32_t jr_rgb(int colour);

// The sound: waveform 0 of the wave PROM is a square wave.
void write_wave_prom(std::vector<uint8_t>& prom);

}  // namespace vt
