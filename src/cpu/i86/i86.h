// The Intel 8086 behind row 12 of the CPU-type table ("I86"), with the
// 80186 additions. It runs on the instruction core it shares with the NEC
// V-series rows (cpu/nec): one register record, the 8086's own forms chosen
// by the record's variant flag. Register numbers are those of the V-series
// rows: 1 IP, 2-9 AX CX DX BX SP BP SI DI, 10 flags word, 11-14 ES CS SS DS,
// 15 vector, 16 pending bits, 17 NMI line, 18 IRQ line.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"
#include "cpu/nec/nec.h"

using I86Context = NecContext;

enum : int32_t {
    I86_REG_IP = NEC_REG_IP, I86_REG_AX, I86_REG_CX, I86_REG_DX, I86_REG_BX, I86_REG_SP, I86_REG_BP, I86_REG_SI,
    I86_REG_DI, I86_REG_FLAGS, I86_REG_ES, I86_REG_CS, I86_REG_SS, I86_REG_DS, I86_REG_VECTOR, I86_REG_PENDING,
    I86_REG_NMI_STATE, I86_REG_IRQ_STATE
};

// Reset: the parameter is null or points to the 32-bit address mask (0xFFFF
// without one).
void i86_cpu_reset(const void* param);
const char* i86_cpu_info(const void* context, int32_t query);
