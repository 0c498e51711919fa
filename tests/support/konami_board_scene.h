// Synthetic programs for Konami-CPU main boards: a list of steps run once
// from the reset vector (byte writes, copies from one address to another,
// blocks of bytes copied from a table in ROM, set-lines outputs and calls),
// then the interrupt masks cleared and an idle loop. The IRQ routine counts
// into RAM, copies chosen addresses into RAM and, at a chosen IRQ, runs a
// second list of steps; the FIRQ and NMI routines count and run steps of
// their own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vt {

class KonamiEmitter;

struct KonamiStep {
    enum class Kind : uint8_t { Write, Copy, SetLines, Block, Call };
    Kind kind = Kind::Write;
    uint16_t from = 0;            // Copy: source address
    uint16_t to = 0;              // Write, Copy, Block: destination; Call: the routine
    uint8_t value = 0;            // Write: the byte; SetLines: the output
    std::vector<uint8_t> bytes;   // Block: the bytes, kept in ROM
};
inline KonamiStep konami_write(uint16_t to, uint8_t value) { return {KonamiStep::Kind::Write, 0, to, value, {}}; }
inline KonamiStep konami_copy(uint16_t from, uint16_t to) { return {KonamiStep::Kind::Copy, from, to, 0, {}}; }
inline KonamiStep konami_setlines(uint8_t lines) { return {KonamiStep::Kind::SetLines, 0, 0, lines, {}}; }
inline KonamiStep konami_block(uint16_t to, std::vector<uint8_t> bytes) {
    return {KonamiStep::Kind::Block, 0, to, 0, std::move(bytes)};
}
inline KonamiStep konami_call(uint16_t routine) { return {KonamiStep::Kind::Call, 0, routine, 0, {}}; }

struct KonamiBoardScene {
    uint16_t origin = 0x8000;  // where the program goes (vectors at FFF2-FFFF, block tables below them)
    uint16_t ram = 0x0000;     // counters and copies from here; the stack ends at ram + 0x400
    std::vector<KonamiStep> steps;
    std::vector<uint16_t> reads;          // copied by every IRQ
    std::vector<KonamiStep> late_steps;   // run by the IRQ routine at the late_irq-th IRQ (1-255)
    uint8_t late_irq = 3;
    bool enable_irq = true;
    bool enable_firq = false;
    std::vector<KonamiStep> irq_steps;   // run by every IRQ, after the copies
    std::vector<KonamiStep> firq_steps;  // run by every FIRQ, after the count
    std::vector<KonamiStep> nmi_steps;   // run by every NMI, after the count
    // Emits code of the scene's own after the steps, before the interrupts are
    // enabled; it must fall through.
    std::function<void(KonamiEmitter&)> setup;
};

// RAM the program keeps: IRQ count (16 bits, high byte first) at ram, FIRQ
// count at ram + 2, NMI count at ram + 4, the copy of reads[i] at ram + 8 + i.
inline uint16_t konami_irq_count(const KonamiBoardScene& s) { return s.ram; }
inline uint16_t konami_firq_count(const KonamiBoardScene& s) { return static_cast<uint16_t>(s.ram + 2); }
inline uint16_t konami_nmi_count(const KonamiBoardScene& s) { return static_cast<uint16_t>(s.ram + 4); }
inline uint16_t konami_read_copy(const KonamiBoardScene& s, size_t i) { return static_cast<uint16_t>(s.ram + 8 + i); }

// The program's bytes from s.origin to 0xFFFF. Throws when the code runs into
// the block tables.
std::vector<uint8_t> build_konami_scene(const KonamiBoardScene& s);

}  // namespace vt
