// The device's registry kept as a small text file: one value a line,
// "key<TAB>name<TAB>value", with backslash escapes for tab, newline and
// backslash. Every change rewrites the whole file (temporary file, then
// rename), so a failed write loses nothing that was there.
#pragma once
#include <string>

bool registry_file_get(const std::string& path, const std::string& key, const std::string& name, std::string* value);
bool registry_file_set(const std::string& path, const std::string& key, const std::string& name,
                       const std::string& value);
