#include "madmotor_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "deco_scenes.h"
#include "drivers/madmotor.h"
#include "video/gfxdecode.h"

namespace vt {

M68kBoardScene madmotor_board_scene(const MadmotorScene& sc) {
    M68kBoardScene s;
    s.ram = MADMOTOR_SCENE_RAM;
    s.reads = {0x3F8002, 0x3F8004, 0x3F8006};
    std::vector<uint16_t> palette(1024);
    for (int i = 0; i < 1024; i++) palette[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
    s.steps.push_back(m68k_block_w(0x3F0000, palette));
    s.steps.push_back(m68k_fill_w(0x1A4000, 0x0001, 2048));
    s.steps.push_back(m68k_write_w(0x198000 + 2 * (3 * 16 + 2), 0x9002));
    s.steps.push_back(m68k_write_w(0x188000 + 2 * (1 * 32 + 1), 0x1002));
    std::vector<uint16_t> table(1024, 0);
    for (size_t i = 0; i < sc.sprites.size() && i < table.size(); i++) table[i + i / 3] = sc.sprites[i];
    s.steps.push_back(m68k_block_w(0x3E8000, table));
    s.steps.insert(s.steps.end(), sc.steps.begin(), sc.steps.end());
    s.steps.push_back(m68k_write_w(0x3FC004, sc.sound_command));
    s.setup = sc.setup;
    return s;
}

RegionImages madmotor_images(const M68kBoardScene& scene) {
    RegionImages r = blank_regions(&driver_madmotor);
    r[MEMREGION_CPU1] = build_m68k_scene(scene, r[MEMREGION_CPU1].size());
    RegionImages sound = deco_h6280_sound_images(0, 0);
    r[MEMREGION_CPU2] = sound[MEMREGION_CPU2];
    r[MEMREGION_SOUND1] = deco_oki_samples(r[MEMREGION_SOUND1].size());
    r[MEMREGION_SOUND2] = deco_oki_samples(r[MEMREGION_SOUND2].size());
    const GraphicsDecodeEntry* d = machine_madmotor.gfxdecodeinfo;
    encode_graphics_set(r[MEMREGION_GFX1], d[0], [](int n, int x, int y) -> uint8_t {
        return n == 2 ? (x < 4 && y < 4 ? 3 : 2) : 0;
    });
    encode_graphics_set(r[MEMREGION_GFX2], d[1], [](int n, int x, int) -> uint8_t {
        return n == 2 ? (x < 8 ? 5 : 12) : 0;
    });
    encode_graphics_set(r[MEMREGION_GFX3], d[2], [](int n, int, int) -> uint8_t {
        return n == 1 ? 6 : n == 2 ? 7 : 0;
    });
    encode_graphics_set(r[MEMREGION_GFX4], d[3], [](int n, int x, int y) -> uint8_t {
        return n == 1 ? (x < 8 && y < 8 ? 10 : 9) : 0;
    });
    return r;
}

RegionImages madmotor_images(const MadmotorScene& sc) { return madmotor_images(madmotor_board_scene(sc)); }

}  // namespace vt
