// Atari System 1 board: Marble Madness, Peter Pack-Rat, Indiana Jones and the
// Temple of Doom, Road Runner and Road Blasters.
//
// Program-ROM window: 0x080000-0x087FFF shows region bytes 0x80000-0x87FFF
// and is never switched. On the real board a protection chip on the program
// ROM's bus picks what shows there through accesses that are not documented
// here, so the entries are marked as not working.
//
// Marble Madness: the main CPU's idle handlers on 0x400014-0x400015 are
// installed (the write keeps its cycle stamps) but no idle test is made: the
// one the board was known to carry looks at a byte its two-byte range never
// produces.
#include "drivers/atarisy1.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardvideo/atarisy1.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "soundchips/pokey.h"
#include "soundchips/tms5220.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// ---------------------------------------------------------------------------
// Board state.

int32_t trackball_type = 0;  // 0 none, 1 Marble Madness, 2 Road Blasters
int32_t joystick_type = 0;   // 0 none, 1 digital, 2 Road Runner, 3 Road Blasters
// Address bit 4, inverted, sets this in both joystick handlers. It gates joystick_int only when
// the level is worked out, so a conversion that ends while this is 0 stays pending and raises
// level 2 once a write enables it.
int32_t joystick_int_enable = 0;
int32_t joystick_int = 0;
// Result of the last finished conversion, which is always one read behind the request that started
// it.
uint8_t joystick_value = 0;
// Non-null only while a conversion is running; joystick_done clears it when the timer fires.
TimerEntry* joystick_timer = nullptr;
// Indexed by player, then by half (0 sum, 1 difference).
uint8_t trackball_bytes[2][2];
// In the direction bytes a 1 bit marks an output, which the program may write, and a 0 bit an
// input.
uint8_t via_port_a = 0xFF, via_port_b = 0xFF, via_dir_a = 0xFF, via_dir_b = 0xFF;
// Registers without behaviour here are stored on a write and read back unchanged.
uint8_t via_raw[16];
int32_t speech_bytes = 0;
// Its address sits in the 0x400000 entry of main_writemem. The idle handlers need it because they
// take 0x400014-0x400015 over from the bank and must keep that word in RAM themselves.
uint8_t* main_ram = nullptr;
int64_t idle_stamps[2] = {0, 0};
int32_t irq_level = 0;

// Works out one level from all pending sources, so it has to run after every change to any of
// their flags. With sound and video both pending it asks for 6; once the sound flag is gone, the
// next call asks for 4.
void atarisy1_update_interrupts(int32_t) {
    int32_t level = 0;
    if (atari_sound_int_state) level = 6;
    else if (atari_video_int_state) level = 4;
    else if (atari_scanline_int_state) level = 3;
    else if (joystick_int && joystick_int_enable) level = 2;
    // Kept so that atarisy1_irq_level can report the request without asking the CPU core.
    irq_level = level;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// The vblank state goes through the shared interrupt code; returning "none" keeps the CPU core
// from raising a second interrupt of its own.
int32_t atarisy1_vblank_gen() {
    atari_video_int_gen();
    return interrupt_gen_none();
}

// ---------------------------------------------------------------------------
// Main-CPU inputs.

uint32_t atarisy1_switch_r(uint32_t) {
    uint32_t v = read_input_port(5) & 0xFF;
    // The port's default for bit 7 is 1, so the bit reads 0 while a command still waits for the
    // 6502.
    if (atari_main_to_sound_ready) v ^= 0x80;
    return v;
}

// Timer callback that ends a conversion. The handle is dropped first, because the one-shot timer
// has fired and must not be released later.
void joystick_done(int32_t value) {
    joystick_timer = nullptr;
    joystick_value = uint8_t(value);
    joystick_int = 1;
    atari_update_interrupts(0);
}

void release_joystick_timer() {
    // The callback is compared so that an entry which now serves some other timer is left alone.
    if (joystick_timer && joystick_timer->callback == joystick_done) timer_release(joystick_timer);
    joystick_timer = nullptr;
}

// Starts a conversion of the addressed channel and returns the result of the previous one. A
// program therefore reads once to start, waits for the interrupt or 50 microseconds, and reads
// again for the value; that second read starts yet another conversion.
uint32_t atarisy1_joystick_r(uint32_t offset) {
    // With joystick type 0 the conversion still runs and delivers 0xFF.
    uint32_t converted = 0xFF;
    switch (joystick_type) {
        // Each word address tests one port bit, from 0x80 downwards: offset 0 tests 0x80 (right),
        // offset 2 tests 0x40 (left), offset 6 tests 0x10 (up). A set bit converts to 0xF0, a
        // clear one to 0x00.
        case 1: converted = (read_input_port(0) & (0x80u >> ((offset / 2) & 7))) ? 0xF0 : 0x00; break;
        // Offset bit 1 set picks port 0, the X axis; clear picks port 1, the Y axis.
        case 2: converted = read_input_port((offset & 2) ? 0 : 1) & 0xFF; break;
        case 3: converted = read_input_port(1) & 0xFF; break;
        default: break;
    }
    const uint32_t previous = joystick_value;
    // An unfinished conversion is cancelled before the new one is armed, or its stale value would
    // arrive and interrupt in the middle of this one.
    release_joystick_timer();
    // Offsets 0x00-0x0F enable the interrupt and 0x10-0x1F disable it.
    joystick_int_enable = 1 - int32_t((offset >> 4) & 1);
    joystick_int = 0;
    // The input is sampled now and carried as the timer's parameter, so movement during the 50
    // microseconds does not change the result.
    joystick_timer = timer_arm_once(TIME_IN_USEC(50), int32_t(converted), joystick_done);
    // joystick_int has just been cleared, so this withdraws a level 2 request that was still
    // standing.
    atari_update_interrupts(0);
    return previous;
}

// Only the address matters. Unlike a read, a write leaves the pending flag and a running
// conversion alone, so it can expose an interrupt that was held back.
void atarisy1_joystick_w(uint32_t offset, uint32_t) {
    joystick_int_enable = 1 - int32_t((offset >> 4) & 1);
    atari_update_interrupts(0);
}

// Marble Madness's handlers on 0x400014-0x400015.
uint16_t idle_word() {
    uint16_t v = 0;
    // 0x14 is the distance of 0x400014 from the start of the RAM bank; without RAM the word reads
    // as 0.
    if (main_ram) std::memcpy(&v, main_ram + 0x14, 2);
    return v;
}

uint32_t marble_idle_r(uint32_t) { return idle_word(); }

void marble_idle_w(uint32_t, uint32_t data) {
    if (!main_ram) return;
    // The upper half of data marks the bits to keep. With 0xAB34 stored and data 0xFF000012, keep
    // is 0xFF00 and the new word is 0xAB12, so a byte write changes only its own half.
    const uint16_t keep = uint16_t(data >> 16);
    const uint16_t v = uint16_t((idle_word() & keep) | (data & ~keep & 0xFFFFu));
    std::memcpy(main_ram + 0x14, &v, 2);
    const int64_t now = active_cpu_total_cycles();
    idle_stamps[0] = now - 1000;
    idle_stamps[1] = now - 2000;
}

// ---------------------------------------------------------------------------
// 6502 handlers.

uint32_t atarisy1_via_r(uint32_t offset) {
    switch (offset & 15) {
        case 0:
            // Bits 2 and 3 show the speech chip's ready and interrupt lines inverted. They are
            // ORed onto the output bits, so the program must make them inputs first: an output bit
            // latched as 1 would hide a 0 from the chip.
            return uint32_t((via_port_b & via_dir_b) | (TMS5220_ready_line_r() ? 0 : 0x04) |
                            (TMS5220_int_line_r() ? 0 : 0x08));
        case 1:
        case 15: return via_port_a & via_dir_a;
        case 2: return via_dir_b;
        case 3: return via_dir_a;
        default: return via_raw[offset & 15];
    }
}

// Register writes; port B doubles as the speech chip's control port, where bits 0 and 1 act on
// their rising edge.
void atarisy1_via_w(uint32_t offset, uint32_t data) {
    const uint8_t v = uint8_t(data);
    switch (offset & 15) {
        case 0: {
            const uint8_t old = via_port_b;
            // Only bits set as outputs take the new value; input bits keep what they held.
            via_port_b = uint8_t((via_port_b & ~via_dir_b) | (v & via_dir_b));
            // A byte goes to the speech chip when bit 0 rises from 0 to 1, so port A has to be
            // loaded beforehand. Holding the bit high sends nothing more, and as port B starts at
            // 0xFF, the program must write a 0 before its first strobe.
            if (!(old & 1) && (via_port_b & 1)) {
                TMS5220_data_byte_w(0, via_port_a);
                speech_bytes++;
            }
            // A rising bit 1 fetches the chip's status into the input bits of port A and leaves
            // the output bits untouched.
            if (!(old & 2) && (via_port_b & 2))
                via_port_a = uint8_t((via_port_a & via_dir_a) | (TMS5220_status_byte_r(0) & ~via_dir_a));
            // Integer division gives 795454 Hz with bit 4 set and 650826 Hz with it clear; the
            // second is the rate the chip starts with in tms5220_interface.
            TMS5220_set_clock(7159090 / ((v & 0x10) ? 9 : 11));
            break;
        }
        case 1:
        case 15: via_port_a = uint8_t((via_port_a & ~via_dir_a) | (v & via_dir_a)); break;
        // A new direction alters neither port latch and sets off no strobe.
        case 2: via_dir_b = v; break;
        case 3: via_dir_a = v; break;
        default: via_raw[offset & 15] = v; break;
    }
}

// The link bits default to 1 in port 4 and read 0 while their byte is waiting. Bit 7 follows the
// service switch, which lives in the main CPU's port 5: switched on, it reads 0 here as well.
uint32_t atarisy1_6502_switch_r(uint32_t) {
    uint32_t v = read_input_port(4) & 0xFF;
    if (atari_main_to_sound_ready) v ^= 0x08;
    if (atari_sound_to_main_ready) v ^= 0x10;
    if (!(read_input_port(5) & 0x40)) v ^= 0x80;
    return v;
}

// The LED is lit by a 0 in bit 0; the address picks which of the two.
void atarisy1_led_w(uint32_t offset, uint32_t data) { host_led_set(int32_t(offset & 1), (data & 1) ? 0 : 1); }

// Returns the board to its power-on state. joystick_type and trackball_type are left out on
// purpose of the reset: the game init sets them once and they must outlast it.
void atarisy1_machine_init() {
    atari_eeprom_reset();
    atari_interrupt_reset(atarisy1_update_interrupts);
    atarisy1_video_reset();
    atari_scanline_timer_reset(atarisy1_scanline_update, 8);
    atari_sound_io_reset(1);
    joystick_value = 0;
    // Releasing the timer, not just forgetting it, keeps a conversion begun before the reset from
    // setting joystick_int afterwards.
    release_joystick_timer();
    joystick_int = joystick_int_enable = 0;
    via_port_a = via_port_b = via_dir_a = via_dir_b = 0xFF;
    std::memset(via_raw, 0xFF, sizeof via_raw);
    std::memset(trackball_bytes, 0, sizeof trackball_bytes);
    idle_stamps[0] = idle_stamps[1] = 0;
    speech_bytes = 0;
    irq_level = 0;
}

// ---------------------------------------------------------------------------
// Memory maps.

const ReadRange main_readmem[] = {
    {0x000000, 0x087FFF, MAP_ROM},
    {0x2E0000, 0x2E0003, atarisy1_int_state_r},
    {0x400000, 0x401FFF, MAP_BANK1},
    {0x840000, 0x840003, atarisy1_priority_r},
    {0x900000, 0x9FFFFF, MAP_BANK2},
    {0xA00000, 0xA01FFF, atarisy1_playfieldram_r},
    {0xA02000, 0xA02FFF, atarisy1_moram_r},
    {0xA03000, 0xA03FFF, atarisy1_alpharam_r},
    {0xB00000, 0xB007FF, read_palette_ram_word_r},
    {0xF00000, 0xF00FFF, atari_eeprom_r},
    {0xF20000, 0xF20007, atarisy1_trackball_r},
    {0xF40000, 0xF4001F, atarisy1_joystick_r},
    {0xF60000, 0xF60003, atarisy1_switch_r},
    {0xFC0000, 0xFC0003, atari_sound_r},
    {},
};

// A pointer at the end of an entry names the variable that receives the area's base, and for the
// EEPROM its size as well. The empty entry closes the list.
const WriteRange main_writemem[] = {
    {0x000000, 0x087FFF, MAP_ROM},
    {0x400000, 0x401FFF, MAP_BANK1, &main_ram},
    {0x800000, 0x800003, atarisy1_hscroll_w},
    {0x820000, 0x820003, atarisy1_vscroll_w},
    {0x840000, 0x840003, atarisy1_priority_w},
    {0x860000, 0x860003, atarisy1_bankselect_w},
    {0x880000, 0x880003, watchdog_kick_w},
    {0x8A0000, 0x8A0003, atari_video_int_ack_w},
    {0x8C0000, 0x8C0003, atari_eeprom_enable_w},
    {0x900000, 0x9FFFFF, MAP_BANK2},
    {0xA00000, 0xA01FFF, atarisy1_playfieldram_w},
    {0xA02000, 0xA02FFF, atarisy1_moram_w},
    {0xA03000, 0xA03FFF, atarisy1_alpharam_w},
    {0xB00000, 0xB007FF, palette_ram_irgb_word_w, &palette_ram},
    {0xF00000, 0xF00FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0xF40000, 0xF4001F, atarisy1_joystick_w},
    {0xFE0000, 0xFE0003, atari_sound_w},
    {},
};

// ROM is visible from 0x4000 up, which matches the 0xC000 bytes that SY1_HEAD loads at 0x4000.
const ReadRange sound_readmem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x100F, atarisy1_via_r},
    {0x1800, 0x1801, YM2151_status_0_r},
    {0x1810, 0x1810, atari_6502_sound_r},
    {0x1820, 0x1820, atarisy1_6502_switch_r},
    {0x1870, 0x187F, POKEY_registers_0_r},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// The LED range has an entry of its own so that its handler sees offsets 0 and 1; its neighbours
// on both sides are swallowed.
const WriteRange sound_writemem[] = {
    {0x0000, 0x0FFF, MAP_RAM},
    {0x1000, 0x100F, atarisy1_via_w},
    {0x1800, 0x1800, YM2151_register_port_0_w},
    {0x1801, 0x1801, YM2151_data_port_0_w},
    {0x1810, 0x1810, atari_6502_sound_w},
    {0x1820, 0x1823, MAP_NOP},
    {0x1824, 0x1825, atarisy1_led_w},
    {0x1826, 0x1827, MAP_NOP},
    {0x1870, 0x187F, POKEY_registers_0_w},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// ---------------------------------------------------------------------------
// Graphics, sound and machine description.

constexpr GraphicsLayout make_alpha_layout() {
    // Each byte holds four pixels, plane 0 in one nibble and plane 1 in the other. A row takes two
    // bytes and a character 16, so 512 characters fill the 0x2000 bytes of the region exactly.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 512;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    for (uint32_t x = 0; x < 4; x++) {
        l.xoffset[x] = x;
        // Pixels 4-7 come from the second byte of the row: pixel 5 lies at bit offset 9.
        l.xoffset[x + 4] = x + 8;
    }
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout alpha_layout = make_alpha_layout();

const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &alpha_layout, 0, 64},
    {},
};

// Percent sits in the low byte and the pan code from bit 8 upwards, so percent must stay below
// 256.
constexpr int32_t level(int32_t percent, int32_t pan) { return percent | (pan << 8); }
// Packs two channel settings into one word, the first in bits 0-15 and the second in bits 16-31.
constexpr int32_t pair(int32_t first, int32_t second) { return first | (second << 16); }

const YM2151Config ym2151_interface = {
    1, 3579545, {pair(level(80, MIXER_PAN_LEFT), level(80, MIXER_PAN_RIGHT))}, {atari_ym2151_irq_gen}, {}};
const POKEYConfig pokey_interface = {1, 1789772, {40}, {}, {}, {}, {}, {}};
// 650826 is 7159090 / 11, the same clock that atarisy1_via_w sets when bit 4 is clear.
const TMS5220Config tms5220_interface = {650826, 100, nullptr};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68010, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       atarisy1_vblank_gen, 1, nullptr, 0, nullptr};
    // No interrupt generator is given for the 6502; the YM2151 configuration names the handler for
    // the chip's interrupt instead.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, 1789772, sound_readmem, sound_writemem, nullptr, nullptr,
                       nullptr, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = atarisy1_machine_init;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // 1024 colours match the palette RAM at 0xB00000-0xB007FF, which holds 0x800 bytes or 1024
    // words.
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = atarisy1_video_start;
    m.vh_stop = atarisy1_video_stop;
    m.vh_update = atarisy1_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_POKEY, &pokey_interface};
    m.sound[2] = SoundSlot{SOUND_TMS5220, &tms5220_interface};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

// ---------------------------------------------------------------------------
// Input lists.

using namespace port_templates;

constexpr uint32_t P2 = IPF_PLAYER2;
constexpr uint32_t REVERSE = IPF_REVERSE_DIRECTION;

// Sensitivity and key step for an analog control; it has to follow directly after the port bit it
// belongs to.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t speed) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
// The same with limits: Road Runner's stick rests at 0x80 and stays within 0x10-0xF0.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// The handlers read ports by number, so games with fewer controls fill the gap with blank ports to
// keep the coins at 4 and the switches at 5.
#define SY1_UNUSED_PORT PORT_START, bit(0xFF, 0xFF, IPT_UNUSED)
// Port 4: the 6502's coins; bits 3 and 4 carry the link flags.
#define SY1_PORT4                                                                                             \
    PORT_START, bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),            \
        bit(0xF8, 0xF8, IPT_UNUSED)
// Port 5: the main CPU's switches (bits 0-3 given per game).
#define SY1_PORT5_TAIL                                                                                        \
    bit(0x10, 0x00, IPT_VBLANK), bit(0x20, 0x20, IPT_UNUSED), label(0x40, 0x40, "Service Mode", IPF_TOGGLE_ON_PRESS), \
        keys(KEYCODE_F2), choice(0x40, "Off"), choice(0x00, "On"), bit(0x80, 0x80, IPT_UNUSED)

// The order X, Y, X, Y is a rule: atarisy1_trackball_r reads port player * 2 and the one after it.
const InputPortTemplate input_ports_marble[] = {
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X | REVERSE), analog(30, 30),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y), analog(30, 30),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_X | REVERSE | P2), analog(30, 30),
    PORT_START, bit(0xFF, 0x00, IPT_TRACKBALL_Y | P2), analog(30, 30),
    SY1_PORT4,
    PORT_START, bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x0C, 0x0C, IPT_UNUSED), SY1_PORT5_TAIL,
    LIST_END};

// The joystick bits rest at 0 and go to 1 when pushed, as the digital case of atarisy1_joystick_r
// expects.
const InputPortTemplate input_ports_peterpak[] = {
    PORT_START, bit(0x0F, 0x0F, IPT_UNUSED), bit(0x10, 0x00, IPT_JOYSTICK_UP), bit(0x20, 0x00, IPT_JOYSTICK_DOWN),
    bit(0x40, 0x00, IPT_JOYSTICK_LEFT), bit(0x80, 0x00, IPT_JOYSTICK_RIGHT),
    SY1_UNUSED_PORT, SY1_UNUSED_PORT, SY1_UNUSED_PORT,
    SY1_PORT4,
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1), bit(0x02, 0x02, IPT_BUTTON2), bit(0x04, 0x04, IPT_BUTTON3),
    bit(0x08, 0x08, IPT_UNUSED), SY1_PORT5_TAIL,
    LIST_END};

const InputPortTemplate input_ports_indytemp[] = {
    PORT_START, bit(0x0F, 0x0F, IPT_UNUSED), bit(0x10, 0x00, IPT_JOYSTICK_UP), bit(0x20, 0x00, IPT_JOYSTICK_DOWN),
    bit(0x40, 0x00, IPT_JOYSTICK_LEFT), bit(0x80, 0x00, IPT_JOYSTICK_RIGHT),
    SY1_UNUSED_PORT, SY1_UNUSED_PORT, SY1_UNUSED_PORT,
    SY1_PORT4,
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1), bit(0x02, 0x02, IPT_START1), bit(0x04, 0x04, IPT_START2),
    bit(0x08, 0x08, IPT_UNUSED), SY1_PORT5_TAIL,
    LIST_END};

// Port 0 must be X and port 1 Y to suit joystick type 2.
const InputPortTemplate input_ports_roadrunn[] = {
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_X | REVERSE), analog_range(0x10, 0xF0, 100, 10),
    PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_Y), analog_range(0x10, 0xF0, 100, 10),
    SY1_UNUSED_PORT, SY1_UNUSED_PORT,
    SY1_PORT4,
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1), bit(0x02, 0x02, IPT_START1), bit(0x04, 0x04, IPT_START2),
    bit(0x08, 0x08, IPT_UNUSED), SY1_PORT5_TAIL,
    LIST_END};

// The two controls arrive by different handlers: the dial in port 0 through the trackball
// addresses, the pedal in port 1 through the joystick addresses.
const InputPortTemplate input_ports_roadblst[] = {
    PORT_START, bit(0xFF, 0x40, IPT_DIAL | REVERSE), analog(50, 10),
    PORT_START, bit(0xFF, 0x00, IPT_PEDAL), analog_range(0x00, 0xFF, 100, 64),
    SY1_UNUSED_PORT, SY1_UNUSED_PORT,
    SY1_PORT4,
    PORT_START, bit(0x01, 0x01, IPT_BUTTON1), bit(0x02, 0x02, IPT_BUTTON2), bit(0x04, 0x04, IPT_BUTTON3),
    bit(0x08, 0x08, IPT_UNUSED), SY1_PORT5_TAIL,
    LIST_END};

#undef SY1_UNUSED_PORT
#undef SY1_PORT4
#undef SY1_PORT5_TAIL

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC. Program in even/odd byte
// pairs, the 6502's 48 KB, the alpha set, the playfield and object graphics
// in 64 KB files, the two lookup PROMs.

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The two program files fill the even and odd bytes in turn, so 0x44000 bytes from each make up
// the 0x88000 of the region.
#define SY1_HEAD(g)                                                                                         \
    ROM_REGION(0x88000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x44000 | ALT, 0),                       \
        ROM_LOAD(g ".81.1", 0x00001, 0x44000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                    \
        ROM_LOAD(g ".82.0", 0x4000, 0xC000, 0), ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),       \
        ROM_LOAD(g ".89.0", 0x0000, 0x2000, 0)
#define SY1_GFX(g, n) ROM_LOAD(g ".8a." #n, 0x10000 * (n), 0x10000, 0)
#define SY1_GFX6(g) SY1_GFX(g, 0), SY1_GFX(g, 1), SY1_GFX(g, 2), SY1_GFX(g, 3), SY1_GFX(g, 4), SY1_GFX(g, 5)
#define SY1_GFX9(g) SY1_GFX6(g), SY1_GFX(g, 6), SY1_GFX(g, 7), SY1_GFX(g, 8)
#define SY1_GFX12(g) SY1_GFX9(g), SY1_GFX(g, 9), SY1_GFX(g, 10), SY1_GFX(g, 11)
#define SY1_GFX16(g) SY1_GFX12(g), SY1_GFX(g, 12), SY1_GFX(g, 13), SY1_GFX(g, 14), SY1_GFX(g, 15)
#define SY1_GFX18(g) SY1_GFX16(g), SY1_GFX(g, 16), SY1_GFX(g, 17)
#define SY1_TAIL(g)                                                                                         \
    ROM_REGION(0x400, MEMREGION_PROMS), ROM_LOAD(g ".91.0", 0x000, 0x200, 0), ROM_LOAD(g ".91.1", 0x200, 0x200, 0), \
        ROM_LIST_END()
// The argument files is the name of one of the macros above, and size has to be 0x10000 times its
// file count: six files need 0x60000, eighteen need 0x120000.
#define SY1_ROMS(g, size, files) \
    SY1_HEAD(g), ROM_REGION(size, MEMREGION_GFX2 | MEMREGION_DISPOSE), files(g), SY1_TAIL(g)

const RomModule rom_marble[] = {SY1_ROMS("marble", 0x60000, SY1_GFX6)};
const RomModule rom_marble2[] = {SY1_ROMS("marble2", 0x60000, SY1_GFX6)};
const RomModule rom_marblea[] = {SY1_ROMS("marblea", 0x60000, SY1_GFX6)};
const RomModule rom_peterpak[] = {SY1_ROMS("peterpak", 0x90000, SY1_GFX9)};
const RomModule rom_indytemp[] = {SY1_ROMS("indytemp", 0xC0000, SY1_GFX12)};
const RomModule rom_indytem2[] = {SY1_ROMS("indytem2", 0xC0000, SY1_GFX12)};
const RomModule rom_indytem3[] = {SY1_ROMS("indytem3", 0xC0000, SY1_GFX12)};
const RomModule rom_indytem4[] = {SY1_ROMS("indytem4", 0xC0000, SY1_GFX12)};
const RomModule rom_roadrunn[] = {SY1_ROMS("roadrunn", 0x100000, SY1_GFX16)};
const RomModule rom_roadblst[] = {SY1_ROMS("roadblst", 0x120000, SY1_GFX18)};

#undef SY1_ROMS
#undef SY1_TAIL
#undef SY1_GFX18
#undef SY1_GFX16
#undef SY1_GFX12
#undef SY1_GFX9
#undef SY1_GFX6
#undef SY1_GFX
#undef SY1_HEAD

// ---------------------------------------------------------------------------
// Game inits.

// A 32 KB block of graphics holding any non-zero byte is complemented; an
// all-zero block (an empty socket) stays zero, so it draws transparent.
void invert_graphics() {
    uint8_t* gfx = memory_region_base(MEMREGION_GFX2);
    const int32_t size = memory_region_size(MEMREGION_GFX2);
    // Each 64 KB file is tested as two separate halves. Run this once per load: a second pass
    // would complement the used blocks back.
    for (int32_t at = 0; gfx && at < size; at += 0x8000) {
        const int32_t end = at + 0x8000 < size ? at + 0x8000 : size;
        bool used = false;
        for (int32_t i = at; i < end && !used; i++) used = gfx[i] != 0;
        if (!used) continue;
        for (int32_t i = at; i < end; i++) gfx[i] = uint8_t(~gfx[i]);
    }
}

// Sets what differs between the games; the input handlers choose their behaviour from the two
// types stored here.
void board_init(int32_t joystick, int32_t trackball, int32_t pc1, int32_t pc2) {
    atari_eeprom_default = nullptr;
    joystick_type = joystick;
    trackball_type = trackball;
    atari_6502_speedup_init(1, pc1, pc2);
    atari_show_sound_warning();
}

void init_marble() {
    board_init(0, 1, 0x8108, 0x8120);
    // These two bytes are taken out of the RAM bank, so reads and writes must both be replaced to
    // stay consistent.
    install_new_read_handler(0, 0x400014, 0x400015, marble_idle_r);
    install_new_write_handler(0, 0x400014, 0x400015, marble_idle_w);
    invert_graphics();
}

void init_peterpak() {
    board_init(1, 0, 0x8101, 0x8119);
    invert_graphics();
}

void init_indytemp() {
    board_init(1, 0, 0x410B, 0x4123);
    invert_graphics();
}

void init_roadrunn() {
    board_init(2, 0, 0x8106, 0x811E);
    invert_graphics();
}

void init_roadblst() {
    // Joystick type 3 and trackball type 2 go together: one reads the pedal, the other the dial.
    board_init(3, 2, 0x410B, 0x4123);
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    // The swap reaches up to 0x5FFFF, so a smaller region is left as loaded.
    if (rom && memory_region_size(MEMREGION_CPU1) >= 0x60000)
        for (int32_t i = 0; i < 0x10000; i++) {
            // Exchanges the 64 KB at 0x20000 with the 64 KB at 0x50000, byte by byte and in place.
            const uint8_t t = rom[0x20000 + i];
            rom[0x20000 + i] = rom[0x50000 + i];
            rom[0x50000 + i] = t;
        }
    invert_graphics();
}

}  // namespace

MachineDescription machine_atarisy1 = make_machine();

const InputPortTemplate* const atarisy1_input_lists[5] = {input_ports_marble, input_ports_peterpak,
                                                          input_ports_indytemp, input_ports_roadrunn,
                                                          input_ports_roadblst};

// The two bytes of a player are sampled when the first is read: the sum and
// difference of the trackball's axes (it is mounted at 45 degrees).
uint32_t atarisy1_trackball_r(uint32_t offset) {
    if (trackball_type == 1) {
        // Offset bit 2 is the player and bit 1 the half: offset 6 is the second player's
        // difference.
        const uint32_t player = (offset >> 2) & 1, half = (offset >> 1) & 1;
        if (half == 0) {
            const uint8_t a = uint8_t(read_input_port(int32_t(player * 2)));
            const uint8_t b = uint8_t(read_input_port(int32_t(player * 2 + 1)));
            // Both results wrap at 8 bits. With a = 3 and b = 5 the sum is 8 and the difference
            // 254, which is -2 as a signed byte.
            trackball_bytes[player][0] = uint8_t(a + b);
            trackball_bytes[player][1] = uint8_t(a - b);
        }
        // Reading the second half alone returns the sample taken at the last read of the first
        // half, or 0 after a reset.
        return trackball_bytes[player][half];
    }
    if (trackball_type == 2) return read_input_port(0) & 0xFF;
    return 0xFF;
}

uint8_t atarisy1_via_port_a() { return via_port_a; }
uint8_t atarisy1_via_port_b() { return via_port_b; }
int32_t atarisy1_speech_bytes() { return speech_bytes; }
int32_t atarisy1_irq_level() { return irq_level; }

// ---------------------------------------------------------------------------
// Game entries.

#define SY1_GAME(name, parent, title, year, ports, init)                                                     \
    extern const GameEntry driver_##name = {"atarisy1", parent, #name, title, year, "Atari Games",           \
                                            &machine_atarisy1, ports, init, rom_##name, GAME_BROKEN}

// The macro defines each entry as extern because a const object would otherwise be private to its
// source file.
SY1_GAME(marble, &driver_root, "Marble Madness (set 1)", "1984", input_ports_marble, init_marble);
// A further set points at its parent's entry, so the parent has to be defined above it.
SY1_GAME(marble2, &driver_marble, "Marble Madness (set 2)", "1984", input_ports_marble, init_marble);
SY1_GAME(marblea, &driver_marble, "Marble Madness (set 3)", "1984", input_ports_marble, init_marble);
SY1_GAME(peterpak, &driver_root, "Peter Pack-Rat", "1984", input_ports_peterpak, init_peterpak);
SY1_GAME(indytemp, &driver_root, "Indiana Jones and the Temple of Doom (set 1)", "1985", input_ports_indytemp,
         init_indytemp);
SY1_GAME(indytem2, &driver_indytemp, "Indiana Jones and the Temple of Doom (set 2)", "1985", input_ports_indytemp,
         init_indytemp);
SY1_GAME(indytem3, &driver_indytemp, "Indiana Jones and the Temple of Doom (set 3)", "1985", input_ports_indytemp,
         init_indytemp);
SY1_GAME(indytem4, &driver_indytemp, "Indiana Jones and the Temple of Doom (set 4)", "1985", input_ports_indytemp,
         init_indytemp);
SY1_GAME(roadrunn, &driver_root, "Road Runner", "1985", input_ports_roadrunn, init_roadrunn);
SY1_GAME(roadblst, &driver_root, "Road Blasters", "1987", input_ports_roadblst, init_roadblst);

#undef SY1_GAME
