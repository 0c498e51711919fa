// Black Widow, Gravitar and Space Duel: one 6502 at 1.5 MHz drawing with the
// analog vector generator, two POKEYs for sound that also read the option
// switches, and the EAROM (saved by Gravitar and Space Duel only). Space Duel
// maps the same devices lower and reads its two panels a bit pair at a time.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/bwidow.h"

#include "boardlogic/bwidow.h"
#include "boardlogic/earom.h"
#include "boardvideo/avgdvg.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"

namespace {

// Ties the 6502 of three vector games to their devices: the address maps send CPU accesses to
// memory or board handlers, make_machine wraps the maps with timing, video and sound, and the game
// entries at the end join a machine, an input list and a ROM list. Input ports are numbered by the
// order of PORT_START in a list, and the maps and the POKEY setup pick ports by number, so ports
// can't be reordered freely. Ports 1 and 2 hold option switches and reach the CPU through the
// POKEYs; ports 3 and 4 hold the player panels.
const ReadRange bwidow_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2000, 0x27FF, MAP_RAM},
    {0x2800, 0x5FFF, MAP_ROM},
    {0x6000, 0x600F, POKEY_registers_0_r},
    {0x6800, 0x680F, POKEY_registers_1_r},
    {0x7000, 0x7000, earom_data_r},
    {0x7800, 0x7800, bwidow_in0_r},
    {0x8000, 0x8000, read_input_port_3_r},
    {0x8800, 0x8800, read_input_port_4_r},
    {0x9000, 0xFFFF, MAP_ROM},
    {},
};

// The same address can differ by direction: 0x8800 reads port 4 but writes go to
// bwidow_led_coin_w. The 0x2000 entry also names vectorram and vectorram_size, which connects the
// 2 KB the CPU fills with the memory the vector generator uses.
const WriteRange bwidow_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2000, 0x27FF, MAP_RAM, &vectorram, &vectorram_size},
    {0x2800, 0x5FFF, MAP_ROM},
    {0x6000, 0x67FF, POKEY_registers_0_w},
    {0x6800, 0x6FFF, POKEY_registers_1_w},
    {0x8800, 0x8800, bwidow_led_coin_w},
    {0x8840, 0x8840, avgdvg_run_list_w},
    {0x8880, 0x8880, avgdvg_halt_w},
    {0x88C0, 0x88C0, MAP_NOP},
    {0x8900, 0x8900, earom_control_w},
    {0x8940, 0x897F, earom_latch_w},
    {0x8980, 0x89ED, MAP_NOP},
    {0x9000, 0xFFFF, MAP_ROM},
    {},
};

// Ports 3 and 4 have no direct entries here; spacduel_in3_r at 0x0900-0x0907 takes the place of
// the two single-address reads in the other map.
const ReadRange spacduel_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0800, 0x0800, bwidow_in0_r},
    {0x0900, 0x0907, spacduel_in3_r},
    {0x0A00, 0x0A00, earom_data_r},
    {0x1000, 0x100F, POKEY_registers_0_r},
    {0x1400, 0x140F, POKEY_registers_1_r},
    {0x2000, 0x27FF, MAP_RAM},
    {0x2800, 0x3FFF, MAP_ROM},
    {0x4000, 0x8FFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Each POKEY takes writes over a 1 KB range, although reads are mapped for just its 16 registers.
const WriteRange spacduel_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0905, 0x0906, MAP_NOP},
    {0x0C80, 0x0C80, avgdvg_run_list_w},
    {0x0D00, 0x0D00, MAP_NOP},
    {0x0D80, 0x0D80, avgdvg_halt_w},
    {0x0E00, 0x0E00, MAP_NOP},
    {0x0E80, 0x0E80, earom_control_w},
    {0x0F00, 0x0F3F, earom_latch_w},
    {0x1000, 0x13FF, POKEY_registers_0_w},
    {0x1400, 0x17FF, POKEY_registers_1_w},
    {0x2000, 0x27FF, MAP_RAM, &vectorram, &vectorram_size},
    {0x2800, 0x3FFF, MAP_ROM},
    {0x4000, 0x8FFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Chip 0 returns port 1 and chip 1 returns port 2, which is the only way the option switches reach
// the CPU in either map. A list that swaps its two switch banks therefore swaps the chip they are
// read from.
const POKEYConfig bwidow_pokey_interface = {
    2, 1500000, {50, 50}, {}, {read_input_port_1_r, read_input_port_2_r}, {}, {}, {}};

constexpr MachineDescription make_machine(const ReadRange* reads, const WriteRange* writes, float fps,
                                          ClipRect visible, bool nvram) {
    MachineDescription m;
    // Four interrupts a frame make the rate depend on fps: 240 a second at 60 frames, or one every
    // 6250 cycles, but 180 a second at Space Duel's 45.
    m.cpu[0] = CpuSlot{CPU_M6502, 1500000, reads, writes, nullptr, nullptr, interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = fps;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 400;
    m.screen_height = 300;
    // These limits exceed the 400 by 300 screen, 480 by 440 for Black Widow, so they are not pixel
    // bounds within it.
    m.visible_area = visible;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = avgdvg_multi_palette_setup;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_start = avgdvg_video_start_avg;
    m.vh_stop = avgdvg_video_stop_avg;
    m.vh_update = avgdvg_draw_screen_avg;
    m.sound[0] = SoundSlot{SOUND_POKEY, &bwidow_pokey_interface};
    // The flag affects saving alone. Black Widow's map still routes 0x7000, 0x8900 and
    // 0x8940-0x897F to the EAROM handlers.
    if (nvram) m.nvram_handler = earom_nvram_handler;
    return m;
}

MachineDescription machine_bwidow = make_machine(bwidow_readmem, bwidow_writemem, 60.0f, {0, 480, 0, 440}, false);
// Shares both address maps with Black Widow, so an edit to either map changes both machines.
MachineDescription machine_gravitar = make_machine(bwidow_readmem, bwidow_writemem, 60.0f, {0, 420, 0, 400}, true);
MachineDescription machine_spacduel = make_machine(spacduel_readmem, spacduel_writemem, 45.0f, {0, 540, 0, 400}, true);

using namespace port_templates;

// Active low: the resting value equals the mask, so lo(0x20, ...) reads 0x20 when idle and 0 when
// pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Active high: the bit rests at 0 and a press sets it. Unused bits declared this way read as 0.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, 0, type, name);
}

// A switch's setting labelled by its value.
#define V(x) choice(x, #x)

// Has to come first in a list to be port 0. With nothing pressed and service mode off it rests at
// 0x33: the two coin bits, 0x10 and 0x20.
#define BWIDOW_PORT0                                                                                         \
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), hi(0x0C, IPT_UNUSED),                              \
        label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"),       \
        choice(0x00, "On"), lo(0x20, IPT_SERVICE, "Diagnostic Step"), hi(0xC0, IPT_UNKNOWN)

// The four fields fill the whole byte (0x03, 0x0C, 0x10 and 0xE0) and default to 0. V is expanded
// where this macro is used, so V must stay defined until the last list.
#define COIN_SWITCHES                                                                                          \
    PORT_START, label(0x03, 0x00, "Coinage"), V(0x00), V(0x01), V(0x02), V(0x03), label(0x0C, 0x00, "Coin B"), \
        V(0x00), V(0x04), V(0x08), V(0x0C), label(0x10, 0x00, "Coin A"), V(0x00), V(0x10),                    \
        label(0xE0, 0x00, "Bonus Coins"), V(0x00), V(0x20), V(0x40), V(0x60), V(0x80), V(0xA0), V(0xC0), V(0xE0)

}  // namespace

// Coin switches are port 1 and game options port 2, whose defaults add up to 0x11. Each start
// button is declared in both panel ports, so a press shows at 0x8000 and at 0x8800.
const InputPortTemplate input_ports_bwidow[] = {
    BWIDOW_PORT0,
    COIN_SWITCHES,
    PORT_START, label(0x03, 0x01, "Max Start"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Lives"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x30, 0x10, "Difficulty"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0xC0, 0x00, "Bonus Life"), V(0x00), V(0x40), V(0x80), V(0xC0),
    PORT_START, lo(0x01, IPT_JOYSTICKLEFT_RIGHT), lo(0x02, IPT_JOYSTICKLEFT_LEFT), lo(0x04, IPT_JOYSTICKLEFT_DOWN),
    lo(0x08, IPT_JOYSTICKLEFT_UP), lo(0x10, IPT_UNUSED), lo(0x20, IPT_START1), lo(0x40, IPT_START2),
    lo(0x80, IPT_UNUSED),
    PORT_START, lo(0x01, IPT_JOYSTICKRIGHT_RIGHT), lo(0x02, IPT_JOYSTICKRIGHT_LEFT),
    lo(0x04, IPT_JOYSTICKRIGHT_DOWN), lo(0x08, IPT_JOYSTICKRIGHT_UP), lo(0x10, IPT_UNUSED), lo(0x20, IPT_START1),
    lo(0x40, IPT_START2), lo(0x80, IPT_UNUSED),
    LIST_END};

// Here the game options are port 1 and the coin switches port 2, the reverse of Black Widow's
// order, so they arrive through the opposite POKEYs.
const InputPortTemplate input_ports_gravitar[] = {
    BWIDOW_PORT0,
    PORT_START, hi(0x03, IPT_UNUSED), label(0x0C, 0x04, "Lives"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x10, 0x00, "Difficulty"), V(0x00), V(0x10), hi(0x20, IPT_UNUSED),
    label(0xC0, 0x00, "Bonus Life"), V(0x00), V(0x40), V(0x80), V(0xC0),
    COIN_SWITCHES,
    PORT_START, lo(0x01, IPT_BUTTON3), lo(0x02, IPT_BUTTON1), lo(0x04, IPT_JOYSTICK_RIGHT), lo(0x08, IPT_JOYSTICK_LEFT),
    lo(0x10, IPT_BUTTON2), lo(0x20, IPT_START1), lo(0x40, IPT_START2), lo(0x80, IPT_UNUSED),
    PORT_START, lo(0x01, IPT_BUTTON2 | IPF_PLAYER2), lo(0x02, IPT_BUTTON1 | IPF_PLAYER2),
    lo(0x04, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), lo(0x08, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    lo(0x10, IPT_BUTTON3 | IPF_PLAYER2), lo(0x20, IPT_START1), lo(0x40, IPT_START2), lo(0x80, IPT_UNUSED),
    LIST_END};

// The panels are active high, unlike the other two lists, and rest at 0. Their bit positions are
// part of the contract with spacduel_in3_r, so moving a control means checking that handler too.
const InputPortTemplate input_ports_spacduel[] = {
    BWIDOW_PORT0,
    PORT_START, label(0x03, 0x01, "Lives"), V(0x00), V(0x01), V(0x02), V(0x03),
    label(0x0C, 0x00, "Difficulty"), V(0x00), V(0x04), V(0x08), V(0x0C),
    label(0x30, 0x00, "Language"), V(0x00), V(0x10), V(0x20), V(0x30),
    label(0xC0, 0x00, "Bonus Life"), V(0x00), V(0x40), V(0x80), V(0xC0),
    COIN_SWITCHES,
    PORT_START, hi(0x01, IPT_JOYSTICK_LEFT), hi(0x02, IPT_JOYSTICK_RIGHT), hi(0x04, IPT_BUTTON1),
    hi(0x08, IPT_BUTTON3), hi(0x10, IPT_BUTTON2), hi(0x20, IPT_START1), hi(0x40, IPT_START2), hi(0x80, IPT_UNUSED),
    PORT_START, hi(0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER2), hi(0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    hi(0x04, IPT_BUTTON1 | IPF_PLAYER2), hi(0x08, IPT_BUTTON2 | IPF_PLAYER2), hi(0x10, IPT_BUTTON3 | IPF_PLAYER2),
    hi(0x20, IPT_START1), hi(0x40, IPT_START2), hi(0x80, IPT_UNUSED),
    LIST_END};

#undef V
#undef BWIDOW_PORT0
#undef COIN_SWITCHES

namespace {

// Vector ROM over 0x2800-0x5FFF; 4 KB program files over 0x9000-0xEFFF, the
// last again at 0xF000.
#define BWIDOW_ROMS(n)                                                                                         \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0x2800, 0x3800, 0),                               \
        ROM_LOAD(n ".81.1", 0x9000, 0x1000, 0), ROM_LOAD(n ".81.2", 0xA000, 0x1000, 0),                       \
        ROM_LOAD(n ".81.3", 0xB000, 0x1000, 0), ROM_LOAD(n ".81.4", 0xC000, 0x1000, 0),                       \
        ROM_LOAD(n ".81.5", 0xD000, 0x1000, 0), ROM_LOAD(n ".81.6", 0xE000, 0x1000, 0), ROM_RELOAD(0xF000, 0x1000), \
        ROM_LIST_END()

// The name must be a string literal, since the macro joins it to ".81.0" and so on. The 6502
// fetches its reset and interrupt vectors from 0xFFFA-0xFFFF, so the last file has to appear again
// at 0xF000; its offset 0xFFA supplies the first vector byte.
const RomModule rom_bwidow[] = {BWIDOW_ROMS("bwidow")};
const RomModule rom_gravitar[] = {BWIDOW_ROMS("gravitar")};
const RomModule rom_gravitr2[] = {BWIDOW_ROMS("gravitr2")};

// One file per ROM row; the top ROM again at 0x9000-0xCFFF.
const RomModule rom_spacduel[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("spacduel.81.0", 0x2800, 0x1800, 0),
    ROM_LOAD("spacduel.81.1", 0x4000, 0x5000, 0), ROM_LOAD("spacduel.81.2", 0xF000, 0x1000, 0),
    ROM_RELOAD(0x9000, 0x1000), ROM_RELOAD(0xA000, 0x1000), ROM_RELOAD(0xB000, 0x1000), ROM_RELOAD(0xC000, 0x1000),
    ROM_LIST_END()};

#undef BWIDOW_ROMS

}  // namespace

// A const object at namespace scope is private to its file by default; extern is what lets other
// files refer to the entry.
extern const GameEntry driver_bwidow = {"bwidow", &driver_root, "bwidow", "Black Widow", "1982", "Atari",
                                        &machine_bwidow, input_ports_bwidow, nullptr, rom_bwidow, 0};
extern const GameEntry driver_gravitar = {"bwidow", &driver_root, "gravitar", "Gravitar (version 3)", "1982", "Atari",
                                          &machine_gravitar, input_ports_gravitar, nullptr, rom_gravitar, 0};
// Names driver_gravitar as parent and differs from it in ROM list and titles. Changes to the
// Gravitar machine or input list affect both sets.
extern const GameEntry driver_gravitr2 = {"bwidow", &driver_gravitar, "gravitr2", "Gravitar (version 2)", "1982",
                                          "Atari", &machine_gravitar, input_ports_gravitar, nullptr, rom_gravitr2, 0};
extern const GameEntry driver_spacduel = {"bwidow", &driver_root, "spacduel", "Space Duel", "1980", "Atari",
                                          &machine_spacduel, input_ports_spacduel, nullptr, rom_spacduel, 0};
