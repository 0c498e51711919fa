/*
 * Builds the small world that the window tests run in and feeds it input. reset_world() puts a
 * stub in a row of the CPU table, describes one tiny machine shared by every game, installs the
 * game list, then reopens the headless device with default options. The input helpers only queue
 * events on that device; nothing reacts until process() hands them to the main window and draws.
 * State lives in globals, so a test must reset the world before it creates the main window and
 * destroy the window before restoring.
 */
#include "windows_fixture.h"

#include "ceshell/fileio.h"
#include "ceshell/keys.h"
#include "ceshell/platform.h"
#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "device/device_fs.h"
#include "device/device_headless.h"
#include "support/startup_keys.h"

namespace windows_test {

GameEntry games[GAME_COUNT];
int video_updates = 0;

namespace {

constexpr int STUB_ROW = CPU_Z80;
int32_t stub_icount = 0;
// Reports all the requested cycles as used, so emulated time moves on without any instruction
// being run.
int32_t stub_execute(int32_t cycles) { return cycles; }
// With a null buffer it only tells the size. The size must not be 0, since the CPU loop stops
// fatally on a core that claims to need no context.
uint32_t stub_get_context(void* buffer) {
    if (buffer) *static_cast<uint32_t*>(buffer) = 0;
    return 4;
}
// Must outlive reset_world(), because the CPU table keeps a pointer to it.
CpuCoreOps stub_ops;
const CpuCoreOps* saved_row = nullptr;
const GameEntry* const* saved_list = nullptr;

// Two RGB triplets, black then white, matching the machine's total_colors of 2. fill_update()
// paints with pen 1, the white one.
void white_palette(uint8_t* palette, uint16_t*, const uint8_t*) {
    const uint8_t rgb[6] = {0, 0, 0, 255, 255, 255};
    for (int i = 0; i < 6; i++) palette[i] = rgb[i];
}
void fill_update(Bitmap* bitmap, int32_t) {
    video_updates++;
    for (int y = 0; y < bitmap->height; y++)
        for (int x = 0; x < bitmap->width; x++) bitmap->line[y][x] = static_cast<uint8_t>(Machine->pens[1]);
}

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const RomModule roms[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LIST_END()};

MachineDescription machine;
// The extra slot holds the null pointer that ends the list.
const GameEntry* list[GAME_COUNT + 1];

// Every entry shares the one machine and the one ROM table, so games differ only in name,
// description and parent.
GameEntry entry(const char* name, const char* description, const GameEntry* parent) {
    GameEntry g;
    g.source_file = "windows_test";
    g.clone_of = parent;
    g.name = name;
    g.description = description;
    g.year = "2026";
    g.manufacturer = "Test";
    g.drv = &machine;
    g.rom = roms;
    return g;
}

void push(DeviceEventType type, int32_t k, int x, int y) {
    DeviceEvent e;
    e.type = type;
    e.key = k;
    e.x = x;
    e.y = y;
    headless_push_event(e);
}

}  // namespace

// Creates an empty folder under the first ROM folder; that alone makes a game count as present. A
// failed assertion returns from this function only, and the caller carries on.
void make_rom_folder(const char* name) {
    ASSERT_TRUE(device_fs_make_folder(file_rom_folders()[0] + "\\" + name));
}

void reset_world() {
    saved_row = cpu_type_table[STUB_ROW];
    saved_list = game_list;
    stub_ops = dummy_core_ops;
    // Starts from the dummy core, so the operations not replaced below still have an
    // implementation.
    stub_ops.cpu_type = STUB_ROW;
    stub_ops.execute = stub_execute;
    stub_ops.get_context = stub_get_context;
    stub_ops.icount = &stub_icount;
    cpu_type_table[STUB_ROW] = &stub_ops;

    machine = MachineDescription{};
    machine.cpu[0].cpu_type = STUB_ROW;
    machine.cpu[0].clock = 1000000;
    machine.cpu[0].read_map = read_map;
    machine.cpu[0].write_map = write_map;
    machine.cpu[0].vblank_interrupts_per_frame = 1;
    machine.frames_per_second = 60.0f;
    machine.vblank_duration = 2500;
    machine.screen_width = 64;
    machine.screen_height = 48;
    // Both ends are inclusive: 0 to 63 is the full width of 64, and 0 to 47 the full height of 48.
    machine.visible_area = {0, 63, 0, 47};
    machine.total_colors = 2;
    machine.vh_init_palette = white_palette;
    machine.vh_update = fill_update;
    video_updates = 0;

    games[ZETA] = entry("zeta", "Zeta Blaster", &driver_root);
    games[ALPHA] = entry("alpha", "alpha Run", &driver_root);
    games[MISSING] = entry("missing", "Missing Game", &driver_root);
    games[ZETA2] = entry("zeta2", "Zeta Blaster (set 2)", &games[ZETA]);
    games[BETA] = entry("beta", "Beta Alpha (alpha clone)", &games[ALPHA]);
    games[ORPHAN] = entry("orphan", "Orphan (missing clone)", &games[MISSING]);
    games[RUNME] = entry("runme", "Run Me", &driver_root);
    // The list follows the enum, so it is deliberately not in alphabetical order: "Zeta Blaster"
    // comes before "alpha Run".
    for (int i = 0; i < GAME_COUNT; i++) list[i] = &games[i];
    list[GAME_COUNT] = nullptr;
    game_list = list;

    device_close();
    headless_reset();
    // The device must be open before the folders are set up and the ROM folders made on it.
    ASSERT_TRUE(device_open(nullptr));
    file_folders_init();
    for (const char* n : {"zeta", "alpha", "zeta2", "runme"}) make_rom_folder(n);
    main_menu_options() = MenuOptions{};
    shell_events_reset();
    shell_message_log_clear();
    *port_options_get() = PortOptions{};
    core_options = CoreOptions{};
}

void restore_world() {
    game_list = saved_list;
    cpu_type_table[STUB_ROW] = saved_row;
    device_close();
}

void key_down(int32_t k) { push(DeviceEventType::key_down, k, 0, 0); }
void key_up(int32_t k) { push(DeviceEventType::key_up, k, 0, 0); }
void key(int32_t k) {
    key_down(k);
    key_up(k);
}
void tap(int x, int y) {
    push(DeviceEventType::mouse_down, 0, x, y);
    push(DeviceEventType::mouse_up, 0, x, y);
}
// Aims at the centre: a rectangle at x 10 with width 60 is tapped at x 40.
void tap(Rect r) { tap(r.x + r.w / 2, r.y + r.h / 2); }

void process() {
    DeviceEvent e;
    // The window is checked before each event because handling one may destroy it; events still
    // queued then stay unread.
    while (main_window_exists() && shell_event_next(&e)) {
        main_window_event(e);
        main_window_launch_pending();
    }
    main_window_draw();
}

void script_game(int64_t exit_frame) {
    const int64_t now = headless_frame_count();
    vt::script_startup_keys(now, true, false);
    int32_t codes[KEY_MAP_SIZE];
    key_map_get(codes);
    // Takes the key from row 0 of the map in effect, so the script also works after the keys were
    // changed.
    headless_script_key(now + exit_frame, codes[0], true);  // the Exit Game key
}

}  // namespace windows_test
