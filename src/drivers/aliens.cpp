// Aliens board (four sets): a Konami CPU at 3 MHz whose set-lines output
// picks a ROM bank at 0x2000 from two areas of its region; the window at
// 0x0000 shows work RAM or the 512-colour palette by a bit of the coin
// counter byte, which also sets the 052109's ROM readback line. A Z80 plays
// a YM2151, whose control outputs pick the K007232's two sample banks, and
// the K007232, whose external port sets its channels' volumes. Video: the
// 052109 tile chip and the 051960 sprite chip with four sprite priorities.
// No checksums are known for these files; the loader checks their names and
// lengths.
#include "drivers/aliens.h"

#include <cstdlib>

#include "boardlogic/capbank.h"
#include "boardvideo/k051960.h"
#include "boardvideo/k052109.h"
#include "boardvideo/konami_romjoin.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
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

// Switches a 1 KB window between work RAM and palette, banks the program from the CPU's own output
// lines, and layers tiles and sprites by priority. One write to 0x5F88 sets
// aliens_palette_selected, which the two window handlers consult on each access. Sound requests go
// through a latch and an interrupt to the Z80, whose chips call back into this code for sample
// banks and volumes. aliens_machine_init installs the banking callback, and aliens_video_start
// supplies the palette memory that the window needs.
int aliens_palette_selected = 0;

namespace {

// Tied to the RAM by the first entry of the write map, and guarded against null in both window
// handlers.
uint8_t* aliens_ram = nullptr;
// Owned here: allocated by aliens_video_start and freed by aliens_video_stop. palette_ram borrows
// it in between.
uint8_t* aliens_palette_block = nullptr;
// Counted in codes of 16 colours, four codes a layer: layer 0 uses colours 0-63, layer 1 uses
// 64-127 and layer 2 uses 128-191. The sprites' 16 codes start at 16 and fill 256-511.
constexpr int aliens_layer_colorbase[3] = {0, 4, 8};
constexpr int aliens_sprite_colorbase = 16;
// 512 colours of two bytes, the same size as the window at 0x0000.
constexpr uint32_t PALETTE_BYTES = 0x400;

// The same address gives two different bytes depending on the select bit, so the game must set
// that bit before it touches the window. A side that has no memory yet reads as 0xFF.
uint32_t aliens_bankedram_r(uint32_t offset) {
    offset &= 0x3FF;
    if (aliens_palette_selected) return palette_ram ? read_palette_ram_r(offset) : 0xFF;
    return aliens_ram ? aliens_ram[offset] : 0xFF;
}

// Palette bytes go through the palette handler so that the colour changes too; work RAM bytes are
// stored directly. A write to one side leaves the other side's byte at that address untouched.
void aliens_bankedram_w(uint32_t offset, uint32_t data) {
    offset &= 0x3FF;
    if (aliens_palette_selected) {
        if (palette_ram) palette_ram_xbgr555_be_w(offset, data);
    } else if (aliens_ram) {
        aliens_ram[offset] = static_cast<uint8_t>(data);
    }
}

// The tile and sprite chips share one address range, and the joint handler sorts out which of them
// is meant.
uint32_t chips_r(uint32_t offset) { return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset))); }
void chips_w(uint32_t offset, uint32_t data) { K052109_051960_w(static_cast<int>(offset), static_cast<int>(data)); }

// One byte does four jobs: bits 0 and 1 the coin meters, bit 5 the window at 0x0000, bit 6 the
// tile chip's ROM readback. Code that changes one of these has to rewrite the others with it.
void aliens_coin_counter_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    aliens_palette_selected = data & 0x20;
    K052109_set_rom_readback(data & 0x40);
}

// The byte is latched before the interrupt is raised, so the sound CPU finds the new value when it
// reads 0xC000.
void aliens_sh_irqtrigger_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 0xFF);
}

// Bits 0-5 of the attribute extend the code and bits 6-7 pick the colour, so the code must be
// built before the colour is replaced. For layer 1, bank 2, code 0x12 and attribute 0x85, the code
// becomes 0x8512 and the colour 4 + 2 = 6.
void aliens_tile_callback(int layer, int bank, int* code, int* color) {
    *code |= ((*color & 0x3F) << 8) | (bank << 14);
    *color = aliens_layer_colorbase[layer] + ((*color & 0xC0) >> 6);
}

// The update runs in stages: layers, colour marks, palette, tile pixels, then drawing. The marks
// have to come after the reset and before palette_apply_changes to count for this frame.
void aliens_video_update(Bitmap* bitmap, int32_t) {
    K052109_update_layers();
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    // The backdrop is pen 0 of layer 1's first colour code.
    constexpr int backdrop = aliens_layer_colorbase[1] * 16;
    // Colour 4 * 16 = 64 fills the screen without any tile needing to use it, so it is marked by
    // hand to be given a pen.
    if (colors_in_use) colors_in_use[backdrop] |= COLOR_USE_VISIBLE;
    // When pens have changed, tile pixels drawn earlier hold old pen numbers and must be painted
    // again.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // None of the three layers is drawn opaque, so the fill is needed to keep the last frame from
    // showing through the gaps. It must follow the palette step, which can change the pen.
    bitmap_paint_rect(bitmap, Machine->pens ? Machine->pens[backdrop] : 0, &Machine->drv->visible_area);
    // Drawing runs from back to front: a sprite of priority 3 lies behind the three layers, and
    // one of priority 0 in front of them.
    K051960_draw_sprites(bitmap, 3, 3);
    K052109_draw_layer(bitmap, 1, 0);
    K051960_draw_sprites(bitmap, 2, 2);
    K052109_draw_layer(bitmap, 2, 0);
    K051960_draw_sprites(bitmap, 1, 1);
    K052109_draw_layer(bitmap, 0, 0);
    K051960_draw_sprites(bitmap, 0, 0);
}

// The single addresses from 0x5F80 to 0x5F88 lie inside the chips' range 0x4000-0x7FFF and are
// listed ahead of it so that they are matched first. Moving the wide entry up would hide the
// inputs and the watchdog.
const ReadRange aliens_readmem[] = {
    {0x0000, 0x03FF, aliens_bankedram_r},
    {0x0400, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_BANK1},
    {0x5F80, 0x5F80, read_input_port_2_r},
    {0x5F81, 0x5F81, read_input_port_3_r},
    {0x5F82, 0x5F82, read_input_port_4_r},
    {0x5F83, 0x5F83, read_input_port_1_r},
    {0x5F84, 0x5F84, read_input_port_0_r},
    {0x5F88, 0x5F88, watchdog_kick_r},
    {0x4000, 0x7FFF, chips_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The order matters here too: 0x5F88 and 0x5F8C have to stand before the chips' range. 0x5F88 has
// two uses, as a read kicks the watchdog and a write sets the coin and window bits.
const WriteRange aliens_writemem[] = {
    {0x0000, 0x03FF, aliens_bankedram_w, &aliens_ram},
    {0x0400, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_ROM},
    {0x5F88, 0x5F88, aliens_coin_counter_w},
    {0x5F8C, 0x5F8C, aliens_sh_irqtrigger_w},
    {0x4000, 0x7FFF, chips_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

uint32_t k007232_r(uint32_t offset) { return K007232_registers_0_r(offset); }

// The latch at 0xC000 returns the byte left by aliens_sh_irqtrigger_w. Sample banks have no
// address in these maps, since they are set through the YM2151.
const ReadRange aliens_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA001, 0xA001, YM2151_status_0_r},
    {0xC000, 0xC000, read_sound_latch1_r},
    {0xE000, 0xE00D, k007232_r},
    {},
};

const WriteRange aliens_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, YM2151_register_port_0_w},
    {0xA001, 0xA001, YM2151_data_port_0_w},
    {0xE000, 0xE00D, K007232_registers_0_w},
    {},
};

// The last item is the handler for the chip's output port: what the sound program writes there
// arrives in aliens_snd_bankswitch_w.
const YM2151Config aliens_ym2151_interface = {1,
                                              3579545,
                                              {(MIXER_PAN_RIGHT << 8 | 60) << 16 | (MIXER_PAN_LEFT << 8 | 60)},
                                              {nullptr},
                                              {aliens_snd_bankswitch_w}};

// The callback receives the byte from the chip's external port, which carries both channels'
// volumes.
const K007232Config aliens_k007232_interface = {1, {MEMREGION_SOUND1}, {20 << 16 | 20}, {aliens_volume_callback}};

// The game CPU has its interrupt routine called once a frame. The sound CPU has none from the
// frame timer and waits for aliens_sh_irqtrigger_w.
constexpr MachineDescription make_aliens() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_KONAMI, 3000000, aliens_readmem, aliens_writemem, nullptr, nullptr,
                       aliens_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, aliens_sound_readmem, aliens_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // One turn a frame lets the game CPU run some 3,000,000 / 60 = 50,000 cycles before the sound
    // CPU follows. That suits a board where the game CPU reads nothing back from the sound side.
    m.cpu_slices_per_frame = 1;
    m.init_machine = aliens_machine_init;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    // Matches the 0x400 bytes of palette memory at two bytes a colour.
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = aliens_video_start;
    m.vh_stop = aliens_video_stop;
    m.vh_update = aliens_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &aliens_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_K007232, &aliens_k007232_interface};
    return m;
}

using namespace port_templates;

// Coin and start share the player's own port as bits 6 and 7, so they are passed in as arguments.
// A released input reads 1.
#define ALIENS_PLAYER(p, coin, start)                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                            \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, coin),               \
        bit(0x80, 0x80, start)

// The mask doubles as the default and as the "Off" value, so an untouched switch reads as a set
// bit.
#define ALIENS_UNKNOWN_SWITCH(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")

}  // namespace

// Position gives the port number: 0 to 2 are the switches, 3 and 4 the players. The read map does
// not follow address order, as 0x5F80 reads port 2 and 0x5F84 reads port 0, so check both places
// before moving a port.
const InputPortTemplate input_ports_aliens[] = {
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "1"),
    choice(0x02, "2"),
    choice(0x01, "3"),
    choice(0x00, "5"),
    ALIENS_UNKNOWN_SWITCH(0x04),
    ALIENS_UNKNOWN_SWITCH(0x08),
    ALIENS_UNKNOWN_SWITCH(0x10),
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
    ALIENS_UNKNOWN_SWITCH(0x02),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    ALIENS_UNKNOWN_SWITCH(0x08),
    bit(0x10, 0x10, IPT_COIN3),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),

    ALIENS_PLAYER(IPF_PLAYER1, IPT_COIN1, IPT_START1),
    ALIENS_PLAYER(IPF_PLAYER2, IPT_COIN2, IPT_START2),
    LIST_END,
};

#undef ALIENS_PLAYER
#undef ALIENS_UNKNOWN_SWITCH

MachineDescription machine_aliens = make_aliens();

// Called by the CPU core when the program changes its output lines. Bit 4 picks the area and bits
// 0-3 an 8 KB bank in it: 0x12 gives 0x14000, 0x02 gives 0x1C000. The highest choice, 0x0F, ends
// at 0x38000, the size of the region. The areas overlap, so 0x14 and 0x00 show the same bank.
void aliens_set_lines(int32_t lines) {
    const int64_t area = (lines & 0x10) ? 0x10000 : 0x18000;
    capcom_rom_bank(1, MEMREGION_CPU1, area + (lines & 0x0F) * 0x2000, 0x2000);
}

// Bits 4-6 are looked up as the priority, bit 7 becomes bit 13 of the code, and bits 0-3 are the
// colour. 0xA5 gives priority 3, adds 0x2000 to the code and yields colour 16 + 5 = 21. The colour
// is replaced last because the other two steps read it.
void aliens_sprite_callback(int* code, int* color, int* priority) {
    switch (*color & 0x70) {
    case 0x00: *priority = 1; break;
    case 0x10: *priority = 0; break;
    case 0x20: *priority = 3; break;
    case 0x40: *priority = 2; break;
    // Combinations with more than one bit set, such as 0x30 or 0x60, go in front like 0x10.
    default: *priority = 0; break;
    }
    *code |= (*color & 0x80) << 6;
    *color = aliens_sprite_colorbase + (*color & 0x0F);
}

// Bit 1 chooses the 0x20000-byte bank of the first channel and bit 0 that of the second: 0x02
// gives offsets 0x20000 and 0.
void aliens_snd_bankswitch_w(uint32_t, uint32_t data) {
    const uint8_t* s = memory_region_base(MEMREGION_SOUND1);
    // Without both banks present the call does nothing, so the chip is not handed a pointer beyond
    // its samples.
    if (!s || memory_region_size(MEMREGION_SOUND1) < 0x40000) return;
    K007232_set_sample_banks(0, s + ((data >> 1) & 1) * 0x20000, s + (data & 1) * 0x20000);
}

// The low nibble is channel 0, heard on the first output, and the high nibble channel 1, on the
// second. 0x3C gives 12 * 17 = 204 and 3 * 17 = 51. The Ajax board's first chip has the nibbles
// the other way round.
void aliens_volume_callback(int32_t v) {
    K007232_set_channel_levels(0, 0, (v & 0x0F) * 0x11, 0);
    K007232_set_channel_levels(0, 1, 0, ((v >> 4) & 0x0F) * 0x11);
}

// The frame interrupt depends on the enable bit kept in the sprite chip.
int32_t aliens_interrupt() { return K051960_irq_enabled() ? interrupt_gen_irq() : interrupt_gen_none(); }

void aliens_machine_init() {
    konami_setlines_callback = aliens_set_lines;
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000, 0x2000);
}

// Joins the halves of both graphics regions, which has to be done once and before
// aliens_video_start passes them to the chips.
void aliens_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

// No map entry ties palette_ram to memory, because the palette sits behind the window at 0x0000;
// the block is therefore allocated here. Returns 0 on success and 1 on failure, with the block
// released again.
int32_t aliens_video_start() {
    // Cleared so that a run starts from the same colours every time.
    aliens_palette_block = static_cast<uint8_t*>(std::calloc(PALETTE_BYTES, 1));
    if (!aliens_palette_block) return 1;
    palette_ram = aliens_palette_block;
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, aliens_tile_callback) == 0) {
        if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, aliens_sprite_callback) == 0) return 0;
        K052109_vh_stop();
    }
    aliens_video_stop();
    return 1;
}

void aliens_video_stop() {
    // Cleared while the block still exists, and only if it still points there, so that the window
    // handlers find null and not freed memory.
    if (palette_ram == aliens_palette_block) palette_ram = nullptr;
    std::free(aliens_palette_block);
    aliens_palette_block = nullptr;
    K052109_vh_stop();
    K051960_vh_stop();
}

// Puts work RAM back in the window; aliens_machine_init does not do this.
void aliens_reset_for_tests() { aliens_palette_selected = 0; }

namespace {

// The first program file is split between banks at 0x10000 and the fixed code at 0x8000; the
// second supplies 128 KB of banks from 0x18000. The graphics files load as two halves, from 0 and
// from 0x100000, for aliens_game_init to join. A checksum of 0 marks one that is not known.
#define ALIENS_SET(p2, p1, snd)                                                                                \
    ROM_REGION(0x38000, MEMREGION_CPU1), ROM_LOAD(p2, 0x10000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000),        \
        ROM_LOAD(p1, 0x18000, 0x20000, 0), ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(snd, 0x0000, 0x8000, 0), \
        ROM_REGION(0x200000, MEMREGION_GFX1), ROM_LOAD("k13_b11.bin", 0x000000, 0x80000, 0),                    \
        ROM_LOAD("j13_b07.bin", 0x080000, 0x40000, 0), ROM_LOAD("k19_b12.bin", 0x100000, 0x80000, 0),           \
        ROM_LOAD("j19_b08.bin", 0x180000, 0x40000, 0), ROM_REGION(0x200000, MEMREGION_GFX2),                    \
        ROM_LOAD("k08_b10.bin", 0x000000, 0x80000, 0), ROM_LOAD("j08_b06.bin", 0x080000, 0x40000, 0),           \
        ROM_LOAD("k02_b09.bin", 0x100000, 0x80000, 0), ROM_LOAD("j02_b05.bin", 0x180000, 0x40000, 0),           \
        ROM_REGION(0x0100, MEMREGION_PROMS), ROM_LOAD("821a08.h14", 0x0000, 0x0100, 0),                         \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD("875b04.bin", 0x00000, 0x40000, 0)

// The sets differ in their program files alone. The first three share the sound program, and the
// second and third also share c24_n01.bin.
const RomModule rom_aliens[] = {ALIENS_SET("e24_j02.bin", "c24_j01.bin", "g04_b03.bin"), ROM_LIST_END()};
const RomModule rom_aliens2[] = {ALIENS_SET("e24_p02.bin", "c24_n01.bin", "g04_b03.bin"), ROM_LIST_END()};
const RomModule rom_aliensu[] = {ALIENS_SET("e24_n02.bin", "c24_n01.bin", "g04_b03.bin"), ROM_LIST_END()};
const RomModule rom_aliensj[] = {ALIENS_SET("875m02.e24", "875m01.c24", "875k03.g4"), ROM_LIST_END()};

#undef ALIENS_SET

}  // namespace

extern const GameEntry driver_aliens = {"aliens", &driver_root, "aliens", "Aliens (World set 1)", "1990", "Konami",
                                        &machine_aliens, input_ports_aliens, aliens_game_init, rom_aliens, 0};
// The three variants name driver_aliens as their parent and differ from it in their ROM lists and
// titles. The extern keyword gives these const objects external linkage, so they can be listed
// elsewhere.
extern const GameEntry driver_aliens2 = {"aliens", &driver_aliens, "aliens2", "Aliens (World set 2)", "1990",
                                         "Konami", &machine_aliens, input_ports_aliens, aliens_game_init, rom_aliens2,
                                         0};
extern const GameEntry driver_aliensu = {"aliens", &driver_aliens, "aliensu", "Aliens (US)", "1990", "Konami",
                                         &machine_aliens, input_ports_aliens, aliens_game_init, rom_aliensu, 0};
extern const GameEntry driver_aliensj = {"aliens", &driver_aliens, "aliensj", "Aliens (Japan)", "1990", "Konami",
                                         &machine_aliens, input_ports_aliens, aliens_game_init, rom_aliensj, 0};
