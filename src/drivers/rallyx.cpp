// Rally-X board: one Z80 at 3.072 MHz taking an IRQ each frame, the Rally-X
// video (scrolling field, side panel, six sprites, radar dots), the Namco
// 3-voice wavetable sound and one sample channel for the explosion. Game
// entries, machine description, maps, graphics layouts, ROM lists and input
// ports.
#include "drivers/rallyx.h"

#include "boardvideo/pacman_layouts.h"
#include "boardvideo/rallyx.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

int32_t rallyx_bang_latch = 0;

void rallyx_bang_trigger_w(uint32_t, uint32_t data) {
    if (data == 0 && rallyx_bang_latch != 0) sample_start(0, 0, 0);
    rallyx_bang_latch = static_cast<int32_t>(data);
}

void rallyx_coin_lock_w(uint32_t offset, uint32_t data) { coin_slot_lock_w(offset, data ^ 1); }

void rallyx_reset_bang_latch() { rallyx_bang_latch = 0; }

namespace {

void rallyx_leds_w(uint32_t offset, uint32_t data) { host_led_set(static_cast<int32_t>(offset), data & 1); }

const ReadRange rallyx_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x8FFF, MAP_RAM},
    {0x9800, 0x9FFF, MAP_RAM},
    {0xA000, 0xA000, read_input_port_0_r},
    {0xA080, 0xA080, read_input_port_1_r},
    {0xA100, 0xA100, read_input_port_2_r},
    {},
};

// The last four rows only bind the sprite and radar pointers: the panel rows
// above them win every access.
const WriteRange rallyx_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x83FF, generic_videoram_w, &videoram, &videoram_size},
    {0x8400, 0x87FF, rallyx_field_tile_w, &rallyx_field_videoram},
    {0x8800, 0x8BFF, generic_colorram_w, &colorram},
    {0x8C00, 0x8FFF, rallyx_field_attr_w, &rallyx_field_colorram},
    {0x9800, 0x9FFF, MAP_RAM},
    {0xA004, 0xA00F, MAP_RAM, &rallyx_radarattr},
    {0xA080, 0xA080, watchdog_kick_w},
    {0xA100, 0xA11F, NAMCO_pacman_registers_w, &namco_register_base},
    {0xA130, 0xA130, MAP_RAM, &rallyx_scrollx},
    {0xA140, 0xA140, MAP_RAM, &rallyx_scrolly},
    {0xA180, 0xA180, rallyx_bang_trigger_w},
    {0xA181, 0xA181, irq_enable_latch_w},
    {0xA183, 0xA183, rallyx_screen_flip_w},
    {0xA184, 0xA185, rallyx_leds_w},
    {0xA186, 0xA186, rallyx_coin_lock_w},
    {0xA187, 0xA187, coin_meter_w},
    {0x8014, 0x801F, MAP_RAM, &spriteram, &spriteram_size},
    {0x8814, 0x881F, MAP_RAM, &spriteram2},
    {0x8034, 0x803F, MAP_RAM, &rallyx_radarx, &rallyx_radarram_size},
    {0x8834, 0x883F, MAP_RAM, &rallyx_radary},
    {},
};

const PortWriteRange rallyx_writeport[] = {
    {0x00, 0x00, irq_vector_latch_w},
    {},
};

constexpr GraphicsLayout rallyx_dot_layout() {
    GraphicsLayout l;
    l.width = 4;
    l.height = 4;
    l.total = 8;
    l.planes = 2;
    l.planeoffset[0] = 6;
    l.planeoffset[1] = 7;
    const uint32_t xs[4] = {24, 16, 8, 0}, ys[4] = {96, 64, 32, 0};
    for (int i = 0; i < 4; i++) l.xoffset[i] = xs[i], l.yoffset[i] = ys[i];
    l.charincrement = 128;
    return l;
}

// Tiles and sprites are drawn as on the Pac-Man board.
constexpr GraphicsLayout tile_layout = pacman_char_layout(256);
constexpr GraphicsLayout sprite_layout = pacman_sprite_layout(64);
constexpr GraphicsLayout dot_layout = rallyx_dot_layout();

const GraphicsDecodeEntry rallyx_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 64},
    {MEMREGION_GFX1, 0, &sprite_layout, 0, 64},
    {MEMREGION_GFX2, 0, &dot_layout, 256, 1},
    {},
};

const NamcoConfig rallyx_namco_interface = {96000, 3, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};

const char* rallyx_sample_names[] = {"*rallyx", "bang.wav", nullptr};
const SamplesConfig rallyx_samples_interface = {1, 80, rallyx_sample_names};

constexpr MachineDescription make_rallyx() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, rallyx_readmem, rallyx_writemem, nullptr, rallyx_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 36 * 8;
    m.screen_height = 28 * 8;
    m.visible_area = {0, 36 * 8 - 1, 0, 28 * 8 - 1};
    m.gfxdecodeinfo = rallyx_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 64 * 4 + 4;
    m.vh_init_palette = rallyx_palette_init;
    m.vh_start = rallyx_video_start;
    m.vh_stop = rallyx_video_stop;
    m.vh_update = rallyx_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &rallyx_namco_interface};
    m.sound[1] = SoundSlot{SOUND_SAMPLES, &rallyx_samples_interface};
    return m;
}

using namespace port_templates;

#define RALLYX_PORTS_0_1                                                     \
    PORT_START, bit(0x01, 0x01, IPT_COIN3), bit(0x02, 0x02, IPT_BUTTON1),     \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | WAY4),                            \
        bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | WAY4),                           \
        bit(0x10, 0x10, IPT_JOYSTICK_DOWN | WAY4),                            \
        bit(0x20, 0x20, IPT_JOYSTICK_UP | WAY4), bit(0x40, 0x40, IPT_START1), \
        bit(0x80, 0x80, IPT_COIN1),                                           \
                                                                              \
        PORT_START, label(0x01, 0x01, "Cabinet"), choice(0x01, "Upright"),    \
        choice(0x00, "Cocktail"), bit(0x02, 0x02, IPT_BUTTON1 | IPF_PLAYER2), \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2),              \
        bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2),             \
        bit(0x10, 0x10, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),              \
        bit(0x20, 0x20, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2),                \
        bit(0x40, 0x40, IPT_START2), bit(0x80, 0x80, IPT_COIN2)

#define RALLYX_DIPS_HEAD                                                                         \
    PORT_START, label(0x01, 0x01, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),         \
        choice(0x01, "Off"), choice(0x00, "On"), label(0x06, 0x02, "Bonus Life"), choice(0x02, "A"), \
        choice(0x04, "B"), choice(0x06, "C"), choice(0x00, "None")

#define RALLYX_COINAGE                                                                                    \
    label(0xC0, 0xC0, "Coinage"), choice(0x40, "2 Coins/1 Credit"), choice(0xC0, "1 Coin/1 Credit"),     \
        choice(0x80, "1 Coin/2 Credits"), choice(0x00, "Free Play")

const InputPortTemplate input_ports_rallyx[] = {
    RALLYX_PORTS_0_1,
    RALLYX_DIPS_HEAD,
    label(0x38, 0x08, "Difficulty"),
    choice(0x10, "1 Car, Medium"),
    choice(0x28, "1 Car, Hard"),
    choice(0x00, "2 Cars, Easy"),
    choice(0x18, "2 Cars, Medium"),
    choice(0x30, "2 Cars, Hard"),
    choice(0x08, "3 Cars, Easy"),
    choice(0x20, "3 Cars, Medium"),
    choice(0x38, "3 Cars, Hard"),
    RALLYX_COINAGE,
    LIST_END,
};

const InputPortTemplate input_ports_nrallyx[] = {
    RALLYX_PORTS_0_1,
    RALLYX_DIPS_HEAD,
    label(0x38, 0x00, "Difficulty"),
    choice(0x10, "1 Car, Medium"),
    choice(0x28, "1 Car, Hard"),
    choice(0x18, "2 Cars, Medium"),
    choice(0x30, "2 Cars, Hard"),
    choice(0x00, "3 Cars, Easy"),
    choice(0x20, "3 Cars, Medium"),
    choice(0x38, "3 Cars, Hard"),
    choice(0x08, "4 Cars, Easy"),
    RALLYX_COINAGE,
    LIST_END,
};

#undef RALLYX_PORTS_0_1
#undef RALLYX_DIPS_HEAD
#undef RALLYX_COINAGE

#define RALLYX_COMMON_ROMS(gfx, gfx_crc, dots_crc, pal, pal_crc, lookup, lookup_crc, wave1, wave1_crc) \
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(gfx, 0x0000, 0x1000, gfx_crc),      \
        ROM_REGION(0x0100, MEMREGION_GFX2 | MEMREGION_DISPOSE),                                          \
        ROM_LOAD("im5623.8m", 0x0000, 0x0100, dots_crc), ROM_REGION(0x0120, MEMREGION_PROMS),            \
        ROM_LOAD(pal, 0x0000, 0x0020, pal_crc), ROM_LOAD(lookup, 0x0020, 0x0100, lookup_crc),            \
        ROM_REGION(0x0200, MEMREGION_SOUND1), ROM_LOAD(wave1, 0x0000, 0x0100, wave1_crc),                \
        ROM_LOAD("im5623.2m", 0x0100, 0x0100, 0x77245B66)

const RomModule rom_rallyx[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1b", 0x0000, 0x1000, 0x5882700D),
    ROM_LOAD("rallyxn.1e", 0x1000, 0x1000, 0xED1EBA2B),
    ROM_LOAD("rallyxn.1h", 0x2000, 0x1000, 0x4F98DD1C),
    ROM_LOAD("rallyxn.1k", 0x3000, 0x1000, 0x9AACCCF0),
    RALLYX_COMMON_ROMS("8e", 0x277C1DE5, 0x3C16F62C, "m3-7603.11n", 0xC7865434, "im5623.8p", 0x834D4FDA,
                       "im5623.3p", 0x4BAD7017),
    ROM_LIST_END(),
};

const RomModule rom_rallyxm[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("1b", 0x0000, 0x1000, 0x5882700D),
    ROM_LOAD("1e", 0x1000, 0x1000, 0x786585EC),
    ROM_LOAD("1h", 0x2000, 0x1000, 0x110D7DCD),
    ROM_LOAD("1k", 0x3000, 0x1000, 0x473AB447),
    RALLYX_COMMON_ROMS("8e", 0x277C1DE5, 0x3C16F62C, "m3-7603.11n", 0xC7865434, "im5623.8p", 0x834D4FDA,
                       "im5623.3p", 0x4BAD7017),
    ROM_LIST_END(),
};

const RomModule rom_nrallyx[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("nrallyx.1b", 0x0000, 0x1000, 0x9404C8D6),
    ROM_LOAD("nrallyx.1e", 0x1000, 0x1000, 0xAC01BF3F),
    ROM_LOAD("nrallyx.1h", 0x2000, 0x1000, 0xAEBA29B5),
    ROM_LOAD("nrallyx.1k", 0x3000, 0x1000, 0x78F17DA7),
    RALLYX_COMMON_ROMS("nrallyx.8e", 0xCA7A174A, 0xC3E909D3, "nrallyx.pr1", 0xA0A49017, "nrallyx.pr2", 0xB2B7CA15,
                       "nrallyx.spr", 0xB75C4E87),
    ROM_LIST_END(),
};

#undef RALLYX_COMMON_ROMS

}  // namespace

MachineDescription machine_rallyx = make_rallyx();

#define VORN_GAME(parent, name, desc, year, maker, ports, rom)                                                   \
    extern const GameEntry driver_##name = {"rallyx", parent, #name, desc, year, maker, &machine_rallyx, ports, \
                                            nullptr, rom, 0};

VORN_GAME(&driver_root, rallyx, "Rally X", "1980", "Namco", input_ports_rallyx, rom_rallyx)
VORN_GAME(&driver_rallyx, rallyxm, "Rally X (Midway)", "1980", "[Namco] (Midway license)", input_ports_rallyx,
          rom_rallyxm)
VORN_GAME(&driver_root, nrallyx, "New Rally X", "1981", "Namco", input_ports_nrallyx, rom_nrallyx)

#undef VORN_GAME
