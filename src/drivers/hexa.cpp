// Hexa: one Z80 with a banked program ROM, an AY-3-8910 that reads the
// controls and switches through its ports, and a character layer.
#include "drivers/hexa.h"

#include "boardvideo/hexa.h"
#include "core/cpuexec.h"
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

// Describes a one-CPU board to the emulator core: address maps, character layout, sound chip,
// inputs and ROM list, gathered in one machine that the game entry points to. The CPU has no
// direct row for the controls or switches: it writes a register number to 0xD000 and reads 0xD001,
// and the sound chip's port handlers fetch the input ports. Character codes go to video RAM
// through a handler, and hexa_video_update draws the screen.
const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD001, 0xD001, AY8910_data_0_r},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

// Video RAM is written through generic_videoram_w but read as plain RAM, so drawing code can learn
// of changes without slowing reads.
const WriteRange writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD000, 0xD000, AY8910_address_0_w},
    {0xD001, 0xD001, AY8910_data_0_w},
    {0xD008, 0xD008, hexa_d008_w},
    {0xD010, 0xD010, watchdog_kick_w},
    {0xE000, 0xE7FF, generic_videoram_w, &videoram, &videoram_size},
    {},
};

// Each plane fills one 0x8000-byte file: 4096 characters of 8 bytes. The offsets are in bits,
// hence the factor 8, and the first plane listed comes from the last file.
constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 3;
    l.planeoffset[0] = 0x10000 * 8, l.planeoffset[1] = 0x8000 * 8, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}();

// 0x89 has to match the region number in rom_hexa. 32 colour sets of 8 entries use the 256 of
// color_table_len.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &charlayout, 0, 32},
    {},
};

// The two read handlers serve the chip's two ports: port 0 gives the controls, port 1 the
// switches. The write handlers stay empty.
const AY8910Config ay8910_interface = {1, 1500000, {50}, {read_input_port_0_r}, {read_input_port_1_r}, {}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    // The frame's single interrupt comes from interrupt_gen_irq.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = hexa_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = hexa_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

}  // namespace

MachineDescription machine_hexa = make_machine();

// Port 0 (active low) the controls, port 1 the switches; both read through
// the AY's ports.
const InputPortTemplate input_ports_hexa[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | WAY4),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | WAY4), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | WAY4),
    bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_BUTTON2),

    PORT_START,
    label(0x03, 0x03, "Coinage"), choice(0x00, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"),
    choice(0x03, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"),
    label(0x04, 0x00, "Naughty Pics"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Flip Screen"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "Difficulty?"), choice(0x30, "Easy?"), choice(0x20, "Medium?"), choice(0x10, "Hard?"),
    choice(0x00, "Hardest?"),
    label(0x40, 0x40, "Pobys"), choice(0x40, "2"), choice(0x00, "4"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

namespace {

// The second program file starts at 0x10000, not after the first, because 0x8000-0xFFFF is left to
// the CPU's window and RAM. Its 0x8000 bytes make two pages of the 0x4000-byte window. Mind the
// colour PROMs: hexa.003 is loaded before hexa.002.
const RomModule rom_hexa[] = {
    ROM_REGION(0x18000, MEMREGION_CPU1),
    ROM_LOAD("hexa.20", 0x00000, 0x8000, 0x98b00586), ROM_LOAD("hexa.21", 0x10000, 0x8000, 0x3d5d006c),
    ROM_REGION(0x18000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("hexa.17", 0x00000, 0x8000, 0xf6911dd6), ROM_LOAD("hexa.18", 0x08000, 0x8000, 0x6e3d95d2),
    ROM_LOAD("hexa.19", 0x10000, 0x8000, 0xffe97a31),
    ROM_REGION(0x0300, MEMREGION_PROMS),
    ROM_LOAD("hexa.001", 0x0000, 0x0100, 0x88a055b4), ROM_LOAD("hexa.003", 0x0100, 0x0100, 0x3e9d4932),
    ROM_LOAD("hexa.002", 0x0200, 0x0100, 0xff15366c),
    ROM_LIST_END(),
};

}  // namespace

// No init function is given, so the null pointer stands in its place.
extern const GameEntry driver_hexa = {"hexa", &driver_root, "hexa", "Hexa", "????", "D. R. Korea", &machine_hexa,
                                      input_ports_hexa, nullptr, rom_hexa, 0};
