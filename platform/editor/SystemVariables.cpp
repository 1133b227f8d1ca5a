/*
 * Reads and writes system variables for the host's typed calls and for the modules' acedGetVar and
 * acedSetVar, and finds support files. Each access goes through findVariable to a getter or setter
 * in the variable table. Both ways of writing end in setVariable, which settles the type before
 * the variable's own setter sees the value. Failure shows as a default value, false, an empty
 * optional or RTERROR.
 */
#include "editor/SystemVariables.h"

#include "editor/Values.h"
#include "editor/VariableTable.h"
#include "system/Paths.h"
#include "system/Text.h"

#include <host/Database.h>
#include <host/Format.h>
#include <host/Variables.h>

#include <filesystem>
#include <utility>

namespace host {
namespace {

using Value = Variable::Value;

// Converts nothing: asking for a double where the variable holds an int gives 0.0, just as an
// unknown name does.
template <class Type>
Type valueOf(std::wstring_view name)
{
    const Variable* const variable = findVariable(name);
    const Value value = variable ? variable->get() : Value();
    return std::holds_alternative<Type>(value) ? std::get<Type>(value) : Type();
}

bool setVariable(std::wstring_view name, Value value)
{
    const Variable* const variable = findVariable(name);
    if (!variable || !variable->set)
        return false;
    const Value present = variable->get();
    // A whole number will do for a real variable: 2 for LTSCALE goes in as 2.0. The reverse is
    // refused, so 2.0 for OSMODE fails.
    if (std::holds_alternative<double>(present) && std::holds_alternative<int>(value))
        value = static_cast<double>(std::get<int>(value));
    // The types are compared first because setters call std::get on the value, which throws for
    // another alternative.
    return value.index() == present.index() && variable->set(value);
}

std::optional<Value> valueIn(const resbuf& buffer)
{
    // Has to come before numberIn, which would make the short a double that an int variable
    // refuses.
    if (buffer.restype == RTSHORT)
        return buffer.resval.rint;
    if (const auto number = numberIn(buffer); number && std::isfinite(*number))
        return *number;
    // One test covers three coordinates, since an infinity or NaN in any of them carries into the
    // length.
    if (const auto point = pointIn(buffer); point && std::isfinite(point->asVector().length()))
        return *point;
    return textIn(buffer);
}

void fill(resbuf& buffer, int value)
{
    buffer.restype = RTSHORT;
    buffer.resval.rint = static_cast<short>(value);
}

void fill(resbuf& buffer, double value)
{
    buffer.restype = RTREAL;
    buffer.resval.rreal = value;
}

void fill(resbuf& buffer, const AcGePoint3d& value)
{
    buffer.restype = RT3DPOINT;
    copyPoint(value, buffer.resval.rpoint);
}

void fill(resbuf& buffer, const std::wstring& value)
{
    buffer.restype = RTSTR;
    // The buffer gets its own copy of the text, which the caller of acedGetVar has to free.
    acutNewString(value.c_str(), buffer.resval.rstring);
}

bool isFile(std::wstring_view path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(nativePath(path), ignored);
}

} // namespace

int integerVariable(std::wstring_view name)
{
    return valueOf<int>(name);
}

AcGePoint3d pointVariable(std::wstring_view name)
{
    return valueOf<AcGePoint3d>(name);
}

double realVariable(std::wstring_view name)
{
    return valueOf<double>(name);
}

bool setIntegerVariable(std::wstring_view name, int value)
{
    return setVariable(name, value);
}

bool setPointVariable(std::wstring_view name, const AcGePoint3d& value)
{
    return setVariable(name, value);
}

bool setRealVariable(std::wstring_view name, double value)
{
    return setVariable(name, value);
}

std::optional<std::wstring> findSupportFile(std::wstring_view name)
{
    if (isFile(name))
        return std::wstring(name);
    if (name.starts_with(L'/') || name.starts_with(L'\\'))
        return std::nullopt;
    for (const std::wstring_view folder : split(acdbHostApplicationServices()->getEnv(L"ACAD"), L';')) {
        // An empty folder, as in "a;;b", is skipped: joined to the name it would point at the
        // root.
        if (std::wstring path = format(L"%s\\%s", folder, name); !folder.empty() && isFile(path))
            return path;
    }
    return std::nullopt;
}

} // namespace host

using namespace host;

int acedGetVar(const ACHAR* name, resbuf* value)
{
    const Variable* const variable = name && value ? findVariable(name) : nullptr;
    if (!variable)
        return RTERROR;
    // The alternative held picks the overload of fill, so a type added to Variable::Value needs
    // one too.
    std::visit([value](const auto& present) { fill(*value, present); }, variable->get());
    return RTNORM;
}

int acedSetVar(const ACHAR* name, const resbuf* value)
{
    const auto next = name && value ? valueIn(*value) : std::nullopt;
    return next && setVariable(name, *next) ? RTNORM : RTERROR;
}

int acedSetEnv(const ACHAR* name, const ACHAR* value)
{
    if (!name || !value)
        return RTERROR;
    acdbHostApplicationServices()->setEnv(name, value);
    return RTNORM;
}
