// Sound of the 8080 black-and-white boards.
#include "boardsound/8080bw.h"

#include "boardlogic/oneshot.h"
#include "boardvideo/8080bw.h"
#include "core/cpuint.h"
#include "core/dac.h"
#include "core/errorlog.h"
#include "core/samples.h"
#include "soundchips/sn76477.h"

namespace {

// Turns port writes of the main CPU into sample starts, screen effects and commands for a second
// sound CPU. Most sample handlers compare a write with the previous one and act on bit edges,
// while the boothill handlers keep no history and match whole values. On the two-CPU board, ports
// 4 and 5 each fill their own bits of one command latch, which also decides the sound CPU's
// interrupt line. Port 4 drives two one-shots as well, and their change callbacks set the control
// lines of the SN76477.
const char* invaders_sample_names[] = {"*invaders", "0.wav",  "1.wav",  "2.wav",  "3.wav",  "4.wav",  "5.wav",
                                       "6.wav",     "7.wav",  "8.wav",  "9.wav",  "10.wav", "11.wav", "12.wav",
                                       "13.wav",    "14.wav", "15.wav", "16.wav", "17.wav", "18.wav", nullptr};
const char* astinvad_sample_names[] = {"*invaders", "0.wav", "1.wav", "2.wav", "3.wav", "4.wav",
                                       "5.wav",     "6.wav", "7.wav", "8.wav", nullptr};
const char* boothill_sample_names[] = {"*boothill", "addcoin.wav", "endgame.wav", "gunshot.wav", "killed.wav",
                                       nullptr};

// Previous writes of the sample ports; they outlive games.
uint8_t invaders_port3_last = 0, invaders_port5_last = 0, invad2ct_port1_last = 0, invad2ct_port7_last = 0;
uint8_t astinvad_port4_last = 0, astinvad_port5_last = 0;

// Latches of the two-CPU board.
uint8_t sound_command = 0, sound_t0 = 0, sound_t1 = 0, sound_p2 = 0;

// With d = 0x05 and p = 0x01, d & ~p is 0x04: bit 2 rises, while bit 0, high in both writes, does
// not start its sample again.
inline bool rising(uint8_t d, uint8_t p, int bit) { return ((d & ~p) >> bit) & 1; }
inline bool falling(uint8_t d, uint8_t p, int bit) { return ((p & ~d) >> bit) & 1; }

// Both units have the same timing values and differ only in the callback that reports a change of
// their output.
const OneShotConfig oneshot0 = {33000, 33e-6, bw8080_oneshot0_changed};
const OneShotConfig oneshot1 = {33000, 33e-6, bw8080_oneshot1_changed};

// The line is a level, held while latch bits 4, 5 and 6 are all set. Bits 4 and 5 come from port 4
// and bit 6 from port 5, so it takes both ports: 0x0A on port 4 gives 0x30, 0x10 on port 5 adds
// 0x40, and the line asserts at 0x70. Clearing any of the three releases it.
void update_sound_irq() { drive_irq_line(1, 0, (sound_command & 0x70) == 0x70 ? LINE_ASSERT : LINE_CLEAR); }

// The line is 1 only while both outputs are 0. It reads the outputs back from the one-shots, so a
// unit must have stored its new output before it calls its change callback.
void update_sn76477_enable() {
    SN76477_enable_line_w(0, !oneshot_output_r(0) && !oneshot_output_r(1) ? 1 : 0);
}

}  // namespace

// 13 channels cover 0 to 12, the range used by the two invaders and the two invad2ct handlers
// together.
const SamplesConfig bw8080_samples_interface = {13, 25, invaders_sample_names};
const SamplesConfig boothill_samples_interface = {9, 25, boothill_sample_names};
const SamplesConfig astinvad_samples_interface = {9, 25, astinvad_sample_names};
const DACConfig bandido_dac_interface = {1, {25}};
const SN76477Config bandido_sn76477_interface = {
    1,        {25},     {36000},  {100000}, {1e-9},  {620000}, {1e-6}, {20000}, {150000},
    {47000},  {0},      {1e-9},   {1500000}, {0},    {1500000}, {4.7e-8}, {4.7e-8}, {560000},
};

// ---------------------------------------------------------------------------
// Sample ports

void invaders_sound_port_3_w(uint32_t, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data), p = invaders_port3_last;
    // Bit 0 sounds for as long as it stays high: the rising edge starts it and the falling edge
    // stops it.
    if (rising(d, p, 0)) sample_start(0, 0, 1);
    if (falling(d, p, 0)) sample_stop(0);
    if (rising(d, p, 1)) sample_start(1, 1, 0);
    if (rising(d, p, 2)) sample_start(2, 2, 0);
    if (falling(d, p, 2)) sample_stop(2);
    if (rising(d, p, 3)) sample_start(3, 3, 0);
    if (rising(d, p, 4)) sample_start(4, 9, 0);
    // Follows the level of bit 2 at every write, not its edge.
    bw8080_set_screen_red(d & 0x04);
    invaders_port3_last = d;
}

void invaders_sound_port_5_w(uint32_t, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data), p = invaders_port5_last;
    // Bits 0 to 3 share channel 5 and select samples 4 to 7, so bit 2 starts sample 6. If several
    // rise in one write, the highest bit is started last.
    for (int bit = 0; bit < 4; bit++)
        if (rising(d, p, bit)) sample_start(5, 4 + bit, 0);
    if (rising(d, p, 4)) sample_start(6, 8, 0);
    bw8080_set_color_bank_and_flip(d & 0x20);
    invaders_port5_last = d;
}

void invad2ct_sound_port_1_w(uint32_t, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data), p = invad2ct_port1_last;
    if (rising(d, p, 0)) sample_start(7, 10, 1);
    if (falling(d, p, 0)) sample_stop(7);
    for (int bit = 1; bit < 4; bit++)
        if (rising(d, p, bit)) sample_start(7 + bit, 10 + bit, 0);
    // Same channel and sample as bit 4 of invaders_sound_port_3_w, so the two ports share this one
    // voice.
    if (rising(d, p, 4)) sample_start(4, 9, 0);
    invad2ct_port1_last = d;
}

void invad2ct_sound_port_7_w(uint32_t, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data), p = invad2ct_port7_last;
    // One channel serves four samples here too: bits 0 to 3 start samples 14 to 17 on channel 11.
    for (int bit = 0; bit < 4; bit++)
        if (rising(d, p, bit)) sample_start(11, 14 + bit, 0);
    if (rising(d, p, 4)) sample_start(12, 18, 0);
    bw8080_set_color_bank_and_flip(d & 0x20);
    invad2ct_port7_last = d;
}

void boothill_sound_port_3_w(uint32_t, uint32_t data) {
    // With no previous value kept, writing the same value twice starts the sample twice. Values
    // not listed do nothing.
    switch (data & 0xFF) {
        case 0x0C: sample_start(0, 0, 0); break;
        case 0x18:
        case 0x28: sample_start(1, 2, 0); break;
        case 0x48:
        case 0x88: sample_start(2, 3, 0); break;
        default: break;
    }
}

void boothill_sound_port_5_w(uint32_t, uint32_t data) {
    // Shares channel 2 with the 0x48 and 0x88 cases of port 3.
    if ((data & 0xFF) == 0x3B) sample_start(2, 1, 0);
}

void astinvad_sound_port_4_w(uint32_t, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data), p = astinvad_port4_last;
    if (rising(d, p, 0)) sample_start(0, 0, 1);
    if (falling(d, p, 0)) sample_stop(0);
    // Bit, channel and sample numbers are equal on this port. Bit 2 is handled apart because its
    // edges also switch the red screen.
    for (int bit : {1, 3}) {
        if (rising(d, p, bit)) sample_start(bit, bit, 0);
        if (falling(d, p, bit)) sample_stop(bit);
    }
    if (rising(d, p, 2)) {
        sample_start(2, 2, 0);
        bw8080_set_screen_red(1);
    }
    if (falling(d, p, 2)) {
        sample_stop(2);
        bw8080_set_screen_red(0);
    }
    // Logs the upper bits only when one of them changes, so repeated writes do not flood the log.
    if ((d ^ p) & 0xF0) logerror("Snd Port 4 = %02X\n", d & 0xF0);
    astinvad_port4_last = d;
}

void astinvad_sound_port_5_w(uint32_t, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data), p = astinvad_port5_last;
    for (int bit = 0; bit < 4; bit++)
        if (rising(d, p, bit)) sample_start(4 + bit, 4 + bit, 0);
    if (rising(d, p, 4)) sample_start(8, 8, 0);
    if (falling(d, p, 4)) sample_stop(8);
    // Unlike the invaders handlers, this calls the video code only when bit 5 changes.
    if ((d ^ p) & 0x20) bw8080_set_color_bank_and_flip(d & 0x20);
    if ((d ^ p) & 0xC0) logerror("Snd Port 5 = %02X\n", d & 0xC0);
    astinvad_port5_last = d;
}

// ---------------------------------------------------------------------------
// The two-CPU board

void bandido_sound_port_4_w(uint32_t, uint32_t data) {
    sound_t0 = data & 1;
    // The mask 0x4F keeps the bits owned by port 5 (0 to 3 and 6). Data bits 1, 3 and 5 go to
    // latch bits 4, 5 and 7, so 0x2A sets 0xB0.
    sound_command = static_cast<uint8_t>((sound_command & 0x4F) | ((data >> 1) & 1) << 4 | ((data >> 3) & 1) << 5 |
                                         ((data >> 5) & 1) << 7);
    update_sound_irq();
    oneshot_b_w(0, static_cast<int32_t>(data & 0x04));
    oneshot_b_w(1, static_cast<int32_t>(data & 0x10));
    // Data bit 2 has two uses: input B of unit 0 and the clear input of unit 1.
    oneshot_clear_w(1, static_cast<int32_t>(data & 0x04));
}

void bandido_sound_port_5_w(uint32_t, uint32_t data) {
    sound_t1 = (data >> 5) & 1;
    // The mask 0xB0 keeps the bits owned by port 4. Data bits 0 to 3 land in reverse order, so
    // 0x01 becomes 0x08, and bit 4 goes to latch bit 6.
    sound_command = static_cast<uint8_t>((sound_command & 0xB0) | (data & 1) << 3 | ((data >> 1) & 1) << 2 |
                                         ((data >> 2) & 1) << 1 | ((data >> 3) & 1) | ((data >> 4) & 1) << 6);
    update_sound_irq();
}

uint32_t bandido_sound_p1_r(uint32_t) { return sound_command; }
uint32_t bandido_sound_p2_r(uint32_t) { return sound_p2; }
uint32_t bandido_sound_t0_r(uint32_t) { return sound_t0; }
uint32_t bandido_sound_t1_r(uint32_t) { return sound_t1; }

void bandido_sound_p2_w(uint32_t, uint32_t data) {
    // The whole byte is kept for bandido_sound_p2_r, though only bit 7 reaches the DAC, as full
    // scale or zero.
    sound_p2 = static_cast<uint8_t>(data);
    DAC_write_8bit_unipolar(0, (data & 0x80) ? 255 : 0);
}

void bw8080_oneshot0_changed(int32_t, int32_t output) {
    SN76477_vco_select_line_w(0, output);
    // Mixer line A is the inverse of the VCO select line, so the two always change together.
    SN76477_mixer_a_line_w(0, output ? 0 : 1);
    update_sn76477_enable();
}

void bw8080_oneshot1_changed(int32_t, int32_t output) {
    SN76477_set_vco_ext_voltage(0, output ? 5.0 : 0.0);
    update_sn76477_enable();
}

void bandido_sound_init() {
    // The units are configured before their inputs are set. Unit 1 gets no clear level here; that
    // comes with each write to port 4.
    oneshot_config(0, &oneshot0);
    oneshot_config(1, &oneshot1);
    oneshot_clear_w(0, 1);
    oneshot_a_w(0, 0);
    oneshot_a_w(1, 0);
    SN76477_envelope_1_line_w(0, 1);
    SN76477_envelope_2_line_w(0, 0);
    SN76477_noise_clock_line_w(0, 0);
    SN76477_mixer_b_line_w(0, 0);
    SN76477_mixer_c_line_w(0, 0);
}

uint8_t bandido_sound_command() { return sound_command; }

void bw8080_sound_reset_for_test() {
    // Only the stored values change: no sample is stopped and the interrupt line is not driven.
    invaders_port3_last = invaders_port5_last = invad2ct_port1_last = invad2ct_port7_last = 0;
    astinvad_port4_last = astinvad_port5_last = 0;
    sound_command = sound_t0 = sound_t1 = sound_p2 = 0;
}
