// Whole-machine speed of the Block Hole, Aliens and Surprise Attack boards:
// the main program fills the three tile layers and a screenful of sprites,
// then idles between frame interrupts; the sound keys a YM2151 note (and on
// Aliens a looping K007232 sample). Run headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "../tests/support/board_harness.cpp"
#include "../tests/support/konami_board_scene.cpp"
#include "../tests/support/konami_emitter.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/konamicpu_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "bench_frames.h"

namespace {

void add(std::vector<vt::KonamiStep>& to, const std::vector<vt::KonamiStep>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Cells of all three layers over the visible area, through the tile chip's window at `base`.
void fill_layers(vt::KonamiCpuScene& s, uint16_t base) {
    for (int row = 2; row < 30; row += 2)
        for (int col = 14; col < 50; col += 2)
            add(s.steps,
                vt::k052109_cell(base, (row + col / 2) % 3, col, row, static_cast<uint8_t>(1 + (row + col) % 50),
                                 static_cast<uint8_t>(((row + col) % 4) << 5)));
}

// A YM2151 note through the given register and data addresses.
template <typename Put>
void ym_note(Put put) {
    put(0x20, 0xC7);
    put(0x28, 0x4A);
    for (uint8_t op : {0, 8, 16, 24}) {
        put(static_cast<uint8_t>(0x40 + op), 1);
        put(static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        put(static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    put(0x08, 0x78);
}

vt::KonamiCpuScene z80_scene(uint16_t base, uint16_t ym_register, uint16_t ym_data) {
    vt::KonamiCpuScene s;
    fill_layers(s, base);
    for (int e = 0; e < 32; e++)
        add(s.steps, vt::k051960_entry(
                         base, e,
                         {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                          static_cast<uint8_t>(e + 1), static_cast<uint8_t>(e * 0x13), 0x00,
                          static_cast<uint8_t>(30 + 6 * e), static_cast<uint8_t>(e & 1), static_cast<uint8_t>(7 * e)}));
    ym_note([&](uint8_t reg, uint8_t data) {
        s.sound_writes.push_back({ym_register, reg});
        s.sound_writes.push_back({ym_data, data});
    });
    return s;
}

void BM_BlockHoleFrames(benchmark::State& state) {
    const vt::KonamiCpuScene s = z80_scene(0x0000, 0xC000, 0xC001);
    benchframes::run_frames(state, "blockhl", vt::blockhl_images(s), static_cast<int>(state.range(0)));
}

void BM_AliensFrames(benchmark::State& state) {
    vt::KonamiCpuScene s = z80_scene(0x4000, 0xA000, 0xA001);
    for (auto [reg, v] : {std::pair{13, 0x01}, {0, 0x00}, {1, 0x01}, {2, 0}, {3, 0}, {4, 0}, {12, 0x0F}, {5, 0}})
        s.sound_writes.push_back({static_cast<uint16_t>(0xE000 + reg), static_cast<uint8_t>(v)});
    benchframes::run_frames(state, "aliens", vt::aliens_images(s), static_cast<int>(state.range(0)));
}

void BM_SurpriseAttackFrames(benchmark::State& state) {
    vt::KonamiCpuScene s;
    fill_layers(s, 0x4000);
    s.steps.push_back(vt::konami_write(0x5FB2, 40));
    s.steps.push_back(vt::konami_write(0x5FB3, 36));
    s.steps.push_back(vt::konami_write(0x5FB4, 38));
    s.steps.push_back(vt::konami_write(0x5FC4, 0x01));
    for (int e = 0; e < 32; e++)
        add(s.steps,
            vt::k053245_entry(0x0000, e,
                              {static_cast<uint16_t>(0x8000 | e | (e % 3) << 8), static_cast<uint16_t>(0x20 * (e % 8)),
                               static_cast<uint16_t>(0x380 - 5 * e), static_cast<uint16_t>(30 + 7 * e), 0x40,
                               static_cast<uint16_t>(e % 4 ? 0x40 : 0x30), static_cast<uint16_t>(e * 0x25 & 0x7F), 0}));
    s.steps.push_back(vt::konami_write(0x5FC4, 0x00));
    ym_note([&](uint8_t reg, uint8_t data) {
        s.steps.push_back(vt::konami_write(0x5FD0, reg));
        s.steps.push_back(vt::konami_write(0x5FD1, data));
    });
    benchframes::run_frames(state, "surpratk", vt::surpratk_images(s), static_cast<int>(state.range(0)));
}

BENCHMARK(BM_BlockHoleFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AliensFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SurpriseAttackFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
