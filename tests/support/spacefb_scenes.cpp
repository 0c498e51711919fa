/*
 * Builds the ROM images for a Space Firebird scene and gives the colours a test should expect from
 * them. The PROM bytes written by the image builder and the colour function share the formula 7i +
 * 1, so the two must change together.
 */
#include "spacefb_scenes.h"

#include "core/romload.h"
#include "mcs48_emitter.h"

namespace vt {

uint32_t spacefb_colour(int i) {
    const int p = (7 * i + 1) & 0xFF;
    auto bit = [p](int n) { return (p >> n) & 1; };
    const uint32_t r = 33 * bit(0) + 71 * bit(1) + 151 * bit(2);
    const uint32_t g = 33 * bit(3) + 71 * bit(4) + 151 * bit(5);
    // Blue has only two bits, so the 33 step is added when either is set and full blue still
    // reaches 255.
    const uint32_t b = 33 * (bit(6) | bit(7)) + 71 * bit(6) + 151 * bit(7);
    return r << 16 | g << 8 | b;
}

std::vector<uint8_t> spacefb_square_program() {
    Mcs48Emitter e;
    e.mov_a(0);
    e.label("toggle");
    e.imm(mcs48::XRL_A_IMM, 0x80);
    e.outl_p1();
    // The loop takes 96 x 2 = 192 cycles, and the four other two-cycle instructions bring each
    // half of the square to 200.
    e.mov_r(2, 96);
    e.label("wait");
    e.djnz(2, "wait");
    e.jmp("toggle");
    return e.program();
}

RegionImages spacefb_images(const GameEntry* game, const SpacefbScene& s) {
    RegionImages images = blank_regions(game);
    build_scene_program(s.main, images[MEMREGION_CPU1]);
    std::copy(s.sound.begin(), s.sound.end(), images[MEMREGION_CPU2].begin());
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[i] = static_cast<uint8_t>(7 * i + 1);
    encode_gfx_set(images, game, 0, [](int code, int x, int) -> uint8_t {
        return code == 255 ? 1 : code == 254 && x < 4 ? 2 : 0;
    });
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    return images;
}

}  // namespace vt
