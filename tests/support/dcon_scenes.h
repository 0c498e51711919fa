// Synthetic ROM sets for D-Con and Blood Bros.: a 68000 board-scene program, the Seibu
// sound board's Z80 program, graphics encoded with seibu_pen and an
// OKIM6295 sample ROM whose phrase 1 is a 4 KB burst.
#pragma once
#include "board_harness.h"
#include "m68000_board_scene.h"
#include "seibu_scenes.h"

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

}  // namespace vt
