// Synthetic programs and ROM images for the Time Pilot '84 board. CPU A
// (vt::M6809BoardScene, RAM in the shared RAM's upper half) sets the colour
// bank and the scrolls and copies both character layers and the sprite list
// from tables in its ROM; CPU B (its own scene) runs its steps, then waits in
// a loop whose write to 0x4000 sits at a chosen address, counting the loop's
// rounds; the sound program plays one SN76496 tone, may switch a filter and
// reads the timer.
//
// Standard playfield: cell `offs` shows a solid character of pen
// tile_k(offs) % 3 + 1 in colour code tile_k(offs) / 3. Standard side
// layer: every cell the marker character in colour code 9.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct Tp84Sprite {
    uint8_t x = 0, code = 0, attr = 0x40, y = 0;  // y byte 0: drawn at 240, off screen
};

struct Tp84Scene {
    uint8_t bank = 0;
    uint8_t scroll_x = 0, scroll_y = 0;
    std::vector<uint8_t> video, attr;    // empty: the standard playfield
    std::vector<uint8_t> video2, attr2;  // empty: the standard side layer
    std::vector<Tp84Sprite> sprites;     // up to 94
    std::vector<M6809Step> late_steps;   // CPU A
    uint8_t late_irq = 3;
    std::vector<M6809Step> cpub_late_steps;  // at CPU B's eighth IRQ
    // Where the loop's STA 0x4000 starts: at 0xE0EF the write is seen from
    // 0xE0F2, the program counter after the instruction.
    uint16_t cpub_wait_write = 0xE0EF;
};

constexpr uint16_t TP84_RAM = 0x5400;         // CPU A's counters and copies
constexpr uint16_t TP84_CPUB_RAM = 0x6000;    // CPU B's
constexpr uint16_t TP84_CPUB_ROUNDS = 0x6100;  // CPU B's wait-loop rounds, 16 bits

// Characters (2 bits): 1-3 solid pens 1-3, 4 the marker (pen 3 at its
// top-left pixel, 1 along its top row, 2 down its left column), 514 solid
// pen 1. Sprites: 1 the marker, 2 solid pen 2, 3 solid pen 15 (a lookup of 0).
uint32_t tp84_colour(int i);
uint32_t tp84_char_rgb(int colour_code, int pen);    // colour code with its bank bits
uint32_t tp84_sprite_rgb(int colour_code, int pen);
uint8_t tp84_sprite_lookup(int entry);               // tp84_16c.bin

// CPU A's IRQ copies: input ports 0-4, then shared-RAM byte 0x5123.
M6809BoardScene tp84_program(const Tp84Scene& s);
M6809BoardScene tp84_cpub_program(const Tp84Scene& s);

// The sound program: SN76496 `chip` channel 0 at `period`, full volume; a
// write to `filter_address` when non-zero; then 64 timer reads 26 cycles
// apart into sound RAM at TP84_TIMER_READS.
constexpr uint16_t TP84_TIMER_READS = 0x4100;
std::vector<uint8_t> tp84_sound_program(int chip, uint16_t period, uint16_t filter_address);

RegionImages tp84_images(const GameEntry* game, const Tp84Scene& s, const std::vector<uint8_t>& sound = {});

}  // namespace vt
