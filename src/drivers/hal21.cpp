// ASO and HAL21: SNK's three-Z80 board with a background bitmap of tiles,
// 60 sprites and the SNK text layer; a YM3526 (ASO) or two AY-3-8910s
// (HAL21). No checksums are known for these files; the loader checks names
// and lengths.
#include "drivers/hal21.h"

#include "boardvideo/hal21.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// ASO.
const ReadRange aso_a_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC100, 0xC100, read_input_port_1_r},
    {0xC200, 0xC200, read_input_port_2_r},
    {0xC500, 0xC500, read_input_port_3_r},
    {0xC600, 0xC600, read_input_port_4_r},
    {0xC700, 0xC700, hal21_cpu_a_sync_r},
    {0xD000, 0xFFFF, MAP_RAM},
    {},
};
// CPU A's RAM from 0xD800 up is one run cut into named pieces: shared RAM, sprites, background,
// then the second shared block. The base pointers set here serve the video code and the handlers
// through which CPU B reaches the same memory. The background goes through generic_videoram_w
// instead of plain RAM, so writes to it pass through a handler. Keep the pieces in this order, as
// CPU B's window relies on it.
const WriteRange aso_a_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC400, 0xC400, hal21_sound_command_w},
    {0xC700, 0xC700, hal21_cpu_a_sync_w},
    {0xC800, 0xC800, hal21_attributes_w},
    {0xC900, 0xC900, hal21_sprite_scrolly_w},
    {0xCA00, 0xCA00, hal21_sprite_scrollx_w},
    {0xCB00, 0xCB00, hal21_bg_scrolly_w},
    {0xCC00, 0xCC00, hal21_bg_scrollx_w},
    {0xCF00, 0xCF00, hal21_bg_palette_w},
    {0xD800, 0xDFFF, MAP_RAM, &hal21_shared_ram},
    {0xE000, 0xE7FF, MAP_RAM, &spriteram},
    {0xE800, 0xF7FF, generic_videoram_w, &videoram, &videoram_size},
    {0xF800, 0xFFFF, MAP_RAM, &hal21_shared_ram2},
    {},
};
// The window 0xC800-0xE7FF is 0x2000 bytes long and matches CPU A's 0xD800-0xF7FF, so B's address
// is A's less 0x1000. CPU A's sprite RAM at 0xE000 is thus B's 0xD000, and the background at
// 0xE800 is B's 0xD800. The block at 0xF800 has the same address on both sides, while
// 0xE800-0xF7FF is B's own RAM.
const ReadRange aso_b_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC000, hal21_cpu_b_sync_r},
    {0xC800, 0xE7FF, hal21_shared_ram_r},
    {0xE800, 0xF7FF, MAP_RAM},
    {0xF800, 0xFFFF, hal21_shared_ram2_r},
    {},
};
// CPU B's background row has no base pointer: `videoram` stays CPU A's.
const WriteRange aso_b_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC000, hal21_cpu_b_sync_w},
    {0xC800, 0xD7FF, hal21_shared_ram_w},
    {0xD800, 0xE7FF, generic_videoram_w},
    {0xE800, 0xF7FF, MAP_RAM},
    {0xF800, 0xFFFF, hal21_shared_ram2_w},
    {},
};
// The YM3526 is served by the YM3812 handlers; the YM3812 is an extension of that chip with the
// same address, data and status access.
const ReadRange aso_sound_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xD000, 0xD000, hal21_sound_command_r},
    {0xF000, 0xF000, YM3812_status_0_r},
    {},
};
// 0xF000 selects a register when written but returns the chip's status when read.
const WriteRange aso_sound_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xF000, 0xF000, YM3812_address_0_w},
    {0xF001, 0xF001, YM3812_data_0_w},
    {},
};

// HAL21.
const ReadRange hal21_a_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC100, 0xC100, read_input_port_1_r},
    {0xC200, 0xC200, read_input_port_2_r},
    {0xC400, 0xC400, read_input_port_3_r},
    {0xC500, 0xC500, read_input_port_4_r},
    {0xC700, 0xC700, hal21_cpu_a_sync_r},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};
// CPU A has no background RAM on this board, so no videoram pointer appears here. Its 8 KB of RAM
// are split into sprites at 0xE000 and the shared block at 0xF000, each 0x1000 bytes and each open
// to CPU B. The control registers do the same jobs as on ASO but sit at other addresses, so the
// two tables cannot be swapped.
const WriteRange hal21_a_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC300, 0xC300, hal21_sound_command_w},
    {0xC600, 0xC600, hal21_bg_palette_w},
    {0xC700, 0xC700, hal21_cpu_a_sync_w},
    {0xD300, 0xD300, hal21_attributes_w},
    {0xD400, 0xD400, hal21_sprite_scrolly_w},
    {0xD500, 0xD500, hal21_sprite_scrollx_w},
    {0xD600, 0xD600, hal21_bg_scrolly_w},
    {0xD700, 0xD700, hal21_bg_scrollx_w},
    {0xE000, 0xEFFF, MAP_RAM, &spriteram},
    {0xF000, 0xFFFF, MAP_RAM, &hal21_shared_ram2},
    {},
};
// Sprite RAM, at 0xE000 for CPU A, appears here at 0xC000, and the shared block, at 0xF000 there,
// appears at 0xE000. A byte that CPU A writes to 0xE123 is therefore read here at 0xC123.
const ReadRange hal21_b_readmem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xC000, 0xCFFF, hal21_spriteram_r},
    {0xD000, 0xDFFF, MAP_RAM},
    {0xE000, 0xEFFF, hal21_shared_ram2_r},
    {},
};
// The background RAM is CPU B's own 0xD000.
const WriteRange hal21_b_writemem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xA000, 0xA000, hal21_cpu_b_sync_w},
    {0xC000, 0xCFFF, hal21_spriteram_w},
    {0xD000, 0xDFFF, generic_videoram_w, &videoram, &videoram_size},
    {0xE000, 0xEFFF, hal21_shared_ram2_w},
    {},
};
// The latch is the sound program's only input; the AY-3-8910s have no read entry.
const ReadRange hal21_sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, hal21_sound_command_r},
    {},
};
// The second chip's register pair starts 8 bytes after the first one's.
const WriteRange hal21_sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xE000, 0xE000, AY8910_address_0_w},
    {0xE001, 0xE001, AY8910_data_0_w},
    {0xE008, 0xE008, AY8910_address_1_w},
    {0xE009, 0xE009, AY8910_data_1_w},
    {},
};

// Describes 8 x 8 tiles with four bits to a pixel, two pixels to a byte. One tile takes 32 bytes,
// so the total must match the region: 256 text tiles fill 0x2000 bytes and 1024 background tiles
// fill 0x8000.
constexpr GraphicsLayout tile_layout(uint32_t total) {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = total, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // The two pixels of each byte are in swapped order: pixel 0 starts at bit 4 and pixel 1 at bit
    // 0, pixel 2 at bit 12 and pixel 3 at bit 8.
    constexpr uint32_t xs[8] = {4, 0, 12, 8, 20, 16, 28, 24};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = xs[i], l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout textlayout = tile_layout(256);
constexpr GraphicsLayout bglayout = tile_layout(1024);
// Built by a lambda called on the spot, so the finished layout is a constant and no named builder
// is left behind.
constexpr GraphicsLayout spritelayout = [] {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 1024, l.planes = 3;
    // Offsets are in bits: 0x80000 is byte 0x10000 and 0x40000 is byte 0x8000. Each plane fills
    // one 0x8000-byte third of the region, which is 1024 sprites of 32 bytes.
    l.planeoffset[0] = 0x80000, l.planeoffset[1] = 0x40000, l.planeoffset[2] = 0;
    // Bits run backwards within each byte: pixel 0 is at bit 7 and pixel 7 at bit 0, then pixel 8
    // is at bit 15.
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 7 - i, l.xoffset[8 + i] = 15 - i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 16 * i;
    l.charincrement = 256;
    return l;
}();

// Sprites have three planes, so 16 sets of 8 take colours 0 to 127. The background's 16 sets of 16
// take 128 to 383 and the text's 8 sets of 16 take 384 to 511. The ranges touch without
// overlapping; adding sets to one runs into the next.
const GraphicsDecodeEntry hal21_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &textlayout, 384, 8},
    {MEMREGION_GFX2, 0, &bglayout, 128, 16},
    {MEMREGION_GFX3, 0, &spritelayout, 0, 16},
    {},
};

// The YM3526 takes the YM3812's configuration type. Its handler slot is null, so the chip has no
// callback here.
const YM3812Config ym3526_interface = {1, 4000000, {50}, {nullptr}};
const AY8910Config ay8910_interface = {2, 2000000, {35, 35}, {}, {}, {}, {}};

// Builds either machine from one body, so a change outside the conditional expressions affects
// both games. The address maps, main clock, video start and sound chip are chosen by the flag;
// screen, palette size, decode table and timing are common.
constexpr MachineDescription make_machine(bool aso) {
    MachineDescription m;
    // CPU A and CPU B run at the same clock. The sound CPU stays at 4 MHz on both boards.
    const int32_t main_clock = aso ? 4000000 : 3360000;
    m.cpu[0] = CpuSlot{CPU_Z80, main_clock, aso ? aso_a_readmem : hal21_a_readmem,
                       aso ? aso_a_writemem : hal21_a_writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80, main_clock, aso ? aso_b_readmem : hal21_b_readmem,
                       aso ? aso_b_writemem : hal21_b_writemem, nullptr, nullptr, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.cpu[2] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, aso ? aso_sound_readmem : hal21_sound_readmem,
                       aso ? aso_sound_writemem : hal21_sound_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    // ASO's first input port contains a vertical blank bit, which a program can watch, so this
    // duration matters beyond drawing.
    m.vblank_duration = 2500;
    // CPU A and CPU B share RAM and signal each other through the sync handlers, so they must
    // advance in small steps. At 60 frames a second this gives 6000 slices a second, about 667
    // cycles each at 4 MHz or 560 at 3.36 MHz. With few slices, one CPU would run far ahead before
    // the other saw its writes.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 288;
    m.screen_height = 224;
    // Rows 8 to 223, bounds included, give 216 visible lines.
    m.visible_area = {0, 287, 8, 223};
    m.gfxdecodeinfo = hal21_gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.vh_init_palette = hal21_palette_init;
    // Only the start routine differs; both machines share the stop and update routines, which must
    // therefore cope with the state left by either start.
    m.vh_start = aso ? aso_video_start : hal21_video_start;
    m.vh_stop = hal21_video_stop;
    m.vh_update = hal21_video_update;
    // Just the first sound slot is filled, with a chip that matches the sound map chosen above.
    if (aso)
        m.sound[0] = SoundSlot{SOUND_YM3526, &ym3526_interface};
    else
        m.sound[0] = SoundSlot{SOUND_AY8910, &ay8910_interface};
    return m;
}

using namespace port_templates;

// A switch whose set bit means off. The mask is also the default, so OFF_ON(0x08, "Demo Sounds")
// starts as Off and reads 0 for On.
#define OFF_ON(m, name) label(m, m, name), choice(m, "Off"), choice(0x00, "On")

}  // namespace

// The five ports are read by CPU A at 0xC000, 0xC100, 0xC200, 0xC500 and 0xC600, in list order.
// Controls read 0 when pressed. The first switch port defaults to 0xFD because Cabinet rests at 0;
// the second defaults to 0xFF, which selects "Easy" and start area 1.
const InputPortTemplate input_ports_aso[] = {
    PORT_START, bit(0x01, 0x01, IPT_COIN2), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_COIN1),
    bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_VBLANK),
    bit(0xC0, 0xC0, IPT_UNKNOWN),
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP), bit(0x02, 0x02, IPT_JOYSTICK_DOWN),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT), bit(0x10, 0x10, IPT_BUTTON3),
    bit(0x20, 0x20, IPT_BUTTON1), bit(0x40, 0x40, IPT_BUTTON2), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | IPF_PLAYER2), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON3 | IPF_PLAYER2), bit(0x20, 0x20, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_BUTTON2 | IPF_PLAYER2), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START, label(0x01, 0x01, "Allow Continue"), choice(0x01, "No"), choice(0x00, "Yes"),
    label(0x02, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x02, "Cocktail"), label(0x04, 0x04, "Lives"),
    choice(0x04, "3"), choice(0x00, "5"), label(0x38, 0x38, "Coinage"), choice(0x20, "4 Coins/1 Credit"),
    choice(0x28, "3 Coins/1 Credit"), choice(0x30, "2 Coins/1 Credit"), choice(0x38, "1 Coin/1 Credit"),
    choice(0x18, "1 Coin/2 Credits"), choice(0x10, "1 Coin/3 Credits"), choice(0x08, "1 Coin/4 Credits"),
    choice(0x00, "1 Coin/6 Credits"), label(0xC0, 0xC0, "Bonus Life"), choice(0xC0, "50k 100k"),
    choice(0x80, "60k 120k"), choice(0x40, "100k 200k"), choice(0x00, "None"),
    PORT_START, label(0x01, 0x01, "Bonus Occurrance"), choice(0x01, "1st & every 2nd"),
    choice(0x00, "1st & 2nd only"), label(0x06, 0x06, "Difficulty"), choice(0x06, "Easy"), choice(0x04, "Normal"),
    choice(0x02, "Hard"), choice(0x00, "Hardest"), OFF_ON(0x08, "Demo Sounds"),
    label(0x10, 0x10, "Cheat of some kind", IPF_CHEAT_ONLY), choice(0x10, "Off"), choice(0x00, "On"),
    OFF_ON(0x20, "Flip Screen"), label(0xC0, 0xC0, "Start Area"), choice(0xC0, "1"), choice(0x80, "2"),
    choice(0x40, "3"), choice(0x00, "4"),
    LIST_END,
};

// Coin bits default to 0 here, unlike ASO's, so a coin reads 1 while the start buttons and sticks
// still read 0 when pressed. Port 0 therefore idles at 0x08 + 0x10 + 0x40 + 0x80 = 0xD8. The
// switch ports are read at 0xC400 and 0xC500. "Special" is one two-bit field, so its four settings
// exclude each other: demo sounds and infinite lives cannot be chosen together.
const InputPortTemplate input_ports_hal21[] = {
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_COIN3),
    bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), bit(0x20, 0x00, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_BUTTON3), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP), bit(0x02, 0x02, IPT_JOYSTICK_DOWN),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT), bit(0x10, 0x10, IPT_BUTTON1),
    bit(0x20, 0x20, IPT_BUTTON2), bit(0xC0, 0xC0, IPT_UNUSED),
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | IPF_PLAYER2), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_LEFT | IPF_PLAYER2), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2), bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0xC0, 0xC0, IPT_UNUSED),
    PORT_START, OFF_ON(0x01, "Unknown"), OFF_ON(0x02, "Unknown"), label(0x04, 0x04, "Lives"), choice(0x04, "3"),
    choice(0x00, "5"), label(0x38, 0x38, "Coinage"), choice(0x20, "3 Coins/1 Credit"),
    choice(0x18, "2 Coins/1 Credit"), choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"),
    choice(0x28, "1 Coin/3 Credits"), choice(0x00, "Free Play"), label(0xC0, 0xC0, "Bonus Life"),
    choice(0xC0, "20000 60000"), choice(0x80, "40000 90000"), choice(0x40, "50000 120000"), choice(0x00, "None"),
    PORT_START, label(0x01, 0x01, "Bonus Type"), choice(0x00, "Every Bonus Set"), choice(0x01, "Second Bonus Set"),
    label(0x06, 0x06, "Difficulty"), choice(0x00, "Easy"), choice(0x02, "2"), choice(0x04, "3"), choice(0x06, "4"),
    label(0x18, 0x18, "Special"), choice(0x18, "Normal"), choice(0x10, "Demo Sounds"),
    choice(0x08, "Infinite Lives"), choice(0x00, "Freeze"), OFF_ON(0x20, "Flip Screen"), OFF_ON(0x40, "Unknown"),
    OFF_ON(0x80, "Unknown"),
    LIST_END,
};

#undef OFF_ON

// The flag is true for ASO and false for HAL21.
MachineDescription machine_aso = make_machine(true);
MachineDescription machine_hal21 = make_machine(false);

namespace {

// Each program is a 0x8000-byte and a 0x4000-byte file, together filling the 0x0000-0xBFFF that
// the maps give to ROM. The three sprite files are one plane each, and aso.13 at 0x10000 supplies
// plane 0.
const RomModule rom_aso[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("aso.1", 0x0000, 0x8000, 0), ROM_LOAD("aso.3", 0x8000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD("aso.4", 0x0000, 0x8000, 0), ROM_LOAD("aso.6", 0x8000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU3), ROM_LOAD("aso.7", 0x0000, 0x8000, 0), ROM_LOAD("aso.9", 0x8000, 0x4000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("aso.14", 0x0000, 0x2000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("aso.10", 0x0000, 0x8000, 0),
    ROM_REGION(0x18000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("aso.11", 0x00000, 0x8000, 0),
    ROM_LOAD("aso.12", 0x08000, 0x8000, 0), ROM_LOAD("aso.13", 0x10000, 0x8000, 0),
    ROM_REGION(0xC00, MEMREGION_PROMS), ROM_LOAD("up02_f12.rom", 0x000, 0x400, 0),
    ROM_LOAD("up02_f13.rom", 0x400, 0x400, 0), ROM_LOAD("up02_f14.rom", 0x800, 0x400, 0),
    ROM_LIST_END(),
};

// Defines the whole array, terminator and semicolon included, with the sound program's file name
// as the one difference between sets. CPU B's five files of 0x2000 bytes reach 0x9FFF, the end of
// its ROM range. Each sprite file is half a plane, so ROM_RELOAD repeats it to fill 0x8000 bytes;
// sprite 512 then shows the same picture as sprite 0. Without the repeat, codes from 512 up would
// have no data of their own.
#define HAL21_ROMS(g, sound)                                                                                    \
    const RomModule rom_##g[] = {                                                                               \
        ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("hal21p1.bin", 0x0000, 0x2000, 0),                         \
        ROM_LOAD("hal21p2.bin", 0x2000, 0x2000, 0), ROM_LOAD("hal21p3.bin", 0x4000, 0x2000, 0),                  \
        ROM_LOAD("hal21p4.bin", 0x6000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                         \
        ROM_LOAD("hal21p5.bin", 0x0000, 0x2000, 0), ROM_LOAD("hal21p6.bin", 0x2000, 0x2000, 0),                  \
        ROM_LOAD("hal21p7.bin", 0x4000, 0x2000, 0), ROM_LOAD("hal21p8.bin", 0x6000, 0x2000, 0),                  \
        ROM_LOAD("hal21p9.bin", 0x8000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_CPU3),                         \
        ROM_LOAD(sound, 0x0000, 0x4000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),             \
        ROM_LOAD("hal21p12.bin", 0x0000, 0x2000, 0), ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE),     \
        ROM_LOAD("hal21p11.bin", 0x0000, 0x4000, 0), ROM_REGION(0x18000, MEMREGION_GFX3 | MEMREGION_DISPOSE),    \
        ROM_LOAD("hal21p13.bin", 0x00000, 0x4000, 0), ROM_RELOAD(0x04000, 0x4000),                               \
        ROM_LOAD("hal21p14.bin", 0x08000, 0x4000, 0), ROM_RELOAD(0x0C000, 0x4000),                               \
        ROM_LOAD("hal21p15.bin", 0x10000, 0x4000, 0), ROM_RELOAD(0x14000, 0x4000),                               \
        ROM_REGION(0xC00, MEMREGION_PROMS), ROM_LOAD("hal21_1.prm", 0x000, 0x400, 0),                            \
        ROM_LOAD("hal21_2.prm", 0x400, 0x400, 0), ROM_LOAD("hal21_3.prm", 0x800, 0x400, 0), ROM_LIST_END(),      \
    };

HAL21_ROMS(hal21, "hal21p10.bin")
HAL21_ROMS(hal21j, "hal21-10.bin")

#undef HAL21_ROMS

}  // namespace

// Hangs from driver_root, not from HAL21, although both use the same source name "hal21": it is a
// separate game with its own machine and inputs.
extern const GameEntry driver_aso = {"hal21", &driver_root, "aso", "ASO - Armored Scrum Object", "1985", "SNK",
                                     &machine_aso, input_ports_aso, nullptr, rom_aso, 0x186};
// Must precede the Japanese set, which takes its address as parent.
extern const GameEntry driver_hal21 = {"hal21", &driver_root, "hal21", "HAL21", "1985", "SNK",
                                       &machine_hal21, input_ports_hal21, nullptr, rom_hal21, 0x156};
// Shares HAL21's machine and input list; only the file list and the names differ.
extern const GameEntry driver_hal21j = {"hal21", &driver_hal21, "hal21j", "HAL21 (Japan)", "1985", "SNK",
                                        &machine_hal21, input_ports_hal21, nullptr, rom_hal21j, 0x156};
