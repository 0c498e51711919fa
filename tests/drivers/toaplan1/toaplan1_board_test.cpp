// The first-generation Toaplan boards run whole and by their handlers: every
// entry starts from scheme-named files, the input lists, the coin commands,
// Vimana's credit counter, the interrupt enable, Zero Wing's toggle, the RAM
// the 68000 shares with the Z80, the YM3812's tone and interrupts (and its
// silence where no CPU reaches it), and Demon's World's DSP hand-shake.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boardlogic/toaplan1.h"
#include "boardvideo/toaplan1.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/toaplan1.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/tms32010_emitter.h"
#include "support/toaplan1_scenes.h"

namespace {

using namespace vt::toaplan1;
using vt::m68k_write_w;

const char* const games[] = {"rallybik", "truxton", "hellfire", "zerowing", "demonwld", "fireshrk",
                             "samesame", "outzone",  "outzonep", "vimana",   "vimana2",  "vimanan"};

TEST(Toaplan1Board, EveryEntryStartsFromSchemeNamedSets) {
    for (const char* g : games) {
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
}

TEST(Toaplan1Board, InputLists) {
    const InputPortTemplate* lists[] = {input_ports_rallybik, input_ports_truxton,  input_ports_hellfire,
                                        input_ports_zerowing, input_ports_demonwld, input_ports_fireshrk,
                                        input_ports_samesame, input_ports_outzone,  input_ports_vimana,
                                        input_ports_vimanan};
    for (const InputPortTemplate* l : lists) EXPECT_EQ(vt::input_list_problem(l, 2), "") << (l - lists[0]);
}

// Coin commands: meter pulses count one coin each; lock-outs by slot.
TEST(Toaplan1Board, CoinCommands) {
    coin_counters_reset();
    toaplan1_machine_init();
    rallybik_coin_w(0, 0x08);  // meters not yet enabled
    EXPECT_EQ(coin_count[0], 0u);
    rallybik_coin_w(0, 0x0E);
    EXPECT_EQ(coin_lockout[1], 1u);
    EXPECT_EQ(coin_lockout[3], 1u);
    rallybik_coin_w(0, 0x0F);
    EXPECT_EQ(coin_lockout[1], 0u);
    EXPECT_EQ(coin_lockout[3], 0u);
    const uint8_t meters[] = {0x08, 0x09, 0x0A, 0x0B};
    for (uint8_t c : meters) rallybik_coin_w(0, c);
    for (int m = 0; m < 4; m++) EXPECT_EQ(coin_count[m], 1u) << m;

    coin_counters_reset();
    toaplan1_machine_init();
    toaplan1_coin_w(0, 0xE1);
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_lockout[0], 1u);
    errorlog_capture(true);
    errorlog_clear_captured();
    toaplan1_coin_w(0, 0x03);
    ASSERT_EQ(errorlog_captured().size(), 1u);
    EXPECT_EQ(errorlog_captured()[0], "Z80 writing 03 to coin control\n");
    errorlog_capture(false);
    for (int m = 0; m < 4; m++) {
        EXPECT_EQ(coin_count[m], m == 0 ? 1u : 0u);
        EXPECT_EQ(coin_lockout[m], m == 0 ? 1u : 0u);
    }
    toaplan1_coin_w(0, 0x00);
    for (int m = 0; m < 4; m++) EXPECT_EQ(coin_lockout[m], 1u);
    toaplan1_coin_w(0, 0xEC);
    for (int m = 0; m < 4; m++) EXPECT_EQ(coin_lockout[m], 0u);
    coin_counters_reset();
}

// Vimana's credits: one for a read where coin bits rose, however many.
TEST(Toaplan1Board, VimanaCredits) {
    toaplan1_machine_init();
    const struct {
        uint16_t port5;
        uint32_t credits;
    } reads[] = {{0x00, 0}, {0x18, 1}, {0x18, 1}, {0x10, 1}, {0x18, 2}, {0x00, 2}, {0x08, 3}};
    for (const auto& r : reads) {
        input_port_set_value(5, r.port5);
        EXPECT_EQ(vimana_coin_input_r(0), r.port5);
        EXPECT_EQ(vimana_mcu_r(4), r.credits) << r.port5;
    }
    EXPECT_EQ(vimana_mcu_r(0), 0xFFu);
    EXPECT_EQ(vimana_mcu_r(2), 0u);
    vimana_mcu_w(4, 1);
    EXPECT_EQ(vimana_mcu_r(4), 1u);
}

// Level 4 comes only while the enable word is non-zero; the scene counts
// its interrupts and copies what zerowing's 0x400002 reads (twice each).
TEST(Toaplan1Board, InterruptEnableAndToggle) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        Scene s;
        s.picture = false;
        s.enable_interrupts = enabled;
        s.reads = {0x400002, 0x400002};
        const vt::M68kBoardScene main = main_scene(board_of("zerowing"), s);
        vt::RunOptions ro;
        ro.frames = 4;
        ro.capture_ranges = {{0, main.ram, main.ram + 0x1F}};
        const vt::RunResult r = vt::run_game("zerowing", regions_with("zerowing", main), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, vt::m68k_level_count(main, 4)) > 0, enabled);
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(main)), 0);
        if (enabled) {
            EXPECT_EQ(r.word(0, vt::m68k_copy(main, 0)), 1);
            EXPECT_EQ(r.word(0, vt::m68k_copy(main, 1)), 0);
        }
    }
}

// The 68000's shared-RAM writes land in the Z80's RAM; the Z80's copy comes
// back through the 68000's read. The Z80 runs on its YM3812's interrupts:
// a tone at the programmed frequency and a count of timer interrupts.
TEST(Toaplan1Board, SharedRamAndSound) {
    for (const char* game : {"truxton", "demonwld"}) {
        SCOPED_TRACE(game);
        const Board& b = board_of(game);
        Scene s;
        s.picture = false;
        s.reads = {b.shared + 2 * (SHARED_OUT - 0x8000)};
        const vt::M68kBoardScene main = main_scene(b, s);
        vt::RunOptions ro;
        ro.frames = 6;
        ro.capture_ranges = {{0, main.ram, main.ram + 0x1F}};
        const vt::RunResult r = vt::run_game(game, regions_with(game, main), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.cpu_mem(1, SHARED_IN), SHARED_BYTE);
        EXPECT_EQ(r.word(0, vt::m68k_copy(main, 0)), SHARED_BYTE);
        EXPECT_GT(r.cpu_mem(1, TIMER_COUNTER), 3);
        ASSERT_GT(r.pcm.size(), 1000u);
        EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
        const double hz = 0x144 * (3500000.0 / 72.0) / double(1 << 16);
        const double period = vt::mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size());
        EXPECT_NEAR(period, r.pcm_rate / hz, r.pcm_rate / hz * 0.05);
        // On Demon's World each interrupt starts a DSP job that wakes the
        // 68000 again: its interrupts go on being counted.
        EXPECT_GE(r.word(0, vt::m68k_level_count(main, 4)), 4);
    }
}

// No CPU of Fire Shark or Vimana reaches their YM3812: it stays silent.
TEST(Toaplan1Board, UnreachedYm3812IsSilent) {
    for (const char* game : {"fireshrk", "vimana"}) {
        SCOPED_TRACE(game);
        vt::RunOptions ro;
        ro.frames = 3;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game(game, regions(game), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_GT(r.pcm.size(), 100u);
        EXPECT_LT(vt::rms(vt::ac_part(r.pcm, 0)), 1.0);
    }
}

}  // namespace
