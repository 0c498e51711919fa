// Synthetic sets for the Kyugo board: the main CPU runs the Z80 board scene
// program with its RAM in the shared 2 KB (offsets 0-0x3FF); the sub CPU
// runs it too, with its RAM at shared offset 0x400, copying its input ports
// and setting tone A of AY 0 through its port writes. Graphics hold solid
// elements and a marker; the PROMs distinct colours.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

// The map variant's shared RAM at the sub CPU, its input addresses (ports 2,
// 3, 4) and AY 0's address port.
struct KyugoSubMap {
    uint16_t shared;
    uint16_t inputs[3];
    uint8_t ay;
    uint8_t control;  // the main CPU's interrupt-enable port (flip +1, sub control +2)
    uint16_t main_shared;
};
KyugoSubMap kyugo_sub_map(const char* game);

// The main scene (RAM in shared RAM, NMI enabled, the sub CPU released).
Z80BoardScene kyugo_main_scene(const char* game);
// The sub scene: inputs copied, AY 0 tone A at `period`.
Z80BoardScene kyugo_sub_scene(const char* game, uint16_t period = 100);

RegionImages kyugo_images(const GameEntry* game, const Z80BoardScene& main, const Z80BoardScene& sub);

// Colour i of the PROMs (red i AND 15, green i >> 4, blue 0) and the text
// lookup (entry j = j AND 15).
uint32_t kyugo_rgb(int i);
// The shared RAM's byte and word (after a run).
uint8_t kyugo_shared(uint16_t offset);
uint16_t kyugo_shared_word(uint16_t offset);

}  // namespace vt
