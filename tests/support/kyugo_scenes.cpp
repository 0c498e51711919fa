/*
 * Builds a Z80 test program for each of the board's two CPUs and the ROM images that hold them.
 * Both scene builders take their addresses from one table chosen by game name, which puts their
 * counters in separate halves of the same shared RAM. The image builder places the programs,
 * graphics and colour PROMs, and the read helpers look into the shared RAM after a run.
 */
#include "kyugo_scenes.h"

#include <string>

#include "boardvideo/kyugo.h"
#include "capcom_scenes.h"
#include "core/driver.h"
#include "core/romload.h"

namespace vt {

KyugoSubMap kyugo_sub_map(const char* game) {
    const std::string g = game;
    if (g == "gyrodine") return {0x4000, {0x8080, 0x8040, 0x8000}, 0x00, 0x00, 0xF000};
    if (g == "srdmissn" || g == "airwolf" || g == "skywolf" || g == "skywolf2")
        return {0x8000, {0xF400, 0xF401, 0xF402}, 0x80, 0x08, 0xE000};
    return {0xA000, {0xC080, 0xC040, 0xC000}, 0x00, uint8_t(g == "flashgal" ? 0x40 : 0x00), 0xF000};
}

Z80BoardScene kyugo_main_scene(const char* game) {
    const KyugoSubMap m = kyugo_sub_map(game);
    Z80BoardScene s;
    s.ram = m.main_shared;
    // The write to control + 2 is listed first, so the sub CPU is released before the interrupt
    // enable; for flashgal these are ports 0x42 and 0x40.
    s.port_writes = {{uint8_t(m.control + 2), 1}, {m.control, 1}};
    return s;
}

Z80BoardScene kyugo_sub_scene(const char* game, uint16_t period) {
    const KyugoSubMap m = kyugo_sub_map(game);
    Z80BoardScene s;
    s.ram = uint16_t(m.shared + 0x400);
    s.reads = {m.inputs[0], m.inputs[1], m.inputs[2]};
    const uint8_t regs[][2] = {{0, uint8_t(period)}, {1, uint8_t(period >> 8)}, {7, 0x3E}, {8, 0x0F}};
    // Each register takes two writes in order, its number to the address port and its value to the
    // port above. 0x3E turns on tone A alone and 0x0F is full volume.
    for (const auto& r : regs) s.port_writes.push_back({m.ay, r[0]}), s.port_writes.push_back({uint8_t(m.ay + 1), r[1]});
    return s;
}

RegionImages kyugo_images(const GameEntry* game, const Z80BoardScene& main, const Z80BoardScene& sub) {
    RegionImages images = blank_regions(game);
    build_scene_program(main, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    build_scene_program(sub, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 8, 0, 2); });
    encode_gfx_set(images, game, 2, [](int c, int x, int) { return capcom_pen(c, x, 8, -1, 2); });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    capcom_rgb_proms(proms);
    for (int j = 0; j < 64; j++) proms[0x300 + j] = uint8_t(j & 15);
    return images;
}

uint32_t kyugo_rgb(int i) { return capcom_rgb(i); }
uint8_t kyugo_shared(uint16_t offset) { return uint8_t(kyugo_sharedram_r(offset)); }
uint16_t kyugo_shared_word(uint16_t offset) {
    // The low byte comes first: 0x34 followed by 0x12 gives 0x1234.
    return uint16_t(kyugo_shared(offset) | kyugo_shared(uint16_t(offset + 1)) << 8);
}

}  // namespace vt
