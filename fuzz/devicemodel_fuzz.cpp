// libFuzzer target for device models: the input is a --model name and an OEM
// text, as the command line and the device give them; a model found is
// applied and its type detected from its own text.
#include <string>

#include "ceshell/devicemodels.h"
#include "ceshell/keys.h"
#include "device/device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string name = text.substr(0, text.find('\0'));
    device_type_from_oem(text.c_str());
    if (const DeviceModelProfile* p = device_model_find(name.c_str())) {
        device_model_apply(p);
        detect_device_type();
    }
    if (size >= 4) {
        // A geometry from the input: refused unless it is one of the known layouts.
        const int x = static_cast<int8_t>(data[0]) * 4, y = static_cast<int16_t>(data[1] << 8 | data[2]);
        device_model_set({name.c_str(), x, y});
    }
    device_model_set({"", 1, DEVICE_SCREEN_WIDTH});
    return 0;
}
