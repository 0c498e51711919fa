// A machine with one ADSP-2100 for the core's tests: a 0x20000-byte region,
// data memory (0x4000 words) as RAM at bytes 0-0x7FFF, program memory at
// region offset 0x10000.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "core/errorlog.h"
#include "cpu/adsp2100/adsp2100.h"
#include "support/adsp2100_emitter.h"
#include "support/cpu_machine.h"

namespace adsptest {

inline const ReadRange read_map[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
inline const WriteRange write_map[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};

struct AdspMachine : vt::CpuMachine {
    explicit AdspMachine(uint32_t region = ADSP2100_REGION_BYTES) {
        create(CPU_ADSP2100, 8000000, read_map, write_map, region);
        start();
        cpu = cpu_type_table[CPU_ADSP2100];
        Adsp2100Context zero{};
        cpu->set_context(&zero);
        errorlog_capture(true);
        errorlog_clear_captured();
        cpu->reset(nullptr);
    }
    ~AdspMachine() { errorlog_capture(false); }
    void set_pm(uint32_t a, uint32_t w) {
        uint8_t* p = ram + 0x10000 + 4 * (a & 0x3FFF);
        p[0] = uint8_t(w);
        p[1] = uint8_t(w >> 8);
        p[2] = uint8_t(w >> 16);
        p[3] = uint8_t(w >> 24);
    }
    uint32_t pm(uint32_t a) const {
        const uint8_t* p = ram + 0x10000 + 4 * (a & 0x3FFF);
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    // Loads instruction words at `at` and points PC there.
    void words(std::initializer_list<uint32_t> ws, uint16_t at = 4) {
        uint16_t a = at;
        for (uint32_t w : ws) set_pm(a++, w);
        cpu->set_pc(at);
    }
    void load_image(const vt::Adsp2100Emitter& e) {
        for (uint32_t a = 0; a < 0x4000; a++) set_pm(a, e.image()[a]);
    }
    uint16_t dm(uint32_t a) const { return uint16_t(ram[2 * a] | ram[2 * a + 1] << 8); }
    void set_dm(uint32_t a, uint16_t v) {
        ram[2 * a] = uint8_t(v);
        ram[2 * a + 1] = uint8_t(v >> 8);
    }
    // Runs instructions one at a time until PC reaches `end` (at most `limit`).
    int run_to(uint16_t end, int limit = 100000) const {
        int n = 0;
        while (cpu->get_pc() != end && n < limit) {
            step();
            ++n;
        }
        return n;
    }
};

}  // namespace adsptest
