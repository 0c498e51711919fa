/*
 * Maps a bank window only when all of it, from offset to offset + size, fits the region. A missing
 * region or a negative offset also ends at the 0xFF page.
 */
#include "boardlogic/capbank.h"

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/romload.h"

uint8_t* capcom_ff_page() { return memory_ff_page(0x10000); }

bool capcom_rom_bank(int32_t bank, uint32_t region, int64_t offset, int64_t size) {
    uint8_t* rom = memory_region_base(region);
    if (rom && offset >= 0 && offset + size <= memory_region_size(region)) {
        set_memory_bank(bank, rom + offset);
        return true;
    }
    logerror("bank %d at %llx lies past the ROM region: it reads as 0xFF\n", bank, static_cast<long long>(offset));
    set_memory_bank(bank, memory_ff_page(static_cast<size_t>(size)));
    return false;
}
