// The Gee Bee board family: an 8080 at 2.048 MHz with a pulsed (Kaitei: held)
// IRQ each frame, one-bit characters read from the program ROM under a colour
// overlay, a ball, lamps, and the one-voice decaying sound generator.
#include "drivers/geebee.h"

#include "boardsound/geebee.h"
#include "boardvideo/geebee.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

// Wires one 8080 to its memory, ports, video and sound for a small family of games, and keeps the
// lamp, counter and lockout bits its program last wrote. The CPU reaches the same few handlers
// through memory ranges and through I/O ports: reads merge or replace input port values, and
// writes set the ball, display and sound latches. One base machine is built for Gee Bee, and the
// rest are copies of it with a few parts swapped. The order of the PORT_START groups in an input
// list gives the port numbers the read handlers ask for, so lists and handlers have to change
// together.
int32_t geebee_lamps[3] = {};
int32_t geebee_counter = 0, geebee_lockout = 0;

namespace {
// Timer callback that ends the pulse begun by geebee_interrupt. It needs no state, so the timer's
// argument is ignored.
void end_irq_pulse(int32_t) { drive_irq_line(0, 0, LINE_CLEAR); }
}  // namespace

// The 8080 core samples INTR as a level between instructions, so a pulse that
// rose and fell at once would never be seen: the line is held for 10
// microseconds (about twenty clocks), long enough for one instruction to end
// with interrupts enabled, and a pulse that finds them disabled is lost.
int32_t geebee_interrupt() {
    drive_irq_line(0, 0, LINE_ASSERT);
    timer_arm_once(10e-6, 0, end_irq_pulse);
    return interrupt_gen_none();
}

// Unlike geebee_interrupt this arms no timer to drop the line, so a request that arrives while the
// program has interrupts disabled is not lost after 10 microseconds.
int32_t kaitei_interrupt() {
    drive_irq_line(0, 0, LINE_HOLD);
    return interrupt_gen_none();
}

// Four input registers repeat through the whole mapped range because just the low two offset bits
// count. The range starts, 0x5000 in memory and 0x50 in I/O space, are multiples of four, so
// register 0 is at the start of each.
uint32_t in_r(uint32_t offset) {
    const int n = static_cast<int>(offset & 3);
    uint32_t value = read_input_port(n);
    // The bonus life switches mean different scores for 3 and 5 lives, so the Lives bit picks
    // which list port is merged in. With Lives at 5 (0x02) and bonus "100k 200k" (0x20 in port 5)
    // the program reads 0x22. The OR works because ports 4 and 5 leave the low four bits at 0 and
    // port 2 leaves the high four at 0.
    if (n == 2) value |= read_input_port((value & 2) ? 5 : 4);
    logerror("in_r %d $%02X\n", n, value & 0xFF);
    return value & 0xFF;
}

// Reads like in_r, but without the bonus life merge, and register 3 can be overridden by a digital
// stick that stands in for a paddle.
uint32_t navalone_in_r(uint32_t offset) {
    const int n = static_cast<int>(offset & 3);
    uint32_t value = read_input_port(n);
    if (n == 3) {
        const uint32_t stick = read_input_port(4);
        // Right gives 0x10 and left 0xA0, the two ends of the range the PADDLE entries use; with
        // both pressed, right wins. With neither pressed the value of port 3 passes through, which
        // for Navalone is the centre, 0x58. Lists without a port 4 depend on it reading with bits
        // 0 and 1 clear, or their port 3 would be hidden.
        if (stick & 2)
            value = 0x10;
        else if (stick & 1)
            value = 0xA0;
    }
    logerror("in_r %d $%02X\n", n, value & 0xFF);
    return value & 0xFF;
}

// The low two offset bits choose the latch, so the registers repeat every four addresses. Ball
// positions are stored inverted within eight bits: a write of 0x00 gives 255 and 0xF0 gives 15.
void out6_w(uint32_t offset, uint32_t data) {
    switch (offset & 3) {
        case 0:
            logerror("out6_w:0 ball_h   $%02X\n", data & 0xFF);
            geebee_ball_h = static_cast<int32_t>((data ^ 0xFF) & 0xFF);
            break;
        case 1:
            logerror("out6_w:1 ball_v   $%02X\n", data & 0xFF);
            geebee_ball_v = static_cast<int32_t>((data ^ 0xFF) & 0xFF);
            break;
        case 2: logerror("out6_w:2 n/c      $%02X\n", data & 0xFF); break;
        default:
            logerror("out6_w:3 sound    $%02X\n", data & 0xFF);
            geebee_sound_latch_w(data);
            break;
    }
}

// The offset chooses one of eight one-bit latches and data bit 0 is the new value; the other data
// bits reach just the log. A write of 0x01 at offset 1 lights the second lamp, and 0xFE there puts
// it out.
void out7_w(uint32_t offset, uint32_t data) {
    const int32_t bit = static_cast<int32_t>(data & 1);
    static const char* const names[8] = {"lamp1   ", "lamp2   ", "lamp3   ", "counter ",
                                         "lockout ", "bgw     ", "ball on ", "inv     "};
    const int n = static_cast<int>(offset & 7);
    logerror("out7_w:%d %s $%02X\n", n, names[n], data & 0xFF);
    switch (n) {
        case 0:
        case 1:
        case 2:
            geebee_lamps[n] = bit;
            host_led_set(n, bit);
            break;
        case 3: geebee_counter = bit; break;
        case 4: geebee_lockout = bit; break;
        case 5: geebee_bgw = bit; break;
        case 6: geebee_ball_on = bit; break;
        default:
            // Inversion affects characters already drawn, so a change marks the whole screen for
            // redrawing. Testing for a change first keeps repeated writes of the same value from
            // costing a full redraw.
            if (geebee_inv != bit) {
                geebee_inv = bit;
                generic_mark_all_dirty();
            }
            break;
    }
}

namespace {

// Both read maps come from one macro so that they can differ in nothing but the input handler at
// 0x5000. The range at 0x3000 lets the program read the character ROM, which the graphics decoder
// also uses. The empty entry ends the table and must stay last.
#define GEEBEE_READMEM(name, handler)             \
    const ReadRange name[] = {                     \
        {0x0000, 0x1FFF, MAP_ROM},                 \
        {0x2000, 0x23FF, MAP_RAM},                 \
        {0x3000, 0x37FF, MAP_ROM},                 \
        {0x4000, 0x40FF, MAP_RAM},                 \
        {0x5000, 0x5FFF, handler},                 \
        {},                                        \
    };
GEEBEE_READMEM(geebee_readmem, in_r)
GEEBEE_READMEM(navalone_readmem, navalone_in_r)
#undef GEEBEE_READMEM

const WriteRange geebee_writemem[] = {
    {0x0000, 0x1FFF, MAP_ROM},
    {0x2000, 0x23FF, generic_videoram_w, &videoram, &videoram_size},
    {0x2400, 0x27FF, generic_videoram_w},
    {0x3000, 0x37FF, MAP_ROM},
    {0x4000, 0x40FF, MAP_RAM},
    {0x6000, 0x6FFF, out6_w},
    {0x7000, 0x7FFF, out7_w},
    {},
};

// The port tables lead to the same handlers as the memory ranges at 0x5000, 0x6000 and 0x7000, so
// a program may use either route. 0x60 and 0x70 are multiples of eight, which keeps latch 0 at the
// first port of each range.
const PortReadRange geebee_readport[] = {{0x50, 0x5F, in_r}, {}};
const PortReadRange navalone_readport[] = {{0x50, 0x5F, navalone_in_r}, {}};
const PortWriteRange geebee_writeport[] = {{0x60, 0x6F, out6_w}, {0x70, 0x7F, out7_w}, {}};

// Describes one-bit characters of 8 by 8 pixels, one byte to a row. All offsets are in bits: row 2
// of character 5 starts at bit 5 * 64 + 16 = 336, which is byte 42 of the set.
constexpr GraphicsLayout make_charlayout(uint32_t total) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 1;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i;
        l.yoffset[i] = 8 * i;
    }
    l.charincrement = 64;
    return l;
}

// 128 characters fill 0x400 bytes, the size of Gee Bee's character ROM, and 256 fill the 0x800
// bytes the other games load. The count has to match what the ROM list puts at 0x3000.
constexpr GraphicsLayout charlayout_128 = make_charlayout(128);
constexpr GraphicsLayout charlayout_256 = make_charlayout(256);

// Characters are decoded straight from the CPU region at 0x3000. Each one-plane colour code takes
// two colour table entries, so 20 codes use the 40 entries that make_geebee sets as
// color_table_len.
const GraphicsDecodeEntry geebee_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_CPU1), 0x3000, &charlayout_128, 0, 20},
    {},
};
const GraphicsDecodeEntry navalone_gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_CPU1), 0x3000, &charlayout_256, 0, 20},
    {},
};

// Base description for the whole family: make_navalone_like copies it, so a change here reaches
// the other machines unless that function overrides the field.
constexpr MachineDescription make_geebee() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_8080, 2048000, geebee_readmem, geebee_writemem, geebee_readport, geebee_writeport,
                       geebee_interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 272;
    m.screen_height = 256;
    // The bounds are inclusive, so 272 by 224 pixels are shown and 16 lines are hidden at the top
    // and at the bottom.
    m.visible_area = {0, 271, 16, 239};
    m.gfxdecodeinfo = geebee_gfxdecodeinfo;
    m.total_colors = 15;
    m.color_table_len = 40;
    m.vh_init_palette = geebee_palette_init;
    m.video_attributes = 0x2;
    m.vh_start = geebee_video_start;
    m.vh_stop = geebee_video_stop;
    m.vh_update = geebee_screen_refresh;
    m.sound[0] = SoundSlot{SOUND_CUSTOM, &geebee_custom_interface};
    return m;
}

// Starts from Gee Bee's machine and replaces the read maps, character set and palette. Clock,
// write maps, screen size, refresh, video stop and sound stay inherited. The interrupt and video
// start are parameters because they are what differs among the three machines built here.
constexpr MachineDescription make_navalone_like(int32_t (*interrupt)(), int32_t (*start)()) {
    MachineDescription m = make_geebee();
    m.cpu[0].read_map = navalone_readmem;
    m.cpu[0].port_read_map = navalone_readport;
    m.cpu[0].vblank_interrupt = interrupt;
    m.gfxdecodeinfo = navalone_gfxdecodeinfo;
    m.vh_init_palette = navalone_palette_init;
    m.vh_start = start;
    return m;
}

}  // namespace

MachineDescription machine_geebee = make_geebee();
MachineDescription machine_navalone = make_navalone_like(geebee_interrupt, navalone_video_start);
// Kaitei takes the held interrupt; the other three machines take the timed pulse.
MachineDescription machine_kaitei = make_navalone_like(kaitei_interrupt, kaitei_video_start);
MachineDescription machine_sos = make_navalone_like(geebee_interrupt, sos_video_start);

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// A one-bit switch of unknown use, off by default with its bit at 0.
#define DIP_UNKNOWN(mask) label(mask, 0, "Unknown"), choice(0, "Off"), choice(mask, "On")
// The service switch is active low: its bit rests at 1 for "Off", and F2 toggles it.
#define SERVICE_MODE(mask) \
    label(mask, mask, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(mask, "Off"), choice(0, "On")
// Opens a port of its own, so it takes the next port number. The raw entry after the bit carries
// the limits and key settings of the control; 0x58 is midway between 0x10 and 0xA0.
#define PADDLE(def, lo, hi, speed)                                                                   \
    PORT_START, bit(0xFF, def, IPT_PADDLE | IPF_REVERSE_DIRECTION),                                  \
        {lo, hi, IPT_KEYS_FOLLOW | ipf_sensitivity(30) | ipf_key_step(speed), nullptr}
// Supplies ports 0 to 2, so whatever follows it in a list becomes port 3. Buttons rest at 1 and
// read 0 when pressed.
#define NAVALONE_IN0_2                                                                               \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_START1), \
        bit(0x08, 0x08, IPT_START2), bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_COIN2),        \
        bit(0xC0, 0x00, IPT_UNUSED | IPF_IGNORED),                                                   \
        PORT_START, bit(0x3F, 0x3F, IPT_UNUSED | IPF_IGNORED), bit(0xC0, 0x00, IPT_UNUSED),           \
        PORT_START, label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail"),  \
        label(0x02, 0x00, "Lives"), choice(0x00, "2"), choice(0x02, "3"), DIP_UNKNOWN(0x04),           \
        DIP_UNKNOWN(0x08), label(0x30, 0x10, "Coinage"), choice(0x30, "2 Coins/1 Credit"),            \
        choice(0x10, "1 Coin/1 Credit"), choice(0x20, "1 Coin/2 Credits"), choice(0x00, "Free Play"), \
        bit(0xC0, 0x00, IPT_UNUSED)

// Port 3 is the paddle. Ports 4 and 5 are not registers of their own: in_r merges one of them into
// register 2, so their switches must stay in bits the port 2 group leaves at 0.
const InputPortTemplate input_ports_geebee[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_START1), bit(0x08, 0x08, IPT_START2),
    bit(0x10, 0x10, IPT_BUTTON1), SERVICE_MODE(0x20), bit(0xC0, 0x00, IPT_UNUSED | IPF_IGNORED),
    PORT_START,
    bit(0x3F, 0x3F, IPT_UNUSED | IPF_IGNORED), bit(0xC0, 0x00, IPT_UNUSED),
    PORT_START,
    label(0x01, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x01, "Cocktail"),
    label(0x02, 0x00, "Lives"), choice(0x00, "3"), choice(0x02, "5"),
    label(0x0C, 0x00, "Coinage"), choice(0x08, "2 Coins/1 Credit"), choice(0x00, "1 Coin/1 Credit"),
    choice(0x04, "1 Coin/2 Credits"), choice(0x0C, "Free Play"),
    bit(0xF0, 0x00, IPT_UNUSED),
    PADDLE(0x58, 0x10, 0xA0, 12),
    PORT_START,
    bit(0x0F, 0x00, IPT_UNUSED),
    label(0x30, 0x00, "Bonus Life (3 lives)"), choice(0x10, "40k 80k"), choice(0x20, "70k 140k"),
    choice(0x30, "100k 200k"), choice(0x00, "None"),
    bit(0xC0, 0x00, IPT_UNUSED),
    PORT_START,
    bit(0x0F, 0x00, IPT_UNUSED),
    label(0x30, 0x00, "Bonus Life (5 lives)"), choice(0x10, "60k 120k"), choice(0x20, "100k 200k"),
    choice(0x30, "150k 300k"), choice(0x00, "None"),
    bit(0xC0, 0x00, IPT_UNUSED),
    LIST_END,
};

// Port 3 is a constant 0x58, the rest position, and port 4 holds the stick bits that navalone_in_r
// turns into paddle extremes. These stick bits are active high, unlike the buttons.
const InputPortTemplate input_ports_navalone[] = {
    NAVALONE_IN0_2,
    PORT_START, bit(0xFF, 0x58, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT), bit(0xFC, 0x00, IPT_UNUSED),
    LIST_END,
};

// A real paddle fills port 3 here, so there is no stick port to override it.
const InputPortTemplate input_ports_sos[] = {
    NAVALONE_IN0_2,
    PADDLE(0x58, 0x10, 0xA0, 12),
    LIST_END,
};

// Sticks and buttons for both players are in port 1 and active low. Coin 2 rests at 0 while coin 1
// rests at 1, so the two idle at opposite levels. Port 3 idles at 0xFF.
const InputPortTemplate input_ports_kaitei[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x04, IPT_START1), bit(0x08, 0x08, IPT_START2),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_RIGHT), bit(0x02, 0x02, IPT_JOYSTICK_LEFT), bit(0x04, 0x04, IPT_BUTTON1),
    bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | IPF_PLAYER2), bit(0x10, 0x10, IPT_JOYSTICK_LEFT | IPF_PLAYER2),
    bit(0x20, 0x20, IPT_BUTTON1 | IPF_PLAYER2), bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "Cabinet"), choice(0x01, "Upright"), choice(0x00, "Cocktail"),
    DIP_UNKNOWN(0x02),
    label(0x04, 0x04, "Lives"), choice(0x04, "5"), choice(0x00, "7"),
    DIP_UNKNOWN(0x08), DIP_UNKNOWN(0x10), DIP_UNKNOWN(0x20),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    LIST_END,
};

// Runs on machine_kaitei but is laid out like Navalone: the stick is in port 4 and drives register
// 3 through navalone_in_r, while port 1 holds no controls.
const InputPortTemplate input_ports_kaitein[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_START1), bit(0x08, 0x08, IPT_START2),
    bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_UNKNOWN), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x03, 0x00, "Lives"), choice(0x00, "2"), choice(0x01, "3"), choice(0x02, "4"), choice(0x03, "5"),
    DIP_UNKNOWN(0x04), DIP_UNKNOWN(0x08),
    label(0x30, 0x10, "Coinage"), choice(0x30, "2 Coins/1 Credit"), choice(0x10, "1 Coin/1 Credit"),
    choice(0x20, "1 Coin/2 Credits"), choice(0x00, "Free Play"),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START, bit(0xFF, 0x58, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_LEFT), bit(0x02, 0x00, IPT_JOYSTICK_RIGHT), bit(0xFC, 0x00, IPT_UNUSED),
    LIST_END,
};

#undef DIP_UNKNOWN
#undef SERVICE_MODE
#undef PADDLE
#undef NAVALONE_IN0_2

// ---------------------------------------------------------------------------
// ROM lists and entries

namespace {

// The character ROM is loaded into the CPU region at 0x3000, where both the read map and the
// graphics decode entry expect it.
const RomModule rom_geebee[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("geebee.1k", 0x0000, 0x1000, 0x8A5577E0),
    ROM_LOAD("geebee.3a", 0x3000, 0x0400, 0xF257B21B),
    ROM_LIST_END(),
};
// Same program ROM as rom_geebee; just the character ROM differs.
const RomModule rom_geebeeg[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("geebee.1k", 0x0000, 0x1000, 0x8A5577E0),
    ROM_LOAD("geebeeg.3a", 0x3000, 0x0400, 0xA45932BA),
    ROM_LIST_END(),
};
// Two 2 KB program ROMs fill 0x0000 to 0x0FFF and a 2 KB character ROM fills 0x3000 to 0x37FF. The
// three file names come first and then the checksums in the same order.
#define NAVALONE_ROMS(name, p1, p2, chr, c1, c2, c3)          \
    const RomModule name[] = {                                  \
        ROM_REGION(0x10000, MEMREGION_CPU1),                    \
        ROM_LOAD(p1, 0x0000, 0x0800, c1),                       \
        ROM_LOAD(p2, 0x0800, 0x0800, c2),                       \
        ROM_LOAD(chr, 0x3000, 0x0800, c3),                      \
        ROM_LIST_END(),                                         \
    };
NAVALONE_ROMS(rom_navalone, "navalone.p1", "navalone.p2", "navalone.chr", 0x5A32016B, 0xB1C86FE3, 0xB26C6170)
NAVALONE_ROMS(rom_kaitein, "kaitein.p1", "kaitein.p2", "kaitein.chr", 0xD88E10AE, 0xAA9B5763, 0x3125AF4D)
NAVALONE_ROMS(rom_sos, "sos.p1", "sos.p2", "sos.chr", 0xF70BDAFB, 0x58E9C480, 0x66F983E4)
#undef NAVALONE_ROMS
const RomModule rom_kaitei[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("kaitei_7.1k", 0x0000, 0x0800, 0x32F70D48),
    ROM_RELOAD(0x0800, 0x0800),
    ROM_LOAD("kaitei_1.1m", 0x1000, 0x0400, 0x9A7AB3B9),
    ROM_LOAD("kaitei_2.1p", 0x1400, 0x0400, 0x5EEB0FFF),
    ROM_LOAD("kaitei_3.1s", 0x1800, 0x0400, 0x5DFF4DF7),
    ROM_LOAD("kaitei_4.1t", 0x1C00, 0x0400, 0xE5F303D6),
    ROM_LOAD("kaitei_5.bin", 0x3000, 0x0400, 0x60FDB795),
    ROM_LOAD("kaitei_6.bin", 0x3400, 0x0400, 0x21399ACE),
    ROM_LIST_END(),
};

}  // namespace

// The short name is used three ways: as text, as the suffix of driver_ and as the suffix of rom_,
// so a ROM list must be named to match. The extern gives the const entry external linkage, without
// which other sources could not refer to it.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, flags)                                      \
    extern const GameEntry driver_##name = {"geebee", parent, #name, desc, year, maker, &machine, ports, nullptr, \
                                            rom_##name, flags};

// A clone names its parent's entry in place of driver_root. It may share the parent's machine and
// still need its own input list, as kaitein does.
VORN_GAME(&driver_root, geebee, "Gee Bee", "1978", "Namco", machine_geebee, input_ports_geebee, 0x5)
VORN_GAME(&driver_geebee, geebeeg, "Gee Bee (Gremlin)", "1978", "[Namco] (Gremlin license)", machine_geebee,
          input_ports_geebee, 0x5)
VORN_GAME(&driver_root, navalone, "Navalone", "1980", "Namco", machine_navalone, input_ports_navalone, 0x85)
VORN_GAME(&driver_root, kaitei, "Kaitei Takara Sagashi", "1980", "K.K. Tokki", machine_kaitei, input_ports_kaitei,
          0x5)
VORN_GAME(&driver_kaitei, kaitein, "Kaitei Takara Sagashi (Namco)", "1980", "Namco", machine_kaitei,
          input_ports_kaitein, 0x5)
VORN_GAME(&driver_root, sos, "SOS", "1980", "Namco", machine_sos, input_ports_sos, 0x85)

#undef VORN_GAME
