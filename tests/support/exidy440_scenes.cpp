/*
 * Assembles the 6809 programs of both CPUs and places them in the ROM regions. The reset code runs
 * its steps with interrupts masked, then idles, and from there the IRQ and FIRQ routines do the
 * work through counters in RAM. The extra ROM bytes go in last, so they win over program bytes.
 */
#include "exidy440_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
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

// Adds one to a big-endian 16-bit counter, wrapping at 65536. It overwrites A and B, as run_steps
// does A.
void count(M6809Emitter& e, uint16_t at) {
    e.ldd_ext(at);
    e.immediate16(0xC3, 1);  // ADDD #1
    e.std_ext(at);
}

}  // namespace

std::vector<uint8_t> build_exidy440_program(const Exidy440Program& p) {
    M6809Emitter e(p.origin);
    const uint16_t late = static_cast<uint16_t>(p.ram + 6);
    e.label("reset");
    e.orcc(0x50);
    e.lds_imm(static_cast<uint16_t>(p.ram + 0x400));
    e.ldd_imm(0);
    // Clears the counters while D is still 0; the copies from ram + 8 on are not cleared.
    for (uint16_t a = p.ram; a < p.ram + 8; a += 2) e.std_ext(a);
    run_steps(e, p.steps);
    e.andcc(p.unmask);
    e.label("idle");
    e.bra("idle");

    e.label("irq");
    count(e, p.ram);
    run_steps(e, p.irq_steps);
    e.rti();

    e.label("firq");
    // A FIRQ stacks only PC and CC, so A and B are saved by hand; an IRQ stacks all registers.
    e.pshs(0x06);
    count(e, static_cast<uint16_t>(p.ram + 2));
    for (size_t i = 0; i < p.reads.size(); i++) {
        e.lda_ext(p.reads[i]);
        e.sta_ext(static_cast<uint16_t>(p.ram + 8 + i));
    }
    run_steps(e, p.firq_steps);
    // This counter is one byte, so the late steps run again every 256 FIRQs. The long branch lets
    // them exceed 127 bytes.
    e.inc_ext(late);
    e.lda_ext(late);
    e.immediate8(0x81, p.late_firq);  // CMPA
    e.relative16(0x1026, "firq_done");  // LBNE
    run_steps(e, p.late_steps);
    e.label("firq_done");
    e.puls(0x06);
    e.rti();

    e.label("other");
    e.rti();
    e.org(0xFFF2);
    // Vector order from 0xFFF2: SWI3, SWI2, FIRQ, IRQ, SWI, NMI, reset.
    for (const char* v : {"other", "other", "firq", "irq", "other", "other", "reset"}) e.word(e.address_of(v));
    std::vector<uint8_t> image = e.image();
    image.resize(0x10000 - p.origin, 0);
    return image;
}

RegionImages exidy440_images(const GameEntry* game, const Exidy440Scene& s) {
    RegionImages images = blank_regions(game);
    const std::vector<uint8_t> main = build_exidy440_program(s.main);
    std::copy(main.begin(), main.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    const std::vector<uint8_t> sound = build_exidy440_program(s.sound);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin() + 0xE000);
    for (const auto& [at, v] : s.cpu1_bytes) images[MEMREGION_CPU1][at] = v;
    for (const auto& [at, v] : s.sound_bytes) images[MEMREGION_SOUND1][at] = v;
    return images;
}

}  // namespace vt
