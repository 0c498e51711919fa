// Battlantis board: the main HD6309 at 3 MHz with 32 KB of fixed program
// ROM and four 16 KB banks at 0x4000, no work RAM of its own (only the
// chips' RAM), and a sound Z80 at 3.58 MHz with two YM3812s. The same board
// runs The Hustler. No checksums are known for these files; the loader
// checks names and lengths.
#include "drivers/battlnts.h"

#include "boardvideo/battlnts.h"
#include "boardvideo/k007342.h"
#include "boardvideo/k007420.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/konami_coins.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

// Describes a board where an HD6309 runs the game and a Z80 plays the sound, and supplies the
// bank, sound and interrupt handlers its tables need. The main CPU writes a command to the latch
// at 0x2E14 and then touches 0x2E18, which interrupts the Z80 so that it can fetch the command at
// 0xE000. Writes to 0x2E08 choose which 16 KB of the program ROM show at 0x4000 and drive the coin
// meters. One machine description serves four game entries, which differ in ROM lists and, for The
// Hustler, in the input list.
void battlnts_bankswitch_w(uint32_t, uint32_t data) {
    uint8_t* m = memory_region_base(MEMREGION_CPU1);
    // Bits 6 and 7 pick the bank, counted from 0x10000 where the second program ROM is loaded. For
    // example, 0x80 gives bank 2, at 0x18000.
    const uint32_t at = 0x10000 + ((data >> 6) & 3) * 0x4000;
    // A bank that would run past the region is refused and the earlier one stays mapped. Bank 3
    // ends at 0x20000, exactly the region's size.
    if (m && memory_region_size(MEMREGION_CPU1) >= static_cast<int32_t>(at + 0x4000)) set_memory_bank(1, m + at);
    // The meters share the register with the bank bits, so each bank switch also sets them; a
    // program has to keep bits 4 and 5 as it wants them. The values passed are 0x10 or 0x20, not
    // 1.
    coin_meter_w(0, data & 0x10);
    coin_meter_w(1, data & 0x20);
}

// The value written is ignored, as the write itself is the signal. 0xFF is the byte the Z80 sees
// on its bus; taken as an opcode in interrupt mode 0 it is RST 38h, the address mode 1 uses too.
void battlnts_sound_irq_w(uint32_t, uint32_t) { raise_cpu_interrupt(1, 0xFF); }

// Called once a frame. The K007342 decides whether the frame interrupts the main CPU at all.
int32_t battlnts_interrupt() { return K007342_irq_enabled() ? 1 : interrupt_gen_none(); }

namespace {

// The port numbers do not follow the addresses. 0x2E00 gives the coin switches (port 0), 0x2E01
// player 2 (port 4), 0x2E02 player 1 (port 3), 0x2E03 coins and starts (port 2) and 0x2E04 the
// lives switches (port 1). Reordering the input lists would break this.
const ReadRange battlnts_readmem[] = {
    {0x0000, 0x1FFF, K007342_ram_r},
    {0x2000, 0x21FF, K007420_ram_r},
    {0x2200, 0x23FF, K007342_scroll_ram_r},
    {0x2400, 0x24FF, read_palette_ram_r},
    {0x2E00, 0x2E00, read_input_port_0_r},
    {0x2E01, 0x2E01, read_input_port_4_r},
    {0x2E02, 0x2E02, read_input_port_3_r},
    {0x2E03, 0x2E03, read_input_port_2_r},
    {0x2E04, 0x2E04, read_input_port_1_r},
    {0x4000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// The palette range is 256 bytes, two for each of the machine's 128 colours. No range is plain
// RAM: what the program stores goes through the K007342, K007420 or palette handlers.
const WriteRange battlnts_writemem[] = {
    {0x0000, 0x1FFF, K007342_ram_w},
    {0x2000, 0x21FF, K007420_ram_w},
    {0x2200, 0x23FF, K007342_scroll_ram_w},
    {0x2400, 0x24FF, palette_ram_xbgr555_be_w, &palette_ram},
    {0x2600, 0x2607, K007342_register_w},
    {0x2E08, 0x2E08, battlnts_bankswitch_w},
    {0x2E0C, 0x2E0C, battlnts_spritebank_w},
    {0x2E10, 0x2E10, watchdog_kick_w},
    {0x2E14, 0x2E14, write_sound_latch1_w},
    {0x2E18, 0x2E18, battlnts_sound_irq_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Each sound chip is polled for status at the same address that takes its register number on
// writes.
const ReadRange battlnts_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, YM3812_status_0_r},
    {0xC000, 0xC000, YM3812_status_1_r},
    {0xE000, 0xE000, read_sound_latch1_r},
    {},
};

// A chip has a pair of addresses: the even one selects a register and the odd one writes its data,
// so the even write has to come first.
const WriteRange battlnts_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0xA000, 0xA000, YM3812_address_0_w},
    {0xA001, 0xA001, YM3812_data_0_w},
    {0xC000, 0xC000, YM3812_address_1_w},
    {0xC001, 0xC001, YM3812_data_1_w},
    {},
};

// Both layouts pack four planes into each 4-bit pixel, 32 bits a row and 32 bytes a character.
// 8192 characters fill the 0x40000-byte region exactly. Tiles and sprites differ just in the order
// of pixels.
constexpr GraphicsLayout make_layout(bool tiles) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 8192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // Tiles have the two bytes of each 16-bit pair swapped: pixel 0 is at bit 8 and pixel 2 at bit
    // 0. Sprites go straight through, with pixel 2 at bit 8.
    constexpr uint32_t tx[8] = {8, 12, 0, 4, 24, 28, 16, 20};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = tiles ? tx[i] : 4 * i;
        l.yoffset[i] = 32 * i;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout tile_layout = make_layout(true);
constexpr GraphicsLayout sprite_layout = make_layout(false);

// Tiles take their colours from 0 and sprites from 64, the start of the palette's second half.
const GraphicsDecodeEntry battlnts_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &tile_layout, 0, 1},
    {MEMREGION_GFX2, 0, &sprite_layout, 64, 1},
    {},
};

// Two chips with equal volumes. Their interrupt handlers are null, so the Z80 is not interrupted
// by them.
const YM3812Config battlnts_ym3812_interface = {2, 3000000, {50, 50}, {nullptr, nullptr}};

constexpr MachineDescription make_battlnts() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_HD6309, 3000000, battlnts_readmem, battlnts_writemem, nullptr, nullptr,
                       battlnts_interrupt, 1, nullptr, 0, nullptr};
    // The Z80 gets no timed interrupts. It runs its handler when the main CPU writes to 0x2E18.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, battlnts_sound_readmem, battlnts_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 32 * 8;
    m.screen_height = 32 * 8;
    m.visible_area = {0, 32 * 8 - 1, 2 * 8, 30 * 8 - 1};
    m.gfxdecodeinfo = battlnts_gfxdecodeinfo;
    m.total_colors = 128;
    m.color_table_len = 128;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = battlnts_video_start;
    m.vh_stop = battlnts_video_stop;
    m.vh_update = battlnts_video_update;
    m.sound[0] = SoundSlot{SOUND_YM3812, &battlnts_ym3812_interface};
    return m;
}

using namespace port_templates;

// Contains its own PORT_START and has to stay first in a list, as the read table expects the coin
// switches in port 0. Coin A uses the low four bits and Coin B the high four.
#define BATTLNTS_COINAGE                                                                                      \
    PORT_START, label(0x0F, 0x0F, "Coin A"), KONAMI_COINS(0, "Free Play"), label(0xF0, 0xF0, "Coin B"),          \
        KONAMI_COIN_LIST(4)

// The argument changes just the wording of switch 0x40; masks, values and defaults are the same
// for both games. It also opens its own port, which must be the third.
#define BATTLNTS_SYSTEM(unknown40)                                                                            \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),              \
        bit(0x08, 0x08, IPT_START1), bit(0x10, 0x10, IPT_START2), label(0x20, 0x20, "Flip Screen"),              \
        choice(0x20, "Off"), choice(0x00, "On"), label(0x40, 0x40, unknown40 ? "Unknown" : "Upright Controls"), \
        choice(0x40, unknown40 ? "Off" : "Single"), choice(0x00, unknown40 ? "On" : "Dual"),                   \
        label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x80, "Off"),          \
        choice(0x00, "On")

}  // namespace

// Five ports, in the order battlnts_readmem counts on. The second starts at 0x02 + 0x00 + 0x10 +
// 0x40 + 0x00 = 0x52: three lives, upright, bonus at 40k and every 80k, normal difficulty, demo
// sounds on.
const InputPortTemplate input_ports_battlnts[] = {
    BATTLNTS_COINAGE,

    PORT_START,
    label(0x03, 0x02, "Lives"),
    choice(0x03, "2"),
    choice(0x02, "3"),
    choice(0x01, "5"),
    choice(0x00, "7"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x18, 0x10, "Bonus Life"),
    choice(0x18, "30k and every 70k"),
    choice(0x10, "40k and every 80k"),
    choice(0x08, "40k"),
    choice(0x00, "50k"),
    label(0x60, 0x40, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    BATTLNTS_SYSTEM(false),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER1),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER1),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER1),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    label(0x80, 0x80, "Continue limit"),
    choice(0x80, "3"),
    choice(0x00, "5"),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

// Keeps the port order of input_ports_battlnts because both games use the same machine. Here bit
// 0x20 is a second button, and bits 0x08 and 0x10, one bonus life setting there, are separate
// switches. The second port therefore starts at 0x5A.
const InputPortTemplate input_ports_thehustl[] = {
    BATTLNTS_COINAGE,

    PORT_START,
    label(0x03, 0x02, "Balls"),
    choice(0x03, "1"),
    choice(0x02, "2"),
    choice(0x01, "3"),
    choice(0x00, "6"),
    label(0x04, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x04, "Cocktail"),
    label(0x08, 0x08, "Unknown"),
    choice(0x08, "Off"),
    choice(0x00, "On"),
    label(0x10, 0x10, "Unknown"),
    choice(0x10, "Off"),
    choice(0x00, "On"),
    label(0x60, 0x40, "Difficulty"),
    choice(0x60, "Easy"),
    choice(0x40, "Normal"),
    choice(0x20, "Difficult"),
    choice(0x00, "Very Difficult"),
    label(0x80, 0x00, "Demo Sounds"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    BATTLNTS_SYSTEM(true),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER1),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER1),
    bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER1),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER1),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER1),
    bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER1),
    bit(0x40, 0x40, IPT_UNKNOWN),
    label(0x80, 0x80, "Unknown"),
    choice(0x80, "Off"),
    choice(0x00, "On"),

    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | IPF_PLAYER2),
    bit(0x04, 0x04, IPT_JOYSTICK_UP | IPF_PLAYER2),
    bit(0x08, 0x08, IPT_JOYSTICK_DOWN | IPF_PLAYER2),
    bit(0x10, 0x10, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_BUTTON2 | IPF_PLAYER2),
    bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

#undef BATTLNTS_COINAGE
#undef BATTLNTS_SYSTEM

// All four game entries point to this one object, so a change here reaches both games.
MachineDescription machine_battlnts = make_battlnts();

namespace {

// The first program ROM fills the fixed half at 0x8000. The second lies past the CPU's 64 KB at
// 0x10000 and is seen through the bank window: 0x10000 bytes make four banks of 0x4000. Checksums
// are 0.
#define BATTLNTS_SET(p1, p2, snd, g1, g2)                                                                     \
    ROM_REGION(0x20000, MEMREGION_CPU1), ROM_LOAD(p1, 0x08000, 0x08000, 0), ROM_LOAD(p2, 0x10000, 0x10000, 0), \
        ROM_REGION(0x10000, MEMREGION_CPU2), ROM_LOAD(snd, 0x00000, 0x08000, 0),                              \
        ROM_REGION(0x40000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g1, 0x00000, 0x40000, 0),             \
        ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g2, 0x00000, 0x40000, 0), ROM_LIST_END()

const RomModule rom_battlnts[] = {BATTLNTS_SET("g02.7e", "g03.8e", "777c01.bin", "777c04.bin", "777c05.bin")};
// Differs from the set above in its two program ROMs; sound and graphics files are the same.
const RomModule rom_battlntj[] = {BATTLNTS_SET("777e02.bin", "777e03.bin", "777c01.bin", "777c04.bin", "777c05.bin")};
const RomModule rom_thehustl[] = {
    BATTLNTS_SET("765-m02.7e", "765-j03.8e", "765-j01.10a", "765-e04.13a", "765-e05.13e")};
// Just the fixed program ROM differs from rom_thehustl. The banked ROM, sound and graphics are the
// same files.
const RomModule rom_thehustj[] = {
    BATTLNTS_SET("765-j02.7e", "765-j03.8e", "765-j01.10a", "765-e04.13a", "765-e05.13e")};

#undef BATTLNTS_SET

// Orientation 5: x and y swapped, then x flipped.
constexpr uint32_t BATTLNTS_FLAGS = 5;

}  // namespace

// The null stands where Battle Lane passes its init function: this board needs no change to its
// ROMs after loading.
extern const GameEntry driver_battlnts = {"battlnts", &driver_root, "battlnts", "Battlantis", "1987", "Konami",
                                          &machine_battlnts, input_ports_battlnts, nullptr, rom_battlnts,
                                          BATTLNTS_FLAGS};
extern const GameEntry driver_battlntj = {"battlnts", &driver_battlnts, "battlntj", "Battlantis (Japan)", "1987",
                                          "Konami", &machine_battlnts, input_ports_battlnts, nullptr, rom_battlntj,
                                          BATTLNTS_FLAGS};
// A game of its own and not a clone of Battlantis, so its parent is driver_root although it shares
// the machine. The J version below takes this entry as its parent.
extern const GameEntry driver_thehustl = {"battlnts", &driver_root, "thehustl", "The Hustler (Japan version M)",
                                          "1987", "Konami", &machine_battlnts, input_ports_thehustl, nullptr,
                                          rom_thehustl, BATTLNTS_FLAGS};
extern const GameEntry driver_thehustj = {"battlnts", &driver_thehustl, "thehustj", "The Hustler (Japan version J)",
                                          "1987", "Konami", &machine_battlnts, input_ports_thehustl, nullptr,
                                          rom_thehustj, BATTLNTS_FLAGS};
