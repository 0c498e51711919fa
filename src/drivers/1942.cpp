// The 1942 board: a Z80 at 4 MHz with a 16 KB program window over three
// banked pages, interrupted with RST 08h and RST 10h each frame; a sound Z80
// at 3 MHz with two AY-3-8910s, interrupted four times a frame and fed
// through a latch. Game entries, machine, maps, graphics layouts, ROM lists
// and input ports. No names or checksums are known for the files: each is
// named <game>.<region>.<n> and checked by its length.
#include "drivers/1942.h"

#include "boardvideo/1942.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/capcom_layouts.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Builds the 1942 board from constant tables and a few handlers. Each game entry at the end points
// to the shared machine, the shared input list and its own ROM list; the machine points to the
// memory maps, and these route CPU accesses to input ports, sound latch, bank switch and video
// code. This function returns the opcode the main Z80 executes on an interrupt, 0xCF for RST 08h
// and 0xD7 for RST 10h. make_1942 asks for two interrupts a frame, so loop index 1 gives 0xCF and
// index 0 gives 0xD7.
int32_t c1942_interrupt() { return interrupt_loop_index() != 0 ? 0xCF : 0xD7; }

// The low two bits of the byte written to 0xC806 pick the 16 KB page seen at 0x8000-0xBFFF; the
// other bits are ignored. Data 2 gives 0x10000 + 2 * 0x4000 = 0x18000.
void c1942_bankswitch_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t at = 0x10000 + static_cast<int32_t>(data & 3) * 0x4000;
    // The end of the page is tested, not its start. Page 3 would need bytes up to 0x20000, but the
    // region C1942_SET declares is 0x1C000 long, so it takes the path below, as does a null
    // region.
    if (rom && at + 0x4000 <= memory_region_size(MEMREGION_CPU1)) {
        set_memory_bank(1, rom + at);
        return;
    }
    // An empty socket: the 0xFF page.
    logerror("1942: bank %u lies past the program ROM\n", data & 3);
    set_memory_bank(1, memory_ff_page(0x4000));
}

namespace {

// The five input handlers follow the order of the PORT_START entries in input_ports_1942:
// reordering the ports there changes what the game reads here. The empty entry ends the list.
const ReadRange c1942_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC001, 0xC001, read_input_port_1_r},
    {0xC002, 0xC002, read_input_port_2_r},
    {0xC003, 0xC003, read_input_port_3_r},
    {0xC004, 0xC004, read_input_port_4_r},
    {0xD000, 0xDBFF, MAP_RAM},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

// Entries with a pointer tie the range to a variable the video code works from, such as
// c1942_scroll or spriteram. The bank switch at 0xC806 decides what the read map shows through
// MAP_BANK1.
const WriteRange c1942_writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC800, 0xC800, write_sound_latch1_w},
    {0xC802, 0xC803, MAP_RAM, &c1942_scroll},
    {0xC804, 0xC804, c1942_flipscreen_w},
    {0xC805, 0xC805, c1942_palette_bank_w},
    {0xC806, 0xC806, c1942_bankswitch_w},
    {0xCC00, 0xCC7F, MAP_RAM, &spriteram, &spriteram_size},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xDBFF, c1942_bgvideoram_w, &c1942_bgvideoram, &c1942_bgvideoram_size},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

// The latch read at 0x6000 is the one the main CPU writes at 0xC800, the only link between the two
// CPUs in these maps.
const ReadRange sound_readmem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {},
};

// Each AY-3-8910 has an address port at the even location and a data port at the odd one; the
// chips sit at 0x8000 and 0xC000.
const WriteRange sound_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x8000, 0x8000, AY8910_address_0_w},
    {0x8001, 0x8001, AY8910_data_0_w},
    {0xC000, 0xC000, AY8910_address_1_w},
    {0xC001, 0xC001, AY8910_data_1_w},
    {},
};

// 512 characters in the 0x2000 bytes of GFX1 leave 16 bytes for each.
constexpr GraphicsLayout char_layout = capcom_layouts::char_layout(512);
// The second argument counts bits: 0x4000 bytes, a third of the 0xC000-byte GFX2 region. It must
// change with the region's size in C1942_SET.
constexpr GraphicsLayout tile_layout = capcom_layouts::tile3_layout(512, 0x4000 * 8);
// Here the distance is 0x8000 bytes, half of the 0x10000-byte GFX3 region.
constexpr GraphicsLayout sprite_layout = capcom_layouts::sprite_layout(512, 0x8000 * 8);

// The colour ranges follow each other without a gap: 64 codes of 4 pens fill 0-255, 128 codes of 8
// pens fill 256-1279, and 16 codes of 16 pens fill 1280-1535. That total is the color_table_len of
// 1536 set in make_1942.
const GraphicsDecodeEntry c1942_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64},
    {MEMREGION_GFX2, 0, &tile_layout, 256, 128},
    {MEMREGION_GFX3, 0, &sprite_layout, 1280, 16},
    {},
};

const AY8910Config c1942_ay8910_interface = {2, 1500000, {25, 25}, {}, {}, {}, {}};

constexpr MachineDescription make_1942() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, c1942_readmem, c1942_writemem, nullptr, nullptr, c1942_interrupt, 2,
                       nullptr, 0, nullptr};
    // Four interrupts a frame at 60 frames a second run the sound program's timing at 240 Hz.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 4, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = c1942_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 1536;
    m.vh_init_palette = c1942_palette_from_prom;
    m.vh_start = c1942_video_start;
    m.vh_stop = c1942_video_stop;
    m.vh_update = c1942_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &c1942_ay8910_interface};
    return m;
}

using namespace port_templates;

#define C1942_PLAYER(p)                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

#define C1942_COINS                                                                                           \
    choice(0x01, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), choice(0x04, "2 Coins/1 Credit"),      \
        choice(0x07, "1 Coin/1 Credit"), choice(0x03, "2 Coins/3 Credits"), choice(0x06, "1 Coin/2 Credits"),  \
        choice(0x05, "1 Coin/4 Credits"), choice(0x00, "Free Play")

}  // namespace

// Port order is the contract with c1942_readmem: system inputs, player 1, player 2, then the two
// DIP switch banks. Inputs are active low, so an idle bit reads 1. The defaults of the first bank
// add up to 0x07 + 0x00 + 0x30 + 0xC0 = 0xF7, with only the cabinet bit clear; those of the second
// give 0xFF.
const InputPortTemplate input_ports_1942[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_COIN3),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),
    C1942_PLAYER(IPF_PLAYER1),
    C1942_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x07, 0x07, "Coin A"),
    C1942_COINS,
    label(0x08, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x08, "Cocktail"),
    label(0x30, 0x30, "Bonus Life"),
    choice(0x30, "20000 80000"),
    choice(0x20, "20000 100000"),
    choice(0x10, "30000 80000"),
    choice(0x00, "30000 100000"),
    label(0xC0, 0xC0, "Lives"),
    choice(0x80, "1"),
    choice(0x40, "2"),
    choice(0xC0, "3"),
    choice(0x00, "5"),

    PORT_START,
    label(0x07, 0x07, "Coin B"),
    C1942_COINS,
    label(0x08, 0x08, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x10, 0x10, "Flip Screen"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x60, 0x60, "Difficulty"),
    choice(0x40, "Easy"),
    choice(0x60, "Normal"),
    choice(0x20, "Hard"),
    choice(0x00, "Hardest"),
    label(0x80, 0x80, "Freeze"),
    choice(0x80, "Off"),
    choice(0x00, "On"),
    LIST_END,
};

#undef C1942_PLAYER
#undef C1942_COINS

MachineDescription machine_1942 = make_1942();

namespace {

// The program's fixed 32 KB, then the banked pages (the middle one 8 KB).
#define C1942_SET(g)                                                                                          \
    ROM_REGION(0x1C000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x4000, 0),                              \
        ROM_LOAD(g ".81.1", 0x04000, 0x4000, 0), ROM_LOAD(g ".81.2", 0x10000, 0x4000, 0),                      \
        ROM_LOAD(g ".81.3", 0x14000, 0x2000, 0), ROM_LOAD(g ".81.4", 0x18000, 0x4000, 0),                      \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x4000, 0),                           \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0),        \
        ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x2000, 0),        \
        ROM_LOAD(g ".8a.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".8a.2", 0x4000, 0x2000, 0),                        \
        ROM_LOAD(g ".8a.3", 0x6000, 0x2000, 0), ROM_LOAD(g ".8a.4", 0x8000, 0x2000, 0),                        \
        ROM_LOAD(g ".8a.5", 0xA000, 0x2000, 0), ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),       \
        ROM_LOAD(g ".8b.0", 0x0000, 0x4000, 0), ROM_LOAD(g ".8b.1", 0x4000, 0x4000, 0),                        \
        ROM_LOAD(g ".8b.2", 0x8000, 0x4000, 0), ROM_LOAD(g ".8b.3", 0xC000, 0x4000, 0),                        \
        ROM_REGION(0x0600, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0600, 0), ROM_LIST_END()

// The macro argument is joined to each suffix as adjacent string literals, so the first file here
// is "1942.81.0". The three sets share one layout and differ only in this prefix.
const RomModule rom_1942[] = {C1942_SET("1942")};
const RomModule rom_1942a[] = {C1942_SET("1942a")};
const RomModule rom_1942b[] = {C1942_SET("1942b")};

#undef C1942_SET

}  // namespace

// A const object at namespace scope is local to its source file unless declared extern, which is
// why the keyword stands on a definition. The null field means there is no per-game init function.
extern const GameEntry driver_1942 = {"1942", &driver_root, "1942", "1942 (set 1)", "1984", "Capcom", &machine_1942,
                                      input_ports_1942, nullptr, rom_1942, 6};
// The parent is driver_1942 instead of driver_root, which marks this set as a clone. It still has
// its own complete ROM list.
extern const GameEntry driver_1942a = {"1942", &driver_1942, "1942a", "1942 (set 2)", "1984", "Capcom",
                                       &machine_1942, input_ports_1942, nullptr, rom_1942a, 6};
extern const GameEntry driver_1942b = {"1942", &driver_1942, "1942b", "1942 (set 3)", "1984", "Capcom",
                                       &machine_1942, input_ports_1942, nullptr, rom_1942b, 6};
