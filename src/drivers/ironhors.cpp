// Iron Horse board: an M6809 at 3.072 MHz (2 MHz on the Far West bootleg)
// with eight frame interrupts at 30 frames a second, a sound Z80 with a
// YM2203 fed through a latch, a row-scrolled character layer with tile and
// palette banks, and sprites of four sizes from one of two sprite RAMs. No
// checksums are known for these files; the loader checks names and lengths.
//
// The sprite list is read as 52 records from offset 0 to 255 of its RAM; the
// last one takes four bytes from the RAM that follows (0x3100 or 0x3900),
// read through the main CPU's memory.
#include "drivers/ironhors.h"

#include "boardvideo/konami_sprite_shapes.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/ym2203.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/prom_colours.h"

// Builds two machines from one parameterised description, with their memory maps, graphics
// layouts, input lists and ROM sets. Writes by the main CPU reach handlers that keep the bank
// state declared here and mark character cells dirty. The video update redraws the dirty cells
// into a temporary bitmap, copies that with row scroll and draws the sprites on top. Sound
// commands take two separate writes, one to the latch and one to raise the sound CPU's interrupt.
// The bank variables are globals, so a value set by one game stays until it is written again or
// ironhors_reset_state is called.
uint8_t ironhors_tile_bank = 0, ironhors_sprite_bank = 0, ironhors_palette_bank = 0;
uint32_t ironhors_full_redraws = 0;

namespace {

// Both pointers are handed to the write map below, which ties them to 0x0004 and 0x0020. Nothing
// else here sets them, so their users test for null first.
uint8_t* ironhors_int_enable = nullptr;
// One byte for each of the 32 character rows, at 0x0020 to 0x003F.
uint8_t* ironhors_scroll = nullptr;

// A bank change alters the look of every cell without touching video or colour RAM, so the
// per-cell dirty marks made by RAM writes would miss it.
void mark_all() {
    generic_mark_all_dirty();
    ironhors_full_redraws++;
}

void ironhors_video_control_w(uint32_t, uint32_t data) {
    // Only a real change of bit 0 costs a redraw of the whole layer; a program may rewrite the
    // same value freely.
    if (ironhors_tile_bank != (data & 1)) {
        ironhors_tile_bank = static_cast<uint8_t>(data & 1);
        mark_all();
    }
    // Kept as 0 or 8, not 0 or 1. No dirty marking is needed, because the sprites are drawn afresh
    // on each update and never enter the temporary bitmap.
    ironhors_sprite_bank = static_cast<uint8_t>(data & 8);
}

void ironhors_palette_bank_w(uint32_t, uint32_t data) {
    // The character colours are already drawn into the temporary bitmap, so a new bank needs a
    // full redraw. Sprites pick the bank up at the next update by themselves.
    if (ironhors_palette_bank != (data & 7)) {
        ironhors_palette_bank = static_cast<uint8_t>(data & 7);
        mark_all();
    }
}

// The data is ignored: the write itself is the signal. The command has to be in the latch at
// 0x0800 before this, or the sound CPU reads the previous one. 0xFF on the Z80's bus is the opcode
// RST 38h in interrupt mode 0.
void ironhors_sound_irq_trigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

// Runs eight times a frame and picks the interrupt from the loop index and the enable byte. With
// enable 0x05, index 0 returns 2, indices 1, 3, 5 and 7 give an NMI, and 2, 4 and 6 give nothing.
// At 30 frames a second that makes 120 NMIs a second.
int32_t ironhors_frame_interrupt() {
    const int index = interrupt_loop_index();
    // Before the write map has supplied the pointer, all interrupts count as disabled.
    const uint8_t enable = ironhors_int_enable ? *ironhors_int_enable : 0;
    // Index 0 is settled here whatever bit 0 says, so it can never give an NMI.
    if (index == 0) return (enable & 4) ? 2 : interrupt_gen_none();
    if ((index & 1) && (enable & 1)) return interrupt_gen_nmi();
    return interrupt_gen_none();
}

// A byte of the main CPU's memory (the last sprite reaches past its RAM).
uint8_t main_byte(uint32_t address) {
    const uint8_t* m = memory_region_base(MEMREGION_CPU1);
    // The bound is the region's size, not 64K, since the sets use regions of different sizes. A
    // missing region or an address past its end reads as 0xFF.
    return m && address < static_cast<uint32_t>(memory_region_size(MEMREGION_CPU1)) ? m[address] : 0xFF;
}

}  // namespace

// Leaves the dirty marks and the two mapped pointers alone. A character layer drawn under another
// bank therefore stays in the temporary bitmap until its cells are marked.
void ironhors_reset_state() {
    ironhors_tile_bank = ironhors_sprite_bank = ironhors_palette_bank = 0;
    ironhors_full_redraws = 0;
}

// ---------------------------------------------------------------------------
// Video

void ironhors_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // The two lookup tables end at 0x4FF, so a shorter region is refused whole and the palette and
    // colour table stay untouched.
    if (!color_prom || memory_region_size(MEMREGION_PROMS) < 0x500) return;
    prom_rgb4_colours(palette, color_prom, 256);
    // Each of the 8 palette banks gets its own copy of the 256-entry lookups, so choosing a bank
    // is just an offset in the colour code. Characters fill entries 0 to 2047 and sprites 2048 to
    // 4095.
    for (int j = 0; j < 8; j++)
        for (int k = 0; k < 256; k++) {
            // A bank owns 32 colours: sprites use the lower 16, characters the upper 16. With
            // lookup value 5 in bank 2, a character gets colour 5 + 64 + 16 = 85 and a sprite 5 +
            // 64 = 69. The highest result is 15 + 224 + 16 = 255, the last palette colour.
            colortable[k + 256 * j] = static_cast<uint16_t>((color_prom[0x300 + k] & 0x0F) + 32 * j + 16);
            colortable[2048 + k + 256 * j] = static_cast<uint16_t>((color_prom[0x400 + k] & 0x0F) + 32 * j);
        }
}

void ironhors_video_update(Bitmap* bitmap, int32_t) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !ironhors_scroll) return;
    // An unset or oversized videoram_size falls back to 0x400, the 32 by 32 cells of the layer.
    const int cells = videoram_size > 0 && videoram_size <= 0x400 ? videoram_size : 0x400;
    for (int n = cells - 1; n >= 0; n--) {
        if (!video_dirty_cells[n]) continue;
        video_dirty_cells[n] = 0;
        const uint8_t a = colorram[n];
        // Attribute bit 5 serves twice, as bit 9 of the code and as the vertical flip below. With
        // video byte 0x12, attribute 0x65 and tile bank 1, the code is 18 + 256 + 512 + 1024 =
        // 1810, the colour is 5, and the cell is flipped vertically but not horizontally. The
        // largest code is 2047, which fits the 2048 characters decoded.
        const uint32_t code = videoram[n] + 256u * ((a >> 6) & 1) + 512u * ((a >> 5) & 1) + 1024u * ironhors_tile_bank;
        drawgfx(video_temp_bitmap, Machine->gfx[0], code, (a & 0x0Fu) + 16u * ironhors_palette_bank, (a >> 4) & 1,
                (a >> 5) & 1, 8 * (n % 32), 8 * (n / 32), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const ClipRect& clip = Machine->drv->visible_area;
    int scroll[32];
    // The byte is widened to int before the sign change, so the values run from -255 to 0.
    for (int r = 0; r < 32; r++) scroll[r] = -ironhors_scroll[r];
    // An opaque copy covers the whole visible area, which also wipes the sprites of the last
    // update.
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, scroll, 0, nullptr, &clip, TRANSPARENCY_OPAQUE, 0);

    const uint32_t list = ironhors_sprite_bank ? 0x3800 : 0x3000;
    const GraphicsSet* tiny = Machine->gfx[2];
    // The size comes from the mapping at 0x3800 but bounds the list in either bank, as both are
    // 0x100 bytes long. Unmapped sprite RAM has size 0 and draws nothing.
    for (uint32_t o = 0; o < static_cast<uint32_t>(spriteram_size) && o < 0x100; o += 5) {
        uint8_t e[5];
        // Read by address and not through spriteram, which points only at the 0x3800 bank.
        for (uint32_t i = 0; i < 5; i++) e[i] = main_byte(list + o + i);
        // A vertical position of 0 marks an unused record, so no sprite can be shown at y = 0.
        if (e[2] == 0) continue;
        const uint32_t color = (e[1] >> 4) + 16u * ironhors_palette_bank;
        // Counts in 8x8 units, four to each 16x16 sprite; bits 2 and 3 of the second byte pick the
        // quarter. Bytes 0x10 and 0x39 give 64 + 1024 + 2 = 1090 and colour 3. The 16x16 case
        // divides by 4 and gets 272, dropping the quarter. The limits are 2047 and 511, matching
        // the decoded counts.
        const uint32_t small = 4u * e[0] + 1024u * (e[1] & 1) + ((e[1] >> 2) & 3);
        const int x = e[3], y = e[2], flipx = (e[4] >> 5) & 1, flipy = (e[4] >> 6) & 1;
        // Bits 2 and 3 choose the size: 0x00 is 16x16, 0x04 is 16x8, 0x08 is 8x16, and the
        // remaining value 0x0C is a single 8x8.
        switch (e[4] & 0x0C) {
            case 0x00:
                drawgfx(bitmap, Machine->gfx[1], small / 4, color, flipx, flipy, x, y, &clip, TRANSPARENCY_ONE_PEN, 0);
                break;
            case 0x04: konami_sprite_pair16x8(bitmap, tiny, small, color, flipx, flipy, x, y, &clip); break;
            case 0x08: konami_sprite_pair8x16(bitmap, tiny, small, color, flipx, flipy, x, y, &clip); break;
            default: drawgfx(bitmap, tiny, small, color, flipx, flipy, x, y, &clip, TRANSPARENCY_ONE_PEN, 0); break;
        }
    }
}

// ---------------------------------------------------------------------------
// Machines

namespace {

// Input ports 0 to 2 sit at descending addresses from 0x0B03. Several addresses mean different
// things by direction: 0x0A00 reads port 3 but writes the palette bank, and 0x0900 reads port 5
// but triggers the sound interrupt.
const ReadRange ironhors_readmem[] = {
    {0x0020, 0x003F, MAP_RAM},
    {0x0B03, 0x0B03, read_input_port_0_r},
    {0x0B02, 0x0B02, read_input_port_1_r},
    {0x0B01, 0x0B01, read_input_port_2_r},
    {0x0A00, 0x0A00, read_input_port_3_r},
    {0x0B00, 0x0B00, read_input_port_4_r},
    {0x0900, 0x0900, read_input_port_5_r},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3000, 0x3FFF, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Besides routing writes, the entries with pointers tell the video and interrupt code where their
// RAM lies. Colour RAM comes first here, at 0x2000, with video RAM after it.
const WriteRange ironhors_writemem[] = {
    {0x0003, 0x0003, ironhors_video_control_w},
    {0x0004, 0x0004, MAP_RAM, &ironhors_int_enable},
    {0x0020, 0x003F, MAP_RAM, &ironhors_scroll},
    {0x0800, 0x0800, write_sound_latch1_w},
    {0x0900, 0x0900, ironhors_sound_irq_trigger_w},
    {0x0A00, 0x0A00, ironhors_palette_bank_w},
    {0x0B00, 0x0B00, watchdog_kick_w},
    {0x2000, 0x23FF, generic_colorram_w, &colorram},
    {0x2400, 0x27FF, generic_videoram_w, &videoram, &videoram_size},
    {0x2800, 0x2FFF, MAP_RAM},
    {0x3000, 0x30FF, MAP_RAM},
    {0x3100, 0x37FF, MAP_RAM},
    {0x3800, 0x38FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3900, 0x3FFF, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM}, {0x4000, 0x43FF, MAP_RAM}, {0x8000, 0x8000, read_sound_latch1_r}, {}};
const WriteRange sound_writemem[] = {{0x0000, 0x3FFF, MAP_ROM}, {0x4000, 0x43FF, MAP_RAM}, {}};
const PortReadRange sound_readport[] = {{0x00, 0x00, YM2203_status_0_r}, {}};
const PortWriteRange sound_writeport[] = {{0x00, 0x00, YM2203_address_0_w}, {0x01, 0x01, YM2203_data_0_w}, {}};
// The bootleg's sound chip is reached through memory and not through ports. Address 0x8000 still
// reads the command latch, because both machines share sound_readmem.
const WriteRange farwest_sound_writemem[] = {{0x0000, 0x3FFF, MAP_ROM},
                                             {0x4000, 0x43FF, MAP_RAM},
                                             {0x8000, 0x8000, YM2203_address_0_w},
                                             {0x8001, 0x8001, YM2203_data_0_w},
                                             {}};

// 0x40000 bits are 0x8000 bytes, which is where the second file of each graphics region is loaded.
constexpr uint32_t Q = 0x40000;  // bit offset of the second half of each graphics region

// Packs a pixel's four planes in one nibble. Each row of 8 pixels takes two bytes from either half
// of the region, alternating in pairs of pixels. A 16x16 shape is four such 8x8 blocks in the
// order top left, top right, bottom left, bottom right, which is why a sprite number is a
// small-tile number divided by 4.
constexpr GraphicsLayout konami_layout(uint32_t w, uint32_t total, uint32_t inc) {
    GraphicsLayout l;
    l.width = w;
    l.height = w;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    constexpr uint32_t x8[] = {0, 4, Q, Q + 4, 8, 12, Q + 8, Q + 12};
    for (uint32_t i = 0; i < w; i++) {
        // Pixel 10 lies at x8[2] + 128 = Q + 128, in the block to the right; rows 8 to 15 skip two
        // blocks, 256 bits.
        l.xoffset[i] = x8[i % 8] + (i >= 8 ? 128 : 0);
        l.yoffset[i] = 16 * (i % 8) + (i >= 8 ? 256 : 0);
    }
    l.charincrement = inc;
    return l;
}

// Each row is 32 bits in a row of the same region half, two pixels to a byte with their plane bits
// interleaved. Byte 3 holds the two leftmost pixels, followed by bytes 0, 1 and 2. 2048 characters
// of 256 bits fill the 0x10000-byte region exactly.
constexpr GraphicsLayout farwest_char_layout = [] {
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 2048;
    l.planes = 4;
    constexpr uint32_t xs[] = {25, 24, 1, 0, 9, 8, 17, 16};
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = 2 * i;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}();

// One plane per file: 131072 bits are 0x4000 bytes, the length of each of the four sprite files.
// The count times the increment must equal that, as 512 * 256 and 2048 * 64 do. In the 16-wide
// form all 16 rows of the left half come before the right half, hence the 128.
constexpr GraphicsLayout farwest_planar(uint32_t w, uint32_t total, uint32_t inc) {
    GraphicsLayout l;
    l.width = l.height = w;
    l.total = total;
    l.planes = 4;
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = 131072 * i;
    for (uint32_t i = 0; i < w; i++) {
        l.xoffset[i] = (i % 8) + (i >= 8 ? 128 : 0);
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = inc;
    return l;
}

constexpr GraphicsLayout char_layout = konami_layout(8, 2048, 128);
constexpr GraphicsLayout sprite_layout = konami_layout(16, 512, 512);
constexpr GraphicsLayout farwest_sprite_layout = farwest_planar(16, 512, 256);
constexpr GraphicsLayout farwest_small_layout = farwest_planar(8, 2048, 64);

// The order fixes the gfx numbers used by the video update: 0 characters, 1 large sprites, 2 the
// same sprite data cut into 8x8 pieces. 128 colours of 16 pens take 2048 entries, so the sprites
// start at 2048.
const GraphicsDecodeEntry ironhors_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 128},
    {MEMREGION_GFX2, 0, &sprite_layout, 2048, 128},
    {MEMREGION_GFX2, 0, &char_layout, 2048, 128},
    {},
};
const GraphicsDecodeEntry farwest_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &farwest_char_layout, 0, 128},
    {MEMREGION_GFX2, 0, &farwest_sprite_layout, 2048, 128},
    {MEMREGION_GFX2, 0, &farwest_small_layout, 2048, 128},
    {},
};

const YM2203Config ironhors_ym2203_interface = {{1, 3072000, {0x00280028}, {}, {}, {}, {}}, {}};

// The flag changes only the main clock, the way the sound CPU reaches its chip and the graphics
// layouts. The sound CPU gets no periodic interrupt and runs on the ones the main CPU triggers.
constexpr MachineDescription make_ironhors(bool farwest) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, farwest ? 2000000 : 3072000, ironhors_readmem, ironhors_writemem, nullptr, nullptr,
                       ironhors_frame_interrupt, 8, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3072000, sound_readmem,
                       farwest ? farwest_sound_writemem : sound_writemem, farwest ? nullptr : sound_readport,
                       farwest ? nullptr : sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 30.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {8, 247, 16, 239};
    m.gfxdecodeinfo = farwest ? farwest_gfxdecodeinfo : ironhors_gfxdecodeinfo;
    m.total_colors = 256;
    // 2 lookups * 8 banks * 256 entries, as filled by ironhors_palette_setup.
    m.color_table_len = 4096;
    m.vh_init_palette = ironhors_palette_setup;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = ironhors_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ironhors_ym2203_interface};
    return m;
}

using namespace port_templates;

// Inputs are active low, resting at 1. The third button takes its player from a separate argument,
// because the sets disagree on whose button sits on which port.
#define IRONHORS_PLAYER(p, b3)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | WAY4 | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | WAY4 | p),     \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | WAY4 | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | WAY4 | p),                \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_BUTTON3 | b3),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

// The order of the PORT_START groups gives the port numbers that the read map uses, so a new group
// may only go at the end.
#define IRONHORS_PORTS(p1_b3, p2_b3)                                                                              \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),                \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_UNKNOWN),                    \
        bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN), IRONHORS_PLAYER(IPF_PLAYER1, p1_b3),           \
        IRONHORS_PLAYER(IPF_PLAYER2, p2_b3), PORT_START, label(0x03, 0x02, "Lives"), choice(0x03, "2"),            \
        choice(0x02, "3"), choice(0x01, "5"), choice(0x00, "7"), label(0x04, 0x00, "Cabinet"),                     \
        choice(0x00, "Upright"), choice(0x04, "Cocktail"), label(0x18, 0x18, "Bonus Life"),                        \
        choice(0x18, "30000 70000"), choice(0x10, "40000 80000"), choice(0x08, "40000"), choice(0x00, "50000"),    \
        label(0x60, 0x60, "Difficulty"), choice(0x60, "Easy"), choice(0x40, "Normal"), choice(0x20, "Hard"),       \
        choice(0x00, "Hardest"), label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On"),        \
        PORT_START, label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "Free Play"), label(0xF0, 0xF0, "Coin B"),        \
        KONAMI_COIN_LIST(4), PORT_START, label(0x01, 0x00, "Flip Screen"), choice(0x00, "Off"), choice(0x01, "On"), \
        label(0x02, 0x02, "Controls"), choice(0x02, "Single"), choice(0x00, "Dual"),                               \
        label(0x04, 0x04, "Button Layout"), choice(0x04, "Power Atk Squat"), choice(0x00, "Squat Atk Power"),      \
        label(0x08, 0x08, "Unused"), choice(0x08, "Off"), choice(0x00, "On"), bit(0xF0, 0xF0, IPT_UNKNOWN),        \
        LIST_END

}  // namespace

// Iron Horse's own list has player 2's third button on port 1 and player 1's
// on port 2; the Japanese set puts each on its player's port.
const InputPortTemplate input_ports_ironhors[] = {IRONHORS_PORTS(IPF_PLAYER2, IPF_PLAYER1)};
const InputPortTemplate input_ports_dairesya[] = {IRONHORS_PORTS(IPF_PLAYER1, IPF_PLAYER2)};

#undef IRONHORS_PLAYER
#undef IRONHORS_PORTS

MachineDescription machine_ironhors = make_ironhors(false);
MachineDescription machine_farwest = make_ironhors(true);

namespace {

// The first three files hold the colours and the one at 0x300 the character lookup. The user of
// the macro must add the sprite lookup at 0x400 straight after it, while this region is still the
// current one.
#define IRONHORS_PROMS(b0, b1, b2)                                                                            \
    ROM_REGION(0x500, MEMREGION_PROMS), ROM_LOAD(b0, 0x000, 0x100, 0), ROM_LOAD(b1, 0x100, 0x100, 0),           \
        ROM_LOAD(b2, 0x200, 0x100, 0), ROM_LOAD("10f_h12.bin", 0x300, 0x100, 0)

// The program starts at 0x4000; the space below belongs to the RAM and registers in the memory
// map, and main_byte reads the sprite lists from this same region.
const RomModule rom_ironhors[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("13c_h03.bin", 0x4000, 0x8000, 0),
    ROM_LOAD("12c_h02.bin", 0xC000, 0x4000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("10c_h01.bin", 0x0000, 0x4000, 0), ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("09f_h07.bin", 0x0000, 0x8000, 0), ROM_LOAD("06f_h04.bin", 0x8000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("08f_h06.bin", 0x0000, 0x8000, 0),
    ROM_LOAD("07f_h05.bin", 0x8000, 0x8000, 0), IRONHORS_PROMS("03f_h08.bin", "04f_h09.bin", "05f_h10.bin"),
    ROM_LOAD("10f_h11.bin", 0x400, 0x100, 0), ROM_LIST_END()};

const RomModule rom_dairesya[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("560-k03.13c", 0x4000, 0x8000, 0),
    ROM_LOAD("560-k02.12c", 0xC000, 0x4000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("560-j01.10c", 0x0000, 0x4000, 0), ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("560-k07.9f", 0x0000, 0x8000, 0), ROM_LOAD("560-k04.6f", 0x8000, 0x8000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("560-j06.8f", 0x0000, 0x8000, 0),
    ROM_LOAD("560-j05.7f", 0x8000, 0x8000, 0), IRONHORS_PROMS("03f_h08.bin", "04f_h09.bin", "05f_h10.bin"),
    ROM_LOAD("10f_h11.bin", 0x400, 0x100, 0), ROM_LIST_END()};

// The main region is 0x12000 bytes, with the last file at 0x10000, above the addresses the CPU map
// covers. The four sprite files of 0x4000 bytes each carry one plane, so their order matters.
const RomModule rom_farwest[] = {
    ROM_REGION(0x12000, MEMREGION_CPU1), ROM_LOAD("ironhors.008", 0x4000, 0x4000, 0),
    ROM_LOAD("ironhors.009", 0x8000, 0x8000, 0), ROM_LOAD("ironhors.007", 0x10000, 0x2000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("ironhors.010", 0x0000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("ironhors.005", 0x0000, 0x8000, 0),
    ROM_LOAD("ironhors.006", 0x8000, 0x8000, 0), ROM_REGION(0x10000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ironhors.001", 0x0000, 0x4000, 0), ROM_LOAD("ironhors.002", 0x4000, 0x4000, 0),
    ROM_LOAD("ironhors.003", 0x8000, 0x4000, 0), ROM_LOAD("ironhors.004", 0xC000, 0x4000, 0),
    IRONHORS_PROMS("ironcol.003", "ironcol.001", "ironcol.002"), ROM_LOAD("ironcol.005", 0x400, 0x100, 0),
    ROM_LIST_END()};

#undef IRONHORS_PROMS

}  // namespace

// Orientation 0, no cocktail flip; Far West also not working.
extern const GameEntry driver_ironhors = {"ironhors", &driver_root, "ironhors", "Iron Horse", "1986", "Konami",
                                          &machine_ironhors, input_ports_ironhors, nullptr, rom_ironhors, 0x200};
// Without extern, a const object at namespace scope would be private to this file and the game
// list could not link to it.
extern const GameEntry driver_dairesya = {"ironhors", &driver_ironhors, "dairesya", "Dai Ressya Goutou (Japan)",
                                          "1986", "[Konami] (Kawakusu license)", &machine_ironhors,
                                          input_ports_dairesya, nullptr, rom_dairesya, 0x200};
extern const GameEntry driver_farwest = {"ironhors", &driver_ironhors, "farwest", "Far West", "1986", "bootleg?",
                                         &machine_farwest, input_ports_ironhors, nullptr, rom_farwest, 0x208};
