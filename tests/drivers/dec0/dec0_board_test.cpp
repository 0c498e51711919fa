// The dec0 boards end to end on synthetic scenes: the 68000 program writes
// the palette, playfields, sprites and registers through each map and
// sleeps between frames; its interrupt counts frames and copies the inputs.
// Board logic without a CPU where nothing else is needed.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "dec0_test_support.h"
#include "drivers/dec0.h"
#include "support/board_checks.h"
#include "support/deco_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m6502_emitter.h"
#include "support/m68000_ram_check.h"
#include "support/m68000_emitter.h"

namespace {

using dec0t::std_colour;
using vt::Dec0Map;
using E = vt::M68kEmitter;

class Dec0Board : public dec0t::Dec0Test {};

const vt::Dec0Addresses& A = vt::dec0_addresses(Dec0Map::STANDARD);

TEST_F(Dec0Board, HeavyBarrelSceneCountsFramesReadsInputsAndMatchesItsGolden) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    ro.png_device_path = "\\hbarrel.png";
    vt::RunResult r = run("hbarrel", vt::Dec0Scene{}, 10, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = vt::dec0_board_scene(Dec0Map::STANDARD, {});
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 6)), r.frames_run);
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), 0xFFFB);            // port 0 (left held) and port 1
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)) & 0x7F, 0x7F);       // port 2 below the vblank bit
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)), 0xBFFF);            // the dips' defaults (continues on)
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 3)), 0xFFFE);            // dial 0: position 0
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 4)), 0xFFFE);
    // Playfield 3 at the back, the marker tile of 2, a character of 1, the sprite.
    EXPECT_EQ(r.rgb(100, 100), std_colour(2, 0, 6));
    EXPECT_EQ(r.rgb(36, 52), std_colour(1, 9, 5));
    EXPECT_EQ(r.rgb(44, 52), std_colour(1, 9, 12));
    EXPECT_EQ(r.rgb(9, 9), std_colour(0, 1, 3));
    EXPECT_EQ(r.rgb(14, 14), std_colour(0, 1, 2));
    EXPECT_EQ(r.rgb(142, 142), std_colour(3, 2, 10));
    EXPECT_EQ(r.rgb(152, 152), std_colour(3, 2, 9));
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/hbarrel_golden.png"), "");
}

TEST(Dec0Rotary, TwelvePositionsOfTheDial) {
    const struct {
        uint32_t dial, want;
    } cases[] = {{0, 0xFFFE}, {21, 0xFFFE}, {22, 0xFFFD}, {128, 0xFFBF}, {255, 0xF7FF}};
    for (const auto& c : cases) EXPECT_EQ(dec0_rotary_value(c.dial), c.want) << c.dial;
}

// A program that reads 0xFF8010 once at an ordinary PC, then loops reading
// it at PC 0x130CA (ram + 0x104 the value, ram + 0x106 the passes).
vt::RegionImages idle_images(const char* game) {
    vt::Dec0Scene sc;
    const uint32_t ram = A.ram;
    sc.setup = [ram](E& e) {
        e.move(E::W, E::imm(0x1234), E::absl(0xFF8010));
        e.move(E::W, E::absl(0xFF8010), E::absl(ram + 0x100));
        e.move_to_sr(0x2000);
        e.jmp(E::absl(0x130C4));
    };
    vt::RegionImages images = vt::dec0_images(game, sc);
    E loop(0x130C4);
    loop.label("loop");
    loop.move(E::W, E::absl(0xFF8010), E::d(0));  // the read with the PC at 0x130CA
    loop.move(E::W, E::d(0), E::absl(ram + 0x104));
    loop.addq(E::W, 1, E::absl(ram + 0x106));
    loop.bra("loop");
    std::vector<uint8_t>& rom = images[MEMREGION_CPU1];
    std::copy(loop.image().begin(), loop.image().end(), rom.begin() + 0x130C4);
    return images;
}

TEST_F(Dec0Board, IdleReadParksOnlyTheWorldHeavyBarrelAtItsPc) {
    for (const char* game : {"hbarrelw", "hbarrel", "robocopu"}) {
        vt::RunOptions ro;
        ro.frames = 10;
        ro.capture_ranges.push_back({0, A.ram, A.ram + 0x3FF});
        vt::RunResult r = vt::run_game(game, idle_images(game), ro);
        ASSERT_EQ(r.result, 0) << game << ": " << r.output;
        const bool parks = std::string(game) == "hbarrelw";
        EXPECT_EQ(r.word(0, A.ram + 0x100), 0x1234) << game;  // elsewhere: the RAM word
        EXPECT_EQ(r.word(0, A.ram + 0x104), parks ? 0 : 0x1234) << game;
        if (parks) EXPECT_NEAR(r.word(0, A.ram + 0x106), r.frames_run, 1) << game;
        else EXPECT_GT(r.word(0, A.ram + 0x106), 1000) << game;
    }
}

TEST_F(Dec0Board, ControlWritesSixAndEightDoNothing) {
    errorlog_capture(true);
    errorlog_clear_captured();
    dec0_control_w(6, 0x1234);
    dec0_control_w(8, 0xFFFF);
    EXPECT_EQ(dec0_priority, 0);
    EXPECT_TRUE(errorlog_captured().empty());
    dec0_control_w(10, 0x12);  // 0x30C01A is not decoded
    EXPECT_EQ(errorlog_captured().size(), 1u);
    errorlog_capture(false);
}

// Hippodrome: the 68000 writes 0x1234 to cell 1 and reads cell 5 and the
// range past the RAM; the sub CPU copies cell 1 to its RAM, puts 0xA5 in
// cell 5 and keeps writing playfield 3: tile 2 at cell (6, 6), scroll x 16.
TEST_F(Dec0Board, HippodromeSharesItsRamWithTheSubCpu) {
    vt::Dec0Scene sc;
    sc.steps = {vt::m68k_write_w(0x180002, 0x1234)};
    vt::M68kBoardScene s = vt::dec0_board_scene(Dec0Map::STANDARD, sc);
    s.reads.push_back(0x18000A);
    s.reads.push_back(0x180400);
    vt::RegionImages images = vt::dec0_images("hippodrm", s);
    vt::M6502Emitter sub(0xE000);
    sub.label("reset");
    sub.sei();
    sub.lda_imm(0xF8), sub.op8(0x53, 0x02);  // RAM at 0x2000
    sub.lda_imm(0xC0), sub.op8(0x53, 0x04);  // shared RAM at 0x4000
    sub.lda_imm(0xD0), sub.op8(0x53, 0x08);  // playfield 3 at 0x6000
    sub.lda_imm(0xA5), sub.sta_abs(0x4005);
    sub.label("loop");
    sub.lda_abs(0x4001), sub.sta_abs(0x2000);
    sub.lda_imm(0x02), sub.sta_abs(0x7000 + 2 * (6 * 16 + 6));
    sub.lda_imm(0x00), sub.sta_abs(0x7001 + 2 * (6 * 16 + 6));
    sub.lda_imm(0x10), sub.sta_abs(0x6010);  // control block 1 word 0: scroll x
    sub.lda_imm(0x00), sub.sta_abs(0x6011);
    sub.jmp("loop");
    sub.org(0xFFFE);
    sub.word(sub.address_of("reset"));
    images[MEMREGION_CPU3] = sub.image();
    images[MEMREGION_CPU3].resize(0x10000, 0);
    vt::RunOptions ro;
    ro.frames = 6;
    ro.capture_ranges = {{0, A.ram, A.ram + 0x3FF}, {2, 0x1F0000, 0x1F00FF}};
    vt::RunResult r = vt::run_game("hippodrm", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(2, 0x1F0000), 0x34);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, s.reads.size() - 2)), 0x00A5);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, s.reads.size() - 1)), 0xFFFF);
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 6)), r.frames_run);
    EXPECT_EQ(r.rgb(82, 98), std_colour(2, 0, 13));  // the sub CPU's tile, 16 to the left
    EXPECT_EQ(r.rgb(92, 108), std_colour(2, 0, 7));
}

// Polling cell 0 gives up the rest of the 68000's time slice (five a frame).
TEST_F(Dec0Board, HippodromeCellZeroPollYieldsTheTimeSlice) {
    for (uint32_t polled : {0x180000u, 0x180002u}) {
        vt::Dec0Scene sc;
        const uint32_t ram = A.ram;
        sc.setup = [ram, polled](E& e) {
            e.move_to_sr(0x2000);
            e.label("poll");
            e.move(E::W, E::absl(polled), E::d(0));
            e.addq(E::W, 1, E::absl(ram + 0x106));
            e.bra("poll");
        };
        vt::RunResult r = run("hippodrm", sc, 10);
        ASSERT_EQ(r.result, 0) << r.output;
        const int passes = r.word(0, ram + 0x106);
        if (polled == 0x180000) {
            EXPECT_GT(passes, 0);
            EXPECT_LE(passes, 5 * (r.frames_run + 1));
        } else {
            EXPECT_GT(passes, 1000);
        }
    }
}

TEST_F(Dec0Board, HippodromeRangePastTheRamReadsOnesAndDropsWrites) {
    hippodrm_68000_shared_w(0x002, 0x55);
    hippodrm_68000_shared_w(0x202, 0x66);  // cell 257: past the RAM
    EXPECT_EQ(hippodrm_68000_shared_r(0x002), 0x55u);
    EXPECT_EQ(hippodrm_68000_shared_r(0x202), 0xFFFFu);
    EXPECT_EQ(hippodrm_shared_r(1), 0x55u);
    EXPECT_EQ(hippodrm_shared_r(0x101 & 0xFF), 0x55u);  // the sub CPU's cell 1, untouched by 0x202
}

TEST_F(Dec0Board, HippodromeSubCpuFormsPlayfield3Words) {
    hippodrm_pf3_control_w(0x06, 0x02);  // word 3 low byte
    hippodrm_pf3_control_w(0x07, 0x01);  // and high byte: written whole each time
    EXPECT_EQ(dec0_pf3_control_0[3], 0x0102);
    hippodrm_pf3_control_w(0x10, 0x34);  // control block 1 word 0
    EXPECT_EQ(dec0_pf3_control_1[0], 0x0034);
    uint8_t ram[0x800] = {};
    uint8_t* saved = dec0_pf3_data;
    dec0_pf3_data = ram;
    hippodrm_pf3_data_w(0x21, 0x12);
    hippodrm_pf3_data_w(0x20, 0x34);
    uint16_t w;
    std::memcpy(&w, ram + 0x20, 2);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(hippodrm_pf3_data_r(0x21), 0x12u);
    EXPECT_EQ(hippodrm_pf3_data_r(0x20), 0x34u);
    dec0_pf3_data = saved;
}

TEST_F(Dec0Board, SlySpyDecodersDropOffsetsOutsideTheTables) {
    uint8_t colscroll[0x80] = {}, rowscroll[0x400] = {};
    uint8_t* saved_c = dec0_pf2_colscroll;
    uint8_t* saved_r = dec0_pf2_rowscroll;
    dec0_pf2_colscroll = colscroll;
    dec0_pf2_rowscroll = rowscroll;
    errorlog_capture(true);
    errorlog_clear_captured();
    slyspy_242000_w(0x002, 0x1111);
    slyspy_242000_w(0x402, 0x2222);
    EXPECT_TRUE(errorlog_captured().empty());
    slyspy_242000_w(0x080, 0x3333);
    slyspy_242000_w(0x600, 0x4444);
    EXPECT_EQ(errorlog_captured().size(), 2u);
    errorlog_capture(false);
    uint16_t c, r;
    std::memcpy(&c, colscroll + 2, 2);
    std::memcpy(&r, rowscroll + 2, 2);
    EXPECT_EQ(c, 0x1111);
    EXPECT_EQ(r, 0x2222);
    for (size_t i = 4; i < sizeof colscroll; i++) EXPECT_EQ(colscroll[i], 0) << i;
    for (size_t i = 4; i < sizeof rowscroll; i++) EXPECT_EQ(rowscroll[i], 0) << i;
    dec0_pf2_colscroll = saved_c;
    dec0_pf2_rowscroll = saved_r;
}

// The earlier boards draw the copy taken at 0x30C012; Sly Spy and Midnight
// Resistance draw sprite RAM as it is. The sprite moves after the copy.
TEST_F(Dec0Board, EachMapReachesTheLayersAndSpritesComeFromTheBufferOrLiveRam) {
    for (const char* game : {"hbarrel", "slyspy", "midres"}) {
        dec0_video_reset_state();
        const Dec0Map map = vt::dec0_map_of(game);
        const vt::Dec0Addresses& a = vt::dec0_addresses(map);
        vt::Dec0Scene sc;
        sc.late_steps = {vt::m68k_write_w(a.sprites + 4, vt::dec0_sprite_at(60, 140, 1, 2).w2)};
        vt::RunResult r = run(game, sc, 8);
        ASSERT_EQ(r.result, 0) << game << ": " << r.output;
        const bool live = map != Dec0Map::STANDARD;
        const uint32_t sprite = dec0t::colour(map, 3, 2, 10);
        EXPECT_EQ(r.rgb(62, 142) == sprite, live) << game;
        EXPECT_EQ(r.rgb(142, 142) == sprite, !live) << game;
        // The layers written through each map.
        EXPECT_EQ(r.rgb(100, 100), dec0t::colour(map, 2, 0, 6)) << game;
        EXPECT_EQ(r.rgb(36, 52), dec0t::colour(map, 1, 9, 5)) << game;
        EXPECT_EQ(r.rgb(9, 9), dec0t::colour(map, 0, 1, 3)) << game;
    }
}

TEST_F(Dec0Board, M6502SoundBoardPlaysTheCommand) {
    vt::Dec0Scene sc;
    sc.sound_command = 0x30;
    vt::RunResult r = run("baddudes", sc, 30);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(1, 0x0200), 0x30);
    EXPECT_EQ(r.cpu_mem(1, 0x0201), 1);
    EXPECT_EQ(r.cpu_mem(1, 0x0203) & 1, 1);  // the OKIM6295 voice played
    EXPECT_GT(r.cpu_mem(1, 0x0204), 0);      // YM3812 timer interrupts
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate / (750000.0 / (16 * 0x30));
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 58);
    EXPECT_NEAR(vt::centred_period(r.pcm, 15 * per_frame, r.pcm.size()), want, want * 0.02);
}

TEST_F(Dec0Board, HuC6280SoundTakesTheCommandByNmi) {
    for (const char* game : {"slyspy", "midres"}) {
        vt::Dec0Scene sc;
        sc.sound_command = 0x38;
        vt::RunOptions ro;
        ro.capture_ranges.push_back({1, 0x1F0000, 0x1F00FF});
        vt::RunResult r = run(game, sc, 30, ro);
        ASSERT_EQ(r.result, 0) << game << ": " << r.output;
        EXPECT_EQ(r.ram(1, 0x1F0000), 0x38) << game;
        EXPECT_EQ(r.ram(1, 0x1F0001), 1) << game;
        EXPECT_EQ(r.ram(1, 0x1F0003) & 1, 1) << game;
        EXPECT_GT(r.ram(1, 0x1F0004), 0) << game;  // YM3812 timer interrupts on IRQ2
        ASSERT_GT(r.pcm_rate, 0);
        const double want = r.pcm_rate / (750000.0 / (16 * 0x38));
        const size_t per_frame = static_cast<size_t>(r.pcm_rate / 58);
        EXPECT_NEAR(vt::centred_period(r.pcm, 15 * per_frame, r.pcm.size()), want, want * 0.02) << game;
    }
}

// Every entry starts on its scene and names its files; the two entries kept
// out of the list through a test list.
TEST_F(Dec0Board, EveryEntryStartsAndNamesItsFiles) {
    std::vector<const GameEntry*> list = vt::program_list_with({&driver_birdtry, &driver_secretab});
    game_list = list.data();
    const char* games[] = {"hbarrel", "hbarrelw", "baddudes", "drgninja", "birdtry",  "robocop",  "robocopu",
                           "robocpu0", "robocopb", "hippodrm", "ffantasy", "slyspy",  "slyspy2",  "secretag",
                           "secretab", "midres",   "midresu",  "midresj",  "bouldash"};
    for (const char* game : games) {
        dec0_video_reset_state();
        const vt::Dec0Addresses& a = vt::dec0_addresses(vt::dec0_map_of(game));
        vt::RunOptions ro;
        ro.frames = 3;
        ro.sound = false;
        ro.capture_ranges.push_back({0, a.ram, a.ram + 0x3FF});
        vt::RunResult r = vt::run_game(game, vt::dec0_images(game, vt::Dec0Scene{}), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        const vt::M68kBoardScene s = vt::dec0_board_scene(vt::dec0_map_of(game), {});
        EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 6)), r.frames_run) << game;
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0) << game;
        for (const char* file : {".81.0", ".81.1", ".82.0", ".89.0", ".8c.0", ".92.0"})
            EXPECT_NE(r.output.find(std::string(game) + file), std::string::npos) << game << file;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
    }
    game_list = program_game_list;
}

TEST_F(Dec0Board, MissingFileIsReported) {
    vt::RunOptions ro;
    ro.omit_files = {"slyspy.8a.0"};
    ro.sound = false;
    vt::RunResult r = run("slyspy", vt::Dec0Scene{}, 2, ro);
    EXPECT_EQ(vt::undumped_file_problem(r, "slyspy.8a.0"), "");
    EXPECT_NE(r.output.find("WARNING"), std::string::npos) << r.output;
}

TEST(Dec0Inputs, ListsAreSound) {
    for (const InputPortTemplate* l : {input_ports_hbarrel, input_ports_baddudes, input_ports_robocop,
                                       input_ports_hippodrm, input_ports_slyspy, input_ports_midres,
                                       input_ports_bouldash})
        EXPECT_EQ(vt::input_list_problem(l, 1), "");
}

// The playfield scroll RAM reads back whole through the 68000's map, as the
// board's diagnostic checks it (every word, both bytes); the 2 KB at
// 0x248000 answers again at 0x248800, 0x249000 and 0x249800 both ways.
TEST(Dec0Ram, ScrollRamReadsBackAndMirrors) {
    EXPECT_EQ(vt::m68k_ram_check_problem("baddudes", 0xFF8000,
                                         {{0x242000, 0x242000, 0x800},
                                          {0x248000, 0x248000, 0x800},
                                          {0x24C800, 0x24C800, 0x800},
                                          {0x248000, 0x248800, 0x800},
                                          {0x248000, 0x249000, 0x800},
                                          {0x248000, 0x249800, 0x800},
                                          {0x249800, 0x248000, 0x800}}),
              "");
}

}  // namespace
