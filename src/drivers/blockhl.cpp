// Block Hole board (Block Hole, Quarth): a Konami CPU at 3 MHz whose
// set-lines output picks the ROM bank at 0x6000, drives the coin counters,
// swaps the window at 0x5800 between work RAM and palette RAM and sets the
// 052109's ROM readback line; the main CPU takes no frame interrupt while
// the bank is not 0. A Z80 with a YM2151 plays the sound, fed through a
// latch and an interrupt. Video: the 052109 tile chip and the 051960 sprite
// chip. No checksums are known for these files; the loader checks their
// names and lengths.
#include "drivers/blockhl.h"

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
#include "soundchips/ym2151.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Builds the tables and handlers that run a two-CPU tile and sprite board. make_blockhl ties the
// memory maps, the frame interrupt and the video hooks into one machine description shared by both
// game entries. blockhl_machine_init registers blockhl_set_lines with the CPU core, and that
// callback then moves the bank and window state during play. The window handlers and the interrupt
// routine read this state, so they follow the last set-lines value.
int blockhl_rombank = 0;
// Tested as zero or nonzero: 0x20 puts palette RAM in the window, 0 puts work RAM there. The start
// value means work RAM, whereas a set-lines value of 0 would select the palette.
int blockhl_palette_selected = 0;

namespace {

// Not assigned by the handlers; its address goes to the memory core through the 0x5800 row of
// blockhl_writemem. While it is null, work RAM reads give 0xFF and writes are dropped.
uint8_t* blockhl_ram = nullptr;
// The tile callback adds 0 to 7 to these bases, so the layers use colour codes 0-7, 16-23 and
// 32-39. Sprites add 0 to 15 to 48 and end at code 63.
const int blockhl_layer_colorbase[3] = {0, 16, 32};
constexpr int blockhl_sprite_colorbase = 48;

// The mask matches the 0x800 bytes of the window, so a direct call with a larger offset wraps
// instead of running past the RAM.
uint32_t blockhl_bankedram_r(uint32_t offset) {
    offset &= 0x7FF;
    if (blockhl_palette_selected) return read_palette_ram_r(offset);
    return blockhl_ram ? blockhl_ram[offset] : 0xFF;
}

void blockhl_bankedram_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (blockhl_palette_selected)
        palette_ram_xbgr555_be_w(offset, data);
    else if (blockhl_ram)
        blockhl_ram[offset] = static_cast<uint8_t>(data);
}

uint32_t chips_r(uint32_t offset) { return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset))); }
void chips_w(uint32_t offset, uint32_t data) { K052109_051960_w(static_cast<int>(offset), static_cast<int>(data)); }

// The written value is ignored: the command itself travels through the latch at 0x1F84, which the
// Z80 reads at 0xA000. The game therefore has to fill the latch before it writes here.
void blockhl_sh_irqtrigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

// The attribute byte supplies code bits 8-11 from its low nibble and the colour from its top three
// bits. The code must be built first, because the colour write destroys the attribute. On layer 1,
// code 0x45 with attribute 0xA3 becomes code 0x345 and colour 16 + 5 = 21.
void blockhl_tile_callback(int layer, int, int* code, int* color) {
    *code |= (*color & 0x0F) << 8;
    *color = blockhl_layer_colorbase[layer] + ((*color & 0xE0) >> 5);
}

// Bit 4 must be taken as the priority before the colour overwrites it. Attribute 0x13 gives
// priority 1 and colour 48 + 3 = 51; the sprite code stays as it came.
void blockhl_sprite_callback(int*, int* color, int* priority) {
    *priority = (*color & 0x10) >> 4;
    *color = blockhl_sprite_colorbase + (*color & 0x0F);
}

// Paints from back to front: layer 2, sprites of priority 1, layer 1, sprites of priority 0, layer
// 0. The two sprite calls select the groups that blockhl_sprite_callback made.
void blockhl_video_update(Bitmap* bitmap, int32_t) {
    K052109_update_layers();
    // The used-colour marks are cleared, then set for this frame, then applied; another order
    // would apply marks that do not belong to the picture about to be drawn.
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    // A palette change makes tile pixels drawn earlier stale, so they are invalidated before the
    // paint step that redraws them.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // The backmost layer ignores transparency and so covers what the last frame left in the
    // bitmap.
    K052109_draw_layer(bitmap, 2, TILEMAP_IGNORE_TRANSPARENCY);
    K051960_draw_sprites(bitmap, 1, 1);
    K052109_draw_layer(bitmap, 1, 0);
    K051960_draw_sprites(bitmap, 0, 0);
    K052109_draw_layer(bitmap, 0, 0);
}

// The port rows lie inside the chip range 0x0000-0x3FFF and must stay ahead of it, or the chips
// would answer those addresses. The write map depends on the same order.
const ReadRange blockhl_readmem[] = {
    {0x1F94, 0x1F94, read_input_port_4_r},
    {0x1F95, 0x1F95, read_input_port_0_r},
    {0x1F96, 0x1F96, read_input_port_1_r},
    {0x1F97, 0x1F97, read_input_port_2_r},
    {0x1F98, 0x1F98, read_input_port_3_r},
    {0x0000, 0x3FFF, chips_r},
    {0x4000, 0x57FF, MAP_RAM},
    {0x5800, 0x5FFF, blockhl_bankedram_r},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange blockhl_writemem[] = {
    {0x1F84, 0x1F84, write_sound_latch1_w},
    {0x1F88, 0x1F88, blockhl_sh_irqtrigger_w},
    {0x1F8C, 0x1F8C, watchdog_kick_w},
    {0x0000, 0x3FFF, chips_w},
    {0x4000, 0x57FF, MAP_RAM},
    {0x5800, 0x5FFF, blockhl_bankedram_w, &blockhl_ram},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange blockhl_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xC001, 0xC001, YM2151_status_0_r},
    {},
};

const WriteRange blockhl_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {0xE00C, 0xE00D, MAP_NOP},
    {},
};

// Level 60 on the left, 60 on the right.
const YM2151Config blockhl_ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 60) << 16 | (MIXER_PAN_LEFT << 8 | 60)}, {nullptr}, {nullptr}};

// The main CPU's interrupt routine runs once a frame. The sound CPU has a count of 0 and relies on
// the trigger write at 0x1F88.
constexpr MachineDescription make_blockhl() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_KONAMI, 3000000, blockhl_readmem, blockhl_writemem, nullptr, nullptr,
                       blockhl_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, blockhl_sound_readmem, blockhl_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = blockhl_machine_init;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Columns 112 to 399 and rows 16 to 239 are shown, a picture of 288 by 224 taken from a 512 by
    // 256 bitmap.
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    // 64 colour codes of 16 colours each make 1024, the 0x800 bytes of palette RAM at two bytes a
    // colour.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = blockhl_video_start;
    m.vh_stop = blockhl_video_stop;
    m.vh_update = blockhl_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &blockhl_ym2151_interface};
    return m;
}

using namespace port_templates;

// Active low: each default equals its mask, so an idle port reads 0xFF and a pressed control
// clears its bit.
#define BLOCKHL_PLAYER(p, start)                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                            \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_BUTTON3 | p),     \
        bit(0x80, 0x80, start)

#define KONAMI_UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")

}  // namespace

// The order of the PORT_START blocks fixes the port numbers used in blockhl_readmem: the two
// players are 0 and 1, the switch banks 2 and 3, and the coin and service inputs 4.
const InputPortTemplate input_ports_blockhl[] = {
    BLOCKHL_PLAYER(IPF_PLAYER1, IPT_START1),
    BLOCKHL_PLAYER(IPF_PLAYER2, IPT_START2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x01, 0x01, "Lives"),
    choice(0x01, "1"),
    choice(0x00, "2"),
    KONAMI_UNKNOWN_SWITCH(0x02),
    KONAMI_UNKNOWN_SWITCH(0x04),
    KONAMI_UNKNOWN_SWITCH(0x08),
    KONAMI_UNKNOWN_SWITCH(0x10),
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
    bit(0x08, 0x08, IPT_UNKNOWN),
    label(0x10, 0x10, "Flip Screen"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    KONAMI_UNKNOWN_SWITCH(0x20),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    KONAMI_UNKNOWN_SWITCH(0x80),
    LIST_END,
};

#undef BLOCKHL_PLAYER
#undef KONAMI_UNKNOWN_SWITCH

MachineDescription machine_blockhl = make_blockhl();

void blockhl_set_lines(int32_t lines) {
    blockhl_rombank = lines & 3;
    // The four banks of 0x2000 bytes span 0x10000-0x17FFF of the CPU region; bank 1 starts at
    // 0x12000.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + blockhl_rombank * 0x2000, 0x2000);
    coin_meter_w(0, lines & 0x08);
    coin_meter_w(1, lines & 0x10);
    blockhl_palette_selected = ~lines & 0x20;
    K052109_set_rom_readback(lines & 0x40);
    // Bit 7 set and bit 2 clear is the expected pattern. Other values are logged, but their
    // effects above have already taken place.
    if ((lines & 0x84) != 0x80) logerror("%04x: setlines %02x\n", active_cpu_pc(), lines);
}

// A frame that finds another bank selected loses its interrupt; nothing is kept here to deliver it
// later.
int32_t blockhl_interrupt() {
    if (K052109_irq_enabled() && blockhl_rombank == 0) return 1;
    return interrupt_gen_none();
}

void blockhl_machine_init() {
    konami_setlines_callback = blockhl_set_lines;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // Palette RAM takes the 0x800 bytes behind the ROM image, 0x18000-0x187FF. A missing or
    // shorter region leaves the pointer null rather than aimed past the end.
    palette_ram = rom && memory_region_size(MEMREGION_CPU1) >= 0x18800 ? rom + 0x18000 : nullptr;
}

void blockhl_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

int32_t blockhl_video_start() {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, blockhl_tile_callback)) return 1;
    if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, blockhl_sprite_callback)) {
        // Undoes the first start, so a failed call leaves the tile chip stopped.
        K052109_vh_stop();
        return 1;
    }
    return 0;
}

void blockhl_video_stop() {
    K052109_vh_stop();
    K051960_vh_stop();
}

// Resets the two variables alone; the mapping of bank 1 and the chip's readback line stay as the
// last blockhl_set_lines call left them.
void blockhl_reset_for_tests() {
    blockhl_rombank = 0;
    blockhl_palette_selected = 0;
}

namespace {

constexpr uint32_t LA = LOADFLAG_ALTERNATE;

// The first half of the program file becomes the four banks at 0x10000, and the second half the
// fixed code at 0x8000. Graphics files load in pairs onto odd and even bytes, two pairs to a
// region. The sound program and the PROM are the same for both sets.
#define BLOCKHL_SET(prog, a, b, c, d, e, f, g, h)                                                             \
    ROM_REGION(0x18800, MEMREGION_CPU1), ROM_LOAD(prog, 0x10000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000),      \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("973d01.g6", 0x0000, 0x8000, 0),                          \
        ROM_REGION(0x20000, MEMREGION_GFX1), ROM_LOAD(a, 0x00001, 0x8000 | LA, 0),                              \
        ROM_LOAD(b, 0x00000, 0x8000 | LA, 0), ROM_LOAD(c, 0x10001, 0x8000 | LA, 0),                             \
        ROM_LOAD(d, 0x10000, 0x8000 | LA, 0), ROM_REGION(0x20000, MEMREGION_GFX2),                              \
        ROM_LOAD(e, 0x00001, 0x8000 | LA, 0), ROM_LOAD(f, 0x00000, 0x8000 | LA, 0),                             \
        ROM_LOAD(g, 0x10001, 0x8000 | LA, 0), ROM_LOAD(h, 0x10000, 0x8000 | LA, 0),                             \
        ROM_REGION(0x0100, MEMREGION_PROMS), ROM_LOAD("973a11.h10", 0x0000, 0x0100, 0)

const RomModule rom_blockhl[] = {BLOCKHL_SET("973l02.e21", "973f07.k15", "973f08.k18", "973f09.k20", "973f10.k23",
                                             "973f06.k12", "973f05.k9", "973f04.k7", "973f03.k4"),
                                 ROM_LIST_END()};
const RomModule rom_quarth[] = {BLOCKHL_SET("973j02.e21", "973e07.k15", "973e08.k18", "973e09.k20", "973e10.k23",
                                            "973e06.k12", "973e05.k9", "973e04.k7", "973e03.k4"),
                                ROM_LIST_END()};

#undef BLOCKHL_SET

}  // namespace

// The extern keyword is needed because a const object at namespace scope would otherwise be
// private to this source file.
extern const GameEntry driver_blockhl = {"blockhl", &driver_root, "blockhl", "Block Hole", "1989", "Konami",
                                         &machine_blockhl, input_ports_blockhl, blockhl_game_init, rom_blockhl, 0};
extern const GameEntry driver_quarth = {"blockhl", &driver_blockhl, "quarth", "Quarth (Japan)", "1989", "Konami",
                                        &machine_blockhl, input_ports_blockhl, blockhl_game_init, rom_quarth, 0};
