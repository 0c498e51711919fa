// The World Cup 90 board: two main Z80s at 6 MHz, the first owning the tile
// and text layers, the second the sprites and the palette, sharing 1 KB of
// RAM, each with a 2 KB ROM window banked over its region above 0x10000; and
// a sound Z80 at 4 MHz with two YM2203s, the first of which interrupts it.
// Game entry, machine, maps, graphics layouts, ROM list and input ports. No
// names or checksums are known for the files: each is named
// <game>.<region>.<n> and checked by its length.
#include "drivers/wc90.h"

#include "boardlogic/capbank.h"
#include "boardvideo/wc90.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Describes the World Cup 90 board as tables for the emulator core, plus the few handlers those
// tables point to. The main CPU's write map fills wc90_shared_ram, and both main CPUs then reach
// that memory through one pair of handlers. A sound command passes from the main CPU through a
// latch to the sound CPU, which is interrupted for it. make_wc90 ties the maps, layouts and sound
// setup into one machine, and the game entry at the end joins it to the inputs and the ROM list.
uint8_t* wc90_shared_ram = nullptr;

namespace {

constexpr uint32_t SHARED_SIZE = 0x400;

// The byte goes into the latch before the interrupt is raised, so the sound program finds the new
// command when it reads 0xFC10. With the steps swapped it could pick up the previous one.
void wc90_sound_cmd_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(2, -2);
}

void wc90_ym2203_irq(int32_t state) { drive_irq_line(2, 0, state ? 1 : 0); }

}  // namespace

// The top five bits pick one of 32 windows of 0x800 bytes; the low three are ignored. Writing 0x0F
// masks to 0x08 and gives 0x10800. The highest value, 0xF8, gives 0x1F800, whose window ends
// exactly at the region's size of 0x20000. The result appears at 0xF000 through MAP_BANK1.
void wc90_main_rom_bank_w(uint32_t, uint32_t data) {
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + (data & 0xF8) * 0x100, 0x800);
}
void wc90_sub_rom_bank_w(uint32_t, uint32_t data) {
    capcom_rom_bank(2, MEMREGION_CPU2, 0x10000 + (data & 0xF8) * 0x100, 0x800);
}

// The null test covers a call made before the pointer is set. Offsets of 0x400 and up, the size of
// the mapped window, read as 0 instead of running past the buffer.
uint32_t wc90_shared_ram_r(uint32_t offset) {
    return wc90_shared_ram && offset < SHARED_SIZE ? wc90_shared_ram[offset] : 0;
}
void wc90_shared_ram_w(uint32_t offset, uint32_t data) {
    if (wc90_shared_ram && offset < SHARED_SIZE) wc90_shared_ram[offset] = static_cast<uint8_t>(data);
}

namespace {

// The ports are not in numeric order: 0xFC05 returns port 4, the coins and starts, while 0xFC06
// and 0xFC07 return the switches, ports 2 and 3. The numbers are positions in input_ports_wc90, so
// both must change together.
const ReadRange main_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x9FFF, MAP_RAM},
    {0xA000, 0xA7FF, wc90_fore_attr_r},
    {0xA800, 0xAFFF, wc90_fore_code_r},
    {0xB000, 0xBFFF, MAP_RAM},
    {0xC000, 0xC7FF, wc90_back_attr_r},
    {0xC800, 0xCFFF, wc90_back_code_r},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE7FF, generic_colorram_r},
    {0xE800, 0xEFFF, generic_videoram_r},
    {0xF000, 0xF7FF, MAP_BANK1},
    {0xF800, 0xFBFF, wc90_shared_ram_r},
    {0xFC00, 0xFC00, read_input_port_0_r},
    {0xFC02, 0xFC02, read_input_port_1_r},
    {0xFC05, 0xFC05, read_input_port_4_r},
    {0xFC06, 0xFC06, read_input_port_2_r},
    {0xFC07, 0xFC07, read_input_port_3_r},
    {},
};

// A third field receives the base address of the range and a fourth its size, which lets code
// outside the maps find this RAM. The scroll bytes form three groups of four, from 0xFC02, 0xFC22
// and 0xFC42. Three of them share an address with an input: 0xFC06 reads port 2 but writes through
// wc90_scroll[2].
const WriteRange main_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x9FFF, MAP_RAM},
    {0xA000, 0xA7FF, wc90_fore_attr_w, &wc90_fore_attrs},
    {0xA800, 0xAFFF, wc90_fore_code_w, &wc90_fore_codes, &wc90_fore_size},
    {0xB000, 0xBFFF, MAP_RAM},
    {0xC000, 0xC7FF, wc90_back_attr_w, &wc90_back_attrs},
    {0xC800, 0xCFFF, wc90_back_code_w, &wc90_back_codes, &wc90_back_size},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xE7FF, generic_colorram_w, &colorram},
    {0xE800, 0xEFFF, generic_videoram_w, &videoram, &videoram_size},
    {0xF000, 0xF7FF, MAP_ROM},
    {0xF800, 0xFBFF, wc90_shared_ram_w, &wc90_shared_ram},
    {0xFC02, 0xFC02, MAP_RAM, &wc90_scroll[0]},
    {0xFC03, 0xFC03, MAP_RAM, &wc90_scroll[1]},
    {0xFC06, 0xFC06, MAP_RAM, &wc90_scroll[2]},
    {0xFC07, 0xFC07, MAP_RAM, &wc90_scroll[3]},
    {0xFC22, 0xFC22, MAP_RAM, &wc90_scroll[4]},
    {0xFC23, 0xFC23, MAP_RAM, &wc90_scroll[5]},
    {0xFC26, 0xFC26, MAP_RAM, &wc90_scroll[6]},
    {0xFC27, 0xFC27, MAP_RAM, &wc90_scroll[7]},
    {0xFC42, 0xFC42, MAP_RAM, &wc90_scroll[8]},
    {0xFC43, 0xFC43, MAP_RAM, &wc90_scroll[9]},
    {0xFC46, 0xFC46, MAP_RAM, &wc90_scroll[10]},
    {0xFC47, 0xFC47, MAP_RAM, &wc90_scroll[11]},
    {0xFCC0, 0xFCC0, wc90_sound_cmd_w},
    {0xFCD0, 0xFCD0, MAP_NOP},
    {0xFCE0, 0xFCE0, wc90_main_rom_bank_w},
    {},
};

const ReadRange sub_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD7FF, MAP_RAM},
    {0xD800, 0xDFFF, MAP_RAM},
    {0xE000, 0xE7FF, MAP_RAM},
    {0xF000, 0xF7FF, MAP_BANK2},
    {0xF800, 0xFBFF, wc90_shared_ram_r},
    {},
};

// Palette writes go through a handler, not plain RAM, so that the emulated colours follow them;
// 0x800 bytes hold 1024 two-byte colours, the machine's total. Shared RAM has no pointer here
// because the main CPU's map already supplies it.
const WriteRange sub_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, MAP_RAM},
    {0xD000, 0xD7FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xD800, 0xDFFF, MAP_RAM},
    {0xE000, 0xE7FF, palette_ram_xbrg_be_w, &palette_ram},
    {0xF000, 0xF7FF, MAP_ROM},
    {0xF800, 0xFBFF, wc90_shared_ram_w},
    {0xFC00, 0xFC00, wc90_sub_rom_bank_w},
    {0xFC01, 0xFC01, MAP_NOP},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF800, YM2203_status_0_r},
    {0xF801, 0xF801, YM2203_data_0_r},
    {0xF802, 0xF802, YM2203_status_1_r},
    {0xF803, 0xF803, YM2203_data_1_r},
    {0xFC00, 0xFC00, MAP_NOP},
    {0xFC10, 0xFC10, read_sound_latch1_r},
    {},
};

const WriteRange sound_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xF000, 0xF7FF, MAP_RAM},
    {0xF800, 0xF800, YM2203_address_0_w},
    {0xF801, 0xF801, YM2203_data_0_w},
    {0xF802, 0xF802, YM2203_address_1_w},
    {0xF803, 0xF803, YM2203_data_1_w},
    {},
};

// Nibble-packed pixels; 16 x 16 elements are four 8 x 8 blocks.
constexpr GraphicsLayout nibble_layout(int size, uint32_t count) {
    GraphicsLayout l{static_cast<uint16_t>(size), static_cast<uint16_t>(size), count, 4, {0, 1, 2, 3}, {}, {},
                     static_cast<uint32_t>(4 * size * size)};
    // Bit 3 of the index chooses the block: the right one lies 256 bits on, the lower one 512.
    // Column 9 is 4 + 256 = 260 and row 9 is 32 + 512 = 544, so pixel (9, 9) starts at bit 804. At
    // size 8 the index stays below 8 and there is a single block.
    for (int i = 0; i < size; i++) {
        l.xoffset[i] = 4u * (i & 7) + (i & 8 ? 256 : 0);
        l.yoffset[i] = 32u * (i & 7) + (i & 8 ? 512 : 0);
    }
    return l;
}

// The sprites: two planes in each half of the region.
constexpr GraphicsLayout sprite_layout() {
    constexpr uint32_t H = 0x200000;
    GraphicsLayout l{16, 16, 4096, 4, {0, 1, 2, 3}, {}, {}, 512};
    // The four bits of a pixel are adjacent, and the halves alternate by pairs of pixels: 0 and 1
    // come from the first, 2 and 3 from the second. Each half thus supplies 16 bits of an 8-pixel
    // row, which is the row step used below. H counts bits, so it is 0x40000 bytes.
    constexpr uint32_t group[8] = {0, 4, H, H + 4, 8, 12, H + 8, H + 12};
    for (int i = 0; i < 16; i++) {
        l.xoffset[i] = group[i & 7] + (i & 8 ? 128 : 0);
        l.yoffset[i] = 16u * (i & 7) + (i & 8 ? 256 : 0);
    }
    return l;
}

constexpr GraphicsLayout chars = nibble_layout(8, 2048);
constexpr GraphicsLayout tiles = nibble_layout(16, 2048);
constexpr GraphicsLayout sprites = sprite_layout();

// The colour bases lie 256 apart, so each set starts in its own quarter of the 1024-colour
// palette, with the sprites lowest. Moving a base makes that set draw with another's colours.
const GraphicsDecodeEntry wc90_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &chars, 256, 256},
    {MEMREGION_GFX2, 0, &tiles, 512, 256},
    {MEMREGION_GFX3, 0, &tiles, 768, 256},
    {MEMREGION_GFX4, 0, &sprites, 0, 256},
    {},
};

const YM2203Config wc90_ym2203_interface = {{2, 6000000, {0x00190019, 0x00190019}, {}, {}, {}, {}},
                                            {wc90_ym2203_irq, nullptr}};

// Each main CPU gets one interrupt a frame. The sound CPU gets none from the frame timing:
// commands and the first YM2203 interrupt it instead.
MachineDescription make_wc90() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, 6000000, sub_readmem, sub_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = wc90_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = wc90_video_start;
    m.vh_stop = wc90_video_stop;
    m.vh_update = wc90_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &wc90_ym2203_interface};
    return m;
}

using namespace port_templates;

// These inputs are active low: the idle default equals the mask and a press clears the bit.
// PORT_START inside the macro makes each use one whole port.
#define WC90_STICK(p)                                                                                         \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | p), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | p),                  \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | p), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | p),                       \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0xC0, 0xC0, IPT_UNKNOWN)

}  // namespace

// The order of the ports fixes the numbers used by the read map. In the last port the coins idle
// at 0 and go high, the reverse of the start buttons beside them.
const InputPortTemplate input_ports_wc90[] = {
    WC90_STICK(IPF_PLAYER1),
    WC90_STICK(IPF_PLAYER2),

    PORT_START,
    label(0x0F, 0x0F, "Coinage"),
    choice(0x00, "10 Coins/1 Credit"),
    choice(0x08, "9 Coins/1 Credit"),
    choice(0x04, "8 Coins/1 Credit"),
    choice(0x0C, "7 Coins/1 Credit"),
    choice(0x02, "6 Coins/1 Credit"),
    choice(0x0A, "5 Coins/1 Credit"),
    choice(0x06, "4 Coins/1 Credit"),
    choice(0x0E, "3 Coins/1 Credit"),
    choice(0x09, "2 Coins/1 Credit"),
    choice(0x0F, "1 Coin/1 Credit"),
    choice(0x01, "2 Coins/3 Credits"),
    choice(0x07, "1 Coin/2 Credits"),
    choice(0x0B, "1 Coin/3 Credits"),
    choice(0x03, "1 Coin/4 Credits"),
    choice(0x0D, "1 Coin/5 Credits"),
    choice(0x05, "1 Coin/6 Credits"),
    label(0x30, 0x30, "Difficulty"),
    choice(0x30, "Easy"),
    choice(0x10, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x40, 0x40, "Countdown Speed"),
    choice(0x40, "Normal"),
    choice(0x00, "Fast"),
    label(0x80, 0x80, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x80, "On"),

    PORT_START,
    label(0x03, 0x03, "1 Player Game Time"),
    choice(0x01, "1:00"),
    choice(0x02, "1:30"),
    choice(0x03, "2:00"),
    choice(0x00, "2:30"),
    label(0x1C, 0x1C, "2 Players Game Time"),
    choice(0x0C, "1:00"),
    choice(0x14, "1:30"),
    choice(0x04, "2:00"),
    choice(0x18, "2:30"),
    choice(0x1C, "3:00"),
    choice(0x08, "3:30"),
    choice(0x10, "4:00"),
    choice(0x00, "5:00"),
    label(0x20, 0x20, "Unknown"),
    choice(0x20, "Off"),
    choice(0x00, "On"),
    label(0x40, 0x40, "Unknown"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x00, "Language"),
    choice(0x00, "English"),
    choice(0x80, "Japanese"),

    PORT_START,
    bit(0x01, 0x00, IPT_COIN1),
    bit(0x02, 0x00, IPT_COIN2),
    bit(0x04, 0x04, IPT_START1),
    bit(0x08, 0x08, IPT_START2),
    bit(0xF0, 0xF0, IPT_UNKNOWN),
    LIST_END,
};

#undef WC90_STICK

MachineDescription machine_wc90 = make_wc90();

namespace {

// The programs with their banked parts at 0x10000.
const RomModule rom_wc90[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("wc90.81.0", 0x00000, 0x08000, 0),
    ROM_LOAD("wc90.81.1", 0x10000, 0x10000, 0),
    ROM_REGION(0x20000, MEMREGION_CPU2),
    ROM_LOAD("wc90.82.0", 0x00000, 0x10000, 0),
    ROM_LOAD("wc90.82.1", 0x10000, 0x10000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("wc90.83.0", 0x00000, 0x0C000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("wc90.89.0", 0x00000, 0x10000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("wc90.8a.0", 0x00000, 0x20000, 0),
    ROM_LOAD("wc90.8a.1", 0x20000, 0x20000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("wc90.8b.0", 0x00000, 0x20000, 0),
    ROM_LOAD("wc90.8b.1", 0x20000, 0x20000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("wc90.8c.0", 0x00000, 0x20000, 0),
    ROM_LOAD("wc90.8c.1", 0x20000, 0x20000, 0),
    ROM_LOAD("wc90.8c.2", 0x40000, 0x20000, 0),
    ROM_LOAD("wc90.8c.3", 0x60000, 0x20000, 0),
    ROM_REGION(0x20000, MEMREGION_SOUND1),
    ROM_LOAD("wc90.92.0", 0x00000, 0x20000, 0),
    ROM_LIST_END(),
};

}  // namespace

// A const object at namespace scope is private to its file unless marked extern, and the Euro
// League entry names this one as its parent.
extern const GameEntry driver_wc90 = {"wc90", &driver_root, "wc90", "World Cup 90", "1989", "Tecmo", &machine_wc90,
                                      input_ports_wc90, nullptr, rom_wc90,
                                      GAME_SOUND_INEXACT | GAME_NO_COCKTAIL_FLIP};
