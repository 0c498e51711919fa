// Namco System 86 board logic (see namcos86.h).
#include "boardlogic/namcos86.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "boardlogic/namco_mculink.h"
#include "boardvideo/namcos86.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"

// Runs the board around two M6809s: one gated interrupt per CPU, 8 KB ROM banks, shared RAM and
// dip switches, and two sample voices. The sound start unpacks the whole voice ROM into one flat
// sample set and records how many samples each 64 KB bank gave. A select write later uses those
// counts to turn its bank and number into an index in that set, and a play write starts it.
// Interrupt gates, bank pointers and the shared RAM pointer come from the machine init, while the
// tile ROMs are rearranged in place by the game init.
uint8_t* namcos86_shared_ram = nullptr;

namespace {

constexpr int MAX_VOICE_BANKS = 6;

// One gate per CPU: raising the interrupt closes it, and that CPU's enable write opens it again.
int32_t irq_allowed[2] = {1, 1};
// Index into the flat sample set, or -1 for nothing selected.
int32_t voice_sample[2] = {-1, -1};
// Samples per 64 KB bank, set at sound start; voice_select sums them, so they must match the order
// in which the set was filled.
int32_t bank_count[MAX_VOICE_BANKS] = {};
int32_t decode_mode = 0;

uint16_t be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// The top bits pick the bank and the rest a number counted from 1. In mode 0, 0x43 is bank 1,
// number 3; if bank 0 holds 10 samples the index is 10 + 3 - 1 = 12. Nothing sounds until
// voice_play.
void voice_select(int voice, uint32_t data) {
    logerror("Voice %d mode: %d select: %02x\n", voice, decode_mode, data & 0xFF);
    const uint32_t s = data & 0xFF;
    if (s == 0) {
        sample_stop(voice);
        voice_sample[voice] = -1;
        return;
    }
    const uint32_t group = decode_mode ? s >> 5 : s >> 6;
    const int32_t n = static_cast<int32_t>(decode_mode ? s & 0x1F : s & 0x3F);
    int32_t number = n;
    // Mode 1 has three bank bits, so group can reach 7; the second test keeps the sum inside
    // bank_count.
    for (uint32_t g = 0; g < group && g < MAX_VOICE_BANKS; g++) number += bank_count[g];
    voice_sample[voice] = number - 1;
}

// With nothing selected, a play write silences the voice instead of starting a sample.
void voice_play(int voice) {
    if (voice_sample[voice] < 0)
        sample_stop(voice);
    else
        sample_start(voice, voice_sample[voice], 0);
}

// Points `bank` at the 8 KB at `at` of `region`, when the region holds them.
void bank_8k(int32_t bank, uint32_t region, int32_t at) {
    uint8_t* base = memory_region_base(region);
    // A bank number past the region leaves the previous bank in place, so the CPU keeps a valid
    // pointer.
    if (base && at + 0x2000 <= memory_region_size(region)) set_memory_bank(bank, base + at);
}

// Runs through one sample of the voice ROM from `start` (none when negative)
// to its 0xFF end or the region's end, handing each output value to `put`:
// a byte is a value (less 128), 0 n repeats the previous value n + 1 times.
template <typename Put>
void walk_sample(const uint8_t* rom, int32_t length, int32_t start, int8_t& previous, Put put) {
    // The 0xFF test sees only value and marker bytes; a run's count byte is stepped over below, so
    // a count of 0xFF does not end the sample. Bytes 90 00 02 FF (hex) give 16 four times.
    for (int32_t p = start; start >= 0 && p < length && rom[p] != 0xFF; p++) {
        if (rom[p] == 0) {
            // A run marker in the region's last byte has no count to read.
            if (++p >= length) break;
            for (int r = 0; r <= rom[p]; r++) put(previous);
        } else {
            previous = static_cast<int8_t>(rom[p] - 128);
            put(previous);
        }
    }
}

// Unpacks a tile region so that its three planes lie at 0, S/2 and S.
void unpack_tiles(uint32_t region) {
    uint8_t* rom = memory_region_base(region);
    const int32_t length = memory_region_size(region);
    if (!rom || length < 3) return;
    // S in the comment above: the packed first two thirds. The last third is only inverted.
    const int32_t size = length * 2 / 3;
    // The output overwrites bytes still to be read, so the packed part is copied first; without
    // memory for it the region stays as loaded.
    std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
    if (!copy) return;
    std::memcpy(copy.get(), rom, static_cast<size_t>(size));
    for (int32_t i = 0; i < size / 2; i++) {
        const uint8_t a = copy[static_cast<size_t>(2 * i)], b = copy[static_cast<size_t>(2 * i + 1)];
        // Low nibbles go to the first half, high nibbles to the second: the pair 0x12, 0x34
        // becomes 0x24 here and 0x13 at S/2.
        rom[i] = static_cast<uint8_t>((a << 4) | (b & 0x0F));
        rom[size / 2 + i] = static_cast<uint8_t>((a & 0xF0) | (b >> 4));
    }
    for (int32_t i = size; i < length; i++) rom[i] = static_cast<uint8_t>(~rom[i]);
}

}  // namespace

// However often this is called, one interrupt is raised per enable write; calls while the gate is
// closed raise none.
int32_t namcos86_cpu0_interrupt() {
    if (!irq_allowed[0]) return interrupt_gen_none();
    irq_allowed[0] = 0;
    return interrupt_gen_irq();
}
int32_t namcos86_cpu1_interrupt() {
    if (!irq_allowed[1]) return interrupt_gen_none();
    irq_allowed[1] = 0;
    return interrupt_gen_irq();
}
void namcos86_cpu0_irq_enable_w(uint32_t, uint32_t) { irq_allowed[0] = 1; }
void namcos86_cpu1_irq_enable_w(uint32_t, uint32_t) { irq_allowed[1] = 1; }

void namcos86_machine_init() {
    bank_8k(1, MEMREGION_CPU1, 0x10000);
    // The sub CPU's bank starts at its first bank rather than unset.
    bank_8k(2, MEMREGION_CPU2, 0x10000);
    uint8_t* cpu1 = memory_region_base(MEMREGION_CPU1);
    // Points into the main CPU's own region, so the CPU and the link functions work on the same
    // bytes.
    namcos86_shared_ram = cpu1 ? cpu1 + 0x4000 : nullptr;
    irq_allowed[0] = irq_allowed[1] = 1;
    voice_sample[0] = voice_sample[1] = -1;
}

// Shares bank 1 with namcos86_cpu0_bank_w, but takes its 8 KB from the user region: data 0x05
// selects offset 0xA000.
void namcos86_rom_bank_w(uint32_t, uint32_t data) {
    bank_8k(1, MEMREGION_USER1, static_cast<int32_t>(data & 0x1F) * 0x2000);
}

void namcos86_cpu0_bank_w(uint32_t, uint32_t data) {
    // When the user region exists, bank 1 belongs to namcos86_rom_bank_w, and this write must not
    // move it.
    if (memory_region_base(MEMREGION_USER1)) return;
    bank_8k(1, MEMREGION_CPU1, 0x10000 + static_cast<int32_t>(data & 3) * 0x2000);
}

void namcos86_cpu1_bank_w(uint32_t, uint32_t data) {
    bank_8k(2, MEMREGION_CPU2, 0x10000 + static_cast<int32_t>(data & 3) * 0x2000);
}

uint32_t namcos86_shared_ram_r(uint32_t offset) {
    return namco_mculink_read(namcos86_shared_ram, offset);
}
void namcos86_shared_ram_w(uint32_t offset, uint32_t data) {
    namco_mculink_write(namcos86_shared_ram, offset, data);
}

namespace {
// Gathers every second bit from `first` on, port 2 into bits 4-7 and port 3 into bits 0-3, then
// inverts them. With first 0, port 2 = 0x01 and port 3 = 0 the result is 0xEF.
uint32_t dsw_bits(int first) {
    const uint32_t a = read_input_port(2), b = read_input_port(3);
    uint32_t v = 0;
    for (int k = 0; k < 4; k++) v |= ((a >> (first + 2 * k)) & 1) << (4 + k);
    for (int k = 0; k < 4; k++) v |= ((b >> (first + 2 * k)) & 1) << k;
    return ~v & 0xFF;
}
}  // namespace

// Bit 7 of the result is dip A bit 6, down to bit 0 = dip B bit 0.
uint32_t namcos86_dsw0_r(uint32_t) { return dsw_bits(0); }
uint32_t namcos86_dsw1_r(uint32_t) { return dsw_bits(1); }

// The voice ROM: offset tables at the start of every 64 KB bank, then the
// sample data (see walk_sample). Everything is bounded by the region.
int32_t namcos86_pcm_start(const SoundSlot*) {
    // Cleared before any early return, so a start without a voice ROM or memory leaves no old
    // counts or selections behind.
    for (int32_t& c : bank_count) c = 0;
    decode_mode = 0;
    voice_sample[0] = voice_sample[1] = -1;
    const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    const int32_t length = memory_region_size(MEMREGION_SOUND1);
    if (!rom || length <= 0) return 0;
    decode_mode = length == 0x80000 ? 1 : 0;
    logerror("pcm decode mode:%d\n", decode_mode);
    const int banks = decode_mode ? 6 : 4;
    int32_t total = 0;
    for (int k = 0; k < banks; k++) {
        const int32_t at = k * 0x10000;
        // The table's first entry points just past the table, and entries are two bytes, so half
        // of it is the count: 0x0040 means 32 samples.
        bank_count[k] = at + 2 <= length ? be16(rom + at) >> 1 : 0;
        logerror("rt_totalsamples[%d]:%d\n", k, bank_count[k]);
        total += bank_count[k];
    }
    std::unique_ptr<SampleSet> set(new (std::nothrow) SampleSet);
    if (!set) return 1;
    set->total = total;
    set->sample.resize(static_cast<size_t>(total));
    // Runs on across the banks, giving the flat numbering that voice_select computes.
    int32_t j = 0;
    int8_t previous = 0;  // carries from one sample to the next
    for (int k = 0; k < banks; k++) {
        const int32_t bank = k * 0x10000;
        for (int32_t e = 0; e < bank_count[k]; e++, j++) {
            // Stays -1 when the table entry lies past the ROM; walk_sample then yields nothing and
            // the sample is empty, but it keeps its index.
            int32_t start = -1;
            if (bank + 2 * e + 2 <= length) start = bank + be16(rom + bank + 2 * e);
            // Count first (on a copy of the carried value), then decode.
            int32_t count = 0;
            // Counting must not advance `previous`: a sample that opens with a run repeats the
            // carried value, and the decoding pass has to start from the same one.
            int8_t carried = previous;
            walk_sample(rom, length, start, carried, [&count](int8_t) { count++; });
            std::unique_ptr<Sample> s(new (std::nothrow) Sample);
            if (!s) return 1;
            s->length = count;
            s->frequency = 6000;
            s->resolution = 8;
            s->samples8.reset(new (std::nothrow) int8_t[static_cast<size_t>(count > 0 ? count : 1)]);
            if (!s->samples8) return 1;
            int8_t* out = s->samples8.get();
            // Writes exactly `count` values, since both passes walk the same bytes; a change to
            // one pass must be made to the other.
            walk_sample(rom, length, start, previous, [&out](int8_t v) { *out++ = v; });
            set->sample[static_cast<size_t>(j)] = std::move(s);
        }
    }
    // The old set is freed only once the new one is complete, so a failed allocation above leaves
    // Machine->samples untouched. Ownership then passes to Machine.
    sample_set_free(Machine->samples);
    Machine->samples = set.release();
    return 0;
}

void namcos86_voice0_select_w(uint32_t, uint32_t data) { voice_select(0, data); }
void namcos86_voice1_select_w(uint32_t, uint32_t data) { voice_select(1, data); }
void namcos86_voice0_play_w(uint32_t, uint32_t) { voice_play(0); }
void namcos86_voice1_play_w(uint32_t, uint32_t) { voice_play(1); }

int32_t namcos86_pcm_mode() { return decode_mode; }
int32_t namcos86_bank_count(int bank) { return bank >= 0 && bank < MAX_VOICE_BANKS ? bank_count[bank] : 0; }
int32_t namcos86_voice_sample(int voice) { return voice == 0 || voice == 1 ? voice_sample[voice] : -1; }

// Not repeatable: a second run on the same loaded regions would shuffle the nibbles again and undo
// the inversion.
void namcos86_init() {
    unpack_tiles(MEMREGION_GFX1);
    unpack_tiles(MEMREGION_GFX2);
}

// Stores the byte in video RAM first, since this handler takes over that address, then on a value
// of 2 halts the writing CPU until its next interrupt.
void roishtar_cpu1_wait_w(uint32_t, uint32_t data) {
    namcos86_videoram1_w(0x1E24, data);
    if ((data & 0xFF) == 2) suspend_active_cpu_until_interrupt();
}

void roishtar_init() {
    // CPU index 1 is the sub CPU; its address 0x7E24 is offset 0x1E24 in the video RAM handler.
    install_new_write_handler(1, 0x7E24, 0x7E24, roishtar_cpu1_wait_w);
    namcos86_init();
}
