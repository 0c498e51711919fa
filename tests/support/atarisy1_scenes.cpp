#include "atarisy1_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/driver.h"
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_board_scene.h"

namespace vt::atarisy1 {
namespace {

constexpr uint32_t PALETTE = 0xB00000, PLAYFIELD = 0xA00000, OBJECTS = 0xA02000, ALPHA_RAM = 0xA03000;

uint32_t colour(int c) { return PALETTE + 2u * uint32_t(c); }
uint32_t object_word(int k, int n) { return OBJECTS + 2u * uint32_t(k * 64 + n); }

const GameEntry* find(const char* name) {
    for (int i = 0; game_list[i]; i++)
        if (std::string(game_list[i]->name) == name) return game_list[i];
    return nullptr;
}

M68kBoardScene main_scene(const Scene& s) {
    M68kBoardScene m;
    m.ram = RAM;
    auto& st = m.steps;
    st.push_back(m68k_write_w(colour(0), 0xF00F));        // alpha colour 0, pen 0
    st.push_back(m68k_write_w(colour(1), 0xFFFF));        // alpha colour 0, pen 1
    st.push_back(m68k_write_w(colour(512 + 1), 0xFF00));  // playfield colour 16, pen 1
    st.push_back(m68k_write_w(colour(512 + 2), 0xF0F0));  // pen 2
    st.push_back(m68k_write_w(colour(528 + 3), 0xFFF0));  // playfield colour 17, pen 3
    st.push_back(m68k_write_w(colour(256 + 5), 0xFF0F));  // object colour 0, pen 5
    st.push_back(m68k_write_w(PLAYFIELD + 2 * (2 * 64 + 2), 0x0001));
    st.push_back(m68k_write_w(PLAYFIELD + 2 * (20 * 64 + 5), 0x0002));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 10), 0x0001));
    st.push_back(m68k_write_w(ALPHA_RAM + 2 * (64 + 12), 0x2000));
    // Object 0: one tile, code 3; object 1: the timer; a chain 0 -> 1 -> 0.
    st.push_back(m68k_write_w(object_word(0, 0), uint16_t((248 - OBJECT_Y) << 5)));
    st.push_back(m68k_write_w(object_word(1, 0), 0x0003));
    st.push_back(m68k_write_w(object_word(2, 0), uint16_t(OBJECT_X << 5)));
    st.push_back(m68k_write_w(object_word(3, 0), 1));
    st.push_back(m68k_write_w(object_word(0, 1), uint16_t((248 - TIMER_LINE) << 5)));
    st.push_back(m68k_write_w(object_word(1, 1), 0xFFFF));
    st.push_back(m68k_write_w(object_word(3, 1), 0));
    st.push_back(m68k_write_w(0x860000, 0x0080));  // object bank 0, the 6502 running
    st.push_back(m68k_copy_w(0xF40000, JOY_FIRST));
    st.push_back(m68k_write_w(0xFE0000, SOUND_COMMAND));
    st.push_back(m68k_copy_w(0xF00000, EEPROM_SEEN));
    if (s.write_eeprom) {
        st.push_back(m68k_write_w(0x8C0000, 0));
        st.push_back(m68k_write_w(0xF00000, EEPROM_VALUE));
    }
    m.level_steps[4] = {m68k_write_w(0x8A0000, 0), m68k_copy_w(0xF60000, SWITCHES)};
    // The routine outlasts the interrupt's one line, so it runs once a frame.
    m.level_steps[3] = {m68k_copy_w(0x2E0000, INT_STATE), m68k_fill_w(0x900000, 0, 200)};
    if (s.vscroll_in_timer) {
        m.level_steps[3].insert(m.level_steps[3].begin(), m68k_write_w(0x820000, 0));
        st.push_back(m68k_write_w(PLAYFIELD + 2 * 30, 0x0001));
    }
    if (s.bank2_tile) st.push_back(m68k_write_w(PLAYFIELD + 2 * (25 * 64 + 30), 0x0101));
    m.level_steps[2] = {m68k_copy_w(0xF40010, JOY_SECOND)};
    m.level_steps[6] = {m68k_copy_w(0xFC0000, RAM + 0x10C)};
    return m;
}

std::vector<uint8_t> sound_program(const Scene& s) {
    M6502Emitter e(0x4000);
    e.sei();
    e.ldx_imm(0xFF);
    e.txs();
    if (s.ym2151) vt::ym2151_tone(e, 0x1800);
    if (s.pokey) {
        const uint8_t regs[][2] = {{0x0F, 0x03}, {0x00, 0x40}, {0x01, 0xAF}};
        for (const auto& r : regs) {
            e.lda_imm(r[1]);
            e.sta_abs(uint16_t(0x1870 + r[0]));
        }
    }
    if (s.speech) {
        // Speak External, then bytes: each goes out on port B bit 0 rising;
        // a second write with bit 0 still set sends nothing.
        const uint8_t bytes[] = {0x60, 0xA5, 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5,
                                 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A, 0x33};
        for (uint8_t b : bytes) {
            e.lda_imm(b);
            e.sta_abs(0x1001);
            e.lda_imm(0x00);
            e.sta_abs(0x1000);
            e.lda_imm(0x01);
            e.sta_abs(0x1000);
            e.sta_abs(0x1000);
        }
    }
    e.label("loop");
    e.lda_abs(0x1820);
    e.sta_abs(SOUND_SWITCHES);
    e.inc_abs(SOUND_LOOPS);
    e.bne("loop");
    e.inc_abs(SOUND_LOOPS + 1);
    e.jmp("loop");
    e.label("vector");
    e.rti();
    std::vector<uint8_t> rom(0x10000, 0);
    std::copy(e.image().begin(), e.image().end(), rom.begin() + 0x4000);
    const uint16_t rti = e.address_of("vector");
    const uint16_t vectors[3] = {rti, 0x4000, rti};
    for (int i = 0; i < 3; i++) {
        rom[0xFFFA + 2 * i] = uint8_t(vectors[i]);
        rom[0xFFFB + 2 * i] = uint8_t(vectors[i] >> 8);
    }
    return rom;
}

// Bank 1 at depth 4: plane k (0 the pen's top bit) is the 32 KB at
// (3 - k) x 0x8000; element e's row y is byte e x 8 + y of each plane.
void put_element(std::vector<uint8_t>& gfx, int element, int (*pen)(int x, int y)) {
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            const int p = pen(x, y);
            for (int k = 0; k < 4; k++)
                if ((p >> (3 - k)) & 1) gfx[size_t((3 - k) * 0x8000 + element * 8 + y)] |= uint8_t(0x80 >> x);
        }
}

}  // namespace

RegionImages regions(const char* game_name, const Scene& scene) {
    const GameEntry* game = find(game_name);
    RegionImages images = blank_regions(game);
    images[0x81] = build_m68k_scene(main_scene(scene), 0x88000);
    images[0x82] = sound_program(scene);
    // Alpha character 1: every pixel pen 1 (the second plane, low nibbles).
    std::fill(images[0x89].begin() + 16, images[0x89].begin() + 32, uint8_t(0x0F));
    std::vector<uint8_t>& gfx = images[0x8A];
    put_element(gfx, 1, [](int, int) { return 1; });
    put_element(gfx, 2, [](int, int) { return 2; });
    put_element(gfx, 0x101, [](int, int) { return 3; });
    put_element(gfx, 3, [](int x, int) { return x == 0 ? 0 : 5; });
    // The board complements every 32 KB block that holds a set bit.
    for (uint8_t& b : gfx) b = uint8_t(~b);
    // Lookup PROMs: every entry bank 1 at depth 4 (playfield colour 16,
    // object colour 0), playfield entry 128 with code bits 8-11 = 1 in colour 17.
    std::vector<uint8_t>& prom = images[0x91];
    std::fill(prom.begin(), prom.end(), uint8_t(0));
    std::fill(prom.begin() + 512, prom.end(), uint8_t(0x0F));
    prom[128] = 0x01;
    prom[512 + 128] = 0x0E;
    prom[1] = 0x10;  // playfield entry 1: bank 2
    return images;
}

}  // namespace vt::atarisy1
