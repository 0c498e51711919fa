// Synthetic Pole Position scenes for board tests and benchmarks: a Z80
// program that releases the two Z8002s, runs the custom I/O modes, reads the
// pedals and steering and triggers speech and the engine, counting its IRQs
// and the NMIs of the mode it leaves running; two Z8002 programs that fill the background, road, sprite and
// text memories, set the scrolls and count their frame interrupts; solid
// graphics and PROMs whose colours are known.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

struct GameEntry;

namespace vt::polepos {

// A word written by a Z8002 at an address of its map.
struct WordPoke {
    uint16_t address, value;
};
// `count` words from `base` set to `value`.
struct WordFill {
    uint16_t base, count, value;
};

struct Z8002Program {
    std::vector<WordFill> fills;
    std::vector<WordPoke> pokes;
    // The frame interrupt's enable is written 0 (and left so) once the
    // count reaches this (0: never).
    uint16_t disable_after = 0;
};

struct Scene {
    Z8002Program cpu[2];
    bool z80_io = true;               // the custom I/O, pedal, speech and engine sequence
    bool release[2] = {true, true};   // the Z80 releases the Z8002's reset line
    // Voice 0 of the wavetable on the square wave of waveform 0, at these
    // volumes (0-15; no tone when both are 0).
    uint8_t tone_left = 0, tone_right = 0;
    bool engine = false;  // the engine on with registers 0 (bank 0: a square of 32 bytes)
};

// Where the programs leave their counts and reads. Z80 RAM: IRQs (16 bits)
// at 0x8000, NMIs at 0x8002, IRQs taken while the scanline read said the
// lower half (16 bits) at 0x8004; boots counted in the non-volatile byte
// 0x3000; steering (mode 0x72 offset 0) at 0x8010, the
// two pedals at 0x8011-0x8012, the credit read of mode 0x91 at 0x8013.
// Z8002 n's NVI count: sprite memory word 0x100 + n.
constexpr uint16_t Z80_IRQS = 0x8000, Z80_NMIS = 0x8002, Z80_LOWER_IRQS = 0x8004, Z80_READS = 0x8010;
constexpr uint16_t Z80_BOOTS = 0x3000;
constexpr int Z8002_COUNT_WORD = 0x100;

// Palette colour c's RGB; the colours the synthetic PROMs give each layer.
uint32_t colour_rgb(int c);
int text_colour(int code_colour, int pen, bool lower_half);
int view_colour(int code_colour, int pen);
int sprite_colour(int code_colour, int pen, bool lower_half);
int road_colour(int group, int index);

// Sprite memory words of sprite n at game position (x, y).
std::vector<WordPoke> sprite(int n, bool large, int code, int colour, int x, int y, int zx, int zy, bool flipx = false);
// Graphics: text and background codes below 4 solid pens; code 5 of both
// pen 1 in columns 0-3, pen 2 in columns 4-7; text codes 17, 18, 21, 24 (the
// gear) solid pens 1, 2, 3, 1. Sprite codes: solid pen code AND 15.
RegionImages board_images(const GameEntry* game, const Scene& sc);

}  // namespace vt::polepos
