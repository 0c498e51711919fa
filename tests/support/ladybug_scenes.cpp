/*
 * Builds the program, graphics and PROMs of a scene, and works out the colours the finished
 * picture should show. The formulas that fill the PROMs also feed the expected character and
 * sprite colours, so a change to one moves both. Scene data reaches the program as three memory
 * blocks and a list of single writes.
 */
#include "ladybug_scenes.h"

#include "core/driver.h"
#include "core/romload.h"

namespace vt {

namespace {

uint8_t ladybug_marker(int x, int y) { return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0; }

// Colour i's PROM byte: its five bits spread over the six colour bits
// (0, 2, 4, 5, 6), so all 32 colours differ.
uint8_t ladybug_prom_byte(int i) {
    // Bit 7 stays 0. i = 13 sets bits 0, 4 and 5, giving 0x31.
    return static_cast<uint8_t>((i & 1) | (i & 2) << 1 | (i & 4) << 2 | (i & 8) << 2 | (i & 16) << 2);
}
// As 5 is odd, 16 consecutive values of k give 16 different nibbles; k = 3 gives 0.
uint8_t ladybug_nibble(int k) { return static_cast<uint8_t>((k * 5 + 1) & 0x0F); }
int ladybug_reversed(int n) { return ((n & 1) << 3) | ((n & 2) << 1) | ((n & 4) >> 1) | ((n & 8) >> 3); }

}  // namespace

uint8_t ladybug_char_pen(int code, int x, int y) {
    if (code >= 1 && code <= 3) return static_cast<uint8_t>(code);
    if (code == 4) return ladybug_marker(x, y);
    if (code == 257) return (x + y) & 1 ? 3 : 1;
    return 0;
}

uint8_t ladybug_large_pen(int code, int x, int y) {
    return code == 2 ? 2 : code == 3 ? ladybug_marker(x, y) : code == 66 ? 1 : 0;
}

uint8_t ladybug_small_pen(int code, int x, int y) { return code == 1 ? 3 : code == 65 ? ladybug_marker(x, y) : 0; }

uint32_t ladybug_colour(int i) {
    const int p = ladybug_prom_byte(i);
    // A set PROM bit takes its weight away, so byte 0 gives 0xDEDEDE. Bit 7 is never set, which
    // keeps blue at 0x97 or more.
    const auto term = [p](int bit, uint32_t w) { return ((p >> bit) & 1) ? 0u : w; };
    return (term(0, 0x47) + term(5, 0x97)) << 16 | (term(2, 0x47) + term(6, 0x97)) << 8 | (term(4, 0x47) + term(7, 0x97));
}

uint32_t ladybug_char_rgb(int colour, int pen) { return ladybug_colour(pen == 0 ? 0 : 8 * pen + colour); }

uint32_t ladybug_sprite_rgb(int colour, int pen) {
    const int k = 4 * colour + pen;
    // Colour 2, pen 1 is k = 9: its nibble is 14, which reversed selects palette colour 7.
    return ladybug_colour(ladybug_reversed(ladybug_nibble(k)));
}

Z80BoardScene ladybug_program(const LadybugScene& s) {
    Z80BoardScene z;
    z.ram = 0x6000;
    z.reads = {0x9000, 0x9001, 0x9002, 0x9003, 0xE000};
    z.blocks = {{0xD000, s.video}, {0xD400, s.colour}, {0x7000, s.sprites}};
    z.pokes = s.pokes;
    return z;
}

RegionImages ladybug_images(const GameEntry* game, const LadybugScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(ladybug_program(s), images[MEMREGION_CPU1]);
    encode_gfx_set(images, game, 0, ladybug_char_pen);
    encode_gfx_set(images, game, 1, ladybug_large_pen);
    encode_gfx_set(images, game, 2, ladybug_small_pen);
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) {
        prom[static_cast<size_t>(i)] = ladybug_prom_byte(i);
        // One byte serves two lookup entries, i in the low nibble and 32 + i in the high one.
        prom[static_cast<size_t>(0x20 + i)] = static_cast<uint8_t>(ladybug_nibble(i) | ladybug_nibble(32 + i) << 4);
    }
    return images;
}

}  // namespace vt
