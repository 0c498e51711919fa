// The Double Dragon 3 and Combatribes boards: a 68000 at 12 MHz interrupted
// at levels 6 and 5 each frame; a sound Z80 with a YM2151 (whose IRQ drives
// it) and an OKIM6295, woken by the command's NMI; 768 colours of palette
// RAM; two tile layers and sprite columns. Double Dragon 3, The Combatribes
// and their bootlegs.
#include "drivers/ddragon3.h"

#include "boardvideo/ddragon3.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Takes the place of a write handler over ROM, so stray writes to the program area are dropped and
// cannot change it.
void nop_w(uint32_t, uint32_t) {}

// The palette range is 0x600 bytes, which at two bytes a colour is the 768 colours the machine
// declares. The I/O range is eight bytes, four words, one for each input block of
// input_ports_ddragon3.
const ReadRange ddragon3_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x080000, 0x080FFF, ddragon3_fgvideoram_r},
    {0x082000, 0x0827FF, ddragon3_bgvideoram_r},
    {0x100000, 0x100007, ddragon3_io_r},
    {0x140000, 0x1405FF, read_palette_ram_word_r},
    {0x180000, 0x180FFF, MAP_BANK1},
    {0x1C0000, 0x1C3FFF, MAP_BANK2},
    {},
};
// The two bank ranges must match those of the read map, or the program would not read back what it
// wrote. The bank at 0x180000 also has the spriteram pointer, so the video code sees the same
// memory. The scroll registers at 0x0C0000 can only be written.
const WriteRange ddragon3_writemem[] = {
    {0x000000, 0x07FFFF, nop_w},
    {0x080000, 0x080FFF, ddragon3_fgvideoram_w, &ddragon3_fgvideoram},
    {0x082000, 0x0827FF, ddragon3_bgvideoram_w, &ddragon3_bgvideoram},
    {0x0C0000, 0x0C000F, ddragon3_scroll_w},
    {0x100000, 0x10000F, ddragon3_io_w},
    {0x140000, 0x1405FF, palette_ram_xbgr555_word_w, &palette_ram},
    {0x180000, 0x180FFF, MAP_BANK1, &spriteram},
    {0x1C0000, 0x1C3FFF, MAP_BANK2},
    {},
};

// The second address layout, used by the bootleg and The Combatribes. Sprite RAM moves to
// 0x081000, the palette to 0x100000 and input to 0x180000. The macro ends with the empty entry, so
// nothing may follow it in a list.
#define BC_READMEM(io_r)                                                                                       \
    {0x000000, 0x07FFFF, MAP_ROM}, {0x080000, 0x080FFF, ddragon3_fgvideoram_r},                                 \
        {0x081000, 0x081FFF, MAP_BANK1}, {0x082000, 0x0827FF, ddragon3_bgvideoram_r},                           \
        {0x100000, 0x1005FF, read_palette_ram_word_r}, {0x180000, 0x180007, io_r}, {0x1C0000, 0x1C3FFF, MAP_BANK2}, {}
// Output goes to 0x140000 although input is read at 0x180000, so the two I/O ranges are not the
// same addresses. The sprite and work RAM ranges do have to agree with BC_READMEM.
#define BC_WRITEMEM(palette_w)                                                                                 \
    {0x000000, 0x07FFFF, nop_w}, {0x080000, 0x080FFF, ddragon3_fgvideoram_w, &ddragon3_fgvideoram},             \
        {0x081000, 0x081FFF, MAP_BANK1, &spriteram}, {0x082000, 0x0827FF, ddragon3_bgvideoram_w, &ddragon3_bgvideoram}, \
        {0x0C0000, 0x0C000F, ddragon3_scroll_w}, {0x100000, 0x1005FF, palette_w, &palette_ram},                  \
        {0x140000, 0x14000F, ddragon3_io_w}, {0x1C0000, 0x1C3FFF, MAP_BANK2}, {}

// The two games share the layout but not the input handler, since their input bits are arranged
// differently.
const ReadRange ddrago3b_readmem[] = {BC_READMEM(ddrago3b_io_r)};
const WriteRange ddrago3b_writemem[] = {BC_WRITEMEM(palette_ram_xbgr555_word_w)};
const ReadRange ctribe_readmem[] = {BC_READMEM(ctribe_io_r)};
// The colour words also have another format here, so the palette handler is a parameter; using the
// 555 one would give wrong colours.
const WriteRange ctribe_writemem[] = {BC_WRITEMEM(palette_ram_xbgr_word_w)};
#undef BC_READMEM
#undef BC_WRITEMEM

// The program can be 48K long, and the command from the 68000 is read through the latch at 0xE000.
const ReadRange sound_readmem_d[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC801, 0xC801, YM2151_status_0_r},
    {0xD800, 0xD800, OKIM6295_status_0_r},
    {0xE000, 0xE000, read_sound_latch1_r},
    {},
};
// The OKIM6295 can address 0x40000 bytes, while this board's sample region has 0x80000. The write
// at 0xE800 selects the part the chip hears.
const WriteRange sound_writemem_d[] = {
    {0x0000, 0xBFFF, nop_w},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, YM2151_register_port_0_w},
    {0xC801, 0xC801, YM2151_data_port_0_w},
    {0xD800, 0xD800, OKIM6295_data_0_w},
    {0xE800, 0xE800, ddragon3_oki_bank_w},
    {},
};
// The Combatribes has half of the address space for ROM, matching its 0x8000-byte sound program,
// with RAM directly above it.
const ReadRange sound_readmem_c[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8801, 0x8801, YM2151_status_0_r},
    {0x9800, 0x9800, OKIM6295_status_0_r},
    {0xA000, 0xA000, read_sound_latch1_r},
    {},
};
// There is no bank register here, because the 0x40000-byte sample region fits the chip's range
// whole.
const WriteRange sound_writemem_c[] = {
    {0x0000, 0x7FFF, nop_w},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8800, YM2151_register_port_0_w},
    {0x8801, 0x8801, YM2151_data_port_0_w},
    {0x9800, 0x9800, OKIM6295_data_0_w},
    {},
};

// 16 x 16, planes in the region's quarters; x 0-7 then 128-135.
constexpr GraphicsLayout layout(uint32_t total, uint32_t quarter) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    // A plane starts every quarter bits. For tiles this is 2097152 bits, or 0x40000 bytes, which
    // is the size of one tile ROM and of 8192 tiles at 32 bytes.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p * quarter;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        // The right half of a row is 16 bytes after the left half, past all 16 rows of it. In tile
        // 1, pixel 9 of row 2 is at 256 + 16 + 129 = 401, bit offset 1 of byte 50.
        l.xoffset[8 + i] = 128 + i;
    }
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout tilelayout = layout(8192, 2097152);
// The planes are 0x100000 bytes apart, a quarter of the 0x400000-byte region, but 18432 sprites of
// 32 bytes use only 0x90000 of each. That is also the amount the ROM lists load per plane.
constexpr GraphicsLayout spritelayout = layout(18432, 8388608);

// Tiles are set 0 and sprites set 1. Sprites take 16 codes of 16 pens, colours 0 to 255, and tiles
// take 32 codes from 256 to 767, so together they use up the palette without overlapping.
const GraphicsDecodeEntry ddragon3_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tilelayout, 256, 32},
    {int(MEMREGION_GFX2), 0, &spritelayout, 0, 16},
    {},
};

// Packs right and left into one word, 16 bits each, both at level 45. The callback receives the
// chip's interrupt line; the sound CPU slot has no timed interrupt to fall back on.
const YM2151Config ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 45) << 16 | (MIXER_PAN_LEFT << 8 | 45)}, {ddragon3_ym2151_irq}, {nullptr}};
const OKIM6295Config okim6295_interface = {1, {8500}, {int32_t(MEMREGION_SOUND1)}, {47}};

// The 68000 maps are passed in because there are three pairs of them, while the ctribe flag
// settles the rest: sound maps, blanking time and screen update.
constexpr MachineDescription make_machine(const ReadRange* readmem, const WriteRange* writemem, bool ctribe) {
    MachineDescription m;
    // The count of 2 makes ddragon3_interrupt run twice a frame, and it has to choose a level on
    // each call. At 60 frames the CPU gets 200000 cycles a frame.
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, readmem, writemem, nullptr, nullptr, ddragon3_interrupt, 2, nullptr, 0,
                       nullptr};
    // The audio CPU has no interrupt function and a count of zero, so without the handlers that
    // raise its interrupts it would never be woken.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, ctribe ? sound_readmem_c : sound_readmem_d,
                       ctribe ? sound_writemem_c : sound_writemem_d, nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    // The Combatribes is the game whose inputs include a vertical blank bit, and it is given a
    // blanking time of its own; the other two machines use zero.
    m.vblank_duration = ctribe ? 2500 : 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 320;
    m.screen_height = 240;
    // The picture is 320 by 232, with the first eight lines hidden.
    m.visible_area = {0, 319, 8, 239};
    m.gfxdecodeinfo = ddragon3_gfxdecodeinfo;
    m.total_colors = 768;
    m.color_table_len = 768;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = ddragon3_vh_start;
    // Both updates draw from the same video RAM pointers and the same decoded sets, so a change to
    // those affects all three machines.
    m.vh_update = ctribe ? ctribe_video_update : ddragon3_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_ddragon3 = make_machine(ddragon3_readmem, ddragon3_writemem, false);
// The bootleg pairs the second address layout with the sound maps and screen update of Double
// Dragon 3, so neither can be inferred from the other.
MachineDescription machine_ddrago3b = make_machine(ddrago3b_readmem, ddrago3b_writemem, false);
MachineDescription machine_ctribe = make_machine(ctribe_readmem, ctribe_writemem, true);

// ---------------------------------------------------------------------------
// Input ports (controls active low)

using namespace port_templates;

// The shift places a player's eight bits in the low or the high byte of a port. With s = 8 the
// start button lands on 0x80 << 8 = 0x8000. All defaults are set, as a released control reads as
// 1.
#define DD3_PLAYER(s, f, start)                                                                                \
    bit(0x01 << (s), 0x01 << (s), IPT_JOYSTICK_RIGHT | (f)), bit(0x02 << (s), 0x02 << (s), IPT_JOYSTICK_LEFT | (f)), \
        bit(0x04 << (s), 0x04 << (s), IPT_JOYSTICK_UP | (f)), bit(0x08 << (s), 0x08 << (s), IPT_JOYSTICK_DOWN | (f)), \
        bit(0x10 << (s), 0x10 << (s), IPT_BUTTON1 | (f)), bit(0x20 << (s), 0x20 << (s), IPT_BUTTON2 | (f)),     \
        bit(0x40 << (s), 0x40 << (s), IPT_BUTTON3 | (f)), bit(0x80 << (s), 0x80 << (s), start)
// Suits switches whose set bit means off, which is also the default. Where a set bit means on, the
// entry has to be written out.
#define OFF_ON(m, name) label(m, m, name), choice(m, "Off"), choice(0x00, "On")

// Four 16-bit blocks, with two players in the first and the third player sharing a word with
// switches. All defaults add up to 0xFFFF in each block. A set bit 0x0400 in the last one means a
// stage clear power of 50, while the bootleg's set bit means 0.
const InputPortTemplate input_ports_ddragon3[] = {
    PORT_START,
    DD3_PLAYER(0, IPF_PLAYER1, IPT_START1), DD3_PLAYER(8, IPF_PLAYER2, IPT_START2),
    PORT_START,
    bit(0x0001, 0x0001, IPT_COIN1), bit(0x0002, 0x0002, IPT_COIN2), bit(0x0004, 0x0004, IPT_COIN3),
    bit(0x0008, 0x0008, IPT_COIN4), bit(0xFFF0, 0xFFF0, IPT_UNKNOWN),
    PORT_START,
    DD3_PLAYER(0, IPF_PLAYER3, IPT_START3),
    label(0x0300, 0x0300, "Coinage"), choice(0x0000, "A"), choice(0x0100, "B"), choice(0x0200, "C"), choice(0x0300, "D"),
    OFF_ON(0x0400, "Unknown"), OFF_ON(0x0800, "Unknown"), OFF_ON(0x1000, "Coin Statistics"),
    OFF_ON(0x2000, "Demo Sounds"), OFF_ON(0x4000, "Invert Screen"), OFF_ON(0x8000, "Unknown"),
    PORT_START,
    bit(0x00FF, 0x00FF, IPT_UNUSED),
    label(0x0100, 0x0100, "Starting Power"), choice(0x0000, "200"), choice(0x0100, "230"),
    label(0x0200, 0x0200, "Simultaneous Players"), choice(0x0200, "2"), choice(0x0000, "3"),
    label(0x0400, 0x0400, "Stage Clear Power"), choice(0x0400, "50"), choice(0x0000, "0"),
    label(0x0800, 0x0800, "Test Mode?"), choice(0x0800, "Off"), choice(0x0000, "On"),
    OFF_ON(0x1000, "Unknown"),
    label(0x2000, 0x2000, "P1 hurt P2"), choice(0x2000, "Off"), choice(0x0000, "On"),
    label(0xC000, 0xC000, "Difficulty"), choice(0x4000, "Easy"), choice(0xC000, "Normal"), choice(0x8000, "Hard"),
    choice(0x0000, "Hardest"),
    LIST_END,
};

// Opens ports 0 to 2 with one player in each, so it must start the list.
#define DD3B_PLAYERS                                                                                           \
    PORT_START, DD3_PLAYER(0, IPF_PLAYER1, IPT_START1), PORT_START, DD3_PLAYER(0, IPF_PLAYER2, IPT_START2),      \
        PORT_START, DD3_PLAYER(0, IPF_PLAYER3, IPT_START3)
// Uses bits 0x01 to 0x08 and leaves 0x10 for the caller, after which DD3B_PORT4_REST continues at
// 0x20.
#define DD3B_COINAGE                                                                                           \
    label(0x03, 0x03, "Coinage"), choice(0x00, "3 Coins/1 Credit"), choice(0x01, "2 Coins/1 Credit"),           \
        choice(0x03, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"), OFF_ON(0x04, "Unused"),              \
        OFF_ON(0x08, "Unused")
// Demo Sounds is spelled out because its set bit means on, the opposite of OFF_ON.
#define DD3B_PORT4_REST                                                                                        \
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"), OFF_ON(0x40, "Flip Screen"),     \
        OFF_ON(0x80, "Unused")
// This and the two switches below take bits 0x03, 0x10 and 0x80 of the last port. The bits between
// them, 0x0C and 0x60, are where the two games differ.
#define DD3B_DIFFICULTY                                                                                        \
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),        \
        choice(0x00, "Hardest")
#define DD3B_TEST_MODE label(0x10, 0x10, "Test Mode"), choice(0x10, "Off"), choice(0x00, "On")
#define DD3B_PLAYERS_SWITCH label(0x80, 0x80, "Simultaneous Players"), choice(0x80, "2"), choice(0x00, "3")

// Here the inputs are six blocks of eight bits, while ddrago3b_io_r covers four words. Blocks
// therefore do not match words one to one, and reordering them would break that handler.
const InputPortTemplate input_ports_ddrago3b[] = {
    DD3B_PLAYERS,
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x08, IPT_COIN4),
    bit(0xF0, 0xF0, IPT_UNUSED),
    PORT_START,
    DD3B_COINAGE,
    label(0x10, 0x10, "Continue Discount"), choice(0x10, "Off"), choice(0x00, "On"),
    DD3B_PORT4_REST,
    PORT_START,
    DD3B_DIFFICULTY,
    label(0x04, 0x04, "P1 hurt P2"), choice(0x04, "Off"), choice(0x00, "On"),
    OFF_ON(0x08, "Unknown"),
    DD3B_TEST_MODE,
    label(0x20, 0x20, "Stage Clear Power"), choice(0x20, "0"), choice(0x00, "50"),
    label(0x40, 0x40, "Starting Power"), choice(0x00, "200"), choice(0x40, "230"),
    DD3B_PLAYERS_SWITCH,
    LIST_END,
};

// Bit 0x08 of port 3 is the vertical blank, set while active, where the bootleg has a fourth coin;
// the port therefore rests at 0xF7. Stage Clear Power takes two bits, 0x60, and so replaces
// Starting Power.
const InputPortTemplate input_ports_ctribe[] = {
    DD3B_PLAYERS,
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x00, IPT_VBLANK),
    bit(0xF0, 0xF0, IPT_UNUSED),
    PORT_START,
    DD3B_COINAGE,
    label(0x10, 0x10, "Continue Discount"), choice(0x10, "No"), choice(0x00, "Yes"),
    DD3B_PORT4_REST,
    PORT_START,
    DD3B_DIFFICULTY,
    label(0x04, 0x04, "Timer Speed"), choice(0x04, "Normal"), choice(0x00, "Fast"),
    OFF_ON(0x08, "Unused"),
    DD3B_TEST_MODE,
    label(0x60, 0x60, "Stage Clear Power"), choice(0x60, "0"), choice(0x40, "50"), choice(0x20, "100"),
    choice(0x00, "150"),
    DD3B_PLAYERS_SWITCH,
    LIST_END,
};

#undef DD3_PLAYER
#undef OFF_ON
#undef DD3B_PLAYERS
#undef DD3B_COINAGE
#undef DD3B_PORT4_REST
#undef DD3B_DIFFICULTY
#undef DD3B_TEST_MODE
#undef DD3B_PLAYERS_SWITCH

// ---------------------------------------------------------------------------
// ROM lists

namespace {
// Marks a file whose bytes go to every other address, as two 8-bit ROMs share the 68000's 16-bit
// bus. The start address, odd or even, decides which half it fills.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Loads one sprite plane from five files: four of 0x20000 and one of 0x10000 make 0x90000 bytes,
// the size of 18432 sprites. The letter in the name runs from e down to a as addresses rise. The
// group number becomes part of the name, so DD3_SPRITE_GROUP(3, 0) starts with "dd3.3e".
#define DD3_SPRITE_GROUP(l, at)                                                                                \
    ROM_LOAD("dd3." #l "e", at, 0x20000, 0), ROM_LOAD("dd3." #l "d", at + 0x20000, 0x20000, 0),                   \
        ROM_LOAD("dd3." #l "c", at + 0x40000, 0x20000, 0), ROM_LOAD("dd3." #l "b", at + 0x60000, 0x20000, 0),    \
        ROM_LOAD("dd3." #l "a", at + 0x80000, 0x10000, 0)
// What the original and bootleg sets have in common, so an edit here changes both. It includes the
// end marker and must come last. The groups run from 3 down to 0, one plane each, and their
// addresses must stay 0x100000 apart to fit spritelayout.
#define DD3_REST                                                                                               \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("dd3.06", 0x00000, 0x10000, 0x1e974d9b),                      \
        ROM_REGION(0x200000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("dd3.f", 0x000000, 0x40000, 0x89d58d32),        \
        ROM_LOAD("dd3.e", 0x040000, 0x40000, 0x9bf1538e), ROM_LOAD("dd3.b", 0x080000, 0x40000, 0x8f671a62),      \
        ROM_LOAD("dd3.a", 0x0C0000, 0x40000, 0x0f74ea1c), ROM_REGION(0x400000, MEMREGION_GFX2 | DISPOSE),        \
        DD3_SPRITE_GROUP(3, 0x000000), DD3_SPRITE_GROUP(2, 0x100000), DD3_SPRITE_GROUP(1, 0x200000),             \
        DD3_SPRITE_GROUP(0, 0x300000), ROM_REGION(0x80000, MEMREGION_SOUND1),                                   \
        ROM_LOAD("dd3.j7", 0x00000, 0x40000, 0x3af21dbe), ROM_LOAD("dd3.j8", 0x40000, 0x40000, 0xc28b53cd),      \
        ROM_LIST_END()

// With alternate loading, 0x40000 bytes from address 1 reach up to 0x7FFFF, while the 0x20000
// bytes from address 0 end at 0x3FFFE.
const RomModule rom_ddragon3[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD("30a14", 0x00001, 0x40000 | ALT, 0xf42fe016),
    ROM_LOAD("30a15", 0x00000, 0x20000 | ALT, 0xad50e92c), DD3_REST,
};
// Two files, dd3.01 and dd3.02, fill the odd addresses that 30a14 covers alone. The second starts
// at 0x40001, just where the first one stops.
const RomModule rom_ddrago3b[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD("dd3.01", 0x00001, 0x20000 | ALT, 0),
    ROM_LOAD("dd3.03", 0x00000, 0x20000 | ALT, 0), ROM_LOAD("dd3.02", 0x40001, 0x20000 | ALT, 0), DD3_REST,
};

// The Combatribes: file names by <game>.<region>.<n>, checked by length.
#define CTRIBE_ROMS(g)                                                                                         \
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00001, 0x40000 | ALT, 0),                         \
        ROM_LOAD(g ".81.1", 0x00000, 0x20000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                     \
        ROM_LOAD(g ".82.0", 0x00000, 0x8000, 0), ROM_REGION(0x200000, MEMREGION_GFX1 | DISPOSE),                 \
        ROM_LOAD(g ".89.0", 0x000000, 0x40000, 0), ROM_LOAD(g ".89.1", 0x040000, 0x40000, 0),                   \
        ROM_LOAD(g ".89.2", 0x080000, 0x40000, 0), ROM_LOAD(g ".89.3", 0x0C0000, 0x40000, 0),                   \
        ROM_REGION(0x400000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x000000, 0x80000, 0),               \
        ROM_LOAD(g ".8a.1", 0x080000, 0x10000, 0), ROM_LOAD(g ".8a.2", 0x100000, 0x80000, 0),                   \
        ROM_LOAD(g ".8a.3", 0x180000, 0x10000, 0), ROM_LOAD(g ".8a.4", 0x200000, 0x80000, 0),                   \
        ROM_LOAD(g ".8a.5", 0x280000, 0x10000, 0), ROM_LOAD(g ".8a.6", 0x300000, 0x80000, 0),                   \
        ROM_LOAD(g ".8a.7", 0x380000, 0x10000, 0), ROM_REGION(0x40000, MEMREGION_SOUND1),                       \
        ROM_LOAD(g ".92.0", 0x20000, 0x20000, 0), ROM_CONTINUE(0x00000, 0x20000), ROM_LIST_END()

// The argument is joined to the suffixes at compile time, giving names such as "ctribe.81.0". The
// sample file is loaded with its halves exchanged: its first 0x20000 bytes go to 0x20000, and
// ROM_CONTINUE puts the rest at 0.
const RomModule rom_ctribe[] = {CTRIBE_ROMS("ctribe")};
// Differs from the parent list in the file prefix alone, so both need the same file lengths.
const RomModule rom_ctribeb[] = {CTRIBE_ROMS("ctribeb")};

#undef DD3_SPRITE_GROUP
#undef DD3_REST
#undef CTRIBE_ROMS
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_ddragon3, driver_ctribe;

// Builds driver_, rom_ and the short name from one argument, so the ROM list must be called rom_
// plus that name. Machine and ports are separate arguments so that a variant can borrow them. The
// null pointer means there is no init function.
#define VORN_GAME(parent, name, desc, maker, machine, ports)                                                   \
    extern const GameEntry driver_##name = {"ddragon3", parent, #name, desc, "1990", maker, &machine_##machine, \
                                            input_ports_##ports, nullptr, rom_##name, GAME_NO_COCKTAIL_FLIP};

// Parents come before their variants, whose entries point to them. The Combatribes bootleg reuses
// its parent's machine and inputs, while the Double Dragon 3 bootleg needs its own because its
// addresses differ.
VORN_GAME(&driver_root, ddragon3, "Double Dragon 3 - The Rosetta Stone", "Technos", ddragon3, ddragon3)
VORN_GAME(&driver_ddragon3, ddrago3b, "Double Dragon 3 - The Rosetta Stone (bootleg)", "bootleg", ddrago3b, ddrago3b)
VORN_GAME(&driver_root, ctribe, "The Combatribes (US)", "Technos", ctribe, ctribe)
VORN_GAME(&driver_ctribe, ctribeb, "The Combatribes (bootleg)", "bootleg", ctribe, ctribe)

#undef VORN_GAME
