// The Kaneko 16-bit boards: a 68000, two 16 x 16 tile layers and a sprite
// list. The Berlin Wall board adds 32 pre-rendered 15-bit backgrounds (and
// two AY-3-8910s and an OKIM6295 that no handler reaches); Shogun Warriors
// and the Great 1000 Miles Rally games have two OKIM6295s with banked
// sample areas.
#include "drivers/kaneko16.h"

#include "boardlogic/kaneko16.h"
#include "boardvideo/kaneko16.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/video_services.h"
#include "soundchips/adpcm.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Joins the address maps, graphics layouts, sound chips, input lists and ROM lists of three boards
// into machine descriptions, and those into game entries. The 68000 reaches a board through a read
// table and a write table: plain memory goes to ROM or a bank, registers go to a handler, and the
// write tables also give the video and board code its pointers to sprites, layers and palette.
// Region sizes, tile counts, colour bases and map ranges depend on each other, so a change to one
// has to be carried through the others. Sets of the same game share machine objects.
#define INPUT_WORDS(a, n) {a, a + 2 * (n) - 1, kaneko16_input_r}

// ---------------------------------------------------------------------------
// The Berlin Wall board

const ReadRange berlwall_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x200000, 0x20FFFF, MAP_BANK1},
    {0x30E000, 0x30FFFF, MAP_BANK2},
    {0x400000, 0x400FFF, MAP_BANK3},
    {0x500000, 0x500001, kaneko16_bg15_reg_r},
    {0x580000, 0x580001, kaneko16_bg15_select_r},
    {0x600000, 0x60003F, MAP_BANK5},
    INPUT_WORDS(0x680000, 3),
    {0x780000, 0x780001, watchdog_kick_r},
    {0x800000, 0x80FFFF, berlwall_dsw_r},
    {0xC00000, 0xC03FFF, MAP_BANK7},
    {0xD00000, 0xD0001F, MAP_BANK8},
    {},
};
// The pointers after a handler receive the base of the area and, where a second one is given, its
// size, so that other code can reach the memory without knowing its address. Palette, screen
// registers and layers are written through handlers but read back from banks 3, 5, 7 and 8. At
// 0x800000 the two directions differ: a read calls berlwall_dsw_r, a write lands in
// kaneko16_io_ram through bank 6.
const WriteRange berlwall_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x200000, 0x20FFFF, MAP_BANK1},
    {0x30E000, 0x30FFFF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x400000, 0x400FFF, kaneko16_palette_ram_w, &palette_ram},
    {0x500000, 0x500001, kaneko16_bg15_reg_w, &kaneko16_bg15_reg},
    {0x580000, 0x580001, kaneko16_bg15_select_w, &kaneko16_bg15_select},
    {0x600000, 0x60003F, kaneko16_screen_regs_w, &kaneko16_screen_regs, &kaneko16_screen_regs_size},
    {0x700000, 0x700001, kaneko16_coin_lockout_w},
    {0x800000, 0x80FFFF, MAP_BANK6, &kaneko16_io_ram},
    {0xC00000, 0xC03FFF, kaneko16_layers_w, &kaneko16_vram},
    {0xD00000, 0xD0001F, kaneko16_layers_regs_w, &kaneko16_layers_regs, &kaneko16_layers_regs_size},
    {},
};

// ---------------------------------------------------------------------------
// The Shogun Warriors board

const ReadRange shogwarr_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x20FFFF, MAP_BANK2},
    {0x380000, 0x380FFF, MAP_BANK3},
    {0x400000, 0x400001, OKIM6295_status_0_r},
    {0x480000, 0x480001, OKIM6295_status_1_r},
    {0x580000, 0x581FFF, MAP_BANK4},
    {0x600000, 0x603FFF, MAP_BANK6},
    {0x800000, 0x80000F, MAP_BANK7},
    {0x900000, 0x90001F, MAP_BANK8},
    {0xA00014, 0xA00015, kaneko16_rnd_r},
    {0xA80000, 0xA80001, watchdog_kick_r},
    INPUT_WORDS(0xB80000, 4),
    {0xD00000, 0xD00001, MAP_NOP},
    {},
};
// Here kaneko16_io_ram is written through a handler while reads come straight from bank 2, so the
// handler must store the word as well as act on it, or the program reads back a stale value. The
// single words mapped to MAP_NOP are accepted and dropped.
const WriteRange shogwarr_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x20FFFF, kaneko16_io_ram_w, &kaneko16_io_ram},
    {0x280000, 0x280001, MAP_NOP},
    {0x290000, 0x290001, MAP_NOP},
    {0x2B0000, 0x2B0001, MAP_NOP},
    {0x2D0000, 0x2D0001, MAP_NOP},
    {0x380000, 0x380FFF, kaneko16_palette_ram_w, &palette_ram},
    {0x400000, 0x400001, OKIM6295_data_0_w},
    {0x480000, 0x480001, OKIM6295_data_1_w},
    {0x580000, 0x581FFF, MAP_BANK4, &spriteram, &spriteram_size},
    {0x600000, 0x603FFF, kaneko16_layers_w, &kaneko16_vram},
    {0x800000, 0x80000F, kaneko16_layers_regs_w, &kaneko16_layers_regs, &kaneko16_layers_regs_size},
    {0x900000, 0x90001F, kaneko16_screen_regs_w, &kaneko16_screen_regs, &kaneko16_screen_regs_size},
    {0xA80000, 0xA80001, watchdog_kick_w},
    {0xD00000, 0xD00001, MAP_NOP},
    {0xE00000, 0xE00001, shogwarr_oki_bank_w},
    {},
};

// ---------------------------------------------------------------------------
// The 1000 Miles Rally board

const ReadRange gtmr_readmem[] = {
    {0x000000, 0x0FFFFD, MAP_ROM},
    {0x0FFFFE, 0x0FFFFF, gtmr_wheel_r},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x20FFFF, MAP_BANK2},
    {0x300000, 0x327FFF, MAP_BANK3},
    {0x400000, 0x401FFF, MAP_BANK4},
    {0x500000, 0x503FFF, MAP_BANK5},
    {0x580000, 0x583FFF, MAP_BANK6},
    {0x600000, 0x60000F, MAP_BANK7},
    {0x680000, 0x68000F, MAP_BANK8},
    {0x700000, 0x70001F, kaneko16_screen_regs_r},
    {0x800000, 0x800001, OKIM6295_status_0_r},
    {0x880000, 0x880001, OKIM6295_status_1_r},
    {0x900014, 0x900015, kaneko16_rnd_r},
    {0xA00000, 0xA00001, watchdog_kick_r},
    INPUT_WORDS(0xB00000, 4),
    {0xD00000, 0xD00001, MAP_NOP},
    {},
};
// ROM covers the range up to 0x0FFFFF here, but the read table stops it at 0x0FFFFD because the
// last word is answered by gtmr_wheel_r. Four separate addresses share gtmr_command_latch_w. The
// palette area is 0x28000 bytes, or 81920 words, while the machine has 32768 colours, so a word's
// place in it cannot always be a pen number.
const WriteRange gtmr_writemem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x20FFFF, MAP_BANK2, &kaneko16_io_ram},
    {0x2A0000, 0x2A0001, gtmr_command_latch_w},
    {0x2B0000, 0x2B0001, gtmr_command_latch_w},
    {0x2C0000, 0x2C0001, gtmr_command_latch_w},
    {0x2D0000, 0x2D0001, gtmr_command_latch_w},
    {0x300000, 0x327FFF, gtmr_palette_ram_w, &palette_ram},
    {0x400000, 0x401FFF, MAP_BANK4, &spriteram, &spriteram_size},
    {0x500000, 0x503FFF, kaneko16_layers_w, &kaneko16_vram},
    {0x580000, 0x583FFF, MAP_BANK6},
    {0x600000, 0x60000F, kaneko16_layers_regs_w, &kaneko16_layers_regs, &kaneko16_layers_regs_size},
    {0x680000, 0x68000F, kaneko16_layers_2_regs_w, &kaneko16_layers_2_regs, &kaneko16_layers_2_regs_size},
    {0x700000, 0x70001F, kaneko16_screen_regs_w, &kaneko16_screen_regs, &kaneko16_screen_regs_size},
    {0x800000, 0x800001, gtmr_oki_0_data_w},
    {0x880000, 0x880001, gtmr_oki_1_data_w},
    {0xA00000, 0xA00001, watchdog_kick_w},
    {0xB80000, 0xB80001, kaneko16_coin_lockout_w},
    {0xE00000, 0xE00001, gtmr_oki_0_bank_w},
    {0xE80000, 0xE80001, gtmr_oki_1_bank_w},
    {},
};

#undef INPUT_WORDS

// ---------------------------------------------------------------------------
// Graphics: 16 x 16 tiles as four 8 x 8 quarters, 4 bits (packed nibbles)
// or 8 bits (one byte) a pixel.

constexpr GraphicsLayout make_layout(uint32_t total, int bits) {
    // Fields not set below keep the defaults of the type, which the constexpr layouts made from
    // this depend on. All offsets are in bits.
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = uint32_t(bits);
    // The bits of one pixel lie next to each other, so plane p is simply p bits into the pixel.
    for (uint32_t p = 0; p < uint32_t(bits); p++) l.planeoffset[p] = p;
    const uint32_t b = uint32_t(bits);
    for (uint32_t i = 0; i < 8; i++) {
        // Inside a quarter, pixels follow each other at b bits: with 4 bits a pixel, pixel 3
        // starts at bit 12.
        l.xoffset[i] = b * i;
        // The right half is in the next 8 x 8 quarter, 64 pixels further on: 256 bits at 4 bits a
        // pixel, 512 at 8.
        l.xoffset[i + 8] = 64 * b + b * i;
        // A row is only 8 pixels long in the data, as each quarter is stored whole before the next
        // one starts.
        l.yoffset[i] = 8 * b * i;
        // The lower quarters follow both upper ones, hence 128 pixels. Example at 4 bits, pixel x
        // 9, y 10: x gives 256 + 4 = 260, y gives 512 + 64 = 576, so the pixel starts at bit 836,
        // which is byte 104, bit offset 4.
        l.yoffset[i + 8] = 128 * b + 8 * b * i;
    }
    // Four quarters of 64 pixels make one tile: 128 bytes at 4 bits a pixel, 256 bytes at 8.
    l.charincrement = 256 * b;
    return l;
}
// The totals follow from the region sizes at 128 bytes a tile: 4096 tiles fill the 0x80000 bytes
// of GFX1 and 9216 sprites the 0x120000 bytes of GFX2. A total beyond the region would make the
// decoder read past its end.
constexpr GraphicsLayout berlwall_tiles = make_layout(4096, 4), berlwall_sprites = make_layout(9216, 4);
// 32768 tiles of 128 bytes match the 0x400000 bytes of GFX1.
constexpr GraphicsLayout shogwarr_tiles = make_layout(32768, 4), shogwarr_sprites = make_layout(40960, 4);
// The sprites here have 8 bits a pixel, so each takes 256 bytes and 32768 of them take 0x800000
// bytes, while the 16384 tiles stay at 128 bytes and take 0x200000.
constexpr GraphicsLayout gtmr_tiles = make_layout(16384, 4), gtmr_sprites = make_layout(32768, 8);

// The last two numbers are the first colour and the count of colour codes. A code of a 4-bit tile
// spans 16 colours, so sprites use 0 to 1023 and tiles 1024 to 2047, which together fill the
// colour table of 2048. The empty entry ends the list.
const GraphicsDecodeEntry berlwall_gfx[] = {
    {int(MEMREGION_GFX1), 0, &berlwall_tiles, 1024, 64}, {int(MEMREGION_GFX2), 0, &berlwall_sprites, 0, 64}, {}};
// The same colour split as on the Berlin Wall board: sprites in the lower 1024 colours, tiles in
// the upper.
const GraphicsDecodeEntry shogwarr_gfx[] = {
    {int(MEMREGION_GFX1), 0, &shogwarr_tiles, 1024, 64}, {int(MEMREGION_GFX2), 0, &shogwarr_sprites, 0, 64}, {}};
// The order of the colours is turned round here: tiles start at 0, and the 8-bit sprites take 64
// codes of 256 colours from 16384 up to 32767. That top end is what sets the colour count of the
// machine.
const GraphicsDecodeEntry gtmr_gfx[] = {
    {int(MEMREGION_GFX1), 0, &gtmr_tiles, 0, 64}, {int(MEMREGION_GFX2), 0, &gtmr_sprites, 16384, 64}, {}};

// Two chips, each with its own volume. The four empty lists are the I/O port callbacks, so nothing
// is attached to the ports of either chip.
const AY8910Config berlwall_ay8910 = {2, 1500000, {33, 33}, {}, {}, {}, {}};
// One chip, with its playback rate, the region it takes samples from and its volume.
const OKIM6295Config berlwall_okim6295 = {1, {12000}, {int32_t(MEMREGION_SOUND1)}, {33}};
// Chip 0 plays from SOUND1 and chip 1 from SOUND2, so a ROM list for a machine with this
// configuration has to provide both regions.
const OKIM6295Config two_okim6295 = {
    2, {12000, 12000}, {int32_t(MEMREGION_SOUND1), int32_t(MEMREGION_SOUND2)}, {50, 50}};

// Sets what the three boards have in common and leaves the other fields at their defaults. Each
// maker below starts from the result and adds its own screen, colours, sound and video handlers.
constexpr MachineDescription make_board(int clock, const ReadRange* r, const WriteRange* w, InterruptGenerator irq) {
    MachineDescription m;
    // The two null pointers after the maps are the I/O port tables, left out since a 68000 has no
    // separate port space. The 3 is the number of times irq is called in a frame, so a handler
    // passed in here has to expect three calls and not one.
    m.cpu[0] = CpuSlot{CPU_M68000, clock, r, w, nullptr, nullptr, irq, 3, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    // With a single processor there is nothing to keep in step inside a frame, so one slice will
    // do.
    m.cpu_slices_per_frame = 1;
    return m;
}

// This is the one board with fixed colours besides the palette RAM, which is why it alone has a
// palette initialiser and a video start and stop pair of its own.
constexpr MachineDescription make_berlwall() {
    MachineDescription m = make_board(12000000, berlwall_readmem, berlwall_writemem, berlwall_interrupt);
    // In microseconds. A zero here would leave the program no time in which it can see the
    // vertical blank.
    m.vblank_duration = 2500;
    m.init_machine = berlwall_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    // The bitmap is 256 lines high but only 224 are shown, 16 to 239. The bounds are inclusive.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = berlwall_gfx;
    // The first 2048 pens are the ones the program changes, one for each word of the 0x1000 bytes
    // of palette RAM. The other 32768 are one for each possible 15-bit colour, so that a
    // background pixel can be turned into a pen directly.
    m.total_colors = 2048 + 32768;
    // Tiles and sprites reach only the first 2048 pens, so the table stops there and does not
    // cover the background pens.
    m.color_table_len = 2048;
    m.vh_init_palette = berlwall_palette_init;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    // Start and stop belong together: whatever the start sets up for the backgrounds has to be
    // released by the stop.
    m.vh_start = berlwall_vh_start;
    m.vh_stop = berlwall_vh_stop;
    m.vh_update = kaneko16_video_update;
    // The order of the slots is the order in which the sound chips are set up. Each slot only
    // points at its configuration, which therefore has to be a static object.
    m.sound[0] = SoundSlot{SOUND_AY8910, &berlwall_ay8910};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &berlwall_okim6295};
    return m;
}

// Differs from the Berlin Wall in its larger screen, in using palette RAM alone and in having no
// vertical blank time or late drawing.
constexpr MachineDescription make_shogwarr() {
    MachineDescription m = make_board(12000000, shogwarr_readmem, shogwarr_writemem, shogwarr_interrupt);
    m.vblank_duration = 0;
    m.init_machine = shogwarr_machine_init;
    m.screen_width = 320;
    m.screen_height = 240;
    // The whole bitmap is visible, unlike on the Berlin Wall board.
    m.visible_area = {0, 319, 0, 239};
    m.gfxdecodeinfo = shogwarr_gfx;
    // One colour for each word of palette RAM: 0x380000 to 0x380FFF is 0x1000 bytes, or 2048
    // words.
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    // The general start handler is used without a stop handler, so nothing specific to the board
    // runs when the video is shut down.
    m.vh_start = kaneko16_vh_start;
    m.vh_update = kaneko16_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &two_okim6295};
    return m;
}

// The same screen and video handlers as Shogun Warriors, but a faster processor, many more colours
// and the late drawing of the Berlin Wall board.
constexpr MachineDescription make_gtmr() {
    MachineDescription m = make_board(16000000, gtmr_readmem, gtmr_writemem, gtmr_interrupt);
    m.vblank_duration = 2500;
    m.init_machine = gtmr_machine_init;
    m.screen_width = 320;
    m.screen_height = 240;
    m.visible_area = {0, 319, 0, 239};
    m.gfxdecodeinfo = gtmr_gfx;
    // 16384 + 64 x 256 = 32768: the end of the sprite colours in gtmr_gfx. A lower number would
    // put the last sprite codes outside the table.
    m.total_colors = 32768;
    m.color_table_len = 32768;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    m.vh_start = kaneko16_vh_start;
    m.vh_update = kaneko16_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &two_okim6295};
    return m;
}

}  // namespace

// Used by both Berlin Wall sets, so a change made for one set changes the other.
MachineDescription machine_berlwall = make_berlwall();
// Used by one game only. The object is not const, so code that holds it can alter the description
// at run time.
MachineDescription machine_shogwarr = make_shogwarr();
// Shared by the three Rally entries, the second game included, which therefore runs on the same
// maps and tile counts.
MachineDescription machine_gtmr = make_gtmr();

// ---------------------------------------------------------------------------
// Input ports: 16-bit words, controls in the high byte, all active low.

using namespace port_templates;

namespace {
// Joined to a control type with OR. The first player is plain 0, so the same macro serves both.
constexpr uint32_t P2 = IPF_PLAYER2;
// An analog control needs more numbers than one entry holds. This makes the entry that comes right
// after it, with the limits stored in the two fields that are mask and default elsewhere.
// IPT_KEYS_FOLLOW announces that key entries come next.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
// An empty key sequence, put in so that the place of a key entry is filled while no key is
// assigned.
constexpr InputPortTemplate no_key = keys(KEY_SEQ_END, KEY_SEQ_END);
}  // namespace

// The unused byte has all its bits set when idle, so it reads as 0xFF like open active low inputs.
#define K16_LOW_UNUSED bit(0x00FF, 0x00FF, IPT_UNKNOWN)
// Mask and default are equal, so a released control reads 1 and a pressed one 0: an idle port is
// 0xFFFF, and with button 1 held it is 0xEFFF. The argument is 0 or P2.
#define K16_PLAYER(pl)                                                                                        \
    PORT_START, K16_LOW_UNUSED, bit(0x0100, 0x0100, IPT_JOYSTICK_UP | (pl)),                                   \
        bit(0x0200, 0x0200, IPT_JOYSTICK_DOWN | (pl)), bit(0x0400, 0x0400, IPT_JOYSTICK_LEFT | (pl)),          \
        bit(0x0800, 0x0800, IPT_JOYSTICK_RIGHT | (pl)), bit(0x1000, 0x1000, IPT_BUTTON1 | (pl)),               \
        bit(0x2000, 0x2000, IPT_BUTTON2 | (pl)), bit(0x4000, 0x4000, IPT_BUTTON3 | (pl)),                      \
        bit(0x8000, 0x8000, IPT_UNKNOWN)
// Fills two ports, the second without any control. Coming after the two players it takes ports 2
// and 3, so the next PORT_START is port 4 in each list. Removing the empty port would renumber the
// switches and whatever follows them.
#define K16_SYSTEM                                                                                            \
    PORT_START, K16_LOW_UNUSED, bit(0x0100, 0x0100, IPT_START1), bit(0x0200, 0x0200, IPT_START2),              \
        bit(0x0400, 0x0400, IPT_COIN1), bit(0x0800, 0x0800, IPT_COIN2), bit(0x1000, 0x1000, IPT_SERVICE1),     \
        bit(0x2000, 0x2000, IPT_TILT), bit(0x4000, 0x4000, IPT_COIN3), bit(0x8000, 0x8000, IPT_UNKNOWN),       \
        PORT_START, K16_LOW_UNUSED, bit(0xFF00, 0xFF00, IPT_UNKNOWN)

// Each label gives a mask and a default, and each choice the value of the masked bits that selects
// it. For Coin A the mask is 0x1C: all three bits set means 1 coin for 1 credit, all clear means 4
// coins. These switches sit in the low byte.
#define BERLWALL_DSW1                                                                                         \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                     \
        label(0x02, 0x02, "Reserved"), choice(0x02, "Off"), choice(0x00, "On"), label(0x1C, 0x1C, "Coin A"),  \
        choice(0x00, "4 Coins/1 Credit"), choice(0x04, "3 Coins/1 Credit"), choice(0x0C, "2 Coins/1 Credit"), \
        choice(0x1C, "1 Coin/1 Credit"), choice(0x08, "2 Coins/3 Credits"), choice(0x18, "1 Coin/2 Credits"), \
        choice(0x14, "1 Coin/3 Credits"), choice(0x10, "1 Coin/4 Credits"), label(0xE0, 0xE0, "Coin B"),      \
        choice(0x60, "2 Coins/1 Credit"), choice(0xE0, "1 Coin/1 Credit"), choice(0x40, "2 Coins/3 Credits"), \
        choice(0xC0, "1 Coin/2 Credits"), choice(0xA0, "1 Coin/3 Credits"), choice(0x80, "1 Coin/4 Credits"), \
        choice(0x20, "1 Coin/5 Credits"), choice(0x00, "1 Coin/6 Credits")
// Opens the port and stops after the lowest two bits, as the Lives choices that follow differ
// between the two sets.
#define BERLWALL_DSW2_HEAD                                                                                    \
    PORT_START, label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"),                 \
        choice(0x01, "Hard"), choice(0x00, "Hardest")
// Has no PORT_START of its own and must follow the Lives label, so that its masks 0x30, 0x40 and
// 0x80 complete the byte begun with 0x03 and 0x0C. The keys entry belongs to the Service Mode
// label before it.
#define BERLWALL_DSW2_TAIL                                                                                    \
    label(0x30, 0x30, "Country"), choice(0x30, "England"), choice(0x20, "Italy"), choice(0x10, "Germany"),     \
        choice(0x00, "Freeze Screen"), label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"), \
        label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),        \
        choice(0x00, "On")

// Lives are not in the order of the switch value: both bits set, the default, gives 2, and both
// clear gives 1.
const InputPortTemplate input_ports_berlwall[] = {
    K16_PLAYER(0), K16_PLAYER(P2), K16_SYSTEM, BERLWALL_DSW1, BERLWALL_DSW2_HEAD,
    label(0x0C, 0x0C, "Lives"), choice(0x00, "1"), choice(0x0C, "2"), choice(0x08, "3"), choice(0x04, "5"),
    BERLWALL_DSW2_TAIL, LIST_END,
};

// The same list with other meanings for the Lives bits: the default 0x0C is 3 lives here, 0x08 is
// 2 and 0x00 is 7, while 0x04 is 5 in both sets.
const InputPortTemplate input_ports_berlwalt[] = {
    K16_PLAYER(0), K16_PLAYER(P2), K16_SYSTEM, BERLWALL_DSW1, BERLWALL_DSW2_HEAD,
    label(0x0C, 0x0C, "Lives"), choice(0x00, "7"), choice(0x04, "5"), choice(0x0C, "3"), choice(0x08, "2"),
    BERLWALL_DSW2_TAIL, LIST_END,
};

// One switch port in the low byte. Difficulty n has the value 0x38 - 8 x (n - 1), so level 5 is
// 0x18 and level 8 is 0x00.
const InputPortTemplate input_ports_shogwarr[] = {
    K16_PLAYER(0), K16_PLAYER(P2), K16_SYSTEM,
    PORT_START,
    label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x04, "Demo Sounds"), choice(0x00, "Off"), choice(0x04, "On"),
    label(0x38, 0x38, "Difficulty"), choice(0x38, "1"), choice(0x30, "2"), choice(0x28, "3"), choice(0x20, "4"),
    choice(0x18, "5"), choice(0x10, "6"), choice(0x08, "7"), choice(0x00, "8"),
    label(0x40, 0x40, "Can Join During Game"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Special Continue Mode"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// Like K16_PLAYER but with the first two buttons exchanged: 0x1000 is button 2 and 0x2000 is
// button 1. There is no third button.
#define GTMR_PLAYER(pl)                                                                                       \
    PORT_START, K16_LOW_UNUSED, bit(0x0100, 0x0100, IPT_JOYSTICK_UP | (pl)),                                   \
        bit(0x0200, 0x0200, IPT_JOYSTICK_DOWN | (pl)), bit(0x0400, 0x0400, IPT_JOYSTICK_LEFT | (pl)),          \
        bit(0x0800, 0x0800, IPT_JOYSTICK_RIGHT | (pl)), bit(0x1000, 0x1000, IPT_BUTTON2 | (pl)),               \
        bit(0x2000, 0x2000, IPT_BUTTON1 | (pl)), bit(0x4000, 0x4000, IPT_UNKNOWN),                             \
        bit(0x8000, 0x8000, IPT_UNKNOWN)

// The switches are in the high byte here, so their masks start at 0x0100. Port 5 is an analog
// control of 8 bits that rests at 0x80, the middle of 0x00 to 0xFF, and returns there. The range
// and the two key entries must stay directly behind it, since they are read as part of it.
const InputPortTemplate input_ports_gtmr[] = {
    GTMR_PLAYER(0), GTMR_PLAYER(P2), K16_SYSTEM,
    PORT_START, K16_LOW_UNUSED,
    label(0x0100, 0x0100, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x0100, "Off"),
    choice(0x0000, "On"),
    label(0x0200, 0x0200, "Flip Screen"), choice(0x0200, "Off"), choice(0x0000, "On"),
    label(0x0400, 0x0400, "Cabinet"), choice(0x0400, "Upright"), choice(0x0000, "Cocktail"),
    label(0x1800, 0x1800, "Controls"), choice(0x1800, "1 Joystick"), choice(0x0800, "2 Joysticks"),
    choice(0x1000, "Wheel (360)"), choice(0x0000, "Wheel (270)"),
    label(0x2000, 0x2000, "Use Brake"), choice(0x0000, "Off"), choice(0x2000, "On"),
    label(0xC000, 0xC000, "National Anthem & Flag"), choice(0xC000, "Use Memory"), choice(0x8000, "Anthem Only"),
    choice(0x4000, "Flag Only"), choice(0x0000, "None"),
    PORT_START, bit(0x00FF, 0x0080, IPT_AD_STICK_X | IPF_RECENTRE), analog_range(0x00, 0xFF, 30, 1), no_key,
    no_key,
    LIST_END,
};

#undef K16_LOW_UNUSED
#undef K16_PLAYER
#undef K16_SYSTEM
#undef GTMR_PLAYER
#undef BERLWALL_DSW1
#undef BERLWALL_DSW2_HEAD
#undef BERLWALL_DSW2_TAIL

// ---------------------------------------------------------------------------
// ROM lists. A CRC of 0: no good dump known.

namespace {
// Joined to the length of a ROM with OR. Such a file fills every second byte, so it spans twice
// its length: one at offset 0 takes the even bytes and its partner at offset 1 the odd ones.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// All regions but the program, with the list end, so it has to come last. GFX3 is 0x400000 bytes,
// exactly 32 pictures of 256 x 256 pixels at 2 bytes each. Every pair of files fills 0x100000
// bytes, or 8 pictures, with one file supplying the odd bytes and the other the even ones.
#define BERLWALL_COMMON                                                                                       \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("mcu_code", 0x00000, 0x10000, 0),                            \
        ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("bw003", 0x00000, 0x80000, 0xfbb4b72d), \
        ROM_REGION(0x120000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("bw001", 0x000000, 0x80000, 0xbc927260), \
        ROM_LOAD("bw002", 0x080000, 0x80000, 0x223f5465), ROM_LOAD("bw300", 0x100000, 0x20000, 0xb258737a),     \
        ROM_REGION(0x400000, MEMREGION_GFX3 | MEMREGION_DISPOSE),                                              \
        ROM_LOAD("bw004", 0x000001, 0x80000 | ALT, 0x5300c34d), ROM_LOAD("bw008", 0x000000, 0x80000 | ALT, 0x9aaf2f2f), \
        ROM_LOAD("bw005", 0x100001, 0x80000 | ALT, 0x16db6d43), ROM_LOAD("bw009", 0x100000, 0x80000 | ALT, 0x1151a0b0), \
        ROM_LOAD("bw006", 0x200001, 0x80000 | ALT, 0x73a35d1f), ROM_LOAD("bw00a", 0x200000, 0x80000 | ALT, 0xf447dfc2), \
        ROM_LOAD("bw007", 0x300001, 0x80000 | ALT, 0x97f85c87), ROM_LOAD("bw00b", 0x300000, 0x80000 | ALT, 0xb0a48225), \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD("bw000", 0x00000, 0x40000, 0xd8fe869d), ROM_LIST_END()

// Two interleaved files of 0x20000 bytes fill the 0x40000 bytes that the map shows as ROM.
const RomModule rom_berlwall[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("bw100a", 0x00000, 0x20000 | ALT, 0xe6bcb4eb),
    ROM_LOAD("bw101a", 0x00001, 0x20000 | ALT, 0x38056fb2),
    BERLWALL_COMMON,
};
// Only the two program files differ from the first set.
const RomModule rom_berlwalt[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("u23_01.bin", 0x00000, 0x20000 | ALT, 0x76b526ce),
    ROM_LOAD("u39_01.bin", 0x00001, 0x20000 | ALT, 0x78fa7ef2),
    BERLWALL_COMMON,
};
#undef BERLWALL_COMMON

// fb020b.u2, fb021a.u3 and fb021b.u4 carry a marker rather than a checksum:
// listed with CRC 0 so that a good file is not reported as a wrong one.
const RomModule rom_shogwarr[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("fb030a.u61", 0x00000, 0x20000 | ALT, 0xa04106c6),
    ROM_LOAD("fb031a.u62", 0x00001, 0x20000 | ALT, 0xd1def5e2),
    ROM_REGION(0x20000, MEMREGION_CPU2),
    ROM_LOAD("fb040a.u33", 0x00000, 0x20000, 0x4b62c4d9),
    ROM_REGION(0x400000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("fb010.u65", 0x000000, 0x100000, 0x296ffd92),
    ROM_LOAD("fb011.u66", 0x100000, 0x080000, 0x500a0367),
    ROM_LOAD("rb012.u67", 0x200000, 0x100000, 0xbfdbe0d1),
    ROM_LOAD("rb013.u68", 0x300000, 0x100000, 0x28c37fe8),
    ROM_REGION(0x600000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("fb020a.u1", 0x000000, 0x080000, 0xda1b7373),
    ROM_LOAD("fb022a.u5", 0x080000, 0x080000, 0x60aa1282),
    ROM_LOAD("fb020b.u2", 0x100000, 0x100000, 0),
    ROM_LOAD("fb021a.u3", 0x200000, 0x100000, 0),
    ROM_LOAD("fb021b.u4", 0x300000, 0x100000, 0),
    ROM_LOAD("fb023.u7", 0x400000, 0x100000, 0x132794bd),
    ROM_LOAD("fb022b.u6", 0x500000, 0x100000, 0),
    ROM_REGION(0x100000, MEMREGION_SOUND1),
    ROM_LOAD("fb000e.u42", 0x000000, 0x080000, 0x969f1465),
    ROM_LOAD("fb001e.u43", 0x080000, 0x080000, 0xf524aaa1),
    ROM_REGION(0x100000, MEMREGION_SOUND2),
    ROM_LOAD("fb002.u44", 0x000000, 0x080000, 0x05d7c2a9),
    ROM_LOAD("fb003.u45", 0x080000, 0x080000, 0x405722e9),
    ROM_LIST_END(),
};

// One region for each sample chip, then the list end, so nothing can be added after it.
#define GTMR_SAMPLES                                                                                          \
    ROM_REGION(0x100000, MEMREGION_SOUND1), ROM_LOAD("gmmu23.bin", 0x000000, 0x100000, 0xb9cbfbee),              \
        ROM_REGION(0x100000, MEMREGION_SOUND2), ROM_LOAD("gmmu24.bin", 0x000000, 0x100000, 0x380cdc7c),        \
        ROM_LIST_END()

// The program fills 0x100000 bytes, the last word of which the processor cannot read, as the wheel
// handler covers it.
const RomModule rom_gtmr[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("u2.bin", 0x000000, 0x080000 | ALT, 0x031799f7),
    ROM_LOAD("u1.bin", 0x000001, 0x080000 | ALT, 0x6238790a),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("mcu_code", 0x00000, 0x10000, 0),
    ROM_REGION(0x200000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("gmmu52.bin", 0x000000, 0x200000, 0xb15f6b7f),
    ROM_REGION(0x900000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("gmmu27.bin", 0x000000, 0x200000, 0xc0ab3efc),
    ROM_LOAD("gmmu28.bin", 0x200000, 0x200000, 0xcf6b23dc),
    ROM_LOAD("gmmu29.bin", 0x400000, 0x200000, 0x8f27f5d3),
    ROM_LOAD("gmmu30.bin", 0x600000, 0x080000, 0xe9747c8c),
    ROM_LOAD("sprites", 0x700000, 0x100000, 0),
    GTMR_SAMPLES,
};

// The last sprite area comes as two interleaved files of 0x100000 bytes, even bytes from one and
// odd bytes from the other. Together they reach 0x8FFFFF, which is why the region is 0x900000
// bytes long.
const RomModule rom_gtmre[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("gmmu2.bin", 0x000000, 0x080000 | ALT, 0x36dc4aa9),
    ROM_LOAD("gmmu1.bin", 0x000001, 0x080000 | ALT, 0x8653c144),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("mcu_code", 0x00000, 0x10000, 0),
    ROM_REGION(0x200000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("gmmu52.bin", 0x000000, 0x200000, 0xb15f6b7f),
    ROM_REGION(0x900000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("gmmu27.bin", 0x000000, 0x200000, 0xc0ab3efc),
    ROM_LOAD("gmmu28.bin", 0x200000, 0x200000, 0xcf6b23dc),
    ROM_LOAD("gmmu29.bin", 0x400000, 0x200000, 0x8f27f5d3),
    ROM_LOAD("gmmu30.bin", 0x600000, 0x080000, 0xe9747c8c),
    ROM_LOAD("gmmu65.bin", 0x700000, 0x100000 | ALT, 0x05b8bdca),
    ROM_LOAD("gmmu64.bin", 0x700001, 0x100000 | ALT, 0x57d77b33),
    GTMR_SAMPLES,
};
#undef GTMR_SAMPLES

// gmr2u48.bin carries a marker rather than a checksum: listed with CRC 0.
const RomModule rom_gtmr2[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("maincode.1", 0x000000, 0x080000 | ALT, 0),
    ROM_LOAD("maincode.2", 0x000001, 0x080000 | ALT, 0),
    ROM_REGION(0x400000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("gmr1u90.bin", 0x000000, 0x200000, 0xf4e894f2),
    ROM_LOAD("gmr2u90.bin", 0x000000, 0x200000, 0xf4e894f2),
    ROM_REGION(0x800000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("gmr2u49.bin", 0x000000, 0x200000, 0xd50f9d80),
    ROM_LOAD("gmr2u50.bin", 0x200000, 0x200000, 0x39b60a83),
    ROM_LOAD("gmr2u51.bin", 0x400000, 0x200000, 0xfd06b339),
    ROM_LOAD("gmr2u89.bin", 0x600000, 0x200000, 0x4dc42fbb),
    ROM_REGION(0x100000, MEMREGION_SOUND1),
    ROM_LOAD("gmr2u48.bin", 0x000000, 0x100000, 0),
    ROM_REGION(0x100000, MEMREGION_SOUND2),
    ROM_LOAD("samples", 0x000000, 0x100000, 0),
    ROM_LIST_END(),
};

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, machine, inputs, init, flags)                                     \
    extern const GameEntry driver_##name = {"kaneko16", parent, #name, desc, year, "Kaneko", &machine_##machine, \
                                            input_ports_##inputs, init, rom_##name, flags};

// The name is pasted into driver_ and rom_, so it must match a ROM list above, while machine and
// inputs are named separately and can be shared. An entry has to come before those that name it as
// parent. The extern in the macro gives the const objects external linkage, without which other
// source files could not refer to them.
VORN_GAME(&driver_root, berlwall, "The Berlin Wall (set 1)", "1991", berlwall, berlwall, kaneko16_game_init,
          GAME_PREFERS_16BIT | GAME_SILENT | GAME_COLOURS_WRONG)
VORN_GAME(&driver_berlwall, berlwalt, "The Berlin Wall (set 2)", "1991", berlwall, berlwalt, kaneko16_game_init,
          GAME_PREFERS_16BIT | GAME_SILENT | GAME_COLOURS_WRONG)
VORN_GAME(&driver_root, shogwarr, "Shogun Warriors", "1992", shogwarr, shogwarr, shogwarr_game_init, GAME_BROKEN)
VORN_GAME(&driver_root, gtmr, "Great 1000 Miles Rally", "1994", gtmr, gtmr, kaneko16_game_init, GAME_PREFERS_16BIT)
VORN_GAME(&driver_gtmr, gtmre, "Great 1000 Miles Rally (Evolution Model)", "1994", gtmr, gtmr, kaneko16_game_init,
          GAME_PREFERS_16BIT)
VORN_GAME(&driver_root, gtmr2, "Great 1000 Miles Rally 2", "1995", gtmr, gtmr, kaneko16_game_init, GAME_BROKEN)

#undef VORN_GAME
