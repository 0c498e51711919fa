// The Exed Exes board: a Z80 at 4 MHz interrupted with RST 08h and RST 10h
// each frame; a sound Z80 at 3 MHz, four interrupts a frame, with an
// AY-3-8910 (a second is fitted but not wired) and two SN76496s. Exed Exes
// and its Savage Bees licence. No names or checksums are known for the
// files: each is named <game>.<region>.<n> and checked by its length.
#include "drivers/exedexes.h"

#include "boardvideo/exedexes.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/1942.h"
#include "drivers/capcom_layouts.h"
#include "soundchips/ay8910.h"
#include "soundchips/sn76496.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The five input handlers run in port order. Video RAM, colour RAM and the scroll registers at
// 0xD000-0xD805 have no rows here, so the main CPU can write them but has no mapped read of them.
const ReadRange exedexes_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC001, 0xC001, read_input_port_1_r},
    {0xC002, 0xC002, read_input_port_2_r},
    {0xC003, 0xC003, read_input_port_3_r},
    {0xC004, 0xC004, read_input_port_4_r},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_RAM},
    {},
};

// Each scroll value is two bytes of plain RAM, published through a pointer for the drawing code,
// so a write takes effect when the screen is next drawn. The whole 0x1000 bytes from 0xF000 are
// published as sprite RAM, with their size.
const WriteRange exedexes_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC800, 0xC800, write_sound_latch1_w},
    {0xC806, 0xC806, MAP_NOP},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xD801, MAP_RAM, &exedexes_fg_scroll_x},
    {0xD802, 0xD803, MAP_RAM, &exedexes_fg_scroll_y},
    {0xD804, 0xD805, MAP_RAM, &exedexes_bg_scroll},
    {0xE000, 0xEFFF, MAP_RAM},
    {0xF000, 0xFFFF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {},
};

// The AY takes its register number at 0x8000 before the value at 0x8001. The two SN76496s have one
// address each, since that chip receives register selection and data through the same port.
const WriteRange sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x8000, 0x8000, AY8910_address_0_w},
    {0x8001, 0x8001, AY8910_data_0_w},
    {0x8002, 0x8002, SN76496_data_0_w},
    {0x8003, 0x8003, SN76496_data_1_w},
    {},
};

// 32 x 32 tiles: two planes at 4 and 0, four 16-byte column groups.
constexpr GraphicsLayout make_bigtile_layout() {
    // Offsets are in bits. One tile takes 2048 bits, or 256 bytes, so 64 tiles fill the
    // 0x4000-byte GFX2 region exactly.
    GraphicsLayout l;
    l.width = 32;
    l.height = 32;
    l.total = 64;
    l.planes = 2;
    l.planeoffset[0] = 4;
    l.planeoffset[1] = 0;
    // Each group g supplies eight columns from a strip 512 bits, or 64 bytes, long. Within it a
    // row is two bytes with four pixels in each, which explains the jump of 8 after the fourth
    // pixel. Column 13 has g = 1 and i = 1 in the second half, so its offset is 512 + 8 + 1 = 521.
    for (uint32_t g = 0; g < 4; g++)
        for (uint32_t i = 0; i < 4; i++) l.xoffset[8 * g + i] = 512 * g + i, l.xoffset[8 * g + 4 + i] = 512 * g + 8 + i;
    // A row advances 16 bits, the two bytes it takes in a strip, so 32 rows cover the 512 bits
    // before the next strip begins.
    for (uint32_t i = 0; i < 32; i++) l.yoffset[i] = 16 * i;
    l.charincrement = 2048;
    return l;
}

constexpr GraphicsLayout char_layout = capcom_layouts::char_layout(512);
constexpr GraphicsLayout bigtile_layout = make_bigtile_layout();
// The second argument is 0x4000 bytes turned into bits, the distance between the two files of a
// region. At 256 tiles in 0x8000 bytes each tile takes 128 bytes, room for 16 x 16 pixels in four
// planes.
constexpr GraphicsLayout tile_layout = capcom_layouts::sprite_layout(256, 0x4000 * 8);

// The colour ranges follow one another without overlap: 64 sets of 4 fill entries 0-255 and
// 256-511, then 16 sets of 16 fill 512-767 and 768-1023. Together they make the 1024 of
// color_table_len, so changing one range means moving those after it.
const GraphicsDecodeEntry exedexes_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64},
    {MEMREGION_GFX2, 0, &bigtile_layout, 256, 64},
    {MEMREGION_GFX3, 0, &tile_layout, 512, 16},
    {MEMREGION_GFX4, 0, &tile_layout, 768, 16},
    {},
};

// Two chips are configured, but the sound map has addresses for chip 0 only.
const AY8910Config exedexes_ay8910_interface = {2, 1500000, {15, 15}, {}, {}, {}, {}};
// Both chips run at 3 MHz, the same rate as the sound CPU.
const SN76496Config exedexes_sn76496_interface = {2, {3000000, 3000000}, {30, 30}};

constexpr MachineDescription make_exedexes() {
    MachineDescription m;
    // The interrupt handler is borrowed from the 1942 driver, so a change to it there alters this
    // board as well. It is called twice a frame, once for each of the two restarts.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, exedexes_readmem, exedexes_writemem, nullptr, nullptr, c1942_interrupt, 2,
                       nullptr, 0, nullptr};
    // The sound CPU is interrupted four times a frame, 240 times a second at 60 frames, whether or
    // not a command is waiting; the program finds commands by reading the latch.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = exedexes_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 1024;
    m.vh_init_palette = exedexes_palette_from_prom;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = exedexes_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &exedexes_ay8910_interface};
    m.sound[1] = SoundSlot{SOUND_SN76496, &exedexes_sn76496_interface};
    return m;
}

using namespace port_templates;

// Opens a port and gives one player's controls, active low. The argument is used without
// parentheses, so pass a single flag and not an expression.
#define EXEDEXES_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// The five ports must stay in this order to match 0xC000-0xC004: system, player 1, player 2, then
// two switch banks. The third coin input is an impulse, so one press lasts a set length of 8
// however long the key is held. Coin A uses the Coin B codes shifted left by three: 0x06 becomes
// 0x30 for two credits. The defaults make the first bank read 0xDF, as only the Language bit is
// clear, and the second 0xFF.
const InputPortTemplate input_ports_exedexes[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_COIN3 | IPF_IMPULSE | ipf_impulse_length(8)),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),
    EXEDEXES_PLAYER(IPF_PLAYER1),
    EXEDEXES_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x03, 0x03, "Difficulty"),
    choice(0x02, "Easy"),
    choice(0x03, "Normal"),
    choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Lives"),
    choice(0x08, "1"),
    choice(0x04, "2"),
    choice(0x0C, "3"),
    choice(0x00, "5"),
    label(0x10, 0x10, "2 Players Game"),
    choice(0x00, "1 Credit"),
    choice(0x10, "2 Credits"),
    label(0x20, 0x00, "Language"),
    choice(0x00, "English"),
    choice(0x20, "Japanese"),
    label(0x40, 0x40, "Freeze"),
    choice(0x40, "Off"),
    choice(0x00, "On"),
    label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    label(0x07, 0x07, "Coin B"),
    choice(0x00, "4 Coins/1 Credit"),
    choice(0x01, "3 Coins/1 Credit"),
    choice(0x02, "2 Coins/1 Credit"),
    choice(0x07, "1 Coin/1 Credit"),
    choice(0x06, "1 Coin/2 Credits"),
    choice(0x05, "1 Coin/3 Credits"),
    choice(0x04, "1 Coin/4 Credits"),
    choice(0x03, "1 Coin/5 Credits"),
    label(0x38, 0x38, "Coin A"),
    choice(0x00, "4 Coins/1 Credit"),
    choice(0x08, "3 Coins/1 Credit"),
    choice(0x10, "2 Coins/1 Credit"),
    choice(0x38, "1 Coin/1 Credit"),
    choice(0x30, "1 Coin/2 Credits"),
    choice(0x28, "1 Coin/3 Credits"),
    choice(0x20, "1 Coin/4 Credits"),
    choice(0x18, "1 Coin/5 Credits"),
    label(0x40, 0x40, "Allow Continue"),
    choice(0x00, "No"),
    choice(0x40, "Yes"),
    label(0x80, 0x80, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x80, "On"),
    LIST_END,
};

#undef EXEDEXES_PLAYER

MachineDescription machine_exedexes = make_exedexes();

namespace {

// Gives a complete ROM list including its end mark, so nothing may follow it in the array. The
// three program files fill 0x0000-0xBFFF, the ROM range of the main map. GFX5 has no entry in the
// decode table and no dispose flag, so its bytes stay in memory in raw form. The argument must be
// a string literal, as it is joined to each file suffix.
#define EXEDEXES_SET(g)                                                                                       \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x4000, 0),                               \
        ROM_LOAD(g ".81.1", 0x4000, 0x4000, 0), ROM_LOAD(g ".81.2", 0x8000, 0x4000, 0),                        \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x4000, 0),                           \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0),        \
        ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x4000, 0),        \
        ROM_REGION(0x8000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x0000, 0x4000, 0),        \
        ROM_LOAD(g ".8b.1", 0x4000, 0x4000, 0), ROM_REGION(0x8000, MEMREGION_GFX4 | MEMREGION_DISPOSE),        \
        ROM_LOAD(g ".8c.0", 0x0000, 0x4000, 0), ROM_LOAD(g ".8c.1", 0x4000, 0x4000, 0),                        \
        ROM_REGION(0x6000, MEMREGION_GFX5), ROM_LOAD(g ".8d.0", 0x0000, 0x4000, 0),                            \
        ROM_LOAD(g ".8d.1", 0x4000, 0x2000, 0), ROM_REGION(0x0800, MEMREGION_PROMS),                           \
        ROM_LOAD(g ".91.0", 0x0000, 0x0800, 0), ROM_LIST_END()

// The two lists differ only in the prefix of their file names, so every size and offset is shared.
const RomModule rom_exedexes[] = {EXEDEXES_SET("exedexes")};
const RomModule rom_savgbees[] = {EXEDEXES_SET("savgbees")};

#undef EXEDEXES_SET

}  // namespace

// The input list has no cabinet switch, in keeping with the flag that says the game does not flip
// its picture for a cocktail table.
extern const GameEntry driver_exedexes = {"exedexes", &driver_root, "exedexes", "Exed Exes", "1985", "Capcom",
                                          &machine_exedexes, input_ports_exedexes, nullptr, rom_exedexes,
                                          6 | GAME_NO_COCKTAIL_FLIP};
// The licensed set names the first as its parent and shares its machine and inputs; only its
// names, maker and ROM list are its own.
extern const GameEntry driver_savgbees = {"exedexes", &driver_exedexes, "savgbees", "Savage Bees", "1985",
                                          "Capcom (Memetron license)", &machine_exedexes, input_ports_exedexes,
                                          nullptr, rom_savgbees, 6 | GAME_NO_COCKTAIL_FLIP};
