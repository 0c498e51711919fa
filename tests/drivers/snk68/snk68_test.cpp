// The SNK 68000 board end to end: stacked sprite columns (the SAR code
// stop, the Y wrap, the flip axis), sprite RAM's forced high byte, the
// input-inversion latch, the rotary joysticks, the two tile formats, the
// sound command's NMI, the uPD7759 port and the YM3812, the input lists and
// entries, and a golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/snk68.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/snk68.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/snk68_scenes.h"
#include "support/z80_board_scene.h"

extern const GameEntry driver_pow, driver_powj, driver_searchar, driver_sercharu, driver_streetsm, driver_streets1,
    driver_streetsj, driver_ikari3;

namespace {

using namespace vt;
using namespace vt::snk68;

class Snk68 : public ::testing::Test {
protected:
    void SetUp() override { snk68_reset_state(); }
    void TearDown() override { snk68_reset_state(); }
    RunResult run(const char* game, const M68kBoardScene& s, int frames = 3, RunOptions ro = {},
                  const SoundOptions& sound = {}) {
        ro.frames = frames;
        ro.capture_ranges.push_back({0, RAM, RAM + 0x3FF});
        snk68_reset_state();  // the latch and the flip axis outlive a machine
        RunResult r = run_game(game, images(game, s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

M68kBoardScene scene_of(const char* game, std::vector<M68kStep> more) {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps(map_of(game));
    s.steps.insert(s.steps.end(), more.begin(), more.end());
    return s;
}

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& more) { to.insert(to.end(), more.begin(), more.end()); }

uint32_t backdrop() { return colour_rgb(2047); }
uint32_t sprite_rgb(uint32_t colour, uint32_t pen) { return colour_rgb(16 * colour + pen); }

// A SAR column stops at a code of 0x6000 or more; P.O.W. codes are 14 bits
// and draw on.
TEST_F(Snk68, SarColumnStopsAtCode6000) {
    for (const char* game : {"searchar", "pow"}) {
        SCOPED_TRACE(game);
        const Map m = map_of(game);
        std::vector<M68kStep> steps = column(m, 0, 3, 100, 60);
        add(steps, column_tile(m, 0, 3, 0, 1, 1));
        add(steps, column_tile(m, 0, 3, 1, 1, 0x6003));
        add(steps, column_tile(m, 0, 3, 2, 1, 5));
        RunResult r = run(game, scene_of(game, steps));
        const bool sar = m.video == SAR_MAP.video;
        EXPECT_EQ(r.rgb(105, 65), sprite_rgb(1, 1));
        EXPECT_EQ(r.rgb(105, 81), backdrop());  // P.O.W.: element 0x2003, blank here
        EXPECT_EQ(r.rgb(105, 97), sar ? backdrop() : sprite_rgb(1, 5));
    }
}

// From Y 240 the tiles go 240, 256, then -240 on: the 18th lands at 0.
TEST_F(Snk68, ColumnWrapsAbove256) {
    const Map m = SAR_MAP;
    std::vector<M68kStep> steps = column(m, 1, 20, 64, 240);
    for (int t = 0; t < 32; t++) add(steps, column_tile(m, 1, 20, t, 2, static_cast<uint16_t>(1 + t % 15)));
    RunResult r = run("searchar", scene_of("searchar", steps));
    EXPECT_EQ(r.rgb(70, 245), sprite_rgb(2, 1));   // tile 0 at 240
    EXPECT_EQ(r.rgb(70, 5), sprite_rgb(2, 3));     // tile 17 at 0 (code 18 % 15 = 3)
    EXPECT_EQ(r.rgb(70, 20), sprite_rgb(2, 4));    // tile 18 at 16
    EXPECT_EQ(r.rgb(70, 100), sprite_rgb(2, 9));   // tile 23 at 96
    EXPECT_EQ(r.rgb(90, 100), backdrop());
}

// Bit 15 flips in x with axis 0 and in y with axis 4; P.O.W. has both bits.
TEST_F(Snk68, SpriteFlips) {
    struct Case {
        const char* game;
        uint16_t flip_write;
        uint16_t code;
        uint32_t top_left;
    } cases[] = {
        {"searchar", 0, 2, 1},       {"searchar", 0, 0x8002, 3}, {"searchar", 4, 0x8002, 2},
        {"pow", 0, 0x4002, 3},       {"pow", 0, 0x8002, 2},      {"pow", 0, 0xC002, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.code) + " " + std::to_string(c.flip_write));
        const Map m = map_of(c.game);
        std::vector<M68kStep> steps = {m68k_write_w(0x0C0000, c.flip_write)};
        add(steps, column(m, 2, 0, 48, 48));
        add(steps, column_tile(m, 2, 0, 0, 3, c.code));
        RunResult r = run(c.game, scene_of(c.game, steps));
        EXPECT_EQ(r.rgb(50, 50), sprite_rgb(3, c.top_left));
    }
}

// The first word of each pair reads back with its high byte 0xFF; the
// second as written.
TEST_F(Snk68, SpriteRamFirstWordHighByte) {
    for (const char* game : {"pow", "searchar"}) {
        SCOPED_TRACE(game);
        const uint32_t at = map_of(game).sprites + 0x5000;
        RunResult r = run(game, scene_of(game, {m68k_write_w(at, 0x0012), m68k_write_w(at + 2, 0x0034),
                                                m68k_copy_w(at, RAM + 0x100), m68k_copy_w(at + 2, RAM + 0x102)}));
        EXPECT_EQ(r.word(0, RAM + 0x100), 0xFF12);
        EXPECT_EQ(r.word(0, RAM + 0x102), 0x0034);
    }
}

// 7 in the low byte at 0x080006 inverts the three ports; a write of the
// high byte alone leaves the latch; any other low byte clears it.
TEST_F(Snk68, InversionLatch) {
    struct Case {
        const char* what;
        std::vector<M68kStep> writes;
        uint16_t want;
    } cases[] = {
        {"low byte 7", {m68k_write_b(0x080007, 7)}, 0x0000},
        {"word 7", {m68k_write_w(0x080006, 7)}, 0x0000},
        {"high byte", {m68k_write_b(0x080006, 7)}, 0x00FF},
        {"then high byte", {m68k_write_b(0x080007, 7), m68k_write_b(0x080006, 0)}, 0x0000},
        {"then 6", {m68k_write_b(0x080007, 7), m68k_write_b(0x080007, 6)}, 0x00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<M68kStep> steps = c.writes;
        for (uint32_t i = 0; i < 3; i++) steps.push_back(m68k_copy_w(0x080000 + 2 * i, RAM + 0x100 + 2 * i));
        RunResult r = run("searchar", scene_of("searchar", steps));
        for (uint32_t i = 0; i < 3; i++) EXPECT_EQ(r.word(0, RAM + 0x100 + 2 * i), c.want) << i;
    }
}

TEST_F(Snk68, RotaryPositions) {
    for (uint32_t v : {0u, 21u}) EXPECT_EQ(snk68_rotary_position(v), 0) << v;
    EXPECT_EQ(snk68_rotary_position(22), 1);
    EXPECT_EQ(snk68_rotary_position(234), 10);
    for (uint32_t v : {235u, 255u}) EXPECT_EQ(snk68_rotary_position(v), 11) << v;
    // On the board: player 1 at 255 clears bit 11 of 0x0D0000 and nothing at
    // 0x0C0000; player 2 at 0 clears bit 8 at 0x0C8000 and nothing at 0x0D0000.
    M68kBoardScene s = scene_of("ikari3", {});
    s.reads = {0x0C0000, 0x0C8000, 0x0D0000, 0x0F8000};
    RunOptions ro;
    ro.on_frame = [] { input_port_set_analog(5, 255); };
    RunResult r = run("ikari3", s, 4, ro);
    EXPECT_EQ(r.word(0, m68k_copy(s, 0)), 0xFF00);
    EXPECT_EQ(r.word(0, m68k_copy(s, 1)), 0xFE00);
    EXPECT_EQ(r.word(0, m68k_copy(s, 2)), 0xF700);
    EXPECT_EQ(r.word(0, m68k_copy(s, 3)), 0x0100);
}

// Entry words 0x1005, 0x0002: the P.O.W. format draws character 5 in
// colour 2, the SAR format character 5 in colour 1.
TEST_F(Snk68, TileFormatBySet) {
    struct Case {
        const char* game;
        uint32_t colour;
    } cases[] = {{"streetsm", 2}, {"streets1", 1}, {"streetsj", 1}, {"pow", 2}, {"ikari3", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        RunResult r = run(c.game, scene_of(c.game, character(map_of(c.game), 3, 5, 0x1005, 0x0002)));
        EXPECT_EQ(r.rgb(27, 43), colour_rgb(16 * c.colour + 5));
        EXPECT_EQ(r.rgb(35, 43), backdrop());
    }
}

// The rest of the 0x0C0000 write and the "Flip Screen" switch leave the
// picture as it is; the write of the video mirror lands on the same RAM.
TEST_F(Snk68, FlipBitsAndSwitchChangeNothing) {
    const char* game = "searchar";
    const M68kBoardScene plain = showcase(game);
    M68kBoardScene other = plain;
    other.steps.push_back(m68k_write_w(0x0C0000, 0xFFFB));
    other.steps.push_back(m68k_write_w(0x201000 + 3 * 128 + 5 * 4, 0x1005));
    RunOptions flipped;
    flipped.dips = {{3, 0x80, 0x80}};
    const RunResult a = run(game, plain), b = run(game, other, 3, flipped);
    for (int y = 16; y < 240; y += 3)
        for (int x = 0; x < 256; x += 3)
            if (!(x >= 24 && x < 32 && y >= 40 && y < 48)) {
                ASSERT_EQ(a.rgb(x, y), b.rgb(x, y)) << x << "," << y;
            }
    EXPECT_EQ(b.rgb(27, 43), colour_rgb(16 + 5));
}

// A command at 0x080000 (high byte) reaches the Z80 by NMI; the Z80 passes
// it to port 0x40, where sample 0 starts and others do not exist.
TEST_F(Snk68, SoundCommandAndSample) {
    RunResult quiet = [&] {
        M68kBoardScene s = scene_of("pow", {m68k_write_w(0x080000, 0x0500)});
        return run("pow", s, 8);
    }();
    EXPECT_EQ(quiet.cpu_mem(1, SOUND_COMMAND), 0x05);
    EXPECT_EQ(cpu_word(quiet, 1, SOUND_NMIS), 1);
    M68kBoardScene s = scene_of("pow", {m68k_write_w(0x080000, 0x0500)});
    s.late_steps = {m68k_write_w(0x080000, 0x0000)};
    s.late_count = 2;
    RunResult sample = run("pow", s, 8);
    EXPECT_EQ(sample.cpu_mem(1, SOUND_COMMAND), 0x00);
    EXPECT_EQ(cpu_word(sample, 1, SOUND_NMIS), 2);
    EXPECT_GT(rms(ac_part(sample.pcm, sample.pcm.size() / 3)), rms(ac_part(quiet.pcm, quiet.pcm.size() / 3)) + 100.0);
}

// The YM3812's timer interrupts the Z80; its tone comes out at its period
// (F-number 0x144, block 4: 274.7 Hz).
TEST_F(Snk68, Ym3812TimerAndTone) {
    RunResult r = run("searchar", scene_of("searchar", {}), 10, {}, {true});
    EXPECT_GE(cpu_word(r, 1, SOUND_IRQS), 12);  // one every 10.24 ms
    ASSERT_GT(r.pcm_rate, 0);
    const double period = mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
    EXPECT_NEAR(period, r.pcm_rate / 274.7, r.pcm_rate / 274.7 * 0.03);
}

// Every machine counts one level-1 interrupt a frame and reads its inputs.
TEST_F(Snk68, MachinesBootAndReadInputs) {
    for (const char* game : {"pow", "searchar", "streetsm", "ikari3"}) {
        SCOPED_TRACE(game);
        M68kBoardScene s;
        s.ram = RAM;
        s.reads = {0x080000, 0x0F0000, 0x0F0008};
        RunOptions ro;
        ro.dips = {{3, 0x80, 0x80}};
        RunResult r = run(game, s, 5, ro);
        // The capture is taken before the last frame's interrupt.
        EXPECT_EQ(r.word(0, m68k_level_count(s, 1)), r.frames_run);
        for (int l : {2, 3, 4, 5, 6, 7}) EXPECT_EQ(r.word(0, m68k_level_count(s, l)), 0) << l;
        EXPECT_EQ(r.word(0, m68k_exception_count(s)), 0);
        EXPECT_EQ(r.word(0, m68k_copy(s, 0)), map_of(game).video == POW_MAP.video ? 0xFFFF : 0x00FF);
        EXPECT_EQ(r.word(0, m68k_copy(s, 1)) & 0x8000, 0x8000);
    }
}

TEST_F(Snk68, InputListsEntriesAndMissingFiles) {
    const InputPortTemplate* lists[] = {input_ports_pow,      input_ports_powj,     input_ports_searchar,
                                        input_ports_streetsm, input_ports_streetsj, input_ports_ikari3};
    const int ports[] = {5, 5, 7, 7, 7, 7};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(input_list_problem(lists[i], 1), "") << i;
        EXPECT_EQ(input_list_ports(lists[i]), ports[i]) << i;
    }
    EXPECT_EQ(vt::entries_start_problem({&driver_pow, &driver_powj, &driver_searchar, &driver_sercharu, &driver_streetsm, &driver_streets1, &driver_streetsj, &driver_ikari3}), "");
    EXPECT_EQ(missing_file_problem("pow", blank_regions(&driver_pow), "dg7"), "");
    EXPECT_EQ(vt::undumped_file_problem("streets1", blank_regions(&driver_streets1), "streets1.8a.3"), "");
}

TEST_F(Snk68, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\snk68.png";
    RunResult r = run("pow", showcase("pow"), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(r.rgb(2, 20), backdrop());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/snk68_golden.png"), "");
}

}  // namespace
