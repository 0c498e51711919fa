// Crime Fighters board (three sets): a Konami CPU at 3 MHz whose set-lines
// output picks an 8 KB ROM bank at 0x6000, turns the 052109's ROM readback
// on and off and re-binds the window at 0x0000-0x03FF between work RAM and
// the 512-colour palette. An idle-loop read at 0x0414 lets the CPU sleep
// until its next interrupt. A Z80 plays a YM2151, whose control outputs pick
// the K007232's two sample banks, and the K007232, whose external port sets
// its channels' volumes (stereo). Video: the 052109 tile chip and the 051960
// sprite chip in one window. No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/crimfght.h"

#include <cstdlib>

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

namespace {

// Connects the main CPU, the sound CPU, the video chips and the sound chips through memory maps
// and callbacks. Main CPU writes reach the tile and sprite chips, the palette window or the sound
// latch, and a latch write is followed by an interrupt that makes the Z80 fetch the command. The
// palette block lives from crimfght_video_start to crimfght_video_stop and is shared through
// palette_ram, which the window handlers test before use. Each frame the video update refreshes
// the layers, settles the colours, then paints from back to front. Three game entries share the
// machine and differ in program ROM and input list.
uint8_t* crimfght_palette_block = nullptr;
// A tile's two colour bits add 0-3 to its layer's base, so the layers use codes 0-3, 4-7 and 8-11.
// Sprites take 16-31, which keeps them clear of the tiles; 32 codes of 16 pens make the 512
// colours.
constexpr int crimfght_layer_colorbase[3] = {0, 4, 8};
constexpr int crimfght_sprite_colorbase = 16;
constexpr uint32_t PALETTE_BYTES = 0x400;

uint32_t chips_r(uint32_t offset) { return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset))); }
void chips_w(uint32_t offset, uint32_t data) { K052109_051960_w(static_cast<int>(offset), static_cast<int>(data)); }

// palette_ram is null before the video start and after the stop, so reads then give 0xFF and
// writes are dropped. The mask keeps the offset inside the 0x400-byte block.
uint32_t palette_r(uint32_t offset) { return palette_ram ? read_palette_ram_r(offset & 0x3FF) : 0xFF; }
void palette_w(uint32_t offset, uint32_t data) {
    if (palette_ram) palette_ram_xbgr555_be_w(offset & 0x3FF, data);
}

void crimfght_coin_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    // The second meter is passed 0 or 2, not 0 or 1, so its state is a matter of zero or non-zero.
    coin_meter_w(1, data & 2);
}

void crimfght_sh_irqtrigger_w(uint32_t offset, uint32_t data) {
    // The latch is filled before the interrupt is raised, so that the Z80 finds the new command
    // when it reads 0xC000. A Z80 in interrupt mode 0 takes 0xFF as RST 38h.
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 0xFF);
}

void crimfght_video_update(Bitmap* bitmap, int32_t) {
    K052109_update_layers();
    // Used-colour marks are cleared before the sprite chip adds its own; the other way round the
    // reset would wipe them.
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    // The tilemaps keep painted pixels between frames. When the palette step reports a change
    // those pixels may hold outdated pens, so they are all repainted before drawing.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // Layer 1 is the backdrop and ignores transparency, so it covers what the last frame left.
    // Sprites of priority 2, 1 and 0 then go in between and on top of layers 2 and 0, so a lower
    // priority number ends up nearer the viewer.
    K052109_draw_layer(bitmap, 1, TILEMAP_IGNORE_TRANSPARENCY);
    K051960_draw_sprites(bitmap, 2, 2);
    K052109_draw_layer(bitmap, 2, 0);
    K051960_draw_sprites(bitmap, 1, 1);
    K052109_draw_layer(bitmap, 0, 0);
    K051960_draw_sprites(bitmap, 0, 0);
}

// Narrow rows stand ahead of the wide rows they overlap: 0x0414 before work RAM, and 0x3F80-0x3F88
// before the chip window. Moving a wide row up would hide them. The port numbers follow the order
// of PORT_START in the input lists, so port 7 is the coin port and ports 3 to 6 are the players.
const ReadRange crimfght_readmem[] = {
    {0x0000, 0x03FF, MAP_BANK1},
    {0x0414, 0x0414, crimfght_speedup_r},
    {0x0400, 0x1FFF, MAP_RAM},
    {0x3F80, 0x3F80, read_input_port_7_r},
    {0x3F81, 0x3F81, read_input_port_3_r},
    {0x3F82, 0x3F82, read_input_port_4_r},
    {0x3F83, 0x3F83, read_input_port_1_r},
    {0x3F84, 0x3F84, read_input_port_2_r},
    {0x3F85, 0x3F85, read_input_port_5_r},
    {0x3F86, 0x3F86, read_input_port_6_r},
    {0x3F87, 0x3F87, read_input_port_0_r},
    {0x3F88, 0x3F88, watchdog_kick_r},
    {0x2000, 0x5FFF, chips_r},
    {0x6000, 0x7FFF, MAP_BANK2},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Address 0x3F88 has two roles: a read kicks the watchdog, a write drives the coin meters. Writes
// to 0x0414 have no row of their own and land in work RAM, where crimfght_speedup_r looks them up.
const WriteRange crimfght_writemem[] = {
    {0x0000, 0x03FF, MAP_BANK1},
    {0x0400, 0x1FFF, MAP_RAM},
    {0x3F88, 0x3F88, crimfght_coin_w},
    {0x3F8C, 0x3F8C, crimfght_sh_irqtrigger_w},
    {0x2000, 0x5FFF, chips_w},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

uint32_t k007232_r(uint32_t offset) { return K007232_registers_0_r(offset); }

const ReadRange crimfght_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA001, 0xA001, YM2151_status_0_r},
    {0xC000, 0xC000, read_sound_latch1_r},
    {0xE000, 0xE00D, k007232_r},
    {},
};

const WriteRange crimfght_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, YM2151_register_port_0_w},
    {0xA001, 0xA001, YM2151_data_port_0_w},
    {0xE000, 0xE00D, K007232_registers_0_w},
    {},
};

// The level packs two outputs into one word, the left one in the low 16 bits and the right one in
// the high 16. No interrupt handler is given, and the Z80 slot generates none, so the sound CPU is
// interrupted by crimfght_sh_irqtrigger_w.
const YM2151Config crimfght_ym2151_interface = {1,
                                                3579545,
                                                {(MIXER_PAN_RIGHT << 8 | 50) << 16 | (MIXER_PAN_LEFT << 8 | 50)},
                                                {nullptr},
                                                {crimfght_snd_bankswitch_w}};

const K007232Config crimfght_k007232_interface = {1, {MEMREGION_SOUND1}, {20 << 16 | 20}, {crimfght_volume_callback}};

constexpr MachineDescription make_crimfght() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_KONAMI, 3000000, crimfght_readmem, crimfght_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, crimfght_sound_readmem, crimfght_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = crimfght_machine_init;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Inclusive edges 104-407 and 16-239 show 304 by 224 pixels of the 512 by 256 screen.
    m.visible_area = {13 * 8, 51 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = crimfght_video_start;
    m.vh_stop = crimfght_video_stop;
    m.vh_update = crimfght_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &crimfght_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_K007232, &crimfght_k007232_interface};
    return m;
}

using namespace port_templates;

#define CRIMFGHT_UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")

#define CRIMFGHT_DIFFICULTY                                                                                    \
    label(0x60, 0x40, "Difficulty"), choice(0x60, "Easy"), choice(0x40, "Normal"), choice(0x20, "Difficult"),   \
        choice(0x00, "Very difficult"), label(0x80, 0x00, "Demo Sounds"), choice(0x80, "Off"), choice(0x00, "On")

// Service Mode is the odd one out here: it rests at 0 for "Off" and reads 0x04 when on, whereas
// the switches around it rest at 1.
#define CRIMFGHT_PORT2                                                                                         \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"),                      \
        CRIMFGHT_UNKNOWN_SWITCH(0x02), label(0x04, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), \
        choice(0x00, "Off"), choice(0x04, "On"), CRIMFGHT_UNKNOWN_SWITCH(0x08), bit(0xF0, 0xF0, IPT_UNUSED)

// p is merged into the directions and the first two buttons, but b6 and b7 are used as given, so a
// caller has to include the player flag in them where it is needed.
#define CRIMFGHT_PLAYER(p, b6, b7)                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                            \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, b6), bit(0x80, 0x80, b7)

}  // namespace

const InputPortTemplate input_ports_crimfght[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coinage"),
    KONAMI_COINS(0, "1 Coin/99 Credits"),

    PORT_START,
    CRIMFGHT_UNKNOWN_SWITCH(0x01),
    CRIMFGHT_UNKNOWN_SWITCH(0x02),
    CRIMFGHT_UNKNOWN_SWITCH(0x04),
    CRIMFGHT_UNKNOWN_SWITCH(0x08),
    CRIMFGHT_UNKNOWN_SWITCH(0x10),
    CRIMFGHT_DIFFICULTY,

    CRIMFGHT_PORT2,

    CRIMFGHT_PLAYER(IPF_PLAYER1, IPT_UNKNOWN, IPT_UNKNOWN),
    CRIMFGHT_PLAYER(IPF_PLAYER2, IPT_UNKNOWN, IPT_UNKNOWN),
    CRIMFGHT_PLAYER(IPF_PLAYER3, IPT_UNKNOWN, IPT_UNKNOWN),
    CRIMFGHT_PLAYER(IPF_PLAYER4, IPT_UNKNOWN, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_COIN4),
    bit(0x10, 0x10, IPT_SERVICE1),
    bit(0x20, 0x20, IPT_SERVICE2),
    bit(0x40, 0x40, IPT_SERVICE3),
    bit(0x80, 0x80, IPT_SERVICE4),
    LIST_END,
};

// The two-player sets have no players 3 and 4, yet ports 5 and 6 are still declared with every bit
// at 1. Without these fillers the coin port would slide from 7 to 5 and 0x3F80 would read the
// wrong port.
const InputPortTemplate input_ports_crimfgtj[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coinage"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "1"),
    choice(0x02, "2"),
    choice(0x01, "3"),
    choice(0x00, "4"),
    CRIMFGHT_UNKNOWN_SWITCH(0x04),
    CRIMFGHT_UNKNOWN_SWITCH(0x08),
    CRIMFGHT_UNKNOWN_SWITCH(0x10),
    CRIMFGHT_DIFFICULTY,

    CRIMFGHT_PORT2,

    CRIMFGHT_PLAYER(IPF_PLAYER1, IPT_BUTTON3 | IPF_PLAYER1, IPT_START1),
    CRIMFGHT_PLAYER(IPF_PLAYER2, IPT_BUTTON3 | IPF_PLAYER2, IPT_START2),

    PORT_START,
    bit(0xFF, 0xFF, IPT_UNKNOWN),
    PORT_START,
    bit(0xFF, 0xFF, IPT_UNKNOWN),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_COIN3),
    bit(0x20, 0x20, IPT_COIN4),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

#undef CRIMFGHT_UNKNOWN_SWITCH
#undef CRIMFGHT_DIFFICULTY
#undef CRIMFGHT_PORT2
#undef CRIMFGHT_PLAYER

MachineDescription machine_crimfght = make_crimfght();

// Bits 0-3 pick the ROM bank, 0x20 the palette window and 0x40 the tile ROM readback. For example
// 0x23 puts the palette at 0x0000, turns readback off and maps bank 3 from 0x10000 + 3 * 0x2000 =
// 0x16000.
void crimfght_set_lines(int32_t lines) {
    if (lines & 0x20) {
        set_bank_read_handler(1, palette_r);
        set_bank_write_handler(1, palette_w);
    } else {
        set_bank_read_handler(1, MAP_RAM);
        set_bank_write_handler(1, MAP_RAM);
    }
    K052109_set_rom_readback(lines & 0x40);
    // Banks 12-15 lie past the region: they read 0xFF.
    capcom_rom_bank(2, MEMREGION_CPU1, 0x10000 + (lines & 0x0F) * 0x2000, 0x2000);
}

uint32_t crimfght_speedup_r(uint32_t) {
    const uint8_t* ram = memory_region_base(MEMREGION_CPU1);
    const uint32_t size = static_cast<uint32_t>(memory_region_size(MEMREGION_CPU1));
    if (!ram || size < 0x10000) return 0xFF;
    // The word at 0x0414 is a big-endian pointer. If RAM holds 0x05, 0x20 there, p is 0x0520, and
    // the CPU sleeps when 0x0520 and 0x0521 both hold 0xFF. Bytes are taken straight from the
    // region, not through the CPU's map, so a pointer into a banked window would not see the
    // selected bank.
    const uint32_t p = static_cast<uint32_t>(ram[0x0414] << 8 | ram[0x0415]);
    if (p + 1 < size && ram[p] == 0xFF && ram[p + 1] == 0xFF) suspend_active_cpu_until_interrupt();
    // The real RAM byte is returned whether or not the CPU was suspended, so the program reads the
    // same value as it would from plain RAM.
    return ram[0x0414];
}

// The code has to be built before *color is overwritten, since both come from the same attribute.
// With layer 1, bank 1, code 0x34 and attribute 0x63, bit 0x20 flips the tile, the code becomes
// 0x2334 and the colour 4 + 1 = 5.
void crimfght_tile_callback(int layer, int bank, int* code, int* color) {
    if (*color & 0x20) tile_info.flags |= TILE_FLIPX;
    *code |= ((*color & 0x1F) << 8) | (bank << 13);
    *color = crimfght_layer_colorbase[layer] + ((*color & 0xC0) >> 6);
}

// Bits 4-6 choose the priority and bits 0-3 the colour: 0x45 gives priority 2 and colour 21. None
// of the three sprite passes in crimfght_video_update asks for priority 3. Values without a case
// get 0 and are drawn in front.
void crimfght_sprite_callback(int*, int* color, int* priority) {
    switch (*color & 0x70) {
    case 0x00: *priority = 1; break;
    case 0x20: *priority = 3; break;
    case 0x40: *priority = 2; break;
    default: *priority = 0; break;
    }
    *color = crimfght_sprite_colorbase + (*color & 0x0F);
}

void crimfght_snd_bankswitch_w(uint32_t, uint32_t data) {
    const uint8_t* s = memory_region_base(MEMREGION_SOUND1);
    if (!s || memory_region_size(MEMREGION_SOUND1) < 0x40000) return;
    // Bit 1 picks the half of the sample ROM for the first bank and bit 0 for the second: data 2
    // gives 0x20000 and 0. The size check above covers both halves.
    K007232_set_sample_banks(0, s + ((data >> 1) & 1) * 0x20000, s + (data & 1) * 0x20000);
}

void crimfght_volume_callback(int32_t v) {
    // Multiplying a 4-bit level by 0x11 spreads 0-15 over 0-255, so 0x0A becomes 0xAA. The low
    // nibble feeds one side of channel 0 and the high nibble the opposite side of channel 1.
    K007232_set_channel_levels(0, 0, (v & 0x0F) * 0x11, 0);
    K007232_set_channel_levels(0, 1, 0, ((v >> 4) & 0x0F) * 0x11);
}

void crimfght_machine_init() {
    konami_setlines_callback = crimfght_set_lines;
    capcom_rom_bank(2, MEMREGION_CPU1, 0x10000, 0x2000);
}

// Each graphics region is loaded as two files, one behind the other. The halves are joined here
// because the chips are handed whole regions at video start.
void crimfght_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

int32_t crimfght_video_start() {
    // Cleared so that a run starts from the same colours every time.
    crimfght_palette_block = static_cast<uint8_t*>(std::calloc(PALETTE_BYTES, 1));
    if (!crimfght_palette_block) return 1;
    palette_ram = crimfght_palette_block;
    // The chip start routines return 0 for success. A failure of either falls through to
    // crimfght_video_stop, which frees the palette block, and the function reports 1.
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, crimfght_tile_callback) == 0) {
        if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, crimfght_sprite_callback) == 0) return 0;
        K052109_vh_stop();
    }
    crimfght_video_stop();
    return 1;
}

void crimfght_video_stop() {
    // The shared pointer is dropped before the block is freed, or palette_r and palette_w would
    // pass their null test and touch freed memory. It is left alone if it points elsewhere. A
    // second call finds a null block, which free accepts.
    if (palette_ram == crimfght_palette_block) palette_ram = nullptr;
    std::free(crimfght_palette_block);
    crimfght_palette_block = nullptr;
    K052109_vh_stop();
    K051960_vh_stop();
}

namespace {

// The first 0x18000 bytes of the program file become the twelve 8 KB banks from 0x10000, and its
// last 0x8000 bytes go to the fixed area at 0x8000. Program file names are the argument because
// the other ROMs are common to the sets.
#define CRIMFGHT_SET(p2)                                                                                       \
    ROM_REGION(0x28000, MEMREGION_CPU1), ROM_LOAD(p2, 0x10000, 0x18000, 0), ROM_CONTINUE(0x8000, 0x8000),       \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("821l01.h4", 0x0000, 0x8000, 0),                          \
        ROM_REGION(0x80000, MEMREGION_GFX1), ROM_LOAD("821k06.k13", 0x00000, 0x40000, 0),                       \
        ROM_LOAD("821k07.k19", 0x40000, 0x40000, 0), ROM_REGION(0x100000, MEMREGION_GFX2),                      \
        ROM_LOAD("821k04.k2", 0x00000, 0x80000, 0), ROM_LOAD("821k05.k8", 0x80000, 0x80000, 0),                 \
        ROM_REGION(0x0100, MEMREGION_PROMS), ROM_LOAD("821a08.i15", 0x0000, 0x0100, 0),                         \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD("821k03.e5", 0x00000, 0x40000, 0)

const RomModule rom_crimfght[] = {CRIMFGHT_SET("821l02.f24"), ROM_LIST_END()};
const RomModule rom_crimfgt2[] = {CRIMFGHT_SET("crimefb.r02"), ROM_LIST_END()};
const RomModule rom_crimfgtj[] = {CRIMFGHT_SET("821p02.bin"), ROM_LIST_END()};

#undef CRIMFGHT_SET

}  // namespace

extern const GameEntry driver_crimfght = {"crimfght", &driver_root, "crimfght", "Crime Fighters (US 4 players)",
                                          "1989", "Konami", &machine_crimfght, input_ports_crimfght,
                                          crimfght_game_init, rom_crimfght, 0};
// The World set has its own program ROM but takes the Japanese input list, since both are
// two-player versions with a third button and start buttons.
extern const GameEntry driver_crimfgt2 = {"crimfght", &driver_crimfght, "crimfgt2", "Crime Fighters (World 2 Players)",
                                          "1989", "Konami", &machine_crimfght, input_ports_crimfgtj,
                                          crimfght_game_init, rom_crimfgt2, 0};
extern const GameEntry driver_crimfgtj = {"crimfght", &driver_crimfght, "crimfgtj", "Crime Fighters (Japan 2 Players)",
                                          "1989", "Konami", &machine_crimfght, input_ports_crimfgtj,
                                          crimfght_game_init, rom_crimfgtj, 0};
