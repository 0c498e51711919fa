// The Taito F2 boards: a 68000 at 12 MHz taking level 6 at the vblank and
// level 5 later in the frame, two background layers, a RAM-character text
// layer and the banked chained sprites, and a sound Z80 at 4 MHz with a
// banked ROM and a YM2610 behind the Rastan sound link. Machines (Final
// Blow, Mega Blade, Liquid Kids, Growl), maps, graphics layouts, input
// lists, scheme-named ROM lists and the game entries; finalb and megab are
// entries the game list leaves out.
#include "drivers/taitof2.h"

#include "boardlogic/ssi.h"
#include "boardlogic/taitof2.h"
#include "boardsound/rastan.h"
#include "boardvideo/ssi.h"
#include "boardvideo/taitof2.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2610.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Holds tables rather than behaviour: the memory maps route CPU accesses to handlers declared in
// the included headers, and make_f2 joins a pair of maps, a list of graphics layouts and a few
// video settings into a machine. A game entry then ties a machine to an input list and a ROM list.
// These parts have to agree, as the layouts count on where files lie in a region and the handlers
// on the order of the ports. The read and write maps of a machine also have to place a shared bank
// at the same addresses.
#define F2_VIDEO_READS(base)                                                                                  \
    {(base) + 0x0000, (base) + 0x3FFF, taitof2_bg1_r}, {(base) + 0x4000, (base) + 0x5FFF, taitof2_text_r},      \
        {(base) + 0x6000, (base) + 0x6FFF, taitof2_charram_r}, {(base) + 0x7000, (base) + 0x7FFF, MAP_BANK3},  \
        {(base) + 0x8000, (base) + 0xBFFF, taitof2_bg2_r}, {(base) + 0xC000, (base) + 0xFFFF, MAP_BANK4}
// MAP_BANK3 and MAP_BANK4 sit at the same offsets as in the read list, so that the CPU reads back
// what it wrote. The scroll words lie outside the 64K block, three for x and three for y, and have
// no read range. With base 0x800000 the second background is at 0x808000 and the x scroll at
// 0x820000. Neither list ends in a comma; the map that uses it adds one.
#define F2_VIDEO_WRITES(base)                                                                                 \
    {(base) + 0x0000, (base) + 0x3FFF, taitof2_bg1_w, &taitof2_bg1_ram, &taitof2_bg1_size},                    \
        {(base) + 0x4000, (base) + 0x5FFF, taitof2_text_w, &taitof2_text_ram, &taitof2_text_size},              \
        {(base) + 0x6000, (base) + 0x6FFF, taitof2_charram_w, &taitof2_char_ram, &taitof2_char_size},           \
        {(base) + 0x7000, (base) + 0x7FFF, MAP_BANK3},                                                          \
        {(base) + 0x8000, (base) + 0xBFFF, taitof2_bg2_w, &taitof2_bg2_ram, &taitof2_bg2_size},                 \
        {(base) + 0xC000, (base) + 0xFFFF, MAP_BANK4}, {(base) + 0x20000, (base) + 0x20005, MAP_BANK5, &taitof2_scrollx}, \
        {(base) + 0x20006, (base) + 0x2000B, MAP_BANK6, &taitof2_scrolly}

// Serves both machine_finalb and machine_liquidk, so a change made for one game reaches the other.
const ReadRange finalb_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x201FFF, read_palette_ram_word_r},
    {0x300000, 0x30000F, taitof2_input_r},
    {0x320000, 0x320003, taitof2_sound_r},
    F2_VIDEO_READS(0x800000),
    {0x900000, 0x90FFFF, ssi_videoram_r},
    {},
};
// MAP_NOP drops a write. 0x300000 is such an address here, though reads of it return inputs.
const WriteRange finalb_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x201FFF, palette_ram_rgbx_word_w, &palette_ram},
    {0x300000, 0x300001, MAP_NOP},
    {0x320000, 0x320003, taitof2_sound_w},
    F2_VIDEO_WRITES(0x800000),
    {0x900000, 0x90FFFF, ssi_videoram_w, &ssi_videoram, &ssi_videoram_size},
    {0xB00002, 0xB00003, MAP_NOP},
    {},
};

// The video block moves to 0x600000, and bank 7 fills the 64K between it and the scroll words at
// 0x620000. Inputs go through a handler of this board's own, with the port order of
// input_ports_megab.
const ReadRange megab_readmem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x100003, ssi_sound_r},
    {0x120000, 0x12000F, megab_input_r},
    {0x200000, 0x20FFFF, MAP_BANK1},
    {0x300000, 0x301FFF, read_palette_ram_word_r},
    F2_VIDEO_READS(0x600000),
    {0x610000, 0x61FFFF, MAP_BANK7},
    {0x800000, 0x80FFFF, ssi_videoram_r},
    {},
};
// These ranges are not in address order, but none of them overlap, so no address depends on which
// entry comes first.
const WriteRange megab_writemem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x200000, 0x20FFFF, MAP_BANK1},
    {0x300000, 0x301FFF, palette_ram_rgbx_word_w, &palette_ram},
    {0x100000, 0x100003, ssi_sound_w},
    {0x120000, 0x120001, MAP_NOP},
    {0x400000, 0x400001, MAP_NOP},
    F2_VIDEO_WRITES(0x600000),
    {0x610000, 0x61FFFF, MAP_BANK7},
    {0x800000, 0x80FFFF, ssi_videoram_w, &ssi_videoram, &ssi_videoram_size},
    {},
};

// 0x508000 and 0x50C000 read ports 5 and 6 directly. They are the last two of input_ports_growl,
// so a port put in before them would shift the controls of players 3 and 4 and the extra coins.
const ReadRange growl_readmem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x201FFF, read_palette_ram_word_r},
    {0x300000, 0x30000F, growl_dsw_r},
    {0x320000, 0x32000F, growl_input_r},
    {0x400000, 0x400003, ssi_sound_r},
    {0x508000, 0x50800F, read_input_port_5_r},
    {0x50C000, 0x50C00F, read_input_port_6_r},
    F2_VIDEO_READS(0x800000),
    {0x900000, 0x90FFFF, ssi_videoram_r},
    {},
};
// The eight words at 0x500000 select sprite banks, a range that the other two write maps lack.
const WriteRange growl_writemem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x201FFF, palette_ram_rgbx_word_w, &palette_ram},
    {0x340000, 0x340001, MAP_NOP},
    {0x400000, 0x400003, ssi_sound_w},
    {0x500000, 0x50000F, growl_spritebank_w},
    F2_VIDEO_WRITES(0x800000),
    {0x900000, 0x90FFFF, ssi_videoram_w, &ssi_videoram, &ssi_videoram_size},
    {0xB00000, 0xB00001, MAP_NOP},
    {},
};

#undef F2_VIDEO_WRITES
#undef F2_VIDEO_READS

// The first 0x4000 bytes of ROM stay in view, while 0x4000 to 0x7FFF shows the page in bank 2,
// chosen through 0xF200.
const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x7FFF, MAP_BANK2},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE000, taitof2_ym2610_status_r},
    {0xE001, 0xE001, YM2610_data_0_r},
    {0xE002, 0xE002, YM2610_status_B_0_r},
    {0xE200, 0xE200, MAP_NOP},
    {0xE201, 0xE201, rastan_link_slave_data_r},
    {0xEA00, 0xEA00, MAP_NOP},
    {},
};
// The ROM is one range here, since a write to it is dropped whichever page is in view. The YM2610
// needs a register address before its data, so the sound program writes 0xE000 and then 0xE001, or
// 0xE002 and then 0xE003.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE000, YM2610_address_A_0_w},
    {0xE001, 0xE001, YM2610_data_A_0_w},
    {0xE002, 0xE002, YM2610_address_B_0_w},
    {0xE003, 0xE003, YM2610_data_B_0_w},
    {0xE200, 0xE200, rastan_link_slave_mode_w},
    {0xE201, 0xE201, rastan_link_slave_data_w},
    {0xE400, 0xE403, MAP_NOP},
    {0xEE00, 0xEE00, MAP_NOP},
    {0xF000, 0xF000, MAP_NOP},
    {0xF200, 0xF200, taitof2_sound_bankswitch_w},
    {},
};

// A sprite is 16 rows of 64 bits, or 128 bytes, and 16384 of them fill the 0x200000 bytes of the
// GFX2 region. The count stays the same for games whose files fill less of it.
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 16384;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 16; i++) {
        // The two pixels of a byte are swapped: pixels 0 to 3 are at bits 4, 0, 12 and 8.
        l.xoffset[i] = 8 * (i / 2) + (i % 2 ? 0 : 4);
        l.yoffset[i] = 64 * i;
    }
    l.charincrement = 1024;
    return l;
}
// A tile is 8 rows of 32 bits, or 32 bytes, and 32768 of them fill the 0x100000 bytes of the GFX1
// region.
constexpr GraphicsLayout make_tiles() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 32768;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // The two bytes of each 16-bit word are swapped: pixels 0 and 1 come from the second byte, 2
    // and 3 from the first. Pixel 5 is at 12 + 16 = bit 28.
    const uint32_t x[4] = {8, 12, 0, 4};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = x[i % 4] + 16 * (i / 4);
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 256;
    return l;
}
// Each row is split over two ROM files, which supply two pixels of every four in turn. A sprite
// takes 64 bytes from each file, so 8192 sprites use up the 0x80000 bytes of one.
constexpr GraphicsLayout make_finalb_sprites() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 8192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Counted in bits: 0x400000 / 8 = 0x80000, the offset at which rom_finalb loads the second
    // sprite file.
    constexpr uint32_t H = 0x400000;
    // Pixels 0 and 1 come from the first file and 2 and 3 from the second, swapped within their
    // byte. Pixel 6 is group[2] + 8 = H + 12.
    const uint32_t group[4] = {4, 0, H + 4, H};
    for (uint32_t i = 0; i < 16; i++) {
        l.xoffset[i] = group[i % 4] + 8 * (i / 4);
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 512;
    return l;
}
// Tiles are split over two files as well, 16 bytes from each, so 8192 tiles use 0x20000 bytes of
// either file.
constexpr GraphicsLayout make_finalb_tiles() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 8192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // 0x100000 bits are 0x20000 bytes, the start of the second tile file. Unlike the sprites, a
    // row begins with the second file: it gives pixels 0, 1, 4 and 5, and the first file gives 2,
    // 3, 6 and 7.
    const uint32_t x[8] = {0x100000, 0x100004, 0, 4, 0x100008, 0x10000C, 8, 12};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = x[i];
        l.yoffset[i] = 16 * i;
    }
    l.charincrement = 128;
    return l;
}
// 256 characters of 16 bytes in RAM: two planes, one byte each per row.
constexpr GraphicsLayout make_text() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 256;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 8;
    // The two bytes of a row are neighbours, so rows are 16 bits apart. The whole set takes 256 *
    // 16 = 0x1000 bytes, just the size of the character RAM range in the maps.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = 16 * i;
    }
    l.charincrement = 128;
    return l;
}

// The decode lists store the addresses of these layouts, so they have to be lasting objects and
// not temporary results.
constexpr GraphicsLayout sprites = make_sprites();
constexpr GraphicsLayout tiles = make_tiles();
constexpr GraphicsLayout finalb_sprite_layout = make_finalb_sprites();
constexpr GraphicsLayout finalb_tile_layout = make_finalb_tiles();
constexpr GraphicsLayout text_layout = make_text();

constexpr int GFX1 = static_cast<int>(MEMREGION_GFX1), GFX2 = static_cast<int>(MEMREGION_GFX2);
// The text set is decoded from the first region at start and from the
// character RAM once the game runs.
const GraphicsDecodeEntry standard_gfx[] = {
    {GFX2, 0, &sprites, 0, 256}, {GFX1, 0, &tiles, 0, 256}, {0, 0, &text_layout, 0, 256}, {}};
// Keeps the order of standard_gfx, with sprites first, then tiles, then text, because the machines
// share one draw function. The four-plane sets have 16 colours to a code, and 256 codes cover all
// 4096 colours.
const GraphicsDecodeEntry finalb_gfx[] = {
    {GFX2, 0, &finalb_sprite_layout, 0, 256}, {GFX1, 0, &finalb_tile_layout, 0, 256}, {0, 0, &text_layout, 0, 256}, {}};

// Both region entries name SOUND1, so each ROM list has to load samples there. The last value
// packs two 16-bit halves, each with the pan in its upper byte and the level in its lower one: 60
// to the right in the high half and 60 to the left in the low half.
const YM2610Config f2_ym2610 = {
    1,
    8000000,
    {30},
    {nullptr},
    {nullptr},
    {nullptr},
    {nullptr},
    {taitof2_ym2610_irq},
    {static_cast<int32_t>(MEMREGION_SOUND1)},
    {static_cast<int32_t>(MEMREGION_SOUND1)},
    {(MIXER_PAN_RIGHT << 8 | 60) << 16 | (MIXER_PAN_LEFT << 8 | 60)},
};

// Sets what the machines have in common; the arguments carry what differs. Only the addresses of
// the tables are kept, so a caller has to pass tables that outlive the machine.
constexpr MachineDescription make_f2(const ReadRange* reads, const WriteRange* writes,
                                     const GraphicsDecodeEntry* gfx, int32_t vblank, uint32_t video_flags) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, reads, writes, nullptr, nullptr, taitof2_interrupt, 1, nullptr, 0,
                       nullptr};
    // The sound CPU has no timed interrupt; the IRQ of the YM2610 arrives through
    // taitof2_ym2610_irq in the chip's settings.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = vblank;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 320;
    m.screen_height = 256;
    // Shows 224 of the 256 lines, leaving out 16 at the top and 16 at the bottom.
    m.visible_area = {0, 319, 16, 239};
    m.gfxdecodeinfo = gfx;
    // One colour for each word of the 0x2000 bytes of palette RAM in the maps, so the two sizes
    // have to change together.
    m.total_colors = 4096;
    m.color_table_len = 4096;
    m.video_attributes = video_flags;
    m.vh_start = taitof2_video_start;
    m.vh_stop = taitof2_video_stop;
    m.vh_update = taitof2_draw_screen;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2610, &f2_ym2610};
    return m;
}

}  // namespace

MachineDescription machine_finalb = make_f2(finalb_readmem, finalb_writemem, finalb_gfx, 0, VIDEO_MODIFIES_PALETTE);
MachineDescription machine_megab = make_f2(megab_readmem, megab_writemem, standard_gfx, 0, VIDEO_MODIFIES_PALETTE);
// Takes the maps of Final Blow but the standard layouts. It is the one machine here with a vblank
// length other than 0 and with drawing put off to the end of the vblank.
MachineDescription machine_liquidk = make_f2(finalb_readmem, finalb_writemem, standard_gfx, 2000,
                                             VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END);
MachineDescription machine_growl = make_f2(growl_readmem, growl_writemem, standard_gfx, 0, VIDEO_MODIFIES_PALETTE);

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// The macros for unknown switches differ in what a set bit means and in the starting value. Here a
// set bit is Off, and the switch starts that way. m is both the mask and the setting, so it should
// be a single bit.
#define UNKNOWN_OFF(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
// A set bit is On, and the switch starts that way.
#define UNKNOWN_ON(m) label(m, m, "Unknown"), choice(0x00, "Off"), choice(m, "On")
// A set bit is Off, as in UNKNOWN_OFF, but the switch starts with the bit clear, which is On.
#define UNKNOWN_CLEAR(m) label(m, 0x00, "Unknown"), choice(m, "Off"), choice(0x00, "On")
// keys applies to the entry before it, so it has to stand right behind the label. The bit is 1 for
// Off, and a press of F2 toggles it.
#define SERVICE_MODE                                                                                          \
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"), choice(0x00, "On")
#define FLIP_SCREEN(name) label(0x02, 0x02, name), choice(0x02, "Off"), choice(0x00, "On")
// A set bit means On. Mega Blade's switch has the opposite sense, so its list spells the entry
// out.
#define DEMO_SOUNDS label(0x08, 0x08, "Demo Sounds"), choice(0x00, "Off"), choice(0x08, "On")
// Two switches share the upper half of the byte, each with its own mask. Both start with their
// bits set, which is one credit a coin for A but two for B.
#define COINS                                                                                                 \
    label(0x30, 0x30, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"),          \
        choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"), label(0xC0, 0xC0, "Coin B"),       \
        choice(0xC0, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"), choice(0x40, "1 Coin/4 Credits"), \
        choice(0x00, "1 Coin/6 Credits")
// One port for one player, with each bit resting at 1. p is ORed into the directions and the first
// two buttons only. b3 and start are used as given, so a third button has to bring its own player
// flag, as in Growl's second port.
#define PLAYER(p, b3, start)                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (p)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (p)),              \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (p)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (p)),                  \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), bit(0x40, 0x40, b3),          \
        bit(0x80, 0x80, start)
// coin3 is the whole entry for bit 0x02 and not just a type. It may also expand to more than one
// entry, as SERVICE_A does with its key.
#define F2_SYSTEM(coin3)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_TILT), coin3, bit(0x04, 0x04, IPT_COIN1), bit(0x08, 0x08, IPT_COIN2),      \
        bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),             \
        bit(0x80, 0x80, IPT_UNKNOWN)
// Gives ports 0 to 2, so the switches that follow in a list are ports 3 and 4.
#define F2_PLAYERS                                                                                            \
    PLAYER(0, IPT_UNKNOWN, IPT_START1), PLAYER(IPF_PLAYER2, IPT_UNKNOWN, IPT_START2),                         \
        F2_SYSTEM(bit(0x02, 0x02, IPT_COIN3))

// Settings are found by value and not by place: for the shields 0x0C is 1, 0x04 is 2 and 0x08 is
// 3.
const InputPortTemplate input_ports_finalb[] = {
    F2_PLAYERS,
    PORT_START,
    UNKNOWN_OFF(0x01), FLIP_SCREEN("Flip Screen?"), SERVICE_MODE, UNKNOWN_OFF(0x08), COINS,
    PORT_START,
    UNKNOWN_OFF(0x01), UNKNOWN_OFF(0x02),
    label(0x0C, 0x0C, "Shields"), choice(0x00, "None"), choice(0x0C, "1"), choice(0x04, "2"), choice(0x08, "3"),
    label(0x10, 0x10, "Lives"), choice(0x00, "2"), choice(0x10, "3"),
    label(0x20, 0x20, "2 Players Mode"), choice(0x00, "Alternate"), choice(0x20, "Simultaneous"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x80, "Allow Simultaneous Game"), choice(0x00, "No"), choice(0x80, "Yes"),
    LIST_END,
};

// Has to keep the port order of input_ports_finalb, because both games run on the same maps and so
// on the same input handler.
const InputPortTemplate input_ports_liquidk[] = {
    F2_PLAYERS,
    PORT_START,
    label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail"),
    FLIP_SCREEN("Flip Screen"), SERVICE_MODE, DEMO_SOUNDS, COINS,
    PORT_START,
    UNKNOWN_ON(0x01), UNKNOWN_ON(0x02),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "30k 100k"), choice(0x08, "30k 150k"), choice(0x04, "50k 250k"),
    choice(0x00, "50k 350k"),
    label(0x30, 0x30, "Lives"), choice(0x20, "2"), choice(0x30, "3"), choice(0x00, "4"), choice(0x10, "5"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    UNKNOWN_ON(0x80),
    LIST_END,
};

// As a macro this passes through F2_SYSTEM as a single argument, since its commas appear only
// after the arguments have been split.
#define SERVICE_A bit(0x02, 0x02, IPT_SERVICE, "Service A"), keys(KEYCODE_9)
// Ports 0 to 4 follow the common order, and two more come after them. Port 5 is 16 bits wide, with
// player 3 in the low byte and player 4 in the high one, so a single word read gives both.
const InputPortTemplate input_ports_growl[] = {
    PLAYER(0, IPT_BUTTON3, IPT_START1),
    PLAYER(IPF_PLAYER2, IPT_BUTTON3 | IPF_PLAYER2, IPT_START2),
    F2_SYSTEM(SERVICE_A),
    PORT_START,
    UNKNOWN_ON(0x01), FLIP_SCREEN("Flip Screen"), SERVICE_MODE, DEMO_SOUNDS, COINS,
    PORT_START,
    UNKNOWN_ON(0x01), UNKNOWN_CLEAR(0x02), UNKNOWN_CLEAR(0x04), UNKNOWN_CLEAR(0x08),
    label(0x30, 0x30, "Game Type"), choice(0x30, "1 or 2 Players only"), choice(0x20, "Up to 4 Players dipendent"),
    choice(0x10, "Up to 4 Players indipendent"), choice(0x00, "Up to 4 Players indipendent"),
    UNKNOWN_ON(0x40), UNKNOWN_ON(0x80),
    PORT_START,
    bit(0x0001, 0x0001, IPT_JOYSTICK_UP | IPF_PLAYER3), bit(0x0002, 0x0002, IPT_JOYSTICK_DOWN | IPF_PLAYER3),
    bit(0x0004, 0x0004, IPT_JOYSTICK_LEFT | IPF_PLAYER3), bit(0x0008, 0x0008, IPT_JOYSTICK_RIGHT | IPF_PLAYER3),
    bit(0x0010, 0x0010, IPT_BUTTON1 | IPF_PLAYER3), bit(0x0020, 0x0020, IPT_BUTTON2 | IPF_PLAYER3),
    bit(0x0040, 0x0040, IPT_BUTTON3 | IPF_PLAYER3), bit(0x0080, 0x0080, IPT_START3),
    bit(0x0100, 0x0100, IPT_JOYSTICK_UP | IPF_PLAYER4), bit(0x0200, 0x0200, IPT_JOYSTICK_DOWN | IPF_PLAYER4),
    bit(0x0400, 0x0400, IPT_JOYSTICK_LEFT | IPF_PLAYER4), bit(0x0800, 0x0800, IPT_JOYSTICK_RIGHT | IPF_PLAYER4),
    bit(0x1000, 0x1000, IPT_BUTTON1 | IPF_PLAYER4), bit(0x2000, 0x2000, IPT_BUTTON2 | IPF_PLAYER4),
    bit(0x4000, 0x4000, IPT_BUTTON3 | IPF_PLAYER4), bit(0x8000, 0x8000, IPT_START4),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_COIN4), bit(0x04, 0x04, IPT_SERVICE, "Service B"),
    keys(KEYCODE_0), bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

// The switch ports of Mega Blade use only their low four bits; this holds the other four at 1.
#define NO_INPUT bit(0xF0, 0xF0, IPT_UNUSED)
// The order differs from the other lists: four half-filled switch ports come first, then the
// players at ports 4 and 5 and the coins at port 6. A byte of switches is thus spread over two
// ports, and coin A, at 0x30 in COINS, is at 0x03 of port 1 here.
const InputPortTemplate input_ports_megab[] = {
    PORT_START,
    UNKNOWN_ON(0x01), FLIP_SCREEN("Flip Screen"), SERVICE_MODE,
    label(0x08, 0x08, "Demo Sounds"), choice(0x08, "Off"), choice(0x00, "On"),
    NO_INPUT,
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x01, "3 Coins/1 Credit"),
    choice(0x02, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    label(0x0C, 0x0C, "Coin B"), choice(0x0C, "1 Coin/1 Credit"), choice(0x08, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x00, "1 Coin/6 Credits"),
    NO_INPUT,
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x03, "Norm"), choice(0x02, "Easy"), choice(0x01, "Hard"),
    choice(0x00, "Very Hard"),
    // "Bonus 2??" at 0x04: the setting's bits lie inside the switch.
    label(0x0C, 0x0C, "Bonus"), choice(0x0C, "50k, 150k"), choice(0x04, "Bonus 2??"), choice(0x08, "Bonus 3??"),
    choice(0x00, "Bonus 4??"),
    NO_INPUT,
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "2"), choice(0x01, "4"), choice(0x00, "5"),
    label(0x0C, 0x0C, "Unknown"), choice(0x00, "1"), choice(0x04, "2"), choice(0x08, "3"), choice(0x0C, "4"),
    NO_INPUT,
    PLAYER(0, IPT_UNKNOWN, IPT_START1),
    PLAYER(IPF_PLAYER2, IPT_UNKNOWN, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x08, IPT_TILT),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

#undef NO_INPUT
#undef SERVICE_A
#undef F2_PLAYERS
#undef F2_SYSTEM
#undef PLAYER
#undef COINS
#undef DEMO_SOUNDS
#undef FLIP_SCREEN
#undef SERVICE_MODE
#undef UNKNOWN_CLEAR
#undef UNKNOWN_ON
#undef UNKNOWN_OFF

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Interleaves two files, n0 on the even bytes and n1 on the odd ones, as the 68000 keeps the high
// byte of a word at the even address. len is the length of one file, so "2" and "3" at 0x80000
// with 0x40000 fill 0x80000 to 0xFFFFF. The names are joined as literals, so variables won't do.
#define PAIR(g, n0, n1, at, len) ROM_LOAD(g ".81." n0, at, (len) | ALT, 0), ROM_LOAD(g ".81." n1, (at) + 1, (len) | ALT, 0)
// Splits one 64K file: the first 0x4000 bytes go to the fixed part at 0, the other 0xC000 to
// 0x10000, beyond what the Z80 can address. They make three pages of 0x4000 for the bank window
// and end the region at 0x1C000. ROM_CONTINUE reads on in the file loaded just before, so nothing
// may come between the two.
#define SOUND_CPU(g) ROM_REGION(0x1C000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x00000, 0x4000, 0), ROM_CONTINUE(0x10000, 0xC000)

// The second tile file has to stay at 0x20000 and the second sprite file at 0x80000, since the
// Final Blow layouts have these offsets built in.
const RomModule rom_finalb[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1), PAIR("finalb", "0", "1", 0x00000, 0x20000),
    SOUND_CPU("finalb"),
    ROM_REGION(0x100000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("finalb.89.0", 0x00000, 0x20000, 0), ROM_LOAD("finalb.89.1", 0x20000, 0x20000, 0),
    ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("finalb.8a.0", 0x00000, 0x80000, 0), ROM_LOAD("finalb.8a.1", 0x80000, 0x80000, 0),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("finalb.89.0", 0x00000, 0x20000, 0), ROM_LOAD("finalb.89.1", 0x20000, 0x20000, 0),
    ROM_LIST_END(),
};

// Three sprite files fill 0x180000 of the 0x200000 bytes, which is sprites 0 to 12287.
const RomModule rom_megab[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1), PAIR("megab", "0", "1", 0x00000, 0x20000),
    SOUND_CPU("megab"),
    ROM_REGION(0x100000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("megab.89.0", 0x00000, 0x80000, 0),
    ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("megab.8a.0", 0x000000, 0x80000, 0), ROM_LOAD("megab.8a.1", 0x080000, 0x80000, 0),
    ROM_LOAD("megab.8a.2", 0x100000, 0x80000, 0),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("megab.92.0", 0x00000, 0x20000, 0), ROM_LOAD("megab.92.1", 0x20000, 0x20000, 0),
    ROM_LIST_END(),
};

// A complete list with its end mark, for versions that differ only in the prefix of their file
// names. Two pairs of 0x20000-byte files make up the 0x80000 bytes of ROM in the maps of finalb.
#define LIQUIDK_ROMS(g)                                                                                       \
    ROM_REGION(0x80000, MEMREGION_CPU1), PAIR(g, "0", "1", 0x00000, 0x20000), PAIR(g, "2", "3", 0x40000, 0x20000), \
        SOUND_CPU(g), ROM_REGION(0x100000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x80000, 0), \
        ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x80000, 0),             \
        ROM_LOAD(g ".8a.1", 0x80000, 0x80000, 0), ROM_REGION(0x80000, MEMREGION_SOUND1),                      \
        ROM_LOAD(g ".92.0", 0x00000, 0x80000, 0), ROM_LIST_END()
// Two pairs of 0x40000-byte files fill the 0x100000 bytes of ROM in the growl maps, and the tile
// and sprite files fill their regions to the end.
#define GROWL_ROMS(g)                                                                                         \
    ROM_REGION(0x100000, MEMREGION_CPU1), PAIR(g, "0", "1", 0x00000, 0x40000), PAIR(g, "2", "3", 0x80000, 0x40000), \
        SOUND_CPU(g), ROM_REGION(0x100000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x100000, 0), \
        ROM_REGION(0x200000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x000000, 0x100000, 0),           \
        ROM_LOAD(g ".8a.1", 0x100000, 0x100000, 0), ROM_REGION(0x100000, MEMREGION_SOUND1),                   \
        ROM_LOAD(g ".92.0", 0x00000, 0x100000, 0), ROM_REGION(0x80000, MEMREGION_SOUND2),                     \
        ROM_LOAD(g ".93.0", 0x00000, 0x80000, 0), ROM_LIST_END()

// The names of these lists are fixed: VORN_GAME finds a list by putting rom_ in front of the
// game's name.
const RomModule rom_liquidk[] = {LIQUIDK_ROMS("liquidk")};
const RomModule rom_liquidku[] = {LIQUIDK_ROMS("liquidku")};
const RomModule rom_mizubaku[] = {LIQUIDK_ROMS("mizubaku")};
const RomModule rom_growl[] = {GROWL_ROMS("growl")};
const RomModule rom_growlu[] = {GROWL_ROMS("growlu")};
const RomModule rom_runark[] = {GROWL_ROMS("runark")};

#undef GROWL_ROMS
#undef LIQUIDK_ROMS
#undef SOUND_CPU
#undef PAIR
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

constexpr uint32_t UPSIDE_DOWN = ORIENTATION_FLIP_X | ORIENTATION_FLIP_Y;

// name is used three times: growl gives driver_growl, the string "growl" and rom_growl. The
// semicolon is part of the macro, so its uses have none. The year is fixed at 1990, and an entry
// of another year has to be written out.
#define VORN_GAME(parent, name, desc, maker, machine, ports, flags)                                           \
    extern const GameEntry driver_##name = {"taitof2", parent, #name, desc, "1990", maker, &machine, ports,    \
                                            nullptr, rom_##name, (flags) | GAME_NO_COCKTAIL_FLIP};

extern const GameEntry driver_finalb = {"taitof2", &driver_root, "finalb", "Final Blow", "1988", "Taito",
                                        &machine_finalb, input_ports_finalb, nullptr, rom_finalb,
                                        GAME_NO_COCKTAIL_FLIP};
// GAME_BROKEN is set for this entry alone.
extern const GameEntry driver_megab = {"taitof2", &driver_root, "megab", "Mega Blade", "1989", "Taito",
                                       &machine_megab, input_ports_megab, nullptr, rom_megab,
                                       GAME_NO_COCKTAIL_FLIP | GAME_BROKEN};
// Comes before the US and Japanese versions, which take the address of driver_liquidk as their
// parent. UPSIDE_DOWN flips both axes, which turns the picture by 180 degrees.
VORN_GAME(&driver_root, liquidk, "Liquid Kids (World)", "Taito Corporation Japan", machine_liquidk,
          input_ports_liquidk, UPSIDE_DOWN)
VORN_GAME(&driver_liquidk, liquidku, "Liquid Kids (US)", "Taito America Corporation", machine_liquidk,
          input_ports_liquidk, UPSIDE_DOWN)
VORN_GAME(&driver_liquidk, mizubaku, "Mizubaku Daibouken (Japan)", "Taito Corporation", machine_liquidk,
          input_ports_liquidk, UPSIDE_DOWN)
VORN_GAME(&driver_root, growl, "Growl (World)", "Taito Corporation Japan", machine_growl, input_ports_growl, 0)
VORN_GAME(&driver_growl, growlu, "Growl (US)", "Taito America Corporation", machine_growl, input_ports_growl, 0)
VORN_GAME(&driver_growl, runark, "Runark (Japan)", "Taito Corporation", machine_growl, input_ports_growl, 0)

#undef VORN_GAME
