// The Double Dragon boards: a main HD6309 at 3.58 MHz with a banked ROM
// window; a sub CPU (HD63701, HD6309 on the bootleg, Z80 on Double Dragon
// II) working on the sprite list in shared RAM; an audio CPU (HD6309 or
// Z80) with a YM2151 and two ADPCM voices or an OKIM6295.
#include "drivers/ddragon.h"

#include "boardvideo/ddragon.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// One read map serves both write maps, since the palette lies in plain RAM ranges here whichever
// address it has. Address 0x3802 has a handler of its own, so input ports 2 and 3 are read one
// address later, at 0x3803 and 0x3804. The window at 0x4000 shows whichever bank was last chosen
// through 0x3808.
const ReadRange main_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2FFF, ddragon_shared_ram_r},
    {0x3000, 0x37FF, MAP_RAM},
    {0x3800, 0x3800, read_input_port_0_r},
    {0x3801, 0x3801, read_input_port_1_r},
    {0x3802, 0x3802, ddragon_port4_busy_r},
    {0x3803, 0x3803, read_input_port_2_r},
    {0x3804, 0x3804, read_input_port_3_r},
    {0x3805, 0x3FFF, MAP_RAM},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The part of the write map that both boards share. It runs from 0x1800 to 0x380F without a gap,
// so a map using it must cover what lies below and resume at 0x3810. The scroll bytes at 0x3809
// and 0x380A are plain RAM with a pointer, so a write has no side effect and the video code picks
// the value up through the pointer.
#define DDRAGON_COMMON_WRITES                                                                             \
    {0x1800, 0x1FFF, MAP_RAM, &videoram, &videoram_size},                                                 \
        {0x2000, 0x2FFF, ddragon_shared_ram_w, &ddragon_shared_ram},                                      \
        {0x3000, 0x37FF, ddragon_bgvideoram_w, &ddragon_bgvideoram}, {0x3800, 0x3807, MAP_RAM},            \
        {0x3808, 0x3808, ddragon_bankswitch_w}, {0x3809, 0x3809, MAP_RAM, &ddragon_scrollx_lo},          \
        {0x380A, 0x380A, MAP_RAM, &ddragon_scrolly_lo}, {0x380B, 0x380D, MAP_RAM},                        \
        {0x380E, 0x380E, ddragon_sound_command_w}, {0x380F, 0x380F, ddragon_forced_irq_w}

// The palette is split into a low and a high half of 0x200 bytes, and a colour takes one byte from
// each. Colour 128, the first sprite colour, is at 0x1080 and 0x1280.
const WriteRange main_writemem1[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x11FF, palette_ram_xbgr_lo_w, &palette_ram},
    {0x1200, 0x13FF, palette_ram_xbgr_hi_w, &palette_ram_upper},
    {0x1400, 0x17FF, MAP_RAM},
    DDRAGON_COMMON_WRITES,
    {0x3810, 0x3FFF, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};
// Double Dragon II has the palette halves at 0x3C00 and 0x3E00, so colour 128 is at 0x3C80 and
// 0x3E80. The area below 0x1800 is then all RAM.
const WriteRange main_writemem2[] = {
    {0x0000, 0x17FF, MAP_RAM},
    DDRAGON_COMMON_WRITES,
    {0x3810, 0x3BFF, MAP_RAM},
    {0x3C00, 0x3DFF, palette_ram_xbgr_lo_w, &palette_ram},
    {0x3E00, 0x3FFF, palette_ram_xbgr_hi_w, &palette_ram_upper},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

#undef DDRAGON_COMMON_WRITES

// The shared 4K appears here at 0x8000 and on the main CPU at 0x2000, so offset 0x123 is 0x8123
// for one and 0x2123 for the other. ROM must reach 0xFFFF because both processors used with this
// map fetch their vectors from the top of memory.
const ReadRange sub_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x8000, 0x8FFF, ddragon_shared_ram_r},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};
// The shared RAM entry carries no pointer, as the main CPU's write map already ties that memory to
// ddragon_shared_ram. A second block here would break the link between the two processors.
const WriteRange sub_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x8000, 0x8FFF, ddragon_shared_ram_w},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};
// The Z80 starts at address 0, so ROM is at the bottom and the shared window moves to 0xC000. The
// ROM file fills 64K, but this map shows it as ROM only up to 0xBFFF.
const ReadRange z80_sub_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, ddragon_shared_ram_r},
    {0xD000, 0xFFFF, MAP_RAM},
    {},
};
const WriteRange z80_sub_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, ddragon_shared_ram_w},
    {0xD000, 0xFFFF, MAP_RAM},
    {},
};

// The latch at 0x1000 carries the command that the main CPU sends through 0x380E. Both YM2151
// addresses return the same status.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1000, read_sound_latch1_r},
    {0x1800, 0x1800, ddragon_adpcm_status_r},
    {0x2800, 0x2801, YM2151_status_0_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// A YM2151 write takes two steps, the register number to 0x2800 and then the value to 0x2801. The
// eight addresses at 0x3800 share one handler, which tells them apart by offset.
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x2800, 0x2800, YM2151_register_port_0_w},
    {0x2801, 0x2801, YM2151_data_port_0_w},
    {0x3800, 0x3807, ddragon_adpcm_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// The OKIM6295 uses the single address 0x9800 both ways, giving its status on a read and taking
// commands on a write.
const ReadRange z80_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8801, 0x8801, YM2151_status_0_r},
    {0x9800, 0x9800, OKIM6295_status_0_r},
    {0xA000, 0xA000, read_sound_latch1_r},
    {},
};
const WriteRange z80_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8800, YM2151_register_port_0_w},
    {0x8801, 0x8801, YM2151_data_port_0_w},
    {0x9800, 0x9800, OKIM6295_data_0_w},
    {},
};

// A character is 32 bytes, so 1024 of them fill the 0x8000-byte region of Double Dragon and 2048
// the 0x10000 bytes of the sequel. A changed ROM size needs a changed total.
constexpr GraphicsLayout make_char_layout(uint32_t total) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    // The four planes lie in one byte, two neighbouring bits to a plane, so a byte holds two
    // pixels.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = 2 * p;
    // Each pair of pixels is a strip of eight bytes, one per row, and the strips follow 64 bits
    // apart. Pixel 2 of row 3 in plane 1 is at 65 + 24 + 2 = 91, which is bit offset 3 of byte 11.
    const uint32_t x[8] = {1, 0, 65, 64, 129, 128, 193, 192};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

// Two planes come from each half of the region, and half is the distance between them in bits. It
// must equal total * 512, as a tile takes 64 bytes in each half: 2048 tiles give 1048576 bits, or
// 0x20000 bytes.
constexpr GraphicsLayout make_tile_layout(uint32_t total, uint32_t half) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    // The first two planes come from the upper half. Within a byte they are four bits apart, so a
    // byte holds two planes of four pixels.
    l.planeoffset[0] = half;
    l.planeoffset[1] = half + 4;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 4;
    // Four strips, each four pixels wide and 16 bytes long, make up the width. Pixel 5 has q = 1
    // and i = 1 and so is at 128 + 3 - 1 = 130.
    for (uint32_t q = 0; q < 4; q++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[4 * q + i] = 128 * q + 3 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout char_layout1 = make_char_layout(1024);
constexpr GraphicsLayout char_layout2 = make_char_layout(2048);
// Sprites fill their regions exactly: 4096 use 0x40000 bytes in each half of 0x80000, and 6144 use
// 0x60000 in each half of 0xC0000.
constexpr GraphicsLayout sprite_layout1 = make_tile_layout(4096, 2097152);
constexpr GraphicsLayout sprite_layout2 = make_tile_layout(6144, 3145728);
constexpr GraphicsLayout tile_layout = make_tile_layout(2048, 1048576);

// Four planes give 16 pens, so eight colour codes take 128 entries. Characters, sprites and tiles
// get 0 to 127, 128 to 255 and 256 to 383, which together are the 384 colours of the machine.
const GraphicsDecodeEntry ddragon_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout1, 0, 8},
    {MEMREGION_GFX2, 0, &sprite_layout1, 128, 8},
    {MEMREGION_GFX3, 0, &tile_layout, 256, 8},
    {},
};
// Only the character and sprite counts grow; the order of the sets and their colour bases are the
// same, so ddragon_video_update can draw both boards.
const GraphicsDecodeEntry ddragon2_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout2, 0, 8},
    {MEMREGION_GFX2, 0, &sprite_layout2, 128, 8},
    {MEMREGION_GFX3, 0, &tile_layout, 256, 8},
    {},
};

// The volume word packs two outputs of 16 bits each, with the pan in the high byte and the level
// in the low byte. The right output is in the upper half, and both have level 60.
const YM2151Config ddragon_ym2151 = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 60) << 16 | (MIXER_PAN_LEFT << 8 | 60)}, {ddragon_ym2151_irq}, {nullptr}};
// Two voices at 8000 Hz read their samples from MEMREGION_SOUND1. The OKIM6295 entry below uses
// the same region number, which works because a machine installs one or the other.
const ADPCMConfig ddragon_adpcm = {2, 8000, MEMREGION_SOUND1, nullptr, {50, 50}};
const OKIM6295Config ddragon2_okim6295 = {1, {8000}, {MEMREGION_SOUND1}, {15}};

// The kind of sub CPU stands for the whole board: z80 also selects the sequel's palette addresses,
// graphics, audio CPU and sample chip in make_machine.
enum class Sub { hd63701, hd6309, z80 };

// Fields not assigned here keep the defaults of MachineDescription. The hd63701 and hd6309 boards
// differ in nothing but the second CPU slot.
MachineDescription make_machine(Sub sub) {
    MachineDescription m;
    const bool dd2 = sub == Sub::z80;
    m.cpu[0] = CpuSlot{CPU_HD6309, 3579545, main_readmem, dd2 ? main_writemem2 : main_writemem1, nullptr, nullptr,
                       ddragon_interrupt, 1, nullptr, 0, nullptr};
    // The sub CPU gets no interrupts from the frame timing, with a count of zero, so any it takes
    // must be raised by a handler. The HD6309 can use the HD63701's maps because both see the same
    // addresses.
    if (sub == Sub::hd63701)
        m.cpu[1] = CpuSlot{CPU_HD63701, 2000000, sub_readmem, sub_writemem, nullptr, nullptr, interrupt_gen_none, 0,
                           nullptr, 0, nullptr};
    else if (sub == Sub::hd6309)
        m.cpu[1] = CpuSlot{CPU_HD6309, 4000000, sub_readmem, sub_writemem, nullptr, nullptr, interrupt_gen_none, 0,
                           nullptr, 0, nullptr};
    else
        m.cpu[1] = CpuSlot{CPU_Z80, 4000000, z80_sub_readmem, z80_sub_writemem, nullptr, nullptr, interrupt_gen_none,
                           0, nullptr, 0, nullptr};
    // The audio CPU is not interrupted by the frame timing either. The YM2151 callback
    // ddragon_ym2151_irq is the hook for the chip's own interrupt.
    if (dd2)
        m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, z80_sound_readmem, z80_sound_writemem, nullptr, nullptr,
                           interrupt_gen_none, 0, nullptr, 0, nullptr};
    else
        m.cpu[2] = CpuSlot{CPU_HD6309 | CPU_AUDIO_FLAG, 3579545, sound_readmem, sound_writemem, nullptr, nullptr,
                           interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // The main and sub CPUs work on the same RAM, so they must take turns often. At 60 frames a
    // slice is 1/6000 second, about 597 cycles of the main CPU; fewer slices would let each see
    // the other's writes later.
    m.cpu_slices_per_frame = 100;
    m.init_machine = dd2 ? ddragon2_machine_init : ddragon_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Leaves 240 by 224 pixels, cutting 8 columns at each side and 16 lines at the top and bottom.
    m.visible_area = {8, 247, 16, 239};
    m.gfxdecodeinfo = dd2 ? ddragon2_gfxdecodeinfo : ddragon_gfxdecodeinfo;
    m.total_colors = 384;
    m.color_table_len = 384;
    // The program writes palette RAM while it runs, so the colours cannot be treated as fixed
    // after startup.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = ddragon_vh_start;
    m.vh_stop = ddragon_vh_stop;
    m.vh_update = ddragon_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ddragon_ym2151};
    if (dd2)
        m.sound[1] = SoundSlot{SOUND_OKIM6295, &ddragon2_okim6295};
    else
        m.sound[1] = SoundSlot{SOUND_ADPCM, &ddragon_adpcm};
    return m;
}

}  // namespace

MachineDescription machine_ddragon = make_machine(Sub::hd63701);
MachineDescription machine_ddragonb = make_machine(Sub::hd6309);
MachineDescription machine_ddragon2 = make_machine(Sub::z80);

using namespace port_templates;

// Fills bits 0x01 to 0x20 and leaves 0x40 and 0x80 to the caller. The default equals the mask
// because a released control reads as 1; player is 0 or a player flag combined with the control
// type.
#define DDRAGON_CONTROLS(player)                                                                          \
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (player)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (player)),        \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | (player)), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | (player)),       \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player))

// Opens ports 0 to 2 and so must come first in a list. Both coin slots are in the second player's
// port. The Coin B values are those of Coin A shifted left by three: 0x06 and 0x30 both mean 1
// Coin/2 Credits.
#define DDRAGON_PORTS_0_TO_2                                                                              \
    PORT_START, DDRAGON_CONTROLS(0), bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_START2), PORT_START, \
        DDRAGON_CONTROLS(IPF_PLAYER2), bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2), PORT_START,  \
        label(0x07, 0x07, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x01, "3 Coins/1 Credit"),    \
        choice(0x02, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), \
        choice(0x05, "1 Coin/3 Credits"), choice(0x04, "1 Coin/4 Credits"), choice(0x03, "1 Coin/5 Credits"), \
        label(0x38, 0x38, "Coin B"), choice(0x00, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"),    \
        choice(0x10, "2 Coins/1 Credit"), choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"), \
        choice(0x28, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits"), choice(0x18, "1 Coin/5 Credits"), \
        label(0x40, 0x40, "Screen Orientation?"), choice(0x40, "Off"), choice(0x00, "On"),                   \
        label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On")

// Must be the fifth block, after the second switch port. Bit 0x10 is the one bit that defaults to
// zero, so the port rests at 0xEF. The main map has no plain reader for it.
#define DDRAGON_PORT_4                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_BUTTON3), bit(0x04, 0x04, IPT_BUTTON3 | IPF_PLAYER2), \
        bit(0x08, 0x08, IPT_VBLANK), bit(0x10, 0x00, IPT_UNKNOWN), bit(0xE0, 0xE0, IPT_UNKNOWN)

// The fourth block is port 3, read at 0x3804, and its defaults add up to 0xFF. The values do not
// follow the order of difficulty: normal is 0x03, while easy is 0x02. Infinite lives carries the
// cheat flag.
const InputPortTemplate input_ports_ddragon[] = {
    DDRAGON_PORTS_0_TO_2,
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x04, 0x04, "Demo Sounds"), choice(0x00, "Off"), choice(0x04, "On"),
    bit(0x08, 0x08, IPT_UNUSED),
    label(0x30, 0x30, "Bonus Life"), choice(0x10, "20k"), choice(0x00, "40k"), choice(0x30, "30k and every 60k"),
    choice(0x20, "40k and every 80k"),
    label(0xC0, 0xC0, "Lives"), choice(0xC0, "2"), choice(0x80, "3"), choice(0x40, "4"),
    choice(0x00, "Infinite", IPF_CHEAT_ONLY),
    DDRAGON_PORT_4,
    LIST_END,
};

// Shares everything but port 3 with the first game. There 0x08 becomes a switch, 0x30 sets the
// timer instead of the bonus life, and the same lives values give one life less, or 4 in place of
// infinite.
const InputPortTemplate input_ports_ddragon2[] = {
    DDRAGON_PORTS_0_TO_2,
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Medium"),
    choice(0x00, "Hard"),
    label(0x04, 0x04, "Demo Sounds"), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x08, 0x08, "Hurricane Kick"), choice(0x00, "Easy"), choice(0x08, "Normal"),
    label(0x30, 0x30, "Timer"), choice(0x00, "60"), choice(0x10, "65"), choice(0x30, "70"), choice(0x20, "80"),
    label(0xC0, 0xC0, "Lives"), choice(0xC0, "1"), choice(0x80, "2"), choice(0x40, "3"), choice(0x00, "4"),
    DDRAGON_PORT_4,
    LIST_END,
};

#undef DDRAGON_PORT_4
#undef DDRAGON_PORTS_0_TO_2
#undef DDRAGON_CONTROLS

namespace {

// The graphics regions carry this flag because their raw data is not needed once it has been
// decoded.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The first program ROM is the fixed half at 0x8000. The other three fill 0x10000 to 0x27FFF,
// which is room for six banks of the 0x4000-byte window. Of the eight sprite ROMs the first four
// form the lower half and the last four the upper, so moving one across 0x40000 would put its bits
// into the wrong planes.
const RomModule rom_ddragon[] = {
    ROM_REGION(0x28000, MEMREGION_CPU1),
    ROM_LOAD("a_m2_d02.bin", 0x08000, 0x8000, 0x668dfa19),
    ROM_LOAD("a_k2_d03.bin", 0x10000, 0x8000, 0x5779705e),
    ROM_LOAD("a_h2_d04.bin", 0x18000, 0x8000, 0x3bdea613),
    ROM_LOAD("a_g2_d05.bin", 0x20000, 0x8000, 0x728f87b9),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("63701.bin", 0xC000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("a_s2_d01.bin", 0x08000, 0x8000, 0x9efa95bb),
    ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("a_a2_d06.bin", 0x00000, 0x8000, 0x7a8b8db4),
    ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("b_r7_d11.bin", 0x00000, 0x10000, 0x574face3),
    ROM_LOAD("b_p7_d12.bin", 0x10000, 0x10000, 0x40507a76),
    ROM_LOAD("b_m7_d13.bin", 0x20000, 0x10000, 0xbb0bc76f),
    ROM_LOAD("b_l7_d14.bin", 0x30000, 0x10000, 0xcb4f231b),
    ROM_LOAD("b_j7_d15.bin", 0x40000, 0x10000, 0xa0a0c261),
    ROM_LOAD("b_h7_d16.bin", 0x50000, 0x10000, 0x6ba152f6),
    ROM_LOAD("b_f7_d17.bin", 0x60000, 0x10000, 0x3220a0b6),
    ROM_LOAD("b_d7_d18.bin", 0x70000, 0x10000, 0x65c7517d),
    ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("b_c5_d09.bin", 0x00000, 0x10000, 0x7c435887),
    ROM_LOAD("b_a5_d10.bin", 0x10000, 0x10000, 0xc6640aed),
    ROM_LOAD("b_c7_d19.bin", 0x20000, 0x10000, 0x5effb0a0),
    ROM_LOAD("b_a7_d20.bin", 0x30000, 0x10000, 0x5fb42e7c),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("a_s6_d07.bin", 0x00000, 0x10000, 0x34755de3),
    ROM_LOAD("a_r6_d08.bin", 0x10000, 0x10000, 0x904de6f8),
    ROM_LIST_END(),
};

// The bootleg: ddragon's layout, files named by the region scheme.
const RomModule rom_ddragonb[] = {
    ROM_REGION(0x28000, MEMREGION_CPU1),
    ROM_LOAD("ddragonb.81.0", 0x08000, 0x8000, 0),
    ROM_LOAD("ddragonb.81.1", 0x10000, 0x8000, 0),
    ROM_LOAD("ddragonb.81.2", 0x18000, 0x8000, 0),
    ROM_LOAD("ddragonb.81.3", 0x20000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("ddragonb.82.0", 0xC000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("ddragonb.83.0", 0x08000, 0x8000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("ddragonb.89.0", 0x00000, 0x8000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("ddragonb.8a.0", 0x00000, 0x10000, 0),
    ROM_LOAD("ddragonb.8a.1", 0x10000, 0x10000, 0),
    ROM_LOAD("ddragonb.8a.2", 0x20000, 0x10000, 0),
    ROM_LOAD("ddragonb.8a.3", 0x30000, 0x10000, 0),
    ROM_LOAD("ddragonb.8a.4", 0x40000, 0x10000, 0),
    ROM_LOAD("ddragonb.8a.5", 0x50000, 0x10000, 0),
    ROM_LOAD("ddragonb.8a.6", 0x60000, 0x10000, 0),
    ROM_LOAD("ddragonb.8a.7", 0x70000, 0x10000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("ddragonb.8b.0", 0x00000, 0x10000, 0),
    ROM_LOAD("ddragonb.8b.1", 0x10000, 0x10000, 0),
    ROM_LOAD("ddragonb.8b.2", 0x20000, 0x10000, 0),
    ROM_LOAD("ddragonb.8b.3", 0x30000, 0x10000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("ddragonb.92.0", 0x00000, 0x10000, 0),
    ROM_LOAD("ddragonb.92.1", 0x10000, 0x10000, 0),
    ROM_LIST_END(),
};

// The sprite halves meet at 0x60000, after the third ROM, as sprite_layout2 expects. The sub CPU
// file starts at 0x0000 and the audio program lies in the lower 32K, because both processors are
// Z80s here. The 0x40000 bytes of samples are all that an OKIM6295 can address at once.
const RomModule rom_ddragon2[] = {
    ROM_REGION(0x28000, MEMREGION_CPU1),
    ROM_LOAD("26a9-04.bin", 0x08000, 0x8000, 0xf2cfc649),
    ROM_LOAD("26aa-03.bin", 0x10000, 0x8000, 0x44dd5d4b),
    ROM_LOAD("26ab-0.bin", 0x18000, 0x8000, 0x49ddddcd),
    ROM_LOAD("26ac-02.bin", 0x20000, 0x8000, 0x097eaf26),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("26ae-0.bin", 0x00000, 0x10000, 0xea437867),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("26ad-0.bin", 0x00000, 0x8000, 0x75e36cd6),
    ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("26a8-0.bin", 0x00000, 0x10000, 0x3ad1049c),
    ROM_REGION(0xC0000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("26j0-0.bin", 0x00000, 0x20000, 0xdb309c84),
    ROM_LOAD("26j1-0.bin", 0x20000, 0x20000, 0xc3081e0c),
    ROM_LOAD("26af-0.bin", 0x40000, 0x20000, 0x3a615aad),
    ROM_LOAD("26j2-0.bin", 0x60000, 0x20000, 0x589564ae),
    ROM_LOAD("26j3-0.bin", 0x80000, 0x20000, 0xdaf040d6),
    ROM_LOAD("26a10-0.bin", 0xA0000, 0x20000, 0x6d16d889),
    ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("26j4-0.bin", 0x00000, 0x20000, 0xa8c93e76),
    ROM_LOAD("26j5-0.bin", 0x20000, 0x20000, 0xee555237),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("26j6-0.bin", 0x00000, 0x20000, 0xa84b2a29),
    ROM_LOAD("26j7-0.bin", 0x20000, 0x20000, 0xbc6a48d5),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_ddragon = {"ddragon", &driver_root, "ddragon", "Double Dragon", "1987", "bootleg?",
                                         &machine_ddragon, input_ports_ddragon, nullptr, rom_ddragon, GAME_BROKEN};
// Runs on its own machine, with the HD6309 as sub CPU, but uses the parent's input list. The
// parent pointer marks it as a variant, while Double Dragon II hangs directly from driver_root.
extern const GameEntry driver_ddragonb = {"ddragon", &driver_ddragon, "ddragonb", "Double Dragon (bootleg)", "1987",
                                          "bootleg", &machine_ddragonb, input_ports_ddragon, nullptr, rom_ddragonb, 0};
extern const GameEntry driver_ddragon2 = {"ddragon", &driver_root, "ddragon2", "Double Dragon II - The Revenge",
                                          "1988", "Technos", &machine_ddragon2, input_ports_ddragon2, nullptr,
                                          rom_ddragon2, 0};
