// Whole-machine speed of the Capcom 6809 and Z80 boards with two YM2203s
// (Ghosts'n Goblins and the boards after it): a synthetic program that fills
// the tile RAMs, sprites and palette, sets the sound CPU's SSG tone going
// through its latch, then idles on its interrupts; run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

constexpr int FRAMES = 3000;  // a run a time, start-up included, as the other machine benchmarks

std::vector<uint8_t> pattern(size_t n, int mul, int add) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = static_cast<uint8_t>(i * static_cast<size_t>(mul) + static_cast<size_t>(add));
    return v;
}

// Graphics regions get patterned bytes; the sound CPU the shared sound
// program, its SSG at `ay`.
RegionImages board_images(const char* name, uint16_t sound_ram, uint16_t command, uint16_t ay) {
    const GameEntry* entry = game_list[find_game(name)];
    RegionImages im = blank_regions(entry);
    for (auto& [region, bytes] : im)
        if (region >= MEMREGION_GFX1) bytes = pattern(bytes.size(), 37, static_cast<int>(region));
    SoundProgram sp;
    sp.ram = sound_ram;
    sp.command = command;
    sp.ay_address = ay;
    sp.ay_data = static_cast<uint16_t>(ay + 1);
    std::vector<uint8_t> sound;
    build_sound_program(sp, sound);
    std::copy(sound.begin(), sound.end(), im[MEMREGION_CPU2].begin());
    return im;
}

void fill(std::vector<M6809Step>& s, uint16_t at, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); i++) s.push_back(step_write(static_cast<uint16_t>(at + i), bytes[i]));
}

RegionImages gng_images() {
    RegionImages im = board_images("gng", 0xC000, 0xC800, 0xE000);
    M6809BoardScene sc;
    fill(sc.steps, 0x2000, pattern(0x400, 7, 1));
    fill(sc.steps, 0x2400, pattern(0x400, 1, 0));
    fill(sc.steps, 0x2800, pattern(0x400, 5, 3));
    fill(sc.steps, 0x2C00, pattern(0x400, 3, 0));
    fill(sc.steps, 0x1E00, pattern(0x200, 11, 5));
    fill(sc.steps, 0x3800, pattern(0xC0, 13, 1));
    fill(sc.steps, 0x3900, pattern(0xC0, 29, 7));
    sc.steps.push_back(step_write(0x3D00, 1));
    sc.steps.push_back(step_write(0x3A00, 0x40));
    const std::vector<uint8_t> program = build_m6809_scene(sc);
    std::copy(program.begin(), program.end(), im[MEMREGION_CPU1].begin() + 0x8000);
    return im;
}

// The Z80 boards: tile RAMs, sprites and palette as blocks, then the
// registers; Avengers gets its interrupts through bank bit 3.
RegionImages lwings_images(const char* name, bool far_background) {
    RegionImages im = board_images(name, 0xC000, 0xC800, 0xE000);
    Z80BoardScene sc;
    sc.ram = 0xC000;
    sc.blocks = {{0xE000, pattern(0x400, 7, 1)}, {0xE400, pattern(0x400, 1, 0)}, {0xE800, pattern(0x400, 5, 3)},
                 {0xEC00, pattern(0x400, 3, 0)}, {0xDE00, pattern(0x180, 11, 5)}, {0xF000, pattern(0x400, 13, 1)},
                 {0xF400, pattern(0x400, 29, 7)}};
    sc.pokes = {{0xF800, 0x20}, {0xF802, 0x10}, {0xF804, 0x35}, {0xF805, 0x02}, {0xF808, 0x20},
                {0xF80A, 0x10}, {0xF80E, 0x08}, {0xF80C, far_background ? 0x0A : 0x40}};
    build_scene_program(sc, im[MEMREGION_CPU1]);
    return im;
}

// Speed Rumbler: the program runs from USER1 through PROMs that map every
// page to itself.
RegionImages srumbler_images() {
    RegionImages im = board_images("srumbler", 0xC000, 0xE000, 0x8000);
    M6809BoardScene sc;
    fill(sc.steps, 0x2000, pattern(0x800, 5, 3));
    fill(sc.steps, 0x5000, pattern(0x800, 7, 1));
    fill(sc.steps, 0x1E00, pattern(0x200, 11, 5));
    fill(sc.steps, 0x7000, pattern(0x400, 13, 1));
    sc.steps.push_back(step_write(0x400E, 0x40));
    const std::vector<uint8_t> program = build_m6809_scene(sc);
    std::copy(program.begin(), program.end(), im[MEMREGION_USER1].begin() + 0x8000);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    std::fill(prom.begin(), prom.end(), 0);
    for (int i = 0; i < 16; i++) prom[0x100 + i] = static_cast<uint8_t>(i);
    return im;
}

// Side Arms and Turtle Ship: the sound CPU's interrupts come only from a
// YM2203 timer, which the shared sound program leaves off.
RegionImages sidearms_images(const char* name, bool turtship) {
    RegionImages im = board_images(name, 0xC000, 0xD000, 0xF000);
    const uint16_t palette = turtship ? 0xE000 : 0xC000, regs = turtship ? 0xE800 : 0xC800;
    const uint16_t video = turtship ? 0xF000 : 0xD000, sprites = turtship ? 0xD000 : 0xF000;
    Z80BoardScene sc;
    sc.ram = turtship ? 0xC000 : 0xE000;
    sc.blocks = {{video, pattern(0x800, 7, 1)},        {static_cast<uint16_t>(video + 0x800), pattern(0x800, 1, 0)},
                 {sprites, pattern(0x1000, 11, 5)},    {palette, pattern(0x400, 13, 1)},
                 {static_cast<uint16_t>(palette + 0x400), pattern(0x400, 29, 7)}};
    sc.pokes = {{static_cast<uint16_t>(regs + 8), 0x45}, {static_cast<uint16_t>(regs + 10), 0x33},
                {static_cast<uint16_t>(regs + 12), 0x03}, {regs, 0x40}};
    build_scene_program(sc, im[MEMREGION_CPU1]);
    return im;
}

void BM_Gng(benchmark::State& state) { benchframes::run_frames(state, "gng", gng_images(), FRAMES); }
BENCHMARK(BM_Gng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Srumbler(benchmark::State& state) { benchframes::run_frames(state, "srumbler", srumbler_images(), FRAMES); }
BENCHMARK(BM_Srumbler)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Lwings(benchmark::State& state) { benchframes::run_frames(state, "lwings", lwings_images("lwings", false), FRAMES); }
BENCHMARK(BM_Lwings)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Trojan(benchmark::State& state) { benchframes::run_frames(state, "trojan", lwings_images("trojan", true), FRAMES); }
BENCHMARK(BM_Trojan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Lwings16(benchmark::State& state) {
    RunOptions o;
    o.frames = FRAMES;
    o.capture_memory = false;
    o.color_depth = 16;
    benchframes::run_frames(state, "lwings", lwings_images("lwings", false), o);
}
BENCHMARK(BM_Lwings16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sidearms(benchmark::State& state) {
    benchframes::run_frames(state, "sidearms", sidearms_images("sidearms", false), FRAMES);
}
BENCHMARK(BM_Sidearms)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Turtship(benchmark::State& state) {
    benchframes::run_frames(state, "turtship", sidearms_images("turtship", true), FRAMES);
}
BENCHMARK(BM_Turtship)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Avengers(benchmark::State& state) {
    benchframes::run_frames(state, "avengers", lwings_images("avengers", true), FRAMES);
}
BENCHMARK(BM_Avengers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
