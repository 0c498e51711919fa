// Orca Zodiack board: a Z80 at 4 MHz taking an IRQ and an NMI each frame
// behind the Espial interrupt gate, and a sound Z80 at 1.79 MHz (IRQ on each
// command, gated NMIs eight times a frame) with one AY-3-8910 on its ports.
// Zodiack, Dog Fight, Moguchan and The Percussor (whose bullets and sprites
// take their y bytes unflipped).
#include "drivers/zodiack.h"

#include "boardlogic/espial.h"
#include "boardvideo/galaxian.h"
#include "boardvideo/zodiack.h"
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

// Ignores the offset and answers 0 for reads of 0x7000, the address where a write kicks the
// watchdog.
uint32_t reads_zero(uint32_t) { return 0; }

// Input ports 0 to 3 sit at consecutive addresses from 0x6081, so the order of ports in the input
// lists decides what each address returns. The main CPU can also read the sound latch back at
// 0x6090. Of the ROM sets below, only Dog Fight loads anything into the window at 0xC000.
const ReadRange zodiack_readmem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x5800, 0x5FFF, MAP_RAM},
    {0x6081, 0x6081, read_input_port_0_r},
    {0x6082, 0x6082, read_input_port_1_r},
    {0x6083, 0x6083, read_input_port_2_r},
    {0x6084, 0x6084, read_input_port_3_r},
    {0x6090, 0x6090, read_sound_latch1_r},
    {0x7000, 0x7000, reads_zero},
    {0x9000, 0x93FF, MAP_RAM},
    {0xA000, 0xA3FF, MAP_RAM},
    {0xB000, 0xB3FF, MAP_RAM},
    {0xC000, 0xCFFF, MAP_ROM},
    {},
};

// The RAM at 0x9000, a single range for reads, is split here: 0x40 bytes of column attributes,
// 0x20 of sprites, 0x20 of bullets, then plain RAM. The pieces must stay adjacent and cover the
// same span. Address 0x6081 is a control register when written but port 0 when read. Writes at
// 0xA000 pass through a handler, while those at 0xB000 go straight to RAM.
const WriteRange zodiack_writemem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x5800, 0x5FFF, MAP_RAM},
    {0x6081, 0x6081, zodiack_control_w},
    {0x6090, 0x6090, espial_sound_command_w},
    {0x7000, 0x7000, watchdog_kick_w},
    {0x7100, 0x7100, espial_interrupt_enable_w},
    {0x7200, 0x7200, zodiack_flipscreen_w},
    {0x9000, 0x903F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x9040, 0x905F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9060, 0x907F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x9080, 0x93FF, MAP_RAM},
    {0xA000, 0xA3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xB000, 0xB3FF, MAP_RAM, &zodiack_videoram_2},
    {0xC000, 0xCFFF, MAP_ROM},
    {},
};

// The 4K ROM window matches what each set loads for this CPU, either one 0x1000 ROM or, for The
// Percussor, two of 0x800.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {},
};

// Address 0x4000 holds the gate for the NMIs that make_machine requests. A write to 0x6000 changes
// the same latch the main CPU reads at 0x6090, so the sound program can answer or clear a command.
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x2000, 0x23FF, MAP_RAM},
    {0x4000, 0x4000, irq_enable_latch_w},
    {0x6000, 0x6000, write_sound_latch1_w},
    {},
};

// Port 0 selects a register of the AY-3-8910 and port 1 writes its value, so the sound program has
// to write port 0 first.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {},
};

// Builds 8x8 characters of 8 bytes per plane, so 256 of them take 0x800 bytes in each plane. The
// same function serves one and two planes.
constexpr GraphicsLayout make_chars(int planes) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = static_cast<uint16_t>(planes);
    l.planeoffset[0] = 0;
    // 32768 bits is 0x1000 bytes, the distance between the two planes in the graphics region. It
    // is filled in even for one plane, where the plane count keeps it from being used.
    l.planeoffset[1] = 32768;
    for (int i = 0; i < 8; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.yoffset[i] = 8u * i;
    l.charincrement = 64;
    return l;
}

// A sprite is four 8x8 cells of 8 bytes each, stored top left, top right, bottom left, bottom
// right, which makes 32 bytes per plane.
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 64;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 32768;
    // The right half starts 64 bits on and the lower half 128 bits on. Pixel x = 10, y = 9 is at
    // bit 66 + 136 = 202, which is byte 25, bit 2: the second row of the bottom right cell.
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = static_cast<uint32_t>(i), l.xoffset[8 + i] = 64u + i;
        l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 128u + 8u * i;
    }
    l.charincrement = 256;
    return l;
}

// Makes a single element, one row of seven pixels, out of two bits borrowed from the character
// ROM. With a total of 1 there is no next element, so the increment can be 0.
constexpr GraphicsLayout make_bullet() {
    GraphicsLayout l;
    l.width = 7;
    l.height = 1;
    l.total = 1;
    l.planes = 1;
    // 640 / 64 = 10, so the data comes from character 10, and the row offset of 8 bits picks its
    // second row.
    l.planeoffset[0] = 640;
    l.xoffset[0] = 3;
    // The first pixel reads bit 640 + 8 + 3 = 651. The other six all repeat bit 655.
    for (int i = 1; i < 7; i++) l.xoffset[i] = 7;
    l.yoffset[0] = 8;
    l.charincrement = 0;
    return l;
}

constexpr GraphicsLayout char_layout = make_chars(1);
constexpr GraphicsLayout char_layout2 = make_chars(2);
constexpr GraphicsLayout sprite_layout = make_sprites();
constexpr GraphicsLayout bullet_layout = make_bullet();

// An entry's position is its graphics number, so keep the order. Colour table use follows from
// codes times pens: characters take 32 to 47 (8 * 2), sprites and the two-plane characters share 0
// to 31 (8 * 4), and the bullet takes 48 and 49. Sprites start at 0x800 with their second plane at
// 0x1800; the two-plane characters start at 0x1000 with theirs at 0x2000.
const GraphicsDecodeEntry zodiack_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 32, 8},
    {MEMREGION_GFX1, 0x800, &sprite_layout, 0, 8},
    {MEMREGION_GFX1, 0, &bullet_layout, 48, 1},
    {MEMREGION_GFX1, 0x1000, &char_layout2, 0, 8},
    {},
};

// The chip runs at the same clock as the sound Z80. The empty lists leave its own I/O ports
// without handlers.
const AY8910Config zodiack_ay8910_interface = {1, 1789750, {50}, {}, {}, {}, {}};

// The two machines differ only in the init function passed in, so a change here reaches all four
// games.
constexpr MachineDescription make_machine(void (*init)()) {
    MachineDescription m;
    // The count of 2 gives espial_interrupt both its turns in a frame, one for the IRQ and one for
    // the NMI. With a count of 1 it could not deliver both.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, zodiack_readmem, zodiack_writemem, nullptr, nullptr, espial_interrupt, 2,
                       nullptr, 0, nullptr};
    // Eight NMIs in each of 60 frames make 480 a second, about 3729 cycles apart. The IRQ for a
    // command is not part of this slot.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1789750, sound_readmem, sound_writemem, nullptr, sound_writeport,
                       interrupt_gen_nmi, 8, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Rows 16 to 239 leave 224 visible lines, or 28 character rows, with two character rows hidden
    // at the top and two at the bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = zodiack_gfxdecodeinfo;
    m.total_colors = 49;
    // Must reach past the last entry in zodiack_gfxdecodeinfo: the bullet starts at 48 and needs
    // two pens, hence 50.
    m.color_table_len = 50;
    m.vh_init_palette = zodiack_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = zodiack_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &zodiack_ay8910_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t P1 = IPF_PLAYER1, P2 = IPF_PLAYER2;

#define ZODIACK_LIVES                                                                                         \
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6")
// Upright is the value with the bit set, so the default is 0x40. It is the one nonzero default in
// ZODIACK_SWITCHES, and the whole port therefore starts at 0x40.
#define ZODIACK_CABINET label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail")
// Begins its own port and covers all eight bits. Coinage sits in bits 2 to 4, so its values go up
// in steps of 4; 0x14 is setting 5.
#define ZODIACK_SWITCHES                                                                                      \
    PORT_START, ZODIACK_LIVES, label(0x1C, 0x00, "Coinage"), choice(0x14, "2 Coins/1 Credit"),                 \
        choice(0x18, "2 Coins/1 Credit  3 Coins/2 Credits"), choice(0x00, "1 Coin/1 Credit"),                  \
        choice(0x04, "1 Coin/2 Credits"), choice(0x08, "1 Coin/3 Credits"), choice(0x0C, "1 Coin/4 Credits"),  \
        choice(0x10, "1 Coin/6 Credits"), choice(0x1C, "Free Play"), label(0x20, 0x00, "Bonus Life"),          \
        choice(0x00, "20000 50000"), choice(0x20, "40000 70000"), ZODIACK_CABINET, label(0x80, 0x00, "Unknown"), \
        choice(0x00, "Off"), choice(0x80, "On")
// Port 2: the starts, player 2's stick and player 1's down; bit 7 as given.
#define ZODIACK_PORT2(bit7)                                                                                   \
    PORT_START, bit(0x01, 0x00, IPT_START1), bit(0x02, 0x00, IPT_START2),                                      \
        bit(0x04, 0x00, IPT_JOYSTICK_RIGHT | P2), bit(0x08, 0x00, IPT_JOYSTICK_LEFT | P2),                     \
        bit(0x10, 0x00, IPT_JOYSTICK_UP | P2), bit(0x20, 0x00, IPT_JOYSTICK_DOWN | P1),                        \
        bit(0x40, 0x00, IPT_JOYSTICK_DOWN | P2), bit(0x80, 0x00, bit7)
// Inputs here idle at 0 and a press sets the bit, so player 1 holding up and fire reads 0x10 +
// 0x40 = 0x50. Player 1's down is not in this port but in port 2.
#define ZODIACK_PORT3                                                                                         \
    PORT_START, bit(0x01, 0x00, IPT_UNKNOWN), bit(0x02, 0x00, IPT_COIN1), bit(0x04, 0x00, IPT_UNKNOWN),         \
        bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | P1), bit(0x10, 0x00, IPT_JOYSTICK_UP | P1),                       \
        bit(0x20, 0x00, IPT_BUTTON1 | P2), bit(0x40, 0x00, IPT_BUTTON1 | P1),                                  \
        bit(0x80, 0x00, IPT_JOYSTICK_LEFT | P1)
// Off is 0 and on is the mask itself, so m must be a single bit that no other entry in the port
// uses.
#define OFF_ON(m) label(m, 0x00, "Unknown"), choice(0x00, "Off"), choice(m, "On")

}  // namespace

// Shared by Zodiack, Dog Fight and Moguchan. It is not const, so a change made to it at run time
// would show in all three.
MachineDescription machine_zodiack = make_machine(zodiack_machine_init);
MachineDescription machine_percuss = make_machine(percuss_machine_init);

// Port 0 carries nothing but has to stay: without it the switches would move from 0x6082 to 0x6081
// and every later port would shift too.
const InputPortTemplate input_ports_zodiack[] = {
    PORT_START, bit(0xFF, 0x00, IPT_UNUSED), ZODIACK_SWITCHES, ZODIACK_PORT2(IPT_UNKNOWN), ZODIACK_PORT3, LIST_END,
};

const InputPortTemplate input_ports_moguchan[] = {
    PORT_START, bit(0xFF, 0x00, IPT_UNKNOWN), ZODIACK_SWITCHES, ZODIACK_PORT2(IPT_UNKNOWN), ZODIACK_PORT3, LIST_END,
};

// Dog Fight puts its coin switches in port 0. Coin B uses bits 0 to 2 and coin A bits 3 to 5, and
// their codes do not run in the same order: 2 coins for 1 credit is 0x05 for B but 0x20 for A, so
// 0x25 sets both. The sticks only have left and right, and there are three coin inputs.
const InputPortTemplate input_ports_dogfight[] = {
    PORT_START,
    label(0x07, 0x00, "Coin B"),
    choice(0x05, "2 Coins/1 Credit"),
    choice(0x06, "3 Coins/2 Credits"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"),
    choice(0x02, "1 Coin/3 Credits"),
    choice(0x03, "1 Coin/4 Credits"),
    choice(0x04, "1 Coin/6 Credits"),
    choice(0x07, "Free Play"),
    label(0x38, 0x00, "Coin A"),
    choice(0x38, "5 Coins/1 Credit"),
    choice(0x30, "4 Coins/1 Credit"),
    choice(0x28, "3 Coins/1 Credit"),
    choice(0x20, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x18, "3 Coins/4 Credits"),
    choice(0x08, "1 Coin/2 Credits"),
    choice(0x10, "1 Coin/3 Credits"),
    OFF_ON(0x40),
    OFF_ON(0x80),
    PORT_START,
    ZODIACK_LIVES,
    OFF_ON(0x04),
    OFF_ON(0x08),
    label(0x10, 0x00, "Invulnerability", IPF_CHEAT_ONLY),
    keys(static_cast<InputCode>(0x8000), static_cast<InputCode>(0x8000)),
    choice(0x00, "Off"),
    choice(0x10, "On"),
    label(0x20, 0x00, "Bonus Life"),
    choice(0x00, "20k, 50k, then every 50k"),
    choice(0x20, "40k, 70k, then every 70k"),
    ZODIACK_CABINET,
    label(0x80, 0x00, "Freeze"),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    PORT_START,
    bit(0x01, 0x00, IPT_START1),
    bit(0x02, 0x00, IPT_START2),
    bit(0x04, 0x00, IPT_JOYSTICK_RIGHT | P2),
    bit(0x08, 0x00, IPT_JOYSTICK_LEFT | P2),
    bit(0xF0, 0x00, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN2),
    bit(0x02, 0x00, IPT_COIN1),
    bit(0x04, 0x00, IPT_COIN3),
    bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | P1),
    bit(0x10, 0x00, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_BUTTON1 | P2),
    bit(0x40, 0x00, IPT_BUTTON1 | P1),
    bit(0x80, 0x00, IPT_JOYSTICK_LEFT | P1),
    LIST_END,
};

// Port 0 mixes switches with a live input, player 1's button 2 at 0x40. The extra bit placed after
// ZODIACK_PORT2 still belongs to port 2, because the next port only opens inside ZODIACK_PORT3;
// moved below that macro, it would land in port 3.
const InputPortTemplate input_ports_percuss[] = {
    PORT_START,
    OFF_ON(0x01),
    OFF_ON(0x02),
    label(0x0C, 0x00, "Bonus Life"),
    choice(0x00, "20000 100000"),
    choice(0x04, "20000 200000"),
    choice(0x08, "40000 100000"),
    choice(0x0C, "40000 200000"),
    label(0x10, 0x10, "Cabinet"),
    choice(0x10, "Upright"),
    choice(0x00, "Cocktail"),
    OFF_ON(0x20),
    bit(0x40, 0x00, IPT_BUTTON2 | P1),
    OFF_ON(0x80),
    PORT_START,
    label(0x03, 0x00, "Lives"),
    choice(0x00, "4"),
    choice(0x01, "5"),
    choice(0x02, "6"),
    choice(0x03, "7"),
    label(0x0C, 0x00, "Coinage"),
    choice(0x08, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"),
    choice(0x0C, "Free Play"),
    OFF_ON(0x10),
    OFF_ON(0x20),
    OFF_ON(0x40),
    OFF_ON(0x80),
    ZODIACK_PORT2(IPT_UNUSED),
    // Player 2's button 2 shares bit 5 with player 1's down.
    bit(0x20, 0x00, IPT_BUTTON2 | P2),
    ZODIACK_PORT3,
    LIST_END,
};

#undef ZODIACK_LIVES
#undef ZODIACK_CABINET
#undef ZODIACK_SWITCHES
#undef ZODIACK_PORT2
#undef ZODIACK_PORT3
#undef OFF_ON

namespace {

// Ends with the list terminator, so it must come last in a ROM list. The first ROM holds the
// one-plane characters and the bullet's bits. The second holds plane 0 of the sprites and then
// plane 0 of the two-plane characters, and the third holds plane 1 of both in the same order. The
// two 0x20-byte PROMs lie end to end.
#define ZODIACK_GFX(a, ca, b, cb, c, cc, pa, cpa, pb, cpb)                                                    \
    ROM_REGION(0x2800, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(a, 0x0000, 0x0800, ca),                   \
        ROM_LOAD(b, 0x0800, 0x1000, cb), ROM_LOAD(c, 0x1800, 0x1000, cc), ROM_REGION(0x0040, MEMREGION_PROMS), \
        ROM_LOAD(pa, 0x0000, 0x0020, cpa), ROM_LOAD(pb, 0x0020, 0x0020, cpb), ROM_LIST_END()

// Program code ends at 0x47FF, short of the 0x4FFF the map allows.
const RomModule rom_zodiack[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ovg30c.2", 0x0000, 0x2000, 0xa2125e99),
    ROM_LOAD("ovg30c.3", 0x2000, 0x2000, 0xaee2b77f),
    ROM_LOAD("ovg30c.6", 0x4000, 0x0800, 0x1debb278),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("ovg20c.1", 0x0000, 0x1000, 0x2d3c3baf),
    ZODIACK_GFX("ovg40c.7", 0xed9d3be7, "orca40c.8", 0x88269c94, "orca40c.9", 0xa3bd40c9, "ovg40c.2a", 0x703821b8,
                "ovg40c.2b", 0x21f77ec7),
};

// The fourth program ROM goes to 0xC000, apart from the rest, which is why both main maps have a
// ROM range there.
const RomModule rom_dogfight[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("df-2", 0x0000, 0x2000, 0xad24b28b),
    ROM_LOAD("df-3", 0x2000, 0x2000, 0xcd172707),
    ROM_LOAD("df-5", 0x4000, 0x1000, 0x874dc6bf),
    ROM_LOAD("df-4", 0xC000, 0x1000, 0xd8aa3d6d),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("df-1", 0x0000, 0x1000, 0xdcbb1c5b),
    ZODIACK_GFX("df-6", 0x3059b515, "df-7", 0xffe05fee, "df-8", 0x2cb51793, "1.bpr", 0x69a35aa5, "2.bpr", 0x596ae457),
};

// The numbers in the file names do not follow the addresses: 4.5m loads below 3.5np.
const RomModule rom_moguchan[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("2.5r", 0x0000, 0x1000, 0x85d0cb7e),
    ROM_LOAD("4.5m", 0x1000, 0x1000, 0x359ef951),
    ROM_LOAD("3.5np", 0x2000, 0x1000, 0xc8776f77),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("1.7hj", 0x0000, 0x1000, 0x1a88d35f),
    ZODIACK_GFX("5.4r", 0x1b7febd8, "6.7p", 0xc8060ffe, "7.7m", 0xbfca00f4, "moguchan.2a", 0xe83daab3, "moguchan.2b",
                0x9abfdf40),
};

// As in Moguchan, name order is not load order: percuss.3 goes to 0x1000 and percuss.2 to 0x2000.
// Swapping them to look tidy would misplace the code.
const RomModule rom_percuss[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("percuss.1", 0x0000, 0x1000, 0xff0364f7),
    ROM_LOAD("percuss.3", 0x1000, 0x1000, 0x7f646c59),
    ROM_LOAD("percuss.2", 0x2000, 0x1000, 0x6bf72dd2),
    ROM_LOAD("percuss.4", 0x3000, 0x1000, 0xfb1b15ba),
    ROM_LOAD("percuss.5", 0x4000, 0x1000, 0x8e5a9692),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("percuss.8", 0x0000, 0x0800, 0xd63f56f3),
    ROM_LOAD("percuss.9", 0x0800, 0x0800, 0xe08fef2f),
    ZODIACK_GFX("percuss.10", 0x797598aa, "percuss.6", 0x5285a580, "percuss.7", 0x8fc4175d, "percus2a.prm",
                0xe2ee9637, "percus2b.prm", 0xe561b029),
};

#undef ZODIACK_GFX

}  // namespace

// The name is pasted into driver_ and rom_ and also turned into the set's string, so a ROM list
// called rom_ plus that name must exist above. The macro takes the machine's address itself and
// supplies the closing semicolon. The extern gives the const entry linkage outside this file.
#define VORN_GAME(name, desc, year, maker, machine, ports, flags)                                             \
    extern const GameEntry driver_##name = {"zodiack", &driver_root, #name, desc, year, maker, &machine, ports, \
                                            nullptr, rom_##name, flags};

// Expands to driver_zodiack, with "zodiack" as its set name and rom_zodiack as its ROM list.
VORN_GAME(zodiack, "Zodiack", "1983", "Orca (Esco Trading Co, Inc)", machine_zodiack, input_ports_zodiack, 0x26)
VORN_GAME(dogfight, "Dog Fight", "1983", "[Orca] Thunderbolt", machine_zodiack, input_ports_dogfight, 0x26)
VORN_GAME(moguchan, "Moguchan", "1982", "Orca (Eastern Commerce Inc. license) (bootleg?)", machine_zodiack,
          input_ports_moguchan, 0x16)
VORN_GAME(percuss, "The Percussor", "1981", "Orca", machine_percuss, input_ports_percuss, 0x6)

#undef VORN_GAME
