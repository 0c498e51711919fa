// The Marvin's Maze board end to end on synthetic programs: the two main
// CPUs' rendezvous NMIs in either order, the sound command's busy bit and
// missed-command log, the wave voice and both AYs, the palette banks, the
// sprite partition and the sprite y wrap, Vanguard II's register offset,
// the golden picture and every set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardvideo/marvins.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "soundchips/namco.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/marvins_scenes.h"
#include "support/probes.h"

namespace {

using namespace vt;

class Marvins : public ::testing::Test {
protected:
    void SetUp() override {
        marvins_reset_state();
        NAMCO_snk_divisor_reset();
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override { errorlog_capture(false); }
    RunResult run(const char* name, const Z80BoardScene& a, const Z80BoardScene& b, int frames,
                  const MarvinsSound& sound = {}, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, marvins_images(game_list[find_game(name)], a, b, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    static RunOptions quiet() {
        RunOptions ro;
        ro.sound = false;
        return ro;
    }
    static bool logged(const std::string& line) {
        const auto& lines = errorlog_captured();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

uint16_t word(const RunResult& r, uint16_t a) { return uint16_t(r.mem(a) | r.mem(uint16_t(a + 1)) << 8); }

// CPU A's NMI needs A's write of 0x8700 and B's read of it, in either order;
// CPU B's needs B's write (0x8700, or 0xA000 on the Mad Crasher map) and A's
// read. One rendezvous gives exactly one NMI.
TEST_F(Marvins, EachNmiComesOnceBothHalvesHappened) {
    struct Case {
        const char* game;
        const char* what;
        bool a_writes_early, a_writes_late, b_reads;  // CPU A's rendezvous
        uint16_t b_write;                             // CPU B's trigger written at start (0: none)
        bool a_reads;
        int a_nmis, b_nmis;
    };
    const Case cases[] = {
        {"marvins", "write then read", true, false, true, 0, false, 1, 0},
        {"marvins", "read then write", false, true, true, 0, false, 1, 0},
        {"marvins", "read, no write", false, false, true, 0, false, 0, 0},
        {"marvins", "write, no read", true, false, false, 0, false, 0, 0},
        {"marvins", "B writes, A reads", false, false, false, 0x8700, true, 0, 1},
        {"marvins", "B writes, no read", false, false, false, 0x8700, false, 0, 0},
        {"madcrash", "B writes 0xA000, A reads", false, false, false, 0xA000, true, 0, 1},
        {"vangrd2", "B writes 0x8700, A reads", false, false, false, 0x8700, true, 0, 1},
    };
    for (const Case& c : cases) {
        marvins_reset_state();
        Z80BoardScene a = marvins_a_scene(), b = marvins_b_scene(c.game);
        if (c.a_writes_early) a.pokes.push_back({0x8700, 0});
        if (c.b_reads) b.reads.push_back(0x8700);
        if (c.b_write) b.pokes.push_back({c.b_write, 0});
        if (c.a_reads) a.reads.push_back(0x8700);
        RegionImages images = marvins_images(game_list[find_game(c.game)], a, b);
        // CPU B has read 0x8700 twice before CPU A writes it.
        if (c.a_writes_late) build_marvins_late_writer(0x8700, 0, 3, images[MEMREGION_CPU1]);
        RunOptions ro = quiet();
        ro.frames = 8;
        RunResult r = run_game(c.game, images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(word(r, MARVINS_A_RAM), c.a_nmis) << c.game << ": " << c.what;
        EXPECT_EQ(word(r, MARVINS_B_RAM), c.b_nmis) << c.game << ": " << c.what;
        EXPECT_NEAR(word(r, MARVINS_A_RAM + 2), r.frames_run, 1) << c.what;
        EXPECT_NEAR(word(r, MARVINS_B_RAM + 2), r.frames_run, 1) << c.what;
    }
}

// Port 0 carries the busy bit from a command until the sound CPU reads
// 0xA000; the coin reaches RAM through the same read. A command written
// before the last was fetched is logged.
TEST_F(Marvins, SoundCommandBusyBitAndMissedCommand) {
    struct Case {
        const char* game;
        uint16_t loop_read;
        uint8_t port0;  // the coin held, with the busy bit when the sound CPU never acknowledged
    };
    for (const Case& c : {Case{"marvins", 0x4000, 0xBC | 0x40}, Case{"marvins", 0xA000, 0xBC},
                          Case{"madcrash", 0x4000, 0xD9 | 0x20}, Case{"vangrd2", 0xA000, 0xD9}}) {
        marvins_reset_state();
        Z80BoardScene a = marvins_a_scene();
        a.pokes = {{0x8300, 0x12}};
        a.reads = {0x8000};
        MarvinsSound s;
        s.loop_read = c.loop_read;
        RunOptions ro;
        ro.keys = {{2, VK_COIN1, true}};
        RunResult r = run(c.game, a, marvins_b_scene(c.game), 6, s, ro);
        EXPECT_EQ(r.mem(board_scene_copy(a, 0)), c.port0) << c.game << " " << std::hex << c.loop_read;
        EXPECT_EQ(r.cpu_mem(2, MARVINS_SOUND_RAM + 2), 1) << c.game << ": one command, one IRQ";
    }
}

TEST_F(Marvins, CommandBeforeTheLastWasFetchedIsLogged) {
    for (uint16_t loop_read : {uint16_t(0xA000), uint16_t(0x4000)}) {
        marvins_reset_state();
        errorlog_clear_captured();
        Z80BoardScene a = marvins_a_scene();
        a.pokes = {{0x8300, 0x12}};
        a.late_pokes = {{0x8300, 0x34}};
        MarvinsSound s;
        s.loop_read = loop_read;
        RunResult r = run("marvins", a, marvins_b_scene(), 6, s);
        EXPECT_EQ(logged("missed sound command: 12\n"), loop_read == 0xA000) << std::hex << loop_read;
        if (loop_read == 0x4000) {
            EXPECT_EQ(r.cpu_mem(2, MARVINS_SOUND_RAM + 4), 0x34);
        }
    }
}

// The wave voice at data x 65,536 / divisor (2^20 a waveform cycle at
// 23,920 Hz); 0xFF or divisor 0 silences it. Both AYs' tones are heard.
TEST_F(Marvins, WaveVoiceAndBothAys) {
    struct Case {
        uint8_t divisor, data;
    };
    for (const Case& c : {Case{64, 8}, Case{32, 8}, Case{64, 0xFF}, Case{0, 8}}) {
        marvins_reset_state();
        NAMCO_snk_divisor_reset();
        MarvinsSound s;
        s.wave = true;
        s.divisor = c.divisor, s.data = c.data;
        RunResult r = run("marvins", marvins_a_scene(), marvins_b_scene(), 20, s);
        ASSERT_GT(r.pcm.size(), 2000u);
        const size_t first = r.pcm.size() / 2, last = r.pcm.size();
        if (c.data == 0xFF || c.divisor == 0) {
            EXPECT_LT(rms(ac_part(r.pcm, first, last)), 1.0) << int(c.divisor) << " " << int(c.data);
            continue;
        }
        const double hz = double(c.data) * 65536 / c.divisor * 23920.0 / 1048576.0;
        EXPECT_NEAR(tone_period(r.pcm, first, last), r.pcm_rate / hz, r.pcm_rate / hz * 0.02) << int(c.divisor);
    }
    for (int chip = 0; chip < 2; chip++) {
        MarvinsSound s;
        s.ay_period[chip] = 100;
        RunResult r = run("marvins", marvins_a_scene(), marvins_b_scene(), 20, s);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 2000000.0, 0.5)
            << "AY " << chip;
    }
}

// A picture for the sprite and palette tests: every background cell solid
// pen 1 (colour 257), the foreground transparent; sprite 0 solid at y byte
// 100, x byte 100 (x 186, y 84), colour 3.
Z80BoardScene sprite_over_background(uint8_t partition, uint8_t sprite_y = 100) {
    Z80BoardScene a = marvins_a_scene();
    a.blocks = {{0xD000, std::vector<uint8_t>(0x800, 1)}};
    a.pokes = {{0xC000, sprite_y}, {0xC001, 1}, {0xC002, 100}, {0xC003, 3}, {0xFE00, partition}, {0xFF00, 4}};
    return a;
}

TEST_F(Marvins, PartitionPutsSpritesUnderTheBackground) {
    const uint32_t sprite = marvins_rgb(3 * 8 + 1), ground = marvins_rgb(128 + 1);
    struct Case {
        uint8_t partition;
        uint32_t want;
    };
    for (const Case& c : {Case{0, sprite}, Case{4, ground}, Case{100, ground}, Case{200, ground}}) {
        marvins_reset_state();
        RunResult r = run("marvins", sprite_over_background(c.partition), marvins_b_scene(), 4, {}, quiet());
        expect_probes(r, {{194, 92, c.want}, {180, 92, ground}}, "partition " + std::to_string(c.partition));
    }
    // Sprite 0 below the partition of 4, sprite 1 above it.
    Z80BoardScene a = sprite_over_background(4);
    a.pokes.insert(a.pokes.end(), {{0xC004, 100}, {0xC005, 1}, {0xC006, 60}, {0xC007, 3}});
    RunResult r = run("marvins", a, marvins_b_scene(), 4, {}, quiet());
    expect_probes(r, {{194, 92, ground}, {234, 92, sprite}}, "one each side");
}

// y byte 1 gives 241, drawn at -15: only its last row shows, at the top;
// y byte 0 gives 240, below the screen.
TEST_F(Marvins, SpriteYWrapsAbove240) {
    const uint32_t sprite = marvins_rgb(3 * 8 + 1), ground = marvins_rgb(128 + 1);
    RunResult r = run("marvins", sprite_over_background(0, 1), marvins_b_scene(), 4, {}, quiet());
    expect_probes(r, {{194, 0, sprite}, {194, 1, ground}}, "y byte 1");
    r = run("marvins", sprite_over_background(0, 0), marvins_b_scene(), 4, {}, quiet());
    expect_probes(r, {{194, 0, ground}, {194, 223, ground}}, "y byte 0");
}

// A bank nibble converts 16 colours: the low one into 256-271 (the
// background's), the high one into 272-287 (the foreground's) on Marvin's
// Maze, the other way round on Mad Crasher.
TEST_F(Marvins, PaletteBanksConvertSixteenColours) {
    // Marvin's Maze: background solid pen 1, then late bank 0x25.
    Z80BoardScene a = sprite_over_background(0);
    a.pokes.push_back({0x6000, 0x13});
    RunResult r = run("marvins", a, marvins_b_scene(), 2, {}, quiet());
    expect_probes(r, {{100, 100, marvins_rgb(128 + 3 * 16 + 1)}}, "low bank 3");
    a.late_pokes = {{0x6000, 0x25}};
    a.late_frame = 2;
    r = run("marvins", a, marvins_b_scene(), 6, {}, quiet());
    expect_probes(r, {{100, 100, marvins_rgb(128 + 5 * 16 + 1)}}, "low bank 5");
    // The foreground (code 0, pen 15, opaque) shows with a transparent background.
    a = marvins_a_scene();
    a.pokes = {{0x6000, 0x4F}};
    r = run("marvins", a, marvins_b_scene(), 4, {}, quiet());
    expect_probes(r, {{100, 100, marvins_rgb(256 + 4 * 16 + 15)}}, "high bank 4");
    // Mad Crasher: the bank byte at 0xC800, the background opaque into 256-271 from the high nibble.
    a = marvins_a_scene();
    a.pokes = {{0xC800, 0x6A}};
    r = run("madcrash", a, marvins_b_scene("madcrash"), 4, {}, quiet());
    expect_probes(r, {{100, 100, marvins_rgb(256 + 6 * 16 + 15)}}, "Mad Crasher high bank 6");
}

// Vanguard II reads its registers 0xF1 higher: its flip bit is at 0x86F1.
// Sprite at x byte 229, y byte 100 (x' 200): unflipped (56, 83), flipped (18, 163).
TEST_F(Marvins, VanguardTwoReadsItsRegistersHigher) {
    struct Case {
        const char* game;
        uint16_t sprite, flip;
        bool flipped;
    };
    for (const Case& c : {Case{"madcrash", 0xC000, 0x8600, true}, Case{"madcrash", 0xC000, 0x86F1, false},
                          Case{"vangrd2", 0xC000, 0x86F1, true}, Case{"vangrd2", 0xC000, 0x8600, false}}) {
        marvins_reset_state();
        Z80BoardScene a = marvins_a_scene();
        a.pokes = {{c.sprite, 100}, {uint16_t(c.sprite + 1), 1}, {uint16_t(c.sprite + 2), 229},
                   {uint16_t(c.sprite + 3), 3}, {c.flip, 0x80}};
        RunResult r = run(c.game, a, marvins_b_scene(c.game), 4, {}, quiet());
        const uint32_t sprite = marvins_rgb(3 * 8 + 1);
        if (c.flipped)
            expect_probes(r, {{26, 171, sprite}}, std::string(c.game) + " flipped");
        else
            expect_probes(r, {{64, 91, sprite}}, std::string(c.game) + " not flipped");
    }
}

// Background pattern, the foreground's marker, text, sprites both sides of
// the partition and the four side columns.
Z80BoardScene picture() {
    Z80BoardScene a = marvins_a_scene();
    std::vector<uint8_t> bg(0x800, 0), fg(0x800, 0), tx(0x400, 0), side(0x40, 0);
    for (int col = 0; col < 64; col++)
        for (int row = 0; row < 32; row++) {
            if ((col + row) % 7 == 0) bg[size_t(col * 32 + row)] = 1;
            if ((col * 3 + row) % 11 == 0) fg[size_t(col * 32 + row)] = 2;
        }
    for (int i = 0; i < 32; i++) tx[size_t(4 * 32 + i)] = uint8_t(0x23 + (i % 3) * 0x20), side[size_t(i)] = 0x42;
    for (int i = 0; i < 32; i += 2) side[size_t(32 + i)] = 0x63;
    a.blocks = {{0xD000, bg}, {0xE000, fg}, {0xF000, tx}, {0xF400, side}, {0xF7C0, side}};
    a.pokes = {{0xC000, 120}, {0xC001, 2}, {0xC002, 100}, {0xC003, 5}, {0xC004, 60},  {0xC005, 1},
               {0xC006, 180}, {0xC007, 2}, {0xFE00, 4},   {0xFF00, 4},   {0xFB00, 12}, {0x6000, 0x21}};
    return a;
}

TEST_F(Marvins, GoldenPicture) {
    RunOptions ro = quiet();
    ro.png_device_path = "\\marvins.png";
    RunResult r = run("marvins", picture(), marvins_b_scene(), 4, {}, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/marvins_golden.png"), "");
}

TEST_F(Marvins, EverySetStartsAndReportsMissingFiles) {
    for (const char* name : {"marvins", "madcrash", "vangrd2"}) {
        marvins_reset_state();
        RunResult r = run(name, marvins_a_scene(), marvins_b_scene(name), 3);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_NEAR(word(r, MARVINS_B_RAM + 2), r.frames_run, 1) << name;
        EXPECT_GE(r.cpu_mem(2, MARVINS_SOUND_RAM), 4 * (r.frames_run - 1)) << name << " sound NMIs";
    }
    // A missing file is reported; the game still starts.
    RunOptions ro = quiet();
    ro.omit_files = {"f2"};
    RunResult missing = run("marvins", marvins_a_scene(), marvins_b_scene(), 2, {}, ro);
    EXPECT_EQ(undumped_file_problem(missing, "f2"), "");
}

}  // namespace
