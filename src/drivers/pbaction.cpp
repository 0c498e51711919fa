// The Pinball Action board: a main Z80 at 4 MHz taking an NMI each frame,
// with a character layer over an 8 x 8 tile background, both scrolled
// horizontally, and a sound Z80 at 3.072 MHz with three AY-3-8910s, given an
// IRQ of its own vector with each command and another twice a frame. Game
// entries, machine, maps, graphics layouts, ROM lists and input ports. No
// names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/pbaction.h"

#include "boardvideo/pbaction.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/tehkan_layouts.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/paletteram.h"

// The latch is filled before the interrupt is raised, so the sound program finds the new command
// when its handler reads 0x8000. The other way round, it could pick up the previous one. CPU
// number 1 is the sound Z80's slot in make_pbaction.
void pbaction_sound_cmd_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 0x00);
}

// The return value is the vector of the interrupt. If the Z80 runs in interrupt mode 2, it is the
// low byte of a table address: 0x00 picks the handler address in bytes 0 and 1, and 0x02 the one
// in bytes 2 and 3.
int32_t pbaction_sound_interrupt() { return 0x02; }

namespace {

// Video and work RAM are read as one plain range, since a read needs no handler; the write map
// splits the same addresses. Registers can differ by direction: 0xE600 reads the first player's
// buttons but writes the interrupt enable.
const ReadRange pbaction_readmem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE07F, MAP_RAM},
    {0xE400, 0xE5FF, MAP_RAM},
    {0xE600, 0xE600, read_input_port_0_r},
    {0xE601, 0xE601, read_input_port_1_r},
    {0xE602, 0xE602, read_input_port_2_r},
    {0xE604, 0xE604, read_input_port_3_r},
    {0xE605, 0xE605, read_input_port_4_r},
    {0xE606, 0xE606, MAP_NOP},
    {},
};

// The four video pages hold 0x400 bytes each, one for each cell of a 32 x 32 grid. The palette's
// 0x200 bytes give two for each of the 256 colours. Writes to the video pages and palette must go
// through their handlers, not plain RAM, or the drawing code would not learn of them.
const WriteRange pbaction_writemem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xDBFF, pbaction_bg_code_w, &pbaction_bg_codes},
    {0xDC00, 0xDFFF, pbaction_bg_attr_w, &pbaction_bg_attrs},
    {0xE000, 0xE07F, MAP_RAM, &spriteram, &spriteram_size},
    {0xE400, 0xE5FF, palette_ram_xbgr_w, &palette_ram},
    {0xE600, 0xE600, irq_enable_latch_w},
    {0xE604, 0xE604, pbaction_flip_w},
    {0xE606, 0xE606, pbaction_hscroll_w},
    {0xE800, 0xE800, pbaction_sound_cmd_w},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x8000, 0x8000, read_sound_latch1_r},
    {},
};

const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0xFFFF, 0xFFFF, MAP_NOP},
    {},
};

// Each chip takes its register number on the even port and the value on the next one, so the
// address write must come first. The CPU slot has no port-read map, and so the chips are written
// but not read back.
const PortWriteRange sound_writeport[] = {
    {0x10, 0x10, AY8910_address_0_w}, {0x11, 0x11, AY8910_data_0_w}, {0x20, 0x20, AY8910_address_1_w},
    {0x21, 0x21, AY8910_data_1_w},    {0x30, 0x30, AY8910_address_2_w}, {0x31, 0x31, AY8910_data_2_w},
    {},
};

using tehkan_layouts::char_layout;
using tehkan_layouts::quarters_layout;

// The plane offsets are in bits. One plane of 1024 characters at 8 bytes each is 0x2000 bytes, or
// 0x10000 bits, so each of the three GFX1 files holds one plane.
constexpr GraphicsLayout chars = char_layout(1024, {0, 0x10000, 0x20000});
// 2048 tiles need 0x4000 bytes a plane, which is 0x20000 bits and again one file for each plane,
// now four.
constexpr GraphicsLayout tiles = char_layout(2048, {0, 0x20000, 0x40000, 0x60000});
constexpr GraphicsLayout sprites = quarters_layout(16, 128, {0, 0x10000, 0x20000});
// A 32 x 32 sprite takes 128 bytes a plane, so 32 of them fill 0x1000 bytes. That is as much as
// the 128 small sprites at 32 bytes each, and the two kinds share the planes of one region.
constexpr GraphicsLayout large_sprites = quarters_layout(32, 32, {0, 0x10000, 0x20000});

// Characters and both sprite sizes use colours 0-127, in 16 codes of 8; the background has
// 128-255, in 8 codes of 16. Code 2 starts at 16 for a character and at 128 + 32 = 160 for a tile.
// The large sprites start at byte 0x1000, the second half of each plane file.
const GraphicsDecodeEntry pbaction_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars, 0, 16},
    {MEMREGION_GFX2, 0, &tiles, 128, 8},
    {MEMREGION_GFX3, 0, &sprites, 0, 16},
    {MEMREGION_GFX3, 0x1000, &large_sprites, 0, 16},
    {},
};

const AY8910Config pbaction_ay8910_interface = {3, 1500000, {25, 25, 25}, {}, {}, {}, {}};

MachineDescription make_pbaction() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, pbaction_readmem, pbaction_writemem, nullptr, nullptr,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    // The 2 beside the interrupt function is its number of calls in a frame, which at 60 frames
    // gives 120 timed interrupts a second on top of those raised by commands.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3072000, sound_readmem, sound_writemem, nullptr, sound_writeport,
                       pbaction_sound_interrupt, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs share no RAM and the sound side sends nothing back, so neither has to wait on the
    // other within a frame. One slice is about 4000000 / 60 = 66667 cycles of the main CPU.
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = pbaction_gfxdecodeinfo;
    // No PROM palette function is set: the colours come from what the program writes to palette
    // RAM, hence the attribute that says the palette changes while running.
    m.total_colors = 256;
    m.color_table_len = 256;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = pbaction_video_start;
    m.vh_stop = pbaction_video_stop;
    m.vh_update = pbaction_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &pbaction_ay8910_interface};
    return m;
}

using namespace port_templates;

// The defaults are 0, so a button reads as 1 while held. The button numbers don't follow the bits:
// buttons 1 and 2 are bits 3 and 4, while buttons 3 and 4 are bits 0 and 2.
#define PBACTION_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x00, IPT_BUTTON3 | p), bit(0x02, 0x00, IPT_UNKNOWN), bit(0x04, 0x00, IPT_BUTTON4 | p), \
        bit(0x08, 0x00, IPT_BUTTON1 | p), bit(0x10, 0x00, IPT_BUTTON2 | p), bit(0x20, 0x00, IPT_UNKNOWN),     \
        bit(0x40, 0x00, IPT_UNKNOWN), bit(0x80, 0x00, IPT_UNKNOWN)

}  // namespace

// Block order gives the port number, and the read map skips 0xE603: ports 3 and 4 are at 0xE604
// and 0xE605. With the defaults, port 3 reads 0x40: one coin a credit on both slots, 3 lives,
// upright cabinet and demo sounds on.
const InputPortTemplate input_ports_pbaction[] = {
    PBACTION_PLAYER(IPF_PLAYER1),
    PBACTION_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_COIN2),
    bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2),
    bit(0x10, 0x00, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_UNKNOWN),
    bit(0x40, 0x00, IPT_UNKNOWN),
    bit(0x80, 0x00, IPT_UNKNOWN),

    PORT_START,
    label(0x03, 0x00, "Coin B"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"),
    choice(0x03, "1 Coin/6 Credits"),
    label(0x0C, 0x00, "Coin A"),
    choice(0x04, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"),
    choice(0x0C, "1 Coin/3 Credits"),
    label(0x30, 0x00, "Lives"),
    choice(0x30, "2"),
    choice(0x00, "3"),
    choice(0x10, "4"),
    choice(0x20, "5"),
    label(0x40, 0x40, "Cabinet"),
    choice(0x40, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x07, 0x00, "Bonus Life"),
    choice(0x01, "70K 200K 1000K"),
    choice(0x00, "70K 200K"),
    choice(0x04, "100K 300K 1000K"),
    choice(0x03, "100K 300K"),
    choice(0x02, "100K"),
    choice(0x06, "200K 1000K"),
    choice(0x05, "200K"),
    choice(0x07, "None"),
    label(0x08, 0x00, "Extra"),
    choice(0x00, "Easy"),
    choice(0x08, "Hard"),
    label(0x30, 0x00, "Difficulty (Flippers)"),
    choice(0x00, "Easy"),
    choice(0x10, "Medium"),
    choice(0x20, "Hard"),
    choice(0x30, "Hardest"),
    label(0xC0, 0x00, "Difficulty (Outlanes)"),
    choice(0x00, "Easy"),
    choice(0x40, "Medium"),
    choice(0x80, "Hard"),
    choice(0xC0, "Hardest"),
    LIST_END,
};

#undef PBACTION_PLAYER

// make_pbaction is not constexpr, so this may be filled in during start-up. The game entries store
// its address alone, which is valid before that; another file's static initialiser should not read
// the contents.
MachineDescription machine_pbaction = make_pbaction();

namespace {

// The argument must be a string literal, because the file names are made by joining literals:
// "pbaction" and ".81.0" give "pbaction.81.0". The list is left open so that a set can add regions
// before its own ROM_LIST_END.
#define PBACTION_SET(g)                                                                                       \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x4000, 0),                               \
        ROM_LOAD(g ".81.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".81.2", 0x8000, 0x2000, 0),                        \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x2000, 0),                           \
        ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0),        \
        ROM_LOAD(g ".89.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".89.2", 0x4000, 0x2000, 0),                        \
        ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x4000, 0),       \
        ROM_LOAD(g ".8a.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".8a.2", 0x8000, 0x4000, 0),                        \
        ROM_LOAD(g ".8a.3", 0xC000, 0x4000, 0), ROM_REGION(0x6000, MEMREGION_GFX3 | MEMREGION_DISPOSE),        \
        ROM_LOAD(g ".8b.0", 0x0000, 0x2000, 0), ROM_LOAD(g ".8b.1", 0x2000, 0x2000, 0),                        \
        ROM_LOAD(g ".8b.2", 0x4000, 0x2000, 0)

const RomModule rom_pbaction[] = {PBACTION_SET("pbaction"), ROM_LIST_END()};
// The second set also carries a CPU region that no CPU of the machine uses.
const RomModule rom_pbactio2[] = {PBACTION_SET("pbactio2"), ROM_REGION(0x10000, MEMREGION_CPU3),
                                  ROM_LOAD("pbactio2.83.0", 0x0000, 0x10000, 0), ROM_LIST_END()};

#undef PBACTION_SET

// Swapping the axes and then mirroring X is a quarter turn clockwise, so the visible 256 x 224
// area is shown 224 wide and 256 high.
constexpr uint32_t TURNED_RIGHT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;

}  // namespace

extern const GameEntry driver_pbaction = {"pbaction", &driver_root, "pbaction", "Pinball Action (set 1)", "1985",
                                          "Tehkan", &machine_pbaction, input_ports_pbaction, nullptr, rom_pbaction,
                                          TURNED_RIGHT};
// This set names driver_pbaction as its parent and shares its machine and inputs, so a change to
// either affects both games. The ROM list is its own.
extern const GameEntry driver_pbactio2 = {"pbaction", &driver_pbaction, "pbactio2", "Pinball Action (set 2)", "1985",
                                          "Tehkan", &machine_pbaction, input_ports_pbaction, nullptr, rom_pbactio2,
                                          TURNED_RIGHT};
