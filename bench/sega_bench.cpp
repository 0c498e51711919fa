// Whole-machine speed of the Sega G80 boards, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second. The vector board walks a table of 40 symbols
// of 8 strokes each, which the vector engine draws every frame. The raster
// boards show a full screen of characters over tiles; Monster Bash's N7751 plays its speech ROM
// through the DAC and its organ plays a note; Sindbad Mystery's sound Z80
// takes a command and plays an SN76496 tone. Turbo renders its road, sprites
// and characters pixel by pixel.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/mcs48_emitter.h"
#include "../tests/support/sega_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_SpacfuryFrames(benchmark::State& state) {
    std::vector<uint8_t> ram(0x1000, 0);
    auto put = [&](size_t at, const std::vector<uint8_t>& bytes) {
        for (size_t i = 0; i < bytes.size(); i++) ram[at + i] = bytes[i];
    };
    for (int i = 0; i < 40; i++)
        put(10 * i, vt::sega_symbol(static_cast<uint8_t>(i == 39 ? 0x81 : 0x01), static_cast<uint16_t>(560 + 24 * i),
                                    static_cast<uint16_t>(700 + 17 * i), 0x400, static_cast<uint16_t>(25 * i), 40));
    for (int k = 0; k < 8; k++)
        put(0x400 + 4 * k,
            vt::sega_stroke(static_cast<uint8_t>(0x01 | (2 * (k + 5)) | (k == 7 ? 0x80 : 0)), 120,
                            static_cast<uint16_t>(128 * k)));
    vt::SegaScene scene;
    scene.blocks = {{0xE000, ram}};
    const vt::RegionImages images = vt::sega_images(game_list[vt::find_game("spacfury")], scene);
    benchframes::run_frames(state, "spacfury", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SpacfuryFrames)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

vt::RegionImages raster_images(const char* name, std::vector<std::pair<uint8_t, uint8_t>> ports) {
    vt::SegaScene s;
    std::vector<uint8_t> cells(0x380), chars(0x800), colours(64);
    for (size_t i = 0; i < cells.size(); i++) cells[i] = static_cast<uint8_t>(i * 13);
    for (size_t i = 0; i < chars.size(); i++) chars[i] = static_cast<uint8_t>(i * 29 + (i >> 5));
    for (size_t i = 0; i < colours.size(); i++) colours[i] = static_cast<uint8_t>(i * 37 + 1);
    s.blocks = {{0xE800, chars}, {0xF800, chars}, {0xE000, cells}};
    ports.push_back({static_cast<uint8_t>(std::string(name) == "sindbadm" ? 0x43 : 0xBF), 0x02});
    s.port_writes = ports;
    s.late_frame = 2;
    s.late_pokes.clear();
    for (int i = 0; i < 64; i++)
        s.late_pokes.push_back({static_cast<uint16_t>(0xF000 + i), colours[static_cast<size_t>(i)]});
    s.frame_reads = {0xF8};
    const GameEntry* g = game_list[vt::find_game(name)];
    vt::RegionImages images = vt::sega_images(g, s);
    for (size_t i = 0; i < images[MEMREGION_USER1].size(); i++) images[MEMREGION_USER1][i] = static_cast<uint8_t>(i * 7);
    for (int set = 1; set <= 4; set++)
        vt::encode_gfx_set(images, g, set, [](int code, int x, int y) { return (x + y + code) % 4; });
    return images;
}

void BM_MonsterbFrames(benchmark::State& state) {
    vt::RegionImages images = raster_images("monsterb", {{0xBC, 0x80}, {0x0C, 0x19}});
    using namespace vt::mcs48;
    vt::Mcs48Emitter e;
    e.jmp("start");
    e.org(0x10);
    e.label("start");
    e.mov_a(2);
    e.op(0x3F);  // MOVD P7,A: bit 12 clear
    e.mov_r(6, 0);
    e.label("loop");
    e.reg(MOV_A_R, 6);
    e.op(0x3C);  // MOVD P4,A
    e.op(INS_A_BUS);
    e.outl_p1();
    e.reg(INC_R, 6);
    e.jmp("loop");
    images[MEMREGION_CPU2] = e.image();
    images[MEMREGION_CPU2].resize(0x1000);
    for (size_t i = 0; i < images[MEMREGION_SOUND1].size(); i++) images[MEMREGION_SOUND1][i] = static_cast<uint8_t>(i * 31);
    images[MEMREGION_SOUND2][1] = 0xFC;
    benchframes::run_frames(state, "monsterb", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MonsterbFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SindbadmFrames(benchmark::State& state) {
    vt::RegionImages images = raster_images("sindbadm", {{0x41, 0x80}, {0x80, 0x01}});
    vt::SoundProgram p;
    p.ram = 0x8000;
    p.command = 0xE000;
    p.ay_address = 0xA000;
    p.ay_data = 0xA000;
    images[MEMREGION_CPU2].assign(0x2000, 0);
    vt::build_sound_program(p, images[MEMREGION_CPU2]);
    images[MEMREGION_CPU2].resize(0x2000);
    benchframes::run_frames(state, "sindbadm", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SindbadmFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Turbo: the road with 16 sprites of 30-pixel rows over it, characters and
// the dashboard, every frame.
void BM_TurboFrames(benchmark::State& state) {
    vt::SegaScene s;
    s.ram = 0xF000;
    for (uint16_t c : {uint16_t{0xF803}, uint16_t{0xF903}, uint16_t{0xFA03}}) s.blocks.push_back({c, {0x80}});
    s.blocks.push_back({0xFB03, {0x92}});
    const std::vector<std::pair<uint16_t, uint8_t>> regs = {{0xF800, 0x10}, {0xF801, 0x60}, {0xF802, 0x83},
                                                            {0xF900, 0x35}, {0xF901, 0x9C}, {0xF902, 0x52},
                                                            {0xFA02, 0x30}, {0xFB02, 0x03}};
    for (const auto& [a, v] : regs) s.blocks.push_back({a, {v}});
    std::vector<uint8_t> sprites(256, 0), positions(512, 0), cells(0x380);
    for (int n = 0; n < 16; n++) {
        uint8_t* b = &sprites[static_cast<size_t>(16 * n)];
        b[0] = static_cast<uint8_t>(10 + 10 * n), b[1] = static_cast<uint8_t>(80 + 8 * n), b[2] = 64, b[3] = 4, b[4] = 32;
        b[6] = static_cast<uint8_t>(n * 16);
    }
    for (int n = 0; n < 8; n++)
        positions[static_cast<size_t>(30 + 25 * n)] |= static_cast<uint8_t>(1 << n),
            positions[static_cast<size_t>(256 + 40 + 20 * n)] |= static_cast<uint8_t>(1 << n);
    for (size_t i = 0; i < cells.size(); i++) cells[i] = static_cast<uint8_t>(i * 5);
    s.blocks.push_back({0xA000, sprites});
    s.blocks.push_back({0xB000, positions});
    s.blocks.push_back({0xE000, cells});
    vt::RegionImages images = vt::sega_images(game_list[vt::find_game("turbo")], s);
    uint32_t v = 12345;
    auto next = [&v] { return v = v * 1103515245 + 12345, static_cast<uint8_t>(v >> 16); };
    // Sprite rows of 30 pixels, each ended by a marker nibble.
    for (size_t i = 0; i < images[MEMREGION_GFX1].size(); i++)
        images[MEMREGION_GFX1][i] = (i % 16 == 15) ? 0x40 : static_cast<uint8_t>(next() & 0xBB);
    for (auto& b : images[MEMREGION_GFX2]) b = next();
    for (auto& b : images[MEMREGION_GFX3]) b = next();
    for (auto& b : images[MEMREGION_PROMS]) b = next();
    benchframes::run_frames(state, "turbo", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TurboFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
