// Tamtex Shisensho family: a Z80 main CPU at 6 MHz with a banked program
// ROM, one character layer with a graphics bank, a 256-colour palette RAM
// and the M72 sound board. sichuana and shisen come without a ROM list: they
// are listed and refuse to start with a message.
#include "boardsound/m72.h"
#include "boardvideo/shisen.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Describes a board with two Z80s, one for the game and one for sound. The main program sends a
// command through its port 0x01; the sound program reads the latch at its own port 0x80, then
// drives the YM2151 and feeds samples to the DAC. make_shisen gathers the maps, tile layout and
// sound settings into machine_shisen, used by the one entry that has a ROM list. The other two
// entries use machine_unknown and share the input list.
const ReadRange shisen_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xBFFF, MAP_BANK1}, {0xC800, 0xCAFF, MAP_RAM}, {0xD000, 0xFFFF, MAP_RAM}, {}};
// The palette has 0x300 bytes for 256 colours, three a colour. Video RAM has 0x1000 bytes for 64
// by 32 cells, two a cell; 16 bits cannot hold both a 15-bit tile number and a 4-bit colour, which
// is why the graphics bank is needed.
const WriteRange shisen_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC800, 0xCAFF, shisen_palette_w, &shisen_paletteram},
    {0xD000, 0xDFFF, generic_videoram_w, &videoram, &videoram_size},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};
// Input ports 3 and 5 have no plain read handler in this map, so check shisen_dsw1_r before moving
// or renumbering them.
const PortReadRange shisen_readport[] = {
    {0x00, 0x00, shisen_dsw1_r},       {0x01, 0x01, read_input_port_4_r}, {0x02, 0x02, read_input_port_0_r},
    {0x03, 0x03, read_input_port_1_r}, {0x04, 0x04, read_input_port_2_r}, {},
};
const PortWriteRange shisen_writeport[] = {
    {0x00, 0x00, shisen_coin_w}, {0x01, 0x01, m72_sound_command_w}, {0x02, 0x02, shisen_bankswitch_w}, {}};

const ReadRange sound_readmem[] = {{0x0000, 0x3FFF, MAP_ROM}, {0xFD00, 0xFFFF, MAP_RAM}, {}};
const WriteRange sound_writemem[] = {{0x0000, 0x3FFF, MAP_ROM}, {0xFD00, 0xFFFF, MAP_RAM}, {}};
const PortReadRange sound_readport[] = {
    {0x01, 0x01, YM2151_status_0_r}, {0x80, 0x80, read_sound_latch1_r}, {0x84, 0x84, m72_sample_r}, {}};
// To play a sample, the program sets an address at 0x80 and 0x81, fetches bytes at 0x84 and writes
// them to 0x82. Two bytes count to 65535 but the sample region holds 0x40000 bytes, so the address
// cannot be a plain byte offset over all of it.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM2151_register_port_0_w}, {0x01, 0x01, YM2151_data_port_0_w}, {0x80, 0x81, shisen_sample_addr_w},
    {0x82, 0x82, m72_sample_w},             {0x83, 0x83, m72_sound_irq_ack_w},  {},
};

constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 32768, l.planes = 4;
    // Bit 0x400000 is byte 0x80000, the middle of the graphics region. Planes 0 and 1 share a byte
    // in the first half, planes 2 and 3 the matching byte in the second, so a tile needs both
    // halves.
    const uint32_t planes[4] = {0, 4, 0x400000, 0x400004};
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    // The right half of a tile follows all eight rows of the left half, 64 bits on. Pixel 6 of row
    // 3 is therefore at 64 + 2 + 3 * 8 = 90, which is bit offset 2 in byte 11.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = i, l.xoffset[4 + i] = 64 + i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    // A tile takes 16 bytes in each half, so 32768 tiles fill exactly 0x80000 bytes.
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
// Sixteen colour codes of 16 pens each cover the 256 colours.
const GraphicsDecodeEntry shisen_gfxdecodeinfo[] = {{static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16}, {}};

// The volume word packs two outputs: the low 16 bits hold level 100 panned left, the high 16 bits
// level 100 panned right. SOUND_STEREO in make_shisen goes with this split.
const YM2151Config ym2151_interface = {
    1, 3579645, {(100 | MIXER_PAN_LEFT << 8) | (100 | MIXER_PAN_RIGHT << 8) << 16}, {m72_ym2151_irq_handler}, {}};
const DACConfig dac_interface = {1, {100}};

constexpr MachineDescription make_shisen() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80,         6000000, shisen_readmem, shisen_writemem, shisen_readport, shisen_writeport,
                       interrupt_gen_irq, 1,     nullptr,        0,               nullptr};
    // 128 NMIs a frame at 55 frames a second make 7040 a second, so changing either number changes
    // the sound program's timing.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579645, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, interrupt_gen_nmi, 128, nullptr, 0, nullptr};
    m.frames_per_second = 55.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = m72_sound_init;
    m.screen_width = 512;
    m.screen_height = 256;
    m.visible_area = {0, 511, 0, 255};
    m.gfxdecodeinfo = shisen_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DIRTY_LINES | VIDEO_WIDE_UI_FONT;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = shisen_vh_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

MachineDescription machine_shisen = make_shisen();
// Keeps the screen size and frame rate of machine_shisen for the entries that have no ROM list.
MachineDescription machine_unknown = make_unknown_roms_machine(512, 256, {0, 511, 0, 255}, 55.0f);

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

#define PLAYER(pl)                                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),            \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                  \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_BUTTON3 | (pl)), \
        bit(0x80, 0x80, IPT_UNKNOWN)

// Ports count from 0 in PORT_START order. Coin Mode in port 4 tells which part of port 5 applies:
// Mode 1 has the low four bits, Mode 2 has bits 4 and 5 for Coin A and bits 6 and 7 for Coin B.
// The fields do not overlap, so each keeps its setting when the mode changes.
const InputPortTemplate input_ports_shisen[] = {
    PLAYER(0), PLAYER(P2),
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_START1),
    bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_COIN3), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START, label(0x03, 0x03, "Timer"), choice(0x03, "1"), choice(0x02, "2"), choice(0x01, "3"), choice(0x00, "4"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x0C, "1"), choice(0x08, "2"), choice(0x04, "3"), choice(0x00, "4"),
    bit(0xF0, 0x00, IPT_UNUSED),
    PORT_START, label(0x01, 0x00, "Unknown"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Demo Sounds"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Coin Mode"), choice(0x04, "Mode 1"), choice(0x00, "Mode 2"),
    label(0x08, 0x08, "Naughty Pics"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x10, "Gal Select"), choice(0x00, "No"), choice(0x10, "Yes"),
    label(0x20, 0x20, "Stop Mode", IPF_CHEAT_ONLY), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Max Players"), choice(0x00, "1"), choice(0x40, "2"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START, label(0x0F, 0x0F, "Coinage Mode 1"), choice(0x0A, "6 Coins/1 Credit"), choice(0x0B, "5 Coins/1 Credit"),
    choice(0x0C, "4 Coins/1 Credit"), choice(0x0D, "3 Coins/1 Credit"), choice(0x01, "8 Coins/3 Credits"),
    choice(0x0E, "2 Coins/1 Credit"), choice(0x02, "5 Coins/3 Credits"), choice(0x03, "3 Coins/2 Credits"),
    choice(0x0F, "1 Coin/1 Credit"), choice(0x04, "2 Coins/3 Credits"), choice(0x09, "1 Coin/2 Credits"),
    choice(0x08, "1 Coin/3 Credits"), choice(0x07, "1 Coin/4 Credits"), choice(0x06, "1 Coin/5 Credits"),
    choice(0x05, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    label(0x30, 0x30, "Coin A  Mode 2"), choice(0x00, "5 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"),
    choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),
    label(0xC0, 0xC0, "Coin B  Mode 2"), choice(0xC0, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"),
    choice(0x40, "1 Coin/5 Credits"), choice(0x00, "1 Coin/6 Credits"),
    LIST_END,
};

// Passes 0 in the place where other ROM lists give a checksum.
constexpr RomModule LOAD(const char* name, uint32_t offset, uint32_t length) { return ROM_LOAD(name, offset, length, 0); }

// ic06.06 is loaded at 0 and again at 0x10000. From there to 0x2FFFF lie eight pages of 0x4000
// bytes, the size of the window at 0x8000: four repeat ic06.06 and four come from ic07.03. The
// graphics files must keep their offsets, with ic10.06 and ic11.07 last, because each holds two
// planes of 4096 tiles and pairs with the file 0x80000 away, as ic08.04 does with ic18.14.
const RomModule rom_sichuan2[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    LOAD("ic06.06", 0x00000, 0x10000),
    ROM_RELOAD(0x10000, 0x10000),
    LOAD("ic07.03", 0x20000, 0x10000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    LOAD("ic01.01", 0x00000, 0x10000),
    ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    LOAD("ic08.04", 0x00000, 0x10000), LOAD("ic09.05", 0x10000, 0x10000), LOAD("ic12.08", 0x20000, 0x10000),
    LOAD("ic13.09", 0x30000, 0x10000), LOAD("ic14.10", 0x40000, 0x10000), LOAD("ic15.11", 0x50000, 0x10000),
    LOAD("ic16.12", 0x60000, 0x10000), LOAD("ic17.13", 0x70000, 0x10000), LOAD("ic18.14", 0x80000, 0x10000),
    LOAD("ic19.15", 0x90000, 0x10000), LOAD("ic20.16", 0xA0000, 0x10000), LOAD("ic21.17", 0xB0000, 0x10000),
    LOAD("ic22.18", 0xC0000, 0x10000), LOAD("ic23.19", 0xD0000, 0x10000), LOAD("ic10.06", 0xE0000, 0x10000),
    LOAD("ic11.07", 0xF0000, 0x10000),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    LOAD("ic02.02", 0x00000, 0x10000), LOAD("ic03.03", 0x10000, 0x10000), LOAD("ic04.04", 0x20000, 0x10000),
    LOAD("ic05.05", 0x30000, 0x10000),
    ROM_LIST_END(),
};

}  // namespace

// The name argument is used twice: joined to driver_ it names the variable, and through #name it
// becomes the game's name string. extern is needed because a const object would otherwise be
// private to this file.
#define VORN_GAME(parent, name, desc, machine, rom)                                                           \
    extern const GameEntry driver_##name = {"shisen", parent, #name,   desc, "1989", "Tamtex", &machine, \
                                            input_ports_shisen, nullptr, rom, 0};

// This entry has to come first, since the two after it take its address as their parent.
VORN_GAME(&driver_root, sichuan2, "Sichuan II (hack?) (set 1)", machine_shisen, rom_sichuan2)
VORN_GAME(&driver_sichuan2, sichuana, "Sichuan II (hack ?) (set 2)", machine_unknown, nullptr)
VORN_GAME(&driver_sichuan2, shisen, "Shisensho - Joshiryo-Hen (Japan)", machine_unknown, nullptr)

#undef VORN_GAME
