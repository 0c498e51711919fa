// Namco System 86 on synthetic programs: the gated vblank interrupts of the
// two M6809s and the MCU's, inputs read by the MCU reaching the main CPU,
// the main CPU banks, the dip-switch readers, the PCM voices, the video by
// pixel probes and a golden picture, the ROM checks and the refused entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/namcos86.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/samples.h"
#include "drivers/namcos86.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/namco_mcu_scenes.h"
#include "support/namcos86_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

RunResult run_scene(const Scene& sc, int frames, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game("rthunder", board_images(game_list[find_game("rthunder")], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

int mem16(const RunResult& r, size_t cpu, uint32_t a) { return r.cpu_mem(cpu, a) << 8 | r.cpu_mem(cpu, a + 1); }

// ---------------------------------------------------------------------------

TEST(Namcos86Board, InterruptsInputsAndBanks) {
    Scene sc;
    sc.pokes = {{0x6800, 5}, {0x9003, 1}};  // user region bank 5; 0x9003 ignored here
    RunOptions ro;
    ro.keys = {{20, VK_COIN1, true}};
    RunResult r = run_scene(sc, 30, ro);
    EXPECT_NEAR(mem16(r, 0, 0x4400), 30, 1);
    EXPECT_NEAR(mem16(r, 1, 0x0010), 30, 1);
    EXPECT_NEAR(r.cpu_mem(0, 0x4202), 30, 1);  // the MCU's, through the shared RAM
    // Coin 1 (port 0 bit 5, active low) read by the MCU.
    EXPECT_EQ(r.cpu_mem(0, 0x4402) & 0x20, 0);
    EXPECT_EQ(r.cpu_mem(0, 0x4402) & 0x40, 0x40);
    EXPECT_EQ(r.cpu_mem(0, 0x4404), 0x5A);
    // Default dips: A all off, B level select and timer on: dsw0 reads 0xFF.
    EXPECT_EQ(r.cpu_mem(0, 0x4403), 0xFF);
}

TEST(Namcos86Board, WithoutTheEnableWriteOneIrqAfterReset) {
    Scene sc;
    sc.sub_reenables = false;
    RunResult r = run_scene(sc, 12);
    EXPECT_EQ(mem16(r, 1, 0x0010), 1);
    EXPECT_NEAR(mem16(r, 0, 0x4400), 12, 1);
}

TEST(Namcos86Board, DipReadersInterleaveBothSwitches) {
    struct Case {
        uint16_t a, b;
        uint32_t dsw0, dsw1;
    };
    const Case cases[] = {
        {0x00, 0x00, 0xFF, 0xFF},
        {0x40, 0x00, 0x7F, 0xFF},  // dip A bit 6 clears bit 7 of the first read
        {0x80, 0x00, 0xFF, 0x7F},
        {0x01, 0x01, 0xEE, 0xFF},
        {0x00, 0x82, 0xFF, 0xF6},
    };
    for (const Case& c : cases) {
        input_port_set_value(2, c.a);
        input_port_set_value(3, c.b);
        EXPECT_EQ(namcos86_dsw0_r(0), c.dsw0) << c.a << " " << c.b;
        EXPECT_EQ(namcos86_dsw1_r(0), c.dsw1) << c.a << " " << c.b;
    }
}

// ---------------------------------------------------------------------------
// PCM voices

// A voice ROM of 0x40000 bytes: bank 0 with two samples, bank 1 with one.
std::vector<uint8_t> voice_rom() {
    std::vector<uint8_t> v(0x40000, 0);
    auto put16 = [&](size_t at, uint16_t w) {
        v[at] = static_cast<uint8_t>(w >> 8);
        v[at + 1] = static_cast<uint8_t>(w);
    };
    put16(0x0000, 4);  // two entries; the first one's data follows the table
    put16(0x0002, 0x20);
    const uint8_t s0[] = {0xC0, 0x00, 0x03, 0x40, 0xFF};  // 64, then 4 more 64s, -64
    for (size_t i = 0; i < sizeof s0; i++) v[0x04 + i] = s0[i];
    for (size_t i = 0; i < 3000; i++) v[0x20 + i] = i % 8 < 4 ? 0xF0 : 0x10;
    v[0x20 + 3000] = 0xFF;
    put16(0x10000, 2);  // one entry
    for (size_t i = 0; i < 6000; i++) v[0x10002 + i] = i % 12 < 6 ? 0xE0 : 0x20;
    v[0x10002 + 6000] = 0xFF;
    return v;
}

TEST(Namcos86Voices, SelectAndPlayReachThePcm) {
    std::vector<std::pair<int, int>> started;
    sample_start_observer = nullptr;
    static std::vector<std::pair<int, int>>* seen = nullptr;
    seen = &started;
    sample_start_observer = [](int32_t ch, int32_t n) { seen->push_back({ch, n}); };
    Scene sc;
    sc.voice_rom = voice_rom();
    // Mode 0: 0x41 is group 1, number 1 + 2: the first sample of bank 1.
    sc.pokes = {{0x6200, 0x41}, {0x6000, 0}};
    RunResult r = run_scene(sc, 40);
    sample_start_observer = nullptr;
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started[0], std::make_pair(0, 2));
    EXPECT_EQ(namcos86_pcm_mode(), 0);
    EXPECT_EQ(namcos86_bank_count(0), 2);
    EXPECT_EQ(namcos86_bank_count(1), 1);
    // The sample (a 12-sample square) is heard at 6,000 Hz.
    ASSERT_GT(r.pcm.size(), 4000u);
    const double period = mean_period(r.pcm, 200, 2000);
    ASSERT_GT(period, 0);
    EXPECT_NEAR(r.pcm_rate / period, 500.0, 25.0);
}

// The MCU's wavetable voice 0 at frequency register 0x2AAA (24,000 Hz
// samples, 2^20 a cycle: 250 Hz) on a square wave in the wave RAM.
TEST(Namcos86Voices, WavetableVoiceHasItsRegisterPitch) {
    Scene sc;
    namco_mcu::add_square_voice(sc.mcu_pokes);
    EXPECT_NEAR(namco_mcu::voice_pitch(run_scene(sc, 30)), 250.0, 5.0);
}

// A YM2151 note keyed on through the MCU's I/O base sounds; without the key
// on the output stays silent.
TEST(Namcos86Voices, Ym2151NoteThroughTheMcuSounds) {
    auto ym = [](std::vector<Poke>& p, uint8_t reg, uint8_t data) {
        p.push_back({0x2000, reg});
        p.push_back({0x2001, data});
    };
    int64_t energy[2] = {0, 0};
    for (int keyed = 0; keyed < 2; keyed++) {
        Scene sc;
        ym(sc.mcu_pokes, 0x20, 0xC7);  // algorithm 7, both sides
        ym(sc.mcu_pokes, 0x28, 0x4A);
        for (uint8_t op : {0, 8, 16, 24}) {
            ym(sc.mcu_pokes, static_cast<uint8_t>(0x40 + op), 1);
            ym(sc.mcu_pokes, static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
            ym(sc.mcu_pokes, static_cast<uint8_t>(0x80 + op), 0x1F);
        }
        if (keyed) ym(sc.mcu_pokes, 0x08, 0x78);
        RunResult r = run_scene(sc, 20);
        for (int16_t v : r.pcm) energy[keyed] += v < 0 ? -v : v;
    }
    EXPECT_EQ(energy[0], 0);
    EXPECT_GT(energy[1], 100000);
}

// ---------------------------------------------------------------------------
// Video

// Every layer filled with the transparent tile (code 7, pen 7).
std::vector<Fill> clear_layers() { return {{0x0000, 7, 0}, {0x1000, 7, 0}, {0x2000, 7, 0}, {0x3000, 7, 0}}; }

// A 16x16 sprite record at slot n: set 0, cell `cell`, colour, x byte,
// byte 4 flags, byte 8 (priority and size), y byte.
std::vector<Poke> sprite(int n, uint8_t b4, uint8_t cell, uint8_t colour, uint8_t x, uint8_t b8, uint8_t y) {
    const uint16_t at = static_cast<uint16_t>(0x5800 + 16 * n);
    return {{static_cast<uint16_t>(at + 4), b4}, {static_cast<uint16_t>(at + 5), cell},
            {static_cast<uint16_t>(at + 6), static_cast<uint8_t>(colour << 1)}, {static_cast<uint16_t>(at + 7), x},
            {static_cast<uint16_t>(at + 8), b8}, {static_cast<uint16_t>(at + 9), y}};
}

struct VideoCase {
    const char* name;
    std::vector<Fill> fills;
    std::vector<Poke> pokes;
    std::vector<Probe> probes;
};

// A short narrow sprite with cell 1 (code 4, pen 1) at x byte 167 and y
// byte 100 covers screen x 100-115, y 125-140.
std::vector<VideoCase> video_cases() {
    std::vector<VideoCase> v;
    v.push_back({"BackgroundIsPen7OfItsColour", clear_layers(), {{0xA000, 3}}, {{144, 112, tile_rgb(3, 7)}}});
    v.push_back({"EqualPrioritiesDrawLayer0Last",
                 {{0x3000, 1, 1}, {0x2000, 2, 1}, {0x1000, 3, 1}, {0x0000, 4, 1}}, {}, {{144, 112, tile_rgb(1, 4)}}});
    v.push_back({"Layer1UnderLayer0AboveLayers2And3",
                 {{0x3000, 1, 1}, {0x2000, 2, 1}, {0x1000, 3, 1}, {0x0000, 7, 1}}, {}, {{144, 112, tile_rgb(1, 3)}}});
    // Layer 0 at priority 7 (x high byte 0x0E): over a priority-6 sprite,
    // under a priority-7 one.
    {
        std::vector<Fill> f = clear_layers();
        f[0] = {0x0000, 1, 2};
        v.push_back({"Priority7LayerOverPriority6Sprites", f,
                     std::vector<Poke>{{0x9000, 0x0E}} + sprite(0, 0, 1, 3, 167, 6 << 5, 100) +
                         sprite(1, 0, 1, 3, 217, 7 << 5, 100),
                     {{108, 132, tile_rgb(2, 1)}, {158, 132, sprite_rgb(3, 1)}}});
    }
    v.push_back({"WideAndTallSpriteDrawsFourCodes", clear_layers(), sprite(0, 0x80, 1, 5, 167, 0x04, 100),
                 {{104, 113, sprite_rgb(5, 1)},
                  {120, 113, sprite_rgb(5, 2)},
                  {104, 129, sprite_rgb(5, 3)},
                  {120, 129, sprite_rgb(5, 4)}}});
    {
        std::vector<Fill> f = clear_layers();
        f[0] = {0x0000, 1, 1};
        v.push_back({"TileBankChangesLayer0", f, {{0x8C00, 0}}, {{144, 112, tile_rgb(1, 3)}}});
        f = clear_layers();
        f[2] = {0x2000, 1, 1};
        v.push_back({"TileBankLeavesLayer2", f, {{0x8C00, 0}}, {{144, 112, tile_rgb(1, 1)}}});
    }
    v.push_back({"ScreenFlipMovesSprites", clear_layers(),
                 std::vector<Poke>{{0xA000, 3}, {0x5FF6, 1}} + sprite(0, 0, 1, 3, 167, 0, 100),
                 {{268, 92, sprite_rgb(3, 1)}, {108, 132, tile_rgb(3, 7)}}});
    return v;
}

class Namcos86Video : public ::testing::TestWithParam<VideoCase> {};

TEST_P(Namcos86Video, Probes) {
    const VideoCase& c = GetParam();
    Scene sc;
    sc.fills = c.fills;
    sc.pokes = c.pokes;
    RunResult r = run_scene(sc, 8);
    expect_probes(r, c.probes, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, Namcos86Video, ::testing::ValuesIn(video_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One marker tile in layer 0 and one in layer 3, the layers' x scroll
// written every pass of the main loop, so that from the second frame the
// scroll follows the flip. Unflipped, a tile at column c, row r shows at
// x = 8c - (offset + x scroll - 16), y = 8r - (y scroll + 25). Flipped, the
// map is mirrored on the screen and scrolled by v = 240 - offset - x scroll
// and w = 7 - y scroll: x = 280 - ((8c - v) mod 512), y = 216 - ((8r - w) mod 256).
TEST(Namcos86Screen, TileLayersUnderTheScreenFlip) {
    struct Case {
        uint8_t flip;
        int x0, y0, x3, y3;  // top-left corners of the two markers
    };
    // Layer 0 (offset 36): column 30, row 10. Layer 3 (offset 35, x scroll
    // 8): column 30, row 20.
    const Case cases[] = {{0, 220, 55, 213, 135}, {1, 244, 143, 237, 63}};
    for (const Case& c : cases) {
        Scene sc;
        sc.fills = clear_layers();
        sc.pokes = {{0x0000 + 10 * 128 + 30 * 2, 1}, {0x0000 + 10 * 128 + 30 * 2 + 1, 1},
                    {0x3000 + 20 * 128 + 30 * 2, 2}, {0x3000 + 20 * 128 + 30 * 2 + 1, 2}, {0x5FF6, c.flip}};
        sc.loop_pokes = {{0x9001, 0}, {0x9405, 8}};
        RunResult r = run_scene(sc, 6);
        const std::vector<Probe> probes = {
            {c.x0, c.y0, tile_rgb(1, 1)},     {c.x0 + 7, c.y0 + 7, tile_rgb(1, 1)}, {c.x0 - 1, c.y0, tile_rgb(0, 7)},
            {c.x0 + 8, c.y0 + 7, tile_rgb(0, 7)}, {c.x3, c.y3, tile_rgb(2, 2)},     {c.x3 + 7, c.y3 + 7, tile_rgb(2, 2)},
            {c.x3, c.y3 - 1, tile_rgb(0, 7)}, {c.x3 + 7, c.y3 + 8, tile_rgb(0, 7)}};
        expect_probes(r, probes, "flip " + std::to_string(int(c.flip)));
    }
}

// The sub CPU's 0xD803 picks the 8 KB of its region's banks seen at 0x6000
// (value AND 3); before any write it sees the first.
TEST(Namcos86Board, SubCpuBankSelect) {
    struct Case {
        int value;  // -1: no write
        uint8_t marker;
    };
    for (const Case& c : {Case{-1, 0xC0}, Case{2, 0xC2}, Case{7, 0xC3}}) {
        Scene sc;
        if (c.value >= 0) sc.sub_loop_pokes = {{0xD803, static_cast<uint8_t>(c.value)}};
        RunResult r = run_scene(sc, 4);
        EXPECT_EQ(r.cpu_mem(1, 0x14), c.marker) << c.value;
    }
    // A region too short for the bank asked for leaves the bank alone.
    ASSERT_EQ(memory_region_create(MEMREGION_CPU2, 0x14000), 0);
    uint8_t* base = memory_region_base(MEMREGION_CPU2);
    set_memory_bank(2, base + 0x10000);
    namcos86_cpu1_bank_w(0, 1);
    EXPECT_EQ(memory_bank_base[2], base + 0x12000);
    namcos86_cpu1_bank_w(0, 2);
    EXPECT_EQ(memory_bank_base[2], base + 0x12000);
    memory_region_free_all();
}

TEST(Namcos86Screen, GoldenPicture) {
    Scene sc;
    sc.fills = {{0x3000, 2, 4}, {0x2000, 7, 0}, {0x1000, 7, 0}, {0x0000, 7, 0}, {0x0000, 5, 6, 0x800}};
    sc.pokes = std::vector<Poke>{{0x9001, 0x12}, {0x9002, 0x08}, {0x9405, 0x30}} +
               sprite(0, 0x80, 1, 5, 167, 0x04, 100) + sprite(1, 0x20, 1, 9, 60, 0, 180) +
               sprite(2, 0, 1, 12, 230, 0, 40);
    RunOptions ro;
    ro.png_device_path = "\\rthunder.png";
    RunResult r = run_scene(sc, 8, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/rthunder_golden.png"), "");
}

// ---------------------------------------------------------------------------
// The other machines by test-only entries: one file per region.

#define T86_ROMS(name, tiles0, tiles1, sprites, user, voice)                                          \
    const RomModule rom_##name[] = {                                                                   \
        ROM_REGION(0x18000, MEMREGION_CPU1),                                                           \
        ROM_LOAD("cpu1", 0x0000, 0x18000, 0),                                                          \
        ROM_REGION(0x18000, MEMREGION_CPU2),                                                           \
        ROM_LOAD("cpu2", 0x0000, 0x18000, 0),                                                          \
        ROM_REGION(tiles0, MEMREGION_GFX1 | MEMREGION_DISPOSE),                                        \
        ROM_LOAD("gfx1", 0x0000, tiles0, 0),                                                           \
        ROM_REGION(tiles1, MEMREGION_GFX2 | MEMREGION_DISPOSE),                                        \
        ROM_LOAD("gfx2", 0x0000, tiles1, 0),                                                           \
        ROM_REGION(sprites, MEMREGION_GFX3 | MEMREGION_DISPOSE),                                       \
        ROM_LOAD("gfx3", 0x0000, sprites, 0),                                                          \
        ROM_REGION(0x1420, MEMREGION_PROMS),                                                           \
        ROM_LOAD("proms", 0x0000, 0x1420, 0),                                                          \
        ROM_REGION(0x10000, MEMREGION_CPU3),                                                           \
        ROM_LOAD("mcu", 0x0000, 0x10000, 0),                                                           \
        user voice ROM_LIST_END(),                                                                     \
    };
#define USER1 ROM_REGION(0x40000, MEMREGION_USER1), ROM_LOAD("user1", 0x0000, 0x40000, 0),
#define VOICE(n) ROM_REGION(n, MEMREGION_SOUND1), ROM_LOAD("voice", 0x0000, n, 0),

T86_ROMS(t_hopmappy, 0x6000, 0x6000, 0x40000, , )
T86_ROMS(t_skykiddx, 0xC000, 0xC000, 0x40000, , )
T86_ROMS(t_roishtar, 0x6000, 0x6000, 0x40000, , )
T86_ROMS(t_genpeitd, 0x18000, 0xC000, 0x100000, USER1, VOICE(0x80000))
T86_ROMS(t_wndrmomo, 0xC000, 0xC000, 0x80000, USER1, VOICE(0x40000))

#undef T86_ROMS
#undef USER1
#undef VOICE

#define T86_GAME(name, machine, ports, init)                                                           \
    const GameEntry name = {"namcos86", &driver_root, #name, #name, "2026", "test", &machine, ports, init, \
                            rom_##name, 0};
T86_GAME(t_hopmappy, machine_namcos86_hopmappy, input_ports_hopmappy, namcos86_init)
T86_GAME(t_skykiddx, machine_namcos86_skykiddx, input_ports_skykiddx, namcos86_init)
T86_GAME(t_roishtar, machine_namcos86_roishtar, input_ports_roishtar, roishtar_init)
T86_GAME(t_genpeitd, machine_namcos86_genpeitd, input_ports_genpeitd, namcos86_init)
T86_GAME(t_wndrmomo, machine_namcos86_wndrmomo, input_ports_wndrmomo, namcos86_init)
#undef T86_GAME

struct MachineCase {
    const char* name;
    const GameEntry* game;
    Board board;
    bool user_region;
};

class Namcos86Machines : public ::testing::TestWithParam<MachineCase> {
protected:
    std::vector<const GameEntry*> list_;
    void SetUp() override {
        list_ = program_list_with({&t_hopmappy, &t_skykiddx, &t_roishtar, &t_genpeitd, &t_wndrmomo});
        game_list = list_.data();
    }
    void TearDown() override { game_list = program_game_list; }
};

TEST_P(Namcos86Machines, InterruptsInputsAndBanks) {
    const MachineCase& c = GetParam();
    Scene sc;
    sc.pokes = {{0x6800, 5}, {0x9003, 1}};
    RunOptions ro;
    ro.frames = 20;
    ro.keys = {{10, VK_COIN1, true}};
    RunResult r = run_game(c.game->name, board_images(c.game, sc, c.board), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(mem16(r, 0, 0x4400), 20, 1);
    // hopmappy's sub CPU has no enable address: one IRQ only.
    if (c.board.sub_enable)
        EXPECT_NEAR(mem16(r, 1, c.board.sub_ram + 0x10u), 20, 1);
    else
        EXPECT_EQ(mem16(r, 1, c.board.sub_ram + 0x10u), 1);
    EXPECT_NEAR(r.cpu_mem(0, 0x4202), 20, 1);
    EXPECT_EQ(r.cpu_mem(0, 0x4402) & 0x20, 0);
    EXPECT_EQ(r.cpu_mem(0, 0x4404), c.user_region ? 0x5A : 0xA5);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Namcos86Machines,
    ::testing::Values(MachineCase{"hopmappy", &t_hopmappy, {0x2000, 0x4000, 0}, false},
                      MachineCase{"skykiddx", &t_skykiddx, {0x2000, 0x4000, 0x9400}, false},
                      MachineCase{"roishtar", &t_roishtar, {0x6000, 0x0000, 0xB000}, false},
                      MachineCase{"genpeitd", &t_genpeitd, {0x2800, 0x4000, 0x8800}, true},
                      MachineCase{"wndrmomo", &t_wndrmomo, {0x3800, 0x2000, 0xC800}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// roishtar's sub CPU writing 2 to 0x7E24 waits for its next interrupt; the
// byte still reaches video RAM 1.
TEST_F(Namcos86Machines, RoishtarWaitHookHoldsTheSubCpuUntilItsInterrupt) {
    Scene sc;
    sc.sub_loop_pokes = {{0x7E24, 2}};
    RunOptions ro;
    ro.frames = 20;
    RunResult r = run_game("t_roishtar", board_images(&t_roishtar, sc, {0x6000, 0x0000, 0xB000}), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_LE(mem16(r, 1, 0x12), 22);
    EXPECT_GE(mem16(r, 1, 0x12), 18);
    EXPECT_EQ(r.cpu_mem(0, 0x1E24), 2);
}

// genpeitd's 0x80000 voice ROM decodes in mode 1: select 0x21 plays the
// first sample of bank 1; select 0 stops the voice.
TEST_F(Namcos86Machines, GenpeitdVoiceRomDecodesInMode1) {
    static std::vector<std::pair<int, int>> started;
    started.clear();
    sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
    Scene sc;
    sc.voice_rom = voice_rom();
    sc.voice_rom.resize(0x80000, 0);
    sc.pokes = {{0x6600, 0x21}, {0x6400, 0}, {0x6200, 0x00}, {0x6000, 0}};
    RunOptions ro;
    ro.frames = 6;
    RunResult r = run_game("t_genpeitd", board_images(&t_genpeitd, sc, {0x2800, 0x4000, 0x8800}), ro);
    sample_start_observer = nullptr;
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(namcos86_pcm_mode(), 1);
    ASSERT_EQ(started.size(), 1u);  // voice 0's play after select 0 starts nothing
    EXPECT_EQ(started[0], std::make_pair(1, 2));
    EXPECT_EQ(namcos86_voice_sample(0), -1);
}

// ---------------------------------------------------------------------------
// The decoder, bounded by the region.

class Namcos86Decoder : public ::testing::Test {
protected:
    void TearDown() override {
        sample_set_free(Machine->samples);
        Machine->samples = nullptr;
        memory_region_free_all();
    }
    const SampleSet* decode(const std::vector<uint8_t>& rom) {
        EXPECT_EQ(memory_region_create(MEMREGION_SOUND1, static_cast<int32_t>(rom.size())), 0);
        std::copy(rom.begin(), rom.end(), memory_region_base(MEMREGION_SOUND1));
        EXPECT_EQ(namcos86_pcm_start(nullptr), 0);
        return Machine->samples;
    }
};

TEST_F(Namcos86Decoder, RunsRepeatThePreviousValueAcrossSamples) {
    const SampleSet* set = decode(voice_rom());
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->total, 3);
    const Sample* s0 = set->sample[0].get();
    ASSERT_EQ(s0->length, 6);
    const int8_t want[] = {64, 64, 64, 64, 64, -64};
    for (int i = 0; i < 6; i++) EXPECT_EQ(s0->data8()[i], want[i]) << i;
    EXPECT_EQ(s0->frequency, 6000);
    EXPECT_EQ(set->sample[2]->length, 6000);
}

TEST_F(Namcos86Decoder, BadOffsetsAndMissingEndsStayInsideTheRegion) {
    std::vector<uint8_t> v(0x40000, 0x11);  // no 0xFF anywhere in bank 3's data
    for (int k = 0; k < 4; k++) {
        v[static_cast<size_t>(k) * 0x10000] = 0;
        v[static_cast<size_t>(k) * 0x10000 + 1] = 0;
    }
    v[0x30000] = 0x00;
    v[0x30001] = 0x04;  // two entries
    v[0x30002] = 0xFF;
    v[0x30003] = 0xF0;  // entry 1 near the region's end
    v.back() = 0x00;    // a run code with no count byte left
    const SampleSet* set = decode(v);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->total, 2);
    EXPECT_EQ(set->sample[0]->length, 0x40000 - 0x30004 - 1);
    EXPECT_EQ(set->sample[1]->length, 0x40000 - 0x3FFF0 - 1);
    // A region shorter than the banks: the missing banks count nothing.
    TearDown();
    std::vector<uint8_t> small(0x12, 0xFF);
    small[0] = 0x00;
    small[1] = 0x40;  // 32 entries claimed; the table itself runs past the region
    small[2] = 0x00;
    small[3] = 0x10;  // entry 1: one sample at 0x10
    small[0x10] = 0x90;
    set = decode(small);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->total, 32);
    for (int i = 0; i < set->total; i++) EXPECT_EQ(set->sample[static_cast<size_t>(i)]->length, i == 1 ? 1 : 0) << i;
}

// ---------------------------------------------------------------------------
// ROM checks and the entries

TEST(Namcos86Roms, WrongCrcAndMissingFile) {
    Scene sc;
    RunResult bad = run_scene(sc, 2);
    EXPECT_NE(bad.output.find(std::string("rt3-1b.9c") + std::string(3, ' ') + " WRONG CRC (expected: 7d252a1b found: "),
              std::string::npos)
        << bad.output;
    EXPECT_EQ(missing_file_problem("rthunder", board_images(game_list[find_game("rthunder")], sc), "rt1-21.f3"), "");
}

TEST(Namcos86Entries, SevenWithoutRomListsRefuseWithAMessage) {
    for (const char* name : {"hopmappy", "skykiddx", "skykiddo", "roishtar", "genpeitd", "rthundro", "wndrmomo"})
        EXPECT_EQ(refusal_problem(name), "") << name;
}

// Every input list: no bit of a port used twice, every dip default one of
// its settings.
TEST(Namcos86Entries, InputListsAreConsistent) {
    for (const InputPortTemplate* list : {input_ports_hopmappy, input_ports_skykiddx, input_ports_roishtar,
                                          input_ports_genpeitd, input_ports_rthunder, input_ports_rthundro,
                                          input_ports_wndrmomo}) {
        EXPECT_EQ(input_list_problem(list), "");
        EXPECT_EQ(input_list_ports(list), 5);
    }
}

}  // namespace
