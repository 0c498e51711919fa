// The Rastan board: a 68000 at 8 MHz taking level 5 once a frame, two
// scrolling tile layers and 256 sprites, and a Z80 at 4 MHz with a banked
// ROM, a YM2151 and an ADPCM sample player behind the Rastan sound link.
// Machine, maps, graphics layouts (also those of Rainbow Islands and
// Jumping), input lists, scheme-named ROM lists and the game entries.
#include "drivers/rastan.h"

#include "boardlogic/rastan.h"
#include "boardsound/rastan.h"
#include "boardvideo/rastan.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes the Rastan board to the emulation core as constant tables: address maps for both
// processors, graphics layouts, sound chip settings, input lists and ROM lists. The make_
// functions fill the layouts and the machine record, and machine_rastan ties maps, decode list,
// video hooks and sound slots together by pointer. The game entries at the end then join that one
// machine to an input list and a ROM list. The main write map also hands out the RAM pointers and
// sizes that the board's video and logic code work on. The Rainbow Islands and Jumping lists are
// defined here but used by no entry below.
const ReadRange rastan_readmem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x10DC10, 0x10DC11, rastan_speedup_r},
    {0x10C000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x20FFFF, read_palette_ram_word_r},
    {0x3E0000, 0x3E0003, rastan_link_main_word_r},
    {0x390000, 0x39000F, rastan_input_r},
    {0xC00000, 0xC03FFF, rastan_videoram1_r},
    {0xC04000, 0xC07FFF, MAP_BANK2},
    {0xC08000, 0xC0BFFF, rastan_videoram2_r},
    {0xC0C000, 0xC0FFFF, MAP_BANK3},
    {0xD00000, 0xD0FFFF, MAP_BANK4},
    {},
};

// Bank numbers tie a write range to its read range: MAP_BANK1 sits at 0x10C000 in both tables and
// MAP_BANK4 at 0xD00000 in both, so a range moved here must move in rastan_readmem too. A trailing
// pointer receives the memory behind the range, and a second one its size. The MAP_NOP ranges take
// writes that have no effect here. The empty entry ends the table.
const WriteRange rastan_writemem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x10C000, 0x10FFFF, MAP_BANK1, &rastan_workram},
    {0x200000, 0x20FFFF, palette_ram_xbgr555_word_w, &palette_ram},
    {0x350008, 0x35000B, MAP_NOP},
    {0x380000, 0x380003, rastan_spritectrl_w},
    {0x3C0000, 0x3C0003, MAP_NOP},
    {0x3E0000, 0x3E0003, rastan_link_main_word_w},
    {0xC00000, 0xC03FFF, rastan_videoram1_w, &rastan_videoram1, &rastan_videoram_size},
    {0xC04000, 0xC07FFF, MAP_BANK2},
    {0xC08000, 0xC0BFFF, rastan_videoram2_w, &rastan_videoram2},
    {0xC0C000, 0xC0FFFF, MAP_BANK3},
    {0xC20000, 0xC20003, rastan_scrolly_w},
    {0xC40000, 0xC40003, rastan_scrollx_w},
    {0xD00000, 0xD0FFFF, MAP_BANK4, &rastan_spriteram, &rastan_spriteram_size},
    {},
};

// The entry for 0x8F27 lies inside the RAM range 0x8000 to 0x8FFF and stands ahead of it, just as
// 0x10DC10 stands ahead of the work RAM in rastan_readmem. Keep such narrow handlers before the
// wide range they cut into. MAP_BANK5 is the 16 KB window onto the banked ROM; the main map
// already uses banks 1 to 4.
const ReadRange rastan_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x7FFF, MAP_BANK5},
    {0x8F27, 0x8F27, rastan_sound_speedup_r},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9001, 0x9001, YM2151_status_0_r},
    {0x9002, 0x9100, MAP_RAM},
    {0xA001, 0xA001, rastan_link_slave_data_r},
    {},
};

// No address here switches the ROM bank. The bank handler hangs on the YM2151 in rastan_ym2151, so
// the Z80 moves the window at 0x4000 by way of its writes to 0x9000 and 0x9001.
const WriteRange rastan_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9000, 0x9000, YM2151_register_port_0_w},
    {0x9001, 0x9001, YM2151_data_port_0_w},
    {0xA000, 0xA000, rastan_link_slave_mode_w},
    {0xA001, 0xA001, rastan_link_slave_data_w},
    {0xB000, 0xB000, rastan_adpcm_trigger_w},
    {0xC000, 0xC000, rastan_sound_c000_w},
    {0xD000, 0xD000, rastan_sound_d000_w},
    {},
};

// Rastan tiles and sprites: nibble-packed planes, each row split between
// the two halves of the region (h bits apart).
constexpr GraphicsLayout make_rastan_tiles() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 16384;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Offsets in a layout count bits, so 0x200000 is 0x40000 bytes, half of the 0x80000 byte
    // region.
    constexpr uint32_t H = 0x200000;
    // A row takes two bytes from each half, and the halves alternate every two pixels. Pixel 2 of
    // row 3 in tile 1 is at H + 128 + 48 bits, the first nibble of a byte in the second half.
    const uint32_t x[8] = {0, 4, H, H + 4, 8, 12, H + 8, H + 12};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = x[i];
        l.yoffset[i] = 16 * i;
    }
    // 128 bits are the 16 bytes a tile takes in one half; 16384 tiles of 16 bytes fill the 0x40000
    // bytes of that half exactly.
    l.charincrement = 128;
    return l;
}
// Same two-pixel alternation between halves as the tiles, with the distance h as a parameter
// because the halves lie closer together in the smaller Rainbow Islands set. Both halves must hold
// total times 64 bytes, so h has to be total times 512 bits: 4096 sprites give 0x200000 and 1024
// give 0x80000.
constexpr GraphicsLayout make_rastan_sprites(uint32_t total, uint32_t h) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    const uint32_t group[4] = {0, 4, h, h + 4};
    for (uint32_t i = 0; i < 16; i++) {
        // Every fourth pixel moves on one byte in both halves. Pixel 6 has group[2] and a step of
        // 8, which gives h + 8; pixel 15 gives h + 28, the last nibble of the 32-bit row.
        l.xoffset[i] = group[i % 4] + 8 * (i / 4);
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 512;
    return l;
}
// Rainbow Islands: whole rows of nibble pairs, the high nibble on the left.
constexpr GraphicsLayout make_rainbow(int size, uint32_t total) {
    // One function serves 8 and 16 pixel cells, since the row and cell lengths follow from size at
    // 4 bits a pixel. Size 8 gives 32 bits a row and 256 a cell; size 16 gives 64 and 1024.
    GraphicsLayout l;
    l.width = static_cast<uint16_t>(size);
    l.height = static_cast<uint16_t>(size);
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // The two bytes of each 16-bit word are swapped: pixels 0 and 1 come from the second byte, 2
    // and 3 from the first. Pixel 5 is x[1] + 16, or bit 28.
    const uint32_t x[4] = {8, 12, 0, 4};
    for (uint32_t i = 0; i < uint32_t(size); i++) {
        l.xoffset[i] = x[i % 4] + 16 * (i / 4);
        l.yoffset[i] = 4 * uint32_t(size) * i;
    }
    l.charincrement = 4 * uint32_t(size) * uint32_t(size);
    return l;
}
// Jumping: planar, one plane per quarter of the region.
constexpr GraphicsLayout make_jumping_tiles() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 16384;
    l.planes = 4;
    // A plane is 0x100000 bits, or 0x20000 bytes, which is 16384 tiles at 8 bytes each.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = 0x100000 * p;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout make_jumping_sprites() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 5120;
    l.planes = 4;
    // The planes are stored in reverse order, 0x140000 bits apart. That distance is 5120 sprites
    // of 256 bits, so a change to the total must change these offsets as well.
    const uint32_t planes[4] = {0x3C0000, 0x280000, 0x140000, 0};
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    for (uint32_t i = 0; i < 16; i++) {
        // A sprite is two 8 pixel columns, one after the other: 16 bytes for the left one, then 16
        // for the right. Pixel 9 is therefore at bit 129, not bit 9.
        l.xoffset[i] = (i < 8 ? 0 : 128) + (i % 8);
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout rastan_tiles = make_rastan_tiles();
constexpr GraphicsLayout rastan_sprites = make_rastan_sprites(4096, 0x200000);
constexpr GraphicsLayout rainbow_tiles = make_rainbow(8, 16384);
constexpr GraphicsLayout rainbow_sprites = make_rainbow(16, 4096);
// These 1024 sprites use the split Rastan format rather than the packed one of the other Rainbow
// Islands sprites, which is why they need their own layout and decode entry.
constexpr GraphicsLayout rainbow_extra_sprites = make_rastan_sprites(1024, 0x80000);
constexpr GraphicsLayout jumping_tiles = make_jumping_tiles();
constexpr GraphicsLayout jumping_sprites = make_jumping_sprites();

constexpr int GFX1 = static_cast<int>(MEMREGION_GFX1), GFX2 = static_cast<int>(MEMREGION_GFX2);

// One chip at 4 MHz. The volume word holds two levels of 50 in its 16-bit halves, 0x00320032. The
// first callback takes the chip's interrupt, the second its output port, which this board uses to
// pick the Z80 ROM bank.
const YM2151Config rastan_ym2151 = {1, 4000000, {50 << 16 | 50}, {rastan_link_ym_irq}, {rastan_sound_bankswitch_w}};
// One channel at 8000 samples a second, reading MEMREGION_SOUND1. That region is the 64 KB loaded
// last in RASTAN_ROMS.
const ADPCMConfig rastan_adpcm = {1, 8000, static_cast<int32_t>(MEMREGION_SOUND1), rastan_adpcm_init, {60}};

constexpr MachineDescription make_rastan() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, rastan_readmem, rastan_writemem, nullptr, nullptr, rastan_interrupt, 1,
                       nullptr, 0, nullptr};
    // The Z80 gets no frame interrupt; the YM2151 callback in rastan_ym2151 is the interrupt
    // source this table set names for the sound side.
    m.cpu[1] = CpuSlot{CPU_Z80, 4000000, rastan_sound_readmem, rastan_sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Ten slices a frame let the two processors take turns 600 times a second, so a byte put on
    // the sound link need not wait a whole frame. At 8 MHz a slice is about 13333 cycles of the
    // 68000.
    m.cpu_slices_per_frame = 10;
    m.screen_width = 320;
    m.screen_height = 256;
    m.visible_area = {0, 319, 8, 247};
    m.gfxdecodeinfo = rastan_gfxdecodeinfo;
    // 2048 colours are the 128 codes of 16 pens that every decode entry of the board asks for.
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = rastan_video_start;
    m.vh_stop = rastan_video_stop;
    m.vh_update = rastan_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2151, &rastan_ym2151};
    m.sound[1] = SoundSlot{SOUND_ADPCM, &rastan_adpcm};
    return m;
}

}  // namespace

// A const array at namespace scope is private to its source file by default. The extern
// declaration in drivers/rastan.h gives this one external linkage, so that include must stay. The
// same holds for the input lists below.
const GraphicsDecodeEntry rastan_gfxdecodeinfo[] = {
    {GFX1, 0, &rastan_tiles, 0, 128},
    {GFX2, 0, &rastan_sprites, 0, 128},
    {},
};
// The third entry starts at byte 0x80000 because the 4096 packed sprites of 128 bytes end there.
// The extra sprites add two halves of 0x10000 bytes, so GFX2 must reach 0xA0000.
const GraphicsDecodeEntry rainbow_gfxdecodeinfo[] = {
    {GFX1, 0, &rainbow_tiles, 0, 128},
    {GFX2, 0, &rainbow_sprites, 0, 128},
    {GFX2, 0x80000, &rainbow_extra_sprites, 0, 128},
    {},
};
const GraphicsDecodeEntry jumping_gfxdecodeinfo[] = {
    {GFX1, 0, &jumping_tiles, 0, 128},
    {GFX2, 0, &jumping_sprites, 0, 128},
    {},
};

MachineDescription machine_rastan = make_rastan();

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// Controls are active low: the second value is the idle state, and here it equals the mask. The
// argument is ORed into the type, 0 for player 1 or IPF_PLAYER2. Like the other list macros it
// ends without a comma, so the user supplies it.
#define RASTAN_PLAYER(p)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (p)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (p)),              \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (p)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (p)),                  \
        bit(0x10, 0x10, IPT_BUTTON1 | (p)), bit(0x20, 0x20, IPT_BUTTON2 | (p)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, IPT_UNKNOWN)
// Polarity is mixed in this port: coin 1, coin 2 and bit 7 rest at 0, the others at 1. With
// nothing pressed it reads 0x1F.
#define RASTAN_SYSTEM                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_TILT),          \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x00, IPT_COIN1),                 \
        bit(0x40, 0x00, IPT_COIN2), bit(0x80, 0x00, IPT_UNKNOWN)
// Opens a port but fills bits 0 to 2 only. The list that uses it must go on with bit 3 and a coin
// table for bits 4 to 7, before the next PORT_START.
#define RASTAN_DIPA_LOW                                                                                       \
    PORT_START, label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail"),              \
        label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On"),                            \
        label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"),        \
        choice(0x00, "On")
// Belongs inside an open switch port, as it has no PORT_START of its own. Codes count down as the
// price falls for Coin A, but up in credits for Coin B.
#define COINS_WORLD                                                                                           \
    label(0x30, 0x30, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"),          \
        choice(0x20, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"), label(0xC0, 0xC0, "Coin B"),       \
        choice(0xC0, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"), choice(0x40, "1 Coin/4 Credits"), \
        choice(0x00, "1 Coin/6 Credits")
// Same masks and defaults as COINS_WORLD with other meanings: 0xC0 on Coin B is one credit a coin
// here and two there.
#define COINS_US                                                                                              \
    label(0x30, 0x30, "Coin A"), choice(0x10, "2 Coins/1 Credit"), choice(0x30, "1 Coin/1 Credit"),           \
        choice(0x00, "2 Coins/3 Credits"), choice(0x20, "1 Coin/2 Credits"), label(0xC0, 0xC0, "Coin B"),     \
        choice(0x40, "2 Coins/1 Credit"), choice(0xC0, "1 Coin/1 Credit"), choice(0x00, "2 Coins/3 Credits"), \
        choice(0x80, "1 Coin/2 Credits")
// The codes do not run in order of difficulty: 0x02 is easiest, then 0x03, 0x01 and 0x00. The
// default 0x03 is Medium.
#define DIFFICULTY                                                                                            \
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Medium"), choice(0x01, "Hard"),      \
        choice(0x00, "Hardest")
// All defaults are set bits, so the untouched switch bank reads 0xFF: Medium, 100000, 3 lives,
// continue allowed.
#define RASTAN_DIPB                                                                                           \
    PORT_START, DIFFICULTY, label(0x0C, 0x0C, "Bonus Life"), choice(0x0C, "100000"), choice(0x08, "150000"),  \
        choice(0x04, "200000"), choice(0x00, "250000"), label(0x30, 0x30, "Lives"), choice(0x30, "3"),        \
        choice(0x20, "4"), choice(0x10, "5"), choice(0x00, "6"), label(0x40, 0x40, "Allow Continue"),         \
        choice(0x00, "No"), choice(0x40, "Yes"), label(0x80, 0x80, "Unknown"), choice(0x80, "Off"),           \
        choice(0x00, "On")
// The order of the PORT_START items fixes the port numbers: 0 and 1 the players, 2 the system
// port, 3 and 4 the switches. The coin table is passed by macro name, so its commas appear only
// after the argument has been taken.
#define RASTAN_PORTS(coins)                                                                                   \
    RASTAN_PLAYER(0), RASTAN_PLAYER(IPF_PLAYER2), RASTAN_SYSTEM, RASTAN_DIPA_LOW, label(0x08, 0x08, "Unknown"), \
        choice(0x08, "Off"), choice(0x00, "On"), coins, RASTAN_DIPB, LIST_END

const InputPortTemplate input_ports_rastan[] = {RASTAN_PORTS(COINS_WORLD)};
const InputPortTemplate input_ports_rastanu[] = {RASTAN_PORTS(COINS_US)};

// Port order differs from Rastan: the switch banks come first as 0 and 1, then starts, coins,
// player 1, player 2 and a second system port. Player 2's controls sit one bit below player 1's,
// so left is 0x08 instead of 0x10. The coins in port 3 rest at 0, while starts and controls rest
// at 1. The second switch bank defaults to 0x33.
const InputPortTemplate input_ports_rainbow[] = {
    RASTAN_DIPA_LOW,
    label(0x08, 0x08, "Demo Sounds"), choice(0x08, "Off"), choice(0x00, "On"),
    COINS_WORLD,
    PORT_START,
    DIFFICULTY,
    label(0x04, 0x00, "Bonus Life"), choice(0x00, "100k,1000k"), choice(0x04, "None"),
    label(0x08, 0x00, "Complete Bonus"), choice(0x00, "1 Up"), choice(0x08, "None"),
    label(0x30, 0x30, "Lives"), choice(0x10, "1"), choice(0x30, "2"), choice(0x00, "3"), choice(0x20, "4"),
    label(0x40, 0x00, "Language"), choice(0x00, "English"), choice(0x40, "Japanese"),
    label(0x80, 0x00, "Coin Type"), choice(0x00, "Type 1"), choice(0x80, "Type 2"),
    PORT_START,
    bit(0x20, 0x20, IPT_START2), bit(0x40, 0x40, IPT_START1), bit(0x80, 0x80, IPT_SERVICE),
    PORT_START,
    bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2),
    PORT_START,
    bit(0x01, 0x01, IPT_TILT), bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_JOYSTICK_LEFT), bit(0x20, 0x20, IPT_JOYSTICK_RIGHT),
    bit(0x40, 0x40, IPT_BUTTON1), bit(0x80, 0x80, IPT_BUTTON2),
    PORT_START,
    bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x20, 0x20, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_BUTTON2 | IPF_PLAYER2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_TILT),
    bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

// A set bit means Off and is the default, so m serves as mask, default value and first choice.
#define UNKNOWN_OFF(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")
// Several switches share a mask with Rainbow Islands but not its meaning: 0x04 set is the bonus
// life here and None there, and lives code 0x30 is 3 instead of 2. The coin inputs are active low
// here, and the list has no second player.
const InputPortTemplate input_ports_jumping[] = {
    PORT_START,
    UNKNOWN_OFF(0x01), UNKNOWN_OFF(0x02), UNKNOWN_OFF(0x04),
    label(0x08, 0x08, "Demo Sounds"), choice(0x08, "Off"), choice(0x00, "On"),
    COINS_WORLD,
    PORT_START,
    DIFFICULTY,
    label(0x04, 0x00, "Bonus Life"), choice(0x04, "100k,1000k"), choice(0x00, "None"),
    label(0x08, 0x00, "Complete Bonus"), choice(0x08, "1 Up"), choice(0x00, "None"),
    label(0x30, 0x30, "Lives"), choice(0x10, "1"), choice(0x00, "2"), choice(0x30, "3"), choice(0x20, "4"),
    UNKNOWN_OFF(0x40),
    label(0x80, 0x00, "Coin Type"), choice(0x00, "Type 1"), choice(0x80, "Type 2"),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x10, 0x10, IPT_START1), bit(0x20, 0x20, IPT_START2),
    PORT_START,
    bit(0x02, 0x02, IPT_BUTTON1), bit(0x04, 0x04, IPT_BUTTON2), bit(0x40, 0x40, IPT_JOYSTICK_RIGHT),
    bit(0x80, 0x80, IPT_JOYSTICK_LEFT),
    LIST_END,
};
#undef UNKNOWN_OFF

#undef RASTAN_PORTS
#undef RASTAN_DIPB
#undef DIFFICULTY
#undef COINS_US
#undef COINS_WORLD
#undef RASTAN_DIPA_LOW
#undef RASTAN_SYSTEM
#undef RASTAN_PLAYER

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Two files are interleaved byte by byte: n0 fills the even addresses from at, n1 the odd ones.
// The alternate flag travels in the length argument, and each length is that of one file, so a
// pair covers twice len.
#define PAIR(g, n0, n1, at, len) ROM_LOAD(g ".81." n0, at, (len) | ALT, 0), ROM_LOAD(g ".81." n1, (at) + 1, (len) | ALT, 0)
// The argument must be a string literal, since it is joined to the suffixes at compile time. The
// 64 KB Z80 file is cut in two: 0x4000 bytes at 0 for the fixed ROM, and the other 0xC000 at
// 0x10000, enough for three 16 KB windows, ending at the region size 0x1C000. In both graphics
// regions files 0 and 1 make the first half and 2 and 3 the second, the split the layouts rely on.
#define RASTAN_ROMS(g)                                                                                        \
    ROM_REGION(0x60000, MEMREGION_CPU1), PAIR(g, "0", "1", 0x00000, 0x10000), PAIR(g, "2", "3", 0x20000, 0x10000), \
        PAIR(g, "4", "5", 0x40000, 0x10000), ROM_REGION(0x1C000, MEMREGION_CPU2),                             \
        ROM_LOAD(g ".82.0", 0x00000, 0x4000, 0), ROM_CONTINUE(0x10000, 0xC000),                              \
        ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x20000, 0),              \
        ROM_LOAD(g ".89.1", 0x20000, 0x20000, 0), ROM_LOAD(g ".89.2", 0x40000, 0x20000, 0),                    \
        ROM_LOAD(g ".89.3", 0x60000, 0x20000, 0), ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),              \
        ROM_LOAD(g ".8a.0", 0x00000, 0x20000, 0), ROM_LOAD(g ".8a.1", 0x20000, 0x20000, 0),                    \
        ROM_LOAD(g ".8a.2", 0x40000, 0x20000, 0), ROM_LOAD(g ".8a.3", 0x60000, 0x20000, 0),                    \
        ROM_REGION(0x10000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0x00000, 0x10000, 0), ROM_LIST_END()

const RomModule rom_rastan[] = {RASTAN_ROMS("rastan")};
const RomModule rom_rastanu[] = {RASTAN_ROMS("rastanu")};
const RomModule rom_rastanu2[] = {RASTAN_ROMS("rastanu2")};
const RomModule rom_rastsaga[] = {RASTAN_ROMS("rastsaga")};

#undef RASTAN_ROMS
#undef PAIR
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, maker, ports)                                                           \
    extern const GameEntry driver_##name = {"rastan", parent, #name, desc, "1987", maker, &machine_rastan,    \
                                            ports, nullptr, rom_##name, GAME_NO_COCKTAIL_FLIP};

// The name argument becomes the driver_ symbol, the short name string and the rom_ table, so a new
// set needs a ROM list of the same name first. The parent entry must come before its clones, which
// take its address. The extern in the macro gives the const entries external linkage. The Japanese
// set uses the US coin table.
VORN_GAME(&driver_root, rastan, "Rastan (World)", "Taito Corporation Japan", input_ports_rastan)
VORN_GAME(&driver_rastan, rastanu, "Rastan (US set 1)", "Taito America Corporation", input_ports_rastanu)
VORN_GAME(&driver_rastan, rastanu2, "Rastan (US set 2)", "Taito America Corporation", input_ports_rastanu)
VORN_GAME(&driver_rastan, rastsaga, "Rastan Saga (Japan)", "Taito Corporation", input_ports_rastanu)

#undef VORN_GAME
