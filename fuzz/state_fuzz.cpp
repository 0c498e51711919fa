// libFuzzer target for state files: the input is read as a state file, the
// Z80's registers are loaded from it into a CPU over a 4 KiB ROM, which then
// runs (a loaded PC may point anywhere), and values of every width are loaded
// from sections the text may hold.
#include <cstdlib>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/state.h"
#include "fuzz_rig.h"

namespace {

const ReadRange read_map[] = {{0x0000, 0x0FFF, MAP_ROM}, {0x8000, 0x80FF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0x0FFF, MAP_ROM}, {0x8000, 0x80FF, MAP_RAM}, {}};
uint32_t port_r(uint32_t) { return 0xFF; }
void port_w(uint32_t, uint32_t) {}
const PortReadRange port_read_map[] = {{0x0000, 0xFFFF, port_r}, {}};
const PortWriteRange port_write_map[] = {{0x0000, 0xFFFF, port_w}, {}};
MachineDescription drv{};

void setup() {
    static const bool ready = [] {
        drv.cpu[0].cpu_type = CPU_Z80;
        drv.cpu[0].clock = 3072000;
        drv.cpu[0].read_map = read_map;
        drv.cpu[0].write_map = write_map;
        drv.cpu[0].port_read_map = port_read_map;
        drv.cpu[0].port_write_map = port_write_map;
        Machine->drv = &drv;
        memory_region_create(0, 0x1000);
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        std::memset(memory_region_base(0), 0, 0x1000);
        memory_system_init();
        return true;
    }();
    (void)ready;
}

}  // namespace

// With VORN_FUZZ_MAKE_SEEDS=DIR, writes a state file of the Z80 and values
// of each width into DIR as a seed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* dir = std::getenv("VORN_FUZZ_MAKE_SEEDS");
    if (!dir) return 0;
    fuzz::device_root();
    setup();
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_Z80];
    cpu->reset(nullptr);
    cpu->set_pc(0x0100);
    StateFile* st = state_create_memory();
    cpu->save_state(st);
    const uint32_t u32[3] = {1, 2, 0xDEADBEEF};
    const int32_t i32[2] = {-1, 7};
    const uint16_t u16[2] = {0x1234, 0xFFFF};
    const int16_t i16[2] = {-2, 3};
    uint8_t u8[20];
    for (int i = 0; i < 20; i++) u8[i] = static_cast<uint8_t>(i * 16);
    const int8_t i8 = -2;
    state_write_UINT32(st, "cpu", 0, "words", u32, 3);
    state_write_INT32(st, "cpu", 0, "ints", i32, 2);
    state_write_UINT16(st, "cpu", 0, "halves", u16, 2);
    state_write_INT16(st, "cpu", 1, "halves", i16, 2);
    state_write_UINT8(st, "ram", 0, "RAM", u8, 20);
    state_write_INT8(st, "ram", 0, "S", &i8, 1);
    std::ofstream(std::string(dir) + "/z80.sta") << state_memory_text(st);
    state_close(st);
    std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    setup();
    if (size > 0x7FFFFFFF) return 0;
    StateFile* st = state_open_memory(reinterpret_cast<const char*>(data), static_cast<int32_t>(size));
    if (!st) return 0;
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_Z80];
    cpu->reset(nullptr);
    cpu->load_state(st);
    cpu->execute(200);

    uint32_t u32[8] = {};
    int32_t i32[8] = {};
    uint16_t u16[8] = {};
    int16_t i16[8] = {};
    uint8_t u8[40] = {};
    int8_t i8[8] = {};
    state_load_UINT32(st, "cpu", 0, "words", u32, 8);
    state_load_INT32(st, "cpu", 0, "ints", i32, 8);
    state_load_UINT16(st, "cpu", 0, "halves", u16, 8);
    state_load_INT16(st, "cpu", 1, "halves", i16, 8);
    state_load_UINT8(st, "ram", 0, "RAM", u8, 40);
    state_load_INT8(st, "ram", 0, "S", i8, 8);
    state_close(st);
    return 0;
}
