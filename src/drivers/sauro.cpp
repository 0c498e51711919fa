// Sauro: a Z80 main CPU with its peripherals on ports, a Z80 sound CPU with
// a YM3812 (an NMI and an IRQ eight times a frame), two scrolling tile
// layers, sprites and a PROM palette of 1,024 colours.
#include "drivers/sauro.h"

#include "boardvideo/sauro.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Describes the Sauro board for the emulator core: memory and port maps for both CPUs, graphics
// layouts, the machine, its inputs and its ROM files, all joined by the game entry at the end. The
// main CPU reads controls and sets scrolling through ports, and draws by writing to the RAM areas
// whose pointers the write map registers. It sends a sound command through port 0x80, which the
// sound CPU reads at 0xE000 before it programs the YM3812. Several tables must agree with one
// another, above all the sprite layout with the order of the sprite ROMs.
const ReadRange readmem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xEBFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};
// Each layer has 0x400 bytes of codes and 0x400 of colours. The background goes through the
// generic handlers, while the foreground is plain RAM, so no handler runs when it changes and
// drawing code can't count on being told.
const WriteRange writemem[] = {
    {0x0000, 0xDFFF, MAP_ROM},
    {0xE000, 0xE7FF, MAP_RAM},
    {0xE800, 0xEBFF, MAP_RAM, &spriteram, &spriteram_size},
    {0xF000, 0xF3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xF400, 0xF7FF, generic_colorram_w, &colorram},
    {0xF800, 0xFBFF, MAP_RAM, &sauro_fg_videoram},
    {0xFC00, 0xFFFF, MAP_RAM, &sauro_fg_colorram},
    {},
};
// Port order isn't input list order: port 0x00 reads the third block, 0x20 the fourth, 0x40 the
// first and 0x60 the second. Moving a block in input_ports_sauro would hand the game the wrong
// switches.
const PortReadRange readport[] = {
    {0x00, 0x00, read_input_port_2_r},
    {0x20, 0x20, read_input_port_3_r},
    {0x40, 0x40, read_input_port_0_r},
    {0x60, 0x60, read_input_port_1_r},
    {},
};
const PortWriteRange writeport[] = {
    {0xA0, 0xA0, sauro_scroll_bg_w},
    {0xA1, 0xA1, sauro_scroll_fg_w},
    {0x80, 0x80, sauro_sound_command_w},
    {0xC0, 0xC0, sauro_flip_screen_w},
    {0xC1, 0xCE, nullptr},
    {0xE0, 0xE0, watchdog_kick_w},
    {},
};
// The command byte at 0xE000 is the only thing this CPU gets from the main one. The YM3812 has no
// read row, so its status can't be polled.
const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xE000, 0xE000, sauro_sound_command_r},
    {},
};
// The register number goes to 0xC000 first, then its value to 0xC001.
const WriteRange sound_writemem[] = {
    {0x8000, 0x87FF, MAP_RAM},
    {0xC000, 0xC000, YM3812_address_0_w},
    {0xC001, 0xC001, YM3812_data_0_w},
    {0xE000, 0xE006, nullptr},
    {0xE00E, 0xE00F, nullptr},
    {},
};

// Offsets are in bits. A dot is four neighbouring bits, a row 32 bits and a character 256 bits or
// 32 bytes, so 2,048 characters fill a 0x10000-byte region exactly.
constexpr GraphicsLayout make_chars() {
    GraphicsLayout l;
    l.width = 8, l.height = 8, l.total = 2048, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout make_sprites() {
    GraphicsLayout l;
    l.width = 16, l.height = 16, l.total = 1024, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // The two dots in each byte are swapped: the left one comes from bit offset 4, the right one
    // from 0.
    const uint32_t xs[16] = {4, 0, 12, 8, 20, 16, 28, 24, 36, 32, 44, 40, 52, 48, 60, 56};
    // Each sprite is spread over four 0x8000-byte ROMs, one row from each in turn, starting with
    // the last. These are their starts in bits: 786432 is 0x18000 * 8. Row 5, for example, is at
    // 524288 + 64, the second row held in the ROM at 0x10000.
    const uint32_t quarters[4] = {786432, 524288, 262144, 0};
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = xs[i], l.yoffset[i] = quarters[i & 3] + 64 * (i >> 2);
    // The step is per ROM, not per sprite: each ROM holds four rows of 64 bits, or 32 bytes, for a
    // sprite. 1,024 sprites thus use up 0x8000 bytes.
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout charlayout = make_chars(), spritelayout = make_sprites();

// All three sets start at colour 0 and have 64 codes of 16 colours, which makes the 1,024 entries
// of the colour table. The first numbers must match the region numbers in rom_sauro.
const GraphicsDecodeEntry gfxdecode[] = {
    {0x89, 0, &charlayout, 0, 64},
    {0x8A, 0, &charlayout, 0, 64},
    {0x8B, 0, &spritelayout, 0, 64},
    {},
};

// The chip's interrupt is not wired on this board.
const YM3812Config ym3812_interface = {1, 3600000, {255}, {nullptr}};

constexpr MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, readmem, writemem, readport, writeport, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 4000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       sauro_sound_interrupt, 8, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 5000;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both ends are included, so this shows 240 by 224 dots.
    m.visible_area = {8, 247, 16, 239};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.vh_init_palette = sauro_palette_init;
    m.video_attributes = 0;
    // The generic start and shutdown go with the generic write handlers used for the background in
    // writemem.
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = sauro_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    return m;
}

using namespace port_templates;

}  // namespace

MachineDescription machine_sauro = make_machine();

// Controls are 0 at rest and 1 when pressed. The default switches read as 0x64 in the third block
// (upright, easy, continue allowed) and 0x2F in the fourth.
const InputPortTemplate input_ports_sauro[] = {
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1), bit(0x02, 0x00, IPT_BUTTON2), bit(0x04, 0x00, IPT_COIN1),
    bit(0x08, 0x00, IPT_COIN2), bit(0x10, 0x00, IPT_JOYSTICK_LEFT), bit(0x20, 0x00, IPT_JOYSTICK_RIGHT),
    bit(0x40, 0x00, IPT_JOYSTICK_UP), bit(0x80, 0x00, IPT_JOYSTICK_DOWN),
    PORT_START,
    bit(0x01, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0x02, 0x00, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x04, 0x00, IPT_START1), bit(0x08, 0x00, IPT_START2), bit(0x10, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x40, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x80, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    PORT_START,
    label(0x01, 0x00, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x01, "On"),
    label(0x02, 0x00, "Demo Sounds"), choice(0x00, "Off"), choice(0x02, "On"),
    label(0x04, 0x04, "Cabinet"), choice(0x04, "Upright"), choice(0x00, "Cocktail"),
    label(0x08, 0x00, "Free Play"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x30, 0x20, "Difficulty"), choice(0x30, "Very Easy"), choice(0x20, "Easy"), choice(0x10, "Hard"),
    choice(0x00, "Very Hard"),
    label(0x40, 0x40, "Allow Continue"), choice(0x00, "No"), choice(0x40, "Yes"),
    label(0x80, 0x00, "Freeze"), choice(0x00, "Off"), choice(0x80, "On"),
    PORT_START,
    label(0x03, 0x03, "Coin A"), choice(0x00, "4 Coins/1 Credit"), choice(0x01, "3 Coins/1 Credit"),
    choice(0x02, "2 Coins/1 Credit"), choice(0x03, "1 Coin/1 Credit"),
    label(0x0C, 0x0C, "Coin B"), choice(0x0C, "1 Coin/2 Credits"), choice(0x08, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"), choice(0x00, "1 Coin/5 Credits"),
    label(0x30, 0x20, "Lives"), choice(0x30, "2"), choice(0x20, "3"), choice(0x10, "4"), choice(0x00, "5"),
    label(0x40, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x80, 0x00, "Unknown"), choice(0x00, "Off"), choice(0x80, "On"),
    LIST_END,
};

namespace {

// The sprite files, 8 to 11, must load in this order at steps of 0x8000, because make_sprites
// takes rows from fixed offsets. Each PROM has 0x400 bytes, one for each of the 1,024 colours. The
// graphics regions are marked for disposal once decoded; the PROM region isn't.
const RomModule rom_sauro[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sauro-2.bin", 0x0000, 0x8000, 0x19f8de25), ROM_LOAD("sauro-1.bin", 0x8000, 0x8000, 0x0f8b876f),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("sauro-3.bin", 0x0000, 0x8000, 0x0d501e1b),
    ROM_REGION(0x10000, 0x89 | MEMREGION_DISPOSE),
    ROM_LOAD("sauro-4.bin", 0x0000, 0x8000, 0x9b617cda), ROM_LOAD("sauro-5.bin", 0x8000, 0x8000, 0xa6e2640d),
    ROM_REGION(0x10000, 0x8A | MEMREGION_DISPOSE),
    ROM_LOAD("sauro-6.bin", 0x0000, 0x8000, 0x4b77cb0f), ROM_LOAD("sauro-7.bin", 0x8000, 0x8000, 0x187da060),
    ROM_REGION(0x20000, 0x8B | MEMREGION_DISPOSE),
    ROM_LOAD("sauro-8.bin", 0x00000, 0x8000, 0xe08b5d5e), ROM_LOAD("sauro-9.bin", 0x08000, 0x8000, 0x7c707195),
    ROM_LOAD("sauro-10.bin", 0x10000, 0x8000, 0xc93380d1), ROM_LOAD("sauro-11.bin", 0x18000, 0x8000, 0xf47982a8),
    ROM_REGION(0xC00, MEMREGION_PROMS),
    ROM_LOAD("82s137-3.bin", 0x000, 0x400, 0xd52c4cd0), ROM_LOAD("82s137-2.bin", 0x400, 0x400, 0xc3e96d5d),
    ROM_LOAD("82s137-1.bin", 0x800, 0x400, 0xbdfcf00c),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_sauro = {"sauro", &driver_root, "sauro", "Sauro", "1987", "Tecfri", &machine_sauro,
                                       input_ports_sauro, sauro_game_init, rom_sauro, 0x20};
