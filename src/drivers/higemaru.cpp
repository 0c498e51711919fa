// The Pirate Ship HigeMaru board: one Z80 at 4 MHz, interrupted with RST 10h
// and RST 08h each frame, that also drives the two AY-3-8910s. No names or
// checksums are known for the files: each is named <game>.<region>.<n> and
// checked by its length.
#include "drivers/higemaru.h"

#include "boardvideo/higemaru.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/capcom_layouts.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Describes a one-CPU board to the core and supplies its interrupt. The core calls this generator
// twice a frame, as the CPU slot asks, and the loop index tells the calls apart: nonzero gives
// 0xD7, the opcode of RST 10h, and zero gives 0xCF, RST 08h. The program reads controls and
// switches from five addresses, writes both sound chips directly and fills character, colour and
// sprite RAM for higemaru_draw_screen.
int32_t higemaru_interrupt() { return interrupt_loop_index() != 0 ? 0xD7 : 0xCF; }

namespace {

// The five input addresses follow the order of the port list, from port 0 at 0xC000 to port 4 at
// 0xC004. Character and colour RAM share one row here, although their writes go to two handlers.
const ReadRange higemaru_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC001, 0xC001, read_input_port_1_r},
    {0xC002, 0xC002, read_input_port_2_r},
    {0xC003, 0xC003, read_input_port_3_r},
    {0xC004, 0xC004, read_input_port_4_r},
    {0xD000, 0xD7FF, MAP_RAM},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

// The two sound chips take an address and data pair each, at 0xC801 and 0xC803. Character and
// colour RAM are both 0x400 bytes, one colour byte for each character. Sprite RAM is 0x180 bytes
// and has no row in the read map, so the program only writes it.
const WriteRange higemaru_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0xC800, 0xC800, higemaru_c800_w},
    {0xC801, 0xC801, AY8910_address_0_w},
    {0xC802, 0xC802, AY8910_data_0_w},
    {0xC803, 0xC803, AY8910_address_1_w},
    {0xC804, 0xC804, AY8910_data_1_w},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD880, 0xD9FF, MAP_RAM, &spriteram, &spriteram_size},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

// 512 characters share the 0x2000 bytes of their region: 16 bytes each, or two bits for each of 64
// pixels.
constexpr GraphicsLayout char_layout = capcom_layouts::char_layout(512);
// The second argument is in bits and marks the start of the second sprite file at 0x2000. 128
// sprites over 0x4000 bytes take 128 bytes each.
constexpr GraphicsLayout sprite_layout = capcom_layouts::sprite_layout(128, 0x2000 * 8);

// Characters use 32 sets of 4 entries, 0 to 127. Sprites start right after, at 128, with 16 sets
// of 16, which ends at 384, the color_table_len below.
const GraphicsDecodeEntry higemaru_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 32},
    {MEMREGION_GFX2, 0, &sprite_layout, 128, 16},
    {},
};

// Two chips with equal levels. Their port handlers are empty because the inputs have addresses of
// their own.
const AY8910Config higemaru_ay8910_interface = {2, 1500000, {25, 25}, {}, {}, {}, {}};

constexpr MachineDescription make_higemaru() {
    MachineDescription m;
    // The count of 2 belongs to higemaru_interrupt: with a single call a frame the program would
    // get one of its two restarts and never the other.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, higemaru_readmem, higemaru_writemem, nullptr, nullptr, higemaru_interrupt,
                       2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = higemaru_gfxdecodeinfo;
    // The palette has 32 colours, while the 384 table entries choose among them, so many entries
    // share a colour.
    m.total_colors = 32;
    m.color_table_len = 384;
    m.vh_init_palette = higemaru_palette_from_prom;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = higemaru_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &higemaru_ay8910_interface};
    return m;
}

using namespace port_templates;

// Holds just the directions, each limited to four ways; the fire buttons of both players sit in
// port 2. The bits rest at 1.
#define HIGEMARU_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p | WAY4), \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p | WAY4), bit(0x08, 0x08, IPT_JOYSTICK_UP | p | WAY4),            \
        bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),             \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The order of ports fixes what each address from 0xC000 returns. The choices for a switch need
// not follow its bit values: for "Lives", 0x80 is one, 0x40 two, 0xC0 three and 0x00 five, with
// 0xC0 as the default. Port 2 mixes buttons, coins and the "Freeze" switch.
const InputPortTemplate input_ports_higemaru[] = {
    HIGEMARU_PLAYER(IPF_PLAYER1),
    HIGEMARU_PLAYER(IPF_PLAYER2),

    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN),
    bit(0x02, 0x02, IPT_BUTTON1 | IPF_PLAYER2),
    label(0x04, 0x04, "Freeze"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    bit(0x08, 0x08, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x10, 0x10, IPT_START2),
    bit(0x20, 0x20, IPT_START1),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),

    PORT_START,
    label(0x07, 0x07, "Coin A"),
    choice(0x01, "5 Coins/1 Credit"),
    choice(0x02, "4 Coins/1 Credit"),
    choice(0x03, "3 Coins/1 Credit"),
    choice(0x04, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"),
    choice(0x06, "1 Coin/2 Credits"),
    choice(0x05, "1 Coin/3 Credits"),
    choice(0x00, "Free Play"),
    label(0x38, 0x38, "Coin B"),
    choice(0x08, "5 Coins/1 Credit"),
    choice(0x10, "4 Coins/1 Credit"),
    choice(0x18, "3 Coins/1 Credit"),
    choice(0x20, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"),
    choice(0x30, "1 Coin/2 Credits"),
    choice(0x28, "1 Coin/3 Credits"),
    choice(0x00, "Free Play"),
    label(0xC0, 0xC0, "Lives"),
    choice(0x80, "1"),
    choice(0x40, "2"),
    choice(0xC0, "3"),
    choice(0x00, "5"),

    PORT_START,
    label(0x01, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x01, "Cocktail"),
    label(0x0E, 0x0E, "Bonus Life"),
    choice(0x0E, "10000 50000 50000"),
    choice(0x0C, "10000 60000 60000"),
    choice(0x0A, "20000 60000 60000"),
    choice(0x08, "20000 70000 70000"),
    choice(0x06, "30000 70000 70000"),
    choice(0x04, "30000 80000 80000"),
    choice(0x02, "40000 100000 100000"),
    choice(0x00, "None"),
    label(0x10, 0x10, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x10, "On"),
    label(0x20, 0x20, "Demo Music"),
    choice(0x00, "Off"),
    choice(0x20, "On"),
    label(0x40, 0x40, "Flip Screen"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    LIST_END,
};

#undef HIGEMARU_PLAYER

MachineDescription machine_higemaru = make_higemaru();

namespace {

// Four files of 0x2000 fill the 0x8000 bytes that the map calls ROM, and they must follow each
// other in address order. The region is larger than that, and no file is loaded into the rest. The
// two graphics regions are dropped after decoding; the PROM region has no such flag, and
// higemaru_palette_from_prom makes the palette.
const RomModule rom_higemaru[] = {
    ROM_REGION(0x1C000, MEMREGION_CPU1),
    ROM_LOAD("higemaru.81.0", 0x0000, 0x2000, 0),
    ROM_LOAD("higemaru.81.1", 0x2000, 0x2000, 0),
    ROM_LOAD("higemaru.81.2", 0x4000, 0x2000, 0),
    ROM_LOAD("higemaru.81.3", 0x6000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("higemaru.89.0", 0x0000, 0x2000, 0),
    ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("higemaru.8a.0", 0x0000, 0x2000, 0),
    ROM_LOAD("higemaru.8a.1", 0x2000, 0x2000, 0),
    ROM_REGION(0x0220, MEMREGION_PROMS),
    ROM_LOAD("higemaru.91.0", 0x0000, 0x0220, 0),
    ROM_LIST_END(),
};

}  // namespace

// Stands alone under driver_root, with no init function and no flags.
extern const GameEntry driver_higemaru = {"higemaru", &driver_root, "higemaru", "Pirate Ship HigeMaru", "1984",
                                          "Capcom", &machine_higemaru, input_ports_higemaru, nullptr, rom_higemaru, 0};
