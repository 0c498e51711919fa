// The Black Tiger board: a main Z80 at 4 MHz driving its video through I/O
// ports, with a 16 KB ROM bank and an IRQ once a frame; a sound Z80 at 3 MHz
// interrupted by the first of its two YM2203s; a palette in RAM; a 16 KB
// background RAM behind a 4 KB window; sprites and characters. Game entries,
// the machine, maps, graphics layouts, ROM lists and the input ports. No file
// names or checksums are known: the files follow the <game>.<region>.<n>
// scheme and are checked by length.
#include "drivers/blktiger.h"

#include "boardvideo/blktiger.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Describes the board as tables, which make_blktiger and the game entries tie together. The main
// CPU controls ROM banking, scrolling and the screen through its write ports, while characters,
// colours, palette and sprites sit in memory whose base pointers the write map names. A command
// written to port 0x00 goes into a latch that the sound CPU reads at 0xC800. The four games share
// one machine and one input list and differ in their ROM files.
void port_nop_w(uint32_t, uint32_t) {}

// One RAM row from 0xD000 up serves reads of the character, colour, palette, work and sprite
// areas, which the write map has to split because several of them need a handler.
const ReadRange blktiger_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xCFFF, blktiger_bgvideoram_r},
    {0xD000, 0xFFFF, MAP_RAM},
    {},
};

// The palette is stored in two halves: low bytes at 0xD800 and high bytes 0x400 further on, so a
// colour's two bytes share the same offset. The 0x400 offsets match the machine's 1024 colours.
// The background window has a handler in both directions, as it shows one 4 KB part of the larger
// background RAM.
const WriteRange blktiger_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, blktiger_bgvideoram_w, &blktiger_window_base, &blktiger_window_size},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xDBFF, palette_ram_xbrg_lo_w, &palette_ram},
    {0xDC00, 0xDFFF, palette_ram_xbrg_hi_w, &palette_ram_upper},
    {0xE000, 0xFDFF, MAP_RAM},
    {0xFE00, 0xFFFF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};

// Port n reads input port n, so the order of the PORT_START blocks in input_ports_blktiger fixes
// what the program sees at each number.
const PortReadRange blktiger_readport[] = {
    {0x00, 0x00, read_input_port_0_r}, {0x01, 0x01, read_input_port_1_r}, {0x02, 0x02, read_input_port_2_r},
    {0x03, 0x03, read_input_port_3_r}, {0x04, 0x04, read_input_port_4_r}, {0x05, 0x05, read_input_port_5_r},
    {},
};

// Scroll positions take two ports each, and one handler serves both, telling them apart by its
// offset of 0 or 1. The bank written to port 0x01 selects what the CPU sees at 0x8000, and the one
// written to 0x0D moves the window at 0xC000.
const PortWriteRange blktiger_writeport[] = {
    {0x00, 0x00, write_sound_latch1_w},
    {0x01, 0x01, blktiger_bankswitch_w},
    {0x04, 0x04, blktiger_video_control_w},
    {0x06, 0x06, watchdog_kick_w},
    {0x07, 0x07, port_nop_w},
    {0x08, 0x09, blktiger_scrollx_w},
    {0x0A, 0x0B, blktiger_scrolly_w},
    {0x0C, 0x0C, blktiger_video_enable_w},
    {0x0D, 0x0D, blktiger_bgvideoram_bank_w},
    {0x0E, 0x0E, blktiger_screen_layout_w},
    {},
};

// The two YM2203s sit side by side, the first at 0xE000-0xE001 and the second at 0xE002-0xE003,
// each with status before data.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xC800, read_sound_latch1_r},
    {0xE000, 0xE000, YM2203_status_0_r},
    {0xE001, 0xE001, YM2203_data_0_r},
    {0xE002, 0xE002, YM2203_status_1_r},
    {0xE003, 0xE003, YM2203_data_1_r},
    {},
};

// The command latch has no row here: the main CPU fills it and this CPU just reads it.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, YM2203_address_0_w},
    {0xE001, 0xE001, YM2203_data_0_w},
    {0xE002, 0xE002, YM2203_address_1_w},
    {0xE003, 0xE003, YM2203_data_1_w},
    {},
};

// Planes (high to low) at the given bit offsets; pixels in groups of four
// bits, two groups a byte pair, the second eight pixels 256 bits on; rows 16
// bits apart.
constexpr GraphicsLayout make_layout(uint16_t size, uint16_t planes) {
    // Serves 8-pixel characters with two planes and 16-pixel cells with four. At most four planes
    // are possible, since offsets4 has four entries.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = 2048;
    l.planes = planes;
    // 0x100000 bits are 0x20000 bytes, half of a 0x40000 region, so the first two planes come from
    // files 2 and 3 and the other two from files 0 and 1.
    const uint32_t offsets4[] = {0x100004, 0x100000, 4, 0};
    // Two-plane cells need their own offsets, 4 and then 0: the first two entries of offsets4
    // would point far past the 0x8000 bytes of the character region.
    for (uint32_t p = 0; p < planes; p++) l.planeoffset[p] = planes == 2 ? 4 - 4 * p : offsets4[p];
    for (uint32_t i = 0; i < size; i++) {
        // Pixel 5 gives 0 + 8 + 1 = bit 9; pixel 13 gives 256 + 8 + 1 = bit 265, in the right
        // half, which follows the 16 rows of the left half.
        l.xoffset[i] = (i / 8) * 256 + ((i / 4) % 2) * 8 + i % 4;
        l.yoffset[i] = 16 * i;
    }
    // Counts two bits a pixel even for four planes, because the other two planes lie in the other
    // half of the region. A 16-pixel cell is 512 bits or 64 bytes, and 2048 of them fill 0x20000
    // bytes; characters take 16 bytes each and fill 0x8000.
    l.charincrement = static_cast<uint32_t>(size) * size * 2;
    return l;
}
constexpr GraphicsLayout charlayout = make_layout(8, 2);
constexpr GraphicsLayout spritelayout = make_layout(16, 4);

// The colour ranges do not overlap: GFX2 uses 0-255 (16 sets of 16), GFX3 512-639 (8 sets of 16)
// and the characters 768-895 (32 sets of 4).
const GraphicsDecodeEntry blktiger_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 768, 32},
    {static_cast<int>(MEMREGION_GFX2), 0, &spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 512, 8},
    {},
};

// The interrupt handler is attached to the first chip; the second has a null handler.
const YM2203Config ym2203_interface = {{2, 3579545, {0x000F000F, 0x000F000F}, {}, {}, {}, {}},
                                       {blktiger_ym2203_irq, nullptr}};

// The fields not assigned here keep the defaults of MachineDescription.
constexpr MachineDescription make_blktiger() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, blktiger_readmem, blktiger_writemem, blktiger_readport, blktiger_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    // This CPU has no frame interrupt, hence the null handler and the count 0: its interrupts come
    // from blktiger_ym2203_irq.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 1500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = blktiger_gfxdecodeinfo;
    m.total_colors = 1024;
    // As long as the palette itself, so the colour ranges in blktiger_gfxdecodeinfo fit inside it;
    // the highest entry they use is 895.
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    m.vh_start = blktiger_video_start;
    m.vh_stop = blktiger_video_stop;
    m.vh_update = blktiger_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

}  // namespace

// Shared by the four game entries, so changing a field changes it for each of them.
MachineDescription machine_blktiger = make_blktiger();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Fills a whole port with active-low inputs. The flag is 0 for player 1 and P2 for player 2, and
// it is left off the two unknown bits.
#define BLKTIGER_PLAYER(f)                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (f)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (f)),         \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (f)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (f)),                    \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f)), bit(0x40, 0x40, IPT_UNKNOWN), \
        bit(0x80, 0x80, IPT_UNKNOWN)
// mask / 7 turns a three-bit mask into the weight of its lowest bit: 0x07 gives 1 and 0x38 gives
// 8. So "1 Coin/3 Credits" is 0x05 for coin A and 0x28 for coin B. The mask must be three adjacent
// bits, and s a string literal, since it is joined to "Coin ".
#define COINAGE(mask, s)                                                                                       \
    label(mask, mask, "Coin " s), choice(0x00 * (mask / 7), "4 Coins/1 Credit"),                                \
        choice(0x01 * (mask / 7), "3 Coins/1 Credit"), choice(0x02 * (mask / 7), "2 Coins/1 Credit"),           \
        choice(0x07 * (mask / 7), "1 Coin/1 Credit"), choice(0x06 * (mask / 7), "1 Coin/2 Credits"),            \
        choice(0x05 * (mask / 7), "1 Coin/3 Credits"), choice(0x04 * (mask / 7), "1 Coin/4 Credits"),           \
        choice(0x03 * (mask / 7), "1 Coin/5 Credits")

// The defaults make the coinage port read 0xFF and the next one 0x7F, where the clear bit 7 means
// an upright cabinet. Settings do not simply count upwards: difficulty falls from 0x1C (easiest)
// to 0x00 (hardest), and for lives 0x02 means 2 but 0x01 means 5.
const InputPortTemplate input_ports_blktiger[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_COIN3),
    bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    BLKTIGER_PLAYER(0),
    BLKTIGER_PLAYER(P2),
    PORT_START,
    COINAGE(0x07, "A"), COINAGE(0x38, "B"),
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),
    choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "5"), choice(0x00, "7"),
    label(0x1C, 0x1C, "Difficulty"), choice(0x1C, "1 (Easiest)"), choice(0x18, "2"), choice(0x14, "3"),
    choice(0x10, "4"), choice(0x0C, "5 (Normal)"), choice(0x08, "6"), choice(0x04, "7"), choice(0x00, "8 (Hardest)"),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x80, "Cocktail"),
    PORT_START,
    label(0x01, 0x01, "Freeze"), choice(0x01, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef BLKTIGER_PLAYER
#undef COINAGE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

// Fills a 0x40000 region with four files in a row. Their order matters, because make_layout takes
// two planes from the first two files and two from the last two.
#define FOUR_64K(g, r)                                                                                    \
    ROM_LOAD(g "." r ".0", 0x00000, 0x10000, 0), ROM_LOAD(g "." r ".1", 0x10000, 0x10000, 0),             \
        ROM_LOAD(g "." r ".2", 0x20000, 0x10000, 0), ROM_LOAD(g "." r ".3", 0x30000, 0x10000, 0)
// File 0 is the fixed ROM below 0x8000. The banked files start at 0x10000, leaving a gap, and
// their 0x40000 bytes make sixteen 16 KB banks. The argument is joined to the suffixes, so it must
// be a string literal.
#define BLKTIGER_ROMS(g)                                                                                   \
    ROM_REGION(0x50000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x8000, 0),                         \
        ROM_LOAD(g ".81.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".81.2", 0x20000, 0x10000, 0),                \
        ROM_LOAD(g ".81.3", 0x30000, 0x10000, 0), ROM_LOAD(g ".81.4", 0x40000, 0x10000, 0),                \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0),                      \
        ROM_REGION(0x8000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x8000, 0),   \
        ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), FOUR_64K(g, "8a"),                       \
        ROM_REGION(0x40000, MEMREGION_GFX3 | MEMREGION_DISPOSE), FOUR_64K(g, "8b"),                       \
        ROM_REGION(0x0400, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x000, 0x100, 0),                         \
        ROM_LOAD(g ".91.1", 0x100, 0x100, 0), ROM_LOAD(g ".91.2", 0x200, 0x100, 0),                        \
        ROM_LOAD(g ".91.3", 0x300, 0x100, 0), ROM_LIST_END()

// The array names follow the game names, because VORN_GAME builds rom_##name from them.
const RomModule rom_blktiger[] = {BLKTIGER_ROMS("blktiger")};
const RomModule rom_bktigerb[] = {BLKTIGER_ROMS("bktigerb")};
const RomModule rom_blkdrgon[] = {BLKTIGER_ROMS("blkdrgon")};
const RomModule rom_blkdrgnb[] = {BLKTIGER_ROMS("blkdrgnb")};

#undef BLKTIGER_ROMS
#undef FOUR_64K

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_blktiger;

// Takes a bare game name and makes from it the entry's identifier, its name string and the
// reference to its ROM list. The extern gives the const entry external linkage.
#define VORN_GAME(parent, name, desc, maker)                                                                   \
    extern const GameEntry driver_##name = {"blktiger", parent, #name, desc, "1987", maker, &machine_blktiger, \
                                            input_ports_blktiger, nullptr, rom_##name, 0};

// Comes first as the parent of the other three, which refer to driver_blktiger.
VORN_GAME(&driver_root, blktiger, "Black Tiger", "Capcom")
VORN_GAME(&driver_blktiger, bktigerb, "Black Tiger (bootleg)", "bootleg")
VORN_GAME(&driver_blktiger, blkdrgon, "Black Dragon", "Capcom")
VORN_GAME(&driver_blktiger, blkdrgnb, "Black Dragon (bootleg)", "bootleg")

#undef VORN_GAME
