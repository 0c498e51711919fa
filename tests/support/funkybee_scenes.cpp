#include "funkybee_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

namespace {


}  // namespace

uint8_t funkybee_char_pen(int bank, int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(bank ? code % 3 + 1 : code);
    return code == 4 ? corner_marker_pen(x, y) : 0;
}

uint8_t funkybee_sprite_pen(int code, int x, int y) {
    if (code == 64) return y < 8 ? corner_marker_pen(x, y) : 0;
    return code == 65 ? 2 : 0;
}

uint8_t funkybee_prom(int i) { return static_cast<uint8_t>(i * 41 + 3); }

uint32_t funkybee_rgb(int c) {
    const uint32_t v = funkybee_prom(c);
    auto bit = [v](int n) { return (v >> n) & 1; };
    return (33 * bit(0) + 71 * bit(1) + 151 * bit(2)) << 16 | (33 * bit(3) + 71 * bit(4) + 151 * bit(5)) << 8 |
           (71 * bit(6) + 151 * bit(7));
}

void funkybee_standard(std::vector<uint8_t>& video, std::vector<uint8_t>& colours) {
    video.assign(0x2000, 0), colours.assign(0x2000, 0);
    for (int r = 0; r < 28; r++)
        for (int k = 0; k < 256; k++) {
            const int i = 256 * r + k;
            video[i] = static_cast<uint8_t>(k < 32 ? 1 + (k + r) % 3 : 4);
            colours[i] = static_cast<uint8_t>(k < 32 ? (k / 3 + r) & 3 : 3);
        }
}

Z80BoardScene funkybee_main_scene(const FunkybeeScene& sc) {
    Z80BoardScene s;
    s.ram = 0x8000;
    std::vector<uint8_t> v = sc.video, c = sc.colours;
    if (v.empty() || c.empty()) funkybee_standard(v, c);
    // Rows 0-27 with 8 bytes past their column 31, and the sprite and column
    // area from 0x1C00: the whole RAMs would not fit the program ROM.
    auto part = [](const std::vector<uint8_t>& from, int first, int count) {
        return std::vector<uint8_t>(from.begin() + first, from.begin() + first + count);
    };
    for (int r = 0; r < 28; r++) {
        s.blocks.push_back({static_cast<uint16_t>(0xA000 + 256 * r), part(v, 256 * r, 40)});
        s.blocks.push_back({static_cast<uint16_t>(0xC000 + 256 * r), part(c, 256 * r, 40)});
    }
    s.blocks.push_back({0xBC00, part(v, 0x1C00, 0x400)});
    s.blocks.push_back({0xDC00, part(c, 0x1C00, 0x400)});
    s.pokes = {{0xE000, sc.scroll}, {0xE805, sc.bank}};
    s.port_writes = {{0x00, 0}, {0x01, sc.tone}, {0x00, 1}, {0x01, 0}, {0x00, 7}, {0x01, 0x3E}, {0x00, 8}, {0x01, 0x0F}};
    s.reads = {0xF800, 0xF801, 0xF802};
    return s;
}

RegionImages funkybee_images(const GameEntry* game, const FunkybeeScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(funkybee_main_scene(sc), im[MEMREGION_CPU1]);
    // Sprites first: the characters overwrite the part they share.
    encode_gfx_set(im, game, 2, funkybee_sprite_pen);
    encode_gfx_set(im, game, 3, funkybee_sprite_pen);
    encode_gfx_set(im, game, 0, [](int code, int x, int y) { return funkybee_char_pen(0, code, x, y); });
    encode_gfx_set(im, game, 1, [](int code, int x, int y) { return funkybee_char_pen(1, code, x, y); });
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = funkybee_prom(static_cast<int>(i));
    return im;
}

}  // namespace vt
