#include "baraduke_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6800_emitter.h"
#include "m6809_emitter.h"

namespace vt::baraduke {

uint32_t colour_rgb(int i) {
    auto level = [](int v) { return 14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1); };
    return static_cast<uint32_t>(level(i & 15) << 16 | level((i >> 4) & 15) << 8);
}
uint32_t text_rgb(int c, int p) { return colour_rgb((16 * c + p) & 0xFF); }
uint32_t tile_rgb(int a, int p) { return colour_rgb((8 * a + p) & 0xFF); }
uint32_t sprite_rgb(int c, int p) { return colour_rgb((16 * c + p) & 0xFF); }

namespace {

void solid_char(std::vector<uint8_t>& rom, int code, int pen) {
    for (int i = 0; i < 16; i++)
        rom[static_cast<size_t>(code * 16 + i)] = static_cast<uint8_t>((pen & 2 ? 0xF0 : 0) | (pen & 1 ? 0x0F : 0));
}

// A solid 3-bit tile of tile set s (0-3 for graphics sets 1-4): its high
// plane is one nibble of the third ROM, the other two planes a byte pair.
void solid_tile(std::vector<uint8_t>& rom, int set, int code, int pen) {
    static constexpr uint32_t plane0_bits[4] = {262144, 262148, 327680, 327684};
    static constexpr uint32_t plane12_bytes[4] = {0x0000, 0x2000, 0x4000, 0x6000};
    for (int i = 0; i < 16; i++) {
        rom[plane12_bytes[set] + static_cast<size_t>(code * 16 + i)] =
            static_cast<uint8_t>((pen & 2 ? 0xF0 : 0) | (pen & 1 ? 0x0F : 0));
        const size_t p0 = plane0_bits[set] / 8 + static_cast<size_t>(code * 16 + i);
        const uint8_t nibble = plane0_bits[set] % 8 ? 0x0F : 0xF0;
        rom[p0] = static_cast<uint8_t>(pen & 4 ? rom[p0] | nibble : rom[p0] & ~nibble);
    }
}

}  // namespace

RegionImages board_images(const GameEntry* game, const Scene& sc) {
    RegionImages img = blank_regions(game);
    for (int n = 0; n < 4; n++) solid_char(img[MEMREGION_GFX1], n, n);
    for (int s = 0; s < 4; s++)
        for (int n = 0; n < 8; n++) solid_tile(img[MEMREGION_GFX2], s, n, s % 2 ? (n + 1) & 7 : n);
    std::vector<uint8_t>& spr = img[MEMREGION_GFX3];
    for (int k = 0; k < 5; k++)
        for (int b = 0; b < 128; b++)
            spr[static_cast<size_t>((4 + k) * 128 + b)] = static_cast<uint8_t>((k < 4 ? 1 + k : 15) * 0x11);
    std::vector<uint8_t>& prom = img[MEMREGION_PROMS];
    for (int i = 0; i < 0x800; i++) {
        prom[static_cast<size_t>(i)] = static_cast<uint8_t>((i >> 4) & 15);
        prom[0x800 + static_cast<size_t>(i)] = static_cast<uint8_t>(i & 15);
    }

    M6809Emitter m(0x8000);
    m.lds_imm(0x1000);
    // The text layer cleared to character 3 (pen 3, transparent) first.
    std::vector<Fill> fills = {{0x4800, 0x400, 3, 3}};
    fills.insert(fills.end(), sc.fills.begin(), sc.fills.end());
    int n = 0;
    for (const Fill& f : fills) {
        const std::string l = "fill" + std::to_string(n++);
        m.ldx_imm(f.base);
        m.ldd_imm(static_cast<uint16_t>(f.first << 8 | f.second));
        m.label(l);
        m.indexed(0xED, M6809Indexed::inc2(M6809Index::X));             // STD ,X++
        m.immediate16(0x8C, static_cast<uint16_t>(f.base + f.length));  // CMPX
        m.bne(l);
    }
    for (const Poke& p : sc.pokes) {
        m.lda_imm(p.value);
        m.sta_ext(p.address);
    }
    m.andcc(0xEF);
    m.label("loop");
    for (const Poke& p : sc.loop_pokes) {
        m.lda_imm(p.value);
        m.sta_ext(p.address);
    }
    for (uint16_t s = 0; s < 10; s++) {
        m.lda_ext(static_cast<uint16_t>(0x4140 + s));
        m.sta_ext(static_cast<uint16_t>(0x0110 + s));
    }
    m.bra("loop");
    m.label("irq");
    m.ldd_ext(0x0100);
    m.immediate16(0xC3, 1);  // ADDD #1
    m.std_ext(0x0100);
    m.rti();
    std::vector<uint8_t>& cpu1 = img[MEMREGION_CPU1];
    for (size_t i = 0; i < m.image().size(); i++) cpu1[0x8000 + i] = m.image()[i];
    cpu1[0xFFF8] = static_cast<uint8_t>(m.address_of("irq") >> 8);
    cpu1[0xFFF9] = static_cast<uint8_t>(m.address_of("irq"));
    cpu1[0xFFFE] = 0x80;
    cpu1[0xFFFF] = 0x00;

    // MCU: the counter read `counter_reads` times, the last two values kept;
    // then every pass reads selects 0-7 through port 1 into 0x1140.
    M6800Emitter u(0xF000);
    u.imm16(m68::LDS, 0x00FF);
    u.ext(m68::CLR, 0x1160);
    for (int i = 0; i < sc.counter_reads; i++) {
        u.ext(m68::LDAA, 0x1105);
        if (i == sc.counter_reads - 2) u.ext(m68::STAA, 0x1148);
        if (i == sc.counter_reads - 1) u.ext(m68::STAA, 0x1149);
    }
    for (const Poke& p : sc.mcu_pokes) {
        u.imm(m68::LDAA, p.value);
        u.ext(m68::STAA, p.address);
    }
    u.inh(m68::CLI);
    u.label("loop");
    for (uint16_t s = 0; s < 8; s++) {
        u.imm(m68::LDAA, 0xFF);
        u.ext(m68::STAA, 0x0000);  // DDR1: output
        u.imm(m68::LDAA, static_cast<uint8_t>(0x60 + s));
        u.ext(m68::STAA, 0x0002);
        u.inh(m68::CLRA);
        u.ext(m68::STAA, 0x0000);  // DDR1: input
        u.ext(m68::LDAA, 0x0002);
        u.ext(m68::STAA, static_cast<uint16_t>(0x1140 + s));
    }
    u.jmp("loop");
    u.label("irq");
    u.ext(m68::INC, 0x1160);
    u.inh(m68::RTI);
    std::vector<uint8_t>& cpu2 = img[MEMREGION_CPU2];
    for (size_t i = 0; i < u.image().size(); i++) cpu2[0xF000 + i] = u.image()[i];
    cpu2[0xFFF8] = static_cast<uint8_t>(u.address_of("irq") >> 8);
    cpu2[0xFFF9] = static_cast<uint8_t>(u.address_of("irq"));
    cpu2[0xFFFE] = 0xF0;
    cpu2[0xFFFF] = 0x00;
    return img;
}

}  // namespace vt::baraduke
