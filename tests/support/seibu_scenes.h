// Synthetic programs for the Seibu V30 boards (Raiden, Dynamite Duke) and
// the Seibu sound board's Z80.
//
// Each V30 program writes its pokes and word fills, points vector 50 at its
// vblank routine and idles on HLT; the routine counts vblanks (16 bits at
// RAM word 0x0000), copies the bytes the scene names into RAM from 0x0010
// and makes the writes a frame asks for. The sound program runs in
// interrupt mode 0: RST 10h counts and acknowledges the YM3812's timer,
// RST 18h takes a command from the mailbox and replies.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

// RAM of the V30 programs (offsets from 0).
constexpr uint16_t SB_VBLANKS = 0x0000;
constexpr uint16_t SB_COPIES = 0x0010;
// The idle loop's 16-bit pass count (when the scene asks for the loop).
constexpr uint16_t SB_LOOPS = 0x0008;

struct SbFill {
    uint32_t address;  // 20-bit
    uint16_t words;
    uint16_t value;
};
struct SbFrameWrite {
    uint16_t frame;  // vblank count at which the write is made
    uint32_t address;
    uint8_t value;
};
// A read each vblank stored at SB_COPIES + index; with `history`, stored at
// SB_COPIES + vblank count instead (up to 64 frames).
struct SbCopy {
    uint32_t address;
};

struct V30Program {
    std::vector<std::pair<uint32_t, uint8_t>> pokes;
    std::vector<SbFill> fills;
    std::vector<SbCopy> copies;
    bool history = false;
    std::vector<std::pair<uint32_t, uint8_t>> vblank_writes;  // every vblank, before the copies
    std::vector<SbFrameWrite> frame_writes;
    // When set, the idle loop reads this address (MOV AL,[a] ending at
    // loop_pc's offset) and counts passes instead of halting.
    uint32_t loop_read = 0;
    uint32_t loop_pc = 0;
    uint16_t data_segment = 0;  // DS of the loop read
};

struct SeibuZ80Program {
    bool tone = false;    // key a YM3812 tone
    bool sample = false;  // start OKIM6295 phrase 1
    bool ym_timer = false;
    bool interrupts = true;
    // The idle loop reads 0x201C with its PC at `loop_pc` after the read.
    uint16_t loop_pc = 0;
    uint8_t byte_201c = 0;  // stored at 0x201C before the loop
    // Bank probe: writes 1 to 0x4007, reads 0x8000 into 0x2010; writes 0,
    // reads 0x8000 into 0x2011.
    bool bank_probe = false;
};

// RAM of the Z80 program.
constexpr uint16_t SZ_COMMAND = 0x2000;
constexpr uint16_t SZ_COMMANDS = 0x2001;
constexpr uint16_t SZ_YM_IRQS = 0x2002;
constexpr uint16_t SZ_LOOPS = 0x2004;  // 16 bits
constexpr uint16_t SZ_BANK = 0x2010;

// A V30 program in a region of `size` bytes whose top 256 KB is program
// ROM at 0xC0000 (code in segment 0xF000, reset at 0xFFFF0), bytes swapped
// pairwise as the alternate-byte ROM list lays them.
void seibu_v30_program(std::vector<uint8_t>& region, const V30Program& p, uint16_t ram_segment = 0);
std::vector<uint8_t> seibu_z80_program(const SeibuZ80Program& p);

// Pens: 16x16 element n solid pen 1 + n % 14 (element 0 empty, element 5 an
// asymmetric marker: pen 3 at (0,0), pen 1 on the top row, pen 2 on the left
// column, empty elsewhere); 8x8 elements the same.
uint8_t seibu_pen(int n, int x, int y);

// Every region of the game's ROM list: the two V30 programs, the Z80
// program, the graphics sets encoded with seibu_pen and an OKIM6295 sample
// ROM whose phrase 1 is a 4 KB burst.
// `pen` (set, element, x, y), when given, replaces seibu_pen.
RegionImages seibu_images(const char* game, const V30Program& main, const V30Program& sub,
                          const SeibuZ80Program& sound, const std::function<uint8_t(int, int, int, int)>& pen = {});

}  // namespace vt
