// Whole-machine speed of the SNK 6502 board: Vanguard with a scrolled
// background, a screen of foreground characters, a tone channel playing and
// the coin-less frame IRQs; run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/rockola_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_VanguardFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::M6502BoardScene s = vt::rockola_scene("vanguard");
    for (int i = 0; i < 0x400; i += 4) s.steps.push_back(vt::step_write(uint16_t(0x0800 + i), uint8_t(1 + i % 3)));
    for (int i = 1; i < 0x400; i += 4) s.steps.push_back(vt::step_write(uint16_t(0x0400 + i), 1));
    for (int row = 0; row < 8; row++) s.steps.push_back(vt::step_write(vt::rockola_char_plane1(1, row), 0x3C));
    s.steps.push_back(vt::step_write(0x3101, 0x08));
    s.irq_steps = {vt::step_copy(0x0200, 0x3200)};  // the background scrolls with the frame count
    std::vector<uint8_t> tune(0x1000, 0xFF);
    for (int i = 0x800; i < 0x900; i++) tune[size_t(i)] = uint8_t(0x80 + i % 32);
    const vt::RegionImages images = vt::rockola_images(game_list[vt::find_game("vanguard")], s, tune);
    benchframes::run_frames(state, "vanguard", images, frames);
}
BENCHMARK(BM_VanguardFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
