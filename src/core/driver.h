// Game entries and machine descriptions: how every board is bound to the core
// through data alone. Board families supply these records; the core, the shell
// and the on-screen menus read them; nothing writes them (except the shell's
// vector-game screen adaptation, which adjusts a description's screen size).
#pragma once
#include <cstdint>
#include "core/gfxtypes.h"

struct MachineDescription;
struct InputPortTemplate;
struct RomModule;
struct ReadRange;
struct WriteRange;
struct PortReadRange;
struct PortWriteRange;
struct GraphicsDecodeEntry;
struct HostFile;

// Game flags.
constexpr uint32_t GAME_ORIENTATION_MASK = 0x7;
constexpr uint32_t GAME_BROKEN = 0x8;
constexpr uint32_t GAME_COLOURS_WRONG = 0x10;
constexpr uint32_t GAME_COLOURS_INEXACT = 0x20;
constexpr uint32_t GAME_SILENT = 0x40;
constexpr uint32_t GAME_SOUND_INEXACT = 0x80;
constexpr uint32_t GAME_PREFERS_16BIT = 0x100;
constexpr uint32_t GAME_NO_COCKTAIL_FLIP = 0x200;
constexpr uint32_t GAME_NOT_A_GAME = 0x4000;
// Any of these brings up the warnings screen.
constexpr uint32_t GAME_WARNING_MASK = 0x2F8;

// Video flags of a machine description.
constexpr uint32_t VIDEO_VECTOR_DISPLAY = 0x1;
constexpr uint32_t VIDEO_DIRTY_LINES = 0x2;
constexpr uint32_t VIDEO_MODIFIES_PALETTE = 0x4;
constexpr uint32_t VIDEO_DRAW_AT_VBLANK_END = 0x10;
constexpr uint32_t VIDEO_WIDE_UI_FONT = 0x20;
constexpr uint32_t VIDEO_BUFFERED_SPRITE_RAM = 0x80;

// Sound flags.
constexpr uint32_t SOUND_STEREO = 0x1;

// CPU type word flags (bits 8-15 of a slot's type word).
constexpr uint32_t CPU_AUDIO_FLAG = 0x8000;
constexpr uint32_t CPU_16BIT_PORTS_FLAG = 0x4000;
constexpr uint32_t CPU_FLAGS_MASK = 0xFF00;

constexpr int MAX_CPU = 8;
constexpr int MAX_SOUND = 5;

// An interrupt generator returns the interrupt to raise (the CPU row's codes).
using InterruptGenerator = int32_t (*)();

struct CpuSlot {
    uint32_t cpu_type = 0;                 // low byte the CPU type; bits 8-15 flags
    int32_t clock = 0;                     // Hz
    const ReadRange* read_map = nullptr;
    const WriteRange* write_map = nullptr;
    const PortReadRange* port_read_map = nullptr;
    const PortWriteRange* port_write_map = nullptr;
    InterruptGenerator vblank_interrupt = nullptr;
    int32_t vblank_interrupts_per_frame = 0;  // 0 or less: never
    InterruptGenerator timed_interrupt = nullptr;
    int32_t timed_interrupts_per_second = 0;  // 1..49999 Hz; 50000 and above: period in ns
    const void* reset_param = nullptr;
};

struct SoundSlot {
    int32_t sound_type = 0;          // row of the sound-chip table; 0 ends the list
    const void* sound_interface = nullptr;  // the chip's configuration record
};

struct MachineDescription {
    CpuSlot cpu[MAX_CPU];
    float frames_per_second = 60.0f;
    int32_t vblank_duration = 0;     // microseconds
    int32_t cpu_slices_per_frame = 1;  // 0 or less counts as 1
    void (*init_machine)() = nullptr;
    int32_t screen_width = 0;
    int32_t screen_height = 0;
    ClipRect visible_area{0, 0, 0, 0};
    const GraphicsDecodeEntry* gfxdecodeinfo = nullptr;
    int32_t total_colors = 0;
    int32_t color_table_len = 0;
    void (*vh_init_palette)(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) = nullptr;
    uint32_t video_attributes = 0;
    void (*vh_eof_callback)() = nullptr;
    int32_t (*vh_start)() = nullptr;
    void (*vh_stop)() = nullptr;
    void (*vh_update)(Bitmap* bitmap, int32_t full_refresh) = nullptr;
    uint32_t sound_attributes = 0;
    uint32_t reserved[3] = {0, 0, 0};
    SoundSlot sound[MAX_SOUND];
    void (*nvram_handler)(HostFile* file, int32_t read_or_write) = nullptr;
};

struct GameEntry {
    const char* source_file = nullptr;
    const GameEntry* clone_of = nullptr;   // parent; the root entry for originals
    const char* name = nullptr;            // short name
    const char* description = nullptr;
    const char* year = nullptr;
    const char* manufacturer = nullptr;
    MachineDescription* drv = nullptr;
    const InputPortTemplate* input_ports = nullptr;
    void (*driver_init)() = nullptr;
    const RomModule* rom = nullptr;
    uint32_t flags = 0;
};

// The root entry: parent of every original game; never listed or run.
extern const GameEntry driver_root;

// The game list: a null-terminated array of entries. It points at the
// program's list (defined with the boards); tests may point it elsewhere.
extern const GameEntry* const* game_list;
// The program's own list, defined in src/drivers.
extern const GameEntry* const program_game_list[];

// Number of entries of the game list before its terminating null.
int game_list_count();
