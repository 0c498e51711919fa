// The Berzerk and Frenzy boards end to end: the magic RAM's functions, shift,
// mirror and collision latch; the colour blocks and the blank top lines; the
// eight interrupts of a frame and the phase bit; the speech and effect
// samples with a set the test installs; the battery RAM; what sets Frenzy
// apart; inputs and the ROM lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boardlogic/berzerk.h"
#include "boardsound/berzerk.h"
#include "boardvideo/berzerk.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/berzerk.h"
#include "support/berzerk_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "video/generic.h"

namespace {

using namespace vt;

RunResult run(const BerzerkScene& s, int frames = 4, RunOptions ro = {}, const char* game = nullptr) {
    ro.frames = frames;
    RunResult r = run_game(game ? game : s.frenzy ? "frenzy" : "berzerk", berzerk_images(s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

uint16_t word(const RunResult& r, uint16_t a) { return static_cast<uint16_t>(r.mem(a) | r.mem(a + 1) << 8); }

BerzerkStep out(uint8_t port, uint8_t value) { return {true, port, value}; }
BerzerkStep poke(uint16_t address, uint8_t value) { return {false, address, value}; }

class Berzerk : public testing::Test {
protected:
    void SetUp() override { berzerk_reset_for_test(); }
    void TearDown() override { berzerk_reset_for_test(); }
};

// The magic RAM on its own, over a video RAM of the test's.
TEST_F(Berzerk, MagicRamFunctionsShiftMirrorAndCollision) {
    std::vector<uint8_t> video(0x2000), magic(0x2000);
    videoram = video.data();
    videoram_size = 0x2000;
    berzerk_magicram = magic.data();
    // v = 0x5A, w = 0x0F through all sixteen functions.
    const std::array<uint8_t, 16> expected = {0x5A, 0x5F, 0xFA, 0xFF, 0x0A, 0x0F, 0xAA, 0xAF,
                                              0x50, 0x55, 0xF0, 0xF5, 0x00, 0x05, 0xA0, 0xA5};
    for (uint32_t f = 0; f < 16; f++) {
        video[0x123] = 0x0F;
        berzerk_magicram_control_w(0, f << 4);
        berzerk_magicram_w(0x123, 0x5A);
        EXPECT_EQ(video[0x123], expected[f]) << "function " << f;
        EXPECT_EQ(magic[0x123], expected[f]) << "function " << f;
        EXPECT_EQ(berzerk_collision, 0x0A) << "function " << f;
    }
    // 0x50 keeps the video byte yet takes the collision; a later write without
    // overlap leaves the latch, a control write clears it.
    video[0x10] = 0xF0;
    berzerk_magicram_control_w(0, 0x50);
    berzerk_magicram_w(0x10, 0x3C);
    EXPECT_EQ(video[0x10], 0xF0);
    EXPECT_EQ(berzerk_collision, 0x30);
    berzerk_magicram_w(0x11, 0x3C);
    EXPECT_EQ(berzerk_collision, 0x30);
    berzerk_magicram_control_w(0, 0x00);
    EXPECT_EQ(berzerk_collision, 0);
    berzerk_magicram_w(0x10, 0x3C);
    EXPECT_EQ(video[0x10], 0x3C);
    // Shift by 7 with the mirror: 0x01 then 0x80 gives mirror(0x03).
    berzerk_magicram_control_w(0, 0x0F);
    berzerk_magicram_w(0x20, 0x01);
    berzerk_magicram_w(0x21, 0x80);
    EXPECT_EQ(video[0x21], 0xC0);
    // Shift by 3 without: the previous byte's low bits come in at the left.
    berzerk_magicram_control_w(0, 0x03);
    berzerk_magicram_w(0x30, 0x05);
    berzerk_magicram_w(0x31, 0xF0);
    EXPECT_EQ(video[0x31], 0xBE);
    videoram = nullptr;
    videoram_size = 0;
    berzerk_magicram = nullptr;
}

// Each frame: NMIs at the first three and the fifth to seventh calls, IRQs at
// the fourth and eighth; port 0x4E's bit 0 after the fourth and seventh,
// bit 7 while a collision is latched.
TEST_F(Berzerk, SixNmisAndTwoIrqsAFrameAndThePhaseBit) {
    BerzerkScene s;
    s.blocks = {{0x4400, {0xFF}}};
    s.steps = {out(0x4B, 0x00), poke(0x6400, 0x01)};
    s.port_reads = {0x4E};
    RunResult r = run(s, 3);
    const int frames = r.frames_run + 1;  // with the frame the run stops in
    // The last frame's closing IRQ is raised as the run stops.
    EXPECT_EQ(word(r, berzerk_nmis(s)), 6 * frames);
    EXPECT_GE(word(r, berzerk_irqs(s)), 2 * frames - 1);
    EXPECT_LE(word(r, berzerk_irqs(s)), 2 * frames);
    const std::array<uint8_t, 8> phase = {0x80, 0x80, 0x80, 0x80, 0x81, 0x80, 0x80, 0x81};
    for (int slot = 0; slot < 8; slot++) EXPECT_EQ(r.mem(berzerk_port_slot(s, 0, slot)), phase[slot]) << slot;

    BerzerkScene quiet;
    quiet.nmi = quiet.irq = false;
    RunResult none = run(quiet, 3);
    EXPECT_EQ(word(none, berzerk_nmis(quiet)), 0);
    EXPECT_EQ(word(none, berzerk_irqs(quiet)), 0);
}

// Berzerk's machine start clears the enables and fills 0x3800-0x3FFF with
// 0xFF; Frenzy has no machine start, so a second run takes interrupts it
// never enabled, and it has ROM at 0xC000 and RAM at 0xF800.
TEST_F(Berzerk, WhatSetsFrenzyApart) {
    BerzerkScene enable;
    enable.frenzy = true;
    run(enable, 2);
    BerzerkScene s;
    s.frenzy = true;
    s.nmi = s.irq = false;
    s.steps = {poke(0xF800, 0x77), poke(0xC000, 0x12)};
    s.reads = {0xC001, 0xF800, 0xC000};
    RegionImages images = berzerk_images(s);
    images[MEMREGION_CPU1][0xC000] = 0x34;
    images[MEMREGION_CPU1][0xC001] = 0x56;
    RunOptions ro;
    ro.frames = 2;
    RunResult r = run_game("frenzy", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(word(r, berzerk_nmis(s)), 6 * (r.frames_run + 1));  // with the frame the run stops in
    EXPECT_GE(word(r, berzerk_irqs(s)), 2 * r.frames_run + 1);
    EXPECT_EQ(r.mem(berzerk_copy(s, 0)), 0x56);
    EXPECT_EQ(r.mem(berzerk_copy(s, 1)), 0x77);
    EXPECT_EQ(r.mem(berzerk_copy(s, 2)), 0x34) << "ROM writes are dropped";

    BerzerkScene b;
    run(b, 2);
    b.nmi = b.irq = false;
    b.reads = {0x3800, 0x3FFF, 0x37FF};
    RegionImages bi = berzerk_images(b);
    bi[MEMREGION_CPU1][0x37FF] = 0x42;
    bi[MEMREGION_CPU1][0x3800] = 0x42;
    ro.frames = 2;
    RunResult br = run_game("berzerk", bi, ro);
    EXPECT_EQ(word(br, berzerk_nmis(b)), 0);
    EXPECT_EQ(word(br, berzerk_irqs(b)), 0);
    EXPECT_EQ(br.mem(0x3800), 0xFF);
    EXPECT_EQ(br.mem(0x3FFF), 0xFF);
    EXPECT_EQ(br.mem(0x37FF), 0x42);
}

// Colour blocks of 8x4 pixels, high nibble left; a colour write redraws the
// block's bytes; lines 0-31 stay blank.
TEST_F(Berzerk, ColourBlocksAndBlankTopLines) {
    BerzerkScene s;
    s.steps = {poke(0x4000 + 41 * 32 + 2, 0x96),  // line 41, pixels 16-23
               poke(0x4000 + 20 * 32 + 5, 0xFF),  // line 20
               poke(0x4000 + 40 * 32 + 3, 0xFF),  // line 40, no colour: all pen 0
               poke(0x8000 + 10 * 32 + 2, 0x1E), poke(0x8000 + 5 * 32 + 5, 0xFF)};
    s.nmi = s.irq = false;
    RunResult r = run(s, 2);
    const uint32_t red = 0xFF0000, cyan = 0x40FFFF;
    const std::array<uint32_t, 8> row = {red, 0, 0, red, 0, cyan, cyan, 0};
    for (int k = 0; k < 8; k++) EXPECT_EQ(r.rgb(16 + k, 41), row[static_cast<size_t>(k)]) << k;
    for (int x = 40; x < 48; x++) EXPECT_EQ(r.pen(x, 20), r.pen(0, 0)) << x;
    for (int x = 24; x < 32; x++) EXPECT_EQ(r.rgb(x, 40), 0u) << x;
}

TEST_F(Berzerk, GoldenPicture) {
    BerzerkScene s;
    std::vector<uint8_t> video(0x2000), colour(0x800);
    for (size_t i = 32 * 32; i < video.size(); i++) video[i] = static_cast<uint8_t>((i * 37) ^ (i >> 5));
    for (size_t i = 0; i < colour.size(); i++) colour[i] = static_cast<uint8_t>(i * 0x11 + (i >> 5));
    s.blocks = {{0x4000, video}, {0x8000, colour}};
    // A line drawn through the magic RAM, mirrored and shifted.
    s.steps = {out(0x4B, 0x0B)};
    for (uint16_t i = 0; i < 32; i++) s.steps.push_back(poke(static_cast<uint16_t>(0x6000 + 200 * 32 + i), 0x0F));
    RunOptions ro;
    ro.png_device_path = "\\berzerk.png";
    RunResult r = run(s, 8, ro);  // the copies take some five frames
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/berzerk_golden.png"), "");
}

// Speech and effects with a set of short clips installed once the game runs.
TEST_F(Berzerk, SpeechAndEffectSamples) {
    static std::vector<std::pair<int, int>> started;
    started.clear();
    std::vector<int> states;
    int step = 0;
    RunOptions ro;
    ro.on_frame = [&] {
        if (step++ != 1) return;
        auto* set = new SampleSet;
        set->total = 35;
        for (int i = 0; i < 35; i++) {
            auto smp = std::make_unique<Sample>();
            smp->length = 400;
            smp->frequency = 11025;
            smp->resolution = 8;
            smp->samples8 = std::make_unique<int8_t[]>(400);
            for (int k = 0; k < 400; k++) smp->samples8[static_cast<size_t>(k)] = static_cast<int8_t>(k * 5);
            set->sample.push_back(std::move(smp));
        }
        sample_set_free(Machine->samples);
        Machine->samples = set;
        berzerk_sound_start(nullptr);
        sample_start_observer = [](int32_t channel, int32_t sample) { started.push_back({channel, sample}); };
        berzerk_sound_control_w(4, 24);
        berzerk_sound_control_w(4, 27);  // right after 24: nothing
        berzerk_sound_control_w(4, 27);
        berzerk_sound_control_w(6, 69);
        berzerk_sound_control_w(6, 69);  // unchanged: nothing
        berzerk_sound_control_w(6, 71);
        berzerk_sound_control_w(6, 70);  // death state 0
        berzerk_sound_control_w(3, 172);
        berzerk_sound_control_w(5, 25);  // the handshake: state 2
        states.push_back(berzerk_death_state);
        berzerk_sound_control_w(6, 70);
        states.push_back(berzerk_death_state);
        berzerk_sound_control_w(4, 5);  // no speech during the last death sound
        berzerk_sound_control_w(6, 61);  // another noise lets the state go back
        sample_start_observer = nullptr;
    };
    BerzerkScene s;
    s.nmi = s.irq = false;
    s.steps = {out(0x44, 0x43)};
    s.port_reads = {0x44};
    RunResult r = run(s, 12, ro);
    EXPECT_EQ(berzerk_voice_frequency, 22050);
    EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{5, 24}, {5, 27}, {1, 30}, {3, 32}, {2, 31}, {6, 34}}));
    EXPECT_EQ(states, (std::vector<int>{2, 3}));
    EXPECT_EQ(berzerk_death_state, 0) << "back to 0 once channel 6 stops";
    EXPECT_EQ(berzerk_last_voice, 27);
    EXPECT_EQ(berzerk_voice_idle, 1);
}

// Without a sample set the speech rate and the idle flag still work, nothing
// plays and the effect value stays.
TEST_F(Berzerk, WithoutSamplesNothingPlays) {
    static int starts = 0;
    starts = 0;
    sample_start_observer = [](int32_t, int32_t) { starts++; };
    BerzerkScene s;
    s.steps = {out(0x44, 0x47), out(0x46, 70), out(0x44, 12)};
    s.port_reads = {0x44};
    RunResult r = run(s, 3);
    sample_start_observer = nullptr;
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(berzerk_voice_frequency, 34700);
    EXPECT_EQ(berzerk_last_noise, 0);
    EXPECT_EQ(r.mem(berzerk_port_slot(s, 0, 0)), 0x40);
}

// The 512 bytes at 0x0800 are kept in "nvram\berzerk.nv"; a file of another
// length is ignored with a log line.
TEST_F(Berzerk, BatteryRamSurvivesASecondRunAndAShortFileIsIgnored) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\berzerk.nv";
    BerzerkScene writer;
    writer.steps = {poke(0x0800, 0x5A), poke(0x08FF, 0xA5)};
    RunResult first = run(writer, 2, o);
    ASSERT_EQ(first.fetched.size(), 512u);
    EXPECT_EQ(first.fetched[0x000], 0x5A);
    EXPECT_EQ(first.fetched[0x0FF], 0xA5);

    o.settings_saved = true;
    BerzerkScene reader;
    reader.reads = {0x0800, 0x08FF};
    RunResult second = run(reader, 2, o);
    EXPECT_EQ(second.mem(berzerk_copy(reader, 0)), 0x5A);
    EXPECT_EQ(second.mem(berzerk_copy(reader, 1)), 0xA5);

    const std::filesystem::path file = root.nvram_file("berzerk");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 511);
    errorlog_capture(true);
    errorlog_clear_captured();
    testing::internal::CaptureStderr();
    RunResult third = run(reader, 2, o);
    testing::internal::GetCapturedStderr();
    errorlog_capture(false);
    EXPECT_EQ(third.mem(berzerk_copy(reader, 0)), 0x00);
    EXPECT_EQ(third.mem(berzerk_copy(reader, 1)), 0x00);
    bool told = false;
    for (const std::string& line : errorlog_captured()) told = told || line.find("nvram: file ignored") != std::string::npos;
    EXPECT_TRUE(told);

    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\frenzy.nv";
    BerzerkScene f;
    f.frenzy = true;
    EXPECT_TRUE(run(f, 2, o).fetched.empty());
}

TEST_F(Berzerk, InputsReachThePortsAndTheListsHold) {
    BerzerkScene s;
    s.port_reads = {0x48, 0x49};
    RunOptions ro;
    ro.keys = {{1, VK_LEFT, true}};
    RunResult r = run(s, 3, ro);
    EXPECT_EQ(r.mem(berzerk_port_slot(s, 0, 0)), 0xFE);
    EXPECT_EQ(r.mem(berzerk_port_slot(s, 1, 0)), 0xFF);
    EXPECT_EQ(input_list_problem(input_ports_berzerk), "");
    EXPECT_EQ(input_list_problem(input_ports_frenzy), "");
}

TEST_F(Berzerk, RomListsCheckNamesLengthsAndChecksums) {
    const RegionImages images = berzerk_images(BerzerkScene{});
    RunResult r = run(BerzerkScene{}, 1);
    EXPECT_NE(r.output.find("1c-0         WRONG CRC (expected: ca566dbc"), std::string::npos) << r.output;
    EXPECT_EQ(missing_file_problem("berzerk", images, "5c-5"), "");
    EXPECT_EQ(missing_file_problem("frenzy", images, "6d-4"), "");
    RunOptions ro;
    ro.frames = 1;
    EXPECT_EQ(vt::undumped_file_problem("berzerk1", images, "berzerk1.81.3", ro), "");
}

}  // namespace
