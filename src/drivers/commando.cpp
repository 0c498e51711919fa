// The Commando board: a Z80 at 4 MHz taking RST 10h once a frame; a sound
// Z80 at 3 MHz, four interrupts a frame, with two YM2203s, fed through a
// latch. Four sets. No names or checksums are known for the files: each is
// named <game>.<region>.<n> and checked by its length.
#include "drivers/commando.h"

#include "boardvideo/commando.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/capcom_layouts.h"
#include "soundchips/ym2203.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Describes the Commando board to the emulator as data: memory maps, graphics decoding, input
// lists, ROM lists and game entries. The main Z80's writes go through commando_writemem to the
// video handlers and to the sound latch, which the sound Z80 reads at 0x6000 before driving its
// two YM2203s. make_commando ties maps, decoding and sound into one machine, and the four game
// entries share it, differing in ROM files, inputs and init step. The interrupt generator returns
// the opcode the Z80 executes on its interrupt: RST is 0xC7 plus the target, so 0xC7 + 0x10 =
// 0xD7.
int32_t commando_interrupt() { return 0xD7; }

namespace {

// Video, sprite and work RAM are read straight from memory as one range, while writes to parts of
// it go through handlers. Those handlers must therefore store the byte themselves, or the game
// would read back stale data.
const ReadRange commando_readmem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC001, 0xC001, read_input_port_1_r},
    {0xC002, 0xC002, read_input_port_2_r},
    {0xC003, 0xC003, read_input_port_3_r},
    {0xC004, 0xC004, read_input_port_4_r},
    {0xD000, 0xFFFF, MAP_RAM},
    {},
};

// The extra pointers publish each block's address, and for some its length, to the video code.
// Sprite RAM, for example, is 0xFF80 - 0xFE00 = 0x180 bytes, sitting between two stretches of work
// RAM. A moved range moves the pointer with it.
const WriteRange commando_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC800, 0xC800, write_sound_latch1_w},
    {0xC804, 0xC804, commando_flipscreen_w},
    {0xC808, 0xC809, MAP_RAM, &commando_scroll_x},
    {0xC80A, 0xC80B, MAP_RAM, &commando_scroll_y},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xDBFF, commando_bgvideoram_w, &commando_bgvideoram, &commando_bgvideoram_size},
    {0xDC00, 0xDFFF, commando_bgcolorram_w, &commando_bgcolorram},
    {0xE000, 0xFDFF, MAP_RAM},
    {0xFE00, 0xFF7F, commando_spriteram_w, &spriteram, &spriteram_size},
    {0xFF80, 0xFFFF, MAP_RAM},
    {},
};

// 0x6000 is the receiving end of the latch that the main processor writes at 0xC800. Neither map
// has a path back, so the main program gets no reply from the sound side.
const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {},
};

// Each chip takes a pair of addresses, register number first and value second, so the even address
// must be written before the odd one.
const WriteRange sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x8000, 0x8000, YM2203_address_0_w},
    {0x8001, 0x8001, YM2203_data_0_w},
    {0x8002, 0x8002, YM2203_address_1_w},
    {0x8003, 0x8003, YM2203_data_1_w},
    {},
};

constexpr GraphicsLayout char_layout = capcom_layouts::char_layout(1024);
// The second argument is a distance in bits, hence the * 8. 0x8000 bytes is a third of the
// 0x18000-byte region, and 0x18000 / 1024 gives 96 bytes a tile.
constexpr GraphicsLayout tile_layout = capcom_layouts::tile3_layout(1024, 0x8000 * 8);
// Here the distance is half the region: 0xC000 of 0x18000 bytes, or 128 bytes for each of the 768
// sprites. Changing a count or a ROM size means reworking these numbers together.
constexpr GraphicsLayout sprite_layout = capcom_layouts::sprite_layout(768, 0xC000 * 8);

// The last two numbers are the first colour and the number of colour codes. Tiles start at 0,
// sprites at 128 and characters at 192. At 8, 16 and 4 colours a code that is 128 + 64 + 64, which
// exactly fills the 256-entry colour table.
const GraphicsDecodeEntry commando_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 192, 16},
    {MEMREGION_GFX2, 0, &tile_layout, 0, 16},
    {MEMREGION_GFX3, 0, &sprite_layout, 128, 4},
    {},
};

// The chip count has to agree with the _0_ and _1_ handlers in sound_writemem. Both chips run at
// 1.5 MHz, half the sound processor's clock, and at equal levels.
const YM2203Config commando_ym2203_interface = {{2, 1500000, {0x000F000F, 0x000F000F}, {}, {}, {}, {}}, {}};

constexpr MachineDescription make_commando() {
    MachineDescription m;
    // At 60 frames a second this clock allows about 66,666 cycles between interrupts.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, commando_readmem, commando_writemem, nullptr, nullptr, commando_interrupt, 1,
                       nullptr, 0, nullptr};
    // Four interrupts a frame make 240 a second, one every 12,500 cycles at 3 MHz. They come from
    // the frame timing, not from a write to the latch.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Both ends are inclusive: 239 - 16 + 1 = 224 of the 256 lines are shown, with 16 hidden at
    // the top and 16 at the bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = commando_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    m.vh_init_palette = commando_palette_from_prom;
    m.video_attributes = VIDEO_DRAW_AT_VBLANK_END;
    m.vh_start = commando_video_start;
    m.vh_stop = commando_video_stop;
    m.vh_update = commando_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM2203, &commando_ym2203_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t NO_INPUT = IPT_UNUSED | IPF_IGNORED;

// Inputs are active low: the default equals the mask, so a released switch reads 1. With right and
// button 1 held the port reads 0xFF - 0x11 = 0xEE. The player flag is ORed into each control to
// tell the two ports apart.
#define COMMANDO_PLAYER(p)                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, NO_INPUT),         \
        bit(0x80, 0x80, NO_INPUT)

// The order of the PORT_START groups fixes the port numbers that the read map uses: 0 for coins
// and starts, 1 and 2 for the players, 3 for the first switch bank. As an example, 0x55 in port 3
// selects stage 3, two lives, two coins a credit on Coin A and two credits a coin on Coin B.
#define COMMANDO_PORTS_0_3                                                                                    \
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, NO_INPUT),          \
        bit(0x08, 0x08, NO_INPUT), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),                 \
        bit(0x40, 0x40, IPT_COIN1), bit(0x80, 0x80, IPT_COIN2), COMMANDO_PLAYER(IPF_PLAYER1),                  \
        COMMANDO_PLAYER(IPF_PLAYER2), PORT_START, label(0x03, 0x03, "Starting Stage"), choice(0x03, "1"),      \
        choice(0x01, "3"), choice(0x02, "5"), choice(0x00, "7"), label(0x0C, 0x0C, "Lives"), choice(0x04, "2"), \
        choice(0x0C, "3"), choice(0x08, "4"), choice(0x00, "5"), label(0x30, 0x30, "Coin A"),                  \
        choice(0x00, "4 Coins/1 Credit"), choice(0x20, "3 Coins/1 Credit"), choice(0x10, "2 Coins/1 Credit"),  \
        choice(0x30, "1 Coin/1 Credit"), label(0xC0, 0xC0, "Coin B"), choice(0x00, "2 Coins/1 Credit"),        \
        choice(0xC0, "1 Coin/1 Credit"), choice(0x40, "1 Coin/2 Credits"), choice(0x80, "1 Coin/3 Credits")

// Supplies only the upper four bits of port 4 and closes the list, so it must come last, after the
// list's own entries for bits 0 to 3.
#define COMMANDO_PORT_4_END                                                                                   \
    label(0x10, 0x10, "Difficulty"), choice(0x10, "Normal"), choice(0x00, "Difficult"),                       \
        label(0x20, 0x00, "Flip Screen"), choice(0x00, "Off"), choice(0x20, "On"), label(0xC0, 0x00, "Cabinet"), \
        choice(0x00, "Upright One Player"), choice(0x40, "Upright Two Players"), choice(0xC0, "Cocktail"), LIST_END

}  // namespace

// Used by three of the four sets. The defaults of port 4 add up to 0x07 + 0x08 + 0x10 = 0x1F.
const InputPortTemplate input_ports_commando[] = {
    COMMANDO_PORTS_0_3,
    PORT_START,
    label(0x07, 0x07, "Bonus Life"),
    choice(0x04, "40000 50000"),
    choice(0x07, "10000 500000"),
    choice(0x03, "10000 600000"),
    choice(0x05, "20000 600000"),
    choice(0x01, "20000 700000"),
    choice(0x06, "30000 700000"),
    choice(0x02, "30000 800000"),
    choice(0x00, "None"),
    label(0x08, 0x08, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x08, "On"),
    COMMANDO_PORT_4_END,
};

// Bit 3 is a service switch here instead of demo sounds, toggled by F2 and on when the bit is 0.
// The bonus codes also stand for other scores than in the list above, so the two tables can't be
// merged.
const InputPortTemplate input_ports_commandu[] = {
    COMMANDO_PORTS_0_3,
    PORT_START,
    label(0x07, 0x07, "Bonus Life"),
    choice(0x07, "10000 50000"),
    choice(0x03, "10000 60000"),
    choice(0x05, "20000 60000"),
    choice(0x01, "20000 70000"),
    choice(0x06, "30000 70000"),
    choice(0x02, "30000 80000"),
    choice(0x04, "40000 100000"),
    choice(0x00, "None"),
    label(0x08, 0x08, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    COMMANDO_PORT_4_END,
};

#undef COMMANDO_PLAYER
#undef COMMANDO_PORTS_0_3
#undef COMMANDO_PORT_4_END

MachineDescription machine_commando = make_commando();

namespace {

// The set name is joined to each suffix by literal concatenation, so g must be a string literal.
// Program files fill 0x0000 to 0xBFFF, as the main map expects. Two tile files make each 0x8000
// step and three sprite files each 0xC000 step of the layouts, so their order matters.
#define COMMANDO_SET(g)                                                                                       \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x8000, 0),                               \
        ROM_LOAD(g ".81.1", 0x8000, 0x4000, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                           \
        ROM_LOAD(g ".82.0", 0x0000, 0x4000, 0), ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE),        \
        ROM_LOAD(g ".89.0", 0x0000, 0x4000, 0), ROM_REGION(0x18000, MEMREGION_GFX2 | MEMREGION_DISPOSE),       \
        ROM_LOAD(g ".8a.0", 0x00000, 0x4000, 0), ROM_LOAD(g ".8a.1", 0x04000, 0x4000, 0),                      \
        ROM_LOAD(g ".8a.2", 0x08000, 0x4000, 0), ROM_LOAD(g ".8a.3", 0x0C000, 0x4000, 0),                      \
        ROM_LOAD(g ".8a.4", 0x10000, 0x4000, 0), ROM_LOAD(g ".8a.5", 0x14000, 0x4000, 0),                      \
        ROM_REGION(0x18000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x00000, 0x4000, 0),      \
        ROM_LOAD(g ".8b.1", 0x04000, 0x4000, 0), ROM_LOAD(g ".8b.2", 0x08000, 0x4000, 0),                      \
        ROM_LOAD(g ".8b.3", 0x0C000, 0x4000, 0), ROM_LOAD(g ".8b.4", 0x10000, 0x4000, 0),                      \
        ROM_LOAD(g ".8b.5", 0x14000, 0x4000, 0), ROM_REGION(0x0600, MEMREGION_PROMS),                          \
        ROM_LOAD(g ".91.0", 0x0000, 0x0600, 0), ROM_LIST_END()

const RomModule rom_commando[] = {COMMANDO_SET("commando")};
const RomModule rom_commandu[] = {COMMANDO_SET("commandu")};
const RomModule rom_commandj[] = {COMMANDO_SET("commandj")};
const RomModule rom_spaceinv[] = {COMMANDO_SET("spaceinv")};

#undef COMMANDO_SET

}  // namespace

// A const object at namespace scope is local to its file by default; extern makes the entry
// visible to others.
extern const GameEntry driver_commando = {"commando", &driver_root, "commando", "Commando (World)", "1985", "Capcom",
                                          &machine_commando, input_ports_commando, commando_init, rom_commando, 5};
extern const GameEntry driver_commandu = {"commando", &driver_commando, "commandu", "Commando (US)", "1985",
                                          "Capcom (Data East USA license)", &machine_commando, input_ports_commandu,
                                          commando_init, rom_commandu, 5};
extern const GameEntry driver_commandj = {"commando", &driver_commando, "commandj", "Senjo no Ookami", "1985",
                                          "Capcom", &machine_commando, input_ports_commando, commando_init,
                                          rom_commandj, 5};
// Passes no init function, unlike the other three sets, so commando_init isn't run for it.
extern const GameEntry driver_spaceinv = {"commando", &driver_commando, "spaceinv", "Space Invasion", "1985",
                                          "bootleg", &machine_commando, input_ports_commando, nullptr, rom_spaceinv, 5};
