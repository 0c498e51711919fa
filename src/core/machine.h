// The running machine: one static MachineState that the core and all board
// code reach through `Machine`, the core options of a run, and the lifecycle of
// one run of a game (emulate_game and the per-frame screen update).
#pragma once
#include <cstdint>
#include "core/driver.h"
#include "core/gfxtypes.h"

struct GraphicsSet;
struct InputPortEntry;
struct SampleSet;

constexpr int MAX_MEMORY_REGIONS = 32;
constexpr int MAX_GFX_ELEMENTS = 32;

struct MachineState {
    uint8_t* memory_region[MAX_MEMORY_REGIONS] = {};
    int32_t memory_region_length[MAX_MEMORY_REGIONS] = {};
    uint32_t memory_region_type[MAX_MEMORY_REGIONS] = {};
    GraphicsSet* gfx[MAX_GFX_ELEMENTS] = {};
    Bitmap* scrbitmap = nullptr;
    uint16_t* pens = nullptr;
    uint16_t* game_colortable = nullptr;
    uint16_t* remapped_colortable = nullptr;
    const GameEntry* gamedrv = nullptr;
    const MachineDescription* drv = nullptr;
    int32_t color_depth = 8;
    int32_t sample_rate = 0;
    SampleSet* samples = nullptr;
    InputPortEntry* input_ports = nullptr;
    InputPortEntry* input_ports_default = nullptr;
    uint32_t orientation = 0;
    GraphicsSet* uifont = nullptr;
    int32_t uifontwidth = 0;
    int32_t uifontheight = 0;
    int32_t uixmin = 0;
    int32_t uiymin = 0;
    int32_t uiwidth = 0;
    int32_t uiheight = 0;
    uint32_t ui_orientation = 0;
};

extern MachineState* const Machine;

// The core's options for a run (written by the shell's launcher), 20 words.
struct CoreOptions {
    int32_t error_log = 0;
    int32_t input_record_file = 0;
    int32_t input_playback_file = 0;
    int32_t osd_key_disabled = 0;
    int32_t cheats_enabled = 0;
    int32_t no_rom_prompt = 0;
    int32_t sample_rate = 0;
    int32_t samples_enabled = 0;
    int32_t opl_emulated = 0;
    int32_t color_depth_wanted = 0;  // 0 automatic, 8 or 16
    int32_t no_rotation = 0;
    int32_t turn_right = 0;
    int32_t turn_left = 0;
    int32_t flip_x = 0;
    int32_t flip_y = 0;
    int32_t vector_beam = 0x10000;
    int32_t vector_flicker = 0;
    int32_t vector_translucency = 0;
    int32_t vector_antialias = 0;
    int32_t artwork_enabled = 0;
};

extern CoreOptions core_options;

// Flags shared with the UI and the platform (0 or 1).
extern int32_t error_reported;
extern int32_t settings_loaded;
extern int32_t screen_clear_pending;
extern int32_t full_refresh_pending;

// Prints a start-up failure message on the standard output unless one was
// printed already in this run; sets error_reported.
void report_startup_error(const char* message);

int32_t emulate_game(int32_t game_index);
int32_t machine_setup();
void machine_teardown();
int32_t machine_run();
int32_t vh_open();
void video_close();
int32_t screen_update();
int32_t hiscore_saving_allowed();
