/*
 * Fills a game's blank regions with a scene's program, colour PROMs, three character sets, light
 * map and priority masks. Fixed patterns are written first and the scene's own masks after them,
 * so a test can replace a default. dday_colour() repeats the PROM contents as arithmetic, so the
 * two must change together.
 */
#include "dday_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

// Colour 0x43 has red level 3, green level 1 and blue level 8, so 0x2D0E8F; the dark copy is
// 0x050111.
uint32_t dday_colour(int i, bool dark) {
    uint32_t r = dday_level(i & 7), g = dday_level((i >> 6) & 3), b = dday_level(8);
    if (dark) r >>= 3, g >>= 3, b >>= 3;
    return r << 16 | g << 8 | b;
}

RegionImages dday_images(const GameEntry* game, const DdayScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.program, images[MEMREGION_CPU1]);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        prom[i] = static_cast<uint8_t>(i & 7);
        prom[256 + i] = static_cast<uint8_t>(i >> 6);
        prom[512 + i] = 8;
    }
    const auto chars = [](int code, int x, int) -> uint8_t { return code == 1 ? 1 : code == 2 && x < 4 ? 3 : 0; };
    encode_gfx_set(images, game, 0, chars);
    encode_gfx_set(images, game, 1, chars);
    encode_gfx_set(images, game, 2, [](int code, int x, int) -> uint8_t { return code == 1 && x < 4 ? 1 : 0; });
    std::vector<uint8_t>& light = images[0x8C];
    // Light map bytes past 0x1000 are ignored, because the light characters start there.
    for (size_t i = 0; i < s.light_map.size() && i < 0x1000; i++) light[i] = s.light_map[i];
    for (int row = 0; row < 8; row++) light[0x1000 + row] = 0x0F, light[0x1000 + 16 + row] = 0xFF;
    std::vector<uint8_t>& mask = images[0x8D];
    for (int row = 0; row < 8; row++) mask[row] = 0xFF;
    for (const auto& [code, rows] : s.masks)
        for (size_t row = 0; row < 8 && row < rows.size(); row++) mask[8 * code + row] = rows[row];
    return images;
}

}  // namespace vt
