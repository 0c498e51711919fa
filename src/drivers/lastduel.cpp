// The Last Duel and Mad Gear boards: a 68000 at 10 MHz interrupted three
// times a frame, a sound Z80 at 3.58 MHz with two YM2203s (the first drives
// its IRQ; Mad Gear adds an OKIM6295 and a banked sound ROM), a palette in RAM
// with an intensity nibble, three tile layers and buffered sprites on a
// 512-wide screen. Game entries, machines, maps, graphics layouts, ROM lists
// and input ports. No file names or checksums are known: the files follow
// the <game>.<region>.<n> scheme and are checked by length.
#include "drivers/lastduel.h"

#include "boardvideo/lastduel.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes two related boards that share most of their video and sound handlers but place them at
// different addresses. On both, the 68000 writes a command to the sound latch and the Z80 reads
// it, while video writes go into buffers reached through the same lastduel_ pointers, which the
// active write map sets. make_madgear starts from the result of make_lastduel and replaces what
// differs. Below the machines come the input lists, the ROM lists and the entries that tie them
// together by name.
const ReadRange lastduel_readmem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0xFC0000, 0xFC07FF, MAP_BANK3},  // the sprite RAM's first half: kept, not drawn
    {0xFC0800, 0xFC0FFF, MAP_BANK2},
    {0xFC4000, 0xFC4007, lastduel_inputs_r},
    {0xFCC000, 0xFCDFFF, lastduel_txvideoram_r},
    {0xFD0000, 0xFD3FFF, lastduel_fgvideoram_r},
    {0xFD4000, 0xFD7FFF, lastduel_bgvideoram_r},
    {0xFD8000, 0xFD87FF, read_palette_ram_word_r},
    {0xFE0000, 0xFFFFFF, MAP_BANK1},
    {},
};
// Address 0xFC4000 has two meanings: reads return the switches, writes set the flip control. The
// scroll range holds eight 16-bit registers and has no read row. Palette RAM is 0x800 bytes, one
// word for each of the 1024 colours. Bank 3 is 68000 RAM on this board, but on Mad Gear the same
// bank number is the sound CPU's ROM window, so code that sets it must know which machine is
// running.
const WriteRange lastduel_writemem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0xFC0000, 0xFC07FF, MAP_BANK3},
    {0xFC0800, 0xFC0FFF, MAP_BANK2, &spriteram, &spriteram_size},
    {0xFC4000, 0xFC4001, lastduel_flip_w},
    {0xFC4002, 0xFC4003, lastduel_soundcmd_w},
    {0xFC8000, 0xFC800F, lastduel_scroll_w},
    {0xFCC000, 0xFCDFFF, lastduel_txvideoram_w, &lastduel_txvideoram},
    {0xFD0000, 0xFD3FFF, lastduel_fgvideoram_w, &lastduel_fgvideoram},
    {0xFD4000, 0xFD7FFF, lastduel_bgvideoram_w, &lastduel_bgvideoram},
    {0xFD8000, 0xFD87FF, palette_ram_rgbi_word_w, &palette_ram},
    {0xFE0000, 0xFFFFFF, MAP_BANK1},
    {},
};
// The sound CPU polls the latch at 0xF800. Each YM2203 returns its status at the address where its
// register number is written.
const ReadRange lastduel_sound_readmem[] = {
    {0x0000, 0xDFFF, MAP_ROM},           {0xE000, 0xE7FF, MAP_RAM},
    {0xE800, 0xE800, YM2203_status_0_r}, {0xF000, 0xF000, YM2203_status_1_r},
    {0xF800, 0xF800, read_sound_latch1_r}, {},
};
// Each chip takes a register number at the even address and then the value at the odd one, so the
// order of the two writes matters.
const WriteRange lastduel_sound_writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},            {0xE000, 0xE7FF, MAP_RAM},
    {0xE800, 0xE800, YM2203_address_0_w}, {0xE801, 0xE801, YM2203_data_0_w},
    {0xF000, 0xF000, YM2203_address_1_w}, {0xF001, 0xF001, YM2203_data_1_w},
    {},
};

// Much of the address space is rearranged: text RAM sits at 0xFC8000, where Last Duel has its
// scroll registers, and the foreground at 0xFD4000, where Last Duel has its background. The
// background doubles to 32 KB, and work RAM shrinks from 128 KB to 64 KB. The read handlers are
// the same ones, at new addresses.
const ReadRange madgear_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0xFC1800, 0xFC1FFF, MAP_BANK2},
    {0xFC4000, 0xFC4007, madgear_inputs_r},
    {0xFC8000, 0xFC9FFF, lastduel_txvideoram_r},
    {0xFCC000, 0xFCC7FF, read_palette_ram_word_r},
    {0xFD4000, 0xFD7FFF, lastduel_fgvideoram_r},
    {0xFD8000, 0xFDFFFF, lastduel_bgvideoram_r},
    {0xFF0000, 0xFFFFFF, MAP_BANK1},
    {},
};
// Both tile layers have their own write handlers here, although reads use the Last Duel ones. The
// rows still set the shared lastduel_fgvideoram and lastduel_bgvideoram pointers, so both sides
// work on the same memory.
const WriteRange madgear_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0xFC1800, 0xFC1FFF, MAP_BANK2, &spriteram, &spriteram_size},
    {0xFC4000, 0xFC4001, lastduel_flip_w},
    {0xFC4002, 0xFC4003, lastduel_soundcmd_w},
    {0xFC8000, 0xFC9FFF, lastduel_txvideoram_w, &lastduel_txvideoram},
    {0xFCC000, 0xFCC7FF, palette_ram_rgbi_word_w, &palette_ram},
    {0xFD0000, 0xFD000F, lastduel_scroll_w},
    {0xFD4000, 0xFD7FFF, madgear_fgvideoram_w, &lastduel_fgvideoram},
    {0xFD8000, 0xFDFFFF, madgear_bgvideoram_w, &lastduel_bgvideoram},
    {0xFF0000, 0xFFFFFF, MAP_BANK1},
    {},
};
// Bank 3 spans 8000-CFFF; its last 4 KB go through a reader that stops at
// the region's end.
const ReadRange madgear_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK3},
    {0xC000, 0xCFFF, madgear_bank3_high_r},
    {0xD000, 0xD7FF, MAP_RAM},
    {0xF000, 0xF000, YM2203_status_0_r},
    {0xF002, 0xF002, YM2203_status_1_r},
    {0xF006, 0xF006, read_sound_latch1_r},
    {},
};
// The second YM2203 is at 0xF002, two bytes after the first. A write to 0xF00A picks the ROM bank
// seen from 0x8000, which also changes what madgear_bank3_high_r must return for 0xC000-0xCFFF.
const WriteRange madgear_sound_writemem[] = {
    {0x0000, 0xCFFF, MAP_ROM},
    {0xD000, 0xD7FF, MAP_RAM},
    {0xF000, 0xF000, YM2203_address_0_w},
    {0xF001, 0xF001, YM2203_data_0_w},
    {0xF002, 0xF002, YM2203_address_1_w},
    {0xF003, 0xF003, YM2203_data_1_w},
    {0xF004, 0xF004, OKIM6295_data_0_w},
    {0xF00A, 0xF00A, madgear_sound_bank_w},
    {},
};

// Layouts: planes listed from the pen's most significant bit.
constexpr GraphicsLayout make_layout(uint16_t size, uint32_t total, uint16_t planes, const uint32_t* planeoffset,
                                     const uint32_t* xoffset, uint32_t ystep, uint32_t increment) {
    // The caller must pass at least planes plane offsets and size x offsets. Because the layouts
    // below are constexpr, reading past either array is a compile error, not a bad picture at run
    // time.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    l.planes = planes;
    for (uint32_t p = 0; p < planes; p++) l.planeoffset[p] = planeoffset[p];
    // Rows are evenly spaced, so a step is enough for y. Columns need a table, because their
    // offsets jump between bytes and between the halves of a 16-pixel tile.
    for (uint32_t i = 0; i < size; i++) {
        l.xoffset[i] = xoffset[i];
        l.yoffset[i] = i * ystep;
    }
    l.charincrement = increment;
    return l;
}
// Each plane is 0x100000 bits, or 0x20000 bytes: two of the eight 64 KB sprite files. 4096 sprites
// at 32 bytes a plane fill it exactly.
constexpr uint32_t sprite_planes[] = {0, 0x100000, 0x200000, 0x300000};
// The right half of a sprite lies 128 bits, or 16 bytes, after the left half, since all sixteen
// rows of the left half are stored first.
constexpr uint32_t sprite_x[] = {0, 1, 2, 3, 4, 5, 6, 7, 128, 129, 130, 131, 132, 133, 134, 135};
// One byte holds four pixels, with one plane in each nibble.
constexpr uint32_t text_planes[] = {4, 0};
// Eight pixels need two bytes, so the fifth column jumps from bit 3 to bit 8 to skip the other
// plane's nibble.
constexpr uint32_t text_x[] = {0, 1, 2, 3, 8, 9, 10, 11};
// Two planes come from the first half of the 0x40000-byte region and two from the second; 0x100000
// bits is 0x20000 bytes.
constexpr uint32_t ld_bg_planes[] = {4, 0, 0x100004, 0x100000};
// Same scheme as the background, but the region is twice as large, so the second pair of planes
// starts at byte 0x40000.
constexpr uint32_t ld_fg_planes[] = {4, 0, 0x200004, 0x200000};
// Columns 0-7 come from two neighbouring bytes and columns 8-15 from the same row 32 bytes later.
constexpr uint32_t ld_tile_x[] = {0, 1, 2, 3, 8, 9, 10, 11, 256, 257, 258, 259, 264, 265, 266, 267};
// Here all four planes sit together in 16 bits, one nibble each, so no plane offset reaches into
// another part of the region.
constexpr uint32_t mg_bg_planes[] = {12, 8, 4, 0};
// The same nibbles as in the background, but assigned to the planes in another order. Using one
// table for both layers would scramble the pen numbers of one of them.
constexpr uint32_t mg_fg_planes[] = {4, 12, 0, 8};
// Four pixels fill 16 bits, so the fifth column starts at bit 16. The right half follows 512 bits,
// or 64 bytes, later.
constexpr uint32_t mg_tile_x[] = {0, 1, 2, 3, 16, 17, 18, 19, 512, 513, 514, 515, 528, 529, 530, 531};

// The last two arguments are the bit distance between rows and between tiles. Sixteen rows of 8
// bits make one 128-bit half, and two halves give 256.
constexpr GraphicsLayout spritelayout = make_layout(16, 4096, 4, sprite_planes, sprite_x, 8, 256);
// 2048 characters of 16 bytes fill the 0x8000-byte text region.
constexpr GraphicsLayout textlayout = make_layout(8, 2048, 2, text_planes, text_x, 16, 128);
// The highest offset within a tile's first plane pair is 15 * 16 + 267 + 4 = 511, which just fits
// the 512-bit step. A smaller step would make neighbouring tiles overlap.
constexpr GraphicsLayout ld_bglayout = make_layout(16, 2048, 4, ld_bg_planes, ld_tile_x, 16, 512);
constexpr GraphicsLayout ld_fglayout = make_layout(16, 4096, 4, ld_fg_planes, ld_tile_x, 16, 512);
// With all planes together a tile takes 128 bytes, so 2048 of them need the same 0x40000 bytes as
// the Last Duel background.
constexpr GraphicsLayout mg_bglayout = make_layout(16, 2048, 4, mg_bg_planes, mg_tile_x, 32, 1024);
constexpr GraphicsLayout mg_fglayout = make_layout(16, 4096, 4, mg_fg_planes, mg_tile_x, 32, 1024);

// The colour ranges do not overlap: background 0-255, foreground 256-511, sprites 512-767, and
// text from 768. Text has two planes, so its sixteen sets of four end at 831.
const GraphicsDecodeEntry lastduel_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &spritelayout, 512, 16},
    {int(MEMREGION_GFX2), 0, &textlayout, 768, 16},
    {int(MEMREGION_GFX3), 0, &ld_bglayout, 0, 16},
    {int(MEMREGION_GFX4), 0, &ld_fglayout, 256, 16},
    {},
};
// Colour bases and set order match the Last Duel table; the two tile layers differ in how their
// ROM bits are arranged.
const GraphicsDecodeEntry madgear_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &spritelayout, 512, 16},
    {int(MEMREGION_GFX2), 0, &textlayout, 768, 16},
    {int(MEMREGION_GFX3), 0, &mg_bglayout, 0, 16},
    {int(MEMREGION_GFX4), 0, &mg_fglayout, 256, 16},
    {},
};

// The handlers at the end are in chip order. The second is null, so timers of the second chip do
// not interrupt the Z80.
const YM2203Config ym2203_interface = {{2, 3579545, {0x001E001E, 0x001E001E}, {}, {}, {}, {}},
                                       {lastduel_ym2203_irq, nullptr}};
// The samples come from the region that the Mad Gear ROM list fills with its two 128 KB sound
// files. Last Duel has neither this chip nor that region.
const OKIM6295Config okim6295_interface = {1, {8000}, {int32_t(MEMREGION_SOUND1)}, {90}};

constexpr MachineDescription make_lastduel() {
    MachineDescription m;
    // The 3 is the number of times a frame that lastduel_interrupt is called.
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, lastduel_readmem, lastduel_writemem, nullptr, nullptr,
                       lastduel_interrupt, 3, nullptr, 0, nullptr};
    // No interrupt generator is given: the Z80 depends on lastduel_ym2203_irq for its interrupts,
    // so timing in the sound program follows the first chip's timers.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, lastduel_sound_readmem, lastduel_sound_writemem, nullptr,
                       nullptr, nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 256;
    // Left, right, top and bottom, inclusive: 384 by 224 pixels of the 512 by 256 screen, before
    // the picture is turned.
    m.visible_area = {64, 447, 16, 239};
    m.gfxdecodeinfo = lastduel_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    // The sprite flag asks for a buffered copy of sprite RAM and goes together with the
    // end-of-frame callback set below. The palette flag is needed because the 68000 changes
    // colours while the game runs; no palette initialiser is set.
    m.video_attributes = VIDEO_BUFFERED_SPRITE_RAM | VIDEO_MODIFIES_PALETTE;
    m.vh_eof_callback = lastduel_end_of_frame;
    m.vh_start = lastduel_video_start;
    m.vh_update = lastduel_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

// Fields not assigned here keep their Last Duel values, among them the frame rate, slices, screen
// size, colour count, video attributes, end-of-frame callback and YM2203 setup. A change to those
// in make_lastduel also changes Mad Gear.
constexpr MachineDescription make_madgear() {
    MachineDescription m = make_lastduel();
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, madgear_readmem, madgear_writemem, nullptr, nullptr,
                       madgear_interrupt, 3, nullptr, 0, nullptr};
    // The slot is replaced as a whole, so its type and clock have to be repeated even though just
    // the maps differ.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, madgear_sound_readmem, madgear_sound_writemem, nullptr,
                       nullptr, nullptr, 0, nullptr, 0, nullptr};
    // Last Duel has no such hook.
    m.init_machine = madgear_machine_init;
    // Sixteen lines more than Last Duel: 240 instead of 224.
    m.visible_area = {64, 447, 8, 247};
    m.gfxdecodeinfo = madgear_gfxdecodeinfo;
    m.vh_start = madgear_video_start;
    m.vh_update = madgear_draw_screen;
    // Slot 0 still holds the inherited YM2203 pair, so the sample chip goes into slot 1.
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

// The game entries store the addresses of these objects, so all sets of one board share a single
// description.
MachineDescription machine_lastduel = make_lastduel();
MachineDescription machine_madgear = make_madgear();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
// Unwired bits are still listed with a default of 1, so they read high like any released switch.
constexpr uint32_t NONE = IPT_UNUSED | IPF_IGNORED;
}  // namespace

// The mask doubles as the default and as the "Off" value, so each such switch starts off with its
// bit set.
#define OFF_ON(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
// The argument is 0 for player 1 or the player 2 flag, which is ORed into each stick and button
// bit.
#define LD_PLAYER(f)                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (f)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (f)),           \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (f)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (f)),                      \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f)), bit(0x40, 0x40, NONE),         \
        bit(0x80, 0x80, NONE)
// n is a multiplier that moves the 3-bit code into place: 1 for bits 0-2, 8 for bits 3-5. With 8,
// code 0x07 becomes 0x38, equal to the mask and therefore the default. The slot name is joined to
// "Coin " as adjacent string literals.
#define LD_COINS(m, s, n)                                                                                     \
    label(m, m, "Coin " s), choice(0x00 * n, "4 Coins/1 Credit"), choice(0x01 * n, "3 Coins/1 Credit"),       \
        choice(0x02 * n, "2 Coins/1 Credit"), choice(0x07 * n, "1 Coin/1 Credit"),                             \
        choice(0x06 * n, "1 Coin/2 Credits"), choice(0x05 * n, "1 Coin/3 Credits"),                            \
        choice(0x04 * n, "1 Coin/4 Credits"), choice(0x03 * n, "1 Coin/6 Credits")

// Player 2 comes before player 1. The input handler works with port numbers, so the order of the
// blocks is part of the wiring and must not be tidied. The three setting bytes, ports 3 to 5, each
// default to 0xFF.
const InputPortTemplate input_ports_lastduel[] = {
    LD_PLAYER(P2),
    LD_PLAYER(0),
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),
    label(0x08, 0x08, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x08, "Off"), choice(0x00, "On"),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_COIN3), bit(0x40, 0x40, IPT_COIN2), bit(0x80, 0x80, IPT_COIN1),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Difficult"),
    choice(0x00, "Very Difficult"),
    OFF_ON(0x04), OFF_ON(0x08),
    label(0x30, 0x30, "Bonus Life"), choice(0x20, "20000 60000 80000"), choice(0x30, "30000 80000 80000"),
    choice(0x10, "40000 80000 80000"), choice(0x00, "40000 80000 100000"),
    OFF_ON(0x40), OFF_ON(0x80),
    PORT_START,
    LD_COINS(0x07, "A", 1), LD_COINS(0x38, "B", 8), OFF_ON(0x40), OFF_ON(0x80),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "6"), choice(0x00, "8"),
    label(0x04, 0x04, "Type"), choice(0x04, "Car"), choice(0x00, "Plane"),
    OFF_ON(0x08), OFF_ON(0x10),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// The bits differ from LD_PLAYER: the stick is in the upper four bits, with a single button at bit
// 3.
#define MG_PLAYER(f)                                                                                          \
    PORT_START, bit(0x01, 0x01, NONE), bit(0x02, 0x02, NONE), bit(0x04, 0x04, NONE),                          \
        bit(0x08, 0x08, IPT_BUTTON1 | (f)), bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | (f)),                         \
        bit(0x20, 0x20, IPT_JOYSTICK_LEFT | (f)), bit(0x40, 0x40, IPT_JOYSTICK_DOWN | (f)),                    \
        bit(0x80, 0x80, IPT_JOYSTICK_UP | (f))
// Names codes 1 to 15 and leaves out 0, so that the list can give that value its own meaning. The
// multiplier is 1 for the low half of the byte and 0x10 for the high half.
#define MG_COINS(s, n)                                                                                        \
    label(0x0F * n, 0x0F * n, "Coin " s), choice(0x02 * n, "6 Coins/1 Credit"),                                \
        choice(0x04 * n, "5 Coins/1 Credit"), choice(0x05 * n, "4 Coins/1 Credit"),                            \
        choice(0x07 * n, "3 Coins/1 Credit"), choice(0x01 * n, "8 Coins/3 Credits"),                           \
        choice(0x09 * n, "2 Coins/1 Credit"), choice(0x03 * n, "5 Coins/3 Credits"),                           \
        choice(0x06 * n, "3 Coins/2 Credits"), choice(0x0F * n, "1 Coin/1 Credit"),                            \
        choice(0x08 * n, "2 Coins/3 Credits"), choice(0x0E * n, "1 Coin/2 Credits"),                           \
        choice(0x0D * n, "1 Coin/3 Credits"), choice(0x0C * n, "1 Coin/4 Credits"),                            \
        choice(0x0B * n, "1 Coin/5 Credits"), choice(0x0A * n, "1 Coin/6 Credits")

// Player 1 comes first here, the reverse of Last Duel. A choice belongs to the label before it, so
// "Free Play" at the end of the coin port is value 0 of Coin B and must stay directly after that
// table.
const InputPortTemplate input_ports_madgear[] = {
    MG_PLAYER(0),
    MG_PLAYER(P2),
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_START1),
    bit(0x08, 0x08, IPT_COIN1), bit(0x10, 0x10, IPT_COIN2), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_COIN3),
    PORT_START,
    OFF_ON(0x01), OFF_ON(0x02), OFF_ON(0x04), OFF_ON(0x08), OFF_ON(0x10), OFF_ON(0x20), OFF_ON(0x40),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x01, 0x01, "Allow Continue"), choice(0x00, "No"), choice(0x01, "Yes"),
    label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x08, "Easy"), choice(0x0C, "Normal"), choice(0x04, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x30, 0x30, "Cabinet"), choice(0x30, "Upright One Player"), choice(0x00, "Upright Two Players"),
    choice(0x10, "Cocktail"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Background Music"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    MG_COINS("A", 1), MG_COINS("B", 0x10), choice(0x00, "Free Play"),
    LIST_END,
};

#undef OFF_ON
#undef LD_PLAYER
#undef LD_COINS
#undef MG_PLAYER
#undef MG_COINS

// ---------------------------------------------------------------------------
// ROM lists

namespace {
// Combined with a file's length, this places its bytes at every second address. The files at
// offsets 0 and 1 interleave into 16-bit words, the even one supplying the high byte, as the 68000
// is big-endian.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Neighbouring string literals are joined, so "lastduel" and "89" give lastduel.89.0 to
// lastduel.89.7. Together the files fill 0x80000 bytes.
#define EIGHT_64K(g, r)                                                                                       \
    ROM_LOAD(g "." r ".0", 0x00000, 0x10000, 0), ROM_LOAD(g "." r ".1", 0x10000, 0x10000, 0),                 \
        ROM_LOAD(g "." r ".2", 0x20000, 0x10000, 0), ROM_LOAD(g "." r ".3", 0x30000, 0x10000, 0),             \
        ROM_LOAD(g "." r ".4", 0x40000, 0x10000, 0), ROM_LOAD(g "." r ".5", 0x50000, 0x10000, 0),             \
        ROM_LOAD(g "." r ".6", 0x60000, 0x10000, 0), ROM_LOAD(g "." r ".7", 0x70000, 0x10000, 0)

// The first program pair, 0x20000 bytes a file, interleaves into 0x00000-0x3FFFF. The second pair
// has half that length and fills 0x40000-0x5FFFF, the end of the ROM range in the 68000 map.
#define LASTDUEL_ROMS(g)                                                                                      \
    ROM_REGION(0x60000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0), ROM_LOAD(g ".81.2", 0x40000, 0x10000 | ALT, 0),        \
        ROM_LOAD(g ".81.3", 0x40001, 0x10000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x00000, 0x10000, 0), ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),               \
        EIGHT_64K(g, "89"), ROM_REGION(0x8000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x8000, 0), \
        ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE), ROM_LOAD(g ".8b.0", 0x00000, 0x10000, 0),              \
        ROM_LOAD(g ".8b.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".8b.2", 0x20000, 0x10000, 0),                    \
        ROM_LOAD(g ".8b.3", 0x30000, 0x10000, 0), ROM_REGION(0x80000, MEMREGION_GFX4 | DISPOSE),               \
        EIGHT_64K(g, "8c"), ROM_LIST_END()

// The sound file's first half is the fixed ROM, its second half the two
// 16 KB banks at 0x10000.
#define MADGEAR_ROMS(g)                                                                                       \
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0), ROM_LOAD(g ".81.2", 0x40000, 0x20000 | ALT, 0),        \
        ROM_LOAD(g ".81.3", 0x40001, 0x20000 | ALT, 0), ROM_REGION(0x18000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x00000, 0x8000, 0), ROM_CONTINUE(0x10000, 0x8000),                                \
        ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE), EIGHT_64K(g, "89"),                                     \
        ROM_REGION(0x8000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x8000, 0),                  \
        ROM_REGION(0x40000, MEMREGION_GFX3 | DISPOSE), ROM_LOAD(g ".8b.0", 0x00000, 0x40000, 0),              \
        ROM_REGION(0x80000, MEMREGION_GFX4 | DISPOSE), ROM_LOAD(g ".8c.0", 0x00000, 0x80000, 0),              \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0x00000, 0x20000, 0),                       \
        ROM_LOAD(g ".92.1", 0x20000, 0x20000, 0), ROM_LIST_END()

// The three Last Duel sets have the same layout and differ in the file name prefix, so a change to
// the macro applies to all of them.
const RomModule rom_lastduel[] = {LASTDUEL_ROMS("lastduel")};
const RomModule rom_lstduela[] = {LASTDUEL_ROMS("lstduela")};
const RomModule rom_lstduelb[] = {LASTDUEL_ROMS("lstduelb")};
// The Mad Gear program pairs are all 0x20000 bytes a file and reach 0x7FFFF. Their tile layers
// come as one file each, since the planes are packed together.
const RomModule rom_madgear[] = {MADGEAR_ROMS("madgear")};
const RomModule rom_madgearj[] = {MADGEAR_ROMS("madgearj")};
const RomModule rom_ledstorm[] = {MADGEAR_ROMS("ledstorm")};

#undef EIGHT_64K
#undef LASTDUEL_ROMS
#undef MADGEAR_ROMS
}  // namespace

// ---------------------------------------------------------------------------
// Game entries (turned left)

extern const GameEntry driver_lastduel, driver_madgear;

// The name is used both as text and as part of identifiers, so a set called x needs a matching
// rom_x, and its machine argument must name both a machine_ object and an input_ports_ list. The
// orientation constant is defined after this macro, which works because the body is looked up
// where the macro is used. The first field is "lastduel" for the Mad Gear sets too.
#define VORN_GAME(parent, name, desc, year, maker, machine)                                                  \
    extern const GameEntry driver_##name = {"lastduel", parent, #name, desc, year, maker, &machine_##machine, \
                                            input_ports_##machine, nullptr, rom_##name, ORIENTATION_TURNED_LEFT};

namespace {
// Swapping the axes and then flipping vertically makes the wide picture upright: Last Duel's 384
// by 224 pixels become 224 by 384.
constexpr uint32_t ORIENTATION_TURNED_LEFT = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;
}  // namespace

// Expands to driver_lastduel, which points to machine_lastduel, input_ports_lastduel and
// rom_lastduel. Clones pass their parent's entry instead of driver_root.
VORN_GAME(&driver_root, lastduel, "Last Duel (US set 1)", "1988", "Capcom", lastduel)
VORN_GAME(&driver_lastduel, lstduela, "Last Duel (US set 2)", "1988", "Capcom", lastduel)
VORN_GAME(&driver_lastduel, lstduelb, "Last Duel (bootleg)", "1988", "bootleg", lastduel)
VORN_GAME(&driver_root, madgear, "Mad Gear (US)", "1989", "Capcom", madgear)
VORN_GAME(&driver_madgear, madgearj, "Mad Gear (Japan)", "1989", "Capcom", madgear)
VORN_GAME(&driver_madgear, ledstorm, "Led Storm (US)", "1988", "Capcom", madgear)

#undef VORN_GAME
