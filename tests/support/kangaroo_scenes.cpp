/*
 * Builds the ROM regions of a Kangaroo test machine: a sound Z80 program that turns the latched
 * command into a tone, and a scene's main program with an NMI entry patched in. kangaroo_images
 * starts from blank regions, builds and patches the main program in a buffer of its own, then
 * copies in that buffer, the graphics banks and the sound program.
 */
#include "kangaroo_scenes.h"

#include "core/driver.h"
#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

std::vector<uint8_t> kangaroo_sound_program() {
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    z.jp("main");
    z.org(0x38);
    z.push_af();
    z.push_hl();
    z.ld_hl_mem(KANGAROO_SOUND_IRQS);
    z.inc_hl();
    z.ld_mem_hl(KANGAROO_SOUND_IRQS);
    z.pop_hl();
    z.pop_af();
    z.ei();
    z.reti();
    // OUT (C),A puts all of BC on the address bus, which these 16-bit ports need. A carries the
    // register number first, so the command has to wait in D.
    const auto ay = [&z](uint8_t reg, bool from_d, uint8_t value) {
        z.ld_bc_nn(0x8000);
        z.ld_a_n(reg);
        z.byte(0xED), z.byte(0x79);  // OUT (C),A
        z.ld_bc_nn(0x7000);
        if (from_d)
            z.byte(0x7A);  // LD A,D
        else
            z.ld_a_n(value);
        z.byte(0xED), z.byte(0x79);
    };
    z.org(0x100);
    z.label("main");
    z.im(1);
    z.ld_hl_nn(0);
    z.ld_mem_hl(KANGAROO_SOUND_IRQS);
    z.ei();
    z.label("loop");
    z.ld_a_mem(0x6000);
    z.ld_mem_a(KANGAROO_SOUND_COMMAND);
    z.byte(0x57);  // LD D,A
    // The command becomes the low byte of tone A's period, with the high byte 0; 0x3E opens tone A
    // alone and 0x0F is full volume.
    ay(0, true, 0);
    ay(1, false, 0);
    ay(7, false, 0x3E);
    ay(8, false, 0x0F);
    z.jr("loop");
    return z.image();
}

RegionImages kangaroo_images(const GameEntry* game, const KangarooScene& s) {
    RegionImages images = blank_regions(game);
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    std::vector<uint8_t> program(0x6000, 0);
    build_scene_program(s.main, program);
    // The board's NMI comes at machine start, before the program has a stack:
    // the NMI entry notes it with a byte and starts the program again.
    Z80Emitter nmi(0x66);
    nmi.ld_sp_nn(static_cast<uint16_t>(s.main.ram + 0x400));
    nmi.ld_a_n(1);
    nmi.ld_mem_a(kangaroo_start_nmi(s));
    nmi.byte(0xC3), nmi.word(0);  // JP 0
    const std::vector<uint8_t>& patch = nmi.image();
    // Overwrites 11 bytes, 0x66-0x70, of the finished program, so it must come after
    // build_scene_program.
    for (size_t i = 0; i < patch.size(); i++) program[0x66 + i] = patch[i];
    for (size_t i = 0; i < program.size() && i < 0x6000; i++) cpu[i] = program[i];
    for (size_t i = 0; i < s.bank_a.size() && i < 0x2000; i++) cpu[0x10000 + i] = s.bank_a[i];
    for (size_t i = 0; i < s.bank_b.size() && i < 0x2000; i++) cpu[0x12000 + i] = s.bank_b[i];
    const std::vector<uint8_t> sound = kangaroo_sound_program();
    std::vector<uint8_t>& audio = images[MEMREGION_CPU2];
    for (size_t i = 0; i < sound.size() && i < audio.size(); i++) audio[i] = sound[i];
    return images;
}

}  // namespace vt
