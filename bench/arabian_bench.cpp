// Whole-machine speed of the Arabian board: a synthetic program that starts
// eight blits a frame (8 columns of 16 groups each, both layers) while the
// AY-3-8910 plays a tone; run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/arabian_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages arabian_bench_images() {
    const GameEntry* entry = game_list[find_game("arabian")];
    ArabianScene s;
    for (int g = 0; g < 256; g++)
        s.groups.push_back({static_cast<uint8_t>(g & 15), static_cast<uint8_t>((g >> 2) & 15),
                            static_cast<uint8_t>((g * 7) & 15), static_cast<uint8_t>((g * 3) & 15)});
    RegionImages im = arabian_images(entry, s);
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xD700);
    z.jp("main");
    z.org(0x38);
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("main");
    z.im(1);
    const std::pair<uint8_t, uint8_t> ay[] = {{0, 0x40}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& [reg, value] : ay) {
        z.ld_bc_nn(0xC800), z.ld_a_n(reg), z.byte(0xED), z.byte(0x79);
        z.ld_bc_nn(0xCA00), z.ld_a_n(value), z.byte(0xED), z.byte(0x79);
    }
    const std::pair<uint16_t, uint8_t> slot[] = {{0xE000, 0x05}, {0xE001, 0x00}, {0xE002, 0x00},
                                                 {0xE003, 0x20}, {0xE005, 15}};
    for (const auto& [address, value] : slot) z.ld_a_n(value), z.ld_mem_a(address);
    z.ei();
    z.label("loop");
    z.halt();
    for (int k = 0; k < 8; k++) {
        z.ld_a_n(static_cast<uint8_t>(8 * k));
        z.ld_mem_a(0xE004);
        z.ld_a_n(7);
        z.ld_mem_a(0xE006);
    }
    z.jr("loop");
    std::vector<uint8_t>& cpu = im[MEMREGION_CPU1];
    std::fill(cpu.begin(), cpu.begin() + 0x8000, 0);
    const std::vector<uint8_t>& p = z.image();
    std::copy(p.begin(), p.end(), cpu.begin());
    return im;
}

void BM_ArabianFrames(benchmark::State& state) {
    benchframes::run_frames(state, "arabian", arabian_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_ArabianFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
