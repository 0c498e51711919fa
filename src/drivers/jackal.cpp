// Jackal board: two M6809s at 2 MHz. The main CPU runs the game, owns the
// video RAM and sees one of two pages of its RAM (0x0020-0x2FFF and,
// separately, 0x3000-0x3FFF) and one of two ROM windows at 0x4000; the
// second CPU plays a stereo YM2151, writes the palette RAM and shares the
// work RAM of page 0. No checksums are known for these files; the loader
// checks their names and lengths.
#include "drivers/jackal.h"

#include "boardvideo/jackal.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/ym2151.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Address tables send each CPU's accesses to fixed RAM and ROM or to small handlers that add the
// current page to an offset in the main CPU's memory region. A write to 0x001C picks the pages,
// which hold until the next such write or machine init. The second CPU has its own pair of
// handlers onto the main CPU's page 0, whichever page the main CPU is using. One builder makes
// both machines, which differ only in how their graphics are decoded, and the game entries at the
// end tie a machine, the input list and a ROM list together.
uint8_t jackal_irq_enable = 0;
uint32_t jackal_ram_page = 0, jackal_sprite_page = 0;

namespace {

// Distance from page 0 to page 1 in the main CPU's region. Page 1 lies above the 64K the CPU can
// address, so it is reached only through the handlers and the ROM bank.
constexpr uint32_t PAGE1 = 0x10000;

// The main CPU's region when it holds both pages, else null.
uint8_t* main_memory() {
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    // The size test covers the top of page 1: the highest offset in use is below 0x10000 +
    // 0x10000, so callers need no bounds check of their own.
    return m && memory_region_size(MEMREGION_CPU1) >= 0x20000 ? m : nullptr;
}

uint32_t paged_r(uint32_t page, uint32_t at) {
    const uint8_t* m = main_memory();
    // Without a full region a read gives 0xFF, and the matching write below is dropped, so the
    // handlers can run before a game is loaded.
    return m ? m[page + at] : 0xFF;
}

void paged_w(uint32_t page, uint32_t at, uint32_t data) {
    if (uint8_t* m = main_memory()) m[page + at] = static_cast<uint8_t>(data);
}

// Handler offsets count from the start of the mapped range, so each handler adds that start back.
// CPU address 0x0025 arrives as offset 5 and becomes page + 0x25.
uint32_t jackal_paged_scroll_r(uint32_t offset) { return paged_r(jackal_ram_page, 0x20 + (offset & 0x3F)); }
void jackal_paged_scroll_w(uint32_t offset, uint32_t data) { paged_w(jackal_ram_page, 0x20 + (offset & 0x3F), data); }
// The range starts at 0x60, not at a power of two, so the base is added after masking. The last
// mapped address, 0x1FFF, arrives as 0x1F9F and comes out as 0x60 + 0x1F9F = 0x1FFF.
uint32_t jackal_paged_work_r(uint32_t offset) { return paged_r(jackal_ram_page, 0x60 + (offset & 0x1FFF)); }
void jackal_paged_work_w(uint32_t offset, uint32_t data) { paged_w(jackal_ram_page, 0x60 + (offset & 0x1FFF), data); }
uint32_t jackal_paged_video_r(uint32_t offset) { return paged_r(jackal_ram_page, 0x2000 + (offset & 0xFFF)); }
void jackal_paged_video_w(uint32_t offset, uint32_t data) {
    // Masked first, because the dirty test below and the store both use the same offset.
    offset &= 0xFFF;
    // The video draws page 0, but a write of either page marks its cell.
    if (offset < 0x800 && video_dirty_cells) video_dirty_cells[offset & 0x3FF] = 1;
    // The first two 0x400-byte blocks describe the same cells, so address 0x2412, offset 0x412,
    // marks cell 0x12 just as 0x2012 does. Bytes from 0x2800 up are stored without marking a cell.
    paged_w(jackal_ram_page, 0x2000 + offset, data);
}
uint32_t jackal_paged_sprite_r(uint32_t offset) { return paged_r(jackal_sprite_page, 0x3000 + (offset & 0xFFF)); }
void jackal_paged_sprite_w(uint32_t offset, uint32_t data) {
    paged_w(jackal_sprite_page, 0x3000 + (offset & 0xFFF), data);
}

// Page 0 is fixed here, so the second CPU sees the main CPU's writes to this range only when they
// were made with RAM page 0 selected. Its address 0x6060 is the main CPU's 0x0060.
uint32_t jackal_shared_work_r(uint32_t offset) { return paged_r(0, 0x60 + (offset & 0x1FFF)); }
void jackal_shared_work_w(uint32_t offset, uint32_t data) {
    offset &= 0x1FFF;
    paged_w(0, 0x60 + offset, data);
    // The byte is also copied to the second CPU's own region at the address it wrote. The copy
    // does not follow the main CPU's writes, so reads must keep going to page 0.
    uint8_t* own = memory_region_base(MEMREGION_CPU2);
    if (own && 0x6060 + offset < static_cast<uint32_t>(memory_region_size(MEMREGION_CPU2)))
        own[0x6060 + offset] = static_cast<uint8_t>(data);
}

void jackal_irq_enable_w(uint32_t, uint32_t data) { jackal_irq_enable = static_cast<uint8_t>(data); }

// Points bank 1 at 32K of the main region: 0x4000-0xBFFF for page 0, 0x14000-0x1BFFF for page 1.
// The ROM from 0xC000 up is mapped separately and does not move.
void set_rom_window(uint32_t page) {
    if (uint8_t* m = main_memory()) set_memory_bank(1, m + page + 0x4000);
}

// Turns a dial position of 0-255 into one of eight directions, shown as a single low bit. Position
// 71 gives 8 * 71 / 256 = 2, so bit 2 is cleared and the result is 0xFB. The outer mask drops the
// high bits that the 32-bit arithmetic could carry.
uint32_t dial(int32_t port) { return ((1u << ((8 * (read_input_port(port) & 0xFF)) / 256)) ^ 0xFF) & 0xFF; }

}  // namespace

void jackal_reset_state() { jackal_irq_enable = 0; }

void jackal_machine_init() {
    // The bank needs an address before the CPU first reads 0x4000-0xBFFF. RAM contents and the
    // interrupt byte are left as they are; only the page choices go back to 0.
    set_rom_window(0);
    jackal_ram_page = jackal_sprite_page = 0;
}

// The three choices are independent, and every write sets all of them. Data 0x30 selects RAM page
// 1 and ROM window 1 and puts the sprite range back on page 0.
void jackal_page_select_w(uint32_t, uint32_t data) {
    jackal_ram_page = (data & 0x10) ? PAGE1 : 0;
    jackal_sprite_page = (data & 0x08) ? PAGE1 : 0;
    set_rom_window((data & 0x20) ? PAGE1 : 0);
}

int32_t jackal_interrupt() {
    // The tests are in order of priority and one call gives at most one interrupt. With 0x1A in
    // the byte, all three bits are set but only the NMI is raised.
    if (jackal_irq_enable & 0x02) return interrupt_gen_nmi();
    if (jackal_irq_enable & 0x08) return 1;
    if (jackal_irq_enable & 0x10) return 2;
    return interrupt_gen_none();
}

// Ports are numbered from 0 by their place in the input list, so 6 and 7 are its last two entries.
// A port inserted before them would need these numbers changed.
uint32_t jackal_dial_0_r(uint32_t) { return dial(6); }
uint32_t jackal_dial_1_r(uint32_t) { return dial(7); }

namespace {

// The paged ranges need handlers in both this table and the write table: a plain RAM entry has no
// way to follow the page choice. The empty entry ends the list.
const ReadRange jackal_readmem[] = {
    {0x0010, 0x0010, read_input_port_0_r},
    {0x0011, 0x0011, read_input_port_1_r},
    {0x0012, 0x0012, read_input_port_2_r},
    {0x0013, 0x0013, read_input_port_3_r},
    {0x0014, 0x0014, jackal_dial_0_r},
    {0x0015, 0x0015, jackal_dial_1_r},
    {0x0018, 0x0018, read_input_port_4_r},
    {0x0020, 0x005F, jackal_paged_scroll_r},
    {0x0060, 0x1FFF, jackal_paged_work_r},
    {0x2000, 0x2FFF, jackal_paged_video_r},
    {0x3000, 0x3FFF, jackal_paged_sprite_r},
    {0x4000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange jackal_writemem[] = {
    {0x0000, 0x0003, MAP_RAM},
    {0x0004, 0x0004, jackal_irq_enable_w},
    {0x0019, 0x0019, MAP_NOP},
    {0x001C, 0x001C, jackal_page_select_w},
    {0x0020, 0x005F, jackal_paged_scroll_w},
    {0x0060, 0x1FFF, jackal_paged_work_w},
    {0x2000, 0x2FFF, jackal_paged_video_w},
    {0x3000, 0x3FFF, jackal_paged_sprite_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Only 0x6000-0x605F is private work RAM. From 0x6060 up, reads go to the main CPU's page 0, which
// is how the two programs pass data.
const ReadRange jackal_sound_readmem[] = {
    {0x2001, 0x2001, YM2151_status_0_r},
    {0x4000, 0x43FF, MAP_RAM},
    {0x6000, 0x605F, MAP_RAM},
    {0x6060, 0x7FFF, jackal_shared_work_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Palette writes go through a handler so that colours change as they are stored, while reads come
// straight from the RAM. The 0x400 bytes hold two bytes for each of the 512 colours.
const WriteRange jackal_sound_writemem[] = {
    {0x2000, 0x2000, YM2151_register_port_0_w},
    {0x2001, 0x2001, YM2151_data_port_0_w},
    {0x4000, 0x43FF, palette_ram_xbgr555_w, &palette_ram},
    {0x6000, 0x605F, MAP_RAM},
    {0x6060, 0x7FFF, jackal_shared_work_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Layouts. The bit offsets 0x100000 and 0x200000 reach the second half and
// second quarter of the graphics ROMs.
constexpr uint32_t H = 0x200000, P = 0x100000;

// Builds a square layout, so w serves as both width and height, and xo and yo must each hold at
// least w offsets. All offsets are in bits.
constexpr GraphicsLayout make_layout(uint32_t w, uint32_t total, uint32_t planes, const uint32_t* xo,
                                     const uint32_t* yo, uint32_t inc) {
    GraphicsLayout l;
    l.width = w;
    l.height = w;
    l.total = total;
    l.planes = planes;
    // Planes 0-3 are the four bits of one nibble. Planes 4-7, used by the 8-plane tiles, are the
    // matching nibble a quarter of the ROM space further on, so plane 5 is at P + 1.
    for (uint32_t p = 0; p < planes; p++) l.planeoffset[p] = p < 4 ? p : P + (p - 4);
    for (uint32_t i = 0; i < w; i++) l.xoffset[i] = xo[i], l.yoffset[i] = yo[i];
    l.charincrement = inc;
    return l;
}

// Pixels come in pairs, alternating between the two halves of the graphics ROMs: pixels 0 and 1
// are the first byte of the lower half, 2 and 3 the first byte of the upper half, 4 and 5 the
// second byte of the lower half.
constexpr uint32_t x8[] = {0, 4, H, H + 4, 8, 12, H + 8, H + 12};
constexpr uint32_t y8[] = {0, 16, 32, 48, 64, 80, 96, 112};
constexpr uint32_t x16[] = {0,   4,   H,       H + 4,   8,   12,  H + 8,   H + 12,
                            128, 132, H + 128, H + 132, 136, 140, H + 136, H + 140};
// A 16 x 16 sprite is four 8 x 8 blocks of 128 bits in the order top left, top right, bottom left,
// bottom right. The jump from 112 to 256 skips the two upper blocks.
constexpr uint32_t y16[] = {0, 16, 32, 48, 64, 80, 96, 112, 256, 272, 288, 304, 320, 336, 352, 368};
// The bootleg's ROMs hold a row in four bytes in a row, each pair swapped: byte 1 comes first,
// then 0, 3 and 2. Rows are therefore 32 bits apart instead of 16, and the character increments
// double.
constexpr uint32_t bx8[] = {8, 12, 0, 4, 24, 28, 16, 20};
constexpr uint32_t by8[] = {0, 32, 64, 96, 128, 160, 192, 224};
constexpr uint32_t bx16[] = {8, 12, 0, 4, 24, 28, 16, 20, 264, 268, 256, 260, 280, 284, 272, 276};
constexpr uint32_t by16[] = {0, 32, 64, 96, 128, 160, 192, 224, 512, 544, 576, 608, 640, 672, 704, 736};

constexpr GraphicsLayout tile_layout = make_layout(8, 4096, 8, x8, y8, 128);
constexpr GraphicsLayout sprite_layout = make_layout(16, 1024, 4, x16, y16, 512);
// Cuts the same bytes as the sprite layout into 8 x 8 pieces. Sprite n is made of pieces 4n to 4n
// + 3, which is why the total is four times as large.
constexpr GraphicsLayout small_layout = make_layout(8, 4096, 4, x8, y8, 128);
constexpr GraphicsLayout bl_tile_layout = make_layout(8, 4096, 8, bx8, by8, 256);
constexpr GraphicsLayout bl_sprite_layout = make_layout(16, 1024, 4, bx16, by16, 1024);
constexpr GraphicsLayout bl_small_layout = make_layout(8, 4096, 4, bx8, by8, 256);

// Tiles take the first 0x10000 bytes of each quarter: 4096 tiles of 16 bytes. The sprite sets
// therefore start at 0x10000 and 0x30000, and each is listed twice, as large and as small pieces.
// Colours run from entry 256 for tiles, 512 for the first sprite set and 768 for the second.
const GraphicsDecodeEntry jackal_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x00000, &tile_layout, 256, 1},     {MEMREGION_GFX1, 0x10000, &sprite_layout, 512, 16},
    {MEMREGION_GFX1, 0x30000, &sprite_layout, 768, 16},  {MEMREGION_GFX1, 0x10000, &small_layout, 512, 16},
    {MEMREGION_GFX1, 0x30000, &small_layout, 768, 16},   {},
};

// Keeps the order and the colour bases of the list above, because the same video code draws both
// machines. Only the start addresses and layouts differ: the tiles fill the first 0x40000 bytes.
const GraphicsDecodeEntry topgunbl_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x00000, &bl_tile_layout, 256, 1},    {MEMREGION_GFX1, 0x40000, &bl_sprite_layout, 512, 16},
    {MEMREGION_GFX1, 0x60000, &bl_sprite_layout, 768, 16}, {MEMREGION_GFX1, 0x40000, &bl_small_layout, 512, 16},
    {MEMREGION_GFX1, 0x60000, &bl_small_layout, 768, 16},  {},
};

// Level 50 on the left, 50 on the right.
const YM2151Config jackal_ym2151_interface = {1, 3580000, {0x02320132}, {nullptr}, {nullptr}};

constexpr MachineDescription make_jackal(const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 2000000, jackal_readmem, jackal_writemem, nullptr, nullptr,
                       jackal_interrupt, 1, nullptr, 0, nullptr};
    // The second CPU gets no periodic interrupt from this table.
    m.cpu[1] = CpuSlot{CPU_M6809, 2000000, jackal_sound_readmem, jackal_sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs take turns ten times a frame, so neither waits a whole frame to see what the other
    // left in the shared RAM.
    m.cpu_slices_per_frame = 10;
    m.init_machine = jackal_machine_init;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {1 * 8, 31 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 512;
    // The table has twice as many entries as there are colours. The decode lists use entries up to
    // 768 + 16 * 16 - 1 = 1023, which is its last.
    m.color_table_len = 1024;
    m.vh_init_palette = jackal_palette_setup;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = jackal_video_start;
    m.vh_stop = jackal_video_stop;
    m.vh_update = jackal_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &jackal_ym2151_interface};
    return m;
}

using namespace port_templates;

// Carries no bits of its own; it sets the speed of the dial entry just before it and so must
// directly follow that entry.
constexpr InputPortTemplate dial_speed(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// Opens a new port on each use, so one use takes up one port number. Each bit idles at 1 and reads
// 0 when pressed.
#define JACKAL_PLAYER(p)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The order of the ports is their numbering, which the read table and the dial handlers depend on.
// The two coin switches share port 0, one in each nibble, hence the shifts of 0 and 4.
const InputPortTemplate input_ports_jackal[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COINS(4, "Invalid"),

    JACKAL_PLAYER(IPF_PLAYER1),
    JACKAL_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "2"),
    choice(0x02, "3"),
    choice(0x01, "4"),
    choice(0x00, "7"),
    label(0x04, 0x04, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x18, 0x18, "Bonus Life"),
    choice(0x18, "30000 150000"),
    choice(0x10, "50000 200000"),
    choice(0x08, "30000"),
    choice(0x00, "50000"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Medium"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x00, "Sound Mode"),
    choice(0x04, "Mono"),
    choice(0x00, "Stereo"),
    label(0x08, 0x00, "Sound Adj"),
    choice(0x00, "Upright"),
    choice(0x08, "Cocktail"),

    PORT_START,
    bit(0xFF, 0x00, IPT_DIAL | IPF_PLAYER1, "Dial"),
    dial_speed(25, 10),
    PORT_START,
    bit(0xFF, 0x00, IPT_DIAL | IPF_PLAYER2, "Dial 2"),
    dial_speed(25, 10),
    LIST_END,
};

#undef JACKAL_PLAYER

MachineDescription machine_jackal = make_jackal(jackal_gfxdecodeinfo);
MachineDescription machine_topgunbl = make_jackal(topgunbl_gfxdecodeinfo);

namespace {

// The first program file is split: its first 32K goes to window 0 at 0x4000, the rest to window 1
// at 0x14000. The second file fills the fixed 16K at 0xC000. Each graphics file fills one quarter,
// so g2 holds tile planes 4-7 and g3 begins the upper half that the layouts reach with H.
#define JACKAL_SET(prog, prog2, g1, g2, g3, g4)                                                              \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(prog, 0x04000, 0x8000, 0), ROM_CONTINUE(0x14000, 0x8000),   \
        ROM_LOAD(prog2, 0x0C000, 0x4000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                             \
        ROM_LOAD("631t01.bin", 0x8000, 0x8000, 0), ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),    \
        ROM_LOAD(g1, 0x00000, 0x20000, 0), ROM_LOAD(g2, 0x20000, 0x20000, 0), ROM_LOAD(g3, 0x40000, 0x20000, 0), \
        ROM_LOAD(g4, 0x60000, 0x20000, 0), ROM_REGION(0x0200, MEMREGION_PROMS),                               \
        ROM_LOAD("631r08.bpr", 0x0000, 0x0100, 0), ROM_LOAD("631r09.bpr", 0x0100, 0x0100, 0)

const RomModule rom_jackal[] = {
    JACKAL_SET("j-v02.rom", "j-v03.rom", "631t04.bin", "631t06.bin", "631t05.bin", "631t07.bin"), ROM_LIST_END()};
const RomModule rom_topgunr[] = {
    JACKAL_SET("tgnr15d.bin", "tgnr16d.bin", "tgnr7h.bin", "tgnr12h.bin", "tgnr8h.bin", "tgnr13h.bin"),
    ROM_LIST_END()};
const RomModule rom_jackalj[] = {
    JACKAL_SET("631t02.bin", "631t03.bin", "631t04.bin", "631t06.bin", "631t05.bin", "631t07.bin"), ROM_LIST_END()};

#undef JACKAL_SET

// Here the two ROM windows come from separate files instead of one split file. The graphics files
// are listed by address, not by the number in their names, and the bootleg layouts depend on that
// order.
const RomModule rom_topgunbl[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("t-3.c5", 0x04000, 0x8000, 0),
    ROM_LOAD("t-4.c4", 0x14000, 0x8000, 0),
    ROM_LOAD("t-2.c6", 0x0C000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("t-1.c14", 0x8000, 0x8000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("t-17.n12", 0x00000, 0x8000, 0),
    ROM_LOAD("t-18.n13", 0x08000, 0x8000, 0),
    ROM_LOAD("t-19.n14", 0x10000, 0x8000, 0),
    ROM_LOAD("t-20.n15", 0x18000, 0x8000, 0),
    ROM_LOAD("t-13.n8", 0x20000, 0x8000, 0),
    ROM_LOAD("t-14.n9", 0x28000, 0x8000, 0),
    ROM_LOAD("t-15.n10", 0x30000, 0x8000, 0),
    ROM_LOAD("t-16.n11", 0x38000, 0x8000, 0),
    ROM_LOAD("t-6.n1", 0x40000, 0x8000, 0),
    ROM_LOAD("t-5.m1", 0x48000, 0x8000, 0),
    ROM_LOAD("t-7.n2", 0x50000, 0x8000, 0),
    ROM_LOAD("t-8.n3", 0x58000, 0x8000, 0),
    ROM_LOAD("t-9.n4", 0x60000, 0x8000, 0),
    ROM_LOAD("t-10.n5", 0x68000, 0x8000, 0),
    ROM_LOAD("t-11.n6", 0x70000, 0x8000, 0),
    ROM_LOAD("t-12.n7", 0x78000, 0x8000, 0),
    ROM_REGION(0x0200, MEMREGION_PROMS),
    ROM_LOAD("631r08.bpr", 0x0000, 0x0100, 0),
    ROM_LOAD("631r09.bpr", 0x0100, 0x0100, 0),
    ROM_LIST_END(),
};

// Orientation 5, colours imperfect, no cocktail flip.
constexpr uint32_t JACKAL_FLAGS = 0x225;

}  // namespace

// A const object at namespace scope is private to its source file by default in C++; extern makes
// the entry visible to other files. The other three sets name this one as their parent.
extern const GameEntry driver_jackal = {"jackal", &driver_root, "jackal", "Jackal (World)", "1986", "Konami",
                                        &machine_jackal, input_ports_jackal, nullptr, rom_jackal, JACKAL_FLAGS};
extern const GameEntry driver_topgunr = {"jackal", &driver_jackal, "topgunr", "Top Gunner (US)", "1986", "Konami",
                                         &machine_jackal, input_ports_jackal, nullptr, rom_topgunr, JACKAL_FLAGS};
extern const GameEntry driver_jackalj = {"jackal", &driver_jackal, "jackalj", "Tokushu Butai Jackal (Japan)", "1986",
                                         "Konami", &machine_jackal, input_ports_jackal, nullptr, rom_jackalj,
                                         JACKAL_FLAGS};
extern const GameEntry driver_topgunbl = {"jackal", &driver_jackal, "topgunbl", "Top Gunner (bootleg)", "1987",
                                          "bootleg", &machine_topgunbl, input_ports_jackal, nullptr, rom_topgunbl,
                                          JACKAL_FLAGS};
