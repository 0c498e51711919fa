// A synthetic scene for the Atari System 1 games, shared by their tests and
// benchmark. The 68010 sets colours, puts two playfield tiles, three alpha
// cells, one object and one timer object (top line 120) in bank 0, lets the
// 6502 run, starts a joystick conversion, sends a sound command and writes
// the EEPROM; its interrupt routines acknowledge each source and keep what
// they read. The 6502 plays what the scene asks for (YM2151, POKEY, speech
// bytes through the 6522) and keeps reading its switches.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::atarisy1 {

constexpr uint32_t RAM = 0x400000;
// What the main CPU keeps.
constexpr uint32_t JOY_FIRST = RAM + 0x100;    // the first joystick read
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;  // the EEPROM word before the write
constexpr uint32_t SWITCHES = RAM + 0x106;     // 0xF60000 at each vblank
constexpr uint32_t INT_STATE = RAM + 0x108;    // 0x2E0000 in the scanline interrupt
constexpr uint32_t JOY_SECOND = RAM + 0x10A;   // the joystick read by the level-2 routine
constexpr uint16_t SOUND_COMMAND = 0x5A, EEPROM_VALUE = 0x5A;
// The 6502 keeps its switches here and counts its loop (16 bits).
constexpr uint16_t SOUND_SWITCHES = 0x0200, SOUND_LOOPS = 0x0202;

constexpr int TIMER_LINE = 120;
constexpr int OBJECT_X = 100, OBJECT_Y = 100;
// Colours (0xRRGGBB).
constexpr uint32_t TILE = 0xFF0000;      // playfield tile 1 at (16, 16)
constexpr uint32_t TILE2 = 0x00FF00;     // tile 2 at (40, 160)
constexpr uint32_t BANKED = 0xFFFF00;    // tile 1 through lookup entries 128-255
constexpr uint32_t OBJECT = 0xFF00FF;    // object pen 5 (column 0 transparent)
constexpr uint32_t ALPHA = 0xFFFFFF;     // alpha char 1 at (80, 8)
constexpr uint32_t ALPHA_ZERO = 0x0000FF;  // alpha code 0, opaque, at (96, 8)

struct Scene {
    bool ym2151 = false;
    bool pokey = false;
    bool speech = false;
    bool write_eeprom = true;
    // The scanline interrupt writes vscroll 0 first thing; tile 1 at row 0,
    // column 30 shows where the playfield's line 0 lands.
    bool vscroll_in_timer = false;
    // Tile 1 through lookup entry 1 (bank 2) at row 25, column 30 (x 240, y 200).
    bool bank2_tile = false;
};

RegionImages regions(const char* game, const Scene& scene = {});

}  // namespace vt::atarisy1
