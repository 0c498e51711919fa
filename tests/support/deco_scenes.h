// Synthetic Act-Fancer and Trio The Punch scenes for board tests and the
// benchmark, and the programs of the Data East sound boards.
//
// Main HuC6280 (code in ROM bank 0, seen at 0xE000 through MMU register 7):
// maps its RAM at 0x2000 with TAM, copies the scene's palette, playfield,
// text layer, sprite table and control registers from ROM banks 1-3 into the
// board with TII, triggers the sprite buffer, sends the sound command, then
// loops at idle_pc - 3 (0xE297) reading 0x1F0026 (the idle read: the value it got goes to
// 0x1F0030, then 0x1F0027 is copied to 0x1F0031; the passes are counted at
// 0x1F0032-0x1F0034, low byte first). IRQ1 counts frames
// at 0x1F0000-0x1F0001 and copies the inputs to 0x1F0010: Act-Fancer ports
// 0, 1, 3, 4 (0x130000-0x130003) then port 2 (0x140000); Trio The Punch the
// selector values 0-5 (0x1FF000) in order.
//
// M6502 sound program: on the NMI it reads the command, keeps it at 0x0200
// (count at 0x0201), plays a YM2203 SSG tone of period = command on channel
// A, and starts OKIM6295 sample 1 on voice 0; its main loop ORs the
// OKIM6295 status into 0x0203; the YM3812's timer-1 interrupts are counted at
// 0x0204.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt {

// Palette colour i of a scene: xBGR word i, so its RGB is (i & 15, i >> 4 &
// 15, i >> 8 & 15) x 17.
uint32_t deco_colour_rgb(int i);

struct DecoSprite {
    uint16_t w0, w1, w2;
};

struct DecoScene {
    bool trio = false;
    bool flip = false;
    bool row_scroll = false;      // Trio The Punch only
    uint16_t scroll_x = 16, scroll_y = 0;
    uint8_t sound_command = 0x40;
    uint16_t idle_pc = 0xE29A;    // the PC after the idle loop's read
    bool release_idle = false;    // IRQ1 puts 0x5A at 0x1F0026 and 0xA5 at 0x1F0027
    std::vector<DecoSprite> sprites = {
        {0x8000 | 100, 1, 0x2000 | 100},                 // code 1, colour 2 at (140, 140)
        {0x8000 | 0x0800 | 0x4000 | 60, 4, 0x3000 | 60},  // height 2, flip y: codes 5 then 4 at (180, 164..195)
        {0x8000 | 200, 2, 0x1000 | 0x0800 | 200},        // flashing, code 2 at (40, 40)
    };
};

// Where the scene's marker tiles and characters land, for the probes.
// Playfield: tile 1 (pen 3, colour 0) everywhere, tile 2 (pen 4, colour 1) at
// column 2, row 3. Text: word 0x1001 (character 1, colour 1: pen 5 in its
// top-left 4 x 4, pen 6 elsewhere) at cell 0, 0x1000 (character 0: solid pen
// 2) at cell 33 (column 1, row 1). Sprites: code 1 pen 7 with pen 8 in its
// top-left quadrant, code 2 solid pen 9, codes 4 and 5 solid pens 10 and 11.
// Row scroll adds 496 to row 3 (the marker row): with the common 16 it
// wraps the 512-pixel map back to 0.
RegionImages deco_board_images(const DecoScene& scene);

// The M6502 sound program image (0x10000 bytes, code from 0x8000).
std::vector<uint8_t> deco_m6502_sound_program();
// An OKIM6295 sample ROM whose sample 1 lasts about 0.13 s at 7,759 Hz.
std::vector<uint8_t> deco_oki_samples(size_t size = 0x10000);

// The HuC6280 sound board's test machine: CPU 1 (a stand-in HuC6280 main
// CPU at 0x000000-0x00FFFF, RAM at 0x1F0000, the command writer at
// 0x1F2000) counts its IRQ1s at 0x1F0000, sends `first` at the third and
// `second` at the tenth, and counts the interrupts of its own timer (reload
// 0x7F, started at once) at 0x1F0002-0x1F0003. CPU 2 (the board's program)
// runs its timer with reload 0x3F and counts its interrupts at
// 0x1F0000-0x1F0001 of bank 8; on IRQ1 it keeps the command at 0x1F0010
// (count at 0x1F0011), plays a YM2203 SSG tone of that period and sample 1 on
// voice 0 of both OKIM6295s; it counts the YM2151 timer-A interrupts (IRQ2)
// at 0x1F0012 and ORs both OKIM6295 statuses into 0x1F0014 and 0x1F0015.
RegionImages deco_h6280_sound_images(uint8_t first, uint8_t second);

// mean_period of the samples [first, last) with their mean removed (the SSG
// part of the chips puts out a one-sided square wave).
double centred_period(const std::vector<int16_t>& pcm, size_t first, size_t last);

}  // namespace vt
