#include "finalizr_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "video/prom_colours.h"

namespace vt {

uint8_t finalizr_pen(int e, int x, int y) {
    if (x < 2 && y < 2) return 15;
    return static_cast<uint8_t>(1 + e % 13);
}

namespace {
// Colour i (0-31): red and green nibbles, blue nibble.
uint8_t rg(int i) { return static_cast<uint8_t>(((i * 5 + 1) & 15) | (((i * 11 + 2) & 15) << 4)); }
uint8_t bl(int i) { return static_cast<uint8_t>((i * 3 + 7) & 15); }
uint32_t colour(int i) {
    return static_cast<uint32_t>(prom_level4(rg(i))) << 16 | static_cast<uint32_t>(prom_level4(rg(i) >> 4)) << 8 |
           prom_level4(bl(i));
}
}  // namespace

// Tiles: lookup byte of (c, p) is (p + c) & 15, colour 16 + that; sprites: p ^ c.
uint32_t finalizr_tile_rgb(int c, int p) { return colour(16 + ((p + c) & 15)); }
uint32_t finalizr_sprite_rgb(int c, int p) { return colour((p ^ c) & 15); }

std::vector<M6809Step> finalizr_cell(int col, int row, uint8_t code, uint8_t attr, bool strip) {
    const uint16_t i = static_cast<uint16_t>(row * 32 + col), base = strip ? 0x2800 : 0x2000;
    return {step_write(static_cast<uint16_t>(base + 0x400 + i), code), step_write(static_cast<uint16_t>(base + i), attr)};
}

std::vector<M6809Step> finalizr_sprite(uint16_t base, int n, uint8_t b0, uint8_t b1, uint8_t y, uint8_t x, uint8_t b4) {
    const uint16_t at = static_cast<uint16_t>(base + 5 * n);
    return {step_write(at, b0), step_write(at + 1, b1), step_write(at + 2, y), step_write(at + 3, x),
            step_write(at + 4, b4)};
}

M6809BoardScene finalizr_main_program(const FinalizrScene& s) {
    M6809BoardScene m;
    m.origin = 0xC000;
    m.ram = FINALIZR_RAM;
    m.steps = s.steps;
    m.steps.push_back(step_write(0x0004, s.int_enable));
    m.reads = {0x0810, 0x0811, 0x0812, 0x0813, 0x0808, 0x0800};
    m.late_steps = s.late;
    m.late_irq = s.late_irq;
    m.irq_steps = s.irq_steps;
    return m;
}

RegionImages finalizr_images(const FinalizrScene& s, const std::vector<uint8_t>& sound) {
    const GameEntry* game = game_list[find_game("finalizr")];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(finalizr_main_program(s));
    for (size_t i = 0; i < a.size(); i++) images[MEMREGION_CPU1][0xC000 + i] = a[i];
    for (size_t i = 0; i < sound.size() && i < images[MEMREGION_CPU2].size(); i++) images[MEMREGION_CPU2][i] = sound[i];
    // The 16 x 16 sprite elements hold the 8 x 8 ones: quarter q of element e is 4e + q.
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(images[MEMREGION_GFX1], list[1], [](int e, int x, int y) {
        return finalizr_pen(4 * e + (x >= 8 ? 1 : 0) + (y >= 8 ? 2 : 0), x % 8, y % 8);
    });
    std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = rg(i), prom[static_cast<size_t>(32 + i)] = bl(i);
    for (int k = 0; k < 256; k++) {
        prom[static_cast<size_t>(0x40 + k)] = static_cast<uint8_t>(((k % 16) ^ (k / 16)) & 15);
        prom[static_cast<size_t>(0x140 + k)] = static_cast<uint8_t>(((k % 16) + (k / 16)) & 15);
    }
    return images;
}

}  // namespace vt
