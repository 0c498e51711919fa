// Synthetic sets for the Tehkan and Tecmo Z80 boards: the Z80 scene program
// for the main CPU, sound programs that drive each board's chips, pens for
// every graphics set and palettes whose colours the tests can compute.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

// The solid pen of a synthetic element: element 0 is all pen 0 (see-through),
// element n all pen 1 + n mod (pens - 1).
uint8_t tehkan_pen(int code, int pens);

// --- Senjyo and Star Force ---------------------------------------------------

// The sound program: the PIO's port A set to input with an interrupt (mode 2
// vector 0x10; the routine counts into 0x4002 and keeps the byte read at
// 0x4004), CTC channel 2 given `ctc_mode` then `ctc_constant`, the Tone
// volume written, and tone 0 of SN76496 `sn_chip` (-1: none) set to
// `sn_period` at full volume.
struct SenjyoSound {
    uint8_t ctc_mode = 0x07;  // timer, prescaler 16, constant follows
    uint8_t ctc_constant = 25;
    uint8_t tone_volume = 15;
    int sn_chip = -1;
    uint16_t sn_period = 200;
};
constexpr uint16_t SENJYO_PIO_COUNT = 0x4002;
constexpr uint16_t SENJYO_COMMAND = 0x4004;

// The palette byte the scene gives colour c (0-399), and its colour.
uint8_t senjyo_palette_byte(int c);
uint32_t senjyo_rgb(int c);
// The solid pen of small sprite element n (never 0): 1 + n mod 7.
inline uint8_t senjyo_sprite_pen(int n) { return static_cast<uint8_t>(1 + n % 7); }
// The scene with its RAM at 0x8000 and the whole palette written.
Z80BoardScene senjyo_scene();
RegionImages senjyo_images(const GameEntry* game, const Z80BoardScene& scene, const SenjyoSound& sound = {});

}  // namespace vt
