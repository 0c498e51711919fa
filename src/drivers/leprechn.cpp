// Leprechaun and Pot of Gold (1982): a 6502 that draws a 16-colour bitmap
// through a graphics command port and reads its inputs through a select
// latch, and an audio 6502 with one AY-3-8910 that takes its commands by
// IRQ.
#include "drivers/leprechn.h"

#include "boardvideo/leprechn.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"

namespace {

// Maps two 6502s and describes the machine that both games run on. The main CPU writes a selection
// at 0x2800 and then reads the chosen inputs at 0x2801, and it draws through the ports at 0x2000
// and 0x2001. A sound command written at 0x3001 reaches the audio CPU, which fetches it from the
// latch at its own address 0x0800. The two games differ in their ROM files, not in their maps or
// inputs.
const ReadRange readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2000, 0x2000, leprechn_videoram_r},
    {0x200D, 0x200D, leprechn_200d_r},
    {0x2801, 0x2801, leprechn_input_port_r},
    {0x3002, 0x3003, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The MAP_NOP rows accept writes that have no effect here. Addresses need not mean the same in
// both directions: 0x200D is dropped on a write but has a handler on a read.
const WriteRange writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x2000, 0x2000, leprechn_graphics_command_w},
    {0x2001, 0x2001, leprechn_graphics_data_w},
    {0x2002, 0x2003, MAP_NOP},
    {0x200C, 0x200E, MAP_NOP},
    {0x2800, 0x2800, leprechn_input_port_select_w},
    {0x2802, 0x2803, MAP_NOP},
    {0x280C, 0x280C, MAP_NOP},
    {0x3001, 0x3001, leprechn_sound_command_w},
    {0x3002, 0x3003, MAP_RAM},
    {0x300C, 0x300C, MAP_NOP},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The RAM at 0x0000 to 0x01FF holds the 6502's zero page and stack. The single RAM bytes at
// 0x0804, 0x080C and 0xA001 have no matching write row, so the program cannot change what it reads
// there.
const ReadRange sound_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0800, 0x0800, read_sound_latch1_r},
    {0x0804, 0x0804, MAP_RAM},
    {0x0805, 0x0805, leprechn_sound_0805_r},
    {0x080C, 0x080C, MAP_RAM},
    {0xA001, 0xA001, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The AY-3-8910 takes a register number at 0xA000 and then that register's value at 0xA002, so the
// order of the two writes matters.
const WriteRange sound_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0801, 0x0803, MAP_RAM},
    {0x0806, 0x0806, MAP_RAM},
    {0x081E, 0x081E, MAP_RAM},
    {0xA000, 0xA000, AY8910_address_0_w},
    {0xA002, 0xA002, AY8910_data_0_w},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// One chip clocked at 1.78975 MHz.
const AY8910Config ay8910_interface = {1, 1789750, {50}, {}, {}, {}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // One IRQ a frame, which at 1.25 MHz and 57 frames a second comes about every 21,930 cycles.
    m.cpu[0] = CpuSlot{CPU_M6502, 1250000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // No interrupt is generated by the frame for this CPU; its IRQs come with the sound commands.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1500000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // The full 256 x 256 bitmap is shown, with no border cut off.
    m.visible_area = {0, 255, 0, 255};
    m.total_colors = 16;
    // No colour lookup table: the 16 palette entries are used directly, and with no character
    // graphics to decode, gfxdecodeinfo is not set.
    m.color_table_len = 0;
    m.vh_init_palette = leprechn_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = leprechn_vh_start;
    m.vh_stop = leprechn_vh_stop;
    m.vh_update = leprechn_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// A one-bit switch whose mask doubles as its default and its Off value: UNKNOWN_SWITCH(0x02) reads
// 0x02 when off and 0x00 when on.
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
// Fills bits 4 to 7 with an active-low, four-way stick. The port using it must describe the low
// four bits itself. `player` is OR-ed into the type, so 0 means player 1.
#define JOYSTICK(player)                                                                                      \
    bit(0x10, 0x10, IPT_JOYSTICK_LEFT | WAY4 | (player)), bit(0x20, 0x20, IPT_JOYSTICK_DOWN | WAY4 | (player)), \
        bit(0x40, 0x40, IPT_JOYSTICK_RIGHT | WAY4 | (player)), bit(0x80, 0x80, IPT_JOYSTICK_UP | WAY4 | (player))

}  // namespace

// Shared by both game entries, so a change here affects Pot of Gold too.
MachineDescription machine_leprechn = make_machine();

// Active low. Port 0 the coins, tilt and the service keys; ports 1 and 3
// the joysticks of players 2 and 1; port 2 the starts; ports 4 and 5 the
// switches.
const InputPortTemplate input_ports_leprechn[] = {
    PORT_START,
    bit(0x03, 0x03, IPT_UNUSED), bit(0x04, 0x04, IPT_TILT),
    bit(0x08, 0x08, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2),
    bit(0x10, 0x10, IPT_SERVICE, "Advance"), keys(KEYCODE_F1),
    bit(0x20, 0x20, IPT_UNUSED), bit(0x40, 0x40, IPT_COIN2), bit(0x80, 0x80, IPT_COIN1),

    PORT_START,
    bit(0x0F, 0x0F, IPT_UNUSED), JOYSTICK(IPF_PLAYER2),

    PORT_START,
    bit(0x1F, 0x1F, IPT_UNUSED), bit(0x20, 0x20, IPT_START2), bit(0x40, 0x40, IPT_UNUSED),
    bit(0x80, 0x80, IPT_START1),

    PORT_START,
    bit(0x0F, 0x0F, IPT_UNUSED), JOYSTICK(0),

    PORT_START,
    label(0x09, 0x09, "Coin B"), choice(0x09, "1 Coin/1 Credit"), choice(0x01, "1 Coin/5 Credits"),
    choice(0x08, "1 Coin/6 Credits"), choice(0x00, "1 Coin/7 Credits"),
    label(0x22, 0x22, "Max Credits"), choice(0x22, "10"), choice(0x20, "20"), choice(0x02, "30"), choice(0x00, "40"),
    label(0x04, 0x04, "Cabinet"), choice(0x04, "Upright"), choice(0x00, "Cocktail"),
    label(0x10, 0x10, "Free Play"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0xC0, 0xC0, "Coin A"), choice(0xC0, "1 Coin/1 Credit"), choice(0x40, "1 Coin/2 Credits"),
    choice(0x80, "1 Coin/3 Credits"), choice(0x00, "1 Coin/4 Credits"),

    PORT_START,
    label(0x01, 0x01, "Demo Sounds"), choice(0x01, "Off"), choice(0x00, "On"),
    UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04),
    label(0x08, 0x08, "Lives"), choice(0x08, "3"), choice(0x00, "4"),
    UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20),
    label(0xC0, 0x40, "Bonus Life"), choice(0x40, "30000"), choice(0x80, "60000"), choice(0x00, "90000"),
    choice(0xC0, "None"),
    LIST_END,
};

#undef JOYSTICK
#undef UNKNOWN_SWITCH

namespace {

// Load addresses are CPU addresses. Eight 4 KB files fill 0x8000 to 0xFFFF without a gap, and the
// last one carries the 6502 vectors at 0xFFFA. The sound file ends at 0xFFFF for the same reason.
const RomModule rom_leprechn[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("lep1", 0x8000, 0x1000, 0x2c4a46ca), ROM_LOAD("lep2", 0x9000, 0x1000, 0x6ed26b3e),
    ROM_LOAD("lep3", 0xA000, 0x1000, 0xa2eaa016), ROM_LOAD("lep4", 0xB000, 0x1000, 0x6c12a065),
    ROM_LOAD("lep5", 0xC000, 0x1000, 0x21ddb539), ROM_LOAD("lep6", 0xD000, 0x1000, 0x03c34dce),
    ROM_LOAD("lep7", 0xE000, 0x1000, 0x7e06d56d), ROM_LOAD("lep8", 0xF000, 0x1000, 0x097ede60),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("lepsound", 0xF000, 0x1000, 0x6651e294),
    ROM_LIST_END(),
};

// Same sizes and addresses as the Leprechaun set, which is what lets it run on the same maps.
const RomModule rom_potogold[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("pog.pg1", 0x8000, 0x1000, 0x9f1dbda6), ROM_LOAD("pog.pg2", 0x9000, 0x1000, 0xa70e3811),
    ROM_LOAD("pog.pg3", 0xA000, 0x1000, 0x81cfb516), ROM_LOAD("pog.pg4", 0xB000, 0x1000, 0xd61b1f33),
    ROM_LOAD("pog.pg5", 0xC000, 0x1000, 0xeee7597e), ROM_LOAD("pog.pg6", 0xD000, 0x1000, 0x25e682bc),
    ROM_LOAD("pog.pg7", 0xE000, 0x1000, 0x84399f54), ROM_LOAD("pog.pg8", 0xF000, 0x1000, 0x9e995a1a),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("pog.snd", 0xF000, 0x1000, 0xec61f0a4),
    ROM_LIST_END(),
};

}  // namespace

// No init function is needed, as the ROMs are used just as they load.
extern const GameEntry driver_leprechn = {"leprechn", &driver_root, "leprechn", "Leprechaun", "1982",
                                          "Tong Electronic", &machine_leprechn, input_ports_leprechn, nullptr,
                                          rom_leprechn, 0};
// Names driver_leprechn as its parent, so that entry has to be declared above this one.
extern const GameEntry driver_potogold = {"leprechn", &driver_leprechn, "potogold", "Pot of Gold", "1982",
                                          "GamePlan", &machine_leprechn, input_ports_leprechn, nullptr,
                                          rom_potogold, 0};
