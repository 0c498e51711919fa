/*
 * Describes a Zodiack test picture as formulas for colours, codes and scroll, and builds the ROM
 * images that display it. The same functions fill the video data and can give a test its expected
 * values, so a change to one alters both. zodiack_main_scene turns a scene into blocks and pokes,
 * which zodiack_images assembles next to the sound program, graphics and PROM.
 */
#include "zodiack_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

// The result wraps at 256: entry 7 is 264, stored as 8.
uint8_t zodiack_prom(int i) { return static_cast<uint8_t>(i * 37 + 5); }

uint32_t zodiack_rgb(int c) {
    if (c == 48) return 0xFFFFFF;
    const uint32_t v = zodiack_prom(c);
    auto bit = [v](int n) { return (v >> n) & 1; };
    // The weights of red and green add up to 255. Entry 1 is 42, with bits 1, 3 and 5 set, which
    // gives 0x47B800.
    return (33 * bit(0) + 71 * bit(1) + 151 * bit(2)) << 16 | (33 * bit(3) + 71 * bit(4) + 151 * bit(5)) << 8 |
           (71 * bit(6) + 151 * bit(7));
}

uint8_t zodiack_bg_code(int col, int row) { return static_cast<uint8_t>(col % 2 ? 0 : 1 + row % 3); }
int zodiack_scroll(int col) { return 3 * col; }
int zodiack_bg_colour(int col) { return col % 8; }
int zodiack_fg_colour(int col) { return (col / 2) % 8; }

Z80BoardScene zodiack_main_scene(const ZodiackScene& sc) {
    Z80BoardScene s;
    s.ram = 0x5800;
    std::vector<uint8_t> bg = sc.background, fg = sc.foreground, a = sc.attributes, spr = sc.sprites,
                         bul = sc.bullets;
    if (bg.empty()) {
        bg.resize(0x400);
        for (int i = 0; i < 0x400; i++) bg[i] = zodiack_bg_code(i & 31, i >> 5);
    }
    if (fg.empty()) fg.assign(0x400, 1);
    if (a.empty()) {
        a.resize(64);
        // Each column has a scroll byte, then a colour byte with the foreground in the high half:
        // column 5 gets 15 and 0x25.
        for (int c = 0; c < 32; c++)
            a[2 * c] = static_cast<uint8_t>(zodiack_scroll(c)),
            a[2 * c + 1] = static_cast<uint8_t>(zodiack_bg_colour(c) | zodiack_fg_colour(c) << 4);
    }
    // Exactly 32 bytes each, so sprites at 0x9040 end where the bullets begin at 0x9060.
    spr.resize(32), bul.resize(32);
    s.blocks = {{0x9000, a}, {0x9040, spr}, {0x9060, bul}, {0xA000, bg}, {0xB000, fg}};
    s.pokes = {{0x7200, sc.flip_register}, {0x7100, 0}, {0x6090, sc.command}};
    s.reads = {0x6081, 0x6082, 0x6083, 0x6084};
    return s;
}

RegionImages zodiack_images(const GameEntry* game, const ZodiackScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(zodiack_main_scene(sc), im[MEMREGION_CPU1]);
    SoundProgram p;
    p.ram = ZODIACK_SOUND_RAM;
    p.command = 0x6000;
    p.ay_port = true;
    p.ay_address = 0x00;
    p.ay_data = 0x01;
    p.irq_enable = 0x4000;
    build_sound_program(p, im[MEMREGION_CPU2]);
    // Decode entry 3 holds the background characters, 1 the sprites, 0 the foreground and 2 the
    // bullet.
    encode_gfx_set(im, game, 3, [](int code, int, int) { return static_cast<uint8_t>(code >= 1 && code <= 3 ? code : 0); });
    encode_gfx_set(im, game, 1, [](int code, int x, int y) {
        if (code == 1) return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0);
        return static_cast<uint8_t>(code == 2 ? 2 : 0);
    });
    encode_gfx_set(im, game, 0, [](int code, int, int) { return static_cast<uint8_t>(code == 1 ? 1 : 0); });
    encode_gfx_set(im, game, 2, [](int, int, int) { return uint8_t(1); });
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = zodiack_prom(static_cast<int>(i));
    return im;
}

}  // namespace vt
