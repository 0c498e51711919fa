/*
 * Builds a two-CPU test set: a 6809 main program, an MCU program, solid graphics and colour PROMs
 * whose results the *_rgb functions predict. The MCU writes its input reads and interrupt count
 * into shared RAM, and the main loop copies the reads to its own RAM and can react to the count.
 * The main interrupt handler counts too, and its count decides when the optional register writes
 * happen.
 */
#include "skykid_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "namco_mcu_scenes.h"

namespace vt::skykid {

using namespace namco_mcu;

uint32_t colour_rgb(int i) {
    // Blue stays 0. The two nibbles match the red and green PROM halves that board_images fills,
    // so both must change together.
    return static_cast<uint32_t>(colour_level(i & 15) << 16 | colour_level((i >> 4) & 15) << 8);
}
uint32_t text_rgb(int c, int p) { return colour_rgb((4 * c + p) & 0xFF); }
uint32_t tile_rgb(int c, int p) { return colour_rgb((4 * c + p) & 0xFF); }
// Sprites use the upper 128 colours: code 1, pen 3 gives 11 | 0x80 = 139, the value stored at
// 0x500 + 11 in the PROM.
uint32_t sprite_rgb(int c, int p) { return colour_rgb(((8 * c + p) & 0x7F) | 0x80); }

namespace {

// A solid 3-bit sprite of set `set` (0-2 for graphics sets 2-4). Plane 0 is
// the pen's high bit.
void solid_sprite(std::vector<uint8_t>& rom, int set, int code, int pen) {
    // These offsets count bits: 131076 is 0x4000 * 8 + 4, four bits past the 131072 of the next
    // set.
    static constexpr uint32_t plane0_bits[3] = {131076, 131072, 262144};
    static constexpr uint32_t plane12_bytes[3] = {0x0000, 0x2000, 0x6000};
    solid_3bit(rom, plane12_bytes[set], plane0_bits[set], 64, code, pen);
}

}  // namespace

RegionImages board_images(const GameEntry* game, const Scene& sc) {
    RegionImages img = blank_regions(game);
    for (int n = 0; n < 4; n++) {
        solid_2bit(img[MEMREGION_GFX1], n, n);
        solid_2bit(img[MEMREGION_GFX2], n, n);
    }
    std::vector<uint8_t>& spr = img[MEMREGION_GFX3];
    for (int k = 4; k < 8; k++) solid_sprite(spr, 0, k, k - 3);
    solid_sprite(spr, 1, 4, 5);
    solid_sprite(spr, 2, 4, 6);
    std::vector<uint8_t>& prom = img[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        prom[static_cast<size_t>(i)] = static_cast<uint8_t>(i & 15);
        prom[0x100 + static_cast<size_t>(i)] = static_cast<uint8_t>(i >> 4);
    }
    for (int k = 0; k < 0x200; k++) {
        prom[0x300 + static_cast<size_t>(k)] = static_cast<uint8_t>(k & 0xFF);
        // Every eighth entry is pen 0 of a sprite colour and gets 0xFF, so k = 8 gives 0xFF and k
        // = 9 gives 0x89.
        prom[0x500 + static_cast<size_t>(k)] = static_cast<uint8_t>(k % 8 == 0 ? 0xFF : (k & 0x7F) | 0x80);
    }
    std::vector<uint8_t>& cpu1 = img[MEMREGION_CPU1];
    cpu1[0x10000] = 0xB1;
    cpu1[0x12000] = 0xB2;

    M6809Emitter m(0x8000);
    m.lds_imm(0x5400);
    int n = 0;
    for (const Fill& f : sc.fills) {
        const std::string l = "fill" + std::to_string(n++);
        m.ldx_imm(f.base);
        m.lda_imm(f.value);
        m.label(l);
        m.indexed(0xA7, M6809Indexed::inc1(M6809Index::X));             // STA ,X+
        // The store comes before the test and X has already moved on, so the end value is base +
        // length. A length of 0 would run through the whole address space; fills need at least one
        // byte.
        m.immediate16(0x8C, static_cast<uint16_t>(f.base + f.length));  // CMPX
        m.bne(l);
    }
    emit_pokes(m, sc.pokes);
    if (sc.enable_irq) m.sta_ext(0x7000);
    m.andcc(0xEF);
    m.label("loop");
    emit_pokes(m, sc.loop_pokes);
    for (uint16_t s = 0; s < 8; s++) {
        m.lda_ext(static_cast<uint16_t>(0x6940 + s));
        m.sta_ext(static_cast<uint16_t>(0x5010 + s));
    }
    m.lda_ext(0x0000);
    m.sta_ext(0x5020);
    if (sc.enable_at) {
        m.lda_ext(0x6960);
        // One byte is compared, so enable_at has to lie in 1 to 255. The write repeats on each
        // pass while the count still equals it.
        m.immediate8(0x81, static_cast<uint8_t>(sc.enable_at));  // CMPA
        m.bne("loop");
        m.sta_ext(0x7000);
    }
    m.bra("loop");
    m.label("irq");
    emit_count16(m, 0x5000);
    if (sc.disable_at) {
        // Relies on emit_count16 leaving the new count in D.
        m.immediate16(0x1083, static_cast<uint16_t>(sc.disable_at));  // CMPD
        m.bne("done");
        m.sta_ext(0x7800);
    }
    m.label("done");
    if (sc.restart_at) {
        m.ldd_ext(0x5000);
        m.immediate16(0x1083, static_cast<uint16_t>(sc.restart_at));  // CMPD
        m.bne("done2");
        m.sta_ext(0x8000);
    }
    m.label("done2");
    m.rti();
    install(cpu1, m, 0x8000);

    // MCU: every pass reads selects 0-7 through port 1 (output to write the
    // select, input to read) into the shared RAM at 0x1140.
    M6800Emitter u(0xF000);
    u.imm16(m68::LDS, 0x00FF);
    // The count is cleared before CLI, so no interrupt is lost from it.
    u.ext(m68::CLR, 0x1160);
    emit_pokes(u, sc.mcu_pokes);
    u.inh(m68::CLI);
    u.label("loop");
    emit_select_reads(u, 0x1140);
    u.jmp("loop");
    emit_irq_count(u, 0x1160);
    install(img[MEMREGION_CPU2], u, 0xF000);
    return img;
}

}  // namespace vt::skykid
