// The Xain'd Sleena board: a main and a sub 6809 at 2 MHz sharing 8 KB of
// RAM and interrupting each other through write-only ports, each with a
// switchable ROM bank, and an audio 6809 with two YM2203s.
#include "drivers/xain.h"

#include "boardvideo/xain.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes three 6809 systems that meet through shared RAM, interrupt ports and a sound latch,
// then binds them to graphics, sound, inputs and ROM lists. The main CPU owns the video RAM,
// palette and scroll registers; the sub CPU reaches none of these and works through the shared 8
// KB. Each of the two raises the other's interrupt by a write and clears its own by another. The
// graphics layouts and palette ranges must agree with the ROM regions and colour count given
// further down. All three game entries use one machine and one input list and differ in their
// ROMs.
void xain_nop_w(uint32_t, uint32_t) {}

// The addresses from 0x3A00 have two meanings: reads give the input ports, writes set scroll
// registers. Input port 4 is at 0x3A05, not 0x3A04. Video RAM is read directly as RAM, although
// its writes go through handlers.
const ReadRange main_readmem[] = {
    {0x0000, 0x1FFF, xain_sharedram_r},
    {0x2000, 0x397F, MAP_RAM},
    {0x3A00, 0x3A00, read_input_port_0_r},
    {0x3A01, 0x3A01, read_input_port_1_r},
    {0x3A02, 0x3A02, read_input_port_2_r},
    {0x3A03, 0x3A03, read_input_port_3_r},
    {0x3A05, 0x3A05, read_input_port_4_r},
    {0x3C00, 0x3FFF, MAP_RAM},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// The handlers on video RAM and palette see each write as it happens, so turning one of these rows
// into plain RAM would cut the video code off from changes. The main CPU clears its own FIRQ and
// IRQ at 0x3A0A and 0x3A0B and raises the sub CPU's IRQ at 0x3A0C. A palette colour is split over
// two 512-byte halves: colour 5 has its low byte at 0x3C05 and its high byte at 0x3E05.
const WriteRange main_writemem[] = {
    {0x0000, 0x1FFF, xain_sharedram_w, &xain_sharedram},
    {0x2000, 0x27FF, xain_charram_w, &xain_charram},
    {0x2800, 0x2FFF, xain_bgram1_w, &xain_bgram1},
    {0x3000, 0x37FF, xain_bgram0_w, &xain_bgram0},
    {0x3800, 0x397F, MAP_RAM, &spriteram, &spriteram_size},
    {0x3A00, 0x3A01, xain_scrollx1_w},
    {0x3A02, 0x3A03, xain_scrolly1_w},
    {0x3A04, 0x3A05, xain_scrollx0_w},
    {0x3A06, 0x3A07, xain_scrolly0_w},
    {0x3A08, 0x3A08, xain_sound_command_w},
    {0x3A09, 0x3A09, MAP_NOP},
    {0x3A0A, 0x3A0A, xain_firqa_clear_w},
    {0x3A0B, 0x3A0B, xain_irqa_clear_w},
    {0x3A0C, 0x3A0C, xain_irqb_assert_w},
    {0x3A0D, 0x3A0D, xain_flipscreen_w},
    {0x3A0E, 0x3A0E, xain_nop_w},
    {0x3A0F, 0x3A0F, xain_main_bank_w},
    {0x3C00, 0x3DFF, palette_ram_xbgr_lo_w, &palette_ram},
    {0x3E00, 0x3FFF, palette_ram_xbgr_hi_w, &palette_ram_upper},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Same shape as the main CPU's map but with its own bank window, so the two CPUs can have
// different ROM banks in view at the same time.
const ReadRange sub_readmem[] = {
    {0x0000, 0x1FFF, xain_sharedram_r},
    {0x4000, 0x7FFF, MAP_BANK2},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// The other half of the handshake: 0x2000 interrupts the main CPU, 0x2800 clears the interrupt the
// main CPU raised here. The shared RAM pointer is filled in by the main CPU's table, so this row
// names just the handler.
const WriteRange sub_writemem[] = {
    {0x0000, 0x1FFF, xain_sharedram_w},
    {0x2000, 0x2000, xain_irqa_assert_w},
    {0x2800, 0x2800, xain_irqb_clear_w},
    {0x3000, 0x3000, xain_sub_bank_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The latch at 0x1000 is this CPU's one link to the others; it has no shared RAM and no ROM bank.
const ReadRange sound_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x1000, read_sound_latch1_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};
// Each YM2203 takes a register number at the even address and the data for it at the odd one, so
// the order of the two writes matters.
const WriteRange sound_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x2800, 0x2800, YM2203_address_0_w},
    {0x2801, 0x2801, YM2203_data_0_w},
    {0x3000, 0x3000, YM2203_address_1_w},
    {0x3001, 0x3001, YM2203_data_1_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Characters of 8 by 8 pixels in four planes, packed two pixels to a byte. All offsets are in
// bits. A character takes 256 bits, or 32 bytes, and 1024 of them fill the 0x8000 bytes of the
// first graphics region exactly.
constexpr GraphicsLayout make_char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = 2 * p;
    // Each pair of columns comes from a separate block of 8 bytes, 64 bits after the one before,
    // with its two pixels in swapped order. Pixel 2 of row 3 in plane 1 is at 65 + 24 + 2 = 91,
    // which is bit 3 of byte 11.
    const uint32_t x[8] = {1, 0, 65, 64, 129, 128, 193, 192};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

// Tiles of 16 by 16 pixels, with two planes in each half of a 0x40000-byte region. A tile uses 512
// bits, or 64 bytes, in each half, and 2048 tiles make 0x20000 bytes, the distance between the
// halves.
constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 2048;
    l.planes = 4;
    // Times 8 turns the byte distance into bits. Within a half, each byte holds four pixels of two
    // planes, one plane in each group of four bits.
    l.planeoffset[0] = 0x20000 * 8;
    l.planeoffset[1] = 0x20000 * 8 + 4;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 4;
    // Four strips of four pixels, 16 bytes apart, with the pixels of a strip in reverse order: 3,
    // 2, 1, 0, then 131, 130 and so on. Pixel 5 has q = 1 and i = 1, giving 128 + 3 - 1 = 130.
    for (uint32_t q = 0; q < 4; q++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[4 * q + i] = 128 * q + 3 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 512;
    return l;
}

constexpr GraphicsLayout char_layout = make_char_layout();
constexpr GraphicsLayout tile_layout = make_tile_layout();

// The last two numbers are the first colour and the count of colour sets. Eight sets of 16 colours
// take 128 entries, so the four rows cover 0 to 511 without overlap: characters from 0, then the
// fourth region from 128, the second from 256 and the third from 384. The row order sets the
// graphics number, so sorting by colour would change it.
const GraphicsDecodeEntry xain_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 8},
    {MEMREGION_GFX2, 0, &tile_layout, 256, 8},
    {MEMREGION_GFX3, 0, &tile_layout, 384, 8},
    {MEMREGION_GFX4, 0, &tile_layout, 128, 8},
    {},
};

// Two chips at 3 MHz. Each level word packs 40 into the upper and 50 into the lower 16 bits. The
// first chip alone has an interrupt handler; the second one's is null.
const YM2203Config xain_ym2203 = {{2, 3000000, {(40 << 16) | 50, (40 << 16) | 50}, {}, {}, {}, {}},
                                  {xain_ym2203_irq, nullptr}};

// The main CPU has an interrupt generator, called four times a frame. The sub and audio CPUs have
// none, so their interrupts come from elsewhere: the sub CPU's from the main CPU's port write, the
// audio CPU's from the sound chip handler.
MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 2000000, main_readmem, main_writemem, nullptr, nullptr, xain_interrupt, 4,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 2000000, sub_readmem, sub_writemem, nullptr, nullptr, nullptr, 0, nullptr, 0,
                       nullptr};
    m.cpu[2] = CpuSlot{CPU_M6809 | CPU_AUDIO_FLAG, 2000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // The CPUs take turns 100 times a frame, about 333 cycles each at 2 MHz and 60 frames. They
    // pass data through RAM and interrupt one another, so with much longer turns one could wait on
    // the other for most of a frame.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = xain_gfxdecodeinfo;
    // This is the number of colours the two palette halves can hold, and it also covers the
    // highest range in the decode table, 384 to 511.
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = xain_vh_start;
    m.vh_update = xain_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &xain_ym2203};
    return m;
}

}  // namespace

// The game entries keep the address of this object, so a change to it reaches all three sets.
MachineDescription machine_xsleena = make_machine();

using namespace port_templates;

// Bits 0 to 5 rest at 1 and read 0 when pressed, which leaves bits 6 and 7 for the start and coin
// inputs. Player 1 passes 0, meaning no player flag. The parentheses keep an argument that is
// itself an expression whole.
#define XAIN_CONTROLS(player)                                                                             \
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (player)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (player)),        \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | (player)), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | (player)),       \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player))

// The block order fixes which address reads which port: blocks 0 to 3 are at 0x3A00 to 0x3A03 and
// block 4 is at 0x3A05. In the switch blocks the second number of a label is the default and must
// match one of its choices. The last block idles at 0xD7, with the vertical blank bit, 0x20,
// reading 0 outside the blank.
const InputPortTemplate input_ports_xsleena[] = {
    PORT_START,
    XAIN_CONTROLS(0),
    bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_START2),
    PORT_START,
    XAIN_CONTROLS(IPF_PLAYER2),
    bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),
    PORT_START,
    label(0x03, 0x03, "Coin B"), choice(0x00, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    choice(0x02, "1 Coin/2 Credits"), choice(0x01, "1 Coin/3 Credits"),
    label(0x0C, 0x0C, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x0C, "1 Coin/1 Credit"),
    choice(0x08, "1 Coin/2 Credits"), choice(0x04, "1 Coin/3 Credits"),
    label(0x10, 0x10, "Demo Sounds"), choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x20, "Allow Continue"), choice(0x00, "No"), choice(0x20, "Yes"),
    label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x00, "Flip Screen"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x03, "Easy"), choice(0x02, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Game Time"), choice(0x0C, "Slow"), choice(0x08, "Normal"), choice(0x04, "Fast"),
    choice(0x00, "Very Fast"),
    label(0x30, 0x30, "Bonus Life"), choice(0x30, "20k 70k and every 70k"), choice(0x20, "30k 80k and every 80k"),
    choice(0x10, "20k and 80k"), choice(0x00, "30k and 80k"),
    label(0xC0, 0xC0, "Lives"), choice(0xC0, "3"), choice(0x80, "4"), choice(0x40, "6"),
    choice(0x00, "Infinite", IPF_CHEAT_ONLY),
    PORT_START,
    bit(0x03, 0x03, IPT_UNUSED),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x00, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x00, IPT_VBLANK),
    bit(0xC0, 0xC0, IPT_UNUSED),
    LIST_END,
};

namespace {

// Marks the graphics regions as needed only until their contents are decoded; the program regions
// go without it because the CPUs run from them.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Each program region is larger than the CPU's 64 KB. A 32 KB file is split in two: its first half
// goes to 0x4000, and ROM_CONTINUE puts the second at 0x10000, beyond direct reach, as the other
// content for the bank window. That row has to follow its ROM_LOAD directly. In the third graphics
// region the top quarter of each half gets no file, so files supply tiles 0 to 1535.
const RomModule rom_xsleena[] = {
    ROM_REGION(0x14000, MEMREGION_CPU1),
    ROM_LOAD("s-10.7d", 0x8000, 0x8000, 0x370164be),
    ROM_LOAD("s-11.7c", 0x4000, 0x4000, 0xd22bf859),
    ROM_CONTINUE(0x10000, 0x4000),
    ROM_REGION(0x14000, MEMREGION_CPU2),
    ROM_LOAD("s-2.3b", 0x8000, 0x8000, 0xa1a860e2),
    ROM_LOAD("s-1.2b", 0x4000, 0x4000, 0x948b9757),
    ROM_CONTINUE(0x10000, 0x4000),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("s-3.4s", 0x8000, 0x8000, 0xa5318cb8),
    ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("s-12.8b", 0x0000, 0x8000, 0x83c00dd8),
    ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("s-21.16i", 0x00000, 0x8000, 0x11eb4247),
    ROM_LOAD("s-22.15i", 0x08000, 0x8000, 0x422b536e),
    ROM_LOAD("s-23.14i", 0x10000, 0x8000, 0x828c1b0c),
    ROM_LOAD("s-24.13i", 0x18000, 0x8000, 0xd37939e0),
    ROM_LOAD("s-13.16g", 0x20000, 0x8000, 0x8f0aa1a7),
    ROM_LOAD("s-14.15g", 0x28000, 0x8000, 0x45681910),
    ROM_LOAD("s-15.14g", 0x30000, 0x8000, 0xa8eeabc8),
    ROM_LOAD("s-16.13g", 0x38000, 0x8000, 0xe59a2f27),
    ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("s-6.4h", 0x00000, 0x8000, 0x5c6c453c),
    ROM_LOAD("s-5.4l", 0x08000, 0x8000, 0x59d87a9a),
    ROM_LOAD("s-4.4m", 0x10000, 0x8000, 0x84884a2e),
    ROM_LOAD("s-7.4f", 0x20000, 0x8000, 0x8d637639),
    ROM_LOAD("s-8.4d", 0x28000, 0x8000, 0x71eec4e6),
    ROM_LOAD("s-9.4c", 0x30000, 0x8000, 0x7fc9704f),
    ROM_REGION(0x40000, MEMREGION_GFX4 | DISPOSE),
    ROM_LOAD("s-25.10i", 0x00000, 0x8000, 0x252976ae),
    ROM_LOAD("s-26.9i", 0x08000, 0x8000, 0xe6f1e8d5),
    ROM_LOAD("s-27.8i", 0x10000, 0x8000, 0x785381ed),
    ROM_LOAD("s-28.7i", 0x18000, 0x8000, 0x59754e3d),
    ROM_LOAD("s-17.10g", 0x20000, 0x8000, 0x4d977f33),
    ROM_LOAD("s-18.9g", 0x28000, 0x8000, 0x3f3b62a0),
    ROM_LOAD("s-19.8g", 0x30000, 0x8000, 0x76641ee3),
    ROM_LOAD("s-20.7g", 0x38000, 0x8000, 0x37671f36),
    ROM_REGION(0x100, MEMREGION_PROMS),
    ROM_LOAD("mb7114e.59", 0x0000, 0x100, 0xfed32888),
    ROM_LIST_END(),
};

// The other sets: the same layout, files named by the region scheme.
#define XAIN_DATA_SET(game)                                                                               \
    const RomModule rom_##game[] = {                                                                     \
        ROM_REGION(0x14000, MEMREGION_CPU1),                                                             \
        ROM_LOAD(#game ".81.0", 0x8000, 0x8000, 0),                                                      \
        ROM_LOAD(#game ".81.1", 0x4000, 0x4000, 0),                                                      \
        ROM_CONTINUE(0x10000, 0x4000),                                                                   \
        ROM_REGION(0x14000, MEMREGION_CPU2),                                                             \
        ROM_LOAD(#game ".82.0", 0x8000, 0x8000, 0),                                                      \
        ROM_LOAD(#game ".82.1", 0x4000, 0x4000, 0),                                                      \
        ROM_CONTINUE(0x10000, 0x4000),                                                                   \
        ROM_REGION(0x10000, MEMREGION_CPU3),                                                             \
        ROM_LOAD(#game ".83.0", 0x8000, 0x8000, 0),                                                      \
        ROM_REGION(0x8000, MEMREGION_GFX1 | DISPOSE),                                                    \
        ROM_LOAD(#game ".89.0", 0x0000, 0x8000, 0),                                                      \
        ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE),                                                   \
        ROM_LOAD(#game ".8a.0", 0x00000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.1", 0x08000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.2", 0x10000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.3", 0x18000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.4", 0x20000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.5", 0x28000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.6", 0x30000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8a.7", 0x38000, 0x8000, 0),                                                     \
        ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE),                                                   \
        ROM_LOAD(#game ".8b.0", 0x00000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.1", 0x08000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.2", 0x10000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.3", 0x20000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.4", 0x28000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8b.5", 0x30000, 0x8000, 0),                                                     \
        ROM_REGION(0x40000, MEMREGION_GFX4 | DISPOSE),                                                   \
        ROM_LOAD(#game ".8c.0", 0x00000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8c.1", 0x08000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8c.2", 0x10000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8c.3", 0x18000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8c.4", 0x20000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8c.5", 0x28000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8c.6", 0x30000, 0x8000, 0),                                                     \
        ROM_LOAD(#game ".8c.7", 0x38000, 0x8000, 0),                                                     \
        ROM_REGION(0x100, MEMREGION_PROMS),                                                              \
        ROM_LOAD(#game ".91.0", 0x0000, 0x100, 0),                                                       \
        ROM_LIST_END(),                                                                                  \
    };

// Each use defines one ROM list, and the file names come from joining the set's name to a fixed
// ending: xsleenab.8a.7 is the last file of the second graphics region, at 0x38000. The checksum
// is 0 in all these rows.
XAIN_DATA_SET(xsleenab)
XAIN_DATA_SET(solarwar)

#undef XAIN_DATA_SET

}  // namespace

// The parent set, to which the two entries below point. Without extern, a const object here would
// not be visible to other source files.
extern const GameEntry driver_xsleena = {"xain", &driver_root, "xsleena", "Xain'd Sleena", "1986", "Technos",
                                         &machine_xsleena, input_ports_xsleena, nullptr, rom_xsleena, 0};
// Naming the parent's entry makes this a clone. Machine and inputs are the parent's own, so the
// ROM list must keep the same regions and sizes.
extern const GameEntry driver_xsleenab = {"xain", &driver_xsleena, "xsleenab", "Xain'd Sleena (bootleg)", "1986",
                                          "bootleg", &machine_xsleena, input_ports_xsleena, nullptr, rom_xsleenab, 0};
// Also a clone of xsleena, under another title; its ROM list is the second one made by the macro.
extern const GameEntry driver_solarwar = {"xain", &driver_xsleena, "solarwar", "Solar Warrior", "1986",
                                          "[Technos] Taito (Memetron license)", &machine_xsleena,
                                          input_ports_xsleena, nullptr, rom_solarwar, 0};
