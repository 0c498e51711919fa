// The Galaxian board end to end: the synthetic program's screen (column
// scroll and colour, both flips, bullets, sprites, stars), the NMI count,
// inputs reaching RAM, the golden picture, and the entries without ROM lists.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/galaxian.h"
#include "core/driver.h"
#include "support/board_harness.h"
#include "support/galaxian_scenes.h"
#include "support/golden.h"
#include "support/probes.h"

namespace {

using namespace vt;

const GameEntry* galaxian_entry() { return game_list[find_game("galaxian")]; }

// The frame count in the options is overwritten by the frames argument. A failed start is reported
// with the program's output, and the result still goes back to the caller.
RunResult run_galaxian(const GalaxianScene& s, int frames = 12, RunOptions ro = {}) {
    ro.frames = frames;
    RunResult r = run_game("galaxian", galaxian_images(galaxian_entry(), s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(GalaxianScreen, ColumnsScrollAndTakeTheirColourUnderBothFlips) {
    // 0 is the plain screen, 1 flips x and 2 flips y; the two flips are not combined here.
    for (int flips = 0; flips < 3; flips++) {
        GalaxianScene s;
        s.flip_x = flips == 1;
        s.flip_y = flips == 2;
        RunResult r = run_galaxian(s);
        // This stops the test before the comparison if the picture is not the full 256 x 256,
        // since the expected colours are worked out in those coordinates.
        ASSERT_EQ(r.width * r.height, 256 * 256);
        const auto want = [&](int x, int y) { return galaxian_scene_rgb(x, y, s.flip_x, s.flip_y); };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "flips " + std::to_string(flips)), 0);
    }
}

TEST(GalaxianScreen, EighthBulletIsYellowTheOthersWhite) {
    GalaxianScene s;
    for (int i = 0; i < 8; i++) s.bullets.push_back({static_cast<uint8_t>(40 + 20 * i), static_cast<uint8_t>(60 + 10 * i)});
    for (bool fy : {false, true}) {
        s.flip_y = fy;
        RunResult r = run_galaxian(s);
        for (int i = 0; i < 8; i++) {
            const int x = 255 - (60 + 10 * i) - 3;
            const int y = fy ? 40 + 20 * i : 255 - (40 + 20 * i);
            const uint32_t want = i == 7 ? galaxian_star_rgb(15) : galaxian_star_rgb(63);
            // The expected colour is pinned to a literal as well, so an error in the star colour
            // helper cannot hide behind the same error in the picture.
            EXPECT_EQ(want, i == 7 ? 0xFFFF00u : 0xFFFFFFu);
            for (int dx = 0; dx < 3; dx++) EXPECT_EQ(r.rgb(x + dx, y), want) << "bullet " << i << " flip y " << fy;
            // The pixel to the right and the one below must be the scene again, which proves the
            // bullet three pixels wide and one line high.
            EXPECT_EQ(r.rgb(x + 3, y), galaxian_scene_rgb(x + 3, y, false, fy)) << i;
            EXPECT_EQ(r.rgb(x, y + 1), galaxian_scene_rgb(x, y + 1, false, fy)) << i;
        }
    }
}

TEST(GalaxianScreen, SpritesArePlacedFlippedAndClipped) {
    GalaxianScene s;
    s.sprites = {
        {140, 1, 2, 99},          // marker at (100, 100)
        {140, 1 | 0x40, 2, 139},  // (140, 100) mirrored left to right
        {140, 1 | 0x80, 2, 179},  // (180, 100) upside down
        {60, 2, 3, 0x0F},         // solid at x 16: the clip starts at 17
    };
    for (int screen = 0; screen < 2; screen++) {
        s.flip_x = screen == 1;
        RunResult r = run_galaxian(s);
        const uint32_t p1 = galaxian_code_rgb(2, 1), p2 = galaxian_code_rgb(2, 2), p3 = galaxian_code_rgb(2, 3);
        struct Probe {
            int x, y;
            uint32_t want;
        };
        // Screen flip x mirrors the sprite's place (x' = 240 - x) and its image.
        auto X = [&](int x, int dx) { return s.flip_x ? 240 - x + 15 - dx : x + dx; };
        // The marker has pen 3 in its top left corner, pen 1 to the right and pen 2 below, so
        // three probes tell the orientations apart. With the screen flipped, X(100, 0) is 240 -
        // 100 + 15 = 155 and X(100, 8) is 147.
        const Probe probes[] = {
            {X(100, 0), 100, p3},  {X(100, 8), 100, p1},  {X(100, 0), 108, p2},
            {X(140, 15), 100, p3}, {X(140, 0), 100, p1},  {X(140, 15), 108, p2},
            {X(180, 0), 115, p3},  {X(180, 8), 115, p1},  {X(180, 0), 104, p2},
        };
        for (const Probe& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), p.want) << p.x << "," << p.y << " flip " << screen;
        EXPECT_EQ(r.rgb(X(100, 5), 105), galaxian_scene_rgb(X(100, 5), 105, s.flip_x, false)) << "transparent pen";
        if (!s.flip_x) {
            EXPECT_EQ(r.rgb(16, 185), galaxian_scene_rgb(16, 185, false, false));
            EXPECT_EQ(r.rgb(17, 185), galaxian_code_rgb(3, 2));
        }
    }
}

TEST(GalaxianScreen, SpriteXByteFFIsScreenX0) {
    GalaxianScene s;
    s.sprites = {{60, 2, 3, 0xFF}};
    RunOptions ro;
    // Open the clip to the whole width after the first frame.
    ro.on_frame = [] { galaxian_sprite_clip = {0, 255, 16, 239}; };
    RunResult r = run_galaxian(s, 6, ro);
    // The place is the byte plus one, so 0xFF wraps from 256 to 0. The sprite covers columns 0 to
    // 15, and column 255 shows that no part of it stays at the right edge.
    for (int x : {0, 15}) EXPECT_EQ(r.rgb(x, 185), galaxian_code_rgb(3, 2)) << x;
    EXPECT_EQ(r.rgb(16, 185), galaxian_scene_rgb(16, 185, false, false));
    EXPECT_EQ(r.rgb(255, 185), galaxian_scene_rgb(255, 185, false, false));
}

// Blank characters over colour 0: the stars show. The scroll position counts
// frames from the stars' switch-on in the first frame; x = p / 2 moves half a
// pixel per frame.
TEST(GalaxianScreen, StarsMoveHalfAPixelPerFrame) {
    // One even and one odd count, so that both halves of the half-pixel step are covered.
    for (int frames : {20, 31}) {
        GalaxianScene s;
        s.video.assign(0x400, 0x40);
        s.attributes.assign(64, 0);
        int scroll = -1;
        RunOptions ro;
        ro.on_frame = [&scroll] { scroll = galaxian_stars_scrollpos; };
        RunResult r = run_galaxian(s, frames, ro);
        EXPECT_EQ(scroll, frames);
        ASSERT_EQ(galaxian_total_stars, GALAXIAN_MAX_STARS);
        int shown = 0;
        std::vector<bool> star(256 * 256, false);
        for (int i = 0; i < galaxian_total_stars; i++) {
            const GalaxianStar& st = galaxian_stars[i];
            const uint32_t p = static_cast<uint32_t>(st.x + frames);
            // The position p counts half pixels, and a star that passes 512 comes back on the next
            // line. With st.x 500 after 20 frames p is 520, so x is (520 - 512) / 2 = 4 and y is
            // st.y + 1.
            const int y = static_cast<int>((st.y + (p >> 9)) & 0xFF), x = static_cast<int>((p & 0x1FF) >> 1);
            if (y < 16 || y > 239 || (y & 1) == ((x >> 4) & 1)) continue;
            EXPECT_EQ(r.rgb(x, y), galaxian_star_rgb(st.color)) << x << "," << y;
            star[static_cast<size_t>(y * 256 + x)] = true;
            shown++;
        }
        // Without a minimum the loop above could pass by finding no star to compare.
        EXPECT_GT(shown, 40);
        int stray = 0;
        for (int y = 16; y < 240; y++)
            for (int x = 0; x < 256; x++)
                if (!star[static_cast<size_t>(y * 256 + x)] && r.rgb(x, y) != 0) stray++;
        EXPECT_EQ(stray, 0);
    }
}

TEST(GalaxianScreen, GoldenPicture) {
    GalaxianScene s;
    for (int i = 0; i < 8; i++) s.bullets.push_back({static_cast<uint8_t>(40 + 20 * i), static_cast<uint8_t>(60 + 10 * i)});
    s.sprites = {{140, 1, 2, 99}, {100, 2, 5, 150}, {180, 3 | 0xC0, 6, 40}};
    s.video.assign(0x400, 0x40);
    // Every fourth column keeps the blank character 0x40, so the stars stay visible between the
    // filled columns.
    for (int o = 0; o < 0x400; o++)
        if ((o & 31) % 4 != 0) s.video[static_cast<size_t>(o)] = galaxian_scene_tile(o & 31, o >> 5);
    // Offset 0x1A5 is 13 * 32 + 5: row 13, column 5.
    s.video[0x1A5] = 0x44;
    RunOptions ro;
    ro.png_device_path = "\\galaxian.png";
    // The stars move with the frame count, so another number of frames would no longer match the
    // stored picture.
    RunResult r = run_galaxian(s, 10, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/galaxian_golden.png"), "");
}

TEST(GalaxianBoard, NmiCountsFramesAndInputsReachRam) {
    // 90 frames: longer than the watchdog's second, which the NMI routine kicks.
    GalaxianScene s;
    RunResult r = run_galaxian(s, 90);
    const GalaxianRam ram = galaxian_ram(s);
    EXPECT_EQ(r.frames_run, 90);
    // The counter is two bytes, low byte first, and must equal the frames exactly: one NMI each,
    // with none lost or doubled.
    EXPECT_EQ(r.mem(ram.nmi_count) | r.mem(ram.nmi_count + 1) << 8, r.frames_run);
    EXPECT_EQ(r.mem(ram.irq_count), 0);

    RunOptions ro;
    // Each key is held for a few frames and then let go. The sticky bytes keep the bits seen at
    // some time during the run, while the copies hold the latest reading and so end at 0 for both
    // key ports.
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_LEFT, true}, {14, VK_LEFT, false},
               {12, VK_START1, true}, {15, VK_START1, false}};
    RunResult k = run_galaxian(s, 30, ro);
    // Active high: coin 1 (bit 0) and left (bit 2) were seen, start 1 (port 1
    // bit 0), nothing else; all released at the end.
    EXPECT_EQ(k.mem(ram.sticky(0)), 0x05);
    EXPECT_EQ(k.mem(ram.sticky(1)), 0x01);
    EXPECT_EQ(k.mem(ram.copy(0)), 0x00);
    EXPECT_EQ(k.mem(ram.copy(1)), 0x00);
    EXPECT_EQ(k.mem(ram.copy(2)), 0x04);  // the dip switches' defaults: 3 lives
}

TEST(GalaxianFamily, EntriesWithoutARomListRefuseToStart) {
    for (const char* name : {"galmidw", "pisces", "zigzag", "mooncrst", "kingbalj"})
        EXPECT_EQ(refusal_problem(name), "") << name;
}

TEST(GalaxianFamily, GameListOrderParentsAndFlags) {
    const int first = find_game("galaxian");
    ASSERT_GE(first, 0);
    EXPECT_STREQ(game_list[first - 1]->name, "jrpacman");
    const char* order[] = {"galaxian", "galmidw", "superg", "galaxb", "galapx"};
    for (int i = 0; i < 5; i++) EXPECT_STREQ(game_list[first + i]->name, order[i]);
    // Offset 42 fixes the length of the family's block: an entry added or dropped before kingbalj
    // moves it and fails here.
    EXPECT_STREQ(game_list[first + 42]->name, "kingbalj");
    struct Row {
        const char* name;
        const char* parent;
        uint32_t flags;
    };
    const Row rows[] = {
        {"galaxian", "", 5},     {"swarm", "galaxian", 5},   {"pacmanbl", "pacman", 6}, {"orbitron", "", 6},
        {"jumpbug", "", 5 | 8},  {"checkmaj", "checkman", 5 | 8}, {"mooncrgx", "mooncrst", 6},
        {"moonqsr", "", 5 | 8},  {"moonal2b", "moonal2", 5}, {"kingball", "", 5},
    };
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        ASSERT_GE(i, 0) << row.name;
        // An entry without a parent points at one with an empty name, so clone_of can be followed
        // without a null check and compares equal to "".
        EXPECT_STREQ(game_list[i]->clone_of->name, row.parent) << row.name;
        EXPECT_EQ(game_list[i]->flags, row.flags) << row.name;
        EXPECT_EQ(game_list[i]->rom != nullptr, std::string(row.name) == "galaxian") << row.name;
    }
}

}  // namespace
