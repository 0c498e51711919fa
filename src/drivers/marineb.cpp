// Orca Marine Boy board and its relatives: one Z80 at 3.072 MHz taking a
// gated NMI (Wanted: IRQ) each frame and one AY-3-8910 (two on Wanted) on
// its ports. Six machines differing in graphics decode, sprite placement and
// sound: Marine Boy, Changes (and Looper), Springer, Hoccer, Wanted and
// Hopper Robo. Looper and Hoccer set 2 have no known file names; theirs are
// named by region and checked by length.
#include "drivers/marineb.h"

#include "boardlogic/espial.h"
#include "boardvideo/marineb.h"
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

// Shared by all six machines, so ROM runs to 0x7FFF for the largest program, Hoccer's four files
// of 0x2000 bytes; the other sets stop earlier. RAM from 0x8000 is one range here because reading
// it needs no handler, while the write map has to split it. The four input addresses return ports
// 0 to 3, numbered by the order of the PORT_START entries in an input list.
const ReadRange marineb_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8C3F, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA800, 0xA800, read_input_port_1_r},
    {0xB000, 0xB000, read_input_port_2_r},
    {0xB800, 0xB800, read_input_port_3_r},
    {},
};

// RAM writes are split so that characters and colours pass through the generic handlers and the
// video code gets its pointers: videoram, spriteram, colorram and the single scroll byte. An
// address can differ by direction: reading 0xA000 gives input port 0, writing it sets the
// interrupt enable latch. At 0xB800 reads give port 3 and writes are dropped.
const WriteRange marineb_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x8C00, 0x8C3F, MAP_RAM, &spriteram},
    {0x9000, 0x93FF, generic_colorram_w, &colorram},
    {0x9800, 0x9800, MAP_RAM, &marineb_column_scroll},
    {0x9A00, 0x9A00, marineb_palette_bank_0_w},
    {0x9C00, 0x9C00, marineb_palette_bank_1_w},
    {0xA000, 0xA000, irq_enable_latch_w},
    {0xA001, 0xA001, marineb_flipscreen_y_w},
    {0xA002, 0xA002, marineb_flipscreen_x_w},
    {0xB800, 0xB800, MAP_NOP},
    {},
};

// The program selects a chip register through port 0x08, then passes its value through 0x09.
const PortWriteRange marineb_writeport[] = {
    {0x08, 0x08, AY8910_address_0_w},
    {0x09, 0x09, AY8910_data_0_w},
    {},
};

// Drives chips 0 and 1, so it has to be paired with wanted_ay8910_interface, which sets up two
// chips.
const PortWriteRange wanted_writeport[] = {
    {0x00, 0x00, AY8910_address_0_w},
    {0x01, 0x01, AY8910_data_0_w},
    {0x02, 0x02, AY8910_address_1_w},
    {0x03, 0x03, AY8910_data_1_w},
    {},
};

// Describes 8 x 8 characters of 16 bytes, with both planes packed in each byte, one per nibble. A
// byte therefore holds four pixels; bytes 0 to 7 give the left half of the eight rows and bytes 8
// to 15 the right half. All offsets are in bits.
constexpr GraphicsLayout make_chars(uint32_t total, bool wanted) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 2;
    // Wanted has its two nibbles the other way round. With the wrong order pixel values 1 and 2
    // would change places, while 0 and 3 would still look right.
    l.planeoffset[0] = wanted ? 4 : 0;
    l.planeoffset[1] = wanted ? 0 : 4;
    // The right half starts 64 bits on, after eight left bytes. Pixel 5 of row 3 is at 64 + 1 + 24
    // = 89, which is byte 11, bit offset 1; its other plane is 4 bits further on.
    for (int i = 0; i < 4; i++) l.xoffset[i] = static_cast<uint32_t>(i), l.xoffset[4 + i] = 64u + i;
    for (int i = 0; i < 8; i++) l.yoffset[i] = 8u * i;
    // 128 bits are 16 bytes, so 512 characters fill a 0x2000 byte region and 1024 fill 0x4000. A
    // larger total needs the larger GFX1 region.
    l.charincrement = 128;
    return l;
}

// Two planes 0x2000 bytes apart, in 8 x 8 blocks: 16 x 16 or 32 x 32.
constexpr GraphicsLayout make_split(int size) {
    // The 32 x 32 form is built from four 16 x 16 tiles stored one after another: large tile n
    // uses the data of small tiles 4n (top left), 4n + 1 (top right), 4n + 2 (bottom left) and 4n
    // + 3 (bottom right). This lets one ROM area be decoded at both sizes.
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    // The count is the same for both sizes but the reach is not: 64 small tiles take 0x800 bytes
    // of each plane, 64 large ones the full 0x2000.
    l.total = 64;
    l.planes = 2;
    l.planeoffset[0] = 0;
    // 65536 bits are 0x2000 bytes, so the second plane's file must be loaded at 0x2000 in GFX2
    // even when the first file is shorter.
    l.planeoffset[1] = 65536;
    for (int i = 0; i < 8; i++) {
        // Inside a 16 x 16 tile the 8 x 8 blocks run down the left column first, then down the
        // right, but here the right column comes 64 bits after the left and the lower pair 128
        // bits on.
        l.xoffset[i] = static_cast<uint32_t>(i), l.xoffset[8 + i] = 64u + i;
        l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 128u + 8u * i;
        // The second set of 16 offsets is written just for the large size. Pixel x 20, y 25 is at
        // 256 + 4 + 640 + 8 = 908, which is byte 113, bit offset 4 of the tile.
        if (size == 32) {
            l.xoffset[16 + i] = 256u + i, l.xoffset[24 + i] = 320u + i;
            l.yoffset[16 + i] = 512u + 8u * i, l.yoffset[24 + i] = 640u + 8u * i;
        }
    }
    // The step is one plane's share of a tile, 32 or 128 bytes, because the other plane lies
    // outside it.
    l.charincrement = size == 16 ? 256 : 1024;
    return l;
}

// Two planes packed in nibbles: 16 x 16 or 32 x 32.
constexpr GraphicsLayout make_packed(int size) {
    // Unlike make_split, both planes share each byte, so four pixels come from one byte and
    // neighbouring groups of four are 64 bits apart. The large form again consists of four small
    // tiles in the order top left, top right, bottom left, bottom right.
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    // Either choice covers 0x1000 bytes: 64 tiles of 64 bytes or 16 tiles of 256 bytes.
    l.total = size == 16 ? 64 : 16;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // Groups 0 to 3 lie in the left small tile, groups 4 to 7 in the next one, 512 bits on. For x
    // = 21, q is 5 and i is 1, giving 512 + 64 + 1 = 577.
    for (int q = 0; q < size / 4; q++)
        for (int i = 0; i < 4; i++)
            l.xoffset[4 * q + i] = static_cast<uint32_t>((q < 4 ? 64 * q : 512 + 64 * (q - 4)) + i);
    // Rows 8 to 15 skip 256 bits because the four 8-row strips of the upper half come first. Rows
    // 16 and up skip two whole small tiles, 1024 bits. Row 18 is at 1024 + 16 = 1040, so pixel x
    // 21, y 18 is bit 1617: byte 202, bit offset 1.
    for (int i = 0; i < 8; i++) {
        l.yoffset[i] = 8u * i, l.yoffset[8 + i] = 256u + 8u * i;
        if (size == 32) l.yoffset[16 + i] = 1024u + 8u * i, l.yoffset[24 + i] = 1280u + 8u * i;
    }
    l.charincrement = size == 16 ? 512 : 2048;
    return l;
}

// These layouts have static storage because the decode tables below keep their addresses.
constexpr GraphicsLayout chars512 = make_chars(512, false);
constexpr GraphicsLayout chars1024 = make_chars(1024, false);
constexpr GraphicsLayout chars_wanted = make_chars(1024, true);
constexpr GraphicsLayout s16 = make_split(16);
constexpr GraphicsLayout s32 = make_split(32);
constexpr GraphicsLayout p16 = make_packed(16);
constexpr GraphicsLayout p32 = make_packed(32);

// Entries are numbered by position: 0 characters, 1 small sprites, 2 large sprites. Both sprite
// entries start at offset 0 and so decode the same ROM bytes at two sizes. 64 colour groups of 4
// pens use the whole 256 entry colour table.
const GraphicsDecodeEntry marineb_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars512, 0, 64}, {MEMREGION_GFX2, 0, &s16, 0, 64}, {MEMREGION_GFX2, 0, &s32, 0, 64}, {}};
// Here the two sprite sizes have separate data: the small tiles end at 0x0FFF and the large ones
// fill 0x1000 to 0x1FFF of the 0x2000 byte GFX2 region.
const GraphicsDecodeEntry changes_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars512, 0, 64}, {MEMREGION_GFX2, 0, &p16, 0, 64}, {MEMREGION_GFX2, 0x1000, &p32, 0, 64}, {}};
// There is no third entry, so the update function used with this table has just one sprite size to
// draw from. 16 groups of 4 pens reach the first 64 colour table entries.
const GraphicsDecodeEntry hoccer_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars512, 0, 16}, {MEMREGION_GFX2, 0, &p16, 0, 16}, {}};
// Differs from Marine Boy in the characters alone: twice as many, with the planes swapped.
const GraphicsDecodeEntry wanted_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars_wanted, 0, 64}, {MEMREGION_GFX2, 0, &s16, 0, 64}, {MEMREGION_GFX2, 0, &s32, 0, 64}, {}};
// Needs a 0x4000 byte GFX1 region for its 1024 characters, which keep the usual plane order.
const GraphicsDecodeEntry hopprobo_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars1024, 0, 64}, {MEMREGION_GFX2, 0, &s16, 0, 64}, {MEMREGION_GFX2, 0, &s32, 0, 64}, {}};

const AY8910Config marineb_ay8910_interface = {1, 1500000, {50}, {}, {}, {}, {}};
// Two chips at 25 add up to the level that one chip has at 50.
const AY8910Config wanted_ay8910_interface = {2, 1500000, {25, 25}, {}, {}, {}, {}};

// Holds what the six machines have in common: the Z80, its memory maps, the timing, the screen and
// the palette. A change here reaches every one of them; what may differ has to come in as a
// parameter. The graphics table and the update function must fit together, since the update picks
// its tiles by entry number.
constexpr MachineDescription make_machine(const PortWriteRange* ports, InterruptGenerator interrupt,
                                          void (*init)(), const GraphicsDecodeEntry* gfx,
                                          void (*update)(Bitmap*, int32_t), const AY8910Config* sound) {
    MachineDescription m;
    // The generator is called once a frame, which is every 3072000 / 60 = 51200 cycles. The
    // program can hold the interrupt off through the latch at 0xA000.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, marineb_readmem, marineb_writemem, nullptr, ports, interrupt, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 5000;
    m.cpu_slices_per_frame = 1;
    m.init_machine = init;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows 224 of the 256 lines, hiding two character rows at the top and two at the bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx;
    // One colour for each of the 256 byte positions in a colour PROM; the two PROMs together
    // describe them.
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = espial_palette_init;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = update;
    m.sound[0] = SoundSlot{SOUND_AY8910, sound};
    return m;
}

using namespace port_templates;

// These are flags to be combined with an input type by OR. The macros below name them or take them
// as an argument.
constexpr uint32_t P1 = IPF_PLAYER1, P2 = IPF_PLAYER2;

// Opens a port of its own and accounts for all eight bits, so nothing may be added to it
// afterwards. Inputs are active high: the idle value is 0.
#define MARINEB_STICK(p)                                                                                      \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | p), bit(0x02, 0x00, IPT_JOYSTICK_DOWN | p),                  \
        bit(0x3C, 0x00, IPT_UNKNOWN), bit(0x40, 0x00, IPT_JOYSTICK_LEFT | p), bit(0x80, 0x00, IPT_JOYSTICK_RIGHT | p)

// Takes bits 0 and 1 of the port already open; the value plus 3 is the number of lives.
#define MARINEB_LIVES                                                                                         \
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "6")
// Takes the top two bits of the open port. The cabinet bit is 1 for upright, so it adds 0x40 to
// the default port value.
#define CABINET_UNKNOWN                                                                                       \
    label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"), label(0x80, 0x00, "Unknown"), \
        choice(0x00, "Off"), choice(0x80, "On")
// The mask doubles as the "On" value, so that both always name the same switch.
#define OFF_ON(m) label(m, 0x00, "Unknown"), choice(0x00, "Off"), choice(m, "On")

}  // namespace

// This and the following machines are not const, unlike the tables they point to.
MachineDescription machine_marineb = make_machine(marineb_writeport, interrupt_gen_nmi, marineb_machine_init,
                                                  marineb_gfxdecodeinfo, marineb_video_update, &marineb_ay8910_interface);
MachineDescription machine_changes = make_machine(marineb_writeport, interrupt_gen_nmi, marineb_machine_init,
                                                  changes_gfxdecodeinfo, changes_video_update, &marineb_ay8910_interface);
// Shares Marine Boy's graphics table but has its own init as well as its own update function.
MachineDescription machine_springer = make_machine(marineb_writeport, interrupt_gen_nmi, springer_machine_init,
                                                   marineb_gfxdecodeinfo, springer_video_update,
                                                   &marineb_ay8910_interface);
MachineDescription machine_hoccer = make_machine(marineb_writeport, interrupt_gen_nmi, marineb_machine_init,
                                                 hoccer_gfxdecodeinfo, hoccer_video_update, &marineb_ay8910_interface);
// Combines Springer's update function with Marine Boy's init. It is also the one machine here with
// an IRQ instead of an NMI, and the port table and sound configuration must both be the two-chip
// versions.
MachineDescription machine_wanted = make_machine(wanted_writeport, interrupt_gen_irq, marineb_machine_init,
                                                 wanted_gfxdecodeinfo, springer_video_update, &wanted_ay8910_interface);
MachineDescription machine_hopprobo = make_machine(marineb_writeport, interrupt_gen_nmi, marineb_machine_init,
                                                   hopprobo_gfxdecodeinfo, hopprobo_video_update,
                                                   &marineb_ay8910_interface);

// Also serves Springer and Hopper Robo. The order of the ports is fixed by the read map: player
// 2's stick comes first, at 0xA000, and player 1's at 0xA800. The coinage mask covers three bits
// but lists two settings, 0x00 and 0x1C. With every switch at its default, port 2 reads 0x40.
const InputPortTemplate input_ports_marineb[] = {
    MARINEB_STICK(P2),
    MARINEB_STICK(P1),
    PORT_START,
    MARINEB_LIVES,
    label(0x1C, 0x00, "Coinage"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x1C, "Free Play"),
    label(0x20, 0x00, "Bonus Life"),
    choice(0x00, "20000 50000"),
    choice(0x20, "40000 70000"),
    CABINET_UNKNOWN,
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_UNKNOWN),
    bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2),
    bit(0x10, 0x00, IPT_BUTTON1 | P1),
    bit(0x20, 0x00, IPT_BUTTON1 | P2),
    bit(0xC0, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// Also serves Looper. Coinage is one bit narrower than on Marine Boy, which frees bit 4 for a
// separate first bonus switch, and port 3 has no buttons.
const InputPortTemplate input_ports_changes[] = {
    MARINEB_STICK(P2),
    MARINEB_STICK(P1),
    PORT_START,
    MARINEB_LIVES,
    label(0x0C, 0x00, "Coinage"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x0C, "Free Play"),
    label(0x10, 0x00, "1st Bonus Life"),
    choice(0x00, "20000"),
    choice(0x10, "40000"),
    label(0x20, 0x00, "2nd Bonus Life"),
    choice(0x00, "50000"),
    choice(0x20, "100000"),
    CABINET_UNKNOWN,
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_UNKNOWN),
    bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2),
    bit(0xF0, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// The switches are arranged differently here, so the shared lives and cabinet macros do not fit:
// lives are in bits 4 and 5, and the cabinet bit is 0 for upright, the reverse of the other lists.
// All defaults are 0.
const InputPortTemplate input_ports_hoccer[] = {
    MARINEB_STICK(P2),
    MARINEB_STICK(P1),
    PORT_START,
    label(0x01, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x01, "Cocktail"),
    label(0x02, 0x00, "Flip Screen"),
    choice(0x00, "Off"),
    choice(0x02, "On"),
    label(0x0C, 0x00, "Unknown"),
    choice(0x00, "0"),
    choice(0x04, "1"),
    choice(0x08, "2"),
    choice(0x0C, "3"),
    label(0x30, 0x00, "Lives"),
    choice(0x00, "3"),
    choice(0x10, "4"),
    choice(0x20, "5"),
    choice(0x30, "6"),
    label(0xC0, 0x00, "Coinage"),
    choice(0xC0, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"),
    choice(0x40, "1 Coin/2 Credits"),
    choice(0x80, "1 Coin/3 Credits"),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_COIN2),
    bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2),
    bit(0x10, 0x00, IPT_BUTTON1 | P1),
    bit(0x20, 0x00, IPT_BUTTON1 | P2),
    bit(0xC0, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// The sticks use another bit order, and the start buttons sit in port 0. The coin inputs default
// to 1 and are active low, unlike the rest, so an idle port 1 reads 0xC0. Port 2 defaults to 0x10
// + 0x20 = 0x30. The coinage nibble gives all sixteen values a meaning, with 0x00 as free play and
// 0x10 as default.
const InputPortTemplate input_ports_wanted[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_LEFT | P2),
    bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | P2),
    bit(0x04, 0x00, IPT_JOYSTICK_DOWN | P2),
    bit(0x08, 0x00, IPT_JOYSTICK_UP | P2),
    bit(0x10, 0x00, IPT_UNUSED),
    bit(0x20, 0x00, IPT_BUTTON1 | P2),
    bit(0x40, 0x00, IPT_START2),
    bit(0x80, 0x00, IPT_START1),
    PORT_START,
    bit(0x01, 0x00, IPT_JOYSTICK_LEFT | P1),
    bit(0x02, 0x00, IPT_JOYSTICK_RIGHT | P1),
    bit(0x04, 0x00, IPT_JOYSTICK_DOWN | P1),
    bit(0x08, 0x00, IPT_JOYSTICK_UP | P1),
    bit(0x10, 0x00, IPT_UNUSED),
    bit(0x20, 0x00, IPT_BUTTON1 | P1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),
    PORT_START,
    MARINEB_LIVES,
    OFF_ON(0x04),
    OFF_ON(0x08),
    label(0x10, 0x10, "Flip Screen"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Cabinet"),
    choice(0x20, "Upright"),
    choice(0x00, "Cocktail"),
    OFF_ON(0x40),
    OFF_ON(0x80),
    PORT_START,
    OFF_ON(0x01),
    OFF_ON(0x02),
    OFF_ON(0x04),
    OFF_ON(0x08),
    label(0xF0, 0x10, "Coinage"),
    choice(0x40, " A 3C/1C  B 3C/1C"),
    choice(0xE0, " A 3C/1C  B 1C/2C"),
    choice(0xF0, " A 3C/1C  B 1C/4C"),
    choice(0x20, " A 2C/1C  B 2C/1C"),
    choice(0xD0, " A 2C/1C  B 1C/1C"),
    choice(0x70, " A 2C/1C  B 1C/3C"),
    choice(0xB0, " A 2C/1C  B 1C/5C"),
    choice(0xC0, " A 2C/1C  B 1C/6C"),
    choice(0x60, " A 1C/1C  B 4C/1C"),
    choice(0x50, " A 1C/1C  B 2C/1C"),
    choice(0x10, " A 1C/1C  B 1C/1C"),
    choice(0x30, " A 1C/2C  B 1C/2C"),
    choice(0xA0, " A 1C/1C  B 1C/3C"),
    choice(0x80, " A 1C/1C  B 1C/5C"),
    choice(0x90, " A 1C/1C  B 1C/6C"),
    choice(0x00, "Free Play"),
    LIST_END,
};

#undef MARINEB_STICK
#undef MARINEB_LIVES
#undef CABINET_UNKNOWN
#undef OFF_ON

namespace {

// Opens a region of its own, so loads written after it would land among the PROMs. The region
// lacks the DISPOSE flag that the graphics regions carry.
#define PROMS(a, ca, b, cb)                                                                                   \
    ROM_REGION(0x0200, MEMREGION_PROMS), ROM_LOAD(a, 0x0000, 0x0100, ca), ROM_LOAD(b, 0x0100, 0x0100, cb)

// The CPU region spans the Z80's whole 64K address space although the program fills 0x5000 bytes.
// In GFX2 the two files are the two sprite planes, placed 0x2000 apart as make_split expects.
const RomModule rom_marineb[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("marineb.1", 0x0000, 0x1000, 0x661d6540),
    ROM_LOAD("marineb.2", 0x1000, 0x1000, 0x922da17f),
    ROM_LOAD("marineb.3", 0x2000, 0x1000, 0x820a235b),
    ROM_LOAD("marineb.4", 0x3000, 0x1000, 0xa157a283),
    ROM_LOAD("marineb.5", 0x4000, 0x1000, 0x9ffff9c0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("marineb.6", 0x0000, 0x2000, 0xee53ec2e),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("marineb.8", 0x0000, 0x2000, 0xdc8bc46c),
    ROM_LOAD("marineb.7", 0x2000, 0x2000, 0x9d2e19ab),
    PROMS("marineb.1b", 0xf32d9472, "marineb.1c", 0x93c69d3e),
    ROM_LIST_END(),
};

// The single GFX2 file holds both planes in each byte, small sprites in its first half and large
// ones in its second.
const RomModule rom_changes[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("changes.1", 0x0000, 0x1000, 0x56f83813),
    ROM_LOAD("changes.2", 0x1000, 0x1000, 0x0e627f0b),
    ROM_LOAD("changes.3", 0x2000, 0x1000, 0xff8291e9),
    ROM_LOAD("changes.4", 0x3000, 0x1000, 0xa8e9aa22),
    ROM_LOAD("changes.5", 0x4000, 0x1000, 0xf4198e9e),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("changes.7", 0x0000, 0x2000, 0x2204194e),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("changes.6", 0x0000, 0x2000, 0x985c9db4),
    PROMS("changes.1b", 0xf693c153, "changes.1c", 0xf8331705),
    ROM_LIST_END(),
};

// Sizes and offsets match the Changes set, whose machine this one runs on. The last part of a name
// counts the loads within its region, from 0. A 0 stands where other sets give a checksum.
const RomModule rom_looper[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("looper.81.0", 0x0000, 0x1000, 0),
    ROM_LOAD("looper.81.1", 0x1000, 0x1000, 0),
    ROM_LOAD("looper.81.2", 0x2000, 0x1000, 0),
    ROM_LOAD("looper.81.3", 0x3000, 0x1000, 0),
    ROM_LOAD("looper.81.4", 0x4000, 0x1000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("looper.89.0", 0x0000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("looper.8a.0", 0x0000, 0x2000, 0),
    PROMS("looper.91.0", 0, "looper.91.1", 0),
    ROM_LIST_END(),
};

// The sprite files are half as long as Marine Boy's, yet the second still goes to 0x2000, because
// the plane distance is fixed in the layout. Each plane's 0x1000 bytes hold 32 large tiles,
// numbers 0 to 31.
const RomModule rom_springer[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("springer.1", 0x0000, 0x1000, 0x0794103a),
    ROM_LOAD("springer.2", 0x1000, 0x1000, 0xf4aecd9a),
    ROM_LOAD("springer.3", 0x2000, 0x1000, 0x2f452371),
    ROM_LOAD("springer.4", 0x3000, 0x1000, 0x859d1bf5),
    ROM_LOAD("springer.5", 0x4000, 0x1000, 0x72adbbe3),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("springer.6", 0x0000, 0x1000, 0x6a961833),
    ROM_LOAD("springer.7", 0x1000, 0x1000, 0x95ab8fc0),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("springer.8", 0x0000, 0x1000, 0xa54bafdc),
    ROM_LOAD("springer.9", 0x2000, 0x1000, 0xfa302775),
    PROMS("1b.vid", 0xa2f935aa, "1c.vid", 0xb95421f4),
    ROM_LIST_END(),
};

// The program fills the ROM range up to 0x7FFF completely. Sprites use the packed layout, which
// decodes the first 0x1000 bytes of GFX2.
const RomModule rom_hoccer[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("hr1.cpu", 0x0000, 0x2000, 0x12e96635),
    ROM_LOAD("hr2.cpu", 0x2000, 0x2000, 0xcf1fc328),
    ROM_LOAD("hr3.cpu", 0x4000, 0x2000, 0x048a0659),
    ROM_LOAD("hr4.cpu", 0x6000, 0x2000, 0x9a788a2c),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("hr.d", 0x0000, 0x2000, 0xd33aa980),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("hr.c", 0x0000, 0x2000, 0x02808294),
    PROMS("hr.1b", 0x896521d7, "hr.1c", 0x2efdd70b),
    ROM_LIST_END(),
};

const RomModule rom_hoccer2[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("hoccer2.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("hoccer2.81.1", 0x2000, 0x2000, 0),
    ROM_LOAD("hoccer2.81.2", 0x4000, 0x2000, 0),
    ROM_LOAD("hoccer2.81.3", 0x6000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("hoccer2.89.0", 0x0000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("hoccer2.8a.0", 0x0000, 0x2000, 0),
    PROMS("hoccer2.91.0", 0, "hoccer2.91.1", 0),
    ROM_LIST_END(),
};

// GFX1 is 0x4000 bytes, split evenly: characters 0 to 511 come from the first file, 512 to 1023
// from the second.
const RomModule rom_wanted[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("prg-1", 0x0000, 0x2000, 0x2dd90aed),
    ROM_LOAD("prg-2", 0x2000, 0x2000, 0x67ac0210),
    ROM_LOAD("prg-3", 0x4000, 0x2000, 0x373c7d82),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("vram-1", 0x0000, 0x2000, 0xc4226e54),
    ROM_LOAD("vram-2", 0x2000, 0x2000, 0x2a9b1e36),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("obj-a", 0x0000, 0x2000, 0x90b60771),
    ROM_LOAD("obj-b", 0x2000, 0x2000, 0xe14ee689),
    PROMS("wanted.k7", 0x2ba90a00, "wanted.k6", 0xa93d87cc),
    ROM_LIST_END(),
};

// The second character file is half size and is loaded again at 0x3000, so characters 768 to 1023
// repeat 512 to 767. The reload line must directly follow the load it repeats.
const RomModule rom_hopprobo[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("hopper01.3k", 0x0000, 0x1000, 0xfd7935c0),
    ROM_LOAD("hopper02.3l", 0x1000, 0x1000, 0xdf1a479a),
    ROM_LOAD("hopper03.3n", 0x2000, 0x1000, 0x097ac2a7),
    ROM_LOAD("hopper04.3p", 0x3000, 0x1000, 0x0f4f3ca8),
    ROM_LOAD("hopper05.3r", 0x4000, 0x1000, 0x9d77a37b),
    ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("hopper06.5c", 0x0000, 0x2000, 0x68f79bc8),
    ROM_LOAD("hopper07.5d", 0x2000, 0x1000, 0x33d82411),
    ROM_RELOAD(0x3000, 0x1000),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("hopper08.6f", 0x0000, 0x2000, 0x06d37e64),
    ROM_LOAD("hopper09.6k", 0x2000, 0x2000, 0x047921c7),
    PROMS("7052hop.1b", 0x94450775, "7052hop.1c", 0xa76bbd51),
    ROM_LIST_END(),
};

#undef PROMS

}  // namespace

// The name argument is used three times: as the set's string, in driver_name and to find rom_name,
// so the ROM list must carry the same name. The extern is needed because a const object at
// namespace scope would otherwise be private to its source file.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                     \
    extern const GameEntry driver_##name = {"marineb", parent, #name, desc, year, maker, &machine, ports,      \
                                            nullptr, rom_##name, flags};

// Sets based on another one come after it, since they take its address: Looper after Changes,
// Hoccer set 2 after set 1. They also share its machine and input list and differ in their ROMs.
VORN_GAME(&driver_root, marineb, "Marine Boy", "1982", "Orca", machine_marineb, input_ports_marineb, 0)
VORN_GAME(&driver_root, changes, "Changes", "1982", "Orca", machine_changes, input_ports_changes, 0)
VORN_GAME(&driver_changes, looper, "Looper", "1982", "Orca", machine_changes, input_ports_changes, 0)
VORN_GAME(&driver_root, springer, "Springer", "1982", "Orca", machine_springer, input_ports_marineb, 0x6)
VORN_GAME(&driver_root, hoccer, "Hoccer (set 1)", "1983", "Eastern Micro Electronics, Inc.", machine_hoccer,
          input_ports_hoccer, 0x5)
VORN_GAME(&driver_hoccer, hoccer2, "Hoccer (set 2)", "1983", "Eastern Micro Electronics, Inc.", machine_hoccer,
          input_ports_hoccer, 0x5)
VORN_GAME(&driver_root, wanted, "Wanted", "1984", "Sigma Ent. Inc.", machine_wanted, input_ports_wanted, 0x5)
VORN_GAME(&driver_root, hopprobo, "Hopper Robo", "1983", "Sega", machine_hopprobo, input_ports_marineb, 0x5)

#undef VORN_GAME
