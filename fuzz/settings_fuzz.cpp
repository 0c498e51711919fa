// libFuzzer target for the settings files: the input is read as the game's
// own settings file, then as the shared defaults file, against the input
// ports of a game with buttons, switches, toggles and an analog control.
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/settings.h"
#include "fuzz_rig.h"

namespace {

using namespace port_templates;

const InputPortTemplate ports[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON1),
    bit(0x02, 0x02, IPT_COIN1),
    label(0x0C, 0x04, "Lives"),
    choice(0x00, "3"),
    choice(0x04, "5"),
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    PORT_START,
    bit(0xFF, 0x00, IPT_UNUSED, nullptr),
    LIST_END,
};

MachineDescription drv{};
GameEntry game{};
InputTypeDefault saved_defaults[INPUT_TYPE_DEFAULT_ROWS + 1];

void setup() {
    static const bool ready = [] {
        std::memcpy(saved_defaults, input_type_defaults, sizeof saved_defaults);
        input_code_table_init();
        drv.frames_per_second = 60.0f;
        game.name = "fuzzgame";
        game.drv = &drv;
        game.input_ports = ports;
        Machine->drv = &drv;
        Machine->gamedrv = &game;
        return true;
    }();
    (void)ready;
}

}  // namespace

// With VORN_FUZZ_MAKE_SEEDS=DIR, writes the two files a save makes for these
// ports (one key and one switch changed) into DIR as seeds.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* dir = std::getenv("VORN_FUZZ_MAKE_SEEDS");
    if (!dir) return 0;
    fuzz::device_root();
    setup();
    Machine->input_ports = input_ports_build(ports);
    Machine->input_ports_default = input_ports_build(ports);
    input_seq_set_single(&Machine->input_ports[1].seq, KEYCODE_Q);
    Machine->input_ports[3].default_value = 0x00;
    input_settings_save();
    for (const char* name : {"fuzzgame.cfg", "default.cfg"})
        std::filesystem::copy_file(device_fs_host_path(file_settings_folder() + "\\" + name),
                                   std::string(dir) + "/" + name, std::filesystem::copy_options::overwrite_existing);
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    setup();
    std::memcpy(input_type_defaults, saved_defaults, sizeof saved_defaults);
    Machine->input_ports = input_ports_build(ports);
    Machine->input_ports_default = input_ports_build(ports);
    fuzz::write_device_file(file_settings_folder(), "fuzzgame.cfg", data, size);
    fuzz::write_device_file(file_settings_folder(), "default.cfg", data, size);
    input_settings_load();
    input_defaults_load();
    input_port_list_free(Machine->input_ports);
    input_port_list_free(Machine->input_ports_default);
    Machine->input_ports = Machine->input_ports_default = nullptr;
    return 0;
}
