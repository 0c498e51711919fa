// Synthetic programs and graphics for the Rastan-family boards.
#include "rastan_scenes.h"

#include <string>
#include <utility>

#include "core/driver.h"
#include "core/romload.h"
#include "m68000_emitter.h"
#include "video/gfxdecode.h"
#include "z80_emitter.h"

namespace vt::rastan {

namespace {

using E = M68kEmitter;

uint8_t tile_pen(int code, int x, int y, uint8_t blank) {
    switch (code) {
        case 1: return 1;
        case 2: return ((x / 4 + y / 4) & 1) ? 1 : blank;
        case 3: return 2;
        default: return blank;
    }
}
uint8_t sprite_pen(int code, int x, int y, uint8_t blank) {
    switch (code) {
        case 1: return 1;
        case 2: return (x == 0 || y == 0 || x == 15 || y == 15) ? 2 : blank;
        case 3: return 3;
        default: return blank;
    }
}

void ym(Z80Emitter& z, uint8_t reg, uint8_t value) {
    z.ld_a_n(reg);
    z.ld_mem_a(0x9000);
    z.ld_a_n(value);
    z.ld_mem_a(0x9001);
}
void store(Z80Emitter& z, uint16_t address, uint8_t value) {
    z.ld_a_n(value);
    z.ld_mem_a(address);
}
void inc(Z80Emitter& z, uint16_t address) {
    z.ld_hl_nn(address);
    z.byte(0x34);  // INC (HL)
}

std::vector<uint8_t> sound_program(const Sound& s) {
    Z80Emitter z(0);
    z.jp("start");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    inc(z, IRQ_COUNT);
    ym(z, 0x14, 0x15);  // timer A: flag reset, interrupt on, running
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    inc(z, NMI_COUNT);
    store(z, 0xA000, 0x02);  // data mode, NMI stays enabled
    z.ld_a_mem(0xA001);
    z.ld_mem_a(CMD_LOW);
    z.ld_a_mem(0xA001);
    z.ld_mem_a(CMD_HIGH);
    store(z, 0xA000, 0x02);
    store(z, 0xA001, 0x0C);
    store(z, 0xA001, 0x03);
    store(z, 0xA000, 0x06);
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("start");
    z.di();
    z.ld_sp_nn(0x8F00);
    z.im(1);
    inc(z, BOOTS);
    if (s.bank_probe) {
        ym(z, 0x1B, 0x40);
        z.ld_a_mem(0x4000);
        z.ld_mem_a(BANK_A);
        ym(z, 0x1B, 0x00);
        z.ld_a_mem(0x4000);
        z.ld_mem_a(BANK_B);
    }
    if (s.tone) {
        ym(z, 0x20, static_cast<uint8_t>(s.pan | 0x07));  // algorithm 7
        ym(z, 0x28, 0x4A);                                // A in octave 4
        for (uint8_t op : {0, 8, 16, 24}) {
            ym(z, static_cast<uint8_t>(0x40 + op), 1);
            ym(z, static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
            ym(z, static_cast<uint8_t>(0x80 + op), 0x1F);
        }
        ym(z, 0x08, 0x78);
    }
    if (s.adpcm >= 0) store(z, 0xB000, static_cast<uint8_t>(s.adpcm));
    if (s.timer_irq) {
        ym(z, 0x10, 0x80);
        ym(z, 0x11, 0x00);
        ym(z, 0x14, 0x15);
    }
    store(z, 0xA000, 0x02);  // NMI enabled
    z.ei();
    z.label("loop");
    store(z, 0xA000, 0x06);
    z.ld_a_mem(0xA001);
    z.jp("loop");
    return z.image();
}

int fill_labels = 0;

}  // namespace

uint32_t rgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun(w & 31) << 16 | gun((w >> 5) & 31) << 8 | gun((w >> 10) & 31);
}

M68kStep colour(int code, int pen, uint16_t xbgr) {
    return m68k_write_w(0x200000 + 2 * uint32_t(16 * code + pen), xbgr);
}

std::vector<M68kStep> cell(int layer, int col, int row, uint16_t attr, uint16_t code) {
    const uint32_t a = (layer ? 0xC08000u : 0xC00000u) + 4 * uint32_t(64 * row + col);
    return {m68k_write_w(a, attr), m68k_write_w(a + 2, code)};
}

std::vector<M68kStep> sprite(int record, uint16_t attr, uint16_t y, uint16_t code, uint16_t x) {
    const uint32_t a = 0xD00000 + 8 * uint32_t(record);
    return {m68k_write_w(a, attr), m68k_write_w(a + 2, y), m68k_write_w(a + 4, code), m68k_write_w(a + 6, x)};
}

std::vector<M68kStep> jumping_sprite(int record, uint16_t code, uint16_t y, uint16_t x, uint16_t flags,
                                     uint16_t colour_code) {
    const uint32_t a = 0x440000 + 16 * uint32_t(record);
    return {m68k_write_w(a, code), m68k_write_w(a + 2, y), m68k_write_w(a + 4, x), m68k_write_w(a + 6, flags),
            m68k_write_w(a + 8, colour_code)};
}

M68kBoardScene base_scene() {
    M68kBoardScene s;
    s.ram = MAIN_RAM;
    return s;
}

void add_fills(M68kBoardScene& s, const std::vector<Fill>& fills) {
    auto before = s.setup;
    s.setup = [before, fills](M68kEmitter& e) {
        if (before) before(e);
        for (const Fill& f : fills) {
            const std::string loop = "fill" + std::to_string(fill_labels++);
            e.lea(E::absl((f.layer ? 0xC08000u : 0xC00000u) + 4 * uint32_t(f.first)), 0);
            e.move(E::W, E::imm(uint32_t(f.count - 1)), E::d(0));
            e.label(loop);
            e.move(E::W, E::imm(f.attr), E::postinc(0));
            e.move(E::W, E::imm(f.code), E::postinc(0));
            e.dbra(0, loop);
        }
    };
}

M68kBoardScene picture_scene() {
    M68kBoardScene s = base_scene();
    s.steps = {colour(1, 1, BLUE), colour(2, 1, GREEN), colour(3, 1, RED), colour(4, 2, WHITE),
               colour(5, 1, YELLOW), colour(115, 1, YELLOW), m68k_write_w(0xC40000, 16), m68k_write_w(0xC40002, 16)};
    for (const auto& spr : {sprite(0, 3, 100, 1, 100), sprite(1, 4, 108, 2, 108), sprite(2, 3, 150, 1, 0x1F8)})
        s.steps.insert(s.steps.end(), spr.begin(), spr.end());
    add_fills(s, {{0, 0, 4096, 1, 1}, {1, 640, 640, 2, 2}});
    return s;
}

RegionImages regions(const GameEntry* game, const M68kBoardScene& scene, const Sound& sound) {
    RegionImages r = blank_regions(game);
    r[MEMREGION_CPU1] = build_m68k_scene(scene, r[MEMREGION_CPU1].size());
    if (game->drv->cpu[1].cpu_type) {
        std::vector<uint8_t> z = sound_program(sound);
        std::vector<uint8_t>& cpu2 = r[MEMREGION_CPU2];
        for (size_t i = 0; i < z.size() && i < 0x4000; i++) cpu2[i] = z[i];
    }
    const bool jumping = game->drv->cpu[1].cpu_type == 0;
    const uint8_t blank = jumping ? 15 : 0;
    const GraphicsDecodeEntry* g = game->drv->gfxdecodeinfo;
    encode_graphics_set(r[uint32_t(g[0].region)], g[0], [blank](int c, int x, int y) { return tile_pen(c, x, y, blank); });
    encode_graphics_set(r[uint32_t(g[1].region)], g[1],
                        [blank](int c, int x, int y) { return sprite_pen(c, x, y, blank); });
    if (g[2].layout)
        encode_graphics_set(r[uint32_t(g[2].region)], g[2], [](int c, int, int) { return uint8_t(c == 5 ? 4 : 0); });
    if (jumping)
        for (uint8_t& b : r[MEMREGION_GFX2]) b = static_cast<uint8_t>(~b);
    return r;
}

}  // namespace vt::rastan
