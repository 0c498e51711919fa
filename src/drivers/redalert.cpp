// Red Alert (1981): a main 6502 drawing a bitmap and RAM-defined
// characters, an audio 6502 reaching one AY-3-8910 through latches, and an
// 8085A on its own ROMs that only takes RST 7.5 from the main CPU.
#include "drivers/redalert.h"

#include "boardlogic/redalert.h"
#include "boardvideo/redalert.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes a board with three processors to the emulation core: their address maps, the cell
// layouts decoded from the main processor's RAM, the sound chip, the inputs and the ROMs. Sound
// commands run from the main map's write at 0xC160 to the audio processor, which gets them through
// an input port of the AY-3-8910. Video data takes another path: the main map sends writes at
// 0x2000 to 0x4FFF to handlers of the video code, and the decode table names the same addresses.
// make_machine joins these tables, and the game entry adds inputs and ROMs.
const ReadRange readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x4FFF, MAP_RAM},
    {0x5000, 0xBFFF, MAP_ROM},
    {0xC100, 0xC100, read_input_port_0_r},
    {0xC110, 0xC110, read_input_port_1_r},
    {0xC120, 0xC120, read_input_port_2_r},
    {0xC170, 0xC170, read_input_port_3_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The single read range 0x2000 to 0x4FFF is split here so that each block has its own handler and
// its own base pointer. Two handler names do not match their address: redalert_c030_w is at 0xC130
// and redalert_c040_w at 0xC150.
const WriteRange writemem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, redalert_backram_w, &redalert_backram},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    {0x4400, 0x47FF, redalert_characterram_w, &redalert_characterram},
    {0x4800, 0x4BFF, redalert_spriteram1_w, &redalert_spriteram1},
    {0x4C00, 0x4FFF, redalert_characterram2_w, &redalert_characterram2},
    {0x5000, 0xBFFF, MAP_ROM},
    {0xC130, 0xC130, redalert_c030_w},
    {0xC150, 0xC150, redalert_c040_w},
    {0xC160, 0xC160, redalert_soundcommand_w},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The 2 KB ROM appears at 0x7800 and again at 0xF800, because a 6502 fetches its reset and
// interrupt vectors from 0xFFFA to 0xFFFF. The main map has a ROM range at 0xF000 for the same
// reason.
const ReadRange sound_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x1001, 0x1001, redalert_AY8910_latch_1_r},
    {0x7800, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// Address 0x1001 is a different latch in each direction: reads go to latch 1, writes to latch 2.
// The chip itself has no address of its own here; 0x1000 drives it through redalert_AY8910_w.
const WriteRange sound_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x1000, 0x1000, redalert_AY8910_w},
    {0x1001, 0x1001, redalert_AY8910_latch_2_w},
    {0x7800, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// This processor sees nothing but its 16 KB of ROM and 1 KB of RAM. It has no latch or port in its
// maps, so the interrupt line is its one input.
const ReadRange cpu3_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {},
};

const WriteRange cpu3_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {},
};

constexpr GraphicsLayout cell_layout(uint32_t total, uint32_t planes) {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = total, l.planes = planes;
    // The second plane lies 0x800 bytes after the first. For cells at 0x4400 that is 0x4C00, with
    // the block at 0x4800 between them. Layouts with one plane read only the first offset.
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x800 * 8;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout backlayout = cell_layout(1024, 1);
constexpr GraphicsLayout charlayout = cell_layout(128, 1);
constexpr GraphicsLayout charlayout2 = cell_layout(128, 2);

// Start addresses are main processor addresses, and the sizes fit the RAM blocks: 1024 cells of 8
// bytes fill 0x2000 to 0x3FFF, 128 cells fill 0x4800 to 0x4BFF. The one-plane entries share colour
// entries 0 to 15, as 8 codes of 2, and the two-plane entry takes 16 to 31, as 4 codes of 4.
const GraphicsDecodeEntry gfxdecode[] = {
    {0, 0x2000, &backlayout, 0, 8},
    {0, 0x4800, &charlayout, 0, 8},
    {0, 0x4400, &charlayout2, 16, 4},
    {},
};

// The first callback feeds the sound command into the chip as port input, and the last receives
// what the audio processor writes to port B. The empty braces leave the two callbacks between them
// unset.
const AY8910Config ay8910_interface = {1, 2000000, {50}, {redalert_sound_command_r}, {}, {}, {redalert_AY8910_port_b_w}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1000000, readmem, writemem, nullptr, nullptr, redalert_interrupt, 1, nullptr, 0, nullptr};
    // The audio processor has no frame interrupt; its IRQ comes from the timed slot after it, with
    // the value 1150.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       interrupt_gen_irq, 1150, nullptr};
    m.cpu[2] = CpuSlot{CPU_8085A | CPU_AUDIO_FLAG, 1000000, cpu3_readmem, cpu3_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 9;
    // The 32 table entries are those used by the decode list, 16 for the one-plane cells and 16
    // for the two-plane ones. They select among only 9 colours, so redalert_palette_init has to
    // fill both palette and table.
    m.color_table_len = 32;
    m.vh_init_palette = redalert_palette_init;
    m.video_attributes = 0;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = redalert_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// Opposite sense to the active low boards: a clear bit is Off and is the default.
#define UNKNOWN_SWITCH(m) label(m, 0x00, "Unknown"), choice(0x00, "Off"), choice(m, "On")

}  // namespace

MachineDescription machine_redalert = make_machine();

// Active high. Port 0 the switches, ports 1 and 2 the players, port 3
// unused, port 4 the coin and service switches that the frame interrupt
// watches.
const InputPortTemplate input_ports_redalert[] = {
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6"),
    UNKNOWN_SWITCH(0x04),
    label(0x08, 0x00, "Bonus Life"), choice(0x00, "5000"), choice(0x08, "7000"),
    label(0x30, 0x10, "Coinage"), choice(0x30, "2 Coins/1 Credit"), choice(0x10, "1 Coin/1 Credit"),
    choice(0x20, "1 Coin/2 Credits"), choice(0x00, "Free Play"),
    UNKNOWN_SWITCH(0x40),
    label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x80, "On"),

    PORT_START,
    bit(0x01, 0x00, IPT_START1), bit(0x02, 0x00, IPT_START2), bit(0x04, 0x00, IPT_BUTTON1),
    bit(0x08, 0x00, IPT_UNKNOWN), bit(0x10, 0x00, IPT_UNKNOWN), bit(0x20, 0x00, IPT_JOYSTICK_LEFT),
    bit(0x40, 0x00, IPT_JOYSTICK_RIGHT), bit(0x80, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x03, 0x00, IPT_UNKNOWN), bit(0x04, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0x18, 0x00, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x40, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x80, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0xFF, 0x00, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_SERVICE1), bit(0xFC, 0x00, IPT_UNUSED),
    LIST_END,
};

#undef UNKNOWN_SWITCH

namespace {

// ROM_RELOAD repeats the file loaded just before it, so its place matters: rag8n must stay
// directly ahead of the copy to 0xF000, which supplies the main processor's vectors, and w3s1
// ahead of the copy to 0xF800. The seven main files fill 0x5000 to 0xBFFF without a gap.
const RomModule rom_redalert[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("rag5", 0x5000, 0x1000, 0xd7c9cdd6), ROM_LOAD("rag6", 0x6000, 0x1000, 0xcb2a308c),
    ROM_LOAD("rag7n", 0x7000, 0x1000, 0x82ab2dae), ROM_LOAD("rag8n", 0x8000, 0x1000, 0xb80eece9),
    ROM_RELOAD(0xF000, 0x1000),
    ROM_LOAD("rag9", 0x9000, 0x1000, 0x2b7d1295), ROM_LOAD("ragab", 0xA000, 0x1000, 0xab99f5ed),
    ROM_LOAD("ragb", 0xB000, 0x1000, 0x8e0d1661),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("w3s1", 0x7800, 0x0800, 0x4af956a5),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("ras1b", 0x0000, 0x1000, 0xec690845), ROM_LOAD("ras2", 0x1000, 0x1000, 0xfae94cfc),
    ROM_LOAD("ras3", 0x2000, 0x1000, 0x20d56f3e), ROM_LOAD("ras4", 0x3000, 0x1000, 0x130e66db),
    ROM_LIST_END(),
};

}  // namespace

// The entry is const, so extern is needed to make it visible to other source files. The null
// pointer is the init hook: the ROMs are used as loaded.
extern const GameEntry driver_redalert = {"redalert", &driver_root, "redalert", "Red Alert", "1981", "GDI + Irem",
                                          &machine_redalert, input_ports_redalert, nullptr, rom_redalert, 0x96};
