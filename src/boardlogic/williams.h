// Williams board logic: the 6809 main CPU's PIAs (inputs, sound command,
// interrupts), the 6808 sound board behind its PIA, the CMOS, ROM banking
// over the video RAM and the scanline timers that feed the PIAs' video
// inputs and draw the picture band by band. Four generations: the Defender
// board, the Stargate/Robotron board, Blaster and the second generation.
#pragma once
#include <cstdint>

struct HostFile;
struct Pia6821Interface;

// Game inits.
void defender_init();
void mayday_init();
void colony7_init();
void stargate_init();
void robotron_init();
void joust_init();
void bubbles_init();
void splat_init();
void sinistar_init();
void blaster_init();
void mysticm_init();
void tshoot_init();
void inferno_init();
void joust2_init();

// Machine inits.
void williams_machine_init();
void defender_machine_init();
void williams2_machine_init();
void joust2_machine_init();

// Video stops that first release the board's scanline timers.
void williams_board_video_stop();
void williams2_board_video_stop();

void williams_nvram_handler(HostFile* file, int32_t read_or_write);

// Inputs.
int williams_mux_input_0_r(int offset);
int williams_mux_input_1_r(int offset);
void williams_input_select_w(int offset, int data);
int williams_stick_code_r(int offset);
int defender_input_port_0_r(int offset);
int stargate_input_port_0_r(int offset);
int tshoot_input_port_0_r(int offset);

// Outputs and interrupts.
void williams_main_irq(int state);
void williams_main_firq(int state);
void williams_snd_irq(int state);
void williams_snd_cmd_w(int offset, int data);
void williams2_snd_cmd_w(int offset, int data);
void joust2_snd_cmd_w(int offset, int data);
void joust2_pia_3_cb1_w(int offset, int data);
void tshoot_lamp_w(int offset, int data);
void tshoot_maxvol_w(int offset, int data);
void williams2_7segment_w(uint32_t offset, uint32_t data);

// Banking.
void defender_bank_select_w(uint32_t offset, uint32_t data);
uint32_t defender_io_r(uint32_t offset);
void defender_io_w(uint32_t offset, uint32_t data);
void williams_vram_select_w(uint32_t offset, uint32_t data);
void blaster_vram_select_w(uint32_t offset, uint32_t data);
void blaster_bank_select_w(uint32_t offset, uint32_t data);
void williams2_bank_select_w(uint32_t offset, uint32_t data);

// joust2: the 16-bit latch last passed to the CVSD board (for tests).
uint16_t joust2_sound_latch();
