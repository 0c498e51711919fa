// The Vulgus board: a Z80 at 4 MHz with a 40 KB program, interrupted with
// RST 08h and RST 10h each frame; a sound Z80 at 3 MHz, eight interrupts a
// frame, with two AY-3-8910s, fed through a latch. Three sets. No names or
// checksums are known for the files: each is named <game>.<region>.<n> and
// checked by its length.
#include "drivers/vulgus.h"

#include "boardvideo/vulgus.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/1942.h"
#include "drivers/capcom_layouts.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Tables and one small handler describe the board, from address maps to game entries. The main Z80
// stores a byte at 0xC800 that the sound Z80 reads at 0x6000 before it drives the two sound chips.
// make_vulgus joins the maps, layouts and video callbacks into one machine, which the three game
// entries share along with one input list, each adding its own ROM list. The handler splits a byte
// written to 0xC804 between two coin meters: 0x03 passes 1 to meter 0 and 2 to meter 1, because
// the second bit is masked but not shifted down.
void vulgus_coin_counters_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
}

namespace {

// Reads see 0xD000-0xEFFF as one block of RAM, although the write map divides the same range into
// video pages and work RAM. The empty entry ends the list.
const ReadRange vulgus_readmem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xC000, 0xC000, read_input_port_0_r},
    {0xC001, 0xC001, read_input_port_1_r},
    {0xC002, 0xC002, read_input_port_2_r},
    {0xC003, 0xC003, read_input_port_3_r},
    {0xC004, 0xC004, read_input_port_4_r},
    {0xD000, 0xEFFF, MAP_RAM},
    {},
};

// The range 0xD000-0xDFFF is four pages of 0x400 bytes, each with its own write handler, so a
// change to video memory passes through the video code. The scroll, sprite and video entries also
// name the pointers through which that code reaches the memory.
const WriteRange vulgus_writemem[] = {
    {0x0000, 0x9FFF, MAP_ROM},
    {0xC800, 0xC800, write_sound_latch1_w},
    {0xC802, 0xC803, MAP_RAM, &vulgus_scroll_low},
    {0xC804, 0xC804, vulgus_coin_counters_w},
    {0xC805, 0xC805, vulgus_palette_bank_w},
    {0xC902, 0xC903, MAP_RAM, &vulgus_scroll_high},
    {0xCC00, 0xCC7F, MAP_RAM, &spriteram, &spriteram_size},
    {0xD000, 0xD3FF, generic_videoram_w, &videoram, &videoram_size},
    {0xD400, 0xD7FF, generic_colorram_w, &colorram},
    {0xD800, 0xDBFF, vulgus_bgvideoram_w, &vulgus_bgvideoram, &vulgus_bgvideoram_size},
    {0xDC00, 0xDFFF, vulgus_bgcolorram_w, &vulgus_bgcolorram},
    {0xE000, 0xEFFF, MAP_RAM},
    {},
};

const ReadRange sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x6000, 0x6000, read_sound_latch1_r},
    {},
};

// Each sound chip has an address port and a data port side by side: the program selects a register
// with the first, then writes its value with the second.
const WriteRange sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x4000, 0x47FF, MAP_RAM},
    {0x8000, 0x8000, AY8910_address_0_w},
    {0x8001, 0x8001, AY8910_data_0_w},
    {0xC000, 0xC000, AY8910_address_1_w},
    {0xC001, 0xC001, AY8910_data_1_w},
    {},
};

// 512 characters share the 0x2000-byte GFX1 region, which leaves 16 bytes for each.
constexpr GraphicsLayout char_layout = capcom_layouts::char_layout(512);
// Layout offsets count bits, hence the factor 8. 0x4000 bytes is a third of the 0xC000-byte GFX2
// region, so each of the 512 tiles has 32 bytes in every third.
constexpr GraphicsLayout tile_layout = capcom_layouts::tile3_layout(512, 0x4000 * 8);
// Here 0x4000 bytes is half of the 0x8000-byte GFX3 region, which gives each of the 256 sprites 64
// bytes in either half.
constexpr GraphicsLayout sprite_layout = capcom_layouts::sprite_layout(256, 0x4000 * 8);

// The last two numbers are the first colour table entry and the count of colour codes. Characters
// take 64 x 4 entries from 0, sprites 16 x 16 from 256 and tiles 128 x 8 from 512, so the ranges
// meet without overlap and end at 1536, the color_table_len set below.
const GraphicsDecodeEntry vulgus_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &char_layout, 0, 64},
    {MEMREGION_GFX2, 0, &tile_layout, 512, 128},
    {MEMREGION_GFX3, 0, &sprite_layout, 256, 16},
    {},
};

// The leading 2 is the number of chips and has to agree with the two register pairs in
// sound_writemem.
const AY8910Config vulgus_ay8910_interface = {2, 1500000, {25, 25}, {}, {}, {}, {}};

constexpr MachineDescription make_vulgus() {
    MachineDescription m;
    // Two interrupts in each of 60 frames make 120 a second, on average one per 33,333 cycles of
    // the 4 MHz clock.
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, vulgus_readmem, vulgus_writemem, nullptr, nullptr, c1942_interrupt, 2,
                       nullptr, 0, nullptr};
    // Eight interrupts a frame come to 480 a second, or 6,250 cycles of the 3 MHz clock for each,
    // so changing the frame rate also changes the pace of the sound program.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3000000, sound_readmem, sound_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 8, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = vulgus_gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 1536;
    m.vh_init_palette = vulgus_palette_from_prom;
    m.vh_start = vulgus_video_start;
    m.vh_stop = vulgus_video_stop;
    m.vh_update = vulgus_draw_screen;
    m.sound[0] = SoundSlot{SOUND_AY8910, &vulgus_ay8910_interface};
    return m;
}

using namespace port_templates;

// The default of each bit equals its mask, so an idle control reads 1 and a pressed one reads 0.
// The player flag is merged into the control types, and the text ends without a comma because the
// list that uses it supplies one.
#define VULGUS_PLAYER(p)                                                                                      \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p),              \
        bit(0x04, 0x04, IPT_JOYSTICK_DOWN | p), bit(0x08, 0x08, IPT_JOYSTICK_UP | p),                          \
        bit(0x10, 0x10, IPT_BUTTON1 | p), bit(0x20, 0x20, IPT_BUTTON2 | p), bit(0x40, 0x40, IPT_UNKNOWN),      \
        bit(0x80, 0x80, IPT_UNKNOWN)

}  // namespace

// Each PORT_START opens the next port number, and the read map ties ports 0 to 4 to 0xC000-0xC004,
// so inserting or moving one shifts every port after it. With the default settings port 3 reads
// 0xFF and port 4 reads 0x7F, the clear top bit being the upright cabinet.
const InputPortTemplate input_ports_vulgus[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_START1),
    bit(0x02, 0x02, IPT_START2),
    bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_UNKNOWN),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_COIN2),
    bit(0x80, 0x80, IPT_COIN1),
    VULGUS_PLAYER(IPF_PLAYER1),
    VULGUS_PLAYER(IPF_PLAYER2),

    PORT_START,
    label(0x03, 0x03, "Lives"),
    choice(0x01, "1"),
    choice(0x02, "2"),
    choice(0x03, "3"),
    choice(0x00, "5"),
    label(0x1C, 0x1C, "Coin B"),
    choice(0x10, "5 Coins/1 Credit"),
    choice(0x08, "4 Coins/1 Credit"),
    choice(0x18, "3 Coins/1 Credit"),
    choice(0x04, "2 Coins/1 Credit"),
    choice(0x1C, "1 Coin/1 Credit"),
    choice(0x0C, "1 Coin/2 Credits"),
    choice(0x14, "1 Coin/3 Credits"),
    label(0xE0, 0xE0, "Coin A"),
    choice(0x80, "5 Coins/1 Credit"),
    choice(0x40, "4 Coins/1 Credit"),
    choice(0xC0, "3 Coins/1 Credit"),
    choice(0x20, "2 Coins/1 Credit"),
    choice(0xE0, "1 Coin/1 Credit"),
    choice(0x60, "1 Coin/2 Credits"),
    choice(0xA0, "1 Coin/3 Credits"),
    choice(0x00, "Free Play"),

    PORT_START,
    label(0x03, 0x03, "Difficulty?"),
    choice(0x02, "Easy?"),
    choice(0x03, "Normal?"),
    choice(0x01, "Hard?"),
    choice(0x00, "Hardest?"),
    label(0x04, 0x04, "Demo Music"),
    choice(0x00, "Off"),
    choice(0x04, "On"),
    label(0x08, 0x08, "Demo Sounds"),
    choice(0x00, "Off"),
    choice(0x08, "On"),
    label(0x70, 0x70, "Bonus Life"),
    choice(0x30, "10000 50000"),
    choice(0x50, "10000 60000"),
    choice(0x10, "10000 70000"),
    choice(0x70, "20000 60000"),
    choice(0x60, "20000 70000"),
    choice(0x20, "20000 80000"),
    choice(0x40, "30000 70000"),
    choice(0x00, "None"),
    label(0x80, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x80, "Cocktail"),
    LIST_END,
};

#undef VULGUS_PLAYER

MachineDescription machine_vulgus = make_vulgus();

namespace {

// The argument must be a string literal, since it is joined to each suffix: "vulgus2" gives
// "vulgus2.81.0". Five program files of 0x2000 bytes fill exactly the 0xA000 bytes mapped as ROM,
// and the GFX2 and GFX3 files go in pairs, two to each 0x4000-byte part that the layouts expect.
#define VULGUS_SET(g)                                                                                         \
    ROM_REGION(0x1C000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x0000, 0x2000, 0),                               \
        ROM_LOAD(g ".81.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".81.2", 0x4000, 0x2000, 0),                        \
        ROM_LOAD(g ".81.3", 0x6000, 0x2000, 0), ROM_LOAD(g ".81.4", 0x8000, 0x2000, 0),                        \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(g ".82.0", 0x0000, 0x2000, 0),                           \
        ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0),        \
        ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x2000, 0),        \
        ROM_LOAD(g ".8a.1", 0x2000, 0x2000, 0), ROM_LOAD(g ".8a.2", 0x4000, 0x2000, 0),                        \
        ROM_LOAD(g ".8a.3", 0x6000, 0x2000, 0), ROM_LOAD(g ".8a.4", 0x8000, 0x2000, 0),                        \
        ROM_LOAD(g ".8a.5", 0xA000, 0x2000, 0), ROM_REGION(0x8000, MEMREGION_GFX3 | MEMREGION_DISPOSE),        \
        ROM_LOAD(g ".8b.0", 0x0000, 0x2000, 0), ROM_LOAD(g ".8b.1", 0x2000, 0x2000, 0),                        \
        ROM_LOAD(g ".8b.2", 0x4000, 0x2000, 0), ROM_LOAD(g ".8b.3", 0x6000, 0x2000, 0),                        \
        ROM_REGION(0x0600, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x0000, 0x0600, 0), ROM_LIST_END()

const RomModule rom_vulgus[] = {VULGUS_SET("vulgus")};
const RomModule rom_vulgus2[] = {VULGUS_SET("vulgus2")};
const RomModule rom_vulgusj[] = {VULGUS_SET("vulgusj")};

#undef VULGUS_SET

}  // namespace

// A const object at namespace scope is local to its file by default, so extern is needed to let
// other files link to the entry.
extern const GameEntry driver_vulgus = {"vulgus", &driver_root, "vulgus", "Vulgus (set 1)", "1984", "Capcom",
                                        &machine_vulgus, input_ports_vulgus, nullptr, rom_vulgus,
                                        6 | GAME_NO_COCKTAIL_FLIP};
// The clones name driver_vulgus as their parent, so it has to be declared above them.
extern const GameEntry driver_vulgus2 = {"vulgus", &driver_vulgus, "vulgus2", "Vulgus (set 2)", "1984", "Capcom",
                                         &machine_vulgus, input_ports_vulgus, nullptr, rom_vulgus2,
                                         6 | GAME_NO_COCKTAIL_FLIP};
extern const GameEntry driver_vulgusj = {"vulgus", &driver_vulgus, "vulgusj", "Vulgus (Japan?)", "1984", "Capcom",
                                         &machine_vulgus, input_ports_vulgus, nullptr, rom_vulgusj,
                                         6 | GAME_NO_COCKTAIL_FLIP};
