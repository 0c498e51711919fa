// Toki (1989): a 68000 at 16 MHz and the bootleg's sound board (a Z80 with
// a YM3812 and an MSM5205). Game entries, machines, maps, graphics layouts,
// input list and ROM lists.
//
// toki2's, toki3's and tokiu's program files and all of tokib's but its
// sound program have no known names and use <game>.<region>.<n>; tokib's
// graphics are one file per region. The non-bootleg sets' sound region ends
// at 0x10000: their sound bank reads a page of 0xFF.
#include "drivers/toki.h"

#include "boardvideo/toki.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/msm5205.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// Describes the Toki hardware to the emulator core as tables, from the address maps up to the five
// game entries. Each entry points at a machine, the shared input list and a ROM list, and the
// machine points at the CPU maps and at the graphics layouts that cut the loaded ROM regions into
// tiles. One set of maps, sound chips and video callbacks serves both machines, which differ only
// in their graphics layouts. The maps route accesses to the handlers that do the work at run time,
// and the write map also ties the video RAM pointers to their address ranges.
const ReadRange main_readmem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x060000, 0x06DFFF, MAP_BANK2},
    {0x06E000, 0x06E7FF, read_palette_ram_word_r},
    {0x06E800, 0x06EFFF, toki_background1_r},
    {0x06F000, 0x06F7FF, toki_background2_r},
    {0x06F800, 0x06FFFF, toki_text_r},
    {0x072000, 0x072001, watchdog_kick_r},
    {0x0C0000, 0x0C0005, toki_input_r},
    {0x0C000E, 0x0C000F, toki_ffff_r},
    {},
};
// Entries with trailing pointers tie that range's base, and where given its size, to the named
// variables, so moving a range here also moves it for the code that uses them. Sprite RAM starts
// off a round address: 0x07180E to 0x071E45 is 0x638 bytes. Sprite RAM and the scroll registers
// have no entry in the read map.
const WriteRange main_writemem[] = {
    {0x000000, 0x05FFFF, MAP_ROM},
    {0x060000, 0x06DFFF, MAP_BANK2},
    {0x06E000, 0x06E7FF, palette_ram_xbgr_word_w, &palette_ram},
    {0x06E800, 0x06EFFF, toki_background1_w, &toki_background1_ram, &toki_background1_size},
    {0x06F000, 0x06F7FF, toki_background2_w, &toki_background2_ram, &toki_background2_size},
    {0x06F800, 0x06FFFF, toki_text_w, &toki_text_ram, &toki_text_size},
    {0x071000, 0x071001, MAP_NOP},
    {0x071804, 0x071807, MAP_NOP},
    {0x07180E, 0x071E45, MAP_BANK3, &spriteram, &spriteram_size},
    {0x075000, 0x075001, toki_sound_command_w},
    {0x075004, 0x07500B, MAP_BANK4, &toki_scroll_ram},
    {0x0A002A, 0x0A002D, toki_linescroll_w},
    {},
};

// Bank 1 is a 0x4000-byte window. In the tokib list, ROM_CONTINUE puts the second half of the
// sound ROM at 0x10000, which gives two such pages beyond the Z80's 64K address space.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xEC00, 0xEC00, YM3812_status_0_r},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF800, read_sound_latch1_r},
    {},
};
// The YM3812's address and data ports each answer at two addresses, 8 bytes apart. Status is read
// at 0xEC00 only.
const WriteRange sound_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xE000, 0xE000, toki_adpcm_control_w},
    {0xE400, 0xE400, toki_adpcm_data_w},
    {0xEC00, 0xEC00, YM3812_address_0_w},
    {0xEC08, 0xEC08, YM3812_address_0_w},
    {0xEC01, 0xEC01, YM3812_data_0_w},
    {0xEC09, 0xEC09, YM3812_data_0_w},
    {0xF000, 0xF7FF, MAP_RAM},
    {},
};

constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 4;
    // Plane and pixel offsets count bits, not bytes: 0x80000 bits is byte 0x10000, where the
    // second character ROM is loaded. That ROM gives the first two planes and the first ROM the
    // other two.
    const uint32_t planes[4] = {0x80000, 0x80004, 0, 4};
    // Each byte holds four pixels of two planes, with the pixels reversed inside the nibble. Pixel
    // 0 of row 0 therefore takes bits 0x80003, 0x80007, 3 and 7.
    const uint32_t xs[8] = {3, 2, 1, 0, 11, 10, 9, 8};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    // Eight rows of 16 bits. 4096 characters of 16 bytes fill exactly the 0x10000 bytes of each
    // ROM.
    l.charincrement = 128;
    return l;
}
// Serves both sprites and background tiles, which differ only in count. At 128 bytes each, 8192
// sprites fill the 0x100000-byte region and 4096 tiles fill 0x80000.
constexpr GraphicsLayout make_tiles(uint32_t total) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 4;
    const uint32_t planes[4] = {8, 12, 0, 4};
    // The left 8 pixels of all 16 rows come first, 32 bits a row, and the right 8 start 512 bits
    // later. Pixel 8 of row 1 is therefore at 515 + 32 = 547, before its plane offset is added.
    const uint32_t xs[16] = {3, 2, 1, 0, 19, 18, 17, 16, 515, 514, 513, 512, 531, 530, 529, 528};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 32u * i;
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout spritelayout = make_tiles(8192);
constexpr GraphicsLayout tilelayout = make_tiles(4096);

// The bootleg's planes lie in separate parts of each region.
constexpr GraphicsLayout make_b_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 4;
    // Each plane is a block of 0x40000 bits, or 0x8000 bytes: 4096 characters of 8 bytes. The
    // total and these offsets must change together.
    const uint32_t planes[4] = {0xC0000, 0x80000, 0x40000, 0};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// One sprite takes 32 consecutive bytes in each plane, so 8192 of them need 0x40000 bytes a plane,
// which is the 0x200000-bit step between the plane offsets.
constexpr GraphicsLayout make_b_sprites() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 8192, l.planes = 4;
    const uint32_t planes[4] = {0x600000, 0x400000, 0x200000, 0};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    // The left 8 columns fill the first 16 bytes, one byte a row, and the right 8 columns the next
    // 16, hence the jump of 128 bits.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 128 + i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}
// Each plane of 0x20000 bytes is split again into four blocks of 0x8000, one for each 8 x 8
// quarter of the tile: top left, top right, bottom left, bottom right.
constexpr GraphicsLayout make_b_tiles() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 4096, l.planes = 4;
    const uint32_t planes[4] = {0x300000, 0x200000, 0x100000, 0};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (uint32_t i = 0; i < 8; i++) {
        // For tile 1, pixel (8, 8) in the last plane, the sum is 64 + 0x40000 + 0x80000 = 0xC0040
        // bits, or byte 0x18008 of the region.
        l.xoffset[i] = i, l.xoffset[8 + i] = 0x40000 + i;
        l.yoffset[i] = 8 * i, l.yoffset[8 + i] = 0x80000 + 8 * i;
    }
    // A 16 x 16 tile steps by only 64 bits because it takes just 8 consecutive bytes from each
    // quarter block; a larger step would skip tiles.
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout b_charlayout = make_b_chars();
constexpr GraphicsLayout b_spritelayout = make_b_sprites();
constexpr GraphicsLayout b_tilelayout = make_b_tiles();

// Each set has 16 colour codes of 16 pens, so it covers 256 palette entries: sprites from 0,
// characters from 256, and the two backgrounds from 512 and 768. Together they use all 1024
// colours.
const GraphicsDecodeEntry toki_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &tilelayout, 768, 16},
    {},
};
// Keeps the order and colour bases of toki_gfxdecodeinfo, because both machines share the same
// video callbacks and palette.
const GraphicsDecodeEntry tokib_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &b_charlayout, 256, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &b_spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &b_tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &b_tilelayout, 768, 16},
    {},
};

const YM3812Config ym3812_interface = {1, 3600000, {60}, {nullptr}};
// Names toki_adpcm_int as the chip's callback; the sound program's side of the ADPCM path is the
// pair of handlers at 0xE000 and 0xE400.
const MSM5205Config msm5205_interface = {1, 384000, {toki_adpcm_int}, {4}, {60}};

// Builds both machines so that they cannot drift apart; the flag only selects the graphics list.
constexpr MachineDescription make_machine(bool bootleg) {
    MachineDescription m;
    // toki_interrupt is set to run once a frame. At 57 frames a second the 68000 gets about
    // 280,700 cycles for each.
    m.cpu[0] = CpuSlot{CPU_M68000, 16000000, main_readmem, main_writemem, nullptr, nullptr, toki_interrupt, 1,
                       nullptr, 0, nullptr};
    // No interrupt callback is given for the Z80, so its interrupts have to be raised by other
    // code, not by this slot.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr, nullptr, 0,
                       nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 255};
    m.gfxdecodeinfo = bootleg ? tokib_gfxdecodeinfo : toki_gfxdecodeinfo;
    // Matches the palette RAM: 0x06E000 to 0x06E7FF is 0x800 bytes, or 1024 words of one colour
    // each.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = toki_video_start;
    m.vh_stop = toki_video_stop;
    m.vh_update = toki_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    m.sound[1] = SoundSlot{SOUND_MSM5205, &msm5205_interface};
    return m;
}

}  // namespace

MachineDescription machine_toki = make_machine(false);
MachineDescription machine_tokib = make_machine(true);

using namespace port_templates;

// One player's port. Inputs are active low: an idle bit reads 1 and a pressed one 0, while the two
// unused top bits read 0, so an idle port is 0x3F.
#define PLAYER(pl)                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),             \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x00, IPT_UNKNOWN), \
        bit(0x80, 0x00, IPT_UNKNOWN)

// Order matters, since ports are numbered by position: 0 is coins and starts, 1 and 2 the players,
// 3 and 4 the dip switches. A switch's second value is its default, so coinage starts at 0x1F, one
// coin for one credit.
const InputPortTemplate input_ports_toki[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2), bit(0x20, 0x00, IPT_UNKNOWN), bit(0x40, 0x00, IPT_UNKNOWN),
    bit(0x80, 0x00, IPT_UNKNOWN),
    PLAYER(IPF_PLAYER1),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    label(0x1F, 0x1F, "Coinage"), choice(0x15, "6 Coins/1 Credit"), choice(0x17, "5 Coins/1 Credit"),
    choice(0x19, "4 Coins/1 Credit"), choice(0x1B, "3 Coins/1 Credit"), choice(0x03, "8 Coins/3 Credits"),
    choice(0x1D, "2 Coins/1 Credit"), choice(0x05, "5 Coins/3 Credits"), choice(0x07, "3 Coins/2 Credits"),
    choice(0x1F, "1 Coin/1 Credit"), choice(0x09, "2 Coins/3 Credits"), choice(0x13, "1 Coin/2 Credits"),
    choice(0x11, "1 Coin/3 Credits"), choice(0x0F, "1 Coin/4 Credits"), choice(0x0D, "1 Coin/5 Credits"),
    choice(0x0B, "1 Coin/6 Credits"), choice(0x1E, "A 1/1 B 1/2"), choice(0x14, "A 2/1 B 1/3"),
    choice(0x0A, "A 3/1 B 1/5"), choice(0x00, "A 5/1 B 1/6"), choice(0x01, "Free Play"),
    label(0x20, 0x20, "Joysticks"), choice(0x20, "1"), choice(0x00, "2"),
    label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "5"),
    choice(0x00, "Infinite", IPF_CHEAT_ONLY),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x08, "50000 150000"), choice(0x00, "70000 140000 210000"),
    choice(0x0C, "70000"), choice(0x04, "100000 200000"),
    label(0x30, 0x30, "Difficulty"), choice(0x20, "Easy"), choice(0x30, "Medium"), choice(0x10, "Hard"),
    choice(0x00, "Hardest"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x80, "Demo Sounds"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

#undef PLAYER

namespace {

constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;
// Loads a file into every other byte, so two 8-bit ROMs make up the 16-bit words of the 68000.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Everything but the main program, shared by the four sets that are not the bootleg. It ends with
// ROM_LIST_END, so it must come last in a list.
#define TOKI_REST                                                                                               \
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("tokijp.008", 0x00000, 0x02000, 0x6C87C4C5),                  \
        ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("tokijp.001", 0x00000, 0x10000, 0x8AA964A2),   \
        ROM_LOAD("tokijp.002", 0x10000, 0x10000, 0x86E87E48), ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE),  \
        ROM_LOAD("toki.ob1", 0x00000, 0x80000, 0xA27A80BA), ROM_LOAD("toki.ob2", 0x80000, 0x80000, 0xFA687718), \
        ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE), ROM_LOAD("toki.bk1", 0x00000, 0x80000, 0xFDAA5F4B),     \
        ROM_REGION(0x80000, MEMREGION_GFX4 | DISPOSE), ROM_LOAD("toki.bk2", 0x00000, 0x80000, 0xD86AC664),     \
        ROM_REGION(0x20000, MEMREGION_SOUND1), ROM_LOAD("tokijp.009", 0x00000, 0x20000, 0xAE7A6B8B),           \
        ROM_REGION(0x10000, MEMREGION_USER1), ROM_LOAD("tokijp.007", 0x00000, 0x10000, 0xA67969C4), ROM_LIST_END()

// The first pair covers 0x00000 to 0x3FFFF and the second 0x40000 to 0x5FFFF. In each pair the
// file at the even address supplies the high bytes, as the 68000 is big-endian.
const RomModule rom_toki[] = {
    ROM_REGION(0x60000, MEMREGION_CPU1),
    ROM_LOAD("tokijp.006", 0x00000, 0x20000 | ALT, 0x03D726B1),
    ROM_LOAD("tokijp.004", 0x00001, 0x20000 | ALT, 0x54A45E12),
    ROM_LOAD("tokijp.005", 0x40000, 0x10000 | ALT, 0xD6A82808),
    ROM_LOAD("tokijp.003", 0x40001, 0x10000 | ALT, 0xA01A5B10),
    TOKI_REST,
};

// Pastes the game name into the array name and makes a string of it for the files: TOKI_SET(toki2)
// defines rom_toki2 and loads "toki2.81.0" onwards. The final 0 stands where a known file has its
// CRC.
#define TOKI_SET(game)                                                                                         \
    const RomModule rom_##game[] = {ROM_REGION(0x60000, MEMREGION_CPU1),                                        \
                                    ROM_LOAD(#game ".81.0", 0x00000, 0x20000 | ALT, 0),                         \
                                    ROM_LOAD(#game ".81.1", 0x00001, 0x20000 | ALT, 0),                         \
                                    ROM_LOAD(#game ".81.2", 0x40000, 0x10000 | ALT, 0),                         \
                                    ROM_LOAD(#game ".81.3", 0x40001, 0x10000 | ALT, 0), TOKI_REST};
// No semicolon follows these uses because the macro already ends with one.
TOKI_SET(toki2)
TOKI_SET(toki3)
TOKI_SET(tokiu)

const RomModule rom_tokib[] = {
    ROM_REGION(0x60000, MEMREGION_CPU1),
    ROM_LOAD("tokib.81.0", 0x00000, 0x30000 | ALT, 0),
    ROM_LOAD("tokib.81.1", 0x00001, 0x30000 | ALT, 0),
    ROM_REGION(0x18000, MEMREGION_CPU2),
    ROM_LOAD("toki.e1", 0x00000, 0x08000, 0x2832EF75),
    ROM_CONTINUE(0x10000, 0x08000),
    ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("tokib.89.0", 0x00000, 0x20000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("tokib.8a.0", 0x00000, 0x100000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("tokib.8b.0", 0x00000, 0x80000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX4 | DISPOSE),
    ROM_LOAD("tokib.8c.0", 0x00000, 0x80000, 0),
    ROM_LIST_END(),
};

#undef TOKI_SET
#undef TOKI_REST

// Used by every set except the bootleg, which carries only the cocktail flag.
constexpr uint32_t FLAGS = GAME_BROKEN | GAME_NO_COCKTAIL_FLIP;

}  // namespace

// The parent set. A const object has internal linkage by default, so extern keeps it visible to
// other files.
extern const GameEntry driver_toki = {"toki", &driver_root, "toki", "Toki (set 1)", "1989", "Tad", &machine_toki,
                                      input_ports_toki, nullptr, rom_toki, FLAGS};
extern const GameEntry driver_toki2 = {"toki", &driver_toki, "toki2", "Toki (set 2)", "1989", "Tad", &machine_toki,
                                       input_ports_toki, nullptr, rom_toki2, FLAGS};
extern const GameEntry driver_toki3 = {"toki", &driver_toki, "toki3", "Toki (set 3)", "1989", "Tad", &machine_toki,
                                       input_ports_toki, nullptr, rom_toki3, FLAGS};
extern const GameEntry driver_tokiu = {"toki", &driver_toki, "tokiu", "Toki (US)", "1989", "Tad (Fabtek license)",
                                       &machine_toki, input_ports_toki, nullptr, rom_tokiu, FLAGS};
// The only entry with an init function, and the only one to use machine_tokib, whose layouts fit
// its differently arranged graphics.
extern const GameEntry driver_tokib = {"toki", &driver_toki, "tokib", "Toki (bootleg)", "1989", "bootleg",
                                       &machine_tokib, input_ports_toki, tokib_init, rom_tokib, GAME_NO_COCKTAIL_FLIP};
