// The Gauntlet board on its synthetic scene: the six entries and two input
// lists, the missing-file message, the player-port exchange, the tread
// mapping, the sound-reset register, the speech strobe and reset, the
// interrupt levels, the 6502's IRQ lines, the program-ROM window, object
// placement, the shadow pen, the alpha layer, each sound chip reaching the
// PCM, the EEPROM file. One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/gauntlet.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/gauntlet.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/gauntlet_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"

namespace {

using namespace vt::gauntlet;

// An otherwise default scene that carries the RAM base, from which the harness helpers work out
// where the 68000 program keeps its exception and interrupt counts.
vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

// The result words the tests read back are kept in the first 0x400 bytes of RAM; a new one placed
// beyond them would fall outside the captured range.
vt::RunResult run(const char* game, const Scene& scene, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(game, regions(game, scene), ro);
}

// Reads a 6502 word, low byte first, straight from the CPU's memory region. It is meant for frame
// callbacks, while the machine is still running, and gives 0 when the region does not exist.
uint16_t sound_word(uint16_t address) {
    const uint8_t* ram = memory_region_base(MEMREGION_CPU2);
    return ram ? uint16_t(ram[address] | ram[address + 1] << 8) : 0;
}

TEST(GauntletBoard, EntriesStartAndTheInputListsAreSound) {
    EXPECT_EQ(vt::input_list_problem(gauntlet_input_lists[0], {{0, 0x01}, {1, 0x01}, {2, 0x01}, {3, 0x01}}), "");
    EXPECT_EQ(vt::input_list_ports(gauntlet_input_lists[0]), 7);
    EXPECT_EQ(vt::input_list_problem(gauntlet_input_lists[1]), "");
    EXPECT_EQ(vt::input_list_ports(gauntlet_input_lists[1]), 8);
    for (const char* name : {"gauntlet", "gauntir1", "gauntir2", "gaunt2p", "gaunt2", "vindctr2"}) {
        SCOPED_TRACE(name);
        vt::RunOptions ro;
        const vt::RunResult r = run(name, {}, 2, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(layout())), 0);
    }
    EXPECT_EQ(vt::undumped_file_problem("gaunt2", regions("gaunt2"), "gaunt2.8a.9"), "");
}

// "Player 1 Plays" 2: the first controller and the third exchange places.
TEST(GauntletBoard, PlayerOnePlaysExchangesPorts) {
    std::vector<uint32_t> got, want;
    vt::RunOptions ro;
    // Bits 2 and 3 get a different value in each of the first three ports, so that an exchange can
    // be seen: they read 0xFFF3, 0xFFF7 and 0xFFFB. The entry for port 6 is the setting under
    // test.
    ro.dips = {{0, 0x0C, 0x00}, {1, 0x0C, 0x04}, {2, 0x0C, 0x08}, {6, 0x03, 0x02}};
    ro.on_frame = vt::at_frames({{1, [&] {
        for (uint32_t offset : {0u, 2u, 4u, 6u, 8u, 1u}) got.push_back(gauntlet_player_input_r(offset));
        // Ports 0 and 2 trade places while 1 and 3 stay. The two extra values are for offsets 8
        // and 1, which read as all ones.
        for (int port : {2, 1, 0, 3}) want.push_back(read_input_port(port) & 0xFFFF);
        want.push_back(0xFFFF);
        want.push_back(0xFFFF);
    }}});
    const vt::RunResult r = run("gauntlet", {}, 2, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(got, want);
    // Port 2 with value 0x08 under mask 0x0C has just bit 2 clear. This shows that the switch
    // settings took effect; with all ports alike the comparison above would prove nothing.
    EXPECT_EQ(want[0], 0xFFFBu);
}

TEST(GauntletBoard, SingleStickDrivesTheTreads) {
    struct Case {
        uint32_t stick, tread;
    };
    // Bits of the stick: 0 up, 1 down, 2 left, 3 right.
    const Case cases[] = {
        {0x0, 0xFFFF}, {0x1, 0xFFCF}, {0x2, 0xFF3F}, {0x4, 0xFF9F}, {0x8, 0xFF6F}, {0x5, 0xFFDF},
        {0x9, 0xFFEF}, {0x6, 0xFF7F}, {0xA, 0xFFBF}, {0x3, 0xFFCF},  // up with down counts as up
    };
    // The tread bits are active low. Up clears bits 4 and 5, down clears 6 and 7, and left or
    // right clears one from each pair, so the treads turn against each other. A diagonal clears a
    // single bit: up with left gives 0xFFDF, bit 5 alone.
    for (const Case& c : cases) EXPECT_EQ(vindctr2_tread_value(0xFFFF, c.stick), c.tread) << c.stick;
}

// Writing 80312E with bit 0 unchanged does nothing; 0 holds the 6502 until 1.
TEST(GauntletBoard, SoundResetRegisterHoldsThe6502) {
    std::map<int, uint16_t> loops;
    vt::RunOptions ro;
    std::map<int, std::function<void()>> actions;
    // Frame 2 makes two writes that must not stop the CPU, and the loop count is sampled after
    // them as the base for frame 3.
    actions[2] = [&] {
        gauntlet_audio_reset_w(14, 1);
        gauntlet_audio_reset_w(12, 0);  // another offset: ignored
        loops[2] = sound_word(SOUND_LOOPS);
    };
    actions[3] = [&] {
        loops[3] = sound_word(SOUND_LOOPS);
        gauntlet_audio_reset_w(14, 0);
    };
    // The hold is requested in frame 3 after that frame's sample, so the count may differ from
    // loops[3]. The test therefore compares frames 4 and 5, which both lie inside the hold.
    actions[4] = [&] { loops[4] = sound_word(SOUND_LOOPS); };
    actions[5] = [&] {
        loops[5] = sound_word(SOUND_LOOPS);
        gauntlet_audio_reset_w(14, 1);
    };
    // Two frames pass after the release, which gives the 6502 time to start counting again.
    actions[7] = [&] { loops[7] = sound_word(SOUND_LOOPS); };
    ro.on_frame = vt::at_frames(std::move(actions));
    const vt::RunResult r = run("gauntlet", {}, 8, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NE(loops[3], loops[2]) << "still running after the unchanged write";
    EXPECT_EQ(loops[5], loops[4]) << "held in reset";
    EXPECT_NE(loops[7], loops[5]) << "running again";
}

TEST(GauntletBoard, SpeechStrobeAndReset) {
    std::vector<int> bytes, resets;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{1, [&] {
        // Both counts are taken relative to their values at this point, so whatever happened
        // before the callback does not matter.
        const int b0 = gauntlet_speech_bytes(), r0 = gauntlet_speech_resets();
        gauntlet_speech_latch_w(0, 0x60);
        gauntlet_audio_control_w(1, 0x80);  // the last strobe was 0x80: nothing
        bytes.push_back(gauntlet_speech_bytes() - b0);
        gauntlet_audio_control_w(2, 0x80);  // bit 7 as the last strobe: no reset
        resets.push_back(gauntlet_speech_resets() - r0);
        // Lowering the strobe sends no byte, but it changes the remembered value that the next
        // reset write is compared with. The reset write of 0x80 leaves that value at 0; otherwise
        // the last strobe would not count as a change and no byte would be sent.
        gauntlet_audio_control_w(1, 0x00);
        gauntlet_audio_control_w(2, 0x80);  // differs: reset
        resets.push_back(gauntlet_speech_resets() - r0);
        gauntlet_audio_control_w(1, 0x80);  // 0 -> 1: one byte
        bytes.push_back(gauntlet_speech_bytes() - b0);
    }}});
    const vt::RunResult r = run("gauntlet", {}, 2, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(bytes, (std::vector<int>{0, 1}));
    EXPECT_EQ(resets, (std::vector<int>{0, 1}));
}

// The command stays pending (the 6502 never reads it): status bit 5 reads
// inverted, and the 6502's audio status carries 0x80. The 6502's IRQ comes at
// lines 32, 96, 160 and 224: four a frame.
TEST(GauntletBoard, InterruptsAndTheLink) {
    std::vector<int> levels;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{4, [&] {
        // With both sources pending the sound interrupt wins at level 6; video alone gives 4, and
        // neither gives 0. Changing a flag is followed by atari_update_interrupts() before the
        // level is read.
        atari_video_int_state = atari_sound_int_state = 1;
        atari_update_interrupts(0);
        levels.push_back(gauntlet_irq_level());
        atari_sound_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(gauntlet_irq_level());
        atari_video_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(gauntlet_irq_level());
    }}});
    const vt::RunResult r = run("gauntlet", {}, 5, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = layout();
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    // The run can stop on either side of a frame's interrupt, hence the tolerance of one. The 6502
    // count below allows four, one frame's worth.
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 4)), r.frames_run, 1);
    EXPECT_EQ(r.word(0, STATUS) & 0x30, 0x20) << "bits 4 and 5 read 0 unless a flag inverts them";
    EXPECT_EQ(r.cpu_mem(1, SOUND_STATUS) & 0x80, 0x80);
    EXPECT_NEAR(r.cpu_mem(1, SOUND_IRQS), 4 * r.frames_run, 4);
    EXPECT_EQ(levels, (std::vector<int>{6, 4, 0}));
}

// Two reads of a zero word at 904002 close together give up the time slice,
// so the polling loop runs one round a slice; a write before each read keeps
// it running flat out.
TEST(GauntletBoard, IdleCheckYieldsOnQuickZeroReads) {
    Scene quick, written;
    quick.poll = 1;
    written.poll = 2;
    const vt::RunResult a = run("gauntlet", quick, 3);
    const vt::RunResult b = run("gauntlet", written, 3);
    ASSERT_EQ(a.result, 0) << a.output;
    ASSERT_EQ(b.result, 0) << b.output;
    EXPECT_EQ(a.word(0, vt::m68k_exception_count(layout())), 0);
    // A loop that never ran would pass the next comparison trivially, so at least one round is
    // required.
    EXPECT_GT(a.word(0, POLL_ROUNDS), 0);
    EXPECT_LT(a.word(0, POLL_ROUNDS) * 10, b.word(0, POLL_ROUNDS));
    // Giving up the time slice must not cost the program its video interrupts.
    EXPECT_NEAR(a.word(0, vt::m68k_level_count(layout(), 4)), a.frames_run, 1);
}

TEST(GauntletBoard, ProgramRomWindowRepeatsOneBank) {
    vt::RunOptions ro;
    int32_t bank_before = -1;
    ro.on_frame = vt::at_frames({{2, [&] {
        bank_before = atari_rom_window_bank();
        // The bank changes in frame 2 of 4, which leaves the program time to read the window
        // again. The second call asks for a bank that does not exist; the window still showing
        // bank 2 at the end proves that it was ignored.
        atari_rom_window_set_bank(2);
        atari_rom_window_set_bank(4);  // out of range: kept
    }}});
    const vt::RunResult r = run("gauntlet", {}, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(bank_before, 0);
    EXPECT_EQ(r.word(0, WINDOW), window_word(2)) << "0x03A002 shows bank 2's word 2";
    EXPECT_EQ(r.word(0, WINDOW_LAST), 0x2002);
}

TEST(GauntletVideo, ObjectPlacement) {
    int32_t x = 0, y = 0, column = 0, fx = 0, fy = 0, fcolumn = 0;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{1, [&] {
        // Positions sit in the top nine bits and wrap at 512. Here x 336 becomes 336 - 512 = -176.
        // The y value counts the other way and the object's height of 8 is taken off: -264 - 8 =
        // -272.
        const uint16_t edge[4] = {0x0803, uint16_t(336 << 7), uint16_t(264 << 7), 0};
        gauntlet_mo_position(edge, &x, &y, &column);
        // Bit 0x40 flips the object, and the field at bit 3 holds the width less one, so 2 means
        // three tiles. A flipped object starts from its rightmost column: 100 + 2 * 8 = 116.
        const uint16_t flipped[4] = {0x0803, uint16_t(100 << 7), uint16_t((20 << 7) | 0x40 | (2 << 3)), 0};
        gauntlet_mo_position(flipped, &fx, &fy, &fcolumn);
    }}});
    const vt::RunResult r = run("gauntlet", {}, 2, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(x, -176);
    EXPECT_EQ(y, -272);
    EXPECT_EQ(fx, 100);
    EXPECT_EQ(fcolumn, 116) << "width 3, flipped: first tile at x + 16";
}

TEST(GauntletVideo, SceneShadowAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\gauntlet.png";
    const vt::RunResult r = run("gauntlet", {}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // The object probes sit on both sides of each boundary: columns 0 to 3 are solid, 4 to 7
    // shadow, and 8 is playfield again. A shift of one pixel would fail.
    vt::expect_probes(r,
                      {
                          {80, 80, FIELD},
                          {111, 111, FIELD},
                          {OBJECT_X, OBJECT_Y, OBJECT},
                          {OBJECT_X + 3, OBJECT_Y + 7, OBJECT},
                          {OBJECT_X + 4, OBJECT_Y, SHADOW},  // pen 1: the playfield in colour XOR 8
                          {OBJECT_X + 7, OBJECT_Y + 7, SHADOW},
                          {OBJECT_X + 8, OBJECT_Y, FIELD},
                          {80, 8, ALPHA},
                          {96, 8, ALPHA_ZERO},
                          {112, 8, 0},
                      },
                      "gauntlet");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gauntlet_golden.png"), "");
}

// Vindicators Part II: playfield colour base 16; an object of colour 0 shows
// the playfield unchanged under its pen 1, one of colour 1 in colour XOR 8.
TEST(GauntletVideo, VindicatorsColourZeroKeepsThePlayfield) {
    Scene zero;
    zero.object_colour = 0;
    const vt::RunResult a = run("vindctr2", zero, 3);
    ASSERT_EQ(a.result, 0) << a.output;
    // The names FIELD and SHADOW come from the Gauntlet scene. With this game's colour base the
    // plain playfield already shows the SHADOW colour, so finding it under pen 1 means the
    // playfield was left unchanged. In the second run the XOR with 8 turns it into FIELD.
    EXPECT_EQ(a.rgb(80, 80), SHADOW);
    EXPECT_EQ(a.rgb(OBJECT_X, OBJECT_Y), OBJECT);
    EXPECT_EQ(a.rgb(OBJECT_X + 5, OBJECT_Y + 2), SHADOW);
    const vt::RunResult b = run("vindctr2", {}, 3);
    ASSERT_EQ(b.result, 0) << b.output;
    EXPECT_EQ(b.rgb(OBJECT_X + 5, OBJECT_Y + 2), FIELD);
}

TEST(GauntletBoard, EachSoundChipReachesThePcm) {
    // Returns the level of the sound with its constant part removed, so that a steady offset does
    // not pass for a tone.
    auto loudness = [](const Scene& scene) {
        const vt::RunResult r = run("gauntlet", scene, 8);
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    Scene ym, pokey, speech;
    ym.ym2151 = true;
    pokey.pokey = true;
    speech.speech = true;
    // The scene with no chip enabled must be silent, so the levels below can be put down to the
    // one chip each scene turns on.
    EXPECT_LT(loudness({}), 1.0);
    EXPECT_GT(loudness(ym), 50.0);
    EXPECT_GT(loudness(pokey), 50.0);
    EXPECT_GT(loudness(speech), 20.0);
}

TEST(GauntletBoard, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
    // The three runs share one directory, so the file written by the first is there for the
    // second, and their order matters.
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run("gauntlet", {}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ro.settings_saved = true;
    const vt::RunResult second = run("gauntlet", {}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    // The EEPROM answers on the low byte and the high byte reads as ones. The first run saw
    // 0xFFFF, so the stored value can only have come from the file.
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    // Cutting the file to 100 bytes gives it the wrong size, and the third run must see blank
    // contents again rather than a partly loaded EEPROM.
    std::filesystem::resize_file(root.nvram_file("gauntlet"), 100);
    const vt::RunResult third = run("gauntlet", {}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
