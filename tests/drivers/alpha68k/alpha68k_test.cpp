// The Alpha 68000 boards end to end: the idle-loop reads, the text RAM's
// byte writes, the Sky Adventure sound word (bank or command), the Time
// Soldiers bank register, sprite columns of every generation (the 0x5000
// tile that takes no place, Kyros' gaps and sets), whole-word characters,
// the Z80's ROM window, the sound chips, the input lists and entries, the
// unattached video update, and a golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/alpha68k.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "drivers/alpha68k.h"
#include "core/stub_game.h"
#include "support/alpha68k_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_emitter.h"
#include "support/z80_board_scene.h"

extern const GameEntry driver_kyros, driver_sstingry, driver_paddlema, driver_timesold, driver_timesol1,
    driver_btlfield, driver_skysoldr, driver_goldmedl, driver_goldmedb, driver_skyadvnt, driver_gangwars,
    driver_gangwarb, driver_sbasebal;

namespace {

using namespace vt;
using namespace vt::alpha68k;

class Alpha68k : public ::testing::Test {
protected:
    void SetUp() override { alpha68k_reset_state(); }
    void TearDown() override { alpha68k_reset_state(); }
    RunResult run(const char* game, const M68kBoardScene& s, int frames = 3, RunOptions ro = {},
                  const SoundOptions& sound = {}) {
        ro.frames = frames;
        ro.color_depth = 16;  // every colour exact
        ro.capture_ranges.push_back({0, s.ram & ~0xFFFu, (s.ram & ~0xFFFu) + 0xFFF});
        alpha68k_reset_state();  // the bank and latches outlive a machine
        RunResult r = run_game(game, images(game, s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

M68kBoardScene scene_of(const char* game, std::vector<M68kStep> more) {
    M68kBoardScene s;
    s.ram = ram_of(game);
    s.steps = base_steps(game);
    s.steps.insert(s.steps.end(), more.begin(), more.end());
    return s;
}

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& more) { to.insert(to.end(), more.begin(), more.end()); }

uint32_t char_rgb(uint32_t colour, uint32_t pen) { return colour_rgb(16 * colour + pen); }

// Reading the idle word at the loop's PC: Time Soldiers with a clear high
// byte sleeps and gets (v AND 0xFF) OR 0x100; Gang Wars always sleeps and
// gets (v + 2) AND 0xFF. Elsewhere the word itself.
TEST_F(Alpha68k, IdleLoopReads) {
    struct Case {
        const char* game;
        uint32_t address, pc;
        uint16_t word, want;
    } cases[] = {
        {"timesold", 0x040008, 0x9EA2, 0x0005, 0x0105}, {"timesold", 0x040008, 0x9EA2, 0x0105, 0x0105},
        {"timesold", 0x040008, 0x9EA4, 0x0005, 0x0005}, {"skysoldr", 0x040008, 0x1F4E, 0x0042, 0x0142},
        {"gangwars", 0x040206, 0xBBCA, 0x00FF, 0x0001}, {"gangwars", 0x040206, 0xBBCC, 0x00FF, 0x00FF},
        {"timesol1", 0x040008, 0x9EA2, 0x0005, 0x0005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.pc));
        M68kBoardScene s = scene_of(c.game, {m68k_write_w(c.address, c.word)});
        s.tables = 0x10000;
        s.setup = [&c](M68kEmitter& e) {
            using E = M68kEmitter;
            // The PC stands past the instruction's address words when it reads.
            e.jmp(E::absl(c.pc - 6));
            const uint32_t back = e.pc();
            e.org(c.pc - 6);
            e.move(E::W, E::absl(c.address), E::absl(0x040100));
            e.jmp(E::absl("back"));
            e.org(back);
            e.label("back");
        };
        RunResult r = run(c.game, s, 2);
        EXPECT_EQ(r.word(0, 0x040100), c.want);
    }
}

// In a loop reading the idle word at 0x9EA2, Time Soldiers sleeps until
// each interrupt while the word's high byte is clear; with it set it spins.
TEST_F(Alpha68k, IdleReadSleepsUntilTheInterrupt) {
    for (uint16_t word : {0x0005, 0x0105}) {
        SCOPED_TRACE(word);
        M68kBoardScene s = scene_of("timesold", {m68k_write_w(0x040008, word), m68k_write_w(0x040102, 0)});
        s.tables = 0x10000;
        s.setup = [](M68kEmitter& e) {
            using E = M68kEmitter;
            e.move_to_sr(0x2000);
            e.jmp(E::absl(0x9EA2 - 6));
            e.org(0x9EA2 - 6);
            e.move(E::W, E::absl(0x040008), E::absl(0x040100));
            e.addq(E::W, 1, E::absl(0x040102));
            e.jmp(E::absl(0x9EA2 - 6));
        };
        RunResult r = run("timesold", s, 4);
        if (word == 0x0005)
            EXPECT_LE(r.word(0, 0x040102), r.frames_run + 1);
        else
            EXPECT_GT(r.word(0, 0x040102), 1000);
    }
}

// Text RAM: a write of the even byte alone lands in bits 0-7 with bits 8-15
// cleared; the odd byte and whole words store as written.
TEST_F(Alpha68k, TextRamWrites) {
    RunResult r = run("timesold", scene_of("timesold", {m68k_write_w(0x100010, 0x1234), m68k_write_b(0x100010, 0xAB),
                                                         m68k_write_w(0x100014, 0x1234), m68k_write_b(0x100015, 0xCD),
                                                         m68k_copy_w(0x100010, 0x040100), m68k_copy_w(0x100014, 0x040102)}));
    EXPECT_EQ(r.word(0, 0x040100), 0x00AB);
    EXPECT_EQ(r.word(0, 0x040102), 0x00CD);
}

// Sky Adventure's 0x080000: a high-byte write sets the character bank and
// sends nothing; a word or low byte is a sound command.
TEST_F(Alpha68k, SkyAdventureSoundWord) {
    RunResult bank = run("skyadvnt", scene_of("skyadvnt", {m68k_write_w(0x080000, 0x0011), m68k_write_b(0x080000, 0x35)}));
    EXPECT_EQ(alpha68k_char_bank, 5);
    EXPECT_EQ(bank.cpu_mem(1, SOUND_COMMAND), 0x11);
    RunResult command = run("skyadvnt", scene_of("skyadvnt", {m68k_write_w(0x080000, 0x3542)}));
    EXPECT_EQ(alpha68k_char_bank, 0);
    EXPECT_EQ(command.cpu_mem(1, SOUND_COMMAND), 0x42);
    EXPECT_GE(cpu_word(command, 1, SOUND_NMIS), 112);
}

// The Time Soldiers bank register: 0x28 then 0x30 selects bank 0; 0x60,
// 0x68, 0x70 bank 7; 0x20 clears everything. Characters take the bank.
TEST_F(Alpha68k, TimeSoldiersBankRegister) {
    struct Case {
        std::vector<uint32_t> offsets;
        int bank;
    } cases[] = {
        {{0x68, 0x30}, 2}, {{0x68, 0x28, 0x30}, 0}, {{0x60, 0x68, 0x70}, 7},
        {{0x60, 0x28, 0x70}, 5}, {{0x60, 0x68, 0x70, 0x20}, 0}, {{0x68, 0x10, 0x18, 0x50, 0x58, 0x30}, 2},
    };
    for (const Case& c : cases) {
        alpha68k_reset_state();
        for (uint32_t o : c.offsets) timesold_char_bank_w(o, 0);
        EXPECT_EQ(alpha68k_char_bank, c.bank) << c.offsets.size();
    }
    std::vector<M68kStep> steps = character(3, 4, 0x01, 2);
    for (uint32_t o : {0x60u, 0x68u, 0x70u}) steps.push_back(m68k_write_w(0x0C0000 + o, 0));
    RunResult r = run("timesold", scene_of("timesold", steps));
    EXPECT_EQ(alpha68k_char_bank, 7);
    EXPECT_EQ(alpha68k_latch_60 + alpha68k_latch_68, 2);
    // Element 0x701 is blank here: the character draws nothing.
    EXPECT_EQ(r.rgb(27, 36), colour_rgb(2047));
}

// The program window at 0x800000 shows the second program pair: on the Gold
// Medalist bootleg two 0x8000 files, and past them the window reads 0 from
// its own region (not from whatever memory follows the files).
TEST_F(Alpha68k, GoldMedalistBootlegWindowEndsInItsRegion) {
    std::vector<int> got;
    RunOptions ro;
    ro.on_frame = poke_and_peek_at(2, 0, 0x83FFFF, {}, 1, got);
    run("goldmedb", scene_of("goldmedb", {}), 3, ro);
    EXPECT_EQ(got, std::vector<int>{0});
}

// A Sky Adventure tile of code 0x5000 takes no place: the next tile is
// drawn where it would have been. Time Soldiers draws on past it.
TEST_F(Alpha68k, SkyAdventureTile5000YieldsItsPlace) {
    std::vector<M68kStep> steps = column(1, 3, 100, 60);
    add(steps, column_tile(1, 3, 0, 1, 1));
    add(steps, column_tile(1, 3, 1, 1, 0x5000));
    add(steps, column_tile(1, 3, 2, 1, 3));
    RunResult r = run("skyadvnt", scene_of("skyadvnt", steps));
    EXPECT_EQ(r.rgb(105, 65), colour_rgb(16 + 1));
    EXPECT_EQ(r.rgb(105, 81), colour_rgb(16 + 3));
    EXPECT_EQ(r.rgb(105, 97), colour_rgb(4095));
}

// Column positions: X from the X word doubled plus bit 15 of the Y word,
// Y = minus the nine-bit Y word; flips by the board's masks.
TEST_F(Alpha68k, SpriteFlipsByBoard) {
    struct Case {
        const char* game;
        uint16_t code;
        uint32_t top_left;
    } cases[] = {
        {"skyadvnt", 0x8002, 2}, {"gangwars", 0x8002, 3}, {"timesold", 0x4002, 3},
        {"timesold", 0x8002, 2}, {"sbasebal", 0x4002, 3}, {"sbasebal", 0x8002, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.code));
        std::vector<M68kStep> steps = column(2, 0, 49, 48);
        add(steps, column_tile(2, 0, 0, 3, c.code));
        RunResult r = run(c.game, scene_of(c.game, steps));
        EXPECT_EQ(r.rgb(51, 50), colour_rgb(48 + c.top_left));
        EXPECT_EQ(r.rgb(48, 50), colour_rgb(c.game[1] == 'k' || c.game[0] == 'g' || c.game[0] == 's' ? 4095 : 2047));
    }
}

// Baseball draws the whole first word as the code: 0x0123 is character
// 0x123; Sky Adventure takes its low byte only.
TEST_F(Alpha68k, BaseballWholeWordCharacters) {
    for (const char* game : {"sbasebal", "skyadvnt"}) {
        SCOPED_TRACE(game);
        RunResult r = run(game, scene_of(game, character(3, 4, 0x0123, 1)));
        // Character 0x123 is blank here; character 0x23 is pen 3.
        EXPECT_EQ(r.rgb(27, 36), game[1] == 'b' ? colour_rgb(4095) : char_rgb(1, 3));
    }
}

// Kyros: tile words 0 and 0x26 leave a gap of one 8-pixel step; 0x1405
// draws element 5 of set 1 flipped vertically.
TEST_F(Alpha68k, KyrosColumns) {
    const uint32_t k = 4, group = 2;
    std::vector<M68kStep> steps = {m68k_write_w(0x040000 + k * 0x40 + 2 * group, static_cast<uint16_t>(40 << 8 | 100))};
    const uint16_t words[] = {0x0401, 0x0000, 0x0402, 0x0026, 0x1405, 0x0405};
    for (uint32_t t = 0; t < 6; t++) steps.push_back(m68k_write_w(0x040000 + 0x800 * group + k * 0x40 + 2 * t, words[t]));
    uint32_t pens[4] = {};
    RunOptions ro;
    ro.on_frame = [&] {
        if (Machine->pens)
            for (int i = 0; i < 4; i++) pens[i] = Machine->pens[i];
    };
    M68kBoardScene s;
    s.ram = ram_of("kyros");
    s.steps = base_steps("kyros");
    s.steps.insert(s.steps.end(), steps.begin(), steps.end());
    RunResult r = run("kyros", s, 3, ro);
    EXPECT_EQ(r.pen(102, 42), pens[2]);   // element 1: pen 1 + 1 % 7
    EXPECT_EQ(r.pen(102, 50), 1u);        // the gap: the fill (pen value 1)
    EXPECT_EQ(r.pen(102, 58), pens[3]);   // element 2
    EXPECT_EQ(r.pen(102, 66), 1u);        // the gap of 0x26
    EXPECT_EQ(r.pen(102, 73), pens[2]);   // 0x1405 flipped: pen 2 on top
    EXPECT_EQ(r.pen(102, 81), pens[1]);   // 0x0405 unflipped: pen 1 on top
    EXPECT_EQ(r.pen(102, 86), pens[2]);
}

// The Z80's window: bank 3 shows 0x1C000 of the sound region; bank 28 lies
// past the 0x80000 region and reads a page of 0xFF.
TEST_F(Alpha68k, SoundRomWindow) {
    SoundOptions bank3;
    bank3.bank = 3;
    RunResult r3 = run("timesold", scene_of("timesold", {}), 2, {}, bank3);
    EXPECT_EQ(r3.cpu_mem(1, SOUND_WINDOW), BANK3_MARK);
    SoundOptions bank28;
    bank28.bank = 28;
    errorlog_capture(true);
    errorlog_clear_captured();
    RunResult r28 = run("timesold", scene_of("timesold", {}), 2, {}, bank28);
    int lines = 0;
    for (const std::string& l : errorlog_captured()) lines += l.find("sound bank 28") != std::string::npos;
    errorlog_capture(false);
    EXPECT_EQ(r28.cpu_mem(1, SOUND_WINDOW), 0xFF);
    EXPECT_EQ(lines, 1);
    EXPECT_GE(cpu_word(r28, 1, SOUND_NMIS), 112);
}

// The YM2203's SSG tone, the YM2413's tone and the DAC's level reach the
// PCM; Kyros' Z80 takes one IRQ a frame.
TEST_F(Alpha68k, SoundChips) {
    RunResult quiet = run("timesold", scene_of("timesold", {}), 8);
    const double floor = rms(ac_part(quiet.pcm, quiet.pcm.size() / 2));
    SoundOptions ssg;
    ssg.ssg_tone = true;
    RunResult tone = run("timesold", scene_of("timesold", {}), 8, {}, ssg);
    ASSERT_GT(tone.pcm_rate, 0);
    // SSG period register 0x200 with the chip's default prescaler (the SSG
    // at half the 3 MHz clock): 3,000,000 / (32 x 512) Hz.
    const std::vector<int16_t> ssg_ac = ac_part(tone.pcm, tone.pcm.size() / 2);
    EXPECT_NEAR(mean_period(ssg_ac, 0, ssg_ac.size()), tone.pcm_rate / (3000000.0 / 16384),
                tone.pcm_rate / (3000000.0 / 16384) * 0.03);
    SoundOptions opll;
    opll.opll_tone = true;
    RunResult sine = run("skyadvnt", scene_of("skyadvnt", {}), 8, {}, opll);
    EXPECT_GT(rms(ac_part(sine.pcm, sine.pcm.size() / 2)), floor + 100.0);
    // F-number 0x080, block 4 on the board's 4 MHz YM2413: F x (clock / 72) x
    // 2^(block - 19).
    const double opll_hz = 0x80 * (4000000.0 / 72) / 32768;
    EXPECT_NEAR(mean_period(sine.pcm, sine.pcm.size() / 2, sine.pcm.size()), sine.pcm_rate / opll_hz,
                sine.pcm_rate / opll_hz * 0.03);
    double sum_quiet = 0, sum_dac = 0;
    SoundOptions dac;
    dac.dac = 0xF0;
    RunResult level = run("timesold", scene_of("timesold", {}), 8, {}, dac);
    for (size_t i = quiet.pcm.size() / 2; i < quiet.pcm.size(); i++) sum_quiet += quiet.pcm[i];
    for (size_t i = level.pcm.size() / 2; i < level.pcm.size(); i++) sum_dac += level.pcm[i];
    EXPECT_GT(sum_dac / double(level.pcm.size() / 2), sum_quiet / double(quiet.pcm.size() / 2) + 1000.0);
    RunResult kyros = run("kyros", scene_of("kyros", {}), 5);
    EXPECT_EQ(cpu_word(kyros, 1, SOUND_IRQS), kyros.frames_run);
}

// Every machine boots, counts its interrupts and reads its inputs.
TEST_F(Alpha68k, MachinesBoot) {
    struct Case {
        const char* game;
        int level;
        uint32_t input;
        uint16_t want;
    } cases[] = {
        {"kyros", 1, 0x0C0000, 0xFFFF}, {"paddlema", 1, 0x300000, 0xFFFF}, {"timesold", 3, 0x080000, 0xFFFF},
        {"skyadvnt", 3, 0x0C0000, 0x00FF}, {"sbasebal", 3, 0x080000, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        M68kBoardScene s;
        s.ram = ram_of(c.game);
        s.reads = {c.input};
        RunResult r = run(c.game, s, 4);
        EXPECT_GE(r.word(0, m68k_level_count(s, c.level)), r.frames_run - 1);
        EXPECT_EQ(r.word(0, m68k_exception_count(s)), 0);
        EXPECT_EQ(r.word(0, m68k_copy(s, 0)), c.want);
    }
}

TEST_F(Alpha68k, InputListsEntriesAndMissingFiles) {
    const InputPortTemplate* lists[] = {input_ports_alpha68k_a, input_ports_sstingry, input_ports_skysoldr,
                                        input_ports_goldmedl,   input_ports_skyadvnt, input_ports_gangwars,
                                        input_ports_sbasebal};
    const int ports[] = {7, 4, 7, 7, 5, 5, 5};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(input_list_problem(lists[i], i == 1 ? 0 : 1), "") << i;
        EXPECT_EQ(input_list_ports(lists[i]), ports[i]) << i;
    }
    EXPECT_EQ(vt::entries_start_problem({&driver_kyros, &driver_sstingry, &driver_paddlema, &driver_timesold, &driver_timesol1, &driver_btlfield, &driver_skysoldr, &driver_goldmedl, &driver_goldmedb, &driver_skyadvnt, &driver_gangwars, &driver_gangwarb, &driver_sbasebal}), "");
    EXPECT_EQ(missing_file_problem("timesold", blank_regions(&driver_timesold), "bf.7"), "");
    EXPECT_EQ(vt::undumped_file_problem("gangwars", blank_regions(&driver_gangwars), "gangwars.8a.39"), "");
}

// The update attached to no machine, on a test entry of the Sky Adventure
// machine: whole-word character codes, flips in x by bit 15.
MachineDescription make_unmarked() {
    MachineDescription m = machine_skyadvnt;
    m.vh_update = alpha68k_unmarked_video_update;
    return m;
}
MachineDescription machine_unmarked = make_unmarked();

TEST_F(Alpha68k, UnmarkedVideoUpdate) {
    GameEntry entry = stub_game_entry("alpha68k", "t_alphaun", "Alpha 68000 unmarked update", &machine_unmarked,
                                      driver_skyadvnt.rom);
    entry.input_ports = input_ports_skyadvnt;
    std::vector<const GameEntry*> list = program_list_with({&entry});
    game_list = list.data();
    std::vector<M68kStep> steps = character(3, 4, 0x0123, 1);
    add(steps, character(5, 4, 0x0023, 1));
    add(steps, column(2, 0, 49, 48));
    add(steps, column_tile(2, 0, 0, 3, 0x8002));
    add(steps, column(2, 1, 99, 48));
    add(steps, column_tile(2, 1, 0, 3, 0x0002));
    M68kBoardScene s = scene_of("skyadvnt", steps);
    RunResult r = run_game("t_alphaun", images("skyadvnt", s), [] {
        RunOptions ro;
        ro.frames = 3;
        return ro;
    }());
    game_list = program_game_list;
    EXPECT_EQ(r.result, 0) << r.output;
    const uint32_t backdrop = r.pen(200, 200);
    EXPECT_EQ(r.pen(27, 36), backdrop);   // character 0x123: blank
    EXPECT_NE(r.pen(43, 36), backdrop);   // character 0x23
    EXPECT_EQ(r.pen(51, 50), r.pen(109, 50));  // flipped in x: top right on the left
    EXPECT_EQ(r.pen(59, 50), r.pen(101, 50));
    EXPECT_NE(r.pen(51, 50), r.pen(59, 50));
}

TEST_F(Alpha68k, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\timesold.png";
    RunResult r = run("timesold", showcase("timesold"), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/timesold_golden.png"), "");
}

}  // namespace
