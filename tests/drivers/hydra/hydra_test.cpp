// Hydra and Pit Fighter on their synthetic scene: the entries and their
// input lists, the missing-file message, the interrupts and the JSA link,
// objects by priority with each game's clip, the fifth playfield plane, the
// ADC, the checksum request, the OKIM6295 reaching the PCM, the EEPROM file.
// One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/hydra.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "drivers/hydra.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/hydra_scenes.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"
#include "video/gfxdecode.h"

namespace {

using namespace vt::hydra;

vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

vt::RunResult run(const char* game, const Scene& scene, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(game, regions(game, scene), ro);
}

uint32_t rgb(uint16_t word) {
    uint8_t r, g, b;
    atari_rgb666_decode(word, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TEST(HydraBoard, EntriesStartAndTheInputListsAreSound) {
    EXPECT_EQ(vt::input_list_problem(hydra_input_list), "");
    // One bit each is both a button and a start, as on the board.
    EXPECT_EQ(vt::input_list_problem(pitfight_input_list, {{0, 0x0040}, {1, 0x0040}, {1, 0x4000}}), "");
    for (const char* game : {"hydra", "hydrap", "pitfight", "pitfigh3"}) {
        const vt::RunResult r = run(game, {}, 3);
        ASSERT_EQ(r.result, 0) << game << r.output;
        const vt::M68kBoardScene s = layout();
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0) << game;
        EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 1)), r.frames_run, 1) << game;
        EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 2)), 1) << game;
        EXPECT_EQ(r.word(0, ANSWER) >> 8, 0x42) << game;
    }
    EXPECT_EQ(vt::undumped_file_problem("hydra", regions("hydra"), "hydra.8b.1"), "");
}

// Turned with Rotate Screen Right, the objects stay where the game put them.
TEST(HydraVideo, ObjectsByPriorityClippedToHydrasWidthAndGoldenPicture) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        vt::RunOptions ro;
        ro.rotate_right = turned;
        if (!turned) ro.png_device_path = "\\hydra.png";
        const vt::RunResult r = run("hydra", {}, 3, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // Every scroll pair after scanline 0's is invalid: the block stays put.
        vt::expect_probes(r,
                          {
                              {BLOCK_X + 1, BLOCK_Y, rgb(FIELD_RGB)},
                              {BLOCK_X, BLOCK_Y, rgb(FIFTH_RGB)},  // the fifth bit: pen 17
                              {BLOCK_X + BLOCK_W - 1, BLOCK_Y + BLOCK_H - 1, rgb(FIELD_RGB)},
                              {PAIR_X, PAIR_Y, rgb(RED_RGB)},
                              {PAIR_X + 8, PAIR_Y + 5, rgb(RED_RGB)},  // equal priority: object 0 on top
                              {PAIR_X + 16, PAIR_Y + 5, rgb(BLUE_RGB)},
                              {255, EDGE_Y, rgb(RED_RGB)},
                              {256, EDGE_Y, 0},  // clipped at 255
                              {20, 20, 0},       // priority 0
                              {20, 40, 0},       // scale 0
                          },
                          "hydra");
        if (turned) continue;
        ASSERT_FALSE(r.png.empty());
        EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/hydra_golden.png"), "");
    }
}

// A pair for scanline 96 switches to tile bank 1: the block's rows below
// are drawn again from bank 1, the rows above keep bank 0.
TEST(HydraVideo, ABankChangeRedrawsTheLowerBands) {
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        const uint16_t pair[2] = {0x8000, uint16_t(0x8000 | (96 << 6) | 1)};
        std::memcpy(hydra_alpha_ram + 2 * (12 * 64 + 48), pair, sizeof pair);
    }}});
    const vt::RunResult r = run("hydra", {}, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {BLOCK_X + 1, 95, rgb(FIELD_RGB)},
                          {BLOCK_X + 1, 96, rgb(BANK1_RGB)},
                          {BLOCK_X + 1, BLOCK_Y + BLOCK_H - 1, rgb(BANK1_RGB)},
                      },
                      "bank 1 from line 96");
}

TEST(HydraVideo, PitFighterClipsObjectsTo40Through295) {
    const vt::RunResult r = run("pitfight", {}, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {40 + PAIR_X, PAIR_Y, rgb(RED_RGB)},
                          {295, EDGE_Y, rgb(RED_RGB)},
                          {296, EDGE_Y, 0},
                      },
                      "pitfight");
}

TEST(HydraBoard, AdcFifthPlaneAndChecksums) {
    std::vector<uint32_t> adc;
    uint32_t stick = 0;
    uint32_t pixel0 = 0, pixel1 = 0;
    std::vector<uint16_t> after;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({
        {1, [&] {
            hydra_adc_select_w(6, 0);
            adc.push_back(hydra_adc_r(0));
            hydra_adc_select_w(0, 0);
            adc.push_back(hydra_adc_r(0));
            stick = (read_input_port(1) & 0xFF) << 8;
            const GraphicsSet* gfx = Machine->gfx[0];
            pixel0 = gfx->gfxdata[size_t(gfx->char_modulo)];
            pixel1 = gfx->gfxdata[size_t(gfx->char_modulo) + 1];
            const uint16_t request[5] = {15, 0, 0, 0, 0};
            std::memcpy(hydra_mo_ram, request, sizeof request);
            const uint16_t marker = 0xABCD;
            std::memcpy(hydra_mo_ram + 30, &marker, 2);
        }},
        {2, [&] {
            for (int i = 0; i < 16; i++) {
                uint16_t w;
                std::memcpy(&w, hydra_mo_ram + 2 * i, 2);
                after.push_back(w);
            }
        }},
    });
    const vt::RunResult r = run("hydra", {}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(adc, (std::vector<uint32_t>{0, stick}));  // channel 3 reads 0; channel 0 the stick's X
    EXPECT_EQ(stick, 0x8000u);                          // centred
    EXPECT_EQ(pixel0, 0x11u);
    EXPECT_EQ(pixel1, 0x01u);
    EXPECT_EQ(after, std::vector<uint16_t>(hydra_checksum_words, hydra_checksum_words + 16));
}

TEST(HydraBoard, TheOkiReachesThePcmAndTheEepromSurvivesARun) {
    Scene oki;
    oki.oki = true;
    const vt::RunResult loud = run("hydra", oki, 8);
    ASSERT_EQ(loud.result, 0) << loud.output;
    EXPECT_GT(vt::rms(vt::ac_part(loud.pcm, loud.pcm.size() / 4)), 50.0);

    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run("hydra", {}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ro.settings_saved = true;
    const vt::RunResult second = run("hydra", {}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
}

}  // namespace
