/*
 * scene places the words of display_list in vector RAM as a set-up step and puts the GO write in
 * the level-1 steps. regions then assembles a scene, this one or a caller's own, into region 0x81
 * of otherwise blank images.
 */
#include "quantum_scenes.h"

#include <string>

#include "core/driver.h"

namespace vt::quantum {

std::vector<uint16_t> display_list() {
    return {
        0x7100,          // scale: binary 1, linear 0
        0x6081,          // colour 1, intensity 8
        0x8000,          // centre
        0x0080, 0xE080,  // vector (+128, +128), brightness 14
        0x0F80, 0xE000,  // vector (0, -128)
        0x2000,          // halt
    };
}

M68kBoardScene scene() {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = {m68k_write_w(COLORRAM + 2, 0x000F), m68k_block_w(VECTOR_RAM, display_list()),
               m68k_write_w(POKEY + 0x1E, 0x03), m68k_write_w(POKEY + 0x3E, 0x03)};
    s.reads = {IN0, TRACKBALL};
    s.level_steps[1] = {m68k_write_w(GO, 0)};
    return s;
}

RegionImages regions(const char* game, const M68kBoardScene& s) {
    const int i = find_game(game);
    // An unknown name gives a negative index, which must not reach game_list, so blank_regions
    // gets a null entry.
    RegionImages images = blank_regions(i >= 0 ? game_list[i] : nullptr);
    images[0x81] = build_m68k_scene(s, 0x14000);
    return images;
}

}  // namespace vt::quantum
