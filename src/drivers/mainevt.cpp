// The Main Event and Devastators board: an HD6309 at 3 MHz with an 8 KB ROM
// window at 0x6000, the 052109 tile chip and 051960 sprite chip in one window
// at 0x0000, and 256 colours of palette at 0x5E00. A Z80 plays a K007232 and,
// on The Main Event, a uPD7759 whose 128 KB sample bank is copied into place
// on every bank write; Devastators has a YM2151 instead and the K051733 on
// the main bus, and takes its frame interrupt as an NMI with an enable of its
// own. No checksums are known for these files; the loader checks their names
// and lengths.
#include "drivers/mainevt.h"

#include <cstring>

#include "boardlogic/capbank.h"
#include "boardvideo/k051960.h"
#include "boardvideo/k052109.h"
#include "boardvideo/konami_romjoin.h"
#include "boardvideo/konami_smallchips.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "drivers/konami_k007232_banks.h"
#include "soundchips/k007232.h"
#include "soundchips/upd7759.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Runs two related boards from one set of handlers and tables, with make_board choosing the parts
// in which they differ. Main CPU writes switch ROM, pass commands to the sound CPU through a latch
// and an interrupt, and drive the coin meters and lamps. Each game's video start sets the shared
// colour bases and registers its tile and sprite callbacks; the update functions then draw layers
// and sprites from back to front. The colour bases and the NMI enable are file-wide state, so the
// bases must be set before a callback runs. Input ports, ROM lists and game entries complete the
// description.
int devstors_nmi_enable = 0;

namespace {

// Bases count palettes of 16 colours. A tile adds 0 to 3, so these values give layer 0 palettes 0
// to 3, layer 2 palettes 4 to 7 and layer 1 palettes 8 to 11, with 12 to 15 left for sprites. The
// video start functions overwrite them for the game being run.
int mainevt_layer_colorbase[3] = {0, 8, 4};
int mainevt_sprite_colorbase = 12;
// Both the size of the window the speech chip plays from and the distance from the start of its
// region to the first stored bank.
constexpr uint32_t SPEECH_BANK = 0x20000;

// These four wrappers only convert between the unsigned handler signature of the memory maps and
// the signed one of the chip code.
uint32_t chips_r(uint32_t offset) { return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset))); }
void chips_w(uint32_t offset, uint32_t data) { K052109_051960_w(static_cast<int>(offset), static_cast<int>(data)); }
uint32_t k051733_r(uint32_t offset) { return static_cast<uint32_t>(K051733_r(static_cast<int>(offset))); }
void k051733_w(uint32_t offset, uint32_t data) { K051733_w(static_cast<int>(offset), static_cast<int>(data)); }

void mainevt_bankswitch_w(uint32_t, uint32_t data) {
    // The four 8 KB banks start at 0x10000 in the CPU region, where the ROM lists load the first
    // half of the program file. Writing 0x42 selects 0x10000 + 2 * 0x2000 = 0x14000 and also turns
    // on the tile chip's ROM readback through bit 6.
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + (data & 3) * 0x2000, 0x2000);
    K052109_set_rom_readback(data & 0x40);
}

// The value written is ignored; the command itself travels through the sound latch at 0x1F84. On a
// Z80, 0xFF on the bus is the opcode RST 38h, so interrupt modes 0 and 1 both end up at address
// 0x38.
void mainevt_sh_irqtrigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

// Bits 4 and 5 drive the two coin meters and bits 0 to 3 the lamps. A write of 0x15 turns on meter
// 0, turns off meter 1 and lights lamps 0 and 2.
void mainevt_coin_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 0x10);
    coin_meter_w(1, data & 0x20);
    for (int lamp = 0; lamp < 4; lamp++) host_led_set(lamp, (data >> lamp) & 1);
}

// The whole byte is kept, and devstors_interrupt tests it for nonzero, so any set bit enables the
// frame NMI.
void devstors_nmi_enable_w(uint32_t, uint32_t data) { devstors_nmi_enable = static_cast<int>(data); }

void devstors_sh_irqcontrol_w(uint32_t, uint32_t data) { irq_enable_latch_w(0, data & 4); }

// Bits 0-1 and 2-3 pick a 128 KB bank for each of the chip's two channels. For 0x09 these are 1
// and 2, giving offsets 0x20000 and 0x40000.
void k007232_banks(uint32_t data) {
    const uint8_t* s = memory_region_base(MEMREGION_SOUND1);
    const int64_t size = memory_region_size(MEMREGION_SOUND1);
    const uint32_t a = (data & 3) * 0x20000, b = ((data >> 2) & 3) * 0x20000;
    // Both banks must fit in the region, or neither is changed and the earlier pair stays in
    // force. With the 0x80000 bytes of the ROM lists, even bank 3 ends exactly at the limit and
    // passes.
    if (s && a + 0x20000 <= size && b + 0x20000 <= size) K007232_set_sample_banks(0, s + a, s + b);
}

void devstors_sh_bankswitch_w(uint32_t, uint32_t data) { k007232_banks(data); }

void mainevt_volume_callback(int32_t v) { konami_k007232_volume(0, v); }

void mainevt_tile_callback(int layer, int, int* code, int* color) {
    // The attribute byte arrives in *color and is read by each step here, so it must not be
    // replaced by the palette number until the last statement.
    if (*color & 0x02) tile_info.flags |= TILE_FLIPX;
    // Only layer 2 is split by priority, because mainevt_video_update draws it in two passes. For
    // attribute 0x65 on layer 2, the priority is 1, the code gains 0x100 | 0x200 = 0x300, and the
    // palette is 4 + 1 = 5.
    tile_info.priority = layer == 2 ? static_cast<uint8_t>((*color & 0x20) >> 5) : 0;
    *code |= ((*color & 0x01) << 8) | ((*color & 0x1C) << 7);
    *color = mainevt_layer_colorbase[layer] + ((*color & 0xC0) >> 6);
}

// Bit 5 extends the tile code here instead of giving a priority: 0x20 << 7 = 0x1000. That makes 13
// code bits, matching a tile region twice the size of The Main Event's. Attribute 0xA1 adds 0x1100
// to the code and 2 to the layer's base. Bit 1 is not used, so no tile is flipped.
void devstors_tile_callback(int layer, int, int* code, int* color) {
    *code |= ((*color & 0x01) << 8) | ((*color & 0x3C) << 7);
    *color = mainevt_layer_colorbase[layer] + ((*color & 0xC0) >> 6);
}

// Returns 0 on success and 1 on failure. Both chips take their four bit planes in the order 0 to
// 3.
int32_t start_chips(void (*tiles)(int, int, int*, int*), void (*sprites)(int*, int*, int*)) {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, tiles) != 0) return 1;
    if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, sprites) != 0) {
        // The tile chip has already started at this point, so it is stopped again and a failed
        // start leaves nothing for the caller to undo.
        K052109_vh_stop();
        return 1;
    }
    return 0;
}

// The bases are set on each start because Devastators uses the same variables with other values.
// They are set before the chips start, so a callback cannot see those of the other game.
int32_t mainevt_video_start() {
    mainevt_layer_colorbase[0] = 0, mainevt_layer_colorbase[1] = 8, mainevt_layer_colorbase[2] = 4;
    mainevt_sprite_colorbase = 12;
    return start_chips(mainevt_tile_callback, mainevt_sprite_callback);
}

int32_t devstors_video_start() {
    // Layers 0 and 1 share palettes 0 to 3 and layer 2 takes 4 to 7. That leaves 8 to 15 for the
    // sprites, whose callback uses three colour bits instead of two.
    mainevt_layer_colorbase[0] = 0, mainevt_layer_colorbase[1] = 0, mainevt_layer_colorbase[2] = 4;
    mainevt_sprite_colorbase = 8;
    return start_chips(devstors_tile_callback, devstors_sprite_callback);
}

// Serves both games, since both start the same two chips through start_chips.
void mainevt_video_stop() {
    K052109_vh_stop();
    K051960_vh_stop();
}

void begin_update() {
    // The order matters: the layers are brought up to date first, then a palette change marks
    // every cached pixel as stale, and only then are the tiles painted. Painting earlier would
    // leave old colours in the cached tile maps.
    K052109_update_layers();
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
}

void mainevt_video_update(Bitmap* bitmap, int32_t) {
    begin_update();
    // Drawn without transparency, the rearmost layer covers what the previous frame left, so the
    // bitmap needs no clearing.
    K052109_draw_layer(bitmap, 1, TILEMAP_IGNORE_TRANSPARENCY);
    // Layer-2 tiles with attribute bit 5 lie in front of the sprites of
    // priority 2 and behind those of priority 1; the others behind both.
    K051960_draw_sprites(bitmap, 0, 0);
    // This pass takes the layer-2 tiles whose callback gave priority 0; the later pass with 1
    // takes those with attribute bit 5 set.
    K052109_draw_layer(bitmap, 2, 0);
    K051960_draw_sprites(bitmap, 2, 2);
    K052109_draw_layer(bitmap, 2, 1);
    K051960_draw_sprites(bitmap, 1, 1);
    // Layer 0 comes last and so covers every sprite and both other layers.
    K052109_draw_layer(bitmap, 0, 0);
}

// Without tile priorities one pass over layer 2 is enough, and the sprites go in a single pass
// between it and layer 0.
void devstors_video_update(Bitmap* bitmap, int32_t) {
    begin_update();
    K052109_draw_layer(bitmap, 1, TILEMAP_IGNORE_TRANSPARENCY);
    K052109_draw_layer(bitmap, 2, 0);
    // Only priority 0 is drawn, which fits a sprite callback that never changes the priority.
    K051960_draw_sprites(bitmap, 0, 0);
    K052109_draw_layer(bitmap, 0, 0);
}

// Ports are listed before the chip window 0x0000-0x3FFF because they lie inside it; the narrow
// entries have to come first to be found. The argument is variadic since braces do not shield
// commas from the preprocessor, and it must end with a comma because the next entry follows it
// directly.
#define MAINEVT_READS(extra...)                                                                                \
    {0x1F94, 0x1F94, read_input_port_0_r}, {0x1F95, 0x1F95, read_input_port_1_r},                              \
        {0x1F96, 0x1F96, read_input_port_2_r}, {0x1F97, 0x1F97, read_input_port_5_r},                          \
        {0x1F98, 0x1F98, read_input_port_7_r}, extra{0x1F9B, 0x1F9B, read_input_port_6_r},                      \
        {0x0000, 0x3FFF, chips_r}, {0x4000, 0x5FFF, MAP_RAM}, {0x6000, 0x7FFF, MAP_BANK1},                     \
        {0x8000, 0xFFFF, MAP_ROM}, {}

// Players 3 and 4 are read at 0x1F99 and 0x1F9A. Devastators has the K051733 in place of these two
// entries.
const ReadRange mainevt_readmem[] = {MAINEVT_READS({0x1F99, 0x1F99, read_input_port_3_r},
                                                   {0x1F9A, 0x1F9A, read_input_port_4_r}, )};
const ReadRange devstors_readmem[] = {MAINEVT_READS({0x1FA0, 0x1FBF, k051733_r}, )};

#undef MAINEVT_READS

// As in the read maps, the registers at 0x1F80 to 0x1F90 must stay ahead of the chip window that
// contains them. Palette RAM is 0x200 bytes, two for each of the 256 colours, with the high byte
// first.
const WriteRange mainevt_writemem[] = {
    {0x1F80, 0x1F80, mainevt_bankswitch_w},
    {0x1F84, 0x1F84, write_sound_latch1_w},
    {0x1F88, 0x1F88, mainevt_sh_irqtrigger_w},
    {0x1F8C, 0x1F8D, MAP_NOP},
    {0x1F90, 0x1F90, mainevt_coin_w},
    {0x0000, 0x3FFF, chips_w},
    {0x4000, 0x5DFF, MAP_RAM},
    {0x5E00, 0x5FFF, palette_ram_xbgr555_be_w, &palette_ram},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The NMI enable at 0x1FB2 lies within the K051733 range and must be listed before it; in the
// other order the write would go to that chip and the frame NMI would stay as it was.
const WriteRange devstors_writemem[] = {
    {0x1F80, 0x1F80, mainevt_bankswitch_w},
    {0x1F84, 0x1F84, write_sound_latch1_w},
    {0x1F88, 0x1F88, mainevt_sh_irqtrigger_w},
    {0x1F90, 0x1F90, mainevt_coin_w},
    {0x1FB2, 0x1FB2, devstors_nmi_enable_w},
    {0x1FA0, 0x1FBF, k051733_w},
    {0x0000, 0x3FFF, chips_w},
    {0x4000, 0x5DFF, MAP_RAM},
    {0x5E00, 0x5FFF, palette_ram_xbgr555_be_w, &palette_ram},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

uint32_t k007232_r(uint32_t offset) { return K007232_registers_0_r(offset); }

const ReadRange mainevt_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},   {0x8000, 0x83FF, MAP_RAM},         {0xA000, 0xA000, read_sound_latch1_r},
    {0xB000, 0xB00D, k007232_r}, {0xD000, 0xD000, upd7759_0_busy_r}, {},
};

// Speech takes two writes: the sample number at 0x9000, then a start through the control port at
// 0xE000. Port 0xF000 sets the banks of both sample chips at once.
const WriteRange mainevt_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0x9000, 0x9000, upd7759_0_message_w},
    {0xB000, 0xB00D, K007232_registers_0_w},
    {0xE000, 0xE000, mainevt_sh_irqcontrol_w},
    {0xF000, 0xF000, mainevt_sh_bankswitch_w},
    {},
};

// Status is read at 0xC001 only, the address that takes register data when written.
const ReadRange devstors_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},   {0x8000, 0x83FF, MAP_RAM},          {0xA000, 0xA000, read_sound_latch1_r},
    {0xB000, 0xB00D, k007232_r}, {0xC001, 0xC001, YM2151_status_0_r}, {},
};

const WriteRange devstors_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {0xB000, 0xB00D, K007232_registers_0_w},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {0xE000, 0xE000, devstors_sh_irqcontrol_w},
    {0xF000, 0xF000, devstors_sh_bankswitch_w},
    {},
};

// The level packs one value of 20 into each 16-bit half. Devastators uses this same interface,
// volume callback included.
const K007232Config mainevt_k007232_interface = {1, {MEMREGION_SOUND1}, {20 << 16 | 20}, {mainevt_volume_callback}};
const UPD7759Config mainevt_upd7759_interface = {
    1, 640000, {50}, {static_cast<int32_t>(MEMREGION_SOUND2)}, UPD7759_STANDARD_MODE, {nullptr}};
const YM2151Config devstors_ym2151_interface = {1, 3579545, {30 << 16 | 30}, {nullptr}, {nullptr}};

// Both machines share the clocks, the screen size and the video stop function; each choice on
// devstors picks a whole table or function, so neither game tests at run time which board it is.
constexpr MachineDescription make_board(bool devstors) {
    MachineDescription m;
    // The interrupt function is asked once a frame, and it decides from its enable whether an
    // interrupt is really raised.
    m.cpu[0] = CpuSlot{CPU_HD6309,
                       3000000,
                       devstors ? devstors_readmem : mainevt_readmem,
                       devstors ? devstors_writemem : mainevt_writemem,
                       nullptr,
                       nullptr,
                       devstors ? devstors_interrupt : mainevt_interrupt,
                       1,
                       nullptr,
                       0,
                       nullptr};
    // The periodic sound interrupt comes 8 x 60 = 480 times a second as an NMI on The Main Event
    // and 4 x 60 = 240 times as an IRQ on Devastators. On The Main Event it is thus distinct from
    // the command IRQ raised by the main CPU; on Devastators both use the IRQ.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG,
                       3579545,
                       devstors ? devstors_sound_readmem : mainevt_sound_readmem,
                       devstors ? devstors_sound_writemem : mainevt_sound_writemem,
                       nullptr,
                       nullptr,
                       devstors ? interrupt_gen_irq : interrupt_gen_nmi,
                       devstors ? 4 : 8,
                       nullptr,
                       0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    if (devstors) m.visible_area = {13 * 8, 51 * 8 - 1, 2 * 8, 30 * 8 - 1};
    else m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 256;
    m.color_table_len = 256;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = devstors ? devstors_video_start : mainevt_video_start;
    m.vh_stop = mainevt_video_stop;
    m.vh_update = devstors ? devstors_video_update : mainevt_video_update;
    if (devstors) {
        m.sound[0] = SoundSlot{SOUND_YM2151, &devstors_ym2151_interface};
        m.sound[1] = SoundSlot{SOUND_K007232, &mainevt_k007232_interface};
    } else {
        m.sound[0] = SoundSlot{SOUND_K007232, &mainevt_k007232_interface};
        m.sound[1] = SoundSlot{SOUND_UPD7759, &mainevt_upd7759_interface};
    }
    return m;
}

using namespace port_templates;

// The mask doubles as the default, so such a switch starts at "Off".
#define MAINEVT_UNKNOWN(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")

// I1's players: button 2 on bit 4, button 1 on bit 5.
#define MAINEVT_PLAYER(p)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                            \
        bit(0x10, 0x10, IPT_BUTTON2 | p), bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, IPT_UNUSED),         \
        bit(0x80, 0x80, IPT_UNUSED)

// Buttons 1 and 2 are on the opposite bits from the four-player layout. The type for bit 6 is
// passed whole, so a caller wanting a third button must add the player flag itself, while one
// without it passes IPT_UNKNOWN.
#define MAINEVT_PLAYER2(p, b3, start)                                                                          \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_LEFT | p), bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | p),                \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p),                            \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, b3),                 \
        bit(0x80, 0x80, start)

// Fills a port number with idle inputs. Two of these stand for players 3 and 4 in the two-player
// sets, so the switches keep port numbers 5 to 7 that the read maps use.
#define MAINEVT_UNUSED_PORT PORT_START, bit(0xFF, 0xFF, IPT_UNUSED)

// Clearing difficulty bits makes the game harder: 0x60 is "Easy" and 0x00 "Very Difficult". The
// defaults are 80 energy, "Normal" and demo sounds on.
#define MAINEVT_BOXING_SWITCHES                                                                                \
    PORT_START, MAINEVT_UNKNOWN(0x01), MAINEVT_UNKNOWN(0x02), MAINEVT_UNKNOWN(0x04),                             \
        label(0x18, 0x10, "Bonus Energy"), choice(0x00, "60"), choice(0x08, "70"), choice(0x10, "80"),           \
        choice(0x18, "90"), label(0x60, 0x40, "Difficulty"), choice(0x60, "Easy"), choice(0x40, "Normal"),       \
        choice(0x20, "Difficult"), choice(0x00, "Very Difficult"), label(0x80, 0x00, "Demo Sounds"),            \
        choice(0x80, "Off"), choice(0x00, "On")

// Service mode is a latching switch on F2: one press turns it on and the next turns it off. The
// unused upper half reads as ones.
#define MAINEVT_PORT7                                                                                          \
    PORT_START, label(0x01, 0x01, "Flip Screen"), choice(0x01, "Off"), choice(0x00, "On"), MAINEVT_UNKNOWN(0x02), \
        label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"),           \
        choice(0x00, "On"), MAINEVT_UNKNOWN(0x08), bit(0xF0, 0xF0, IPT_UNUSED)

// The coinage list with "4 Coins/5 Credits" for 0x0 after "1 Coin/1 Credit".
#define MAINEVT_COINS(s)                                                                                       \
    choice(0x02 << s, "4 Coins/1 Credit"), choice(0x05 << s, "3 Coins/1 Credit"),                              \
        choice(0x08 << s, "2 Coins/1 Credit"), choice(0x04 << s, "3 Coins/2 Credits"),                         \
        choice(0x01 << s, "4 Coins/3 Credits"), choice(0x0F << s, "1 Coin/1 Credit"),                          \
        choice(0x00, "4 Coins/5 Credits"), choice(0x03 << s, "3 Coins/4 Credits"),                              \
        choice(0x07 << s, "2 Coins/3 Credits"), choice(0x0E << s, "1 Coin/2 Credits"),                         \
        choice(0x06 << s, "2 Coins/5 Credits"), choice(0x0D << s, "1 Coin/3 Credits"),                         \
        choice(0x0C << s, "1 Coin/4 Credits"), choice(0x0B << s, "1 Coin/5 Credits"),                          \
        choice(0x0A << s, "1 Coin/6 Credits"), choice(0x09 << s, "1 Coin/7 Credits")

}  // namespace

// The order of the ports is their number: 0 for coins, 1 to 4 for players, 5 to 7 for switches.
// Inserting a port would shift the rest away from the handlers in the read map.
const InputPortTemplate input_ports_mainevt[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_COIN4),
    bit(0x10, 0x10, IPT_SERVICE1),
    bit(0x20, 0x20, IPT_SERVICE2),
    bit(0x40, 0x40, IPT_SERVICE3),
    bit(0x80, 0x80, IPT_SERVICE4),
    MAINEVT_PLAYER(IPF_PLAYER1),
    MAINEVT_PLAYER(IPF_PLAYER2),
    MAINEVT_PLAYER(IPF_PLAYER3),
    MAINEVT_PLAYER(IPF_PLAYER4),
    PORT_START,
    label(0x0F, 0x0F, "Coinage"),
    MAINEVT_COINS(0),
    MAINEVT_UNKNOWN(0x10),
    MAINEVT_UNKNOWN(0x20),
    MAINEVT_UNKNOWN(0x40),
    MAINEVT_UNKNOWN(0x80),
    MAINEVT_BOXING_SWITCHES,
    MAINEVT_PORT7,
    LIST_END,
};

// Coins 3 and 4 sit on bits 4 and 5 here. Port 5 holds two coinage fields from one list, the
// second shifted by four, so "3 Coins/1 Credit" is 0x05 for Coin A and 0x50 for Coin B.
const InputPortTemplate input_ports_ringohja[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_COIN3),
    bit(0x20, 0x20, IPT_COIN4),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    MAINEVT_PLAYER2(IPF_PLAYER1, IPT_BUTTON3 | IPF_PLAYER1, IPT_START1),
    MAINEVT_PLAYER2(IPF_PLAYER2, IPT_BUTTON3 | IPF_PLAYER2, IPT_START2),
    MAINEVT_UNUSED_PORT,
    MAINEVT_UNUSED_PORT,
    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    MAINEVT_COINS(0),
    label(0xF0, 0xF0, "Coin B"),
    MAINEVT_COINS(4),
    MAINEVT_BOXING_SWITCHES,
    MAINEVT_PORT7,
    LIST_END,
};

// Bit 6 of the player ports is unknown here, as there is no third button. Switch port 6 has its
// own settings, while port 7 is shared with the other sets.
const InputPortTemplate input_ports_devstors[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_COIN3),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    MAINEVT_PLAYER2(IPF_PLAYER1, IPT_UNKNOWN, IPT_START1),
    MAINEVT_PLAYER2(IPF_PLAYER2, IPT_UNKNOWN, IPT_START2),
    MAINEVT_UNUSED_PORT,
    MAINEVT_UNUSED_PORT,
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
    label(0x18, 0x18, "Bonus Life"),
    choice(0x18, "150 and every 200"),
    choice(0x10, "150 and every 250"),
    choice(0x08, "150"),
    choice(0x00, "200"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    MAINEVT_PORT7,
    LIST_END,
};

#undef MAINEVT_UNKNOWN
#undef MAINEVT_PLAYER
#undef MAINEVT_PLAYER2
#undef MAINEVT_UNUSED_PORT
#undef MAINEVT_BOXING_SWITCHES
#undef MAINEVT_PORT7
#undef MAINEVT_COINS

MachineDescription machine_mainevt = make_board(false);
MachineDescription machine_devstors = make_board(true);

// The tile chip holds this interrupt's enable, so the frame IRQ is withheld until the program sets
// it there.
int32_t mainevt_interrupt() { return K052109_irq_enabled() ? interrupt_gen_irq() : interrupt_gen_none(); }
int32_t devstors_interrupt() { return devstors_nmi_enable ? interrupt_gen_nmi() : interrupt_gen_none(); }

void mainevt_sprite_callback(int* code, int* color, int* priority) {
    // Bit 5 wins over bit 6, so 0x60 gives priority 1. With neither bit set, the priority passed
    // in is left alone. Attribute 0x42 gives priority 2 and palette 12 + 2 = 14.
    if (*color & 0x20) *priority = 1;
    else if (*color & 0x40) *priority = 2;
    // This comes after the attribute test so that it overrides it: these two sprite codes are
    // always drawn in the priority 2 pass, behind the sprites of priority 1.
    if (*code == 0x3F8 || *code == 0x3F9) *priority = 2;
    *color = mainevt_sprite_colorbase + (*color & 0x03);
}

// Three colour bits on a base of 8 reach palettes 8 to 15, the upper half of the 256 colours.
void devstors_sprite_callback(int*, int* color, int*) { *color = mainevt_sprite_colorbase + (*color & 0x07); }

// Bit 1 clear holds the speech chip in reset; bits 1 and 0 set start the
// latched sample when the chip is idle. Bit 2 enables the vblank NMIs.
void mainevt_sh_irqcontrol_w(uint32_t, uint32_t data) {
    // Reset is tested first, so a value with bit 0 set but bit 1 clear, such as 0x01, resets the
    // chip and starts nothing.
    if (!(data & 2)) upd7759_reset_line_w(0, 0);
    else if (data & 1) upd7759_start_line_w(0, 0);
    // Applied on every write, whatever the speech bits did, so the program must repeat bit 2 each
    // time it wants the NMIs to stay on.
    irq_enable_latch_w(0, data & 4);
}

void mainevt_sh_bankswitch_w(uint32_t, uint32_t data) {
    k007232_banks(data);
    uint8_t* speech = memory_region_base(MEMREGION_SOUND2);
    // Bits 4-5 pick one of four banks stored behind the window. For 0x21 the copy starts at
    // 0x20000 + 2 * 0x20000 = 0x60000, while the low bits give the K007232 banks 1 and 0.
    const uint32_t from = SPEECH_BANK + ((data >> 4) & 3) * SPEECH_BANK;
    // Bank 3 ends at 0xA0000, exactly the region's size. The source never starts below 0x20000, so
    // it cannot overlap the window and memcpy is allowed. The stored banks stay intact and can be
    // copied again.
    if (speech && from + SPEECH_BANK <= static_cast<uint32_t>(memory_region_size(MEMREGION_SOUND2)))
        std::memcpy(speech, speech + from, SPEECH_BANK);
}

// Used by all sets of both games. The two regions joined here are the ones start_chips hands to
// the tile and sprite chips.
void mainevt_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

// The layer bases are not restored here; a test that depends on them has to run one of the video
// start functions.
void mainevt_reset_for_tests() {
    devstors_nmi_enable = 0;
    mainevt_sprite_colorbase = 12;
}

namespace {

constexpr uint32_t LA = LOADFLAG_ALTERNATE;

// The first 32 KB of the program file go to the banked area at 0x10000 and the rest to the fixed
// ROM at 0x8000. The speech file loads at 0x20000, leaving the first 128 KB free as the window
// that mainevt_sh_bankswitch_w fills.
#define MAINEVT_SET(p2)                                                                                        \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(p2, 0x10000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000),        \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("799c01.f7", 0x0000, 0x8000, 0),                          \
        ROM_REGION(0x20000, MEMREGION_GFX1), ROM_LOAD("799c06.f22", 0x00001, 0x8000 | LA, 0),                   \
        ROM_LOAD("799c07.h22", 0x00000, 0x8000 | LA, 0), ROM_LOAD("799c08.j22", 0x10001, 0x8000 | LA, 0),       \
        ROM_LOAD("799c09.k22", 0x10000, 0x8000 | LA, 0), ROM_REGION(0x100000, MEMREGION_GFX2),                  \
        ROM_LOAD("799b04.h4", 0x00000, 0x80000, 0), ROM_LOAD("799b05.k4", 0x80000, 0x80000, 0),                 \
        ROM_REGION(0x0100, MEMREGION_PROMS), ROM_LOAD("63s141n.bin", 0x0000, 0x0100, 0),                        \
        ROM_REGION(0x80000, MEMREGION_SOUND1), ROM_LOAD("799b03.d4", 0x00000, 0x80000, 0),                      \
        ROM_REGION(0xA0000, MEMREGION_SOUND2), ROM_LOAD("799b06.c22", 0x20000, 0x80000, 0)

// Tile files are twice as long as on The Main Event, as the extra tile code bit requires. There is
// no second sound region because this board has no speech chip.
#define DEVSTORS_SET(p2)                                                                                       \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(p2, 0x10000, 0x8000, 0), ROM_CONTINUE(0x8000, 0x8000),        \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("dev-k01.rom", 0x0000, 0x8000, 0),                        \
        ROM_REGION(0x40000, MEMREGION_GFX1), ROM_LOAD("dev-f06.rom", 0x00001, 0x10000 | LA, 0),                 \
        ROM_LOAD("dev-f07.rom", 0x00000, 0x10000 | LA, 0), ROM_LOAD("dev-f08.rom", 0x20001, 0x10000 | LA, 0),   \
        ROM_LOAD("dev-f09.rom", 0x20000, 0x10000 | LA, 0), ROM_REGION(0x100000, MEMREGION_GFX2),                \
        ROM_LOAD("dev-f04.rom", 0x00000, 0x80000, 0), ROM_LOAD("dev-f05.rom", 0x80000, 0x80000, 0),             \
        ROM_REGION(0x0100, MEMREGION_PROMS), ROM_LOAD("devaprom.bin", 0x0000, 0x0100, 0),                       \
        ROM_REGION(0x80000, MEMREGION_SOUND1), ROM_LOAD("dev-f03.rom", 0x00000, 0x80000, 0)

// Sets of one game differ only in the main program file, which is why it is the macro's single
// argument.
const RomModule rom_mainevt[] = {MAINEVT_SET("799c02.k11"), ROM_LIST_END()};
const RomModule rom_mainevt2[] = {MAINEVT_SET("02"), ROM_LIST_END()};
const RomModule rom_ringohja[] = {MAINEVT_SET("799n02.k11"), ROM_LIST_END()};
const RomModule rom_devstors[] = {DEVSTORS_SET("890-z02.k11"), ROM_LIST_END()};
const RomModule rom_devstor2[] = {DEVSTORS_SET("dev-x02.rom"), ROM_LIST_END()};
const RomModule rom_devstor3[] = {DEVSTORS_SET("890k02.k11"), ROM_LIST_END()};
const RomModule rom_garuka[] = {DEVSTORS_SET("890w02.bin"), ROM_LIST_END()};

#undef MAINEVT_SET
#undef DEVSTORS_SET

}  // namespace

// The second field names the parent set, and driver_root marks a set that has none. A const object
// has internal linkage by default in C++, so extern is what lets other files refer to the entry.
extern const GameEntry driver_mainevt = {"mainevt", &driver_root, "mainevt", "The Main Event (version Y)", "1988",
                                         "Konami", &machine_mainevt, input_ports_mainevt, mainevt_game_init,
                                         rom_mainevt, 0};
extern const GameEntry driver_mainevt2 = {"mainevt", &driver_mainevt, "mainevt2", "The Main Event (version F)", "1988",
                                          "Konami", &machine_mainevt, input_ports_mainevt, mainevt_game_init,
                                          rom_mainevt2, 0};
// Shares the machine and init function with its parent but brings its own input ports, for two
// players instead of four.
extern const GameEntry driver_ringohja = {"mainevt", &driver_mainevt, "ringohja", "Ring no Ohja (Japan)", "1988",
                                          "Konami", &machine_mainevt, input_ports_ringohja, mainevt_game_init,
                                          rom_ringohja, 0};
// A parent of its own, although the first field groups it with The Main Event. The Devastators
// sets below name it as their parent, so it has to be defined ahead of them.
extern const GameEntry driver_devstors = {"mainevt", &driver_root, "devstors", "Devastators (version Z)", "1988",
                                          "Konami", &machine_devstors, input_ports_devstors, mainevt_game_init,
                                          rom_devstors, 5};
extern const GameEntry driver_devstor2 = {"mainevt", &driver_devstors, "devstor2", "Devastators (version X)", "1988",
                                          "Konami", &machine_devstors, input_ports_devstors, mainevt_game_init,
                                          rom_devstor2, 5};
extern const GameEntry driver_devstor3 = {"mainevt", &driver_devstors, "devstor3", "Devastators (version V)", "1988",
                                          "Konami", &machine_devstors, input_ports_devstors, mainevt_game_init,
                                          rom_devstor3, 5};
extern const GameEntry driver_garuka = {"mainevt", &driver_devstors, "garuka", "Garuka (Japan)", "1988", "Konami",
                                        &machine_devstors, input_ports_devstors, mainevt_game_init, rom_garuka, 5};
