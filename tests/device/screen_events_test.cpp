// The device's frame-buffer layouts, its event queue and the registry file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "device/device.h"
#include "device/device_headless.h"
#include "device/device_registry.h"

namespace {

// Checks the device from the program's side and the registry file directly. The screen tests set a
// model, write pixels through its pitches, show a frame and read the result back in plain row
// order; the event tests script or push input and take it out by polling, waiting or pumping. Both
// share the headless state, which this fixture resets before and after each test. The registry
// tests need no device: they work on a file in a temporary folder.
class Device : public ::testing::Test {
protected:
    void SetUp() override {
        device_backend_set(nullptr);
        headless_reset();
    }
    void TearDown() override { headless_reset(); }
};

uint16_t shown(int x, int y) { return headless_frame_buffer()[static_cast<size_t>(y) * DEVICE_SCREEN_WIDTH + x]; }

// Whatever the layout, pixel (x, y) written through the pitches is shown at
// screen column x, row y.
TEST_F(Device, EveryLayoutShowsPixelsWhereThePitchesPutThem) {
    // Each pair is the step in pixels to the next column and to the next row. One of them has size
    // 1 and the other spans a full line of 240 or 320, so the 76800 pixels fill the buffer without
    // overlap.
    const int layouts[][2] = {{1, 240}, {-1, 240}, {1, -240}, {-1, -240}, {-320, 1}, {320, -1}, {320, 1}};
    for (const auto& l : layouts) {
        ASSERT_TRUE(device_model_set({"x", l[0], l[1]}));
        const DeviceScreenInfo info = device_screen_info();
        EXPECT_EQ(info.x_pitch, l[0]);
        EXPECT_EQ(info.y_pitch, l[1]);
        // The pointer is to screen pixel (0, 0), which is not the lowest address when a pitch is
        // negative: with {-1, -240} the bottom-right pixel lies 76799 pixels before it.
        uint16_t* fb = device_frame_buffer_begin();
        ASSERT_NE(fb, nullptr);
        // 331 is larger than the highest y, so no two pixels share a value before the cast. The
        // last one, 239 * 331 + 319 = 79428, wraps to 13892, which is why the check below casts
        // too.
        for (int y = 0; y < DEVICE_SCREEN_HEIGHT; y++)
            for (int x = 0; x < DEVICE_SCREEN_WIDTH; x++)
                fb[x * info.x_pitch + y * info.y_pitch] = static_cast<uint16_t>(x * 331 + y);
        device_frame_buffer_end();
        // The written pixels are compared only after a frame has been shown.
        device_frame_shown(0, 0, 8, nullptr);
        for (int y = 0; y < DEVICE_SCREEN_HEIGHT; y += 7)
            for (int x = 0; x < DEVICE_SCREEN_WIDTH; x += 3)
                ASSERT_EQ(shown(x, y), static_cast<uint16_t>(x * 331 + y)) << l[0] << "," << l[1];
    }
}

TEST_F(Device, FixedBufferIsTheRotatedLayout) {
    ASSERT_TRUE(device_model_set({"rotated", -320, 1}));
    EXPECT_EQ(device_fixed_frame_buffer(), device_frame_buffer_begin());
    device_fixed_frame_buffer()[-320 * 239 + 319] = 0x1234;  // the screen's bottom-right pixel
    device_frame_shown(0, 0, 8, nullptr);
    EXPECT_EQ(shown(239, 319), 0x1234);
    device_frame_buffer_clear();
    device_frame_shown(0, 0, 8, nullptr);
    EXPECT_EQ(shown(239, 319), 0);
}

TEST_F(Device, LayoutsThatDoNotCoverTheScreenAreRefused) {
    // In each pair two screen pixels would share an address. With {2, 240}, column 120 of row 0
    // falls on column 0 of row 1; with {1, 239}, column 239 of row 0 does.
    const int bad[][2] = {{2, 240}, {1, 239}, {0, 240}, {240, 1}, {1, 1}, {320, 320}};
    ASSERT_TRUE(device_model_set({"plain", 1, 240}));
    for (const auto& b : bad) EXPECT_FALSE(device_model_set({"bad", b[0], b[1]})) << b[0] << "," << b[1];
    // A refused model leaves the earlier one in force, both its pitches and its name.
    EXPECT_EQ(device_screen_info().y_pitch, 240);
    EXPECT_STREQ(device_oem_info(), "plain");
}

TEST_F(Device, EventsArriveInScriptOrderWithKeyStates) {
    headless_script_mouse(0, DeviceEventType::mouse_down, 10, 20);
    headless_script_key(0, 'K', true);
    headless_script_quit(1);
    DeviceEvent e;
    ASSERT_TRUE(device_poll_event(&e));
    EXPECT_EQ(e.type, DeviceEventType::mouse_down);
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.y, 20);
    ASSERT_TRUE(device_poll_event(&e));
    EXPECT_EQ(e.type, DeviceEventType::key_down);
    EXPECT_EQ(e.key, 'K');
    EXPECT_TRUE(device_key_is_down('K'));
    EXPECT_FALSE(device_poll_event(&e));  // the quit is a frame ahead

    // Waiting takes the next scripted events at once; then nothing can come.
    EXPECT_EQ(device_wait_event(&e, 1000), DEVICE_WAIT_EVENT);
    EXPECT_EQ(e.type, DeviceEventType::quit);
    EXPECT_EQ(device_wait_event(&e, 1000), DEVICE_WAIT_NEVER);

    headless_push_event({DeviceEventType::key_down, 300, 0, 0});  // out of range: dropped
    headless_push_event({DeviceEventType::key_down, 'Z', 0, 0});
    // A pushed key changes the key state at once, before its event is polled.
    EXPECT_TRUE(device_key_is_down('Z'));
    EXPECT_TRUE(device_poll_event(&e));
    EXPECT_EQ(e.key, 'Z');
    EXPECT_FALSE(device_poll_event(&e));
}

TEST_F(Device, PumpReportsAQuitAmongOtherEvents) {
    headless_script_key(0, 'A', true);
    headless_script_quit(0);
    headless_script_key(0, 'A', false);
    // One pump takes everything that is due: it does not stop at the quit, so the key-up scripted
    // after it is applied as well.
    EXPECT_TRUE(device_pump_events());
    EXPECT_FALSE(device_key_is_down('A'));
    EXPECT_FALSE(device_pump_events());
}

class RegistryFile : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::string path;
    void SetUp() override {
        // The test's name is part of the folder, so the tests of this fixture do not share a file.
        // The file itself does not exist until a test writes it.
        dir = std::filesystem::temp_directory_path() /
              ("vornce3-reg-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
        path = (dir / "registry.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RegistryFile, ValuesSurviveWithAwkwardCharactersAndBadLinesAreIgnored) {
    {
        // The block closes the stream, so the text is on disk before it is read.
        std::ofstream out(path);
        // A valid line is key, name and value with tabs between. The first two lines have too few
        // tabs and are skipped without hiding the third.
        out << "no tabs here\nK\tonly two\nK\tN\told\n";
    }
    std::string v;
    ASSERT_TRUE(registry_file_get(path, "K", "N", &v));
    EXPECT_EQ(v, "old");
    // Holds the field separator, a backslash and the line end, so the value survives only if the
    // file escapes them. The key below has a tab for the same reason.
    const std::string awkward = "a\tb\\c\nd";
    ASSERT_TRUE(registry_file_set(path, "HKEY\\Soft\tware", "Keys", awkward));
    ASSERT_TRUE(registry_file_set(path, "K", "N", "new"));
    ASSERT_TRUE(registry_file_get(path, "HKEY\\Soft\tware", "Keys", &v));
    EXPECT_EQ(v, awkward);
    ASSERT_TRUE(registry_file_get(path, "K", "N", &v));
    EXPECT_EQ(v, "new");
    EXPECT_FALSE(registry_file_get(path, "K", "other", &v));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(RegistryFile, FailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(registry_file_set(path, "K", "N", "kept"));
    std::filesystem::create_directory(path + ".tmp");  // the temporary file cannot be made
    // The new contents go to the temporary file first, so a failure there leaves the registry file
    // untouched.
    EXPECT_FALSE(registry_file_set(path, "K", "N", "lost"));
    std::string v;
    ASSERT_TRUE(registry_file_get(path, "K", "N", &v));
    EXPECT_EQ(v, "kept");
}

// A registry file that is there but cannot be read is never replaced: the set
// is refused and the file keeps its bytes and its permissions. (A file of
// mode 000 stops every user but the superuser; a link that loops stops all.)
TEST_F(RegistryFile, UnreadableFileRefusesTheSetAndStaysAsItWas) {
    ASSERT_TRUE(registry_file_set(path, "K", "Other", "kept"));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(registry_file_set(path, "K", "N", "1"));  // a set keeps the file's permissions
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::ifstream before_in(path, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(before_in), {}};

    testing::internal::CaptureStderr();
    if (geteuid() != 0) {
        std::filesystem::permissions(path, std::filesystem::perms::none);
        EXPECT_FALSE(registry_file_set(path, "K", "N", "2"));
        EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::none);
        // Gives the owner access again, or the comparison at the end could not read the file.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    const std::string loop = (dir / "loop.txt").string();
    // The link points to itself, so opening it fails whoever the user is.
    std::filesystem::create_symlink(loop, loop);
    EXPECT_FALSE(registry_file_set(loop, "K", "N", "2"));
    // Looks at the link itself without following it: the refused set must not have put a regular
    // file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(loop));
    const std::string err = testing::internal::GetCapturedStderr();
    // The refusal is reported on stderr with the path of the file concerned.
    EXPECT_NE(err.find(loop), std::string::npos) << err;

    std::ifstream after_in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after_in), {}), before);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace
