// Whole-machine speed of the Kangaroo board: a synthetic program that starts
// eight blits a frame (16 x 8 bytes each from the graphics ROM in two passes,
// all four planes) while the sound CPU plays a tone on the AY-3-8910; run headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/kangaroo_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages kangaroo_bench_images() {
    const GameEntry* entry = game_list[find_game("kangaroo")];
    KangarooScene s;
    RegionImages im = kangaroo_images(entry, s);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xE400);
    z.jp("main");
    z.org(0x38);
    z.ei();
    z.reti();
    z.org(0x66);  // the NMI of the machine start: begin again with a stack
    z.ld_sp_nn(0xE400);
    z.jp("main");
    z.org(0x100);
    z.label("main");
    z.im(1);
    const std::pair<uint16_t, uint8_t> setup[] = {{0xE808, 0x0F}, {0xE800, 0x00}, {0xE801, 0xC0}, {0xE802, 0x20},
                                                  {0xE804, 0x0F}, {0xEC00, 0x30}};
    for (const auto& [address, value] : setup) z.ld_a_n(value), z.ld_mem_a(address);
    z.ei();
    z.label("loop");
    z.halt();
    for (int k = 0; k < 8; k++) {  // eight blits a frame, to eight places
        z.ld_a_n(static_cast<uint8_t>(0x84 + 4 * k));
        z.ld_mem_a(0xE803);
        z.ld_a_n(0x07);
        z.ld_mem_a(0xE805);
    }
    z.jr("loop");
    std::vector<uint8_t>& cpu = im[MEMREGION_CPU1];
    std::fill(cpu.begin(), cpu.begin() + 0x6000, 0);
    const std::vector<uint8_t>& p = z.image();
    std::copy(p.begin(), p.end(), cpu.begin());
    for (int i = 0; i < 0x4000; i++) cpu[0x10000 + i] = static_cast<uint8_t>(i * 37 + 11);
    return im;
}

void BM_KangarooFrames(benchmark::State& state) {
    benchframes::run_frames(state, "kangaroo", kangaroo_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_KangarooFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
