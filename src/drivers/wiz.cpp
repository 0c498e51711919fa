// Wiz and Stinger boards: a Z80 at 3.072 MHz taking a gated NMI each frame
// and a sound Z80 at 1.79 MHz taking a gated NMI three times a frame, with
// two (Stinger, Scion) or three (Wiz) AY-3-8910s. The two machines differ in
// their graphics decode, update and sound. Only Wiz's own set has known
// checksums; the others' files are named by region and checked by length.
#include "drivers/wiz.h"

#include "boardvideo/wiz.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// Describes two closely related boards with one pair of memory maps per CPU and one machine
// builder, whose flag picks the parts that differ. The game CPU draws by writing two sets of
// video, colour, attribute and sprite RAM plus a few bank and flip registers, and passes commands
// to the sound CPU at 0xF800. The sound CPU reads them from a latch and drives the AY chips. Five
// game entries share the two machines and pair each with an input list and a ROM list. Port order,
// graphics set order and ROM region sizes are agreements between these tables, so a change in one
// usually needs a matching change in another.
const ReadRange wiz_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD000, 0xD85F, MAP_RAM},
    {0xE000, 0xE85F, MAP_RAM},
    {0xF000, 0xF000, read_input_port_2_r},
    {0xF008, 0xF008, read_input_port_3_r},
    {0xF010, 0xF010, read_input_port_0_r},
    {0xF018, 0xF018, read_input_port_1_r},
    {0xF800, 0xF800, watchdog_kick_r},
    {},
};

// Several addresses mean different things by direction: 0xF000 reads port 2 but writes the sprite
// bank, and 0xF800 reads as a watchdog kick but writes a sound command. The RAM that the read map
// covers in two runs is split here so that each part gets its own pointer. The MAP_NOP entries
// accept writes and discard them.
const WriteRange wiz_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC801, coin_meter_w},
    {0xD000, 0xD3FF, MAP_RAM, &wiz_videoram2},
    {0xD400, 0xD7FF, MAP_RAM, &wiz_colorram2},
    {0xD800, 0xD83F, MAP_RAM, &wiz_attributesram2},
    {0xD840, 0xD85F, MAP_RAM, &wiz_spriteram2},
    {0xE000, 0xE3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xE400, 0xE7FF, generic_colorram_w, &colorram},
    {0xE800, 0xE83F, wiz_attributes_w, &wiz_attributesram},
    {0xE840, 0xE85F, MAP_RAM, &spriteram, &spriteram_size},
    {0xF000, 0xF000, MAP_RAM, &wiz_sprite_bank},
    {0xF001, 0xF001, irq_enable_latch_w},
    {0xF002, 0xF003, wiz_palette_bank_w},
    {0xF004, 0xF005, wiz_char_bank_w},
    {0xF006, 0xF006, wiz_flip_x_w},
    {0xF007, 0xF007, wiz_flip_y_w},
    {0xF800, 0xF800, wiz_sound_command_w},
    {0xF808, 0xF808, MAP_NOP},
    {0xF80A, 0xF80A, MAP_NOP},
    {0xF818, 0xF818, MAP_NOP},
    {},
};

// Both 0x3000 and 0x7000 return the sound latch, and in the write map both reach the NMI enable,
// so a sound program may use either address.
const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x3000, 0x3000, read_sound_latch1_r},
    {0x7000, 0x7000, read_sound_latch1_r},
    {},
};

// Chip numbers do not follow the address order: 0x4000 is chip 2, 0x5000 chip 0 and 0x6000 chip 1.
// Within a pair, the even address selects a register and the odd one writes its data. Chip 2 is
// present only in the three-chip configuration.
const WriteRange sound_writemem[] = {
    {0x2000, 0x23FF, MAP_RAM},
    {0x3000, 0x3000, irq_enable_latch_w},
    {0x4000, 0x4000, AY8910_address_2_w},
    {0x4001, 0x4001, AY8910_data_2_w},
    {0x5000, 0x5000, AY8910_address_0_w},
    {0x5001, 0x5001, AY8910_data_0_w},
    {0x6000, 0x6000, AY8910_address_1_w},
    {0x6001, 0x6001, AY8910_data_1_w},
    {0x7000, 0x7000, irq_enable_latch_w},
    {},
};

// Three planes 0x2000 bytes apart, highest first.
constexpr GraphicsLayout make_layout(int size) {
    // Plane offsets are in bits, so 0x10000 is 0x2000 bytes, the length of one plane's ROM data.
    // Moving a plane in the ROM lists means changing these as well.
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    l.total = 256;
    l.planes = 3;
    l.planeoffset[0] = 0x20000;
    l.planeoffset[1] = 0x10000;
    l.planeoffset[2] = 0;
    // All 16 offsets are filled for both sizes; the 8x8 layout just uses the first eight. A 16x16
    // sprite is four 8-byte cells in the order top left, top right, bottom left, bottom right.
    // Pixel 10 of row 9 is at 66 + 136 = 202, which is bit 2 of byte 25 in its plane.
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = static_cast<uint32_t>(i), l.yoffset[i] = 8u * i;
        l.xoffset[8 + i] = 64u + i, l.yoffset[8 + i] = 128u + 8u * i;
    }
    // In each plane a character takes 8 bytes and a sprite 32. So 256 characters use 0x800 bytes,
    // the step between character banks below, while 256 sprites use the whole 0x2000. The same ROM
    // data serves both: sprite 1 covers characters 4 to 7.
    l.charincrement = size == 8 ? 64 : 256;
    return l;
}

constexpr GraphicsLayout char_layout = make_layout(8);
constexpr GraphicsLayout sprite_layout = make_layout(16);

// A set is known by its position: 0 to 3 are characters and 4 and 5 are sprites. Three planes give
// 8 pens, and 32 colour codes of 8 pens cover the 256-entry colour table. All sets share it from
// entry 0.
const GraphicsDecodeEntry stinger_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 32},      {MEMREGION_GFX1, 0x800, &char_layout, 0, 32},
    {MEMREGION_GFX2, 0, &char_layout, 0, 32},      {MEMREGION_GFX2, 0x800, &char_layout, 0, 32},
    {MEMREGION_GFX1, 0, &sprite_layout, 0, 32},    {MEMREGION_GFX2, 0, &sprite_layout, 0, 32},
    {},
};

// The second region holds two complete three-plane groups here, at 0 and 0x6000, so there are six
// character sets and sprites start at position 6 instead of 4. Sets 2 to 5 are not in address
// order (0x6000, 0, 0x800, 0x6800), and sorting them would change which graphics a given set
// number shows.
const GraphicsDecodeEntry wiz_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 32},      {MEMREGION_GFX1, 0x800, &char_layout, 0, 32},
    {MEMREGION_GFX2, 0x6000, &char_layout, 0, 32}, {MEMREGION_GFX2, 0, &char_layout, 0, 32},
    {MEMREGION_GFX2, 0x800, &char_layout, 0, 32},  {MEMREGION_GFX2, 0x6800, &char_layout, 0, 32},
    {MEMREGION_GFX1, 0, &sprite_layout, 0, 32},    {MEMREGION_GFX2, 0, &sprite_layout, 0, 32},
    {MEMREGION_GFX2, 0x6000, &sprite_layout, 0, 32},
    {},
};

// The level list has one entry for each chip, so it must grow or shrink with the chip count. The
// clock is the same 1789750 Hz as the sound CPU's.
const AY8910Config stinger_ay8910_interface = {2, 1789750, {25, 25}, {}, {}, {}, {}};
const AY8910Config wiz_ay8910_interface = {3, 1789750, {10, 10, 10}, {}, {}, {}, {}};

constexpr MachineDescription make_machine(bool wiz) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, wiz_readmem, wiz_writemem, nullptr, nullptr, interrupt_gen_nmi, 1, nullptr,
                       0, nullptr};
    // Three NMIs a frame at 60 frames make 180 a second, about 9943 clock cycles apart (1789750 /
    // 180).
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1789750, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_nmi, 3, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    // The decode table and the update function have to be chosen together, because the number and
    // order of the graphics sets differ between the two tables.
    m.gfxdecodeinfo = wiz ? wiz_gfxdecodeinfo : stinger_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = wiz_palette_setup;
    m.vh_start = wiz_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = wiz ? wiz_video_update : stinger_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, wiz ? &wiz_ay8910_interface : &stinger_ay8910_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t P1 = IPF_PLAYER1, P2 = IPF_PLAYER2;

// The codes look shuffled but count up when their three bits are read in reverse: 0x04 becomes 1
// (1 Coin/2 Credits), 0x02 becomes 2 and 0x03 becomes 6 (4 Coins/1 Credit). The group always sits
// in the low three bits, but in port 3 for Scion and port 2 for Wiz.
#define COIN_A_SCION                                                                                          \
    label(0x07, 0x00, "Coin A"), choice(0x07, "5 Coins/1 Credit"), choice(0x03, "4 Coins/1 Credit"),           \
        choice(0x05, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),   \
        choice(0x04, "1 Coin/2 Credits"), choice(0x02, "1 Coin/3 Credits"), choice(0x06, "1 Coin/5 Credits")

}  // namespace

// Stinger and both Scion sets run on the first machine and both Wiz sets on the second, so a
// change to either reaches all of its games.
MachineDescription machine_stinger = make_machine(false);
MachineDescription machine_wiz = make_machine(true);

// Ports count from 0 at each PORT_START: 0 and 1 are the controls, 2 and 3 the switches, and the
// read map fixes which address returns which. Button and stick bits read 0 when idle. The switch
// defaults add up to 0x07 + 0x08 + 0xE0 = 0xEF for port 2 and 0x70 + 0x80 = 0xF0 for port 3.
const InputPortTemplate input_ports_stinger[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_BUTTON2 | P2),
    bit(0x04, 0x00, IPT_BUTTON2 | P1),
    bit(0x08, 0x00, IPT_START2),
    bit(0x10, 0x00, IPT_START1),
    bit(0x20, 0x00, IPT_COIN2),
    bit(0x40, 0x00, IPT_BUTTON1 | P1),
    bit(0x80, 0x00, IPT_BUTTON1 | P2),
    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | P1),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | P1),
    bit(0x04, 0x00, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | P2),
    bit(0x10, 0x00, IPT_JOYSTICK_UP | P1),
    bit(0x20, 0x00, IPT_JOYSTICK_DOWN | P1),
    bit(0x40, 0x00, IPT_JOYSTICK_UP | P2),
    bit(0x80, 0x00, IPT_JOYSTICK_DOWN | P2),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x01, "4 Coins/1 Credit"),
    choice(0x02, "3 Coins/1 Credit"),
    choice(0x04, "2 Coins/1 Credit"),
    choice(0x00, "3 Coins/2 Credits"),
    choice(0x07, "1 Coin/1 Credit"),
    choice(0x03, "2 Coins/3 Credits"),
    choice(0x06, "1 Coin/2 Credits"),
    choice(0x05, "1 Coin/3 Credits"),
    label(0x18, 0x08, "Lives"),
    choice(0x00, "2"),
    choice(0x08, "3"),
    choice(0x10, "4"),
    choice(0x18, "5"),
    label(0xE0, 0xE0, "Bonus Life"),
    choice(0xE0, "20000 50000"),
    choice(0xC0, "20000 60000"),
    choice(0xA0, "20000 70000"),
    choice(0x80, "20000 80000"),
    choice(0x60, "20000 90000"),
    choice(0x40, "30000 80000"),
    choice(0x20, "30000 90000"),
    choice(0x00, "None"),
    PORT_START,
    label(0x01, 0x00, "Free Play"),
    choice(0x00, "Off"),
    choice(0x01, "On"),
    label(0x02, 0x00, "Unknown"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x00, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x00, "Unknown"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x70, 0x70, "Coin B"),
    choice(0x70, "1 Coin/1 Credit"),
    choice(0x60, "1 Coin/2 Credits"),
    choice(0x50, "1 Coin/3 Credits"),
    choice(0x40, "1 Coin/4 Credits"),
    choice(0x30, "1 Coin/5 Credits"),
    choice(0x20, "1 Coin/6 Credits"),
    choice(0x10, "1 Coin/7 Credits"),
    choice(0x00, "1 Coin/8 Credits"),
    label(0x80, 0x80, "Cabinet"),
    choice(0x80, "Upright"),
    choice(0x00, "Cocktail"),
    LIST_END,
};

// Port 0 matches Stinger's, but player 2's stick bits in port 1 are arranged differently: right,
// down, left, up on 0x04, 0x08, 0x40 and 0x80, against left, right, up, down there. The switch
// ports also trade roles, with cabinet and lives in port 2 and all the coin settings in port 3.
const InputPortTemplate input_ports_scion[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_BUTTON2 | P2),
    bit(0x04, 0x00, IPT_BUTTON2 | P1),
    bit(0x08, 0x00, IPT_START2),
    bit(0x10, 0x00, IPT_START1),
    bit(0x20, 0x00, IPT_COIN2),
    bit(0x40, 0x00, IPT_BUTTON1 | P1),
    bit(0x80, 0x00, IPT_BUTTON1 | P2),
    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | P1),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | P1),
    bit(0x04, 0x00, IPT_JOYSTICK_RIGHT | P2),
    bit(0x08, 0x00, IPT_JOYSTICK_DOWN | P2),
    bit(0x10, 0x00, IPT_JOYSTICK_UP | P1),
    bit(0x20, 0x00, IPT_JOYSTICK_DOWN | P1),
    bit(0x40, 0x00, IPT_JOYSTICK_LEFT | P2),
    bit(0x80, 0x00, IPT_JOYSTICK_UP | P2),
    PORT_START,
    label(0x01, 0x01, "Cabinet"),
    choice(0x01, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x02, 0x00, "Difficulty"),
    choice(0x00, "Easy"),
    choice(0x02, "Hard"),
    label(0x0C, 0x04, "Lives"),
    choice(0x00, "2"),
    choice(0x04, "3"),
    choice(0x08, "4"),
    choice(0x0C, "5"),
    label(0x30, 0x00, "Bonus Life"),
    choice(0x00, "20000 40000"),
    choice(0x20, "20000 60000"),
    choice(0x10, "20000 80000"),
    choice(0x30, "30000 90000"),
    label(0x40, 0x00, "Unknown"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x00, "Unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    PORT_START,
    COIN_A_SCION,
    label(0x18, 0x00, "Coin B"),
    choice(0x18, "3 Coins/1 Credit"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x10, "1 Coin/2 Credits"),
    label(0x20, 0x00, "Unknown"),
    choice(0x00, "On"),
    label(0x40, 0x00, "Unknown"),
    choice(0x00, "On"),
    label(0x80, 0x00, "Unknown"),
    choice(0x00, "On"),
    LIST_END,
};

// Compared with Stinger, buttons 1 and 2 swap bits in port 0, and port 1 gives player 1 the low
// four bits and player 2 the high four. The cabinet switch has the opposite sense to the other two
// lists: 0 is upright here. Lives defaults to 0x10, three lives, since code 0x00 is the cheat-only
// 255.
const InputPortTemplate input_ports_wiz[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_BUTTON1 | P2),
    bit(0x04, 0x00, IPT_BUTTON1 | P1),
    bit(0x08, 0x00, IPT_START2),
    bit(0x10, 0x00, IPT_START1),
    bit(0x20, 0x00, IPT_COIN2),
    bit(0x40, 0x00, IPT_BUTTON2 | P1),
    bit(0x80, 0x00, IPT_BUTTON2 | P2),
    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | P1),
    bit(0x02, 0x00, IPT_JOYSTICK_LEFT | P1),
    bit(0x04, 0x00, IPT_JOYSTICK_UP | P1),
    bit(0x08, 0x00, IPT_JOYSTICK_DOWN | P1),
    bit(0x10, 0x00, IPT_JOYSTICK_RIGHT | P2),
    bit(0x20, 0x00, IPT_JOYSTICK_LEFT | P2),
    bit(0x40, 0x00, IPT_JOYSTICK_UP | P2),
    bit(0x80, 0x00, IPT_JOYSTICK_DOWN | P2),
    PORT_START,
    COIN_A_SCION,
    label(0x18, 0x00, "Coin B"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x18, "2 Coins/3 Credits"),
    choice(0x10, "1 Coin/2 Credits"),
    label(0x20, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x20, "On"),
    label(0x40, 0x00, "Unknown"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x00, "Free Play"),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    PORT_START,
    label(0x01, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x01, "Cocktail"),
    label(0x06, 0x00, "Difficulty"),
    choice(0x00, "1"),
    choice(0x02, "2"),
    choice(0x04, "3"),
    choice(0x06, "4"),
    label(0x18, 0x10, "Lives"),
    choice(0x08, "1"),
    choice(0x10, "3"),
    choice(0x18, "5"),
    choice(0x00, "255", IPF_CHEAT_ONLY),
    label(0x60, 0x00, "Bonus Life"),
    choice(0x00, "10000 30000"),
    choice(0x20, "20000 40000"),
    choice(0x40, "30000 60000"),
    choice(0x60, "40000 80000"),
    label(0x80, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    LIST_END,
};

#undef COIN_A_SCION

namespace {

// Each 0x4000-byte file of the second graphics region is split by ROM_CONTINUE: its first half
// goes to the group at 0 and its second half to the group at 0x6000. For ic02_08.bin that means
// 0x2000 and 0x8000, the same plane of both groups. Three program files fill 0x0000 to 0xBFFF, the
// ROM range of the map.
const RomModule rom_wiz[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ic07_01.bin", 0x0000, 0x4000, 0xc05f2c78),
    ROM_LOAD("ic05_03.bin", 0x4000, 0x4000, 0x7978d879),
    ROM_LOAD("ic06_02.bin", 0x8000, 0x4000, 0x9c406ad2),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("ic57_10.bin", 0x0000, 0x2000, 0x8a7575bd),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ic12_04.bin", 0x0000, 0x2000, 0x8969acdd),
    ROM_LOAD("ic13_05.bin", 0x2000, 0x2000, 0x2868e6a5),
    ROM_LOAD("ic14_06.bin", 0x4000, 0x2000, 0xb398e142),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ic03_07.bin", 0x0000, 0x2000, 0x297c02fc),
    ROM_CONTINUE(0x6000, 0x2000),
    ROM_LOAD("ic02_08.bin", 0x2000, 0x2000, 0xede77d37),
    ROM_CONTINUE(0x8000, 0x2000),
    ROM_LOAD("ic01_09.bin", 0x4000, 0x2000, 0x4d86b041),
    ROM_CONTINUE(0xA000, 0x2000),
    ROM_REGION(0x0300, MEMREGION_PROMS),
    ROM_LOAD("ic23_3-1.bin", 0x0000, 0x0100, 0x2dd52fb2),
    ROM_LOAD("ic23_3-2.bin", 0x0100, 0x0100, 0x8c2880c9),
    ROM_LOAD("ic23_3-3.bin", 0x0200, 0x0100, 0xa488d761),
    ROM_LIST_END(),
};

// The argument must be a string literal, since names are built by joining adjacent literals:
// "scion" ".81.0" becomes "scion.81.0". A checksum of 0 stands for an unknown one.
#define WIZ_COMMON(g)                                                                                         \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x4000, 0),                              \
        ROM_LOAD(g ".81.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".81.2", 0x8000, 0x4000, 0),                       \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x2000, 0),                          \
        ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0),       \
        ROM_LOAD(g ".89.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".89.2", 0x4000, 0x2000, 0)
// This part also ends the list with ROM_LIST_END, so it has to come last in a set. Each of the
// three files has 0x100 bytes, one for each of the machine's 256 colours.
#define WIZ_PROMS(g)                                                                                          \
    ROM_REGION(0x0300, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0100, 0),                              \
        ROM_LOAD(g ".91.1", 0x0100, 0x0100, 0), ROM_LOAD(g ".91.2", 0x0200, 0x0100, 0), ROM_LIST_END()
// Stinger and Scion: the second graphics region is three 0x2000 files.
#define STINGER_SET(g)                                                                                        \
    WIZ_COMMON(g), ROM_REGION(0x6000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x2000, 0), \
        ROM_LOAD(g ".8a.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".8a.2", 0x4000, 0x2000, 0), WIZ_PROMS(g)
// The region is 0xC000 bytes because the Wiz decode table reads a second group from 0x6000; the
// continued halves land there just as in rom_wiz. The Stinger table stops at 0x5FFF, so its sets
// need half as much.
#define WIZ_SET(g)                                                                                            \
    WIZ_COMMON(g), ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x2000, 0), \
        ROM_CONTINUE(0x6000, 0x2000), ROM_LOAD(g ".8a.1", 0x2000, 0x2000, 0), ROM_CONTINUE(0x8000, 0x2000),    \
        ROM_LOAD(g ".8a.2", 0x4000, 0x2000, 0), ROM_CONTINUE(0xA000, 0x2000), WIZ_PROMS(g)

const RomModule rom_stinger[] = {STINGER_SET("stinger")};
const RomModule rom_scion[] = {STINGER_SET("scion")};
const RomModule rom_scionc[] = {STINGER_SET("scionc")};
const RomModule rom_wizt[] = {WIZ_SET("wizt")};

#undef WIZ_COMMON
#undef WIZ_PROMS
#undef STINGER_SET
#undef WIZ_SET

}  // namespace

// One token yields the entry's variable, its ROM list and its short name: scion gives
// driver_scion, rom_scion and "scion". A new set therefore needs a rom_ list of the same name
// defined above, and extern keeps the const entry visible outside this file.
#define VORN_GAME(parent, name, desc, year, maker, flags, machine, ports)                                     \
    extern const GameEntry driver_##name = {"wiz", parent, #name, desc, year, maker, &machine, ports,          \
                                            nullptr, rom_##name, flags};

// A set that names another as its parent comes after it, because the address of the parent's entry
// is taken here: scion precedes scionc, and wiz precedes wizt.
VORN_GAME(&driver_root, stinger, "Stinger", "1983", "Seibu Denshi", 0x25, machine_stinger, input_ports_stinger)
VORN_GAME(&driver_root, scion, "Scion", "1984", "Seibu Denshi", 0x20, machine_stinger, input_ports_scion)
VORN_GAME(&driver_scion, scionc, "Scion (Cinematronics)", "1984", "Seibu Denshi [Cinematronics license]", 0x20,
          machine_stinger, input_ports_scion)
VORN_GAME(&driver_root, wiz, "Wiz", "1985", "Seibu Kaihatsu Inc.", 0x26, machine_wiz, input_ports_wiz)
VORN_GAME(&driver_wiz, wizt, "Wiz (Taito)", "1985", "Taito Corp.", 0x26, machine_wiz, input_ports_wiz)

#undef VORN_GAME
