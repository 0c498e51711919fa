// Bit-field moves against a bit-by-bit model of memory: every size from 1 to
// 32 bits at every position within a word, zero- and sign-extended, on RAM
// run through the real 29-bit bus.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "support/cpu_machine.h"
#include "cpu/tms34010/tms34010.h"

namespace tms34010_fields_test {

namespace {

constexpr uint32_t RAM_BYTES = 0x1000;
const ReadRange read_map[] = {{0x0000, RAM_BYTES - 1, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, RAM_BYTES - 1, MAP_RAM}, {}};

struct FieldMachine : vt::CpuMachine {
    FieldMachine() {
        if (!create(CPU_TMS34010, 50000000, read_map, write_map, RAM_BYTES)) return;
        start();
    }
    void fill(uint8_t seed) {
        for (uint32_t i = 0; i < RAM_BYTES; i++) ram[i] = uint8_t(i * 37 + seed);
    }
};

// Bit b of memory, with bit i of the little-endian word at byte A at 8A + i.
bool bit_at(const std::vector<uint8_t>& m, uint32_t b) { return (m[b >> 3] >> (b & 7)) & 1; }
void set_bit(std::vector<uint8_t>& m, uint32_t b, bool v) {
    if (v) m[b >> 3] |= uint8_t(1 << (b & 7));
    else m[b >> 3] &= uint8_t(~(1 << (b & 7)));
}

uint32_t model_read(const std::vector<uint8_t>& m, uint32_t b, unsigned w) {
    uint32_t v = 0;
    for (unsigned i = 0; i < w; i++) v |= uint32_t(bit_at(m, b + i)) << i;
    return v;
}

unsigned width_of(unsigned entry) { return entry == 0 ? 32 : entry; }

TEST(Tms34010Fields, WritesChangeExactlyTheFieldBitsAtEverySizeAndPosition) {
    FieldMachine m;
    ASSERT_NE(m.ram, nullptr);
    const uint32_t values[] = {0xFFFFFFFF, 0x00000000, 0xA5C3961E, 0x12345679};
    for (unsigned entry = 0; entry < 32; entry++) {
        const unsigned w = width_of(entry);
        for (uint32_t s = 0; s < 16; s++) {
            for (uint32_t value : values) {
                m.fill(uint8_t(entry + s));
                std::vector<uint8_t> expect(m.ram, m.ram + RAM_BYTES);
                const uint32_t b = 0x800 + 16 * 5 + s;
                for (unsigned i = 0; i < w; i++) set_bit(expect, b + i, (value >> i) & 1);
                tms34010_field_write_table[entry](b, value);
                ASSERT_EQ(0, std::memcmp(expect.data(), m.ram, RAM_BYTES))
                    << "size " << w << " at bit " << s << " value " << std::hex << value;
            }
        }
    }
}

TEST(Tms34010Fields, ReadsGiveTheFieldZeroAndSignExtended) {
    FieldMachine m;
    ASSERT_NE(m.ram, nullptr);
    for (uint8_t seed : {uint8_t(0), uint8_t(0x5A), uint8_t(0xC1)}) {
        m.fill(seed);
        const std::vector<uint8_t> mem(m.ram, m.ram + RAM_BYTES);
        for (unsigned entry = 0; entry < 32; entry++) {
            const unsigned w = width_of(entry);
            for (uint32_t s = 0; s < 16; s++) {
                const uint32_t b = 0x400 + 16 * 3 + s;
                const uint32_t raw = model_read(mem, b, w);
                const uint32_t sign = w == 32 ? 0 : (raw >> (w - 1)) & 1;
                const uint32_t extended = sign ? raw | ~((uint32_t(1) << w) - 1) : raw;
                EXPECT_EQ(uint32_t(tms34010_field_read_table[entry](b)), raw) << "size " << w << " at " << s;
                EXPECT_EQ(uint32_t(tms34010_field_read_signed_table[entry](b)), extended)
                    << "size " << w << " at " << s;
            }
        }
        // Reads leave memory alone.
        ASSERT_EQ(0, std::memcmp(mem.data(), m.ram, RAM_BYTES));
    }
}

TEST(Tms34010Fields, DocumentedCases) {
    FieldMachine m;
    ASSERT_NE(m.ram, nullptr);
    // A 20-bit write at bit 12 changes exactly bits 12-31 of the long.
    mem_write_long_a29le(0x100, 0x00000000);
    mem_write_long_a29le(0x104, 0x00000000);
    tms34010_field_write_table[20](0x800 + 12, 0xFFFFFFFF);
    EXPECT_EQ(mem_read_long_a29le(0x100), 0xFFFFF000u);
    EXPECT_EQ(mem_read_long_a29le(0x104), 0u);
    // A sign-extended 20-bit read of 0x80000.
    mem_write_long_a29le(0x100, 0x80000u << 12);
    EXPECT_EQ(uint32_t(tms34010_field_read_signed_table[20](0x800 + 12)), 0xFFF80000u);
    EXPECT_EQ(uint32_t(tms34010_field_read_table[20](0x800 + 12)), 0x80000u);
    // Only the low 4 bits of 0x1FF land in a 4-bit field.
    mem_write_word_a29le(0x100, 0x0000);
    tms34010_field_write_table[4](0x800 + 4, 0x1FF);
    EXPECT_EQ(mem_read_word_a29le(0x100), 0x00F0u);
    // A 5-bit field of value 16.
    mem_write_word_a29le(0x100, 16 << 4);
    EXPECT_EQ(tms34010_field_read_signed_table[5](0x800 + 4), -16);
    EXPECT_EQ(tms34010_field_read_table[5](0x800 + 4), 16);
    // The 32-bit entry of the sign-extending table is the plain read.
    EXPECT_EQ(tms34010_field_read_signed_table[0], tms34010_field_read_table[0]);
}

}  // namespace

}  // namespace tms34010_fields_test
