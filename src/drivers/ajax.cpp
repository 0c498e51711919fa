// Ajax board (two sets): three CPUs. A Konami CPU at 3 MHz runs the game and
// reaches the board latches through one address decoder at 0x0000-0x01C0; it
// owns the inputs, the 051960 sprite chip, the 2,048-colour palette and the
// sound latch. An M6809 at 3 MHz drives the 052109 tile chip and a 7-bit
// 051316 zoom layer; its only interrupt is the FIRQ the first CPU sends it.
// The two share 8 KB of RAM. A Z80 plays a YM2151 and two K007232s, in
// stereo. The monitor is turned (orientation 5). No checksums are known for
// these files; the loader checks their names and lengths.
#include "drivers/ajax.h"

#include "boardlogic/capbank.h"
#include "boardvideo/k051316.h"
#include "boardvideo/k051960.h"
#include "boardvideo/k052109.h"
#include "boardvideo/konami_romjoin.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/k007232.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Routes the two game CPUs' writes to banks, latches and video chips, and draws the picture from
// the state they leave. The first CPU's bank latch also sets ajax_priority, which
// ajax_video_update reads to place the zoom layer. The second CPU's latch sets ajax_firq_enable,
// which decides whether the first CPU's write to address 0 interrupts it. The tile, zoom and
// sprite callbacks turn attribute bytes into codes and colour numbers while the chips work.
// ajax_game_init prepares the graphics regions that ajax_video_start then passes to the chips.
int ajax_priority = 0;
// Tested as zero or nonzero: it holds 1 after ajax_machine_init, and 0 or 0x10 once the second CPU
// has written its latch.
int ajax_firq_enable = 0;

namespace {

// Tied to the RAM by the 0x2000 entry of the second CPU's write map. While it is null, reads give
// 0xFF and writes are dropped.
uint8_t* ajax_sharedram = nullptr;
// Counted in codes of 16 colours. With 16 codes a layer, layer 0 takes colours 1024-1279, layer 1
// takes 0-255 and layer 2 takes 512-767; the sprites fill 256-511 between them.
constexpr int ajax_layer_colorbase[3] = {64, 0, 32};
constexpr int ajax_sprite_colorbase = 16;
// Counted in codes of 128 colours, as the zoom layer has 7 bits a pixel. Codes 6 and 7 start at 6
// * 128 = 768 and 7 * 128 = 896, the two pens ajax_video_update marks as transparent.
constexpr int ajax_zoom_colorbase = 6;

// Both CPUs' maps lead here, so a byte written by one is what the other reads next. The mask keeps
// the offset within 8 KB.
uint32_t ajax_sharedram_r(uint32_t offset) { return ajax_sharedram ? ajax_sharedram[offset & 0x1FFF] : 0xFF; }
void ajax_sharedram_w(uint32_t offset, uint32_t data) {
    if (ajax_sharedram) ajax_sharedram[offset & 0x1FFF] = static_cast<uint8_t>(data);
}

// Bits 0-2 pick an 8 KB bank and a clear bit 7 moves the choice up by 0x8000: 0x83 gives 0x16000
// and 0x03 gives 0x1E000. The areas overlap, so 0x84 and 0x00 both give 0x18000. The highest bank,
// 0x07, ends at 0x28000, exactly the region's size. The remaining bits carry the layer priority
// and the two coin meters.
void ajax_bankswitch_w(uint32_t data) {
    int64_t offs = 0x10000 + (data & 7) * 0x2000;
    if (!(data & 0x80)) offs += 0x8000;
    capcom_rom_bank(2, MEMREGION_CPU1, offs, 0x2000);
    ajax_priority = data & 0x08;
    coin_meter_w(0, data & 0x20);
    coin_meter_w(1, data & 0x40);
}

// Several bits light two lamps: bit 2 drives LEDs 1 and 5, bit 6 drives 3 and 6, bit 7 drives 4
// and 7. Writing 0x84 therefore lights 1, 4, 5 and 7 and puts out the other four. Bits 0, 3 and 4
// have no effect.
void ajax_lamps_w(uint32_t data) {
    host_led_set(0, (data >> 1) & 1);
    host_led_set(1, (data >> 2) & 1);
    host_led_set(5, (data >> 2) & 1);
    host_led_set(2, (data >> 5) & 1);
    host_led_set(3, (data >> 6) & 1);
    host_led_set(6, (data >> 6) & 1);
    host_led_set(4, (data >> 7) & 1);
    host_led_set(7, (data >> 7) & 1);
}

// Banks 9-15 lie past the region: they read 0xFF.
void ajax_bankswitch_2_w(uint32_t, uint32_t data) {
    // Banks 0-7 cover f04.g16. Bank 8, at 0x20000, is the first 8 KB of l05.i16, and the
    // 0x22000-byte region ends with it.
    capcom_rom_bank(1, MEMREGION_CPU2, 0x10000 + (data & 0x0F) * 0x2000, 0x2000);
    // This gates the FIRQ that the first CPU requests in ls138_f10_w; a request made while the bit
    // is clear is dropped, not kept for later.
    ajax_firq_enable = data & 0x10;
    K051316_wraparound_enable(0, data & 0x20);
    K052109_set_rom_readback((data & 0x40) ? 1 : 0);
}

// A bank is 0x20000 bytes. Bits 1 and 0 choose for the first chip's two channels, bits 4-5 and 2-3
// for the second's. For 0x1E the first chip gets offsets 0x20000 and 0, the second 0x20000 and
// 0x60000.
void ajax_sound_bank_w(uint32_t, uint32_t data) {
    const uint8_t* s1 = memory_region_base(MEMREGION_SOUND1);
    const uint8_t* s2 = memory_region_base(MEMREGION_SOUND2);
    // The size test covers the highest bank that can be chosen, here 0x20000 + 0x20000, so the
    // pointers stay inside the region. If the region is absent or short, the chip keeps its
    // previous banks.
    if (s1 && memory_region_size(MEMREGION_SOUND1) >= 0x40000)
        K007232_set_sample_banks(0, s1 + ((data >> 1) & 1) * 0x20000, s1 + (data & 1) * 0x20000);
    if (s2 && memory_region_size(MEMREGION_SOUND2) >= 0x80000)
        K007232_set_sample_banks(1, s2 + ((data >> 4) & 3) * 0x20000, s2 + ((data >> 2) & 3) * 0x20000);
}

// Sets channel 0 of the second chip, the one ajax_volume_callback_1 leaves alone. A nibble times
// 0x11 spans 0-255 and the shift halves it: 15 gives 127, 8 gives 68. Both outputs get the same
// level.
void ajax_k007232_1_volume_w(uint32_t, uint32_t data) {
    const int32_t v = static_cast<int32_t>(((data & 0x0F) * 0x11) >> 1);
    K007232_set_channel_levels(1, 0, v, v);
}

// Puts channel 0 on the first output alone and channel 1 on the second alone. For 0x5A channel 0
// gets 5 * 17 = 85 and channel 1 gets 10 * 17 = 170.
void ajax_volume_callback_0(int32_t v) {
    K007232_set_channel_levels(0, 0, ((v >> 4) & 0x0F) * 0x11, 0);
    K007232_set_channel_levels(0, 1, 0, (v & 0x0F) * 0x11);
}

// Here the two nibbles are the two output levels of one channel, halved like those of
// ajax_k007232_1_volume_w. 0x5A gives 85 and 42.
void ajax_volume_callback_1(int32_t v) {
    K007232_set_channel_levels(1, 1, ((v & 0x0F) * 0x11) >> 1, (((v >> 4) & 0x0F) * 0x11) >> 1);
}

// The memory maps need handlers with unsigned 32-bit arguments, while the video chips take int;
// these wrappers convert between them.
uint32_t k051937_r(uint32_t offset) { return static_cast<uint32_t>(K051937_r(static_cast<int>(offset))); }
void k051937_w(uint32_t offset, uint32_t data) { K051937_w(static_cast<int>(offset), static_cast<int>(data)); }
uint32_t k051960_r(uint32_t offset) { return static_cast<uint32_t>(K051960_r(static_cast<int>(offset))); }
void k051960_w(uint32_t offset, uint32_t data) { K051960_w(static_cast<int>(offset), static_cast<int>(data)); }
uint32_t k052109_r(uint32_t offset) { return static_cast<uint32_t>(K052109_r(static_cast<int>(offset))); }
void k052109_w(uint32_t offset, uint32_t data) { K052109_w(static_cast<int>(offset), static_cast<int>(data)); }
uint32_t k051316_r(uint32_t offset) { return static_cast<uint32_t>(K051316_0_r(static_cast<int>(offset))); }
void k051316_w(uint32_t offset, uint32_t data) { K051316_0_w(static_cast<int>(offset), static_cast<int>(data)); }
uint32_t k051316_rom_r(uint32_t offset) { return static_cast<uint32_t>(K051316_rom_0_r(static_cast<int>(offset))); }
void k051316_ctrl_w(uint32_t offset, uint32_t data) {
    K051316_ctrl_0_w(static_cast<int>(offset), static_cast<int>(data));
}
uint32_t k007232_0_r(uint32_t offset) { return K007232_registers_0_r(offset); }
uint32_t k007232_1_r(uint32_t offset) { return K007232_registers_1_r(offset); }

// The code must be built first, as the second line overwrites the attribute byte both need. For
// layer 2, bank 1, code 0x34 and attribute 0xA2, the code becomes 0x1234 and the colour 32 + 10 =
// 42.
void ajax_tile_callback(int layer, int bank, int* code, int* color) {
    *code |= ((*color & 0x0F) << 8) | (bank << 12);
    *color = ajax_layer_colorbase[layer] + ((*color & 0xF0) >> 4);
}

// Attribute bits 0-2 extend the code to 11 bits and bit 3 selects the colour code. 0x0B adds 0x300
// to the code and gives colour 7, whose pens start at 896.
void ajax_zoom_callback(int* code, int* color) {
    *code |= (*color & 0x07) << 8;
    *color = ajax_zoom_colorbase + ((*color & 0x08) >> 3);
}

// Returns 0 on success. If a chip fails to start, the ones started before it are stopped again, so
// a failed start leaves none of them running.
int32_t ajax_video_start() {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, ajax_tile_callback) != 0) return 1;
    if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, ajax_sprite_callback) != 0) {
        K052109_vh_stop();
        return 1;
    }
    if (K051316_vh_start_0(MEMREGION_GFX3, 7, ajax_zoom_callback) != 0) {
        K052109_vh_stop();
        K051960_vh_stop();
        return 1;
    }
    return 0;
}

void ajax_video_stop() {
    K052109_vh_stop();
    K051960_vh_stop();
    K051316_vh_stop_0();
}

// The layers are brought up to date before colours are counted. Colour marks have to fall between
// palette_reset_used_colors and palette_apply_changes: earlier ones would be wiped, later ones
// would miss the allocation.
void ajax_video_update(Bitmap* bitmap, int32_t) {
    K052109_update_layers();
    K051316_update_0();
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    // Pen 0 of the zoom layer's colour codes shows what lies beneath.
    if (colors_in_use)
        for (int c : {768, 896}) colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    // A true result means pens have moved, so tile pixels already drawn with the old pens must be
    // redrawn before the layers are copied.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // Layer 2 is drawn opaque and acts as the background. The bitmap is not cleared first, so a
    // transparent draw here would let the last frame show through.
    K052109_draw_layer(bitmap, 2, TILEMAP_IGNORE_TRANSPARENCY);
    // The latch bit decides whether the zoom layer goes beneath layer 1 or over it. The sprite
    // ranges change with it: priority 1 is drawn in the second branch alone, priority 5 in the
    // first alone.
    if (ajax_priority) {
        K051316_draw_0(bitmap);
        K051960_draw_sprites(bitmap, 0, 0);
        K052109_draw_layer(bitmap, 1, 0);
        K051960_draw_sprites(bitmap, 4, 5);
    } else {
        K051960_draw_sprites(bitmap, 0, 1);
        K052109_draw_layer(bitmap, 1, 0);
        K051316_draw_0(bitmap);
        K051960_draw_sprites(bitmap, 4, 4);
    }
    // Layer 0 comes last in both cases, so it covers the sprites as well as the other layers.
    K052109_draw_layer(bitmap, 0, 0);
}

const ReadRange ajax_readmem[] = {
    {0x0000, 0x01C0, ls138_f10_r},   {0x0800, 0x0807, k051937_r}, {0x0C00, 0x0FFF, k051960_r},
    {0x1000, 0x1FFF, MAP_RAM},       {0x2000, 0x3FFF, ajax_sharedram_r}, {0x4000, 0x5FFF, MAP_RAM},
    {0x6000, 0x7FFF, MAP_BANK2},     {0x8000, 0xFFFF, MAP_ROM},   {},
};

// The palette is read as plain RAM but written through a handler, which has to keep the colours in
// step. Its 4,096 bytes hold 2,048 two-byte colours.
const WriteRange ajax_writemem[] = {
    {0x0000, 0x01C0, ls138_f10_w},
    {0x0800, 0x0807, k051937_w},
    {0x0C00, 0x0FFF, k051960_w},
    {0x1000, 0x1FFF, palette_ram_xbgr555_be_w, &palette_ram},
    {0x2000, 0x3FFF, ajax_sharedram_w},
    {0x4000, 0x5FFF, MAP_RAM},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Offsets 0x1000-0x17FF read the zoom layer's graphics ROM back through the chip.
const ReadRange ajax_readmem_2[] = {
    {0x0000, 0x07FF, k051316_r}, {0x1000, 0x17FF, k051316_rom_r}, {0x2000, 0x3FFF, ajax_sharedram_r},
    {0x4000, 0x7FFF, k052109_r}, {0x8000, 0x9FFF, MAP_BANK1},     {0xA000, 0xFFFF, MAP_ROM},
    {},
};

// The shared RAM entry here is the one that ties ajax_sharedram to its memory; the first CPU's
// entry merely uses the handler, so dropping the pointer from this line would cut off both CPUs.
const WriteRange ajax_writemem_2[] = {
    {0x0000, 0x07FF, k051316_w},
    {0x0800, 0x080F, k051316_ctrl_w},
    {0x1800, 0x1800, ajax_bankswitch_2_w},
    {0x2000, 0x3FFF, ajax_sharedram_w, &ajax_sharedram},
    {0x4000, 0x7FFF, k052109_w},
    {0x8000, 0x9FFF, MAP_ROM},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange ajax_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},     {0x8000, 0x87FF, MAP_RAM},          {0xA000, 0xA00D, k007232_0_r},
    {0xB000, 0xB00D, k007232_1_r}, {0xC001, 0xC001, YM2151_status_0_r}, {0xE000, 0xE000, read_sound_latch1_r},
    {},
};

// 0xB80C lies outside the second K007232's registers at 0xB000-0xB00D and goes to a volume latch
// on the board.
const WriteRange ajax_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x9000, ajax_sound_bank_w},
    {0xA000, 0xA00D, K007232_registers_0_w},
    {0xB000, 0xB00D, K007232_registers_1_w},
    {0xB80C, 0xB80C, ajax_k007232_1_volume_w},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {},
};

// The level word packs two outputs, the lower 16 bits for the first. In a half, the pan sits above
// bit 8 and the level, 50, below it.
const YM2151Config ajax_ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 50) << 16 | (MIXER_PAN_LEFT << 8 | 50)}, {nullptr}, {nullptr}};
// The first chip's outputs carry no pan flag, while the second's are split left and right. The
// order of the callbacks follows the order of the chips.
const K007232Config ajax_k007232_interface = {
    2,
    {MEMREGION_SOUND1, MEMREGION_SOUND2},
    {20 << 16 | 20, (MIXER_PAN_RIGHT << 8 | 50) << 16 | (MIXER_PAN_LEFT << 8 | 50)},
    {ajax_volume_callback_0, ajax_volume_callback_1}};

// The first CPU has ajax_interrupt called once a frame. The sound CPU has no calls from the frame
// timer and depends on the interrupt raised in ls138_f10_w.
constexpr MachineDescription make_ajax() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_KONAMI, 3000000, ajax_readmem, ajax_writemem, nullptr, nullptr,
                       ajax_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6809, 3000000, ajax_readmem_2, ajax_writemem_2, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80, 3579545, ajax_sound_readmem, ajax_sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // Ten turns a frame give the 3 MHz CPUs about 5,000 cycles at a time, so a byte left in shared
    // RAM can wait that long to be noticed.
    m.cpu_slices_per_frame = 10;
    m.init_machine = ajax_machine_init;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Columns 112-399 and rows 16-239, or 288 by 224 before the screen is turned.
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = ajax_video_start;
    m.vh_stop = ajax_video_stop;
    m.vh_update = ajax_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ajax_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_K007232, &ajax_k007232_interface};
    return m;
}

using namespace port_templates;

#define AJAX_PLAYER(p)                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                            \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_BUTTON3 | p),     \
        bit(0x80, 0x80, IPT_UNUSED)

}  // namespace

// ls138_f10_r relies on this order: 0, 1 and 2 are the switches, 3 the coins and starts, 4 and 5
// the players. The second number of a label is the default, so Lives starts at 0x02, which is "3".
const InputPortTemplate input_ports_ajax[] = {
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
    label(0x18, 0x10, "Bonus Life"),
    choice(0x18, "30000 150000"),
    choice(0x10, "50000 200000"),
    choice(0x08, "30000"),
    choice(0x00, "50000"),
    label(0x60, 0x40, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x01, 0x01, "Flip Screen"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Upright Controls"),
    choice(0x02, "Single"),
    choice(0x00, "Dual"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Control in 3D Stages"),
    choice(0x08, "Normal"),
    choice(0x00, "Inverted"),
    bit(0xF0, 0xF0, IPT_UNUSED),

    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1),
    bit(0x10, 0x10, IPT_START2),
    bit(0xE0, 0xE0, IPT_UNUSED),

    AJAX_PLAYER(IPF_PLAYER1),
    AJAX_PLAYER(IPF_PLAYER2),
    LIST_END,
};

#undef AJAX_PLAYER

MachineDescription machine_ajax = make_ajax();

// Bits 6-8 of the address choose the source and, in group 6, bits 0-1 choose the port. 0x0180
// reads port 3 (coins), 0x0181 port 4, 0x0182 port 0 and 0x0183 port 1. Group 7 is reached at
// 0x01C0 alone, where the map entry ends.
uint32_t ls138_f10_r(uint32_t offset) {
    switch ((offset & 0x1C0) >> 6) {
    // This address returns a changing random byte, so two reads in a row may differ.
    case 0: return static_cast<uint32_t>(vorn_rand()) & 0xFF;
    case 4: return read_input_port(5);
    case 6: return (offset & 2) ? read_input_port(offset & 1) : read_input_port(3 + (offset & 1));
    case 7: return read_input_port(2);
    default:
        // Unlisted groups are logged with the program counter and read as 0.
        logerror("%04x: (ls138_f10) read from an unknown address %02x\n", active_cpu_pc(), offset);
        return 0;
    }
}

// Uses the same address groups as the read side but with other meanings: 0x0080 stores the sound
// byte and 0x0040 interrupts the sound CPU. These are separate writes, so the program can fill the
// latch before it raises the interrupt.
void ls138_f10_w(uint32_t offset, uint32_t data) {
    switch ((offset & 0x1C0) >> 6) {
    case 0:
        // Address 0 by itself signals the second CPU; 0x0001-0x003F kick the watchdog. Folding the
        // two together would interrupt the second CPU at each kick.
        if (offset == 0) {
            if (ajax_firq_enable) raise_cpu_interrupt(1, 2);
        } else {
            watchdog_kick_w(0, data);
        }
        break;
    case 1: raise_cpu_interrupt(2, -1000); break;
    case 2: write_sound_latch1_w(0, data); break;
    case 3: ajax_bankswitch_w(data); break;
    case 5: ajax_lamps_w(data); break;
    default:
        logerror("%04x: (ls138_f10) write %02x to an unknown address %02x\n", active_cpu_pc(), data, offset);
        break;
    }
}

// The sprite chip holds the interrupt enable, so a frame's interrupt is skipped while the program
// has it switched off there.
int32_t ajax_interrupt() { return K051960_irq_enabled() ? interrupt_gen_irq() : interrupt_gen_none(); }

// Priority is taken out before the colour is overwritten. 0x4A gives priority 4 and colour 16 + 10
// = 26. The sprite code is left as it is.
void ajax_sprite_callback(int*, int* color, int* priority) {
    *priority = (*color & 0x70) >> 4;
    *color = ajax_sprite_colorbase + (*color & 0x0F);
}

// Lets the first CPU interrupt the second from the start, until the second writes its own choice
// to 0x1800.
void ajax_machine_init() { ajax_firq_enable = 1; }

// Joins the two halves of the tile and sprite regions. It has to run once and before
// ajax_video_start gives those regions to the chips. The zoom layer's region needs no joining.
void ajax_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

// Leaves the FIRQ gate shut, unlike ajax_machine_init, so a test that expects the interrupt has to
// open it.
void ajax_reset_for_tests() {
    ajax_priority = 0;
    ajax_firq_enable = 0;
}

namespace {

// The first program file is split: its first 0x8000 bytes are banks at 0x10000, the rest is the
// fixed code at 0x8000. l05.i16 is split as well, with 0x2000 bytes as bank 8 at 0x20000 and
// 0x6000 as fixed code from 0xA000. A checksum of 0 marks one that is not known.
#define AJAX_SET(p1, snd)                                                                                      \
    ROM_REGION(0x28000, MEMREGION_CPU1), ROM_LOAD(p1, 0x10000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000),        \
        ROM_LOAD("l02.n12", 0x18000, 0x10000, 0), ROM_REGION(0x22000, MEMREGION_CPU2),                          \
        ROM_LOAD("l05.i16", 0x20000, 0x2000, 0), ROM_CONTINUE(0xA000, 0x6000),                                  \
        ROM_LOAD("f04.g16", 0x10000, 0x10000, 0), ROM_REGION(0x10000, MEMREGION_CPU3),                          \
        ROM_LOAD(snd, 0x0000, 0x8000, 0), ROM_REGION(0x80000, MEMREGION_GFX1),                                  \
        ROM_LOAD("770c13", 0x00000, 0x40000, 0), ROM_LOAD("770c12", 0x40000, 0x40000, 0),                       \
        ROM_REGION(0x100000, MEMREGION_GFX2), ROM_LOAD("770c09", 0x00000, 0x80000, 0),                          \
        ROM_LOAD("770c08", 0x80000, 0x80000, 0), ROM_REGION(0x80000, MEMREGION_GFX3),                           \
        ROM_LOAD("770c06", 0x00000, 0x40000, 0), ROM_LOAD("770c07", 0x40000, 0x40000, 0),                       \
        ROM_REGION(0x0200, MEMREGION_PROMS), ROM_LOAD("63s241.j11", 0x0000, 0x0200, 0),                         \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD("770c10", 0x00000, 0x40000, 0),                         \
        ROM_REGION(0x80000, MEMREGION_SOUND2), ROM_LOAD("770c11", 0x00000, 0x80000, 0)

// The two sets differ in two files, the first CPU's program and the sound program.
const RomModule rom_ajax[] = {AJAX_SET("m01.n11", "h03.f16"), ROM_LIST_END()};
const RomModule rom_ajaxj[] = {AJAX_SET("770l01.bin", "770f03.bin"), ROM_LIST_END()};

#undef AJAX_SET

}  // namespace

extern const GameEntry driver_ajax = {"ajax", &driver_root, "ajax", "Ajax", "1987", "Konami", &machine_ajax,
                                      input_ports_ajax, ajax_game_init, rom_ajax, 5};
// Names driver_ajax as its parent and shares its machine, inputs and start-up; the ROM list is its
// own.
extern const GameEntry driver_ajaxj = {"ajax", &driver_ajax, "ajaxj", "Ajax (Japan)", "1987", "Konami",
                                       &machine_ajax, input_ports_ajax, ajax_game_init, rom_ajaxj, 5};
