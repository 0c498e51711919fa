#include "ceshell/launch.h"

#include "ceshell/gamelistmodel.h"
#include "ceshell/platform.h"
#include "core/driver.h"
#include "core/machine.h"
#include "device/device.h"

int32_t launch_cheats_enabled = 0;

namespace {

constexpr int32_t SOUND_SAMPLE_RATE = 11025;
constexpr int32_t VECTOR_FLICKER_ON = 254;
constexpr int32_t BEAM_WIDTH_ONE = 0x10000;  // 1.0 in 16.16 fixed point

// A vector game is drawn at the device screen's size: too wide, it takes the
// screen's width (and the screen's area over the game's width as height);
// then too tall, the screen's height. The description keeps the result, so a
// later launch sees the fitted size.
void fit_vector_screen(MachineDescription* drv) {
    if (!drv || !(drv->video_attributes & VIDEO_VECTOR_DISPLAY)) return;
    const DeviceScreenInfo screen = device_screen_info();
    const int32_t sw = screen.width, sh = screen.height;
    const int32_t w = drv->screen_width, h = drv->screen_height;
    int32_t nw = w, nh = h;
    if (w > 0 && sw < w) {
        nw = sw;
        nh = sw * sh / w;
    }
    if (h > 0 && sh < nh) {
        nh = sh;
        nw = sw * sh / h;
    }
    drv->screen_width = nw;
    drv->screen_height = nh;
}

}  // namespace

void launch_prepare(int32_t game_index, const MenuOptions& options) {
    PortOptions& port = *port_options_get();
    port.gamma = 1.0;
    port.brightness = 100;
    port.depth = 8;
    port.sound = options.sound != 0;
    port.throttle = options.disable_throttling == 0;
    port.show_frame_rate = options.show_frame_rate;
    port.frameskip = 0;
    port.show_profiler = options.show_profiler;
    port.dirty_line = options.dirty_line;
    port.device_type = options.device_type;

    const int32_t rate = options.sound != 0 ? SOUND_SAMPLE_RATE : 0;
    Machine->sample_rate = rate;

    CoreOptions& core = core_options;
    core.error_log = 0;
    core.cheats_enabled = launch_cheats_enabled;
    core.no_rom_prompt = 1;
    core.sample_rate = rate;
    core.samples_enabled = 0;
    core.opl_emulated = 1;
    core.no_rotation = (options.rotate_right || options.rotate_left) ? 1 : 0;
    core.turn_right = 0;
    core.turn_left = 0;
    core.flip_x = options.rotate_right ? 1 : 0;
    core.flip_y = options.rotate_right ? 1 : 0;
    core.vector_beam = BEAM_WIDTH_ONE;
    core.vector_flicker = options.flicker != 0 ? VECTOR_FLICKER_ON : 0;
    core.vector_translucency = options.translucency != 0 ? 1 : 0;
    core.vector_antialias = options.antialiasing != 0 ? 1 : 0;
    core.artwork_enabled = 1;

    if (game_index >= 0 && game_index < game_list_count()) fit_vector_screen(game_list[game_index]->drv);
}

int32_t LaunchGame(int32_t game_index, const MenuOptions& options) {
    launch_prepare(game_index, options);
    return emulate_game(game_index);
}
