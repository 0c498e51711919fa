// The Capcom Speed Rumbler board: a 6809 at 1.5 MHz whose pages 5-15 are
// mapped in 4 KB steps through two bank PROMs into the banked program ROM,
// a palette in RAM, a FIRQ and an IRQ each frame; a sound Z80 at 3 MHz with
// two YM2203s. Game entries, the machine, maps, graphics layouts, ROM lists
// and input ports.
#include "drivers/srumbler.h"

#include "boardvideo/srumbler.h"
#include "core/cpuint.h"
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

// Pages 5-15 use the bank numbered one above the page, so 0xE000 reads through bank 15. The 6809
// takes its reset vector from 0xFFFE, which lies in bank 16, so the banks must be set before the
// CPU starts.
const ReadRange srumbler_readmem[] = {
    {0x0000, 0x3FFF, MAP_RAM},
    {0x4008, 0x4008, read_input_port_0_r},
    {0x4009, 0x4009, read_input_port_1_r},
    {0x400A, 0x400A, read_input_port_2_r},
    {0x400B, 0x400B, read_input_port_3_r},
    {0x400C, 0x400C, read_input_port_4_r},
    {0x5000, 0x5FFF, MAP_BANK6},
    {0x6000, 0x6FFF, MAP_BANK7},
    {0x7000, 0x7FFF, MAP_BANK8},
    {0x8000, 0x8FFF, MAP_BANK9},
    {0x9000, 0x9FFF, MAP_BANK10},
    {0xA000, 0xAFFF, MAP_BANK11},
    {0xB000, 0xBFFF, MAP_BANK12},
    {0xC000, 0xCFFF, MAP_BANK13},
    {0xD000, 0xDFFF, MAP_BANK14},
    {0xE000, 0xEFFF, MAP_BANK15},
    {0xF000, 0xFFFF, MAP_BANK16},
    {},
};

// Writes at 0x5000-0x73FF reach character RAM, work RAM and palette, while reads of the same
// addresses go through the ROM banks. Likewise 0x4008 is an input when read and the bank select
// when written. The 0x400 palette bytes hold 512 colours of two bytes each.
const WriteRange srumbler_writemem[] = {
    {0x0000, 0x1DFF, MAP_RAM},
    {0x1E00, 0x1FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x2000, 0x3FFF, srumbler_bgvideoram_w, &srumbler_bgvideoram},
    {0x4008, 0x4008, srumbler_bankswitch_w},
    {0x4009, 0x4009, srumbler_4009_w},
    {0x400A, 0x400D, srumbler_scroll_w},
    {0x400E, 0x400E, write_sound_latch1_w},
    {0x5000, 0x5FFF, srumbler_fgvideoram_w, &srumbler_fgvideoram},
    {0x6000, 0x6FFF, MAP_RAM},
    {0x7000, 0x73FF, palette_ram_rgbx_be_w, &palette_ram},
    {0x7400, 0xFFFF, MAP_ROM},
    {},
};

// The latch read at 0xE000 is the one the 6809 fills by writing 0x400E; it is the one link between
// the two maps.
const ReadRange sound_readmem[] = {
    {0xE000, 0xE000, read_sound_latch1_r},
    {0xC000, 0xC7FF, MAP_RAM},
    {0x0000, 0x7FFF, MAP_ROM},
    {},
};

// Each YM2203 has an address port followed by a data port, the first chip at 0x8000 and the second
// at 0xA000. The program selects a register through the first before writing its value to the
// second.
const WriteRange sound_writemem[] = {
    {0xC000, 0xC7FF, MAP_RAM},
    {0x8000, 0x8000, YM2203_address_0_w},
    {0x8001, 0x8001, YM2203_data_0_w},
    {0xA000, 0xA000, YM2203_address_1_w},
    {0xA001, 0xA001, YM2203_data_1_w},
    {0x0000, 0x7FFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout make_charlayout() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 1024, l.planes = 2;
    l.planeoffset[0] = 4, l.planeoffset[1] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        // A byte holds four pixels, with one plane in each nibble, so the second four columns skip
        // ahead to the next byte. Column 6 gives 8 + 2 = 10, to which the plane offset of 4 or 0
        // is added.
        l.xoffset[i] = (i < 4 ? 0 : 8) + i % 4;
        l.yoffset[i] = 16 * i;
    }
    // 128 bits are 16 bytes, so 1,024 characters fill the 0x4000 byte region.
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout make_tilelayout() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 2048, l.planes = 4;
    // 1048576 bits are 0x20000 bytes, half the region. Two planes come from the last four files
    // and two from the first four, each pair packed in nibbles as in the characters.
    l.planeoffset[0] = 1048580, l.planeoffset[1] = 1048576, l.planeoffset[2] = 4, l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 16; i++) {
        // The tile is stored as a left and a right half of eight columns, 256 bits apart, each row
        // of a half being two bytes. Column 13 gives 256 + 8 + 1 = 265.
        l.xoffset[i] = (i / 8) * 256 + ((i / 4) % 2) * 8 + i % 4;
        l.yoffset[i] = 16 * i;
    }
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout make_spritelayout() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 2048, l.planes = 4;
    // Each plane has a quarter of the region, 524288 bits or 0x10000 bytes, to itself. They are
    // taken in reverse, so plane 0 comes from the last two files and plane 3 from the first two.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = (3 - p) * 524288;
    for (uint32_t i = 0; i < 16; i++) {
        // Here too the right half follows the whole left half: 16 rows of one byte make 128 bits.
        // Column 10 therefore reads bit 130. A sprite takes 32 bytes in each plane, and 2,048 of
        // them fill a quarter.
        l.xoffset[i] = (i < 8 ? 0 : 128) + i % 8;
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout charlayout = make_charlayout();
constexpr GraphicsLayout tilelayout = make_tilelayout();
constexpr GraphicsLayout spritelayout = make_spritelayout();

// Characters use four colours a set and the others sixteen: tiles take 128-255, sprites 256-383
// and characters 448-511. All ranges stay inside the 512 colours of the machine and do not
// overlap.
const GraphicsDecodeEntry srumbler_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 448, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 128, 8},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 256, 8},
    {},
};

// The chip count of 2 goes with the two pairs of ports in the sound write map; a change to one
// needs the other.
const YM2203Config ym2203_interface = {{2, 4000000, {0x003C0014, 0x003C0014}, {}, {}, {}, {}}, {nullptr}};

constexpr MachineDescription make_srumbler() {
    MachineDescription m;
    // The interrupt routine is called twice a frame, giving it one call for the FIRQ and one for
    // the IRQ. At 60 frames a second the 6809 has 25,000 cycles a frame.
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, srumbler_readmem, srumbler_writemem, nullptr, nullptr,
                       srumbler_interrupt, 2, nullptr, 0, nullptr};
    // Four interrupts a frame give the sound program a steady 240 a second, independent of the
    // sound latch, which raises none in these maps.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = srumbler_machine_init;
    m.screen_width = 512;
    m.screen_height = 256;
    // Inclusive bounds cut a 352 x 240 picture out of the 512 x 256 bitmap. The game entries then
    // turn it, so the player sees it 240 wide and 352 high.
    m.visible_area = {80, 431, 8, 247};
    m.gfxdecodeinfo = srumbler_gfxdecodeinfo;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    m.vh_start = srumbler_video_start;
    m.vh_update = srumbler_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

}  // namespace

MachineDescription machine_srumbler = make_srumbler();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

#define SR_PLAYER(pl)                                                                                        \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),      \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, IPT_UNKNOWN)

// The five ports must stay in this order, since the read map ties ports 0-4 to 0x4008-0x400C.
// Choice values are the bits in place under the mask of their label, not counted from zero. With
// the defaults the last port reads 0xFB: all bits set but the cabinet bit 0x04, clear for upright.
const InputPortTemplate input_ports_srumbler[] = {
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_COIN3),
    bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    SR_PLAYER(0), SR_PLAYER(P2),
    PORT_START,
    label(0x07, 0x07, "Coin B"), choice(0x00, "4 Coins/1 Credit"), choice(0x01, "3 Coins/1 Credit"),
    choice(0x02, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"),
    choice(0x05, "1 Coin/3 Credits"), choice(0x04, "1 Coin/4 Credits"), choice(0x03, "1 Coin/6 Credits"),
    label(0x38, 0x38, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"),
    choice(0x10, "2 Coins/1 Credit"), choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"),
    choice(0x28, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits"), choice(0x18, "1 Coin/6 Credits"),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "7"),
    label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x04, "Cocktail"),
    label(0x18, 0x18, "Bonus Life"), choice(0x18, "20k 70k and every 70k"), choice(0x10, "30k 80k and every 80k"),
    choice(0x08, "20k 80k"), choice(0x00, "30k 80k"),
    label(0x60, 0x60, "Difficulty"), choice(0x40, "Easy"), choice(0x60, "Normal"), choice(0x20, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x80, 0x80, "Allow Continue"), choice(0x00, "No"), choice(0x80, "Yes"),
    LIST_END,
};

#undef SR_PLAYER

// ---------------------------------------------------------------------------
// ROM lists: files named <game>.<region>.<n>, checked by length only. The
// CPU1 region has no file: the 6809 runs from USER1 through its banks.

namespace {

constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Eight files of 0x8000 bytes fill a 0x40000 byte region. The names are joined from string
// literals, so EIGHT(srumbler, "9a") starts with srumbler.9a.0.
#define EIGHT(g, r)                                                                                          \
    ROM_LOAD(#g "." r ".0", 0x00000, 0x8000, 0), ROM_LOAD(#g "." r ".1", 0x08000, 0x8000, 0),               \
        ROM_LOAD(#g "." r ".2", 0x10000, 0x8000, 0), ROM_LOAD(#g "." r ".3", 0x18000, 0x8000, 0),           \
        ROM_LOAD(#g "." r ".4", 0x20000, 0x8000, 0), ROM_LOAD(#g "." r ".5", 0x28000, 0x8000, 0),           \
        ROM_LOAD(#g "." r ".6", 0x30000, 0x8000, 0), ROM_LOAD(#g "." r ".7", 0x38000, 0x8000, 0)
// The graphics regions can be disposed of once they are decoded. USER1 and the PROMs lack that
// flag because the bank mapping needs them while the game runs.
#define SRUMBLER_ROMS(g)                                                                                     \
    const RomModule rom_##g[] = {                                                                            \
        ROM_REGION(0x10000, MEMREGION_CPU1),                                                                 \
        ROM_REGION(0x40000, MEMREGION_USER1), EIGHT(g, "9a"),                                               \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(#g ".82.0", 0x00000, 0x8000, 0),                       \
        ROM_REGION(0x04000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(#g ".89.0", 0x00000, 0x4000, 0),             \
        ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE), EIGHT(g, "8a"),                                      \
        ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE), EIGHT(g, "8b"),                                      \
        ROM_REGION(0x00300, MEMREGION_PROMS), ROM_LOAD(#g ".91.0", 0x0000, 0x0100, 0),                       \
        ROM_LOAD(#g ".91.1", 0x0100, 0x0100, 0), ROM_LOAD(#g ".91.2", 0x0200, 0x0100, 0),                   \
        ROM_LIST_END(),                                                                                      \
    };

// One macro serves the three sets, so their files must agree in number and length; only the name
// prefix differs.
SRUMBLER_ROMS(srumbler)
SRUMBLER_ROMS(srumblr2)
SRUMBLER_ROMS(rushcrsh)
#undef EIGHT
#undef SRUMBLER_ROMS

constexpr uint32_t TURNED_LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc)                                                                        \
    extern const GameEntry driver_##name = {"srumbler", parent, #name, desc, "1986", "Capcom", &machine_srumbler, \
                                            input_ports_srumbler, nullptr, rom_##name, TURNED_LEFT};

// The parent comes first because the two clones below take the address of its entry.
VORN_GAME(&driver_root, srumbler, "The Speed Rumbler (set 1)")
VORN_GAME(&driver_srumbler, srumblr2, "The Speed Rumbler (set 2)")
VORN_GAME(&driver_srumbler, rushcrsh, "Rush & Crash (Japan)")

#undef VORN_GAME
