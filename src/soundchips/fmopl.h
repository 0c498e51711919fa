// The OPL FM engine: nine two-operator channels, four waveforms, a rhythm
// mode with five percussion sounds, amplitude and vibrato LFOs, two timers
// with an interrupt output and one mono output. The YM3812/YM3526 interface
// creates one engine chip per emulated chip.
#pragma once
#include <cstdint>

struct OplChip;

constexpr int32_t OPL_TYPE_WAVESEL = 1;  // waveform select allowed

using OplTimerHandler = void (*)(int32_t param, double interval);  // interval 0 = stop
using OplIrqHandler = void (*)(int32_t param, int32_t level);
using OplUpdateHandler = void (*)(int32_t param, int32_t unused);

// A new chip (tables built, chip reset), or null when it cannot be allocated.
OplChip* opl_create(int32_t type, int32_t clock, int32_t rate);
void opl_destroy(OplChip* chip);
void opl_reset_chip(OplChip* chip);
// port bit 0 clear: address latch; set: data to the latched register.
// Returns the IRQ bit.
int32_t opl_write(OplChip* chip, int32_t port, int32_t data);
// port bit 0 clear: the status; set: 0.
int32_t opl_read(OplChip* chip, int32_t port);
// timer 0 = timer 1, 1 = timer 2. Returns the IRQ bit.
int32_t opl_timer_expired(OplChip* chip, int32_t timer);
void opl_set_timer_handler(OplChip* chip, OplTimerHandler handler, int32_t param);
void opl_set_irq_handler(OplChip* chip, OplIrqHandler handler, int32_t param);
void opl_set_update_handler(OplChip* chip, OplUpdateHandler handler, int32_t param);
void opl_render(OplChip* chip, int16_t* buffer, int32_t length);

// Read-only views for tests and tools.
struct OplSlotView {
    uint32_t phase;      // Cnt
    uint32_t increment;  // Incr
    int32_t eg_phase;    // 2 attack, 1 decay, 0 release
    uint32_t evc;
    uint32_t step;
};
OplSlotView opl_slot_view(const OplChip* chip, int32_t channel, int32_t slot);
int32_t opl_level_entry(int32_t i);
