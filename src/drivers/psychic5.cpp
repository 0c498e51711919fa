// The Psychic 5 board: a main Z80 at 6 MHz with a program ROM bank and a
// paged video RAM window, a sound Z80 at 6 MHz with two YM2203s. The game
// entry, machine, maps, graphics layouts, ROM list and input ports.
#include "drivers/psychic5.h"

#include "boardvideo/psychic5.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Two Z80s make up this machine, and most of the main CPU's traffic passes through two windows:
// banked program ROM at 0x8000 and paged RAM at 0xC000, steered by the registers at 0xF002 and
// 0xF003. A byte written to 0xF000 goes into a latch that the sound CPU reads at 0xE000 before it
// programs its two chips through I/O ports. The first chip's interrupt comes back through
// psychic5_sound_irq. The two layout builders describe packed graphics of four bits a pixel, and
// the finished layouts are named objects that other source files can use too.
constexpr GraphicsLayout make_8x8() {
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 1024;
    l.planes = 4;
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = i;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 32 * i;
    l.charincrement = 8 * 8 * 4;
    return l;
}
// A tile is four 8 x 8 quarters of 32 bytes, stored top left, bottom left, top right, bottom
// right. Pixel x 8, y 8 therefore starts at bit 512 + 256 = 768, the first of the last quarter.
constexpr GraphicsLayout make_16x16() {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = 1024;
    l.planes = 4;
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = i;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 4 * i;
        l.xoffset[8 + i] = 4 * i + 2 * 256;
        l.yoffset[i] = 32 * i;
        l.yoffset[8 + i] = 32 * i + 256;
    }
    l.charincrement = 16 * 16 * 4;
    return l;
}

// The two register addresses are cut out of the surrounding RAM rows, so the game reads back the
// bank and page from their handlers and not from memory.
const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xDFFF, psychic5_paged_ram_r},
    {0xE000, 0xF001, MAP_RAM},
    {0xF002, 0xF002, psychic5_bankselect_r},
    {0xF003, 0xF003, psychic5_vram_page_r},
    {0xF004, 0xF005, MAP_RAM},
    {0xF006, 0xF1FF, MAP_NOP},
    {0xF200, 0xFFFF, MAP_RAM},
    {},
};
// One ROM row spans the fixed program and the bank window, so neither accepts writes. Sprite
// memory is the 0x600 bytes from 0xF200, published for the video code.
const WriteRange writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xDFFF, psychic5_paged_ram_w},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xF000, write_sound_latch1_w},
    {0xF001, 0xF001, MAP_RAM},
    {0xF002, 0xF002, psychic5_bankselect_w},
    {0xF003, 0xF003, psychic5_vram_page_w},
    {0xF004, 0xF005, MAP_RAM},
    {0xF006, 0xF1FF, MAP_NOP},
    {0xF200, 0xF7FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xF800, 0xFFFF, MAP_RAM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {0xE000, 0xE000, read_sound_latch1_r},
    {},
};
const WriteRange sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC7FF, MAP_RAM},
    {},
};
// The first chip sits at 0x00 and 0x01, the second at 0x80 and 0x81; in both pairs the register
// number goes out before its value.
const PortWriteRange sound_writeport[] = {
    {0x00, 0x00, YM2203_address_0_w},
    {0x01, 0x01, YM2203_data_0_w},
    {0x80, 0x80, YM2203_address_1_w},
    {0x81, 0x81, YM2203_data_1_w},
    {},
};

// Three blocks of 16 sets of 16 pens start at 0, 256 and 512, which accounts for the 768 colours
// of the machine.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &layout_16x16x4_quarters_tb, 0, 16},
    {static_cast<int>(MEMREGION_GFX2), 0, &layout_16x16x4_quarters_tb, 256, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &layout_8x8x4_packed, 512, 16},
    {},
};

// Each chip's level packs two numbers into one word, 50 in the upper 16 bits and 15 in the lower.
// Just the first chip has an interrupt handler; the second passes null.
const YM2203Config ym2203_interface = {
    {2, 1500000, {(50 << 16) | 15, (50 << 16) | 15}, {}, {}, {}, {}}, {psychic5_sound_irq, nullptr}};

constexpr MachineDescription make_psychic5() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, readmem, writemem, nullptr, nullptr, psychic5_interrupt, 2, nullptr, 0,
                       nullptr};
    // The sound CPU has no frame interrupt and no port read map, so its timing has to come from
    // the first chip's interrupt.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 6000000, sound_readmem, sound_writemem, nullptr, sound_writeport,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 53.8f;
    m.vblank_duration = 0;
    // Ten slices make the CPUs take turns about every 11,152 cycles (6,000,000 / 53.8 / 10), which
    // bounds how long a latched sound command waits for the other CPU to run.
    m.cpu_slices_per_frame = 10;
    m.init_machine = psychic5_machine_init;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 768;
    m.color_table_len = 768;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = psychic5_video_start;
    m.vh_stop = psychic5_video_stop;
    m.vh_update = psychic5_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2203, &ym2203_interface};
    return m;
}

}  // namespace

// The decode table above already takes the addresses of these two layouts. constinit makes the
// compiler reject a start-up initialiser, so static data elsewhere can rely on them whatever the
// initialisation order.
constinit const GraphicsLayout layout_8x8x4_packed = make_8x8();
constinit const GraphicsLayout layout_16x16x4_quarters_tb = make_16x16();
MachineDescription machine_psychic5 = make_psychic5();

using namespace port_templates;

namespace {
// Indexed by the raw three-bit switch value, which is why the second half runs from four credits
// down to one.
constexpr const char* COIN_TEXTS[8] = {"5 Coins/1 Credit", "4 Coins/1 Credit", "3 Coins/1 Credit", "2 Coins/1 Credit",
                                       "1 Coin/4 Credits", "1 Coin/3 Credits", "1 Coin/2 Credits", "1 Coin/1 Credit"};
}  // namespace

// Lists the values 0 to 3 and then 7 down to 4, so the choices go from the dearest to the
// cheapest. The shift moves a value to its switches: 1 Coin/2 Credits is 6, giving 0xC0 for Coin A
// and 0x18 for Coin B.
#define PSYCHIC5_COINS(name, mask, shift, def)                                                                      \
    label(mask, def, name), choice(0 << shift, COIN_TEXTS[0]), choice(1 << shift, COIN_TEXTS[1]),                \
        choice(2 << shift, COIN_TEXTS[2]), choice(3 << shift, COIN_TEXTS[3]), choice(7 << shift, COIN_TEXTS[7]), \
        choice(6 << shift, COIN_TEXTS[6]), choice(5 << shift, COIN_TEXTS[5]), choice(4 << shift, COIN_TEXTS[4])

// Ports are numbered by position: 0 starts and coins, 1 and 2 the players, 3 and 4 the switches,
// with defaults of 0xE8 and 0xFF.
const InputPortTemplate input_ports_psychic5[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT), bit(0x02, 0x02, IPT_JOYSTICK_LEFT), bit(0x04, 0x04, IPT_JOYSTICK_DOWN),
    bit(0x08, 0x08, IPT_JOYSTICK_UP), bit(0x10, 0x10, IPT_BUTTON2), bit(0x20, 0x20, IPT_BUTTON1),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_DOWN | IPF_PLAYER2), bit(0x08, 0x08, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2), bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x00, "Unknown"), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x00, "Unknown"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x00, "Unknown"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Difficulty"), choice(0x08, "Normal"), choice(0x00, "Hard"),
    label(0x10, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x10, "Cocktail"),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"),
    label(0xC0, 0xC0, "Lives"), choice(0x80, "2"), choice(0xC0, "3"), choice(0x40, "4"), choice(0x00, "5"),
    PORT_START,
    label(0x01, 0x01, "Invulnerability", IPF_CHEAT_ONLY), choice(0x01, "Off"), choice(0x00, "On"),
    label(0x02, 0x02, "Unknown"), choice(0x02, "Off"), choice(0x00, "On"),
    PSYCHIC5_COINS("Coin A", 0xE0, 5, 0xE0),
    PSYCHIC5_COINS("Coin B", 0x1C, 2, 0x1C),
    LIST_END,
};

#undef PSYCHIC5_COINS

namespace {
// The second program file starts at 0x10000, beyond the CPU's 64 KB address space, and is reached
// through the bank window; its 0x10000 bytes make four banks of 0x4000. Both 16 x 16 regions hold
// 1,024 tiles of 128 bytes, 0x20000 in all.
const RomModule rom_psychic5[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("p5d", 0x00000, 0x08000, 0x90259249),
    ROM_LOAD("p5e", 0x10000, 0x10000, 0x72298f34),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("p5a", 0x00000, 0x08000, 0x50060ecd),
    ROM_REGION(0x20000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("p5b", 0x00000, 0x10000, 0x7e3f87d4),
    ROM_LOAD("p5c", 0x10000, 0x10000, 0x8710fedb),
    ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("p5g", 0x00000, 0x10000, 0xf9262f32),
    ROM_LOAD("p5h", 0x10000, 0x10000, 0xc411171a),
    ROM_REGION(0x08000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("p5f", 0x00000, 0x08000, 0x04d7e21c),
    ROM_LIST_END(),
};
}  // namespace

// The orientation flags swap the axes and flip the result, so the 256 x 224 visible area of the
// machine is shown upright as 224 x 256.
extern const GameEntry driver_psychic5 = {"psychic5", &driver_root, "psychic5", "Psychic 5", "1987", "Jaleco",
                                          &machine_psychic5, input_ports_psychic5, nullptr, rom_psychic5,
                                          GAME_NO_COCKTAIL_FLIP | ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y};
