// Input codes and sequences: evaluation against the key state, edges and
// auto-repeat, recording, validity, text, and the settings-file form.
#include <gtest/gtest.h>

#include <string>

#include "input_rig.h"

using namespace rig;

namespace {

constexpr InputCode N = KEY_SEQ_INVERT;
constexpr InputCode E = KEY_SEQ_EITHER;

using Codes = InputTest;

TEST_F(Codes, TableHoldsStandardKeysThenJoysticks) {
    EXPECT_EQ(input_code_table_size(), 145);
    press(KEYCODE_A);
    EXPECT_EQ(input_code_state(KEYCODE_A), 1);
    EXPECT_EQ(input_code_state(KEYCODE_B), 0);
    // Joystick codes and codes outside the table read as up.
    EXPECT_EQ(input_code_state(JOYCODE_1_LEFT), 0);
    EXPECT_EQ(input_code_state(400), 0);
    EXPECT_EQ(input_code_state(KEY_SEQ_END), 0);
    // Where two keys carry one standard code, the first decides.
    keys_down = {host_of(KEYCODE_LCONTROL) + 5000};
    EXPECT_EQ(input_code_state(KEYCODE_LCONTROL), 0);
}

// A standard code's key is looked up once per table: another key source
// (another table) is looked up afresh, and the rig's again after it.
TEST_F(Codes, AnotherKeyTableIsLookedUpAfresh) {
    press(KEYCODE_A);
    EXPECT_EQ(input_code_state(KEYCODE_A), 1);
    static const HostKeyEntry other_table[] = {{"A", 7, static_cast<int32_t>(KEYCODE_A)}, {nullptr, 0, 0}};
    static const InputKeySource other{[] { return other_table; }, is_down, no_joysticks, read_counter};
    input_key_source_set(&other);
    EXPECT_EQ(input_code_state(KEYCODE_A), 0);
    keys_down.insert(7);
    EXPECT_EQ(input_code_state(KEYCODE_A), 1);
    static const InputKeySource rig_source{table, is_down, no_joysticks, read_counter};
    input_key_source_set(&rig_source);
    release_all();
    press(KEYCODE_A);
    EXPECT_EQ(input_code_state(KEYCODE_A), 1);
}

TEST_F(Codes, SequenceEvaluation) {
    struct Case {
        const char* what;
        CodeSequence seq;
        std::vector<InputCode> down;
        int32_t pressed;
    };
    const Case cases[] = {
        {"not/not with F11 alone", seq({KEYCODE_F11, N, KEYCODE_LCONTROL, N, KEYCODE_LSHIFT}), {KEYCODE_F11}, 1},
        {"not/not with shift", seq({KEYCODE_F11, N, KEYCODE_LCONTROL, N, KEYCODE_LSHIFT}),
         {KEYCODE_F11, KEYCODE_LSHIFT}, 0},
        {"or with left", seq({KEYCODE_LEFT, E, JOYCODE_1_LEFT}), {KEYCODE_LEFT}, 1},
        {"or with nothing", seq({KEYCODE_LEFT, E, JOYCODE_1_LEFT}), {}, 0},
        {"second group", seq({KEYCODE_A, KEYCODE_B, E, KEYCODE_C}), {KEYCODE_C}, 1},
        {"first group needs all", seq({KEYCODE_A, KEYCODE_B, E, KEYCODE_C}), {KEYCODE_A}, 0},
        {"empty", seq({}), {KEYCODE_A}, 0},
        {"leading or", seq({E, KEYCODE_A}), {KEYCODE_A}, 1},
        {"not alone is no code", seq({N}), {}, 0},
        {"not before or carries over", seq({KEYCODE_A, N, E, KEYCODE_B}), {KEYCODE_B}, 0},
    };
    for (const Case& c : cases) {
        release_all();
        for (InputCode k : c.down) press(k);
        EXPECT_EQ(input_seq_is_pressed(&c.seq), c.pressed) << c.what;
    }
}

TEST_F(Codes, PressedOnceReportsOnlyTheEdge) {
    press(KEYCODE_A);
    EXPECT_EQ(input_code_pressed_once(KEYCODE_A), 1);
    EXPECT_EQ(input_code_pressed_once(KEYCODE_A), 0);
    release(KEYCODE_A);
    EXPECT_EQ(input_code_pressed_once(KEYCODE_A), 0);
    press(KEYCODE_A);
    EXPECT_EQ(input_code_pressed_once(KEYCODE_A), 1);
}

TEST_F(Codes, UiControlFiresOnceUntilReleased) {
    EXPECT_EQ(ui_control_pressed(IPT_UI_CANCEL), 0);
    press(KEYCODE_ESC);
    EXPECT_EQ(ui_control_pressed(IPT_UI_CANCEL), 1);
    EXPECT_EQ(ui_control_pressed(IPT_UI_CANCEL), 0);
    EXPECT_EQ(ui_control_pressed(IPT_UI_CANCEL), 0);
    release(KEYCODE_ESC);
    EXPECT_EQ(ui_control_pressed(IPT_UI_CANCEL), 0);
    press(KEYCODE_ESC);
    EXPECT_EQ(ui_control_pressed(IPT_UI_CANCEL), 1);
}

// Speed 8 at 60 frames per second: at once, after 25 frames, then every 9.
TEST_F(Codes, AutoRepeatTiming) {
    press(KEYCODE_UP);
    std::vector<int> ui_fired, code_fired;
    for (int f = 0; f < 50; ++f) {
        if (ui_control_pressed_repeat(IPT_UI_UP, 8)) ui_fired.push_back(f);
        if (input_code_pressed_repeat(KEYCODE_A, 8)) code_fired.push_back(f);
        if (f == 0) press(KEYCODE_A);
    }
    EXPECT_EQ(ui_fired, (std::vector<int>{0, 25, 34, 43}));
    EXPECT_EQ(code_fired, (std::vector<int>{1, 26, 35, 44}));
}

TEST_F(Codes, NewPressScanAddsUnmatchedKeys) {
    EXPECT_EQ(input_code_scan_new_press(), KEY_SEQ_END);
    // The two keys without a standard code got entries 145 and 146.
    EXPECT_EQ(input_code_table_size(), 147);
    keys_down = {HOST_UNMATCHED_2};
    EXPECT_EQ(input_code_scan_new_press(), 146u);
    EXPECT_STREQ(input_code_name(146), "RWIN");
    EXPECT_EQ(input_code_scan_new_press(), KEY_SEQ_END);
    press(KEYCODE_C);
    press(KEYCODE_B);
    EXPECT_EQ(input_code_scan_new_press(), KEYCODE_B);
    EXPECT_EQ(input_code_scan_new_press(), KEYCODE_C);
}

struct Recording : InputTest {
    CodeSequence target;
    // Starts recording; a first frame with no key down, as a real frame
    // before the press would be (record_begin marks every key as held).
    void begin() {
        input_seq_record_begin();
        EXPECT_EQ(step({}), -1);
    }
    // One frame of recording with the given keys down.
    int32_t step(std::initializer_list<InputCode> down, int32_t replace = 0) {
        release_all();
        for (InputCode k : down) press(k);
        return input_seq_record_step(&target, replace);
    }
    // Finishes by letting the pause pass.
    int32_t finish(int32_t replace = 0) {
        counter += 667;
        return step({}, replace);
    }
};

TEST_F(Recording, SameKeyTwiceRecordsNotThenKey) {
    input_seq_set_none(&target);
    begin();
    EXPECT_EQ(step({KEYCODE_A}), -1);
    EXPECT_EQ(step({}), -1);
    EXPECT_EQ(step({KEYCODE_A}), -1);
    EXPECT_EQ(step({KEYCODE_B}), -1);
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(input_seq_compare(&target, &(const CodeSequence&)seq({N, KEYCODE_A, KEYCODE_B})), 0);
}

TEST_F(Recording, KeysHeldAtStartCountOnlyAfterRelease) {
    input_seq_set_none(&target);
    press(KEYCODE_B);
    input_seq_record_begin();
    EXPECT_EQ(step({KEYCODE_A, KEYCODE_B}), -1);  // A and B held from before
    EXPECT_EQ(step({KEYCODE_B}), -1);
    EXPECT_EQ(step({KEYCODE_A, KEYCODE_B}), -1);
    counter += 666;  // exactly the pause: still recording
    EXPECT_EQ(step({}), -1);
    EXPECT_EQ(finish(), 0);
    EXPECT_EQ(input_seq_compare(&target, &(const CodeSequence&)seq({KEYCODE_A})), 0);
}

TEST_F(Recording, AppendsAsAlternativeOrReplaces) {
    struct Case {
        CodeSequence before;
        int32_t replace;
        CodeSequence after;
    };
    CodeSequence long_seq = seq({KEYCODE_A, KEYCODE_B, KEYCODE_C, KEYCODE_D, KEYCODE_E, KEYCODE_F, KEYCODE_G,
                                 KEYCODE_H, KEYCODE_I, KEYCODE_J, KEYCODE_K, KEYCODE_L, KEYCODE_M, KEYCODE_N,
                                 KEYCODE_O});
    const Case cases[] = {
        {seq({KEYCODE_B}), 0, seq({KEYCODE_B, E, KEYCODE_X})},
        {seq({KEYCODE_B}), 1, seq({KEYCODE_X})},
        {long_seq, 0, seq({KEYCODE_X})},  // 15 + "or" + 1 would not fit
    };
    for (const Case& c : cases) {
        target = c.before;
        begin();
        step({KEYCODE_X});
        EXPECT_EQ(finish(c.replace), 0);
        EXPECT_EQ(input_seq_compare(&target, &c.after), 0);
    }
}

TEST_F(Recording, CancelLeavesTheSequence) {
    target = seq({KEYCODE_B});
    begin();
    step({KEYCODE_X});
    EXPECT_EQ(step({KEYCODE_ESC}), 1);
    EXPECT_EQ(input_seq_compare(&target, &(const CodeSequence&)seq({KEYCODE_B})), 0);
}

TEST_F(Recording, InvalidResultBecomesEmpty) {
    // A twice and nothing more: "not A" alone is no sequence.
    target = seq({KEYCODE_B});
    begin();
    step({KEYCODE_A});
    step({});
    step({KEYCODE_A});
    EXPECT_EQ(finish(0), 0);
    EXPECT_EQ(input_seq_length(&target), 0);
}

TEST(Sequences, Validity) {
    const InputCode A = KEYCODE_A, B = KEYCODE_B;
    struct Case {
        CodeSequence s;
        int32_t valid;
    };
    const Case cases[] = {
        {seq({N, N, A}), 0}, {seq({A, N}), 0},    {seq({N, A}), 0},       {seq({A, E, N, B}), 0},
        {seq({A, N, B}), 1}, {seq({}), 0},        {seq({A, E, B}), 1},    {seq({E, A}), 0},
        {seq({A, E}), 0},    {seq({N, A, B}), 1}, {seq({A, E, N, B, A}), 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(input_seq_is_valid(&cases[i].s), cases[i].valid) << i;
}

TEST_F(Codes, DescribeAndNames) {
    char buf[64];
    CodeSequence s = seq({KEYCODE_F11, N, KEYCODE_LCONTROL, E, JOYCODE_1_LEFT});
    input_seq_describe(&s, buf, sizeof buf);
    EXPECT_STREQ(buf, "F11 not LCTRL or n/a");

    CodeSequence none = seq({});
    input_seq_describe(&none, buf, 5);
    EXPECT_STREQ(buf, "None");
    input_seq_describe(&none, buf, 4);
    EXPECT_STREQ(buf, "");

    // A name that does not fit is left out; its blank stays.
    CodeSequence two = seq({KEYCODE_A, KEYCODE_ENTER});
    input_seq_describe(&two, buf, 5);
    EXPECT_STREQ(buf, "A ");

    EXPECT_STREQ(input_code_name(KEY_SEQ_END), "None");
    EXPECT_STREQ(input_code_name(KEY_SEQ_INVERT), "not");
    EXPECT_STREQ(input_code_name(KEY_SEQ_EITHER), "or");
    EXPECT_STREQ(input_code_name(KEYCODE_F12), "n/a");  // not in the platform's table
    EXPECT_STREQ(input_code_name(999), "n/a");
}

TEST_F(Codes, PlatformCodesAndSavedForm) {
    EXPECT_EQ(keyboard_code_from_os(host_of(KEYCODE_Q)), KEYCODE_Q);
    EXPECT_EQ(keyboard_code_from_os(0), KEY_SEQ_END);
    InputCode added = keyboard_code_from_os(777);
    EXPECT_EQ(added, 145u);
    EXPECT_EQ(keyboard_code_from_os(777), added);  // found again, not added twice
    InputCode joy = joystick_code_from_os(5);
    EXPECT_EQ(joy, 146u);

    struct Case {
        InputCode code;
        uint32_t saved;
    };
    const Case cases[] = {
        {KEYCODE_Q, 0x10000000u | KEYCODE_Q},
        {KEY_SEQ_EITHER, 0x10008005u},
        {added, 0x20000000u | 777},
        {joy, 0x30000005u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input_code_to_saved_form(c.code), c.saved);
        EXPECT_EQ(input_code_from_saved_form(c.saved), c.code);
    }
    EXPECT_EQ(input_code_from_saved_form(0x40000001u), KEY_SEQ_END);
    EXPECT_EQ(input_code_from_saved_form(0x00000001u), KEY_SEQ_END);
    // A platform code unknown to this run gets a fresh entry.
    EXPECT_EQ(input_code_from_saved_form(0x20000000u | 778), 147u);
}

}  // namespace
