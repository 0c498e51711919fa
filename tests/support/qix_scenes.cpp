/*
 * Assembles small programs for the Qix board's processors: two 6809s (data and video), a
 * 6800-family sound CPU and, where the set has one, a 6805 MCU. The data CPU starts the exchanges:
 * it passes a byte to the video CPU through shared RAM and a FIRQ, and one to the sound CPU
 * through a pair of PIAs. Each program then loops, copying reads or driving a port, while its
 * interrupt handlers leave counts and bytes in RAM for a test to inspect.
 */
#include "qix_scenes.h"

#include <string>

#include "core/driver.h"
#include "core/romload.h"
#include "m6800_emitter.h"
#include "m6805_emitter.h"
#include "m6809_emitter.h"

namespace vt {

namespace {

bool is_zookeep(const char* game) { return std::string(game).rfind("zookeep", 0) == 0; }

// Addresses in the image are used directly as ROM offsets, and bytes past the end of the ROM are
// dropped.
void place(const M6809Emitter& e, std::vector<uint8_t>& rom) {
    const std::vector<uint8_t>& img = e.image();
    for (size_t i = 0; i < img.size(); i++)
        if (e.origin() + i < rom.size()) rom[e.origin() + i] = img[i];
}

// Fills the 6809 vectors from FIRQ at 0xFFF6 up to reset at 0xFFFE. The program must define the
// labels "irq" and "firq"; SWI and NMI share "irq".
void vectors(M6809Emitter& e) {
    e.org(0xFFF6);
    e.word(e.address_of("firq"));
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(0xC000);
}

void build_data(const char* game, const QixScene& s, std::vector<uint8_t>& rom) {
    const uint16_t ram = qix_data_ram(game);
    M6809Emitter e(0xC000);
    // Masks IRQ and FIRQ until the ANDCC 0xAF below, so no handler runs before the stack and
    // counters are ready.
    e.orcc(0x50);
    e.lds_imm(static_cast<uint16_t>(ram + 0x1F0));
    e.clr_ext(ram + QIX_IRQS);
    e.clr_ext(ram + QIX_FIRQS);
    for (const auto& [a, v] : s.data_pokes) e.lda_imm(v), e.sta_ext(a);
    if (s.firq_exchange) {
        // The byte is stored before the FIRQ is raised, because the video CPU's handler reads it
        // at once.
        e.lda_imm(0x5A), e.sta_ext(qix_io(game, 0x8010));
        e.sta_ext(qix_io(game, 0x8C00));
    }
    if (s.sound_byte >= 0) {
        // LEAX sets the zero flag, so BNE can end the loop. Each pass takes 8 cycles, 24,000 in
        // all.
        e.ldx_imm(3000);  // let the sound CPU set up its PIA first
        e.label("wait");
        e.indexed(0x30, M6809Indexed::off5(M6809Index::X, -1));  // LEAX -1,X
        e.bne("wait");
        const uint16_t pia3 = qix_io(game, 0x9000);
        e.clr_ext(pia3 + 1);
        e.lda_imm(0xFF), e.sta_ext(pia3);
        e.lda_imm(0x34), e.sta_ext(pia3 + 1);  // CA2 low, port access
        // The data goes out while CA2 is still low, so it is already on the port when the rising
        // edge interrupts the sound CPU.
        e.lda_imm(static_cast<uint8_t>(s.sound_byte)), e.sta_ext(pia3);
        e.lda_imm(0x3C), e.sta_ext(pia3 + 1);  // CA2 high: the sound PIA's CA1 rises
    }
    if (!s.probe_writes.empty()) {
        // A probe_wait of 0 wraps to 0xFFFF on the first step and waits 65,536 passes.
        e.ldx_imm(s.probe_wait);
        e.label("probe_wait");
        e.indexed(0x30, M6809Indexed::off5(M6809Index::X, -1));  // LEAX -1,X
        e.bne("probe_wait");
        const uint16_t pia3 = qix_io(game, 0x9000);
        e.clr_ext(pia3 + 1);
        e.clr_ext(pia3);                        // port A: inputs
        e.lda_imm(0x34), e.sta_ext(pia3 + 1);  // CA2 low, port access
        e.lda_ext(pia3), e.sta_ext(static_cast<uint16_t>(ram + QIX_PROBE));
        // The writes sit between two reads of port A, so the two stored values show how far the
        // sound CPU's counter moved meanwhile.
        for (const auto& [a, v] : s.probe_writes) e.lda_imm(v), e.sta_ext(a);
        e.lda_ext(pia3), e.sta_ext(static_cast<uint16_t>(ram + QIX_PROBE + 1));
    }
    e.andcc(0xAF);
    e.label("loop");
    // Each copy takes six bytes and BRA reaches back 128, so at most 21 reads fit.
    for (size_t i = 0; i < s.data_reads.size(); i++)
        e.lda_ext(s.data_reads[i]), e.sta_ext(static_cast<uint16_t>(ram + QIX_COPIES + i));
    e.bra("loop");
    e.label("irq");
    e.inc_ext(ram + QIX_IRQS);
    e.rti();
    e.label("firq");
    // A FIRQ stacks only PC and the flags; INC changes nothing else, so no register needs saving.
    e.inc_ext(ram + QIX_FIRQS);
    e.rti();
    vectors(e);
    place(e, rom);
}

// Answers the data CPU: its FIRQ handler copies the shared byte at 0x8010 and raises a FIRQ in
// return. The addresses are the same for every set, so `game` is not used.
void build_video(const char* game, const QixScene& s, std::vector<uint8_t>& rom) {
    M6809Emitter e(0xC000);
    e.orcc(0x50);
    e.lds_imm(0x87F0);
    e.clr_ext(QIX_VIDEO_FIRQS);
    for (const auto& [a, v] : s.video_pokes) e.lda_imm(v), e.sta_ext(a);
    e.andcc(0xAF);
    e.label("loop");
    for (size_t i = 0; i < s.video_reads.size(); i++)
        e.lda_ext(s.video_reads[i]), e.sta_ext(static_cast<uint16_t>(QIX_VIDEO_COPIES + i));
    e.bra("loop");
    e.label("irq");
    e.rti();
    e.label("firq");
    // The handler loads A, which a FIRQ does not stack, so A is saved by hand.
    e.pshs(0x02);
    e.inc_ext(QIX_VIDEO_FIRQS);
    e.lda_ext(0x8010);
    e.sta_ext(QIX_VIDEO_SHARED);
    e.sta_ext(0x8C00);  // FIRQ the data CPU back
    e.puls(0x02);
    e.rti();
    vectors(e);
    place(e, rom);
    (void)game;
}

// The clock for the data CPU: A counts 0-0x7F onto PIA 4 port A.
void build_sound_probe(const QixScene& s, M6800Emitter& e) {
    using namespace m68;
    e.imm16(LDS, 0x007F);
    e.ext(CLR, 0x4001);
    e.imm(LDAA, 0xFF), e.ext(STAA, 0x4000);  // port A: outputs
    e.imm(LDAA, 0x07), e.ext(STAA, 0x4001);  // CA1 rising edges interrupt
    e.inh(CLRA);
    if (s.sound_probe == QixScene::SoundProbe::marker_then_read) e.inh(CLI);
    e.label("loop");
    // One pass takes 13 cycles, so a difference of 10 between two reads means about 130 cycles.
    // The mask wraps the count after 128 passes and keeps bit 7 clear for the interrupt's marker.
    e.inh(INCA);
    e.imm(ANDA, 0x7F);
    e.ext(STAA, 0x4000);
    e.branch(BRA, "loop");
    e.label("irq");
    e.imm(LDAA, 0x80), e.ext(STAA, 0x4000);
    // Reading port A clears the PIA's CA1 flag; without it the interrupt would be taken again
    // after RTI. RTI also restores A, so the count resumes where it stopped.
    e.ext(LDAA, 0x4000);
    e.inh(RTI);
}

// PIA 4 port B (the DAC) written in a loop; the IRQ reads port A.
void build_sound_plain(const QixScene& s, M6800Emitter& e) {
    using namespace m68;
    e.imm16(LDS, 0x007F);
    // Clearing the control register selects the data direction register, so the next write to
    // 0x4002 sets directions; control 0x04 then switches back to the port.
    e.ext(CLR, 0x4003);
    e.imm(LDAA, 0xFF), e.ext(STAA, 0x4002);
    e.imm(LDAA, 0x04), e.ext(STAA, 0x4003);
    e.ext(CLR, 0x4001);
    e.ext(CLR, 0x4000);
    e.imm(LDAA, 0x07), e.ext(STAA, 0x4001);  // CA1 rising edges interrupt
    e.ext(CLR, QIX_SOUND_IRQS);
    e.inh(CLI);
    e.label("loop");
    e.imm(LDAA, s.dac), e.ext(STAA, 0x4002);
    e.branch(BRA, "loop");
    e.label("irq");
    e.ext(INC, QIX_SOUND_IRQS);
    // This read fetches the data CPU's byte and also acknowledges the interrupt.
    e.ext(LDAA, 0x4000), e.ext(STAA, QIX_SOUND_BYTE);
    e.inh(RTI);
}

void build_sound(const QixScene& s, std::vector<uint8_t>& rom) {
    using namespace m68;
    M6800Emitter e(0xF000);
    if (s.sound_probe != QixScene::SoundProbe::off)
        build_sound_probe(s, e);
    else
        build_sound_plain(s, e);
    // IRQ, SWI and NMI share one handler; reset enters at 0xF000, where the code starts.
    e.org(0xFFF8);
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(0xF000);
    const std::vector<uint8_t>& img = e.image();
    for (size_t i = 0; i < img.size(); i++)
        if (e.origin() + i < rom.size()) rom[e.origin() + i] = img[i];
}

void build_mcu(const QixScene& s, std::vector<uint8_t>& rom) {
    using namespace m05;
    M6805Emitter e(0x080);
    e.rmw_dir(CLR, 0x04);  // DDR A: inputs
    e.rmw_dir(CLR, 0x06);  // DDR C: inputs
    e.rmw_dir(CLR, QIX_MCU_IRQS);
    // Port A is all inputs, so this only loads the output latch; the loop's reads return the pins.
    e.imm(LDA, s.mcu_porta_out), e.dir(STA, 0x00);
    e.inh(CLI);
    e.label("loop");
    e.dir(LDA, 0x00), e.dir(STA, QIX_MCU_PORTA);
    e.dir(LDA, 0x02), e.dir(STA, QIX_MCU_PORTC);
    e.branch(BRA, "loop");
    e.label("irq");
    e.rmw_dir(INC, QIX_MCU_IRQS);
    e.inh(RTI);
    e.org(0x7F8);
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(e.address_of("irq"));
    e.word(0x080);
    // A region smaller than 0x800 bytes is left without a program.
    if (rom.size() >= 0x800) e.copy_to(rom.data());
}

}  // namespace

uint16_t qix_data_ram(const char* game) { return is_zookeep(game) ? 0x0400 : 0x8400; }

// Zoo Keeper's data CPU has its I/O 0x8000 lower: 0x9000 becomes 0x1000. `a` must be at least
// 0x8000.
uint16_t qix_io(const char* game, uint16_t a) { return is_zookeep(game) ? static_cast<uint16_t>(a - 0x8000) : a; }

RegionImages qix_images(const char* game, const QixScene& s) {
    const int i = find_game(game);
    RegionImages r = blank_regions(i >= 0 ? game_list[i] : nullptr);
    build_data(game, s, r[MEMREGION_CPU1]);
    build_video(game, s, r[MEMREGION_CPU2]);
    build_sound(s, r[MEMREGION_CPU3]);
    // Sets without a fourth CPU region get no MCU program.
    if (r.count(MEMREGION_CPU4)) build_mcu(s, r[MEMREGION_CPU4]);
    return r;
}

}  // namespace vt
