#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root passes every permission check of the file system, so a folder made
// read-only stops only other accounts, and CI runs the tests as root.
// While a HeldToPermissions lives, the calling thread is held to the
// permission bits as any other account is: the capabilities that override
// them leave its effective set, and come back at the end. Threads it starts
// meanwhile are held too; threads that run already are not, so make it
// before the code under test starts its own.
class HeldToPermissions {
public:
    HeldToPermissions()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct held[2] = { m_saved[0], m_saved[1] };
        for (const int capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER })
            held[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        m_held = ::syscall(SYS_capset, &m_header, held) == 0;
    }
    ~HeldToPermissions()
    {
        if (m_held)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    HeldToPermissions(const HeldToPermissions &) = delete;
    HeldToPermissions &operator=(const HeldToPermissions &) = delete;

private:
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_saved[2] {};
    bool m_held = false;
};
