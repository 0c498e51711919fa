// Gyruss board: a Z80 at 3.072 MHz taking an NMI each frame, a character
// layer with a priority bit, sprites placed by the board from radius and
// angle, the Konami colour-PROM palette, and a stereo sound board (a Z80
// with five AY-3-8910s and an I8039 playing samples through a DAC). Gyruss,
// its licensed set and the Venus bootleg. No checksums are known for these
// files; the loader checks their names and lengths.
#include "drivers/gyruss.h"

#include "boardsound/gyruss.h"
#include "boardvideo/gyruss.h"
#include "boardvideo/konami_palette.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/i8039/i8039.h"
#include "drivers/konami_coins.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes a board of three processors linked by latches and interrupt triggers, and the three
// sets that run on it. The main Z80 writes a command to latch 1 and raises the sound Z80's
// interrupt by a separate write. The sound Z80 drives the AY-3-8910s through I/O ports and passes
// sample requests to the I8039 by latch 2 and a trigger of its own. Graphics layouts, colour
// ranges and file sizes depend on one another and have to change together. Port numbers in this
// table do not follow address order: 0xC000 reads port 4, while ports 0 to 3 start at 0xC080.
const ReadRange gyruss_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x9FFF, MAP_RAM},
    {0xA000, 0xA7FF, MAP_RAM},
    {0xC000, 0xC000, read_input_port_4_r},
    {0xC080, 0xC080, read_input_port_0_r},
    {0xC0A0, 0xC0A0, read_input_port_1_r},
    {0xC0C0, 0xC0C0, read_input_port_2_r},
    {0xC0E0, 0xC0E0, read_input_port_3_r},
    {0xC100, 0xC100, read_input_port_5_r},
    {},
};

// Colour RAM comes before video RAM here, 0x400 bytes each. The two sprite tables are 0x180 bytes
// each, 0x200 apart, and a write to 0xA702 calls the handler that computes sprites. Some addresses
// differ by direction: 0xC080 reads port 0 but triggers the sound interrupt when written, and
// 0xC100 reads port 5 but writes the sound latch.
const WriteRange gyruss_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_colorram_w, &colorram},
    {0x8400, 0x87FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9000, 0x9FFF, MAP_RAM},
    {0xA000, 0xA17F, MAP_RAM, &spriteram, &spriteram_size},
    {0xA200, 0xA37F, MAP_RAM, &spriteram2},
    {0xA700, 0xA700, MAP_RAM, &gyruss_spritebank},
    {0xA701, 0xA701, MAP_NOP},
    {0xA702, 0xA702, gyruss_sprite_compute_w},
    {0xA7FC, 0xA7FC, MAP_RAM, &gyruss_sprite_mode},
    {0xA7FD, 0xA7FD, MAP_RAM, &gyruss_sprite_skip},
    {0xC000, 0xC000, MAP_NOP},
    {0xC080, 0xC080, gyruss_sound_irq_trigger_w},
    {0xC100, 0xC100, write_sound_latch1_w},
    {0xC180, 0xC180, irq_enable_latch_w},
    {0xC185, 0xC185, gyruss_flipscreen_w},
    {},
};

const ReadRange gyruss_sound_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x63FF, MAP_RAM},
    {0x8000, 0x8000, read_sound_latch1_r},
    {},
};

// No sound chip appears in memory space; the sound Z80 reaches them all through the port tables.
const WriteRange gyruss_sound_writemem[] = {{0x0000, 0x5FFF, MAP_ROM}, {0x6000, 0x63FF, MAP_RAM}, {}};

// Chip n is read at port 4n + 1, so chip 3 answers at 0x0D.
const PortReadRange gyruss_sound_readport[] = {
    {0x01, 0x01, AY8910_data_0_r}, {0x05, 0x05, AY8910_data_1_r}, {0x09, 0x09, AY8910_data_2_r},
    {0x0D, 0x0D, AY8910_data_3_r}, {0x11, 0x11, AY8910_data_4_r}, {},
};

// Chip n takes its register address at port 4n and its data at 4n + 2; chip 3 uses 0x0C and 0x0E.
// Ports 0x14 and 0x18 serve the I8039: the first triggers its interrupt, the second fills the
// latch it reads.
const PortWriteRange gyruss_sound_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w}, {0x02, 0x02, AY8910_data_0_w}, {0x04, 0x04, AY8910_address_1_w},
    {0x06, 0x06, AY8910_data_1_w},    {0x08, 0x08, AY8910_address_2_w}, {0x0A, 0x0A, AY8910_data_2_w},
    {0x0C, 0x0C, AY8910_address_3_w}, {0x0E, 0x0E, AY8910_data_3_w},    {0x10, 0x10, AY8910_address_4_w},
    {0x12, 0x12, AY8910_data_4_w},    {0x14, 0x14, gyruss_i8039_irq_w}, {0x18, 0x18, write_sound_latch2_w},
    {},
};

const ReadRange gyruss_i8039_readmem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const WriteRange gyruss_i8039_writemem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
// The latch answers on all 256 external port numbers, so the address the sample program puts out
// does not matter.
const PortReadRange gyruss_i8039_readport[] = {{0x00, 0xFF, read_sound_latch2_r}, {}};
// Samples leave through port P1, one byte for each DAC level.
const PortWriteRange gyruss_i8039_writeport[] = {{I8039_P1, I8039_P1, dac0_unipolar_w}, {I8039_P2, I8039_P2, nullptr}, {}};

constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    // The left four pixels of a row come from the character's first 8 bytes, the right four from
    // the next 8, hence the step of 64 bits. Pixel 5 is at bit 65.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = i, l.xoffset[4 + i] = 64 + i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    // 128 bits are 16 bytes, and 512 characters fill the 0x2000-byte region.
    l.charincrement = 128;
    return l;
}

// Builds both sprite shapes from one 64-byte pattern in each region half. The width must be a
// multiple of 4, since columns are laid out in groups of four pixels. Width 8 uses only the first
// two groups but keeps the full 512-bit step, so the same code number picks the same pattern in
// either shape.
constexpr GraphicsLayout make_sprite_layout(uint16_t width) {
    GraphicsLayout l;
    l.width = width;
    l.height = 16;
    l.total = 256;
    l.planes = 4;
    l.planeoffset[0] = 0x4000 * 8 + 4;
    l.planeoffset[1] = 0x4000 * 8;
    l.planeoffset[2] = 4;
    l.planeoffset[3] = 0;
    // Groups are 8 bytes apart: for width 16, q = 3 starts at bit 192.
    for (int q = 0; q < width / 4; q++)
        for (int i = 0; i < 4; i++) l.xoffset[4 * q + i] = 64u * q + i;
    // The lower eight rows start 32 bytes after the upper ones, so row 9 is at bit 256 + 8 = 264.
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256 + 8u * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
constexpr GraphicsLayout half_layout = make_sprite_layout(8);
constexpr GraphicsLayout sprite_layout = make_sprite_layout(16);

// The two half-width entries split the full sprite: starting 0x10 bytes in skips two column groups
// and yields the right half. All three sprite entries share the colours from 64 on. The order of
// entries fixes the element numbers, so new ones belong at the end.
const GraphicsDecodeEntry gyruss_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x0000, &char_layout, 0, 16},
    {MEMREGION_GFX2, 0x0000, &half_layout, 16 * 4, 16},
    {MEMREGION_GFX2, 0x0010, &half_layout, 16 * 4, 16},
    {MEMREGION_GFX2, 0x0000, &sprite_layout, 16 * 4, 16},
    {},
};

// The shift binds tighter than the OR: the level 50 stays in the low byte and the pan setting goes
// above it.
const DACConfig gyruss_dac_interface = {1, {50 | MIXER_PAN_LEFT << 8}};

constexpr MachineDescription make_gyruss() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, gyruss_readmem, gyruss_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    // No periodic interrupt is generated here; the main CPU causes one by writing 0xC080.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, gyruss_sound_readmem, gyruss_sound_writemem,
                       gyruss_sound_readport, gyruss_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    // Interrupted in the same way, by the sound Z80's write to port 0x14.
    m.cpu[2] = CpuSlot{CPU_I8039 | CPU_AUDIO_FLAG, 533333, gyruss_i8039_readmem, gyruss_i8039_writemem,
                       gyruss_i8039_readport, gyruss_i8039_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = gyruss_gfxdecodeinfo;
    m.total_colors = 32;
    // 64 entries for the characters and 256 for the sprites, 320 in all, matching the decode
    // table.
    m.color_table_len = 16 * 4 + 16 * 16;
    m.vh_init_palette = konami_prom_palette_setup;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = gyruss_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_AY8910, &gyruss_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &gyruss_dac_interface};
    return m;
}

using namespace port_templates;

// Marks input bits that have no control behind them.
constexpr uint32_t NONE = IPT_UNUSED | IPF_IGNORED;

// Ports 0 to 3, the last being the coin switches, with Coin B in the high four bits and Coin A in
// the low four. It ends without a comma, so the list that uses it supplies one.
#define GYRUSS_PORTS_0_3                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),           \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0xE0, 0xE0, NONE), PORT_START,          \
        bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER1), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),  \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER1), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER1),     \
        bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER1), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, NONE), PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER2),                  \
        bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER2),    \
        bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER2), bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2),         \
        bit(0x20, 0x20, IPT_UNKNOWN), bit(0xC0, 0xC0, NONE), PORT_START, label(0xF0, 0xF0, "Coin B"),         \
        KONAMI_COINS(4, "Free Play"), label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "Free Play")

// The first argument labels the bonus setting with bit 0x08 set, which is the default; the second
// labels the cleared bit. Cabinet and Demo Sounds rest at 0, so the port defaults to 0x03 + 0x08 +
// 0x70 = 0x7B.
#define GYRUSS_PORT_4(bonus_on, bonus_off)                                                                 \
    PORT_START, label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),          \
        choice(0x00, "255", IPF_CHEAT_ONLY), label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"),           \
        choice(0x04, "Cocktail"), label(0x08, 0x08, "Bonus Life"), choice(0x08, bonus_on),                     \
        choice(0x00, bonus_off), label(0x70, 0x70, "Difficulty"), choice(0x70, "1 (Easiest)"),                \
        choice(0x60, "2"), choice(0x50, "3"), choice(0x40, "4"), choice(0x30, "5 (Average)"), choice(0x20, "6"), \
        choice(0x10, "7"), choice(0x00, "8 (Hardest)"), label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"),  \
        choice(0x00, "On")

// A set bit turns the music off; the default 0x00 leaves it on.
#define GYRUSS_PORT_5 PORT_START, label(0x01, 0x00, "Demo Music"), choice(0x01, "Off"), choice(0x00, "On")

}  // namespace

const InputPortTemplate input_ports_gyruss[] = {
    GYRUSS_PORTS_0_3, GYRUSS_PORT_4("30000 60000", "40000 70000"), GYRUSS_PORT_5, LIST_END,
};

// Differs from the list above in the bonus scores alone. Venus uses it too.
const InputPortTemplate input_ports_gyrussce[] = {
    GYRUSS_PORTS_0_3, GYRUSS_PORT_4("50000 70000", "60000 80000"), GYRUSS_PORT_5, LIST_END,
};

#undef GYRUSS_PORTS_0_3
#undef GYRUSS_PORT_4
#undef GYRUSS_PORT_5

MachineDescription machine_gyruss = make_gyruss();

namespace {

// The parent's list; a clone names its own program files at the same places.
#define GYRUSS_SET(p1, p2, p3)                                                                             \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(p1, 0x0000, 0x2000, 0), ROM_LOAD(p2, 0x2000, 0x2000, 0), \
        ROM_LOAD(p3, 0x4000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                              \
        ROM_LOAD("gyrussk.1a", 0x0000, 0x2000, 0), ROM_LOAD("gyrussk.2a", 0x2000, 0x2000, 0),              \
        ROM_REGION(0x1000, MEMREGION_CPU3), ROM_LOAD("gyrussk.3a", 0x0000, 0x1000, 0),                     \
        ROM_REGION(0x20000, MEMREGION_CPU4), ROM_LOAD("gyrussk.9", 0xE000, 0x2000, 0),                     \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("gyrussk.4", 0x0000, 0x2000, 0),  \
        ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("gyrussk.6", 0x0000, 0x2000, 0),  \
        ROM_LOAD("gyrussk.5", 0x2000, 0x2000, 0), ROM_LOAD("gyrussk.8", 0x4000, 0x2000, 0),                \
        ROM_LOAD("gyrussk.7", 0x6000, 0x2000, 0), ROM_REGION(0x0220, MEMREGION_PROMS),                     \
        ROM_LOAD("gyrussk.pr3", 0x0000, 0x0020, 0), ROM_LOAD("gyrussk.pr1", 0x0020, 0x0100, 0),            \
        ROM_LOAD("gyrussk.pr2", 0x0120, 0x0100, 0)

// GYRUSS_SET leaves the list open, so each set must close it with ROM_LIST_END. Sprite files 6 and
// 5 fill the lower half of their region and 8 and 7 the upper, where the layout looks for planes 0
// and 1. The MEMREGION_CPU4 data has no CPU slot in the machine.
const RomModule rom_gyruss[] = {GYRUSS_SET("gyrussk.1", "gyrussk.2", "gyrussk.3"), ROM_LIST_END()};
const RomModule rom_gyrussce[] = {GYRUSS_SET("gya-1.bin", "gya-2.bin", "gya-3.bin"), ROM_LIST_END()};
const RomModule rom_venus[] = {GYRUSS_SET("r1", "r2", "r3"), ROM_LIST_END()};

#undef GYRUSS_SET

}  // namespace

// Ports and file list are passed in, not built from the name, because clones share port lists.
#define VORN_GAME(parent, name, desc, maker, ports, rom)                                                      \
    extern const GameEntry driver_##name = {"gyruss", parent, #name, desc, "1983", maker, &machine_gyruss,    \
                                            ports, nullptr, rom, 5};

// The parent is defined before the clones that point to it.
VORN_GAME(&driver_root, gyruss, "Gyruss (Konami)", "Konami", input_ports_gyruss, rom_gyruss)
VORN_GAME(&driver_gyruss, gyrussce, "Gyruss (Centuri)", "Konami (Centuri license)", input_ports_gyrussce, rom_gyrussce)
VORN_GAME(&driver_gyruss, venus, "Venus", "bootleg", input_ports_gyrussce, rom_venus)

#undef VORN_GAME
