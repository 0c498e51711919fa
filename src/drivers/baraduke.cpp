// Baraduke board: an M6809 main CPU and an HD63701 MCU on the Sky Kid
// board's link (shared RAM with the wavetable sound, inputs multiplexed on
// the MCU's port 1). Game entries, machine descriptions, maps, graphics, ROM
// list and input ports. Only Baraduke comes with a ROM list; Metro-Cross is
// listed and refused at start.
#include "drivers/baraduke.h"

#include <cstdio>

#include "boardlogic/baraduke.h"
#include "boardlogic/namco_mculink.h"
#include "boardlogic/skykid.h"
#include "boardvideo/baraduke.h"
#include "boardvideo/namco_layouts.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/m6800/m6800.h"
#include "drivers/unknown_roms.h"
#include "soundchips/namco.h"
#include "video/gfxdecode.h"

namespace {

// Builds the machines for two games from one set of tables, with an M6809 and an HD63701 that work
// together through shared RAM. The main CPU writes video, scroll and sound data, while the MCU
// reads the multiplexed inputs and reaches the same shared RAM through its link rows. make_machine
// joins the maps, graphics and sound, leaving only the video flags and the drawing function to
// vary. Each input list has two ports of its own and then four common ones, because both games use
// the same input reader. In the maps the first matching row wins, so narrow rows must stand before
// wide ones that contain them.
const ReadRange main_readmem[] = {
    {0x0000, 0x17FF, MAP_RAM},
    {0x1800, 0x1FFF, MAP_RAM},
    {0x2000, 0x3FFF, baraduke_videoram_r},
    {0x4000, 0x40FF, NAMCOS1_wave_ram_r},
    {0x4100, 0x43FF, MAP_RAM},  // the MCU link is the main CPU's own RAM
    {0x4800, 0x4FFF, MAP_RAM},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// The ROM row comes last because it spans 0x6000 to 0xFFFF and so contains the watchdog and scroll
// addresses; placed earlier, it would swallow those writes. Rows with a pointer also tell the
// video code where its RAM starts.
const WriteRange main_writemem[] = {
    {0x0000, 0x17FF, MAP_RAM},
    {0x1800, 0x1FFF, MAP_RAM, &baraduke_spriteram},
    {0x2000, 0x3FFF, baraduke_videoram_w, &baraduke_videoram},
    {0x4000, 0x40FF, NAMCOS1_wave_ram_w},
    {0x4100, 0x43FF, MAP_RAM},
    // Never reached (the rows above take the addresses); it hands over the
    // start of the 1 KB window as the shared-RAM pointer.
    {0x4000, 0x43FF, MAP_RAM, &baraduke_shared_ram},
    {0x4800, 0x4FFF, MAP_RAM, &baraduke_textram},
    {0x8000, 0x8000, watchdog_kick_w},
    {0x8800, 0x8800, MAP_NOP},
    {0xB000, 0xB002, baraduke_scroll0_w},
    {0xB004, 0xB006, baraduke_scroll1_w},
    {0x6000, 0xFFFF, MAP_ROM},
    {},
};

// The two ROM rows match where the ROM list loads the MCU's files, 0x8000 to 0xBFFF and 0xF000 to
// 0xFFFF, with RAM between them at 0xC000.
const ReadRange mcu_readmem[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_r},
    {0x0080, 0x00FF, MAP_RAM},
    {0x1105, 0x1105, baraduke_mcu_counter_r},
    NAMCO_MCU_LINK_READ(MAP_RAM, baraduke_mcu_shared_ram_r),
    {0x8000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC800, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// The single-address rows at 0x8000 and 0x8800 discard writes there, ahead of the ROM row that
// also covers them. The link macro is given the sound code's wave and register pointers, so the
// sound chip shares this memory.
const WriteRange mcu_writemem[] = {
    {0x0000, 0x001F, m6803_on_chip_registers_w},
    {0x0080, 0x00FF, MAP_RAM},
    NAMCO_MCU_LINK_WRITE(&namco_wave_ram_base, &namco_register_base, baraduke_mcu_shared_ram_w),
    {0x8000, 0x8000, MAP_NOP},
    {0x8800, 0x8800, MAP_NOP},
    {0x8000, 0xBFFF, MAP_ROM},
    {0xC000, 0xC800, MAP_RAM},
    {0xF000, 0xFFFF, MAP_ROM},
    {},
};

// Port 1 works in both directions: the MCU first writes it to select a group of inputs, then reads
// it to get that group.
const PortReadRange mcu_readport[] = {{M6803_PORT1, M6803_PORT1, baraduke_input_r}, {}};
const PortWriteRange mcu_writeport[] = {
    {M6803_PORT1, M6803_PORT1, namco_mcu_input_select_w}, {M6803_PORT2, M6803_PORT2, namco_mcu_led_w}, {}};

// Text: 2-bit 8x8 characters, the right nibble pair first.
constexpr GraphicsLayout text = namco_layout(8, 8, 512, 2, NAMCO_PLANES_0_4, NAMCO_SPLIT_X8, NAMCO_ROWS8, 128);
// Tiles: 3-bit 8x8, the high plane from the third tile ROM (one nibble a set).
constexpr GraphicsLayout tile_layout(uint32_t p0, uint32_t p1, uint32_t p2) {
    // The first offset selects the plane in the third tile ROM, the other two the nibbles of the
    // lower ROMs. Offsets are in bits: 262144 is byte 0x8000, where that ROM is loaded.
    const uint32_t planes[3] = {p0, p1, p2};
    return namco_layout(8, 8, 512, 3, planes, NAMCO_PAIR_X8, NAMCO_ROWS16, 128);
}
// A set is 512 tiles of 16 bytes, 0x2000 bytes, so the lower planes advance by 65536 bits from set
// to set. The high plane advances only every second set: sets 1 and 2 share the bytes at 0x8000
// and sets 3 and 4 those at 0xA000, each pair using nibbles 0 and 4.
constexpr GraphicsLayout tiles1 = tile_layout(262144, 0, 4), tiles2 = tile_layout(262148, 65536, 65540),
                         tiles3 = tile_layout(327680, 131072, 131076), tiles4 = tile_layout(327684, 196608, 196612);
// Sprites: 4-bit 16x16, one nibble a pixel.
constexpr GraphicsLayout sprites =
    namco_layout(16, 16, 512, 4, NAMCO_NIBBLE_PLANES, NAMCO_NIBBLE_X16, NAMCO_NIBBLE_Y16, 1024);

// All the graphics start at colour entry 0 and span the same 2048 entries: 512 sets of 4 pens for
// text, 256 of 8 for tiles, 128 of 16 for sprites. The four tile sets keep their order here, since
// drawing code can refer to them only by index.
const GraphicsDecodeEntry gfxdecode[] = {
    {MEMREGION_GFX1, 0, &text, 0, 512},   {MEMREGION_GFX2, 0, &tiles1, 0, 256}, {MEMREGION_GFX2, 0, &tiles2, 0, 256},
    {MEMREGION_GFX2, 0, &tiles3, 0, 256}, {MEMREGION_GFX2, 0, &tiles4, 0, 256}, {MEMREGION_GFX3, 0, &sprites, 0, 128},
    {},
};

const NamcoConfig namco_interface = {24000, 8, 100, -1, 0};

// Takes the two things in which the games differ and fills in the rest the same for both. CPU 0 is
// the main CPU and CPU 1 the MCU, matching the CPU1 and CPU2 regions of the ROM list.
MachineDescription make_machine(uint32_t video_attributes, void (*video_update)(Bitmap*, int32_t)) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6809, 1536000, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_irq, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_HD63701, 1536000, mcu_readmem, mcu_writemem, mcu_readport, mcu_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // Both CPUs run in short turns so that each soon sees what the other wrote to shared RAM. At
    // 1536000 Hz and 60 frames a second a frame has 25600 cycles, so a slice is 256 cycles. Fewer
    // slices would lengthen the delay in every exchange.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 288;
    m.screen_height = 224;
    m.visible_area = {0, 287, 0, 223};
    m.gfxdecodeinfo = gfxdecode;
    m.total_colors = 2048;
    m.color_table_len = 2048 * 4;
    m.vh_init_palette = baraduke_palette_setup;
    m.video_attributes = video_attributes;
    m.vh_start = baraduke_video_start;
    m.vh_update = video_update;
    m.sound[0] = SoundSlot{SOUND_NAMCO, &namco_interface};
    return m;
}

// Stands in for Metro-Cross in its game entry, with the same screen size as the real machine.
MachineDescription machine_baraduke_unknown_roms = make_unknown_roms_machine(288, 224, {0, 287, 0, 223});

}  // namespace

MachineDescription machine_baraduke = make_machine(VIDEO_MODIFIES_PALETTE, baraduke_video_update);
MachineDescription machine_metrocrs = make_machine(0, metrocrs_video_update);

// ---------------------------------------------------------------------------
// Input ports: every bit active high; the MCU's reader inverts.

using namespace port_templates;

// The arguments a to d are the switch values for the four prices, dearest first. The default is 0,
// so one of them must be 0; every use passes it as c, making 1 Coin/1 Credit the default.
#define COINS(name, mask, a, b, c, d)                                                                  \
    label(mask, 0, name), choice(a, "3 Coins/1 Credit"), choice(b, "2 Coins/1 Credit"),                 \
        choice(c, "1 Coin/1 Credit"), choice(d, "1 Coin/2 Credits")
// Fits only switches where the set bit means On. The Demo Sounds switches work the other way round
// and are written out in full.
#define OFF_ON(mask, name, flags) label(mask, 0, name, flags), choice(0, "Off"), choice(mask, "On")
#define UNKNOWN(mask) OFF_ON(mask, "Unknown", 0)
#define SERVICE_MODE label(0x01, 0, "Service Mode"), keys(KEYCODE_F2), choice(0, "Off"), choice(0x01, "On")
// Normal is value 0 and the default, and Very hard is both bits set. With mask 0x0C, easy 0x08 and
// hard 0x04, the four choices cover 0x08, 0x00, 0x04 and 0x0C.
#define DIFFICULTY(mask, easy, hard)                                                                   \
    label(mask, 0, "Difficulty"), choice(easy, "Easy"), choice(0, "Normal"), choice(hard, "Hard"),      \
        choice(mask, "Very hard")
// Opens four ports, so it must follow exactly two others to land on indexes 2 to 5. The last two
// are the players' controls with identical bits, differing only in IPF_PLAYER2.
#define PORTS_2_TO_5                                                                                   \
    PORT_START, UNKNOWN(0x01), UNKNOWN(0x02), label(0x04, 0, "Cabinet"), choice(0, "Upright"),          \
        choice(0x04, "Cocktail"), bit(0x08, 0, IPT_SERVICE), bit(0xF0, 0, IPT_UNUSED), PORT_START,      \
        bit(0x01, 0, IPT_SERVICE1), bit(0x02, 0, IPT_COIN1), bit(0x04, 0, IPT_COIN2),                   \
        bit(0x08, 0, IPT_START1), bit(0x10, 0, IPT_START2), PORT_START, bit(0x01, 0, IPT_JOYSTICK_LEFT), \
        bit(0x02, 0, IPT_JOYSTICK_RIGHT), bit(0x04, 0, IPT_JOYSTICK_DOWN), bit(0x08, 0, IPT_JOYSTICK_UP), \
        bit(0x10, 0, IPT_BUTTON1), PORT_START, bit(0x01, 0, IPT_JOYSTICK_LEFT | IPF_PLAYER2),           \
        bit(0x02, 0, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x04, 0, IPT_JOYSTICK_DOWN | IPF_PLAYER2),  \
        bit(0x08, 0, IPT_JOYSTICK_UP | IPF_PLAYER2), bit(0x10, 0, IPT_BUTTON1 | IPF_PLAYER2)

// Every switch defaults to 0, which here means 3 lives, normal difficulty and demo sounds on. The
// masks in each of the first two ports add up to 0xFF without overlap; keep that when changing a
// switch.
const InputPortTemplate input_ports_baraduke[] = {
    PORT_START,
    SERVICE_MODE,
    label(0x06, 0, "Lives"), choice(0x04, "2"), choice(0x00, "3"), choice(0x02, "4"), choice(0x06, "5"),
    COINS("Coin A", 0x18, 0x18, 0x08, 0x00, 0x10),
    label(0x20, 0, "Demo Sounds"), choice(0x20, "Off"), choice(0, "On"),
    COINS("Coin B", 0xC0, 0xC0, 0x40, 0x00, 0x80),
    PORT_START,
    label(0x03, 0, "Bonus Life"), choice(0x02, "Every 10k"), choice(0x00, "10k and every 20k"),
    choice(0x01, "Every 20k"), choice(0x03, "None"),
    DIFFICULTY(0x0C, 0x08, 0x04),
    OFF_ON(0x10, "Rack test", IPF_CHEAT_ONLY),
    OFF_ON(0x20, "Freeze", 0),
    OFF_ON(0x40, "Allow continue from last level", 0),
    UNKNOWN(0x80),
    PORTS_2_TO_5,
    LIST_END,
};

// Coin A and Difficulty sit on other bits than in Baraduke: with mask 0x06, value 0x02 is 2
// Coins/1 Credit and 0x04 is 1 Coin/2 Credits.
const InputPortTemplate input_ports_metrocrs[] = {
    PORT_START,
    SERVICE_MODE,
    COINS("Coin A", 0x06, 0x06, 0x02, 0x00, 0x04),
    DIFFICULTY(0x18, 0x10, 0x08),
    label(0x20, 0, "Allow Continue"), choice(0x20, "No"), choice(0, "Yes"),
    COINS("Coin B", 0xC0, 0xC0, 0x40, 0x00, 0x80),
    PORT_START,
    label(0x01, 0, "Demo Sounds"), choice(0x01, "Off"), choice(0, "On"),
    OFF_ON(0x02, "Rack test", IPF_CHEAT_ONLY),
    OFF_ON(0x04, "Freeze", 0),
    UNKNOWN(0x08), UNKNOWN(0x10), UNKNOWN(0x20), UNKNOWN(0x40), UNKNOWN(0x80),
    PORTS_2_TO_5,
    LIST_END,
};

#undef COINS
#undef OFF_ON
#undef UNKNOWN
#undef SERVICE_MODE
#undef DIFFICULTY
#undef PORTS_2_TO_5

// ---------------------------------------------------------------------------
// ROM list

namespace {

// Load addresses in the CPU regions are the addresses the CPUs see, so the main program fills
// 0x6000 to 0xFFFF without a gap. Each of the two PROMs has 0x800 bytes, one for each of the 2048
// colours.
const RomModule rom_baraduke[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("prg1.9c", 0x6000, 0x2000, 0xEA2EA790),
    ROM_LOAD("prg2.9a", 0x8000, 0x4000, 0x9A0A9A87),
    ROM_LOAD("prg3.9b", 0xC000, 0x4000, 0x383E5458),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("prg4.3b", 0x8000, 0x4000, 0xABDA0FE7),
    ROM_LOAD("pl1-mcu.bin", 0xF000, 0x1000, 0x6EF08FB3),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ch1.3j", 0x0000, 0x2000, 0x706B7FEE),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ch2.4p", 0x0000, 0x4000, 0xB0BB0710),
    ROM_LOAD("ch3.4n", 0x4000, 0x4000, 0x0D7EBEC9),
    ROM_LOAD("ch4.4m", 0x8000, 0x4000, 0xE5DA0896),
    ROM_REGION(0x10000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("obj1.8k", 0x0000, 0x4000, 0x87A29ACC),
    ROM_LOAD("obj2.8l", 0x4000, 0x4000, 0x72B6D20C),
    ROM_LOAD("obj3.8m", 0x8000, 0x4000, 0x3076AF9C),
    ROM_LOAD("obj4.8n", 0xC000, 0x4000, 0x8B4C09A3),
    ROM_REGION(0x1000, MEMREGION_PROMS),
    ROM_LOAD("prmcolbg.1n", 0x0000, 0x0800, 0x0D78EBC6),
    ROM_LOAD("prmcolr.2m", 0x0800, 0x0800, 0x03F7241F),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_baraduke = {"baraduke", &driver_root, "baraduke", "Baraduke", "1985", "Namco",
                                          &machine_baraduke, input_ports_baraduke, nullptr, rom_baraduke,
                                          GAME_NO_COCKTAIL_FLIP};
// The null ROM list goes together with the substitute machine; machine_metrocrs is not used here.
// The inputs and metrocrs_init are the game's own.
extern const GameEntry driver_metrocrs = {"baraduke", &driver_root, "metrocrs", "Metro-Cross", "1985", "Namco",
                                          &machine_baraduke_unknown_roms, input_ports_metrocrs, metrocrs_init,
                                          nullptr, GAME_NO_COCKTAIL_FLIP};
