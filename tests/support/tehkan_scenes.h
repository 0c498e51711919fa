// Synthetic sets for the Tehkan and Tecmo Z80 boards: the Z80 scene program
// for the main CPU, sound programs that drive each board's chips, pens for
// every graphics set and palettes whose colours the tests can compute.
#pragma once
#include <cstdint>
#include <utility>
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

// --- Bomb Jack and Pinball Action ---------------------------------------------

// The 12-bit colour the scenes give colour c, its palette RAM bytes (low,
// high) and its colour as 0xRRGGBB.
uint16_t tehkan_xbgr(int c);
std::vector<uint8_t> tehkan_xbgr_palette(int colours);
uint32_t tehkan_xbgr_rgb(int c);

// The sound programs keep: the NMI count at 0x4000, the frame IRQ count at
// 0x4002, the command at 0x4004 (and Bomb Jack's second read at 0x4005), the
// command IRQ count at 0x4006. Each sets tone A of AY chip `ay_chip` to
// period `ay_period` at full volume.
constexpr uint16_t TEHKAN_SOUND_NMIS = 0x4000;
constexpr uint16_t TEHKAN_SOUND_IRQS = 0x4002;
constexpr uint16_t TEHKAN_SOUND_COMMAND = 0x4004;
constexpr uint16_t TEHKAN_SOUND_COMMAND_IRQS = 0x4006;

// Bomb Jack: the scene (RAM at 0x8000, NMIs enabled, the palette written),
// `pictures` as the GFX4 region (empty: zeros), and a sound program that
// waits for a non-zero command and reads the latch twice.
Z80BoardScene bombjack_scene();
RegionImages bombjack_images(const GameEntry* game, const Z80BoardScene& scene, const std::vector<uint8_t>& pictures,
                             int ay_chip = 0, uint16_t ay_period = 100);

// Pinball Action: the scene (RAM at 0xC000, NMIs enabled, the palette
// written) and a sound program in interrupt mode 2 that counts vector 0x00
// (reading the command) and vector 0x02 apart.
Z80BoardScene pbaction_scene();
RegionImages pbaction_images(const GameEntry* game, const Z80BoardScene& scene, int ay_chip = 0,
                             uint16_t ay_period = 100);

// --- Solomon's Key -----------------------------------------------------------

// The scene (RAM at 0xC000, NMIs enabled, the palette written) and a sound
// program that counts IRQs and NMIs, keeps the command read on each NMI and
// sets tone A of AY chip `ay_chip` (ports 0x10, 0x20, 0x30).
Z80BoardScene solomon_scene();
RegionImages solomon_images(const GameEntry* game, const Z80BoardScene& scene, int ay_chip = 0,
                            uint16_t ay_period = 100);

// --- Tehkan World Cup -------------------------------------------------------

// The main scene (RAM at 0xC000, the palette written, the sub CPU left
// running unless the scene says otherwise); the sub CPU runs a scene program
// of its own that only counts its IRQs. The sound program counts IRQs and
// NMIs as above, keeps the command, sets AY chip 0's tone A to `ay_period`
// (0: silent),
// gives the ADPCM address `adpcm` through AY 0's ports and, when `adpcm_run`,
// starts the MSM5205. `sound1` is the sample ROM (empty: zeros).
Z80BoardScene tehkanwc_scene();
uint16_t tehkanwc_xbgr_be(int c);
uint32_t tehkanwc_rgb(int c);
RegionImages tehkanwc_images(const GameEntry* game, const Z80BoardScene& scene, uint16_t adpcm = 0,
                             bool adpcm_run = false, const std::vector<uint8_t>& sound1 = {},
                             uint16_t ay_period = 100);

// --- Rygar, Silkworm and Gemini Wing -------------------------------------------

// The colour the scenes give colour c (0-1023): the 12-bit value stored high
// byte first as xxxxBBBBRRRRGGGG, and its colour as 0xRRGGBB.
uint16_t tecmo_xbrg(int c);
uint32_t tecmo_rgb(int c);
// The scene for a game of the family (RAM at 0xC000, or 0xD000 on Silkworm;
// the palette written) and the sound program's RAM (0x4000 on Rygar, else
// 0x8000): NMI count, IRQ count, the command at +4.
Z80BoardScene tecmo_scene(const char* game);
uint16_t tecmo_sound_ram(const char* game);
// The sound program writes `ym` (register, value) to the YM3812, then, when
// `adpcm_volume` >= 0, the ADPCM begin, last and volume registers. Every
// 2 KB window of the program region above 0x10000 starts with 0x40 + its
// number and ends with 0x80 + it. `sound1` is the sample ROM (empty: zeros).
struct TecmoSound {
    std::vector<std::pair<uint8_t, uint8_t>> ym;
    int adpcm_begin = 0, adpcm_last = 0, adpcm_volume = -1;
    std::vector<uint8_t> sound1;
};
RegionImages tecmo_images(const GameEntry* game, const Z80BoardScene& scene, const TecmoSound& sound = {});

// --- World Cup 90 and Euro League ---------------------------------------------

// The main CPU's scene (RAM at 0x8000) and the sub CPU's (RAM at 0xC000, the
// palette written at 0xE000, xxxxBBBBRRRRGGGG on World Cup 90 and
// xxxxBBBBGGGGRRRR on Euro League: tecmo_rgb and tehkan_xbgr_rgb give them).
Z80BoardScene wc90_scene();
Z80BoardScene wc90_sub_scene(const char* game);
// The sound program keeps, from 0xF000: the NMI count, the IRQ count, the
// command read in an IRQ routine (+4) and in an NMI routine (+5). It sets
// tone A of YM2203 `tone_chip` (-1: none) to `period`, and with `timer`
// runs chip 0's timer A, whose flag each interrupt routine resets.
struct Wc90Sound {
    int tone_chip = -1;
    uint16_t period = 400;
    bool timer = false;
};
constexpr uint16_t WC90_SOUND_RAM = 0xF000;
// The pens of sprite element n: left half 1 + n mod 15, right half
// 1 + (n + 7) mod 15.
uint8_t wc90_sprite_pen(int code, int x);
// Every 2 KB window of the two programs above 0x10000 starts with 0x40 + its
// number (main) or 0x60 + it (sub) and ends with 0x80 + / 0xA0 + it. Euro
// League's sprite ROM is stored complemented, as its game init expects.
RegionImages wc90_images(const GameEntry* game, const Z80BoardScene& main, const Z80BoardScene& sub,
                         const Wc90Sound& sound = {});

}  // namespace vt
