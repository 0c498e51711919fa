// The Surprise Attack board end to end: set-lines banks, the video-bank
// window, the mixer's priorities stacking layers and sprites, the YM2151
// holding the FIRQ line, and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "core/romload.h"
#include "cpu/konami/konami.h"
#include "drivers/surpratk.h"
#include "konamicpu_test_util.h"
#include "support/golden.h"

namespace {

using namespace vt;
using namespace konamicpu_test;

// surpratk_videobank is read after a run, so driver state outlives it; the resets keep one run's
// values out of the next.
RunResult run_surpratk(const KonamiCpuScene& s, int frames = 4, RunOptions ro = {}) {
    surpratk_reset_for_tests();
    reset_chips();
    ro.frames = frames;
    RunResult r = run_game("surpratk", surpratk_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The chip takes the register number first and the data for it second, so each pair must stay
// together and in this order. The target list lets a test place the writes among the first steps
// or the late ones.
void ym(std::vector<KonamiStep>& to, uint8_t reg, uint8_t data) {
    to.push_back(konami_write(0x5FD0, reg));
    to.push_back(konami_write(0x5FD1, data));
}

TEST(SurpriseAttack, SetLines28To31WrapToTheLowBanks) {
    KonamiCpuScene s;
    // Bank n lies at 0x10000 + n * 0x2000. Bank 28 would fall on 0x48000, where the palette is,
    // and comes out 0x40000 lower at 0x8000; bank 31 likewise at 0xE000. The added 0x40 checks
    // that this bit does not change the bank.
    s.steps = {konami_setlines(28),        konami_copy(0x2000, SURPRATK_RAM + 0x20),
               konami_setlines(27),        konami_copy(0x2000, SURPRATK_RAM + 0x21),
               konami_setlines(0),         konami_copy(0x2000, SURPRATK_RAM + 0x22),
               konami_setlines(31 + 0x40), konami_copy(0x2000, SURPRATK_RAM + 0x23)};
    const RegionImages images = surpratk_images(s);
    RunResult r = run_surpratk(s, 2);
    EXPECT_EQ(r.cpu_mem(0, SURPRATK_RAM + 0x20), images.at(MEMREGION_CPU1)[0x8000]);
    EXPECT_EQ(r.cpu_mem(0, SURPRATK_RAM + 0x21), 0xB0 + 27);  // 0x46000
    EXPECT_EQ(r.cpu_mem(0, SURPRATK_RAM + 0x22), 0xB0);
    EXPECT_EQ(r.cpu_mem(0, SURPRATK_RAM + 0x23), images.at(MEMREGION_CPU1)[0xE000]);
}

TEST(SurpriseAttack, VideoBankPicksPaletteHalvesSpriteRamOrWorkRam) {
    KonamiCpuScene s;
    // Bit 1 of the video bank picks the palette even with bit 0 set, and bit 2 then picks its
    // half. With bit 1 clear, bit 0 picks the sprite RAM whatever bit 2 holds: bank 5 reads back
    // the 0x56 written under bank 1, not the 0x78 of work RAM.
    s.steps = {konami_write(0x5FC4, 0x03), konami_write(0x0000, 0x12), konami_copy(0x0002, SURPRATK_RAM + 0x20),
               konami_write(0x5FC4, 0x06), konami_write(0x0001, 0x34), konami_copy(0x0002, SURPRATK_RAM + 0x21),
               konami_write(0x5FC4, 0x01), konami_write(0x0011, 0x56), konami_write(0x5FC4, 0x00),
               konami_write(0x0011, 0x78), konami_write(0x5FC4, 0x05), konami_copy(0x0011, SURPRATK_RAM + 0x22),
               // 0x5FC0: coin counters on bits 0 and 1, the tile chip's readback on bit 3.
               konami_write(0x5FC0, 0x18), konami_copy(0x4020, SURPRATK_RAM + 0x23), konami_write(0x5FC0, 0x11),
               konami_write(0x5FC0, 0x12), konami_write(0x5FC0, 0x10), konami_copy(0x4020, SURPRATK_RAM + 0x24)};
    RunResult r = run_surpratk(s, 2);
    std::vector<uint8_t> tiles(0x40);
    encode_k052109_tiles(tiles, 1, 1);
    EXPECT_EQ(r.cpu_mem(0, SURPRATK_RAM + 0x23), tiles[0x20]);
    EXPECT_EQ(r.cpu_mem(0, SURPRATK_RAM + 0x24), 0x00);
    // Each coin bit goes from clear to set once, in 0x11 and in 0x12, so each counter stands at 1.
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
    EXPECT_EQ(r.cpu_mem(0, 0x48000), 0x12);  // colour 0, high byte
    EXPECT_EQ(r.cpu_mem(0, 0x48801), 0x34);  // colour 1,024, low byte
    EXPECT_EQ(r.cpu_mem(0, SURPRATK_RAM + 0x20), konamicpu_colour_word(1) >> 8);
    EXPECT_EQ(r.cpu_mem(0, SURPRATK_RAM + 0x21), konamicpu_colour_word(1025) >> 8);
    EXPECT_EQ(r.cpu_mem(0, 0x0011), 0x78);
    EXPECT_EQ(r.cpu_mem(0, SURPRATK_RAM + 0x22), 0x56);  // the 053245's byte
    EXPECT_EQ(surpratk_videobank, 0x05);
}

TEST(SurpriseAttack, SortKeepsTiesInLayerOrder) {
    struct Case {
        int pri[3];
        int layers[3];
    };
    // The order is by falling priority number. Equal numbers keep their order when nothing has to
    // move past them, but in {5, 5, 9} the 9 changes places with the first 5, so the result is 2,
    // 1, 0.
    for (const Case& c : {Case{{40, 40, 40}, {0, 1, 2}}, Case{{10, 30, 20}, {1, 2, 0}}, Case{{5, 5, 9}, {2, 1, 0}},
                          Case{{9, 5, 5}, {0, 1, 2}}}) {
        // The sort rewrites both arrays in place, so it gets copies and the case stays whole for
        // the checks.
        int layers[3] = {0, 1, 2}, pri[3] = {c.pri[0], c.pri[1], c.pri[2]};
        surpratk_sort_layers(layers, pri);
        for (int k = 0; k < 3; k++) EXPECT_EQ(layers[k], c.layers[k]) << c.pri[0] << c.pri[1] << c.pri[2];
        EXPECT_GE(pri[0], pri[1]);
        EXPECT_GE(pri[1], pri[2]);
    }
}

KonamiCpuScene layered_scene(int p0, int p1, int p2) {
    KonamiCpuScene s;
    const uint16_t B = 0x4000;
    // Layer 0 spans x 160-175; layer 1 overlaps it at 166-173 and layer 2 from 174 to 181. The
    // sprite crosses from 170 to 185, so its last four columns stand alone.
    add(s.steps, k052109_cell(B, 0, 20, 10, 3, 0x00));  // x 160-167, y 80-87
    add(s.steps, k052109_cell(B, 0, 21, 10, 3, 0x00));  // x 168-175
    add(s.steps, k052109_cell(B, 1, 20, 10, 4, 0x00));  // x 166-173
    add(s.steps, k052109_cell(B, 2, 21, 10, 5, 0x00));  // x 174-181
    // Mixer priorities of layers 0, 1, 2 are registers 2, 4, 3.
    s.steps.push_back(konami_write(0x5FB2, static_cast<uint8_t>(p0)));
    s.steps.push_back(konami_write(0x5FB4, static_cast<uint8_t>(p1)));
    s.steps.push_back(konami_write(0x5FB3, static_cast<uint8_t>(p2)));
    // A 1x1 sprite of priority 0x20 | (0x25 & 0x60) >> 2 = 40, colour 5, at x 170-185, y 84-99.
    s.steps.push_back(konami_write(0x5FC4, 0x01));
    add(s.steps, k053245_entry(0x0000, 0, {0x8000, 0x20, 0x39D, 85, 0x40, 0x40, 0x25, 0}));
    // Bank 0 gives the low window back to work RAM, so that later steps there miss the sprite RAM.
    s.steps.push_back(konami_write(0x5FC4, 0x00));
    return s;
}

TEST(SurpriseAttack, MixerPrioritiesStackTheLayersAndSprites) {
    struct Case {
        int p0, p1, p2;
        bool sprite_front;
        int at168, at175;  // the layer shown where layers 0 and 1, and 0 and 2, overlap
    };
    // A larger number lies farther back. At 40 the sprite ties with the layers and is drawn over
    // them; at 10 they cover it. With 10, 30, 20 layer 0 is in front at both overlaps, while in a
    // three-way tie the later layer wins.
    for (const Case& c : {Case{40, 40, 40, true, 1, 2}, Case{10, 10, 10, false, 1, 2}, Case{10, 30, 20, false, 0, 0}}) {
        RunResult r = run_surpratk(layered_scene(c.p0, c.p1, c.p2));
        const uint32_t layer_body[3] = {body(0, 3), body(0, 4), body(0, 5)};
        const uint32_t sprite = body(5, 0x20);
        EXPECT_EQ(r.rgb(163, 82), layer_body[0]) << c.p0;
        EXPECT_EQ(r.rgb(168, 82), layer_body[c.at168]) << c.p0;
        EXPECT_EQ(r.rgb(175, 82), layer_body[c.at175]) << c.p0;
        EXPECT_EQ(r.rgb(172, 86), c.sprite_front ? corner(5) : layer_body[c.at168]) << c.p0;  // the sprite's corner
        EXPECT_EQ(r.rgb(178, 86), c.sprite_front ? sprite : layer_body[2]) << c.p0;
        EXPECT_EQ(r.rgb(183, 86), sprite) << c.p0;
        EXPECT_EQ(r.rgb(190, 86), konamicpu_colour_rgb(0)) << c.p0;  // background colour base 0
    }
}

TEST(SurpriseAttack, Ym2151InterruptHoldsFirqUntilTheChipClearsIt) {
    KonamiCpuScene s;
    // Timer A holds 0xFF * 4 + 3 = 1023, one count short of its overflow at 1024, so its flag
    // rises soon after the load.
    ym(s.steps, 0x10, 0xFF);
    ym(s.steps, 0x11, 0x03);
    ym(s.steps, 0x14, 0x05);  // timer A loaded, its interrupt enabled
    ym(s.late, 0x14, 0x10);   // flag A reset, timer stopped
    s.late_irq = 4;
    std::vector<uint32_t> state;
    RunOptions ro;
    auto look = [&state] { state.push_back(konami_cpu_get_reg(KONAMI_FIRQ_STATE)); };
    // The clearing writes wait for the fourth IRQ, so the looks at frames 2 and 3 see the line
    // held and the one at frame 6 sees it released.
    ro.on_frame = at_frames({{2, look}, {3, look}, {6, look}});
    RunResult r = run_surpratk(s, 7, ro);
    ASSERT_EQ(state.size(), 3u);
    EXPECT_EQ(state[0], 1u);
    EXPECT_EQ(state[1], 1u);
    EXPECT_EQ(state[2], 0u);
    // The CPU masks the FIRQ, so a held line leaves the handler's count at 0; the line itself has
    // to be read from the CPU's state.
    EXPECT_EQ(word(r, SURPRATK_RAM + 2), 0);  // masked throughout
}

TEST(SurpriseAttack, GoldenPicture) {
    KonamiCpuScene s = layered_scene(40, 36, 38);
    const uint16_t B = 0x4000;
    s.steps.push_back(konami_write(0x5FB9, 0x39));  // bases: background 1, sprites 2, layer 0 3
    s.steps.push_back(konami_write(0x5FBA, 0x21));  // layer 2 4, layer 1 5
    for (int row = 2; row < 30; row += 2)
        for (int col = 14; col < 50; col += 3) {
            const int layer = (row + col) % 3;
            add(s.steps, k052109_cell(B, layer, col, row, static_cast<uint8_t>(1 + (row * 5 + col) % 60),
                                      static_cast<uint8_t>(((row + col) % 4) << 5 | ((col & 1) << 7))));
        }
    s.steps.push_back(konami_write(0x5FC4, 0x01));
    // Entry 0 is the sprite of layered_scene, so the new ones start at 1. For e = 5 the first word
    // is 0x8000 + 5 + 0x200 + 0x400 = 0x8605, and the varying zoom equals the fixed 0x40 at e = 4.
    for (int e = 1; e < 8; e++)
        add(s.steps, k053245_entry(0x0000, e,
                                   {static_cast<uint16_t>(0x8000 | e | (e % 3) << 8 | (e % 2) << 10),
                                    static_cast<uint16_t>(0x40 + 0x20 * e), static_cast<uint16_t>(0x380 - 12 * e),
                                    static_cast<uint16_t>(60 + 25 * e), 0x40, static_cast<uint16_t>(0x30 + 4 * e),
                                    static_cast<uint16_t>((e * 0x25) & 0x7F), 0}));
    s.steps.push_back(konami_write(0x5FC4, 0x00));
    RunOptions ro;
    ro.png_device_path = "\\surpratk.png";
    RunResult r = run_surpratk(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/surpratk_golden.png"), "");
}

}  // namespace
