// libFuzzer target for the PNG reader: every input is read from memory, and
// a palette image that reads is also expanded and stripped of spare pens, as
// the artwork loader does.
#include <cstdint>
#include <cstdlib>

#include "core/host.h"
#include "core/machine.h"
#include "video/png.h"

// The reader and writer live beside platform and machine code the fuzzer
// does not need; these stand in for it.
static MachineState fuzz_machine;
MachineState* const Machine = &fuzz_machine;
int32_t host_file_read(HostFile*, void*, int32_t) { return 0; }
int32_t host_file_write(HostFile*, const void*, int32_t) { return 0; }
void host_pen_query(int32_t, uint8_t* r, uint8_t* g, uint8_t* b) { *r = *g = *b = 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PngInfo p;
    if (png_read_memory(data, size, &p) && p.color_type == 3 && p.bit_depth <= 8) {
        if (png_expand_low_depth(&p)) png_remove_spare_pens(&p);
    }
    std::free(p.image);
    std::free(p.palette);
    std::free(p.trans);
    return 0;
}
