// What the threaded execute loops share: taking an instruction's cycles off
// the slice's counter with the answer whether the slice has ended.
#pragma once
#include <cstdint>

// `counter -= cycles`; true when no cycles are left (the counter is 0 or
// less). One subtraction in memory whose flags give the answer, where the
// compiler would otherwise load, subtract, store and test.
inline __attribute__((always_inline)) bool charge_ends_slice(int32_t& counter, int32_t cycles) {
#if defined(__x86_64__) || defined(__i386__)
    bool ended;
    asm("subl %2, %0" : "+m"(counter), "=@ccle"(ended) : "ir"(cycles) : "cc");
    return ended;
#else
    counter -= cycles;
    return counter <= 0;
#endif
}
