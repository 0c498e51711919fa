// Zaxxon's three edge-triggered sample ports and Congo Bongo's drum port.
#include "boardsound/zaxxon.h"

#include "core/samples.h"

namespace {

// Turns the levels written to sound ports into sample starts and stops. zaxxon_sound_w maps port
// bits to table entries, and the active array remembers each entry's last state so that only a
// change acts; congo_sound_w keeps no state and starts its samples on each matching write. Channel
// and sample numbers are the same throughout.
struct Entry {
    int8_t channel;  // -1: wired to nothing
    bool looped;
    bool stop_when_inactive;
    bool restart;
};

// Entry n = offset x 8 - 4 + bit; 20 and 21 are offset 0's bits 3-2 decoded.
constexpr Entry entries[22] = {
    {0, true, true, true},    {1, false, true, true},   {2, true, true, true},    {3, true, true, true},
    {-1, false, false, false}, {-1, false, false, false}, {-1, false, false, false}, {-1, false, false, false},
    {4, false, false, true},  {5, false, false, false}, {-1, false, false, false}, {6, false, false, true},
    {7, false, false, true},  {-1, false, false, false}, {8, false, false, true},  {9, false, false, false},
    {-1, false, false, false}, {-1, false, false, false}, {-1, false, false, false}, {-1, false, false, false},
    {10, true, true, true},   {11, true, true, true},
};
bool active[22] = {};

void activate(int n) {
    if (active[n]) return;
    active[n] = true;
    const Entry& e = entries[n];
    if (e.channel < 0) return;
    // Without restart, a sample that is still playing is left to finish.
    if (e.restart || !sample_playing(e.channel)) sample_start(e.channel, e.channel, e.looped ? 1 : 0);
}

// An entry without stop_when_inactive plays to its end; only its mark is cleared, so that the next
// low level triggers it again.
void deactivate(int n) {
    if (!active[n]) return;
    active[n] = false;
    const Entry& e = entries[n];
    if (e.channel >= 0 && e.stop_when_inactive) sample_stop(e.channel);
}

}  // namespace

void zaxxon_sound_w(uint32_t offset, uint32_t data) {
    if (offset > 2) return;
    if (offset == 0) {
        // Bits 0-1 give 128, 168, 208 or 248.
        const int volume = static_cast<int>(data & 3) * 40 + 128;
        // Selects one of two loops: 0 or 2 plays channel 10, 1 plays channel 11, 3 neither. The
        // mark of a stopped loop is cleared, or switching back would not start it.
        switch ((data >> 2) & 3) {
            case 0:
            case 2:
                activate(20);
                sample_adjust_volume(10, volume);
                active[21] = false;
                sample_stop(11);
                break;
            case 1:
                active[20] = false;
                sample_stop(10);
                activate(21);
                sample_adjust_volume(11, volume);
                break;
            default:
                active[20] = active[21] = false;
                sample_stop(10);
                sample_stop(11);
                break;
        }
    }
    // The bits are active low. Offset 0 begins at bit 4, which is entry 0; offset 2 bit 7 is entry
    // 19, just below the two decoded ones.
    for (int bit = offset == 0 ? 4 : 0; bit < 8; bit++) {
        const int n = static_cast<int>(offset) * 8 - 4 + bit;
        if (data & (1u << bit))
            deactivate(n);
        else
            activate(n);
    }
}

void congo_sound_w(uint32_t offset, uint32_t data) {
    if (offset == 1) {
        if (data & 2) sample_start(0, 0, 0);
    } else if (offset == 2 && !(data & 0x80)) {
        // Bit 3 is channel 1 and bit 0 is channel 4: 0x75 has bits 7, 3 and 1 low and starts
        // channels 1 and 3.
        for (int bit = 3, ch = 1; bit >= 0; bit--, ch++)
            if (!(data & (1u << bit))) sample_start(ch, ch, 0);
    }
}

void zaxxon_sound_reset_state() {
    for (bool& a : active) a = false;
}
