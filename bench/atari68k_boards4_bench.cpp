// Whole-machine speed of the later Atari 68000 boards on their synthetic
// scenes: Quantum (vector list drawn three times a frame, a POKEY tone),
// Food Fight (playfield, objects, a POKEY tone), Arcade Classics (bitmap, an
// object, a sample playing), ThunderJaws (two 68000s and the JSA 6502 in 100
// slices), Batman and Off the Wall (playfields, objects, a YM2151 tone),
// Relief Pitcher (playfields, objects, the YM2413 and a sample),
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/arcadecl_scenes.cpp"
#include "../tests/support/batman_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/foodf_scenes.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/offtwall_scenes.cpp"
#include "../tests/support/quantum_scenes.cpp"
#include "../tests/support/relief_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/thunderj_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_QuantumFrames(benchmark::State& state) {
    vt::M68kBoardScene s = vt::quantum::scene();
    s.steps.push_back(vt::m68k_write_w(vt::quantum::POKEY + 0x20, 0x10));
    s.steps.push_back(vt::m68k_write_w(vt::quantum::POKEY + 0x22, 0xAF));
    benchframes::run_frames(state, "quantum", vt::quantum::regions("quantum", s), int(state.range(0)));
}
BENCHMARK(BM_QuantumFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FoodfFrames(benchmark::State& state) {
    vt::M68kBoardScene s = vt::foodf::scene();
    s.steps.push_back(vt::m68k_write_w(vt::foodf::POKEY1, 0x10));
    s.steps.push_back(vt::m68k_write_w(vt::foodf::POKEY1 + 2, 0xAF));
    benchframes::run_frames(state, "foodf", vt::foodf::regions(s), int(state.range(0)));
}
BENCHMARK(BM_FoodfFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArcadeclFrames(benchmark::State& state) {
    benchframes::run_frames(state, "arcadecl", vt::arcadecl::default_regions("arcadecl"), int(state.range(0)));
}
BENCHMARK(BM_ArcadeclFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThunderjFrames(benchmark::State& state) {
    benchframes::run_frames(state, "thunderj", vt::thunderj::regions(), int(state.range(0)));
}
BENCHMARK(BM_ThunderjFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatmanFrames(benchmark::State& state) {
    benchframes::run_frames(state, "batman", vt::batman::regions(), int(state.range(0)));
}
BENCHMARK(BM_BatmanFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OfftwallFrames(benchmark::State& state) {
    benchframes::run_frames(state, "offtwall", vt::offtwall::regions("offtwall"), int(state.range(0)));
}
BENCHMARK(BM_OfftwallFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReliefFrames(benchmark::State& state) {
    benchframes::run_frames(state, "relief", vt::relief::regions(), int(state.range(0)));
}
BENCHMARK(BM_ReliefFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
