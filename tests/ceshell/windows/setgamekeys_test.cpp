// The key window and the stored key codes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ceshell/keys.h"
#include "ceshell/registry.h"
#include "ceshell/setgamekeys.h"
#include "device/device_headless.h"
#include "windows_fixture.h"

using namespace windows_test;

namespace {

// Serves both as an index into the key codes and as the offset from KEYS_ID_SET that picks this
// row's button.
constexpr int FIRE1 = 4;

// A failed read gives "(none)", so nothing stored and a stored empty text look different in a
// failed check.
std::string stored() {
    std::string text;
    return stored_key_text_read(&text) ? text : "(none)";
}

// Gives the codes in effect in the format of the stored text, so that the two can be compared as
// strings.
std::string key_map_text() {
    int32_t codes[KEY_MAP_SIZE];
    key_map_get(codes);
    return key_codes_format(codes);
}

using KeyWindow = WindowsTest;

TEST(StoredKeyCodes, UpToThirteenCodesOfOneByteCount) {
    const int32_t before[KEY_MAP_SIZE] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    struct Case {
        const char* text;
        bool valid;
        const char* result = nullptr;  // when it differs from the text
    };
    const Case cases[] = {
        {"135,134,194,195,194,195,196,193,194,37,39,38,40", true},
        {"0,0,0,0,0,0,0,0,0,0,0,0,255", true},
        {"135,134,194", true, "135,134,194,4,5,6,7,8,9,10,11,12,13"},  // three codes set three rows
        {"7", true, "7,2,3,4,5,6,7,8,9,10,11,12,13"},
        {"135,134,", false},
        {"-1,134,194,195,194,195,196,193,194,37,39,38,40", false},   // the "none" marker
        {"135,134,194,195,194,195,196,193,194,37,39,38,40,41", false},
        {"135,134,194,195,194,195,196,193,194,37,39,38,", false},
        {"135,134,194,195,194,195,196,193,194,37,39,38,256", false},
        {"135,134,194,195,194,195,196,193,194,37,39,38, 40", false},
        {"135,134,194,195,194,195,196,193,194,37,39,38,4x", false},
        {"0135,134,194,195,194,195,196,193,194,37,39,38,40", false},
        {"", false},
        {",,,,,,,,,,,,", false},
    };
    for (const Case& c : cases) {
        int32_t codes[KEY_MAP_SIZE];
        // Every case starts from 1 to 13, so rows that the text leaves out can be recognised: "7"
        // replaces the first code and 2 to 13 stay.
        std::memcpy(codes, before, sizeof codes);
        EXPECT_EQ(key_codes_parse(c.text, codes), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(key_codes_format(codes), c.result ? c.result : c.text);
        } else {
            // A refused text must not leave half its codes behind: "135,134," has two good codes
            // before the fault, yet row 0 must still hold 1.
            EXPECT_EQ(std::memcmp(codes, before, sizeof codes), 0) << c.text;
        }
    }
    // One run of 200 digits without a comma. The array stays uninitialised because only the return
    // value is checked.
    std::string long_text(200, '1');
    int32_t codes[KEY_MAP_SIZE];
    EXPECT_FALSE(key_codes_parse(long_text, codes));
}

TEST_F(KeyWindow, SetCapturesAKeyAndSaveStoresAndAppliesItAndTheNextStartUsesIt) {
    main_window_create();
    // Taken after the window is created, because start-up is what fills the key map.
    const std::string defaults = key_map_text();
    MainWindowProc_command(CMD_RECONFIGURE_KEYS, NOTIFY_CLICKED);
    ASSERT_TRUE(key_window_is_open());
    tap(key_window_button_rect(KEYS_ID_SET + FIRE1));
    process();
    EXPECT_EQ(key_window_capture_row(), FIRE1);
    // While capturing: taps are not keys, the left Windows key is refused.
    tap(key_window_button_rect(KEYS_ID_CANCEL));
    key(VKEY_LWIN);
    process();
    EXPECT_EQ(key_window_capture_row(), FIRE1);
    key(193);
    process();
    EXPECT_EQ(key_window_capture_row(), -1);
    // The captured code goes into the window's working copy only; the two checks below show that
    // the map and the stored text wait for SAVE.
    EXPECT_EQ(key_window_working()[FIRE1], 193);
    // The row shows the code in hexadecimal: "0xC1" is drawn where the code goes.
    EXPECT_EQ(key_map_text(), defaults);  // not in effect before SAVE
    EXPECT_EQ(stored(), "(none)");
    tap(key_window_button_rect(KEYS_ID_SAVE));
    process();
    EXPECT_FALSE(key_window_is_open());

    std::string expected = defaults;
    int32_t codes[KEY_MAP_SIZE];
    // Refills the array from the default text, so the expected text differs from the defaults in
    // row 4 alone.
    ASSERT_TRUE(key_codes_parse(defaults, codes));
    codes[FIRE1] = 193;
    expected = key_codes_format(codes);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(key_map_text(), expected);

    // The next start: the model's defaults, then the stored codes.
    main_window_destroy();
    // Wipes the codes that SAVE put into effect. Without this the last check would pass even if
    // start-up ignored the stored text.
    int32_t zero[KEY_MAP_SIZE] = {};
    key_map_set(zero);
    main_window_create();
    EXPECT_EQ(key_map_text(), expected);
}

TEST_F(KeyWindow, ResetThenCancelLeavesTheKeyMapAsOpenedAndStoresNothing) {
    // Has to be written before the main window is created, since the stored codes are applied
    // during creation.
    ASSERT_TRUE(stored_key_text_write("1,2,3,4,5,6,7,8,9,37,39,38,40"));
    main_window_create();
    ASSERT_EQ(key_map_text(), "1,2,3,4,5,6,7,8,9,37,39,38,40");
    key(VKEY_F1);
    key(VKEY_DOWN);  // "Reconfigure Game Keys"
    key(VKEY_RETURN);
    process();
    ASSERT_TRUE(key_window_is_open());
    EXPECT_EQ(key_window_working()[0], 1);  // the stored codes
    tap(key_window_button_rect(KEYS_ID_RESET));
    process();
    // reset_world() cleared the log, so the single entry must come from this RESET.
    ASSERT_EQ(shell_message_log().size(), 1u);
    EXPECT_EQ(shell_message_log()[0].text, "Defaults Reset.");
    key(VKEY_RETURN);  // closes the box
    process();
    // RESET has changed the working copy, so the unchanged map and stored text checked below show
    // that cancelling drops that change.
    EXPECT_NE(key_window_working()[0], 1);
    key(VKEY_ESCAPE);  // CANCEL Changes
    process();
    EXPECT_FALSE(key_window_is_open());
    EXPECT_EQ(key_map_text(), "1,2,3,4,5,6,7,8,9,37,39,38,40");
    EXPECT_EQ(stored(), "1,2,3,4,5,6,7,8,9,37,39,38,40");
}

TEST_F(KeyWindow, AStoredValueAppliesTheRowsItGivesAtStartUpAndABadOneNone) {
    struct Case {
        const char* text;
        // Codes expected in rows 0 and 1 after start-up.
        int32_t exit_game, coins;
    };
    // The plain device's defaults: Exit Game 195, Coins 123.
    for (const Case& c : {Case{"-1,2,3,4,5,6,7,8,9,37,39,38,40", 195, 123}, Case{"garbage", 195, 123},
                          Case{"1,2,x", 195, 123}, Case{"27", 27, 123}}) {
        // Gives each case a fresh device, so the text stored by the case before cannot reach this
        // one.
        reset_world();
        ASSERT_TRUE(stored_key_text_write(c.text));
        main_window_create();
        int32_t codes[KEY_MAP_SIZE];
        key_map_get(codes);
        // "1,2,x" is refused as a whole, so row 0 keeps 195 although its first code is valid. "27"
        // is accepted and sets row 0 only, leaving 123 in row 1.
        EXPECT_EQ(codes[0], c.exit_game) << c.text;
        EXPECT_EQ(codes[1], c.coins) << c.text;
        main_window_destroy();
    }
}

TEST_F(KeyWindow, TheWindowDrawsEveryRowAndTheCaptureMarker) {
    main_window_create();
    ReconfigureGameKeys();
    main_window_draw();
    // Thirteen "Set" buttons and three more, on white.
    int faces = 0;
    // Samples the single pixel column x = 20 down the whole screen, so each button adds about its
    // own height to the count.
    for (int y = 0; y < DEVICE_SCREEN_HEIGHT; y++) faces += shell_screen()[y * DEVICE_SCREEN_WIDTH + 20] == COLOR_FACE;
    // More than 104 pixels, that is, over 8 for each of the thirteen "Set" buttons.
    EXPECT_GT(faces, 13 * 8);
    // The area level with the row's "Set" button where its code or the capture marker is drawn.
    const Rect row{150, key_window_button_rect(KEYS_ID_SET + FIRE1).y, 60, 14};
    // Counts black pixels on the screen as it is at the time of the call, so it can be used before
    // and after the capture starts.
    auto ink = [&] {
        int n = 0;
        for (int y = row.y; y < row.y + row.h; y++)
            for (int x = row.x; x < row.x + row.w; x++) n += shell_screen()[y * DEVICE_SCREEN_WIDTH + x] == COLOR_BLACK;
        return n;
    };
    const int code_ink = ink();
    EXPECT_GT(code_ink, 20);
    tap(key_window_button_rect(KEYS_ID_SET + FIRE1));
    process();
    // process() ends with a draw, so the screen already shows the marker here.
    const int marker_ink = ink();  // "...." is lighter than "0xC4"
    EXPECT_GT(marker_ink, 0);
    EXPECT_LT(marker_ink, code_ink);
}

TEST_F(KeyWindow, AQuitWhileCapturingEndsTheProgram) {
    main_window_create();
    ReconfigureGameKeys();
    tap(key_window_button_rect(KEYS_ID_SET));
    process();
    key(65);
    DeviceEvent quit;
    quit.type = DeviceEventType::quit;
    // The quit event is built by hand because the fixture's helpers push only key and mouse
    // events.
    headless_push_event(quit);
    process();
    // process() stops reading events as soon as the main window is gone, which is what the quit
    // has to bring about from inside the key window.
    EXPECT_FALSE(main_window_exists());
}

}  // namespace
