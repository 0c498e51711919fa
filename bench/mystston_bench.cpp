// Whole-machine speed of the Mysterious Stones and Bogey Manor boards: each
// synthetic program with every tile, text cell and sprite in use and a tone
// on both AY-3-8910s, run headless through the launcher with frame skipping
// and throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/mystston_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

// Programs the same four registers once per strobe value: tone period 100 (low byte 100, high byte
// 0), mixer 0x3E, whose single clear bit enables tone on channel A alone, and full fixed volume
// 15. Both addresses are plain uint16_t, so swapping latch and control at a call would compile
// silently.
void tones(vt::M6502BoardScene& s, uint16_t latch, uint16_t control) {
    for (int strobe : {5, 7})
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 15}})
            vt::technos_ay_steps(s, latch, control, strobe, reg, value);
}

void BM_MyststonFrames(benchmark::State& state) {
    vt::M6502BoardScene s;
    vt::technos_palette_steps(s, 0x2060, 24);
    tones(s, 0x2030, 0x2040);
    std::vector<uint8_t> tiles(0x200), attrs(0x200), text(0x400), tattr(0x400), spr(0x60);
    // Codes cycle through 1 to 4 while the attribute alternates 0 and 1.
    for (size_t i = 0; i < tiles.size(); i++) tiles[i] = uint8_t(1 + i % 4), attrs[i] = uint8_t(i & 1);
    for (size_t i = 0; i < text.size(); i++) text[i] = uint8_t(i % 2);
    // Fills 24 four-byte entries. The first byte is 0x01 for two entries, then 0x09 for two; the
    // last two bytes wrap at 256, so i = 92 gives 60 and 204.
    for (size_t i = 0; i < spr.size(); i += 4)
        spr[i] = uint8_t(0x01 | (i & 8)), spr[i + 1] = 1, spr[i + 2] = uint8_t(i * 9), spr[i + 3] = uint8_t(i * 5);
    // The text, text attribute, tile and tile attribute blocks sit end to end from 0x1000 to
    // 0x1BFF, so each vector's size must match its slot. The text attributes stay zero.
    s.blocks = {{0x1800, tiles}, {0x1A00, attrs}, {0x1000, text}, {0x1400, tattr}, {0x0780, spr}};
    s.steps.push_back(vt::step_write(0x2000, 0x01));
    s.late_steps = {vt::step_write(0x2020, 40)};
    // The frame count is fixed here, which is why the registration has no Arg.
    benchframes::run_frames(state, "mystston",
                            vt::mystston_images(game_list[vt::find_game("mystston")], s, {1}, {1}), 3000);
}
BENCHMARK(BM_MyststonFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BogeymanFrames(benchmark::State& state) {
    vt::M6502BoardScene s;
    vt::technos_palette_steps(s, 0x3000, 16, 0xFF);
    tones(s, 0x3801, 0x3800);
    std::vector<uint8_t> bg(0x200), fg(0x800), spr(0x400);
    // The first 256 bytes hold codes, 1 below index 0x80 and 0x83 from there on; the second 256
    // hold a value cycling through 0 to 15.
    for (size_t i = 0; i < 0x100; i++) bg[i] = uint8_t(i & 0x80 ? 0x83 : 1), bg[0x100 + i] = uint8_t(i % 16);
    // Every third cell is 54 and the rest 53, the same two codes handed to bogeyman_images below;
    // the upper half of the block stays zero.
    for (size_t i = 0; i < 0x400; i++) fg[i] = uint8_t(i % 3 ? 53 : 54);
    // Covers 128 entries, half of the buffer, with the first byte repeating every eight entries
    // from 0x01 to 0x1D.
    for (size_t i = 0; i < 0x200; i += 4)
        spr[i] = uint8_t(0x01 | (i & 0x1C)), spr[i + 1] = 2, spr[i + 2] = uint8_t(i * 9), spr[i + 3] = uint8_t(i * 5);
    s.blocks = {{0x2000, bg}, {0x1800, fg}, {0x2800, spr}};
    benchframes::run_frames(state, "bogeyman",
                            vt::bogeyman_images(game_list[vt::find_game("bogeyman")], s, {53, 54}, {}, {1, 2, 3},
                                                {{1}, {3}, {1}, {3}}),
                            3000);
}
BENCHMARK(BM_BogeymanFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
