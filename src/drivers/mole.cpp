// Mole Attack: a 6502, one AY-3-8910 and a write-only tile layer.
#include "drivers/mole.h"

#include "boardvideo/mole.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"

namespace {

// Describes a single-CPU game with a 6502, one AY-3-8910 and a 320 x 200 tile picture, from memory
// maps to game entry. The CPU reads switches and buttons from four ports, writes tiles and a tile
// bank to the video code, and drives the sound chip through two addresses. The program is visible
// at two places, and the graphics region holds two tile sets that one layout decodes. The entry at
// the end ties machine, inputs and ROMs together.
const ReadRange readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x5000, 0x7FFF, MAP_ROM},
    {0x8D00, 0x8D00, read_input_port_0_r},
    {0x8D40, 0x8D40, read_input_port_1_r},
    {0x8D80, 0x8D80, read_input_port_2_r},
    {0x8DC0, 0x8DC0, read_input_port_3_r},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};
// Video memory appears only in this table, so the program cannot read its tiles back. The sound
// chip's data address comes before its register address: 0x8C00 is data, 0x8C01 selects the
// register.
const WriteRange writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x5000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, mole_videoram_w},
    {0x8400, 0x8400, mole_tilebank_w},
    {0x8C00, 0x8C00, AY8910_data_0_w},
    {0x8C01, 0x8C01, AY8910_address_0_w},
    {0x8D00, 0x8D00, nullptr},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};

// Describes 8 x 8 tiles with three planes, each in a ROM of its own. 512 tiles of 8 bytes fill
// 0x1000 bytes, so the planes start 32768 bits apart. A set takes 0x3000 bytes, which is where the
// second gfxdecode entry begins.
constexpr GraphicsLayout make_tiles() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 512, l.planes = 3;
    l.planeoffset[0] = 0, l.planeoffset[1] = 32768, l.planeoffset[2] = 65536;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout tilelayout = make_tiles();

// Both sets come from the second region of the ROM list.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0x0000, &tilelayout, 0, 1},
    {0x89, 0x3000, &tilelayout, 0, 1},
    {},
};

// One chip at 2 MHz, mixed at level 100.
const AY8910Config ay8910_interface = {1, 2000000, {100}, {}, {}, {}, {}};

// With one CPU there is nothing to interleave, so a single slice a frame is enough. The 320 x 200
// picture is 40 x 25 tiles, 1000 cells, which fits the 0x400 bytes of video memory.
constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 4000000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 320;
    m.screen_height = 200;
    m.visible_area = {0, 319, 0, 199};
    m.gfxdecodeinfo = gfxdecode;
    // Three planes give pixel values 0 to 7, hence eight colours, set up once by
    // mole_palette_init.
    m.total_colors = 8;
    m.color_table_len = 8;
    m.vh_init_palette = mole_palette_init;
    m.video_attributes = 0;
    m.vh_start = mole_vh_start;
    m.vh_stop = mole_vh_stop;
    m.vh_update = mole_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// Marks bits that carry no input and are to be ignored.
constexpr uint32_t FILLER = IPT_UNUSED | IPF_IGNORED;

}  // namespace

MachineDescription machine_mole = make_machine();

// Buttons are active high here: idle is 0 and a press sets the bit. Each player has nine buttons.
// Player 1 fills port 1 and bit 0 of port 2; player 2 has buttons 1 to 3 in port 2 and the rest in
// port 3, out of numerical order. Port 2 also carries the cabinet switch, so its bits are not all
// buttons.
const InputPortTemplate input_ports_mole[] = {
    PORT_START,
    label(0x01, 0x00, "Round Points"), choice(0x00, "Off"), choice(0x01, "On"),
    label(0x02, 0x00, "Coinage"), choice(0x00, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"),
    label(0x0C, 0x00, "Unknown"), choice(0x00, "A"), choice(0x04, "B"), choice(0x08, "C"), choice(0x0C, "D"),
    label(0x30, 0x00, "Unknown"), choice(0x00, "A"), choice(0x10, "B"), choice(0x20, "C"), choice(0x30, "D"),
    label(0x40, 0x40, "Unused"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Unused"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1), bit(0x02, 0x00, IPT_BUTTON2), bit(0x04, 0x00, IPT_BUTTON3),
    bit(0x08, 0x00, IPT_BUTTON4), bit(0x10, 0x00, IPT_BUTTON5), bit(0x20, 0x00, IPT_BUTTON6),
    bit(0x40, 0x00, IPT_BUTTON7), bit(0x80, 0x00, IPT_BUTTON8),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON9), bit(0x02, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x04, 0x00, IPT_BUTTON2 | IPF_PLAYER2), bit(0x08, 0x00, IPT_BUTTON3 | IPF_PLAYER2),
    label(0x10, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x10, "Cocktail"),
    bit(0x20, 0x00, IPT_START2), bit(0x40, 0x00, IPT_START1), bit(0x80, 0x00, IPT_COIN1),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON8 | IPF_PLAYER2), bit(0x02, 0x00, IPT_BUTTON7 | IPF_PLAYER2),
    bit(0x04, 0x00, IPT_BUTTON4 | IPF_PLAYER2), bit(0x08, 0x00, IPT_BUTTON9 | IPF_PLAYER2),
    bit(0x10, 0x00, IPT_BUTTON6 | IPF_PLAYER2), bit(0x20, 0x00, IPT_BUTTON5 | IPF_PLAYER2),
    bit(0xC0, 0x00, FILLER),
    LIST_END,
};

namespace {

// Every program ROM is loaded at 0x5000 to 0x7FFF and again 0x8000 higher. The upper copy is
// required because the 6502 fetches its reset and interrupt vectors from 0xFFFA to 0xFFFF. The
// graphics region's number, 0x89, must match the one in gfxdecode. Its first three files are the
// planes of set one, the last three those of set two.
const RomModule rom_mole[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("m3a.5h", 0x5000, 0x1000, 0x5fbbdfef), ROM_RELOAD(0xD000, 0x1000),
    ROM_LOAD("m2a.7h", 0x6000, 0x1000, 0xf2a90642), ROM_RELOAD(0xE000, 0x1000),
    ROM_LOAD("m1a.8h", 0x7000, 0x1000, 0xcff0119a), ROM_RELOAD(0xF000, 0x1000),
    ROM_REGION(0x6000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("mea.4a", 0x0000, 0x1000, 0x49d89116), ROM_LOAD("mca.6a", 0x1000, 0x1000, 0x04e90300),
    ROM_LOAD("maa.9a", 0x2000, 0x1000, 0x6ce9442b), ROM_LOAD("mfa.3a", 0x3000, 0x1000, 0x0d0c7d13),
    ROM_LOAD("mda.5a", 0x4000, 0x1000, 0x41ae1842), ROM_LOAD("mba.8a", 0x5000, 0x1000, 0x50c43fc9),
    ROM_LIST_END(),
};

}  // namespace

// The entry refers to the machine by address, so later changes to machine_mole are seen through
// it.
extern const GameEntry driver_mole = {"mole", &driver_root, "mole", "Mole Attack", "1982",
                                      "Yachiyo Electronics, Ltd.", &machine_mole, input_ports_mole, nullptr, rom_mole,
                                      0};
