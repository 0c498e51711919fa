// VLM5030 speech synthesizer.
//
// Hardware: a phrase byte latched from the board selects a 16-bit start
// address in the table at the start of the speech ROM; from there the chip
// reads 48-bit voice frames (pitch, energy, ten reflection coefficients) and
// one-byte silent and end frames, interpolates each frame in eight steps of
// 20 samples and excites a ten-stage lattice filter with a chirp (voiced) or
// noise (unvoiced). Pins: ST (start), RST (reset), BSY (busy), VCU (unused).
//
// Emulation: integer synthesis at clock / 440 Hz (lattice products in 64
// bits, truncated toward zero). Every ROM address is masked into the ROM.
// When the game's sample set holds a recording of the phrase, it plays on a
// mixer channel of its own instead.
//
// Left out: the VCU pin and the chip's speed settings.
#include "soundchips/vlm5030.h"

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/random.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "soundchips/lpc.h"

namespace {

// A phrase normally goes from idle to setup when ST rises, to wait once a stream update has
// passed, to run when ST falls, to end at the end frame, and back to idle. A reset while BSY is
// high parks the chip in PH_RESET, which gives silence just as idle does until ST moves again.
enum Phase : uint8_t { PH_RESET, PH_IDLE, PH_SETUP, PH_WAIT, PH_RUN, PH_END };

// Periods in samples, picked by a 5-bit field. Entry 0 marks an unvoiced frame; the shortest other
// period, 22, leaves room for the whole twelve-sample chirp.
constexpr uint8_t PITCH[32] = {0,  22, 23, 24, 25, 26, 27, 28, 29, 30, 32,  34,  36,  38,  40,  42,
                               44, 46, 50, 54, 58, 62, 66, 70, 74, 78, 86, 94, 102, 110, 118, 255};
constexpr uint8_t CHIRP[12] = {229, 178, 127, 102, 76, 76, 25, 25, 25, 25, 25, 25};
// Each step moves the current values by 1/d of what is left to the target, and the final divisor
// of 1 lands exactly on it. An energy going from 100 to 180 runs 110, 118, 125, 138, 148, 164,
// 172, 180.
constexpr int32_t DIVISORS[8] = {8, 8, 8, 4, 4, 2, 2, 1};
// Field widths and scale factors of k[0]..k[9].
constexpr int32_t K_BITS[10] = {7, 4, 4, 4, 3, 3, 3, 3, 3, 3};
constexpr int32_t K_SCALE[10] = {384, 2048, 3072, 2048, 6144, 6144, 5120, 4096, 5120, 4096};
// Lowest bit of each coefficient, counted from bit 0 of the frame. The fields are packed downwards
// without gaps: k[0] ends at bit 47 and k[9] starts at 11, just above the energy in bits 6 to 10
// and the pitch in bits 1 to 5.
constexpr int32_t K_POS[10] = {41, 37, 33, 29, 26, 23, 20, 17, 14, 11};

struct Frame {
    int16_t energy = 0;
    int16_t pitch = 0;
    int32_t k[10] = {};
};

// Everything the pins, the stream callback and the frame reader share. VLM5030_start clears it as
// a whole, so a new field needs a default that suits a chip at rest.
struct Chip {
    uint8_t pin_st = 0, pin_rst = 0, pin_bsy = 0;
    uint8_t latch = 0;
    Phase phase = PH_IDLE;
    const uint8_t* rom = nullptr;
    int32_t address_mask = 0;
    int32_t address = 0;
    uint8_t sample_mode = 0;
    // new_frame is the frame last read and old_frame the one before it; current glides from
    // old_frame towards target, so the sound runs one frame behind the reading.
    Frame old_frame, new_frame, current, target;
    // sample_count holds the samples left in a 20-sample step while running, but the remaining
    // delay in setup and end. frame_count is the steps left in the frame, and pitch_count the
    // position inside the pitch period.
    int32_t sample_count = 0, frame_count = 0, pitch_count = 0;
    int32_t u[11] = {}, x[10] = {};
};

Chip chip;
const VLM5030Config* config = nullptr;
const uint8_t* region_base = nullptr;
int32_t region_size = 0;
int32_t stream = -1;
int32_t sample_channel = -1;
int16_t energy_table[32];
int32_t k_table[10][128];

// The AND keeps the offset between 0 and address_mask, so a read past the end wraps to the start
// of the window. Without a ROM, as after VLM5030_stop, a read gives 0.
uint8_t rom_at(int32_t a) { return chip.rom ? chip.rom[a & chip.address_mask] : 0; }

void build_tables() {
    // Scales the 5-bit energy linearly to 0..511: index 31 gives 32767 >> 6 = 511.
    for (int32_t i = 0; i < 32; i++) energy_table[i] = static_cast<int16_t>((i * 32767 / 31) >> 6);
    for (int32_t f = 0; f < 10; f++) {
        const int32_t size = 1 << K_BITS[f];
        for (int32_t i = 0; i < size; i++) {
            // The upper half of each index range stands for negative values, as in two's
            // complement: for the 7-bit k[0], index 127 becomes -1 and 64 becomes -64, or -24576
            // after scaling.
            const int32_t s = i >= size / 2 ? i - size : i;
            k_table[f][i] = s * K_SCALE[f];
        }
    }
}

// Renders the samples that are due with the state as it stands, so it has to run before a change
// that should only be heard from now on.
void stream_catch_up_now() {
    if (stream >= 0) stream_catch_up(stream, 0);
}

// Takes w bits starting at bit p of the frame, low bit first. Only two bytes are read, so p % 8 +
// w must not exceed 16. For p = 6, w = 5 and bytes C0 05 it computes 0x05C0 >> 6 = 23.
int32_t field(int32_t p, int32_t w) {
    const int32_t a = chip.address + p / 8;
    const int32_t v = (rom_at(a) | (rom_at(a + 1) << 8)) >> (p % 8);
    return v & ((1 << w) - 1);
}

// The steps of the next frame, or 0 at the end of the phrase.
int32_t get_frame() {
    chip.old_frame = chip.new_frame;
    const uint8_t f = rom_at(chip.address);
    if (f & 1) {
        // A silent or end frame is all zeros, so after an end frame the next phrase starts from
        // silence.
        chip.new_frame = Frame{};
        const int32_t here = chip.address & chip.address_mask;
        chip.address = (chip.address + 1) & chip.address_mask;
        if (f & 2) {
            logerror("VLM5030 %04X end \n", here);
            return 0;
        }
        logerror("VLM5030 %04X silent %d frame\n", here, ((f >> 2) + 1) * 2);
        // The upper six bits count silence in units of two frames, 16 steps. A byte of 0x05 gives
        // (1 + 1) * 16 = 32 steps, or 640 samples.
        return ((f >> 2) + 1) * 16;
    }
    Frame& nw = chip.new_frame;
    nw.pitch = PITCH[field(1, 5)];
    nw.energy = energy_table[field(6, 5)];
    for (int32_t i = 0; i < 10; i++) nw.k[i] = k_table[i][field(K_POS[i], K_BITS[i])];
    logerror("VLM5030 %04X voice \n", chip.address & chip.address_mask);
    chip.address = (chip.address + 6) & chip.address_mask;
    return 8;
}

}  // namespace

// Fills the whole buffer whatever the phase: synthesis runs first, and the tail left after an end
// frame, or the entire buffer in other phases, is zeroed at the bottom.
void VLM5030_stream_update(int32_t, int16_t* buffer, int32_t length) {
    int32_t i = 0;
    if (chip.phase == PH_RUN) {
        Frame& cur = chip.current;
        Frame& tgt = chip.target;
        while (i < length) {
            if (chip.sample_count == 0) {
                chip.sample_count = 20;
                if (chip.frame_count == 0) {
                    const int32_t steps = get_frame();
                    if (steps == 0) {
                        // BSY stays high for a delay of 160 samples after the end frame, counted
                        // down below.
                        chip.sample_count = 160;
                        chip.phase = PH_END;
                        break;
                    }
                    chip.frame_count = steps;
                    cur = chip.old_frame;
                    // Out of silence the targets are the current values themselves, so the whole
                    // frame stays silent and the frame just read is heard from the next fetch on.
                    if (cur.energy != 0) {
                        tgt = chip.new_frame;
                    } else {
                        tgt.energy = 0;
                        tgt.pitch = cur.pitch;
                        for (int32_t k = 0; k < 10; k++) tgt.k[k] = cur.k[k];
                    }
                }
                // The mask repeats the eight divisors through silent frames of 16 steps or more. A
                // count of 8 selects entry 0, a count of 1 entry 7.
                const int32_t d = DIVISORS[(8 - (chip.frame_count & 7)) & 7];
                cur.energy = static_cast<int16_t>(cur.energy + (tgt.energy - cur.energy) / d);
                if (chip.old_frame.pitch != 0)
                    cur.pitch = static_cast<int16_t>(cur.pitch + (tgt.pitch - cur.pitch) / d);
                for (int32_t k = 0; k < 10; k++) cur.k[k] += (tgt.k[k] - cur.k[k]) / d;
                chip.frame_count--;
            }
            int32_t excitation;
            // The frame the glide starts from decides between silence, chirp and noise for all of
            // its steps; only the strength follows the interpolated energy.
            if (chip.old_frame.energy == 0) {
                excitation = 0;
            } else if (chip.old_frame.pitch != 0) {
                excitation = chip.pitch_count <= 11 ? CHIRP[chip.pitch_count] * cur.energy / 256 : 0;
            } else {
                excitation = (vorn_rand() % 10) * cur.energy / 10;
            }
            const int32_t u0 = lpc_lattice(chip.u, chip.x, chip.current.k, excitation);
            // In range, 511 becomes 32704 and -512 becomes -32768; values beyond that are clipped,
            // since multiplying them by 64 would not fit 16 bits.
            buffer[i++] = u0 >= 512 ? static_cast<int16_t>(0x7F00) : u0 < -512 ? static_cast<int16_t>(-32768)
                                                                                : static_cast<int16_t>(u0 * 64);
            chip.sample_count--;
            // A pitch that fell below the count restarts the period too.
            if (++chip.pitch_count >= cur.pitch) chip.pitch_count = 0;
        }
    }
    // Tested after the synthesis, so an end frame met in this call starts its delay in the same
    // call.
    if (chip.phase == PH_SETUP) {
        chip.sample_count -= length;
        if (chip.sample_count <= 0) {
            logerror("VLM5030 BSY=H\n");
            chip.phase = PH_WAIT;
        }
    } else if (chip.phase == PH_END) {
        chip.sample_count -= length;
        if (chip.sample_count <= 0) {
            logerror("VLM5030 BSY=L\n");
            chip.pin_bsy = 0;
            chip.phase = PH_IDLE;
        }
    }
    for (; i < length; i++) buffer[i] = 0;
}

int32_t VLM5030_start(const SoundSlot* slot) {
    const VLM5030Config* cfg = slot ? static_cast<const VLM5030Config*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("VLM5030: no configuration\n");
        return 1;
    }
    // config doubles as the running mark. It is set last, so a start that failed can be tried
    // again, and VLM5030_stop clears it.
    if (config) {
        logerror("VLM5030: a second chip asked for, one is supported\n");
        return 1;
    }
    const uint32_t region = static_cast<uint32_t>(cfg->region);
    const uint8_t* base = memory_region_base(region);
    const int32_t size = base ? memory_region_size(region) : 0;
    if (!base || size <= 0) {
        logerror("VLM5030: no speech ROM region %d\n", cfg->region);
        return 1;
    }
    // The address mask is derived from this size, so a larger one would let masked reads leave the
    // region.
    if (cfg->rom_size < 0 || cfg->rom_size > size) {
        logerror("VLM5030: ROM size %d larger than its region (%d bytes)\n", cfg->rom_size, size);
        return 1;
    }
    if (!Machine->samples) Machine->samples = load_game_samples(cfg->sample_names, Machine->gamedrv ? Machine->gamedrv->name : nullptr);
    chip = Chip{};
    chip.phase = PH_IDLE;
    region_base = base;
    region_size = size;
    chip.rom = base;
    chip.address_mask = (cfg->rom_size ? cfg->rom_size : size) - 1;
    stream = stream_init("VLM5030", cfg->level, cfg->clock / 440, 0, VLM5030_stream_update);
    if (stream < 0) {
        logerror("VLM5030: cannot open the stream\n");
        return 1;
    }
    sample_channel = mixer_claim_channel(cfg->level);
    if (sample_channel < 0) {
        stream = -1;
        return 1;
    }
    build_tables();
    config = cfg;
    return 0;
}

// Nothing of the chip is released; the stream goes with the machine's.
void VLM5030_stop() {
    config = nullptr;
    stream = -1;
    sample_channel = -1;
    region_base = nullptr;
    region_size = 0;
    chip.rom = nullptr;
}

void VLM5030_update() { VLM5030_catch_up(); }

// Only stores the byte; the falling edge of ST picks it up.
void VLM5030_data_byte_w(uint32_t, uint32_t data) { chip.latch = static_cast<uint8_t>(data); }

int32_t VLM5030_sample_exists(int32_t n) {
    const SampleSet* set = Machine->samples;
    return set && n >= 0 && n < set->total && set->sample[static_cast<size_t>(n)] ? 1 : 0;
}

// Acts on edges only. The rising edge raises BSY and enters setup; the falling edge reads the
// latch and starts either a recording or the synthesis.
void VLM5030_start_line_w(int32_t level) {
    const uint8_t st = level ? 1 : 0;
    if (st == chip.pin_st) return;
    if (st) {
        chip.pin_st = 1;
        chip.phase = PH_SETUP;
        chip.sample_count = 1;
        chip.pin_bsy = 1;
        return;
    }
    chip.pin_st = 0;
    // With sound output off the phrase is dropped and BSY falls at once, so a game polling it does
    // not wait.
    if (Machine->sample_rate == 0) {
        chip.pin_bsy = 0;
        return;
    }
    const int32_t b = chip.latch;
    // The latch is a byte offset into a table of two-byte entries, so recording b / 2 belongs to
    // it: 0x06 means recording 3, or else the address in bytes 6 and 7, high byte first.
    if (VLM5030_sample_exists(b / 2)) {
        const Sample& s = *Machine->samples->sample[static_cast<size_t>(b / 2)];
        chip.sample_mode = 1;
        if (s.data8())
            mixer_channel_play_8bit(sample_channel, s.data8(), s.length, s.frequency, 0);
        else if (s.data16())
            mixer_channel_play_16bit(sample_channel, s.data16(), s.length, s.frequency, 0);
        return;
    }
    chip.sample_mode = 0;
    stream_catch_up_now();
    chip.address = ((rom_at(b) << 8) | rom_at(b + 1)) & chip.address_mask;
    logerror("VLM5030 %02X start adr=%04X\n", b, chip.address);
    // Zero counts make the next stream update fetch a frame before its first sample.
    chip.sample_count = chip.frame_count = 0;
    chip.phase = PH_RUN;
}

// Only a rising edge while BSY is high does anything: it silences the recording or finishes the
// samples due, then drops BSY.
void VLM5030_reset_line_w(int32_t level) {
    const uint8_t rst = level ? 1 : 0;
    if (rst == chip.pin_rst) return;
    chip.pin_rst = rst;
    if (!rst || !chip.pin_bsy) return;
    if (chip.sample_mode) {
        if (sample_channel >= 0) mixer_channel_stop(sample_channel);
    } else {
        stream_catch_up_now();
    }
    chip.phase = PH_RESET;
    chip.pin_bsy = 0;
}

void VLM5030_vcu_line_w(int32_t) {}

void VLM5030_catch_up() {
    if (!chip.sample_mode) {
        // In sample mode the mixer tells when the phrase is over. The ST test keeps BSY high while
        // the next phrase is being set up, since sample_mode still describes the previous one.
        stream_catch_up_now();
    } else if (!chip.pin_st && chip.pin_bsy && (sample_channel < 0 || !mixer_channel_is_playing(sample_channel))) {
        chip.pin_bsy = 0;
    }
}

int32_t VLM5030_busy_line_r() {
    // BSY falls inside the stream update, so the stream has to be brought up to date before the
    // pin is read.
    VLM5030_catch_up();
    return chip.pin_bsy;
}

void VLM5030_set_rom(const uint8_t* rom) {
    // Computed in 64 bits so that adding offset and window cannot overflow. The mask stays as set
    // at start, so every bank has the same size.
    const int64_t window = static_cast<int64_t>(chip.address_mask) + 1;
    if (!rom || !region_base || rom < region_base || rom - region_base + window > region_size) {
        logerror("VLM5030: speech ROM window outside its region refused\n");
        return;
    }
    chip.rom = rom;
}
