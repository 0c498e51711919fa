// Bit-field moves of every size. A field that lies in one 16-bit word is a
// word read-merge-write, one that fits the long at its word a long
// read-merge-write, and one that reaches past that long touches the long at
// its word and the long 32 bits further on. Byte-aligned bytes, word-aligned
// words and word-aligned longs take one access of their own size.
#include <array>
#include <utility>

#include "core/memory.h"
#include "cpu/tms34010/tms34010.h"

namespace {

// Byte address of the 16-bit word holding bit b: 0x35 rounds down to 0x30, which is byte 6.
constexpr uint32_t word_of(uint32_t b) { return (b & ~15u) >> 3; }
// The long after the one at word_of(b), four bytes on: 10 for bit 0x35.
constexpr uint32_t next_long_of(uint32_t b) { return ((b & ~15u) + 32u) >> 3; }

// Computed in 64 bits so that a width of 32 does not shift out of range.
template <unsigned W>
constexpr uint64_t field_mask() { return (uint64_t(1) << W) - 1; }

// Stores the low W bits of value at bit b and keeps the bits around them. The aligned cases come
// first because they need no read, which matters where a read has side effects.
template <unsigned W>
void field_write(uint32_t b, uint32_t value) {
    const uint32_t s = b & 15;
    const uint32_t a = word_of(b);
    if constexpr (W == 8) {
        if ((b & 7) == 0) {
            mem_write_byte_a29le(b >> 3, value & 0xFF);
            return;
        }
    }
    if constexpr (W == 16) {
        if (s == 0) {
            mem_write_word_a29le(a, value & 0xFFFF);
            return;
        }
    }
    if constexpr (W == 32) {
        if (s == 0) {
            mem_write_long_a29le(a, value);
            return;
        }
    }
    // The shifted mask reaches at most bit 46 (s = 15, W = 32), so 64 bits hold every case.
    const uint64_t m = field_mask<W>() << s;
    const uint64_t v = (uint64_t(value) << s) & m;
    // The end of the field picks the access: W = 5 at s = 10 ends at 15 and stays in the word, at
    // s = 12 it ends at 17 and needs the long. W = 20 at s = 14 ends at 34 and needs both longs.
    if (s + W <= 16) {
        const uint32_t w = mem_read_word_a29le(a);
        mem_write_word_a29le(a, uint32_t((w & ~m) | v) & 0xFFFF);
    } else if (s + W <= 32) {
        const uint32_t l = mem_read_long_a29le(a);
        mem_write_long_a29le(a, uint32_t((l & ~m) | v));
    } else {
        const uint32_t a2 = next_long_of(b);
        // Both longs are read before either is written, then merged as one 64-bit value.
        const uint64_t both = uint64_t(mem_read_long_a29le(a)) | (uint64_t(mem_read_long_a29le(a2)) << 32);
        const uint64_t merged = (both & ~m) | v;
        mem_write_long_a29le(a, uint32_t(merged));
        mem_write_long_a29le(a2, uint32_t(merged >> 32));
    }
}

// Gives the field zero-extended, choosing its accesses by the same limits as field_write.
template <unsigned W>
uint32_t field_bits(uint32_t b) {
    const uint32_t s = b & 15;
    const uint32_t a = word_of(b);
    if constexpr (W == 8) {
        if ((b & 7) == 0) return mem_read_byte_a29le(b >> 3) & 0xFF;
    }
    if constexpr (W == 16) {
        if (s == 0) return mem_read_word_a29le(a) & 0xFFFF;
    }
    if constexpr (W == 32) {
        if (s == 0) return mem_read_long_a29le(a);
    }
    uint64_t raw;
    if (s + W <= 16) {
        raw = mem_read_word_a29le(a);
    } else if (s + W <= 32) {
        raw = mem_read_long_a29le(a);
    } else {
        raw = uint64_t(mem_read_long_a29le(a));
        // The second long is read only when the field reaches it, so shorter fields never touch
        // memory further on.
        raw |= uint64_t(mem_read_long_a29le(next_long_of(b))) << 32;
    }
    return uint32_t((raw >> s) & field_mask<W>());
}

template <unsigned W>
int32_t field_read(uint32_t b) { return int32_t(field_bits<W>(b)); }

template <unsigned W>
int32_t field_read_signed(uint32_t b) {
    const uint32_t v = field_bits<W>(b);
    if constexpr (W == 32) return int32_t(v);
    const uint32_t sign = uint32_t(1) << (W - 1);
    // Flipping the sign bit and subtracting it extends the sign: for W = 5, 0x1F becomes 0x0F -
    // 0x10 = -1, while 0x0F becomes 0x1F - 0x10 = 15.
    return int32_t((v ^ sign) - sign);
}

// Entry 0 is the 32-bit field.
constexpr unsigned width_of(size_t entry) { return entry == 0 ? 32 : unsigned(entry); }

// Expands to one instantiation per size code, in index order, so the position in the table is the
// code itself.
template <size_t... I>
constexpr auto make_writes(std::index_sequence<I...>) {
    return std::array<Tms34010FieldWrite, 32>{&field_write<width_of(I)>...};
}
template <size_t... I>
constexpr auto make_reads(std::index_sequence<I...>) {
    return std::array<Tms34010FieldRead, 32>{&field_read<width_of(I)>...};
}
template <size_t... I>
constexpr auto make_signed_reads(std::index_sequence<I...>) {
    // A 32-bit field has no bits left to extend, so entry 0 shares the plain read.
    return std::array<Tms34010FieldRead, 32>{(I == 0 ? &field_read<32> : &field_read_signed<width_of(I)>)...};
}

}  // namespace

// The tables have exactly 32 entries; tms34010_set_field_functions masks the size code with 31
// before indexing them.
const std::array<Tms34010FieldWrite, 32> tms34010_field_write_table = make_writes(std::make_index_sequence<32>{});
const std::array<Tms34010FieldRead, 32> tms34010_field_read_table = make_reads(std::make_index_sequence<32>{});
const std::array<Tms34010FieldRead, 32> tms34010_field_read_signed_table =
    make_signed_reads(std::make_index_sequence<32>{});
