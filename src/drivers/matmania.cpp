// The Mat Mania and Mania Challenge boards: a 6502 at 1.5 MHz runs the game.
// Mat Mania's audio CPU is a 6502 with two AY-3-8910s and a DAC; Mania
// Challenge's a 6809 with a YM3526 and a DAC, beside a 68705 that trades
// bytes with the main CPU through a latch in each direction.
#include "drivers/matmania.h"

#include "boardlogic/matmania.h"
#include "boardvideo/matmania.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// The rows both main CPU maps share. The work and video RAM reads back as one plain block,
// although the write side splits it into many rows. The macro has no trailing comma, so its user
// supplies one.
#define MATMANIA_READS                                                                                     \
    {0x0000, 0x27FF, MAP_RAM}, {0x3000, 0x3000, read_input_port_0_r}, {0x3010, 0x3010, read_input_port_1_r}, \
        {0x3020, 0x3020, read_input_port_2_r}, {0x3030, 0x3030, read_input_port_3_r}

const ReadRange matmania_readmem[] = {
    MATMANIA_READS,
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};
// Adds the main CPU's side of the 68705 link: 0x3040 reads the byte from the microcontroller and
// 0x3041 its status.
const ReadRange maniach_readmem[] = {
    MATMANIA_READS,
    {0x3040, 0x3040, maniach_mcu_r},
    {0x3041, 0x3041, maniach_mcu_status_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

#undef MATMANIA_READS

// The pointers after a handler receive the row's base address and, where given, its size, which
// gives other code access to these areas; resizing a row therefore changes what that code sees.
// Sprite RAM, for instance, is 0x7DF - 0x780 + 1 = 96 bytes. 0x3000 and 0x3020 store page select
// and scroll on writes but read as input ports, so the CPU cannot read back what it wrote there.
#define MATMANIA_WRITES                                                                                   \
    {0x0000, 0x077F, MAP_RAM}, {0x0780, 0x07DF, MAP_RAM, &spriteram, &spriteram_size},                    \
        {0x1000, 0x13FF, MAP_RAM, &matmania_videoram2, &matmania_videoram2_size},                         \
        {0x1400, 0x17FF, MAP_RAM, &matmania_colorram2},                                                    \
        {0x2000, 0x21FF, generic_videoram_w, &videoram, &videoram_size},                                   \
        {0x2200, 0x23FF, generic_colorram_w, &colorram},                                                   \
        {0x2400, 0x25FF, matmania_videoram3_w, &matmania_videoram3, &matmania_videoram3_size},             \
        {0x2600, 0x27FF, matmania_colorram3_w, &matmania_colorram3},                                       \
        {0x3000, 0x3000, MAP_RAM, &matmania_pageselect}, {0x3020, 0x3020, MAP_RAM, &matmania_scroll},       \
        {0x3050, 0x307F, matmania_palette_ram_w, &palette_ram}

// The sound command at 0x3010 stays outside the shared rows because the two boards use different
// handlers for it, matching their different audio CPUs.
const WriteRange matmania_writemem[] = {
    MATMANIA_WRITES,
    {0x3010, 0x3010, matmania_sh_command_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};
// 0x3040 carries bytes to the 68705, the opposite direction from the read at the same address.
// Writes to 0x3030 are accepted and dropped.
const WriteRange maniach_writemem[] = {
    MATMANIA_WRITES,
    {0x3010, 0x3010, maniach_sh_command_w},
    {0x3030, 0x3030, MAP_NOP},
    {0x3040, 0x3040, maniach_mcu_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

#undef MATMANIA_WRITES

// The main CPU's command arrives through sound latch 1, read here at 0x2007.
const ReadRange matmania_sound_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x2007, 0x2007, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// Each AY-3-8910 has its data port at the lower address and its address port one above, so the
// pairs must not be "tidied" into the usual address-first order.
const WriteRange matmania_sound_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x2000, 0x2000, AY8910_data_0_w},
    {0x2001, 0x2001, AY8910_address_0_w},
    {0x2002, 0x2002, AY8910_data_1_w},
    {0x2003, 0x2003, AY8910_address_1_w},
    {0x2004, 0x2004, matmania_dac_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The same sound latch as on Mat Mania, but read at 0x2004, an address that board uses for writing
// its DAC.
const ReadRange maniach_sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x2004, 0x2004, read_sound_latch1_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};
// The YM3526 is driven through the YM3812 handlers, with the address port first and the data port
// next. The DAC handler is shared with Mat Mania and sits at 0x2002 here.
const WriteRange maniach_sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x2000, 0x2000, YM3812_address_0_w},
    {0x2001, 0x2001, YM3812_data_0_w},
    {0x2002, 0x2002, matmania_dac_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Ports A to C are at addresses 0 to 2, RAM runs from 0x10 to 0x7F and the program from 0x80. The
// ROM file is loaded from address 0, but its first 0x80 bytes are hidden behind the ports and RAM.
const ReadRange mcu_readmem[] = {
    {0x0000, 0x0000, maniach_68705_port_a_r},
    {0x0001, 0x0001, maniach_68705_port_b_r},
    {0x0002, 0x0002, maniach_68705_port_c_r},
    {0x0010, 0x007F, MAP_RAM},
    {0x0080, 0x07FF, MAP_ROM},
    {},
};
// The data direction registers at 4 to 6 have handlers here and no rows in mcu_readmem. As on any
// 68705, they decide which port bits are outputs, so the port handlers need both kinds of write.
const WriteRange mcu_writemem[] = {
    {0x0000, 0x0000, maniach_68705_port_a_w},
    {0x0001, 0x0001, maniach_68705_port_b_w},
    {0x0002, 0x0002, maniach_68705_port_c_w},
    {0x0004, 0x0004, maniach_68705_ddr_a_w},
    {0x0005, 0x0005, maniach_68705_ddr_b_w},
    {0x0006, 0x0006, maniach_68705_ddr_c_w},
    {0x0010, 0x007F, MAP_RAM},
    {0x0080, 0x07FF, MAP_ROM},
    {},
};

// Each character has 8 bytes in each of three planes. Character 5, plane 0, pixel (2, 3) is at bit
// 131072 + 5 * 64 + 24 + 2 = 131418, in byte 0x402B of the region, or byte 0x2B of the third file.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 3;
    // 1024 characters of 8 bytes make 0x2000 bytes, or 65536 bits, per plane, which is one file.
    // Plane 0 comes from the last file and plane 2 from the first.
    l.planeoffset[0] = 131072;
    l.planeoffset[1] = 65536;
    l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// Tiles and sprites on both boards share this 16 x 16 shape and differ in count and plane
// positions. The plane offsets are in bits and must agree with the count: total * 256 is the size
// of a plane.
constexpr GraphicsLayout make_tile_layout(uint32_t total, uint32_t p0, uint32_t p1, uint32_t p2) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 3;
    l.planeoffset[0] = p0;
    l.planeoffset[1] = p1;
    l.planeoffset[2] = p2;
    // A tile is stored as two 8-pixel columns of 16 bytes, the right one first. Pixel (0, 0) is
    // therefore at bit 128, in byte 16, and pixel (8, 0) at bit 0.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    // One byte per row, since the two halves of a row lie 16 bytes apart and not side by side.
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
// 512 tiles of 32 bytes take 0x4000 bytes, or 131072 bits, per plane: one file each.
constexpr GraphicsLayout mm_tile_layout = make_tile_layout(512, 262144, 131072, 0);
// 3584 sprites of 32 bytes take 0x1C000 bytes, or 917504 bits, per plane, so a plane spans seven
// of the 21 sprite files. Plane 0 starts at byte 0x38000, with "kk-00".
constexpr GraphicsLayout mm_sprite_layout = make_tile_layout(3584, 1835008, 917504, 0);
// Twice as many tiles as Mat Mania, so a plane is 0x8000 bytes, or 262144 bits.
constexpr GraphicsLayout mc_tile_layout = make_tile_layout(1024, 524288, 262144, 0);
// Same size as Mat Mania's sprites, but with the planes in the opposite order: plane 0 comes from
// the first seven files. Using one board's layout for the other would exchange the colour bits 0
// and 2 and give wrong colours.
constexpr GraphicsLayout mc_sprite_layout = make_tile_layout(3584, 0, 917504, 1835008);

// Three planes make 8 colours a set, so characters use colours 0-31 (4 x 8), tiles 32-63 and
// sprites 64-79 (2 x 8). These are the 80 colours that make_machine declares.
const GraphicsDecodeEntry matmania_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 4},
    {MEMREGION_GFX2, 0, &mm_tile_layout, 32, 4},
    {MEMREGION_GFX3, 0, &mm_sprite_layout, 64, 2},
    {},
};
// The colour ranges and the character layout are those of Mat Mania; the tile and sprite layouts
// differ.
const GraphicsDecodeEntry maniach_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 4},
    {MEMREGION_GFX2, 0, &mc_tile_layout, 32, 4},
    {MEMREGION_GFX3, 0, &mc_sprite_layout, 64, 2},
    {},
};

const AY8910Config matmania_ay8910 = {2, 1500000, {30, 30}, {}, {}, {}, {}};
// Used by both boards, so changing this level alters the balance against the AY-3-8910s of one and
// the YM3526 of the other.
const DACConfig matmania_dac = {1, {40}};
// The chip's interrupt goes to maniach_ym3526_irq. The audio CPU's slot in make_machine has no
// periodic interrupt, so its music timing cannot come from there.
const YM3812Config maniach_ym3526 = {1, 3600000, {60}, {maniach_ym3526_irq}};

// Builds either board: the flag picks the memory maps, the audio side, the slicing, the graphics
// layouts and the screen update, and everything else is common.
MachineDescription make_machine(bool maniach) {
    MachineDescription m;
    // The main CPU is the same on both boards, down to its one IRQ per frame; only its memory maps
    // differ.
    m.cpu[0] = CpuSlot{CPU_M6502, 1500000, maniach ? maniach_readmem : matmania_readmem,
                       maniach ? maniach_writemem : matmania_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    if (maniach) {
        // The null generator with a count of 0 means no timed interrupts for this CPU, in contrast
        // to the 15 NMIs a frame of Mat Mania's audio CPU.
        m.cpu[1] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 1500000, maniach_sound_readmem, maniach_sound_writemem,
                           nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr};
        // This third CPU exists on Mania Challenge alone; on the other board the slot keeps its
        // default value. Its generator is interrupt_gen_none, so no interrupt is raised by the
        // frame timer.
        m.cpu[2] = CpuSlot{CPU_M68705, 500000, mcu_readmem, mcu_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                           nullptr, 0, nullptr};
    } else {
        // 15 NMIs a frame at 60 frames make 900 a second, or one about every 1333 cycles at 1.2
        // MHz. The rate follows frames_per_second.
        m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1200000, matmania_sound_readmem, matmania_sound_writemem,
                           nullptr, nullptr, interrupt_gen_nmi, 15, nullptr, 0, nullptr};
    }
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // The main CPU has 1500000 / 60 = 25000 cycles a frame, so 100 slices are 250 cycles each and
    // 10 are 2500. Mania Challenge needs the finer slices because its main CPU and 68705 trade
    // single bytes through latches and wait on each other; coarse slices would make each exchange
    // slow.
    m.cpu_slices_per_frame = maniach ? 100 : 10;
    m.screen_width = 256;
    m.screen_height = 256;
    // Inclusive bounds: 240 of the 256 lines show, with 8 cut off at the top and 8 at the bottom.
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = maniach ? maniach_gfxdecodeinfo : matmania_gfxdecodeinfo;
    m.total_colors = 80;
    m.color_table_len = 80;
    // Sets the starting colours. Later writes to 0x3050-0x307F go through matmania_palette_ram_w
    // and change colours while the game runs, hence the VIDEO_MODIFIES_PALETTE attribute.
    m.vh_init_palette = matmania_palette_init;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = matmania_vh_start;
    m.vh_stop = matmania_vh_stop;
    // Start, stop and palette setup are common to both boards; the drawing itself is not.
    m.vh_update = maniach ? maniach_video_update : matmania_video_update;
    if (maniach)
        m.sound[0] = SoundSlot{SOUND_YM3526, &maniach_ym3526};
    else
        m.sound[0] = SoundSlot{SOUND_AY8910, &matmania_ay8910};
    // The DAC is in slot 1 on both boards, whichever chip occupies slot 0.
    m.sound[1] = SoundSlot{SOUND_DAC, &matmania_dac};
    return m;
}

}  // namespace

// make_machine is not constexpr here, so these objects may be filled in at run time before main.
// The game entries below hold just their addresses, so they do not depend on that order; code that
// reads the contents during its own static initialization would.
MachineDescription machine_matmania = make_machine(false);
MachineDescription machine_maniach = make_machine(true);

using namespace port_templates;

// The low six bits of a player's port, resting at 1 and reading 0 when pressed. The top two bits
// are left to the caller, which puts coins on player 1's port and start buttons on player 2's.
#define MATMANIA_CONTROLS(player)                                                                         \
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (player)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (player)),        \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | (player)), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | (player)),       \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player))

// A switch with no known meaning, still listed so that its bit has a defined default of 1.
#define MATMANIA_UNKNOWN(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0x00, "On")

// All four games use this list, and its groups become ports 0 to 3, read at 0x3000, 0x3010, 0x3020
// and 0x3030. A coin is an impulse of length 1, so holding the key does not hold the bit. Port 3
// mixes switches with the vertical blank bit: the switch defaults add up to 0x03 + 0x0C + 0x10 +
// 0x40 = 0x5F, and 0x80 rests at 0, changing with the blanking period and not with a switch.
const InputPortTemplate input_ports_matmania[] = {
    PORT_START,
    MATMANIA_CONTROLS(0),
    bit(0x40, 0x40, IPT_COIN2 | IPF_IMPULSE | ipf_impulse_length(1)),
    bit(0x80, 0x80, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(1)),
    PORT_START,
    MATMANIA_CONTROLS(IPF_PLAYER2),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x03, "Easy"), choice(0x02, "Medium"), choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    MATMANIA_UNKNOWN(0x04), MATMANIA_UNKNOWN(0x08), MATMANIA_UNKNOWN(0x10), MATMANIA_UNKNOWN(0x20),
    MATMANIA_UNKNOWN(0x40), MATMANIA_UNKNOWN(0x80),
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"), choice(0x01, "1 Coin/3 Credits"),
    label(0x0C, 0x0C, "Coin B"), choice(0x00, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"),
    label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x20, "Cocktail"),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x40, "Off"), choice(0x00, "On"),
    bit(0x80, 0x00, IPT_VBLANK),
    LIST_END,
};

#undef MATMANIA_UNKNOWN
#undef MATMANIA_CONTROLS

namespace {

constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;
// The screen is turned 270 degrees.
constexpr uint32_t ROT270 = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

// Program files load at their CPU addresses, so the last one of each CPU ends at 0xFFFF, where a
// 6502 keeps its vectors. File order within the graphics regions decides the planes, as set by the
// offsets in the layouts. A final argument of 0 records no checksum for that file. The four
// 0x20-byte PROMs sit back to back in one region.
const RomModule rom_matmania[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("k0-03", 0x4000, 0x4000, 0x314ab8a4),
    ROM_LOAD("k1-03", 0x8000, 0x4000, 0x3b3c3f08),
    ROM_LOAD("k2-03", 0xC000, 0x4000, 0x286c0917),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("k4-0", 0x8000, 0x4000, 0x86dab489),
    ROM_LOAD("k5-0", 0xC000, 0x4000, 0x4c41cdba),
    ROM_REGION(0x6000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("ku-02", 0x0000, 0x2000, 0x613c8698),
    ROM_LOAD("kv-02", 0x2000, 0x2000, 0x274ce14b),
    ROM_LOAD("kw-02", 0x4000, 0x2000, 0x7588a9c4),
    ROM_REGION(0xC000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("kt-02", 0x0000, 0x4000, 0x5d817c70),
    ROM_LOAD("ks-02", 0x4000, 0x4000, 0x2e9f3ba0),
    ROM_LOAD("kr-02", 0x8000, 0x4000, 0xb057d3e3),
    ROM_REGION(0x54000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("k6-00", 0x00000, 0x4000, 0x294d0878),
    ROM_LOAD("k7-00", 0x04000, 0x4000, 0x0908c2f5),
    ROM_LOAD("k8-00", 0x08000, 0x4000, 0xae8341e1),
    ROM_LOAD("k9-00", 0x0C000, 0x4000, 0x752ac2c6),
    ROM_LOAD("ka-00", 0x10000, 0x4000, 0),
    ROM_LOAD("kb-00", 0x14000, 0x4000, 0),
    ROM_LOAD("kc-00", 0x18000, 0x4000, 0),
    ROM_LOAD("kd-00", 0x1C000, 0x4000, 0),
    ROM_LOAD("ke-00", 0x20000, 0x4000, 0),
    ROM_LOAD("kf-00", 0x24000, 0x4000, 0),
    ROM_LOAD("kg-00", 0x28000, 0x4000, 0),
    ROM_LOAD("kh-00", 0x2C000, 0x4000, 0),
    ROM_LOAD("ki-00", 0x30000, 0x4000, 0),
    ROM_LOAD("kj-00", 0x34000, 0x4000, 0),
    ROM_LOAD("kk-00", 0x38000, 0x4000, 0),
    ROM_LOAD("kl-00", 0x3C000, 0x4000, 0),
    ROM_LOAD("km-00", 0x40000, 0x4000, 0),
    ROM_LOAD("kn-00", 0x44000, 0x4000, 0),
    ROM_LOAD("ko-00", 0x48000, 0x4000, 0),
    ROM_LOAD("kp-00", 0x4C000, 0x4000, 0),
    ROM_LOAD("kq-00", 0x50000, 0x4000, 0),
    ROM_REGION(0x80, MEMREGION_PROMS),
    ROM_LOAD("matmania.1", 0x00, 0x20, 0x1b58f01f),
    ROM_LOAD("matmania.5", 0x20, 0x20, 0x2029f85f),
    ROM_LOAD("matmania.2", 0x40, 0x20, 0xb6ac1fd5),
    ROM_LOAD("matmania.16", 0x60, 0x20, 0x09325dc2),
    ROM_LIST_END(),
};

// The index gives the load address: file 20 goes to 20 * 0x4000 = 0x50000 and ends at 0x54000, the
// size of the region.
#define MC_SPRITE(name, n) ROM_LOAD(name, 0x4000 * (n), 0x4000, 0)

// Compared with Mat Mania, the audio program starts at 0x4000 and has three files, the tile files
// are twice as long, and a third CPU region holds the 68705's 0x800 bytes. Indices 0-6, 7-13 and
// 14-20 of the sprites form planes 0, 1 and 2.
const RomModule rom_maniach[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("mc-mb2.bin", 0x4000, 0x4000, 0xa6da1ba8),
    ROM_LOAD("mc-ma2.bin", 0x8000, 0x4000, 0x84583323),
    ROM_LOAD("mc-m92.bin", 0xC000, 0x4000, 0xe209a500),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("mc-m50.bin", 0x4000, 0x4000, 0xba415d68),
    ROM_LOAD("mc-m40.bin", 0x8000, 0x4000, 0x2a217ed0),
    ROM_LOAD("mc-m30.bin", 0xC000, 0x4000, 0x95af1723),
    ROM_REGION(0x800, MEMREGION_CPU3),
    ROM_LOAD("01", 0x0000, 0x800, 0x00c7f80c),
    ROM_REGION(0x6000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("mc-m60.bin", 0x0000, 0x2000, 0),
    ROM_LOAD("mc-m70.bin", 0x2000, 0x2000, 0),
    ROM_LOAD("mc-m80.bin", 0x4000, 0x2000, 0),
    ROM_REGION(0x18000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("mc-m01.bin", 0x00000, 0x8000, 0xda558e4d),
    ROM_LOAD("mc-m10.bin", 0x08000, 0x8000, 0x619a02f8),
    ROM_LOAD("mc-m20.bin", 0x10000, 0x8000, 0xa617c6c1),
    ROM_REGION(0x54000, MEMREGION_GFX3 | DISPOSE),
    MC_SPRITE("mc-mc0.bin", 0), MC_SPRITE("mc-md0.bin", 1), MC_SPRITE("mc-me0.bin", 2), MC_SPRITE("mc-mf0.bin", 3),
    MC_SPRITE("mc-mg0.bin", 4), MC_SPRITE("mc-mh0.bin", 5), MC_SPRITE("mc-mi0.bin", 6), MC_SPRITE("mc-mj0.bin", 7),
    MC_SPRITE("mc-mk0.bin", 8), MC_SPRITE("mc-ml0.bin", 9), MC_SPRITE("mc-mm0.bin", 10), MC_SPRITE("mc-mn0.bin", 11),
    MC_SPRITE("mc-mo0.bin", 12), MC_SPRITE("mc-mp0.bin", 13), MC_SPRITE("mc-mq0.bin", 14), MC_SPRITE("mc-mr0.bin", 15),
    MC_SPRITE("mc-ms0.bin", 16), MC_SPRITE("mc-mt0.bin", 17), MC_SPRITE("mc-mu0.bin", 18), MC_SPRITE("mc-mv0.bin", 19),
    MC_SPRITE("mc-mw0.bin", 20),
    ROM_REGION(0x80, MEMREGION_PROMS),
    ROM_LOAD("prom.2", 0x00, 0x20, 0x32db2cf4),
    ROM_LOAD("prom.16", 0x20, 0x20, 0x18836d26),
    ROM_LOAD("prom.3", 0x40, 0x20, 0xc7925311),
    ROM_LOAD("prom.17", 0x60, 0x20, 0x41f51d49),
    ROM_LIST_END(),
};

#undef MC_SPRITE

// The other sets: the same layouts, files named by the region scheme.
#define MATMANIA_CLONE_FILES(game, region, count, step, length)                                                    \
    ROM_LOAD(#game "." #region ".0", 0 * (step), length, 0), ROM_LOAD(#game "." #region ".1", 1 * (step), length, 0), \
        ROM_LOAD(#game "." #region ".2", 2 * (step), length, 0)

// The 21 sprite files of a set, 0x4000 bytes apart and filling 0x54000 bytes. The game name is
// turned into a string, so SPRITES(excthour) begins with "excthour.8b.0". Both boards can share it
// because their sprite regions differ in plane order, which the layouts handle, and not in size.
#define SPRITES(game)                                                                                      \
    ROM_LOAD(#game ".8b.0", 0x00000, 0x4000, 0), ROM_LOAD(#game ".8b.1", 0x04000, 0x4000, 0),             \
        ROM_LOAD(#game ".8b.2", 0x08000, 0x4000, 0), ROM_LOAD(#game ".8b.3", 0x0C000, 0x4000, 0),         \
        ROM_LOAD(#game ".8b.4", 0x10000, 0x4000, 0), ROM_LOAD(#game ".8b.5", 0x14000, 0x4000, 0),         \
        ROM_LOAD(#game ".8b.6", 0x18000, 0x4000, 0), ROM_LOAD(#game ".8b.7", 0x1C000, 0x4000, 0),         \
        ROM_LOAD(#game ".8b.8", 0x20000, 0x4000, 0), ROM_LOAD(#game ".8b.9", 0x24000, 0x4000, 0),         \
        ROM_LOAD(#game ".8b.10", 0x28000, 0x4000, 0), ROM_LOAD(#game ".8b.11", 0x2C000, 0x4000, 0),       \
        ROM_LOAD(#game ".8b.12", 0x30000, 0x4000, 0), ROM_LOAD(#game ".8b.13", 0x34000, 0x4000, 0),       \
        ROM_LOAD(#game ".8b.14", 0x38000, 0x4000, 0), ROM_LOAD(#game ".8b.15", 0x3C000, 0x4000, 0),       \
        ROM_LOAD(#game ".8b.16", 0x40000, 0x4000, 0), ROM_LOAD(#game ".8b.17", 0x44000, 0x4000, 0),       \
        ROM_LOAD(#game ".8b.18", 0x48000, 0x4000, 0), ROM_LOAD(#game ".8b.19", 0x4C000, 0x4000, 0),       \
        ROM_LOAD(#game ".8b.20", 0x50000, 0x4000, 0)

// Runs on machine_matmania, so load addresses, lengths and region sizes must stay equal to those
// in rom_matmania; the file names are what differs.
const RomModule rom_excthour[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("excthour.81.0", 0x4000, 0x4000, 0),
    ROM_LOAD("excthour.81.1", 0x8000, 0x4000, 0),
    ROM_LOAD("excthour.81.2", 0xC000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("excthour.82.0", 0x8000, 0x4000, 0),
    ROM_LOAD("excthour.82.1", 0xC000, 0x4000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | DISPOSE),
    MATMANIA_CLONE_FILES(excthour, 89, 3, 0x2000, 0x2000),
    ROM_REGION(0xC000, MEMREGION_GFX2 | DISPOSE),
    MATMANIA_CLONE_FILES(excthour, 8a, 3, 0x4000, 0x4000),
    ROM_REGION(0x54000, MEMREGION_GFX3 | DISPOSE),
    SPRITES(excthour),
    ROM_REGION(0x80, MEMREGION_PROMS),
    ROM_LOAD("excthour.91.0", 0x00, 0x20, 0),
    ROM_LOAD("excthour.91.1", 0x20, 0x20, 0),
    ROM_LOAD("excthour.91.2", 0x40, 0x20, 0),
    ROM_LOAD("excthour.91.3", 0x60, 0x20, 0),
    ROM_LIST_END(),
};

// Follows rom_maniach region by region, including the 68705 program. Its tile files are 0x8000
// bytes apart, against 0x4000 in rom_excthour, as the 1024-tile layout requires.
const RomModule rom_maniach2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("maniach2.81.0", 0x4000, 0x4000, 0),
    ROM_LOAD("maniach2.81.1", 0x8000, 0x4000, 0),
    ROM_LOAD("maniach2.81.2", 0xC000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("maniach2.82.0", 0x4000, 0x4000, 0),
    ROM_LOAD("maniach2.82.1", 0x8000, 0x4000, 0),
    ROM_LOAD("maniach2.82.2", 0xC000, 0x4000, 0),
    ROM_REGION(0x800, MEMREGION_CPU3),
    ROM_LOAD("maniach2.83.0", 0x0000, 0x800, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | DISPOSE),
    MATMANIA_CLONE_FILES(maniach2, 89, 3, 0x2000, 0x2000),
    ROM_REGION(0x18000, MEMREGION_GFX2 | DISPOSE),
    MATMANIA_CLONE_FILES(maniach2, 8a, 3, 0x8000, 0x8000),
    ROM_REGION(0x54000, MEMREGION_GFX3 | DISPOSE),
    SPRITES(maniach2),
    ROM_REGION(0x80, MEMREGION_PROMS),
    ROM_LOAD("maniach2.91.0", 0x00, 0x20, 0),
    ROM_LOAD("maniach2.91.1", 0x20, 0x20, 0),
    ROM_LOAD("maniach2.91.2", 0x40, 0x20, 0),
    ROM_LOAD("maniach2.91.3", 0x60, 0x20, 0),
    ROM_LIST_END(),
};

#undef SPRITES
#undef MATMANIA_CLONE_FILES

}  // namespace

extern const GameEntry driver_matmania = {"matmania", &driver_root, "matmania", "Mat Mania", "1985",
                                          "Technos (Taito America license)", &machine_matmania,
                                          input_ports_matmania, nullptr, rom_matmania, ROT270};
// A variant of Mat Mania: it names driver_matmania as its parent and shares the machine and
// inputs, so the ROM set is the difference that matters when it runs.
extern const GameEntry driver_excthour = {"matmania", &driver_matmania, "excthour", "Exciting Hour", "1985",
                                          "Technos (Taito license)", &machine_matmania, input_ports_matmania, nullptr,
                                          rom_excthour, ROT270};
// Has driver_root as parent although it shares Mat Mania's input list, since the machine is a
// different one. No game here needs an init function, so that field is null in all four entries.
extern const GameEntry driver_maniach = {"matmania", &driver_root, "maniach", "Mania Challenge (set 1)", "1986",
                                         "Technos (Taito America license)", &machine_maniach, input_ports_matmania,
                                         nullptr, rom_maniach, ROT270};
// Its parent is the first Mania Challenge set, whose machine and inputs it reuses with its own ROM
// list.
extern const GameEntry driver_maniach2 = {"matmania", &driver_maniach, "maniach2", "Mania Challenge (set 2)", "1986",
                                          "Technos (Taito America license)", &machine_maniach, input_ports_matmania,
                                          nullptr, rom_maniach2, ROT270};
