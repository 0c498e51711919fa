// '88 Games board (three sets): a Konami CPU at 3 MHz whose set-lines output
// copies an 8 KB ROM bank into memory at 0x0000 (its second half only while
// the palette is parked elsewhere), moves the 2,048-colour palette between
// 0x1000 and its parking place, turns a 2 KB window at 0x3800 between work
// RAM and the 051316 zoom chip and orders the layers. 2 KB at 0x3000 are kept
// in the non-volatile RAM file. A Z80 plays a YM2151 and two uPD7759s, one
// selected at a time. A cheat input (with cheats on) turns one key into fast
// alternate button presses. No checksums are known for these files; the
// loader checks their names and lengths.
#include "drivers/k88games.h"

#include <cstring>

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
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/ui_services.h"
#include "cpu/konami/konami.h"
#include "drivers/konami_coins.h"
#include "soundchips/upd7759.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Emulates the board's bank switching, layer mixing, speech control and cheat input, and describes
// its CPUs, maps, inputs and ROMs. The main CPU's set-lines output arrives in k88games_set_lines
// through a callback that the machine init installs; it rearranges the CPU region in place and
// sets flags that the 0x3800 window handlers and the screen update read later. The chip callbacks
// turn raw attribute bytes into tile codes, colours and priorities while the layers are built. The
// flags hold masked bits, so test them for non-zero rather than for 1.
int k88games_videobank = 0;
int k88games_zoomreadroms = 0;
int k88games_priority = 0;
int k88games_speech_chip = 0;
int k88games_invalid_code = 0;
int k88games_cheat_step = 0;

namespace {

// Both pointers and the size are filled from the write map entries at 0x3800 and 0x3000, and stay
// null or 0 until then.
uint8_t* k88games_ram = nullptr;
uint8_t* k88games_nvram = nullptr;
int32_t k88games_nvram_size = 0;
constexpr int k88games_total_samples[2] = {0x39, 0x15};
// In the second player port, bits 0 and 4 are button 1 of the two players and bits 2 and 6 button
// 3, active low. The steps therefore press button 1, nothing, button 3, then both buttons.
constexpr int k88games_cheat_masks[4] = {0xEE, 0xFF, 0xBB, 0xAA};
// Bases of separate blocks of 16 colour codes: layer 1 has 0-15, layer 2 16-31, sprites 32-47,
// zoom 48-63 and layer 0 64-79. The callbacks add 0 to 15, so the blocks do not overlap.
constexpr int k88games_layer_colorbase[3] = {64, 0, 16};
constexpr int k88games_sprite_colorbase = 32;
constexpr int k88games_zoom_colorbase = 48;
// The region ends right after the parked palette: 0x20000 + 0x1000 = 0x21000.
constexpr uint32_t REGION_BYTES = 0x21000, PALETTE_SHOWN = 0x1000, PALETTE_PARKED = 0x20000;
constexpr int32_t NVRAM_BYTES = 0x800;

// The RAM choice wins over the zoom chip; the ROM readback flag matters just when the chip is
// selected. Writes ignore that flag and go to the chip's own RAM.
uint32_t k88games_bankedram_r(uint32_t offset) {
    offset &= 0x7FF;
    if (k88games_videobank) return k88games_ram ? k88games_ram[offset] : 0xFF;
    if (k88games_zoomreadroms) return static_cast<uint32_t>(K051316_rom_0_r(static_cast<int>(offset)));
    return static_cast<uint32_t>(K051316_0_r(static_cast<int>(offset)));
}

void k88games_bankedram_w(uint32_t offset, uint32_t data) {
    offset &= 0x7FF;
    if (k88games_videobank) {
        if (k88games_ram) k88games_ram[offset] = static_cast<uint8_t>(data);
    } else {
        K051316_0_w(static_cast<int>(offset), static_cast<int>(data));
    }
}

uint32_t chips_r(uint32_t offset) { return static_cast<uint32_t>(K052109_051960_r(static_cast<int>(offset))); }
void chips_w(uint32_t offset, uint32_t data) { K052109_051960_w(static_cast<int>(offset), static_cast<int>(data)); }
void zoom_ctrl_w(uint32_t offset, uint32_t data) { K051316_ctrl_0_w(static_cast<int>(offset), static_cast<int>(data)); }

// Bits 0 and 1 drive the coin meters and bit 2 selects ROM readback of the zoom chip; 0x05 turns
// on meter 0 and readback. Bits without a known use are shown on screen.
void k88games_5f84_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    k88games_zoomreadroms = data & 4;
    if (data & 0xF8) ui_message_printf("5f84 = %02x", data);
}

// The Z80 has no per-frame interrupt, so this write is what wakes it. As an opcode, 0xFF is RST
// 38h.
void k88games_sh_irqtrigger_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

// While the cheat bit reads 0, buttons 1 and 3 are first forced to released and then pulled down
// by the current mask; button 2 and start pass through unchanged. The step advances per read, not
// per frame, so the speed follows how often the game polls.
uint32_t k88games_cheat_r(uint32_t) {
    uint32_t r = read_input_port(1);
    if (!(read_input_port(0) & 0x08)) {
        r = (r | 0x55) & k88games_cheat_masks[k88games_cheat_step];
        k88games_cheat_step = (k88games_cheat_step + 1) % 4;
    }
    return r;
}

// The message goes to the chip chosen by the last control write, so the chip has to be selected
// first. A code equal to that chip's sample count marks the message as invalid and holds back the
// next start.
void k88games_speech_msg_w(uint32_t, uint32_t data) {
    upd7759_message_w(k88games_speech_chip, static_cast<int32_t>(data));
    k88games_invalid_code = static_cast<int>(data) == k88games_total_samples[k88games_speech_chip];
}

// Bit 2 selects the chip, bit 1 is its reset line and bit 0 the inverted start line: 0x06 sets
// both lines of chip 1 high. After an invalid message the start line keeps its level.
void k88games_speech_control_w(uint32_t, uint32_t data) {
    k88games_speech_chip = (data & 4) ? 1 : 0;
    upd7759_reset_line_w(k88games_speech_chip, (data >> 1) & 1);
    if (!k88games_invalid_code) upd7759_start_line_w(k88games_speech_chip, ~data & 1);
}

// The code must be built first, since the second line overwrites the colour byte that supplies its
// bits. Layer 2, bank 1, code 0x34 and colour 0x52 give code 0x1234 and colour 16 + 5 = 21.
void k88games_tile_callback(int layer, int bank, int* code, int* color) {
    *code |= ((*color & 0x0F) << 8) | (bank << 12);
    *color = k88games_layer_colorbase[layer] + ((*color & 0xF0) >> 4);
}

// Priority is taken before the colour is replaced: 0x23 gives priority 1 and colour 32 + 3 = 35.
// The screen update draws the two priorities in separate passes.
void k88games_sprite_callback(int*, int* color, int* priority) {
    *priority = (*color & 0x20) >> 5;
    *color = k88games_sprite_colorbase + (*color & 0x0F);
}

// Colour 0xCA with code 0x12 flips the tile, makes the code 0x212 and yields colour 48 + 1 + 8 =
// 57. Bit 7 becomes the top bit of the four-bit colour number.
void k88games_zoom_callback(int* code, int* color) {
    if (*color & 0x40) tile_info.flags |= TILE_FLIPX;
    *code |= (*color & 0x07) << 8;
    *color = k88games_zoom_colorbase + ((*color & 0x38) >> 3) + ((*color & 0x80) >> 4);
}

// Returns 0 on success. If a chip fails to start, those started before it are stopped again, so a
// failed start leaves none of them running.
int32_t k88games_video_start() {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, k88games_tile_callback) != 0) return 1;
    if (K051960_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, k88games_sprite_callback) != 0) {
        K052109_vh_stop();
        return 1;
    }
    if (K051316_vh_start_0(MEMREGION_GFX3, 4, k88games_zoom_callback) != 0) {
        K052109_vh_stop();
        K051960_vh_stop();
        return 1;
    }
    return 0;
}

void k88games_video_stop() {
    K052109_vh_stop();
    K051960_vh_stop();
    K051316_vh_stop_0();
}

// The order matters: layers are updated, colours in use are marked, the palette is applied, and
// only then are tiles painted and drawn with the final pens.
void k88games_video_update(Bitmap* bitmap, int32_t) {
    K052109_update_layers();
    K051316_update_0();
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    // Pen 0 of every zoom colour code is transparent.
    if (colors_in_use)
        for (int c = 0; c < 16; c++)
            colors_in_use[(k88games_zoom_colorbase + c) * 16] =
                COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    // A palette change can give colours new pens, which makes tile pixels painted earlier stale.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    // Drawn from back to front. With the flag set, layer 0 is at the back and the zoom layer on
    // top; otherwise layer 2 is at the back and layer 0 on top. The first layer is opaque because
    // nothing here clears the bitmap.
    if (k88games_priority) {
        K052109_draw_layer(bitmap, 0, TILEMAP_IGNORE_TRANSPARENCY);
        K051960_draw_sprites(bitmap, 1, 1);
        K052109_draw_layer(bitmap, 2, 0);
        K052109_draw_layer(bitmap, 1, 0);
        K051960_draw_sprites(bitmap, 0, 0);
        K051316_draw_0(bitmap);
    } else {
        K052109_draw_layer(bitmap, 2, TILEMAP_IGNORE_TRANSPARENCY);
        K051316_draw_0(bitmap);
        K051960_draw_sprites(bitmap, 0, 0);
        K052109_draw_layer(bitmap, 1, 0);
        K051960_draw_sprites(bitmap, 1, 1);
        K052109_draw_layer(bitmap, 0, 0);
    }
}

// The single addresses at 0x5F94-0x5F9B also lie inside 0x4000-0x7FFF and must stay above that
// wide entry, or the tile and sprite chips would answer for the inputs. The write map follows the
// same rule.
const ReadRange k88games_readmem[] = {
    {0x0000, 0x37FF, MAP_RAM},
    {0x3800, 0x3FFF, k88games_bankedram_r},
    {0x5F94, 0x5F94, read_input_port_0_r},
    {0x5F95, 0x5F95, k88games_cheat_r},
    {0x5F96, 0x5F96, read_input_port_2_r},
    {0x5F97, 0x5F97, read_input_port_3_r},
    {0x5F9B, 0x5F9B, read_input_port_4_r},
    {0x4000, 0x7FFF, chips_r},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Writes to 0x1000-0x1FFF go to the palette handler in both states, even while reads there return
// banked ROM.
const WriteRange k88games_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x1FFF, palette_ram_xbgr555_be_w, &palette_ram},
    {0x2000, 0x2FFF, MAP_RAM},
    {0x3000, 0x37FF, MAP_RAM, &k88games_nvram, &k88games_nvram_size},
    {0x3800, 0x3FFF, k88games_bankedram_w, &k88games_ram},
    {0x5F84, 0x5F84, k88games_5f84_w},
    {0x5F88, 0x5F88, watchdog_kick_w},
    {0x5F8C, 0x5F8C, write_sound_latch1_w},
    {0x5F90, 0x5F90, k88games_sh_irqtrigger_w},
    {0x5FC0, 0x5FCF, zoom_ctrl_w},
    {0x4000, 0x7FFF, chips_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

const ReadRange k88games_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, read_sound_latch1_r},
    {0xC001, 0xC001, YM2151_status_0_r},
    {},
};

const WriteRange k88games_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x9000, k88games_speech_msg_w},
    {0xC000, 0xC000, YM2151_register_port_0_w},
    {0xC001, 0xC001, YM2151_data_port_0_w},
    {0xE000, 0xE000, k88games_speech_control_w},
    {},
};

const YM2151Config k88games_ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 75) << 16 | (MIXER_PAN_LEFT << 8 | 75)}, {nullptr}, {nullptr}};
const UPD7759Config k88games_upd7759_interface = {2,
                                                  640000,
                                                  {30, 30},
                                                  {static_cast<int32_t>(MEMREGION_SOUND1),
                                                   static_cast<int32_t>(MEMREGION_SOUND2)},
                                                  UPD7759_STANDARD_MODE,
                                                  {nullptr, nullptr}};

constexpr MachineDescription make_88games() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_KONAMI, 3000000, k88games_readmem, k88games_writemem, nullptr, nullptr,
                       k88games_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, k88games_sound_readmem, k88games_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = k88games_machine_init;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Shows 304 x 224 pixels: 104 to 407 across and 16 to 239 down.
    m.visible_area = {13 * 8, 51 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = k88games_video_start;
    m.vh_stop = k88games_video_stop;
    m.vh_update = k88games_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &k88games_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_UPD7759, &k88games_upd7759_interface};
    m.nvram_handler = k88games_nvram_handler;
    return m;
}

using namespace port_templates;

#define K88_UNKNOWN(m) label(m, m, "Unknown"), choice(m, "Off"), choice(0x00, "On")

#define K88_PLAYERS(a, b, start_a, start_b)                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1 | a), bit(0x02, 0x02, IPT_BUTTON2 | a),                             \
        bit(0x04, 0x04, IPT_BUTTON3 | a), bit(0x08, 0x08, start_a), bit(0x10, 0x10, IPT_BUTTON1 | b),            \
        bit(0x20, 0x20, IPT_BUTTON2 | b), bit(0x40, 0x40, IPT_BUTTON3 | b), bit(0x80, 0x80, start_b)

}  // namespace

// The second list reaches the game through k88games_cheat_r, the others directly. Bit 0x08 of the
// first list is the cheat key that handler tests.
const InputPortTemplate input_ports_88games[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1),
    bit(0x02, 0x02, IPT_COIN2),
    bit(0x04, 0x04, IPT_COIN3),
    bit(0x08, 0x08, IPT_BUTTON4 | IPF_PLAYER1 | IPF_CHEAT_ONLY, "Run Like Hell Cheat"),
    label(0x10, 0x10, "Flip Screen"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x20, 0x20, "World Records"),
    choice(0x20, "Don't Erase"),
    choice(0x00, "Erase on Reset"),
    label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    K88_UNKNOWN(0x80),

    K88_PLAYERS(IPF_PLAYER1, IPF_PLAYER2, IPT_START1, IPT_START2),
    K88_PLAYERS(IPF_PLAYER3, IPF_PLAYER4, IPT_START3, IPT_START4),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    KONAMI_COIN_LIST(4),

    PORT_START,
    K88_UNKNOWN(0x01),
    K88_UNKNOWN(0x02),
    K88_UNKNOWN(0x04),
    K88_UNKNOWN(0x08),
    K88_UNKNOWN(0x10),
    label(0x60, 0x60, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef K88_UNKNOWN
#undef K88_PLAYERS

MachineDescription machine_88games = make_88games();

// Bits 0-2 pick the ROM bank, 0x08 shows the palette, 0x10 puts RAM at 0x3800, 0x20 enables tile
// ROM readback and 0x80 sets the layer order. If the region is absent or too small, the call is
// logged and changes nothing else.
void k88games_set_lines(int32_t lines) {
    logerror("%04x: bank select %02x\n", active_cpu_pc(), lines);
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom || memory_region_size(MEMREGION_CPU1) < static_cast<int32_t>(REGION_BYTES)) return;
    // Bank 3 gives b = 0x6000, so its halves come from 0x16000 and 0x17000. Bank 7 ends at
    // 0x20000, just below the parked palette.
    const uint32_t b = (lines & 7) * 0x2000;
    std::memmove(rom, rom + 0x10000 + b, 0x1000);
    if (lines & 0x08) {
        if (palette_ram && palette_ram != rom + PALETTE_SHOWN) {
            std::memmove(rom + PALETTE_SHOWN, palette_ram, 0x1000);
            palette_ram = rom + PALETTE_SHOWN;
        }
    } else {
        // The palette must be moved out before ROM is copied over 0x1000, or its contents would be
        // lost. The pointer test skips the move when it is already parked.
        if (palette_ram && palette_ram != rom + PALETTE_PARKED) {
            std::memmove(rom + PALETTE_PARKED, palette_ram, 0x1000);
            palette_ram = rom + PALETTE_PARKED;
        }
        std::memmove(rom + 0x1000, rom + 0x11000 + b, 0x1000);
    }
    k88games_videobank = lines & 0x10;
    K052109_set_rom_readback((lines & 0x20) ? 1 : 0);
    k88games_priority = lines & 0x80;
}

int32_t k88games_interrupt() { return K052109_irq_enabled() ? interrupt_gen_irq() : interrupt_gen_none(); }

// Starts with the palette parked, so the first set-lines value with bit 0x08 brings it in. In a
// region that is too small palette_ram becomes null, matching the early return in
// k88games_set_lines.
void k88games_machine_init() {
    konami_setlines_callback = k88games_set_lines;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const bool fits = rom && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(REGION_BYTES);
    palette_ram = fits ? rom + PALETTE_PARKED : nullptr;
}

// Exactly 2 KB are read back; a file of another length is ignored (the RAM
// starts cleared, as without a file) rather than read in part.
void k88games_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!k88games_nvram || k88games_nvram_size < NVRAM_BYTES) return;
    if (read_or_write) {
        if (file) host_file_write(file, k88games_nvram, NVRAM_BYTES);
        return;
    }
    // Clearing comes first, so a read that delivers nothing leaves zeros and not old contents.
    std::memset(k88games_nvram, 0, NVRAM_BYTES);
    nvram_read_exact(file, k88games_nvram, NVRAM_BYTES);
}

// These two regions are loaded as byte-interleaved ROM pairs, unlike GFX3, which is loaded
// straight and needs no joining.
void k88games_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_2(MEMREGION_GFX2);
}

// Resets the six public values; the memory pointers, palette_ram and the set-lines callback stay
// as they are.
void k88games_reset_for_tests() {
    k88games_videobank = 0;
    k88games_zoomreadroms = 0;
    k88games_priority = 0;
    k88games_speech_chip = 0;
    k88games_invalid_code = 0;
    k88games_cheat_step = 0;
}

namespace {

constexpr uint32_t LA = LOADFLAG_ALTERNATE;

// The first program ROM is the fixed half at 0x8000, the second the eight 8 KB banks at 0x10000;
// the last 0x1000 bytes get no file and hold the parked palette. With LA a 64 KB file fills
// alternate bytes of 128 KB, so a pair starts at offsets 1 and 0 and the next pair 0x20000 higher.
#define K88_SET(p1, p2)                                                                                        \
    ROM_REGION(0x21000, MEMREGION_CPU1), ROM_LOAD(p1, 0x08000, 0x08000, 0), ROM_LOAD(p2, 0x10000, 0x10000, 0),  \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("861d01.d9", 0x0000, 0x8000, 0),                          \
        ROM_REGION(0x80000, MEMREGION_GFX1), ROM_LOAD("861a08.a", 0x00001, 0x10000 | LA, 0),                    \
        ROM_LOAD("861a08.c", 0x00000, 0x10000 | LA, 0), ROM_LOAD("861a08.b", 0x20001, 0x10000 | LA, 0),         \
        ROM_LOAD("861a08.d", 0x20000, 0x10000 | LA, 0), ROM_LOAD("861a09.a", 0x40001, 0x10000 | LA, 0),         \
        ROM_LOAD("861a09.c", 0x40000, 0x10000 | LA, 0), ROM_LOAD("861a09.b", 0x60001, 0x10000 | LA, 0),         \
        ROM_LOAD("861a09.d", 0x60000, 0x10000 | LA, 0), ROM_REGION(0x100000, MEMREGION_GFX2),                   \
        ROM_LOAD("861a05.a", 0x00001, 0x10000 | LA, 0), ROM_LOAD("861a05.e", 0x00000, 0x10000 | LA, 0),         \
        ROM_LOAD("861a05.b", 0x20001, 0x10000 | LA, 0), ROM_LOAD("861a05.f", 0x20000, 0x10000 | LA, 0),         \
        ROM_LOAD("861a05.c", 0x40001, 0x10000 | LA, 0), ROM_LOAD("861a05.g", 0x40000, 0x10000 | LA, 0),         \
        ROM_LOAD("861a05.d", 0x60001, 0x10000 | LA, 0), ROM_LOAD("861a05.h", 0x60000, 0x10000 | LA, 0),         \
        ROM_LOAD("861a06.a", 0x80001, 0x10000 | LA, 0), ROM_LOAD("861a06.e", 0x80000, 0x10000 | LA, 0),         \
        ROM_LOAD("861a06.b", 0xA0001, 0x10000 | LA, 0), ROM_LOAD("861a06.f", 0xA0000, 0x10000 | LA, 0),         \
        ROM_LOAD("861a06.c", 0xC0001, 0x10000 | LA, 0), ROM_LOAD("861a06.g", 0xC0000, 0x10000 | LA, 0),         \
        ROM_LOAD("861a06.d", 0xE0001, 0x10000 | LA, 0), ROM_LOAD("861a06.h", 0xE0000, 0x10000 | LA, 0),         \
        ROM_REGION(0x40000, MEMREGION_GFX3), ROM_LOAD("861a04.a", 0x00000, 0x10000, 0),                         \
        ROM_LOAD("861a04.b", 0x10000, 0x10000, 0), ROM_LOAD("861a04.c", 0x20000, 0x10000, 0),                   \
        ROM_LOAD("861a04.d", 0x30000, 0x10000, 0), ROM_REGION(0x0100, MEMREGION_PROMS),                         \
        ROM_LOAD("861.g3", 0x0000, 0x0100, 0), ROM_REGION(0x20000, MEMREGION_SOUND1),                           \
        ROM_LOAD("861a07.a", 0x00000, 0x10000, 0), ROM_LOAD("861a07.b", 0x10000, 0x10000, 0),                   \
        ROM_REGION(0x20000, MEMREGION_SOUND2), ROM_LOAD("861a07.c", 0x00000, 0x10000, 0),                       \
        ROM_LOAD("861a07.d", 0x10000, 0x10000, 0)

// The three sets differ just in their two program ROMs.
const RomModule rom_88games[] = {K88_SET("861m01.k18", "861m02.k16"), ROM_LIST_END()};
const RomModule rom_konami88[] = {K88_SET("861.e03", "861.e02"), ROM_LIST_END()};
const RomModule rom_hypsptsp[] = {K88_SET("861f03.k18", "861f02.k16"), ROM_LIST_END()};

#undef K88_SET

}  // namespace

extern const GameEntry driver_88games = {"88games", &driver_root, "88games", "'88 Games", "1988", "Konami",
                                         &machine_88games, input_ports_88games, k88games_game_init, rom_88games, 0};
// Names driver_88games as its parent and shares its machine, inputs and init function.
extern const GameEntry driver_konami88 = {"88games", &driver_88games, "konami88", "Konami '88", "1988", "Konami",
                                          &machine_88games, input_ports_88games, k88games_game_init, rom_konami88, 0};
extern const GameEntry driver_hypsptsp = {"88games", &driver_88games, "hypsptsp", "Hyper Sports Special (Japan)",
                                          "1988", "Konami", &machine_88games, input_ports_88games, k88games_game_init,
                                          rom_hypsptsp, 0};
