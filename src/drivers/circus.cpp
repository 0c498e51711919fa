// Circus, Robot Bowl, Crash and Rip Cord: Exidy's 6502 board of 1977-1979.
// No checksums are known for these files; the loader checks names and
// lengths.
#include "drivers/circus.h"

#include "boardvideo/circus.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The 6502 fetches its reset and interrupt vectors from 0xFFFA-0xFFFF, so the ROM range at 0xF000
// is needed even by the games whose program sits at 0x1000. The first 0x200 bytes of RAM hold the
// zero page and the stack. The empty row ends the list.
const ReadRange readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x1000, 0x1FFF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xC000, 0xC000, read_input_port_1_r},
    {0xD000, 0xD000, circus_port2_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Reads of 0x4000-0x43FF are plain RAM, but writes go through generic_videoram_w, so a change to a
// cell passes through the video side. The same row sets videoram and videoram_size: 0x400 bytes,
// one for each cell of a 32 x 32 grid of 8 x 8 characters.
const WriteRange writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x1000, 0x1FFF, MAP_ROM},
    {0x2000, 0x2000, circus_object_y_w},
    {0x3000, 0x3000, circus_object_x_w},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8000, 0x8000, circus_object_image_w},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Offsets in a layout count bits, not bytes. A character is 8 rows of 8 bits, 64 bits or 8 bytes,
// so 256 of them fill the 0x800-byte GFX1 region exactly.
constexpr GraphicsLayout charlayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 256, l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}();

// An object is 256 bits, or 32 bytes, and 16 of them fill the 0x200-byte GFX2 region of circus,
// crash and ripcord.
constexpr GraphicsLayout objectlayout = [] {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 16, l.planes = 1;
    // The left eight columns of all 16 rows come first, in bytes 0-15, and the right eight follow
    // in bytes 16-31, hence the jump of 128 bits. Pixel x=8, y=3 is at bit 128 + 24 = 152, in byte
    // 19.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 128 + i;
    for (uint32_t y = 0; y < 16; y++) l.yoffset[y] = 8 * y;
    l.charincrement = 256;
    return l;
}();

// One 8 x 8 image takes 8 bytes, so just the start of Robot Bowl's 0x20-byte GFX2 region is
// decoded, and 0 is the sole valid image number.
constexpr GraphicsLayout balllayout = [] {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1, l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}();

// A row gives the region, the start within it, the layout, the first colour entry and the number
// of colour groups. With one bit a pixel, one group is two entries, 0 and 1, which both sets
// share.
const GraphicsDecodeEntry gfxdecode[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 1},
    {MEMREGION_GFX2, 0, &objectlayout, 0, 1},
    {},
};

// Robot Bowl needs its own list because objectlayout would read 0x200 bytes from a GFX2 region of
// 0x20. The ball keeps the second place, where the other games have their objects.
const GraphicsDecodeEntry robotbwl_gfxdecode[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 1},
    {MEMREGION_GFX2, 0, &balllayout, 0, 1},
    {},
};

// The sound slot keeps a pointer to this, so it has to live at file scope and not inside
// make_machine.
const DACConfig dac_interface = {1, {255}};

// Builds what the four games share; the parameters are the parts that differ. The start and stop
// routines must be passed as a matching pair.
constexpr MachineDescription make_machine(const GraphicsDecodeEntry* decode, InterruptGenerator irq, int per_frame,
                                          int colours, uint32_t flags, int32_t (*start)(), void (*stop)(),
                                          void (*update)(Bitmap*, int32_t)) {
    MachineDescription m;
    // At 57 frames a second the CPU gets about 12,378 cycles a frame, which per_frame divides into
    // the gaps between calls of irq.
    m.cpu[0] = CpuSlot{CPU_M6502, 705562, readmem, writemem, nullptr, nullptr, irq, per_frame, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 3500;
    // With a single CPU there is nothing to interleave, so one slice a frame is enough.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Bounds are inclusive, x first and then y: 248 columns by 256 lines, which leaves the last
    // character column off the picture.
    m.visible_area = {0, 247, 0, 255};
    m.gfxdecodeinfo = decode;
    m.total_colors = colours;
    m.color_table_len = colours;
    // The same routine sets up both the 254-colour palette of Circus and the 2-colour ones, so it
    // has to cope with either size.
    m.vh_init_palette = circus_palette_init;
    m.video_attributes = flags;
    m.vh_start = start;
    m.vh_stop = stop;
    m.vh_update = update;
    m.sound[0] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

using namespace port_templates;

// A second row for the analog control in the bit() row just before it, so the two must stay
// together. The limits go in the first two fields, where a bit() row has its mask and default, and
// the speeds are packed into the type word.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// The default equals the mask, so a switch starts at "Off", and a clear bit reads as "On".
#define UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
// The order of the PORT_START rows numbers the ports, and the read map depends on it: 0xA000 reads
// port 0 and 0xC000 port 1. A list that uses this must go on with port 2. The inputs rest at 0 and
// go high when active.
#define CIRCUS_PORTS_0_1                                                                                        \
    PORT_START, bit(0x01, 0x00, IPT_START1), bit(0x02, 0x00, IPT_START2), bit(0x04, 0x00, IPT_COIN1),           \
        bit(0xF8, 0x00, IPT_UNKNOWN), PORT_START, UNKNOWN_SWITCH(0x01), UNKNOWN_SWITCH(0x02),                  \
        UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08), UNKNOWN_SWITCH(0x10), UNKNOWN_SWITCH(0x20),                \
        UNKNOWN_SWITCH(0x40), bit(0x80, 0x00, IPT_VBLANK)

}  // namespace

// Port 0 the starts and the coin, port 1 the switches with the vertical
// blank in bit 7, port 2 the paddle.
const InputPortTemplate input_ports_circus[] = {
    CIRCUS_PORTS_0_1,
    PORT_START, bit(0xFF, 0x40, IPT_PADDLE), analog_range(0x40, 0xA7, 30, 10),
    LIST_END,
};

// The paddle here sweeps the full byte and rests at 0, where the Circus one stays within 0x40-0xA7
// and rests at its lower limit.
const InputPortTemplate input_ports_circus_relatives[] = {
    CIRCUS_PORTS_0_1,
    PORT_START, bit(0xFF, 0x00, IPT_PADDLE), analog_range(0x00, 0xFF, 30, 10),
    LIST_END,
};

#undef CIRCUS_PORTS_0_1
#undef UNKNOWN_SWITCH

// Circus alone has its own video start and stop, and the flag for a palette that changes while the
// game runs.
MachineDescription machine_circus =
    make_machine(gfxdecode, interrupt_gen_irq, 1, 254, VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE, circus_video_start,
                 circus_video_stop, circus_video_update);
MachineDescription machine_robotbwl = make_machine(robotbwl_gfxdecode, interrupt_gen_irq, 1, 2, VIDEO_DIRTY_LINES,
                                                   generic_vh_start, generic_vh_shutdown, robotbwl_video_update);
// Two interrupts a frame make 114 a second, about 6,189 cycles apart.
MachineDescription machine_crash = make_machine(gfxdecode, interrupt_gen_irq, 2, 2, VIDEO_DIRTY_LINES,
                                                generic_vh_start, generic_vh_shutdown, crash_video_update);
// Shares Crash's picture routine but raises its interrupt through a routine of its own.
MachineDescription machine_ripcord = make_machine(gfxdecode, ripcord_interrupt, 1, 2, VIDEO_DIRTY_LINES,
                                                  generic_vh_start, generic_vh_shutdown, crash_video_update);

namespace {

// Eight 0x200-byte pieces from `base`; the last one also at 0xFE00 when the
// program does not already end there.
#define PROGRAM_PIECES(g, base)                                                                                  \
    ROM_LOAD(#g ".81.0", (base) + 0x000, 0x200, 0), ROM_LOAD(#g ".81.1", (base) + 0x200, 0x200, 0),            \
        ROM_LOAD(#g ".81.2", (base) + 0x400, 0x200, 0), ROM_LOAD(#g ".81.3", (base) + 0x600, 0x200, 0),        \
        ROM_LOAD(#g ".81.4", (base) + 0x800, 0x200, 0), ROM_LOAD(#g ".81.5", (base) + 0xA00, 0x200, 0),        \
        ROM_LOAD(#g ".81.6", (base) + 0xC00, 0x200, 0), ROM_LOAD(#g ".81.7", (base) + 0xE00, 0x200, 0)

#define CIRCUS_ROMS(g)                                                                                         \
    const RomModule rom_##g[] = {ROM_REGION(0x10000, MEMREGION_CPU1),                                          \
                                 PROGRAM_PIECES(g, 0x1000),                                                    \
                                 ROM_RELOAD(0xFE00, 0x200),                                                    \
                                 ROM_REGION(0x800, MEMREGION_GFX1 | MEMREGION_DISPOSE),                        \
                                 ROM_LOAD(#g ".89.0", 0x0000, 0x400, 0),                                       \
                                 ROM_LOAD(#g ".89.1", 0x0400, 0x400, 0),                                       \
                                 ROM_REGION(0x200, MEMREGION_GFX2 | MEMREGION_DISPOSE),                        \
                                 ROM_LOAD(#g ".8a.0", 0x0000, 0x200, 0),                                       \
                                 ROM_LIST_END()};

// Robot Bowl is written out below instead, as its pieces run from 0xF000 to 0xFFFF and cover the
// vectors without a reload, and its GFX2 file is smaller.
CIRCUS_ROMS(circus)
CIRCUS_ROMS(crash)
CIRCUS_ROMS(ripcord)

const RomModule rom_robotbwl[] = {ROM_REGION(0x10000, MEMREGION_CPU1),
                                  PROGRAM_PIECES(robotbwl, 0xF000),
                                  ROM_REGION(0x800, MEMREGION_GFX1 | MEMREGION_DISPOSE),
                                  ROM_LOAD("robotbwl.89.0", 0x0000, 0x400, 0),
                                  ROM_LOAD("robotbwl.89.1", 0x0400, 0x400, 0),
                                  ROM_REGION(0x20, MEMREGION_GFX2 | MEMREGION_DISPOSE),
                                  ROM_LOAD("robotbwl.8a.0", 0x0000, 0x20, 0),
                                  ROM_LIST_END()};

#undef CIRCUS_ROMS
#undef PROGRAM_PIECES

}  // namespace

// A const object at namespace scope is private to its source file by default; the extern makes the
// entry visible to the rest of the program.
extern const GameEntry driver_circus = {"circus", &driver_root, "circus", "Circus", "1977", "Exidy",
                                        &machine_circus, input_ports_circus, nullptr, rom_circus, GAME_SOUND_INEXACT};
// The one entry of the four with an init routine.
extern const GameEntry driver_robotbwl = {"circus", &driver_root, "robotbwl", "Robot Bowl", "1977", "Exidy",
                                          &machine_robotbwl, input_ports_circus_relatives, robotbwl_init,
                                          rom_robotbwl, GAME_SOUND_INEXACT};
extern const GameEntry driver_crash = {"circus", &driver_root, "crash", "Crash", "1979", "Exidy", &machine_crash,
                                       input_ports_circus_relatives, nullptr, rom_crash, GAME_SOUND_INEXACT};
extern const GameEntry driver_ripcord = {"circus", &driver_root, "ripcord", "Rip Cord", "1977", "Exidy",
                                         &machine_ripcord, input_ports_circus_relatives, nullptr, rom_ripcord,
                                         GAME_BROKEN};
