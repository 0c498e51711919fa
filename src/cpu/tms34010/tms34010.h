// The TMS34010 graphics processor core: row 37 of the CPU-type table.
//
// Every address of this CPU counts bits. Memory is the 29-bit little-endian
// bus, reached at byte address = bit address >> 3 in 16-bit words.
#pragma once
#include <array>
#include <cstdint>

// Bit-field access. A field of w bits (1..32) starts at any bit address; the
// tables are indexed by the 5-bit field-size code of the status register, so
// entry 0 is the 32-bit field and entry n the n-bit field. The write stores
// the low w bits of the value and keeps every other bit of memory; the reads
// give the field zero- or sign-extended to 32 bits.
using Tms34010FieldWrite = void (*)(uint32_t bit_address, uint32_t value);
using Tms34010FieldRead = int32_t (*)(uint32_t bit_address);

extern const std::array<Tms34010FieldWrite, 32> tms34010_field_write_table;
extern const std::array<Tms34010FieldRead, 32> tms34010_field_read_table;
// Entry 0 is the zero-extending 32-bit read itself.
extern const std::array<Tms34010FieldRead, 32> tms34010_field_read_signed_table;
