// One run of one game: the machine state filled from the game entry and the
// core options, the platform started, the machine set up (input codes and
// ports, ROMs, CPUs, settings, memory maps, the game's init routine), the video
// opened, the board's video and the sound started, the start-up screens shown,
// the CPU loop run, and everything torn down again in the reverse order. Also
// the per-frame screen update the vblank timing calls.
#include "core/machine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/memory.h"
#include "core/profiler.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/settings.h"
#include "core/sndintrf.h"
#include "core/ui_services.h"
#include "core/video_services.h"

namespace {
MachineState machine_state;

// The seed of the runtime generator at every machine start, so that runs repeat.
constexpr uint32_t MACHINE_RANDOM_SEED = 0x56C3E001u;

// Flips x and y when exactly one of them is set (a quarter turn exchanges the axes).
uint32_t exchange_single_flip(uint32_t o) {
    // Flip x alone becomes flip y and the reverse. Both or neither stay as they are, since
    // swapping them changes nothing.
    uint32_t flips = o & (ORIENTATION_FLIP_X | ORIENTATION_FLIP_Y);
    if (flips == ORIENTATION_FLIP_X || flips == ORIENTATION_FLIP_Y) o ^= ORIENTATION_FLIP_X | ORIENTATION_FLIP_Y;
    return o;
}

// Works with either list missing, and clears the pointers so that a second call does nothing.
void free_input_ports() {
    if (Machine->input_ports) input_port_list_free(Machine->input_ports);
    if (Machine->input_ports_default) input_port_list_free(Machine->input_ports_default);
    Machine->input_ports = nullptr;
    Machine->input_ports_default = nullptr;
}

// What machine_setup built, released in reverse.
void release_machine() {
    // This also runs when readroms() has failed, before memory_system_init() was called, so these
    // calls must cope with a memory system that was never set up.
    memory_take_back_map_pointers(Machine->drv);
    memory_system_free();
    memory_region_free_all();
    // The regions are already freed at this point. Clearing the table keeps stale pointers from
    // reaching a later run.
    for (int i = 0; i < MAX_MEMORY_REGIONS; i++) {
        Machine->memory_region[i] = nullptr;
        Machine->memory_region_length[i] = 0;
        Machine->memory_region_type[i] = 0;
    }
    free_input_ports();
    input_code_table_free();
}

// Regions marked for disposal are overwritten and freed once the machine has
// started; their length and region word stay.
void dispose_regions() {
    for (int i = 0; i < MAX_MEMORY_REGIONS; i++) {
        if (!(Machine->memory_region_type[i] & MEMREGION_DISPOSE)) continue;
        uint8_t* base = Machine->memory_region[i];
        if (base) {
            // One random number is drawn per byte, so the size of the disposed regions affects
            // where the generator stands when the game starts.
            for (int32_t j = 0; j < Machine->memory_region_length[i]; j++)
                base[j] = static_cast<uint8_t>(vorn_rand());
        }
        memory_region_discard(static_cast<uint32_t>(i));
        Machine->memory_region[i] = nullptr;
    }
}

void nvram_load() {
    auto handler = Machine->drv->nvram_handler;
    if (!handler) return;
    HostFile* f = host_file_open(Machine->gamedrv->name, nullptr, HOST_FILETYPE_NVRAM, 0);
    // The handler is called even when no file could be opened, so it must accept a null file; that
    // is its chance to set up default contents. The second argument is 0 for loading and 1 for
    // saving.
    handler(f, 0);
    if (f) host_file_close(f);
}

void nvram_save() {
    auto handler = Machine->drv->nvram_handler;
    if (!handler) return;
    HostFile* f = host_file_open(Machine->gamedrv->name, nullptr, HOST_FILETYPE_NVRAM, 1);
    // When saving, the handler is not called without a file.
    if (!f) return;
    handler(f, 1);
    host_file_close(f);
}
}  // namespace

// The pointer is fixed for the whole program. Each run refills the same state object, so whatever
// a run leaves behind is visible to the next one.
MachineState* const Machine = &machine_state;
CoreOptions core_options;

// Set by the first report_startup_error of a run, which silences the later ones.
int32_t error_reported = 0;
// Set in machine_setup and read in machine_run, where loaded settings suppress the disclaimer
// screen.
int32_t settings_loaded = 0;
// A request to clear the screen bitmap before the next drawn frame. It stays set across skipped
// frames.
int32_t screen_clear_pending = 0;
int32_t full_refresh_pending = 0;

void report_startup_error(const char* message) {
    // Only the first message of a run is printed. The innermost failure reports first, so "Unable
    // to initialize display" is kept and the general message from emulate_game is dropped.
    if (error_reported) return;
    error_reported = 1;
    const char* text = message ? message : "";
    size_t n = std::strlen(text);
    std::fputs(text, stdout);
    if (n == 0 || text[n - 1] != '\n') std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Returns 1 if the game could not be started and 0 otherwise, including when the player declines a
// start-up screen.
int32_t emulate_game(int32_t game_index) {
    // The options are read where they are used: the UI reads osd_key_disabled
    // and the cheat flag from core_options itself. The error log stays closed
    // (the launcher never asks for one).

    error_reported = 0;
    if (game_index < 0 || game_index >= game_list_count()) {
        report_startup_error("Unable to initialize machine emulation");
        return 1;
    }
    const GameEntry* game = game_list[game_index];
    Machine->gamedrv = game;
    Machine->drv = game->drv;
    // vh_update is called for each drawn frame without a check, so a game lacking it is refused
    // here.
    if (!game->drv || !game->drv->vh_update) {
        report_startup_error("Unable to initialize machine emulation");
        return 1;
    }

    // Colour depth: 16 when the options ask for it, or when they do not ask
    // for 8 and the game prefers 16-bit colour. The display makes the screen
    // bitmap at this depth.
    const int32_t wanted = core_options.color_depth_wanted;
    Machine->color_depth = (wanted == 16 || (wanted != 8 && (game->flags & GAME_PREFERS_16BIT))) ? 16 : 8;

    Machine->sample_rate = core_options.sample_rate;

    uint32_t orientation = game->flags & ORIENTATION_MASK;
    uint32_t ui_orientation = 0;
    // Drops only the game's own orientation. The turns and flips below still apply.
    if (core_options.no_rotation) orientation = 0;
    // A turn first exchanges a single flip, because the axes trade places, and then adds its own
    // flip and swap. Starting from 0, a right turn gives flip x with swap.
    if (core_options.turn_right) {
        orientation = exchange_single_flip(orientation) ^ (ORIENTATION_FLIP_X | ORIENTATION_SWAP_XY);
        ui_orientation = exchange_single_flip(ui_orientation) ^ (ORIENTATION_FLIP_X | ORIENTATION_SWAP_XY);
    }
    // After a right turn this undoes it: flip x with swap is exchanged to flip y with swap, and
    // the exclusive or with the same bits leaves 0.
    if (core_options.turn_left) {
        orientation = exchange_single_flip(orientation) ^ (ORIENTATION_FLIP_Y | ORIENTATION_SWAP_XY);
        ui_orientation = exchange_single_flip(ui_orientation) ^ (ORIENTATION_FLIP_Y | ORIENTATION_SWAP_XY);
    }
    // The flips come after the turns, so they act on the axes of the picture as already turned.
    if (core_options.flip_x) {
        orientation ^= ORIENTATION_FLIP_X;
        ui_orientation ^= ORIENTATION_FLIP_X;
    }
    if (core_options.flip_y) {
        orientation ^= ORIENTATION_FLIP_Y;
        ui_orientation ^= ORIENTATION_FLIP_Y;
    }
    Machine->orientation = orientation;
    Machine->ui_orientation = ui_orientation;

    pixel_access_select();

    vorn_random_seed(MACHINE_RANDOM_SEED);
    profiler_reset();

    if (host_startup() != 0) {
        report_startup_error("Unable to initialize system");
        return 1;
    }

    int32_t result = 0;
    if (machine_setup() != 0) {
        report_startup_error("Unable to initialize machine emulation");
        result = 1;
    } else {
        if (machine_run() != 0) {
            report_startup_error("Unable to start machine emulation");
            result = 1;
        }
        // Only a successful setup is torn down here, since machine_setup releases its own work
        // when it fails. host_shutdown runs in both cases.
        machine_teardown();
    }
    host_shutdown();
    return result;
}

// Returns 0 on success. On failure it returns 1 with everything built so far released, so the
// caller must not call machine_teardown.
int32_t machine_setup() {
    if (input_code_table_init() != 0) return 1;

    for (int i = 0; i < MAX_MEMORY_REGIONS; i++) {
        Machine->memory_region[i] = nullptr;
        Machine->memory_region_length[i] = 0;
        Machine->memory_region_type[i] = 0;
    }

    Machine->input_ports = nullptr;
    Machine->input_ports_default = nullptr;
    if (Machine->gamedrv->input_ports) {
        // Two separate lists are built from the same templates, and a game with templates needs
        // both. A game without templates runs with both pointers null.
        Machine->input_ports = input_ports_build(Machine->gamedrv->input_ports);
        if (Machine->input_ports) Machine->input_ports_default = input_ports_build(Machine->gamedrv->input_ports);
        if (!Machine->input_ports || !Machine->input_ports_default) {
            free_input_ports();
            input_code_table_free();
            return 1;
        }
    }

    if (readroms() != 0) {
        release_machine();
        return 1;
    }

    // vh_open sizes the sprite buffers from these, so values from an earlier game must not
    // survive.
    spriteram_size = 0;
    spriteram2_size = 0;

    cpu_interface_init();

    settings_loaded = input_settings_load() ? 1 : 0;

    if (!memory_system_init()) {
        release_machine();
        return 1;
    }
    // Runs last, when the ROM regions, the settings and the memory system are in place.
    if (Machine->gamedrv->driver_init) Machine->gamedrv->driver_init();
    return 0;
}

void machine_teardown() { release_machine(); }

int32_t vh_open() {
    // Cleared first, so that video_close after an early failure finds only null or valid pointers.
    for (auto& g : Machine->gfx) g = nullptr;
    Machine->uifont = nullptr;

    if (palette_alloc_tables() != 0) {
        video_close();
        return 1;
    }

    if (Machine->drv->gfxdecodeinfo && gfx_decode_list(Machine->drv->gfxdecodeinfo) != 0) {
        video_close();
        return 1;
    }

    Machine->scrbitmap = host_display_create(Machine->drv->screen_width, Machine->drv->screen_height,
                                             Machine->color_depth, Machine->drv->video_attributes);
    if (!Machine->scrbitmap) {
        video_close();
        return 1;
    }

    if (Machine->drv->video_attributes & VIDEO_BUFFERED_SPRITE_RAM) {
        // A size of zero is only logged, and the game goes on without sprite buffers. The second
        // buffer is considered only when the first exists.
        if (spriteram_size != 0) {
            spriteram_buffered = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(spriteram_size), 1));
            if (!spriteram_buffered) {
                video_close();
                return 1;
            }
            if (spriteram2_size != 0) {
                spriteram2_buffered = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(spriteram2_size), 1));
                if (!spriteram2_buffered) {
                    video_close();
                    return 1;
                }
            }
        } else {
            logerror("vh_open():  Video buffers spriteram but spriteram_size is 0\n");
        }
    }

    Machine->uifont = ui_font_create();
    // Both the font and the pens are needed. If either fails, everything opened above is closed
    // again.
    if (Machine->uifont && palette_setup_pens() == 0) return 0;
    video_close();
    return 1;
}

// Also serves as the clean-up for every failure in vh_open, so it may run with the display, the
// font or the buffers not yet created.
void video_close() {
    for (auto& g : Machine->gfx) {
        gfx_set_free(g);
        g = nullptr;
    }
    gfx_set_free(Machine->uifont);
    Machine->uifont = nullptr;
    host_display_close();
    // The display freed the screen bitmap.
    Machine->scrbitmap = nullptr;
    palette_free_tables();
    if (Machine->drv && (Machine->drv->video_attributes & VIDEO_BUFFERED_SPRITE_RAM)) {
        // Freeing a null pointer does nothing, so buffers that were never allocated need no test.
        // Clearing them afterwards prevents a second free.
        std::free(spriteram_buffered);
        std::free(spriteram2_buffered);
        spriteram_buffered = nullptr;
        spriteram2_buffered = nullptr;
    }
}

int32_t machine_run() {
    // vh_open has already cleaned up after itself on failure, so nothing needs closing here.
    if (vh_open() != 0) {
        report_startup_error("Unable to initialize display");
        return 1;
    }

    tilemap_startup();
    sprite_manager_startup();
    gfxobj_startup();

    const MachineDescription* drv = Machine->drv;
    int32_t result = 0;
    if (drv->vh_start && drv->vh_start() != 0) {
        report_startup_error("Unable to start video emulation");
        result = 1;
    } else if (sound_system_start() != 0) {
        report_startup_error("Unable to start audio emulation");
        result = 1;
    } else {
        // Must follow the graphics decoding, vh_start and the sound start, which are the last
        // steps that can still read the disposable regions.
        dispose_regions();

        // Declining skips the game, the NVRAM and the settings save, but still goes through the
        // normal shutdown and leaves the result at 0.
        bool declined = false;
        if (!settings_loaded && ui_disclaimer_screen() != 0) declined = true;
        if (!declined && ui_game_warnings_screen() != 0) declined = true;
        if (!declined) {
            for (int led = 0; led < 4; led++) host_led_set(led, 1);
            for (int led = 0; led < 4; led++) host_led_set(led, 0);

            ui_startup();

            if (!Machine->gamedrv->rom) core_options.cheats_enabled = 0;
            if (core_options.cheats_enabled) cheat_startup();

            nvram_load();
            run_cpu_loop();
            nvram_save();

            if (core_options.cheats_enabled) cheat_shutdown();
            input_settings_save();
        }

        sound_system_stop();
        if (drv->vh_stop) drv->vh_stop();
    }

    gfxobj_shutdown();
    sprite_manager_shutdown();
    tilemap_free_all();
    video_close();
    return result;
}

// Returns 1 when the user interface asks to stop, and 0 to go on.
int32_t screen_update() {
    sound_system_update();

    // Sound has already been updated, so it keeps pace on skipped frames. Both pending flags are
    // left alone when skipping and take effect on the next frame that is drawn.
    if (!host_frame_skip_check()) {
        profiler_section_mark(PROFILER_VIDEO);
        if (screen_clear_pending) {
            host_bitmap_clear(Machine->scrbitmap);
            screen_clear_pending = 0;
        }
        Machine->drv->vh_update(Machine->scrbitmap, full_refresh_pending);
        full_refresh_pending = 0;
        profiler_section_mark(PROFILER_END);
    }

    // On a stop, the platform's frame update and the game's end-of-frame callback are left out.
    if (ui_frame_update()) return 1;

    host_frame_update();

    // Runs on skipped frames as well, so it keeps step with emulated frames and not with drawn
    // ones.
    if (Machine->drv->vh_eof_callback) Machine->drv->vh_eof_callback();
    return 0;
}

// Saving is refused as soon as cheat_applied is set.
int32_t hiscore_saving_allowed() { return cheat_applied ? 0 : 1; }
