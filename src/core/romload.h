// Memory regions and ROM loading: the region table of the running machine
// (Machine->memory_region*), the ROM list format that board code writes, and
// readroms, which fills the regions from the game's ROM files. Also the coin
// counters and coin lock-outs that board code drives.
#pragma once
#include <cstdint>

// Region codes (bits 0-26 of a region word).
constexpr uint32_t MEMREGION_CPU1 = 0x81;
constexpr uint32_t MEMREGION_CPU2 = 0x82;
constexpr uint32_t MEMREGION_CPU3 = 0x83;
constexpr uint32_t MEMREGION_CPU4 = 0x84;
constexpr uint32_t MEMREGION_CPU5 = 0x85;
constexpr uint32_t MEMREGION_CPU6 = 0x86;
constexpr uint32_t MEMREGION_CPU7 = 0x87;
constexpr uint32_t MEMREGION_CPU8 = 0x88;
constexpr uint32_t MEMREGION_GFX1 = 0x89;
constexpr uint32_t MEMREGION_GFX2 = 0x8A;
constexpr uint32_t MEMREGION_GFX3 = 0x8B;
constexpr uint32_t MEMREGION_GFX4 = 0x8C;
constexpr uint32_t MEMREGION_GFX5 = 0x8D;
constexpr uint32_t MEMREGION_GFX6 = 0x8E;
constexpr uint32_t MEMREGION_GFX7 = 0x8F;
constexpr uint32_t MEMREGION_GFX8 = 0x90;
constexpr uint32_t MEMREGION_PROMS = 0x91;
constexpr uint32_t MEMREGION_SOUND1 = 0x92;
constexpr uint32_t MEMREGION_SOUND2 = 0x93;
constexpr uint32_t MEMREGION_SOUND3 = 0x94;
constexpr uint32_t MEMREGION_SOUND4 = 0x95;
constexpr uint32_t MEMREGION_USER1 = 0x9A;
constexpr uint32_t MEMREGION_USER2 = 0x9B;
constexpr uint32_t MEMREGION_USER3 = 0x9C;
constexpr uint32_t MEMREGION_USER4 = 0x9D;
constexpr uint32_t MEMREGION_CODE_MASK = 0x07FFFFFF;

// Region flags (bits 27-31 of a region word).
constexpr uint32_t MEMREGION_DISPOSE = 0x80000000;     // freed once the machine has started
constexpr uint32_t MEMREGION_SOUND_ONLY = 0x40000000;  // not loaded without sound

// Load flags (bits 27-31 of a load entry's length word).
constexpr uint32_t LOADFLAG_ALTERNATE = 0x80000000;
constexpr uint32_t LOADFLAG_WORD = 0x40000000;
constexpr uint32_t LOADFLAG_NO_SWAP = 0x20000000;
constexpr uint32_t LOADFLAG_NIBBLE = 0x10000000;
constexpr uint32_t LOADFLAG_QUAD = 0x08000000;
constexpr uint32_t LOADFLAG_MASK = 0xF8000000;
constexpr uint32_t ROM_LENGTH_MASK = 0x07FFFFFF;

// One entry of a ROM list.
//   region start: name null, offset = region length, length 0, crc = region word
//   load:         name = file name, offset, length (with load flags), crc of the whole file
//   continuation: name null, offset, length > 0 (more bytes of the same file)
//   reload:       name = ROM_RELOAD_NAME, offset, length > 0 (the same file from its start)
//   end:          all zero
struct RomModule {
    const char* name;
    uint32_t offset;
    uint32_t length;
    uint32_t crc;
};

// The name of a reload entry: a marker told apart by its address.
inline constexpr char rom_reload_marker[1] = {0};
inline constexpr const char* ROM_RELOAD_NAME = rom_reload_marker;

constexpr RomModule ROM_REGION(uint32_t length, uint32_t region_word) { return {nullptr, length, 0, region_word}; }
constexpr RomModule ROM_LOAD(const char* name, uint32_t offset, uint32_t length, uint32_t crc) {
    return {name, offset, length, crc};
}
constexpr RomModule ROM_CONTINUE(uint32_t offset, uint32_t length) { return {nullptr, offset, length, 0}; }
constexpr RomModule ROM_RELOAD(uint32_t offset, uint32_t length) { return {ROM_RELOAD_NAME, offset, length, 0}; }
constexpr RomModule ROM_LIST_END() { return {nullptr, 0, 0, 0}; }

// Region lookups: n below 32 is a region number; anything else a region code
// matched against bits 0-26 of each region word (the first match decides).
// No match gives null and 0.
uint8_t* memory_region_base(uint32_t n);
int32_t memory_region_size(uint32_t n);
// 0 on success, 1 on failure. The memory is not cleared.
int32_t memory_region_create(uint32_t n, int32_t size);
// Makes the region's memory hold at least `length` bytes from its base: the
// contents are kept (moved when the memory has to grow), the rest is zero,
// and the region's length stays what it was. A region that does not exist is
// created with that length. 0 on success, 1 on failure.
int32_t memory_region_reserve(uint32_t n, int64_t length);
// Frees a region's memory; its length and region word stay.
void memory_region_discard(uint32_t n);
// Frees every region's memory and clears the table (machine teardown).
void memory_region_free_all();

// Loads the running game's ROM list into the regions: 0 when the machine may
// run, 1 when it may not.
int32_t readroms();
// The place of the next quad-interleaved ROM is kept from one game to the
// next; this starts it again (for tests).
void readroms_quad_position_reset();

// Coin counters and lock-outs (four slots).
constexpr int COIN_COUNTERS = 4;
extern uint32_t coin_count[COIN_COUNTERS];
extern uint32_t coin_last_value[COIN_COUNTERS];
extern uint32_t coin_lockout[COIN_COUNTERS];
// Screen snapshots saved in this run of the game (bookkeeping).
extern int32_t snapshot_count;
void coin_meter_w(uint32_t offset, uint32_t data);
void coin_slot_lock_w(uint32_t offset, uint32_t data);
void coin_slot_lock_all_w(uint32_t offset, uint32_t data);
// Every counter, its last value and its lock-out back to 0 (as a game without
// a settings file starts).
void coin_counters_reset();

// Prints a ROM list (name, size, CRC per file) to the standard output.
void print_rom_list(const RomModule* list, const char* game_name);
// Prints the fixed notice about the ROM images the games need.
void print_rom_notice();
