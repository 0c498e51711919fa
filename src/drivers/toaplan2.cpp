// The second-generation Toaplan boards: a 68000 at 10 or 16 MHz with one or
// two tile-and-sprite video controllers and 2,048 colours, and a sound
// section that differs by game: a Z80 with a YM3812 (Pipi & Bibis,
// Whoopee), a YM2151 and an OKIM6295 driven by the 68000, or a sound
// controller that is not emulated, whose status port is simulated.
#include "drivers/toaplan2.h"

#include "boardlogic/toaplan2.h"
#include "boardvideo/toaplan2.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// A controller's four ports at v (its data port reads; the control port's
// read of input port 0, where there is one, is INPUT0).
#define VDP_READS(n, v) {v + 4, v + 7, toaplan2_##n##_data_r}
// The digit n is pasted into the handler names, so it has to be a literal 0 or 1. Range ends are
// inclusive: with v = 0x140000 the layer select is the word at 0x140000, data the two words at
// 0x140004 to 0x140007, control select the word at 0x140008 and control the word at 0x14000C.
#define VDP_WRITES(n, v)                                                                                    \
    {v, v + 1, toaplan2_##n##_layer_select_w}, {v + 4, v + 7, toaplan2_##n##_data_w},                       \
        {v + 8, v + 9, toaplan2_##n##_control_select_w}, {v + 0xC, v + 0xD, toaplan2_##n##_control_w}
// Shares its address with the control write of VDP_WRITES, which works because reads and writes
// have separate tables. Port 0 carries the vertical blank bit, see VBLANK_PORT, so a game can poll
// it here.
#define INPUT0(v) {v + 0xC, v + 0xD, read_input_port_0_r}
// 0x1000 bytes are 2,048 words, one for each of the machine's 2,048 colours, so this size and
// total_colors have to change together.
#define PALETTE_READ(p) {p, p + 0xFFF, read_palette_ram_word_r}
#define PALETTE_WRITE(p) {p, p + 0xFFF, palette_ram_xbgr555_word_w, &palette_ram}
// Here n counts the PORT_START entries of the game's input list from 0. Moving or inserting a port
// in a list therefore means renumbering the PORT entries of the maps that go with it.
#define PORT(n, a) {a, a + 1, read_input_port_##n##_r}
#define COIN(a) {a, a + 1, toaplan2_coin_w}
#define TOGGLE(a) {a, a + 1, toaplan2_toggle_r}
#define SHARED16_READ(a) {a, a + 0xFFF, toaplan2_shared_ram_r}
// The last two members hand over the addresses of a pointer and a size, which tie the range to the
// RAM that the handlers work on. The matching read range gives just the handler.
#define SHARED16_WRITE(a) {a, a + 0xFFF, toaplan2_shared_ram_w, &toaplan2_shared_ram16, &toaplan2_shared_ram16_size}
// A status word at s and 0x400 bytes of shared RAM in the last quarter of the 0x1000-byte block.
// With s = 0x21F000 the RAM is 0x21FC00 to 0x21FFFF, and the gap between the two is free for other
// entries, such as input ports 4 and 5 at 0x21F004 and 0x21F006.
#define SUB_READS(s) {s, s + 1, toaplan2_snd_status_r}, {s + 0xC00, s + 0xFFF, toaplan2_snd_ram_byte_r}
// The RAM here is reached through toaplan2_shared_ram, a different pointer from the
// toaplan2_shared_ram16 of SHARED16_WRITE, so a board can use both macros at once.
#define SUB_WRITES(s) {s, s + 1, toaplan2_snd_command_w}, {s + 0xC00, s + 0xFFF, toaplan2_snd_ram_byte_w, &toaplan2_shared_ram}

// Serves both Teki Paki and Whoopee. Teki Paki's 0x20000-byte program is the first ROM range,
// while Whoopee's 0x40000 bytes fill both. The port addresses do not follow the port numbers: the
// two switch banks, ports 4 and 5, come before the coin and start port 3.
const ReadRange tekipaki_readmem[] = {
    {0x000000, 0x01FFFF, MAP_ROM}, {0x020000, 0x03FFFF, MAP_ROM}, {0x080000, 0x082FFF, MAP_BANK1},
    PALETTE_READ(0x0C0000), VDP_READS(0, 0x140000), INPUT0(0x140000), PORT(1, 0x180050), PORT(2, 0x180060),
    PORT(3, 0x180020), PORT(4, 0x180000), PORT(5, 0x180010), {0x180030, 0x180031, tekipaki_sound_status_r}, {},
};
// The ROM and bank ranges are repeated from the read table, as the two tables are separate; a
// change to the memory layout has to be made in both. The empty entry ends the table.
const WriteRange tekipaki_writemem[] = {
    {0x000000, 0x01FFFF, MAP_ROM}, {0x020000, 0x03FFFF, MAP_ROM}, {0x080000, 0x082FFF, MAP_BANK1},
    PALETTE_WRITE(0x0C0000), VDP_WRITES(0, 0x140000), COIN(0x180040), {0x180070, 0x180071, tekipaki_sound_command_w},
    {},
};

// The joystick ports 1 and 2 and the dial ports 7 to 10 have no PORT entry here. The players'
// controls go through the ghox handlers for input and dials instead, and only ports 3 to 6 are
// read directly.
const ReadRange ghox_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0x080000, 0x083FFF, MAP_BANK1}, PALETTE_READ(0x0C0000), VDP_READS(0, 0x140000),
    INPUT0(0x140000), PORT(3, 0x180010), PORT(4, 0x180006), PORT(5, 0x180008), PORT(6, 0x18100C),
    {0x040000, 0x040001, ghox_p2_dial_r}, {0x100000, 0x100001, ghox_p1_dial_r}, {0x180000, 0x180001, ghox_dummy_r},
    {0x18000C, 0x18000D, ghox_p1_input_r}, {0x18000E, 0x18000F, ghox_p2_input_r},
    {0x180500, 0x180FFF, ghox_shared_ram_r}, {},
};
// The shared window is 0xB00 bytes long and ends at 0x180FFF, right below the coin word at
// 0x181000, so it cannot grow upwards without covering that word.
const WriteRange ghox_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0x080000, 0x083FFF, MAP_BANK1}, PALETTE_WRITE(0x0C0000), VDP_WRITES(0, 0x140000),
    COIN(0x181000), {0x180000, 0x180001, ghox_mcu_status_w},
    {0x180500, 0x180FFF, ghox_shared_ram_w, &toaplan2_shared_ram16, &toaplan2_shared_ram16_size}, {},
};

// Two controllers: number 0 at 0x300000 and number 1 at 0x500000. Input port 0 is read at the
// first one only.
const ReadRange dogyuun_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x103FFF, MAP_BANK1}, PALETTE_READ(0x400000), VDP_READS(0, 0x300000),
    INPUT0(0x300000), VDP_READS(1, 0x500000), PORT(1, 0x200010), PORT(2, 0x200014), PORT(3, 0x200018),
    PORT(4, 0x21F004), PORT(5, 0x21F006), TOGGLE(0x700000), SHARED16_READ(0x21E000), SUB_READS(0x21F000), {},
};
// Besides the two controllers and the sound section's RAM, the 68000 writes OKIM6295 commands
// directly at 0x200008. The read table has no matching status entry for that chip.
const WriteRange dogyuun_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x103FFF, MAP_BANK1}, PALETTE_WRITE(0x400000), VDP_WRITES(0, 0x300000),
    VDP_WRITES(1, 0x500000), COIN(0x20001C), SHARED16_WRITE(0x21E000), SUB_WRITES(0x21F000),
    {0x200008, 0x200009, OKIM6295_data_0_w}, {},
};

// Port 6, the territory setting, sits at 0x200008 after the two switch banks at 0x200004 and
// 0x200006, so this game's input list needs seven ports.
const ReadRange kbash_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x103FFF, MAP_BANK1}, PALETTE_READ(0x400000), VDP_READS(0, 0x300000),
    INPUT0(0x300000), PORT(1, 0x208010), PORT(2, 0x208014), PORT(3, 0x208018), PORT(4, 0x200004), PORT(5, 0x200006),
    PORT(6, 0x200008), TOGGLE(0x700000), {0x200000, 0x200001, kbash_snd_status_r}, {},
};
// The sound status handler takes two words on writes, 0x200000 to 0x200003, but only the first of
// them is mapped for reads.
const WriteRange kbash_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x103FFF, MAP_BANK1}, PALETTE_WRITE(0x400000), VDP_WRITES(0, 0x300000),
    COIN(0x20801C), {0x200000, 0x200003, kbash_snd_status_w}, {},
};

// Input port 0 can be read at two places, the controller's 0x20000C and 0x70000A. The YM2151
// status is read at 0x700016, the address that takes the chip's data on writes.
const ReadRange tatsujn2_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_BANK1}, {0x400000, 0x403FFF, MAP_BANK2},
    {0x500000, 0x50FFFF, MAP_BANK3}, PALETTE_READ(0x300000), VDP_READS(0, 0x200000), INPUT0(0x200000),
    {0x70000A, 0x70000B, read_input_port_0_r}, PORT(3, 0x700008), PORT(4, 0x700000), PORT(5, 0x700004),
    PORT(6, 0x700006), TOGGLE(0x600000), {0x700016, 0x700017, YM2151_status_0_r}, {},
};
const WriteRange tatsujn2_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_BANK1}, {0x400000, 0x403FFF, MAP_BANK2},
    {0x500000, 0x50FFFF, MAP_BANK3}, PALETTE_WRITE(0x300000), VDP_WRITES(0, 0x200000), COIN(0x70001E),
    {0x700014, 0x700015, YM2151_register_port_0_w}, {0x700016, 0x700017, YM2151_data_port_0_w}, {},
};

// The window at 0x190000 is 0x1000 bytes, or 0x800 words, while the Z80's RAM in sound_writemem is
// 0x800 bytes. The sizes thus match at one 68000 word for one Z80 byte, and have to stay in step.
const ReadRange pipibibs_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0x080000, 0x082FFF, MAP_BANK1}, PALETTE_READ(0x0C0000), VDP_READS(0, 0x140000),
    INPUT0(0x140000), PORT(1, 0x19C030), PORT(2, 0x19C034), PORT(3, 0x19C02C), PORT(4, 0x19C020), PORT(5, 0x19C024),
    PORT(6, 0x19C028), {0x190000, 0x190FFF, pipibibs_z80_ram_r}, {},
};
const WriteRange pipibibs_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM}, {0x080000, 0x082FFF, MAP_BANK1}, PALETTE_WRITE(0x0C0000), VDP_WRITES(0, 0x140000),
    COIN(0x19C01C), {0x190000, 0x190FFF, pipibibs_z80_ram_w, &toaplan2_shared_ram16, &toaplan2_shared_ram16_size},
    {},
};

// Bank 3 runs from 0x28F002 to 0x28FBFF, exactly the gap that SUB_READS leaves between its status
// word at 0x28F000 and its RAM at 0x28FC00. The input ports are therefore kept out of that block,
// at 0x200008 and 0x20000C.
const ReadRange fixeight_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x103FFF, MAP_BANK1}, {0x280000, 0x28DFFF, MAP_BANK2},
    {0x28F002, 0x28FBFF, MAP_BANK3}, {0x500000, 0x501FFF, MAP_BANK4}, {0x502000, 0x5021FF, MAP_BANK5},
    {0x503000, 0x5031FF, MAP_BANK6}, {0x600000, 0x60FFFF, MAP_BANK7}, PALETTE_READ(0x400000),
    VDP_READS(0, 0x300000), INPUT0(0x300000), PORT(1, 0x200010), PORT(2, 0x200014), PORT(3, 0x200018),
    PORT(4, 0x200008), PORT(5, 0x20000C), TOGGLE(0x800000), SHARED16_READ(0x28E000), SUB_READS(0x28F000), {},
};
const WriteRange fixeight_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x103FFF, MAP_BANK1}, {0x280000, 0x28DFFF, MAP_BANK2},
    {0x28F002, 0x28FBFF, MAP_BANK3}, {0x500000, 0x501FFF, MAP_BANK4}, {0x502000, 0x5021FF, MAP_BANK5},
    {0x503000, 0x5031FF, MAP_BANK6}, {0x600000, 0x60FFFF, MAP_BANK7}, PALETTE_WRITE(0x400000),
    VDP_WRITES(0, 0x300000), COIN(0x20001C), SHARED16_WRITE(0x28E000), SUB_WRITES(0x28F000), {},
};

// The same addresses as Dogyuun's map, but with one controller and, in the write table, no
// OKIM6295.
const ReadRange vfive_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x103FFF, MAP_BANK1}, PALETTE_READ(0x400000), VDP_READS(0, 0x300000),
    INPUT0(0x300000), PORT(1, 0x200010), PORT(2, 0x200014), PORT(3, 0x200018), PORT(4, 0x21F004), PORT(5, 0x21F006),
    TOGGLE(0x700000), SHARED16_READ(0x21E000), SUB_READS(0x21F000), {},
};
const WriteRange vfive_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x103FFF, MAP_BANK1}, PALETTE_WRITE(0x400000), VDP_WRITES(0, 0x300000),
    COIN(0x20001C), SHARED16_WRITE(0x21E000), SUB_WRITES(0x21F000), {},
};

// The controller numbers run against the addresses: number 0 is at 0x500000 and number 1 at
// 0x300000. Input port 0 goes with the latter. Swapping the numbers would send each layer's data
// to the wrong controller's handlers.
const ReadRange batsugun_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_BANK1}, {0x210000, 0x21BBFF, MAP_BANK2},
    PALETTE_READ(0x400000), VDP_READS(0, 0x500000), VDP_READS(1, 0x300000), INPUT0(0x300000), PORT(1, 0x200010),
    PORT(2, 0x200014), PORT(3, 0x200018), PORT(4, 0x21F004), PORT(5, 0x21F006), TOGGLE(0x700000),
    SHARED16_READ(0x21E000), SUB_READS(0x21F000), {},
};
const WriteRange batsugun_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_BANK1}, {0x210000, 0x21BBFF, MAP_BANK2},
    PALETTE_WRITE(0x400000), VDP_WRITES(0, 0x500000), VDP_WRITES(1, 0x300000), COIN(0x20001C),
    SHARED16_WRITE(0x21E000), SUB_WRITES(0x21F000), {},
};

// Four player ports push the others up: ports 1 to 4 are the players, 5 the coins and starts, 6
// and 7 the switches and 8 the territory, which is read at the lowest address, 0x700000.
const ReadRange snowbro2_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_BANK1}, PALETTE_READ(0x400000), VDP_READS(0, 0x300000),
    INPUT0(0x300000), PORT(1, 0x70000C), PORT(2, 0x700010), PORT(3, 0x700014), PORT(4, 0x700018), PORT(5, 0x70001C),
    PORT(6, 0x700004), PORT(7, 0x700008), PORT(8, 0x700000), {0x600000, 0x600001, OKIM6295_status_0_r},
    {0x500002, 0x500003, YM2151_status_0_r}, {},
};
// The 68000 drives both sound chips itself. The word at 0x700030 selects the OKIM6295's bank,
// apart from the command word at 0x600000.
const WriteRange snowbro2_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_BANK1}, PALETTE_WRITE(0x400000), VDP_WRITES(0, 0x300000),
    COIN(0x700034), {0x600000, 0x600001, OKIM6295_data_0_w}, {0x700030, 0x700031, snowbro2_oki_bank_w},
    {0x500000, 0x500001, YM2151_register_port_0_w}, {0x500002, 0x500003, YM2151_data_port_0_w}, {},
};

// The Z80 of Pipi & Bibis and Whoopee: its RAM is the 68000's window.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {0xE000, 0xE000, YM3812_status_0_r}, {}};
// The RAM range passes on toaplan2_shared_ram16 and its size, so the 68000's side and the Z80 work
// on the same memory. The YM3812 has its address port at 0xE000, where the status is also read,
// and its data port at 0xE001.
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM, &toaplan2_shared_ram16, &toaplan2_shared_ram16_size},
    {0xE000, 0xE000, YM3812_address_0_w}, {0xE001, 0xE001, YM3812_data_0_w}, {}};

// Two planes per 16-bit word (bytes interleaved), the other two in the
// region's second half; a 16 x 16 element is four 8 x 8 quarters.
constexpr GraphicsLayout make_layout(int size) {
    // Offsets are counted in bits. An 8 x 8 quarter is eight rows of 16 bits, two planes of 8
    // pixels each, or 128 bits in each half of the region. The quarters of a 16 x 16 element
    // follow in the order top left, top right, bottom left, bottom right, at bits 0, 128, 256 and
    // 384.
    GraphicsLayout l;
    l.width = uint16_t(size);
    l.height = uint16_t(size);
    // An element takes bits from both halves, so the count comes from half the region. A
    // 0x100000-byte region has 0x400000 bits in each half, which gives 8,192 elements of 512 bits
    // or 32,768 of 128.
    l.total = gfx_fraction(1, 2);
    l.planes = 4;
    // Planes 0 and 1 come from the second half of the region and planes 2 and 3 from the first. In
    // each pair the 8 picks the second byte of the 16-bit row and the 0 the first.
    l.planeoffset[0] = gfx_fraction(1, 2, 8);
    l.planeoffset[1] = gfx_fraction(1, 2, 0);
    l.planeoffset[2] = 8;
    l.planeoffset[3] = 0;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = 16 * i;
        // Only the large size needs the second eight offsets. Example for x = 9, y = 10: 128 + 1
        // plus 256 + 32 is 417, which is quarter 3 (384), row 2 (32), pixel 1.
        if (size == 16) {
            l.xoffset[i + 8] = 128 + i;
            l.yoffset[i + 8] = 256 + 16 * i;
        }
    }
    // The distance from one element to the next within a half: four quarters of 128 bits, or just
    // one.
    l.charincrement = size == 16 ? 512 : 128;
    return l;
}
// Both layouts read the same data, so 8 x 8 elements 4n to 4n + 3 are the quarters of 16 x 16
// element n.
constexpr GraphicsLayout tilelayout = make_layout(16);
constexpr GraphicsLayout spritelayout = make_layout(8);

// Four planes give 16 colours per set: 128 sets for the tiles reach all 2,048 palette entries, 64
// sets for the sprites the first 1,024. The position in this table is the number of the decoded
// set, tiles 0 and sprites 1.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tilelayout, 0, 128}, {int(MEMREGION_GFX1), 0, &spritelayout, 0, 64}, {}};
// Adds the second controller's tiles and sprites as sets 2 and 3, leaving 0 and 1 as in the single
// table. A machine using it needs a ROM list with a MEMREGION_GFX2, as Dogyuun and Batsugun have.
const GraphicsDecodeEntry gfxdecodeinfo_dual[] = {
    {int(MEMREGION_GFX1), 0, &tilelayout, 0, 128}, {int(MEMREGION_GFX1), 0, &spritelayout, 0, 64},
    {int(MEMREGION_GFX2), 0, &tilelayout, 0, 128}, {int(MEMREGION_GFX2), 0, &spritelayout, 0, 64}, {}};

// One chip at the same 3.5 MHz clock as the Z80 in machine(). Its interrupt output is passed to
// toaplan2_sound_irq.
const YM3812Config ym3812_interface = {1, 3500000, {100}, {toaplan2_sound_irq}};
// The two output channels are packed into one number, the right one in the upper 16 bits and the
// left one in the lower. Within each half the pan is above the low byte and the level of 45 is in
// it. The null entries mean that no callbacks are given.
const YM2151Config ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 45) << 16 | (MIXER_PAN_LEFT << 8 | 45)}, {nullptr}, {nullptr}};
// Samples are taken from MEMREGION_SOUND1, so the ROM list of a YM2151_OKI machine has to load
// that region.
const OKIM6295Config okim6295_interface = {1, {22050}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {47}};

// Selects the sound slots in machine(). The first value gives a mono board; both others give a
// stereo one with the YM2151 in slot 0.
enum Sound { YM3812_ONLY, YM2151_ONLY, YM2151_OKI };

// Builds the description that the boards have in common and leaves the members it does not set at
// their defaults. The flag dual has to agree with the maps: it switches the graphics table and the
// video start, stop and end-of-frame functions together.
constexpr MachineDescription machine(int clock, const ReadRange* reads, const WriteRange* writes,
                                     void (*init)(), bool dual, Sound sound, bool z80 = false) {
    MachineDescription m;
    // The 68000 takes toaplan2_interrupt once per frame. The null pointers after the memory maps
    // are for tables and data this board does not use.
    m.cpu[0] = CpuSlot{CPU_M68000, clock, reads, writes, nullptr, nullptr, toaplan2_interrupt, 1, nullptr, 0, nullptr};
    // The Z80 gets no interrupt per frame; the count is 0. The sound interrupt callback is the one
    // in ym3812_interface.
    if (z80)
        m.cpu[1] = CpuSlot{CPU_Z80, 3500000, sound_readmem, sound_writemem, nullptr, nullptr, interrupt_gen_none, 0,
                           nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // With two processors a frame is cut into 10 turns, so that neither waits long for what the
    // other puts in shared RAM. At 10 MHz and 60 frames a turn is about 16,667 cycles for the
    // 68000 and 5,833 for the Z80. One processor alone needs no such split.
    m.cpu_slices_per_frame = z80 ? 10 : 1;
    m.init_machine = init;
    m.screen_width = 512;
    m.screen_height = 512;
    // Both ends are included, so 320 x 240 pixels are shown of the 512 x 512 bitmap.
    m.visible_area = {0, 319, 0, 239};
    m.gfxdecodeinfo = dual ? gfxdecodeinfo_dual : gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    // The end-of-frame, start and stop functions have to be chosen as a set, since they work on
    // the same video state for one or two controllers.
    m.vh_eof_callback = dual ? toaplan2_end_of_frame_dual : toaplan2_end_of_frame;
    m.vh_start = dual ? toaplan2_video_start_dual : toaplan2_video_start;
    m.vh_stop = dual ? toaplan2_video_stop_dual : toaplan2_video_stop;
    // Set for dual boards too. A machine with two controllers therefore has to go through
    // with_update to get its own drawing function.
    m.vh_update = toaplan2_draw_screen;
    if (sound == YM3812_ONLY) {
        m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    } else {
        m.sound_attributes = SOUND_STEREO;
        m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
        // The OKIM6295 takes slot 1 and the YM2151 keeps slot 0 either way.
        if (sound == YM2151_OKI) m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    }
    return m;
}

// Takes the description by value, so the change is made on a copy and the result can be used
// directly as an initializer.
constexpr MachineDescription with_update(MachineDescription m, void (*update)(Bitmap*, int32_t)) {
    m.vh_update = update;
    return m;
}

}  // namespace

MachineDescription machine_tekipaki =
    machine(10000000, tekipaki_readmem, tekipaki_writemem, toaplan2_init_a5, false, YM3812_ONLY);
MachineDescription machine_ghox = machine(10000000, ghox_readmem, ghox_writemem, toaplan2_init_a5, false, YM2151_ONLY);
// Two controllers, so the common drawing function is replaced by one for this game. Batsugun does
// the same with another function, as the two games combine the controllers' pictures separately.
MachineDescription machine_dogyuun = with_update(
    machine(16000000, dogyuun_readmem, dogyuun_writemem, toaplan2_init_ff, true, YM2151_OKI), dogyuun_draw_screen);
MachineDescription machine_kbash = machine(16000000, kbash_readmem, kbash_writemem, toaplan2_init_a5, false, YM2151_OKI);
MachineDescription machine_tatsujn2 =
    machine(16000000, tatsujn2_readmem, tatsujn2_writemem, toaplan2_init_ff, false, YM2151_OKI);
// This machine and Whoopee's are the two that pass true for the Z80, which adds the second
// processor and the 10 turns per frame.
MachineDescription machine_pipibibs =
    machine(10000000, pipibibs_readmem, pipibibs_writemem, pipibibs_init, false, YM3812_ONLY, true);
// Combines Teki Paki's 68000 maps with the Z80 and the start function of Pipi & Bibis. The 68000
// has no window on the Z80's RAM here; it uses the command word at 0x180070 and the status word at
// 0x180030.
MachineDescription machine_whoopee =
    machine(10000000, tekipaki_readmem, tekipaki_writemem, pipibibs_init, false, YM3812_ONLY, true);
MachineDescription machine_fixeight =
    machine(16000000, fixeight_readmem, fixeight_writemem, toaplan2_init_ff, false, YM2151_ONLY);
MachineDescription machine_vfive = machine(10000000, vfive_readmem, vfive_writemem, toaplan2_init_ff, false, YM2151_ONLY);
MachineDescription machine_batsugun = with_update(
    machine(16000000, batsugun_readmem, batsugun_writemem, toaplan2_init_ff, true, YM2151_ONLY), batsugun_draw_screen);
MachineDescription machine_snowbro2 =
    machine(16000000, snowbro2_readmem, snowbro2_writemem, toaplan2_init_a5, false, YM2151_OKI);

// ---------------------------------------------------------------------------
// Input ports (active high)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;

// An entry that extends the dial entry right before it, so it has to follow that entry directly.
// The limits go in the places where an ordinary entry has its mask and default, and the
// sensitivity and key step are packed into the type.
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t step) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}
}  // namespace

#define UNKNOWN(m) bit(m, 0x0000, IPT_UNKNOWN)
// The "On" value is the mask itself, so this suits a single switch bit. OFF_ON(0x02, ...) gives
// 0x00 for off, the default, and 0x02 for on.
#define OFF_ON(m, name) label(m, 0x00, name), choice(0x00, "Off"), choice(m, "On")
// Has to open each list, because INPUT0 reads port 0. The bit and the unknown rest, 0x0001 and
// 0xFFFE, cover the full 16-bit word.
#define VBLANK_PORT PORT_START, bit(0x0001, 0x0000, IPT_VBLANK), UNKNOWN(0xFFFE)
// The player flag pl is joined to the directions and the first two buttons but not to b3. A caller
// has to pass the complete type for bit 0x40, such as IPT_BUTTON3 | P2, or another input like
// IPT_START3.
#define PLAYER(pl, b3)                                                                                        \
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x00, IPT_JOYSTICK_DOWN | (pl)),         \
        bit(0x04, 0x00, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | (pl)),              \
        bit(0x10, 0x00, IPT_BUTTON1 | (pl)), bit(0x20, 0x00, IPT_BUTTON2 | (pl)), bit(0x40, 0x00, b3),       \
        UNKNOWN(0xFF80)
#define PLAYERS PLAYER(0, IPT_UNKNOWN), PLAYER(P2, IPT_UNKNOWN)
#define PLAYERS3 PLAYER(0, IPT_BUTTON3), PLAYER(P2, IPT_BUTTON3 | P2)
#define SYSTEM_PORT                                                                                           \
    PORT_START, bit(0x01, 0x00, IPT_COIN3), bit(0x02, 0x00, IPT_TILT), bit(0x04, 0x00, IPT_SERVICE1),        \
        bit(0x08, 0x00, IPT_COIN1), bit(0x10, 0x00, IPT_COIN2), bit(0x20, 0x00, IPT_START1),                 \
        bit(0x40, 0x00, IPT_START2), UNKNOWN(0xFF80)
// The argument is the setting for bit 0x01, which differs by game. The macro fills bits 0x02 to
// 0x08 and a COINS macro has to follow for 0x30 and 0xC0. Demo Sounds is inverted: a clear bit
// means on.
#define DSW1_LOW(...)                                                                                         \
    __VA_ARGS__, OFF_ON(0x02, "Flip Screen"), label(0x04, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS),               \
        keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x04, "On"), label(0x08, 0x00, "Demo Sounds"),           \
        choice(0x08, "Off"), choice(0x00, "On")
// Each slot has two bits of its own. A switch value of 0x60 is 0x20 for Coin A, 3 coins for 1
// credit, and 0x40 for Coin B, 1 coin for 3 credits.
#define COINS_WORLD                                                                                           \
    label(0x30, 0x00, "Coin A"), choice(0x30, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"),         \
        choice(0x10, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), label(0xC0, 0x00, "Coin B"),      \
        choice(0x00, "1 Coin/2 Credits"), choice(0x40, "1 Coin/3 Credits"), choice(0x80, "1 Coin/4 Credits"), \
        choice(0xC0, "1 Coin/6 Credits")
// Both slots have the same rates; the Coin B values are the Coin A values shifted left by two
// bits, for example 0x20 and 0x80 for 2 coins and 1 credit.
#define COINS_US                                                                                              \
    label(0x30, 0x00, "Coin A"), choice(0x20, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),          \
        choice(0x30, "2 Coins/3 Credits"), choice(0x10, "1 Coin/2 Credits"), label(0xC0, 0x00, "Coin B"),    \
        choice(0x80, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"), choice(0xC0, "2 Coins/3 Credits"), \
        choice(0x40, "1 Coin/2 Credits")
// The values are not in order of difficulty: 0x00, the default, is Medium and 0x01 is Easy.
#define DIFFICULTY                                                                                            \
    label(0x03, 0x00, "Difficulty"), choice(0x01, "Easy"), choice(0x00, "Medium"), choice(0x02, "Hard"),      \
        choice(0x03, "Hardest")
// The four values have to be 0x00, 0x04, 0x08 and 0x0C, in the order wanted in the menu. The
// default is 0x00, wherever it stands in that order.
#define BONUS(v0, n0, v1, n1, v2, n2, v3, n3)                                                                 \
    label(0x0C, 0x00, "Bonus Life"), choice(v0, n0), choice(v1, n1), choice(v2, n2), choice(v3, n3)
// Also used by Dogyuun, Truxton II, Pipi & Bibis, Whoopee and Batsugun, so a change here reaches
// them as well. Knuckle Bash and Snow Bros. 2 have their own lists, as their values mean other
// counts.
#define LIVES_GHOX label(0x30, 0x00, "Lives"), choice(0x30, "1"), choice(0x20, "2"), choice(0x00, "3"), choice(0x10, "5")
#define INVULNERABLE                                                                                          \
    label(0x40, 0x00, "Invulnerability", IPF_CHEAT_ONLY), choice(0x00, "Off"), choice(0x40, "On")
#define CONTINUE label(0x80, 0x00, "Allow Continue"), choice(0x80, "No"), choice(0x00, "Yes")
#define CONTINUE_MODE label(0x01, 0x00, "Continue Mode"), choice(0x00, "Normal"), choice(0x01, "Discount")
// Starts a port of its own. The argument is the default value: 0x06, Europe, for Pipi & Bibis and
// 0x00, Japan, for Whoopee.
#define TERRITORY_PIPIBIBS(def)                                                                               \
    PORT_START, label(0x07, def, "Territory"), choice(0x06, "Europe"), choice(0x04, "USA"), choice(0x00, "Japan"), \
        choice(0x02, "Hong Kong"), choice(0x03, "Taiwan"), choice(0x01, "Asia"),                              \
        choice(0x07, "Europe (Nova Apparate GMBH & Co)"), choice(0x05, "USA (Romstar)"), UNKNOWN(0xF8)
// A complete port including its PORT_START, so a list must not put another one before it.
#define PIPIBIBS_DSW2                                                                                         \
    PORT_START, DIFFICULTY,                                                                                   \
        BONUS(0x04, "150K, every 200K", 0x00, "200K, every 300K", 0x08, "200K", 0x0C, "None"), LIVES_GHOX,     \
        INVULNERABLE, OFF_ON(0x80, "Unused")

// The territory is port 6, which has no PORT entry in tekipaki_readmem; that table reads ports 1
// to 5 directly. Its place in the list still matters to code that asks for it by number.
const InputPortTemplate input_ports_tekipaki[] = {
    VBLANK_PORT, PLAYERS, SYSTEM_PORT, PORT_START, DSW1_LOW(OFF_ON(0x01, "Unused")), COINS_WORLD, PORT_START,
    DIFFICULTY, OFF_ON(0x04, "Unused"), OFF_ON(0x08, "Unused"), OFF_ON(0x10, "Unused"), OFF_ON(0x20, "Unused"),
    label(0x40, 0x00, "Game Mode"), choice(0x00, "Normal"), choice(0x40, "Stop"), OFF_ON(0x80, "Unused"),
    PORT_START, label(0x0F, 0x02, "Territory"), choice(0x02, "Europe"), choice(0x01, "USA"), choice(0x00, "Japan"),
    choice(0x03, "Hong Kong"), choice(0x05, "Taiwan"), choice(0x04, "Korea"), choice(0x07, "USA (Romstar)"),
    choice(0x08, "Hong Kong (Honest Trading Co.)"), choice(0x06, "Taiwan (Spacy Co. Ltd)"), UNKNOWN(0xF0), LIST_END,
};
// After the territory come four dial ports, 7 to 10: the horizontal dials of players 1 and 2, then
// the vertical ones. Each dial covers 0 to 0xFF, with a key step of 15 for the horizontal pair and
// 0 for the vertical.
const InputPortTemplate input_ports_ghox[] = {
    VBLANK_PORT, PLAYERS, SYSTEM_PORT, PORT_START, DSW1_LOW(OFF_ON(0x01, "Unused")), COINS_WORLD, PORT_START,
    DIFFICULTY, BONUS(0x00, "100K, every 200K", 0x04, "100K, every 300K", 0x08, "100K", 0x0C, "None"), LIVES_GHOX,
    INVULNERABLE, OFF_ON(0x80, "Unused"), PORT_START, label(0x0F, 0x02, "Territory"), choice(0x02, "Europe"),
    choice(0x01, "USA"), choice(0x00, "Japan"), choice(0x04, "Korea"), choice(0x03, "Hong Kong (Honest Trading Co."),
    choice(0x05, "Taiwan"), choice(0x06, "Spain & Portugal (APM Electronics SA)"),
    choice(0x07, "Italy (Star Electronica SRL)"), choice(0x08, "UK (JP Leisure Ltd)"),
    choice(0x0A, "Europe (Nova Apparate GMBH & Co)"), choice(0x0D, "Europe (Taito Corporation Japan)"),
    choice(0x09, "USA (Romstar)"), choice(0x0B, "USA (Taito America Corporation)"),
    choice(0x0C, "USA (Taito Corporation Japan)"), choice(0x0E, "Japan (Taito Corporation)"), UNKNOWN(0xF0),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL), analog(0, 0xFF, 25, 15), PORT_START, bit(0xFF, 0x00, IPT_DIAL | P2),
    analog(0, 0xFF, 25, 15), PORT_START, bit(0xFF, 0x00, IPT_DIAL_V), analog(0, 0xFF, 15, 0), PORT_START,
    bit(0xFF, 0x00, IPT_DIAL_V | P2), analog(0, 0xFF, 15, 0), LIST_END,
};
// An alternative for bit 0x01, to be passed to DSW1_LOW in the same way as CABINET and
// CONTINUE_MODE.
#define PLAY_MODE label(0x01, 0x00, "Play Mode"), choice(0x00, "Coin Play"), choice(0x01, "Free Play")
#define CABINET label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail")

const InputPortTemplate input_ports_dogyuun[] = {
    VBLANK_PORT, PLAYERS3, SYSTEM_PORT, PORT_START, DSW1_LOW(PLAY_MODE), COINS_US, UNKNOWN(0xFF00), PORT_START,
    DIFFICULTY, BONUS(0x00, "200K", 0x04, "200K, 400K, 600K", 0x08, "400K", 0x0C, "None"), LIVES_GHOX, INVULNERABLE,
    CONTINUE, LIST_END,
};
// Lives defaults to 0x20, because that is 3 here while 0x00 is 2. The territory default of 0x0A is
// Europe; it is port 6, as the map expects.
const InputPortTemplate input_ports_kbash[] = {
    VBLANK_PORT, PLAYERS3, SYSTEM_PORT, PORT_START, DSW1_LOW(CONTINUE_MODE), COINS_WORLD, UNKNOWN(0xFF00),
    PORT_START, DIFFICULTY, BONUS(0x00, "100K, every 400K", 0x04, "100K", 0x08, "200K", 0x0C, "None"),
    label(0x30, 0x20, "Lives"), choice(0x30, "1"), choice(0x00, "2"), choice(0x20, "3"), choice(0x10, "4"),
    INVULNERABLE, CONTINUE, UNKNOWN(0xFF00), PORT_START, label(0x0F, 0x0A, "Territory"), choice(0x0A, "Europe"),
    choice(0x09, "USA"), choice(0x00, "Japan"), choice(0x03, "Korea"), choice(0x04, "Hong Kong"),
    choice(0x07, "Taiwan"), choice(0x06, "South East Asia"), choice(0x02, "Europe, USA (Atari License)"),
    choice(0x01, "USA, Europe (Atari License)"), UNKNOWN(0xFFF0), LIST_END,
};
// The game entries of FixEight and V-Five use this list too, so a change made for Truxton II shows
// up in all three games.
const InputPortTemplate input_ports_tatsujn2[] = {
    VBLANK_PORT, PLAYERS, SYSTEM_PORT, PORT_START, DSW1_LOW(CABINET), COINS_US, UNKNOWN(0xFF00), PORT_START,
    DIFFICULTY, BONUS(0x00, "300K, and 800K", 0x04, "300K, then every 800K", 0x08, "200K", 0x0C, "None"),
    LIVES_GHOX, INVULNERABLE, CONTINUE, LIST_END,
};
const InputPortTemplate input_ports_pipibibs[] = {
    VBLANK_PORT, PLAYERS, SYSTEM_PORT, PORT_START, DSW1_LOW(OFF_ON(0x01, "Unused")), COINS_WORLD, PIPIBIBS_DSW2,
    TERRITORY_PIPIBIBS(0x06), LIST_END,
};
const InputPortTemplate input_ports_whoopee[] = {
    VBLANK_PORT, PLAYERS, SYSTEM_PORT, PORT_START, DSW1_LOW(OFF_ON(0x01, "Unused")), COINS_US, PIPIBIBS_DSW2,
    TERRITORY_PIPIBIBS(0x00), LIST_END,
};
const InputPortTemplate input_ports_batsugun[] = {
    VBLANK_PORT, PLAYERS, SYSTEM_PORT, PORT_START, DSW1_LOW(CONTINUE_MODE), COINS_US, UNKNOWN(0xFF00), PORT_START,
    DIFFICULTY, BONUS(0x00, "1 Million", 0x04, "500K, then every 600K", 0x08, "1.5 Million", 0x0C, "None"),
    LIVES_GHOX, INVULNERABLE, CONTINUE, LIST_END,
};
// Bit 0x40 of the third and fourth player ports holds those players' start buttons, since
// SYSTEM_PORT has starts for two players only. The territory uses bits 0x1C00 of the last port,
// and 0x2000 and the unknown 0xC3FF complete the 16 bits.
const InputPortTemplate input_ports_snowbro2[] = {
    VBLANK_PORT, PLAYER(0, IPT_UNKNOWN), PLAYER(P2, IPT_UNKNOWN), PLAYER(IPF_PLAYER3, IPT_START3),
    PLAYER(IPF_PLAYER4, IPT_START4), SYSTEM_PORT, PORT_START, DSW1_LOW(CONTINUE_MODE), COINS_WORLD, PORT_START,
    DIFFICULTY, BONUS(0x04, "100K, every 500K", 0x00, "100K", 0x08, "200K", 0x0C, "None"), label(0x30, 0x00, "Lives"),
    choice(0x30, "1"), choice(0x20, "2"), choice(0x00, "3"), choice(0x10, "4"), INVULNERABLE,
    label(0x80, 0x00, "Maximum Players"), choice(0x80, "2"), choice(0x00, "4"), UNKNOWN(0xFF00), PORT_START,
    label(0x1C00, 0x0800, "Territory"), choice(0x0800, "Europe"), choice(0x0400, "USA"), choice(0x0000, "Japan"),
    choice(0x0C00, "Korea"), choice(0x1000, "Hong Kong"), choice(0x1400, "Taiwan"), choice(0x1800, "South East Asia"),
    choice(0x1C00, "Unused"), label(0x2000, 0x0000, "Show All Rights Reserved"), choice(0x0000, "No"),
    choice(0x2000, "Yes"), UNKNOWN(0xC3FF), LIST_END,
};

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
constexpr uint32_t WORD = LOADFLAG_WORD;
constexpr uint32_t NO_SWAP = LOADFLAG_WORD | LOADFLAG_NO_SWAP;
// Marks graphics regions that can be freed once they are decoded, as the game then draws from the
// decoded elements.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// Two byte-wide files form the 16-bit program: the first fills the even addresses and the second
// the odd ones. The region has to be twice len, for example two files of 0x10000 for Teki Paki's
// 0x20000. The name g is joined to the suffix as a string literal.
#define PAIR(g, len) ROM_LOAD(g ".81.0", 0, (len) | ALT, 0), ROM_LOAD(g ".81.1", 1, (len) | ALT, 0)
#define CPU1(size) ROM_REGION(size, MEMREGION_CPU1)
// The size has to be twice len. The layouts split the region at its half, so the first file then
// supplies planes 2 and 3 and the second planes 0 and 1.
#define GFX(g, region, code, size, flags, n, len)                                                             \
    ROM_REGION(size, (code) | DISPOSE), ROM_LOAD(g "." region ".0", 0, (len) | (flags), 0),                  \
        ROM_LOAD(g "." region ".1", len, (len) | (flags), 0)
// The size has to be four times len, which puts files 0 and 1 in the first half, planes 2 and 3,
// and files 2 and 3 in the second.
#define GFX4(g, region, code, size, len)                                                                      \
    ROM_REGION(size, (code) | DISPOSE), ROM_LOAD(g "." region ".0", 0, len, 0),                               \
        ROM_LOAD(g "." region ".1", len, len, 0), ROM_LOAD(g "." region ".2", 2 * (len), len, 0),              \
        ROM_LOAD(g "." region ".3", 3 * (len), len, 0)
#define SOUND1(g, size) ROM_REGION(size, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0, size, 0)

const RomModule rom_tekipaki[] = {CPU1(0x20000), PAIR("tekipaki", 0x10000),
                                  GFX("tekipaki", "89", MEMREGION_GFX1, 0x100000, 0, 2, 0x80000), ROM_LIST_END()};
const RomModule rom_ghox[] = {CPU1(0x40000), PAIR("ghox", 0x20000),
                              GFX("ghox", "89", MEMREGION_GFX1, 0x100000, 0, 2, 0x80000), ROM_LIST_END()};
const RomModule rom_dogyuun[] = {CPU1(0x80000), ROM_LOAD("dogyuun.81.0", 0, 0x80000 | WORD, 0),
                                 GFX("dogyuun", "89", MEMREGION_GFX1, 0x200000, WORD, 2, 0x100000),
                                 GFX("dogyuun", "8a", MEMREGION_GFX2, 0x400000, WORD, 2, 0x200000),
                                 SOUND1("dogyuun", 0x40000), ROM_LIST_END()};
// The USER1 file holds 0x7E00 bytes for 0x200 on, then the first 0x200.
const RomModule rom_kbash[] = {CPU1(0x80000), ROM_LOAD("kbash.81.0", 0, 0x80000 | NO_SWAP, 0),
                               GFX4("kbash", "89", MEMREGION_GFX1, 0x800000, 0x200000), SOUND1("kbash", 0x40000),
                               ROM_REGION(0x8000, MEMREGION_USER1), ROM_LOAD("kbash.9a.0", 0x200, 0x7E00, 0),
                               ROM_CONTINUE(0x0000, 0x0200), ROM_LIST_END()};
const RomModule rom_tatsujn2[] = {CPU1(0x80000), ROM_LOAD("tatsujn2.81.0", 0, 0x80000 | WORD, 0),
                                  GFX("tatsujn2", "89", MEMREGION_GFX1, 0x200000, 0, 2, 0x100000),
                                  SOUND1("tatsujn2", 0x80000), ROM_LIST_END()};
// The Z80's file is 0x8000 bytes, the ROM range of sound_readmem, but the region is 0x10000 to
// span the processor's whole address space.
#define PIPIBIBS_ROMS(g)                                                                                      \
    CPU1(0x40000), PAIR(g, 0x20000), ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0, 0x8000, 0),  \
        GFX(g, "89", MEMREGION_GFX1, 0x200000, 0, 2, 0x100000)
const RomModule rom_pipibibs[] = {PIPIBIBS_ROMS("pipibibs"), ROM_LIST_END()};
const RomModule rom_pipibibi[] = {PIPIBIBS_ROMS("pipibibi"), ROM_REGION(0x8000, MEMREGION_USER1),
                                  ROM_LOAD("pipibibi.9a.0", 0, 0x8000, 0), ROM_LIST_END()};
const RomModule rom_whoopee[] = {PIPIBIBS_ROMS("whoopee"), ROM_LIST_END()};
const RomModule rom_fixeight[] = {CPU1(0x80000), ROM_LOAD("fixeight.81.0", 0, 0x80000 | NO_SWAP, 0),
                                  GFX("fixeight", "89", MEMREGION_GFX1, 0x400000, 0, 2, 0x200000),
                                  SOUND1("fixeight", 0x40000), ROM_REGION(0x80, MEMREGION_USER1),
                                  ROM_LOAD("fixeight.9a.0", 0, 0x80, 0), ROM_LIST_END()};
const RomModule rom_vfive[] = {CPU1(0x80000), ROM_LOAD("vfive.81.0", 0, 0x80000 | WORD, 0),
                               GFX("vfive", "89", MEMREGION_GFX1, 0x200000, 0, 2, 0x100000), ROM_LIST_END()};
// The two controllers' regions differ in size. The same layouts serve both because the plane
// offsets and element count are fractions of the region.
const RomModule rom_batsugun[] = {CPU1(0x80000), ROM_LOAD("batsugun.81.0", 0, 0x80000 | WORD, 0),
                                  GFX("batsugun", "89", MEMREGION_GFX1, 0x200000, 0, 2, 0x100000),
                                  GFX4("batsugun", "8a", MEMREGION_GFX2, 0x400000, 0x100000),
                                  SOUND1("batsugun", 0x40000), ROM_LIST_END()};
// The files are of unequal size, so they are placed by hand. Files 0 and 1 add up to 0x180000,
// half of the 0x300000 region, which keeps the split between the plane pairs where the layouts
// look for it.
const RomModule rom_snowbro2[] = {CPU1(0x80000), ROM_LOAD("snowbro2.81.0", 0, 0x80000 | NO_SWAP, 0),
                                  ROM_REGION(0x300000, MEMREGION_GFX1 | DISPOSE),
                                  ROM_LOAD("snowbro2.89.0", 0x000000, 0x100000, 0),
                                  ROM_LOAD("snowbro2.89.1", 0x100000, 0x080000, 0),
                                  ROM_LOAD("snowbro2.89.2", 0x180000, 0x100000, 0),
                                  ROM_LOAD("snowbro2.89.3", 0x280000, 0x080000, 0), SOUND1("snowbro2", 0x80000),
                                  ROM_LIST_END()};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

constexpr uint32_t ROT = 6;

// The name selects driver_, rom_ and the short name string together, while machine and ports are
// given separately so that games can share them. The extern gives the constant external linkage,
// which a const at this level would otherwise lack. Note that year comes before desc in the macro
// but after it in the entry.
#define VORN_GAME(parent, name, year, desc, maker, machine, ports, init, flags)                               \
    extern const GameEntry driver_##name = {"toaplan2", parent, #name, desc, year, maker, &machine_##machine,   \
                                            input_ports_##ports, init, rom_##name, flags};

// A parent has to be defined above its variants, so pipibibs precedes pipibibi and whoopee, which
// point to driver_pipibibs. The start function is given here as well as in the machine; Snow Bros.
// 2 is the one entry whose function differs from its machine's.
VORN_GAME(&driver_root, tekipaki, "1991", "Teki Paki", "Toaplan", tekipaki, tekipaki, toaplan2_init_a5, GAME_SILENT)
VORN_GAME(&driver_root, ghox, "1991", "Ghox", "Toaplan", ghox, ghox, toaplan2_init_a5, ROT | GAME_SILENT)
VORN_GAME(&driver_root, dogyuun, "1991", "Dogyuun", "Toaplan", dogyuun, dogyuun, toaplan2_init_ff, ROT | GAME_SILENT)
VORN_GAME(&driver_root, kbash, "1993", "Knuckle Bash", "Toaplan", kbash, kbash, toaplan2_init_a5,
          GAME_SILENT | GAME_PREFERS_16BIT)
VORN_GAME(&driver_root, tatsujn2, "1992", "Truxton II / Tatsujin II (Japan)", "Toaplan", tatsujn2, tatsujn2,
          toaplan2_init_ff, ROT | GAME_BROKEN)
VORN_GAME(&driver_root, pipibibs, "1991", "Pipi & Bibis / Whoopee (Japan)", "Toaplan", pipibibs, pipibibs,
          pipibibs_init, 0)
VORN_GAME(&driver_pipibibs, pipibibi, "1991", "Pipi & Bibis / Whoopee (Japan) [bootleg ?]", "bootleg?", pipibibs,
          pipibibs, pipibibs_init, GAME_BROKEN)
VORN_GAME(&driver_pipibibs, whoopee, "1991", "Whoopee (Japan) / Pipi & Bibis (World)", "Toaplan", whoopee, whoopee,
          pipibibs_init, 0)
VORN_GAME(&driver_root, fixeight, "1992", "FixEight", "Toaplan", fixeight, tatsujn2, toaplan2_init_ff,
          ROT | GAME_BROKEN)
VORN_GAME(&driver_root, vfive, "1993", "V-Five", "Toaplan", vfive, tatsujn2, toaplan2_init_ff, ROT | GAME_SILENT)
VORN_GAME(&driver_root, batsugun, "1993", "Batsugun", "Toaplan", batsugun, batsugun, toaplan2_init_ff,
          ROT | GAME_SILENT | GAME_PREFERS_16BIT)
VORN_GAME(&driver_root, snowbro2, "1994", "Snow Bros. 2 - With New Elves", "[Toaplan] Hanafram", snowbro2, snowbro2,
          snowbro2_init, GAME_PREFERS_16BIT)

#undef VORN_GAME
