// Device models: what each handheld the shell knows reports as its OEM
// information, how its frame buffer is laid out, and which physical buttons
// the 13 logical keys are read from by default. The desktop runs as a plain
// 240 x 320 device unless another model is chosen.
#pragma once
#include <cstdint>

// The 13 logical keys, in the key map's row order.
constexpr int KEY_MAP_SIZE = 13;

struct DeviceModelProfile {
    const char* id;        // short name for choosing the model
    int32_t device_type;   // what detection makes of the OEM text
    const char* oem_info;  // the OEM information text the device reports
    int32_t x_pitch;       // frame-buffer steps in 16-bit pixels
    int32_t y_pitch;
    int32_t default_keys[KEY_MAP_SIZE];
};

// Every model, the plain desktop device first; `count` gets the number.
const DeviceModelProfile* device_model_profiles(int32_t* count);
// The model with this id (case-sensitive), or null.
const DeviceModelProfile* device_model_find(const char* id);
// The plain desktop device.
const DeviceModelProfile* device_model_default();
// The profile of a device type (type 0: the plain desktop device); null for a
// type outside 0-9.
const DeviceModelProfile* device_model_for_type(int32_t device_type);
// Makes the device that model: its OEM text and frame-buffer geometry.
bool device_model_apply(const DeviceModelProfile* profile);
