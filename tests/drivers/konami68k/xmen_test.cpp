// The X-Men board end to end: the start-up count of the service input, the
// EEPROM kept in the game's file through its lock and unlock commands, the
// readback lines, the sound command and interrupt, the Z80's ROM bank, the
// mixer's layer order, the interrupts and the golden picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "boardvideo/k052109.h"
#include "boardvideo/k053247.h"
#include "boardvideo/konami_smallchips.h"
#include "core/errorlog.h"
#include "drivers/xmen.h"
#include "support/golden.h"
#include "support/konami68k_scenes.h"
#include "support/temp_root.h"
#include "support/z80_board_scene.h"

namespace xmen_test {

namespace {

using namespace vt;

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& from) { to.insert(to.end(), from.begin(), from.end()); }

RunResult run_xmen(const Konami68kScene& s, int frames = 3, RunOptions ro = {}, const char* game = "xmen") {
    xmen_reset_for_tests();
    K052109_reset_for_tests();
    K053247_reset_for_tests();
    konami_smallchips_reset_for_tests();
    ro.frames = frames;
    ro.capture_ranges.push_back({0, XMEN_RAM, XMEN_RAM + 0x3FF});
    RunResult r = run_game(game, xmen_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(Xmen, InterruptsInputsAndThe108054Word) {
    Konami68kScene s;
    // Level 3 leaves 3 behind; level 5 copies what it finds and leaves 5.
    s.level_steps[3] = {m68k_write_w(XMEN_RAM + 0x200, 3)};
    s.level_steps[5] = {m68k_copy_w(XMEN_RAM + 0x200, XMEN_RAM + 0x202), m68k_write_w(XMEN_RAM + 0x200, 5)};
    RunOptions ro;
    ro.keys = {{1, VK_LEFT, true}};
    RunResult r = run_xmen(s, 5, ro);
    const M68kBoardScene p = xmen_program(s);
    EXPECT_EQ(r.word(0, m68k_level_count(p, 3)), r.frames_run + 1);  // with the frame the run stops in
    // Level 5 comes at the frame's end, after the last frame's snapshot.
    EXPECT_GE(r.word(0, m68k_level_count(p, 5)), r.frames_run);
    EXPECT_LE(r.word(0, m68k_level_count(p, 5)), r.frames_run + 1);
    EXPECT_EQ(r.word(0, m68k_exception_count(p)), 0);
    EXPECT_EQ(r.word(0, m68k_copy(p, 0)), 0xFFFF);
    EXPECT_EQ(r.word(0, m68k_copy(p, 1)), 0xFFFB);  // P1 left held
    EXPECT_EQ(r.word(0, m68k_copy(p, 2)), 0x000F);
    EXPECT_EQ(r.word(0, XMEN_RAM + 0x202), 3);  // level 3 came first in the frame
}

TEST(Xmen, InterruptEnableBitGatesBothLevels) {
    Konami68kScene s;
    s.steps = {m68k_write_w(0x18FA00, 0x00FB)};
    s.late_count = 1;
    RunResult r = run_xmen(s, 4);
    const M68kBoardScene p = xmen_program(s);
    EXPECT_EQ(r.word(0, m68k_level_count(p, 3)), 0);
    EXPECT_EQ(r.word(0, m68k_level_count(p, 5)), 0);
}

TEST(Xmen, WithoutAFileTenReadsShowTheServiceInputPressed) {
    Konami68kScene s;
    for (uint32_t k = 0; k < 11; k++) s.steps.push_back(m68k_copy_w(0x10A004, XMEN_RAM + 0x100 + 2 * k));
    RunResult r = run_xmen(s, 2);
    for (uint32_t k = 0; k < 10; k++) EXPECT_EQ(r.word(0, XMEN_RAM + 0x100 + 2 * k), 0xBFFF) << k;
    EXPECT_EQ(r.word(0, XMEN_RAM + 0x100 + 20), 0xFFFF);
}

// Run 1 writes the EEPROM (address 3 through unlock, address 4 while locked);
// run 2 reads address 3 back from the file; a 127-byte file is ignored.
TEST(Xmen, EepromIsKeptInTheGamesFileAndOnlyAWholeImageComesBack) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\xmen.nv";
    Konami68kScene writer;
    writer.steps = xmen_eeprom_write(3, 0x5A);
    add(writer.steps, xmen_eeprom_write(4, 0x21, false));
    RunResult first = run_xmen(writer, 2, o);
    ASSERT_EQ(first.fetched.size(), 128u);
    EXPECT_EQ(first.fetched[3], 0x5A);
    EXPECT_EQ(first.fetched[4], 0xFF);  // written while locked
    EXPECT_EQ(first.fetched[0], 0xFF);

    Konami68kScene reader;
    reader.steps = {m68k_copy_w(0x10A004, XMEN_RAM + 0x1F0)};
    add(reader.steps, xmen_eeprom_read(3, XMEN_RAM + 0x100));
    auto value = [](const RunResult& r) {
        int v = 0;
        for (uint32_t k = 0; k < 8; k++) v = v << 1 | ((r.word(0, XMEN_RAM + 0x100 + 2 * k) >> 6) & 1);
        return v;
    };
    o.settings_saved = true;
    RunResult second = run_xmen(reader, 2, o);
    EXPECT_EQ(value(second), 0x5A);
    EXPECT_EQ(second.word(0, XMEN_RAM + 0x1F0), 0xFFFF);  // no start-up count after a file

    const std::filesystem::path file = root.nvram_file("xmen");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 127);
    errorlog_capture(true);
    errorlog_clear_captured();
    RunResult third = run_xmen(reader, 2, o);
    errorlog_capture(false);
    EXPECT_EQ(value(third), 0xFF);
    EXPECT_EQ(third.word(0, XMEN_RAM + 0x1F0), 0xBFFF);
    int told = 0;
    for (const std::string& line : errorlog_captured())
        told += line.find("nvram: file ignored, it is not 128 bytes long") != std::string::npos;
    EXPECT_EQ(told, 1);
}

// A word write reaches only the EEPROM lines; the high byte alone sets the
// 053246's (bit 8) and the 052109's (bit 9) ROM readback.
TEST(Xmen, ReadbackLinesTakeTheHighByteAlone) {
    for (const bool byte_write : {false, true}) {
        Konami68kScene s;
        s.steps = {m68k_write_w(0x18C000 + 2 * 0x10, 0x77),
                   byte_write ? m68k_write_b(0x108000, 0x03) : m68k_write_w(0x108000, 0x0300),
                   m68k_copy_w(0x18C000 + 2 * 0x10, XMEN_RAM + 0x100), m68k_copy_w(0x10A00C, XMEN_RAM + 0x102),
                   m68k_write_b(0x108000, 0x00), m68k_copy_w(0x18C000 + 2 * 0x10, XMEN_RAM + 0x104)};
        RunResult r = run_xmen(s, 2);
        EXPECT_EQ(r.word(0, XMEN_RAM + 0x100) == 0x77, !byte_write) << byte_write;
        EXPECT_EQ(r.word(0, XMEN_RAM + 0x102), byte_write ? 0x3412 : 0x0000) << byte_write;
        EXPECT_EQ(r.word(0, XMEN_RAM + 0x104), 0x77) << byte_write;
    }
}

TEST(Xmen, SoundCommandInterruptAndTheZ80Bank) {
    Konami68kScene s;
    s.steps = {m68k_write_w(0x10804C, 0x1242), m68k_write_b(0x10804C, 0x99), m68k_write_w(0x10804E, 0x0000)};
    s.late_steps = {m68k_write_b(0x10804F, 0x00)};
    s.sound_writes = {{0xF800, 0x07}};
    s.sound_copies = {{0x8000, XMEN_SOUND_RAM + 0x10}};
    RunResult r = run_xmen(s, 5);
    EXPECT_EQ(r.cpu_mem(1, XMEN_SOUND_RAM + K68K_SOUND_IRQS), 2);
    EXPECT_EQ(r.cpu_mem(1, XMEN_SOUND_RAM + K68K_SOUND_COMMAND), 0x42);
    EXPECT_EQ(r.cpu_mem(1, XMEN_SOUND_RAM + 0x10), 0xB7);  // CPU2 + 0x2C000
}

TEST(Xmen, Ym2151NoteAtItsPitch) {
    Konami68kScene s;
    s.sound_writes = k68k_ym2151_a440(0xE800);
    for (auto& w : s.sound_writes)
        if (w.first == 0xE801) w.first = 0xEC01;
    RunResult r = run_xmen(s, 6);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 300.0);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / 440.0, 0.5);
}

TEST(Xmen, MixerPrioritiesStackTheLayers) {
    struct Case {
        int p0, p1, p2;
        int at170, at178;  // the layer shown where 0 and 1, and 1 and 2, overlap (ties: the later layer)
    };
    for (const Case& c : {Case{5, 9, 7, 0, 2}, Case{9, 5, 7, 1, 1}, Case{5, 5, 5, 1, 2}}) {
        Konami68kScene s;
        add(s.steps, xmen_cell(0, 21, 10, 3, 0x00));  // x 168-175 (layer 0 is not shifted)
        add(s.steps, xmen_cell(1, 20, 10, 4, 0x00));  // x 166-173
        add(s.steps, xmen_cell(1, 21, 10, 4, 0x00));  // x 174-181
        add(s.steps, xmen_cell(2, 21, 10, 5, 0x00));  // x 174-181
        // Priorities of layers 0, 1, 2 are mixer registers 3, 0, 2.
        s.steps.push_back(m68k_write_w(0x108060 + 2 * 3, static_cast<uint16_t>(c.p0)));
        s.steps.push_back(m68k_write_w(0x108060 + 2 * 0, static_cast<uint16_t>(c.p1)));
        s.steps.push_back(m68k_write_w(0x108060 + 2 * 2, static_cast<uint16_t>(c.p2)));
        RunResult r = run_xmen(s, 3);
        const uint32_t body[3] = {k68k_colour_rgb_bgr(1 + 3), k68k_colour_rgb_bgr(1 + 4), k68k_colour_rgb_bgr(1 + 5)};
        EXPECT_EQ(r.rgb(171, 84), body[c.at170]) << c.p0 << c.p1 << c.p2;
        EXPECT_EQ(r.rgb(178, 84), body[c.at178]) << c.p0 << c.p1 << c.p2;
        EXPECT_EQ(r.rgb(300, 200), k68k_colour_rgb_bgr(1)) << c.p0;  // the background: colour 1
    }
}

TEST(Xmen, GoldenPicture) {
    Konami68kScene s;
    for (int row = 2; row < 30; row += 2)
        for (int col = 14; col < 50; col += 3)
            add(s.steps, xmen_cell((row + col) % 3, col, row, static_cast<uint8_t>(1 + (row * 5 + col) % 60),
                                   static_cast<uint8_t>(((row + col) % 4) << 4 | ((row + col) % 4) << 2)));
    s.steps.push_back(m68k_write_w(0x108060 + 2 * 9, 0x39));   // layer bases 32, 64, 96
    s.steps.push_back(m68k_write_w(0x108060 + 2 * 10, 0x21));  // sprites 16, background 64
    s.steps.push_back(m68k_write_w(0x108022, 114));
    for (uint32_t e = 0; e < 6; e++) {
        const uint16_t words[8] = {static_cast<uint16_t>(0x8000 | (e % 3) << 8 | (e + 1)),
                                   static_cast<uint16_t>(0x40 * (e + 1)), static_cast<uint16_t>(780 - 25 * e),
                                   static_cast<uint16_t>(90 + 40 * e), 0x40, 0x40,
                                   static_cast<uint16_t>(e * 0x25 & 0xFF), 0};
        for (uint32_t i = 0; i < 8; i++) s.steps.push_back(m68k_write_w(0x100000 + 16 * e + 2 * i, words[i]));
    }
    RunOptions ro;
    ro.png_device_path = "\\xmen.png";
    RunResult r = run_xmen(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/xmen_golden.png"), "");
}

TEST(Xmen, SixPlayerSetPatchesItsProgramWithNops) {
    Konami68kScene s;
    s.steps = {m68k_copy_w(0x21A6, XMEN_RAM + 0x100), m68k_copy_w(0x21A8, XMEN_RAM + 0x102),
               m68k_copy_w(0x21AA, XMEN_RAM + 0x104), m68k_copy_w(0x21AC, XMEN_RAM + 0x106)};
    RunResult r = run_xmen(s, 2, {}, "xmen6p");
    for (uint32_t k = 0; k < 3; k++) EXPECT_EQ(r.word(0, XMEN_RAM + 0x100 + 2 * k), 0x4E71) << k;
    EXPECT_EQ(r.word(0, XMEN_RAM + 0x106), 0x0000);
}

// A sprite of priority 8 falls between layer 1 (9) and layer 2 (7). With the
// 053246's y offset at 114, entry words y 804 and x 200 put its cell at
// x 245-260, y 100-115.
TEST(Xmen, SpritesFallBetweenTheLayersByPriority) {
    Konami68kScene s;
    s.steps.push_back(m68k_write_w(0x108022, 114));
    const uint16_t words[8] = {0x8001, 0x40, 804, 200, 0x40, 0x40, 0x83, 0};
    for (uint32_t i = 0; i < 8; i++) s.steps.push_back(m68k_write_w(0x100000 + 2 * i, words[i]));
    add(s.steps, xmen_cell(1, 30, 13, 4, 0x00));  // x 246-253, y 104-111
    add(s.steps, xmen_cell(2, 31, 13, 5, 0x00));  // x 254-261
    s.steps.push_back(m68k_write_w(0x108060 + 2 * 3, 5));
    s.steps.push_back(m68k_write_w(0x108060 + 2 * 0, 9));
    s.steps.push_back(m68k_write_w(0x108060 + 2 * 2, 7));
    RunResult r = run_xmen(s, 3);
    const uint32_t sprite = k68k_colour_rgb_bgr(3 * 16 + 1 + 0x40 % 14);
    EXPECT_EQ(r.rgb(252, 102), sprite);
    EXPECT_EQ(r.rgb(250, 108), sprite);                     // over layer 1
    EXPECT_EQ(r.rgb(257, 108), k68k_colour_rgb_bgr(1 + 5));  // under layer 2
    EXPECT_EQ(r.rgb(245, 100), k68k_colour_rgb_bgr(3 * 16 + 15));
}

}  // namespace

}  // namespace xmen_test
