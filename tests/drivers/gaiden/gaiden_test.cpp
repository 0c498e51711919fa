// The Ninja Gaiden board end to end: the sound command's byte latch and NMI,
// sprites cut from 64 x 64 elements (start block, position, size, the cut
// at the element's edge, flicker, the priority-3 class behind everything
// but the back layer's pen 0), layer writes, the interrupt level, the sound
// Z80's chips, the input lists and entries, and a golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/gaiden.h"
#include "core/driver.h"
#include "drivers/gaiden.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/gaiden_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_ram_check.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"
#include "video/sprite.h"

extern const GameEntry driver_gaiden, driver_shadoww, driver_tknight, driver_wildfang;

namespace {

using namespace vt;
using namespace vt::gaiden;

class Gaiden : public ::testing::Test {
protected:
    void SetUp() override { gaiden_reset_state(); }
    void TearDown() override { gaiden_reset_state(); }
    RunResult run(const M68kBoardScene& s, int frames = 4, RunOptions ro = {}, const SoundOptions& sound = {},
                  const char* game = "gaiden") {
        ro.frames = frames;
        ro.capture_ranges.push_back({0, RAM, RAM + 0x3FF});
        gaiden_reset_state();  // the scroll values outlive a machine
        RunResult r = run_game(game, images(game, s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

M68kBoardScene scene_of(std::vector<M68kStep> more, uint16_t back_code = 1) {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps(back_code);
    s.steps.insert(s.steps.end(), more.begin(), more.end());
    return s;
}

uint32_t back(uint32_t colour, uint32_t pen) { return colour_rgb(768 + 16 * colour + pen); }
uint32_t sprite_rgb(uint32_t colour, uint32_t pen) { return colour_rgb(16 * colour + pen); }

// A low-byte write latches its byte, a high-byte write its byte, a word
// write nothing; each one raises the sound CPU's NMI.
TEST_F(Gaiden, SoundCommandLatchAndNmi) {
    struct Case {
        const char* what;
        std::vector<M68kStep> late;
        uint8_t latched;
        int nmis;
    } cases[] = {
        {"low byte", {m68k_write_b(0x07A803, 0x12)}, 0x12, 2},
        {"high byte", {m68k_write_b(0x07A802, 0x34)}, 0x34, 2},
        {"word", {m68k_write_w(0x07A802, 0x5678)}, 0x5A, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M68kBoardScene s = scene_of({m68k_write_b(0x07A803, 0x5A)});
        s.late_steps = c.late;
        s.late_count = 2;
        RunResult r = run(s, 5);
        EXPECT_EQ(r.cpu_mem(1, SOUND_COMMAND), c.latched);
        EXPECT_EQ(cpu_word(r, 1, SOUND_NMIS), c.nmis);
    }
}

// Code 0x0043 names element 1 from block (1, 1): pixels (8, 8) on. Turned
// with Rotate Screen Right, the same blocks show.
TEST_F(Gaiden, SpriteStartBlockInsideItsElement) {
    for (bool turned : {false, true}) {
        RunOptions ro;
        ro.rotate_right = turned;
        RunResult r = run(scene_of(sprite(0, 4, 0x0043, 0x21, 100, 100)), 4, ro);
        // Blocks (1, 1), (2, 1), (1, 2), (2, 2) of element 1: pens 4, 5, 6, 7.
        expect_probes(r, {{103, 103, sprite_rgb(2, 4)}, {111, 103, sprite_rgb(2, 5)}, {103, 111, sprite_rgb(2, 6)},
                          {111, 111, sprite_rgb(2, 7)}, {117, 103, back(0, 1)}, {103, 117, back(0, 1)}},
                      turned ? "16 x 16 sprite, turned" : "16 x 16 sprite");
    }
}

// x and y are nine bits, 256 and more counting down from 0.
TEST_F(Gaiden, SpritePositionWraps) {
    RunResult r = run(scene_of(sprite(0, 4, 2 << 6, 0x12, 0x1F0, 0x1F8 + 0)));
    // 32 x 32 at (-16, -8): x 0-15 and y up to 23 covered.
    expect_probes(r, {{0, 16, sprite_rgb(1, 2)}, {15, 23, sprite_rgb(1, 2)}, {16, 20, back(0, 1)}, {5, 24, back(0, 1)}},
                  "wrapped sprite");
}

// Block offset 48 with size 32 runs past the element: the sprite is cut at
// the element's edge (the last element of the set here).
TEST_F(Gaiden, SpriteCutAtTheElementEdge) {
    const uint16_t code = static_cast<uint16_t>(511 << 6 | 0x10 | 0x04);  // x + 48
    RunResult r = run(scene_of(sprite(0, 4, code, 0x12, 50, 60)));
    expect_probes(r, {{50, 70, sprite_rgb(1, 15)}, {65, 91, sprite_rgb(1, 15)}, {66, 70, back(0, 1)}}, "cut sprite");
}

// Bit 5: every other frame; the sprite without it every frame.
TEST_F(Gaiden, FlickeringSprite) {
    std::vector<M68kStep> steps = sprite(0, 4 | 0x20, 2 << 6, 0x11, 100, 100);
    const auto steady = sprite(1, 4, 2 << 6, 0x11, 150, 100);
    steps.insert(steps.end(), steady.begin(), steady.end());
    std::vector<int> flickering, shown;
    RunOptions ro;
    ro.on_frame = [&] {
        if (!gaiden_sprite_list) return;
        flickering.push_back(gaiden_sprite_list->sprite[0].flags & SPRITE_VISIBLE ? 1 : 0);
        shown.push_back(gaiden_sprite_list->sprite[1].flags & SPRITE_VISIBLE ? 1 : 0);
    };
    run(scene_of(steps), 8, ro);
    // The last frames: the start-up screens come first.
    ASSERT_GE(flickering.size(), 6u);
    for (size_t i = flickering.size() - 5; i < flickering.size(); i++) {
        EXPECT_NE(flickering[i], flickering[i - 1]) << i;
        EXPECT_EQ(shown[i], 1) << i;
    }
}

// Priority 3 shows only over back-layer pixels of pen 0; priority 2 over
// the whole back layer; both under the fore layer.
TEST_F(Gaiden, PriorityClasses) {
    for (int priority : {3, 2}) {
        SCOPED_TRACE(priority);
        std::vector<M68kStep> steps = cell(0x074000, 6, 5, 0, 0);
        const auto more = sprite(0, static_cast<uint16_t>(4 | priority << 6), 2 << 6, 0x12, 96, 80);
        steps.insert(steps.end(), more.begin(), more.end());
        const auto fore = cell(0x072000, 6, 6, 3, 0x10);
        steps.insert(steps.end(), fore.begin(), fore.end());
        RunResult r = run(scene_of(steps));
        EXPECT_EQ(r.rgb(100, 84), sprite_rgb(1, 2));                             // over pen 0 of cell (6, 5)
        EXPECT_EQ(r.rgb(116, 84), priority == 3 ? back(0, 1) : sprite_rgb(1, 2));  // over pen 1 of cell (7, 5)
        EXPECT_EQ(r.rgb(100, 100), colour_rgb(512 + 16 + 3));                    // the fore cell above both
        EXPECT_EQ(r.rgb(60, 84), back(0, 1));
    }
}

// Writing only a cell's attribute word fetches the tile again, as writing
// its code word does.
TEST_F(Gaiden, LayerWritesRefetchTheTile) {
    struct Case {
        uint32_t address;
        uint16_t word;
        uint32_t want;
    } cases[] = {{0x074000 + 2 * (3 + 64 * 3), 0x50, back(5, 1)},
                 {0x074000 + 4096 + 2 * (3 + 64 * 3), 2, back(0, 2)}};
    for (const Case& c : cases) {
        M68kBoardScene s = scene_of({});
        s.late_steps = {m68k_write_w(c.address, c.word)};
        s.late_count = 2;
        RunResult r = run(s, 5);
        EXPECT_EQ(r.rgb(3 * 16 + 5, 3 * 16 + 5), c.want);
        EXPECT_EQ(r.rgb(4 * 16 + 5, 3 * 16 + 5), back(0, 1));
    }
}

TEST_F(Gaiden, Level5EveryFrame) {
    M68kBoardScene s = scene_of({});
    RunResult r = run(s, 6);
    EXPECT_GE(r.word(0, m68k_level_count(s, 5)), 5);
    for (int l : {1, 2, 3, 4, 6, 7}) EXPECT_EQ(r.word(0, m68k_level_count(s, l)), 0) << l;
    EXPECT_EQ(r.word(0, m68k_exception_count(s)), 0);
}

// The first YM2203's timer interrupts the Z80; its SSG tone and the
// OKIM6295's sample reach the PCM; the chip's status shows the voice.
TEST_F(Gaiden, SoundChips) {
    RunResult quiet = run(scene_of({}), 10);
    EXPECT_GE(cpu_word(quiet, 1, SOUND_IRQS), 4);
    EXPECT_EQ(quiet.cpu_mem(1, SOUND_STATUS) & 1, 0);
    const double floor = rms(ac_part(quiet.pcm, 0, quiet.pcm.size() / 2));
    RunResult tone = run(scene_of({}), 10, {}, {true, false});
    EXPECT_GT(rms(ac_part(tone.pcm, tone.pcm.size() / 2)), floor + 200.0);
    RunResult sample = run(scene_of({}), 10, {}, {false, true});
    EXPECT_EQ(sample.cpu_mem(1, SOUND_STATUS) & 1, 1);
    EXPECT_GT(rms(ac_part(sample.pcm, 0, sample.pcm.size() / 2)), floor + 100.0);
}

// The input words: port 4 at 0x07A000, the players at 0x07A002, the
// switches at 0x07A004.
TEST_F(Gaiden, InputWords) {
    M68kBoardScene s = scene_of({m68k_copy_w(0x07A000, RAM + 0x100), m68k_copy_w(0x07A002, RAM + 0x102),
                                 m68k_copy_w(0x07A004, RAM + 0x104)});
    RunOptions ro;
    ro.dips = {{2, 0xE0, 0x20}, {3, 0xC0, 0x40}};
    RunResult r = run(s, 2, ro);
    EXPECT_EQ(r.word(0, RAM + 0x100), 0x00FF);
    EXPECT_EQ(r.word(0, RAM + 0x102), 0xFFFF);
    EXPECT_EQ(r.word(0, RAM + 0x104), 0x7F3F);
}

TEST_F(Gaiden, InputListsEntriesAndMissingFiles) {
    EXPECT_EQ(input_list_problem(input_ports_gaiden, 1), "");
    EXPECT_EQ(input_list_problem(input_ports_tknight, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_gaiden), 5);
    EXPECT_EQ(input_list_ports(input_ports_tknight), 5);
    EXPECT_EQ(vt::entries_start_problem({&driver_gaiden, &driver_shadoww, &driver_tknight, &driver_wildfang}), "");
    EXPECT_EQ(vt::undumped_file_problem("wildfang", blank_regions(&driver_wildfang), "wildfang.8c.5"), "");
}

TEST_F(Gaiden, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\gaiden.png";
    RunResult r = run(showcase(), 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gaiden_golden.png"), "");
}

// The whole palette RAM, 0x078000-0x079FFF, reads back through the 68000's
// map (every word, both bytes); the pens come from its first 2 KB.
TEST(GaidenRam, PaletteRamReadsBackOverTheWholeRange) {
    EXPECT_EQ(m68k_ram_check_problem("gaiden", 0x060000, {{0x078000, 0x078000, 0x2000}}), "");
}

}  // namespace
