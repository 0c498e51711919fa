// Synthetic scenes of the Track & Field board and its sound board: a main
// 6809 program that fills the character, sprite and scroll RAMs and sets the
// flip, and a sound Z80 program that reads the timer at fixed distances and
// counts the interrupts the trigger raises; the graphics, colour PROMs and a
// small speech ROM (a phrase table and a few frames) they show.
//
// Characters: element k is solid pen k % 15 + 1 (element 0 is blank).
// Sprites: element 1 has pen 1 + x % 15 in column x; element 2 is solid pen 2.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt::trackfld {

struct Sprite {
    uint8_t attr = 0x40, y = 0;  // 0x1800 + 2n, 2n + 1 (attr bit 6 set: not mirrored)
    uint8_t x = 0, code = 0;     // 0x1C00 + 2n, 2n + 1
};

struct Scene {
    bool flip = false;
    std::vector<std::pair<uint16_t, uint8_t>> cells;  // (cell, code) with attribute byte below
    std::vector<std::pair<uint16_t, uint8_t>> attrs;  // (cell, attribute)
    std::vector<Sprite> sprites;                      // the rest sit off screen (y byte 0)
    std::vector<uint16_t> scroll;                     // per row, 9 bits (missing rows 0)
    std::vector<M6809Step> steps;                     // after the rest of the set-up
    std::vector<uint16_t> reads;                      // copied by every IRQ
    std::vector<M6809Step> late;                      // at the third IRQ
    bool irq_enable = true;                           // the byte written to 0x1087
};

constexpr uint16_t RAM = 0x2800;

M6809BoardScene main_scene(const Scene& s);
uint32_t colour_of(int index);
uint32_t char_rgb(int colour, int pen);
uint32_t sprite_rgb(int colour, int pen);
inline int char_pen(int code) { return code == 0 ? 0 : code % 15 + 1; }

// The sound program: reads the timer 20 times, 1,024 cycles apart, into
// 0x4000-0x4013 with interrupts off; then waits with them on. Its interrupt
// routine counts into 0x4100 and copies the command latch to 0x4101.
std::vector<uint8_t> sound_program();
constexpr uint16_t SOUND_TIMER_READS = 0x4000;
constexpr uint16_t SOUND_IRQ_COUNT = 0x4100;
constexpr uint16_t SOUND_LATCH_COPY = 0x4101;

// The colour PROMs of colour_of and the lookups above (0x220 bytes), and a
// speech ROM whose phrase 0 at 0x0010 holds four frames.
void fill_proms(std::vector<uint8_t>& prom);
void fill_speech(std::vector<uint8_t>& rom);

// Every region of the game (trackfld or a clone): the scene, the sound
// program, graphics, PROMs and the speech ROM (phrase 0 at 0x0010).
RegionImages regions(const char* game, const Scene& s);

}  // namespace vt::trackfld
