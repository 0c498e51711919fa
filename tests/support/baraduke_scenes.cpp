#include "baraduke_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "namco_mcu_scenes.h"

namespace vt::baraduke {

using namespace namco_mcu;

uint32_t colour_rgb(int i) {
    return static_cast<uint32_t>(colour_level(i & 15) << 16 | colour_level((i >> 4) & 15) << 8);
}
uint32_t text_rgb(int c, int p) { return colour_rgb((16 * c + p) & 0xFF); }
uint32_t tile_rgb(int a, int p) { return colour_rgb((8 * a + p) & 0xFF); }
uint32_t sprite_rgb(int c, int p) { return colour_rgb((16 * c + p) & 0xFF); }

namespace {

// A solid 3-bit tile of tile set s (0-3 for graphics sets 1-4): its high
// plane is one nibble of the third ROM, the other two planes a byte pair.
void solid_tile(std::vector<uint8_t>& rom, int set, int code, int pen) {
    static constexpr uint32_t plane0_bits[4] = {262144, 262148, 327680, 327684};
    static constexpr uint32_t plane12_bytes[4] = {0x0000, 0x2000, 0x4000, 0x6000};
    solid_3bit(rom, plane12_bytes[set], plane0_bits[set], 16, code, pen);
}

}  // namespace

RegionImages board_images(const GameEntry* game, const Scene& sc) {
    RegionImages img = blank_regions(game);
    for (int n = 0; n < 4; n++) solid_2bit(img[MEMREGION_GFX1], n, n);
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
        emit_word_fill(m, "fill" + std::to_string(n++), f.base, f.length,
                       static_cast<uint16_t>(f.first << 8 | f.second));
    }
    emit_pokes(m, sc.pokes);
    m.andcc(0xEF);
    m.label("loop");
    emit_pokes(m, sc.loop_pokes);
    for (uint16_t s = 0; s < 10; s++) {
        m.lda_ext(static_cast<uint16_t>(0x4140 + s));
        m.sta_ext(static_cast<uint16_t>(0x0110 + s));
    }
    m.bra("loop");
    m.label("irq");
    emit_count16(m, 0x0100);
    m.rti();
    install(img[MEMREGION_CPU1], m, 0x8000);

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
    emit_pokes(u, sc.mcu_pokes);
    u.inh(m68::CLI);
    u.label("loop");
    emit_select_reads(u, 0x1140);
    u.jmp("loop");
    emit_irq_count(u, 0x1160);
    install(img[MEMREGION_CPU2], u, 0xF000);
    return img;
}

}  // namespace vt::baraduke
