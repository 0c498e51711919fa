// Whole-machine speed of the Fast Freddie, Crazy Climber, Swimmer, Wiping
// and Cop 01 boards: a synthetic program that fills the video, colour and
// sprite memory and sets the sound going (the audio CPU commanded through its
// latch), run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

// Returns n bytes of i * mul + add cut to eight bits, so pattern(0x400, 7, 1) starts 1, 8, 15 and
// first wraps at i = 37, where 260 becomes 4. The multipliers passed in this file are odd, so a
// fill of 256 bytes or more goes through all 256 values before it repeats.
std::vector<uint8_t> pattern(size_t n, int mul, int add) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = static_cast<uint8_t>(i * static_cast<size_t>(mul) + static_cast<size_t>(add));
    return v;
}

// Graphics, PROM and sample regions get patterned bytes; the programs go to
// the CPU regions.
RegionImages board_images(const char* name, const Z80BoardScene& game, const std::vector<uint8_t>& sound) {
    const GameEntry* entry = game_list[find_game(name)];
    RegionImages im = blank_regions(entry);
    // The test relies on the CPU regions being numbered below MEMREGION_GFX1. A fill keeps the
    // region's size and starts from the region's own number, so neighbouring regions do not hold
    // the same bytes.
    for (auto& [region, bytes] : im)
        if (region >= MEMREGION_GFX1) bytes = pattern(bytes.size(), 37, static_cast<int>(region));
    build_scene_program(game, im[MEMREGION_CPU1]);
    // The count test keeps operator[] from adding an empty CPU2 region on a board without one. The
    // copy stops at the shorter of program and region, and an empty program, as Crazy Climber
    // passes, copies nothing.
    if (im.count(MEMREGION_CPU2))
        for (size_t i = 0; i < sound.size() && i < im[MEMREGION_CPU2].size(); i++) im[MEMREGION_CPU2][i] = sound[i];
    return im;
}

std::vector<uint8_t> sound_program(const SoundProgram& p) {
    std::vector<uint8_t> rom;
    build_sound_program(p, rom);
    return rom;
}

// Fills four-byte sprite entries, so bytes must be a multiple of four. As i is a byte offset, the
// values step by 24, 1, 20 and 28 from one entry to the next: the second entry (i = 4) is 64, 2,
// 80, 58. With 32 bytes nothing wraps; the 256 bytes for Cop 01 first wrap at i = 36, where 40 +
// 216 becomes 0.
std::vector<uint8_t> sprites(size_t bytes) {
    std::vector<uint8_t> s(bytes);
    for (size_t i = 0; i < bytes; i += 4) {
        s[i] = static_cast<uint8_t>(40 + 6 * i);
        s[i + 1] = static_cast<uint8_t>(i / 4 + 1);
        s[i + 2] = static_cast<uint8_t>(60 + 5 * i);
        s[i + 3] = static_cast<uint8_t>(30 + 7 * i);
    }
    return s;
}

RegionImages fastfred_images() {
    Z80BoardScene s;
    s.ram = 0xC000;
    // The 64 bytes at 0xD800 end at 0xD83F, so the sprite entries follow them directly.
    s.blocks = {{0xD000, pattern(0x400, 7, 1)}, {0xD800, pattern(64, 3, 0)}, {0xD840, sprites(32)}};
    s.pokes = {{0xF800, 0x40}};
    s.reads = {0xF800};
    s.irq_enable = 0xF001;
    SoundProgram p;
    p.ram = 0x2000;
    p.command = 0x3000;
    p.ay_address = 0x5000;
    p.ay_data = 0x5001;
    return board_images("fastfred", s, sound_program(p));
}

RegionImages cclimber_images() {
    Z80BoardScene s;
    s.ram = 0x6000;
    s.blocks = {{0x9000, pattern(0x400, 7, 1)}, {0x9C00, pattern(0x400, 5, 0)}, {0x9800, pattern(32, 3, 1)},
                {0x9880, sprites(32)}, {0x8800, pattern(256, 11, 0)}, {0x98DC, {0, 3, 80, 90}}};
    // The writes go in pairs, port 0x08 picking an AY register and port 0x09 giving its value, so
    // their order matters. Register 7 takes 0x3E, whose one clear bit among the low six lets
    // through tone A alone, and register 8 takes 15, full volume on that channel.
    s.port_writes = {{0x08, 0}, {0x09, 0x40}, {0x08, 7}, {0x09, 0x3E}, {0x08, 8}, {0x09, 15}, {0x08, 14}, {0x09, 3}};
    s.pokes = {{0xA800, 0xD0}, {0xB000, 31}};
    s.late_pokes = {{0xA004, 1}};
    s.irq_enable = 0xA000;
    return board_images("cclimber", s, {});
}

RegionImages swimmer_images() {
    Z80BoardScene s;
    s.ram = 0x8000;
    // The layout matches cclimber_images except that the last four bytes go to 0x98FC, not 0x98DC.
    s.blocks = {{0x9000, pattern(0x400, 7, 1)}, {0x9C00, pattern(0x400, 5, 0)}, {0x9800, pattern(32, 3, 1)},
                {0x9880, sprites(32)}, {0x8800, pattern(256, 11, 0)}, {0x98FC, {1, 3, 80, 90}}};
    s.pokes = {{0xA003, 1}, {0xA800, 0x20}};
    s.irq_enable = 0xA000;
    SoundProgram p;
    p.ram = 0x2000;
    p.command = 0x3000;
    p.ay_port = true;
    // The address port is the higher of the two here; Cop 01 has them the other way round.
    p.ay_address = 0x01;
    p.ay_data = 0x00;
    return board_images("swimmer", s, sound_program(p));
}

RegionImages wiping_images() {
    Z80BoardScene s;
    s.ram = 0xB000;
    s.blocks = {{0x8000, pattern(0x400, 7, 1)}, {0x8400, pattern(0x400, 5, 0)}, {0x8800, pattern(0x180, 13, 3)}};
    s.pokes = {{0xA003, 1}};
    s.irq_enable = 0xA000;
    // The sound CPU sets all eight voices looping at different pitches.
    Z80BoardScene snd;
    snd.ram = 0x9800;
    // Voice v has eight bytes from 0x4000 + 8 * v, of which offsets 4 to 6 are not written. Voice
    // 2, for example, gets 0x4010 = 2, 0x4011 = 3, 0x4012 = 1, 0x4013 = 2 and 0x4017 = 15.
    for (uint16_t v = 0; v < 8; v++) {
        const uint16_t r = static_cast<uint16_t>(0x4000 + 8 * v);
        snd.pokes.insert(snd.pokes.end(), {{r, static_cast<uint8_t>(v)}, {static_cast<uint16_t>(r + 1), 3},
                                           {static_cast<uint16_t>(r + 2), 1}, {static_cast<uint16_t>(r + 3), static_cast<uint8_t>(v)},
                                           {static_cast<uint16_t>(r + 7), 15}});
    }
    snd.irq_enable = 0xA001;
    std::vector<uint8_t> sound;
    // The scene builder starts from an empty vector here, and board_images then copies the result
    // into CPU2; the main program is built straight into CPU1.
    build_scene_program(snd, sound);
    return board_images("wiping", s, sound);
}

RegionImages cop01_images() {
    Z80BoardScene s;
    s.ram = 0xC000;
    s.blocks = {{0xD000, pattern(0x800, 7, 1)}, {0xD800, pattern(0x800, 5, 0)}, {0xE000, sprites(256)},
                {0xF000, pattern(0x400, 3, 0)}};
    s.port_writes = {{0x41, 77}, {0x42, 1}, {0x44, 0x40}};
    SoundProgram p;
    p.ram = 0xC000;
    p.command_port = true;
    // With command_port set, 0x06 is a port number, where the other sound programs here give a
    // memory address.
    p.command = 0x06;
    p.shift_command = true;
    p.ay_port = true;
    p.ay_address = 0x00;
    p.ay_data = 0x01;
    return board_images("cop01", s, sound_program(p));
}

void run_frames(benchmark::State& state, const char* name, const RegionImages& images) {
    // The ROM report's warnings (no checksums known) lengthen the
    // start-up screens by a frame, so the run may end a frame early.
    benchframes::run_frames(state, name, images, static_cast<int>(state.range(0)), 1);
}

void BM_FastfredFrames(benchmark::State& state) { run_frames(state, "fastfred", fastfred_images()); }
void BM_CclimberFrames(benchmark::State& state) { run_frames(state, "cclimber", cclimber_images()); }
void BM_SwimmerFrames(benchmark::State& state) { run_frames(state, "swimmer", swimmer_images()); }
void BM_WipingFrames(benchmark::State& state) { run_frames(state, "wiping", wiping_images()); }
void BM_Cop01Frames(benchmark::State& state) { run_frames(state, "cop01", cop01_images()); }
// Arg(3000) is what run_frames reads as state.range(0), the number of frames. UseRealTime bases
// the rates on wall-clock time instead of CPU time.
BENCHMARK(BM_FastfredFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CclimberFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SwimmerFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WipingFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Cop01Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
