// The Gradius III board end to end: CPU A's control word releasing and
// holding CPU B, CPU B's interrupt mask and CPU A's trigger, the 052109
// wrapper, characters decoded from graphics RAM, the sprite-ROM window, the
// layer orders, the sound and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/k051960.h"
#include "boardvideo/k052109.h"
#include "core/errorlog.h"
#include "drivers/gradius3.h"
#include "support/golden.h"
#include "support/konami68k_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

// Builds small 68000 programs for both CPUs from a Gradius3Scene, runs them on the emulated board
// and reads the outcome from captured work RAM, screen pixels, Z80 memory or PCM. Tests join step
// lists with add and hand the scene to run_gradius3, which resets the driver and chips first. The
// addresses of counters and copied words are worked out by building the program again from the
// same scene, so a result must be read with the scene that produced it. The graphics RAM marking
// test runs no board and calls the driver's handlers directly.
void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& from) { to.insert(to.end(), from.begin(), from.end()); }

// The options come by value, so a caller can set keys or a picture path and reuse its own copy;
// frames is overwritten here. Only the first 0x400 bytes of each CPU's RAM are captured, so steps
// must leave their results there: range 0 is CPU A, range 1 CPU B.
RunResult run_gradius3(const Gradius3Scene& s, int frames = 4, RunOptions ro = {}, const char* game = "gradius3") {
    gradius3_reset_for_tests();
    K052109_reset_for_tests();
    K051960_reset_for_tests();
    ro.frames = frames;
    ro.capture_ranges.push_back({0, GRADIUS3_RAM_A, GRADIUS3_RAM_A + 0x3FF});
    ro.capture_ranges.push_back({1, GRADIUS3_RAM_B, GRADIUS3_RAM_B + 0x3FF});
    RunResult r = run_game(game, gradius3_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

int a_count(const RunResult& r, const Gradius3Scene& s, int level) {
    return r.word(0, m68k_level_count(gradius3_program_a(s), level));
}
int b_count(const RunResult& r, const Gradius3Scene& s, int level) {
    return r.word(1, m68k_level_count(gradius3_program_b(s), level));
}

// Tile (col, row) of 052109 layers 1 and 2 shows at x 8 col + 6, y 8 row.
int tx(int col) { return 8 * col + 6 + 4; }
// The 4 added here and in tx samples the middle of the 8 x 8 tile: ty(10) is 84 and tx(20) is 170.
int ty(int row) { return 8 * row + 4; }
// Colour code bases of layers 0, 1 and 2. A code covers 16 colours, so layer 1 starts at colour 32
// * 16 = 512 and layer 2 at 768.
constexpr int LAYER_BASE[3] = {0, 32, 48};

TEST(Gradius3, ControlWordRunsBothCpusAndReadsTheInputs) {
    RunOptions ro;
    ro.keys = {{1, VK_LEFT, true}};
    Gradius3Scene s;
    RunResult r = run_gradius3(s, 6, ro);
    EXPECT_EQ(a_count(r, s, 2), r.frames_run);  // enabled during the first frame
    EXPECT_EQ(b_count(r, s, 1), r.frames_run);
    EXPECT_EQ(b_count(r, s, 2), r.frames_run + 1);  // with the frame the run stops in
    EXPECT_EQ(r.word(0, m68k_exception_count(gradius3_program_a(s))), 0);
    EXPECT_EQ(r.word(1, m68k_exception_count(gradius3_program_b(s))), 0);
    const M68kBoardScene a = gradius3_program_a(s);
    EXPECT_EQ(r.word(0, m68k_copy(a, 0)), 0x00FF);
    EXPECT_EQ(r.word(0, m68k_copy(a, 1)), 0x00FE);  // P1 left held
    EXPECT_EQ(r.word(0, m68k_copy(a, 3)), 0x00FF);  // port 5's defaults
    EXPECT_EQ(r.word(0, m68k_copy(a, 4)), 0x00FF);
    EXPECT_EQ(r.word(0, m68k_copy(a, 5)), 0x0002 | 0x18 | 0x60);
}

// In the first case the scene leaves out its own control write, and 0x28 goes to the low byte
// alone, so neither CPU counts an interrupt. In the last, the late word 0x2000 clears bit 3 of the
// high byte but keeps bit 5.
TEST(Gradius3, LowByteControlWritesChangeNothingAndClearBit3HoldsCpuB) {
    struct Case {
        const char* what;
        bool write_control;
        std::vector<M68kStep> a_steps, a_late;
        bool a_runs, b_runs, b_stops;
    };
    const Case cases[] = {
        {"low byte only", false, {m68k_write_b(0x0C0001, 0x28)}, {}, false, false, false},
        {"released", true, {}, {}, true, true, false},
        {"held again", true, {}, {m68k_write_w(0x0C0000, 0x2000)}, true, true, true},
    };
    for (const Case& c : cases) {
        Gradius3Scene s;
        s.write_control = c.write_control;
        s.a.steps = c.a_steps;
        s.a.late_steps = c.a_late;
        RunResult r = run_gradius3(s, 8);
        EXPECT_EQ(a_count(r, s, 2) > 0, c.a_runs) << c.what;
        EXPECT_EQ(b_count(r, s, 2) > 0, c.b_runs) << c.what;
        if (c.b_runs) {
            // A stopped CPU B must fall more than two interrupts short of the frames run: with 8
            // frames run, 5 counts as stopped and 6 as running.
            EXPECT_EQ(b_count(r, s, 2) < r.frames_run - 2, c.b_stops) << c.what << b_count(r, s, 2);
        }
    }
}

TEST(Gradius3, CpuBTakesLevel2ThenLevel1ByItsMask) {
    struct Case {
        uint16_t mask;
        bool level1, level2;
    };
    for (const Case& c : {Case{0x0300, true, true}, Case{0x0100, true, false}, Case{0x0200, false, true},
                          Case{0x0000, false, false}}) {
        Gradius3Scene s;
        s.b_mask = c.mask;
        // Level 2 leaves 2 behind; level 1 copies what it finds and leaves 1.
        s.b_level_steps[2] = {m68k_write_w(GRADIUS3_RAM_B + 0x200, 2)};
        // The copy has to come before the store, or level 1 would read back its own 1 instead of
        // what was left for it.
        s.b_level_steps[1] = {m68k_copy_w(GRADIUS3_RAM_B + 0x200, GRADIUS3_RAM_B + 0x202),
                              m68k_write_w(GRADIUS3_RAM_B + 0x200, 1)};
        RunResult r = run_gradius3(s, 5);
        // Each level is checked twice, so a count must be either nearly one a frame or exactly 0;
        // a few stray interrupts under a clear mask bit fail the second check.
        EXPECT_EQ(b_count(r, s, 1) >= r.frames_run - 1, c.level1) << c.mask;
        EXPECT_EQ(b_count(r, s, 1) == 0, !c.level1) << c.mask;
        EXPECT_EQ(b_count(r, s, 2) >= r.frames_run - 1, c.level2) << c.mask;
        EXPECT_EQ(b_count(r, s, 2) == 0, !c.level2) << c.mask;
        if (c.level1 && c.level2) {
            EXPECT_EQ(r.word(1, GRADIUS3_RAM_B + 0x202), 2);
        }
    }
}

// The two masks differ only in 0x0400, and CPU A triggers once as a late step. With the bit clear
// the count stays 0 to the end of the run: the trigger is not kept for later.
TEST(Gradius3, TriggerFromCpuAIsLostWhileMaskBit2IsClear) {
    for (const uint16_t mask : {0x0700, 0x0300}) {
        Gradius3Scene s;
        s.b_mask = mask;
        s.a.late_steps = {m68k_write_w(0x0D8000, 0x0001)};
        errorlog_capture(true);
        // Clearing before each run keeps the lines logged under the first mask out of the second
        // mask's counts.
        errorlog_clear_captured();
        RunResult r = run_gradius3(s, 6);
        errorlog_capture(false);
        int missed = 0, taken = 0;
        for (const std::string& line : errorlog_captured()) {
            missed += line.find("MISSED cpu B irq 4 01") != std::string::npos;
            taken += line.find("trigger cpu B irq 4 01") != std::string::npos;
        }
        EXPECT_EQ(b_count(r, s, 4), mask & 0x0400 ? 1 : 0) << mask;
        EXPECT_EQ(taken, mask & 0x0400 ? 1 : 0) << mask;
        EXPECT_EQ(missed, mask & 0x0400 ? 0 : 1) << mask;
    }
}

// High byte alone: that byte; a word: its low byte. The sprite ROM reads
// little-endian words.
TEST(Gradius3, TileChipWrapperAndTheSpriteRomWindow) {
    Gradius3Scene s;
    s.a.steps = {m68k_write_b(0x14C020, 0x7F), m68k_copy_w(0x14C020, GRADIUS3_RAM_A + 0x100),
                 m68k_write_w(0x14C022, 0x1234), m68k_copy_w(0x14C022, GRADIUS3_RAM_A + 0x102),
                 m68k_write_b(0x14C025, 0x56), m68k_copy_w(0x14C024, GRADIUS3_RAM_A + 0x104)};
    // CPU B sees the tile chip 0x100000 above CPU A's address, so 0x24C022 reads the 0x34 that CPU
    // A stored at 0x14C022. The expected 0x3412 and 0x7856 mean the sprite ROM starts with the
    // bytes 12 34 56 78.
    s.b_steps = {m68k_copy_w(0x400000, GRADIUS3_RAM_B + 0x100), m68k_copy_w(0x400002, GRADIUS3_RAM_B + 0x102),
                 m68k_copy_w(0x24C022, GRADIUS3_RAM_B + 0x104)};
    RunResult r = run_gradius3(s, 2);
    EXPECT_EQ(r.word(0, GRADIUS3_RAM_A + 0x100), 0x007F);
    EXPECT_EQ(r.word(0, GRADIUS3_RAM_A + 0x102), 0x0034);
    EXPECT_EQ(r.word(0, GRADIUS3_RAM_A + 0x104), 0x0056);
    EXPECT_EQ(r.word(1, GRADIUS3_RAM_B + 0x100), 0x3412);
    EXPECT_EQ(r.word(1, GRADIUS3_RAM_B + 0x102), 0x7856);
    EXPECT_EQ(r.word(1, GRADIUS3_RAM_B + 0x104), 0x0034);  // the same chip from CPU B
}

TEST(Gradius3, GraphicsRamMarksACharacterOnlyWhenItsWordChanges) {
    // 0x20000 bytes at 32 a character make 4096 characters, one dirty flag each. Offset 0x44 (68)
    // falls in character 2 and 0x1FFFE in character 4095. The RAM starts as zeros, so the first
    // write below is a change.
    std::vector<uint8_t> ram(0x20000), dirty(4096);
    uint8_t* const saved_ram = gradius3_gfxram;
    uint8_t* const saved_dirty = gradius3_dirtychar;
    // The driver's globals point into local vectors during the test and must be put back before it
    // ends, or they would dangle.
    gradius3_gfxram = ram.data();
    gradius3_dirtychar = dirty.data();
    gradius3_dirtygfx = 0;
    gradius3_gfxram_w(0x44, 0x1234);
    EXPECT_EQ(gradius3_dirtygfx, 1);
    EXPECT_EQ(dirty[2], 1);
    EXPECT_EQ(gradius3_gfxram_r(0x44), 0x1234u);
    gradius3_dirtygfx = 0;
    dirty[2] = 0;
    gradius3_gfxram_w(0x44, 0x1234);               // the same word
    // The upper 16 bits mark the bits to keep: 0x00FF keeps the low byte, so 0x12 is stored over
    // 0x12 and the word stays 0x1234.
    gradius3_gfxram_w(0x44, 0x00FF0000u | 0x1200);  // the same high byte
    EXPECT_EQ(gradius3_dirtygfx, 0);
    EXPECT_EQ(dirty[2], 0);
    gradius3_gfxram_w(0x1FFFE, 0xFF000000u | 0x0001);  // the last character's low byte
    EXPECT_EQ(gradius3_dirtygfx, 1);
    EXPECT_EQ(dirty[4095], 1);
    EXPECT_EQ(gradius3_gfxram_r(0x1FFFE), 0x0001u);
    gradius3_gfxram = saved_ram;
    gradius3_dirtychar = saved_dirty;
    gradius3_reset_for_tests();
}

// CPU A writes character 10 and CPU B character 9 at its third interrupt (in
// frame 3); later CPU B writes character 10 again with character 11's
// pixels. Each shows from the frame after; the cell of a character never
// written stays blank, and a tile of an unchanged character keeps its pixels.
TEST(Gradius3, CharactersWrittenToGraphicsRamShowAsTiles) {
    Gradius3Scene s;
    s.a.steps.push_back(gradius3_char(0x180000, 10));
    add(s.a.steps, gradius3_cell(0x14C000, 2, 20, 10, 9, 0x00));
    add(s.a.steps, gradius3_cell(0x14C000, 2, 22, 10, 10, 0x00));
    add(s.a.steps, gradius3_cell(0x14C000, 1, 24, 10, 12, 0x00));
    s.b_late = {gradius3_char(0x280000, 9)};
    s.b_late_count = 3;
    // Two frames end before CPU B's third interrupt, so character 9 is still blank and colour 512
    // shows through its cell.
    RunResult before = run_gradius3(s, 2);
    EXPECT_EQ(before.rgb(tx(20), ty(10)), k68k_colour_rgb(512));
    EXPECT_EQ(before.rgb(tx(22), ty(10)), k68k_body(LAYER_BASE[2], 10));
    RunResult after = run_gradius3(s, 4);
    EXPECT_EQ(after.rgb(tx(20), ty(10)), k68k_body(LAYER_BASE[2], 9));
    // Three pixels up and left of the middle is pixel (1, 1) of the tile, drawn in pen 15: colour
    // 48 * 16 + 15 = 783.
    EXPECT_EQ(after.rgb(tx(20) - 3, ty(10) - 3), k68k_colour_rgb(LAYER_BASE[2] * 16 + 15));
    EXPECT_EQ(after.rgb(tx(22), ty(10)), k68k_body(LAYER_BASE[2], 10));
    EXPECT_EQ(after.rgb(tx(24), ty(10)), k68k_colour_rgb(512));  // character 12: never written

    Gradius3Scene again = s;
    // Character 10 starts 320 bytes in, at 0x280140. The cell still names character 10, so only
    // decoding it again can bring up character 11's pixels.
    again.b_late.push_back(m68k_block_w(0x280000 + 32 * 10, gradius3_char_words(11)));
    RunResult rewritten = run_gradius3(again, 4);
    EXPECT_EQ(rewritten.rgb(tx(20), ty(10)), k68k_body(LAYER_BASE[2], 9));
    EXPECT_EQ(rewritten.rgb(tx(22), ty(10)), k68k_body(LAYER_BASE[2], 11));
}

// Sets up overlapping pairs of layers and sprites, one pair for each order to be checked. Layer 0
// draws character 3, layer 1 character 4 and layer 2 character 5, so the colour of a pixel tells
// which of them won.
Gradius3Scene layered_scene(uint16_t control) {
    Gradius3Scene s;
    s.control = control;
    for (int c = 3; c <= 5; c++) s.a.steps.push_back(gradius3_char(0x180000, c));
    const uint32_t T = 0x14C000;
    // Layer 0 is not shifted: its column 21 lies at x 168-175.
    add(s.a.steps, gradius3_cell(T, 0, 21, 10, 3, 0x00));
    // Layer 2's column 20 covers x 166-173 and layer 0's column 21 covers 168-175, so both lie
    // under the sample at tx(20) = 170.
    add(s.a.steps, gradius3_cell(T, 2, 20, 10, 5, 0x00));
    add(s.a.steps, gradius3_cell(T, 0, 25, 10, 3, 0x00));
    add(s.a.steps, gradius3_cell(T, 1, 24, 10, 4, 0x00));
    add(s.a.steps, gradius3_cell(T, 2, 28, 10, 5, 0x00));
    add(s.a.steps, gradius3_cell(T, 1, 33, 10, 4, 0x00));
    add(s.a.steps, gradius3_cell(T, 2, 44, 10, 5, 0x00));
    // Priorities 1 (at x 230), 3 (x 330), 0 (x 262), 2 (x 358), all at y 80.
    add(s.b_steps, gradius3_sprite(0, {0x80, 0x00, 7, 0x24, 0x00, 176, 0x00, 230}));
    // Bits 5-6 of the fourth byte are the priority and bits 1-4 the colour, added to base 16: 0x66
    // has priority 3, and 0x24 has priority 1 with colour 18. The sixth byte counts up from the
    // bottom, 256 - 176 = y 80, and the last two hold x, here 256 + 74 = 330.
    add(s.b_steps, gradius3_sprite(1, {0x81, 0x00, 8, 0x66, 0x00, 176, 0x01, 330 - 256}));
    add(s.b_steps, gradius3_sprite(2, {0x82, 0x00, 9, 0x08, 0x00, 176, 0x01, 262 - 256}));
    add(s.b_steps, gradius3_sprite(3, {0x83, 0x00, 10, 0x4A, 0x00, 176, 0x01, 358 - 256}));
    return s;
}

TEST(Gradius3, LayerOrdersFollowThePriorityBitAndPriority3SpritesAreHidden) {
    for (const bool pri : {false, true}) {
        // The two control words differ only in 0x0400, the priority bit. Clear, layer 0 covers the
        // other two and layer 1 is the opaque bottom; set, layer 0 drops to the bottom.
        RunResult r = run_gradius3(layered_scene(pri ? 0x2C00 : 0x2800), 4);
        const uint32_t l0 = k68k_body(LAYER_BASE[0], 3), l1 = k68k_body(LAYER_BASE[1], 4), l2 = k68k_body(LAYER_BASE[2], 5);
        EXPECT_EQ(r.rgb(tx(20), ty(10)), pri ? l2 : l0) << pri;
        EXPECT_EQ(r.rgb(tx(24), ty(10)), pri ? l1 : l0) << pri;
        EXPECT_EQ(r.rgb(234, 84), pri ? l2 : k68k_body(18, 7)) << pri;   // priority 1 and layer 2
        EXPECT_EQ(r.rgb(274, 84), pri ? l1 : k68k_body(20, 9)) << pri;   // priority 0 and layer 1
        EXPECT_EQ(r.rgb(362, 84), pri ? k68k_body(21, 10) : l2) << pri;  // priority 2 and layer 2
        EXPECT_EQ(r.rgb(338, 88), k68k_colour_rgb(pri ? 0 : 512)) << pri;  // priority 3: the opaque layer
        // No tile or sprite lies here, so this is the bottom layer's pen 0: colour 0 for layer 0,
        // 512 for layer 1. The priority 3 sprite's middle must show the same.
        EXPECT_EQ(r.rgb(250, 120), k68k_colour_rgb(pri ? 0 : 512)) << pri;
    }
}

// The command is the high byte; 0x0F0000 gives the Z80 one IRQ.
TEST(Gradius3, SoundCommandAndInterrupt) {
    Gradius3Scene s;
    // The byte 0x33 at the odd address must not replace the command 0x5A. Both the word write of
    // zero and the late byte write raise an interrupt, which makes the 2 expected below.
    s.a.steps = {m68k_write_w(0x0E8000, 0x5A12), m68k_write_b(0x0E8001, 0x33), m68k_write_w(0x0F0000, 0x0000)};
    s.a.late_steps = {m68k_write_b(0x0F0001, 0x00)};
    RunResult r = run_gradius3(s, 5);
    EXPECT_EQ(r.cpu_mem(2, GRADIUS3_SOUND_RAM + K68K_SOUND_IRQS), 2);
    EXPECT_EQ(r.cpu_mem(2, GRADIUS3_SOUND_RAM + K68K_SOUND_COMMAND), 0x5A);
}

TEST(Gradius3, Ym2151NoteAndTheK007232ChannelsAtTheCallbacksLevels) {
    {
        Gradius3Scene s;
        s.a.sound_writes = k68k_ym2151_a440(0xF030);
        RunResult r = run_gradius3(s, 6);
        ASSERT_GT(r.pcm.size(), 1000u);
        EXPECT_GT(rms(ac_part(r.pcm, r.pcm.size() / 2)), 300.0);
        // The period is in samples, measured over the second half of the recording so that the
        // start-up is left out; at 44,100 samples a second 440 Hz would be about 100.2.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / 440.0, 0.5);
    }
    // Channel 0 (registers 0-5) or 1 (6-11) loops bank 0's square wave; the
    // volume byte's high nibble is channel 0's (left), its low nibble
    // channel 1's (right).
    auto level = [](int channel, uint8_t volume) {
        Gradius3Scene s;
        const uint16_t k = 0xF020, c = static_cast<uint16_t>(k + 6 * channel);
        // The write to the channel's sixth register starts it, so it comes last, after the bank,
        // loop, pitch, start address and volume are set. For channel 1 that register is 0xF020 + 6
        // + 5 = 0xF02B.
        s.a.sound_writes = {{0xF000, 0x00}, {static_cast<uint16_t>(k + 13), 0x03}, {c, 0x00},
                            {static_cast<uint16_t>(c + 1), 0x01}, {static_cast<uint16_t>(c + 2), 0},
                            {static_cast<uint16_t>(c + 3), 0}, {static_cast<uint16_t>(c + 4), 0},
                            {static_cast<uint16_t>(k + 12), volume}, {static_cast<uint16_t>(c + 5), 0}};
        RunResult r = run_gradius3(s, 4);
        return rms(ac_part(r.pcm, r.pcm.size() / 2));
    };
    const double left = level(0, 0xF0);
    EXPECT_GT(left, 300.0);
    EXPECT_LT(level(0, 0x0F), left * 0.05);
    EXPECT_NEAR(level(1, 0x0F), left, left * 0.05);
    EXPECT_LT(level(1, 0xF0), left * 0.05);
    // Loudness is linear in the nibble: 8 out of 15 gives about 0.53 of the full level.
    EXPECT_NEAR(level(0, 0x80), left * 8 / 15, left * 0.05);
}

TEST(Gradius3, GoldenPicture) {
    Gradius3Scene s = layered_scene(0x2C00);
    // Tile codes below run from 1 + 0 to 1 + 11, so characters 1 to 12 must all be written or some
    // cells would stay blank.
    for (int c = 1; c <= 12; c++) s.a.steps.push_back(gradius3_char(0x180000, c));
    for (int row = 2; row < 30; row += 2)
        for (int col = 12; col < 50; col += 3)
            add(s.a.steps, gradius3_cell(0x14C000, (row + col) % 3, col, row, static_cast<uint8_t>(1 + (row + col) % 12),
                                         static_cast<uint8_t>(((row * col) % 8) << 5)));
    // Entries 0-3 belong to layered_scene. The mask 0x5E clears bit 5, which leaves priorities 0
    // and 2 only: entry 5 would have 0x6E, the hidden priority 3, and gets 0x4E, priority 2.
    for (int e = 4; e < 10; e++)
        add(s.b_steps, gradius3_sprite(e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                           static_cast<uint8_t>(20 + e), static_cast<uint8_t>((e * 0x16) & 0x5E),
                                           0x00, static_cast<uint8_t>(200 - 10 * e), 0x00,
                                           static_cast<uint8_t>(110 + 15 * e)}));
    RunOptions ro;
    ro.png_device_path = "\\gradius3.png";
    RunResult r = run_gradius3(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    // The comparison returns a description of the difference, and an empty string means the
    // pictures match.
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gradius3_golden.png"), "");
}

}  // namespace
