// Surprise Attack board: one Konami CPU at 3 MHz that also plays a stereo
// YM2151, whose interrupt output drives the CPU's FIRQ line. The set-lines
// output picks one of 32 ROM banks at 0x2000; a latch at 0x5FC4 makes the
// window at 0x0000 show work RAM, the 053245's sprite RAM or either half of
// the 2,048-colour palette. Video: the 052109 tile chip, the 053245 sprite
// chip and the 053251 mixer, which gives each frame's colour bases and the
// order of the three layers and the sprites. No checksums are known for
// these files; the loader checks their names and lengths.
#include "drivers/surpratk.h"

#include <utility>

#include "boardlogic/capbank.h"
#include "boardvideo/k052109.h"
#include "boardvideo/k053245.h"
#include "boardvideo/konami_romjoin.h"
#include "boardvideo/konami_smallchips.h"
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
#include "cpu/konami/konami.h"
#include "drivers/konami_coins.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// The CPU's accesses pass through two address tables to RAM, the sound chip and the Konami video
// chips. The low 2K window changes its target according to this latch, which is consulted on each
// access, so a switch takes effect at once. Once a frame the video update copies colour bases from
// the mixer into shared variables, which the tile and sprite callbacks then use. Layers are sorted
// by priority, and sprites are drawn in bands between them. Game init prepares the graphics
// regions that video start hands to the chips, and machine init installs the bank callback and
// places palette RAM.
int surpratk_videobank = 0;

namespace {

// The write map's first entry fills this pointer. While it is null, RAM reads through the window
// give 0xFF and writes are dropped.
uint8_t* surpratk_ram = nullptr;
// These bases count palettes of 16 colours, not single colours, and are reloaded at the start of
// each video update.
int surpratk_layer_colorbase[3] = {0, 0, 0};
int surpratk_sprite_colorbase = 0, surpratk_bg_colorbase = 0;

// Bit 1 of the latch selects the palette and wins over bit 0, which selects sprite RAM; with both
// clear, work RAM shows. Bit 2 matters just for the palette, where it picks the upper 0x800 bytes.
// With latch 0x06, offset 0x10 reads palette byte 0x810, part of colour 0x408 at two bytes a
// colour.
uint32_t surpratk_bankedram_r(uint32_t offset) {
    offset &= 0x7FF;
    if (surpratk_videobank & 0x02) return read_palette_ram_r(offset + ((surpratk_videobank & 0x04) ? 0x800 : 0));
    if (surpratk_videobank & 0x01) return static_cast<uint32_t>(K053245_r(static_cast<int>(offset)));
    return surpratk_ram ? surpratk_ram[offset] : 0xFF;
}

// The target is chosen in the same order as in surpratk_bankedram_r, so a byte is read back from
// where it was written. Keep the two in step.
void surpratk_bankedram_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (surpratk_videobank & 0x02) {
        if (palette_ram) palette_ram_xbgr555_be_w(offset + ((surpratk_videobank & 0x04) ? 0x800 : 0), data);
    } else if (surpratk_videobank & 0x01) {
        K053245_w(static_cast<int>(offset), static_cast<int>(data));
    } else if (surpratk_ram) {
        surpratk_ram[offset] = static_cast<uint8_t>(data);
    }
}

// These small wrappers convert between the memory tables' unsigned handler signature and the
// chips' int arguments.
uint32_t tiles_r(uint32_t offset) { return static_cast<uint32_t>(K052109_r(static_cast<int>(offset))); }
void tiles_w(uint32_t offset, uint32_t data) { K052109_w(static_cast<int>(offset), static_cast<int>(data)); }
uint32_t k053244_r(uint32_t offset) { return static_cast<uint32_t>(K053244_r(static_cast<int>(offset))); }
void k053244_w(uint32_t offset, uint32_t data) { K053244_w(static_cast<int>(offset), static_cast<int>(data)); }
void k053251_w(uint32_t offset, uint32_t data) { K053251_w(static_cast<int>(offset), static_cast<int>(data)); }

void surpratk_5fc0_w(uint32_t, uint32_t data) {
    // Bits 0, 1 and 3 are handled below, so the mask leaves them out. The rest are logged unless
    // bit 4 is set and the others are clear: 0x19 passes silently, 0x20 is logged.
    if ((data & 0xF4) != 0x10) logerror("%04x: 3fc0 = %02x\n", active_cpu_pc(), data);
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    K052109_set_rom_readback(data & 0x08);
}

void surpratk_videobank_w(uint32_t, uint32_t data) {
    logerror("%04x: videobank = %02x\n", active_cpu_pc(), data);
    surpratk_videobank = static_cast<int>(data & 0xFF);
}

// The attribute byte supplies extra tile number bits: bits 0-1 become 8-9, bit 4 becomes 10, bits
// 2-3 become 11-12, and the bank goes above them. Code 0x42 with attribute 0x35 and bank 1 becomes
// 0x2D42, using palette base + 1. The code must be built before the colour is overwritten, since
// both come from the same byte.
void surpratk_tile_callback(int layer, int bank, int* code, int* color) {
    tile_info.flags = (*color & 0x80) ? TILE_FLIPX : 0;
    *code |= ((*color & 0x03) << 8) | ((*color & 0x10) << 6) | ((*color & 0x0C) << 9) | (bank << 13);
    *color = surpratk_layer_colorbase[layer] + ((*color & 0x60) >> 5);
}

// Attribute bits 5-6 choose one of four priorities, 0x20, 0x28, 0x30 or 0x38, and the low five
// bits choose the palette. Attribute 0x45 gives priority 0x30 and base + 5. Priority is taken
// first because the next step replaces the attribute.
void surpratk_sprite_callback(int*, int* color, int* priority) {
    *priority = 0x20 | ((*color & 0x60) >> 2);
    *color = surpratk_sprite_colorbase + (*color & 0x1F);
}

void surpratk_video_update(Bitmap* bitmap, int32_t) {
    // The bases are fetched before any layer or sprite work, because the callbacks add them to
    // their colours.
    surpratk_bg_colorbase = K053251_get_palette_index(0);
    surpratk_sprite_colorbase = K053251_get_palette_index(1);
    surpratk_layer_colorbase[0] = K053251_get_palette_index(2);
    // Layer 1 uses mixer input 4 and layer 2 uses input 3. The priority list below follows the
    // same 2, 4, 3 order.
    surpratk_layer_colorbase[1] = K053251_get_palette_index(4);
    surpratk_layer_colorbase[2] = K053251_get_palette_index(3);

    K052109_update_layers();
    palette_reset_used_colors();
    K053245_mark_sprite_colors();
    // A palette change can leave cached tile pixels with old pens, so all of them are invalidated
    // before the tiles are painted.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    int layers[3] = {0, 1, 2};
    int pri[3] = {K053251_get_priority(2), K053251_get_priority(4), K053251_get_priority(3)};
    // Sorting puts the highest number first, and that layer is drawn first, at the back.
    surpratk_sort_layers(layers, pri);

    const uint32_t bg = static_cast<uint32_t>(16 * surpratk_bg_colorbase);
    const uint32_t total = static_cast<uint32_t>(Machine->drv->total_colors);
    // The background is the first colour of its palette, at 16 times the base. If that index lies
    // outside the palette or there are no pens, pen 0 is used.
    bitmap_paint_rect(bitmap, Machine->pens && bg < total ? Machine->pens[bg] : 0, &Machine->drv->visible_area);
    // The four sprite passes split 0 to 63 into ranges that do not overlap. With layer priorities
    // 50, 40 and 20, a sprite of priority 48 falls in 41-50 and is drawn over the first layer but
    // under the second. Equal layer priorities make an empty range between them.
    K053245_draw_sprites(bitmap, pri[0] + 1, 63);
    K052109_draw_layer(bitmap, layers[0], 0);
    K053245_draw_sprites(bitmap, pri[1] + 1, pri[0]);
    K052109_draw_layer(bitmap, layers[1], 0);
    K053245_draw_sprites(bitmap, pri[2] + 1, pri[1]);
    K052109_draw_layer(bitmap, layers[2], 0);
    K053245_draw_sprites(bitmap, 0, pri[2]);
}

// The single registers near 0x5F8C lie inside the wide 0x4000-0x7FFF tile range, so they must stay
// ahead of it to be matched first. Input lists are not in address order: 0x5F8E reads list 4,
// while 0x5F8F and 0x5F90 read lists 2 and 3.
const ReadRange surpratk_readmem[] = {
    {0x0000, 0x07FF, surpratk_bankedram_r},
    {0x0800, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_BANK1},
    {0x5F8C, 0x5F8C, read_input_port_0_r},
    {0x5F8D, 0x5F8D, read_input_port_1_r},
    {0x5F8E, 0x5F8E, read_input_port_4_r},
    {0x5F8F, 0x5F8F, read_input_port_2_r},
    {0x5F90, 0x5F90, read_input_port_3_r},
    {0x5FA0, 0x5FAF, k053244_r},
    {0x5FC0, 0x5FC0, watchdog_kick_r},
    {0x4000, 0x7FFF, tiles_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The order matters here as well: registers come before the tile range. Address 0x5FC0 drives coin
// counters when written but kicks the watchdog when read.
const WriteRange surpratk_writemem[] = {
    {0x0000, 0x07FF, surpratk_bankedram_w, &surpratk_ram},
    {0x0800, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_ROM},
    {0x5FA0, 0x5FAF, k053244_w},
    {0x5FB0, 0x5FBF, k053251_w},
    {0x5FC0, 0x5FC0, surpratk_5fc0_w},
    {0x5FC4, 0x5FC4, surpratk_videobank_w},
    {0x5FD0, 0x5FD0, YM2151_register_port_0_w},
    {0x5FD1, 0x5FD1, YM2151_data_port_0_w},
    {0x4000, 0x7FFF, tiles_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// One volume word packs both outputs, with right in the upper 16 bits and left in the lower, each
// at level 50.
const YM2151Config surpratk_ym2151_interface = {1,
                                                3579545,
                                                {(MIXER_PAN_RIGHT << 8 | 50) << 16 | (MIXER_PAN_LEFT << 8 | 50)},
                                                {surpratk_irq_handler},
                                                {nullptr}};

constexpr MachineDescription make_surpratk() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_KONAMI, 3000000, surpratk_readmem, surpratk_writemem, nullptr, nullptr,
                       surpratk_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = surpratk_machine_init;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // The visible area is x 112 to 399 and y 16 to 239, or 288 x 224 pixels.
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = surpratk_video_start;
    m.vh_stop = surpratk_video_stop;
    m.vh_update = surpratk_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &surpratk_ym2151_interface};
    return m;
}

using namespace port_templates;

// Each use opens a new list with the start button in bit 0, ahead of the joystick bits.
#define SURPRATK_PLAYER(p, start)                                                                              \
    PORT_START, bit(0x01, 0x01, start), bit(0x02, 0x02, IPT_JOYSTICK_UP | p), bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), \
        bit(0x08, 0x08, IPT_JOYSTICK_LEFT | p), bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | p),                         \
        bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, IPT_BUTTON2 | p), bit(0x80, 0x80, IPT_UNKNOWN)

#define SURPRATK_UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")

}  // namespace

// The position of each list is the number its read handler uses. The last one mixes coin inputs
// with switches, and the CPU reads it at 0x5F8E.
const InputPortTemplate input_ports_surpratk[] = {
    SURPRATK_PLAYER(IPF_PLAYER1, IPT_START1),
    SURPRATK_PLAYER(IPF_PLAYER2, IPT_START2),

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
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    SURPRATK_UNKNOWN_SWITCH(0x08),
    SURPRATK_UNKNOWN_SWITCH(0x10),
    label(0x60, 0x40, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN3),
    bit(0x02, 0x02, IPT_SERVICE),
    bit(0x04, 0x04, IPT_COIN1),
    bit(0x08, 0x08, IPT_COIN2),
    label(0x10, 0x10, "Flip Screen"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "Upright Controls"),
    choice(0x20, "Single"),
    choice(0x00, "Dual"),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    SURPRATK_UNKNOWN_SWITCH(0x80),
    LIST_END,
};

#undef SURPRATK_PLAYER
#undef SURPRATK_UNKNOWN_SWITCH

MachineDescription machine_surpratk = make_surpratk();

// Only the low five bits count. Bank 5 maps offset 0x10000 + 5 * 0x2000 = 0x1A000. Banks 28 to 31
// would start at 0x48000, where palette RAM is kept, so they wrap down to 0x8000-0xFFFF, the same
// ROM that the CPU sees at its fixed upper half.
void surpratk_set_lines(int32_t lines) {
    logerror("%04x: setlines %02x\n", active_cpu_pc(), lines);
    int64_t offs = 0x10000 + (lines & 0x1F) * 0x2000;
    if (offs >= 0x48000) offs -= 0x40000;
    capcom_rom_bank(1, MEMREGION_CPU1, offs, 0x2000);
}

// The state is passed on unchanged, so the line follows the sound chip both when raised and when
// released.
void surpratk_irq_handler(int32_t state) { drive_irq_line(0, 1, state); }

// The frame interrupt is delivered only while the tile chip has its IRQ enabled.
int32_t surpratk_interrupt() { return K052109_irq_enabled() ? interrupt_gen_irq() : interrupt_gen_none(); }

// Three compare-and-swap steps put the priorities in descending order and move the layer numbers
// with them. {20, 50, 40} becomes {50, 40, 20} with layers {1, 2, 0}. Ties can still change order:
// {20, 20, 50} ends with layers {2, 1, 0}.
void surpratk_sort_layers(int* layers, int* priorities) {
    auto order = [&](int a, int b) {
        if (priorities[a] < priorities[b]) {
            std::swap(priorities[a], priorities[b]);
            std::swap(layers[a], layers[b]);
        }
    };
    order(0, 1);
    order(0, 2);
    order(1, 2);
}

void surpratk_machine_init() {
    konami_setlines_callback = surpratk_set_lines;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // Palette RAM is 0x1000 bytes inside the CPU region, just past the program data: 2048 colours
    // of two bytes. If the region is absent or too short the pointer is null, and the window
    // handler drops palette writes.
    palette_ram = rom && memory_region_size(MEMREGION_CPU1) >= 0x49000 ? rom + 0x48000 : nullptr;
}

void surpratk_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

// A nonzero return means failure. If the sprite chip fails to start, the tile chip is stopped
// again first, so no half-started video is left behind.
int32_t surpratk_video_start() {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, surpratk_tile_callback)) return 1;
    if (K053245_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, surpratk_sprite_callback)) {
        K052109_vh_stop();
        return 1;
    }
    return 0;
}

void surpratk_video_stop() {
    K052109_vh_stop();
    K053245_vh_stop();
}

// This clears just the window latch; the colour bases keep their values until the next video
// update.
void surpratk_reset_for_tests() { surpratk_videobank = 0; }

namespace {

// The second program file is split: its first 0x18000 bytes go to 0x30000 for banking, and the
// last 0x8000 go to 0x08000 for the fixed area. The region runs on past 0x48000 to leave room for
// palette RAM.
const RomModule rom_surpratk[] = {
    ROM_REGION(0x51000, MEMREGION_CPU1),
    ROM_LOAD("911m01.bin", 0x10000, 0x20000, 0),
    ROM_LOAD("911m02.bin", 0x30000, 0x18000, 0),
    ROM_CONTINUE(0x08000, 0x08000),
    ROM_REGION(0x80000, MEMREGION_GFX1),
    ROM_LOAD("911d05.bin", 0x00000, 0x40000, 0),
    ROM_LOAD("911d06.bin", 0x40000, 0x40000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX2),
    ROM_LOAD("911d03.bin", 0x00000, 0x40000, 0),
    ROM_LOAD("911d04.bin", 0x40000, 0x40000, 0),
    ROM_LIST_END(),
};

}  // namespace

// surpratk_game_init is the init hook here, separate from surpratk_machine_init, which belongs to
// the machine description.
extern const GameEntry driver_surpratk = {"surpratk", &driver_root, "surpratk", "Surprise Attack (Japan)", "1990",
                                          "Konami", &machine_surpratk, input_ports_surpratk, surpratk_game_init,
                                          rom_surpratk, 0};
