// The command line, the key lists of a headless run, the PNG snapshot and a
// headless run of a game.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ceshell/cmdline.h"
#include "ceshell/devicemodels.h"
#include "ceshell/fileio.h"
#include "core/romload.h"
#include "device/device_headless.h"
#include "windows_fixture.h"

using namespace windows_test;

// Takes the command line from argument text to exit status. The first tests call the argument and
// key-list parsers directly, and one test reads a written PNG back byte by byte. The entry tests
// call the real program function declared here, with roots in the temporary folder, and tell 2 for
// bad arguments from 1 for a root that cannot be used. The last group runs the fixture's games
// through headless_game_run and reads the results from the frame counter, the key state and
// standard error. The device is shared by the whole process, so the entry tests close and reset it
// first.
int vornce3_main(int argc, char** argv);

namespace {

// The list is taken by value, so putting the program name in front leaves the caller's list as it
// was. The count includes that name: {"--root"} arrives as two arguments.
bool parse(std::vector<const char*> args, CommandLine* line, std::string* error) {
    args.insert(args.begin(), "vornce3");
    return cmdline_parse(static_cast<int>(args.size()), const_cast<char**>(args.data()), line, error);
}

TEST(CommandLine, OptionsAndTheirErrors) {
    CommandLine line;
    std::string error;
    ASSERT_TRUE(parse({"--root", "/r", "--model", "h3600", "--headless", "--frames", "120", "--snapshot", "s.png",
                       "pacman"},
                      &line, &error));
    EXPECT_EQ(line.root, "/r");
    EXPECT_EQ(line.model, "h3600");
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.frames, 120);
    EXPECT_EQ(line.snapshot, "s.png");
    EXPECT_EQ(line.game, "pacman");
    // Help counts as a successful parse, so a caller has to look at line.help before it goes on.
    ASSERT_TRUE(parse({"--help"}, &line, &error));
    EXPECT_TRUE(line.help);

    // Each list needs at least one entry, because a failure message prints args[0]. "12x" is here
    // because its leading digits alone would make a good number.
    const std::vector<std::vector<const char*>> bad = {
        {"--root"}, {"--frames", "0"}, {"--frames", "12x"}, {"--frames", "-5"}, {"--bogus"},
        {"a", "b"}, {"--snapshot", "x.png"},  // a snapshot needs --headless
        {""}, {"--headless", ""},             // an empty game name
    };
    for (const auto& args : bad) {
        // Cleared for each list, so a message found afterwards comes from this parse and not from
        // the one before.
        error.clear();
        EXPECT_FALSE(parse(args, &line, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    // A count out of range names the range.
    EXPECT_FALSE(parse({"--frames", "100000001"}, &line, &error));
    // The count tried is one above the upper limit, and the message has to show that limit with
    // its commas.
    EXPECT_NE(error.find("from 1 to 100,000,000"), std::string::npos) << error;
    const std::string help = cmdline_help_text();
    for (const char* option : {"--root", "--model", "--headless", "--frames", "--snapshot", "--keys", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLine, KeyLists) {
    std::vector<KeyStroke> strokes;
    // A plain key gives a press and a release, and a Ctrl pair gives four strokes with Ctrl
    // outermost. Five plain entries and one pair make 5 * 2 + 4 = 14 strokes. The letter a and the
    // number 65 reach the same code.
    ASSERT_TRUE(parse_key_list("F2,up,Enter,Ctrl+a,65,Escape", &strokes));
    const std::vector<std::pair<int32_t, bool>> expected = {
        {113, true}, {113, false}, {38, true}, {38, false}, {13, true}, {13, false}, {17, true},
        {65, true},  {65, false},  {17, false}, {65, true}, {65, false}, {27, true}, {27, false}};
    // Stops the test on a wrong count, since the loop below indexes both lists by the same number.
    ASSERT_EQ(strokes.size(), expected.size());
    for (size_t i = 0; i < strokes.size(); i++) {
        EXPECT_EQ(strokes[i].key, expected[i].first) << i;
        EXPECT_EQ(strokes[i].down, expected[i].second) << i;
    }
    // One bad part refuses the whole list, even when the other parts are good, as in "Up,,Down" or
    // "F2,". A hold of zero frames is refused like a missing or non-numeric one.
    for (const char* bad : {"F13", "Up,,Down", "Nope", "256", "Ctrl+", "F2,", "Up:0", "Up:", "Up:x", ":5", "Up:5:",
                            "Insert:100000001"})
        EXPECT_FALSE(parse_key_list(bad, &strokes)) << bad;
}

// The window's names reach the same virtual keys the window sends: F6, F7,
// Insert, Delete, [ and ] are the device's buttons, also by their own names.
TEST(CommandLine, KeyNamesAreTheWindowsAndKeysCanBeHeld) {
    // Letter case does not matter: "Button1" and "button4" both work, and q gives the code of Q. A
    // single digit names its key, so "7" gives the character code 55 and not 7.
    const std::vector<std::pair<const char*, int32_t>> names = {
        {"Insert", 193}, {"ins", 193},   {"Delete", 194},  {"Del", 194},     {"F6", 195},      {"F7", 196},
        {"[", 134},      {"]", 135},     {"Button1", 193}, {"button4", 196}, {"Action1", 134}, {"Action2", 135},
        {"F5", 116},     {"F8", 119},    {"F12", 123},     {"Left", 37},     {"q", 'Q'},       {"7", '7'},
    };
    std::vector<KeyStroke> strokes;
    for (const auto& [name, code] : names) {
        ASSERT_TRUE(parse_key_list(name, &strokes)) << name;
        ASSERT_EQ(strokes.size(), 2u) << name;
        EXPECT_EQ(strokes[0].key, code) << name;
        EXPECT_EQ(strokes[0].frames, 1) << name;
    }
    ASSERT_TRUE(parse_key_list("Insert:30,Ctrl+A:2,Up", &strokes));
    // Insert gives 2 strokes, Ctrl+A gives 4 and Up gives 2.
    ASSERT_EQ(strokes.size(), 8u);
    EXPECT_EQ(strokes[0].key, 193);
    EXPECT_EQ(strokes[0].frames, 30);  // held 30 frames, then released
    EXPECT_FALSE(strokes[1].down);
    EXPECT_EQ(strokes[1].frames, 1);
    // Strokes 0 and 1 are Insert and stroke 2 is Ctrl going down, so stroke 3 is the press of A.
    // The :2 of "Ctrl+A:2" is checked on the letter's stroke.
    EXPECT_EQ(strokes[3].key, 'A');
    EXPECT_EQ(strokes[3].frames, 2);
}

TEST(CommandLine, SnapshotIsAnRgbPngOfTheScreen) {
    const std::string path = (std::filesystem::temp_directory_path() / "vornce3_snapshot_test.png").string();
    // The pixels are 5-6-5 bits of red, green and blue. 0xF800 has all five red bits set and
    // becomes 255, 0, 0; 0x07FF has all green and blue bits set and becomes 0, 255, 255.
    const uint16_t pixels[2] = {0xF800, 0x07FF};  // red, cyan
    ASSERT_TRUE(write_screen_png(path, pixels, 2, 1));
    std::ifstream in(path, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed as soon as it is read, so a failed check below leaves no file behind.
    std::remove(path.c_str());
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13, CRC 4. The
    // data and end chunks need 12 bytes each besides their contents, so a file with picture data
    // is longer than 57.
    ASSERT_GT(png.size(), 8u + 25 + 12 + 12);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // The explicit length keeps the zero bytes, which would otherwise end the string at once. The
    // fields are width 2 and height 1, high byte first, then 8 bits per sample and colour type 2,
    // which is RGB.
    EXPECT_EQ(png.substr(16, 13), std::string("\0\0\0\x02\0\0\0\x01\x08\x02\0\0\0", 13));
    // The header's CRC.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    // The CRC covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, so it is stored
    // at 29, high byte first. The casts to uint8_t keep bytes of 0x80 and above from being
    // sign-extended.
    const uint32_t stored = (uint8_t(png[29]) << 24) | (uint8_t(png[30]) << 16) | (uint8_t(png[31]) << 8) | uint8_t(png[32]);
    EXPECT_EQ(stored, crc);
    ASSERT_EQ(png.substr(37, 4), "IDAT");
    // The data chunk follows at 8 + 25 = 33: its length is there, its type at 37 and its
    // compressed bytes at 41.
    const uint32_t length = (uint8_t(png[33]) << 24) | (uint8_t(png[34]) << 16) | (uint8_t(png[35]) << 8) | uint8_t(png[36]);
    uint8_t raw[16];
    // Goes in as the room in the buffer and comes back as the number of bytes unpacked.
    uLongf raw_size = sizeof raw;
    ASSERT_EQ(uncompress(raw, &raw_size, reinterpret_cast<const Bytef*>(png.data() + 41), length), Z_OK);
    // The leading 0 is the row's filter byte, meaning unfiltered; two pixels of three bytes
    // follow, 7 bytes in all.
    const uint8_t expected[] = {0, 255, 0, 0, 0, 255, 255};
    ASSERT_EQ(raw_size, sizeof expected);
    EXPECT_EQ(std::memcmp(raw, expected, sizeof expected), 0);
    // The end chunk has no data, so its type stands before the last 4 bytes, the CRC.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");

    EXPECT_FALSE(write_screen_png("/nonexistent-folder/x.png", pixels, 2, 1));
}

// Runs the whole program inside the test process and hands back its exit status. What a run
// changes in the device stays changed for the next call.
int vornce3(std::vector<const char*> args) {
    args.insert(args.begin(), "vornce3");
    return vornce3_main(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(ProgramEntry, HeadlessRunOfTheGameListWritesItsPicture) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "vornce3_entry_test";
    // Clears what an interrupted earlier run may have left, so the picture found at the end was
    // written by this one.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const std::string png = (root / "list.png").string();
    device_close();
    headless_reset();
    // The capture spans all the failing runs and is read once, after the last of them.
    testing::internal::CaptureStderr();
    EXPECT_EQ(vornce3({"--headless", "--root", root.c_str(), "--model", "nosuch"}), 2);
    EXPECT_EQ(vornce3({"--headless", "--root", root.c_str(), "nosuchgame"}), 2);
    // F2 is a good name, so the refusal comes from the second one.
    EXPECT_EQ(vornce3({"--headless", "--keys", "F2,Nope"}), 2);
    EXPECT_EQ(vornce3({"--frames"}), 2);
    EXPECT_EQ(vornce3({"--headless", "--root", root.c_str(), ""}), 2);
    // A root that is a file: the reason, on standard error in a headless run.
    const std::string file_root = (root / "a-file").string();
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // program is given it as a root.
    std::ofstream(file_root) << "x";
    EXPECT_EQ(vornce3({"--headless", "--root", file_root.c_str()}), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("a game's name cannot be empty"), std::string::npos);
    EXPECT_NE(err.find("The device root " + file_root + " is not a folder."), std::string::npos) << err;
    EXPECT_EQ(vornce3({"--headless", "--root", root.c_str(), "--model", "h3800", "--keys", "F2", "--snapshot",
                       png.c_str()}),
              0);
    EXPECT_TRUE(std::filesystem::exists(png));
    // The picture is the device screen: the Options menu open over the list.
    EXPECT_EQ(headless_frame_buffer()[0], COLOR_HIGHLIGHT);  // the title bar
    std::filesystem::remove_all(root);
}

TEST(ProgramEntry, WithoutAModelTheDeviceIsTheDesktopModelWithItsOwnText) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "vornce3_model_test";
    std::filesystem::create_directories(root);
    device_close();
    headless_reset();
    EXPECT_EQ(vornce3({"--headless", "--root", root.c_str(), "--model", "h3800", "--frames", "1"}), 0);
    EXPECT_STREQ(device_oem_info(), "Compaq iPAQ H3800");
    // Runs after the h3800 on the same device, so a start that set no model would still show the
    // text checked above.
    EXPECT_EQ(vornce3({"--headless", "--root", root.c_str(), "--frames", "1"}), 0);
    // Compared with the model table instead of a literal, so another default model needs no change
    // here.
    EXPECT_STREQ(device_oem_info(), device_model_default()->oem_info);
    std::filesystem::remove_all(root);
}

using Headless = WindowsTest;

TEST_F(Headless, AGameRunsItsFramesAndItsLastFrameIsWritten) {
    const std::string path = (std::filesystem::temp_directory_path() / "vornce3_headless_test.png").string();
    std::remove(path.c_str());
    EXPECT_EQ(game_index_by_name("RUNME"), RUNME);
    EXPECT_EQ(game_index_by_name("nosuch"), -1);
    EXPECT_EQ(headless_game_run(RUNME, 40, path), 0);
    // The count may be one below or two above the 40 frames asked for.
    EXPECT_GE(headless_frame_count(), 39);
    EXPECT_LE(headless_frame_count(), 42);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::remove(path.c_str());
}

// Keys typed into a game by name: a held key is down for its frames, in
// order, before the last frame.
std::vector<int64_t> frames_down[3];
// Takes the place of a game's video update: it draws nothing and notes the frame number for each
// key it finds down. The slots are Insert, Left and Delete, in the order the test types them.
void record_keys(Bitmap*, int32_t) {
    const int keys[3] = {193, 37, 194};
    for (int k = 0; k < 3; k++)
        if (device_key_is_down(keys[k])) frames_down[k].push_back(headless_frame_count());
}

TEST_F(Headless, NamedKeysAreTypedAndHeldForTheirFrames) {
    // A copy with one callback changed, so the shared machine description keeps its own update
    // function.
    MachineDescription recording = *games[RUNME].drv;
    recording.vh_update = record_keys;
    games[RUNME].drv = &recording;
    // The lists are globals and would keep the frames of an earlier pass when the test is repeated
    // in one process.
    for (auto& f : frames_down) f.clear();
    std::vector<KeyStroke> keys;
    ASSERT_TRUE(parse_key_list("Insert:6,Left,Delete:3", &keys));
    const int64_t start = headless_frame_count();
    EXPECT_EQ(headless_game_run(RUNME, 60, "", keys), 0);
    // The sizes are the holds from the key list; Left has no number and so is down for one frame.
    ASSERT_EQ(frames_down[0].size(), 6u);
    ASSERT_EQ(frames_down[1].size(), 1u);
    ASSERT_EQ(frames_down[2].size(), 3u);
    // Six samples whose first and last are 5 frames apart, such as 10 to 15, leave no gap in the
    // hold.
    EXPECT_EQ(frames_down[0].back() - frames_down[0].front(), 5);
    // Strictly later, so one key is up again before the next goes down.
    EXPECT_GT(frames_down[1].front(), frames_down[0].back());
    EXPECT_GT(frames_down[2].front(), frames_down[1].front());
    EXPECT_LT(frames_down[2].back(), start + 60);
}

// A save that fails during a headless run fails the run, with its line on
// standard error.
TEST_F(Headless, AFailedSaveEndsTheRunWithStatusOne) {
    file_write_fault_set(ENOSPC, -1);
    testing::internal::CaptureStderr();
    const int status = headless_game_run(RUNME, 10, "");
    const std::string err = testing::internal::GetCapturedStderr();
    // Switched off before the checks, so the second run below can save whatever the first one
    // returned.
    file_write_fault_set(0, 0);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("Could not save"), std::string::npos) << err;
    // Uses the system's own text for the error, so the check does not depend on the platform's
    // wording.
    EXPECT_NE(err.find(std::strerror(ENOSPC)), std::string::npos) << err;
    EXPECT_EQ(headless_game_run(RUNME, 10, ""), 0);  // the same run with a working disk
}

// A game that does not run leaves no snapshot, and says so.
TEST_F(Headless, AFailedRunWritesNoSnapshot) {
    const std::string path = (std::filesystem::temp_directory_path() / "vornce3_failed_run.png").string();
    std::remove(path.c_str());
    // Static, because the games table is given a pointer to it that must not end with this
    // function. It asks for one file of 0x100 bytes in a 0x10000 region.
    static const RomModule needs_a_file[] = {ROM_REGION(0x10000, MEMREGION_CPU1),
                                             ROM_LOAD("absent.bin", 0, 0x100, 0x12345678), ROM_LIST_END()};
    games[MISSING].rom = needs_a_file;  // a ROM that is not there: the game cannot start
    testing::internal::CaptureStderr();
    // Standard output is captured only to keep it out of the test log; its text is dropped.
    testing::internal::CaptureStdout();
    EXPECT_EQ(headless_game_run(MISSING, 10, path), 1);
    testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_NE(err.find(path + " was not written"), std::string::npos) << err;
}

}  // namespace
