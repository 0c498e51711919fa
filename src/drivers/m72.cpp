// Irem M72 family: a V30 main CPU at 16 MHz with two tile layers, sprites and
// raster interrupts, and the M72 sound board (a Z80 with a YM2151 and a
// sample DAC). Game entries, the nine machines with their maps, the input
// lists and the ROM lists.
//
// Program ROMs come in pairs of alternate bytes. The loader lays an
// alternate-byte file at (offset XOR 1), the 68000's host words; the V30 reads
// its region as plain bytes, so each pair lists its even file at the odd
// offset and its odd file at the even one.
//
// mrheli, nspiritj, rtype2j, hharryu and dkgensan come without a ROM list:
// they are listed and refuse to start with a message. kengo and poundfor are
// defined but not listed.
#include "drivers/m72.h"

#include "boardlogic/m72.h"
#include "boardsound/m72.h"
#include "boardvideo/m72.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/unknown_roms.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

namespace {

// ---------------------------------------------------------------------------
// Main CPU maps

#define LAYOUT_A_READ                                                                                       \
    {0xC0000, 0xC03FF, MAP_RAM}, {0xC8000, 0xC8BFF, m72_palette1_r}, {0xCC000, 0xCCBFF, m72_palette2_r}, \
        {0xD0000, 0xD3FFF, m72_videoram1_r}, {0xD8000, 0xDBFFF, m72_videoram2_r}
// The write side of layout A covers the same ranges as LAYOUT_A_READ, so change an address in
// both. Entries with a fourth field tie the range to a pointer such as spriteram, and the sprite
// entry also names a size variable. Sprite RAM is plain RAM of 0x400 bytes, while palettes and
// tile layers go through handlers.
#define LAYOUT_A_WRITE                                                                         \
    {0xC0000, 0xC03FF, MAP_RAM, &spriteram, &spriteram_size},                                  \
        {0xC8000, 0xC8BFF, m72_palette1_w, &m72_paletteram},                                   \
        {0xCC000, 0xCCBFF, m72_palette2_w, &m72_paletteram_2},                                 \
        {0xD0000, 0xD3FFF, m72_videoram1_w, &m72_videoram1}, {0xD8000, 0xDBFFF, m72_videoram2_w, &m72_videoram2}
// The window spans 64 KB, the Z80's whole address space, and gives the V30 access to the sound
// CPU's memory. The ROM lists of the games on these maps put no file into MEMREGION_CPU2, so the
// sound program has to arrive through this window.
#define SOUND_WINDOW_READ {0xE0000, 0xEFFFF, m72_sound_ram_r}
#define SOUND_WINDOW_WRITE {0xE0000, 0xEFFFF, m72_sound_ram_w}

// The ROM range of 256 KB matches the R-Type lists, which place four files of 0x10000 bytes from
// address 0. Work RAM follows directly at 0x40000. The empty entry at the end closes the list, as
// in the other tables here.
const ReadRange rtype_readmem[] = {
    {0x00000, 0x3FFFF, MAP_ROM}, {0x40000, 0x43FFF, MAP_RAM}, LAYOUT_A_READ, SOUND_WINDOW_READ, {}};
// Read and write lists are separate, so a moved work RAM must move in both, or the program would
// read back something other than what it stored.
const WriteRange rtype_writemem[] = {
    {0x00000, 0x3FFFF, MAP_ROM}, {0x40000, 0x43FFF, MAP_RAM}, LAYOUT_A_WRITE, SOUND_WINDOW_WRITE, {}};
// Same as the rtype map but with 512 KB of ROM, which pushes the 16 KB of work RAM up to 0xA0000.
const ReadRange m72_readmem[] = {
    {0x00000, 0x7FFFF, MAP_ROM}, {0xA0000, 0xA3FFF, MAP_RAM}, LAYOUT_A_READ, SOUND_WINDOW_READ, {}};
const WriteRange m72_writemem[] = {
    {0x00000, 0x7FFFF, MAP_ROM}, {0xA0000, 0xA3FFF, MAP_RAM}, LAYOUT_A_WRITE, SOUND_WINDOW_WRITE, {}};
// Differs from m72_readmem only in the work RAM, which sits directly after the ROM at 0x80000.
const ReadRange xmultipl_readmem[] = {
    {0x00000, 0x7FFFF, MAP_ROM}, {0x80000, 0x83FFF, MAP_RAM}, LAYOUT_A_READ, SOUND_WINDOW_READ, {}};
const WriteRange xmultipl_writemem[] = {
    {0x00000, 0x7FFFF, MAP_ROM}, {0x80000, 0x83FFF, MAP_RAM}, LAYOUT_A_WRITE, SOUND_WINDOW_WRITE, {}};
// Differs from m72_readmem only in the work RAM, here at 0x90000.
const ReadRange dbreed_readmem[] = {
    {0x00000, 0x7FFFF, MAP_ROM}, {0x90000, 0x93FFF, MAP_RAM}, LAYOUT_A_READ, SOUND_WINDOW_READ, {}};
const WriteRange dbreed_writemem[] = {
    {0x00000, 0x7FFFF, MAP_ROM}, {0x90000, 0x93FFF, MAP_RAM}, LAYOUT_A_WRITE, SOUND_WINDOW_WRITE, {}};
// Layout A without the sound window: this board's ROM lists load a Z80 program from a file, so the
// main CPU has no need to write one.
const ReadRange hharry_readmem[] = {{0x00000, 0x7FFFF, MAP_ROM}, {0xA0000, 0xA3FFF, MAP_RAM}, LAYOUT_A_READ, {}};
// The two bytes at 0xB0FFE are taken as plain RAM on the write side, and the read list has no
// entry for them.
const WriteRange hharry_writemem[] = {{0x00000, 0x7FFFF, MAP_ROM},
                                      {0xA0000, 0xA3FFF, MAP_RAM},
                                      {0xB0FFE, 0xB0FFF, MAP_RAM},
                                      LAYOUT_A_WRITE,
                                      {}};

// Layout B (rtype2, poundfor).
const ReadRange rtype2_readmem[] = {
    {0x00000, 0x7FFFF, MAP_ROM},          {0xC0000, 0xC03FF, MAP_RAM},          {0xC8000, 0xC8BFF, m72_palette1_r},
    {0xD0000, 0xD3FFF, m72_videoram1_r}, {0xD4000, 0xD7FFF, m72_videoram2_r}, {0xD8000, 0xD8BFF, m72_palette2_r},
    {0xE0000, 0xE3FFF, MAP_RAM},          {},
};
// Raster line and sprite DMA are memory addresses here instead of I/O ports, which is why this map
// is paired with p3_writeport, where ports 0x04 to 0x07 are left out. The second tile layer and
// the second palette also sit elsewhere than in layout A: 0xD4000 and 0xD8000.
const WriteRange rtype2_writemem[] = {
    {0x00000, 0x7FFFF, MAP_ROM},
    {0xB0000, 0xB0001, m72_raster_line_w},
    {0xBC000, 0xBC001, m72_sprite_dma_w},
    {0xC0000, 0xC03FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xC8000, 0xC8BFF, m72_palette1_w, &m72_paletteram},
    {0xD0000, 0xD3FFF, m72_videoram1_w, &m72_videoram1},
    {0xD4000, 0xD7FFF, m72_videoram2_w, &m72_videoram2},
    {0xD8000, 0xD8BFF, m72_palette2_w, &m72_paletteram_2},
    {0xE0000, 0xE3FFF, MAP_RAM},
    {},
};

// Layout C (majtitle).
const ReadRange majtitle_readmem[] = {
    {0x00000, 0x7FFFF, MAP_ROM},          {0xA0000, 0xA03FF, MAP_RAM},          {0xA4000, 0xA4BFF, m72_palette2_r},
    {0xAC000, 0xAFFFF, m72_videoram1_r}, {0xB0000, 0xBFFFF, m72_videoram2_r}, {0xC0000, 0xC03FF, MAP_RAM},
    {0xC8000, 0xC83FF, MAP_RAM},          {0xCC000, 0xCCBFF, m72_palette1_r},  {0xD0000, 0xD3FFF, MAP_RAM},
    {},
};
// Three things go beyond the other maps: a row scroll RAM at 0xA0000, a second sprite RAM at
// 0xC8000, and a second tile layer of 64 KB instead of 16 KB. That layer has its own write
// handler, while its reads use the shared m72_videoram2_r. Palette 1 lies above palette 2 here, so
// do not infer the number from the address order.
const WriteRange majtitle_writemem[] = {
    {0x00000, 0x7FFFF, MAP_ROM},
    {0xA0000, 0xA03FF, MAP_RAM, &majtitle_rowscrollram},
    {0xA4000, 0xA4BFF, m72_palette2_w, &m72_paletteram_2},
    {0xAC000, 0xAFFFF, m72_videoram1_w, &m72_videoram1},
    {0xB0000, 0xBFFFF, majtitle_videoram2_w, &m72_videoram2},
    {0xC0000, 0xC03FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xC8000, 0xC83FF, MAP_RAM, &m72_spriteram_2},
    {0xCC000, 0xCCBFF, m72_palette1_w, &m72_paletteram},
    {0xD0000, 0xD3FFF, MAP_RAM},
    {0xE0000, 0xE0001, m72_raster_line_w},
    {0xEC000, 0xEC001, m72_sprite_dma_hi_w},
    {},
};

// Layout D (hharryu).
const ReadRange hharryu_readmem[] = {
    {0x00000, 0x7FFFF, MAP_ROM},          {0xA0000, 0xA0BFF, m72_palette1_r},  {0xA8000, 0xA8BFF, m72_palette2_r},
    {0xC0000, 0xC03FF, MAP_RAM},          {0xD0000, 0xD3FFF, m72_videoram1_r}, {0xD4000, 0xD7FFF, m72_videoram2_r},
    {0xE0000, 0xE3FFF, MAP_RAM},          {},
};
// The tile layers and work RAM are placed as in rtype2_writemem, but the palettes move to 0xA0000
// and 0xA8000. The DMA address is the same 0xBC000 as there, yet it calls the _hi_ handler that
// majtitle also uses.
const WriteRange hharryu_writemem[] = {
    {0x00000, 0x7FFFF, MAP_ROM},
    {0xA0000, 0xA0BFF, m72_palette1_w, &m72_paletteram},
    {0xA8000, 0xA8BFF, m72_palette2_w, &m72_paletteram_2},
    {0xB0000, 0xB0001, m72_raster_line_w},
    {0xB0FFE, 0xB0FFF, MAP_RAM},
    {0xBC000, 0xBC001, m72_sprite_dma_hi_w},
    {0xC0000, 0xC03FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xD0000, 0xD3FFF, m72_videoram1_w, &m72_videoram1},
    {0xD4000, 0xD7FFF, m72_videoram2_w, &m72_videoram2},
    {0xE0000, 0xE3FFF, MAP_RAM},
    {},
};

// Port n returns input port n, and input ports are numbered by the PORT_START marks in a game's
// list. Each list below must therefore keep this order: player 1, player 2, coins, the unknown
// port, then the two DIP banks at 4 and 5. A PORT_START added or dropped early in a list shifts
// the rest.
const PortReadRange main_readport[] = {
    {0x00, 0x00, read_input_port_0_r}, {0x01, 0x01, read_input_port_1_r}, {0x02, 0x02, read_input_port_2_r},
    {0x03, 0x03, read_input_port_3_r}, {0x04, 0x04, read_input_port_4_r}, {0x05, 0x05, read_input_port_5_r},
    {},
};

// Each scroll value takes two byte ports, and Y comes before X for both layers. The main write
// lists below all include this block.
#define SCROLL_PORTS                                                                           \
    {0x80, 0x81, m72_scroll_y1_w}, {0x82, 0x83, m72_scroll_x1_w}, {0x84, 0x85, m72_scroll_y2_w}, \
        {0x86, 0x87, m72_scroll_x2_w}

// Here a write to port 0x04 goes to the sprite DMA handler, and the range covers both bytes of the
// word.
const PortWriteRange p1_writeport[] = {
    {0x00, 0x01, m72_sound_command_w}, {0x02, 0x03, m72_control_w}, {0x04, 0x05, m72_sprite_dma_w},
    {0x06, 0x07, m72_raster_line_w},   SCROLL_PORTS,                {},
};
// Port 0x04 calls the clear handler instead of m72_sprite_dma_w, and the entry covers only the low
// byte, so 0x05 has no entry.
const PortWriteRange p2_writeport[] = {
    {0x00, 0x01, m72_sound_command_w}, {0x02, 0x03, m72_control_w}, {0x04, 0x04, m72_sprite_dma_clear_w},
    {0x06, 0x07, m72_raster_line_w},   SCROLL_PORTS,                {},
};
// Ports 0x04 to 0x07 are missing because the maps used with this list put raster line and sprite
// DMA in memory. Port 0x02 goes to the coin handler instead of m72_control_w.
const PortWriteRange p3_writeport[] = {
    {0x00, 0x01, m72_sound_command_w}, {0x02, 0x03, m72_coin_control_w}, SCROLL_PORTS, {}};
// A cross of the p2 and p3 lists: the coin handler at 0x02, with DMA clear and raster line still
// on ports. The hharry map has neither of those two in memory, so they must stay here.
const PortWriteRange p4_writeport[] = {
    {0x00, 0x01, m72_sound_command_w}, {0x02, 0x03, m72_coin_control_w}, {0x04, 0x04, m72_sprite_dma_clear_w},
    {0x06, 0x07, m72_raster_line_w},   SCROLL_PORTS,                     {},
};

// ---------------------------------------------------------------------------
// Sound CPU ports

const PortReadRange s1_readport[] = {
    {0x01, 0x01, YM2151_status_0_r}, {0x02, 0x02, read_sound_latch1_r}, {0x84, 0x84, m72_sample_r}, {}};
// Register select and data of the YM2151 are ports 0 and 1. Port 0x01 also appears in the read
// list, where it gives the chip's status.
const PortWriteRange s1_writeport[] = {
    {0x00, 0x00, YM2151_register_port_0_w}, {0x01, 0x01, YM2151_data_port_0_w},
    {0x06, 0x06, m72_sound_irq_ack_w},      {0x82, 0x82, m72_sample_w},
    {},
};
// The latch moves from port 0x02 to 0x80 compared with s1_readport; chip status and sample read
// stay where they were.
const PortReadRange s2_readport[] = {
    {0x01, 0x01, YM2151_status_0_r}, {0x80, 0x80, read_sound_latch1_r}, {0x84, 0x84, m72_sample_r}, {}};
// Port 0x80 has two meanings on this board: a read fetches the command latch, while a write sets
// part of the sample address. The address takes two ports, 0x80 and 0x81, and the interrupt
// acknowledge is at 0x83 instead of 0x06.
const PortWriteRange s2_writeport[] = {
    {0x00, 0x00, YM2151_register_port_0_w}, {0x01, 0x01, YM2151_data_port_0_w}, {0x80, 0x81, rtype2_sample_addr_w},
    {0x82, 0x82, m72_sample_w},             {0x83, 0x83, m72_sound_irq_ack_w},  {},
};
// The same chip status and latch handlers as above, at 0x41 and 0x42.
const PortReadRange s3_readport[] = {{0x41, 0x41, YM2151_status_0_r}, {0x42, 0x42, read_sound_latch1_r}, {}};
// Port 0x42 acknowledges the interrupt when written and returns the latch when read, so the two
// lists must not be merged by port number.
const PortWriteRange s3_writeport[] = {
    {0x40, 0x40, YM2151_register_port_0_w}, {0x41, 0x41, YM2151_data_port_0_w}, {0x42, 0x42, m72_sound_irq_ack_w},
    {}};

// ---------------------------------------------------------------------------
// Graphics

// A quarter of the region per plane, the first plane the most significant.
constexpr GraphicsLayout make_spritelayout() {
    // The layout is filled in at compile time, so the tables below can point at a finished
    // constant.
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    // The count comes from the region size, so one layout serves ROM sets of different sizes. In a
    // region of 0x80000 bytes each plane has 0x20000 bytes, and at 32 bytes per sprite and plane
    // that makes 4096 sprites.
    l.total = gfx_fraction(1, 4);
    l.planes = 4;
    // Plane 0 starts at three quarters and plane 3 at zero. The first file of a FOUR list
    // therefore supplies the least significant bit of a pixel and the last file the most
    // significant one.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = gfx_fraction(3 - p, 4);
    // A sprite is stored as two strips of 8 by 16 pixels. The left strip fills bits 0 to 127 and
    // the right one starts at bit 128, so pixel 8 of row 0 is bit 128 and pixel 8 of row 1 is bit
    // 136.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.xoffset[8 + i] = 128 + i;
    // One row of a strip is one byte, hence the step of 8 bits.
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // Two strips of 128 bits each, or 32 bytes in every plane.
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout make_tilelayout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    // Worked out as for sprites: a region of 0x20000 bytes has 0x8000 bytes per plane, and at 8
    // bytes per tile that gives 4096 tiles.
    l.total = gfx_fraction(1, 4);
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = gfx_fraction(3 - p, 4);
    // Both offsets run over 0 to 7, so one loop fills them: x steps by a bit and y by a byte.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    // Eight rows of 8 bits, so consecutive tiles follow each other without a gap.
    l.charincrement = 64;
    return l;
}
// These need static storage because the decode tables below keep their addresses.
constexpr GraphicsLayout spritelayout = make_spritelayout();
constexpr GraphicsLayout tilelayout = make_tilelayout();

// Sprites use 16 colour sets of 16 pens from entry 0, so entries 0 to 255. Tiles use as many from
// entry 512, so 512 to 767. Both fit in the 1024 colours make_m72 sets up. The two tile layers
// have their own ROM regions but share the same colours.
const GraphicsDecodeEntry m72_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 512, 16},
    {},
};
// One tile region only, to match the ROM lists for these boards, which have no MEMREGION_GFX3.
const GraphicsDecodeEntry rtype2_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 512, 16},
    {},
};
// MEMREGION_GFX3 holds sprites here, not tiles: it is decoded with the sprite layout and the
// sprite colours, and goes with the second sprite RAM in the majtitle map.
const GraphicsDecodeEntry majtitle_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 512, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &spritelayout, 0, 16},
    {},
};

// ---------------------------------------------------------------------------
// Machines

const DACConfig dac_interface = {1, {40}};

// What differs from board to board; make_m72 supplies the rest. The machines below fill it by
// position, so a new or moved field means changing each of them. The two bools stand side by side,
// and swapping them would compile without an error.
struct M72Variant {
    const ReadRange* read;
    const WriteRange* write;
    const PortWriteRange* port_write;
    const PortReadRange* sound_read;
    const PortWriteRange* sound_write;
    // Turns on two things together: the periodic NMI of the Z80 and the DAC that plays the
    // samples. Only the rtype machine has it false, and its ROM lists carry no MEMREGION_SOUND1.
    bool sound_nmi;
    // Selects which of the two machine start routines is installed. It is independent of the
    // memory map: hharry and m72 share layout A and the same work RAM address, yet differ here.
    bool low_vectors;
    // Start and update can be chosen per board, while the stop routine is the same for them all.
    int32_t (*vh_start)();
    void (*vh_update)(Bitmap*, int32_t);
    const GraphicsDecodeEntry* gfx;
};

// Builds a full description from the variant and the parts the boards have in common. A field not
// set here keeps whatever default MachineDescription gives it.
constexpr MachineDescription make_m72(const M72Variant& v) {
    MachineDescription m;
    // The slice interrupt is called 256 times a frame. At 16 MHz and 55 frames a second that
    // leaves about 1136 cycles between calls. The read ports are fixed, so all boards see their
    // inputs at the same six ports.
    m.cpu[0] = CpuSlot{CPU_V30, 16000000, v.read, v.write, main_readport, v.port_write, m72_slice_interrupt, 256,
                       nullptr, 0, nullptr};
    // With the flag set, the NMI fires 128 times a frame, which is 7040 times a second at 55
    // frames. Without it both the handler and the count are cleared, so the two must be changed
    // together.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579645, m72_sound_readmem, m72_sound_writemem, v.sound_read,
                       v.sound_write, v.sound_nmi ? interrupt_gen_nmi : nullptr, v.sound_nmi ? 128 : 0, nullptr, 0,
                       nullptr};
    m.frames_per_second = 55.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    // The pick is made once, when the description is built, not when the machine runs.
    m.init_machine = v.low_vectors ? m72_machine_start_low : m72_machine_start;
    m.screen_width = 512;
    m.screen_height = 512;
    // The bounds are inclusive: 64 to 447 gives 384 columns and 128 to 383 gives 256 lines,
    // centred in the 512 by 512 screen.
    m.visible_area = {64, 447, 128, 383};
    m.gfxdecodeinfo = v.gfx;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    // The palette is not fixed at start: the games rewrite it through the palette handlers in the
    // maps.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = v.vh_start;
    m.vh_stop = m72_vh_stop;
    m.vh_update = v.vh_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &m72_ym2151_interface};
    // The YM2151 keeps slot 0 on every board, so leaving out the DAC does not move it.
    if (v.sound_nmi) m.sound[1] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

// Stands in for the machine of the refused entries below. Screen size, visible area and frame rate
// repeat those of make_m72.
MachineDescription machine_unknown = make_unknown_roms_machine(512, 512, {64, 447, 128, 383}, 55.0f);

}  // namespace

// The one variant with sound_nmi false, and the one with only 256 KB of program ROM.
MachineDescription machine_m72_rtype = make_m72({rtype_readmem, rtype_writemem, p1_writeport, s1_readport, s1_writeport,
                                                 false, false, m72_vh_start, m72_vh_update, m72_gfxdecodeinfo});
// Shared by bchopper, nspirit, imgfight, loht and gallop. A change to its maps or ports reaches
// all of them; what is particular to one game is left to its init function.
MachineDescription machine_m72 = make_m72({m72_readmem, m72_writemem, p1_writeport, s1_readport, s1_writeport, true,
                                           false, m72_vh_start, m72_vh_update, m72_gfxdecodeinfo});
// Work RAM at 0x80000, the DMA clear port list and the low-vector start; sound and video are the
// same as for machine_m72.
MachineDescription machine_m72_xmultipl =
    make_m72({xmultipl_readmem, xmultipl_writemem, p2_writeport, s1_readport, s1_writeport, true, true, m72_vh_start,
              m72_vh_update, m72_gfxdecodeinfo});
// Takes the ports and start routine of xmultipl, but has its own work RAM address and its own
// video start and update.
MachineDescription machine_m72_dbreed = make_m72({dbreed_readmem, dbreed_writemem, p2_writeport, s1_readport,
                                                  s1_writeport, true, true, dbreed_vh_start, dbreed_vh_update,
                                                  m72_gfxdecodeinfo});
// The second sound port layout starts here: the Z80 gives the sample address through ports 0x80
// and 0x81.
MachineDescription machine_m72_rtype2 = make_m72({rtype2_readmem, rtype2_writemem, p3_writeport, s2_readport,
                                                  s2_writeport, true, false, rtype2_vh_start, m72_vh_update,
                                                  rtype2_gfxdecodeinfo});
// Ports and sound as for rtype2. Maps, video routines and graphics table are its own because of
// the second sprite set and the larger tile layer.
MachineDescription machine_m72_majtitle =
    make_m72({majtitle_readmem, majtitle_writemem, p3_writeport, s2_readport, s2_writeport, true, false,
              majtitle_vh_start, majtitle_vh_update, majtitle_gfxdecodeinfo});
// A mixture: the main CPU sees layout A, while the sound ports and the single tile region follow
// rtype2. The kengo entry uses this machine too.
MachineDescription machine_m72_hharry = make_m72({hharry_readmem, hharry_writemem, p4_writeport, s2_readport,
                                                  s2_writeport, true, true, hharry_vh_start, m72_vh_update,
                                                  rtype2_gfxdecodeinfo});
// Uses the video start and the ports of rtype2 with its own memory maps, and the low-vector start
// like the other hharry machine.
MachineDescription machine_m72_hharryu = make_m72({hharryu_readmem, hharryu_writemem, p3_writeport, s2_readport,
                                                   s2_writeport, true, true, rtype2_vh_start, m72_vh_update,
                                                   rtype2_gfxdecodeinfo});
// The main CPU side is that of rtype2; the differences are the sound port numbers and the
// low-vector start.
MachineDescription machine_m72_poundfor =
    make_m72({rtype2_readmem, rtype2_writemem, p3_writeport, s3_readport, s3_writeport, true, true, rtype2_vh_start,
              m72_vh_update, rtype2_gfxdecodeinfo});

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
// Added to a control's type to give it to the second player; the first player's controls pass 0
// instead.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Directions take bits 0 to 3 and button 4 is fixed at bit 4. The three arguments fill bits 7, 6
// and 5 in that order, so b1 is the highest bit. Each default equals its mask because a released
// control reads as 1.
#define JOY_PORT(pl, b1, b2, b3)                                                                           \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (pl)),      \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (pl)),                 \
        bit(0x10, 0x10, IPT_BUTTON4 | (pl)), bit(0x20, 0x20, (b3) | (pl)), bit(0x40, 0x40, (b2) | (pl)), \
        bit(0x80, 0x80, (b1) | (pl))
// Opens input ports 0 and 1, so it has to come first in a list.
#define PLAYERS JOY_PORT(0, IPT_BUTTON1, IPT_BUTTON2, IPT_BUTTON3), JOY_PORT(P2, IPT_BUTTON1, IPT_BUTTON2, IPT_BUTTON3)
// Opens two ports. The second has no known control and rests at 0xFF, but it must stay: it is
// input port 3, and without it the DIP banks would slide from 4 and 5 to 3 and 4.
#define COIN_PORTS                                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1),            \
        bit(0x08, 0x08, IPT_COIN2), bit(0x10, 0x10, IPT_COIN3), bit(0x20, 0x20, IPT_SERVICE),                    \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN), PORT_START, bit(0x01, 0x01, IPT_UNKNOWN),   \
        bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN), bit(0x08, 0x08, IPT_UNKNOWN),               \
        bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),               \
        bit(0x80, 0x80, IPT_UNKNOWN)
// A switch with no known effect still gets an entry, so that its bit rests at 1 and can be tried
// out. A set bit means Off.
#define UNKNOWN_SW(mask) label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0, "On")
// The values do not follow the number of lives: 3 lives is 0x03, the default with both switches
// off, and 5 lives is 0x00.
#define LIVES_RTYPE label(0x03, 0x03, "Lives"), choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "4"), choice(0x00, "5")
// Gives only the choices, so the caller has to put a label with mask 0xF0 before it. The sixteen
// values use up the whole high nibble. The texts for 0x10 and 0x20 are arguments because they
// differ between games.
#define COINAGE_BODY(c10, c20)                                                                                   \
    choice(0xA0, "6 Coins/1 Credit"), choice(0xB0, "5 Coins/1 Credit"), choice(0xC0, "4 Coins/1 Credit"),       \
        choice(0xD0, "3 Coins/1 Credit"), choice(0x10, c10), choice(0xE0, "2 Coins/1 Credit"), choice(0x20, c20), \
        choice(0x30, "3 Coins/2 Credits"), choice(0xF0, "1 Coin/1 Credit"), choice(0x40, "2 Coins/3 Credits"),    \
        choice(0x90, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits"), choice(0x70, "1 Coin/4 Credits"),     \
        choice(0x60, "1 Coin/5 Credits"), choice(0x50, "1 Coin/6 Credits"), choice(0x00, "Free Play")
// The default 0xF0 is 1 coin for 1 credit, the setting with all four switches off.
#define COINAGE label(0xF0, 0xF0, "Coinage"), COINAGE_BODY("8 Coins/3 Credits", "5 Coins/3 Credits")
// Default and both values are arguments because the sense of the switch varies: rtype has On at
// 0x04, while rtypeu has On at 0x00.
#define DEMO_SOUNDS(mask, def, off, on) label(mask, def, "Demo Sounds"), choice(off, "Off"), choice(on, "On")
#define FLIP_SCREEN label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On")
#define COIN_MODE(mask) label(mask, mask, "Coin Mode"), choice(mask, "Mode 1"), choice(0x00, "Mode 2")
// Here a set bit means Yes, unlike the unknown switches, where it means Off.
#define ALLOW_CONTINUE(mask) label(mask, mask, "Allow Continue"), choice(0x00, "No"), choice(mask, "Yes")
#define INVULNERABILITY \
    label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On")
// F2 works as a latch: one press turns the mode on and the next turns it off. The mask is an
// argument, though the lists here all pass 0x80.
#define SERVICE_MODE(mask)                                                                                      \
    label(mask, mask, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(mask, "Off"), choice(0x00, "On")
// The setting uses two bits that are not neighbours, 0x02 and 0x20. Of their four combinations
// 0x02 alone is not offered. A list that uses this must not give either bit to another switch.
#define CABINET_RTYPE                                                                                           \
    label(0x22, 0x20, "Cabinet"), choice(0x00, "Upright 1 Player"), choice(0x20, "Upright 2 Players"),          \
        choice(0x22, "Cocktail")

// The masks 0x01, 0x22, 0x04, 0x08, 0x10, 0x40 and 0x80 add up to 0xFF, so each bit of the bank is
// described exactly once. Keep that true when a switch is changed.
#define RTYPE_DIP2                                                                                               \
    PORT_START, FLIP_SCREEN, CABINET_RTYPE, COIN_MODE(0x04), UNKNOWN_SW(0x08), ALLOW_CONTINUE(0x10),             \
        INVULNERABILITY, SERVICE_MODE(0x80)

// The first DIP bank is covered by 0x03, 0x04, 0x08 and 0xF0. RTYPE_DIP2 brings its own
// PORT_START, so none is written before it.
const InputPortTemplate input_ports_rtype[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, LIVES_RTYPE, DEMO_SOUNDS(0x04, 0x04, 0x00, 0x04), UNKNOWN_SW(0x08), COINAGE,
    RTYPE_DIP2,
    LIST_END,
};

// Differs from input_ports_rtype only in the sense of the demo sound bit. The default is On in
// both, so it is 0x00 here and 0x04 there. The bootleg uses this list as well.
const InputPortTemplate input_ports_rtypeu[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, LIVES_RTYPE, DEMO_SOUNDS(0x04, 0x00, 0x04, 0x00), UNKNOWN_SW(0x08), COINAGE,
    RTYPE_DIP2,
    LIST_END,
};

// The lives bits mean 1 to 4 here instead of 2 to 5; the default 0x03 is still 3 lives. The
// refused mrheli entry shares the list.
const InputPortTemplate input_ports_bchopper[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, label(0x03, 0x03, "Lives"), choice(0x00, "1"), choice(0x02, "2"), choice(0x03, "3"),
    choice(0x01, "4"), UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), COINAGE,
    RTYPE_DIP2,
    LIST_END,
};

// The buttons are rotated: bit 7 becomes button 3, bit 6 button 1 and bit 5 button 2. Both players
// must get the same rotation.
const InputPortTemplate input_ports_nspirit[] = {
    JOY_PORT(0, IPT_BUTTON3, IPT_BUTTON1, IPT_BUTTON2), JOY_PORT(P2, IPT_BUTTON3, IPT_BUTTON1, IPT_BUTTON2),
    COIN_PORTS,
    PORT_START, LIVES_RTYPE, UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), COINAGE,
    RTYPE_DIP2,
    LIST_END,
};

// The second bank is written out instead of using RTYPE_DIP2, because bits 0x10 and 0x40 are only
// known as switches here, not as continue and invulnerability.
const InputPortTemplate input_ports_imgfight[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, LIVES_RTYPE, UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), COINAGE,
    PORT_START, FLIP_SCREEN, CABINET_RTYPE, COIN_MODE(0x04), UNKNOWN_SW(0x08), UNKNOWN_SW(0x10), UNKNOWN_SW(0x40),
    SERVICE_MODE(0x80),
    LIST_END,
};

// The lives codes run the other way from LIVES_RTYPE for two values: 0x00 is 2 lives and 0x01 is
// 5. Difficulty takes bits 0x08 and 0x10 together, the place of the unknown and continue switches
// in RTYPE_DIP2.
const InputPortTemplate input_ports_loht[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, label(0x03, 0x03, "Lives"), choice(0x00, "2"), choice(0x03, "3"), choice(0x02, "4"),
    choice(0x01, "5"), DEMO_SOUNDS(0x04, 0x00, 0x04, 0x00), UNKNOWN_SW(0x08), COINAGE,
    PORT_START, FLIP_SCREEN, CABINET_RTYPE, COIN_MODE(0x04),
    label(0x18, 0x18, "Difficulty"), choice(0x00, "Easy"), choice(0x18, "Normal"), choice(0x10, "Hard"),
    choice(0x08, "Very Hard"), INVULNERABILITY, SERVICE_MODE(0x80),
    LIST_END,
};

// Lives sit in bits 0x0C instead of 0x03. The cabinet needs only bit 0x02, which frees 0x20 for
// the continue switch.
const InputPortTemplate input_ports_xmultipl[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, UNKNOWN_SW(0x01), UNKNOWN_SW(0x02),
    label(0x0C, 0x0C, "Lives"), choice(0x08, "1"), choice(0x04, "2"), choice(0x0C, "3"), choice(0x00, "4"),
    COINAGE,
    PORT_START, FLIP_SCREEN, label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"),
    COIN_MODE(0x04), DEMO_SOUNDS(0x08, 0x08, 0x00, 0x08), UNKNOWN_SW(0x10), ALLOW_CONTINUE(0x20),
    UNKNOWN_SW(0x40), SERVICE_MODE(0x80),
    LIST_END,
};

// Flip screen is written out instead of using the macro because its name carries a question mark
// here.
const InputPortTemplate input_ports_dbreed[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, LIVES_RTYPE, UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), COINAGE,
    PORT_START, label(0x01, 0x01, "Flip Screen?"), choice(0x01, "Off"), choice(0x00, "On"), CABINET_RTYPE,
    COIN_MODE(0x04), DEMO_SOUNDS(0x08, 0x00, 0x00, 0x08), ALLOW_CONTINUE(0x10), UNKNOWN_SW(0x40),
    SERVICE_MODE(0x80),
    LIST_END,
};

// The cabinet uses the neighbouring bits 0x18, so 0x02 is free for demo sounds and 0x20 is an
// unknown switch. The majtitle entry uses this list too.
const InputPortTemplate input_ports_rtype2[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, LIVES_RTYPE, UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), COINAGE,
    PORT_START, FLIP_SCREEN, DEMO_SOUNDS(0x02, 0x02, 0x00, 0x02), COIN_MODE(0x04),
    label(0x18, 0x10, "Cabinet"), choice(0x10, "Upright 1 Player"), choice(0x00, "Upright 2 Players"),
    choice(0x18, "Cocktail"), UNKNOWN_SW(0x20), UNKNOWN_SW(0x40), SERVICE_MODE(0x80),
    LIST_END,
};

// Coinage is in the second bank on these games, so the first has room for service mode and demo
// sounds. The cabinet codes are arguments, but 0x06 is Cocktail in both uses. Two coinage texts
// change: 0x10 becomes 2 to start, 1 to continue, and 0x20 becomes 4 coins for 3 credits.
#define HHARRY_DIP2(cab_default, up1, up2, up1_name, up2_name)                                                     \
    PORT_START, FLIP_SCREEN, label(0x06, cab_default, "Cabinet"), choice(up1, up1_name), choice(up2, up2_name),    \
        choice(0x06, "Cocktail"), COIN_MODE(0x08), label(0xF0, 0xF0, "Coinage"),                                   \
        COINAGE_BODY("2 to start, 1 to continue", "4 Coins/3 Credits")

// The cabinet default 0x04 is passed twice, first as the default and then as the value of the
// first choice. The kengo entry and two refused sets share this list.
const InputPortTemplate input_ports_hharry[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, LIVES_RTYPE,
    label(0x0C, 0x0C, "Difficulty"), choice(0x08, "Easy"), choice(0x0C, "Normal"), choice(0x04, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x10, 0x10, "Limit N. of Continue?"), choice(0x00, "No"), choice(0x10, "Yes"),
    ALLOW_CONTINUE(0x20), DEMO_SOUNDS(0x40, 0x00, 0x40, 0x00), SERVICE_MODE(0x80),
    HHARRY_DIP2(0x04, 0x04, 0x00, "Upright", "Upright, separate controls"),
    LIST_END,
};

// Bit assignments follow hharry, but the upright codes differ: one player is 0x00, the default,
// and two players is 0x02.
const InputPortTemplate input_ports_gallop[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, LIVES_RTYPE, UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), UNKNOWN_SW(0x10), ALLOW_CONTINUE(0x20),
    DEMO_SOUNDS(0x40, 0x00, 0x40, 0x00), SERVICE_MODE(0x80),
    HHARRY_DIP2(0x00, 0x00, 0x02, "Upright One Player", "Upright Two Players"),
    LIST_END,
};

// Describes all eight bits of a bank whose switches are not known, so the bank reads 0xFF by
// default.
#define UNKNOWN8 \
    UNKNOWN_SW(0x01), UNKNOWN_SW(0x02), UNKNOWN_SW(0x04), UNKNOWN_SW(0x08), UNKNOWN_SW(0x10), UNKNOWN_SW(0x20), \
        UNKNOWN_SW(0x40), UNKNOWN_SW(0x80)
const InputPortTemplate input_ports_poundfor[] = {
    PLAYERS, COIN_PORTS,
    PORT_START, UNKNOWN8,
    PORT_START, UNKNOWN8,
    LIST_END,
};

// ---------------------------------------------------------------------------
// ROM lists (no checksums known: every file reports "NO GOOD DUMP KNOWN")

namespace {

// The flag travels in the length argument of a load, so it is combined with the size by OR and not
// passed on its own.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The final 0 is the checksum argument, the same for every file.
constexpr RomModule LOAD(const char* name, uint32_t offset, uint32_t length) { return ROM_LOAD(name, offset, length, 0); }

// A program pair at `at` of `each` bytes per file: the even file first.
#define PAIR(even, odd, at, each) LOAD(even, (at) + 1, (each) | ALT), LOAD(odd, (at), (each) | ALT)
// Loads a pair and repeats it at a second address. ROM_RELOAD names no file and repeats the one
// before it, so each must directly follow its own LOAD. The V30 starts at 0xFFFF0 after reset, and
// the copy puts code there: with 0x10000 bytes per file and a copy at 0xE0000, the pair fills
// 0xE0000 to 0xFFFFF.
#define PAIR_RELOAD(even, odd, at, each, again)                                            \
    LOAD(even, (at) + 1, (each) | ALT), ROM_RELOAD((again) + 1, (each) | ALT), LOAD(odd, (at), (each) | ALT), \
        ROM_RELOAD((again), (each) | ALT)
#define REGION(size, code) ROM_REGION(size, code)
// Marks the region as disposable: the raw data is not needed once the graphics are decoded.
// Program and sample regions use plain REGION because they are read while the game runs.
#define GFX(size, code) ROM_REGION(size, (code) | MEMREGION_DISPOSE)
// Places four files back to back, one plane each when the region is four times the file size. The
// argument order therefore sets the plane order.
#define FOUR(a, b, c, d, each) LOAD(a, 0, each), LOAD(b, (each), each), LOAD(c, 2 * (each), each), LOAD(d, 3 * (each), each)
// Two files per plane: a and b fill the first quarter, g and h the last. With files of 0x10000
// bytes the region must be 0x80000.
#define EIGHT(a, b, c, d, e, f, g, h, each) FOUR(a, b, c, d, each), LOAD(e, 4 * (each), each), LOAD(f, 5 * (each), each), \
    LOAD(g, 6 * (each), each), LOAD(h, 7 * (each), each)

// Common to the three R-Type sets, which differ only in their program files. The CPU2 region is
// reserved without a file, since the game writes the Z80 program through the sound window.
#define RTYPE_GFX                                                                                                 \
    REGION(0x10000, MEMREGION_CPU2), GFX(0x80000, MEMREGION_GFX1),                                                \
        EIGHT("cpu-00.bin", "cpu-01.bin", "cpu-10.bin", "cpu-11.bin", "cpu-20.bin", "cpu-21.bin", "cpu-30.bin",   \
              "cpu-31.bin", 0x10000),                                                                             \
        GFX(0x20000, MEMREGION_GFX2), FOUR("cpu-a0.bin", "cpu-a1.bin", "cpu-a2.bin", "cpu-a3.bin", 0x8000),       \
        GFX(0x20000, MEMREGION_GFX3), FOUR("cpu-b0.bin", "cpu-b1.bin", "cpu-b2.bin", "cpu-b3.bin", 0x8000)

const RomModule rom_rtype[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("db_b1.bin", "db_a1.bin", 0x00000, 0x10000),
    PAIR_RELOAD("db_b2.bin", "db_a2.bin", 0x20000, 0x10000, 0xE0000),
    RTYPE_GFX,
    ROM_LIST_END(),
};
// Same placement as rom_rtype with other program files, so a change of addresses belongs in each
// of the three lists.
const RomModule rom_rtypeu[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("aud-h0.bin", "aud-l0.bin", 0x00000, 0x10000),
    PAIR_RELOAD("aud-h1.bin", "aud-l1.bin", 0x20000, 0x10000, 0xE0000),
    RTYPE_GFX,
    ROM_LIST_END(),
};
const RomModule rom_rtypeb[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("r-7.8b", "r-1.7b", 0x00000, 0x10000),
    PAIR_RELOAD("r-8.8c", "r-2.7c", 0x20000, 0x10000, 0xE0000),
    RTYPE_GFX,
    ROM_LIST_END(),
};

// File sizes are mixed: the middle pair has 0x20000 bytes per file and covers 0x20000 to 0x5FFFF.
// The last pair therefore starts at 0x60000 and the three fill the 512 KB exactly.
const RomModule rom_bchopper[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("c-h0-b.rom", "c-l0-b.rom", 0x00000, 0x10000),
    PAIR("c-h1-b.rom", "c-l1-b.rom", 0x20000, 0x20000),
    PAIR_RELOAD("c-h3-b.rom", "c-l3-b.rom", 0x60000, 0x10000, 0xE0000),
    REGION(0x10000, MEMREGION_CPU2),
    GFX(0x80000, MEMREGION_GFX1),
    EIGHT("c-00-a.rom", "c-01-b.rom", "c-10-a.rom", "c-11-b.rom", "c-20-a.rom", "c-21-b.rom", "c-30-a.rom",
          "c-31-b.rom", 0x10000),
    GFX(0x40000, MEMREGION_GFX2), FOUR("b-a0-b.rom", "b-a1-b.rom", "b-a2-b.rom", "b-a3-b.rom", 0x10000),
    GFX(0x40000, MEMREGION_GFX3), FOUR("b-b0-.rom", "b-b1-.rom", "b-b2-.rom", "b-b3-.rom", 0x10000),
    REGION(0x10000, MEMREGION_SOUND1), LOAD("c-v0-b.rom", 0, 0x10000),
    ROM_LIST_END(),
};

// Four equal pairs, each covering 0x20000 bytes, also fill the 512 KB.
const RomModule rom_nspirit[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("nin-c-h0.rom", "nin-c-l0.rom", 0x00000, 0x10000),
    PAIR("nin-c-h1.rom", "nin-c-l1.rom", 0x20000, 0x10000),
    PAIR("nin-c-h2.rom", "nin-c-l2.rom", 0x40000, 0x10000),
    PAIR_RELOAD("nin-c-h3.rom", "nin-c-l3.rom", 0x60000, 0x10000, 0xE0000),
    REGION(0x10000, MEMREGION_CPU2),
    GFX(0x80000, MEMREGION_GFX1), FOUR("nin-r00.rom", "nin-r10.rom", "nin-r20.rom", "nin-r30.rom", 0x20000),
    GFX(0x40000, MEMREGION_GFX2), FOUR("nin-b-a0.rom", "nin-b-a1.rom", "nin-b-a2.rom", "nin-b-a3.rom", 0x10000),
    GFX(0x40000, MEMREGION_GFX3), FOUR("nin-b0.rom", "nin-b1.rom", "nin-b2.rom", "nin-b3.rom", 0x10000),
    REGION(0x10000, MEMREGION_SOUND1), LOAD("nin-v0.rom", 0, 0x10000),
    ROM_LIST_END(),
};

// The first pair ends at 0x1FFFF and the next begins at 0x40000, so no file covers the space
// between. The second pair has 0x20000 bytes per file, so its copy must start at 0xC0000 to end at
// 0xFFFFF.
const RomModule rom_imgfight[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("if-c-h0.bin", "if-c-l0.bin", 0x00000, 0x10000),
    PAIR_RELOAD("if-c-h3.bin", "if-c-l3.bin", 0x40000, 0x20000, 0xC0000),
    REGION(0x10000, MEMREGION_CPU2),
    GFX(0x80000, MEMREGION_GFX1), FOUR("if-c-00.bin", "if-c-10.bin", "if-c-20.bin", "if-c-30.bin", 0x20000),
    GFX(0x40000, MEMREGION_GFX2), FOUR("if-a-a0.bin", "if-a-a1.bin", "if-a-a2.bin", "if-a-a3.bin", 0x10000),
    GFX(0x40000, MEMREGION_GFX3), FOUR("if-a-b0.bin", "if-a-b1.bin", "if-a-b2.bin", "if-a-b3.bin", 0x10000),
    REGION(0x20000, MEMREGION_SOUND1), LOAD("if-c-v0.bin", 0, 0x10000), LOAD("if-c-v1.bin", 0x10000, 0x10000),
    ROM_LIST_END(),
};

// The graphics files stand in plane order, not in the order of their numbers. Sorting them by name
// would swap bit planes and give wrong colours.
const RomModule rom_loht[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("tom_c-h0.rom", "tom_c-l0.rom", 0x00000, 0x20000),
    PAIR_RELOAD("tom_c-h3.rom", "tom_c-l3.rom", 0x40000, 0x20000, 0xC0000),
    REGION(0x10000, MEMREGION_CPU2),
    GFX(0x80000, MEMREGION_GFX1), FOUR("tom_m53.rom", "tom_m51.rom", "tom_m49.rom", "tom_m47.rom", 0x20000),
    GFX(0x40000, MEMREGION_GFX2), FOUR("tom_m21.rom", "tom_m22.rom", "tom_m20.rom", "tom_m23.rom", 0x10000),
    GFX(0x40000, MEMREGION_GFX3), FOUR("tom_m26.rom", "tom_m27.rom", "tom_m25.rom", "tom_m24.rom", 0x10000),
    REGION(0x10000, MEMREGION_SOUND1), LOAD("tom_m44.rom", 0, 0x10000),
    ROM_LIST_END(),
};

// The second pair ends at 0x5FFFF, and no file covers the rest of the mapped ROM. Sprites take
// eight files of 0x20000 bytes, two per plane.
const RomModule rom_xmultipl[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("ch3.h3", "cl3.l3", 0x00000, 0x20000),
    PAIR_RELOAD("ch0.h0", "cl0.l0", 0x40000, 0x10000, 0xE0000),
    REGION(0x10000, MEMREGION_CPU2),
    GFX(0x100000, MEMREGION_GFX1),
    EIGHT("t44.00", "t45.01", "t46.10", "t47.11", "t48.20", "t49.21", "t50.30", "t51.31", 0x20000),
    GFX(0x80000, MEMREGION_GFX2), FOUR("t53.a0", "t54.a1", "t55.a2", "t56.a3", 0x20000),
    GFX(0x80000, MEMREGION_GFX3), FOUR("t57.b0", "t58.b1", "t59.b2", "t60.b3", 0x20000),
    REGION(0x20000, MEMREGION_SOUND1), LOAD("t52.v0", 0, 0x20000),
    ROM_LIST_END(),
};

// No file covers 0x40000 to 0x5FFFF; the smaller second pair sits at the top of the 512 KB and is
// repeated at 0xE0000.
const RomModule rom_dbreed[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("db_c-h3.rom", "db_c-l3.rom", 0x00000, 0x20000),
    PAIR_RELOAD("db_c-h0.rom", "db_c-l0.rom", 0x60000, 0x10000, 0xE0000),
    REGION(0x10000, MEMREGION_CPU2),
    GFX(0x100000, MEMREGION_GFX1), FOUR("db_k800m.rom", "db_k801m.rom", "db_k802m.rom", "db_k803m.rom", 0x40000),
    GFX(0x80000, MEMREGION_GFX2), FOUR("db_a0m.rom", "db_a1m.rom", "db_a2m.rom", "db_a3m.rom", 0x20000),
    GFX(0x80000, MEMREGION_GFX3), FOUR("db_b0m.rom", "db_b1m.rom", "db_b2m.rom", "db_b3m.rom", 0x20000),
    REGION(0x20000, MEMREGION_SOUND1), LOAD("db_c-v0.rom", 0, 0x20000),
    ROM_LIST_END(),
};

// The Z80 program comes from a file here, as the map has no sound window. The single tile region
// is 0x100000 bytes, which gives 0x40000 bytes per plane and 32768 tiles.
const RomModule rom_rtype2[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("ic54.8d", "ic60.9d", 0x00000, 0x20000),
    PAIR_RELOAD("ic53.8b", "ic59.9b", 0x40000, 0x20000, 0xC0000),
    REGION(0x10000, MEMREGION_CPU2), LOAD("ic17.4f", 0, 0x10000),
    GFX(0x80000, MEMREGION_GFX1), FOUR("ic31.6l", "ic21.4l", "ic32.6m", "ic22.4m", 0x20000),
    GFX(0x100000, MEMREGION_GFX2),
    EIGHT("ic50.7s", "ic51.7u", "ic56.8s", "ic57.8u", "ic65.9r", "ic66.9u", "ic63.9m", "ic64.9p", 0x20000),
    REGION(0x20000, MEMREGION_SOUND1), LOAD("ic14.4c", 0, 0x20000),
    ROM_LIST_END(),
};

// MEMREGION_GFX3 holds the second sprite set. By size it has 4096 sprites, against 8192 in
// MEMREGION_GFX1.
const RomModule rom_majtitle[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("mt_m0.bin", "mt_l0.bin", 0x00000, 0x20000),
    PAIR_RELOAD("mt_m1.bin", "mt_l1.bin", 0x40000, 0x20000, 0xC0000),
    REGION(0x10000, MEMREGION_CPU2), LOAD("mt_sp.bin", 0, 0x10000),
    GFX(0x100000, MEMREGION_GFX1), FOUR("mt_n0.bin", "mt_n1.bin", "mt_n2.bin", "mt_n3.bin", 0x40000),
    GFX(0x80000, MEMREGION_GFX2), FOUR("mt_c0.bin", "mt_c1.bin", "mt_c2.bin", "mt_c3.bin", 0x20000),
    GFX(0x80000, MEMREGION_GFX3), FOUR("mt_f0.bin", "mt_f1.bin", "mt_f2.bin", "mt_f3.bin", 0x20000),
    REGION(0x20000, MEMREGION_SOUND1), LOAD("mt_vo.bin", 0, 0x20000),
    ROM_LIST_END(),
};

// The Z80 program is loaded from a file, which fits a map without the sound window. No file covers
// 0x40000 to 0x5FFFF of the main program.
const RomModule rom_hharry[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("a-h0-v.rom", "a-l0-v.rom", 0x00000, 0x20000),
    PAIR_RELOAD("a-h1-0.rom", "a-l1-0.rom", 0x60000, 0x10000, 0xE0000),
    REGION(0x10000, MEMREGION_CPU2), LOAD("a-sp-0.rom", 0, 0x10000),
    GFX(0x100000, MEMREGION_GFX1), FOUR("hh_00.rom", "hh_10.rom", "hh_20.rom", "hh_30.rom", 0x40000),
    GFX(0x80000, MEMREGION_GFX2), FOUR("hh_a0.rom", "hh_a1.rom", "hh_a2.rom", "hh_a3.rom", 0x20000),
    REGION(0x20000, MEMREGION_SOUND1), LOAD("a-v0-0.rom", 0, 0x20000),
    ROM_LIST_END(),
};

// One pair is the whole program: it covers 0 to 0x3FFFF and is repeated at 0xC0000, so the same
// files hold the reset code.
const RomModule rom_kengo[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR_RELOAD("ken_d-h0.rom", "ken_d-l0.rom", 0x00000, 0x20000, 0xC0000),
    REGION(0x10000, MEMREGION_CPU2), LOAD("ken_d-sp.rom", 0, 0x10000),
    GFX(0x100000, MEMREGION_GFX1), FOUR("ken_m21.rom", "ken_m22.rom", "ken_m31.rom", "ken_m32.rom", 0x40000),
    GFX(0x80000, MEMREGION_GFX2), FOUR("ken_m51.rom", "ken_m57.rom", "ken_m66.rom", "ken_m64.rom", 0x20000),
    REGION(0x20000, MEMREGION_SOUND1), LOAD("ken_m14.rom", 0, 0x20000),
    ROM_LIST_END(),
};

// CPU2 stays without a file because this game runs on machine_m72 and its sound window, although
// its inputs resemble hharry's.
const RomModule rom_gallop[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("cc-c-h0.bin", "cc-c-l0.bin", 0x00000, 0x20000),
    PAIR_RELOAD("cc-c-h3.bin", "cc-c-l3.bin", 0x40000, 0x20000, 0xC0000),
    REGION(0x10000, MEMREGION_CPU2),
    GFX(0x100000, MEMREGION_GFX1), FOUR("cc-c-00.bin", "cc-c-10.bin", "cc-c-20.bin", "cc-c-30.bin", 0x40000),
    GFX(0x40000, MEMREGION_GFX2), FOUR("cc-b-a0.bin", "cc-b-a1.bin", "cc-b-a2.bin", "cc-b-a3.bin", 0x10000),
    GFX(0x40000, MEMREGION_GFX3), FOUR("cc-b-b0.bin", "cc-b-b1.bin", "cc-b-b2.bin", "cc-b-b3.bin", 0x10000),
    REGION(0x20000, MEMREGION_SOUND1), LOAD("cc-c-v0.bin", 0, 0x20000),
    ROM_LIST_END(),
};

// Sprites and tiles are one file each, loaded whole. Their data must already have the four planes
// one after another in quarters, as the layouts expect.
const RomModule rom_poundfor[] = {
    REGION(0x100000, MEMREGION_CPU1),
    PAIR("ppa-ho-a.9e", "ppa-lo-a.9d", 0x00000, 0x20000),
    PAIR_RELOAD("ppa-h1.9f", "ppa-l1.9c", 0x40000, 0x20000, 0xC0000),
    REGION(0x10000, MEMREGION_CPU2), LOAD("ppa-sp.4j", 0, 0x10000),
    GFX(0x80000, MEMREGION_GFX1), LOAD("sprites", 0, 0x80000),
    GFX(0x100000, MEMREGION_GFX2), LOAD("tiles", 0, 0x100000),
    REGION(0x20000, MEMREGION_SOUND1), LOAD("samples", 0, 0x20000),
    ROM_LIST_END(),
};

}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc, year, maker, machine, inputs, init, rom, flags)                       \
    extern const GameEntry driver_##name = {"m72",  parent, #name, desc,  year,                                \
                                            maker, &machine, inputs, init, rom, GAME_NO_COCKTAIL_FLIP | (flags)};
#define REFUSED(parent, name, desc, year, maker, inputs)                                               \
    extern const GameEntry driver_##name = {"m72",    parent,  #name,   desc, year, maker, &machine_unknown, \
                                            inputs, nullptr, nullptr, GAME_NO_COCKTAIL_FLIP};

// The first argument links a set to its parent: &driver_root marks a set that stands alone, and a
// clone gives the parent's entry. The machine is passed by name, as the macro takes its address.
// Entries with no init function pass nullptr, as the sets on machine_m72_rtype do.
VORN_GAME(&driver_root, rtype, "R-Type (Japan)", "1987", "Irem", machine_m72_rtype, input_ports_rtype, nullptr,
          rom_rtype, 0)
VORN_GAME(&driver_rtype, rtypeu, "R-Type (US)", "1987", "Irem (Nintendo of America license)", machine_m72_rtype,
          input_ports_rtypeu, nullptr, rom_rtypeu, 0)
VORN_GAME(&driver_rtype, rtypeb, "R-Type (bootleg)", "1987", "bootleg", machine_m72_rtype, input_ports_rtypeu,
          nullptr, rom_rtypeb, 0)
VORN_GAME(&driver_root, bchopper, "Battle Chopper", "1987", "Irem", machine_m72, input_ports_bchopper, bchopper_init,
          rom_bchopper, 0)
REFUSED(&driver_bchopper, mrheli, "Mr. HELI no Dai-Bouken", "1987", "Irem", input_ports_bchopper)
VORN_GAME(&driver_root, nspirit, "Ninja Spirit", "1988", "Irem", machine_m72, input_ports_nspirit, nspirit_init,
          rom_nspirit, 0)
REFUSED(&driver_nspirit, nspiritj, "Saigo no Nindou (Japan)", "1988", "Irem", input_ports_nspirit)
VORN_GAME(&driver_root, imgfight, "Image Fight (Japan)", "1988", "Irem", machine_m72, input_ports_imgfight,
          imgfight_init, rom_imgfight, 6)
VORN_GAME(&driver_root, loht, "Legend of Hero Tonma", "1989", "Irem", machine_m72, input_ports_loht, loht_init,
          rom_loht, 0)
VORN_GAME(&driver_root, xmultipl, "X Multiply (Japan)", "1989", "Irem", machine_m72_xmultipl, input_ports_xmultipl,
          xmultipl_init, rom_xmultipl, 0)
VORN_GAME(&driver_root, dbreed, "Dragon Breed", "1989", "Irem", machine_m72_dbreed, input_ports_dbreed, dbreed_init,
          rom_dbreed, 0)
VORN_GAME(&driver_root, rtype2, "R-Type II", "1989", "Irem", machine_m72_rtype2, input_ports_rtype2, nullptr,
          rom_rtype2, 0)
REFUSED(&driver_rtype2, rtype2j, "R-Type II (Japan)", "1989", "Irem", input_ports_rtype2)
VORN_GAME(&driver_root, majtitle, "Major Title (Japan)", "1990", "Irem", machine_m72_majtitle, input_ports_rtype2,
          nullptr, rom_majtitle, GAME_BROKEN)
VORN_GAME(&driver_root, hharry, "Hammerin' Harry (World)", "1990", "Irem", machine_m72_hharry, input_ports_hharry,
          nullptr, rom_hharry, 0)
REFUSED(&driver_hharry, hharryu, "Hammerin' Harry (US)", "1990", "Irem America", input_ports_hharry)
REFUSED(&driver_hharry, dkgensan, "Daiku no Gensan (Japan)", "1990", "Irem", input_ports_hharry)
VORN_GAME(&driver_root, kengo, "Ken-Go", "1991", "Irem", machine_m72_hharry, input_ports_hharry, nullptr, rom_kengo,
          GAME_BROKEN)
VORN_GAME(&driver_root, gallop, "Gallop - Armed police Unit (Japan)", "1991", "Irem", machine_m72, input_ports_gallop,
          gallop_init, rom_gallop, GAME_SOUND_INEXACT)
VORN_GAME(&driver_root, poundfor, "Pound for Pound", "????", "?????", machine_m72_poundfor, input_ports_poundfor,
          nullptr, rom_poundfor, 6)

#undef VORN_GAME
#undef REFUSED
