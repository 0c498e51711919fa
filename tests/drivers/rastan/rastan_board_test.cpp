// The Rastan, Rainbow Islands and Jumping boards run whole: every entry
// starts from scheme-named sets, the input lists are sound, the sound link
// carries a command and a reply and holds the sound CPU in reset, the
// YM2151's interrupt reaches the Z80 at its link accesses, the idle-loop
// read suspends the 68000, and the YM2151 and ADPCM play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardlogic/rastan.h"
#include "boardsound/rastan.h"
#include "boardvideo/rastan.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/rastan.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/m68000_emitter.h"
#include "support/rastan_scenes.h"
#include "core/mixer.h"
#include "soundchips/ym2151.h"

extern const GameEntry driver_rastan, driver_rastanu, driver_rastanu2, driver_rastsaga, driver_rainbow,
    driver_rainbowe, driver_jumping;

namespace {

using namespace vt::rastan;
using E = vt::M68kEmitter;
using vt::M68kBoardScene;

TEST(RastanBoard, EveryEntryStartsFromSchemeNamedSets) {
    const GameEntry* games[] = {&driver_rastan,  &driver_rastanu,  &driver_rastanu2, &driver_rastsaga,
                                &driver_rainbow, &driver_rainbowe, &driver_jumping};
    for (const GameEntry* g : games) {
        SCOPED_TRACE(g->name);
        vt::RunOptions ro;
        ro.frames = 2;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game(g->name, vt::blank_regions(g), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    }
}

TEST(RastanBoard, InputListsAreSound) {
    const struct {
        const char* name;
        const InputPortTemplate* list;
        int ports;
    } cases[] = {{"rastan", input_ports_rastan, 5},
                 {"rastanu", input_ports_rastanu, 5},
                 {"rainbow", input_ports_rainbow, 7},
                 {"jumping", input_ports_jumping, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(vt::input_list_problem(c.list, 2), "") << c.name;
        EXPECT_EQ(vt::input_list_ports(c.list), c.ports) << c.name;
    }
}

// Rainbow's link port: a mode write of 1 never reaches the link.
TEST(RastanBoard, RainbowModeWriteOfOneIsKeptOffTheLink) {
    const struct {
        uint32_t data;
        int32_t mode;  // the link's main mode after the write (0: untouched)
    } cases[] = {{1, 0}, {0x0101, 0}, {0, 2}, {4, 1}};
    for (const auto& c : cases) {
        rastan_link_reset_for_test();
        rainbow_sound_link_w(0, c.data);
        EXPECT_EQ(rastan_link.main_mode, c.mode) << c.data;
    }
    rastan_link_reset_for_test();
    rainbow_sound_link_w(0, 0);
    rainbow_sound_link_w(2, 0x15);
    EXPECT_EQ(rastan_link.main_count, 1);  // the data write went through
    rastan_link_reset_for_test();
}

// The 68000 sends 0xA5 (mode 0, data 5 then 0x0A), waits five frames,
// reads the status and the reply, holds the Z80 in reset (mode 4, data 1)
// and releases it five frames later (data 0).
TEST(RastanBoard, LinkCommandReplyResetHoldAndYmInterrupt) {
    rastan_link_reset_for_test();
    M68kBoardScene s = base_scene();
    s.steps = {vt::m68k_write_w(0x3E0000, 0x00), vt::m68k_write_w(0x3E0002, 0x05), vt::m68k_write_w(0x3E0002, 0x0A)};
    const uint32_t count = vt::m68k_level_count(s, 5);
    s.setup = [count](vt::M68kEmitter& e) {
        e.move_to_sr(0x2000);
        e.label("wait1");
        e.cmpi(E::W, 5, E::absl(count));
        e.bcc(E::CS, "wait1");
        e.move(E::W, E::imm(4), E::absl(0x3E0000));
        e.move(E::W, E::absl(0x3E0002), E::absl(MAIN_RESULTS));      // status
        e.move(E::W, E::imm(0), E::absl(0x3E0000));
        e.move(E::W, E::absl(0x3E0002), E::absl(MAIN_RESULTS + 2));  // low nibble
        e.move(E::W, E::absl(0x3E0002), E::absl(MAIN_RESULTS + 4));  // high nibble
        e.move(E::W, E::imm(4), E::absl(0x3E0000));
        e.move(E::W, E::imm(1), E::absl(0x3E0002));  // hold
        e.label("wait2");
        e.cmpi(E::W, 10, E::absl(count));
        e.bcc(E::CS, "wait2");
        e.move(E::W, E::imm(0), E::absl(0x3E0002));  // release
    };
    Sound snd;
    snd.timer_irq = true;
    vt::RunOptions ro;
    ro.frames = 14;
    ro.sound = false;  // the Z80 runs all the same
    ro.capture_ranges = {{0, MAIN_RESULTS, MAIN_RESULTS + 0xF}};
    const vt::RunResult r = vt::run_game("rastan", regions(&driver_rastan, s, snd), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(1, NMI_COUNT), 1);
    EXPECT_EQ(r.cpu_mem(1, CMD_LOW), 0x05);
    EXPECT_EQ(r.cpu_mem(1, CMD_HIGH), 0x0A);
    EXPECT_EQ(r.word(0, MAIN_RESULTS) & 0x04, 0x04);  // a reply waits
    EXPECT_EQ(r.word(0, MAIN_RESULTS + 2) & 0x0F, 0x0C);
    EXPECT_EQ(r.word(0, MAIN_RESULTS + 4) & 0x0F, 0x03);
    EXPECT_EQ(r.cpu_mem(1, BOOTS), 2);  // started again after the release
    EXPECT_GE(r.cpu_mem(1, IRQ_COUNT), 2);
    rastan_link_reset_for_test();
}

// The idle-loop read: with the program counter at 0x3B088 as the word is
// read (a two-byte MOVE.W (A0),D1 at 0x3B086) the 68000 waits for the next
// interrupt; from 0x3B078 it does not.
TEST(RastanBoard, IdleLoopReadSuspendsTheMainCpu) {
    for (uint32_t pc : {0x3B088u, 0x3B078u}) {
        SCOPED_TRACE(pc);
        const uint32_t start = pc - 8;
        M68kBoardScene s = base_scene();
        s.setup = [start](vt::M68kEmitter& e) {
            e.move_to_sr(0x2000);
            e.jmp(E::absl(start));
        };
        vt::RegionImages r0 = regions(&driver_rastan, s);
        vt::M68kEmitter loop(start);
        loop.lea(E::absl(0x10DC10), 0);  // six bytes
        loop.move(E::W, E::ind(0), E::d(1));
        loop.addq(E::W, 1, E::absl(MAIN_RESULTS));
        loop.jmp(E::absl(start));
        const std::vector<uint8_t>& code = loop.image();
        std::copy(code.begin(), code.end(), r0[MEMREGION_CPU1].begin() + start);
        vt::RunOptions ro;
        ro.frames = 6;
        ro.sound = false;
        ro.capture_ranges = {{0, MAIN_RESULTS, MAIN_RESULTS + 1}};
        const vt::RunResult r = vt::run_game("rastan", r0, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        if (pc == 0x3B088)
            EXPECT_LE(r.word(0, MAIN_RESULTS), 7);
        else
            EXPECT_GT(r.word(0, MAIN_RESULTS), 1000);
    }
}

TEST(RastanSound, Ym2151ToneAtItsPeriod) {
    Sound snd;
    snd.tone = true;
    vt::RunOptions ro;
    ro.frames = 10;
    const vt::RunResult r = vt::run_game("rastan", regions(&driver_rastan, base_scene(), snd), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GT(r.pcm.size(), 1000u);
    const double hz = 440.0 * 4000000.0 / 3579545.0;
    EXPECT_NEAR(vt::mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / hz, 0.3);
}

// Trigger 0x28 plays the sample at 0x2800 (steps up for 16 nibbles, down
// for 16: a 250 Hz wave at 8 kHz); trigger 7 plays the one at 0x700, which
// ends where 0x2800 starts: only the first run is heard.
TEST(RastanSound, AdpcmTriggerPlaysItsSample) {
    double level[2];
    for (int i = 0; i < 2; i++) {
        Sound snd;
        snd.adpcm = i == 0 ? 0x28 : 0x07;
        vt::RegionImages images = regions(&driver_rastan, base_scene(), snd);
        std::vector<uint8_t>& samples = images[MEMREGION_SOUND1];
        std::fill(samples.begin(), samples.end(), uint8_t(0x80));  // steps up and down: silence
        for (size_t a = 0x2800; a < 0x2800 + 0x3B00; a++) samples[a] = (a / 8) & 1 ? 0x77 : 0xFF;
        vt::RunOptions ro;
        ro.frames = 8;
        const vt::RunResult r = vt::run_game("rastan", images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        level[i] = vt::rms(vt::ac_part(r.pcm, 0, r.pcm.size()));
        if (i == 0) {
            EXPECT_NEAR(vt::mean_period(r.pcm, r.pcm.size() / 4, r.pcm.size()), r.pcm_rate / 250.0, 1.0);
        }
    }
    EXPECT_GT(level[0], 20 * level[1]);
    EXPECT_GT(level[0], 100.0);
}

// The sound ROM bank through the YM2151's port, data 1 then data 0: on
// Rastan 0x10000 then 0x14000 (bit 0 clear picks the second bank); on
// Rainbow 0x10000 then a page of 0xFF, with one log line.
TEST(RastanSound, SoundBankThroughTheYmPort) {
    const struct {
        const GameEntry* game;
        uint8_t after_0;
        int log_lines;
    } cases[] = {{&driver_rastan, 0xA5, 0}, {&driver_rainbow, 0xFF, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game->name);
        Sound snd;
        snd.bank_probe = true;
        vt::RegionImages images = regions(c.game, base_scene(), snd);
        images[MEMREGION_CPU2][0x10000] = 0x5A;
        images[MEMREGION_CPU2][0x14000] = 0xA5;
        errorlog_capture(true);
        errorlog_clear_captured();
        vt::RunOptions ro;
        ro.frames = 2;
        ro.sound = false;
        const vt::RunResult r = vt::run_game(c.game->name, images, ro);
        const auto lines = errorlog_captured();
        errorlog_capture(false);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.cpu_mem(1, BANK_A), 0x5A);
        EXPECT_EQ(r.cpu_mem(1, BANK_B), c.after_0);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("sound bank") != std::string::npos; }),
                  c.log_lines);
    }
}

// Rainbow's YM2151 is panned apart (the device mixes the pair to one
// channel, so the machine's own description is read); Rastan's is centred.
TEST(RainbowSound, ChannelsArePannedApart) {
    const auto* rainbow = static_cast<const YM2151Config*>(machine_rainbow.sound[0].sound_interface);
    EXPECT_EQ(machine_rainbow.sound_attributes & SOUND_STEREO, SOUND_STEREO);
    EXPECT_EQ((rainbow->level_pair[0] >> 8) & 0xFF, MIXER_PAN_LEFT);
    EXPECT_EQ((rainbow->level_pair[0] >> 24) & 0xFF, MIXER_PAN_RIGHT);
    const auto* rastan = static_cast<const YM2151Config*>(machine_rastan.sound[0].sound_interface);
    EXPECT_EQ(machine_rastan.sound_attributes & SOUND_STEREO, 0u);
    EXPECT_EQ(rastan->level_pair[0], 50 << 16 | 50);
}

}  // namespace
