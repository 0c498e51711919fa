// Gang Busters board (two sets): a Konami CPU at 3 MHz whose set-lines
// output picks an 8 KB ROM bank at 0x6000; a latch at 0x1F80 drives the coin
// counters, picks work RAM or the 1,024-colour palette at 0x5800 and orders
// the two back layers. A Z80 plays a YM2151 and a K007232 whose sample banks
// it latches at 0xF000 and whose external port sets its channels' volumes.
// Video: the 052109 tile chip and the 051960 sprite chip in one window; only
// sprites of priority 0 and 2 are drawn. The machine runs turned (the game
// entries' orientation 5). No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/gbusters.h"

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
#include "cpu/konami/konami.h"
#include "drivers/konami_coins.h"
#include "soundchips/k007232.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Emulates a two-processor board: the main CPU runs the game and the picture, and a Z80 plays the
// sound. One latch write sets the two variables here; the first steers the shared window at 0x5800
// and the second the drawing order in gbusters_video_update. Sound commands cross over through a
// latch followed by an interrupt. gbusters_game_init has to join the graphics ROMs before
// gbusters_video_start passes them to the video chips, and gbusters_machine_init provides the
// palette memory and the bank callback that the running game needs.
int gbusters_palette_selected = 0;
// Holds 0 or 8, the masked latch bit, so test it for nonzero and not for 1.
int gbusters_priority = 0;

namespace {

// Filled in through the 0x5800 entry of gbusters_writemem. It is null until then, which is why the
// handlers check it.
uint8_t* gbusters_ram = nullptr;
// Bases count sets of 16 colours. With up to 7 added by the tile callback, layer 0 uses sets 48 to
// 55, layer 1 uses 0 to 7 and layer 2 uses 16 to 23; sprites take 32 to 47.
constexpr int gbusters_layer_colorbase[3] = {48, 0, 16};
constexpr int gbusters_sprite_colorbase = 32;
// The palette lies directly behind the banked ROM, which ends at 0x30000. Its 0x800 bytes hold
// 1,024 colours of two bytes.
constexpr uint32_t PALETTE_AT = 0x30000, PALETTE_BYTES = 0x800;

uint32_t gbusters_bankedram_r(uint32_t offset) {
    offset &= 0x7FF;
    // If the selected memory is not there yet, the read gives 0xFF instead of following a null
    // pointer.
    if (gbusters_palette_selected) return palette_ram ? read_palette_ram_r(offset) : 0xFF;
    return gbusters_ram ? gbusters_ram[offset] : 0xFF;
}

void gbusters_bankedram_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (gbusters_palette_selected) {
        // Palette writes go through the palette code rather than a plain store, so that the colour
        // itself changes along with the byte.
        if (palette_ram) palette_ram_xbgr555_be_w(offset, data);
    } else if (gbusters_ram) {
        gbusters_ram[offset] = static_cast<uint8_t>(data);
    }
}

uint32_t chips_r(uint32_t offset) { return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset))); }
void chips_w(uint32_t offset, uint32_t data) { K052109_051960_w(static_cast<int>(offset), static_cast<int>(data)); }

void gbusters_coin_counter_w(uint32_t, uint32_t data) {
    // The bit is inverted: 0 selects the palette and 1 work RAM. Writing 0x0B selects work RAM,
    // drives the first coin meter and sets the layer order to 8.
    gbusters_palette_selected = ~data & 1;
    coin_meter_w(0, data & 2);
    coin_meter_w(1, data & 4);
    gbusters_priority = data & 8;
    if (data & 0xF8) logerror("%04x: (ccount) write %02x\n", active_cpu_pc(), data);
}

// The data is ignored, because the command travels through the latch at 0x1F84. The game has to
// fill that latch first, or the Z80 would wake to the previous command.
void gbusters_sh_irqtrigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

void gbusters_1f98_w(uint32_t, uint32_t data) { K052109_set_rom_readback(data & 1); }

void gbusters_unknown_w(uint32_t, uint32_t data) { logerror("%04x: (?] write %02x\n", active_cpu_pc(), data); }

void gbusters_video_update(Bitmap* bitmap, int32_t) {
    K052109_update_layers();
    // Clears the usage marks, so it must come before the sprites mark their colours.
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    // A changed colour assignment makes the pixels already rendered for tiles stale, so they are
    // discarded before the tiles are painted.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // Chooses layer 2 or 1 as the back one; 3 - back then gives the other, so 2 leads to 1 and 1
    // to 2.
    const int back = gbusters_priority ? 2 : 1;
    // Drawn opaque, this layer covers what the last frame left, so no separate clearing is needed.
    K052109_draw_layer(bitmap, back, TILEMAP_IGNORE_TRANSPARENCY);
    // Priority 2 sprites lie between the two back layers; those of priority 0 come later, above
    // both but under layer 0.
    K051960_draw_sprites(bitmap, 2, 2);
    K052109_draw_layer(bitmap, 3 - back, 0);
    K051960_draw_sprites(bitmap, 0, 0);
    K052109_draw_layer(bitmap, 0, 0);
}

// The input ports lie inside the range 0x0000 to 0x3FFF and must stay ahead of it, or chips_r
// would take their reads. Port numbers follow the order of input_ports_gbusters: 0x1F94, for
// instance, reads the coinage switches, its first port.
const ReadRange gbusters_readmem[] = {
    {0x1F90, 0x1F90, read_input_port_3_r},
    {0x1F91, 0x1F91, read_input_port_4_r},
    {0x1F92, 0x1F92, read_input_port_5_r},
    {0x1F93, 0x1F93, read_input_port_2_r},
    {0x1F94, 0x1F94, read_input_port_0_r},
    {0x1F95, 0x1F95, read_input_port_1_r},
    {0x0000, 0x3FFF, chips_r},
    {0x4000, 0x57FF, MAP_RAM},
    {0x5800, 0x5FFF, gbusters_bankedram_r},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The single registers come before the chips' range for the same reason as in the read map.
const WriteRange gbusters_writemem[] = {
    {0x1F80, 0x1F80, gbusters_coin_counter_w},
    {0x1F84, 0x1F84, write_sound_latch1_w},
    {0x1F88, 0x1F88, gbusters_sh_irqtrigger_w},
    {0x1F8C, 0x1F8C, watchdog_kick_w},
    {0x1F98, 0x1F98, gbusters_1f98_w},
    {0x1F9C, 0x1F9C, gbusters_unknown_w},
    {0x0000, 0x3FFF, chips_w},
    {0x4000, 0x57FF, MAP_RAM},
    {0x5800, 0x5FFF, gbusters_bankedram_w, &gbusters_ram},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

uint32_t k007232_r(uint32_t offset) { return K007232_registers_0_r(offset); }

const ReadRange gbusters_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xB000, 0xB00D, k007232_r},
    {0xC001, 0xC001, YM2151_status_0_r},
    {},
};

const WriteRange gbusters_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xB000, 0xB00D, K007232_registers_0_w},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {0xF000, 0xF000, gbusters_snd_bankswitch_w},
    {},
};

// Each half of the packed value is a pan in the high byte and a volume of 60 in the low byte: left
// in the lower 16 bits, right in the upper.
const YM2151Config gbusters_ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 60) << 16 | (MIXER_PAN_LEFT << 8 | 60)}, {nullptr}, {nullptr}};

const K007232Config gbusters_k007232_interface = {1, {MEMREGION_SOUND1}, {30 << 16 | 30}, {gbusters_volume_callback}};

constexpr MachineDescription make_gbusters() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_KONAMI, 3000000, gbusters_readmem, gbusters_writemem, nullptr, nullptr,
                       gbusters_interrupt, 1, nullptr, 0, nullptr};
    // The Z80 asks for no timed interrupts; it is woken by gbusters_sh_irqtrigger_w.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, gbusters_sound_readmem, gbusters_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = gbusters_machine_init;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Columns 112 to 399 and rows 16 to 239, a picture of 288 x 224 before it is turned.
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 1024;
    m.color_table_len = 1024;
    // The game writes its colours at run time, so the palette cannot be treated as fixed.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = gbusters_video_start;
    m.vh_stop = gbusters_video_stop;
    m.vh_update = gbusters_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &gbusters_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_K007232, &gbusters_k007232_interface};
    return m;
}

using namespace port_templates;

#define GBUSTERS_PLAYER(p)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                            \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNUSED),         \
        bit(0x80, 0x80, IPT_UNUSED)

}  // namespace

// The order of the ports fixes their numbers in gbusters_readmem. The defaults of the second port
// add up to 0x56: 0x02 for 3 lives, 0x04 for 50 bullets, 0x10 for the bonus and 0x40 for Normal.
const InputPortTemplate input_ports_gbusters[] = {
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
    label(0x04, 0x04, "Bullets"),
    choice(0x04, "50"),
    choice(0x00, "60"),
    label(0x18, 0x10, "Bonus Life"),
    choice(0x18, "50k, 200k & 400k"),
    choice(0x10, "70k, 250k & 500k"),
    choice(0x08, "50k"),
    choice(0x00, "70k"),
    label(0x60, 0x40, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    bit(0xF0, 0xF0, IPT_UNUSED),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNUSED),
    bit(0x80, 0x80, IPT_UNUSED),

    GBUSTERS_PLAYER(IPF_PLAYER1),
    GBUSTERS_PLAYER(IPF_PLAYER2),
    LIST_END,
};

#undef GBUSTERS_PLAYER

MachineDescription machine_gbusters = make_gbusters();

void gbusters_set_lines(int32_t lines) {
    // Sixteen banks run from 0x10000; line value 5 gives 0x1A000. The last, 15, starts at 0x2E000
    // and ends at 0x30000, just short of the palette.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + (lines & 0x0F) * 0x2000, 0x2000);
}

void gbusters_tile_callback(int layer, int bank, int* code, int* color) {
    *code |= ((*color & 0x0D) << 8) | ((*color & 0x10) << 5) | (bank << 12);
    *color = gbusters_layer_colorbase[layer] + ((*color & 0xE0) >> 5);
}

void gbusters_sprite_callback(int*, int* color, int* priority) {
    *priority = (*color & 0x30) >> 4;
    *color = gbusters_sprite_colorbase + (*color & 0x0F);
}

void gbusters_snd_bankswitch_w(uint32_t, uint32_t data) {
    const uint8_t* s = memory_region_base(MEMREGION_SOUND1);
    // Both banks of 0x20000 bytes must exist; with a smaller or absent region the current banks
    // stay as they are.
    if (!s || memory_region_size(MEMREGION_SOUND1) < 0x40000) return;
    // Bit 0 picks the first channel's bank and bit 2 the second's, so 0x04 puts the second channel
    // at 0x20000 and the first at 0.
    K007232_set_sample_banks(0, s + (data & 1) * 0x20000, s + ((data >> 2) & 1) * 0x20000);
}

void gbusters_volume_callback(int32_t v) {
    // Multiplying by 0x11 stretches 0 to 15 over 0 to 255. A value of 0xA3 gives channel 0 a level
    // of 170 on one output and channel 1 a level of 51 on the other.
    K007232_set_channel_levels(0, 0, ((v >> 4) & 0x0F) * 0x11, 0);
    K007232_set_channel_levels(0, 1, 0, (v & 0x0F) * 0x11);
}

// Called once a frame; the IRQ is held back while the tile chip has interrupts disabled.
int32_t gbusters_interrupt() { return K052109_irq_enabled() ? interrupt_gen_irq() : interrupt_gen_none(); }

void gbusters_machine_init() {
    konami_setlines_callback = gbusters_set_lines;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The size test guards both the copy and the palette pointer. The copy's source is left
    // untouched, so repeating it at a reset changes nothing.
    if (rom && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(PALETTE_AT + PALETTE_BYTES)) {
        // Banks 4-7 show the first 32 KB of the banked ROM again.
        for (uint32_t i = 0; i < 0x8000; i++) rom[0x18000 + i] = rom[0x10000 + i];
        palette_ram = rom + PALETTE_AT;
    }
    // Puts bank 0 at 0x6000 so that the window is valid before the program first drives its
    // set-lines output.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000, 0x2000);
}

void gbusters_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

int32_t gbusters_video_start() {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, gbusters_tile_callback) != 0) return 1;
    if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, gbusters_sprite_callback) != 0) {
        // The tile chip has already started, so it is stopped again before failure is reported.
        K052109_vh_stop();
        return 1;
    }
    return 0;
}

void gbusters_video_stop() {
    K052109_vh_stop();
    K051960_vh_stop();
}

// Restores the starting values of the two latch variables; RAM, palette and ROM banks are not
// touched.
void gbusters_reset_for_tests() {
    gbusters_palette_selected = 0;
    gbusters_priority = 0;
}

namespace {

// The program file is split: its first 32 KB become banks 0 to 3 at 0x10000, and its second 32 KB
// the fixed ROM at 0x8000. The region is 0x800 bytes longer than the ROM needs, to leave room for
// the palette that gbusters_machine_init places there.
#define GBUSTERS_SET(p2)                                                                                       \
    ROM_REGION(0x30800, MEMREGION_CPU1), ROM_LOAD(p2, 0x10000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000),        \
        ROM_LOAD("878j03.rom", 0x20000, 0x10000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                       \
        ROM_LOAD("878h01.rom", 0x0000, 0x8000, 0), ROM_REGION(0x80000, MEMREGION_GFX1),                         \
        ROM_LOAD("878c07.rom", 0x00000, 0x40000, 0), ROM_LOAD("878c08.rom", 0x40000, 0x40000, 0),               \
        ROM_REGION(0x80000, MEMREGION_GFX2), ROM_LOAD("878c05.rom", 0x00000, 0x40000, 0),                       \
        ROM_LOAD("878c06.rom", 0x40000, 0x40000, 0), ROM_REGION(0x0100, MEMREGION_PROMS),                       \
        ROM_LOAD("878a09.rom", 0x0000, 0x0100, 0), ROM_REGION(0x40000, MEMREGION_SOUND1),                       \
        ROM_LOAD("878c04.rom", 0x00000, 0x40000, 0)

const RomModule rom_gbusters[] = {GBUSTERS_SET("878n02.rom"), ROM_LIST_END()};
const RomModule rom_crazycop[] = {GBUSTERS_SET("878m02.bin"), ROM_LIST_END()};

#undef GBUSTERS_SET

}  // namespace

extern const GameEntry driver_gbusters = {"gbusters", &driver_root, "gbusters", "Gang Busters", "1988", "Konami",
                                          &machine_gbusters, input_ports_gbusters, gbusters_game_init, rom_gbusters,
                                          5};
// The clone differs from its parent in the program file p2 and shares the machine, inputs and
// init.
extern const GameEntry driver_crazycop = {"gbusters", &driver_gbusters, "crazycop", "Crazy Cop (Japan)", "1988",
                                          "Konami", &machine_gbusters, input_ports_gbusters, gbusters_game_init,
                                          rom_crazycop, 5};
