// Whole-machine speed of the Track & Field sound board's families: Track &
// Field, Hyper Sports, Road Fighter, Super Basketball and Yie Ar Kung-Fu,
// each with a full character layer, sprites and a sound program that keeps
// a tone playing and speaks again whenever the speech chip falls idle, run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/hyperspt_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/sbasketb_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/trackfld_scenes.cpp"
#include "../tests/support/yiear_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

// A tone through `tone_writes`, then a loop: speak phrase 0 when the busy
// bit reads clear, and feed the timer to the DAC.
std::vector<uint8_t> speaking_program(bool variant3) {
    vt::Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    for (uint8_t b : {0x80, 0x10, 0x90}) {
        z.ld_a_n(b);
        if (variant3) {
            z.ld_mem_a(0xE001);
            z.ld_mem_a(0xE002);
        } else {
            z.ld_mem_a(0xA000);
        }
    }
    z.label("loop");
    if (variant3) {
        z.ld_a_mem(0x8000);
        z.byte(0xE6), z.byte(0x04);  // AND 4
    } else {
        z.ld_a_mem(0xE002);
        z.byte(0xE6), z.byte(0x10);  // AND 0x10
    }
    z.jp_nz("dac");
    if (variant3) {
        z.ld_mem_a(0xA000);  // phrase 0
        z.ld_mem_a(0xC010);  // start line up
        z.ld_mem_a(0xC000);  // and down
    } else {
        z.ld_mem_a(0xE004);
        z.ld_mem_a(0xE103);
        z.ld_mem_a(0xE003);
    }
    z.label("dac");
    z.ld_a_mem(0x8000);
    z.ld_mem_a(0xE000);
    z.jp("loop");
    return z.image();
}

void full_speech_rom(vt::RegionImages& r, uint32_t region) {
    auto it = r.find(region);
    if (it == r.end()) return;
    vt::trackfld::fill_speech(it->second);
}

void BM_TrackfldFrames(benchmark::State& state) {
    vt::trackfld::Scene s;
    for (uint16_t c = 0; c < 2048; c += 3) s.cells.push_back({c, static_cast<uint8_t>(c % 200 + 1)});
    for (int i = 0; i < 32; i++)
        s.sprites.push_back({static_cast<uint8_t>(0x40 | i % 16), static_cast<uint8_t>(30 + 6 * i),
                             static_cast<uint8_t>(8 * i), static_cast<uint8_t>(1 + i % 2)});
    vt::RegionImages images = vt::trackfld::regions("trackfld", s);
    const std::vector<uint8_t> sound = speaking_program(false);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin());
    benchframes::run_frames(state, "trackfld", images, static_cast<int>(state.range(0)));
}

void BM_HypersptFrames(benchmark::State& state, const char* game) {
    vt::hyperspt::Scene s;
    for (uint16_t c = 0; c < 2048; c += 3) s.cells.push_back({c, static_cast<uint8_t>(c % 200 + 1)});
    for (int i = 0; i < 48; i++)
        s.sprites.push_back({static_cast<uint8_t>(0x40 | i % 16), static_cast<uint8_t>(30 + 4 * i),
                             static_cast<uint8_t>(1 + i % 2), static_cast<uint8_t>(5 * i)});
    vt::RegionImages images = vt::hyperspt::regions(game, s);
    const std::vector<uint8_t> sound = speaking_program(true);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin());
    // Road Fighter speaks from its colour PROMs.
    benchframes::run_frames(state, game, images, static_cast<int>(state.range(0)));
}

void BM_SbasketbFrames(benchmark::State& state) {
    vt::sbasketb::Scene s;
    s.scroll = 9;
    for (uint16_t c = 0; c < 1024; c += 2) s.cells.push_back({c, static_cast<uint8_t>(c % 200 + 1)});
    for (int i = 0; i < 64; i++)
        s.sprites.push_back({static_cast<uint8_t>(1 + i % 2), static_cast<uint8_t>(i % 16), static_cast<uint8_t>(3 * i + 4),
                             static_cast<uint8_t>(20 + 3 * i)});
    vt::RegionImages images = vt::sbasketb::regions(s);
    const std::vector<uint8_t> sound = speaking_program(true);
    std::copy(sound.begin(), sound.end(), images[MEMREGION_CPU2].begin());
    full_speech_rom(images, MEMREGION_SOUND1);
    benchframes::run_frames(state, "sbasketb", images, static_cast<int>(state.range(0)));
}

void BM_YiearFrames(benchmark::State& state) {
    vt::yiear::Scene s;
    s.control = 0x06;
    for (uint16_t c = 0; c < 1024; c += 2) s.cells.push_back({c, static_cast<uint8_t>(c % 200 + 1)});
    for (int i = 0; i < 24; i++)
        s.sprites.push_back({0x40, static_cast<uint8_t>(30 + 8 * i), static_cast<uint8_t>(9 * i), static_cast<uint8_t>(1 + i % 2)});
    using vt::step_write;
    s.steps = {step_write(0x4800, 0x80), step_write(0x4900, 0), step_write(0x4800, 0x10), step_write(0x4900, 0),
               step_write(0x4800, 0x90), step_write(0x4900, 0), step_write(0x4A00, 2)};
    vt::RegionImages images = vt::yiear::regions("yiear", s);
    // Speak again every frame: the phrase restarts from the IRQ routine.
    vt::M6809BoardScene m = vt::yiear::main_scene(s);
    m.irq_steps.push_back(vt::step_write(0x4B00, 0));
    const std::vector<uint8_t> program = vt::build_m6809_scene(m);
    std::copy(program.begin(), program.end(), images[MEMREGION_CPU1].begin() + 0x8000);
    benchframes::run_frames(state, "yiear", images, static_cast<int>(state.range(0)));
}

BENCHMARK(BM_TrackfldFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HypersptFrames, hyperspt, "hyperspt")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_HypersptFrames, roadf, "roadf")->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SbasketbFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_YiearFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
