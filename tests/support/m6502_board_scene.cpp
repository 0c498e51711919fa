/*
 * Assembles a 6502 test program from a scene description. The block bytes come first at the
 * origin, then the reset code, the idle loop, the NMI and IRQ routines and last the vectors. The
 * interrupt routines and the idle loop communicate through the counters at the start of the
 * scene's RAM, which the reset code clears before it enables IRQs.
 */
#include "m6502_board_scene.h"

#include "m6502_emitter.h"

#include <algorithm>
#include <string>

namespace vt {

namespace {

// Uses the accumulator only, so the interrupt routines need to save nothing but A.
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
    std::vector<uint16_t> block_at;
    for (size_t b = 0; b < s.blocks.size(); b++) {
        const std::string name = "block" + std::to_string(b);
        e.label(name);
        block_at.push_back(e.address_of(name));
        for (uint8_t v : s.blocks[b].bytes) e.byte(v);
    }
    e.label("reset");
    e.sei();
    e.cld();
    e.ldx_imm(0xFF);
    e.txs();
    e.lda_imm(0);
    for (uint16_t a = s.ram; a < s.ram + 8; a++) e.sta_abs(a);
    run_steps(e, s.steps);
    for (size_t b = 0; b < s.blocks.size(); b++) {
        // A page at a time: LDX #0; LDA from,X; STA to,X; INX; CPX #n; BNE.
        const size_t length = s.blocks[b].bytes.size();
        // A block of 0x180 bytes takes two loops: the first compares X with 0 and ends when X
        // wraps after 256 bytes, the second ends at 0x80. An empty block emits no loop.
        for (size_t page = 0; page < length; page += 0x100) {
            const std::string loop = "copy" + std::to_string(b) + "_" + std::to_string(page);
            e.ldx_imm(0);
            e.label(loop);
            e.op16(0xBD, static_cast<uint16_t>(block_at[b] + page));
            e.op16(0x9D, static_cast<uint16_t>(s.blocks[b].to + page));
            e.inx();
            e.op8(0xE0, static_cast<uint8_t>(std::min<size_t>(length - page, 0x100)));  // CPX # (0 = 256)
            e.bne(loop);
        }
    }
    e.cli();
    e.label("idle");
    if (s.loop_steps.empty()) {
        e.jmp("idle");
    } else {
        const uint16_t counter = s.loop_on_irq ? m6502_irq_count(s) : m6502_nmi_count(s);
        const uint16_t seen = static_cast<uint16_t>(s.ram + 4);
        e.lda_abs(counter);
        e.op16(0xCD, seen);  // CMP abs
        e.beq("idle");
        // Stored before the steps run, so an interrupt during them starts another pass. Several
        // during one pass count as one: if the count goes from 4 to 6, the steps run once more.
        e.sta_abs(seen);
        run_steps(e, s.loop_steps);
        e.jmp("idle");
    }

    e.label("nmi");
    e.pha();
    e.inc_abs(m6502_nmi_count(s));
    for (size_t i = 0; i < s.reads.size(); i++) {
        e.lda_abs(s.reads[i]);
        e.sta_abs(m6502_copy(s, i));
    }
    e.lda_abs(m6502_nmi_count(s));
    e.op8(0xC9, s.late_nmi);  // CMP #
    // The branch reaches 127 bytes forward, which limits the late steps to 25 immediate writes (5
    // bytes each) or 21 copies (6 each); more make the emitter throw.
    e.bne("nmi_done");
    run_steps(e, s.late_steps);
    e.label("nmi_done");
    e.pla();
    e.rti();

    e.label("irq");
    e.pha();
    e.inc_abs(m6502_irq_count(s));
    // The high byte moves only when the low one wraps to 0, as from 0x00FF to 0x0100.
    e.bne("irq_counted");
    e.inc_abs(static_cast<uint16_t>(m6502_irq_count(s) + 1));
    e.label("irq_counted");
    run_steps(e, s.irq_steps);
    e.pla();
    e.rti();

    // The CPU fetches its NMI, reset and IRQ vectors from here in this order.
    e.org(0xFFFA);
    for (const char* v : {"nmi", "reset", "irq"}) e.word(e.address_of(v));
    std::vector<uint8_t> image = e.image();
    image.resize(0x10000 - s.origin, 0);
    return image;
}

}  // namespace vt
