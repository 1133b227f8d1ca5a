// DXF in a short form for tests: "0|LINE|8|WALL" is those four lines.
#pragma once

#include "dxf/Dxf.h"
#include "system/Encoding.h"

#include <host/Database.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

inline std::string section(const std::string& name, const std::string& content)
{
    // The text ends in a bar, so sections can be joined by plain addition. Without content its bar
    // is left out too, as an empty line would shift the pairs of code and value: section("A", "")
    // is 0|SECTION|2|A|0|ENDSEC|.
    return "0|SECTION|2|" + name + '|' + (content.empty() ? "" : content + '|') + "0|ENDSEC|";
}

inline std::string fileOf(const std::string& sections)
{
    std::string file = sections + "0|EOF|";
    // Every bar turns into a line end, so no value in a test can contain one.
    std::replace(file.begin(), file.end(), '|', '\n');
    return file;
}

/// "line: reason", or empty when the bytes are a drawing.
inline std::string faultIn(std::string_view bytes, AcDbDatabase& database)
{
    const std::optional<host::dxf::Fault> fault = host::dxf::read(bytes, database);
    return fault ? std::to_string(fault->line) + ": " + host::toUtf8(fault->reason) : "";
}

inline std::string faultIn(std::string_view bytes)
{
    AcDbDatabase database(false);
    return faultIn(bytes, database);
}

// Throws the fault as text, so a test that expects a fault calls faultIn instead.
inline std::unique_ptr<AcDbDatabase> drawingOf(const std::string& sections)
{
    auto database = std::make_unique<AcDbDatabase>(false);
    if (const std::string fault = faultIn(fileOf(sections), *database); !fault.empty())
        throw std::runtime_error(fault);
    return database;
}

inline std::string bytesOf(const AcDbDatabase& database)
{
    std::string bytes;
    if (const auto fault = host::dxf::write(database, [&](std::string_view more) { bytes += more; }))
        throw std::runtime_error(host::toUtf8(fault->reason));
    return bytes;
}

/// The saved drawing in the short form.
inline std::string textOf(const AcDbDatabase& database)
{
    std::istringstream lines(bytesOf(database));
    std::string text;
    // std::ws drops the padding before a code but is not applied to the value, whose leading
    // blanks therefore survive.
    for (std::string code, value; std::getline(lines >> std::ws, code) && std::getline(lines, value);)
        text.append(code).append(1, '|').append(value).append(1, '|');
    return text;
}
