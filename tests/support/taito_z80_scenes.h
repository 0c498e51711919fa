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

namespace vt {

// Bubble Bobble and Tokio. The main program (RAM 0xF400 in the shared RAM)
// copies the scene's blocks and makes its pokes, then loops copying
// `loop_reads[i]` to 0xF410 + i; interrupts count at 0xF402 (16 bits). With
// `im2` it runs in interrupt mode 2 with I = 0x70: vector `vector` counts
// at 0xF402, any other at 0xF404. The scene's tables must lie between
// 0x3200 and 0x6F00 (table_base 0x4000, say).
struct BublboblMain {
    Z80BoardScene scene;
    bool im2 = false;
    uint8_t vector = 0x20;
    std::vector<uint16_t> loop_reads;
};
// The sub CPU runs the scene program with RAM at shared offset 0x800 (0xE800
// on the main CPU): NMIs count at main 0xE800, IRQs at 0xE802.
// The sound program: NMIs count at 0x8000 and copy the command to 0x8004;
// IRQs count at 0x8002. It enables its NMI at start or after
// `enable_after` loops (0: at start, -1: never).
struct BublboblSound {
    bool ssg = true;   // SSG tone A, period 100
    bool opl = false;  // YM3526 channel 0, F-number 0x200, block 4
    int enable_after = 0;
};
// The 68705 program: DDRs all output; its main loop reads MCU addresses
// `mcu_reads[k]` (through the latch) and writes each value to the shared
// page at 0x10 + k; its IRQ routine counts at 0x30 of its RAM and pulses
// port B bit 5.
struct BublboblMcu {
    std::vector<uint16_t> mcu_reads = {0x000, 0x001, 0x0FE, 0x0FF};
};
// Tiles: element 0 blank, element 2 pen 1 on its left half and 2 on its
// right, others solid pen 1 + (n - 1) mod 15. Palette RAM: colour n has red
// n AND 15, green n >> 4, blue (7n) AND 15.
RegionImages bublbobl_images(const GameEntry* game, const BublboblMain& main, const BublboblSound& sound = {},
                             const BublboblMcu& mcu = {});
std::vector<uint8_t> bublbobl_palette_bytes();
uint32_t bublbobl_rgb(int colour);
// The colour of pen p of colour code c.
inline int bublbobl_colour(int code, int pen) { return 16 * code + 15 - pen; }

}  // namespace vt

namespace vt {

// Arkanoid. The main program (RAM 0xC000) copies the scene's blocks and
// makes its pokes, then loops: with `exchange` it writes a rising command to
// 0xD018 (kept at 0xC030, exchanges counted at 0xC032), copies 0xD00C at
// once to 0xC033, waits for 0xD00C bit 7 to drop, copies 0xD00C to 0xC034,
// the reply from 0xD018 to 0xC035 with its command at 0xC036 (one write),
// and 0xD00C again to 0xC037; then it copies
// `loop_reads[i]` to 0xC010 + i. IRQs count at 0xC002.
struct ArkanoidMain {
    Z80BoardScene scene;
    bool exchange = false;
    std::vector<uint16_t> loop_reads;
};
// The 68705 program waits for a byte from the Z80 (port C bit 0), idles
// `delay` loops, takes it (port C bit 2 low then high), answers it plus one
// (port C bit 3 low then high) and counts the exchanges at 0x20 of its RAM.
// Characters: element 0 blank, 2 the marker (pen 1 left half, 2 right),
// others solid pen 1 + (n - 1) mod 7. PROM colour i: red i AND 15, green
// (i >> 4) AND 15, blue i >> 8.
RegionImages arkanoid_images(const GameEntry* game, const ArkanoidMain& main, uint8_t delay = 50);
uint32_t arkanoid_rgb(int colour);

}  // namespace vt

namespace vt {

// Kick and Run. The main program is Bubble Bobble's (RAM 0xF800, interrupt
// mode 2 with the vector from 0xE800); the sub program is the scene program
// `sub` (RAM 0xA800: IRQs count at 0xA802). The 68705 program reads MCU
// addresses `mcu_reads[k]` (bit 4 set, bit 2 clear) and writes each value to
// the shared page at 0x10 + k; its IRQ routine counts at 0x30 of its RAM and
// raises port B bit 5. Tiles as Bubble Bobble's; PROM colour i: red i AND 15,
// green i >> 4, blue 0.
RegionImages mexico86_images(const GameEntry* game, const BublboblMain& main, const Z80BoardScene& sub,
                             const std::vector<uint8_t>& mcu_reads = {0x00, 0x01, 0xFE, 0xFF});
uint32_t mexico86_rgb(int colour);

}  // namespace vt

namespace vt {

// Super Qix. The main program (RAM 0xF000) copies the scene's blocks, makes
// its pokes, then the 16-bit port writes `ports` (OUT (C),A) and halts; NMIs
// count at 0xF000, IRQs at 0xF002 (16 bits each). The IRQ whose count's
// low byte is `late_irq` makes the port writes `late_ports`.
struct SqixMain {
    Z80BoardScene scene;  // ram 0xF000
    std::vector<std::pair<uint16_t, uint8_t>> ports;
    std::vector<std::pair<uint16_t, uint8_t>> late_ports;
    uint8_t late_irq = 10;
};
// Graphics: every element of set s (0-4) solid pen s + 1 except element 0
// (pen 0) and element 2 (pen s + 1 on its left half, 0 on its right);
// sprites solid pen 6 but element 0. Palette entry n is written with n:
// `sqix_rgb` gives its colour.
RegionImages superqix_images(const GameEntry* game, const SqixMain& main);
uint32_t sqix_rgb(int n);
// The palette writes (every entry n = n) for SqixMain::ports.
std::vector<std::pair<uint16_t, uint8_t>> sqix_palette_ports();

}  // namespace vt
