/*
 * Builds program, graphics and PROM images for two boards from small formulas, so a test can
 * compute the colour it expects. upl_pen decides the pixels and upl_prom_byte the PROM contents;
 * upl_colour passes the same PROM byte through upl_rgb, which keeps expectation and image in step.
 */
#include "nova2001_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

uint8_t upl_pen(int code, int x, int width) {
    if (code == 0) return 0;
    if (code == 1) return x < width / 2 ? 1 : 2;
    return (code & 15) ? uint8_t(code & 15) : 15;
}

uint8_t upl_prom_byte(int i) { return uint8_t(i * 8); }

uint32_t upl_rgb(uint8_t b) {
    // Green and blue take their upper two bits from bits 4-5 and 6-7. Byte 0xF8 gives levels 8, 12
    // and 12, so 0x88CCCC.
    const uint32_t r = (b & 0x0Fu) * 17, g = (((b >> 2) & 0x0Cu) | (b & 3u)) * 17,
                   bl = (((b >> 4) & 0x0Cu) | (b & 3u)) * 17;
    return r << 16 | g << 8 | bl;
}

// Pen 1 shows the colour code itself and other pens show their own number. Bank 1, code 3, pen 1
// reads PROM byte 19, which is 0x98, giving 0x884488.
uint32_t upl_colour(int bank, int j, int k) { return upl_rgb(upl_prom_byte((k == 1 ? j : k) + 16 * bank)); }

namespace {

void proms(RegionImages& images) {
    std::vector<uint8_t>& p = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) p[size_t(i)] = upl_prom_byte(i);
}

}  // namespace

RegionImages nova2001_images(const GameEntry* game, const Z80BoardScene& scene) {
    RegionImages images = blank_regions(game);
    build_scene_program(scene, images[MEMREGION_CPU1]);
    // Brings the region to 64K whatever length the builder left, padding with zeros.
    images[MEMREGION_CPU1].resize(0x10000, 0);
    const GraphicsDecodeEntry* sets = game->drv->gfxdecodeinfo;
    for (int i = 0; i < 4; i++) {
        const int width = sets[i].layout->width, shift = sets[i].region == int(MEMREGION_GFX2) ? 8 : 0;
        encode_graphics_set(images[uint32_t(sets[i].region)], sets[i], [width, shift](int c, int x, int) {
            // Setting bit 4 leaves the pen alone, since the low four bits decide it. In the second
            // region, element 8 gives 24 and so pen 15, and element 9 gives pen 1.
            return c < 2 ? upl_pen(c, x, width) : upl_pen((c + shift) | 16, x, width);
        });
    }
    proms(images);
    return images;
}

RegionImages pkunwar_images(const GameEntry* game, const Z80BoardScene& scene, const std::vector<int>& chars,
                            const std::vector<int>& sprites) {
    RegionImages images = blank_regions(game);
    build_scene_program(scene, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    const GraphicsDecodeEntry* sets = game->drv->gfxdecodeinfo;
    auto listed = [](const std::vector<int>& v, int c) { return std::find(v.begin(), v.end(), c) != v.end(); };
    // Both calls write to one region, so the lists must not overlap: sprite 2 lies over characters
    // 8 to 11.
    encode_graphics_set(images[MEMREGION_GFX1], sets[0],
                        [&](int c, int x, int) { return listed(chars, c) ? upl_pen(c, x, 8) : uint8_t(0); });
    encode_graphics_set(images[MEMREGION_GFX1], sets[1],
                        [&](int c, int x, int) { return listed(sprites, c) ? upl_pen(c, x, 16) : uint8_t(0); });
    proms(images);
    return images;
}

}  // namespace vt
