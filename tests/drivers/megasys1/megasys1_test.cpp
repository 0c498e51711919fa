// The Mega System 1 boards end to end: interrupt levels in call order, the
// sound CPU's interrupts, command and reply, the reset hold, the input
// selector, the palette format, sound in the PCM, the input lists, the
// entries and the golden picture.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "boardlogic/megasys1.h"
#include "boardvideo/megasys1.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "drivers/megasys1.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/megasys1_scenes.h"
#include "support/probes.h"



namespace {

using namespace vt;
using namespace vt::megasys1;

const Board b = board_c0000();

class Megasys1 : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        megasys1_video_reset_state();
        megasys1_logic_reset_state();
    }
    // Captures the first 0x400 bytes of the main CPU's work RAM (s.ram) and
    // of the sound CPU's.
    RunResult run(const char* game, const M68kBoardScene& s, int frames = 3, RunOptions ro = {},
                  const SoundScene& sound = {}) {
        reset();
        ro.frames = frames;
        ro.capture_ranges.push_back({0, s.ram, s.ram + 0x3FF});
        ro.capture_ranges.push_back({1, SOUND_RAM, SOUND_RAM + 0x3FF});
        RunResult r = run_game(game, images(game, s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

M68kBoardScene scene_of(std::vector<M68kStep> more) {
    M68kBoardScene s;
    s.ram = b.work_ram;
    s.steps = base_steps(b);
    s.steps.insert(s.steps.end(), more.begin(), more.end());
    return s;
}

// Level 2 leaves 2 behind, level 1 copies it and leaves 1, level 4 copies
// that: the copies show the order of the calls within a frame.
TEST_F(Megasys1, MainLevelsComeInCallOrderAndTheSoundCpuTakesEightAFrame) {
    const uint32_t mark = b.work_ram + 0x200;
    M68kBoardScene s = scene_of({});
    s.level_steps[2] = {m68k_write_w(mark, 2)};
    s.level_steps[1] = {m68k_copy_w(mark, mark + 2), m68k_write_w(mark, 1)};
    s.level_steps[4] = {m68k_copy_w(mark, mark + 4), m68k_write_w(mark, 4)};
    RunResult r = run("64street", s, 4);
    for (int level : {1, 2, 4}) {
        EXPECT_GE(r.word(0, m68k_level_count(s, level)), r.frames_run) << level;
        EXPECT_LE(r.word(0, m68k_level_count(s, level)), r.frames_run + 1) << level;  // with the frame the run stops in
    }
    EXPECT_EQ(r.word(0, m68k_exception_count(s)), 0);
    EXPECT_EQ(r.word(0, mark + 2), 2);
    EXPECT_EQ(r.word(0, mark + 4), 1);
    const M68kBoardScene snd = sound_scene({});
    EXPECT_GE(r.word(1, m68k_level_count(snd, 4)), 8 * (r.frames_run + 1) - 2);
    EXPECT_LE(r.word(1, m68k_level_count(snd, 4)), 8 * (r.frames_run + 1));
    EXPECT_EQ(r.word(1, m68k_exception_count(snd)), 0);
}

// Register 0x8000 sends the command (level 2 on the sound CPU, which copies
// it into its reply) and reads the reply back.
TEST_F(Megasys1, CommandReachesTheSoundCpuAndItsReplyReadsBack) {
    M68kBoardScene s = scene_of({m68k_write_w(b.vregs + 0x8000, 0x1234)});
    s.reads = {b.vregs + 0x8000};
    RunResult r = run("64street", s, 3);
    const M68kBoardScene snd = sound_scene({});
    EXPECT_EQ(r.word(1, m68k_copy(snd, 0)), 0x1234);
    EXPECT_EQ(r.word(1, m68k_level_count(snd, 2)), 1);
    EXPECT_EQ(r.word(0, m68k_copy(s, 0)), 0x1234);
    EXPECT_EQ(megasys1_sound_command, 0x1234);
}

TEST_F(Megasys1, ScreenControlBit4HoldsTheSoundCpu) {
    M68kBoardScene held = scene_of({});
    held.steps.insert(held.steps.begin(), m68k_write_w(b.vregs + 0x2308, 0x0010));
    RunResult r = run("64street", held, 3);
    EXPECT_EQ(r.word(1, m68k_level_count(sound_scene({}), 4)), 0);
    RunResult released =
        run("64street", scene_of({m68k_write_w(b.vregs + 0x2308, 0x0010), m68k_write_w(b.vregs + 0x2308, 0)}), 3);
    EXPECT_GT(released.word(1, m68k_level_count(sound_scene({}), 4)), 0);
}

TEST_F(Megasys1, SelectorReadsTheCodedInputs) {
    struct Case {
        uint16_t code, want;
    };
    // 64street: system 0x57, players 0x53 and 0x54, dips 0x55 and 0x56.
    const Case cases[] = {{0x57, 0x00FE}, {0x53, 0x00FB}, {0x54, 0xFFFF}, {0x55, 0x00FF},
                          {0x56, 0x00BD}, {0xF3, 0x000D}, {0x11, 0x0006}};
    std::vector<M68kStep> steps;
    for (size_t i = 0; i < std::size(cases); i++) {
        steps.push_back(m68k_write_w(0x0D8000, cases[i].code));
        steps.push_back(m68k_copy_w(0x0D8000, b.work_ram + 0x100 + 2 * uint32_t(i)));
    }
    RunOptions ro;
    // Start 1 and P1 down held from the start; the program reads at reset.
    ro.dips = {{0, 0x01, 0x00}, {1, 0x04, 0x00}};
    RunResult r = run("64street", scene_of(steps), 2, ro);
    for (size_t i = 0; i < std::size(cases); i++)
        EXPECT_EQ(r.word(0, b.work_ram + 0x100 + 2 * uint32_t(i)), cases[i].want) << std::hex << cases[i].code;
}

TEST_F(Megasys1, PaletteWordsAreFourBitGunsWithALowBitEach) {
    RunResult r = run("64street", scene_of({m68k_fill_w(b.tiles[0], 0x0000, 0x100), m68k_write_w(b.palette + 2, 0xFFFF),
                                            m68k_write_w(b.palette + 4, 0x8420 | 0x000E),
                                            m68k_write_w(b.vregs + 0x2004, 0x0000),
                                            m68k_write_w(b.vregs + 0x2208, 0x0001)}),
                      3);
    EXPECT_EQ(r.rgb(0, 16), 0xF8F8F8u);    // pen 1
    EXPECT_EQ(r.rgb(4, 16), 0x884828u);    // pen 2: nibbles 8, 4, 2 with low bits 1, 1, 1
}

TEST_F(Megasys1, SoundChipsReachThePcm) {
    RunOptions ro;
    ro.capture_memory = false;
    SoundScene quiet;
    RunResult silent = run("64street", scene_of({}), 6, ro, quiet);
    const double floor = rms(ac_part(silent.pcm, silent.pcm.size() / 2));
    for (SoundScene sc : {SoundScene{true, false}, SoundScene{false, true}}) {
        SCOPED_TRACE(sc.tone ? "YM2151" : "OKIM6295");
        RunResult r = run("64street", scene_of({}), 6, ro, sc);
        ASSERT_GT(r.pcm.size(), 1000u);
        EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), floor + 200.0);
    }
}

TEST_F(Megasys1, HighByteWriteToTheSampleChipIsLoggedAndDropped) {
    errorlog_capture(true);
    errorlog_clear_captured();
    megasys1_oki_0_w(0, 0x00FF8100);  // high byte only (the low byte kept)
    bool seen = false;
    for (const std::string& line : errorlog_captured())
        seen = seen || line.find("to OKIM6295_data_0_w") != std::string::npos;
    errorlog_capture(false);
    EXPECT_TRUE(seen);
}

TEST_F(Megasys1, InputListsEntriesAndMissingFiles) {
    for (const InputPortTemplate* list :
         {input_ports_64street, input_ports_astyanax, input_ports_avspirit, input_ports_phantasm, input_ports_bigstrik,
          input_ports_chimerab, input_ports_cybattlr, input_ports_edf, input_ports_hachoo, input_ports_iganinju,
          input_ports_kickoff, input_ports_lomakai, input_ports_p47, input_ports_peekaboo, input_ports_plusalph, input_ports_rodland,
          input_ports_stdragon, input_ports_soldamj, input_ports_tshingen}) {
        EXPECT_EQ(input_list_problem(list, 1), "");
        EXPECT_EQ(input_list_ports(list), 6);
    }
    for (const char* name : {"64street", "64streej", "astyanax", "lordofk", "avspirit", "phantasm", "bigstrik",
                             "chimerab", "cybattlr", "edf", "hachoo", "iganinju", "kickoff", "lomakai", "makaiden", "p47", "p47j",
                             "peekaboo", "plusalph",
                             "rodland", "rodlandj", "stdragon", "soldamj", "tshingen"}) {
        SCOPED_TRACE(name);
        const int index = find_game(name);
        ASSERT_GE(index, 0);
        RunOptions ro;
        ro.frames = 1;
        ro.capture_memory = false;
        const RunResult r = run_game(name, blank_regions(game_list[index]), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 1);
    }
    RunOptions ro;
    ro.frames = 2;
    ro.capture_memory = false;
    ro.omit_files = {"prom"};
    const RunResult r = run_game("64street", blank_regions(game_list[find_game("64street")]), ro);
    const size_t line = r.output.find("prom ");
    ASSERT_NE(line, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("NOT FOUND (NO GOOD DUMP KNOWN)", line), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("WARNING"), std::string::npos) << r.output;
}

// The 0x084000 boards: levels 1, 2, 3 in call order; the command at
// register 0x308 interrupts the sound CPU at level 4 and the reply reads back
// at 0x080008; the switches read as one word, bank 1 high.
TEST_F(Megasys1, Board84000LevelsCommandReplyAndSwitchWord) {
    const Board a = board_84000(0xFF0000);
    const uint32_t mark = a.work_ram + 0x200;
    M68kBoardScene s;
    s.ram = a.work_ram;
    s.steps = {m68k_write_w(a.vregs + 0x308, 0x0042), m68k_copy_w(0x080006, a.work_ram + 0x100)};
    s.reads = {0x080008};
    s.level_steps[1] = {m68k_write_w(mark, 1)};
    s.level_steps[2] = {m68k_copy_w(mark, mark + 2), m68k_write_w(mark, 2)};
    s.level_steps[3] = {m68k_copy_w(mark, mark + 4), m68k_write_w(mark, 3)};
    RunOptions ro;
    ro.dips = {{4, 0x40, 0x40}, {5, 0x80, 0x00}};  // demo sounds off; flip screen on
    RunResult r = run("astyanax", s, 3, ro);
    EXPECT_EQ(r.word(0, mark + 2), 1);
    EXPECT_EQ(r.word(0, mark + 4), 2);
    EXPECT_EQ(r.word(0, a.work_ram + 0x100), 0xFF7F);
    EXPECT_EQ(r.word(0, m68k_copy(s, 0)), 0x0042);
    EXPECT_EQ(r.word(1, m68k_copy(sound_scene({}), 0)), 0x0042);
}

TEST_F(Megasys1, EdfSelectorReadsBothPlayer2Ports) {
    M68kBoardScene s;
    s.ram = 0x060000;
    s.steps = {m68k_write_w(0x0E0000, 0x22), m68k_copy_w(0x0E0000, 0x060100), m68k_write_w(0x0E0000, 0x23),
               m68k_copy_w(0x0E0000, 0x060102)};
    RunOptions ro;
    ro.dips = {{2, 0x80, 0x00}, {3, 0x01, 0x00}, {4, 0xFF, 0x5A}};
    ro.capture_ranges.push_back({0, 0x060000, 0x0603FF});
    reset();
    ro.frames = 2;
    RunResult r = run_game("edf", images("edf", s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, 0x060100), 0x7FFE);
    EXPECT_EQ(r.word(0, 0x060102), 0x005A);
}

// soldamj's window at 0x08C000 reaches the sprite table: writes past 0x800
// are dropped, reads there return the table's words.
TEST_F(Megasys1, SoldamjSpriteTableWindow) {
    const Board a = board_84000(0x0F0000);
    M68kBoardScene s;
    s.ram = a.work_ram;
    s.steps = {m68k_write_w(0x08C000, 0x1111), m68k_write_w(0x0F8800, 0x3333), m68k_write_w(0x08C800, 0x2222),
               m68k_copy_w(0x0F8000, a.work_ram + 0x100), m68k_copy_w(0x08C800, a.work_ram + 0x102),
               m68k_copy_w(0x0F8800, a.work_ram + 0x104)};
    RunResult r = run("soldamj", s, 2);
    EXPECT_EQ(r.word(0, a.work_ram + 0x100), 0x1111);
    EXPECT_EQ(r.word(0, a.work_ram + 0x102), 0x3333);
    EXPECT_EQ(r.word(0, a.work_ram + 0x104), 0x3333);
}

// Legend of Makai: the command reaches the Z80 as an interrupt request, and
// the YM2203's timer drives the same line; its SSG tone reaches the PCM.
TEST_F(Megasys1, LomakaiZ80TakesCommandsAndTheYm2203Irq) {
    const Board a = board_84000(0x0F0000);
    M68kBoardScene s;
    s.ram = a.work_ram;
    s.steps = {m68k_write_w(a.vregs + 0x308, 0x0037)};
    RunOptions ro;
    ro.capture_ranges.push_back({1, 0xC000, 0xC00F});
    reset();
    ro.frames = 4;
    RunResult quiet = run_game("lomakai", images("lomakai", s), ro);
    ASSERT_EQ(quiet.result, 0) << quiet.output;
    EXPECT_EQ(quiet.ram(1, LOMAKAI_COMMAND), 0x37);
    EXPECT_GT(quiet.word(1, LOMAKAI_IRQS), 4);
    reset();
    RunResult tone = run_game("lomakai", images("lomakai", s, SoundScene{true, false}), ro);
    ASSERT_EQ(tone.result, 0) << tone.output;
    EXPECT_GT(rms(ac_part(tone.pcm, tone.pcm.size() / 2)), rms(ac_part(quiet.pcm, quiet.pcm.size() / 2)) + 200.0);
}

// Peek-a-Boo!'s I/O port: reads by latch value; 0x9n selects sample bank
// n mod 7 into the window at 0x20000 unless it is the bank already there;
// every write interrupts the CPU at level 4.
TEST_F(Megasys1, PeekabooIoPortReadsAndSampleBanks) {
    M68kBoardScene s;
    s.ram = 0x1F0000;
    uint32_t to = 0x1F0100;
    for (uint16_t v : {0x02, 0x51, 0x52, 0x33}) {
        s.steps.push_back(m68k_write_w(0x100000, v));
        s.steps.push_back(m68k_copy_w(0x100000, to));
        to += 2;
    }
    s.steps.push_back(m68k_write_w(0x100000, 0x91));  // bank 1
    s.late_steps = {m68k_write_w(0x100000, 0x91)};     // again: nothing copied
    RegionImages im = images("peekaboo", s);
    std::vector<uint8_t>& samples = im[MEMREGION_SOUND1];
    for (uint32_t bank = 0; bank < 7; bank++) samples[0x40000 + bank * 0x20000 + 0x100] = uint8_t(0x10 + bank);
    std::vector<uint8_t> seen;
    auto window = [&] { return memory_region_base(MEMREGION_SOUND1)[0x20100]; };
    RunOptions ro;
    ro.frames = 5;
    ro.dips = {{1, 0xFF, 0x44}, {2, 0xFF, 0x12}, {3, 0xFF, 0x34}};
    ro.capture_ranges.push_back({0, 0x1F0000, 0x1F03FF});
    ro.on_frame = at_frames({{2,
                              [&] {
                                  seen.push_back(window());
                                  memory_region_base(MEMREGION_SOUND1)[0x20100] = 0xAB;
                              }},
                             {4,
                              [&] {
                                  seen.push_back(window());  // the repeat left the poke alone
                                  peekaboo_io_w(0, 0x97);    // 7 mod 7: bank 0
                                  seen.push_back(window());
                              }}});
    reset();
    RunResult r = run_game("peekaboo", im, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x11, 0xAB, 0x10}));
    EXPECT_EQ(r.word(0, 0x1F0100), 0x0003);
    EXPECT_EQ(r.word(0, 0x1F0102), 0x0044);
    EXPECT_EQ(r.word(0, 0x1F0104), 0x1234);
    EXPECT_EQ(r.word(0, 0x1F0106), 0x0033);
    EXPECT_GE(r.word(0, m68k_level_count(s, 4)), 2);
    EXPECT_EQ(peekaboo_sample_bank, 0);
}

// kickoff's layer 1 and peekaboo's layer 2 have no files: their graphics
// decode from zeros whatever the test's images held there.
TEST_F(Megasys1, FileLessRegionsStayZero) {
    for (auto [game, region, layer] : {std::tuple{"kickoff", MEMREGION_GFX2, 1}, std::tuple{"peekaboo", MEMREGION_GFX3, 2}}) {
        SCOPED_TRACE(game);
        const int set = layer;
        M68kBoardScene s;
        s.ram = std::string(game) == "kickoff" ? 0x0F0000 : 0x1F0000;
        RegionImages im = images(game, s);
        std::fill(im[region].begin(), im[region].end(), 0x55);
        int nonzero = -1;
        RunOptions ro;
        ro.frames = 1;
        ro.capture_memory = false;
        ro.on_frame = [&] {
            const GraphicsSet* g = Machine->gfx[set];
            if (nonzero >= 0 || !g) return;
            nonzero = 0;
            for (int i = 0; i < g->width * g->height * 64; i++) nonzero += g->gfxdata[i] != 0;
        };
        reset();
        RunResult r = run_game(game, im, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(nonzero, 0);
    }
}

TEST_F(Megasys1, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\megasys1.png";
    RunResult r = run("64street", showcase(b), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    // Layer 0's striped tile under everything, colour 0; sprite 1 (colour 1, element 3) above layer 1.
    expect_probes(r, {{0, 16, colour_rgb(1)}, {4, 16, colour_rgb(2)}}, "layer 0");
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/64street_golden.png"), "");
}

}  // namespace
