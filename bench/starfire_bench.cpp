// Whole-machine speed of the Star Fire board: a synthetic program that keeps
// writing shifted bytes through the logic unit into the bitmap (the colour
// latch following) while the whole bitmap is drawn every frame; run headless
// through the launcher with frame skipping and throttling off, reported as
// emulated frames per second. The board has no sound.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages starfire_bench_images() {
    const GameEntry* entry = game_list[find_game("starfire")];
    RegionImages im = blank_regions(entry);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x8400);
    z.jp("main");
    z.org(0x66);
    z.retn();
    z.org(0x100);
    z.label("main");
    const std::pair<uint16_t, uint8_t> setup[] = {{0x9000, 0x66}, {0x9001, 0x49}, {0xA040, 0x05}};
    for (const auto& [address, value] : setup) z.ld_a_n(value), z.ld_mem_a(address);
    z.ld_hl_nn(0xC020);
    z.label("loop");
    z.byte(0x7D);  // LD A,L
    z.ld_ihl_a();
    z.inc_hl();
    z.byte(0x7C);  // LD A,H
    z.byte(0xF6), z.byte(0xC0);  // OR 0xC0: stay in the bitmap window
    z.byte(0x67);  // LD H,A
    z.jr("loop");
    std::vector<uint8_t>& cpu = im[MEMREGION_CPU1];
    const std::vector<uint8_t>& p = z.image();
    std::copy(p.begin(), p.end(), cpu.begin());
    return im;
}

void BM_StarfireFrames(benchmark::State& state) {
    benchframes::run_frames(state, "starfire", starfire_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_StarfireFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
