// Basketball board: a 6502 at 750 kHz, interrupted 8 times a frame (seven
// NMIs while enabled, one IRQ). Two trackballs reach one input address
// through a multiplexer: their direction bits with the buttons, or one
// player's two position nibbles. Three DAC voices: a square tone from a
// programmable divider stepped every 21.164 us, noise from a 16-bit shift
// register stepped every 84.656 us, and a level switched by the game. The
// tone and noise timers are started by the first writes of each run (every
// game start empties the timer pool).
//
// No checksums are known for the ROM files; the loader checks names and
// lengths.
#include "drivers/bsktball.h"

#include "boardvideo/bsktball.h"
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

// Turns memory accesses of a 6502 into trackball readings, interrupts and three DAC voices. Writes
// to the multiplexer latches choose what the next bsktball_mux_r returns, and that read also
// samples the four axes. Tone and noise run on one-shot timers that re-arm themselves, started by
// bsktball_tone_w and bsktball_noise_clear_w. The flags bsktball_tone_idle and
// bsktball_noise_active record whether such a chain is running, so that a second one is not
// started beside it.
int32_t bsktball_nmi_enabled = 0;
int32_t bsktball_int_phase = 0;
int32_t bsktball_mux_a = 0, bsktball_mux_b = 0;

// One trackball axis: its input port, the direction bit it reports and which way of turning sets
// that bit. last and bit carry the position and direction from one sample to the next.
struct Axis {
    int32_t port;
    uint32_t set_value;
    bool set_when_rising;
    int32_t last = 0;
    uint32_t bit = 0;
};
// bsktball_mux_r picks entries by index, so the order is fixed: player 1 X and Y, then player 2 X
// and Y. The four values are separate bits above the button nibble, so they can be ORed.
Axis axes[4] = {{0, 0x40, false}, {1, 0x80, true}, {2, 0x10, false}, {3, 0x20, true}};

int32_t bsktball_tone_divider = 255;
int32_t bsktball_tone_counter = 256;
int32_t bsktball_tone_idle = 1;
int32_t bsktball_noise_level = 0;
int32_t bsktball_shift_lo = 0, bsktball_shift_hi = 0;
int32_t bsktball_noise_out = 0;
int32_t bsktball_noise_active = 0;

constexpr double NOTE_STEP = 21.164e-6;
constexpr double NOISE_STEP = 84.656e-6;

void sample_axis(Axis& a) {
    const int32_t t = int32_t(read_input_port(a.port) & 0xFF);
    const uint32_t rising = a.set_when_rising ? a.set_value : 0, falling = a.set_when_rising ? 0 : a.set_value;
    // Positions wrap at 256, so a jump of 129 or more is read as the short way round: from 250 to
    // 3 the difference is 247, which counts as rising. With no movement neither branch runs and
    // the last direction stays.
    if (t > a.last) a.bit = (t - a.last < 129) ? rising : falling;
    else if (t < a.last) a.bit = (a.last - t < 129) ? falling : rising;
    a.last = t;
}

void noise_step(int32_t) {
    // Old values are copied first because the new low byte needs the old high byte. The inverted
    // bit 14 in the feedback keeps a cleared register from sticking: the low byte goes 0, 1, 2, 5.
    // The first 1 reaches the output, bit 15, at the 16th step.
    const int32_t hi = bsktball_shift_hi, lo = bsktball_shift_lo;
    bsktball_shift_hi = ((hi << 1) | ((lo >> 7) & 1)) & 0xFF;
    bsktball_shift_lo = ((lo << 1) | ((lo & 1) ^ (((~hi) >> 6) & 1))) & 0xFF;
    bsktball_noise_out = (bsktball_shift_hi >> 7) & 1;
    DAC_write_8bit_unipolar(2, bsktball_noise_out ? bsktball_noise_level : 0);
    timer_arm_once(NOISE_STEP, 0, noise_step);
    bsktball_noise_active = 1;
}

void note_step(int32_t) {
    const int32_t note = bsktball_tone_divider;
    // The counter runs down from 256 to the divider and starts again, giving 256 - note steps a
    // cycle. For note 156 that is 100 steps, about 2116 us or 472 Hz. The next line compares with
    // 156 + 50 = 206, so counts 207-256 are high and the other 50 steps low.
    if (--bsktball_tone_counter == note) bsktball_tone_counter = 256;
    DAC_write_8bit_unipolar(0, note + ((256 - note) >> 1) < bsktball_tone_counter ? 255 : 0);
    if (note == 255) {
        bsktball_tone_idle = 1;
        return;
    }
    timer_arm_once(NOTE_STEP, 0, note_step);
}

void bsktball_sound_a_w(uint32_t, uint32_t data) {
    // The low nibble becomes a noise level of 0-240 in steps of 16. It is sent out at once, so a
    // change does not wait for the next noise step.
    bsktball_noise_level = int32_t((data & 0x0F) << 4);
    DAC_write_8bit_unipolar(2, bsktball_noise_out ? bsktball_noise_level : 0);
    DAC_write_8bit_unipolar(1, (data & 0x10) ? 255 : 0);
}

void bsktball_noise_clear_w(uint32_t, uint32_t) {
    bsktball_shift_lo = bsktball_shift_hi = 0;
    DAC_write_8bit_unipolar(2, 0);
    if (!bsktball_noise_active) timer_arm_once(NOISE_STEP, 0, noise_step);
    bsktball_noise_active = 1;
}

void bsktball_led_a_w(uint32_t offset, uint32_t) { host_led_set(0, int32_t(offset & 1)); }
void bsktball_led_b_w(uint32_t offset, uint32_t) { host_led_set(1, int32_t(offset & 1)); }

// Every game start empties the timer pool: the first writes of each run
// start the tone and the noise again.
void bsktball_machine_start() {
    bsktball_tone_idle = 1;
    bsktball_noise_active = 0;
}

}  // namespace

// The phase counts 1 to 7 and then 0, so the eighth call gives the IRQ. That one ignores the
// enable, which gates just the NMIs.
int32_t bsktball_eighth_interrupt() {
    bsktball_int_phase = (bsktball_int_phase + 1) & 7;
    if (bsktball_int_phase == 0) return interrupt_gen_irq();
    return bsktball_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none();
}

uint32_t bsktball_mux_r(uint32_t) {
    // The axes are sampled in every mode, so that position reads also keep the direction bits and
    // last up to date.
    for (Axis& a : axes) sample_axis(a);
    if (bsktball_mux_a && bsktball_mux_b)
        return (axes[0].last & 0x0F) | ((uint32_t(axes[1].last) << 4) & 0xF0);
    if (bsktball_mux_b) return ((uint32_t(axes[3].last) << 4) & 0xF0) | (axes[2].last & 0x0F);
    // Start and button share a bit. Both are active low, so the AND gives 0 when either is
    // pressed: idle 0x0F gives 0x03, and player 1's button, 0x0B, gives 0x02.
    const uint32_t p = read_input_port(4) & 0x0F;
    return axes[0].bit | axes[1].bit | axes[2].bit | axes[3].bit | (p & (p >> 2));
}

void bsktball_mux_a_w(uint32_t offset, uint32_t) { bsktball_mux_a = int32_t(offset & 1); }
void bsktball_mux_b_w(uint32_t offset, uint32_t) { bsktball_mux_b = int32_t(offset & 1); }
void bsktball_nmi_enable_w(uint32_t offset, uint32_t) { bsktball_nmi_enabled = int32_t(offset & 1); }

void bsktball_tone_w(uint32_t, uint32_t data) {
    bsktball_tone_divider = int32_t(data & 0xFF);
    // Restarting at 256 keeps the counter above any new divider. note_step tests for equality, so
    // a counter already below the divider would miss it.
    bsktball_tone_counter = 256;
    if (bsktball_tone_idle && bsktball_tone_divider != 255) {
        timer_arm_once(NOTE_STEP, 0, note_step);
        bsktball_tone_idle = 0;
    }
}

// Pending timers are not cancelled here. Empty the timer pool as well, or the next write could
// start a second chain beside an old one.
void bsktball_reset_for_tests() {
    bsktball_nmi_enabled = bsktball_int_phase = 0;
    bsktball_mux_a = bsktball_mux_b = 0;
    for (Axis& a : axes) a.last = 0, a.bit = 0;
    bsktball_tone_divider = 255;
    bsktball_tone_counter = 256;
    bsktball_tone_idle = 1;
    bsktball_noise_level = bsktball_shift_lo = bsktball_shift_hi = bsktball_noise_out = bsktball_noise_active = 0;
}

namespace {

const ReadRange bsktball_readmem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x0800, 0x0800, bsktball_mux_r},
    {0x0802, 0x0802, read_input_port_5_r},
    {0x0803, 0x0803, read_input_port_6_r},
    {0x1800, 0x1CFF, MAP_RAM},
    {0x2000, 0x3FFF, MAP_ROM},
    {0xFFF0, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange bsktball_writemem[] = {
    {0x0000, 0x01FF, MAP_RAM},
    {0x1000, 0x1000, MAP_RAM},
    {0x1010, 0x101F, bsktball_sound_a_w},
    {0x1022, 0x1023, MAP_RAM},
    {0x1024, 0x1025, bsktball_led_a_w},
    {0x1026, 0x1027, bsktball_led_b_w},
    {0x1028, 0x1029, bsktball_mux_a_w},
    {0x102A, 0x102B, bsktball_mux_b_w},
    {0x102C, 0x102D, bsktball_noise_clear_w},
    {0x102E, 0x102F, bsktball_nmi_enable_w},
    {0x1030, 0x103F, bsktball_tone_w},
    {0x1800, 0x1BBF, generic_videoram_w, &videoram, &videoram_size},
    {0x1BC0, 0x1BFF, MAP_RAM, &bsktball_object_ram},
    {0x2000, 0x3FFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout make_layout(int32_t height) {
    GraphicsLayout l;
    l.width = 8;
    l.height = height;
    l.total = 64;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 0x4000;
    for (uint32_t x = 0; x < 8; x++) l.xoffset[x] = x;
    for (int32_t y = 0; y < height; y++) l.yoffset[y] = uint32_t(8 * y);
    l.charincrement = uint32_t(8 * height);
    return l;
}
constexpr GraphicsLayout charlayout = make_layout(8);
constexpr GraphicsLayout objectlayout = make_layout(32);

// Characters are the last quarter of the object data: 0x600 is where object 48 begins, at 32 bytes
// an object. Four pens a code give characters table entries 0-7 and objects 8 + 64 * 4, so 8-263,
// which makes color_table_len 264.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x600, &charlayout, 0, 2},
    {MEMREGION_GFX1, 0, &objectlayout, 8, 64},
    {},
};

const DACConfig dac_interface = {3, {100, 100, 100}};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 750000, bsktball_readmem, bsktball_writemem, nullptr, nullptr,
                       bsktball_eighth_interrupt, 8, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = bsktball_machine_start;
    m.screen_width = 256;
    m.screen_height = 224;
    m.visible_area = {0, 255, 0, 223};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 4;
    m.color_table_len = 264;
    m.vh_init_palette = bsktball_build_palette;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = bsktball_video_refresh;
    m.sound[0] = SoundSlot{SOUND_DAC, &dac_interface};
    return m;
}

// The last program file is loaded again at 0xF800 because the 6502 fetches its vectors from
// 0xFFFA-0xFFFF.
const RomModule rom_bsktball[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("bsktball.81.0", 0x2000, 0x0800, 0),
    ROM_LOAD("bsktball.81.1", 0x2800, 0x0800, 0),
    ROM_LOAD("bsktball.81.2", 0x3000, 0x0800, 0),
    ROM_LOAD("bsktball.81.3", 0x3800, 0x0800, 0),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("bsktball.89.0", 0x0000, 0x0800, 0),
    ROM_LOAD("bsktball.89.1", 0x0800, 0x0800, 0),
    ROM_LIST_END(),
};

using namespace port_templates;

constexpr InputPortTemplate trackball(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

#define PAIR(mask, shift, name)                                                                                \
    label(mask, 0x00, name), choice(0x00, "0"), choice(1 << shift, "1"), choice(2 << shift, "2"),             \
        choice(3 << shift, "3")

}  // namespace

// Ports 0-3 the trackballs (player 1 X, Y, player 2 X, Y); port 4 starts and
// buttons (active low); port 5 vblank (bit 0), tilt (bit 1), service mode
// (bit 4), coins (bits 6-7); port 6 the option pairs.
const InputPortTemplate input_ports_bsktball[] = {
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X), trackball(100, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y), trackball(100, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X | IPF_PLAYER2), trackball(100, 10),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y | IPF_PLAYER2), trackball(100, 10),
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_BUTTON1),
    bit(0x08, 0x08, IPT_BUTTON1 | IPF_PLAYER2), bit(0xF0, 0xF0, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_VBLANK), bit(0x02, 0x00, IPT_TILT), bit(0x2C, 0x00, IPT_UNUSED),
    bit(0x10, 0x00, IPT_SERVICE, "Service Mode"), bit(0x40, 0x00, IPT_COIN1), bit(0x80, 0x00, IPT_COIN2),
    PORT_START, PAIR(0x03, 0, "Coin Mode"), PAIR(0x0C, 2, "Dollar Coin Mode"), PAIR(0x30, 4, "Cost"),
    PAIR(0xC0, 6, "Language"),
    LIST_END,
};
#undef PAIR

MachineDescription machine_bsktball = make_machine();

extern const GameEntry driver_bsktball = {"bsktball", &driver_root, "bsktball", "Basketball", "1979", "Atari",
                                          &machine_bsktball, input_ports_bsktball, nullptr, rom_bsktball, 0};
