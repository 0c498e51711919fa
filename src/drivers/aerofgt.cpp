// The Video System boards: a 68000 at 10 MHz taking level 1 once a frame and
// a Z80 at 4 MHz with a banked ROM window and a stereo YM2610, on three
// layouts: Power Spikes (one tile layer), Turbo Force and Aero Fighters (two
// layers). Machines, maps, graphics layouts, input lists, ROM lists and the
// seven entries.
#include "drivers/aerofgt.h"

#include "boardlogic/aerofgt.h"
#include "boardvideo/aerofgt.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/video_services.h"
#include "soundchips/ym2610.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// ---------------------------------------------------------------------------
// Main-CPU maps

const ReadRange pspikes_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_RAM},
    {0xFF8000, 0xFF8FFF, aerofgt_bg1_ram_r},
    {0xFFD000, 0xFFDFFF, aerofgt_raster_ram_r},
    {0xFFE000, 0xFFEFFF, read_palette_ram_word_r},
    {0xFFF000, 0xFFF005, aerofgt_input0_r},
    {0xFFF006, 0xFFF007, aerofgt_pending_command_r},
    {},
};
// Entries ending in pointers also publish the block's memory, and for most of them its size, to
// the variables the video code shares. Sprite RAM at 0x200000 and the sprite index at 0xFFC000
// have no counterpart in pspikes_readmem, so the 68000 can only write them here. The words from
// 0xFFF000 to 0xFFF007 mean different things by direction: 0xFFF006 reads as the pending-command
// state but sends a sound command when written.
const WriteRange pspikes_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x10FFFF, MAP_RAM},
    {0x200000, 0x203FFF, aerofgt_spriteram_w, &spriteram, &spriteram_size},
    {0xFF8000, 0xFF8FFF, aerofgt_bg1_ram_w, &aerofgt_bg1_ram, &aerofgt_bg1_ram_size},
    {0xFFC000, 0xFFC3FF, aerofgt_sprite_index_w, &spriteram2, &spriteram2_size},
    {0xFFD000, 0xFFDFFF, aerofgt_raster_ram_w, &aerofgt_raster_ram, &aerofgt_raster_ram_size},
    {0xFFE000, 0xFFEFFF, palette_ram_xrgb555_word_w, &palette_ram},
    {0xFFF000, 0xFFF001, pspikes_palette_bank_w},
    {0xFFF002, 0xFFF003, pspikes_gfxbank_w},
    {0xFFF004, 0xFFF005, aerofgt_bg1_scrolly_w},
    {0xFFF006, 0xFFF007, aerofgt_sound_command_w},
    {},
};

// Work RAM, the sprite index and raster RAM each appear twice, 0xF00000 apart: 0x0F8000 and
// 0xFF8000, 0x0FC000 and 0xFFC000, 0x0FD000 and 0xFFD000. The upper copies fall where the 68000's
// short absolute addresses reach, since 0x8000-0xFFFF sign-extends to 0xFF8000-0xFFFFFF. Both
// copies use the same handler and length, so an offset means the same cell in either; change them
// in pairs.
const ReadRange turbofrc_readmem[] = {
    {0x000000, 0x0BFFFF, MAP_ROM},
    {0x0C0000, 0x0CFFFF, MAP_RAM},
    {0x0D0000, 0x0D1FFF, aerofgt_bg1_ram_r},
    {0x0D2000, 0x0D3FFF, aerofgt_bg2_ram_r},
    {0x0E0000, 0x0E7FFF, aerofgt_spriteram_r},
    {0x0F8000, 0x0FBFFF, aerofgt_work_ram_r},
    {0x0FC000, 0x0FC7FF, aerofgt_sprite_index_r},
    {0x0FD000, 0x0FDFFF, aerofgt_raster_ram_r},
    {0x0FE000, 0x0FE7FF, read_palette_ram_word_r},
    {0xFF8000, 0xFFBFFF, aerofgt_work_ram_r},
    {0xFFC000, 0xFFC7FF, aerofgt_sprite_index_r},
    {0xFFD000, 0xFFDFFF, aerofgt_raster_ram_r},
    {0xFFF000, 0xFFF001, read_input_port_0_r},
    {0xFFF002, 0xFFF003, read_input_port_1_r},
    {0xFFF004, 0xFFF005, read_input_port_2_r},
    {0xFFF006, 0xFFF007, aerofgt_pending_command_r},
    {0xFFF008, 0xFFF00B, aerofgt_input3_r},
    {},
};
// Only the lower copy of each doubled block carries the pointers that publish its memory; the
// entries at 0xFF8000, 0xFFC000 and 0xFFD000 just route writes to the same handlers. Palette RAM
// at 0x0FE000 has no upper copy. 0xFFF002-0xFFF007 read as inputs or the pending state and write
// as scroll registers, so neither side can be read back through the other.
const WriteRange turbofrc_writemem[] = {
    {0x000000, 0x0BFFFF, MAP_ROM},
    {0x0C0000, 0x0CFFFF, MAP_RAM},
    {0x0D0000, 0x0D1FFF, aerofgt_bg1_ram_w, &aerofgt_bg1_ram, &aerofgt_bg1_ram_size},
    {0x0D2000, 0x0D3FFF, aerofgt_bg2_ram_w, &aerofgt_bg2_ram, &aerofgt_bg2_ram_size},
    {0x0E0000, 0x0E7FFF, aerofgt_spriteram_w, &spriteram, &spriteram_size},
    {0x0F8000, 0x0FBFFF, aerofgt_work_ram_w, &aerofgt_work_ram, &aerofgt_work_ram_size},
    {0x0FC000, 0x0FC7FF, aerofgt_sprite_index_w, &spriteram2, &spriteram2_size},
    {0x0FD000, 0x0FDFFF, aerofgt_raster_ram_w, &aerofgt_raster_ram, &aerofgt_raster_ram_size},
    {0x0FE000, 0x0FE7FF, palette_ram_xrgb555_word_w, &palette_ram},
    {0xFF8000, 0xFFBFFF, aerofgt_work_ram_w},
    {0xFFC000, 0xFFC7FF, aerofgt_sprite_index_w},
    {0xFFD000, 0xFFDFFF, aerofgt_raster_ram_w},
    {0xFFF002, 0xFFF003, aerofgt_bg1_scrolly_w},
    {0xFFF004, 0xFFF005, aerofgt_bg2_scrollx_w},
    {0xFFF006, 0xFFF007, aerofgt_bg2_scrolly_w},
    {0xFFF008, 0xFFF00B, turbofrc_gfxbank_w},
    {0xFFF00C, 0xFFF00D, MAP_NOP},
    {0xFFF00E, 0xFFF00F, turbofrc_sound_command_w},
    {},
};

// Close to turbofrc_readmem but with a single copy of each block and some moves: palette RAM goes
// to 0x0FD000, raster RAM to 0x0FF000, and the input block to 0x0FE000. That block keeps the same
// spacing as at 0xFFF000 on the other layout, for example the pending state at +6 and the fourth
// input at +8.
const ReadRange aerofgtb_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x0C0000, 0x0CFFFF, MAP_RAM},
    {0x0D0000, 0x0D1FFF, aerofgt_bg1_ram_r},
    {0x0D2000, 0x0D3FFF, aerofgt_bg2_ram_r},
    {0x0E0000, 0x0E7FFF, aerofgt_spriteram_r},
    {0x0F8000, 0x0FBFFF, aerofgt_work_ram_r},
    {0x0FC000, 0x0FC7FF, aerofgt_sprite_index_r},
    {0x0FD000, 0x0FD7FF, read_palette_ram_word_r},
    {0x0FE000, 0x0FE001, read_input_port_0_r},
    {0x0FE002, 0x0FE003, read_input_port_1_r},
    {0x0FE004, 0x0FE005, read_input_port_2_r},
    {0x0FE006, 0x0FE007, aerofgt_pending_command_r},
    {0x0FE008, 0x0FE00B, aerofgt_input3_r},
    {0x0FF000, 0x0FFFFF, aerofgt_raster_ram_r},
    {},
};
// The registers keep the offsets they have in turbofrc_writemem, counted from 0x0FE000 instead of
// 0xFFF000: layer 1 Y at +2, layer 2 X at +4, layer 2 Y at +6, graphics banks at +8 and the sound
// command at +0xE. This is why the same handlers serve both maps.
const WriteRange aerofgtb_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x0C0000, 0x0CFFFF, MAP_RAM},
    {0x0D0000, 0x0D1FFF, aerofgt_bg1_ram_w, &aerofgt_bg1_ram, &aerofgt_bg1_ram_size},
    {0x0D2000, 0x0D3FFF, aerofgt_bg2_ram_w, &aerofgt_bg2_ram, &aerofgt_bg2_ram_size},
    {0x0E0000, 0x0E7FFF, aerofgt_spriteram_w, &spriteram, &spriteram_size},
    {0x0F8000, 0x0FBFFF, aerofgt_work_ram_w, &aerofgt_work_ram, &aerofgt_work_ram_size},
    {0x0FC000, 0x0FC7FF, aerofgt_sprite_index_w, &spriteram2, &spriteram2_size},
    {0x0FD000, 0x0FD7FF, palette_ram_xrgb555_word_w, &palette_ram},
    {0x0FE002, 0x0FE003, aerofgt_bg1_scrolly_w},
    {0x0FE004, 0x0FE005, aerofgt_bg2_scrollx_w},
    {0x0FE006, 0x0FE007, aerofgt_bg2_scrolly_w},
    {0x0FE008, 0x0FE00B, turbofrc_gfxbank_w},
    {0x0FE00E, 0x0FE00F, turbofrc_sound_command_w},
    {0x0FF000, 0x0FFFFF, aerofgt_raster_ram_w, &aerofgt_raster_ram, &aerofgt_raster_ram_size},
    {},
};

// Work RAM is one 64K block, 0xFEF000-0xFFEFFF, that crosses 0xFF0000, so it must stay a single
// range for its offsets to run on. The inputs are five consecutive words at 0xFFFFA0 under one
// handler, with a further word at 0xFFFFAE under another, because the pending-command word at
// 0xFFFFAC lies between them.
const ReadRange aerofgt_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x1A0000, 0x1A07FF, read_palette_ram_word_r},
    {0x1B0000, 0x1B07FF, aerofgt_raster_ram_r},
    {0x1B0800, 0x1B0801, MAP_NOP},
    {0x1B0FF0, 0x1B0FFF, MAP_RAM},
    {0x1B2000, 0x1B3FFF, aerofgt_bg1_ram_r},
    {0x1B4000, 0x1B5FFF, aerofgt_bg2_ram_r},
    {0x1C0000, 0x1C7FFF, aerofgt_spriteram_r},
    {0x1D0000, 0x1D1FFF, aerofgt_sprite_index_r},
    {0xFEF000, 0xFFEFFF, aerofgt_work_ram_r},
    {0xFFFFA0, 0xFFFFA9, aerofgt_input0_r},
    {0xFFFFAC, 0xFFFFAD, aerofgt_pending_command_r},
    {0xFFFFAE, 0xFFFFAF, aerofgt_input5_r},
    {},
};
// Raster RAM is followed by 0x1B0800, where writes are dropped, and by 16 bytes of plain RAM at
// 0x1B0FF0; the read map has the same pieces, so the RAM reads back. Each layer has a Y scroll
// register here but there is no X scroll entry for layer 2, unlike the Turbo Force maps. Writes to
// 0xFFFFAC are ignored while reads there return the pending-command state.
const WriteRange aerofgt_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x1A0000, 0x1A07FF, palette_ram_xrgb555_word_w, &palette_ram},
    {0x1B0000, 0x1B07FF, aerofgt_raster_ram_w, &aerofgt_raster_ram, &aerofgt_raster_ram_size},
    {0x1B0800, 0x1B0801, MAP_NOP},
    {0x1B0FF0, 0x1B0FFF, MAP_RAM},
    {0x1B2000, 0x1B3FFF, aerofgt_bg1_ram_w, &aerofgt_bg1_ram, &aerofgt_bg1_ram_size},
    {0x1B4000, 0x1B5FFF, aerofgt_bg2_ram_w, &aerofgt_bg2_ram, &aerofgt_bg2_ram_size},
    {0x1C0000, 0x1C7FFF, aerofgt_spriteram_w, &spriteram, &spriteram_size},
    {0x1D0000, 0x1D1FFF, aerofgt_sprite_index_w, &spriteram2, &spriteram2_size},
    {0xFEF000, 0xFFEFFF, aerofgt_work_ram_w, &aerofgt_work_ram, &aerofgt_work_ram_size},
    {0xFFFF80, 0xFFFF87, aerofgt_gfxbank_w},
    {0xFFFF88, 0xFFFF89, aerofgt_bg1_scrolly_w},
    {0xFFFF90, 0xFFFF91, aerofgt_bg2_scrolly_w},
    {0xFFFFAC, 0xFFFFAD, MAP_NOP},
    {0xFFFFC0, 0xFFFFC1, aerofgt_sound_command_w},
    {},
};

// ---------------------------------------------------------------------------
// Sound-CPU maps and ports

const ReadRange sound_readmem[] = {
    {0x0000, 0x77FF, MAP_ROM},
    {0x7800, 0x7FFF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_BANK1},
    {},
};
// The upper 32K is MAP_ROM for writes although reads go through MAP_BANK1: the window shows banked
// ROM, so a stray Z80 write must not change it. Bank switching happens through an I/O port, and
// the only writable memory is the 2K at 0x7800.
const WriteRange sound_writemem[] = {
    {0x0000, 0x77FF, MAP_ROM},
    {0x7800, 0x7FFF, MAP_RAM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Port set for the boards whose ports2 flag is false. The command latch is read at 0x14, and the
// YM2610's two halves report status at 0x18 and 0x1A, the same numbers that take their register
// addresses on writes.
const PortReadRange ports1_read[] = {
    {0x14, 0x14, read_sound_latch1_r},
    {0x18, 0x18, YM2610_status_A_0_r},
    {0x1A, 0x1A, YM2610_status_B_0_r},
    {},
};
// Reading port 0x14 fetches the command and writing it clears the pending state that the 68000
// polls in its own map, so the Z80 acknowledges in a separate step after taking the byte. For each
// half of the YM2610 the address port comes first and the data port follows at the next number.
const PortWriteRange ports1_write[] = {
    {0x00, 0x00, aerofgt_sound_bank_w},
    {0x14, 0x14, aerofgt_pending_command_clear_w},
    {0x18, 0x18, YM2610_address_A_0_w},
    {0x19, 0x19, YM2610_data_A_0_w},
    {0x1A, 0x1A, YM2610_address_B_0_w},
    {0x1B, 0x1B, YM2610_data_B_0_w},
    {},
};
// Port set for the boards whose ports2 flag is true. The chip moves down to ports 0x00-0x03 and
// the latch to 0x0C, apart from the acknowledge port at 0x08.
const PortReadRange ports2_read[] = {
    {0x00, 0x00, YM2610_status_A_0_r},
    {0x02, 0x02, YM2610_status_B_0_r},
    {0x0C, 0x0C, read_sound_latch1_r},
    {},
};
// Port 0x00 is a YM2610 address port here but the ROM bank register in ports1_write. The read and
// write lists therefore have to be switched together, and a board given the wrong pair would send
// its bank numbers to the sound chip.
const PortWriteRange ports2_write[] = {
    {0x00, 0x00, YM2610_address_A_0_w},
    {0x01, 0x01, YM2610_data_A_0_w},
    {0x02, 0x02, YM2610_address_B_0_w},
    {0x03, 0x03, YM2610_data_B_0_w},
    {0x04, 0x04, aerofgt_sound_bank_w},
    {0x08, 0x08, aerofgt_pending_command_clear_w},
    {},
};

// ---------------------------------------------------------------------------
// Graphics layouts: four planes at bits 0-3 of each nibble.

struct LayoutSpec {
    int size;             // 8 or 16
    uint32_t total;
    // Must point at no fewer than `size` entries, because make_layout reads exactly that many. The
    // values are copied into the layout, which keeps no pointer to this table.
    const uint32_t* x;    // 8 or 16 offsets
    // Both are in bits: the distance between rows and the distance between elements. An 8 x 8 tile
    // has 8 pixels of 4 bits, so ystep is 32 and increment is 8 * 32 = 256.
    uint32_t ystep, increment;
};

// Expands a short spec into a full square layout at compile time. The same loop fills X and Y, so
// width and height are always equal; for 8 x 8 elements the offset slots from 8 upward keep
// whatever GraphicsLayout gives them by default.
constexpr GraphicsLayout make_layout(const LayoutSpec& s) {
    GraphicsLayout l;
    l.width = s.size;
    l.height = s.size;
    l.total = s.total;
    l.planes = 4;
    // Plane p sits at bit p of the pixel's nibble, so each X offset must name the start of a
    // nibble and is a multiple of 4 in every table below.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (int i = 0; i < s.size; i++) {
        l.xoffset[i] = s.x[i];
        l.yoffset[i] = s.ystep * uint32_t(i);
    }
    l.charincrement = s.increment;
    return l;
}

// Swaps the two nibbles of each byte: pixel 0 starts at bit 4, pixel 1 at bit 0, pixel 2 at bit 12
// and pixel 3 at bit 8.
constexpr uint32_t X8[8] = {4, 0, 12, 8, 20, 16, 28, 24};
// Swaps the two bytes of each 16-bit word but leaves the nibbles within a byte in order: pixels 0
// and 1 come from bits 8 and 12, pixels 2 and 3 from bits 0 and 4.
constexpr uint32_t XA8[8] = {8, 12, 0, 4, 24, 28, 16, 20};
// XA8 followed by XA8 plus 32, giving a 64-bit row held in one piece; the layouts that use it
// therefore need a ystep of 64.
constexpr uint32_t XA16[16] = {8, 12, 0, 4, 24, 28, 16, 20, 40, 44, 32, 36, 56, 60, 48, 52};
// XA16 with its 32-bit halves exchanged, so the left eight pixels come from bits 32-63 of the row
// and the right eight from bits 0-31.
constexpr uint32_t XU16[16] = {40, 44, 32, 36, 56, 60, 48, 52, 8, 12, 0, 4, 24, 28, 16, 20};

// 16 x 16 elements split across the two halves of the region (H bits apart).
struct Split {
    uint32_t x[16];
};
// Builds a row from 32 bits in each half, alternating every four pixels: pixels 0-3 come from the
// first two bytes in the lower half, 4-7 from the same bytes h bits further on, 8-11 from the next
// two bytes below and 12-15 from their partners above. Within a byte the nibbles are swapped as in
// X8.
constexpr Split split_p(uint32_t h) {
    return {{4, 0, 12, 8, h + 4, h, h + 12, h + 8, 20, 16, 28, 24, h + 20, h + 16, h + 28, h + 24}};
}
// Alternates between the halves like split_p, but reverses all four nibbles of each 16-bit group:
// pixels 0-3 start at bits 12, 8, 4 and 0 rather than 4, 0, 12 and 8.
constexpr Split split_b(uint32_t h) {
    return {{12, 8, 4, 0, h + 12, h + 8, h + 4, h, 28, 24, 20, 16, h + 28, h + 24, h + 20, h + 16}};
}
// The argument is in bits and must be half the region the layout decodes. For example 0x400000
// bits are 0x80000 bytes, half of a 0x100000-byte region; 0x600000 bits are 0xC0000 bytes, half of
// 0x180000. A region of another size needs its own split.
constexpr Split P_H4 = split_p(0x400000), P_H6 = split_p(0x600000), P_H2 = split_p(0x200000);
constexpr Split B_H4 = split_b(0x400000), B_H2 = split_b(0x200000);

// The element count follows from the region size: 16384 tiles of 256 bits, or 32 bytes, are
// 0x80000 bytes, all of the Power Spikes tile region. Count and region length have to change
// together, or decoding stops short or runs past the end.
constexpr GraphicsLayout tiles_p16k = make_layout({8, 16384, X8, 32, 256});
// 40960 * 32 bytes = 0x140000, the four 0x50000-byte tile files of Turbo Force laid end to end.
constexpr GraphicsLayout tiles_p40k = make_layout({8, 40960, X8, 32, 256});
constexpr GraphicsLayout tiles_p32k = make_layout({8, 32768, X8, 32, 256});
// 8192 tiles take 0x40000 bytes, so this layout covers half of a 0x80000-byte region;
// unkvsys_gfxdecodeinfo applies it twice to reach the whole of its first one.
constexpr GraphicsLayout tiles_p8k = make_layout({8, 8192, X8, 32, 256});
constexpr GraphicsLayout tiles_a32k = make_layout({8, 32768, XA8, 32, 256});
// Each row takes only 32 bits from a half, so a sprite advances 16 * 32 = 512 bits there, not the
// 1024 bits it occupies in all. 8192 * 64 bytes = 0x80000 per half, and the two halves fill
// 0x100000 bytes.
constexpr GraphicsLayout sprites_p8k = make_layout({16, 8192, P_H4.x, 32, 512});
// 12288 * 64 bytes = 0xC0000 per half, which is why this one is paired with the 0x600000-bit
// split.
constexpr GraphicsLayout sprites_t12k = make_layout({16, 12288, P_H6.x, 32, 512});
constexpr GraphicsLayout sprites_p4k_h2 = make_layout({16, 4096, P_H2.x, 32, 512});
constexpr GraphicsLayout sprites_b8k = make_layout({16, 8192, B_H4.x, 32, 512});
constexpr GraphicsLayout sprites_b4k = make_layout({16, 4096, B_H2.x, 32, 512});
// Here the whole sprite is contiguous: 16 rows of 64 bits make 1024 bits, and 8192 * 128 bytes
// again come to 0x100000.
constexpr GraphicsLayout sprites_a8k = make_layout({16, 8192, XA16, 64, 1024});
constexpr GraphicsLayout sprites_a4k = make_layout({16, 4096, XA16, 64, 1024});
constexpr GraphicsLayout sprites_u4k = make_layout({16, 4096, XU16, 64, 1024});

constexpr int GFX1 = int(MEMREGION_GFX1), GFX2 = int(MEMREGION_GFX2), GFX3 = int(MEMREGION_GFX3),
              GFX4 = int(MEMREGION_GFX4);

// The last two numbers are the first colour and the count of 16-colour palettes. Tiles take 64 *
// 16 = 1024 colours from 0 and sprites the 1024 after them, which together use the machine's 2048.
const GraphicsDecodeEntry pspikes_gfxdecodeinfo[] = {
    {GFX1, 0, &tiles_p16k, 0, 64},
    {GFX2, 0, &sprites_p8k, 1024, 64},
    {},
};
// Tiles have 32 palettes, colours 0-511; the two sprite sets have 16 each, at 512-767 and
// 768-1023. This accounts for all 1024 colours of the machine, so a larger count in any entry
// would overlap the next or pass the end.
const GraphicsDecodeEntry turbofrc_gfxdecodeinfo[] = {
    {GFX1, 0, &tiles_p40k, 0, 32},
    {GFX2, 0, &sprites_t12k, 512, 16},
    {GFX3, 0, &sprites_p8k, 768, 16},
    {},
};
const GraphicsDecodeEntry aerofgtb_gfxdecodeinfo[] = {
    {GFX1, 0, &tiles_p32k, 0, 32},
    {GFX2, 0, &sprites_b8k, 512, 16},
    {GFX3, 0, &sprites_b4k, 768, 16},
    {},
};
const GraphicsDecodeEntry aerofgt_gfxdecodeinfo[] = {
    {GFX1, 0, &tiles_a32k, 0, 32},
    {GFX2, 0, &sprites_a8k, 512, 16},
    {GFX3, 0, &sprites_a4k, 768, 16},
    {},
};
// The first region is cut into two tile sets, the second starting at byte 0x40000. All five sets
// draw from the same 32 palettes, colours 0-511, unlike the other lists, which give tiles and
// sprites separate ranges.
const GraphicsDecodeEntry unkvsys_gfxdecodeinfo[] = {
    {GFX1, 0, &tiles_p8k, 0, 32},
    {GFX1, 0x40000, &tiles_p8k, 0, 32},
    {GFX2, 0, &tiles_p8k, 0, 32},
    {GFX3, 0, &sprites_p4k_h2, 0, 32},
    {GFX4, 0, &sprites_u4k, 0, 32},
    {},
};

// One chip clocked at 8 MHz. aerofgt_sound_irq is its interrupt callback, which matters because
// the Z80 is given no per-frame interrupt in make_machine. The last field packs two outputs into
// one word: the low 16 bits hold pan left with level 50, the high 16 bits pan right with level 50,
// and in each the pan sits above the 8-bit level.
const YM2610Config ym2610_interface = {
    1,
    8000000,
    {50},
    {nullptr},
    {nullptr},
    {nullptr},
    {nullptr},
    {aerofgt_sound_irq},
    {int32_t(MEMREGION_SOUND1)},
    {int32_t(MEMREGION_SOUND2)},
    {(MIXER_PAN_RIGHT << 8 | 50) << 16 | (MIXER_PAN_LEFT << 8 | 50)},
};

// Holds only what differs between the boards; clocks, frame rate, interrupts and the sound chip
// are fixed in make_machine and so change for every game at once. The initialisers below are
// positional, so a new field in the middle shifts all of them.
struct Board {
    int vblank_us, width, height;
    // Ordered min x, max x, min y, max y, with both ends included: {12, 347, 8, 231} is 336 x 224
    // pixels.
    ClipRect visible;
    int colors;
    const GraphicsDecodeEntry* decode;
    int32_t (*start)();
    void (*update)(Bitmap*, int32_t);
    const ReadRange* readmem;
    const WriteRange* writemem;
    // Picks both the read and the write list of Z80 ports, so the two cannot get out of step.
    bool ports2;
};

constexpr MachineDescription make_machine(const Board& b) {
    MachineDescription m;
    // The single interrupt per frame is the 68000's level 1; it has no other periodic source here.
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, b.readmem, b.writemem, nullptr, nullptr,
                       interrupt_gen_level1, 1, nullptr, 0, nullptr};
    // The Z80 asks for zero interrupts per frame, leaving its timing to the YM2610 callback. Its
    // memory maps are shared by every board; only the port lists vary.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem,
                       b.ports2 ? ports2_read : ports1_read, b.ports2 ? ports2_write : ports1_write,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = b.vblank_us;
    // With one slice a frame the CPUs are not interleaved finely, so a close exchange between
    // them, such as the command latch and its pending state, depends on its handlers to keep the
    // two in step.
    m.cpu_slices_per_frame = 1;
    m.screen_width = b.width;
    m.screen_height = b.height;
    m.visible_area = b.visible;
    m.gfxdecodeinfo = b.decode;
    m.total_colors = b.colors;
    // The lookup table is as long as the palette, so pens and colours can match one to one.
    m.color_table_len = b.colors;
    // Needed because the games rewrite palette RAM while running, through
    // palette_ram_xrgb555_word_w, instead of using fixed colours.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = b.start;
    m.vh_stop = aerofgt_video_stop;
    m.vh_update = b.update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2610, &ym2610_interface};
    return m;
}

}  // namespace

// 2048 colours match the 0x1000 bytes of palette RAM at 0xFFE000, one 16-bit word each. Both Power
// Spikes and Super Volley '91 run on this machine.
MachineDescription machine_pspikes = make_machine({0, 512, 512, {12, 347, 8, 231}, 2048, pspikes_gfxdecodeinfo,
                                                   pspikes_video_start, pspikes_video_update, pspikes_readmem,
                                                   pspikes_writemem, false});
// Shows 344 x 240 pixels of the 512 x 256 bitmap. The palette RAM is 0x800 bytes on this map and
// on the ones that follow, hence 1024 colours.
MachineDescription machine_turbofrc =
    make_machine({0, 512, 256, {8, 351, 0, 239}, 1024, turbofrc_gfxdecodeinfo, turbofrc_video_start,
                  turbofrc_video_update, turbofrc_readmem, turbofrc_writemem, false});
// Draws with Turbo Force's update routine but has its own start routine, memory maps and sprite
// layouts, and it uses the second port set. The visible area is 320 x 224, beginning at x = 12.
MachineDescription machine_aerofgtb =
    make_machine({500, 512, 256, {12, 331, 0, 223}, 1024, aerofgtb_gfxdecodeinfo, aerofgtb_video_start,
                  turbofrc_video_update, aerofgtb_readmem, aerofgtb_writemem, true});
MachineDescription machine_aerofgt =
    make_machine({400, 512, 256, {0, 319, 0, 223}, 1024, aerofgt_gfxdecodeinfo, aerofgt_video_start,
                  aerofgt_video_update, aerofgt_readmem, aerofgt_writemem, true});
// Takes the maps, video routines and ports of machine_aerofgt and differs only in the graphics
// list and the vblank time. Changes to those shared parts for Aero Fighters therefore reach this
// machine too.
MachineDescription machine_unkvsys =
    make_machine({0, 512, 256, {0, 319, 0, 223}, 1024, unkvsys_gfxdecodeinfo, aerofgt_video_start,
                  aerofgt_video_update, aerofgt_readmem, aerofgt_writemem, true});

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3;
}  // namespace

// The mask is also the default, so an untouched switch reads as 1, which is "Off"; closing it
// pulls the bit to 0 for "On".
#define OFF_ON(m, name) label(m, m, name), choice(m, "Off"), choice(0x0000, "On")
#define SERVICE(m)                                                                             \
    label(m, m, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(m, "Off"), \
        choice(0x0000, "On")
// Takes the four lowest bits of a port. `pl` is 0 for player 1 or a player flag that is ORed into
// each input type.
#define STICK(pl)                                                                                   \
    bit(0x0001, 0x0001, IPT_JOYSTICK_UP | (pl)), bit(0x0002, 0x0002, IPT_JOYSTICK_DOWN | (pl)),     \
        bit(0x0004, 0x0004, IPT_JOYSTICK_LEFT | (pl)), bit(0x0008, 0x0008, IPT_JOYSTICK_RIGHT | (pl))
// The field is three bits wide starting at bit 1, so its codes are even: 0x0E is the default of 1
// coin for 1 credit, and from 0x08 down to 0x00 the credits rise from 2 to 6. `s` moves the codes
// up with their bank; 0x00 needs no shift.
#define COINS8(m, s)                                                                                              \
    choice(0x0A << s, "3 Coins/1 Credit"), choice(0x0C << s, "2 Coins/1 Credit"),                                \
        choice(0x0E << s, "1 Coin/1 Credit"), choice(0x08 << s, "1 Coin/2 Credits"),                             \
        choice(0x06 << s, "1 Coin/3 Credits"), choice(0x04 << s, "1 Coin/4 Credits"),                            \
        choice(0x02 << s, "1 Coin/5 Credits"), choice(0x00, "1 Coin/6 Credits")

// The players are crossed: port 0 carries player 2 in its low byte with coins and starts above it,
// and port 1 carries player 1. Port 2 holds both switch banks in one word. The order of the
// PORT_START blocks sets the port numbers, so it must not change.
const InputPortTemplate input_ports_pspikes[] = {
    PORT_START,
    STICK(P2), bit(0x0010, 0x0010, IPT_BUTTON1 | P2), bit(0x0020, 0x0020, IPT_BUTTON2 | P2),
    bit(0x0040, 0x0040, IPT_BUTTON3 | P2), bit(0x0080, 0x0080, IPT_UNKNOWN),
    bit(0x0100, 0x0100, IPT_COIN1), bit(0x0200, 0x0200, IPT_COIN2), bit(0x0400, 0x0400, IPT_START1),
    bit(0x0800, 0x0800, IPT_START2), bit(0x1000, 0x1000, IPT_UNKNOWN), bit(0x2000, 0x2000, IPT_UNKNOWN),
    bit(0x4000, 0x4000, IPT_COIN3), bit(0x8000, 0x8000, IPT_UNKNOWN),
    PORT_START,
    STICK(0), bit(0x0010, 0x0010, IPT_BUTTON1), bit(0x0020, 0x0020, IPT_BUTTON2), bit(0x0040, 0x0040, IPT_BUTTON3),
    PORT_START,
    label(0x0003, 0x0003, "Coin A"), choice(0x0001, "3 Coins/1 Credit"), choice(0x0002, "2 Coins/1 Credit"),
    choice(0x0003, "1 Coin/1 Credit"), choice(0x0000, "1 Coin/2 Credits"),
    label(0x000C, 0x000C, "Coin B"), choice(0x0004, "3 Coins/1 Credit"), choice(0x0008, "2 Coins/1 Credit"),
    choice(0x000C, "1 Coin/1 Credit"), choice(0x0000, "1 Coin/2 Credits"),
    OFF_ON(0x0010, "Unknown"), OFF_ON(0x0020, "Unknown"),
    label(0x0040, 0x0000, "Demo Sounds"), choice(0x0040, "Off"), choice(0x0000, "On"),
    OFF_ON(0x0080, "Flip Screen"),
    SERVICE(0x0100),
    label(0x0600, 0x0600, "1 Player Starting Score"), choice(0x0600, "12-12"), choice(0x0400, "11-11"),
    choice(0x0200, "11-12"), choice(0x0000, "10-12"),
    label(0x1800, 0x1800, "2 Players Starting Score"), choice(0x1800, "9-9"), choice(0x1000, "7-7"),
    choice(0x0800, "5-5"), choice(0x0000, "0-0"),
    label(0x2000, 0x2000, "Difficulty"), choice(0x2000, "Normal"), choice(0x0000, "Hard"),
    label(0x4000, 0x4000, "2 Players Time per Credit"), choice(0x4000, "3 min"), choice(0x0000, "2 min"),
    OFF_ON(0x8000, "Unknown"),
    LIST_END,
};

// A stick and one button; it opens no port itself, so the caller must put PORT_START before it.
#define TURBO_PLAYER(pl)                                                                                       \
    STICK(pl), bit(0x0010, 0x0010, IPT_BUTTON1 | (pl)), bit(0x0020, 0x0020, IPT_UNKNOWN),                      \
        bit(0x0040, 0x0040, IPT_UNKNOWN), bit(0x0080, 0x0080, IPT_UNKNOWN)

// Ports 0-2 answer the three port reads at 0xFFF000-0xFFF005, and port 3, with player 3 and the
// third start button, is a fourth port read through a separate handler. "Max Players" and "Demo
// Sounds" default to 0, giving three players and sound on.
const InputPortTemplate input_ports_turbofrc[] = {
    PORT_START,
    TURBO_PLAYER(0),
    bit(0x0100, 0x0100, IPT_COIN1), bit(0x0200, 0x0200, IPT_COIN2), bit(0x0400, 0x0400, IPT_START1),
    bit(0x0800, 0x0800, IPT_START2), bit(0x1000, 0x1000, IPT_SERVICE1), bit(0x2000, 0x2000, IPT_TILT),
    bit(0x4000, 0x4000, IPT_COIN4), bit(0x8000, 0x8000, IPT_COIN3),
    PORT_START,
    TURBO_PLAYER(P2),
    PORT_START,
    label(0x0007, 0x0007, "Coinage"), choice(0x0004, "4 Coins/1 Credit"), choice(0x0005, "3 Coins/1 Credit"),
    choice(0x0006, "2 Coins/1 Credit"), choice(0x0007, "1 Coin/1 Credit"), choice(0x0003, "1 Coin/2 Credits"),
    choice(0x0002, "1 Coin/3 Credits"), choice(0x0001, "1 Coin/5 Credits"), choice(0x0000, "1 Coin/6 Credits"),
    OFF_ON(0x0008, "2 Coins to Start, 1 to Continue"),
    label(0x0010, 0x0010, "Coin Slot"), choice(0x0010, "Same"), choice(0x0000, "Individual"),
    label(0x0020, 0x0000, "Max Players"), choice(0x0020, "2"), choice(0x0000, "3"),
    label(0x0040, 0x0000, "Demo Sounds"), choice(0x0040, "Off"), choice(0x0000, "On"),
    SERVICE(0x0080),
    OFF_ON(0x0100, "Flip Screen"),
    OFF_ON(0x0200, "Unknown"), OFF_ON(0x0400, "Unknown"), OFF_ON(0x0800, "Unknown"),
    label(0x1000, 0x1000, "Lives"), choice(0x0000, "2"), choice(0x1000, "3"),
    OFF_ON(0x2000, "Unknown"), OFF_ON(0x4000, "Unknown"), OFF_ON(0x8000, "Unknown"),
    PORT_START,
    STICK(P3), bit(0x0010, 0x0010, IPT_BUTTON1 | P3), bit(0x0020, 0x0020, IPT_UNKNOWN),
    bit(0x0040, 0x0040, IPT_UNKNOWN), bit(0x0080, 0x0080, IPT_START3),
    LIST_END,
};

// Unlike TURBO_PLAYER this begins with PORT_START, so each use adds a whole port and anything
// placed after it still belongs to that port until the next PORT_START.
#define AERO_PLAYER(pl)                                                                                       \
    PORT_START, STICK(pl), bit(0x0010, 0x0010, IPT_BUTTON1 | (pl)), bit(0x0020, 0x0020, IPT_BUTTON2 | (pl)),  \
        bit(0x0040, 0x0040, IPT_UNKNOWN), bit(0x0080, 0x0080, IPT_UNKNOWN)

// The Aero Fighters switches: the first bank at shift 0, the second at `s`.
#define AERO_SWITCHES_A(s)                                                                                     \
    label(0x01 << s, 0x01 << s, "Coin Slot"), choice(0x01 << s, "Same"), choice(0x0000, "Individual"),          \
        label(0x0E << s, 0x0E << s, "Coin A"), COINS8(0x0E, s), label(0x70 << s, 0x70 << s, "Coin B"),         \
        choice(0x50 << s, "3 Coins/1 Credit"), choice(0x60 << s, "2 Coins/1 Credit"),                          \
        choice(0x70 << s, "1 Coin/1 Credit"), choice(0x40 << s, "1 Coin/2 Credits"),                           \
        choice(0x30 << s, "1 Coin/3 Credits"), choice(0x20 << s, "1 Coin/4 Credits"),                          \
        choice(0x10 << s, "1 Coin/5 Credits"), choice(0x0000, "1 Coin/6 Credits"),                             \
        OFF_ON(0x80 << s, "2 Coins to Start, 1 to Continue")
// `s` is 0 when the bank has a port to itself and 8 when it shares a word with the first bank; the
// Lives mask 0x30 then becomes 0x3000. Lives codes are not in numeric order: 0x30 is 3, the
// default, 0x20 is 1, 0x10 is 2 and 0 is 4.
#define AERO_SWITCHES_B(s)                                                                                     \
    OFF_ON(0x01 << s, "Flip Screen"), label(0x02 << s, 0x0000, "Demo Sounds"), choice(0x02 << s, "Off"),       \
        choice(0x0000, "On"), label(0x0C << s, 0x0C << s, "Difficulty"), choice(0x08 << s, "Easy"),           \
        choice(0x0C << s, "Normal"), choice(0x04 << s, "Hard"), choice(0x0000, "Hardest"),                     \
        label(0x30 << s, 0x30 << s, "Lives"), choice(0x20 << s, "1"), choice(0x10 << s, "2"),                  \
        choice(0x30 << s, "3"), choice(0x0000, "4"), label(0x40 << s, 0x40 << s, "Bonus Life"),               \
        choice(0x40 << s, "200000"), choice(0x0000, "300000"), SERVICE(0x80 << s)

// Six ports, since this layout gives coins, each switch bank and the country setting a port of
// their own. Both switch banks use shift 0 for that reason. The list also serves unkvsys.
const InputPortTemplate input_ports_aerofgt[] = {
    AERO_PLAYER(0),
    AERO_PLAYER(P2),
    PORT_START,
    bit(0x0001, 0x0001, IPT_COIN1), bit(0x0002, 0x0002, IPT_COIN2), bit(0x0004, 0x0004, IPT_START1),
    bit(0x0008, 0x0008, IPT_START2), bit(0x0010, 0x0010, IPT_UNKNOWN), bit(0x0020, 0x0020, IPT_UNKNOWN),
    bit(0x0040, 0x0040, IPT_COIN3), bit(0x0080, 0x0080, IPT_UNKNOWN),
    PORT_START,
    AERO_SWITCHES_A(0),
    PORT_START,
    AERO_SWITCHES_B(0),
    PORT_START,
    label(0x000F, 0x0000, "Country"), choice(0x0000, "Any"), choice(0x000F, "USA"), choice(0x000E, "Korea"),
    choice(0x000D, "Hong Kong"), choice(0x000B, "Taiwan"),
    LIST_END,
};

// The same switches packed for the Turbo Force style layout: player 1 shares port 0 with the
// coins, and the banks share port 2 at shifts 0 and 8. The country choice is one bit here, with 0
// meaning Japan, where the other list has a four-bit field.
const InputPortTemplate input_ports_aerofgtb[] = {
    PORT_START,
    STICK(0), bit(0x0010, 0x0010, IPT_BUTTON1), bit(0x0020, 0x0020, IPT_BUTTON2), bit(0x0040, 0x0040, IPT_UNKNOWN),
    bit(0x0080, 0x0080, IPT_UNKNOWN), bit(0x0100, 0x0100, IPT_COIN1), bit(0x0200, 0x0200, IPT_COIN2),
    bit(0x0400, 0x0400, IPT_START1), bit(0x0800, 0x0800, IPT_START2), bit(0x1000, 0x1000, IPT_UNKNOWN),
    bit(0x2000, 0x2000, IPT_UNKNOWN), bit(0x4000, 0x4000, IPT_COIN3), bit(0x8000, 0x8000, IPT_UNKNOWN),
    AERO_PLAYER(P2),
    PORT_START,
    AERO_SWITCHES_A(0),
    AERO_SWITCHES_B(8),
    PORT_START,
    label(0x0001, 0x0000, "Country"), choice(0x0000, "Japan"), choice(0x0001, "Taiwan"),
    LIST_END,
};

#undef AERO_SWITCHES_B
#undef AERO_SWITCHES_A
#undef AERO_PLAYER
#undef TURBO_PLAYER
#undef COINS8
#undef STICK
#undef SERVICE
#undef OFF_ON

// ---------------------------------------------------------------------------
// ROM lists. Program files load as words with their bytes in file order;
// files whose names the lists do not give follow <game>.<region>.<n>, with
// no known checksum.

namespace {
// These flags are ORed into the length argument of ROM_LOAD. ALT places a file's bytes at every
// second address, so such files come in pairs loaded at an even and the following odd offset.
constexpr uint32_t WORD = LOADFLAG_WORD | LOADFLAG_NO_SWAP, ALT = LOADFLAG_ALTERNATE;
// Marks a region to be freed once its graphics are decoded, so nothing may read the raw data
// afterwards.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The Z80 file is loaded at 0 for the fixed area and reloaded at 0x10000, where its 0x20000 bytes
// form four consecutive 32K pieces for the banked window; this is why the region is 0x30000 long.
// g2a and g2b fill 0x80000 bytes each, exactly the two halves that sprites_p8k joins, so swapping
// them would scramble each sprite row.
#define PSPIKES_ROMS(p, cpu1, cpu2, g1, g2a, g2b, s1, s2, c1, c2, c3, c4a, c4b, c5, c6)           \
    ROM_REGION(0xC0000, MEMREGION_CPU1), ROM_LOAD(cpu1, 0, 0x40000 | WORD, c1),                    \
        ROM_REGION(0x30000, MEMREGION_CPU2), ROM_LOAD(cpu2, 0, 0x20000, c2), ROM_RELOAD(0x10000, 0x20000), \
        ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g1, 0, 0x80000, c3),                \
        ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g2a, 0, 0x80000, c4a),             \
        ROM_LOAD(g2b, 0x80000, 0x80000, c4b), ROM_REGION(0x40000, MEMREGION_SOUND1),               \
        ROM_LOAD(s1, 0, 0x40000, c5), ROM_REGION(0x100000, MEMREGION_SOUND2), ROM_LOAD(s2, 0, 0x100000, c6), \
        ROM_LIST_END()

const RomModule rom_pspikes[] = {PSPIKES_ROMS(pspikes, "20", "19", "g7h", "g7j", "g7l", "a47", "o5b", 0x75cdcee2,
                                              0x7e8ed6e5, 0x74c23c3d, 0x0b9e4739, 0x943139ff, 0xc6779dfa,
                                              0x07d6cbac)};
const RomModule rom_svolly91[] = {PSPIKES_ROMS(svolly91, "svolly91.81.0", "svolly91.82.0", "svolly91.89.0",
                                               "svolly91.8a.0", "svolly91.8a.1", "svolly91.92.0", "svolly91.93.0",
                                               0, 0, 0, 0, 0, 0, 0)};
#undef PSPIKES_ROMS

// Three 0x40000-byte program files follow one another to fill the 0xC0000 bytes mapped as ROM. In
// the second graphics region the first two files make up the lower 0xC0000 half and the last two
// the upper one, matching the split in sprites_t12k.
const RomModule rom_turbofrc[] = {
    ROM_REGION(0xC0000, MEMREGION_CPU1),
    ROM_LOAD("tfrc2.bin", 0x00000, 0x40000 | WORD, 0),
    ROM_LOAD("tfrc1.bin", 0x40000, 0x40000 | WORD, 0),
    ROM_LOAD("tfrc3.bin", 0x80000, 0x40000 | WORD, 0),
    ROM_REGION(0x30000, MEMREGION_CPU2),
    ROM_LOAD("tfrcu166.bin", 0, 0x20000, 0),
    ROM_RELOAD(0x10000, 0x20000),
    ROM_REGION(0x140000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("turbofrc.89.0", 0x00000, 0x50000, 0),
    ROM_LOAD("turbofrc.89.1", 0x50000, 0x50000, 0),
    ROM_LOAD("turbofrc.89.2", 0xA0000, 0x50000, 0),
    ROM_LOAD("turbofrc.89.3", 0xF0000, 0x50000, 0),
    ROM_REGION(0x180000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("turbofrc.8a.0", 0x000000, 0x60000, 0),
    ROM_LOAD("turbofrc.8a.1", 0x060000, 0x60000, 0),
    ROM_LOAD("turbofrc.8a.2", 0x0C0000, 0x60000, 0),
    ROM_LOAD("turbofrc.8a.3", 0x120000, 0x60000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("turbofrc.8b.0", 0, 0x100000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("turbofrc.92.0", 0, 0x20000, 0),
    ROM_REGION(0x100000, MEMREGION_SOUND2),
    ROM_LOAD("turbofrc.93.0", 0, 0x100000, 0),
    ROM_LIST_END(),
};

// The program is a single word-loaded file of 0x80000 bytes. The sprite files need no pairing,
// because sprites_a8k and sprites_a4k read each sprite from one contiguous piece.
const RomModule rom_aerofgt[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1),
    ROM_LOAD("1.u4", 0, 0x80000 | WORD, 0x6fdff0a2),
    ROM_REGION(0x30000, MEMREGION_CPU2),
    ROM_LOAD("2.153", 0, 0x20000, 0xa1ef64ec),
    ROM_RELOAD(0x10000, 0x20000),
    ROM_REGION(0x100000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("538a54.124", 0x00000, 0x80000, 0x4d2c4df2),
    ROM_LOAD("1538a54.124", 0x80000, 0x80000, 0x286d109e),
    ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("538a53.u9", 0, 0x100000, 0x630d8e0b),
    ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("534g8f.u18", 0, 0x80000, 0x76ce0926),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("it-19-01", 0, 0x40000, 0x6d42723d),
    ROM_REGION(0x100000, MEMREGION_SOUND2),
    ROM_LOAD("it-19-06", 0, 0x100000, 0xcdbbdb1d),
    ROM_LIST_END(),
};

// The program is split by byte: v2 goes to even addresses, the high half of each 68000 word, and
// v1 to odd ones. Two files of 0x40000 bytes interleave into 0x80000, and exchanging the arguments
// would swap the bytes of every instruction.
#define AEROFGTB_ROMS(v2, v1, v3, g1, g2, g3, s1, s2, c5, c6)                                                 \
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD(v2, 0, 0x40000 | ALT, 0), ROM_LOAD(v1, 1, 0x40000 | ALT, 0), \
        ROM_REGION(0x30000, MEMREGION_CPU2), ROM_LOAD(v3, 0, 0x20000, 0), ROM_RELOAD(0x10000, 0x20000),        \
        ROM_REGION(0x100000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g1, 0, 0x100000, 0),                          \
        ROM_REGION(0x100000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g2, 0, 0x100000, 0),                          \
        ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE), ROM_LOAD(g3, 0, 0x80000, 0),                            \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD(s1, 0, 0x40000, c5),                                   \
        ROM_REGION(0x100000, MEMREGION_SOUND2), ROM_LOAD(s2, 0, 0x100000, c6), ROM_LIST_END()

// Both sound files have the names and checksums used in rom_aerofgt, the parent set, so the same
// data serves both.
const RomModule rom_aerofgtb[] = {AEROFGTB_ROMS("v2", "v1", "v3", "aerofgtb.89.0", "aerofgtb.8a.0", "aerofgtb.8b.0",
                                                "it-19-01", "it-19-06", 0x6d42723d, 0xcdbbdb1d)};
const RomModule rom_aerofgtc[] = {AEROFGTB_ROMS("aerofgtc.81.0", "aerofgtc.81.1", "aerofgtc.82.0", "aerofgtc.89.0",
                                                "aerofgtc.8a.0", "aerofgtc.8b.0", "aerofgtc.92.0", "aerofgtc.93.0", 0,
                                                0)};
#undef AEROFGTB_ROMS

// Three byte-interleaved pairs, each 2 * 0x10000 bytes, build the program in steps of 0x20000. The
// Z80 has separate files for its fixed code and for the banked data at 0x10000, so no reload is
// needed, and that data holds two 32K pieces.
const RomModule rom_unkvsys[] = {
    ROM_REGION(0x60000, MEMREGION_CPU1),
    ROM_LOAD("unkvsys.81.0", 0x00000, 0x10000 | ALT, 0),
    ROM_LOAD("unkvsys.81.1", 0x00001, 0x10000 | ALT, 0),
    ROM_LOAD("unkvsys.81.2", 0x20000, 0x10000 | ALT, 0),
    ROM_LOAD("unkvsys.81.3", 0x20001, 0x10000 | ALT, 0),
    ROM_LOAD("unkvsys.81.4", 0x40000, 0x10000 | ALT, 0),
    ROM_LOAD("unkvsys.81.5", 0x40001, 0x10000 | ALT, 0),
    ROM_REGION(0x30000, MEMREGION_CPU2),
    ROM_LOAD("unkvsys.82.0", 0x00000, 0x8000, 0),
    ROM_LOAD("unkvsys.82.1", 0x10000, 0x10000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("unkvsys.89.0", 0, 0x80000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("unkvsys.8a.0", 0, 0x40000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("unkvsys.8b.0", 0, 0x80000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX4 | DISPOSE),
    ROM_LOAD("unkvsys.8c.0", 0, 0x80000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("unkvsys.92.0", 0, 0x20000, 0),
    ROM_LIST_END(),
};

// Both rotations swap the axes and differ in which one is then flipped, so they stand 180 degrees
// apart.
constexpr uint32_t ROT270 = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;
constexpr uint32_t ROT90 = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X;
}  // namespace

// `extern` is written out because a const object at namespace scope is otherwise local to its
// file, and the entries have to be reachable from elsewhere. An entry whose second field is
// driver_root has no parent game.
extern const GameEntry driver_pspikes = {"aerofgt", &driver_root, "pspikes", "Power Spikes (Korea)", "1991",
                                         "Video System Co.", &machine_pspikes, input_ports_pspikes, nullptr,
                                         rom_pspikes, GAME_NO_COCKTAIL_FLIP};
// A clone of Power Spikes that differs only in its ROM list; machine and inputs are the parent's.
extern const GameEntry driver_svolly91 = {"aerofgt", &driver_pspikes, "svolly91", "Super Volley '91 (Japan)",
                                          "1991", "Video System Co.", &machine_pspikes, input_ports_pspikes, nullptr,
                                          rom_svolly91, GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_turbofrc = {"aerofgt", &driver_root, "turbofrc", "Turbo Force", "1991",
                                          "Video System Co.", &machine_turbofrc, input_ports_turbofrc, nullptr,
                                          rom_turbofrc, GAME_NO_COCKTAIL_FLIP | ROT270};
extern const GameEntry driver_aerofgt = {"aerofgt", &driver_root, "aerofgt", "Aero Fighters", "1992",
                                         "Video System Co.", &machine_aerofgt, input_ports_aerofgt, nullptr,
                                         rom_aerofgt, GAME_NO_COCKTAIL_FLIP | ROT270};
// A clone of driver_aerofgt as a game, yet it runs on a different board, so it needs its own
// machine and input list. The two go together: the maps of machine_aerofgtb expect the port order
// of input_ports_aerofgtb.
extern const GameEntry driver_aerofgtb = {"aerofgt", &driver_aerofgt, "aerofgtb",
                                          "Aero Fighters (Turbo Force hardware set 1)", "1992", "Video System Co.",
                                          &machine_aerofgtb, input_ports_aerofgtb, nullptr, rom_aerofgtb,
                                          GAME_NO_COCKTAIL_FLIP | ROT270};
extern const GameEntry driver_aerofgtc = {"aerofgt", &driver_aerofgt, "aerofgtc",
                                          "Aero Fighters (Turbo Force hardware set 2)", "1992", "Video System Co.",
                                          &machine_aerofgtb, input_ports_aerofgtb, nullptr, rom_aerofgtc,
                                          GAME_NO_COCKTAIL_FLIP | ROT270};
// The only entry turned by ROT90; the other upright games use ROT270.
extern const GameEntry driver_unkvsys = {"aerofgt", &driver_root, "unkvsys", "unknown", "????", "Video System Co.",
                                         &machine_unkvsys, input_ports_aerofgt, nullptr, rom_unkvsys,
                                         GAME_NO_COCKTAIL_FLIP | ROT90};
