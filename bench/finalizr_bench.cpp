// Whole-machine speed of the Finalizer board: the main CPU filling the
// playfield and the strip under a scroll with sprites of every size, its
// frame interrupts on, the I8039 playing a DAC square wave; run headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/finalizr_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/mcs48_emitter.h"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_FinalizrFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::FinalizrScene scene;
    scene.int_enable = 0x03;
    auto add = [&scene](const std::vector<vt::M6809Step>& s) { scene.steps.insert(scene.steps.end(), s.begin(), s.end()); };
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2)
            add(vt::finalizr_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 7), static_cast<uint8_t>(row % 16)));
    for (int row = 0; row < 32; row++) add(vt::finalizr_cell(1, row, 3, 2, true));
    for (int i = 0; i < 40; i++)
        add(vt::finalizr_sprite(0x3000, i, static_cast<uint8_t>(i), static_cast<uint8_t>(i << 4),
                                static_cast<uint8_t>(20 + 5 * i), static_cast<uint8_t>(10 + 5 * i),
                                static_cast<uint8_t>((i % 5) * 4)));
    scene.steps.push_back(vt::step_write(0x0001, 40));
    vt::Mcs48Emitter e(0);
    e.label("loop");
    for (uint8_t level : {0xFF, 0x00}) {
        const std::string tag = level ? "high" : "low";
        e.mov_a(level);
        e.outl_p1();
        e.mov_r(6, 200);
        e.label(tag);
        e.djnz(6, tag);
    }
    e.jmp("loop");
    const vt::RegionImages images = vt::finalizr_images(scene, e.program());
    benchframes::run_frames(state, "finalizr", images, frames);
}
BENCHMARK(BM_FinalizrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
