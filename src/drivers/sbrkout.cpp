// Super Breakout, Dominos and Canyon Bomber boards (video in
// src/boardvideo/sbrkout.cpp). Super Breakout has a paddle, a game-select
// knob and a DAC tone: a timer steps a 4-bit phase every 1.01875 ms and the
// DAC is high while the sound byte (RAM 0x0011) shares a bit with it; the
// first write of each run to 0x0011 starts the timer. Dominos and Canyon
// Bomber have no sound.
//
// No layouts are known for the graphics files: 8 x 8 characters are 8 bytes
// (bit 7 leftmost), Super Breakout's 3 x 3 ball one byte a row (bits 7-5),
// Canyon Bomber's 32 x 16 objects 4 bytes a row and its dot the first bit
// after the four objects (byte 0x100). No checksums are known; the
// loader checks names and lengths.
#include "drivers/sbrkout.h"

#include "boardvideo/sbrkout.h"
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

// ---------------------------------------------------------------------------
// Super Breakout.

int32_t game_mode = 0;
// One while no tone timer is pending. The first write to 0x0011 clears it, so later writes do not
// start a second chain of steps beside the running one.
int32_t sbrkout_tone_armed = 1;
// Stays in 0-15, so bits 4-7 of the sound byte have no effect on the output.
int32_t sbrkout_tone_phase = 0;
// Null until the 0x0011 entry of sbrkout_writemem fills it in, which is why both tone functions
// test it.
uint8_t* sbrkout_sound_byte = nullptr;
constexpr double TONE_STEP = 1.01875e-3;

// Keeps itself going by arming the next one-shot step. A byte of 0x01 matches the odd phases, so
// the output flips at each step, about 491 Hz; 0x08 matches phases 8-15, one cycle in 16 steps,
// about 61 Hz; 0 holds the output low.
void sbrkout_tone_step(int32_t) {
    // Read afresh at each step, so a new sound byte is heard from the next step on without
    // touching the timer.
    const uint8_t byte = sbrkout_sound_byte ? *sbrkout_sound_byte : 0;
    DAC_write_8bit_unipolar(0, (byte & sbrkout_tone_phase) ? 255 : 0);
    sbrkout_tone_phase = (sbrkout_tone_phase + 1) & 15;
    timer_arm_once(TONE_STEP, 0, sbrkout_tone_step);
}

// Has to store the byte itself, because the map sends writes to 0x0011 here instead of to plain
// RAM. Repeated writes change the bit pattern but leave the step rate and phase alone.
void sbrkout_tone_w(uint32_t, uint32_t data) {
    if (sbrkout_sound_byte) *sbrkout_sound_byte = uint8_t(data);
    if (sbrkout_tone_armed) {
        timer_arm_once(TONE_STEP, 0, sbrkout_tone_step);
        sbrkout_tone_armed = 0;
    }
}

// Every game start empties the timer pool: the first write of each run
// starts the tone again.
void sbrkout_machine_start() { sbrkout_tone_armed = 1; }

// The program sees the mode as two flags in bit 7, one at each address; when both read 0 the mode
// is 0.
uint32_t sbrkout_mode2_r(uint32_t) { return game_mode == 2 ? 0x80 : 0; }
uint32_t sbrkout_mode1_r(uint32_t) { return game_mode == 1 ? 0x80 : 0; }
// The address carries the state and the data is ignored: a write to 0x0C30 passes 0 and one to
// 0x0C31 passes 1.
void sbrkout_led_a_w(uint32_t offset, uint32_t) { host_led_set(0, int32_t(offset & 1)); }
void sbrkout_led_b_w(uint32_t offset, uint32_t) { host_led_set(1, int32_t(offset & 1)); }

const ReadRange sbrkout_readmem[] = {
    {0x001F, 0x001F, read_input_port_6_r},
    {0x0000, 0x01FF, MAP_RAM},
    {0x0400, 0x077F, MAP_RAM},
    {0x0828, 0x0828, sbrkout_mode2_r},
    {0x082F, 0x082F, sbrkout_mode1_r},
    {0x082E, 0x082E, read_input_port_5_r},
    {0x0830, 0x0833, sbrkout_option_r},
    {0x0840, 0x0840, read_input_port_1_r},
    {0x0880, 0x0880, read_input_port_2_r},
    {0x08C0, 0x08C0, read_input_port_3_r},
    {0x0C00, 0x0C00, read_input_port_4_r},
    {0x2C00, 0x3FFF, MAP_ROM},
    {0xFFF0, 0xFFFF, MAP_ROM},
    {},
};

// Ranges overlap here: 0x0011 lies inside the ball range 0x0010-0x0014, and both lie inside
// 0x0000-0x01FF. The narrower entries stand first; keep that order when adding one.
const WriteRange sbrkout_writemem[] = {
    {0x0011, 0x0011, sbrkout_tone_w, &sbrkout_sound_byte},
    {0x0010, 0x0014, MAP_RAM, &sbrkout_ball_x_ram},
    {0x0018, 0x001D, MAP_RAM, &sbrkout_ball_y_ram},
    {0x0000, 0x01FF, MAP_RAM},
    {0x0400, 0x07FF, generic_videoram_w, &videoram, &videoram_size},
    {0x0C30, 0x0C31, sbrkout_led_a_w},
    {0x0C40, 0x0C41, sbrkout_led_b_w},
    {0x0C50, 0x0C51, MAP_RAM},
    {0x0C70, 0x0C71, MAP_RAM},
    {0x0C80, 0x0C80, MAP_NOP},
    {0x0E00, 0x0E00, MAP_NOP},
    {0x1000, 0x1000, MAP_RAM},
    {0x2C00, 0x3FFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Dominos.

int32_t dominos_attract = 0;
// Cycles through 0, 1 and 2, moved on by reads of the sync port and not by time.
int32_t dominos_sync_phase = 0;

// Even addresses in 0x0C40-0x0C4F pass 0 and odd ones 1. LED 0 has the higher address range here,
// the reverse of Super Breakout.
void dominos_led_a_w(uint32_t offset, uint32_t) { host_led_set(0, int32_t(offset & 1)); }
void dominos_led_b_w(uint32_t offset, uint32_t) { host_led_set(1, int32_t(offset & 1)); }
void dominos_unknown_w(uint32_t, uint32_t) {}

}  // namespace

// Answers in the top bits only: an option pair in bits 6-7 or one switch in bit 7. With options
// 0x06, offset 0x10 gives pair 2 as 0x80 and offset 0x11 gives pair 1 as 0x40.
uint32_t dominos_switch_bank_r(uint32_t offset) {
    offset &= 0x3F;
    const uint32_t dips = read_input_port(0) & 0xFF;
    // Dropping bit 5 of the offset makes the options appear at 0x10-0x17 and again at 0x30-0x37,
    // so pair 1 answers at 0x11, 0x15, 0x31 and 0x35.
    if ((offset & 0x1F) >= 0x10 && (offset & 0x1F) <= 0x17)
        return ((dips >> (2 * (offset & 3))) & 3) << 6;
    if (offset >= 0x18 && offset <= 0x1F) return ((read_input_port(1) >> (offset - 0x18)) & 1) << 7;
    if (offset >= 0x28 && offset <= 0x2F) return ((read_input_port(2) >> (offset - 0x28)) & 1) << 7;
    // Offsets with no switch, such as 0x00-0x0F and 0x20-0x27, read as all ones.
    return 0xFF;
}

// Reading has a side effect: each read moves the phase on, and bit 7 is set on one read in three.
// From phase 0 the first two reads have it clear and the third has it set. Bit 6 is the attract
// bit ORed with the vblank input, so it is set when either one is.
uint32_t dominos_sync_r(uint32_t) {
    dominos_sync_phase = (dominos_sync_phase + 1) % 3;
    return uint32_t(dominos_attract) | (read_input_port(4) & 0x7F) | (dominos_sync_phase == 0 ? 0x80 : 0);
}

// Unlike the LED writes, the data counts here: 0x01 is kept as 0x40, ready to be ORed into the
// sync port, and 0xFE is kept as 0.
void dominos_attract_w(uint32_t, uint32_t data) { dominos_attract = int32_t((data & 1) << 6); }

uint32_t sbrkout_option_r(uint32_t offset) {
    // The last two shifts are out of numeric order: offset 2 reads Lives from bits 6-7 and offset
    // 3 reads Extended Play from bits 4-5. With port 0 at 0xC0, offset 2 returns 0xC0 and offset 3
    // returns 0.
    static constexpr int shift[4] = {0, 2, 6, 4};
    return ((read_input_port(0) >> shift[offset & 3]) & 3) << 6;
}

int32_t sbrkout_game_mode() { return game_mode; }

int32_t sbrkout_select_interrupt() {
    const uint32_t knob = read_input_port(7);
    // With several keys held, the lowest bit wins: 0x06 selects mode 1.
    if (knob & 1) game_mode = 0;
    else if (knob & 2) game_mode = 1;
    else if (knob & 4) game_mode = 2;
    // Comes after the sampling, so the program's interrupt code already reads the new mode.
    return interrupt_gen_irq();
}

// Offsets k and k + 4 share a button port but show different bits of port 3. At offset 2, start 1
// alone gives 0x80, and with player 1's button held as well 0x81.
uint32_t canyon_switches_r(uint32_t offset) {
    const uint32_t k = offset & 7;
    uint32_t v = ((read_input_port(3) >> k) & 1) << 7;
    if (k == 2 || k == 6) v |= read_input_port(1) & 0xFF;
    if (k == 3 || k == 7) v |= read_input_port(2) & 0xFF;
    return v;
}

// Pairs run from the top down: offset 3 reads bits 0-1 (Language) and offset 0 reads bits 6-7. The
// value stays in bits 0-1, not in bits 6-7 as on the other two boards.
uint32_t canyon_options_r(uint32_t offset) { return (read_input_port(0) >> (6 - 2 * (offset & 3))) & 3; }

// Leaves the timer pool and sbrkout_sound_byte alone. The armed flag goes back to 1, so a tone
// step still pending from before would run beside the chain the next write starts.
void sbrkout_reset_for_tests() {
    game_mode = 0;
    sbrkout_tone_armed = 1;
    sbrkout_tone_phase = 0;
    dominos_attract = 0;
    dominos_sync_phase = 0;
}

namespace {

// Two entries for a 0x100-byte block: the switch bank in the first 64 bytes and the coin port in
// the next 64. With 0x300 they cover 0x0B00-0x0B3F and 0x0B40-0x0B7F.
#define DOMINOS_BLOCK(b)                                                                                       \
    {0x0800 + b, 0x083F + b, dominos_switch_bank_r}, { 0x0840 + b, 0x087F + b, read_input_port_3_r }
const ReadRange dominos_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    DOMINOS_BLOCK(0x000),
    DOMINOS_BLOCK(0x100),
    DOMINOS_BLOCK(0x200),
    DOMINOS_BLOCK(0x300),
    {0x0C00, 0x0FFF, dominos_sync_r},
    {0x3000, 0x3FFF, MAP_ROM},
    {0xFFF0, 0xFFFF, MAP_ROM},
    {},
};
#undef DOMINOS_BLOCK

// Writes at 0x0C00-0x0C4F reach the attract and LED handlers, while reads at the same addresses go
// to dominos_sync_r and move its phase on.
const WriteRange dominos_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0400, 0x07FF, generic_videoram_w, &videoram, &videoram_size},
    {0x0C00, 0x0C0F, dominos_attract_w},
    {0x0C10, 0x0C1F, dominos_unknown_w},
    {0x0C30, 0x0C3F, dominos_led_b_w},
    {0x0C40, 0x0C4F, dominos_led_a_w},
    {0x0C80, 0x0CFF, MAP_NOP},
    {0x3000, 0x3FFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Canyon Bomber.

const ReadRange canyon_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0800, 0x0BFF, MAP_RAM},
    {0x1000, 0x17FF, canyon_switches_r},
    {0x1800, 0x1FFF, canyon_options_r},
    {0x2000, 0x37FF, MAP_NOP},
    {0x3800, 0x3FFF, MAP_ROM},
    {0xFFF0, 0xFFFF, MAP_ROM},
    {},
};

// The 16 bytes of object RAM at 0x0BD0 lie inside the video RAM range, so their entry has to stay
// ahead of it.
const WriteRange canyon_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0BD0, 0x0BDF, MAP_RAM, &spriteram, &spriteram_size},
    {0x0800, 0x0BFF, generic_videoram_w, &videoram, &videoram_size},
    {0x2000, 0x37FF, MAP_NOP},
    {0x3800, 0x3FFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Graphics, sound and machine descriptions.

constexpr GraphicsLayout make_layout(int32_t width, int32_t height, uint32_t total, int32_t row_bits) {
    GraphicsLayout l;
    l.width = width;
    l.height = height;
    l.total = total;
    l.planes = 1;
    for (int32_t x = 0; x < width; x++) l.xoffset[x] = uint32_t(x);
    // Offsets count bits, so a row starts row_bits after the last one however narrow the picture
    // is: the 3-pixel ball uses 8-bit rows, and its third row starts at bit 16.
    for (int32_t y = 0; y < height; y++) l.yoffset[y] = uint32_t(y * row_bits);
    l.charincrement = uint32_t(height * row_bits);
    return l;
}
constexpr GraphicsLayout charlayout = make_layout(8, 8, 64, 8);
constexpr GraphicsLayout balllayout = make_layout(3, 3, 2, 8);
// Each object takes 16 rows of 32 bits, 64 bytes, so the four fill 0x100 bytes and the dot's entry
// in canyon_gfx starts right behind them.
constexpr GraphicsLayout objectlayout = make_layout(32, 16, 4, 32);
// One source bit fills all four pixels of the dot.
constexpr GraphicsLayout make_dotlayout() {
    // The x and y offsets are left at their defaults, so that the four pixels share a source bit.
    GraphicsLayout l;
    l.width = 2;
    l.height = 2;
    l.total = 1;
    l.planes = 1;
    l.charincrement = 8;
    return l;
}
constexpr GraphicsLayout dotlayout = make_dotlayout();

const GraphicsDecodeEntry sbrkout_gfx[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 2},
    {MEMREGION_GFX2, 0, &balllayout, 0, 2},
    {},
};
// One plane gives two pens a colour, so two colours take four lookup entries, which is the
// color_table_len set in make_dominos.
const GraphicsDecodeEntry dominos_gfx[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 2},
    {},
};
const GraphicsDecodeEntry canyon_gfx[] = {
    {MEMREGION_GFX1, 0, &charlayout, 0, 2},
    {MEMREGION_GFX2, 0, &objectlayout, 0, 2},
    {MEMREGION_GFX2, 0x100, &dotlayout, 0, 2},
    {},
};

const DACConfig sbrkout_dac = {1, {100}};

// Fills in what the three boards share. The callers add graphics, palette, video and, for Super
// Breakout, sound.
MachineDescription make_machine(int32_t clock, const ReadRange* readmem, const WriteRange* writemem,
                                int32_t (*interrupt)(), int32_t height) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, clock, readmem, writemem, nullptr, nullptr, interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = height;
    m.visible_area = {0, 255, 0, height - 1};
    return m;
}

MachineDescription make_sbrkout() {
    MachineDescription m = make_machine(375000, sbrkout_readmem, sbrkout_writemem, sbrkout_select_interrupt, 224);
    // Without this the armed flag would still be 0 in a second run, and with the timer pool
    // emptied the tone would stay silent.
    m.init_machine = sbrkout_machine_start;
    m.gfxdecodeinfo = sbrkout_gfx;
    m.total_colors = 254;
    m.color_table_len = 254;
    m.vh_init_palette = sbrkout_build_palette;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = sbrkout_video_open;
    m.vh_stop = sbrkout_video_close;
    m.vh_update = sbrkout_video_refresh;
    m.sound[0] = SoundSlot{SOUND_DAC, &sbrkout_dac};
    return m;
}

MachineDescription make_dominos() {
    MachineDescription m = make_machine(750000, dominos_readmem, dominos_writemem, interrupt_gen_irq, 224);
    m.gfxdecodeinfo = dominos_gfx;
    m.total_colors = 4;
    m.color_table_len = 4;
    m.vh_init_palette = dominos_build_palette;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = dominos_video_refresh;
    return m;
}

// Differs from the other two boards in raising an NMI each frame instead of an IRQ, and in showing
// 240 lines instead of 224.
MachineDescription make_canyon() {
    MachineDescription m = make_machine(750000, canyon_readmem, canyon_writemem, interrupt_gen_nmi, 240);
    m.gfxdecodeinfo = canyon_gfx;
    m.total_colors = 3;
    m.color_table_len = 4;
    m.vh_init_palette = canyon_build_palette;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = canyon_video_refresh;
    return m;
}

constexpr uint32_t NIB = LOADFLAG_NIBBLE, ALT = LOADFLAG_ALTERNATE, DISPOSE = MEMREGION_DISPOSE;

// The reload puts the last program file at 0xF800 as well, so its final bytes also appear at
// 0xFFFA-0xFFFF, where the 6502 fetches its vectors. It has to follow directly on the file it
// repeats.
const RomModule rom_sbrkout[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("sbrkout.81.0", 0x2800, 0x0800, 0),
    ROM_LOAD("sbrkout.81.1", 0x3000, 0x0800, 0),
    ROM_LOAD("sbrkout.81.2", 0x3800, 0x0800, 0),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_REGION(0x0400, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("sbrkout.89.0", 0x0000, 0x0400, 0),
    ROM_REGION(0x0020, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("sbrkout.8a.0", 0x0000, 0x0020, 0),
    ROM_LIST_END(),
};

const RomModule rom_dominos[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("dominos.81.0", 0x3000, 0x0800, 0),
    ROM_LOAD("dominos.81.1", 0x3800, 0x0800, 0),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_REGION(0x0800, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("dominos.89.0", 0x0000, 0x0800, 0),
    ROM_LIST_END(),
};

// A single 2 KB program file serves both 0x3800 and the vectors at the top of memory.
const RomModule rom_canyon[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("canyon.81.0", 0x3800, 0x0800, 0),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_REGION(0x0400, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("canyon.89.0", 0x0000, 0x0400, 0),
    ROM_REGION(0x0200, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("canyon.8a.0", 0x0000, 0x0200, 0),
    ROM_LIST_END(),
};

// The prototype's program from two pairs of nibble ROMs (high nibble first).
const RomModule rom_canbprot[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("canbprot.81.0", 0x3000, 0x0800 | NIB | ALT, 0),
    ROM_LOAD("canbprot.81.1", 0x3000, 0x0800 | NIB, 0),
    ROM_LOAD("canbprot.81.2", 0x3800, 0x0800 | NIB | ALT, 0),
    ROM_RELOAD(0xF800, 0x0800 | NIB | ALT),
    ROM_LOAD("canbprot.81.3", 0x3800, 0x0800 | NIB, 0),
    ROM_RELOAD(0xF800, 0x0800 | NIB),
    ROM_REGION(0x0400, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("canbprot.89.0", 0x0000, 0x0400, 0),
    ROM_REGION(0x0200, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("canbprot.8a.0", 0x0000, 0x0200, 0),
    ROM_LIST_END(),
};

using namespace port_templates;

// Covers no bits of its own: it carries the sensitivity and key step for the IPT_PADDLE entry in
// front of it, so it must directly follow that entry.
constexpr InputPortTemplate paddle(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// The mask must equal 3 << shift, or the choices fall outside it. PAIR(0x30, 4, ...) offers 0x00,
// 0x10, 0x20 and 0x30, with 0x00 as the default.
#define PAIR(mask, shift, name)                                                                                \
    label(mask, 0x00, name), choice(0x00, "0"), choice(1 << shift, "1"), choice(2 << shift, "2"),             \
        choice(3 << shift, "3")

}  // namespace

// Port 0 options by pairs from bit 0; ports 1-3 coins, starts, tilt and
// service in bits 6-7; port 4 vblank; port 5 the serve button (bit 7); port
// 6 the paddle; port 7 the game-select keys. Buttons are active high.
const InputPortTemplate input_ports_sbrkout[] = {
    PORT_START, PAIR(0x03, 0, "Language"), PAIR(0x0C, 2, "Coinage"), PAIR(0x30, 4, "Extended Play"),
    PAIR(0xC0, 6, "Lives"),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_COIN1), bit(0x80, 0x00, IPT_COIN2),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_START1), bit(0x80, 0x00, IPT_START2),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_TILT), bit(0x80, 0x00, IPT_SERVICE, "Service Mode"),
    PORT_START, bit(0xFF, 0x00, IPT_VBLANK),
    PORT_START, bit(0x7F, 0x00, IPT_UNUSED), bit(0x80, 0x00, IPT_BUTTON1),
    PORT_START, bit(0xFF, 0x00, IPT_PADDLE), paddle(50, 10),
    PORT_START, bit(0x01, 0x00, IPT_BUTTON2, "Progressive"), bit(0x02, 0x00, IPT_BUTTON3, "Double"),
    bit(0x04, 0x00, IPT_BUTTON4, "Cavity"), bit(0xF8, 0x00, IPT_UNUSED),
    LIST_END,
};

// Port 0 options; port 1 player 2's joystick and port 2 player 1's (bits
// 0-3) with the starts and self test; port 3 coins (bits 6-7); port 4 vblank
// in bits 5 and 6. Active high.
const InputPortTemplate input_ports_dominos[] = {
    PORT_START, PAIR(0x03, 0, "Points to Win"), PAIR(0x0C, 2, "Cost"), bit(0xF0, 0x00, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | IPF_PLAYER2 | WAY4),
    bit(0x02, 0x00, IPT_JOYSTICK_DOWN | IPF_PLAYER2 | WAY4), bit(0x04, 0x00, IPT_JOYSTICK_LEFT | IPF_PLAYER2 | WAY4),
    bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | IPF_PLAYER2 | WAY4), bit(0xF0, 0x00, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_JOYSTICK_UP | WAY4), bit(0x02, 0x00, IPT_JOYSTICK_DOWN | WAY4),
    bit(0x04, 0x00, IPT_JOYSTICK_LEFT | WAY4), bit(0x08, 0x00, IPT_JOYSTICK_RIGHT | WAY4), bit(0x10, 0x00, IPT_START1),
    bit(0x20, 0x00, IPT_START2), bit(0x40, 0x00, IPT_SERVICE, "Self Test"), bit(0x80, 0x00, IPT_UNUSED),
    PORT_START, bit(0x3F, 0x00, IPT_UNUSED), bit(0x40, 0x00, IPT_COIN1), bit(0x80, 0x00, IPT_COIN2),
    PORT_START, bit(0x1F, 0x00, IPT_UNUSED), bit(0x60, 0x00, IPT_VBLANK), bit(0x80, 0x00, IPT_UNUSED),
    LIST_END,
};

// Port 0 options (bits 6-7 unnamed, unused); ports 1 and 2 the players'
// buttons (bit 0); port 3 coins, starts, service mode, vblank, an unnamed
// bit and tilt. Active high.
const InputPortTemplate input_ports_canyon[] = {
    PORT_START, PAIR(0x03, 0, "Language"), PAIR(0x0C, 2, "Misses Per Play"), PAIR(0x30, 4, "Game Cost"),
    bit(0xC0, 0x00, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_BUTTON1), bit(0xFE, 0x00, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_BUTTON1 | IPF_PLAYER2), bit(0xFE, 0x00, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_START1),
    bit(0x08, 0x00, IPT_START2), bit(0x10, 0x00, IPT_SERVICE, "Service Mode"), bit(0x20, 0x00, IPT_VBLANK),
    bit(0x40, 0x00, IPT_UNUSED), bit(0x80, 0x00, IPT_TILT),
    LIST_END,
};
#undef PAIR

MachineDescription machine_sbrkout = make_sbrkout();
MachineDescription machine_dominos = make_dominos();
MachineDescription machine_canyon = make_canyon();

// A const object at namespace scope is private to its source file by default; extern makes the
// entry visible to others.
extern const GameEntry driver_sbrkout = {"sbrkout", &driver_root, "sbrkout", "Super Breakout", "1978", "Atari",
                                         &machine_sbrkout, input_ports_sbrkout, nullptr, rom_sbrkout, 6};
extern const GameEntry driver_dominos = {"dominos", &driver_root, "dominos", "Dominos", "1977", "Atari",
                                         &machine_dominos, input_ports_dominos, nullptr, rom_dominos, GAME_SILENT};
extern const GameEntry driver_canyon = {"canyon", &driver_root, "canyon", "Canyon Bomber", "1977", "Atari",
                                        &machine_canyon, input_ports_canyon, nullptr, rom_canyon, GAME_SILENT};
// Shares the machine and inputs of canyon, its parent; the ROM list is what differs, and it fills
// the same program addresses from nibble files.
extern const GameEntry driver_canbprot = {"canyon", &driver_canyon, "canbprot", "Canyon Bomber (prototype)", "1977",
                                          "Atari", &machine_canyon, input_ports_canyon, nullptr, rom_canbprot,
                                          GAME_SILENT};
