// Whole-machine speed of the discrete-sound boards: the synthetic Phoenix,
// Pleiads, Naughty Boy, Gee Bee, Warp Warp and Tank Battalion programs run
// headless through the launcher with sound on, frame skipping and throttling
// off, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/i8080_emitter.cpp"
#include "../tests/support/i8080_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/naughtyb_scenes.cpp"
#include "../tests/support/phoenix_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/tankbatt_scenes.cpp"

namespace {

// Turns a game name into the region images of its test program, with one branch for each kind of
// scene. The result of find_game indexes game_list directly, so the name has to be a registered
// one. A name that matches no comparison falls through to the settings at the end, which is how
// warpwarp is served.
vt::RegionImages images_for(const std::string& game) {
    const GameEntry* g = game_list[vt::find_game(game.c_str())];
    if (game == "phoenix" || game == "pleiads") {
        vt::PhoenixScene s;
        s.scroll = 37;
        s.sound_a = 0x46;  // both noise envelopes busy, tone 1 running
        s.sound_b = 0x24;
        s.videoreg = 0x30;
        return vt::phoenix_images(g, s);
    }
    if (game == "naughtyb") {
        vt::NaughtybScene s;
        s.scroll = 77;
        s.sound_a = 0xE4;
        s.sound_b = 0x35;
        s.videoreg = 0x30;
        return vt::naughtyb_images(g, s);
    }
    if (game == "tankbatt") {
        vt::TankbattScene s;
        // Gives every third cell a multiple of 4: cell 3 gets 12 and cell 63 gets 252, the largest
        // value, so the cast never truncates. As 3 and 64 share no factor, all 64 values occur.
        for (int i = 0; i < 0x400; i += 3) s.video[static_cast<size_t>(i)] = static_cast<uint8_t>(4 * (i % 64));
        s.bullets = {{60, 30}, {90, 60}, {120, 90}, {150, 120}, {180, 150}, {210, 180}, {230, 210}, {40, 240}};
        s.pokes = {{0x0C0F, 1}};
        return vt::tankbatt_images(s);
    }
    vt::I8080Scene s;
    std::vector<uint8_t> video(0x400);
    // The comparison adds 0 or 1, so cells 0, 3, 6 and so on hold 2 and the rest hold 1. Gee Bee
    // and Warp Warp both use this pattern, at different addresses.
    for (int i = 0; i < 0x400; i++) video[static_cast<size_t>(i)] = static_cast<uint8_t>(1 + (i % 3 == 0));
    if (game == "geebee") {
        s.tables = 0x0800;
        s.blocks = {{0x2000, video}};
        s.pokes = {{0x6000, 0x40}, {0x6001, 0x50}, {0x7006, 1}, {0x6003, 0x07}};
        return vt::i8080_board_images(g, s, 0x3000);
    }
    s.ram = 0x8000;
    s.stack = 0x8400;
    s.blocks = {{0x4000, video}, {0x4400, std::vector<uint8_t>(0x400, 0x5A)}};
    s.pokes = {{0xC000, 120}, {0xC001, 90}, {0xC010, 40}, {0xC020, 0x2A}, {0xC002, 0x07}};
    return vt::i8080_board_images(g, s, 0x4800);
}

// The images are built while the arguments are evaluated, before run_frames is entered. The frame
// count is the value given to Arg below.
void BM_DiscreteBoardFrames(benchmark::State& state, const char* game) {
    const int frames = static_cast<int>(state.range(0));
    benchframes::run_frames(state, game, images_for(game), frames);
}

// The second macro argument only names the case in the report; the string after it reaches
// images_for and must match its comparisons.
BENCHMARK_CAPTURE(BM_DiscreteBoardFrames, phoenix, "phoenix")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DiscreteBoardFrames, pleiads, "pleiads")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DiscreteBoardFrames, naughtyb, "naughtyb")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DiscreteBoardFrames, geebee, "geebee")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DiscreteBoardFrames, warpwarp, "warpwarp")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_DiscreteBoardFrames, tankbatt, "tankbatt")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
