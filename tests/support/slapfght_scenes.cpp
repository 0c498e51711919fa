/*
 * Describes the programs of two Z80s as scene data and turns them into ROM regions with graphics
 * and colour PROMs. The main scene's port writes let the sub CPU run, and the sub scene programs
 * the sound chip through memory writes. Both scenes go through the same program builder, with
 * separate work RAM.
 */
#include "slapfght_scenes.h"

#include "capcom_scenes.h"
#include "core/driver.h"
#include "core/romload.h"

namespace vt {

Z80BoardScene slapfght_main_scene(bool release_sub) {
    Z80BoardScene s;
    s.ram = 0xC000;
    s.port_writes = {{0x07, 0}};
    // Inserted at the front so that the write to port 0x01 comes before the one to port 0x07.
    if (release_sub) s.port_writes.insert(s.port_writes.begin(), {0x01, 0});
    return s;
}

Z80BoardScene slapfght_sub_scene(bool nmi_enable, uint16_t period) {
    Z80BoardScene s;
    s.ram = 0xC900;
    // The period is split over registers 0 and 1: 300 becomes 0x2C and 0x01. Register 7 then
    // enables tone A alone.
    const uint8_t regs[][2] = {{0, uint8_t(period)}, {1, uint8_t(period >> 8)}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& r : regs) s.pokes.push_back({0xA080, r[0]}), s.pokes.push_back({0xA082, r[1]});
    // This select must stay the last one, or register 14 is no longer selected afterwards.
    s.pokes.push_back({0xA080, 14});
    if (nmi_enable) s.pokes.push_back({0xA0E0, 0});
    return s;
}

RegionImages slapfght_images(const GameEntry* game, const Z80BoardScene& main, const Z80BoardScene& sub) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    const size_t size = cpu1.size();
    build_scene_program(main, cpu1);
    // Restores the region's size after the build; the bank markers are written after that.
    cpu1.resize(size, 0);
    if (size > 0x14000) cpu1[0x10000] = 0x11, cpu1[0x14000] = 0x22;
    build_scene_program(sub, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 16, -1, 2); });
    encode_gfx_set(images, game, 2, [](int c, int x, int) { return capcom_pen(c, x, 16, 0, 2); });
    capcom_rgb_proms(images[MEMREGION_PROMS]);
    return images;
}

uint32_t slapfght_rgb(int i) { return capcom_rgb(i); }

}  // namespace vt
