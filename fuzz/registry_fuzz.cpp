// libFuzzer target for the registry file: the input is the file; values are
// looked up, then one is set, which rewrites the whole file from what was read.
#include <string>

#include "device/device_registry.h"
#include "fuzz_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    static const std::string path = device_fs_host_path("\\fuzz-registry.txt");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string value;
    registry_file_get(path, "Software\\VornCE3", "KeyCodes", &value);
    registry_file_get(path, "HKEY\\Test", "Value", &value);
    registry_file_get(path, "", "", &value);
    registry_file_set(path, "Software\\VornCE3", "KeyCodes", "27,53,49\t\\\n");
    registry_file_get(path, "Software\\VornCE3", "KeyCodes", &value);
    return 0;
}
