// Cinematronics vector boards: the vector processor at 5 MHz drawing each
// frame as a stream of lines, 38 frames a second, no interrupts. Six ports:
// switches, the inputs word, the output latch (read back), two analog axes.
// Space Wars, Barrier, Star Hawk, Star Castle, Tailgunner, Rip Off, Speed
// Freak, Sundance, Warrior, Armor Attack, Solar Quest, Demon, War of the
// Worlds and Boxing Bugs.
//
// Only Star Castle comes with a ROM list; the other entries are listed and
// refuse to start with a message.
#include "drivers/cinemat.h"

#include "boardsound/cinemat.h"
#include "boardvideo/cinemat.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "cpu/ccpu/ccpu.h"
#include "drivers/unknown_roms.h"
#include "video/vector.h"

// Runs the port side of a one-processor vector board and describes fourteen games on it. A machine
// init sets the processor options, the line drawer and this sound routine; null means that output
// writes make no sound. Port reads go to one of three handlers, and writes to
// cinemat_output_port_w, which passes changed bits to the sound routine and then stores the latch.
// The latch is read back at port 2 and also picks the dial half in boxingb_input_port_r. Because
// cinemat_board_reset_state clears the routine, a machine init has to come after it.
CinematSoundRoutine cinemat_sound_routine = nullptr;

namespace {

// Starts with all bits high, so the first write reports as changed just the sound bits it pulls
// low.
uint32_t output_latch = 0xFF;
// Last gear chosen, kept in the high nibble so that it holds after the key is released.
uint32_t gear = 0xE0;
// Wheel state carried between reads: dial position and frame of the last update, and the clamped
// movement that stays in force for the rest of that frame.
int32_t last_dial = 0, last_frame = 0, wheel_delta = 0;

}  // namespace

// Puts the file's shared state back to its starting values. It also drops the sound routine, so
// calling it after a machine init would silence the game until the next init.
void cinemat_board_reset_state() {
    output_latch = 0xFF;
    gear = 0xE0;
    last_dial = last_frame = wheel_delta = 0;
    cinemat_sound_routine = nullptr;
}

uint32_t cinemat_output_latch() { return output_latch; }

// ---------------------------------------------------------------------------
// Ports.

uint32_t cinemat_input_port_r(uint32_t port) {
    switch (port) {
        case 0: return read_input_port(0);
        // Joins two 8-bit lists into the 16-bit inputs word, the first as the high byte: 0x12 and
        // 0x34 read as 0x1234.
        case 1: return (read_input_port(1) << 8) + read_input_port(2);
        case 2: return output_latch;
        // Ports 3 and 4 are passed on at full width, since the Tailgunner sticks use 12 bits.
        case 3: return read_input_port(3);
        case 4: return read_input_port(4);
        default: return 0;
    }
}

// Makes the low byte of the Speed Freak inputs word: start button in bit 7, gear in bits 4 to 6,
// steering code in the low nibble. It changes the wheel state, but further reads in the same frame
// give the same steering.
uint32_t speedfrk_wheel_r() {
    // Indexed by movement plus 3, so a wheel at rest uses the middle entry. The clamp below keeps
    // the index within these seven entries.
    static const uint8_t steering[7] = {0x0E, 0x06, 0x02, 0x00, 0x03, 0x07, 0x0F};
    const uint32_t g = read_input_port(4) & 0xF0;
    // The gear keys are active low, so 0xF0 means none is held and the old gear stays. With the
    // 0x10 key down the nibble reads 0xE0 and is stored.
    if (g != 0xF0) gear = g;
    const int32_t frame = current_frame_number();
    // The dial is sampled once per frame. Without this test, a second read in the same frame would
    // find no movement and straighten the wheel.
    if (frame > last_frame) {
        const int32_t dial = int32_t(read_input_port(3));
        int32_t delta = dial - last_dial;
        last_dial = dial;
        // A jump of 10 becomes 3 and picks index 6, the last entry; a jump of -10 picks index 0.
        if (delta < -3) delta = -3;
        if (delta > 3) delta = 3;
        wheel_delta = delta;
    }
    // Stored even when the frame number did not grow, so if the counter starts again from a lower
    // value the wheel resumes on the next frame.
    last_frame = frame;
    // Bit 7 of the gear gives way to the start button. At rest, gear 0xE0 gives 0x60, the released
    // button adds 0x80 and the steering adds 0x00, so the byte is 0xE0.
    return ((gear & 0x7F) | (read_input_port(2) & 0x80)) | steering[wheel_delta + 3];
}

// Differs from the common handler in the low byte of port 1. Ports 3 and 4 return 0 here because
// speedfrk_wheel_r already uses the dial and gear lists behind them.
uint32_t speedfrk_input_port_r(uint32_t port) {
    switch (port) {
        case 0: return read_input_port(0);
        case 1: return (read_input_port(1) << 8) + speedfrk_wheel_r();
        case 2: return output_latch;
        default: return 0;
    }
}

// The 8-bit dial reaches the program as two nibbles in bits 12 to 15 of the inputs word. Latch bit
// 7 chooses which one, so the program has to write the latch before it reads port 1.
uint32_t boxingb_input_port_r(uint32_t port) {
    switch (port) {
        case 0: return read_input_port(0);
        case 1: {
            const uint32_t dial = read_input_port(1);
            // With the dial at 0xA5, latch bit 7 set gives 0x5000 and clear gives 0xA000.
            const uint32_t nibble = (output_latch & 0x80) ? (dial & 0x0F) << 12 : (dial & 0xF0) << 8;
            // The buttons fill the low byte and the nibble sits above it, so the sum cannot carry
            // from one into the other.
            return read_input_port(2) + nibble;
        }
        case 2: return output_latch;
        default: return 0;
    }
}

// Port 2 is the output latch; writes to the other mapped ports are dropped.
void cinemat_output_port_w(uint32_t port, uint32_t data) {
    if (port != 2) return;
    data &= 0xFF;
    // Bits 5 and 6 are kept out of the sound path, so a write that alters just those does not call
    // the routine. From 0xFF to 0xFE the change is 0x01 and the routine gets 0x9E and 0x01.
    const uint32_t changed = (data ^ output_latch) & 0x9F;
    if (changed && cinemat_sound_routine) cinemat_sound_routine(data & 0x9F, changed);
    // Stored after the sound call, so during that call cinemat_output_latch still returns the
    // previous value. The whole byte is kept, including the bits masked from sound.
    output_latch = data;
}

namespace {

// Stands in the CPU slot's interrupt place and so runs once a frame, but raises no interrupt. It
// begins a new line list when the host's frame skip check returns nonzero.
int32_t cinemat_vblank() {
    if (host_frame_skip_check()) vector_start_new_list();
    return interrupt_gen_none();
}

// ---------------------------------------------------------------------------
// Machine inits: the processor's options and the sound routine.

void options(int32_t variant, int32_t size, int32_t monitor, CinematSoundRoutine sound = nullptr,
             bool shifted_sound = false) {
    // Shared tail of the machine inits. The three numbers differ by game and go to the processor
    // core unchanged.
    ccpu_set_board_options(variant, size, monitor);
    // Lines computed by the processor reach the display through this callback.
    ccpu_set_vector_drawer(cinemat_vector_draw);
    // Assigned even when null, so a game without a routine does not inherit the one set by an
    // earlier machine init.
    cinemat_sound_routine = sound;
    // Needed by Star Castle, Rip Off and Solar Quest, whose inits pass true; Space Wars has a
    // sound routine but skips this step.
    if (shifted_sound) cinemat_sound_init();
}
// Space Wars, Tailgunner and Speed Freak pass variant 0; the other inits pass 1.
void spacewar_machine_init() { options(0, 0, 0, spacewar_sound_w); }
void barrier_machine_init() { options(1, 0, 0); }
void starhawk_machine_init() { options(1, 0, 0); }
void starcas_machine_init() { options(1, 1, 0, starcas_sound_w, true); }
void tailg_machine_init() { options(0, 1, 0); }
void ripoff_machine_init() { options(1, 1, 0, ripoff_sound_w, true); }
void speedfrk_machine_init() { options(0, 1, 0); }
void sundance_machine_init() { options(1, 1, 1); }
void warrior_machine_init() { options(1, 1, 0); }
void armora_machine_init() { options(1, 2, 0); }
void solarq_machine_init() { options(1, 2, 0, solarq_sound_w, true); }
void demon_machine_init() { options(1, 2, 0); }
// War of the Worlds and Boxing Bugs pass monitor 3, and their game inits below are also the two
// that set the first video option.
void wotw_machine_init() { options(1, 2, 3); }
void boxingb_machine_init() { options(1, 3, 3); }

const ReadRange cinemat_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {}};
const WriteRange cinemat_writemem[] = {{0x0000, 0x7FFF, MAP_ROM}, {}};
// A single handler spans ports 0 to 5. The range starts at 0, so the offset it receives is the
// port number itself.
const PortReadRange cinemat_readport[] = {{0, 5, cinemat_input_port_r}, {}};
const PortReadRange speedfrk_readport[] = {{0, 5, speedfrk_input_port_r}, {}};
const PortReadRange boxingb_readport[] = {{0, 5, boxingb_input_port_r}, {}};
const PortWriteRange cinemat_writeport[] = {{0, 5, cinemat_output_port_w}, {}};

// Builds the machine shared by the games. What varies is the init, the upper vertical limit, the
// read ports and the samples; the spacewar flag swaps the video functions.
constexpr MachineDescription make_cinemat(void (*init)(), int32_t max_y, const PortReadRange* reads,
                                          const SamplesConfig* samples, bool spacewar = false) {
    MachineDescription m;
    // At 5 MHz and 38 frames a second the processor gets about 131,579 cycles per frame, with
    // cinemat_vblank called once in each.
    m.cpu[0] = CpuSlot{CPU_CCPU, 5000000, cinemat_readmem, cinemat_writemem, reads, cinemat_writeport,
                       cinemat_vblank, 1, nullptr, 0, nullptr};
    m.frames_per_second = 38.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.init_machine = init;
    m.screen_width = 400;
    m.screen_height = 300;
    // This is the range of vector coordinates, not pixels of the 400 by 300 screen. The vertical
    // limit is a parameter because a few games go past 768.
    m.visible_area = {0, 1024, 0, max_y};
    m.total_colors = 256;
    m.color_table_len = 256;
    // Space Wars has its own palette, start, stop and update functions. The four switch on the
    // same flag and must stay together, so that the stop matches the start.
    m.vh_init_palette = spacewar ? spacewar_palette_setup : cinemat_palette_setup;
    m.video_attributes = VIDEO_VECTOR_DISPLAY;
    m.vh_start = spacewar ? spacewar_video_start : cinemat_video_start;
    m.vh_stop = spacewar ? spacewar_video_stop : cinemat_video_stop;
    m.vh_update = spacewar ? spacewar_video_update : cinemat_video_update;
    m.sound[0] = SoundSlot{SOUND_SAMPLES, samples};
    return m;
}

}  // namespace

MachineDescription machine_spacewar =
    make_cinemat(spacewar_machine_init, 768, cinemat_readport, &spacewar_samples_interface, true);
// Games whose init sets no sound routine use the silent samples interface, as here.
MachineDescription machine_barrier =
    make_cinemat(barrier_machine_init, 768, cinemat_readport, &cinemat_silent_samples_interface);
MachineDescription machine_starhawk =
    make_cinemat(starhawk_machine_init, 768, cinemat_readport, &cinemat_silent_samples_interface);
MachineDescription machine_starcas =
    make_cinemat(starcas_machine_init, 768, cinemat_readport, &starcas_samples_interface);
MachineDescription machine_tailg =
    make_cinemat(tailg_machine_init, 768, cinemat_readport, &cinemat_silent_samples_interface);
MachineDescription machine_ripoff = make_cinemat(ripoff_machine_init, 768, cinemat_readport, &ripoff_samples_interface);
// Needs its own read ports, since the steering and gear have to be worked into the inputs word.
MachineDescription machine_speedfrk =
    make_cinemat(speedfrk_machine_init, 768, speedfrk_readport, &cinemat_silent_samples_interface);
MachineDescription machine_sundance =
    make_cinemat(sundance_machine_init, 768, cinemat_readport, &cinemat_silent_samples_interface);
// The upper limit is 780 here, 772 for Armor Attack and 800 for Demon; the remaining machines use
// 768.
MachineDescription machine_warrior =
    make_cinemat(warrior_machine_init, 780, cinemat_readport, &cinemat_silent_samples_interface);
MachineDescription machine_armora =
    make_cinemat(armora_machine_init, 772, cinemat_readport, &cinemat_silent_samples_interface);
MachineDescription machine_solarq = make_cinemat(solarq_machine_init, 768, cinemat_readport, &solarq_samples_interface);
MachineDescription machine_demon =
    make_cinemat(demon_machine_init, 800, cinemat_readport, &cinemat_silent_samples_interface);
MachineDescription machine_wotw =
    make_cinemat(wotw_machine_init, 768, cinemat_readport, &cinemat_silent_samples_interface);
MachineDescription machine_boxingb =
    make_cinemat(boxingb_machine_init, 768, boxingb_readport, &cinemat_silent_samples_interface);

// ---------------------------------------------------------------------------
// Game inits: the video options.

void barrier_init() { cinemat_set_video_options(0, 0, 0, nullptr); }
void starhawk_init() { cinemat_set_video_options(0, 0, 0, nullptr); }
// The overlay function goes in as the last argument; Star Castle, Tailgunner, Sundance and Solar
// Quest have one.
void starcas_init() { cinemat_set_video_options(0, 1, 0, starcas_overlay); }
void tailg_init() { cinemat_set_video_options(0, 1, 0, tailg_overlay); }
void ripoff_init() { cinemat_set_video_options(0, 0, 0, nullptr); }
void speedfrk_init() { cinemat_set_video_options(0, 0, 0, nullptr); }
void sundance_init() { cinemat_set_video_options(0, 1, 0, sundance_overlay); }
void warrior_init() { cinemat_set_video_options(0, 0, 1, nullptr); }
// Sets the same second option as the overlay games but passes no overlay function.
void armora_init() { cinemat_set_video_options(0, 1, 0, nullptr); }
void solarq_init() { cinemat_set_video_options(0, 1, 1, solarq_overlay); }
void demon_init() { cinemat_set_video_options(0, 0, 0, nullptr); }
void wotw_init() { cinemat_set_video_options(1, 0, 0, nullptr); }
void boxingb_init() { cinemat_set_video_options(1, 0, 0, nullptr); }

// ---------------------------------------------------------------------------
// Input lists. Digital controls are active low.

namespace {
using namespace port_templates;

// Turns a held coin key into a pulse of length 1, so one press does not count as a long row of
// coins.
constexpr uint32_t COIN = IPF_IMPULSE | ipf_impulse_length(1);
constexpr uint32_t P2 = IPF_PLAYER2;
// The default equals the mask, so a released control reads 1 and a pressed one reads 0.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }
constexpr InputPortTemplate unused(uint16_t mask) { return bit(mask, mask, IPT_UNUSED); }
constexpr InputPortTemplate unknown(uint16_t mask) { return bit(mask, mask, IPT_UNKNOWN); }
// Range and speed for the analog entry just before it, so the two must stay next to each other.
// The limits go in the fields that hold mask and default in a normal entry.
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
// Ties an option bit to a keypad digit. It counts up from the code for 0, so it relies on the ten
// keypad codes being consecutive.
#define OPTION(mask, n) bit(mask, mask, IPT_SERVICE, "Option " #n), keys(InputCode(KEYCODE_0_PAD + n))
// Takes both values because the polarity differs: 0x40 is off for Rip Off, War of the Worlds and
// Boxing Bugs, but on for Armor Attack and Solar Quest.
#define SERVICE_MODE(def, off, on)                                                                           \
    label(0x40, def, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(off, "Off"), choice(on, "On")
// Off is the set bit and also the default. A switch that should start as on has to be written out
// by hand.
#define UNKNOWN_SWITCH(mask)                                                                                 \
    label(mask, mask, "Unknown"), choice(mask, "Off"), choice(0x00, "On")
// Each game passes its own bit pattern per rate. The one coin, one credit value doubles as the
// default.
#define COINAGE_4_3(m, two_one, four_three, one_one, two_three)                                              \
    label(m, one_one, "Coinage"), choice(two_one, "2 Coins/1 Credit"), choice(four_three, "4 Coins/3 Credits"), \
        choice(one_one, "1 Coin/1 Credit"), choice(two_three, "2 Coins/3 Credits")
// Expands to two complete ports, each with its own PORT_START, so it must follow the end of port
// 0. Rip Off and Armor Attack share it.
#define RIPOFF_PORTS_1_2                                                                                     \
    PORT_START, lo(0x80, IPT_BUTTON2), lo(0x40, IPT_JOYSTICK_RIGHT), lo(0x20, IPT_BUTTON1),                   \
        lo(0x10, IPT_JOYSTICK_LEFT), unused(0x0F), PORT_START, lo(0x20, IPT_BUTTON1 | P2), lo(0x10, IPT_BUTTON2 | P2), \
        lo(0x08, IPT_START2), lo(0x04, IPT_JOYSTICK_RIGHT | P2), lo(0x02, IPT_START1),                        \
        lo(0x01, IPT_JOYSTICK_LEFT | P2), unused(0xC0)
}  // namespace

// The ten option keys are spread over ports 1 and 2 in board order rather than by digit. Ports 3
// and 4 hold idle bits because cinemat_input_port_r can read them, so the list needs five groups.
const InputPortTemplate input_ports_spacewar[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN),
    label(0x30, 0x00, "Game Time"), choice(0x30, "1:30/coin"), choice(0x00, "2:00/coin"), choice(0x10, "3:00/coin"),
    choice(0x20, "4:00/coin"),
    unused(0x40), lo(0x08, IPT_BUTTON3 | P2), lo(0x04, IPT_BUTTON1), lo(0x02, IPT_BUTTON3), lo(0x01, IPT_BUTTON1 | P2),
    PORT_START, lo(0x80, IPT_BUTTON2), lo(0x40, IPT_JOYSTICK_LEFT | P2), lo(0x20, IPT_JOYSTICK_RIGHT),
    lo(0x10, IPT_JOYSTICK_RIGHT | P2), OPTION(0x08, 0), OPTION(0x04, 5), lo(0x02, IPT_BUTTON2 | P2),
    lo(0x01, IPT_JOYSTICK_LEFT),
    PORT_START, OPTION(0x80, 7), OPTION(0x40, 2), OPTION(0x20, 6), OPTION(0x10, 1), OPTION(0x08, 9), OPTION(0x04, 4),
    OPTION(0x02, 8), OPTION(0x01, 3),
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// The three skill buttons are service bits on the A, B and C keys and, like the controls, read 0
// while pressed.
const InputPortTemplate input_ports_barrier[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN),
    label(0x10, 0x00, "Innings/Game"), choice(0x00, "3"), choice(0x10, "5"),
    label(0x20, 0x20, "Demo Sounds"), choice(0x00, "Off"), choice(0x20, "On"), unused(0x4F),
    PORT_START, lo(0x80, IPT_JOYSTICK_RIGHT | P2 | WAY4), lo(0x40, IPT_JOYSTICK_LEFT | WAY4),
    lo(0x20, IPT_JOYSTICK_UP | P2 | WAY4), lo(0x10, IPT_JOYSTICK_UP | WAY4), lo(0x08, IPT_START1),
    lo(0x04, IPT_JOYSTICK_DOWN | P2 | WAY4), lo(0x02, IPT_JOYSTICK_RIGHT | WAY4), lo(0x01, IPT_JOYSTICK_LEFT | P2 | WAY4),
    PORT_START, bit(0x40, 0x40, IPT_SERVICE, "Skill C"), keys(KEYCODE_C), lo(0x10, IPT_START2),
    lo(0x08, IPT_JOYSTICK_DOWN | WAY4), bit(0x04, 0x04, IPT_SERVICE, "Skill B"), keys(KEYCODE_B),
    bit(0x01, 0x01, IPT_SERVICE, "Skill A"), keys(KEYCODE_A), unused(0xA2),
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// The coin pulse is written out with length 2, since the shared COIN constant has length 1.
const InputPortTemplate input_ports_starhawk[] = {
    PORT_START, bit(0x80, 0x80, IPT_COIN1 | IPF_IMPULSE | ipf_impulse_length(2)),
    label(0x40, 0x40, "Unknown"), choice(0x40, "Off"), choice(0x00, "On"),
    lo(0x02, IPT_BUTTON1 | P2), lo(0x04, IPT_START2), lo(0x08, IPT_BUTTON1), lo(0x01, IPT_START1),
    label(0x30, 0x30, "Game Time"), choice(0x30, "2:00/4:00"), choice(0x10, "1:30/3:00"), choice(0x20, "1:00/2:00"),
    choice(0x00, "0:45/1:30"),
    PORT_START, lo(0x80, IPT_BUTTON4 | P2), lo(0x40, IPT_BUTTON2), lo(0x20, IPT_BUTTON3 | P2), lo(0x10, IPT_BUTTON3),
    lo(0x08, IPT_JOYSTICK_UP | P2), lo(0x04, IPT_JOYSTICK_LEFT | P2), lo(0x02, IPT_BUTTON4), lo(0x01, IPT_BUTTON2 | P2),
    PORT_START, lo(0x20, IPT_JOYSTICK_DOWN | P2), lo(0x10, IPT_JOYSTICK_RIGHT | P2), lo(0x08, IPT_JOYSTICK_DOWN),
    lo(0x04, IPT_JOYSTICK_RIGHT), lo(0x02, IPT_JOYSTICK_LEFT), lo(0x01, IPT_JOYSTICK_UP), unused(0xC0),
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// Also serves the older Star Castle entry. The coinage mask 0x09 covers bits 0 and 3, so its four
// values are 0x00, 0x01, 0x08 and 0x09, not 0 to 3.
const InputPortTemplate input_ports_starcas[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN),
    label(0x40, 0x00, "Test Pattern", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x00, "Off"), choice(0x40, "On"),
    label(0x09, 0x09, "Coinage"), choice(0x01, "2 Coins/1 Credit"), choice(0x00, "4 Coins/3 Credits"),
    choice(0x09, "1 Coin/1 Credit"), choice(0x08, "2 Coins/3 Credits"),
    label(0x30, 0x30, "Lives"), choice(0x30, "3"), choice(0x10, "4"), choice(0x20, "5"), choice(0x00, "6"),
    unused(0x06),
    PORT_START, lo(0x10, IPT_BUTTON1), lo(0x04, IPT_BUTTON2), lo(0x01, IPT_JOYSTICK_RIGHT), unknown(0xEA),
    PORT_START, lo(0x40, IPT_JOYSTICK_LEFT), lo(0x04, IPT_START2), lo(0x01, IPT_START1), unknown(0xBA),
    PORT_START, unknown(0xFF), PORT_START, unknown(0xFF),
    LIST_END,
};

// The shield setting uses bits 1, 4 and 5, hence eight choices. Both sticks rest at 0x800 and may
// move 0x600 either way, from 0x200 to 0xE00, which is why they need 12 bits.
const InputPortTemplate input_ports_tailg[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN),
    label(0x32, 0x32, "Shield Points"), choice(0x00, "15"), choice(0x20, "20"), choice(0x10, "30"), choice(0x30, "40"),
    choice(0x02, "50"), choice(0x22, "60"), choice(0x12, "70"), choice(0x32, "80"),
    label(0x01, 0x01, "Coinage"), choice(0x00, "2 Coins/1 Credit"), choice(0x01, "1 Coin/1 Credit"), unused(0x4C),
    PORT_START, unused(0xFF),
    PORT_START, lo(0x80, IPT_START1), lo(0x40, IPT_BUTTON2), lo(0x20, IPT_BUTTON1), unused(0x1F),
    PORT_START, bit(0xFFF, 0x800, IPT_AD_STICK_X), analog(0x200, 0xE00, 100, 50),
    PORT_START, bit(0xFFF, 0x800, IPT_AD_STICK_Y), analog(0x200, 0xE00, 100, 50),
    LIST_END,
};

// One coin, one credit is the all-clear value here, while the other lists built with COINAGE_4_3
// have it with both bits set.
const InputPortTemplate input_ports_ripoff[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN), SERVICE_MODE(0x40, 0x40, 0x00),
    label(0x02, 0x02, "Scores"), choice(0x02, "Individual"), choice(0x00, "Combined"),
    label(0x04, 0x00, "Demo Sounds"), choice(0x00, "Off"), choice(0x04, "On"),
    COINAGE_4_3(0x09, 0x01, 0x09, 0x00, 0x08),
    label(0x30, 0x20, "Fuel Pods"), choice(0x10, "4"), choice(0x30, "8"), choice(0x00, "12"), choice(0x20, "16"),
    RIPOFF_PORTS_1_2,
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// The program does not see ports 3 and 4 directly: speedfrk_wheel_r turns the dial into steering
// and the high nibble of port 4, keyed as player 2's joystick, into a gear.
const InputPortTemplate input_ports_speedfrk[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04),
    UNKNOWN_SWITCH(0x08), UNKNOWN_SWITCH(0x01),
    label(0x30, 0x20, "Extra Time"), choice(0x00, "69"), choice(0x10, "99"), choice(0x20, "129"), choice(0x30, "159"),
    PORT_START, lo(0x01, IPT_BUTTON1), unused(0xFE),
    PORT_START, lo(0x80, IPT_START1), unused(0x70),
    bit(0x0F, 0x04, IPT_AD_STICK_X | IPF_RECENTRE), analog(0x00, 0x08, 25, 1),
    PORT_START, bit(0xFF, 0x00, IPT_DIAL), analog(0, 0, 100, 1),
    PORT_START, bit(0x0F, 0x00, IPT_UNUSED), lo(0x10, IPT_JOYSTICK_DOWN | P2), lo(0x20, IPT_JOYSTICK_LEFT | P2),
    lo(0x40, IPT_JOYSTICK_RIGHT | P2), lo(0x80, IPT_JOYSTICK_UP | P2),
    LIST_END,
};

// Port 1 is idle, so the high byte of the inputs word stays 0xFF; the buttons are in the low byte.
const InputPortTemplate input_ports_sundance[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN), unused(0x46),
    label(0x08, 0x00, "Coinage"), choice(0x00, "1 coin/2 players"), choice(0x08, "2 coins/2 players"),
    label(0x01, 0x00, "Language"), choice(0x01, "Japanese"), choice(0x00, "English"),
    label(0x30, 0x20, "Game Time"), choice(0x00, "0:45/coin"), choice(0x20, "1:00/coin"), choice(0x10, "1:30/coin"),
    choice(0x30, "2:00/coin"),
    PORT_START, unused(0xFF),
    PORT_START, lo(0x80, IPT_BUTTON1), lo(0x08, IPT_START2), lo(0x04, IPT_START1), lo(0x02, IPT_BUTTON1 | P2),
    unused(0x71),
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// Switch 0x10 defaults to on, so it is spelled out instead of using UNKNOWN_SWITCH. The test grid
// is active high: a set bit turns it on.
const InputPortTemplate input_ports_warrior[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN), UNKNOWN_SWITCH(0x40), UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04),
    UNKNOWN_SWITCH(0x08), UNKNOWN_SWITCH(0x20),
    label(0x10, 0x00, "Unknown"), choice(0x10, "Off"), choice(0x00, "On"),
    label(0x01, 0x00, "Test Grid"), choice(0x00, "Off"), choice(0x01, "On"),
    PORT_START, unknown(0x80), lo(0x40, IPT_START1), lo(0x20, IPT_START2), lo(0x10, IPT_BUTTON1),
    lo(0x08, IPT_JOYSTICK_DOWN), lo(0x04, IPT_JOYSTICK_UP), lo(0x02, IPT_JOYSTICK_LEFT), lo(0x01, IPT_JOYSTICK_RIGHT),
    PORT_START, unknown(0xE0), lo(0x10, IPT_BUTTON1 | P2), lo(0x08, IPT_JOYSTICK_DOWN | P2),
    lo(0x04, IPT_JOYSTICK_UP | P2), lo(0x02, IPT_JOYSTICK_LEFT | P2), lo(0x01, IPT_JOYSTICK_RIGHT | P2),
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// Demo sounds are on when the bit is clear, the reverse of Rip Off, although the control ports are
// the same.
const InputPortTemplate input_ports_armora[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN), SERVICE_MODE(0x00, 0x00, 0x40),
    label(0x04, 0x04, "Demo Sounds"), choice(0x04, "Off"), choice(0x00, "On"),
    COINAGE_4_3(0x09, 0x01, 0x00, 0x09, 0x08),
    label(0x30, 0x30, "Jeeps"), choice(0x00, "2"), choice(0x20, "3"), choice(0x10, "4"), choice(0x30, "5"),
    unused(0x02),
    RIPOFF_PORTS_1_2,
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// Coinage sits in bits 0 and 4, around the two-bit ship count, where a higher value means fewer
// ships: 0x0C gives 2 and 0x00 gives 5.
const InputPortTemplate input_ports_solarq[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN), SERVICE_MODE(0x00, 0x00, 0x40),
    label(0x20, 0x20, "Extra Ship"), choice(0x20, "25 captures"), choice(0x00, "40 captures"),
    label(0x02, 0x02, "Mode"), choice(0x02, "Normal"), choice(0x00, "Free Play"),
    COINAGE_4_3(0x11, 0x10, 0x00, 0x11, 0x01),
    label(0x0C, 0x04, "Ships"), choice(0x0C, "2"), choice(0x08, "3"), choice(0x04, "4"), choice(0x00, "5"),
    PORT_START, unused(0xFF),
    PORT_START, lo(0x20, IPT_JOYSTICK_LEFT), lo(0x10, IPT_JOYSTICK_RIGHT), lo(0x08, IPT_START1),
    lo(0x04, IPT_BUTTON2), lo(0x02, IPT_BUTTON1), lo(0x01, IPT_START2), unused(0xC0),
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// The test pattern switch is in port 2 among player 1's controls, not with the other switches in
// port 0.
const InputPortTemplate input_ports_demon[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN),
    label(0x40, 0x40, "Game Mode"), choice(0x00, "Free Play"), choice(0x40, "Normal"),
    UNKNOWN_SWITCH(0x02), UNKNOWN_SWITCH(0x04), UNKNOWN_SWITCH(0x08), UNKNOWN_SWITCH(0x01),
    COINAGE_4_3(0x30, 0x10, 0x00, 0x30, 0x20),
    PORT_START, unknown(0x80), lo(0x40, IPT_BUTTON1 | P2), lo(0x20, IPT_BUTTON2 | P2), lo(0x10, IPT_JOYSTICK_RIGHT | P2),
    lo(0x08, IPT_JOYSTICK_LEFT | P2), lo(0x04, IPT_BUTTON3 | P2), lo(0x02, IPT_BUTTON3), lo(0x01, IPT_TILT),
    PORT_START, label(0x80, 0x80, "Test Pattern"), choice(0x80, "Off"), choice(0x00, "On"), unknown(0x40),
    lo(0x20, IPT_BUTTON1), lo(0x10, IPT_BUTTON2), lo(0x08, IPT_JOYSTICK_RIGHT), lo(0x04, IPT_JOYSTICK_LEFT),
    lo(0x02, IPT_START2), lo(0x01, IPT_START1),
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// The controls use the same bits as Star Castle. The unknown bits 0x15 of port 0 read 0, unlike
// the idle bits made by unused() and unknown().
const InputPortTemplate input_ports_wotw[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN), SERVICE_MODE(0x40, 0x40, 0x00),
    label(0x02, 0x02, "Free Play"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Coinage"), choice(0x08, "1 Coin/1 Credit"), choice(0x00, "2 Coins/3 Credits"),
    label(0x20, 0x20, "Ships"), choice(0x20, "3"), choice(0x00, "5"), bit(0x15, 0x00, IPT_UNKNOWN),
    PORT_START, lo(0x10, IPT_BUTTON1), lo(0x04, IPT_BUTTON2), lo(0x01, IPT_JOYSTICK_RIGHT), unused(0xEA),
    PORT_START, lo(0x40, IPT_JOYSTICK_LEFT), lo(0x04, IPT_START2), lo(0x01, IPT_START1), unused(0xBA),
    PORT_START, unused(0xFF), PORT_START, unused(0xFF),
    LIST_END,
};

// Three groups are enough, as boxingb_input_port_r reads no further. Port 1 is the dial, resting
// at 0x80, which that handler splits into nibbles.
const InputPortTemplate input_ports_boxingb[] = {
    PORT_START, lo(0x80, IPT_COIN1 | COIN), SERVICE_MODE(0x40, 0x40, 0x00),
    label(0x02, 0x02, "Free Play"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Attract Sound"), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x00, "Bonus"), choice(0x00, "at 30,000"), choice(0x08, "at 50,000"),
    label(0x01, 0x00, "Cannons"), choice(0x01, "3"), choice(0x00, "5"),
    COINAGE_4_3(0x30, 0x10, 0x00, 0x30, 0x20),
    PORT_START, bit(0xFF, 0x80, IPT_DIAL), analog(0, 0, 100, 5),
    PORT_START, lo(0x20, IPT_BUTTON1), lo(0x10, IPT_BUTTON2), lo(0x08, IPT_BUTTON3), lo(0x04, IPT_BUTTON3 | P2),
    lo(0x02, IPT_BUTTON2 | P2), lo(0x01, IPT_BUTTON1 | P2), unused(0xC0),
    LIST_END,
};

#undef OPTION
#undef SERVICE_MODE
#undef UNKNOWN_SWITCH
#undef COINAGE_4_3
#undef RIPOFF_PORTS_1_2

// The null pointer ends the list, so a new game's list goes before it.
const InputPortTemplate* const cinemat_input_lists[] = {
    input_ports_spacewar, input_ports_barrier, input_ports_starhawk, input_ports_starcas, input_ports_tailg,
    input_ports_ripoff,   input_ports_speedfrk, input_ports_sundance, input_ports_warrior, input_ports_armora,
    input_ports_solarq,   input_ports_demon,   input_ports_wotw,     input_ports_boxingb, nullptr,
};

// ---------------------------------------------------------------------------
// ROM lists and entries.

namespace {

// Two chip pairs are interleaved byte by byte: byte k of a chip lands at its start plus 2k. The p7
// chip fills the even and t7 the odd addresses below 0x1000; r7 and u7 do the same above it.
const RomModule rom_starcas[] = {
    ROM_REGION(0x2000, MEMREGION_CPU1),
    ROM_LOAD("starcas3.t7", 0x0001, 0x0800 | LOADFLAG_ALTERNATE, 0xb5838b5d),
    ROM_LOAD("starcas3.p7", 0x0000, 0x0800 | LOADFLAG_ALTERNATE, 0xf6bc2f4d),
    ROM_LOAD("starcas3.u7", 0x1001, 0x0800 | LOADFLAG_ALTERNATE, 0x188cd97c),
    ROM_LOAD("starcas3.r7", 0x1000, 0x0800 | LOADFLAG_ALTERNATE, 0xc367b69d),
    ROM_LIST_END(),
};

// Shared by the entries that have no ROM list. It keeps the screen size, coordinate range and
// frame rate of the real machines.
MachineDescription machine_cinemat_unknown_roms = make_unknown_roms_machine(400, 300, {0, 1024, 0, 768}, 38.0f);

constexpr uint32_t FLIPX = ORIENTATION_FLIP_X;
// A quarter turn is made from an axis swap plus a vertical flip; Barrier and Sundance use it.
constexpr uint32_t ROT270 = ORIENTATION_SWAP_XY | ORIENTATION_FLIP_Y;

}  // namespace

extern const GameEntry driver_starcas;

// The input list is named apart from the game, which lets starcas1 reuse the Star Castle list. The
// short name string is made from the name argument, and extern gives the constant external
// linkage.
#define VORN_GAME(parent, name, desc, year, maker, machine, ports, init, rom, flags)                          \
    extern const GameEntry driver_##name = {"cinemat", parent, #name, desc, year, maker, &machine,             \
                                            input_ports_##ports, init, rom, flags};
// Starting a game for real takes its own machine in this place and a ROM list, as the starcas
// entry shows.
#define UNKNOWN machine_cinemat_unknown_roms

// Passes no game init, unlike the entries after it, so no video options are set for it; its
// machine uses separate video functions.
VORN_GAME(&driver_root, spacewar, "Space Wars", "1978", "Cinematronics", UNKNOWN, spacewar, nullptr, nullptr, 0)
VORN_GAME(&driver_root, barrier, "Barrier", "1979", "Vectorbeam", UNKNOWN, barrier, barrier_init, nullptr, ROT270)
VORN_GAME(&driver_root, starhawk, "Star Hawk", "1981", "Cinematronics", UNKNOWN, starhawk, starhawk_init, nullptr, 0)
VORN_GAME(&driver_root, starcas, "Star Castle (version 3)", "1980", "Cinematronics", machine_starcas, starcas,
          starcas_init, rom_starcas, 0)
VORN_GAME(&driver_starcas, starcas1, "Star Castle (older)", "1980", "Cinematronics", UNKNOWN, starcas, starcas_init,
          nullptr, 0)
VORN_GAME(&driver_root, tailg, "Tailgunner", "1979", "Cinematronics", UNKNOWN, tailg, tailg_init, nullptr, 0)
VORN_GAME(&driver_root, ripoff, "Rip Off", "1979", "Cinematronics", UNKNOWN, ripoff, ripoff_init, nullptr, 0)
VORN_GAME(&driver_root, speedfrk, "Speed Freak", "19??", "Vectorbeam", UNKNOWN, speedfrk, speedfrk_init, nullptr, 0)
VORN_GAME(&driver_root, sundance, "Sundance", "1979", "Cinematronics", UNKNOWN, sundance, sundance_init, nullptr,
          ROT270 | GAME_BROKEN)
VORN_GAME(&driver_root, warrior, "Warrior", "1978", "Vectorbeam", UNKNOWN, warrior, warrior_init, nullptr, 0)
VORN_GAME(&driver_root, armora, "Armor Attack", "1980", "Cinematronics", UNKNOWN, armora, armora_init, nullptr, 0)
VORN_GAME(&driver_root, solarq, "Solar Quest", "1981", "Cinematronics", UNKNOWN, solarq, solarq_init, nullptr, FLIPX)
VORN_GAME(&driver_root, demon, "Demon", "1982", "Rock-ola", UNKNOWN, demon, demon_init, nullptr, 0)
VORN_GAME(&driver_root, wotw, "War of the Worlds", "1981", "Cinematronics", UNKNOWN, wotw, wotw_init, nullptr,
          GAME_COLOURS_INEXACT)
VORN_GAME(&driver_root, boxingb, "Boxing Bugs", "1981", "Cinematronics", UNKNOWN, boxingb, boxingb_init, nullptr,
          GAME_COLOURS_INEXACT)

#undef VORN_GAME
#undef UNKNOWN
