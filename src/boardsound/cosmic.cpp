// Sound of the Cosmic boards.
#include "boardsound/cosmic.h"

#include "core/dac.h"
#include "core/samples.h"

// Translates single sound bits from two games into sample starts and stops and DAC writes. Each
// game has a master enable that is handled before the other bits: switching it off silences every
// channel used here, and while it is off other writes are dropped. The remaining globals remember
// choices made by one write for a later one, such as which march step to play.
int32_t panic_sound_enable = 1;
int32_t cosmicg_sound_enable = 0;
int32_t cosmicg_march_select = 0;
int32_t cosmicg_gun_select = 0;

void cosmic_sound_reset_for_test() {
    panic_sound_enable = 1;
    cosmicg_sound_enable = cosmicg_march_select = cosmicg_gun_select = 0;
}

namespace {
// Covers channels 0 to 8; an effect put on a higher channel would survive the master enable going
// off.
void stop_all() {
    for (int ch = 0; ch <= 8; ch++) sample_stop(ch);
}
}  // namespace

void panic_sound_w(uint32_t offset, uint32_t data) {
    // Comes before the enable test, since otherwise sound could not be switched on again.
    if (offset == 11) {
        if (data == 0) stop_all();
        panic_sound_enable = int32_t(data);
        return;
    }
    if (!panic_sound_enable) return;
    switch (offset) {
    case 0: if (data) sample_start(0, 0, 0); break;
    case 1:
    case 5: if (data) sample_start(0, 5, 0); break;
    case 8: if (data) sample_start(0, 1, 0); break;
    case 15: if (data) sample_start(0, 6, 0); break;
    case 16: if (data) sample_start(5, 7, 0); break;
    case 17: if (data) sample_start(0, 10, 0); break;
    case 2:
        if (!data) {
            sample_stop(1);
        } else if (!sample_playing(1)) {
            sample_stop(2);
            sample_start(1, 3, 0);
        }
        break;
    // Starts a loop that a zero write does not end; the master enable does.
    case 3: if (data && !sample_playing(6)) sample_start(6, 9, 1); break;
    case 6: if (data && !sample_playing(1) && !sample_playing(3)) sample_start(2, 2, 0); break;
    case 7:
        if (data) {
            sample_stop(2);
            sample_start(3, 4, 0);
        } else {
            sample_stop(3);
        }
        break;
    case 9:
        if (data) sample_start(4, 8, 0);
        else sample_stop(4);
        break;
    case 10: DAC_write_8bit_unipolar(0, int32_t(data & 0xFF)); break;
    default: break;
    }
}

// Continues the numbering, so offset 0 here is sound 15 and offset 2 is sound 17.
void panic_sound2_w(uint32_t offset, uint32_t data) { panic_sound_w(offset + 15, data); }

void cosmicg_sound_w(uint32_t offset, uint32_t data) {
    if (offset == 12) {
        cosmicg_sound_enable = int32_t(data);
        if (!data) stop_all();
        return;
    }
    if (!cosmicg_sound_enable) return;
    switch (offset) {
    // The value is negated within eight bits: 1 becomes 0xFF, while 0 stays 0.
    case 1: DAC_write_8bit_unipolar(0, int32_t((0u - data) & 0xFF)); break;
    case 2: if (data) sample_start(0, cosmicg_march_select, 0); break;
    case 3:
    case 4:
    case 5: {
        // Offsets 3, 4 and 5 are bits of weight 1, 2 and 4. With the first and last set, the next
        // write to offset 2 plays sample 5.
        const int32_t m = 1 << (offset - 3);
        cosmicg_march_select = data ? (cosmicg_march_select | m) : (cosmicg_march_select & ~m);
        break;
    }
    case 6:
        if (data) sample_start(1, 8, 1);
        else sample_stop(1);
        break;
    case 7:
        if (data) {
            // Takes channel 4 from the loop of case 8, which starts only when that channel is
            // free.
            sample_stop(4);
            sample_start(4, 10, 0);
        }
        break;
    case 8:
        if (!data) sample_stop(4);
        else if (!sample_playing(4)) sample_start(4, 9, 1);
        break;
    case 9: if (data) sample_start(3, 11, 0); break;
    // Counts down from 13, so select 0 plays sample 13 and select 1 plays 12.
    case 13: if (data) sample_start(8, 13 - cosmicg_gun_select, 0); break;
    case 14: cosmicg_gun_select = int32_t(data); break;
    case 15: if (data) sample_start(5, 14, 0); break;
    default: break;
    }
}
