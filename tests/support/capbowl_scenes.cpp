/*
 * Builds ROM images for a two-CPU 6809 board by emitting small machine programs at run time.
 * capbowl_images starts from blank regions, has build_main and build_sound assemble the programs
 * from the scene's flags and tables, then marks the bank pages and the graphics ROM. Each builder
 * calls vectors before cb_place, since the vectors are part of the emitted image. The two colour
 * functions restate the fill data on the host, which predicts a pixel without running the program.
 */
#include "capbowl_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6809_emitter.h"

namespace vt {

namespace {

// The image is continuous from its origin, so the space between the code and the vectors is copied
// too and overwrites what the ROM held there. Bytes past the ROM's end are dropped.
void cb_place(const M6809Emitter& e, std::vector<uint8_t>& rom) {
    const std::vector<uint8_t>& img = e.image();
    for (size_t i = 0; i < img.size(); i++)
        if (e.origin() + i < rom.size()) rom[e.origin() + i] = img[i];
}

// The three labels must be defined before this call, as their addresses are taken at once. Reset
// is fixed at 0x8000, so each program has to start with its first instruction there.
void vectors(M6809Emitter& e, const char* firq, const char* irq, const char* nmi) {
    e.org(0xFFF6);
    e.word(e.address_of(firq));
    e.word(e.address_of(irq));
    e.word(e.address_of(irq));  // SWI
    e.word(e.address_of(nmi));
    e.word(0x8000);
}

void build_main(const CapbowlScene& s, std::vector<uint8_t>& rom) {
    M6809Emitter e(0x8000);
    e.lds_imm(0x57F0);
    e.clr_ext(CAPBOWL_FIRQS);
    e.clr_ext(CAPBOWL_NMIS);
    if (s.fill) {
        e.clr_ext(0x5710);
        e.label("row");
        e.lda_ext(0x5710);
        e.sta_ext(0x4000);
        e.ldx_imm(0xC000);  // the row table
        e.ldy_imm(0x5B00);
        e.ldb_imm(212);
        e.label("col");
        e.indexed(0xA6, M6809Indexed::inc1(M6809Index::X));  // LDA ,X+
        e.indexed(0xA7, M6809Indexed::inc1(M6809Index::Y));  // STA ,Y+
        e.inherent(0x5A);                                      // DECB
        e.bne("col");
        e.inc_ext(0x5710);
        e.lda_ext(0x5710);
        e.immediate8(0x81, 245);  // CMPA #245
        e.bne("row");
    }
    if (!s.writes.empty()) {
        e.ldx_imm(0xD000);  // the write table
        e.ldu_imm(static_cast<uint16_t>(s.writes.size()));
        e.label("write");
        e.indexed(0xE6, M6809Indexed::inc1(M6809Index::X));  // LDB ,X+ (row)
        e.stb_ext(0x4000);
        e.indexed(0xE6, M6809Indexed::inc1(M6809Index::X));  // LDB ,X+ (column)
        e.inherent(0x4F);                                      // CLRA
        e.tfr(M6809Reg::D, M6809Reg::Y);
        e.indexed(0xA6, M6809Indexed::inc1(M6809Index::X));  // LDA ,X+ (value)
        e.indexed(0xA7, M6809Indexed::off16(M6809Index::Y, 0x5B00));
        e.indexed(0x33, M6809Indexed::off5(M6809Index::U, -1));  // LEAU -1,U
        e.bne("write");
    }
    if (s.vertical_interrupt) e.lda_imm(0x74), e.sta_ext(0x582C);  // register 11, upper byte
    if (s.unblank) e.lda_imm(0x26), e.sta_ext(0x5830);             // register 12, upper byte
    for (const auto& [a, v] : s.pokes) e.lda_imm(v), e.sta_ext(a);
    e.andcc(0xAF);
    e.label("loop");
    // The copies grow up from 0x5780 while the stack grows down from 0x57F0, so the reads must
    // stay below 112 entries with room left for interrupt frames.
    for (size_t i = 0; i < s.reads.size(); i++)
        e.lda_ext(s.reads[i]), e.sta_ext(static_cast<uint16_t>(CAPBOWL_COPIES + i));
    e.bra("loop");
    e.label("firq");
    e.inc_ext(CAPBOWL_FIRQS);
    // A FIRQ stacks only PC and CC. Without saving A, the copy loop could store the flag
    // register's value instead of the byte it had just loaded.
    e.pshs(0x02);
    e.lda_ext(0x5836);  // register 13: the interrupt flag, cleared by the read
    e.puls(0x02);
    e.rti();
    e.label("nmi");
    e.inc_ext(CAPBOWL_NMIS);
    e.rti();
    e.label("irq");
    e.rti();
    vectors(e, "firq", "irq", "nmi");
    cb_place(e, rom);
    // Both tables go in after cb_place, whose copy also covers 0xC000 and 0xD000.
    for (int c = 0; c < 212; c++) rom[0xC000 + c] = capbowl_fill_byte(c);
    for (size_t i = 0; i < s.writes.size(); i++)
        for (int k = 0; k < 3; k++) rom[0xD000 + 3 * i + k] = s.writes[i][k];
}

void build_sound(bool dac, std::vector<uint8_t>& rom) {
    M6809Emitter e(0x8000);
    auto reg = [&](uint8_t r, uint8_t v) {
        e.lda_imm(r);
        e.sta_ext(0x1000);
        e.lda_imm(v);
        e.sta_ext(0x1001);
    };
    e.lds_imm(0x07F0);
    e.clr_ext(CAPBOWL_SOUND_IRQS);
    e.clr_ext(CAPBOWL_SOUND_FIRQS);
    reg(0x24, 0);
    reg(0x25, 0);
    reg(0x27, 0x15);
    reg(1, 0);
    reg(7, 0x3E);
    reg(8, 0x0F);
    e.andcc(0xAF);
    e.label("loop");
    if (dac) {
        e.inc_ext(0x0006);
        e.lda_ext(0x0006);
        e.sta_ext(0x6000);
    } else {
        e.lda_ext(0x7000);
        e.sta_ext(CAPBOWL_SOUND_COMMAND);
        // The FIRQ routine selects a chip register too. If it ran between this select and its data
        // write, register 0x27 would stay selected and receive the command.
        e.orcc(0x50);
        e.ldb_imm(0);
        e.stb_ext(0x1000);
        e.sta_ext(0x1001);
        e.andcc(0xAF);
    }
    e.bra("loop");
    e.label("irq");
    e.inc_ext(CAPBOWL_SOUND_IRQS);
    e.rti();
    e.label("firq");
    e.inc_ext(CAPBOWL_SOUND_FIRQS);
    e.pshs(0x02);
    e.lda_imm(0x27);
    e.sta_ext(0x1000);
    e.lda_imm(0x15);
    e.sta_ext(0x1001);
    e.puls(0x02);
    e.rti();
    vectors(e, "firq", "irq", "irq");
    cb_place(e, rom);
}

}  // namespace

uint8_t capbowl_fill_byte(int column) {
    if (column < 32) return static_cast<uint8_t>(column % 2 ? (column * 0x25) & 0xFF : (column * 3 + 1) & 0x0F);
    // Six columns share one byte: column 32 gives 32 / 6 = 5, so pens 5 and 10, or 0x5A.
    return static_cast<uint8_t>(((column / 6) % 16) << 4 | ((column / 6 + 5) % 16));
}

uint32_t capbowl_fill_rgb(int x) {
    // For x = 0 the byte is column 32, 0x5A, and even pixels use the high nibble, pen 5. Its
    // palette bytes, columns 10 and 11, are 0x0F and 0x97, which give 0xFF9977.
    const int column = 32 + x / 2;
    const uint8_t b = capbowl_fill_byte(column);
    const int pen = x % 2 ? b & 15 : b >> 4;
    const uint8_t lo = capbowl_fill_byte(2 * pen), hi = capbowl_fill_byte(2 * pen + 1);
    return static_cast<uint32_t>((lo & 15) * 17) << 16 | static_cast<uint32_t>((hi >> 4) * 17) << 8 |
           static_cast<uint32_t>((hi & 15) * 17);
}

RegionImages capbowl_images(const char* game, const CapbowlScene& s) {
    const GameEntry* g = game_list[find_game(game)];
    RegionImages im = blank_regions(g);
    std::vector<uint8_t>& cpu1 = im[MEMREGION_CPU1];
    build_main(s, cpu1);
    // Each 16 KB bank page starts with its own number.
    for (size_t p = 0; 0x10000 + 0x4000 * p < cpu1.size(); p++)
        cpu1[0x10000 + 0x4000 * p] = static_cast<uint8_t>(0x60 + p);
    build_sound(s.dac, im[MEMREGION_CPU2]);
    if (im.count(MEMREGION_GFX1)) {
        std::vector<uint8_t>& rom = im[MEMREGION_GFX1];
        for (size_t i = 0; i < rom.size(); i++) rom[i] = static_cast<uint8_t>(i * 7 + 1);
        // Set after the pattern so that they survive it; the region must hold at least 0x40000
        // bytes.
        rom[0x10] = 0x30, rom[0x11] = 0x00, rom[0x12] = 0x35, rom[0x3FFFF] = 0x77;
    }
    return im;
}

}  // namespace vt
