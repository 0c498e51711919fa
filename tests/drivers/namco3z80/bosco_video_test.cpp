// Bosconian's picture and sound on the synthetic program: the scrolled
// playfield beside the radar panel (and the two swapped by flip screen),
// sprites over background pixels only, radar dots, the stars of each blink
// pair, the wavetable tone and speech phrase 1.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/bosco.h"
#include "boardvideo/bosco.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/namco3z80_scenes.h"
#include "support/namco3z80_video.h"

namespace {

using namespace vt;

constexpr uint8_t SCROLL_X = 37, SCROLL_Y = 11;

// Character colour lookup: pen 0 of every code is palette colour 0 (lookup 15).
uint8_t lookup(int i) { return static_cast<uint8_t>(i % 4 == 0 ? 15 : (i * 5 + 3) % 15); }

// What the program writes: playfield code and attribute, radar code and attribute.
uint8_t pf_code(int offs) { return static_cast<uint8_t>(offs / 32 >= 20 ? 0 : 1 + offs % 3); }
uint8_t pf_attr(int offs) { return static_cast<uint8_t>(0x40 | ((offs / 32 + offs) % 64)); }
uint8_t radar_code(int offs) { return static_cast<uint8_t>(1 + (offs / 32) % 3); }
uint8_t radar_attr(int offs) { return static_cast<uint8_t>(0x40 | (offs % 32 + 5)); }

uint32_t char_rgb(int colour, int pen, const std::vector<uint8_t>& prom) {
    return namco_prom_rgb(prom[31 - (15 - (lookup(4 * colour + pen) & 15))]);
}

struct BoscoScene {
    Namco3Scene scene;
    RegionImages images;
};

BoscoScene bosco_scene(bool flip, uint8_t blink0, uint8_t blink1) {
    BoscoScene b;
    Namco3Scene& s = b.scene;
    s.game = "bosco";
    s.stop_frame = 0;
    s.volume = 0;
    std::vector<uint8_t> pf(0x400), pfa(0x400), rd(0x400), rda(0x400);
    for (int o = 0; o < 0x400; o++) {
        pf[o] = pf_code(o);
        pfa[o] = pf_attr(o);
        rd[o] = radar_code(o);
        rda[o] = radar_attr(o);
    }
    // Sprite 0: code 1 (solid pen 1) at x 40, y 200 - 16 + ...; sprite 1 over the
    // patterned playfield, where it cannot show.
    const uint8_t sprite_regs[4] = {1 << 2, 41, 2 << 2, 101};
    const uint8_t sprite_regs2[4] = {64, 7, 200, 7};  // y registers and colours
    for (int i = 0; i < 4; i++) {
        rd[0x3D4 + i] = sprite_regs[i];
        rda[0x3D4 + i] = sprite_regs2[i];
    }
    // Radar dots: dot 0 at x 250 + 0 - 2, y 235 - 100; dot 1 at 10 + 256 - 2, y 235 - 60.
    for (int i = 0; i < 12; i++) rd[0x3F4 + i] = rda[0x3F4 + i] = 0;
    rd[0x3F4] = 250;
    rda[0x3F4] = 100;
    rd[0x3F5] = 10;
    rda[0x3F5] = 60;
    s.blocks = {{0x8000, rd}, {0x8400, pf}, {0x8800, rda}, {0x8C00, pfa}};
    std::vector<uint8_t> attrs(12, 0);
    attrs[0] = 1;
    s.blocks.push_back({0x9804, attrs});
    s.setup = {{0x9810, SCROLL_X}, {0x9820, SCROLL_Y}, {0x9830, 3}, {0x9840, 0}, {0x9870, uint8_t(flip ? 0 : 1)}};
    s.cpu1_setup = {{0x9874, blink0}, {0x9875, blink1}};

    b.images = namco3_images(s);
    RegionImages& r = b.images;
    // Characters: codes 1-3 solid pens 1-3, code 0 pen 0; sprites: code 1 solid pen 1, code 2 pen 2.
    for (int code = 0; code < 4; code++) encode_solid(r[MEMREGION_GFX1], bosco_char_format(), code, code);
    encode_solid(r[MEMREGION_GFX2], bosco_sprite_format(), 1, 1);
    encode_solid(r[MEMREGION_GFX2], bosco_sprite_format(), 2, 2);
    encode_solid(r[MEMREGION_GFX3], bosco_dot_format(), 7, 1);
    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[i] = static_cast<uint8_t>(i == 31 ? 0 : (i * 37 + 11) & 0xFF);
    for (int i = 0; i < 256; i++) prom[0x20 + i] = lookup(i);
    for (uint8_t& v : r[MEMREGION_SOUND2]) v = 0x0F;  // speech: a square wave
    return b;
}

RunResult run_bosco(const BoscoScene& b, int frames = 8, const std::string& png = "") {
    bosco_reset_kept_state();
    bosco_video_reset_kept_state();
    RunOptions ro;
    ro.frames = frames;
    ro.png_device_path = png;
    RunResult r = run_game("bosco", b.images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Expected colour of the playfield (flip or not) and radar, in game coordinates.
uint32_t expected(const std::vector<uint8_t>& prom, bool flip, int x, int y) {
    if (!flip && x >= 224) {
        const int u = (x - 224) / 8, v = y / 8;
        const int offs = (v + 2) * 32 + (u ^ 4);
        return char_rgb(radar_attr(offs) & 0x3F, radar_code(offs), prom);
    }
    if (flip && x < 64) {
        const int u = 7 - x / 8, v = 27 - y / 8;
        const int offs = (v + 2) * 32 + (u ^ 4);
        return char_rgb(radar_attr(offs) & 0x3F, radar_code(offs), prom);
    }
    // Playfield pixel: screen = bitmap + scroll; with flip the bitmap is turned round.
    int px, py;
    if (!flip) {
        px = (x + SCROLL_X) & 0xFF;
        py = (y + 16 + SCROLL_Y) & 0xFF;
    } else {
        px = (x - SCROLL_X - 32) & 0xFF;
        py = (y - SCROLL_Y + 16) & 0xFF;
    }
    int u = px / 8, v = py / 8;
    if (flip) {
        u = 31 - u;
        v = 31 - v;
    }
    const int offs = v * 32 + u;
    return char_rgb(pf_attr(offs) & 0x3F, pf_code(offs), prom);
}

TEST(BoscoScreen, PlayfieldScrollsBesideTheRadarAndFlipSwapsThem) {
    for (bool flip : {false, true}) {
        BoscoScene b = bosco_scene(flip, 0, 0);
        RunResult r = run_bosco(b);
        const std::vector<uint8_t>& prom = b.images[MEMREGION_PROMS];
        int wrong = 0;
        for (int y = 2; y < 224; y += 7)
            for (int x = 1; x < 288; x += 5) {
                const uint32_t want = expected(prom, flip, x, y);
                const uint32_t got = r.rgb(x, y);
                // Background pixels may carry a star; sprites and dots are looked at elsewhere.
                if (want == namco_prom_rgb(prom[31])) continue;
                const int dot_x = flip ? 247 : 248, dot_y = flip ? 137 : 135;
                if (x >= dot_x - 1 && x < dot_x + 21 && y >= dot_y - 1 && y < dot_y + 45) continue;
                if (got != want && wrong++ < 5) ADD_FAILURE() << "flip " << flip << " at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(BoscoScreen, SpritesOnlyOverBackgroundDotsAndStarsPerBlinkPair) {
    const int pairs[4][2] = {{0, 3}, {0, 1}, {2, 3}, {2, 1}};
    for (int k = 0; k < 4; k++) {
        BoscoScene b = bosco_scene(false, static_cast<uint8_t>(k & 1), static_cast<uint8_t>(k >> 1));
        RunResult r = run_bosco(b);
        const std::vector<uint8_t>& prom = b.images[MEMREGION_PROMS];
        const uint32_t black = namco_prom_rgb(prom[31]);
        if (k == 0) {
            // Sprite 0 (code 1, colour 7, pen 1): x = 41 - 1, y = 225 - 64 - 1 = 160; over rows 20+
            // of the playfield (code 0, background). Sprite entry 256 + 4 x 7 + 1 -> 31 - n.
            const uint32_t sprite = namco_prom_rgb(prom[31 - (31 - lookup(29))]);
            EXPECT_EQ(r.rgb(40, 160), sprite);
            EXPECT_EQ(r.rgb(55, 175), sprite);
            EXPECT_EQ(r.rgb(39, 160), black);
            // Sprite 1 lies over patterned cells: nothing shows.
            EXPECT_EQ(r.rgb(105, 30), expected(prom, false, 105, 30));
            // Dots: code 7 pen 1 = palette 1, at (248, 135) and (264, 175).
            EXPECT_EQ(r.rgb(248, 135), namco_prom_rgb(prom[30]));
            EXPECT_EQ(r.rgb(251, 138), namco_prom_rgb(prom[30]));
            EXPECT_EQ(r.rgb(264, 175), namco_prom_rgb(prom[30]));
        }
        // Stars: over background pixels of the playfield only, by blink pair.
        int shown = 0, hidden = 0;
        for (const BoscoStar& st : bosco_stars()) {
            const int x = st.a % 224, y = st.b % 224;
            if (y < 160 + 16 || y > 222) continue;  // rows 20+ minus the sprite
            const bool in_pair = st.set == pairs[k][0] || st.set == pairs[k][1];
            const uint32_t got = r.rgb(x, y);
            if (in_pair) {
                EXPECT_EQ(got, star_rgb(st.colour)) << k << " " << x << "," << y;
                shown++;
            } else if (got == black) {
                hidden++;
            }
        }
        EXPECT_GT(shown, 3) << k;
        EXPECT_GT(hidden, 3) << k;
    }
}

TEST(BoscoScreen, GoldenPicture) {
    BoscoScene b = bosco_scene(false, 1, 0);
    RunResult r = run_bosco(b, 8, "\\bosco.png");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bosco_golden.png"), "");
}

TEST(BoscoSound, WavetableToneAndSpeechPhraseOne) {
    BoscoScene b = bosco_scene(false, 0, 0);
    b.scene.speech = true;
    b.scene.volume = 0;
    RegionImages images = namco3_images(b.scene);
    for (auto& [region, bytes] : b.images)
        if (region != MEMREGION_CPU1 && region != MEMREGION_CPU2 && region != MEMREGION_CPU3) images[region] = bytes;
    bosco_reset_kept_state();
    RunOptions ro;
    ro.frames = 100;
    RunResult r = run_game("bosco", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GT(r.pcm_rate, 0);
    // 4526 samples at 4,000 Hz of a square of two samples.
    size_t first = r.pcm.size(), last = 0;
    for (size_t i = 0; i < r.pcm.size(); i++)
        if (r.pcm[i] != 0) {
            first = std::min(first, i);
            last = i;
        }
    ASSERT_LT(first, last);
    const double want = 4526.0 / 4000.0 * r.pcm_rate;
    EXPECT_NEAR(static_cast<double>(last - first), want, r.pcm_rate / 400.0);
    EXPECT_NEAR(mean_period(r.pcm, first, last), r.pcm_rate / 2000.0, 0.05 * r.pcm_rate / 2000.0);

    // The tone of voice 0 alone.
    BoscoScene t = bosco_scene(false, 0, 0);
    t.scene.volume = 15;
    t.scene.frequency = 0x3000;
    images = namco3_images(t.scene);
    for (auto& [region, bytes] : t.images)
        if (region != MEMREGION_CPU1 && region != MEMREGION_CPU2 && region != MEMREGION_CPU3) images[region] = bytes;
    bosco_reset_kept_state();
    RunResult tone = run_game("bosco", images, ro);
    ASSERT_EQ(tone.result, 0) << tone.output;
    const double period = tone.pcm_rate / (0x3000 * 96000.0 / 1048576.0);
    EXPECT_NEAR(mean_period(tone.pcm, tone.pcm.size() / 3, tone.pcm.size()), period, period * 0.01);
}

}  // namespace
