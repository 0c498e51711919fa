// The Air Buster board: three Z80s at 6 MHz (game, video and inputs,
// sound), a YM2203 and an OKIM6295. The game entry, machine, maps, graphics
// layout, ROM list and input ports.
#include "drivers/airbustr.h"

#include "boardvideo/airbustr.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Ties the board's memory maps, port maps, sound chips, graphics and ROM list into one machine
// record, which the game entry at the end hands to the driver list. The game CPU and the video CPU
// meet in the shared RAM at 0xF000-0xFFFF; the video CPU and the sound CPU pass bytes to one
// another through ports. The handlers named in the maps do the banking, latching and drawing,
// while the tables here decide which CPU can reach which handler. Input ports are found by their
// position in the list, so the maps, the YM2203 record and the list have to agree.
constexpr GraphicsLayout make_quarters() {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = gfx_fraction(1, 1);
    l.planes = 4;
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = i;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 4 * i;
        l.xoffset[8 + i] = 4 * i + 8 * 32;
        l.yoffset[i] = 32 * i;
        l.yoffset[8 + i] = 32 * i + 16 * 32;
    }
    l.charincrement = 16 * 16 * 4;
    return l;
}

// The upper half of the ROM space, 0x8000-0xBFFF, is a 16 KB window whose contents follow the bank
// set through port 0x00.
const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, airbustr_devram_r},
    {0xF000, 0xFFFF, airbustr_sharedram_r},
    {},
};
// Work RAM is one block for reads but two entries for writes, so that spriteram can be tied to
// 0xC000, the start of the first 4 KB.
const WriteRange writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM, &spriteram},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, airbustr_devram_w},
    {0xF000, 0xFFFF, airbustr_sharedram_w},
    {},
};
// This CPU has no port read map: the players' controls and the switches reach it by way of the
// other CPUs.
const PortWriteRange writeport[] = {
    {0x00, 0x00, airbustr_bankswitch_w},
    {0x02, 0x02, airbustr_cpu2_nmi_w},
    {},
};

// The tile RAM at 0xC000-0xCFFF is read as plain memory, though writes to it go through handlers.
// The palette's 0x600 bytes at two bytes a colour make the 768 colours of the machine record.
const ReadRange readmem2[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK2},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD5FF, read_palette_ram_r},
    {0xD600, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, airbustr_sharedram_r},
    {},
};
// Tile and palette writes need their handlers so that the video side learns of a change; mapping
// these ranges as plain RAM would store the byte and tell nobody. The two tile areas take 2 KB
// apiece.
const WriteRange writemem2[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, airbustr_fgram_w},
    {0xC800, 0xCFFF, airbustr_bgram_w},
    {0xD000, 0xD5FF, airbustr_palette_ram_w, &palette_ram},
    {0xD600, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, airbustr_sharedram_w},
    {},
};
// Input ports 0 to 2 are read here. Ports 3 and 4, the switches, are wired to the YM2203 instead.
const PortReadRange readport2[] = {
    {0x02, 0x02, airbustr_soundlatch2_r},
    {0x0E, 0x0E, airbustr_soundlatch_status_r},
    {0x20, 0x20, read_input_port_0_r},
    {0x22, 0x22, read_input_port_1_r},
    {0x24, 0x24, read_input_port_2_r},
    {},
};
// One handler serves the whole span 0x04-0x0C, so it has to tell the registers apart by the offset
// it is given.
const PortWriteRange writeport2[] = {
    {0x00, 0x00, airbustr_sub_bankswitch_w},
    {0x02, 0x02, airbustr_soundcommand_w},
    {0x04, 0x0C, airbustr_scrollregs_w},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK3},
    {0xC000, 0xDFFF, MAP_RAM},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {},
};
// Port 0x06 reads airbustr_soundlatch_r and writes airbustr_soundcommand2_w; port 0x02 of the
// second CPU holds the matching pair, airbustr_soundlatch2_r and airbustr_soundcommand_w. Bytes
// therefore travel in both directions.
const PortReadRange sound_readport[] = {
    {0x02, 0x02, YM2203_status_0_r},
    {0x03, 0x03, YM2203_data_0_r},
    {0x04, 0x04, OKIM6295_status_0_r},
    {0x06, 0x06, airbustr_soundlatch_r},
    {},
};
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, airbustr_sound_bankswitch_w},
    {0x02, 0x02, YM2203_address_0_w},
    {0x03, 0x03, YM2203_data_0_w},
    {0x04, 0x04, OKIM6295_data_0_w},
    {0x06, 0x06, airbustr_soundcommand2_w},
    {},
};

// Both sets use the same layout but different parts of the palette: 32 codes of 16 colours fill
// 0-511, and 16 codes from 512 fill 512-767. At 128 bytes an element, the 0x80000 bytes of the
// first region give 4,096 elements.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &layout_16x16x4_quarters_lr, 0, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &layout_16x16x4_quarters_lr, 512, 16},
    {},
};

// The chip's two input ports return input ports 3 and 4, so the sound CPU reads the switches
// through YM2203_data_0_r.
const YM2203Config ym2203_interface = {
    {1, 3000000, {0x00FF00FF}, {read_input_port_3_r}, {read_input_port_4_r}, {}, {}}, {nullptr}};
const OKIM6295Config okim6295_interface = {1, {18000}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {50}};

// Builds the record at compile time. The game and video CPUs have their interrupt routine called
// twice a frame, the sound CPU once.
constexpr MachineDescription make_airbustr() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, readmem, writemem, nullptr, writeport, airbustr_interrupt, 2, nullptr, 0,
                       nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 6000000, readmem2, writemem2, readport2, writeport2, airbustr_sub_interrupt, 2,
                       nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80, 6000000, sound_readmem, sound_writemem, sound_readport, sound_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs take turns 100 times a frame, about 6,000,000 / 60 / 100 = 1,000 cycles a turn.
    // Fewer turns would make a CPU that waits on shared RAM or a latch see the answer later.
    m.cpu_slices_per_frame = 100;
    m.init_machine = airbustr_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 16 to 239 are shown, 224 of the 256.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 768;
    m.color_table_len = 768;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = airbustr_vh_start;
    m.vh_update = airbustr_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

// The header's extern declaration gives this const object external linkage, and constinit makes
// the compiler reject it if it needed work at run time. Tables in other source files can thus
// refer to it during their own start-up.
constinit const GraphicsLayout layout_16x16x4_quarters_lr = make_quarters();
MachineDescription machine_airbustr = make_airbustr();

using namespace port_templates;

// The second value of a bit is its resting state, so these inputs read 1 when released and 0 when
// pressed.
#define AIRBUSTR_PLAYER(f)                                                                                        \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (f)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (f)),                 \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (f)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (f)),                      \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f)), bit(0x40, 0x40, IPT_UNKNOWN),     \
        bit(0x80, 0x80, IPT_UNKNOWN)

// The order is fixed by the read handlers: 0 and 1 are the players, 2 the starts and coins, 3 and
// 4 the switches. A port inserted in the middle would shift the later ones away from their
// readers.
const InputPortTemplate input_ports_airbustr[] = {
    AIRBUSTR_PLAYER(0),
    AIRBUSTR_PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1), bit(0x08, 0x08, IPT_COIN2),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_COIN3),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "Unknown 1-0"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Unknown 1-3"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "Coin A"), choice(0x10, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),
    choice(0x00, "2 Coins/3 Credits"), choice(0x20, "1 Coin/2 Credits"),
    label(0xC0, 0xC0, "Coin B"), choice(0x40, "2 Coins/1 Credit"), choice(0xC0, "1 Coin/1 Credit"),
    choice(0x00, "2 Coins/3 Credits"), choice(0x80, "1 Coin/2 Credits"),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x04, 0x04, "Unknown 2-2"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Freeze"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "Lives"), choice(0x30, "3"), choice(0x20, "4"), choice(0x10, "5"), choice(0x00, "7"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Unknown 2-7"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef AIRBUSTR_PLAYER

namespace {
// A program file is 0x20000 bytes: 0xC000 go to the start of the region and the other 0x14000 to
// 0x10000. The gap at 0xC000-0xFFFF matches the CPU's RAM addresses. Seen as 16 KB pages, pages
// 0-2 lie below the gap and pages 3-7 start at 0x10000, which bank arithmetic has to allow for.
const RomModule rom_airbustr[] = {
    ROM_REGION(0x24000, MEMREGION_CPU1),
    ROM_LOAD("pr-14j.bin", 0x00000, 0x0C000, 0x6b9805bd),
    ROM_CONTINUE(0x10000, 0x14000),
    ROM_REGION(0x24000, MEMREGION_CPU2),
    ROM_LOAD("pr-11j.bin", 0x00000, 0x0C000, 0x85464124),
    ROM_CONTINUE(0x10000, 0x14000),
    ROM_REGION(0x24000, MEMREGION_CPU3),
    ROM_LOAD("pr-21.bin", 0x00000, 0x0C000, 0x6e0a5df0),
    ROM_CONTINUE(0x10000, 0x14000),
    ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("pr-000.bin", 0x00000, 0x80000, 0x8ca68f0d),
    ROM_REGION(0x100000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("pr-001.bin", 0x00000, 0x80000, 0x7e6cb377),
    ROM_LOAD("pr-02.bin", 0x80000, 0x10000, 0x6bbd5e46),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("pr-200.bin", 0x00000, 0x40000, 0xa4dd3390),
    ROM_LIST_END(),
};
}  // namespace

// A const object at namespace scope is private to its file unless declared extern, so the keyword
// lets the driver list link to this entry.
extern const GameEntry driver_airbustr = {"airbustr", &driver_root, "airbustr", "Air Buster (Japan)", "1990",
                                          "Kaneko (Namco license)", &machine_airbustr, input_ports_airbustr,
                                          airbustr_game_init, rom_airbustr, 0};
