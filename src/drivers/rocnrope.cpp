// Roc'n Rope board: an M6809 at 2.048 MHz taking a gated IRQ each frame
// through vectors its program rewrites, a character layer in the generic
// dirty-cell bitmap, 32 sprites, the Konami colour-PROM palette with the
// characters on the sprites' 16 colours, and the Time Pilot sound board.
// Roc'n Rope and the Kosuka set. No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/rocnrope.h"

#include "boardsound/timeplt.h"
#include "boardvideo/rocnrope.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Describes a one-program board with a borrowed sound section, and the two game entries that share
// it. The main program writes characters and colours through the generic video handlers, which the
// generic start and stop routines support, and keeps its sprites in two separate blocks of RAM.
// For sound it has a latch at 0x8100 and a trigger at 0x8081, and the processor and AY8910 setup
// that answer come from the Time Pilot board. The frame IRQ is requested once per frame and
// depends on the enable latch at 0x8087.
const ReadRange rocnrope_readmem[] = {
    {0x3000, 0x3000, read_input_port_4_r},
    {0x3080, 0x3080, read_input_port_0_r},
    {0x3081, 0x3081, read_input_port_1_r},
    {0x3082, 0x3082, read_input_port_2_r},
    {0x3083, 0x3083, read_input_port_3_r},
    {0x3100, 0x3100, read_input_port_5_r},
    {0x4000, 0x5FFF, MAP_RAM},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// The registers from 0x8000 to 0x818D lie inside the ROM range 0x6000-0xFFFF, so they are listed
// ahead of it; keep that order. Each sprite block is 0x40 bytes, two for each of the 32 sprites,
// and spriteram_size is taken from the second block alone. The vector window at 0x8182-0x818D is
// twelve bytes, room for six two-byte M6809 vectors.
const WriteRange rocnrope_writemem[] = {
    {0x4000, 0x403F, MAP_RAM, &spriteram2},
    {0x4040, 0x43FF, MAP_RAM},
    {0x4400, 0x443F, MAP_RAM, &spriteram, &spriteram_size},
    {0x4440, 0x47FF, MAP_RAM},
    {0x4800, 0x4BFF, generic_colorram_w, &colorram},
    {0x4C00, 0x4FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x5000, 0x5FFF, MAP_RAM},
    {0x8000, 0x8000, watchdog_kick_w},
    {0x8080, 0x8080, rocnrope_flipscreen_w},
    {0x8081, 0x8081, timeplt_sound_irq_trigger_w},
    {0x8082, 0x8084, MAP_NOP},
    {0x8087, 0x8087, irq_enable_latch_w},
    {0x8100, 0x8100, write_sound_latch1_w},
    {0x8182, 0x818D, rocnrope_interrupt_vector_w},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// Four planes: the two halves of the region, two bits from each byte.
constexpr GraphicsLayout rocnrope_layout(uint16_t size, uint32_t total, uint32_t half) {
    // The half argument is in bytes and is turned into bits for the plane offsets. For characters,
    // 0x2000 * 8 = 65536, so planes 0 and 1 are at bits 65540 and 65536 in the second half, and
    // planes 2 and 3 are at bits 4 and 0 in the first.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = 4;
    l.planeoffset[0] = half * 8 + 4;
    l.planeoffset[1] = half * 8;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    // Each byte holds four pixels, and the next four columns begin 64 bits, or 8 bytes, later.
    // Pixel 5 therefore has offset 65. A 16-pixel sprite has four such groups, starting at 0, 64,
    // 128 and 192.
    for (int q = 0; q < size / 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // The lower eight rows start 32 bytes after the upper eight, so row 9 is at 256 + 8 = 264.
    // Characters get these entries too, but their height of 8 leaves them unused.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    // A character takes 16 bytes in each half and a sprite 64. So 512 characters fill 0x2000 bytes
    // and 256 sprites fill 0x4000, exactly the half sizes passed in below.
    l.charincrement = size == 8 ? 128 : 512;
    return l;
}

constexpr GraphicsLayout char_layout = rocnrope_layout(8, 512, 0x2000);
constexpr GraphicsLayout sprite_layout = rocnrope_layout(16, 256, 0x4000);

// Characters use table entries 0 to 255 and sprites 256 to 511, each as 16 sets of 16. These
// ranges must agree with color_table_len.
const GraphicsDecodeEntry rocnrope_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0, &sprite_layout, 16 * 16, 16},
    {},
};

constexpr MachineDescription make_rocnrope() {
    MachineDescription m;
    // One interrupt call is made per frame; the program can hold it off through the latch at
    // 0x8087.
    m.cpu[0] = CpuSlot{CPU_M6809, 2048000, rocnrope_readmem, rocnrope_writemem, nullptr, nullptr, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    // The whole slot is taken from the Time Pilot sound board, so a change there also reaches this
    // game. Its program is loaded into MEMREGION_CPU2 by the ROM lists.
    m.cpu[1] = timeplt_sound_cpu;
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = rocnrope_gfxdecodeinfo;
    m.total_colors = 32;
    // The table has 256 character entries followed by 256 sprite entries, though they select among
    // only 32 colours.
    m.color_table_len = 16 * 16 + 16 * 16;
    m.vh_init_palette = rocnrope_palette_setup;
    m.video_attributes = 0;
    // Start and stop belong together with generic_videoram_w and generic_colorram_w in the write
    // map, which share the generic bitmap and its dirty cells; replace them as a group.
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = rocnrope_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &timeplt_ay8910_interface};
    return m;
}

using namespace port_templates;

// Controls are active low: the idle value equals the mask, so a port reads 0xFF at rest and 0xFE
// with left held. The macro opens its own port, so each use adds one to the port count.
#define ROCNROPE_PLAYER(p)                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_FOUR_WAY | p),                                            \
        bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_FOUR_WAY | p), bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_FOUR_WAY | p),   \
        bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_FOUR_WAY | p), bit(0x10, 0x10, IPT_BUTTON1 | p),                   \
        bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// Ports 0 to 3 are read at 0x3080 to 0x3083, port 4 at 0x3000 and port 5 at 0x3100, so the order
// here must match the read map. Port 4 defaults to 0x7B: three lives, upright, Easy 1, demo sounds
// on. Port 5 defaults to 0x3F. Some switch values have no choice, such as 0x06 for First Bonus.
const InputPortTemplate input_ports_rocnrope[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    ROCNROPE_PLAYER(IPF_PLAYER1),
    ROCNROPE_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Disabled"),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"),
    choice(0x02, "4"),
    choice(0x01, "5"),
    choice(0x00, "255", IPF_CHEAT_ONLY),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x78, 0x78, "Difficulty"),
    choice(0x78, "Easy 1"),
    choice(0x70, "Easy 2"),
    choice(0x68, "Easy 3"),
    choice(0x60, "Easy 4"),
    choice(0x58, "Normal 1"),
    choice(0x50, "Normal 2"),
    choice(0x48, "Normal 3"),
    choice(0x40, "Normal 4"),
    choice(0x38, "Normal 5"),
    choice(0x30, "Normal 6"),
    choice(0x28, "Normal 7"),
    choice(0x20, "Normal 8"),
    choice(0x18, "Difficult 1"),
    choice(0x10, "Difficult 2"),
    choice(0x08, "Difficult 3"),
    choice(0x00, "Difficult 4"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x07, 0x07, "First Bonus"),
    choice(0x07, "20000"),
    choice(0x05, "30000"),
    choice(0x04, "40000"),
    choice(0x03, "50000"),
    choice(0x02, "60000"),
    choice(0x01, "70000"),
    choice(0x00, "80000"),
    label(0x38, 0x38, "Repeated Bonus"),
    choice(0x38, "40000"),
    choice(0x18, "50000"),
    choice(0x10, "60000"),
    choice(0x08, "70000"),
    choice(0x00, "80000"),
    label(0x40, 0x00, "Grant Repeated Bonus"),
    choice(0x40, "No"),
    choice(0x00, "Yes"),
    label(0x80, 0x00, "Unknown DSW 8"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef ROCNROPE_PLAYER

// Both game entries point at this one object, so a change to it affects the parent and the clone
// alike.
MachineDescription machine_rocnrope = make_rocnrope();

namespace {

// The parent's list; the clone names its own first four program files.
#define ROCNROPE_SET(p1, p2, p3, p4)                                                                       \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(p1, 0x6000, 0x2000, 0), ROM_LOAD(p2, 0x8000, 0x2000, 0), \
        ROM_LOAD(p3, 0xA000, 0x2000, 0), ROM_LOAD(p4, 0xC000, 0x2000, 0),                                  \
        ROM_LOAD("rnr_h5.vid", 0xE000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                   \
        ROM_LOAD("rnr_7a.snd", 0x0000, 0x1000, 0), ROM_LOAD("rnr_8a.snd", 0x1000, 0x1000, 0),              \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("rnr_h12.vid", 0x0000, 0x2000, 0), \
        ROM_LOAD("rnr_h11.vid", 0x2000, 0x2000, 0), ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), \
        ROM_LOAD("rnr_a11.vid", 0x0000, 0x2000, 0), ROM_LOAD("rnr_a12.vid", 0x2000, 0x2000, 0),            \
        ROM_LOAD("rnr_a9.vid", 0x4000, 0x2000, 0), ROM_LOAD("rnr_a10.vid", 0x6000, 0x2000, 0),             \
        ROM_REGION(0x0220, MEMREGION_PROMS), ROM_LOAD("a17_prom.bin", 0x0000, 0x0020, 0),                  \
        ROM_LOAD("b16_prom.bin", 0x0020, 0x0100, 0), ROM_LOAD("rocnrope.pr3", 0x0120, 0x0100, 0)

// The four names fill 0x6000 to 0xDFFF in order, and the file at 0xE000, which covers the CPU
// vectors, is common to both sets. The PROM region is 0x20 + 0x100 + 0x100 = 0x220 bytes, packed
// without gaps.
const RomModule rom_rocnrope[] = {ROCNROPE_SET("rr1.1h", "rr2.2h", "rr3.3h", "rr4.4h"), ROM_LIST_END()};
const RomModule rom_rocnropk[] = {ROCNROPE_SET("rnr_h1.vid", "rnr_h2.vid", "rnr_h3.vid", "rnr_h4.vid"),
                                  ROM_LIST_END()};

#undef ROCNROPE_SET

}  // namespace

// The name argument becomes both the set's string and the driver_ symbol, so it must be a plain
// identifier. The macro supplies the closing semicolon itself.
#define VORN_GAME(parent, name, desc, year, maker, rom)                                                        \
    extern const GameEntry driver_##name = {"rocnrope", parent, #name, desc, year, maker, &machine_rocnrope,   \
                                            input_ports_rocnrope, nullptr, rom, 6};

// The parent entry comes first because the clone takes its address.
VORN_GAME(&driver_root, rocnrope, "Roc'n Rope", "1983", "Konami", rom_rocnrope)
VORN_GAME(&driver_rocnrope, rocnropk, "Roc'n Rope (Kosuka)", "1983", "Konami + Kosuka", rom_rocnropk)

#undef VORN_GAME
