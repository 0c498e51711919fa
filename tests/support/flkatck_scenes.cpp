#include "flkatck_scenes.h"

#include <algorithm>

#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt {

namespace {

uint16_t flkatck_colour_word(int i) {
    // All 512 distinct: red holds bits 0-4, green bits 5-8.
    const int r = i & 31, g = (i >> 5) | ((i * 5) & 0x10), b = (i * 11 + 7) & 31;
    return static_cast<uint16_t>(r | g << 5 | b << 10);
}

uint32_t flkatck_expand5(uint32_t v) { return (v << 3) | (v >> 2); }

std::vector<uint8_t> flkatck_sound_program(const FlkatckScene& s) {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x8800);
    e.im(1);
    e.ei();
    e.label("idle");
    e.jr("idle");
    e.org(0x38);
    e.push_af();
    e.push_hl();
    e.ld_hl_mem(FLKATCK_SOUND_COUNT);
    e.inc_hl();
    e.ld_mem_hl(FLKATCK_SOUND_COUNT);
    e.ld_a_mem(0xA000);
    e.ld_mem_a(FLKATCK_SOUND_LATCH_COPY);
    e.cp_n(1);
    e.jp_nz("done");
    for (const M6809Step& st : s.sound_on_1) {
        if (st.copy)
            e.ld_a_mem(st.from);
        else
            e.ld_a_n(st.value);
        e.ld_mem_a(st.to);
    }
    e.label("done");
    e.pop_hl();
    e.pop_af();
    e.ei();
    e.reti();
    return e.image();
}

}  // namespace

uint8_t flkatck_pen(int e, int x, int y) {
    if (e == 0) return 0;
    if (x < 2 && y < 2) return 15;
    if (x == 7) return 0;
    return static_cast<uint8_t>(1 + e % 13);
}

uint32_t flkatck_colour_rgb(int i) {
    const uint16_t w = flkatck_colour_word(i);
    return flkatck_expand5(w & 31) << 16 | flkatck_expand5((w >> 5) & 31) << 8 | flkatck_expand5((w >> 10) & 31);
}

std::vector<M6809Step> flkatck_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr) {
    const uint16_t i = static_cast<uint16_t>(row * 32 + col);
    return {step_write(static_cast<uint16_t>(base + 0x400 + i), code), step_write(static_cast<uint16_t>(base + i), attr)};
}

std::vector<M6809Step> flkatck_bytes(uint16_t at, std::vector<uint8_t> bytes) {
    std::vector<M6809Step> steps;
    for (uint8_t b : bytes) steps.push_back(step_write(at++, b));
    return steps;
}

M6809BoardScene flkatck_main_program(const FlkatckScene& s) {
    M6809BoardScene m;
    m.origin = 0x8000;
    m.ram = FLKATCK_RAM;
    for (int i = 0; i < 512; i++) {
        const uint16_t w = flkatck_colour_word(i), at = static_cast<uint16_t>(0x0800 + 2 * i);
        m.steps.push_back(step_write(at, static_cast<uint8_t>(w & 0xFF)));
        m.steps.push_back(step_write(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(w >> 8)));
    }
    m.steps.insert(m.steps.end(), s.main_steps.begin(), s.main_steps.end());
    m.reads = {0x0400, 0x0401, 0x0402, 0x0403, 0x0404, 0x0405, 0x0406, 0x0407, 0x0408, 0x0410, 0x041F};
    m.late_steps = s.main_late;
    m.late_irq = s.late_irq;
    return m;
}

RegionImages flkatck_images(const FlkatckScene& s, const char* name) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> a = build_m6809_scene(flkatck_main_program(s));
    std::copy(a.begin(), a.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    const std::vector<uint8_t> b = flkatck_sound_program(s);
    std::copy(b.begin(), b.end(), images[MEMREGION_CPU2].begin());
    encode_graphics_set(images[MEMREGION_GFX1], game->drv->gfxdecodeinfo[0], flkatck_pen);
    std::vector<uint8_t>& rom = images[MEMREGION_SOUND1];
    for (size_t i = 0; i < rom.size(); i++) rom[i] = (i & 8) ? 0x7F : 0x00;
    rom[0x1FFFF] = rom[0x3FFFF] = 0x80;
    return images;
}

}  // namespace vt
