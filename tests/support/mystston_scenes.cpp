/*
 * Builds ROM images for four 6502 boards that share one pen pattern and one PROM byte formula, and
 * gives the colours tests compare against. Each builder starts from blank regions, assembles the
 * scene at the address its board runs from, draws the graphics sets and fills the PROM region.
 * Where character and sprite sets share bytes, the caller lists the elements to draw and the
 * others get pen 0. The step helpers append writes to a scene, so they must run before the scene
 * is handed to a builder.
 */
#include "mystston_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace vt {

// Past the two markers the pen repeats every 8 codes: code 9 is solid pen 1, while code 8 would
// come out as 0 and takes pen 7 so that it stays visible.
uint8_t technos_pen(int code, int x, int y, int size) {
    if (code == 0) return 0;
    if (code == 1) return x < size / 2 ? 1 : 2;
    if (code == 2) return y < size / 2 ? 3 : 4;
    return (code & 7) ? uint8_t(code & 7) : 7;
}

// Each gun's weights make full brightness 255 for red and green and 222 for blue. For example 0x47
// has red 7, green 0 and blue 1, which gives 0xFF0047.
uint32_t technos_rgb(uint8_t v) {
    auto w3 = [](uint32_t b) { return 33 * (b & 1) + 71 * ((b >> 1) & 1) + 151 * ((b >> 2) & 1); };
    const uint32_t r = w3(v), g = w3(v >> 3), b = 71 * ((v >> 6) & 1u) + 151 * ((v >> 7) & 1u);
    return r << 16 | g << 8 | b;
}

// The inversion changes only what is written: byte 2 is 0x19, and with invert 0xFF the step writes
// 0xE6.
void technos_palette_steps(M6502BoardScene& s, uint16_t base, int n, uint8_t invert) {
    for (int i = 0; i < n; i++) s.steps.push_back(step_write(uint16_t(base + i), uint8_t(technos_ram_byte(i) ^ invert)));
}

// The order of the six writes matters, since each byte must be in the latch before its strobe
// falls. With strobe 5 the control port gets 0x30, 0x10, 0x20, 0. strobe must be 1-7, because the
// select bit is the one below it.
void technos_ay_steps(M6502BoardScene& s, uint16_t latch, uint16_t control, int strobe, uint8_t reg, uint8_t value) {
    const uint8_t hi = uint8_t(1 << strobe), sel = uint8_t(1 << (strobe - 1));
    s.steps.push_back(step_write(latch, reg));
    s.steps.push_back(step_write(control, uint8_t(hi | sel)));
    // The strobe falls while the select bit is still set, which marks the latched byte as the
    // register number.
    s.steps.push_back(step_write(control, sel));
    s.steps.push_back(step_write(latch, value));
    // Raises the strobe again with the select bit clear, so the fall that follows passes the value
    // as data.
    s.steps.push_back(step_write(control, hi));
    s.steps.push_back(step_write(control, 0));
}

namespace {

// Works on a copy so the caller's scene keeps its own origin, whatever it was. The region is grown
// to the full 64K first, and the image has to fit between 0x4000 and its end.
void place_program(RegionImages& images, const M6502BoardScene& scene) {
    M6502BoardScene p = scene;
    p.origin = 0x4000;
    const std::vector<uint8_t> image = build_m6502_scene(p);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    if (cpu.size() < 0x10000) cpu.resize(0x10000);
    std::copy(image.begin(), image.end(), cpu.begin() + 0x4000);
}

bool listed(const std::vector<int>& v, int c) { return std::find(v.begin(), v.end(), c) != v.end(); }

}  // namespace

RegionImages mystston_images(const GameEntry* game, const M6502BoardScene& scene, const std::vector<int>& chars,
                             const std::vector<int>& sprites) {
    RegionImages images = blank_regions(game);
    place_program(images, scene);
    const GraphicsDecodeEntry* sets = game->drv->gfxdecodeinfo;
    // Characters and sprites are both encoded into this region, so the two lists must not meet:
    // listing character 5 rules out sprite 1, which covers characters 4-7.
    encode_graphics_set(images[MEMREGION_GFX1], sets[0],
                        [&](int c, int x, int y) { return listed(chars, c) ? technos_pen(c, x, y, 8) : uint8_t(0); });
    // This set has its region to itself here, so every element can be drawn without a list.
    encode_graphics_set(images[MEMREGION_GFX2], sets[1], [](int c, int x, int y) { return technos_pen(c, x, y, 16); });
    encode_graphics_set(images[MEMREGION_GFX1], sets[2],
                        [&](int c, int x, int y) { return listed(sprites, c) ? technos_pen(c, x, y, 16) : uint8_t(0); });
    std::vector<uint8_t>& p = images[MEMREGION_PROMS];
    for (size_t i = 0; i < p.size(); i++) p[i] = technos_prom_byte(int(i));
    return images;
}

}  // namespace vt

namespace vt {

// As the element sets share bytes, the lists must pick elements that don't overlap within a
// region.
RegionImages bogeyman_images(const GameEntry* game, const M6502BoardScene& scene, const std::vector<int>& chars0,
                             const std::vector<int>& chars1, const std::vector<int>& sprites,
                             const std::vector<std::vector<int>>& tiles) {
    RegionImages images = blank_regions(game);
    place_program(images, scene);
    const GraphicsDecodeEntry* sets = game->drv->gfxdecodeinfo;
    // The returned function refers to the caller's list and doesn't copy it, so the list must
    // outlive the encoding call; size is copied.
    auto only = [](const std::vector<int>& list, int size) {
        return [&list, size](int c, int x, int y) { return listed(list, c) ? technos_pen(c, x, y, size) : uint8_t(0); };
    };
    encode_graphics_set(images[MEMREGION_GFX1], sets[0], only(chars0, 8));
    encode_graphics_set(images[MEMREGION_GFX1], sets[1], only(chars1, 8));
    encode_graphics_set(images[MEMREGION_GFX2], sets[2], only(sprites, 16));
    // At most four tile lists are used, one for each of sets 3-6; a shorter vector leaves the
    // later sets undrawn.
    for (size_t k = 0; k < tiles.size() && k < 4; k++)
        encode_graphics_set(images[MEMREGION_GFX3], sets[3 + k], only(tiles[k], 16));
    std::vector<uint8_t>& p = images[MEMREGION_PROMS];
    for (size_t i = 0; i < p.size(); i++) p[i] = technos_prom_byte(int(i));
    return images;
}

// A colour is split over two PROMs 256 bytes apart. The first gives red and the lowest green bit,
// the second the upper two green bits and blue. Entry 1 reads 8 from both, so green is 33 and blue
// 151, or 0x002197.
uint32_t bogeyman_prom_rgb(int i) {
    const uint32_t a = technos_prom_byte(i), b = technos_prom_byte(i + 256);
    const uint32_t r = 33 * (a & 1) + 71 * ((a >> 1) & 1) + 151 * ((a >> 2) & 1);
    const uint32_t g = 33 * ((a >> 3) & 1) + 71 * (b & 1) + 151 * ((b >> 1) & 1);
    const uint32_t bl = 71 * ((b >> 2) & 1) + 151 * ((b >> 3) & 1);
    return r << 16 | g << 8 | bl;
}

}  // namespace vt

namespace vt {

// The origins in both scenes are replaced on copies, so callers need not set them. Each origin
// must equal the offset its program is copied to, or the absolute addresses in the code would
// miss.
RegionImages tagteam_images(const GameEntry* game, const M6502BoardScene& main, const M6502BoardScene& audio,
                            const std::vector<int>& chars, const std::vector<int>& sprites) {
    RegionImages images = blank_regions(game);
    M6502BoardScene m = main;
    m.origin = 0x8000;
    const std::vector<uint8_t> code = build_m6502_scene(m);
    std::copy(code.begin(), code.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    M6502BoardScene a = audio;
    a.origin = 0x4000;
    const std::vector<uint8_t> sound = build_m6502_scene(a);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin() + 0x4000);
    const GraphicsDecodeEntry* sets = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], sets[0],
                        [&](int c, int x, int y) { return listed(chars, c) ? technos_pen(c, x, y, 8) : uint8_t(0); });
    encode_graphics_set(images[MEMREGION_GFX1], sets[1],
                        [&](int c, int x, int y) { return listed(sprites, c) ? technos_pen(c, x, y, 16) : uint8_t(0); });
    std::vector<uint8_t>& p = images[MEMREGION_PROMS];
    for (size_t i = 0; i < p.size(); i++) p[i] = technos_prom_byte(int(i));
    return images;
}

}  // namespace vt

namespace vt {

// The weights add up to 255; v = 5 gives 14 + 67 = 81.
uint32_t ssozumo_gun(int v) { return 14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1); }

RegionImages ssozumo_images(const GameEntry* game, const M6502BoardScene& main, const M6502BoardScene& audio) {
    RegionImages images = blank_regions(game);
    M6502BoardScene m = main;
    m.origin = 0x6000;
    const std::vector<uint8_t> code = build_m6502_scene(m);
    std::copy(code.begin(), code.end(), images[MEMREGION_CPU1].begin() + 0x6000);
    M6502BoardScene a = audio;
    a.origin = 0x4000;
    const std::vector<uint8_t> sound = build_m6502_scene(a);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin() + 0x4000);
    const GraphicsDecodeEntry* sets = game->drv->gfxdecodeinfo;
    for (int i = 0; i < 3; i++) {
        // The marker split follows each set's own width, so a 16-pixel element changes pen at x =
        // 8. The same size splits the top/bottom marker, which suits square elements.
        const int size = sets[i].layout->width;
        encode_graphics_set(images[uint32_t(sets[i].region)], sets[i],
                            [size](int c, int x, int y) { return technos_pen(c, x, y, size); });
    }
    std::vector<uint8_t>& p = images[MEMREGION_PROMS];
    for (size_t i = 0; i < p.size(); i++) p[i] = technos_prom_byte(int(i));
    return images;
}

}  // namespace vt
