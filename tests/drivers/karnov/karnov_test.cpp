// The Karnov board end to end: the cached playfield (rewrites, the two
// halves' cell orders, scroll), text over it, one- and two-tile sprites, the
// coin interrupt and its reply register, the idle-loop reader and Chelnov's
// program patches, the sound 6502's command, chips and interrupt, the PROM
// palette, Wonder Planet's transposed text, the input lists and entries, and
// a golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/karnov.h"
#include "core/driver.h"
#include "drivers/karnov.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/karnov_scenes.h"
#include "support/m68000_emitter.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

extern const GameEntry driver_karnov, driver_karnovj, driver_chelnov, driver_chelnovj, driver_wndrplnt;

namespace {

using namespace vt;
using namespace vt::karnov;

class Karnov : public ::testing::Test {
protected:
    void SetUp() override { karnov_reset_state(); }
    void TearDown() override { karnov_reset_state(); }
    RunResult run(const char* game, const M68kBoardScene& s, int frames = 4, RunOptions ro = {},
                  const SoundOptions& sound = {}) {
        ro.frames = frames;
        ro.color_depth = 16;
        ro.capture_ranges.push_back({0, RAM, RAM + 0x3FF});
        karnov_reset_state();  // the coin flag, reply and scroll outlive a machine
        RunResult r = run_game(game, images(game, s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

M68kBoardScene scene_of(std::vector<M68kStep> steps) {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = std::move(steps);
    return s;
}

// Playfield colour code c, pen p.
uint32_t pf(uint32_t c, uint32_t p) { return colour_rgb(512 + 16 * c + p); }

// Cell (3, 2) is index 67 of the row-major half and index 1024 + 98 of the
// column-major one. The later half wins in one frame; rewriting the first
// cell's unchanged word draws it again.
TEST_F(Karnov, PlayfieldCellsRedrawOnEveryWrite) {
    for (bool rewrite : {false, true}) {
        SCOPED_TRACE(rewrite);
        M68kBoardScene s = scene_of({fill_playfield(0), playfield(67, 0x1001), playfield(1024 + 98, 0x1002)});
        if (rewrite) s.late_steps = {playfield(67, 0x1001)};
        s.late_count = 2;
        RunResult r = run("karnov", s, 5);
        EXPECT_EQ(r.rgb(48 + 4, 32 + 4), rewrite ? pf(1, 1) : pf(1, 2));
        // Index 1024 + j lands at column j / 32, row j mod 32.
        EXPECT_EQ(r.rgb(48 + 15, 32 + 15), rewrite ? pf(1, 1) : pf(1, 2));
        EXPECT_EQ(r.rgb(64 + 4, 32 + 4), pf(0, 0));
    }
}

TEST_F(Karnov, PlayfieldScroll) {
    RunResult r = run("karnov", scene_of({fill_playfield(0x0010), m68k_write_w(0xC0008, 4), m68k_write_w(0xC000A, 2)}));
    // Screen (x, y) shows the picture at (x + 4, y + 2); the marker's pen 1
    // fills the top-left quarter of each cell.
    expect_probes(r, {{3, 21, pf(0, 1)}, {4, 21, pf(0, 2)}, {3, 22, pf(0, 2)}, {12, 30, pf(0, 1)}, {11, 29, pf(0, 2)}},
                  "scrolled playfield");
}

// Text word 0 is not drawn; pen 0 of a drawn character is see-through. Wonder
// Planet puts text index i at column i / 32, row i mod 32.
TEST_F(Karnov, TextOverThePlayfield) {
    const uint32_t i = 5 * 32 + 6;
    for (const char* game : {"karnov", "wndrplnt"}) {
        SCOPED_TRACE(game);
        const bool transposed = std::string(game) == "wndrplnt";
        M68kBoardScene s = scene_of({fill_playfield(0x1003), text(i, 0x4001), text(i + 1, 0x4008), text(i + 2, 0)});
        // Wonder Planet is not in the program's list.
        std::vector<const GameEntry*> list = program_list_with({&driver_wndrplnt});
        game_list = list.data();
        RunResult r = run(game, s);
        game_list = program_game_list;
        const auto at = [&](uint32_t k) { return transposed ? std::pair{8 * int(k / 32) + 3, 8 * int(k % 32) + 3}
                                                            : std::pair{8 * int(k % 32) + 3, 8 * int(k / 32) + 3}; };
        EXPECT_EQ(r.rgb(at(i).first, at(i).second), colour_rgb(8 * 1 + 1));
        EXPECT_EQ(r.rgb(at(i + 1).first, at(i + 1).second), pf(1, 3));
        EXPECT_EQ(r.rgb(at(i + 2).first, at(i + 2).second), pf(1, 3));
    }
}

// A double-height entry draws code and code + 1 one above the other, the
// other way round with flip y.
TEST_F(Karnov, DoubleHeightSprites) {
    for (bool flip_y : {false, true}) {
        SCOPED_TRACE(flip_y);
        M68kBoardScene s = scene_of(sprite(0, 0x8000 | 100, flip_y ? 0x12 : 0x10, 100, 0x1004));
        s.steps.insert(s.steps.begin(), fill_playfield(0));
        RunResult r = run("karnov", s);
        // sx = 256 - (100 + 16) = 140; sy = 256 - (100 + 32) = 124.
        const uint32_t code4 = colour_rgb(256 + 16 + 4), code5 = colour_rgb(256 + 16 + 5);
        EXPECT_EQ(r.rgb(140 + 8, 124 + 8), flip_y ? code5 : code4);
        EXPECT_EQ(r.rgb(140 + 8, 140 + 8), flip_y ? code4 : code5);
        EXPECT_EQ(r.rgb(140 + 8, 124 - 2), pf(0, 0));
    }
}

// A coin held for many frames gives one level-6 interrupt; the reply then
// holds bit 15 and the active-low coin bits until a write at 0xC000C.
TEST_F(Karnov, CoinInterruptAndReply) {
    M68kBoardScene s = scene_of({});
    s.reads = {0xC0006};
    s.late_level = 7;
    s.late_count = 14;
    s.late_steps = {m68k_copy_w(0xC0006, RAM + 0x200), m68k_write_w(0xC000C, 0), m68k_copy_w(0xC0006, RAM + 0x202)};
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {12, VK_COIN1, false}};
    RunResult r = run("karnov", s, 18, ro);
    EXPECT_EQ(r.word(0, m68k_level_count(s, 6)), 1);
    EXPECT_GE(r.word(0, m68k_level_count(s, 7)), 14);
    EXPECT_EQ(r.word(0, RAM + 0x200), 0x80FB);
    EXPECT_EQ(r.word(0, RAM + 0x202), 0);
    EXPECT_EQ(r.word(0, m68k_copy(s, 0)), 0);
    EXPECT_EQ(r.word(0, m68k_exception_count(s)), 0);
}

// Karnov's idle-loop reader at 0x60000: 0 and a stop until the next
// interrupt only for a read made at PC 0x8F2 with a word of 0x0100 or more.
TEST_F(Karnov, IdleLoopReader) {
    struct Case {
        uint32_t at;  // where the reading MOVE.W (A0),D1 lies: the PC is 2 past it at the read
        uint16_t word;
        bool idles;
    } cases[] = {{0x8F0, 0x0100, true}, {0x8F0, 0x00FF, false}, {0x8F2, 0x1234, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        M68kBoardScene s = scene_of({m68k_write_w(RAM, c.word)});
        s.origin = 0x1000;
        s.setup = [&c](M68kEmitter& e) {
            using E = M68kEmitter;
            e.move_to_sr(0x2000);
            e.lea(E::absl(RAM), 0);
            e.move(E::W, E::absl(RAM + 2 * 7), E::d(2));  // level-7 count before
            e.jmp(E::absl(c.at));
            e.org(c.at);
            e.move(E::W, E::ind(0), E::d(1));
            e.move(E::W, E::d(1), E::absl(RAM + 0x100));
            e.move(E::W, E::absl(RAM + 2 * 7), E::absl(RAM + 0x102));
            e.move(E::W, E::d(2), E::absl(RAM + 0x104));
        };
        RunResult r = run("karnov", s, 3);
        EXPECT_EQ(r.word(0, RAM + 0x100), c.idles ? 0 : c.word);
        const int waited = r.word(0, RAM + 0x102) - r.word(0, RAM + 0x104);
        EXPECT_EQ(waited > 0, c.idles) << waited;
    }
}

// Chelnov's inits leave 0x4E71 at two program addresses.
TEST_F(Karnov, ChelnovProgramPatches) {
    for (const char* game : {"chelnov", "chelnovj"}) {
        SCOPED_TRACE(game);
        const uint32_t first = std::string(game) == "chelnov" ? 0xA26 : 0xA2E;
        M68kBoardScene s = scene_of({m68k_copy_w(first, RAM + 0x100), m68k_copy_w(0x62A, RAM + 0x102)});
        s.origin = 0x1000;
        RunResult r = run(game, s, 2);
        EXPECT_EQ(r.word(0, RAM + 0x100), 0x4E71);
        EXPECT_EQ(r.word(0, RAM + 0x102), 0x4E71);
    }
}

// The command gives the 6502 an NMI; the YM3526's timer interrupts it; each
// chip's tone reaches the PCM.
TEST_F(Karnov, SoundCpuChipsAndInterrupts) {
    const M68kBoardScene s = scene_of({m68k_write_w(0xC0002, 0x1255)});
    RunResult quiet = run("karnov", s, 12, {}, {false, false});
    EXPECT_EQ(quiet.cpu_mem(1, SOUND_COMMAND), 0x55);
    EXPECT_EQ(quiet.cpu_mem(1, SOUND_NMIS), 1);
    EXPECT_GE(quiet.cpu_mem(1, SOUND_IRQS), 5);
    const double floor = rms(ac_part(quiet.pcm, quiet.pcm.size() / 2));
    for (bool opl : {false, true}) {
        SCOPED_TRACE(opl);
        RunResult r = run("karnov", s, 12, {}, {!opl, opl});
        EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), floor + 200.0);
    }
}

// The PROM weights 14, 31, 67, 143 per bit.
TEST_F(Karnov, PromPaletteWeights) {
    RunResult r = run("karnov", scene_of({fill_playfield(0x0001), playfield(1024 + 32, 0xF00F)}));
    // Colour 512 + 1: red bits 1, green 0, blue (2 | 1 << 2).
    EXPECT_EQ(r.rgb(4, 20), 14u << 16 | 0u << 8 | (31u + 67u));
    // Cell (1, 0), second half. Colour 512 + 240 + 15: red 15, green 15, blue 2 | 3 << 2.
    EXPECT_EQ(r.rgb(20, 10), 255u << 16 | 255u << 8 | (31u + 67u + 143u));
}

// The control words: players at 0xC0000, switches at 0xC0004, the reply at
// 0xC0006.
TEST_F(Karnov, ControlWords) {
    M68kBoardScene s = scene_of({m68k_copy_w(0xC0000, RAM + 0x100), m68k_copy_w(0xC0004, RAM + 0x104),
                                 m68k_copy_w(0xC0006, RAM + 0x106)});
    RunOptions ro;
    ro.dips = {{4, 0x0C, 0x04}, {5, 0x30, 0x10}};
    RunResult r = run("karnov", s, 2, ro);
    EXPECT_EQ(r.word(0, RAM + 0x100), 0xFFFF);
    EXPECT_EQ(r.word(0, RAM + 0x104), 0xDFA7);
    EXPECT_EQ(r.word(0, RAM + 0x106), 0);
}

TEST_F(Karnov, InputListsEntriesAndMissingFiles) {
    EXPECT_EQ(input_list_problem(input_ports_karnov, 1), "");
    EXPECT_EQ(input_list_problem(input_ports_chelnov, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_karnov), 6);
    EXPECT_EQ(input_list_ports(input_ports_chelnov), 6);
    EXPECT_EQ(find_game("wndrplnt"), -1);
    EXPECT_EQ(vt::entries_start_problem({&driver_karnov, &driver_karnovj, &driver_chelnov, &driver_chelnovj}), "");
    EXPECT_EQ(vt::undumped_file_problem("chelnov", blank_regions(&driver_chelnov), "chelnov.8b.3"), "");
}

TEST_F(Karnov, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\karnov.png";
    RunResult r = run("karnov", showcase(), 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/karnov_golden.png"), "");
}

}  // namespace
