// The Prehistoric Isle board end to end: the background's map ROM and its
// cached bitmap (coarse and fine scroll, no redraw within a column), the
// foreground's see-through pen, sprite positions and colour marking, the
// control block (inputs, inversion, unknown offsets), the idle-loop reads,
// the sound side, the input list and entries, and a golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/prehisle.h"
#include "core/driver.h"
#include "drivers/prehisle.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_emitter.h"
#include "support/prehisle_scenes.h"
#include "support/z80_board_scene.h"
#include "video/palette.h"

extern const GameEntry driver_prehisle, driver_prehislu, driver_gensitou;

namespace {

using namespace vt;
using namespace vt::prehisle;

class Prehisle : public ::testing::Test {
protected:
    void SetUp() override { prehisle_reset_state(); }
    void TearDown() override { prehisle_reset_state(); }
    RunResult run(const M68kBoardScene& s, int frames = 3, RunOptions ro = {}, const snk68::SoundOptions& sound = {},
                  const char* game = "prehisle") {
        ro.frames = frames;
        ro.color_depth = 16;  // every colour exact
        ro.capture_ranges.push_back({0, 0x070000, 0x0703FF});
        ro.capture_ranges.push_back({0, RAM, RAM + 0x3FF});
        prehisle_reset_state();  // the registers outlive a machine
        RunResult r = run_game(game, prehisle::images(game, s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

M68kBoardScene scene_of(std::vector<M68kStep> more) {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps();
    s.steps.insert(s.steps.end(), more.begin(), more.end());
    return s;
}

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Background column c: element 0x800 + c (pen c & 15), colour (c >> 4) & 15.
uint32_t bg_column_rgb(uint32_t c) { return colour_rgb(768 + 16 * ((c >> 4) & 15) + (c & 15)); }

// x scroll 0x0105: the map from column 0x10, 5 pixels to the left; the y
// scroll moves it up. A one-pixel step inside the column redraws nothing, a
// step into the next column redraws the bitmap.
TEST_F(Prehisle, BackgroundScrollAndRedraws) {
    RunResult r = run(scene_of({m68k_write_w(0x0F0030, 0x0105), m68k_write_w(0x0F0020, 8)}));
    EXPECT_EQ(r.rgb(0, 20), bg_column_rgb(0x10));
    EXPECT_EQ(r.rgb(10, 20), bg_column_rgb(0x10));
    EXPECT_EQ(r.rgb(11, 20), bg_column_rgb(0x11));
    EXPECT_EQ(r.rgb(255, 200), bg_column_rgb(0x20));

    struct Case {
        uint16_t late_x;
        int redraws;
    } cases[] = {{0x0106, 0}, {0x010F, 0}, {0x0115, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.late_x);
        M68kBoardScene s = scene_of({m68k_write_w(0x0F0030, 0x0105)});
        s.late_steps = {m68k_write_w(0x0F0030, c.late_x)};
        s.late_count = 4;
        std::vector<int> redraws;
        RunOptions ro;
        ro.on_frame = [&] { redraws.push_back(prehisle_bg_redraws); };
        RunResult sr = run(s, 6, ro);
        ASSERT_GE(redraws.size(), 4u);
        EXPECT_EQ(redraws.back() - redraws[redraws.size() - 4], c.redraws);
        const uint32_t column = c.late_x >> 4, fine = c.late_x & 15;
        EXPECT_EQ(sr.rgb(int(15 - fine), 20), bg_column_rgb(column));
        EXPECT_EQ(sr.rgb(int(16 - fine), 20), bg_column_rgb(column + 1));
    }
}

// The foreground's pen 15 shows the background; a write that changes a
// word redraws the foreground bitmap.
TEST_F(Prehisle, ForegroundOverBackground) {
    M68kBoardScene s = scene_of({m68k_write_w(0x0F0010, 0), fg_tile(2, 3, 0x1005)[0]});
    s.late_steps = fg_tile(4, 3, 0x2006);
    s.late_count = 3;
    RunResult r = run(s, 5);
    EXPECT_EQ(r.rgb(36, 52), colour_rgb(512 + 16 + 5));
    EXPECT_EQ(r.rgb(68, 52), colour_rgb(512 + 32 + 6));
    EXPECT_EQ(r.rgb(52, 52), bg_column_rgb(3));
}

// Bit 9 of the x word: (x AND 0xFF) - 255; 0x2F0 draws at -15. Sprites
// 128-255 are drawn but take no part in the colour marking.
TEST_F(Prehisle, SpritePositionAndMarking) {
    std::vector<M68kStep> steps = sprite(0, 0x2F0, 100, 1, 2);
    add(steps, sprite(5, 80, 60, 3, 4));
    add(steps, sprite(200, 140, 60, 3, 5));
    uint8_t marked4 = 0, marked5 = 0;
    RunOptions ro;
    ro.on_frame = [&] {
        if (!colors_in_use) return;
        marked4 = colors_in_use[256 + 16 * 4 + 3];
        marked5 = colors_in_use[256 + 16 * 5 + 3];
    };
    RunResult r = run(scene_of(steps), 3, ro);
    EXPECT_EQ(r.rgb(0, 105), colour_rgb(256 + 32 + 1));
    EXPECT_EQ(r.rgb(1, 105), bg_column_rgb(0));  // past x -15 + 15
    EXPECT_EQ(r.rgb(85, 65), colour_rgb(256 + 64 + 3));
    EXPECT_NE(marked4 & COLOR_USE_VISIBLE, 0);
    EXPECT_EQ(marked5 & COLOR_USE_VISIBLE, 0);
}

// Control 0x46: a whole-word 0 clears the inversion, any byte write (its
// keep-mask non-zero) or a non-zero word sets it. Port 0 reads inverted.
TEST_F(Prehisle, InversionAndControlReads) {
    struct Case {
        const char* what;
        std::vector<M68kStep> writes;
        uint16_t port0;
    } cases[] = {
        {"none", {}, 0x00FF},
        {"zero byte", {m68k_write_b(0x0F0047, 0)}, 0x0000},
        {"word 1", {m68k_write_w(0x0F0046, 1)}, 0x0000},
        {"then word 0", {m68k_write_b(0x0F0046, 0), m68k_write_w(0x0F0046, 0)}, 0x00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<M68kStep> steps = c.writes;
        for (uint32_t o : {0x40u, 0x10u, 0x20u, 0x42u, 0x44u, 0x30u})
            steps.push_back(m68k_copy_w(0x0E0000 + o, RAM + 0x100 + o));
        RunResult r = run(scene_of(steps));
        EXPECT_EQ(r.word(0, RAM + 0x140), c.port0);
        EXPECT_EQ(r.word(0, RAM + 0x110), 0x00FF);
        EXPECT_EQ(r.word(0, RAM + 0x120), 0x00FF);
        EXPECT_EQ(r.word(0, RAM + 0x142), 0x00FF);
        EXPECT_EQ(r.word(0, RAM + 0x144) & 0x7F, 0x7F);
        EXPECT_EQ(r.word(0, RAM + 0x130), 0);  // unknown: logged, 0
    }
}

// The idle word read at one of the set's PCs with bit 15 set sleeps until
// the interrupt and gives the word AND 0x7FFF; elsewhere the word itself.
TEST_F(Prehisle, IdleLoopReads) {
    struct Case {
        const char* game;
        uint32_t pc;
        uint16_t word, want;
    } cases[] = {
        {"prehisle", 0x25CE, 0x8123, 0x0123}, {"prehisle", 0x25D0, 0x8123, 0x8123},
        {"prehisle", 0x83AC, 0x0123, 0x0123}, {"prehislu", 0x8F98, 0x8456, 0x0456},
        {"prehislu", 0x25CE, 0x8456, 0x8456}, {"gensitou", 0x34B6, 0xFFFF, 0x7FFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.pc));
        M68kBoardScene s = scene_of({m68k_write_w(0x070024, c.word)});
        s.tables = 0x10000;  // clear of the code at the PCs
        s.setup = [&c](M68kEmitter& e) {
            using E = M68kEmitter;
            // The PC stands past the instruction's address words when it reads.
            e.jmp(E::absl(c.pc - 6));
            const uint32_t back = e.pc();
            e.org(c.pc - 6);
            e.move(E::W, E::absl(0x070024), E::absl(RAM + 0x100));
            e.jmp(E::absl("back"));
            e.org(back);
            e.label("back");
        };
        RunResult r = run(s, 3, {}, {}, c.game);
        EXPECT_EQ(r.word(0, RAM + 0x100), c.want);
        EXPECT_EQ(r.word(0, m68k_exception_count(s)), 0);
    }
}

// In a loop reading the idle word at the set's PC, the 68000 sleeps until
// each interrupt: one pass a frame; at another PC it spins.
TEST_F(Prehisle, IdleReadSleepsUntilTheInterrupt) {
    for (uint32_t pc : {0x25CEu, 0x25D0u}) {
        SCOPED_TRACE(pc);
        M68kBoardScene s = scene_of({m68k_write_w(0x070024, 0x8001), m68k_write_w(RAM + 0x102, 0)});
        s.tables = 0x10000;
        s.setup = [pc](M68kEmitter& e) {
            using E = M68kEmitter;
            e.move_to_sr(0x2000);
            e.jmp(E::absl(pc - 6));
            e.org(pc - 6);
            e.move(E::W, E::absl(0x070024), E::absl(RAM + 0x100));
            e.addq(E::W, 1, E::absl(RAM + 0x102));
            e.jmp(E::absl(pc - 6));
        };
        RunResult r = run(s, 4);
        if (pc == 0x25CE)
            EXPECT_LE(r.word(0, RAM + 0x102), r.frames_run + 1);
        else
            EXPECT_GT(r.word(0, RAM + 0x102), 1000);
    }
}

// The command's low byte at 0x0F0070 reaches the Z80 by NMI, which passes
// it to the uPD7759; the YM3812's timer interrupts the Z80 and its tone
// comes out at its period.
TEST_F(Prehisle, Sound) {
    M68kBoardScene quiet_scene = scene_of({m68k_write_w(0x0F0070, 0x1205)});
    RunResult quiet = run(quiet_scene, 8);
    EXPECT_EQ(quiet.cpu_mem(1, SOUND_COMMAND), 0x05);
    EXPECT_EQ(cpu_word(quiet, 1, SOUND_NMIS), 1);
    RunResult sample = run(scene_of({m68k_write_w(0x0F0070, 0x1200)}), 8);
    EXPECT_GT(rms(ac_part(sample.pcm, sample.pcm.size() / 3)), rms(ac_part(quiet.pcm, quiet.pcm.size() / 3)) + 100.0);
    RunResult tone = run(scene_of({}), 10, {}, {true});
    EXPECT_GE(cpu_word(tone, 1, SOUND_IRQS), 12);
    ASSERT_GT(tone.pcm_rate, 0);
    EXPECT_NEAR(mean_period(tone.pcm, tone.pcm.size() / 2, tone.pcm.size()), tone.pcm_rate / 274.7,
                tone.pcm_rate / 274.7 * 0.03);
}

TEST_F(Prehisle, InputListEntriesAndBoot) {
    EXPECT_EQ(input_list_problem(input_ports_prehisle, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_prehisle), 5);
    for (const GameEntry* g : {&driver_prehisle, &driver_prehislu, &driver_gensitou}) {
        SCOPED_TRACE(g->name);
        M68kBoardScene s;
        s.ram = RAM;
        s.reads = {0x0E0040, 0x0E0042};
        RunResult r = run(s, 4, {}, {}, g->name);
        // The interrupt comes at the start of the vblank, before the capture.
        EXPECT_EQ(r.word(0, m68k_level_count(s, 4)), r.frames_run);
        for (int l : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(r.word(0, m68k_level_count(s, l)), 0) << l;
        EXPECT_EQ(r.word(0, m68k_copy(s, 0)), 0x00FF);
        EXPECT_EQ(r.word(0, m68k_copy(s, 1)), 0x00FF);
    }
    EXPECT_EQ(missing_file_problem("prehisle", blank_regions(&driver_prehisle), "gt.11"), "");
    EXPECT_EQ(vt::undumped_file_problem("gensitou", blank_regions(&driver_gensitou), "gensitou.81.1"), "");
}

TEST_F(Prehisle, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\prehisle.png";
    RunResult r = run(showcase(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/prehisle_golden.png"), "");
}

}  // namespace
