#include "atari_raster_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "z80_board_scene.h"

namespace vt {

uint8_t centiped_char_pen(int code, int x, int y) {
    if (code < 0x40 || code > 0x7F) return 0;
    if (code == 0x7F) return (x < 4 && y < 2) ? 3 : 1;
    return static_cast<uint8_t>(code & 3);
}

uint8_t centiped_object_pen(int code, int x, int y) {
    if (!(code < 0x20 || (code >= 0x40 && code < 0x60))) return 0;
    if (x == 7) return 0;
    if (x == 0) return 3;
    return y < 8 ? 1 : 2;
}

RegionImages atari_raster_images(const char* game, const M6502BoardScene& scene) {
    const int index = find_game(game);
    RegionImages r = index < 0 ? RegionImages{} : blank_regions(game_list[index]);
    if (index < 0) return r;
    std::vector<uint8_t>& rom = r[0x81];
    const std::vector<uint8_t> program = build_m6502_scene(scene);
    std::copy(program.begin(), program.end(), rom.begin() + scene.origin);
    // The top file is loaded at 0x3800 and again at the vectors.
    std::copy(program.begin(), program.end(), rom.begin() + 0x3800);
    encode_gfx_set(r, game_list[index], 0, centiped_char_pen);
    encode_gfx_set(r, game_list[index], 1, centiped_object_pen);
    return r;
}

M6502BoardScene atari_raster_scene(const char*) {
    M6502BoardScene s;
    s.origin = 0xF800;
    s.ram = 0x0200;
    // Objects: red, green, blue and white in pens 0-3; playfield bank colours
    // black, yellow, cyan, magenta (active-low bits). The other objects sit
    // at y 240, below the picture.
    s.steps = {step_write(0x140C, 0x0E), step_write(0x140D, 0x0D), step_write(0x140E, 0x0B),
               step_write(0x140F, 0x08), step_write(0x1404, 0x0F), step_write(0x1405, 0x0C),
               step_write(0x1406, 0x09), step_write(0x1407, 0x0A)};
    // Row r of the playfield holds character 0x40 + (r AND 3); cell 0 the
    // marker.
    std::vector<uint8_t> cells(0x400, 0);
    for (int cell = 0; cell < 960; cell++) cells[size_t(cell)] = static_cast<uint8_t>(0x40 + ((cell / 32) & 3));
    cells[0] = 0x7F;
    // Two objects: code 1 at (64, 240 - 160), code 0x40 flipped at (120, 240 - 96).
    uint8_t* objects = cells.data() + 0x3C0;
    objects[0] = 0x02;
    objects[16] = 160;
    objects[32] = 64;
    objects[48] = 0x1B;  // pens 3, 2, 1 from 1, 2, 3
    objects[1] = 0x81;
    objects[17] = 96;
    objects[33] = 120;
    objects[49] = 0x24;  // pens 3, 2, 1 from 2, 1, 0
    s.blocks.push_back({0x0400, cells});
    s.loop_on_irq = true;
    s.loop_steps = {step_write(0x2000, 0), step_copy(0x0201, 0x0410)};
    return s;
}

RegionImages atari_raster_default_images(const char* game) {
    return atari_raster_images(game, atari_raster_scene(game));
}

}  // namespace vt
