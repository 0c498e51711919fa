/*
 * Assembles a Z80 program from the scene's step lists and copies it to the start of the CPU
 * region. The set-up steps run once with maskable interrupts disabled; the IRQ and NMI handlers
 * share one routine, late, and its byte counter at 0x8FF0, so both kinds of interrupt advance the
 * same count.
 */
#include "sharkatt_scenes.h"

#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

void emit_steps(Z80Emitter& z, const std::vector<SharkattStep>& steps) {
    for (const SharkattStep& s : steps) {
        switch (s.kind) {
            case SharkattStep::Mem: z.ld_a_n(s.value), z.ld_mem_a(s.address); break;
            case SharkattStep::Out: z.ld_a_n(s.value), z.out_n_a(static_cast<uint8_t>(s.address)); break;
            case SharkattStep::In:
                z.byte(0xDB), z.byte(static_cast<uint8_t>(s.address));  // IN A,(n)
                z.ld_mem_a(s.dest);
                break;
        }
    }
}

}  // namespace

RegionImages sharkatt_images(const GameEntry* game, const SharkattScene& s) {
    RegionImages images = blank_regions(game);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x9000);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(0x8002);
    z.call("late");
    z.pop_hl();
    z.pop_af();
    // EI takes effect after the following instruction, so RETI finishes before another IRQ can
    // nest.
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(0x8000);
    z.call("late");
    z.pop_hl();
    z.pop_af();
    z.retn();
    z.org(0x100);
    z.label("late");
    z.ld_a_mem(0x8FF0);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(0x8FF0);
    // An exact match on an 8-bit count: with late_frame 3 the steps run at interrupt 3 and again
    // at 259, after the counter wraps.
    z.cp_n(s.late_frame);
    z.byte(0xC0);  // RET NZ
    emit_steps(z, s.late);
    z.ret();
    z.org(0x800);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(0x8000);
    z.ld_mem_hl(0x8002);
    z.ld_a_n(0);
    z.ld_mem_a(0x8FF0);
    emit_steps(z, s.steps);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    const std::vector<uint8_t>& code = z.image();
    std::copy(code.begin(), code.end(), images[MEMREGION_CPU1].begin());
    return images;
}

}  // namespace vt
