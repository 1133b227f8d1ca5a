// The module's commands. While the table lives they are on the list that the application base registers.
#pragma once

#include <host/Application.h>

#include <list>
#include <memory>

struct ResidentCommands;

class CommandTable {
public:
    CommandTable();
    ~CommandTable();

private:
    std::unique_ptr<ResidentCommands> m_pResident;
    std::list<AcRxCommandEntry> m_entries;
};
