// Jaleco's Mega System 1: a 68000 main CPU interrupted three times a frame,
// a 68000 sound CPU with a YM2151 and two OKIM6295s interrupted eight times
// a frame, three tile layers, sprites and a priority PROM. The boards differ
// in where the video registers sit (0x084000 with direct input registers,
// 0x044000 and 0x0C0000 with an input selector). Game entries, machines,
// maps, graphics layouts, ROM lists and input ports.
#include "drivers/megasys1.h"

#include "boardlogic/megasys1.h"
#include "boardvideo/megasys1.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "soundchips/ym2203.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Stands in for the status reads of the two sample chips on the sound 68000s: both sound read maps
// place it at 0x0A0000 and 0x0C0000, the addresses whose writes go to the OKIM6295 handlers. A
// sound program that polls there gets 0 on each read, which on an OKIM6295 status means that no
// voice is playing, so it does not wait for a sample to end. Peek-a-Boo! differs: its main CPU
// reads the real chip status.
uint32_t zero_r(uint32_t) { return 0; }

// ---------------------------------------------------------------------------
// Main CPU maps

// The 0x0C0000 boards (register layout 3, input selector).
#define MAP_C0000(n, ram_lo, ram_hi)                                                                          \
    const ReadRange n##_readmem[] = {                                                                         \
        {ram_lo, ram_hi, MAP_BANK1},                                                                          \
        {0x000000, 0x07FFFF, MAP_ROM},                                                                        \
        {0x0C0000, 0x0CFFFF, megasys1_vregs_3_r},                                                             \
        {0x0D2000, 0x0D3FFF, MAP_BANK3},                                                                      \
        {0x0D8000, 0x0D8001, megasys1_input_select_r},                                                        \
        {0x0E0000, 0x0E3FFF, megasys1_tile_ram_0_r},                                                          \
        {0x0E8000, 0x0EBFFF, megasys1_tile_ram_1_r},                                                          \
        {0x0F0000, 0x0F3FFF, megasys1_tile_ram_2_r},                                                          \
        {0x0F8000, 0x0F87FF, read_palette_ram_word_r},                                                        \
        {},                                                                                                   \
    };                                                                                                        \
    const WriteRange n##_writemem[] = {                                                                       \
        {ram_lo, ram_hi, MAP_BANK1, &megasys1_work_ram, &megasys1_work_ram_size},                             \
        {0x000000, 0x07FFFF, MAP_ROM},                                                                        \
        {0x0C0000, 0x0CFFFF, megasys1_vregs_3_w, &megasys1_vreg_ram, &megasys1_vreg_ram_size},                \
        {0x0D2000, 0x0D3FFF, MAP_BANK3, &megasys1_sprite_lists, &megasys1_sprite_lists_size},                 \
        {0x0D8000, 0x0D8001, megasys1_input_select_w},                                                        \
        {0x0E0000, 0x0E3FFF, megasys1_tile_ram_0_w, &megasys1_tile_ram[0], &megasys1_tile_ram_size[0]},       \
        {0x0E8000, 0x0EBFFF, megasys1_tile_ram_1_w, &megasys1_tile_ram[1], &megasys1_tile_ram_size[1]},       \
        {0x0F0000, 0x0F3FFF, megasys1_tile_ram_2_w, &megasys1_tile_ram[2], &megasys1_tile_ram_size[2]},       \
        {0x0F8000, 0x0F87FF, megasys1_palette_w, &palette_ram},                                               \
        {},                                                                                                   \
    };

// The 0x044000 boards (register layout 1, input selector): program ROM in
// two halves.
#define MAP_44000(n, ram_lo, ram_hi)                                                                          \
    const ReadRange n##_readmem[] = {                                                                         \
        {ram_lo, ram_hi, MAP_BANK1},                                                                          \
        {0x000000, 0x03FFFF, MAP_ROM},                                                                        \
        {0x044000, 0x044FFF, MAP_BANK2},                                                                      \
        {0x048000, 0x0487FF, read_palette_ram_word_r},                                                        \
        {0x04E000, 0x04FFFF, MAP_BANK3},                                                                      \
        {0x050000, 0x053FFF, megasys1_tile_ram_0_r},                                                          \
        {0x054000, 0x057FFF, megasys1_tile_ram_1_r},                                                          \
        {0x058000, 0x05BFFF, megasys1_tile_ram_2_r},                                                          \
        {0x080000, 0x0BFFFF, MAP_ROM},                                                                        \
        {0x0E0000, 0x0E0001, megasys1_input_select_r},                                                        \
        {},                                                                                                   \
    };                                                                                                        \
    const WriteRange n##_writemem[] = {                                                                       \
        {ram_lo, ram_hi, MAP_BANK1, &megasys1_work_ram, &megasys1_work_ram_size},                             \
        {0x000000, 0x03FFFF, MAP_ROM},                                                                        \
        {0x044000, 0x0443FF, megasys1_vregs_1_w, &megasys1_vreg_ram, &megasys1_vreg_ram_size},                \
        {0x048000, 0x0487FF, megasys1_palette_w, &palette_ram},                                               \
        {0x04E000, 0x04FFFF, MAP_BANK3, &megasys1_sprite_lists, &megasys1_sprite_lists_size},                 \
        {0x050000, 0x053FFF, megasys1_tile_ram_0_w, &megasys1_tile_ram[0], &megasys1_tile_ram_size[0]},       \
        {0x054000, 0x057FFF, megasys1_tile_ram_1_w, &megasys1_tile_ram[1], &megasys1_tile_ram_size[1]},       \
        {0x058000, 0x05BFFF, megasys1_tile_ram_2_w, &megasys1_tile_ram[2], &megasys1_tile_ram_size[2]},       \
        {0x080000, 0x0BFFFF, MAP_ROM},                                                                        \
        {0x0E0000, 0x0E0001, megasys1_input_select_w},                                                        \
        {},                                                                                                   \
    };

// The 0x084000 boards (register layout 1, direct input registers).
#define MAP_84000(n, ram_lo, ram_hi)                                                                          \
    const ReadRange n##_readmem[] = {                                                                         \
        {ram_lo, ram_hi, MAP_BANK1},                                                                          \
        {0x000000, 0x05FFFF, MAP_ROM},                                                                        \
        {0x080000, 0x080001, megasys1_system_r},                                                              \
        {0x080002, 0x080003, megasys1_player1_r},                                                             \
        {0x080004, 0x080005, megasys1_player2_r},                                                             \
        {0x080006, 0x080007, megasys1_dsw_r},                                                                 \
        {0x080008, 0x080009, read_sound_latch2_r},                                                            \
        {0x084000, 0x084FFF, MAP_BANK2},                                                                      \
        {0x088000, 0x0887FF, read_palette_ram_word_r},                                                        \
        {0x08E000, 0x08FFFF, MAP_BANK3},                                                                      \
        {0x090000, 0x093FFF, megasys1_tile_ram_0_r},                                                          \
        {0x094000, 0x097FFF, megasys1_tile_ram_1_r},                                                          \
        {0x098000, 0x09BFFF, megasys1_tile_ram_2_r},                                                          \
        {},                                                                                                   \
    };                                                                                                        \
    const WriteRange n##_writemem[] = {                                                                       \
        {ram_lo, ram_hi, MAP_BANK1, &megasys1_work_ram, &megasys1_work_ram_size},                             \
        {0x000000, 0x05FFFF, MAP_ROM},                                                                        \
        {0x084000, 0x0843FF, megasys1_vregs_1_w, &megasys1_vreg_ram, &megasys1_vreg_ram_size},                \
        {0x088000, 0x0887FF, megasys1_palette_w, &palette_ram},                                               \
        {0x08E000, 0x08FFFF, MAP_BANK3, &megasys1_sprite_lists, &megasys1_sprite_lists_size},                 \
        {0x090000, 0x093FFF, megasys1_tile_ram_0_w, &megasys1_tile_ram[0], &megasys1_tile_ram_size[0]},       \
        {0x094000, 0x097FFF, megasys1_tile_ram_1_w, &megasys1_tile_ram[1], &megasys1_tile_ram_size[1]},       \
        {0x098000, 0x09BFFF, megasys1_tile_ram_2_w, &megasys1_tile_ram[2], &megasys1_tile_ram_size[2]},       \
        {},                                                                                                   \
    };

// Each use defines two tables whose names come from the first argument, here c0000_ff_readmem and
// c0000_ff_writemem, and MS1_MACHINE later rebuilds those names by token pasting, so the first
// argument must match there. Within a family the maps differ only in the work RAM window: 0xFF0000
// or 0x1F0000 for the 0x0C0000 boards, and 64 KB at 0x070000 (avspirit) or 128 KB at 0x060000
// (edf) for the 0x044000 boards. The macros carry the closing semicolons, so none follows here.
MAP_C0000(c0000_ff, 0xFF0000, 0xFFFFFF)
MAP_C0000(c0000_1f, 0x1F0000, 0x1FFFFF)
MAP_44000(avspirit, 0x070000, 0x07FFFF)
MAP_44000(edf, 0x060000, 0x07FFFF)
MAP_84000(b84000_ff, 0xFF0000, 0xFFFFFF)
MAP_84000(b84000_0f, 0x0F0000, 0x0FFFFF)

// Peek-a-Boo!: one CPU; the sample chip on the main bus and the I/O port
// that banks its samples. Its two palette windows are one palette RAM.
const ReadRange peekaboo_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x0C0000, 0x0C9FFF, MAP_BANK2},
    {0x0CA000, 0x0CBFFF, MAP_BANK3},
    {0x0D0000, 0x0D3FFF, MAP_BANK4},
    {0x0D4000, 0x0D7FFF, MAP_BANK5},
    {0x0D8000, 0x0D87FF, read_palette_ram_word_r},
    {0x0DB000, 0x0DB7FF, read_palette_ram_word_r},
    {0x0E0000, 0x0E0001, megasys1_dsw_r},
    {0x0E8000, 0x0EBFFF, MAP_BANK7},
    {0x0F0000, 0x0F0001, megasys1_system_r},
    {0x0F8000, 0x0F8001, OKIM6295_status_0_r},
    {0x100000, 0x100001, peekaboo_io_r},
    {0x1F0000, 0x1FFFFF, MAP_BANK1},
    {},
};
// Tile RAM does not run in layer order here: 0x0D0000 is layer 1, 0x0D4000 is layer 2 and 0x0E8000
// is layer 0, read back through banks 4, 5 and 7. Both palette windows go to the same write
// handler, but just the 0x0DB000 entry names palette_ram, so that one supplies the shared palette
// memory. Writes to 0x100000 go to the I/O port and writes to 0x0F8000 to the sample chip; the
// program sets the first before it plays a sample that lies in the banked part.
const WriteRange peekaboo_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x0C0000, 0x0C9FFF, megasys1_vregs_4_w, &megasys1_vreg_ram, &megasys1_vreg_ram_size},
    {0x0CA000, 0x0CBFFF, MAP_BANK3, &megasys1_sprite_lists, &megasys1_sprite_lists_size},
    {0x0D0000, 0x0D3FFF, megasys1_tile_ram_1_w, &megasys1_tile_ram[1], &megasys1_tile_ram_size[1]},
    {0x0D4000, 0x0D7FFF, megasys1_tile_ram_2_w, &megasys1_tile_ram[2], &megasys1_tile_ram_size[2]},
    {0x0D8000, 0x0D87FF, peekaboo_palette_w},
    {0x0DB000, 0x0DB7FF, peekaboo_palette_w, &palette_ram},
    {0x0E8000, 0x0EBFFF, megasys1_tile_ram_0_w, &megasys1_tile_ram[0], &megasys1_tile_ram_size[0]},
    {0x0F8000, 0x0F8001, megasys1_oki_0_w},
    {0x100000, 0x100001, peekaboo_io_w},
    {0x1F0000, 0x1FFFFF, MAP_BANK1, &megasys1_work_ram, &megasys1_work_ram_size},
    {},
};

#undef MAP_C0000
#undef MAP_44000
#undef MAP_84000

// ---------------------------------------------------------------------------
// Sound CPU maps (68000)

const ReadRange sound_readmem_1[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x040000, 0x040001, read_sound_latch1_r},
    {0x060000, 0x060001, read_sound_latch1_r},
    {0x080002, 0x080003, YM2151_status_0_r},
    {0x0A0000, 0x0A0001, zero_r},
    {0x0C0000, 0x0C0001, zero_r},
    {0x0E0000, 0x0EFFFF, MAP_BANK8},
    {},
};
// Sound map 1, used by the 0x0C0000 and 0x044000 boards. The latch and the reply share their
// addresses: a read of 0x040000 or 0x060000 takes the main CPU's command, and a write to either
// sends the answer. The YM2151 takes a register number at 0x080000 and then its data at 0x080002,
// so the two writes must come in that order. The sample chips have four bytes each for writes,
// although reads cover just the first word.
const WriteRange sound_writemem_1[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x040000, 0x040001, megasys1_sound_reply_w},
    {0x060000, 0x060001, megasys1_sound_reply_w},
    {0x080000, 0x080001, megasys1_ym2151_register_w},
    {0x080002, 0x080003, megasys1_ym2151_data_w},
    {0x0A0000, 0x0A0003, megasys1_oki_0_w},
    {0x0C0000, 0x0C0003, megasys1_oki_1_w},
    {0x0E0000, 0x0EFFFF, MAP_BANK8},
    {},
};

// Sound map 2, used by the 0x084000 boards. Unlike map 1, the command latch is read at 0x040000
// alone, since 0x060000 is only for the reply. Bank 8, the sound CPU's RAM, runs up to 0x0FFFFF,
// which makes it 128 KB against the 64 KB of map 1. A machine must take the read and write tables
// from the same map, because both describe the same bank 8 window.
const ReadRange sound_readmem_2[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x040000, 0x040001, read_sound_latch1_r},
    {0x080002, 0x080003, YM2151_status_0_r},
    {0x0A0000, 0x0A0001, zero_r},
    {0x0C0000, 0x0C0001, zero_r},
    {0x0E0000, 0x0FFFFF, MAP_BANK8},
    {},
};
// The reply sits at 0x060000 only, so a write to 0x040000 has no entry, while map 1 accepts the
// reply at both addresses. The YM2151 and sample chip addresses are the same as in map 1. On these
// boards the main CPU has a matching read of sound latch 2 at 0x080008.
const WriteRange sound_writemem_2[] = {
    {0x000000, 0x01FFFF, MAP_ROM},
    {0x060000, 0x060001, megasys1_sound_reply_w},
    {0x080000, 0x080001, megasys1_ym2151_register_w},
    {0x080002, 0x080003, megasys1_ym2151_data_w},
    {0x0A0000, 0x0A0003, megasys1_oki_0_w},
    {0x0C0000, 0x0C0003, megasys1_oki_1_w},
    {0x0E0000, 0x0FFFFF, MAP_BANK8},
    {},
};

// Legend of Makai's Z80.
void nop_w(uint32_t, uint32_t) {}
// The Z80 sees 16 KB of program, 2 KB of RAM at 0xC000 and the main CPU's command at 0xE000. The
// YM2203 is absent here because this CPU reaches it through I/O ports, which have their own two
// lists. The ROM set loads a 64 KB file for this CPU, of which this map shows the first 0x4000
// bytes.
const ReadRange lomakai_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, read_sound_latch1_r},
    {},
};
// Writes to 0xF000 go to a handler that discards them, so the program can write there without
// effect. Latch address 0xE000 has no write entry: on this sound CPU the command path runs one
// way, with no reply handler like the one in the 68000 sound maps.
const WriteRange lomakai_sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xF000, 0xF000, nop_w},
    {},
};
// Port 0 is shared by direction: a read gives the chip's status, a write selects a register. The
// empty element ends the list, as it does in the memory maps, so new ranges go before it.
const PortReadRange lomakai_sound_readport[] = {{0x00, 0x00, YM2203_status_0_r}, {}};
// The order of use is port 0 with the register number, then port 1 with the value. A write to port
// 1 goes to whichever register was chosen last.
const PortWriteRange lomakai_sound_writeport[] = {{0x00, 0x00, YM2203_address_0_w}, {0x01, 0x01, YM2203_data_0_w}, {}};

// ---------------------------------------------------------------------------
// Graphics: 4 planes, one pixel per nibble; 16x16 elements are four 8x8
// quarters stored top-left, bottom-left, top-right, bottom-right.

constexpr GraphicsLayout layout_8x8(uint32_t total) {
    // A constexpr result may hold no uninitialised value, so what this function leaves unset has
    // to come from defaults in GraphicsLayout itself. That matters for the offset arrays: the code
    // below fills 8 entries, while the 16x16 variant fills 16 of the same arrays.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    // Offsets in a layout count bits, not bytes. The four planes are the four neighbouring bits of
    // one nibble, so a pixel's whole colour number is read from a single place, and one byte holds
    // two pixels.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) {
        // Pixels are 4 bits apart, so a row takes 32 bits or 4 bytes. Pixel 3 of a row starts at
        // bit 12, which is the second nibble of byte 1.
        l.xoffset[i] = 4 * i;
        // Rows follow each other without gaps. Row 5 starts at bit 160, which is byte 20 of the
        // tile.
        l.yoffset[i] = 32 * i;
    }
    // One tile is 8 rows of 32 bits, 256 bits or 32 bytes. The total passed in and this step
    // together fix how much of a region is decoded: 16384 tiles need 0x80000 bytes.
    l.charincrement = 256;
    return l;
}

// Works like layout_8x8 but for elements built from four 8x8 tiles of 32 bytes each. Only the
// horizontal offsets need a case distinction, because the two left quarters are stored one after
// the other, and so are the two right ones.
constexpr GraphicsLayout layout_16x16(uint32_t total) {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 16; i++) {
        // The right half starts 512 bits on, after the two left quarters of 256 bits each, and i &
        // 7 restarts the count inside a quarter. Pixel x = 9, y = 10 gives 512 + 4 * 1 for x and
        // 320 for y, so bit 836. That is 68 bits into the bottom-right quarter, which starts at
        // 768: its row 2, pixel 1.
        l.xoffset[i] = (i < 8 ? 0 : 512) + 4 * (i & 7);
        // No jump is needed at row 8. Its offset, 256, is exactly where the bottom-left quarter
        // begins, and the same step leads from the top-right quarter to the bottom-right one. The
        // 16 rows end at bit 511, just before the right half.
        l.yoffset[i] = 32 * i;
    }
    // Four quarters of 256 bits make 1024 bits or 128 bytes an element, so 4096 sprites fill
    // 0x80000 bytes and 8192 fill 0x100000.
    l.charincrement = 1024;
    return l;
}

// 16384 tiles of 32 bytes need 0x80000 bytes, the size of the GFX1 and GFX2 regions in the sets
// decoded with it. The count here and the region size in the ROM list have to change together, or
// decoding would run past the region or miss tiles.
constexpr GraphicsLayout tiles_16k = layout_8x8(16384);
// 4096 * 32 = 0x20000 bytes. It serves the third layer of most boards and the first layer of
// Legend of Makai, whose regions both have that size.
constexpr GraphicsLayout tiles_4k = layout_8x8(4096);
// 8192 * 128 = 0x100000 bytes, for the sets of the 0x0C0000 boards, whose sprite region is that
// large.
constexpr GraphicsLayout sprites_8k = layout_16x16(8192);
// 4096 * 128 = 0x80000 bytes, half of sprites_8k. Using the larger layout on a 0x80000 sprite
// region would read beyond its end.
constexpr GraphicsLayout sprites_4k = layout_16x16(4096);
// 2048 * 32 = 0x10000 bytes. This is the whole second layer of Legend of Makai, but the first half
// of Peek-a-Boo!'s 0x20000 byte GFX3 region.
constexpr GraphicsLayout tiles_2k = layout_8x8(2048);

// Used by Peek-a-Boo! alone. The last two numbers of an entry are the first palette colour and the
// number of colour codes. A code covers 16 colours with 4 planes, so 16 codes span 256 entries.
// Layers 1 and 2 both start at colour 256 here and so share their colours, and 512 to 767 belong
// to no element set. Sprites keep the usual 768 to 1023.
const GraphicsDecodeEntry gfxdecodeinfo_4[] = {
    {int(MEMREGION_GFX1), 0, &tiles_16k, 0, 16},
    {int(MEMREGION_GFX2), 0, &tiles_16k, 256, 16},
    {int(MEMREGION_GFX3), 0, &tiles_2k, 256, 16},
    {int(MEMREGION_GFX4), 0, &sprites_4k, 768, 16},
    {},
};
// 1024 * 128 = 0x20000 bytes, the sprite region of the Legend of Makai sets.
constexpr GraphicsLayout sprites_1k = layout_16x16(1024);

// Legend of Makai: layers 0 and 1, then the sprites.
const GraphicsDecodeEntry gfxdecodeinfo_3[] = {
    {int(MEMREGION_GFX1), 0, &tiles_4k, 0, 16},
    {int(MEMREGION_GFX2), 0, &tiles_2k, 512, 16},
    {int(MEMREGION_GFX3), 0, &sprites_1k, 256, 16},
    {},
};

// Four groups of 256 colours in a row: layer 0 from 0, layer 1 from 256, layer 2 from 512, sprites
// from 768. Sprite colour code 5 with pixel value 3 gives 768 + 5 * 16 + 3 = 851. The groups fill
// the 1024 colours set in make_machine. This table suits sets with a 0x80000 byte sprite region.
// The order of the entries is part of the interface, since an element set is known by its index.
const GraphicsDecodeEntry gfxdecodeinfo_1[] = {
    {int(MEMREGION_GFX1), 0, &tiles_16k, 0, 16},
    {int(MEMREGION_GFX2), 0, &tiles_16k, 256, 16},
    {int(MEMREGION_GFX3), 0, &tiles_4k, 512, 16},
    {int(MEMREGION_GFX4), 0, &sprites_4k, 768, 16},
    {},
};

// The same as gfxdecodeinfo_1 except for the sprites, of which there are twice as many. A machine
// that uses it needs ROM sets with 0x100000 bytes in GFX4, as 64street, 64streej, bigstrik,
// chimerab and cybattlr have.
const GraphicsDecodeEntry gfxdecodeinfo_2[] = {
    {int(MEMREGION_GFX1), 0, &tiles_16k, 0, 16},
    {int(MEMREGION_GFX2), 0, &tiles_16k, 256, 16},
    {int(MEMREGION_GFX3), 0, &tiles_4k, 512, 16},
    {int(MEMREGION_GFX4), 0, &sprites_8k, 768, 16},
    {},
};

// ---------------------------------------------------------------------------
// Sound chips

const YM2151Config ym2151_interface = {
    1, 3500000, {(MIXER_PAN_RIGHT << 8 | 80) << 16 | (MIXER_PAN_LEFT << 8 | 80)}, {nullptr}, {nullptr}};
// The last member passes an interrupt callback to the chip. It matters because make_lomakai gives
// the Z80 no periodic interrupt of its own, so the sound program's timing rests on the interrupts
// the YM2203 raises.
const YM2203Config lomakai_ym2203_interface = {{1, 1200000, {0x00320032}, {}, {}, {}, {}}, {lomakai_sound_irq}};
// One chip that plays from SOUND1 at rate 12000 and level 100. The sample region is larger than
// the 0x40000 bytes an OKIM6295 can address, which is why the set keeps a window inside it for
// banked data.
const OKIM6295Config peekaboo_okim6295_interface = {1, {12000}, {int32_t(MEMREGION_SOUND1)}, {100}};
// The arrays run in parallel: chip 0 plays from SOUND1 and chip 1 from SOUND2, both at rate 30000
// and level 30. The ROM sets that go with this interface define both regions with 0x40000 bytes
// each, the full address range of one chip.
const OKIM6295Config okim6295_interface = {
    2, {30000, 30000}, {int32_t(MEMREGION_SOUND1), int32_t(MEMREGION_SOUND2)}, {30, 30}};

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_machine(const ReadRange* readmem, const WriteRange* writemem,
                                          InterruptGenerator main_interrupt, int32_t main_clock, int32_t sound_clock,
                                          const ReadRange* sound_readmem, const WriteRange* sound_writemem,
                                          const GraphicsDecodeEntry* gfx) {
    // Builds the description common to all the boards; the parameters cover what MS1_MACHINE
    // varies. The function returns by value, so make_lomakai and make_peekaboo can take the result
    // and overwrite the slots that differ. A change to a default below therefore reaches those two
    // machines as well, unless they replace that field. Members not set here keep the defaults of
    // MachineDescription.
    MachineDescription m;
    // The two null pointers after the memory maps are the I/O port lists, which a 68000 does
    // without. The 3 is the number of times a frame that main_interrupt is called, 180 times a
    // second at 60 frames. The generator passed in has to expect three calls, as it chooses what
    // each of them does.
    m.cpu[0] = CpuSlot{CPU_M68000, main_clock, readmem, writemem, nullptr, nullptr, main_interrupt, 3, nullptr, 0,
                       nullptr};
    // The sound CPU is interrupted 8 times a frame, or 480 times a second. At 8 MHz that leaves
    // about 16,666 cycles between two interrupts, and at 7 MHz about 14,583. Callers that pass
    // null maps and a clock of 0 must replace this slot afterwards, since it would otherwise
    // describe a 68000 with no memory.
    m.cpu[1] = CpuSlot{CPU_M68000 | CPU_AUDIO_FLAG, sound_clock, sound_readmem, sound_writemem, nullptr, nullptr,
                       megasys1_sound_interrupt, 8, nullptr, 0, nullptr};
    // The interrupt counts in the CPU slots are per frame, so this rate scales them too. At 60
    // frames a 12 MHz main CPU gets 200,000 cycles a frame.
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    // This hook stays in place for Peek-a-Boo! too, while make_lomakai clears it. Whatever it
    // resets must therefore also suit a machine without a sound CPU.
    m.init_machine = megasys1_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    // The table must fit the ROM sets that use this machine, above all in the number of sprites,
    // since the decode table sets how many bytes are read from each region.
    m.gfxdecodeinfo = gfx;
    // 1024 is four groups of 256 colours, as the decode tables lay them out, and also the 0x800
    // byte palette window of the main CPU maps divided into 16-bit words. The colour table has the
    // same length, one entry per colour.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    // The palette start-up hook is used here to prepare the layer order instead of colours. The
    // colours need no start-up table, because the program writes them to palette RAM while it
    // runs. It has to run once the PROM region is loaded and before the first screen update.
    m.vh_init_palette = megasys1_build_draw_order;
    // Tells the video system that colours change during play, which they do through the palette
    // write handlers in the main CPU maps.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = megasys1_video_start;
    m.vh_update = megasys1_video_update;
    // The slot positions matter to the derived machines: Legend of Makai and Peek-a-Boo! replace
    // slot 0 with their own chip and empty slot 1. A further chip added here in a third slot would
    // stay in both of them unless they clear it too.
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

// Turns short arguments into table names by token pasting. MS1_MACHINE(p47, b84000_0f, ..., 2, 1)
// defines machine_p47 from b84000_0f_readmem, b84000_0f_writemem, sound_readmem_2,
// sound_writemem_2 and gfxdecodeinfo_1. A number with no table of that name stops the build, so a
// slip cannot pass silently. The macro is used outside the unnamed namespace to give the machines
// external linkage, while the tables they point to stay private to this source.
#define MS1_MACHINE(name, map, interrupt, main_clock, sound_clock, sound_map, gfx)                            \
    MachineDescription machine_##name = make_machine(map##_readmem, map##_writemem, interrupt, main_clock,    \
                                                     sound_clock, sound_readmem_##sound_map,                 \
                                                     sound_writemem_##sound_map, gfxdecodeinfo_##gfx);

// The arguments go together by board: the 0x0C0000 and 0x044000 maps use interrupt_214 and sound
// map 1, the 0x084000 maps interrupt_123 and sound map 2. Decode table 2 belongs to the 0x0C0000
// boards. Several games share a machine: 64street also runs 64streej and chimerab, and p47 runs
// ten games, among them rodland, stdragon and tshingen. Changing a clock here changes it for all
// of those, so a game that needs another value needs its own line, as iganinju has for its 7 MHz
// main CPU.
MS1_MACHINE(64street, c0000_ff, megasys1_interrupt_214, 12000000, 8000000, 1, 2)
MS1_MACHINE(bigstrik, c0000_ff, megasys1_interrupt_214, 12000000, 7000000, 1, 2)
MS1_MACHINE(cybattlr, c0000_1f, megasys1_interrupt_214, 12000000, 8000000, 1, 2)
MS1_MACHINE(avspirit, avspirit, megasys1_interrupt_214, 12000000, 8000000, 1, 1)
MS1_MACHINE(edf, edf, megasys1_interrupt_214, 12000000, 8000000, 1, 1)
MS1_MACHINE(astyanax, b84000_ff, megasys1_interrupt_123, 12000000, 7000000, 2, 1)
MS1_MACHINE(phantasm, b84000_ff, megasys1_interrupt_123, 12000000, 8000000, 2, 1)
MS1_MACHINE(p47, b84000_0f, megasys1_interrupt_123, 12000000, 7000000, 2, 1)
MS1_MACHINE(iganinju, b84000_0f, megasys1_interrupt_123, 7000000, 7000000, 2, 1)

#undef MS1_MACHINE

namespace {
// Legend of Makai keeps the main side of a 0x084000 board, with the p47 memory map and interrupts,
// and replaces the whole sound side.
constexpr MachineDescription make_lomakai() {
    // The zero clock and the two null maps fill the sound parameters of make_machine only until
    // the next statement overwrites that slot. The main CPU runs at 6 MHz, half the speed of p47
    // on the same map.
    MachineDescription m = make_machine(b84000_0f_readmem, b84000_0f_writemem, megasys1_interrupt_123, 6000000, 0,
                                        nullptr, nullptr, gfxdecodeinfo_3);
    // This is the only CPU here with port lists, through which the Z80 reaches its YM2203. The
    // generator does nothing, so the count of 1 has no effect; interrupts come from the callback
    // in the chip's configuration instead.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, lomakai_sound_readmem, lomakai_sound_writemem,
                       lomakai_sound_readport, lomakai_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    // Null means that no board start-up function is called for this machine.
    m.init_machine = nullptr;
    // The shared hook prepares the layer order for the boards with a single 0x200 byte PROM. This
    // game's sets fill the PROM region with two files of 0x100 bytes instead, and the machine goes
    // without that step.
    m.vh_init_palette = nullptr;
    // Three element sets of 256 colours each: layer 0 from 0, sprites from 256 and layer 1 from
    // 512. The highest colour used is 512 + 15 * 16 + 15 = 767.
    m.total_colors = 768;
    m.color_table_len = 768;
    // Takes the place of the YM2151 that make_machine put in slot 0.
    m.sound[0] = SoundSlot{SOUND_YM2203, &lomakai_ym2203_interface};
    // Emptying the slot is needed, because make_machine has already put the two OKIM6295s there,
    // and the Legend of Makai sets define neither SOUND1 nor SOUND2 for them to play from.
    m.sound[1] = SoundSlot{};
    return m;
}
}  // namespace

MachineDescription machine_lomakai = make_lomakai();

namespace {
// Peek-a-Boo! keeps the video, start-up and draw order hooks of the shared machine, and drops the
// second CPU and the YM2151. Its main CPU drives the one sample chip directly.
constexpr MachineDescription make_peekaboo() {
    // Null sound maps and a clock of 0 are acceptable here only because the second CPU slot is
    // cleared below.
    MachineDescription m = make_machine(peekaboo_readmem, peekaboo_writemem, peekaboo_interrupt, 10000000, 0, nullptr,
                                        nullptr, gfxdecodeinfo_4);
    // Lowers the three calls a frame set by make_machine to one. peekaboo_interrupt is thus called
    // 60 times a second, and any choice it makes by call number would always see the first call of
    // the frame.
    m.cpu[0].vblank_interrupts_per_frame = 1;
    // An empty slot removes the CPU. Without this line the machine would still hold a sound 68000
    // with null memory maps.
    m.cpu[1] = CpuSlot{};
    // The sample chip moves to slot 0, where the YM2151 was, and runs from a configuration for one
    // chip rather than two.
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &peekaboo_okim6295_interface};
    // Removes the shared pair of OKIM6295s, which would otherwise run beside the single chip in
    // slot 0 and look for a SOUND2 region that this set does not have.
    m.sound[1] = SoundSlot{};
    return m;
}
}  // namespace

MachineDescription machine_peekaboo = make_peekaboo();

// ---------------------------------------------------------------------------
// Input ports (active low)

using namespace port_templates;

namespace {
// Combined by OR with an input type to assign it to the second player. Types without it belong to
// player 1, which is why MS1_PLAYER is given 0 for the first player.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Port 0 of the shared lists. Each bit has its own mask as its default, so an idle port reads 0xFF
// and a pressed input clears its bit: a coin in slot 1 gives 0xBF. The coin inputs are not in
// numeric order, as COIN3 sits at 0x20, below COIN1 at 0x40 and COIN2 at 0x80.
#define MS1_SYSTEM                                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),       \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_COIN3),               \
        bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2)
// b3: the type of bit 6 (a third button or unknown).
#define MS1_PLAYER(f, b3)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | (f)), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | (f)),           \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (f)), bit(0x08, 0x08, IPT_JOYSTICK_UP | (f)),                      \
        bit(0x10, 0x10, IPT_BUTTON1 | (f)), bit(0x20, 0x20, IPT_BUTTON2 | (f)), bit(0x40, 0x40, b3),           \
        bit(0x80, 0x80, IPT_UNKNOWN)
// A whole port of idle bits that reads 0xFF. It holds port number 2, because ports are numbered by
// the order of their PORT_START entries. Leaving it out would move player 2 and both switch banks
// down by one.
#define MS1_UNKNOWN8                                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),     \
        bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),             \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN)
// Makes ports 0 to 3: system, player 1, the idle port, player 2. Each list then adds two switch
// banks as ports 4 and 5. The third button type is used as given, without the player flag being
// added, so the second argument needs its own flag, as in IPT_BUTTON3 | P2. Coin settings are
// usually in port 4, but chimerab has them in port 5, after its game settings, so the banks cannot
// be swapped for tidiness.
#define MS1_PLAYERS(b3p1, b3p2) MS1_SYSTEM, MS1_PLAYER(0, b3p1), MS1_UNKNOWN8, MS1_PLAYER(P2, b3p2)

// 64street, 64streej
const InputPortTemplate input_ports_64street[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    choice(0x07, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"), choice(0x09, "2 Coins/1 Credit"),
    choice(0x0F, "1 Coin/1 Credit"), choice(0x06, "2 Coins/3 Credits"), choice(0x0E, "1 Coin/2 Credits"),
    choice(0x0D, "1 Coin/3 Credits"), choice(0x0C, "1 Coin/4 Credits"), choice(0x0B, "1 Coin/5 Credits"),
    choice(0x0A, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    choice(0x70, "4 Coins/1 Credit"), choice(0x80, "3 Coins/1 Credit"), choice(0x90, "2 Coins/1 Credit"),
    choice(0xF0, "1 Coin/1 Credit"), choice(0x60, "2 Coins/3 Credits"), choice(0xE0, "1 Coin/2 Credits"),
    choice(0xD0, "1 Coin/3 Credits"), choice(0xC0, "1 Coin/4 Credits"), choice(0xB0, "1 Coin/5 Credits"),
    choice(0xA0, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Demo Sounds"),
    choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Allow Continue"),
    choice(0x00, "Off"), choice(0x04, "On"),
    label(0x18, 0x18, "Difficulty"),
    choice(0x10, "Easy"), choice(0x18, "Normal"), choice(0x08, "Hard"), choice(0x00, "Hardest"),
    label(0x60, 0x20, "Lives"),
    choice(0x40, "1"), choice(0x60, "2"), choice(0x20, "3"), choice(0x00, "5"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// astyanax, lordofk
const InputPortTemplate input_ports_astyanax[] = {
    MS1_PLAYERS(IPT_BUTTON3, IPT_BUTTON3 | P2),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x04, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"),
    label(0x38, 0x38, "Coin B"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"),
    label(0x40, 0x00, "Demo Sounds"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x01, 0x01, "Unknown"),
    choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"),
    choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Bonus Life"),
    choice(0x04, "30k 70k 110k then every 30k"), choice(0x00, "50k 100k then every 40k"),
    label(0x18, 0x18, "Lives"),
    choice(0x08, "2"), choice(0x18, "3"), choice(0x10, "4"), choice(0x00, "5"),
    label(0x20, 0x20, "Difficulty"),
    choice(0x20, "Normal"), choice(0x00, "Hard"),
    label(0x40, 0x40, "Swap 1P/2P Controls"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// avspirit
const InputPortTemplate input_ports_avspirit[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    choice(0x07, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"), choice(0x09, "2 Coins/1 Credit"),
    choice(0x0F, "1 Coin/1 Credit"), choice(0x06, "2 Coins/3 Credits"), choice(0x0E, "1 Coin/2 Credits"),
    choice(0x0D, "1 Coin/3 Credits"), choice(0x0C, "1 Coin/4 Credits"), choice(0x0B, "1 Coin/5 Credits"),
    choice(0x0A, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    choice(0x70, "4 Coins/1 Credit"), choice(0x80, "3 Coins/1 Credit"), choice(0x90, "2 Coins/1 Credit"),
    choice(0xF0, "1 Coin/1 Credit"), choice(0x60, "2 Coins/3 Credits"), choice(0xE0, "1 Coin/2 Credits"),
    choice(0xD0, "1 Coin/3 Credits"), choice(0xC0, "1 Coin/4 Credits"), choice(0xB0, "1 Coin/5 Credits"),
    choice(0xA0, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Demo Sounds"),
    choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Allow Continue"),
    choice(0x00, "Off"), choice(0x04, "On"),
    label(0x18, 0x18, "Difficulty"),
    choice(0x08, "Easy"), choice(0x18, "Normal"), choice(0x10, "Hard"), choice(0x00, "Hardest"),
    label(0x20, 0x20, "Cabinet"),
    choice(0x20, "Upright"), choice(0x00, "Cocktail"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// phantasm
const InputPortTemplate input_ports_phantasm[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    choice(0x07, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"), choice(0x09, "2 Coins/1 Credit"),
    choice(0x0F, "1 Coin/1 Credit"), choice(0x06, "2 Coins/3 Credits"), choice(0x0E, "1 Coin/2 Credits"),
    choice(0x0D, "1 Coin/3 Credits"), choice(0x0C, "1 Coin/4 Credits"), choice(0x0B, "1 Coin/5 Credits"),
    choice(0x0A, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    choice(0x70, "4 Coins/1 Credit"), choice(0x80, "3 Coins/1 Credit"), choice(0x90, "2 Coins/1 Credit"),
    choice(0xF0, "1 Coin/1 Credit"), choice(0x60, "2 Coins/3 Credits"), choice(0xE0, "1 Coin/2 Credits"),
    choice(0xD0, "1 Coin/3 Credits"), choice(0xC0, "1 Coin/4 Credits"), choice(0xB0, "1 Coin/5 Credits"),
    choice(0xA0, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Demo Sounds"),
    choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Allow Continue"),
    choice(0x00, "Off"), choice(0x04, "On"),
    label(0x18, 0x18, "Difficulty"),
    choice(0x08, "Easy"), choice(0x18, "Normal"), choice(0x10, "Hard"), choice(0x00, "Hardest"),
    label(0x20, 0x20, "Cabinet"),
    choice(0x20, "Upright"), choice(0x00, "Cocktail"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// bigstrik
const InputPortTemplate input_ports_bigstrik[] = {
    MS1_PLAYERS(IPT_BUTTON3, IPT_BUTTON3 | P2),
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    choice(0x07, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"), choice(0x09, "2 Coins/1 Credit"),
    choice(0x0F, "1 Coin/1 Credit"), choice(0x05, "2 Coins/3 Credits"), choice(0x0E, "1 Coin/2 Credits"),
    choice(0x0D, "1 Coin/3 Credits"), choice(0x0C, "1 Coin/4 Credits"), choice(0x0B, "1 Coin/5 Credits"),
    choice(0x0A, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    choice(0x70, "4 Coins/1 Credit"), choice(0x80, "3 Coins/1 Credit"), choice(0x90, "2 Coins/1 Credit"),
    choice(0xF0, "1 Coin/1 Credit"), choice(0x50, "2 Coins/3 Credits"), choice(0xE0, "1 Coin/2 Credits"),
    choice(0xD0, "1 Coin/3 Credits"), choice(0xC0, "1 Coin/4 Credits"), choice(0xB0, "1 Coin/5 Credits"),
    choice(0xA0, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"), choice(0x00, "On"),
    label(0x06, 0x06, "Difficulty"),
    choice(0x02, "Easy"), choice(0x06, "Normal"), choice(0x04, "Hard"), choice(0x00, "Hardest"),
    label(0x18, 0x18, "Time"),
    choice(0x00, "Very Short"), choice(0x10, "Short"), choice(0x18, "Normal"), choice(0x08, "Long"),
    label(0x20, 0x20, "Demo Sounds"),
    choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "1 Credit 2 Play"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// chimerab
const InputPortTemplate input_ports_chimerab[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Demo Sounds"),
    choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Allow Continue"),
    choice(0x00, "Off"), choice(0x04, "On"),
    label(0x18, 0x18, "Difficulty"),
    choice(0x10, "Easy"), choice(0x18, "Normal"), choice(0x08, "Hard"), choice(0x00, "Hardest"),
    label(0x60, 0x20, "Lives"),
    choice(0x40, "1"), choice(0x60, "2"), choice(0x20, "3"), choice(0x00, "4"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    choice(0x07, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"), choice(0x09, "2 Coins/1 Credit"),
    choice(0x0F, "1 Coin/1 Credit"), choice(0x06, "2 Coins/3 Credits"), choice(0x0E, "1 Coin/2 Credits"),
    choice(0x0D, "1 Coin/3 Credits"), choice(0x0C, "1 Coin/4 Credits"), choice(0x0B, "1 Coin/5 Credits"),
    choice(0x0A, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    choice(0x70, "4 Coins/1 Credit"), choice(0x80, "3 Coins/1 Credit"), choice(0x90, "2 Coins/1 Credit"),
    choice(0xF0, "1 Coin/1 Credit"), choice(0x60, "2 Coins/3 Credits"), choice(0xE0, "1 Coin/2 Credits"),
    choice(0xD0, "1 Coin/3 Credits"), choice(0xC0, "1 Coin/4 Credits"), choice(0xB0, "1 Coin/5 Credits"),
    choice(0xA0, "1 Coin/6 Credits"), choice(0x00, "Free Play"),
    LIST_END,
};

// cybattlr
const InputPortTemplate input_ports_cybattlr[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x01, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"), choice(0x02, "2 Coins/3 Credits"), choice(0x06, "1 Coin/2 Credits"),
    choice(0x05, "1 Coin/3 Credits"), choice(0x04, "1 Coin/4 Credits"),
    label(0x38, 0x38, "Coin B"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x08, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x10, "2 Coins/3 Credits"), choice(0x30, "1 Coin/2 Credits"),
    choice(0x28, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits"),
    label(0x40, 0x40, "Free Play"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x01, 0x01, "Unknown 2-0"),
    choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Unknown 2-1"),
    choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Unknown 2-2"),
    choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Allow Continue"),
    choice(0x00, "Off"), choice(0x08, "On"),
    label(0x10, 0x10, "Unknown 2-4"),
    choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Demo Sounds"),
    choice(0x00, "Off"), choice(0x20, "On"),
    label(0x40, 0x40, "Unknown 2-6"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// edf
const InputPortTemplate input_ports_edf[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x04, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"),
    choice(0x03, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), choice(0x01, "1 Coin/4 Credits"),
    choice(0x06, "1 Coin/5 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x18, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x08, "1 Coin/4 Credits"), choice(0x30, "1 Coin/5 Credits"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x07, 0x07, "DSW-B bits 2-0"),
    choice(0x00, "0"), choice(0x01, "1"), choice(0x02, "2"), choice(0x03, "3"), choice(0x04, "4"),
    choice(0x05, "5"), choice(0x06, "6"), choice(0x07, "7"),
    label(0x08, 0x08, "Lives"),
    choice(0x08, "3"), choice(0x00, "4"),
    label(0x30, 0x30, "Difficulty"),
    choice(0x00, "0"), choice(0x30, "1"), choice(0x10, "2"), choice(0x20, "3"),
    label(0x40, 0x40, "DSW-B bit 6"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// hachoo
const InputPortTemplate input_ports_hachoo[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x04, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"),
    choice(0x03, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), choice(0x01, "1 Coin/4 Credits"),
    choice(0x06, "1 Coin/5 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x18, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x08, "1 Coin/4 Credits"), choice(0x30, "1 Coin/5 Credits"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Unknown 1-0"),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x01, 0x01, "Unknown 2-0"),
    choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Unknown 2-1"),
    choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Unknown 2-2"),
    choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Unknown 2-3"),
    choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "?Difficulty?"),
    choice(0x30, "3"), choice(0x20, "2"), choice(0x10, "1"), choice(0x00, "0"),
    label(0x40, 0x40, "Unknown 2-6"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// iganinju
const InputPortTemplate input_ports_iganinju[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x04, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"),
    choice(0x03, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), choice(0x01, "1 Coin/4 Credits"),
    choice(0x06, "1 Coin/5 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x18, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x08, "1 Coin/4 Credits"), choice(0x30, "1 Coin/5 Credits"),
    label(0x40, 0x00, "Demo Sounds"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Freeze Screen", IPF_CHEAT_ONLY),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x00, "Inifinite", IPF_CHEAT_ONLY),
    label(0x04, 0x04, "Bonus Life"),
    choice(0x04, "50k"), choice(0x00, "200k"),
    label(0x08, 0x08, "Allow Continue"),
    choice(0x00, "Off"), choice(0x08, "On"),
    label(0x30, 0x30, "?Difficulty?"),
    choice(0x30, "3"), choice(0x20, "2"), choice(0x10, "1"), choice(0x00, "0"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// kickoff
const InputPortTemplate input_ports_kickoff[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x01, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x08, 0x08, "Unknown 1-3"),
    choice(0x08, "Off"), choice(0x00, "On"),
    label(0x10, 0x10, "Unknown 1-4"),
    choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Freeze Screen", IPF_CHEAT_ONLY),
    choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x00, "Demo Sounds"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Text"),
    choice(0x80, "Japanese"), choice(0x00, "English"),
    PORT_START,
    label(0x03, 0x03, "Time"),
    choice(0x03, "3'"), choice(0x02, "4'"), choice(0x01, "5'"), choice(0x00, "6'"),
    label(0x04, 0x04, "Unknown 2-2"),
    choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Unknown 2-3"),
    choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "?Difficulty?"),
    choice(0x30, "0"), choice(0x20, "1"), choice(0x10, "2"), choice(0x00, "3"),
    label(0x40, 0x00, "Controls"),
    choice(0x40, "Unknown"), choice(0x00, "Joystick"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// lomakai, makaiden
const InputPortTemplate input_ports_lomakai[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x01, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x08, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x20, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x40, 0x00, "Demo Sounds"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Invulnerability", IPF_CHEAT_ONLY),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x00, "2"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),
    label(0x04, 0x04, "Unknown"),
    choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "?Difficulty?"),
    choice(0x00, "Easy"), choice(0x30, "Normal"), choice(0x20, "Hard"), choice(0x10, "Hardest"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// p47, p47j
const InputPortTemplate input_ports_p47[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x01, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x08, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x20, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Invulnerability", IPF_CHEAT_ONLY),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "4"), choice(0x00, "5"),
    label(0x04, 0x04, "Unknown"),
    choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "Difficulty"),
    choice(0x00, "Easy"), choice(0x30, "Normal"), choice(0x20, "Hard"), choice(0x10, "Hardest"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// plusalph
const InputPortTemplate input_ports_plusalph[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x04, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"),
    choice(0x03, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), choice(0x01, "1 Coin/4 Credits"),
    choice(0x06, "1 Coin/5 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x18, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x08, "1 Coin/4 Credits"), choice(0x30, "1 Coin/5 Credits"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Freeze Screen", IPF_CHEAT_ONLY),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"), choice(0x00, "Inifinite", IPF_CHEAT_ONLY),
    label(0x04, 0x04, "Bombs"),
    choice(0x00, "2"), choice(0x04, "3"),
    label(0x08, 0x08, "Bonus Life"),
    choice(0x08, "70k and every 130k"), choice(0x00, "100k and every 200k"),
    label(0x30, 0x30, "?Difficulty?"),
    choice(0x30, "3"), choice(0x20, "2"), choice(0x10, "1"), choice(0x00, "0"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// rodland, rodlandj
const InputPortTemplate input_ports_rodland[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x04, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"),
    choice(0x03, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), choice(0x01, "1 Coin/4 Credits"),
    choice(0x06, "1 Coin/5 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x18, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x08, "1 Coin/4 Credits"), choice(0x30, "1 Coin/5 Credits"),
    label(0x40, 0x00, "Demo Sounds"),
    choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x01, 0x01, "Unknown"),
    choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"),
    choice(0x02, "Off"), choice(0x00, "On"),
    label(0x0C, 0x0C, "Lives"),
    choice(0x04, "2"), choice(0x0C, "3"), choice(0x08, "4"), choice(0x00, "Inifinite", IPF_CHEAT_ONLY),
    label(0x10, 0x10, "Default episode"),
    choice(0x10, "1"), choice(0x00, "2"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x20, "Easy?"), choice(0x60, "Normal"), choice(0x40, "Hard?"), choice(0x00, "Hardest?"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// stdragon
const InputPortTemplate input_ports_stdragon[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x01, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x08, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x20, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Unknown 1-7"),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x02, "2"), choice(0x03, "3"), choice(0x01, "4"), choice(0x00, "5"),
    label(0x04, 0x04, "Unknown 2-2"),
    choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Unknown 2-3"),
    choice(0x08, "Off"), choice(0x00, "On"),
    label(0x30, 0x30, "?Difficulty?"),
    choice(0x30, "3"), choice(0x20, "2"), choice(0x10, "1"), choice(0x00, "0"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"), choice(0x40, "Cocktail"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// soldamj
const InputPortTemplate input_ports_soldamj[] = {
    MS1_PLAYERS(IPT_UNKNOWN, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x01, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x08, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x20, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Difficulty"),
    choice(0x00, "Easy"), choice(0x03, "Normal"), choice(0x02, "Hard"), choice(0x01, "Hadest"),
    label(0x0C, 0x0C, "Games To Play (Vs)"),
    choice(0x00, "1"), choice(0x0C, "2"), choice(0x08, "3"), choice(0x04, "4"),
    label(0x10, 0x10, "Allow Continue"),
    choice(0x00, "Off"), choice(0x10, "On"),
    label(0x20, 0x20, "Credits To Start (Vs)"),
    choice(0x20, "1"), choice(0x00, "2"),
    label(0x40, 0x40, "Credits To Continue (Vs)"),
    choice(0x40, "1"), choice(0x00, "2"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// tshingen
const InputPortTemplate input_ports_tshingen[] = {
    MS1_PLAYERS(IPT_BUTTON3, IPT_BUTTON3 | P2),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x04, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"), choice(0x07, "1 Coin/1 Credit"),
    choice(0x03, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), choice(0x01, "1 Coin/4 Credits"),
    choice(0x06, "1 Coin/5 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x18, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x08, "1 Coin/4 Credits"), choice(0x30, "1 Coin/5 Credits"),
    label(0x40, 0x40, "Demo Sounds"),
    choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Unknown"),
    choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    label(0x03, 0x01, "Lives"),
    choice(0x03, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x00, "Inifinite", IPF_CHEAT_ONLY),
    label(0x0C, 0x0C, "Bonus Life"),
    choice(0x0C, "20k"), choice(0x04, "30k"), choice(0x08, "40k"), choice(0x00, "50k"),
    label(0x30, 0x10, "Difficulty"),
    choice(0x30, "Easy"), choice(0x10, "Normal"), choice(0x20, "Hard"), choice(0x00, "Hardest"),
    label(0x40, 0x40, "Allow Continue"),
    choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Flip Screen"),
    choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

namespace {
// Makes the entry that gives a range to an analog input. It has to come straight after the bit
// entry of the paddle it belongs to, since it names no port or mask itself. Peek-a-Boo! uses 0x18
// to 0xE0 for both paddles, that is 24 to 224, and their default of 0x80 or 128 lies inside that
// range.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    // An entry has no separate fields for a range, so min and max travel in the two places where
    // an ordinary bit keeps its mask and default. Sensitivity and key step are packed into the
    // type word beside IPT_KEYS_FOLLOW, which marks the entry as an addition to the one before it.
    // The speed parameter is the step used when the paddle is moved by keys.
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
}  // namespace

// peekaboo: port 0 a 16-bit word of coins, starts and buttons; paddles.
const InputPortTemplate input_ports_peekaboo[] = {
    PORT_START,
    bit(0x0001, 0x0001, IPT_COIN3), bit(0x0002, 0x0002, IPT_COIN4), bit(0x0004, 0x0004, IPT_COIN1),
    bit(0x0008, 0x0008, IPT_COIN2), bit(0x0010, 0x0010, IPT_START1), bit(0x0020, 0x0020, IPT_START2),
    bit(0x0040, 0x0040, IPT_UNKNOWN), bit(0x0080, 0x0080, IPT_UNKNOWN), bit(0x0100, 0x0100, IPT_BUTTON1),
    bit(0x0200, 0x0200, IPT_BUTTON2), bit(0x0400, 0x0400, IPT_BUTTON1 | P2), bit(0x0800, 0x0800, IPT_BUTTON2 | P2),
    bit(0x1000, 0x1000, IPT_BUTTON3), bit(0x2000, 0x2000, IPT_BUTTON4), bit(0x4000, 0x4000, IPT_UNKNOWN),
    bit(0x8000, 0x8000, IPT_UNKNOWN),
    PORT_START, bit(0xFF, 0x80, IPT_PADDLE), analog_range(0x18, 0xE0, 50, 10),
    MS1_UNKNOWN8,
    PORT_START, bit(0xFF, 0x80, IPT_PADDLE | P2), analog_range(0x18, 0xE0, 50, 10),
    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x01, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x08, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),
    choice(0x20, "1 Coin/4 Credits"), choice(0x00, "Free Play"),
    label(0x40, 0x40, "Demo Sounds"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x80, "Flip Screen"), choice(0x80, "Off"), choice(0x00, "On"),
    PORT_START,
    label(0x03, 0x03, "Unknown 2-0&1"), choice(0x03, "3"), choice(0x02, "2"), choice(0x01, "1"), choice(0x00, "0"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Movement?"), choice(0x08, "Paddles"), choice(0x00, "Buttons"),
    label(0x30, 0x30, "Nudity"), choice(0x30, "Female and Male (Full)"), choice(0x20, "Female (Full)"),
    choice(0x10, "Female (Partial)"), choice(0x00, "None"),
    label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"),
    label(0x80, 0x80, "(controls?)Unknown 2-7"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

#undef MS1_SYSTEM
#undef MS1_PLAYER
#undef MS1_UNKNOWN8
#undef MS1_PLAYERS

// ---------------------------------------------------------------------------
// ROM lists

namespace {
// Added to a length, it makes the loader place the bytes of a file at every second address. Two
// files loaded at 0 and 1 then interleave into the 16-bit words of a 68000: the file at 0 supplies
// the even addresses, which are the high bytes. The length stays the number of bytes read from the
// file, so 0x40000 | ALT covers a span of 0x80000.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Marks regions that are needed only until the graphics are decoded and can be released after
// that. The lists set it on the GFX regions and not on program, sample or PROM regions, which are
// still read while the game is set up or runs.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The loads under a ROM_REGION go into that region, at offsets counted from its start, until the
// next ROM_REGION. The program pair fills 2 * 0x40000 = 0x80000 bytes, the whole ROM range of the
// 0x0C0000 map. The two sprite files lie one after the other, so sprites 0 to 4095 come from the
// first and 4096 to 8191 from the second. The SOUND1 file fills half of its region.
const RomModule rom_64street[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1),
    ROM_LOAD("64th_03.rom", 0x00000, 0x40000 | ALT, 0xed6c6942),
    ROM_LOAD("64th_02.rom", 0x00001, 0x40000 | ALT, 0x0621ed1d),
    ROM_REGION(0x20000, MEMREGION_CPU2),
    ROM_LOAD("64th_08.rom", 0x00000, 0x10000 | ALT, 0x632be0c1),
    ROM_LOAD("64th_07.rom", 0x00001, 0x10000 | ALT, 0x13595d01),
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("64th_01.rom", 0x00000, 0x80000, 0x06222f90),
    ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("64th_06.rom", 0x00000, 0x80000, 0x2bfcdc75),
    ROM_REGION(0x20000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("64th_09.rom", 0x00000, 0x20000, 0xa4a97db4),
    ROM_REGION(0x100000, MEMREGION_GFX4 | DISPOSE),
    ROM_LOAD("64th_05.rom", 0x00000, 0x80000, 0xa89a7020),
    ROM_LOAD("64th_04.rom", 0x80000, 0x80000, 0x98f83ef6),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("64th_11.rom", 0x00000, 0x20000, 0xb0b8a65c),
    ROM_REGION(0x40000, MEMREGION_SOUND2),
    ROM_LOAD("64th_10.rom", 0x00000, 0x40000, 0xa3390561),
    ROM_REGION(0x200, MEMREGION_PROMS),
    ROM_LOAD("prom", 0x0000, 0x0200, 0x00000000),
    ROM_LIST_END(),
};

// Games without known file names: one file per region (<game>.<region>.<n>),
// the programs as pairs on alternate bytes. PROGRAM and the graphics macros
// give the regions whose loads differ between games.
#define MS1_PROGRAM(g, main)                                                                                  \
    ROM_REGION(main, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, (main / 2) | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, (main / 2) | ALT, 0)
// The size is that of the region, and each of the two files supplies half: 0x20000 gives two files
// of 0x10000 bytes, interleaved. File names are joined from string literals, so g must be a
// literal such as "edf", which makes "edf.82.0" and "edf.82.1". The size is not put in parentheses
// by the macro, so pass a plain number.
#define MS1_SOUND(g, sound)                                                                                   \
    ROM_REGION(sound, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x00000, (sound / 2) | ALT, 0),                    \
        ROM_LOAD(g ".82.1", 0x00001, (sound / 2) | ALT, 0)
// One region filled completely by one file. MS1_GFX("bigstrik", GFX4, "8c", 0x100000) makes region
// MEMREGION_GFX4 and loads "bigstrik.8c.0" into it. The r argument is pasted into a name, so it
// must be the bare word GFX1 to GFX4. Regions loaded from several pieces are written out by hand
// instead.
#define MS1_GFX(g, r, file, size) ROM_REGION(size, MEMREGION_##r | DISPOSE), ROM_LOAD(g "." file ".0", 0, size, 0)
// Ends with ROM_LIST_END, so it must be the last item of a list: a region placed after it would
// never be loaded. It always adds both sample regions and one 0x200 byte PROM file, which is why
// the sets of games with other sound hardware do not use it.
#define MS1_TAIL(g)                                                                                           \
    ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0, 0x40000, 0),                                 \
        ROM_REGION(0x40000, MEMREGION_SOUND2), ROM_LOAD(g ".93.0", 0, 0x40000, 0),                             \
        ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0, 0x200, 0), ROM_LIST_END()
// The complete list for a game with the usual regions. The sizes that vary are the two programs
// and the sprites. The gfx4 size must agree with the decode table of the game's machine: 0x100000
// where the machine uses gfxdecodeinfo_2, 0x80000 where it uses gfxdecodeinfo_1. The other
// graphics sizes are fixed to suit the two tables alike.
#define MS1_SCHEME_ROMS(g, main, sound, gfx4)                                                                 \
    MS1_PROGRAM(g, main), MS1_SOUND(g, sound), MS1_GFX(g, GFX1, "89", 0x80000), MS1_GFX(g, GFX2, "8a", 0x80000), \
        MS1_GFX(g, GFX3, "8b", 0x20000), MS1_GFX(g, GFX4, "8c", gfx4), MS1_TAIL(g)
// avspirit and edf: each program file fills 0x20000 alternate bytes at 0 and
// goes on at 0x80000.
#define MS1_SPLIT_ROMS(g)                                                                                     \
    ROM_REGION(0xC0000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                      \
        ROM_CONTINUE(0x80000, 0x20000 | ALT), ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0),                 \
        ROM_CONTINUE(0x80001, 0x20000 | ALT), MS1_SOUND(g, 0x40000), MS1_GFX(g, GFX1, "89", 0x80000),         \
        MS1_GFX(g, GFX2, "8a", 0x80000), MS1_GFX(g, GFX3, "8b", 0x20000), MS1_GFX(g, GFX4, "8c", 0x80000),     \
        MS1_TAIL(g)
// p47: layer 1's file loaded twice; the third sprite file again at 0x60000.
#define MS1_P47_ROMS(g)                                                                                       \
    MS1_PROGRAM(g, 0x40000), MS1_SOUND(g, 0x20000), MS1_GFX(g, GFX1, "89", 0x80000),                           \
        ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0, 0x20000, 0),                     \
        ROM_RELOAD(0x20000, 0x20000), MS1_GFX(g, GFX3, "8b", 0x20000),                                         \
        ROM_REGION(0x80000, MEMREGION_GFX4 | DISPOSE), ROM_LOAD(g ".8c.0", 0x00000, 0x20000, 0),               \
        ROM_LOAD(g ".8c.1", 0x20000, 0x20000, 0), ROM_LOAD(g ".8c.2", 0x40000, 0x20000, 0),                    \
        ROM_RELOAD(0x60000, 0x20000), MS1_TAIL(g)

// Has the same region sizes as rom_64street, which lets both sets run on machine_64street: a
// 0x80000 byte program, 0x20000 for the sound CPU and 0x100000 bytes of sprites. The sprites come
// from one file here and from two in the other set.
const RomModule rom_64streej[] = {MS1_SCHEME_ROMS("64streej", 0x80000, 0x20000, 0x100000)};
// The program size of 0x60000 is exactly the ROM range of the 0x084000 map, 0x000000 to 0x05FFFF.
// It is read from two files of 0x30000 bytes.
const RomModule rom_astyanax[] = {MS1_SCHEME_ROMS("astyanax", 0x60000, 0x20000, 0x80000)};
const RomModule rom_lordofk[] = {MS1_SCHEME_ROMS("lordofk", 0x80000, 0x20000, 0x80000)};
// The pieces match the two ROM ranges of the 0x044000 map. The first 0x20000 bytes of both files
// interleave to 0x000000-0x03FFFF and the rest to 0x080000-0x0BFFFF. The region is one block of
// 0xC0000 bytes whose middle part receives no data, because registers, palette, tile RAM and work
// RAM occupy those addresses on the board.
const RomModule rom_avspirit[] = {MS1_SPLIT_ROMS("avspirit")};
const RomModule rom_edf[] = {MS1_SPLIT_ROMS("edf")};
// Although the game entry makes phantasm a clone of avspirit, it runs on a 0x084000 board. Its
// program is therefore one continuous 0x60000 bytes, where avspirit's is split in two, and the two
// lists cannot share a macro.
const RomModule rom_phantasm[] = {MS1_SCHEME_ROMS("phantasm", 0x60000, 0x20000, 0x80000)};
const RomModule rom_soldamj[] = {MS1_SCHEME_ROMS("soldamj", 0x60000, 0x20000, 0x80000)};
const RomModule rom_iganinju[] = {MS1_SCHEME_ROMS("iganinju", 0x60000, 0x20000, 0x80000)};
const RomModule rom_plusalph[] = {MS1_SCHEME_ROMS("plusalph", 0x60000, 0x20000, 0x80000)};
const RomModule rom_rodlandj[] = {MS1_SCHEME_ROMS("rodlandj", 0x60000, 0x20000, 0x80000)};
// The sprite size of 0x100000 goes with machine_bigstrik, which decodes 8192 sprites through
// gfxdecodeinfo_2. The program consists of two files of 0x20000 bytes.
const RomModule rom_bigstrik[] = {MS1_SCHEME_ROMS("bigstrik", 0x40000, 0x20000, 0x100000)};
const RomModule rom_chimerab[] = {MS1_SCHEME_ROMS("chimerab", 0x80000, 0x20000, 0x100000)};
const RomModule rom_cybattlr[] = {MS1_SCHEME_ROMS("cybattlr", 0x80000, 0x20000, 0x100000)};
// Two program files of 0x20000 bytes each. The sprites take 0x80000 bytes, as machine_p47, which
// this game runs on, decodes 4096 of them.
const RomModule rom_hachoo[] = {MS1_SCHEME_ROMS("hachoo", 0x40000, 0x20000, 0x80000)};
const RomModule rom_stdragon[] = {MS1_SCHEME_ROMS("stdragon", 0x40000, 0x20000, 0x80000)};
const RomModule rom_tshingen[] = {MS1_SCHEME_ROMS("tshingen", 0x40000, 0x20000, 0x80000)};
// Reloading makes part of the graphics appear twice. Layer 1's file holds 0x20000 / 32 = 4096
// tiles, so tiles 4096 to 8191 repeat tiles 0 to 4095. The third sprite file starts at 0x40000 /
// 128 = sprite 2048, and its 1024 sprites appear again as 3072 to 4095. ROM_RELOAD works on the
// file named just before it, so it must stay directly behind that load.
const RomModule rom_p47[] = {MS1_P47_ROMS("p47")};
const RomModule rom_p47j[] = {MS1_P47_ROMS("p47j")};
// rodland: layer 0's file loaded in pieces.
const RomModule rom_rodland[] = {
    MS1_PROGRAM("rodland", 0x60000), MS1_SOUND("rodland", 0x20000),
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE), ROM_LOAD("rodland.89.0", 0x00000, 0x20000, 0),
    ROM_CONTINUE(0x30000, 0x10000), ROM_CONTINUE(0x50000, 0x10000), ROM_CONTINUE(0x20000, 0x10000),
    ROM_CONTINUE(0x40000, 0x10000), ROM_CONTINUE(0x60000, 0x20000),
    MS1_GFX("rodland", GFX2, "8a", 0x80000), MS1_GFX("rodland", GFX3, "8b", 0x20000),
    MS1_GFX("rodland", GFX4, "8c", 0x80000), MS1_TAIL("rodland")};
// kickoff: layer 1's region has no files.
const RomModule rom_kickoff[] = {
    MS1_PROGRAM("kickoff", 0x20000), MS1_SOUND("kickoff", 0x20000), MS1_GFX("kickoff", GFX1, "89", 0x80000),
    ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE), MS1_GFX("kickoff", GFX3, "8b", 0x20000),
    MS1_GFX("kickoff", GFX4, "8c", 0x80000), MS1_TAIL("kickoff")};

// The Z80 program is a single file without ALT, as an 8-bit CPU has no byte pairs to interleave.
// There are only three graphics regions, and GFX3 holds the sprites, in line with gfxdecodeinfo_3.
// The PROM region is put together from two files of 0x100 bytes at 0x0000 and 0x0100. There are no
// sample regions, since the YM2203 needs none.
const RomModule rom_lomakai[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("lom_30.rom", 0x00000, 0x20000 | ALT, 0xba6d65b8),
    ROM_LOAD("lom_20.rom", 0x00001, 0x20000 | ALT, 0x56a00dc2),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("lom_01.rom", 0x00000, 0x10000, 0x46e85e90),
    ROM_REGION(0x20000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("lom_05.rom", 0x00000, 0x20000, 0xd04fc713),
    ROM_REGION(0x10000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("lom_08.rom", 0x00000, 0x10000, 0xbdb15e67),
    ROM_REGION(0x20000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("lom_06.rom", 0x00000, 0x20000, 0xf33b6eed),
    ROM_REGION(0x200, MEMREGION_PROMS),
    ROM_LOAD("makaiden.9", 0x0000, 0x0100, 0x3567065d),
    ROM_LOAD("makaiden.10", 0x0100, 0x0100, 0xe6709c51),
    ROM_LIST_END(),
};
// Has the same regions and sizes as rom_lomakai, as both sets run on machine_lomakai.
// MS1_SCHEME_ROMS does not fit, because it would add a pair of sound program files, a fourth
// graphics region and samples. The list therefore closes itself with ROM_LIST_END, which MS1_TAIL
// supplies elsewhere.
const RomModule rom_makaiden[] = {
    MS1_PROGRAM("makaiden", 0x40000),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("makaiden.82.0", 0, 0x10000, 0),
    MS1_GFX("makaiden", GFX1, "89", 0x20000), MS1_GFX("makaiden", GFX2, "8a", 0x10000),
    MS1_GFX("makaiden", GFX3, "8b", 0x20000),
    ROM_REGION(0x200, MEMREGION_PROMS), ROM_LOAD("makaiden.91.0", 0x000, 0x100, 0),
    ROM_LOAD("makaiden.91.1", 0x100, 0x100, 0), ROM_LIST_END()};

// peekaboo: the sample file leaves 0x20000-0x3FFFF for the bank window.
const RomModule rom_peekaboo[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("j3", 0x00000, 0x20000 | ALT, 0xf5f4cf33),
    ROM_LOAD("j2", 0x00001, 0x20000 | ALT, 0x7b3d430d),
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("5", 0x00000, 0x80000, 0x34fa07bb),
    ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("4", 0x00000, 0x20000, 0xf037794b),
    ROM_REGION(0x20000, MEMREGION_GFX3 | DISPOSE),
    ROM_REGION(0x80000, MEMREGION_GFX4 | DISPOSE),
    ROM_LOAD("1", 0x00000, 0x80000, 0x5a444ecf),
    ROM_REGION(0x120000, MEMREGION_SOUND1),
    ROM_LOAD("peeksamp.124", 0x00000, 0x20000, 0xe1206fa8),
    ROM_CONTINUE(0x40000, 0xE0000),
    ROM_REGION(0x200, MEMREGION_PROMS),
    ROM_LOAD("priority.69", 0x0000, 0x0200, 0xb40bff56),
    ROM_LIST_END(),
};

#undef MS1_PROGRAM
#undef MS1_SOUND
#undef MS1_GFX
#undef MS1_TAIL
#undef MS1_SPLIT_ROMS
#undef MS1_P47_ROMS
#undef MS1_SCHEME_ROMS
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_64street, driver_astyanax, driver_avspirit, driver_lomakai, driver_p47, driver_rodland;

// The short name does three jobs: it forms driver_<name>, it becomes the game's name as text, and
// it picks rom_<name>, so each entry needs a ROM list of the same name. Machine and input ports
// are separate arguments and can be shared between games. The extern is needed because a const
// object at namespace scope would otherwise be local to this source. A clone's parent has to be
// declared before its entry, which the line above the macro does for the games that have clones.
#define VORN_GAME(parent, name, desc, year, machine, ports, init, flags)                                     \
    extern const GameEntry driver_##name = {"megasys1", parent, #name, desc, year, "Jaleco", &machine_##machine, \
                                            input_ports_##ports, init, rom_##name, flags};

namespace {
// Screen rotation, passed in the flags argument of a game entry: cybattlr uses ROT90 and plusalph
// ROT270. The two are alternatives, since they share a bit, and combining them would give 0x7,
// which is neither.
constexpr uint32_t ROT90 = 0x5;
constexpr uint32_t ROT270 = 0x6;
}  // namespace

// The first argument sets the family: &driver_root for a game in its own right, or the parent's
// entry for a regional version. Relation and hardware are independent, so phantasm is a clone of
// avspirit with another machine, while chimerab is no clone but runs on machine_64street. The init
// function belongs to the game and not to the machine, which lets rodland and rodlandj share
// machine and ports but have different start-up work. Games that need none pass nullptr.
VORN_GAME(&driver_root, 64street, "64th. Street - A Detective Story (World)", "1991", 64street, 64street,
          game_init_64street, 0)
VORN_GAME(&driver_64street, 64streej, "64th. Street - A Detective Story (Japan)", "1991", 64street, 64street,
          game_init_64street, 0)
VORN_GAME(&driver_root, astyanax, "The Astyanax", "1989", astyanax, astyanax, nullptr, GAME_PREFERS_16BIT)
VORN_GAME(&driver_astyanax, lordofk, "The Lord of King (Japan)", "1989", astyanax, astyanax, nullptr,
          GAME_PREFERS_16BIT)
VORN_GAME(&driver_root, avspirit, "Avenging Spirit", "1991", avspirit, avspirit, game_init_avspirit, 0)
VORN_GAME(&driver_avspirit, phantasm, "Phantasm (Japan)", "1990", phantasm, phantasm, nullptr, 0)
VORN_GAME(&driver_root, bigstrik, "Big Striker", "1992", bigstrik, bigstrik, game_init_bigstrik, 0)
VORN_GAME(&driver_root, chimerab, "Chimera Beast", "1993", 64street, chimerab, game_init_chimerab, 0)
VORN_GAME(&driver_root, cybattlr, "Cybattler", "1993", cybattlr, cybattlr, game_init_cybattlr, ROT90)
VORN_GAME(&driver_root, edf, "Earth Defense Force", "1991", edf, edf, game_init_edf, 0)
VORN_GAME(&driver_root, hachoo, "Hachoo!", "1989", p47, hachoo, nullptr, 0)
VORN_GAME(&driver_root, iganinju, "Iga Ninjyutsuden (Japan)", "1988", iganinju, iganinju, nullptr, 0)
VORN_GAME(&driver_root, kickoff, "Kick Off (Japan)", "1988", p47, kickoff, nullptr, 0)
VORN_GAME(&driver_root, lomakai, "Legend of Makai (World)", "1988", lomakai, lomakai, nullptr, 0)
VORN_GAME(&driver_lomakai, makaiden, "Makai Densetsu (Japan)", "1988", lomakai, lomakai, nullptr, 0)
VORN_GAME(&driver_root, p47, "P-47 - The Phantom Fighter (World)", "1988", p47, p47, nullptr, 0)
VORN_GAME(&driver_p47, p47j, "P-47 - The Freedom Fighter (Japan)", "1988", p47, p47, nullptr, 0)
VORN_GAME(&driver_root, peekaboo, "Peek-a-Boo!", "1993", peekaboo, peekaboo, nullptr, 0)
VORN_GAME(&driver_root, plusalph, "Plus Alpha", "1989", p47, plusalph, nullptr, ROT270)
VORN_GAME(&driver_root, rodland, "RodLand (World)", "1990", p47, rodland, game_init_rodland, 0)
VORN_GAME(&driver_rodland, rodlandj, "RodLand (Japan)", "1990", p47, rodland, game_init_rodlandj, 0)
VORN_GAME(&driver_root, stdragon, "Saint Dragon", "1989", p47, stdragon, nullptr, 0)
VORN_GAME(&driver_root, soldamj, "Soldam (Japan)", "1992", p47, soldamj, game_init_soldamj, 0)
VORN_GAME(&driver_root, tshingen, "Takeda Shingen (Japan)", "1988", p47, tshingen, nullptr, 0)

#undef VORN_GAME
