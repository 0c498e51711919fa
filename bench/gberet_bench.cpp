// Whole-machine speed of the Green Beret board: the synthetic program (every
// tile cell, scrolled rows, a full sprite RAM) and an SN76496 tone, run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second, for each machine.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/gberet_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void run_machine(benchmark::State& state, const char* name) {
    vt::GberetScene s;
    for (int i = 0; i < 0x800; i++)
        s.code[static_cast<size_t>(i)] = static_cast<uint8_t>(1 + i % 4),
        s.attr[static_cast<size_t>(i)] = static_cast<uint8_t>((i * 7) & 0xBF);
    for (int n = 0; n < 64; n++)
        s.sprites.push_back({static_cast<uint8_t>(1 + n % 4), static_cast<uint8_t>(n & 0x3F),
                             static_cast<uint8_t>(10 + 3 * n), static_cast<uint8_t>(20 + 3 * n)});
    for (uint16_t r = 0; r < 32; r++) s.pokes.push_back({static_cast<uint16_t>(0xE000 + r), static_cast<uint8_t>(5 * r)});
    s.pokes.push_back({0xF901, 0x10});
    s.pokes.insert(s.pokes.end(), {{0xF400, 0x80}, {0xF400, 0x04}, {0xF400, 0x90}});
    benchframes::run_frames(state, name, vt::gberet_images(name, s), static_cast<int>(state.range(0)));
}

void BM_GberetFrames(benchmark::State& state) { run_machine(state, "gberet"); }
void BM_GberetbFrames(benchmark::State& state) { run_machine(state, "gberetb"); }
void BM_MrgoemonFrames(benchmark::State& state) { run_machine(state, "mrgoemon"); }
BENCHMARK(BM_GberetFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GberetbFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MrgoemonFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
