// The Neo-Geo cartridge system: the root entry `neogeo` with the system ROMs
// every game shares, the two machine descriptions (one interrupt a frame, or
// the raster machine's 261 a frame), the 68000 and Z80 maps, the standard and
// trackball input lists, and the 127 games. nam1975, ridhero and kof98 have
// their ROM lists; the others are listed and refused with the usual message.
#include "boardlogic/neogeo.h"
#include "boardlogic/pd4990a.h"
#include "boardvideo/neogeo.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ym2610.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Wires the Neo-Geo to the emulator core through tables. A game entry names a machine, an input
// list, an init function and a ROM list; the machine, built by make_neogeo, names the maps below,
// and these send each access to memory, a bank or a board handler. The 68000 uses banks 1, 3, 4
// and 9 and the Z80 banks 2 and 5 to 8, with no number shared. The first range here overlaps the
// ROM range after it, so that the 0x80 bytes of vectors can be switched separately from the
// program. Entries without a ROM list share a separate machine that refuses to start.
const ReadRange readmem[] = {
    {0x000000, 0x00007F, MAP_BANK9},  // the vector table: the system ROM's or the cartridge's
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x200000, 0x2FFFFF, MAP_BANK4},
    {0x300000, 0x300001, neogeo_controller1_r},
    {0x300080, 0x300081, neogeo_test_inputs_r},
    {0x320000, 0x320001, neogeo_status_r},
    {0x340000, 0x340001, neogeo_controller2_r},
    {0x380000, 0x380001, neogeo_start_select_r},
    {0x3C0000, 0x3C0001, neogeo_vram_data_r},
    {0x3C0002, 0x3C0003, neogeo_vram_data_r},
    {0x3C0004, 0x3C0005, neogeo_vram_modulo_r},
    {0x3C0006, 0x3C0007, neogeo_raster_counter_r},
    {0x3C000A, 0x3C000B, neogeo_vram_data_r},
    {0x400000, 0x401FFF, neogeo_palette_r},
    {0x600000, 0x61FFFF, neogeo_vram_window_r},
    {0x800000, 0x800FFF, neogeo_memory_card_r},
    {0xC00000, 0xC1FFFF, MAP_BANK3},
    {0xD00000, 0xD0FFFF, neogeo_sram_r},
    {},
};

// Many addresses mean something different here than in the read map: 0x300000 reads a controller
// but kicks the watchdog when written, and 0x320000 reads status but sends a sound command. The
// bank register at 0x2FFFF0 lies inside the window that reads through bank 4. Switches with two
// states use a pair of addresses 0x10 apart, such as 0x3A0002 for the board's vectors and 0x3A0012
// for the game's. MAP_NOP ranges accept a write and drop it. Bank 3 at 0xC00000 has no write
// range, so it is read only.
const WriteRange writemem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_BANK1},
    {0x2FFFF0, 0x2FFFFF, neogeo_program_bank_w},
    {0x300000, 0x300001, watchdog_kick_w},
    {0x320000, 0x320001, neogeo_sound_command_w},
    {0x380000, 0x380001, neogeo_controller_select_w},
    {0x380030, 0x380031, MAP_NOP},
    {0x380040, 0x380041, MAP_NOP},
    {0x380050, 0x380051, pd4990a_control_w},
    {0x380060, 0x380063, MAP_NOP},
    {0x3800E0, 0x3800E3, MAP_NOP},
    {0x3A0000, 0x3A0001, MAP_NOP},
    {0x3A0010, 0x3A0011, MAP_NOP},
    {0x3A0002, 0x3A0003, neogeo_board_vectors_w},
    {0x3A0012, 0x3A0013, neogeo_game_vectors_w},
    {0x3A000A, 0x3A000B, neogeo_board_fix_w},
    {0x3A001A, 0x3A001B, neogeo_game_fix_w},
    {0x3A000C, 0x3A000D, neogeo_sram_lock_w},
    {0x3A001C, 0x3A001D, neogeo_sram_unlock_w},
    {0x3A000E, 0x3A000F, neogeo_palette_bank1_w},
    {0x3A001E, 0x3A001F, neogeo_palette_bank0_w},
    {0x3C0000, 0x3C0001, neogeo_vram_address_w},
    {0x3C0002, 0x3C0003, neogeo_vram_data_w},
    {0x3C0004, 0x3C0005, neogeo_vram_modulo_w},
    {0x3C0006, 0x3C0007, neogeo_video_control_w},
    {0x3C0008, 0x3C000B, neogeo_irq2_position_w},
    {0x3C000C, 0x3C000D, MAP_NOP},
    {0x400000, 0x401FFF, neogeo_palette_w},
    {0x600000, 0x61FFFF, neogeo_vram_window_w},
    {0x800000, 0x800FFF, neogeo_memory_card_w},
    {0xD00000, 0xD0FFFF, neogeo_sram_w, &neogeo_sram},
    {},
};

// Below the RAM the Z80 sees 32K of fixed ROM and then four windows, each half the size of the one
// before: 16K, 8K, 4K and 2K. With the last 2K of RAM they cover the 64K address space without a
// gap. Each window has its own bank number, so one can be moved without disturbing the others.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},   {0x8000, 0xBFFF, MAP_BANK5}, {0xC000, 0xDFFF, MAP_BANK6},
    {0xE000, 0xEFFF, MAP_BANK7}, {0xF000, 0xF7FF, MAP_BANK8}, {0xF800, 0xFFFF, MAP_BANK2},  // bank 2: the RAM
    {},
};
// The banked windows count as ROM for writes, so the one ROM range runs up to 0xF7FF. RAM has to
// use bank 2 here as in the read map, or the program would not read back what it stored.
const WriteRange sound_writemem[] = {{0x0000, 0xF7FF, MAP_ROM}, {0xF800, 0xFFFF, MAP_BANK2}, {}};
// One handler takes the full 16-bit port range, because a Z80 can put a register on the upper half
// of the address during IN and OUT. This goes together with CPU_16BIT_PORTS_FLAG in the CPU slot.
const PortReadRange sound_readport[] = {{0x0000, 0xFFFF, neogeo_z80_port_r}, {}};
// Writes are also decoded by the handler and not by the table, so a new port needs a change there
// and none here.
const PortWriteRange sound_writeport[] = {{0x0000, 0xFFFF, neogeo_z80_port_w}, {}};

// The fix layer: 8 x 8, 4 planes in the low bits of each nibble.
constexpr GraphicsLayout fix_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    // A character is 8 x 8 x 4 bits = 32 bytes, so 4096 of them take 0x20000 bytes, half of the
    // 0x40000 byte GFX1 region. gfxdecodeinfo decodes the two halves as separate sets.
    l.total = 4096;
    l.planes = 4;
    // Characters are stored as four strips, each two pixels wide and eight bytes long, and the
    // strips are out of order. Columns 0 and 1 come from bytes 16 to 23, columns 2 and 3 from 24
    // to 31, columns 4 and 5 from 0 to 7, and columns 6 and 7 from 8 to 15. Within a byte, the
    // pixel at offset 4 comes before the one at offset 0.
    const uint32_t xs[8] = {132, 128, 196, 192, 4, 0, 68, 64};
    // The four bits of a pixel are adjacent, so a plane only adds 0 to 3 to the pixel's own
    // offset.
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = i;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = xs[i];
        // Going down a row moves one byte on within the same strip. The pixel at column 2, row 3
        // starts at bit 196 + 24 = 220, which lies in byte 27.
        l.yoffset[i] = 8 * i;
    }
    // 256 bits are the 32 bytes of one character, so characters follow each other with no padding.
    l.charincrement = 256;
    return l;
}
// The sprite set's placeholder: its pixels are never used (the video draws
// from the sprite region), only its colours and pen-usage array.
constexpr GraphicsLayout sprite_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    // The count can stay small because these pixels are not drawn: 20 tiles of 128 bytes read only
    // the first 2560 bytes of the region.
    l.total = 20;
    l.planes = 4;
    // Each row of eight pixels is 32 bits long, one byte for each plane, and the planes are taken
    // from the bytes in the order 3, 1, 2, 0.
    const uint32_t planes[4] = {24, 8, 16, 0};
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (uint32_t i = 0; i < 8; i++) {
        // 519 is 512 + 7, so the left eight columns come from the second 64 bytes of the tile and
        // the right eight from the first 64. Both halves run from offset 7 down to 0 within a
        // byte.
        l.xoffset[i] = 519 - i;
        l.xoffset[8 + i] = 7 - i;
    }
    // 16 rows of 32 bits make 512 bits, the size of one half, which is why the left half starts at
    // offset 512.
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 32 * i;
    // Two halves of 512 bits give 1024 bits, or 128 bytes: 16 x 16 pixels of 4 bits each.
    l.charincrement = 1024;
    return l;
}
// Both layouts are worked out at compile time and kept as named objects, because the decode table
// stores their addresses and not copies.
constexpr GraphicsLayout fixlayout = fix_layout();
constexpr GraphicsLayout spritelayout = sprite_layout();

// The first set is the cartridge's fix characters, loaded at 0; the second is the system's, which
// SFIX_ROM puts at 0x20000. Both use 16 colour codes of 16 entries from 0, so they share the first
// 256 entries with the sprites. The sprite set's 256 codes of 16 entries span the whole table of
// 4096. It points at GFX1, although the sprite files are loaded into GFX2, as only its colours and
// pen-usage array matter.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &fixlayout, 0, 16},
    {int(MEMREGION_GFX1), 0x20000, &fixlayout, 0, 16},
    {int(MEMREGION_GFX1), 0, &spritelayout, 0, 256},
    {},
};

// The flag decides three things that have to agree: the interrupt function, the number of
// interrupts a frame and the video update function. Everything else is common to both machines, so
// a change to the maps, the screen or the sound reaches both of them.
MachineDescription make_neogeo(bool raster) {
    MachineDescription m;
    // At 60 frames a second the 68000 runs 12000000 / 60 = 200000 cycles a frame. With 261
    // interrupts that leaves about 766 cycles between two of them, against one interrupt for the
    // whole frame in the other machine. The port maps are null because a 68000 has no separate
    // port space.
    m.cpu[0] = CpuSlot{CPU_M68000,
                       12000000,
                       readmem,
                       writemem,
                       nullptr,
                       nullptr,
                       raster ? neogeo_raster_interrupt : neogeo_frame_interrupt,
                       raster ? 261 : 1,
                       nullptr,
                       0,
                       nullptr};
    // No periodic interrupt is set up for the Z80: the generator is interrupt_gen_none with a
    // count of 0, so its interrupts have to be raised by the sound side itself. The clock gives it
    // about 66666 cycles a frame.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG | CPU_16BIT_PORTS_FLAG,
                       4000000,
                       sound_readmem,
                       sound_writemem,
                       sound_readport,
                       sound_writeport,
                       interrupt_gen_none,
                       0,
                       nullptr,
                       0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = neogeo_machine_init;
    m.screen_width = 320;
    m.screen_height = 256;
    // The bounds are inclusive, so 8 to 311 shows 304 columns and 16 to 239 shows 224 lines. The
    // rest of the 320 x 256 bitmap is a margin that is not displayed.
    m.visible_area = {8, 311, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // The palette window at 0x400000 is 0x2000 bytes long, which is 4096 words, one for each
    // colour. The game changes which bank it sees there through the palette bank addresses in the
    // write map.
    m.total_colors = 4096;
    m.color_table_len = 4096;
    // Colours are written by the program while it runs, through neogeo_palette_w, and no initial
    // palette function is set in this description.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = neogeo_video_start;
    m.vh_stop = neogeo_video_stop;
    // Has to follow the same flag as the interrupt function above, so that the raster update is
    // paired with the interrupts that come 261 times a frame.
    m.vh_update = raster ? neogeo_raster_video_update : neogeo_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2610, &neogeo_ym2610_interface};
    m.nvram_handler = neogeo_nvram_handler;
    return m;
}

}  // namespace

// These objects are filled at startup, as make_neogeo is an ordinary function. The game entries
// store only their addresses, so an entry does not depend on the machine having been filled first.
MachineDescription machine_neogeo = make_neogeo(false);
// Among the entries below, only ridhero uses the raster machine.
MachineDescription machine_neogeo_raster = make_neogeo(true);
// Takes the same screen size and visible area as the real machines, so those numbers have to be
// kept in step with make_neogeo.
MachineDescription machine_neogeo_unknown_roms = make_unknown_roms_machine(320, 256, {8, 311, 16, 239});

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

namespace {

// Combined with an input type to assign it to the second player. The first player has no flag,
// which is why PLAYER is given 0 for that side.
constexpr uint32_t P2 = IPF_PLAYER2;
// Put on each input of EXTRA_BUTTONS, and on nothing else in these lists.
constexpr uint32_t CHEAT = IPF_CHEAT_ONLY;

// A named input on its own key.
#define NAMED_KEY(mask, name, key) \
    bit(mask, mask, IPT_UNUSED, name), InputPortTemplate { key, 0x8000, IPT_KEYS_FOLLOW, nullptr }
// Expands to a complete port, including PORT_START, so one use in a list takes up one port number.
// All eight bits idle at 1, giving 0xFF with nothing pressed. The macros here end without a comma,
// because the list that uses them supplies it.
#define PLAYER(pl)                                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),          \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),               \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)),                            \
        bit(0x40, 0x40, IPT_BUTTON3 | (pl)), bit(0x80, 0x80, IPT_BUTTON4 | (pl))
// NAMED_KEY produces two entries, the input and then an IPT_KEYS_FOLLOW entry that carries its
// key. The second belongs to the entry just before it, so nothing may be put between them. The
// start buttons have input types of their own and need no such pair. The upper four bits are
// unknown inputs that idle at 1.
#define START_SELECT                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_START1), NAMED_KEY(0x02, "SELECT 1", 32), bit(0x04, 0x04, IPT_START2),   \
        NAMED_KEY(0x08, "SELECT 2", 33), bit(0x30, 0x30, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),          \
        bit(0x80, 0x80, IPT_UNKNOWN)
// All eight bits are used and each default is the off position, so the port reads 0xFF until a
// switch is changed. In the COMM setting bit 0x08 is set only for Off, while bits 0x30 hold the
// number counting downwards: 0x30 is 1, 0x20 is 2, 0x10 is 3 and 0x00 is 4. The values 0x28, 0x18
// and 0x08 are not offered.
#define DIPS_A                                                                                                \
    PORT_START, label(0x01, 0x01, "Test Switch"), choice(0x01, "Off"), choice(0x00, "On"),                  \
        label(0x02, 0x02, "Coin Chutes?"), choice(0x00, "1?"), choice(0x02, "2?"),                            \
        label(0x04, 0x04, "Autofire (in some games)"), choice(0x04, "Off"), choice(0x00, "On"),               \
        label(0x38, 0x38, "COMM Setting"), choice(0x38, "Off"), choice(0x30, "1"), choice(0x20, "2"),         \
        choice(0x10, "3"), choice(0x00, "4"), label(0x40, 0x40, "Free Play"), choice(0x40, "Off"),            \
        choice(0x00, "On"), label(0x80, 0x80, "Freeze"), choice(0x80, "Off"), choice(0x00, "On")
// Only the low three bits are listed here, and each idles at 1, so a coin shows up as a cleared
// bit.
#define COINS PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3)
// The defaults are Europe and Arcade, so the port reads 0x02 + 0x04 = 0x06 when untouched.
// Territory has two bits but three choices; the value 3 is not offered.
#define DIPS_B                                                                                                \
    PORT_START, label(0x03, 0x02, "Territory"), choice(0x00, "Japan"), choice(0x01, "USA"),                 \
        choice(0x02, "Europe"), label(0x04, 0x04, "Machine Mode"), choice(0x00, "Home"), choice(0x04, "Arcade")
// The lower seven bits idle at 0 and the switch at 1, so the idle value is 0x80. This is a
// different input from the Test Switch in DIPS_A, though both carry the same name.
#define TEST_PORT PORT_START, bit(0x7F, 0x00, IPT_UNKNOWN), NAMED_KEY(0x80, "Test Switch", 47)
// Unlike the other buttons these idle at 0 and read 1 when pressed. The low four bits belong to
// the first player and the high four to the second, in the same order, so player two's button 5 is
// 0x10.
#define EXTRA_BUTTONS                                                                                         \
    PORT_START, bit(0x01, 0x00, IPT_BUTTON5 | CHEAT), bit(0x02, 0x00, IPT_BUTTON6 | CHEAT),                  \
        bit(0x04, 0x00, IPT_BUTTON7 | CHEAT), bit(0x08, 0x00, IPT_BUTTON8 | CHEAT),                          \
        bit(0x10, 0x00, IPT_BUTTON5 | P2 | CHEAT), bit(0x20, 0x00, IPT_BUTTON6 | P2 | CHEAT),                \
        bit(0x40, 0x00, IPT_BUTTON7 | P2 | CHEAT), bit(0x80, 0x00, IPT_BUTTON8 | P2 | CHEAT)

// One axis takes a whole port: the mask is 0xFF and the value starts at 0x7F, the middle of the
// range. Both axes report reversed directions.
constexpr InputPortTemplate track(uint32_t type) { return bit(0xFF, 0x7F, type | IPF_REVERSE_DIRECTION); }
// A follow-on entry like the second half of NAMED_KEY, so it has to stand directly after the axis
// it sets up. Both axes share it and so have the same sensitivity and key step.
constexpr InputPortTemplate track_settings{0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(10) | ipf_key_step(20), nullptr};

}  // namespace

// A const array at namespace scope is local to its file unless it was declared extern first, so
// without this line the lists could not be named from other sources.
extern const InputPortTemplate input_ports_neogeo[], input_ports_neogeo_trackball[];

// Ports are known by their position: 0 and 1 are the players, 2 start and select, 3 the switches,
// 4 the coins, 5 territory and mode, 6 the test switch and 7 the extra buttons. Adding or moving a
// macro renumbers the ports after it.
const InputPortTemplate input_ports_neogeo[] = {
    PLAYER(0), PLAYER(P2), START_SELECT, DIPS_A, COINS, DIPS_B, TEST_PORT, EXTRA_BUTTONS, LIST_END,
};

// Ports 2 to 6 keep the numbers they have in the standard list. Port 0 becomes the horizontal
// axis, port 1 packs two buttons for each player into its upper half, and port 7 is the vertical
// axis in place of the extra buttons.
const InputPortTemplate input_ports_neogeo_trackball[] = {
    PORT_START, track(IPT_TRACKBALL_X), track_settings,
    PORT_START, bit(0x0F, 0x0F, IPT_UNKNOWN), bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_BUTTON2),
    bit(0x40, 0x40, IPT_BUTTON1 | P2), bit(0x80, 0x80, IPT_BUTTON2 | P2),
    START_SELECT, DIPS_A, COINS, DIPS_B, TEST_PORT,
    PORT_START, track(IPT_TRACKBALL_Y), track_settings,
    LIST_END,
};

// ---------------------------------------------------------------------------
// ROM lists

namespace {
// Loads a file into every other byte. A pair of files, one at an odd and one at an even offset,
// interleaves into one block twice as long: two files of 0x080000 bytes fill 0x100000.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// This and ALT are combined with the length argument of a load, not passed separately, so a length
// must not use the bits that the flags occupy.
constexpr uint32_t WORD = LOADFLAG_WORD | LOADFLAG_NO_SWAP;
constexpr uint32_t SOUND_ONLY = MEMREGION_SOUND_ONLY;

// Opens a region of its own, unlike the next two macros. Loads that follow it go into USER1 until
// another ROM_REGION appears, so a list has to finish its GFX1 files before using it.
#define BIOS_ROM ROM_REGION(0x20000, MEMREGION_USER1), ROM_LOAD("neo-geo.rom", 0x00000, 0x20000 | WORD, 0x9036d879)
// Contains only the load, so it has to come while GFX1 is the open region. The offset puts it in
// the second half, where the second entry of gfxdecodeinfo looks for it.
#define SFIX_ROM ROM_LOAD("ng-sfix.rom", 0x20000, 0x20000, 0x354029fc)
// Has to come before the cartridge's own sound program in the CPU2 region. Both load at 0, so the
// later one replaces what it covers; in the other order the system's program would win.
#define SM1_ROM ROM_LOAD("ng-sm1.rom", 0x00000, 0x20000, 0x97cf998b)

// Holds just the three system files and has no CPU1 region, as there is no cartridge program. The
// game lists repeat the same files through the macros, with the cartridge's files added around
// them.
const RomModule rom_neogeo[] = {
    BIOS_ROM,
    ROM_REGION(0x40000, MEMREGION_CPU2), SM1_ROM,
    ROM_REGION(0x40000, MEMREGION_GFX1), SFIX_ROM,
    ROM_LIST_END(),
};

}  // namespace

// Gives the three lists external linkage before their definitions, as is done above for the input
// lists.
extern const RomModule rom_nam1975[], rom_ridhero[], rom_kof98[];

// The program fills half of its 0x100000 byte region. The sound program covers the first 0x10000
// bytes of the system's, whose second half stays in place behind it. Sprite files come in pairs
// with the odd-numbered file at the odd offset, and each pair fills 0x100000 bytes, so three pairs
// make up the 0x300000 byte region. The samples are split over two sound regions.
const RomModule rom_nam1975[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("nam_p1.rom", 0x000000, 0x080000 | WORD, 0xcc9fc951),
    ROM_REGION(0x40000, MEMREGION_GFX1),
    ROM_LOAD("nam_s1.rom", 0x000000, 0x10000, 0x8ded55a5),
    SFIX_ROM,
    BIOS_ROM,
    ROM_REGION(0x40000, MEMREGION_CPU2),
    SM1_ROM,
    ROM_LOAD("nam_m1.rom", 0x00000, 0x10000, 0xcd088502),
    ROM_REGION(0x80000, MEMREGION_SOUND1 | SOUND_ONLY),
    ROM_LOAD("nam_v11.rom", 0x000000, 0x080000, 0xa7c3d5e5),
    ROM_REGION(0x180000, MEMREGION_SOUND2 | SOUND_ONLY),
    ROM_LOAD("nam_v21.rom", 0x000000, 0x080000, 0x55e670b3),
    ROM_LOAD("nam_v22.rom", 0x080000, 0x080000, 0xab0d8368),
    ROM_LOAD("nam_v23.rom", 0x100000, 0x080000, 0xdf468e28),
    ROM_REGION(0x300000, MEMREGION_GFX2),
    ROM_LOAD("nam_c1.rom", 0x000001, 0x080000 | ALT, 0x32ea98e1),
    ROM_LOAD("nam_c2.rom", 0x000000, 0x080000 | ALT, 0xcbc4064c),
    ROM_LOAD("nam_c3.rom", 0x100001, 0x080000 | ALT, 0x0151054c),
    ROM_LOAD("nam_c4.rom", 0x100000, 0x080000 | ALT, 0x0a32570d),
    ROM_LOAD("nam_c5.rom", 0x200001, 0x080000 | ALT, 0x90b74cc2),
    ROM_LOAD("nam_c6.rom", 0x200000, 0x080000 | ALT, 0xe62bed58),
    ROM_LIST_END(),
};

// Here one file holds both halves of the program: its first 0x40000 bytes go to the odd addresses
// and ROM_CONTINUE places the rest at the even ones. The sprite files are also cut in two, with
// the first half in the lower megabyte and the second half 0x100000 further on, and without
// interleaving. The region is therefore arranged differently from the other two games', and the
// entry names neogeo_init_shuffled_sprites instead of neogeo_driver_init.
const RomModule rom_ridhero[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("n046001a.038", 0x000001, 0x040000 | ALT, 0xdabfac95),
    ROM_CONTINUE(0x000000, 0x040000 | ALT),
    ROM_REGION(0x40000, MEMREGION_GFX1),
    ROM_LOAD("n046001a.378", 0x000000, 0x10000, 0x197d1a28),
    SFIX_ROM,
    BIOS_ROM,
    ROM_REGION(0x40000, MEMREGION_CPU2),
    SM1_ROM,
    ROM_LOAD("n046001a.478", 0x00000, 0x10000, 0xf7196558),
    ROM_REGION(0x100000, MEMREGION_SOUND1 | SOUND_ONLY),
    ROM_LOAD("n046001a.178", 0x000000, 0x080000, 0xcdf74a42),
    ROM_LOAD("n046001a.17c", 0x080000, 0x080000, 0xe2fd2371),
    ROM_REGION(0x200000, MEMREGION_SOUND2 | SOUND_ONLY),
    ROM_LOAD("n046001a.278", 0x000000, 0x080000, 0x94092bce),
    ROM_LOAD("n046001a.27c", 0x080000, 0x080000, 0x4e2cd7c3),
    ROM_LOAD("n046001b.278", 0x100000, 0x080000, 0x069c71ed),
    ROM_LOAD("n046001b.27c", 0x180000, 0x080000, 0x89fbb825),
    ROM_REGION(0x200000, MEMREGION_GFX2),
    ROM_LOAD("n046001a.538", 0x000000, 0x40000, 0x24096241),
    ROM_CONTINUE(0x100000, 0x40000),
    ROM_LOAD("n046001a.53c", 0x040000, 0x40000, 0x7026a3a2),
    ROM_CONTINUE(0x140000, 0x40000),
    ROM_LOAD("n046001a.638", 0x080000, 0x40000, 0xdf6a5b00),
    ROM_CONTINUE(0x180000, 0x40000),
    ROM_LOAD("n046001a.63c", 0x0C0000, 0x40000, 0x15220d51),
    ROM_CONTINUE(0x1C0000, 0x40000),
    ROM_LIST_END(),
};

// The first program file fills the 68000's fixed megabyte. The second lies from 0x100000 on in the
// region, beyond that range, and its 0x400000 bytes make four banks the size of the window at
// 0x200000. The fix file is 0x20000 bytes long and ends just where SFIX_ROM begins, and the sound
// program covers the system's completely. All samples are in one sound region. Each sprite pair
// fills 0x1000000 bytes, so four pairs fill the region.
const RomModule rom_kof98[] = {
    ROM_REGION(0x500000, MEMREGION_CPU1),
    ROM_LOAD("kof98_p1.rom", 0x000000, 0x100000 | WORD, 0x61ac868a),
    ROM_LOAD("kof98_p2.rom", 0x100000, 0x400000 | WORD, 0x980aba4c),
    ROM_REGION(0x40000, MEMREGION_GFX1),
    ROM_LOAD("kof98_s1.rom", 0x000000, 0x20000, 0x7f7b4805),
    SFIX_ROM,
    BIOS_ROM,
    ROM_REGION(0x40000, MEMREGION_CPU2),
    SM1_ROM,
    ROM_LOAD("kof98_m1.rom", 0x00000, 0x40000, 0x4e7a6b1b),
    ROM_REGION(0x1000000, MEMREGION_SOUND1 | SOUND_ONLY),
    ROM_LOAD("kof98_v1.rom", 0x000000, 0x400000, 0xb9ea8051),
    ROM_LOAD("kof98_v2.rom", 0x400000, 0x400000, 0xcc11106e),
    ROM_LOAD("kof98_v3.rom", 0x800000, 0x400000, 0x044ea4e1),
    ROM_LOAD("kof98_v4.rom", 0xC00000, 0x400000, 0x7985ea30),
    ROM_REGION(0x4000000, MEMREGION_GFX2),
    ROM_LOAD("kof98_c1.rom", 0x0000001, 0x800000 | ALT, 0xe564ecd6),
    ROM_LOAD("kof98_c2.rom", 0x0000000, 0x800000 | ALT, 0xbd959b60),
    ROM_LOAD("kof98_c3.rom", 0x1000001, 0x800000 | ALT, 0x22127b4f),
    ROM_LOAD("kof98_c4.rom", 0x1000000, 0x800000 | ALT, 0x0b4fa044),
    ROM_LOAD("kof98_c5.rom", 0x2000001, 0x800000 | ALT, 0x9d10bed3),
    ROM_LOAD("kof98_c6.rom", 0x2000000, 0x800000 | ALT, 0xda07b6a2),
    ROM_LOAD("kof98_c7.rom", 0x3000001, 0x800000 | ALT, 0xf6d7a38a),
    ROM_LOAD("kof98_c8.rom", 0x3000000, 0x800000 | ALT, 0xc823e045),
    ROM_LIST_END(),
};

// ---------------------------------------------------------------------------
// Game entries

// The root entry: not a game and not listed; every original names it as its
// parent.
extern const GameEntry driver_neogeo = {"neogeo", &driver_root, "neogeo", "Neo-Geo", "1990", "SNK", &machine_neogeo,
                                        input_ports_neogeo, neogeo_driver_init, rom_neogeo, GAME_NOT_A_GAME};

// The declaration gives the const entry external linkage and the definition then keeps it. Pasting
// the name after driver_ makes a valid identifier even when it starts with a digit, as in 2020bb
// and 3countb. The closing semicolon is part of the macro, so its uses have none.
#define NEOGEO_GAME(name, parent, desc, year, maker, machine, ports, init, rom, flags)                        \
    extern const GameEntry driver_##name;                                                                     \
    const GameEntry driver_##name = {"neogeo", parent, #name, desc, year, maker, &machine, ports, init, rom, flags};

// Machine, init function and ROM list change together: nam1975, ridhero and kof98 have all three,
// while the other entries pair the unknown-ROMs machine with two null pointers. Originals name
// driver_neogeo as their parent. A clone names its original, as maglordh does with maglord, and
// has to come after it because the address must already be declared. irrmaze is the one entry that
// takes the trackball list. The position of an entry otherwise has no effect on its contents.
NEOGEO_GAME(nam1975, &driver_neogeo, "NAM-1975", "1990", "SNK",
            machine_neogeo, input_ports_neogeo, neogeo_driver_init, rom_nam1975, 0)
NEOGEO_GAME(bstars, &driver_neogeo, "bstars", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(tpgolf, &driver_neogeo, "tpgolf", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(mahretsu, &driver_neogeo, "mahretsu", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(maglord, &driver_neogeo, "Magician Lord (set 1)", "1990", "Alpha Denshi Co",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(maglordh, &driver_maglord, "Magician Lord (set 2)", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(ridhero, &driver_neogeo, "Riding Hero", "1990", "SNK",
            machine_neogeo_raster, input_ports_neogeo, neogeo_init_shuffled_sprites, rom_ridhero, 0x100)
NEOGEO_GAME(alpham2, &driver_neogeo, "alpham2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(ncombat, &driver_neogeo, "ncombat", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(cyberlip, &driver_neogeo, "cyberlip", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(superspy, &driver_neogeo, "superspy", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(mutnat, &driver_neogeo, "mutnat", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(kotm, &driver_neogeo, "King of the Monsters", "1991", "SNK",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(sengoku, &driver_neogeo, "sengoku", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(sengokh, &driver_sengoku, "Sengoku / Sengoku Denshou (set 2)", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(burningf, &driver_neogeo, "burningf", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(burningh, &driver_burningf, "Burning Fight (set 2)", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(lbowling, &driver_neogeo, "lbowling", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(gpilots, &driver_neogeo, "gpilots", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(joyjoy, &driver_neogeo, "joyjoy", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(bjourney, &driver_neogeo, "bjourney", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(quizdais, &driver_neogeo, "quizdais", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(lresort, &driver_neogeo, "lresort", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(eightman, &driver_neogeo, "eightman", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(minasan, &driver_neogeo, "minasan", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(legendos, &driver_neogeo, "legendos", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(2020bb, &driver_neogeo, "2020bb", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(2020bbh, &driver_2020bb, "2020 Super Baseball (set 2)", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(socbrawl, &driver_neogeo, "socbrawl", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(roboarmy, &driver_neogeo, "roboarmy", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(fatfury1, &driver_neogeo, "fatfury1", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(fbfrenzy, &driver_neogeo, "fbfrenzy", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(bakatono, &driver_neogeo, "bakatono", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(crsword, &driver_neogeo, "crsword", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(trally, &driver_neogeo, "trally", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(kotm2, &driver_neogeo, "kotm2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(sengoku2, &driver_neogeo, "sengoku2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(bstars2, &driver_neogeo, "bstars2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(quizdai2, &driver_neogeo, "quizdai2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(3countb, &driver_neogeo, "3countb", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(aof, &driver_neogeo, "aof", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(samsho, &driver_neogeo, "samsho", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(tophuntr, &driver_neogeo, "tophuntr", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(fatfury2, &driver_neogeo, "fatfury2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(janshin, &driver_neogeo, "janshin", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(androdun, &driver_neogeo, "androdun", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(ncommand, &driver_neogeo, "ncommand", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(viewpoin, &driver_neogeo, "viewpoin", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(ssideki, &driver_neogeo, "ssideki", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(wh1, &driver_neogeo, "wh1", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(kof94, &driver_neogeo, "kof94", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(aof2, &driver_neogeo, "aof2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(wh2, &driver_neogeo, "wh2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(fatfursp, &driver_neogeo, "fatfursp", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(savagere, &driver_neogeo, "savagere", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(fightfev, &driver_neogeo, "fightfev", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(ssideki2, &driver_neogeo, "ssideki2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(spinmast, &driver_neogeo, "spinmast", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(samsho2, &driver_neogeo, "samsho2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(wh2j, &driver_neogeo, "wh2j", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(wjammers, &driver_neogeo, "wjammers", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(karnovr, &driver_neogeo, "karnovr", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(gururin, &driver_neogeo, "gururin", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(pspikes2, &driver_neogeo, "pspikes2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(fatfury3, &driver_neogeo, "fatfury3", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(panicbom, &driver_neogeo, "panicbom", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(aodk, &driver_neogeo, "aodk", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(sonicwi2, &driver_neogeo, "sonicwi2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(zedblade, &driver_neogeo, "zedblade", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(galaxyfg, &driver_neogeo, "galaxyfg", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(strhoop, &driver_neogeo, "strhoop", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(quizkof, &driver_neogeo, "quizkof", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(ssideki3, &driver_neogeo, "ssideki3", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(doubledr, &driver_neogeo, "Double Dragon (Neo Geo)", "1995", "Technos",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(pbobble, &driver_neogeo, "pbobble", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(kof95, &driver_neogeo, "kof95", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(tws96, &driver_neogeo, "tws96", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(samsho3, &driver_neogeo, "samsho3", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(stakwin, &driver_neogeo, "stakwin", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(pulstar, &driver_neogeo, "pulstar", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(whp, &driver_neogeo, "whp", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(kabukikl, &driver_neogeo, "kabukikl", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(neobombe, &driver_neogeo, "neobombe", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(gowcaizr, &driver_neogeo, "gowcaizr", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(rbff1, &driver_neogeo, "rbff1", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(aof3, &driver_neogeo, "aof3", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(sonicwi3, &driver_neogeo, "sonicwi3", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(turfmast, &driver_neogeo, "turfmast", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(mslug, &driver_neogeo, "mslug", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(puzzledp, &driver_neogeo, "puzzledp", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(mosyougi, &driver_neogeo, "mosyougi", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(marukodq, &driver_neogeo, "marukodq", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(neomrdo, &driver_neogeo, "neomrdo", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(sdodgeb, &driver_neogeo, "sdodgeb", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(goalx3, &driver_neogeo, "goalx3", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(overtop, &driver_neogeo, "overtop", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(neodrift, &driver_neogeo, "neodrift", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(kof96, &driver_neogeo, "kof96", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(ssideki4, &driver_neogeo, "ssideki4", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(kizuna, &driver_neogeo, "kizuna", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(ninjamas, &driver_neogeo, "ninjamas", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(ragnagrd, &driver_neogeo, "ragnagrd", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(pgoal, &driver_neogeo, "pgoal", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(magdrop2, &driver_neogeo, "magdrop2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(samsho4, &driver_neogeo, "samsho4", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(rbffspec, &driver_neogeo, "rbffspec", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(twinspri, &driver_neogeo, "twinspri", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(wakuwak7, &driver_neogeo, "wakuwak7", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(stakwin2, &driver_neogeo, "stakwin2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(breakers, &driver_neogeo, "breakers", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(miexchng, &driver_neogeo, "miexchng", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(kof97, &driver_neogeo, "kof97", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(magdrop3, &driver_neogeo, "magdrop3", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(lastblad, &driver_neogeo, "lastblad", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(puzzldpr, &driver_puzzledp, "Puzzle De Pon R", "1997", "Taito (Visco license)",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)
NEOGEO_GAME(irrmaze, &driver_neogeo, "The Irritating Maze / Ultra Denryu Iraira Bou", "1997", "SNK / Saurus",
            machine_neogeo_unknown_roms, input_ports_neogeo_trackball, nullptr, nullptr, 0)
NEOGEO_GAME(popbounc, &driver_neogeo, "popbounc", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(shocktro, &driver_neogeo, "shocktro", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(blazstar, &driver_neogeo, "blazstar", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(rbff2, &driver_neogeo, "rbff2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(mslug2, &driver_neogeo, "mslug2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(kof98, &driver_neogeo, "kof98", "????", "<unknown>",
            machine_neogeo, input_ports_neogeo, neogeo_driver_init, rom_kof98, 0x100)
NEOGEO_GAME(lastbld2, &driver_neogeo, "lastbld2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(neocup98, &driver_neogeo, "neocup98", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(breakrev, &driver_breakers, "Breakers Revenge", "1998", "Visco",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(shocktr2, &driver_neogeo, "shocktr2", "????", "<unknown>",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0x100)
NEOGEO_GAME(flipshot, &driver_neogeo, "Battle Flip Shot", "1998", "Visco",
            machine_neogeo_unknown_roms, input_ports_neogeo, nullptr, nullptr, 0)

#undef NEOGEO_GAME
