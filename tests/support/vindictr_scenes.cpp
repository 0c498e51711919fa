#include "vindictr_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"
#include "z80_board_scene.h"

namespace vt::vindictr {
namespace {

constexpr uint32_t PALETTE = 0x3E0000, PLAYFIELD = 0x3F0000, OBJECTS = 0x3F2000, ALPHA_RAM = 0x3F4000;

uint32_t colour(int c) { return PALETTE + 2u * uint32_t(c); }

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    st.push_back(m68k_write_w(colour(0), 0xF00F));
    st.push_back(m68k_write_w(colour(1), 0xFFFF));
    st.push_back(m68k_write_w(colour(0x202), 0xF0F0));  // colour 16 pen 2
    st.push_back(m68k_write_w(colour(0x212), 0xF0FF));  // colour 17 pen 2
    st.push_back(m68k_write_w(colour(0x100 + 16 * s.object_colour + 5), 0xFF0F));
    for (int col = 10; col < 14; col++)
        st.push_back(m68k_fill_w(PLAYFIELD + 2u * uint32_t(col * 64 + 10), 0x0002, 4));
    st.push_back(m68k_fill_w(PLAYFIELD + 2u * uint32_t((COLUMN_X / 8) * 64), 0x0002, 30));
    st.push_back(m68k_block_w(OBJECTS, {0x0003, uint16_t((OBJECT_X << 7) | s.object_colour),
                                        uint16_t(((-OBJECT_Y - 8) & 0x1FF) << 7), 0}));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 10), 0x0001));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 12), 0x8000));
    if (s.scroll_command) {
        st.push_back(m68k_write_w(ALPHA_RAM + 2 * 42, 0x7600));  // row 0: scroll 0 again from line 8
        st.push_back(m68k_write_w(ALPHA_RAM + 2 * (5 * 64 + 42), 0x7600 | COMMAND_SCROLL));
    }
    st.push_back(m68k_write_w(0x360030, SOUND_COMMAND));
    st.push_back(m68k_copy_w(0x0E0000, EEPROM_SEEN));
    st.push_back(m68k_write_w(0x1F0000, 0));
    st.push_back(m68k_write_w(0x0E0000, EEPROM_VALUE));
    m.level_steps[4] = {m68k_write_w(0x360000, 0), m68k_copy_w(0x260010, INPUTS)};
    m.level_steps[6] = {m68k_copy_w(0x260030, ANSWER)};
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
    if (s.pokey) {
        const uint8_t regs[][2] = {{0x08, 0x00}, {0x0F, 0x03}, {0x00, 0x40}, {0x01, 0xAF}};
        for (const auto& r : regs) {
            e.lda_imm(r[1]);
            e.sta_abs(uint16_t(0x2C00 + r[0]));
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

RegionImages regions(const Scene& scene) {
    const GameEntry* game = find("vindictr");
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x60000);
    images[0x82] = sound_program(scene);
    encode_gfx_set(images, game, 0, [](int code, int x, int) -> uint8_t {
        return code == 2 ? 2 : code == 3 ? (x < 4 ? 5 : 1) : 0;
    });
    for (uint8_t& b : images[0x89]) b = uint8_t(~b);  // the board complements these ROMs
    encode_gfx_set(images, game, 1, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    return images;
}

}  // namespace vt::vindictr
