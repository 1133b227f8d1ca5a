// Scope guards that change integer system variables and put the old values back.
#pragma once

#include <host/Status.h>

#include <optional>

class SysVarGuard {
public:
    // Only remembers the value. `name` must outlive the guard.
    explicit SysVarGuard(const ACHAR* name);
    SysVarGuard(const ACHAR* name, int value);
    SysVarGuard(const SysVarGuard&) = delete;
    SysVarGuard& operator=(const SysVarGuard&) = delete;
    ~SysVarGuard();

    // False when the variable could not be read or set. One that could not be read is never written.
    explicit operator bool() const { return m_holds; }

private:
    const ACHAR* m_name;
    std::optional<int> m_saved;
    bool m_holds = false;
};

// Object snaps and the command echo are off while a host command is driven.
class QuietCommands {
    SysVarGuard m_osMode{L"OSMODE", 0};
    SysVarGuard m_cmdEcho{L"CMDECHO", 0};
};
