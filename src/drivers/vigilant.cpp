// Irem Vigilante family: a Z80 main CPU with a banked program ROM, the
// character layer, the rear picture and sprites of boardvideo/vigilant, and
// the M72 sound board. vigilntu and vigilntj come without a ROM list: they
// are listed and refuse to start with a message.
#include "boardsound/m72.h"
#include "boardvideo/vigilant.h"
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

// The upper half of program space is a 16K window, 8000-BFFF, onto the banked ROM, and 0000-7FFF
// stays fixed. Palette memory at C800-CFFF reads back as plain RAM, since only writes need the
// handler that updates colours.
const ReadRange vigilant_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xBFFF, MAP_BANK1},          {0xC020, 0xC0DF, MAP_RAM},
    {0xC800, 0xCFFF, MAP_RAM}, {0xD000, 0xDFFF, generic_videoram_r}, {0xE000, 0xEFFF, MAP_RAM},
    {},
};
// These rows also publish base pointers: memory set-up fills spriteram, vigilant_paletteram and
// videoram from here, and the video code depends on them. Dropping a pointer from a row leaves its
// user without memory even though the CPU still sees the address.
const WriteRange vigilant_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC020, 0xC0DF, MAP_RAM, &spriteram, &spriteram_size},
    {0xC800, 0xCFFF, vigilant_palette_w, &vigilant_paletteram},
    {0xD000, 0xDFFF, generic_videoram_w, &videoram, &videoram_size},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};
// Ports 00-04 return input ports 0-4 in the same order, so the order of the PORT_START groups in
// input_ports_vigilant is part of this map.
const PortReadRange vigilant_readport[] = {
    {0x00, 0x00, read_input_port_0_r}, {0x01, 0x01, read_input_port_1_r}, {0x02, 0x02, read_input_port_2_r},
    {0x03, 0x03, read_input_port_3_r}, {0x04, 0x04, read_input_port_4_r}, {},
};
// The scroll registers take two addresses each, so their handlers receive offset 0 or 1 to tell
// the two bytes apart. Port 04 selects what the 8000-BFFF window shows.
const PortWriteRange vigilant_writeport[] = {
    {0x00, 0x00, m72_sound_command_w},          {0x01, 0x01, vigilant_out2_w},
    {0x04, 0x04, vigilant_bank_select_w},       {0x80, 0x81, vigilant_horiz_scroll_w},
    {0x82, 0x83, vigilant_rear_horiz_scroll_w}, {0x84, 0x84, vigilant_rear_color_w},
    {},
};

// Same plan as vigilant's map with other bounds: sprite RAM is the full page C000-C0FF, the
// palette is 300 hex bytes, and work RAM runs to FFFF.
const ReadRange kikcubic_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xBFFF, MAP_BANK1},          {0xC000, 0xC0FF, MAP_RAM},
    {0xC800, 0xCAFF, MAP_RAM}, {0xD000, 0xDFFF, generic_videoram_r}, {0xE000, 0xFFFF, MAP_RAM},
    {},
};
// The palette and sprite rows fill the same shared pointers as vigilant's table. Only one machine
// runs at a time, so the two tables never compete for them.
const WriteRange kikcubic_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC0FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xC800, 0xCAFF, vigilant_palette_w, &vigilant_paletteram},
    {0xD000, 0xDFFF, generic_videoram_w, &videoram, &videoram_size},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};
// The switches come first on this board. Port 00 reads input port 3 and port 01 reads port 4,
// while the controls in input ports 0-2 appear at 02-04. Reordering input_ports_kikcubic without
// changing this table would feed switches to the game as joysticks.
const PortReadRange kikcubic_readport[] = {
    {0x00, 0x00, read_input_port_3_r}, {0x01, 0x01, read_input_port_4_r}, {0x02, 0x02, read_input_port_0_r},
    {0x03, 0x03, read_input_port_1_r}, {0x04, 0x04, read_input_port_2_r}, {},
};
// Port 00 is the coin output here, whereas vigilant sends its sound command there; the sound
// command has moved to 06. There are no scroll or rear colour ports, which matches a machine
// without a rear picture.
const PortWriteRange kikcubic_writeport[] = {
    {0x00, 0x00, kikcubic_coin_w}, {0x04, 0x04, vigilant_bank_select_w}, {0x06, 0x06, m72_sound_command_w}, {}};

// Both games share the sound CPU maps. Its ROM file fills 64K, but the CPU sees only 0000-BFFF of
// it, because F000-FFFF is RAM.
const ReadRange sound_readmem[] = {{0x0000, 0xBFFF, MAP_ROM}, {0xF000, 0xFFFF, MAP_RAM}, {}};
const WriteRange sound_writemem[] = {{0x0000, 0xBFFF, MAP_ROM}, {0xF000, 0xFFFF, MAP_RAM}, {}};
// Port 80 gives the command latched by the main CPU, and port 84 fetches a sample byte from the
// address set through write ports 80-81.
const PortReadRange sound_readport[] = {
    {0x01, 0x01, YM2151_status_0_r}, {0x80, 0x80, read_sound_latch1_r}, {0x84, 0x84, m72_sample_r}, {}};
// The register number has to go to port 00 before its value goes to port 01. Ports 80-83 cover
// sample playback: two address bytes, the sample output, then the acknowledge for the command
// interrupt.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM2151_register_port_0_w}, {0x01, 0x01, YM2151_data_port_0_w}, {0x80, 0x81, vigilant_sample_addr_w},
    {0x82, 0x82, m72_sample_w},             {0x83, 0x83, m72_sound_irq_ack_w},  {},
};

// 8 x 8 characters, 16 bytes each in both halves of the region. 4096 characters times 16 bytes is
// 10000 hex, exactly one of the two ROM files.
constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 4;
    // Offsets are in bits: 80000 hex bits is 10000 hex bytes, the start of the second file. Each
    // byte carries two planes for four pixels, one per nibble, hence the pairs that differ by 4.
    const uint32_t planes[4] = {0x80000, 0x80004, 0, 4};
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    // The right four pixels lie 64 bits, or 8 bytes, after the left four. Character 1, row 2,
    // pixel 5 is at 128 + 16 + 65 = bit 209, which is byte 26 of the half.
    for (uint32_t i = 0; i < 4; i++) l.xoffset[i] = i, l.xoffset[4 + i] = 64 + i;
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    return l;
}
// 16 x 16 sprites built from four columns of four pixels. Each sprite takes 64 bytes in both
// halves, so 4096 of them fill the 80000 hex byte region.
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 4096, l.planes = 4;
    // 200000 hex bits is 40000 hex bytes, the middle of the sprite region. The ROM lists must keep
    // the two plane pairs on either side of that point.
    const uint32_t planes[4] = {0x200000, 0x200004, 0, 4};
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    // A column is 16 bytes tall, so each group of four pixels moves on by 128 bits. Pixel 6 of row
    // 3 is at 128 + 2 + 24 = bit 154, in byte 19.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = 128 * (i / 4) + i % 4, l.yoffset[i] = 8 * i;
    l.charincrement = 512;
    return l;
}
// 32 x 1 strips, bits of each pixel pair stored swapped.
constexpr GraphicsLayout make_rearlayout() {
    // A strip holds 32 pixels at two per byte, so it takes 16 bytes, and 12288 strips use up the
    // 30000 hex bytes of the region.
    GraphicsLayout l;
    l.width = 32, l.height = 1, l.total = 12288, l.planes = 4;
    // The four planes are interleaved two bits apart within one byte, unlike the characters and
    // sprites, whose planes are split across two ROM halves.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = 2 * p;
    // The even pixel of a pair takes the odd bit offsets. Pixel 4 gives 8 * 2 + 1 = 17 and pixel 5
    // gives 16, so both come from byte 2.
    for (uint32_t i = 0; i < 32; i++) l.xoffset[i] = 8 * (i / 2) + (i % 2 ? 0 : 1);
    l.yoffset[0] = 0;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout spritelayout = make_spritelayout();
constexpr GraphicsLayout rearlayout = make_rearlayout();

// Four planes mean 16 colours per code. Sprites use 0-255, characters 256-511 and the rear picture
// 512-543, which together make the 544 colours set in make_vigilant. Changing a start or a count
// means changing that total too.
const GraphicsDecodeEntry vigilant_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &rearlayout, 512, 2},
    {},
};
// Characters and sprites share colours 0-255 here, so the palette stops at 256. There is no rear
// entry because rom_kikcubic has no third graphics region.
const GraphicsDecodeEntry kikcubic_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &spritelayout, 0, 16},
    {},
};

// The level word packs two outputs: volume 55 panned left in the low 16 bits and volume 55 panned
// right in the high 16. The chip's interrupt goes to the M72 handler, which also deals with the
// command interrupt of the sound CPU.
const YM2151Config ym2151_interface = {
    1, 3579645, {(55 | MIXER_PAN_LEFT << 8) | (55 | MIXER_PAN_RIGHT << 8) << 16}, {m72_ym2151_irq_handler}, {}};
const DACConfig dac_interface = {1, {100}};

// Builds both machines from one description. The flag swaps the maps, visible area, graphics list,
// palette size and update function; the clocks, sound hardware and timing stay common, so an edit
// to those affects both games.
constexpr MachineDescription make_vigilant(bool kikcubic) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80,
                       3579645,
                       kikcubic ? kikcubic_readmem : vigilant_readmem,
                       kikcubic ? kikcubic_writemem : vigilant_writemem,
                       kikcubic ? kikcubic_readport : vigilant_readport,
                       kikcubic ? kikcubic_writeport : vigilant_writeport,
                       interrupt_gen_irq,
                       1,
                       nullptr,
                       0,
                       nullptr};
    // 128 NMIs a frame at 55 frames a second make 7040 a second. Changing the frame rate therefore
    // changes the pace of the sound program's NMI work as well.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579645, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, interrupt_gen_nmi, 128, nullptr, 0, nullptr};
    m.frames_per_second = 55.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    // The sound board has to be reset with the machine, since its interrupt state is shared by the
    // command port, the YM2151 handler and the acknowledge port.
    m.init_machine = m72_sound_init;
    m.screen_width = 512;
    m.screen_height = 256;
    // Bounds are inclusive, so kikcubic shows 384 columns and vigilant 256, both centred in the
    // 512-wide bitmap.
    m.visible_area = kikcubic ? ClipRect{64, 447, 0, 255} : ClipRect{128, 383, 0, 255};
    m.gfxdecodeinfo = kikcubic ? kikcubic_gfxdecodeinfo : vigilant_gfxdecodeinfo;
    m.total_colors = kikcubic ? 256 : 544;
    m.color_table_len = kikcubic ? 256 : 544;
    // Colours change while the game runs, through vigilant_palette_w, so the palette cannot be
    // treated as fixed after start.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = vigilant_vh_start;
    m.vh_stop = vigilant_vh_stop;
    m.vh_update = kikcubic ? kikcubic_vh_update : vigilant_vh_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

MachineDescription machine_vigilant = make_vigilant(false);
MachineDescription machine_kikcubic = make_vigilant(true);
// Stands in for the sets without a ROM list, with vigilant's screen size, visible area and frame
// rate.
MachineDescription machine_unknown = make_unknown_roms_machine(512, 256, {128, 383, 0, 255}, 55.0f);

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

// Fills the high nibble of a switch port, so it must follow a PORT_START whose other fields stay
// within 0F. The choices run in menu order and not by value; F0, one coin for one credit, is the
// default.
#define COINAGE_RTYPE                                                                                             \
    label(0xF0, 0xF0, "Coinage"), choice(0xA0, "6 Coins/1 Credit"), choice(0xB0, "5 Coins/1 Credit"),           \
        choice(0xC0, "4 Coins/1 Credit"), choice(0xD0, "3 Coins/1 Credit"), choice(0x10, "8 Coins/3 Credits"),  \
        choice(0xE0, "2 Coins/1 Credit"), choice(0x20, "5 Coins/3 Credits"), choice(0x30, "3 Coins/2 Credits"), \
        choice(0xF0, "1 Coin/1 Credit"), choice(0x40, "2 Coins/3 Credits"), choice(0x90, "1 Coin/2 Credits"),   \
        choice(0x80, "1 Coin/3 Credits"), choice(0x70, "1 Coin/4 Credits"), choice(0x60, "1 Coin/5 Credits"),   \
        choice(0x50, "1 Coin/6 Credits"), choice(0x00, "Free Play")
// One player's port, active low: each bit rests at 1. Right with button 1 turns FF into DE. The
// second argument fills bit 10, which is unused on player 1's port but carries coin 2 on player
// 2's.
#define VIG_PLAYER(pl, b10)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),          \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)), bit(0x10, 0x10, b10), \
        bit(0x20, 0x20, IPT_BUTTON1 | (pl)), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON2 | (pl))

// Group order is the input port number used by vigilant_readport: system, player 1, player 2, then
// two switch banks. The first bank defaults to FF and the second to FD, because Cabinet starts at
// 0 for Upright.
const InputPortTemplate input_ports_vigilant[] = {
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_COIN1), bit(0xF0, 0xF0, IPT_UNKNOWN),
    VIG_PLAYER(0, IPT_UNKNOWN), VIG_PLAYER(P2, IPT_COIN2),
    PORT_START, label(0x03, 0x03, "Lives"), choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "4"), choice(0x00, "5"),
    label(0x04, 0x04, "Difficulty"), choice(0x04, "Normal"), choice(0x00, "Hard"),
    label(0x08, 0x08, "Decrease of Energy"), choice(0x08, "Slow"), choice(0x00, "Fast"), COINAGE_RTYPE,
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"),
    label(0x04, 0x04, "Coin Mode"), choice(0x04, "Mode 1"), choice(0x00, "Mode 2"),
    label(0x08, 0x08, "Demo Sounds"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x10, "Allow Continue"), choice(0x00, "No"), choice(0x10, "Yes"),
    label(0x20, 0x20, "Stop Mode", IPF_CHEAT_ONLY), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// Differs from VIG_PLAYER in two ways that matter: the stick is four-way, and the buttons are
// exchanged, with button 2 on bit 20 and button 1 on bit 80.
#define KIK_PLAYER(pl)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | WAY4 | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | WAY4 | (pl)), \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | WAY4 | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | WAY4 | (pl)),            \
        bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_UNKNOWN),             \
        bit(0x80, 0x80, IPT_BUTTON1 | (pl))

// The groups are player 1, system, player 2 and the two switch banks, matched by
// kikcubic_readport. The coinage list cannot use COINAGE_RTYPE, since the codes differ: 70 is two
// credits here and four there. The second switch bank defaults to D7, with Demo Sounds and Level
// Select both on at 0.
const InputPortTemplate input_ports_kikcubic[] = {
    KIK_PLAYER(0),
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_COIN1), bit(0x20, 0x20, IPT_COIN2),
    bit(0x40, 0x40, IPT_COIN3 | IPF_IMPULSE | ipf_impulse_length(19)),
    bit(0x80, 0x80, IPT_UNKNOWN),
    KIK_PLAYER(P2),
    PORT_START, label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Medium"), choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Lives"), choice(0x08, "1"), choice(0x04, "2"), choice(0x0C, "3"), choice(0x00, "4"),
    label(0xF0, 0xF0, "Coinage"), choice(0xA0, "6 Coins/1 Credit"), choice(0xB0, "5 Coins/1 Credit"),
    choice(0xC0, "4 Coins/1 Credit"), choice(0xD0, "3 Coins/1 Credit"), choice(0xE0, "2 Coins/1 Credit"),
    choice(0xF0, "1 Coin/1 Credit"), choice(0x70, "1 Coin/2 Credits"), choice(0x60, "1 Coin/3 Credits"),
    choice(0x50, "1 Coin/4 Credits"), choice(0x40, "1 Coin/5 Credits"), choice(0x30, "1 Coin/6 Credits"),
    choice(0x00, "Free Play"),
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Cabinet"), choice(0x02, "Upright"), choice(0x00, "Cocktail"),
    label(0x04, 0x04, "Coin Mode"), choice(0x04, "Mode 1"), choice(0x00, "Mode 2"),
    label(0x08, 0x00, "Demo Sounds"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x00, "Level Select"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Player Adding"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// Passes 0 as the checksum, so these lists give only file names, offsets and lengths.
constexpr RomModule LOAD(const char* name, uint32_t offset, uint32_t length) { return ROM_LOAD(name, offset, length, 0); }

// The fixed program sits at 0 and the banked part starts at 10000, past the CPU's own 64K, where
// the single 64K file gives four 16K banks. File order within the graphics regions must follow the
// plane offsets of the layouts. Regions marked for disposal exist only until the graphics are
// decoded.
const RomModule rom_vigilant[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    LOAD("g07_c03.bin", 0x00000, 0x08000),
    LOAD("j07_c04.bin", 0x10000, 0x10000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    LOAD("g05_c02.bin", 0x00000, 0x10000),
    ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    LOAD("f05_c08.bin", 0x00000, 0x10000),
    LOAD("h05_c09.bin", 0x10000, 0x10000),
    ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    LOAD("n07_c12.bin", 0x00000, 0x10000),
    LOAD("k07_c10.bin", 0x10000, 0x10000),
    LOAD("o07_c13.bin", 0x20000, 0x10000),
    LOAD("l07_c11.bin", 0x30000, 0x10000),
    LOAD("t07_c16.bin", 0x40000, 0x10000),
    LOAD("p07_c14.bin", 0x50000, 0x10000),
    LOAD("v07_c17.bin", 0x60000, 0x10000),
    LOAD("s07_c15.bin", 0x70000, 0x10000),
    ROM_REGION(0x30000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    LOAD("d01_c05.bin", 0x00000, 0x10000),
    LOAD("e01_c06.bin", 0x10000, 0x10000),
    LOAD("f01_c07.bin", 0x20000, 0x10000),
    ROM_REGION(0x10000, MEMREGION_SOUND1),
    LOAD("d04_c01.bin", 0x00000, 0x10000),
    ROM_LIST_END(),
};

// Sizes the list leaves open are those of vigilant's regions.
const RomModule rom_kikcubic[] = {
    ROM_REGION(0x30000, MEMREGION_CPU1),
    LOAD("mqj-p0", 0x00000, 0x08000),
    LOAD("mqj-b0", 0x10000, 0x10000),
    LOAD("mqj-b1", 0x20000, 0x10000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    LOAD("mqj-sp", 0x00000, 0x10000),
    ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    LOAD("mqj-c0", 0x00000, 0x10000),
    LOAD("mqj-c1", 0x10000, 0x10000),
    ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    LOAD("mqj-00", 0x00000, 0x40000),
    LOAD("mqj-10", 0x40000, 0x40000),
    ROM_REGION(0x10000, MEMREGION_SOUND1),
    LOAD("mqj-v0", 0x00000, 0x10000),
    ROM_LIST_END(),
};

}  // namespace

// Makes one game entry, with the name used both as the symbol suffix and as the set name. The
// explicit extern is needed because a const at namespace scope would otherwise be private to this
// source file.
#define VORN_GAME(parent, name, desc, maker, machine, inputs, rom)                                           \
    extern const GameEntry driver_##name = {"vigilant", parent, #name, desc, "1988", maker, &machine, inputs, \
                                            nullptr,    rom,    GAME_NO_COCKTAIL_FLIP};

// The parent comes first because the two clones take the address of driver_vigilant, which must
// already be declared. The clones reuse its inputs but pass a null ROM list.
VORN_GAME(&driver_root, vigilant, "Vigilante (World)", "Irem", machine_vigilant, input_ports_vigilant, rom_vigilant)
VORN_GAME(&driver_vigilant, vigilntu, "Vigilante (US)", "Irem (Data East USA license)", machine_unknown,
          input_ports_vigilant, nullptr)
VORN_GAME(&driver_vigilant, vigilntj, "Vigilante (Japan)", "Irem", machine_unknown, input_ports_vigilant, nullptr)
VORN_GAME(&driver_root, kikcubic, "Meikyu Jima (Japan)", "Irem", machine_kikcubic, input_ports_kikcubic, rom_kikcubic)

#undef VORN_GAME
