/*
 * Generates test programs for three generations of Williams boards: a 6809 main program and a 6800
 * sound program that talk through their PIAs. williams_gen picks the generation from the game's
 * machine driver, and that choice sets the PIA addresses, the port roles and the interrupt sources
 * in both builders. williams_images starts from blank regions, installs the two programs, applies
 * the scene's extra bytes and fills the PROM and tile regions where the game has them.
 */
#include "williams_boards_scenes.h"

#include "core/cpuexec.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/williams.h"
#include "m6800_emitter.h"
#include "video/gfxdecode.h"
#include "m6809_emitter.h"

namespace vt {

namespace {

struct PiaAt {
    uint16_t base;  // port A, control A, port B, control B
};

// Loading the control register puts its bit 7, the edge flag, in N, so BPL skips when no edge
// came. Reading the data port clears the flag; without that the interrupt would fire again at
// once. Each call needs its own skip label.
void irq_check(M6809Emitter& e, uint16_t control, uint16_t data, uint16_t counter, const std::string& skip) {
    e.lda_ext(control);
    e.relative8(0x2A, skip);  // BPL: no flag
    e.inc_ext(counter);
    e.lda_ext(data);
    e.label(skip);
}

void build_main(WilliamsGen gen, const WilliamsScene& s, std::vector<uint8_t>& rom) {
    M6809Emitter e(0xE000);
    // PIA 0 takes the inputs and PIA 1 the sound command, except that on the second generation one
    // edge interrupt comes from each PIA.
    const PiaAt pia0{static_cast<uint16_t>(gen == WilliamsGen::defender ? 0xCC04 : gen == WilliamsGen::second ? 0xC984 : 0xC804)};
    const PiaAt pia1{static_cast<uint16_t>(gen == WilliamsGen::defender ? 0xCC00 : gen == WilliamsGen::second ? 0xC980 : 0xC80C)};
    e.orcc(0x50);
    e.lds_imm(0xBF00);
    e.clr_ext(WMS_EDGE_B);
    e.clr_ext(WMS_EDGE_A);
    e.clr_ext(WMS_FIRQS);
    // Inputs: port access on both halves of PIA 0 (mysticm: CB1 edges interrupt).
    e.lda_imm(0x04), e.sta_ext(pia0.base + 1);
    e.lda_imm(gen == WilliamsGen::second && s.irqs ? 0x07 : 0x04), e.sta_ext(pia0.base + 3);
    // PIA 1: port B drives the sound command; the edges as rising-edge IRQs.
    e.clr_ext(pia1.base + 3);
    // With control bit 2 clear, this address is the direction register, so 0xFF makes port B all
    // outputs. The next write sets bit 2, and later stores here reach the port; 0x07 also enables
    // the interrupt on a rising edge.
    e.lda_imm(0xFF), e.sta_ext(pia1.base + 2);
    e.lda_imm(s.irqs ? 0x07 : 0x04), e.sta_ext(pia1.base + 3);
    e.lda_imm(s.irqs ? 0x07 : 0x04), e.sta_ext(pia1.base + 1);
    if (s.fill) {
        // Lines 0-63 of every column: the byte is its column number.
        const uint16_t end = gen == WilliamsGen::second ? 0x9000 : 0x9700;
        e.ldx_imm(0x0000);
        e.label("fill");
        e.tfr(M6809Reg::X, M6809Reg::D);
        e.indexed(0xA7, M6809Indexed::inc1(M6809Index::X));  // STA ,X+
        e.tfr(M6809Reg::X, M6809Reg::D);
        e.immediate8(0xC1, 0x40);                             // CMPB #$40
        e.bne("fill");
        e.indexed(0x30, M6809Indexed::off16(M6809Index::X, 0xC0));  // LEAX $C0,X
        e.immediate16(0x8C, end);                                   // CMPX #end
        e.bne("fill");
    }
    if (s.tile_byte >= 0) {
        e.ldx_imm(0xC000);
        e.lda_imm(static_cast<uint8_t>(s.tile_byte));
        e.label("tiles");
        e.indexed(0xA7, M6809Indexed::inc1(M6809Index::X));  // STA ,X+
        e.immediate16(0x8C, 0xC800);                          // CMPX #$C800
        e.bne("tiles");
    }
    // Applied after both fills, so a poke can change single bytes of the filled areas.
    for (const auto& [a, v] : s.pokes) e.lda_imm(v), e.sta_ext(a);
    if (s.command >= 0) e.lda_imm(static_cast<uint8_t>(s.command)), e.sta_ext(pia1.base + 2);
    // Unmasks IRQ and FIRQ once the PIAs, memory and counters are ready.
    e.andcc(0xAF);
    e.label("loop");
    // Each read takes 6 bytes of code and the BRA at the end reaches back 128, so s.reads may hold
    // up to 21 addresses, or 19 with counter_marks.
    for (size_t i = 0; i < s.reads.size(); i++)
        e.lda_ext(s.reads[i]), e.sta_ext(static_cast<uint16_t>(WMS_COPIES + i));
    if (s.counter_marks) {
        // Uses the counter value as an index and leaves a 1 there, so a value of 0x20 marks
        // WMS_COUNTER_SEEN + 0x20. ABX adds B unsigned, so 256 bytes from that address can be
        // written.
        e.ldb_ext(gen == WilliamsGen::second ? 0xCBE0 : gen == WilliamsGen::defender ? 0xC800 : 0xCB00);
        e.ldx_imm(WMS_COUNTER_SEEN);
        e.inherent(0x3A);  // ABX
        e.lda_imm(1);
        e.indexed(0xA7, M6809Indexed::zero(M6809Index::X));  // STA ,X
    }
    e.bra("loop");

    e.label("irq");
    // Both flags are tested on each entry, so two edges that arrive together are both counted.
    if (gen == WilliamsGen::second) {
        irq_check(e, pia1.base + 1, pia1.base, WMS_EDGE_B, "i1");
        irq_check(e, pia0.base + 3, pia0.base + 2, WMS_EDGE_A, "i2");
    } else {
        irq_check(e, pia1.base + 3, pia1.base + 2, WMS_EDGE_B, "i1");
        irq_check(e, pia1.base + 1, pia1.base, WMS_EDGE_A, "i2");
    }
    e.rti();
    e.label("firq");
    // A FIRQ does not stack A, which the main loop is using.
    e.pshs(0x02);
    e.inc_ext(WMS_FIRQS);
    e.lda_ext(pia0.base);
    e.puls(0x02);
    e.rti();
    e.org(0xFFF6);
    e.word(e.address_of("firq"));
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(0xE000);
    const std::vector<uint8_t>& img = e.image();
    for (size_t i = 0; i < img.size(); i++)
        if (e.origin() + i < rom.size()) rom[e.origin() + i] = img[i];
}

// The DAC and command ports trade places between generations: the second has the command on port A
// and the DAC on port B, the others the reverse.
void build_sound(WilliamsGen gen, const WilliamsScene& s, std::vector<uint8_t>& rom) {
    using namespace m68;
    M6800Emitter e(0xF800);
    const uint16_t pia = gen == WilliamsGen::second ? 0x2000 : 0x0400;
    const uint16_t dac_port = gen == WilliamsGen::second ? pia + 2 : pia;
    const uint16_t dac_control = static_cast<uint16_t>(dac_port + 1);
    const uint16_t cmd_port = gen == WilliamsGen::second ? pia : pia + 2;
    e.imm16(LDS, 0x007F);
    e.ext(CLR, dac_control);
    e.imm(LDAA, 0xFF), e.ext(STAA, dac_port);
    e.imm(LDAA, 0x04), e.ext(STAA, dac_control);
    e.ext(CLR, static_cast<uint16_t>(cmd_port + 1));
    e.ext(CLR, cmd_port);
    // The second generation leaves the command interrupt off, and its main loop polls the port
    // instead.
    e.imm(LDAA, gen == WilliamsGen::second ? 0x04 : 0x07), e.ext(STAA, static_cast<uint16_t>(cmd_port + 1));
    e.ext(CLR, WMS_SOUND_IRQS);
    e.ext(CLR, WMS_SOUND_COMMAND);
    e.inh(CLI);
    e.label("loop");
    e.imm(LDAA, s.dac), e.ext(STAA, dac_port);
    if (gen == WilliamsGen::second) e.ext(LDAA, cmd_port), e.ext(STAA, WMS_SOUND_COMMAND);
    if (s.speech) {
        // Bit 2 of the count picks the digit, so it changes every four passes: a count of 3 sends
        // 0x34 and a count of 4 sends 0x3C.
        e.ext(INC, 0x0012);
        e.ext(LDAA, 0x0012);
        e.imm(ANDA, 0x04);
        e.branch(BEQ, "zero");
        e.imm(LDAA, 0x3C);
        e.branch(BRA, "digit");
        e.label("zero");
        e.imm(LDAA, 0x34);
        e.label("digit");
        // Control bit 3 sets the level of the C2 output. CA2 gets the digit first, then CB2 goes
        // low and high to clock it. The low bits stay at 4 and 7, which keeps the data ports
        // selected and the command interrupt enabled on the older boards.
        e.ext(STAA, pia + 1);
        e.imm(LDAA, 0x37), e.ext(STAA, pia + 3);
        e.imm(LDAA, 0x3F), e.ext(STAA, pia + 3);
    }
    e.branch(BRA, "loop");
    e.label("irq");
    e.ext(INC, WMS_SOUND_IRQS);
    // Reading the port also clears the interrupt flag, so the handler is not entered again for the
    // same command.
    e.ext(LDAA, cmd_port), e.ext(STAA, WMS_SOUND_COMMAND);
    e.inh(RTI);
    e.org(0xFFF8);
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(0xF800);
    const std::vector<uint8_t>& img = e.image();
    for (size_t i = 0; i < img.size(); i++)
        if (e.origin() + i < rom.size()) rom[e.origin() + i] = img[i];
}

}  // namespace

// Names that match neither of the tested machine groups, unknown ones included, count as the
// williams generation.
WilliamsGen williams_gen(const char* game) {
    const int i = find_game(game);
    const GameEntry* g = i >= 0 ? game_list[i] : nullptr;
    if (!g && std::string(game) == "defndjeu") g = &driver_defndjeu;
    if (!g && std::string(game) == "defcomnd") g = &driver_defcomnd;
    if (g && g->drv == &machine_defender) return WilliamsGen::defender;
    if (g && (g->drv == &machine_williams2 || g->drv == &machine_joust2)) return WilliamsGen::second;
    return WilliamsGen::williams;
}

RegionImages williams_images(const char* game, const WilliamsScene& s) {
    const int i = find_game(game);
    const GameEntry* g = i >= 0 ? game_list[i] : nullptr;
    if (!g && std::string(game) == "defndjeu") g = &driver_defndjeu;
    if (!g && std::string(game) == "defcomnd") g = &driver_defcomnd;
    RegionImages r = blank_regions(g);
    const WilliamsGen gen = williams_gen(game);
    build_main(gen, s, r[MEMREGION_CPU1]);
    build_sound(gen, s, r[MEMREGION_CPU2]);
    // Comes after both programs, so these bytes can replace program code or vectors; addresses
    // past the end of the region are ignored.
    for (const auto& [a, v] : s.region_bytes)
        if (a < r[MEMREGION_CPU1].size()) r[MEMREGION_CPU1][a] = v;
    if (r.count(MEMREGION_PROMS))  // Blaster's remap PROM: every table the identity
        for (size_t k = 0; k < r[MEMREGION_PROMS].size(); k++) r[MEMREGION_PROMS][k] = static_cast<uint8_t>(k & 15);
    if (r.count(MEMREGION_GFX1)) {  // tile 1: pen 1 on the left half, pen 2 on the right
        encode_graphics_set(r[MEMREGION_GFX1], machine_williams2.gfxdecodeinfo[0],
                            [](int t, int x, int) { return static_cast<uint8_t>(t == 1 ? (x < 12 ? 1 : 2) : 0); });
    }
    return r;
}

}  // namespace vt
