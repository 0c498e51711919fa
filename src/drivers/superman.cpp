// The Superman board: a 68000 at 8 MHz taking level 6 once a frame, the
// sprite chip's sprites and column-scrolled background, and a Z80 at 4 MHz
// with a banked ROM and a YM2610 behind the Rastan sound link. Machine,
// maps, graphics layout, input list, scheme-named ROM list and the entry.
#include "drivers/superman.h"

#include "boardlogic/superman.h"
#include "boardsound/rastan.h"
#include "boardvideo/superman.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2610.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes a two-processor board as tables and one machine description. The 68000 fills palette,
// sprite Y and sprite code memory, which the video hooks draw from, and sends sound commands over
// a link at 0x800000. The Z80 picks them up at 0xE201 and drives the YM2610, switching its own ROM
// window as it goes. The maps publish the memory bases the video code needs, and the game entry
// joins the machine to its input and ROM lists.
const ReadRange superman_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x500000, 0x50000F, superman_input_r},
    {0x800000, 0x800003, rastan_link_main_word_r},
    {0xB00000, 0xB00FFF, read_palette_ram_word_r},
    {0xD00000, 0xD007FF, superman_spritey_r},
    {0xE00000, 0xE03FFF, superman_spritecode_r},
    {0xF00000, 0xF03FFF, MAP_BANK1},
    {},
};

// The sprite rows publish both base and size, while their writes still pass through handlers, as
// do the reads in the map above. Work RAM at 0xF00000 uses the same bank in both maps, so the two
// rows have to stay in step.
const WriteRange superman_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x800000, 0x800003, rastan_link_main_word_w},
    {0xB00000, 0xB00FFF, palette_ram_xrgb555_word_w, &palette_ram},
    {0xD00000, 0xD007FF, superman_spritey_w, &superman_spritey_ram, &superman_spritey_size},
    {0xE00000, 0xE03FFF, superman_spritecode_w, &superman_spritecode_ram, &superman_spritecode_size},
    {0xF00000, 0xF03FFF, MAP_BANK1},
    {},
};

// The first 16 KB of ROM is fixed and 0x4000-0x7FFF is a window onto bank 2. Reads of the link's
// mode address, 0xE200, are ignored; only its data address answers.
const ReadRange superman_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x7FFF, MAP_BANK2},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE000, YM2610_status_A_0_r},
    {0xE001, 0xE001, YM2610_data_0_r},
    {0xE002, 0xE002, YM2610_status_B_0_r},
    {0xE200, 0xE200, MAP_NOP},
    {0xE201, 0xE201, rastan_link_slave_data_r},
    {0xEA00, 0xEA00, MAP_NOP},
    {},
};

// The ROM row covers the bank window as well, so writes there do not change it; the bank is chosen
// at 0xF200. The link has separate addresses for mode and data, which must not be swapped.
const WriteRange superman_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE000, YM2610_address_A_0_w},
    {0xE001, 0xE001, YM2610_data_A_0_w},
    {0xE002, 0xE002, YM2610_address_B_0_w},
    {0xE003, 0xE003, YM2610_data_B_0_w},
    {0xE200, 0xE200, rastan_link_slave_mode_w},
    {0xE201, 0xE201, rastan_link_slave_data_w},
    {0xE400, 0xE403, MAP_NOP},
    {0xEE00, 0xEE00, MAP_NOP},
    {0xF000, 0xF000, MAP_NOP},
    {0xF200, 0xF200, superman_sound_bankswitch_w},
    {},
};

// Two planes in each half of the region, the halves 0x100000 bytes apart;
// each element is two 8-pixel columns of bytes.
constexpr GraphicsLayout make_superman_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 16384;
    l.planes = 4;
    // Bit 0x800000 is byte 0x100000, the start of the region's second half. In each half a row is
    // a pair of bytes and each byte carries one plane, hence the offsets 8 and 0.
    const uint32_t planes[4] = {0x800008, 0x800000, 8, 0};
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    // An element is four 8 x 8 blocks of 16 bytes: top left, top right, bottom left, bottom right.
    // Pixel (9, 10) is at bit (128 + 1) + (256 + 32) = 417, which falls in byte 52, inside the
    // bottom right block.
    for (uint32_t i = 0; i < 16; i++) {
        l.xoffset[i] = (i < 8 ? 0 : 128) + (i % 8);
        l.yoffset[i] = (i < 8 ? 0 : 256) + 16 * (i % 8);
    }
    // Four blocks of 128 bits. With 16384 elements of 64 bytes, each half of the region is used
    // exactly.
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout superman_layout = make_superman_layout();

// 256 sets of 16 colours span entries 0-4095, the whole colour table of the machine.
const GraphicsDecodeEntry superman_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &superman_layout, 0, 256},
    {},
};

// One chip at 8 MHz. Both sample entries name the same region, so the chip's two kinds of sample
// share a single ROM. The last value packs two 16-bit halves, right channel above left, each a pan
// code over a level of 60.
const YM2610Config superman_ym2610 = {
    1,
    8000000,
    {30},
    {nullptr},
    {nullptr},
    {nullptr},
    {nullptr},
    {superman_ym2610_irq},
    {static_cast<int32_t>(MEMREGION_SOUND1)},
    {static_cast<int32_t>(MEMREGION_SOUND1)},
    {(MIXER_PAN_RIGHT << 8 | 60) << 16 | (MIXER_PAN_LEFT << 8 | 60)},
};

constexpr MachineDescription make_superman() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, superman_readmem, superman_writemem, nullptr, nullptr,
                       interrupt_gen_level6, 1, nullptr, 0, nullptr};
    // No interrupt is generated for the Z80 by the frame timing; the sound chip's callback,
    // superman_ym2610_irq, is the interrupt hook on this side of the board.
    m.cpu[1] = CpuSlot{CPU_Z80, 4000000, superman_sound_readmem, superman_sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 384;
    m.screen_height = 256;
    // Both limits are inclusive, leaving 352 x 240 pixels of the 384 x 256 bitmap.
    m.visible_area = {16, 367, 16, 255};
    m.gfxdecodeinfo = superman_gfxdecodeinfo;
    m.total_colors = 4096;
    m.color_table_len = 4096;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = superman_video_start;
    m.vh_stop = superman_video_stop;
    m.vh_update = superman_draw_screen;
    // Needed for the left and right pans in superman_ym2610 to reach separate channels.
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2610, &superman_ym2610};
    return m;
}

}  // namespace

MachineDescription machine_superman = make_superman();

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// A set bit means off, and off is the default. The mask serves as mask, default and "Off" value at
// once, so it must be the switch's full mask.
#define OFF_ON(m, name) label(m, m, name), choice(m, "Off"), choice(0x00, "On")
// Each switch port carries four switches in its low half; the upper half is held at ones, so with
// every default in place these ports read 0xFF.
#define NO_INPUT bit(0xF0, 0xF0, IPT_UNUSED)
// The argument is both the player flag and the selector for the start button: zero gives START1,
// anything else START2.
#define PLAYER(p)                                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (p)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (p)),              \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (p)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (p)),                  \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, (p) ? IPT_START2 : IPT_START1)

// Position sets the port number: 0-3 are the switches, 4 and 5 the players, 6 the coins. Code that
// reads ports by number depends on this order.
const InputPortTemplate input_ports_superman[] = {
    PORT_START,
    OFF_ON(0x01, "Unused"),
    OFF_ON(0x02, "Flip Screen"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"), choice(0x00, "On"),
    OFF_ON(0x08, "Demo Sounds"),
    NO_INPUT,
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x01, "3 Coins/1 Credit"),
    choice(0x02, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    label(0x0C, 0x0C, "Coin B"), choice(0x0C, "1 Coin/2 Credits"), choice(0x08, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x00, "1 Coin/6 Credits"),
    NO_INPUT,
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "50k and every 150k"), choice(0x04, "Bonus 2??"),
    choice(0x08, "Bonus 3??"), choice(0x00, "Bonus 4??"),
    NO_INPUT,
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "4"), choice(0x00, "5"),
    OFF_ON(0x04, "Unused"),
    OFF_ON(0x08, "Unused"),
    NO_INPUT,
    PLAYER(0),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x08, IPT_TILT),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

#undef PLAYER
#undef NO_INPUT
#undef OFF_ON

// ---------------------------------------------------------------------------
// ROM list: files named by region, no known CRC.

namespace {
// Loads a file into every other byte. Byte 5 of the first program file lands at 0x0A and byte 5 of
// its partner, which starts at 1, at 0x0B.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The 64 KB sound file is split: 0x4000 bytes go to the fixed area and the remaining 0xC000 to
// 0x10000, above the Z80's address space, enough for three 16 KB banks. The first two graphics
// files fill the lower half of their region and the last two the upper, which the plane offsets
// rely on.
const RomModule rom_superman[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1),
    ROM_LOAD("superman.81.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("superman.81.1", 0x00001, 0x20000 | ALT, 0),
    ROM_LOAD("superman.81.2", 0x40000, 0x20000 | ALT, 0),
    ROM_LOAD("superman.81.3", 0x40001, 0x20000 | ALT, 0),
    ROM_REGION(0x1C000, MEMREGION_CPU2),
    ROM_LOAD("superman.82.0", 0x00000, 0x4000, 0),
    ROM_CONTINUE(0x10000, 0xC000),
    ROM_REGION(0x200000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("superman.89.0", 0x000000, 0x80000, 0),
    ROM_LOAD("superman.89.1", 0x080000, 0x80000, 0),
    ROM_LOAD("superman.89.2", 0x100000, 0x80000, 0),
    ROM_LOAD("superman.89.3", 0x180000, 0x80000, 0),
    ROM_REGION(0x80000, MEMREGION_SOUND1),
    ROM_LOAD("superman.92.0", 0x00000, 0x80000, 0),
    ROM_LIST_END(),
};
}  // namespace

// The nullptr after the input list is the game-init slot: this set needs no change to its ROMs or
// maps after loading.
extern const GameEntry driver_superman = {"superman", &driver_root, "superman", "Superman", "1988",
                                          "Taito Corporation", &machine_superman, input_ports_superman, nullptr,
                                          rom_superman, GAME_NO_COCKTAIL_FLIP | GAME_BROKEN};
