// Cinematronics sample sound.
#include "boardsound/cinemat.h"

#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/random.h"

namespace {

// Turns changes of an output latch into sample starts, stops, pitch changes and fades. Each game's
// handler takes the new latch bits and a mask of those that changed. Space Wars acts on the bits
// directly, while the others shift a word in serially and, on a strobe, compare it with the
// previous word. That history is shared by the handlers, so cinemat_sound_init has to run before
// another game uses it. The first name in a list starts with an asterisk and is not counted:
// sample 0 is the entry after it.
const char* spacewar_names[] = {"*spacewar", "explode1.wav", "fire1.wav", "idle.wav", "thrust1.wav", "thrust2.wav",
                                "pop.wav", "explode2.wav", "fire2.wav", nullptr};
const char* starcas_names[] = {"*starcas", "lexplode.wav", "sexplode.wav", "cfire.wav", "pfire.wav", "drone.wav",
                               "shield.wav", "star.wav", "thrust.wav", nullptr};
const char* ripoff_names[] = {"*ripoff", "efire.wav", "eattack.wav", "bonuslvl.wav", "explosn.wav", "shipfire.wav",
                              "bg1.wav", "bg2.wav", "bg3.wav", "bg4.wav", "bg5.wav", "bg6.wav", "bg7.wav", "bg8.wav",
                              nullptr};
const char* solarq_names[] = {"*solarq", "bigexpl.wav", "smexpl.wav", "lthrust.wav", "slaser.wav", "pickup.wav",
                              "nuke1.wav", "nuke2.wav", "hypersp.wav", "extra.wav", "phase.wav", "efire.wav", nullptr};
const char* no_names[] = {nullptr};

// All ones is the idle state, because most inputs act when low. Starting from zero would hide the
// first falling bits.
uint32_t shift_register = 0xFFFF, last_word = 0xFFFF, solarq_last = 0xFFFF;
uint32_t drone_frequency = 0x20000;
// Frame of the last pitch or volume step, which holds the ramps to one step a frame however often
// the strobe comes.
int32_t last_frame = 0;
int32_t ripoff_background = 0;
int32_t volume_target = 0, volume = 0;

// An edge needs both the changed mask and the new level, so a bit that merely stays high or low
// does nothing.
bool rises(uint32_t bits, uint32_t changed, uint32_t bit) { return (changed & bit) && (bits & bit); }
bool falls(uint32_t bits, uint32_t changed, uint32_t bit) { return (changed & bit) && !(bits & bit); }

}  // namespace

const SamplesConfig spacewar_samples_interface = {8, 25, spacewar_names};
const SamplesConfig starcas_samples_interface = {8, 25, starcas_names};
const SamplesConfig ripoff_samples_interface = {8, 25, ripoff_names};
const SamplesConfig solarq_samples_interface = {8, 25, solarq_names};
const SamplesConfig cinemat_silent_samples_interface = {8, 25, no_names};

// Leaves ripoff_background and the two volumes as they are; cinemat_sound_reset_state clears those
// as well.
void cinemat_sound_init() {
    shift_register = last_word = solarq_last = 0xFFFF;
    drone_frequency = 0x20000;
    last_frame = 0;
}

void cinemat_sound_reset_state() {
    cinemat_sound_init();
    ripoff_background = 0;
    volume_target = volume = 0;
}

CinematSoundState cinemat_sound_state() {
    return {shift_register, last_word, solarq_last, drone_frequency, ripoff_background, volume_target, volume};
}

void cinemat_shift_in(uint32_t bits, uint32_t changed, uint32_t data_mask, uint32_t clock_mask) {
    // Data enters at the bottom on the clock's falling edge, so the first bit sent ends up
    // highest: 1, 0, 1 leaves 101 in the low bits.
    if (falls(bits, changed, clock_mask)) shift_register = (shift_register << 1) | ((bits & data_mask) ? 1u : 0u);
}

void spacewar_sound_w(uint32_t bits, uint32_t changed) {
    // One of two explosion samples is picked at random; the fire sound below does the same.
    if (rises(bits, changed, 0x01)) sample_start(0, (vorn_rand() & 1) ? 0 : 6, 0);
    if (rises(bits, changed, 0x02)) sample_start(1, (vorn_rand() & 1) ? 1 : 7, 0);
    // The thrust loops are active low: a falling bit starts the loop and a rising one stops it.
    if (changed & 0x04) {
        if (bits & 0x04) sample_stop(3);
        else sample_start(3, 3, 1);
    }
    if (changed & 0x08) {
        if (bits & 0x08) sample_stop(4);
        else sample_start(4, 4, 1);
    }
    if (changed & 0x10) {
        if (bits & 0x10) {
            // Silences the effects on the other channels before the one-shot, which replaces the
            // idle loop on channel 2.
            sample_stop(0);
            sample_stop(1);
            sample_stop(3);
            sample_stop(4);
            sample_start(2, 5, 0);
        } else {
            sample_start(2, 2, 1);
        }
    }
}

void starcas_sound_w(uint32_t bits, uint32_t changed) {
    // Shifting comes before the strobe test, so a clock edge in the same write is already part of
    // the word.
    cinemat_shift_in(bits, changed, 0x80, 0x10);
    if (falls(bits, changed, 0x01)) {
        const uint32_t w = shift_register & 0xFF, p = last_word;
        // The stored word is the full register, so the mask is needed to compare just the low
        // eight bits.
        const uint32_t d = (w ^ p) & 0xFF;
        if (!(w & 1) && (d & 1)) sample_start(2, 2, 0);
        if ((d & 0x02) && !(w & 0x02)) sample_start(5, 5, 0);
        if (d & 0x04) {
            if (w & 0x04) sample_start(6, 6, 1);
            else sample_stop(6);
        }
        if (d & 0x08) {
            if (w & 0x08) sample_stop(7);
            else sample_start(7, 7, 1);
        }
        if (d & 0x10) {
            if (w & 0x10) sample_stop(4);
            else sample_start(4, 4, 1);
        }
        const int32_t frame = current_frame_number();
        if (frame > last_frame) {
            // Word bits 5-7 make a 4-bit step in which bit 6 counts twice, as 8 and 2. With all
            // three set the step is 15, giving 15 * 4096 + 65536 = 126976; with only bit 5 it is
            // 4, giving 81920.
            const uint32_t target =
                uint32_t(((w & 0x60) >> 3) | ((w & 0x40) >> 5) | (w >> 7)) * 4096 + 0x10000;
            // The pitch glides by 300 down or 200 up. Both tests can act in one frame, so near the
            // target it hovers: from 196 above, it drops to 104 below and rises to 96 above.
            if (target < drone_frequency) drone_frequency -= 300;
            if (drone_frequency < target) drone_frequency += 200;
            sample_adjust_frequency(4, int32_t(drone_frequency));
            last_frame = frame;
        }
        last_word = shift_register;
    }
    if (falls(bits, changed, 0x08)) sample_start(3, 3, 0);
    if (falls(bits, changed, 0x04)) sample_start(1, 1, 0);
    if (falls(bits, changed, 0x02)) sample_start(0, 0, 0);
}

void ripoff_sound_w(uint32_t bits, uint32_t changed) {
    cinemat_shift_in(bits, changed, 0x01, 0x02);
    if (falls(bits, changed, 0x04)) {
        const uint32_t s = shift_register, p = last_word;
        uint32_t d = (s ^ p) & 0xFF;
        // Reverses the low three bits, since they arrive in the opposite order: 110 becomes 3.
        const int32_t b = int32_t(((s & 1) << 2) | (s & 2) | ((s & 4) >> 2));
        if (b != ripoff_background) {
            sample_stop(4);
            ripoff_background = b;
            // Marks the play bit as changed, so a new background number restarts the loop at once
            // if the bit is low, even though that bit itself did not move.
            d |= 0x08;
        }
        if (d & 0x08) {
            // Backgrounds are samples 5 to 12, so number 3 plays sample 8.
            if (s & 0x08) sample_stop(5);
            else sample_start(5, 5 + ripoff_background, 1);
        }
        if ((d & 0x10) && !(s & 0x10)) sample_start(2, 2, 0);
        if (d & 0x20) {
            if (s & 0x20) sample_stop(1);
            else sample_start(1, 1, 1);
        }
        last_word = s;
    }
    if (falls(bits, changed, 0x08)) sample_start(4, 4, 0);
    if (falls(bits, changed, 0x10)) sample_start(0, 0, 0);
    if (falls(bits, changed, 0x80)) sample_start(3, 3, 0);
}

void solarq_sound_w(uint32_t bits, uint32_t changed) {
    cinemat_shift_in(bits, changed, 0x80, 0x10);
    if (falls(bits, changed, 0x01)) {
        const uint32_t a = shift_register;
        // Only a rise of the register's lowest bit between two strobes selects a sound. The full
        // 16 bits must then match a known word, and others are logged.
        if ((a & 1) && ((a ^ solarq_last) & 1)) {
            switch (a & 0xFFFF) {
                case 0x13F3: sample_start(7, 8, 0); break;
                case 0x7BF3: sample_start(7, 10, 0); break;
                case 0xCEB3: sample_start(7, 7, 0); break;
                case 0xFDF3: sample_start(7, 9, 0); break;
                default: logerror("Unknown sound starting with: %x\n", unsigned(a & 0xFFFF)); break;
            }
        }
        solarq_last = a;
    }
    if (falls(bits, changed, 0x02)) {
        const uint32_t w = shift_register & 0xFF, p = last_word;
        const uint32_t d = (w ^ p) & 0xFF;
        if (!(w & 1) && (d & 1)) sample_start(0, 0, 0);
        if ((d & 0x02) && !(w & 0x02)) sample_start(1, 1, 0);
        if (d & 0x04) {
            if (w & 0x04) {
                // Releasing thrust only sets the target; the loop plays on until the fade below
                // stops it.
                volume_target = 0;
            } else {
                volume_target = 255;
                // A new thrust starts silent and fades in.
                volume = 0;
                sample_start(2, 2, 1);
            }
        }
        const int32_t frame = current_frame_number();
        // Moves the volume 20 a frame while the loop plays. The raise comes before the stop test,
        // so a loop just started at 0 is at 20 when tested and is not cut off.
        if (sample_playing(2) && frame > last_frame) {
            if (volume_target < volume) volume -= 20;
            if (volume < volume_target) volume += 20;
            if (volume < 1) sample_stop(2);
            else sample_adjust_volume(2, volume);
            last_frame = frame;
        }
        if ((d & 0x08) && !(w & 0x08)) sample_start(3, 3, 0);
        if ((d & 0x10) && !(w & 0x10)) sample_start(4, 4, 0);
        if (d & 0x20) {
            // This bit is active high, unlike the thrust bit above.
            if (w & 0x20) sample_start(6, 6, 1);
            else sample_stop(6);
        }
        if ((d & 0x40) && !(w & 0x40)) sample_start(5, 5, 0);
        last_word = shift_register;
    }
}
