// Meteoroids: an 8085A main CPU (RST 7.5 once a frame), an I8035 sound CPU
// interrupted by the main CPU and strobing three SN76496s from its ports, and
// a character layer with a pixel offset per cell over eight fixed colours.
#include "drivers/meteor.h"

#include "boardvideo/meteor.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/i8039/i8039.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the board through constant tables, which make_machine joins into machine_meteor for
// the game entry to point at. The main CPU reads controls and switches at memory addresses and
// draws by writing three RAM blocks whose base pointers are named in its write map. It reaches the
// sound CPU through a latch and a control write, as their maps have no RAM in common. The sound
// CPU does its input and output through the port tables.
const ReadRange readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x7000, 0x7000, read_input_port_0_r},
    {0x7001, 0x7001, read_input_port_1_r},
    {0x7002, 0x7002, read_input_port_2_r},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0xA000, 0xA3FF, MAP_RAM},
    {},
};
// Reads and writes at 0x7000 and 0x7001 are unrelated: a read returns switches or controls, while
// a write goes to the sound latch or sound control. Each video block has 0x400 bytes, enough for
// 32 by 32 cells.
const WriteRange writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0x7000, 0x7000, write_sound_latch1_w},
    {0x7001, 0x7001, meteor_sound_control_w},
    {0x700E, 0x700E, irq_enable_latch_w},
    {0x700F, 0x700F, nullptr},
    {0x8000, 0x83FF, MAP_RAM, &videoram, &videoram_size},
    {0x9000, 0x93FF, MAP_RAM, &meteor_colorram},
    {0xA000, 0xA3FF, MAP_RAM, &meteor_scrollram},
    {},
};
const ReadRange sound_readmem[] = {
    {0x000, 0x7FF, MAP_ROM},
    {},
};
const WriteRange sound_writemem[] = {
    {0x000, 0x7FF, MAP_ROM},
    {},
};
const PortReadRange sound_readport[] = {
    {I8039_BUS, I8039_BUS, read_sound_latch1_r},
    {I8039_P2, I8039_P2, meteor_p2_r},
    {I8039_T0, I8039_T0, meteor_t0_r},
    {},
};
const PortWriteRange sound_writeport[] = {
    {I8039_P1, I8039_P1, meteor_p1_w},
    {I8039_P2, I8039_P2, meteor_p2_w},
    {},
};

// The planes lie 32768 bits, or 0x1000 bytes, apart, and a character takes 8 bytes in each, so 512
// fill a plane. Row 2 of character 5 is byte 5 * 8 + 2 = 42 of a plane, hence 0x002A, 0x102A and
// 0x202A in the region.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 3;
    l.planeoffset[0] = 65536, l.planeoffset[1] = 32768, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();

// 0x89 must equal the region number in rom_meteor. Eight sets of 8 pens, from three planes, give
// the 64 entries of color_table_len.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &charlayout, 0, 8},
    {},
};

const SN76496Config sn76496_interface = {3, {2000000, 2000000, 2000000}, {100, 100, 100}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_8085A, 4000000, readmem, writemem, nullptr, nullptr, meteor_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_I8035 | CPU_AUDIO_FLAG, 768000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // One turn per frame is about 66666 main CPU cycles and 12800 sound CPU cycles, so a latched
    // value may wait about that long to be read.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 223};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 8;
    m.color_table_len = 64;
    m.vh_init_palette = meteor_palette_init;
    m.video_attributes = 0;
    m.vh_start = generic_vh_start_temp_bitmap;
    m.vh_stop = generic_vh_shutdown_temp_bitmap;
    m.vh_update = meteor_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &sn76496_interface};
    return m;
}

using namespace port_templates;

}  // namespace

MachineDescription machine_meteor = make_machine();

// The switches start as 0x02 + 0x08 + 0x20 = 0x2A: one coin per credit, three lives, bonus life
// on. Controls idle at 1, but the blanking bit 0x40 in the third port defaults to 0 and so has the
// opposite sense.
const InputPortTemplate input_ports_meteor[] = {
    PORT_START,
    label(0x03, 0x02, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x02, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"), choice(0x03, "Free Play"),
    label(0x04, 0x00, "Coin B"), choice(0x00, "1 Coin/3 Credits"), choice(0x04, "1 Coin/6 Credits"),
    label(0x18, 0x08, "Lives"), choice(0x00, "2"), choice(0x08, "3"), choice(0x10, "4"), choice(0x18, "5"),
    label(0x20, 0x20, "Bonus Life"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT), bit(0x02, 0x02, IPT_BUTTON1), bit(0x04, 0x04, IPT_COIN1),
    bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_BUTTON2), bit(0x20, 0x20, IPT_START2),
    bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_JOYSTICK_LEFT),
    PORT_START,
    bit(0x08, 0x08, IPT_SERVICE, "Service Mode"), keys(KEYCODE_F2), bit(0x40, 0x00, IPT_VBLANK),
    LIST_END,
};

namespace {

// vm5 is the sound program, which is why the main CPU's files skip from 0x1FFF to 0x2800. In the
// graphics region two 0x800 files make up each 0x1000-byte plane.
const RomModule rom_meteor[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("vm1", 0x0000, 0x0800, 0x894fe9b1), ROM_LOAD("vm2", 0x0800, 0x0800, 0x28685a68),
    ROM_LOAD("vm3", 0x1000, 0x0800, 0xc88fb12a), ROM_LOAD("vm4", 0x1800, 0x0800, 0xc5b073b9),
    ROM_LOAD("vm6", 0x2800, 0x0800, 0x9969ec43), ROM_LOAD("vm7", 0x3000, 0x0800, 0x39f43ac2),
    ROM_LOAD("vm8", 0x3800, 0x0800, 0xa0508de3),
    ROM_REGION(0x1000, MEMREGION_CPU2),
    ROM_LOAD("vm5", 0x0000, 0x0800, 0xb14ccd57),
    ROM_REGION(0x3000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("rm1v", 0x0000, 0x0800, 0xd621fe96), ROM_LOAD("rm2v", 0x0800, 0x0800, 0xb3981251),
    ROM_LOAD("gm1v", 0x1000, 0x0800, 0xd44617e8), ROM_LOAD("gm2v", 0x1800, 0x0800, 0x0997d945),
    ROM_LOAD("bm1v", 0x2000, 0x0800, 0xcc97c890), ROM_LOAD("bm2v", 0x2800, 0x0800, 0x2858cf5c),
    ROM_LIST_END(),
};

}  // namespace

// extern keeps this const entry visible to other sources.
extern const GameEntry driver_meteor = {"meteor", &driver_root, "meteor", "Meteoroids", "1981", "Venture Line",
                                        &machine_meteor, input_ports_meteor, nullptr, rom_meteor, 0x6};
