// Synthetic sets for the Taito multi-CPU Z80 boards: programs for each CPU
// written with the Z80 emitter, graphics encoded through the machine's own
// decode list and colour PROMs whose colours are all distinct.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

// Great Swordsman. The main program copies the scene's blocks and writes its
// pokes, sends 0x5A and a serial block through 8741 chip 0, then loops
// reading the chip's port (command 0, port 7) into ram + 0x10 and the first
// byte received from the sub CPU (command 1, port 6) into ram + 0x11; its IRQs
// count at ram + 2 (16 bits). ram is 0x9000.
struct GswordSub {
    int tone_chip = 0;         // the AY playing tone A of period 100 (-1: none)
    uint8_t nmi_control = 0x0D;  // AY 1 port A at start
    uint8_t stop_after = 0;    // the NMI that writes 0x02 to port A (0: none)
    int command = -1;          // written to the sound latch at start (-1: none)
    bool toggle_vclk = true;   // the sound program's ADPCM loop toggles VCLK
};
// The sub program's RAM: NMI count (16 bits) at 0x4000; chip 2 reads of
// selects 1, 2, 4 and 3 at 0x4010-0x4013, chip 3 at 0x4014-0x4017; chip 1's
// received bytes 0 and 1 at 0x4018-0x4019; AY 0's address read at 0x401A.
constexpr uint16_t GSWORD_SUB_NMIS = 0x4000;
constexpr uint16_t GSWORD_SUB_CHIP2 = 0x4010;
constexpr uint16_t GSWORD_SUB_CHIP3 = 0x4014;
constexpr uint16_t GSWORD_SUB_LINK = 0x4018;
constexpr uint16_t GSWORD_SUB_AYADDR = 0x401A;
// The sound program holds the MSM5205 in reset until its NMI, then plays
// codes 7 and 15 in turn, toggling VCLK between them (when asked).
RegionImages gsword_images(const GameEntry* game, const Z80BoardScene& scene, const GswordSub& sub = {});
// Characters: element 2 has pen 1 on its left half, 2 on its right; others
// solid. Sprite element 2 of each size: pen 1 left half, pen 2 right half.
// Colour i of the PROMs: B = i AND 15, A = i >> 4.
uint32_t gsword_rgb(int colour);
// Sprites: lookup PROM entry k is 15 (transparent) for pen 0, else k AND 15.
uint32_t gsword_sprite_rgb(int colour, int pen);

}  // namespace vt

namespace vt {

// Gladiator. The main program (RAM 0xF400) copies the scene's blocks, makes
// its pokes, copies 0xF000 to 0xF415 and then writes 0x5A there and 0xA5 at
// 0xF3FF, writes `bank` to port 0x02 and, when asked, 0x04 to port 0x04;
// then loops copying 0x6000 to 0xF410, 0x8000 to 0xF411, port 0x02 to
// 0xF412, chip 0's port to 0xF413 and the first byte received from the sub
// CPU to 0xF414. IRQs count at 0xF402 (16 bits).
struct GladiatrMain {
    Z80BoardScene scene;  // ram is 0xF400
    uint8_t bank = 0;
    bool irq_patch = false;
};
// The sub program runs in interrupt mode 2 with its table at 0x1000: vector 1
// counts at 0x8002, any other at 0x8004; its NMI (the YM2203's timer A, when
// started) counts at 0x8000 and restarts the timer.
struct GladiatrSub {
    bool ssg_tone = true;    // SSG tone A, period 100
    bool timer = false;      // timer A started with its interrupt enabled
    int command = -1;        // sent at start (-1: none)
    int second_command = -1;  // sent after 1,024 loops (-1: none)
};
constexpr uint16_t GLADIATR_SUB_NMIS = 0x8000;
constexpr uint16_t GLADIATR_SUB_VECTOR1 = 0x8002;
constexpr uint16_t GLADIATR_SUB_OTHER = 0x8004;
// Chip 3's reads of selects 1, 2 and 4 at 0x8010-0x8012 and of select 3
// ORed together at 0x8013; chip 2's select 1 at 0x8014; chip 1's port at
// 0x8015; the YM2203's port B at 0x8016.
constexpr uint16_t GLADIATR_SUB_CHIP3 = 0x8010;
// The sound program holds the MSM5205 in reset until its NMI, which reads
// the command, writes it to the ADPCM port and then plays the four bytes at
// 0x4000 (bank 3) in a loop: 0x07, 0x17, 0x0F, 0x1F from the region's
// 0x10000 and 0x60 (reset, bit 6 kept) from 0x14000.
RegionImages gladiatr_images(const GameEntry* game, const GladiatrMain& main, const GladiatrSub& sub = {});
// Colour of the run-time palette for palette RAM bytes a (red, green) and b.
uint32_t gladiatr_rgb(uint8_t a, uint8_t b);
// Tile, sprite piece and text elements: element 0 blank, element n solid pen
// 1 + n mod 7 (text: pen 1).
inline int gladiatr_piece_pen(int element) { return element == 0 ? 0 : 1 + element % 7; }

}  // namespace vt
