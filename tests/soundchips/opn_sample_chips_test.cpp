// The YM2610/B, YM2608 and YM2612 in a machine's sound slot: timers and the
// interrupt through the scheduler, the register maps and status reads, the
// YM2610's unheard channels, the ADPCM end flags and their control, the
// rhythm voices, the YM2612 DAC and LFO, and the refusals of the starts.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/mixer.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/ay8910.h"
#include "soundchips/ym2608.h"
#include "soundchips/ym2610.h"
#include "soundchips/ym2612.h"

namespace {

std::vector<int32_t> irq_states;
void irq0(int32_t state) { irq_states.push_back(state); }

using WriteFn = int32_t (*)(int32_t chip, int32_t a, int32_t data);
using UpdateFn = void (*)(int32_t chip, int16_t** buffers, int32_t length);

class OpnChips : public SoundRig {
protected:
    YM2610Config ym2610{};
    YM2608Config ym2608{};
    YM2612Config ym2612{};
    WriteFn write = nullptr;
    UpdateFn update = nullptr;

    void TearDown() override {
        sound_system_stop();
        memory_region_free_all();
        SoundRig::TearDown();
    }

    void start_2610(int32_t type, int32_t count = 1) {
        irq_states.clear();
        ym2610.count = count;
        ym2610.clock = 8000000;
        for (int32_t i = 0; i < 2; i++) {
            ym2610.ssg_level[i] = 25;
            ym2610.fm_level_pair[i] = (100 << 16) | 100;
            ym2610.adpcma_region[i] = static_cast<int32_t>(MEMREGION_SOUND1);
            ym2610.deltat_region[i] = static_cast<int32_t>(MEMREGION_SOUND1);
        }
        ym2610.irq_handler[0] = irq0;
        drv.sound[0] = {type, &ym2610};
        write = YM2610_write;
        update = type == SOUND_YM2610 ? YM2610_stream_update : YM2610B_stream_update;
        start();
    }
    void start_2608() {
        irq_states.clear();
        ym2608.count = 1;
        ym2608.clock = 8000000;
        ym2608.ssg_level[0] = 25;
        ym2608.fm_level_pair[0] = (100 << 16) | 100;
        ym2608.irq_handler[0] = irq0;
        drv.sound[0] = {SOUND_YM2608, &ym2608};
        write = YM2608_write;
        update = YM2608_stream_update;
        start();
    }
    void start_2612() {
        irq_states.clear();
        ym2612.count = 1;
        ym2612.clock = 7670454;
        ym2612.level[0] = 100;
        ym2612.irq_handler[0] = irq0;
        drv.sound[0] = {SOUND_YM2612, &ym2612};
        write = YM2612_write;
        update = YM2612_stream_update;
        start();
    }

    // Port A (bank 0) or port B (bank 1).
    void reg(int32_t r, int32_t v, int32_t bank = 0) {
        write(0, bank * 2, r);
        write(0, bank * 2 + 1, v);
    }
    // Channel index c (0-5): algorithm 7, operator 4 heard at full level,
    // A4 at block 4.
    void voice(int32_t c) {
        const int32_t bank = c >= 3 ? 1 : 0, k = c % 3;
        for (int32_t slot = 0; slot < 4; slot++) {
            const int32_t off = k + 4 * slot;
            reg(0x30 + off, 0x01, bank);
            reg(0x40 + off, slot == 3 ? 0x00 : 0x7F, bank);
            reg(0x50 + off, 0x1F, bank);
            reg(0x80 + off, 0x0F, bank);
        }
        reg(0xB0 + k, 0x07, bank);
        reg(0xA4 + k, (4 << 3) | (1038 >> 8), bank);
        reg(0xA0 + k, 1038 & 0xFF, bank);
        reg(0x28, 0xF0 | k | (bank << 2));
    }
    struct Stereo {
        std::vector<int16_t> left, right;
    };
    Stereo render(int32_t n) {
        Stereo s{std::vector<int16_t>(static_cast<size_t>(n)), std::vector<int16_t>(static_cast<size_t>(n))};
        int16_t* b[2] = {s.left.data(), s.right.data()};
        update(0, b, n);
        return s;
    }
    static int32_t peak(const std::vector<int16_t>& v, size_t from = 0, size_t to = SIZE_MAX) {
        int32_t p = 0;
        for (size_t i = from; i < std::min(to, v.size()); i++) p = std::max(p, std::abs(static_cast<int32_t>(v[i])));
        return p;
    }
};

// Timer A of value 1023 and timer B of value 255 at 8 MHz (prescaler 144):
// flags and interrupts at 18 us and 288 us on every type.
TEST_F(OpnChips, TimersRaiseTheInterruptOnTheScheduler) {
    const struct {
        int32_t type;
        double clock;
    } types[] = {{SOUND_YM2610, 8000000}, {SOUND_YM2610B, 8000000}, {SOUND_YM2608, 8000000}, {SOUND_YM2612, 7670454}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        if (t.type == SOUND_YM2608)
            start_2608();
        else if (t.type == SOUND_YM2612)
            start_2612();
        else
            start_2610(t.type);
        for (int32_t timer = 0; timer < 2; timer++) {
            irq_states.clear();
            const double period = (timer ? 16 : 1) * 144.0 / t.clock;
            if (timer) reg(0x26, 255);
            else reg(0x24, 0xFF), reg(0x25, 0x03);
            const double t0 = timer_current_time();
            reg(0x27, timer ? 0x0A : 0x05);
            advance_to(t0 + period * 0.99);
            EXPECT_EQ(write == YM2612_write ? YM2612_read(0, 0) : write == YM2608_write ? YM2608_read(0, 0)
                                                                                       : YM2610_read(0, 0),
                      0);
            advance_to(t0 + period * 1.01);
            const int32_t status = write == YM2612_write   ? YM2612_read(0, 0)
                                   : write == YM2608_write ? YM2608_read(0, 0)
                                                           : YM2610_read(0, 0);
            EXPECT_EQ(status, timer ? 2 : 1);
            EXPECT_EQ(irq_states, std::vector<int32_t>{1});
            reg(0x27, 0x30);  // flags cleared, timers stopped
            EXPECT_EQ(irq_states, (std::vector<int32_t>{1, 0}));
        }
        sound_system_stop();
    }
}

// The YM2610 hears channel indices 1, 2, 4 and 5; the YM2610B all six.
TEST_F(OpnChips, Ym2610ChannelsZeroAndThreeAreUnheard) {
    for (int32_t type : {SOUND_YM2610, SOUND_YM2610B}) {
        start_2610(type);
        for (int32_t c = 0; c < 6; c++) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " channel " << c);
            sound_system_reset();
            voice(c);
            const Stereo s = render(2000);
            const bool heard = type == SOUND_YM2610B || (c != 0 && c != 3);
            EXPECT_EQ(peak(s.left) > 1000, heard);
            EXPECT_EQ(peak(s.right) > 1000, heard);
        }
        sound_system_stop();
    }
}

TEST_F(OpnChips, Ym2610ReadsAndEndFlags) {
    // Sample ROM: ADPCM-A and delta-T play from one region.
    ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, 0x400), 0);
    std::memset(memory_region_base(MEMREGION_SOUND1), 0x17, 0x400);
    start_2610(SOUND_YM2610);
    write(0, 0, 0xFF);
    EXPECT_EQ(YM2610_read(0, 1), 1);
    reg(0x07, 0x3E);  // an SSG register reads back
    write(0, 0, 0x07);
    EXPECT_EQ(YM2610_read(0, 1), 0x3E);
    write(0, 0, 0x40);
    EXPECT_EQ(YM2610_read(0, 1), 0);

    // ADPCM-A channel 2 over bytes 0-0xFF, and delta-T over 0x100-0x1FF.
    reg(0x12, 0x00, 1);
    reg(0x1A, 0x00, 1);
    reg(0x22, 0x00, 1);
    reg(0x2A, 0x00, 1);
    reg(0x01, 0x3F, 1);
    reg(0x0A, 0xDF, 1);
    reg(0x11, 0xC0);  // delta-T centre
    reg(0x12, 0x01);
    reg(0x13, 0x00);
    reg(0x14, 0x01);
    reg(0x15, 0x00);
    reg(0x19, 0x00);
    reg(0x1A, 0x80);
    reg(0x1B, 0xFF);
    reg(0x00, 0x04, 1);  // key on channel 2
    reg(0x10, 0x80);     // delta-T start
    const Stereo s = render(4000);
    EXPECT_GT(peak(s.left, 0, 100), 1000);
    EXPECT_EQ(YM2610_read(0, 2), 0x84);
    render(10);
    EXPECT_EQ(YM2610_read(0, 2), 0x84);  // kept until cleared
    reg(0x1C, 0xBF);
    EXPECT_EQ(YM2610_read(0, 2), 0);
    reg(0x00, 0x04, 1);
    reg(0x10, 0x80);
    render(4000);
    EXPECT_EQ(YM2610_read(0, 2), 0);  // disabled
    reg(0x1C, 0x00);
    reg(0x00, 0x04, 1);
    reg(0x10, 0x80);
    render(4000);
    EXPECT_EQ(YM2610_read(0, 2), 0x84);  // enabled again
}

TEST_F(OpnChips, Ym2608StatusModeFlagsAndRhythm) {
    start_2608();
    reg(0x24, 0xFF);
    reg(0x25, 0x03);
    reg(0x26, 0xFF);
    reg(0x27, 0x0F);
    advance_to(timer_current_time() + 0.001);
    EXPECT_EQ(YM2608_read(0, 0), 0x03);
    EXPECT_EQ(YM2608_read(0, 2) & 0x03, 0x03);
    write(0, 0, 0xFF);
    EXPECT_EQ(YM2608_read(0, 0), 0);
    EXPECT_EQ(YM2608_read(0, 2), 0);
    write(0, 0, 0x27);
    reg(0x27, 0x00);  // timers stopped, flags kept
    reg(0x10, 0x7F, 1);
    EXPECT_EQ(YM2608_read(0, 0), 0x03);
    reg(0x10, 0x80, 1);
    EXPECT_EQ(YM2608_read(0, 0), 0);
    EXPECT_EQ(irq_states.back(), 0);

    // Six-channel mode keeps channel index 3; three-channel mode drops the
    // key register's bit 2.
    for (int32_t mode : {0x80, 0x00}) {
        SCOPED_TRACE(mode);
        sound_system_reset();
        reg(0x29, mode);
        voice(3);
        EXPECT_EQ(peak(render(2000).left) > 1000, mode == 0x80);
    }
    // Rhythm key-ons at full level are silent and flag nothing.
    sound_system_reset();
    reg(0x29, 0x80);
    reg(0x11, 0x3F);
    for (int32_t k = 0; k < 6; k++) reg(0x18 + k, 0xDF);
    reg(0x10, 0x3F);
    const Stereo s = render(2000);
    EXPECT_EQ(peak(s.left), 0);
    EXPECT_EQ(peak(s.right), 0);
    EXPECT_EQ(YM2608_read(0, 2), 0);
}

TEST_F(OpnChips, Ym2612DacAndStatus) {
    start_2612();
    reg(0x2B, 0x80);
    const struct {
        int32_t value, out;
    } cases[] = {{0x80, 0}, {0x00, -8192}, {0xFF, 8128}};
    voice(5);  // channel 6's FM is replaced by the DAC
    for (const auto& c : cases) {
        reg(0x2A, c.value);
        const Stereo s = render(100);
        EXPECT_EQ(s.left[50], c.out);
        EXPECT_EQ(s.right[50], c.out);
    }
    reg(0xB6, 0x80, 1);  // channel 6 pan: left only
    reg(0x2A, 0x00);
    Stereo s = render(100);
    EXPECT_EQ(s.left[50], -8192);
    EXPECT_EQ(s.right[50], 0);
    reg(0x2B, 0x00);  // DAC off: channel 6 plays FM again
    s = render(2000);
    EXPECT_GT(peak(s.left), 1000);
    EXPECT_EQ(peak(s.right), 0);

    // Every address reads the status byte; the others log.
    reg(0x24, 0xFF);
    reg(0x25, 0x03);
    reg(0x27, 0x05);
    advance_to(timer_current_time() + 0.001);
    for (int32_t a = 0; a < 4; a++) EXPECT_EQ(YM2612_read(0, a), 1) << a;
    EXPECT_TRUE(logged("YM2612 #0:A=3 read unmapped area"));
}

// A timer armed long after the start runs its whole period.
TEST_F(OpnChips, Ym2612TimerArmedLateRunsItsPeriod) {
    start_2612();
    advance_to(base_time + 1.0);
    reg(0x26, 0x00);  // timer B: 256 x 16 counts
    const double period = 256 * 16 * 144.0 / 7670454;
    reg(0x27, 0x0A);
    advance_to(base_time + 1.0 + period * 0.999);
    EXPECT_EQ(YM2612_read(0, 0), 0);
    advance_to(base_time + 1.0 + period * 1.001);
    EXPECT_EQ(YM2612_read(0, 0), 2);
}

// The LFO moves in the ordinary mode: an AM voice swells and fades.
TEST_F(OpnChips, Ym2612LfoModulatesOutsideThreeSlotMode) {
    start_2612();
    reg(0x22, 0x0F);  // LFO on, 72.2 Hz
    voice(0);
    reg(0x6C, 0x80);  // operator 4: AM on
    reg(0xB4, 0xF0);  // both sides, AMS 3
    const Stereo s = render(11025 / 10);
    int32_t lo = 1 << 30, hi = 0;
    for (size_t w = 0; w + 30 < s.left.size(); w += 30) {
        const int32_t p = peak(s.left, w, w + 30);
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    EXPECT_GT(hi, 2 * lo);
}

struct ChannelHog {
    static int32_t count;
    static int32_t start(const SoundSlot*) {
        std::vector<int32_t> levels(static_cast<size_t>(count), 10);
        return mixer_claim_channels(count, levels.data()) < 0;
    }
};
int32_t ChannelHog::count = 0;

TEST_F(OpnChips, StartsRefuseWithALogLine) {
    static CustomConfig hog{ChannelHog::start, nullptr, nullptr};
    static AY8910Config ay{1, 1500000, {25}, {}, {}, {}, {}};
    const struct {
        int32_t type;
        int32_t count;
        int32_t hog;    // channels taken before the start
        bool ay_slot;  // an AY-8910 slot beside
        const char* line;
    } cases[] = {
        {SOUND_YM2610, 0, 0, false, "YM-2610: 0 chips asked for, 1 or 2 supported"},
        {SOUND_YM2610B, 3, 0, false, "YM-2610B: 3 chips asked for, 1 or 2 supported"},
        {SOUND_YM2608, 3, 0, false, "YM-2608: 3 chips asked for, 1 or 2 supported"},
        {SOUND_YM2612, 0, 0, false, "YM2612: 0 chips asked for, 1 or 2 supported"},
        {SOUND_YM2610, 1, 12, false, "YM-2610: cannot open the FM streams of chip 0"},
        {SOUND_YM2608, 1, 12, false, "YM-2608: cannot open the FM streams of chip 0"},
        {SOUND_YM2612, 2, 13, false, "YM2612: cannot open the FM streams of chip 1"},
        {SOUND_YM2610, 1, 0, true, "the machine also has an AY-8910 slot"},
    };
    ym2610 = {1, 8000000, {25, 25}, {}, {}, {}, {}, {}, {0, 0}, {0, 0}, {100, 100}};
    ym2608 = {1, 8000000, {25, 25}, {}, {}, {}, {}, {}, {}, {100, 100}};
    ym2612 = {1, 7670454, {100, 100}, {}, {}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        errorlog_clear_captured();
        ym2610.count = ym2608.count = ym2612.count = c.count;
        void* cfg = c.type == SOUND_YM2608 ? static_cast<void*>(&ym2608)
                    : c.type == SOUND_YM2612 ? static_cast<void*>(&ym2612)
                                             : static_cast<void*>(&ym2610);
        int32_t slot = 0;
        drv.sound[0] = drv.sound[1] = drv.sound[2] = SoundSlot{};
        ChannelHog::count = c.hog;
        if (c.hog) drv.sound[slot++] = {SOUND_CUSTOM, &hog};
        if (c.ay_slot) drv.sound[slot++] = {SOUND_AY8910, &ay};
        drv.sound[slot] = {c.type, cfg};
        EXPECT_EQ(sound_system_start(), 1);
        EXPECT_TRUE(logged(c.line));
        // The refused start left nothing behind: the chip alone starts.
        drv.sound[0] = {c.type, cfg};
        drv.sound[1] = drv.sound[2] = SoundSlot{};
        ym2610.count = ym2608.count = ym2612.count = 1;
        EXPECT_EQ(sound_system_start(), 0);
        sound_system_stop();
    }
}

}  // namespace
