// The sound-chip table, sound start and stop, frame progress and the sound
// latches between two CPUs.
#include <cstring>
#include <vector>

#include "core/dac.h"
#include "core/fatal.h"
#include "core/mixer.h"
#include "sound_rig.h"

namespace sndintrf_test {

namespace {

// Checks the sound-chip table and the slot queries that use it, then how a machine's sound starts,
// runs frame by frame and stops, and last how sound latches pass values between CPUs. Custom slots
// report what was called through global counters, as their operations are plain functions. For the
// latches, two stub CPU cores replace real ones in the global CPU table, and the tests run them
// slice by slice through the timer's scheduler. That table, the fatal hook and the latch clear
// value outlive a test, so tests that change them put them back.
TEST(SoundTable, EveryRowKeepsItsTypeAndName) {
    static const char* const names[SOUND_COUNT] = {
        "",        "Custom",  "Samples",  "DAC",     "AY-8910", "YM-2203", "YM-2151", "YM-2608",
        "YM-2610", "YM-2610B", "YM-2612", "YM-2413", "YM-3812", "YM-3526", "SN76477", "SN76496",
        "Pokey",   "TIA",     "Nintendo", "Astrocade", "Namco", "TMS36XX", "TMS5520", "VLM5030",
        "ADPCM",   "OKI6295", "MSM5205",  "uPD7759", "HC55516", "007232",  "051649"};
    // Rows are looked up by type number, so row i must describe type i; a row inserted or moved
    // would shift every type after it.
    for (int i = 0; i < SOUND_COUNT; i++) {
        EXPECT_EQ(sound_chip_table[i].sound_type, i);
        EXPECT_STREQ(sound_chip_table[i].name, names[i]) << "row " << i;
    }
}

TEST(SoundTable, SlotQueriesReadTheRecordWordTheRowNames) {
    // Four different values, so the number a query returns tells which word of the record it read.
    // For the AY-8910 the count 3 is word 0 and the clock is word 1.
    const int32_t record[4] = {3, 1789772, 77, 31400};
    struct Case {
        int32_t type;
        const char* name;
        int32_t count;
        int32_t clock;
    };
    const Case cases[] = {
        {SOUND_AY8910, "AY-8910", 3, 1789772},
        {SOUND_TIA, "TIA", 0, 31400},         // clock in the fourth word, no count
        {SOUND_TMS5220, "TMS5520", 0, 3},     // the record starts with the clock
        {SOUND_UPD7759, "uPD7759", 0, 1789772},
        {SOUND_SAMPLES, "Samples", 0, 0},
        {31, "", 0, 0},                       // beyond the table
        {-1, "", 0, 0},
    };
    for (const Case& c : cases) {
        // The samples row returns 0 for both queries although the record holds numbers, so a row
        // can name no word at all. Types outside the table, 31 and -1, must be caught before
        // indexing.
        SoundSlot slot{c.type, record};
        EXPECT_STREQ(sound_slot_name(&slot), c.name) << c.type;
        EXPECT_EQ(sound_slot_chip_count(&slot), c.count) << c.type;
        EXPECT_EQ(sound_slot_clock(&slot), c.clock) << c.type;
    }
}

// Custom slots whose operations are counted.
struct CustomCalls {
    int starts = 0, stops = 0, updates = 0;
};
// The slot operations other than start take no arguments, so the counters they change have to be
// globals.
CustomCalls first_calls, second_calls;

class SoundStart : public SoundRig {
protected:
    void SetUp() override {
        // Cleared for each test, because the counts would otherwise carry over from the test
        // before.
        first_calls = {};
        second_calls = {};
        SoundRig::SetUp();
    }
};

TEST_F(SoundStart, MachineWithoutSlotsHandsOutSilenceFrameByFrame) {
    start();
    // The running total is cut to whole samples, not each frame alone: five frames are 918.75
    // samples, so 918 come out, as 183, 184, 184, 184 and 183.
    for (int f = 0; f < 5; f++) end_frame(f);
    sound_system_stop();
    // 11025 Hz at 60 frames per second: 183.75 samples a frame.
    ASSERT_EQ(pcm().size(), 183u + 184 + 184 + 184 + 183);
    for (int16_t s : pcm()) ASSERT_EQ(s, 0);
}

TEST_F(SoundStart, EveryMachineStartsWithClearLatches) {
    // What the machine before left: a value in latch 2 and a clear value.
    set_sound_latch_clear_value(0x5A);
    // Clearing stores the clear value, so latch 2 now holds 0x5A for the next start to remove.
    clear_sound_latch2_w(0, 0);
    ASSERT_EQ(read_sound_latch2_r(0), 0x5Au);
    start();
    EXPECT_EQ(read_sound_latch2_r(0), 0u);
    // The latch is already 0 here. Clearing it once more shows that the start also reset the clear
    // value, which would otherwise bring 0x5A back.
    clear_sound_latch2_w(0, 0);
    EXPECT_EQ(read_sound_latch2_r(0), 0u);
    sound_system_stop();
}

TEST_F(SoundStart, FrameProgressScalesBetweenUpdatesAndStopsAtTheFrameEnd) {
    start();
    EXPECT_EQ(scale_by_sound_frame_progress(-100), 0);
    EXPECT_EQ(scale_by_sound_frame_progress(100), 0);
    advance_in_frame(0, 0.5);
    EXPECT_EQ(scale_by_sound_frame_progress(-100), -50);
    EXPECT_EQ(scale_by_sound_frame_progress(100), 50);
    advance_in_frame(0, 1.0);
    EXPECT_EQ(scale_by_sound_frame_progress(-100), -100);
    // One and a half frames have passed since the last sound update, so without a limit the result
    // would be -150.
    advance_in_frame(1, 0.5);  // late update: never past n
    EXPECT_EQ(scale_by_sound_frame_progress(-100), -100);
    EXPECT_EQ(scale_by_sound_frame_progress(100), 100);
    // The update starts a new span, so progress counts from zero again.
    sound_system_update();
    EXPECT_EQ(scale_by_sound_frame_progress(-100), 0);
    sound_system_stop();
}

// The comma counts the call and then returns 0, which means success; failing_start does the same
// but returns 1.
int32_t first_start(const SoundSlot*) { return ++first_calls.starts, 0; }
void first_stop() { first_calls.stops++; }
void first_update() { first_calls.updates++; }
int32_t failing_start(const SoundSlot*) { return ++second_calls.starts, 1; }
// Reports success although its claim was refused, so the failure can be noticed only from the
// mixer's own record of it.
int32_t greedy_start(const SoundSlot*) {
    second_calls.starts++;
    int32_t levels[17] = {};
    mixer_claim_channels(17, levels);  // refused; the start itself ignores it
    return 0;
}
void second_stop() { second_calls.stops++; }

TEST_F(SoundStart, CustomSlotsAreStartedUpdatedResetAndStopped) {
    const CustomConfig cfg{first_start, first_stop, first_update};
    drv.sound[0] = {SOUND_CUSTOM, &cfg};
    start();
    end_frame(0);
    end_frame(1);
    // The counts below stay at one start and one stop, so a reset does not restart a custom slot.
    sound_system_reset();
    sound_system_stop();
    EXPECT_EQ(first_calls.starts, 1);
    EXPECT_EQ(first_calls.updates, 2);
    EXPECT_EQ(first_calls.stops, 1);
}

int fatal_calls = 0;
void count_fatal(int, const char*) { fatal_calls++; }

TEST_F(SoundStart, FailedStartUnwindsWhatItStartedAndDoesNotEndTheProgram) {
    // A failed start must be reported by its return value; any call to the fatal hook is counted
    // and fails the test at the end.
    fatal_hook_set(count_fatal);
    const CustomConfig ok{first_start, first_stop, nullptr};
    const CustomConfig failing{failing_start, second_stop, nullptr};
    const CustomConfig greedy{greedy_start, second_stop, nullptr};
    struct Case {
        const CustomConfig* second;
        int later_starts;  // the slot after it
        const char* log;
    };
    // A start that fails stops the sound start at once; a refused channel
    // claim fails it after the last slot. Either way what started is stopped.
    for (const Case& c : {Case{&failing, 0, nullptr},
                          Case{&greedy, 1, "Too many mixer channels (requested 18, available 16)"}}) {
        first_calls = {};
        second_calls = {};
        errorlog_clear_captured();
        static const DACConfig dac{1, {100, 0, 0, 0}};
        // The DAC claims one channel first. The greedy slot's 17 on top of it make the 18 in the
        // expected log line.
        drv.sound[0] = {SOUND_DAC, &dac};
        drv.sound[1] = {SOUND_CUSTOM, c.second};
        drv.sound[2] = {SOUND_CUSTOM, &ok};
        EXPECT_EQ(sound_system_start(), 1);
        EXPECT_EQ(second_calls.starts, 1);
        EXPECT_EQ(first_calls.starts, c.later_starts);
        // The third slot is stopped exactly when it was started, so the unwinding covers the slots
        // that ran and no others.
        EXPECT_EQ(first_calls.stops > 0, c.later_starts > 0);
        // This holds for the greedy slot too: its start returned 0, yet the refused claim makes it
        // count as failed.
        EXPECT_EQ(second_calls.stops, 0);  // a failed start is not stopped
        if (c.log) {
            EXPECT_TRUE(logged(c.log));
        }
    }
    EXPECT_EQ(fatal_calls, 0);
    fatal_hook_set(nullptr);
}

// Two stub CPUs: CPU 0 writes sound latch 1 from inside its slice, CPU 1
// reads it. Each "instruction" takes 10 cycles.
int32_t stub_icount[2];
// The slice number is kept with the value, so a test can tell a change between slices from one
// inside a slice.
struct Read {
    int slice;
    int32_t value;
};
std::vector<Read> cpu1_reads;
int cpu1_slice = 0;
int cpu0_slice = 0;
// The count in stub0_execute starts at 0, so this runs just before the sixth instruction of CPU
// 0's first slice, 50 cycles in. Null means nothing happens there.
void (*cpu0_fifth_instruction)() = nullptr;

// The remaining cycles live in a global that the core table also points to, so the position within
// the slice is visible during a write. Whole instructions are run, so a slice can overrun: asked
// for 25 cycles, it runs three instructions and returns 30.
int32_t stub0_execute(int32_t cycles) {
    stub_icount[0] = cycles;
    int instruction = 0;
    while (stub_icount[0] > 0) {
        if (instruction++ == 5 && cpu0_slice == 0 && cpu0_fifth_instruction) cpu0_fifth_instruction();
        stub_icount[0] -= 10;
    }
    // Counted at the end of the slice; from then on cpu0_slice is no longer 0 and the hook cannot
    // run again.
    cpu0_slice++;
    return cycles - stub_icount[0];
}

// Reads latch 1 once per instruction, so a change at any point in a slice would show between two
// neighbouring records.
int32_t stub1_execute(int32_t cycles) {
    stub_icount[1] = cycles;
    while (stub_icount[1] > 0) {
        cpu1_reads.push_back({cpu1_slice, static_cast<int32_t>(read_sound_latch1_r(0))});
        stub_icount[1] -= 10;
    }
    cpu1_slice++;
    return cycles - stub_icount[1];
}

class SoundLatch : public SoundRig {
protected:
    static constexpr void (*clear_latch[4])(uint32_t, uint32_t) = {clear_sound_latch1_w, clear_sound_latch2_w,
                                                                   clear_sound_latch3_w, clear_sound_latch4_w};
    static constexpr uint32_t (*read_latch[4])(uint32_t) = {read_sound_latch1_r, read_sound_latch2_r,
                                                            read_sound_latch3_r, read_sound_latch4_r};
    // The global CPU table points at these while a test runs, so the saved entries must be put
    // back before the fixture is destroyed.
    CpuCoreOps ops[2];
    const CpuCoreOps* saved[2];

    void SetUp() override {
        cpu1_reads.clear();
        cpu0_slice = cpu1_slice = 0;
        cpu0_fifth_instruction = nullptr;
        // The latches keep their values between machines: start each test
        // from read, zero latches.
        set_sound_latch_clear_value(0);
        // The clear stores 0 and the read then marks the latch as read. Without the read, a test's
        // first write could log the warning about an unread value.
        for (int n = 0; n < 4; n++) {
            clear_latch[n](0, 0);
            read_latch[n](0);
        }
        for (int i = 0; i < 2; i++) {
            const uint32_t type = i == 0 ? CPU_8080 : CPU_8085A;
            saved[i] = cpu_type_table[type];
            // Starts from a complete dummy core, so operations the stubs don't replace are still
            // filled in.
            ops[i] = dummy_core_ops;
            ops[i].cpu_type = type;
            ops[i].execute = i == 0 ? stub0_execute : stub1_execute;
            ops[i].burn = nullptr;
            ops[i].icount = &stub_icount[i];
            cpu_type_table[type] = &ops[i];
            drv.cpu[i].cpu_type = type;
            drv.cpu[i].clock = 1000000;
        }
        // Comes after the stubs are in the table and in drv, so the machine is set up with them.
        SoundRig::SetUp();
        for (int i = 0; i < 2; i++) timer_cpu_suspend_reason(i, 0, SUSPEND_ANY);
        // Slices of at most 1 ms.
        timer_arm_repeating(0.001, 0, nullptr);
    }

    void TearDown() override {
        // The rig is taken down while the stubs are still in the table; only then do the real
        // cores return.
        SoundRig::TearDown();
        cpu_type_table[CPU_8080] = saved[0];
        cpu_type_table[CPU_8085A] = saved[1];
    }

    void run_slices(int n) {
        for (int i = 0; i < n; i++) {
            int32_t cpu = 0, cycles = 0;
            // With no CPU ready, the attempt still uses up one of the n, so n is an upper limit on
            // the slices run.
            if (!timer_schedule_cpu(&cpu, &cycles)) continue;
            const int32_t ran = cpu_type_table[drv.cpu[cpu].cpu_type]->execute(cycles);
            // Hands back the cycles really used, overrun included, so that the scheduler keeps
            // each CPU's time right. A slice of 1 ms at 1 MHz is 1000 cycles, or 100 stub
            // instructions.
            timer_update_cpu(cpu, ran);
        }
    }
};

TEST_F(SoundLatch, ReadingALatchNeverWrittenGivesZero) { EXPECT_EQ(read_sound_latch2_r(0), 0); }

TEST_F(SoundLatch, WriteReachesTheOtherCpuBetweenSlices) {
    // 0x142 needs more than 8 bits, so a latch that kept only a byte would read back 0x42.
    cpu0_fifth_instruction = [] { write_sound_latch1_w(0, 0x142); };
    run_slices(8);
    ASSERT_GE(cpu1_reads.size(), 3u);
    // CPU 1 first catches up to the moment of the write, still reading 0;
    // from its next slice on it reads the whole written word.
    EXPECT_EQ(cpu1_reads.front().value, 0);
    bool changed = false;
    for (size_t i = 1; i < cpu1_reads.size(); i++) {
        if (cpu1_reads[i].value != cpu1_reads[i - 1].value) {
            EXPECT_NE(cpu1_reads[i].slice, cpu1_reads[i - 1].slice) << "latch changed within a slice";
            changed = true;
        }
    }
    // Without this the loop would also pass if the write never reached CPU 1.
    EXPECT_TRUE(changed);
    EXPECT_EQ(cpu1_reads.back().value, 0x142);
}

TEST_F(SoundLatch, SecondCommandBeforeTheReadIsLoggedAndWins) {
    // Both pairs are written within one instruction, so CPU 1 has no chance to read between them.
    cpu0_fifth_instruction = [] {
        write_sound_latch1_w(0, 0x11);
        write_sound_latch1_w(0, 0x22);
        write_sound_latch3_w(0, 0x33);
        write_sound_latch3_w(0, 0x44);
    };
    run_slices(8);
    EXPECT_TRUE(logged("Warning: sound latch written before being read. Previous: 11, new: 22"));
    EXPECT_TRUE(logged("Warning: sound latch 3 written before being read. Previous: 33, new: 44"));
    // The first command is lost altogether: CPU 1 goes from 0 straight to 0x22.
    for (const Read& r : cpu1_reads) EXPECT_NE(r.value, 0x11);
    EXPECT_EQ(cpu1_reads.back().value, 0x22);
    EXPECT_EQ(read_sound_latch3_r(0), 0x44);
}

TEST_F(SoundLatch, ClearStoresTheClearValue) {
    write_sound_latch4_w(0, 0x55);
    // The write is passed on through the scheduler, so slices are run before the latch is read.
    run_slices(2);
    EXPECT_EQ(read_sound_latch4_r(0), 0x55);
    set_sound_latch_clear_value(0xFF);
    // Unlike the write above, the clear is expected to show at once, with no slices run in
    // between.
    clear_sound_latch4_w(0, 0);
    EXPECT_EQ(read_sound_latch4_r(0), 0xFF);
    set_sound_latch_clear_value(0);
}

}  // namespace

}  // namespace sndintrf_test
