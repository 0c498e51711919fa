// Legendary Wings family end to end on synthetic Z80 programs: the cached
// background and its scroll, sprites skipped at x or y 0 and moved by
// attribute bit 0, characters, the bank and the F80D counter; Trojan's far
// background from the ROM map (redrawn only when its offset or column
// changes, again in a second run), the near background split around the
// sprites, sprite flips of Trojan and Avengers, ADPCM commands; the vblank
// NMI of Legendary Wings and Trojan, no reset from F80D, the Avengers
// interrupt enable and sample test key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/lwings.h"
#include "core/driver.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/z80_board_scene.h"

extern const GameEntry driver_lwings;
extern const GameEntry driver_sectionz;
extern const GameEntry driver_trojan;
extern const GameEntry driver_avengers;

namespace {

using Pokes = std::vector<std::pair<uint16_t, uint8_t>>;

constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, YELLOW = 0xFFFF00;

void colour(Pokes& p, int n, uint16_t rgbx) {
    p.push_back({uint16_t(0xF000 + n), uint8_t(rgbx >> 8)});
    p.push_back({uint16_t(0xF400 + n), uint8_t(rgbx)});
}
void sprite(Pokes& p, int index, uint8_t code, uint8_t attr, uint8_t x, uint8_t y) {
    const uint16_t at = uint16_t(0xDE00 + 4 * index);
    p.insert(p.end(), {{at, code}, {uint16_t(at + 1), attr}, {uint16_t(at + 2), y}, {uint16_t(at + 3), x}});
}
void bg_cell(Pokes& p, int col, int row, uint8_t code, uint8_t attr) {
    p.push_back({uint16_t(0xE800 + 32 * col + row), code});
    p.push_back({uint16_t(0xEC00 + 32 * col + row), attr});
}

struct Scene {
    const GameEntry* game;
    vt::Z80BoardScene scene;
    uint8_t command = 0x30;
    bool ssg = true;  // false: the sound program's SSG writes go to RAM
};

vt::RegionImages regions(const Scene& s) {
    vt::RegionImages r = vt::blank_regions(s.game);
    vt::build_scene_program(s.scene, r[MEMREGION_CPU1]);
    r[MEMREGION_CPU1].resize(0x20000);
    for (int k = 0; k < 4; k++) r[MEMREGION_CPU1][0x10000 + 0x4000 * k] = uint8_t(0x50 + k);

    vt::SoundProgram sp;
    sp.ram = 0xC000;
    sp.command = 0xC800;
    sp.ay_address = s.ssg ? 0xE000 : 0xC100;
    sp.ay_data = s.ssg ? 0xE001 : 0xC101;
    vt::build_sound_program(sp, r[MEMREGION_CPU2]);
    r[MEMREGION_CPU2].resize(0x10000);

    const bool trojan = s.game->drv->gfxdecodeinfo[3].region >= 0;
    // Characters: element 1 pen 1, the rest pen 3 (transparent).
    vt::encode_gfx_set(r, s.game, 0, [](int code, int, int) { return code == 1 ? 1 : 3; });
    // Background: element 1 solid pen 1; element 2 pen 5 on its left half, pen 1 on its right.
    vt::encode_gfx_set(r, s.game, 1, [](int code, int x, int) { return code == 1 ? 1 : code == 2 ? (x < 8 ? 5 : 1) : 0; });
    // Sprites: element 1 solid pen 2; element 3 pen 2 in its top-left quarter only.
    vt::encode_gfx_set(r, s.game, 2, [](int code, int x, int y) {
        return code == 1 || (code == 3 && x < 8 && y < 8) ? 2 : 15;
    });
    if (trojan) {
        vt::encode_gfx_set(r, s.game, 3, [](int code, int, int) { return code == 1 ? 3 : 0; });
        // Far-background map: tile 1 at row 1, column 2 of the image F805 = 1.
        std::vector<uint8_t>& map = r[MEMREGION_GFX5];
        map[32 + 2048 + 4] = 1;
        // Sample 2's bytes: codes swinging up and down.
        std::vector<uint8_t>& samples = r[MEMREGION_CPU3];
        for (int i = 0; i < 0x502; i++) samples[0x12AB + i] = 0x7F;
    }
    return r;
}

Scene lwings_setup() {
    Scene s{&driver_lwings, {}};
    vt::Z80BoardScene& sc = s.scene;
    sc.ram = 0xC000;
    Pokes& p = sc.pokes;
    colour(p, 1, 0xF000);        // background code 0, pen 1
    colour(p, 384 + 2, 0x0F00);  // sprite code 0, pen 2
    colour(p, 512 + 1, 0x00F0);  // character code 0, pen 1
    bg_cell(p, 2, 3, 1, 0);      // at (32, 48) in the background
    p.insert(p.end(), {{0xF808, 16}, {0xF809, 0}});  // scrolled 16 pixels left
    sprite(p, 0, 1, 0x00, 100, 100);
    sprite(p, 1, 1, 0x00, 0, 120);    // x 0: skipped
    sprite(p, 2, 1, 0x00, 60, 0);     // y 0: skipped
    sprite(p, 3, 1, 0x01, 248, 150);  // bit 0: x = 248 - 256
    p.push_back({uint16_t(0xE000 + 25 + 32 * 20), 1});  // character at column 25, row 20
    p.push_back({0xF80E, 0x04});                        // bank 2
    p.push_back({0xF80C, s.command});
    sc.reads = {0xF808, 0xF809, 0xF80B, 0xF80C, 0x8000, 0xF80D};
    return s;
}

class Lwings : public ::testing::Test {
protected:
    void SetUp() override { lwings_reset_state(); }
};

TEST_F(Lwings, SyntheticProgramsDriveTheBoard) {
    const Scene s = lwings_setup();
    vt::RunOptions ro;
    ro.frames = 30;
    ro.color_depth = 16;
    ro.png_device_path = "\\lwings.png";
    ro.keys = {{5, vt::VK_COIN1, true}, {5, vt::VK_RIGHT, true}};
    vt::RunResult r = vt::run_game("lwings", regions(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    EXPECT_EQ(r.rgb(20, 52), RED);   // background cell, 16 pixels to the left
    EXPECT_EQ(r.rgb(36, 52), 0u);
    EXPECT_EQ(r.rgb(105, 105), GREEN);
    EXPECT_NE(r.rgb(4, 124), GREEN);   // x 0
    EXPECT_NE(r.rgb(64, 12), GREEN);   // y 0
    EXPECT_EQ(r.rgb(3, 154), GREEN);   // 256 to the left: only its right half shows
    EXPECT_NE(r.rgb(250, 154), GREEN);
    EXPECT_EQ(r.rgb(203, 163), BLUE);

    const vt::Z80BoardScene& sc = s.scene;
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 0)), 0xBF);  // coin 1
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 1)), 0xFE);  // P1 right
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 2)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 3)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 4)), 0x52);  // bank 2
    // F80D read once an interrupt: 0, 1, ... 15, 0, ...
    const int irqs = vt::cpu_word(r, 0, vt::scene_irq_count(sc));
    EXPECT_NEAR(irqs, r.frames_run, 1);
    ASSERT_GT(irqs, 16);
    EXPECT_EQ(r.cpu_mem(0, vt::board_scene_copy(sc, 5)), (irqs - 1) & 15);
    EXPECT_EQ(vt::cpu_word(r, 0, vt::scene_nmi_count(sc)), 0);

    EXPECT_NEAR(vt::cpu_word(r, 1, 0xC002), 4 * r.frames_run, 4);
    EXPECT_EQ(r.cpu_mem(1, 0xC004), s.command);
    const double want = r.pcm_rate * 16.0 * s.command / 750000.0;
    EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), want, want * 0.02);

    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/lwings_golden.png"), "");
}

Scene trojan_setup(const GameEntry* game, uint8_t sprite_attr) {
    Scene s{game, {}};
    vt::Z80BoardScene& sc = s.scene;
    sc.ram = 0xC000;
    Pokes& p = sc.pokes;
    colour(p, 3, 0xFF00);          // far background code 0, pen 3
    colour(p, 256 + 5, 0xF000);    // near background code 0, pen 5
    colour(p, 256 + 1, 0xF0F0);    // and pen 1
    colour(p, 640 + 2, 0x0F00);    // sprite code 0, pen 2
    colour(p, 768 + 1, 0x00F0);    // character code 0, pen 1
    p.insert(p.end(), {{0xF805, 1}, {0xF804, 5}});
    bg_cell(p, 6, 4, 2, 0x08);  // split: pens 4-11 in front
    bg_cell(p, 8, 4, 2, 0x00);  // all behind
    sprite(p, 0, 1, 0x00, 96, 64);
    sprite(p, 1, 1, 0x00, 128, 64);
    sprite(p, 2, 3, sprite_attr, 160, 100);
    p.push_back({uint16_t(0xE000 + 25 + 32 * 20), 1});
    p.push_back({0xF80E, 0x08});  // Avengers: interrupts on
    p.push_back({0xF80C, s.command});
    return s;
}

TEST_F(Lwings, TrojanLayersAroundTheSprites) {
    const Scene s = trojan_setup(&driver_trojan, 0x00);
    vt::RunOptions ro;
    ro.frames = 20;
    ro.color_depth = 16;
    ro.png_device_path = "\\trojan.png";
    vt::RunResult r = vt::run_game("trojan", regions(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // The far tile at row 1, column 2, moved left by F804's low nibble.
    EXPECT_EQ(r.rgb(28, 20), YELLOW);
    EXPECT_EQ(r.rgb(42, 20), YELLOW);
    EXPECT_EQ(r.rgb(45, 20), 0u);
    // Attribute bit 3: pen 5 over the sprite, pen 1 behind it; without it
    // the sprite covers both.
    EXPECT_EQ(r.rgb(100, 70), RED);
    EXPECT_EQ(r.rgb(108, 70), GREEN);
    EXPECT_EQ(r.rgb(132, 70), GREEN);
    EXPECT_EQ(r.rgb(140, 70), GREEN);
    EXPECT_EQ(r.rgb(203, 163), BLUE);
    EXPECT_EQ(trojan_far_redraws, 1);
    EXPECT_EQ(vt::cpu_word(r, 0, 0xC002), r.frames_run);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/trojan_golden.png"), "");

    // A second run in the same process draws the far background on its first frame.
    ro.frames = 1;
    ro.png_device_path.clear();
    vt::RunResult again = vt::run_game("trojan", regions(s), ro);
    ASSERT_EQ(again.result, 0) << again.output;
    EXPECT_EQ(again.rgb(28, 20), YELLOW);
}

// Which quarter of sprite element 3 (drawn at 160, 100) shows its pixels:
// Trojan always flips y and flips x by bit 4; Avengers flips y when bit 4 is
// clear and never x.
TEST_F(Lwings, SpriteFlipsOfTrojanAndAvengers) {
    struct Case {
        const GameEntry* game;
        uint8_t attr;
        int x, y;  // a pixel of the quarter drawn
    } cases[] = {
        {&driver_trojan, 0x00, 164, 112},
        {&driver_trojan, 0x10, 172, 112},
        {&driver_avengers, 0x00, 164, 112},
        {&driver_avengers, 0x10, 164, 104},
    };
    for (const Case& c : cases) {
        lwings_reset_state();
        vt::RunOptions ro;
        ro.frames = 4;
        ro.sound = false;
        ro.color_depth = 16;
        vt::RunResult r = vt::run_game(c.game->name, regions(trojan_setup(c.game, c.attr)), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        int drawn = 0;
        for (int y = 100; y < 116; y++)
            for (int x = 160; x < 176; x++) drawn += r.rgb(x, y) == GREEN;
        EXPECT_EQ(drawn, 64) << c.game->name << " " << int(c.attr);
        EXPECT_EQ(r.rgb(c.x, c.y), GREEN) << c.game->name << " " << int(c.attr);
    }
}

// The far background is redrawn when F805 x 32 or F804's high nibble
// changes; F804's low nibble only moves it.
TEST_F(Lwings, FarBackgroundRedrawsOnlyOnOffsetOrColumn) {
    struct Case {
        uint16_t address;
        uint8_t value;
        int redraws;
        int x;  // where the far tile's left edge lands (-1: gone)
    } cases[] = {
        {0xF804, 0x09, 1, 23},
        {0xF804, 0x15, 2, 11},
        {0xF805, 0x02, 2, -1},
    };
    for (const Case& c : cases) {
        lwings_reset_state();
        Scene s = trojan_setup(&driver_trojan, 0);
        s.scene.late_pokes = {{c.address, c.value}};
        s.scene.late_frame = 5;
        vt::RunOptions ro;
        ro.frames = 12;
        ro.sound = false;
        ro.color_depth = 16;
        vt::RunResult r = vt::run_game("trojan", regions(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(trojan_far_redraws, c.redraws) << c.value;
        int left = -1;
        for (int x = 0; x < 64 && left < 0; x++)
            if (r.rgb(x, 20) == YELLOW) left = x;
        EXPECT_EQ(left, c.x) << int(c.value);
    }
}

// A command with bit 3 set (and not 0xFF) plays its sample; others do not.
TEST_F(Lwings, TrojanCommandsPlayAdpcmSamples) {
    const struct {
        uint8_t command;
        bool plays;
    } cases[] = {{0x0A, true}, {0x02, false}, {0xFF, false}};
    for (const auto& c : cases) {
        Scene s = trojan_setup(&driver_trojan, 0);
        s.command = c.command;
        s.scene.pokes.back().second = c.command;
        s.ssg = false;
        vt::RunOptions ro;
        ro.frames = 20;
        ro.capture_memory = false;
        vt::RunResult r = vt::run_game("trojan", regions(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const double level = vt::rms(vt::ac_part(r.pcm, 0, r.pcm.size()));
        if (c.plays)
            EXPECT_GT(level, 500.0) << int(c.command);
        else
            EXPECT_LT(level, 50.0) << int(c.command);
    }
}

// Legendary Wings and Trojan: the RST 10h every frame, and the NMI at vblank
// only while F80E bit 3 is set: none with it clear, one a frame with it set,
// none more once a later write clears it.
TEST_F(Lwings, VblankNmiFollowsBankBit3) {
    struct Case {
        const GameEntry* game;
        uint8_t bank;
        bool cleared_later;
    };
    for (const Case& c : {Case{&driver_lwings, 0x04, false}, Case{&driver_lwings, 0x0C, false},
                          Case{&driver_lwings, 0x0C, true}, Case{&driver_trojan, 0x00, false},
                          Case{&driver_trojan, 0x08, false}, Case{&driver_trojan, 0x0C, true}}) {
        SCOPED_TRACE(std::string(c.game->name) + " bank " + std::to_string(c.bank) +
                     (c.cleared_later ? " cleared" : ""));
        lwings_reset_state();
        Scene s = c.game == &driver_lwings ? lwings_setup() : trojan_setup(c.game, 0);
        for (auto& [address, value] : s.scene.pokes)
            if (address == 0xF80E) value = c.bank;
        if (c.cleared_later) {
            // The copies routine runs at every NMI and IRQ: the 6th call is in the third frame.
            s.scene.late_pokes = {{0xF80E, 0x04}};
            s.scene.late_frame = 6;
        }
        vt::RunOptions ro;
        ro.frames = 20;
        ro.sound = false;
        vt::RunResult r = vt::run_game(c.game->name, regions(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const int irqs = vt::cpu_word(r, 0, vt::scene_irq_count(s.scene));
        const int nmis = vt::cpu_word(r, 0, vt::scene_nmi_count(s.scene));
        EXPECT_NEAR(irqs, r.frames_run, 1);
        if (!(c.bank & 0x08)) {
            EXPECT_EQ(nmis, 0);
        } else if (c.cleared_later) {
            EXPECT_GE(nmis, 2);
            EXPECT_LE(nmis, 4);
        } else {
            EXPECT_NEAR(nmis, r.frames_run, 1);
        }
    }
}

// The NMI is off at machine start: a run whose program never writes F80E,
// after one that left bit 3 set, takes none.
TEST_F(Lwings, VblankNmiIsOffAtMachineStart) {
    for (const GameEntry* game : {&driver_lwings, &driver_trojan}) {
        SCOPED_TRACE(game->name);
        lwings_reset_state();
        vt::RunOptions ro;
        ro.frames = 6;
        ro.sound = false;
        Scene s = game == &driver_lwings ? lwings_setup() : trojan_setup(game, 0);
        for (auto& [address, value] : s.scene.pokes)
            if (address == 0xF80E) value = 0x0C;
        vt::RunResult first = vt::run_game(game->name, regions(s), ro);
        ASSERT_EQ(first.result, 0) << first.output;
        ASSERT_GT(vt::cpu_word(first, 0, vt::scene_nmi_count(s.scene)), 0);

        std::erase_if(s.scene.pokes, [](const auto& p) { return p.first == 0xF80E; });
        vt::RunResult r = vt::run_game(game->name, regions(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_NEAR(vt::cpu_word(r, 0, vt::scene_irq_count(s.scene)), r.frames_run, 1);
        EXPECT_EQ(vt::cpu_word(r, 0, vt::scene_nmi_count(s.scene)), 0);
    }
}

// Nothing resets a program that writes F80D once and never again: 150
// frames, well past a second, run without a restart on the four boards.
TEST_F(Lwings, NoResetWhenF80DWritesStop) {
    for (const GameEntry* game : {&driver_lwings, &driver_sectionz, &driver_trojan, &driver_avengers}) {
        SCOPED_TRACE(game->name);
        lwings_reset_state();
        Scene s = game == &driver_lwings || game == &driver_sectionz ? lwings_setup() : trojan_setup(game, 0);
        s.game = game;
        s.scene.pokes.push_back({0xF80D, 0x00});
        vt::RunOptions ro;
        ro.frames = 150;
        ro.sound = false;
        vt::RunResult r = vt::run_game(game->name, regions(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // A reset starts the core's frame count again, and the program's
        // interrupt count with it.
        EXPECT_GE(r.frames_run, 150);
        EXPECT_NEAR(vt::cpu_word(r, 0, vt::scene_irq_count(s.scene)), r.frames_run, 1);
    }
}

// Avengers: no main interrupt while bank bit 3 is clear, one IRQ and one
// NMI a frame when it is set.
TEST_F(Lwings, AvengersInterruptsFollowBankBit3) {
    for (uint8_t bank : {uint8_t(0x00), uint8_t(0x08)}) {
        lwings_reset_state();
        Scene s = trojan_setup(&driver_avengers, 0);
        s.scene.pokes[s.scene.pokes.size() - 2].second = bank;
        vt::RunOptions ro;
        ro.frames = 20;
        ro.sound = false;
        vt::RunResult r = vt::run_game("avengers", regions(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const int irqs = vt::cpu_word(r, 0, vt::scene_irq_count(s.scene));
        const int nmis = vt::cpu_word(r, 0, vt::scene_nmi_count(s.scene));
        if (bank) {
            EXPECT_NEAR(irqs, r.frames_run, 1);
            EXPECT_NEAR(nmis, r.frames_run, 1);
        } else {
            EXPECT_EQ(irqs, 0);
            EXPECT_EQ(nmis, 0);
        }
    }
}

// The sample test key: one step per press, taken at its release; the frames
// go on while it is held.
TEST_F(Lwings, AvengersSampleTestStepsOncePerPress) {
    const Scene s = trojan_setup(&driver_avengers, 0);
    vt::RunOptions ro;
    ro.frames = 40;
    ro.sound = false;
    ro.color_depth = 16;
    ro.png_device_path = "\\avengers.png";
    ro.keys = {{5, 'S', true}, {20, 'S', false}, {25, 'S', true}, {27, 'S', false}};
    vt::RunResult r = vt::run_game("avengers", regions(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(avengers_test_sample, 2);
    EXPECT_GE(r.frames_run, 40);
    EXPECT_NEAR(vt::cpu_word(r, 0, vt::scene_irq_count(s.scene)), r.frames_run, 1);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/avengers_golden.png"), "");
}

}  // namespace
