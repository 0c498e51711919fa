#include "taito_z80_scenes.h"

#include "capcom_scenes.h"
#include "core/romload.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

namespace {

void tz_place(const std::vector<uint8_t>& code, std::vector<uint8_t>& rom) {
    if (rom.size() < code.size()) rom.resize(code.size());
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
}

void tz_count_word(Z80Emitter& z, uint16_t at) {
    z.ld_hl_mem(at);
    z.inc_hl();
    z.ld_mem_hl(at);
}

void tz_out(Z80Emitter& z, uint8_t port, uint8_t value) {
    z.ld_a_n(value);
    z.out_n_a(port);
}

void tz_in_to(Z80Emitter& z, uint8_t port, uint16_t at) {
    z.byte(0xDB), z.byte(port);  // IN A,(n)
    z.ld_mem_a(at);
}

constexpr uint8_t GSWORD_PALETTE_LOOKUP[16] = {0, 2, 5, 140, 73, 221, 183, 6, 213, 122, 133, 141, 39, 26, 3, 15};

void gsword_main(const Z80BoardScene& s, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(s.ram + 0x400));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    tz_count_word(z, scene_irq_count(s));
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(scene_irq_count(s));
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, s.pokes, s.port_writes);
    tz_out(z, 0x7E, 0x5A);  // the block's second byte
    tz_out(z, 0x7F, 0x08);  // send the block to chip 1
    z.ei();
    z.label("loop");
    tz_out(z, 0x7F, 0x00);
    tz_in_to(z, 0x7E, static_cast<uint16_t>(s.ram + 0x10));
    tz_out(z, 0x7F, 0x01);
    tz_in_to(z, 0x7E, static_cast<uint16_t>(s.ram + 0x11));
    z.jp("loop");
    tz_place(z.image(), rom);
    place_scene_tables(tables, rom);
}

void tz_ay(Z80Emitter& z, int chip, uint8_t reg, uint8_t value) {
    tz_out(z, chip ? 0x80 : 0x60, reg);
    tz_out(z, chip ? 0x81 : 0x61, value);
}

// Kept clear of 0x1DA and 0x726-0x727, which the machine init patches.
void gsword_sub(const GswordSub& p, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    z.jp("main");
    z.org(0x66);
    z.push_af();
    z.push_hl();
    tz_count_word(z, GSWORD_SUB_NMIS);
    if (p.stop_after) {
        z.ld_a_mem(GSWORD_SUB_NMIS);
        z.cp_n(p.stop_after);
        z.jp_nz("nmi_done");
        tz_ay(z, 1, 14, 0x02);
        z.label("nmi_done");
    }
    z.pop_hl();
    z.pop_af();
    z.retn();

    z.org(0x800);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(GSWORD_SUB_NMIS);
    if (p.tone_chip >= 0)
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
            tz_ay(z, p.tone_chip, reg, value);
    tz_ay(z, 1, 7, p.tone_chip == 1 ? 0x7E : 0x7F);  // port A an output
    tz_ay(z, 1, 14, p.nmi_control);
    if (p.command >= 0) {
        z.ld_a_n(static_cast<uint8_t>(p.command));
        z.ld_mem_a(0x6000);
    }
    tz_out(z, 0x41, 0x08);  // send port 6 to the main CPU
    tz_out(z, 0x60, 0x07);  // AY 0's address, read back below
    z.label("loop");
    const uint8_t selects[4] = {1, 2, 4, 3};
    for (int k = 0; k < 4; k++) {
        tz_out(z, 0x00, selects[k]);
        tz_in_to(z, 0x00, static_cast<uint16_t>(GSWORD_SUB_CHIP2 + k));
        tz_out(z, 0x20, selects[k]);
        tz_in_to(z, 0x20, static_cast<uint16_t>(GSWORD_SUB_CHIP3 + k));
    }
    tz_out(z, 0x41, 0x01);
    tz_in_to(z, 0x40, GSWORD_SUB_LINK);
    tz_out(z, 0x41, 0x02);
    tz_in_to(z, 0x40, static_cast<uint16_t>(GSWORD_SUB_LINK + 1));
    tz_in_to(z, 0x60, GSWORD_SUB_AYADDR);
    z.jp("loop");
    tz_place(z.image(), rom);
}

// No RAM on the sound CPU: the NMI never returns, it jumps to the playing loop.
void gsword_sound(const GswordSub& p, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.jp("hold");
    z.org(0x66);
    z.ld_a_mem(0xA000);
    z.jp("play");
    z.org(0x100);
    z.label("hold");
    z.ld_a_n(0x20);  // reset held
    z.ld_mem_a(0x8000);
    z.jp("hold");
    z.label("play");
    const uint8_t clock = p.toggle_vclk ? 0x10 : 0x00;
    for (uint8_t code : {uint8_t(0x07), uint8_t(0x0F)}) {
        for (int i = 0; i < 20; i++) {
            z.ld_a_n(code);
            z.ld_mem_a(0x8000);
            z.ld_a_n(static_cast<uint8_t>(code | clock));
            z.ld_mem_a(0x8000);
        }
    }
    z.jp("play");
    tz_place(z.image(), rom);
}

}  // namespace

uint32_t gsword_rgb(int i) {
    const int a = (i >> 4) & 15, b = i & 15;
    const uint32_t r = 33 * (a & 1) + 71 * ((a >> 1) & 1) + 151 * ((a >> 2) & 1);
    const uint32_t g = 33 * ((a >> 3) & 1) + 71 * (b & 1) + 151 * ((b >> 1) & 1);
    const uint32_t bl = 71 * ((b >> 2) & 1) + 151 * ((b >> 3) & 1);
    return r << 16 | g << 8 | bl;
}

uint32_t gsword_sprite_rgb(int colour, int pen) {
    const int k = colour * 4 + pen;
    return gsword_rgb(GSWORD_PALETTE_LOOKUP[pen == 0 ? 15 : k & 15]);
}

RegionImages gsword_images(const GameEntry* game, const Z80BoardScene& scene, const GswordSub& sub) {
    RegionImages images = blank_regions(game);
    gsword_main(scene, images[MEMREGION_CPU1]);
    gsword_sub(sub, images[MEMREGION_CPU2]);
    gsword_sound(sub, images[MEMREGION_CPU3]);
    for (uint32_t r : {MEMREGION_CPU1, MEMREGION_CPU2, MEMREGION_CPU3}) images[r].resize(0x10000, 0);
    encode_gfx_set(images, game, 0, [](int c, int x, int) { return c == 2 ? uint8_t(x < 4 ? 1 : 2) : capcom_pen(c, x, 4, 0); });
    encode_gfx_set(images, game, 1, [](int c, int x, int) { return capcom_pen(c, x, 4, 0, 2); });
    encode_gfx_set(images, game, 2, [](int c, int x, int) { return capcom_pen(c, x / 2, 4, 0, 2); });
    std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        proms[i] = uint8_t(i & 15);
        proms[0x100 + i] = uint8_t(i >> 4);
        proms[0x200 + i] = uint8_t((i & 3) == 0 ? 15 : i & 15);
    }
    return images;
}

}  // namespace vt

#include "m6809_emitter.h"

namespace vt {

namespace {

void gladiatr_main(const GladiatrMain& p, std::vector<uint8_t>& rom) {
    const Z80BoardScene& s = p.scene;
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(static_cast<uint16_t>(s.ram + 0x400));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    tz_count_word(z, scene_irq_count(s));
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();

    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(scene_irq_count(s));
    z.ld_a_mem(0xF000);
    z.ld_mem_a(static_cast<uint16_t>(s.ram + 0x15));
    z.ld_a_n(0x5A);
    z.ld_mem_a(0xF000);
    z.ld_a_n(0xA5);
    z.ld_mem_a(0xF3FF);
    const SceneTables tables = emit_scene_writes(z, s.table_base, s.blocks, s.pokes, s.port_writes);
    tz_out(z, 0x9F, 0x08);  // send chip 0's port to the sub CPU
    tz_out(z, 0x02, p.bank);
    if (p.irq_patch) tz_out(z, 0x04, 0);
    z.ei();
    z.label("loop");
    z.ld_a_mem(0x6000);
    z.ld_mem_a(static_cast<uint16_t>(s.ram + 0x10));
    z.ld_a_mem(0x8000);
    z.ld_mem_a(static_cast<uint16_t>(s.ram + 0x11));
    tz_in_to(z, 0x02, static_cast<uint16_t>(s.ram + 0x12));
    tz_out(z, 0x9F, 0x00);
    tz_in_to(z, 0x9E, static_cast<uint16_t>(s.ram + 0x13));
    tz_out(z, 0x9F, 0x01);
    tz_in_to(z, 0x9E, static_cast<uint16_t>(s.ram + 0x14));
    z.jp("loop");
    tz_place(z.image(), rom);
    place_scene_tables(tables, rom);
}

void ym(Z80Emitter& z, uint8_t reg, uint8_t value) {
    tz_out(z, 0x00, reg);
    tz_out(z, 0x01, value);
}

void gladiatr_sub(const GladiatrSub& p, std::vector<uint8_t>& rom) {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8400);
    z.jp("main");
    // Vector 0 reads 0x0031: it slides into the routine for other vectors.
    z.org(0x38);
    z.label("other");
    z.push_af();
    z.push_hl();
    tz_count_word(z, GLADIATR_SUB_OTHER);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    tz_count_word(z, GLADIATR_SUB_NMIS);
    ym(z, 0x27, 0x15);  // clear the flag, keep the timer running
    z.pop_hl();
    z.pop_af();
    z.retn();

    z.org(0x100);
    z.label("main");
    z.im(2);
    z.ld_a_n(0x10);
    z.byte(0xED), z.byte(0x47);  // LD I,A
    z.ld_hl_nn(0);
    for (uint16_t a : {GLADIATR_SUB_NMIS, GLADIATR_SUB_VECTOR1, GLADIATR_SUB_OTHER, uint16_t(0x8008), uint16_t(0x8013)})
        z.ld_mem_hl(a);
    if (p.ssg_tone)
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}}) ym(z, reg, value);
    if (p.timer) {
        ym(z, 0x24, 0x80);
        ym(z, 0x25, 0x00);
        ym(z, 0x27, 0x15);
    }
    if (p.command >= 0) tz_out(z, 0xE0, static_cast<uint8_t>(p.command));
    tz_out(z, 0x21, 0x08);  // send chip 1's port to the main CPU
    z.ei();
    z.label("loop");
    const uint8_t selects[3] = {1, 2, 4};
    for (int k = 0; k < 3; k++) {
        tz_out(z, 0x80, selects[k]);
        tz_in_to(z, 0x80, static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + k));
    }
    tz_out(z, 0x80, 3);
    z.byte(0xDB), z.byte(0x80);  // IN A,(0x80)
    z.ld_hl_nn(static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + 3));
    z.byte(0xB6);  // OR (HL)
    z.ld_ihl_a();
    tz_out(z, 0x60, 1);
    tz_in_to(z, 0x60, static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + 4));
    tz_out(z, 0x21, 0x00);
    tz_in_to(z, 0x20, static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + 5));
    tz_out(z, 0x00, 0x0F);
    tz_in_to(z, 0x01, static_cast<uint16_t>(GLADIATR_SUB_CHIP3 + 6));
    if (p.second_command >= 0) {
        z.ld_hl_mem(0x8008);
        z.inc_hl();
        z.ld_mem_hl(0x8008);
        z.byte(0x7C);  // LD A,H
        z.cp_n(0x04);
        z.jp_nz("loop_end");
        z.byte(0x7D);  // LD A,L
        z.cp_n(0x00);
        z.jp_nz("loop_end");
        tz_out(z, 0xE0, static_cast<uint8_t>(p.second_command));
        z.label("loop_end");
    }
    z.jp("loop");
    // The interrupt table: vector 1 reads 0x3000, vector 2 0x3130, others 0x3131.
    z.org(0x1000);
    for (int i = 0; i < 0x101; i++) z.byte(i == 1 ? 0x00 : i == 2 ? 0x30 : 0x31);
    z.org(0x3000);
    z.push_af();
    z.push_hl();
    tz_count_word(z, GLADIATR_SUB_VECTOR1);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x3130);
    z.nop();
    z.jp("other");
    tz_place(z.image(), rom);
}

// Bank 5 (0xC000-0xFFFF) holds the program at both of its places.
void gladiatr_sound(std::vector<uint8_t>& rom) {
    M6809Emitter m(0xC000);
    m.lds_imm(0x3000);  // arms the NMI; nothing is stacked anywhere
    m.label("hold");
    m.lda_imm(0x20);
    m.sta_ext(0x1000);
    m.bra("hold");
    m.label("nmi");
    m.lda_ext(0x2000);
    m.sta_ext(0x1000);
    m.label("play");
    for (uint16_t a = 0x4000; a < 0x4004; a++) {
        m.lda_ext(a);
        m.sta_ext(0x1000);
    }
    m.bra("play");
    m.org(0xFFFC);
    m.word(m.address_of("nmi"));
    m.word(0xC000);
    const std::vector<uint8_t>& code = m.image();
    if (rom.size() < 0x28000) rom.resize(0x28000, 0);
    for (uint32_t half : {0x20000u, 0x24000u})
        for (size_t i = 0; i < code.size(); i++) rom[half + i] = code[i];
    const uint8_t play[4] = {0x07, 0x17, 0x0F, 0x1F};
    for (int i = 0; i < 4; i++) rom[0x10000 + i] = play[i], rom[0x14000 + i] = 0x60;
}

}  // namespace

uint32_t gladiatr_rgb(uint8_t a, uint8_t b) {
    auto expand = [](int v) { return uint32_t((v << 3) | (v >> 2)); };
    const int r = ((a & 0x0F) << 1) | ((b >> 4) & 1);
    const int g = ((a >> 4) << 1) | ((b >> 5) & 1);
    const int bl = ((b & 0x0F) << 1) | ((b >> 6) & 1);
    return expand(r) << 16 | expand(g) << 8 | expand(bl);
}

RegionImages gladiatr_images(const GameEntry* game, const GladiatrMain& main, const GladiatrSub& sub) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
    gladiatr_main(main, cpu1);
    cpu1.resize(0x1C000, 0);
    cpu1[0x10000] = 0x11, cpu1[0x12000] = 0x22, cpu1[0x14000] = 0x33, cpu1[0x18000] = 0x44;
    gladiatr_sub(sub, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x10000, 0);
    gladiatr_sound(images[MEMREGION_CPU3]);
    encode_gfx_set(images, game, 0, [](int c, int, int) { return uint8_t(c != 0); });
    for (int set = 1; set <= 20; set++)
        encode_gfx_set(images, game, set, [](int c, int, int) { return uint8_t(gladiatr_piece_pen(c)); });
    return images;
}

}  // namespace vt
