// Whole-machine speed of the M6809 Namco boards: each board's synthetic
// programs (every CPU running, the I/O chips read in a loop, the wavetable
// voice playing) headless through the launcher, frame skipping and
// throttling off, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/namco6809_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

vt::Namco6809Scene scene_for(const std::string& game) {
    vt::Namco6809Scene s;
    s.cpu0_irq_off_frame = 0;  // never
    if (game == "superpac") return s;
    s.cpu1_origin = 0xE000;
    s.chip1_mode = 3;
    s.loop_reads = {0x4800, 0x4801, 0x4803};
    s.cpu0_sound_off = 0;
    if (game == "mappy") {
        s.pokes = {{0x5003, 0}};
        s.reset_pulse = 0x5008;
    } else if (game == "grobda") {
        s.reset_pulse = 0;
    } else if (game == "phozon") {
        s.reset_pulse = 0x5008;
        s.sub_cpu = true;
    } else {
        s.chip1 = 0x6800;
        s.shared2 = 0x6000;
        s.loop_reads = {0x6800, 0x6801, 0x6803};
        s.reset_pulse = 0x8C00;
        s.sub_cpu = true;
        s.pokes = {{0xA000, 1}, {0xA001, 0x06}, {0xA002, 0x80}, {0xA003, 0x9F}};  // stars on and moving
    }
    return s;
}

void run_board(benchmark::State& state, const char* game) {
    const int frames = static_cast<int>(state.range(0));
    const vt::RegionImages images = vt::namco6809_images(game, scene_for(game));
    benchframes::run_frames(state, game, images, frames);
}

void BM_SuperpacFrames(benchmark::State& state) { run_board(state, "superpac"); }
void BM_PhozonFrames(benchmark::State& state) { run_board(state, "phozon"); }
void BM_MappyFrames(benchmark::State& state) { run_board(state, "mappy"); }
void BM_GrobdaFrames(benchmark::State& state) { run_board(state, "grobda"); }
void BM_GaplusFrames(benchmark::State& state) { run_board(state, "gaplus"); }
BENCHMARK(BM_SuperpacFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PhozonFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MappyFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrobdaFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GaplusFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
