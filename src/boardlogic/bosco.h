// Board logic of the Bosconian board: three Z80s sharing CPU 0's RAM,
// interrupt enables, two custom I/O chips (chip 1 on CPU 0: coins, controls,
// score bookkeeping and sound effects; chip 2 on CPU 1: speech) and the
// speech player. The dip-switch reader and the sub-CPU reset are namcoio's.
#pragma once
#include <cstdint>

#include "boardlogic/namcoio.h"

struct SoundSlot;

extern uint8_t* bosco_sharedram;
extern NamcoIoChip bosco_chip1;
extern NamcoIoChip bosco_chip2;
extern uint8_t bosco_cpu0_irq_enabled;
extern uint8_t bosco_cpu1_irq_enabled;
extern uint8_t bosco_cpu2_nmi_enabled;
extern int32_t bosco_credits;
extern int32_t bosco_chip1_mode;  // 0 credit mode, 1 switch mode

// Score bookkeeping of chip 1.
struct BoscoScores {
    int32_t score, player1, player2, high;
    int32_t next_bonus, player1_next, player2_next;
    int32_t first_bonus, interval;
};
extern BoscoScores bosco_scores;

uint32_t bosco_shared_ram_r(uint32_t offset);
void bosco_shared_ram_w(uint32_t offset, uint32_t data);
void bosco_cpu0_irq_enable_w(uint32_t offset, uint32_t data);
void bosco_cpu1_irq_enable_w(uint32_t offset, uint32_t data);
void bosco_cpu2_nmi_enable_w(uint32_t offset, uint32_t data);
int32_t bosco_cpu0_interrupt();
int32_t bosco_cpu1_interrupt();
int32_t bosco_cpu2_interrupt();

uint32_t bosco_io_chip1_command_r(uint32_t offset);
void bosco_io_chip1_command_w(uint32_t offset, uint32_t data);
uint32_t bosco_io_chip1_data_r(uint32_t offset);
void bosco_io_chip1_data_w(uint32_t offset, uint32_t data);
uint32_t bosco_io_chip2_command_r(uint32_t offset);
void bosco_io_chip2_command_w(uint32_t offset, uint32_t data);
uint32_t bosco_io_chip2_data_r(uint32_t offset);
void bosco_io_chip2_data_w(uint32_t offset, uint32_t data);

void bosco_machine_start();
// Clears what the board keeps across resets (interrupt enables, chip 1's
// mode, the chips); for tests that must not depend on an earlier run.
void bosco_reset_kept_state();

int32_t bosco_speech_start(const SoundSlot* slot);
void bosco_speech_stop();
void bosco_speech_play(int32_t start, int32_t length);
// The expanded speech samples (one signed byte per 4-bit sample) and their count.
const int8_t* bosco_speech_samples();
int32_t bosco_speech_length();
