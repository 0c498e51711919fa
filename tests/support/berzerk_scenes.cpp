/*
 * Assembles one Z80 program from a scene and returns it as a 64 KB CPU region. The set-up code
 * clears the counters, performs the blocks and steps, switches on the chosen interrupts and halts.
 * From then on the IRQ and NMI handlers do the work, each bumping its own counter and calling the
 * shared "work" routine.
 */
#include "berzerk_scenes.h"

#include "core/romload.h"
#include "z80_emitter.h"
#include "z80_scene.h"

namespace vt {

namespace {

}  // namespace

RegionImages berzerk_images(const BerzerkScene& s) {
    const uint16_t ram = berzerk_scene_ram(s);
    Z80Emitter z(0);
    z.di();
    // The stack grows down from ram + 0x80, towards the port slots, so a long port list would run
    // into it.
    z.ld_sp_nn(static_cast<uint16_t>(ram + 0x80));
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.count_word(berzerk_irqs(s));
    z.call("work");
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    z.org(0x66);
    z.push_af();
    z.push_hl();
    z.count_word(berzerk_nmis(s));
    z.call("work");
    z.pop_hl();
    z.pop_af();
    z.retn();

    z.org(0x80);
    z.label("work");
    for (size_t i = 0; i < s.reads.size(); i++) {
        z.ld_a_mem(s.reads[i]);
        // Copies start at ram + 8 and slots at ram + 0x20, which leaves room for 24 reads.
        z.ld_mem_a(berzerk_copy(s, i));
    }
    const uint16_t running = static_cast<uint16_t>(ram + 4);
    z.ld_a_mem(running);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(running);
    // The slot comes from the count after its increment, so the first interrupt fills slot 1, and
    // the eighth slot 0.
    z.byte(0xE6), z.byte(7);  // AND 7
    for (size_t j = 0; j < s.port_reads.size(); j++) {
        const uint16_t base = berzerk_port_slot(s, j, 0);
        // A carries the slot number from port to port, so it is saved around the address sum and
        // the IN, which both overwrite it.
        z.push_af();
        z.byte(0xC6), z.byte(static_cast<uint8_t>(base & 0xFF));  // ADD A,n (no carry: slots stay in one page)
        z.byte(0x6F);                                               // LD L,A
        z.byte(0x26), z.byte(static_cast<uint8_t>(base >> 8));      // LD H,n
        z.byte(0xDB), z.byte(s.port_reads[j]);                      // IN A,(n)
        z.ld_ihl_a();
        z.pop_af();
    }
    z.ret();

    z.org(0x200);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(berzerk_nmis(s));
    z.ld_mem_hl(berzerk_irqs(s));
    z.ld_mem_hl(running);
    const SceneTables tables = emit_scene_writes(z, 0x1000, s.blocks, {}, {});
    for (const BerzerkStep& step : s.steps) {
        z.ld_a_n(step.value);
        if (step.port)
            z.out_n_a(static_cast<uint8_t>(step.address));
        else
            z.ld_mem_a(step.address);
    }
    if (s.irq) {
        z.ld_a_n(1);
        z.out_n_a(0x4F);
    }
    // This writes whatever A holds: 1 after the IRQ enable, otherwise a value left by the set-up.
    if (s.nmi) z.out_n_a(0x4C);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");

    std::vector<uint8_t> rom(0x10000, 0);
    const std::vector<uint8_t>& code = z.image();
    for (size_t i = 0; i < code.size(); i++) rom[i] = code[i];
    place_scene_tables(tables, rom);
    return {{MEMREGION_CPU1, rom}};
}

}  // namespace vt
