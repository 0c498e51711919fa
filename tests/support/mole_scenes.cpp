/*
 * Builds the ROM images for a scene: the assembled 6502 program goes into the first CPU's region,
 * then both graphics sets are filled with solid tiles.
 */
#include "mole_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "z80_board_scene.h"

namespace vt {

RegionImages mole_images(const M6502BoardScene& s) {
    const GameEntry* game = game_list[find_game("mole")];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> program = build_m6502_scene(s);
    std::copy(program.begin(), program.end(), images[MEMREGION_CPU1].begin() + 0x5000);
    // Tile 0 is solid too; tiles not named here stay pen 0.
    encode_gfx_set(images, game, 0, [](int n, int, int) -> uint8_t { return n == 0 ? 1 : n == 1 ? 2 : n == 0x101 ? 3 : 0; });
    encode_gfx_set(images, game, 1, [](int n, int, int) -> uint8_t { return n == 3 ? 4 : 0; });
    return images;
}

}  // namespace vt
