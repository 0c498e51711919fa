// The second-generation Toaplan boards: every entry starts from scheme-named
// files (the three unlisted ones through a list of their own), the input
// lists, the coin commands, the simulated sound controller's status
// hand-shake, the shared RAM's command slots, Ghox's dials, the toggle, the
// Z80 reset through control register 14, and the sound chips' output.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/toaplan2.h"
#include "boardvideo/toaplan2.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "drivers/toaplan2.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/toaplan2_scenes.h"

namespace {

using namespace vt::toaplan2;
using vt::m68k_write_w;

// The three drivers missing from the program's list are reached by swapping the global game_list
// for a temporary list that holds them too. Each entry then runs two frames on blank regions, so
// the test shows that its files load and its machine runs, not what it draws or plays.
TEST(Toaplan2Board, EveryEntryStartsFromSchemeNamedSets) {
    const std::vector<const GameEntry*> list =
        vt::program_list_with({&driver_tatsujn2, &driver_pipibibi, &driver_fixeight});
    const GameEntry* const* saved = game_list;
    // game_list points into the local vector from here on, so that vector must outlive the lookups
    // and runs below. An index from find_game is good only for the list it searched, which is why
    // blank_regions takes game_list[i] while the swap is in place.
    game_list = list.data();
    for (const char* g : {"tekipaki", "ghox", "dogyuun", "kbash", "tatsujn2", "pipibibs", "pipibibi", "whoopee",
                          "fixeight", "vfive", "batsugun", "snowbro2"}) {
        SCOPED_TRACE(g);
        const int i = vt::find_game(g);
        ASSERT_GE(i, 0);
        vt::RunOptions ro;
        ro.frames = 2;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game(g, vt::blank_regions(game_list[i]), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.frames_run, 2);
    }
    // Put back before the last loop, which looks the three names up in the program's own list and
    // expects a negative index.
    game_list = saved;
    // The three stay out of the program's list.
    for (const char* g : {"tatsujn2", "pipibibi", "fixeight"}) EXPECT_LT(vt::find_game(g), 0) << g;
}

TEST(Toaplan2Board, InputLists) {
    const InputPortTemplate* lists[] = {input_ports_tekipaki, input_ports_ghox,     input_ports_dogyuun,
                                        input_ports_kbash,    input_ports_tatsujn2, input_ports_pipibibs,
                                        input_ports_whoopee,  input_ports_batsugun, input_ports_snowbro2};
    for (const InputPortTemplate* l : lists) EXPECT_EQ(vt::input_list_problem(l, 2), "") << (l - lists[0]);
}

TEST(Toaplan2Board, CoinCommands) {
    coin_counters_reset();
    errorlog_capture(true);
    errorlog_clear_captured();
    // 0x12 has a bit above the low four. That bit is logged, but the low part, 2, is still carried
    // out: meter 1 counts and all four lock-outs read 1.
    toaplan2_coin_w(0, 0x12);
    ASSERT_EQ(errorlog_captured().size(), 1u);
    EXPECT_EQ(errorlog_captured()[0], "Writing unknown upper bits command (0012) to coin control\n");
    errorlog_capture(false);
    EXPECT_EQ(coin_count[1], 1u);
    EXPECT_EQ(coin_count[0], 0u);
    for (int m = 0; m < 4; m++) EXPECT_EQ(coin_lockout[m], 1u) << m;
    toaplan2_coin_w(0, 0x0C);
    for (int m = 0; m < 4; m++) EXPECT_EQ(coin_lockout[m], 0u) << m;
    toaplan2_coin_w(0, 0x01);
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_lockout[0], 1u);
    EXPECT_EQ(coin_lockout[1], 0u);
    toaplan2_coin_w(0, 0x0D);
    toaplan2_coin_w(0, 0x0E);
    // Commands are matched by their whole low part, not bit by bit: 0x05 has bit 0 set like 0x01
    // and 0x0D, yet moves no meter. Meter 0 reaches 2 from 0x01 and 0x0D, meter 1 from 0x12 and
    // 0x0E.
    toaplan2_coin_w(0, 0x05);  // only logs
    EXPECT_EQ(coin_count[0], 2u);
    EXPECT_EQ(coin_count[1], 2u);
    coin_counters_reset();
}

// Reading changes the status, so the number and order of reads matter. 0xFF00 answers 0xFFAA twice
// before it settles at 0xFFFF, while 0xFFAA answers itself only once. 0x1234 takes no part in the
// hand-shake and reads back unchanged.
TEST(Toaplan2Board, SoundStatusHandShake) {
    const struct {
        uint16_t written;
        std::vector<uint32_t> reads;
    } cases[] = {
        {0x0000, {0x00AA, 0x00FF, 0x00FF}},
        {0xFF00, {0xFFAA, 0xFFAA, 0xFFFF}},
        {0xFFAA, {0xFFAA, 0xFFFF, 0xFFFF}},
        {0x1234, {0x1234, 0x1234}},
    };
    for (const auto& c : cases) {
        toaplan2_snd_command_w(0, c.written);
        for (size_t i = 0; i < c.reads.size(); i++) EXPECT_EQ(toaplan2_snd_status_r(0), c.reads[i]) << c.written << " " << i;
    }
    // The last command written was 0x1234, yet this read gives 0xFF and toaplan2_status holds 0xFF
    // after it.
    EXPECT_EQ(kbash_snd_status_r(0), 0xFFu);
    EXPECT_EQ(toaplan2_status, 0xFFu);
}

TEST(Toaplan2Board, SharedRamCommandSlots) {
    std::vector<uint8_t> ram(0x1000, 0);
    // The handlers reach the RAM through this global pointer and its size in bytes, so both are
    // set before the first access and cleared before the local vector goes away.
    toaplan2_shared_ram16 = ram.data();
    toaplan2_shared_ram16_size = 0x1000;
    auto word = [&](uint32_t o) {
        uint16_t w;
        std::memcpy(&w, &ram[o], 2);
        return w;
    };
    // A write to a command slot also lands in the word after it. 0x0081 is stored as 0x0001 in the
    // slot itself while the copy at 0xFFA keeps 0x0081; 0x0082 goes into both words as it is.
    toaplan2_shared_ram_w(0xFF8, 0x0081);
    EXPECT_EQ(word(0xFF8), 0x0001);
    EXPECT_EQ(word(0xFFA), 0x0081);
    toaplan2_shared_ram_w(0xFF8, 0x0082);
    EXPECT_EQ(word(0xFF8), 0x0082);
    EXPECT_EQ(word(0xFFA), 0x0082);
    toaplan2_shared_ram_w(0x9E8, 0xFFFF1234);  // the keep-mask is not applied
    EXPECT_EQ(word(0x9EA), 0x1234);
    EXPECT_EQ(toaplan2_shared_ram_r(0x9E8), 0x1234u);
    toaplan2_shared_ram_w(0x0FFE, 0x5555);  // the last word
    EXPECT_EQ(word(0xFFE), 0x5555);
    toaplan2_shared_ram_w(0x1000, 0x6666);  // past the end: dropped
    toaplan2_shared_ram16 = nullptr;
    toaplan2_shared_ram16_size = 0;
}

TEST(Toaplan2Board, GhoxDialsAndToggle) {
    // The dial handlers report movement since the previous read, so the expected values depend on
    // starting from position 0: the first read gives 0x7F - 0 = 0x7F.
    toaplan2_init_a5();
    input_port_set_value(7, 0x7F);
    EXPECT_EQ(ghox_p1_dial_r(0), 0x7Fu);
    input_port_set_value(7, 0x80);
    EXPECT_EQ(ghox_p1_dial_r(0), 1u);  // 127 to -128 wraps to +1
    EXPECT_EQ(ghox_p1_dial_r(0), 0u);  // unchanged
    // From 0x80 to 0x7E is a difference of 0xFE as a byte, which is -2 and widens to 0xFFFE.
    input_port_set_value(7, 0x7E);
    EXPECT_EQ(ghox_p1_dial_r(0), 0xFFFEu);  // -2, sign-extended
    input_port_set_value(1, 0x10);
    input_port_set_value(9, 0x7F);
    EXPECT_EQ(ghox_p1_input_r(0), 0x12u);  // rose
    // This handler compares positions as signed bytes and does not wrap: -128 is below 127, so it
    // reports a fall where ghox_p1_dial_r gives +1. The direction bit is added to port 1's 0x10
    // and is gone at the next read if the dial rests.
    input_port_set_value(9, 0x80);
    EXPECT_EQ(ghox_p1_input_r(0), 0x11u);  // 127 to -128 falls: the up bit
    EXPECT_EQ(ghox_p1_input_r(0), 0x10u);
    toaplan2_toggle = 0;
    EXPECT_EQ(toaplan2_toggle_r(0), 0x100u);
    EXPECT_EQ(toaplan2_toggle_r(0), 0u);
}

// Control register 14 with 3 resets the Z80 on the Z80 games only (the
// kind 0x5A): the Z80 program counts its starts. Its YM3812 plays its tone
// and interrupts.
TEST(Toaplan2Board, Z80ResetAndYm3812) {
    const struct {
        uint16_t data;
        bool other_kind;
        int starts;
    } cases[] = {{3, false, 2}, {2, false, 1}, {3, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.data << " " << c.other_kind);
        toaplan2_reset_persistent_state();
        Scene s;
        s.picture = false;
        const Board& b = board_of("pipibibs");
        vt::M68kBoardScene main = main_scene(b, s);
        // The first write selects register 14 and the second gives its data, so their order
        // matters. The start counter lives in the Z80's RAM and survives the reset, which is how a
        // restart shows up as 2.
        main.late_steps = {m68k_write_w(b.vdp0 + 8, 0x0E), m68k_write_w(b.vdp0 + 0xC, c.data)};
        vt::RunOptions ro;
        ro.frames = 6;
        if (c.other_kind) ro.on_frame = vt::at_frames({{1, [] { toaplan2_sub_cpu = 0xA5; }}});
        const vt::RunResult r = vt::run_game("pipibibs", regions_with("pipibibs", main), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.cpu_mem(1, START_COUNTER), c.starts);
        EXPECT_GT(r.cpu_mem(1, TIMER_COUNTER), 1);
        if (c.starts == 1) {
            ASSERT_GT(r.pcm.size(), 1000u);
            // The YM3812 makes one sample per 72 clocks, 48,611 a second here. F-number 0x144
            // (324) at block 4 gives 324 * 48,611 / 65,536, about 240.3 Hz. The period is compared
            // in output samples, over the second half of the recording.
            const double hz = 0x144 * (3500000.0 / 72.0) / double(1 << 16);
            const double period = vt::mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
            EXPECT_NEAR(period, r.pcm_rate / hz, r.pcm_rate / hz * 0.05);
        }
    }
}

// The 68000 reaches the Z80's RAM: Pipi & Bibis through its byte window,
// Whoopee through the command port (the Z80's first byte), whose status
// port answers 0x10 once that byte is 0xFF. Both Z80s take their YM3812's
// interrupts.
TEST(Toaplan2Board, Z80RamFromThe68000) {
    for (const char* game : {"pipibibs", "whoopee"}) {
        SCOPED_TRACE(game);
        const bool whoopee = std::string(game) == "whoopee";
        const Board& b = board_of(game);
        Scene s;
        s.picture = false;
        // The byte window gives each Z80 byte a 68000 word: byte 0x10 sits at 0x190020 and arrives
        // at 0x8010.
        if (whoopee) s.extra = {m68k_write_w(0x180070, 0x00FF)};
        else s.extra = {m68k_write_w(0x190000 + 2 * 0x10, 0x5A)};
        vt::M68kBoardScene main = main_scene(b, s);
        // Assigned after main_scene, so it replaces the reads built there and the status is copy
        // 0.
        if (whoopee) main.reads = {0x180030};
        vt::RunOptions ro;
        ro.frames = 4;
        ro.capture_ranges = {{0, b.ram, b.ram + 0x1F}};
        const vt::RunResult r = vt::run_game(game, regions_with(game, main), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        if (whoopee) {
            EXPECT_EQ(r.cpu_mem(1, 0x8000), 0xFF);
            EXPECT_EQ(r.word(0, vt::m68k_copy(main, 0)), 0x10);
        } else {
            EXPECT_EQ(r.cpu_mem(1, 0x8010), 0x5A);
        }
        EXPECT_GT(r.cpu_mem(1, TIMER_COUNTER), 1);
    }
}

// The 68000's YM2151 tone: KC 0x4A is 440 Hz.
TEST(Toaplan2Sound, Ym2151Tone) {
    const vt::RunResult r = vt::run_game("snowbro2", regions("snowbro2", Scene{false, true, {}}), [] {
        vt::RunOptions ro;
        ro.frames = 6;
        ro.capture_memory = false;
        return ro;
    }());
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
    const double period = vt::mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
    EXPECT_NEAR(period, r.pcm_rate / 440.0, r.pcm_rate / 440.0 * 0.05);
}

// Snow Bros. 2's OKIM6295 bank 1 plays phrases from 0x40000: phrase 1 there
// repeats the nibbles 7777FFFF (a wave of eight samples at 22,050 Hz); bank
// 0 holds nothing.
TEST(Toaplan2Sound, Snowbro2OkiBank) {
    for (uint16_t bank : {uint16_t(1), uint16_t(0)}) {
        SCOPED_TRACE(bank);
        Scene s;
        s.picture = false;
        // The YM2151 has to be quiet, or bank 0 could not be told from silence.
        s.tone = false;
        // The bank goes first, since the phrase is looked up in it. 0x81 names phrase 1, and 0x10
        // then starts it on the first channel at full volume.
        s.extra = {m68k_write_w(0x700030, bank), m68k_write_w(0x600000, 0x81), m68k_write_w(0x600000, 0x10)};
        vt::RegionImages regions = regions_with("snowbro2", main_scene(board_of("snowbro2"), s));
        std::vector<uint8_t>& sound = regions[MEMREGION_SOUND1];
        // Addresses within the bank: 0x400 is the first byte after the 128 eight-byte phrase
        // entries, and 0x3FFFF is the bank's last.
        const uint32_t start = 0x400, end = 0x3FFFF;
        uint8_t* entry = &sound[0x40000 + 8];
        entry[0] = uint8_t(start >> 16), entry[1] = uint8_t(start >> 8), entry[2] = uint8_t(start);
        entry[3] = uint8_t(end >> 16), entry[4] = uint8_t(end >> 8), entry[5] = uint8_t(end);
        // Four nibbles of 7 step the ADPCM signal up and four of F step it down, so every four
        // bytes make one wave. The phrase lasts over 20 seconds, far beyond the six frames run.
        for (uint32_t a = 0x40000 + start; a <= 0x40000 + end; a += 4) {
            sound[a] = 0x77, sound[a + 1] = 0x77, sound[a + 2] = 0xFF, sound[a + 3] = 0xFF;
        }
        vt::RunOptions ro;
        ro.frames = 6;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game("snowbro2", regions, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_GT(r.pcm.size(), 1000u);
        const double level = vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2));
        if (bank == 0) {
            EXPECT_LT(level, 1.0);
            continue;
        }
        EXPECT_GT(level, 100.0);
        const double period = vt::mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
        EXPECT_NEAR(period, r.pcm_rate * 8.0 / 22050.0, r.pcm_rate * 8.0 / 22050.0 * 0.05);
    }
}

}  // namespace
