// Super Locomotive board: a Z80 with a scrolling tilemap and line-drawn
// sprites, and a sound Z80 with two SN76496 taking commands through a latch
// with an NMI. No checksums are known for these files; the loader checks
// their names and lengths.
#include "drivers/suprloco.h"

#include "boardvideo/suprloco.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Two Z80s run from separate memory maps and meet at a sound latch. A command write stores the
// byte first and raises the NMI second, so the sound program finds the new value when it reads
// 0xE000. The main CPU then pauses for 50 microseconds, 200 cycles at 4 MHz, which gives the sound
// CPU time to take the byte before another can replace it. The sound program passes its output to
// the two tone chips through its own write map. The machine description joins the maps, video
// hooks and sound setup, and the game entry adds inputs, ROMs and an init hook.
void suprloco_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
    suspend_active_cpu_for_time(50e-6);
}

namespace {

// The input reads are spread over the map: 0xC800 gives coins and starts, 0xD000 and 0xD800 the
// two players, and 0xE000 and 0xE001 the switches. These must follow the order of the input lists.
const ReadRange suprloco_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},         {0xC000, 0xC1FF, MAP_RAM},         {0xC800, 0xC800, read_input_port_0_r},
    {0xD000, 0xD000, read_input_port_1_r}, {0xD800, 0xD800, read_input_port_2_r}, {0xE000, 0xE000, read_input_port_3_r},
    {0xE001, 0xE001, read_input_port_4_r}, {0xE801, 0xE801, suprloco_control_r}, {0xF000, 0xF6FF, MAP_RAM},
    {0xF7E0, 0xF7FF, suprloco_scrollram_r}, {0xF800, 0xFFFF, MAP_RAM},    {},
};

// Sprite RAM is the same 0x200 bytes that the read map treats as plain RAM. Tile and scroll writes
// go through handlers, while 0xF800-0xFFFF is ordinary work RAM.
const WriteRange suprloco_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC1FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE800, 0xE800, suprloco_sound_command_w},
    {0xE801, 0xE801, suprloco_control_w},
    {0xF000, 0xF6FF, suprloco_videoram_w, &suprloco_videoram},
    {0xF7E0, 0xF7FF, suprloco_scrollram_w},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {0xE000, 0xE000, read_sound_latch1_r}, {}};
// Four consecutive addresses lead to the same handler for each tone chip.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA003, SN76496_data_0_w},
    {0xC000, 0xC003, SN76496_data_1_w},
    {},
};

// The four bit planes lie 65536 bits, or 0x2000 bytes, apart, which is exactly 1024 tiles of 8
// bytes. Row 2 of tile 3 is at bit 3 * 64 + 2 * 8 = 208, byte 0x1A of each plane.
constexpr GraphicsLayout tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = 65536u * p;
    for (int i = 0; i < 8; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.yoffset[i] = 8u * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout suprloco_tile_layout = tile_layout();
// Decoding starts at 0x6000 and covers 0x8000 bytes, up to the end of the 0xE000-byte region. The
// ROM list loads its file below 0x6000, so the tile data has to be put in place before the decode.
// Tiles use colour entries 256 to 511.
const GraphicsDecodeEntry suprloco_gfxdecodeinfo[] = {{MEMREGION_GFX1, 0x6000, &suprloco_tile_layout, 256, 16}, {}};

// Both lists are indexed by chip: the one written at 0xA000 runs at 2 MHz and the one at 0xC000 at
// 4 MHz.
const SN76496Config suprloco_sn76496_interface = {2, {2000000, 4000000}, {100, 100}};

constexpr MachineDescription make_suprloco() {
    MachineDescription m;
    // The main CPU gets one IRQ a frame.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, suprloco_readmem, suprloco_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    // This slot must stay at index 1, because suprloco_sound_command_w raises its NMI on that
    // number. Its four IRQs a frame are separate from the command NMI.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 5000;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {8, 247, 0, 223};
    m.gfxdecodeinfo = suprloco_gfxdecodeinfo;
    m.total_colors = 512;
    m.color_table_len = 512;
    // Colours are set up from the PROM region, and neither memory map has a palette RAM range.
    m.vh_init_palette = suprloco_palette_from_prom;
    m.vh_start = suprloco_video_start;
    m.vh_update = suprloco_draw_screen;
    m.sound[0] = SoundSlot{SOUND_SN76496, &suprloco_sn76496_interface};
    return m;
}

using namespace port_templates;

// Using the mask as the default as well makes the bit rest at 1 and read 0 when active.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }

// PORT_START is part of the macro, so each use opens a new input list. The two spare top bits read
// as 1.
#define SUPRLOCO_PLAYER(p)                                                                                     \
    PORT_START, lo(0x01, IPT_JOYSTICK_RIGHT | (p)), lo(0x02, IPT_JOYSTICK_LEFT | (p)),                           \
        lo(0x04, IPT_JOYSTICK_UP | (p)), lo(0x08, IPT_JOYSTICK_DOWN | (p)), lo(0x10, IPT_BUTTON1 | (p)),         \
        lo(0x20, IPT_BUTTON2 | (p)), bit(0xC0, 0xC0, IPT_UNUSED | IPF_IGNORED)

// The shift moves a three-bit code into place: 0 fills bits 0-2 for Coin A and 3 fills bits 3-5
// for Coin B. For Coin B, 2 coins for 1 credit is 0x04 << 3 = 0x20.
#define SUPRLOCO_COINS(s)                                                                                      \
    choice(0x07 << s, "5 Coins/1 Credit"), choice(0x06 << s, "4 Coins/1 Credit"),                                \
        choice(0x05 << s, "3 Coins/1 Credit"), choice(0x04 << s, "2 Coins/1 Credit"),                            \
        choice(0x00 << s, "1 Coin/1 Credit"), choice(0x01 << s, "1 Coin/2 Credits"),                             \
        choice(0x02 << s, "1 Coin/3 Credits"), choice(0x03 << s, "1 Coin/6 Credits")

}  // namespace

// The five lists are numbered by position, and the read map relies on those numbers. Check each
// switch's polarity on its own: Free Play is off at 0x08, but Initial Entry is on at 0x40.
const InputPortTemplate input_ports_suprloco[] = {
    PORT_START,
    lo(0x01, IPT_COIN1),
    lo(0x02, IPT_COIN2),
    lo(0x04, IPT_SERVICE),
    keys(KEYCODE_F2),
    lo(0x08, IPT_COIN3),
    lo(0x10, IPT_START1),
    lo(0x20, IPT_START2),
    bit(0xC0, 0xC0, IPT_UNUSED | IPF_IGNORED),
    SUPRLOCO_PLAYER(IPF_PLAYER1),
    SUPRLOCO_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x07, 0x00, "Coin A"),
    SUPRLOCO_COINS(0),
    label(0x38, 0x00, "Coin B"),
    SUPRLOCO_COINS(3),
    label(0xC0, 0x40, "Lives"),
    choice(0x00, "2"),
    choice(0x40, "3"),
    choice(0x80, "4"),
    choice(0xC0, "5"),

    PORT_START,
    label(0x03, 0x00, "Bonus Life"),
    choice(0x00, "20000"),
    choice(0x01, "30000"),
    choice(0x02, "40000"),
    choice(0x03, "50000"),
    label(0x04, 0x04, "Unused"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Free Play"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x10, 0x10, "Difficulty"),
    choice(0x10, "Easy"),
    choice(0x00, "Hard"),
    label(0x20, 0x20, "Infinite Lives", IPF_CHEAT_ONLY),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Initial Entry"),
    choice(0x00, "Off"),
    choice(0x40, "On"),
    label(0x80, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x80, "Cocktail"),
    LIST_END,
};

#undef SUPRLOCO_PLAYER
#undef SUPRLOCO_COINS

MachineDescription machine_suprloco = make_suprloco();

namespace {

// The main program fills exactly the 0xC000 bytes mapped as ROM. GFX1 is marked for disposal,
// while GFX2 is not, so its data stays loaded. The PROM files leave a gap from 0x80 to 0x1FF, so
// offsets into that region must follow these load addresses and not the file lengths added up.
const RomModule rom_suprloco[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("suprloco.81.0", 0x0000, 0xC000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("suprloco.82.0", 0x0000, 0x8000, 0),
    ROM_REGION(0xE000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("suprloco.89.0", 0x0000, 0x6000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX2),
    ROM_LOAD("suprloco.8a.0", 0x0000, 0x8000, 0),
    ROM_REGION(0x0620, MEMREGION_PROMS),
    ROM_LOAD("suprloco.91.0", 0x0000, 0x0080, 0),
    ROM_LOAD("suprloco.91.1", 0x0200, 0x0400, 0),
    ROM_LOAD("suprloco.91.2", 0x0600, 0x0020, 0),
    ROM_LIST_END(),
};

}  // namespace

// suprloco_game_init is this game's own setup hook. The extern keeps the const entry visible to
// other source files.
extern const GameEntry driver_suprloco = {"suprloco", &driver_root, "suprloco", "Super Locomotive", "1982", "Sega",
                                          &machine_suprloco, input_ports_suprloco, suprloco_game_init, rom_suprloco,
                                          0x0};
