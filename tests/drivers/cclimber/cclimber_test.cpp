// The Crazy Climber and Yamato boards end to end: characters with their
// colour RAM pairs and column scroll under both flips, the big sprite's four
// wrapped copies in front of or behind the sprites, the interrupt that stays
// off until the game enables it, the sample player, Yamato's audio CPU and
// AY tone, the ROM list report and the entries without ROM lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardsound/cclimber.h"
#include "boardvideo/cclimber.h"
#include "core/driver.h"
#include "core/cpuexec.h"
#include "core/romload.h"
#include "drivers/cclimber.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

uint32_t prom_rgb(uint8_t v) {
    auto b = [v](int n) { return static_cast<uint32_t>((v >> n) & 1); };
    return (0x21 * b(0) + 0x47 * b(1) + 0x97 * b(2)) << 16 | (0x21 * b(3) + 0x47 * b(4) + 0x97 * b(5)) << 8 |
           (0x47 * b(6) + 0x97 * b(7));
}
uint8_t prom(int i) { return static_cast<uint8_t>(i * 37 + 11); }
uint32_t colour(int i) { return prom_rgb(prom(i)); }

// Characters of set 0: codes 1-3 solid pens 1-3; set 1 (bank): codes 1-3 pen 2.
// Sprites (codes 8 and up, clear of the characters): 10 marker, 11 solid pen
// 3; bank set 4: 11 solid pen 1. Big-sprite tiles: 1 solid pen 1, 2 solid pen 3.
uint8_t char_pen(int code, int, int) { return code >= 1 && code <= 3 ? static_cast<uint8_t>(code) : 0; }
uint8_t char_pen_bank(int code, int, int) { return code >= 1 && code <= 3 ? 2 : 0; }
uint8_t sprite_pen(int code, int x, int y) {
    if (code == 10) return x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0;
    return code == 11 ? 3 : 0;
}
uint8_t sprite_pen_bank(int code, int, int) { return code == 11 ? 1 : 0; }
uint8_t tile_pen(int code, int, int) { return code == 1 ? 1 : code == 2 ? 3 : 0; }

int tile(int row) { return 1 + row % 3; }

struct Scene {
    bool flip_x = false, flip_y = false;
    bool scroll = true;
    bool enable_irq = true;
    std::vector<std::pair<uint16_t, uint8_t>> pokes, late_pokes;
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;
    std::vector<std::vector<uint8_t>> sprites;
    std::vector<uint8_t> bigsprite;  // 256 tile codes; empty: none drawn (all 0)
    std::vector<uint8_t> bigsprite_control = {0, 0, 0, 0};
    std::vector<uint8_t> sound_rom;
};

RegionImages images(const GameEntry* game, const Scene& sc) {
    RegionImages im = blank_regions(game);
    Z80BoardScene s;
    s.ram = 0x6000;
    std::vector<uint8_t> v, c, scroll(32);
    for (int o = 0; o < 0x400; o++) {
        v.push_back(static_cast<uint8_t>(tile(o >> 5)));
        c.push_back(static_cast<uint8_t>((o & 31) % 16));
    }
    for (int k = 0; k < 32; k++) scroll[k] = sc.scroll ? static_cast<uint8_t>(2 * k + 1) : 0;
    std::vector<uint8_t> spr(32, 0);
    for (size_t i = 0; i < sc.sprites.size(); i++)
        for (int k = 0; k < 4; k++) spr[4 * i + k] = sc.sprites[i][k];
    std::vector<uint8_t> big = sc.bigsprite;
    big.resize(256, 0);
    s.blocks = {{0x9000, v}, {0x9C00, c}, {0x9800, scroll}, {0x9880, spr}, {0x8800, big},
                {0x98DC, sc.bigsprite_control}};
    s.pokes = {{0xA001, sc.flip_x}, {0xA002, sc.flip_y}};
    s.pokes.insert(s.pokes.end(), sc.pokes.begin(), sc.pokes.end());
    s.port_writes = sc.port_writes;
    s.late_pokes = sc.late_pokes;
    s.irq_enable = sc.enable_irq ? 0xA000 : 0;
    build_scene_program(s, im[MEMREGION_CPU1]);
    encode_gfx_set(im, game, 0, char_pen);
    encode_gfx_set(im, game, 1, char_pen_bank);
    encode_gfx_set(im, game, 2, tile_pen);
    encode_gfx_set(im, game, 3, sprite_pen);
    encode_gfx_set(im, game, 4, sprite_pen_bank);
    std::vector<uint8_t>& p = im[MEMREGION_PROMS];
    for (size_t i = 0; i < p.size(); i++) p[i] = prom(static_cast<int>(i));
    if (im.count(MEMREGION_SOUND1))
        std::copy_n(sc.sound_rom.begin(), std::min(sc.sound_rom.size(), im[MEMREGION_SOUND1].size()),
                    im[MEMREGION_SOUND1].begin());
    return im;
}

RunResult run(const Scene& sc, int frames = 8, RunOptions ro = {}) {
    cclimber_flip_x = cclimber_flip_y = 0;
    ro.frames = frames;
    RunResult r = run_game("cclimber", images(game_list[find_game("cclimber")], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

uint32_t background(int x, int y, bool fx, bool fy) {
    const int col = fx ? 31 - x / 8 : x / 8;
    const int s = 2 * col + 1;
    const int ty = fy ? (y - s) & 255 : (y + s) & 255;
    const int row = fy ? 31 - ty / 8 : ty / 8;
    return colour(4 * (col % 16) + tile(row));
}

TEST(CclimberScreen, ColumnsScrollAndTakeTheirColourUnderBothFlips) {
    for (int flips = 0; flips < 3; flips++) {
        Scene sc;
        sc.flip_x = flips == 1;
        sc.flip_y = flips == 2;
        RunResult r = run(sc);
        const auto want = [&](int x, int y) { return background(x, y, sc.flip_x, sc.flip_y); };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "flips " + std::to_string(flips)), 0);
    }
}

// One colour byte serves a pair of rows: a write at 0x25 lands at 0x05 and
// 0x25, and both cells redraw. Bit 4 picks the second character set.
TEST(CclimberScreen, ColourWriteLandsOnBothRowsOfThePair) {
    Scene sc;
    sc.scroll = false;
    sc.pokes = {{0x9C25, 0x07}, {0x9DA5, 0x17}};  // cells (5, 1) and (5, 13)
    RunResult r = run(sc);
    EXPECT_EQ(r.cpu_mem(0, 0x9C05), 0x07);
    EXPECT_EQ(r.cpu_mem(0, 0x9C25), 0x07);
    EXPECT_EQ(r.cpu_mem(0, 0x9D85), 0x17);
    // Rows 12 and 13 of column 5: set 1's code 1 is pen 2 in colour 7.
    EXPECT_EQ(r.rgb(42, 12 * 8 + 3), colour(4 * 7 + 2));
    EXPECT_EQ(r.rgb(42, 13 * 8 + 3), colour(4 * 7 + 2));
    EXPECT_EQ(r.rgb(42, 11 * 8 + 3), colour(4 * 5 + tile(11)));
    EXPECT_EQ(r.rgb(50, 13 * 8 + 3), colour(4 * 6 + tile(13)));
}

// The big sprite at (200, 180) wraps into four copies; tile 0 (top left of
// the 128 x 128 picture) is pen 1, the rest pen 3. A sprite at (210, 190)
// is behind it with control byte 0 bit 0 clear and in front with it set.
TEST(CclimberScreen, BigSpriteWrapsFourTimesInFrontOfOrBehindTheSprites) {
    for (int behind = 0; behind < 2; behind++) {
        Scene sc;
        sc.scroll = false;
        sc.bigsprite.assign(256, 2);
        sc.bigsprite[0] = 1;
        sc.bigsprite_control = {static_cast<uint8_t>(behind), 0x01, static_cast<uint8_t>(128 - 180 + 256),
                                static_cast<uint8_t>(136 - 200 + 256)};
        sc.sprites = {{11, 2, 50, 210}};
        RunResult r = run(sc);
        const uint32_t big1 = colour(64 + 4 + 1), big3 = colour(64 + 4 + 3);
        EXPECT_EQ(r.rgb(200, 180), big1);
        EXPECT_EQ(r.rgb(208, 180), big3);
        EXPECT_EQ(r.rgb(255, 239), big3);
        EXPECT_EQ(r.rgb(0, 180), big3) << "copy at x - 256";
        EXPECT_EQ(r.rgb(71, 239), big3);
        EXPECT_EQ(r.rgb(0, 16), big3) << "copy at x - 256, y - 256";
        EXPECT_EQ(r.rgb(71, 51), big3);
        EXPECT_EQ(r.rgb(200, 51), big3) << "copy at y - 256";
        for (auto [x, y] : {std::pair{72, 100}, {199, 180}, {200, 52}})
            EXPECT_NE(r.rgb(x, y), big3) << x << "," << y;
        EXPECT_EQ(r.rgb(215, 195), behind ? colour(4 * 2 + 3) : big3) << "behind " << behind;
    }
}

TEST(CclimberScreen, SpritesBanksAndFlips) {
    Scene sc;
    sc.scroll = false;
    sc.sprites = {{10, 3, 140, 100}, {10 | 0x40, 3, 140, 140}, {10 | 0x80, 3, 140, 180}, {11, 3 | 0x10, 60, 30}};
    for (bool fx : {false, true}) {
        sc.flip_x = fx;
        RunResult r = run(sc);
        auto X = [&](int x, int dx) { return fx ? 240 - x + 15 - dx : x + dx; };
        const uint32_t p1 = colour(13), p2 = colour(14), p3 = colour(15);
        EXPECT_EQ(r.rgb(X(100, 0), 100), p3);
        EXPECT_EQ(r.rgb(X(100, 8), 100), p1);
        EXPECT_EQ(r.rgb(X(100, 0), 108), p2);
        EXPECT_EQ(r.rgb(X(140, 15), 100), p3) << "mirrored";
        EXPECT_EQ(r.rgb(X(180, 0), 115), p3) << "upside down";
        EXPECT_EQ(r.rgb(X(30, 4), 185), colour(13)) << "sprite bank";
    }
}

TEST(CclimberBoard, NoInterruptUntilTheGameEnablesIt) {
    for (bool enable : {false, true}) {
        Scene sc;
        sc.enable_irq = enable;
        RunResult r = run(sc, 20);
        EXPECT_NEAR(cpu_word(r, 0, 0x6000), enable ? 20 : 0, enable ? 1 : 0);
    }
}

TEST(CclimberSound, SampleLevelsStopAtTheEndMarkerOrTheRegionEnd) {
    const uint8_t rom[] = {0xF0, 0x8A, 0x70, 0x11};
    int8_t out[16];
    struct Case {
        int start, volume;
        std::vector<int8_t> want;
    } cases[] = {
        {0, 31, {127, -128, 8, 42}},
        {0, 16, {65, -66, 4, 21}},  // 16 x (n x 17 - 128) / 31, truncated
        {0, 0, {0, 0, 0, 0}},
        {2, 31, {}},               // first byte 0x70
        {3, 31, {-111, -111}},       // runs to the region's end
        {4, 31, {}},
    };
    for (const Case& c : cases) {
        const int n = cclimber_decode_sample(rom, 4, c.start, c.volume, out, 16);
        EXPECT_EQ(std::vector<int8_t>(out, out + n), c.want) << c.start << " " << c.volume;
    }
}

// Sample 3 is a square of 8 nibbles 15 and 8 nibbles 0: at rate data 0xD0
// (768000 / 48 = 16000 Hz) a 1000 Hz tone.
std::vector<uint8_t> square_sample(uint8_t first = 0xFF) {
    std::vector<uint8_t> rom(0x2000, 0x70);
    for (int i = 0; i < 400; i++) rom[96 + i] = (i % 8) < 4 ? 0xFF : 0x00;
    rom[96] = first;
    return rom;
}

TEST(CclimberSound, SamplePlaysAtTheRateTheGameSets) {
    struct Case {
        uint8_t first, trigger;
        bool plays;
    } cases[] = {{0xFF, 1, true}, {0xFF, 0, false}, {0x70, 1, false}};
    for (const Case& c : cases) {
        Scene sc;
        sc.sound_rom = square_sample(c.first);
        sc.port_writes = {{0x08, 14}, {0x09, 3}};  // AY port A: sample 3
        sc.pokes = {{0xA800, 0xD0}, {0xB000, 31}};
        sc.late_pokes = {{0xA004, c.trigger}};
        RunResult r = run(sc, 6);
        EXPECT_EQ(cclimber_sample_freq, 16000);
        const size_t n = static_cast<size_t>(r.pcm_rate / 20);  // 50 ms: the sample lasts 50 ms
        const auto peak = std::max_element(r.pcm.begin(), r.pcm.end(),
                                           [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
        ASSERT_NE(peak, r.pcm.end());
        if (!c.plays) {
            EXPECT_EQ(*peak, 0) << int(c.first) << " " << int(c.trigger);
            continue;
        }
        size_t first = 0;
        while (first < r.pcm.size() && r.pcm[first] == 0) first++;
        const double want = r.pcm_rate / 1000.0;
        EXPECT_NEAR(tone_period(r.pcm, first, first + n), want, want * 0.03);
    }
}

TEST(CclimberSound, RateDataGivesTheSampleFrequency) {
    for (auto [data, hz] : {std::pair{0u, 3000}, {255u, 768000}, {0xD0u, 16000}}) {
        cclimber_sample_rate_w(0, data);
        EXPECT_EQ(cclimber_sample_freq, hz) << data;
    }
}

// Machine YA under a test entry: the game CPU's port 0 byte reaches the audio
// CPU, which sets the AY's tone A period from it.
const RomModule rom_yamato_test[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("snd", 0x0000, 0x0800, 0),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("gfx1", 0x0000, 0x4000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("gfx2", 0x0000, 0x2000, 0),
    ROM_REGION(0x00A0, MEMREGION_PROMS), ROM_LOAD("prom", 0x0000, 0x00A0, 0),
    ROM_LIST_END(),
};
const GameEntry t_yamato = {"cclimber", &driver_root, "t_yamato", "t_yamato", "2026", "test", &machine_yamato,
                            input_ports_yamato, nullptr, rom_yamato_test, 0};
const GameEntry* const yamato_list[] = {&t_yamato, nullptr};

TEST(YamatoBoard, AudioCpuPlaysTheCommandedTone) {
    game_list = yamato_list;
    Scene sc;
    sc.port_writes = {{0x00, 0x30}};
    RegionImages im = images(&t_yamato, sc);
    SoundProgram p;
    p.ram = 0x5000;
    p.command_port = true;
    p.command = 0x04;
    p.ay_port = true;
    p.ay_address = 0x00;
    p.ay_data = 0x01;
    build_sound_program(p, im[MEMREGION_CPU2]);
    RunOptions ro;
    ro.frames = 30;
    RunResult r = run_game("t_yamato", im, ro);
    game_list = program_game_list;
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(cpu_word(r, 0, 0x6000), 30, 1) << "game CPU NMIs";
    EXPECT_EQ(cpu_word(r, 1, 0x5000) + cpu_word(r, 1, 0x5002), 0) << "no audio CPU interrupts";
    EXPECT_EQ(r.cpu_mem(1, 0x5004), 0x30);
    const double want = r.pcm_rate * 16.0 * 0x30 / 1536000;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
    // Colours 0-63 take red and green from the nibbles of the first PROM and
    // blue from the second, on four bits each. (40, 100) is column 5, row 13:
    // pen 2 of colour code 5.
    auto gun = [](int v) { return 0x0E * (v & 1) + 0x1F * (v >> 1 & 1) + 0x43 * (v >> 2 & 1) + 0x8F * (v >> 3 & 1); };
    const int i = 4 * 5 + 2;
    EXPECT_EQ(r.rgb(40, 100), static_cast<uint32_t>(gun(prom(i) & 15) << 16 | gun(prom(i) >> 4) << 8 | gun(prom(64 + i) & 15)));
}

TEST(CclimberScreen, GoldenPicture) {
    Scene sc;
    sc.bigsprite.assign(256, 0);
    for (int i = 0; i < 256; i++) sc.bigsprite[i] = (i % 17 == 0) ? 1 : ((i & 15) < 8 ? 2 : 0);
    sc.bigsprite_control = {0, 0x02, 40, 60};
    sc.sprites = {{10, 3, 140, 100}, {11, 5 | 0x10, 90, 160}};
    RunOptions ro;
    ro.png_device_path = "\\cclimber.png";
    RunResult r = run(sc, 8, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cclimber_golden.png"), "");
}

TEST(CclimberFamily, RomReportAndEntriesWithoutRomLists) {
    RunResult r = run(Scene{}, 3);
    for (const char* file : {"cc11", "cc01", "cc12", "cclimber.pr3"})
        EXPECT_NE(r.output.find(std::string(file) + " "), std::string::npos) << file << ": " << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    for (const char* name : {"cclimbrj", "ckong", "monkeyd", "silvland", "yamato", "yamato2", "swimmera", "guzzler"})
        EXPECT_EQ(refusal_problem(name), "") << name;
}

}  // namespace
