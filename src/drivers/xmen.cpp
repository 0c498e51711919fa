// X-Men board (1992): a 68000 at 16 MHz (levels 3 and 5 each frame, gated by
// the enable bit at 0x18FA00) and a Z80 at 7.16 MHz with a stereo YM2151 and
// a 16 KB ROM bank. The board's sample chip is not emulated: its ROM is
// loaded and read by no code. Video: the 052109 tile chip, the 053247 sprite
// chip with its 053246 port and the 053251 mixer, which gives each frame's
// colour bases and the order of the three layers and the sprites; 2,048
// colours in palette RAM. The settings live in a 128-byte serial EEPROM kept
// in the game's non-volatile RAM file; without one, the first reads of the
// service input show it pressed so the program writes its defaults.
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/xmen.h"

#include <cstring>
#include <utility>

#include "boardlogic/eeprom.h"
#include "boardvideo/k052109.h"
#include "boardvideo/k053247.h"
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
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Number of reads of xmen_eeprom_r that still show the service switch pressed. xmen_nvram_handler
// sets it to 10, or to 0 once a saved image has been loaded.
int xmen_init_eeprom_count = 10;

namespace {

// Exact length of the image: a file of any other size is not accepted as saved settings.
constexpr int EEPROM_BYTES = 128;

// The three bases below are refreshed from the 053251 at the top of each xmen_video_update. The
// tile and sprite callbacks only read them, so they must be set before any call that leads to a
// callback.
int xmen_layer_colorbase[3] = {0, 0, 0};
int xmen_sprite_colorbase = 0;
// Counted in groups of 16 colours: a base of 3 makes the backdrop colour 16 * 3 + 1 = 49.
int xmen_bg_colorbase = 0;

const EepromInterface xmen_eeprom_interface = {7, 8, "011000", "011100", nullptr, "0100000000000", "0100110000000"};

// The upper half of data marks the bytes a 68000 write left untouched. A byte write of 0x05 to the
// odd address arrives as 0xFF000005 and counts as low; one to the even address arrives as
// 0x00FF0500 and does not. A full word write has a clear upper half, so it counts as low too.
bool low_written(uint32_t data) { return !(data & 0x00FF0000u); }

// These four wrappers only convert between the int arguments of the chip code and the uint32_t
// handlers the map tables take.
uint32_t k053247_word_r(uint32_t offset) { return static_cast<uint32_t>(K053247_word_r(static_cast<int>(offset))); }
void k053247_word_w(uint32_t offset, uint32_t data) { K053247_word_w(static_cast<int>(offset), data); }
void k053246_word_w(uint32_t offset, uint32_t data) { K053246_word_w(static_cast<int>(offset), data); }
uint32_t k053246_rom_word_r(uint32_t offset) {
    return static_cast<uint32_t>(K053246_rom_word_r(static_cast<int>(offset)));
}

// The EEPROM's output is read at 0x10A004, together with the start and service inputs, while its
// control lines are written at 0x108000. Banks 1 and 2 appear at the same addresses in the write
// map, so what the program stores there reads back.
const ReadRange xmen_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x100FFF, k053247_word_r},
    {0x101000, 0x101FFF, MAP_BANK2},
    {0x104000, 0x104FFF, read_palette_ram_word_r},
    {0x108054, 0x108055, xmen_108054_r},
    {0x10A000, 0x10A001, read_input_port_0_r},
    {0x10A002, 0x10A003, read_input_port_1_r},
    {0x10A004, 0x10A005, xmen_eeprom_r},
    {0x10A00C, 0x10A00D, k053246_rom_word_r},
    {0x110000, 0x113FFF, MAP_BANK1},
    {0x18C000, 0x197FFF, xmen_K052109_word_r},
    {},
};

// The interrupt enable at 0x18FA00 lies inside the tile chip's range 0x18C000-0x197FFF, so its
// entry has to stand before that one; after it, the write would go to the 052109 instead. Palette
// RAM is 0x1000 bytes, which makes the 2,048 colours of one word each.
const WriteRange xmen_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x0FFFFF, MAP_ROM},
    {0x100000, 0x100FFF, k053247_word_w},
    {0x101000, 0x101FFF, MAP_BANK2},
    {0x104000, 0x104FFF, palette_ram_xbgr555_word_w, &palette_ram},
    {0x108000, 0x108001, xmen_eeprom_w},
    {0x108020, 0x108027, k053246_word_w},
    {0x10804C, 0x10804F, xmen_sound_cmd_w},
    {0x108060, 0x10807F, xmen_K053251_word_w},
    {0x10A000, 0x10A001, watchdog_kick_w},
    {0x110000, 0x113FFF, MAP_BANK1},
    {0x18FA00, 0x18FA01, xmen_18fa00_w},
    {0x18C000, 0x197FFF, xmen_K052109_word_w},
    {},
};

// Code at 0x8000-0xBFFF comes from bank 4, which xmen_sound_bankswitch_w moves. The command from
// the 68000 is picked up at 0xF002.
const ReadRange xmen_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK4},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xEC01, 0xEC01, YM2151_status_0_r},
    {0xF002, 0xF002, read_sound_latch1_r},
    {},
};

const WriteRange xmen_sound_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xDFFF, MAP_RAM},
    {0xE800, 0xE800, YM2151_register_port_0_w},
    {0xEC01, 0xEC01, YM2151_data_port_0_w},
    {0xF800, 0xF800, xmen_sound_bankswitch_w},
    {},
};

// The stereo level packs two 16-bit halves into one value, the right channel above and the left
// below, each with its pan in the high byte and a level of 100 in the low one. The chip runs at
// half the Z80's clock: 7159090 / 2 = 3579545.
const YM2151Config xmen_ym2151_interface = {
    1, 3579545, {(MIXER_PAN_RIGHT << 8 | 100) << 16 | (MIXER_PAN_LEFT << 8 | 100)}, {nullptr}, {nullptr}};

// Builds the description used by all three sets. The 68000's interrupt handler is called twice a
// frame. The Z80 has no periodic interrupt; it is woken by the 68000 through xmen_sound_cmd_w.
MachineDescription make_xmen() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 16000000, xmen_readmem, xmen_writemem, nullptr, nullptr, xmen_interrupt, 2,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 7159090, xmen_sound_readmem, xmen_sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Shows x 112 to 399 and y 16 to 239, a window of 288 by 224 pixels inside the 512 by 256
    // screen.
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = xmen_video_start;
    m.vh_stop = xmen_video_stop;
    m.vh_update = xmen_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &xmen_ym2151_interface};
    m.nvram_handler = xmen_nvram_handler;
    return m;
}

}  // namespace

MachineDescription machine_xmen = make_xmen();

// Port 2 with the EEPROM's output bit merged in at bit 6. The OR works because the input lists
// give that bit a default of 0.
uint32_t xmen_eeprom_r(uint32_t) {
    logerror("%06x eeprom_r\n", active_cpu_pc());
    uint32_t r = (static_cast<uint32_t>(EEPROM_output_bit()) << 6) | read_input_port_2_r(0);
    if (xmen_init_eeprom_count) {
        // Each read uses up one of the forced presses, whatever the program wanted from the port.
        // Clearing bit 14 means pressed, as the switch is active low.
        xmen_init_eeprom_count--;
        r &= 0xBFFF;
    }
    return r;
}

// The low byte drives the coin meter (bit 0) and the EEPROM: data on bit 2, clock on bit 3, reset
// on bit 4, which is asserted while the bit is 0. The high byte is looked at only when the low
// byte was not written, and it switches ROM readback for the two video chips.
void xmen_eeprom_w(uint32_t, uint32_t data) {
    logerror("%06x: write %04x to 108000\n", active_cpu_pc(), data & 0xFFFF);
    if (low_written(data)) {
        coin_meter_w(0, data & 1);
        // The data bit is latched before the clock line moves, so a write that changes both clocks
        // in the new bit and not the previous one.
        EEPROM_latch_data_bit(data & 4);
        EEPROM_drive_reset_line((data & 0x10) ? LINE_CLEAR : LINE_ASSERT);
        EEPROM_drive_clock_line((data & 0x08) ? LINE_ASSERT : LINE_CLEAR);
    } else {
        K053246_set_rom_readback((data >> 8) & 1);
        K052109_set_rom_readback((data >> 9) & 1);
    }
}

// The first word of the range stores the command, in its low byte; the second raises the Z80's
// interrupt whatever value is written. The program must store first and trigger second, or the Z80
// reads the previous command. On the Z80 bus, 0xFF is the opcode RST 38h.
void xmen_sound_cmd_w(uint32_t offset, uint32_t data) {
    if ((offset & ~1u) == 0) {
        if (low_written(data)) write_sound_latch1_w(0, data & 0xFF);
    } else {
        raise_cpu_interrupt(1, 0xFF);
    }
}

uint32_t xmen_108054_r(uint32_t) { return 0x000F; }

// One 8-bit register sits in the low byte of each word, so the byte offset is halved: 0x10806A is
// offset 0x0A, register 5. Writes to the high byte alone are dropped.
void xmen_K053251_word_w(uint32_t offset, uint32_t data) {
    if (low_written(data)) K053251_w(static_cast<int>(offset >> 1), static_cast<int>(data & 0xFF));
}

void xmen_18fa00_w(uint32_t, uint32_t data) { irq_enable_latch_w(0, data & 4); }

// The 8-bit chip sits on the low half of the 68000's bus. The 0xC000 bytes of the range therefore
// cover 0x6000 chip addresses, and the high byte reads as 0.
uint32_t xmen_K052109_word_r(uint32_t offset) {
    return static_cast<uint32_t>(K052109_r(static_cast<int>(offset >> 1)) & 0xFF);
}

void xmen_K052109_word_w(uint32_t offset, uint32_t data) {
    if (low_written(data)) K052109_w(static_cast<int>(offset >> 1), static_cast<int>(data & 0xFF));
}

// Banks start at 0x10000 because the ROM list loads the whole 128 KB file a second time there, so
// bank n shows the file from n * 0x4000. Bank 7 starts at 0x2C000 and ends at 0x30000, exactly the
// region's size. With a missing or shorter region the request is logged and the current bank
// stays.
void xmen_sound_bankswitch_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU2);
    const uint32_t offset = 0x10000 + (data & 7) * 0x4000;
    if (!rom || static_cast<int64_t>(offset) + 0x4000 > memory_region_size(MEMREGION_CPU2)) {
        logerror("xmen: sound bank %d lies past the sound ROM\n", data & 7);
        return;
    }
    set_memory_bank(4, rom + offset);
}

// Of the two calls per frame, the one with loop index 0 asks for level 5 and the other for level
// 3.
int32_t xmen_interrupt() { return interrupt_loop_index() ? interrupt_gen_level3() : interrupt_gen_level5(); }

// The image is taken only at its exact length; it is read into a buffer
// first, so a longer file cannot spill past the chip's cells.
void xmen_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (read_or_write) {
        if (file) EEPROM_store_to_file(file);
        return;
    }
    EEPROM_setup(&xmen_eeprom_interface);
    // The count is set before the load is tried, so a missing file or one of the wrong length
    // leaves the forced service presses in place.
    xmen_init_eeprom_count = 10;
    if (nvram_read_exact(file, EEPROM_memory(), EEPROM_BYTES)) xmen_init_eeprom_count = 0;
}

// MEMREGION_GFX1 is loaded from two ROMs and MEMREGION_GFX2 from four, hence the two join
// functions. This has to be done before the video chips are started on those regions.
void xmen_game_init() {
    rom_region_join_2(MEMREGION_GFX1);
    rom_region_join_4(MEMREGION_GFX2);
}

// Overwrites three consecutive words of the 68000 program, 0x21A6 to 0x21AB, with NOP, then does
// the same ROM joining as the other sets. The limit 0x21AC is the first byte after the last
// patched word, so a shorter region is left alone. memcpy stores each word in the host's byte
// order.
void xmen6p_game_init() {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x21AC) {
        for (uint32_t a : {0x21A6u, 0x21A8u, 0x21AAu}) {
            const uint16_t nop = 0x4E71;
            std::memcpy(rom + a, &nop, 2);
        }
    }
    xmen_game_init();
}

// Layer 0 takes its colour from bits 4-7, giving 16 choices, and the other two from bits 2-6,
// giving 32. An attribute of 0x7C becomes base + 7 on layer 0 and base + 31 on the others.
void xmen_tile_callback(int layer, int, int*, int* color) {
    if (layer == 0)
        *color = xmen_layer_colorbase[0] + ((*color & 0xF0) >> 4);
    else
        *color = xmen_layer_colorbase[layer] + ((*color & 0x7C) >> 2);
}

// The priority has to be taken first, because the second line overwrites the attribute it comes
// from. 0xA3 gives priority 10 and colour base + 3; priorities are thus even numbers from 0 to 14.
void xmen_sprite_callback(int*, int* color, int* priority) {
    *priority = (*color & 0xE0) >> 4;
    *color = xmen_sprite_colorbase + (*color & 0x1F);
}

// Sorts by descending priority with three compare-and-swap steps, moving each layer number along
// with its value. Priorities {2, 6, 4} become {6, 4, 2} and layers {0, 1, 2} become {1, 2, 0}. The
// largest value is painted first and so ends up furthest back.
void xmen_sort_layers(int* layers, int* priorities) {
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

// A nonzero return means failure. If the sprite chip cannot start, the tile chip is stopped again,
// so nothing is left half started.
int32_t xmen_video_start() {
    if (K052109_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, xmen_tile_callback)) return 1;
    if (K053247_vh_start(MEMREGION_GFX2, 0, 1, 2, 3, xmen_sprite_callback)) {
        K052109_vh_stop();
        return 1;
    }
    return 0;
}

void xmen_video_stop() {
    K052109_vh_stop();
    K053247_vh_stop();
}

// Fetches the mixer's colour bases, settles the palette, then paints from back to front. The mixer
// input numbers used for the colour bases are the same ones used for the priorities: 3, 0 and 2
// for layers 0, 1 and 2.
void xmen_video_update(Bitmap* bitmap, int32_t) {
    xmen_bg_colorbase = K053251_get_palette_index(4);
    xmen_sprite_colorbase = K053251_get_palette_index(1);
    xmen_layer_colorbase[0] = K053251_get_palette_index(3);
    xmen_layer_colorbase[1] = K053251_get_palette_index(0);
    xmen_layer_colorbase[2] = K053251_get_palette_index(2);

    // Tile colours depend on the bases fetched above, so the layers are updated only now.
    K052109_update_layers();
    palette_reset_used_colors();
    K053247_mark_sprite_colors();
    const int bg = 16 * xmen_bg_colorbase + 1;
    // The backdrop is a plain fill that neither chip reports, so its colour is marked by hand to
    // keep it allocated.
    if (colors_in_use) colors_in_use[bg] |= COLOR_USE_VISIBLE;
    // When the palette code reassigns pens, pixels already drawn into the tilemaps hold old pens,
    // so they must be redrawn before the layers are painted.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    int layers[3] = {0, 1, 2};
    int pri[3] = {K053251_get_priority(3), K053251_get_priority(0), K053251_get_priority(2)};
    xmen_sort_layers(layers, pri);

    bitmap_paint_rect(bitmap, Machine->pens ? Machine->pens[bg] : 0, &Machine->drv->visible_area);
    // The sprite bands meet without overlapping, so each sprite is drawn once. With sorted
    // priorities {6, 4, 2} they are 7-63, 5-6, 3-4 and 0-2. A sprite whose priority equals a
    // layer's is drawn after that layer and covers it. Two layers of equal priority leave an empty
    // band between them.
    K053247_draw_sprites(bitmap, pri[0] + 1, 63);
    K052109_draw_layer(bitmap, layers[0], 0);
    K053247_draw_sprites(bitmap, pri[1] + 1, pri[0]);
    K052109_draw_layer(bitmap, layers[1], 0);
    K053247_draw_sprites(bitmap, pri[2] + 1, pri[1]);
    K052109_draw_layer(bitmap, layers[2], 0);
    K053247_draw_sprites(bitmap, 0, pri[2]);
}

void xmen_reset_for_tests() { xmen_init_eeprom_count = 10; }

using namespace port_templates;

// The shift s puts a player's eight inputs in the low byte (0) or the high byte (8) of a port. All
// are active low, and the top bit of the byte is that player's coin slot.
#define XMEN_PLAYER_BYTE(s, p, coin)                                                                             \
    bit(0x01 << s, 0x01 << s, IPT_JOYSTICK_UP | p), bit(0x02 << s, 0x02 << s, IPT_JOYSTICK_DOWN | p),           \
        bit(0x04 << s, 0x04 << s, IPT_JOYSTICK_LEFT | p), bit(0x08 << s, 0x08 << s, IPT_JOYSTICK_RIGHT | p),    \
        bit(0x10 << s, 0x10 << s, IPT_BUTTON1 | p), bit(0x20 << s, 0x20 << s, IPT_BUTTON2 | p),                 \
        bit(0x40 << s, 0x40 << s, IPT_BUTTON3 | p), bit(0x80 << s, 0x80 << s, coin)

// Ports 0 and 1 are read directly, but port 2 passes through xmen_eeprom_r, which relies on bit 6
// being 0 and on bit 14 being the service switch.
const InputPortTemplate input_ports_xmen[] = {
    PORT_START,
    XMEN_PLAYER_BYTE(0, IPF_PLAYER2, IPT_COIN2),
    XMEN_PLAYER_BYTE(8, IPF_PLAYER4, IPT_COIN4),
    PORT_START,
    XMEN_PLAYER_BYTE(0, IPF_PLAYER1, IPT_COIN1),
    XMEN_PLAYER_BYTE(8, IPF_PLAYER3, IPT_COIN3),
    PORT_START,
    bit(0x003F, 0x003F, IPT_UNKNOWN),
    bit(0x0040, 0x0000, IPT_UNKNOWN),  // active high: the EEPROM's data bit is ORed in
    bit(0x0080, 0x0080, IPT_UNKNOWN),
    bit(0x0100, 0x0100, IPT_START1),
    bit(0x0200, 0x0200, IPT_START2),
    bit(0x0400, 0x0400, IPT_START3),
    bit(0x0800, 0x0800, IPT_START4),
    bit(0x3000, 0x3000, IPT_UNKNOWN),
    bit(0x4000, 0x4000, IPT_SERVICE, "Service Mode"),
    keys(KEYCODE_F2),
    bit(0x8000, 0x8000, IPT_UNKNOWN),
    LIST_END,
};

// With two players the high bytes of ports 0 and 1 go unused, and coins 3 and 4 move to the bottom
// of port 2. Bits 6 and 14 keep their places because the read handler is shared.
const InputPortTemplate input_ports_xmen2pj[] = {
    PORT_START,
    XMEN_PLAYER_BYTE(0, IPF_PLAYER2, IPT_COIN2),
    PORT_START,
    XMEN_PLAYER_BYTE(0, IPF_PLAYER1, IPT_COIN1),
    PORT_START,
    bit(0x0001, 0x0001, IPT_COIN3),
    bit(0x0002, 0x0002, IPT_COIN4),
    bit(0x003C, 0x003C, IPT_UNKNOWN),
    bit(0x0040, 0x0000, IPT_UNKNOWN),  // active high: the EEPROM's data bit is ORed in
    bit(0x0080, 0x0080, IPT_UNKNOWN),
    bit(0x0100, 0x0100, IPT_START1),
    bit(0x0200, 0x0200, IPT_START2),
    bit(0x0C00, 0x0C00, IPT_UNKNOWN),
    bit(0x3000, 0x3000, IPT_UNKNOWN),
    bit(0x4000, 0x4000, IPT_SERVICE, "Service Mode"),
    keys(KEYCODE_F2),
    bit(0x8000, 0x8000, IPT_UNKNOWN),
    LIST_END,
};

#undef XMEN_PLAYER_BYTE

namespace {

// Loads a ROM into every second byte, so a pair at addresses 0 and 1 forms the 68000's 16-bit
// words.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Starts with loads and no region of its own: they go into MEMREGION_CPU1, so the macro must
// follow the program ROMs of that region. The pair fills 0x80000-0xFFFFF, the second ROM range in
// the 68000's map.
#define XMEN_COMMON                                                                                            \
    ROM_LOAD("xmen17g.bin", 0x80000, 0x40000 | ALT, 0), ROM_LOAD("xmen17j.bin", 0x80001, 0x40000 | ALT, 0),     \
        ROM_REGION(0x30000, MEMREGION_CPU2), ROM_LOAD("065-a01.6f", 0x00000, 0x20000, 0),                       \
        ROM_RELOAD(0x10000, 0x20000), ROM_REGION(0x200000, MEMREGION_GFX1),                                     \
        ROM_LOAD("xmen1l.bin", 0x000000, 0x100000, 0), ROM_LOAD("xmen1h.bin", 0x100000, 0x100000, 0),           \
        ROM_REGION(0x400000, MEMREGION_GFX2), ROM_LOAD("xmen12l.bin", 0x000000, 0x100000, 0),                   \
        ROM_LOAD("xmen17l.bin", 0x100000, 0x100000, 0), ROM_LOAD("xmen22h.bin", 0x200000, 0x100000, 0),         \
        ROM_LOAD("xmen22l.bin", 0x300000, 0x100000, 0), ROM_REGION(0x200000, MEMREGION_SOUND1),                 \
        ROM_LOAD("xmenc25.bin", 0x000000, 0x200000, 0)

const RomModule rom_xmen[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("065ubb04.10d", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("065ubb05.10f", 0x00001, 0x20000 | ALT, 0),
    XMEN_COMMON,
    ROM_LIST_END(),
};

const RomModule rom_xmen6p[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("xmenb04.bin", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("xmenb05.bin", 0x00001, 0x20000 | ALT, 0),
    XMEN_COMMON,
    ROM_LIST_END(),
};

const RomModule rom_xmen2pj[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("065jaa04.10d", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("065jaa05.10f", 0x00001, 0x20000 | ALT, 0),
    XMEN_COMMON,
    ROM_LIST_END(),
};

#undef XMEN_COMMON

}  // namespace

extern const GameEntry driver_xmen = {"xmen", &driver_root, "xmen", "X-Men (4 Players)", "1992", "Konami",
                                      &machine_xmen, input_ports_xmen, xmen_game_init, rom_xmen,
                                      GAME_SOUND_INEXACT};
// Shares the machine and the four-player inputs with the parent; the separate init function
// applies the NOP patch.
extern const GameEntry driver_xmen6p = {"xmen", &driver_xmen, "xmen6p", "X-Men (6 Players)", "1992", "Konami",
                                        &machine_xmen, input_ports_xmen, xmen6p_game_init, rom_xmen6p,
                                        GAME_BROKEN | GAME_SOUND_INEXACT};
extern const GameEntry driver_xmen2pj = {"xmen", &driver_xmen, "xmen2pj", "X-Men (2 Players Japan)", "1992",
                                         "Konami", &machine_xmen, input_ports_xmen2pj, xmen_game_init, rom_xmen2pj,
                                         GAME_SOUND_INEXACT};
