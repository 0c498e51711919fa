// Unit-level rig for the input tests: a small key table whose keys the test
// presses directly, a settable high-resolution counter, and a running-machine
// stand-in (description, live port lists) without a CPU loop.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"

namespace rig {

// Host codes of the test key table: 1000 + the standard code; two keys
// without a standard code.
constexpr int32_t HOST_UNMATCHED_1 = 500;
constexpr int32_t HOST_UNMATCHED_2 = 501;

inline std::set<int32_t> keys_down;
inline int64_t counter = 0;

inline int32_t host_of(InputCode standard) { return 1000 + static_cast<int32_t>(standard); }

inline const HostKeyEntry* table() {
    static std::vector<HostKeyEntry> t = [] {
        static const char* const names[] = {
            "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
            "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        std::vector<HostKeyEntry> v;
        for (InputCode c = KEYCODE_A; c <= KEYCODE_9; ++c)
            v.push_back({names[c], host_of(c), static_cast<int32_t>(c)});
        const std::pair<const char*, InputCode> more[] = {
            {"F3", KEYCODE_F3},       {"F11", KEYCODE_F11},   {"ESC", KEYCODE_ESC},      {"ENTER", KEYCODE_ENTER},
            {"SPACE", KEYCODE_SPACE}, {"LEFT", KEYCODE_LEFT}, {"RIGHT", KEYCODE_RIGHT}, {"UP", KEYCODE_UP},
            {"DOWN", KEYCODE_DOWN},   {"LSHIFT", KEYCODE_LSHIFT}, {"LCTRL", KEYCODE_LCONTROL},
            {"CTRL", KEYCODE_LCONTROL}, {"ALT", KEYCODE_LALT}, {"TAB", KEYCODE_TAB},   {"PGUP", KEYCODE_PGUP}};
        for (auto& [name, code] : more) v.push_back({name, host_of(code) + (std::strcmp(name, "CTRL") == 0 ? 5000 : 0), static_cast<int32_t>(code)});
        v.push_back({"LWIN", HOST_UNMATCHED_1, static_cast<int32_t>(KEY_SEQ_UNMATCHED)});
        v.push_back({"RWIN", HOST_UNMATCHED_2, static_cast<int32_t>(KEY_SEQ_UNMATCHED)});
        v.push_back({nullptr, 0, 0});
        return v;
    }();
    return t.data();
}

inline const HostKeyEntry* no_joysticks() {
    static const HostKeyEntry end[] = {{nullptr, 0, 0}};
    return end;
}

inline int32_t is_down(int32_t host_code) { return keys_down.count(host_code) ? 1 : 0; }
inline int64_t read_counter() { return counter; }

inline void press(InputCode c) { keys_down.insert(host_of(c)); }
inline void release(InputCode c) { keys_down.erase(host_of(c)); }
inline void release_all() { keys_down.clear(); }

inline CodeSequence seq(std::initializer_list<InputCode> codes) {
    CodeSequence s;
    input_seq_set_none(&s);
    int i = 0;
    for (InputCode c : codes) s.code[i++] = c;
    return s;
}

// Installs the key rig and a fresh code table; a machine description at 60
// frames per second with a vblank.
class InputTest : public ::testing::Test {
protected:
    MachineDescription drv{};
    GameEntry game{};
    // The default key table as the test found it (loading settings lets the
    // platform adjust it, and that lasts for the process).
    InputTypeDefault saved_defaults[INPUT_TYPE_DEFAULT_ROWS + 1];

    void SetUp() override {
        std::memcpy(saved_defaults, input_type_defaults, sizeof saved_defaults);
        static const InputKeySource source{table, is_down, no_joysticks, read_counter};
        input_key_source_set(&source);
        keys_down.clear();
        counter = 0;
        ASSERT_EQ(input_code_table_init(), 0);
        drv.frames_per_second = 60.0f;
        drv.vblank_duration = 2500;
        game.name = "inputtest";
        game.drv = &drv;
        Machine->drv = &drv;
        Machine->gamedrv = &game;
        core_options = CoreOptions{};
    }

    void TearDown() override {
        use_ports(nullptr);
        input_code_table_free();
        input_key_source_set(nullptr);
        Machine->drv = nullptr;
        Machine->gamedrv = nullptr;
        std::memcpy(input_type_defaults, saved_defaults, sizeof saved_defaults);
    }

    // Builds both live lists from templates and makes them the machine's.
    void use_ports(const InputPortTemplate* templates) {
        if (Machine->input_ports) input_port_list_free(Machine->input_ports);
        if (Machine->input_ports_default) input_port_list_free(Machine->input_ports_default);
        Machine->input_ports = Machine->input_ports_default = nullptr;
        if (!templates) return;
        Machine->input_ports = input_ports_build(templates);
        Machine->input_ports_default = input_ports_build(templates);
        ASSERT_NE(Machine->input_ports, nullptr);
        input_ports_analog_restart();
    }

    // One emulated frame: start of vblank, then its end.
    void frame() {
        input_ports_update();
        input_ports_vblank_end();
    }
};

}  // namespace rig
