// One copy of the program per device root: a second copy asks the first to
// come to the front and ends; a copy that died leaves no lock behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "device/device.h"
#include "device/device_instance.h"

namespace {

// Claims the root in a child process that then ends without giving it up
// (as a copy that dies would); returns what the claim found.
DeviceInstance claim_in_child(const std::string& root) {
    const pid_t pid = fork();
    if (pid == 0) _exit(static_cast<int>(device_instance_claim(root.c_str())));
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? static_cast<DeviceInstance>(WEXITSTATUS(status)) : DeviceInstance::unchecked;
}

TEST(SingleInstance, ASecondCopyRaisesTheFirstAndALockLeftByADeadCopyIsTakenOver) {
    char dir[] = "/tmp/vorn-instance-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string root = dir;
    device_backend_set(nullptr);
    ASSERT_TRUE(device_open(dir));

    EXPECT_EQ(claim_in_child(root), DeviceInstance::first);  // it dies holding the root
    ASSERT_EQ(device_instance_claim(dir), DeviceInstance::first);
    const int raised = device_window_raise_count();
    device_pump_events();
    EXPECT_EQ(device_window_raise_count(), raised);

    EXPECT_EQ(claim_in_child(root), DeviceInstance::another_running);
    DeviceEvent e;
    device_poll_event(&e);
    EXPECT_EQ(device_window_raise_count(), raised + 1);
    device_pump_events();  // one request, one raise
    EXPECT_EQ(device_window_raise_count(), raised + 1);

    device_instance_release();
    EXPECT_EQ(claim_in_child(root), DeviceInstance::first);
    EXPECT_EQ(device_instance_claim(""), DeviceInstance::unchecked);
    device_close();
    std::filesystem::remove_all(root);
}

}  // namespace
