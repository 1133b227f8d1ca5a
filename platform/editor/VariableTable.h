// Which system variables there are, and where each keeps its value.
#pragma once

#include <host/Geometry.h>

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace host {

struct Variable {
    using Value = std::variant<int, double, AcGePoint3d, std::wstring>;

    std::function<Value()> get;
    /// Is given the alternative that get() gives, and answers whether it took the value. Empty when read-only.
    std::function<bool(const Value&)> set{};
};

/// In any case. Null for an unknown name.
const Variable* findVariable(std::wstring_view name);

} // namespace host
