/*
 * Supplies the address maps, colours and ROM images that let 6502 scenes run on several related
 * boards, chosen by game name. rockola_scene takes its origin from the map and rockola_images
 * places the program at that origin, so both must be given the same game. rockola_rgb decodes the
 * bytes that rockola_prom generates, which also fill the PROM region.
 */
#include "rockola_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

RockolaMap rockola_map(const char* game) {
    const std::string g = game;
    if (g == "sasuke" || g == "satansat" || g == "zarzon")
        return {0xF800, 0xB004, uint16_t(g == "sasuke" ? 0 : 0xB000), 0xB002, 0};
    if (g == "vanguard" || g == "vangrdce") return {0xF000, 0x3104, 0x3100, 0x3103, 0x3200};
    if (g == "pballoon") return {0x8000, 0xB104, 0xB100, 0xB103, 0xB200};
    // Any name not matched above gets this map.
    return {0x8000, 0x2104, 0x2100, 0x2103, 0x2200};
}

M6502BoardScene rockola_scene(const char* game) {
    M6502BoardScene s;
    s.origin = rockola_map(game).origin;
    s.ram = 0x0200;
    return s;
}

// The odd multiplier makes the first 256 entries all different: 0xDA, 0xFF, 0x24 and so on.
uint8_t rockola_prom(int i) { return uint8_t((37 * i + 0xDA) & 0xFF); }

// Red has the low three bits, green the next three and blue the top two: entry 0 is 0xDA, giving
// 71, 104 and 222, or 0x4768DE.
uint32_t rockola_rgb(int i) {
    const uint8_t b = rockola_prom(i);
    auto gun = [](int v) { return 33 * (v & 1) + 71 * (v >> 1 & 1) + 151 * (v >> 2 & 1); };
    return uint32_t(gun(b) << 16 | gun(b >> 3) << 8 | (71 * (b >> 6 & 1) + 151 * (b >> 7 & 1)));
}

RegionImages rockola_images(const GameEntry* game, const M6502BoardScene& s, const std::vector<uint8_t>& tune) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    cpu.resize(0x10000, 0);
    const std::vector<uint8_t> program = build_m6502_scene(s);
    for (size_t i = 0; i < program.size(); i++) cpu[s.origin + i] = program[i];
    // Vanguard's maps read 0xF000-0xFFFF from the file at 0x8000.
    if (s.origin == 0xF000)
        for (size_t i = 0; i < 0x1000; i++) cpu[0x8000 + i] = cpu[0xF000 + i];
    encode_graphics_set(images[MEMREGION_GFX1], game->drv->gfxdecodeinfo[1], [](int c, int x, int) -> uint8_t {
        if (c == 0) return 0;
        if (c == 1) return 1;
        if (c == 2) return x < 4 ? 2 : 3;
        if (c == 3) return x < 4 ? 0 : 1;
        return c == 257 ? 2 : 3;
    });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    for (size_t i = 0; i < proms.size(); i++) proms[i] = rockola_prom(int(i));
    if (images.count(MEMREGION_SOUND1)) {
        std::vector<uint8_t>& sound = images[MEMREGION_SOUND1];
        // A longer tune is cut at the region's end and a shorter one padded with 0xFF.
        for (size_t i = 0; i < sound.size(); i++) sound[i] = i < tune.size() ? tune[i] : 0xFF;
    }
    return images;
}

}  // namespace vt
