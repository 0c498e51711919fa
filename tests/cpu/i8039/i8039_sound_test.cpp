// A test-only sound board: an I8039 at 819,200 machine cycles a second
// running under the scheduler with a DAC on port 1. Its program counts three
// falling edges of T1 with the event counter and reports the count on port 2,
// then lets the free-running timer interrupt it every 8,192 cycles (10 ms),
// each interrupt flipping the DAC between 0x00 and 0xFF, while the main
// program waits in a jump to itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/dac.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "cpu/i8039/i8039.h"

namespace {

// T1 is high for 100 cycles, low for 100.
uint32_t t1_r(uint32_t) { return (active_cpu_total_cycles() / 100) & 1 ? 0 : 1; }
std::vector<std::pair<uint32_t, int32_t>> p2_writes;  // (data, cycle)
void p2_w(uint32_t, uint32_t data) { p2_writes.push_back({data, active_cpu_total_cycles()}); }
void dac_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, int32_t(data)); }

const ReadRange read_map[] = {{0x0000, 0x07FF, MAP_ROM}, {}};
const WriteRange write_map[] = {{0x0000, 0x07FF, MAP_ROM}, {}};
const PortReadRange port_read_map[] = {{I8039_T1, I8039_T1, t1_r}, {}};
const PortWriteRange port_write_map[] = {{I8039_P1, I8039_P1, dac_w}, {I8039_P2, I8039_P2, p2_w}, {}};
const DACConfig dac_config{1, {100, 0, 0, 0}};

const uint8_t program[] = {
    0x04, 0x10,        // 000: JMP 010
    0x00,              // 002
    0x93,              // 003: RETR (the external input is not used)
    0x00, 0x00, 0x00,  // 004
    0x2E,              // 007: XCH A,R6    the timer routine
    0x37,              //      CPL A
    0x39,              //      OUTL P1,A   the DAC
    0x2E,              //      XCH A,R6
    0x93,              //      RETR
    0x00, 0x00, 0x00, 0x00,
    0x27,              // 010: CLR A
    0x62,              //      MOV T,A
    0x45,              //      STRT CNT
    0x42,              // 013: MOV A,T
    0xD3, 0x03,        //      XRL A,#3
    0x96, 0x13,        //      JNZ 013
    0x65,              //      STOP TCNT
    0x42,              //      MOV A,T
    0x3A,              //      OUTL P2,A
    0x27,              //      CLR A
    0x62,              //      MOV T,A
    0x25,              //      EN TCNTI
    0x55,              //      STRT T
    0x04, 0x1F,        // 01F: JMP 01F
};

class I8039SoundBoard : public SoundRig {
protected:
    I8039SoundBoard() {
        drv.cpu[0].cpu_type = CPU_I8039 | CPU_AUDIO_FLAG;
        drv.cpu[0].clock = 819200;
        drv.cpu[0].read_map = read_map;
        drv.cpu[0].write_map = write_map;
        drv.cpu[0].port_read_map = port_read_map;
        drv.cpu[0].port_write_map = port_write_map;
        drv.sound[0] = {SOUND_DAC, &dac_config};
    }

    void SetUp() override {
        SoundRig::SetUp();
        ASSERT_EQ(memory_region_create(0, 0x10000), 0);
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        std::memcpy(memory_region_base(0), program, sizeof(program));
        ASSERT_TRUE(memory_system_init());
        switch_memory_context(0);
        timer_cpu_suspend_reason(0, 0, SUSPEND_IN_RESET);
        reset_cpu_now(0);
        p2_writes.clear();
    }

    void TearDown() override {
        sound_system_stop();
        memory_system_free();
        memory_region_free_all();
        SoundRig::TearDown();
    }

    // Runs the CPU as the CPU loop does for `frames` frames; a repeating
    // timer ends each frame with the sound update, as the vblank does.
    void run_frames(int frames) {
        timer_arm_repeating(frame_period(), 0, [](int32_t) { sound_system_update(); });
        const double end = base_time + frames * frame_period();
        while (timer_current_time() < end - 1e-9) {
            int32_t cpu = 0, cycles = 0;
            if (!timer_schedule_cpu(&cpu, &cycles)) continue;
            const CpuCoreOps* ops = cpu_run_state[cpu].ops;
            active_cpu = cpu;
            cycles_granted = cycles;
            ops->set_opcode_base(ops->get_pc());
            int32_t ran = ops->execute(cycles);
            cpu_run_state[cpu].total_cycles += ran;
            active_cpu = -1;
            timer_update_cpu(cpu, ran);
        }
    }
};

TEST_F(I8039SoundBoard, CounterThenTimerDrivenDac) {
    start();
    run_frames(12);

    // Three falling edges of T1 (cycles 100, 300, 500): the count is
    // reported shortly after the third, not after the third edge of either kind.
    ASSERT_EQ(p2_writes.size(), 1u);
    EXPECT_EQ(p2_writes[0].first, 3u);
    EXPECT_GE(p2_writes[0].second, 500);
    EXPECT_LT(p2_writes[0].second, 530);

    // The DAC flips every 10 ms (8,192 cycles): 110.25 samples at 11,025 Hz.
    const std::vector<int16_t>& out = pcm();
    ASSERT_GT(out.size(), 2000u);
    std::vector<size_t> flips;
    for (size_t i = 1; i < out.size(); i++)
        if (out[i] != out[i - 1]) flips.push_back(i);
    ASSERT_GE(flips.size(), 15u);
    // Each flip lands within a sample or so (the frames' sample counts are
    // rounded); on average exactly every 110.25 samples.
    for (size_t k = 1; k < flips.size(); k++) {
        size_t gap = flips[k] - flips[k - 1];
        EXPECT_TRUE(gap >= 109 && gap <= 112) << "flip " << k << " after " << gap << " samples";
    }
    EXPECT_NEAR(double(flips.back() - flips.front()) / double(flips.size() - 1), 110.25, 0.2);
    for (int16_t v : out) EXPECT_TRUE(v == 0 || v == 32767) << v;
}

}  // namespace
