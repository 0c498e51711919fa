// Whole-machine speed of Super Locomotive, Champion Baseball, Appoooh, Bank
// Panic and Dottori Kun, run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second. Each program fills the screen's layers and sprites once and then
// idles on its interrupts; the sound boards play a tone (and Appoooh its
// ADPCM voice).
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/sega_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

// The result of find_game indexes the list directly, so the name must be one that the list holds.
const GameEntry* game(const char* name) { return game_list[vt::find_game(name)]; }

// Byte i is i * mul + add modulo 256. With an odd mul, 256 bytes in a row take each value once
// before the sequence repeats. For pattern(16, 23, 40) the bytes run 40, 63, 86 and so on, and
// index 10 wraps from 270 to 14.
std::vector<uint8_t> pattern(size_t n, int mul, int add = 0) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = static_cast<uint8_t>(i * static_cast<size_t>(mul) + static_cast<size_t>(add));
    return v;
}

void fill_graphics(vt::RegionImages& images, const GameEntry* g) {
    // The walk ends at the first entry with a null layout, and a driver with no decode table skips
    // it entirely. Pixels form diagonal stripes of values 0 to 4, shifted by one for each code so
    // that neighbouring codes differ.
    for (int set = 0; g->drv->gfxdecodeinfo && g->drv->gfxdecodeinfo[set].layout; set++)
        vt::encode_gfx_set(images, g, set, [](int code, int x, int y) { return (x + y + code) % 5; });
    // The index comes from the element's address within the region. Entry 40 gives 280, stored as
    // 24.
    for (auto& b : images[MEMREGION_PROMS]) b = static_cast<uint8_t>(&b - images[MEMREGION_PROMS].data()) * 7;
}

// A sound Z80 that sets an SN76496 tone at `chip` and idles.
std::vector<uint8_t> tone_program(uint16_t chip, uint16_t stack, size_t size) {
    vt::Z80Emitter z(0);
    // Interrupts stay off until the stack and the tone are set up. The jump to main carries
    // execution past the two handlers placed at fixed addresses.
    z.di();
    z.ld_sp_nn(stack);
    z.jp("main");
    z.org(0x38);
    // Accepting an interrupt disables further ones, so the handler must enable them again or the
    // halt loop would wake only once. EI takes effect after the following instruction, which lets
    // RETI finish first.
    z.ei();
    z.reti();
    z.org(0x66);
    z.retn();
    z.org(0x100);
    z.label("main");
    z.im(1);
    // 0x80 latches tone channel 0 with low period bits 0, 0x10 supplies the upper six bits for a
    // period of 0x100, and 0x90 sets attenuation 0, full volume.
    for (uint8_t b : {uint8_t{0x80}, uint8_t{0x10}, uint8_t{0x90}}) {
        z.ld_a_n(b);
        z.ld_mem_a(chip);
    }
    z.ei();
    z.label("loop");
    z.halt();
    z.jr("loop");
    std::vector<uint8_t> rom = z.image();
    rom.resize(size);
    return rom;
}

void BM_SuprlocoFrames(benchmark::State& state) {
    vt::SegaScene s;
    s.ram = 0xF800;
    std::vector<uint8_t> sprites(0x200, 0);
    for (int n = 0; n < 32; n++) {
        uint8_t* b = &sprites[static_cast<size_t>(16 * n)];
        b[0] = static_cast<uint8_t>(10 + 6 * n), b[1] = static_cast<uint8_t>(40 + 6 * n), b[2] = static_cast<uint8_t>(7 * n);
        b[3] = static_cast<uint8_t>(n % 8), b[4] = 16, b[6] = static_cast<uint8_t>(n * 32);
    }
    s.blocks = {{0xC000, sprites}, {0xF000, pattern(0x700, 5)}};
    // One block per byte, 0xF7E0 to 0xF7FF, ending just below the scene's RAM at 0xF800.
    for (int r = 0; r < 32; r++) s.blocks.push_back({static_cast<uint16_t>(0xF7E0 + r), {static_cast<uint8_t>(r * 3)}});
    s.blocks.push_back({0xE800, {0x01}});
    vt::RegionImages images = vt::sega_images(game("suprloco"), s);
    for (size_t i = 0; i < 0x6000; i++) images[MEMREGION_GFX1][i] = static_cast<uint8_t>(i * 13);
    for (size_t i = 0; i < images[MEMREGION_GFX2].size(); i++)
        images[MEMREGION_GFX2][i] = (i % 16 == 15) ? 0xFF : static_cast<uint8_t>(i * 3 + 0x11);
    for (auto& b : images[MEMREGION_PROMS]) b = static_cast<uint8_t>(&b - images[MEMREGION_PROMS].data()) * 7;
    images[MEMREGION_CPU2] = tone_program(0xA000, 0x8800, 0x8000);
    benchframes::run_frames(state, "suprloco", images, static_cast<int>(state.range(0)));
}
// Arg is the frame count read back through range(0), and rates are taken from wall-clock time.
BENCHMARK(BM_SuprlocoFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChampbasFrames(benchmark::State& state) {
    vt::SegaScene s;
    s.ram = 0x8800;
    s.blocks = {{0xA000, {0x01}}, {0x8000, pattern(0x400, 3)}, {0x8400, pattern(0x400, 1)},
                {0x8FF0, pattern(16, 9)}, {0xA060, pattern(16, 23, 40)}};
    // Each register number goes to 0x7001 before its value goes to 0x7000, so the order of the
    // blocks matters. In AY-3-8910 terms this is period 0x100 on channel A, tone A alone enabled,
    // at full fixed volume.
    for (auto [reg, val] : std::vector<std::pair<uint8_t, uint8_t>>{{0, 0x00}, {1, 0x01}, {7, 0x3E}, {8, 0x0F}}) {
        s.blocks.push_back({0x7001, {reg}});
        s.blocks.push_back({0x7000, {val}});
    }
    vt::RegionImages images = vt::sega_images(game("champbas"), s);
    fill_graphics(images, game("champbas"));
    // The sound CPU plays a DAC square.
    vt::Z80Emitter z(0);
    z.di();
    z.label("loop");
    for (uint8_t v : {uint8_t{0x3F}, uint8_t{0x00}}) {
        z.ld_a_n(v);
        z.ld_mem_a(0xC000);
        // LD B,200, then below a DJNZ that branches to itself. The wait takes 199 * 13 + 8 = 2595
        // cycles, which sets the length of each half of the square.
        z.byte(0x06), z.byte(200);
        z.label(v ? "w1" : "w0");
        z.byte(0x10), z.byte(0xFE);
    }
    z.jp("loop");
    images[MEMREGION_CPU2] = z.image();
    images[MEMREGION_CPU2].resize(0x6000);
    benchframes::run_frames(state, "champbas", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ChampbasFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AppooohFrames(benchmark::State& state) {
    vt::SegaScene s;
    s.ram = 0xE000;
    s.blocks = {{0xF020, pattern(0x3E0, 3)}, {0xF420, pattern(0x3E0, 1)}, {0xF820, pattern(0x3E0, 7)},
                {0xFC20, pattern(0x3E0, 5)}, {0xF000, pattern(32, 29, 16)}, {0xF800, pattern(32, 31, 40)}};
    s.port_writes = {{0x04, 0x01}, {0x00, 0x80}, {0x00, 0x10}, {0x00, 0x90}, {0x03, 0x01}};
    vt::RegionImages images = vt::sega_images(game("appoooh"), s);
    fill_graphics(images, game("appoooh"));
    auto& rom = images[MEMREGION_SOUND1];
    // Eight bytes of 0x99 alternate with eight of 0x77, so the nibble value changes every 16
    // nibbles.
    for (size_t k = 0; k < rom.size(); k++) rom[k] = (k & 8) ? 0x77 : 0x99;
    benchframes::run_frames(state, "appoooh", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_AppooohFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BankpFrames(benchmark::State& state) {
    vt::SegaScene s;
    s.ram = 0xE000;
    s.blocks = {{0xF000, pattern(0x400, 3)}, {0xF400, pattern(0x400, 1)}, {0xF800, pattern(0x400, 7)},
                {0xFC00, pattern(0x400, 5)}};
    s.port_writes = {{0x07, 0x10}, {0x05, 20}, {0x00, 0x80}, {0x00, 0x10}, {0x00, 0x90}};
    vt::RegionImages images = vt::sega_images(game("bankp"), s);
    fill_graphics(images, game("bankp"));
    benchframes::run_frames(state, "bankp", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BankpFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DotrikunFrames(benchmark::State& state) {
    vt::SegaScene s;
    s.ram = 0x8600;
    s.port_writes = {{0x00, 0x0C}};
    // The 0x600 bytes end at 0x85FF, directly below the program's RAM at 0x8600.
    s.blocks = {{0x8000, pattern(0x600, 37)}};
    benchframes::run_frames(state, "dotrikun", vt::sega_images(game("dotrikun"), s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DotrikunFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
