// Memory dispatch speed: reads and writes per second of RAM and ROM addresses
// on the 16-bit-address bus, inline (as the cores use it) and through the
// CPU-type row's out-of-line pointers, plus a word-bus reference.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"

namespace {

// Neither handler is reached by the timed loops, because every address they use falls in ROM or
// RAM; the pair only gives the map a callback range.
uint32_t io_r(uint32_t offset) { return offset; }
void io_w(uint32_t, uint32_t) {}

const ReadRange reads[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, io_r},
    {0xC000, 0xFFFF, MAP_RAM},
    {MAP_END},
};
const WriteRange writes[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, io_w},
    {0xC000, 0xFFFF, MAP_RAM},
    {MAP_END},
};
// The same megabyte is ROM for reads and RAM for writes, but only reads are timed on this bus.
const ReadRange word_reads[] = {{0x000000, 0x0FFFFF, MAP_ROM}, {MAP_END}};
const WriteRange word_writes[] = {{0x000000, 0x0FFFFF, MAP_RAM}, {MAP_END}};

// Both live at namespace scope because Machine keeps pointers to them after machine_with returns.
MachineDescription drv{};
GameEntry game{};

// Can be called repeatedly, which matters because the library may run a benchmark function several
// times while settling its iteration count. The old memory system and regions are released before
// Machine is wiped, and the tables are filled in before memory_system_init runs.
void machine_with(uint32_t cpu_type, const ReadRange* r, const WriteRange* w, int32_t region_size) {
    memory_system_free();
    memory_region_free_all();
    *Machine = MachineState{};
    drv = MachineDescription{};
    drv.cpu[0] = {cpu_type, 4000000, r, w};
    game.name = "bench";
    game.drv = &drv;
    Machine->gamedrv = &game;
    Machine->drv = &drv;
    memory_region_create(MEMREGION_CPU1, region_size);
    uint8_t* region = memory_region_base(MEMREGION_CPU1);
    // Gives neighbouring bytes different values; only the low byte is kept, so offset 20 holds 260
    // - 256 = 4.
    for (int32_t i = 0; i < region_size; i++) region[i] = static_cast<uint8_t>(i * 13);
    memory_system_init();
    switch_memory_context(0);
}

// Addresses spread over ROM (0x0000-0x7FFF) and RAM (0xC000-0xFFFF).
uint32_t address_of(uint32_t i) {
    // The mask clears bit 14, leaving 0x0000-0x3FFF or 0x8000-0xBFFF, and the upper group moves up
    // to RAM. For example i = 1 gives 0x9E37 and so 0xDE37, while i = 2 gives 0x3C6E and stays in
    // ROM.
    uint32_t a = (i * 0x9E37u) & 0xBFFF;
    return a >= 0x8000 ? a + 0x4000 : a;
}

void BM_ReadA16Inline(benchmark::State& state) {
    machine_with(CPU_Z80, reads, writes, 0x10000);
    uint32_t addresses[4096];
    // Addresses are worked out before the timed loop, so their arithmetic is not measured.
    for (uint32_t i = 0; i < 4096; i++) addresses[i] = address_of(i);
    uint32_t sum = 0;
    for (auto _ : state) {
        for (uint32_t a : addresses) sum += mem_read_byte_a16(a);
        // Without a use of sum the compiler could drop the reads.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_ReadA16Inline);

void BM_WriteA16Inline(benchmark::State& state) {
    machine_with(CPU_Z80, reads, writes, 0x10000);
    uint32_t addresses[4096];
    // Fourteen bits above 0xC000 keep every write inside RAM.
    for (uint32_t i = 0; i < 4096; i++) addresses[i] = 0xC000 + ((i * 0x9E37u) & 0x3FFF);
    uint32_t v = 0;
    for (auto _ : state) {
        // The counter is not masked, so values above 255 are passed to the write call.
        for (uint32_t a : addresses) mem_write_byte_a16(a, v++);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_WriteA16Inline);

void BM_ReadA16RowPointer(benchmark::State& state) {
    machine_with(CPU_Z80, reads, writes, 0x10000);
    // Being volatile, the pointer hides its target from the compiler, so the calls cannot be
    // inlined. Copying it to a local once per pass keeps the volatile load out of the inner loop.
    uint32_t (*volatile read)(uint32_t) = cpu_type_table[CPU_Z80]->memory_read;
    uint32_t addresses[4096];
    for (uint32_t i = 0; i < 4096; i++) addresses[i] = address_of(i);
    uint32_t sum = 0;
    for (auto _ : state) {
        auto r = read;
        for (uint32_t a : addresses) sum += r(a);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_ReadA16RowPointer);

void BM_WriteA16RowPointer(benchmark::State& state) {
    machine_with(CPU_Z80, reads, writes, 0x10000);
    void (*volatile write)(uint32_t, uint32_t) = cpu_type_table[CPU_Z80]->memory_write;
    uint32_t addresses[4096];
    for (uint32_t i = 0; i < 4096; i++) addresses[i] = 0xC000 + ((i * 0x9E37u) & 0x3FFF);
    uint32_t v = 0;
    for (auto _ : state) {
        auto w = write;
        for (uint32_t a : addresses) w(a, v++);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_WriteA16RowPointer);

void BM_ReadWordA24(benchmark::State& state) {
    machine_with(CPU_M68000, word_reads, word_writes, 0x100000);
    uint32_t addresses[4096];
    // The mask keeps addresses even and below 0x100000, so the highest possible word still ends
    // inside the region; i = 1 gives 0xE3778.
    for (uint32_t i = 0; i < 4096; i++) addresses[i] = (i * 0x9E3778u) & 0xFFFFE;
    uint32_t sum = 0;
    for (auto _ : state) {
        for (uint32_t a : addresses) sum += mem_read_word_a24be(a);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_ReadWordA24);

}  // namespace

BENCHMARK_MAIN();
