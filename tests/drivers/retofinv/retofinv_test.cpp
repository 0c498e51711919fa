// The Return of the Invaders board end to end: the sub and sound CPU's
// reset and halt lines, the microcontroller's answers, sprites (code 152 as
// 151, doubled in either direction, flipped), the text layer's edge columns,
// the background bank, the sound command and reply, the SN76496 tone,
// inputs, the golden picture and the three sets.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/retofinv.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/retofinv.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/retofinv_scenes.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

// Runs one board with ready-made region images. The reset comes first because many tests run the
// board several times in one process, and state left by one run must not reach the next. The
// frames argument overrides whatever ro.frames held. A failed run is reported with EXPECT, since
// ASSERT cannot be used in a function that returns a value, so the caller still gets the result to
// inspect.
RunResult run_images(const char* name, const RegionImages& images, int frames, RunOptions ro = {}) {
    retofinv_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The set name picks both the ROM layout for the images and the game that runs, so the two agree.
// The index from find_game is used unchecked; pass a name that is in the list.
RunResult run_scene(const RetofinvScene& s, int frames = 6, RunOptions ro = {}, const char* name = "retofinv") {
    return run_images(name, retofinv_images(game_list[find_game(name)], s), frames, ro);
}

// The address comes from the program of a default scene, so this holds only while the copies lie
// at the same place for every scene.
uint8_t copy_of(const RunResult& r, size_t i) { return r.mem(board_scene_copy(retofinv_program({}), i)); }
int word_at(const RunResult& r, size_t cpu, uint16_t a) { return r.cpu_mem(cpu, a) | r.cpu_mem(cpu, a + 1) << 8; }

// Each case runs 30 frames and makes its write at frame 10, then compares interrupt counts. With
// 30 main interrupts, after is 20: a halted sub CPU may have counted at most about 11, a reset one
// about 20.
TEST(RetofinvBoard, SubCpuHaltAndResetsOfSubAndSoundCpus) {
    struct Case {
        const char* what;
        std::vector<std::pair<uint16_t, uint8_t>> pokes;
    } cases[] = {{"none", {}}, {"halt sub", {{0xC805, 0}}}, {"reset sub", {{0xC802, 1}}}, {"reset sound", {{0xC801, 1}}}};
    for (const Case& c : cases) {
        RetofinvScene s;
        s.late_pokes = c.pokes;
        s.late_frame = 10;
        RunResult r = run_scene(s, 30);
        const int main_irqs = r.mem(0x9A02) | r.mem(0x9A03) << 8;
        const int after = main_irqs - s.late_frame;  // frames since the late writes
        const int sub = r.mem(RETOFINV_SUB_IRQS) | r.mem(RETOFINV_SUB_IRQS + 1) << 8;
        // The sound CPU's count is read from its own memory, CPU index 2, while the main and sub
        // counts are read through r.mem.
        const int nmis = word_at(r, 2, RETOFINV_SOUND_NMIS);
        const std::string what = c.what;
        if (what == "none") {
            EXPECT_GE(sub, r.frames_run - 1);
            EXPECT_GE(nmis, 2 * r.frames_run - 2);
        } else if (what == "halt sub") {
            EXPECT_LE(sub, r.frames_run - after + 1);
        } else if (what == "reset sub") {
            // The count covers only the frames since the write, not the whole run; that is how a
            // reset differs from a halt, which keeps the earlier count.
            EXPECT_NEAR(sub, after, 1);
        } else {
            // The sound CPU takes two NMIs a frame, so 20 frames give about 40. The sub CPU's
            // count must stay complete, which shows that the two reset lines are separate.
            EXPECT_NEAR(nmis, 2 * after, 2);
            EXPECT_GE(sub, r.frames_run - 1);
        }
    }
}

TEST(RetofinvBoard, McuAnswersAndABit7CommandMakesTheNextByteTheAnswer) {
    const uint8_t commands[] = {0x50, 0x01, 0x02, 0x05, 0x30, 0x41, 0x80, 0x12, 0x05};
    // Command 0x05 appears twice and leaves the previous answer standing: 0x00 the first time,
    // 0x12 the second. The 0x12 comes from the byte sent after 0x80. The 0x77 for command 0x41 is
    // the byte the program stored at 0x9801.
    const uint8_t want[] = {0x3B, 0x04, 0x00, 0x00, 0x00, 0x77, 0x3B, 0x12, 0x12};
    Z80Emitter z(0);
    // Interrupts stay off because the code runs from address 0 past 0x38, where a mode 1 interrupt
    // would land in the middle of it.
    z.di();
    z.ld_sp_nn(0x9E00);
    z.ld_a_n(0x77);
    z.ld_mem_a(0x9801);
    for (uint16_t i = 0; i < sizeof commands; i++) {
        z.ld_a_n(commands[i]);
        z.ld_mem_a(0xE800);
        // The answer is read straight after the command is written, with no wait or status poll,
        // so it must be ready at once.
        z.ld_a_mem(0xE000);
        z.ld_mem_a(static_cast<uint16_t>(0x9A10 + i));
    }
    z.label("loop");
    z.halt();
    z.jr("loop");
    RegionImages images = retofinv_images(game_list[find_game("retofinv")], RetofinvScene{});
    // Overwrites the start of the scene's main program; the other regions keep what the scene put
    // there.
    std::copy(z.image().begin(), z.image().end(), images[MEMREGION_CPU1].begin());
    RunResult r = run_images("retofinv", images, 3);
    for (uint16_t i = 0; i < sizeof commands; i++)
        EXPECT_EQ(r.mem(0x9A10 + i), want[i]) << "command " << std::hex << int(commands[i]);
}

// A sprite takes two neighbouring entries, i and i + 1, so callers step i by 2. For x = 40, xv is
// 271, stored as 135 with bit 7 of the second C byte set. Bit 7 of size_flags must be clear, as it
// holds the low bit of y.
void put_sprite(RetofinvScene& s, int i, uint8_t code, uint8_t colour, int x, int y, uint8_t size_flags) {
    // x = 311 - ((B[i + 1] << 1) | (C[i + 1] >> 7)), y = (B[i] << 1) | (C[i] >> 7).
    const int xv = 311 - x;
    s.sprite_a[static_cast<size_t>(i)] = code;
    s.sprite_a[static_cast<size_t>(i + 1)] = colour;
    s.sprite_b[static_cast<size_t>(i)] = static_cast<uint8_t>(y >> 1);
    s.sprite_c[static_cast<size_t>(i)] = static_cast<uint8_t>((y & 1) << 7 | size_flags);
    s.sprite_b[static_cast<size_t>(i + 1)] = static_cast<uint8_t>(xv >> 1);
    s.sprite_c[static_cast<size_t>(i + 1)] = static_cast<uint8_t>((xv & 1) << 7);
}

// A background of tile 1 in colour 2, text cells on both edges and in the
// centre, and sprites: 152 alone, one doubled in height, one in width, one
// in both.
RetofinvScene picture(uint8_t flip) {
    RetofinvScene s;
    s.flip = flip;
    std::fill(s.bg_video.begin(), s.bg_video.end(), 1);
    std::fill(s.bg_colour.begin(), s.bg_colour.end(), 2);
    // Rows 0, 1, 30 and 31 land in the columns at the screen's sides, where col sets the height:
    // column 5 gives y 208 to 215. The cell in row 1 uses code 0 to prove that edge cells are
    // opaque, since its probe expects colour 0 and not the background.
    const struct {
        int row, col, code, colour;
    } text[] = {{0, 5, 1, 0x40}, {1, 5, 0, 0x41}, {31, 5, 1, 0x42}, {30, 6, 1, 0x43}, {10, 20, 1, 0x44}};
    for (const auto& t : text) {
        s.fg_video[static_cast<size_t>(t.row * 32 + t.col)] = static_cast<uint8_t>(t.code);
        s.fg_colour[static_cast<size_t>(t.row * 32 + t.col)] = static_cast<uint8_t>(t.colour);
    }
    put_sprite(s, 0, 152, 1, 40, 40, 0);
    // The doubled sprites use codes divisible by 4, so each of the parts at code + 1, + 2 and + 3
    // has a number of its own to probe.
    put_sprite(s, 2, 20, 1, 100, 40, 0x04);
    put_sprite(s, 4, 24, 1, 180, 40, 0x08);
    put_sprite(s, 6, 28, 1, 240, 120, 0x0C);
    return s;
}

// Gives the colour expected from a sprite element in colour 1, whose 16 pens start at 16. The pen
// is element % 15 + 1, never 0: element 151 gives colour 18 and 152 gives 19, so the probe can
// tell them apart. Elements 15 apart look the same.
uint32_t sprite_rgb(int element) { return retofinv_colour(16 + element % 15 + 1); }

TEST(RetofinvScreen, SpritesTextEdgesAndBackgroundFlippedAndNot) {
    for (uint8_t flip : {0, 1}) {
        RunResult r = run_scene(picture(flip));
        // Mirrors a point on the 288 x 256 picture. Text and background probes go through it;
        // sprite probes do not, because their expected places are given directly for each flip
        // state.
        const auto at = [flip](int x, int y) { return flip ? std::pair<int, int>{287 - x, 255 - y} : std::pair<int, int>{x, y}; };
        const auto probe = [&](int x, int y, uint32_t rgb) {
            const auto p = at(x, y);
            return Probe{p.first, p.second, rgb};
        };
        const uint32_t bg = retofinv_colour(retofinv_bg_lookup(2 * 16 + 5));
        std::vector<Probe> probes = {
            probe(4, 212, retofinv_colour(0)),  // rows 1 and 0: the left edge, opaque
            probe(12, 212, retofinv_colour(0x40)),
            probe(276, 212, retofinv_colour(0x42)),                            // row 31 at 272
            probe(284, 204, retofinv_colour(0x43)),                            // row 30 at 280
            probe(108, 172, retofinv_colour(0x44)),                            // centre row 10, column 20
            probe(150, 180, bg),
        };
        if (!flip) {
            probes.push_back({44, 44, sprite_rgb(151)});  // 152 shows 151
            probes.push_back({104, 44, sprite_rgb(22)});  // height: code + 2 on top
            probes.push_back({104, 60, sprite_rgb(20)});
            probes.push_back({168, 44, sprite_rgb(27)});  // width: the pair 16 to the left
            probes.push_back({168, 60, sprite_rgb(25)});
            // With the width bit alone the sprite's own place stays empty here, and both parts
            // stand at x 164.
            probes.push_back({184, 44, bg});
            probes.push_back({244, 124, sprite_rgb(30)});  // both
            probes.push_back({244, 140, sprite_rgb(28)});
            probes.push_back({228, 124, sprite_rgb(31)});
            probes.push_back({228, 140, sprite_rgb(29)});
        } else {
            // Flipped: the height pair at code + 2 below, and 16 to the left
            // when the width bit is set too.
            probes.push_back({44, 44, sprite_rgb(151)});
            probes.push_back({104, 44, sprite_rgb(20)});
            probes.push_back({104, 60, sprite_rgb(22)});
            // With the width bit alone and the screen flipped, the pair stands at x 180 + 16, on
            // the other side from the unflipped case.
            probes.push_back({196, 44, sprite_rgb(25)});
            probes.push_back({196, 60, sprite_rgb(27)});
            probes.push_back({228, 124, sprite_rgb(28)});
            probes.push_back({228, 140, sprite_rgb(30)});
            probes.push_back({244, 124, sprite_rgb(29)});
            probes.push_back({244, 140, sprite_rgb(31)});
        }
        expect_probes(r, probes, flip ? "flipped" : "plain");
    }
}

TEST(RetofinvScreen, BackgroundBankChangeRedrawsEveryCell) {
    RetofinvScene s = picture(0);
    // The late write changes only the bank and no cell, so the new colour, pen 9 instead of pen 5,
    // depends on the bank write itself causing a redraw.
    s.late_pokes = {{0xB802, 1}};
    RunResult r = run_scene(s, 12);
    expect_probes(r, {{150, 180, retofinv_colour(retofinv_bg_lookup(2 * 16 + 9))}}, "bank 1");
}

TEST(RetofinvScreen, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\retofinv.png";
    RunResult r = run_scene(picture(0), 6, ro);
    // Stops here when no picture was captured, so the comparison never runs on empty data. An
    // empty string from the comparison means a match.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/retofinv_golden.png"), "");
}

TEST(RetofinvSound, CommandIrqReplyAndSnTone) {
    RetofinvScene s;
    s.command = 0x30;
    s.tone = 0x80;
    RunOptions ro;
    ro.keys = {{3, VK_START1, true}, {3, VK_LEFT, true}};
    RunResult r = run_scene(s, 30, ro);
    // Exactly one interrupt for one command: a line left asserted would be counted more than once.
    EXPECT_EQ(word_at(r, 2, RETOFINV_SOUND_IRQS), 1);
    EXPECT_EQ(copy_of(r, RETOFINV_COPY_REPLY), 0x31);
    // The tone period is 32 x 0x80 = 4096 clocks at 3.072 MHz, which is 750 Hz. Only the second
    // half of the sound is measured, after the tone has settled.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 0x80 / 3072000.0, 0.3);
    EXPECT_EQ(copy_of(r, RETOFINV_COPY_INPUTS), 0xCE & ~0x01);  // port 0: start 1
    // Inputs are active low: a held key clears its bit, so left turns 0xFF into 0xFD.
    EXPECT_EQ(copy_of(r, RETOFINV_COPY_INPUTS + 1), 0xFF & ~0x02);  // port 1: left
    const int irqs = r.mem(0x9A02) | r.mem(0x9A03) << 8;
    EXPECT_LE(irqs, r.frames_run);
    EXPECT_GE(irqs, r.frames_run - 3);
}

TEST(RetofinvFamily, ThreeSetsOneMachine) {
    for (const char* name : {"retofinv", "retofin1", "retofin2"}) {
        const int i = find_game(name);
        // Must come before the index is used: a name not found would otherwise read outside
        // game_list, here and in run_scene.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(game_list[i]->drv, &machine_retofinv);
        EXPECT_EQ(game_list[i]->flags, 6u);
        RunResult r = run_scene(RetofinvScene{}, 2, {}, name);
        EXPECT_GE(r.frames_run, 2) << name;
    }
    EXPECT_EQ(input_list_problem(input_ports_retofinv, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_retofinv), 6);
}

}  // namespace
