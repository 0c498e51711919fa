/*
 * Turns a scene description into a 6809 memory image: reset code that runs straight through to an
 * idle loop, which interrupts break into. The vectors are written last, once the routines they
 * name have addresses.
 */
#include "m6809_board_scene.h"

#include "m6809_emitter.h"

namespace vt {

namespace {

void run_steps(M6809Emitter& e, const std::vector<M6809Step>& steps) {
    for (const M6809Step& s : steps) {
        if (s.copy)
            e.lda_ext(s.from);
        else
            e.lda_imm(s.value);
        e.sta_ext(s.to);
    }
}

// A 16-bit counter, high byte first, as the 6809 keeps words.
void count(M6809Emitter& e, uint16_t at) {
    e.ldd_ext(at);
    e.immediate16(0xC3, 1);  // ADDD #1
    e.std_ext(at);
}

}  // namespace

std::vector<uint8_t> build_m6809_scene(const M6809BoardScene& s) {
    M6809Emitter e(s.origin);
    const uint16_t late = static_cast<uint16_t>(s.ram + 6);
    e.label("reset");
    e.orcc(0x50);
    e.lds_imm(static_cast<uint16_t>(s.ram + 0x400));
    e.ldd_imm(0);
    for (uint16_t a = s.ram; a < s.ram + 8; a += 2) e.std_ext(a);
    run_steps(e, s.steps);
    if (s.setup) s.setup(e);
    if (s.enable_interrupts) e.andcc(0xAF);
    e.label("idle");
    e.bra("idle");

    e.label("irq");
    count(e, m6809_irq_count(s));
    for (size_t i = 0; i < s.reads.size(); i++) {
        e.lda_ext(s.reads[i]);
        e.sta_ext(m6809_copy(s, i));
    }
    // This one-byte counter at ram + 6 picks the IRQ that runs the late steps; it wraps, so they
    // run again 256 IRQs later.
    e.inc_ext(late);
    e.lda_ext(late);
    e.immediate8(0x81, s.late_irq);  // CMPA
    size_t late_bytes = 0;
    // A copy takes 6 bytes and a write 5. Twenty copies make 120 and keep the short branch, which
    // reaches 127; twenty-one make 126 and get the long one.
    for (const M6809Step& st : s.late_steps) late_bytes += st.copy ? 6 : 5;
    if (late_bytes > 120)
        e.relative16(0x1026, "irq_done");  // LBNE
    else
        e.bne("irq_done");
    run_steps(e, s.late_steps);
    e.label("irq_done");
    run_steps(e, s.irq_steps);
    e.rti();

    e.label("firq");
    // FIRQ stacks only PC and CC, so the A and B used below are saved by hand; IRQ and NMI stack
    // every register.
    e.pshs(0x06);  // A, B
    count(e, m6809_firq_count(s));
    run_steps(e, s.firq_steps);
    e.puls(0x06);
    e.rti();

    e.label("nmi");
    count(e, m6809_nmi_count(s));
    run_steps(e, s.nmi_steps);
    e.rti();

    e.label("swi");
    e.rti();

    e.org(0xFFF2);
    for (const char* v : {"swi", "swi", "firq", "irq", "swi", "nmi", "reset"}) e.word(e.address_of(v));
    std::vector<uint8_t> image = e.image();
    image.resize(0x10000 - s.origin, 0);
    return image;
}

}  // namespace vt
