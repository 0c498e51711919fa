// Dark Seal end to end on the synthetic scene: the 68000 program copies in
// the palette, three playfields, the sprite table and the registers, then
// waits in its idle loop; each level-6 interrupt counts and copies the
// inputs, the third sends the sound command. Pixel probes check the cached
// layers, the second window of playfield 3, the row scroll and the sprite
// buffer; memory checks the inputs and the idle read's counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/darkseal.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/memory.h"
#include "drivers/darkseal.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/deco68k_scenes.h"
#include "support/deco_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

extern const GameEntry driver_darkseal;

namespace {

using vt::DARKSEAL_RAM;
using vt::DarksealScene;
using vt::deco68k_colour_rgb;
using vt::m68k_write_w;

constexpr int TEXT = 0, SPRITES = 256, PF2 = 768, PF3 = 1024;

class Darkseal : public ::testing::Test {
protected:
    void SetUp() override { darkseal_video_reset_state(); }
    static vt::RunResult run(const DarksealScene& sc, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        ro.capture_ranges = {{0, DARKSEAL_RAM, DARKSEAL_RAM + 0x3F},
                             {0, vt::DARKSEAL_COUNTER, vt::DARKSEAL_COUNTER + 1},
                             {1, 0x1F0000, 0x1F001F}};
        return vt::run_game("darkseal", vt::darkseal_images(sc), ro);
    }
};

TEST_F(Darkseal, SceneDrawsCachedLayersAndReadsInputs) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    vt::RunResult r = run(DarksealScene{}, 12, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(200, 200), deco68k_colour_rgb(PF3 + 3));
    EXPECT_EQ(r.rgb(40, 56), deco68k_colour_rgb(PF2 + 16 + 4));
    EXPECT_EQ(r.rgb(12, 12), deco68k_colour_rgb(TEXT + 16 + 6));
    // Word 2 = 0x3E00: colour 31, the last sprite colour.
    EXPECT_EQ(r.rgb(68, 52), deco68k_colour_rgb(SPRITES + 31 * 16 + 8));
    EXPECT_EQ(r.rgb(76, 60), deco68k_colour_rgb(SPRITES + 31 * 16 + 7));
    EXPECT_EQ(r.word(0, DARKSEAL_RAM + 12), r.frames_run);
    EXPECT_EQ(r.word(0, DARKSEAL_RAM + 0x10), 0x7FFF);  // port 3 low, port 4 high
    EXPECT_EQ(r.word(0, DARKSEAL_RAM + 0x12), 0xFFFB);  // ports 0 (left held) and 1
    EXPECT_EQ(r.word(0, DARKSEAL_RAM + 0x14) & 0xF7, 0xF7);
    EXPECT_EQ(darkseal_controls_r(6), 0xFFFFu);
}

// 0x200000 is playfield 3's word 0x1000 (page 2, drawn at (0, 512)).
TEST_F(Darkseal, SecondWindowWritesPage2) {
    DarksealScene sc;
    sc.pf3_scroll_y = 512;
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(4, 12), deco68k_colour_rgb(PF3 + 32 + 5));
    EXPECT_EQ(r.rgb(20, 12), deco68k_colour_rgb(PF3 + 3));
}

TEST_F(Darkseal, RowScrollMovesPlayfield3PerLine) {
    // Scroll y 504 puts page 2's first row of tiles (lines 512-527) at
    // screen lines 8-23. 512 row values serve the 1,024 lines, two each:
    // values 260-263 (row-scroll words 324-327) cover lines 520-527, screen
    // lines 16-23; scrolled 8 on, the marker tile's right half is left there.
    DarksealScene sc;
    sc.pf3_scroll_y = 504;
    for (bool on : {false, true}) {
        sc.extra_steps = {vt::m68k_fill_w(0x222080 + 2 * 260, 8, 4), m68k_write_w(0x24000C, on ? 0x4000 : 0)};
        vt::RunResult r = run(sc, 4);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(4, 20), deco68k_colour_rgb(PF3 + 32 + 5)) << on;
        EXPECT_EQ(r.rgb(14, 20), deco68k_colour_rgb(on ? PF3 + 3 : PF3 + 32 + 5)) << on;
        EXPECT_EQ(r.rgb(4, 14), deco68k_colour_rgb(PF3 + 32 + 5)) << on;  // lines 512-519 unscrolled
    }
}

TEST_F(Darkseal, SpritesChangeOnlyAtTheBufferWrite) {
    DarksealScene sc;
    sc.buffer_sprites = false;
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(76, 60), deco68k_colour_rgb(PF3 + 3));
}

TEST_F(Darkseal, IdleReadSleepsAndAdvancesTheLoopCounter) {
    vt::RunResult r = run(DarksealScene{}, 10);
    ASSERT_EQ(r.result, 0) << r.output;
    const int passes = r.word(0, DARKSEAL_RAM + 0x32);
    EXPECT_NEAR(passes, r.frames_run, 1);
    EXPECT_EQ(r.word(0, DARKSEAL_RAM + 0x30), 0xFFFF);
    // Each sleep adds (cycles left) / 54 - 1: at most a frame's 206,896.
    const int counter = r.word(0, vt::DARKSEAL_COUNTER);
    EXPECT_GT(counter, passes * 3000);
    EXPECT_LE(counter, (passes + 1) * (206896 / 54 - 1));

    for (auto [at, word] : {std::pair<uint32_t, uint16_t>{0x1700, 0xFFFF}, {0x160A, 0x1234}}) {
        DarksealScene sc;
        sc.idle_at = at;
        sc.idle_word = word;
        r = run(sc, 3);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, vt::DARKSEAL_COUNTER), 0) << std::hex << at;
        EXPECT_EQ(r.word(0, DARKSEAL_RAM + 0x30), word);
        EXPECT_GT(r.word(0, DARKSEAL_RAM + 0x32), 1000);
    }
}

// Each idle read's advance of the loop counter against the cycles left
// before the interrupt at that read: (cycles) / 54 - 1 from 100 cycles up.
struct IdleRecord {
    int cycles;
    uint16_t before, after;
};
std::vector<IdleRecord> idle_records;
uint16_t counter_word() {
    uint16_t w = 0;
    if (darkseal_ram) std::memcpy(&w, darkseal_ram + 0x2E7E, 2);
    return w;
}
uint32_t recording_idle_r(uint32_t offset) {
    IdleRecord rec{cycles_until_cpu_interrupt(), counter_word(), 0};
    const uint32_t v = darkseal_idle_r(offset);
    rec.after = counter_word();
    idle_records.push_back(rec);
    return v;
}
void recording_init() { install_new_read_handler(0, 0x100006, 0x100007, recording_idle_r); }

TEST_F(Darkseal, IdleReadAddsTheSkippedPasses) {
    GameEntry game = driver_darkseal;
    game.name = "dsidle";
    game.clone_of = &driver_root;
    game.driver_init = recording_init;
    const GameEntry* list[] = {&game, nullptr};
    idle_records.clear();
    const vt::RegionImages images = vt::darkseal_images(DarksealScene{});
    game_list = list;
    vt::RunOptions ro;
    ro.frames = 6;
    vt::RunResult r = vt::run_game("dsidle", images, ro);
    game_list = program_game_list;
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GE(idle_records.size(), 5u);
    for (const auto& rec : idle_records) {
        const uint16_t want = rec.cycles >= 100 ? uint16_t(rec.before + rec.cycles / 54 - 1) : rec.before;
        EXPECT_EQ(rec.after, want) << rec.cycles;
    }
}

TEST_F(Darkseal, SoundBoardAnswersWithToneSamplesAndTimer) {
    DarksealScene sc;
    sc.sound_command = 0x48;
    vt::RunResult r = run(sc, 40);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x1F0010), 0x48);
    EXPECT_EQ(r.ram(1, 0x1F0011), 1);
    EXPECT_GT(r.ram(1, 0x1F0012), 20);
    EXPECT_EQ(r.ram(1, 0x1F0015) & 1, 1);  // the second OKIM6295's voice
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate / (4027500.0 / 2 / (16 * 0x48));
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 58);
    EXPECT_NEAR(vt::centred_period(r.pcm, 20 * per_frame, r.pcm.size()), want, want * 0.02);
}

TEST_F(Darkseal, EntriesRunAndReportMissingFiles) {
    for (const char* game : {"darkseal", "darksea1", "darkseaj", "gatedoom", "gatedom1"}) {
        vt::RunOptions ro;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(game, vt::darkseal_images(DarksealScene{}), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    }
    EXPECT_EQ(vt::undumped_file_problem("gatedoom", vt::darkseal_images(DarksealScene{}), "gatedoom.8c.0"), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_darkseal), "");
}

TEST_F(Darkseal, GoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\darkseal.png";
    vt::RunResult r = run(DarksealScene{}, 5, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/darkseal_golden.png"), "");
}

}  // namespace
