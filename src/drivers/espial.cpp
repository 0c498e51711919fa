// Orca Espial board: a Z80 at 3.072 MHz taking an IRQ and an NMI each frame
// behind an interrupt gate written inverted, and a sound Z80 at 3.072 MHz
// (IRQ on each command, gated NMIs four times a frame) with one
// AY-3-8910 on its ports. The European set has no known file names; its
// files are named by region and checked by length.
#include "drivers/espial.h"

#include "boardlogic/espial.h"
#include "boardvideo/espial.h"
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

// Each row holds a first address, a last address and a handler, and the empty row ends the list.
// Reads and writes of one address can differ: 0x7000 reads as RAM, while a write there kicks the
// watchdog. Reading 0x6090 gives the same latch that the sound CPU writes at its 0x6000.
const ReadRange espial_readmem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x5800, 0x5FFF, MAP_RAM},
    {0x6081, 0x6081, read_input_port_0_r},
    {0x6082, 0x6082, read_input_port_1_r},
    {0x6083, 0x6083, read_input_port_2_r},
    {0x6084, 0x6084, read_input_port_3_r},
    {0x6090, 0x6090, read_sound_latch1_r},
    {0x7000, 0x7000, MAP_RAM},
    {0x8000, 0x803F, MAP_RAM},
    {0x8400, 0x87FF, MAP_RAM},
    {0x8800, 0x880F, MAP_RAM},
    {0x8C00, 0x8FFF, MAP_RAM},
    {0x9000, 0x903F, MAP_RAM},
    {0x9400, 0x97FF, MAP_RAM},
    {0xC000, 0xCFFF, MAP_ROM},
    {},
};

// The extra columns publish the memory behind a range, and for some ranges its size, to the video
// code. That is why 0x8000-0x803F and 0x9000-0x903F are split here but not in the read map. Video,
// attribute and colour RAM take 0x400 bytes each, one per cell of a 32 x 32 screen.
const WriteRange espial_writemem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x5800, 0x5FFF, MAP_RAM},
    {0x6090, 0x6090, espial_sound_command_w},
    {0x7000, 0x7000, watchdog_kick_w},
    {0x7100, 0x7100, espial_interrupt_enable_w},
    {0x8000, 0x801F, MAP_RAM, &spriteram, &spriteram_size},
    {0x8020, 0x803F, MAP_RAM},
    {0x8400, 0x87FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8800, 0x880F, MAP_RAM, &espial_spriteram_3},
    {0x8C00, 0x8FFF, espial_attributeram_w, &espial_attributeram},
    {0x9000, 0x901F, MAP_RAM, &espial_spriteram_2},
    {0x9020, 0x903F, MAP_RAM, &espial_column_scroll},
    {0x9400, 0x97FF, generic_colorram_w, &colorram},
    {0xC000, 0xCFFF, MAP_ROM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {},
};

// A write to 0x6000 replaces the value in the latch that also brought the command, so the sound
// program has to read a command before it answers.
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x4000, 0x4000, irq_enable_latch_w},
    {0x6000, 0x6000, write_sound_latch1_w},
    {},
};

// The AY takes a register number on port 0 and then the value for it on port 1, so the order of
// the two writes matters.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {},
};

// Layout offsets count bits, not bytes. A character takes 128 bits, or 16 bytes, so 768 of them
// fill the 0x3000-byte GFX1 region exactly; a change to the total needs a matching change to the
// region.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 768;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // Each byte holds four pixels, with one plane in each half. Pixels 0-3 come from bytes 0-7 and
    // pixels 4-7 from bytes 8-15: pixel 5 of row 2 is at bit 65 + 16 = 81 in plane 0 and at 85 in
    // plane 1.
    for (int i = 0; i < 4; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.xoffset[4 + i] = 64u + i;
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 128;
    l.planes = 2;
    l.planeoffset[0] = 0;
    // The second plane starts 32768 bits, or 0x1000 bytes, after the first, so each of the two
    // GFX2 files supplies one whole plane.
    l.planeoffset[1] = 32768;
    for (int i = 0; i < 8; i++) {
        // The sprite is stored as four 8 x 8 quarters in the order top left, top right, bottom
        // left, bottom right. Pixel 8 of row 8 is at bit 64 + 128 = 192, the first bit of the
        // fourth quarter.
        l.xoffset[i] = static_cast<uint32_t>(i), l.xoffset[8 + i] = 64u + i;
        l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 128u + 8u * i;
    }
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout char_layout = make_chars();
constexpr GraphicsLayout sprite_layout = make_sprites();

// Two planes give four colours a set, so 64 sets use all 256 entries of the colour table.
// Characters and sprites both start at entry 0 and share those entries.
const GraphicsDecodeEntry espial_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64},
    {MEMREGION_GFX2, 0, &sprite_layout, 0, 64},
    {},
};

const AY8910Config espial_ay8910_interface = {1, 1500000, {50}, {}, {}, {}, {}};

constexpr MachineDescription make_espial() {
    MachineDescription m;
    // The handler is called twice a frame, which lets one function raise both the IRQ and the NMI.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, espial_readmem, espial_writemem, nullptr, nullptr, espial_interrupt, 2,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3072000, sound_readmem, sound_writemem, nullptr, sound_writeport,
                       interrupt_gen_nmi, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = espial_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = espial_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = espial_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = espial_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &espial_ay8910_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t P1 = IPF_PLAYER1, P2 = IPF_PLAYER2;

}  // namespace

// Defined outside the unnamed namespace because the header declares it. Both game entries point at
// this one object, so a change made to it reaches both sets.
MachineDescription machine_espial = make_espial();

// Each PORT_START opens the next port, counted from 0, and the order must match the handlers at
// 0x6081-0x6084. Inputs are active high. The controls are scattered: player 1's down is in port 2
// among player 2's directions, and his fire button shares port 0 with switches. Choice values are
// already shifted into their mask, and the defaults make port 0 read 0x02 and port 1 read 0x40.
const InputPortTemplate input_ports_espial[] = {
    PORT_START,
    label(0x01, 0x00, "Fire Buttons"),
    choice(0x01, "1"),
    choice(0x00, "2"),
    label(0x02, 0x02, "CounterAttack"),
    choice(0x00, "Off"),
    choice(0x02, "On"),
    bit(0x3C, 0x00, IPT_UNKNOWN),
    bit(0x40, 0x00, IPT_BUTTON1 | P1),
    bit(0x80, 0x00, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x01, "4"),
    choice(0x02, "5"),
    choice(0x03, "6"),
    label(0x1C, 0x00, "Coin A"),
    choice(0x14, "2 Coins/1 Credit"),
    choice(0x18, "3 Coins/2 Credits"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"),
    choice(0x08, "1 Coin/3 Credits"),
    choice(0x0C, "1 Coin/4 Credits"),
    choice(0x10, "1 Coin/6 Credits"),
    choice(0x1C, "Free Play"),
    label(0x20, 0x00, "Bonus Life"),
    choice(0x00, "20k and every 70k"),
    choice(0x20, "50k and every 100k"),
    label(0x40, 0x40, "Cabinet"),
    choice(0x40, "Upright"),
    choice(0x00, "Cocktail"),
    label(0x80, 0x00, "Test Mode"),
    choice(0x00, "Normal"),
    choice(0x80, "Test"),
    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    bit(0x04, 0x00, IPT_JOYSTICK_LEFT | P2),
    bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | P2),
    bit(0x10, 0x00, IPT_JOYSTICK_UP | P2),
    bit(0x20, 0x00, IPT_JOYSTICK_DOWN | P1),
    bit(0x40, 0x00, IPT_JOYSTICK_DOWN | P2),
    bit(0x80, 0x00, IPT_BUTTON1 | P2),
    PORT_START,
    bit(0x01, 0x00, IPT_UNKNOWN),
    bit(0x02, 0x00, IPT_COIN1),
    bit(0x04, 0x00, IPT_UNKNOWN),
    bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | P1),
    bit(0x10, 0x00, IPT_JOYSTICK_UP | P1),
    bit(0x20, 0x00, IPT_BUTTON2 | P2),
    bit(0x40, 0x00, IPT_BUTTON2 | P1),
    bit(0x80, 0x00, IPT_JOYSTICK_LEFT | P1),
    LIST_END,
};

namespace {

// Load offsets are CPU addresses here: the first three program files fill 0x0000-0x4FFF and the
// fourth goes to 0xC000, the two ROM ranges of the main map. The last number of each entry is the
// checksum.
const RomModule rom_espial[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("espial.3", 0x0000, 0x2000, 0x10f1da30),
    ROM_LOAD("espial.4", 0x2000, 0x2000, 0xd2adbe39),
    ROM_LOAD("espial.6", 0x4000, 0x1000, 0xbaa60bc1),
    ROM_LOAD("espial.5", 0xC000, 0x1000, 0x6d7bbfc1),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("espial.1", 0x0000, 0x1000, 0x1e5ec20b),
    ROM_LOAD("espial.2", 0x1000, 0x1000, 0x3431bb97),
    ROM_REGION(0x3000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("espial.8", 0x0000, 0x2000, 0x2f43036f),
    ROM_LOAD("espial.7", 0x2000, 0x1000, 0xebfef046),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("espial.10", 0x0000, 0x1000, 0xde80fbc1),
    ROM_LOAD("espial.9", 0x1000, 0x1000, 0x48c258a0),
    ROM_REGION(0x0200, MEMREGION_PROMS),
    ROM_LOAD("espial.1f", 0x0000, 0x0100, 0xd12de557),
    ROM_LOAD("espial.1h", 0x0100, 0x0100, 0x4c84fe70),
    ROM_LIST_END(),
};

// The number in each name is the region's and the last digit is the file's place in it. A checksum
// of 0 stands for none known, so files of equal length are told apart by name alone; sizes and
// offsets match the list above.
const RomModule rom_espiale[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("espiale.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("espiale.81.1", 0x2000, 0x2000, 0),
    ROM_LOAD("espiale.81.2", 0x4000, 0x1000, 0),
    ROM_LOAD("espiale.81.3", 0xC000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("espiale.82.0", 0x0000, 0x1000, 0),
    ROM_LOAD("espiale.82.1", 0x1000, 0x1000, 0),
    ROM_REGION(0x3000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("espiale.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("espiale.89.1", 0x2000, 0x1000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("espiale.8a.0", 0x0000, 0x1000, 0),
    ROM_LOAD("espiale.8a.1", 0x1000, 0x1000, 0),
    ROM_REGION(0x0200, MEMREGION_PROMS),
    ROM_LOAD("espiale.91.0", 0x0000, 0x0100, 0),
    ROM_LOAD("espiale.91.1", 0x0100, 0x0100, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is local to its file by default, so extern is needed for other
// files to link to the entry.
extern const GameEntry driver_espial = {"espial", &driver_root, "espial", "Espial (US?)", "1983",
                                        "[Orca] Thunderbolt", &machine_espial, input_ports_espial, nullptr,
                                        rom_espial, 0x200};
// The second field names the parent set. Only the set name, title and ROM list differ from the
// parent's, as the board and the controls are the same.
extern const GameEntry driver_espiale = {"espial", &driver_espial, "espiale", "Espial (Europe)", "1983",
                                         "[Orca] Thunderbolt", &machine_espial, input_ports_espial, nullptr,
                                         rom_espiale, 0x200};
