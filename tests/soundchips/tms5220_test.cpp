// TMS5220: the FIFO, Speak External, frame parsing (stop, repeat, silence,
// running out), status, interrupt and ready lines, the output clipping, and
// the chip in a machine's sound slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/mixer.h"
#include "core/sound/sound_rig.h"
#include "soundchips/tms5220.h"

namespace {

std::vector<int32_t> irq_calls;
void irq(int32_t state) { irq_calls.push_back(state); }

// LPC frames packed as the chip reads them: a field's first bit is its most
// significant and goes to the next free bit, bit 0 of a byte first.
struct Frames {
    std::vector<uint8_t> bytes;
    int32_t bits = 0;
    void field(int32_t value, int32_t n) {
        for (int32_t i = n - 1; i >= 0; i--) {
            if (bits % 8 == 0) bytes.push_back(0);
            if ((value >> i) & 1) bytes.back() |= static_cast<uint8_t>(1 << (bits % 8));
            bits++;
        }
    }
    void voiced(int32_t energy, int32_t pitch) {
        field(energy, 4);
        field(0, 1);
        field(pitch, 6);
        const int32_t widths[10] = {5, 5, 4, 4, 4, 4, 4, 3, 3, 3};
        for (int32_t w : widths) field((1 << w) / 2, w);  // mid-table coefficients
    }
    void unvoiced(int32_t energy) {
        field(energy, 4);
        field(0, 1);
        field(0, 6);
        const int32_t widths[4] = {5, 5, 4, 4};
        for (int32_t w : widths) field((1 << w) / 2, w);
    }
    void repeat(int32_t energy, int32_t pitch) {
        field(energy, 4);
        field(1, 1);
        field(pitch, 6);
    }
    void stop() { field(15, 4); }
};

class Tms : public ::testing::Test {
protected:
    void SetUp() override {
        irq_calls.clear();
        TMS5220_reset_chip();
        TMS5220_set_irq_callback(irq);
    }
    void speak(const Frames& f) {
        TMS5220_fifo_write(0x60);
        for (uint8_t b : f.bytes) TMS5220_fifo_write(b);
    }
    std::vector<int16_t> run(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        TMS5220_process(out.data(), n);
        return out;
    }
    static int32_t peak(const std::vector<int16_t>& v, size_t from, size_t to) {
        int32_t p = 0;
        for (size_t i = from; i < to; i++) p = std::max(p, std::abs(static_cast<int32_t>(v[i])));
        return p;
    }
    // Samples until talk status falls (at most `limit`).
    int32_t samples_spoken(int32_t limit) {
        int32_t n = 0;
        std::vector<int16_t> one(1);
        run(1), n++;
        while (TMS5220_talk_status() && n < limit) TMS5220_process(one.data(), 1), n++;
        return n;
    }
};

TEST_F(Tms, SpeaksFromTheNinthByteAndStopsAfterARampDownFrame) {
    Frames f;
    f.voiced(12, 20);
    f.voiced(12, 20);
    f.stop();
    ASSERT_EQ(f.bytes.size(), 13u);
    TMS5220_fifo_write(0x60);
    for (size_t i = 0; i < 8; i++) TMS5220_fifo_write(f.bytes[i]);
    std::vector<int16_t> out = run(400);
    EXPECT_EQ(TMS5220_talk_status(), 0);
    EXPECT_EQ(peak(out, 0, out.size()), 0);
    EXPECT_EQ(TMS5220_status_read() & 0x20, 0x20);  // buffer empty since the command
    for (size_t i = 8; i < f.bytes.size(); i++) TMS5220_fifo_write(f.bytes[i]);
    irq_calls.clear();
    out = run(800);
    // Frames 1 and 2, the ramp-down toward the stop, then silence.
    EXPECT_GT(peak(out, 0, 400), 1000);
    EXPECT_GT(peak(out, 400, 450), 0);
    EXPECT_EQ(peak(out, 600, 800), 0);
    EXPECT_EQ(TMS5220_talk_status(), 0);
    ASSERT_FALSE(irq_calls.empty());
    EXPECT_EQ(irq_calls.back(), 1);
    EXPECT_EQ(TMS5220_status_read() & 0xA0, 0);  // not talking, buffer not empty
}

// Frame lengths: a repeat frame takes 11 bits and a silent one 4, so these
// runs end with their stop frame after the frames listed, never running out.
TEST_F(Tms, FrameLengthsByKind) {
    const struct {
        const char* name;
        void (*build)(Frames&);
        int32_t frames;  // frames before the stop
    } cases[] = {
        {"voiced, repeat, repeat", [](Frames& f) { f.voiced(10, 30); f.repeat(10, 31); f.repeat(9, 32); }, 3},
        {"unvoiced, silence, voiced", [](Frames& f) { f.unvoiced(10); f.field(0, 4); f.voiced(8, 10); }, 3},
        {"voiced, silence x 3", [](Frames& f) { f.voiced(10, 30); f.field(0, 4); f.field(0, 4); f.field(0, 4); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Frames f;
        c.build(f);
        f.stop();
        while (f.bytes.size() < 9) f.bytes.push_back(0);  // the chip waits for nine
        speak(f);
        // The first frame plays once with itself as target, then one frame
        // interval per frame, the last one ramping down to the stop; the
        // chip stops at the boundary that follows.
        EXPECT_EQ(samples_spoken(5000), (c.frames + 1) * 200 + 1);
        EXPECT_EQ(TMS5220_status_read() & 0x20, 0) << "ran out of data";
    }
}

TEST_F(Tms, RunningOutOfDataEndsSpeechAtOnce) {
    Frames f;
    f.voiced(10, 30);
    f.voiced(10, 30);
    // A voiced frame cut short after its pitch, in the middle of a byte.
    f.field(10, 4);
    f.field(0, 1);
    f.field(5, 6);
    speak(f);
    const int32_t n = samples_spoken(5000);
    EXPECT_EQ(n, 400 + 1);
    EXPECT_EQ(TMS5220_status_read() & 0xA0, 0x20);
    EXPECT_EQ(TMS5220_fifo_count(), 0);
    // The part of the byte already read is forgotten: the next command is
    // taken whole and speech starts again.
    Frames again;
    again.voiced(10, 30);
    again.stop();
    again.bytes.resize(9);  // the chip waits for nine bytes
    speak(again);
    EXPECT_EQ(samples_spoken(5000), 2 * 200 + 1);
}

// A phrase over three times the FIFO's size, fed as a game does: whenever buffer
// low reads 1 the FIFO is topped up to 16 bytes. Frames cross the FIFO's
// wrap-around many times; none may be lost or read twice.
TEST_F(Tms, APhraseLongerThanTheFifoIsFedOnBufferLow) {
    Frames f;
    const int32_t frames = 10;
    for (int32_t i = 0; i < frames; i++) {
        if (i % 3 == 2) f.unvoiced(9);
        else f.voiced(12, 20 + i);
    }
    f.stop();
    ASSERT_GT(f.bytes.size(), 3u * 16u);
    size_t sent = 0;
    auto top_up = [&] {
        while (sent < f.bytes.size() && TMS5220_fifo_count() < 16) TMS5220_fifo_write(f.bytes[sent++]);
    };
    TMS5220_fifo_write(0x60);
    run(1);  // the command is taken
    top_up();
    int32_t spoken = 0;
    std::vector<int16_t> chunk(25);
    do {
        if (TMS5220_status_read() & 0x40) top_up();
        TMS5220_process(chunk.data(), 25);
        spoken += 25;
    } while (TMS5220_talk_status() && spoken < 10000);
    EXPECT_EQ(sent, f.bytes.size());
    // The first frame plays twice (once toward itself), each other frame once,
    // the last one ramping down; the chip stops at the boundary after it.
    EXPECT_EQ(spoken, (frames + 1) * 200 + 25);
    EXPECT_EQ(TMS5220_status_read() & 0x20, 0) << "ran out of data";
    EXPECT_EQ(TMS5220_fifo_count(), 0);
}

// K3 to K10 are linear quantisers: within each table the entries rise by
// one common step, give or take the rounding of the values (a few 64ths).
// A stray entry would bend the filter for every frame that codes it.
TEST_F(Tms, LinearCoefficientTablesRiseInEvenSteps) {
    const int32_t sizes[10] = {32, 32, 16, 16, 16, 16, 16, 8, 8, 8};
    for (int32_t k = 2; k < 10; k++) {
        SCOPED_TRACE("K" + std::to_string(k + 1));
        const int32_t n = sizes[k];
        const int32_t first = TMS5220_coefficient(k, 0), last = TMS5220_coefficient(k, n - 1);
        const int32_t mean = (last - first) / (n - 1);
        for (int32_t i = 1; i < n; i++) {
            const int32_t step = TMS5220_coefficient(k, i) - TMS5220_coefficient(k, i - 1);
            EXPECT_NEAR(step, mean, 256) << "entry " << i;
        }
        EXPECT_EQ(TMS5220_coefficient(k, n), 0);  // past the table
    }
}

TEST_F(Tms, OutputClipping) {
    const struct {
        int32_t u0;
        int16_t out;
    } cases[] = {{0, 0}, {511, 32704}, {512, 32512}, {5000, 32512}, {-511, -32704}, {-512, -32768}, {-513, -32768}};
    for (const auto& c : cases) EXPECT_EQ(TMS5220_clip(c.u0), c.out) << c.u0;
}

TEST_F(Tms, StatusInterruptAndReadyLines) {
    // The command raises the interrupt (buffer empty); a status read
    // releases it once.
    TMS5220_fifo_write(0x60);
    run(1);
    EXPECT_EQ(TMS5220_int_read(), 1);
    irq_calls.clear();
    TMS5220_status_read();
    TMS5220_status_read();
    EXPECT_EQ(irq_calls, std::vector<int32_t>{0});
    EXPECT_EQ(TMS5220_int_read(), 0);
    // Ready reads 0 from 15 bytes; a full FIFO drops further bytes.
    for (int32_t i = 1; i <= 17; i++) {
        TMS5220_fifo_write(0);
        EXPECT_EQ(TMS5220_ready_read(), i < 15 ? 1 : 0) << i;
    }
    EXPECT_EQ(TMS5220_fifo_count(), 16);
    // Other command bytes are consumed and ignored.
    SetUp();
    TMS5220_fifo_write(0x10);
    TMS5220_fifo_write(0x70);
    run(1);
    EXPECT_EQ(TMS5220_fifo_count(), 0);
    EXPECT_EQ(TMS5220_status_read() & 0x20, 0);
}

class TmsMachine : public SoundRig {
protected:
    void TearDown() override {
        sound_system_stop();
        SoundRig::TearDown();
    }
};

TEST_F(TmsMachine, OneChipStreamsSpeechAndASecondIsRefused) {
    static TMS5220Config cfg{640000, 100, irq};
    drv.sound[0] = {SOUND_TMS5220, &cfg};
    drv.sound[1] = {SOUND_TMS5220, &cfg};
    EXPECT_EQ(sound_system_start(), 1);
    EXPECT_TRUE(logged("TMS5220: a second chip asked for, one is supported"));
    // No mixer channel left for the stream.
    static CustomConfig hog{[](const SoundSlot*) {
                                const int32_t levels[16] = {};
                                return mixer_claim_channels(16, levels) < 0 ? 1 : 0;
                            },
                            nullptr, nullptr};
    drv.sound[1] = drv.sound[0];
    drv.sound[0] = {SOUND_CUSTOM, &hog};
    EXPECT_EQ(sound_system_start(), 1);
    EXPECT_TRUE(logged("TMS5220: cannot open the stream"));
    drv.sound[0] = drv.sound[1];
    drv.sound[1] = SoundSlot{};
    start();
    Frames f;
    for (int32_t i = 0; i < 4; i++) f.voiced(12, 20);
    f.stop();
    TMS5220_data_byte_w(0, 0x60);
    for (uint8_t b : f.bytes) TMS5220_data_byte_w(0, b);
    EXPECT_EQ(TMS5220_status_byte_r(0) & 0x80, 0);
    for (int32_t fr = 0; fr < 12; fr++) end_frame(fr);
    EXPECT_EQ(TMS5220_status_byte_r(0) & 0x80, 0);
    EXPECT_EQ(TMS5220_ready_line_r(), 1);
    int32_t p = 0;
    for (int16_t s : pcm()) p = std::max(p, std::abs(static_cast<int32_t>(s)));
    EXPECT_GT(p, 500);
}

}  // namespace
