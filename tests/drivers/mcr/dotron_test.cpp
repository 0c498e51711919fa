// Discs of Tron end to end: the game picture inside the 800 x 600 screen
// with and without the backdrop, black tile pixels letting it through, the
// lamp levels of the lit rows, the trackball's aim buttons, CTC trigger 2,
// the speech board's command, the non-volatile window, the sets and the
// input list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "boardlogic/6821pia.h"
#include "boardsound/mcr.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "drivers/mcr.h"
#include "drivers/mcr3_scroll.h"
#include "support/artwork_files.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mcr_scenes.h"
#include "support/temp_root.h"

namespace {

using namespace vt;

class Dotron : public ::testing::Test {
protected:
    void SetUp() override {
        dotron_reset_file_state();
        mcr_sound_reset_file_state();
    }
};

RunResult run(const McrScene& s, int frames = 5, RunOptions o = {}, const char* game = "dotron") {
    o.frames = frames;
    RunResult r = run_game(game, mcr_images(game, s), o);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

const McrLayout LAYOUT = mcr_layout("dotron");

// Colour 0 black (its even byte written last); every cell tile 0 (pen 0)
// except cells (5, 5) and (6, 5), tile 5.
McrScene black_scene() {
    McrScene s;
    s.video.assign(0x800, 0);
    s.video[2 * (5 * 32 + 5)] = 5;
    s.video[2 * (5 * 32 + 6)] = 5;
    s.pokes = {{0xF800, 0x00}};
    return s;
}

// An 80 x 60 backdrop (shown 10 x 10 a pixel): colour 1 left of x 40, else
// colour 0.
constexpr uint8_t BACK[2][3] = {{40, 200, 60}, {100, 50, 120}};
std::vector<uint8_t> backdrop_png() {
    return make_palette_png(80, 60, {{BACK[0][0], BACK[0][1], BACK[0][2]}, {BACK[1][0], BACK[1][1], BACK[1][2]}},
                            [](int x, int) { return x < 40 ? 1 : 0; });
}
uint32_t rgb(const uint8_t* c, int factor = 1) {
    auto f = [factor](int v) { return static_cast<uint32_t>(std::min(255, v * factor)); };
    return f(c[0]) << 16 | uint32_t(c[1]) << 8 | f(c[2]);  // green stays
}

// Both sets start; the list passes; without the picture only the game area
// at (144, 40) is drawn, the rest stays black.
TEST_F(Dotron, StartsWithoutItsBackdrop) {
    for (const char* game : {"dotron", "dotrone"}) {
        RunResult r = run(McrScene{}, 4, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(mcr_count(r, LAYOUT), r.frames_run) << game;
    }
    EXPECT_EQ(input_list_problem(game_list[find_game("dotron")]->input_ports), "");
    EXPECT_EQ(dotron_backdrop(), nullptr);

    RunResult r = run(McrScene{});
    const std::vector<uint8_t> pal = mcr_standard_palette(McrBoard::mcr3);
    EXPECT_EQ(r.rgb(144, 40), mcr_colour(McrBoard::mcr3, pal, mcr_standard_tile(0)));
    EXPECT_EQ(r.rgb(655, 519), mcr_colour(McrBoard::mcr3, pal, mcr_standard_tile(29 * 32 + 31)));
    for (const auto& [x, y] : {std::pair{143, 40}, std::pair{656, 519}, std::pair{300, 39}, std::pair{300, 520},
                               std::pair{10, 590}})
        EXPECT_EQ(r.rgb(x, y), 0u) << x << "," << y;
}

// With the picture, black tile pixels show it and other pens hide it; the
// surround shows it everywhere; its first 138 rows take the lamp level:
// lights 1 level 1 (red and blue doubled) every frame, lights 2 levels 0 and
// 1 in turn, lights 3 levels 1 and 2.
TEST_F(Dotron, BackdropShowsThroughBlackAndTheLampsLightItsTop) {
    ArtworkRoot root("dotron", {{"dotron.png", backdrop_png()}});
    struct Case {
        uint8_t port4;
        int even_factor, odd_factor;  // on even and odd frame numbers
    };
    for (const Case& c : {Case{0x00, 1, 1}, Case{0x40, 2, 2}, Case{0x80, 1, 2}, Case{0xC0, 2, 3}}) {
        SCOPED_TRACE(c.port4);
        dotron_reset_file_state();
        McrScene s = black_scene();
        s.port_writes = {{0x04, c.port4}};
        RunOptions o;
        o.root = root.dir;
        std::map<int, uint32_t> lit;  // frame -> colour of the lit copy of colour 0
        bool loaded = false;
        o.on_frame = [&lit, &loaded] {
            uint8_t r, g, b;
            loaded = dotron_backdrop() != nullptr;
            if (!Machine->pens) return;
            host_pen_query(Machine->pens[64 + 95], &r, &g, &b);
            lit[current_frame_number()] = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
        };
        RunResult r = run(s, 6, o);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(r.rgb(500, 300), rgb(BACK[0]));   // black tile pixel, below the lit rows
        EXPECT_EQ(r.rgb(100, 300), rgb(BACK[1]));   // surround
        EXPECT_NE(r.rgb(144 + 80, 40 + 80), rgb(BACK[0]));  // tile 5 hides it
        EXPECT_NE(r.rgb(144 + 100, 40 + 90), rgb(BACK[0]));
        const int last = r.frames_run;
        // The last frame shown is frame last - 1 (the counter moved on as the run ended).
        const uint32_t want = rgb(BACK[0], (last - 1) % 2 ? c.odd_factor : c.even_factor);
        EXPECT_EQ(r.rgb(500, 100), want);           // a lit row through a black tile
        EXPECT_EQ(r.rgb(700, 20), want);            // and in the surround
        for (int f = 2; f < last; f++)
            EXPECT_EQ(lit[f], rgb(BACK[0], f % 2 ? c.odd_factor : c.even_factor)) << f;
    }
}

// Six steps of the trackball press "Aim Down" on that read and the five
// after it; small moves add up; six back press "Aim Up".
TEST_F(Dotron, TrackballPressesTheAimButtons) {
    input_port_set_value(2, 0xFF);
    auto reads = [](std::initializer_list<int> balls) {
        std::vector<uint32_t> out;
        for (int b : balls) {
            input_port_set_value(6, static_cast<uint16_t>(b & 0xFF));
            out.push_back(dotron_aim_r(2));
        }
        return out;
    };
    EXPECT_EQ(reads({6, 6, 6, 6, 6, 6, 6, 6}),
              (std::vector<uint32_t>{0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xFF, 0xFF}));
    dotron_reset_file_state();
    EXPECT_EQ(reads({2, 4, 5, 7}), (std::vector<uint32_t>{0xFF, 0xFF, 0xFF, 0xEF}));
    dotron_reset_file_state();
    EXPECT_EQ(reads({-3, -5, -6}), (std::vector<uint32_t>{0xFF, 0xFF, 0xDF}));
    input_port_set_value(2, 0x7E);
    EXPECT_EQ(reads({-6}), std::vector<uint32_t>{0x5E});  // the port's other bits pass
}

// CTC trigger 2 pulses once a frame; port 4 sets the lights from its top
// two bits and reaches the speech board (low nibble inverted on its PIA's
// port A, bit 4 on CB1).
TEST_F(Dotron, Trigger2AndTheSpeechCommand) {
    McrScene second;
    second.ctc_channel = 2;
    RunResult r = run(second, 6);
    EXPECT_EQ(mcr_count(r, LAYOUT), r.frames_run);

    McrScene s;
    s.frame_writes = {{2, true, 0x04, 0xC5}};
    RunOptions o;
    uint8_t in_a = 0, cb1 = 9;
    o.on_frame = [&] {
        if (const Pia6821State* p = PIA6821_state(0)) in_a = p->in_a, cb1 = p->in_cb1;
    };
    run(s, 5, o);
    EXPECT_EQ(dotron_lights, 3);
    EXPECT_EQ(in_a, 0x0A);
    EXPECT_EQ(cb1, 1);
}

// The window 0xE000-0xE7FF is kept in "dotron.nv" and back at the next start.
TEST_F(Dotron, WindowIsKeptInItsNvramFile) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\dotron.nv";
    McrScene writer;
    writer.pokes = {{0xE100, 0x5A}, {0xE3FF, 0xA5}};
    RunResult first = run(writer, 3, o);
    ASSERT_EQ(first.fetched.size(), 2048u);
    EXPECT_EQ(first.fetched[0x100], 0x5A);

    o.settings_saved = true;
    McrScene reader;
    reader.reads = {0xE100, 0xE3FF};
    RunResult second = run(reader, 3, o);
    EXPECT_EQ(second.mem(mcr_copy(LAYOUT, 0)), 0x5A);
    EXPECT_EQ(second.mem(mcr_copy(LAYOUT, 1)), 0xA5);
}

TEST_F(Dotron, GoldenPictureWithItsBackdrop) {
    ArtworkRoot root("dotron", {{"dotron.png", backdrop_png()}});
    McrScene s = black_scene();
    s.video[2 * (20 * 32 + 10)] = 16;
    s.sprites = {200, 0x02, 2, 60, 120, 0x1D, 3, 150};
    s.port_writes = {{0x04, 0x40}};
    RunOptions o;
    o.root = root.dir;
    o.png_device_path = "\\dotron.png";
    RunResult r = run(s, 4, o);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/dotron_golden.png"), "");
}

}  // namespace
