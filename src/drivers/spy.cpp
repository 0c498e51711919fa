// S.P.Y. board: an HD6309 at 3 MHz with an 8 KB ROM window at 0x6000 picked
// by a latch from the ROM's low or high half, a 2 KB window at 0x0000 over
// work RAM or the 1,024-colour palette, and the 052109 tile chip and 051960
// sprite chip in one window at 0x2000. A Z80 plays a YM3812, whose interrupt
// output drives the Z80's NMI, and two K007232s whose banks one latch sets.
// No checksums are known for these files; the loader checks their names and
// lengths.
#include "drivers/spy.h"

#include "boardlogic/capbank.h"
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
#include "soundchips/ym3812.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Connects the main CPU, the sound CPU and the video chips through two memory maps and a few
// latches. Writes at 0x3F80 and 0x3F90 decide what later reads see: the ROM window, and whether
// 0x0000 shows work RAM or, when this variable is nonzero, the palette. Sound commands pass
// through a latch followed by an interrupt trigger. The tile and sprite callbacks turn attribute
// bytes into codes, colours and priorities, which spy_video_update then draws from back to front.
// spy_game_init sets up the palette storage and the graphics regions that spy_video_start hands to
// the chips.
int spy_rambank = 0;

namespace {

// Filled in through the write map's entry for 0x0000; the window handlers check for null and then
// read 0xFF or drop the write.
uint8_t* spy_ram = nullptr;
// Colour bases count groups of 16 pens. Layers 1 and 2 start at pens 0 and 256, sprites at 512 and
// layer 0 at 768.
constexpr int spy_layer_colorbase[3] = {48, 0, 16};
constexpr int spy_sprite_colorbase = 32;
// Equals 48 * 16, the first pen of layer 0's colours.
constexpr int BACKDROP = 768;

uint32_t spy_bankedram1_r(uint32_t offset) {
    // The 2 KB window fits the whole palette: 1,024 colours of two bytes each.
    offset &= 0x7FF;
    if (spy_rambank) return palette_ram ? read_palette_ram_r(offset) : 0xFF;
    return spy_ram ? spy_ram[offset] : 0xFF;
}

void spy_bankedram1_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (spy_rambank) {
        // Palette bytes go through the palette handler rather than straight to memory, so that the
        // colour itself is updated along with the stored byte.
        if (palette_ram) palette_ram_xbgr555_be_w(offset, data);
    } else if (spy_ram) {
        spy_ram[offset] = static_cast<uint8_t>(data);
    }
}

uint32_t chips_r(uint32_t offset) { return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset))); }
void chips_w(uint32_t offset, uint32_t data) { K052109_051960_w(static_cast<int>(offset), static_cast<int>(data)); }

void spy_bankswitch_w(uint32_t, uint32_t data) {
    if (!(data & 1)) ui_message_printf("bankswitch RAM bank 0");
    // Bit 0 takes no part in the offset, so banks fall on 8 KB steps. For example 0x0A selects
    // 0x10000 + 0xA000 = 0x1A000, and 0x16 selects 0x20000 + 0x6000 = 0x26000. That last bank ends
    // at 0x28000, just where the palette storage begins.
    const int64_t offs = (data & 0x10) ? 0x20000 + (data & 0x06) * 0x1000 : 0x10000 + (data & 0x0E) * 0x1000;
    capcom_rom_bank(1, MEMREGION_CPU1, offs, 0x2000);
}

// One byte drives four things: bits 0 and 1 the coin meters, bit 2 the tile ROM readback and bit 4
// the window at 0x0000. A write of 0x14 turns readback on and shows the palette.
void spy_3f90_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    K052109_set_rom_readback(data & 4);
    spy_rambank = data & 0x10;
}

// The written value is ignored; the write itself interrupts the Z80. The byte 0xFF is the RST 38h
// opcode, which a Z80 in interrupt mode 0 would execute.
void spy_sh_irqtrigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

void spy_volume_callback_0(int32_t v) { konami_k007232_volume(0, v); }
void spy_volume_callback_1(int32_t v) { konami_k007232_volume(1, v); }

void spy_video_update(Bitmap* bitmap, int32_t) {
    // Layers are updated and colours in use are gathered before the palette is applied, and tiles
    // are painted only after that, so that they use the final pens.
    K052109_update_layers();
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    // The backdrop is filled as a plain rectangle, so its pen is marked by hand.
    if (colors_in_use) colors_in_use[BACKDROP] |= COLOR_USE_VISIBLE;
    // A palette change can alter pens already painted into cached tiles, so all of them are marked
    // for repainting.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    bitmap_paint_rect(bitmap, Machine->pens ? Machine->pens[BACKDROP] : 0, &Machine->drv->visible_area);
    // Drawing runs from back to front, and the two equal numbers limit each call to one sprite
    // priority. Priority 1 lies behind every layer, 0 between layers 1 and 2, and 3 then 2 between
    // layers 2 and 0. Layer 0 covers everything, so reordering these calls changes what hides
    // what.
    K051960_draw_sprites(bitmap, 1, 1);
    K052109_draw_layer(bitmap, 1, 0);
    K051960_draw_sprites(bitmap, 0, 0);
    K052109_draw_layer(bitmap, 2, 0);
    K051960_draw_sprites(bitmap, 3, 3);
    K051960_draw_sprites(bitmap, 2, 2);
    K052109_draw_layer(bitmap, 0, 0);
}

const ReadRange spy_readmem[] = {
    {0x0000, 0x07FF, spy_bankedram1_r},
    {0x0800, 0x1AFF, MAP_RAM},
    {0x3FD0, 0x3FD0, read_input_port_4_r},
    {0x3FD1, 0x3FD1, read_input_port_0_r},
    {0x3FD2, 0x3FD2, read_input_port_1_r},
    {0x3FD3, 0x3FD3, read_input_port_2_r},
    {0x3FE0, 0x3FE0, read_input_port_3_r},
    {0x2000, 0x5FFF, chips_r},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange spy_writemem[] = {
    {0x0000, 0x07FF, spy_bankedram1_w, &spy_ram},
    {0x0800, 0x1AFF, MAP_RAM},
    {0x3F80, 0x3F80, spy_bankswitch_w},
    {0x3F90, 0x3F90, spy_3f90_w},
    {0x3FA0, 0x3FA0, watchdog_kick_w},
    {0x3FB0, 0x3FB0, write_sound_latch1_w},
    {0x3FC0, 0x3FC0, spy_sh_irqtrigger_w},
    {0x2000, 0x5FFF, chips_w},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

uint32_t k007232_0_r(uint32_t offset) { return K007232_registers_0_r(offset); }
uint32_t k007232_1_r(uint32_t offset) { return K007232_registers_1_r(offset); }

const ReadRange spy_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},   {0x8000, 0x87FF, MAP_RAM},          {0xA000, 0xA00D, k007232_0_r},
    {0xB000, 0xB00D, k007232_1_r}, {0xC000, 0xC000, YM3812_status_0_r}, {0xD000, 0xD000, read_sound_latch1_r},
    {},
};

const WriteRange spy_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x9000, spy_sound_bank_w},
    {0xA000, 0xA00D, K007232_registers_0_w},
    {0xB000, 0xB00D, K007232_registers_1_w},
    {0xC000, 0xC000, YM3812_address_0_w},
    {0xC001, 0xC001, YM3812_data_0_w},
    {},
};

const YM3812Config spy_ym3812_interface = {1, 3579545, {100}, {spy_irq_handler}};

// Shifts bind tighter than the bitwise or, so each volume word holds 40 in both halves:
// 0x00280028.
const K007232Config spy_k007232_interface = {2,
                                             {MEMREGION_SOUND1, MEMREGION_SOUND2},
                                             {40 << 16 | 40, 40 << 16 | 40},
                                             {spy_volume_callback_0, spy_volume_callback_1}};

constexpr MachineDescription make_spy() {
    MachineDescription m;
    // Two interrupt calls per frame are required, because spy_interrupt tells its FIRQ and IRQ
    // apart by the call index.
    m.cpu[0] = CpuSlot{CPU_HD6309, 3000000, spy_readmem, spy_writemem, nullptr, nullptr,
                       spy_interrupt, 2, nullptr, 0, nullptr};
    // The Z80 has no timed interrupt: it is driven by the main CPU's trigger write and by the FM
    // chip's NMI.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, spy_sound_readmem, spy_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // The visible part runs from 112 to 399 across and 16 to 239 down, which is 288 x 224 pixels.
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = spy_video_start;
    m.vh_stop = spy_video_stop;
    m.vh_update = spy_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &spy_ym3812_interface};
    m.sound[1] = SoundSlot{SOUND_K007232, &spy_k007232_interface};
    return m;
}

using namespace port_templates;

// All bits are active low. The start button sits in bit 0 of the player's own port.
#define SPY_PLAYER(p, start)                                                                                   \
    PORT_START, bit(0x01, 0x01, start), bit(0x02, 0x02, IPT_JOYSTICK_UP | p), bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), \
        bit(0x08, 0x08, IPT_JOYSTICK_LEFT | p), bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | p),                         \
        bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, IPT_BUTTON2 | p), bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The order of the ports is fixed by the read map: ports 0 to 2 answer at 0x3FD1-0x3FD3, port 3 at
// 0x3FE0 and port 4 at 0x3FD0.
const InputPortTemplate input_ports_spy[] = {
    SPY_PLAYER(IPF_PLAYER1, IPT_START1),
    SPY_PLAYER(IPF_PLAYER2, IPT_START2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "2"),
    choice(0x02, "3"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x04, "Unknown"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x18, 0x08, "Bonus Life"),
    choice(0x18, "10k and every 20k"),
    choice(0x10, "20k and every 30k"),
    choice(0x08, "20k"),
    choice(0x00, "30k"),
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
    label(0x80, 0x80, "Continues"),
    choice(0x80, "Unlimited"),
    choice(0x00, "5 Times"),
    LIST_END,
};

#undef SPY_PLAYER

MachineDescription machine_spy = make_spy();

// Two calls a frame: a FIRQ on the first, an IRQ on the second.
int32_t spy_interrupt() {
    // The tile chip's enable is tested on both calls, so turning it off stops the FIRQ as well as
    // the IRQ.
    if (!K052109_irq_enabled()) return interrupt_gen_none();
    return interrupt_loop_index() ? 2 : interrupt_gen_irq();
}

// Both edges of the chip's output are passed on. The Z80 takes an NMI on an edge, so the line has
// to drop before another can be seen.
void spy_irq_handler(int32_t state) { drive_nmi_line(1, state); }

// Attribute bits 0-1 become code bits 8-9, bit 4 becomes bit 10, bits 2-3 become bits 11-12, and
// the bank goes above them. On layer 2 with bank 0, code 0x12 and attribute 0x95 give code 0xD12
// and colour 16 + 2 = 18. The colour is replaced last because the code is built from it.
void spy_tile_callback(int layer, int bank, int* code, int* color) {
    if (*color & 0x20) tile_info.flags |= TILE_FLIPX;
    *code |= ((*color & 0x03) << 8) | ((*color & 0x10) << 6) | ((*color & 0x0C) << 9) | (bank << 13);
    *color = spy_layer_colorbase[layer] + ((*color & 0xC0) >> 6);
}

// Priority is taken first, since the next step overwrites the attribute. A value of 0x27 gives
// priority 2 and colour 32 + 7 = 39.
void spy_sprite_callback(int*, int* color, int* priority) {
    *priority = (*color & 0x30) >> 4;
    *color = spy_sprite_colorbase + (*color & 0x0F);
}

void spy_sound_bank_w(uint32_t, uint32_t data) { konami_two_k007232_bank_w(data); }

void spy_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The palette lives in the last 0x800 bytes of the CPU region, past the ROM data. If the
    // region is absent or too small the pointer stays null, which the window handlers allow for.
    palette_ram = rom && memory_region_size(MEMREGION_CPU1) >= 0x28800 ? rom + 0x28000 : nullptr;
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

int32_t spy_video_start() {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, spy_tile_callback) != 0) return 1;
    // If the sprite chip fails to start, the tile chip already started is stopped again, so a
    // failed start leaves neither running.
    if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, spy_sprite_callback) != 0) {
        K052109_vh_stop();
        return 1;
    }
    return 0;
}

void spy_video_stop() {
    K052109_vh_stop();
    K051960_vh_stop();
}

// Resets only the window choice; the RAM and palette pointers are kept.
void spy_reset_for_tests() { spy_rambank = 0; }

namespace {

// The second program file is split: its first 32 KB goes to 0x20000 for banking, and ROM_CONTINUE
// puts the rest at 0x8000, the fixed area. ROM_CONTINUE must therefore follow its file directly.
const RomModule rom_spy[] = {
    ROM_REGION(0x28800, MEMREGION_CPU1),
    ROM_LOAD("857m03.bin", 0x10000, 0x10000, 0),
    ROM_LOAD("857m02.bin", 0x20000, 0x8000, 0),
    ROM_CONTINUE(0x8000, 0x8000),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("857d01.bin", 0x0000, 0x8000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX1),
    ROM_LOAD("857b09.bin", 0x00000, 0x40000, 0),
    ROM_LOAD("857b08.bin", 0x40000, 0x40000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX2),
    ROM_LOAD("857b06.bin", 0x00000, 0x80000, 0),
    ROM_LOAD("857b05.bin", 0x80000, 0x80000, 0),
    ROM_REGION(0x0200, MEMREGION_PROMS),
    ROM_LOAD("857a10.bin", 0x0000, 0x0100, 0),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("857b07.bin", 0x00000, 0x40000, 0),
    ROM_REGION(0x40000, MEMREGION_SOUND2),
    ROM_LOAD("857b04.bin", 0x00000, 0x40000, 0),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_spy = {"spy", &driver_root, "spy", "S.P.Y. - Special Project Y (US)", "1989", "Konami",
                                     &machine_spy, input_ports_spy, spy_game_init, rom_spy, GAME_BROKEN};
