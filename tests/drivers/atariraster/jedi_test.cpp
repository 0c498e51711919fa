// The Return of the Jedi board: the program bank, the status byte and the
// sound link, the stick multiplexer, the speech strobe and speech in the PCM
// beside four idle POKEYs, the sound CPU's reset line, palette intensity,
// background writes that change nothing, the tall objects, the three layers
// mixed at depth 8, depth 16 and rotated, the battery RAM, a golden picture
// and the entry.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "boardlogic/jedi.h"
#include "boardvideo/jedi.h"
#include "core/inptport.h"
#include "core/mixer.h"
#include "core/sndintrf.h"
#include "drivers/jedi.h"
#include "soundchips/pokey.h"
#include "support/atari_raster_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "video/palette.h"

namespace {

using vt::RunOptions;
using vt::RunResult;
using vt::step_copy;
using vt::step_write;

// The first test calls the board's handlers directly and the others run whole machines in the same
// process. Latches and video state are therefore cleared before each test, so that none starts
// with what another left behind.
class JediBoard : public ::testing::Test {
protected:
    void SetUp() override {
        jedi_board_reset_for_tests();
        jedi_video_reset_for_tests();
    }
};

// With port 1 at zero the idle status is 0x1B. A waiting command adds 0x40 (0x5B), a waiting reply
// adds 0x20 (0x3B), and port 1's bit 7 adds 0x80 (0x9B). Reading the byte at the receiving end
// clears its flag, so the status returns to 0x1B after each transfer.
TEST_F(JediBoard, StatusByteLinkAndStick) {
    input_port_set_value(1, 0x00);
    EXPECT_EQ(jedi_main_status_r(0), 0x1Bu) << "nothing waiting";
    jedi_to_audio_w(0, 0x42);
    EXPECT_EQ(jedi_main_status_r(0), 0x5Bu) << "a command waiting";
    EXPECT_EQ(jedi_link_flags_r(0), 0x80u);
    EXPECT_EQ(jedi_from_main_r(0), 0x42u);
    EXPECT_EQ(jedi_main_status_r(0), 0x1Bu);
    jedi_to_main_w(0, 0x24);
    EXPECT_EQ(jedi_main_status_r(0), 0x3Bu) << "a reply waiting";
    EXPECT_EQ(jedi_from_audio_r(0), 0x24u);
    EXPECT_EQ(jedi_main_status_r(0), 0x1Bu);
    input_port_set_value(1, 0x80);
    EXPECT_EQ(jedi_main_status_r(0), 0x9Bu) << "vblank in bit 7";

    input_port_set_value(2, 0x11);
    input_port_set_value(3, 0x33);
    // The select handler takes the axis from the offset and not from the data, which is 0
    // throughout. Axis 0 reads port 2 and axis 2 reads port 3, while axis 1 gives 0.
    const uint32_t expected[3] = {0x11, 0x00, 0x33};
    for (uint32_t axis = 0; axis < 3; axis++) {
        jedi_stick_select_w(axis, 0);
        EXPECT_EQ(jedi_stick_r(0), expected[axis]) << axis;
    }
}

TEST_F(JediBoard, RomPageLaterBitsWinAndNoBitKeepsTheBank) {
    vt::M6502BoardScene s = vt::atari_raster_scene("jedi");
    // These steps replace the scene's own. Bits 0, 1 and 2 of 0x1F80 choose the banks at 0x10000,
    // 0x14000 and 0x18000, and the highest set bit decides. The write of 0x00 follows 0x03 on
    // purpose: the byte read next must still come from 0x14000.
    s.steps = {step_copy(0x4000, 0x0230), step_write(0x1F80, 0x07), step_copy(0x4000, 0x0231),
               step_write(0x1F80, 0x03), step_copy(0x4000, 0x0232), step_write(0x1F80, 0x00),
               step_copy(0x4000, 0x0233), step_write(0x1F80, 0x01), step_copy(0x4000, 0x0234)};
    vt::RegionImages images = vt::jedi_images(s, vt::jedi_sound_scene());
    // The first byte of each bank gets its own marker, so the value read at 0x4000 tells which
    // bank is mapped there.
    images[0x81][0x10000] = 0x10, images[0x81][0x14000] = 0x14, images[0x81][0x18000] = 0x18;
    RunOptions o;
    o.frames = 2;
    const RunResult r = vt::run_game("jedi", images, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.mem(0x0231), 0x18) << "0x07: the bank at 0x18000";
    EXPECT_EQ(r.mem(0x0232), 0x14) << "0x03: the bank at 0x14000";
    EXPECT_EQ(r.mem(0x0233), 0x14) << "0x00 changes nothing";
    EXPECT_EQ(r.mem(0x0234), 0x10);
}

TEST_F(JediBoard, SoundCpuHeldByTheResetLatch) {
    for (uint8_t latch : {0x00, 0x01}) {
        SCOPED_TRACE(int(latch));
        vt::M6502BoardScene s = vt::atari_raster_scene("jedi");
        // The latch write goes after the scene's own steps so that its value is the one left
        // standing for the rest of the run.
        s.steps.push_back(step_write(0x1E86, latch));
        const vt::M6502BoardScene sound = vt::jedi_sound_scene();
        RunOptions o;
        o.frames = 3;
        const RunResult r = vt::run_game("jedi", vt::jedi_images(s, sound), o);
        ASSERT_EQ(r.result, 0) << r.output;
        // The counter lies in the sound CPU's memory at an address worked out from its scene. It
        // stays 0 if that CPU never runs, so it shows whether bit 0 of the latch released the
        // reset.
        const int irqs = r.cpu_mem(1, vt::m6502_irq_count(sound));
        if (latch & 1)
            EXPECT_GT(irqs, 4);
        else
            EXPECT_EQ(irqs, 0) << "held in reset";
    }
}

TEST_F(JediBoard, SpeechStrobedFromItsLatchIsInThePcm) {
    // Speak External and fifteen data bytes, each latched at 0x1100 and
    // strobed through 0x11FF; without the strobes the chip stays silent.
    const uint8_t bytes[] = {0x60, 0xA5, 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A,
                             0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A, 0x33};
    // Indexed by the strobe flag: entry 0 is the run that merely latches the bytes, entry 1 the
    // run that also strobes them. Since both runs use the same sixteen bytes and the same main
    // scene, the difference in level comes from the strobe.
    double levels[2] = {};
    for (bool strobe : {false, true}) {
        vt::M6502BoardScene sound = vt::jedi_sound_scene();
        for (uint8_t b : bytes) {
            sound.steps.push_back(step_write(0x1100, b));
            if (strobe) sound.steps.push_back(step_write(0x11FF, 0x00));
        }
        RunOptions o;
        o.frames = 12;
        o.capture_memory = false;
        const RunResult r = vt::run_game("jedi", vt::jedi_images(vt::atari_raster_scene("jedi"), sound), o);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_GT(r.pcm.size(), 100u);
        levels[strobe] = vt::rms(vt::ac_part(r.pcm, 0));
    }
    EXPECT_LT(levels[0], 1.0) << "four idle POKEYs add nothing";
    EXPECT_GT(levels[1], 50.0) << "speech";
}

TEST_F(JediBoard, PaletteIntensityAndUnchangedBackgroundBytes) {
    vt::M6502BoardScene s = vt::atari_raster_scene("jedi");
    // 0x0E53 holds blue 3 in bits 0-2, green 2 in bits 3-5, red 1 in bits 6-8 and intensity 7 in
    // bits 9-11. At full intensity a level is worth 35, which gives 35, 70, 105. The second colour
    // has its three levels at 7, yet intensity 0 turns it black.
    for (const auto& step : vt::jedi_colour(0x3F0, 0x0E53)) s.steps.push_back(step);  // levels 1, 2, 3
    for (const auto& step : vt::jedi_colour(0x3F1, 0x01FF)) s.steps.push_back(step);  // intensity 0
    RunOptions o;
    o.frames = 4;
    o.capture_memory = false;
    std::array<uint8_t, 6> rgb{};
    // Neither flag is ever -1 once read, so a callback that never reached the writes fails both
    // checks.
    int flag5 = -1, flag7 = -1;
    o.on_frame = [&] {
        // Six bytes span two neighbouring pens, 0x3F0 and 0x3F1, at three bytes a pen.
        for (int k = 0; k < 6; k++) rgb[size_t(k)] = palette_rgb[3 * 0x3F0 + k];
        // After the frame's repaint: tile 5 rewritten with its own byte,
        // tile 7 with another.
        if (!jedi_backdrop_ram) return;
        // A write marks its tile for repainting if the byte changes. Writing back the current byte
        // must leave the flag clear, while the exclusive or with 0x20 differs from whatever is
        // stored, so tile 7 is marked on every frame.
        jedi_backdrop_ram_w(5, jedi_backdrop_ram[5]);
        jedi_backdrop_ram_w(7, jedi_backdrop_ram[7] ^ 0x20);
        flag5 = jedi_backdrop_dirty_flag(5);
        flag7 = jedi_backdrop_dirty_flag(7);
    };
    const RunResult r = vt::run_game("jedi", vt::atari_raster_images("jedi", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(rgb, (std::array<uint8_t, 6>{35, 70, 105, 0, 0, 0}));
    EXPECT_EQ(flag5, 0) << "the same value: not dirty";
    EXPECT_EQ(flag7, 1);
}

TEST_F(JediBoard, LayersMixedAtBothDepthsAndRotated) {
    struct Case {
        int depth;
        bool rotate;
    };
    // The same points and colours are expected from all four runs, so neither the pixel depth nor
    // the rotation may change the mixed picture. The brightest level shows as 0xF5, because 7 * 35
    // = 245.
    for (const Case c : {Case{8, false}, Case{16, false}, Case{8, true}, Case{16, true}}) {
        SCOPED_TRACE(std::to_string(c.depth) + (c.rotate ? " rotated" : ""));
        // SetUp runs once for the whole test, so the video state has to be cleared here between
        // the four runs.
        jedi_video_reset_for_tests();
        RunOptions o;
        o.frames = 4;
        o.capture_memory = false;
        o.color_depth = c.depth;
        o.rotate_left = c.rotate;
        const RunResult r = vt::run_game("jedi", vt::atari_raster_default_images("jedi"), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(2, 1), 0x00F500u) << "background 9";
        EXPECT_EQ(r.rgb(10, 10), 0x0000F5u) << "background 1";
        EXPECT_EQ(r.rgb(295, 239), 0x0000F5u) << "the far corner";
        EXPECT_EQ(r.rgb(20, 85), 0xF5F500u) << "character 1 over it";
        EXPECT_EQ(r.rgb(17, 17), 0xF5F5F5u) << "the marker character: value 3 at its top left";
        // Four pixels right of the marked corner the character has another colour. This uneven
        // shape would give away a flipped or misplaced character layer.
        EXPECT_EQ(r.rgb(21, 17), 0xF5F500u);
        EXPECT_EQ(r.rgb(64, 122), 0xF5F5F5u) << "object pen 3";
        EXPECT_EQ(r.rgb(66, 122), 0xF50000u) << "object pen 1";
        EXPECT_EQ(r.rgb(66, 130), 0x00F500u) << "object pen 2";
        // The two codes are probed sixteen lines apart, at y 126 and 142. At y 160 the object has
        // ended and the background shows again.
        EXPECT_EQ(r.rgb(101, 126), 0x00F5F5u) << "a tall object: code 0x10 on top";
        EXPECT_EQ(r.rgb(101, 142), 0xF500F5u) << "code 0x11 below";
        EXPECT_EQ(r.rgb(101, 160), 0x0000F5u);
    }
}

TEST_F(JediBoard, BatteryRamKeepsWhatARunWrote) {
    const vt::TempRoot root;
    vt::M6502BoardScene s = vt::atari_raster_scene("jedi");
    // Reading before writing lets the first run see an empty byte and the second run the 0x77
    // saved by the first. Address 0x0810 is byte 0x10 of the 256-byte file, which starts at
    // 0x0800.
    s.steps = {step_copy(0x0810, 0x0230), step_write(0x0810, 0x77)};
    RunOptions o;
    o.frames = 2;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\jedi.nv";
    const vt::RegionImages images = vt::atari_raster_images("jedi", s);
    const RunResult first = vt::run_game("jedi", images, o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.mem(0x0230), 0x00);
    ASSERT_EQ(first.fetched.size(), 256u);
    EXPECT_EQ(first.fetched[0x10], 0x77);
    o.settings_saved = true;
    const RunResult second = vt::run_game("jedi", images, o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.mem(0x0230), 0x77);
}

TEST_F(JediBoard, GoldenPictureInputListAndMachineRecord) {
    EXPECT_EQ(vt::input_list_problem(input_ports_jedi), "");
    EXPECT_TRUE(machine_jedi.sound_attributes & SOUND_STEREO);
    // The interface pointer is cast without a check, so the POKEYs must remain the first sound
    // entry of the machine record.
    const auto* pokeys = static_cast<const POKEYConfig*>(machine_jedi.sound[0].sound_interface);
    ASSERT_NE(pokeys, nullptr);
    EXPECT_EQ(pokeys->count, 4);
    // A level packs the pan into its high byte and the volume into its low byte, so the two are
    // compared apart.
    EXPECT_EQ(pokeys->level[0] >> 8, MIXER_PAN_CENTER);
    EXPECT_EQ(pokeys->level[2] >> 8, MIXER_PAN_LEFT);
    EXPECT_EQ(pokeys->level[3] >> 8, MIXER_PAN_RIGHT);
    EXPECT_EQ(pokeys->level[3] & 0xFF, 30);
    RunOptions o;
    o.frames = 4;
    o.capture_memory = false;
    o.png_device_path = "\\jedi_golden.png";
    const RunResult r = vt::run_game("jedi", vt::atari_raster_default_images("jedi"), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/jedi_golden.png"), "");
}

}  // namespace
