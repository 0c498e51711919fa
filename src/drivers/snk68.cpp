// The SNK 68000 board: a 68000 interrupted at level 1 every frame and a
// sound Z80 at 4 MHz with a YM3812 (whose IRQ drives the Z80) and a
// uPD7759, woken by the command's NMI. Two memory maps: the P.O.W. one and
// the SAR one (rotary joysticks, an input-inversion latch, an extra ROM
// bank at 0x300000). P.O.W., SAR, Street Smart and Ikari III.
#include "drivers/snk68.h"

#include "boardvideo/snk68.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/upd7759.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Ties the board's games to the emulator through tables: each game entry at the end joins a
// machine description, an input list, a ROM list and an optional init function. make_machine picks
// the 68000 memory map, sprite layout and screen update separately, so games can mix the two board
// styles. The graphics layouts address bits inside the regions that the ROM lists fill, so file
// sizes, load offsets and plane offsets have to change together. The memory maps route the 68000's
// accesses to the snk68 handlers, and the sound Z80 picks up its commands from a latch. The
// do-nothing handlers here cover addresses the games touch without any effect being modelled.
void nop_w(uint32_t, uint32_t) {}
uint32_t nop_r(uint32_t) { return 0; }

// The 68000's reads on the P.O.W. map. Text RAM is at 0x100000 and sprite RAM at 0x200000, the
// reverse of the SAR map, so a handler range copied between the two tables must be moved. The
// empty entry ends the list, as in the other tables here.
const ReadRange pow_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK1},
    {0x080000, 0x080001, snk68_controls_r},
    {0x0C0000, 0x0C0001, snk68_coins_r},
    {0x0E0000, 0x0E0001, nop_r},
    {0x0E8000, 0x0E8001, nop_r},
    {0x0F0000, 0x0F0001, snk68_dsw1_r},
    {0x0F0008, 0x0F0009, snk68_dsw2_r},
    {0x100000, 0x100FFF, snk68_videoram_r},
    {0x200000, 0x207FFF, snk68_spriteram_r},
    {0x400000, 0x400FFF, read_palette_ram_word_r},
    {},
};
// Writes share some addresses with unrelated reads: 0x080000 reads the controls but takes the
// sound command, and 0x0C0000 reads the coins but sets the sprite flip. The fourth field ties a
// range to the global pointer for that RAM, and it appears only in the write tables.
const WriteRange pow_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK1},
    {0x080000, 0x080001, snk68_sound_command_w},
    {0x0C0000, 0x0C0001, snk68_sprite_flip_w},
    {0x0F0008, 0x0F0009, nop_w},
    {0x100000, 0x100FFF, snk68_videoram_w, &videoram},
    {0x200000, 0x207FFF, snk68_spriteram_w, &spriteram},
    {0x400000, 0x400FFF, snk68_palette_w, &palette_ram},
    {},
};
// The controls take three words here, 0x080000 to 0x080005, where P.O.W. uses one. The window at
// 0x300000 is 0x40000 bytes long, the size of the USER1 region, and shows that ROM once
// snk68_init_extra_rom has pointed bank 8 at it.
const ReadRange sar_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK1},
    {0x080000, 0x080005, snk68_inverted_controls_r},
    {0x0C0000, 0x0C0001, snk68_rotary_p1_r},
    {0x0C8000, 0x0C8001, snk68_rotary_p2_r},
    {0x0D0000, 0x0D0001, snk68_rotary_low_r},
    {0x0E0000, 0x0E0001, nop_r},
    {0x0E8000, 0x0E8001, nop_r},
    {0x0F0000, 0x0F0001, snk68_dsw1_r},
    {0x0F0008, 0x0F0009, snk68_dsw2_r},
    {0x0F8000, 0x0F8001, snk68_status_r},
    {0x100000, 0x107FFF, snk68_spriteram_r},
    {0x200000, 0x200FFF, snk68_videoram_r},
    {0x300000, 0x33FFFF, MAP_BANK8},
    {0x400000, 0x400FFF, read_palette_ram_word_r},
    {},
};
// The inversion latch at 0x080006 sits just past the three control words it affects, so the read
// and write ranges do not overlap. The mirror at 0x201000 leaves out the videoram pointer because
// the range before it already carries it.
const WriteRange sar_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040000, 0x043FFF, MAP_BANK1},
    {0x080000, 0x080001, snk68_sound_command_w},
    {0x080006, 0x080007, snk68_invert_controls_w},
    {0x0C0000, 0x0C0001, snk68_sprite_flip_w},
    {0x0F0000, 0x0F0001, nop_w},
    {0x100000, 0x107FFF, snk68_spriteram_w, &spriteram},
    {0x200000, 0x200FFF, snk68_videoram_w, &videoram},
    {0x201000, 0x201FFF, snk68_videoram_w},  // a write mirror of the same RAM
    {0x400000, 0x400FFF, snk68_palette_w, &palette_ram},
    {},
};

// The 68000's command reaches the Z80 through the one-byte latch at 0xF800. The Z80 has 2 KB of
// RAM, 0xF000 to 0xF7FF, and the map gives it no way to write back to the latch.
const ReadRange sound_readmem[] = {
    {0x0000, 0xEFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF800, read_sound_latch1_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0xEFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {},
};
// Port 0x00 has two meanings: a read returns the YM3812 status, while a write selects the chip's
// register. The data for that register then goes to port 0x20, so the address write has to come
// first.
const PortReadRange sound_readport[] = {{0x00, 0x00, YM3812_status_0_r}, {}};
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM3812_address_0_w},
    {0x20, 0x20, YM3812_data_0_w},
    {0x40, 0x40, snk68_upd7759_w},
    {0x80, 0x80, nop_w},
    {},
};

// A tile takes 128 bits, 16 bytes, in each half of the region. Planes 0 and 1 share the bytes of
// the first half; planes 2 and 3 start 0x40000 bits, or 0x8000 bytes, later, exactly where the ROM
// lists load the second character file. 2048 tiles of 16 bytes fill each 0x8000 half.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 2048;
    l.planes = 4;
    const uint32_t planes[4] = {0, 4, 0x40000, 0x40004};
    // The left four pixels come from the byte 8 further on and the right four from the first byte,
    // each group in descending bit order. In tile 0, plane 0, the top left pixel is bit 67 and the
    // one below it is bit 75.
    const uint32_t xs[8] = {67, 66, 65, 64, 3, 2, 1, 0};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = xs[i];
        l.yoffset[i] = 8u * uint32_t(i);
    }
    l.charincrement = 128;
    return l;
}

// 16 x 16: the right half's byte first (x offsets from `right` down), then
// the left half's; rows `row` bits apart.
constexpr GraphicsLayout sprite_layout(uint32_t total, const uint32_t (&planes)[4], uint32_t right, uint32_t row,
                                       uint32_t increment) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    // With right = 128, pixels 0 to 7 use bits 135 down to 128 and pixels 8 to 15 use bits 7 down
    // to 0. With right = 256 the first group starts at bit 263, since the two halves are then 32
    // bytes apart instead of 16.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = right + 7 - i;
        l.xoffset[8 + i] = 7 - i;
    }
    // A row step of 8 means one byte of a plane per row in each half. The SAR layout passes 16
    // because bytes of two planes alternate there, so the next row of the same plane is two bytes
    // on.
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = row * i;
    l.charincrement = increment;
    return l;
}

// One plane per quarter of the region: 0x400000 bits is 0x80000 bytes, or four 0x20000 files.
// 16384 sprites of 256 bits fill exactly one quarter, so the sprite total cannot grow without
// moving the planes.
constexpr uint32_t POW_PLANES[4] = {0, 0x400000, 0x800000, 0xC00000};
// Planes 0 and 1 alternate byte by byte in the first half, and planes 2 and 3 do the same from
// 0xC00000 bits, which is 0x180000 bytes, the load address of the fourth sprite file. 24576
// sprites of 512 bits fill one half.
constexpr uint32_t SAR_PLANES[4] = {0, 8, 0xC00000, 0xC00008};
// Four blocks of 0x500000 bits, 0xA0000 bytes or five files each, but not in load order: the first
// plane comes from the third block, the second and third from the first two blocks, and the last
// from the fourth. Sorting these offsets would scramble the sprite colours.
constexpr uint32_t IKARI3_PLANES[4] = {0xA00000, 0, 0x500000, 0xF00000};

constexpr GraphicsLayout charlayout = char_layout();
constexpr GraphicsLayout pow_spritelayout = sprite_layout(16384, POW_PLANES, 128, 8, 256);
constexpr GraphicsLayout sar_spritelayout = sprite_layout(24576, SAR_PLANES, 256, 16, 512);
constexpr GraphicsLayout ikari3_spritelayout = sprite_layout(20480, IKARI3_PLANES, 128, 8, 256);

// The last number is the count of colour codes. With 4 planes a code covers 16 colours, so 128
// codes span all 2048 palette entries, for both characters and sprites.
const GraphicsDecodeEntry pow_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &charlayout, 0, 128},
    {int(MEMREGION_GFX2), 0, &pow_spritelayout, 0, 128},
    {},
};
// Characters get only 16 codes here, the first 256 colours, while sprites still reach all 2048.
const GraphicsDecodeEntry sar_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {int(MEMREGION_GFX2), 0, &sar_spritelayout, 0, 128},
    {},
};
// Differs from the SAR table only in the sprite layout, because this game's sprite files hold one
// plane each instead of two interleaved ones.
const GraphicsDecodeEntry ikari3_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {int(MEMREGION_GFX2), 0, &ikari3_spritelayout, 0, 128},
    {},
};

// Describes a single chip, so the second slot of each pair stays zero or null. The handler in the
// first slot passes the chip's interrupt on to the Z80, which has no other periodic interrupt in
// make_machine.
const YM3812Config ym3812_interface = {1, 4000000, {50, 0}, {snk68_ym3812_irq, nullptr}};
// Speech samples are taken from the SOUND1 region, so each ROM list has to provide one: 0x10000
// bytes for P.O.W., 0x20000 for the others.
const UPD7759Config upd7759_interface = {1, 640000, {50, 0}, {int32_t(MEMREGION_SOUND1), 0}, UPD7759_STANDARD_MODE,
                                         {nullptr, nullptr}};

// The memory map (sar) and the screen update (sar_video) are separate switches because Street
// Smart version 2 needs the P.O.W. map with the SAR picture. The sprite layout in gfx has to suit
// the files of the games run on the machine. Sound, timing and screen size are the same for every
// machine built here.
constexpr MachineDescription make_machine(int32_t clock, bool sar, const GraphicsDecodeEntry* gfx, bool sar_video) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, clock, sar ? sar_readmem : pow_readmem, sar ? sar_writemem : pow_writemem,
                       nullptr, nullptr, interrupt_gen_level1, 1, nullptr, 0, nullptr};
    // The interrupt generator does nothing, and its count is 0, because this CPU is interrupted
    // only by the sound hardware and the command handler. A periodic interrupt added here would
    // come on top of the YM3812's own timing.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfx;
    // Matches the palette RAM: 0x400000 to 0x400FFF is 4096 bytes, two per colour, which gives
    // 2048. The colour codes in the graphics tables are counted against this number.
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = snk68_video_start;
    // Chooses by the style of picture and not by the memory map, so it must not be derived from
    // sar.
    m.vh_update = sar_video ? searchar_video_update : pow_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    m.sound[1] = SoundSlot{SOUND_UPD7759, &upd7759_interface};
    return m;
}

// The extra ROM shown at 0x300000 on the SAR map.
void snk68_init_extra_rom() { set_memory_bank(8, memory_region_base(MEMREGION_USER1)); }

}  // namespace

MachineDescription machine_pow = make_machine(10000000, false, pow_gfxdecodeinfo, false);
// Also runs both version 1 sets of Street Smart, so a change to its clock or map affects more than
// SAR.
MachineDescription machine_searchar = make_machine(12000000, true, sar_gfxdecodeinfo, true);
// The mixed case: controls, coins and RAM are at the P.O.W. addresses, but sprites are decoded and
// drawn in the SAR way.
MachineDescription machine_streetsm = make_machine(10000000, false, sar_gfxdecodeinfo, true);
// SAR map and picture at the lower 10 MHz clock, with its own sprite layout.
MachineDescription machine_ikari3 = make_machine(10000000, true, ikari3_gfxdecodeinfo, true);

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
// An extra entry with no mask and no name that carries the dial settings as flags. It stands right
// after the dial's own bit entry, and IPT_KEYS_FOLLOW announces the two key entries that must come
// next, as DIALS lays them out.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}
}  // namespace

// Buttons 2 and 3 at bits 5 and 6 (P.O.W.) or 6 and 5 (Street Smart,
// Ikari III); SAR leaves bit 6 unused.
#define SNK68_PLAYER(f, b5, b6, start)                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (f)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (f)),               \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (f)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (f)),                    \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, (b5) | (f)), bit(0x40, 0x40, (b6)),                 \
        bit(0x80, 0x80, start)
// SNK68_PLAYER adds no player flag to bit 6, so it is added here for player 2. An unused bit must
// stay plain IPT_UNUSED: SAR passes that value through unchanged, while P.O.W. gets IPT_BUTTON3 |
// P2.
#define SNK68_PLAYERS(b5, b6) \
    SNK68_PLAYER(0, b5, (b6) | 0, IPT_START1), SNK68_PLAYER(P2, b5, (b6) == IPT_UNUSED ? IPT_UNUSED : (b6) | P2, IPT_START2)
#define SNK68_COINS                                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_SERVICE1), bit(0x02, 0x02, IPT_SERVICE), bit(0x04, 0x04, IPT_UNKNOWN),      \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_COIN1), bit(0x20, 0x20, IPT_COIN2),                   \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)
// A one-bit switch that is off when the bit is 0, which is also its default. A switch whose sense
// is reversed has to be written out by hand, as Ikari III does for Blood.
#define OFF_ON(m, name) label(m, 0x00, name), choice(0x00, "Off"), choice(m, "On")
#define FLIP_SCREEN OFF_ON(0x80, "Flip Screen")
// The bonus arguments are texts for the values 0x00, 0x08 and 0x04, in that order. The last two
// arguments are the switch values for Easy and Normal, not texts. Most lists pass 0x00, 0x80,
// 0x00, so the default 0x00 is Normal; Ikari III passes 0x80, 0x00, 0x80, which swaps the two
// values and still starts at Normal.
#define DSW2(bonus0, bonus8, bonus4, diff_default, diff0, diff8)                                              \
    PORT_START, label(0x01, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"),   \
        choice(0x01, "On"), label(0x02, 0x00, "Allow Continue"), choice(0x02, "No"), choice(0x00, "Yes"),        \
        label(0x0C, 0x00, "Bonus Life"), choice(0x00, bonus0), choice(0x08, bonus8), choice(0x04, bonus4),       \
        choice(0x0C, "None"), label(0x30, 0x00, "Game Mode"), choice(0x00, "Demo Sounds On"),                    \
        choice(0x20, "Demo Sounds Off"), choice(0x30, "Freeze"), choice(0x10, "Infinite Lives", IPF_CHEAT_ONLY), \
        label(0xC0, diff_default, "Difficulty"), choice(diff0, "Easy"), choice(diff8, "Normal"),                 \
        choice(0x40, "Hard"), choice(0xC0, "Hardest")
// One port per player, each an 8-bit position starting at 0. They follow the second switch bank,
// which makes them ports 5 and 6 when counted from 0; anything inserted before them would shift
// those numbers.
#define DIALS                                                                                                  \
    PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION), analog(25, 10), keys(KEYCODE_Z),             \
        keys(KEYCODE_X), PORT_START, bit(0xFF, 0x00, IPT_DIAL | IPF_REVERSE_DIRECTION | P2), analog(25, 10),    \
        keys(KEYCODE_N), keys(KEYCODE_M)
// Fills ports 5 and 6 with unused bits that read 1, so a game without dials has the same seven
// ports as one with them. This matters for the Street Smart sets on the SAR map, which still has
// the rotary read addresses.
#define NO_DIALS PORT_START, bit(0xFF, 0xFF, IPT_UNUSED), PORT_START, bit(0xFF, 0xFF, IPT_UNUSED)

// The caller supplies the whole entry for bit 0x40, the only one that differs between the two
// P.O.W. sets. Switch values do not follow the order of the texts: Coin A value 0x04 is 3 coins
// and 0x08 is 2 coins.
#define POW_DSW1(bit40)                                                                                        \
    PORT_START, label(0x03, 0x00, "Coin B"), choice(0x00, "1 Coin/1 Credit"), choice(0x02, "1 Coin/2 Credits"),  \
        choice(0x01, "1 Coin/3 Credits"), choice(0x03, "1 Coin/4 Credits"), label(0x0C, 0x00, "Coin A"),         \
        choice(0x0C, "4 Coins/1 Credit"), choice(0x04, "3 Coins/1 Credit"), choice(0x08, "2 Coins/1 Credit"),    \
        choice(0x00, "1 Coin/1 Credit"), label(0x10, 0x10, "Lives"), choice(0x00, "2"), choice(0x10, "3"),       \
        label(0x20, 0x00, "Bonus Occurence"), choice(0x00, "1st & 2nd only"), choice(0x20, "1st & every 2nd"),   \
        bit40, FLIP_SCREEN
#define POW_LANGUAGE label(0x40, 0x00, "Language"), choice(0x00, "English"), choice(0x40, "Japanese")
#define BONUS_OCCURRENCE(m) label(m, 0x00, "Bonus Occurrence"), choice(0x00, "1st & 2nd only"), choice(m, "1st & every 2nd")

const InputPortTemplate input_ports_pow[] = {
    SNK68_PLAYERS(IPT_BUTTON2, IPT_BUTTON3), SNK68_COINS, POW_DSW1(POW_LANGUAGE),
    DSW2("20k 50k", "40k 100k", "60k 150k", 0x00, 0x80, 0x00), LIST_END,
};

// Same as the US list except that bit 0x40 is an unnamed switch instead of the language choice.
const InputPortTemplate input_ports_powj[] = {
    SNK68_PLAYERS(IPT_BUTTON2, IPT_BUTTON3), SNK68_COINS, POW_DSW1(OFF_ON(0x40, "Unknown")),
    DSW2("20k 50k", "40k 100k", "60k 150k", 0x00, 0x80, 0x00), LIST_END,
};

// Unlike P.O.W., both coin slots share one setting at bits 4 and 5, and the lives choice moves to
// bits 2 and 3. Its default value 0x00 means 3 lives.
const InputPortTemplate input_ports_searchar[] = {
    SNK68_PLAYERS(IPT_BUTTON2, IPT_UNUSED),
    SNK68_COINS,
    PORT_START,
    OFF_ON(0x01, "Unknown"), OFF_ON(0x02, "Unknown"),
    label(0x0C, 0x00, "Lives"), choice(0x08, "2"), choice(0x00, "3"), choice(0x04, "4"), choice(0x0C, "5"),
    label(0x30, 0x00, "Coin A & B"), choice(0x20, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x10, "1 Coin/2 Credits"), choice(0x30, "Free Play"),
    BONUS_OCCURRENCE(0x40), FLIP_SCREEN,
    DSW2("50k 200k", "70k 270k", "90k 350k", 0x00, 0x80, 0x00),
    DIALS,
    LIST_END,
};

// Opens the first switch port but does not finish it: the list's own coin entries for mask 0x0C
// come next, then STREETSM_DSW1_REST adds bits 4 to 7. The three parts have to stay in this order,
// with no PORT_START between them.
#define STREETSM_LIVES                                                                                         \
    PORT_START, label(0x03, 0x00, "Lives"), choice(0x02, "1"), choice(0x00, "2"), choice(0x01, "3"), choice(0x03, "4")
#define STREETSM_DSW1_REST OFF_ON(0x10, "Unknown"), BONUS_OCCURRENCE(0x20), OFF_ON(0x40, "Unknown"), FLIP_SCREEN
#define STREETSM_DSW2 DSW2("200k 400k", "400k 600k", "600k 800k", 0x00, 0x80, 0x00)

// The buttons are passed as 3 then 2, which puts button 3 on bit 5 and button 2 on bit 6.
const InputPortTemplate input_ports_streetsm[] = {
    SNK68_PLAYERS(IPT_BUTTON3, IPT_BUTTON2),
    SNK68_COINS,
    STREETSM_LIVES,
    label(0x0C, 0x00, "Coin A & B"), choice(0x08, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"), choice(0x0C, "Free Play"),
    STREETSM_DSW1_REST,
    STREETSM_DSW2,
    NO_DIALS,
    LIST_END,
};

// Two bits set both slots at once: "A 4/1 B 1/4" is four coins for one credit on slot A and one
// coin for four credits on slot B. It replaces the shared coin setting and leaves no free play
// choice.
const InputPortTemplate input_ports_streetsj[] = {
    SNK68_PLAYERS(IPT_BUTTON3, IPT_BUTTON2),
    SNK68_COINS,
    STREETSM_LIVES,
    label(0x0C, 0x00, "Coinage"), choice(0x0C, "A 4/1 B 1/4"), choice(0x04, "A 3/1 B 1/3"),
    choice(0x08, "A 2/1 B 1/2"), choice(0x00, "1 Coin/1 Credit"),
    STREETSM_DSW1_REST,
    STREETSM_DSW2,
    NO_DIALS,
    LIST_END,
};

// Blood is on when bit 0x40 is 0, the opposite of OFF_ON, so its choices are spelled out. The
// default 0x00 therefore starts with it on.
const InputPortTemplate input_ports_ikari3[] = {
    SNK68_PLAYERS(IPT_BUTTON3, IPT_BUTTON2),
    SNK68_COINS,
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x02, "2"), choice(0x00, "3"), choice(0x01, "4"), choice(0x03, "5"),
    label(0x0C, 0x00, "Coin A & B"), choice(0x08, "First 2 Coins/1 Credit then 1/1"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x04, "First 1 Coin/2 Credits then 1/1"), choice(0x0C, "Free Play"),
    OFF_ON(0x10, "Unknown"), BONUS_OCCURRENCE(0x20),
    label(0x40, 0x00, "Blood"), choice(0x40, "Off"), choice(0x00, "On"),
    FLIP_SCREEN,
    DSW2("20k 50k", "40k 100k", "60k 150k", 0x80, 0x00, 0x80),
    DIALS,
    LIST_END,
};

#undef SNK68_PLAYER
#undef SNK68_PLAYERS
#undef SNK68_COINS
#undef OFF_ON
#undef FLIP_SCREEN
#undef DSW2
#undef DIALS
#undef NO_DIALS
#undef POW_DSW1
#undef POW_LANGUAGE
#undef BONUS_OCCURRENCE
#undef STREETSM_LIVES
#undef STREETSM_DSW1_REST
#undef STREETSM_DSW2

// ---------------------------------------------------------------------------
// ROM lists

namespace {
// An alternate load puts a file's bytes at every second address. Pairs at offsets 0 and 1 supply
// the even and odd bytes of the 68000's words, so two 0x20000 files fill a 0x40000 region.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Marks graphics regions that are needed only until their tiles have been decoded; program, sample
// and extra ROM regions stay without it because they are read while the game runs.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The argument must be a string literal, since it is joined to each suffix: "powj.8a." and "11a"
// give "powj.8a.11a". The 16 files are loaded end to end, and each run of four makes up one plane
// of POW_PLANES.
#define POW_SPRITES(g)                                                                                         \
    ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g "11a", 0x000000, 0x20000, 0),                     \
        ROM_LOAD(g "12a", 0x020000, 0x20000, 0), ROM_LOAD(g "13a", 0x040000, 0x20000, 0),                       \
        ROM_LOAD(g "14a", 0x060000, 0x20000, 0), ROM_LOAD(g "15a", 0x080000, 0x20000, 0),                       \
        ROM_LOAD(g "16a", 0x0A0000, 0x20000, 0), ROM_LOAD(g "17a", 0x0C0000, 0x20000, 0),                       \
        ROM_LOAD(g "18a", 0x0E0000, 0x20000, 0), ROM_LOAD(g "19a", 0x100000, 0x20000, 0),                       \
        ROM_LOAD(g "20a", 0x120000, 0x20000, 0), ROM_LOAD(g "21a", 0x140000, 0x20000, 0),                       \
        ROM_LOAD(g "22a", 0x160000, 0x20000, 0), ROM_LOAD(g "23a", 0x180000, 0x20000, 0),                       \
        ROM_LOAD(g "24a", 0x1A0000, 0x20000, 0), ROM_LOAD(g "25a", 0x1C0000, 0x20000, 0),                       \
        ROM_LOAD(g "26a", 0x1E0000, 0x20000, 0)

// The second character file goes to 0x8000, where char_layout expects planes 2 and 3. The sprite
// files must keep their order, because every fourth one starts a new plane.
const RomModule rom_pow[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("dg1", 0x00000, 0x20000 | ALT, 0x8e71a8af),
    ROM_LOAD("dg2", 0x00001, 0x20000 | ALT, 0x4287affc),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("dg8", 0x00000, 0x10000, 0xd1d61da3),
    ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("dg9", 0x00000, 0x08000, 0xdf864a08),
    ROM_LOAD("dg10", 0x08000, 0x08000, 0x9e470d53),
    ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD("snk880.11a", 0x000000, 0x20000, 0xe70fd906),
    ROM_LOAD("snk880.12a", 0x020000, 0x20000, 0x628b1aed), ROM_LOAD("snk880.13a", 0x040000, 0x20000, 0x19dc8868),
    ROM_LOAD("snk880.14a", 0x060000, 0x20000, 0x47cd498b), ROM_LOAD("snk880.15a", 0x080000, 0x20000, 0x7a90e957),
    ROM_LOAD("snk880.16a", 0x0A0000, 0x20000, 0xe40a6c13), ROM_LOAD("snk880.17a", 0x0C0000, 0x20000, 0xc7931cc2),
    ROM_LOAD("snk880.18a", 0x0E0000, 0x20000, 0xeed72232), ROM_LOAD("snk880.19a", 0x100000, 0x20000, 0x1775b8dd),
    ROM_LOAD("snk880.20a", 0x120000, 0x20000, 0xf8e752ec), ROM_LOAD("snk880.21a", 0x140000, 0x20000, 0x27e9fffe),
    ROM_LOAD("snk880.22a", 0x160000, 0x20000, 0xaa9c00d8), ROM_LOAD("snk880.23a", 0x180000, 0x20000, 0xadb6ad68),
    ROM_LOAD("snk880.24a", 0x1A0000, 0x20000, 0xdd41865a), ROM_LOAD("snk880.25a", 0x1C0000, 0x20000, 0x055759ad),
    ROM_LOAD("snk880.26a", 0x1E0000, 0x20000, 0x9bc261c5),
    ROM_REGION(0x10000, MEMREGION_SOUND1), ROM_LOAD("dg7", 0x00000, 0x10000, 0xaba9a9d3),
    ROM_LIST_END(),
};

// No file names or checksums are known: <game>.<region>.<n>, checked by length.
const RomModule rom_powj[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("powj.81.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("powj.81.1", 0x00001, 0x20000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("powj.82.0", 0x00000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("powj.89.0", 0x00000, 0x08000, 0),
    ROM_LOAD("powj.89.1", 0x08000, 0x08000, 0),
    POW_SPRITES("powj.8a."),
    ROM_REGION(0x10000, MEMREGION_SOUND1), ROM_LOAD("powj.92.0", 0x00000, 0x10000, 0),
    ROM_LIST_END(),
};

// Takes six names, then their six checksums in the same order. The first three files form the half
// with planes 0 and 1, the last three the half with planes 2 and 3, so a, b, c pair with d, e, f.
#define SAR_SPRITES(a, b, c, d, e, f, ca, cb, cc, cd, ce, cf)                                                  \
    ROM_REGION(0x300000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(a, 0x000000, 0x80000, ca),                          \
        ROM_LOAD(b, 0x080000, 0x80000, cb), ROM_LOAD(c, 0x100000, 0x80000, cc), ROM_LOAD(d, 0x180000, 0x80000, cd), \
        ROM_LOAD(e, 0x200000, 0x80000, ce), ROM_LOAD(f, 0x280000, 0x80000, cf)

// The odd-numbered sprite files come before the even ones, because the odd ones fill the first
// half of the region. USER1 is filled like the program ROM, as an even and odd pair, and is what
// the 0x300000 window shows.
const RomModule rom_searchar[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("bhw.2", 0x00000, 0x20000 | ALT, 0xe1430138),
    ROM_LOAD("bhw.3", 0x00001, 0x20000 | ALT, 0xee1f9374),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("bh.5", 0x00000, 0x10000, 0x53e2fa76),
    ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("bh.7", 0x00000, 0x08000, 0xb0f1b049),
    ROM_LOAD("bh.8", 0x08000, 0x08000, 0x174ddba7),
    SAR_SPRITES("bh.c1", "bh.c3", "bh.c5", "bh.c2", "bh.c4", "bh.c6", 0x1fb8f0ae, 0xfd8bc407, 0x1d30acc3, 0x7c803767,
                0xeede7c43, 0x9f785cd9),
    ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD("bh.v1", 0x00000, 0x20000, 0x07a6114b),
    ROM_REGION(0x40000, MEMREGION_USER1), ROM_LOAD("bhw.1", 0x00000, 0x20000 | ALT, 0x62b60066),
    ROM_LOAD("bhw.4", 0x00001, 0x20000 | ALT, 0x16d8525c),
    ROM_LIST_END(),
};

// The SAR layout's files by the <game>.<region>.<n> scheme.
#define SAR_LAYOUT_CORE(g)                                                                                     \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                         \
        ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                      \
        ROM_LOAD(g ".82.0", 0x00000, 0x10000, 0), ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE),                  \
        ROM_LOAD(g ".89.0", 0x00000, 0x08000, 0), ROM_LOAD(g ".89.1", 0x08000, 0x08000, 0),                      \
        SAR_SPRITES(g ".8a.0", g ".8a.1", g ".8a.2", g ".8a.3", g ".8a.4", g ".8a.5", 0, 0, 0, 0, 0, 0),          \
        ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0x00000, 0x20000, 0)

// The extra ROM is added separately because the shared core is also used by the Street Smart
// version 1 sets, which have none.
const RomModule rom_sercharu[] = {
    SAR_LAYOUT_CORE("sercharu"),
    ROM_REGION(0x40000, MEMREGION_USER1), ROM_LOAD("sercharu.9a.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("sercharu.9a.1", 0x00001, 0x20000 | ALT, 0),
    ROM_LIST_END(),
};

// Sprites use the SAR arrangement although the program runs on the P.O.W. map. Without a USER1
// region, its game entry passes no init function.
const RomModule rom_streetsm[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("s2-1ver2.14h", 0x00000, 0x20000 | ALT, 0x655f4773),
    ROM_LOAD("s2-2ver2.14k", 0x00001, 0x20000 | ALT, 0xefae4823),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("s2-5.16c", 0x00000, 0x10000, 0xca4b171e),
    ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("s2-9.25l", 0x00000, 0x08000, 0x09b6ac67),
    ROM_LOAD("s2-10.25m", 0x08000, 0x08000, 0x89e4ee6f),
    SAR_SPRITES("stsmart.900", "stsmart.902", "stsmart.904", "stsmart.901", "stsmart.903", "stsmart.905", 0xa8279a7e,
                0x2f021aa1, 0x167346f7, 0xc305af12, 0x73c16d35, 0xa5beb4e2),
    ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD("s2-6.18d", 0x00000, 0x20000, 0x47db1605),
    ROM_LIST_END(),
};

const RomModule rom_streets1[] = {SAR_LAYOUT_CORE("streets1"), ROM_LIST_END()};
const RomModule rom_streetsj[] = {SAR_LAYOUT_CORE("streetsj"), ROM_LIST_END()};

// The sprite files are listed by load address, not by number: 13 down to 9 first, then 14 to 18,
// 23 down to 19, and 24 to 28. Each group of five is one plane block for IKARI3_PLANES. The two
// extra ROM files are only 0x10000 bytes each, so together they fill the lower 0x20000 of the
// 0x40000 region.
const RomModule rom_ikari3[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD("ik3-2.bin", 0x00000, 0x20000 | ALT, 0xa7b34dcd),
    ROM_LOAD("ik3-3.bin", 0x00001, 0x20000 | ALT, 0x50f2b83d),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("ik3-5.bin", 0x00000, 0x10000, 0xce6706fc),
    ROM_REGION(0x10000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("ik3-7.bin", 0x00000, 0x08000, 0x0b4804df),
    ROM_LOAD("ik3-8.bin", 0x08000, 0x08000, 0x10ab4e50),
    ROM_REGION(0x280000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD("ik3-13.bin", 0x000000, 0x20000, 0x9a56bd32),
    ROM_LOAD("ik3-12.bin", 0x020000, 0x20000, 0x0ce6a10a), ROM_LOAD("ik3-11.bin", 0x040000, 0x20000, 0xe4e2be43),
    ROM_LOAD("ik3-10.bin", 0x060000, 0x20000, 0xac222372), ROM_LOAD("ik3-9.bin", 0x080000, 0x20000, 0xc33971c2),
    ROM_LOAD("ik3-14.bin", 0x0A0000, 0x20000, 0x453bea77), ROM_LOAD("ik3-15.bin", 0x0C0000, 0x20000, 0x781a81fc),
    ROM_LOAD("ik3-16.bin", 0x0E0000, 0x20000, 0x80ba400b), ROM_LOAD("ik3-17.bin", 0x100000, 0x20000, 0x0cc3ce4a),
    ROM_LOAD("ik3-18.bin", 0x120000, 0x20000, 0xba106245), ROM_LOAD("ik3-23.bin", 0x140000, 0x20000, 0xd0fd5c77),
    ROM_LOAD("ik3-22.bin", 0x160000, 0x20000, 0x4878d883), ROM_LOAD("ik3-21.bin", 0x180000, 0x20000, 0x50d0fbf0),
    ROM_LOAD("ik3-20.bin", 0x1A0000, 0x20000, 0x9a851efc), ROM_LOAD("ik3-19.bin", 0x1C0000, 0x20000, 0x4ebdba89),
    ROM_LOAD("ik3-24.bin", 0x1E0000, 0x20000, 0xe9b26d68), ROM_LOAD("ik3-25.bin", 0x200000, 0x20000, 0x073b03f1),
    ROM_LOAD("ik3-26.bin", 0x220000, 0x20000, 0x9c613561), ROM_LOAD("ik3-27.bin", 0x240000, 0x20000, 0x16dd227e),
    ROM_LOAD("ik3-28.bin", 0x260000, 0x20000, 0x711715ae),
    ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD("ik3-6.bin", 0x00000, 0x20000, 0x59d256a4),
    ROM_REGION(0x40000, MEMREGION_USER1), ROM_LOAD("ik3-1.bin", 0x00000, 0x10000 | ALT, 0x47e4d256),
    ROM_LOAD("ik3-4.bin", 0x00001, 0x10000 | ALT, 0xa43af6b5),
    ROM_LIST_END(),
};

#undef POW_SPRITES
#undef SAR_SPRITES
#undef SAR_LAYOUT_CORE
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_pow, driver_searchar, driver_streetsm;

// Builds the names from its arguments: name gives driver_, rom_ and the set's text name, while
// machine and ports are given separately so that sets can share them. The extern is needed because
// a const object would otherwise be private to this source file. The semicolon is part of the
// macro.
#define VORN_GAME(parent, name, desc, machine, ports, init, flags)                                             \
    extern const GameEntry driver_##name = {"snk68", parent, #name, desc, "1988", "SNK", &machine_##machine,    \
                                            input_ports_##ports, init, rom_##name, flags};
// Same as VORN_GAME except for the year.
#define VORN_GAME89(parent, name, desc, machine, ports, init, flags)                                           \
    extern const GameEntry driver_##name = {"snk68", parent, #name, desc, "1989", "SNK", &machine_##machine,    \
                                            input_ports_##ports, init, rom_##name, flags};

constexpr uint32_t NO_FLIP = GAME_NO_COCKTAIL_FLIP;
// The first argument is the parent: driver_root for a main set, or the main set's own entry for a
// variant, which is why those three are declared ahead of the macros. snk68_init_extra_rom belongs
// only on sets whose ROM list has a USER1 region. Both Street Smart version 1 sets use the
// searchar machine, while version 2 has its own.
VORN_GAME(&driver_root, pow, "P.O.W. - Prisoners of War (US)", pow, pow, nullptr, NO_FLIP)
VORN_GAME(&driver_pow, powj, "Datsugoku - Prisoners of War (Japan)", pow, powj, nullptr, NO_FLIP)
VORN_GAME89(&driver_root, searchar, "SAR - Search And Rescue (World)", searchar, searchar, snk68_init_extra_rom, 0x205)
VORN_GAME89(&driver_searchar, sercharu, "SAR - Search And Rescue (US)", searchar, searchar, snk68_init_extra_rom, 0x205)
VORN_GAME89(&driver_root, streetsm, "Street Smart (US version 2)", streetsm, streetsm, nullptr, NO_FLIP)
VORN_GAME89(&driver_streetsm, streets1, "Street Smart (US version 1)", searchar, streetsm, nullptr, NO_FLIP)
VORN_GAME89(&driver_streetsm, streetsj, "Street Smart (Japan version 1)", searchar, streetsj, nullptr, NO_FLIP)
VORN_GAME89(&driver_root, ikari3, "Ikari III - The Rescue", ikari3, ikari3, snk68_init_extra_rom, NO_FLIP)

#undef VORN_GAME
#undef VORN_GAME89
