// D-Con (1992): a 68000 at 10 MHz (level 4 once a frame) with the Seibu
// sound board's Z80 as CPU 1, four tilemaps and multi-tile sprites. Game
// entry, machine, maps, graphics layouts, input list and ROM list.
#include "drivers/dcon.h"

#include "boardsound/seibu.h"
#include "boardvideo/dcon.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// MAP_BANK2 and MAP_BANK3 are shared with the write map, so their ranges must agree there. The
// sound window at 0x0A0000 ignores reads, although writes to it reach dcon_sound_w. The text layer
// takes 0x1000 bytes, twice as much as each of the other three layers.
const ReadRange dcon_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x080000, 0x08BFFF, MAP_BANK2},
    {0x08C000, 0x08C7FF, dcon_background_r},
    {0x08C800, 0x08CFFF, dcon_foreground_r},
    {0x08D000, 0x08D7FF, dcon_midground_r},
    {0x08D800, 0x08E7FF, dcon_text_r},
    {0x08E800, 0x08F7FF, read_palette_ram_word_r},
    {0x08F800, 0x08FFFF, MAP_BANK3},
    {0x0A0000, 0x0A000F, MAP_NOP},
    {0x0E0000, 0x0E0007, dcon_input_r},
    {},
};

// The scroll and layer-control rows lie before the ignored block they sit in.
const WriteRange dcon_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x080000, 0x08BFFF, MAP_BANK2},
    {0x08C000, 0x08C7FF, dcon_background_w, &dcon_back_data},
    {0x08C800, 0x08CFFF, dcon_foreground_w, &dcon_fore_data},
    {0x08D000, 0x08D7FF, dcon_midground_w, &dcon_mid_data},
    {0x08D800, 0x08E7FF, dcon_text_w, &dcon_text_ram},
    {0x08E800, 0x08F7FF, palette_ram_xbgr555_word_w, &palette_ram},
    {0x08F800, 0x08FFFF, MAP_BANK3, &spriteram, &spriteram_size},
    {0x0A0000, 0x0A000F, dcon_sound_w},
    {0x0C001C, 0x0C001D, dcon_layer_control_w},
    {0x0C0020, 0x0C002B, MAP_BANK4, &dcon_scroll_ram},
    {0x0C0000, 0x0C00FF, MAP_NOP},
    {},
};

// Offsets are in bits. Planes 0 and 1 come from the first 0x10000 bytes of the region and planes 2
// and 3 from the second, which are the files fix0 and fix1. The 4096 characters of 128 bits fill
// each half exactly.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 4096, l.planes = 4;
    const uint32_t planes[4] = {0, 4, 0x80000, 0x80004};
    // Each byte holds four pixels of two planes, one nibble per plane, with the leftmost pixel in
    // the nibble's last bit position. Pixel 5 of row 2 is at 10 + 32 = bit 42, so its planes are
    // read at 42, 46, 0x8002A and 0x8002E.
    const uint32_t xs[8] = {3, 2, 1, 0, 11, 10, 9, 8};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 16u * i;
    l.charincrement = 128;
    return l;
}
// Used for background tiles and sprites alike, as only the count differs. All four planes lie
// together, so a tile is 1024 bits or 128 bytes: 4096 tiles need 0x80000 bytes and 16384 sprites
// need 0x200000, the sizes of their ROM regions.
constexpr GraphicsLayout make_tiles(uint32_t total) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 4;
    const uint32_t planes[4] = {8, 12, 0, 4};
    // Eight pixels take 32 bits, and the right half of the tile follows 512 bits after the left.
    // Pixel 4 has offset 19, so its planes are at bits 27, 31, 19 and 23; pixel 8 starts again at
    // 512 + 3.
    const uint32_t xs[16] = {3, 2, 1, 0, 19, 18, 17, 16, 515, 514, 513, 512, 531, 530, 529, 528};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = planes[i];
    for (int i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 32u * i;
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars();
constexpr GraphicsLayout tilelayout = make_tiles(4096);
constexpr GraphicsLayout spritelayout = make_tiles(16384);

// The ranges divide the 2,048 colours with no gap: sprites 0-1023, GFX2 1024-1279, GFX4 1280-1535,
// GFX3 1536-1791 and characters 1792-2047. GFX3 and GFX4 are not in ascending colour order, so
// take care when editing their bases.
const GraphicsDecodeEntry dcon_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 1792, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 1024, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 1536, 16},
    {static_cast<int>(MEMREGION_GFX4), 0, &tilelayout, 1280, 16},
    {static_cast<int>(MEMREGION_GFX5), 0, &spritelayout, 0, 64},
    {},
};

constexpr MachineDescription make_dcon() {
    MachineDescription m;
    // One level 4 interrupt a frame, at 60 frames a second, leaves the 68000 about 166,700 cycles
    // between interrupts.
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, dcon_readmem, dcon_writemem, nullptr, nullptr, interrupt_gen_level4, 1,
                       nullptr, 0, nullptr};
    // The Z80 gets no interrupt generator here, so nothing in this slot interrupts it on a
    // per-frame basis.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, seibu_sound_readmem, seibu_sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = seibu_sound_init_1;
    m.screen_width = 320;
    m.screen_height = 256;
    // Shows the top 224 of the 256 lines at the full width of 320.
    m.visible_area = {0, 319, 0, 223};
    m.gfxdecodeinfo = dcon_gfxdecodeinfo;
    // Matches the palette RAM in the write map: 0x1000 bytes at two bytes per colour make 2,048
    // entries.
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = dcon_video_start;
    m.vh_update = dcon_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &seibu_ym3812_interface_4mhz};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &seibu_okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_dcon = make_dcon();

using namespace port_templates;

// Covers the stick and two buttons. The start buttons are not here but in the system port, so bits
// 6 and 7 stay unused and read as 1.
#define PLAYER(pl)                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),             \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)), bit(0x40, 0x40, IPT_UNUSED),  \
        bit(0x80, 0x80, IPT_UNUSED)
// The default equals the mask, so an untouched switch reads 1, which is "Off".
#define UNKNOWN_SW(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")
// Eight one-bit switches fill the whole byte, so a bank left at its defaults reads 0xFF.
#define UNKNOWN_BANK                                                                                          \
    PORT_START, UNKNOWN_SW(0x01), UNKNOWN_SW(0x02), UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), UNKNOWN_SW(0x10),     \
        UNKNOWN_SW(0x20), UNKNOWN_SW(0x40), UNKNOWN_SW(0x80)

// The order sets the port numbers: players 0 and 1, system 2, switch banks 3 and 4. The system
// port is 16 bits wide where the others define 8, with the starts at bits 0 and 4 and the coin at
// bit 12. Its default is 0xFFFF, all released.
const InputPortTemplate input_ports_dcon[] = {
    PLAYER(IPF_PLAYER1),
    PLAYER(IPF_PLAYER2),
    PORT_START,
    bit(0x0001, 0x0001, IPT_START1), bit(0x0002, 0x0002, IPT_UNKNOWN), bit(0x0004, 0x0004, IPT_UNKNOWN),
    bit(0x0008, 0x0008, IPT_UNKNOWN), bit(0x0010, 0x0010, IPT_START2), bit(0x0020, 0x0020, IPT_UNKNOWN),
    bit(0x0040, 0x0040, IPT_UNKNOWN), bit(0x0080, 0x0080, IPT_UNKNOWN), bit(0x0100, 0x0100, IPT_UNKNOWN),
    bit(0x0200, 0x0200, IPT_UNKNOWN), bit(0x0400, 0x0400, IPT_UNKNOWN), bit(0x0800, 0x0800, IPT_UNKNOWN),
    bit(0x1000, 0x1000, IPT_COIN1), bit(0x2000, 0x2000, IPT_UNKNOWN), bit(0x4000, 0x4000, IPT_UNKNOWN),
    bit(0x8000, 0x8000, IPT_UNKNOWN),
    UNKNOWN_BANK,
    UNKNOWN_BANK,
    LIST_END,
};

#undef PLAYER
#undef UNKNOWN_SW
#undef UNKNOWN_BANK

namespace {

constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The program is two interleaved pairs, each filling 0x40000 bytes with even and odd halves. The
// file "fm" is split: its first 0x8000 bytes go to 0 and the rest to 0x10000, which leaves
// 0x8000-0xFFFF of the region unfilled. The four "obj" files follow one another, so each supplies
// 4096 sprite tiles.
const RomModule rom_dcon[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1),
    ROM_LOAD("p0-0", 0x00000, 0x20000 | ALT, 0xA767EC15),
    ROM_LOAD("p0-1", 0x00001, 0x20000 | ALT, 0xA7EFA091),
    ROM_LOAD("p1-0", 0x40000, 0x20000 | ALT, 0x3EC1EF7D),
    ROM_LOAD("p1-1", 0x40001, 0x20000 | ALT, 0x4B8DE320),
    ROM_REGION(0x18000, MEMREGION_CPU2),
    ROM_LOAD("fm", 0x00000, 0x08000, 0x50450FAA),
    ROM_CONTINUE(0x10000, 0x08000),
    ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("fix0", 0x00000, 0x10000, 0xAB30061F),
    ROM_LOAD("fix1", 0x10000, 0x10000, 0xA0582115),
    ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("bg1", 0x00000, 0x80000, 0xEAC43283),
    ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("bg3", 0x00000, 0x80000, 0x1408A1E0),
    ROM_REGION(0x80000, MEMREGION_GFX4 | DISPOSE),
    ROM_LOAD("bg2", 0x00000, 0x80000, 0x01864EB6),
    ROM_REGION(0x200000, MEMREGION_GFX5 | DISPOSE),
    ROM_LOAD("obj0", 0x000000, 0x80000, 0xC3AF37DB),
    ROM_LOAD("obj1", 0x080000, 0x80000, 0xBE1F53BA),
    ROM_LOAD("obj2", 0x100000, 0x80000, 0x24E0B51C),
    ROM_LOAD("obj3", 0x180000, 0x80000, 0x5274F02D),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("pcm", 0x00000, 0x20000, 0xD2133B85),
    ROM_LIST_END(),
};

}  // namespace

// Ties together the machine, input list, init function and ROM list. It sits last because it
// refers to rom_dcon, which is local to this file and must be defined before it.
extern const GameEntry driver_dcon = {"dcon", &driver_root, "dcon", "D-Con", "1992", "Success (Seibu hardware)",
                                      &machine_dcon, input_ports_dcon, dcon_init, rom_dcon, GAME_NO_COCKTAIL_FLIP};
