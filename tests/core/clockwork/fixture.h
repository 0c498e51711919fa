// Shared set-up of the clockwork tests: a test machine description in
// Machine, stub cores installed in table rows, the error log captured and
// fatal stops turned into exceptions.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/fatal.h"
#include "core/machine.h"
#include "core/timer.h"
#include "stub_cpu.h"

struct FatalStop : std::runtime_error {
    int status;
    FatalStop(int s, const char* m) : std::runtime_error(m ? m : ""), status(s) {}
};

inline void throwing_fatal(int status, const char* message) { throw FatalStop(status, message); }

// Types whose rows the stub cores take over in these tests.
constexpr uint32_t STUB_A_TYPE = CPU_M6809;
constexpr uint32_t STUB_B_TYPE = CPU_M6800;

class ClockworkTest : public ::testing::Test {
protected:
    MachineDescription desc{};
    GameEntry game{};
    CpuCoreOps row_a{}, row_b{};
    std::unique_ptr<TableRowGuard> guard_a, guard_b;
    FatalHook saved_hook = nullptr;
    const MachineDescription* saved_drv = nullptr;
    const GameEntry* saved_game = nullptr;

    void SetUp() override {
        stub_clear(stub_a);
        stub_clear(stub_b);
        row_a = stub_row(0, STUB_A_TYPE, false);
        row_b = stub_row(1, STUB_B_TYPE, false);
        guard_a = std::make_unique<TableRowGuard>(STUB_A_TYPE, &row_a);
        guard_b = std::make_unique<TableRowGuard>(STUB_B_TYPE, &row_b);
        saved_hook = fatal_hook_set(throwing_fatal);
        errorlog_capture(true);
        errorlog_clear_captured();
        saved_drv = Machine->drv;
        saved_game = Machine->gamedrv;
        desc.frames_per_second = 60.0f;
        desc.screen_width = 256;
        desc.screen_height = 256;
        desc.visible_area = ClipRect{0, 255, 0, 255};
        game.name = "clocktest";
        game.drv = &desc;
        Machine->drv = &desc;
        Machine->gamedrv = &game;
    }

    void TearDown() override {
        Machine->drv = saved_drv;
        Machine->gamedrv = saved_game;
        errorlog_capture(false);
        fatal_hook_set(saved_hook);
        guard_b.reset();
        guard_a.reset();
    }

    // Adds a CPU slot; returns its number.
    int add_cpu(uint32_t type, int32_t clock) {
        int n = 0;
        while (desc.cpu[n].cpu_type != 0) n++;
        desc.cpu[n].cpu_type = type;
        desc.cpu[n].clock = clock;
        return n;
    }

    // Binds the CPUs and makes them runnable (as the reset sequence does).
    void start_cpus() {
        cpu_interface_init();
        for (int i = 0; i < total_cpu_count(); i++) timer_cpu_suspend_reason(i, 0, SUSPEND_IN_RESET);
    }

    bool logged(const std::string& text) const {
        for (const auto& line : errorlog_captured())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    int logged_count(const std::string& text) const {
        int n = 0;
        for (const auto& line : errorlog_captured())
            if (line.find(text) != std::string::npos) n++;
        return n;
    }
};

// Runs one slice of `cycles` on `cpu` as the active CPU and reports what it
// ran to the scheduler; returns the cycles run.
inline int32_t run_slice(int32_t cpu, int32_t cycles) {
    active_cpu = cpu;
    int32_t ran = cpu_run_state[cpu].ops->execute(cycles);
    active_cpu = -1;
    timer_update_cpu(cpu, ran);
    return ran;
}

// Runs slices the way the CPU loop does until the current time and every
// runnable CPU have reached t (a timer at or after t must be armed).
inline void run_until(double t) {
    auto behind = [t] {
        if (timer_current_time() < t) return true;
        for (int i = 0; i < total_cpu_count(); i++)
            if (!timer_cpu_is_suspended(i, SUSPEND_ANY) && !timer_cpu_is_held(i, SUSPEND_ANY) &&
                timer_base_time() + timer_cpu_local_time(i) < t)
                return true;
        return false;
    };
    while (behind()) {
        int32_t cpu = 0, cycles = 0;
        if (timer_schedule_cpu(&cpu, &cycles)) timer_update_cpu(cpu, cpu_run_slice(cpu, cycles));
    }
}
