// The Pac-Man board end to end: the synthetic program's screen (character
// layout, colours from the PROMs, sprites, flip screen), the interrupt count,
// inputs reaching RAM, the sound's tone, and the entries without ROM lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/driver.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/pacman_scenes.h"
#include "video/png.h"

namespace {

using namespace vt;

// The video RAM offset shown at screen cell (column, row) of the 36 x 28 screen.
uint32_t offset_at(int col, int row) {
    if (col >= 34) return static_cast<uint32_t>((col - 34) * 32 + row + 2);
    if (col <= 1) return static_cast<uint32_t>((col + 30) * 32 + row + 2);
    return static_cast<uint32_t>((row + 2) * 32 + col - 2);
}

uint32_t colour_rgb(int code, int pen) { return prom_rgb(scene_colour_prom(scene_lookup(code, pen))); }

// The background colour at a screen pixel (no flip).
uint32_t background(int x, int y) {
    const uint32_t o = offset_at(x / 8, y / 8);
    return colour_rgb(scene_colour(o), tile_pen(scene_tile(o), x % 8, y % 8));
}

RunResult run_pacman(const SceneOptions& o, int frames = 20, std::vector<KeyEvent> keys = {}) {
    RunOptions ro;
    ro.frames = frames;
    ro.keys = std::move(keys);
    RunResult r = run_game("pacman", pacman_images(o), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(PacmanScreen, EveryCellOfThe36By28LayoutShowsItsVideoRamByte) {
    for (bool flip : {false, true}) {
        SceneOptions o;
        o.flip = flip;
        RunResult r = run_pacman(o);
        ASSERT_EQ(r.width * r.height, 288 * 224);
        int wrong = 0;
        for (int row = 0; row < 28; row++)
            for (int col = 0; col < 36; col++) {
                const uint32_t off = flip ? offset_at(35 - col, 27 - row) : offset_at(col, row);
                if (off == MARKER_OFFSET) continue;
                const uint32_t want = colour_rgb(scene_colour(off), scene_tile(off));
                if (r.rgb(col * 8 + 4, row * 8 + 4) != want && wrong++ < 5)
                    ADD_FAILURE() << "flip " << flip << " cell " << col << "," << row << " offset " << off;
            }
        EXPECT_EQ(wrong, 0);
        // The marker tile at column 5, row 3: pen 3 at its top-left corner, pen 1
        // along the top, pen 2 down the left; flip screen turns the cell round.
        int cx = 5 * 8, cy = 3 * 8;
        auto at = [&](int dx, int dy) {
            return flip ? r.rgb((35 - 5) * 8 + 7 - dx, (27 - 3) * 8 + 7 - dy) : r.rgb(cx + dx, cy + dy);
        };
        EXPECT_EQ(at(0, 0), colour_rgb(1, 3)) << flip;
        EXPECT_EQ(at(5, 0), colour_rgb(1, 1)) << flip;
        EXPECT_EQ(at(0, 5), colour_rgb(1, 2)) << flip;
        EXPECT_EQ(at(4, 4), colour_rgb(1, 0)) << flip;
    }
}

// Sprites ignore flip screen: the same probes hold with it on.
TEST(PacmanScreen, SpritesArePlacedFlippedWrappedAndStacked) {
    for (bool flip : {false, true}) {
        SceneOptions o;
        o.flip = flip;
        o.sprites.resize(8);
        o.sprites[7] = {1, 2, false, false, 172, 81};  // marker at (100, 50)
        o.sprites[6] = {1, 2, true, false, 142, 81};   // (130, 50), mirrored left to right
        o.sprites[5] = {1, 2, false, true, 112, 81};   // (160, 50), upside down
        o.sprites[4] = {1, 2, true, true, 82, 81};     // (190, 50), both
        o.sprites[3] = {2, 3, false, false, 0, 131};   // x 272: clipped, its copy at 16
        o.sprites[2] = {1, 2, false, false, 172, 151};  // (100, 120) drawn one line lower
        o.sprites[1] = {2, 4, false, false, 72, 181};  // (200, 151), behind entry 0
        o.sprites[0] = {3, 5, false, false, 64, 181};  // (208, 151)
        RunResult r = run_pacman(o);

        const uint32_t p1 = colour_rgb(2, 1), p2 = colour_rgb(2, 2), p3 = colour_rgb(2, 3);
        struct Probe {
            int x, y;
            uint32_t want;
        };
        const Probe probes[] = {
            {100, 50, p3}, {108, 50, p1}, {115, 50, p1}, {100, 58, p2}, {100, 65, p2},  // plain
            {145, 50, p3}, {130, 50, p1}, {145, 60, p2},                                  // flip x
            {160, 65, p3}, {170, 65, p1}, {160, 50, p2},                                  // flip y
            {205, 65, p3}, {190, 65, p1}, {205, 50, p2},                                  // both
            {16, 100, colour_rgb(3, 2)}, {31, 115, colour_rgb(3, 2)},                     // wrapped copy
            {100, 121, p3}, {101, 121, p1},                                               // first sprites: y + 1
            {200, 151, colour_rgb(4, 2)}, {207, 166, colour_rgb(4, 2)},                  // entry 1
            {208, 151, colour_rgb(5, 1)}, {215, 166, colour_rgb(5, 1)},                  // entry 0 in front
        };
        for (const Probe& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), p.want) << p.x << "," << p.y << " flip " << flip;
        // Transparent pens and what lies outside the sprites show the characters.
        if (!flip) {
            for (auto [x, y] : {std::pair{105, 55}, {100, 120}, {280, 105}, {272, 100}, {15, 100}, {224, 151}}) {
                EXPECT_EQ(r.rgb(x, y), background(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(PacmanScreen, WritesToTheMirrorsReachVideoAndColourRam) {
    SceneOptions o;
    o.extra_pokes = {{0xC100, 4}, {0xC500, 7}};  // offset 0x100: column 2, row 6
    RunResult r = run_pacman(o);
    EXPECT_EQ(r.rgb(16, 48), colour_rgb(7, 3));
    EXPECT_EQ(r.rgb(17, 48), colour_rgb(7, 1));
    EXPECT_EQ(r.rgb(16, 49), colour_rgb(7, 2));
}

TEST(PacmanScreen, GoldenPicture) {
    SceneOptions o;
    o.sprites.resize(8);
    o.sprites[7] = {1, 2, false, false, 172, 81};
    o.sprites[4] = {1, 6, true, true, 82, 81};
    o.sprites[0] = {2, 5, false, false, 64, 181};
    RunOptions ro;
    ro.frames = 10;
    ro.png_device_path = "\\pacman.png";
    RunResult r = run_game("pacman", pacman_images(o), ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pacman_golden.png"), "");
    // The device's frame buffer shows the picture too: mostly coloured pixels.
    ASSERT_EQ(r.frame_buffer.size(), 240u * 320u);
    EXPECT_GT(std::count_if(r.frame_buffer.begin(), r.frame_buffer.end(), [](uint16_t p) { return p != 0; }),
              224 * 288 / 2);
}

// The snapshot key (F12) writes the game's screen as a PNG into the device's
// snapshot folder, named after the game.
TEST(PacmanScreen, SnapshotKeyWritesThePictureOfTheScreen) {
    SceneOptions o;
    o.sprites.resize(1);
    o.sprites[0] = {1, 2, false, false, 172, 81};
    RunOptions ro;
    ro.frames = 10;
    ro.keys = {{6, 123, true}, {7, 123, false}};
    ro.png_device_path = "\\last.png";
    ro.fetch_device_path = "\\Program Files\\VornCE3\\snap\\pacman.png";
    RunResult r = run_game("pacman", pacman_images(o), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_FALSE(r.fetched.empty()) << "no snapshot written";
    PngInfo snap, last;
    ASSERT_TRUE(png_read_memory(r.fetched.data(), r.fetched.size(), &snap));
    ASSERT_TRUE(png_read_memory(r.png.data(), r.png.size(), &last));
    // The scene stands still, so the snapshot is the last frame's picture.
    EXPECT_EQ(snap.width * snap.height, 288u * 224u);
    EXPECT_EQ(snap.width, last.width);
    EXPECT_EQ(snap.color_type, 3);
    EXPECT_EQ(std::memcmp(snap.image, last.image, static_cast<size_t>(snap.rowbytes) * snap.height), 0);
    EXPECT_EQ(std::memcmp(snap.palette, last.palette, 3u * static_cast<size_t>(snap.num_palette)), 0);
    for (PngInfo* p : {&snap, &last}) {
        std::free(p->image);
        std::free(p->palette);
        std::free(p->trans);
        std::free(p->zlist);
    }
}

TEST(PacmanBoard, InterruptsCountFramesAndInputsReachRam) {
    // 90 frames: longer than the watchdog's second, which the interrupt kicks.
    RunResult r = run_pacman(SceneOptions{}, 90,
                             {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_UP, true}, {14, VK_UP, false},
                              {12, VK_START1, true}, {15, VK_START1, false}});
    const BoardAddresses& a = pacman_addresses();
    SynthProgram p = pacman_program(SceneOptions{});
    EXPECT_EQ(r.frames_run, 90);
    // Three frames to the acknowledgement, one cleared, one of game information
    // before its key, four cleared.
    EXPECT_EQ(r.start_frame, 9);
    EXPECT_EQ(r.mem(a.counter) | r.mem(a.counter + 1) << 8, r.frames_run);
    // Active low: coin 1 (bit 5) and up (bit 0) were seen pressed, nothing else.
    EXPECT_EQ(r.mem(sticky_address(p, 0)), 0xFF & ~0x21);
    EXPECT_EQ(r.mem(sticky_address(p, 1)), 0xFF & ~0x20);  // start 1
    EXPECT_EQ(r.mem(port_copy_address(p, 0)), 0xFF);       // all released at the end
    EXPECT_EQ(r.mem(port_copy_address(p, 2)), 0xC9);       // the dip switches' defaults
}

// The speed-up switch is off: a ROM holding either pair gets the original
// bytes every frame; a ROM holding neither is never touched.
TEST(PacmanBoard, SpeedupPatchRestoresTheOriginalBytes) {
    struct Case {
        uint8_t a, b, want_a, want_b;
    };
    for (const Case& c : {Case{0xBE, 0x00, 0xBE, 0x00}, Case{0x01, 0xBD, 0xBE, 0x00}, Case{0x01, 0x00, 0x01, 0x00}}) {
        SceneOptions o;
        o.rom_bytes = {{0x180B, c.a}, {0x1FFD, c.b}};
        RunResult r = run_pacman(o, 5);
        EXPECT_EQ(r.mem(0x180B), c.want_a) << int(c.a) << "," << int(c.b);
        EXPECT_EQ(r.mem(0x1FFD), c.want_b) << int(c.a) << "," << int(c.b);
    }
}

TEST(PacmanSound, VoiceZeroPlaysTheRegisterPitchAndIsSilentWhenDisabled) {
    SceneOptions o;
    RunResult r = run_pacman(o, 60);
    ASSERT_EQ(r.pcm_rate, 11025);
    ASSERT_GT(r.pcm.size(), 11025u / 2);
    // 4817 x 96000 / 2^20 Hz at 11025 samples a second.
    const double want = 11025.0 / (4817.0 * 96000.0 / 1048576.0);
    const size_t n = r.pcm.size();
    EXPECT_NEAR(mean_period(r.pcm, n / 3, n), want, want * 0.01);

    o.sound_enable = false;
    RunResult quiet = run_pacman(o, 60);
    ASSERT_GT(quiet.pcm.size(), 11025u / 2);
    for (size_t i = 0; i < quiet.pcm.size(); i++) ASSERT_EQ(quiet.pcm[i], 0) << i;

    // With the menu's sound off the machine runs without a sample rate and queues nothing.
    RunOptions off;
    off.frames = 20;
    off.sound = false;
    RunResult none = run_game("pacman", pacman_images(SceneOptions{}), off);
    EXPECT_EQ(none.result, 0) << none.output;
    EXPECT_TRUE(none.pcm.empty());
    EXPECT_EQ(none.mem(pacman_addresses().counter), 20);
}

TEST(PacmanBoard, ZippedRomsRunTheSameProgram) {
    RunOptions ro;
    ro.frames = 10;
    ro.zip = true;
    RunResult r = run_game("pacman", pacman_images(SceneOptions{}), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.mem(pacman_addresses().counter), 10);
}

TEST(PacmanFamily, GameListOrderParentsAndFlags) {
    const char* first[] = {"pacman", "pacmanjp", "pacmanm", "npacmod"};
    for (int i = 0; i < 4; i++) {
        ASSERT_NE(game_list[i], nullptr);
        EXPECT_STREQ(game_list[i]->name, first[i]);
    }
    struct Row {
        const char* name;
        const char* parent;
        uint32_t flags;
        bool has_roms;
    };
    const Row rows[] = {
        {"pacman", "", 5, true},          {"pacmod", "pacman", 5, false},    {"maketrax", "crush", 6 | 8, false},
        {"ponpoko", "", 0, false},        {"jumpshot", "", 0xD, false},      {"pengo", "", 5 | 8, true},
        {"pengo2u", "pengo", 5, false},   {"jrpacman", "", 5 | 8, true},
    };
    for (const Row& r : rows) {
        const int i = find_game(r.name);
        ASSERT_GE(i, 0) << r.name;
        EXPECT_STREQ(game_list[i]->clone_of->name, r.parent) << r.name;
        EXPECT_EQ(game_list[i]->flags, r.flags) << r.name;
        EXPECT_EQ(game_list[i]->rom != nullptr, r.has_roms) << r.name;
    }
}

TEST(PacmanFamily, EntriesWithoutARomListRefuseToStart) {
    for (const char* name : {"pacmod", "mspacman", "pengo2u", "alibaba"}) {
        RunOptions ro;
        ro.frames = 5;
        // The parent's files are there; the clone must not take them.
        RunResult r = run_game(name, pacman_images(SceneOptions{}), ro);
        EXPECT_EQ(r.result, 1) << name;
        EXPECT_NE(r.output.find("is not known"), std::string::npos) << name << ": " << r.output;
        EXPECT_EQ(r.frames_run, 0) << name;
    }
}

}  // namespace
