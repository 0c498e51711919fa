// Sound of the Sega G80 raster boards.
//
// The sample ports walk a table of one entry per data bit: a clear bit is
// active and starts its sample (at every write, or only on an idle channel),
// a set bit may stop it. On Astro Blaster, port 0x3E with bit 5 set stops
// every channel of both ports, and bit 7 clear turns the first four invader
// sounds into their w-variants. Astro Blaster's speech board queues up to
// ten sample requests and plays them one at a time on channel 11.
//
// Monster Bash: the main CPU writes an 8255: port A plays a note of the
// TMS36XX (with voices picked by the voice PROM), port B two samples, port C
// a 4-bit command whose bit 3 clear interrupts the N7751. The N7751 sets a
// 13-bit speech ROM address through its expander ports, reads the ROM over
// its bus and writes the DAC through port 1; bit 7 of its port 2 is the busy
// flag the main CPU reads at port 0x0E.
//
// Sindbad Mystery: a command goes through a latch with an NMI to the sound
// Z80, and the main CPU waits 50 microseconds for it to be taken.
#include "boardsound/segar.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"

namespace {

const char* astrob_sample_names[] = {
    "*astrob", "invadr1.wav", "winvadr1.wav", "invadr2.wav", "winvadr2.wav", "invadr3.wav", "winvadr3.wav",
    "invadr4.wav", "winvadr4.wav", "asteroid.wav", "refuel.wav", "pbullet.wav", "ebullet.wav",
    "eexplode.wav", "pexplode.wav", "deedle.wav", "sonar.wav", "01.wav", "02.wav", "03.wav", "04.wav",
    "05.wav", "06.wav", "07.wav", "08.wav", "09.wav", "0a.wav", "0b.wav", "0c.wav", "0d.wav", "0e.wav",
    "0f.wav", "10.wav", "11.wav", "12.wav", "13.wav", "14.wav", "15.wav", "16.wav", "17.wav", "18.wav",
    "19.wav", "1a.wav", "1b.wav", "1c.wav", "1d.wav", "1e.wav", "1f.wav", "20.wav", "22.wav", "23.wav",
    nullptr
};
const char* segar_005_sample_names[] = {nullptr};
const char* spaceod_sample_names[] = {"fire.wav",  "bomb.wav",    "eexplode.wav", "pexplode.wav",
                                      "warp.wav",  "birth.wav",   "scoreup.wav",  "ssound.wav",
                                      "accel.wav", "damaged.wav", "erocket.wav",  nullptr};
const char* monsterb_sample_names[] = {"zap.wav", "jumpdown.wav", nullptr};

struct SampleBit {
    int channel;  // -1: no entry
    int sample;
    bool looped, stop_when_inactive, restart;
};
constexpr SampleBit NONE = {-1, 0, false, false, false};
constexpr SampleBit once(int channel, int sample) { return {channel, sample, false, false, true}; }

constexpr SampleBit astrob_table[2][8] = {
    {{0, 0, true, true, true}, {1, 2, true, true, true}, {2, 4, true, true, true}, {3, 6, true, true, true},
     {4, 8, true, true, true}, NONE, {5, 9, false, true, false}, NONE},
    {once(6, 10), once(7, 11), once(8, 12), once(8, 13), NONE, NONE, once(9, 14), once(10, 15)},
};
constexpr SampleBit spaceod_table[2][8] = {
    {NONE, NONE, once(1, 2), NONE, once(2, 8), once(3, 10), once(4, 1), once(5, 3)},
    {once(6, 0), once(7, 6), NONE, once(8, 4), NONE, NONE, once(9, 5), once(10, 9)},
};

constexpr int QUEUE_SIZE = 10;
int speech_queue[QUEUE_SIZE];
int queue_read = 0;

// Monster Bash's sound registers.
uint8_t command = 0, busy = 0, p2_bit7 = 0;
uint32_t rom_address = 0;

void walk_table(const SampleBit (&table)[2][8], uint32_t offset, uint32_t data, bool astrob) {
    const int p = static_cast<int>(offset & 1);
    if (astrob && p == 0 && (data & 0x20)) {
        for (const auto& port : table)
            for (const SampleBit& e : port)
                if (e.channel >= 0) sample_stop(e.channel);
        return;
    }
    for (int i = 0; i < 8; i++) {
        const SampleBit& e = table[p][i];
        if (e.channel < 0) continue;
        if (data & (1u << i)) {
            if (e.stop_when_inactive && sample_playing(e.channel)) sample_stop(e.channel);
            continue;
        }
        int n = e.sample;
        if (astrob && p == 0 && !(data & 0x80) && n <= 6) n++;
        if (e.restart || !sample_playing(e.channel)) sample_start(e.channel, n, e.looped ? 1 : 0);
    }
}

uint8_t reversed(uint32_t d) {
    uint8_t r = 0;
    for (int i = 0; i < 8; i++)
        if (d & (1u << i)) r |= static_cast<uint8_t>(0x80 >> i);
    return r;
}

}  // namespace

const SamplesConfig astrob_samples_interface = {12, 25, astrob_sample_names};
const SamplesConfig segar_005_samples_interface = {12, 25, segar_005_sample_names};
const SamplesConfig spaceod_samples_interface = {12, 25, spaceod_sample_names};
const SamplesConfig monsterb_samples_interface = {2, 25, monsterb_sample_names};
const CustomConfig astrob_speech_interface = {astrob_speech_start, nullptr, astrob_speech_update};
const TMS36XXConfig monsterb_tms3617_interface = {1, {50}, {17}, {247}, {{0.5, 0.5, 0.5, 0.5, 0.5, 0.5}}, {0}};
const DACConfig monsterb_dac_interface = {1, {100}};
const SN76496Config sindbadm_sn76496_interface = {2, {4000000, 2000000}, {100, 100}};

void segar_sound_reset() {
    for (int& e : speech_queue) e = -1;
    queue_read = 0;
    command = busy = p2_bit7 = 0;
    rom_address = 0;
}

// ---------------------------------------------------------------------------
// Astro Blaster and Space Odyssey

int32_t astrob_speech_start(const SoundSlot*) {
    for (int& e : speech_queue) e = -1;
    queue_read = 0;
    return 0;
}

void astrob_queue_speech(int sample) {
    for (int i = 0; i < QUEUE_SIZE; i++) {
        int& e = speech_queue[(queue_read + i) % QUEUE_SIZE];
        if (e == -1) {
            e = sample;
            return;
        }
    }
    logerror("*** Speech queue overflow!\n");
}

void astrob_speech_w(uint32_t, uint32_t data) {
    if (!Machine->samples) return;
    data &= 0xFF;
    if (data >= 1 && data <= 32)
        astrob_queue_speech(static_cast<int>(data) + 15);
    else if (data == 34)
        astrob_queue_speech(48);
    else if (data == 35)
        astrob_queue_speech(49);
}

void astrob_speech_update() {
    const SampleSet* set = Machine->samples;
    if (!set) return;
    int& e = speech_queue[queue_read];
    if (e == -1 || sample_playing(11)) return;
    if (e < set->total && static_cast<size_t>(e) < set->sample.size() && set->sample[e]) sample_start(11, e, 0);
    e = -1;
    queue_read = (queue_read + 1) % QUEUE_SIZE;
}

int astrob_speech_waiting() {
    int n = 0;
    for (int e : speech_queue) n += e != -1;
    return n;
}

void astrob_audio_ports_w(uint32_t offset, uint32_t data) { walk_table(astrob_table, offset, data & 0xFF, true); }
void spaceod_audio_ports_w(uint32_t offset, uint32_t data) { walk_table(spaceod_table, offset, data & 0xFF, false); }

// ---------------------------------------------------------------------------
// Monster Bash

void monsterb_audio_8255_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    switch (offset & 3) {
        case 0: {
            TMS36XX_octave_note_w(0, 0, static_cast<int32_t>(data & 0x0F));
            const uint8_t* prom = memory_region_base(MEMREGION_SOUND2);
            const int32_t length = memory_region_size(MEMREGION_SOUND2);
            const uint32_t at = (data >> 4) & 0x0F;
            TMS36XX_enable_voices_w(0, prom && static_cast<int32_t>(at) < length ? prom[at] >> 2 : 0);
            break;
        }
        case 1:
            if (!(data & 0x01)) sample_start(0, 0, 0);
            if (!(data & 0x02)) sample_start(1, 1, 0);
            break;
        case 2:
            command = static_cast<uint8_t>(data & 0x0F);
            if (!(data & 0x08)) raise_cpu_interrupt(1, 1);
            break;
        default:
            if (data != 0x80) logerror("8255 Control Port Write = %02X\n", data);
            break;
    }
}

uint32_t monsterb_audio_busy_r(uint32_t) { return busy; }
uint32_t monsterb_n7751_t1_r(uint32_t) { return 0; }
uint32_t monsterb_n7751_p2_r(uint32_t) { return static_cast<uint32_t>((command & 7) << 4) | p2_bit7; }

void monsterb_n7751_p2_w(uint32_t, uint32_t data) {
    command = static_cast<uint8_t>((data & 0x70) >> 4);
    busy = static_cast<uint8_t>((data & 0x80) >> 3);
    p2_bit7 = static_cast<uint8_t>(data & 0x80);
}

void monsterb_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data & 0xFF)); }

void monsterb_rom_address0_w(uint32_t, uint32_t data) { rom_address = (rom_address & ~0x000Fu) | (data & 0x0F); }
void monsterb_rom_address1_w(uint32_t, uint32_t data) {
    rom_address = (rom_address & ~0x00F0u) | (data & 0x0F) << 4;
}
void monsterb_rom_address2_w(uint32_t, uint32_t data) {
    rom_address = (rom_address & ~0x0F00u) | (data & 0x0F) << 8;
}
void monsterb_rom_address3_w(uint32_t, uint32_t data) {
    if (data & 0x02)
        rom_address &= ~0x1000u;
    else
        rom_address |= 0x1000u;
}

uint32_t monsterb_sound_rom_r(uint32_t) {
    const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    return rom && static_cast<int32_t>(rom_address) < memory_region_size(MEMREGION_SOUND1) ? rom[rom_address] : 0xFF;
}

uint32_t monsterb_speech_address() { return rom_address; }

// ---------------------------------------------------------------------------
// Sindbad Mystery

void sindbadm_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, z80_core_ops.nmi_int_code);
    suspend_active_cpu_for_time(50e-6);
}

void sindbadm_sn76496_0_w(uint32_t, uint32_t data) { SN76496_data_0_w(0, reversed(data)); }
void sindbadm_sn76496_1_w(uint32_t, uint32_t data) { SN76496_data_1_w(0, reversed(data)); }
