// The program's entry: reads the command line, opens the device (a window on
// the desktop, or none with --headless) and shows the game list, or runs the
// game named on the command line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ceshell/cmdline.h"
#include "ceshell/gamelistmodel.h"
#include "ceshell/keys.h"
#include "ceshell/launch.h"
#include "ceshell/mainwindow.h"
#include "core/driver.h"
#include "device/device.h"
#include "device/device_fs.h"
#include "device/device_instance.h"
// The windowed device is built when SDL2 is there. The flag that says so is
// given to the device's library only, so the SDL2 header tells here.
#if defined(VORN_HAVE_SDL2)
#define VORN_WINDOWED 1
const DeviceBackend* device_sdl_backend();
#endif

namespace {

int run(const CommandLine& line) {
    if (game_list_count() == 0) {
        std::printf("VornCE3: this build has no games, so there is nothing to run.\n");
        return 0;
    }
    std::vector<KeyStroke> keys;
    if (!line.keys.empty() && !parse_key_list(line.keys, &keys)) {
        std::fprintf(stderr, "vornce3: --keys: \"%s\" is not a key list\n", line.keys.c_str());
        return 2;
    }
    int32_t game = -1;
    if (!line.game.empty()) {
        game = game_index_by_name(line.game);
        if (game < 0) {
            std::fprintf(stderr, "vornce3: no game is called \"%s\"\n", line.game.c_str());
            return 2;
        }
    }
#ifdef VORN_WINDOWED
    if (!line.headless) device_backend_set(device_sdl_backend());
#else
    if (!line.headless) {
        std::fprintf(stderr, "vornce3: this build has no window; use --headless\n");
        return 2;
    }
#endif
    // The model named, else the desktop model (its own OEM text included).
    const DeviceModelProfile* profile =
        line.model.empty() ? device_model_default() : device_model_find(line.model.c_str());
    if (!profile) {
        std::fprintf(stderr, "vornce3: no device model is called \"%s\"\n", line.model.c_str());
        return 2;
    }
    device_model_apply(profile);
    // The device's root: the one given, else the default folder. It must be a
    // folder, made when missing.
    const std::string root = line.root.empty() ? device_fs_root() : line.root;
    {
        std::error_code ec;
        if (std::filesystem::exists(root, ec) && !std::filesystem::is_directory(root, ec)) {
            ShowErrorBox("The device root %s is not a folder.", root.c_str());
            return 1;
        }
        std::filesystem::create_directories(root, ec);
        if (ec) {
            ShowErrorBox("The device root %s cannot be made: %s.", root.c_str(), ec.message().c_str());
            return 1;
        }
    }
    // One windowed copy per root: a second one brings the first to the front.
    if (!line.headless) {
        if (device_instance_claim(root.c_str()) == DeviceInstance::another_running) return 0;
    }
    if (!device_open(root.c_str())) {
        ShowErrorBox("Your CE device doesn't support direct screen access.  VornCE3 requires a DSA compatible device "
                     "to run.");
        return 1;
    }
    int status = 0;
    if (line.headless && game >= 0) {
        status = headless_game_run(game, line.frames, line.snapshot, keys);
    } else if (line.headless) {
        status = headless_shell_run(keys, line.frames, line.snapshot);
    } else if (game >= 0) {
        MenuOptions options;
        options.device_type = keys_startup();
        status = LaunchGame(game, options) == 0 ? 0 : 1;
    } else {
        main_window_create();
        status = main_window_loop();
    }
    device_close();
    device_instance_release();
    return status;
}

}  // namespace

int vornce3_main(int argc, char** argv) {
    CommandLine line;
    std::string error;
    if (!cmdline_parse(argc, argv, &line, &error)) {
        std::fprintf(stderr, "vornce3: %s\n%s", error.c_str(), cmdline_help_text().c_str());
        return 2;
    }
    if (line.help) {
        std::printf("%s", cmdline_help_text().c_str());
        return 0;
    }
    return run(line);
}
