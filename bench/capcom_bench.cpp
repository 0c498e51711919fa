// Whole-machine speed of the early Capcom boards: each synthetic program
// (full character, background and sprite RAM) with its sound program
// playing, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/capcom_scenes.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

// Every cell of the character and background RAM used, every sprite shown.
vt::Z80BoardScene busy_scene(uint16_t ram, uint16_t video, uint16_t bg, uint16_t bg_size, uint16_t sprites,
                             uint16_t sprite_size, uint16_t command) {
    vt::Z80BoardScene s;
    s.ram = ram;
    // The background buffer may have zero size, for boards whose callers pass no background RAM.
    std::vector<uint8_t> v(0x400), c(0x400), b(bg_size), sp(sprite_size);
    // Codes run 1, 2, 3, 1 and so on, never zero, while the second byte of a cell cycles through 0
    // to 6.
    for (size_t i = 0; i < v.size(); i++) v[i] = uint8_t(1 + i % 3), c[i] = uint8_t(i % 7);
    for (size_t i = 0; i < b.size(); i++) b[i] = uint8_t(i % 5);
    // Fills one four-byte group per pass; testing i + 3 rather than subtracting from the unsigned
    // size keeps an empty or short buffer safe from underflow. The casts wrap: at i = 36 the bytes
    // are 1, 10, 12 (268 less 256) and 180.
    for (size_t i = 0; i + 3 < sp.size(); i += 4)
        sp[i] = uint8_t(1 + i % 9), sp[i + 1] = uint8_t(i % 13), sp[i + 2] = uint8_t(16 + i * 7), sp[i + 3] = uint8_t(i * 5);
    s.blocks = {{video, v}, {uint16_t(video + 0x400), c}, {sprites, sp}};
    // With a size of zero the address means nothing, so no block is added.
    if (bg_size) s.blocks.push_back({bg, b});
    // This assignment starts the list, so whatever a caller appends comes after the command byte.
    s.pokes = {{command, 100}};
    return s;
}

void BM_1942Frames(benchmark::State& state) {
    const vt::Z80BoardScene s = busy_scene(0xE000, 0xD000, 0xD800, 0x400, 0xCC00, 0x80, 0xC800);
    // The frame count is fixed here instead of read from state.range(0), so the registration below
    // carries no Arg.
    benchframes::run_frames(state, "1942", vt::c1942_images(game_list[vt::find_game("1942")], s), 3000);
}
// Wall-clock time drives the iteration count and the rates, so time spent off the main thread's
// CPU counts too.
BENCHMARK(BM_1942Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExedexesFrames(benchmark::State& state) {
    // Zero background address and size leave out that block; the background data goes in through
    // the maps vector instead.
    vt::Z80BoardScene s = busy_scene(0xE000, 0xD000, 0, 0, 0xF000, 0x1000, 0xC800);
    s.pokes.push_back({0xD804, 0x35});
    s.pokes.push_back({0xD800, 0x13});
    std::vector<uint8_t> maps(0x6000);
    // 7 and 17 share no factor, so the bytes pass through every value from 0 to 16 before
    // repeating, and rows of a power-of-two length do not start alike.
    for (size_t i = 0; i < maps.size(); i++) maps[i] = uint8_t(i * 7 % 17);
    benchframes::run_frames(state, "exedexes", vt::exedexes_images(game_list[vt::find_game("exedexes")], s, maps),
                            3000);
}
BENCHMARK(BM_ExedexesFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VulgusFrames(benchmark::State& state) {
    vt::Z80BoardScene s = busy_scene(0xE000, 0xD000, 0xD800, 0x800, 0xCC00, 0x80, 0xC800);
    s.pokes.push_back({0xC803, 0x35});
    s.pokes.push_back({0xC802, 0x13});
    benchframes::run_frames(state, "vulgus", vt::vulgus_images(game_list[vt::find_game("vulgus")], s), 3000);
}
BENCHMARK(BM_VulgusFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SonsonFrames(benchmark::State& state) {
    vt::SonsonScene s;
    std::vector<uint8_t> v(0x400), c(0x400), sp(0x60);
    for (size_t i = 0; i < v.size(); i++) v[i] = uint8_t(1 + i % 3), c[i] = uint8_t(i % 29);
    // The group order differs from busy_scene: the wrapped 16 + i * 7 byte comes first and the 1
    // to 9 code third, so that helper cannot fill this list.
    for (size_t i = 0; i + 3 < sp.size(); i += 4)
        sp[i] = uint8_t(16 + i * 7), sp[i + 1] = uint8_t(i % 13), sp[i + 2] = uint8_t(1 + i % 9), sp[i + 3] = uint8_t(i * 5);
    s.blocks = {{0x1000, v}, {0x1400, c}, {0x2020, sp}};
    // The loop below writes 0x3000 again with 0 to 249. Its counter is a uint8_t, so a bound of
    // 256 would never be reached.
    s.pokes = {{0x3000, 8}, {0x3010, 100}};
    // The scroll changes every frame, as in a game.
    for (uint8_t k = 0; k < 250; k++) s.late.push_back({k, 0x3000, k});
    benchframes::run_frames(state, "sonson", vt::sonson_images(game_list[vt::find_game("sonson")], s), 3000);
}
BENCHMARK(BM_SonsonFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HigemaruFrames(benchmark::State& state) {
    vt::Z80BoardScene s = busy_scene(0xE000, 0xD000, 0, 0, 0xD880, 0x180, 0xC801);
    // Each pair becomes two pokes, register number to 0xC801 and then value to 0xC802, and must
    // stay in that order. The 100 that busy_scene put in 0xC801 is replaced by the first register
    // number before any value is written.
    for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
        s.pokes.push_back({0xC801, reg}), s.pokes.push_back({0xC802, value});
    benchframes::run_frames(state, "higemaru", vt::higemaru_images(game_list[vt::find_game("higemaru")], s), 3000);
}
BENCHMARK(BM_HigemaruFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CommandoFrames(benchmark::State& state) {
    vt::Z80BoardScene s = busy_scene(0xE000, 0xD000, 0xD800, 0x800, 0xFE00, 0x180, 0xC800);
    s.pokes.push_back({0xC804, 0x80});
    s.pokes.push_back({0xC808, 0x35});
    s.pokes.push_back({0xC80A, 0x13});
    benchframes::run_frames(state, "commando", vt::commando_images(game_list[vt::find_game("commando")], s), 3000);
}
BENCHMARK(BM_CommandoFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GunsmokeFrames(benchmark::State& state) {
    vt::Z80BoardScene s = busy_scene(0xE000, 0xD000, 0, 0, 0xF000, 0x1000, 0xC800);
    s.pokes.push_back({0xD806, 0x37});
    s.pokes.push_back({0xC804, 0x80});
    s.pokes.push_back({0xD800, 0x35});
    std::vector<uint8_t> map(0x8000);
    // Same idea as the Exed Exes maps, with a period of 23 bytes.
    for (size_t i = 0; i < map.size(); i++) map[i] = uint8_t(i * 7 % 23);
    benchframes::run_frames(state, "gunsmoke", vt::gunsmoke_images(game_list[vt::find_game("gunsmoke")], s, map),
                            3000);
}
BENCHMARK(BM_GunsmokeFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Supplies main(), so it has to stand outside the unnamed namespace; --benchmark_filter picks out
// a single board.
BENCHMARK_MAIN();
