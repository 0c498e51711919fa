// Irem M92 board logic: the port handlers (inputs, coin counters, ROM bank,
// sound latch), the EEPROM window, the two interrupt generators that also
// draw the screen in bands, the common game init and the idle-loop speed-ups.
#pragma once
#include <cstdint>

extern uint8_t* m92_ram;
extern int32_t m92_vector_base;
extern int32_t m92_vblank_phase;
extern int32_t m92_first_undrawn;

uint32_t m92_status_r(uint32_t offset);
uint32_t m92_sound_status_r(uint32_t offset);
void m92_soundlatch_w(uint32_t offset, uint32_t data);
void m92_coincounter_w(uint32_t offset, uint32_t data);
void m92_bankswitch_w(uint32_t offset, uint32_t data);
uint32_t m92_eeprom_r(uint32_t offset);
void m92_eeprom_w(uint32_t offset, uint32_t data);

int32_t m92_vblank_interrupt();
int32_t m92_raster_interrupt();

void m92_init();
void lethalth_init();
void gunforce_init();
void hook_init();
void uccops_init();
void rtypeleo_init();
void inthunt_init();
void psoldier_init();

// Points a 0x20000-byte bank at `offset` of the program region, or at a page
// of 0xFF (writes dropped, one error-log line) when the window would leave
// the region. Shared with the M107 board.
void irem_v33_set_bank(int bank, uint32_t offset);
// The reset area: 16 bytes of the program region from 0x7FFF0 to 0xFFFF0.
void irem_v33_copy_reset_area();
