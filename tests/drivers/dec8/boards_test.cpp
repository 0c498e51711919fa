// The Data East 8-bit boards beyond ghostb on synthetic programs: every
// entry's playfield, text and sprite, its interrupts, an input in RAM and
// its YM2203 tone; the two-CPU boards' shared RAM and the interrupts they
// send each other; banks past the region; cobracom's flashing sprites;
// the front tiles only shackled and breywood show; Gondomania's rotary
// joysticks; Captain Silver's ADPCM voice; the input lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "boardlogic/dec8.h"
#include "boardlogic/dec8mcu.h"
#include "boardvideo/dec8.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/dec8.h"
#include "support/board_harness.h"
#include "support/dec8_scenes.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt::dec8;
using vt::step_copy;
using vt::step_write;

void reset_board_state() {
    dec8_mcu_reset_state();
    dec8_reset_state();
    dec8_board_reset_state();
}

vt::RunResult run(const BoardScene& s, int frames, bool sound = false, std::vector<vt::KeyEvent> keys = {}) {
    reset_board_state();
    vt::RunOptions ro;
    ro.frames = frames;
    ro.sound = sound;
    ro.keys = std::move(keys);
    vt::RunResult r = vt::run_game(s.game, board_regions(s), ro);
    EXPECT_EQ(r.result, 0) << s.game << r.output;
    return r;
}

int word(const vt::RunResult& r, int cpu, uint16_t at) {
    return r.cpu_mem(size_t(cpu), at) << 8 | r.cpu_mem(size_t(cpu), at + 1);
}

enum class Ints { nmi_each_frame, twin, oscar, csilver };

struct Entry {
    const char* game;
    Ints ints;
    uint16_t share2;  // the second shared block on the two-CPU boards
};

// Every entry: the picture, the interrupts, a held key in RAM, the tone.
// On the two-CPU boards CPU 0 writes 0x5A into the first shared block and
// CPU 1 copies it at every IRQ; CPU 1 writes 0xA5 into the second and CPU
// 0 copies it; the two interrupt each other by turns.
TEST(Dec8Boards, EveryEntryRuns) {
    const Entry entries[] = {
        {"cobracom", Ints::nmi_each_frame, 0}, {"cobracmj", Ints::nmi_each_frame, 0},
        {"srdarwin", Ints::nmi_each_frame, 0}, {"gondo", Ints::nmi_each_frame, 0},
        {"makyosen", Ints::nmi_each_frame, 0}, {"garyoret", Ints::nmi_each_frame, 0},
        {"oscar", Ints::oscar, 0x1010},        {"oscarj", Ints::oscar, 0x1010},
        {"lastmiss", Ints::twin, 0x3010},      {"lastmss2", Ints::twin, 0x3010},
        {"shackled", Ints::twin, 0x3010},      {"breywood", Ints::twin, 0x3010},
        {"csilver", Ints::csilver, 0x3010},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.game);
        const Board& b = board_of(e.game);
        BoardScene s;
        s.game = e.game;
        if (b.twin) {
            s.ping_pong = true;
            s.steps = {step_write(0x0100, 0x5A)};
            s.irq_steps = {step_copy(e.share2, RAM + 0x30)};
            s.sub_steps = {step_write(e.share2, 0xA5)};
            s.sub_irq_steps = {step_copy(0x0100, SUB_RAM + 0x30)};
        }
        vt::RunResult r = run(s, 8, true, {{2, b.key, true}});
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
        EXPECT_EQ(r.rgb(88, 88), PF_RGB);
        EXPECT_EQ(r.rgb(28, 28), TEXT_RGB);
        EXPECT_EQ(r.rgb(168, 168), SPRITE_RGB);
        if (std::string(e.game).rfind("cobra", 0) == 0) {
            EXPECT_EQ(r.rgb(136, 88), BACK_RGB) << "back playfield";
        }
        EXPECT_EQ(r.cpu_mem(0, RAM + 0x20) & b.key_mask, 0) << "the held key read by the program";
        const double period = r.pcm_rate * 16.0 * 100 / 750000.0;
        EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), period, period * 0.02);
        const int irq0 = word(r, 0, RAM), irq1 = word(r, 0, SUB_RAM), nmi0 = word(r, 0, RAM + 4);
        switch (e.ints) {
            case Ints::nmi_each_frame:
                EXPECT_NEAR(nmi0, r.frames_run, 2);
                break;
            case Ints::oscar:
                EXPECT_EQ(nmi0, 1) << "one NMI for the coin";
                break;
            case Ints::csilver:
                EXPECT_NEAR(word(r, 0, SUB_RAM + 4), r.frames_run, 2) << "CPU 1's NMIs";
                break;
            case Ints::twin:
                EXPECT_EQ(word(r, 0, SUB_RAM + 4), 0);
                break;
        }
        if (!b.twin) continue;
        EXPECT_GT(irq0, 4 * r.frames_run) << "interrupts sent by CPU 1";
        EXPECT_NEAR(irq1, irq0, 1) << "each one answered by the other";
        EXPECT_EQ(r.cpu_mem(0, SUB_RAM + 0x30), 0x5A) << "CPU 1 reads CPU 0's write";
        EXPECT_EQ(r.cpu_mem(0, RAM + 0x30), 0xA5) << "CPU 0 reads CPU 1's write";
        EXPECT_EQ(r.cpu_mem(1, 0x0100), 0) << "CPU 1's own region is not the shared RAM";
    }
}

// The microcontroller link through each board's map: a command written
// high byte first, its answer read back, and the interrupt the first byte
// raises (gondo's IRQ only while enabled, the FIRQ elsewhere).
TEST(Dec8Boards, MicrocontrollerLinkThroughTheMaps) {
    struct Case {
        const char* game;
        int cpu;  // the CPU that talks to the microcontroller
        uint16_t command_at, answer_at_hi, answer_at_lo;
        uint16_t command, answer;
        int firqs, irqs;
    };
    const Case cases[] = {
        {"srdarwin", 0, 0x1800, 0x2000, 0x2001, 0x3063, 0x009C, 0, 0},
        {"gondo", 0, 0x383A, 0x3838, 0x3839, 0x0400, 0x040F, 0, 1},
        {"lastmiss", 0, 0x180E, 0x1806, 0x1807, 0x0100, 0x0184, 1, 0},
        {"shackled", 1, 0x180E, 0x1806, 0x1807, 0x8101, 0x0000, 1, 0},
        {"csilver", 0, 0x180E, 0x1C00, 0x1E00, 0x054A, 0xFFB5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const uint16_t ram = c.cpu ? SUB_RAM : RAM;
        std::vector<vt::M6809Step> steps = {step_write(c.command_at, uint8_t(c.command >> 8)),
                                            step_write(uint16_t(c.command_at + 1), uint8_t(c.command)),
                                            step_copy(c.answer_at_hi, uint16_t(ram + 0x38)),
                                            step_copy(c.answer_at_lo, uint16_t(ram + 0x39))};
        if (std::string(c.game) == "gondo") steps.insert(steps.begin(), step_write(0x3830, 0x01));
        BoardScene s;
        s.game = c.game;
        (c.cpu ? s.sub_steps : s.steps) = steps;
        vt::RunResult r = run(s, 3);
        EXPECT_EQ(word(r, 0, uint16_t(ram + 0x38)), c.answer);
        EXPECT_EQ(word(r, 0, uint16_t(ram + 2)), c.firqs) << "FIRQs";
        EXPECT_EQ(word(r, 0, ram), c.irqs) << "IRQs";
    }
}

// Bank 1 at reset, after a write inside the region and after one of a
// window past it (0xFF), for each kind of bank writer.
TEST(Dec8Boards, BanksAndWindowsPastTheRegion) {
    struct Case {
        const char* game;
        uint8_t inside, seen, past;
    };
    const Case cases[] = {
        {"cobracom", 0x01, 0xD1, 0x08},
        {"srdarwin", 0x20, 0xD1, 0xE0},
        {"lastmiss", 0x03, 0xD3, 0x0F},
        {"csilver", 0x0D, 0xDD, 0x0E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const uint16_t bank_w = board_of(c.game).bank_w;
        BoardScene s;
        s.game = c.game;
        s.steps = {step_copy(0x4000, RAM + 0x40), step_write(bank_w, c.inside), step_copy(0x4000, RAM + 0x41),
                   step_write(bank_w, c.past), step_copy(0x4000, RAM + 0x42)};
        vt::RunResult r = run(s, 2);
        EXPECT_EQ(r.cpu_mem(0, RAM + 0x40), 0xD0) << "bank 0 at reset";
        EXPECT_EQ(r.cpu_mem(0, RAM + 0x41), c.seen);
        EXPECT_EQ(r.cpu_mem(0, RAM + 0x42), 0xFF);
    }
}

// A column sprite with the flash bit shows on even frame numbers only.
TEST(Dec8Boards, CobracomFlashingSprite) {
    for (int frames : {6, 7}) {
        BoardScene s;
        s.game = "cobracom";
        s.flashing = true;
        vt::RunResult r = run(s, frames);
        EXPECT_EQ(r.rgb(168, 168), SPRITE_RGB);
        const int shown = r.frames_run - 1;  // the frame counter moves on after the last picture
        EXPECT_EQ(r.rgb(208, 128) == SPRITE_RGB, (shown & 1) == 0) << "frame " << shown;
    }
}

// Super Real Darwin's flip latch outlives a game; each run's new tile map
// still turns with it, so a second run flipped as the first draws the same.
TEST(Dec8Boards, SrdarwinFlipReachesTheNextRunsTileMap) {
    BoardScene s;
    s.game = "srdarwin";
    s.busy = true;
    s.steps = {step_write(0x2001, 1)};
    const vt::RunResult first = run(s, 4);
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    const vt::RunResult second = vt::run_game(s.game, board_regions(s), ro);  // the latch left at 1
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_TRUE(first.pixels == second.pixels);
}

// Tiles of colours 8-15 put their pens 4-15 over the sprites on shackled
// and breywood only.
TEST(Dec8Boards, FrontTilesOnlyOnShackledAndBreywood) {
    for (const char* game : {"lastmiss", "lastmss2", "csilver", "shackled", "breywood"}) {
        BoardScene s;
        s.game = game;
        s.front_tile = true;
        vt::RunResult r = run(s, 3);
        const bool front = std::string(game) == "shackled" || std::string(game) == "breywood";
        EXPECT_EQ(r.rgb(168, 168), front ? FRONT_RGB : SPRITE_RGB) << game;
    }
}

// oscar: one NMI per coin press; releasing and pressing again gives the next.
TEST(Dec8Boards, OscarCoinNmis) {
    BoardScene s;
    s.game = "oscar";
    vt::RunResult r = run(s, 10, false, {{2, vt::VK_COIN1, true}, {4, vt::VK_COIN1, false}, {6, vt::VK_COIN1, true}});
    EXPECT_EQ(word(r, 0, RAM + 4), 2);
}

// The rotary joysticks: twelve positions over two bytes, the directions in
// the second byte's low nibble.
TEST(Dec8Boards, GondoRotaryJoysticks) {
    struct Case {
        uint16_t dial;
        uint8_t directions;
        uint8_t first, second;
    };
    const Case cases[] = {
        {0, 0x0F, 0xFE, 0xFF}, {0, 0x0E, 0xFE, 0xFE}, {128, 0x0F, 0xBF, 0xFF}, {255, 0x05, 0xFF, 0x75}};
    for (const Case& c : cases) {
        input_port_set_value(5, c.dial);
        input_port_set_value(0, c.directions);
        EXPECT_EQ(gondo_player_1_r(0), c.first) << c.dial;
        EXPECT_EQ(gondo_player_1_r(1), c.second) << c.dial;
        EXPECT_EQ(gondo_player_1_r(2), 0xFFu);
    }
    // Through the CPU: the dial at rest, up held on the joystick.
    BoardScene s;
    s.game = "gondo";
    s.nmi_steps = {step_copy(0x380A, RAM + 0x38), step_copy(0x380B, RAM + 0x39), step_copy(0x380C, RAM + 0x3A)};
    vt::RunResult r = run(s, 5, false, {{2, vt::VK_UP, true}});
    EXPECT_EQ(r.cpu_mem(0, RAM + 0x38), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, RAM + 0x39), 0xF0 | 0x0E);
    EXPECT_EQ(r.cpu_mem(0, RAM + 0x3A), 0xFE) << "player 2";
}

// High nibble first; the audio CPU gets an IRQ for every byte, 384 kHz /
// 48 / 2 = 4,000 a second, and the voice reaches the PCM. The audio bank
// at 0x4000 starts at 0x10000 and bit 3 of 0x2000 moves it to 0x14000.
TEST(Dec8Boards, CsilverAdpcm) {
    reset_board_state();
    csilver_adpcm_data_w(0, 0xA5);
    csilver_adpcm_vclk(0);
    EXPECT_EQ(csilver_adpcm_byte, 0x50);
    EXPECT_EQ(csilver_adpcm_toggle, 1);
    csilver_adpcm_vclk(0);
    EXPECT_EQ(csilver_adpcm_byte, 0x00);
    EXPECT_EQ(csilver_adpcm_toggle, 0);

    BoardScene s;
    s.game = "csilver";
    s.adpcm = true;
    s.tone = false;
    s.sound_steps = {step_copy(0x4000, 0x0230), step_write(0x2000, 0x08), step_copy(0x4000, 0x0231),
                     step_write(0x2000, 0xF7), step_copy(0x4000, 0x0232)};
    vt::RunResult r = run(s, 12, true);
    const int irqs = r.cpu_mem(2, 0x0201) | r.cpu_mem(2, 0x0202) << 8;
    const double want = 4000.0 * r.frames_run / 58.0;
    EXPECT_NEAR(irqs, want, want * 0.05);
    EXPECT_EQ(r.cpu_mem(2, 0x0230), 0xC0);
    EXPECT_EQ(r.cpu_mem(2, 0x0231), 0xC4);
    EXPECT_EQ(r.cpu_mem(2, 0x0232), 0xC0);
    // The 0x7F bytes swing the output far beyond an idle chip's drift (about 700).
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 5000.0) << "the voice";
}

// lastmiss_control_w pulses CPU 1's reset when CPU 0 writes it from the
// program's two places. CPU 1 copies 0x0100 when it starts and interrupts
// CPU 0, whose IRQ routine writes 0x22 there and then 0x180D; only when
// that store ends at 0xFA51 does CPU 1 start again and see 0x22.
TEST(Dec8Boards, LastmissControlWriteResetsCpu1FromItsPlace) {
    for (uint16_t sta : {uint16_t(0xFA4E), uint16_t(0xFA4F)}) {
        BoardScene s;
        s.game = "lastmiss";
        s.sub_steps = {step_copy(0x0100, SUB_RAM + 0x30), step_write(0x1803, 0)};
        vt::RegionImages images = board_regions(s);
        std::vector<uint8_t>& cpu1 = images[MEMREGION_CPU1];
        const uint16_t at = uint16_t(sta - 6);
        const uint8_t routine[] = {0x86, 0x22, 0xB7, 0x01, 0x00, 0x12, 0xB7, 0x18, 0x0D, 0x3B};  // LDA STA NOP STA RTI
        std::copy(std::begin(routine), std::end(routine), cpu1.begin() + at);
        cpu1[0xFFF8] = uint8_t(at >> 8), cpu1[0xFFF9] = uint8_t(at);
        reset_board_state();
        vt::RunOptions ro;
        ro.frames = 3;
        ro.sound = false;
        const vt::RunResult r = vt::run_game("lastmiss", images, ro);
        EXPECT_EQ(r.cpu_mem(0, 0x0100), 0x22);
        EXPECT_EQ(r.cpu_mem(0, SUB_RAM + 0x30), sta == 0xFA4E ? 0x22 : 0x00) << std::hex << sta;
    }
}

// The OPL chip's timer IRQ reaches the audio CPU: CPU 1 on the one-CPU
// boards (YM3812, YM3526), CPU 2 on the two-CPU boards.
TEST(Dec8Boards, OplTimerInterruptsTheAudioCpu) {
    for (const char* game : {"cobracom", "gondo", "lastmiss"}) {
        BoardScene s;
        s.game = game;
        s.opl_timer = true;
        vt::RunResult r = run(s, 12, true);
        const size_t audio = board_of(game).twin ? 2 : 1;
        const int irqs = r.cpu_mem(audio, 0x0201) | r.cpu_mem(audio, 0x0202) << 8;
        const double want = r.frames_run / 58.0 / 0.02048;
        EXPECT_NEAR(irqs, want, 1.5) << game;
    }
}

// Every machine on ROMs of random bytes runs and ends: whatever bank,
// scroll, sprite, shared-RAM and interrupt writes its CPUs make stay inside
// the board's memory.
TEST(Dec8Boards, RandomRomsOnEveryMachine) {
    for (const char* game : {"cobracom", "srdarwin", "gondo", "garyoret", "oscar", "lastmiss", "shackled", "csilver"}) {
        reset_board_state();
        vt::RegionImages images = vt::blank_regions(game_list[vt::find_game(game)]);
        std::mt19937 random(7);
        for (auto& [region, bytes] : images)
            for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        vt::RunOptions ro;
        ro.frames = 40;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game(game, images, ro);
        EXPECT_EQ(r.result, 0) << game << r.output;
    }
}

// The lists hold together; oscar's "Demo Freeze Mode" and "Demo Sounds"
// share their switch, as the board has them.
TEST(Dec8Boards, InputLists) {
    struct Case {
        const InputPortTemplate* list;
        int ports;
    };
    const Case cases[] = {{input_ports_cobracom, 5}, {input_ports_srdarwin, 5}, {input_ports_gondo, 9},
                          {input_ports_lastmiss, 5}, {input_ports_shackled, 5}, {input_ports_csilver, 5},
                          {input_ports_garyoret, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(vt::input_list_problem(c.list, 1), "");
        EXPECT_EQ(vt::input_list_ports(c.list), c.ports);
    }
    EXPECT_NE(vt::input_list_problem(input_ports_oscar, 1), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_oscar), 5);
}

}  // namespace
