// Pole Position board logic: the Z80's scanline interrupt, the two Z8002s'
// frame interrupts and reset lines, the pedal multiplexer, the custom I/O
// window (credits and coinage, switches, steering, speech and sample
// triggers) with its 50-microsecond NMI stream, the start lamp and the
// non-volatile RAM.
#pragma once
#include <cstddef>
#include <cstdint>

struct HostFile;

// The Z80's RAM at 0x3000-0x37FF (the map row's base and size).
extern uint8_t* polepos_nvram;
extern int32_t polepos_nvram_size;
constexpr size_t POLEPOS_NVRAM_BYTES = 0x800;

void polepos_machine_init();
// Releases the timers the board holds (the core keeps timers across a reset).
void polepos_machine_stop();

void polepos_scanline_timer(int32_t scanline);
void polepos_z80_irq_w(uint32_t offset, uint32_t data);
void polepos_z8002_irq_enable_w(uint32_t offset, uint32_t data);
int32_t polepos_z8002_1_interrupt();
int32_t polepos_z8002_2_interrupt();
void polepos_z8002_reset_w(uint32_t offset, uint32_t data);

void polepos_adc_select_w(uint32_t offset, uint32_t data);
uint32_t polepos_adc_r(uint32_t offset);
uint32_t polepos_scanline_r(uint32_t offset);

void polepos_io_enable_w(uint32_t offset, uint32_t data);
uint32_t polepos_io_status_r(uint32_t offset);
void polepos_io_control_w(uint32_t offset, uint32_t data);
uint32_t polepos_io_data_r(uint32_t offset);
void polepos_io_data_w(uint32_t offset, uint32_t data);
void polepos_io_nmi(int32_t parameter);
void polepos_start_lamp_w(uint32_t offset, uint32_t data);

void polepos_nvram_io(HostFile* file, int32_t read_or_write);

// What the tests look at.
struct PoleposIoView {
    bool enabled;
    uint8_t status, mode;
    int32_t credits, started;
    int32_t coins_per_credit[2], credits_per_coin[2];
    bool z8002_enabled[2];
};
PoleposIoView polepos_io_view();
// Test hook: the custom I/O state, the engine registers and the interrupt
// enables back to the machine start's values, without touching timers.
void polepos_test_reset();
