// The Mysterious Stones board: one 6502 at 1.5 MHz, interrupted 16 times a
// frame (an NMI for a new coin), that also plays the music on two
// AY-3-8910s through a data latch and a strobed control port. The screen is
// turned 270 degrees.
#include "drivers/mystston.h"

#include "boardvideo/mystston.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ay8910.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Emulates the board's sound port and coin interrupt and describes the rest of it to the core in
// tables. The program puts a byte in ay_latch, then toggles strobe bits in the control port;
// mystston_ay_control_w compares each control byte with the one before and passes the latched byte
// to a chip when a strobe falls. mystston_interrupt watches the coin bits and turns a new coin
// into a single NMI. The write map and the CPU slot in make_mystston connect these functions to
// the running machine.
uint8_t ay_latch = 0;
uint8_t ay_control = 0;
// Set by the first call that sees a coin, and held until both coin bits are idle again.
bool coin_seen = false;

}  // namespace

// With ay_control at 0 no strobe counts as high, so the first control write after a reset cannot
// reach a chip.
void mystston_reset_state() {
    ay_latch = ay_control = 0;
    coin_seen = false;
    mystston_reset_video_state();
}

void mystston_ay_latch_w(uint32_t, uint32_t data) { ay_latch = static_cast<uint8_t>(data); }

// To select register 7 on chip 0 the program latches 0x07 and writes 0x30, then 0x00: bit 5 falls
// while bit 4 of the old byte is set, so 7 goes out as an address. Latching a value and writing
// 0x20, then 0x00, sends it as data.
void mystston_ay_control_w(uint32_t, uint32_t data) {
    const uint8_t p = ay_control;
    // The choice of address or data comes from the old byte, since the write that drops the strobe
    // may drop that bit too. Chip 1 is tested separately, so going from 0xA0 to 0x00 sends the
    // same byte to both chips.
    if ((p & 0x20) && !(data & 0x20)) {
        if (p & 0x10) AY8910_address_0_w(0, ay_latch);
        else AY8910_data_0_w(0, ay_latch);
    }
    if ((p & 0x80) && !(data & 0x80)) {
        if (p & 0x40) AY8910_address_1_w(0, ay_latch);
        else AY8910_data_1_w(0, ay_latch);
    }
    ay_control = static_cast<uint8_t>(data);
}

// The coin bits are high when idle. With bit 6 low the masked value is 0x80: the first call sets
// coin_seen and returns the NMI in place of its IRQ, and later calls return IRQs until both bits
// are high. Without the flag, a coin held for a whole frame would give 16 NMIs. A second coin that
// overlaps the first gets no NMI of its own.
int32_t mystston_interrupt() {
    if ((read_input_port(0) & 0xC0) == 0xC0) coin_seen = false;
    else if (!coin_seen) {
        coin_seen = true;
        return interrupt_gen_nmi();
    }
    return interrupt_gen_irq();
}

namespace {

const ReadRange mystston_readmem[] = {
    {0x0000, 0x1FFF, MAP_RAM},
    {0x2000, 0x2000, read_input_port_0_r},
    {0x2010, 0x2010, read_input_port_1_r},
    {0x2020, 0x2020, read_input_port_2_r},
    {0x2030, 0x2030, read_input_port_3_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Reads and writes of an I/O address reach different things: 0x2030 reads the switches of port 3
// but writes the AY latch, so the program cannot read the latch back.
const WriteRange mystston_writemem[] = {
    {0x0000, 0x077F, MAP_RAM},
    {0x0780, 0x07DF, MAP_RAM, &spriteram, &spriteram_size},
    {0x0800, 0x0FFF, MAP_RAM},
    {0x1000, 0x13FF, MAP_RAM, &mystston_videoram2, &mystston_videoram2_size},
    {0x1400, 0x17FF, MAP_RAM, &mystston_colorram2},
    {0x1800, 0x19FF, generic_videoram_w, &videoram, &videoram_size},
    {0x1A00, 0x1BFF, generic_colorram_w, &colorram},
    {0x1C00, 0x1FFF, MAP_RAM},
    {0x2000, 0x2000, mystston_2000_w},
    {0x2010, 0x2010, watchdog_kick_w},
    {0x2020, 0x2020, MAP_RAM, &mystston_scroll},
    {0x2030, 0x2030, mystston_ay_latch_w},
    {0x2040, 0x2040, mystston_ay_control_w},
    {0x2060, 0x2077, palette_ram_bgr233_w, &palette_ram},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Each plane is 2048 * 64 = 131072 bits, or 0x4000 bytes, which is two ROM files. Plane 0 is the
// last of the three in the region.
constexpr GraphicsLayout char_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 2048;
    l.planes = 3;
    l.planeoffset[0] = 262144, l.planeoffset[1] = 131072, l.planeoffset[2] = 0;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = i, l.yoffset[i] = 8 * i;
    l.charincrement = 64;
    return l;
}

// Keeps the plane offsets of char_layout, which fit because 512 tiles of 32 bytes also make 0x4000
// bytes per plane. The left 8 columns come from the second 16 bytes of a tile: x = 0 is bit 128, x
// = 8 is bit 0.
constexpr GraphicsLayout tile_layout() {
    GraphicsLayout l = char_layout();
    l.width = 16;
    l.height = 16;
    l.total = 512;
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = 128 + i, l.xoffset[8 + i] = i;
    for (uint32_t i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout mystston_charlayout = char_layout();
constexpr GraphicsLayout mystston_tilelayout = tile_layout();

// GFX1 is decoded twice, as 8x8 characters and as 16x16 tiles that each span the data of four
// characters. With 8 pens per code the three sets use colour entries 24-55, 16-23 and 0-15,
// together the whole table of 56.
const GraphicsDecodeEntry mystston_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &mystston_charlayout, 24, 4},
    {MEMREGION_GFX2, 0, &mystston_tilelayout, 16, 1},
    {MEMREGION_GFX1, 0, &mystston_tilelayout, 0, 2},
    {},
};

const AY8910Config mystston_ay8910_interface = {2, 1500000, {30, 30}, {}, {}, {}, {}};

constexpr MachineDescription make_mystston() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1500000, mystston_readmem, mystston_writemem, nullptr, nullptr, mystston_interrupt,
                       16, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 8, 247};
    m.gfxdecodeinfo = mystston_gfxdecodeinfo;
    m.total_colors = 56;
    m.color_table_len = 56;
    m.vh_init_palette = mystston_palette_init;
    // Declared because the program can change colours while it runs, through 0x2060-0x2077.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = mystston_vh_start;
    m.vh_stop = mystston_vh_stop;
    m.vh_update = mystston_video_update;
    m.sound[0] = SoundSlot{SOUND_AY8910, &mystston_ay8910_interface};
    return m;
}

using namespace port_templates;

constexpr uint32_t COIN_PULSE = IPF_IMPULSE | ipf_impulse_length(1);

#define MYSTSTON_PLAYER(p, b6, b7)                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_RIGHT | p | WAY4), bit(0x02, 0x02, IPT_JOYSTICK_LEFT | p | WAY4),  \
        bit(0x04, 0x04, IPT_JOYSTICK_UP | p | WAY4), bit(0x08, 0x08, IPT_JOYSTICK_DOWN | p | WAY4),            \
        bit(0x10, 0x10, IPT_BUTTON2 | p), bit(0x20, 0x20, IPT_BUTTON1 | p), bit(0x40, 0x40, b6),               \
        bit(0x80, 0x80, b7)

#define MYSTSTON_COINS(mask, a, b, c, d)                                                                     \
    choice(a, "2 Coins/1 Credit"), choice(b, "1 Coin/1 Credit"), choice(c, "1 Coin/2 Credits"),             \
        choice(d, "1 Coin/3 Credits")

}  // namespace

// mystston_interrupt tests bits 6 and 7 of the first port, so the two coin inputs must stay on
// those bits.
const InputPortTemplate input_ports_mystston[] = {
    MYSTSTON_PLAYER(IPF_PLAYER1, IPT_COIN2 | COIN_PULSE, IPT_COIN1 | COIN_PULSE),
    MYSTSTON_PLAYER(IPF_PLAYER2, IPT_START1, IPT_START2),

    PORT_START,
    label(0x01, 0x01, "Lives"),
    choice(0x01, "3"),
    choice(0x00, "5"),
    label(0x02, 0x02, "Unknown"),
    choice(0x02, "Off"),
    choice(0x00, "On"),
    label(0x04, 0x04, "Demo Sounds"),
    choice(0x04, "Off"),
    choice(0x00, "On"),
    label(0x08, 0x08, "Unknown"), choice(0x08, "Off"), choice(0x00, "On"),
    label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x40, "Unknown"), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Unknown"), choice(0x80, "Off"), choice(0x00, "On"),

    PORT_START,
    label(0x03, 0x03, "Coin B"),
    MYSTSTON_COINS(0x03, 0x00, 0x03, 0x02, 0x01),
    label(0x0C, 0x0C, "Coin A"),
    MYSTSTON_COINS(0x0C, 0x00, 0x0C, 0x08, 0x04),
    label(0x10, 0x10, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x20, 0x20, "Unknown"), choice(0x20, "Off"), choice(0x00, "On"),
    label(0x40, 0x00, "Cabinet"),
    choice(0x00, "Upright"),
    choice(0x40, "Cocktail"),
    bit(0x80, 0x00, IPT_VBLANK),
    LIST_END,
};

#undef MYSTSTON_PLAYER
#undef MYSTSTON_COINS

MachineDescription machine_mystston = make_mystston();

namespace {

// Each GFX1 plane takes two files, hence the order ms6, ms9, then ms7, ms10, then ms8, ms11. ms5
// ends at 0xFFFF and so holds the 6502's reset and interrupt vectors.
const RomModule rom_mystston[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("ms0", 0x4000, 0x2000, 0x6dacc05f),
    ROM_LOAD("ms1", 0x6000, 0x2000, 0xa3546df7),
    ROM_LOAD("ms2", 0x8000, 0x2000, 0x43bc6182),
    ROM_LOAD("ms3", 0xA000, 0x2000, 0x9322222b),
    ROM_LOAD("ms4", 0xC000, 0x2000, 0x47cefe9b),
    ROM_LOAD("ms5", 0xE000, 0x2000, 0xb37ae12b),
    ROM_REGION(0xC000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("ms6", 0x0000, 0x2000, 0),
    ROM_LOAD("ms9", 0x2000, 0x2000, 0),
    ROM_LOAD("ms7", 0x4000, 0x2000, 0),
    ROM_LOAD("ms10", 0x6000, 0x2000, 0),
    ROM_LOAD("ms8", 0x8000, 0x2000, 0),
    ROM_LOAD("ms11", 0xA000, 0x2000, 0),
    ROM_REGION(0xC000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("ms12", 0x0000, 0x2000, 0),
    ROM_LOAD("ms13", 0x2000, 0x2000, 0),
    ROM_LOAD("ms14", 0x4000, 0x2000, 0),
    ROM_LOAD("ms15", 0x6000, 0x2000, 0),
    ROM_LOAD("ms16", 0x8000, 0x2000, 0),
    ROM_LOAD("ms17", 0xA000, 0x2000, 0),
    ROM_REGION(0x20, MEMREGION_PROMS),
    ROM_LOAD("ic61", 0x0000, 0x0020, 0xe802d6cf),
    ROM_LIST_END(),
};

}  // namespace

extern const GameEntry driver_mystston = {"mystston", &driver_root, "mystston", "Mysterious Stones", "1984", "Technos",
                                          &machine_mystston, input_ports_mystston, nullptr, rom_mystston, 6};
