// The device's file system, rooted in a host folder. A device path "\A\B"
// is ROOT/A/B; the program's own folder is "\Program Files\VornCE3\".
// Name lookups are case-insensitive, as on the device.
#pragma once
#include <string>

// Sets the root folder (created when missing). Returns false when it cannot be created.
bool device_fs_set_root(const std::string& host_folder);
// The root folder: the one set, else $XDG_DATA_HOME/vornce3, else ~/.local/share/vornce3.
const std::string& device_fs_root();

// The device's path of the program's own folder, with its trailing "\".
const char* device_program_folder();

// Maps a device path ("\A\b\C.zip", '\' or '/' separators) to a host path.
// Each existing component is matched case-insensitively; components that do
// not exist keep their spelling. Rejects ".." components (returns "").
std::string device_fs_host_path(const std::string& device_path);

// Creates a device folder (and its parents). Returns false on failure.
bool device_fs_make_folder(const std::string& device_path);
// True when the device path names an existing folder / file.
bool device_fs_is_folder(const std::string& device_path);
bool device_fs_is_file(const std::string& device_path);
