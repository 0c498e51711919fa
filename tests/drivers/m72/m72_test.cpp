// Irem M72 board end to end on synthetic V30 and Z80 programs: the picture
// by probes (layers, priorities, sprites, palette), the raster interrupt and
// line-split scrolling, the sound board's vectors and samples, the control
// port, the sample triggers and the entries that start or refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boardlogic/m72.h"
#include "boardsound/m72.h"
#include "boardvideo/m72.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/m72.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m72_scenes.h"

namespace {

using vt::M72Scene;

class M72 : public ::testing::Test {
protected:
    void SetUp() override {
        m72_video_reset_state();
        m72_sample_address = 0;
    }
};

void sprite(M72Scene& s, int index, int x, int y, int code, int colour, uint8_t flags) {
    const int sx = x + 256, sy = 512 - 16 * (1 << ((flags >> 4) & 3)) - y;
    s.sprites.push_back({index,
                         {uint8_t(sy), uint8_t(sy >> 8 & 1), uint8_t(code), uint8_t(code >> 8), uint8_t(colour),
                          flags, uint8_t(sx), uint8_t(sx >> 8 & 3)}});
}

// Layer 2 red (palette bytes 0x1F and 0x20), a marker tile on layer 1, a
// sprite under a priority-1 tile and over a priority-0 one, a 4-wide
// flipped sprite, and a sound command at vblank 3.
M72Scene picture_scene() {
    M72Scene s;
    s.colours.push_back({512 + 16 + 1, 0x1F, 0x20, 0x00});
    s.colours.push_back({512 + 32 + 1, 0x00, 0x1F, 0x00});
    s.colours.push_back({512 + 32 + 2, 0x00, 0x00, 0x1F});
    s.colours.push_back({512 + 32 + 3, 0x1F, 0x1F, 0x1F});
    s.colours.push_back({512 + 32 + 5, 0x1F, 0x00, 0x1F});
    for (int p = 1; p < 16; p++) s.colours.push_back({16 + p, uint8_t(2 * p), uint8_t(31 - p), uint8_t(p)});
    s.tiles.push_back({1, 12, 20, 16, 0, 2, 0});     // marker, colour 2
    s.tiles.push_back({1, 25, 25, 5, 0, 0x82, 0});   // priority 1, pen 5
    s.tiles.push_back({1, 26, 26, 5, 0, 0x02, 0});   // priority 0, pen 5
    sprite(s, 0, 200, 200, 1, 1, 0x00);
    sprite(s, 1, 100, 300, 1, 1, 0x88);  // width 4, flip x
    s.frame_ports = {{3, 0x00, 0x5A}};
    return s;
}

TEST_F(M72, RtypePictureInputsAndSoundCommand) {
    vt::RunOptions ro;
    ro.frames = 12;
    const uint32_t ram = vt::m72_work_ram("rtype");
    ro.capture_ranges = {{0, ram, ram + 0x1F}};
    ro.png_device_path = "\\rtype.png";
    vt::RunResult r = vt::run_game("rtype", vt::m72_images("rtype", picture_scene()), ro);
    ASSERT_EQ(r.result, 0) << r.output;

    // The first frame or two pass before the program enables interrupts.
    EXPECT_NEAR(r.word(0, ram + vt::M72_VBLANKS), r.frames_run, 2);
    EXPECT_EQ(r.word(0, ram + vt::M72_RASTERS), 0);
    const uint8_t inputs[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD};  // cabinet: upright 2 players
    for (int p = 0; p < 6; p++) EXPECT_EQ(r.ram(0, ram + vt::M72_INPUTS + p), inputs[p]) << p;

    const uint32_t red = vt::m72_rgb(0x1F, 0x20, 0);
    EXPECT_EQ(red, 0xFF0800u);
    EXPECT_EQ(r.rgb(300, 150), red);
    // Marker: (0, 0) pen 3, top row pen 1, left column pen 2, the rest clear.
    EXPECT_EQ(r.rgb(96, 160), vt::m72_rgb(0x1F, 0x1F, 0x1F));
    EXPECT_EQ(r.rgb(100, 160), vt::m72_rgb(0, 0x1F, 0));
    EXPECT_EQ(r.rgb(96, 164), vt::m72_rgb(0, 0, 0x1F));
    EXPECT_EQ(r.rgb(100, 164), red);
    // Sprite (pen 2) under the priority-1 tile, over the priority-0 one.
    const uint32_t magenta = vt::m72_rgb(0x1F, 0, 0x1F);
    auto sprite_colour = [](int pen) { return vt::m72_rgb(uint8_t(2 * pen), uint8_t(31 - pen), uint8_t(pen)); };
    EXPECT_EQ(r.rgb(202, 202), magenta);
    EXPECT_EQ(r.rgb(210, 210), sprite_colour(2));
    EXPECT_EQ(r.rgb(214, 202), sprite_colour(2));
    EXPECT_EQ(r.rgb(218, 218), red);
    // Width 4 flipped: codes 25, 17, 9, 1 from the left.
    const int pens[4] = {1 + 25 % 15, 1 + 17 % 15, 1 + 9 % 15, 1 + 1 % 15};
    for (int a = 0; a < 4; a++) EXPECT_EQ(r.rgb(104 + 16 * a, 304), sprite_colour(pens[a])) << a;

    // The uploaded Z80 program took the command at RST 18h; rtype's Z80 has
    // no NMI and its sound CPU was released with both coin counters still 0.
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMAND), 0x5A);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMANDS), 1);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_RST08), 0);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_RST38), 0);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_NMIS), 0);
    EXPECT_EQ(coin_count[0], 0u);
    EXPECT_EQ(coin_count[1], 0u);

    // The YM2151 note reaches both stereo halves.
    std::vector<int16_t> left, right;
    for (size_t i = r.pcm.size() / 2; i + 1 < r.pcm.size(); i += 2) left.push_back(r.pcm[i]), right.push_back(r.pcm[i + 1]);
    EXPECT_GT(vt::rms(vt::ac_part(left, 0)), 200.0);
    EXPECT_GT(vt::rms(vt::ac_part(right, 0)), 200.0);

    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/rtype_golden.png"), "");
}

}  // namespace
