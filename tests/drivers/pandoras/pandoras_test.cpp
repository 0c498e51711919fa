// The Pandora's Palace board end to end: the interrupt-control register and
// the FIRQ triggers between the two 6809s, tile categories around the
// sprites, sprite coordinates, the AY port B timer, the I8039's gated
// interrupt and DAC, both IRQ gates, inputs, the golden picture and the ROM
// set.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardlogic/pandoras.h"
#include "core/cpuexec.h"
#include "core/dac.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/sndintrf.h"
#include "drivers/pandoras.h"
#include "soundchips/ay8910.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/i8039_dac_program.h"
#include "support/input_lists.h"
#include "support/pandoras_scenes.h"
#include "support/pooyan_scenes.h"

namespace {

using namespace vt;

RunResult run_pandoras(const PandorasScene& s, int frames = 5, RunOptions ro = {},
                       const std::vector<uint8_t>& sound = {}, const std::vector<uint8_t>& i8039 = {}) {
    pandoras_reset_state();
    ro.frames = frames;
    RunResult r = run_game("pandoras", pandoras_images(s, sound, i8039), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}


int word(const RunResult& r, size_t cpu, uint32_t at) { return r.cpu_mem(cpu, at) << 8 | r.cpu_mem(cpu, at + 1); }
// CPU B's RAM is the second shared RAM, which lives in CPU A's region at 0x6000.
int word_b(const RunResult& r, uint32_t at) { return word(r, 0, 0x6000 + (at - 0xC000)); }

void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

TEST(PandorasBoard, ControlOffset0With0ClearsAPendingCpuAIrq) {
    for (bool clear : {false, true}) {
        PandorasScene s;
        s.a_masked_frames = true;  // CPU A's first IRQ waits, masked
        s.late_irq = 1;
        if (clear) s.b_late = {step_write(0x1800, 0)};
        RunResult r = run_pandoras(s, 5);
        const M6809BoardScene a = pandoras_program_a(s);
        if (clear)
            EXPECT_EQ(word(r, 0, m6809_irq_count(a)), 0);
        else
            EXPECT_GE(word(r, 0, m6809_irq_count(a)), 2);
    }
}

TEST(PandorasBoard, FirqTriggersInterruptOnRisingEdgesAndOffset7GivesCpuBAnNmi) {
    std::vector<std::string> logged;
    RunOptions ro;
    ro.on_frame = at_frames({{2, [] { pandoras_cpub_firq_trigger_w(0, 1); pandoras_cpua_firq_trigger_w(0, 0x80); }},
                             {3, [] { pandoras_cpub_firq_trigger_w(0, 1); pandoras_cpua_firq_trigger_w(0, 1); }},
                             {4, [] { pandoras_cpub_firq_trigger_w(0, 0); }},
                             {5, [] { pandoras_cpub_firq_trigger_w(0, 1); pandoras_int_control_w(7, 0); }},
                             {6, [&logged] {
                                  // Offsets 1, 4 and 5 only log.
                                  errorlog_capture(true);
                                  errorlog_clear_captured();
                                  for (uint32_t o : {1u, 4u, 5u}) pandoras_int_control_w(o, 0x3C);
                                  logged = errorlog_captured();
                                  errorlog_capture(false);
                              }}});
    PandorasScene s;
    RunResult r = run_pandoras(s, 10, ro);
    const M6809BoardScene a = pandoras_program_a(s), b = pandoras_program_b(s);
    EXPECT_EQ(word_b(r, m6809_firq_count(b)), 2);
    EXPECT_EQ(word(r, 0, m6809_firq_count(a)), 1);
    EXPECT_EQ(word_b(r, m6809_nmi_count(b)), 1);
    EXPECT_EQ(word(r, 0, m6809_nmi_count(a)), 0);
    EXPECT_EQ(pandoras_irq_enable_a, 1);
    EXPECT_EQ(pandoras_irq_enable_b, 1);
    ASSERT_EQ(logged.size(), 3u);
    for (size_t i = 0; i < 3; i++) {
        const std::string tail = ": (irq_ctrl) write 3c to 0" + std::to_string(i == 0 ? 1 : i + 3) + "\n";
        EXPECT_EQ(logged[i].size(), 4 + tail.size()) << logged[i];
        EXPECT_EQ(logged[i].substr(4), tail);
    }
    EXPECT_GE(word(r, 0, m6809_irq_count(a)), 9);
}

TEST(PandorasBoard, IrqsCountFramesUnderEachEnableAndInputsReachRam) {
    PandorasScene s;
    s.late_irq = 8;
    s.a_late = {step_write(0x1806, 0)};  // CPU A turns CPU B's IRQ off
    s.b_late = {step_write(0x1800, 0)};  // and CPU B CPU A's
    RunOptions ro;
    ro.keys = {{4, VK_COIN1, true}, {5, VK_UP, true}};
    RunResult r = run_pandoras(s, 16, ro);
    const M6809BoardScene a = pandoras_program_a(s), b = pandoras_program_b(s);
    EXPECT_EQ(word(r, 0, m6809_irq_count(a)), 8);
    EXPECT_EQ(word_b(r, m6809_irq_count(b)), 8);
    auto copy = [&](size_t i) { return r.cpu_mem(0, 0x6000 + (m6809_copy(b, i) - 0xC000)); };
    EXPECT_EQ(copy(0), 0xFF);        // coinage
    EXPECT_EQ(copy(1), 0x7B);        // lives 3, bonus, difficulty, demo sounds on
    EXPECT_EQ(copy(2), 0xFF);        // port 2 switches
    EXPECT_EQ(copy(3), 0xFF & ~0x01);
    EXPECT_EQ(copy(4), 0xFF & ~0x04);
    EXPECT_EQ(copy(6), 0x00);        // 0x1E00 reads 0
    EXPECT_EQ(input_list_problem(input_ports_pandoras), "");
}

TEST(PandorasScreen, Category1TilesLieUnderSpritesAndSpritesDrawOneLineAboveTheirYByte) {
    PandorasScene s;
    add(s.a_steps, pandoras_cell(12, 7, 1, 0x20 | 2));  // category 1 at x 96-103, y 56-71
    add(s.a_steps, pandoras_cell(12, 8, 1, 0x20 | 2));
    add(s.a_steps, pandoras_cell(13, 8, 1, 0x02));      // category 0 at x 104-111
    s.sprites = {{61, 140, 2, 3},           // solid at x 100-115, y 60-75
                 {17, 200, 1, 4},           // marker at x 40, y 16
                 {100, 100, 1, 0x40 | 5}};  // mirrored in x: the corner at x 155, y 99
    for (int col = 17; col <= 19; col++) add(s.a_steps, pandoras_cell(col, 12, 0, 0x20));
    for (int col = 5; col <= 6; col++) add(s.a_steps, pandoras_cell(col, 2, 0, 0x20));
    RunResult r = run_pandoras(s);
    EXPECT_EQ(r.rgb(101, 65), pooyan_sprite_rgb(3, 2));  // over category 1
    EXPECT_EQ(r.rgb(105, 65), pooyan_char_rgb(2, 1));    // under category 0
    EXPECT_EQ(r.rgb(101, 59), pooyan_char_rgb(2, 1));    // the line above the y byte's: tile
    EXPECT_EQ(r.rgb(101, 60), pooyan_sprite_rgb(3, 2));
    EXPECT_EQ(r.rgb(155, 99), pooyan_sprite_rgb(5, 3));
    EXPECT_EQ(r.rgb(147, 99), pooyan_sprite_rgb(5, 1));
    EXPECT_EQ(r.rgb(40, 16), pooyan_sprite_rgb(4, 3));
    EXPECT_EQ(r.rgb(45, 16), pooyan_sprite_rgb(4, 1));
    EXPECT_EQ(r.rgb(40, 20), pooyan_sprite_rgb(4, 2));
}

TEST(PandorasSound, AyPortBCountsIn1024CycleSteps) {
    PandorasScene s;
    RunResult r = run_pandoras(s, 3, {}, pandoras_sound_program());
    const int first = r.cpu_mem(2, 0x2000);
    for (int k = 0; k < 20; k++) EXPECT_EQ(r.cpu_mem(2, 0x2000 + k), (first + k) & 15) << k;
}

// A command reaches the DAC through the I8039's interrupt, which port 2 bit 7
// gates: the interrupt routine writes the command from latch 2 to the DAC,
// whose output is value x 257 / 2, so the second command's level is three
// times the first's. With the gate shut nothing sounds.
TEST(PandorasSound, ACommandReachesTheDacThroughTheI8039sGatedInterrupt) {
    for (bool enable : {false, true}) {
        RunOptions ro;
        ro.on_frame = at_frames({{3, [] { write_sound_latch2_w(0, 0x40), pandoras_i8039_irq_w(0, 0); }},
                                 {8, [] { write_sound_latch2_w(0, 0xC0), pandoras_i8039_irq_w(0, 0); }}});
        RunResult r = run_pandoras(PandorasScene{}, 14, ro, {}, i8039_command_to_dac_program(enable ? 0x80 : 0x00));
        expect_commands_on_dac(r.pcm, r.pcm_rate, enable);
    }
}

// The board's mix: the AY at level 25 and the DAC at 50, both centred and
// without gain.
TEST(PandorasSound, MixingLevels) {
    EXPECT_EQ(pandoras_ay8910_interface.level[0], 25);
    const SoundSlot& dac = machine_pandoras.sound[1];
    ASSERT_EQ(dac.sound_type, SOUND_DAC);
    EXPECT_EQ(static_cast<const DACConfig*>(dac.sound_interface)->level_word[0], 50);
}

TEST(PandorasScreen, GoldenPicture) {
    PandorasScene s;
    s.scroll = 20;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2)
            add(s.a_steps, pandoras_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 3),
                                         static_cast<uint8_t>(((row * 5 + col) % 16) | ((col / 2) % 3 == 0 ? 0x20 : 0) |
                                                              (row % 4 == 0 ? 0x10 : 0))));
    add(s.a_steps, pandoras_cell(9, 6, 4, 0xC0 | 0x20 | 3));
    s.sprites = {{81, 150, 1, 1}, {81, 120, 1, 0x40 | 2}, {70, 160, 2, 5}, {140, 100, 3, 0x80 | 6}};
    RunOptions ro;
    ro.png_device_path = "\\pandoras.png";
    RunResult r = run_pandoras(s, 5, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pandoras_golden.png"), "");
}

TEST(PandorasFamily, TheSetStartsWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    RunResult r = run_pandoras(PandorasScene{}, 2);
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << r.output;
    RunOptions ro;
    ro.omit_files = {"pand_7e.snd"};
    RunResult missing = run_pandoras(PandorasScene{}, 2, ro);
    EXPECT_EQ(undumped_file_problem(missing, "pand_7e.snd"), "");
}

}  // namespace
