// A 16-bit opcode-base update for the CPU-type rows of cores that recheck the
// opcode base whenever they load their registers. The run loop calls the
// row's update at every slice start, just after that load: this one runs the
// full update only when its result does not already stand, that is when a
// hook is set, the PC's block is not the cached memory element, or the bases
// are not that element's. Element 0, the CPU's own memory, has no offset.
#pragma once
#include <cstdint>

#include "core/memory.h"

inline void opcode_base_refresh_a16(uint32_t pc) {
    const uint32_t e = active_read_table[(pc & 0xFFFF) >> 4];
    if (__builtin_expect(e == cached_opcode_element && !active_opcode_base_hook, 1)) {
        if (e == ELEMENT_RAM) {
            if (cpu_operand_base == memory_bank_base[0] && cpu_operand_base) return;
        } else if (e <= uint32_t(MAX_BANKS)) {
            const uint8_t* bank = memory_bank_base[e];
            if (bank && reinterpret_cast<uintptr_t>(cpu_operand_base) ==
                            reinterpret_cast<uintptr_t>(bank) - read_handler_slots[e].offset)
                return;
        }
    }
    opcode_base_update_a16(pc);
}

// A whole slice of a core (its row's run_slice), made of its row's own
// operations in the order the run loop would call them one by one:
// the registers loaded from `context` when given, the opcode base brought up
// to date for the PC, the cycles run and the registers stored back. Known at
// compile time, the steps cost no calls through the row.
template <void (*load)(const void*), uint32_t (*get_pc)(), void (*update)(uint32_t), int32_t (*execute)(int32_t),
          uint32_t (*store)(void*)>
int32_t run_slice_in_steps(void* context, int32_t cycles) {
    if (!context) {
        // A core of its own keeps its registers where they are: nothing is
        // left to do once the cycles have run.
        update(get_pc());
        return execute(cycles);
    }
    load(context);
    update(get_pc());
    const int32_t ran = execute(cycles);
    store(context);
    return ran;
}
