// The Solomon's Key board: a main Z80 at 4 MHz taking an NMI each frame, with
// a background and a foreground of 8 x 8 tiles and 16 x 16 sprites, and a
// sound Z80 at 3.072 MHz with three AY-3-8910s, given an NMI with each
// command and an IRQ twice a frame. Game entry, machine, maps, graphics
// layouts, ROM list and input ports. No names or checksums are known for the
// files: each is named <game>.<region>.<n> and checked by its length.
#include "drivers/solomon.h"

#include "boardvideo/solomon.h"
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

// Commands from the main CPU pass through here: the byte goes into the latch first and the NMI is
// raised second, so the sound program finds the new command when it reads 0x8000. The write map
// below sends 0xE800 to this function, and the index 1 is the sound CPU's slot in the machine
// record. The remaining tables give both CPUs their memory, describe the tiles and sprites, and
// list the switches. The machine record collects the hardware tables, and the game entry joins it
// to the inputs and ROM files.
void solomon_sound_cmd_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, -2);
}

namespace {

// The four video areas at 0xD000-0xDFFF read back as plain RAM, though writes to them go through
// handlers. Input ports 0 to 2 are at 0xE600-0xE602 and the two switch banks, ports 3 and 4, at
// 0xE604 and 0xE605, with 0xE603 left out. ROM at 0xF000 is a separate 4 KB file, apart from the
// 48 KB at the bottom.
const ReadRange solomon_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE07F, MAP_RAM},
    {0xE400, 0xE5FF, MAP_RAM},
    {0xE600, 0xE600, read_input_port_0_r},
    {0xE601, 0xE601, read_input_port_1_r},
    {0xE602, 0xE602, read_input_port_2_r},
    {0xE604, 0xE604, read_input_port_3_r},
    {0xE605, 0xE605, read_input_port_4_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Each of the four video areas is 0x400 bytes, one byte for each cell of a 32 x 32 grid of 8 x 8
// tiles. The palette's 0x200 bytes hold 256 two-byte colours. Some addresses change meaning with
// direction: 0xE600 reads player 1 but writes the interrupt enable, and 0xE604 reads switches but
// writes the screen flip.
const WriteRange solomon_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD3FF, generic_colorram_w, &colorram},
    {0xD400, 0xD7FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD800, 0xDBFF, solomon_bg_attr_w, &solomon_bg_attrs},
    {0xDC00, 0xDFFF, solomon_bg_code_w, &solomon_bg_codes},
    {0xE000, 0xE07F, MAP_RAM, &spriteram, &spriteram_size},
    {0xE400, 0xE5FF, palette_ram_xbgr_w, &palette_ram},
    {0xE600, 0xE600, irq_enable_latch_w},
    {0xE604, 0xE604, solomon_flip_w},
    {0xE800, 0xE800, solomon_sound_cmd_w},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Reading 0x8000 fetches the command that solomon_sound_cmd_w left in the latch.
const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x8000, 0x8000, read_sound_latch1_r},
    {},
};

// A write to 0xFFFF is accepted and has no effect.
const WriteRange sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0xFFFF, 0xFFFF, MAP_NOP},
    {},
};

// Each chip has a pair of ports, the even one choosing a register and the odd one writing its
// value, so the register must be chosen first. The sound CPU has no port reads, and its slot
// passes null for them.
const PortWriteRange sound_writeport[] = {
    {0x10, 0x10, AY8910_address_0_w}, {0x11, 0x11, AY8910_data_0_w}, {0x20, 0x20, AY8910_address_1_w},
    {0x21, 0x21, AY8910_data_1_w},    {0x30, 0x30, AY8910_address_2_w}, {0x31, 0x31, AY8910_data_2_w},
    {},
};

constexpr GraphicsLayout nibble_chars() {
    // The two empty lists are the x and y offsets, which the loop fills in. A tile is 256 bits, or
    // 32 bytes, so 2048 of them fill a 0x10000-byte region.
    GraphicsLayout l{8, 8, 2048, 4, {0, 1, 2, 3}, {}, {}, 256};
    // Pixels are 4 bits apart and rows 32 bits. Pixel x=3, y=2 starts at bit 12 + 64 = 76, the
    // second half of byte 9.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
    return l;
}

constexpr GraphicsLayout chars = nibble_chars();
// The plane offsets are in bits: 0x20000 bits is 0x4000 bytes, the length of one sprite ROM file,
// so each file holds one plane. A 16 x 16 plane takes 32 bytes, and 512 sprites fill the file
// exactly.
constexpr GraphicsLayout sprites = tehkan_layouts::quarters_layout(16, 512, {0, 0x20000, 0x40000, 0x60000});

// Eight sets of 16 colours make 128 entries. The first tile set and the sprites share entries
// 0-127, so a palette change there affects both, while the second tile set uses 128-255.
const GraphicsDecodeEntry solomon_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars, 0, 8},
    {MEMREGION_GFX2, 0, &chars, 128, 8},
    {MEMREGION_GFX3, 0, &sprites, 0, 8},
    {},
};

// Three chips at 1.5 MHz with equal volumes; the count must agree with the three port pairs above.
const AY8910Config solomon_ay8910_interface = {3, 1500000, {12, 12, 12}, {}, {}, {}, {}};

MachineDescription make_solomon() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, solomon_readmem, solomon_writemem, nullptr, nullptr, interrupt_gen_nmi, 1,
                       nullptr, 0, nullptr};
    // Two IRQs a frame give the sound program a steady 120 Hz beat, independent of the NMIs that
    // arrive with commands.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3072000, sound_readmem, sound_writemem, nullptr, sound_writeport,
                       interrupt_gen_irq, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Of the 32 tile rows, 28 are visible: the limits 16 and 239 cut off two rows at the top and
    // two at the bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = solomon_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    // Colours change at run time through 0xE400, so the palette flag must stay.
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = solomon_video_start;
    m.vh_stop = solomon_video_stop;
    m.vh_update = solomon_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &solomon_ay8910_interface};
    return m;
}

using namespace port_templates;

// These inputs are active high: the idle level is 0, and a pressed switch sets its bit. The
// argument is combined without parentheses, so pass a single flag constant.
#define SOLOMON_PLAYER(p)                                                                                     \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x00, IPT_JOYSTICK_LEFT | p),              \
        bit(0x04, 0x00, IPT_JOYSTICK_UP | p), bit(0x08, 0x00, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x00, IPT_BUTTON2 | p), bit(0x20, 0x00, IPT_BUTTON1 | p), bit(0x40, 0x00, IPT_UNKNOWN),     \
        bit(0x80, 0x00, IPT_UNKNOWN)

// For a one-bit switch whose effect is not known: it defaults to 0, and both settings stay
// selectable.
#define SOLOMON_UNKNOWN(mask, name) label(mask, 0x00, name), choice(0x00, "Off"), choice(mask, "On")

}  // namespace

// The order of the PORT_START blocks fixes the port numbers in the read map, so an extra block in
// the middle would shift the switch banks away from 0xE604 and 0xE605. By default the first bank
// reads 0x02, for an upright cabinet, and the second 0x00. The values do not rise with the
// settings: for Lives, 0x00 is 3, 0x08 is 4 and 0x04 is 5.
const InputPortTemplate input_ports_solomon[] = {
    SOLOMON_PLAYER(IPF_PLAYER1),
    SOLOMON_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    bit(0x04, 0x00, IPT_COIN1),
    bit(0x08, 0x00, IPT_COIN2),
    bit(0x10, 0x00, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_UNKNOWN),
    bit(0x40, 0x00, IPT_UNKNOWN),
    bit(0x80, 0x00, IPT_UNKNOWN),

    PORT_START,
    label(0x01, 0x00, "Demo Sounds"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Cabinet"),
    choice(0x02, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x0C, 0x00, "Lives"),
    choice(0x0C, "2"),
    choice(0x00, "3"),
    choice(0x08, "4"),
    choice(0x04, "5"),
    label(0x30, 0x00, "Coin B"),
    choice(0x20, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x10, "1 Coin/2 Credits"),
    choice(0x30, "1 Coin/3 Credits"),
    label(0xC0, 0x00, "Coin A"),
    choice(0x80, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x40, "1 Coin/2 Credits"),
    choice(0xC0, "1 Coin/3 Credits"),

    PORT_START,
    SOLOMON_UNKNOWN(0x01, "Unknown DSW2 1"),
    SOLOMON_UNKNOWN(0x02, "Unknown DSW2 2"),
    SOLOMON_UNKNOWN(0x04, "Unknown DSW2 3"),
    SOLOMON_UNKNOWN(0x08, "Unknown DSW2 4"),
    SOLOMON_UNKNOWN(0x10, "Unknown DSW2 5"),
    label(0xE0, 0x00, "Bonus Life"),
    choice(0x00, "30k 200k 500k"),
    choice(0x80, "100k 300k 800k"),
    choice(0x40, "30k 200k"),
    choice(0xC0, "100k 300k"),
    choice(0x20, "30k"),
    choice(0xA0, "100k"),
    choice(0x60, "200k"),
    choice(0xE0, "None"),
    LIST_END,
};

#undef SOLOMON_PLAYER
#undef SOLOMON_UNKNOWN

// Placed outside the unnamed namespaces to match the header's extern declaration; the game entry
// below stores its address.
MachineDescription machine_solomon = make_solomon();

namespace {

// The second program file's halves go to 0x8000 and then 0x4000.
const RomModule rom_solomon[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("solomon.81.0", 0x0000, 0x4000, 0),
    ROM_LOAD("solomon.81.1", 0x8000, 0x4000, 0),
    ROM_CONTINUE(0x4000, 0x4000),
    ROM_LOAD("solomon.81.2", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("solomon.82.0", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("solomon.89.0", 0x0000, 0x8000, 0),
    ROM_LOAD("solomon.89.1", 0x8000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("solomon.8a.0", 0x0000, 0x8000, 0),
    ROM_LOAD("solomon.8a.1", 0x8000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("solomon.8b.0", 0x0000, 0x4000, 0),
    ROM_LOAD("solomon.8b.1", 0x4000, 0x4000, 0),
    ROM_LOAD("solomon.8b.2", 0x8000, 0x4000, 0),
    ROM_LOAD("solomon.8b.3", 0xC000, 0x4000, 0),
    ROM_LIST_END(),
};

}  // namespace

// The explicit extern gives this const object external linkage, so the driver list can refer to it
// from another file.
extern const GameEntry driver_solomon = {"solomon", &driver_root, "solomon", "Solomon's Key (Japan)", "1986", "Tecmo",
                                         &machine_solomon, input_ports_solomon, nullptr, rom_solomon, 0};
