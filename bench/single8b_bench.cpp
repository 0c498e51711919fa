// Whole-machine speed of the second group of single 8-bit boards, each on
// its synthetic program with sound on, run headless through the launcher
// with frame skipping and throttling off, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/aeroboto_scenes.cpp"
#include "../tests/support/airbustr_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/citycon_scenes.cpp"
#include "../tests/support/exerion_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/pinbo_scenes.cpp"
#include "../tests/support/psychic5_scenes.cpp"
#include "../tests/support/spiders_scenes.cpp"
#include "../tests/support/stactics_scenes.cpp"
#include "../tests/support/i8080_emitter.cpp"
#include "../tests/support/i8080_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

// Air Buster: three Z80s in 100 slices a frame, both layers covered, 64
// sprites, the YM2203 tone and an OKIM6295 sample playing.
void BM_AirbustrFrames(benchmark::State& state) {
    vt::AirbustrScene s;
    s.fg_fill = 9;
    for (int c = 0; c < 0x400; c += 7) s.fg.push_back({c, 0});
    for (int i = 0; i < 64; i++)
        vt::airbustr_sprite(s, i, static_cast<uint8_t>((i % 16) << 4), static_cast<uint8_t>(10 + 3 * i),
                            static_cast<uint8_t>(20 + 2 * i), static_cast<uint8_t>(1 + i % 30));
    s.sound_ports = {{0x02, 0}, {0x03, 100}, {0x02, 7}, {0x03, 0x3E}, {0x02, 8}, {0x03, 0x0F}, {0x04, 0x81}, {0x04, 0x10}};
    benchframes::run_frames(state, "airbustr", vt::airbustr_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_AirbustrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Psychic 5: the background scrolled and dimmed (its palette recomputed
// every frame), 32 sprites, a filled foreground and the YM2203 tone.
void BM_Psychic5Frames(benchmark::State& state) {
    vt::Psychic5Scene s;
    s.scroll_x = 77;
    s.scroll_y = 20;
    s.sound_command = 50;
    for (int c = 0; c < 0x400; c += 3) s.fg.push_back({c, {static_cast<uint8_t>(1 + c % 14), static_cast<uint8_t>(c % 16)}});
    for (int i = 0; i < 32; i++)
        s.sprites.push_back({static_cast<uint8_t>(20 + 6 * i), static_cast<uint8_t>(10 + 7 * i),
                             static_cast<uint8_t>(i % 3 ? 0x00 : 0x08), static_cast<uint8_t>(1 + i), static_cast<uint8_t>(i % 16)});
    benchframes::run_frames(state, "psychic5", vt::psychic5_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Psychic5Frames)->Arg(2690)->Unit(benchmark::kMillisecond)->UseRealTime();

// Exerion: the whole character layer drawn every frame, the sprite RAM
// full of entries of both sizes, an AY tone.
void BM_ExerionFrames(benchmark::State& state) {
    vt::ExerionScene s;
    for (int c = 0; c < 0x800; c += 2) s.chars.push_back({c, static_cast<uint8_t>(1 + c % 200)});
    for (int i = 0; i < 32; i++) {
        const uint8_t e[4] = {static_cast<uint8_t>(i % 4 == 0 ? 0x08 : 0x02), static_cast<uint8_t>(40 + 5 * i),
                              static_cast<uint8_t>(0x11 * (i % 15)), static_cast<uint8_t>(20 + 4 * i)};
        s.sprites.insert(s.sprites.end(), e, e + 4);
    }
    s.main.pokes = {{0xD000, 0}, {0xD001, 100}, {0xD000, 7}, {0xD001, 0x3E}, {0xD000, 8}, {0xD001, 0x0F}};
    benchframes::run_frames(state, "exerion", vt::exerion_images("exerion", s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ExerionFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Formation Z: both layers filled and row-scrolled, drawn twice each for
// the wrap, 16 sprites, an AY tone on the sound 6809.
void BM_FormatzFrames(benchmark::State& state) {
    vt::AeroboScene s;
    s.main.setup = [](vt::M6809Emitter& e) {
        // Fill both layers: X from 0x1000 to 0x17FF with the low byte + 1.
        e.ldx_imm(0x1000);
        e.label("fill");
        e.byte(0x1F), e.byte(0x10);  // TFR X,D
        e.byte(0x5C);                // INCB
        e.byte(0xE7), e.byte(0x80);  // STB ,X+
        e.byte(0x8C), e.word(0x1800);  // CMPX #0x1800
        e.bne("fill");
    };
    for (int row = 0; row < 32; row++) {
        s.main.steps.push_back(vt::step_write(static_cast<uint16_t>(0x1800 + row), static_cast<uint8_t>(row * 3)));
        s.main.steps.push_back(vt::step_write(static_cast<uint16_t>(0x1820 + row), static_cast<uint8_t>(row * 5)));
    }
    for (int i = 0; i < 16; i++) {
        const uint8_t e[4] = {static_cast<uint8_t>(40 + 9 * i), static_cast<uint8_t>(1 + i), static_cast<uint8_t>(i),
                              static_cast<uint8_t>(10 + 14 * i)};
        for (int k = 0; k < 4; k++) s.main.steps.push_back(vt::step_write(static_cast<uint16_t>(0x2800 + 4 * i + k), e[k]));
    }
    const uint8_t regs[][2] = {{0, 100}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& rv : regs)
        s.sound_steps.push_back(vt::step_write(0x9000, rv[0])), s.sound_steps.push_back(vt::step_write(0x9001, rv[1]));
    benchframes::run_frames(state, "formatz", vt::aeroboto_images("formatz", s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FormatzFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// City Connection: the background scrolled every frame through its
// half-speed copy, the character pages drawn line by line once, sprites and
// a YM2203 tone.
void BM_CityconFrames(benchmark::State& state) {
    vt::CityconScene s;
    s.scroll = 0x0123;
    for (int c = 0; c < 0x1000; c += 5) s.chars.push_back({c, static_cast<uint8_t>(c % 6)});
    for (int c = 0; c < 0x1000; c += 3) s.bg_cells.push_back({c, static_cast<uint8_t>(c % 200)});
    for (int i = 0; i < 32; i++)
        s.sprites.push_back({static_cast<uint8_t>(30 + 6 * i), static_cast<uint8_t>(0x81 + i), static_cast<uint8_t>(i % 16),
                             static_cast<uint8_t>(10 + 7 * i)});
    const uint8_t regs[][2] = {{0, 50}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& rv : regs)
        s.sound_steps.push_back(vt::step_write(0x6000, rv[0])), s.sound_steps.push_back(vt::step_write(0x6001, rv[1]));
    benchframes::run_frames(state, "citycon", vt::citycon_images("citycon", s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CityconFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Pinbo: the character layer filled (redrawn only where it changes), 32
// sprites, the Z80 playing the command's tone.
void BM_PinboFrames(benchmark::State& state) {
    vt::PinboScene s;
    s.sound_command = 100;
    for (int c = 0; c < 0x400; c += 2) {
        s.main.steps.push_back(vt::step_write(static_cast<uint16_t>(0x0400 + c), static_cast<uint8_t>(c)));
        s.main.steps.push_back(vt::step_write(static_cast<uint16_t>(0x0800 + c), static_cast<uint8_t>(c % 16)));
    }
    for (int i = 0; i < 32; i++) {
        const uint8_t e[4] = {static_cast<uint8_t>(30 + 6 * i), static_cast<uint8_t>(i), static_cast<uint8_t>(i % 16),
                              static_cast<uint8_t>(10 + 7 * i)};
        for (int k = 0; k < 4; k++) s.main.steps.push_back(vt::step_write(static_cast<uint16_t>(0x1000 + 4 * i + k), e[k]));
    }
    benchframes::run_frames(state, "pinbo", vt::pinbo_images("pinbo", s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PinboFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Space Tactics: the four planes combined and shifted every frame, the
// beam in flight at speed 9, the status row and the sight.
void BM_StacticsFrames(benchmark::State& state) {
    vt::StacticsScene s;
    s.main.pokes = {{0x6016, 1}, {0x6061, 1}, {0x6062, 2}, {0x6030, 0x55}, {0x6040, 0}};
    benchframes::run_frames(state, "stactics", vt::stactics_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_StacticsFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Spiders: a filled plane drawn once, then all 7,168 bytes of the three
// planes walked and compared every frame.
void BM_SpidersFrames(benchmark::State& state) {
    vt::SpidersScene s;
    for (uint16_t k = 0; k < 0x400; k += 3) s.steps.push_back(vt::step_write(static_cast<uint16_t>(0x4000 + k), static_cast<uint8_t>(k)));
    benchframes::run_frames(state, "spiders", vt::spiders_images("spiders", s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SpidersFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
