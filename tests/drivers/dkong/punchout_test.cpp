// The Punch-Out!! boards end to end: the colour-table orders, the two
// monitors with the banded background scroll, big sprite 1's zoom and big
// sprite 2's placement, the palette-bank redraws, the speech busy bit, the
// N2A03 held in reset, the battery RAM kept in punchout.nv, and a golden
// picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "boardvideo/punchout.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/punchout.h"
#include "soundchips/vlm5030.h"
#include "support/board_harness.h"
#include "support/dkong_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/temp_root.h"
#include "support/z80_board_scene.h"

namespace punchout_test {

namespace {

using namespace vt;

int component(uint8_t v) {
    return 255 - (0x10 * (v & 1) + 0x21 * ((v >> 1) & 1) + 0x46 * ((v >> 2) & 1) + 0x88 * ((v >> 3) & 1));
}
uint32_t colour(int n) {
    return static_cast<uint32_t>(component(punchout_prom_byte(n)) << 16 | component(punchout_prom_byte(0x400 + n)) << 8 |
                                 component(punchout_prom_byte(0x800 + n)));
}

RunResult run(const char* game, const PunchoutScene& sc, const std::function<void(int)>& at_frame = {},
              int frames = 6, RunOptions ro = {}) {
    punchout_video_reset_for_test();
    ro.frames = frames;
    if (at_frame) ro.on_frame = [&] {
        if (current_frame_number() >= 2) at_frame(current_frame_number());
    };
    RunResult r = run_game(game, punchout_images(game_list[find_game(game)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Characters (top monitor) in colour code 2 and the background (bottom) in
// colour code 1: punchout's order 3 reverses each code's pens (pen 1 shows
// entry 2), spnchout's 0 keeps them; the background order 252 (255 on
// spnchout) changes codes too.
TEST(PunchoutVideo, ColourTableOrdersOnBothMonitors) {
    struct Row {
        const char* game;
        int x0, x1;
    } rows[] = {{"punchout", 3, 252}, {"spnchout", 0, 255}, {"spnchotj", 252, 255}};
    for (const Row& row : rows) {
        PunchoutScene sc;
        sc.char_attr = 2 << 2;
        sc.bg_attr = 1 << 2;
        RunResult r = run(row.game, sc);
        EXPECT_EQ(r.rgb(100, 100), colour((4 * 2 + 1) ^ row.x0)) << row.game;
        EXPECT_EQ(r.rgb(100, 400), colour(512 + ((4 * 1 + 3) ^ row.x1))) << row.game;
    }
}

// Zoom registers r0 = r1 = 0 hide big sprite 1 on both monitors whatever r7
// says; a zoom of 0x400 (1.0) shows it.
TEST(PunchoutVideo, BigSprite1ZoomZeroHidesIt) {
    for (int zoom : {0, 0x400}) {
        PunchoutScene sc;
        sc.bigsprite1 = true;
        sc.r = {static_cast<uint8_t>(zoom & 0xFF), static_cast<uint8_t>(zoom >> 8), 0, 0, 0, 0, 0, 3};
        RunResult r = run("punchout", sc);
        // Solid pen 5 of code 0 in order 255: entry (5 ^ 255) & 7 = 2, colour 512 + 250.
        const uint32_t sprite = colour(512 + (5 ^ 255));
        int top = 0, bottom = 0;
        for (int y = 0; y < 480; y += 4)
            for (int x = 0; x < 256; x += 4)
                if (r.rgb(x, y) == sprite) (y < 240 ? top : bottom)++;
        if (zoom == 0) {
            EXPECT_EQ(top + bottom, 0);
        } else {
            EXPECT_GT(top, 0);
            EXPECT_GT(bottom, 0);
        }
    }
}

// q0 = 0 with q1 bit 0 clear gives g = 0: the 128-pixel bitmap spans x -55
// to 72 from line 243 on, clipped to the bottom monitor.
TEST(PunchoutVideo, BigSprite2AtQ0ZeroIsPlacedAtMinus55) {
    PunchoutScene sc;
    sc.bigsprite2 = true;
    RunResult r = run("punchout", sc);
    // Pen 2 of code 0 in order 252: entry 2 ^ 252 = 254, colour 512 + 254.
    const uint32_t sprite = colour(512 + (2 ^ 252));
    EXPECT_EQ(r.rgb(0, 300), sprite);
    EXPECT_EQ(r.rgb(72, 300), sprite);
    EXPECT_NE(r.rgb(73, 300), sprite);
    EXPECT_EQ(r.rgb(40, 256), sprite);
    EXPECT_NE(r.rgb(40, 255), sprite) << "the top monitor's clip";
}

// A write inside the scroll table (0xF010) changes band 8's scroll and marks
// no background cell; bank changes redraw only their own monitor's layers.
TEST(PunchoutVideo, ScrollWritesAndBankChangesRedrawOnlyWhatTheyShould) {
    PunchoutScene sc;
    sc.late_pokes = {{0xF010, 0x40}};
    sc.late_frame = 2;
    std::vector<int> counts;
    auto dirty = [](int layer, int size) {
        int n = 0;
        for (int i = 0; i < size; i++) n += punchout_dirty_buffer(layer)[i];
        return n;
    };
    run("punchout", sc, [&](int f) {
        if (f != 5) return;
        counts.push_back(dirty(1, 0x1000));
        counts.push_back(punchout_scroll_table[0x10]);
        for (int layer = 0; layer < 4; layer++) std::memset(punchout_dirty_buffer(layer), 0, layer == 1 ? 0x1000 : 0x800);
        punchout_palette_bank_w(0, 0x01);  // bottom bank
        counts.insert(counts.end(), {dirty(0, 0x800), dirty(1, 0x1000), dirty(2, 0x800), dirty(3, 0x800)});
        for (int layer = 0; layer < 4; layer++) std::memset(punchout_dirty_buffer(layer), 0, layer == 1 ? 0x1000 : 0x800);
        punchout_palette_bank_w(0, 0x03);  // top bank
        counts.insert(counts.end(), {dirty(0, 0x800), dirty(1, 0x1000), dirty(2, 0x800), dirty(3, 0x800)});
    });
    EXPECT_EQ(counts, (std::vector<int>{0, 0x40, 0, 0x1000, 0x800, 0x800, 0x800, 0, 0, 0}));
}

TEST(PunchoutVideo, BandScrollMovesTheBottomMonitorRows) {
    // Column 40 of the background (x 320-327) holds code 2 (transparent pen
    // 0); a band scrolled by -58 - 0x100 - 6 = -320 brings it to x 0.
    PunchoutScene sc;
    for (int row = 0; row < 32; row++) sc.pokes.push_back({static_cast<uint16_t>(0xF000 + 2 * (row * 64 + 40)), 2});
    sc.pokes.push_back({0xF000 + 2 * 10, 6});
    sc.pokes.push_back({0xF000 + 2 * 10 + 1, 1});
    RunResult r = run("punchout", sc);
    const uint32_t bg = colour(512 + (3 ^ 252)), empty = colour(512 + (0 ^ 252));
    // Band 30 + i covers lines 240 + 8i to 247 + 8i.
    EXPECT_EQ(r.rgb(0, 240 + 8 * 10 + 4), empty) << "band 40 scrolled by -320";
    EXPECT_EQ(r.rgb(8, 240 + 8 * 10 + 4), bg);
    EXPECT_EQ(r.rgb(0, 240 + 8 * 11 + 4), bg) << "band 41 scrolled by -58";
}

// Port 3 bit 4 reads 0 while the VLM5030 speaks; port 0x0B bit 0 holds the
// N2A03 in reset.
TEST(PunchoutBoard, SpeechBusyBitAndTheSoundCpuReset) {
    PunchoutScene sc;
    sc.speech = std::vector<uint8_t>(0x20, 0);
    sc.speech[1] = 0x10;
    sc.speech[0x10] = 0x05;  // one silent frame, then the end
    sc.speech[0x11] = 0x03;
    sc.sound = n2a03_tone_program(0x4016);
    std::vector<uint32_t> busy;
    std::vector<int> nmis;
    run("punchout", sc, [&](int f) {
        const uint8_t* ram = memory_region_base(MEMREGION_CPU2);
        nmis.push_back(ram[0x10] | ram[0x11] << 8);
        busy.push_back(punchout_dsw2_busy_r(0) & 0x10);
        if (f == 3) {
            VLM5030_data_byte_w(0, 0);
            punchout_speech_start_w(0, 1);
            punchout_speech_start_w(0, 0);
        }
        if (f == 6) punchout_audio_reset_w(0, 1);
        if (f == 12) punchout_audio_reset_w(0, 0);
    }, 20);
    ASSERT_GE(busy.size(), 18u);
    EXPECT_EQ(busy[0], 0x10u);
    EXPECT_EQ(busy[2], 0x00u) << "speaking";
    EXPECT_EQ(busy[17], 0x10u) << "done";
    EXPECT_GT(nmis[4], nmis[1]);
    EXPECT_EQ(nmis[6], nmis[10]) << "held in reset";
    EXPECT_LT(nmis[12], nmis[9]) << "restarted";
}

// What the program writes to 0xC000-0xC3FF is in punchout.nv and back at
// the next start; a file of another length is ignored with a log line and
// the RAM starts as zeros.
TEST(PunchoutBoard, BatteryRamSurvivesInItsFile) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\punchout.nv";
    PunchoutScene writer;
    writer.pokes = {{0xC000, 0x5A}, {0xC3FF, 0xA5}};
    RunResult first = run("punchout", writer, {}, 4, o);
    ASSERT_EQ(first.fetched.size(), 1024u);
    EXPECT_EQ(first.fetched[0], 0x5A);
    EXPECT_EQ(first.fetched[0x3FF], 0xA5);
    EXPECT_EQ(first.fetched[0x200], 0x00);

    o.settings_saved = true;
    PunchoutScene reader;
    reader.reads = {0xC000, 0xC3FF};
    const Z80BoardScene s = punchout_board_scene(reader);
    RunResult second = run("punchout", reader, {}, 4, o);
    EXPECT_EQ(second.mem(board_scene_copy(s, 0)), 0x5A);
    EXPECT_EQ(second.mem(board_scene_copy(s, 1)), 0xA5);

    const std::filesystem::path file = root.nvram_file("punchout");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 1025);
    errorlog_capture(true);
    errorlog_clear_captured();
    RunResult third = run("punchout", reader, {}, 4, o);
    errorlog_capture(false);
    EXPECT_EQ(third.mem(board_scene_copy(s, 0)), 0x00);
    EXPECT_EQ(third.mem(board_scene_copy(s, 1)), 0x00);
    bool told = false;
    for (const std::string& line : errorlog_captured()) told = told || line.find("nvram: file ignored") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST(PunchoutBoard, FrameInterruptUnderPort8AndTheEntries) {
    for (bool enable : {true, false}) {
        PunchoutScene sc;
        sc.enable_nmi = enable;
        RunResult r = run("punchout", sc, {}, 12);
        const uint16_t nmis = cpu_word(r, 0, scene_nmi_count(punchout_board_scene(sc)));
        // Disabled, only the NMIs taken while the scene was still being
        // copied count (the port write comes after the blocks).
        if (enable)
            EXPECT_NEAR(nmis, r.frames_run, 1);
        else
            EXPECT_LE(nmis, 4);
    }
    struct Row {
        const char* name;
        const char* parent;
    } rows[] = {{"punchout", ""}, {"spnchout", ""}, {"spnchotj", "spnchout"}, {"armwrest", ""}};
    for (const Row& row : rows) {
        const GameEntry* g = game_list[find_game(row.name)];
        ASSERT_NE(g, nullptr);
        EXPECT_STREQ(g->clone_of->name ? g->clone_of->name : "", row.parent);
        EXPECT_EQ(g->flags, 0u);
        EXPECT_EQ(input_list_problem(g->input_ports, 2), "") << row.name;
        EXPECT_EQ(input_list_ports(g->input_ports), 4) << row.name;
        RunResult r = run(row.name, PunchoutScene{}, {}, 3);
        EXPECT_GE(r.frames_run, 3) << row.name;
    }
}

TEST(PunchoutVideo, GoldenPicture) {
    PunchoutScene sc;
    sc.char_attr = 3 << 2;
    sc.bg_attr = 5 << 2;
    sc.bigsprite1 = sc.bigsprite2 = true;
    sc.r = {0x00, 0x05, 0xE0, 0x0C, 0x30, 1, 1, 3};  // zoom 0x500 (0.8) at x 103, mirrored
    sc.q = {0x20, 0, 0x10, 0, 1};
    for (int row = 0; row < 32; row += 3)
        sc.pokes.push_back({static_cast<uint16_t>(0xD800 + 2 * (row * 32 + row)), 2});  // markers on the top
    sc.pokes.push_back({0xF000 + 2 * 20, 30});  // a scrolled band
    RunOptions ro;
    ro.png_device_path = "\\punchout.png";
    RunResult r = run("punchout", sc, {}, 6, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/punchout_golden.png"), "");
}

}  // namespace

}  // namespace punchout_test
