// Synthetic scenes of the Real Ghostbusters board: a main program (a
// playfield tile, a text character, a wide sprite, bank and control
// writes) on the M6809 scene builder, an audio 6502 playing an SSG tone,
// graphics and colour PROMs.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt::dec8 {

constexpr uint16_t RAM = 0x0000;  // the main program's counters and copies

struct Scene {
    const char* game = "ghostb";
    std::vector<M6809Step> steps;  // after the set-up
    std::vector<uint16_t> reads;   // copied at every IRQ
    bool busy = false;             // every playfield word, text word and sprite used
};

uint32_t colour_of(int index);  // PROM byte i = i & 0xFF (0 for 0x20-0xFF, cleared by the init)
// Playfield element 1 solid pen 1 at tile (5, 5) in colour 2; text element
// 1 solid pen 5 at (24, 24) in colour 1; sprite element 1 solid pen 3, a
// wide record with y word 0x8000 and x word 0. Bank n's first byte is
// 0xD0 + n.
RegionImages regions(const Scene& s);

}  // namespace vt::dec8

namespace vt::dec8 {

// The other Data East 8-bit boards: a playfield tile (element 1, pen 1,
// colour 2) at cell (5, 5), a text character (element 1, pen 1, colour 1)
// at cell (3, 3), a sprite (element 1, pen 3, colour 1) at (160, 160),
// their colours written to palette RAM; an SSG tone on the audio CPU. Main
// bank n's first byte is 0xD0 + n, csilver's audio banks' 0xC0 and 0xC4.
// On the two-CPU boards CPU 1 runs a program of its own with its counters
// at SUB_RAM, inside the shared RAM.
constexpr uint16_t SUB_RAM = 0x0800;
constexpr uint32_t PF_RGB = 0xFF0000, TEXT_RGB = 0x00FF00, SPRITE_RGB = 0x0000FF;
constexpr uint32_t BACK_RGB = 0xFFFF00;   // cobracom's back playfield tile at cell (8, 5)
constexpr uint32_t FRONT_RGB = 0xFF00FF;  // a tile of colour 9, pen 5, at cell (10, 10) under the sprite

struct Board {
    bool twin = false;         // a second main CPU
    uint16_t interrupt_to_0 = 0, interrupt_to_1 = 0;  // the writes that raise an IRQ on CPU 0 / CPU 1
    uint16_t input = 0;        // an input port the test presses a key of
    int key = 0;
    uint8_t key_mask = 0;
    uint16_t bank_w = 0;       // the bank writer
};
const Board& board_of(const char* game);

struct BoardScene {
    const char* game = "lastmiss";
    std::vector<M6809Step> steps, sub_steps;          // CPU 0 / CPU 1, after the set-up
    std::vector<M6809Step> irq_steps, sub_irq_steps;  // at every IRQ
    std::vector<M6809Step> nmi_steps, sub_nmi_steps;  // at every NMI
    std::vector<M6809Step> sound_steps;               // the audio 6502's, after the tone (RAM from 0x0200)
    bool ping_pong = false;   // the two CPUs interrupt each other by turns
    bool front_tile = false;  // the colour-9 tile under the sprite
    bool flashing = false;    // cobracom: a flashing sprite at (200, 120)
    bool adpcm = false;       // csilver: the audio CPU feeds the voice a byte per IRQ
    bool tone = true;         // the SSG tone (channel A's volume 15, else 0)
    bool opl_timer = false;   // the OPL chip's timer 1 interrupts the audio CPU every 20.48 ms
    bool busy = false;        // every playfield and text word, 128 sprites
};

RegionImages board_regions(const BoardScene& s);

}  // namespace vt::dec8
