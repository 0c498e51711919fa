// Exidy 440 sound board.
//
// A channel start looks its sample up in the cache (address, length,
// decoder bits, rate) and decodes it there when missing; the stream callback
// mixes the channels' decoded samples by their volumes and moves the DMA
// address and count on by the bytes played, ending the transfer when the
// count runs out. Channels 2 and 3 decode at half the rate and play each
// sample twice.
#include "boardsound/exidy440.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/streams.h"

uint8_t exidy440_sound_command = 0;
uint8_t exidy440_sound_ack = 1;
Exidy440SoundState exidy440_sound;

const CustomConfig exidy440_custom_interface = {exidy440_sound_start, exidy440_sound_stop, exidy440_sound_update};

namespace {

// Also the capacity of the mix buffers, so one callback can mix at most one second.
constexpr int32_t SAMPLE_RATE = 50700;
constexpr int32_t channel_frequency[4] = {50700, 50700, 25350, 25350};
// How many equal bits in a row make the decoder enlarge its step; see the mask in
// exidy440_decode_cvsd.
constexpr int32_t channel_bits[4] = {4, 4, 3, 3};

constexpr int FIR_TAPS = 57;
// The taps are symmetric, which delays the signal by 28 samples. They sum to 14464, so after the
// shift by 14 a steady input leaves at about 0.88 of its level.
constexpr int32_t fir_coef[FIR_TAPS] = {
    8, 4, -16, -32, -16, 16, 64, 64, -4, -64, -128, -32,
    128, 128, 128, -64, -256, -256, 8, 256, 512, 128, -512, -1024,
    -512, 512, 2048, 4096, 4096, 4096, 2048, 512, -512, -1024, -512, 128,
    512, 256, 8, -256, -256, -64, 128, 128, 128, -32, -128, -64,
    -4, 64, 64, 16, -16, -32, -16, 4, 8,
};

// The cache: entries one after another in one block.
struct CacheHeader {
    uint32_t next;  // offset of the entry after this one
    // These four together are the key: the same bytes decoded with another run length or rate give
    // different samples.
    int32_t address, length, bits, frequency;
};
uint8_t* cache = nullptr;
size_t cache_size = 0, cache_fill = 0;
// Sums are held in 32 bits so four loud channels can add up before mix clamps them to 16.
int32_t* mix_left = nullptr;
int32_t* mix_right = nullptr;
int32_t stream = -1;
const int16_t silence[1] = {0};

uint8_t* sound_cpu_ram() { return memory_region_base(MEMREGION_CPU2); }
// Reads as 0, which is mute, when the region is absent or too small to hold the eight volume
// bytes.
uint8_t volume_byte(int k) {
    const uint8_t* r = sound_cpu_ram();
    return r && memory_region_size(MEMREGION_CPU2) > 0x8407 ? r[0x8400 + k] : 0;
}

// Finishes a transfer: bit 6 (running) drops, bit 7 (done) rises, and the address is left just
// past the last byte. With active cleared, the next priority write that has this channel's bit set
// starts it again.
void dma_end(int ch) {
    Exidy440DmaChannel& d = exidy440_sound.dma[ch];
    d.control &= static_cast<uint8_t>(~0x40);
    d.active = 0;
    d.counter = 0;
    d.address = d.start_address + d.start_counter;
    d.control = static_cast<uint8_t>((d.control & 0x3F) | 0x80);
}

// Walks the entries by their next offsets and returns a pointer into the cache itself, so the
// samples belong to the cache and not to the channel. Null means there is no cache or the sample
// is larger than all of it.
const int16_t* find_or_decode(int32_t address, int32_t length, int32_t bits, int32_t frequency) {
    if (!cache) return nullptr;
    size_t at = 0;
    while (at < cache_fill) {
        const CacheHeader* h = reinterpret_cast<const CacheHeader*>(cache + at);
        if (h->address == address && h->length == length && h->bits == bits && h->frequency == frequency)
            return reinterpret_cast<const int16_t*>(cache + at + sizeof(CacheHeader));
        // An offset that does not move forward would loop here forever.
        if (h->next <= at) break;
        at = h->next;
    }
    // Each input byte gives 8 samples of 2 bytes, hence 16: a length of 100 needs 1600 bytes plus
    // the header. The sum stays a multiple of 4, which keeps the next header aligned.
    const size_t need = sizeof(CacheHeader) + static_cast<size_t>(length) * 16;
    if (need > cache_size) {
        logerror("exidy440: a sample of %d bytes does not fit the cache; it plays silent\n", length);
        return nullptr;
    }
    // When the tail is too short, filling restarts at offset 0. The older entries are forgotten
    // with it, because the walk above ends at cache_fill.
    if (cache_fill + need > cache_size) cache_fill = 0;
    CacheHeader* h = reinterpret_cast<CacheHeader*>(cache + cache_fill);
    h->next = static_cast<uint32_t>(cache_fill + need);
    h->address = address, h->length = length, h->bits = bits, h->frequency = frequency;
    int16_t* out = reinterpret_cast<int16_t*>(cache + cache_fill + sizeof(CacheHeader));
    cache_fill += need;
    // Bytes past the sound region are silence: the decoder sees the idle
    // pattern there and their samples are zeroed.
    const uint8_t* region = memory_region_base(MEMREGION_SOUND1);
    const int64_t size = region ? memory_region_size(MEMREGION_SOUND1) : 0;
    std::vector<uint8_t> input(static_cast<size_t>(length), 0x55);
    int32_t inside = 0;
    for (int32_t i = 0; i < length; i++) {
        const int64_t a = static_cast<int64_t>(address) + i;
        // inside ends up one past the last byte that came from the region; everything from there
        // on is zeroed after decoding.
        if (a >= 0 && a < size) input[static_cast<size_t>(i)] = region[a], inside = i + 1;
    }
    exidy440_decode_cvsd(input.data(), length, bits, frequency, out);
    if (inside < length) {
        logerror("exidy440: sample at %05X (%d bytes) runs past the sound region; the rest is silent\n", address,
                 length);
        std::fill(out + static_cast<size_t>(inside) * 8, out + static_cast<size_t>(length) * 8, int16_t{0});
    }
    exidy440_sound.decodes++;
    return out;
}

// Needs start_address and start_counter already latched, since a very short transfer goes straight
// to dma_end, which reads them.
void start_channel(int ch) {
    Exidy440DmaChannel& d = exidy440_sound.dma[ch];
    const uint8_t* ram = sound_cpu_ram();
    const uint8_t bank = ram && memory_region_size(MEMREGION_CPU2) > 0x9403 ? ram[0x9400 + ch] : 0;
    int32_t address = d.address;
    // The lowest set bit of the bank byte wins: 6 has bits 1 and 2 set and adds 0x8000, not
    // 0x10000. Bit 0, or no bit at all, leaves the address as it is.
    if (!(bank & 1)) {
        if (bank & 2)
            address += 0x8000;
        else if (bank & 4)
            address += 0x10000;
        else if (bank & 8)
            address += 0x18000;
    }
    const int32_t length = d.counter;
    Exidy440SoundChannel& s = exidy440_sound.channel[ch];
    // Fewer than 4 bytes are not decoded; the transfer is reported done at once. With remaining at
    // 0, mix skips the channel and does not touch the one-entry silence array.
    if (length < 4) {
        s.samples = silence;
        s.position = length;
        s.remaining = 0;
        dma_end(ch);
        return;
    }
    const int16_t* samples = find_or_decode(address, length, channel_bits[ch], channel_frequency[ch]);
    s.position = 0;
    // Counted in output samples: 100 bytes last 800 on channels 0 and 1, and 1600 on 2 and 3,
    // where each decoded sample is played twice.
    s.remaining = length * (ch < 2 ? 8 : 16);
    s.samples = samples;  // null: plays silent, still advancing
}

void mix(int32_t, int16_t** buffers, int32_t length) {
    if (!mix_left || !mix_right) {
        for (int c = 0; c < 2; c++) std::memset(buffers[c], 0, sizeof(int16_t) * static_cast<size_t>(length));
        return;
    }
    const int32_t n = std::min(length, SAMPLE_RATE);
    // One entry more than n is cleared because the paired loop below may write it.
    std::memset(mix_left, 0, sizeof(int32_t) * static_cast<size_t>(n + 1));
    std::memset(mix_right, 0, sizeof(int32_t) * static_cast<size_t>(n + 1));
    for (int ch = 0; ch < 4; ch++) {
        Exidy440SoundChannel& s = exidy440_sound.channel[ch];
        if (s.remaining <= 0) continue;
        const int32_t m = std::min(s.remaining, n);
        for (int side = 0; side < 2; side++) {
            const int32_t v = volume_byte(2 * ch + side);
            // A muted or undecoded channel adds nothing, yet its position and DMA registers still
            // advance below, so the CPU sees the transfer end on time.
            if (!v || !s.samples) continue;
            int32_t* out = side ? mix_right : mix_left;
            if (ch < 2) {
                for (int32_t k = 0; k < m; k++) out[k] += s.samples[s.position + k] * v / 256;
            } else {
                // Position counts output samples, two per decoded one. At position 5 the source is
                // sample 2, whose first copy went out in the last call; its second copy goes to
                // out[0] and pairs follow from sample 3.
                const int16_t* src = s.samples + s.position / 2;
                int32_t k = 0;
                if (s.position & 1) out[k++] += *src++ * v / 256;
                for (; k < m; k += 2) {  // in pairs: an odd end writes the spare entry
                    const int32_t value = *src++ * v / 256;
                    out[k] += value;
                    out[k + 1] += value;
                }
            }
        }
        s.position += m;
        s.remaining -= m;
        const int32_t played = ch < 2 ? s.position : s.position / 2;
        // Whole bytes consumed so far. With a start count of 100, 400 output samples on channel 0
        // make 50 bytes, leaving the counter at 50; channel 2 needs 800 for the same. The
        // registers are derived from the latched start values, so rounding does not build up.
        const int32_t bytes = played / 8;
        Exidy440DmaChannel& d = exidy440_sound.dma[ch];
        d.address = d.start_address + bytes;
        d.counter = d.start_counter - bytes;
        if (d.counter <= 0) dma_end(ch);
    }
    for (int32_t k = 0; k < length; k++) {
        buffers[0][k] = static_cast<int16_t>(k < n ? std::clamp(mix_left[k], -32768, 32767) : 0);
        buffers[1][k] = static_cast<int16_t>(k < n ? std::clamp(mix_right[k], -32768, 32767) : 0);
    }
}

void catch_up() {
    if (stream >= 0) stream_catch_up(stream, 0);
}

}  // namespace

void exidy440_decode_cvsd(const uint8_t* input, int32_t bytes, int32_t bits, int32_t frequency, int16_t* output) {
    // Per-sample factors of exponential curves with time constants of 5.94, 7.029 and 1 ms. At
    // 50700 Hz leak is about 0.98, so the integrator loses some 2 percent per bit.
    const double charge = std::pow(std::exp(-1.0), 1.0 / (0.00594 * frequency));
    const double decay = std::pow(std::exp(-1.0), 1.0 / (0.007029 * frequency));
    const double leak = std::pow(std::exp(-1.0), 1.0 / (0.001 * frequency));
    const int32_t mask = (1 << bits) - 1;
    double integrator = 0.0, filter = 0.0416;
    // Alternating bits, so that the start does not already look like a run.
    int32_t steps = 0xAA;
    // The first FIR_TAPS entries hold the end of the previous block, the other 1024 the 8 x 128
    // samples of this one. The filter can then look back across block borders.
    int32_t chunk[FIR_TAPS + 1024] = {};
    int32_t out_at = 0;
    for (int32_t first = 0; first < bytes; first += 128) {
        const int32_t count = std::min(128, bytes - first);
        for (int32_t b = 0; b < count; b++) {
            const uint8_t byte = input[first + b];
            for (int bit = 0; bit < 8; bit++) {
                // Bits are taken lowest first.
                if ((byte >> bit) & 1)
                    integrator += filter, steps = steps * 2 + 1;
                else
                    integrator -= filter, steps = steps * 2;
                steps &= mask;
                integrator *= leak;
                // A full run of equal bits means the step is too small to follow the signal, so it
                // grows towards 1.0954; any other pattern shrinks it towards 0.0416.
                if (steps == 0 || steps == mask)
                    filter = std::min(1.0954, 1.0954 - (1.0954 - filter) * charge);
                else
                    filter = std::max(0.0416, filter * decay);
                const double t = integrator * 10000.0;
                // Soft limit: t = 32768 gives 16384, and larger values approach 32768 without
                // reaching it.
                chunk[FIR_TAPS + 8 * b + bit] = static_cast<int32_t>(t / (std::fabs(t) / 32768.0 + 1.0));
            }
        }
        for (int32_t k = 0; k < 8 * count; k++) {
            int64_t sum = 0;
            for (int j = 0; j < FIR_TAPS; j++) sum += static_cast<int64_t>(fir_coef[j]) * chunk[FIR_TAPS + k - j];
            output[out_at++] = static_cast<int16_t>(std::clamp<int64_t>(sum >> 14, -32768, 32767));
        }
        std::memmove(chunk, chunk + 1024, sizeof(int32_t) * FIR_TAPS);
    }
    const int32_t total = bytes * 8;
    for (int32_t i = total > 512 ? total - 512 : 0; i < total; i++) output[i] = static_cast<int16_t>(output[i] * ((total - i) >> 9));
}

void exidy440_sound_reset_for_test() {
    exidy440_sound = Exidy440SoundState{};
    exidy440_sound_command = 0;
    exidy440_sound_ack = 1;
}

int32_t exidy440_sound_start(const SoundSlot*) {
    exidy440_sound_command = 0;
    exidy440_sound_ack = 1;
    // The decode count survives a restart; the other state begins afresh.
    const int32_t decodes = exidy440_sound.decodes;
    exidy440_sound = Exidy440SoundState{};
    exidy440_sound.decodes = decodes;
    static const char* names[2] = {"Exidy 440 sound left", "Exidy 440 sound right"};
    static const int32_t levels[2] = {0x164, 0x264};
    stream = stream_init_multichannel(2, names, levels, SAMPLE_RATE, 0, mix);
    // Room for the whole sound region decoded once, at 16 bytes per input byte, plus 0x6000 for
    // headers.
    cache_size = static_cast<size_t>(std::max(memory_region_size(MEMREGION_SOUND1), 0)) * 16 + 0x6000;
    cache = static_cast<uint8_t*>(std::malloc(cache_size));
    mix_left = static_cast<int32_t*>(std::calloc(SAMPLE_RATE + 1, sizeof(int32_t)));
    mix_right = static_cast<int32_t*>(std::calloc(SAMPLE_RATE + 1, sizeof(int32_t)));
    cache_fill = 0;
    // A partial start is undone completely, since the stop routine accepts null buffers.
    if (stream < 0 || !cache || !mix_left || !mix_right) {
        exidy440_sound_stop();
        return 1;
    }
    return 0;
}

void exidy440_sound_stop() {
    std::free(cache);
    std::free(mix_left);
    std::free(mix_right);
    cache = nullptr;
    mix_left = mix_right = nullptr;
    cache_size = cache_fill = 0;
    // The channels point into the cache just freed, so they must be cleared with it.
    for (Exidy440SoundChannel& c : exidy440_sound.channel) c = Exidy440SoundChannel{};
    stream = -1;
}

void exidy440_sound_update() {}

int32_t exidy440_sound_interrupt() {
    drive_irq_line(1, 0, LINE_ASSERT);
    return interrupt_gen_none();
}

void exidy440_sound_irq_ack_w(uint32_t, uint32_t) { drive_irq_line(1, 0, LINE_CLEAR); }

uint32_t exidy440_sound_command_r(uint32_t) {
    drive_irq_line(1, 1, LINE_CLEAR);
    exidy440_sound_ack = 1;
    return exidy440_sound_command;
}

// The byte and the flag are set before the line is raised, so the handler finds the new command.
// exidy440_sound_command_r undoes both the flag and the line.
void exidy440_sound_command_deliver(int32_t data) {
    exidy440_sound_command = static_cast<uint8_t>(data);
    exidy440_sound_ack = 0;
    drive_irq_line(1, 1, LINE_ASSERT);
}

void exidy440_volume_w(uint32_t offset, uint32_t data) {
    catch_up();
    uint8_t* ram = sound_cpu_ram();
    // Stored inverted: writing 0xFF mutes and 0 gives the full 255. Even offsets are left and odd
    // ones right, so 5 is channel 2 right.
    if (ram && memory_region_size(MEMREGION_CPU2) > 0x8407) ram[0x8400 + (offset & 7)] = static_cast<uint8_t>(~data);
}

uint32_t exidy440_dma_r(uint32_t offset) {
    catch_up();
    if (offset < 16) {
        const Exidy440DmaChannel& d = exidy440_sound.dma[offset / 4];
        switch (offset % 4) {
            case 0: return (d.address >> 8) & 0xFF;
            case 1: return d.address & 0xFF;
            case 2: return (d.counter >> 8) & 0xFF;
            default: return d.counter & 0xFF;
        }
    }
    if (offset < 20) {
        Exidy440DmaChannel& d = exidy440_sound.dma[offset - 16];
        const uint8_t value = d.control;
        // Reading the control register clears the done bit, so each completion is reported once.
        d.control &= 0x7F;
        return value;
    }
    if (offset == 20) return exidy440_sound.priority;
    if (offset == 21) {
        uint8_t any = 0;
        // Bit 7 is gathered from the channels' done bits at the time of reading. It drops once the
        // control registers of the finished channels have been read.
        for (const Exidy440DmaChannel& d : exidy440_sound.dma) any |= d.control & 0x80;
        exidy440_sound.interrupt = static_cast<uint8_t>((exidy440_sound.interrupt & 0x7F) | any);
        return exidy440_sound.interrupt;
    }
    if (offset == 22) return exidy440_sound.chain;
    return 0;
}

void exidy440_dma_w(uint32_t offset, uint32_t data) {
    catch_up();
    const uint8_t d8 = static_cast<uint8_t>(data);
    if (offset < 16) {
        Exidy440DmaChannel& d = exidy440_sound.dma[offset / 4];
        switch (offset % 4) {
            case 0: d.address = (d.address & 0xFF) | d8 << 8; break;
            case 1: d.address = (d.address & 0xFF00) | d8; break;
            case 2: d.counter = (d.counter & 0xFF) | d8 << 8; break;
            default: d.counter = (d.counter & 0xFF00) | d8; break;
        }
        return;
    }
    if (offset < 20) {
        Exidy440DmaChannel& d = exidy440_sound.dma[offset - 16];
        // The CPU can set only the low six bits; running and done belong to the controller.
        d.control = static_cast<uint8_t>((d.control & 0xC0) | (d8 & 0x3F));
        return;
    }
    if (offset == 20) {
        exidy440_sound.priority = d8;
        for (int i = 0; i < 4; i++) {
            Exidy440DmaChannel& d = exidy440_sound.dma[i];
            // Only a change matters: a bit that stays set while its channel is active does not
            // restart it.
            if (!d.active && (d8 >> i) & 1) {
                d.control = static_cast<uint8_t>((d.control | 0x40) & 0x7F);
                d.active = 1;
                d.start_address = d.address;
                d.start_counter = d.counter;
                start_channel(i);
            } else if (d.active && !((d8 >> i) & 1)) {
                // Switching a channel off bypasses dma_end, so done is not raised and the address
                // and counter keep the point reached.
                d.active = 0;
                exidy440_sound.channel[i].remaining = 0;
            }
        }
        return;
    }
    if (offset == 21) {
        exidy440_sound.interrupt = static_cast<uint8_t>((exidy440_sound.interrupt & 0x80) | (d8 & 0x7F));
        return;
    }
    if (offset == 22) exidy440_sound.chain = d8;
}
