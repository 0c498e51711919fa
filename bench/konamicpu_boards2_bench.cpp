// Whole-machine speed of the later Konami-CPU boards: the main program fills
// the three tile layers and a screenful of sprites, then idles between frame
// interrupts; the sound keys a YM2151 note and a looping K007232 sample. Run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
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

// Appends the steps in their order. The two arguments must be different vectors, because insert
// may not take iterators into the vector it is growing.
void add(std::vector<vt::KonamiStep>& to, const std::vector<vt::KonamiStep>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Cells of all three layers, 32 sprites, a YM2151 note and a K007232 loop
// (none when its address is 0).
vt::KonamiCpuScene busy_scene(uint16_t chips, uint16_t ym_register, uint16_t k007232) {
    vt::KonamiCpuScene s;
    // Each cell goes to a single layer, and neighbouring columns rotate through the three: in row
    // 2, column 13 gives (2 + 6) % 3 = layer 2 and column 15 gives layer 0. Rows are even and
    // columns odd, so row + col is odd; the fifth argument therefore takes even values from 2 to
    // 50, never 0, and the last one is 0x40 or 0xC0.
    for (int row = 2; row < 30; row += 2)
        for (int col = 13; col < 51; col += 2)
            add(s.steps,
                vt::k052109_cell(chips, (row + col / 2) % 3, col, row, static_cast<uint8_t>(1 + (row + col) % 50),
                                 static_cast<uint8_t>(((row + col) % 4) << 6)));
    // The casts keep the low byte. e * 0x13 wraps from e = 14 on (266 becomes 10), while 30 + 6 *
    // e and 7 * e stop at 216 and 217.
    for (int e = 0; e < 32; e++)
        add(s.steps, vt::k051960_entry(
                         chips, e,
                         {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                          static_cast<uint8_t>(e + 1), static_cast<uint8_t>(e * 0x13), 0x00,
                          static_cast<uint8_t>(30 + 6 * e), static_cast<uint8_t>(e & 1), static_cast<uint8_t>(7 * e)}));
    // The YM2151 takes a register number first and then its data at the next address, so the two
    // writes must stay together and in this order.
    auto put = [&](uint8_t reg, uint8_t data) {
        s.sound_writes.push_back({ym_register, reg});
        s.sound_writes.push_back({static_cast<uint16_t>(ym_register + 1), data});
    };
    put(0x20, 0xC7);
    put(0x28, 0x4A);
    // Steps of 8 reach the four operators of channel 0. Only the one at 24 gets total level 0, the
    // loudest; 0x7F silences the others.
    for (uint8_t op : {0, 8, 16, 24}) {
        put(static_cast<uint8_t>(0x40 + op), 1);
        put(static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        put(static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    // Key on comes last, once the operators are set up.
    put(0x08, 0x78);
    // The first entry spells out std::pair so that the bare braces after it take the same type.
    // Register 5 is last because writing it starts the sample.
    if (k007232)
        for (auto [reg, v] : {std::pair{13, 0x01}, {0, 0x00}, {1, 0x01}, {2, 0}, {3, 0}, {4, 0}, {12, 0xFF}, {5, 0}})
            s.sound_writes.push_back({static_cast<uint16_t>(k007232 + reg), static_cast<uint8_t>(v)});
    return s;
}

void BM_CrimeFightersFrames(benchmark::State& state) {
    const vt::KonamiCpuScene s = busy_scene(0x2000, 0xA000, 0xE000);
    benchframes::run_frames(state, "crimfght", vt::crimfght_images(s), static_cast<int>(state.range(0)));
}

void BM_GangBustersFrames(benchmark::State& state) {
    const vt::KonamiCpuScene s = busy_scene(0x0000, 0xC000, 0xB000);
    benchframes::run_frames(state, "gbusters", vt::gbusters_images(s), static_cast<int>(state.range(0)));
}

void BM_ThunderCrossFrames(benchmark::State& state) {
    vt::KonamiCpuScene s = busy_scene(0x0000, 0xC000, 0xB000);
    // Has to be set before thunderx_images builds from the scene.
    s.firq = true;
    benchframes::run_frames(state, "thunderx", vt::thunderx_images(s, "thunderx"), static_cast<int>(state.range(0)));
}

void BM_MainEventFrames(benchmark::State& state) {
    vt::KonamiCpuScene s = busy_scene(0x0000, 0xC000, 0xB000);
    // Bank 0 of the speech copied into place, sample 0 started.
    for (auto [at, v] : {std::pair{0xF000, 0x00}, {0x9000, 0x00}, {0xE000, 0x07}})
        s.sound_writes.push_back({static_cast<uint16_t>(at), static_cast<uint8_t>(v)});
    benchframes::run_frames(state, "mainevt", vt::mainevt_images(s), static_cast<int>(state.range(0)));
}

void BM_88GamesFrames(benchmark::State& state) {
    // The 0 leaves out the K007232 writes, so the three writes below directly follow the note.
    vt::KonamiCpuScene s = busy_scene(0x4000, 0xC000, 0);
    // 0xE000 is written twice: its bit 0 is clear at first and set only after the write to 0x9000,
    // so the order matters.
    for (auto [at, v] : {std::pair{0xE000, 0x02}, {0x9000, 0x00}, {0xE000, 0x03}})
        s.sound_writes.push_back({static_cast<uint16_t>(at), static_cast<uint8_t>(v)});
    benchframes::run_frames(state, "88games", vt::k88games_images(s), static_cast<int>(state.range(0)));
}

void BM_Bottom9Frames(benchmark::State& state) {
    const vt::KonamiCpuScene s = busy_scene(0x0000, 0xC000, 0xA000);
    benchframes::run_frames(state, "bottom9", vt::bottom9_images(s), static_cast<int>(state.range(0)));
}

void BM_AjaxFrames(benchmark::State& state) {
    // The tiles go through the video CPU's 052109, the sprites through the
    // main CPU's 051960 at 0x0C00.
    const vt::KonamiCpuScene busy = busy_scene(0x4000, 0xC000, 0xA000);
    vt::KonamiCpuScene s;
    s.sound_writes = busy.sound_writes;
    // Splits the steps by address, keeping their order within each list.
    for (const vt::KonamiStep& k : busy.steps) (k.to >= 0x7C00 ? s.steps : s.video_steps).push_back(k);
    // Moves the sprite writes to the main CPU's addresses: 0x7C00 - 0x7000 = 0x0C00.
    for (vt::KonamiStep& k : s.steps) k.to = static_cast<uint16_t>(k.to - 0x7000);
    benchframes::run_frames(state, "ajax", vt::ajax_images(s), static_cast<int>(state.range(0)));
}

// Arg is the frame count the functions read as state.range(0). UseRealTime bases the rates on
// wall-clock time instead of the main thread's CPU time.
BENCHMARK(BM_AjaxFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MainEventFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_88GamesFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bottom9Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThunderCrossFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CrimeFightersFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GangBustersFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Defines main, so it must stand outside the unnamed namespace.
BENCHMARK_MAIN();
