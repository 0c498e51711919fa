// Atari Football, Baseball and Soccer board (video in
// src/boardvideo/atarifb.cpp): a 6502 at 750 kHz interrupted four times a
// frame. The trackballs are read through a multiplexer: their direction bits
// with the switches, or one player's two position nibbles. The plays the two
// sides pick are written to an output in the second and fourth quarters of
// the frame; they are shown as text. A 16-bit shift register makes the noise
// on a DAC; its timer starts at the first sound write of each run.
//
// No layouts are known for the graphics files: panel characters are 8 x 8
// from the low nibbles of their ROM (two bytes a row), playfield pictures and
// objects 1 byte a row. No checksums are known; the loader checks names and
// lengths.
#include "drivers/atarifb.h"

#include "boardvideo/atarifb.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/dac.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Handles the control inputs, output latches and noise of a family of 6502 sports boards, then
// ties them to memory maps, ROM lists, input lists and game entries. The program first writes a
// control byte, kept in atarifb_mux_control; later reads at the multiplexer addresses use it to
// choose between switches with direction bits and one player's position nibbles. Direction bits
// change only when positions are read, so they describe the last position read. A sound write sets
// the noise level and, once per run, starts a timer that keeps re-arming itself. The init function
// in each game entry picks the board type.
int32_t atarifb_mux_control = 0;

// What is remembered of one trackball axis between reads. The direction is either 0 or 0x80, so a
// reader can shift it down into whichever status bit it needs.
struct Axis {
    int32_t last = 0;
    uint32_t direction = 0;
};
// The highest port passed to sample is 10, hence eleven slots. Boards with two trackballs use
// slots 2-5, those with four use 3-10.
Axis axes[11];  // by input port

// Samples an axis: a change sets its direction to the sign of the change.
uint32_t sample(int32_t port) {
    // This must be a reference, since the new position and direction have to persist until the
    // next read.
    Axis& a = axes[port];
    const int32_t t = int32_t(read_input_port(port) & 0xFF);
    // A ball at rest keeps its last direction instead of falling back to 0.
    if (t != a.last) {
        // Bit 7 of the difference is its sign modulo 256. From 0x10 to 0x0E gives -2 and so 0x80;
        // from 0xFE to 0x02 gives -252, whose low byte is 0x04, so wrapping upward still reads as
        // 0. This holds while the ball moves less than 128 counts between reads.
        a.direction = uint32_t(t - a.last) & 0x80;
        a.last = t;
    }
    return uint32_t(t);
}

// Packs the low nibbles of two axes into one byte, Y on top: X 0x35 and Y 0x12 give 0x25. Calling
// it also refreshes both directions, which are worked out from the full 8-bit positions.
uint32_t nibbles(int32_t x_port, int32_t y_port) {
    const uint32_t x = sample(x_port), y = sample(y_port);
    return ((y << 4) & 0xF0) | (x & 0x0F);
}

// noise_hi and noise_lo are the two bytes of the shift register and noise_out is its top bit.
// noise_level runs from 0 to 0xF0. noise_running tells whether a timer is already pending.
int32_t noise_lo = 0, noise_hi = 0, noise_out = 0, noise_level = 0, noise_running = 0;
// Seconds between shifts, or about 11,800 shifts a second.
constexpr double NOISE_STEP = 84.656e-6;

// Shifts the register left by one, sends its top bit to the DAC at the current level, and arms
// itself again.
void noise_step(int32_t) {
    // Both old bytes are copied first, because each new byte depends on the other's old value.
    const int32_t hi = noise_hi, lo = noise_lo;
    noise_hi = ((hi << 1) | ((lo >> 7) & 1)) & 0xFF;
    // The new bit is low bit 0 XOR the inverse of high bit 6. The inversion gets the register out
    // of the all-zero state: from 0x0000 it goes to 0x0001, 0x0002, then 0x0005.
    noise_lo = ((lo << 1) | ((lo & 1) ^ (((~hi) >> 6) & 1))) & 0xFF;
    noise_out = (noise_hi >> 7) & 1;
    DAC_write_8bit_unipolar(2, noise_out ? noise_level : 0);
    noise_running = 1;
    // The timer fires once, so without this line the noise would stop after a single shift.
    timer_arm_once(NOISE_STEP, 0, noise_step);
}

// The low four bits set the loudness: 0x0F becomes 0xF0. A level of 0 silences the output, but the
// register keeps shifting underneath.
void noise_w(uint32_t data) {
    noise_level = int32_t((data & 0x0F) << 4);
    // Applies the new level at once rather than at the next shift.
    DAC_write_8bit_unipolar(2, noise_out ? noise_level : 0);
    // Arms the timer only when none is pending. A second chain of noise_step calls would shift the
    // register at twice the rate.
    if (!noise_running) {
        timer_arm_once(NOISE_STEP, 0, noise_step);
        noise_running = 1;
    }
}

// Bits 0-3 go to the noise and bit 4 to the coin meter, which receives the masked value, 0 or
// 0x10, rather than 0 or 1.
void atarifb_sound_out_w(uint32_t, uint32_t data) {
    noise_w(data);
    coin_meter_w(0, data & 0x10);
}

// Three meters here, in falling bit order: bit 6 is meter 0, bit 5 meter 1 and bit 4 meter 2.
void soccer_sound_out_w(uint32_t, uint32_t data) {
    noise_w(data);
    coin_meter_w(0, data & 0x40);
    coin_meter_w(1, data & 0x20);
    coin_meter_w(2, data & 0x10);
}

// Just latches the byte for the multiplexer reads, which look at bits 0x60. Unlike
// atarifb_control_w it drives no coin meter.
void atarifb4_control_w(uint32_t, uint32_t data) { atarifb_mux_control = int32_t(data & 0xFF); }

// Shares one byte between the multiplexer select in bits 5-6 and two lamps in bits 4 and 7, so the
// uses don't overlap.
void soccer_control_w(uint32_t, uint32_t data) {
    atarifb_mux_control = int32_t(data & 0xFF);
    host_led_set(0, int32_t((data >> 4) & 1));
    host_led_set(1, int32_t((data >> 7) & 1));
}

// Every game start empties the timer pool: the first sound write of each
// run starts the noise again.
void atarifb_machine_start() { noise_running = 0; }

// These run as the init function of a game entry, not of a machine, because machine_atarifb serves
// both type 1 and type 3.
void atarifb_set_type1() { atarifb_board_type = 1; }
void atarifb4_set_type2() { atarifb_board_type = 2; }
void abaseb_set_type3() { atarifb_board_type = 3; }
void soccer_set_type4() { atarifb_board_type = 4; }

}  // namespace

// Bit 5 of the control byte selects player 1's position nibbles; otherwise the switches come back
// with four direction bits.
uint32_t atarifb_mux0_r(uint32_t) {
    if (atarifb_mux_control & 0x20) return nibbles(3, 2);
    // Port 0 leaves bits 0-3 clear, so the directions can be ORed in: player 2's Y and X land in
    // bits 0 and 1, player 1's in bits 2 and 3. With only axis 2 at 0x80 they add 0x04. This path
    // samples nothing, so a movement shows up here only after a nibble read.
    return (read_input_port(0) & 0xFF) | (axes[4].direction >> 7) | (axes[5].direction >> 6) |
           (axes[2].direction >> 5) | (axes[3].direction >> 4);
}

// The companion of atarifb_mux0_r: the same bit 5 gives player 2's nibbles here, and the option
// switches when clear.
uint32_t atarifb_mux2_r(uint32_t) {
    if (!(atarifb_mux_control & 0x20)) return read_input_port(1) & 0xFF;
    return nibbles(5, 4);
}

// Bits 5 and 6 select: 0x60 reads player 1, 0x40 reads player 2, and 0x00 reads the eight
// directions.
uint32_t atarifb4_mux0_r(uint32_t) {
    switch (atarifb_mux_control & 0x60) {
        case 0x60: return nibbles(4, 3);
        case 0x40: return nibbles(6, 5);
        // With this select the useful byte is at the other address, where atarifb4_mux2_r returns
        // the switches.
        case 0x20: return 0;
        default:
            // Each axis gets a bit of its own, but not in port order: from bit 0 up come players
            // 4, 2, 3 and 1, X before Y. Port 0 isn't merged in, as all eight bits are taken.
            return (axes[10].direction >> 7) | (axes[9].direction >> 6) | (axes[6].direction >> 5) |
                   (axes[5].direction >> 4) | (axes[8].direction >> 3) | (axes[7].direction >> 2) |
                   (axes[4].direction >> 1) | axes[3].direction;
    }
}

// Bit 6 clear gives the switches, whatever bit 5 holds. Otherwise one select serves two players:
// 0x60 pairs player 3 here with player 1 in atarifb4_mux0_r, and 0x40 pairs player 4 with player
// 2.
uint32_t atarifb4_mux2_r(uint32_t) {
    if (!(atarifb_mux_control & 0x40)) return read_input_port(2) & 0xFF;
    return (atarifb_mux_control & 0x60) == 0x60 ? nibbles(8, 7) : nibbles(10, 9);
}

// Keeps the whole byte for the multiplexer, which tests bit 5, and passes bit 7 to the coin meter.
void atarifb_control_w(uint32_t, uint32_t data) {
    atarifb_mux_control = int32_t(data & 0xFF);
    coin_meter_w(0, data & 0x80);
}

// One address carries both sides' plays, told apart by the interrupt index within the frame: 0 is
// the right side, 2 the left, and writes at other indexes are ignored. This relies on the four
// interrupts a frame set in make_machine.
void atarifb_play_out_w(uint32_t, uint32_t data) {
    const int k = interrupt_loop_index();
    if (k == 0) atarifb_play_right = int32_t(data & 0xFF);
    else if (k == 2) atarifb_play_left = int32_t(data & 0xFF);
}

// Clears the state kept between calls, including the plays and scroll position used by the video
// code. The board type stays as the init function left it.
void atarifb_reset_for_tests() {
    atarifb_mux_control = 0;
    for (Axis& a : axes) a = Axis{};
    atarifb_play_right = atarifb_play_left = 0;
    atarifb_scroll_pos = 0;
    noise_lo = noise_hi = noise_out = noise_level = noise_running = 0;
}

namespace {

// The first 1 KB of RAM, common to all three write maps. Two 96-byte windows go through panel
// handlers and the rest is plain RAM. The macro ends without a comma, so its user supplies one.
#define LOW_RAM                                                                                                \
    {0x0000, 0x01FF, MAP_RAM}, {0x0200, 0x025F, atarifb_panel1_w, &atarifb_panel1_ram, &atarifb_panel1_size},  \
        {0x0260, 0x039F, MAP_RAM}, {                                                                           \
        0x03A0, 0x03FF, atarifb_panel2_w, &atarifb_panel2_ram, &atarifb_panel2_size                            \
    }

// ROM appears a second time at 0xFFF0-0xFFFF because the 6502 takes its vectors from 0xFFFA up,
// while the program itself sits at 0x6000-0x7FFF.
const ReadRange atarifb_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM}, {0x1000, 0x13FF, MAP_RAM}, {0x3000, 0x3000, MAP_RAM},
    {0x4000, 0x4000, atarifb_mux0_r}, {0x4002, 0x4002, atarifb_mux2_r}, {0x6000, 0x7FFF, MAP_ROM},
    {0xFFF0, 0xFFFF, MAP_ROM}, {},
};
// Adds 0x4001 for port 1, so coins, service and vblank can be read whatever the multiplexer
// selects.
const ReadRange atarifb4_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM}, {0x1000, 0x13FF, MAP_RAM}, {0x3000, 0x3000, MAP_RAM},
    {0x4000, 0x4000, atarifb4_mux0_r}, {0x4001, 0x4001, read_input_port_1_r}, {0x4002, 0x4002, atarifb4_mux2_r},
    {0x6000, 0x7FFF, MAP_ROM}, {0xFFF0, 0xFFFF, MAP_ROM}, {},
};
// The football maps differ only in their control handler. One 1 KB block is split in two: 960
// bytes of playfield, whose writes go through generic_videoram_w, and 64 bytes of object data kept
// as plain RAM.
#define FOOTBALL_WRITEMEM(name, control)                                                                       \
    const WriteRange name[] = {                                                                                \
        LOW_RAM,                                                                                               \
        {0x1000, 0x13BF, generic_videoram_w, &videoram, &videoram_size},                                       \
        {0x13C0, 0x13FF, MAP_RAM, &spriteram, &spriteram_size},                                                \
        {0x2000, 0x2000, atarifb_scroll_reg_w},                                                                \
        {0x2001, 0x2001, control},                                                                             \
        {0x2002, 0x2002, atarifb_sound_out_w},                                                                 \
        {0x2003, 0x2003, atarifb_play_out_w},                                                                  \
        {0x3000, 0x3000, MAP_NOP},                                                                             \
        {0x5000, 0x5000, watchdog_kick_w},                                                                     \
        {0x6000, 0x7FFF, MAP_ROM},                                                                             \
        {},                                                                                                    \
    };
// No semicolon follows these uses, as the macro carries its own.
FOOTBALL_WRITEMEM(atarifb_writemem, atarifb_control_w)
FOOTBALL_WRITEMEM(atarifb4_writemem, atarifb4_control_w)
#undef FOOTBALL_WRITEMEM

const ReadRange soccer_readmem[] = {
    {0x0000, 0x03FF, MAP_RAM}, {0x0800, 0x0BFF, MAP_RAM}, {0x1800, 0x1800, atarifb4_mux0_r},
    {0x1801, 0x1801, read_input_port_1_r}, {0x1802, 0x1802, atarifb4_mux2_r}, {0x1803, 0x1803, read_input_port_11_r},
    {0x2000, 0x3FFF, MAP_ROM}, {0xFFF0, 0xFFFF, MAP_ROM}, {},
};
// Follows the football layout at lower addresses, with the program at 0x2000. There is no entry
// for atarifb_play_out_w, so this board never sets the plays.
const WriteRange soccer_writemem[] = {
    LOW_RAM,
    {0x0800, 0x0BBF, generic_videoram_w, &videoram, &videoram_size},
    {0x0BC0, 0x0BFF, MAP_RAM, &spriteram, &spriteram_size},
    {0x1000, 0x1000, atarifb_scroll_reg_w},
    {0x1001, 0x1001, soccer_control_w},
    {0x1002, 0x1002, soccer_sound_out_w},
    {0x1004, 0x1004, MAP_NOP},
    {0x1005, 0x1005, watchdog_kick_w},
    {0x2000, 0x3FFF, MAP_ROM},
    {},
};
#undef LOW_RAM

// 8 x 8 panel characters from the low nibbles: two bytes a row.
constexpr GraphicsLayout make_panel_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 64;
    l.planes = 1;
    // Skips the upper four bits of each byte: pixels 0-3 use bits 4-7 and pixels 4-7 use bits
    // 12-15. Pixel 5, for example, is 8 + 4 + 1 = 13.
    for (uint32_t x = 0; x < 8; x++) l.xoffset[x] = (x / 4) * 8 + 4 + (x % 4);
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = 16 * y;
    // Eight rows of 16 bits make 128 bits, or 16 bytes, so 64 characters need exactly the 0x400
    // bytes of the panel region.
    l.charincrement = 128;
    return l;
}
// One byte a row at either height. Sixty-four pictures take 0x200 bytes at height 8 and 0x400 at
// height 16.
constexpr GraphicsLayout make_layout(int32_t height) {
    GraphicsLayout l;
    l.width = 8;
    l.height = height;
    l.total = 64;
    l.planes = 1;
    for (uint32_t x = 0; x < 8; x++) l.xoffset[x] = x;
    for (int32_t y = 0; y < height; y++) l.yoffset[y] = uint32_t(8 * y);
    l.charincrement = uint32_t(8 * height);
    return l;
}
constexpr GraphicsLayout panel_layout = make_panel_layout();
constexpr GraphicsLayout tile_layout = make_layout(8);
constexpr GraphicsLayout tall_layout = make_layout(16);

// The last two numbers are the first colour table entry and the number of colour sets. A one-plane
// picture uses two entries a set, so the panel takes entries 0-1 and the playfield 2-3.
const GraphicsDecodeEntry atarifb_gfx[] = {
    {MEMREGION_GFX1, 0, &panel_layout, 0, 1},
    {MEMREGION_GFX2, 0, &tile_layout, 2, 1},
    {},
};
// The third region is used twice: tall objects in its first 0x400 bytes and playfield pictures
// after them. Its three colour sets start at entry 6 and end at 11, which is why make_machine asks
// for a colour table of 12.
const GraphicsDecodeEntry soccer_gfx[] = {
    {MEMREGION_GFX1, 0, &panel_layout, 0, 1},
    {MEMREGION_GFX3, 0x400, &tile_layout, 6, 1},
    {MEMREGION_GFX2, 0, &tall_layout, 2, 2},
    {MEMREGION_GFX3, 0, &tall_layout, 6, 3},
    {},
};

// Three DAC channels; the noise uses the last, number 2.
const DACConfig dac_interface = {3, {50, 50, 50}};

// Common to all the boards here. The maps and graphics table are stored as pointers, so they must
// outlive the description.
MachineDescription make_machine(const ReadRange* readmem, const WriteRange* writemem, const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    // The 4 is the number of IRQs a frame. atarifb_play_out_w depends on it to tell the two sides
    // apart.
    m.cpu[0] = CpuSlot{CPU_M6502, 750000, readmem, writemem, nullptr, nullptr, interrupt_gen_irq, 4, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2037;
    m.cpu_slices_per_frame = 1;
    // Lets the next sound write arm the noise timer again after a game starts.
    m.init_machine = atarifb_machine_start;
    m.screen_width = 304;
    m.screen_height = 256;
    m.visible_area = {0, 303, 0, 255};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 4;
    m.color_table_len = 12;
    m.vh_init_palette = atarifb_build_palette;
    m.vh_start = atarifb_video_open;
    m.vh_stop = atarifb_video_close;
    m.vh_update = atarifb_video_refresh;
    m.sound[0] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

// NIB alone marks a file that fills the low nibble of each byte; with ALT it fills the high one.
// DISPOSE regions are needed only until the graphics are decoded.
constexpr uint32_t NIB = LOADFLAG_NIBBLE, ALT = LOADFLAG_ALTERNATE, DISPOSE = MEMREGION_DISPOSE;

// Two-trackball boards: four 2 KB program files, the last reloaded at the top.
#define PLAIN_PROGRAM(g)                                                                                       \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x6000, 0x0800, 0),                              \
        ROM_LOAD(g ".81.1", 0x6800, 0x0800, 0), ROM_LOAD(g ".81.2", 0x7000, 0x0800, 0),                        \
        ROM_LOAD(g ".81.3", 0x7800, 0x0800, 0), ROM_RELOAD(0xF800, 0x0800)
// Nibble boards: eight pairs of 1 KB files (high nibble first), the last pair
// reloaded at 0xFC00.
#define PAIR(g, a, b, at) ROM_LOAD(g ".81." a, at, 0x0400 | NIB | ALT, 0), ROM_LOAD(g ".81." b, at, 0x0400 | NIB, 0)
// Eight pairs of 0x400 bytes fill the 8 KB from base. The last pair is written out instead of
// using PAIR, because each reload must directly follow the file it repeats. The copy at 0xFC00
// supplies the CPU vectors.
#define NIBBLE_PROGRAM(g, base)                                                                                \
    ROM_REGION(0x10000, MEMREGION_CPU1), PAIR(g, "0", "1", base), PAIR(g, "2", "3", base + 0x400),            \
        PAIR(g, "4", "5", base + 0x800), PAIR(g, "6", "7", base + 0xC00), PAIR(g, "8", "9", base + 0x1000),    \
        PAIR(g, "10", "11", base + 0x1400), PAIR(g, "12", "13", base + 0x1800),                                \
        ROM_LOAD(g ".81.14", base + 0x1C00, 0x0400 | NIB | ALT, 0), ROM_RELOAD(0xFC00, 0x0400 | NIB | ALT),    \
        ROM_LOAD(g ".81.15", base + 0x1C00, 0x0400 | NIB, 0), ROM_RELOAD(0xFC00, 0x0400 | NIB)
// Ends with the list terminator, so it must come last in a ROM list. The two playfield files
// overlay the same 0x200 bytes, one nibble each: 64 pictures of 8 bytes.
#define FOOTBALL_GFX(g)                                                                                        \
    ROM_REGION(0x0400, MEMREGION_GFX1 | DISPOSE), ROM_LOAD(g ".89.0", 0x0000, 0x0400 | NIB, 0),               \
        ROM_REGION(0x0200, MEMREGION_GFX2 | DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x0200 | NIB | ALT, 0),      \
        ROM_LOAD(g ".8a.1", 0x0000, 0x0200 | NIB, 0), ROM_LIST_END()

const RomModule rom_atarifb[] = {PLAIN_PROGRAM("atarifb"), FOOTBALL_GFX("atarifb")};
const RomModule rom_atarifb1[] = {PLAIN_PROGRAM("atarifb1"), FOOTBALL_GFX("atarifb1")};
const RomModule rom_abaseb[] = {PLAIN_PROGRAM("abaseb"), FOOTBALL_GFX("abaseb")};
const RomModule rom_atarifb4[] = {NIBBLE_PROGRAM("atarifb4", 0x6000), FOOTBALL_GFX("atarifb4")};
// Nibble files say nothing about the number of trackballs: this set runs on the two-trackball
// machine.
const RomModule rom_abaseb2[] = {NIBBLE_PROGRAM("abaseb2", 0x6000), FOOTBALL_GFX("abaseb2")};
// Doesn't use FOOTBALL_GFX because its second region is larger and it has a third region, loaded
// from a whole-byte file.
const RomModule rom_soccer[] = {
    NIBBLE_PROGRAM("soccer", 0x2000),
    ROM_REGION(0x0400, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("soccer.89.0", 0x0000, 0x0400 | NIB, 0),
    ROM_REGION(0x0800, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("soccer.8a.0", 0x0000, 0x0800 | NIB | ALT, 0),
    ROM_LOAD("soccer.8a.1", 0x0000, 0x0800 | NIB, 0),
    ROM_REGION(0x0800, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("soccer.8b.0", 0x0000, 0x0800, 0),
    ROM_LIST_END(),
};
#undef PLAIN_PROGRAM
#undef PAIR
#undef NIBBLE_PROGRAM
#undef FOOTBALL_GFX

using namespace port_templates;

// Has an empty mask and no bits of its own; it only carries settings for the axis entry before it,
// so BALL places it directly after.
constexpr InputPortTemplate trackball(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// The shift must match the mask: mask 0x0C with shift 2 gives the values 0, 4, 8 and 12.
#define OPTION(mask, shift, name)                                                                              \
    label(mask, 0x00, name), choice(0x00, "0"), choice(1 << shift, "1"), choice(2 << shift, "2"),             \
        choice(3 << shift, "3")
// A whole port for each axis. It rests at 0x00, the same as a fresh Axis, so an unmoved ball
// registers no change.
#define BALL(type, player) PORT_START, bit(0xFF, 0x00, type | player), trackball(100, 10)
// Y comes before X, so Y has the lower port number. The calls to nibbles take X first, hence pairs
// such as (3, 2).
#define BALLS(player) BALL(IPT_TRACKBALL_Y, player), BALL(IPT_TRACKBALL_X, player)

}  // namespace

// Two-trackball boards: port 0 bits 0-3 left clear for the direction bits,
// button 1, tilt, vblank (bit 6), coin 1; port 1 two option pairs, player
// 2's button, service mode, coin 2; ports 2-5 the trackballs (Y, X of
// player 1, then player 2). Active high.
const InputPortTemplate input_ports_atarifb[] = {
    PORT_START, bit(0x0F, 0x00, IPT_UNUSED), bit(0x10, 0x00, IPT_BUTTON1), bit(0x20, 0x00, IPT_TILT),
    bit(0x40, 0x00, IPT_VBLANK), bit(0x80, 0x00, IPT_COIN1),
    PORT_START, OPTION(0x03, 0, "Option 1"), OPTION(0x0C, 2, "Option 2"), bit(0x10, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x20, 0x00, IPT_SERVICE, "Service Mode"), bit(0x40, 0x00, IPT_COIN2), bit(0x80, 0x00, IPT_UNUSED),
    BALLS(IPF_PLAYER1), BALLS(IPF_PLAYER2),
    LIST_END,
};

// Four-trackball boards: port 0 eight unused bits; port 1 coins, service
// and vblank (bit 7); port 2 an option pair, start, tilt and the buttons;
// ports 3-10 the trackballs (Y, X of players 1-4); soccer's port 11 the
// coinage pair.
#define FOUR_PLAYER_HEAD                                                                                       \
    PORT_START, bit(0xFF, 0x00, IPT_UNUSED), PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), \
        bit(0x04, 0x00, IPT_SERVICE, "Service Mode"), bit(0x78, 0x00, IPT_UNUSED), bit(0x80, 0x00, IPT_VBLANK),   \
        PORT_START, OPTION(0x03, 0, "Option"), bit(0x04, 0x00, IPT_START1), bit(0x08, 0x00, IPT_TILT)
// Fills ports 3 to 10. The four-player multiplexer reads use these numbers directly, so the order
// can't change on its own.
#define FOUR_PLAYER_BALLS BALLS(IPF_PLAYER1), BALLS(IPF_PLAYER2), BALLS(IPF_PLAYER3), BALLS(IPF_PLAYER4)

// The head macro stops partway through port 2, so the entries after it complete that port's upper
// four bits.
const InputPortTemplate input_ports_atarifb4[] = {
    FOUR_PLAYER_HEAD, bit(0x10, 0x00, IPT_BUTTON1), bit(0x20, 0x00, IPT_BUTTON2), bit(0xC0, 0x00, IPT_UNUSED),
    FOUR_PLAYER_BALLS,
    LIST_END,
};

// Four buttons take up the rest of port 2. The coinage pair goes in port 11, read directly at
// 0x1803 without the multiplexer.
const InputPortTemplate input_ports_soccer[] = {
    FOUR_PLAYER_HEAD, bit(0x10, 0x00, IPT_BUTTON1), bit(0x20, 0x00, IPT_BUTTON2), bit(0x40, 0x00, IPT_BUTTON3),
    bit(0x80, 0x00, IPT_BUTTON4),
    FOUR_PLAYER_BALLS,
    PORT_START, OPTION(0x03, 0, "Coinage"), bit(0xFC, 0x00, IPT_UNUSED),
    LIST_END,
};
#undef FOUR_PLAYER_HEAD
#undef FOUR_PLAYER_BALLS
#undef BALLS
#undef BALL
#undef OPTION

MachineDescription machine_atarifb = make_machine(atarifb_readmem, atarifb_writemem, atarifb_gfx);
// Uses the same graphics table as the two-trackball machine; only the memory maps differ.
MachineDescription machine_atarifb4 = make_machine(atarifb4_readmem, atarifb4_writemem, atarifb_gfx);
MachineDescription machine_soccer = make_machine(soccer_readmem, soccer_writemem, soccer_gfx);

// Supplies its own semicolon and an orientation of 0, so the picture isn't turned. A parent must
// be declared before the clones that take its address.
#define ENTRY(var, parent, name, title, year, machine, ports, init, rom)                                        \
    extern const GameEntry var = {"atarifb", parent, name, title, year, "Atari", &machine, ports, init, rom, 0};
ENTRY(driver_atarifb, &driver_root, "atarifb", "Atari Football (revision 2)", "1978", machine_atarifb,
      input_ports_atarifb, atarifb_set_type1, rom_atarifb)
ENTRY(driver_atarifb1, &driver_atarifb, "atarifb1", "Atari Football (revision 1)", "1978", machine_atarifb,
      input_ports_atarifb, atarifb_set_type1, rom_atarifb1)
ENTRY(driver_atarifb4, &driver_atarifb, "atarifb4", "Atari Football (4 players)", "1979", machine_atarifb4,
      input_ports_atarifb4, atarifb4_set_type2, rom_atarifb4)
ENTRY(driver_abaseb, &driver_root, "abaseb", "Atari Baseball (set 1)", "1979", machine_atarifb, input_ports_atarifb,
      abaseb_set_type3, rom_abaseb)
ENTRY(driver_abaseb2, &driver_abaseb, "abaseb2", "Atari Baseball (set 2)", "1979", machine_atarifb,
      input_ports_atarifb, abaseb_set_type3, rom_abaseb2)
ENTRY(driver_soccer, &driver_root, "soccer", "Atari Soccer", "197?", machine_soccer, input_ports_soccer,
      soccer_set_type4, rom_soccer)
#undef ENTRY
