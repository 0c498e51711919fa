// Synthetic programs for the Block Out board, shared by its tests and
// benchmark. The 68000 program is a board scene; the sound Z80 counts its
// NMIs and the YM2151's timer interrupts, keeps the last command, and can
// play a YM2151 sine and an OKIM6295 sample.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::blockout {

constexpr uint32_t RAM = 0x1D4000;
constexpr uint16_t SOUND_NMIS = 0x8000, SOUND_IRQS = 0x8002, SOUND_COMMAND = 0x8004, SOUND_STATUS = 0x8005;

// Palette word of colour n (red bits 0-3, green 4-7, blue 8-11) and its
// colour by the board's weights.
uint16_t colour_word(uint32_t n);
uint32_t colour_rgb(uint32_t n);

// Palette (and the overlay colour 512), the overlay cleared (the planes
// start cleared).
std::vector<M68kStep> base_steps();
// The plane words holding pixels x, x + 1 (x even) of line y.
uint32_t front_at(int x, int y);
uint32_t back_at(int x, int y);
// The overlay word k of line y.
uint32_t overlay_at(int k, int y);

struct SoundOptions {
    bool tone = false;
    bool sample = false;
};

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound = {});

M68kBoardScene showcase();

}  // namespace vt::blockout
