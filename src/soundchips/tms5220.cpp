// TMS5220 speech synthesizer.
//
// Hardware: a 16-byte FIFO fed by the host; in Speak External mode the chip
// unpacks LPC frames (energy, pitch, ten reflection coefficients) from the
// FIFO every 25 ms, interpolates them in eight steps, excites a ten-stage
// lattice filter with a chirp (voiced) or noise (unvoiced) and reports talk
// status, buffer low and buffer empty through its status byte and interrupt.
//
// Emulation: integer-only synthesis at clock / 80 Hz (lattice products in 64
// bits, truncated toward zero), resampled to the stream's rate by linear
// interpolation. Unvoiced excitation draws from the core's seeded generator.
//
// Left out: the chip's other commands (Speak from its own ROM, Read Byte,
// Load Address): they are consumed and ignored.
#include "soundchips/tms5220.h"

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/random.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "soundchips/lpc.h"
#include "soundchips/resampler.h"

namespace {

// The energy index from a frame picks an entry. Index 0 is silence. The value 511 at index 15
// doubles as the stop mark that parse_frame and TMS5220_process compare against, so no other entry
// may hold it.
constexpr int16_t ENERGY[16] = {0, 3, 5, 7, 10, 14, 20, 29, 40, 57, 81, 114, 161, 227, 321, 511};
// Pitch periods in chip samples. Only index 0 gives 0, which marks an unvoiced frame. At 8,000
// samples a second, a period of 16 is a 500 Hz voice and 160 is 50 Hz.
constexpr int16_t PITCH[64] = {0,  16, 17, 18, 19, 20, 21, 22, 23,  24,  25,  26,  27,  28,  29,  30,
                               31, 32, 33, 34, 35, 36, 37, 38, 39,  40,  41,  42,  43,  45,  47,  49,
                               51, 53, 54, 57, 59, 61, 63, 66, 69,  71,  73,  77,  79,  81,  85,  87,
                               92, 95, 99, 102, 106, 110, 115, 119, 123, 128, 133, 138, 143, 149, 154, 160};
// Reflection coefficients in 1.15 fixed point, so -32064 is about -0.979. The size of each table
// matches the bits parse_frame reads for it: 5 bits for 32 entries, 4 for 16, 3 for 8.
constexpr int16_t K1[32] = {-32064, -31872, -31808, -31680, -31552, -31424, -31232, -30848,
                            -30592, -30336, -30016, -29696, -29376, -28928, -28480, -27968,
                            -26368, -24256, -21632, -18368, -14528, -10048, -5184,  0,
                            5184,   10048,  14528,  18368,  21632,  24256,  26368,  27968};
constexpr int16_t K2[32] = {-20992, -19328, -17536, -15552, -13440, -11200, -8768, -6272,
                            -3712,  -1088,  1536,   4160,   6720,   9216,   11584, 13824,
                            15936,  17856,  19648,  21248,  22656,  24000,  25152, 26176,
                            27072,  27840,  28544,  29120,  29632,  30080,  30464, 32384};
constexpr int16_t K3[16] = {-28160, -24832, -21248, -17920, -14336, -11008, -7424, -4096,
                            -512,   2816,   6400,   9728,   13312,  16640,  20224, 23552};
constexpr int16_t K4[16] = {-20992, -17408, -13824, -10240, -6656, -3072, 256,   3840,
                            7424,   11008,  14592,  18176,  21760, 25344, 28928, 32256};
constexpr int16_t K5[16] = {-20992, -17920, -15104, -12032, -8960, -6144, -3072, -256,
                            2816,   5888,   8704,   11776,  14592, 17664, 20736, 23552};
constexpr int16_t K6[16] = {-16384, -13568, -10752, -7936, -5120, -2304, 768,   3584,
                            6400,   9216,   12032,  14848, 17664, 20480, 23296, 26112};
constexpr int16_t K7[16] = {-19712, -16640, -13568, -10496, -7424, -4352, -1280, 1792,
                            4864,   7936,   11008,  14080,  17152, 20224, 23040, 26112};
constexpr int16_t K8[8] = {-16384, -10240, -4096, 1792, 7936, 14080, 20224, 26112};
constexpr int16_t K9[8] = {-16384, -11264, -6144, -1024, 4096, 9472, 14592, 19712};
constexpr int16_t K10[8] = {-13056, -8448, -3840, 1024, 5632, 10240, 15104, 19712};
constexpr int8_t CHIRP[41] = {0,   42,  -44, 50,  -78, 18,  37,  20,  2,  -31, -59, 2,  95, 90,
                              5,   15,  38,  -4,  -91, -91, -42, -35, -36, -4, 37,  43, 34, 33,
                              15,  -1,  -8,  -18, -19, -17, -9,  -10, -6,  0,  3,   2,  1};
// Divisor for each 25-sample step of a frame, taken of the gap that is still left. Entry 0 is not
// reached, since step 0 loads a frame instead. The last entry, 1, lands exactly on the target: a
// gap of 80 shrinks to 70, 62, 47, 36, 18, 9 and 0.
constexpr int32_t DIVISORS[8] = {8, 8, 8, 4, 4, 2, 2, 1};
constexpr const int16_t* K_TABLES[10] = {K1, K2, K3, K4, K5, K6, K7, K8, K9, K10};
constexpr int32_t K_SIZES[10] = {32, 32, 16, 16, 16, 16, 16, 8, 8, 8};

struct Frame {
    int16_t energy = 0;
    int16_t pitch = 0;
    int32_t k[10] = {};
};

struct Chip {
    uint8_t fifo[16] = {};
    // Bytes enter at tail and leave at head; count tells a full ring from an empty one, as head
    // equals tail in both. bits_taken is how many bits of the head byte are used up, 0 to 7.
    int32_t tail = 0, head = 0, count = 0, bits_taken = 0;
    // buffer_low starts at 1 because the FIFO starts empty; check_buffer_low interrupts only on
    // the change from 0 to 1, so a fresh chip raises nothing.
    uint8_t talk_status = 0, buffer_low = 1, buffer_empty = 0, speak_external = 0, irq_pin = 0;
    // old_frame is the frame being played and new_frame the one after it. current holds the
    // interpolated values in use and target the values they move towards.
    Frame old_frame, new_frame, current, target;
    // sample_count runs 0 to 199 through a frame and interp_count 0 to 24 through a step. They
    // must be reset together, because both being 0 marks the frame boundary.
    int32_t interp_count = 0, sample_count = 0, pitch_count = 0;
    int32_t u[11] = {}, x[10] = {};
    int32_t random_bit = 0;
};

Chip chip;
void (*irq_callback)(int32_t) = nullptr;

// Interface.
const TMS5220Config* config = nullptr;
// While this is -1, catch_up does nothing, which lets TMS5220_start call TMS5220_set_clock before
// a stream exists.
int32_t stream = -1;
SourceResampler resampler;

void catch_up() {
    if (stream >= 0) stream_catch_up(stream, 0);
}

// The callback hears only changes of level, so raising an asserted line again is silent. It runs
// before irq_pin is updated.
void set_interrupt_state(int32_t state) {
    if (irq_callback && state != chip.irq_pin) irq_callback(state);
    chip.irq_pin = static_cast<uint8_t>(state);
}

// Low means 7 bytes or fewer. The interrupt marks the moment of falling from 8 to 7, not the whole
// time the level stays low.
void check_buffer_low() {
    if (chip.count > 7) {
        chip.buffer_low = 0;
    } else {
        if (!chip.buffer_low) set_interrupt_state(1);
        chip.buffer_low = 1;
    }
}

// Does not check for an empty FIFO; callers make sure that count is above 0.
void advance_head() {
    chip.head = (chip.head + 1) & 15;
    chip.count--;
    chip.bits_taken = 0;
}

void process_command() {
    if (chip.bits_taken && chip.count > 0) advance_head();
    if (chip.count > 0) {
        const uint8_t b = chip.fifo[chip.head];
        advance_head();
        // Bit 7 and the low four bits are ignored, so 0x60 to 0x6F and 0xE0 to 0xEF all start
        // Speak External. The bytes behind the command stay queued as speech data.
        if ((b & 0x70) == 0x60) {
            chip.speak_external = 1;
            if (!chip.buffer_empty) {
                chip.buffer_empty = 1;
                set_interrupt_state(1);
            }
        }
    }
    check_buffer_low();
}

void empty_fifo() { chip.head = chip.tail = chip.count = chip.bits_taken = 0; }

// Bits leave each byte lowest first but build the value highest first: four bits from a fresh byte
// 0x03 give binary 1100, or 12. The caller must have checked that n bits are there.
int32_t extract_bits(int32_t n) {
    int32_t v = 0;
    while (n--) {
        v = (v << 1) | ((chip.fifo[chip.head] >> chip.bits_taken) & 1);
        if (++chip.bits_taken == 8) advance_head();
    }
    return v;
}

// Reads the next frame into the new frame; 0 when the FIFO ran out.
int32_t parse_frame(bool remove) {
    // The frames move along even when the bits are only peeked at, which TMS5220_process relies on
    // when speech starts.
    chip.old_frame = chip.new_frame;
    chip.new_frame = Frame{};
    // After a stop frame nothing is read and the new frame stays blank, so bytes queued since the
    // stop are left to be taken as commands.
    if (chip.old_frame.energy == 511) return 1;
    const int32_t saved_head = chip.head, saved_count = chip.count, saved_bits = chip.bits_taken;
    // Counted once, before any bit is taken, so the limits below are whole frame lengths: 4 bits
    // for silence or stop, 11 for a repeat, 29 unvoiced, 50 voiced.
    const int32_t available = 8 * chip.count - chip.bits_taken;
    auto ran_out = [] {
        chip.buffer_empty = 1;
        chip.talk_status = 0;
        chip.speak_external = 0;
        // Bits taken go too: the next byte written starts afresh.
        empty_fifo();
        set_interrupt_state(1);
        return 0;
    };
    if (available < 4) return ran_out();
    const int32_t energy = extract_bits(4);
    bool stop = false;
    if (energy == 15) {
        chip.new_frame.energy = ENERGY[15];
        empty_fifo();
        stop = true;
    } else if (energy != 0) {
        if (available < 11) return ran_out();
        const int32_t repeat = extract_bits(1);
        const int32_t pitch = extract_bits(6);
        chip.new_frame.energy = ENERGY[energy];
        chip.new_frame.pitch = PITCH[pitch];
        if (repeat) {
            // A repeat frame brings its own energy and pitch but keeps the previous ten
            // coefficients.
            for (int32_t i = 0; i < 10; i++) chip.new_frame.k[i] = chip.old_frame.k[i];
        } else {
            if (available < (pitch ? 50 : 29)) return ran_out();
            int32_t* k = chip.new_frame.k;
            k[0] = K1[extract_bits(5)];
            k[1] = K2[extract_bits(5)];
            k[2] = K3[extract_bits(4)];
            k[3] = K4[extract_bits(4)];
            // Unvoiced frames carry only four coefficients; the other six stay 0 from the blank
            // frame.
            if (pitch) {
                k[4] = K5[extract_bits(4)];
                k[5] = K6[extract_bits(4)];
                k[6] = K7[extract_bits(4)];
                k[7] = K8[extract_bits(3)];
                k[8] = K9[extract_bits(3)];
                k[9] = K10[extract_bits(3)];
            }
        }
    }
    // A peek puts the read position back. A stop frame is the exception: it has emptied the FIFO,
    // and restoring the count would bring the dropped bytes back.
    if (!remove && !stop) {
        chip.head = saved_head;
        chip.count = saved_count;
        chip.bits_taken = saved_bits;
    }
    check_buffer_low();
    return 1;
}

void fill_zero(int16_t* buffer, int32_t from, int32_t n) {
    for (int32_t i = from; i < n; i++) buffer[i] = 0;
}

void decode(int32_t, int16_t* buffer, int32_t n) { TMS5220_process(buffer, n); }

}  // namespace

int16_t TMS5220_clip(int32_t u0) {
    if (u0 > 511) return 0x7F00;
    if (u0 < -512) return -32768;
    return static_cast<int16_t>(u0 * 64);
}

int32_t TMS5220_coefficient(int32_t k, int32_t index) {
    if (k < 0 || k > 9 || index < 0 || index >= K_SIZES[k]) return 0;
    return K_TABLES[k][index];
}

// Clears the chip's state but leaves the callback, the stream and the resampler as they are.
void TMS5220_reset_chip() {
    const auto cb = irq_callback;
    chip = Chip{};
    irq_callback = cb;
}

void TMS5220_set_irq_callback(void (*callback)(int32_t)) { irq_callback = callback; }

// A byte written to a full FIFO is dropped. Nothing is interpreted here; commands and frames are
// taken when samples are next produced.
void TMS5220_fifo_write(int32_t data) {
    if (chip.count < 16) {
        chip.fifo[chip.tail] = static_cast<uint8_t>(data);
        chip.tail = (chip.tail + 1) & 15;
        chip.count++;
    }
    check_buffer_low();
}

// Reading releases the interrupt but leaves the flags alone. Talk status is bit 7, buffer low bit
// 6 and buffer empty bit 5, so a freshly reset chip reads 0x40.
int32_t TMS5220_status_read() {
    set_interrupt_state(0);
    return (chip.talk_status << 7) | (chip.buffer_low << 6) | (chip.buffer_empty << 5);
}

int32_t TMS5220_ready_read() { return chip.count < 15 ? 1 : 0; }
int32_t TMS5220_int_read() { return chip.irq_pin; }
int32_t TMS5220_talk_status() { return chip.talk_status; }
int32_t TMS5220_fifo_count() { return chip.count; }

// Each round takes commands until speech is on, then fills the buffer with silence or speech. Only
// a stop frame leads to another round, so that bytes behind it act as commands within the same
// call.
void TMS5220_process(int16_t* buffer, int32_t n) {
    int32_t i = 0;
    for (;;) {
        while (!chip.speak_external && chip.count > 0) process_command();
        if (i >= n) return;
        if (!chip.speak_external) {
            fill_zero(buffer, i, n);
            return;
        }
        if (!chip.talk_status) {
            // Nine bytes are 72 bits, more than the longest frame of 50, so the peek below cannot
            // run out. Until then the output is silence and Speak External stays on.
            if (chip.count < 9) {
                fill_zero(buffer, i, n);
                return;
            }
            // The peek puts the first frame in new_frame. The loop then reads the same bits again,
            // which moves it to old_frame, so the first 200 samples play that frame towards
            // itself.
            parse_frame(false);
            chip.talk_status = 1;
            chip.buffer_empty = 0;
        }
        bool restart = false;
        while (i < n && chip.speak_external) {
            Frame& cur = chip.current;
            Frame& tgt = chip.target;
            const Frame& old = chip.old_frame;
            const Frame& nw = chip.new_frame;
            if (chip.interp_count == 0 && chip.sample_count == 0) {
                if (!parse_frame(true)) break;
                // A frame starts from its own exact values. After a silent frame, speech therefore
                // begins at full energy instead of fading in.
                cur = old;
                if (old.energy == 0) {
                    tgt.energy = 0;
                    tgt.pitch = old.pitch;
                    for (int32_t k = 0; k < 10; k++) tgt.k[k] = cur.k[k];
                } else if (old.energy == 511) {
                    tgt.energy = cur.energy = 0;
                    chip.talk_status = 0;
                    chip.speak_external = 0;
                    chip.interp_count = chip.sample_count = chip.pitch_count = 0;
                    set_interrupt_state(1);
                    restart = true;
                    break;
                } else if (nw.energy == 511) {
                    tgt.energy = 0;
                    tgt.pitch = old.pitch;
                    for (int32_t k = 0; k < 10; k++) tgt.k[k] = cur.k[k];
                } else {
                    tgt.energy = nw.energy;
                    tgt.pitch = nw.pitch;
                    for (int32_t k = 0; k < 4; k++) tgt.k[k] = nw.k[k];
                    if (old.pitch != 0) {
                        for (int32_t k = 4; k < 10; k++) tgt.k[k] = nw.k[k];
                    } else {
                        // An unvoiced repeat may have copied six coefficients from a voiced frame,
                        // so the current ones are cleared as well as the targets.
                        for (int32_t k = 4; k < 10; k++) tgt.k[k] = cur.k[k] = 0;
                    }
                }
            } else if (chip.interp_count == 0) {
                // sample_count is a multiple of 25 from 25 to 175 here, giving index 1 to 7.
                const int32_t d = DIVISORS[chip.sample_count / 25];
                cur.energy = static_cast<int16_t>(cur.energy + (tgt.energy - cur.energy) / d);
                if (old.pitch != 0) cur.pitch = static_cast<int16_t>(cur.pitch + (tgt.pitch - cur.pitch) / d);
                for (int32_t k = 0; k < 10; k++) cur.k[k] += (tgt.k[k] - cur.k[k]) / d;
            }
            int32_t excitation;
            // The frame being played, not the target, picks the excitation, so voicing changes
            // only at frame boundaries.
            if (old.energy == 0) {
                excitation = 0;
            } else if (old.pitch == 0) {
                const int32_t r = (vorn_rand() % 2) ? 1 : -1;
                chip.random_bit = r;
                excitation = cur.energy * r / 4;
            } else {
                // With energy 161, the second sample of a period is 42 * 161 / 256 = 26. Past the
                // 41 chirp values the rest of the period gets 0; a period shorter than 41 cuts the
                // chirp off.
                excitation = chip.pitch_count < 41 ? CHIRP[chip.pitch_count] * cur.energy / 256 : 0;
            }
            buffer[i++] = TMS5220_clip(lpc_lattice(chip.u, chip.x, chip.current.k, excitation));
            chip.sample_count = (chip.sample_count + 1) % 200;
            // The test keeps the modulo from dividing by 0 in unvoiced frames.
            chip.pitch_count = cur.pitch > 0 ? (chip.pitch_count + 1) % cur.pitch : 0;
            chip.interp_count = (chip.interp_count + 1) % 25;
        }
        if (!restart) {
            fill_zero(buffer, i, n);
            return;
        }
    }
}

// The stream catches up first, so samples already due are made at the old rate.
void TMS5220_set_clock(int32_t clock) {
    const int32_t rate = Machine->sample_rate;
    if (rate == 0) return;
    catch_up();
    resampler.step = source_resample_step(clock / 80, rate);
}

void TMS5220_stream_update(int32_t, int16_t* buffer, int32_t length) {
    source_resample(resampler, buffer, length, decode, 0);
}

int32_t TMS5220_start(const SoundSlot* slot) {
    const TMS5220Config* cfg = slot ? static_cast<const TMS5220Config*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("TMS5220: no configuration\n");
        return 1;
    }
    // config doubles as the in-use mark. It is set only once the stream is open, so a failed start
    // can be tried again.
    if (config) {
        logerror("TMS5220: a second chip asked for, one is supported\n");
        return 1;
    }
    stream = -1;
    TMS5220_reset_chip();
    TMS5220_set_irq_callback(cfg->irq_callback);
    TMS5220_set_clock(cfg->clock);
    resampler.position = 0;
    resampler.last = resampler.current = 0;
    stream = stream_init("TMS5220", cfg->level, Machine->sample_rate, 0, TMS5220_stream_update);
    if (stream < 0) {
        logerror("TMS5220: cannot open the stream\n");
        return 1;
    }
    config = cfg;
    return 0;
}

// Nothing of the chip is released; the stream goes with the machine's.
void TMS5220_stop() {
    config = nullptr;
    stream = -1;
}

void TMS5220_update() {}

// Catching up first lets the samples already due use the FIFO as it was before this byte.
void TMS5220_data_byte_w(uint32_t, uint32_t data) {
    catch_up();
    TMS5220_fifo_write(static_cast<int32_t>(data & 0xFF));
}

// Catching up may itself use up bytes and raise the interrupt, so it must come before the flags
// are read.
uint32_t TMS5220_status_byte_r(uint32_t) {
    catch_up();
    return static_cast<uint32_t>(TMS5220_status_read());
}

int32_t TMS5220_ready_line_r() {
    catch_up();
    return TMS5220_ready_read();
}

// Unlike the status read, this leaves the interrupt asserted.
int32_t TMS5220_int_line_r() {
    catch_up();
    return TMS5220_int_read();
}
