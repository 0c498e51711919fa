// The Loco-Motion family end to end: Loco-Motion by its own entry, Jungler
// and Commando by test entries (their game entries have no ROM list). The
// scrolled field and the panel, the sprites of each screen refresh, the
// radar dots, the NMI gate, the sound commands, the golden pictures and the
// family's entries.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/timeplt.h"
#include "boardvideo/rallyx.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/locomotn.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/rallyx_scenes.h"
#include "support/timeplt_scenes.h"

namespace {

using namespace vt;

// Runs small scenes on three boards through the normal game start and checks single pixels, CPU
// memory and whole pictures against values worked out here. SetUp swaps in a game list that also
// holds two test entries, both built on this ROM list of one file per region. A scene's board
// selects the entry, run() turns the scene into ROM images for it, and the tests read the finished
// result. Expected colours come from the same pattern helpers that describe the default scene, so
// a wrong cell shows up as a wrong colour.
const RomModule rom_test_board[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("snd", 0x0000, 0x1000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("gfx", 0x0000, 0x2000, 0),
    ROM_REGION(0x100, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("dots", 0x0000, 0x100, 0),
    ROM_REGION(0x160, MEMREGION_PROMS), ROM_LOAD("proms", 0x0000, 0x160, 0),
    ROM_LIST_END(),
};

// The name must match what name_of returns for the board, because run() finds the entry by name.
const GameEntry t_jungler = {"locomotn", &driver_root, "t_jungler", "t_jungler", "2026", "test", &machine_jungler,
                             input_ports_jungler, nullptr, rom_test_board, 5};
const GameEntry t_commsega = {"locomotn", &driver_root, "t_commsega", "t_commsega", "2026", "test",
                              &machine_commsega, input_ports_commsega, nullptr, rom_test_board, 5};

class LocomotnFamily : public ::testing::Test {
protected:
    void SetUp() override {
        list_ = program_list_with({&t_jungler, &t_commsega});
        // game_list points into list_, so list_ must not be resized or reassigned while a game can
        // run.
        game_list = list_.data();
        rallyx_reset_flip();
        timeplt_sound_reset_state();
    }
    // Restores the global before list_ is destroyed; a later test would otherwise search freed
    // memory.
    void TearDown() override { game_list = program_game_list; }

    static const char* name_of(RallyxBoard b) {
        return b == RallyxBoard::Jungler ? "t_jungler" : b == RallyxBoard::Commando ? "t_commsega" : "locomotn";
    }
    // Resets the flip state on each call, since one test may run a flipped scene after an
    // unflipped one. A failed start is recorded but does not stop the caller, which still gets the
    // result.
    RunResult run(const RallyxScene& s, int frames = 6, RunOptions ro = {}, const std::vector<uint8_t>& sound = {}) {
        rallyx_reset_flip();
        ro.frames = frames;
        const char* name = name_of(s.board);
        RunResult r = run_game(name, rallyx_images(game_list[find_game(name)], s, sound), ro);
        EXPECT_EQ(r.result, 0) << name << ": " << r.output;
        return r;
    }
    std::vector<const GameEntry*> list_;
};

// Clears all 32 x 32 cells of field and panel, so a pixel that no sprite, dot or added cell covers
// reads 0.
RallyxScene blank(RallyxBoard b) {
    RallyxScene s;
    s.board = b;
    s.field_video.assign(0x400, 0), s.field_attr.assign(0x400, 0);
    s.panel_video.assign(0x400, 0), s.panel_attr.assign(0x400, 0);
    return s;
}

TEST_F(LocomotnFamily, FieldScrollsAndPanelStaysOnEveryBoardInBothOrientations) {
    for (RallyxBoard b : {RallyxBoard::LocoMotion, RallyxBoard::Jungler, RallyxBoard::Commando})
        for (bool flip : {false, true}) {
            RallyxScene s;
            s.board = b;
            s.flip = flip;
            s.scrollx = 0x35, s.scrolly = 0x5A;
            RunResult r = run(s);
            // Screen position of the field's origin. With scroll 53 and 90 it is (-53, -106)
            // unflipped and (85, 74) flipped.
            const int xs = flip ? s.scrollx + 32 : -s.scrollx, ys = flip ? s.scrolly - 16 : -16 - s.scrolly;
            int wrong = 0;
            for (int y = 0; y < 224; y += 3)
                for (int x = 0; x < 288; x += 2) {
                    uint32_t want;
                    if (flip ? x < 64 : x >= 224) {
                        // The first visible row is cell row 2, and XOR 4 swaps the panel's halves.
                        // Unflipped (224, 0) gives cell 2 * 32 + 4 = 68; flipped (0, 0) becomes
                        // column 7, row 27 and gives 29 * 32 + 3 = 931.
                        int col = (flip ? x : x - 224) / 8, row = y / 8;
                        if (flip) col = 7 - col, row = 27 - row;
                        want = rallyx_colour(b, 1 + panel_k(static_cast<uint32_t>((row + 2) * 32 + (col ^ 4))));
                    } else {
                        // The mask wraps the 256-pixel field, also for negative differences.
                        // Unflipped (0, 0) gives column 53 / 8 = 6 and row 106 / 8 = 13.
                        int col = ((x - xs) & 255) / 8, row = ((y - ys) & 255) / 8;
                        if (flip) col = 31 - col, row = 31 - row;
                        want = rallyx_colour(b, 1 + field_k(static_cast<uint32_t>(row * 32 + col)));
                    }
                    // Counts every mismatch but prints only the first three, so a shifted picture
                    // does not flood the log.
                    if (r.rgb(x, y) != want && wrong++ < 3)
                        ADD_FAILURE() << name_of(b) << " flip " << flip << " at " << x << "," << y;
                }
            EXPECT_EQ(wrong, 0);
        }
}

TEST_F(LocomotnFamily, LocoMotionSpritesMirrorUnlessFlippedAndMove32Right) {
    const RallyxBoard L = RallyxBoard::LocoMotion;
    const uint32_t p1 = rallyx_code_rgb(L, 1, 1), p2 = rallyx_code_rgb(L, 1, 2), p3 = rallyx_code_rgb(L, 1, 3);
    RallyxScene s = blank(L);
    s.sprites = {{0x01, 101, 164, 1}};  // code 32, the marker: x 100, y 60
    RunResult r = run(s);
    // Unflipped, the marker's pen 3 corner is at the bottom right, with pen 1 eight pixels left
    // and pen 2 eight up: mirrored in both axes.
    EXPECT_EQ(r.rgb(115, 75), p3);
    EXPECT_EQ(r.rgb(107, 75), p1);
    EXPECT_EQ(r.rgb(115, 67), p2);
    EXPECT_EQ(r.rgb(100, 60), 0u);
    s.flip = true;
    RunResult f = run(s);
    // Flipped, the same corner is at the top left, and x is 100 + 32 = 132.
    EXPECT_EQ(f.rgb(132, 60), p3);
    EXPECT_EQ(f.rgb(140, 60), p1);
    EXPECT_EQ(f.rgb(132, 68), p2);
    EXPECT_EQ(f.rgb(115, 75), 0u);
}

TEST_F(LocomotnFamily, CommandoSkipsSpritesWithBit0ClearAndFlipsInY) {
    RallyxScene s = blank(RallyxBoard::Commando);
    // Byte 0x08 (code 2, solid) has bit 0 clear; byte 0x01 is code 32, the
    // marker, upside down since bit 1 is clear.
    s.sprites = {{0x08, 51, 164, 1}, {0x01, 101, 164, 1}};
    RunResult r = run(s);
    // The skipped sprite would fill x 50-65, y 60-75; the loop also checks a small margin around
    // it.
    for (int y = 58; y < 78; y++)
        for (int x = 48; x < 70; x++) ASSERT_EQ(r.rgb(x, y), 0u) << x << "," << y;
    EXPECT_EQ(r.rgb(100, 75), rallyx_code_rgb(RallyxBoard::Commando, 1, 3));
    EXPECT_EQ(r.rgb(108, 75), rallyx_code_rgb(RallyxBoard::Commando, 1, 1));
}

TEST_F(LocomotnFamily, JunglerPaintsBit5CellsIntoTheFieldUnderTheSprites) {
    RallyxScene s = blank(RallyxBoard::Jungler);
    // Cell (12, 10) with bit 5: at x 96-103, y 80 - 16 = 64-71 (no scroll).
    s.field_video[10 * 32 + 12] = 1, s.field_attr[10 * 32 + 12] = 0x20 | 0x40 | 3;
    // Overlaps the cell only at x 100-103, y 66-71, so (97, 65) must show the cell and (101, 67)
    // the sprite.
    s.sprites = {{33 << 2, 100, 225 - 66, 2}};  // solid, x 100-115, y 66-81
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(97, 65), rallyx_code_rgb(RallyxBoard::Jungler, 0x23, 1));
    EXPECT_EQ(r.rgb(101, 67), rallyx_code_rgb(RallyxBoard::Jungler, 2, 2));
}

TEST_F(LocomotnFamily, LocoMotionDots16To31UseTheAttributesOf0To15) {
    RallyxScene s = blank(RallyxBoard::LocoMotion);
    s.dots.assign(32, RallyxDot{0, 0xFF});
    s.dots[1] = {20, 100};
    s.dots[17] = {50, 100};
    s.dot_attr.assign(16, 0);
    s.dot_attr[1] = 0x08;  // no x bit 8, shape 0: element 7 (colour 17)
    const uint32_t dot = rallyx_colour(RallyxBoard::LocoMotion, 17);
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(20, 137), dot);
    // The far corner of the 4 x 4 dot 17. With an attribute of 0 it would sit 256 further right,
    // at x 306, outside the 288-pixel picture.
    EXPECT_EQ(r.rgb(53, 140), dot);
    s.flip = true;
    RunResult f = run(s);
    EXPECT_EQ(f.rgb(82, 137), dot) << "32 further right";
}

TEST_F(LocomotnFamily, NmisCountFramesWhileA181Holds1AndCommandsReachTheSoundCpu) {
    RallyxScene s = blank(RallyxBoard::LocoMotion);
    s.stop_after = 20;
    // The command is written before the trigger. 0, 1, 1 holds a single rise, so the sound CPU
    // must count one interrupt, not two.
    s.pokes = {{0xA100, 0x5C}, {0xA180, 0}, {0xA180, 1}, {0xA180, 1}};
    // Runs 40 frames although counting stops at 20, so the final count cannot simply be the run's
    // length.
    RunResult r = run(s, 40, {}, timeplt_sound_program(0x100, 0x8000));
    EXPECT_EQ(r.mem(RALLYX_COUNTER) | r.mem(RALLYX_COUNTER + 1) << 8, 20);
    EXPECT_EQ(r.cpu_mem(1, SOUND_IRQ_COUNT), 1);
    EXPECT_EQ(r.cpu_mem(1, SOUND_LATCH_COPY), 0x5C);
}

TEST_F(LocomotnFamily, GoldenPictures) {
    for (RallyxBoard b : {RallyxBoard::LocoMotion, RallyxBoard::Jungler, RallyxBoard::Commando}) {
        RallyxScene s;
        s.board = b;
        s.scrollx = 0x21, s.scrolly = 0x13;
        const uint8_t no_flip = b == RallyxBoard::Jungler ? 0x40 : 0;
        s.field_video.assign(0x400, 0), s.field_attr.assign(0x400, no_flip);
        // Leaves every third column empty. Elsewhere the pattern value picks tile 1-3 and the
        // colour: 7 gives tile 2, colour 2.
        for (uint32_t o = 0; o < 0x400; o++)
            if ((o & 31) % 3)
                s.field_video[o] = static_cast<uint8_t>(field_k(o) % 3 + 1),
                s.field_attr[o] = static_cast<uint8_t>(field_k(o) / 3 | no_flip);
        s.field_video[5 * 32 + 9] = 4, s.field_attr[5 * 32 + 9] = no_flip | 2;
        // Columns 9 and 12 are among the empty ones, so these two markers stand apart from the
        // pattern.
        s.field_video[8 * 32 + 12] = 4, s.field_attr[8 * 32 + 12] = 0x80 | 0x20 | 3;
        // Jungler keeps the sprite code above the two low bits, while the other boards pack it
        // differently: code 32 is byte 0x01 there. Byte 0x08 has bit 0 clear, so Commando leaves
        // that sprite out.
        if (b == RallyxBoard::Jungler)
            s.sprites = {{32 << 2, 80, 150, 1}, {(32 << 2) | 1, 110, 150, 3}, {33 << 2, 70, 146, 4}};
        else
            s.sprites = {{0x01, 80, 150, 1}, {0x03, 110, 150, 3}, {0x05, 70, 146, 4}, {0x08, 140, 120, 5}};
        s.dots = {{20, 60}, {120, 100}};
        s.dot_attr = {0x00, 0x0B};
        RunOptions ro;
        const std::string name = std::string(name_of(b)) + "_golden.png";
        ro.png_device_path = "\\" + name;
        RunResult r = run(s, 6, ro);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + name), "");
    }
}

TEST_F(LocomotnFamily, EntriesWithoutARomListRefuseToStart) {
    for (const char* name : {"gutangtn", "cottong", "jungler", "junglers", "commsega"})
        EXPECT_EQ(refusal_problem(name), "") << name;
}

TEST_F(LocomotnFamily, GameListOrderParentsAndFlags) {
    // Drops the list SetUp installed, so the order is checked on the program's own entries.
    game_list = program_game_list;
    const char* order[] = {"rallyx", "rallyxm", "nrallyx", "locomotn", "gutangtn", "cottong", "jungler",
                           "junglers", "commsega", "timeplt", "timepltc", "spaceplt", "psurge"};
    const int first = find_game("rallyx");
    ASSERT_GE(first, 0);
    // The entries must be consecutive; a game added to the family needs a new name in order and a
    // higher count here.
    for (int i = 0; i < 13; i++) EXPECT_STREQ(game_list[first + i]->name, order[i]);
    struct Row {
        const char* name;
        const char* parent;
        uint32_t flags;
        bool roms;
    };
    const Row rows[] = {
        {"rallyx", "", 0, true},           {"rallyxm", "rallyx", 0, true},    {"nrallyx", "", 0, true},
        {"locomotn", "", 5, true},         {"gutangtn", "locomotn", 5, false}, {"cottong", "locomotn", 5, false},
        {"jungler", "", 5, false},         {"junglers", "jungler", 5, false}, {"commsega", "", 5, false},
        {"timeplt", "", 6, true},          {"timepltc", "timeplt", 6, true},  {"spaceplt", "timeplt", 6, true},
        {"psurge", "", 5, true},
    };
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        ASSERT_GE(i, 0) << row.name;
        // Reads clone_of without a null check: a game with no parent must still point to an entry,
        // one with an empty name.
        EXPECT_STREQ(game_list[i]->clone_of->name, row.parent) << row.name;
        EXPECT_EQ(game_list[i]->flags, row.flags) << row.name;
        EXPECT_EQ(game_list[i]->rom != nullptr, row.roms) << row.name;
    }
}

}  // namespace
