/*
 * Produces the main program, sound program, graphics and PROMs of a test board, with standard
 * contents wherever the scene leaves its tables empty. espial_main_scene turns an EspialScene into
 * memory blocks, and espial_images compiles that and fills the other regions. The cell, scroll,
 * pen and colour formulas are plain functions, so a caller can compute the picture the images
 * should give.
 */
#include "espial_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

namespace {


}  // namespace

// The bank rotates the solid pens, so a wrong bank shows: code 0x102 has n 2 and bank 1, giving (1
// + 1) % 3 + 1 = 3.
uint8_t espial_char_pen(int code, int x, int y) {
    const int n = code & 0xFF, bank = code >> 8;
    if (n >= 1 && n <= 3) return static_cast<uint8_t>((n - 1 + bank) % 3 + 1);
    return n == 4 ? corner_marker_pen(x, y) : 0;
}

uint8_t espial_sprite_pen(int code, int x, int y) {
    if (code == 1) return corner_marker_pen(x, y);
    return code == 2 ? 2 : code == 3 ? 1 : 0;
}

uint8_t espial_prom(int i) { return static_cast<uint8_t>(i < 256 ? i * 13 + 1 : (i * 7) >> 3); }

// Twelve bits are split over two PROM halves 256 bytes apart, with green straddling them. For c =
// 1 the bytes are 14 and 224: red 71 + 151, green 33, blue 0, so 0xDE2100.
uint32_t espial_rgb(int c) {
    const uint32_t a = espial_prom(c), b = espial_prom(c + 256);
    return (33 * (a & 1) + 71 * (a >> 1 & 1) + 151 * (a >> 2 & 1)) << 16 |
           (33 * (a >> 3 & 1) + 71 * (b & 1) + 151 * (b >> 1 & 1)) << 8 | (71 * (b >> 2 & 1) + 151 * (b >> 3 & 1));
}

// One row down adds 32 + 1 = 33, a multiple of 3, so cells 0, 32 and 64 all get code 1.
uint8_t espial_cell_code(int i) { return static_cast<uint8_t>(1 + (i + i / 32) % 3); }
uint8_t espial_cell_colour(int i) { return static_cast<uint8_t>((i / 3) % 64); }
uint8_t espial_cell_attribute(int i) { return static_cast<uint8_t>((i / 5) % 3); }
int espial_scroll(int col) { return 7 * col + 3; }

Z80BoardScene espial_main_scene(const EspialScene& sc) {
    Z80BoardScene s;
    s.ram = 0x5800;
    std::vector<uint8_t> v = sc.video, c = sc.colours, a = sc.attributes, k = sc.scrolls;
    // The three cell tables go together: if one is empty, the standard cells replace them all,
    // including those the caller supplied.
    if (v.empty() || c.empty() || a.empty()) {
        v.resize(0x400), c.resize(0x400), a.resize(0x400);
        for (int i = 0; i < 0x400; i++) v[i] = espial_cell_code(i), c[i] = espial_cell_colour(i), a[i] = espial_cell_attribute(i);
    }
    if (k.empty())
        for (int col = 0; col < 32; col++) k.push_back(static_cast<uint8_t>(espial_scroll(col)));
    std::vector<uint8_t> s1(32, 0), s2(32, 0), s3(16, 0);
    // Sprites past the sixteenth are ignored, and each one used must have five bytes. Sprite 2
    // puts its x at s1[18] and its colour at s2[18].
    for (size_t i = 0; i < sc.sprites.size() && i < 16; i++) {
        const std::vector<uint8_t>& p = sc.sprites[i];
        s1[i] = p[0], s1[i + 16] = p[1], s2[i] = p[2], s2[i + 16] = p[3], s3[i] = p[4];
    }
    s.blocks = {{0x8400, v}, {0x9400, c}, {0x8C00, a}, {0x9020, k}, {0x8000, s1}, {0x9000, s2}, {0x8800, s3}};
    s.pokes = {{0x7100, 0}, {0x6090, sc.command}};
    s.reads = {0x6081, 0x6082, 0x6083, 0x6084};
    return s;
}

RegionImages espial_images(const GameEntry* game, const EspialScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(espial_main_scene(sc), im[MEMREGION_CPU1]);
    SoundProgram p;
    p.ram = ESPIAL_SOUND_RAM;
    p.command = 0x6000;
    p.ay_port = true;
    p.ay_address = 0x00;
    p.ay_data = 0x01;
    p.irq_enable = 0x4000;
    build_sound_program(p, im[MEMREGION_CPU2]);
    encode_gfx_set(im, game, 0, espial_char_pen);
    encode_gfx_set(im, game, 1, espial_sprite_pen);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = espial_prom(static_cast<int>(i));
    return im;
}

}  // namespace vt
