// Whole-machine speed of the Tag Team and Syusse Oozumou boards: each
// synthetic main program with every character cell and sprite in use and the
// audio program playing a tone, run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/mystston_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

vt::M6502BoardScene audio(uint16_t ram) {
    vt::M6502BoardScene s;
    s.ram = ram;
    s.steps = {vt::step_write(0x2005, 1)};
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}})
        s.steps.push_back(vt::step_write(0x2001, reg)), s.steps.push_back(vt::step_write(0x2000, value));
    s.loop_steps = {vt::step_copy(0x0000, 0x2004)};  // a DAC write after every NMI
    return s;
}

void BM_BigprowrFrames(benchmark::State& state) {
    vt::M6502BoardScene s;
    std::vector<uint8_t> video(0x400), colour(0x400);
    for (size_t i = 0; i < video.size(); i++) video[i] = uint8_t(i % 2 ? 1 : 21);
    for (size_t i = 0; i < 0x20; i += 4)
        video[i] = 0x01, video[i + 1] = 2, video[i + 2] = uint8_t(40 + i * 5), video[i + 3] = uint8_t(i * 7);
    s.blocks = {{0x4800, video}, {0x4C00, colour}};
    s.loop_on_irq = false;
    benchframes::run_frames(state, "bigprowr",
                            vt::tagteam_images(game_list[vt::find_game("bigprowr")], s, audio(0x0200), {1, 21}, {2, 3}),
                            2850);
}
BENCHMARK(BM_BigprowrFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SsozumoFrames(benchmark::State& state) {
    vt::M6502BoardScene s;
    vt::technos_palette_steps(s, 0x4050, 48);
    std::vector<uint8_t> tiles(0x200), attrs(0x200), text(0x400), tattr(0x400), spr(0x80);
    for (size_t i = 0; i < tiles.size(); i++) tiles[i] = uint8_t(1 + i % 4), attrs[i] = uint8_t(i << 4);
    for (size_t i = 0; i < text.size(); i++) text[i] = uint8_t(i % 2);
    for (size_t i = 0; i < spr.size(); i += 4)
        spr[i] = uint8_t(0x01 | (i & 8)), spr[i + 1] = uint8_t(1 + i % 5), spr[i + 2] = uint8_t(i * 9),
        spr[i + 3] = uint8_t(i * 5);
    s.blocks = {{0x3000, tiles}, {0x3200, attrs}, {0x2000, text}, {0x2400, tattr}, {0x0780, spr}};
    s.irq_steps = {vt::step_write(0x4020, 40)};
    vt::M6502BoardScene a = audio(0x0080);
    benchframes::run_frames(state, "ssozumo", vt::ssozumo_images(game_list[vt::find_game("ssozumo")], s, a), 3000);
}
BENCHMARK(BM_SsozumoFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
