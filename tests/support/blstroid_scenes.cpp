#include "blstroid_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::blstroid {
namespace {

constexpr uint32_t PALETTE = 0xFFA000, PLAYFIELD = 0xFFC000, OBJECTS = 0xFFD000;

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

uint32_t tile_at(int col, int row) { return PLAYFIELD + 2u * uint32_t(row * 64 + col); }

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    st.push_back(m68k_write_w(PALETTE + 2 * 0x102, FIELD));
    st.push_back(m68k_write_w(PALETTE + 2 * 0x112, COVER));
    st.push_back(m68k_write_w(PALETTE + 2 * 0x015, OBJECT));
    st.push_back(m68k_write_w(PALETTE + 2 * 0x016, OBJECT2));
    st.push_back(m68k_write_w(0xFF8800, 1));  // colour 0's mask, bit 0
    for (int row = 10; row < 14; row++) st.push_back(m68k_fill_w(tile_at(5, row), row == 11 ? 0x2002 : 0x0002, 2));
    st.push_back(m68k_write_w(tile_at(40, 3), 0x8000));
    st.push_back(m68k_write_w(tile_at(40, 10), 0x8000));
    const uint16_t h = 3, yfield = uint16_t((-OBJECT_Y - 8 * h) & 0x1FF);
    const uint16_t x = uint16_t(s.object_x / 2) & 0x1FF;
    st.push_back(m68k_block_w(OBJECTS, {uint16_t((yfield << 7) | (h - 1)), uint16_t(0x0001 | (s.vflip ? 0x4000 : 0)),
                                        0x0000, uint16_t((x << 7) | 1)}));
    st.push_back(m68k_write_w(0xFF8A00, SOUND_COMMAND));
    st.push_back(m68k_copy_w(0xFFB000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0xFF8600, 0));
    st.push_back(m68k_write_w(0xFFB000, EEPROM_VALUE));
    m.level_steps[1] = {m68k_write_w(0xFF8200, 0)};
    m.level_steps[2] = {m68k_write_w(0xFF8400, 0), m68k_copy_w(0xFF9C00, STATUS)};
    m.level_steps[4] = {m68k_copy_w(0xFF9400, ANSWER)};
    return m;
}

std::vector<uint8_t> sound_program(const Scene& s) {
    M6502Emitter e(0x4000);
    e.label("reset");
    e.sei();
    e.ldx_imm(0xFF);
    e.txs();
    e.lda_imm(0xFF);
    e.sta_abs(0x2A06);
    if (s.ym2151) {
        const uint8_t regs[][2] = {{0x20, 0xC7}, {0x28, 0x4A}, {0x60, 0x00}, {0x68, 0x00}, {0x70, 0x00},
                                   {0x78, 0x00}, {0x80, 0x1F}, {0x88, 0x1F}, {0x90, 0x1F}, {0x98, 0x1F},
                                   {0x40, 0x01}, {0x48, 0x01}, {0x50, 0x01}, {0x58, 0x01}, {0xE0, 0x0F},
                                   {0xE8, 0x0F}, {0xF0, 0x0F}, {0xF8, 0x0F}, {0x08, 0x78}};
        for (const auto& r : regs) {
            e.lda_imm(r[0]);
            e.sta_abs(0x2000);
            e.lda_imm(r[1]);
            e.sta_abs(0x2001);
        }
    }
    e.cli();
    e.label("idle");
    e.jmp("idle");
    e.label("nmi");
    e.pha();
    e.lda_abs(0x2802);
    e.sta_abs(0x2A02);
    e.pla();
    e.rti();
    e.label("irq");
    e.pha();
    e.lda_abs(0x2806);
    e.pla();
    e.rti();
    std::vector<uint8_t> rom(0x14000, 0);
    std::copy(e.image().begin(), e.image().end(), rom.begin() + 0x4000);
    const uint16_t vectors[3] = {e.address_of("nmi"), e.address_of("reset"), e.address_of("irq")};
    for (int i = 0; i < 3; i++) {
        rom[0xFFFA + 2 * i] = uint8_t(vectors[i]);
        rom[0xFFFB + 2 * i] = uint8_t(vectors[i] >> 8);
    }
    return rom;
}

}  // namespace

RegionImages regions(const char* name, const Scene& scene) {
    const GameEntry* game = find(name);
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x40000);
    images[0x82] = sound_program(scene);
    encode_gfx_set(images, game, 0, [](int code, int, int) -> uint8_t { return code == 2 ? 2 : 0; });
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t {
        return code == 1 ? 5 : (code == 2 || code == 3) ? 6 : 0;
    });
    return images;
}

}  // namespace vt::blstroid
