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
