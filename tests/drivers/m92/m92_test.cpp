// Irem M92 board end to end on synthetic V33 programs: playfields, split
// classes and sprites by probes, bands drawn at raster interrupts (one line
// too), playfield 3 off, the status port, banks, the EEPROM window,
// nbbatman's patch, the idle-loop speed-ups, the F1 raster toggle and the
// entries that start or refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardlogic/m92.h"
#include "boardvideo/m92.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m92_scenes.h"
#include "ui/ui.h"

extern const GameEntry driver_nbbatman;
extern const GameEntry driver_leaguemn;

namespace {

uint8_t pen(int set, int n, int x, int y) {
    return set == 0 ? vt::m72_tile_pen(n, x, y) : vt::m72_sprite_pen(n, x, y);
}

constexpr uint32_t PALETTE = 0xF8800;
void colour(vt::V33Scene& s, int c, int r, int g, int b, uint32_t palette = PALETTE) {
    const uint16_t w = vt::xbgr555(r, g, b);
    s.pokes.push_back({palette + 2 * uint32_t(c), uint8_t(w)});
    s.pokes.push_back({palette + 2 * uint32_t(c) + 1, uint8_t(w >> 8)});
}
void tile(vt::V33Scene& s, uint32_t page, int col, int row, int code, uint8_t b2, uint8_t b3) {
    const uint32_t at = 0xD0000 + page + 4 * uint32_t(col) + 256 * uint32_t(row);
    s.pokes.push_back({at, uint8_t(code)}), s.pokes.push_back({at + 1, uint8_t(code >> 8)});
    s.pokes.push_back({at + 2, b2}), s.pokes.push_back({at + 3, b3});
}
void sprite(vt::V33Scene& s, int index, int x, int y, int code, uint8_t b1, uint8_t b4, uint8_t b5) {
    const uint32_t at = 0xF8000 + 8 * uint32_t(index);
    const int sy = 496 - y, sx = x + 16;
    const uint8_t b[8] = {uint8_t(sy), uint8_t(((sy >> 8) & 1) | b1), uint8_t(code), uint8_t(code >> 8), b4, b5,
                          uint8_t(sx), uint8_t(sx >> 8)};
    for (int i = 0; i < 8; i++) s.pokes.push_back({at + uint32_t(i), b[i]});
}

// Playfield 3 red with a green stripe down column 30, a marker on playfield
// 2, two class-1 tiles on playfield 1 around a pass-0 sprite, and a 2-wide
// flipped sprite.
vt::V33Scene picture_scene() {
    vt::V33Scene s;
    colour(s, 17, 31, 0, 0), colour(s, 18, 0, 31, 0);
    colour(s, 33, 0, 0, 31), colour(s, 34, 31, 31, 0), colour(s, 35, 31, 31, 31);
    colour(s, 48 + 5, 31, 0, 31), colour(s, 48 + 9, 0, 31, 31);
    for (int p = 1; p < 16; p++) colour(s, 64 + p, 2 * p, 31 - p, p);
    s.fills.push_back({0xD8000, 4096, 1, 1});
    for (int row = 0; row < 64; row++) tile(s, 0x8000, 30, row, 2, 1, 0);
    tile(s, 0x4000, 20, 30, 16, 2, 0);
    tile(s, 0x0000, 25, 25, 5, 0x83, 0);  // class 1, pen 5: behind the sprite
    tile(s, 0x0000, 26, 26, 9, 0x83, 0);  // class 1, pen 9: in front
    sprite(s, 0, 200, 200, 1, 0, 4, 0);
    sprite(s, 1, 300, 260, 1, 0x08, 4, 1);  // two columns, flip x: codes 9 then 1
    s.pokes.push_back({0xF9000, 254});      // two entries
    s.start = {{0x98, 0x00}, {0x9A, 0x01}, {0x9C, 0x02}};
    s.pokes.push_back({0xF9800, 0});        // sprite DMA
    return s;
}

uint32_t sprite_rgb(int p) { return vt::rgb555(2 * p, 31 - p, p); }

TEST(M92, GunforcePictureAndInterrupts) {
    m92_video_reset_state();
    vt::RunOptions ro;
    ro.frames = 10;
    ro.capture_ranges = {{0, 0xE2000, 0xE203F}};
    ro.png_device_path = "\\gunforce.png";
    ro.keys = {{6, vt::VK_START1, true}, {6, vt::VK_LEFT, true}};  // held to the end
    vt::RunResult r = vt::run_game("gunforce", vt::v33_images("gunforce", picture_scene(), pen), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, 0xE0000 + vt::V33_VBLANKS), r.frames_run, 2);
    EXPECT_EQ(r.word(0, 0xE0000 + vt::V33_RASTERS), 0);
    EXPECT_EQ(r.word(0, 0xE0000 + vt::V33_SPRITES), 1);
    // No sound section: the PCM stays silent.
    EXPECT_FALSE(r.pcm.empty());
    EXPECT_TRUE(std::all_of(r.pcm.begin(), r.pcm.end(), [](int16_t v) { return v == 0; }));
    // Port 2 read at line 248: the vblank phase clears bit 7.
    EXPECT_EQ(r.ram(0, 0xE0000 + vt::V33_INPUTS + 2), 0x7E);  // and start 1 held
    EXPECT_EQ(r.ram(0, 0xE0000 + vt::V33_INPUTS + 0), 0xFD);  // left held
    const uint32_t red = vt::rgb555(31, 0, 0);
    EXPECT_EQ(r.rgb(150, 150), red);
    EXPECT_EQ(r.rgb(240 + 4, 150), vt::rgb555(0, 31, 0));  // playfield 3 scrolls 4 right
    EXPECT_EQ(r.rgb(160 + 2, 240), vt::rgb555(31, 31, 31));  // marker (0, 0), 2 right
    EXPECT_EQ(r.rgb(165 + 2, 240), vt::rgb555(0, 0, 31));
    EXPECT_EQ(r.rgb(165 + 2, 245), red);
    EXPECT_EQ(r.rgb(202, 202), sprite_rgb(2));   // pen 5 of class 1 is behind
    EXPECT_EQ(r.rgb(210, 210), vt::rgb555(0, 31, 31));  // pen 9 in front
    EXPECT_EQ(r.rgb(214, 202), sprite_rgb(2));
    // Stored x 316: the first column (code) at 316, the second (code + 8) at 300.
    EXPECT_EQ(r.rgb(318, 262), sprite_rgb(2));
    EXPECT_EQ(r.rgb(302, 262), sprite_rgb(1 + 9 % 15));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gunforce_golden.png"), "");
}

// Sprite-buffer mode 0 takes (256 - control byte 0) entries: 0 gives none,
// 0xFF only entry 0.
TEST(M92, SpriteControlByteCountsTheEntries) {
    for (uint8_t count_byte : {uint8_t(0x00), uint8_t(0xFF)}) {
        m92_video_reset_state();
        vt::V33Scene s = picture_scene();
        for (auto& [address, value] : s.pokes)
            if (address == 0xF9000) value = count_byte;
        vt::RunOptions ro;
        ro.frames = 6;
        ro.sound = false;
        vt::RunResult r = vt::run_game("gunforce", vt::v33_images("gunforce", s, pen), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(202, 202), count_byte ? sprite_rgb(2) : vt::rgb555(31, 0, 31)) << int(count_byte);
        EXPECT_EQ(r.rgb(302, 262), vt::rgb555(31, 0, 0)) << int(count_byte);
    }
}

TEST(M92, StatusBit7IsOneOnTheVblankMachines) {
    for (const char* game : {"bmaster", "mysticri", "lethalth", "psoldier"}) {
        m92_video_reset_state();
        vt::V33Scene s;
        s.vector_base = std::string(game) == "bmaster" || std::string(game) == "mysticri" ? 128 : 32;
        vt::RunOptions ro;
        ro.frames = 4;
        ro.capture_ranges = {{0, 0xE2000, 0xE203F}};
        vt::RunResult r = vt::run_game(game, vt::v33_images(game, s, nullptr), ro);
        ASSERT_EQ(r.result, 0) << game << r.output;
        EXPECT_GE(r.word(0, 0xE0000 + vt::V33_VBLANKS), 2) << game;
        EXPECT_EQ(r.ram(0, 0xE0000 + vt::V33_INPUTS + 2), 0xFF) << game;
    }
}

// The raster routine moves playfield 3 by 8 and the raster line to the next
// line, then by 16: line 201 is a band of its own.
TEST(M92, RasterBandsIncludingASingleLine) {
    m92_video_reset_state();
    vt::V33Scene s = picture_scene();
    s.vblank_ports = {{0x94, 0}, {0x9E, 0x48}, {0x9F, 0x01}};
    s.raster_ports_a = {{0x94, 8}, {0x9E, 0x49}};
    s.raster_ports_b = {{0x94, 16}};
    vt::RunOptions ro;
    ro.frames = 8;
    ro.sound = false;
    ro.capture_ranges = {{0, 0xE2000, 0xE203F}};
    vt::RunResult r = vt::run_game("gunforce", vt::v33_images("gunforce", s, pen), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, 0xE0000 + vt::V33_RASTERS), 2 * r.word(0, 0xE0000 + vt::V33_VBLANKS), 2);
    const uint32_t green = vt::rgb555(0, 31, 0);
    EXPECT_EQ(r.rgb(244, 328), green);
    EXPECT_EQ(r.rgb(236, 329), green);
    EXPECT_NE(r.rgb(244, 329), green);
    EXPECT_EQ(r.rgb(228, 330), green);
    EXPECT_NE(r.rgb(236, 330), green);
}

TEST(M92, RasterAt248RaisesTheRasterVectorNotTheVblankOne) {
    m92_video_reset_state();
    vt::V33Scene s = picture_scene();
    s.start.push_back({0x9E, 0x78}), s.start.push_back({0x9F, 0x01});
    vt::RunOptions ro;
    ro.frames = 8;
    ro.sound = false;
    ro.capture_ranges = {{0, 0xE2000, 0xE203F}};
    vt::RunResult r = vt::run_game("gunforce", vt::v33_images("gunforce", s, pen), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.word(0, 0xE0000 + vt::V33_RASTERS), 5);
    EXPECT_EQ(r.word(0, 0xE0000 + vt::V33_VBLANKS), 0);
    EXPECT_EQ(r.rgb(244, 375), vt::rgb555(0, 31, 0));  // drawn down to line 248
}

TEST(M92, PlayfieldThreeOffFillsTheBandAndF1TogglesTheRaster) {
    m92_video_reset_state();
    vt::V33Scene s = picture_scene();
    s.start = {{0x98, 0x00}, {0x9A, 0x01}, {0x9C, 0x12}, {0x9E, 0x48}, {0x9F, 0x01}};
    vt::RunOptions ro;
    ro.frames = 14;
    ro.sound = false;
    ro.capture_ranges = {{0, 0xE2000, 0xE203F}};
    ro.keys = {{4, 112, true}, {6, 112, false}};
    int message_frames = 0, raster_enable_after = -1;
    ro.on_frame = [&] {
        if (current_frame_number() == 8) message_frames = ui_message_frames_left(), raster_enable_after = m92_raster_enable;
    };
    vt::RunResult r = vt::run_game("gunforce", vt::v33_images("gunforce", s, pen), ro);
    m92_raster_enable = 1;
    ui_frame_state_reset();  // the message would carry into the next run
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NE(r.rgb(150, 150), vt::rgb555(31, 0, 0));
    EXPECT_EQ(r.rgb(150, 150), r.rgb(244, 150));  // the stripe is gone too
    EXPECT_EQ(r.rgb(202, 202), sprite_rgb(2));
    EXPECT_EQ(raster_enable_after, 0);
    EXPECT_GT(message_frames, 0);
    EXPECT_LT(r.word(0, 0xE0000 + vt::V33_RASTERS), r.word(0, 0xE0000 + vt::V33_VBLANKS));
}

// majtitl2's 0x180000-byte program: bank 1 follows port 0x20 only, and a
// window past the region reads 0xFF; the EEPROM window reads region 0x9A
// one byte per word; bmaster has no EEPROM.
TEST(M92, BanksAndTheEepromWindow) {
    m92_video_reset_state();
    vt::V33Scene s;
    s.rom_bytes = {{0x110000, 0x22}, {0x160000, 0x66}};  // 0xA0000 lies past the loaded files: 0
    s.pokes = {{0xF000A, 0x77}};
    s.start = {{0x1A0000, 0}, {0x20, 1}, {0x1A0000, 0}, {0x21, 2}, {0x1A0000, 0}, {0x20, 6},
               {0x1A0000, 0}, {0x20, 7}, {0x1A0000, 0}, {0x1F000A, 0}, {0x1F000B, 0}};
    vt::RunOptions ro;
    ro.frames = 3;
    ro.capture_ranges = {{0, 0xE2000, 0xE203F}};
    vt::RunResult r = vt::run_game("majtitl2", vt::v33_images("majtitl2", s, nullptr), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GT(r.word(0, 0xE0000 + vt::V33_VBLANKS), 0);
    const uint8_t want[] = {0x00, 0x22, 0x22, 0x66, 0xFF, 0x77, 0x77};
    for (int i = 0; i < 7; i++) EXPECT_EQ(r.ram(0, 0xE0000 + vt::V33_READS + i), want[i]) << i;

    vt::V33Scene b;
    b.start = {{0x1F0000, 0}, {0x20, 7}, {0x1A0000, 0}};
    vt::RunResult rb = vt::run_game("bmaster", vt::v33_images("bmaster", b, nullptr), ro);
    ASSERT_EQ(rb.result, 0) << rb.output;
    EXPECT_EQ(rb.ram(0, 0xE0000 + vt::V33_READS), 0xFF);
    EXPECT_EQ(rb.ram(0, 0xE0000 + vt::V33_READS + 1), 0xFF);
}

TEST(M92, NbbatmanPatchesOnEveryCoinWrite) {
    std::vector<const GameEntry*> list = vt::program_list_with({&driver_nbbatman});
    game_list = list.data();
    m92_video_reset_state();
    vt::V33Scene s;
    s.vblank_ports = {{0x02, 0x00}};
    vt::RunOptions ro;
    ro.frames = 8;
    ro.capture_ranges = {{0, 0xE2000, 0xE203F}};
    std::vector<uint8_t> before;
    ro.on_frame = [&] {
        uint8_t* rom = memory_region_base(MEMREGION_CPU1);
        if (current_frame_number() != 5 || !rom) return;
        before = {rom[0x830], rom[0x831], rom[0x1840], rom[0x1841]};
        rom[0x830] = rom[0x831] = rom[0x1840] = rom[0x1841] = 0x11;
    };
    vt::RunResult r = vt::run_game("nbbatman", vt::v33_images("nbbatman", s, nullptr), ro);
    game_list = program_game_list;
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(before, (std::vector<uint8_t>{0x90, 0x90, 0x90, 0x90}));
    for (uint32_t a : {0x830u, 0x831u, 0x1840u, 0x1841u}) EXPECT_EQ(r.cpu_mem(0, a), 0x90) << a;
    // The kludge's extra interrupt at call 6 of every frame.
    EXPECT_NEAR(r.word(0, 0xE0000 + vt::V33_FOURTH), r.word(0, 0xE0000 + vt::V33_VBLANKS), 1);
}

// Each speed-up idles its loop once an interrupt when its condition holds;
// the loop otherwise runs thousands of rounds a frame.
TEST(M92, SpeedUpsSuspendAtTheirProgramCounters) {
    struct Case {
        const char* game;
        int vector_base;
        uint32_t pc;
        uint16_t read;
        std::vector<std::pair<uint32_t, uint8_t>> pokes;
        uint16_t added_word;  // 0: none
    };
    const Case cases[] = {
        {"lethalth", 32, 0x1F4, 0x1E, {{0xE001E, 2}}, 0},
        {"gunforce", 128, 0x40A, 0x61D1, {}, 0x6542},
        {"hook", 128, 0x55BA, 0x12, {}, 0},
        {"uccops", 128, 0x900FF, 0x3A03, {}, 0x3F28},
        {"rtypeleo", 32, 0x307A3, 0x32, {{0xE0032, 2}}, 0},
        {"inthunt", 128, 0x858, 0x25F, {}, 0xB892},
        {"psoldier", 32, 0x2DAE, 0x1AEC, {{0xE1AEC, 1}, {0xE1AEA, 1}}, 0},
        {"lethalth", 32, 0x1F4, 0x1E, {{0xE001E, 1}}, 0},  // condition false
    };
    for (size_t i = 0; i < std::size(cases); i++) {
        const Case& c = cases[i];
        m92_video_reset_state();
        vt::V33Scene s;
        s.vector_base = c.vector_base;
        s.pokes = c.pokes;
        s.idle_pc = c.pc;
        s.idle_read = c.read;
        vt::RunOptions ro;
        ro.frames = 6;
        ro.sound = false;
        ro.capture_ranges = {{0, 0xE0000, 0xEFFFF}};
        vt::RunResult r = vt::run_game(c.game, vt::v33_images(c.game, s, nullptr), ro);
        ASSERT_EQ(r.result, 0) << c.game << r.output;
        const int loops = r.word(0, 0xE0000 + vt::V33_LOOPS);
        const bool idles = i + 1 < std::size(cases);
        if (idles) {
            EXPECT_LT(loops, 300 * r.frames_run) << c.game;
            EXPECT_GT(loops, 0) << c.game;
        } else {
            EXPECT_GT(loops, 3000 * r.frames_run) << c.game;
        }
        if (c.added_word) {
            EXPECT_GT(r.word(0, 0xE0000 + c.added_word), 0) << c.game;
        }
    }
}

TEST(M92Entries, ClonesRefuseAndInputListsAreSound) {
    for (const char* name : {"thndblst", "gunforcu", "hooku", "gunhohki", "uccopsj", "skingame", "skingam2", "kaiteids"})
        EXPECT_EQ(vt::refusal_problem(name), "") << name;
    std::vector<const GameEntry*> list = vt::program_list_with({&driver_leaguemn});
    game_list = list.data();
    EXPECT_EQ(vt::refusal_problem("leaguemn"), "");
    game_list = program_game_list;
    for (const char* name : {"bmaster", "lethalth", "gunforce", "hook", "mysticri", "uccops", "rtypeleo", "majtitl2",
                             "inthunt", "psoldier"}) {
        const int i = vt::find_game(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(vt::input_list_problem(game_list[i]->input_ports), "") << name;
        EXPECT_EQ(vt::input_list_ports(game_list[i]->input_ports), 8) << name;
    }
    EXPECT_EQ(vt::input_list_problem(driver_nbbatman.input_ports), "");
}

}  // namespace
