// What a program calls to start the host, load a module, open and save the drawing, and run the command loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Frontend;
class Module;

/// A module or a drawing could not be read or written. what() gives the reason in UTF-8, with the file's name.
class HostError : public std::runtime_error {
public:
    explicit HostError(std::wstring_view reason);
};

/// Memory ran out while a command ran. The command has been undone and this said on the command line; what() repeats
/// it in UTF-8. Host::run() passes it on, and can be called again after it.
class OutOfMemory : public std::runtime_error {
public:
    explicit OutOfMemory(std::wstring_view report);
};

/// One run of the host; there is one at a time. It starts with a new drawing, default variables and no commands (the
/// host's own are added by commands/HostCommands.h), and leaves nothing behind for the next.
/// Paths are in the system's own form.
class Host {
public:
    /// The frontend must outlive the host, or be replaced with setFrontend().
    explicit Host(Frontend& frontend);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Throws HostError.
    void loadModule(const std::wstring& path);
    void unloadModules();

    /// Adds a command of the program's own. Like any other it is one undo step, and may ask through host/Input.h.
    void addCommand(std::wstring_view name, std::function<void()> body);

    void newDrawing();
    /// Throws HostError, and keeps the present drawing.
    void openDrawing(const std::wstring& path);
    /// Writes the drawing without giving it that name. Throws HostError, and leaves an existing file as it was.
    void writeDrawing(const std::wstring& path);

    enum class End {
        InputEnded,
        Quit,
        Abandoned, ///< a command kept asking after the input had ended
    };
    /// Asks for commands and runs them. It can be called again after it has ended. Throws OutOfMemory.
    End run();

    /// `failure` is empty unless the command threw and was undone.
    using Observer = std::function<void(const std::wstring& name, const std::wstring& failure)>;
    /// Called after each command that run() has started, before the objects that it left open are closed.
    void afterEachCommand(Observer observer);
    /// The selection sets that have been made and not freed.
    int unreleasedSelectionSets() const;

private:
    void runTyped(const std::wstring& name);

    std::vector<std::unique_ptr<Module>> m_modules;
    Observer m_afterCommand;
};

} // namespace host
