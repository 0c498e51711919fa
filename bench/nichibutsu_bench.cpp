// Whole-machine speed of the Nichibutsu boards: synthetic programs for
// galivan (two Z80s, a YM3526 note and a DAC toggled by the 7,250 Hz
// interrupt), terracre (a 68000 whose level-1 routine counts frames and
// copies inputs, a YM3526 note) and terraf (a 68000 drawing all three
// layers and sprites over a palette in RAM), run headless with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

using E = vt::M68kEmitter;

// A sound Z80: a YM3526/YM3812 note at ports 0/1; with `dac` the IM 1 routine
// toggles DAC 0.
std::vector<uint8_t> sound_program(bool dac, uint16_t stack) {
    vt::Z80Emitter e(0);
    // Execution starts at 0, so this jump carries it over the fixed IM 1 entry at 38h to the
    // set-up code at 100h.
    e.jp("start");
    e.org(0x38);
    // The toggled byte lives 10h below the stack top, for example C7F0h for a stack at C800h. An
    // interrupt here pushes only PC and AF, four bytes down to C7FCh, so the stack never reaches
    // it. XOR FFh (EEh FFh) flips every bit, so the DAC gets a value and its complement in turn;
    // AF is saved because the routine uses A.
    if (dac) {
        e.push_af();
        e.ld_a_mem(stack - 0x10);
        e.byte(0xEE), e.byte(0xFF);
        e.ld_mem_a(stack - 0x10);
        e.out_n_a(0x02);
        e.pop_af();
    }
    // Taking an interrupt turns further ones off, so without EI there would be just one. EI acts
    // only after the instruction that follows it, so RETI has popped the return address before the
    // next interrupt can enter.
    e.ei();
    e.reti();
    e.org(0x100);
    e.label("start");
    // Interrupts stay off until the stack, the mode and the sound chip are set up; the EI before
    // the idle loop lets them in.
    e.di();
    e.ld_sp_nn(stack);
    e.im(1);
    const uint8_t regs[][2] = {{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0},
                               {0x80, 0x00}, {0x83, 0x00}, {0xC0, 0x01}, {0xA0, 0x41}, {0xB0, 0x32}};
    // Each pair selects a register through port 0 and then writes its value through port 1, so the
    // two writes must stay in this order.
    for (const auto& r : regs) e.ld_a_n(r[0]), e.out_n_a(0), e.ld_a_n(r[1]), e.out_n_a(1);
    e.ei();
    e.label("idle");
    e.jr("idle");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

// The main program never enables interrupts: it fills video memory once and then loops. The C++
// loops run while the image is built and emit straight-line Z80 code, so a higher count makes a
// longer program.
vt::RegionImages galivan_images() {
    vt::Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0xF000);
    e.ld_hl_nn(0xD800);
    for (int i = 0; i < 64; i++) e.ld_ihl_n(uint8_t(i & 1)), e.inc_hl();
    // Sixteen four-byte records from E000h to E03Fh. The stepped values stay within a byte: for s
    // = 15 they are 190 and 150.
    for (int s = 0; s < 16; s++) {
        const uint16_t a = uint16_t(0xE000 + 4 * s);
        e.ld_a_n(uint8_t(40 + 10 * s)), e.ld_mem_a(a);
        e.ld_a_n(1), e.ld_mem_a(a + 1);
        e.ld_a_n(1), e.ld_mem_a(a + 2);
        e.ld_a_n(uint8_t(10 * s)), e.ld_mem_a(a + 3);
    }
    e.label("loop");
    e.ld_a_mem(0xE100);
    e.inc_hl();
    e.ld_a_n(0), e.out_n_a(0x41);
    e.jr("loop");
    vt::RegionImages r;
    r[MEMREGION_CPU1] = e.image();
    // A Z80 addresses 10000h bytes directly; the region holds 4000h more, zero like everything
    // after the program.
    r[MEMREGION_CPU1].resize(0x14000, 0);
    r[MEMREGION_CPU2] = sound_program(true, 0xC800);
    // Each region repeats a single byte, so the data read is the same whichever offset is used.
    r[MEMREGION_GFX1].assign(0x4000, 0x12);
    r[MEMREGION_GFX2].assign(0x20000, 0x34);
    r[MEMREGION_GFX3].assign(0x10000, 0x56);
    r[MEMREGION_GFX4].assign(0x8000, 0x01);
    r[MEMREGION_PROMS].assign(0x500, 0x07);
    return r;
}

vt::RegionImages terracre_images() {
    E e(0);
    // A 68000 takes its initial stack pointer from the long word at 0 and its start address from
    // the one at 4.
    e.long_word(0x022000);
    e.long_word(0x400);
    // Vector 25 is the level-1 autovector, at address 64h.
    e.org(25 * 4);
    e.long_word(0x600);
    e.org(0x400);
    // Records are eight bytes apart, so sixteen of them take 020000h to 02007Fh, below the frame
    // counter at 020200h.
    for (int s = 0; s < 16; s++) {
        const uint32_t a = 0x020000 + 8 * uint32_t(s);
        e.move(E::W, E::imm(uint32_t(40 + 10 * s)), E::absl(a));
        e.move(E::W, E::imm(1), E::absl(a + 2));
        e.move(E::W, E::imm(0x11), E::absl(a + 4));
        e.move(E::W, E::imm(uint32_t(10 * s)), E::absl(a + 6));
    }
    e.move_to_sr(0x2000);
    e.label("loop");
    e.addq(E::W, 1, E::absl(0x026002));
    e.bra_s("loop");
    e.org(0x600);
    e.addq(E::W, 1, E::absl(0x020200));
    for (uint32_t i = 0; i < 4; i++) e.move(E::W, E::absl(0x024000 + 2 * i), E::absl(0x020202 + 2 * i));
    e.rte();
    vt::RegionImages r;
    r[MEMREGION_CPU1] = e.image();
    r[MEMREGION_CPU1].resize(0x20000, 0);
    // Without `dac` the interrupt routine is only EI and RETI, so the stack argument sets nothing
    // but SP.
    r[MEMREGION_CPU2] = sound_program(false, 0xD000);
    r[MEMREGION_GFX1].assign(0x2000, 0x12);
    r[MEMREGION_GFX2].assign(0x10000, 0x34);
    r[MEMREGION_GFX3].assign(0x10000, 0x56);
    r[MEMREGION_PROMS].assign(0x500, 0x07);
    return r;
}

vt::RegionImages terraf_images() {
    E e(0);
    e.long_word(0x063000);
    e.long_word(0x400);
    e.org(25 * 4);
    e.long_word(0x600);
    e.org(0x400);
    // Multiplying by 111h puts c in each of the three low hex digits: c = 5 gives 555h and c = 15
    // gives FFFh.
    for (int c = 0; c < 16; c++) e.move(E::W, E::imm(uint32_t(0x111 * c)), E::absl(0x064000 + 2 * uint32_t(c)));
    e.lea(E::absl(0x070000), 0);
    e.lea(E::absl(0x074000), 1);
    // DBRA stops when the counter passes zero to -1, so 7FFh gives 800h passes. Each writes one
    // word through A0 and one through A1, filling 1000h bytes from 070000h and from 074000h.
    e.move(E::W, E::imm(0x7FF), E::d(0));
    e.label("layers");
    e.move(E::W, E::imm(0x0801), E::postinc(0));
    e.move(E::W, E::imm(0x0801), E::postinc(1));
    e.dbra(0, "layers");
    for (int s = 0; s < 16; s++) {
        const uint32_t a = 0x060000 + 8 * uint32_t(s);
        e.move(E::W, E::imm(uint32_t(200 + 8 * s)), E::absl(a));
        e.move(E::W, E::imm(1), E::absl(a + 2));
        e.move(E::W, E::imm(0x0100), E::absl(a + 4));
        e.move(E::W, E::imm(uint32_t(100 + 12 * s)), E::absl(a + 6));
    }
    e.move(E::W, E::imm(0x0F00), E::absl(0x07C000));
    e.move_to_sr(0x2000);
    e.label("loop");
    e.addq(E::W, 1, E::absl(0x07C002));
    e.bra_s("loop");
    e.org(0x600);
    e.addq(E::W, 1, E::absl(0x062000));
    e.rte();
    vt::RegionImages r;
    r[MEMREGION_CPU1] = e.image();
    r[MEMREGION_CPU1].resize(0x80000, 0);
    r[MEMREGION_CPU2] = sound_program(false, 0xFFF0);
    r[MEMREGION_GFX1].assign(0x8000, 0x12);
    r[MEMREGION_GFX2].assign(0x40000, 0x34);
    r[MEMREGION_GFX3].assign(0x20000, 0x56);
    r[MEMREGION_GFX4].assign(0x40000, 0x78);
    return r;
}

void run_frames(benchmark::State& state, const char* name, const vt::RegionImages& images) {
    // Files with other CRCs bring up one more start-up screen, which can
    // shift the key script by a frame.
    benchframes::run_frames(state, name, images, static_cast<int>(state.range(0)), 2);
}

// The images are built as an argument, before the frames start, so assembling them is not part of
// the timed loop.
void BM_GalivanFrames(benchmark::State& state) { run_frames(state, "galivan", galivan_images()); }
void BM_TerraCrestaFrames(benchmark::State& state) { run_frames(state, "terracre", terracre_images()); }
void BM_TerraForceFrames(benchmark::State& state) { run_frames(state, "terraf", terraf_images()); }
BENCHMARK(BM_GalivanFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TerraCrestaFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
// This run has 2,850 frames against 3,000 for the others, so compare the boards by frames per
// second and not by the milliseconds of a run.
BENCHMARK(BM_TerraForceFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
