/*
 * Builds a Z80 program and the vector data it displays. The main code writes the display list to
 * vector RAM, makes the scene's pokes and port writes, then halts in a loop. All sampling happens
 * in the interrupt handler, which leaves its results at fixed RAM addresses for a test to read.
 */
#include "omegrace_scenes.h"

#include "core/romload.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// Low byte first: 0xA200 becomes 0x00, 0xA2.
std::vector<uint8_t> words(const std::vector<uint16_t>& w) {
    std::vector<uint8_t> out;
    for (uint16_t v : w) out.push_back(static_cast<uint8_t>(v)), out.push_back(static_cast<uint8_t>(v >> 8));
    return out;
}

}  // namespace

RegionImages omegrace_images(const GameEntry* game, const OmegraceScene& s) {
    RegionImages images = blank_regions(game);
    // labs (0x200, 0x200), a blank vector, vct9 right, vct9 up, svec, jsrl
    // word 0x800 (0x9000), halt; the ROM subroutine a square of vct8 steps.
    const std::vector<uint8_t> list =
        words({0xA200, 0x0200, 0x9000, 0x0000, 0x9000, 0x7100, 0x9100, 0x7000, 0xF0F3, 0xC800, 0xB000});
    const std::vector<uint8_t> square =
        words({0x8080, 0xF000, 0x8000, 0xF080, 0x8480, 0xF000, 0x8000, 0xF480, 0xD000});
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4800);
    z.jp("main");
    // Jumps over the handler, which must start at 0x38 for interrupt mode 1 and end before 0x100.
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(OMEGRACE_IRQS);
    z.byte(0x3C);  // INC A
    z.ld_mem_a(OMEGRACE_IRQS);
    z.byte(0xDB), z.byte(0x0B), z.ld_mem_a(OMEGRACE_STATUS_BEFORE);  // IN A, (0x0B)
    // The value read is dropped; the read itself is the strobe. It sits between the two status
    // reads so that they show the state before and after.
    if (s.go) z.byte(0xDB), z.byte(0x08);
    z.byte(0xDB), z.byte(0x0B), z.ld_mem_a(OMEGRACE_STATUS_AFTER);
    z.byte(0xDB), z.byte(0x15), z.ld_mem_a(OMEGRACE_DIAL);
    z.byte(0xDB), z.byte(0x11), z.ld_mem_a(OMEGRACE_BUTTONS);
    z.pop_af();
    // EI takes effect after the following instruction, so RETI completes before another interrupt
    // is accepted.
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    // Each byte is an immediate load and store, so the list needs no table in ROM.
    for (size_t i = 0; i < list.size(); i++) z.ld_a_n(list[i]), z.ld_mem_a(static_cast<uint16_t>(0x8000 + i));
    for (const auto& [a, v] : s.pokes) z.ld_a_n(v), z.ld_mem_a(a);
    for (const auto& [port, v] : s.port_writes) z.ld_a_n(v), z.out_n_a(port);
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    const std::vector<uint8_t>& code = z.image();
    std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
    std::copy(code.begin(), code.end(), cpu.begin());
    std::copy(square.begin(), square.end(), cpu.begin() + 0x9000);
    return images;
}

}  // namespace vt
