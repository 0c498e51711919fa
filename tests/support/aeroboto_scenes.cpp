/*
 * Builds region images for a scene: both 6809 programs are assembled and copied in at their start
 * addresses, then graphics sets 0 and 2 are encoded from functions giving a pen per tile and
 * pixel.
 */
#include "aeroboto_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_board_scene.h"

namespace vt {

uint8_t aeroboto_char_pen(int t, int x, int) {
    if (t == 0) return 0;
    if (t == 5) return x < 4 ? 1 : 2;
    return uint8_t(t % 3 + 1);
}

RegionImages aeroboto_images(const char* game, const AeroboScene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    const std::vector<uint8_t> main = build_m6809_scene(s.main);
    std::copy(main.begin(), main.end(), im[MEMREGION_CPU1].begin() + s.main.origin);
    M6809BoardScene snd;
    snd.origin = 0xF000;
    snd.ram = 0x0000;
    snd.steps = s.sound_steps;
    const std::vector<uint8_t> sound = build_m6809_scene(snd);
    std::copy(sound.begin(), sound.end(), im[MEMREGION_CPU2].begin() + 0xF000);
    encode_gfx_set(im, g, 0, aeroboto_char_pen);
    // Tile 7 wraps to pen 1, so without the test tile 0 would be solid too.
    encode_gfx_set(im, g, 2, [](int t, int, int) { return uint8_t(t == 0 ? 0 : t % 7 + 1); });
    return im;
}

}  // namespace vt
