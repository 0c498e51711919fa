// The King of Boxer and Ring King boards end to end: the control byte's
// palette bank and NMI enable across the three game CPUs, the CPU triggers
// and the scroll, the two boards' sprite orders and background sets, the
// sound CPU's command, AY, DAC and NMI rate, the entries and input lists and
// the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/kingobox.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/kingobox.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/kingobox_scenes.h"

namespace {

using namespace vt;

// State is reset before each machine starts, so the loops that run several machines in one test
// don't carry anything over. The failure check is an EXPECT, so the caller still receives the
// result and can report its own differences.
RunResult run(const char* name, const KingoboxScene& s, int frames, RunOptions ro = {}) {
    kingobox_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, kingobox_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

RunOptions quiet() {
    RunOptions ro;
    ro.sound = false;
    return ro;
}

// Joins two bytes with the low one first: 0x34 at a and 0x12 at a + 1 give 0x1234. The cast keeps
// a + 1 within 16 bits.
uint16_t word_at(const RunResult& r, int cpu, uint16_t a) {
    return static_cast<uint16_t>(r.cpu_mem(size_t(cpu), a) | r.cpu_mem(size_t(cpu), uint16_t(a + 1)) << 8);
}

// The two late values differ only in bit 3, the palette bank. Bit 5 stays set in both, so the NMIs
// go on and cannot explain a difference in the tile count.
TEST(KingoboxControl, KeepingThePaletteBankRedrawsNothingAndABankChangeRedrawsAll256Tiles) {
    for (bool rk : {false, true}) {
        for (uint8_t late : {uint8_t{0x20}, uint8_t{0x28}}) {
            KingoboxScene s(rk);
            const uint16_t control = rk ? 0xD800 : 0xF800;
            s.main.pokes = {{control, 0x20}};
            s.main.late_pokes = {{control, late}};
            uint32_t before = 0;
            RunOptions ro = quiet();
            // Frame 2 is sampled to separate the first full draw from whatever the late write
            // causes. The total is read from the board's global state after the run, which holds
            // until the next call of run().
            ro.on_frame = [&before] {
                if (current_frame_number() == 2) before = kingobox.tiles_drawn;
            };
            run(rk ? "ringking" : "kingofb", s, 6, ro);
            EXPECT_EQ(before, 256u);
            // Writing 0x20 again leaves the total at 256. Changing to 0x28 draws the whole set
            // once more, 256 + 256 = 512.
            EXPECT_EQ(kingobox.tiles_drawn, late == 0x20 ? 256u : 512u) << rk << " " << int(late);
        }
    }
}

// The uncleared pass is the control: without it, a board that stopped its NMIs by itself would
// pass too. In the cleared pass the counters must stay at about three, the number reached before
// the late write lands.
TEST(KingoboxControl, ClearingTheNmiEnableStopsTheNmisOfAllThreeGameCpus) {
    for (bool cleared : {false, true}) {
        KingoboxScene s;
        s.main.pokes = {{0xF800, 0x20}};
        if (cleared) s.main.late_pokes = {{0xF800, 0x00}};
        RunResult r = run("kingofb", s, 12, quiet());
        for (int cpu = 0; cpu < 3; cpu++) {
            // The main CPU's program counts its NMIs at 0xC000, the video and sprite CPUs'
            // programs at 0x8000.
            const int nmis = word_at(r, cpu, cpu == 0 ? 0xC000 : 0x8000);
            if (cleared)
                EXPECT_NEAR(nmis, 3, 1) << "CPU " << cpu;
            else
                EXPECT_GE(nmis, 10) << "CPU " << cpu;
        }
    }
}

TEST(KingoboxControl, TriggersInterruptTheirCpuAndF803AlsoSetsTheScroll) {
    KingoboxScene s;
    // One write to 0xF803 and two to 0xF804 give the two CPUs different counts, so crossed trigger
    // lines would show up as 2 and 1 instead of 1 and 2.
    s.main.pokes = {{0xF803, 0x40}, {0xF804, 0}, {0xF804, 0}};
    s.video.pokes = {{0xC000 + 0x35, 5}};  // background tile at (48, 160), colour 0
    RunResult r = run("kingofb", s, 3, quiet());
    EXPECT_EQ(word_at(r, 2, 0x8002), 1) << "sprite CPU";
    EXPECT_EQ(word_at(r, 1, 0x8002), 2) << "video CPU";
    // The value written to 0xF803 is found one address lower, in the scroll cell that the golden
    // picture test writes directly.
    EXPECT_EQ(r.cpu_mem(0, 0xF802), 0x40);
    // The scroll of 0x40 is 64 pixels, so the tile at y 160 is looked for at 224, and the probe
    // lies 4 pixels inside it. The next check makes sure that its old place is empty.
    EXPECT_EQ(r.rgb(52, 160 + 0x40 + 4), kingofb_colour(3)) << "the tile moved down by the scroll";
    EXPECT_EQ(r.rgb(52, 164), kingofb_colour(0));
}

TEST(KingoboxScreen, SpriteOrderAndFieldsAndTheBackgroundSetOfEachBoard) {
    for (bool rk : {false, true}) {
        KingoboxScene s(rk);
        const uint16_t base = rk ? 0xA000 : 0xC000;
        // Two sprites at (100, 120): elements 5 and 6 of set 2, colour 1.
        const uint8_t a = rk ? 0x90 : 0x10;  // Ring King flips y when bit 7 is clear
        // Both boards get the same two sprites, but the byte order differs: y, x, code, attribute
        // on King of Boxer and y, attribute, x, code on Ring King.
        const uint8_t e0[4] = {120, 100, 5, a}, r0[4] = {120, a, 100, 5};
        const uint8_t e1[4] = {120, 100, 6, a}, r1[4] = {120, a, 100, 6};
        for (int i = 0; i < 4; i++) {
            // An entry is four bytes, so the second sprite starts at base + 4. Both lie at the
            // same position, and the visible one tells which entry was drawn last.
            s.sprite.pokes.push_back({uint16_t(base + i), rk ? r0[i] : e0[i]});
            s.sprite.pokes.push_back({uint16_t(base + 4 + i), rk ? r1[i] : e1[i]});
        }
        // Background cell 0x35: colour RAM 0x20 (colour 2); video RAM 9 (Ring King) or 5.
        const uint16_t video = rk ? 0xA800 : 0xC000, colour = rk ? 0xAC00 : 0xC400;
        s.video.pokes = {{uint16_t(video + 0x35), uint8_t(rk ? 9 : 5)}, {uint16_t(colour + 0x35), 0x20}};
        RunResult r = run(rk ? "ringking" : "kingofb", s, 3, quiet());
        auto colour_of = [rk](int i) { return rk ? ringking_colour(i) : kingofb_colour(i); };
        // Sprite colours take eight pens each, so colour 1 starts at 8: the winning entry shows as
        // 8 + 3 = 11 on King of Boxer and 8 + 5 = 13 on Ring King.
        EXPECT_EQ(r.rgb(106, 126), colour_of(8 + (rk ? 5 : 3))) << (rk ? "Ring King: the last entry on top"
                                                                         : "King of Boxer: the first entry on top");
        EXPECT_EQ(r.rgb(52, 164), colour_of(16 + (rk ? 4 : 3))) << "background";
    }
}

TEST(KingoboxScreen, CharactersOverEverythingFromTheirAttributeSet) {
    KingoboxScene s;
    // The index is 32 times the column plus a row counted from the bottom: 5 * 32 + 20 is column
    // 5, row 31 - 20 = 11, with its corner at (40, 88). In the attribute, bits 3 to 5 are the
    // colour and bit 1 picks the set, so 0x12 is colour 2 of set 1.
    s.video.pokes = {{0xC800 + 5 * 32 + 20, 1}, {0xCC00 + 5 * 32 + 20, 0x28},   // set 0, colour 5
                     {0xC800 + 6 * 32 + 20, 2}, {0xCC00 + 6 * 32 + 20, 0x12}};  // set 1, colour 2
    RunResult r = run("kingofb", s, 3, quiet());
    EXPECT_EQ(r.rgb(5 * 8 + 3, (31 - 20) * 8 + 3), 0xFF00FFu) << "colour 256 + 5";
    EXPECT_EQ(r.rgb(6 * 8 + 3, (31 - 20) * 8 + 3), 0x00FF00u) << "colour 256 + 2";
}

TEST(KingoboxSound, CommandAyDacAndSixThousandNmisASecond) {
    for (bool rk : {false, true}) {
        KingoboxScene s(rk);
        // The command value doubles as the AY tone period, which lets one poke check both the
        // latch and the pitch.
        s.main.pokes = {{uint16_t(rk ? 0xD803 : 0xF807), 50}};
        RunResult r = run(rk ? "ringking" : "kingofb", s, 20);
        EXPECT_EQ(word_at(r, 3, 0xC002), 1) << rk;
        EXPECT_EQ(r.cpu_mem(3, 0xC004), 50) << rk;
        // At 60 frames a second, 20 frames make 6000 * 20 / 60 = 2000 NMIs.
        EXPECT_NEAR(word_at(r, 3, 0xC000), 6000.0 * r.frames_run / 60, 100) << rk;
        const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
        // A tone period of 50 lasts 16 * 50 / 1500000 seconds, about 533 microseconds or 1875 Hz;
        // multiplying by the PCM rate turns that into samples.
        EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 50 / 1500000.0, 0.3) << rk;
    }
    KingoboxScene s;
    s.dac = true;
    RunResult r = run("kingofb", s, 20);
    const std::vector<int16_t> dac = ac_part(r.pcm, r.pcm.size() / 2);
    // The expected 1500 Hz is one wave for every four of the 6000 NMIs.
    EXPECT_NEAR(mean_period(dac, 0, dac.size()), r.pcm_rate / 1500.0, 0.3);
}

TEST(KingoboxFamily, EntriesStartAndInputListsAreSound) {
    for (const char* name : {"kingofb", "ringking", "ringkin2", "ringkin3"}) {
        // Despite its name, ringkin3 takes the King of Boxer layout; only ringking and ringkin2
        // use the Ring King addresses.
        KingoboxScene s(std::string(name) == "ringking" || std::string(name) == "ringkin2");
        s.main.pokes = {{uint16_t(s.ringking ? 0xD800 : 0xF800), 0x20}};
        RunResult r = run(name, s, 3, quiet());
        EXPECT_GE(word_at(r, 0, 0xC000), 2) << name;
        if (std::string(name) != "kingofb") {
            EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        }
    }
    EXPECT_EQ(input_list_problem(input_ports_kingofb, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_ringking, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_kingofb), 6);
    EXPECT_EQ(input_list_ports(input_ports_ringking), 6);
}

TEST(KingoboxFamily, GoldenPictures) {
    for (bool rk : {false, true}) {
        KingoboxScene s(rk);
        const uint16_t video = rk ? 0xA800 : 0xC000, colour = rk ? 0xAC00 : 0xC400;
        const uint16_t chars = rk ? 0xA000 : 0xC800, attrs = rk ? 0xA400 : 0xCC00;
        // Steps of 3 here and 37 below are odd, so i & 7 runs through all eight colours. The
        // character attributes only fill bits 3 to 5, which keeps every character in set 0.
        for (int i = 0; i < 256; i += 3)
            s.video.pokes.push_back({uint16_t(video + i), uint8_t(rk ? 9 : 5)}),
                s.video.pokes.push_back({uint16_t(colour + i), uint8_t((i & 7) << 4)});
        for (int i = 0; i < 1024; i += 37)
            s.video.pokes.push_back({uint16_t(chars + i), 1}), s.video.pokes.push_back({uint16_t(attrs + i), uint8_t((i & 7) << 3)});
        const uint16_t sprites = rk ? 0xA000 : 0xC000;
        const uint8_t sp[4] = {60, uint8_t(rk ? 0x94 : 90), uint8_t(rk ? 90 : 7), uint8_t(rk ? 7 : 0x94)};
        for (int i = 0; i < 4; i++) s.sprite.pokes.push_back({uint16_t(sprites + i), sp[i]});
        s.main.pokes = {{uint16_t(rk ? 0xE800 : 0xF802), 24}};
        RunOptions ro = quiet();
        ro.png_device_path = "\\kingobox.png";
        RunResult r = run(rk ? "ringking" : "kingofb", s, 3, ro);
        // A missing picture ends the whole test here, so a failure on the first board also leaves
        // the second one unchecked.
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + (rk ? "/ringking_golden.png" : "/kingofb_golden.png")), "");
    }
}

}  // namespace
