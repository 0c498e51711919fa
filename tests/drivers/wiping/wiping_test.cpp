// The Wiping board end to end: the 36 x 28 screen layout under flip, sprites
// with their colour-table transparency and the characters drawn in front of
// them, the sound CPU held in reset by the game CPU, the shared RAM, the
// input matrix, the sound CPU's 140 IRQs a second, and the wavetable voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "boardsound/wiping.h"
#include "boardvideo/wiping.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/wiping.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

uint8_t prom(int i) { return static_cast<uint8_t>(i * 53 + 7); }
uint32_t palette(int i) {
    const uint8_t v = prom(i);
    auto b = [v](int n) { return static_cast<uint32_t>((v >> n) & 1); };
    return (0x21 * b(0) + 0x47 * b(1) + 0x97 * b(2)) << 16 | (0x21 * b(3) + 0x47 * b(4) + 0x97 * b(5)) << 8 |
           (0x47 * b(6) + 0x97 * b(7));
}
// Lookup PROM: the colour-table value of pen p of code c is entry 4c + p;
// the PROM holds the pens of each code in reverse order.
int char_entry(int k) { return (k * 5 + 1) & 15; }
int sprite_entry(int k) { return (k & 3) == 0 ? 15 : k % 15; }  // pen 0 transparent (31)
uint32_t char_rgb(int code, int pen) { return palette(char_entry(4 * code + pen)); }
uint32_t sprite_rgb(int code, int pen) { return palette(sprite_entry(4 * code + pen) | 0x10); }

uint8_t char_pen(int code, int, int) { return code >= 1 && code <= 3 ? static_cast<uint8_t>(code) : 0; }
uint8_t sprite_pen(int code, int x, int y) {
    if (code == 5) return 1;
    if (code == 0x45) return 2;  // code bit 6 from the second byte row
    if (code == 6) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    return 0;
}

struct Scene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes, late_pokes;
    std::vector<uint16_t> reads;
    std::vector<std::pair<int, uint8_t>> cells;  // video offset, code (others code 1)
    std::vector<std::pair<int, uint8_t>> colours;  // colour RAM offset, byte (others 0)
    std::vector<uint8_t> sprite_ram;  // 0x180 bytes from 0x8800
    std::vector<uint8_t> sound_rom;
};

RunResult run(const Scene& sc, int frames = 8, RunOptions ro = {}) {
    wiping_flip_screen = 0;
    const GameEntry* game = game_list[find_game("wiping")];
    RegionImages im = blank_regions(game);
    Z80BoardScene s;
    s.ram = 0xB000;
    std::vector<uint8_t> v(0x400, 1), c(0x400, 0), spr = sc.sprite_ram;
    spr.resize(0x180, 0);
    for (auto [o, code] : sc.cells) v[o] = code;
    for (auto [o, col] : sc.colours) c[o] = col;
    s.blocks = {{0x8000, v}, {0x8400, c}, {0x8800, spr}};
    s.pokes = sc.pokes;
    s.late_pokes = sc.late_pokes;
    s.reads = sc.reads;
    s.irq_enable = 0xA000;
    build_scene_program(s, im[MEMREGION_CPU1]);
    // The sound CPU counts its IRQs in shared RAM 2 and copies shared RAM 1's
    // first byte next to them.
    SoundProgram p;
    p.ram = 0x9800;
    p.command = 0x9000;
    p.ay_address = p.ay_data = 0x9810;
    p.irq_enable = 0xA001;
    build_sound_program(p, im[MEMREGION_CPU2]);
    encode_gfx_set(im, game, 0, char_pen);
    encode_gfx_set(im, game, 1, sprite_pen);
    std::vector<uint8_t>& pr = im[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) pr[i] = prom(i);
    for (int k = 0; k < 256; k++) {
        pr[0x20 + (k ^ 3)] = static_cast<uint8_t>(char_entry(k));
        pr[0x120 + (k ^ 3)] = static_cast<uint8_t>(sprite_entry(k));
    }
    std::copy_n(sc.sound_rom.begin(), std::min<size_t>(sc.sound_rom.size(), 0x4000), im[MEMREGION_SOUND1].begin());
    ro.frames = frames;
    RunResult r = run_game("wiping", im, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Video offsets and where their cells land on the 36 x 28 screen.
TEST(WipingScreen, ThirtySixByTwentyEightLayoutUnderFlip) {
    const struct {
        int mx, my, col, row;
    } table[] = {{5, 0, 34, 3}, {9, 1, 35, 7}, {5, 31, 1, 3}, {29, 30, 0, 27}, {7, 10, 9, 8}, {0, 2, 2, 0}, {31, 29, 33, 27}};
    for (int flip = 0; flip < 2; flip++) {
        Scene sc;
        for (const auto& t : table) sc.cells.push_back({t.my * 32 + t.mx, 2});
        sc.pokes = {{0xA002, static_cast<uint8_t>(flip)}};
        RunResult r = run(sc);
        ASSERT_EQ(r.width * r.height, 288 * 224);
        for (const auto& t : table) {
            const int col = flip ? 35 - t.col : t.col, row = flip ? 27 - t.row : t.row;
            EXPECT_EQ(r.rgb(8 * col + 3, 8 * row + 4), char_rgb(0, 2)) << t.mx << "," << t.my << " flip " << flip;
        }
        EXPECT_EQ(r.rgb(8 * 20 + 3, 8 * 20 + 4), char_rgb(0, 1));
    }
}

// Sprite 1 at (100, 100), code 5 (solid), covers cells (12-14, 12-14); cell
// (13, 13) has colour RAM bit 7 set and is drawn in front. Sprite 2 takes
// code bit 6 and x bit 8 from the second byte rows.
TEST(WipingScreen, SpritesUnderPriorityCharacters) {
    Scene sc;
    sc.colours = {{15 * 32 + 11, 0x80 | 5}};  // screen cell (13, 13)
    sc.sprite_ram.assign(0x180, 0);
    auto sprite = [&](int n, uint8_t code, uint8_t colour, uint8_t hi_code, uint8_t hi_x, uint8_t y, uint8_t x) {
        sc.sprite_ram[2 * n] = code;
        sc.sprite_ram[2 * n + 1] = colour;
        sc.sprite_ram[0x80 + 2 * n] = hi_code;
        sc.sprite_ram[0x81 + 2 * n] = hi_x;
        sc.sprite_ram[0x100 + 2 * n] = y;
        sc.sprite_ram[0x101 + 2 * n] = x;
    };
    sprite(1, 5, 2, 0, 0, 124, 140);      // (100, 100)
    sprite(2, 5, 3, 1, 1, 124, 4);        // code 0x45, x 4 + 256 - 40 = 220
    sprite(3, 6 | 0x80, 4, 0, 0, 64, 90);  // marker mirrored at (50, 160)
    RunResult r = run(sc);
    EXPECT_EQ(r.rgb(101, 101), sprite_rgb(2, 1));
    EXPECT_EQ(r.rgb(115, 115), sprite_rgb(2, 1));
    EXPECT_EQ(r.rgb(106, 106), char_rgb(5, 1)) << "priority character";
    EXPECT_EQ(r.rgb(225, 105), sprite_rgb(3, 2)) << "code bit 6, x bit 8";
    EXPECT_EQ(r.rgb(50 + 15, 160), sprite_rgb(4, 3)) << "mirrored marker";
    EXPECT_EQ(r.rgb(50 + 7, 160), sprite_rgb(4, 1));
    EXPECT_EQ(r.rgb(50 + 7, 165), char_rgb(0, 1)) << "pen 0 (colour-table 31) transparent";
}

TEST(WipingBoard, SoundCpuHeldInResetWhileTheLatchHoldsZero) {
    struct Case {
        std::vector<std::pair<uint16_t, uint8_t>> pokes, late_pokes;
        int running_from;  // frame the sound CPU runs from, -1 never
    } cases[] = {
        {{{0xA003, 1}}, {}, 0},
        {{{0xA003, 0}}, {}, -1},
        {{{0xA003, 0}}, {{0xA003, 1}}, 3},
    };
    for (const Case& c : cases) {
        Scene sc;
        sc.pokes = c.pokes;
        sc.pokes.push_back({0x9000, 0x5A});
        sc.late_pokes = c.late_pokes;
        sc.reads = {0x9804};
        int irqs_at_10 = -1;
        RunOptions ro;
        ro.on_frame = [&] {
            const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
            if (irqs_at_10 < 0 && current_frame_number() >= 10 && ram) irqs_at_10 = ram[0x9802] | ram[0x9803] << 8;
        };
        RunResult r = run(sc, 60, ro);
        EXPECT_NEAR(cpu_word(r, 0, 0xB002), r.frames_run, 1) << "game CPU IRQs";
        const int irqs = cpu_word(r, 0, 0x9802);
        if (c.running_from < 0) {
            // It may run for part of the first frame, before the game's write.
            EXPECT_LE(irqs, 2);
            EXPECT_EQ(irqs, irqs_at_10);
            EXPECT_EQ(r.cpu_mem(0, 0x9804), 0);
        } else {
            EXPECT_NEAR(irqs, 140.0 * (r.frames_run - c.running_from) / 60, 3);
            EXPECT_EQ(r.cpu_mem(0, 0x9804), 0x5A) << "the sound CPU's copy in shared RAM 2";
            EXPECT_EQ(r.cpu_mem(0, 0xB004), 0x5A) << "read back by the game CPU";
        }
    }
}

TEST(WipingBoard, DipReadGathersOneBitOfEveryPort) {
    Scene sc;
    for (uint16_t a = 0xA800; a <= 0xA807; a++) sc.reads.push_back(a);
    RunOptions ro;
    ro.keys = {{1, VK_LEFT, true}};
    RunResult r = run(sc, 8, ro);
    // Defaults: port 6 0x20 (upright), port 7 0x49; player 1's left is port 0 bit 3.
    const uint8_t want[8] = {0x80, 0x00, 0x00, 0x81, 0x00, 0x40, 0x80, 0x00};
    for (int i = 0; i < 8; i++) EXPECT_EQ(r.cpu_mem(0, static_cast<uint16_t>(0xB004 + i)), want[i]) << i;
    EXPECT_EQ(wiping_dsw_r(3) & 0x80, 0x80u);
}

// Sound ROM: wave 2 (bytes 32-47) a square of 16 nibbles 15 and 16 nibbles
// 0; one-shot sample 0x10 (byte 2048) 20 bytes then 0xFF.
std::vector<uint8_t> sound_rom() {
    std::vector<uint8_t> rom(0x4000, 0x88);
    for (int i = 0; i < 16; i++) rom[32 + i] = i < 8 ? 0xFF : 0x00;
    for (int i = 0; i < 20; i++) rom[2048 + i] = 0xF0;
    rom[2048 + 20] = 0xFF;
    return rom;
}

void voice(int v, int frequency, int wave, int oneshot, int volume) {
    wiping_sound_w(8 * v + 0, frequency & 15);
    wiping_sound_w(8 * v + 1, (frequency >> 4) & 15);
    wiping_sound_w(8 * v + 2, (frequency >> 8) & 15);
    wiping_sound_w(8 * v + 3, static_cast<uint32_t>(wave));
    wiping_sound_w(8 * v + 5, static_cast<uint32_t>(oneshot));
    wiping_sound_w(8 * v + 7, static_cast<uint32_t>(volume));
}

TEST(WipingSound, LoopingVoiceHasThePeriodItsFrequencyGives) {
    Scene sc;
    sc.sound_rom = sound_rom();
    bool done = false;
    RunOptions ro;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 2) return;
        done = true;
        voice(0, 0x200, 2, 0, 15);
    };
    RunResult r = run(sc, 30, ro);
    // 32 nibbles a period, 16 x frequency per sample of 16.16 phase at 48 kHz.
    const double want = r.pcm_rate * 65536.0 / (0x200 * 48000.0);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

TEST(WipingSound, VolumeOrFrequencyZeroAddsNothing) {
    for (const std::pair<int, int>& setting : {std::pair{0x200, 0}, {0, 15}}) {
        const int frequency = setting.first, volume = setting.second;
        Scene sc;
        sc.sound_rom = sound_rom();
        bool done = false;
        RunOptions ro;
        ro.on_frame = [&] {
            if (done || current_frame_number() < 2) return;
            done = true;
            voice(0, frequency, 2, 0, volume);
        };
        RunResult r = run(sc, 10, ro);
        EXPECT_EQ(wiping_voices[0].counter, 0u);
        EXPECT_TRUE(std::all_of(r.pcm.begin(), r.pcm.end(), [](int16_t s) { return s == 0; }));
    }
}

// The one-shot voice plays 20 bytes (320 samples at 48 kHz), stops at the
// 0xFF byte, and plays again only after its restart register is written.
TEST(WipingSound, OneShotVoiceStopsAtFFUntilRestarted) {
    for (int start_index : {0, 15}) {
        Scene sc;
        sc.sound_rom = sound_rom();
        std::vector<int> playing;
        RunOptions ro;
        ro.on_frame = [&] {
            const int f = current_frame_number();
            if (static_cast<int>(playing.size()) >= f) return;
            if (f == 2) {
                wiping_sound_w(0x2005 + 8, static_cast<uint32_t>(start_index));
                voice(1, 0x100, 0, start_index ? 15 : 1, 15);
            }
            if (f == 3 || f == 7) wiping_sound_w(0x2008, 0);
            playing.push_back(wiping_voices[1].oneshot_playing);
        };
        RunResult r = run(sc, 10, ro);
        ASSERT_GE(playing.size(), 9u);
        // Playing right after each restart write, stopped a frame later.
        EXPECT_EQ(playing[2], 1) << start_index;
        EXPECT_EQ(playing[3], 0) << start_index;
        EXPECT_EQ(playing[6], 1) << start_index;
        EXPECT_EQ(playing[7], 0) << start_index;
        // Start 128 x (16 x 15 + 15) = 32640 lies past the 16 KB ROM: silence.
        const auto peak = std::max_element(r.pcm.begin(), r.pcm.end(),
                                           [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
        if (start_index) EXPECT_EQ(*peak, 0);
        else EXPECT_NE(*peak, 0);
    }
}

TEST(WipingScreen, GoldenPicture) {
    Scene sc;
    for (int o = 64; o < 0x3C0; o += 7) sc.cells.push_back({o, static_cast<uint8_t>(1 + o % 3)});
    for (int o = 64; o < 0x3C0; o += 5) sc.colours.push_back({o, static_cast<uint8_t>(o % 64 | (o % 11 == 0 ? 0x80 : 0))});
    sc.sprite_ram.assign(0x180, 0);
    for (int n = 0; n < 6; n++) {
        sc.sprite_ram[2 * n] = n % 2 ? 5 : 6;
        sc.sprite_ram[2 * n + 1] = static_cast<uint8_t>(n + 1);
        sc.sprite_ram[0x100 + 2 * n] = static_cast<uint8_t>(40 + 25 * n);
        sc.sprite_ram[0x101 + 2 * n] = static_cast<uint8_t>(60 + 30 * n);
    }
    RunOptions ro;
    ro.png_device_path = "\\wiping.png";
    RunResult r = run(sc, 8, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/wiping_golden.png"), "");
}

TEST(WipingFamily, RomReportAndRugRatsRefuses) {
    RunResult r = run(Scene{}, 3);
    for (const char* file : {"rugr5c8", "rugr6c9", "wip-e8.bin", "wip-e9.bin"})
        EXPECT_NE(r.output.find(std::string(file) + " "), std::string::npos) << file << ": " << r.output;
    EXPECT_EQ(refusal_problem("rugrats"), "");
}

}  // namespace
