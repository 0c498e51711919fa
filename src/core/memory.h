// Memory maps and memory dispatch. Board code describes each CPU's address
// space with four lists of rows (memory read, memory write, port read, port
// write); memory_system_init turns them into per-CPU two-level lookup tables
// of one-byte elements, and the read, write and opcode-base routines below
// resolve every emulated access through the active CPU's tables.
//
// Elements: 0 the CPU's memory region, 1-16 banks, 17 unmapped, 18 no-op,
// 19 RAM with opcode copy (write only), 20 ROM (write only), 21-63 board
// routines (machine-wide handler slots), 64 and up a second-level table.
//
// Safety rule: element 0 only ever covers addresses inside the CPU's memory
// region. The part of a RAM or ROM row that reaches past the end of the region
// is installed as unmapped, so it reads as unmapped memory and writes to it are
// dropped (with an error-log line); the unmapped routines themselves never
// touch memory outside the region either. The routines mask the address to
// their bus width, so no address a caller passes can index past a table or a
// region. (MAP_RAM_ROM has no meaning in a read map and reads as MAP_RAM.)
//
// Opcode fetches: regions made by readroms or memory_region_create carry a
// zero-filled guard as large as the address space of the machine's CPUs of up
// to 21 address bits before and after them, so cpu_opcode_base[pc] and
// cpu_operand_base[pc] (plus the longest instruction) stay inside allocated
// memory for every PC such a CPU can form, whether the base is the region or
// a bank inside a region. Tests and boards that hand a CPU memory of their own
// must make it as large themselves.
#pragma once
#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Handler routines and the special values of map rows.

// Read routine: offset (address minus the start of the row) -> value.
using mem_read_handler = uint32_t (*)(uint32_t offset);
// Write routine: (offset, data). On the word buses data carries a keep-mask in
// its upper 16 bits (see the word-bus routines below).
using mem_write_handler = void (*)(uint32_t offset, uint32_t data);
using port_read_handler = uint32_t (*)(uint32_t offset);
using port_write_handler = void (*)(uint32_t offset, uint32_t data);
// Opcode-base hook: new PC -> PC to use, or OPBASE_HOOK_DONE when the hook has
// set cpu_opcode_base and cpu_operand_base itself.
using opbase_handler = uint32_t (*)(uint32_t pc);
constexpr uint32_t OPBASE_HOOK_DONE = 0xFFFFFFFF;

// The special handler values of map rows (every other value is a routine).
enum MapSpecial : int32_t {
    MAP_NOP = 0,
    MAP_RAM = -1,
    MAP_ROM = -2,
    MAP_RAM_ROM = -3,
    MAP_BANK1 = -10, MAP_BANK2 = -11, MAP_BANK3 = -12, MAP_BANK4 = -13,
    MAP_BANK5 = -14, MAP_BANK6 = -15, MAP_BANK7 = -16, MAP_BANK8 = -17,
    MAP_BANK9 = -18, MAP_BANK10 = -19, MAP_BANK11 = -20, MAP_BANK12 = -21,
    MAP_BANK13 = -22, MAP_BANK14 = -23, MAP_BANK15 = -24, MAP_BANK16 = -25,
};
// Bank n of a special value (MAP_BANK1 .. MAP_BANK16 give 1 .. 16).
constexpr int32_t map_bank_number(int32_t special) { return -9 - special; }

// The handler field of a map row: either a routine or a special value. A null
// routine (or a literal 0) is MAP_NOP in a memory map and "no routine" in a
// port map.
template <typename Fn>
struct MapHandler {
    Fn fn = nullptr;
    int32_t special = MAP_NOP;
    constexpr MapHandler() = default;
    constexpr MapHandler(Fn routine) : fn(routine), special(MAP_NOP) {}
    constexpr MapHandler(MapSpecial value) : fn(nullptr), special(value) {}
    constexpr bool is_routine() const { return fn != nullptr; }
    constexpr bool is_bank() const { return fn == nullptr && special <= MAP_BANK1 && special >= MAP_BANK16; }
};
using MemReadHandlerValue = MapHandler<mem_read_handler>;
using MemWriteHandlerValue = MapHandler<mem_write_handler>;

// The start of the row that ends every list.
constexpr uint32_t MAP_END = 0xFFFFFFFF;

// ---------------------------------------------------------------------------
// Map rows (board data). Ranges are inclusive. A row written as {MAP_END}
// (or {}) ends a list.

struct ReadRange {
    uint32_t start = MAP_END;
    uint32_t end = 0;
    MemReadHandlerValue handler{};
};

struct WriteRange {
    uint32_t start = MAP_END;
    uint32_t end = 0;
    MemWriteHandlerValue handler{};
    uint8_t** base = nullptr;   // receives the memory backing `start`
    int32_t* size = nullptr;    // receives end - start + 1
};

struct PortReadRange {
    uint32_t start = MAP_END;
    uint32_t end = 0;
    port_read_handler handler = nullptr;  // null: reads give 0
};

struct PortWriteRange {
    uint32_t start = MAP_END;
    uint32_t end = 0;
    port_write_handler handler = nullptr;  // null: writes are ignored
};

// ---------------------------------------------------------------------------
// Elements of the lookup tables.

constexpr uint8_t ELEMENT_RAM = 0;
constexpr uint8_t ELEMENT_BANK1 = 1;
constexpr uint8_t ELEMENT_UNMAPPED = 17;
constexpr uint8_t ELEMENT_NOP = 18;
constexpr uint8_t ELEMENT_RAM_ROM = 19;
constexpr uint8_t ELEMENT_ROM = 20;
constexpr uint8_t ELEMENT_FIRST_HANDLER = 21;
constexpr uint8_t ELEMENT_SUBTABLE_BASE = 64;
constexpr int MAX_BANKS = 16;
constexpr int MAX_HANDLER_SLOTS = 64;
constexpr int MAX_SUBTABLES = 64;
constexpr int SUBTABLE_SIZE = 256;
constexpr int MAX_EXTRA_MEMORY_BLOCKS = 64;

// A handler slot: the routine of an element and the value subtracted from the
// address before it is called.
struct ReadHandlerSlot {
    mem_read_handler handler;
    uint32_t offset;
};
struct WriteHandlerSlot {
    mem_write_handler handler;
    uint32_t offset;
};

// ---------------------------------------------------------------------------
// Shared state of the active CPU.

// The range of PCs, found by the CPU core running in the active memory
// context, from which its instructions read straight from the opcode and
// operand bases: `len` addresses from `lo` (none when `len` is 0). What it
// means is the core's; the memory system keeps one per memory context, so
// that switching to another CPU and back finds it again, and empties all of
// them at every change of any memory map.
struct FetchWindow {
    uint32_t lo = 0, len = 0;
};

// What the cores and the routines below read of the active memory context.
// Every context keeps its own, as it is when the context is switched in, and
// a switch loads it in one block copy.
struct MemoryContextView {
    uint8_t* read_table = nullptr;
    uint8_t* write_table = nullptr;
    uint8_t* opcode_base = nullptr;
    opbase_handler opcode_base_hook = nullptr;
    uint8_t* operand_base = nullptr;  // apart from opcode_base: both are often set to one value
    FetchWindow fetch_window;
    uint32_t region_size = 0;       // bytes of the region that element 0 may address
    uint32_t address_mask = 0xFFFF; // addresses the tables cover
    uint8_t cached_opcode_element = 0xFF;
};
extern MemoryContextView active_memory;

// What a switch to a memory context loads: its view (its tables, its region
// as opcode and operand base, its opcode copy, hook, region size and address
// mask, and the fetch window kept here while another context is active) and
// its region (bank base 0), one per CPU.
struct MemoryContextLoad {
    MemoryContextView view;
    uint8_t* region = nullptr;  // memory region (or the zero block)
};
constexpr int MEMORY_CONTEXTS = 8;
extern MemoryContextLoad memory_context_load[MEMORY_CONTEXTS];
// The active context (what the last switch selected), and the one whose
// state the active variables hold (-1: none, the next switch loads it all).
extern int32_t active_memory_context;
extern int32_t loaded_memory_context;

// Entry 0 the active CPU's memory region, 1-16 the bank bases. Not part of
// the block above: the cores index it, and an index into the block would
// keep the block's address in a register.
extern uint8_t* memory_bank_base[MAX_BANKS + 1];
// What a CPU core adds its PC to for opcode and for operand bytes.
inline uint8_t*& cpu_opcode_base = active_memory.opcode_base;
inline uint8_t*& cpu_operand_base = active_memory.operand_base;
// Element of the last opcode-base update; 0xFF none.
inline uint8_t& cached_opcode_element = active_memory.cached_opcode_element;
// Counts changes of any CPU's memory map: table writes, bank bases, bank
// handlers, opcode-base hooks and opcode copies, and every set-up and
// teardown. A CPU core that keeps what it learned about the map around its PC
// across a context swap keeps it only while this count is unchanged
// (switching memory contexts does not count).
extern uint32_t memory_map_generation;
inline FetchWindow& active_fetch_window = active_memory.fetch_window;
// Counts a change of the memory map made outside the memory system (a core
// that drops what it keeps about the map).
void note_memory_map_change();
// The active memory context's opcode-base hook, or null. A core that skips
// an opcode-base update it finds already done asks this first: a hook
// decides for itself.
inline opbase_handler& active_opcode_base_hook = active_memory.opcode_base_hook;

// The active first-level tables, the machine-wide second-level pools and
// handler slots (read by the inline routines).
inline uint8_t*& active_read_table = active_memory.read_table;
inline uint8_t*& active_write_table = active_memory.write_table;
extern uint8_t read_subtables[MAX_SUBTABLES][SUBTABLE_SIZE];
extern uint8_t write_subtables[MAX_SUBTABLES][SUBTABLE_SIZE];
extern ReadHandlerSlot read_handler_slots[MAX_HANDLER_SLOTS];
extern WriteHandlerSlot write_handler_slots[MAX_HANDLER_SLOTS];

// ---------------------------------------------------------------------------
// Set-up, teardown and context.

int32_t memory_system_init();
void memory_system_free();
// What the write maps of `drv` handed out at set-up (their base and size
// pointers), taken back before the memory behind it is freed: a board's
// pointer that the next game's map does not set again reads as absent, not
// as freed memory.
struct MachineDescription;
void memory_take_back_map_pointers(const MachineDescription* drv);
// Switching to the context already in is nothing to do: everything that
// changes a context's state changes the active copy with it, or has the next
// switch load it all again. A context not set up is not switched to.
void switch_memory_context(int32_t cpu);
// The same, written in line (the run loop's slice).
inline __attribute__((always_inline)) void switch_memory_context_in_line(int32_t cpu) {
    if (cpu == loaded_memory_context) return;
    if (static_cast<uint32_t>(cpu) >= MEMORY_CONTEXTS || !memory_context_load[cpu].view.read_table) return;
    memory_context_load[active_memory_context].view.fetch_window = active_memory.fetch_window;
    const MemoryContextLoad& load = memory_context_load[cpu];
    active_memory = load.view;
    memory_bank_base[0] = load.region;
    active_memory_context = cpu;
    loaded_memory_context = cpu;
}

// Run-time rebinding of a CPU's address range; the result is the host memory
// behind `start`.
uint8_t* install_new_read_handler(int32_t cpu, uint32_t start, uint32_t end, MemReadHandlerValue handler);
uint8_t* install_new_write_handler(int32_t cpu, uint32_t start, uint32_t end, MemWriteHandlerValue handler);

// Port rows added at run time; the result is the CPU's list, or null when
// memory runs out.
PortReadRange* insert_port_read_handler(int32_t cpu, uint32_t start, uint32_t end, port_read_handler handler);
PortWriteRange* insert_port_write_handler(int32_t cpu, uint32_t start, uint32_t end, port_write_handler handler);
PortReadRange* add_port_read_entry(int32_t cpu, uint32_t start, uint32_t end, port_read_handler handler, int32_t at_front);
PortWriteRange* add_port_write_entry(int32_t cpu, uint32_t start, uint32_t end, port_write_handler handler, int32_t at_front);

int32_t allocate_extra_memory_blocks();
uint8_t* cpu_address_host_pointer(int32_t cpu, uint32_t address);
uint8_t* cpu_address_memory_area(int32_t cpu, uint32_t address, uint32_t* first, uint32_t* last);

// The table writer used by installation and run-time additions. `table` is a
// first-level table of `cpu`; `pool` is the second-level pool of the same
// direction and `pool_counter` its counter of tables handed out.
void memory_table_set_range(int32_t cpu, uint8_t* table, uint32_t first, uint32_t last, uint8_t element,
                            uint8_t (*pool)[SUBTABLE_SIZE], int32_t* pool_counter);
uint8_t* memory_subtable_get(uint8_t* table, uint32_t index, uint32_t mask, uint8_t (*pool)[SUBTABLE_SIZE],
                             int32_t* pool_counter);

// ---------------------------------------------------------------------------
// Banks, opcode base, opcode copy.

void set_memory_bank(int32_t bank, uint8_t* base);

// The 0xFF page: what a ROM bank whose number points past its region shows,
// shared by every board. `size` is the bank's size (at most FF_PAGE_BYTES,
// the widest bank pointed at it, a 68000 program window); those bytes and
// the tail past them are filled with 0xFF again on every call, so a stray
// write cannot leave a mark. A CPU that runs on from the bank's window reads
// 0xFF and stays inside the page: it lies in a block of 0xFF with the whole
// address space of the buses of up to 21 bits before and after it, as the
// regions' guards do. Only read-only banks may point at it.
constexpr size_t FF_PAGE_BYTES = 0x100000;
uint8_t* memory_ff_page(size_t size);
void set_bank_read_handler(int32_t element, MemReadHandlerValue value);
void set_bank_write_handler(int32_t element, MemWriteHandlerValue value);
void set_opcode_base_hook(int32_t cpu, opbase_handler hook);
// The CPU's opcodes come from a copy of its memory at `base`: one inside its
// region (the second half, say) stands for the region's bytes up to its own
// start; one kept apart, as long as the region, for all of them (and has the
// address space after it, as regions do, for fetches running on).
void set_cpu_opcode_rom(int32_t cpu, uint8_t* base);
// Where the active CPU's opcodes come from for memory element `e` (0 its
// region, 1-16 a bank), indexed by the CPU address as the element's own
// bytes are: those bytes, or their opcode copy's. Null when the element has
// no memory, or when the copy does not stand for its bytes (a bank past the
// part of the region the copy covers, or on the 0xFF page): opcodes read
// there as 0xFF.
uint8_t* element_opcode_bytes(uint32_t e);

// ---------------------------------------------------------------------------
// Port I/O of the active CPU.

uint32_t io_port_read(uint32_t port);
void io_port_write(uint32_t port, uint32_t data);

// ---------------------------------------------------------------------------
// The fixed handler routines.

uint32_t read_cpu_ram_r(uint32_t offset);
void write_cpu_ram_w(uint32_t offset, uint32_t data);
uint32_t read_bank_1_r(uint32_t offset);
uint32_t read_bank_2_r(uint32_t offset);
uint32_t read_bank_3_r(uint32_t offset);
uint32_t read_bank_4_r(uint32_t offset);
uint32_t read_bank_5_r(uint32_t offset);
uint32_t read_bank_6_r(uint32_t offset);
uint32_t read_bank_7_r(uint32_t offset);
uint32_t read_bank_8_r(uint32_t offset);
uint32_t read_bank_9_r(uint32_t offset);
uint32_t read_bank_10_r(uint32_t offset);
uint32_t read_bank_11_r(uint32_t offset);
uint32_t read_bank_12_r(uint32_t offset);
uint32_t read_bank_13_r(uint32_t offset);
uint32_t read_bank_14_r(uint32_t offset);
uint32_t read_bank_15_r(uint32_t offset);
uint32_t read_bank_16_r(uint32_t offset);
void write_bank_1_w(uint32_t offset, uint32_t data);
void write_bank_2_w(uint32_t offset, uint32_t data);
void write_bank_3_w(uint32_t offset, uint32_t data);
void write_bank_4_w(uint32_t offset, uint32_t data);
void write_bank_5_w(uint32_t offset, uint32_t data);
void write_bank_6_w(uint32_t offset, uint32_t data);
void write_bank_7_w(uint32_t offset, uint32_t data);
void write_bank_8_w(uint32_t offset, uint32_t data);
void write_bank_9_w(uint32_t offset, uint32_t data);
void write_bank_10_w(uint32_t offset, uint32_t data);
void write_bank_11_w(uint32_t offset, uint32_t data);
void write_bank_12_w(uint32_t offset, uint32_t data);
void write_bank_13_w(uint32_t offset, uint32_t data);
void write_bank_14_w(uint32_t offset, uint32_t data);
void write_bank_15_w(uint32_t offset, uint32_t data);
void write_bank_16_w(uint32_t offset, uint32_t data);
uint32_t unmapped_memory_read_narrow(uint32_t offset);
uint32_t unmapped_memory_read_wide(uint32_t offset);
uint32_t unmapped_memory_read_bitaddr(uint32_t offset);
uint32_t nop_memory_read(uint32_t offset);
void unmapped_memory_write_narrow(uint32_t offset, uint32_t data);
void unmapped_memory_write_wide(uint32_t offset, uint32_t data);
void unmapped_memory_write_bitaddr(uint32_t offset, uint32_t data);
void rom_memory_write(uint32_t offset, uint32_t data);
void ram_rom_memory_write(uint32_t offset, uint32_t data);
void nop_memory_write(uint32_t offset, uint32_t data);

// ---------------------------------------------------------------------------
// Dispatch routines, one family per bus. The byte read and write of the
// 16-bit-address bus are defined inline at the end of this header, so that the
// cores inline them; taking their address (as the CPU-type table's rows do)
// gives the out-of-line copy of the same code.

void opcode_base_update_a16(uint32_t pc);

uint32_t mem_read_byte_a20(uint32_t address);
void mem_write_byte_a20(uint32_t address, uint32_t data);
void opcode_base_update_a20(uint32_t pc);

uint32_t mem_read_byte_a21(uint32_t address);
void mem_write_byte_a21(uint32_t address, uint32_t data);
void opcode_base_update_a21(uint32_t pc);

uint32_t mem_read_byte_a16be(uint32_t address);
uint32_t mem_read_word_a16be(uint32_t address);
void mem_write_byte_a16be(uint32_t address, uint32_t data);
void mem_write_word_a16be(uint32_t address, uint32_t data);
void opcode_base_update_a16be(uint32_t pc);

uint32_t mem_read_byte_a16le(uint32_t address);
uint32_t mem_read_word_a16le(uint32_t address);
void mem_write_byte_a16le(uint32_t address, uint32_t data);
void mem_write_word_a16le(uint32_t address, uint32_t data);
void opcode_base_update_a16le(uint32_t pc);

uint32_t mem_read_byte_a24be(uint32_t address);
uint32_t mem_read_word_a24be(uint32_t address);
uint32_t mem_read_long_a24be(uint32_t address);
void mem_write_byte_a24be(uint32_t address, uint32_t data);
void mem_write_word_a24be(uint32_t address, uint32_t data);
void mem_write_long_a24be(uint32_t address, uint32_t data);
void opcode_base_update_a24be(uint32_t pc);

uint32_t mem_read_byte_a29le(uint32_t address);
uint32_t mem_read_word_a29le(uint32_t address);
uint32_t mem_read_long_a29le(uint32_t address);
void mem_write_byte_a29le(uint32_t address, uint32_t data);
void mem_write_word_a29le(uint32_t address, uint32_t data);
void mem_write_long_a29le(uint32_t address, uint32_t data);
void opcode_base_update_a29le(uint32_t bit_address);

uint32_t mem_read_byte_a32be(uint32_t address);
uint32_t mem_read_word_a32be(uint32_t address);
uint32_t mem_read_long_a32be(uint32_t address);
void mem_write_byte_a32be(uint32_t address, uint32_t data);
void mem_write_word_a32be(uint32_t address, uint32_t data);
void mem_write_long_a32be(uint32_t address, uint32_t data);
void opcode_base_update_a32be(uint32_t pc);

// ---------------------------------------------------------------------------
// Inline fast paths of the 16-bit-address, 8-bit-data bus: one table byte
// (two in a shared block) and one array access for RAM and ROM.

inline uint32_t mem_read_byte_a16(uint32_t address) {
    address &= 0xFFFF;
    uint32_t e = active_read_table[address >> 4];
    if (e >= ELEMENT_SUBTABLE_BASE) e = read_subtables[e - ELEMENT_SUBTABLE_BASE][address & 15];
    if (e == ELEMENT_RAM) return memory_bank_base[0][address];
    return read_handler_slots[e].handler(address - read_handler_slots[e].offset);
}

// Whether the bytes at `address` and the address after it both read (or are
// written) as plain RAM, within one block of the tables: a 16-bit access may
// then go straight to memory_bank_base[0] in one step. Otherwise the caller
// makes its byte accesses one by one.
inline bool mem_read_ram_pair_a16(uint32_t address) {
    address &= 0xFFFF;
    return (address & 15) != 15 && active_read_table[address >> 4] == ELEMENT_RAM;
}
inline bool mem_write_ram_pair_a16(uint32_t address) {
    address &= 0xFFFF;
    return (address & 15) != 15 && active_write_table[address >> 4] == ELEMENT_RAM;
}

inline void mem_write_byte_a16(uint32_t address, uint32_t data) {
    address &= 0xFFFF;
    uint32_t e = active_write_table[address >> 4];
    if (e >= ELEMENT_SUBTABLE_BASE) e = write_subtables[e - ELEMENT_SUBTABLE_BASE][address & 15];
    if (e == ELEMENT_RAM) {
        memory_bank_base[0][address] = static_cast<uint8_t>(data);
        return;
    }
    write_handler_slots[e].handler(address - write_handler_slots[e].offset, data);
}
