// Whole-machine speed of the Sega System 1 boards, on test entries of the
// standard machine and the Monster Land machine: a synthetic program that
// fills the tile RAM, the palette RAM and all 32 sprite records (sprites
// drawn pixel by pixel, colliding), the sound CPU playing both SN76496; run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/core/stub_game.h"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"
#include "core/romload.h"
#include "drivers/system1.h"

namespace {

using namespace vt;

#define S1_ROMS(name, cpu1, tiles)                                                                              \
    ROM_REGION(cpu1, MEMREGION_CPU1), ROM_LOAD(name ".cpu1.0", 0, cpu1, 0), ROM_REGION(0x10000, MEMREGION_CPU2), \
        ROM_LOAD(name ".cpu2.0", 0, 0x10000, 0), ROM_REGION(tiles, MEMREGION_GFX1 | MEMREGION_DISPOSE),          \
        ROM_LOAD(name ".gfx1.0", 0, tiles, 0), ROM_REGION(0x8000, MEMREGION_GFX2),                             \
        ROM_LOAD(name ".gfx2.0", 0, 0x8000, 0)
const RomModule rom_s[] = {S1_ROMS("b1s", 0x10000, 0xC000), ROM_LIST_END()};
const RomModule rom_wbml[] = {S1_ROMS("b1w", 0x40000, 0x18000), ROM_LIST_END()};
#undef S1_ROMS

GameEntry entry(const char* name, MachineDescription* m, const RomModule* rom, const InputPortTemplate* ports) {
    GameEntry g = stub_game_entry("system1", name, name, m, rom);
    g.input_ports = ports;
    g.flags = GAME_NO_COCKTAIL_FLIP;
    return g;
}
const GameEntry b_s = entry("b1s", &machine_system1_s, rom_s, input_ports_starjack);
const GameEntry b_wbml = entry("b1w", &machine_system1_wbml, rom_wbml, input_ports_wbml);

std::vector<uint8_t> pattern(size_t n, int mul, int add) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = static_cast<uint8_t>(i * static_cast<size_t>(mul) + static_cast<size_t>(add));
    return v;
}

// 32 sprites of 24 lines, 16 pixels wide, in a loose grid that overlaps.
std::vector<uint8_t> sprites() {
    std::vector<uint8_t> s(0x200, 0);
    for (int k = 0; k < 32; k++) {
        uint8_t* r = &s[16 * k];
        const int x = 12 + 28 * (k % 8), top = 16 + 44 * (k / 8);
        r[0] = static_cast<uint8_t>(top), r[1] = static_cast<uint8_t>(top + 24);
        r[2] = static_cast<uint8_t>((x & 0x7F) << 1), r[3] = static_cast<uint8_t>(x >> 7);
        r[4] = 0x10, r[5] = 0, r[6] = static_cast<uint8_t>(0x100 * (k % 4)), r[7] = static_cast<uint8_t>(k % 4);
    }
    return s;
}

std::vector<uint8_t> sound_program() {
    Z80Emitter e(0);
    e.di();
    e.ld_sp_nn(0x8800);
    for (uint16_t chip : {uint16_t(0xA000), uint16_t(0xC000)})
        for (uint8_t v : {0x80, 0x10, 0x90, 0xA4, 0x08, 0xB2}) e.ld_a_n(v), e.ld_mem_a(chip);
    e.label("loop");
    e.jr("loop");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x10000, 0);
    return rom;
}

RegionImages images(const GameEntry* game, bool wbml) {
    RegionImages im = blank_regions(game);
    for (auto& [region, bytes] : im)
        if (region >= MEMREGION_GFX1) bytes = pattern(bytes.size(), 37, static_cast<int>(region));
    // Sprite rows of eight bytes then an end marker.
    std::vector<uint8_t>& sp = im[MEMREGION_GFX2];
    for (size_t i = 0; i < sp.size(); i++) sp[i] = (i % 16) == 8 ? 0xFF : static_cast<uint8_t>(0x12 + (i % 13));
    Z80BoardScene s;
    s.ram = 0xC000;
    s.blocks = {{0xD000, sprites()}, {0xD800, pattern(0x600, 7, 3)}};
    if (wbml) {
        s.port_writes = {{0x16, 0x00}};
        s.blocks.push_back({0xE000, pattern(0x1000, 5, 1)});
    } else {
        s.blocks.push_back({0xE000, pattern(0x800, 5, 1)});
        s.blocks.push_back({0xE800, pattern(0x700, 3, 2)});
    }
    std::vector<uint8_t> program(0x10000, 0);
    build_scene_program(s, program);
    std::vector<uint8_t>& cpu1 = im[MEMREGION_CPU1];
    for (size_t i = 0; i < program.size() && i < cpu1.size(); i++) cpu1[i] = program[i];
    if (wbml)  // opcodes read from the upper half
        for (size_t i = 0; i < program.size(); i++) cpu1[cpu1.size() / 2 + i] = program[i];
    im[MEMREGION_CPU2] = sound_program();
    return im;
}

void use_test_list() {
    static const std::vector<const GameEntry*> list = program_list_with({&b_s, &b_wbml});
    game_list = list.data();
}

void BM_System1Frames(benchmark::State& state) {
    use_test_list();
    benchframes::run_frames(state, "b1s", images(&b_s, false), static_cast<int>(state.range(0)), 1);
}
void BM_WbmlFrames(benchmark::State& state) {
    use_test_list();
    benchframes::run_frames(state, "b1w", images(&b_wbml, true), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_System1Frames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WbmlFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
