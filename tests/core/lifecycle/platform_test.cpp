// The platform layer the core calls: sound drivers, keys, the quit flag and
// the operations that only answer.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "ceshell/platform.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "device/device_headless.h"

namespace {

// Shared state for the tests below: every test starts from a reset headless device, default port
// options, 60 frames per second and a rate of 11025. Starting the host is left to each test,
// because an option such as sound has to be set before host_startup reads it.
class Platform : public ::testing::Test {
protected:
    MachineDescription desc;

    void SetUp() override {
        headless_reset();
        *port_options_get() = PortOptions{};
        desc.frames_per_second = 60.0f;
        Machine->drv = &desc;
        // Set again for every test because a start with the silent driver writes 0 here.
        Machine->sample_rate = 11025;
    }
    void TearDown() override {
        // Covers tests that leave the host running, including those that stop early at a failed
        // ASSERT. It comes before drv is cleared, so the shutdown still finds the machine
        // description.
        if (play_state_get().running) host_shutdown();
        // desc dies with the fixture, so the global must not keep pointing at it.
        Machine->drv = nullptr;
    }
};

TEST_F(Platform, WaveDriverHandsOutSamplesAtTheExactRateAndQueuesThemAll) {
    port_options_get()->sound = 1;
    ASSERT_EQ(host_startup(), 0);
    EXPECT_TRUE(headless_audio_is_open());
    EXPECT_EQ(headless_audio_rate(), 11025);

    std::vector<int32_t> counts;
    counts.push_back(host_audio_stream_start(0));
    size_t pushed = 0;
    // The start call gives the size of the first frame and each push gives the size of the next,
    // so 59 pushes complete one second of 60 counts. The last count is never filled, which is why
    // the queue is compared with pushed and not with total.
    for (int frame = 1; frame < 60; frame++) {
        // Each frame is filled with its own number, so the first and last queued samples reveal
        // the order.
        std::vector<int16_t> samples(static_cast<size_t>(counts.back()), static_cast<int16_t>(frame));
        pushed += samples.size();
        counts.push_back(host_audio_stream_push(samples.data()));
    }
    // 11025 / 60 is 183.75 samples a frame. The running totals round down to 183, 367, 551, 735
    // and 918, and their differences are these five counts; rounding each frame by itself would
    // drift from the rate.
    EXPECT_EQ(std::vector<int32_t>(counts.begin(), counts.begin() + 5), (std::vector<int32_t>{183, 184, 184, 184, 183}));
    int32_t total = std::accumulate(counts.begin(), counts.end(), 0);
    EXPECT_NEAR(total, 11025, 1);
    // Every sample handed over is queued, silent ones included, in order.
    ASSERT_EQ(headless_audio().size(), pushed);
    EXPECT_EQ(headless_audio().front(), 1);
    EXPECT_EQ(headless_audio().back(), 59);

    host_audio_stream_stop();
    host_shutdown();
    EXPECT_FALSE(headless_audio_is_open());
    EXPECT_EQ(play_window_count(), 0);
}

TEST_F(Platform, StereoStreamIsMixedDownToMono) {
    port_options_get()->sound = 1;
    ASSERT_EQ(host_startup(), 0);
    int32_t n = host_audio_stream_start(1);
    // n counts samples per channel, so an interleaved stereo buffer holds 2 * n values.
    std::vector<int16_t> samples(static_cast<size_t>(2 * n), 7);
    samples[0] = 100;
    samples[1] = -40;
    host_audio_stream_push(samples.data());
    ASSERT_EQ(headless_audio().size(), static_cast<size_t>(n));
    // The pair is averaged, not added: (100 - 40) / 2 = 30, and (7 + 7) / 2 = 7 for the next one.
    EXPECT_EQ(headless_audio()[0], 30);
    EXPECT_EQ(headless_audio()[1], 7);
}

TEST_F(Platform, SilentDriverTakesNothingAndTurnsTheRateOff) {
    ASSERT_EQ(host_startup(), 0);
    EXPECT_EQ(Machine->sample_rate, 0);
    EXPECT_EQ(headless_audio_open_count(), 0);
    EXPECT_EQ(host_audio_stream_start(0), 0);
    int16_t s[4] = {};
    EXPECT_EQ(host_audio_stream_push(s), 0);
    // The attenuation is remembered even though no audio device was opened.
    host_attenuation_set(-12);
    EXPECT_EQ(host_attenuation_get(), -12);
    EXPECT_TRUE(headless_audio().empty());
}

TEST_F(Platform, QuitMessageMakesEscapeReadPressedUntilShutdown) {
    ASSERT_EQ(host_startup(), 0);
    headless_script_key(0, 'A', true);
    EXPECT_EQ(host_key_is_down(27), 0);
    EXPECT_EQ(host_key_is_down('A'), 1);
    EXPECT_EQ(host_key_is_down('B'), 0);

    headless_script_quit(1);
    host_frame_update();  // shows frame 0 and pumps the quit request
    EXPECT_EQ(quit_flag_get(), 1);
    EXPECT_EQ(host_key_is_down(27), 1);
    // Read a second time to show that reading does not use up the quit state.
    EXPECT_EQ(host_key_is_down(27), 1);
    EXPECT_EQ(host_key_is_down('B'), 0);

    host_shutdown();
    EXPECT_EQ(quit_flag_get(), 0);
    EXPECT_EQ(host_key_is_down(27), 0);
}

TEST_F(Platform, KeyTableNamesTheDeviceKeys) {
    const HostKeyEntry* t = host_key_table_get();
    int n = 0;
    while (t[n].name) n++;
    EXPECT_EQ(n, 106);
    auto find = [&](const char* name) -> const HostKeyEntry* {
        for (const HostKeyEntry* e = t; e->name; e++)
            if (std::strcmp(e->name, name) == 0) return e;
        return nullptr;
    };
    struct Expect {
        const char* name;
        int32_t host, standard;
    };
    // The host codes do not follow one pattern: "1" and "3" have 131 and 133, while "4" has its
    // character code 52. A key without a standard code carries KEY_SEQ_UNMATCHED.
    const Expect cases[] = {
        {"A", 65, KEYCODE_A},          {"1", 131, KEYCODE_1},       {"3", 133, KEYCODE_3},
        {"4", 52, KEYCODE_4},          {"ESC", 27, KEYCODE_ESC},    {"ENTER", 13, KEYCODE_ENTER},
        {"LALT", 164, KEYCODE_RALT},   {"ALT", 18, KEYCODE_LALT},   {"LCTRL", 162, KEYCODE_LCONTROL},
        {"LWIN", 91, static_cast<int32_t>(KEY_SEQ_UNMATCHED)},      {"CAPSLOCK", 20, KEYCODE_CAPSLOCK},
    };
    for (const Expect& c : cases) {
        const HostKeyEntry* e = find(c.name);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->host_code, c.host) << c.name;
        EXPECT_EQ(e->standard_code, c.standard) << c.name;
    }
    // A null name ends the table, so a null first entry means there are no joystick entries.
    EXPECT_EQ(host_joystick_table_get()[0].name, nullptr);
}

TEST_F(Platform, DefaultSequencesAnswerToTheLogicalKeys) {
    ASSERT_EQ(host_startup(), 0);
    InputTypeDefault table[5] = {};
    table[0].type = IPT_COIN1;
    input_seq_set_3(&table[0].seq, KEYCODE_5, KEY_SEQ_EITHER, KEYCODE_6);
    table[1].type = IPT_UI_CANCEL;
    input_seq_set_single(&table[1].seq, KEYCODE_ESC);
    table[2].type = (IPT_BUTTON1 + 2) | IPF_PLAYER3;
    input_seq_set_single(&table[2].seq, KEYCODE_Q);
    table[3].type = IPT_BUTTON1 | IPF_PLAYER2;
    input_seq_set_single(&table[3].seq, KEYCODE_A);
    table[4].type = IPT_LIST_END;

    // The rows are changed in place and no length is passed, so the table has to end with
    // IPT_LIST_END.
    host_input_defaults_adjust(table);
    CodeSequence want;
    // The whole sequence is replaced: "5 or 6" becomes the single key 3, with no alternative left
    // over.
    input_seq_set_single(&want, KEYCODE_3);
    EXPECT_EQ(input_seq_compare(&table[0].seq, &want), 0);
    input_seq_set_single(&want, KEYCODE_ESC);
    EXPECT_EQ(input_seq_compare(&table[1].seq, &want), 0);  // untouched
    input_seq_set_none(&want);
    EXPECT_EQ(input_seq_compare(&table[2].seq, &want), 0);  // no key
    input_seq_set_single(&want, KEYCODE_LCONTROL);
    EXPECT_EQ(input_seq_compare(&table[3].seq, &want), 0);
}

// Runs without host_startup, so these answers must not depend on a running host.
TEST_F(Platform, OperationsThatOnlyAnswer) {
    EXPECT_STREQ(host_joystick_calibration_prompt(), " ");
    EXPECT_EQ(host_joystick_calibration_wanted(), 0);
    EXPECT_EQ(host_rom_progress("a.rom", 1, 3), 0);
    EXPECT_EQ(host_rom_progress(nullptr, 0, 0), 0);
    EXPECT_EQ(host_frame_skip_check(), 0);
    EXPECT_EQ(host_joystick_is_down(1), 0);
    // Nonzero start values make it visible if either read writes to its outputs, even a zero.
    int32_t x = 5, y = 6;
    host_analog_joystick_read(0, &x, &y);
    host_trackball_read(0, &x, &y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(host_key_wait(), 0);
}

TEST_F(Platform, FramePacingAdvancesTheCounterOneFramePeriod) {
    ASSERT_EQ(host_startup(), 0);
    int64_t t0 = host_counter_read();
    for (int i = 0; i < 60; i++) host_frame_update();
    // 60 frames at 60 per second last one second, which is the counter's frequency in ticks. The
    // tolerance of 60 allows one tick of rounding per frame.
    EXPECT_NEAR(static_cast<double>(host_counter_read() - t0), static_cast<double>(HEADLESS_COUNTER_FREQUENCY), 60.0);
    EXPECT_EQ(headless_frame_count(), 60);
}

}  // namespace

// Declared between the two unnamed namespaces because inside one it would name a different
// function, local to this file.
int vornce3_main(int argc, char** argv);

namespace {

TEST(ProgramEntry, WithoutGamesEndsWithStatusZeroAndSaysWhy) {
    // The list is ended by a null pointer, so this one holds no games.
    static const GameEntry* const empty[] = {nullptr};
    const GameEntry* const* saved = game_list;
    game_list = empty;
    char name[] = "vornce3";
    char* argv[] = {name, nullptr};
    testing::internal::CaptureStdout();
    int status = vornce3_main(1, argv);
    std::string out = testing::internal::GetCapturedStdout();
    // Put back before the checks, since game_list is global and other tests in the same program
    // may use it.
    game_list = saved;
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("no games"), std::string::npos) << out;
}

}  // namespace
