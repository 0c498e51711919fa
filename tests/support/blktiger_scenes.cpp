/*
 * Turns a scene description into the ROM images of a board with two Z80s. blktiger_images
 * expresses the scene as five stages, four that each load one page of background RAM and a last
 * one for the rest, and build_staged_program turns them into code with data tables. build_sound
 * writes the second Z80's program, and three graphics sets of solid elements complete the images.
 * Both programs keep their IRQ routine at 0x38 and clear their interrupt count before they enable
 * interrupts.
 */
#include "blktiger_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_board_scene.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

namespace {

void bt_place(const std::vector<uint8_t>& code, std::vector<uint8_t>& rom) {
    for (size_t i = 0; i < code.size() && i < rom.size(); i++) rom[i] = code[i];
}

void build_sound(std::vector<uint8_t>& rom);

}  // namespace

void build_staged_program(uint16_t ram, const std::vector<BlktigerStage>& stages, const std::vector<uint16_t>& reads,
                          const std::vector<uint8_t>& port_reads, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x400));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(static_cast<uint16_t>(ram + 2));
    for (size_t i = 0; i < reads.size(); i++) {
        z.ld_a_mem(reads[i]);
        z.ld_mem_a(static_cast<uint16_t>(ram + 4 + i));
    }
    for (size_t i = 0; i < port_reads.size(); i++) {
        z.byte(0xDB), z.byte(port_reads[i]);  // IN A,(n)
        z.ld_mem_a(static_cast<uint16_t>(ram + 0x20 + i));
    }
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(static_cast<uint16_t>(ram + 2));
    std::vector<SceneTables> all;
    uint32_t base = 0x1000;
    for (const BlktigerStage& st : stages) {
        // The pre-ports get a call of their own, without blocks or pokes, so that they run before
        // this stage's copies: a background page must be selected before it is filled.
        emit_scene_writes(z, static_cast<uint16_t>(base), {}, {}, st.pre_ports);
        SceneTables t = emit_scene_writes(z, static_cast<uint16_t>(base), st.blocks, st.pokes, st.port_writes);
        // Moves the base past the end of the furthest table, so that the next stage's tables do
        // not overwrite this one's. A 4 KB table at 0x1000 moves the base to 0x2000.
        for (const auto& [at, bytes] : t) base = std::max<uint32_t>(base, at + static_cast<uint32_t>(bytes->size()));
        all.push_back(t);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    bt_place(z.image(), rom);
    for (const SceneTables& t : all) place_scene_tables(t, rom);
}

namespace {

void build_sound(std::vector<uint8_t>& rom) {
    const uint16_t ram = BLKTIGER_SOUND_RAM;
    Z80Emitter z(0);
    auto reg = [&](uint8_t r, uint8_t v) {
        z.ld_a_n(r);
        z.ld_mem_a(0xE000);
        z.ld_a_n(v);
        z.ld_mem_a(0xE001);
    };
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x200));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(static_cast<uint16_t>(ram + 2));
    reg(0x27, 0x15);  // timer A: reset its flag, keep it running with its interrupt
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(static_cast<uint16_t>(ram + 2));
    // Timer A's value, split over registers 0x24 and 0x25, is 0, which gives its longest period of
    // 1024 steps; blktiger_sound_irq_rate depends on it.
    reg(0x24, 0);
    reg(0x25, 0);
    reg(0x27, 0x15);
    reg(1, 0);
    // A clear bit enables a source in the SSG mixer, so 0x3E leaves just tone A sounding.
    reg(7, 0x3E);
    reg(8, 0x0F);
    z.ei();
    z.label("loop");
    z.ld_a_mem(0xC800);
    z.ld_mem_a(static_cast<uint16_t>(ram + 4));
    z.byte(0x47);  // LD B,A
    // The IRQ routine also writes a register number to 0xE000. If it ran between the two writes
    // below, the command would land in register 0x27 instead of the tone period.
    z.di();
    z.ld_a_n(0);
    z.ld_mem_a(0xE000);
    z.byte(0x78);  // LD A,B
    z.ld_mem_a(0xE001);
    z.ei();
    z.jr("loop");
    bt_place(z.image(), rom);
}

}  // namespace

// Multiplying by 0x11 widens four bits to eight. Colour 0x123 has red 3, green 2 and blue 1 + 4 =
// 5, which gives 0x332255.
uint32_t blktiger_colour(int i) {
    const uint32_t r = i & 15, g = (i >> 4) & 15, b = ((i >> 8) & 3) + 4;
    return r * 0x11 << 16 | g * 0x11 << 8 | b * 0x11;
}

// Two bytes a cell, the code and then the attribute with the colour in bits 3 and up. Cell 15, at
// offset 30, gets tile 2 and attribute 8.
std::vector<uint8_t> blktiger_standard_bg() {
    std::vector<uint8_t> bg(0x4000);
    for (uint32_t p = 0; p < 0x4000; p += 2) {
        bg[p] = static_cast<uint8_t>((p / 2) % 14 + 1);
        bg[p + 1] = static_cast<uint8_t>(((p / 2 / 14) % 4) << 3);
    }
    return bg;
}

// Cells lie in blocks of 16 x 16, 512 bytes each; layout A puts eight blocks side by side, the
// other four. Rows and columns past the edge wrap. In layout A, row 17 and column 18 give 32 +
// 4096 + 512 + 4 = 4644.
uint32_t blktiger_cell(bool layout_a, uint32_t d, uint32_t e) {
    if (layout_a) {
        d &= 63, e &= 127;
        return (d & 0x0F) * 32 + (d & 0xF0) * 256 + (e & 0xF0) * 32 + (e & 0x0F) * 2;
    }
    d &= 127, e &= 63;
    return (d & 0x0F) * 32 + (d & 0xF0) * 128 + (e & 0xF0) * 32 + (e & 0x0F) * 2;
}

double blktiger_sound_irq_rate() { return 3579545.0 / (72.0 * 1024); }

RegionImages blktiger_images(const char* game, const BlktigerScene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    // A background given by the scene must hold the full 0x4000 bytes, because four pages are cut
    // from it below.
    const std::vector<uint8_t> bg = s.bg.empty() ? blktiger_standard_bg() : s.bg;
    std::vector<BlktigerStage> stages;
    for (int page = 0; page < 4; page++) {
        BlktigerStage st;
        st.pre_ports = {{0x0D, static_cast<uint8_t>(page)}};
        st.blocks = {{0xC000, std::vector<uint8_t>(bg.begin() + 0x1000 * page, bg.begin() + 0x1000 * (page + 1))}};
        stages.push_back(st);
    }
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), lo(0x400), hi(0x400), sprites(0x200, 0);
    for (auto [cell, code] : s.chars) video[cell] = code;
    for (int i = 0; i < 0x400; i++) {
        // The same colours as blktiger_colour: entry 0x123 becomes low byte 0x32 and high byte 5.
        lo[i] = static_cast<uint8_t>((i & 15) << 4 | ((i >> 4) & 15));
        hi[i] = static_cast<uint8_t>(((i >> 8) & 3) + 4);
    }
    for (int i = 0; i < 128; i++) sprites[4 * i + 2] = 0xF8;  // y 248: below the screen
    for (size_t i = 0; i < s.sprites.size(); i++)
        for (int k = 0; k < 4; k++) sprites[4 * i + k] = s.sprites[i][k];
    BlktigerStage last;
    last.blocks = {{0xD000, video}, {0xD400, colour}, {0xD800, lo}, {0xDC00, hi}, {0xFE00, sprites}};
    last.port_writes = {{0x0D, s.page},
                        {0x08, static_cast<uint8_t>(s.scroll_x)}, {0x09, static_cast<uint8_t>(s.scroll_x >> 8)},
                        {0x0A, static_cast<uint8_t>(s.scroll_y)}, {0x0B, static_cast<uint8_t>(s.scroll_y >> 8)},
                        {0x0E, s.layout}, {0x0C, s.enable}, {0x04, s.control}, {0x01, s.bank}, {0x00, s.command}};
    stages.push_back(last);
    std::vector<uint8_t>& cpu1 = im[MEMREGION_CPU1];
    build_staged_program(BLKTIGER_RAM, stages, s.reads, s.port_reads, cpu1);
    // Marks the first byte of each 16 KB bank with its number, so a read through the bank window
    // tells which one is mapped: bank 5, at 0x24000, starts with 0xA5.
    for (int b = 0; b < 16; b++) cpu1[0x10000 + 0x4000 * b] = static_cast<uint8_t>(0xA0 + b);
    build_sound(im[MEMREGION_CPU2]);

    encode_gfx_set(im, g, 0,
                   [](int code, int, int) { return static_cast<uint8_t>(code == 1 || code == 2 ? code : 3); });
    encode_gfx_set(im, g, 1, [](int code, int, int) { return static_cast<uint8_t>(code % 16); });
    encode_gfx_set(im, g, 2, [](int code, int, int) { return static_cast<uint8_t>(code == 0 ? 15 : code % 16); });
    return im;
}

}  // namespace vt
