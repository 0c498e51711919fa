// Synthetic ROM sets for the single-68000 boards (D-Con, Blood Bros.,
// Cosmic Chasm, Cabal, Toki) and the benchmark's busy scenes of all of them.
// D-Con and Blood Bros.: a 68000 board-scene program, the Seibu sound
// board's Z80 program, graphics encoded with seibu_pen and an OKIM6295
// sample ROM whose phrase 1 is a 4 KB burst.
#pragma once
#include "board_harness.h"
#include "m68000_board_scene.h"
#include "seibu_scenes.h"
#include "z80_emitter.h"

#include <functional>
#include <vector>

namespace vt {

// Any single-68000 game on the sound board (D-Con, Blood Bros., West Story:
// its sprite region stored inverted, as the game's init expects).
RegionImages seibu68k_images(const char* game, const M68kBoardScene& main, const SeibuZ80Program& sound);
inline RegionImages dcon_images(const M68kBoardScene& main, const SeibuZ80Program& sound) {
    return seibu68k_images("dcon", main, sound);
}

// A busy frame for the benchmark: every layer filled, 64 sprites of each
// priority, the palette set; the sound program keys a tone and a sample.
RegionImages dcon_busy_images();
// The same for Blood Bros.: both layers, text and 128 sprites of both priorities.
RegionImages bloodbro_busy_images();

// Cosmic Chasm: the 68000 program and a Z80 that keys both AYs and runs CTC
// channel 1; busy: a 200-draw list rerun at every done interrupt.
RegionImages cchasm_images(const M68kBoardScene& main);
RegionImages cchasm_busy_images();

// Cabal: the 68000 program, a Z80 program (its NMI handler after `nmi`, run
// from 0), graphics (8x8 elements: 0 clear (pen 3), n pen 1 + n % 2; 16x16 as
// seibu_pen) and a sample ROM whose sample 1 of each voice starts at 0x400
// with 0x800 words of data.
RegionImages cabal_images(const char* game, const M68kBoardScene& main, const std::vector<uint8_t>& z80);
// A Z80 program: `body` from reset, then a halt loop; `nmi` at 0x66 (RETN after).
std::vector<uint8_t> cabal_z80_program(const std::function<void(Z80Emitter&)>& body,
                                       const std::function<void(Z80Emitter&)>& nmi = {});
// The YM2151 tone of the sound tests: channel 0, algorithm 7, key on.
void cabal_ym2151_tone(Z80Emitter& z, uint16_t address_port, uint16_t data_port);
RegionImages cabalbl_busy_images();

// Toki: the 68000 program, a Z80 program and graphics as seibu_pen (tokib's
// sprite region stored inverted, its tile regions in the order its init
// rebuilds); the sound program's byte 0x10000 of the region is 0x5A.
RegionImages toki_images(const char* game, const M68kBoardScene& main, const std::vector<uint8_t>& z80);
RegionImages toki_busy_images();

// Busy frames for the benchmark of the remaining boards: every layer filled,
// sprites, one cell changing a frame, the sound chips playing; Aztarac a
// 200-point vector list drawn every frame with its four AYs keyed.
RegionImages splash_busy_images();
RegionImages bjtwin_busy_images();
RegionImages zerozone_busy_images();
RegionImages aztarac_busy_images();

}  // namespace vt
