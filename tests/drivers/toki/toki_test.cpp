// Toki end to end on synthetic 68000 and Z80 programs: the layers (byte
// writes keep the other byte, same-value writes redraw nothing), the front
// background chosen by the text RAM, sprites up to the end marker, the line
// table written at two scanlines and filled at vblank, the ADPCM feed a
// nibble at a time with its NMI, the sound bank past the region, the
// bootleg's graphics init, the chips in the PCM and the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/toki.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "core/timer.h"
#include "drivers/toki.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/single68k_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using vt::m68k_write_w;

constexpr uint32_t RAM = 0x060000, PALETTE = 0x06E000, BG1 = 0x06E800, BG2 = 0x06F000, TEXT = 0x06F800;
constexpr uint32_t SPRITES = 0x07180E, SCROLL = 0x075004;

class Toki : public ::testing::Test {
protected:
    void SetUp() override {
        toki_reset_state();
        errorlog_clear_captured();
        errorlog_capture(true);
    }
    void TearDown() override { errorlog_capture(false); }
};

vt::M68kBoardScene scene() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    // Scroll registers for no offset: r0 = r2 = 0xFFFF, r1 = 259, r3 = 257.
    s.steps = {vt::m68k_block_w(SCROLL, {0xFFFF, 259, 0xFFFF, 257}), m68k_write_w(SPRITES, 0xF100)};
    return s;
}
void colour(vt::M68kBoardScene& s, int c, int r, int g, int b) {
    s.steps.push_back(m68k_write_w(PALETTE + 2u * uint32_t(c), uint16_t(b << 8 | g << 4 | r)));
}
uint32_t rgb(int r, int g, int b) { return uint32_t(r * 17) << 16 | uint32_t(g * 17) << 8 | uint32_t(b * 17); }

std::vector<uint8_t> z80_program(const std::function<void(vt::Z80Emitter&)>& body,
                                 const std::function<void(vt::Z80Emitter&)>& nmi = {}) {
    vt::Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xF7F0);
    z.jp("start");
    z.org(0x66);
    if (nmi) nmi(z);
    z.retn();
    z.org(0x100);
    z.label("start");
    if (body) body(z);
    z.label("idle");
    z.halt();
    z.jr("idle");
    return z.image();
}

// Background 2 tile 1 (pen 2) red behind background 1 (clear but for tile 2,
// pen 3, green at column 4, row 4); text tile 3 (pen 4) yellow; a flipped
// marker sprite, then the end marker, then a sprite never drawn.
TEST_F(Toki, LayersSpritesAndByteWrites) {
    vt::M68kBoardScene s = scene();
    colour(s, 768 + 2, 15, 0, 0);
    colour(s, 512 + 3, 0, 15, 0);
    colour(s, 256 + 32 + 4, 15, 15, 0);
    colour(s, 16 + 1, 0, 15, 0), colour(s, 16 + 2, 0, 0, 15), colour(s, 16 + 3, 15, 15, 15);
    s.steps.push_back(vt::m68k_fill_w(BG2, 0x0001, 1024));
    s.steps.push_back(m68k_write_w(BG1 + 2u * (4 * 32 + 4), 0x0002));
    s.steps.push_back(m68k_write_w(TEXT + 2u * (20 * 32 + 10), 0x2003));
    s.steps.push_back(vt::m68k_block_w(SPRITES, {239 - 150, 0x4005, 0x1000, 150, 0xF100, 0, 0, 0, 239 - 30, 7, 0x1000, 30}));
    s.steps.push_back(m68k_write_w(BG1 + 2u * 1000, 0x1234));
    s.steps.push_back(vt::m68k_write_b(BG1 + 2u * 1000 + 1, 0x56));
    s.reads = {BG1 + 2u * 1000, 0x0C0000, 0x0C0004, 0x0C000E};
    vt::RunOptions ro;
    ro.frames = 5;
    ro.sound = false;
    ro.capture_ranges = {{0, RAM, RAM + 0x3F}};
    ro.png_device_path = "\\toki.png";
    vt::RunResult r = vt::run_game("toki", vt::toki_images("toki", s, z80_program({})), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 1)), r.frames_run, 2);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), 0x1256);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)), 0xFFFF);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)), 0x001F);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 3)), 0xFFFF);
    EXPECT_EQ(r.rgb(30, 30), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(72, 72), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0));
    EXPECT_EQ(r.rgb(165, 150), rgb(15, 15, 15));  // flipped marker: (0, 0) at the right
    EXPECT_EQ(r.rgb(150, 150), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(35, 35), rgb(15, 0, 0));  // after the end marker
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/toki_golden.png"), "");
}

// With text word 904 = 68 background 2 is in front; same-value writes leave
// every tile clean.
TEST_F(Toki, FrontLayerAndCleanRewrites) {
    for (bool front2 : {false, true}) {
        toki_reset_state();
        vt::M68kBoardScene s = scene();
        colour(s, 768 + 2, 15, 0, 0);
        colour(s, 512 + 3, 0, 15, 0);
        s.steps.push_back(vt::m68k_fill_w(BG2, 0x0001, 1024));
        s.steps.push_back(vt::m68k_fill_w(BG1, 0x0002, 1024));
        if (front2) s.steps.push_back(m68k_write_w(TEXT + 2u * 904, 68));
        s.level_steps[1] = {m68k_write_w(BG1 + 20, 0x0002), m68k_write_w(BG2 + 20, 0x0001)};
        uint32_t at3 = 0, at6 = 0;
        vt::RunOptions ro;
        ro.frames = 7;
        ro.sound = false;
        ro.on_frame = vt::at_frames({{3, [&] { at3 = toki_tiles_drawn; }}, {6, [&] { at6 = toki_tiles_drawn; }}});
        vt::RunResult r = vt::run_game("toki", vt::toki_images("toki", s, z80_program({})), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(100, 100), front2 ? rgb(15, 0, 0) : rgb(0, 15, 0));
        EXPECT_EQ(at6, at3);
    }
}

// Line writes timed at scanlines about 100 and 180: lines up to the first
// keep the old value, up to the second take the first value, and the vblank
// fills the rest with the second.
int seen_lines[2];
void line_write(int32_t which) {
    seen_lines[which] = current_scanline();
    toki_linescroll_w(2, which == 0 ? 0x11 : 0x22);
}

TEST_F(Toki, LineTableFilledBetweenWritesAndAtVblank) {
    vt::RunOptions ro;
    ro.frames = 8;
    ro.sound = false;
    std::vector<int8_t> table;
    ro.on_frame = vt::at_frames({{4, [] {
                                      const double line = 1.0 / 57.0 / 256.0;
                                      timer_arm_once(time_until_scanline(100) + line / 2, 0, line_write);
                                      timer_arm_once(time_until_scanline(180) + line / 2, 1, line_write);
                                  }},
                                 {5, [&] { table.assign(toki_line_table, toki_line_table + 256); }}});
    vt::RunResult r = vt::run_game("toki", vt::toki_images("toki", scene(), z80_program({})), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(table.size(), 256u);
    EXPECT_NEAR(seen_lines[0], 100, 1);
    EXPECT_NEAR(seen_lines[1], 180, 1);
    for (int n = 0; n < 256; n++) {
        const int want = n < seen_lines[0] ? 0 : n < seen_lines[1] ? 0x11 : 0x22;
        EXPECT_EQ(table[size_t(n)], want) << n;
    }
}

// The byte 0x3A goes out low nibble first; the NMI comes with the first
// nibble of each byte; a Z80 answering each NMI with a new byte gets about
// one NMI per two sample clocks (384 kHz / 96), and the MSM5205 and the
// YM3812 sound.
TEST_F(Toki, AdpcmFeedAndSound) {
    int byte_after[2] = {-1, -1}, toggle_after[2] = {-1, -1};
    auto z80 = z80_program(
        [](vt::Z80Emitter& z) {
            const uint8_t regs[][2] = {{0x01, 0x20}, {0x20, 0x21}, {0x23, 0x21}, {0x40, 0x3F},
                                       {0x43, 0x00}, {0x60, 0xF0}, {0x63, 0xF0}, {0x80, 0x00},
                                       {0x83, 0x00}, {0xC0, 0x01}, {0xA0, 0x41}, {0xB0, 0x32}};
            for (const auto& reg : regs) z.ld_a_n(reg[0]), z.ld_mem_a(0xEC00), z.ld_a_n(reg[1]), z.ld_mem_a(0xEC01);
        },
        [](vt::Z80Emitter& z) {
            z.push_af(), z.push_hl();
            z.ld_hl_mem(0xF000), z.inc_hl(), z.ld_mem_hl(0xF000);
            z.ld_a_n(0x3A), z.ld_mem_a(0xE400);
            z.pop_hl(), z.pop_af();
        });
    vt::RunOptions ro;
    ro.frames = 12;
    ro.on_frame = vt::at_frames({{10, [&] {
                                      toki_adpcm_toggle = 0;
                                      toki_adpcm_data_w(0, 0x3A);
                                      for (int i = 0; i < 2; i++) {
                                          toki_adpcm_int(0);
                                          byte_after[i] = toki_adpcm_byte, toggle_after[i] = toki_adpcm_toggle;
                                      }
                                  }}});
    vt::RunResult r = vt::run_game("toki", vt::toki_images("toki", scene(), z80), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(byte_after[0], 0x3);
    EXPECT_EQ(toggle_after[0], 1);
    EXPECT_EQ(byte_after[1], 0x0);
    EXPECT_EQ(toggle_after[1], 0);
    const int nmis = r.cpu_mem(1, 0xF000) | r.cpu_mem(1, 0xF001) << 8;
    const double per_frame = 384000.0 / 96 / 2 / 57;
    EXPECT_NEAR(nmis / double(r.frames_run), per_frame, per_frame * 0.2);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 3)), 50.0);
}

// The sound bank: on toki it lies past the region (0xFF, one log line); on
// tokib bank 0 shows region byte 0x10000.
TEST_F(Toki, SoundBankPastTheRegion) {
    for (const char* game : {"toki", "tokib"}) {
        errorlog_clear_captured();
        auto z80 = z80_program([](vt::Z80Emitter& z) {
            z.ld_a_n(0x00), z.ld_mem_a(0xE000);
            z.ld_a_mem(0x8000), z.ld_mem_a(0xF010);
        });
        vt::RunOptions ro;
        ro.frames = 3;
        vt::RunResult r = vt::run_game(game, vt::toki_images(game, scene(), z80), ro);
        ASSERT_EQ(r.result, 0) << game << r.output;
        const bool bootleg = std::string(game) == "tokib";
        EXPECT_EQ(r.cpu_mem(1, 0xF010), bootleg ? 0x5A : 0xFF) << game;
        int lines = 0;
        for (const std::string& l : errorlog_captured()) lines += l.find("past the program region") != std::string::npos;
        EXPECT_EQ(lines, bootleg ? 0 : 1) << game;
    }
}

// The bootleg's init inverts its sprites and rebuilds its tile regions: the
// same picture as toki's from the bootleg's layouts.
TEST_F(Toki, BootlegGraphicsInit) {
    vt::M68kBoardScene s = scene();
    colour(s, 768 + 2, 15, 0, 0);
    colour(s, 512 + 3, 0, 15, 0);
    colour(s, 16 + 8, 0, 0, 15);
    s.steps.push_back(vt::m68k_fill_w(BG2, 0x0001, 1024));
    s.steps.push_back(m68k_write_w(BG1 + 2u * (4 * 32 + 4), 0x0002));
    s.steps.push_back(vt::m68k_block_w(SPRITES, {239 - 150, 0x0007, 0x1000, 150, 0xF100}));
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    vt::RunResult r = vt::run_game("tokib", vt::toki_images("tokib", s, z80_program({})), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(30, 30), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(72, 72), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(155, 155), rgb(0, 0, 15));
}

TEST(TokiEntries, InputListAndMissingFiles) {
    EXPECT_EQ(vt::input_list_problem(input_ports_toki), "");
    EXPECT_EQ(vt::missing_file_problem("toki", vt::toki_images("toki", {}, {}), "toki.bk2"), "");
    EXPECT_EQ(vt::undumped_file_problem("tokiu", vt::toki_images("tokiu", {}, {}), "tokiu.81.2"), "");
}

}  // namespace
