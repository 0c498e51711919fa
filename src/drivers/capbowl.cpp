// The Capcom Bowling board: a main 6809 at 2 MHz with a TMS34061-driven
// 4-bit bitmap (a palette per row) and a trackball, and a sound 6809 at 2 MHz
// with a YM2203 (whose ports run the ticket dispenser) and a DAC. Bowl-O-
// Rama reads its graphics through a ROM reader instead of a ROM bank. Game
// entries, the two machines, maps, ROM lists and the input ports. No file
// names or checksums are known: the files follow the <game>.<region>.<n>
// scheme and are checked by length.
#include "drivers/capbowl.h"

#include "boardlogic/capbowl.h"
#include "boardlogic/ticket.h"
#include "boardvideo/capbowl.h"
#include "boardvideo/tms34061.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"

namespace {

// Two machines are described here as tables that the game entries tie together by address. Both
// run the same write map, sound maps and sound chip settings, and differ in the main CPU's read
// map and in the visible height. A main CPU write to 0x6000 goes to the sound command handler, and
// the sound CPU picks up a latch at 0x7000, then drives the YM2203 at 0x1000 and 0x1001 and this
// DAC function at 0x6000. make_bowlrama starts from make_capbowl's result, so a change to the
// first machine reaches both.
void dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data & 0xFF)); }

// The low 16 KB is a window on bank 1, whose ROM page is selected by writes to 0x4800. The empty
// row ends the table, as in the other maps.
const ReadRange capbowl_readmem[] = {
    {0x0000, 0x3FFF, MAP_BANK1},
    {0x5000, 0x57FF, MAP_RAM},
    {0x5800, 0x5FFF, tms34061_access_r},
    {0x7000, 0x7000, capbowl_track_y_r},
    {0x7800, 0x7800, capbowl_track_x_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// Differs from capbowl_readmem in its first row alone: 32 blitter registers replace the 16 KB bank
// window.
const ReadRange bowlrama_readmem[] = {
    {0x0000, 0x001F, bowlrama_blitter_r},
    {0x5000, 0x57FF, MAP_RAM},
    {0x5800, 0x5FFF, tms34061_access_r},
    {0x7000, 0x7000, capbowl_track_y_r},
    {0x7800, 0x7800, capbowl_track_x_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// Shared by both machines, so the blitter row is present for Capcom Bowling too. The extra
// pointers let the board code reach the memory behind a range: 0x5000 to 0x57FF gives
// capbowl_nvram a size of 0x800 bytes.
const WriteRange writemem[] = {
    {0x0000, 0x001F, bowlrama_blitter_w},
    {0x4000, 0x4000, MAP_RAM, &capbowl_rowaddress},
    {0x4800, 0x4800, capbowl_rom_bank_w},
    {0x5000, 0x57FF, MAP_RAM, &capbowl_nvram, &capbowl_nvram_size},
    {0x5800, 0x5FFF, tms34061_access_w},
    {0x6000, 0x6000, capbowl_sound_command_w},
    {0x6800, 0x6800, capbowl_track_reset_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
const ReadRange sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x1000, YM2203_status_0_r},
    {0x1001, 0x1001, YM2203_data_0_r},
    {0x7000, 0x7000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// Writes to 0x2000 are accepted and dropped.
const WriteRange sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x1000, YM2203_address_0_w},
    {0x1001, 0x1001, YM2203_data_0_w},
    {0x2000, 0x2000, MAP_NOP},
    {0x6000, 0x6000, dac_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The volume packs two 16-bit halves, 40 in each. Of the four port handler slots only the first
// and last are filled, for ticket status and ticket motor.
const YM2203Config ym2203_interface = {{1, 4000000, {(40 << 16) | 40}, {ticket_status_r}, {}, {}, {ticket_motor_w}},
                                       {capbowl_ym2203_irq}};
const DACConfig dac_interface = {1, {100}};

constexpr MachineDescription make_capbowl() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 2000000, capbowl_readmem, writemem, nullptr, nullptr, capbowl_interrupt, 1,
                       nullptr, 0, nullptr};
    // The null callback and count of 0 mean that no per-frame interrupt is scheduled for the sound
    // CPU, unlike the main CPU, which gets capbowl_interrupt once a frame.
    m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr,
                       0, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 5000;
    m.cpu_slices_per_frame = 1;
    m.init_machine = capbowl_machine_init;
    m.screen_width = 360;
    m.screen_height = 256;
    m.visible_area = {0, 359, 0, 244};
    // One 16-colour palette for each of 256 rows gives 256 * 16 = 4096.
    m.total_colors = 4096;
    m.color_table_len = 4096;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = capbowl_video_start;
    m.vh_stop = capbowl_video_stop;
    m.vh_update = capbowl_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    m.nvram_handler = capbowl_nvram_io;
    return m;
}
constexpr MachineDescription make_bowlrama() {
    MachineDescription m = make_capbowl();
    m.cpu[0].read_map = bowlrama_readmem;
    // Five lines fewer than Capcom Bowling: 0 to 239 is 240 lines.
    m.visible_area = {0, 359, 0, 239};
    return m;
}

}  // namespace

MachineDescription machine_capbowl = make_capbowl();
MachineDescription machine_bowlrama = make_bowlrama();

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Handlers refer to ports by position, so the order of the PORT_START groups matters. Buttons and
// coins rest at 1 and read 0 when pressed, while the service switch rests at 0. The first two
// ports declare only their upper four bits. Each zero-mask row gives key and sensitivity settings
// for the trackball row before it.
const InputPortTemplate input_ports_capbowl[] = {
    PORT_START,
    bit(0x10, 0x10, IPT_BUTTON1 | P2), bit(0x20, 0x20, IPT_BUTTON2 | P2),
    label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"),
    bit(0x80, 0x80, IPT_COIN2),
    PORT_START,
    bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_BUTTON2), bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_COIN1),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y | IPF_REVERSE_DIRECTION),
    {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(20) | ipf_key_step(40), nullptr},
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X),
    {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(20) | ipf_key_step(40), nullptr},
    PORT_START,
    label(0x01, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"),
    choice(0x01, "On"),
    LIST_END,
};

namespace {
// The argument must be a string literal, since it is joined to the suffix: "capbowl" ".81.0"
// becomes "capbowl.81.0". The first file sits at its CPU address; the other three lie above 64 KB,
// beyond the 6809's direct reach, and hold 96 KB, or six 16 KB pages, for the bank window.
#define CAPBOWL_ROMS(g)                                                                                    \
    ROM_REGION(0x28000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x08000, 0x8000, 0),                         \
        ROM_LOAD(g ".81.1", 0x10000, 0x8000, 0), ROM_LOAD(g ".81.2", 0x18000, 0x8000, 0),                  \
        ROM_LOAD(g ".81.3", 0x20000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                      \
        ROM_LOAD(g ".82.0", 0x8000, 0x8000, 0), ROM_LIST_END()
const RomModule rom_capbowl[] = {CAPBOWL_ROMS("capbowl")};
const RomModule rom_capbowl2[] = {CAPBOWL_ROMS("capbowl2")};
const RomModule rom_clbowl[] = {CAPBOWL_ROMS("clbowl")};
#undef CAPBOWL_ROMS
// With no bank window the program is a single 32 KB file, and the 256 KB of graphics gets a region
// of its own.
const RomModule rom_bowlrama[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("bowlrama.81.0", 0x8000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("bowlrama.82.0", 0x8000, 0x8000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX1), ROM_LOAD("bowlrama.89.0", 0x00000, 0x40000, 0),
    ROM_LIST_END(),
};
}  // namespace

extern const GameEntry driver_capbowl;

constexpr uint32_t CAPBOWL_FLAGS = GAME_PREFERS_16BIT | 6;  // turned left

// Builds the identifiers by pasting, so a game called name needs a table called rom_name. The
// extern matters because a const object at namespace scope would otherwise be private to this
// source file.
#define VORN_GAME(parent, name, desc, year, maker, machine)                                                      \
    extern const GameEntry driver_##name = {"capbowl", parent, #name, desc, year, maker, &machine_##machine,     \
                                            input_ports_capbowl, nullptr, rom_##name, CAPBOWL_FLAGS};

VORN_GAME(&driver_root, capbowl, "Capcom Bowling (set 1)", "1988", "Incredible Technologies", capbowl)
VORN_GAME(&driver_capbowl, capbowl2, "Capcom Bowling (set 2)", "1988", "Incredible Technologies", capbowl)
VORN_GAME(&driver_capbowl, clbowl, "Coors Light Bowling", "1989", "Incredible Technologies", capbowl)
VORN_GAME(&driver_root, bowlrama, "Bowl-O-Rama", "1991", "P & P Marketing", bowlrama)

#undef VORN_GAME
