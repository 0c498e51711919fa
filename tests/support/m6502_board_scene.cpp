#include "m6502_board_scene.h"

#include "m6502_emitter.h"

namespace vt {

namespace {

void run_steps(M6502Emitter& e, const std::vector<M6809Step>& steps) {
    for (const M6809Step& s : steps) {
        if (s.copy)
            e.lda_abs(s.from);
        else
            e.lda_imm(s.value);
        e.sta_abs(s.to);
    }
}

}  // namespace

std::vector<uint8_t> build_m6502_scene(const M6502BoardScene& s) {
    M6502Emitter e(s.origin);
    e.label("reset");
    e.sei();
    e.cld();
    e.ldx_imm(0xFF);
    e.txs();
    e.lda_imm(0);
    for (uint16_t a = s.ram; a < s.ram + 8; a++) e.sta_abs(a);
    run_steps(e, s.steps);
    e.cli();
    e.label("idle");
    e.jmp("idle");

    e.label("nmi");
    e.pha();
    e.inc_abs(m6502_nmi_count(s));
    for (size_t i = 0; i < s.reads.size(); i++) {
        e.lda_abs(s.reads[i]);
        e.sta_abs(m6502_copy(s, i));
    }
    e.lda_abs(m6502_nmi_count(s));
    e.op8(0xC9, s.late_nmi);  // CMP #
    e.bne("nmi_done");
    run_steps(e, s.late_steps);
    e.label("nmi_done");
    e.pla();
    e.rti();

    e.label("irq");
    e.pha();
    e.inc_abs(m6502_irq_count(s));
    e.bne("irq_counted");
    e.inc_abs(static_cast<uint16_t>(m6502_irq_count(s) + 1));
    e.label("irq_counted");
    run_steps(e, s.irq_steps);
    e.pla();
    e.rti();

    e.org(0xFFFA);
    for (const char* v : {"nmi", "reset", "irq"}) e.word(e.address_of(v));
    std::vector<uint8_t> image = e.image();
    image.resize(0x10000 - s.origin, 0);
    return image;
}

}  // namespace vt
