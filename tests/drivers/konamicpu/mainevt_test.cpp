// The Main Event and Devastators board end to end: sprite priorities and the
// layer-2 tile priority, the speech chip's start and reset through 0xE000,
// the speech bank copy at 0xF000, the sound NMI enable, coin counters and
// lamps, Devastators' NMI enable in front of the K051733, and the golden
// picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/konami_smallchips.h"
#include "ceshell/platform.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/romload.h"
#include "drivers/mainevt.h"
#include "konamicpu_test_util.h"
#include "soundchips/upd7759.h"
#include "support/golden.h"

namespace {

using namespace vt;
using namespace konamicpu_test;

constexpr uint16_t R = MAINEVT_RAM;

RunResult run_board(const char* game, const KonamiCpuScene& s, int frames = 3, RunOptions ro = {}) {
    mainevt_reset_for_tests();
    reset_chips();
    ro.frames = frames;
    RunResult r = run_game(game, mainevt_images(s, game), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(MainEvent, SpriteColourGivesPriorityAndCodes3F8And3F9TakePriority2) {
    struct Case {
        int code, color, colour_code, priority;
    };
    for (const Case& c : {Case{0x10, 0x00, 12, 0}, Case{0x10, 0x21, 13, 1}, Case{0x10, 0x42, 14, 2},
                          Case{0x10, 0x63, 15, 1}, Case{0x3F8, 0x20, 12, 2}, Case{0x3F9, 0x00, 12, 2},
                          Case{0x3FA, 0x20, 12, 1}}) {
        mainevt_reset_for_tests();  // The Main Event's colour base (Devastators' is 8)
        int code = c.code, color = c.color, priority = 0;
        mainevt_sprite_callback(&code, &color, &priority);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(color, c.colour_code) << c.code << " " << c.color;
        EXPECT_EQ(priority, c.priority) << c.code << " " << c.color;
    }
}

TEST(MainEvent, Layer2TileWithBit5LiesAbovePriority2SpritesAndBelowPriority1) {
    KonamiCpuScene s;
    add(s.steps, k052109_cell(0, 2, 25, 10, 5, 0x20));  // x 206-213, colour code 4, in front
    add(s.steps, k052109_cell(0, 2, 28, 10, 6, 0x00));  // x 230-237, behind
    add(s.steps, k052109_cell(0, 2, 34, 10, 7, 0x20));  // x 278-285, in front
    add(s.steps, k051960_entry(0, 0, {0x80, 0x00, 9, 0x41, 0x00, 178, 0x00, 200}));   // priority 2
    add(s.steps, k051960_entry(0, 1, {0x81, 0x00, 10, 0x41, 0x00, 178, 0x00, 224}));  // priority 2
    add(s.steps, k051960_entry(0, 2, {0x82, 0x00, 11, 0x22, 0x00, 178, 0x01, 272 - 256}));  // priority 1
    RunResult r = run_board("mainevt", s);
    EXPECT_EQ(r.rgb(209, 84), body(4, 5));    // the tile over the priority-2 sprite
    EXPECT_EQ(r.rgb(204, 84), body(13, 9));
    EXPECT_EQ(r.rgb(233, 84), body(13, 10));  // a tile without bit 5 under it
    EXPECT_EQ(r.rgb(281, 84), body(14, 11));  // the priority-1 sprite over the tile
}

TEST(MainEvent, SpeechStartsOnlyWhenIdleAndBit1ClearStopsIt) {
    // Bank 0 copied into place, sample 0 latched and started; a few
    // thousand writes later (about a frame) 0xE000 is written again.
    auto scene = [](uint8_t again) {
        KonamiCpuScene s;
        s.sound_writes = {{0xF000, 0x00}, {0x9000, 0x00}, {0xE000, 0x03}};
        for (int i = 0; i < 5000; i++) s.sound_writes.push_back({0x8100, 0x00});
        s.sound_writes.push_back({0xE000, again});
        return s;
    };
    auto busy_frames = [&](uint8_t again) {
        std::vector<int> busy;
        RunOptions ro;
        ro.on_frame = [&] { busy.push_back(upd7759_0_busy_r(0)); };
        RunResult r = run_board("mainevt", scene(again), 12, ro);
        int playing = 0;
        for (int b : busy) playing += b == 0;
        return playing;
    };
    const int once = busy_frames(0x02);  // bit 1 set, bit 0 clear: nothing
    EXPECT_GE(once, 4);
    EXPECT_EQ(busy_frames(0x03), once);  // no restart while playing
    EXPECT_LE(busy_frames(0x00), 2);     // reset: stopped
}

TEST(MainEvent, EveryBankWriteCopiesAWholeSpeechBank) {
    std::vector<uint8_t> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() != 1) return;
        uint8_t* speech = memory_region_base(MEMREGION_SOUND2);
        for (uint8_t data : {0x10, 0x10, 0x30, 0x00}) {
            speech[0x0] = speech[0x1FFFF] = 0xEE;
            mainevt_sh_bankswitch_w(0, data);
            seen.push_back(speech[0x0]);
            seen.push_back(speech[0x1FFFF]);
        }
    };
    run_board("mainevt", KonamiCpuScene{}, 2, ro);
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x11, 0x11, 0x11, 0x11, 0x33, 0x33, 0x01, 0x00}));
}

TEST(MainEvent, SoundNmisEightAFrameWhileBit2IsSet) {
    for (const uint8_t control : {0x04, 0x00}) {
        KonamiCpuScene s;
        s.sound_writes = {{0xE000, control}};
        RunResult r = run_board("mainevt", s, 4);
        const int nmis = r.cpu_mem(1, KONAMI_SOUND_NMIS), frames = word(r, R);
        if (control) {
            ASSERT_GE(frames, 2);
            EXPECT_GE(nmis, 8 * frames - 8);
            EXPECT_LE(nmis, 8 * frames + 8);
        } else {
            EXPECT_EQ(nmis, 0);
        }
    }
}

TEST(MainEvent, CoinByteDrivesCountersAndLamps) {
    KonamiCpuScene s;
    s.steps = {konami_write(0x1F90, 0x35), konami_write(0x1F90, 0x0A)};
    run_board("mainevt", s, 2);
    EXPECT_EQ(coin_count[0], 1u);
    EXPECT_EQ(coin_count[1], 1u);
    for (int lamp = 0; lamp < 4; lamp++) EXPECT_EQ(platform_led_state(lamp), (0x0A >> lamp) & 1) << lamp;
}

TEST(Devastators, NmiEnableAt1FB2GatesTheFrameInterruptAndHidesTheK051733) {
    for (const uint8_t enable : {0x5A, 0x00}) {
        KonamiCpuScene s;
        s.firq = true;
        s.steps = {konami_write(0x1FB2, enable), konami_copy(0x1FB2, R + 0x20), konami_write(0x1FB3, 0x77),
                   konami_copy(0x1FB3, R + 0x21)};
        RunResult r = run_board("devstors", s, 3);
        EXPECT_EQ(r.cpu_mem(0, R + 0x20), 0x00);  // the K051733's register stayed clear
        EXPECT_EQ(r.cpu_mem(0, R + 0x21), 0x77);  // its neighbour is the chip's
        EXPECT_EQ(word(r, R) + word(r, R + 2), 0);
        if (enable) EXPECT_GE(word(r, R + 4), 2);
        else EXPECT_EQ(word(r, R + 4), 0);
    }
}

TEST(MainEvent, GoldenPicture) {
    KonamiCpuScene s;
    for (int row = 2; row < 30; row += 3)
        for (int col = 14; col < 50; col += 4)
            add(s.steps, k052109_cell(0, (row + col) % 3, col, row, static_cast<uint8_t>(1 + (row * 7 + col) % 40),
                                      static_cast<uint8_t>(((row + col) % 4) << 6 | (col & 0x20))));
    for (int e = 0; e < 8; e++)
        add(s.steps, k051960_entry(0, e, {static_cast<uint8_t>(0x80 | e), static_cast<uint8_t>((e % 3) << 5),
                                          static_cast<uint8_t>(20 + e), static_cast<uint8_t>((e * 0x13) & 0x63),
                                          0x00, static_cast<uint8_t>(120 + 9 * e), 0x00,
                                          static_cast<uint8_t>(140 + 12 * e)}));
    RunOptions ro;
    ro.png_device_path = "\\mainevt.png";
    RunResult r = run_board("mainevt", s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/mainevt_golden.png"), "");
}

}  // namespace
