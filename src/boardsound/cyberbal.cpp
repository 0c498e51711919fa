// Cyberball's sound-board sample player: effect records from the sound
// program, frames of 48 four-bit codes looked up in a level table, six
// channels with priorities, pass counts and volume ramps.
#include "boardsound/cyberbal.h"

#include <cmath>
#include <cstring>
#include <new>

#include "core/errorlog.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/streams.h"

// Plays effects from a sound program's data without running its code. A command write brings the
// stream up to date, finds an effect record through a table in the region and, if priorities
// allow, loads it into one of the channels. The stream update then decodes 26-byte frames into 48
// samples, ramps the volume and mixes each channel into the left or right buffer. Start must build
// the level table first, because commands and mixing both give up without it.
CyberbalSoundState cyberbal_sound_68k;

namespace {

constexpr uint32_t EFFECT_TABLE = 0x1E2A;
constexpr uint32_t FRAME_BYTES = 26;
constexpr int32_t TABLE_ROWS = 64;

int16_t* table = nullptr;
int32_t stream = -1;

void stream_update(int32_t, int16_t** buffers, int32_t length) {
    cyberbal_sound_68k_update(buffers[0], buffers[1], length);
}

// Sound-program word at `offset`, as the region holds it; false (with a log
// line naming `what`) when the `bytes` there do not lie inside region 0x84.
bool region_span(uint32_t offset, uint32_t bytes, const char* what) {
    // The sum is done in 64 bits so that a large offset cannot wrap round and pass. A missing
    // region counts as size 0.
    const int64_t size = memory_region_base(MEMREGION_CPU4) ? memory_region_size(MEMREGION_CPU4) : 0;
    if (int64_t(offset) + int64_t(bytes) > size) {
        logerror("cyberbal: %s at %08X runs past the sound program (%X bytes)\n", what, offset,
                 static_cast<unsigned>(size));
        return false;
    }
    return true;
}

uint16_t region_word(uint32_t offset) {
    // Copying bytes avoids an unaligned read when the offset is odd.
    uint16_t v;
    std::memcpy(&v, memory_region_base(MEMREGION_CPU4) + offset, 2);
    return v;
}

// A frame is a header word and three groups of four words. Each word holds four codes, so a group
// gives 16 samples. The caller must have checked that the whole frame lies in the region.
void decode_frame(uint32_t frame, int16_t* output, int16_t volume) {
    uint16_t h = region_word(frame);
    int32_t k = 0;
    for (int group = 0; group < 3; group++) {
        // Both parts reach at most 31, so the row is at most 62 and stays inside the 64-row table.
        // Higher rows are quieter, so a larger volume value means less sound.
        const int32_t row = ((volume >> 5) & 31) + ((h >> 5) & 31);
        const int16_t* entries = table + row * 16;
        for (int w = 0; w < 4; w++) {
            const uint16_t data = region_word(frame + 2 + uint32_t(group * 8 + w * 2));
            for (int shift = 0; shift < 16; shift += 4) output[k++] = entries[(data >> shift) & 15];
        }
        // Rotating by 5 brings the next group's field down to bits 5-9. The third field wraps
        // round, taking bit 15 and then bits 0-3 of the header.
        h = static_cast<uint16_t>((h >> 5) | (h << 11));
    }
}

void start_channel(CyberbalSoundChannel& c, const uint16_t* r, int16_t volume) {
    c.active = 1;
    c.start = c.position = (uint32_t(r[0]) << 16) | r[1];
    c.end = (uint32_t(r[2]) << 16) | r[3];
    c.loops = r[4];
    c.volume = volume;
    c.volume_step = static_cast<int16_t>(r[6]);
    c.volume_target = static_cast<int16_t>(r[7]);
    c.priority = static_cast<uint8_t>(r[8]);
    c.effect_id = static_cast<uint8_t>(r[9]);
    c.output = static_cast<uint8_t>(r[9] >> 8);
    c.chained = static_cast<uint8_t>(r[10] >> 8);
    // No samples are left over, so the next update decodes a frame from the new start.
    c.remaining = 0;
}

void process_command(uint8_t command) {
    CyberbalSoundState& s = cyberbal_sound_68k;
    // Cleared before anything else, so even a command that is refused counts as taken.
    s.command_pending = 0;
    switch (command) {
    case 0: return;
    case 1: s.response = 0x40, s.response_pending = 1; return;
    case 2: s.response = 0x00, s.response_pending = 1; return;
    case 3: s.enabled = 0; return;
    case 4: s.enabled = 1; return;
    default: break;
    }
    // Commands 0-4 are dealt with above, so sound can be enabled again while it is off.
    if (!s.enabled || !table) return;
    const uint32_t entry = EFFECT_TABLE + 2u * command;
    if (!region_span(entry, 2, "effect table entry")) return;
    const uint32_t at = region_word(entry);
    if (!region_span(at, 22, "effect record")) return;
    uint16_t r[11];
    for (uint32_t i = 0; i < 11; i++) r[i] = region_word(at + 2 * i);

    const uint32_t number = r[8] >> 8;
    if (number >= CYBERBAL_SOUND_CHANNELS) return;
    CyberbalSoundChannel& c = s.channel[number];
    int16_t volume = static_cast<int16_t>(r[5]);
    bool ramp_done = false;
    if (c.active && c.chained) {
        // A chained channel accepts only a record with the same effect id. If that record has a
        // ramp, it goes on from the current volume rather than jumping to the record's own.
        if (c.effect_id != static_cast<uint8_t>(r[9])) return;
        const int16_t step = static_cast<int16_t>(r[6]);
        const int16_t target = static_cast<int16_t>(r[7]);
        if (step != 0) {
            volume = c.volume;
            // True when the volume is already at or past the target in the direction of the step:
            // with step -4 and target 0x100, a volume of 0x80 is done.
            ramp_done = (step < 0 && target >= volume) || (step > 0 && volume >= target);
        }
    } else if (c.active) {
        const uint8_t priority = static_cast<uint8_t>(r[8]);
        // A lower priority is refused, and an equal one gets through only if odd: 7 replaces 7,
        // but 6 does not replace 6.
        if (priority < c.priority || (priority == c.priority && !(priority & 1))) return;
    }
    start_channel(c, r, volume);
    // Must follow start_channel, which loads the step from the record.
    if (ramp_done) c.volume_step = 0;
}

}  // namespace

const CustomConfig cyberbal_sound_68k_interface = {cyberbal_sound_68k_start, cyberbal_sound_68k_stop, nullptr};

const int16_t* cyberbal_sound_68k_table() { return table; }

int32_t cyberbal_sound_68k_start(const SoundSlot*) {
    delete[] table;
    table = new (std::nothrow) int16_t[TABLE_ROWS * 16];
    if (!table) return 1;
    for (int32_t i = 0; i < TABLE_ROWS; i++) {
        // The level halves every four rows. In row 0, code 7 gives 28672 and code 8, which stands
        // for -8, gives -32768, the lowest value that fits.
        const double scale = std::pow(0.5, i / 4.0);
        for (int32_t j = 0; j < 16; j++) {
            const int32_t code = j < 8 ? j : j - 16;
            table[i * 16 + j] = static_cast<int16_t>(std::trunc(code * 4096 * scale));
        }
    }
    static const char* names[2] = {"68000 Simulator left", "68000 Simulator right"};
    static const int32_t levels[2] = {(MIXER_PAN_LEFT << 8) | 50, (MIXER_PAN_RIGHT << 8) | 50};
    stream = stream_init_multichannel(2, names, levels, CYBERBAL_SOUND_RATE, 0, stream_update);
    for (CyberbalSoundChannel& c : cyberbal_sound_68k.channel) c = CyberbalSoundChannel{};
    cyberbal_sound_68k.enabled = 1;
    return 0;
}

// With the table null and the stream at -1, later commands and updates return without touching
// freed memory.
void cyberbal_sound_68k_stop() {
    delete[] table;
    table = nullptr;
    stream = -1;
}

// Clears only the latches and their flags; channels that are playing and the enable are left
// alone.
void cyberbal_sound_68k_reset() {
    cyberbal_sound_68k.command = cyberbal_sound_68k.command_pending = 0;
    cyberbal_sound_68k.response = cyberbal_sound_68k.response_pending = 0;
}

void cyberbal_sound_68k_reset_for_test() { cyberbal_sound_68k = CyberbalSoundState{}; }

void cyberbal_sound_68k_w(uint32_t, uint32_t data) {
    // Comes before the command so that time already elapsed is rendered with the old channel
    // state.
    if (stream >= 0) stream_catch_up(stream, 0);
    cyberbal_sound_68k.command = static_cast<uint8_t>(data);
    cyberbal_sound_68k.command_pending = 1;
    process_command(cyberbal_sound_68k.command);
}

uint32_t cyberbal_sound_68k_6502_r(uint32_t) {
    cyberbal_sound_68k.response_pending = 0;
    return cyberbal_sound_68k.response;
}

uint32_t cyberbal_sound_68k_stat_r(uint32_t) {
    // Bit 7 is low while a command waits, and bit 6 is low while a response waits to be read.
    uint32_t status = cyberbal_sound_68k.command_pending ? 0x7F : 0xFF;
    if (cyberbal_sound_68k.response_pending) status ^= 0x40;
    return status;
}

void cyberbal_sound_68k_update(int16_t* left, int16_t* right, int32_t length) {
    std::memset(left, 0, sizeof(int16_t) * size_t(length));
    std::memset(right, 0, sizeof(int16_t) * size_t(length));
    if (!table) return;
    for (CyberbalSoundChannel& c : cyberbal_sound_68k.channel) {
        // A channel with output 0 stays active but does not advance. Output 16 goes left and any
        // other value right.
        if (!c.active || !c.output) continue;
        int16_t* out = c.output == 16 ? left : right;
        int32_t wanted = length;
        while (wanted > 0) {
            if (c.remaining == 0) {
                if (c.position >= c.end) {
                    // The count is tested at the end of a pass: 1 stops after the first pass, and
                    // 2 goes back to the start once.
                    if (c.loops-- == 1) {
                        c.active = 0;
                        break;
                    }
                    c.position = c.start;
                }
                if (!region_span(c.position, FRAME_BYTES, "sample frame")) {
                    c.active = 0;
                    break;
                }
                decode_frame(c.position, c.samples, c.volume);
                // The step follows the decode, so it is first heard in the next frame.
                c.volume = static_cast<int16_t>(c.volume + c.volume_step);
                c.position += FRAME_BYTES;
                c.remaining = 48;
                // Only bits 5 and up matter, as they pick the table row: 0x11F already counts as
                // having reached 0x105.
                if ((c.volume_target & 0xFFE0) == (c.volume & 0xFFE0)) c.volume_step = 0;
            }
            const int32_t n = c.remaining < wanted ? c.remaining : wanted;
            // Leftover samples carry over between calls: if 30 of 48 were used, 18 remain and
            // copying resumes at index 30.
            const int16_t* from = c.samples + (48 - c.remaining);
            // The unsigned sum wraps at 16 bits and does not clip.
            for (int32_t k = 0; k < n; k++) out[k] = static_cast<int16_t>(uint16_t(out[k]) + uint16_t(from[k]));
            out += n;
            wanted -= n;
            c.remaining = static_cast<uint8_t>(c.remaining - n);
        }
    }
}
