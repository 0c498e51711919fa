#include "stfight_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

namespace {

constexpr uint16_t RAM = 0xE000;

// Pens: element 0 empty (0 for the 2-bit characters, 15 for the rest),
// element n solid 1 + n % 3 (characters) or 1 + n % 14.
uint8_t pen(int set, int n, int, int) {
    if (n == 0) return set == 0 ? 0 : 15;
    return uint8_t(set == 0 ? 1 + n % 3 : 1 + n % 14);
}

// Palette RAM colour: low byte RRRRGGGG, high byte BBBB.
void colour(Z80BoardScene& s, int n, uint8_t r, uint8_t g, uint8_t b) {
    s.pokes.push_back({uint16_t(0xC000 + n), uint8_t(r << 4 | g)});
    s.pokes.push_back({uint16_t(0xC100 + n), b});
}

}  // namespace

Z80BoardScene stfight_base_scene() {
    Z80BoardScene s;
    s.ram = RAM;
    colour(s, 2, 15, 0, 0);       // background pen 2
    colour(s, 0x46, 0, 15, 0);    // foreground pen 6
    colour(s, 0xC1, 15, 15, 0);   // text pen 1
    colour(s, 0x88, 0, 15, 15);   // sprite pen 8
    s.pokes.push_back({uint16_t(0xD000 + 20 * 32 + 10), 3});
    const uint8_t spr[4] = {7, 0x20, 120, 150};
    for (int i = 0; i < 4; i++) s.pokes.push_back({uint16_t(0xF000 + i), spr[i]});
    s.pokes.push_back({0xD807, 0xF0});
    s.reads = {0xC200};
    return s;
}

RegionImages stfight_images(const char* game, const Z80BoardScene& s) {
    const int index = find_game(game);
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    RegionImages r = blank_regions(entry);
    build_scene_program(s, r[MEMREGION_CPU1]);
    r[MEMREGION_CPU1].resize(0x30000, 0);
    SoundProgram sp;
    sp.ram = 0xF800, sp.command = 0xF000, sp.ay_address = 0xC000, sp.ay_data = 0xC001;
    build_sound_program(sp, r[MEMREGION_CPU2]);
    r[MEMREGION_CPU2].resize(0x10000, 0);
    for (int set = 0; set < 5; set++) encode_gfx_set(r, entry, set, [set](int n, int x, int y) { return pen(set, n, x, y); });
    // Background map: tile 1 everywhere (set 2, colour 0); foreground: tile
    // 5 at map (4, 6) only.
    auto& bg = r[MEMREGION_GFX6];
    std::fill(bg.begin(), bg.begin() + 0x8000, uint8_t(1));
    auto& fg = r[MEMREGION_GFX5];
    fg[6 * 16 + 4] = 5;
    // Colour tables: text pen p -> 0xC0 | p (pen 0 transparent), foreground
    // 0x40 | p, background p, sprites 0x80 | p.
    auto& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 64; i++) prom[i] = uint8_t(i % 4 == 0 ? 0x0F : i % 4);
    for (int j = 0; j < 256; j++) prom[0x200 + j] = prom[0x400 + j] = prom[0x600 + j] = uint8_t(j & 15);
    auto& snd = r[MEMREGION_SOUND1];
    for (size_t i = 0; i < snd.size(); i++) snd[i] = uint8_t(i & 1 ? 0x17 : 0x71);
    return r;
}

}  // namespace vt
