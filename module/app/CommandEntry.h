// One row of the command table, and the road that every command takes.
#pragma once

#include <functional>

struct CommandEntry {
    enum Needs {
        Nothing,      // it does not touch the drawing
        Drawing,      // it runs with colour, linetype and lineweight by layer, and the current properties are restored
        SetUpDrawing, // the same, and it is refused in a drawing that has no set-up
    };

    const wchar_t* name;
    Needs needs;
    std::function<void()> body;

    void operator()() const;
};
