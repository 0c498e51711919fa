// The K007342 and K007420 chips and the Rock 'n Rage board end to end:
// scroll registers and modes, zoom and the 256-line repeat, the interrupt
// enable, layer priorities, the video register, inputs, the YM2151 and the
// VLM5030 after a command, the golden picture and both sets.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardvideo/k007342.h"
#include "boardvideo/rockrage.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/rockrage.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/rockrage_scenes.h"
#include "ui/ui.h"
#include "video/tilemap.h"

namespace {

using namespace vt;

// Runs the board on a scene. State is cleared before the run and not after it, because tests read
// scroll values and the video register once the run has returned. The game name goes to both the
// image builder and the runner, so the ROM layout fits the set.
RunResult run_rockrage(const RockrageScene& s, int frames = 4, RunOptions ro = {}, const char* game = "rockrage") {
    K007342_reset_for_tests();
    rockrage_reset_for_tests();
    ro.frames = frames;
    RunResult r = run_game(game, rockrage_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}


// Appends, so steps keep the order in which they were added; assigning to the list instead drops
// what was there.
void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// Register n of the K007342 is written at REG + n. The tests use register 0 for the interrupt
// enable, 1 and 2 for the high scroll bits, 2 also for the scroll mode, and 3 to 5 for low scroll
// bytes.
constexpr uint16_t REG = 0x2600;
constexpr uint8_t IRQ_ON = 0x02;

// The 6809 stores words high byte first, the reverse of the Z80 boards.
int word(const RunResult& r, uint32_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }

// Layer 0 is drawn opaque: its empty cells show pen 0 in colour 0.
const uint32_t BLANK = rockrage_tile_rgb(0, 0, 0);

TEST(K007342, RegisterOneAndTwoSetBit8OfBothXScrolls) {
    RockrageScene s;
    // Low bytes 0x12 and 0x34 with both bits of register 1 set give 0x112 and 0x134. The late
    // write clears register 1, and the scrolls fall back to 0x012 and 0x034.
    s.main_steps = {step_write(REG + 3, 0x12), step_write(REG + 5, 0x34), step_write(REG + 1, 3),
                    step_write(REG + 0, IRQ_ON)};
    s.main_late = {step_write(REG + 1, 0)};
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = at_frames({{2, [&] { seen = {K007342_scrollx(0), K007342_scrollx(1)}; }},
                             {4, [&] {
                                  seen.push_back(K007342_scrollx(0));
                                  seen.push_back(K007342_scrollx(1));
                                  // Written after both values were noted, so its effect shows only
                                  // in the checks after the run: layer 1 becomes 0x134 through
                                  // register 2 while register 1 is still 0.
                                  K007342_register_w(2, 0x02);  // layer 1's bit only
                              }}});
    run_rockrage(s, 6, ro);
    EXPECT_EQ(seen, (std::vector<int>{0x112, 0x134, 0x012, 0x034}));
    EXPECT_EQ(K007342_scrollx(0), 0x012);
    EXPECT_EQ(K007342_scrollx(1), 0x134);
    EXPECT_EQ(K007342_register(1), 0);
}

TEST(K007342, ScrollModesOfLayerZero) {
    // A full row of tiles at row 10 (y 80-87) and a full column at column 12
    // (x 96-103) show where the scrolls put them.
    struct Case {
        uint8_t mode;
        bool unknown;
    };
    for (const Case& c : {Case{0x00, false}, Case{0x14, false}, Case{0x0C, false}, Case{0x04, true}}) {
        RockrageScene s;
        for (int col = 0; col < 64; col++) add(s.main_steps, rockrage_cell(0, col, 10, 0x01, 0x00));
        for (int row = 0; row < 32; row++) add(s.main_steps, rockrage_cell(0, 12, row, 0x01, 0x00));
        // Row scroll of line 82 (mode 0x14, y scroll 0) = 16; column group 13 (mode 0x0C) = 8.
        add(s.main_steps, {step_write(0x2200 + 2 * 82, 16), step_write(0x2200 + 2 * 13, 8)});
        // The x scroll of 4 is set in every case, but only mode 0x00 is probed for it: the column
        // at x 96 then starts at x 92.
        add(s.main_steps, {step_write(REG + 3, 4), step_write(REG + 2, c.mode)});
        std::string message;
        RunOptions ro;
        // Overwritten each frame, so the check sees the message of the last frame; no message
        // becomes an empty string.
        ro.on_frame = [&] { message = ui_message_text() ? ui_message_text() : ""; };
        RunResult r = run_rockrage(s, 4, ro);
        const uint32_t body = rockrage_tile_rgb(0, 0, rockrage_pen(1, 3, 3));
        if (c.unknown) {
            // The scroll of the last known mode stays: none was set, so 0.
            EXPECT_EQ(r.rgb(96, 40), rockrage_tile_rgb(0, 0, 15));
            EXPECT_EQ(message, "unknown scroll ctrl 04");
            continue;
        }
        EXPECT_EQ(message, "") << int(c.mode);
        if (c.mode == 0x00) {
            EXPECT_EQ(r.rgb(92, 40), rockrage_tile_rgb(0, 0, 15)) << "x scroll 4";
        } else if (c.mode == 0x14) {
            EXPECT_EQ(r.rgb(80, 82), rockrage_tile_rgb(0, 0, rockrage_pen(1, 0, 2))) << "line 82 moved 16 left";
            EXPECT_EQ(r.rgb(96, 81), rockrage_tile_rgb(0, 0, rockrage_pen(1, 0, 1)));
        } else {
            // Column scroll: screen columns 104-111 (group 13) move 8 up, 96-103 stay.
            EXPECT_EQ(r.rgb(106, 72), body) << "group 13 moved 8 up";
            // Column group 13 covers x 104 to 111. Moved 8 up, the row of tiles fills y 72 to 79
            // there, so the lines just above and below it, 71 and 80, must be blank. At x 90, in
            // group 11, the row stays at y 80.
            EXPECT_EQ(r.rgb(106, 71), BLANK);
            EXPECT_EQ(r.rgb(106, 80), BLANK);
            EXPECT_EQ(r.rgb(90, 80), body);
        }
        (void)body;
    }
}

TEST(K007420, ZoomZeroHidesHalfZoomHalvesAndBit7RepeatsHigher) {
    RockrageScene s;
    // Sprite y is stored as 256 - y. The last byte is the low part of the zoom and the low bits of
    // the byte before it are the high part. Zoom 0x80 is full size and larger values shrink: 16 x
    // 0x80 / 0x100 = 8 pixels.
    add(s.main_steps, rockrage_sprite(0, 256 - 40, 0x01, 0x00, 40, 0x00, 0x80));  // 16 x 16 at (40, 40)
    add(s.main_steps, rockrage_sprite(1, 256 - 40, 0x02, 0x00, 100, 0x00, 0x00));  // zoom 0
    add(s.main_steps, rockrage_sprite(2, 256 - 40, 0x03, 0x00, 160, 0x01, 0x00));  // zoom 0x100: 8 x 8
    add(s.main_steps, rockrage_sprite(3, 0, 0x04, 0x00, 200, 0x40, 0x80));  // 32 x 32 at y 256
    // Bit 7 of register 2 turns on the repeat 256 lines higher, without which the sprite at y 256
    // would lie below the picture.
    add(s.main_steps, {step_write(REG + 2, 0x80), step_write(REG + 0, IRQ_ON)});
    RunResult r = run_rockrage(s);
    EXPECT_EQ(r.rgb(40, 40), rockrage_sprite_rgb(15));
    // A 16 x 16 sprite is made of four 8 x 8 elements from code x 4. The point is 12 pixels in and
    // 4 down, so it falls in the right-hand element, 5, at its pixel (4, 4).
    EXPECT_EQ(r.rgb(52, 44), rockrage_sprite_rgb(rockrage_pen(4 * 1 + 1, 4, 4)));
    EXPECT_EQ(r.rgb(104, 44), BLANK);
    EXPECT_EQ(r.rgb(160, 40), rockrage_sprite_rgb(15));
    // At half size, 2 pixels in and 2 down reads source pixel (4, 4) of element 3 x 4 = 12.
    EXPECT_EQ(r.rgb(162, 42), rockrage_sprite_rgb(rockrage_pen(12, 4, 4)));
    EXPECT_EQ(r.rgb(169, 44), BLANK);
    EXPECT_EQ(r.rgb(162, 49), BLANK);
    // The repeat 256 lines up: cell rows 2 and 3 of the 32 x 32 (y 16-31).
    EXPECT_EQ(r.rgb(202, 20), rockrage_sprite_rgb(rockrage_pen(16 + 8, 2, 4)));
}

TEST(RockrageBoard, NoFrameInterruptWhileTheChipDisablesIt) {
    for (bool on : {false, true}) {
        RockrageScene s;
        // This write is the only difference between the two runs. Without it the count must be
        // exactly 0, so a frame interrupt that bypassed the chip's enable bit would be caught.
        if (on) s.main_steps = {step_write(REG + 0, IRQ_ON)};
        RunResult r = run_rockrage(s, 4);
        const int irqs = word(r, m6809_irq_count(rockrage_main_program(s)));
        if (on)
            EXPECT_GE(irqs, 3);
        else
            EXPECT_EQ(irqs, 0);
    }
}

TEST(RockrageScreen, LayerZeroCategoryOneCoversSpritesAndLayerOneLiesOverBoth) {
    RockrageScene s;
    add(s.main_steps, rockrage_sprite(0, 256 - 40, 0x01, 0x00, 40, 0x00, 0x80));   // over a category-0 tile
    add(s.main_steps, rockrage_sprite(1, 256 - 40, 0x01, 0x00, 80, 0x00, 0x80));   // under a category-1 tile
    // Placed at 118 and not 120 so that its pixels are out of step with the layer 1 tile at x 120.
    // At x 127 the tile has pen 0, while the sprite shows pixel 9, which is pixel 1 of element 5.
    add(s.main_steps, rockrage_sprite(2, 256 - 40, 0x01, 0x00, 118, 0x00, 0x80));  // under layer 1
    add(s.main_steps, rockrage_cell(0, 5, 5, 0x02, 0x00));
    // Attribute bit 7 puts the tile in category 1, which is drawn over the sprites.
    add(s.main_steps, rockrage_cell(0, 10, 5, 0x02, 0x80));
    add(s.main_steps, rockrage_cell(1, 15, 5, 0x03, 0x00));
    add(s.main_steps, {step_write(REG + 0, IRQ_ON)});
    RunResult r = run_rockrage(s);
    EXPECT_EQ(r.rgb(44, 44), rockrage_sprite_rgb(rockrage_pen(4, 4, 4)));
    EXPECT_EQ(r.rgb(84, 44), rockrage_tile_rgb(0, 0, rockrage_pen(2, 4, 4)));
    EXPECT_EQ(r.rgb(87, 44), rockrage_tile_rgb(0, 0, 0));  // pen 0 of the category-1 tile, opaque
    EXPECT_EQ(r.rgb(124, 44), rockrage_tile_rgb(1, 0, rockrage_pen(3, 4, 4)));
    EXPECT_EQ(r.rgb(127, 44), rockrage_sprite_rgb(rockrage_pen(5, 1, 4)));  // layer 1's pen 0 shows through
}

TEST(RockrageScreen, VideoRegisterBanksSpritesAtOnceAndRefetchesOnlyOnBits2And3) {
    RockrageScene s;
    add(s.main_steps, rockrage_sprite(0, 256 - 40, 0x05, 0x90, 40, 0x30, 0x80));  // 8 x 8, colour byte 0x80 + 1 << 4
    add(s.main_steps, rockrage_cell(0, 10, 10, 0x01, 0x00));
    add(s.main_steps, {step_write(0x2F00, 0x03), step_write(REG + 0, IRQ_ON)});
    std::vector<int> dirty;
    RunOptions ro;
    // Counts the tiles marked for refetching. The count has to be taken right after the register
    // write, before the next frame's drawing fetches the visible ones and clears their marks.
    auto count_dirty = [] {
        const Tilemap* t = K007342_tilemap(0);
        int n = 0;
        for (int i = 0; i < t->num_tiles; i++) n += t->dirty_vram[i] != 0;
        return n;
    };
    // Tiles outside the visible rows stay marked: count what the first write adds.
    ro.on_frame = at_frames({{3, [&] {
                                  const int before = count_dirty();
                                  // From 0x03 to 0x13 only bit 4 changes, so no new tile may be
                                  // marked. The later step to 0x17 changes bit 2 and must mark all
                                  // 2048.
                                  rockrage_vreg_w(0, 0x13);
                                  dirty.push_back(count_dirty() - before);
                              }},
                             {4, [&] {
                                  rockrage_vreg_w(0, 0x17);
                                  dirty.push_back(count_dirty());
                                  // Puts the register back so that the final picture and the last
                                  // check see 0x13 again.
                                  rockrage_vreg_w(0, 0x13);
                              }}});
    RunResult r = run_rockrage(s, 5, ro);
    ASSERT_EQ(dirty.size(), 2u);
    EXPECT_EQ(dirty[0], 0);
    EXPECT_EQ(dirty[1], 64 * 32);  // every tile of the map
    // vreg 0x13 from frame 3 on: code (5 | 0x13 x 512) x 4 + 1.
    const int code = (0x05 | 0x13 * 512) * 4 + 1;
    EXPECT_EQ(r.rgb(44, 44), rockrage_sprite_rgb(rockrage_pen(code % 8192, 4, 4)));
    EXPECT_EQ(rockrage_vreg, 0x13);
}

TEST(RockrageScreen, VregThreeSetsTheBankOfAttribute80Sprites) {
    RockrageScene s;
    // Attribute 0xA0 has bit 7 set and takes bank 3: (5 + 0x600) x 4 + 2 = 6166. The next sprite
    // has 0x20, with bit 7 clear, and stays in bank 0 at element 22.
    add(s.main_steps, rockrage_sprite(0, 256 - 40, 0x05, 0xA0, 40, 0x30, 0x80));
    add(s.main_steps, rockrage_sprite(1, 256 - 40, 0x05, 0x20, 80, 0x30, 0x80));
    add(s.main_steps, {step_write(0x2F00, 0x03), step_write(REG + 0, IRQ_ON)});
    RunResult r = run_rockrage(s);
    EXPECT_EQ(r.rgb(44, 44), rockrage_sprite_rgb(rockrage_pen((0x05 | 0x600) * 4 + 2, 4, 4)));
    EXPECT_EQ(r.rgb(84, 44), rockrage_sprite_rgb(rockrage_pen(0x05 * 4 + 2, 4, 4)));
}

TEST(RockrageBoard, IdleInputsReadZeroOnPortsTwoToFour) {
    RockrageScene s;
    s.main_steps = {step_write(REG + 0, IRQ_ON)};
    RunResult r = run_rockrage(s, 3);
    // Built from the same scene as the run, so the copy addresses match the program that was
    // executed.
    const M6809BoardScene m = rockrage_main_program(s);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 0)), 0xFF);  // coinage
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 1)), 0x7D);  // lives 3, demo sounds on
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 2)), 0xA0);  // only the switches
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 3)), 0x00);
    EXPECT_EQ(r.cpu_mem(0, m6809_copy(m, 4)), 0x00);
    EXPECT_EQ(input_list_problem(input_ports_rockrage), "");
}

TEST(RockrageSound, CommandStartsTheYm2151ToneAndTheSpeechPhrase) {
    // The register number must reach the YM2151 before its data, so each setting is a pair of
    // writes in this order.
    auto ym = [](std::vector<M6809Step>& p, uint8_t reg, uint8_t data) {
        p.push_back(step_write(0x6000, reg));
        p.push_back(step_write(0x6001, data));
    };
    {
        RockrageScene s;
        // Algorithm 7 sends all four operators straight to the output, so one operator alone can
        // make a plain tone. Key code 0x4A is the A at 440 Hz.
        ym(s.sound_irq_steps, 0x20, 0xC7);
        ym(s.sound_irq_steps, 0x28, 0x4A);
        for (uint8_t op : {0, 8, 16, 24}) {
            ym(s.sound_irq_steps, static_cast<uint8_t>(0x40 + op), 1);
            // Total level 0x7F silences an operator and 0 is loudest, so only the one at offset 24
            // is heard.
            ym(s.sound_irq_steps, static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
            ym(s.sound_irq_steps, static_cast<uint8_t>(0x80 + op), 0x1F);
        }
        // Keys on all four operators of channel 0. It comes last so that the note starts with its
        // pitch, levels and attack rates already set.
        ym(s.sound_irq_steps, 0x08, 0x78);
        s.main_steps = {step_write(0x2E80, 0x42)};
        RunResult r = run_rockrage(s, 10);
        EXPECT_EQ(r.cpu_mem(1, m6809_copy(rockrage_sound_program(s), 0)), 0x42);
        ASSERT_GT(r.pcm.size(), 1000u);
        EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate / 440.0, 0.3);
    }
    RockrageScene s;
    // The phrase byte goes out first and the start line is pulsed after it, 1 then 0.
    s.sound_irq_steps = {step_write(0x2000, 2), step_write(0x4000, 0x01), step_write(0x4000, 0x00)};
    // Sent late so that the early frames show the speech chip idle before the phrase begins.
    s.main_late = {step_write(0x2E80, 0x01)};
    s.main_steps = {step_write(REG + 0, IRQ_ON)};
    std::vector<uint32_t> busy;
    RunOptions ro;
    ro.on_frame = [&] { busy.push_back(rockrage_vlm5030_busy_r(0)); };
    RunResult r = run_rockrage(s, 20, ro);
    // Only the varying part of the signal is measured, so a constant offset does not pass for
    // speech.
    EXPECT_GT(rms(ac_part(r.pcm, 0)), 20.0);
    ASSERT_GE(busy.size(), 6u);
    EXPECT_EQ(busy[1], 0u);
    // The busy line must go through the whole cycle: 0 before the command, 1 in some frame, and 0
    // again by the last of the 20 frames.
    EXPECT_NE(std::find(busy.begin(), busy.end(), 1u), busy.end());
    EXPECT_EQ(busy.back(), 0u);
}

TEST(RockrageScreen, GoldenPicture) {
    RockrageScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 3) {
            add(s.main_steps, rockrage_cell(0, col, row, static_cast<uint8_t>(1 + (row + col) % 7),
                                            static_cast<uint8_t>((row % 4) | ((row % 5 == 0) ? 0x80 : 0))));
            // Layer 1 tiles stand one column to the right of layer 0's, on rows 2, 8, 14, 20 and
            // 26. The last column used is 30 + 1 = 31, still inside the 32 columns being filled.
            if (row % 6 == 2) add(s.main_steps, rockrage_cell(1, col + 1, row, 0x09, 0x02 | 0x10));
        }
    add(s.main_steps, rockrage_sprite(0, 256 - 60, 0x01, 0x00, 50, 0x00, 0x80));
    add(s.main_steps, rockrage_sprite(1, 256 - 120, 0x02, 0x10, 120, 0x40, 0x80));
    // Zoom 0x60 is below 0x80 and so enlarges: 16 pixels become about 21.
    add(s.main_steps, rockrage_sprite(2, 256 - 170, 0x03, 0x20, 190, 0x0C, 0x60));
    add(s.main_steps, {step_write(REG + 3, 6), step_write(REG + 4, 10), step_write(REG + 0, IRQ_ON)});
    RunOptions ro;
    ro.png_device_path = "\\rockrage.png";
    RunResult r = run_rockrage(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/rockrage_golden.png"), "");
}

TEST(RockrageFamily, BothSetsStartWithNoGoodDumpKnownAndAMissingFileIsNamed) {
    for (const char* game : {"rockrage", "rockragj"}) {
        RunOptions two;
        two.frames = 2;
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), two);
        EXPECT_EQ(r.result, 0) << game << r.output;
        // Blank regions must still start the game: files without a known good dump get a notice
        // only, and none may be reported as wrong.
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
    // An empty string means the helper found no problem.
    EXPECT_EQ(undumped_file_problem("rockrage", rockrage_images(RockrageScene{}), "620k04.6e"), "");
}

}  // namespace
