/*
 * Turns a scene into the Z80 program, character sets and colour PROM of a Bagman board.
 * bagman_main_scene() lays out memory and port writes, with other addresses for the pickin
 * machine, and bagman_images() assembles them. The pen and colour functions both fill the ROMs and
 * can give a test its expected pixels.
 */
#include "bagman_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/bagman.h"
#include "video/gfxdecode.h"

namespace vt {

// Code 1 is pen 1 here, pen 2 with bit 8 set and pen 3 in GFX2, so a wrong bank or set changes the
// colour.
uint8_t bagman_char_pen(int code, int x, int y) {
    const int n = code & 0xFF;
    if (code >> 8) {
        if (n >= 1 && n <= 3) return static_cast<uint8_t>(n % 3 + 1);
        return n >= 8 && n <= 11 ? 3 : 0;
    }
    if (n >= 1 && n <= 3) return static_cast<uint8_t>(n);
    if (n == 4) return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0);
    if (n >= 8 && n <= 11) return 2;
    if (n >= 12 && n <= 15) return 1;
    return 0;
}

uint8_t bagman_gfx2_pen(int code, int, int) {
    const int n = code & 0xFF;
    return !(code >> 8) && n >= 1 && n <= 3 ? static_cast<uint8_t>((n + 1) % 3 + 1) : 0;
}

// 75 is odd, so the bytes do not repeat within 256 entries: 9, 84, 159 and so on.
uint8_t bagman_prom(int i) { return static_cast<uint8_t>(i * 75 + 9); }

uint32_t bagman_rgb(int c) {
    const uint32_t v = bagman_prom(c);
    auto bit = [v](int n) { return (v >> n) & 1; };
    // Three weights add up to 255 and blue's two to 222, so no channel carries into the next;
    // entry 0, byte 9, gives 0x212100.
    return (33 * bit(0) + 71 * bit(1) + 151 * bit(2)) << 16 | (33 * bit(3) + 71 * bit(4) + 151 * bit(5)) << 8 |
           (71 * bit(6) + 151 * bit(7));
}

uint8_t bagman_cell_code(int i) { return static_cast<uint8_t>(1 + i % 3); }
uint8_t bagman_cell_colour(int i) { return static_cast<uint8_t>((i / 3 + i / 32) % 16); }

Z80BoardScene bagman_main_scene(const GameEntry* game, const BagmanScene& sc) {
    const bool pickin = game->drv == &machine_pickin;
    Z80BoardScene s;
    s.ram = pickin ? 0x7000 : 0x6000;
    std::vector<uint8_t> v = sc.video, c = sc.colours;
    // Both lists must be given: if either is empty, the standard cells replace both.
    if (v.empty() || c.empty()) {
        v.resize(0x400), c.resize(0x400);
        for (int i = 0; i < 0x400; i++) v[i] = bagman_cell_code(i), c[i] = bagman_cell_colour(i);
    }
    // The sprites share the first 32 colour bytes, so these are cleared first; unused slots would
    // otherwise show cell colours as sprites.
    for (int k = 0; k < 32; k++) c[k] = 0;
    for (size_t n = 0; n < sc.sprites.size() && n < 8; n++)
        for (int k = 0; k < 4; k++) c[4 * n + k] = sc.sprites[n][k];
    s.blocks = {{static_cast<uint16_t>(pickin ? 0x8800 : 0x9000), v}, {0x9800, c}};
    s.pokes = {{0xA001, sc.flip_x}, {0xA002, sc.flip_y}, {0xA003, sc.video_enable}};
    // Port 0x08 selects an AY register and 0x09 writes it: the period in 0 and 1, then 0x3E in 7
    // to leave only tone A on, then full volume in 8.
    s.port_writes = {{0x08, 0}, {0x09, static_cast<uint8_t>(sc.tone & 0xFF)}, {0x08, 1},
                     {0x09, static_cast<uint8_t>(sc.tone >> 8)}, {0x08, 7}, {0x09, 0x3E}, {0x08, 8}, {0x09, 0x0F}};
    s.irq_enable = 0xA000;
    s.reads = {static_cast<uint16_t>(pickin ? 0xA800 : 0xB000)};
    s.late_pokes = sc.late_pokes;
    return s;
}

RegionImages bagman_images(const GameEntry* game, const BagmanScene& sc) {
    RegionImages im = blank_regions(game);
    build_scene_program(bagman_main_scene(game, sc), im[MEMREGION_CPU1]);
    encode_gfx_set(im, game, 0, bagman_char_pen);
    if (game->drv->gfxdecodeinfo[2].layout) encode_gfx_set(im, game, 2, bagman_gfx2_pen);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = bagman_prom(static_cast<int>(i));
    return im;
}

}  // namespace vt
