// Ultraman board (1991): a 68000 at 12 MHz (level 4 once a frame) and a Z80
// at 4 MHz that plays a stereo YM2151 and an OKIM6295; the Z80 is not flagged
// as an audio CPU and takes an NMI from the main board. No tile chip: three
// 051316 zoom layers of four bits a pixel and the 051960 sprite chip with its
// 051937 port, all 8-bit chips on the 16-bit bus behind wrappers that halve
// the address and take the low byte only. A block of control words holds
// the zoom layers' wraparound and code-bank bits, the coin counter, the sound
// command, the Z80's NMI and the watchdog. 8,192 colours in palette RAM.
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/ultraman.h"

#include <cstring>

#include "boardvideo/k051316.h"
#include "boardvideo/k051960.h"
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
#include "drivers/konami_coins.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/bitmap.h"
#include "video/palette.h"
#include "video/paletteram.h"
#include "video/tilemap.h"

// Describes the board to the emulator core and supplies the handlers that its maps, chips and
// video hooks call. Control writes from the 68000 are merged into ultraman_control_ram and some
// take effect at once, while the code-bank bits stay there until zoom_callback reads them for a
// tile. Sound goes one way: a command enters the latch, then an NMI tells the Z80 to fetch it. The
// video start brings up the sprite chip and three zoom layers, the update settles the palette
// before drawing them back to front, and the stop releases the same four.
uint8_t* ultraman_control_ram = nullptr;

namespace {

// Size in bytes of the range 0x1C0000-0x1C0031 in the write map; the two must agree, as this is
// the bound checked before the RAM is touched.
constexpr uint32_t CONTROL_SIZE = 0x32;
// Colour codes come in blocks of 64: the zoom layers start at 0, 64 and 128, and the sprites take
// 192-255.
constexpr int ultraman_sprite_colorbase = 192;
constexpr int ultraman_zoom_colorbase[3] = {0, 64, 128};

// Gives 0 when the RAM is not yet mapped or the word would run past the end, so callers need no
// check of their own.
uint16_t control_word(uint32_t offset) {
    uint16_t w = 0;
    if (ultraman_control_ram && offset + 2 <= CONTROL_SIZE) std::memcpy(&w, ultraman_control_ram + offset, 2);
    return w;
}

// Reads return the chip's byte as the word; writes pass the low byte only.
template <int (*READ)(int)>
uint32_t byte_chip_r(uint32_t offset) {
    // Each chip register sits on its own word, so byte offset 6 reads register 3.
    return static_cast<uint32_t>(READ(static_cast<int>(offset >> 1)) & 0xFF);
}
// The upper half of data is a mask of the bits to keep. A byte write to the even address arrives
// with 0x00FF there, which means the low byte is not driven, and the chip must not see it.
template <void (*WRITE)(int, int)>
void byte_chip_w(uint32_t offset, uint32_t data) {
    if (!(data & 0x00FF0000u)) WRITE(static_cast<int>(offset >> 1), static_cast<int>(data & 0xFF));
}

// The low three bits of the attribute become code bits 8-10, the layer's bank bit (1, 3 or 5 of
// control word 0x18) becomes bit 11, and the upper five bits pick one of 32 colours. For layer 1
// with code 0x45 and attribute 0x2B, the code becomes 0x345, or 0xB45 with the bank bit set, and
// the colour 64 + 5 = 69. The code has to be built first, because the colour is overwritten in
// place.
void zoom_callback(int layer, int* code, int* color) {
    const int bank_bit = 2 * layer + 1;
    *code |= ((*color & 0x07) << 8) | ((control_word(0x18) >> bank_bit) & 1 ? 0x800 : 0);
    *color = ultraman_zoom_colorbase[layer] + ((*color & 0xF8) >> 3);
}

// The input ports are read at the addresses where writes reach the control words, so a control
// word cannot be read back by the program.
const ReadRange ultraman_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x08FFFF, MAP_BANK1},
    {0x180000, 0x183FFF, read_palette_ram_word_r},
    {0x1C0000, 0x1C0001, read_input_port_0_r},
    {0x1C0002, 0x1C0003, read_input_port_1_r},
    {0x1C0004, 0x1C0005, read_input_port_2_r},
    {0x1C0006, 0x1C0007, read_input_port_3_r},
    {0x1C0008, 0x1C0009, read_input_port_4_r},
    {0x204000, 0x204FFF, byte_chip_r<K051316_0_r>},
    {0x205000, 0x205FFF, byte_chip_r<K051316_1_r>},
    {0x206000, 0x206FFF, byte_chip_r<K051316_2_r>},
    {0x304000, 0x30400F, byte_chip_r<K051937_r>},
    {0x304800, 0x304FFF, byte_chip_r<K051960_r>},
    {},
};

// An entry's fourth field names the pointer that receives the base of its memory; this is how
// palette_ram and ultraman_control_ram get set. The three 0x20-byte windows from 0x207F80 hold 16
// zoom registers each, one to a word.
const WriteRange ultraman_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x08FFFF, MAP_BANK1},
    {0x180000, 0x183FFF, palette_ram_xrgb555_word_w, &palette_ram},
    {0x1C0000, 0x1C0031, ultraman_control_w, &ultraman_control_ram},
    {0x204000, 0x204FFF, byte_chip_w<K051316_0_w>},
    {0x205000, 0x205FFF, byte_chip_w<K051316_1_w>},
    {0x206000, 0x206FFF, byte_chip_w<K051316_2_w>},
    {0x207F80, 0x207F9F, byte_chip_w<K051316_ctrl_0_w>},
    {0x207FA0, 0x207FBF, byte_chip_w<K051316_ctrl_1_w>},
    {0x207FC0, 0x207FDF, byte_chip_w<K051316_ctrl_2_w>},
    {0x304000, 0x30400F, byte_chip_w<K051937_w>},
    {0x304800, 0x304FFF, byte_chip_w<K051960_w>},
    {},
};

const ReadRange ultraman_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_RAM},
    {0xC000, 0xC000, read_sound_latch1_r},
    {0xE000, 0xE000, OKIM6295_status_0_r},
    {0xF001, 0xF001, YM2151_status_0_r},
    {},
};

const WriteRange ultraman_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_RAM},
    {0xD000, 0xD000, MAP_NOP},
    {0xE000, 0xE000, OKIM6295_data_0_w},
    {0xF000, 0xF000, YM2151_register_port_0_w},
    {0xF001, 0xF001, YM2151_data_port_0_w},
    {},
};

const PortWriteRange ultraman_sound_writeport[] = {
    {0x00, 0x00, nullptr},
    {},
};

// The volume packs two channels, right in the upper 16 bits and left in the lower, each a pan
// value above a level of 100.
const YM2151Config ultraman_ym2151_interface = {
    1, 4000000, {(MIXER_PAN_RIGHT << 8 | 100) << 16 | (MIXER_PAN_LEFT << 8 | 100)}, {nullptr}, {nullptr}};

const OKIM6295Config ultraman_okim6295_interface = {1, {8000}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {50}};

MachineDescription make_ultraman() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 12000000, ultraman_readmem, ultraman_writemem, nullptr, nullptr,
                       interrupt_gen_level4, 1, nullptr, 0, nullptr};
    // No periodic interrupt is set up here: the Z80's NMI comes from ultraman_control_w.
    m.cpu[1] = CpuSlot{CPU_Z80, 4000000, ultraman_sound_readmem, ultraman_sound_writemem, nullptr,
                       ultraman_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 10;
    m.screen_width = 64 * 8;
    m.screen_height = 32 * 8;
    // Shows 288 x 224 pixels: columns 112-399 and rows 16-239.
    m.visible_area = {14 * 8, 50 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.total_colors = 8192;
    m.color_table_len = 8192;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = ultraman_video_start;
    m.vh_stop = ultraman_video_stop;
    m.vh_update = ultraman_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ultraman_ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &ultraman_okim6295_interface};
    return m;
}

}  // namespace

MachineDescription machine_ultraman = make_ultraman();

// Merges the write into the stored word before acting on it. With 0x1234 stored, a low-byte write
// of 0x56 arrives as 0xFF000056 and leaves 0x1256. Offset 0x30 is the last one accepted.
void ultraman_control_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!ultraman_control_ram || offset + 2 > CONTROL_SIZE) return;
    const uint16_t old = control_word(offset);
    const uint16_t word = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(ultraman_control_ram + offset, &word, 2);
    switch (offset) {
        case 0x18:
            // Wraparound uses bits 0, 2 and 4; the bits between them are the code banks that
            // zoom_callback takes from the stored word.
            K051316_wraparound_enable(0, data & 0x01);
            K051316_wraparound_enable(1, data & 0x04);
            K051316_wraparound_enable(2, data & 0x10);
            coin_meter_w(0, word & 0x80);
            break;
        case 0x20: write_sound_latch1_w(0, word & 0xFF); break;
        // Any write here raises the NMI, whatever its value, so the command must already be in the
        // latch through offset 0x20.
        case 0x28: raise_cpu_interrupt(1, -2); break;
        case 0x30: watchdog_kick_w(0, word & 0xFF); break;
        default: break;
    }
}

// Bit 7 is the priority and bits 1-6 the colour, with bit 0 ignored: 0x85 gives priority 1 and
// colour 192 + 2 = 194. The priority is taken first because the colour is then overwritten.
void ultraman_sprite_callback(int*, int* color, int* priority) {
    *priority = (*color & 0x80) >> 7;
    *color = ultraman_sprite_colorbase + ((*color & 0x7E) >> 1);
}

void ultraman_zoom_callback_0(int* code, int* color) { zoom_callback(0, code, color); }
void ultraman_zoom_callback_1(int* code, int* color) { zoom_callback(1, code, color); }
void ultraman_zoom_callback_2(int* code, int* color) { zoom_callback(2, code, color); }

// The two sprite ROMs lie one after the other in this region and have to be joined before
// ultraman_video_start hands it to the sprite chip.
void ultraman_game_init() { rom_region_join_2(MEMREGION_GFX1); }

// Returns 0 on success and 1 on failure. Each failing step stops the chips started before it, so a
// chip added here also needs its stop in the later branches and in ultraman_video_stop.
int32_t ultraman_video_start() {
    if (K051960_vh_start(MEMREGION_GFX1, 0, 1, 2, 3, ultraman_sprite_callback)) return 1;
    if (K051316_vh_start_0(MEMREGION_GFX2, 4, ultraman_zoom_callback_0)) {
        K051960_vh_stop();
        return 1;
    }
    if (K051316_vh_start_1(MEMREGION_GFX3, 4, ultraman_zoom_callback_1)) {
        K051960_vh_stop();
        K051316_vh_stop_0();
        return 1;
    }
    if (K051316_vh_start_2(MEMREGION_GFX4, 4, ultraman_zoom_callback_2)) {
        K051960_vh_stop();
        K051316_vh_stop_0();
        K051316_vh_stop_1();
        return 1;
    }
    for (int n = 0; n < 3; n++) K051316_set_offset(n, 8, 0);
    return 0;
}

void ultraman_video_stop() {
    K051960_vh_stop();
    K051316_vh_stop_0();
    K051316_vh_stop_1();
    K051316_vh_stop_2();
}

// The layers are updated first, then the colours in use are gathered, and only then is the palette
// settled, since the tiles are painted with the pens that it assigns.
void ultraman_video_update(Bitmap* bitmap, int32_t) {
    K051316_update_0();
    K051316_update_1();
    K051316_update_2();
    palette_reset_used_colors();
    K051960_mark_sprite_colors();
    // Pen 0 of every zoom colour code is used and transparent.
    if (colors_in_use)
        for (int n = 0; n < 3; n++)
            for (int i = 0; i < 64; i++)
                colors_in_use[(ultraman_zoom_colorbase[n] + i) * 16] = COLOR_USE_VISIBLE | COLOR_USE_CACHED |
                                                                      COLOR_USE_TRANSPARENT;
    // A changed pen assignment makes the pixels already painted in the layers stale, so they are
    // all marked for repainting.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);

    // The background is pen 0 of the rearmost layer's first colour, 16 * 128 = 2048; it shows
    // wherever the layers and sprites are transparent.
    bitmap_paint_rect(bitmap, Machine->pens ? Machine->pens[16 * ultraman_zoom_colorbase[2]] : 0,
                      &Machine->drv->visible_area);
    // Back to front: layer 2, layer 1, sprites of priority 0, layer 0, then sprites of priority 1.
    // The last two arguments of the sprite call are the lowest and highest priority drawn.
    K051316_draw_2(bitmap);
    K051316_draw_1(bitmap);
    K051960_draw_sprites(bitmap, 0, 0);
    K051316_draw_0(bitmap);
    K051960_draw_sprites(bitmap, 1, 1);
}

using namespace port_templates;

// Expands to one whole port without a trailing comma. The inputs are active low, so each bit rests
// at 1.
#define ULTRAMAN_PLAYER(p, start)                                                                              \
    PORT_START, bit(0x01, 0x01, start), bit(0x02, 0x02, IPT_JOYSTICK_UP | p), bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), \
        bit(0x08, 0x08, IPT_JOYSTICK_LEFT | p), bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | p),                         \
        bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, IPT_BUTTON2 | p), bit(0x80, 0x80, IPT_BUTTON3 | p)

// The order of the ports is fixed by the read map, which puts ports 0-4 on successive words from
// 0x1C0000. Coin B uses all sixteen values for prices, so unlike Coin A it has no free play.
const InputPortTemplate input_ports_ultraman[] = {
    PORT_START,
    bit(0x0F, 0x0F, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_SERVICE, "Service Mode"),
    keys(KEYCODE_F2),
    bit(0x20, 0x20, IPT_COIN3),
    bit(0x40, 0x40, IPT_COIN1),
    bit(0x80, 0x80, IPT_COIN2),

    ULTRAMAN_PLAYER(IPF_PLAYER1, IPT_START1),
    ULTRAMAN_PLAYER(IPF_PLAYER2, IPT_START2),

    PORT_START,
    label(0x0F, 0x0F, "Coin A"),
    KONAMI_COINS(0, "Free Play"),
    label(0xF0, 0xF0, "Coin B"),
    choice(0x20, "4 Coins/1 Credit"),
    choice(0x50, "3 Coins/1 Credit"),
    choice(0x80, "2 Coins/1 Credit"),
    choice(0x00, "5 Coins/3 Credits"),
    choice(0x40, "3 Coins/2 Credits"),
    choice(0x10, "4 Coins/3 Credits"),
    choice(0xF0, "1 Coin/1 Credit"),
    choice(0x30, "3 Coins/4 Credits"),
    choice(0x70, "2 Coins/3 Credits"),
    choice(0xE0, "1 Coin/2 Credits"),
    choice(0x60, "2 Coins/5 Credits"),
    choice(0xD0, "1 Coin/3 Credits"),
    choice(0xC0, "1 Coin/4 Credits"),
    choice(0xB0, "1 Coin/5 Credits"),
    choice(0xA0, "1 Coin/6 Credits"),
    choice(0x90, "1 Coin/7 Credits"),

    PORT_START,
    label(0x01, 0x01, "Unknown"),
    choice(0x01, "Off"),
    choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x04, "Allow Continue"),
    choice(0x00, "No"),
    choice(0x04, "Yes"),
    label(0x08, 0x00, "Demo Sounds"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x30, 0x30, "Difficulty"),
    choice(0x10, "Easy"),
    choice(0x30, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x40, 0x40, "Upright Controls"),
    choice(0x40, "Single"),
    choice(0x00, "Dual"),
    label(0x80, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x80, "Cocktail"),
    LIST_END,
};

#undef ULTRAMAN_PLAYER

namespace {

// Loads a file into every other byte, so two files interleave into 16-bit words, the one at offset
// 0 giving the 68000's high bytes.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Each zoom region holds 0x80000 bytes, which is 4,096 tiles of 16 x 16 at four bits a pixel, just
// the reach of the 12-bit code that zoom_callback builds.
const RomModule rom_ultraman[] = {
    ROM_REGION(0x40000, MEMREGION_CPU1),
    ROM_LOAD("910-b01.c11", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("910-b02.d11", 0x00001, 0x20000 | ALT, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("910-a05.d05", 0x00000, 0x08000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX1),
    ROM_LOAD("910-a19.l04", 0x00000, 0x80000, 0),
    ROM_LOAD("910-a20.l01", 0x80000, 0x80000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX2),
    ROM_LOAD("910-a07.j15", 0x00000, 0x20000, 0),
    ROM_LOAD("910-a08.j16", 0x20000, 0x20000, 0),
    ROM_LOAD("910-a09.j18", 0x40000, 0x20000, 0),
    ROM_LOAD("910-a10.j19", 0x60000, 0x20000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX3),
    ROM_LOAD("910-a11.l15", 0x00000, 0x20000, 0),
    ROM_LOAD("910-a12.l16", 0x20000, 0x20000, 0),
    ROM_LOAD("910-a13.l18", 0x40000, 0x20000, 0),
    ROM_LOAD("910-a14.l19", 0x60000, 0x20000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX4),
    ROM_LOAD("910-a15.m15", 0x00000, 0x20000, 0),
    ROM_LOAD("910-a16.m16", 0x20000, 0x20000, 0),
    ROM_LOAD("910-a17.m18", 0x40000, 0x20000, 0),
    ROM_LOAD("910-a18.m19", 0x60000, 0x20000, 0),
    ROM_REGION(0x100, MEMREGION_PROMS),
    ROM_LOAD("910-a21.f14", 0x00000, 0x00100, 0),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("910-a06.c06", 0x00000, 0x40000, 0),
    ROM_LIST_END(),
};

}  // namespace

// The extern is needed because a const object would otherwise be local to this source file and out
// of reach of the game list.
extern const GameEntry driver_ultraman = {"ultraman", &driver_root, "ultraman", "Ultraman (Japan)", "1991",
                                          "Banpresto/Bandai", &machine_ultraman, input_ports_ultraman,
                                          ultraman_game_init, rom_ultraman, 0};
