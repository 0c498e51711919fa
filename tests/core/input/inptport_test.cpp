// Input ports, frame by frame with keys set directly: digital bits, impulses,
// toggles, coins and their lock, vblank bits, joysticks (8-way and 4-way),
// the analog paddle, dial and pedal, and the building of the live lists.
#include <gtest/gtest.h>

#include <string>

#include "core/errorlog.h"
#include "core/romload.h"
#include "input_rig.h"

using namespace rig;

namespace {

constexpr InputPortTemplate port_start{0, 0, IPT_NEW_PORT, nullptr};
constexpr InputPortTemplate list_end{0, 0, IPT_LIST_END, nullptr};

const InputPortTemplate buttons[] = {
    port_start,
    {0x01, 0x01, IPT_BUTTON1, IP_NAME_DEFAULT},  // active low; LCTRL
    {0x02, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(3), IP_NAME_DEFAULT},  // 5
    {0x04, 0x00, IPT_COIN2, IP_NAME_DEFAULT},                                      // 6
    {0x08, 0x00, IPT_BUTTON2 | IPF_TOGGLE_ON_PRESS, "Switch"},                     // ALT
    {0x80, 0x00, IPT_VBLANK, nullptr},
    list_end,
};

const InputPortTemplate sticks[] = {
    port_start,
    {0x01, 0, IPT_JOYSTICK_UP, nullptr},  // UP, DOWN, LEFT, RIGHT
    {0x02, 0, IPT_JOYSTICK_DOWN, nullptr},
    {0x04, 0, IPT_JOYSTICK_LEFT, nullptr},
    {0x08, 0, IPT_JOYSTICK_RIGHT, nullptr},
    port_start,
    {0x01, 0, IPT_JOYSTICK_UP | IPF_PLAYER2 | IPF_FOUR_WAY, nullptr},  // R, F, D, G
    {0x02, 0, IPT_JOYSTICK_DOWN | IPF_PLAYER2 | IPF_FOUR_WAY, nullptr},
    {0x04, 0, IPT_JOYSTICK_LEFT | IPF_PLAYER2 | IPF_FOUR_WAY, nullptr},
    {0x08, 0, IPT_JOYSTICK_RIGHT | IPF_PLAYER2 | IPF_FOUR_WAY, nullptr},
    list_end,
};

using Ports = InputTest;

TEST_F(Ports, ButtonImpulseToggleAndVblank) {
    use_ports(buttons);
    struct Step {
        std::vector<InputCode> down;
        uint32_t in_vblank;   // value between the start and the end of the vblank
        uint32_t after;       // value after the end of the vblank
    };
    // Bits: 0x01 button (active low), 0x02 impulse coin, 0x04 coin 2, 0x08 toggle, 0x80 vblank.
    const Step steps[] = {
        {{}, 0x81, 0x01},
        {{KEYCODE_LCONTROL}, 0x80, 0x00},
        {{}, 0x81, 0x01},
        {{KEYCODE_5}, 0x83, 0x03},  // the impulse: three frames while held
        {{KEYCODE_5}, 0x83, 0x03},
        {{KEYCODE_5}, 0x83, 0x03},
        {{KEYCODE_5}, 0x81, 0x01},
        {{KEYCODE_5}, 0x81, 0x01},  // held on: no second pulse
        {{}, 0x81, 0x01},
        {{KEYCODE_5}, 0x83, 0x03},  // released and pressed: a new pulse
        {{}, 0x83, 0x03},           // a pulse runs on after release
        {{}, 0x83, 0x03},
        {{}, 0x81, 0x01},
        {{KEYCODE_6}, 0x85, 0x05},
        {{KEYCODE_LALT}, 0x89, 0x09},  // toggle on
        {{KEYCODE_LALT}, 0x89, 0x09},  // held: stays
        {{}, 0x89, 0x09},
        {{KEYCODE_LALT}, 0x81, 0x01},  // second press: off
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        release_all();
        for (InputCode k : steps[i].down) press(k);
        input_ports_update();
        EXPECT_EQ(read_input_port(0), steps[i].in_vblank) << "step " << i;
        input_ports_vblank_end();
        EXPECT_EQ(read_input_port(0), steps[i].after) << "step " << i;
    }
}

TEST_F(Ports, ToggleStateLivesInTheEntryDefault) {
    use_ports(buttons);
    frame();
    press(KEYCODE_LALT);
    frame();
    EXPECT_EQ(Machine->input_ports[4].default_value, 0x08);
    EXPECT_EQ(Machine->input_ports_default[4].default_value, 0x00);
}

TEST_F(Ports, LockedCoinSlotIgnoresItsKey) {
    use_ports(buttons);
    coin_slot_lock_w(1, 1);
    press(KEYCODE_6);
    frame();
    EXPECT_EQ(read_input_port(0) & 0x04, 0u);
    coin_slot_lock_w(1, 0);
    frame();
    EXPECT_EQ(read_input_port(0) & 0x04, 0x04u);
}

TEST_F(Ports, EightWayAndFourWaySticks) {
    use_ports(sticks);
    struct Step {
        std::vector<InputCode> down;
        uint32_t port0, port1;
    };
    const Step steps[] = {
        {{KEYCODE_LEFT, KEYCODE_RIGHT}, 0x00, 0x00},  // opposite directions cancel
        {{KEYCODE_UP, KEYCODE_LEFT}, 0x05, 0x00},     // diagonal on the 8-way stick
        {{KEYCODE_R}, 0x00, 0x01},                    // 4-way: up
        {{KEYCODE_R, KEYCODE_G}, 0x00, 0x08},         // up held, right added: right only
        {{KEYCODE_R, KEYCODE_G}, 0x00, 0x08},
        {{KEYCODE_R}, 0x00, 0x01},                    // right released: up again
        {{KEYCODE_D, KEYCODE_G}, 0x00, 0x00},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        release_all();
        for (InputCode k : steps[i].down) press(k);
        frame();
        EXPECT_EQ(read_input_port(0), steps[i].port0) << "step " << i;
        EXPECT_EQ(read_input_port(1), steps[i].port1) << "step " << i;
    }
}

// Code 0 is the A key like any other: a direction on it takes part in the
// direction order, so it cancels its opposite.
TEST_F(Ports, DirectionOnKeyCodeZeroTakesPartInTheOrder) {
    const InputPortTemplate t[] = {
        port_start,
        {0x01, 0, IPT_JOYSTICK_UP, nullptr},
        {KEYCODE_A, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},
        {0x02, 0, IPT_JOYSTICK_DOWN, nullptr},
        {KEYCODE_B, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},
        list_end,
    };
    use_ports(t);
    press(KEYCODE_A);
    frame();
    EXPECT_EQ(read_input_port(0), 0x01u);
    press(KEYCODE_B);
    frame();
    EXPECT_EQ(read_input_port(0), 0x00u);
}

// Analog reads outside a running frame show the value at the frame's start,
// which is the value before the last end of vblank moved it.
TEST_F(Ports, PaddleStopsAtItsBounds) {
    const InputPortTemplate paddle[] = {
        port_start,
        {0xFF, 0x80, IPT_PADDLE, IP_NAME_DEFAULT},
        {0x10, 0xF0, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(16), nullptr},
        list_end,
    };
    use_ports(paddle);
    frame();
    EXPECT_EQ(read_input_port(0), 0x80u);
    press(KEYCODE_RIGHT);
    frame();
    frame();
    EXPECT_EQ(read_input_port(0), 0x90u);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(read_input_port(0), 0xF0u);
    release_all();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(read_input_port(0), 0xF0u);  // no recentring
    press(KEYCODE_LEFT);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(read_input_port(0), 0x10u);
}

TEST_F(Ports, DialKeepsCountingAndWrapsThroughItsMask) {
    const InputPortTemplate dial[] = {
        port_start,
        {0x0F, 0x00, IPT_DIAL, IP_NAME_DEFAULT},
        {0x00, 0x0F, IPT_KEYS_FOLLOW | ipf_sensitivity(50) | ipf_key_step(6), nullptr},
        {0xF0, 0xA0, IPT_UNKNOWN, nullptr},  // digital bits of the same port keep theirs
        list_end,
    };
    use_ports(dial);
    press(KEYCODE_RIGHT);
    uint32_t previous = 0;
    int wraps = 0;
    for (int i = 1; i <= 12; ++i) {
        frame();
        // After i frames the read shows i - 1 steps of 6 at sensitivity 50: 3 per step.
        uint32_t v = read_input_port(0);
        EXPECT_EQ(v, 0xA0u | ((3u * static_cast<uint32_t>(i - 1)) & 0x0F)) << i;
        if ((v & 0x0F) < previous) ++wraps;
        previous = v & 0x0F;
    }
    EXPECT_GE(wraps, 1);
}

// Once the game's lists are freed, a port read gives the port's value and
// touches nothing of the old lists (the sanitizer build checks the latter).
TEST_F(Ports, ReadsAfterTheListsAreFreedUseThePortValue) {
    const InputPortTemplate dial[] = {
        port_start,
        {0x0F, 0x00, IPT_DIAL, IP_NAME_DEFAULT},
        {0x00, 0x0F, IPT_KEYS_FOLLOW | ipf_sensitivity(50) | ipf_key_step(6), nullptr},
        list_end,
    };
    use_ports(dial);
    frame();
    input_port_list_free(Machine->input_ports);
    input_port_list_free(Machine->input_ports_default);
    Machine->input_ports = Machine->input_ports_default = nullptr;
    input_port_set_value(0, 0x5A);
    EXPECT_EQ(read_input_port(0), 0x5Au);
}

TEST_F(Ports, PedalRisesWhileHeldAndAutoReleases) {
    const InputPortTemplate pedal[] = {
        port_start,
        {0xFF, 0x00, IPT_PEDAL, IP_NAME_DEFAULT},
        {0x00, 0x20, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(8), nullptr},
        port_start,
        {0xFF, 0x00, IPT_PEDAL | IPF_PLAYER2, IP_NAME_DEFAULT},
        {0x00, 0x20, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(8), nullptr},
        {KEYCODE_SPACE, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},  // pedal key
        {KEYCODE_N, KEY_SEQ_END, IPT_KEYS_FOLLOW, nullptr},      // no auto release
        list_end,
    };
    use_ports(pedal);
    press(KEYCODE_LCONTROL);
    press(KEYCODE_SPACE);
    std::vector<uint32_t> p0, p1;
    for (int i = 0; i < 7; ++i) {
        frame();
        p0.push_back(read_input_port(0));
        p1.push_back(read_input_port(1));
    }
    release_all();
    for (int i = 0; i < 6; ++i) {
        frame();
        p0.push_back(read_input_port(0));
        p1.push_back(read_input_port(1));
    }
    EXPECT_EQ(p0, (std::vector<uint32_t>{0, 8, 16, 24, 32, 32, 32, 32, 24, 16, 8, 0, 0}));
    EXPECT_EQ(p1, (std::vector<uint32_t>{0, 8, 16, 24, 32, 32, 32, 32, 32, 32, 32, 32, 32}));
}

TEST_F(Ports, SensitivityZeroIsIgnoredNotDividedBy) {
    const InputPortTemplate bad[] = {
        port_start,
        {0xFF, 0x40, IPT_PADDLE, nullptr},
        {0x00, 0xFF, IPT_KEYS_FOLLOW | ipf_key_step(4), nullptr},
        list_end,
    };
    use_ports(bad);
    errorlog_capture(true);
    press(KEYCODE_RIGHT);
    frame();
    frame();
    EXPECT_EQ(read_input_port(0), 0x40u);
    EXPECT_FALSE(errorlog_captured().empty());
}

TEST_F(Ports, ListsThatAreEmptyOrMalformedReadZero) {
    const InputPortTemplate empty[] = {list_end};
    use_ports(empty);
    frame();
    EXPECT_EQ(read_input_port(0), 0u);

    const InputPortTemplate no_start[] = {{0x01, 0x01, IPT_BUTTON1, nullptr}, list_end};
    use_ports(no_start);
    errorlog_capture(true);
    errorlog_clear_captured();
    frame();
    EXPECT_EQ(read_input_port(0), 0u);
    ASSERT_FALSE(errorlog_captured().empty());
    EXPECT_EQ(errorlog_captured()[0], "Error in InputPort definition: expecting PORT_START\n");
    EXPECT_EQ(read_input_port(20), 0u);
    EXPECT_EQ(read_input_port(-1), 0u);
}

TEST_F(Ports, BuildingFollowsKeysAndPairs) {
    const InputPortTemplate t[] = {
        port_start,
        {0x01, 0x01, IPT_BUTTON1, nullptr},
        {KEYCODE_A, KEYCODE_B, IPT_KEYS_FOLLOW, nullptr},  // A or B
        {0x02, 0x02, IPT_BUTTON2, nullptr},
        {KEY_SEQ_USE_PREVIOUS, 0, IPT_KEYS_FOLLOW, nullptr},
        {0x04, 0x04, IPT_BUTTON3, nullptr},
        {KEY_SEQ_END, KEYCODE_C, IPT_KEYS_FOLLOW, nullptr},  // C
        {0x08, 0x08, IPT_BUTTON4 | IPF_IGNORED, nullptr},
        {0x10, 0x10, IPT_BUTTON5 | IPF_CHEAT_ONLY, nullptr},
        {0x03, 0x00, IPT_DIP_LABEL, "Lives"},
        {0x00, 0x00, IPT_DIP_CHOICE, "3"},
        port_start,
        {0xFF, 0x80, IPT_PEDAL, IP_NAME_DEFAULT},
        {0x00, 0xFF, IPT_KEYS_FOLLOW | ipf_sensitivity(100) | ipf_key_step(8), IP_NAME_DEFAULT},
        list_end,
    };
    // 1 + 5 buttons + 2 dip entries, 1 port start + 2 pedal entries, and the end.
    ASSERT_EQ(input_template_count(t), 12);
    use_ports(t);
    const InputPortEntry* e = Machine->input_ports;
    EXPECT_EQ(e[11].type, IPT_LIST_END);

    struct Case {
        int entry;
        CodeSequence effective;
    };
    CodeSequence a_or_b = seq({KEYCODE_A, KEY_SEQ_EITHER, KEYCODE_B});
    const Case cases[] = {
        {0, seq({})},
        {1, a_or_b},
        {2, a_or_b},                 // the entry before it
        {3, seq({KEYCODE_C})},
        {4, seq({})},                // ignored
        {5, seq({})},                // cheats off
        {6, seq({})},                // dip label
        {9, seq({KEYCODE_LCONTROL, KEY_SEQ_EITHER, JOYCODE_1_BUTTON1})},  // "Pedal 1"
        {10, seq({KEYCODE_Y})},      // the auto-release row follows the pedal's
    };
    for (const Case& c : cases)
        EXPECT_EQ(input_seq_compare(input_port_effective_seq(&e[c.entry]), &c.effective), 0) << c.entry;

    core_options.cheats_enabled = 1;
    EXPECT_EQ(input_seq_compare(input_port_effective_seq(&e[5]),
                                &(const CodeSequence&)seq({KEYCODE_Z, KEY_SEQ_EITHER, JOYCODE_1_BUTTON5})), 0);

    EXPECT_STREQ(input_port_display_name(&e[6]), "Lives");
    EXPECT_STREQ(input_port_display_name(&e[9]), "Pedal 1");
    EXPECT_STREQ(input_port_display_name(&e[10]), "P1 Auto Release <Y/N>");
}

TEST(DefaultTable, RowsAndLookups) {
    EXPECT_EQ(input_type_defaults[0].type, IPT_UI_CONFIGURE);
    EXPECT_STREQ(input_type_defaults[93].name, "Pedal 1");
    EXPECT_STREQ(input_type_defaults[101].name, "Paddle");
    EXPECT_EQ(input_type_defaults[102].type, IPT_PADDLE + 53);
    EXPECT_STREQ(input_type_defaults[103].name, "Paddle 2");
    EXPECT_EQ(input_type_defaults[164].type, (IPT_AD_STICK_Y + 53) | IPF_PLAYER4);
    EXPECT_STREQ(input_type_defaults[165].name, "UNKNOWN");
    EXPECT_EQ(input_type_defaults[166].type, IPT_LIST_END);
    EXPECT_EQ(input_seq_length(input_type_default_seq(IPT_BUTTON7 | IPF_PLAYER2)), 0);
    EXPECT_EQ(input_type_default_seq(IPT_SERVICE), &input_type_defaults[166].seq);
    const CodeSequence* fps = input_type_default_seq(IPT_UI_SHOW_FPS);
    EXPECT_EQ(input_seq_compare(fps, &(const CodeSequence&)seq({KEYCODE_F11, KEY_SEQ_INVERT, KEYCODE_LCONTROL,
                                                                    KEY_SEQ_INVERT, KEYCODE_LSHIFT})), 0);
}

}  // namespace
