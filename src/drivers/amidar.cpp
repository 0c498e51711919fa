// The Amidar board: a Scramble-class board without scrolling, stars or
// bullets, with the two-chip Scramble sound board. Game entries, machine,
// maps, graphics, ROM list, inputs and the coin meters.
//
// Only amidar comes with a ROM list (names and lengths, no checksums). The
// other entries are listed but refuse to start with a message.
#include "boardsound/scramble.h"
#include "boardvideo/amidar.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/galaxian_layouts.h"
#include "drivers/scramble.h"
#include "drivers/scramble_ports.h"
#include "soundchips/ay8910.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// One pulse per write: the counter sees the data, then 0.
void amidar_coin_meter_0_w(uint32_t, uint32_t data) {
    // The line always ends at 0, so two nonzero writes in a row each make a fresh change from 0,
    // even if the game never writes 0 between them.
    coin_meter_w(0, data);
    coin_meter_w(0, 0);
}
// Same pulse on the second meter, reached through 0xA038 where the first uses 0xA030.
void amidar_coin_meter_1_w(uint32_t, uint32_t data) {
    coin_meter_w(1, data);
    coin_meter_w(1, 0);
}

namespace {

// Main CPU reads. Input ports 0 to 2 lie 0x10 apart from 0xB000, while port 3, the coinage
// switches, sits apart at 0xB820. One RAM range from 0x9800 to 0x985F covers both the attributes
// and the sprites, which the write map keeps separate.
const ReadRange amidar_readmem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x93FF, MAP_RAM},
    {0x9800, 0x985F, MAP_RAM},
    {0xA800, 0xA800, watchdog_kick_r},
    {0xB000, 0xB000, read_input_port_0_r},
    {0xB010, 0xB010, read_input_port_1_r},
    {0xB020, 0xB020, read_input_port_2_r},
    {0xB820, 0xB820, read_input_port_3_r},
    {},
};
// Character and attribute writes go through handlers, while sprites are stored as plain RAM. Sound
// commands use two addresses: 0xB800 holds the byte for the sound CPU and 0xB810 drives its
// interrupt, so the byte has to be in place before the interrupt is raised.
const WriteRange amidar_writemem[] = {
    {0x0000, 0x4FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x9000, 0x93FF, generic_videoram_w, &videoram, &videoram_size},
    {0x9800, 0x983F, amidar_attributes_w, &amidar_attributesram},
    {0x9840, 0x985F, MAP_RAM, &spriteram, &spriteram_size},
    {0x9860, 0x987F, MAP_NOP},
    {0xA008, 0xA008, irq_enable_latch_w},
    {0xA010, 0xA010, amidar_flip_x_w},
    {0xA018, 0xA018, amidar_flip_y_w},
    {0xA030, 0xA030, amidar_coin_meter_0_w},
    {0xA038, 0xA038, amidar_coin_meter_1_w},
    {0xB800, 0xB800, write_sound_latch1_w},
    {0xB810, 0xB810, scramble_sound_irq_w},
    {},
};

// The sound CPU sees only its ROM and 1K of RAM in memory; the two AY-3-8910s are reached through
// I/O ports instead.
const ReadRange amidar_sound_readmem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {},
};
const WriteRange amidar_sound_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x8000, 0x83FF, MAP_RAM},
    {},
};
// Data is read back at the same port it is written to, unlike the address ports, which are write
// only.
const PortReadRange amidar_sound_readport[] = {
    {0x20, 0x20, AY8910_data_1_r},
    {0x80, 0x80, AY8910_data_0_r},
    {},
};
// Each port number is a single bit: 0x10 and 0x20 are address and data of chip 1, 0x40 and 0x80
// those of chip 0. The address must be written first, as it selects the register that the data
// port then works on.
const PortWriteRange amidar_sound_writeport[] = {
    {0x10, 0x10, AY8910_address_1_w},
    {0x20, 0x20, AY8910_data_1_w},
    {0x40, 0x40, AY8910_address_0_w},
    {0x80, 0x80, AY8910_data_0_w},
    {},
};

using namespace galaxian_layouts;

// 256 characters of 64 bits fill 16384 bits, or 0x800 bytes, so the second plane begins with the
// second graphics ROM.
constexpr GraphicsLayout charlayout = make_char_layout(256, 2, 0, 16384);
// 64 sprites of 256 bits take the same 16384 bits, so sprites and characters are two views of the
// same ROM data.
constexpr GraphicsLayout spritelayout = make_sprite_layout(64, 2, 0, 16384);

// Eight colour sets of four pens use all 32 colours of the machine.
const GraphicsDecodeEntry amidar_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &charlayout, 0, 8},
    {static_cast<int>(MEMREGION_GFX1), 0, &spritelayout, 0, 8},
    {},
};

constexpr MachineDescription make_amidar() {
    MachineDescription m;
    // The frame interrupt is an NMI, which a Z80 cannot mask with its own DI instruction; the
    // board has an enable latch at 0xA008. At 60 frames a second the CPU gets 3072000 / 60 = 51200
    // cycles per frame.
    m.cpu[0] = CpuSlot{CPU_Z80, 3072000, amidar_readmem, amidar_writemem, nullptr, nullptr,
                       interrupt_gen_nmi, 1, nullptr, 0, nullptr};
    // No periodic interrupt is generated here, since the main CPU interrupts this one by writing
    // to 0xB810. The slot order matters: slot 0 runs the program in MEMREGION_CPU1 and slot 1 the
    // one in MEMREGION_CPU2.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 1789750, amidar_sound_readmem, amidar_sound_writemem,
                       amidar_sound_readport, amidar_sound_writeport, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = amidar_gfxdecodeinfo;
    // One colour for each byte of the 0x20-byte colour PROM.
    m.total_colors = 32;
    m.color_table_len = 32;
    m.vh_init_palette = amidar_palette_init;
    m.video_attributes = VIDEO_DIRTY_LINES;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = amidar_draw_screen;
    // One slot serves both sound chips, with the settings shared with the Scramble sound board.
    m.sound[0] = SoundSlot{SOUND_AY8910, &scramble_ay8910};
    return m;
}

}  // namespace

MachineDescription machine_amidar = make_amidar();

namespace {
// Derived from machine_amidar, so it has to stay below it: objects in one file are initialised in
// the order they are defined. Every entry without a ROM list uses this machine.
MachineDescription amidar_no_roms = without_roms(machine_amidar);
}  // namespace

// ---------------------------------------------------------------------------
// Input ports

using namespace scramble_ports;

namespace {
// Passed as the f argument of the input macros to mark a joystick as four-way; passing 0 leaves
// the mark off.
constexpr uint32_t W4 = IPF_FOUR_WAY;
constexpr uint32_t UP = IPT_JOYSTICK_UP, DN = IPT_JOYSTICK_DOWN, LT = IPT_JOYSTICK_LEFT, RT = IPT_JOYSTICK_RIGHT;
constexpr uint32_t B1 = IPT_BUTTON1, UNK = IPT_UNKNOWN;
}  // namespace

// Player 1's stick is split over two ports: up, left and right are here, but down is bit 0x01 of
// the third port, so each game's list must add it there.
#define AMIDAR_IN0(f)                                                                                         \
    PORT_START, lo(0x01, UP | (f)), lo(0x02, UNK), lo(0x04, IPT_COIN3), lo(0x08, B1), lo(0x10, RT | (f)),      \
        lo(0x20, LT | (f)), lo(0x40, IPT_COIN2), lo(0x80, IPT_COIN1)
// Has no PORT_START, because bits 0x01 and 0x02 of the same port hold the lives switch, which
// differs between games and is placed before it. Player 2's up and down are in the third port.
#define AMIDAR_IN1_BITS(f)                                                                                     \
    lo(0x04, UNK), lo(0x08, B1 | P2), lo(0x10, RT | (f) | P2), lo(0x20, LT | (f) | P2), lo(0x40, IPT_START2),  \
        lo(0x80, IPT_START1)
#define AMIDAR_LIVES                                                                                          \
    label(0x03, 0x03, "Lives"), choice(0x03, "3"), choice(0x02, "4"), choice(0x01, "5"),                      \
        choice(0x00, "255", IPF_CHEAT_ONLY)
// The first argument is the default setting, used while bit 0x04 is clear.
#define AMIDAR_BONUS(a, b) label(0x04, 0x00, "Bonus Life"), choice(0x00, a), choice(0x04, b)
// Covers bits 0x08 to 0x80 of the third port; the game's list fills the three lower bits itself.
// Player 2's up and down sit between the switches.
#define AMIDAR_IN2_TAIL                                                                                       \
    SP_CABINET(0x08, 0x00, 0x00, 0x08), lo(0x10, UP | W4 | P2), label(0x20, 0x00, "Unknown"), choice(0x00, "On"), \
        lo(0x40, DN | W4 | P2), label(0x80, 0x00, "Unknown"), choice(0x00, "On")
#define DEMO_SOUNDS label(0x02, 0x00, "Demo Sounds"), choice(0x02, "Off"), choice(0x00, "On")
// The sixteen choices cover each value of a four-bit switch once, and s moves them to the right
// half of the byte. With s = 4, "1 Coin/2 Credits" becomes 0x7 << 4 = 0x70. The zero setting needs
// no shift, but its meaning differs between the slots, so its text is an argument.
#define COIN_TABLE(s, zero)                                                                                     \
    choice(0x4 << s, "4 Coins/1 Credit"), choice(0xA << s, "3 Coins/1 Credit"),                                 \
        choice(0x1 << s, "2 Coins/1 Credit"), choice(0x2 << s, "3 Coins/2 Credits"),                            \
        choice(0x8 << s, "4 Coins/3 Credits"), choice(0xF << s, "1 Coin/1 Credit"),                             \
        choice(0xC << s, "3 Coins/4 Credits"), choice(0xE << s, "2 Coins/3 Credits"),                           \
        choice(0x7 << s, "1 Coin/2 Credits"), choice(0x6 << s, "2 Coins/5 Credits"),                            \
        choice(0xB << s, "1 Coin/3 Credits"), choice(0x3 << s, "1 Coin/4 Credits"),                             \
        choice(0xD << s, "1 Coin/5 Credits"), choice(0x5 << s, "1 Coin/6 Credits"),                             \
        choice(0x9 << s, "1 Coin/7 Credits"), choice(0x0, zero)
// Each label must come right before its table, since the choices belong to the label ahead of
// them. Both halves default to 0xF, one coin for one credit, making the whole port 0xFF.
#define AMIDAR_IN3                                                                                            \
    PORT_START, label(0x0F, 0x0F, "Coin A"), COIN_TABLE(0, "Free Play"), label(0xF0, 0xF0, "Coin B"),          \
        COIN_TABLE(4, "Disable All Coins")

// The four ports must stay in this order to match the handlers at 0xB000, 0xB010, 0xB020 and
// 0xB820.
const InputPortTemplate input_ports_amidar[] = {
    AMIDAR_IN0(W4),
    PORT_START, AMIDAR_LIVES, AMIDAR_IN1_BITS(W4),
    PORT_START, lo(0x01, DN | W4), DEMO_SOUNDS, AMIDAR_BONUS("30000 50000", "50000 50000"), AMIDAR_IN2_TAIL,
    AMIDAR_IN3,
    LIST_END,
};

// Differs from the amidar list only in the bonus scores; amigo uses this list as well.
const InputPortTemplate input_ports_amidaru[] = {
    AMIDAR_IN0(W4),
    PORT_START, AMIDAR_LIVES, AMIDAR_IN1_BITS(W4),
    PORT_START, lo(0x01, DN | W4), DEMO_SOUNDS, AMIDAR_BONUS("30000 70000", "50000 80000"), AMIDAR_IN2_TAIL,
    AMIDAR_IN3,
    LIST_END,
};

// Here the lives are 4 minus the switch value, so the default 0x01 gives 3. Bit 0x02 selects the
// level progression in place of the demo sounds.
const InputPortTemplate input_ports_amidaro[] = {
    AMIDAR_IN0(W4),
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x03, "1"), choice(0x02, "2"), choice(0x01, "3"), choice(0x00, "4"),
    AMIDAR_IN1_BITS(W4),
    PORT_START, lo(0x01, DN | W4),
    label(0x02, 0x00, "Level Progression"), choice(0x00, "Slow"), choice(0x02, "Fast"),
    AMIDAR_BONUS("30000 70000", "50000 80000"), AMIDAR_IN2_TAIL,
    AMIDAR_IN3,
    LIST_END,
};

// Same bits as AMIDAR_IN2_TAIL, but with the four-way mark as an argument, since turtles and 600
// leave it off and turpin sets it.
#define TURTLES_IN2(f)                                                                                        \
    SP_CABINET(0x08, 0x00, 0x00, 0x08), lo(0x10, UP | (f) | P2), label(0x20, 0x00, "Unknown"), choice(0x00, "On"), \
        lo(0x40, DN | (f) | P2), label(0x80, 0x00, "Unknown"), choice(0x00, "On")
// Two bits set all three coin slots at once. For A and C the second figure rises from 1 to 4 as
// the value goes from 0x00 to 0x06.
#define TURTLES_COINAGE                                                                                         \
    label(0x06, 0x00, "Coinage"), choice(0x00, "A 1/1 B 2/1 C 1/1"), choice(0x02, "A 1/2 B 1/1 C 1/2"),          \
        choice(0x04, "A 1/3 B 3/1 C 1/3"), choice(0x06, "A 1/4 B 4/1 C 1/4")

// Three ports are enough, as coinage sits in bits 0x02 and 0x04 of the third instead of a port of
// its own.
const InputPortTemplate input_ports_turtles[] = {
    AMIDAR_IN0(0),
    PORT_START,
    label(0x03, 0x01, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"),
    choice(0x03, "126", IPF_CHEAT_ONLY),
    AMIDAR_IN1_BITS(0),
    PORT_START, lo(0x01, DN), TURTLES_COINAGE, TURTLES_IN2(0),
    LIST_END,
};

// Matches turtles apart from the lives switch, which starts at 3 and offers 126 as an ordinary
// setting.
const InputPortTemplate input_ports_600[] = {
    AMIDAR_IN0(0),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "3"), choice(0x01, "4"), choice(0x02, "5"), choice(0x03, "126"),
    AMIDAR_IN1_BITS(0),
    PORT_START, lo(0x01, DN), TURTLES_COINAGE, TURTLES_IN2(0),
    LIST_END,
};

// Lives go up in twos: 2, 4, 6. Coinage uses the same bits 0x06 as turtles but with one table for
// all slots, so it is written out while the rest of the port is shared.
const InputPortTemplate input_ports_turpin[] = {
    AMIDAR_IN0(W4),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "2"), choice(0x01, "4"), choice(0x02, "6"),
    choice(0x03, "126", IPF_CHEAT_ONLY),
    AMIDAR_IN1_BITS(W4),
    PORT_START, lo(0x01, DN | W4),
    label(0x06, 0x00, "Coinage"), choice(0x06, "4 Coins/1 Credit"), choice(0x02, "2 Coins/1 Credit"),
    choice(0x00, "1 Coin/1 Credit"), choice(0x04, "1 Coin/2 Credits"),
    TURTLES_IN2(W4),
    LIST_END,
};

#undef AMIDAR_IN0
#undef AMIDAR_IN1_BITS
#undef AMIDAR_LIVES
#undef AMIDAR_BONUS
#undef AMIDAR_IN2_TAIL
#undef DEMO_SOUNDS
#undef COIN_TABLE
#undef AMIDAR_IN3
#undef TURTLES_IN2
#undef TURTLES_COINAGE
#undef SP_OFF_ON
#undef SP_CABINET

namespace {
// The sound ROMs fill the 0x0000 to 0x1FFF range of the sound CPU's map, and each 0x0800 graphics
// ROM holds one bit plane, matching the layouts' second plane offset of 16384 bits.
const RomModule rom_amidar[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("amidar.2c", 0x0000, 0x1000, 0),
    ROM_LOAD("amidar.2e", 0x1000, 0x1000, 0),
    ROM_LOAD("amidar.2f", 0x2000, 0x1000, 0),
    ROM_LOAD("amidar.2h", 0x3000, 0x1000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("amidar.5c", 0x0000, 0x1000, 0),
    ROM_LOAD("amidar.5d", 0x1000, 0x1000, 0),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("amidar.5f", 0x0000, 0x0800, 0),
    ROM_LOAD("amidar.5h", 0x0800, 0x0800, 0),
    ROM_REGION(0x0020, MEMREGION_PROMS),
    ROM_LOAD("amidar.clr", 0x0000, 0x0020, 0),
    ROM_LIST_END(),
};
}  // namespace

// The name argument becomes both the driver_ identifier and, through #name, the game's text name,
// which is why a bare 600 works: it gives driver_600 and "600". The semicolon is part of the
// macro, so uses have none.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, rom)                                        \
    extern const GameEntry driver_##name = {"amidar", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom, 5};

// A parent must be defined above its clones, because they take its address: amidar comes before
// amidaru, amidaro and amigo, and turtles before turpin and 600.
VORN_GAME(&driver_root, amidar, "Amidar", "1981", "Konami", machine_amidar, input_ports_amidar, rom_amidar)
VORN_GAME(&driver_amidar, amidaru, "Amidar (Stern)", "1982", "Konami (Stern license)", amidar_no_roms,
          input_ports_amidaru, nullptr)
VORN_GAME(&driver_amidar, amidaro, "Amidar (Olympia)", "1982", "Konami (Olympia license)",
          amidar_no_roms, input_ports_amidaro, nullptr)
VORN_GAME(&driver_amidar, amigo, "Amigo", "1982", "bootleg", amidar_no_roms, input_ports_amidaru,
          nullptr)
VORN_GAME(&driver_root, turtles, "Turtles", "1981", "[Konami] (Stern license)", amidar_no_roms,
          input_ports_turtles, nullptr)
VORN_GAME(&driver_turtles, turpin, "Turpin", "1981", "[Konami] (Sega license)", amidar_no_roms,
          input_ports_turpin, nullptr)
VORN_GAME(&driver_turtles, 600, "600", "1981", "Konami", amidar_no_roms, input_ports_600, nullptr)

#undef VORN_GAME
