// Sega G80 vector sound.
//
// The speech board takes a sample number at port 0x38 (bit 7 set, number
// plus one in bits 0-6) and queues it in 16 slots; once a frame the next
// queued sample starts on channel 0 when that channel is idle, and port 0x3F
// reports bit 0 while it plays. The effect ports start, loop and stop
// samples from the level of their bits at each write (low = active), so a
// sample restarts at every write that keeps its bit active. Star Trek and
// Tac/Scan decode whole values instead.
#include "boardsound/sega.h"

#include "core/errorlog.h"
#include "core/machine.h"

namespace {

// A sample number is a position in this list counted from the entry after the starred one:
// sf01.wav is 0 and sfury1.wav is 21, the number spacfury_sound_port1_w starts for bit 0. The port
// handlers use bare numbers, so inserting or removing a name shifts the sounds behind it.
const char* spacfury_sample_names[] = {
    "*spacfury", "sf01.wav", "sf02.wav", "sf03.wav", "sf04.wav", "sf05.wav", "sf06.wav", "sf07.wav",
    "sf08.wav", "sf09.wav", "sf0a.wav", "sf0b.wav", "sf0c.wav", "sf0d.wav", "sf0e.wav", "sf0f.wav",
    "sf10.wav", "sf11.wav", "sf12.wav", "sf13.wav", "sf14.wav", "sf15.wav", "sfury1.wav", "sfury2.wav",
    "sfury3.wav", "sfury4.wav", "sfury5.wav", "sfury6.wav", "sfury7.wav", "sfury8.wav", "sfury9.wav",
    "sfury10.wav", nullptr
};
const char* zektor_sample_names[] = {
    "*zektor", "zk01.wav", "zk02.wav", "zk03.wav", "zk04.wav", "zk05.wav", "zk06.wav", "zk07.wav",
    "zk08.wav", "zk09.wav", "zk0a.wav", "zk0b.wav", "zk0c.wav", "zk0d.wav", "zk0e.wav", "zk0f.wav",
    "zk10.wav", "zk11.wav", "zk12.wav", "zk13.wav", "elim1.wav", "elim2.wav", "elim3.wav", "elim4.wav",
    "elim5.wav", "elim6.wav", "elim7.wav", "elim8.wav", "elim9.wav", "elim10.wav", "elim11.wav", nullptr
};
const char* tacscan_sample_names[] = {
    "*tacscan", "01.wav", "02.wav", "03.wav", "plaser.wav", "pexpl.wav", "pship.wav", "tunnelh.wav",
    "sthrust.wav", "slaser.wav", "sexpl.wav", "eshot.wav", "eexpl.wav", "tunnelw.wav", "flight1.wav",
    "flight2.wav", "flight3.wav", "flight4.wav", "flight5.wav", "formatn.wav", "warp.wav", "credit.wav",
    "1up.wav", nullptr
};
const char* elim2_sample_names[] = {
    "*elim2", "elim1.wav", "elim2.wav", "elim3.wav", "elim4.wav", "elim5.wav", "elim6.wav", "elim7.wav",
    "elim8.wav", "elim9.wav", "elim10.wav", "elim11.wav", "elim12.wav", nullptr
};
// The speech clips fill numbers 0 to 22, so trek1.wav is 23, the lowest number in
// startrek_sound_w's table.
const char* startrek_sample_names[] = {
    "*startrek", "st01.wav", "st02.wav", "st03.wav", "st04.wav", "st05.wav", "st06.wav", "st07.wav",
    "st08.wav", "st09.wav", "st0a.wav", "st0b.wav", "st0c.wav", "st0d.wav", "st0e.wav", "st0f.wav",
    "st10.wav", "st11.wav", "st12.wav", "st13.wav", "st14.wav", "st15.wav", "st16.wav", "st17.wav",
    "trek1.wav", "trek2.wav", "trek3.wav", "trek4.wav", "trek5.wav", "trek6.wav", "trek7.wav", "trek8.wav",
    "trek9.wav", "trek10.wav", "trek11.wav", "trek12.wav", "trek13.wav", "trek14.wav", "trek15.wav",
    "trek16.wav", "trek17.wav", "trek18.wav", "trek19.wav", "trek20.wav", "trek21.wav", "trek22.wav",
    "trek23.wav", "trek24.wav", "trek25.wav", "trek26.wav", "trek27.wav", "trek28.wav", nullptr
};

constexpr int QUEUE_SIZE = 16;
// A free slot holds -1 because 0 is a valid sample number. Static storage begins as zeros, which
// would read as sixteen requests for sample 0, so sega_speech_start has to run before the first
// update.
int speech_queue[QUEUE_SIZE];
int queue_read = 0;
// Set while Tac/Scan's looped hum should be running; tacscan_sound_update acts on it.
int ship_hum = 0;

// False for a missing set, a number outside the set or an empty entry. The sign test comes before
// the cast to size_t, which would turn a negative number into a huge one.
bool set_holds(int n) {
    const SampleSet* set = Machine->samples;
    return set && n >= 0 && n < set->total && static_cast<size_t>(n) < set->sample.size() && set->sample[n];
}

void start_once(int channel, int sample) { sample_start(channel, sample, 0); }

void restart(int channel, int sample) {
    if (sample_playing(channel)) sample_stop(channel);
    start_once(channel, sample);
}

// Eliminator's first port, with its sample numbers moved by `base`
// (Zektor's copies of the same sounds start at 19).
void elim_port1(uint32_t data, int base) {
    // Channel 0 is also the channel the speech queue watches, so sega_speech_update holds its next
    // clip back while this sample plays.
    if (!(data & 0x02)) start_once(0, base + 0);
    // Bits 2, 3 and 4 share channel 1 and are tested in turn, so with several low the last start
    // wins the order: 0xE3 asks for base + 10, then base + 9, then base + 8.
    if (!(data & 0x04)) start_once(1, base + 10);
    if (!(data & 0x08)) start_once(1, base + 9);
    if (!(data & 0x10)) start_once(1, base + 8);
    if (!(data & 0x20)) restart(2, base + 1);
    // Bits 6 and 7 drive one sound, and either of them low is enough to restart it.
    if ((data & 0xC0) != 0xC0) restart(3, base + 5);
}

void elim_port2(uint32_t data, int base) {
    // One low bit among the lowest four starts the sound, and channel 4 is stopped when all four
    // are high.
    if ((data & 0x0F) != 0x0F)
        start_once(4, base + 6);
    else
        sample_stop(4);
    if (!(data & 0x10)) start_once(5, base + 2);
    if (!(data & 0x20)) start_once(6, base + 3);
    if (!(data & 0x40)) start_once(7, base + 7);
    if (!(data & 0x80)) start_once(7, base + 4);
}

}  // namespace

// The leading number has to cover the highest channel the handlers use: Space Fury reaches channel
// 8 and Eliminator channel 7, hence 9 and 8.
const SamplesConfig spacfury_samples_interface = {9, 25, spacfury_sample_names};
const SamplesConfig zektor_samples_interface = {12, 25, zektor_sample_names};
const SamplesConfig tacscan_samples_interface = {12, 25, tacscan_sample_names};
const SamplesConfig elim2_samples_interface = {8, 25, elim2_sample_names};
const SamplesConfig startrek_samples_interface = {10, 25, startrek_sample_names};
const CustomConfig sega_speech_interface = {sega_speech_start, nullptr, sega_speech_update};
const CustomConfig tacscan_custom_interface = {tacscan_sound_start, nullptr, tacscan_sound_update};

int32_t sega_speech_start(const SoundSlot*) {
    for (int& e : speech_queue) e = -1;
    queue_read = 0;
    return 0;
}

// The number is sent plus one, so 0x81 queues sample 0 and 0x80 is ignored. A number the set
// doesn't hold is dropped here, which keeps a silent entry from taking up a slot.
void sega_speech_w(uint32_t, uint32_t data) {
    const int n = static_cast<int>(data & 0x7F);
    if (!(data & 0x80) || n == 0 || !set_holds(n - 1)) return;
    for (int i = 0; i < QUEUE_SIZE; i++) {
        // Waiting requests form one run starting at queue_read, so the first free slot found from
        // there is the tail and order is kept. With queue_read at 14 and slots 14 and 15 taken,
        // the search wraps to slot 0.
        int& e = speech_queue[(queue_read + i) % QUEUE_SIZE];
        if (e == -1) {
            e = n - 1;
            return;
        }
    }
    logerror("*** Queue overflow! queuePtr: %02d\n", queue_read);
}

void sega_speech_update() {
    int& e = speech_queue[queue_read];
    if (sample_playing(0) || e == -1) return;
    // `e` refers to the slot itself, so the sample has to be started before the slot is marked
    // free.
    start_once(0, e);
    e = -1;
    queue_read = (queue_read + 1) % QUEUE_SIZE;
}

// Bit 7 reads as set in both cases. Requests still queued don't show: between the end of one clip
// and the next update this returns 0x80 even when sega_speech_waiting is above zero.
uint32_t sega_speech_status_r(uint32_t) { return sample_playing(0) ? 0x81 : 0x80; }

int sega_speech_waiting() {
    int n = 0;
    for (int e : speech_queue) n += e != -1;
    return n;
}

void spacfury_sound_port1_w(uint32_t, uint32_t data) {
    if (!(data & 0x01)) start_once(1, 21);
    // Bits 1 and 2 are looped sounds. The idle check lets repeated writes with the bit low leave
    // the loop running instead of starting it over; a high bit ends it.
    if (data & 0x02)
        sample_stop(2);
    else if (!sample_playing(2))
        sample_start(2, 22, 1);
    if (data & 0x04)
        sample_stop(3);
    else if (!sample_playing(3))
        sample_start(3, 25, 1);
    if (!(data & 0x40)) start_once(4, 29);
    if (!(data & 0x80)) start_once(4, 30);
}

void spacfury_sound_port2_w(uint32_t, uint32_t data) {
    if (!Machine->samples) return;
    if (!(data & 0x01)) start_once(5, 23);
    if (!(data & 0x02)) restart(6, 24);
    // Bits 2, 3 and 4 share channel 7 with bit 4 tested last, so 0xE3 ends by starting sample 26.
    if (!(data & 0x04)) start_once(7, 27);
    if (!(data & 0x08)) start_once(7, 27);
    if (!(data & 0x10)) start_once(7, 26);
    if (!(data & 0x20)) start_once(8, 28);
}

void elim2_sound_port1_w(uint32_t, uint32_t data) { elim_port1(data, 0); }
void elim2_sound_port2_w(uint32_t, uint32_t data) { elim_port2(data, 0); }
// Base 19 skips the 19 speech clips at the head of Zektor's list: bit 1 starts sample 19,
// elim1.wav, and bit 2 sample 29, elim11.wav.
void zektor_sound_port1_w(uint32_t, uint32_t data) { elim_port1(data, 19); }
void zektor_sound_port2_w(uint32_t, uint32_t data) { elim_port2(data, 19); }

void startrek_sound_w(uint32_t, uint32_t data) {
    struct Cue {
        uint8_t value, channel, sample;
    };
    // Columns are value, channel, sample, unlike Tac/Scan's table, which puts the sample before
    // the channel. Value 8 starts sample 23 on channel 1; unlisted values do nothing. Channel 0 is
    // left to speech.
    static constexpr Cue cues[] = {
        {4, 3, 42},  {6, 3, 43},  {8, 1, 23},  {10, 1, 24}, {12, 4, 44}, {14, 1, 25}, {16, 2, 26},
        {17, 1, 33}, {18, 2, 27}, {20, 2, 28}, {22, 2, 29}, {24, 4, 45}, {25, 4, 46}, {26, 2, 30},
        {28, 1, 31}, {30, 1, 32}, {34, 2, 34}, {36, 3, 35}, {37, 3, 36}, {38, 1, 37}, {39, 1, 38},
        {40, 1, 39}, {41, 1, 40}, {42, 1, 50}, {43, 1, 49}, {44, 5, 47}, {45, 5, 48}, {46, 2, 41},
    };
    for (const Cue& c : cues)
        if (c.value == data) start_once(c.channel, c.sample);
}

int32_t tacscan_sound_start(const SoundSlot*) {
    ship_hum = 0;
    return 0;
}

// Finds the one range that holds the value, stops that range's channel and starts its sample. The
// ranges don't overlap, so the first match is the whole answer: 97, 98 and 99 all play sample 10
// on channel 4.
void tacscan_sound_w(uint32_t, uint32_t data) {
    struct Cue {
        uint8_t first, last, sample, channel;
    };
    static constexpr Cue cues[] = {
        {9, 9, 12, 1},   {11, 11, 18, 7}, {16, 16, 2, 5},  {24, 24, 3, 1},   {28, 28, 20, 9},  {32, 32, 4, 1},
        {40, 40, 5, 1},  {44, 44, 21, 8}, {54, 54, 13, 8}, {55, 55, 19, 8},  {59, 59, 14, 8},  {61, 61, 15, 8},
        {62, 62, 16, 8}, {63, 63, 17, 8}, {64, 64, 0, 5},  {72, 72, 6, 2},   {80, 80, 7, 3},   {81, 81, 8, 3},
        {84, 84, 9, 3},  {97, 99, 10, 4}, {108, 110, 11, 2},
    };
    for (const Cue& c : cues) {
        if (data < c.first || data > c.last) continue;
        sample_stop(c.channel);
        // Value 16 ends the hum. The flag must be cleared as well as the channel stopped, or
        // tacscan_sound_update would loop sample 1 again once sample 2 had finished on channel 5.
        if (data == 16) {
            sample_stop(3);
            ship_hum = 0;
        }
        if (data == 64) ship_hum = 1;
        start_once(c.channel, c.sample);
        return;
    }
}

// Value 64 plays sample 0 on channel 5 and sets the flag; when that sample ends, the channel is
// idle and the loop of sample 1 takes over. While the loop plays, the idle test keeps it from
// being restarted.
void tacscan_sound_update() {
    if (ship_hum && !sample_playing(5)) sample_start(5, 1, 1);
}
