// One copy of the program per device root. The first copy takes an advisory
// lock on a file in the root and listens on a named pipe beside it; a second
// copy finds the lock held, asks the first through the pipe to bring its
// window to the front, and ends. The lock goes with the process that holds
// it, so a copy that died leaves no lock behind and the next one starts.
#pragma once

enum class DeviceInstance { first, another_running, unchecked };

// Claims the root for this copy. `first`: this copy holds the lock and
// listens for requests; `another_running`: a live copy holds it and has been
// asked to come to the front; `unchecked`: the lock could not be made (the
// program runs without the check).
DeviceInstance device_instance_claim(const char* root);
// Gives the root up (the files stay; they are reused by the next copy).
void device_instance_release();
// True, once per request, when another copy asked this one to come to the front.
bool device_instance_raise_requested();
