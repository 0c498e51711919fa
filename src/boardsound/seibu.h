// The Seibu sound board shared by several Seibu and Tad boards: a Z80 with a
// YM3812, an OKIM6295, a banked program ROM and a 16-byte mailbox through
// which the main CPU sends commands and reads replies.
//
// The Z80 runs in interrupt mode 0 and reads its vector from its IRQ line:
// RST 10h (0xD7) while the YM3812 interrupts, RST 18h (0xDF) while a main-CPU
// command is pending; with both the line carries 0xD7 (0xD7 AND 0xDF). The
// line is asserted while either request stands.
//
// Boards without the sound CPU (Dynamite Duke) still store their writes in
// the mailbox; they call seibu_mailbox_store instead of seibu_main_w.
#pragma once
#include <cstdint>

#include "core/memory.h"

struct YM3812Config;
struct OKIM6295Config;

// The sound CPU's number (1 or 2), set by the machine inits.
extern int32_t seibu_sound_cpu;
// The two vector bytes: A the RST 18h request (0xFF none, 0xDF requested),
// B the RST 10h request (0xFF none, 0xD7 requested).
extern uint8_t seibu_vector_a;
extern uint8_t seibu_vector_b;
// The mailbox: the main CPU writes bytes 0-15; the sound CPU reads 0, 2 and
// 4 and writes the even bytes.
extern uint8_t seibu_mailbox[16];

// The sound CPU's memory rows with input port 4 at 0x4013 (Raiden) and with
// 0x4013 reading 0 (the later boards).
extern const ReadRange seibu_sound_readmem_port4[];
extern const ReadRange seibu_sound_readmem[];
extern const WriteRange seibu_sound_writemem[];

// Chip configurations at the board's usual clock, and the D-Con clock.
extern const YM3812Config seibu_ym3812_interface;
extern const YM3812Config seibu_ym3812_interface_4mhz;
extern const OKIM6295Config seibu_okim6295_interface;

// Requests: 0 withdraws both, 1 raises RST 10h, 2 withdraws it, 3 raises RST
// 18h, 4 withdraws it. Then stores the combined vector on the sound CPU's
// IRQ line 0 and drives the line.
void seibu_sound_irq_update(int32_t request);
void seibu_ym3812_irq(int32_t state);

void seibu_sound_init_1();
void seibu_sound_init_2();

void seibu_pending_w(uint32_t offset, uint32_t data);
void seibu_nop_w(uint32_t offset, uint32_t data);
void seibu_rst18_clear_w(uint32_t offset, uint32_t data);
void seibu_bank_w(uint32_t offset, uint32_t data);
uint32_t seibu_soundlatch_r(uint32_t offset);
void seibu_reply_w(uint32_t offset, uint32_t data);
// The main CPU's write to the mailbox window; offset 12 with byte 0 set
// requests RST 18h.
void seibu_main_w(uint32_t offset, uint32_t data);
// Only stores the byte (boards without the sound CPU).
void seibu_mailbox_store(uint32_t offset, uint32_t data);

// Installs seibu_speedup_r on `cpu` for 0x201C-0x201D.
void seibu_install_speedup(int32_t cpu);
uint32_t seibu_speedup_r(uint32_t offset);

// Tests: the mailbox and both requests cleared.
void seibu_reset_state();
