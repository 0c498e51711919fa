// Whole-machine speed of the VIC Dual board on Carnival: a synthetic program
// that fills the character and video RAM and then keeps rewriting a band of
// character RAM (so characters are decoded again every frame), the music
// CPU playing a tone on the AY-3-8910; run headless through the launcher
// with frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/mcs48_emitter.h"
#include "../tests/support/z80_emitter.cpp"

namespace {

using namespace vt;

std::vector<uint8_t> music_program() {
    Mcs48Emitter e(0, 0x800);
    auto put = [&](uint8_t v, uint8_t p2) {
        e.mov_a(v), e.outl_p1(), e.mov_a(p2), e.outl_p2(), e.mov_a(0), e.outl_p2();
    };
    for (const auto& [reg, value] : {std::pair<uint8_t, uint8_t>{0, 0x40}, {1, 0}, {7, 0x3E}, {8, 15}})
        put(reg, 0xC0), put(value, 0x40);
    e.label("loop");
    e.jmp("loop");
    return e.image();
}

RegionImages carnival_images() {
    const GameEntry* entry = game_list[find_game("carnival")];
    RegionImages im = blank_regions(entry);
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x8800);
    // Video RAM: every cell a different character; character RAM patterned.
    e.ld_hl_nn(0x8000), e.ld_bc_nn(0x400);
    e.label("video");
    e.byte(0x7D), e.ld_ihl_a(), e.inc_hl();     // LD A,L; LD (HL),A; INC HL
    e.byte(0x0B), e.byte(0x78), e.byte(0xB1);  // DEC BC; LD A,B; OR C
    e.jp_nz("video");
    e.ld_a_n(1), e.out_n_a(0x40);
    e.label("frame");
    e.ld_hl_nn(0x8800), e.ld_bc_nn(0x800);
    e.label("chars");
    e.byte(0x7C), e.byte(0x85), e.byte(0x3C), e.ld_ihl_a(), e.inc_hl();  // LD A,H; ADD A,L; INC A; LD (HL),A
    e.byte(0x0B), e.byte(0x78), e.byte(0xB1);
    e.jp_nz("chars");
    e.jp("frame");
    std::vector<uint8_t>& cpu1 = im[MEMREGION_CPU1];
    std::copy(e.image().begin(), e.image().end(), cpu1.begin());
    for (int k = 0; k < 32; k++) im[MEMREGION_PROMS][k] = static_cast<uint8_t>(0x37 * k + 0x11);
    std::vector<uint8_t> music = music_program();
    std::copy(music.begin(), music.begin() + 0x800, im[MEMREGION_CPU2].begin());
    return im;
}

void BM_CarnivalFrames(benchmark::State& state) {
    benchframes::run_frames(state, "carnival", carnival_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_CarnivalFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
