// Finalizer board: an M6809 at 3.072 MHz writing an SN76496, an I8039
// (6.144 MHz oscillator: 409,600 machine cycles a second) playing samples
// through a DAC, a scrolling playfield with a fixed strip
// of columns at both edges of its 288-pixel screen, and sprites of five
// sizes from one of two sprite RAMs. No checksums are known for these files;
// the loader checks their names and lengths.
//
// The sprite list is read as 103 records from offset 0 to 510 of its RAM;
// the last one takes three bytes from the RAM that follows (0x3200 or
// 0x3A00), read through the main CPU's memory.
#include "drivers/finalizr.h"

#include <cstdlib>
#include <cstring>

#include "boardvideo/konami_sprite_shapes.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/i8039/i8039.h"
#include "drivers/konami_coins.h"
#include "soundchips/sn76496.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/prom_colours.h"

// Emulates the Finalizer board by filling tables and callbacks that the emulator core runs through
// one MachineDescription. The memory maps point the static pointers at live board RAM and send
// register writes to small handlers. These leave their results in a few globals, which the
// interrupt and video code read later. The main CPU passes a byte to the sound CPU through a latch
// and then raises its interrupt, provided the sound CPU has opened the gate. Each video update
// composes playfield, sprites and edge strip in that order, and finalizr_video_start must have
// succeeded first.
uint8_t finalizr_sound_port2 = 0, finalizr_sound_irq_enable = 0;
uint8_t finalizr_sprite_bank = 0;

namespace {

// These stay null until the write map below is installed, since its entries carry their addresses.
// The frame interrupt and the video update therefore test the ones they use before reading through
// them.
uint8_t* finalizr_scroll = nullptr;
uint8_t* finalizr_int_enable = nullptr;
uint8_t* finalizr_colorram_2 = nullptr;
uint8_t* finalizr_videoram_2 = nullptr;
uint8_t* finalizr_spriteram_2 = nullptr;

// Keeps bit 3 in place, so the stored value is 0 or 8, not 0 or 1. The video update tests it for
// non-zero to choose the sprite list at 0x3800 over the one at 0x3000.
void finalizr_video_control_w(uint32_t, uint32_t data) { finalizr_sprite_bank = static_cast<uint8_t>(data & 8); }

void finalizr_coin_counter_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, (data >> 1) & 1);
}

// The whole byte is kept so that the sound CPU reads back what it last wrote. The gate is stored
// as 0x80 or 0, so test it for non-zero rather than comparing it with 1.
void finalizr_sound_port2_w(uint32_t, uint32_t data) {
    finalizr_sound_port2 = static_cast<uint8_t>(data);
    finalizr_sound_irq_enable = static_cast<uint8_t>(data & 0x80);
}

uint32_t finalizr_sound_port2_r(uint32_t) { return finalizr_sound_port2; }
uint32_t finalizr_t1_r(uint32_t) { return 0; }

// Runs 16 times a frame, as set in the CPU slot. Index 0 gives the ordinary interrupt if enable
// bit 1 is set, and the eight odd indexes 1 to 15 give an NMI if bit 0 is set. With enable = 3 a
// frame thus has one interrupt and eight NMIs; with a null register pointer it has none.
int32_t finalizr_frame_interrupt() {
    const int index = interrupt_loop_index();
    const uint8_t enable = finalizr_int_enable ? *finalizr_int_enable : 0;
    if (index == 0) return (enable & 2) ? 1 : interrupt_gen_none();
    if ((index & 1) && (enable & 1)) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

}  // namespace

// The written value does not matter, the write itself is the request. If the gate is closed at
// that moment the request is dropped, not remembered, so opening the gate later does not deliver
// it.
void finalizr_sound_irq_w(uint32_t, uint32_t) {
    if (finalizr_sound_irq_enable) raise_cpu_interrupt(1, 1);
}

// Leaves the RAM pointers and the playfield bitmap alone, since those belong to the memory map and
// to the video start and stop pair.
void finalizr_reset_state() { finalizr_sound_port2 = finalizr_sound_irq_enable = finalizr_sprite_bank = 0; }

// ---------------------------------------------------------------------------
// Video

namespace {

Bitmap* playfield = nullptr;

// A byte of the main CPU's memory (the last sprite reaches past its RAM).
uint8_t main_byte(uint32_t address) {
    const uint8_t* m = memory_region_base(MEMREGION_CPU1);
    // An address outside the region, or a region that is absent, reads as 0xFF instead of touching
    // memory that is not there.
    return m && address < static_cast<uint32_t>(memory_region_size(MEMREGION_CPU1)) ? m[address] : 0xFF;
}

// Draws one five-byte record: code low byte, code high nibble with colour, y, x low byte, and
// flags. It takes an address rather than a pointer so that every byte passes the bounds test in
// main_byte.
void draw_sprite(Bitmap* bitmap, uint32_t at, const ClipRect& clip) {
    uint8_t e[5];
    for (uint32_t i = 0; i < 5; i++) e[i] = main_byte(at + i);
    // The code has 12 bits and the colour 4. Bytes 0x34 and 0x52 give code 0x234 and colour 5.
    const uint32_t code = e[0] + 256u * (e[1] & 0x0F), color = e[1] >> 4;
    // Bit 0 of the flags moves the sprite 256 pixels left, which lets it slide in from beyond the
    // left edge. With e[3] = 0xF0 and the bit set, x is 240 - 256 + 16 = 0. The range is -240 to
    // 271.
    const int x = e[3] - 256 * (e[4] & 1) + 16, y = e[2];
    const int flipx = (e[4] >> 5) & 1, flipy = (e[4] >> 6) & 1;
    // Index for the 8x8 set, in which four consecutive tiles share the data of one 16x16 sprite.
    // The low ten code bits pick the group and bits 10 and 11 the tile in it: code 0x402 gives 4 *
    // 2 + 1 = 9. The largest result is 4095, the last tile of the set.
    const uint32_t small = 4 * (code & 0x3FF) + ((code & 0xC00) >> 10);
    const GraphicsSet* large = Machine->gfx[1];
    const GraphicsSet* tiny = Machine->gfx[2];
    // Bits 2 to 4 give the size. Bit 4 overrides the two below it, so 0x10, 0x14, 0x18 and 0x1C
    // all reach the default case, the 32x32 sprite.
    switch (e[4] & 0x1C) {
        case 0x00: drawgfx(bitmap, large, code, color, flipx, flipy, x, y, &clip, TRANSPARENCY_ONE_PEN, 0); break;
        case 0x04: konami_sprite_pair16x8(bitmap, tiny, small, color, flipx, flipy, x, y, &clip); break;
        case 0x08: konami_sprite_pair8x16(bitmap, tiny, small, color, flipx, flipy, x, y, &clip); break;
        case 0x0C: drawgfx(bitmap, tiny, small, color, flipx, flipy, x, y, &clip, TRANSPARENCY_ONE_PEN, 0); break;
        default: konami_sprite_square32(bitmap, large, code, color, flipx, flipy, x, y, &clip); break;
    }
}

}  // namespace

void finalizr_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // 0x240 is 64 bytes of colours plus two lookup tables of 256. With a shorter or absent region
    // the palette and colour table are left as they were passed in.
    if (!color_prom || memory_region_size(MEMREGION_PROMS) < 0x240) return;
    for (int i = 0; i < 32; i++) {
        palette[3 * i + 0] = prom_level4(color_prom[i]);
        palette[3 * i + 1] = prom_level4(color_prom[i] >> 4);
        palette[3 * i + 2] = prom_level4(color_prom[i + 32]);
    }
    // The first 256 entries serve the characters and point to colours 16 to 31; the next 256 serve
    // the sprites and point to colours 0 to 15. The PROM holds them the other way round, with the
    // sprite table at 0x40 and the character table at 0x140. A character byte of 3 gives colour
    // 19.
    for (int k = 0; k < 256; k++) {
        colortable[k] = static_cast<uint16_t>((color_prom[0x140 + k] & 0x0F) + 16);
        colortable[256 + k] = static_cast<uint16_t>(color_prom[0x40 + k] & 0x0F);
    }
}

// Returns 0 on success and 1 on failure. If the bitmap cannot be had, the dirty flags are freed
// again, so a failed start leaves nothing allocated.
int32_t finalizr_video_start() {
    video_dirty_cells = static_cast<uint8_t*>(std::malloc(videoram_size > 0 ? videoram_size : 0x400));
    if (!video_dirty_cells) return 1;
    // Every cell starts dirty because the new playfield bitmap holds no tiles yet, so the first
    // update must draw them all.
    std::memset(video_dirty_cells, 1, videoram_size > 0 ? videoram_size : 0x400);
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    playfield = host_bitmap_alloc(256, 256, depth);
    if (!playfield) {
        std::free(video_dirty_cells);
        video_dirty_cells = nullptr;
        return 1;
    }
    return 0;
}

// Clearing the pointers matters as much as freeing: finalizr_video_update returns early when
// either is null, and a second stop cannot free the flags twice.
void finalizr_video_stop() {
    std::free(video_dirty_cells);
    video_dirty_cells = nullptr;
    host_bitmap_free(playfield);
    playfield = nullptr;
}

void finalizr_video_update(Bitmap* bitmap, int32_t) {
    if (!playfield || !video_dirty_cells || !videoram || !colorram || !finalizr_scroll || !finalizr_videoram_2 ||
        !finalizr_colorram_2)
        return;
    // The cell count is held to 0x400, the 32 by 32 tiles that fit the 256x256 playfield. The same
    // count bounds the edge strip loop below.
    const int cells = videoram_size > 0 && videoram_size <= 0x400 ? videoram_size : 0x400;
    for (int n = cells - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t a = colorram[n];
        // Attribute bits 0 to 3 are the colour, 4 and 5 the flips, 6 and 7 the top of the tile
        // code. For 0x95 that is colour 5, x flip on, y flip off, and 512 added to the code.
        drawgfx(playfield, Machine->gfx[0], videoram[n] + 256u * (a >> 6), a & 0x0Fu, (a >> 4) & 1, (a >> 5) & 1,
                8 * (n % 32), 8 * (n / 32), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const ClipRect& clip = Machine->drv->visible_area;
    // One horizontal scroll value for the whole bitmap. A register of 0 puts the playfield 16
    // pixels to the right, the same shift draw_sprite adds to x; a register of 24 gives -8.
    const int scroll = 16 - finalizr_scroll[0];
    bitmap_blit_scrolled(bitmap, playfield, 1, &scroll, 0, nullptr, &clip, TRANSPARENCY_OPAQUE, 0);

    const uint32_t list = finalizr_sprite_bank ? 0x3800 : 0x3000;
    // Records are drawn in rising address order, so a later sprite covers an earlier one. The bank
    // changes the list's address but not its length.
    for (uint32_t o = 0; o < static_cast<uint32_t>(spriteram_size) && o < 0x200; o += 5) draw_sprite(bitmap, list + o, clip);

    // The strip comes last and is opaque, so it hides playfield and sprites beneath it. Columns 0
    // to 2 stay at the left and columns 3 to 5 move to screen columns 33 to 35. Cell 68 is row 2,
    // column 4, and lands at x = 272, y = 16. It has no dirty flags and is redrawn in each update.
    for (int n = cells - 1; n >= 0; n--) {
        const int col = n % 32;
        if (col >= 6) continue;
        const int sx = col < 3 ? col : col + 30;
        const uint8_t a = finalizr_colorram_2[n];
        drawgfx(bitmap, Machine->gfx[0], finalizr_videoram_2[n] + 256u * (a >> 6), a & 0x0Fu, (a >> 4) & 1,
                (a >> 5) & 1, 8 * sx, 8 * (n / 32), &clip, TRANSPARENCY_OPAQUE, 0);
    }
}

// ---------------------------------------------------------------------------
// Machine

namespace {

// The port numbers follow the order of the PORT_START groups in FINALIZR_PORTS: 0 system, 1 and 2
// players, 3 coinage, 4 lives and bonus, 5 flip and controls. Moving a group there means changing
// the handler here.
const ReadRange finalizr_readmem[] = {
    {0x0800, 0x0800, read_input_port_5_r},
    {0x0808, 0x0808, read_input_port_4_r},
    {0x0810, 0x0810, read_input_port_0_r},
    {0x0811, 0x0811, read_input_port_1_r},
    {0x0812, 0x0812, read_input_port_2_r},
    {0x0813, 0x0813, read_input_port_3_r},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3000, 0x3FFF, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// An entry with a pointer hands the RAM's base, and where given its size, to the video code. The
// playfield's two RAMs go through handlers because the update redraws flagged cells alone; the
// strip's RAMs can be plain since they are read afresh in each update.
const WriteRange finalizr_writemem[] = {
    {0x0000, 0x0000, MAP_NOP},
    {0x0001, 0x0001, MAP_RAM, &finalizr_scroll},
    {0x0002, 0x0002, MAP_NOP},
    {0x0003, 0x0003, finalizr_video_control_w},
    {0x0004, 0x0004, MAP_RAM, &finalizr_int_enable},
    {0x0818, 0x0818, watchdog_kick_w},
    {0x0819, 0x0819, finalizr_coin_counter_w},
    {0x081A, 0x081A, SN76496_data_0_w},
    {0x081B, 0x081B, MAP_NOP},
    {0x081C, 0x081C, finalizr_sound_irq_w},
    {0x081D, 0x081D, write_sound_latch1_w},
    {0x2000, 0x23FF, generic_colorram_w, &colorram},
    {0x2400, 0x27FF, generic_videoram_w, &videoram, &videoram_size},
    {0x2800, 0x2BFF, MAP_RAM, &finalizr_colorram_2},
    {0x2C00, 0x2FFF, MAP_RAM, &finalizr_videoram_2},
    {0x3000, 0x31FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3200, 0x37FF, MAP_RAM},
    {0x3800, 0x39FF, MAP_RAM, &finalizr_spriteram_2},
    {0x3A00, 0x3FFF, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange finalizr_i8039_readmem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const WriteRange finalizr_i8039_writemem[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
// An external read at any address from 0x00 to 0xFF returns the byte the main CPU left through
// 0x081D.
const PortReadRange finalizr_i8039_readport[] = {
    {0x00, 0xFF, read_sound_latch1_r}, {I8039_P2, I8039_P2, finalizr_sound_port2_r}, {I8039_T1, I8039_T1, finalizr_t1_r}, {}};
const PortWriteRange finalizr_i8039_writeport[] = {
    {I8039_P1, I8039_P1, dac0_unipolar_w}, {I8039_P2, I8039_P2, finalizr_sound_port2_w}, {}};

constexpr uint32_t Q = 0x80000;  // bit offset of the second half of each graphics bank

// Builds both the 8x8 and the 16x16 layout. A 16x16 tile is four 8x8 tiles in a row: top left, top
// right, bottom left, bottom right.
constexpr GraphicsLayout make_layout(uint32_t w, uint32_t total, uint32_t inc) {
    GraphicsLayout l;
    l.width = w;
    l.height = w;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Each pixel is one nibble. Eight pixels take two bytes from the first half of the bank and
    // two from the second, in alternating pairs.
    constexpr uint32_t x8[] = {0, 4, Q, Q + 4, 8, 12, Q + 8, Q + 12};
    for (uint32_t i = 0; i < w; i++) {
        // The right half lies 128 bits on and the lower half 256 bits on. Pixel (9, 10) has x
        // offset 4 + 128 = 132 and y offset 32 + 256 = 288, so it starts at bit 420.
        l.xoffset[i] = x8[i % 8] + (i >= 8 ? 128 : 0);
        l.yoffset[i] = 16 * (i % 8) + (i >= 8 ? 256 : 0);
    }
    l.charincrement = inc;
    return l;
}

// 4096 tiles of 128 bits fill exactly 0x80000 bits, one half of the bank, and so do the 1024
// sprites of 512 bits in the next line.
constexpr GraphicsLayout char_layout = make_layout(8, 4096, 128);
constexpr GraphicsLayout sprite_layout = make_layout(16, 1024, 512);

// Three views of the same ROM, indexed as gfx[0] to gfx[2] by the drawing code. The third repeats
// the 8x8 shapes with the sprite colours, which start at entry 256, for the small sprites.
const GraphicsDecodeEntry finalizr_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 16},
    {MEMREGION_GFX1, 0, &sprite_layout, 256, 16},
    {MEMREGION_GFX1, 0, &char_layout, 256, 16},
    {},
};

const SN76496Config finalizr_sn76496_interface = {1, {1536000}, {75}};
const DACConfig finalizr_dac_interface = {1, {75}};

constexpr MachineDescription make_finalizr() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 3072000, finalizr_readmem, finalizr_writemem, nullptr, nullptr,
                       finalizr_frame_interrupt, 16, nullptr, 0, nullptr};
    // The I8039 slot runs at its machine-cycle rate: the 6.144 MHz
    // oscillator over 15.
    m.cpu[1] = CpuSlot{CPU_I8039 | CPU_AUDIO_FLAG, 6144000 / 15, finalizr_i8039_readmem, finalizr_i8039_writemem,
                       finalizr_i8039_readport, finalizr_i8039_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 36 * 8;
    m.screen_height = 32 * 8;
    // Shows x 8 to 279 and y 16 to 239. The outermost strip column on either side falls outside
    // this area.
    m.visible_area = {1 * 8, 35 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = finalizr_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 512;
    m.vh_init_palette = finalizr_palette_setup;
    m.vh_start = finalizr_video_start;
    m.vh_stop = finalizr_video_stop;
    m.vh_update = finalizr_video_update;
    m.sound[0] = SoundSlot{SOUND_SN76496, &finalizr_sn76496_interface};
    m.sound[1] = SoundSlot{SOUND_DAC, &finalizr_dac_interface};
    return m;
}

using namespace port_templates;

// The default of each bit is 1, so an idle input reads high and a pressed one low.
#define FINALIZR_SYSTEM                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),            \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),                \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_VBLANK)

#define FINALIZR_PLAYER(p)                                                                                   \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

#define FINALIZR_OFF_ON(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")

// The four arguments are the bonus life texts for switch values 0x18, 0x10, 0x08 and 0x00, the one
// setting in which the two games' lists differ.
#define FINALIZR_PORTS(b18, b10, b08, b00)                                                                              \
    FINALIZR_SYSTEM, FINALIZR_PLAYER(IPF_PLAYER1), FINALIZR_PLAYER(IPF_PLAYER2), PORT_START,                   \
        label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "Free Play"), label(0xF0, 0xF0, "Coin B"),                \
        KONAMI_COIN_LIST(4), PORT_START, label(0x03, 0x02, "Lives"), choice(0x03, "2"), choice(0x02, "3"),     \
        choice(0x01, "4"), choice(0x00, "7"), label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"),           \
        choice(0x04, "Cocktail"), label(0x18, 0x18, "Bonus Life"), choice(0x18, b18), choice(0x10, b10),        \
        choice(0x08, b08), choice(0x00, b00), FINALIZR_OFF_ON(0x20),                                           \
        FINALIZR_OFF_ON(0x40), label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On"),      \
        PORT_START, label(0x01, 0x00, "Flip Screen"), choice(0x00, "Off"), choice(0x01, "On"),                 \
        label(0x02, 0x02, "Controls"), choice(0x02, "Single"), choice(0x00, "Dual"), FINALIZR_OFF_ON(0x04),    \
        FINALIZR_OFF_ON(0x08), bit(0xF0, 0xF0, IPT_UNKNOWN), LIST_END

}  // namespace

const InputPortTemplate input_ports_finalizr[] = {FINALIZR_PORTS("30000 150000", "50000 300000", "30000", "50000")};
const InputPortTemplate input_ports_finalizb[] = {FINALIZR_PORTS("20000 100000", "30000 150000", "20000", "30000")};

#undef FINALIZR_SYSTEM
#undef FINALIZR_PLAYER
#undef FINALIZR_OFF_ON
#undef FINALIZR_PORTS

MachineDescription machine_finalizr = make_finalizr();

namespace {

// Three graphics files go to each half of the region, because the layouts read both halves for
// every row. The PROM offsets 0x00, 0x20, 0x40 and 0x140 are the ones finalizr_palette_setup
// reads.
#define FINALIZR_SOUND_AND_GRAPHICS                                                                          \
    ROM_REGION(0x1000, MEMREGION_CPU2), ROM_LOAD("d8749hd.bin", 0x0000, 0x0800, 0),                           \
        ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("523h04.5e", 0x00000, 0x4000, 0),   \
        ROM_LOAD("523h05.6e", 0x04000, 0x4000, 0), ROM_LOAD("523h06.7e", 0x08000, 0x4000, 0),                 \
        ROM_LOAD("523h07.5f", 0x10000, 0x4000, 0), ROM_LOAD("523h08.6f", 0x14000, 0x4000, 0),                 \
        ROM_LOAD("523h09.7f", 0x18000, 0x4000, 0), ROM_REGION(0x0240, MEMREGION_PROMS),                       \
        ROM_LOAD("523h10.2f", 0x0000, 0x0020, 0), ROM_LOAD("523h11.3f", 0x0020, 0x0020, 0),                   \
        ROM_LOAD("523h12.10f", 0x0040, 0x0100, 0), ROM_LOAD("523h13.11f", 0x0140, 0x0100, 0)

const RomModule rom_finalizr[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD("523k01.9c", 0x4000, 0x4000, 0),
    ROM_LOAD("523k02.12c", 0x8000, 0x4000, 0), ROM_LOAD("523k03.13c", 0xC000, 0x4000, 0),
    FINALIZR_SOUND_AND_GRAPHICS, ROM_LIST_END()};
// Covers the same addresses 0x4000 to 0xFFFF as the set above, but in two files: 0x8000 bytes and
// then 0x4000.
const RomModule rom_finalizb[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD("finalizr.5", 0x4000, 0x8000, 0),
    ROM_LOAD("finalizr.6", 0xC000, 0x4000, 0), FINALIZR_SOUND_AND_GRAPHICS, ROM_LIST_END()};

#undef FINALIZR_SOUND_AND_GRAPHICS

// Orientation 5, sound imperfect, no cocktail flip.
constexpr uint32_t FINALIZR_FLAGS = 0x285;

}  // namespace

extern const GameEntry driver_finalizr = {"finalizr", &driver_root, "finalizr", "Finalizer - Super Transformation",
                                          "1985", "Konami", &machine_finalizr, input_ports_finalizr, nullptr,
                                          rom_finalizr, FINALIZR_FLAGS};
extern const GameEntry driver_finalizb = {"finalizr", &driver_finalizr, "finalizb",
                                          "Finalizer - Super Transformation (bootleg)", "1985", "bootleg",
                                          &machine_finalizr, input_ports_finalizb, nullptr, rom_finalizb,
                                          FINALIZR_FLAGS};
