// The Scramble board and its conversions: a Z80 at 3.072 MHz taking an NMI
// every frame, the Galaxian video with blinking stars (on some boards a
// colour gradient), and the Scramble sound board (an audio Z80 with one or two
// AY-3-8910s); three conversions drive one AY-3-8910 from the game CPU, one
// runs a Signetics 2650. Game entries, machines, maps, graphics layouts, ROM
// lists, input ports and the small board handlers.
//
// Only scramble comes with a ROM list (names and lengths, no checksums). The
// other entries are listed but refuse to start with a message. The inits of
// scramble, scrambls, froggers, mars, devilfsh, newsin7 and hotshock and the
// board reads of triplep, knockout and mariner are not described and are left
// out (those addresses read as unmapped memory): those entries are flagged
// not working. hunchbks runs its game program on a Signetics 2650.
#include "drivers/scramble.h"

#include <cstdio>

#include "boardsound/scramble.h"
#include "boardvideo/galaxian.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/galaxian_layouts.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// ---------------------------------------------------------------------------
// Board handlers

void scramble_coin_meter_1_w(uint32_t, uint32_t data) { coin_meter_w(1, data); }
// The map's offset is dropped and the meter number is fixed here, so this handler can sit at
// whatever address a board uses: hotshock has it at 0x6000, next to meter 1 at 0x6002.
void scramble_coin_meter_2_w(uint32_t, uint32_t data) { coin_meter_w(2, data); }

// Bits 0-1 of port 1 and bits 1-2 of port 2 trade places on this board, and this half builds what
// the game reads at 0x7001. Bits 2-7 stay as port 1 has them; the two low bits come from port 2.
// With the default coinage 0x0E in port 2, (0x0E >> 1) & 3 gives 3, so bits 0 and 1 both read as
// set.
uint32_t ckongs_input_1_r(uint32_t) {
    return (read_input_port(1) & 0xFC) | ((read_input_port(2) >> 1) & 3);
}
// The other half of the exchange, read at 0x7002. Port 1's bits 0-1 land in bits 1-2, and the mask
// 0xF9 clears exactly those two bits of port 2 first. With lives at 0x02 and coinage at 0x0E, the
// result holds 0x04 | 0x08 = 0x0C in its low four bits. Change both handlers together, or a switch
// bit is lost or seen twice.
uint32_t ckongs_input_2_r(uint32_t) {
    return ((read_input_port(1) & 3) << 1) | (read_input_port(2) & 0xF9);
}

// 0x3000, 0x5000 and 0x7000 show what 0x1000 shows, through the CPU's own map.
uint32_t hunchbks_mirror_1000_r(uint32_t offset) { return mem_read_byte_a16(0x1000 + (offset & 0xFFF)); }
// The write goes back through the map instead of straight into RAM, so registers work from the
// mirrors too: 0x3210 becomes 0x1210 and reaches the sound latch. The redirected address lies in
// 0x1000-0x1FFF, where the map has no mirror entry, so the call cannot loop.
void hunchbks_mirror_1000_w(uint32_t offset, uint32_t data) { mem_write_byte_a16(0x1000 + (offset & 0xFFF), data); }

namespace {

// ---------------------------------------------------------------------------
// Maps

const ReadRange scramble_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4BFF, MAP_RAM},
    {0x4C00, 0x4FFF, generic_videoram_r},
    {0x5000, 0x507F, MAP_RAM},
    {0x7000, 0x7000, watchdog_kick_r},
    {0x7800, 0x7800, watchdog_kick_r},
    {0x8100, 0x8100, read_input_port_0_r},
    {0x8101, 0x8101, read_input_port_1_r},
    {0x8102, 0x8102, read_input_port_2_r},
    {},
};

// Shared head of the write maps that keep video at the Scramble addresses. The entries with
// pointers tie the video code's base pointers and sizes to these ranges, so a map that leaves one
// out gives the renderer no memory there. The 128 bytes at 0x5000 split into 64 of column
// attributes, 32 of sprites and 32 of bullets. The last entry has no trailing comma; the user of
// the macro adds it.
#define SCRAMBLE_VIDEO_WRITES                                                   \
    {0x0000, 0x3FFF, MAP_ROM}, {0x4000, 0x47FF, MAP_RAM},                       \
        {0x4800, 0x4BFF, generic_videoram_w, &videoram, &videoram_size},        \
        {0x5000, 0x503F, galaxian_column_attr_w, &galaxian_attributesram},      \
        {0x5040, 0x505F, MAP_RAM, &spriteram, &spriteram_size},                 \
        {0x5060, 0x507F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size}

// A sound command takes two writes: the byte goes into the latch at 0x8200, then the control write
// at 0x8201 signals the audio CPU. That CPU fetches the byte through an input port of its first
// AY-3-8910, so the latch has to be filled before the signal.
const WriteRange scramble_writemem[] = {
    SCRAMBLE_VIDEO_WRITES,
    {0x6801, 0x6801, irq_enable_latch_w},
    {0x6802, 0x6802, coin_meter_w},
    {0x6803, 0x6803, galaxian_gradient_enable_w},
    {0x6804, 0x6804, galaxian_stars_w},
    {0x6806, 0x6806, galaxian_flip_x_w},
    {0x6807, 0x6807, galaxian_flip_y_w},
    {0x8200, 0x8200, write_sound_latch1_w},
    {0x8201, 0x8201, scramble_sound_irq_w},
    {},
};

// The audio CPU has no address for the sound latch in this map, because the latch arrives through
// the AY-3-8910. As in the other maps, the empty last entry marks the end: the CPU slot receives
// just a pointer and no length, so a table without it would be read past its end.
const ReadRange scramble_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {},
};
// All 4 KB from 0x9000 go to one handler, so the address within the range reaches it as the offset
// argument. Shortening the range would drop some of the writes the game program can make.
const WriteRange scramble_sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x9FFF, scramble_filter_w},
    {},
};
// Each port number used here has a single bit set: 0x10 and 0x20 belong to chip 1, 0x40 and 0x80
// to chip 0. Reading returns the register that was last selected through the chip's address port.
const PortReadRange scramble_sound_readport[] = {
    {0x20, 0x20, AY8910_data_1_r},
    {0x80, 0x80, AY8910_data_0_r},
    {},
};
// An AY-3-8910 register access takes two steps, first the register number to the address port and
// then the value to the data port. For both chips the address port is the lower number of the pair
// here; the Frog and Hot Shocker tables reverse that for chip 0.
const PortWriteRange scramble_sound_writeport[] = {
    {0x10, 0x10, AY8910_address_1_w},
    {0x20, 0x20, AY8910_data_1_w},
    {0x40, 0x40, AY8910_address_0_w},
    {0x80, 0x80, AY8910_data_0_w},
    {},
};

// Frog: the Frogger sound board.
const ReadRange froggers_sound_readmem[] = {
    {0x0000, 0x17FF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};
// Compared with the Scramble sound map, RAM moves to 0x4000 and there is no filter range, so the
// two sound programs cannot be swapped between these maps.
const WriteRange froggers_sound_writemem[] = {
    {0x0000, 0x17FF, MAP_ROM},
    {0x4000, 0x43FF, MAP_RAM},
    {},
};
// With one chip there is a single data port, and it sits at 0x40, where the Scramble board has
// chip 0's address port.
const PortReadRange frogger_sound_readport[] = {
    {0x40, 0x40, AY8910_data_0_r},
    {},
};
// Data is 0x40 and address 0x80, the reverse of chip 0 in the Scramble table. Using that table
// instead would send register numbers as data and data as register numbers.
const PortWriteRange frogger_sound_writeport[] = {
    {0x40, 0x40, AY8910_data_0_w},
    {0x80, 0x80, AY8910_address_0_w},
    {},
};

// Triple Punch and Mariner: one AY-3-8910 on the game CPU's ports.
const WriteRange triplep_writemem[] = {
    SCRAMBLE_VIDEO_WRITES,
    {0x4C00, 0x4FFF, generic_videoram_w},
    {0x6801, 0x6801, irq_enable_latch_w},
    {0x6802, 0x6802, coin_meter_w},
    {0x6803, 0x6803, MAP_NOP},
    {0x6804, 0x6804, galaxian_stars_w},
    {0x6806, 0x6806, galaxian_flip_x_w},
    {0x6807, 0x6807, galaxian_flip_y_w},
    {},
};
// Port 1 has two meanings: a read returns data from the selected register, while a write, in the
// table below, selects the register.
const PortReadRange triplep_readport[] = {
    {0x01, 0x01, AY8910_data_0_r},
    {},
};
// Data goes to port 0 and the register number to port 1. There is no sound latch or audio CPU on
// this path; the game program sets the chip's registers itself.
const PortWriteRange triplep_writeport[] = {
    {0x00, 0x00, AY8910_data_0_w},
    {0x01, 0x01, AY8910_address_0_w},
    {},
};
// Differs from the Scramble read map by a second ROM area of 4 KB at 0x5800-0x67FF and by having
// one watchdog address instead of two. The ROM ends just below the control latches, which start at
// 0x6801 in the write map.
const ReadRange mariner_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4BFF, MAP_RAM},
    {0x4C00, 0x4FFF, generic_videoram_r},
    {0x5000, 0x507F, MAP_RAM},
    {0x5800, 0x67FF, MAP_ROM},
    {0x7000, 0x7000, watchdog_kick_r},
    {0x8100, 0x8100, read_input_port_0_r},
    {0x8101, 0x8101, read_input_port_1_r},
    {0x8102, 0x8102, read_input_port_2_r},
    {},
};
// The Triple Punch write map plus the upper ROM area. The write to 0x6803, which switches the
// gradient on a Scramble board, is accepted and ignored here.
const WriteRange mariner_writemem[] = {
    SCRAMBLE_VIDEO_WRITES,
    {0x4C00, 0x4FFF, generic_videoram_w},
    {0x5800, 0x67FF, MAP_ROM},
    {0x6801, 0x6801, irq_enable_latch_w},
    {0x6802, 0x6802, coin_meter_w},
    {0x6803, 0x6803, MAP_NOP},
    {0x6804, 0x6804, galaxian_stars_w},
    {0x6806, 0x6806, galaxian_flip_x_w},
    {0x6807, 0x6807, galaxian_flip_y_w},
    {},
};

// Program ROM grows to 24 KB, which pushes RAM, inputs and video to higher addresses. The first
// input port is read directly, but the other two must go through the handlers that exchange their
// switch bits; the plain port readers would give the game the wrong lives and coinage.
const ReadRange ckongs_readmem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6BFF, MAP_RAM},
    {0x7000, 0x7000, read_input_port_0_r},
    {0x7001, 0x7001, ckongs_input_1_r},
    {0x7002, 0x7002, ckongs_input_2_r},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9800, 0x987F, MAP_RAM},
    {0xB000, 0xB000, watchdog_kick_r},
    {},
};
// Video memory starts at 0x9000 and the attribute block at 0x9800, with the same 0x00, 0x40 and
// 0x60 split inside it as on Scramble. The control latches are Scramble's plus 0x4000, for example
// the NMI enable at 0x6801 becomes 0xA801; the gradient latch has no counterpart.
const WriteRange ckongs_writemem[] = {
    {0x0000, 0x5FFF, MAP_ROM},
    {0x6000, 0x6BFF, MAP_RAM},
    {0x7800, 0x7800, write_sound_latch1_w},
    {0x7801, 0x7801, scramble_sound_irq_w},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9800, 0x983F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x9840, 0x985F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9860, 0x987F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0xA801, 0xA801, irq_enable_latch_w},
    {0xA802, 0xA802, coin_meter_w},
    {0xA804, 0xA804, galaxian_stars_w},
    {0xA806, 0xA806, galaxian_flip_x_w},
    {0xA807, 0xA807, galaxian_flip_y_w},
    {},
};

// The low address bits are wired differently from Scramble: bit 0 moves to bit 1 and bit 1 moves
// to bit 3. Ports 0, 1 and 2, at offsets 0, 1 and 2 on Scramble, therefore answer at offsets 0, 2
// and 8. The fourth port follows the same rule at 0x8208, and ports 0-2 answer a second time from
// 0xC100.
const ReadRange mars_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4BFF, MAP_RAM},
    {0x4C00, 0x4FFF, generic_videoram_r},
    {0x5000, 0x507F, MAP_RAM},
    {0x7000, 0x7000, watchdog_kick_r},
    {0x8100, 0x8100, read_input_port_0_r},
    {0x8102, 0x8102, read_input_port_1_r},
    {0x8108, 0x8108, read_input_port_2_r},
    {0x8208, 0x8208, read_input_port_3_r},
    {0xA000, 0xAFFF, MAP_ROM},
    {0xC100, 0xC100, read_input_port_0_r},
    {0xC102, 0xC102, read_input_port_1_r},
    {0xC108, 0xC108, read_input_port_2_r},
    {},
};
// The control latches follow the same shuffle, with Scramble's address bit 2 moving to bit 0. Flip
// x is 0x6806 there: bits 2 and 1 become bits 0 and 3, giving 0x6809. Likewise stars move from
// 0x6804 to 0x6801, the NMI enable from 0x6801 to 0x6802, and the sound control from 0x8201 to
// 0x8202. Use this rule to check a new address.
const WriteRange mars_writemem[] = {
    SCRAMBLE_VIDEO_WRITES,
    {0x5080, 0x50FF, MAP_NOP},
    {0x6800, 0x6800, scramble_coin_meter_1_w},
    {0x6801, 0x6801, galaxian_stars_w},
    {0x6802, 0x6802, irq_enable_latch_w},
    {0x6808, 0x6808, coin_meter_w},
    {0x6809, 0x6809, galaxian_flip_x_w},
    {0x680B, 0x680B, galaxian_flip_y_w},
    {0x810A, 0x810A, MAP_NOP},
    {0x8200, 0x8200, write_sound_latch1_w},
    {0x8202, 0x8202, scramble_sound_irq_w},
    {0x820A, 0x820A, MAP_NOP},
    {0xA000, 0xAFFF, MAP_ROM},
    {0xC10A, 0xC10A, MAP_NOP},
    {0xC20A, 0xC20A, MAP_NOP},
    {},
};

// Four consecutive ports start at 0x8000. The same address is the sound latch when written, so the
// read and write maps must be looked at separately. No watchdog read appears, because this board
// kicks it with a write to 0x7000.
const ReadRange hotshock_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x4BFF, MAP_RAM},
    {0x4C00, 0x4FFF, generic_videoram_r},
    {0x5000, 0x507F, MAP_RAM},
    {0x8000, 0x8000, read_input_port_0_r},
    {0x8001, 0x8001, read_input_port_1_r},
    {0x8002, 0x8002, read_input_port_2_r},
    {0x8003, 0x8003, read_input_port_3_r},
    {},
};
// One latch at 0x6004 flips both axes, and 0x6006 selects the graphics bank that lets the 8-bit
// codes in video memory reach the 512 characters of the decode table used by this machine. There
// is no star latch. The sound control has its own handler rather than the Scramble one.
const WriteRange hotshock_writemem[] = {
    SCRAMBLE_VIDEO_WRITES,
    {0x6000, 0x6000, scramble_coin_meter_2_w},
    {0x6002, 0x6002, scramble_coin_meter_1_w},
    {0x6004, 0x6004, galaxian_flip_xy_w},
    {0x6005, 0x6005, coin_meter_w},
    {0x6006, 0x6006, pisces_gfx_bank_w},
    {0x6801, 0x6801, irq_enable_latch_w},
    {0x7000, 0x7000, watchdog_kick_w},
    {0x8000, 0x8000, write_sound_latch1_w},
    {0x9000, 0x9000, hotshock_sound_irq_w},
    {},
};
// Chip 0's data is read at 0x40, not 0x80 as on Scramble; chip 1 is unchanged.
const PortReadRange hotshock_sound_readport[] = {
    {0x20, 0x20, AY8910_data_1_r},
    {0x40, 0x40, AY8910_data_0_r},
    {},
};
// Chip 1 keeps Scramble's order (address at 0x10, data at 0x20), while chip 0 has data at 0x40 and
// address at 0x80, as on the Frog board.
const PortWriteRange hotshock_sound_writeport[] = {
    {0x10, 0x10, AY8910_address_1_w},
    {0x20, 0x20, AY8910_data_1_w},
    {0x40, 0x40, AY8910_data_0_w},
    {0x80, 0x80, AY8910_address_0_w},
    {},
};

// The 2650 addresses 32 KB in four 8 KB pages, and its ordinary memory instructions reach just the
// current page. Each page here has 4 KB of program ROM in its lower half and the shared RAM, video
// and inputs in its upper half, so code in every page can reach them. The upper half is described
// once, at 0x1000, and the other pages redirect to it.
const ReadRange hunchbks_readmem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x1400, 0x147F, MAP_RAM},
    {0x1500, 0x1500, read_input_port_0_r},
    {0x1501, 0x1501, read_input_port_1_r},
    {0x1502, 0x1502, read_input_port_2_r},
    {0x1680, 0x1680, watchdog_kick_r},
    {0x1800, 0x1BFF, generic_videoram_r},
    {0x1C00, 0x1FFF, MAP_RAM},
    {0x2000, 0x2FFF, MAP_ROM},
    {0x3000, 0x3FFF, hunchbks_mirror_1000_r},
    {0x4000, 0x4FFF, MAP_ROM},
    {0x5000, 0x5FFF, hunchbks_mirror_1000_r},
    {0x6000, 0x6FFF, MAP_ROM},
    {0x7000, 0x7FFF, hunchbks_mirror_1000_r},
    {},
};
// The pointer entries appear once, in the 0x1000 block; the mirrors forward to them, so the video
// code sees one copy of the memory. This map has no NMI enable, star or coin meter latch.
const WriteRange hunchbks_writemem[] = {
    {0x0000, 0x0FFF, MAP_ROM},
    {0x1210, 0x1210, write_sound_latch1_w},
    {0x1211, 0x1211, scramble_sound_irq_w},
    {0x1400, 0x143F, galaxian_column_attr_w, &galaxian_attributesram},
    {0x1440, 0x145F, MAP_RAM, &spriteram, &spriteram_size},
    {0x1460, 0x147F, MAP_RAM, &galaxian_bulletsram, &galaxian_bulletsram_size},
    {0x1606, 0x1606, galaxian_flip_x_w},
    {0x1607, 0x1607, galaxian_flip_y_w},
    {0x1800, 0x1BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x1C00, 0x1FFF, MAP_RAM},
    {0x2000, 0x2FFF, MAP_ROM},
    {0x3000, 0x3FFF, hunchbks_mirror_1000_w},
    {0x4000, 0x4FFF, MAP_ROM},
    {0x5000, 0x5FFF, hunchbks_mirror_1000_w},
    {0x6000, 0x6FFF, MAP_ROM},
    {0x7000, 0x7FFF, hunchbks_mirror_1000_w},
    {},
};

#undef SCRAMBLE_VIDEO_WRITES

// ---------------------------------------------------------------------------
// Graphics

using namespace galaxian_layouts;

// The decode tables below take the region as a plain int, so the enumerator is converted once
// here.
constexpr int GFX = static_cast<int>(MEMREGION_GFX1);

// The plane distance is in bits. A character is 8 by 8, so one plane of 256 takes 256 x 64 = 16384
// bits, or 0x800 bytes, which is the size of each of the two Scramble graphics ROMs.
constexpr GraphicsLayout charlayout = make_char_layout(256, 2, 0, 16384);
// A sprite is 16 by 16, so 64 of them take 64 x 256 = 16384 bits per plane. That is the same data
// as the 256 characters, read in another arrangement.
constexpr GraphicsLayout spritelayout = make_sprite_layout(64, 2, 0, 16384);
// Twice the Scramble set: 512 x 64 = 32768 bits, so the second plane starts at byte 0x1000.
constexpr GraphicsLayout mariner_charlayout = make_char_layout(512, 2, 0, 32768);
// 128 x 256 = 32768 bits, again the same bytes as the characters.
constexpr GraphicsLayout mariner_spritelayout = make_sprite_layout(128, 2, 0, 32768);
// Just 256 characters, yet the planes are 32768 bits apart. Characters fill the first 0x800 bytes
// of each 0x1000-byte plane, and the rest is left for the sprites.
constexpr GraphicsLayout devilfsh_charlayout = make_char_layout(256, 2, 0, 32768);
// The sprites use the second half of each plane. The offset of 0x800 bytes is given in the decode
// table, not here, and moves both planes together.
constexpr GraphicsLayout devilfsh_spritelayout = make_sprite_layout(64, 2, 0, 32768);
// Three planes, at bytes 0, 0x1000 and 0x2000, give eight colours per pixel instead of four.
constexpr GraphicsLayout newsin7_charlayout = make_char_layout(256, 3, 0, 32768, 65536);
// Also three planes. With the decode table's start of 0x800, the last plane begins at 0x2800 and
// ends at 0x3000, so the region must be at least that long.
constexpr GraphicsLayout newsin7_spritelayout = make_sprite_layout(64, 3, 0, 32768, 65536);
// Shared by the decode tables except The End's, which has its own bullet shape and one more colour
// set.
constexpr GraphicsLayout scramble_bulletlayout = make_bullet_layout(false, 0, 0);
constexpr GraphicsLayout theend_bulletlayout = make_bullet_layout(true, 0, 0);
constexpr GraphicsLayout gradientlayout = make_gradient_layout();

// The entry order (characters, sprites, bullets, gradient) is the same in all five decode tables,
// because the machines share one draw routine; keep it when adding a table. The colour starts
// match the colour table: eight sets of four from 0, two bullet sets of two from 32, the gradient
// from 36.
const GraphicsDecodeEntry theend_gfxdecodeinfo[] = {
    {GFX, 0, &charlayout, 0, 8},
    {GFX, 0, &spritelayout, 0, 8},
    {GFX, 0, &theend_bulletlayout, 32, 2},
    {0, 0, &gradientlayout, 36, 1},
    {},
};
// Characters and sprites start 0x800 bytes apart because each plane holds one set after the other,
// unlike Scramble, where both entries read from 0.
const GraphicsDecodeEntry devilfsh_gfxdecodeinfo[] = {
    {GFX, 0, &devilfsh_charlayout, 0, 8},
    {GFX, 0x800, &devilfsh_spritelayout, 0, 8},
    {GFX, 0, &scramble_bulletlayout, 32, 1},
    {0, 0, &gradientlayout, 36, 1},
    {},
};
// Three-plane pixels need eight colours a set, so there are four sets rather than eight. Both come
// to 32 entries, which keeps the bullet and gradient starts at 32 and 36.
const GraphicsDecodeEntry newsin7_gfxdecodeinfo[] = {
    {GFX, 0, &newsin7_charlayout, 0, 4},
    {GFX, 0x800, &newsin7_spritelayout, 0, 4},
    {GFX, 0, &scramble_bulletlayout, 32, 1},
    {0, 0, &gradientlayout, 36, 1},
    {},
};

}  // namespace

// The default table, taken over by every machine that does not replace it. Bullets use one colour
// set here, entries 32-33, while the gradient still starts at 36 so that it agrees with The End
// and with the colour table length.
const GraphicsDecodeEntry scramble_gfxdecodeinfo[] = {
    {GFX, 0, &charlayout, 0, 8},
    {GFX, 0, &spritelayout, 0, 8},
    {GFX, 0, &scramble_bulletlayout, 32, 1},
    {0, 0, &gradientlayout, 36, 1},
    {},
};
// Also used by ckongs and hotshock, whose video likewise needs 512 characters and 128 sprites. A
// change made for Mariner therefore reaches all three.
const GraphicsDecodeEntry mariner_gfxdecodeinfo[] = {
    {GFX, 0, &mariner_charlayout, 0, 8},
    {GFX, 0, &mariner_spritelayout, 0, 8},
    {GFX, 0, &scramble_bulletlayout, 32, 1},
    {0, 0, &gradientlayout, 36, 1},
    {},
};

// ---------------------------------------------------------------------------
// Sound

const AY8910Config scramble_ay8910 = {
    2, 1789750, {0x41E, 0x41E}, {read_sound_latch1_r}, {scramble_timer_r}, {}, {}};
// Port A returns the sound latch and port B the timer, as for the first chip of the Scramble
// board, but the timer function is a different one. The sound program relies on both reads, so
// this config belongs with the Frog sound maps.
const AY8910Config frogger_ay8910 = {1, 1789750, {0x450}, {read_sound_latch1_r}, {frogger_timer_r}, {}, {}};

namespace {
// The port callbacks are empty: with the chip on the game CPU there is no latch to fetch a command
// from and no audio program to time.
const AY8910Config triplep_ay8910 = {1, 1789750, {50}, {}, {}, {}, {}};

// ---------------------------------------------------------------------------
// Machines

constexpr MachineDescription make_scramble() {
    // Base for all the other machines, directly or through make_triplep. A change below spreads to
    // each variant that does not set the same field again.
    MachineDescription m;
    // The fields are set by position: CPU type, clock, memory read and write maps, port read and
    // write maps, then the interrupt handler and its count per frame. Both port maps are null
    // because this board reaches its devices through memory addresses.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, scramble_readmem, scramble_writemem, nullptr, nullptr,
                       scramble_vblank_nmi, 1, nullptr, 0, nullptr};
    // No periodic interrupt is set for the audio CPU, so it depends on the game CPU's sound
    // control write to learn of a new command. Its clock equals that of the sound chips, so change
    // the two figures together.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1789750, scramble_sound_readmem, scramble_sound_writemem,
                       scramble_sound_readport, scramble_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // The bounds are inclusive: 256 columns and 239 - 16 + 1 = 224 lines. The 16 lines at the top
    // and the 16 at the bottom of the 256-line bitmap are not shown.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = scramble_gfxdecodeinfo;
    // The first 32 equals the length of the colour PROM in the ROM list. The sum is 97; the
    // Mariner and Hunchback machines replace it with 106.
    m.total_colors = 32 + 64 + 1;
    // The parts follow the decode tables: 32 entries for characters and sprites, 4 for bullets,
    // 128 for the gradient, 164 in all. The bullets thus start at 32 and the gradient at 36;
    // changing one part here means moving the start values in all five tables.
    m.color_table_len = 8 * 4 + 2 * 2 + 128;
    m.vh_init_palette = galaxian_palette_init;
    // This start routine is the video hook that boards with other graphics replace. The stop and
    // draw routines below stay the same in all variants, so a new start routine has to prepare the
    // state they expect.
    m.vh_start = scramble_video_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = galaxian_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &scramble_ay8910};
    return m;
}

// Same board and maps as Scramble; the bullets are the one difference.
constexpr MachineDescription make_theend() {
    MachineDescription m = make_scramble();
    m.gfxdecodeinfo = theend_gfxdecodeinfo;
    return m;
}

// The game CPU stays as on Scramble and the whole audio side is exchanged. The four maps and the
// chip config belong together: the port tables address chip 0 alone, which matches a config with
// one chip.
constexpr MachineDescription make_froggers() {
    MachineDescription m = make_scramble();
    m.cpu[1].read_map = froggers_sound_readmem;
    m.cpu[1].write_map = froggers_sound_writemem;
    m.cpu[1].port_read_map = frogger_sound_readport;
    m.cpu[1].port_write_map = frogger_sound_writeport;
    m.sound[0] = SoundSlot{SOUND_AY8910, &frogger_ay8910};
    return m;
}

// The sound chip moves to the game CPU's ports. The read map stays Scramble's, while the new write
// map has no sound latch or sound control.
constexpr MachineDescription make_triplep() {
    MachineDescription m = make_scramble();
    m.cpu[0].write_map = triplep_writemem;
    m.cpu[0].port_read_map = triplep_readport;
    m.cpu[0].port_write_map = triplep_writeport;
    // Assigning an empty slot removes the audio CPU inherited from Scramble. Without this the
    // machine would still ask for a second CPU with no program to run.
    m.cpu[1] = CpuSlot{};
    m.sound[0] = SoundSlot{SOUND_AY8910, &triplep_ay8910};
    return m;
}

// Built on Triple Punch, not Scramble, to inherit the sound ports and the missing audio CPU. The
// memory maps, interrupt handler, colours and graphics are then replaced.
constexpr MachineDescription make_mariner() {
    MachineDescription m = make_triplep();
    m.cpu[0].read_map = mariner_readmem;
    m.cpu[0].write_map = mariner_writemem;
    m.cpu[0].vblank_interrupt = mariner_vblank_nmi;
    m.total_colors = 106;
    m.vh_init_palette = mariner_palette_init;
    m.vh_start = mariner_video_start;
    m.gfxdecodeinfo = mariner_gfxdecodeinfo;
    return m;
}

// The audio side stays entirely Scramble's, which works because the new write map still feeds the
// same latch and sound control, at 0x7800 and 0x7801.
constexpr MachineDescription make_ckongs() {
    MachineDescription m = make_scramble();
    m.cpu[0].read_map = ckongs_readmem;
    m.cpu[0].write_map = ckongs_writemem;
    m.vh_start = ckongs_video_start;
    m.gfxdecodeinfo = mariner_gfxdecodeinfo;
    return m;
}

// Three machines share these maps and differ just in graphics. The pointer is stored as given, so
// the table must have static lifetime.
constexpr MachineDescription make_mars(const GraphicsDecodeEntry* decode) {
    MachineDescription m = make_scramble();
    m.cpu[0].read_map = mars_readmem;
    m.cpu[0].write_map = mars_writemem;
    m.gfxdecodeinfo = decode;
    return m;
}

// The audio CPU keeps Scramble's memory maps and gets new port tables for chip 0's reversed order.
// The start routine changes along with the graphics, since this board banks them.
constexpr MachineDescription make_hotshock() {
    MachineDescription m = make_scramble();
    m.cpu[0].read_map = hotshock_readmem;
    m.cpu[0].write_map = hotshock_writemem;
    m.cpu[1].port_read_map = hotshock_sound_readport;
    m.cpu[1].port_write_map = hotshock_sound_writeport;
    m.vh_start = pisces_video_start;
    m.gfxdecodeinfo = mariner_gfxdecodeinfo;
    return m;
}

// The whole slot is replaced because the CPU type, maps and interrupt handler all change; the 2650
// gets its own frame handler in place of the Z80 NMI. The audio CPU, graphics tables and sound
// chips remain Scramble's.
constexpr MachineDescription make_hunchbks() {
    MachineDescription m = make_scramble();
    m.cpu[0] = CpuSlot{CPU_S2650, 3072000, hunchbks_readmem, hunchbks_writemem, nullptr, nullptr,
                       hunchbks_vblank_irq, 1, nullptr, 0, nullptr};
    m.total_colors = 106;
    return m;
}

}  // namespace

// These objects need static storage because the game entries keep their addresses.
MachineDescription machine_scramble = make_scramble();
MachineDescription machine_theend = make_theend();
MachineDescription machine_froggers = make_froggers();
MachineDescription machine_triplep = make_triplep();
MachineDescription machine_mariner = make_mariner();
MachineDescription machine_ckongs = make_ckongs();
// The three mars machines come from one function, so a map change for one applies to all; the
// argument picks the graphics.
MachineDescription machine_mars = make_mars(scramble_gfxdecodeinfo);
MachineDescription machine_devilfsh = make_mars(devilfsh_gfxdecodeinfo);
MachineDescription machine_newsin7 = make_mars(newsin7_gfxdecodeinfo);
MachineDescription machine_hotshock = make_hotshock();
MachineDescription machine_hunchbks = make_hunchbks();

namespace {
// These are separate objects built when the program starts, so they must stay below the machines
// they are made from: within a source file, such objects are initialised in the order they are
// defined. To alter a machine, edit its make function, and both versions follow.
MachineDescription scramble_no_roms = without_roms(machine_scramble);
MachineDescription theend_no_roms = without_roms(machine_theend);
MachineDescription froggers_no_roms = without_roms(machine_froggers);
MachineDescription triplep_no_roms = without_roms(machine_triplep);
MachineDescription mariner_no_roms = without_roms(machine_mariner);
MachineDescription ckongs_no_roms = without_roms(machine_ckongs);
MachineDescription mars_no_roms = without_roms(machine_mars);
MachineDescription devilfsh_no_roms = without_roms(machine_devilfsh);
MachineDescription newsin7_no_roms = without_roms(machine_newsin7);
MachineDescription hotshock_no_roms = without_roms(machine_hotshock);
MachineDescription hunchbks_no_roms = without_roms(machine_hunchbks);
}  // namespace

// ---------------------------------------------------------------------------
// Inits

// Super Cobra boards start with CPU 0's interrupt disabled until the game
// enables it.
void scobra_machine_start() { irq_enable_latch_w(0, 0); }

// ---------------------------------------------------------------------------
// Input ports

#include "drivers/scramble_ports.h"

using namespace scramble_ports;

// Passed as the first argument of the port macros to mark each direction as four-way. Games that
// pass 0 leave the stick unrestricted.
constexpr uint32_t W4 = IPF_FOUR_WAY;
constexpr uint32_t UP = IPT_JOYSTICK_UP, DN = IPT_JOYSTICK_DOWN, LT = IPT_JOYSTICK_LEFT, RT = IPT_JOYSTICK_RIGHT;
constexpr uint32_t B1 = IPT_BUTTON1, B2 = IPT_BUTTON2, UNK = IPT_UNKNOWN;

// Port 0 of the common layout: up, b, c, button 1, right, left, coin 2, coin 1.
#define SC_IN0(f, b1, b2)                                                                                        \
    PORT_START, lo(0x01, UP | (f)), lo(0x02, b1), lo(0x04, b2), lo(0x08, B1), lo(0x10, RT | (f)), lo(0x20, LT | (f)), \
        lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1)
// Port 1's controls (bits 2-7) of the common layout.
#define SC_IN1_CONTROLS(f, b2)                                                                                     \
    lo(0x04, b2), lo(0x08, B1 | P2), lo(0x10, RT | (f) | P2), lo(0x20, LT | (f) | P2), lo(0x40, IPT_START2), \
        lo(0x80, IPT_START1)
// Parameter d is the default value; the remaining four are the texts for 0x00, 0x02, 0x04 and 0x06
// in that order. The values step by two because the switch sits in bits 1-2.
#define SC_COINAGE_3(d, a, b, c, e)                                                                              \
    label(0x06, d, "Coinage"), choice(0x00, a), choice(0x02, b), choice(0x04, c), choice(0x06, e)

// Each PORT_START opens the next port, so the order of the groups decides which read handler
// returns them. Player 1's stick is split: up is port 0 bit 0, down is port 2 bit 0. Mariner uses
// this list as well.
const InputPortTemplate input_ports_scramble[] = {
    SC_IN0(0, B2, IPT_COIN3),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"),
    choice(0x03, "255", IPF_CHEAT_ONLY),
    SC_IN1_CONTROLS(0, B2 | P2),
    PORT_START,
    lo(0x01, DN),
    SC_COINAGE_3(0x00, "A 1/1  B 2/1  C 1/1", "A 1/2  B 1/1  C 1/2", "A 1/3  B 3/1  C 1/3", "A 1/4  B 4/1  C 1/4"),
    SP_CABINET(0x08, 0x00, 0x00, 0x08),
    lo(0x10, UP | P2), lo(0x20, UNK), lo(0x40, DN | P2), lo(0x80, UNK),
    LIST_END,
};

// The cabinet switch moves from port 2 to port 1 bit 0, leaving one bit for lives. Coinage widens
// to mask 0x0E, of which three values are listed.
const InputPortTemplate input_ports_atlantis[] = {
    SC_IN0(0, B2, UNK),
    PORT_START,
    SP_CABINET(0x01, 0x00, 0x00, 0x01),
    label(0x02, 0x02, "Lives"), choice(0x02, "3"), choice(0x00, "5"),
    SC_IN1_CONTROLS(0, B2 | P2),
    PORT_START,
    lo(0x01, DN),
    label(0x0E, 0x00, "Coinage"), choice(0x02, "A 1/3  B 2/1"), choice(0x00, "A 1/6  B 1/1"),
    choice(0x04, "A 1/99 B 1/99"),
    lo(0x10, UP | P2), lo(0x20, UNK), lo(0x40, DN | P2), lo(0x80, UNK),
    LIST_END,
};

// Coinage values are not in order of price: 0x04 is the dearest at three coins, 0x02 costs two,
// 0x00 one, and 0x06 gives two credits for one coin.
const InputPortTemplate input_ports_theend[] = {
    SC_IN0(0, B2, IPT_COIN3),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"),
    choice(0x03, "256", IPF_CHEAT_ONLY),
    SC_IN1_CONTROLS(0, B2 | P2),
    PORT_START,
    lo(0x01, DN),
    label(0x06, 0x00, "Coinage"), choice(0x04, "3 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"),
    SP_CABINET(0x08, 0x00, 0x00, 0x08),
    lo(0x10, UP | P2), lo(0x20, UNK), lo(0x40, DN | P2), lo(0x80, UNK),
    LIST_END,
};

// Written out in full because the common macros put button 1 at bit 3 of ports 0 and 1, and this
// game has no buttons. Coin 3 also sits at bit 2, where Scramble's second button is.
const InputPortTemplate input_ports_froggers[] = {
    PORT_START,
    lo(0x01, UP | W4), lo(0x02, UNK), lo(0x04, IPT_COIN3), lo(0x08, UNK), lo(0x10, RT | W4), lo(0x20, LT | W4),
    lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "5"), choice(0x02, "7"),
    choice(0x03, "256", IPF_CHEAT_ONLY),
    lo(0x04, UNK), lo(0x08, UNK), lo(0x10, RT | W4 | P2), lo(0x20, LT | W4 | P2), lo(0x40, IPT_START2),
    lo(0x80, IPT_START1),
    PORT_START,
    lo(0x01, DN | W4),
    label(0x06, 0x00, "Coinage"), choice(0x02, "A 2/1 B 2/1 C 2/1"), choice(0x04, "A 2/1 B 1/3 C 2/1"),
    choice(0x00, "A 1/1 B 1/1 C 1/1"), choice(0x06, "A 1/1 B 1/6 C 1/1"),
    SP_CABINET(0x08, 0x00, 0x00, 0x08),
    lo(0x10, UP | W4 | P2), lo(0x20, IPT_UNUSED), lo(0x40, DN | W4 | P2), lo(0x80, IPT_UNUSED),
    LIST_END,
};

// Port 2 bit 5 is listed twice for this game (an input and a switch); the
// switch is kept.
const InputPortTemplate input_ports_amidars[] = {
    SC_IN0(W4, UNK, IPT_COIN3),
    PORT_START,
    label(0x03, 0x02, "Lives"), choice(0x03, "2"), choice(0x02, "3"), choice(0x01, "4"),
    choice(0x00, "256", IPF_CHEAT_ONLY),
    SC_IN1_CONTROLS(W4, B2 | P2),
    PORT_START,
    lo(0x01, DN | W4),
    label(0x02, 0x00, "Coinage"), choice(0x00, "A 1/1 B 1/6"), choice(0x02, "A 2/1 B 1/3"),
    SP_OFF_ON(0x04, 0x00, 0x04, 0x00, "Unknown"),
    SP_CABINET(0x08, 0x00, 0x00, 0x08),
    lo(0x10, UP | W4 | P2),
    SP_OFF_ON(0x20, 0x00, 0x20, 0x00, "Unknown"),
    lo(0x40, DN | W4 | P2),
    SP_OFF_ON(0x80, 0x00, 0x80, 0x00, "Unknown"),
    LIST_END,
};

// Bits 5 and 7 of port 2, unknown in most other lists, are a service switch and a rack test here,
// each bound to a key. The service switch toggles on each press; the rack test is offered as a
// cheat.
const InputPortTemplate input_ports_triplep[] = {
    SC_IN0(W4, UNK, IPT_COIN3),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"),
    choice(0x03, "256", IPF_CHEAT_ONLY),
    SC_IN1_CONTROLS(W4, UNK),
    PORT_START,
    lo(0x01, DN | W4),
    label(0x06, 0x00, "Coinage"), choice(0x02, "A 1/2 B 1/1 C 1/2"), choice(0x04, "A 1/3 B 3/1 C 1/3"),
    choice(0x00, "A 1/1 B 2/1 C 1/1"), choice(0x06, "A 1/4 B 4/1 C 1/4"),
    SP_CABINET(0x08, 0x00, 0x00, 0x08),
    lo(0x10, UP | W4 | P2),
    label(0x20, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(static_cast<InputCode>(47)), choice(0x00, "Off"),
    choice(0x20, "On"),
    lo(0x40, DN | W4 | P2),
    label(0x80, 0x00, "Rack Test", IPF_CHEAT_ONLY), keys(static_cast<InputCode>(46)), choice(0x00, "Off"),
    choice(0x80, "On"),
    LIST_END,
};

// This list shows the ports before their bits are exchanged on reading. Coinage 0x0A (two coins
// for one credit) reaches the game in two pieces: (0x0A >> 1) & 3 = 1 in the low bits at 0x7001,
// and bit 3, value 0x08, at 0x7002. Edit the masks here only with those handlers in view.
const InputPortTemplate input_ports_ckongs[] = {
    SC_IN0(W4, UNK, UNK),
    PORT_START,
    SP_CABINET(0x01, 0x00, 0x00, 0x01),
    label(0x02, 0x02, "Lives"), choice(0x02, "3"), choice(0x00, "4"),
    SC_IN1_CONTROLS(W4, UNK),
    PORT_START,
    lo(0x01, DN | W4),
    label(0x0E, 0x0E, "Coinage"), choice(0x00, "5 Coins/1 Credit"), choice(0x02, "4 Coins/1 Credit"),
    choice(0x08, "3 Coins/1 Credit"), choice(0x0A, "2 Coins/1 Credit"), choice(0x0E, "1 Coin/1 Credit"),
    choice(0x0C, "1 Coin/2 Credits"), choice(0x06, "1 Coin/3 Credits"), choice(0x04, "1 Coin/4 Credits"),
    lo(0x10, UP | W4 | P2), lo(0x20, UNK), lo(0x40, DN | W4 | P2), lo(0x80, UNK),
    LIST_END,
};

// First letter for the stick (right or left), second for the direction, for the two-stick game
// below.
constexpr uint32_t RU = IPT_JOYSTICKRIGHT_UP, RD = IPT_JOYSTICKRIGHT_DOWN, RL = IPT_JOYSTICKRIGHT_LEFT,
                   RR = IPT_JOYSTICKRIGHT_RIGHT, LU = IPT_JOYSTICKLEFT_UP, LD = IPT_JOYSTICKLEFT_DOWN,
                   LL = IPT_JOYSTICKLEFT_LEFT, LR = IPT_JOYSTICKLEFT_RIGHT;

// The right stick's left and right take bits 2-3, where the common layout has buttons, so the
// macros do not fit. Its up and down are in bits 7 and 5 of port 2 for player 1 and of port 3 for
// player 2, which is why this game needs a fourth port.
const InputPortTemplate input_ports_mars[] = {
    PORT_START,
    lo(0x01, LU), lo(0x02, IPT_COIN3), lo(0x04, RR), lo(0x08, RL), lo(0x10, LR), lo(0x20, LL), lo(0x40, IPT_COIN2),
    lo(0x80, IPT_COIN1),
    PORT_START,
    label(0x01, 0x00, "Coin B"), choice(0x00, "1 Coin/3 Credits"), choice(0x01, "1 Coin/5 Credits"),
    label(0x02, 0x00, "Coin A"), choice(0x02, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    lo(0x04, RR | P2), lo(0x08, RL | P2), lo(0x10, LR | P2), lo(0x20, LL | P2), lo(0x40, IPT_START2),
    lo(0x80, IPT_START1),
    PORT_START,
    lo(0x01, LD),
    SP_OFF_ON(0x02, 0x00, 0x02, 0x00, "Unknown"),
    SP_OFF_ON(0x04, 0x00, 0x04, 0x00, "Unknown"),
    label(0x08, 0x08, "Lives"), choice(0x08, "3"), choice(0x00, "255", IPF_CHEAT_ONLY),
    lo(0x10, LU | P2), lo(0x20, RD), lo(0x40, LD | P2), lo(0x80, RU),
    PORT_START,
    lo(0x01, UNK), lo(0x02, UNK), lo(0x04, UNK), lo(0x08, UNK), lo(0x10, UNK), lo(0x20, RD | P2), lo(0x40, UNK),
    lo(0x80, RU | P2),
    LIST_END,
};

// The fourth port has no inputs but is still declared, because the mars read map this game runs on
// reads port 3 at 0x8208.
const InputPortTemplate input_ports_devilfsh[] = {
    SC_IN0(0, UNK, UNK),
    PORT_START,
    label(0x01, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x01, "15000"),
    SP_CABINET(0x02, 0x00, 0x00, 0x02),
    SC_IN1_CONTROLS(0, UNK),
    PORT_START,
    lo(0x01, DN),
    label(0x02, 0x00, "Lives"), choice(0x00, "4"), choice(0x02, "5"),
    label(0x04, 0x04, "Coin A"), choice(0x00, "2 Coins/1 Credit"), choice(0x04, "1 Coin/1 Credit"),
    label(0x08, 0x08, "Coin B"), choice(0x08, "1 Coin/3 Credits"), choice(0x00, "1 Coin/5 Credits"),
    lo(0x10, UP | P2), lo(0x20, UNK), lo(0x40, DN | P2), lo(0x80, UNK),
    PORT_START,  // port 3: no bits
    LIST_END,
};

// The cabinet switch is the reverse of the other lists: its default and first setting are 0x02
// instead of 0. The empty fourth port is there for the shared mars read map.
const InputPortTemplate input_ports_newsin7[] = {
    SC_IN0(0, UNK, UNK),
    PORT_START,
    label(0x03, 0x03, "Coinage"), choice(0x03, " A 1C/1C  B 2C/1C"), choice(0x01, " A 1C/3C  B 3C/1C"),
    choice(0x02, " A 1C/2C  B 1C/1C"), choice(0x00, " A 1C/4C  B 4C/1C"),
    SC_IN1_CONTROLS(0, UNK),
    PORT_START,
    lo(0x01, DN),
    SP_CABINET(0x02, 0x02, 0x02, 0x00),
    SP_OFF_ON(0x04, 0x00, 0x00, 0x04, "Unknown"),
    label(0x08, 0x00, "Lives"), choice(0x00, "3"), choice(0x08, "5"),
    lo(0x10, UP | P2), lo(0x20, UNK), lo(0x40, DN | P2), lo(0x80, UNK),
    PORT_START,  // port 3: no bits
    LIST_END,
};

// Codes 0-7 give one coin for code + 1 credits; codes 8-15 give two coins for code - 7 credits.
// The shift places the code in the low or high four bits: two coins for two credits is 0x09 for
// coin B and 0x90 for coin A. Code 0 needs no shift.
#define HOTSHOCK_COINS(mask, shift)                                                                              \
    choice(0x8 << shift, "2 Coins/1 Credit"), choice(0x9 << shift, "2 Coins/2 Credits"),                          \
        choice(0x0, "1 Coin/1 Credit"), choice(0xA << shift, "2 Coins/3 Credits"),                                 \
        choice(0xB << shift, "2 Coins/4 Credits"), choice(0x1 << shift, "1 Coin/2 Credits"),                       \
        choice(0xC << shift, "2 Coins/5 Credits"), choice(0xD << shift, "2 Coins/6 Credits"),                      \
        choice(0x2 << shift, "1 Coin/3 Credits"), choice(0xE << shift, "2 Coins/7 Credits"),                       \
        choice(0xF << shift, "2 Coins/8 Credits"), choice(0x3 << shift, "1 Coin/4 Credits"),                       \
        choice(0x4 << shift, "1 Coin/5 Credits"), choice(0x5 << shift, "1 Coin/6 Credits"),                        \
        choice(0x6 << shift, "1 Coin/7 Credits"), choice(0x7 << shift, "1 Coin/8 Credits")

// Active high.
const InputPortTemplate input_ports_hotshock[] = {
    PORT_START,
    bit(0x01, 0, UP), bit(0x04, 0, DN), bit(0x08, 0, B1), bit(0x10, 0, RT), bit(0x20, 0, LT),
    bit(0xC0, 0, UNK),
    PORT_START,
    bit(0x01, 0, UNK), bit(0x02, 0, UNK), bit(0x04, 0, IPT_COIN1), bit(0x08, 0, IPT_COIN2), bit(0x10, 0, IPT_COIN3),
    bit(0x20, 0, UNK), bit(0x40, 0, IPT_START2), bit(0x80, 0, IPT_START1),
    PORT_START,
    label(0x0F, 0x00, "Coin B"), HOTSHOCK_COINS(0x0F, 0),
    label(0xF0, 0x00, "Coin A"), HOTSHOCK_COINS(0xF0, 4),
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    label(0x04, 0x04, "Language"), choice(0x04, "English"), choice(0x00, "Italian"),
    label(0x18, 0x00, "Bonus Life"), choice(0x00, "75000"), choice(0x08, "150000"), choice(0x10, "200000"),
    choice(0x18, "None"),
    SP_OFF_ON(0x20, 0x00, 0x00, 0x20, "Unknown"),
    SP_OFF_ON(0x40, 0x00, 0x00, 0x40, "Unknown"),
    SP_CABINET(0x80, 0x00, 0x00, 0x80),
    LIST_END,
};
#undef HOTSHOCK_COINS

// Lives and coinage share port 1 with the controls, one bit each, which frees bits 1-2 of port 2
// for the bonus life setting.
const InputPortTemplate input_ports_hunchbks[] = {
    SC_IN0(0, B2, UNK),
    PORT_START,
    label(0x01, 0x01, "Lives"), choice(0x01, "3"), choice(0x00, "5"),
    label(0x02, 0x00, "Coinage"), choice(0x02, "A 2/1 B 1/3"), choice(0x00, "A 1/1 B 1/5"),
    SC_IN1_CONTROLS(0, B2 | P2),
    PORT_START,
    lo(0x01, DN),
    label(0x06, 0x00, "Bonus Life"), choice(0x00, "10000"), choice(0x02, "20000"), choice(0x04, "40000"),
    choice(0x06, "80000"),
    SP_CABINET(0x08, 0x00, 0x00, 0x08),
    lo(0x10, UP | P2), lo(0x20, UNK), lo(0x40, DN | P2), lo(0x80, UNK),
    LIST_END,
};

#undef SC_IN0
#undef SC_IN1_CONTROLS
#undef SC_COINAGE_3
#undef SP_OFF_ON
#undef SP_CABINET

// ---------------------------------------------------------------------------
// ROM list (names and lengths; no checksums are known)

namespace {
// The loads must agree with the maps: eight 2 KB ROMs fill 0x0000-0x3FFF of the game CPU, and
// three fill the audio CPU up to 0x17FF. The graphics ROMs are one bit plane each, so swapping
// them would swap colours, not shapes. The final 0 of each load stands where a checksum would go.
const RomModule rom_scramble[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("2d.k", 0x0000, 0x0800, 0),
    ROM_LOAD("2e.k", 0x0800, 0x0800, 0),
    ROM_LOAD("2f.k", 0x1000, 0x0800, 0),
    ROM_LOAD("2h.k", 0x1800, 0x0800, 0),
    ROM_LOAD("2j.k", 0x2000, 0x0800, 0),
    ROM_LOAD("2l.k", 0x2800, 0x0800, 0),
    ROM_LOAD("2m.k", 0x3000, 0x0800, 0),
    ROM_LOAD("2p.k", 0x3800, 0x0800, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("5c", 0x0000, 0x0800, 0),
    ROM_LOAD("5d", 0x0800, 0x0800, 0),
    ROM_LOAD("5e", 0x1000, 0x0800, 0),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("5f.k", 0x0000, 0x0800, 0),
    ROM_LOAD("5h.k", 0x0800, 0x0800, 0),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("82s123.6e", 0x0000, 0x0020, 0),
    ROM_LIST_END(),
};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_frogger;
// Defined outside this file; the declaration lets the clone entries below take its address as
// their parent.
extern const GameEntry driver_amidar;

// The name is used twice, pasted into the variable's name and turned into the short name string.
// The extern is needed although a value is given: a const object at file level is otherwise
// private to its source file, and a game list elsewhere could not link to it. The semicolon is
// inside the macro, so uses have none.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, init, rom, flags)                          \
    extern const GameEntry driver_##name = {"scramble", parent, #name, desc, year, maker, &machine, ports, init, \
                                            rom, flags};
// Listed, refused at start: the ROM list is not known.
#define VORN_GAME_NO_ROMS(parent, name, desc, year, maker, machine, ports, flags) \
    VORN_GAME(parent, name, desc, year, maker, machine##_no_roms, ports, nullptr, nullptr, flags)

// This entry names the full machine object, whereas the macro for entries without ROMs takes the
// short name and adds the suffix itself. A parent defined here must come before its clones, since
// they refer to its variable.
VORN_GAME(&driver_root, scramble, "Scramble", "1981", "Konami", machine_scramble, input_ports_scramble, nullptr,
          rom_scramble, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_scramble, scrambls, "Scramble (Stern)", "1981", "[Konami] (Stern license)", scramble,
                  input_ports_scramble, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, atlantis, "Battle of Atlantis (set 1)", "1981", "Comsoft", scramble,
                  input_ports_atlantis, 5)
VORN_GAME_NO_ROMS(&driver_atlantis, atlants2, "Battle of Atlantis (set 2)", "1981", "Comsoft", scramble,
                  input_ports_atlantis, 5)
VORN_GAME_NO_ROMS(&driver_root, theend, "The End", "1980", "Konami", theend, input_ports_theend, 5)
VORN_GAME_NO_ROMS(&driver_theend, theends, "The End (Stern)", "1980", "[Konami] (Stern license)", theend,
                  input_ports_theend, 5)
VORN_GAME_NO_ROMS(&driver_frogger, froggers, "Frog", "1981", "bootleg", froggers, input_ports_froggers, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_amidar, amidars, "Amidar (Scramble hardware)", "1982", "Konami", scramble,
                  input_ports_amidars, 5)
VORN_GAME_NO_ROMS(&driver_root, triplep, "Triple Punch", "1982", "KKI", triplep, input_ports_triplep, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_triplep, knockout, "Knock Out !!", "1982", "KKK", triplep, input_ports_triplep,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, mariner, "Mariner", "1981", "Amenip", mariner, input_ports_scramble, 5 | GAME_BROKEN)
// Its parent (ckong) belongs to another board family.
VORN_GAME_NO_ROMS(&driver_root, ckongs, "Crazy Kong (Scramble hardware)", "1981", "bootleg", ckongs, input_ports_ckongs,
                  5)
VORN_GAME_NO_ROMS(&driver_root, mars, "Mars", "1981", "Artic", mars, input_ports_mars, 5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, devilfsh, "Devil Fish", "1982", "Artic", devilfsh, input_ports_devilfsh,
                  5 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, newsin7, "New Sinbad 7", "1983", "ATW USA, Inc.", newsin7, input_ports_newsin7,
                  0x25 | GAME_BROKEN)
VORN_GAME_NO_ROMS(&driver_root, hotshock, "Hot Shocker", "1982", "E.G. Felaco", hotshock, input_ports_hotshock,
                  5 | GAME_BROKEN)
// Its parent (hunchbkd) belongs to another board family; the game CPU is a
// Signetics 2650.
VORN_GAME_NO_ROMS(&driver_root, hunchbks, "Hunchback (Scramble conversion)", "1983", "Century", hunchbks,
                  input_ports_hunchbks, 5 | GAME_BROKEN)

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
