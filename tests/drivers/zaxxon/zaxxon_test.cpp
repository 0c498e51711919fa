// Zaxxon and Congo Bongo boards end to end on synthetic programs: the
// background window over the pre-rendered map, skewed (rotated games) and
// plain (a test entry without the swap), the colour select's second bitmap,
// the three sprite layouts, characters, interrupts by the service switch,
// the sample ports and Razzmatazz's dials; also every entry's start and the
// input lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardsound/zaxxon.h"
#include "boardvideo/zaxxon.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/stub_game.h"
#include "drivers/zaxxon.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

// A plain-screen Zaxxon, and a Zaxxon whose service switch reads on.
MachineDescription machine_plain = machine_zaxxon;
const RomModule rom_plain[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("t_zaxp.81.0", 0, 0x5000, 0),
    ROM_REGION(0x1800, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("t_zaxp.89.0", 0, 0x1800, 0),
    ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("t_zaxp.8a.0", 0, 0x6000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("t_zaxp.8b.0", 0, 0x6000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD("t_zaxp.8c.0", 0, 0x8000, 0),
    ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD("t_zaxp.91.0", 0, 0x200, 0), ROM_LIST_END(),
};
using namespace port_templates;
const InputPortTemplate service_on_ports[] = {
    PORT_START, PORT_START, PORT_START, PORT_START, PORT_START,
    PORT_START, bit(0x01, 0x01, IPT_SERVICE, "Service Mode"), LIST_END,
};
GameEntry plain_entry(const char* name, const InputPortTemplate* ports) {
    GameEntry g = stub_game_entry("zaxxon", name, name, &machine_plain, rom_plain);
    g.input_ports = ports;
    g.flags = GAME_NO_COCKTAIL_FLIP;
    return g;
}
const GameEntry t_plain = plain_entry("t_zaxp", input_ports_zaxxon);
const GameEntry t_service = plain_entry("t_zaxs", service_on_ports);

class Zaxxon : public ::testing::Test {
protected:
    void SetUp() override {
        static const std::vector<const GameEntry*> list = program_list_with({&t_plain, &t_service});
        game_list = list.data();
        zaxxon_reset_state();
        zaxxon_sound_reset_state();
    }
    void TearDown() override {
        game_list = program_game_list;
        sample_start_observer = nullptr;
    }
};

// The background map: tile 1 where (column + row / 2) % 3 == 0, colour row % 4.
uint8_t map_code(int cell) { return ((cell % 32) + (cell / 32) / 2) % 3 == 0 ? 1 : 0; }
int map_colour(int cell) { return (cell / 32) % 4; }

uint32_t prom_rgb(uint8_t b) {
    const int r = 33 * (b & 1) + 71 * ((b >> 1) & 1) + 151 * ((b >> 2) & 1);
    const int g = 33 * ((b >> 3) & 1) + 71 * ((b >> 4) & 1) + 151 * ((b >> 5) & 1);
    const int bl = 71 * ((b >> 6) & 1) + 151 * ((b >> 7) & 1);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(bl);
}
// The PROM holds colour i at byte i ^ 0x5A, so that neighbours differ.
uint8_t prom_byte(int i) { return static_cast<uint8_t>(i ^ 0x5A); }
uint32_t colour_rgb(int colour) { return prom_rgb(prom_byte(colour)); }

struct Frame {
    uint8_t position_low = 0, position_high = 0, colour_select = 0, enable = 1;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;  // sprites, characters
};

RegionImages images(const GameEntry* game, const Frame& f, bool congo) {
    RegionImages r = blank_regions(game);
    Z80BoardScene s;
    s.ram = congo ? 0x8000 : 0x6000;
    s.blocks = f.blocks;
    const bool e0f0 = game->drv->cpu[0].write_map == machine_futspy.cpu[0].write_map;
    const uint16_t regs = congo ? 0 : (e0f0 ? 0xE0F0 : 0xFFF0);
    if (congo) {
        s.pokes = {{0xC028, f.position_low}, {0xC029, f.position_high}, {0xC01D, f.enable}};
        s.irq_enable = 0xC01F;
    } else {
        s.pokes = {{uint16_t(regs + 8), f.position_low}, {uint16_t(regs + 9), f.position_high},
                   {uint16_t(regs + 10), f.colour_select}, {uint16_t(regs + 11), f.enable}};
        s.irq_enable = regs;
    }
    s.reads = {congo ? uint16_t(0xC000) : uint16_t(0xC000), uint16_t(congo ? 0xC008 : 0xC100)};
    build_scene_program(s, r[MEMREGION_CPU1]);
    encode_gfx_set(r, game, 0, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    encode_gfx_set(r, game, 1, [](int code, int, int) -> uint8_t { return code == 1 ? 1 : 0; });
    encode_gfx_set(r, game, 2, [](int code, int x, int) -> uint8_t {
        return code == 1 ? (x < 16 ? 1 : 2) : code == 2 ? 3 : 0;
    });
    std::vector<uint8_t>& map = r[MEMREGION_GFX4];
    for (int i = 0; i < 0x4000; i++) map[i] = map_code(i), map[0x4000 + i] = static_cast<uint8_t>(map_colour(i) << 4);
    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (size_t i = 0; i < prom.size(); i++) prom[i] = i < 256 ? prom_byte(int(i)) : static_cast<uint8_t>(i & 7);
    return r;
}

RunResult run(const char* name, const RegionImages& images, int frames, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game(name, images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The expected background colour at a screen pixel, or -1 where the window
// shows no drawn pixel. Skewed: each screen column shows the bitmap moved
// two lines up per column; the bitmap is the map picture skewed pixel pair
// by pixel pair. Plain: each pair of lines moved one pixel per pair.
int expected_colour(bool skewed, int x, int y, int low, int high, bool congo, int base) {
    int tx, ty;
    if (skewed) {
        const int p = congo ? low + 256 * high : low + 256 * (high & 7);
        const int s = (congo ? 1086 : 2111) - p;
        const int bx = x + s, by = y - 2 * x + 384;
        if (bx < 0 || bx >= 2335 || by < 0 || by >= 512) return -1;
        const int i = 2 * (2047 - bx);
        if (i < -510 || i > 4094) return -1;
        const int j = by % 2 ? 511 - by : 510 - by;
        if (i + j < 0 || i + j >= 4096) return -1;
        tx = j / 2;
        ty = (by % 2 ? 4095 : 4094) - i - j;
    } else {
        const int t = congo ? 2 * (low + 256 * high) - 4608 + 2306 : 512 * (high & 7) + 2 * low - 4608 + 256;
        const int u = 56 - (239 - y) / 2;
        const int bx = x - u, by = y - t - 256;
        if (bx < 0 || bx >= 256 || by < 0 || by >= 4096) return -1;
        tx = bx, ty = by;
    }
    const int cell = (ty / 8) * 32 + tx / 8;
    return 8 * (base + map_colour(cell)) + map_code(cell);
}

int background_mismatches(const RunResult& r, bool skewed, int low, int high, bool congo, int base, int* compared) {
    int bad = 0;
    *compared = 0;
    for (int y = 16; y < 240; y++)
        for (int x = 0; x < 256; x++) {
            const int c = expected_colour(skewed, x, y, low, high, congo, base);
            if (c < 0) continue;
            ++*compared;
            if (r.rgb(x, y) != colour_rgb(c)) bad++;
        }
    return bad;
}

// ---------------------------------------------------------------------------
// Background

TEST_F(Zaxxon, BackgroundWindowScrollsSkewedAndPlain) {
    struct Case {
        const char* name;
        uint8_t low, high, select;
        int base;
    };
    const Case cases[] = {
        {"zaxxon", 0x40, 0x00, 0, 0}, {"zaxxon", 0x37, 0x03, 0, 0}, {"zaxxon", 0x37, 0x0B, 1, 16},
        {"t_zaxp", 0x00, 0x07, 0, 0}, {"t_zaxp", 0x90, 0x05, 1, 16}, {"congo", 0x20, 0x01, 1, 0},
        // Zaxxon again after Congo Bongo: its second background is there.
        {"zaxxon", 0x37, 0x0B, 1, 16},
    };
    for (const Case& c : cases) {
        Frame f;
        f.position_low = c.low, f.position_high = c.high, f.colour_select = c.select;
        const bool congo = std::string(c.name) == "congo";
        RunOptions ro;
        ro.capture_memory = false;
        const bool golden = (&c == &cases[1]) || congo;
        if (golden) ro.png_device_path = "\\background.png";
        RunResult r = run(c.name, images(game_list[find_game(c.name)], f, congo), 3, ro);
        if (golden) {
            ASSERT_FALSE(r.png.empty());
            EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + c.name + "_golden.png"), "");
        }
        int compared = 0;
        const bool skewed = std::string(c.name) != "t_zaxp";
        EXPECT_EQ(background_mismatches(r, skewed, c.low, c.high, congo, c.base, &compared), 0)
            << c.name << " " << int(c.low);
        EXPECT_GT(compared, 20000) << c.name << " " << compared;
    }
    // Background off: colour 0 everywhere.
    Frame off;
    off.enable = 0;
    RunResult r = run("zaxxon", images(game_list[find_game("zaxxon")], off, false), 3);
    EXPECT_EQ(r.rgb(100, 100), colour_rgb(0));
}

// ---------------------------------------------------------------------------
// Sprites and characters

std::vector<uint8_t> zaxxon_sprites(bool futspy) {
    std::vector<uint8_t> s(0x100, 0xFF);  // y 255: no sprite
    // Record 0: code 1 at (96 - 16 + 32 - 32, 239 - 100); record 1 code 1 flipped.
    const uint8_t r0[4] = {100, 1, 3, 80};
    const uint8_t r1[4] = {160, static_cast<uint8_t>(futspy ? 0x81 : 0x41), 4, 80};
    for (int i = 0; i < 4; i++) s[i] = r0[i], s[4 + i] = r1[i];
    return s;
}

TEST_F(Zaxxon, SpritesOfEachLayoutAndCharacters) {
    for (const char* name : {"zaxxon", "futspy"}) {
        const bool futspy = std::string(name) == "futspy";
        Frame f;
        f.enable = 0;
        std::vector<uint8_t> chars(0x400, 0);
        chars[32 * 4 + 3] = 1;  // character at (24, 32)
        f.blocks = {{0xA000, zaxxon_sprites(futspy)}, {0x8000, chars}};
        RunResult r = run(name, images(game_list[find_game(name)], f, false), 4);
        // Record 0 at x ((80 + 16) & 0xFF) - 32 = 64, y 139: pen 1 left, pen 2 right.
        EXPECT_EQ(r.rgb(66, 141), colour_rgb(8 * 3 + 1)) << name;
        EXPECT_EQ(r.rgb(66 + 20, 141), colour_rgb(8 * 3 + 2)) << name;
        // Record 1 flipped in x (and, on Future Spy, in y too).
        EXPECT_EQ(r.rgb(66, 81), colour_rgb(8 * 4 + 2)) << name;
        EXPECT_EQ(r.rgb(66 + 20, 81), colour_rgb(8 * 4 + 1)) << name;
        // Records with y 255 draw nothing (the rest of sprite RAM).
        EXPECT_EQ(r.rgb(200, 100), colour_rgb(0)) << name;
        // The character's colour: bank 0, the PROM table at column 3, row band 1.
        EXPECT_EQ(r.rgb(26, 34), colour_rgb(8 * ((3 + 32) & 7) + 1)) << name;
    }
}

// Congo's records: the order table keeps the lowest record of each priority;
// priorities drawn from 30 down to 0, so 0 is in front.
TEST_F(Zaxxon, CongoSpritePriorityOrderAndColourRam) {
    std::vector<uint8_t> sp(0xC00, 0);
    for (int k = 0; k < 31; k++) sp[32 * k + 1] = 31, sp[32 * k + 2] = 0xFF;  // unused priority
    auto record = [&](int k, uint8_t pri, uint8_t y, uint8_t code, uint8_t colour, uint8_t x) {
        uint8_t* r = &sp[32 * k];
        r[1] = pri, r[2] = y, r[3] = code, r[4] = colour, r[5] = x;
    };
    record(2, 5, 120, 2, 6, 100);   // behind
    record(3, 0, 110, 2, 7, 110);   // in front, overlapping
    record(4, 9, 255, 2, 5, 10);    // y 255: not drawn
    Frame f;
    f.enable = 0;
    std::vector<uint8_t> chars(0x400, 0), colours(0x400, 0);
    chars[32 * 4 + 3] = 1, colours[32 * 4 + 3] = 9;
    f.blocks = {{0x8400, sp}, {0xA000, chars}, {0xA400, colours}};
    RunResult r = run("congo", images(game_list[find_game("congo")], f, true), 4);
    // Record 2 at x ((100 + 16) & 0xFF) - 31 = 85, y 120; record 3 at 95, 130.
    EXPECT_EQ(r.rgb(90, 125), colour_rgb(8 * 6 + 3));
    EXPECT_EQ(r.rgb(100, 135), colour_rgb(8 * 7 + 3));
    EXPECT_EQ(r.rgb(112, 140), colour_rgb(8 * 7 + 3));  // the overlap: priority 0 in front
    EXPECT_EQ(r.rgb(20, 30), colour_rgb(0));
    EXPECT_EQ(r.rgb(26, 34), colour_rgb(8 * 9 + 1));
}

// ---------------------------------------------------------------------------
// Interrupts and inputs

TEST_F(Zaxxon, ServiceSwitchGivesNmiElseIrqAndInputsReachRam) {
    RunOptions ro;
    ro.keys = {{2, VK_START1, true}, {2, VK_RIGHT, true}};
    RunResult irq = run("t_zaxp", images(&t_plain, Frame{}, false), 8, ro);
    EXPECT_EQ(cpu_word(irq, 0, 0x6000), 0);
    EXPECT_NEAR(cpu_word(irq, 0, 0x6002), irq.frames_run, 1);
    EXPECT_EQ(irq.cpu_mem(0, 0x6004), 0x01);  // right, active high
    EXPECT_EQ(irq.cpu_mem(0, 0x6005), 0x04);  // start 1
    RunResult nmi = run("t_zaxs", images(&t_service, Frame{}, false), 8);
    EXPECT_NEAR(cpu_word(nmi, 0, 0x6000), nmi.frames_run, 1);
    EXPECT_EQ(cpu_word(nmi, 0, 0x6002), 0);

    // Congo: the main CPU's IRQ once a frame, the sound CPU's four times.
    RegionImages im = images(game_list[find_game("congo")], Frame{}, true);
    Z80Emitter e(0);
    e.di(), e.ld_sp_nn(0x4800), e.im(1), e.ei();
    e.label("idle");
    e.jr("idle");
    e.org(0x38);
    e.push_hl(), e.ld_hl_mem(0x4000), e.inc_hl(), e.ld_mem_hl(0x4000), e.pop_hl(), e.ei(), e.reti();
    std::copy(e.image().begin(), e.image().end(), im[MEMREGION_CPU2].begin());
    RunResult congo = run("congo", im, 10, ro);
    EXPECT_NEAR(cpu_word(congo, 0, 0x8002), congo.frames_run, 1);
    EXPECT_NEAR(cpu_word(congo, 1, 0x4000), 4 * congo.frames_run, 4);
    EXPECT_EQ(congo.cpu_mem(0, 0x8004), 0x01);  // right, active high
    EXPECT_EQ(congo.cpu_mem(0, 0x8005), 0x04);  // start 1
}

// ---------------------------------------------------------------------------
// Sound ports

std::vector<std::pair<int, int>> started;

void install_samples(int count) {
    auto* set = new SampleSet;
    set->total = count;
    for (int i = 0; i < count; i++) {
        auto s = std::make_unique<Sample>();
        s->resolution = 8;
        s->frequency = 11025;
        s->length = 20000;
        s->samples8.reset(new int8_t[20000]());
        set->sample.push_back(std::move(s));
    }
    Machine->samples = set;
    started.clear();
    sample_start_observer = [](int32_t ch, int32_t n) { started.push_back({ch, n}); };
}

void at_frame_3(const char* game, const std::function<void()>& step) {
    RunOptions ro;
    ro.frames = 5;
    ro.capture_memory = false;
    bool done = false;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 3) return;
        done = true;
        step();
    };
    const bool congo = std::string(game) == "congo";
    RunResult r = run_game(game, images(game_list[find_game(game)], Frame{}, congo), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(done);
}

TEST_F(Zaxxon, SamplePortsAreEdgeTriggered) {
    std::vector<int> playing;
    std::vector<std::pair<int, int>> offset1;
    at_frame_3("zaxxon", [&] {
        install_samples(12);
        zaxxon_sound_w(1, 0xEF);  // "11.wav" on channel 4
        zaxxon_sound_w(1, 0xEF);  // unchanged: nothing
        zaxxon_sound_w(1, 0xFF);
        zaxxon_sound_w(1, 0xEF);  // again
        offset1 = started;
        started.clear();
        zaxxon_sound_w(0, 0xF0);  // bits 3-2 = 00: channel 10 loops
        playing.push_back(sample_playing(10));
        zaxxon_sound_w(0, 0xF4);  // 01: 10 stops, 11 loops
        playing.push_back(sample_playing(10));
        playing.push_back(sample_playing(11));
        zaxxon_sound_w(0, 0xFC);  // 11: both stop
        playing.push_back(sample_playing(10));
        playing.push_back(sample_playing(11));
    });
    EXPECT_EQ(offset1, (std::vector<std::pair<int, int>>{{4, 4}, {4, 4}}));
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{10, 10}, {11, 11}}));
    EXPECT_EQ(playing, (std::vector<int>{1, 0, 1, 0, 0}));

    at_frame_3("congo", [&] {
        install_samples(5);
        congo_sound_w(1, 0x02);
        congo_sound_w(2, 0x06);  // bits 3 and 0 clear: samples 1 and 4
        congo_sound_w(2, 0x80);  // bit 7 set: nothing
    });
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {4, 4}}));
}

TEST(ZaxxonDials, RazzmatazzCountersFollowTheEdgeList) {
    struct Case {
        uint8_t delta, read;
    };
    for (const Case c : {Case{0x02, 0x1D}, Case{0xFE, 0x1C}}) {
        razmataz_set_dial_counter(1, 0x10);
        EXPECT_EQ(razmataz_dial_step(1, c.delta), c.read) << int(c.delta);
    }
}

// ---------------------------------------------------------------------------
// Entries and input lists

TEST_F(Zaxxon, EveryEntryStartsFromASyntheticSet) {
    for (const char* name : {"zaxxon", "zaxxon2", "zaxxonb", "szaxxon", "futspy", "razmataz", "congo", "tiptop"}) {
        const GameEntry* g = game_list[find_game(name)];
        RunOptions ro;
        ro.sound = std::string(name) != "razmataz";
        ro.capture_memory = false;
        RunResult r = run(name, images(g, Frame{}, std::string(g->source_file) == "congo"), 3, ro);
        EXPECT_GE(r.frames_run, 3) << name;
    }
    for (const InputPortTemplate* l :
         {input_ports_zaxxon, input_ports_futspy, input_ports_razmataz, input_ports_congo, input_ports_tiptop})
        EXPECT_EQ(input_list_problem(l), "");
}

}  // namespace
