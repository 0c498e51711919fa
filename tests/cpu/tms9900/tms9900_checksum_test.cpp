// The checksum program on the three builds against the model written from
// TI's data manual: the same checksum everywhere, and the cycle totals of
// the TMS9900 and the TMS9980A (2 more per memory access).
#include <gtest/gtest.h>

#include "support/cpu_machine.h"
#include "support/tms9900_checksum.h"
#include "tms9900_machine.h"
#include "tms9900_model.h"

using namespace vt;

namespace {

using L = Tms9900ChecksumLayout;

// Runs one checksum program on three CPU builds and on a model, and compares the checksums and,
// for two builds, the cycles. The program reports its end by writing a CRU bit, which makes
// `cru_w` set `stopped`, the flag the run loops watch. The CRU bits and that flag are shared by
// the machines and cleared by the `Machine99` constructor, so one machine must finish before the
// next is built.
uint8_t cru_bits[0x1000];
bool stopped = false;

uint32_t cru_r(uint32_t port) {
    uint32_t v = 0;
    // A read port covers eight CRU bits, lowest first, while a write port is a single bit: port 2
    // reads bits 16 to 23.
    for (int i = 0; i < 8; i++) v |= uint32_t(cru_bits[(port * 8 + i) & 0xFFF]) << i;
    return v;
}
void cru_w(uint32_t port, uint32_t data) {
    cru_bits[port & 0xFFF] = uint8_t(data & 1);
    if (port == L::STOP_BIT) stopped = true;
}

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const PortReadRange port_read_map[] = {{0x0000, 0xFFFF, cru_r}, {}};
const PortWriteRange port_write_map[] = {{0x0000, 0xFFFF, cru_w}, {}};

struct Machine99 : CpuMachine {
    uint16_t bx = 0, halt = 0;
    explicit Machine99(uint32_t type) {
        // The TMS9900 build keeps the two bytes of each RAM word swapped, so byte addresses are
        // XORed with 1 there and with 0 elsewhere.
        bx = type == CPU_TMS9900 ? 1 : 0;
        if (!create(type, 3000000, read_map, write_map, 0x10000, port_read_map, port_write_map)) return;
        Tms9900Emitter e(ram, 0, bx);
        halt = build_tms9900_checksum(e);
        start();
        cpu = cpu_type_table[type];
        if (type == CPU_TMS9995) {
            Tms9995Context c{};
            // Interrupt levels run from 0 to 15, so 16 means none is pending; a zeroed field would
            // name level 0.
            c.pending_level = 16;
            cpu->set_context(&c);
        } else {
            Tms9900Context c{};
            c.pending_level = 16;
            cpu->set_context(&c);
        }
        cpu->reset(nullptr);
        std::memset(cru_bits, 0, sizeof cru_bits);
        stopped = false;
    }
    uint16_t checksum() const {
        // Workspace registers are two bytes each, so offset 20 is R10, high byte first.
        uint32_t a = L::WP + 20;
        return uint16_t((ram[a ^ bx] << 8) | ram[(a + 1) ^ bx]);
    }
};

const t99model::Model& model() {
    // The model runs once, on first use, and later calls share its result.
    static t99model::Model m = [] {
        t99model::Model k;
        Tms9900Emitter e(k.mem.data(), 0);
        build_tms9900_checksum(e);
        k.reset();
        k.run(10000000);
        return k;
    }();
    return m;
}

}  // namespace

TEST(Tms9900Checksum, ModelRunsToTheEnd) {
    const auto& m = model();
    ASSERT_TRUE(m.stopped);
    EXPECT_GT(m.instructions, 100000u);
}

TEST(Tms9900Checksum, ChecksumAndCycleTotalsMatchTheModel) {
    const auto& m = model();
    const uint16_t want = uint16_t((m.mem[L::WP + 20] << 8) | m.mem[L::WP + 21]);
    const struct {
        uint32_t type;
        int64_t cycles;  // -1: not compared
    } builds[] = {{CPU_TMS9900, int64_t(m.cycles_9900())},
                  {CPU_TMS9980, int64_t(m.cycles_9980a())},
                  {CPU_TMS9995, -1}};
    for (auto b : builds) {
        Machine99 k(b.type);
        ASSERT_NE(k.ram, nullptr);
        int64_t cycles = 0;
        // The model's instruction count is the limit, so a core that needs more fails the
        // `stopped` check.
        for (uint64_t i = 0; i < m.instructions && !stopped; i++) cycles += k.step();
        EXPECT_TRUE(stopped) << b.type;
        EXPECT_EQ(k.checksum(), want) << b.type;
        if (b.cycles >= 0) {
            EXPECT_EQ(cycles, b.cycles) << b.type;
        }
    }
}

TEST(Tms9900Checksum, SlicedRunGivesTheSameChecksum) {
    Machine99 k(CPU_TMS9980);
    ASSERT_NE(k.ram, nullptr);
    for (int i = 0; i < 10000 && !stopped; i++) k.run(7919);
    ASSERT_TRUE(stopped);
    const auto& m = model();
    EXPECT_EQ(k.checksum(), uint16_t((m.mem[L::WP + 20] << 8) | m.mem[L::WP + 21]));
    // A slice can run on past the stop bit, so the program must be waiting at its halt address.
    EXPECT_EQ(k.reg(TMS9900_PC), k.halt);
}
