// Synthetic programs and ROM images for the Qix boards. The data CPU (at
// 0xC000) counts its vblank IRQs and FIRQs, makes single writes, optionally
// passes a byte through shared RAM and FIRQs the video CPU, and copies chosen
// addresses in a loop. The video CPU (at 0xC000) makes its own writes, copies
// its own addresses, and on a FIRQ copies the shared byte and FIRQs the data
// CPU back. The 6802 sound CPU writes a DAC level through PIA 4 and, on an
// IRQ, reads port A (the byte the data CPU sent). The 68705 copies its ports
// A and C, sets its port-A output latch and counts its IRQs.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct QixScene {
    std::vector<std::pair<uint16_t, uint8_t>> data_pokes;  // data CPU writes at start
    std::vector<uint16_t> data_reads;   // copied to the data RAM + QIX_COPIES + i
    std::vector<std::pair<uint16_t, uint8_t>> video_pokes;
    std::vector<uint16_t> video_reads;  // copied to QIX_VIDEO_COPIES + i
    bool firq_exchange = false;        // data writes 0x5A to shared 0x10 and FIRQs the video CPU
    int sound_byte = -1;               // sent through PIA 3 port A with a CA2 edge
    uint8_t dac = 0xC0;
    uint8_t mcu_porta_out = 0xA5;
    // A clock for the data CPU's view of the sound CPU: the sound CPU counts
    // 0-0x7F in A and writes it to PIA 4 port A (an output), which the data
    // CPU reads on PIA 3 port A. The data CPU reads it, makes probe_writes,
    // and reads it again at once (QIX_PROBE and QIX_PROBE + 1).
    enum class SoundProbe { off, marker_then_read, irq_masked } sound_probe = SoundProbe::off;
    // With marker_then_read the sound CPU's IRQ writes 0x80 to port A, then
    // reads port A; with irq_masked it never takes the IRQ.
    std::vector<std::pair<uint16_t, uint8_t>> probe_writes;
    uint16_t probe_wait = 3000;  // loops of 8 cycles before the probe
};

// Data CPU counters at its RAM base (0x8400, Zoo Keeper 0x0400) + offset.
constexpr uint16_t QIX_IRQS = 0x300;
constexpr uint16_t QIX_FIRQS = 0x301;
constexpr uint16_t QIX_COPIES = 0x200;
constexpr uint16_t QIX_PROBE = 0x302;
// Video CPU.
constexpr uint16_t QIX_VIDEO_FIRQS = 0x8700;
constexpr uint16_t QIX_VIDEO_SHARED = 0x8701;
constexpr uint16_t QIX_VIDEO_COPIES = 0x8600;
// Sound CPU.
constexpr uint16_t QIX_SOUND_IRQS = 0x0010;
constexpr uint16_t QIX_SOUND_BYTE = 0x0011;
// MCU RAM.
constexpr uint16_t QIX_MCU_PORTA = 0x0010;
constexpr uint16_t QIX_MCU_PORTC = 0x0011;
constexpr uint16_t QIX_MCU_IRQS = 0x0012;

// The data CPU's RAM base of a game (0x8400 or 0x0400) and its PIA bases.
uint16_t qix_data_ram(const char* game);
uint16_t qix_io(const char* game, uint16_t map_a_address);

RegionImages qix_images(const char* game, const QixScene& s);

}  // namespace vt
