// Zero Zone (1993): a 68000 at 10 MHz (level 1 once a frame) and a Z80
// with an OKIM6295. Game entry, machine, maps, graphics layout, input list
// and ROM list.
#include "drivers/zerozone.h"

#include "boardvideo/zerozone.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// Ranges include both ends, and the empty entry closes the list. The palette range holds 0x200
// bytes, or 256 words, which agrees with the 256 colours in make_machine. The two bank ranges
// recur unchanged in main_writemem, so move them in both tables together.
const ReadRange main_readmem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x080000, 0x08000F, zerozone_input_r},
    {0x088000, 0x0881FF, read_palette_ram_word_r},
    {0x09CE00, 0x09D9FF, zerozone_videoram_r},
    {0x0C0000, 0x0CFFFF, MAP_BANK1},
    {0x0F8000, 0x0F87FF, MAP_BANK2},
    {},
};
// The palette and video RAM entries also carry the addresses of the variables that describe those
// ranges. The read table has no such links, so they must stay here.
const WriteRange main_writemem[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x084000, 0x084001, zerozone_sound_w},
    {0x088000, 0x0881FF, palette_ram_bgrx_word_w, &palette_ram},
    {0x09CE00, 0x09D9FF, zerozone_videoram_w, &zerozone_videoram, &zerozone_videoram_size},
    {0x0C0000, 0x0CFFFF, MAP_BANK1},
    {0x0F8000, 0x0F87FF, MAP_BANK2},
    {},
};
// Commands from the 68000 arrive through latch 1 at 0xA000. Address 0x9800 gives the OKIM6295
// status when read and takes its data when written.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9800, 0x9800, OKIM6295_status_0_r},
    {0xA000, 0xA000, read_sound_latch1_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9800, 0x9800, OKIM6295_data_0_w},
    {},
};

// Pixels are packed four bits each, so a row takes 32 bits and a tile 256 bits, or 32 bytes. Row
// 2, pixel 3 of tile 5 starts at bit 5 * 256 + 2 * 32 + 3 * 4 = 1356, with its planes in bits 1356
// to 1359.
constexpr GraphicsLayout make_layout() {
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 4096;
    l.planes = 4;
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = i;
    // The comma keeps both assignments inside the loop, which has no braces.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout charlayout = make_layout();

const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 256},
    {},
};

// One chip at 8000 Hz plays from the sound region, where rom_zerozone joins two ROMs at 0x20000.
const OKIM6295Config okim6295_interface = {1, {8000}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {100}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_level1, 1,
                       nullptr, 0, nullptr};
    // This slot asks for no periodic interrupt.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Ten slices at 60 frames make 600 a second, so the 68000 runs about 16667 cycles and the Z80
    // about 1667 before the other gets a turn.
    m.cpu_slices_per_frame = 10;
    m.screen_width = 384;
    m.screen_height = 256;
    // Both limits count as visible: 375 - 8 + 1 = 368 columns and 239 - 16 + 1 = 224 rows.
    m.visible_area = {8, 375, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    // The palette flag is needed because the 68000 rewrites colours at 0x088000 while the game
    // runs.
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = zerozone_vh_start;
    m.vh_stop = zerozone_vh_stop;
    m.vh_update = zerozone_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_zerozone = make_machine();

using namespace port_templates;

// The mask doubles as the default, so a switch starts at "Off" with its bit set.
#define UNKNOWN_SW(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0x00, "On")
// Opens a port of its own. Idle bits are 1 and a press clears one, so right with button 1 reads
// 0xEE.
#define PLAYER(pl)                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl) | IPF_FOUR_WAY),                                     \
        bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl) | IPF_FOUR_WAY),                                             \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl) | IPF_FOUR_WAY),                                             \
        bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl) | IPF_FOUR_WAY), bit(0x10, 0x10, IPT_BUTTON1 | (pl)),           \
        bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_BUTTON3 | (pl)), bit(0x80, 0x80, IPT_UNKNOWN)

// Each PORT_START begins the next port number: coins and starts, player 1, player 2, then two
// switch banks. With nothing pressed and default switches, all five read 0xFF. The array is const,
// so it is visible outside only through the extern declaration in the header.
const InputPortTemplate input_ports_zerozone[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PLAYER(IPF_PLAYER1),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    label(0x07, 0x07, "Coinage"), choice(0x00, "6 Coins/1 Credit"), choice(0x01, "4 Coins/1 Credit"),
    choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"),
    choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), choice(0x04, "1 Coin/4 Credits"),
    UNKNOWN_SW(0x08), UNKNOWN_SW(0x10), UNKNOWN_SW(0x20),
    label(0xC0, 0xC0, "Unknown"), choice(0xC0, "1"), choice(0x80, "2"), choice(0x40, "3"), choice(0x00, "4"),
    PORT_START,
    UNKNOWN_SW(0x01), UNKNOWN_SW(0x02),
    label(0x0C, 0x0C, "Unknown"), choice(0x0C, "1"), choice(0x04, "2"), choice(0x08, "3"), choice(0x00, "4"),
    UNKNOWN_SW(0x10), UNKNOWN_SW(0x20), UNKNOWN_SW(0x40),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef UNKNOWN_SW
#undef PLAYER

namespace {

// Combined with a length, this spreads a ROM over every second byte. Byte 3 of zz-4.rom lands at
// address 6 and byte 3 of zz-5.rom at 7, so the pair fills 0x20000 bytes.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

const RomModule rom_zerozone[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("zz-4.rom", 0x00000, 0x10000 | ALT, 0x83718B9B),
    ROM_LOAD("zz-5.rom", 0x00001, 0x10000 | ALT, 0x18557F41),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("zz-1.rom", 0x00000, 0x08000, 0x223CCCE5),
    ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("zz-6.rom", 0x00000, 0x80000, 0xC8B906B9),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("zz-2.rom", 0x00000, 0x20000, 0xC7551E81),
    ROM_LOAD("zz-3.rom", 0x20000, 0x20000, 0xE348FF5E),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_zerozone = {"zerozone", &driver_root, "zerozone", "Zero Zone", "1993", "Comad",
                                          &machine_zerozone, input_ports_zerozone, nullptr, rom_zerozone, 0};
