// The Burger Time family: Data East games of 1981-1983 on two 6502s. The main
// CPU has video RAM with a transposed window, sprites inside video RAM and a
// per-game background; an audio 6502 drives two AY-3-8910s through sound
// latch 1 and gets 16 NMIs a frame. The main CPUs take only coin interrupts
// (one per insertion); their programs poll the vblank bit.
//
// No file names are known for these sets: every file is named
// "<game>.<region>.<n>" and has no known CRC; the loader checks lengths.
#include "drivers/btime.h"

#include "boardlogic/btime.h"
#include "boardvideo/btime.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// ---------------------------------------------------------------------------
// Memory maps

const ReadRange btime_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x17FF, MAP_RAM},
    {0x1800, 0x1BFF, btime_transposed_videoram_r},
    {0x1C00, 0x1FFF, btime_transposed_colorram_r},
    {0x4000, 0x4000, read_input_port_0_r},
    {0x4001, 0x4001, read_input_port_1_r},
    {0x4002, 0x4002, read_input_port_2_r},
    {0x4003, 0x4003, read_input_port_3_r},
    {0x4004, 0x4004, read_input_port_4_r},
    {0xB000, 0xFFFF, MAP_ROM},
    {},
};
// The first row spans the whole 64K space and overlaps each row below it, so the order of the rows
// matters. 0x4002 to 0x4004 are input ports when read and control registers when written. The
// pointers at the end of a row hand the base and size of that range to the video code.
const WriteRange btime_writemem[] = {
    {0x0000, 0xFFFF, btime_mem_w},
    {0x0000, 0x07FF, MAP_RAM},
    {0x0C00, 0x0C0F, btime_palette_ram_w, &palette_ram},
    {0x1000, 0x13FF, generic_videoram_w, &videoram, &videoram_size},
    {0x1400, 0x17FF, generic_colorram_w, &colorram},
    {0x1800, 0x1BFF, btime_transposed_videoram_w},
    {0x1C00, 0x1FFF, btime_transposed_colorram_w},
    {0x4000, 0x4000, MAP_NOP},
    {0x4002, 0x4002, btime_screen_control_w},
    {0x4003, 0x4003, btime_sound_command_w},
    {0x4004, 0x4004, btime_background_control_w},
    {},
};

// Program ROM sits low in the address space, just above the work RAM, so a small ROM row at the
// top is still needed for the 6502's NMI, reset and IRQ vectors at 0xFFFA-0xFFFF. Input port 3,
// which carries the vblank bit, answers at both 0xE000 and 0xE300.
const ReadRange cookrace_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0500, 0x3FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xC800, 0xCBFF, btime_transposed_videoram_r},
    {0xCC00, 0xCFFF, btime_transposed_colorram_r},
    {0xD000, 0xD0FF, MAP_RAM},
    {0xD100, 0xD3FF, MAP_RAM},
    {0xD400, 0xD7FF, MAP_RAM},
    {0xE000, 0xE000, read_input_port_3_r},
    {0xE300, 0xE300, read_input_port_3_r},
    {0xE001, 0xE001, read_input_port_4_r},
    {0xE002, 0xE002, read_input_port_0_r},
    {0xE003, 0xE003, read_input_port_1_r},
    {0xE004, 0xE004, read_input_port_2_r},
    {0xFFF9, 0xFFFF, MAP_ROM},
    {},
};
// This map has no row for the whole address space, unlike btime_writemem, so each range stands on
// its own. 0xD400-0xD7FF is registered through the same bnj_background_ram pointer that the bnj
// map uses for 0x5000. There is no palette RAM row: the colours come from the PROM region.
const WriteRange cookrace_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0500, 0x3FFF, MAP_ROM},
    {0xC000, 0xC3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xC400, 0xC7FF, generic_colorram_w, &colorram},
    {0xC800, 0xCBFF, btime_transposed_videoram_w},
    {0xCC00, 0xCFFF, btime_transposed_colorram_w},
    {0xD000, 0xD0FF, MAP_RAM},
    {0xD100, 0xD3FF, MAP_RAM},
    {0xD400, 0xD7FF, MAP_RAM, &bnj_background_ram, &bnj_background_ram_size},
    {0xE000, 0xE000, btime_cocktail_screen_control_w},
    {0xE001, 0xE001, btime_sound_command_w},
    {0xFFF9, 0xFFFF, MAP_ROM},
    {},
};

// One RAM row covers work RAM and video RAM alike: 0x3C00-0x3FFF is read directly although it is
// written through lnc_videoram_w. The transposed window at 0x7C00 has no colour counterpart here,
// and the colour RAM at 0x7800 has no read row.
const ReadRange lnc_readmem[] = {
    {0x0000, 0x3FFF, MAP_RAM},
    {0x7C00, 0x7FFF, btime_transposed_videoram_r},
    {0x8000, 0x8000, read_input_port_3_r},
    {0x8001, 0x8001, read_input_port_4_r},
    {0x9000, 0x9000, read_input_port_0_r},
    {0x9001, 0x9001, read_input_port_1_r},
    {0x9002, 0x9002, read_input_port_2_r},
    {0xB000, 0xB1FF, MAP_RAM},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};
// Rows shared by the two write maps below, so a change here moves video and colour RAM for both.
// The last row has no trailing comma because the place of use supplies it.
#define LNC_WRITE_ROWS                                                                \
    {0x0000, 0x3BFF, MAP_RAM}, {0x3C00, 0x3FFF, lnc_videoram_w, &videoram, &videoram_size}, \
        {0x7800, 0x7BFF, generic_colorram_w, &colorram}, {0x7C00, 0x7FFF, lnc_transposed_videoram_w}
// The full-range row comes first, as in btime_writemem. lnc_colour_latch is one byte kept by
// MAP_RAM at 0x8003, so no handler runs when it changes and readers must look through the pointer.
// Writes to 0x8000 and 0x9000 are accepted and dropped.
const WriteRange lnc_writemem[] = {
    {0x0000, 0xFFFF, lnc_mem_w},
    LNC_WRITE_ROWS,
    {0x8000, 0x8000, MAP_NOP},
    {0x8001, 0x8001, lnc_video_control_w},
    {0x8003, 0x8003, MAP_RAM, &lnc_colour_latch},
    {0x9000, 0x9000, MAP_NOP},
    {0x9002, 0x9002, btime_sound_command_w},
    {0xB000, 0xB1FF, MAP_RAM},
    {},
};

// The same rows as lnc_readmem except for the RAM at 0xB000-0xB1FF, which this map does not have.
const ReadRange mmonkey_readmem[] = {
    {0x0000, 0x3FFF, MAP_RAM},
    {0x7C00, 0x7FFF, btime_transposed_videoram_r},
    {0x8000, 0x8000, read_input_port_3_r},
    {0x8001, 0x8001, read_input_port_4_r},
    {0x9000, 0x9000, read_input_port_0_r},
    {0x9001, 0x9001, read_input_port_1_r},
    {0x9002, 0x9002, read_input_port_2_r},
    {0xC000, 0xFFFF, MAP_ROM},
    {},
};
// Differs from lnc_writemem in its own full-range handler and in having no rows for 0x8000 or
// 0xB000-0xB1FF.
const WriteRange mmonkey_writemem[] = {
    {0x0000, 0xFFFF, mmonkey_mem_w},
    LNC_WRITE_ROWS,
    {0x8001, 0x8001, lnc_video_control_w},
    {0x8003, 0x8003, MAP_RAM, &lnc_colour_latch},
    {0x9000, 0x9000, MAP_NOP},
    {0x9002, 0x9002, btime_sound_command_w},
    {},
};
#undef LNC_WRITE_ROWS

// The ROM row starts at 0xA000 for the bnj set, which has a third 8K file there. The brubber and
// caractn sets share this map but load nothing below 0xC000.
const ReadRange bnj_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1000, 0x1000, read_input_port_3_r},
    {0x1001, 0x1001, read_input_port_4_r},
    {0x1002, 0x1002, read_input_port_0_r},
    {0x1003, 0x1003, read_input_port_1_r},
    {0x1004, 0x1004, read_input_port_2_r},
    {0x4000, 0x47FF, MAP_RAM},
    {0x4800, 0x4BFF, btime_transposed_videoram_r},
    {0x4C00, 0x4FFF, btime_transposed_colorram_r},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};
// 0x1001 and 0x1002 are control registers here and input ports in the read map. Everything from
// 0x5000 to 0x5C0F is write-only as far as these tables go, so the program cannot read back the
// background, scroll or palette.
const WriteRange bnj_writemem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x1001, 0x1001, btime_cocktail_screen_control_w},
    {0x1002, 0x1002, btime_sound_command_w},
    {0x4000, 0x43FF, generic_videoram_w, &videoram, &videoram_size},
    {0x4400, 0x47FF, generic_colorram_w, &colorram},
    {0x4800, 0x4BFF, btime_transposed_videoram_w},
    {0x4C00, 0x4FFF, btime_transposed_colorram_w},
    {0x5000, 0x51FF, bnj_background_w, &bnj_background_ram, &bnj_background_ram_size},
    {0x5400, 0x5400, btime_background_control_w},
    {0x5800, 0x5800, btime_background_scroll_w},
    {0x5C00, 0x5C0F, btime_palette_ram_w, &palette_ram},
    {},
};

// Neither the video RAM at 0x8000-0x8FFF nor the scroll registers have a row here: the program
// writes them through the table below but this table gives it no way to read them.
const ReadRange zoar_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x9800, 0x9800, read_input_port_3_r},
    {0x9801, 0x9801, read_input_port_4_r},
    {0x9802, 0x9802, read_input_port_0_r},
    {0x9803, 0x9803, read_input_port_1_r},
    {0x9804, 0x9804, read_input_port_2_r},
    {0xD000, 0xFFFF, MAP_ROM},
    {},
};
// None of the named rows is a sound command row, which leaves the full-range zoar_mem_w as the
// only way from here to the sound latch. The four scroll bytes are plain RAM that the video code
// reads through zoar_scroll_ram.
const WriteRange zoar_writemem[] = {
    {0x0000, 0xFFFF, zoar_mem_w},
    {0x0000, 0x07FF, MAP_RAM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, generic_colorram_w, &colorram},
    {0x8800, 0x8BFF, btime_transposed_videoram_w},
    {0x8C00, 0x8FFF, btime_transposed_colorram_w},
    {0x9000, 0x9000, zoar_video_control_w},
    {0x9800, 0x9803, MAP_RAM, &zoar_scroll_ram},
    {},
};

// A single RAM row, 0x2000-0x881F, spans character, video, colour and sprite RAM, which the write
// table has to split because each part has its own handler. The vblank bit is in port 5 at 0x9C00,
// not in port 3 as on the other boards.
const ReadRange disco_readmem[] = {
    {0x0000, 0x04FF, MAP_RAM},
    {0x2000, 0x881F, MAP_RAM},
    {0x9000, 0x9000, read_input_port_2_r},
    {0x9200, 0x9200, read_input_port_0_r},
    {0x9400, 0x9400, read_input_port_1_r},
    {0x9800, 0x9800, read_input_port_3_r},
    {0x9A00, 0x9A00, read_input_port_4_r},
    {0x9C00, 0x9C00, read_input_port_5_r},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};
// The work RAM at 0x0000-0x04FF has no row of its own and neither has the sound command, so both
// depend on disco_mem_w. The character range is 0x6000 bytes, three planes of 0x2000, exactly what
// charlayout decodes. This is the one map here with separate sprite RAM.
const WriteRange disco_writemem[] = {
    {0x0000, 0xFFFF, disco_mem_w},
    {0x2000, 0x7FFF, btime_char_ram_w, &btime_char_ram},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, generic_colorram_w, &colorram},
    {0x8800, 0x881F, MAP_RAM, &spriteram, &spriteram_size},
    {},
};

// Of the input ports declared for this machine only port 3 has an address. The character, video
// and palette RAM of the write map cannot be read back through this one.
const ReadRange decocass_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0xE300, 0xE300, read_input_port_3_r},
    {0xE500, 0xE502, decocass_random_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};
// The character RAM must start where decocass_gfxdecodeinfo starts decoding, 0x6000, and its
// 0x6000 bytes hold the three planes. The palette range has 32 bytes, one for each of the
// machine's 32 colours.
const WriteRange decocass_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x6000, 0xBFFF, btime_char_ram_w, &btime_char_ram},
    {0xC000, 0xC3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xC400, 0xC7FF, generic_colorram_w, &colorram},
    {0xC800, 0xCBFF, btime_transposed_videoram_w},
    {0xCC00, 0xCFFF, btime_transposed_colorram_w},
    {0xE000, 0xE01F, btime_palette_ram_w, &palette_ram},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The ROM row at 0x0200-0x0FFF serves the sets that load their sound file at 0x0000 as well as at
// 0xF000 (cookrace and wtennis). The other sets on this map fill only 0xF000-0xFFFF. The latch
// answers anywhere in its 4K block.
const ReadRange sound_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0200, 0x0FFF, MAP_ROM},
    {0xA000, 0xAFFF, read_sound_latch1_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};
// Each AY-3-8910 has one block for register select and one for data. The chip remembers the
// selected register, so a sound program must write the address block before the data block. The
// interrupt enable at 0xC000 exists only in this audio map.
const WriteRange sound_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0200, 0x0FFF, MAP_ROM},
    {0x2000, 0x2FFF, AY8910_data_0_w},
    {0x4000, 0x4FFF, AY8910_address_0_w},
    {0x6000, 0x6FFF, AY8910_data_1_w},
    {0x8000, 0x8FFF, AY8910_address_1_w},
    {0xC000, 0xCFFF, irq_enable_latch_w},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// This audio board has the latch at 0x8000 instead of 0xA000, and no low ROM row, since its only
// sound file loads at 0xF000.
const ReadRange disco_sound_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x8000, 0x8FFF, read_sound_latch1_r},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};
// The chips' blocks are packed at 0x4000-0x7FFF, with data before address in each pair. A write to
// the latch's own address is ignored instead of being treated as unmapped.
const WriteRange disco_sound_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x4000, 0x4FFF, AY8910_data_0_w},
    {0x5000, 0x5FFF, AY8910_address_0_w},
    {0x6000, 0x6FFF, AY8910_data_1_w},
    {0x7000, 0x7FFF, AY8910_address_1_w},
    {0x8000, 0x8FFF, MAP_NOP},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// There is no latch row, so this audio CPU has no path for commands from the main CPU. Its 2K of
// ROM sits at the very top, where the 6502 fetches its vectors.
const ReadRange decocass_sound_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};
// The AY-3-8910 blocks are those of sound_writemem, but there is no interrupt enable, in step with
// machine_decocass, which gives this CPU no interrupts.
const WriteRange decocass_sound_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x2000, 0x2FFF, AY8910_data_0_w},
    {0x4000, 0x4FFF, AY8910_address_0_w},
    {0x6000, 0x6FFF, AY8910_data_1_w},
    {0x8000, 0x8FFF, AY8910_address_1_w},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Graphics layouts: three planes, bit offsets

constexpr GraphicsLayout layout_8x8(uint32_t total, uint32_t plane_bits) {
    // The results are stored in constexpr objects, so any member not assigned below, such as the
    // offsets past index 7, must get a default from GraphicsLayout itself. An uninitialised one
    // would not compile.
    GraphicsLayout l;
    // The caller must pass plane_bits equal to total * 64, the bits in one plane. For example,
    // 1024 characters give 65536 bits, or 0x2000 bytes, and three such planes fill a 0x6000-byte
    // region.
    l.width = 8, l.height = 8, l.total = total, l.planes = 3;
    // The planes lie one after another with plane 0 in the last third of the region and plane 2 in
    // the first. For charlayout they start at bytes 0x4000, 0x2000 and 0. Changing this order
    // would permute the colour bits of each pixel.
    l.planeoffset[0] = 2 * plane_bits, l.planeoffset[1] = plane_bits, l.planeoffset[2] = 0;
    // Offsets count bits, not bytes: one byte holds a row of eight pixels, so row 3 starts at bit
    // 24.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    // Eight rows of eight bits, the distance from one character to the next within a plane.
    l.charincrement = 64;
    return l;
}
// As layout_8x8, but plane_bits must here be total * 256, the bits of one plane of 16 by 16 cells.
constexpr GraphicsLayout layout_16x16(uint32_t total, uint32_t plane_bits) {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = total, l.planes = 3;
    l.planeoffset[0] = 2 * plane_bits, l.planeoffset[1] = plane_bits, l.planeoffset[2] = 0;
    // A cell is stored as two halves of 8 by 16 pixels, 128 bits each, the right half first. Pixel
    // 0 is therefore at bit 128 and pixel 8 at bit 0. Seen as characters, sprite n has 4n+2 above
    // 4n+3 on the left and 4n above 4n+1 on the right.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    // All 16 rows of a half are consecutive bytes, so row 15 is at bit 120 and the other half
    // begins right after it, at bit 128.
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // Two halves of 128 bits each, 32 bytes a plane.
    l.charincrement = 256;
    return l;
}
// A separate layout because here each byte carries four pixels of two planes instead of eight
// pixels of one. A tile takes 64 bytes in each of the two ROMs, so 64 tiles use the 0x1000 bytes
// of each file.
constexpr GraphicsLayout make_bnjtiles() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 64, l.planes = 3;
    // 32772 is 32768 + 4: the first number skips the 0x1000 bytes of the first ROM, the 4 selects
    // the second group of four bits in a byte. Planes 1 and 2 are the two groups of four in the
    // first ROM.
    l.planeoffset[0] = 32772, l.planeoffset[1] = 0, l.planeoffset[2] = 4;
    // The tile is four strips, each 4 pixels wide and 16 bytes long, stored from right to left:
    // pixels 0-3 start at bit 384, pixels 12-15 at bit 0. The last bit touched is 384 + 3 + 120 +
    // 4 = 511, inside the 512-bit tile.
    for (uint32_t i = 0; i < 4; i++)
        l.xoffset[i] = 384 + i, l.xoffset[4 + i] = 256 + i, l.xoffset[8 + i] = 128 + i, l.xoffset[12 + i] = i;
    // Each row of a strip is a whole byte, although one plane uses only four bits of it.
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    // Four strips of 128 bits. This is twice the step of layout_16x16, because half of each byte
    // belongs to another plane.
    l.charincrement = 512;
    return l;
}
// 1024 * 64 = 65536 bits a plane, so the three planes need exactly 0x6000 bytes.
constexpr GraphicsLayout charlayout = layout_8x8(1024, 65536);
// 256 * 256 is again 65536 bits a plane: the same 0x6000 bytes can be decoded as 1024 characters
// or as 256 sprites, and most of the decode tables below do both.
constexpr GraphicsLayout spritelayout = layout_16x16(256, 65536);
// 64 * 256 = 16384 bits, or 0x800 bytes a plane, one background ROM file for each plane.
constexpr GraphicsLayout tilelayout16 = layout_16x16(64, 16384);
// The same 0x800 bytes a plane as tilelayout16, cut into 256 cells of 8 by 8 instead of 64 of 16
// by 16.
constexpr GraphicsLayout tilelayout8 = layout_8x8(256, 16384);
constexpr GraphicsLayout bnjtilelayout = make_bnjtiles();
// 128 * 256 = 32768 bits, so each plane is one 0x1000-byte file of zoar's separate sprite region.
constexpr GraphicsLayout zoarspritelayout = layout_16x16(128, 32768);

// The last two numbers of an entry are the first colour and the count of colour sets. Three planes
// make eight colours a set, so characters and sprites use colours 0-7 and the background 8-15,
// together the 16 colours of the machine.
const GraphicsDecodeEntry btime_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 1},
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 1},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout16, 8, 1},
    {},
};
// As btime_gfxdecodeinfo, except that the background region is decoded as 8 by 8 cells.
const GraphicsDecodeEntry cookrace_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 1},
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 1},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout8, 8, 1},
    {},
};
// There is no background region in these sets, and one colour set starting at 0 is why their
// machines have only 8 colours.
const GraphicsDecodeEntry lnc_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 1},
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 1},
    {},
};
// The background uses the two-ROM packed layout and takes colours 8-15.
const GraphicsDecodeEntry bnj_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 1},
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 1},
    {static_cast<int>(MEMREGION_GFX2), 0, &bnjtilelayout, 8, 1},
    {},
};
// The sprites have a region of their own, so characters and sprites do not share data here. All
// three entries draw on the same eight sets of eight colours, which is why the machine has 64.
const GraphicsDecodeEntry zoar_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX4), 0, &zoarspritelayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout16, 0, 8},
    {},
};
// Region number 0 is the main CPU's address space: the sets start out decoded
// from the (cleared) character-generator RAM and are decoded again as it
// changes.
const GraphicsDecodeEntry disco_gfxdecodeinfo[] = {
    {0, 0x2000, &charlayout, 0, 4},
    {0, 0x2000, &spritelayout, 0, 4},
    {},
};
// Works like disco_gfxdecodeinfo, but the start must follow this machine's character RAM at
// 0x6000. Four sets of eight colours match its 32 palette bytes.
const GraphicsDecodeEntry decocass_gfxdecodeinfo[] = {
    {0, 0x6000, &charlayout, 0, 4},
    {0, 0x6000, &spritelayout, 0, 4},
    {},
};

// Two chips, matching the pairs numbered 0 and 1 in the audio write maps, with the same clock and
// equal levels. The descriptions keep a pointer to this object, so it must have static lifetime.
const AY8910Config btime_ay8910_interface = {2, 1500000, {23, 23}, {}, {}, {}, {}};

// The parts in which the machines differ; make_machine supplies the rest. Entries are filled by
// position, so the order of the fields is part of each definition below. The tables come as bare
// pointers without a length, which is why each of them ends in an empty entry.
struct MachineParts {
    // Clock of the main CPU only; the audio CPU's is fixed in make_machine.
    int32_t clock;
    const ReadRange* read;
    const WriteRange* write;
    // Called once a frame. This field and the next have the same type, so the compiler will not
    // notice if a definition swaps them.
    InterruptGenerator main_interrupt;
    // Called 16 times a frame, for every machine built here.
    InterruptGenerator sound_interrupt;
    const ReadRange* sound_read;
    const WriteRange* sound_write;
    // May be nullptr: only the machines on the lnc and mmonkey maps supply one.
    void (*init)();
    const GraphicsDecodeEntry* gfx;
    // Must cover the highest colour any decode entry reaches, that is the first colour plus eight
    // for each set: for btime 8 + 8 = 16, for zoar 8 * 8 = 64.
    int32_t colours;
    // May be nullptr, as for bnj and decocass, whose sets have no PROM region and whose colours
    // arrive through palette RAM.
    void (*palette)(uint8_t*, uint16_t*, const uint8_t*);
    int32_t (*start)();
    // Has to match the start function: bnj_video_start goes with bnj_video_stop, while
    // btime_video_start goes with generic_vh_shutdown.
    void (*stop)();
    void (*update)(Bitmap*, int32_t);
};

// Copies the parts into a description with the timing, screen and sound the whole family shares.
// Only pointers are taken over, so the argument may be a temporary, but what it points to must
// live as long as the description.
MachineDescription make_machine(const MachineParts& p) {
    MachineDescription m;
    // One interrupt call a frame, so a coin generator gets to look at the coin inputs once per
    // frame. At 57 frames a second a 1500000 clock gives about 26316 cycles a frame, a 750000
    // clock half of that.
    m.cpu[0] = CpuSlot{CPU_M6502, p.clock, p.read, p.write, nullptr, nullptr, p.main_interrupt, 1, nullptr, 0, nullptr};
    // Sixteen calls spread over 500000 / 57, about 8772 cycles, leave some 548 cycles between two
    // interrupts. A sound program's tempo depends on the clock, this count and the frame rate
    // together.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 500000, p.sound_read, p.sound_write, nullptr, nullptr,
                       p.sound_interrupt, 16, nullptr, 0, nullptr};
    m.frames_per_second = 57.0f;
    m.vblank_duration = 3072;
    // No finer interleaving of the two CPUs is requested. The only link between them in these maps
    // is the sound latch, which runs one way, from main CPU to audio CPU.
    m.cpu_slices_per_frame = 1;
    m.init_machine = p.init;
    m.screen_width = 256;
    m.screen_height = 256;
    // The limits are inclusive: 247 - 8 + 1 = 240 pixels each way, which cuts an 8-pixel border
    // from the 256 by 256 screen. The rotation is given in the game entries, not here.
    m.visible_area = {8, 247, 8, 247};
    m.gfxdecodeinfo = p.gfx;
    // The same number sizes the palette and the colour table, so a decode entry's colour is
    // directly a palette index.
    m.total_colors = p.colours;
    m.color_table_len = p.colours;  // pens straight through
    m.vh_init_palette = p.palette;
    // Set for all machines, including those whose colours come from a PROM and whose maps have no
    // palette RAM row.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = p.start;
    m.vh_stop = p.stop;
    m.vh_update = p.update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &btime_ay8910_interface};
    return m;
}

}  // namespace

// The coin bits of this board rest at 0, as on disco, and both use btime_interrupt. Boards whose
// coin bits rest at 1 use another generator, so the choice here and the coin defaults in the port
// list must be changed together.
MachineDescription machine_btime = make_machine({1500000, btime_readmem, btime_writemem, btime_interrupt,
                                                 interrupt_gen_nmi, sound_readmem, sound_writemem, nullptr,
                                                 btime_gfxdecodeinfo, 16, btime_palette_from_prom, btime_video_start,
                                                 generic_vh_shutdown, btime_draw_screen});
// Shares sound, palette function and video start with machine_btime, but its coin bits rest at 1
// and it uses btime_nmi_interrupt.
MachineDescription machine_cookrace = make_machine(
    {1500000, cookrace_readmem, cookrace_writemem, btime_nmi_interrupt, interrupt_gen_nmi, sound_readmem,
     sound_writemem, nullptr, cookrace_gfxdecodeinfo, 16, btime_palette_from_prom, btime_video_start,
     generic_vh_shutdown, cookrace_draw_screen});
// The one machine with its own audio interrupt generator; wtennis and mmonkey use the plain NMI
// one with the same audio map.
MachineDescription machine_lnc = make_machine({1500000, lnc_readmem, lnc_writemem, btime_nmi_interrupt,
                                               lnc_sound_interrupt, sound_readmem, sound_writemem, lnc_machine_init,
                                               lnc_gfxdecodeinfo, 8, lnc_palette_from_prom, btime_video_start,
                                               generic_vh_shutdown, lnc_draw_screen});
// Takes the lnc maps and set-up unchanged and differs in the audio interrupt and the drawing
// function. A change to the lnc tables therefore affects this game too.
MachineDescription machine_wtennis = make_machine({1500000, lnc_readmem, lnc_writemem, btime_nmi_interrupt,
                                                   interrupt_gen_nmi, sound_readmem, sound_writemem,
                                                   lnc_machine_init, lnc_gfxdecodeinfo, 8, lnc_palette_from_prom,
                                                   btime_video_start, generic_vh_shutdown, eggs_draw_screen});
// Identical to machine_wtennis except for the memory maps.
MachineDescription machine_mmonkey = make_machine({1500000, mmonkey_readmem, mmonkey_writemem, btime_nmi_interrupt,
                                                   interrupt_gen_nmi, sound_readmem, sound_writemem,
                                                   lnc_machine_init, lnc_gfxdecodeinfo, 8, lnc_palette_from_prom,
                                                   btime_video_start, generic_vh_shutdown, eggs_draw_screen});
// Serves brubber, bnj and caractn. The main CPU runs at half the clock of most of the family, and
// no palette function is given because the 16 colours are written at 0x5C00.
MachineDescription machine_bnj = make_machine({750000, bnj_readmem, bnj_writemem, btime_nmi_interrupt,
                                               interrupt_gen_nmi, sound_readmem, sound_writemem, nullptr,
                                               bnj_gfxdecodeinfo, 16, nullptr, bnj_video_start, bnj_video_stop,
                                               bnj_draw_screen});
// Has its own coin interrupt generator. The 64 colours correspond to the 0x40 bytes of PROM in its
// ROM list.
MachineDescription machine_zoar = make_machine({1500000, zoar_readmem, zoar_writemem, zoar_interrupt,
                                                interrupt_gen_nmi, sound_readmem, sound_writemem, nullptr,
                                                zoar_gfxdecodeinfo, 64, btime_palette_from_prom, btime_video_start,
                                                generic_vh_shutdown, zoar_draw_screen});
// Runs at 750000 with its own audio maps. Its 32 colours correspond to the 0x20 bytes of PROM, and
// its graphics are decoded from RAM.
MachineDescription machine_disco = make_machine({750000, disco_readmem, disco_writemem, btime_interrupt,
                                                 interrupt_gen_nmi, disco_sound_readmem, disco_sound_writemem,
                                                 nullptr, disco_gfxdecodeinfo, 32, btime_palette_from_prom,
                                                 btime_video_start, generic_vh_shutdown, disco_draw_screen});
// The exception to the coin-interrupt pattern: the main CPU gets a plain NMI generator each frame
// and the audio CPU gets none. Without a palette function the colours depend on what the program
// writes at 0xE000.
MachineDescription machine_decocass = make_machine(
    {1500000, decocass_readmem, decocass_writemem, interrupt_gen_nmi, interrupt_gen_none, decocass_sound_readmem,
     decocass_sound_writemem, nullptr, decocass_gfxdecodeinfo, 32, nullptr, btime_video_start, generic_vh_shutdown,
     decocass_draw_screen});

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

namespace {
// Combined by OR with an input type to assign it to the second player. STICK takes it as an
// argument; buttons outside STICK add it by hand.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// A player port: right, left, up, down, button 1, then bits 5-7; `d` is the
// mask's default (the mask itself when active low, 0 when active high).
#define STICK(p, d)                                                                                              \
    bit(0x01, (d)&0x01, IPT_JOYSTICK_RIGHT | (p) | WAY4), bit(0x02, (d)&0x02, IPT_JOYSTICK_LEFT | (p) | WAY4),    \
        bit(0x04, (d)&0x04, IPT_JOYSTICK_UP | (p) | WAY4), bit(0x08, (d)&0x08, IPT_JOYSTICK_DOWN | (p) | WAY4), \
        bit(0x10, (d)&0x10, IPT_BUTTON1 | (p))
// A one-bit switch that defaults to off, with 0 meaning off.
#define DIP_OFF_ON(mask, name) label(mask, 0x00, name), choice(0x00, "Off"), choice(mask, "On")
// The default is the mask itself, so the value passed for one coin, one credit has to equal the
// mask, as it does in each use below. The other codes vary between boards, which is why they are
// arguments.
#define COIN_A(mask, two, one, half, third)                                                                 \
    label(mask, mask, "Coin A"), choice(two, "2 Coins/1 Credit"), choice(one, "1 Coin/1 Credit"),          \
        choice(half, "1 Coin/2 Credits"), choice(third, "1 Coin/3 Credits")
// Same rule as COIN_A under the other label; wtennis swaps the two, with Coin B in the low bits.
#define COIN_B(mask, two, one, half, third)                                                                 \
    label(mask, mask, "Coin B"), choice(two, "2 Coins/1 Credit"), choice(one, "1 Coin/1 Credit"),          \
        choice(half, "1 Coin/2 Credits"), choice(third, "1 Coin/3 Credits")
// Coin A in bits 0-1 and Coin B in bits 2-3, with the same codes shifted by two: 0x02 and 0x08
// both mean one coin, two credits.
#define STANDARD_COINS COIN_A(0x03, 0x00, 0x03, 0x02, 0x01), COIN_B(0x0C, 0x00, 0x0C, 0x08, 0x04)
// Defaults to upright at 0. The disco board has the opposite sense and so spells the switch out.
#define CABINET label(0x40, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x40, "Cocktail")
// Bit 0 set is the default of 3 lives.
#define LIVES_3_5 label(0x01, 0x01, "Lives"), choice(0x01, "3"), choice(0x00, "5")
// The arguments run from the highest code to the lowest: a is 0x06 and the default, then 0x04,
// 0x02, and d is 0x00.
#define BONUS(a, b, c, d)                                                                              \
    label(0x06, 0x06, "Bonus Life"), choice(0x06, a), choice(0x04, b), choice(0x02, c), choice(0x00, d)
// Two independent switches, bits 3 and 4, both defaulting to the set position: 4 enemies and no
// pepper.
#define ENEMIES_PEPPER                                                                                    \
    label(0x08, 0x08, "Enemies"), choice(0x08, "4"), choice(0x00, "6"), label(0x10, 0x10, "End of Level Pepper"), \
        choice(0x10, "No"), choice(0x00, "Yes")
// Rests at 0. It shares port 3 with the switches on most boards, so a program must mask bit 7 when
// it reads them.
#define VBLANK_HIGH bit(0x80, 0x00, IPT_VBLANK)

// Sticks, start and tilt are active low, but the coin bits in port 2 rest at 0, which fits
// btime_interrupt. Ports appear in the order of the read_input_port handlers: the fourth
// PORT_START is port 3, at 0x4003 in btime_readmem.
const InputPortTemplate input_ports_btime[] = {
    PORT_START, STICK(0, 0xFF), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START, STICK(P2, 0xFF), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_TILT),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_UNUSED),
    bit(0x40, 0x00, IPT_COIN1), bit(0x80, 0x00, IPT_COIN2),
    PORT_START, STANDARD_COINS,
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Cross Hatch Pattern"), choice(0x20, "Off"), choice(0x00, "On"),
    CABINET, VBLANK_HIGH,
    PORT_START, LIVES_3_5, BONUS("10000", "15000", "20000", "30000"), ENEMIES_PEPPER,
    DIP_OFF_ON(0x20, "Unknown"), DIP_OFF_ON(0x40, "Unknown"), DIP_OFF_ON(0x80, "Unknown"),
    LIST_END,
};

// Everything is active high except the two coin bits, which rest at 1 and have COIN2 in the lower
// bit. Two games expand this macro, so an edit reaches both.
#define COOKRACE_PORTS_0_3                                                                                  \
    PORT_START, STICK(0, 0x00), bit(0x20, 0x00, IPT_UNKNOWN), bit(0x40, 0x00, IPT_UNUSED),                 \
        bit(0x80, 0x00, IPT_UNUSED), PORT_START, STICK(P2, 0x00), bit(0x20, 0x00, IPT_UNKNOWN),            \
        bit(0x40, 0x00, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED), PORT_START, bit(0x01, 0x00, IPT_UNKNOWN),  \
        bit(0x02, 0x00, IPT_UNKNOWN), bit(0x04, 0x00, IPT_UNKNOWN), bit(0x08, 0x00, IPT_START1),           \
        bit(0x10, 0x00, IPT_START2), bit(0x20, 0x00, IPT_UNKNOWN), bit(0x40, 0x40, IPT_COIN2),             \
        bit(0x80, 0x80, IPT_COIN1), PORT_START, STANDARD_COINS, DIP_OFF_ON(0x10, "Unknown"),               \
        DIP_OFF_ON(0x20, "Unknown"), CABINET, VBLANK_HIGH

// Bits 6 and 7 of port 4 form one four-way difficulty switch, default 0x80.
const InputPortTemplate input_ports_cookrace[] = {
    COOKRACE_PORTS_0_3,
    PORT_START, LIVES_3_5, BONUS("20000", "30000", "40000", "50000"), ENEMIES_PEPPER, DIP_OFF_ON(0x20, "Unknown"),
    label(0xC0, 0x80, "Difficulty"), choice(0xC0, "Easy"), choice(0x80, "Normal"), choice(0x40, "Hard"),
    choice(0x00, "Hardest"),
    LIST_END,
};

// The cookrace ports, with bits 6 and 7 of port 4 as two separate switches instead of a difficulty
// setting.
const InputPortTemplate input_ports_decocass[] = {
    COOKRACE_PORTS_0_3,
    PORT_START, LIVES_3_5, BONUS("20000", "30000", "40000", "50000"), ENEMIES_PEPPER,
    DIP_OFF_ON(0x20, "Unknown"), DIP_OFF_ON(0x40, "Unknown"), DIP_OFF_ON(0x80, "Unknown"),
    LIST_END,
};

// Shared by three games. Both players' controls, the start buttons and the coins all rest at 1,
// and btime_nmi_interrupt is the generator used with these ports.
#define LNC_PORTS_0_2                                                                                       \
    PORT_START, STICK(0, 0xFF), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),                \
        bit(0x80, 0x80, IPT_UNKNOWN), PORT_START, STICK(P2, 0xFF), bit(0x20, 0x20, IPT_UNKNOWN),           \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN), PORT_START, bit(0x01, 0x01, IPT_START1), \
        bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNUSED), bit(0x08, 0x08, IPT_UNUSED),            \
        bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_UNUSED), bit(0x40, 0x40, IPT_COIN1),              \
        bit(0x80, 0x80, IPT_COIN2)
// Same bits and default as DIP_OFF_ON; only the label differs.
#define DIP_UNUSED(mask) label(mask, 0x00, "Unused"), choice(0x00, "Off"), choice(mask, "On")

// Bits 4 and 5 are a single two-bit test switch with 0x30 as off, so clearing just one of them
// already selects a test: 0x20 or 0x10. The bonus code 0x00 means no bonus life.
const InputPortTemplate input_ports_lnc[] = {
    LNC_PORTS_0_2,
    PORT_START, STANDARD_COINS,
    label(0x30, 0x30, "Test Mode"), choice(0x30, "Off"), choice(0x00, "RAM Test Only"),
    choice(0x20, "Watchdog Test Only"), choice(0x10, "All Tests"),
    CABINET, VBLANK_HIGH,
    PORT_START, LIVES_3_5, BONUS("15000", "20000", "30000", "None"),
    label(0x08, 0x08, "Game Speed"), choice(0x08, "Slow"), choice(0x00, "Hard"),
    DIP_UNUSED(0x10), DIP_UNUSED(0x20), DIP_UNUSED(0x40), DIP_UNUSED(0x80),
    LIST_END,
};

// Coin A and Coin B trade places compared with STANDARD_COINS, and the lives switch gives 2 or 3,
// so LIVES_3_5 does not fit.
const InputPortTemplate input_ports_wtennis[] = {
    LNC_PORTS_0_2,
    PORT_START, COIN_B(0x03, 0x00, 0x03, 0x02, 0x01), COIN_A(0x0C, 0x00, 0x0C, 0x08, 0x04),
    DIP_OFF_ON(0x10, "Unknown"), DIP_OFF_ON(0x20, "Unknown"), CABINET, VBLANK_HIGH,
    PORT_START, label(0x01, 0x01, "Lives"), choice(0x01, "2"), choice(0x00, "3"),
    BONUS("10000", "20000", "30000", "None"), DIP_OFF_ON(0x08, "Unknown"), DIP_UNUSED(0x10),
    DIP_OFF_ON(0x20, "Unknown"), DIP_OFF_ON(0x40, "Unknown"), DIP_OFF_ON(0x80, "Unknown"),
    LIST_END,
};

// The codes for two and three credits are the reverse of STANDARD_COINS: 0x01 gives two credits
// and 0x02 three. Bonus life defaults to 0x00 here, not 0x06, so BONUS cannot be used either.
const InputPortTemplate input_ports_mmonkey[] = {
    LNC_PORTS_0_2,
    PORT_START, COIN_A(0x03, 0x00, 0x03, 0x01, 0x02), COIN_B(0x0C, 0x00, 0x0C, 0x04, 0x08),
    label(0x10, 0x10, "Free Play"), choice(0x10, "Off"), choice(0x00, "On"), DIP_UNUSED(0x20), CABINET,
    VBLANK_HIGH,
    PORT_START, LIVES_3_5,
    label(0x06, 0x00, "Bonus Life"), choice(0x02, "Every 15000"), choice(0x04, "Every 30000"), choice(0x00, "20000"),
    choice(0x06, "None"),
    label(0x18, 0x08, "Difficulty"), choice(0x18, "Easy"), choice(0x08, "Medium"), choice(0x10, "Hard"),
    choice(0x00, "Level Skip Mode"),
    DIP_UNUSED(0x20), DIP_UNUSED(0x40),
    label(0x80, 0x80, "Service Mode"), choice(0x80, "Off"), choice(0x00, "On"),
    LIST_END,
};

// Coins rest at 1, unlike btime. Tilt and the start buttons also sit on different bits of port 2,
// so the two lists are not interchangeable even though the stick ports match.
const InputPortTemplate input_ports_bnj[] = {
    PORT_START, STICK(0, 0xFF), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START, STICK(P2, 0xFF), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START, bit(0x01, 0x01, IPT_TILT), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    PORT_START, STANDARD_COINS, label(0x10, 0x10, "Service Mode"), choice(0x10, "Off"), choice(0x00, "On"),
    DIP_OFF_ON(0x20, "Unknown"), CABINET, VBLANK_HIGH,
    PORT_START, LIVES_3_5, BONUS("Every 30000", "Every 70000", "20000 Only", "30000 Only"),
    label(0x08, 0x00, "Allow Continue"), choice(0x08, "No"), choice(0x00, "Yes"),
    label(0x10, 0x10, "Difficulty"), choice(0x10, "Easy"), choice(0x00, "Hard"),
    DIP_OFF_ON(0x20, "Unknown"), DIP_OFF_ON(0x40, "Unknown"), DIP_OFF_ON(0x80, "Unknown"),
    LIST_END,
};

// The vblank bit defaults to 0x80, the opposite of VBLANK_HIGH. Third buttons for both players are
// in port 2 beside the start buttons, because the stick ports carry only two.
const InputPortTemplate input_ports_zoar[] = {
    PORT_START, STICK(0, 0xFF), bit(0x20, 0x20, IPT_BUTTON2), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START, STICK(P2, 0xFF), bit(0x20, 0x20, IPT_BUTTON2 | P2), bit(0x40, 0x40, IPT_UNUSED),
    bit(0x80, 0x80, IPT_UNUSED),
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_BUTTON3),
    bit(0x08, 0x08, IPT_BUTTON3 | P2), bit(0x10, 0x10, IPT_UNUSED), bit(0x20, 0x20, IPT_UNUSED),
    bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    PORT_START, STANDARD_COINS, DIP_OFF_ON(0x10, "Unknown"),
    label(0x20, 0x20, "Service Mode"), choice(0x20, "Off"), choice(0x00, "On"), CABINET,
    bit(0x80, 0x80, IPT_VBLANK),
    PORT_START, LIVES_3_5, BONUS("5000", "10000", "15000", "20000"),
    label(0x08, 0x08, "Difficulty"), choice(0x08, "Easy"), choice(0x00, "Hard"),
    label(0x10, 0x00, "Weapon Select"), choice(0x00, "Manual"), choice(0x10, "Auto"),
    DIP_OFF_ON(0x20, "Unknown"), DIP_OFF_ON(0x40, "Unknown"), DIP_OFF_ON(0x80, "Unknown"),
    LIST_END,
};

// All controls rest at 0, the start buttons are bit 7 of the stick ports, and the switches default
// to 0. The shared coin, lives and cabinet macros assume set bits or the other sense, so they are
// written out. Port 5 exists only for the vblank bit.
const InputPortTemplate input_ports_disco[] = {
    PORT_START, STICK(0, 0x00), bit(0x20, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_UNUSED), bit(0x80, 0x00, IPT_START1),
    PORT_START, STICK(P2, 0x00), bit(0x20, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_UNUSED),
    bit(0x80, 0x00, IPT_START2),
    PORT_START, bit(0x01, 0x00, IPT_UNUSED), bit(0x02, 0x00, IPT_UNUSED), bit(0x04, 0x00, IPT_UNUSED),
    bit(0x08, 0x00, IPT_UNUSED), bit(0x10, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_COIN1),
    bit(0x80, 0x00, IPT_COIN2),
    PORT_START,
    label(0x03, 0x00, "Coin A"), choice(0x03, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x01, "1 Coin/2 Credits"), choice(0x02, "1 Coin/3 Credits"),
    label(0x0C, 0x00, "Coin B"), choice(0x0C, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"), choice(0x08, "1 Coin/3 Credits"),
    DIP_OFF_ON(0x10, "Unknown"), DIP_OFF_ON(0x20, "Unknown"),
    label(0x40, 0x40, "Cabinet"), choice(0x40, "Upright"), choice(0x00, "Cocktail"), DIP_OFF_ON(0x80, "Unknown"),
    PORT_START, label(0x01, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "5"),
    label(0x06, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x02, "20000"), choice(0x04, "30000"),
    choice(0x06, "None"),
    label(0x08, 0x00, "Music Weapons"), choice(0x00, "5"), choice(0x08, "8"),
    DIP_OFF_ON(0x10, "Unknown"), DIP_OFF_ON(0x20, "Unknown"), DIP_OFF_ON(0x40, "Unknown"), DIP_OFF_ON(0x80, "Unknown"),
    PORT_START, bit(0x7F, 0x00, IPT_UNUSED), VBLANK_HIGH,
    LIST_END,
};

#undef STICK
#undef DIP_OFF_ON
#undef DIP_UNUSED
#undef COIN_A
#undef COIN_B
#undef STANDARD_COINS
#undef CABINET
#undef LIVES_3_5
#undef BONUS
#undef ENEMIES_PEPPER
#undef VBLANK_HIGH
#undef COOKRACE_PORTS_0_3
#undef LNC_PORTS_0_2

// ---------------------------------------------------------------------------
// ROM lists and game entries

namespace {

// Each pair of MEMREGION_GFX1 files makes one 0x2000-byte plane, the first pair being plane 2 of
// charlayout. The third graphics region has no dispose flag and no decode entry, so its raw bytes
// stay available while the game runs. The CPU region is twice the 6502's 64K, and no file is
// loaded past 0xFFFF.
const RomModule rom_btime[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("btime.81.0", 0xC000, 0x1000, 0),
    ROM_LOAD("btime.81.1", 0xD000, 0x1000, 0),
    ROM_LOAD("btime.81.2", 0xE000, 0x1000, 0),
    ROM_LOAD("btime.81.3", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("btime.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("btime.89.0", 0x0000, 0x1000, 0),
    ROM_LOAD("btime.89.1", 0x1000, 0x1000, 0),
    ROM_LOAD("btime.89.2", 0x2000, 0x1000, 0),
    ROM_LOAD("btime.89.3", 0x3000, 0x1000, 0),
    ROM_LOAD("btime.89.4", 0x4000, 0x1000, 0),
    ROM_LOAD("btime.89.5", 0x5000, 0x1000, 0),
    ROM_REGION(0x1800, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("btime.8a.0", 0x0000, 0x800, 0),
    ROM_LOAD("btime.8a.1", 0x0800, 0x800, 0),
    ROM_LOAD("btime.8a.2", 0x1000, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_GFX3),
    ROM_LOAD("btime.8b.0", 0x0000, 0x800, 0),
    ROM_LIST_END(),
};

// Same layout as rom_btime under the names of its own set.
const RomModule rom_btime2[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("btime2.81.0", 0xC000, 0x1000, 0),
    ROM_LOAD("btime2.81.1", 0xD000, 0x1000, 0),
    ROM_LOAD("btime2.81.2", 0xE000, 0x1000, 0),
    ROM_LOAD("btime2.81.3", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("btime2.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("btime2.89.0", 0x0000, 0x1000, 0),
    ROM_LOAD("btime2.89.1", 0x1000, 0x1000, 0),
    ROM_LOAD("btime2.89.2", 0x2000, 0x1000, 0),
    ROM_LOAD("btime2.89.3", 0x3000, 0x1000, 0),
    ROM_LOAD("btime2.89.4", 0x4000, 0x1000, 0),
    ROM_LOAD("btime2.89.5", 0x5000, 0x1000, 0),
    ROM_REGION(0x1800, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("btime2.8a.0", 0x0000, 0x800, 0),
    ROM_LOAD("btime2.8a.1", 0x0800, 0x800, 0),
    ROM_LOAD("btime2.8a.2", 0x1000, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_GFX3),
    ROM_LOAD("btime2.8b.0", 0x0000, 0x800, 0),
    ROM_LIST_END(),
};

// Has a fifth program file at 0xB000, which is the reason the ROM row of btime_readmem starts
// there and not at 0xC000.
const RomModule rom_btimem[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("btimem.81.0", 0xB000, 0x1000, 0),
    ROM_LOAD("btimem.81.1", 0xC000, 0x1000, 0),
    ROM_LOAD("btimem.81.2", 0xD000, 0x1000, 0),
    ROM_LOAD("btimem.81.3", 0xE000, 0x1000, 0),
    ROM_LOAD("btimem.81.4", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("btimem.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("btimem.89.0", 0x0000, 0x1000, 0),
    ROM_LOAD("btimem.89.1", 0x1000, 0x1000, 0),
    ROM_LOAD("btimem.89.2", 0x2000, 0x1000, 0),
    ROM_LOAD("btimem.89.3", 0x3000, 0x1000, 0),
    ROM_LOAD("btimem.89.4", 0x4000, 0x1000, 0),
    ROM_LOAD("btimem.89.5", 0x5000, 0x1000, 0),
    ROM_REGION(0x1800, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("btimem.8a.0", 0x0000, 0x800, 0),
    ROM_LOAD("btimem.8a.1", 0x0800, 0x800, 0),
    ROM_LOAD("btimem.8a.2", 0x1000, 0x800, 0),
    ROM_REGION(0x800, MEMREGION_GFX3),
    ROM_LOAD("btimem.8b.0", 0x0000, 0x800, 0),
    ROM_LIST_END(),
};

// Each background file is 0x1000 bytes: ROM_CONTINUE loads its second half over the first, so only
// that half remains. The 0x20-byte program file ends at 0xFFFF and supplies the vectors. The sound
// file is loaded twice so that its last bytes also appear at the vectors.
const RomModule rom_cookrace[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("cookrace.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("cookrace.81.1", 0x2000, 0x2000, 0),
    ROM_LOAD("cookrace.81.2", 0xFFE0, 0x20, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("cookrace.82.0", 0x0000, 0x1000, 0),
    ROM_RELOAD(0xF000, 0x1000),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("cookrace.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("cookrace.89.1", 0x2000, 0x2000, 0),
    ROM_LOAD("cookrace.89.2", 0x4000, 0x2000, 0),
    ROM_REGION(0x1800, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("cookrace.8a.0", 0x0000, 0x800, 0),
    ROM_CONTINUE(0x0000, 0x800),
    ROM_LOAD("cookrace.8a.1", 0x0800, 0x800, 0),
    ROM_CONTINUE(0x0800, 0x800),
    ROM_LOAD("cookrace.8a.2", 0x1000, 0x800, 0),
    ROM_CONTINUE(0x1000, 0x800),
    ROM_REGION(0x40, MEMREGION_PROMS),
    ROM_LOAD("cookrace.91.0", 0x0000, 0x20, 0),
    ROM_LOAD("cookrace.91.1", 0x0020, 0x20, 0),
    ROM_LIST_END(),
};

// No background region, in line with lnc_gfxdecodeinfo. The two PROMs are read by
// lnc_palette_from_prom.
const RomModule rom_lnc[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("lnc.81.0", 0xC000, 0x1000, 0),
    ROM_LOAD("lnc.81.1", 0xD000, 0x1000, 0),
    ROM_LOAD("lnc.81.2", 0xE000, 0x1000, 0),
    ROM_LOAD("lnc.81.3", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("lnc.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("lnc.89.0", 0x0000, 0x1000, 0),
    ROM_LOAD("lnc.89.1", 0x1000, 0x1000, 0),
    ROM_LOAD("lnc.89.2", 0x2000, 0x1000, 0),
    ROM_LOAD("lnc.89.3", 0x3000, 0x1000, 0),
    ROM_LOAD("lnc.89.4", 0x4000, 0x1000, 0),
    ROM_LOAD("lnc.89.5", 0x5000, 0x1000, 0),
    ROM_REGION(0x40, MEMREGION_PROMS),
    ROM_LOAD("lnc.91.0", 0x0000, 0x20, 0),
    ROM_LOAD("lnc.91.1", 0x0020, 0x20, 0),
    ROM_LIST_END(),
};

// The first program file is only 0x800 bytes, so 0xC800-0xCFFF is left unfilled. The sound file is
// repeated at 0xF000 because the 6502 needs its vectors there.
const RomModule rom_wtennis[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("wtennis.81.0", 0xC000, 0x800, 0),
    ROM_LOAD("wtennis.81.1", 0xD000, 0x1000, 0),
    ROM_LOAD("wtennis.81.2", 0xE000, 0x1000, 0),
    ROM_LOAD("wtennis.81.3", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("wtennis.82.0", 0x0000, 0x1000, 0),
    ROM_RELOAD(0xF000, 0x1000),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("wtennis.89.0", 0x0000, 0x1000, 0),
    ROM_LOAD("wtennis.89.1", 0x1000, 0x1000, 0),
    ROM_LOAD("wtennis.89.2", 0x2000, 0x1000, 0),
    ROM_LOAD("wtennis.89.3", 0x3000, 0x1000, 0),
    ROM_LOAD("wtennis.89.4", 0x4000, 0x1000, 0),
    ROM_LOAD("wtennis.89.5", 0x5000, 0x1000, 0),
    ROM_REGION(0x40, MEMREGION_PROMS),
    ROM_LOAD("wtennis.91.0", 0x0000, 0x20, 0),
    ROM_LOAD("wtennis.91.1", 0x0020, 0x20, 0),
    ROM_LIST_END(),
};

// The same regions and sizes as rom_lnc.
const RomModule rom_mmonkey[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("mmonkey.81.0", 0xC000, 0x1000, 0),
    ROM_LOAD("mmonkey.81.1", 0xD000, 0x1000, 0),
    ROM_LOAD("mmonkey.81.2", 0xE000, 0x1000, 0),
    ROM_LOAD("mmonkey.81.3", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("mmonkey.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("mmonkey.89.0", 0x0000, 0x1000, 0),
    ROM_LOAD("mmonkey.89.1", 0x1000, 0x1000, 0),
    ROM_LOAD("mmonkey.89.2", 0x2000, 0x1000, 0),
    ROM_LOAD("mmonkey.89.3", 0x3000, 0x1000, 0),
    ROM_LOAD("mmonkey.89.4", 0x4000, 0x1000, 0),
    ROM_LOAD("mmonkey.89.5", 0x5000, 0x1000, 0),
    ROM_REGION(0x40, MEMREGION_PROMS),
    ROM_LOAD("mmonkey.91.0", 0x0000, 0x20, 0),
    ROM_LOAD("mmonkey.91.1", 0x0020, 0x20, 0),
    ROM_LIST_END(),
};

// One 8K file a plane for the characters. Of the two background files the first holds two planes
// and the second one, as bnjtilelayout expects, so they must not be exchanged.
const RomModule rom_brubber[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("brubber.81.0", 0xC000, 0x2000, 0),
    ROM_LOAD("brubber.81.1", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("brubber.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("brubber.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("brubber.89.1", 0x2000, 0x2000, 0),
    ROM_LOAD("brubber.89.2", 0x4000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("brubber.8a.0", 0x0000, 0x1000, 0),
    ROM_LOAD("brubber.8a.1", 0x1000, 0x1000, 0),
    ROM_LIST_END(),
};

// Like rom_brubber with one more 8K program file, at 0xA000.
const RomModule rom_bnj[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("bnj.81.0", 0xA000, 0x2000, 0),
    ROM_LOAD("bnj.81.1", 0xC000, 0x2000, 0),
    ROM_LOAD("bnj.81.2", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("bnj.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("bnj.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("bnj.89.1", 0x2000, 0x2000, 0),
    ROM_LOAD("bnj.89.2", 0x4000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("bnj.8a.0", 0x0000, 0x1000, 0),
    ROM_LOAD("bnj.8a.1", 0x1000, 0x1000, 0),
    ROM_LIST_END(),
};

// The same layout as rom_brubber.
const RomModule rom_caractn[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("caractn.81.0", 0xC000, 0x2000, 0),
    ROM_LOAD("caractn.81.1", 0xE000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("caractn.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("caractn.89.0", 0x0000, 0x2000, 0),
    ROM_LOAD("caractn.89.1", 0x2000, 0x2000, 0),
    ROM_LOAD("caractn.89.2", 0x4000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("caractn.8a.0", 0x0000, 0x1000, 0),
    ROM_LOAD("caractn.8a.1", 0x1000, 0x1000, 0),
    ROM_LIST_END(),
};

// Characters and sprites come from different regions, and each sprite file is one plane of
// zoarspritelayout. The third graphics region is again kept undecoded, at twice the size of
// btime's.
const RomModule rom_zoar[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("zoar.81.0", 0xD000, 0x1000, 0),
    ROM_LOAD("zoar.81.1", 0xE000, 0x1000, 0),
    ROM_LOAD("zoar.81.2", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("zoar.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x6000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("zoar.89.0", 0x0000, 0x1000, 0),
    ROM_LOAD("zoar.89.1", 0x1000, 0x1000, 0),
    ROM_LOAD("zoar.89.2", 0x2000, 0x1000, 0),
    ROM_LOAD("zoar.89.3", 0x3000, 0x1000, 0),
    ROM_LOAD("zoar.89.4", 0x4000, 0x1000, 0),
    ROM_LOAD("zoar.89.5", 0x5000, 0x1000, 0),
    ROM_REGION(0x1800, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("zoar.8a.0", 0x0000, 0x800, 0),
    ROM_LOAD("zoar.8a.1", 0x0800, 0x800, 0),
    ROM_LOAD("zoar.8a.2", 0x1000, 0x800, 0),
    ROM_REGION(0x1000, MEMREGION_GFX3),
    ROM_LOAD("zoar.8b.0", 0x0000, 0x1000, 0),
    ROM_REGION(0x3000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("zoar.8c.0", 0x0000, 0x1000, 0),
    ROM_LOAD("zoar.8c.1", 0x1000, 0x1000, 0),
    ROM_LOAD("zoar.8c.2", 0x2000, 0x1000, 0),
    ROM_REGION(0x40, MEMREGION_PROMS),
    ROM_LOAD("zoar.91.0", 0x0000, 0x20, 0),
    ROM_LOAD("zoar.91.1", 0x0020, 0x20, 0),
    ROM_LIST_END(),
};

// There are no graphics regions: characters and sprites come from the RAM at 0x2000 that the
// program fills.
const RomModule rom_disco[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("disco.81.0", 0xA000, 0x1000, 0),
    ROM_LOAD("disco.81.1", 0xB000, 0x1000, 0),
    ROM_LOAD("disco.81.2", 0xC000, 0x1000, 0),
    ROM_LOAD("disco.81.3", 0xD000, 0x1000, 0),
    ROM_LOAD("disco.81.4", 0xE000, 0x1000, 0),
    ROM_LOAD("disco.81.5", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("disco.82.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("disco.91.0", 0x0000, 0x20, 0),
    ROM_LIST_END(),
};

// Only two small program files. Both end at 0xFFFF, so each CPU finds its vectors, and the
// graphics and colours are whatever the program writes to RAM.
const RomModule rom_decocass[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("decocass.81.0", 0xF000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("decocass.82.0", 0xF800, 0x800, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is local to its source file unless declared extern, so the
// keyword is needed for other code to refer to the entry. The second field is the parent:
// driver_root for an original, the parent's entry for a variant.
extern const GameEntry driver_btime = {"btime", &driver_root, "btime", "Burger Time (Data East set 1)", "1982", "Data East Corporation", &machine_btime, input_ports_btime, nullptr, rom_btime, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
extern const GameEntry driver_btime;
extern const GameEntry driver_btime2 = {"btime", &driver_btime, "btime2", "Burger Time (Data East set 2)", "1982", "Data East Corporation", &machine_btime, input_ports_btime, nullptr, rom_btime2, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
extern const GameEntry driver_btime;
extern const GameEntry driver_btimem = {"btime", &driver_btime, "btimem", "Burger Time (Midway)", "1982", "Data East (Bally Midway license)", &machine_btime, input_ports_btime, nullptr, rom_btimem, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
extern const GameEntry driver_btime;
// A variant of btime by parentage, yet it has its own machine and ports.
extern const GameEntry driver_cookrace = {"btime", &driver_btime, "cookrace", "Cook Race", "1982", "bootleg", &machine_cookrace, input_ports_cookrace, nullptr, rom_cookrace, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
extern const GameEntry driver_lnc = {"btime", &driver_root, "lnc", "Lock'n'Chase", "1981", "Data East Corporation", &machine_lnc, input_ports_lnc, nullptr, rom_lnc, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
// The init function runs this set's own preparation, which is why it can otherwise share the lnc
// maps. It is also the one entry flagged for inexact colours.
extern const GameEntry driver_wtennis = {"btime", &driver_root, "wtennis", "World Tennis", "1982", "bootleg", &machine_wtennis, input_ports_wtennis, wtennis_game_init, rom_wtennis, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y | GAME_COLOURS_INEXACT};
extern const GameEntry driver_mmonkey = {"btime", &driver_root, "mmonkey", "Minky Monkey", "1982", "Technos + Roller Tron", &machine_mmonkey, input_ports_mmonkey, nullptr, rom_mmonkey, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
// The parent of bnj and caractn, which reuse its machine and port list and differ only in their
// ROMs.
extern const GameEntry driver_brubber = {"btime", &driver_root, "brubber", "Burnin' Rubber", "1982", "Data East", &machine_bnj, input_ports_bnj, nullptr, rom_brubber, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
extern const GameEntry driver_brubber;
extern const GameEntry driver_bnj = {"btime", &driver_brubber, "bnj", "Bump 'n' Jump", "1982", "Data East USA (Bally Midway license)", &machine_bnj, input_ports_bnj, nullptr, rom_bnj, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
extern const GameEntry driver_brubber;
extern const GameEntry driver_caractn = {"btime", &driver_brubber, "caractn", "Car Action", "1983", "bootleg", &machine_bnj, input_ports_bnj, nullptr, rom_caractn, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
// Besides wtennis, the only entry here with an init function.
extern const GameEntry driver_zoar = {"btime", &driver_root, "zoar", "Zoar", "1982", "Data East USA", &machine_zoar, input_ports_zoar, zoar_game_init, rom_zoar, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
extern const GameEntry driver_disco = {"btime", &driver_root, "disco", "Disco No.1", "1982", "Data East", &machine_disco, input_ports_disco, nullptr, rom_disco, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
extern const GameEntry driver_decocass = {"btime", &driver_root, "decocass", "decocass", "????", "?????", &machine_decocass, input_ports_decocass, nullptr, rom_decocass, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
