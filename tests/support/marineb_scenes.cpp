/*
 * Turns a MarinebScene into ROM regions for one game. marineb_images has marineb_main_scene
 * describe the CPU program, assembles it into the CPU region, then encodes the graphics from the
 * pen functions and fills the PROM region. The pen, PROM and colour functions keep no state, so a
 * test can call them again for the picture it expects.
 */
#include "marineb_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/marineb.h"
#include "video/gfxdecode.h"

namespace vt {

namespace {


}  // namespace

uint8_t marineb_char_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    return code == 4 ? corner_marker_pen(x, y) : 0;
}

uint8_t marineb_sprite_pen(int code, int x, int y) {
    if (code == 13 || code == 8) return corner_marker_pen(x, y);
    if (code == 14) return 2;
    return code >= 4 && code <= 7 ? 1 : 0;
}

// 29 x 256 leaves the low byte unchanged, so only the XOR with 5 keeps entry i + 256 from
// repeating entry i: entry 0 is 0x07, entry 256 is 0x02.
uint8_t marineb_prom(int i) { return static_cast<uint8_t>((i * 29 + 7) ^ (i >> 8) * 5); }

// Colour 0 reads bytes 0x07 and 0x02: red is 33 + 71 + 151 = 255, green 151, blue 0, so 0xFF9700.
uint32_t marineb_rgb(int c) {
    const uint32_t a = marineb_prom(c), b = marineb_prom(c + 256);
    return (33 * (a & 1) + 71 * (a >> 1 & 1) + 151 * (a >> 2 & 1)) << 16 |
           (33 * (a >> 3 & 1) + 71 * (b & 1) + 151 * (b >> 1 & 1)) << 8 | (71 * (b >> 2 & 1) + 151 * (b >> 3 & 1));
}

void marineb_standard(std::vector<uint8_t>& video, std::vector<uint8_t>& colours) {
    video.assign(0x400, 0), colours.assign(0x400, 0);
    for (int i = 0; i < 0x400; i++) {
        const int row = i >> 5, col = i & 31;
        if ((row < 2 || row > 29) && col >= 16) continue;
        // i + row equals 33 x row + column, so the code follows the column alone: columns 0, 1 and
        // 2 hold 1, 2 and 3.
        video[i] = static_cast<uint8_t>(1 + (i + row) % 3);
        colours[i] = static_cast<uint8_t>((i / 3 + row) % 16);
    }
}

Z80BoardScene marineb_main_scene(const GameEntry* game, const MarinebScene& sc) {
    const bool wanted = game->drv == &machine_wanted;
    Z80BoardScene s;
    s.ram = 0x8000;
    std::vector<uint8_t> v = sc.video, c = sc.colours, spr = sc.sprite_ram;
    // Video and colours count only as a pair: if either is empty, the standard cells replace both.
    if (v.empty() || c.empty()) marineb_standard(v, c);
    spr.resize(64);
    s.blocks = {{0x8800, v}, {0x9000, c}, {0x8C00, spr}};
    s.pokes = sc.pokes;
    const uint8_t a0 = wanted ? 0x00 : 0x08, d0 = wanted ? 0x01 : 0x09;
    auto ay = [&](uint8_t a, uint8_t d, uint8_t tone) {
        // Each AY register takes two writes, number then data. Register 7 = 0x3E lets only tone A
        // through, and a zero period also sets volume 0.
        const std::pair<uint8_t, uint8_t> w[] = {{a, 0}, {d, tone}, {a, 1}, {d, 0}, {a, 7}, {d, 0x3E},
                                                 {a, 8}, {d, static_cast<uint8_t>(tone ? 0x0F : 0)}};
        s.port_writes.insert(s.port_writes.end(), std::begin(w), std::end(w));
    };
    ay(a0, d0, sc.tone0);
    if (wanted) ay(0x02, 0x03, sc.tone1);
    s.irq_enable = 0xA000;
    s.reads = {0xA000, 0xA800, 0xB000, 0xB800};
    return s;
}

RegionImages marineb_images(const GameEntry* game, const MarinebScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(marineb_main_scene(game, sc), im[MEMREGION_CPU1]);
    encode_gfx_set(im, game, 0, marineb_char_pen);
    encode_gfx_set(im, game, 1, marineb_sprite_pen);
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    if (list[2].layout && list[2].start != 0)
        encode_gfx_set(im, game, 2, [](int code, int x, int y) {
            return code == 1 ? uint8_t(1) : code == 2 && x < 16 && y < 16 ? corner_marker_pen(x, y) : uint8_t(0);
        });
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = marineb_prom(static_cast<int>(i));
    return im;
}

}  // namespace vt
