// Bottom of the Ninth board (two sets): an M6809 at 2 MHz with an 8 KB ROM
// window at 0x6000 picked by a latch from the ROM's low or high half. A latch
// at 0x1F90 turns two windows, 0x0000-0x07FF and 0x2000-0x27FF, between the
// 052109/051960 chip window and the 051316 zoom chip (RAM or graphics ROM)
// and the 1,024-colour palette. A Z80 plays two K007232s whose banks one
// latch sets; its NMIs, eight a frame, have an enable of their own. The
// fixed layer is not drawn. No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/bottom9.h"

#include "boardlogic/capbank.h"
#include "boardvideo/k051316.h"
#include "boardvideo/k051960.h"
#include "boardvideo/k052109.h"
#include "boardvideo/konami_romjoin.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/ui_services.h"
#include "drivers/konami_coins.h"
#include "drivers/konami_k007232_banks.h"
#include "soundchips/k007232.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Runs one board with a main 6809 and a sound Z80 by joining its memory maps, latches and
// interrupts to the chip modules. A write at 0x1F90 sets the two flags that the window handlers
// test on each access. bottom9_video_start gives the tile, sprite and zoom chips their callbacks,
// which share out one palette, and bottom9_video_update composes the frame from back to front. A
// write at 0x1FC0 interrupts the Z80, which reads its command from the sound latch and gates its
// own NMIs through bottom9_nmi_enable. Both sets use one machine and one input list.
int bottom9_k052109_selected = 0;
int bottom9_zoomreadroms = 0;
int bottom9_nmi_enable = 0;

namespace {

// The tile callback adds two colour bits to these, so layers 0 and 1 share colour codes 0-3 and
// layer 2 has 16-19. Sprites take 32-47 and the zoom layer 48-63. With 16 pens to a code the last
// pen is 63 * 16 + 15 = 1023, the end of the palette.
constexpr int bottom9_layer_colorbase[3] = {0, 0, 16};
constexpr int bottom9_sprite_colorbase = 32;
constexpr int bottom9_zoom_colorbase = 48;

// The chip window comes first: while bottom9_k052109_selected is set, bottom9_zoomreadroms has no
// effect. Otherwise that flag picks between the zoom chip's graphics ROM and its RAM.
uint32_t bottom9_bankedram1_r(uint32_t offset) {
    offset &= 0x7FF;
    const int o = static_cast<int>(offset);
    if (bottom9_k052109_selected) return static_cast<uint32_t>(K052109_051960_r(o));
    if (bottom9_zoomreadroms) return static_cast<uint32_t>(K051316_rom_0_r(o));
    return static_cast<uint32_t>(K051316_0_r(o));
}

// Writes do not look at bottom9_zoomreadroms: with the chip window off they go to the zoom RAM
// even while reads show the ROM.
void bottom9_bankedram1_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (bottom9_k052109_selected) K052109_051960_w(static_cast<int>(offset), static_cast<int>(data));
    else K051316_0_w(static_cast<int>(offset), static_cast<int>(data));
}

// The mask leaves the place inside the window, so the chip branch has to add 0x2000 back: CPU
// address 0x2010 becomes 0x010 and reaches the chips as 0x2010.
uint32_t bottom9_bankedram2_r(uint32_t offset) {
    offset &= 0x7FF;
    if (bottom9_k052109_selected) return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset + 0x2000)));
    // The 0x2000 entry of the write map names palette_ram as its pointer. While that is null,
    // reads give 0xFF and bottom9_bankedram2_w drops palette writes.
    return palette_ram ? read_palette_ram_r(offset) : 0xFF;
}

void bottom9_bankedram2_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (bottom9_k052109_selected) K052109_051960_w(static_cast<int>(offset + 0x2000), static_cast<int>(data));
    else if (palette_ram) palette_ram_xbgr555_be_w(offset, data);
}

uint32_t chips_r(uint32_t offset) { return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset))); }
void chips_w(uint32_t offset, uint32_t data) { K052109_051960_w(static_cast<int>(offset), static_cast<int>(data)); }
void zoom_ctrl_w(uint32_t offset, uint32_t data) { K051316_ctrl_0_w(static_cast<int>(offset), static_cast<int>(data)); }

void bottom9_bankswitch_w(uint32_t, uint32_t data) {
    if (!(data & 1)) ui_message_printf("bankswitch RAM bank 0");
    // Bit 4 picks the ROM half. In the low half bits 1-3 choose one of eight banks: data 0x0B
    // gives 0x10000 + 0x0A * 0x1000 = 0x1A000. In the high half bits 1-2 choose one of four: 0x15
    // gives 0x24000. The last bank, 0x26000, ends at 0x28000, the size of the CPU region, so bit 3
    // must stay masked off there.
    const int64_t offs = (data & 0x10) ? 0x20000 + (data & 0x06) * 0x1000 : 0x10000 + (data & 0x0E) * 0x1000;
    capcom_rom_bank(1, MEMREGION_CPU1, offs, 0x2000);
}

// One write sets all five outputs, so a bit left out is a bit cleared. The two flags keep the
// masked bit, 0x10 or 0x20, rather than 1: test them for non-zero, not for equality with 1.
void bottom9_1f90_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    K052109_set_rom_readback(data & 4);
    bottom9_zoomreadroms = data & 0x10;
    bottom9_k052109_selected = data & 0x20;
}

// The data is ignored; the write itself interrupts the Z80. The command travels through the latch
// at 0x1FB0, so it has to be written there before this trigger.
void bottom9_sh_irqtrigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }
void bottom9_nmi_enable_w(uint32_t, uint32_t data) { bottom9_nmi_enable = static_cast<int>(data); }
void bottom9_sound_bank_w(uint32_t, uint32_t data) { konami_two_k007232_bank_w(data); }

void bottom9_volume_callback_0(int32_t v) { konami_k007232_volume(0, v); }
void bottom9_volume_callback_1(int32_t v) { konami_k007232_volume(1, v); }

void bottom9_video_update(Bitmap* bitmap, int32_t) {
    K052109_update_layers();
    K051316_update_0();
    // This wipes the colour marks, so the sprite marks and the zoom pens must be set after it, and
    // before palette_apply_changes, which works from them.
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    // Pen 0 of every zoom colour code is transparent.
    if (colors_in_use)
        for (int c = 0; c < 16; c++)
            colors_in_use[(bottom9_zoom_colorbase + c) * 16] =
                COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    // When pens change, tile pixels painted earlier may hold stale values, so they are invalidated
    // before tilemap_paint_tiles runs.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    bitmap_paint_rect(bitmap, Machine->pens ? Machine->pens[0] : 0, &Machine->drv->visible_area);
    // Later calls cover earlier ones. The two numbers are a range of the priorities, 0-3, that
    // bottom9_sprite_callback gives: 1 lies behind the zoom layer, 0 between it and tile layer 2,
    // and 2-3 between layers 2 and 1. The three ranges cover each priority once, so a sprite is
    // neither lost nor drawn twice.
    K051960_draw_sprites(bitmap, 1, 1);
    K051316_draw_0(bitmap);
    K051960_draw_sprites(bitmap, 0, 0);
    K052109_draw_layer(bitmap, 2, 0);
    K051960_draw_sprites(bitmap, 2, 3);
    K052109_draw_layer(bitmap, 1, 0);
}

// The narrow ranges stand before the wide 0x0000-0x3FFF entry that overlaps them, so chips_r gets
// just the addresses they leave over. Keep that order when adding a range, here and in the write
// map.
const ReadRange bottom9_readmem[] = {
    {0x0000, 0x07FF, bottom9_bankedram1_r},
    {0x1FD0, 0x1FD0, read_input_port_4_r},
    {0x1FD1, 0x1FD1, read_input_port_0_r},
    {0x1FD2, 0x1FD2, read_input_port_1_r},
    {0x1FD3, 0x1FD3, read_input_port_2_r},
    {0x1FE0, 0x1FE0, read_input_port_3_r},
    {0x2000, 0x27FF, bottom9_bankedram2_r},
    {0x0000, 0x3FFF, chips_r},
    {0x4000, 0x5FFF, MAP_RAM},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange bottom9_writemem[] = {
    {0x0000, 0x07FF, bottom9_bankedram1_w},
    {0x1F80, 0x1F80, bottom9_bankswitch_w},
    {0x1F90, 0x1F90, bottom9_1f90_w},
    {0x1FA0, 0x1FA0, watchdog_kick_w},
    {0x1FB0, 0x1FB0, write_sound_latch1_w},
    {0x1FC0, 0x1FC0, bottom9_sh_irqtrigger_w},
    {0x1FF0, 0x1FFF, zoom_ctrl_w},
    {0x2000, 0x27FF, bottom9_bankedram2_w, &palette_ram},
    {0x0000, 0x3FFF, chips_w},
    {0x4000, 0x5FFF, MAP_RAM},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

uint32_t k007232_0_r(uint32_t offset) { return K007232_registers_0_r(offset); }
uint32_t k007232_1_r(uint32_t offset) { return K007232_registers_1_r(offset); }

const ReadRange bottom9_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},     {0x8000, 0x87FF, MAP_RAM},             {0xA000, 0xA00D, k007232_0_r},
    {0xB000, 0xB00D, k007232_1_r}, {0xD000, 0xD000, read_sound_latch1_r}, {},
};

const WriteRange bottom9_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x9000, bottom9_sound_bank_w},
    {0xA000, 0xA00D, K007232_registers_0_w},
    {0xB000, 0xB00D, K007232_registers_1_w},
    {0xF000, 0xF000, bottom9_nmi_enable_w},
    {},
};

// Each chip has its own sample region and volume callback. The shift binds before the OR, so 40 <<
// 16 | 40 is 0x00280028: a level of 40 in each half.
const K007232Config bottom9_k007232_interface = {2,
                                                 {MEMREGION_SOUND1, MEMREGION_SOUND2},
                                                 {40 << 16 | 40, 40 << 16 | 40},
                                                 {bottom9_volume_callback_0, bottom9_volume_callback_1}};

constexpr MachineDescription make_bottom9() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 2000000, bottom9_readmem, bottom9_writemem, nullptr, nullptr,
                       bottom9_interrupt, 1, nullptr, 0, nullptr};
    // Eight calls a frame at 60 frames make up to 480 NMIs a second; bottom9_sound_interrupt drops
    // them while the enable is zero.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, bottom9_sound_readmem, bottom9_sound_writemem, nullptr,
                       nullptr, bottom9_sound_interrupt, 8, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Pixels 112-399 across and 16-239 down, both ends included: a picture of 288 x 224 within the
    // 512 x 256 screen.
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = bottom9_video_start;
    m.vh_stop = bottom9_video_stop;
    m.vh_update = bottom9_video_update;
    m.sound[0] = SoundSlot{SOUND_K007232, &bottom9_k007232_interface};
    return m;
}

using namespace port_templates;

#define BOTTOM9_PLAYER(p, start)                                                                               \
    PORT_START, bit(0x01, 0x01, start), bit(0x02, 0x02, IPT_JOYSTICK_UP | p), bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), \
        bit(0x08, 0x08, IPT_JOYSTICK_LEFT | p), bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | p),                         \
        bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, IPT_BUTTON2 | p), bit(0x80, 0x80, IPT_UNKNOWN)

// The coinage list with "4 Coins/5 Credits" for 0x0 after "1 Coin/1 Credit".
#define BOTTOM9_COINS(s)                                                                                       \
    choice(0x02 << s, "4 Coins/1 Credit"), choice(0x05 << s, "3 Coins/1 Credit"),                              \
        choice(0x08 << s, "2 Coins/1 Credit"), choice(0x04 << s, "3 Coins/2 Credits"),                         \
        choice(0x01 << s, "4 Coins/3 Credits"), choice(0x0F << s, "1 Coin/1 Credit"),                          \
        choice(0x00, "4 Coins/5 Credits"), choice(0x03 << s, "3 Coins/4 Credits"),                              \
        choice(0x07 << s, "2 Coins/3 Credits"), choice(0x0E << s, "1 Coin/2 Credits"),                         \
        choice(0x06 << s, "2 Coins/5 Credits"), choice(0x0D << s, "1 Coin/3 Credits"),                         \
        choice(0x0C << s, "1 Coin/4 Credits"), choice(0x0B << s, "1 Coin/5 Credits"),                          \
        choice(0x0A << s, "1 Coin/6 Credits"), choice(0x09 << s, "1 Coin/7 Credits")

}  // namespace

// The order of the PORT_START blocks fixes the port numbers used in the read map: players are
// ports 0 and 1, coinage 2, play options 3, and coins with the remaining switches 4. Moving a
// block would put its bits at another CPU address.
const InputPortTemplate input_ports_bottom9[] = {
    BOTTOM9_PLAYER(IPF_PLAYER1, IPT_START1),
    BOTTOM9_PLAYER(IPF_PLAYER2, IPT_START2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    BOTTOM9_COINS(0),
    label(0xF0, 0xF0, "Coin B"),
    BOTTOM9_COINS(4),

    PORT_START,
    label(0x07, 0x04, "Play Time"),
    choice(0x07, "1'00"),
    choice(0x06, "1'10"),
    choice(0x05, "1'20"),
    choice(0x04, "1'30"),
    choice(0x03, "1'40"),
    choice(0x02, "1'50"),
    choice(0x01, "2'00"),
    choice(0x00, "2'10"),
    label(0x18, 0x08, "Bonus Time"),
    choice(0x18, "00"),
    choice(0x10, "20"),
    choice(0x08, "30"),
    choice(0x00, "40"),
    label(0x60, 0x40, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_UNUSED),
    label(0x10, 0x10, "Flip Screen"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Fielder Control"),
    choice(0x80, "Normal"),
    choice(0x00, "Auto"),
    LIST_END,
};

#undef BOTTOM9_PLAYER
#undef BOTTOM9_COINS

MachineDescription machine_bottom9 = make_bottom9();

int32_t bottom9_interrupt() { return K052109_irq_enabled() ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t bottom9_sound_interrupt() { return bottom9_nmi_enable ? interrupt_gen_nmi() : interrupt_gen_none(); }

// The low six colour bits extend the tile code and the top two choose the colour. On layer 2, code
// 0x12 with colour 0x85 becomes code 0x0512 and colour 16 + 2 = 18. The code must be built first,
// since the second line overwrites *color.
void bottom9_tile_callback(int layer, int, int* code, int* color) {
    *code |= (*color & 0x3F) << 8;
    *color = bottom9_layer_colorbase[layer] + ((*color & 0xC0) >> 6);
}

// Bits 4-5 are the priority and bits 0-3 the colour: 0x25 gives priority 2 and colour 32 + 5 = 37.
// Priority is taken before *color is overwritten; the sprite code stays unchanged.
void bottom9_sprite_callback(int*, int* color, int* priority) {
    *priority = (*color & 0x30) >> 4;
    *color = bottom9_sprite_colorbase + (*color & 0x0F);
}

// Bits 0-1 extend the code, bits 2-5 are the colour and bit 6 flips the tile sideways. Colour 0x4D
// sets the flip, adds 0x100 to the code and gives colour 48 + 3 = 51. The flip goes out through
// the shared tile_info, not through a parameter.
void bottom9_zoom_callback(int* code, int* color) {
    if (*color & 0x40) tile_info.flags |= TILE_FLIPX;
    *code |= (*color & 0x03) << 8;
    *color = bottom9_zoom_colorbase + ((*color & 0x3C) >> 2);
}

// Joins the two regions whose files load into alternating bytes; GFX3 loads straight and is left
// alone. It has to run before bottom9_video_start passes these regions to the tile and sprite
// chips.
void bottom9_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

// A non-zero result means failure. Each later failure stops the chips already started before
// returning 1, so a failed start leaves nothing for bottom9_video_stop to undo.
int32_t bottom9_video_start() {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, bottom9_tile_callback) != 0) return 1;
    if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, bottom9_sprite_callback) != 0) {
        K052109_vh_stop();
        return 1;
    }
    if (K051316_vh_start_0(MEMREGION_GFX3, 4, bottom9_zoom_callback) != 0) {
        K052109_vh_stop();
        K051960_vh_stop();
        return 1;
    }
    return 0;
}

void bottom9_video_stop() {
    K052109_vh_stop();
    K051960_vh_stop();
    K051316_vh_stop_0();
}

void bottom9_reset_for_tests() {
    bottom9_k052109_selected = 0;
    bottom9_zoomreadroms = 0;
    bottom9_nmi_enable = 0;
}

namespace {

constexpr uint32_t LA = LOADFLAG_ALTERNATE;

// The sets differ in the file p2. Its first 0x8000 bytes go to 0x20000, the four high-half banks,
// and the rest to 0x8000, the fixed ROM the CPU sees there. The k17 file fills 0x10000-0x1FFFF,
// the eight low-half banks. Files with LA come in pairs, one on odd and one on even bytes, so two
// 0x10000 files fill 0x20000 bytes.
#define BOTTOM9_SET(p2)                                                                                        \
    ROM_REGION(0x28000, MEMREGION_CPU1), ROM_LOAD("891n03.k17", 0x10000, 0x10000, 0),                           \
        ROM_LOAD(p2, 0x20000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000), ROM_REGION(0x10000, MEMREGION_CPU2),    \
        ROM_LOAD("891j01.g8", 0x0000, 0x8000, 0), ROM_REGION(0x80000, MEMREGION_GFX1),                          \
        ROM_LOAD("891e10c", 0x00001, 0x10000 | LA, 0), ROM_LOAD("891e10a", 0x00000, 0x10000 | LA, 0),           \
        ROM_LOAD("891e10d", 0x20001, 0x10000 | LA, 0), ROM_LOAD("891e10b", 0x20000, 0x10000 | LA, 0),           \
        ROM_LOAD("891e09c", 0x40001, 0x10000 | LA, 0), ROM_LOAD("891e09a", 0x40000, 0x10000 | LA, 0),           \
        ROM_LOAD("891e09d", 0x60001, 0x10000 | LA, 0), ROM_LOAD("891e09b", 0x60000, 0x10000 | LA, 0),           \
        ROM_REGION(0x100000, MEMREGION_GFX2), ROM_LOAD("891e06e", 0x00001, 0x10000 | LA, 0),                    \
        ROM_LOAD("891e06a", 0x00000, 0x10000 | LA, 0), ROM_LOAD("891e06f", 0x20001, 0x10000 | LA, 0),           \
        ROM_LOAD("891e06b", 0x20000, 0x10000 | LA, 0), ROM_LOAD("891e06g", 0x40001, 0x10000 | LA, 0),           \
        ROM_LOAD("891e06c", 0x40000, 0x10000 | LA, 0), ROM_LOAD("891e06h", 0x60001, 0x10000 | LA, 0),           \
        ROM_LOAD("891e06d", 0x60000, 0x10000 | LA, 0), ROM_LOAD("891e05e", 0x80001, 0x10000 | LA, 0),           \
        ROM_LOAD("891e05a", 0x80000, 0x10000 | LA, 0), ROM_LOAD("891e05f", 0xA0001, 0x10000 | LA, 0),           \
        ROM_LOAD("891e05b", 0xA0000, 0x10000 | LA, 0), ROM_LOAD("891e05g", 0xC0001, 0x10000 | LA, 0),           \
        ROM_LOAD("891e05c", 0xC0000, 0x10000 | LA, 0), ROM_LOAD("891e05h", 0xE0001, 0x10000 | LA, 0),           \
        ROM_LOAD("891e05d", 0xE0000, 0x10000 | LA, 0), ROM_REGION(0x20000, MEMREGION_GFX3),                     \
        ROM_LOAD("891e07a", 0x00000, 0x10000, 0), ROM_LOAD("891e07b", 0x10000, 0x10000, 0),                     \
        ROM_REGION(0x0200, MEMREGION_PROMS), ROM_LOAD("891b11.f23", 0x0000, 0x0100, 0),                         \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD("891e08a", 0x00000, 0x10000, 0),                        \
        ROM_LOAD("891e08b", 0x10000, 0x10000, 0), ROM_LOAD("891e08c", 0x20000, 0x10000, 0),                     \
        ROM_LOAD("891e08d", 0x30000, 0x10000, 0), ROM_REGION(0x40000, MEMREGION_SOUND2),                        \
        ROM_LOAD("891e04a", 0x00000, 0x10000, 0), ROM_LOAD("891e04b", 0x10000, 0x10000, 0),                     \
        ROM_LOAD("891e04c", 0x20000, 0x10000, 0), ROM_LOAD("891e04d", 0x30000, 0x10000, 0)

const RomModule rom_bottom9[] = {BOTTOM9_SET("891-t02.k15"), ROM_LIST_END()};
const RomModule rom_bottom9n[] = {BOTTOM9_SET("891n02.k15"), ROM_LIST_END()};

#undef BOTTOM9_SET

}  // namespace

extern const GameEntry driver_bottom9 = {"bottom9", &driver_root, "bottom9", "Bottom of the Ninth (version T)", "1989",
                                         "Konami", &machine_bottom9, input_ports_bottom9, bottom9_game_init,
                                         rom_bottom9, 0};
extern const GameEntry driver_bottom9n = {"bottom9", &driver_bottom9, "bottom9n", "Bottom of the Ninth (version N)",
                                          "1989", "Konami", &machine_bottom9, input_ports_bottom9, bottom9_game_init,
                                          rom_bottom9n, 0};
