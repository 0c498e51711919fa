// The Swimmer board end to end: 3-plane characters with the palette bank,
// the side panel's own pen 0 colour, the background colour the game sets,
// the audio CPU's 244 NMIs a second, the sound command with its extra
// interrupt and the commanded AY tone.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/cclimber.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/z80_board_scene.h"

namespace swimmer_test {

namespace {

using namespace vt;

uint8_t prom(int i) { return static_cast<uint8_t>(i * 29 + 5); }
int bit(int v, int n) { return (v >> n) & 1; }
uint32_t colour(int i) {
    const int a = prom(i), b = prom(256 + i);
    const int r = 0x20 * bit(a, 0) + 0x40 * bit(a, 1) + 0x80 * bit(a, 2);
    const int g = 0x20 * bit(a, 3) + 0x40 * bit(b, 0) + 0x80 * bit(b, 1);
    const int bl = 0x40 * bit(b, 2) + 0x80 * bit(b, 3);
    return static_cast<uint32_t>(r << 16 | g << 8 | bl);
}

// Characters 1-7 solid pens 1-7; sprite 11 (clear of them) solid pen 5.
uint8_t char_pen(int code, int, int) { return code >= 1 && code <= 7 ? static_cast<uint8_t>(code) : 0; }
uint8_t sprite_pen(int code, int, int) { return code == 11 ? 5 : 0; }
uint8_t tile_pen(int code, int, int) { return code == 1 ? 6 : 0; }

struct Scene {
    uint8_t tile = 0;  // every cell
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::vector<uint8_t>> sprites;
};

RunResult run(const Scene& sc, int frames = 8, RunOptions ro = {}) {
    cclimber_flip_x = cclimber_flip_y = 0;
    swimmer_palette_bank = swimmer_side_panel = 0;
    const GameEntry* game = game_list[find_game("swimmer")];
    RegionImages im = blank_regions(game);
    Z80BoardScene s;
    s.ram = 0x8000;
    std::vector<uint8_t> v(0x400, sc.tile), c(0x400), scroll(32, 0), spr(32, 0), big(256, 0);
    for (int o = 0; o < 0x400; o++) c[o] = static_cast<uint8_t>((o & 31) % 16);
    for (size_t i = 0; i < sc.sprites.size(); i++)
        for (int k = 0; k < 4; k++) spr[4 * i + k] = sc.sprites[i][k];
    for (int i = 0; i < 256; i++) big[i] = (i % 3 == 0) ? 1 : 0;
    s.blocks = {{0x9000, v}, {0x9C00, c}, {0x9800, scroll}, {0x9880, spr}, {0x8800, big}, {0x98FC, {1, 0, 200, 200}}};
    s.pokes = sc.pokes;
    s.irq_enable = 0xA000;
    build_scene_program(s, im[MEMREGION_CPU1]);
    SoundProgram p;
    p.ram = 0x2000;
    p.command = 0x3000;
    p.ay_port = true;
    p.ay_address = 0x01;
    p.ay_data = 0x00;
    build_sound_program(p, im[MEMREGION_CPU2]);
    encode_gfx_set(im, game, 0, char_pen);
    encode_gfx_set(im, game, 1, sprite_pen);
    encode_gfx_set(im, game, 2, tile_pen);
    std::vector<uint8_t>& pr = im[MEMREGION_PROMS];
    for (size_t i = 0; i < pr.size(); i++) pr[i] = prom(static_cast<int>(i));
    ro.frames = frames;
    RunResult r = run_game("swimmer", im, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Pen 0 of the characters is colour 288 (the background) or, in screen
// columns 24-31 with the side panel on, colour 289.
TEST(SwimmerScreen, SidePanelAndBackgroundColours) {
    struct Case {
        std::vector<std::pair<uint16_t, uint8_t>> pokes;
        uint32_t left, right;
    } cases[] = {
        {{}, 0x000000, 0x000000},
        {{{0xA003, 1}}, 0x000000, 0x245D4E},
        {{{0xA003, 1}, {0xA001, 1}}, 0x000000, 0x245D4E},  // flip x: still screen columns 24-31
        {{{0xB800, 0xFF}}, 0xC0E0E0, 0xC0E0E0},
        {{{0xB800, 0x5B}, {0xA003, 1}}, 0x4060 << 8 | 0x60, 0x245D4E},
    };
    for (const Case& c : cases) {
        Scene sc;
        sc.pokes = c.pokes;
        RunResult r = run(sc);
        for (int x : {0, 100, 191}) EXPECT_EQ(r.rgb(x, 60), c.left) << x;
        for (int x : {192, 255}) EXPECT_EQ(r.rgb(x, 60), c.right) << x;
    }
}

TEST(SwimmerScreen, PaletteBankSelectsTheUpperColourCodes) {
    for (int bank = 0; bank < 2; bank++) {
        Scene sc;
        sc.tile = 3;
        sc.pokes = {{0xA004, static_cast<uint8_t>(bank)}};
        sc.sprites = {{11, 2, 140, 100}};
        RunResult r = run(sc);
        EXPECT_EQ(r.rgb(5 * 8 + 2, 60), colour(8 * (16 * bank + 5) + 3));
        EXPECT_EQ(r.rgb(105, 105), colour(8 * (16 * bank + 2) + 5)) << "sprite";
    }
}

TEST(SwimmerBoard, AudioCpuTakes244NmisASecondAndCommandsWithAnInterrupt) {
    Scene sc;
    sc.pokes = {{0xA800, 0x20}};
    RunResult r = run(sc, 120);
    EXPECT_NEAR(cpu_word(r, 0, 0x8000), 120, 2) << "game CPU NMIs";
    // Over the frames run and the one the run stops in.
    EXPECT_NEAR(cpu_word(r, 1, 0x2000), 244.0 * (r.frames_run + 1) / 60, 3) << "audio CPU NMIs in " << r.frames_run;
    EXPECT_EQ(cpu_word(r, 1, 0x2002), 1) << "one command, one interrupt";
    EXPECT_EQ(r.cpu_mem(1, 0x2004), 0x20);
    const double want = r.pcm_rate * 16.0 * 0x20 / 2000000;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

TEST(SwimmerScreen, GoldenPicture) {
    Scene sc;
    sc.tile = 2;
    sc.pokes = {{0xA003, 1}, {0xB800, 0x52}};
    sc.sprites = {{11, 4, 100, 60}};
    RunOptions ro;
    ro.png_device_path = "\\swimmer.png";
    RunResult r = run(sc, 8, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/swimmer_golden.png"), "");
}

}  // namespace

}  // namespace swimmer_test
