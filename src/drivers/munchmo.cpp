// Joyful Road and Munch Mobile: SNK's two-Z80 board with a block-built
// background. No checksums are known for these files; the loader checks
// names and lengths. The colours are the video core's defaults (the colour
// PROM's layout is not understood).
#include "drivers/munchmo.h"

#include "boardvideo/munchmo.h"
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

// Describes a board with two Z80s as tables and builds one machine from them for two games. The
// main CPU handles the inputs and the video and passes sound commands through a latch that it
// writes at 0xBE00 and the sound CPU reads at 0x2000; the sound CPU drives two AY-3-8910s.
// make_machine ties maps, interrupts, graphics and sound together. The games share it along with
// the input list and several ROM files, and differ in the main program and the three-plane sprite
// files.
const ReadRange main_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0xA000, 0xA3FF, MAP_RAM},
    {0xA400, 0xA7FF, munchmo_sprite_xpos_r},
    {0xA800, 0xABFF, MAP_RAM},
    {0xAC00, 0xAFFF, munchmo_sprite_tile_r},
    {0xB000, 0xB3FF, MAP_RAM},
    {0xB400, 0xB7FF, munchmo_sprite_attr_r},
    {0xB800, 0xB8FF, MAP_RAM},
    {0xB900, 0xB9FF, munchmo_videoram_r},
    {0xBE02, 0xBE02, read_input_port_3_r},
    {0xBE03, 0xBE03, read_input_port_4_r},
    {0xBF01, 0xBF01, read_input_port_0_r},
    {0xBF02, 0xBF02, read_input_port_1_r},
    {0xBF03, 0xBF03, read_input_port_2_r},
    {},
};
// The same address can differ by direction: 0xBF01-0xBF03 read input ports, but writes there go to
// munchmo_vreg_w. The sprite areas come in pairs, plain RAM that also sets a pointer for the video
// code and a handler range 0x400 above it. One handler takes the writes over 0xB800-0xB9FF,
// although reads split at 0xB900.
const WriteRange main_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0xA000, 0xA3FF, MAP_RAM, &munchmo_sprite_xpos},
    {0xA400, 0xA7FF, munchmo_sprite_xpos_w},
    {0xA800, 0xABFF, MAP_RAM, &munchmo_sprite_tile},
    {0xAC00, 0xAFFF, munchmo_sprite_tile_w},
    {0xB000, 0xB3FF, MAP_RAM, &munchmo_sprite_attr},
    {0xB400, 0xB7FF, munchmo_sprite_attr_w},
    {0xB800, 0xB9FF, munchmo_videoram_w, &videoram},
    {0xBA00, 0xBBFF, MAP_RAM},
    {0xBC00, 0xBC7F, MAP_RAM, &munchmo_status_ram},
    {0xBE00, 0xBE00, write_sound_latch1_w},
    {0xBE01, 0xBE01, munchmo_vreg8_w},
    {0xBE11, 0xBE11, munchmo_vreg9_w},
    {0xBE21, 0xBE21, munchmo_vreg10_w},
    {0xBE31, 0xBE31, munchmo_vreg11_w},
    {0xBE41, 0xBE41, munchmo_vreg12_w},
    {0xBE61, 0xBE61, munchmo_nmi_enable_w},
    {0xBF00, 0xBF00, MAP_NOP},
    {0xBF01, 0xBF07, munchmo_vreg_w},
    {},
};
const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM}, {0x2000, 0x2000, read_sound_latch1_r}, {0xE000, 0xE7FF, MAP_RAM}, {},
};
// Each AY chip has its data port below its address port, 0x4000 and 0x5000 for chip 0. The address
// write picks the register that a following data write fills, so the sound program must do it
// first.
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x4000, AY8910_data_0_w},
    {0x5000, 0x5000, AY8910_address_0_w},
    {0x6000, 0x6000, AY8910_data_1_w},
    {0x7000, 0x7000, AY8910_address_1_w},
    {0x8000, 0x8000, MAP_NOP},
    {0xA000, 0xA000, MAP_NOP},
    {0xC000, 0xC000, MAP_NOP},
    {0xE000, 0xE7FF, MAP_RAM},
    {},
};

// Two planes share each ROM: a row is two bytes, plane 0 then plane 1, and planes 2 and 3 lie
// 0x8000 bits, or 0x1000 bytes, later in the second file. A character takes 16 bytes of each file,
// so 256 of them fill it.
constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 4;
    l.planeoffset[0] = 0, l.planeoffset[1] = 8, l.planeoffset[2] = 0x8000, l.planeoffset[3] = 0x8008;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i, l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}();
// A row is 16 bits, four for each plane, yet the tile is 8 pixels wide: i / 2 gives offsets 0, 0,
// 1, 1, 2, 2, 3, 3, so each stored bit covers two pixels.
constexpr GraphicsLayout tilelayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = 4 * p;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i / 2, l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}();
// The ROMs hold 16 dots per row, shown as 32 pixels. The left 8 dots come from the first half of a
// file and the right 8 from 0x1000 bytes further on; each half spends 32 bytes on a sprite, so 128
// sprites fill it.
constexpr GraphicsLayout sprite_layout(uint32_t planes) {
    GraphicsLayout l;
    l.width = 32, l.height = 32, l.total = 128, l.planes = planes;
    // Each plane is a file of its own, 0x10000 bits or 0x2000 bytes long. With planes = 1 the
    // second and third offsets lie beyond the 0x2000-byte GFX4 region and must not be used.
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x10000, l.planeoffset[2] = 0x20000;
    for (uint32_t i = 0; i < 16; i++) {
        // Pixels 0 and 1 both get offset 7 and pixels 14 and 15 both get 0; pixel 18, in the right
        // half, gets 32768 + 7 - 1 = 32774.
        l.xoffset[i] = 7 - i / 2;
        l.xoffset[16 + i] = 32768 + 7 - i / 2;
    }
    for (uint32_t i = 0; i < 32; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout spritelayout = sprite_layout(3);
constexpr GraphicsLayout spritelayout1 = sprite_layout(1);

// The four sets start at colour entry 0 and so share colours. The 4-plane sets need 4 codes of 16
// pens, the full 64 entries of the table; the 3-plane sprites reach entry 31 and the 1-plane
// sprites entry 7.
const GraphicsDecodeEntry munchmo_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &charlayout, 0, 4},
    {int(MEMREGION_GFX2), 0, &tilelayout, 0, 4},
    {int(MEMREGION_GFX3), 0, &spritelayout, 0, 4},
    {int(MEMREGION_GFX4), 0, &spritelayout1, 0, 4},
    {},
};

const AY8910Config ay8910_interface = {2, 1500000, {70, 70}, {}, {}, {}, {}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 8000000, main_readmem, main_writemem, nullptr, nullptr, munchmo_vblank_interrupt, 2,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 6000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       munchmo_sound_interrupt, 2, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 320;
    m.screen_height = 256;
    m.visible_area = {0, 319, 0, 255};
    m.gfxdecodeinfo = munchmo_gfxdecodeinfo;
    m.total_colors = 64;
    m.color_table_len = 64;
    m.vh_start = munchmo_video_start;
    m.vh_stop = munchmo_video_stop;
    m.vh_update = munchmo_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

#define PLAYER(p)                                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICKLEFT_UP | (p)), bit(0x02, 0x02, IPT_JOYSTICKLEFT_DOWN | (p)),       \
        bit(0x04, 0x04, IPT_JOYSTICKLEFT_LEFT | (p)), bit(0x08, 0x08, IPT_JOYSTICKLEFT_RIGHT | (p)),            \
        bit(0x10, 0x10, IPT_JOYSTICKRIGHT_LEFT | (p)), bit(0x20, 0x20, IPT_JOYSTICKRIGHT_RIGHT | (p)),          \
        bit(0xC0, 0xC0, IPT_UNUSED)

}  // namespace

// Ports 0 to 2 are read at 0xBF01-0xBF03 and the switch ports 3 and 4 at 0xBE02-0xBE03, so
// reordering the blocks means changing main_readmem too. Coinage sits in bits 1-4, hence its even
// values. The bonus score falls as its value rises: 0x20 is 70000, 0xE0 is 10000.
const InputPortTemplate input_ports_joyfulr[] = {
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_COIN2),
    bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0xE0, 0xE0, IPT_UNKNOWN),
    PLAYER(0), PLAYER(IPF_PLAYER2),
    PORT_START, label(0x01, 0x00, "Unused"), choice(0x00, "Off"), choice(0x01, "On"), label(0x1E, 0x00, "Coinage"),
    choice(0x14, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"), choice(0x16, "3 Coins/2 Credits"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"),
    choice(0x06, "1 Coin/4 Credits"), choice(0x08, "1 Coin/5 Credits"), choice(0x0A, "1 Coin/6 Credits"),
    choice(0x0C, "1 Coin/7 Credits"), choice(0x0E, "1 Coin/8 Credits"), label(0xE0, 0x00, "Bonus Life"),
    choice(0x00, "No Bonus"), choice(0x20, "70000"), choice(0x40, "60000"), choice(0x60, "50000"),
    choice(0x80, "40000"), choice(0xA0, "30000"), choice(0xC0, "20000"), choice(0xE0, "10000"),
    PORT_START, label(0x03, 0x00, "Second Bonus Life"), choice(0x00, "No Bonus"), choice(0x01, "100000"),
    choice(0x02, "40000"), choice(0x03, "30000"), label(0x0C, 0x00, "Lives"), choice(0x00, "1"), choice(0x04, "2"),
    choice(0x08, "3"), choice(0x0C, "5"), label(0x10, 0x00, "Freeze"), choice(0x00, "No"), choice(0x10, "Yes"),
    label(0x20, 0x00, "Demo Sounds"), choice(0x00, "No"), choice(0x20, "Yes"), label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"), choice(0x40, "Cocktail"), label(0x80, 0x00, "Flip Screen"), choice(0x00, "Off"),
    choice(0x80, "On"),
    LIST_END,
};

#undef PLAYER

MachineDescription machine_joyfulr = make_machine();

namespace {

#define MUNCHMO_COMMON                                                                                          \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("mu.2j", 0x0000, 0x2000, 0),                                  \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("s1.10a", 0x0000, 0x1000, 0),           \
        ROM_LOAD("s2.10b", 0x1000, 0x1000, 0), ROM_REGION(0x1000, MEMREGION_GFX2 | MEMREGION_DISPOSE),           \
        ROM_LOAD("b2.2b", 0x0000, 0x1000, 0)
// Must come last in a list, because it holds ROM_LIST_END. GFX5 has no entry in
// munchmo_gfxdecodeinfo and, unlike the regions that do, carries no dispose flag.
#define MUNCHMO_TAIL                                                                                            \
    ROM_REGION(0x2000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD("h", 0x0000, 0x2000, 0),                    \
        ROM_REGION(0x1000, MEMREGION_GFX5), ROM_LOAD("b1.2c", 0x0000, 0x1000, 0), ROM_REGION(0x100, MEMREGION_PROMS), \
        ROM_LOAD("a2001.clr", 0x0000, 0x100, 0), ROM_LIST_END()

// The three sprite files load at 0x0000, 0x2000 and 0x4000, one for each plane offset in
// sprite_layout; swapping two would swap their planes and so change the colours.
const RomModule rom_joyfulr[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("m1j.10e", 0x0000, 0x2000, 0), ROM_LOAD("m2j.10d", 0x2000, 0x2000, 0),
    MUNCHMO_COMMON, ROM_REGION(0x6000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("f1j.1g", 0x0000, 0x2000, 0),
    ROM_LOAD("f2j.3g", 0x2000, 0x2000, 0), ROM_LOAD("f3j.5g", 0x4000, 0x2000, 0), MUNCHMO_TAIL,
};
const RomModule rom_mnchmobl[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("mnchmobl.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("mnchmobl.81.1", 0x2000, 0x2000, 0), MUNCHMO_COMMON,
    ROM_REGION(0x6000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("mnchmobl.8b.0", 0x0000, 0x2000, 0),
    ROM_LOAD("mnchmobl.8b.1", 0x2000, 0x2000, 0), ROM_LOAD("mnchmobl.8b.2", 0x4000, 0x2000, 0), MUNCHMO_TAIL,
};

#undef MUNCHMO_COMMON
#undef MUNCHMO_TAIL

}  // namespace

extern const GameEntry driver_joyfulr = {"munchmo", &driver_root, "joyfulr", "Joyful Road (US)", "1983", "SNK",
                                         &machine_joyfulr, input_ports_joyfulr, nullptr, rom_joyfulr, 0x16};
extern const GameEntry driver_mnchmobl = {"munchmo", &driver_joyfulr, "mnchmobl", "Munch Mobile (Japan)", "1983",
                                          "SNK (Centuri license)", &machine_joyfulr, input_ports_joyfulr, nullptr,
                                          rom_mnchmobl, 0x16};
