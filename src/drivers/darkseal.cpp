// The Dark Seal board (Data East, 1990): a 68000 at 12 MHz (level 6 once a
// frame), three playfields cached in bitmaps, the back one with row scroll,
// the Data East sprite generator from the buffered sprite RAM, a
// 2,048-colour split palette and the HuC6280 sound board. Gate of Doom runs
// on the same board. Game entries, machine, maps, graphics layouts, input
// ports, ROM lists and board logic.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/darkseal.h"

#include <cstring>

#include "boardsound/decosnd.h"
#include "boardvideo/darkseal.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "boardvideo/decospr.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Points at the work RAM at 0x100000 and is filled in from the write map's row for that range. It
// stays null until the map has been set up, which is why darkseal_idle_r tests it before use.
uint8_t* darkseal_ram = nullptr;

// Clearing bit 0 of the offset gives both bytes of a word the same case, so offsets 2 and 3 return
// the same 16 bits. The port numbers follow the order of the PORT_START entries in
// input_ports_darkseal, so reordering that list changes what is read here.
uint32_t darkseal_controls_r(uint32_t offset) {
    switch (offset & ~1u) {
        // Two 8-bit ports share one word: port 3 (coinage bank) in the low byte and port 4 (lives,
        // difficulty) in the high byte. With all switches at 0xFF except Demo Sounds, whose
        // default is 0, the word reads 0x7FFF.
        case 0: return (read_input_port(3) | read_input_port(4) << 8) & 0xFFFF;
        case 2: return (read_input_port(0) | read_input_port(1) << 8) & 0xFFFF;
        case 4: return read_input_port(2) & 0xFFFF;
        default:
            logerror("Unknown control read at %d\n", static_cast<int>(offset));
            // All ones is what idle active-low inputs give, so an unmapped read looks like nothing
            // pressed.
            return 0xFFFF;
    }
}

// Offsets are paired into words as in darkseal_controls_r. Cases 6, 8 and 10 return at once; the
// others in the 16-byte window only leave a log line.
void darkseal_control_w(uint32_t offset, uint32_t data) {
    switch (offset & ~1u) {
        // The written value is ignored: the write itself is the trigger that buffers the sprite
        // RAM, so the program decides when the sprite list is latched.
        case 6: generic_spriteram_buffer_w(0, 0); return;
        case 8: deco_h6280_sound_w(0, data); return;
        case 10: return;
        default: logerror("Warning - %02x written to control %02x\n", data & 0xFFFF, offset);
    }
}

// Stands in for the plain RAM read of the word at 0x100006, so it must return the RAM contents on
// each call, whether or not the shortcut below is taken. The offset is unused because the handler
// covers just this one word.
uint32_t darkseal_idle_r(uint32_t) {
    if (!darkseal_ram) return 0;
    uint16_t v, counter;
    // Both words are copied in host byte order, and memcpy avoids an unaligned or aliased 16-bit
    // access through the byte pointer.
    std::memcpy(&v, darkseal_ram + 6, 2);
    std::memcpy(&counter, darkseal_ram + 0x2E7E, 2);
    const int n = cycles_until_cpu_interrupt();
    // The three tests keep the shortcut to the wait loop itself: the read must come from that one
    // program address, the word must still be 0xFFFF, and enough cycles must remain. Reads of the
    // same word from elsewhere in the program fall through untouched.
    if (n >= 100 && read_active_cpu_register(REG_PREVIOUSPC) == 0x160A && v == 0xFFFF) {
        suspend_active_cpu_until_interrupt();
        // One pass is taken as 54 cycles. With n = 5400 the counter gains 100 - 1 = 99; at the
        // minimum n = 100 it gains 1 - 1 = 0, so the n >= 100 test also keeps the sum from running
        // backwards. The cast wraps the counter at 16 bits, as the stored word would.
        counter = static_cast<uint16_t>(counter + n / 54 - 1);
        std::memcpy(darkseal_ram + 0x2E7E, &counter, 2);
    }
    return v;
}

// Lays the handler over one word of the MAP_BANK1 range on CPU 0. Writes to that word still go to
// RAM through the write map, so the handler sees the values the program stores.
void darkseal_game_init() { install_new_read_handler(0, 0x100006, 0x100007, darkseal_idle_r); }

namespace {

// The banks are the same memory as the equally numbered banks in the write map, so the ranges in
// both tables must stay in step. The playfield data at 0x200000 and 0x260000 has no read row. The
// empty row ends the table.
const ReadRange darkseal_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK1},
    {0x120000, 0x1207FF, MAP_BANK2},
    {0x140000, 0x140FFF, darkseal_palette_rg_r},
    {0x141000, 0x141FFF, darkseal_palette_b_r},
    {0x180000, 0x18000F, darkseal_controls_r},
    {0x220000, 0x220FFF, MAP_BANK3},
    {0x222000, 0x222FFF, MAP_BANK4},
    {},
};

// Rows with a trailing pointer also publish their base address, and some their size, to the video
// code and to darkseal_idle_r. The two palette halves take 0x1000 bytes each, which is 2,048 words
// and so one word per colour in each half.
const WriteRange darkseal_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK1, &darkseal_ram},
    {0x120000, 0x1207FF, MAP_BANK2, &spriteram, &spriteram_size},
    {0x140000, 0x140FFF, split_palette_rg_w, &palette_ram},
    {0x141000, 0x141FFF, split_palette_b_w, &palette_ram_upper},
    {0x180000, 0x18000F, darkseal_control_w},
    {0x200000, 0x200FFF, darkseal_pf3_upper_w},
    {0x202000, 0x203FFF, darkseal_pf3_data_w},
    {0x220000, 0x220FFF, MAP_BANK3},
    {0x222000, 0x222FFF, MAP_BANK4, &darkseal_pf3_rowscroll, &darkseal_pf3_rowscroll_size},
    {0x240000, 0x24000F, darkseal_control_0_w},
    {0x260000, 0x261FFF, darkseal_pf2_data_w},
    {0x262000, 0x263FFF, darkseal_pf1_data_w},
    {0x2A0000, 0x2A000F, darkseal_control_1_w},
    {},
};

// Offsets are in bits. Each plane holds 4096 characters of 64 bits, or 0x40000 bits, so the four
// planes fill the 0x20000-byte region exactly, with the middle two stored in swapped order.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 4;
    l.planeoffset[0] = 0, l.planeoffset[1] = 0x80000, l.planeoffset[2] = 0x40000, l.planeoffset[3] = 0xC0000;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}
// A tile is two 8-pixel columns of 256 bits each, and each row of a column is 16 bits holding a
// byte for each of two planes. The other two planes sit at the same place in the second half of
// the region.
constexpr GraphicsLayout make_16x16(uint32_t total, const uint32_t (&planes)[4]) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 4;
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    // The left half of the tile is stored second: pixel 0 lies at bit 256 and pixel 8 at bit 0.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 256 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 16 * i;
    l.charincrement = 512;
    return l;
}
// The large offsets are half the region in bits: 4096 tiles of 512 bits make 0x200000, and 8192
// sprites make 0x400000. Changing a tile total means changing these too.
constexpr uint32_t tile_planes[4] = {8, 0, 0x200008, 0x200000};
constexpr uint32_t sprite_planes[4] = {8, 0, 0x400008, 0x400000};
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout tilelayout = make_16x16(4096, tile_planes);
constexpr GraphicsLayout spritelayout = make_16x16(8192, sprite_planes);

MachineDescription make_machine() {
    MachineDescription m;
    // At 12 MHz and 58 frames a second the CPU gets about 206,900 cycles between its level 6
    // interrupts.
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, darkseal_readmem, darkseal_writemem, nullptr, nullptr,
                       interrupt_gen_level6, 1, nullptr, 0, nullptr};
    deco_install_sound_board(m, deco_h6280_board);
    m.frames_per_second = 58.0f;
    m.vblank_duration = 529;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Shows 240 of the 256 lines, leaving out eight at the top and eight at the bottom.
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = darkseal_gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_start = darkseal_video_start;
    m.vh_stop = darkseal_video_stop;
    m.vh_update = darkseal_draw_screen;
    return m;
}

}  // namespace

// With 16 pens per colour code the sets take separate palette ranges: characters 0-255, sprites
// 256-767, GFX2 768-1023 and GFX3 1024-1279. A larger code count in one row would run into the
// next range.
const GraphicsDecodeEntry darkseal_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 768, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 1024, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &spritelayout, 256, 32},
    {},
};

MachineDescription machine_darkseal = make_machine();

// ---------------------------------------------------------------------------
// Input ports (active low unless marked)

using namespace port_templates;

#define PLAYER_PORT(player, start)                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (player)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (player)),  \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (player)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (player)),        \
        bit(0x10, 0x10, IPT_BUTTON1 | (player)), bit(0x20, 0x20, IPT_BUTTON2 | (player)),                    \
        bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, (start))
// The factor s is the lowest bit of the mask, which lets one list serve both coin slots. For Coin
// B, s = 8 turns choice 6 into 0x30, and 7 * 8 = 0x38 equals the mask, so the default is one coin
// per credit.
#define COINAGE(name, mask, s)                                                                                  \
    label(mask, mask, name), choice(0x00, "3 Coins/1 Credit"), choice(1 * (s), "2 Coins/1 Credit"),             \
        choice(7 * (s), "1 Coin/1 Credit"), choice(6 * (s), "1 Coin/2 Credits"),                                 \
        choice(5 * (s), "1 Coin/3 Credits"), choice(4 * (s), "1 Coin/4 Credits"),                                \
        choice(3 * (s), "1 Coin/5 Credits"), choice(2 * (s), "1 Coin/6 Credits")

// Ports are numbered from 0 in this order: player 1, player 2, system, then the two switch banks.
// IPT_VBLANK rests at 0 and is active high, unlike the buttons around it.
const InputPortTemplate input_ports_darkseal[] = {
    PLAYER_PORT(0, IPT_START1),
    PLAYER_PORT(IPF_PLAYER2, IPT_START2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x00, IPT_VBLANK), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    COINAGE("Coin A", 0x07, 0x01),
    COINAGE("Coin B", 0x38, 0x08),
    label(0x40, 0x40, "Flip Screen"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unused"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"), choice(0x00, "1"), choice(0x01, "2"), choice(0x03, "3"), choice(0x02, "4"),
    label(0x0C, 0x0C, "Difficulty"), choice(0x08, "Easy"), choice(0x0C, "Normal"), choice(0x04, "Hard"),
    choice(0x00, "Hardest"),
    label(0x30, 0x30, "Energy"), choice(0x00, "2"), choice(0x10, "2.5"), choice(0x30, "3"), choice(0x20, "4"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef PLAYER_PORT
#undef COINAGE

// ---------------------------------------------------------------------------
// ROM lists

namespace {

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The name g becomes both the table name and the file prefix, so darkseal loads "darkseal.81.0".
// The two program files are interleaved, one on even and one on odd addresses, 0x40000 bytes each
// to fill 0x80000. Region sizes must match the plane offsets in the layouts above.
#define DARKSEAL_ROMS(g)                                                                   \
    const RomModule rom_##g[] = {                                                          \
        ROM_REGION(0x80000, MEMREGION_CPU1),                                               \
        ROM_LOAD(#g ".81.0", 0x00000, 0x40000 | ALT, 0),                                   \
        ROM_LOAD(#g ".81.1", 0x00001, 0x40000 | ALT, 0),                                   \
        ROM_REGION(0x10000, MEMREGION_CPU2),                                               \
        ROM_LOAD(#g ".82.0", 0x00000, 0x10000, 0),                                         \
        ROM_REGION(0x20000, MEMREGION_GFX1),                                               \
        ROM_LOAD(#g ".89.0", 0x00000, 0x20000, 0),                                         \
        ROM_REGION(0x80000, MEMREGION_GFX2),                                               \
        ROM_LOAD(#g ".8a.0", 0x00000, 0x80000, 0),                                         \
        ROM_REGION(0x80000, MEMREGION_GFX3),                                               \
        ROM_LOAD(#g ".8b.0", 0x00000, 0x80000, 0),                                         \
        ROM_REGION(0x100000, MEMREGION_GFX4 | MEMREGION_DISPOSE),                          \
        ROM_LOAD(#g ".8c.0", 0x00000, 0x100000, 0),                                        \
        ROM_REGION(0x20000, MEMREGION_SOUND1),                                             \
        ROM_LOAD(#g ".92.0", 0x00000, 0x20000, 0),                                         \
        ROM_REGION(0x20000, MEMREGION_SOUND2),                                             \
        ROM_LOAD(#g ".93.0", 0x00000, 0x20000, 0),                                         \
        ROM_LIST_END(),                                                                    \
    };

DARKSEAL_ROMS(darkseal)
DARKSEAL_ROMS(darksea1)
DARKSEAL_ROMS(darkseaj)
DARKSEAL_ROMS(gatedoom)
DARKSEAL_ROMS(gatedom1)
#undef DARKSEAL_ROMS

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define DARKSEAL_ENTRY(g, parent, description)                                                                \
    extern const GameEntry driver_##g = {"darkseal", parent, #g, description, "1990", "Data East Corporation", \
                                         &machine_darkseal, input_ports_darkseal, darkseal_game_init, rom_##g, \
                                         GAME_NO_COCKTAIL_FLIP};

// The parent entry must come first, since the other four take its address. All five share one
// machine, input list and init function and differ only in names and ROM list.
DARKSEAL_ENTRY(darkseal, &driver_root, "Dark Seal (World revision 3)")
DARKSEAL_ENTRY(darksea1, &driver_darkseal, "Dark Seal (World revision 1)")
DARKSEAL_ENTRY(darkseaj, &driver_darkseal, "Dark Seal (Japan)")
DARKSEAL_ENTRY(gatedoom, &driver_darkseal, "Gate of Doom (US revision 4)")
DARKSEAL_ENTRY(gatedom1, &driver_darkseal, "Gate of Doom (US revision 1)")
#undef DARKSEAL_ENTRY
