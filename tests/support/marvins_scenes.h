// Synthetic sets for the Marvin's Maze board: CPU A runs the Z80 board scene
// program with its RAM at 0xD800 (the background area's plain half); CPU B
// runs it with its RAM at 0xDC00, reached through its video handlers, so
// both counters end in CPU A's memory. The sound CPU runs a small program
// that sets the wave voice and both AYs' tone A, then loops reading a chosen
// address. Graphics: element 0 transparent, 1 solid pen 1, 2 a marker
// (pen 2 left, pen 3 right half); the PROMs give entry e the bytes e & 15,
// (e >> 4) & 15, (e >> 8) & 3.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

constexpr uint16_t MARVINS_A_RAM = 0xD800;
constexpr uint16_t MARVINS_B_RAM = 0xDC00;
constexpr uint16_t MARVINS_SOUND_RAM = 0xE000;

// CPU B's scene RAM lands at CPU A's MARVINS_B_RAM on both CPU B maps.
Z80BoardScene marvins_a_scene();
Z80BoardScene marvins_b_scene(const char* game = "marvins");

// A CPU A program that counts its NMIs (at MARVINS_A_RAM) and IRQs (+ 2) and
// writes `value` to `address` from its main loop once `irqs` IRQs were
// counted (a write from outside the interrupt routines, so an NMI it causes
// does not nest).
void build_marvins_late_writer(uint16_t address, uint8_t value, uint8_t irqs, std::vector<uint8_t>& rom);

struct MarvinsSound {
    uint16_t loop_read = 0x4000;  // read again and again (0x4000 fetches the command, 0xA000 acknowledges)
    bool wave = false;            // set the wave voice: divisor, then data
    uint8_t divisor = 0, data = 0xFF;
    uint16_t ay_period[2] = {0, 0};  // tone A of each AY (0: left silent)
};
void build_marvins_sound(const MarvinsSound& s, std::vector<uint8_t>& rom);

RegionImages marvins_images(const GameEntry* game, const Z80BoardScene& a, const Z80BoardScene& b,
                            const MarvinsSound& sound = {});

// The colour PROM entry e gives (0xRRGGBB).
uint32_t marvins_rgb(int entry);

}  // namespace vt
