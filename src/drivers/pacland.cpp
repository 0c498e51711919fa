// Pac-Land: an M6809 main CPU and an HD63701 MCU that reads the inputs and
// plays the Namco wavetable sound from the 1 KB it shares with the main CPU.
// Game entries, machine description, maps, graphics, ROM list and input
// ports. Only pacland comes with a ROM list; the other sets are listed and
// refused at start.
#include "drivers/pacland.h"

#include <cstdio>

#include "boardlogic/namco_mculink.h"
#include "boardlogic/pacland.h"
#include "boardvideo/namco_layouts.h"
#include "boardvideo/pacland.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/m6800/m6800.h"
#include "drivers/unknown_roms.h"
#include "soundchips/namco.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The shared window is the main CPU's 0x6800-0x6BFF and the MCU's
// 0x1000-0x13FF. Its first 256 bytes are the wave RAM, which lies in the
// MCU's memory; the next 64 are the MCU's sound registers, which only the
// MCU sees (the main CPU reads its own RAM there); the rest is in the main
// CPU's memory.
const ReadRange main_readmem[] = {
    {0x0000, 0x37FF, MAP_RAM},
    {0x4000, 0x5FFF, MAP_BANK1},
    {0x6800, 0x68FF, NAMCOS1_wave_ram_r},
    {0x6900, 0x6BFF, MAP_RAM},  // the MCU link is the main CPU's own RAM
    {0x7800, 0x7800, MAP_NOP},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Rows overlap, and the earlier one takes the write, so order matters. Sprite RAM at 0x2700 stands
// before the 0x2000-0x37FF row, and pacland_mcu_reset_w stands before the ROM row that also starts
// at 0x8000; behind it, the reset writes would be lost.
const WriteRange main_writemem[] = {
    {0x0000, 0x1FFF, generic_videoram_w, &videoram, &videoram_size},
    {0x2700, 0x27FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x2000, 0x37FF, MAP_RAM},
    {0x3800, 0x3801, pacland_scroll0_w},
    {0x3A00, 0x3A01, pacland_scroll1_w},
    {0x3C00, 0x3C00, pacland_bank_w},
    {0x4000, 0x5FFF, MAP_ROM},
    {0x6800, 0x68FF, NAMCOS1_wave_ram_w},
    {0x6900, 0x6BFF, MAP_RAM},
    {0x6800, 0x6BFF, MAP_RAM, &pacland_shared_ram},  // the window's base only
    {0x7000, 0x7000, MAP_NOP},
    {0x7800, 0x7800, MAP_NOP},
    {0x9800, 0x9800, MAP_NOP},
    {0x8000, 0x8800, pacland_mcu_reset_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The two dip switch ports have no direct row: they are read through the handlers at 0xD000 and
// 0xD001, while input ports 2 and 3 are read as they are. The ROM rows match the two files loaded
// into the second CPU's region.
const ReadRange mcu_readmem[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_r},
    {0x0080, 0x00FF, MAP_RAM},
    NAMCO_MCU_LINK_READ(MAP_RAM, pacland_shared_ram_r),
    {0x8000, 0x9FFF, MAP_ROM},
    {0xC000, 0xC800, MAP_RAM},
    {0xD000, 0xD000, pacland_dsw_high_r},
    {0xD001, 0xD001, pacland_dsw_low_r},
    {0xD002, 0xD002, read_input_port_2_r},
    {0xD003, 0xD003, read_input_port_3_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The link macro receives the pointers for the wave RAM and the sound registers, because both live
// in this CPU's memory. Writes to the rest of the window go through pacland_shared_ram_w to the
// main CPU's RAM.
const WriteRange mcu_writemem[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_w},
    {0x0080, 0x00FF, MAP_RAM},
    NAMCO_MCU_LINK_WRITE(&namco_wave_ram_base, &namco_register_base, pacland_shared_ram_w),
    {0x2000, 0x2000, MAP_NOP},
    {0x4000, 0x4000, MAP_NOP},
    {0x6000, 0x6000, MAP_NOP},
    {0x8000, 0x9FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Input port 4 reaches the program only here, through the MCU's own port 1. It carries both jump
// buttons and three of the left and right directions; player 2's right is in input port 3.
const PortReadRange mcu_readport[] = {{M6803_PORT1, M6803_PORT1, read_input_port_4_r}, {}};
// Port 1 works both ways: reading it gives the controls, while writing it drives the coin handler.
const PortWriteRange mcu_writeport[] = {
    {M6803_PORT1, M6803_PORT1, namco_mcu_coin_w}, {M6803_PORT2, M6803_PORT2, namco_mcu_led_w}, {}};

// 8x8 tiles of 2 bits per pixel, the left half of each row in the second
// 8 bytes.
constexpr GraphicsLayout tiles = namco_layout(8, 8, 512, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);

// 16x16 sprites of 4 bits per pixel, planes 2-3 in the second half of the
// region.
constexpr uint32_t sprite_planes[4] = {0, 4, 131072, 131076};
// Plane offsets are in bits: 131072 / 8 = 0x4000, the start of the region's second file. Each
// sprite takes 512 bits, or 64 bytes, per half, so 256 sprites fill exactly 0x4000 bytes of each
// file.
constexpr GraphicsLayout sprites =
    namco_layout(16, 16, 256, 4, sprite_planes, NAMCO_SPRITE_X16, NAMCO_ROWS8, 512);

// The colour bases follow from the sizes before them: 256 codes of 4 pens end at 1024, the next
// 256 end at 2048, and 192 sprite codes of 16 pens end at 2048 + 3072 = 5120, which is
// color_table_len. Both sprite sets share one range. Changing a count means moving the later bases
// and the table length.
const GraphicsDecodeEntry gfx_decode[] = {
    {MEMREGION_GFX1, 0, &tiles, 0, 256},
    {MEMREGION_GFX2, 0, &tiles, 1024, 256},
    {MEMREGION_GFX3, 0, &sprites, 2048, 192},
    {MEMREGION_GFX4, 0, &sprites, 2048, 192},
    {},
};

// Eight voices, with -1 where a ROM region would be named: the waveforms come from the wave RAM
// that the CPUs write, not from a ROM.
const NamcoConfig namco_interface = {23920, 8, 100, -1, 0};

// Unlike a constexpr builder, this may run during start-up initialisation, so another file's
// static initialisers must not rely on the result. The game entry stores only the machine's
// address and is unaffected.
MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_HD63701, 1538461, mcu_readmem, mcu_writemem, mcu_readport, mcu_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // The CPUs talk through shared RAM, so they take turns often: 1500000 / 60 / 100 = 250 main
    // cycles per slice, and about 256 for the MCU. Fewer slices would make each wait longer for
    // the other's answers.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 336;
    m.screen_height = 256;
    // The bounds are inclusive: 311 - 24 + 1 = 288 pixels across and 239 - 16 + 1 = 224 down, cut
    // out of the larger 336 x 256 bitmap.
    m.visible_area = {24, 311, 16, 239};
    m.gfxdecodeinfo = gfx_decode;
    m.total_colors = 256;
    m.color_table_len = 5120;
    m.vh_init_palette = pacland_palette_setup;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    m.vh_start = pacland_video_start;
    m.vh_stop = pacland_video_stop;
    m.vh_update = pacland_video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &namco_interface};
    return m;
}

// Used by the sets without a ROM list. It repeats the real machine's screen size and visible area,
// so a change there belongs here too.
MachineDescription machine_pacland_unknown_roms = make_unknown_roms_machine(336, 256, {24, 311, 16, 239});

}  // namespace

MachineDescription machine_pacland = make_machine();

// ---------------------------------------------------------------------------
// Input ports: the dip switches read active high, the rest active low.

using namespace port_templates;

// The arguments are the switch values for 3/1, 2/1, 1/1 and 1/2, in that order. Coin A uses Coin
// B's values shifted left by 3, for example 0x02 << 3 = 0x10 for two coins.
#define COINS(a, b, c, d)                                                                              \
    choice(a, "3 Coins/1 Credit"), choice(b, "2 Coins/1 Credit"), choice(c, "1 Coin/1 Credit"),         \
        choice(d, "1 Coin/2 Credits")

// The order of the PORT_START blocks is the port index used by the read handlers: 0 and 1 are the
// switches, 2 and 3 are read at 0xD002 and 0xD003, and 4 is read on the MCU's port 1. Inserting a
// block would shift every later one.
const InputPortTemplate input_ports_pacland[] = {
    PORT_START,  // dip switch A
    label(0x03, 0x00, "Coin B"), COINS(0x03, 0x02, 0x00, 0x01),
    label(0x04, 0x00, "Demo Sounds"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x18, 0x00, "Coin A"), COINS(0x18, 0x10, 0x00, 0x08),
    label(0x60, 0x00, "Lives"), choice(0x20, "2"), choice(0x00, "3"), choice(0x40, "4"), choice(0x60, "5"),
    label(0x80, 0x00, "Test Mode"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,  // dip switch B
    label(0x01, 0x01, "Start Level Select"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Freeze"), choice(0x00, "Off"), choice(0x02, "On"),
    label(0x04, 0x00, "Round Select", IPF_CHEAT_ONLY), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x18, 0x00, "Difficulty"), choice(0x08, "Easy"), choice(0x00, "Medium"), choice(0x10, "Hard"),
    choice(0x18, "Hardest"),
    label(0xE0, 0x00, "Bonus Life"), choice(0x00, "30K,80K,130K,300K,500K,1M"),
    choice(0x20, "30K,100K,200K,400K,600K,1M"), choice(0x40, "40K,100K,180K,300K,500K,1M"),
    choice(0x60, "30K,80K,Every 100K"), choice(0x80, "50K,150K,Every 200K"), choice(0xA0, "30K,80K,150K"),
    choice(0xC0, "40K,100K,200K"), choice(0xE0, "40K"),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_DOWN),
    bit(0x02, 0x02, IPT_JOYSTICK_UP),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_START1),
    bit(0x20, 0x20, IPT_START2),
    label(0x40, 0x40, "Service Mode"), keys(KEYCODE_F2), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Cabinet"), choice(0x80, "Upright"), choice(0x00, "Cocktail"),
    PORT_START,
    bit(0x0F, 0x0F, IPT_UNUSED),
    bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_COIN3),
    bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),
    PORT_START,
    bit(0x07, 0x07, IPT_UNUSED),
    bit(0x08, 0x08, IPT_BUTTON1),
    bit(0x10, 0x10, IPT_JOYSTICK_LEFT),
    bit(0x20, 0x20, IPT_JOYSTICK_RIGHT),
    bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x80, 0x80, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    LIST_END,
};

#undef COINS

// ---------------------------------------------------------------------------
// ROM list

namespace {

// The first two files are the fixed ROM at 0x8000-0xFFFF. The next four start at 0x10000, beyond
// the CPU's address range, and are seen only through the 8 KB window at 0x4000: 0x10000 / 0x2000 =
// 8 banks, chosen through pacland_bank_w.
const RomModule rom_pacland[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("pl5_01b.bin", 0x08000, 0x4000, 0xB0EA7631),
    ROM_LOAD("pl5_02.bin", 0x0C000, 0x4000, 0xD903E84E),
    ROM_LOAD("pl1-3", 0x10000, 0x4000, 0xAA9FA739),
    ROM_LOAD("pl1-4", 0x14000, 0x4000, 0x2B895A90),
    ROM_LOAD("pl1-5", 0x18000, 0x4000, 0x7AF66200),
    ROM_LOAD("pl3_06.bin", 0x1C000, 0x4000, 0x2FFE3319),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("pl1-7", 0x8000, 0x2000, 0x8C5BECAE),
    ROM_LOAD("pl1-mcu.bin", 0xF000, 0x1000, 0x6EF08FB3),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("pl2_12.bin", 0x0000, 0x2000, 0xA63C8726),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("pl4_13.bin", 0x0000, 0x2000, 0x3AE582FD),
    ROM_REGION(0x8000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("pl1-9", 0x0000, 0x4000, 0xF5D5962B),
    ROM_LOAD("pl1-10", 0x4000, 0x4000, 0xC7CF1904),
    ROM_REGION(0x8000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("pl1-8", 0x0000, 0x4000, 0xA2EBFA4A),
    ROM_LOAD("pl1-11", 0x4000, 0x4000, 0x6621361A),
    ROM_REGION(0x1400, MEMREGION_PROMS),
    ROM_LOAD("pl1-2.bin", 0x0000, 0x0400, 0x472885DE),
    ROM_LOAD("pl1-1.bin", 0x0400, 0x0400, 0xA78EBDAF),
    ROM_LOAD("pl1-3.bin", 0x0800, 0x0400, 0x80558DA8),
    ROM_LOAD("pl1-5.bin", 0x0C00, 0x0400, 0x4B7EE712),
    ROM_LOAD("pl1-4.bin", 0x1000, 0x0400, 0x3A7BE418),
    ROM_LIST_END(),
};

}  // namespace

// Makes one entry, with name giving both the variable's suffix and the entry's text name. The
// macro adds the & to machine, but parent must be passed as an address. It ends with its own
// semicolon, so uses have none.
#define VORN_GAME(parent, name, desc, manufacturer, machine, rom)                                      \
    extern const GameEntry driver_##name = {"pacland", parent, #name, desc, "1984", manufacturer, &machine, \
                                            input_ports_pacland, nullptr, rom, GAME_NO_COCKTAIL_FLIP};

// The parent set comes first because the entries below take the address of driver_pacland.
VORN_GAME(&driver_root, pacland, "Pac-Land (set 1)", "Namco", machine_pacland, rom_pacland)
VORN_GAME(&driver_pacland, pacland2, "Pac-Land (set 2)", "Namco", machine_pacland_unknown_roms, nullptr)
VORN_GAME(&driver_pacland, pacland3, "Pac-Land (set 3)", "Namco", machine_pacland_unknown_roms, nullptr)
VORN_GAME(&driver_pacland, paclandm, "Pac-Land (Midway)", "[Namco] (Bally Midway license)",
          machine_pacland_unknown_roms, nullptr)

#undef VORN_GAME
