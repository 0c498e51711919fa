// The Pinbo board: a 6502 at 3.072 MHz, a Z80 sound CPU at 3 MHz and two
// AY-3-8910s. The game entries, machine, maps, graphics layouts, ROM list
// and input ports.
#include "drivers/pinbo.h"

#include "boardvideo/pinbo.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Tables and builders describe a two-CPU board and the two games that run on it. The 6502 draws
// through video, colour and sprite RAM and sends sound commands by a write to 0x1800; the Z80
// reads a sound latch on port 0x08 and drives the two sound chips through its I/O ports.
// Characters and sprites are decoded from the same three ROMs, one ROM per bit plane. make_pinbo
// joins maps, layouts and callbacks into one machine, which both game entries share along with the
// ROM list, so they differ in their input lists.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 2048;
    l.planes = 3;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 131072;
    l.planeoffset[2] = 262144;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// Builds a 16 x 16 sprite from four consecutive characters: the right half lies 64 bits after the
// left, the lower half 128 bits after the upper. Sprite 5 thus uses characters 20 and 21 on top
// and 22 and 23 below.
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = 512;
    l.planes = 3;
    l.planeoffset[0] = 0;
    // 131072 bits are 0x4000 bytes, the size of one graphics ROM. 512 sprites of 32 bytes fill
    // that exactly, as do 2048 characters of 8 bytes.
    l.planeoffset[1] = 131072;
    l.planeoffset[2] = 262144;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.xoffset[8 + i] = 64 + i;
        l.yoffset[i] = 8 * i;
        l.yoffset[8 + i] = 128 + 8 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout spritelayout = make_sprites();

// Both sets start at colour 0. Three planes give 8 colours per code, so 16 codes span entries
// 0-127 for characters and sprites alike.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 16},
    {},
};

// One RAM range covers 0x0000-0x0BFF for reading, although writes to it are split into work, video
// and colour RAM. The four input ports follow the order of the PORT_START entries in the input
// list.
const ReadRange readmem[] = {
    {0x0000, 0x0BFF, MAP_RAM},
    {0x1000, 0x10FF, MAP_RAM},
    {0x1804, 0x1804, read_input_port_0_r},
    {0x1805, 0x1805, read_input_port_1_r},
    {0x1806, 0x1806, read_input_port_2_r},
    {0x1807, 0x1807, read_input_port_3_r},
    {0x2000, 0x3FFF, MAP_ROM},
    {0x6000, 0xBFFF, MAP_ROM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};
// Video and colour writes go through handlers, while sprite RAM is written directly. The pointer
// arguments publish the base addresses and sizes that the video code works from.
const WriteRange writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0400, 0x07FF, generic_videoram_w, &videoram, &videoram_size},
    {0x0800, 0x0BFF, generic_colorram_w, &colorram},
    {0x0C00, 0x0C3F, MAP_RAM},
    {0x1000, 0x10FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x1800, 0x1800, pinbo_sound_command_w},
    {0x2000, 0x3FFF, MAP_ROM},
    {0x6000, 0xBFFF, MAP_ROM},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// Ports 0x08 and 0x14 take writes the board ignores.
void nop_port_w(uint32_t, uint32_t) {}

const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};
// Reading port 0x08 fetches the sound latch, while a write to the same number goes to nop_port_w.
// Read and write ports are separate tables, so they do not clash.
const PortReadRange sound_readport[] = {
    {0x02, 0x02, AY8910_data_0_r},
    {0x06, 0x06, AY8910_data_1_r},
    {0x08, 0x08, read_sound_latch1_r},
    {},
};
// Each sound chip takes a register number on its address port and then the value on its data port.
// For the second chip that is 0x04 followed by 0x05, with reads on 0x06.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {0x04, 0x04, AY8910_address_1_w},
    {0x05, 0x05, AY8910_data_1_w},
    {0x08, 0x08, nop_port_w},
    {0x14, 0x14, nop_port_w},
    {},
};

// Two chips at 1.25 MHz with equal volume. The empty lists leave the chips' own I/O ports without
// handlers.
const AY8910Config ay8910_interface = {2, 1250000, {25, 25}, {}, {}, {}, {}};

constexpr MachineDescription make_pinbo() {
    MachineDescription m;
    // pinbo_interrupt is called twice a frame, which at 3072000 Hz and 60 frames is once per 25600
    // cycles.
    m.cpu[0] = CpuSlot{CPU_M6502, 3072000, readmem, writemem, nullptr, nullptr, pinbo_interrupt, 2, nullptr, 0,
                       nullptr};
    // Has no interrupt generator and a count of 0, so no interrupt is tied to the frame for the
    // sound CPU.
    m.cpu[1] = CpuSlot{CPU_Z80, 3000000, sound_readmem, sound_writemem, sound_readport, sound_writeport, nullptr, 0,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Cuts 16 lines from the top and bottom of the bitmap, leaving 256 x 224. These are
    // coordinates before the rotation set in the game flags.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = pinbo_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = pinbo_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

}  // namespace

MachineDescription machine_pinbo = make_pinbo();

using namespace port_templates;

// Emits a whole port, including its PORT_START. The argument is combined with every control type:
// 0 gives player 1, IPF_PLAYER2 the same layout for player 2. The bits are active high.
#define PINBO_PLAYER(f)                                                                                         \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | (f)), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | (f)),          \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | (f)), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | (f)),                     \
        bit(0x10, 0x00, IPT_BUTTON2 | (f)), bit(0x20, 0x00, IPT_BUTTON1 | (f)), bit(0x40, 0x00, IPT_UNKNOWN), \
        bit(0x80, 0x00, IPT_UNKNOWN)

// Expands to the complete list of four ports, terminator included. The parameters are the default
// lives value and the labels for 0x00, 0x10 and 0x20; setting 0x30 is a cheat-only choice of 99.
// Coins are pulses of length 1, while the start buttons are plain levels. With the other defaults,
// the third port idles at 0x0E plus the lives value.
#define PINBO_PORTS(lives_default, l0, l1, l2)                                                                     \
    PINBO_PLAYER(0), PINBO_PLAYER(IPF_PLAYER2), PORT_START, label(0x01, 0x00, "Two controls?"), choice(0x01, "Off"), \
        choice(0x00, "On"), label(0x02, 0x02, "Unknown"), choice(0x02, "Off"), choice(0x00, "On"),                 \
        label(0x04, 0x04, "Unknown"), choice(0x04, "Off"), choice(0x00, "On"), label(0x08, 0x08, "Unknown"),       \
        choice(0x08, "Off"), choice(0x00, "On"), label(0x30, lives_default, "Lives"), choice(0x00, l0),            \
        choice(0x10, l1), choice(0x20, l2), choice(0x30, "99", IPF_CHEAT_ONLY), label(0x40, 0x00, "Coinage"),      \
        choice(0x40, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), label(0x80, 0x00, "Unknown"),           \
        choice(0x00, "Off"), choice(0x80, "On"), PORT_START, label(0x01, 0x00, "Unknown"), choice(0x00, "Off"),    \
        choice(0x01, "On"), label(0x02, 0x02, "Controls"), choice(0x02, "Normal"), choice(0x00, "Reversed"),       \
        label(0x04, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x04, "On"), label(0x08, 0x08, "Demo Sounds"),   \
        choice(0x00, "Off"), choice(0x08, "On"), bit(0x10, 0x00, IPT_COIN2 | IPF_IMPULSE | ipf_impulse_length(1)), \
        bit(0x20, 0x00, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1)), bit(0x40, 0x00, IPT_START2),             \
        bit(0x80, 0x00, IPT_START1), LIST_END

// The default 0x00 selects the first label, so a game starts with 3 lives.
const InputPortTemplate input_ports_pinbo[] = {PINBO_PORTS(0x00, "3", "4", "5")};
// The labels are shifted, so the default has to be 0x20 to give 3 lives as well.
const InputPortTemplate input_ports_pinbos[] = {PINBO_PORTS(0x20, "1", "2", "3")};

#undef PINBO_PORTS
#undef PINBO_PLAYER

namespace {
// ROM_RELOAD repeats the file loaded just before it, so it must directly follow rom5. The copy at
// 0xE000 supplies the 6502 vectors at 0xFFFA-0xFFFF. The graphics offsets select the bit plane:
// rom6, rom8 and rom7 give planes 0, 1 and 2.
const RomModule rom_pinbo[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("rom2.b7", 0x2000, 0x2000, 0x9a185338),
    ROM_LOAD("rom3.e7", 0x6000, 0x2000, 0x1cd1b3bd),
    ROM_LOAD("rom4.h7", 0x8000, 0x2000, 0xba043fa7),
    ROM_LOAD("rom5.j7", 0xA000, 0x2000, 0xe71046c4),
    ROM_RELOAD(0xE000, 0x2000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("rom1.s8", 0x0000, 0x2000, 0xca45a1be),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("rom6.a1", 0x0000, 0x4000, 0x74fe8e98),
    ROM_LOAD("rom8.c1", 0x4000, 0x4000, 0x5a800fe7),
    ROM_LOAD("rom7.d1", 0x8000, 0x4000, 0x327a3c21),
    ROM_REGION(0x0300, MEMREGION_PROMS),
    ROM_LOAD("red.l10", 0x0000, 0x0100, 0xe6c9ba52),
    ROM_LOAD("green.k10", 0x0100, 0x0100, 0x1bf2d335),
    ROM_LOAD("blue.n10", 0x0200, 0x0100, 0xe41250ad),
    ROM_LIST_END(),
};
// Swapping the axes turns the 256 x 224 picture into one 224 wide and 256 high, and the flip sets
// its direction.
constexpr uint32_t PINBO_FLAGS = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;
}  // namespace

extern const GameEntry driver_pinbo = {"pinbo", &driver_root, "pinbo", "Pinbo", "1984", "Jaleco", &machine_pinbo,
                                       input_ports_pinbo, nullptr, rom_pinbo, PINBO_FLAGS};
// Takes the address of driver_pinbo, which therefore has to be declared above it.
extern const GameEntry driver_pinbos = {"pinbo", &driver_pinbo, "pinbos", "Pinbo (Strike)", "1984", "bootleg?",
                                        &machine_pinbo, input_ports_pinbos, nullptr, rom_pinbo, PINBO_FLAGS};
