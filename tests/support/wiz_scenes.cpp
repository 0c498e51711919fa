/*
 * Builds test ROM images for the game and sound CPUs, their graphics and their colour PROMs from
 * small formulas. The same formulas are callable on their own, so a test can work out the pen or
 * colour expected at a pixel. wiz_images ties them together: it turns the scene into a main
 * program, adds the sound program, then encodes the graphics and fills the PROMs.
 */
#include "wiz_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

uint8_t wiz_char_pen(int set, int code, int x, int y) {
    // The set number rotates the pens, so a wrong set shows: code 7 is pen 7 in set 0 but pen 1 in
    // set 1.
    if (code >= 1 && code <= 7) return static_cast<uint8_t>((code - 1 + set) % 7 + 1);
    if (code == 8) return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0);
    return 0;
}

uint8_t wiz_sprite_pen(int set, int code, int x, int y) {
    if (code == 128) return x < 8 && y < 8 ? wiz_char_pen(0, 8, x, y) : 0;
    if (code == 129) return set == 8 ? 7 : 5;
    return 0;
}

uint8_t wiz_prom(int i) {
    // The low and high nibbles of c go to separate parts, so no two of the 256 colours are equal.
    const int c = i & 0xFF, part = i >> 8;
    return static_cast<uint8_t>(part == 0 ? c & 15 : part == 1 ? c >> 4 : (c * 7 + 3) & 15);
}

uint32_t wiz_rgb(int c) {
    // The four weights add up to 255. Colour 0x12 has nibbles 2, 1 and 1, giving 0x1F0E0E.
    auto gun = [](uint32_t v) { return 14 * (v & 1) + 31 * (v >> 1 & 1) + 66 * (v >> 2 & 1) + 144 * (v >> 3 & 1); };
    return gun(wiz_prom(c)) << 16 | gun(wiz_prom(256 + c)) << 8 | gun(wiz_prom(512 + c));
}

// The i / 32 term shifts each row, so vertical neighbours differ too: cell 0 is 1, cell 32 is 6.
uint8_t wiz_bg_code(int i) { return static_cast<uint8_t>(1 + (i + i / 32) % 7); }
uint8_t wiz_bg_colour(int col) { return static_cast<uint8_t>((3 * col) & 7); }
int wiz_bg_scroll(int col) { return 5 * col + 2; }

Z80BoardScene wiz_main_scene(const WizScene& sc) {
    Z80BoardScene s;
    s.ram = 0xC000;
    std::vector<uint8_t> bg = sc.background, fg = sc.foreground, fgc = sc.fg_colours;
    std::vector<uint8_t> bga = sc.bg_attributes, fga = sc.fg_attributes;
    if (bg.empty()) {
        bg.resize(0x400);
        for (int i = 0; i < 0x400; i++) bg[i] = wiz_bg_code(i);
    }
    if (fg.empty()) fg.assign(0x400, 0);
    if (fgc.empty()) fgc.assign(0x400, 0);
    if (bga.empty()) {
        bga.resize(64);
        for (int c = 0; c < 32; c++)
            bga[2 * c] = static_cast<uint8_t>(wiz_bg_scroll(c)), bga[2 * c + 1] = wiz_bg_colour(c);
    }
    if (fga.empty()) fga.assign(64, 0);
    // Missing sprites stay zero and those past the eighth are dropped; each one given needs four
    // bytes.
    std::vector<uint8_t> s1(32, 0), s2(32, 0);
    for (size_t n = 0; n < 8; n++)
        for (int k = 0; k < 4; k++) {
            if (n < sc.sprites1.size()) s1[4 * n + k] = sc.sprites1[n][k];
            if (n < sc.sprites2.size()) s2[4 * n + k] = sc.sprites2[n][k];
        }
    s.blocks = {{0xE000, bg}, {0xE800, bga}, {0xE840, s1}, {0xD000, fg}, {0xD400, fgc}, {0xD800, fga}, {0xD840, s2}};
    s.pokes = {{0xF800, sc.command}};
    s.pokes.insert(s.pokes.end(), sc.pokes.begin(), sc.pokes.end());
    s.irq_enable = 0xF001;
    s.reads = {0xF010, 0xF018, 0xF000, 0xF008};
    return s;
}

RegionImages wiz_images(const GameEntry* game, const WizScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(wiz_main_scene(sc), im[MEMREGION_CPU1]);
    SoundProgram p;
    p.ram = WIZ_SOUND_RAM;
    p.command = 0x7000;
    p.ay_address = 0x5000;
    p.ay_data = 0x5001;
    p.irq_enable = 0x3000;
    build_sound_program(p, im[MEMREGION_CPU2]);
    // Sprites first: the character sets overwrite the parts they share.
    int sets = 0;
    while (game->drv->gfxdecodeinfo[sets].layout) sets++;
    for (int s = 0; s < sets; s++)
        if (game->drv->gfxdecodeinfo[s].layout->width == 16)
            encode_gfx_set(im, game, s, [s, sets](int code, int x, int y) {
                // A board without nine sets has its sprite sets numbered three lower, so its set 5
                // takes the pens of set 8.
                return wiz_sprite_pen(sets == 9 ? s : s + 3, code, x, y);
            });
    for (int s = 0; s < sets; s++)
        if (game->drv->gfxdecodeinfo[s].layout->width == 8)
            encode_gfx_set(im, game, s, [s](int code, int x, int y) { return wiz_char_pen(s, code, x, y); });
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = wiz_prom(static_cast<int>(i));
    return im;
}

}  // namespace vt
