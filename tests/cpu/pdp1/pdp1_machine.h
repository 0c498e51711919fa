// A machine with one PDP-1 for the core's tests: 4,096 words of 18-bit
// memory served by read and write handlers, IOT calls recorded.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/errorlog.h"
#include "cpu/pdp1/pdp1.h"
#include "support/cpu_machine.h"
#include "support/pdp1_emitter.h"

namespace pdp1test {

inline uint32_t core[4096];
inline uint32_t core_r(uint32_t offset) { return core[offset & 0xFFF]; }
inline void core_w(uint32_t offset, uint32_t data) { core[offset & 0xFFF] = data & 0x3FFFF; }

inline const ReadRange read_map[] = {{0x0000, 0x0FFF, core_r}, {}};
inline const WriteRange write_map[] = {{0x0000, 0x0FFF, core_w}, {}};

struct Pdp1Machine : vt::CpuMachine {
    Pdp1Machine() {
        create(CPU_PDP1, 200000, read_map, write_map, 0x1000);
        start();
        cpu = cpu_type_table[CPU_PDP1];
        for (uint32_t& w : core) w = 0;
        pdp1_iot_handler = pdp1_default_iot;
        cpu->reset(nullptr);
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    ~Pdp1Machine() {
        pdp1_iot_handler = pdp1_default_iot;
        errorlog_capture(false);
    }
    // Loads words at `at` and points PC there.
    void words(std::initializer_list<uint32_t> ws, uint16_t at = 4) {
        uint16_t a = at;
        for (uint32_t w : ws) core[a++ & 0xFFF] = w;
        cpu->set_pc(at);
    }
    void load_image(const vt::Pdp1Emitter& e) {
        for (size_t i = 0; i < 4096; i++) core[i] = e.image()[i];
    }
    uint32_t ac() const { return reg(PDP1_AC); }
    uint32_t io() const { return reg(PDP1_IO); }
    uint32_t ov() const { return reg(PDP1_OV); }
    uint32_t pc() const { return reg(PDP1_PC); }
};

}  // namespace pdp1test
