// Whole-machine speed of the Zaxxon and Congo Bongo boards: a synthetic
// program that fills the character and sprite memory and turns the
// scrolling background on (Congo's sound CPU playing both SN76496), run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

// Each byte is i * mul + add modulo 256: pattern(0x100, 11, 3) starts 3, 14, 25 and reaches 256,
// stored as 0, at i = 23.
std::vector<uint8_t> pattern(size_t n, int mul, int add) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = static_cast<uint8_t>(i * static_cast<size_t>(mul) + static_cast<size_t>(add));
    return v;
}

std::vector<uint8_t> congo_sound() {
    Z80Emitter e(0);
    e.di();
    // Both chips take the same six bytes, in an order that matters: a byte with bit 7 clear
    // completes the register picked just before it. 0x80, 0x10 set tone 0 to period 0x100 and 0x90
    // gives it full volume; 0xA4, 0x08 set tone 1 to period 0x084 and 0xB2 cuts it by 4 dB.
    for (uint16_t chip : {uint16_t(0x6000), uint16_t(0xA000)})
        for (uint8_t v : {0x80, 0x10, 0x90, 0xA4, 0x08, 0xB2}) e.ld_a_n(v), e.ld_mem_a(chip);
    e.label("loop");
    e.jr("loop");
    return e.image();
}

// The flag must agree with name, since it alone picks the addresses the program writes to.
RegionImages images(const char* name, bool congo) {
    const GameEntry* entry = game_list[find_game(name)];
    RegionImages im = blank_regions(entry);
    for (auto& [region, bytes] : im)
        if (region >= MEMREGION_GFX1) bytes = pattern(bytes.size(), 37, static_cast<int>(region));
    Z80BoardScene s;
    if (congo) {
        s.ram = 0x8000;
        std::vector<uint8_t> sprites = pattern(0x400, 13, 5);
        // Entries are 32 bytes apart and k stops at 30, so the last one keeps its pattern bytes.
        // Byte 2 runs from 40 to 190 without wrapping.
        for (int k = 0; k < 31; k++)
            sprites[32 * k + 1] = static_cast<uint8_t>(k), sprites[32 * k + 2] = static_cast<uint8_t>(40 + 5 * k);
        s.blocks = {{0x8400, sprites}, {0xA000, pattern(0x400, 7, 1)}, {0xA400, pattern(0x400, 3, 0)}};
        s.pokes = {{0xC028, 0x40}, {0xC029, 0x02}, {0xC01D, 1}};
        s.irq_enable = 0xC01F;
        std::vector<uint8_t> sound = congo_sound();
        // CPU2 must already be at least as long as the sound program, because the copy does not
        // grow it.
        std::copy(sound.begin(), sound.end(), im[MEMREGION_CPU2].begin());
    } else {
        s.ram = 0x6000;
        std::vector<uint8_t> sprites = pattern(0x100, 11, 3);
        // The 64 four-byte entries fill the 0x100 bytes exactly; byte 0 runs from 30 to 219 and
        // the other three stay patterned.
        for (int k = 0; k < 64; k++) sprites[4 * k] = static_cast<uint8_t>(30 + 3 * k);
        s.blocks = {{0x8000, pattern(0x400, 7, 1)}, {0xA000, sprites}};
        s.pokes = {{0xFFF8, 0x40}, {0xFFF9, 0x02}, {0xFFFA, 1}, {0xFFFB, 1}};
        s.irq_enable = 0xFFF0;
    }
    build_scene_program(s, im[MEMREGION_CPU1]);
    return im;
}

void BM_ZaxxonFrames(benchmark::State& state) {
    benchframes::run_frames(state, "zaxxon", images("zaxxon", false), static_cast<int>(state.range(0)), 1);
}
void BM_CongoFrames(benchmark::State& state) {
    benchframes::run_frames(state, "congo", images("congo", true), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_ZaxxonFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CongoFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
