// Memory maps, their installation into per-CPU lookup tables, and the memory
// dispatch of every bus family.
//
// Bounds: RAM and ROM rows that reach past the end of the CPU's memory region
// grow the region's memory over them (its length as the ROM list gave it
// stays), so the CPU's accesses and the pointers the board gets for those rows
// are the same bytes. Element 0 (plain memory at the CPU's address) is
// installed only over addresses below that backed length; a row part beyond
// it (past 16 MiB) becomes unmapped, so such addresses read as unmapped memory
// and writes to them are dropped (the unmapped routines log them). The
// unmapped, RAM and RAM-with-opcode-copy routines check the backed length
// before they touch memory. Every dispatch routine masks the address to
// the bits its tables cover, so no address indexes past a table.
//
// Opcode fetches: cores read cpu_opcode_base[pc] without a check. For the
// buses of up to 21 address bits every region is allocated with a zero-filled
// guard of the whole address space (plus a few bytes) before and after it (see
// romload.cpp), so a base that points into a region (the region itself, or a
// bank inside any region) keeps base[pc] inside that allocation for every PC
// the CPU can form. A CPU without a region fetches from a zero-filled block of
// the same size. On the wider buses (24 and 29 bits) the base is moved only to
// element 0, whose addresses lie inside the region, or to a bank; there the
// region's tail guard covers the longest instruction past the region end.
#include "core/memory.h"
#include "core/busmirror.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"

// ---------------------------------------------------------------------------
// Shared state.

uint8_t* memory_bank_base[MAX_BANKS + 1];
uint32_t memory_map_generation = 0;

namespace {
// An empty first-level table (all unmapped): what the dispatch sees outside
// memory_system_init .. memory_system_free, so that a stray access reads as
// unmapped instead of through a null table.
uint8_t empty_table[1 << 19];

// The active block outside memory_system_init .. memory_system_free.
constexpr MemoryContextView no_memory_context() {
    MemoryContextView m{};
    m.read_table = m.write_table = empty_table;
    return m;
}
}  // namespace

MemoryContextLoad memory_context_load[MEMORY_CONTEXTS];
int32_t active_memory_context = 0;
int32_t loaded_memory_context = -1;

alignas(64) constinit MemoryContextView active_memory = no_memory_context();
uint8_t read_subtables[MAX_SUBTABLES][SUBTABLE_SIZE];
uint8_t write_subtables[MAX_SUBTABLES][SUBTABLE_SIZE];
ReadHandlerSlot read_handler_slots[MAX_HANDLER_SLOTS];
WriteHandlerSlot write_handler_slots[MAX_HANDLER_SLOTS];

namespace {

// The rest of a memory context (what a switch loads is in
// memory_context_load, at the same index).
struct MemoryContext {
    std::vector<PortReadRange> port_read;
    std::vector<PortWriteRange> port_write;
    uint32_t port_mask = 0xFFFF;
    // With 256 ports: the first row of each list that takes each port
    // (NO_PORT_ROW: none), worked out on the first access after a change.
    // Only a context whose mask leaves 256 ports has an index.
    bool ports_indexed = false;
    uint8_t port_read_row[256];
    uint8_t port_write_row[256];
    uint32_t cpu_type = 0;
    int32_t abits1 = 12, abits2 = 4, abitsmin = 0;
    uint32_t level_shift[3] = {4, 0, 0};
    uint32_t level_mask[3] = {0xFFF, 0xF, 0xFFFFFFFF};
    bool used = false;
};

MemoryContext contexts[MAX_CPU];
static_assert(MEMORY_CONTEXTS == MAX_CPU);
int32_t machine_cpu_count = 0;

uint32_t& active_region_size = active_memory.region_size;
uint32_t& active_address_mask = active_memory.address_mask;

int32_t read_pool_counter = 0;
int32_t write_pool_counter = 0;
int32_t read_slot_counter = ELEMENT_FIRST_HANDLER;
int32_t write_slot_counter = ELEMENT_FIRST_HANDLER;

uint32_t bank_read_start[MAX_BANKS + 1];
uint32_t bank_write_start[MAX_BANKS + 1];

struct ExtraMemoryBlock {
    int32_t first;
    uint32_t last;
    uint32_t region;
    uint8_t* base;
};
ExtraMemoryBlock extra_blocks[MAX_EXTRA_MEMORY_BLOCKS];

// Zero-filled memory for CPUs that have no region.
uint8_t* no_region_block = nullptr;
uint64_t no_region_block_size = 0;  // bytes a CPU without a region may address in it

constexpr uint32_t FETCH_PAD = 32;

const mem_read_handler bank_read_routines[MAX_BANKS + 1] = {
    read_cpu_ram_r, read_bank_1_r, read_bank_2_r, read_bank_3_r, read_bank_4_r, read_bank_5_r,
    read_bank_6_r, read_bank_7_r, read_bank_8_r, read_bank_9_r, read_bank_10_r, read_bank_11_r,
    read_bank_12_r, read_bank_13_r, read_bank_14_r, read_bank_15_r, read_bank_16_r};
const mem_write_handler bank_write_routines[MAX_BANKS + 1] = {
    write_cpu_ram_w, write_bank_1_w, write_bank_2_w, write_bank_3_w, write_bank_4_w, write_bank_5_w,
    write_bank_6_w, write_bank_7_w, write_bank_8_w, write_bank_9_w, write_bank_10_w, write_bank_11_w,
    write_bank_12_w, write_bank_13_w, write_bank_14_w, write_bank_15_w, write_bank_16_w};

int32_t count_machine_cpus() {
    if (!Machine->drv) return 0;
    int32_t n = 0;
    while (n < MAX_CPU && (Machine->drv->cpu[n].cpu_type & ~CPU_FLAGS_MASK) != 0) n++;
    return n;
}

const CpuCoreOps* cpu_row(uint32_t cpu_type) {
    uint32_t t = cpu_type & 0xFF;
    if (t >= static_cast<uint32_t>(CPU_TYPE_COUNT)) return nullptr;
    return cpu_type_table[t];
}

// Plain memory at the CPU's address (MAP_RAM and MAP_ROM; for writes also
// MAP_RAM_ROM).
template <typename Range>
bool is_plain_memory(const Range& r) {
    return !r.handler.is_routine() && !r.handler.is_bank() && r.handler.special != MAP_NOP;
}

// Plain memory reaching past this address is backed only up to it.
constexpr uint64_t BACKED_LIMIT = uint64_t{1} << 24;

// Bytes from the start of the CPU's region that plain memory reaches: the
// region's length, or more where a RAM or ROM row of the maps reaches past it
// (up to BACKED_LIMIT), so that the CPU's own accesses and the pointers the
// board gets for those rows meet in the same memory.
uint64_t backed_size(int32_t cpu) {
    const CpuSlot& slot = Machine->drv->cpu[cpu];
    const int32_t rsize = memory_region_size(MEMREGION_CPU1 + cpu);
    uint64_t size = rsize > 0 ? static_cast<uint64_t>(rsize) : 0;
    auto reach = [&](uint32_t start, uint32_t end) {
        if (start <= end && start < BACKED_LIMIT) size = std::max(size, std::min<uint64_t>(uint64_t{end} + 1, BACKED_LIMIT));
    };
    for (const ReadRange* r = slot.read_map; r && r->start != MAP_END; r++)
        if (is_plain_memory(*r)) reach(r->start, r->end);
    for (const WriteRange* w = slot.write_map; w && w->start != MAP_END; w++)
        if (is_plain_memory(*w)) reach(w->start, w->end);
    return size;
}

int32_t log_cpu() { return active_cpu_num(); }
uint32_t log_pc() { return active_cpu_pc(); }

uint8_t* pointer_minus(uint8_t* base, uint32_t offset) {
    return reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(base) - offset);
}

// Each context's opcode copy (null: none) and how many of the region's
// bytes, from its first, it stands for. Kept apart from the switch's load:
// only the opcode-base update and the disassembler look at it.
struct OpcodeCopy {
    uint8_t* base = nullptr;
    uint32_t size = 0;
};
OpcodeCopy opcode_copies[MEMORY_CONTEXTS];

}  // namespace

void note_memory_map_change() {
    memory_map_generation++;
    active_fetch_window = FetchWindow{};
    for (MemoryContextLoad& load : memory_context_load) load.view.fetch_window = FetchWindow{};
}

// ---------------------------------------------------------------------------
// Extra memory blocks and host pointers.

int32_t allocate_extra_memory_blocks() {
    int32_t count = 0;
    for (int32_t cpu = 0; cpu < machine_cpu_count; cpu++) {
        const CpuSlot& slot = Machine->drv->cpu[cpu];
        uint32_t code = MEMREGION_CPU1 + cpu;
        uint64_t threshold = memory_region_base(code) ? backed_size(cpu) : 0;
        for (;;) {
            // The lowest start among rows that reach the threshold.
            uint64_t lowest = UINT64_MAX;
            for (const ReadRange* r = slot.read_map; r && r->start != MAP_END; r++)
                if (r->end >= threshold && r->start < lowest) lowest = r->start;
            for (const WriteRange* w = slot.write_map; w && w->start != MAP_END; w++)
                if (w->end >= threshold && w->start < lowest) lowest = w->start;
            if (lowest == UINT64_MAX) break;
            // Extend over every row that touches the block.
            uint64_t e = lowest;
            bool changed = true;
            while (changed) {
                changed = false;
                for (const ReadRange* r = slot.read_map; r && r->start != MAP_END; r++)
                    if (r->start <= e && e <= r->end) { e = static_cast<uint64_t>(r->end) + 1; changed = true; }
                for (const WriteRange* w = slot.write_map; w && w->start != MAP_END; w++)
                    if (w->start <= e && e <= w->end) { e = static_cast<uint64_t>(w->end) + 1; changed = true; }
            }
            if (count >= MAX_EXTRA_MEMORY_BLOCKS - 1) {
                logerror("allocate_extra_memory_blocks(): more than %d blocks needed\n", MAX_EXTRA_MEMORY_BLOCKS - 1);
                return 0;
            }
            uint64_t size = e - lowest;
            uint8_t* base = static_cast<uint8_t*>(std::calloc(size + FETCH_PAD, 1));
            if (!base) return 0;
            extra_blocks[count] = {static_cast<int32_t>(lowest), static_cast<uint32_t>(e - 1), code, base};
            count++;
            threshold = e;
        }
    }
    return 1;
}

uint8_t* cpu_address_host_pointer(int32_t cpu, uint32_t address) {
    uint32_t code = MEMREGION_CPU1 + cpu;
    for (int i = 0; i < MAX_EXTRA_MEMORY_BLOCKS && extra_blocks[i].base; i++) {
        const ExtraMemoryBlock& b = extra_blocks[i];
        if (b.region == code && static_cast<uint32_t>(b.first) <= address && address <= b.last)
            return b.base + (address - static_cast<uint32_t>(b.first));
    }
    if (cpu < 0 || cpu >= MAX_CPU || !memory_context_load[cpu].region) return nullptr;
    const MemoryContextLoad& load = memory_context_load[cpu];
    // An address past the memory behind the region has no host byte.
    const uint64_t limit = load.region == no_region_block ? no_region_block_size : uint64_t{load.view.region_size};
    if (address >= limit) return nullptr;
    return load.region + address;
}

uint8_t* cpu_address_memory_area(int32_t cpu, uint32_t address, uint32_t* first, uint32_t* last) {
    uint32_t code = MEMREGION_CPU1 + cpu;
    for (int i = 0; i < MAX_EXTRA_MEMORY_BLOCKS && extra_blocks[i].base; i++) {
        const ExtraMemoryBlock& b = extra_blocks[i];
        if (b.region == code && static_cast<uint32_t>(b.first) <= address && address <= b.last) {
            if (first) *first = static_cast<uint32_t>(b.first);
            if (last) *last = b.last;
            return b.base;
        }
    }
    if (first) *first = 0;
    if (cpu < 0 || cpu >= MAX_CPU) return nullptr;
    if (last) *last = memory_context_load[cpu].view.region_size - 1;
    return memory_context_load[cpu].region;
}

// ---------------------------------------------------------------------------
// The table writer.

uint8_t* memory_subtable_get(uint8_t* table, uint32_t index, uint32_t mask, uint8_t (*pool)[SUBTABLE_SIZE],
                             int32_t* pool_counter) {
    if (table[index] >= ELEMENT_SUBTABLE_BASE) return pool[table[index] - ELEMENT_SUBTABLE_BASE];
    int32_t next = *pool_counter + static_cast<int32_t>(mask >> 8) + 1;
    if (next > MAX_SUBTABLES) {
        logerror("memory element size over \n");
        return nullptr;
    }
    uint8_t* sub = pool[*pool_counter];
    std::memset(sub, table[index], SUBTABLE_SIZE);
    table[index] = static_cast<uint8_t>(ELEMENT_SUBTABLE_BASE + *pool_counter);
    *pool_counter = next;
    return sub;
}

void memory_table_set_range(int32_t cpu, uint8_t* table, uint32_t first, uint32_t last, uint8_t element,
                            uint8_t (*pool)[SUBTABLE_SIZE], int32_t* pool_counter) {
    if (last < first || cpu < 0 || cpu >= MAX_CPU || !table) return;
    note_memory_map_change();
    const MemoryContext& ctx = contexts[cpu];
    uint8_t* start_side = table;
    uint8_t* end_side = table;
    for (int level = 0; level < 2 && (start_side || end_side); level++) {
        uint32_t s = ctx.level_shift[level];
        uint64_t k = ctx.level_mask[level];
        int64_t f = first == 0 ? 0 : (static_cast<int64_t>(first - 1) >> s) + 1;
        int64_t l = ((static_cast<int64_t>(last) + 1) >> s) - 1;
        if (l >= f) {
            if ((static_cast<uint64_t>(f) | k) == (static_cast<uint64_t>(l) | k)) {
                uint8_t* t = start_side ? start_side : end_side;
                for (uint64_t i = static_cast<uint64_t>(f) & k; i <= (static_cast<uint64_t>(l) & k); i++) t[i] = element;
            } else {
                if (start_side)
                    for (uint64_t i = static_cast<uint64_t>(f) & k; i <= k; i++) start_side[i] = element;
                if (end_side)
                    for (uint64_t i = 0; i <= (static_cast<uint64_t>(l) & k); i++) end_side[i] = element;
            }
        }
        uint32_t next_mask = ctx.level_mask[level + 1];
        if (start_side) {
            if (static_cast<int64_t>(first >> s) == f)
                start_side = nullptr;
            else
                start_side = memory_subtable_get(start_side, (first >> s) & k, next_mask, pool, pool_counter);
        }
        if (end_side) {
            if (static_cast<int64_t>(last >> s) == l)
                end_side = nullptr;
            else
                end_side = memory_subtable_get(end_side, (last >> s) & k, next_mask, pool, pool_counter);
        }
    }
}

namespace {

// Writes a row's element; plain memory (element 0, and RAM with opcode copy)
// is kept inside the CPU's region and the rest of the row becomes unmapped.
void install_range(int32_t cpu, uint8_t* table, uint32_t start, uint32_t end, uint8_t element,
                   uint8_t (*pool)[SUBTABLE_SIZE], int32_t* counter) {
    const MemoryContext& ctx = contexts[cpu];
    const MemoryContextLoad& load = memory_context_load[cpu];
    uint32_t m = static_cast<uint32_t>(ctx.abitsmin);
    uint32_t first = start >> m;
    uint32_t last = end >> m;
    if (end < start) return;
    if (element == ELEMENT_RAM || element == ELEMENT_RAM_ROM) {
        uint32_t limit = load.view.region_size >> m;  // units fully inside the region
        if (last >= limit) {
            uint32_t outside_first = first > limit ? first : limit;
            logerror("CPU #%d memory 0x%08x-0x%08x lies outside its memory region: unmapped\n", cpu,
                     outside_first << m, end);
            memory_table_set_range(cpu, table, outside_first, last, ELEMENT_UNMAPPED, pool, counter);
            if (first >= limit) return;
            last = limit - 1;
        }
    }
    memory_table_set_range(cpu, table, first, last, element, pool, counter);
}

// What differs between the read side and the write side of the tables.
template <typename Slot>
struct MapSide {
    const char* name;  // "read" or "write", for the log
    Slot* slots;
    int32_t* slot_counter;
    uint32_t* bank_start;
    uint8_t (*pool)[SUBTABLE_SIZE];
    int32_t* pool_counter;
    uint8_t* MemoryContextView::*table;
    uint8_t (*special_element)(int32_t special);  // element of a value that is no routine and no bank
};

uint8_t read_special_element(int32_t special) {
    // MAP_RAM, MAP_ROM (and MAP_RAM_ROM, which has no meaning for reads):
    // plain memory.
    return special == MAP_NOP ? ELEMENT_NOP : ELEMENT_RAM;
}

uint8_t write_special_element(int32_t special) {
    if (special == MAP_NOP) return ELEMENT_NOP;
    if (special == MAP_RAM_ROM) return ELEMENT_RAM_ROM;
    if (special == MAP_ROM) return ELEMENT_ROM;
    return ELEMENT_RAM;
}

const MapSide<ReadHandlerSlot> read_side{"read", read_handler_slots, &read_slot_counter, bank_read_start,
                                         read_subtables, &read_pool_counter, &MemoryContextView::read_table,
                                         read_special_element};
const MapSide<WriteHandlerSlot> write_side{"write", write_handler_slots, &write_slot_counter, bank_write_start,
                                           write_subtables, &write_pool_counter, &MemoryContextView::write_table,
                                           write_special_element};

template <typename Slot>
void log_usage(const MapSide<Slot>& side) {
    logerror("used %-5s elements %d/%d , functions %d/%d\n", side.name, *side.pool_counter, MAX_SUBTABLES,
             *side.slot_counter, MAX_HANDLER_SLOTS);
}

void log_usage() {
    log_usage(read_side);
    log_usage(write_side);
}

// Takes the next free handler slot for a routine; -1 (logged) when none is left.
template <typename Slot, typename Fn>
int allocate_handler_slot(const MapSide<Slot>& side, Fn fn, uint32_t start) {
    if (*side.slot_counter >= MAX_HANDLER_SLOTS) {
        logerror("%s memory hardware pattern over !\n", side.name);
        return -1;
    }
    int element = (*side.slot_counter)++;
    side.slots[element] = {fn, start};
    return element;
}

// Installs a CPU's map rows from the last to the first, so that the first row
// of the list wins where rows overlap.
template <typename Slot, typename Range>
void install_map_rows(int32_t cpu, const MapSide<Slot>& side, const Range* first) {
    const Range* end = first;
    while (end && end->start != MAP_END) end++;
    for (const Range* r = end; r && r != first;) {
        r--;
        uint8_t element;
        const auto& h = r->handler;
        if (h.is_routine()) {
            int e = allocate_handler_slot(side, h.fn, r->start);
            element = e < 0 ? ELEMENT_RAM : static_cast<uint8_t>(e);
        } else if (h.is_bank()) {
            int n = map_bank_number(h.special);
            element = static_cast<uint8_t>(n);
            side.bank_start[n] = r->start;
            side.slots[n].offset = r->start;
            memory_bank_base[n] = cpu_address_host_pointer(cpu, r->start);
        } else {
            element = side.special_element(h.special);
        }
        install_range(cpu, memory_context_load[cpu].view.*side.table, r->start, r->end, element, side.pool,
                      side.pool_counter);
    }
}

template <typename Slot, typename Value>
uint8_t* install_new_handler(const MapSide<Slot>& side, int32_t cpu, uint32_t start, uint32_t end,
                             const Value& handler) {
    logerror("Install new memory %s handler:\n", side.name);
    logerror("             cpu: %d\n", cpu);
    logerror("           start: 0x%08x\n", start);
    logerror("             end: 0x%08x\n", end);
    logerror(" handler address: 0x%08x\n",
             static_cast<uint32_t>(handler.fn ? reinterpret_cast<uintptr_t>(handler.fn)
                                              : static_cast<uint32_t>(handler.special)));
    if (cpu < 0 || cpu >= MAX_CPU || !(memory_context_load[cpu].view.*side.table)) return nullptr;
    int element = -1;
    if (handler.is_routine()) {
        for (int i = 0; i < MAX_HANDLER_SLOTS; i++) {
            if (side.slots[i].handler == handler.fn && side.slots[i].offset == start) {
                logerror("handler match - use old one\n");
                element = i;
            }
        }
    } else if (handler.is_bank()) {
        element = map_bank_number(handler.special);
    } else {
        element = side.special_element(handler.special);
    }
    if (element < 0) {
        element = allocate_handler_slot(side, handler.fn, start);
        if (element < 0) {
            logerror("Failed to install new memory handler.\n");
            return cpu_address_host_pointer(cpu, start);
        }
    }
    install_range(cpu, memory_context_load[cpu].view.*side.table, start, end, static_cast<uint8_t>(element),
                  side.pool, side.pool_counter);
    logerror("Done installing new memory handler.\n");
    log_usage(side);
    return cpu_address_host_pointer(cpu, start);
}

template <typename Row>
Row* add_port_entry(std::vector<Row>& list, const Row& row, int32_t at_front) {
    try {
        if (at_front)
            list.insert(list.begin(), row);
        else
            list.push_back(row);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return list.data();
}

}  // namespace

// ---------------------------------------------------------------------------
// Port rows.

PortReadRange* add_port_read_entry(int32_t cpu, uint32_t start, uint32_t end, port_read_handler handler,
                                   int32_t at_front) {
    if (cpu < 0 || cpu >= MAX_CPU) return nullptr;
    contexts[cpu].ports_indexed = false;
    return add_port_entry(contexts[cpu].port_read, PortReadRange{start, end, handler}, at_front);
}

PortWriteRange* add_port_write_entry(int32_t cpu, uint32_t start, uint32_t end, port_write_handler handler,
                                     int32_t at_front) {
    if (cpu < 0 || cpu >= MAX_CPU) return nullptr;
    contexts[cpu].ports_indexed = false;
    return add_port_entry(contexts[cpu].port_write, PortWriteRange{start, end, handler}, at_front);
}

PortReadRange* insert_port_read_handler(int32_t cpu, uint32_t start, uint32_t end, port_read_handler handler) {
    return add_port_read_entry(cpu, start, end, handler, 1);
}

PortWriteRange* insert_port_write_handler(int32_t cpu, uint32_t start, uint32_t end, port_write_handler handler) {
    return add_port_write_entry(cpu, start, end, handler, 1);
}

// ---------------------------------------------------------------------------
// Init, free and context switching.

int32_t memory_system_init() {
    memory_system_free();
    note_memory_map_change();
    read_pool_counter = write_pool_counter = 0;
    read_slot_counter = write_slot_counter = ELEMENT_FIRST_HANDLER;
    cached_opcode_element = 0xFF;
    machine_cpu_count = count_machine_cpus();

    // Plain memory past a region's end gets memory of the region's own.
    for (int32_t cpu = 0; cpu < machine_cpu_count; cpu++) {
        const uint32_t code = MEMREGION_CPU1 + cpu;
        const uint64_t backed = backed_size(cpu);
        if (backed > static_cast<uint64_t>(std::max(memory_region_size(code), 0)) && memory_region_reserve(code, static_cast<int64_t>(backed)) != 0) {
            logerror("CPU #%d: no memory for its map's 0x%llx bytes of RAM and ROM\n", cpu,
                     static_cast<unsigned long long>(backed));
            memory_system_free();
            return 0;
        }
    }

    if (!allocate_extra_memory_blocks()) {
        memory_system_free();
        return 0;
    }

    // The zero block behind CPUs without a region covers the largest table span.
    uint64_t span = 0x10000;
    for (int32_t cpu = 0; cpu < machine_cpu_count; cpu++) {
        const CpuCoreOps* row = cpu_row(Machine->drv->cpu[cpu].cpu_type);
        if (!row) continue;
        int bits = row->abits1 + row->abits2 + row->abits_min;
        if (bits <= 21 && (1ull << bits) > span) span = 1ull << bits;
    }

    for (int32_t cpu = 0; cpu < machine_cpu_count; cpu++) {
        MemoryContext& ctx = contexts[cpu];
        MemoryContextLoad& load = memory_context_load[cpu];
        const CpuSlot& slot = Machine->drv->cpu[cpu];
        ctx.used = true;
        ctx.cpu_type = slot.cpu_type;
        load.view.opcode_base_hook = nullptr;
        load.region = memory_region_base(MEMREGION_CPU1 + cpu);
        load.view.region_size = load.region ? static_cast<uint32_t>(backed_size(cpu)) : 0;
        if (!load.region) {
            if (!no_region_block) {
                no_region_block = static_cast<uint8_t*>(std::calloc(span + FETCH_PAD, 1));
                no_region_block_size = no_region_block ? span : 0;
            }
            if (!no_region_block) {
                memory_system_free();
                return 0;
            }
            load.region = no_region_block;
        }
        load.view.opcode_base = load.region;
        load.view.operand_base = load.region;
        load.view.cached_opcode_element = 0;
        for (const WriteRange* w = slot.write_map; w && w->start != MAP_END; w++) {
            if (w->base) *w->base = cpu_address_host_pointer(cpu, w->start);
            if (w->size) *w->size = static_cast<int32_t>(w->end - w->start + 1);
        }
        ctx.port_read.clear();
        ctx.port_write.clear();
        bool ok = true;
        const PortReadRange* pr = slot.port_read_map;
        for (; pr && pr->start != MAP_END; pr++) ok = ok && add_port_read_entry(cpu, pr->start, pr->end, pr->handler, 0);
        ok = ok && add_port_read_entry(cpu, MAP_END, 0, nullptr, 0);
        const PortWriteRange* pw = slot.port_write_map;
        for (; pw && pw->start != MAP_END; pw++) ok = ok && add_port_write_entry(cpu, pw->start, pw->end, pw->handler, 0);
        ok = ok && add_port_write_entry(cpu, MAP_END, 0, nullptr, 0);
        if (!ok) {
            memory_system_free();
            return 0;
        }
        bool plain_z80 = (slot.cpu_type & 0xFF) == CPU_Z80 && (slot.cpu_type & 0xFFFF0000) == 0;
        ctx.port_mask = plain_z80 && !(slot.cpu_type & CPU_16BIT_PORTS_FLAG) ? 0xFF : 0xFFFF;
        ctx.ports_indexed = false;
    }

    // Fixed handler slots.
    mem_read_handler unmapped_r = unmapped_memory_read_narrow;
    mem_write_handler unmapped_w = unmapped_memory_write_narrow;
    for (int32_t cpu = 0; cpu < machine_cpu_count; cpu++) {
        const CpuCoreOps* row = cpu_row(Machine->drv->cpu[cpu].cpu_type);
        if (!row || row->address_bits <= 20) continue;
        if ((Machine->drv->cpu[cpu].cpu_type & 0xFF) == CPU_TMS34010) {
            unmapped_r = unmapped_memory_read_bitaddr;
            unmapped_w = unmapped_memory_write_bitaddr;
        } else {
            unmapped_r = unmapped_memory_read_wide;
            unmapped_w = unmapped_memory_write_wide;
        }
    }
    for (int i = 0; i < MAX_HANDLER_SLOTS; i++) {
        read_handler_slots[i] = {unmapped_r, 0};
        write_handler_slots[i] = {unmapped_w, 0};
    }
    for (int n = 0; n <= MAX_BANKS; n++) {
        read_handler_slots[n].handler = bank_read_routines[n];
        write_handler_slots[n].handler = bank_write_routines[n];
        bank_read_start[n] = bank_write_start[n] = 0;
    }
    read_handler_slots[ELEMENT_NOP].handler = nop_memory_read;
    write_handler_slots[ELEMENT_NOP].handler = nop_memory_write;
    write_handler_slots[ELEMENT_RAM_ROM].handler = ram_rom_memory_write;
    write_handler_slots[ELEMENT_ROM].handler = rom_memory_write;

    for (int32_t cpu = 0; cpu < machine_cpu_count; cpu++) {
        MemoryContext& ctx = contexts[cpu];
        MemoryContextLoad& load = memory_context_load[cpu];
        const CpuSlot& slot = Machine->drv->cpu[cpu];
        const CpuCoreOps* row = cpu_row(slot.cpu_type);
        if (row) {
            ctx.abits1 = row->abits1;
            ctx.abits2 = row->abits2;
            ctx.abitsmin = row->abits_min;
        } else {
            ctx.abits1 = 12, ctx.abits2 = 4, ctx.abitsmin = 0;
        }
        ctx.level_shift[0] = static_cast<uint32_t>(ctx.abits2);
        ctx.level_mask[0] = (1u << ctx.abits1) - 1;
        ctx.level_mask[1] = (1u << ctx.abits2) - 1;
        ctx.level_mask[2] = 0xFFFFFFFF;
        int bits = ctx.abits1 + ctx.abits2 + ctx.abitsmin;
        load.view.address_mask = bits >= 32 ? 0xFFFFFFFF : (1u << bits) - 1;
        size_t table_size = size_t{1} << ctx.abits1;
        load.view.read_table = static_cast<uint8_t*>(std::malloc(table_size));
        load.view.write_table = static_cast<uint8_t*>(std::malloc(table_size));
        if (!load.view.read_table || !load.view.write_table) {
            memory_system_free();
            return 0;
        }
        std::memset(load.view.read_table, ELEMENT_UNMAPPED, table_size);
        std::memset(load.view.write_table, ELEMENT_UNMAPPED, table_size);

        install_map_rows(cpu, read_side, slot.read_map);
        install_map_rows(cpu, write_side, slot.write_map);
    }
    log_usage();
    loaded_memory_context = -1;
    if (machine_cpu_count > 0) switch_memory_context(0);
    return 1;
}

void memory_system_free() {
    note_memory_map_change();
    for (int cpu = 0; cpu < MAX_CPU; cpu++) {
        MemoryContext& ctx = contexts[cpu];
        MemoryContextLoad& load = memory_context_load[cpu];
        std::free(load.view.read_table);
        std::free(load.view.write_table);
        ctx = MemoryContext{};
        load = MemoryContextLoad{};
        opcode_copies[cpu] = OpcodeCopy{};
    }
    for (int i = 0; i < MAX_EXTRA_MEMORY_BLOCKS && extra_blocks[i].base; i++) std::free(extra_blocks[i].base);
    for (auto& b : extra_blocks) b = ExtraMemoryBlock{0, 0, 0, nullptr};
    std::free(no_region_block);
    no_region_block = nullptr;
    no_region_block_size = 0;
    machine_cpu_count = 0;
    active_memory_context = 0;
    loaded_memory_context = -1;
    active_memory = no_memory_context();
    for (auto& b : memory_bank_base) b = nullptr;
    for (int i = 0; i < MAX_HANDLER_SLOTS; i++) {
        read_handler_slots[i] = {unmapped_memory_read_wide, 0};
        write_handler_slots[i] = {unmapped_memory_write_wide, 0};
    }
}

void switch_memory_context(int32_t cpu) { switch_memory_context_in_line(cpu); }

void memory_take_back_map_pointers(const MachineDescription* drv) {
    for (int cpu = 0; drv && cpu < MAX_CPU; cpu++)
        for (const WriteRange* w = drv->cpu[cpu].write_map; w && w->start != MAP_END; w++) {
            if (w->base) *w->base = nullptr;
            if (w->size) *w->size = 0;
        }
}

// ---------------------------------------------------------------------------
// Run-time rebinding.

uint8_t* install_new_read_handler(int32_t cpu, uint32_t start, uint32_t end, MemReadHandlerValue handler) {
    return install_new_handler(read_side, cpu, start, end, handler);
}

uint8_t* install_new_write_handler(int32_t cpu, uint32_t start, uint32_t end, MemWriteHandlerValue handler) {
    return install_new_handler(write_side, cpu, start, end, handler);
}

// ---------------------------------------------------------------------------
// Banks, hooks, opcode copy.

void set_memory_bank(int32_t bank, uint8_t* base) {
    if (bank < 1 || bank > MAX_BANKS) return;
    memory_bank_base[bank] = base;
    note_memory_map_change();
    if (cached_opcode_element == bank) {
        cached_opcode_element = 0xFF;
        const CpuCoreOps* row = cpu_row(contexts[active_memory_context].cpu_type);
        if (row && row->set_opcode_base) row->set_opcode_base(active_cpu_pc());
    }
}

void set_bank_read_handler(int32_t element, MemReadHandlerValue value) {
    if (element < 1 || element > MAX_BANKS) return;
    note_memory_map_change();
    if (value.is_routine()) {
        read_handler_slots[element] = {value.fn, bank_read_start[element]};
    } else if (value.is_bank()) {
        int k = map_bank_number(value.special);
        read_handler_slots[element] = {bank_read_routines[k], bank_read_start[k]};
    } else if (value.special == MAP_NOP) {
        read_handler_slots[element] = {nop_memory_read, 0};
    } else {
        read_handler_slots[element] = {read_cpu_ram_r, 0};
    }
}

void set_bank_write_handler(int32_t element, MemWriteHandlerValue value) {
    if (element < 1 || element > MAX_BANKS) return;
    note_memory_map_change();
    if (value.is_routine()) {
        write_handler_slots[element] = {value.fn, bank_write_start[element]};
    } else if (value.is_bank()) {
        int k = map_bank_number(value.special);
        write_handler_slots[element] = {bank_write_routines[k], bank_write_start[k]};
    } else if (value.special == MAP_NOP) {
        write_handler_slots[element] = {nop_memory_write, 0};
    } else if (value.special == MAP_ROM) {
        write_handler_slots[element] = {rom_memory_write, 0};
    } else if (value.special == MAP_RAM_ROM) {
        write_handler_slots[element] = {ram_rom_memory_write, 0};
    } else {
        write_handler_slots[element] = {write_cpu_ram_w, 0};
    }
}

void set_opcode_base_hook(int32_t cpu, opbase_handler hook) {
    if (cpu < 0 || cpu >= MAX_CPU) return;
    note_memory_map_change();
    memory_context_load[cpu].view.opcode_base_hook = hook;
    // The active copy is the active context's (outside a slice the active CPU
    // number says nothing of which context is in).
    if (cpu == active_memory_context) active_opcode_base_hook = hook;
    if (cpu == loaded_memory_context) loaded_memory_context = -1;
}

void set_cpu_opcode_rom(int32_t cpu, uint8_t* base) {
    if (cpu < 0 || cpu >= MAX_CPU) return;
    MemoryContextLoad& load = memory_context_load[cpu];
    if (!base || !load.region) return;
    note_memory_map_change();
    const uintptr_t at = reinterpret_cast<uintptr_t>(base) - reinterpret_cast<uintptr_t>(load.region);
    load.view.opcode_base = base;
    opcode_copies[cpu] = {base, at < load.view.region_size ? static_cast<uint32_t>(at) : load.view.region_size};
    if (cpu == loaded_memory_context) loaded_memory_context = -1;
}

uint8_t* element_opcode_bytes(uint32_t e) {
    if (e > MAX_BANKS || !memory_bank_base[e]) return nullptr;
    const OpcodeCopy& copy = opcode_copies[active_memory_context];
    if (!copy.base) return pointer_minus(memory_bank_base[e], read_handler_slots[e].offset);
    // Where the element's bytes lie in the region (wrapping far past its end
    // when they lie before it).
    const uintptr_t at = reinterpret_cast<uintptr_t>(memory_bank_base[e]) -
                         reinterpret_cast<uintptr_t>(memory_context_load[active_memory_context].region);
    if (at >= copy.size) return nullptr;
    return pointer_minus(copy.base + at, read_handler_slots[e].offset);
}

// ---------------------------------------------------------------------------
// Port I/O.

namespace {

constexpr uint8_t NO_PORT_ROW = 0xFF;

// The first row of `list` (up to its end row) whose range holds the port
// (null: none).
template <typename Row>
inline const Row* port_row_searched(const std::vector<Row>& list, uint32_t port) {
    for (const Row& row : list) {
        if (row.start == MAP_END) break;
        if (static_cast<int32_t>(row.start) <= static_cast<int32_t>(port) &&
            static_cast<int32_t>(port) <= static_cast<int32_t>(row.end))
            return &row;
    }
    return nullptr;
}

// Builds the index of a context with 256 ports; false when a list is too
// long for a byte to number its rows (the lists are then searched).
[[gnu::noinline, gnu::cold]] bool port_index_build(MemoryContext& ctx) {
    if (ctx.port_read.size() >= NO_PORT_ROW || ctx.port_write.size() >= NO_PORT_ROW) return false;
    for (uint32_t port = 0; port < 256; port++) {
        const PortReadRange* r = port_row_searched(ctx.port_read, port);
        const PortWriteRange* w = port_row_searched(ctx.port_write, port);
        ctx.port_read_row[port] = r ? static_cast<uint8_t>(r - ctx.port_read.data()) : NO_PORT_ROW;
        ctx.port_write_row[port] = w ? static_cast<uint8_t>(w - ctx.port_write.data()) : NO_PORT_ROW;
    }
    ctx.ports_indexed = true;
    return true;
}

// An access to a port no row takes: logged, a read gives 0. Out of line and
// cold, so that the callers keep no frame for it.
[[gnu::noinline, gnu::cold]] uint32_t port_read_unmapped(uint32_t port) {
    logerror("CPU #%d PC %04x: warning - read unmapped I/O port %02x\n", log_cpu(), log_pc(), port);
    return 0;
}

[[gnu::noinline, gnu::cold]] void port_write_unmapped(uint32_t port, uint32_t data) {
    logerror("CPU #%d PC %04x: warning - write %02x to unmapped I/O port %02x\n", log_cpu(), log_pc(), data, port);
}

// The access through the row that takes the port.
inline uint32_t port_read_row(const PortReadRange& row, uint32_t port) {
    return row.handler ? row.handler(port - row.start) : 0;
}

inline void port_write_row(const PortWriteRange& row, uint32_t port, uint32_t data) {
    if (row.handler) row.handler(port - row.start, data);
}

// The access through the first row of the lists that takes the port.
inline uint32_t port_read_searched(const MemoryContext& ctx, uint32_t port) {
    const PortReadRange* row = port_row_searched(ctx.port_read, port);
    return row ? port_read_row(*row, port) : port_read_unmapped(port);
}

inline void port_write_searched(const MemoryContext& ctx, uint32_t port, uint32_t data) {
    const PortWriteRange* row = port_row_searched(ctx.port_write, port);
    if (!row) return port_write_unmapped(port, data);
    port_write_row(*row, port, data);
}

// The first access to a context with 256 ports after its lists changed: the
// index built, then the access made through it (or through the search when
// it cannot be built). Out of line, so that the callers keep only the lookup.
[[gnu::noinline, gnu::cold]] uint32_t port_read_unindexed(MemoryContext& ctx, uint32_t port) {
    if (port_index_build(ctx)) return io_port_read(port);
    return port_read_searched(ctx, port);
}

[[gnu::noinline, gnu::cold]] void port_write_unindexed(MemoryContext& ctx, uint32_t port, uint32_t data) {
    if (port_index_build(ctx)) return io_port_write(port, data);
    port_write_searched(ctx, port, data);
}

}  // namespace

// A context with 256 ports finds its row through the index, in line; the
// others search their lists. Each path ends in its call, so that neither
// keeps a frame.
uint32_t io_port_read(uint32_t port) {
    MemoryContext& ctx = contexts[active_memory_context];
    port &= ctx.port_mask;
    if (ctx.port_mask == 0xFF) {
        if (!ctx.ports_indexed) return port_read_unindexed(ctx, port);
        const uint8_t r = ctx.port_read_row[port];
        return r != NO_PORT_ROW ? port_read_row(ctx.port_read[r], port) : port_read_unmapped(port);
    }
    return port_read_searched(ctx, port);
}

void io_port_write(uint32_t port, uint32_t data) {
    MemoryContext& ctx = contexts[active_memory_context];
    port &= ctx.port_mask;
    if (ctx.port_mask == 0xFF) {
        if (!ctx.ports_indexed) return port_write_unindexed(ctx, port, data);
        const uint8_t r = ctx.port_write_row[port];
        if (r == NO_PORT_ROW) return port_write_unmapped(port, data);
        return port_write_row(ctx.port_write[r], port, data);
    }
    port_write_searched(ctx, port, data);
}

// ---------------------------------------------------------------------------
// Fixed handler routines.

uint32_t read_cpu_ram_r(uint32_t offset) {
    if (offset >= active_region_size) return unmapped_memory_read_wide(offset);
    return memory_bank_base[0][offset];
}
void write_cpu_ram_w(uint32_t offset, uint32_t data) {
    if (offset >= active_region_size) {
        unmapped_memory_write_wide(offset, data);
        return;
    }
    memory_bank_base[0][offset] = static_cast<uint8_t>(data);
}

#define VORN_BANK_ROUTINES(n)                                                                              \
    uint32_t read_bank_##n##_r(uint32_t offset) { return memory_bank_base[n][offset]; }                      \
    void write_bank_##n##_w(uint32_t offset, uint32_t data) { memory_bank_base[n][offset] = static_cast<uint8_t>(data); }
VORN_BANK_ROUTINES(1)
VORN_BANK_ROUTINES(2)
VORN_BANK_ROUTINES(3)
VORN_BANK_ROUTINES(4)
VORN_BANK_ROUTINES(5)
VORN_BANK_ROUTINES(6)
VORN_BANK_ROUTINES(7)
VORN_BANK_ROUTINES(8)
VORN_BANK_ROUTINES(9)
VORN_BANK_ROUTINES(10)
VORN_BANK_ROUTINES(11)
VORN_BANK_ROUTINES(12)
VORN_BANK_ROUTINES(13)
VORN_BANK_ROUTINES(14)
VORN_BANK_ROUTINES(15)
VORN_BANK_ROUTINES(16)
#undef VORN_BANK_ROUTINES

uint32_t unmapped_memory_read_narrow(uint32_t offset) {
    // Outside the region nothing backs the address: it reads as 0.
    uint32_t value = offset < active_region_size ? memory_bank_base[0][offset] : 0;
    logerror("CPU #%d PC %04x: warning - read %02x from unmapped memory address %04x\n", log_cpu(), log_pc(), value,
             offset);
    return value;
}

uint32_t unmapped_memory_read_wide(uint32_t offset) {
    logerror("CPU #%d PC %08x: warning - read unmapped memory address %08x\n", log_cpu(), log_pc(), offset);
    return 0;
}

uint32_t unmapped_memory_read_bitaddr(uint32_t offset) {
    logerror("CPU #%d PC %08x: warning - read unmapped memory bit addr %08x (byte addr %08x)\n", log_cpu(), log_pc(),
             offset << 3, offset);
    return 0;
}

uint32_t nop_memory_read(uint32_t) { return 0; }

void unmapped_memory_write_narrow(uint32_t offset, uint32_t data) {
    logerror("CPU #%d PC %04x: warning - write %02x to unmapped memory address %04x\n", log_cpu(), log_pc(), data,
             offset);
    // Outside the region the write is dropped.
    if (offset < active_region_size) memory_bank_base[0][offset] = static_cast<uint8_t>(data);
}

void unmapped_memory_write_wide(uint32_t offset, uint32_t data) {
    logerror("CPU #%d PC %08x: warning - write %02x to unmapped memory address %08x\n", log_cpu(), log_pc(), data,
             offset);
}

void unmapped_memory_write_bitaddr(uint32_t offset, uint32_t data) {
    logerror("CPU #%d PC %08x: warning - write %02x to unmapped memory bit addr %08x\n", log_cpu(), log_pc(), data,
             offset << 3);
}

void rom_memory_write(uint32_t offset, uint32_t data) {
    logerror("CPU #%d PC %04x: warning - write %02x to ROM address %04x\n", log_cpu(), log_pc(), data, offset);
}

void ram_rom_memory_write(uint32_t offset, uint32_t data) {
    if (offset >= active_region_size) {
        unmapped_memory_write_wide(offset, data);
        return;
    }
    const OpcodeCopy& copy = opcode_copies[active_memory_context];
    if (copy.base && offset < copy.size) copy.base[offset] = static_cast<uint8_t>(data);
    memory_bank_base[0][offset] = static_cast<uint8_t>(data);
}

void nop_memory_write(uint32_t, uint32_t) {}

// ---------------------------------------------------------------------------
// Dispatch families.

namespace {

// Lookup of an element: SHIFT = B2 + M, M the minimum shift, SUB the
// second-level mask.
template <uint32_t SHIFT, uint32_t M, uint32_t SUB>
inline uint32_t read_element(uint32_t a) {
    uint32_t e = active_read_table[a >> SHIFT];
    if (e >= ELEMENT_SUBTABLE_BASE) e = read_subtables[e - ELEMENT_SUBTABLE_BASE][(a >> M) & SUB];
    return e;
}
template <uint32_t SHIFT, uint32_t M, uint32_t SUB>
inline uint32_t write_element(uint32_t a) {
    uint32_t e = active_write_table[a >> SHIFT];
    if (e >= ELEMENT_SUBTABLE_BASE) e = write_subtables[e - ELEMENT_SUBTABLE_BASE][(a >> M) & SUB];
    return e;
}

inline uint32_t load_word(const uint8_t* p) { return p[0] | (static_cast<uint32_t>(p[1]) << 8); }
inline void store_word(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// Every member masks the address to its own bus width and to the bits the
// active CPU's tables cover, so that no call (even one of another bus family)
// indexes past the active first-level table.

// The byte buses of 20 and 21 bits (element 0 inline, banks through routines).
template <uint32_t SHIFT, uint32_t SUB, uint32_t MASK>
inline uint32_t byte_read(uint32_t a) {
    a &= MASK & active_address_mask;
    uint32_t e = read_element<SHIFT, 0, SUB>(a);
    if (e == ELEMENT_RAM) return memory_bank_base[0][a];
    return read_handler_slots[e].handler(a - read_handler_slots[e].offset);
}
template <uint32_t SHIFT, uint32_t SUB, uint32_t MASK>
inline void byte_write(uint32_t a, uint32_t data) {
    a &= MASK & active_address_mask;
    uint32_t e = write_element<SHIFT, 0, SUB>(a);
    if (e == ELEMENT_RAM) {
        memory_bank_base[0][a] = static_cast<uint8_t>(data);
        return;
    }
    write_handler_slots[e].handler(a - write_handler_slots[e].offset, data);
}

// The word buses. MASK: the bus width; BE: big-endian byte lanes.
template <uint32_t SHIFT, uint32_t M, uint32_t SUB, uint32_t MASK, bool BE>
struct WordBus {
    static uint32_t mask(uint32_t a) { return a & MASK & active_address_mask; }

    static uint32_t read_byte(uint32_t a) {
        a = mask(a);
        uint32_t e = read_element<SHIFT, M, SUB>(a);
        if (e <= MAX_BANKS) return memory_bank_base[e][(BE ? (a ^ 1) : a) - read_handler_slots[e].offset];
        uint32_t v = read_handler_slots[e].handler((a & ~1u) - read_handler_slots[e].offset);
        bool high = BE ? !(a & 1) : (a & 1);
        return high ? (v >> 8) & 0xFF : v & 0xFF;
    }
    static void write_byte(uint32_t a, uint32_t data) {
        a = mask(a);
        uint32_t e = write_element<SHIFT, M, SUB>(a);
        if (e <= MAX_BANKS) {
            memory_bank_base[e][(BE ? (a ^ 1) : a) - write_handler_slots[e].offset] = static_cast<uint8_t>(data);
            return;
        }
        bool high = BE ? !(a & 1) : (a & 1);
        uint32_t word = high ? 0x00FF0000u | ((data & 0xFF) << 8) : 0xFF000000u | (data & 0xFF);
        write_handler_slots[e].handler((a & ~1u) - write_handler_slots[e].offset, word);
    }
    // A word at an even address, element already known.
    static uint32_t read_word_at(uint32_t a, uint32_t e) {
        if (e <= MAX_BANKS) return load_word(memory_bank_base[e] + (a - read_handler_slots[e].offset));
        return read_handler_slots[e].handler(a - read_handler_slots[e].offset);
    }
    static void write_word_at(uint32_t a, uint32_t e, uint32_t data) {
        if (e <= MAX_BANKS) {
            store_word(memory_bank_base[e] + (a - write_handler_slots[e].offset), data);
            return;
        }
        write_handler_slots[e].handler(a - write_handler_slots[e].offset, data & 0xFFFF);
    }
    // Word access as the 16-bit buses do it: at the address as given.
    static uint32_t read_word_plain(uint32_t a) {
        a = mask(a);
        return read_word_at(a, read_element<SHIFT, M, SUB>(a));
    }
    static void write_word_plain(uint32_t a, uint32_t data) {
        a = mask(a);
        write_word_at(a, write_element<SHIFT, M, SUB>(a), data);
    }
    // Word access of the wide buses: odd addresses split into bytes.
    static uint32_t read_word(uint32_t a) {
        a = mask(a);
        if (!(a & 1)) return read_word_at(a, read_element<SHIFT, M, SUB>(a));
        return read_word_odd(a);
    }
    __attribute__((noinline)) static uint32_t read_word_odd(uint32_t a) {
        uint32_t b0 = read_byte(a);
        uint32_t b1 = read_byte(mask(a + 1));
        return BE ? (b0 << 8) | b1 : b0 | (b1 << 8);
    }
    static void write_word(uint32_t a, uint32_t data) {
        a = mask(a);
        if (!(a & 1)) {
            write_word_at(a, write_element<SHIFT, M, SUB>(a), data);
            return;
        }
        if (BE) {
            write_byte(a, static_cast<uint32_t>(static_cast<int32_t>(data) >> 8));
            write_byte(mask(a + 1), data & 0xFF);
        } else {
            write_byte(a, data & 0xFF);
            write_byte(mask(a + 1), data >> 8);
        }
    }
    // The bank holding all four bytes at a, when one block of a bank
    // element does (not a second-level block, whose words may differ).
    template <typename Slot>
    static const uint8_t* long_in_bank(const uint8_t* table, uint32_t a, const Slot* slots) {
        uint32_t e = table[a >> SHIFT];
        if (e > MAX_BANKS || ((a + 3) >> SHIFT) != (a >> SHIFT)) return nullptr;
        return memory_bank_base[e] + (a - slots[e].offset);
    }
    static uint32_t read_long(uint32_t a, bool wrap) {
        a = mask(a);
        if (const uint8_t* p = long_in_bank(active_read_table, a, read_handler_slots)) {
            if (!(a & 1)) {
                uint32_t v;
                std::memcpy(&v, p, 4);
                return BE ? (v << 16) | (v >> 16) : v;
            }
            if (BE) return (uint32_t(p[-1]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[4];
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
        return read_long_split(a, wrap);
    }
    // A long across blocks or through handlers: word by word.
    __attribute__((noinline)) static uint32_t read_long_split(uint32_t a, bool wrap) {
        if (!(a & 1)) {
            uint32_t a2 = wrap ? mask(a + 2) : a + 2;
            uint32_t e1 = read_element<SHIFT, M, SUB>(a);
            uint32_t e2 = read_element<SHIFT, M, SUB>(mask(a2));
            uint32_t w1 = read_word_at(a, e1) & 0xFFFF;
            uint32_t w2 = read_word_at(mask(a2), e2) & 0xFFFF;
            return BE ? (w1 << 16) | w2 : w1 | (w2 << 16);
        }
        uint32_t b0 = read_byte(a);
        uint32_t w = read_word(mask(a + 1));
        uint32_t b3 = read_byte(mask(a + 3));
        return BE ? (b0 << 24) | (w << 8) | b3 : b0 | (w << 8) | (b3 << 24);
    }
    static void write_long(uint32_t a, uint32_t data, bool wrap) {
        a = mask(a);
        if (uint8_t* p = const_cast<uint8_t*>(long_in_bank(active_write_table, a, write_handler_slots))) {
            if (!(a & 1)) {
                uint32_t v = BE ? (data << 16) | (data >> 16) : data;
                std::memcpy(p, &v, 4);
            } else if (BE) {
                p[-1] = uint8_t(data >> 24);
                p[2] = uint8_t(data >> 16);
                p[1] = uint8_t(data >> 8);
                p[4] = uint8_t(data);
            } else {
                std::memcpy(p, &data, 4);
            }
            return;
        }
        write_long_split(a, data, wrap);
    }
    __attribute__((noinline)) static void write_long_split(uint32_t a, uint32_t data, bool wrap) {
        if (!(a & 1)) {
            uint32_t a2 = mask(wrap ? mask(a + 2) : a + 2);
            uint32_t e1 = write_element<SHIFT, M, SUB>(a);
            uint32_t e2 = write_element<SHIFT, M, SUB>(a2);
            if (BE) {
                write_word_at(a, e1, data >> 16);
                write_word_at(a2, e2, data & 0xFFFF);
            } else {
                write_word_at(a, e1, data & 0xFFFF);
                write_word_at(a2, e2, data >> 16);
            }
            return;
        }
        if (BE) {
            write_byte(a, data >> 24);
            write_word(mask(a + 1), (data >> 8) & 0xFFFF);
            write_byte(mask(a + 3), data & 0xFF);
        } else {
            write_byte(a, data & 0xFF);
            write_word(mask(a + 1), (data >> 8) & 0xFFFF);
            write_byte(mask(a + 3), data >> 24);
        }
    }
};

using Bus16be = WordBus<4, 1, 7, 0xFFFF, true>;
using Bus16le = WordBus<4, 1, 7, 0xFFFF, false>;
using Bus24be = WordBus<9, 1, 255, 0xFFFFFF, true>;
using Bus29le = WordBus<10, 2, 255, 0x1FFFFFFF, false>;
// The 32-bit members run on the 24-bit tables of the 68000 family: the
// address bits above those are dropped.
using Bus32be = WordBus<9, 1, 255, 0xFFFFFF, true>;

// Opcode-base update: the hook first, then the PC's element in the read
// tables; memory elements move both bases, keeping their distance.
template <uint32_t SHIFT, uint32_t M, uint32_t SUB, uint32_t MASK>
void opcode_base_update(uint32_t pc) {
    if (active_opcode_base_hook) {
        pc = active_opcode_base_hook(pc);
        if (pc == OPBASE_HOOK_DONE) return;
    }
    uint32_t a = pc & MASK & active_address_mask;
    uint32_t e = read_element<SHIFT, M, SUB>(a);
    cached_opcode_element = static_cast<uint8_t>(e);
    if (e <= MAX_BANKS && memory_bank_base[e]) {
        uint8_t* opcodes = element_opcode_bytes(e);
        cpu_opcode_base = opcodes ? opcodes : pointer_minus(memory_ff_page(0), read_handler_slots[e].offset);
        cpu_operand_base = pointer_minus(memory_bank_base[e], read_handler_slots[e].offset);
        return;
    }
    logerror("CPU #%d PC %04x: warning - op-code execute on mapped i/o\n", log_cpu(), log_pc());
}

}  // namespace

void opcode_base_update_a16(uint32_t pc) { opcode_base_update<4, 0, 15, 0xFFFF>(pc); }

uint32_t mem_read_byte_a20(uint32_t address) { return byte_read<8, 255, 0xFFFFF>(address); }
void mem_write_byte_a20(uint32_t address, uint32_t data) { byte_write<8, 255, 0xFFFFF>(address, data); }
void opcode_base_update_a20(uint32_t pc) { opcode_base_update<8, 0, 255, 0xFFFFF>(pc); }

uint32_t mem_read_byte_a21(uint32_t address) { return byte_read<8, 255, 0x1FFFFF>(address); }
void mem_write_byte_a21(uint32_t address, uint32_t data) { byte_write<8, 255, 0x1FFFFF>(address, data); }
void opcode_base_update_a21(uint32_t pc) { opcode_base_update<8, 0, 255, 0x1FFFFF>(pc); }

uint32_t mem_read_byte_a16be(uint32_t address) { return Bus16be::read_byte(address); }
uint32_t mem_read_word_a16be(uint32_t address) { return Bus16be::read_word_plain(address); }
void mem_write_byte_a16be(uint32_t address, uint32_t data) { Bus16be::write_byte(address, data); }
void mem_write_word_a16be(uint32_t address, uint32_t data) { Bus16be::write_word_plain(address, data); }
void opcode_base_update_a16be(uint32_t pc) { opcode_base_update<4, 1, 7, 0xFFFF>(pc); }

uint32_t mem_read_byte_a16le(uint32_t address) { return Bus16le::read_byte(address); }
uint32_t mem_read_word_a16le(uint32_t address) { return Bus16le::read_word_plain(address); }
void mem_write_byte_a16le(uint32_t address, uint32_t data) { Bus16le::write_byte(address, data); }
void mem_write_word_a16le(uint32_t address, uint32_t data) { Bus16le::write_word_plain(address, data); }
void opcode_base_update_a16le(uint32_t pc) { opcode_base_update<4, 1, 7, 0xFFFF>(pc); }

uint32_t mem_read_byte_a24be(uint32_t address) { return Bus24be::read_byte(address); }
uint32_t mem_read_word_a24be(uint32_t address) { return Bus24be::read_word(address); }
uint32_t mem_read_long_a24be(uint32_t address) { return Bus24be::read_long(address, true); }
void mem_write_byte_a24be(uint32_t address, uint32_t data) { Bus24be::write_byte(address, data); }
void mem_write_word_a24be(uint32_t address, uint32_t data) { Bus24be::write_word(address, data); }
void mem_write_long_a24be(uint32_t address, uint32_t data) { Bus24be::write_long(address, data, true); }
void opcode_base_update_a24be(uint32_t pc) { opcode_base_update<9, 1, 255, 0xFFFFFF>(pc); }
uint32_t mirror_read_word_a24be(uint32_t address) { return Bus24be::read_word_plain(address & ~1u); }
void mirror_write_word_a24be(uint32_t address, uint32_t data) {
    address &= ~1u;
    const uint32_t keep = data >> 16, value = data & 0xFFFF;
    if (keep == 0) Bus24be::write_word_plain(address, value);
    else if (keep == 0x00FF) Bus24be::write_byte(address, value >> 8);
    else if (keep == 0xFF00) Bus24be::write_byte(address + 1, value & 0xFF);
    else Bus24be::write_word_plain(address, (Bus24be::read_word_plain(address) & keep) | value);
}

uint32_t mem_read_byte_a29le(uint32_t address) { return Bus29le::read_byte(address); }
uint32_t mem_read_word_a29le(uint32_t address) { return Bus29le::read_word(address); }
uint32_t mem_read_long_a29le(uint32_t address) { return Bus29le::read_long(address, true); }
void mem_write_byte_a29le(uint32_t address, uint32_t data) { Bus29le::write_byte(address, data); }
void mem_write_word_a29le(uint32_t address, uint32_t data) { Bus29le::write_word(address, data); }
void mem_write_long_a29le(uint32_t address, uint32_t data) { Bus29le::write_long(address, data, true); }
void opcode_base_update_a29le(uint32_t bit_address) { opcode_base_update<10, 2, 255, 0x1FFFFFFF>(bit_address >> 3); }

uint32_t mem_read_byte_a32be(uint32_t address) { return Bus32be::read_byte(address); }
uint32_t mem_read_word_a32be(uint32_t address) { return Bus32be::read_word(address); }
uint32_t mem_read_long_a32be(uint32_t address) { return Bus32be::read_long(address, false); }
void mem_write_byte_a32be(uint32_t address, uint32_t data) { Bus32be::write_byte(address, data); }
void mem_write_word_a32be(uint32_t address, uint32_t data) { Bus32be::write_word(address, data); }
void mem_write_long_a32be(uint32_t address, uint32_t data) { Bus32be::write_long(address, data, false); }
void opcode_base_update_a32be(uint32_t pc) { opcode_base_update<9, 1, 255, 0xFFFFFF>(pc); }

namespace {
// Before and after the page: the address space of the widest bus (21 bits)
// whose cores fetch at base + PC for any PC they can form.
constexpr size_t FF_PAGE_GUARD = size_t{1} << 21;
constexpr size_t FF_PAGE_TAIL = 32;                // past the guard: the longest instruction
uint8_t ff_block[FF_PAGE_GUARD + FF_PAGE_BYTES + FF_PAGE_GUARD + FF_PAGE_TAIL];
bool ff_block_filled = false;
}  // namespace

uint8_t* memory_ff_page(size_t size) {
    uint8_t* page = ff_block + FF_PAGE_GUARD;
    if (!ff_block_filled) {
        std::memset(ff_block, 0xFF, sizeof ff_block);
        ff_block_filled = true;
    } else {
        std::memset(page, 0xFF, std::min(size, FF_PAGE_BYTES) + FF_PAGE_TAIL);
    }
    return page;
}

namespace {
// Puts the dispatch into its empty state before anything can use it.
struct MemoryStartup {
    MemoryStartup() {
        std::memset(empty_table, ELEMENT_UNMAPPED, sizeof(empty_table));
        memory_system_free();
    }
} memory_startup;
}  // namespace
