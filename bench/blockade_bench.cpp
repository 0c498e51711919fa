// Whole-machine speed of the Blockade board: a synthetic 8080 program (built
// from 4-bit ROMs) that keeps rewriting the video RAM, each write outside
// the vertical blank stalling the CPU until the next frame; run headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/i8080_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

using namespace vt;
using E = I8080Emitter;

RegionImages blockade_images() {
    const GameEntry* entry = game_list[find_game("blockade")];
    RegionImages im = blank_regions(entry);
    E e(0);
    e.lxi(E::HL, 0xE000);
    e.label("loop");
    e.mov(E::A, E::L), e.mov(E::M, E::A), e.inx(E::HL);
    e.mov(E::A, E::H), e.cpi(0xE4), e.jnz("loop");
    e.lxi(E::HL, 0xE000);
    e.jmp("loop");
    const std::vector<uint8_t>& p = e.image();
    std::vector<uint8_t>& cpu = im[MEMREGION_CPU1];
    for (size_t i = 0; i < p.size(); i++) cpu[0x1000 + i] = p[i] >> 4, cpu[0x1400 + i] = p[i] & 0x0F;
    std::vector<uint8_t>& gfx = im[MEMREGION_GFX1];
    for (size_t i = 0; i < gfx.size(); i++) gfx[i] = static_cast<uint8_t>(i * 37 + 5);
    return im;
}

void BM_BlockadeFrames(benchmark::State& state) {
    benchframes::run_frames(state, "blockade", blockade_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_BlockadeFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
