// Whole-machine speed of the 8080 black-and-white boards, M79 Ambush and the
// Z80 boards: synthetic programs that keep drawing into video RAM, run
// headless through the launcher with sound on, frame skipping and throttling
// off, reported as emulated frames per second. The Bandido board runs both
// CPUs, its sound CPU toggling the DAC.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/bw8080_scenes.cpp"
#include "../tests/support/i8080_emitter.cpp"
#include "../tests/support/i8080_scenes.cpp"
#include "../tests/support/mcs48_emitter.h"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

vt::RegionImages images_for(const std::string& game) {
    const GameEntry* g = game_list[vt::find_game(game.c_str())];
    if (game == "astinvad") {
        vt::Z80BoardScene s;
        s.ram = 0x1C00;
        s.blocks = {{0x2400, std::vector<uint8_t>(0x800, 0x5A)}};
        vt::RegionImages images = vt::blank_regions(g);
        vt::build_scene_program(s, images[MEMREGION_CPU1]);
        for (size_t i = 0; i < images[MEMREGION_PROMS].size(); i++)
            images[MEMREGION_PROMS][i] = static_cast<uint8_t>(i);
        return images;
    }
    vt::Bw8080Scene s;
    uint16_t video = 0x2400;
    if (game == "bandido") s.ram = 0x6000, s.stack = 0x7000, s.tables = 0x0400, video = 0x4200;
    if (game == "m79amb") s.ram = 0x4000, s.stack = 0x4400, s.tables = 0x0400, video = 0x4400;
    s.loop_fill_to = video;
    s.loop_fill_count = 0x1C00;
    vt::RegionImages images = vt::bw8080_images(g, s);
    if (game == "bandido") {
        // The sound CPU toggles the DAC every 200 machine cycles.
        vt::Mcs48Emitter e;
        e.mov_a(0);
        e.label("toggle");
        e.imm(vt::mcs48::XRL_A_IMM, 0x80);
        e.outl_p2();
        e.mov_r(2, 96);
        e.label("wait");
        e.djnz(2, "wait");
        e.jmp("toggle");
        const std::vector<uint8_t> program = e.program();
        std::copy(program.begin(), program.end(), images[MEMREGION_CPU2].begin());
    }
    return images;
}

void BM_Bw8080Frames(benchmark::State& state, const char* game) {
    const vt::RegionImages images = images_for(game);
    benchframes::run_frames(state, game, images, static_cast<int>(state.range(0)));
}
BENCHMARK_CAPTURE(BM_Bw8080Frames, invaders, "invaders")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Bw8080Frames, bandido, "bandido")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Bw8080Frames, m79amb, "m79amb")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Bw8080Frames, astinvad, "astinvad")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
