// Irem M107 family: a V33 main CPU with four tile playfields and 512
// sprites drawn in bands by the interrupt generators; the sound section is
// not emulated (no sound CPU or chip). Alternate-byte pairs list their even
// file at the odd offset, as on the M92 boards. firebarr is defined but not
// listed.
#include "boardlogic/m92.h"
#include "boardvideo/m107.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "video/gfxdecode.h"
#include "video/generic.h"
#include "video/paletteram.h"

namespace {

// The V33 starts at 0xFFFF0 after reset, so the last 16 bytes need a ROM entry of their own beside
// the program area. 0xA0000-0xBFFFF reads through bank 1, so it holds whatever page was last set
// there. The empty entry ends the list.
const ReadRange m107_readmem[] = {
    {0x00000, 0x9FFFF, MAP_ROM},          {0xA0000, 0xBFFFF, MAP_BANK1},          {0xD0000, 0xDFFFF, m107_videoram_r},
    {0xE0000, 0xEFFFF, MAP_RAM},          {0xF8000, 0xF8FFF, MAP_RAM},            {0xF9000, 0xF9FFF, read_palette_ram_r},
    {0xFFFF0, 0xFFFFF, MAP_ROM},          {},
};
// The write side treats 0x00000-0xBFFFF as one ROM range, banked window included. The entries with
// extra pointers also hand the base of their area, and for sprite RAM its size, to the video code,
// so moving a range here moves what that code sees.
const WriteRange m107_writemem[] = {
    {0x00000, 0xBFFFF, MAP_ROM},
    {0xD0000, 0xDFFFF, m107_videoram_w, &m107_vram_data},
    {0xE0000, 0xEFFFF, MAP_RAM},
    {0xF8000, 0xF8FFF, MAP_RAM, &spriteram, &spriteram_size},
    {0xF9000, 0xF9FFF, palette_ram_xbgr555_w, &palette_ram},
    {0xFFFF0, 0xFFFFF, MAP_ROM},
    {},
};

// Gives ports 0xA0-0xAF an entry in the map that drops whatever is written to them.
void ignore_w(uint32_t, uint32_t) {}

// The port addresses do not follow the order of the input lists: address 3 reads input port 7, 4
// reads 6, 6 reads 2 and 7 reads 3. Input port 4, with the starts and coins, has no entry of its
// own here; address 2 goes to m107_status_r.
const PortReadRange m107_readport[] = {
    {0x00, 0x00, read_input_port_0_r}, {0x01, 0x01, read_input_port_1_r}, {0x02, 0x02, m107_status_r},
    {0x03, 0x03, read_input_port_7_r}, {0x04, 0x04, read_input_port_6_r}, {0x05, 0x05, read_input_port_5_r},
    {0x06, 0x06, read_input_port_2_r}, {0x07, 0x07, read_input_port_3_r}, {},
};
// The two-address ranges are the low and high byte of one 16-bit port; the handler tells them
// apart by its offset.
const PortWriteRange m107_writeport[] = {
    {0x00, 0x01, m107_soundlatch_w}, {0x02, 0x03, m107_coincounter_w}, {0x06, 0x07, m107_bankswitch_w},
    {0x80, 0x9F, m107_control_w},    {0xA0, 0xAF, ignore_w},           {0xB0, 0xB1, m107_sprite_dma_w},
    {},
};

// A row takes four bytes, one for each plane, so rows lie 32 bits apart and a tile takes 256 bits,
// or 32 bytes. Pixel x = 3, y = 2 of tile 1 has its first plane at bit 256 + 64 + 3 + 8 = 331.
// 131072 tiles of 32 bytes need exactly the 0x400000 bytes of the GFX1 region.
constexpr GraphicsLayout make_tiles() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 131072, l.planes = 4;
    const uint32_t planes[4] = {8, 0, 24, 16};
    for (int p = 0; p < 4; p++) l.planeoffset[p] = planes[p];
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}
// Each plane fills 0x800000 bits, or 0x100000 bytes, and the first one listed lies last in the
// region. The two games differ in how a row is stored, because their files are loaded differently.
constexpr GraphicsLayout make_sprites(bool firebarr) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 32768, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = (3 - p) * 0x800000;
    for (uint32_t i = 0; i < 8; i++) {
        // The firebarr sprite files are interleaved by PAIR, so a row is two adjacent bytes with
        // the left eight pixels in the second one. In dsoccr94 one file holds a whole plane: 16
        // bytes of left halves, then the right halves 128 bits further on.
        l.xoffset[i] = firebarr ? 8 + i : i;
        l.xoffset[8 + i] = firebarr ? i : 128 + i;
    }
    // The row step follows from the same difference: two bytes a row when the halves sit side by
    // side, one byte when they are stored apart.
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = firebarr ? 16 * i : 8 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout tiles = make_tiles();
constexpr GraphicsLayout firebarr_sprites = make_sprites(true);
constexpr GraphicsLayout dsoccr94_sprites = make_sprites(false);
// Four planes make 16 pens a code, so 128 codes from colour 0 cover the 2048 colours. Tiles and
// sprites share that whole range.
const GraphicsDecodeEntry firebarr_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &tiles, 0, 128},
    {static_cast<int>(MEMREGION_GFX2), 0, &firebarr_sprites, 0, 128},
    {}};
const GraphicsDecodeEntry dsoccr94_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &tiles, 0, 128},
    {static_cast<int>(MEMREGION_GFX2), 0, &dsoccr94_sprites, 0, 128},
    {}};

// Builds both machines from one description. The flag picks the clock, the interrupt generator
// with its count per frame, and the sprite layout.
constexpr MachineDescription make_m107(bool firebarr) {
    MachineDescription m;
    // firebarr runs m107_raster_interrupt 256 times a frame, dsoccr94 runs m107_vblank_interrupt
    // once. Generator and count belong together and must be changed as a pair.
    m.cpu[0] = CpuSlot{CPU_V33, firebarr ? 28000000 : 20000000, m107_readmem, m107_writemem, m107_readport,
                       m107_writeport, firebarr ? m107_raster_interrupt : m107_vblank_interrupt, firebarr ? 256 : 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 512;
    // Columns 80-399 and rows 136-375 of the 512 x 512 bitmap are shown, which is a 320 x 240
    // picture.
    m.visible_area = {80, 399, 136, 375};
    m.gfxdecodeinfo = firebarr ? firebarr_gfxdecodeinfo : dsoccr94_gfxdecodeinfo;
    // This matches the palette RAM: 0x1000 bytes at two bytes a colour are 2048 entries.
    m.total_colors = 2048;
    m.color_table_len = 2048;
    // The colours come from palette RAM that the program writes while it runs, so the palette
    // cannot be fixed at start.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = m107_vh_start;
    m.vh_stop = m107_vh_stop;
    m.vh_update = m107_vh_update;
    m.sound_attributes = 1;
    return m;
}

MachineDescription machine_firebarr = make_m107(true);
MachineDescription machine_dsoccr94 = make_m107(false);

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3, P4 = IPF_PLAYER4;

// The default of each bit equals its mask, so an idle input reads as 1 and a pressed one as 0.
// Player 1 passes 0 because it needs no player flag.
#define PLAYER(pl)                                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),         \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)),                    \
        bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_UNUSED), bit(0x40, 0x40, IPT_BUTTON2 | (pl)),         \
        bit(0x80, 0x80, IPT_BUTTON1 | (pl))
// Differs from PLAYER in bit 0x10, which carries this player's start button; REST has room only
// for starts 1 and 2.
#define PLAYER_34(pl, start)                                                                                  \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),         \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)),                    \
        bit(0x10, 0x10, start), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_BUTTON2 | (pl)),             \
        bit(0x80, 0x80, IPT_BUTTON1 | (pl))
// Holds the place of a player's port in the two-player game. Without it the ports of REST would
// move down from 4-7 and m107_readport would read the wrong ones.
#define UNUSED_PORT PORT_START, bit(0xFF, 0xFF, IPT_UNUSED)
#define SW(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")
// Expands to input ports 4 to 7 in this order: starts and coins, the coinage switches, the
// switches with Service Mode, and a last bank of eight. The read handlers are bound to these
// numbers, so a port added or removed here shifts the later ones.
#define REST                                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1),            \
        bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),                  \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x00, IPT_UNUSED),                                               \
        PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                   \
        label(0x02, 0x02, "Cabinet"), choice(0x02, "2 Players"), choice(0x00, "4 Players"),                      \
        label(0x04, 0x04, "Coin Slots"), choice(0x04, "Common"), choice(0x00, "Seperate"),                       \
        label(0x08, 0x08, "Coin Mode"), choice(0x08, "1"), choice(0x00, "2"),                                    \
        label(0xF0, 0xF0, "Coinage"), choice(0x50, "6 Coins/1 Credit"), choice(0x40, "5 Coins/1 Credit"),       \
        choice(0x30, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),   \
        choice(0xE0, "2 to Start/1 to Continue"), choice(0xC0, "3 Coins/2 Credits"),                           \
        choice(0xD0, "4 Coins/3 Credits"), choice(0xF0, "1 Coin/1 Credit"), choice(0xB0, "2 Coins/3 Credits"),  \
        choice(0x60, "1 Coin/2 Credits"), choice(0x70, "1 Coin/3 Credits"), choice(0x80, "1 Coin/4 Credits"),   \
        choice(0x90, "1 Coin/5 Credits"), choice(0xA0, "1 Coin/6 Credits"), choice(0x00, "Free Play"),          \
        PORT_START, SW(0x01), SW(0x02), SW(0x04), SW(0x08), SW(0x10), SW(0x20), SW(0x40),                        \
        label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),           \
        choice(0x00, "On"), PORT_START, SW(0x01), SW(0x02), SW(0x04), SW(0x08), SW(0x10), SW(0x20), SW(0x40),     \
        SW(0x80)

const InputPortTemplate input_ports_firebarr[] = {PLAYER(0), PLAYER(P2), UNUSED_PORT, UNUSED_PORT, REST, LIST_END};
const InputPortTemplate input_ports_dsoccr94[] = {
    PLAYER(0), PLAYER(P2), PLAYER_34(P3, IPT_START3), PLAYER_34(P4, IPT_START4), REST, LIST_END};

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The length may also carry load flags, as PAIR passes them with ALT.
constexpr RomModule LOAD(const char* name, uint32_t offset, uint32_t length) { return ROM_LOAD(name, offset, length, 0); }
// Each file fills every second byte, so a pair covers twice `each`: two files of 0x40000 at
// 0x00000 fill 0x00000-0x7FFFF, with the first file on the odd addresses.
#define PAIR(even, odd, at, each) LOAD(even, (at) + 1, (each) | ALT), LOAD(odd, (at), (each) | ALT)

// Each sprite pair fills 0x100000 bytes, exactly one plane of firebarr_sprites. The tile files
// cover only the first 0x200000 bytes, but the region keeps the 0x400000 that the tile layout
// spans.
const RomModule rom_firebarr[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    PAIR("f4-h0", "f4-l0", 0x00000, 0x40000), PAIR("f4-h1", "f4-l1", 0x80000, 0x20000),
    ROM_REGION(0x100000, MEMREGION_CPU2), PAIR("f4-sh0", "f4-sl0", 0, 0x80000),
    ROM_REGION(0x400000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    PAIR("f4-c10", "f4-c00", 0x000000, 0x80000), PAIR("f4-c11", "f4-c01", 0x100000, 0x80000),
    ROM_REGION(0x400000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    PAIR("f4-001", "f4-000", 0x000000, 0x80000), PAIR("f4-011", "f4-010", 0x100000, 0x80000),
    PAIR("f4-021", "f4-020", 0x200000, 0x80000), PAIR("f4-031", "f4-030", 0x300000, 0x80000),
    ROM_REGION(0x80000, MEMREGION_SOUND1), LOAD("f4-da0", 0, 0x80000),
    ROM_REGION(0x40000, MEMREGION_USER1), PAIR("f4-drh", "f4-drl", 0, 0x20000),
    ROM_LIST_END(),
};
// The sprite files are loaded whole, one to a plane, as dsoccr94_sprites expects. The program
// files leave 0x080000-0x0FFFFF of the region without a file, the second pair starting at
// 0x100000.
const RomModule rom_dsoccr94[] = {
    ROM_REGION(0x180000, MEMREGION_CPU1),
    PAIR("ds_h0-c.rom", "ds_l0-c.rom", 0x000000, 0x40000), PAIR("ds_h1-c.rom", "ds_l1-c.rom", 0x100000, 0x40000),
    ROM_REGION(0x100000, MEMREGION_CPU2), PAIR("ds_sh0.rom", "ds_sl0.rom", 0, 0x80000),
    ROM_REGION(0x400000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    PAIR("ds_c10.rom", "ds_c00.rom", 0x000000, 0x100000), PAIR("ds_c11.rom", "ds_c01.rom", 0x200000, 0x100000),
    ROM_REGION(0x400000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    LOAD("ds_000.rom", 0x000000, 0x100000), LOAD("ds_010.rom", 0x100000, 0x100000),
    LOAD("ds_020.rom", 0x200000, 0x100000), LOAD("ds_030.rom", 0x300000, 0x100000),
    ROM_REGION(0x100000, MEMREGION_SOUND1), LOAD("ds_da0.rom", 0, 0x100000),
    ROM_LIST_END(),
};

}  // namespace

// A const object is private to its source file by default; `extern` on the definition lets other
// files refer to the entry.
extern const GameEntry driver_firebarr = {"m107", &driver_root, "firebarr", "Fire Barrel (Japan)", "1993", "Irem",
                                          &machine_firebarr, input_ports_firebarr, firebarr_init, rom_firebarr,
                                          GAME_SILENT | GAME_BROKEN | 6};
extern const GameEntry driver_dsoccr94 = {"m107", &driver_root, "dsoccr94", "Dream Soccer '94", "1994",
                                          "Irem (Data East Corporation license)", &machine_dsoccr94,
                                          input_ports_dsoccr94, dsoccr94_init, rom_dsoccr94, GAME_SILENT};
