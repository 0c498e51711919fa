// Turbo: the 8279 display and its digits on the dashboard, the tachometer,
// the gear, the sprite records (position bits, end marker, the part's
// bounds), the collision register on skipped frames, the engine and the
// sound triggers, the PPIs reached by the program, interrupts and inputs,
// the colour chain, the input list, every entry, and a golden picture.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardlogic/turbo.h"
#include "boardvideo/turbo.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/turbo.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sega_scenes.h"

namespace {

using namespace vt;

std::vector<std::pair<int, int>> started;

void install_samples(int count) {
    auto* set = new SampleSet;
    set->total = count;
    for (int i = 0; i < count; i++) {
        auto s = std::make_unique<Sample>();
        s->resolution = 8;
        s->frequency = 11025;
        s->length = 40000;
        s->samples8.reset(new int8_t[40000]());
        set->sample.push_back(std::move(s));
    }
    Machine->samples = set;
    sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
}

const GameEntry* turbo() { return game_list[find_game("turbo")]; }

// The program's set-up: PPIs 0-2 all outputs, PPI 3 with ports A and B
// read, then the given single writes (address, value) in order.
SegaScene turbo_scene(std::vector<std::pair<uint16_t, uint8_t>> writes) {
    SegaScene s;
    s.ram = 0xF000;
    for (uint16_t c : {uint16_t{0xF803}, uint16_t{0xF903}, uint16_t{0xFA03}}) s.blocks.push_back({c, {0x80}});
    s.blocks.push_back({0xFB03, {0x92}});
    for (const auto& [a, v] : writes) s.blocks.push_back({a, {v}});
    return s;
}

RunResult run(const SegaScene& s, int frames, const std::function<void(RegionImages&)>& more = {},
              RunOptions ro = {}) {
    started.clear();
    ro.frames = frames;
    RegionImages images = sega_images(turbo(), s);
    if (more) more(images);
    RunResult r = run_game("turbo", images, ro);
    sample_start_observer = nullptr;
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Runs the scene and calls `step` once, at frame 3.
RunResult at_frame_3(const SegaScene& s, const std::function<void()>& step,
                     const std::function<void(RegionImages&)>& more = {}) {
    RunOptions ro;
    bool done = false;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 3) return;
        done = true;
        step();
    };
    RunResult r = run(s, 5, more, ro);
    EXPECT_TRUE(done);
    return r;
}

bool font_bit(int digit, int c, int y) {
    static constexpr uint8_t font[3][10] = {
        {0x00, 0x01, 0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0x00, 0x00},   // 1
        {0x3E, 0x01, 0x01, 0x01, 0x3E, 0x40, 0x40, 0x40, 0x3E, 0x00},   // 2
        {0x3E, 0x41, 0x41, 0x41, 0x3E, 0x41, 0x41, 0x41, 0x3E, 0x00},   // 8
    };
    const int row = digit == 1 ? 0 : digit == 2 ? 1 : 2;
    return (font[row][9 - c] >> (7 - y)) & 1;
}

TEST(Turbo, Display8279Commands) {
    std::vector<std::vector<uint8_t>> got;
    at_frame_3(turbo_scene({}), [&] {
        std::memset(turbo_regs.display, 0xF, sizeof turbo_regs.display);
        turbo_8279_w(1, 0xC5);  // clear
        got.push_back({turbo_regs.display, turbo_regs.display + 32});
        turbo_8279_w(1, 0x92);  // address 2, auto-increment
        turbo_8279_w(0, 0x21);
        turbo_8279_w(0, 0x43);
        got.push_back({turbo_regs.display, turbo_regs.display + 32});
        turbo_8279_w(1, 0xC0);
        turbo_8279_w(1, 0x82);  // address 2, no auto-increment
        turbo_8279_w(0, 0x21);
        turbo_8279_w(0, 0x43);
        turbo_8279_w(1, 0xA0);  // other commands: ignored
        got.push_back({turbo_regs.display, turbo_regs.display + 32});
    });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], std::vector<uint8_t>(32, 0));
    std::vector<uint8_t> want(32, 0);
    want[4] = 1, want[5] = 2, want[6] = 3, want[7] = 4;
    EXPECT_EQ(got[1], want);
    want[4] = 3, want[5] = 4, want[6] = 0, want[7] = 0;
    EXPECT_EQ(got[2], want);
}

TEST(Turbo, DashboardDigitsTachometerAndGear) {
    // 8279: address 0 with auto-increment; byte 15 = 0x80 (nibble 31 = 8),
    // byte 3 = 0x21 (nibbles 6, 7 = 1, 2). PPI 2 port C = 0: tachometer 0.
    std::vector<std::pair<uint16_t, uint8_t>> w = {{0xFC01, 0x90}};
    for (int k = 0; k < 16; k++) w.push_back({0xFC00, static_cast<uint8_t>(k == 15 ? 0x80 : k == 3 ? 0x21 : 0)});
    w.push_back({0xFA02, 0x00});
    RunResult r = run(turbo_scene(w), 4, [](RegionImages& images) {
        auto& fg = images[MEMREGION_GFX3];
        for (int row = 0; row < 8; row++) {
            fg[72 * 8 + row] = 0xFF;                             // character 72: pen 1 (red)
            fg[76 * 8 + row] = fg[0x800 + 76 * 8 + row] = 0xFF;  // character 76: pen 3 (yellow)
        }
    });
    // Nibble 31 at (112, 16); group 0's nibbles 6, 5 at (160, 16), (160, 24).
    for (int c = 0; c < 10; c++)
        for (int y = 0; y < 8; y++) {
            EXPECT_EQ(r.rgb(112 + c, 16 + y), font_bit(8, c, y) ? 0xFF0000u : 0u) << c << "," << y;
            EXPECT_EQ(r.rgb(160 + c, 16 + y), font_bit(1, c, y) ? 0xFF0000u : 0u) << c << "," << y;
        }
    // Bars 0 and 1 lit (green), bar 2 dark; bar 3 is clipped one pixel wider.
    EXPECT_EQ(r.rgb(40, 8), 0x00FF00u);
    EXPECT_EQ(r.rgb(41, 10), 0x00FF00u);
    EXPECT_EQ(r.rgb(42, 10), 0u);
    EXPECT_EQ(r.rgb(40, 12), 0u);
    // Button 3's bit 2 is set (its default): the gear shows characters 72
    // and 73, not 76 and 79.
    EXPECT_EQ(r.rgb(16, 24), 0xFF0000u);
    EXPECT_EQ(r.rgb(16, 32), 0u);
}

// Sprite ROM part 0: bytes 0-2 = 0x11, 0x11, 0x14 (five pixels, then the
// end marker) and its last byte 0x11. Part 1 starts with 0x11 (pixels of
// bit 1).
void sprite_rom(RegionImages& images) {
    auto& rom = images[MEMREGION_GFX1];
    rom[0] = 0x11, rom[1] = 0x11, rom[2] = 0x14, rom[0x3FFF] = 0x11;
    rom[0x4000] = 0x11, rom[0x4001] = 0x11;
}

TEST(Turbo, SpriteLines) {
    std::vector<uint32_t> plain(256), wrapped(256), hidden(256);
    // Sprite 0: lines 0-199, x step 1.0, y scale 1.0, row step 0; sprite 1
    // the same but without position bits. Sprite 0 starts at x 20.
    std::vector<uint8_t> sprites(256, 0);
    for (int n : {0, 1}) sprites[16 * n + 1] = 200;
    SegaScene s = turbo_scene({});
    s.blocks.push_back({0xA000, sprites});
    s.blocks.push_back({0xB000 + 20, {0x01}});
    at_frame_3(s, [&] {
        turbo_prepare_sprites();
        turbo_draw_sprite_line(0, plain.data(), 0, 10);
        turbo_draw_sprite_line(1, hidden.data(), 0, 10);
        // Start 0x7FFE - row step: the line's first word is the part's last but one.
        turbo_spriteram[4] = 0xFF, turbo_spriteram[5] = 0xFF;  // row step -1
        turbo_spriteram[6] = 0xFF, turbo_spriteram[7] = 0x7F;  // start 0x7FFF
        turbo_prepare_sprites();
        turbo_draw_sprite_line(0, wrapped.data(), 0, 0);
    }, sprite_rom);
    std::vector<uint32_t> want(256, 0);
    for (int x = 20; x < 25; x++) want[x] = 1;
    EXPECT_EQ(plain, want);
    EXPECT_EQ(hidden, std::vector<uint32_t>(256, 0));
    // Words 0x7FFE and 0x7FFF, then the part's own words 0-4 (not part 1's,
    // whose pixels would be 2) up to the end marker.
    std::vector<uint32_t> want_wrap(256, 0);
    for (int x = 20; x < 27; x++) want_wrap[x] = 1;
    EXPECT_EQ(wrapped, want_wrap);
}

TEST(Turbo, CollisionsAccumulateOnSkippedFramesUntilCleared) {
    // A sprite pixel of plane 3 (byte 3 of its word) meets collision PROM entry 1.
    std::vector<uint8_t> sprites(256, 0);
    sprites[1] = 200;
    SegaScene s = turbo_scene({});
    s.blocks.push_back({0xA000, sprites});
    s.blocks.push_back({0xB000 + 40, {0x01}});
    std::vector<uint32_t> got;
    at_frame_3(s, [&] {
        turbo_collision_clear_w(0, 0);
        got.push_back(turbo_regs.collision);
        turbo_eof();  // the frame just shown was rendered: nothing
        got.push_back(turbo_regs.collision);
        turbo_eof();  // a skipped frame: the collision pass
        got.push_back(turbo_collision_r(0) & 0x3F);
        turbo_regs.collision |= 0x04;
        turbo_eof();
        got.push_back(turbo_regs.collision);
        turbo_collision_clear_w(0, 0);
        got.push_back(turbo_regs.collision);
    }, [](RegionImages& images) {
        images[MEMREGION_GFX1][0] = 0x88;
        images[MEMREGION_PROMS][0xB61] = 0x02;
    });
    EXPECT_EQ(got, (std::vector<uint32_t>{0, 0, 0x02, 0x06, 0}));
}

TEST(Turbo, EngineAndSoundTriggers) {
    std::vector<int> playing;
    int32_t frequency = 0;
    at_frame_3(turbo_scene({}), [&] {
        install_samples(9);
        turbo_ppi_portc_w(2, 0x00);  // accelerator 0: the idle loop starts
        playing.push_back(sample_playing(6));
        turbo_ppi_portb_w(2, 0xC0 | 21);
        frequency = turbo_engine_frequency();
        turbo_ppi_portc_w(2, 0x0C);  // accelerator 3: stops
        playing.push_back(sample_playing(6));
        turbo_ppi_portc_w(2, 0x04);
        playing.push_back(sample_playing(6));
        turbo_ppi_porta_w(2, 0xBD);  // bits 1 and 6 clear
        turbo_ppi_portb_w(2, 0x3F);  // bit 6 clear: ambulance; bit 7 clear: skid
    });
    EXPECT_EQ(playing, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(frequency, 220500);
    const std::vector<std::pair<int, int>> want = {{6, 7}, {6, 7}, {0, 0}, {1, 4}, {7, 8}, {3, 6}};
    EXPECT_EQ(started, want);
}

TEST(Turbo, ProgramReachesThePpisInterruptsAndInputs) {
    SegaScene s = turbo_scene({{0xF800, 0x12}, {0xF801, 0x34}, {0xF802, 0x80}, {0xF900, 0x56}, {0xF901, 0x78},
                               {0xF902, 0x9A}, {0xFB02, 0x5B}});
    s.frame_loads = {0xFD00, 0xFB01, 0xFC00};
    RunOptions ro;
    ro.keys = {{3, VK_START1, true}};
    TurboRegisters regs{};
    ro.on_frame = [&] { regs = turbo_regs; };
    RunResult r = run(s, 8, {}, ro);
    EXPECT_EQ(regs.road_offset, 0x12);
    EXPECT_EQ(regs.road_split, 0x34);
    EXPECT_EQ(regs.road_bank, 0x80);
    EXPECT_EQ(regs.left_select, 0x56);
    EXPECT_EQ(regs.right_select, 0x78);
    EXPECT_EQ(regs.back_colours, 0x9A);
    EXPECT_EQ(regs.palette_a, 0x0B);
    EXPECT_EQ(regs.palette_b, 0x05);
    const int irqs = r.mem(s.ram) | r.mem(s.ram + 1) << 8;
    EXPECT_NEAR(irqs, r.frames_run, 1);
    EXPECT_EQ(r.mem(sega_load_copy(s, 0)), 0xF7);  // port 0: Start 1 held
    EXPECT_EQ(r.mem(sega_load_copy(s, 1)), 0xFF);  // PPI 3 port B: the dips' defaults
    EXPECT_EQ(r.mem(sega_load_copy(s, 2)), 0xC7);  // the 8279's data: port 1
}

TEST(Turbo, ColourChainPicksTheMultiplexedColour) {
    // Every mux PROM 2 entry 5: colour 5 (PROM byte 5 XOR 0x70 = 0x75, red);
    // with palette bank B 2 the colours start at 128 (PROM byte 0xF5, green).
    // Both bitmap depths.
    for (int depth : {8, 16})
        for (uint8_t bank : {uint8_t{0x00}, uint8_t{0x20}}) {
            RunOptions ro;
            ro.color_depth = depth;
            RunResult r = run(turbo_scene({{0xFB02, bank}}), 4,
                              [](RegionImages& images) {
                                  auto& p = images[MEMREGION_PROMS];
                                  for (int i = 0x600; i < 0xA00; i++) p[i] = 0x05;
                                  p[0x75] = 0x07;
                                  p[0xF5] = 0x38;
                              },
                              ro);
            ASSERT_EQ(r.depth, depth);
            EXPECT_EQ(r.rgb(100, 150), bank ? 0x00FF00u : 0xFF0000u) << depth;
            EXPECT_EQ(r.rgb(255, 279), bank ? 0x00FF00u : 0xFF0000u) << depth;
        }
}

TEST(Turbo, GoldenPicture) {
    std::vector<uint8_t> sprites(256, 0);
    for (int n = 0; n < 16; n++) {
        uint8_t* b = &sprites[16 * n];
        b[0] = static_cast<uint8_t>(20 + 12 * n), b[1] = static_cast<uint8_t>(60 + 12 * n), b[2] = 64, b[3] = 4;
        b[4] = 8;  // row step 8 words
        b[6] = static_cast<uint8_t>(n * 16);
    }
    std::vector<uint8_t> positions(512, 0);
    for (int n = 0; n < 8; n++) positions[30 + 25 * n] |= static_cast<uint8_t>(1 << n), positions[256 + 40 + 20 * n] |= static_cast<uint8_t>(1 << n);
    std::vector<uint8_t> cells(0x380);
    for (size_t i = 0; i < cells.size(); i++) cells[i] = (i % 7 == 0) ? static_cast<uint8_t>(i) : 0;
    std::vector<std::pair<uint16_t, uint8_t>> w = {{0xF800, 0x10}, {0xF801, 0x60}, {0xF802, 0x83}, {0xF900, 0x35},
                                                   {0xF901, 0x9C}, {0xF902, 0x52}, {0xFA02, 0x30}, {0xFB02, 0x03},
                                                   {0xFC01, 0x90}};
    for (int k = 0; k < 16; k++) w.push_back({0xFC00, static_cast<uint8_t>(0x21 * k + 3)});
    SegaScene s = turbo_scene(w);
    s.blocks.push_back({0xA000, sprites});
    s.blocks.push_back({0xB000, positions});
    s.blocks.push_back({0xE000, cells});
    RunOptions ro;
    ro.png_device_path = "\\turbo_golden.png";
    RunResult r = run(s, 4, [](RegionImages& images) {
        uint32_t v = 12345;
        auto next = [&v] { return v = v * 1103515245 + 12345, static_cast<uint8_t>(v >> 16); };
        for (auto& b : images[MEMREGION_GFX1]) b = next() & 0xBB;  // no end markers
        auto& road = images[MEMREGION_GFX2];
        for (size_t i = 0; i < 0x4000; i++) road[i] = static_cast<uint8_t>(((i & 0xFF) * 3 + (i >> 8) * 17) & 0xFF);
        for (size_t i = 0x4000; i < road.size(); i++) road[i] = next();
        for (auto& b : images[MEMREGION_GFX3]) b = next();
        for (auto& b : images[MEMREGION_PROMS]) b = next();
        for (int i = 0; i < 0x20; i++) images[MEMREGION_PROMS][0xB40 + i] = static_cast<uint8_t>(i & 0x27);
    }, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/turbo_golden.png"), "");
}

TEST(Turbo, InputListAndEntries) {
    EXPECT_EQ(input_list_problem(input_ports_turbo), "");
    for (const char* name : {"turbo", "turboa", "turbob"}) {
        RunOptions ro;
        ro.frames = 3;
        RunResult r = run_game(name, sega_images(game_list[find_game(name)], turbo_scene({})), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_GE(r.frames_run, 3) << name;
    }
    EXPECT_NE(game_list[find_game("turboa")]->flags & GAME_BROKEN, 0u);
    EXPECT_NE(game_list[find_game("turbob")]->flags & GAME_BROKEN, 0u);
    EXPECT_EQ(turbo()->flags & GAME_BROKEN, 0u);
}

}  // namespace
