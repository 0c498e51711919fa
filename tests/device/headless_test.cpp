// The headless device: virtual clock, key script, frame and audio capture,
// message boxes, registry and the temporary file-system root.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "device/device.h"
#include "device/device_fs.h"
#include "device/device_headless.h"

namespace {

// Plays the program's part against the headless device: the tests call the device_* functions as a
// game would, and use the headless_* functions to script input and to look at what was captured.
// Clock, scripts, captures and settings outlive a single test, so the fixture selects the backend
// and resets it before each one. A shown frame is the step that ties them together: it moves the
// clock and brings scripted keys and quits due.
class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        device_backend_set(nullptr);
        headless_reset();
    }
};

// An empty frame, with no size and no rows, still counts as shown for both the clock and the
// script.
void show_frame() { device_frame_shown(0, 0, 8, nullptr); }

// The clock moves when waited on, and a shown frame takes the device's frame
// time from the previous one unless a wait already took longer.
TEST_F(Headless, ClockMovesWhenWaitedOnAndWithShownFrames) {
    EXPECT_EQ(device_counter_frequency(), HEADLESS_COUNTER_FREQUENCY);
    EXPECT_EQ(device_counter_read(), 0);
    EXPECT_EQ(device_counter_read(), 0);
    device_wait_until(16667);
    EXPECT_EQ(device_counter_read(), 16667);
    device_wait_until(100);  // a time already past returns at once
    EXPECT_EQ(device_counter_read(), 16667);
    // The first frame is due one frame time after 0. At 16667 that moment has passed, so the clock
    // stays where it is.
    show_frame();
    EXPECT_EQ(device_counter_read(), 16667);
    show_frame();
    show_frame();
    EXPECT_EQ(device_counter_read(), 16667 + 2 * HEADLESS_FRAME_TICKS);
    // These 10 ticks are part of the next frame's time, not added to it: the frame ends at three
    // frame times after 16667, not three and 10 ticks.
    device_wait_until(device_counter_read() + 10);
    show_frame();
    EXPECT_EQ(device_counter_read(), 16667 + 3 * HEADLESS_FRAME_TICKS);
    headless_reset();
    EXPECT_EQ(device_counter_read(), 0);
    // With no earlier frame the time is measured from 0, so the first frame after a reset takes a
    // whole frame time.
    show_frame();
    EXPECT_EQ(device_counter_read(), HEADLESS_FRAME_TICKS);
}

TEST_F(Headless, KeyScriptAppliesByFramesShown) {
    // Entries may be given out of frame order. One for frame n takes effect once n frames have
    // been shown, so 'O' is still up after the first frame and down after the second.
    headless_script_key(2, 'O', true);
    headless_script_key(0, 27, true);
    headless_script_key(3, 'O', false);
    EXPECT_TRUE(device_key_is_down(27));  // frame 0: from the start
    EXPECT_FALSE(device_key_is_down('O'));
    show_frame();
    EXPECT_FALSE(device_key_is_down('O'));
    show_frame();
    EXPECT_TRUE(device_key_is_down('O'));
    show_frame();
    EXPECT_FALSE(device_key_is_down('O'));
    EXPECT_EQ(headless_frame_count(), 3);
    // Codes outside the key range read as up.
    EXPECT_FALSE(device_key_is_down(-1));
    // The count is one past the highest valid code.
    EXPECT_FALSE(device_key_is_down(DEVICE_KEY_COUNT));
}

TEST_F(Headless, QuitRequestIsTakenOnce) {
    headless_script_quit(1);
    EXPECT_FALSE(device_pump_events());
    show_frame();
    // The pump that reports the quit also consumes it, so the next one returns false.
    EXPECT_TRUE(device_pump_events());
    EXPECT_FALSE(device_pump_events());
}

TEST_F(Headless, ShownFrameIsCopied) {
    std::vector<uint8_t> rows(4 * 3);
    for (size_t i = 0; i < rows.size(); i++) rows[i] = static_cast<uint8_t>(i);
    // Rows are passed as separate pointers; here they lie 4 bytes apart, so rows[5] is column 1 of
    // row 1 and lands at pixels[5].
    const uint8_t* lines[3] = {&rows[0], &rows[4], &rows[8]};
    device_frame_shown(4, 3, 8, lines);
    rows[5] = 99;  // the game draws on; the capture keeps the shown frame
    const HeadlessFrame& f = headless_last_frame();
    EXPECT_EQ(f.width, 4);
    EXPECT_EQ(f.height, 3);
    EXPECT_EQ(f.number, 0);
    ASSERT_EQ(f.pixels.size(), 12u);
    EXPECT_EQ(f.pixels[5], 5);
    EXPECT_EQ(f.pixels[11], 11);

    // 16-bit rows keep two bytes a pixel.
    std::vector<uint16_t> wide = {0x1234, 0xABCD};
    const uint8_t* wl[1] = {reinterpret_cast<const uint8_t*>(wide.data())};
    device_frame_shown(2, 1, 16, wl);
    EXPECT_EQ(headless_last_frame().pixels.size(), 4u);
    EXPECT_EQ(headless_last_frame().number, 1);
}

TEST_F(Headless, FrameBufferIsTheDeviceScreen) {
    DeviceScreenInfo s = device_screen_info();
    EXPECT_EQ(s.width, 240);
    EXPECT_EQ(s.height, 320);
    uint16_t* fb = device_frame_buffer_begin();
    ASSERT_NE(fb, nullptr);
    // Pitches count 16-bit pixels, not bytes. The capture is read as plain rows of 240, so this
    // pixel is expected at 31 * 240 + 8 = 7448.
    fb[31 * s.y_pitch + 8 * s.x_pitch] = 0xF800;
    device_frame_buffer_end();
    device_frame_shown(0, 0, 8, nullptr);
    EXPECT_EQ(headless_frame_buffer().size(), 240u * 320u);
    EXPECT_EQ(headless_frame_buffer()[31 * 240 + 8], 0xF800);
}

TEST_F(Headless, AudioIsCapturedWhileOpen) {
    const int16_t a[] = {1, -2, 3};
    device_audio_queue(a, 3);  // not open: dropped
    ASSERT_TRUE(device_audio_open(11025, 1));
    EXPECT_EQ(headless_audio_rate(), 11025);
    device_audio_queue(a, 3);
    device_audio_queue(a, 2);
    // Closing ends the capture but keeps the samples already taken, which are read below.
    device_audio_close();
    EXPECT_FALSE(headless_audio_is_open());
    EXPECT_EQ(headless_audio(), (std::vector<int16_t>{1, -2, 3, 1, -2}));

    headless_audio_fail_open(true);
    EXPECT_FALSE(device_audio_open(11025, 1));
}

TEST_F(Headless, MessageBoxesAreLoggedAndAnswered) {
    EXPECT_EQ(device_message_box("text one", "ERROR", DEVICE_MB_OK), DEVICE_ANSWER_OK);
    headless_set_message_answer(DEVICE_ANSWER_NO);
    EXPECT_EQ(device_message_box("question", "INFO - VornCE3", DEVICE_MB_YESNO), DEVICE_ANSWER_NO);
    ASSERT_EQ(headless_messages().size(), 2u);
    EXPECT_EQ(headless_messages()[0].title, "ERROR");
    EXPECT_EQ(headless_messages()[1].text, "question");
    EXPECT_EQ(headless_messages()[1].buttons, DEVICE_MB_YESNO);
}

TEST_F(Headless, SettingsLiveInMemory) {
    std::string v;
    EXPECT_FALSE(device_setting_get("SOFTWARE\\Apps\\Test", "Keys", &v));
    EXPECT_TRUE(device_setting_set("SOFTWARE\\Apps\\Test", "Keys", "1,2,3"));
    ASSERT_TRUE(device_setting_get("SOFTWARE\\Apps\\Test", "Keys", &v));
    EXPECT_EQ(v, "1,2,3");
    EXPECT_FALSE(device_setting_get("SOFTWARE\\Apps\\Test", "Other", &v));
    headless_reset();
    EXPECT_FALSE(device_setting_get("SOFTWARE\\Apps\\Test", "Keys", &v));
}

TEST_F(Headless, FileSystemRootIsATemporaryFolderRemovedAtClose) {
    ASSERT_TRUE(device_open(nullptr));
    // Copied now, because the path is still needed after the close.
    std::string root = device_fs_root();
    EXPECT_TRUE(std::filesystem::is_directory(root));
    EXPECT_TRUE(device_fs_make_folder("\\Program Files\\VornCE3\\roms"));
    // Folder names match without regard to case.
    EXPECT_TRUE(device_fs_is_folder("\\program files\\vornce3\\ROMS"));
    device_close();
    EXPECT_FALSE(std::filesystem::exists(root));
}

}  // namespace
