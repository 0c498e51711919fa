/*
 * Reads through a temporary buffer, so the caller's memory changes only once the length has proved
 * exact.
 */
#include "core/nvram.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "core/errorlog.h"
#include "core/host.h"

bool nvram_read_exact(HostFile* file, void* dest, int32_t size) {
    // INT32_MAX is refused because size + 1, the count asked for below, would overflow a signed
    // 32-bit value.
    if (!file || !dest || size <= 0 || size == INT32_MAX) return false;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[static_cast<size_t>(size) + 1]);
    if (!buffer) return false;
    const int32_t got = host_file_read(file, buffer.get(), size + 1);
    if (got != size) {
        logerror("nvram: file ignored, it is not %d bytes long\n", static_cast<int>(size));
        host_file_ignored_for_size(file, size);
        return false;
    }
    std::memcpy(dest, buffer.get(), static_cast<size_t>(size));
    return true;
}
