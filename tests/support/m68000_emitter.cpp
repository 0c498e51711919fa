/*
 * Turns instruction calls into big-endian 68000 machine code in a growing byte image. Each call
 * writes its opcode word at the current address and then any extension words, in the order the CPU
 * fetches them. Operands that name a label get a zero placeholder and a fix-up, patched at once if
 * the label is bound and otherwise when label() binds it. Labels still unbound leave zeros in the
 * image, so unresolved() should be empty before the image is used.
 */
#include "m68000_emitter.h"

#include <stdexcept>

namespace vt {

// Image index 0 is the origin: with origin 0x400, address 0x404 is byte 4. Writing past the end
// fills the gap with zeros, and writing to an earlier address replaces what was there, which lets
// org() move backwards.
void M68kEmitter::put(uint32_t address, uint8_t b) {
    if (address < org_) throw std::out_of_range("68000 emitter: address below the origin");
    size_t i = address - org_;
    if (i >= image_.size()) image_.resize(i + 1, 0);
    image_[i] = b;
}

void M68kEmitter::put_word(uint32_t address, uint16_t w) {
    put(address, uint8_t(w >> 8));
    put(address + 1, uint8_t(w));
}

void M68kEmitter::word(uint16_t w) {
    put_word(pc_, w);
    pc_ += 2;
}

void M68kEmitter::long_word(uint32_t v) {
    word(uint16_t(v >> 16));
    word(uint16_t(v));
}

void M68kEmitter::fix(const Fixup& f, uint32_t target) {
    if (f.kind == Fix::Abs32) {
        put_word(f.at, uint16_t(target >> 16));
        put_word(f.at + 2, uint16_t(target));
        return;
    }
    // The unsigned difference becomes negative for backward targets: base 0x402 and target 0x3FE
    // give -4, stored as 0xFFFC.
    int32_t d = int32_t(target - f.base);
    if (d < -32768 || d > 32767) throw std::out_of_range("68000 emitter: branch out of range to " + f.target);
    put_word(f.at, uint16_t(d));
}

void M68kEmitter::label(const std::string& name) {
    labels_.bind(name, pc_, [this](const Fixup& f, uint32_t address) { fix(f, address); });
}

uint32_t M68kEmitter::address_of(const std::string& name) const {
    if (!labels_.bound(name)) throw std::out_of_range("68000 emitter: no label " + name);
    return labels_.address_of(name);
}

std::vector<std::string> M68kEmitter::unresolved() const {
    std::vector<std::string> out;
    for (const Fixup& f : labels_.pending()) out.push_back(f.target);
    return out;
}

void M68kEmitter::ext_words(const Ea& e, Size s) {
    if (e.is_imm) {
        // A byte immediate still takes a whole word, with its value in the low half.
        if (s == L) long_word(e.imm);
        else word(uint16_t(s == B ? e.imm & 0xFF : e.imm));
        return;
    }
    if (!e.label.empty()) {
        // The 68000 counts a PC-relative displacement from the address of the extension word, so
        // the place to patch and the base are the same.
        Fixup f{pc_, pc_, e.label, e.field == 0x39 ? Fix::Abs32 : Fix::Rel16};
        auto address = labels_.find_or_defer(e.label, f);
        // The placeholder also advances the PC, and must be written before the fix, which it would
        // otherwise overwrite.
        if (f.kind == Fix::Abs32) long_word(0);
        else word(0);
        if (address) fix(f, *address);
        return;
    }
    for (uint16_t w : e.ext) word(w);
}

void M68kEmitter::ea_op(uint16_t opcode, const Ea& e, Size s) {
    word(uint16_t(opcode | e.field));
    ext_words(e, s);
}

// The destination field has register and mode swapped compared with the source. MOVE.B D0,(A0) has
// destination field 0x10, whose mode bits move to 0x80, giving 0x1080. Source extension words go
// before destination ones.
void M68kEmitter::move(Size s, const Ea& src, const Ea& dst) {
    uint16_t size = s == B ? 0x1000 : s == W ? 0x3000 : 0x2000;
    uint16_t dfield = uint16_t((dst.field & 7) << 9 | (dst.field & 0x38) << 3);
    word(uint16_t(size | dfield | src.field));
    ext_words(src, s);
    ext_words(dst, s);
}

void M68kEmitter::movea(Size s, const Ea& src, int an) {
    word(uint16_t((s == W ? 0x3040 : 0x2040) | (an & 7) << 9 | src.field));
    ext_words(src, s);
}

// The cast keeps a negative value out of the opcode bits: -1 becomes 0xFF, which the CPU
// sign-extends to 32 bits.
void M68kEmitter::moveq(int8_t value, int dn) { word(uint16_t(0x7000 | (dn & 7) << 9 | uint8_t(value))); }

void M68kEmitter::lea(const Ea& src, int an) { ea_op(uint16_t(0x41C0 | (an & 7) << 9), src, L); }

void M68kEmitter::pea(const Ea& src) { ea_op(0x4840, src, L); }

void M68kEmitter::adda(Size s, const Ea& src, int an) {
    ea_op(uint16_t(0xD000 | (an & 7) << 9 | (s == W ? 0xC0 : 0x1C0)), src, s);
}

void M68kEmitter::cmpa(Size s, const Ea& src, int an) {
    ea_op(uint16_t(0xB000 | (an & 7) << 9 | (s == W ? 0xC0 : 0x1C0)), src, s);
}

void M68kEmitter::immediate(uint16_t base, Size s, uint32_t value, const Ea& dst) {
    word(uint16_t(base | size_bits(s) | dst.field));
    // The immediate goes before the destination's extension words.
    if (s == L) long_word(value);
    else word(uint16_t(s == B ? value & 0xFF : value));
    ext_words(dst, s);
}

void M68kEmitter::bcc(Cond c, const std::string& target) {
    word(uint16_t(0x6000 | c << 8));
    // This operand serves only to request a 16-bit relative fix-up; its mode field is not merged
    // into the opcode, whose zero low byte announces the displacement word.
    ext_words(Ea{0x3A, {}, target, 0, false}, W);
}

void M68kEmitter::bra_s(const std::string& target) {
    int32_t d = int32_t(address_of(target) - (pc_ + 2));
    // Zero is refused because a zero low byte means a 16-bit displacement follows. A branch to
    // itself is -2, encoded as 0x60FE.
    if (d < -128 || d > 127 || d == 0) throw std::out_of_range("68000 emitter: short branch out of range");
    word(uint16_t(0x6000 | uint8_t(d)));
}

void M68kEmitter::dbcc(Cond c, int dn, const std::string& target) {
    word(uint16_t(0x50C8 | c << 8 | (dn & 7)));
    ext_words(Ea{0x3A, {}, target, 0, false}, W);
}

void M68kEmitter::movem_store(Size s, uint16_t list, const Ea& dst) {
    // Predecrement mode reads the mask backwards, with D0 at bit 15: 0x047F (D0-D6, A2) becomes
    // 0xFE20.
    if ((dst.field & 0x38) == 0x20) {
        uint16_t reversed = 0;
        for (int i = 0; i < 16; i++)
            if (list & (1u << i)) reversed = uint16_t(reversed | (0x8000u >> i));
        list = reversed;
    }
    word(uint16_t(0x4880 | (s == L ? 0x40 : 0) | dst.field));
    word(list);
    ext_words(dst, s);
}

void M68kEmitter::movem_load(Size s, uint16_t list, const Ea& src) {
    word(uint16_t(0x4C80 | (s == L ? 0x40 : 0) | src.field));
    // The mask directly follows the opcode, ahead of any address words, and loads take it
    // unreversed.
    word(list);
    ext_words(src, s);
}

}  // namespace vt
