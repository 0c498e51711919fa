// The first-generation Toaplan boards: a 68000 at 10 MHz with four tile
// layers and a sprite generator behind ports, a Z80 at 3.5 MHz that shares
// its RAM with the 68000 and drives a YM3812 and the coin control, and on
// Demon's World a TMS320C10. Fire Shark and Vimana carry no sound CPU: Fire
// Shark's 68000 writes the coin control itself and Vimana's reads a credit
// counter kept in the place of its sound controller.
#include "drivers/toaplan1.h"

#include <initializer_list>

#include "boardlogic/toaplan1.h"
#include "boardvideo/toaplan1.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The rows every 68000 map has, at each machine's addresses.
#define VIDEO_READS(vram_r, spr, vid)                                                                      \
    {spr + 2, spr + 3, toaplan1_spriteram_offs_r}, {spr + 4, spr + 5, toaplan1_spriteram_r},                \
        {spr + 6, spr + 7, toaplan1_spritesizeram_r}, {vid + 2, vid + 3, toaplan1_videoram_offs_r},         \
        {vid + 4, vid + 7, vram_r}, {vid + 0x10, vid + 0x1F, toaplan1_scroll_r}
// Both arguments are register bases: with spr 0x0C0000 and vid 0x100000, sprite data sits at
// 0x0C0004 and the eight scroll words at 0x100010-0x10001F. Nothing is claimed at spr + 0 or vid +
// 0, which is where several read maps put input port 0 or a toggle.
#define VIDEO_WRITES(spr, vid)                                                                             \
    {spr + 2, spr + 3, toaplan1_spriteram_offs_w}, {spr + 4, spr + 5, toaplan1_spriteram_w},                \
        {spr + 6, spr + 7, toaplan1_spritesizeram_w}, {vid + 2, vid + 3, toaplan1_videoram_offs_w},         \
        {vid + 4, vid + 7, toaplan1_videoram_w}, {vid + 0x10, vid + 0x1F, toaplan1_scroll_w}
// Each block is 0x800 bytes, or 1024 colour words, so the two together hold the 2048 colours that
// machine() declares.
#define COLOUR_READS(c) {c + 0x4000, c + 0x47FF, toaplan1_colorram1_r}, {c + 0x6000, c + 0x67FF, toaplan1_colorram2_r}
// The write rows also carry the pointer and size variables for each colour block; the read rows
// have none, so a map that drops this macro leaves those variables unset by it.
#define COLOUR_WRITES(c)                                                                                    \
    {c + 0x4000, c + 0x47FF, toaplan1_colorram1_w, &toaplan1_colorram1, &toaplan1_colorram1_size},          \
        {c + 0x6000, c + 0x67FF, toaplan1_colorram2_w, &toaplan1_colorram2, &toaplan1_colorram2_size}
// Covers 0x1000 bytes, 2048 words on the 68000 side, and goes through a handler because the Z80
// sees the same storage as plain RAM at 0x8000.
#define SHARED_READ(s) {s, s + 0xFFF, toaplan1_shared_ram_r}
// Names the same toaplan1_sharedram pointer as the RAM row in sound_writemem, since both
// processors have to reach one block.
#define SHARED_WRITE(s) {s, s + 0xFFF, toaplan1_shared_ram_w, &toaplan1_sharedram}
// Four bytes, so two word registers from o.
#define OFFSET_WRITE(o) {o, o + 3, toaplan1_offset_w}
// Takes its own address instead of being derived from OFFSET_WRITE, because demonwld_writemem has
// the two in different places.
#define FLIP_WRITE(f) {f, f + 1, toaplan1_flipscreen_w}
// Eight bytes, so four word registers from l.
#define LAYERS_WRITE(l) {l, l + 7, layers_offset_w}

// The video rows are written out here because this board has no sprite ports: its sprites are
// ordinary memory in bank 2, and its tile reads need rallybik_videoram_r. The empty row closes the
// table, as in the other maps.
const ReadRange rallybik_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x080000, 0x083FFF, MAP_BANK1}, {0x0C0000, 0x0C0FFF, MAP_BANK2},
    {0x140000, 0x140001, read_input_port_0_r},
    {0x100002, 0x100003, toaplan1_videoram_offs_r}, {0x100004, 0x100007, rallybik_videoram_r},
    {0x100010, 0x10001F, toaplan1_scroll_r}, COLOUR_READS(0x140000), SHARED_READ(0x180000), {},
};
// The bank 2 row sets spriteram and spriteram_size (0x1000 bytes), which the buffered sprite RAM
// chosen in make_rallybik() depends on. There is no flip-screen row.
const WriteRange rallybik_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x080000, 0x083FFF, MAP_BANK1},
    {0x0C0000, 0x0C0FFF, MAP_BANK2, &spriteram, &spriteram_size}, {0x140000, 0x140001, toaplan1_int_enable_w},
    LAYERS_WRITE(0x140008), {0x100002, 0x100003, toaplan1_videoram_offs_w}, {0x100004, 0x100007, toaplan1_videoram_w},
    {0x100010, 0x10001F, toaplan1_scroll_w}, COLOUR_WRITES(0x140000), SHARED_WRITE(0x180000), OFFSET_WRITE(0x1C0000),
    {},
};

// Input port 0, whose lowest bit is the vertical blank, sits at 0x0C0000, directly below the
// sprite offset register at 0x0C0002.
const ReadRange truxton_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x080000, 0x083FFF, MAP_BANK1}, {0x0C0000, 0x0C0001, read_input_port_0_r},
    VIDEO_READS(toaplan1_videoram_r, 0x0C0000, 0x100000), COLOUR_READS(0x140000), SHARED_READ(0x180000), {},
};
// Several blocks share the base 0x140000 without meeting: interrupt enable at +0, layer offsets at
// +8 to +0xF, colours from +0x4000 and +0x6000. Keep new rows clear of those spans.
const WriteRange truxton_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x080000, 0x083FFF, MAP_BANK1}, {0x140000, 0x140001, toaplan1_int_enable_w},
    LAYERS_WRITE(0x140008), VIDEO_WRITES(0x0C0000, 0x100000), COLOUR_WRITES(0x140000), SHARED_WRITE(0x180000),
    OFFSET_WRITE(0x1C0000), FLIP_WRITE(0x1C0006), {},
};

// The program space is 256K here, and work RAM follows it at once, 0x8000 bytes long, twice the
// size on Truxton.
const ReadRange hellfire_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0x040000, 0x047FFF, MAP_BANK1}, {0x140000, 0x140001, read_input_port_0_r},
    VIDEO_READS(toaplan1_videoram_r, 0x140000, 0x100000), COLOUR_READS(0x080000), SHARED_READ(0x0C0000), {},
};
// Interrupt enable is the second word of its block, 0x080002, where Truxton has it in the first.
const WriteRange hellfire_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0x040000, 0x047FFF, MAP_BANK1}, {0x080002, 0x080003, toaplan1_int_enable_w},
    LAYERS_WRITE(0x080008), VIDEO_WRITES(0x140000, 0x100000), COLOUR_WRITES(0x080000), SHARED_WRITE(0x0C0000),
    OFFSET_WRITE(0x180000), FLIP_WRITE(0x180006), {},
};

// Reads of 0x400000-0x400005 go to a toggle handler, while writes to the same span reach interrupt
// enable at 0x400002; the read and write tables are independent, so the overlap is harmless.
const ReadRange zerowing_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x080000, 0x087FFF, MAP_BANK1}, {0x4C0000, 0x4C0001, read_input_port_0_r},
    {0x400000, 0x400005, toaplan1_toggle_r}, VIDEO_READS(toaplan1_videoram_r, 0x4C0000, 0x480000),
    COLOUR_READS(0x400000), SHARED_READ(0x440000), {},
};
// The colour base 0x400000 also anchors interrupt enable and the layer offsets, but the screen
// offset and flip registers are far away at 0x0C0000.
const WriteRange zerowing_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x080000, 0x087FFF, MAP_BANK1}, {0x400002, 0x400003, toaplan1_int_enable_w},
    LAYERS_WRITE(0x400008), VIDEO_WRITES(0x4C0000, 0x480000), COLOUR_WRITES(0x400000), SHARED_WRITE(0x440000),
    OFFSET_WRITE(0x0C0000), FLIP_WRITE(0x0C0006), {},
};

// Input port 0 answers at two addresses, 0xA00000 beside the sprite ports and 0x400000 in the
// colour block, so a change to one row needs the same change in the other.
const ReadRange demonwld_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0xC00000, 0xC03FFF, MAP_BANK1}, {0xA00000, 0xA00001, read_input_port_0_r},
    {0x400000, 0x400001, read_input_port_0_r}, VIDEO_READS(toaplan1_videoram_r, 0xA00000, 0x800000),
    COLOUR_READS(0x400000), SHARED_READ(0x600000), {},
};
// Work RAM is also published as toaplan1_dsp_window_ram, which gives code outside the 68000's map
// a way to that memory. The control register for the TMS320C10 is the word at 0xE0000A, above the
// screen offsets.
const WriteRange demonwld_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0xC00000, 0xC03FFF, MAP_BANK1, &toaplan1_dsp_window_ram},
    {0x400000, 0x400001, toaplan1_int_enable_w}, LAYERS_WRITE(0x400008), VIDEO_WRITES(0xA00000, 0x800000),
    COLOUR_WRITES(0x400000), SHARED_WRITE(0x600000), OFFSET_WRITE(0xE00000), FLIP_WRITE(0x340006),
    {0xE0000A, 0xE0000B, demonwld_dsp_ctrl_w}, {},
};

// ROM comes in two pieces that match PROGRAM_512K: 0x10000 bytes at 0 and 0x40000 bytes at
// 0x040000, with a hole between. With no Z80 to read them, input ports 1 to 5 are mapped straight
// into 68000 space, and port 6 goes through its own handler.
const ReadRange fireshrk_readmem[] = {
    {0x000000, 0x00FFFF, MAP_ROM}, {0x040000, 0x07FFFF, MAP_ROM}, {0x0C0000, 0x0C3FFF, MAP_BANK1},
    {0x1C0000, 0x1C0001, read_input_port_0_r}, {0x100000, 0x100001, toaplan1_video_toggle_r},
    VIDEO_READS(toaplan1_videoram_r, 0x1C0000, 0x180000), COLOUR_READS(0x100000),
    {0x140000, 0x140001, read_input_port_1_r}, {0x140002, 0x140003, read_input_port_2_r},
    {0x140004, 0x140005, read_input_port_3_r}, {0x140006, 0x140007, read_input_port_4_r},
    {0x140008, 0x140009, read_input_port_5_r}, {0x14000A, 0x14000B, fireshrk_port6_r}, {},
};
// The coin control that the other boards reach through a Z80 port is the word at 0x14000C. There
// are no shared RAM rows, as nothing sits on the other side.
const WriteRange fireshrk_writemem[] = {
    {0x000000, 0x00FFFF, MAP_ROM}, {0x040000, 0x07FFFF, MAP_ROM}, {0x0C0000, 0x0C3FFF, MAP_BANK1},
    {0x100002, 0x100003, toaplan1_int_enable_w}, LAYERS_WRITE(0x100008), VIDEO_WRITES(0x1C0000, 0x180000),
    COLOUR_WRITES(0x100000), OFFSET_WRITE(0x080000), FLIP_WRITE(0x080006), {0x14000C, 0x14000D, toaplan1_coin_w},
    {},
};

// The word at 0x300000 reads as a video toggle, while input port 0 is at 0x100000 below the sprite
// ports.
const ReadRange outzone_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x240000, 0x243FFF, MAP_BANK1}, {0x100000, 0x100001, read_input_port_0_r},
    {0x300000, 0x300001, toaplan1_video_toggle_r}, VIDEO_READS(toaplan1_videoram_r, 0x100000, 0x200000),
    COLOUR_READS(0x300000), SHARED_READ(0x140000), {},
};
// Interrupt enable is written at 0x300000, the very address that reads back as the video toggle,
// so the value written can't be read there.
const WriteRange outzone_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x240000, 0x243FFF, MAP_BANK1}, {0x300000, 0x300001, toaplan1_int_enable_w},
    LAYERS_WRITE(0x300008), VIDEO_WRITES(0x100000, 0x200000), COLOUR_WRITES(0x300000), SHARED_WRITE(0x140000),
    OFFSET_WRITE(0x340000), FLIP_WRITE(0x340006), {},
};

// The input rows don't follow port order: the first switch bank, port 3, is at 0x440006 and the
// players, ports 1 and 2, at 0x44000A and 0x44000C. Port 5, the coins and start buttons, has no
// plain row, and 0x440008 goes to vimana_coin_input_r instead.
const ReadRange vimana_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0x480000, 0x487FFF, MAP_BANK1}, {0x0C0000, 0x0C0001, read_input_port_0_r},
    {0x400000, 0x400001, toaplan1_video_toggle_r}, {0x4C0000, 0x4C0001, toaplan1_toggle_r},
    VIDEO_READS(toaplan1_videoram_r, 0x0C0000, 0x4C0000), COLOUR_READS(0x400000),
    {0x44000A, 0x44000B, read_input_port_1_r}, {0x44000C, 0x44000D, read_input_port_2_r},
    {0x440006, 0x440007, read_input_port_3_r}, {0x44000E, 0x44000F, read_input_port_4_r},
    {0x440000, 0x440005, vimana_mcu_r}, {0x440008, 0x440009, vimana_coin_input_r},
    {0x440010, 0x440011, read_input_port_6_r}, {},
};
// The three words at 0x440000-0x440005 have a handler in both directions, so what the 68000 reads
// there is decided by vimana_mcu_r and not by the last value written.
const WriteRange vimana_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0x480000, 0x487FFF, MAP_BANK1}, {0x400002, 0x400003, toaplan1_int_enable_w},
    LAYERS_WRITE(0x400008), VIDEO_WRITES(0x0C0000, 0x4C0000), COLOUR_WRITES(0x400000), OFFSET_WRITE(0x080000),
    FLIP_WRITE(0x080006), {0x440000, 0x440005, vimana_mcu_w}, {},
};

// Shared by every machine that has a Z80; those boards differ in their port numbers, not in this
// memory split of 32K ROM and 32K RAM.
const ReadRange sound_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xFFFF, MAP_RAM}, {}};
// The upper half is plain RAM to the Z80, and its base goes to toaplan1_sharedram so that the
// 68000's handlers can find it.
const WriteRange sound_writemem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xFFFF, MAP_RAM, &toaplan1_sharedram}, {}};

// Sound CPU ports: inputs 1-6, the YM3812 and the coin control.
#define SOUND_READPORT(name, p1, p2, p3, p4, p5, p6, ym)                                                    \
    const PortReadRange name[] = {{p1, p1, read_input_port_1_r}, {p2, p2, read_input_port_2_r},            \
                                  {p3, p3, read_input_port_3_r}, {p4, p4, read_input_port_4_r},            \
                                  {p5, p5, read_input_port_5_r}, {p6, p6, read_input_port_6_r},            \
                                  {ym, ym, YM3812_status_0_r},   {}};
// The chip takes two neighbouring ports, register address at ym and data at ym + 1: Hellfire's
// 0x70 gives 0x70 and 0x71. Status is read at ym, so the read and write tables of a board must be
// given the same number.
#define SOUND_WRITEPORT(name, ym, coin_port, coin)                                                          \
    const PortWriteRange name[] = {                                                                         \
        {ym, ym, YM3812_address_0_w}, {ym + 1, ym + 1, YM3812_data_0_w}, {coin_port, coin_port, coin}, {}};
// Arguments go by input number, not by port address. Here port 0x40 returns input 3, the first
// switch bank, and 0x20 returns input 5, the coins; swapping two arguments would swap whole input
// groups.
SOUND_READPORT(rallybik_readport, 0x00, 0x10, 0x40, 0x50, 0x20, 0x70, 0x60)
SOUND_READPORT(hellfire_readport, 0x40, 0x50, 0x00, 0x10, 0x60, 0x20, 0x70)
SOUND_READPORT(zerowing_readport, 0x00, 0x08, 0x20, 0x28, 0x80, 0x88, 0xA8)
SOUND_READPORT(demonwld_readport, 0x80, 0xC0, 0xE0, 0xA0, 0x60, 0x20, 0x00)
SOUND_READPORT(outzone_readport, 0x14, 0x18, 0x08, 0x0C, 0x10, 0x1C, 0x00)
SOUND_WRITEPORT(rallybik_writeport, 0x60, 0x30, rallybik_coin_w)
SOUND_WRITEPORT(truxton_writeport, 0x60, 0x30, toaplan1_coin_w)
SOUND_WRITEPORT(hellfire_writeport, 0x70, 0x30, toaplan1_coin_w)
SOUND_WRITEPORT(zerowing_writeport, 0xA8, 0xA0, toaplan1_coin_w)
SOUND_WRITEPORT(demonwld_writeport, 0x00, 0x40, toaplan1_coin_w)
SOUND_WRITEPORT(outzone_writeport, 0x00, 0x04, toaplan1_coin_w)

const ReadRange dsp_readmem[] = {{0x0000, 0x0FFF, MAP_ROM}, {0x8000, 0x811F, MAP_RAM}, {}};
// Addresses count bytes although the TMS320C10 works in words: 0x0000-0x0FFF is 2048 program
// words, and 0x8000-0x811F is 0x120 bytes, the chip's 144 words of data RAM.
const WriteRange dsp_writemem[] = {{0x0000, 0x0FFF, MAP_ROM}, {0x8000, 0x811F, MAP_RAM}, {}};
// Port 1 is the sole one with a read handler, while dsp_writeport accepts ports 0 to 3.
const PortReadRange dsp_readport[] = {{0x01, 0x01, demonwld_dsp_r}, {}};
const PortWriteRange dsp_writeport[] = {{0x00, 0x03, demonwld_dsp_w}, {}};

// Layouts: the planes' bit offsets, the pen's most significant bit first.
constexpr GraphicsLayout layout(uint16_t size, uint32_t total, std::initializer_list<uint32_t> planes,
                                uint32_t row_bits) {
    // Tiles are square and each pixel row is one run of consecutive bits per plane, so size, plane
    // starts and row spacing are enough to describe them.
    GraphicsLayout l;
    l.width = size;
    l.height = size;
    l.total = total;
    // Taken from the list itself, so the count can't disagree with the offsets copied below.
    l.planes = uint16_t(planes.size());
    uint32_t p = 0;
    for (uint32_t o : planes) l.planeoffset[p++] = o;
    for (uint32_t i = 0; i < size; i++) {
        l.xoffset[i] = i;
        // Rows are row_bits apart, not size apart. When two planes alternate byte by byte an
        // 8-pixel row needs 16 bits, and using 8 would read the other plane's byte as the next
        // row.
        l.yoffset[i] = i * row_bits;
    }
    // The step to the next tile in bits: 64 for planar8, 128 for paired8 and 256 for planar16.
    l.charincrement = size * row_bits;
    return l;
}
// Each plane is one file of 0x20000 bytes (16384 tiles of 8 bytes), which is 0x100000 bits, hence
// the spacing. The file at offset 0 supplies the pen's lowest bit.
constexpr GraphicsLayout planar8 = layout(8, 16384, {0x300000, 0x200000, 0x100000, 0}, 8);
// Each file holds two planes as alternating bytes. 32768 tiles of 16 bytes make 0x80000 bytes, or
// 0x400000 bits, so the second file starts there and supplies the pen's upper two bits.
constexpr GraphicsLayout paired8 = layout(8, 32768, {0x400008, 0x400000, 8, 0}, 16);
// Four files of 0x10000 bytes (2048 tiles of 32 bytes), 0x80000 bits apart. The order is the
// reverse of planar8: here the first file is the pen's highest bit.
constexpr GraphicsLayout planar16 = layout(16, 2048, {0, 0x80000, 0x100000, 0x180000}, 16);

// Four planes give 16 pens, so 64 colour sets take 1024 entries. The second set therefore starts
// at 1024, and the two fill the 2048-entry palette exactly.
const GraphicsDecodeEntry rallybik_gfx[] = {
    {int(MEMREGION_GFX1), 0, &planar8, 0, 64}, {int(MEMREGION_GFX2), 0, &planar16, 1024, 64}, {}};
const GraphicsDecodeEntry truxton_gfx[] = {
    {int(MEMREGION_GFX1), 0, &planar8, 0, 64}, {int(MEMREGION_GFX2), 0, &planar8, 1024, 64}, {}};
// The first region uses the two-file layout, matching TWO in OUTZONE_ROMS; a layout that doesn't
// match its region's file arrangement would mix planes.
const GraphicsDecodeEntry outzone_gfx[] = {
    {int(MEMREGION_GFX1), 0, &paired8, 0, 64}, {int(MEMREGION_GFX2), 0, &planar8, 1024, 64}, {}};
// The mirror of outzone_gfx: here it is the second region that comes as two files.
const GraphicsDecodeEntry vimana_gfx[] = {
    {int(MEMREGION_GFX1), 0, &planar8, 0, 64}, {int(MEMREGION_GFX2), 0, &paired8, 1024, 64}, {}};

// The chip's interrupt line goes to toaplan1_sound_irq. It matters because the Z80 slot has no
// interrupt generator of its own, so this is the one interrupt source set up for it here.
const YM3812Config ym3812_interface = {1, 3500000, {255}, {toaplan1_sound_irq}};

// Fills in everything the boards have in common. A null sound_reads means a board without a Z80,
// in which case sound_writes is ignored; tall picks the screen placement. Boards that need more
// take the result and overwrite fields.
constexpr MachineDescription machine(const ReadRange* reads, const WriteRange* writes, const PortReadRange* sound_reads,
                                     const PortWriteRange* sound_writes, const GraphicsDecodeEntry* gfx, bool tall) {
    MachineDescription m;
    // One toaplan1_interrupt call per frame.
    m.cpu[0] = CpuSlot{CPU_M68000, 10000000, reads, writes, nullptr, nullptr, toaplan1_interrupt, 1, nullptr, 0, nullptr};
    // Skipped for Fire Shark and Vimana, which leaves the second slot as the description's
    // defaults made it.
    if (sound_reads)
        m.cpu[1] = CpuSlot{CPU_Z80, 3500000, sound_readmem, sound_writemem, sound_reads, sound_writes,
                           interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // With a Z80 the frame is cut into ten turns, so each processor soon sees what the other wrote
    // to shared RAM. A lone 68000 has nobody to wait for and runs the frame in one.
    m.cpu_slices_per_frame = sound_reads ? 10 : 1;
    m.init_machine = toaplan1_machine_init;
    m.screen_width = 320;
    m.screen_height = tall ? 256 : 240;
    // Bounds are inclusive, and both cases show 240 lines: 16 to 255 on the tall screen, 0 to 239
    // on the other. Height and area have to change together.
    m.visible_area = {0, 319, tall ? 16 : 0, tall ? 255 : 239};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    // Needed because games rewrite colour RAM while running, so palette entries can't be treated
    // as fixed.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_eof_callback = toaplan1_end_of_frame;
    m.vh_start = toaplan1_video_start;
    m.vh_stop = toaplan1_video_stop;
    m.vh_update = toaplan1_draw_screen;
    // Present even on boards without a Z80. No map leads those 68000s to the chip, which fits the
    // GAME_SILENT flag on their entries.
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    return m;
}

// Swaps the whole set of video callbacks at once, since sprites here are read from memory and not
// fed through ports. Start and stop belong together and shouldn't be mixed with the toaplan1 pair.
constexpr MachineDescription make_rallybik() {
    MachineDescription m =
        machine(rallybik_readmem, rallybik_writemem, rallybik_readport, rallybik_writeport, rallybik_gfx, false);
    // This assignment replaces the value from machine(), so the palette flag has to be repeated.
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_BUFFERED_SPRITE_RAM;
    m.vh_eof_callback = rallybik_end_of_frame;
    m.vh_start = rallybik_video_start;
    m.vh_stop = rallybik_video_stop;
    m.vh_update = rallybik_draw_screen;
    return m;
}

// The standard board with a Z80, plus a third processor in slot 2, whose program DEMONWLD_ROMS
// loads into MEMREGION_CPU3.
constexpr MachineDescription make_demonwld() {
    MachineDescription m =
        machine(demonwld_readmem, demonwld_writemem, demonwld_readport, demonwld_writeport, truxton_gfx, true);
    // It has no interrupt generator; its link to the 68000 runs through the dsp port handlers and
    // demonwld_dsp_ctrl_w.
    m.cpu[2] = CpuSlot{CPU_TMS320C10, 3500000, dsp_readmem, dsp_writemem, dsp_readport, dsp_writeport,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    return m;
}

// The two null tables leave out the Z80. Start, stop and drawing stay the common ones, and the
// end-of-frame step alone is replaced.
constexpr MachineDescription make_fireshrk() {
    MachineDescription m = machine(fireshrk_readmem, fireshrk_writemem, nullptr, nullptr, truxton_gfx, false);
    m.vh_eof_callback = fireshrk_end_of_frame;
    return m;
}

}  // namespace

MachineDescription machine_rallybik = make_rallybik();
// Reuses Rally Bike's sound input ports, since the numbers are equal, but needs its own write
// table because the coin handler at port 0x30 differs.
MachineDescription machine_truxton =
    machine(truxton_readmem, truxton_writemem, rallybik_readport, truxton_writeport, truxton_gfx, false);
MachineDescription machine_hellfire =
    machine(hellfire_readmem, hellfire_writemem, hellfire_readport, hellfire_writeport, truxton_gfx, true);
MachineDescription machine_zerowing =
    machine(zerowing_readmem, zerowing_writemem, zerowing_readport, zerowing_writeport, truxton_gfx, true);
MachineDescription machine_demonwld = make_demonwld();
MachineDescription machine_fireshrk = make_fireshrk();
MachineDescription machine_outzone =
    machine(outzone_readmem, outzone_writemem, outzone_readport, outzone_writeport, outzone_gfx, false);
// Has no Z80 either, yet keeps the common end-of-frame callback, unlike Fire Shark.
MachineDescription machine_vimana = machine(vimana_readmem, vimana_writemem, nullptr, nullptr, vimana_gfx, false);

// ---------------------------------------------------------------------------
// Input ports (active high)

using namespace port_templates;

namespace {
// Combined with an input type by OR, so one macro can describe either player's stick.
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// Gives an unassigned bit an idle value of 0, the released state on these active-high ports.
#define UNKNOWN_BIT(m) bit(m, 0x00, IPT_UNKNOWN)
// The mask doubles as the value for "On", which works for single-bit masks; a two-bit field needs
// its choices written out.
#define OFF_ON(m, name) label(m, 0x00, name), choice(0x00, "Off"), choice(m, "On")
// Ports are numbered by the order of PORT_START in a list. This macro comes first so that it is
// port 0, which the 68000 maps read; the players are then 1 and 2, the switch banks 3 and 4, and
// the coins 5.
#define VBLANK_PORT                                                                                           \
    PORT_START, bit(0x01, 0x00, IPT_VBLANK), UNKNOWN_BIT(0x02), UNKNOWN_BIT(0x04), UNKNOWN_BIT(0x08),           \
        UNKNOWN_BIT(0x10), UNKNOWN_BIT(0x20), UNKNOWN_BIT(0x40), UNKNOWN_BIT(0x80)
// pl is merged into the stick and the first two buttons, but b3 is used as given, so a third
// button for player two must be passed with P2 already in it, as Demon's World does.
#define PLAYER(pl, b3)                                                                                        \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x00, IPT_JOYSTICK_DOWN | (pl)),         \
        bit(0x04, 0x00, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | (pl)),              \
        bit(0x10, 0x00, IPT_BUTTON1 | (pl)), bit(0x20, 0x00, IPT_BUTTON2 | (pl)), bit(0x40, 0x00, b3),       \
        UNKNOWN_BIT(0x80)
// Opens two ports, so it accounts for numbers 1 and 2 by itself.
#define PLAYERS PLAYER(0, IPT_UNKNOWN), PLAYER(P2, IPT_UNKNOWN)
// The third coin slot is the lowest bit, with the first and second at 0x08 and 0x10, so the coin
// bits are neither adjacent nor in order.
#define SYSTEM_PORT                                                                                           \
    PORT_START, bit(0x01, 0x00, IPT_COIN3), bit(0x02, 0x00, IPT_TILT), UNKNOWN_BIT(0x04),                   \
        bit(0x08, 0x00, IPT_COIN1), bit(0x10, 0x00, IPT_COIN2), bit(0x20, 0x00, IPT_START1),                 \
        bit(0x40, 0x00, IPT_START2), UNKNOWN_BIT(0x80)
// The default is the set bit, 0x01 for upright, unlike most switches here, which start at 0.
#define CABINET label(0x01, 0x01, "Cabinet"), choice(0x01, "Upright"), choice(0x00, "Cocktail")
// Opens port 3 and describes its low four bits, with bit 0x01 left to the argument. A coinage
// macro or FOUR_SWITCHES must come next to fill the upper four. Demo Sounds is inverted: 0x08
// turns them off.
#define DSWA_LOW(first)                                                                                       \
    PORT_START, first, OFF_ON(0x02, "Flip Screen"), label(0x04, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),   \
        keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x04, "On"), label(0x08, 0x00, "Demo Sounds"),           \
        choice(0x08, "Off"), choice(0x00, "On")
// Both slots use one table, with Coin B's values shifted left by two: 2 coins for 1 credit is 0x20
// in A and 0x80 in B.
#define COINS_US                                                                                              \
    label(0x30, 0x00, "Coin A"), choice(0x20, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),          \
        choice(0x30, "2 Coins/3 Credits"), choice(0x10, "1 Coin/2 Credits"), label(0xC0, 0x00, "Coin B"),    \
        choice(0x80, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), choice(0xC0, "2 Coins/3 Credits"), \
        choice(0x40, "1 Coin/2 Credits")
// The slots differ here: raising A's value asks for more coins, while raising B's gives more
// credits. All zeros means 1 credit per coin in A and 2 in B.
#define COINS_WORLD                                                                                           \
    label(0x30, 0x00, "Coin A"), choice(0x30, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"),         \
        choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), label(0xC0, 0x00, "Coin B"),      \
        choice(0x00, "1 Coin/2 Credits"), choice(0x40, "1 Coin/3 Credits"), choice(0x80, "1 Coin/4 Credits"), \
        choice(0xC0, "1 Coin/6 Credits")
// Takes the same four bits as the coinage macros, so a list may use one or the other.
#define FOUR_SWITCHES(name) OFF_ON(0x10, name), OFF_ON(0x20, name), OFF_ON(0x40, name), OFF_ON(0x80, name)
// Values don't rise with difficulty: 0x00 is Medium, and Easy is 0x01.
#define DIFFICULTY                                                                                            \
    label(0x03, 0x00, "Difficulty"), choice(0x01, "Easy"), choice(0x00, "Medium"), choice(0x02, "Hard"),      \
        choice(0x03, "Hardest")
// The default is value 0x00 wherever it stands in the arguments: TRUXTON_BONUS names 0x04 first
// but starts at 70K.
#define BONUS(v0, n0, v1, n1, v2, n2, v3, n3)                                                                 \
    label(0x0C, 0x00, "Bonus Life"), choice(v0, n0), choice(v1, n1), choice(v2, n2), choice(v3, n3)
#define LIVES_TRUXTON label(0x30, 0x00, "Lives"), choice(0x30, "2"), choice(0x00, "3"), choice(0x20, "4"), choice(0x10, "5")
// The bits mean something different from LIVES_TRUXTON: 0x20 gives 2 lives here and 4 there. Both
// start at 3.
#define LIVES_DEMONWLD label(0x30, 0x00, "Lives"), choice(0x30, "1"), choice(0x20, "2"), choice(0x00, "3"), choice(0x10, "5")
#define INVULNERABLE                                                                                          \
    label(0x40, 0x00, "Invulnerability", IPF_CHEAT_ONLY), choice(0x00, "Off"), choice(0x40, "On")
#define INVULNERABLE_FIRESHRK                                                                                 \
    label(0x40, 0x00, "Invulnerability", IPF_CHEAT_ONLY), choice(0x00, "Normal"), choice(0x40, "Unknown")
// The set bit refuses a continue, so OFF_ON would name the choices the wrong way round.
#define CONTINUE label(0x80, 0x00, "Allow Continue"), choice(0x80, "No"), choice(0x00, "Yes")
// Opens port 4 and expects its parts to cover the masks 0x03, 0x0C, 0x30, 0x40 and 0x80 once each.
// Rally Bike spells the bank out because its middle bits hold other switches.
#define DSWB(bonus, lives, b40, b80) PORT_START, DIFFICULTY, bonus, lives, b40, b80
#define HIGH_UNKNOWN UNKNOWN_BIT(0x10), UNKNOWN_BIT(0x20), UNKNOWN_BIT(0x40), UNKNOWN_BIT(0x80)
#define TERRITORY_EUROPE                                                                                     \
    label(0x03, 0x02, "Territory"), choice(0x02, "Europe"), choice(0x01, "US"), choice(0x00, "Japan")
// The mask is an argument because Out Zone reads three bits and keeps 0x08 as a separate switch,
// while Vimana uses four. The values 0 to 5 fit either way.
#define TERRITORY_SIX(m)                                                                                      \
    label(m, 0x02, "Territory"), choice(0x02, "Europe"), choice(0x01, "US"), choice(0x00, "Japan"),           \
        choice(0x03, "Hong Kong"), choice(0x04, "Korea"), choice(0x05, "Taiwan")

#define TRUXTON_BONUS BONUS(0x04, "50K, every 150K", 0x00, "70K, every 200K", 0x08, "100K only", 0x0C, "None")
#define HELLFIRE_BONUS BONUS(0x00, "70K, every 200K", 0x04, "100K, every 250K", 0x08, "100K", 0x0C, "200K")
#define ZEROWING_BONUS BONUS(0x00, "200K, every 500K", 0x04, "500K, every 1M", 0x08, "500K", 0x0C, "None")
#define DEMONWLD_BONUS BONUS(0x00, "30K, every 100K", 0x04, "50K and 100K", 0x08, "100K only", 0x0C, "None")
#define FIRESHRK_BONUS BONUS(0x04, "50K, every 150K", 0x00, "70K, every 200K", 0x08, "100K", 0x0C, "None")
#define OUTZONE_BONUS BONUS(0x00, "Every 300K", 0x04, "200K and 500K", 0x08, "300K only", 0x0C, "None")
#define VIMANA_BONUS BONUS(0x00, "70K and 200K", 0x04, "100K and 250K", 0x08, "100K", 0x0C, "200K")

// Its territory setting is in bits 0x30 of the second switch bank, where the other games keep
// lives, so the list ends after the coins without a separate territory port.
const InputPortTemplate input_ports_rallybik[] = {
    VBLANK_PORT, PLAYERS, DSWA_LOW(CABINET), COINS_US, PORT_START, DIFFICULTY, OFF_ON(0x04, "Unknown"),
    OFF_ON(0x08, "Unknown"), label(0x30, 0x20, "Territory/Copyright"), choice(0x20, "World/Taito Corp Japan"),
    choice(0x10, "USA/Taito America"), choice(0x00, "Japan/Taito Corp"), choice(0x30, "USA/Taito America (Romstar)"),
    OFF_ON(0x40, "Dip Switch Display"), CONTINUE, SYSTEM_PORT, LIST_END,
};
const InputPortTemplate input_ports_truxton[] = {
    VBLANK_PORT, PLAYERS, DSWA_LOW(CABINET), COINS_US,
    DSWB(TRUXTON_BONUS, LIVES_TRUXTON, OFF_ON(0x40, "Show Dip Switches"), CONTINUE), SYSTEM_PORT, PORT_START,
    label(0x07, 0x02, "Territory/Copyright"), choice(0x02, "World/Taito Corp"), choice(0x06, "World/Taito America"),
    choice(0x04, "US/Taito America"), choice(0x01, "US/Romstar"), choice(0x00, "Japan/Taito Corp"),
    OFF_ON(0x08, "Unused"), HIGH_UNKNOWN, LIST_END,
};
const InputPortTemplate input_ports_hellfire[] = {
    VBLANK_PORT, PLAYERS, DSWA_LOW(OFF_ON(0x01, "Unused")), COINS_WORLD,
    DSWB(HELLFIRE_BONUS, LIVES_TRUXTON, INVULNERABLE, OFF_ON(0x80, "Unused")), SYSTEM_PORT, PORT_START,
    TERRITORY_EUROPE, OFF_ON(0x04, "Unused"), OFF_ON(0x08, "Unused"), HIGH_UNKNOWN, LIST_END,
};
const InputPortTemplate input_ports_zerowing[] = {
    VBLANK_PORT, PLAYERS, DSWA_LOW(CABINET), COINS_WORLD,
    DSWB(ZEROWING_BONUS, LIVES_TRUXTON, INVULNERABLE, CONTINUE), SYSTEM_PORT, PORT_START,
    TERRITORY_EUROPE, OFF_ON(0x04, "Unused"), OFF_ON(0x08, "Unused"), HIGH_UNKNOWN, LIST_END,
};
// The one list with a third button, on bit 0x40 of each player port.
const InputPortTemplate input_ports_demonwld[] = {
    VBLANK_PORT, PLAYER(0, IPT_BUTTON3), PLAYER(P2, IPT_BUTTON3 | P2), DSWA_LOW(OFF_ON(0x01, "Unused")), COINS_WORLD,
    DSWB(DEMONWLD_BONUS, LIVES_DEMONWLD, INVULNERABLE, OFF_ON(0x80, "Unused")), SYSTEM_PORT, PORT_START,
    label(0x03, 0x02, "Territory/Copyright"), choice(0x02, "World/Taito Japan"), choice(0x03, "US/Toaplan"),
    choice(0x01, "US/Taito America"), choice(0x00, "Japan/Taito Corp"), OFF_ON(0x04, "Unknown"),
    OFF_ON(0x08, "Unknown"), HIGH_UNKNOWN, LIST_END,
};
// The territory field is bits 0x06, so its values step by two, and bit 0x01 below it is a switch
// of its own.
const InputPortTemplate input_ports_fireshrk[] = {
    VBLANK_PORT, PLAYERS, DSWA_LOW(OFF_ON(0x01, "Unused")), COINS_WORLD,
    DSWB(FIRESHRK_BONUS, LIVES_TRUXTON, INVULNERABLE_FIRESHRK, OFF_ON(0x80, "Unused")), SYSTEM_PORT, PORT_START,
    OFF_ON(0x01, "Unknown"), label(0x06, 0x02, "Territory"), choice(0x02, "Europe"), choice(0x04, "USA"),
    choice(0x00, "USA (Romstar)"), OFF_ON(0x08, "Unknown"), HIGH_UNKNOWN, LIST_END,
};
// Runs on Fire Shark's machine; what differs is the cabinet and continue switches, four single
// switches in place of coinage, and no territory choice.
const InputPortTemplate input_ports_samesame[] = {
    VBLANK_PORT, PLAYERS, DSWA_LOW(CABINET), FOUR_SWITCHES("Unknown"),
    DSWB(FIRESHRK_BONUS, LIVES_TRUXTON, INVULNERABLE_FIRESHRK, CONTINUE), SYSTEM_PORT, PORT_START,
    OFF_ON(0x01, "Unknown"), OFF_ON(0x02, "Unknown"), OFF_ON(0x04, "Unknown"), OFF_ON(0x08, "Unknown"), HIGH_UNKNOWN,
    LIST_END,
};
const InputPortTemplate input_ports_outzone[] = {
    VBLANK_PORT, PLAYERS, DSWA_LOW(OFF_ON(0x01, "Unused")), COINS_WORLD,
    DSWB(OUTZONE_BONUS, LIVES_DEMONWLD, INVULNERABLE, OFF_ON(0x80, "Unused")), SYSTEM_PORT, PORT_START,
    TERRITORY_SIX(0x07), OFF_ON(0x08, "Unknown"), LIST_END,
};
const InputPortTemplate input_ports_vimana[] = {
    VBLANK_PORT, PLAYERS, DSWA_LOW(OFF_ON(0x01, "Unused")), COINS_WORLD,
    DSWB(VIMANA_BONUS, LIVES_TRUXTON, INVULNERABLE, CONTINUE), SYSTEM_PORT, PORT_START, TERRITORY_SIX(0x0F), LIST_END,
};
// Equal to input_ports_vimana except that the four coinage bits become single switches.
const InputPortTemplate input_ports_vimanan[] = {
    VBLANK_PORT, PLAYERS, DSWA_LOW(OFF_ON(0x01, "Unused")), FOUR_SWITCHES("Unused"),
    DSWB(VIMANA_BONUS, LIVES_TRUXTON, INVULNERABLE, CONTINUE), SYSTEM_PORT, PORT_START, TERRITORY_SIX(0x0F), LIST_END,
};

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Two files interleaved byte by byte. Each takes every other byte and so spans twice its length:
// two files of 0x20000 fill 0x40000. The flag travels inside the length argument, and g must be a
// string literal because the file name is built by joining literals.
#define PAIR(g, n0, n1, at, len) ROM_LOAD(g ".81." n0, at, (len) | ALT, 0), ROM_LOAD(g ".81." n1, (at) + 1, (len) | ALT, 0)
#define PROGRAM_256K(g) ROM_REGION(0x40000, MEMREGION_CPU1), PAIR(g, "0", "1", 0x00000, 0x20000)
// The first pair fills 0x00000-0x0FFFF and the second 0x40000-0x7FFFF; nothing is loaded between
// them.
#define PROGRAM_512K(g)                                                                                       \
    ROM_REGION(0x80000, MEMREGION_CPU1), PAIR(g, "0", "1", 0x00000, 0x8000), PAIR(g, "2", "3", 0x40000, 0x20000)
// The region spans the Z80's whole 64K, with the file at the bottom under the ROM rows. Fire Shark
// and Vimana load one too, though their machines have no processor to run it.
#define SOUND(g, len) ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, len, 0)
// Lays the files end to end, so len has to equal the plane spacing of the layout: 0x20000 for
// planar8, 0x10000 for planar16. The region argument is the text in the file name, code the region
// it fills.
#define FOUR(g, region, code, len)                                                                            \
    ROM_REGION(4 * (len), (code) | DISPOSE), ROM_LOAD(g "." region ".0", 0, len, 0),                         \
        ROM_LOAD(g "." region ".1", len, len, 0), ROM_LOAD(g "." region ".2", 2 * (len), len, 0),              \
        ROM_LOAD(g "." region ".3", 3 * (len), len, 0)
#define TWO(g, region, code, len)                                                                             \
    ROM_REGION(2 * (len), (code) | DISPOSE), ROM_LOAD(g "." region ".0", 0, len, 0),                         \
        ROM_LOAD(g "." region ".1", len, len, 0)
#define GFX_128K(g) FOUR(g, "89", MEMREGION_GFX1, 0x20000), FOUR(g, "8a", MEMREGION_GFX2, 0x20000)
#define PROMS_TWO(g)                                                                                          \
    ROM_REGION(0x40, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x00, 0x20, 0), ROM_LOAD(g ".91.1", 0x20, 0x20, 0)

// The second graphics region takes files of 0x10000, as planar16 expects, and the four PROMs add
// up to 0x240 bytes.
#define RALLYBIK_ROMS(g)                                                                                      \
    PROGRAM_512K(g), SOUND(g, 0x4000), FOUR(g, "89", MEMREGION_GFX1, 0x20000),                                \
        FOUR(g, "8a", MEMREGION_GFX2, 0x10000), ROM_REGION(0x240, MEMREGION_PROMS),                           \
        ROM_LOAD(g ".91.0", 0x000, 0x100, 0), ROM_LOAD(g ".91.1", 0x100, 0x100, 0),                            \
        ROM_LOAD(g ".91.2", 0x200, 0x20, 0), ROM_LOAD(g ".91.3", 0x220, 0x20, 0), ROM_LIST_END()
#define TRUXTON_ROMS(g) PROGRAM_256K(g), SOUND(g, 0x8000), GFX_128K(g), ROM_LIST_END()
#define ZEROWING_ROMS(g) PROGRAM_512K(g), SOUND(g, 0x8000), GFX_128K(g), ROM_LIST_END()
// The processor's program words are big-endian byte pairs: the file of high
// bytes fills the even bytes (an alternate load at offset 1 lands at 0).
#define DEMONWLD_ROMS(g)                                                                                      \
    PROGRAM_256K(g), SOUND(g, 0x8000), ROM_REGION(0x10000, MEMREGION_CPU3),                                   \
        ROM_LOAD(g ".83.0", 0x0001, 0x800 | ALT, 0), ROM_LOAD(g ".83.1", 0x0000, 0x800 | ALT, 0), GFX_128K(g), \
        PROMS_TWO(g), ROM_LIST_END()
#define FIRESHRK_ROMS(g) PROGRAM_512K(g), SOUND(g, 0x8000), GFX_128K(g), ROM_LIST_END()
// The two files of 0x80000 suit paired8 in outzone_gfx; the four of 0x20000 suit planar8.
#define OUTZONE_ROMS(g)                                                                                       \
    PROGRAM_256K(g), SOUND(g, 0x8000), TWO(g, "89", MEMREGION_GFX1, 0x80000),                                 \
        FOUR(g, "8a", MEMREGION_GFX2, 0x20000), ROM_LIST_END()
#define VIMANA_ROMS(g)                                                                                        \
    PROGRAM_256K(g), SOUND(g, 0x8000), FOUR(g, "89", MEMREGION_GFX1, 0x20000),                                \
        TWO(g, "8a", MEMREGION_GFX2, 0x80000), PROMS_TWO(g), ROM_LIST_END()

// The string becomes the prefix of each file name, as in "rallybik.81.0". The array must be called
// rom_ plus the game's short name, because VORN_GAME builds that identifier.
const RomModule rom_rallybik[] = {RALLYBIK_ROMS("rallybik")};
const RomModule rom_truxton[] = {TRUXTON_ROMS("truxton")};
const RomModule rom_hellfire[] = {TRUXTON_ROMS("hellfire")};
const RomModule rom_zerowing[] = {ZEROWING_ROMS("zerowing")};
const RomModule rom_demonwld[] = {DEMONWLD_ROMS("demonwld")};
const RomModule rom_fireshrk[] = {FIRESHRK_ROMS("fireshrk")};
const RomModule rom_samesame[] = {FIRESHRK_ROMS("samesame")};
const RomModule rom_outzone[] = {OUTZONE_ROMS("outzone")};
const RomModule rom_outzonep[] = {OUTZONE_ROMS("outzonep")};
const RomModule rom_vimana[] = {VIMANA_ROMS("vimana")};
const RomModule rom_vimana2[] = {VIMANA_ROMS("vimana2")};
const RomModule rom_vimanan[] = {VIMANA_ROMS("vimanan")};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

constexpr uint32_t ROT = 6;

// Derives the entry, its short name and its ROM list from name, so those can't drift apart, while
// machine and ports are chosen separately. The extern gives the const object external linkage,
// which a const at namespace scope would otherwise lack.
#define VORN_GAME(parent, name, year, desc, maker, machine, ports, flags)                                     \
    extern const GameEntry driver_##name = {"toaplan1", parent, #name, desc, year, maker, &machine_##machine,   \
                                            input_ports_##ports, nullptr, rom_##name, flags};

// Each parent is defined before its clones, which take its address. Clones reuse the parent's
// machine, and samesame and vimanan bring input lists of their own. The GAME_SILENT entries are
// those on the two machines without a Z80.
VORN_GAME(&driver_root, rallybik, "1988", "Rally Bike / Dash Yarou", "[Toaplan] Taito Corporation", rallybik,
          rallybik, ROT)
VORN_GAME(&driver_root, truxton, "1988", "Truxton / Tatsujin", "[Toaplan] Taito Corporation", truxton, truxton, ROT)
VORN_GAME(&driver_root, hellfire, "1989", "Hellfire", "Toaplan (Taito license)", hellfire, hellfire, 0)
VORN_GAME(&driver_root, zerowing, "1989", "Zero Wing", "Toaplan", zerowing, zerowing, 0)
VORN_GAME(&driver_root, demonwld, "1989", "Demon's World / Horror Story", "Toaplan (Taito license)", demonwld,
          demonwld, 0)
VORN_GAME(&driver_root, fireshrk, "1990", "Fire Shark", "Toaplan", fireshrk, fireshrk, ROT | GAME_SILENT)
VORN_GAME(&driver_fireshrk, samesame, "1989", "Same! Same! Same!", "Toaplan", fireshrk, samesame, ROT | GAME_SILENT)
VORN_GAME(&driver_root, outzone, "1990", "Out Zone", "Toaplan", outzone, outzone, ROT)
VORN_GAME(&driver_outzone, outzonep, "1990", "Out Zone (bootleg)", "bootleg", outzone, outzone, ROT)
VORN_GAME(&driver_root, vimana, "1991", "Vimana (set 1)", "Toaplan", vimana, vimana, ROT | GAME_SILENT)
VORN_GAME(&driver_vimana, vimana2, "1991", "Vimana (set 2)", "Toaplan", vimana, vimana, ROT | GAME_SILENT)
VORN_GAME(&driver_vimana, vimanan, "1991", "Vimana (Nova Apparate GMBH & Co)",
          "Toaplan (Nova Apparate GMBH & Co license)", vimana, vimanan, ROT | GAME_SILENT)

#undef VORN_GAME
