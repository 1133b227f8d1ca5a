/*
 * Converts between groups, which pair a code with a value, and the linked resbuf chains of the C
 * interface. The kind that kindOfCode() gives for a code decides which member of the value union
 * is in use, so building, reading and releasing must all go by it. Text and binary values sit in
 * storage from calloc, which acutRelRb() frees by kind before it deletes the node. A counter
 * follows the nodes made and released here.
 */
#include "database/Groups.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>
#include <new>
#include <utility>

using host::ValueKind;

namespace {

std::size_t unreleasedBuffers = 0;

template <class T>
T* allocateCopy(const T* items, std::size_t count)
{
    // The extra element stays zero and so ends a string. It also keeps the request above zero
    // bytes when count is 0, so a null result means that memory ran out.
    T* copy = static_cast<T*>(std::calloc(count + 1, sizeof(T)));
    if (!copy)
        throw std::bad_alloc();
    std::copy_n(items, count, copy);
    return copy;
}

resbuf* toBuffer(const host::Group& group)
{
    // The new node is zeroed, so a code without a value needs nothing more, and an id leaves the
    // second half of rlname at 0.
    resbuf* buffer = acutNewRb(group.code);
    ads_u_val& value = buffer->resval;
    switch (host::kindOfCode(group.code)) {
    case ValueKind::None:
        break;
    case ValueKind::Text:
        acutNewString(group.text().c_str(), value.rstring);
        break;
    case ValueKind::Real:
        value.rreal = group.real();
        break;
    case ValueKind::Point:
        for (int axis = 0; axis < 3; ++axis)
            value.rpoint[axis] = group.point()[axis];
        break;
    case ValueKind::Int16:
        value.rint = static_cast<short>(group.integer());
        break;
    case ValueKind::Int32:
        value.rlong = static_cast<std::int32_t>(group.integer());
        break;
    case ValueKind::Int64:
        value.mnInt64 = group.integer();
        break;
    case ValueKind::Id:
        value.rlname[0] = static_cast<std::int64_t>(group.id().bits());
        break;
    case ValueKind::Binary:
        if (const auto* bytes = std::get_if<host::Bytes>(&group.value)) {
            // clen is a short, so what goes into the buffer ends at 32767 bytes.
            const std::size_t size = std::min<std::size_t>(bytes->size(), std::numeric_limits<short>::max());
            value.rbinary = {static_cast<short>(size),
                             allocateCopy(reinterpret_cast<const char*>(bytes->data()), size)};
        }
        break;
    }
    return buffer;
}

host::Bytes toBytes(const ads_binary& binary)
{
    return binary.buf && binary.clen > 0 ? host::Bytes(binary.buf, binary.buf + binary.clen) : host::Bytes();
}

host::Group::Value valueOf(const resbuf& buffer)
{
    const ads_u_val& value = buffer.resval;
    switch (host::kindOfCode(buffer.restype)) {
    case ValueKind::Text:
        return std::wstring(value.rstring ? value.rstring : L"");
    case ValueKind::Real:
        return value.rreal;
    case ValueKind::Point:
        return AcGePoint3d(value.rpoint[0], value.rpoint[1], value.rpoint[2]);
    case ValueKind::Int16:
        return std::int64_t{value.rint};
    case ValueKind::Int32:
        return std::int64_t{value.rlong};
    case ValueKind::Int64:
        return value.mnInt64;
    case ValueKind::Id:
        return AcDbObjectId::fromBits(static_cast<std::uint64_t>(value.rlname[0]));
    case ValueKind::Binary:
        return toBytes(value.rbinary);
    case ValueKind::None:
        break;
    }
    // A group must hold some value, so a code that carries none gets the integer 0.
    return std::int64_t{0};
}

// Null when the argument does not suit the type.
resbuf* toBuffer(int type, const host::ListArgument& argument)
{
    using Given = host::ListArgument::Kind;
    const ValueKind wanted = host::kindOfCode(type);
    const bool wantsInteger = wanted == ValueKind::Int16 || wanted == ValueKind::Int32 || wanted == ValueKind::Int64;

    // An integer also suits a code that holds a real, but a real does not suit one that holds an
    // integer.
    if (argument.kind == Given::Integer && (wantsInteger || wanted == ValueKind::Real))
        return toBuffer({type, argument.integer});
    if (argument.kind == Given::Real && wanted == ValueKind::Real)
        return toBuffer({type, argument.real});
    if (argument.kind == Given::Text && wanted == ValueKind::Text)
        return toBuffer({type, argument.text});
    if (argument.kind == Given::Point && wanted == ValueKind::Point)
        return toBuffer({type, AcGePoint3d(argument.point[0], argument.point[1], argument.point[2])});
    if (argument.kind == Given::Binary && wanted == ValueKind::Binary)
        return toBuffer({type, toBytes(argument.binary)});
    if (argument.kind != Given::Name || wanted != ValueKind::Id)
        return nullptr;
    // Both halves, since it may name a selection set.
    resbuf* buffer = acutNewRb(type);
    std::copy_n(argument.name, std::size(argument.name), buffer->resval.rlname);
    return buffer;
}

} // namespace

resbuf* acutNewRb(int type)
{
    auto* buffer = new resbuf;
    // Zeroing makes rbnext null, so a new node is already a chain of one, and leaves the text and
    // binary pointers null, which free() accepts.
    std::memset(buffer, 0, sizeof *buffer);
    buffer->restype = static_cast<short>(type);
    ++unreleasedBuffers;
    return buffer;
}

int acutRelRb(resbuf* chain)
{
    while (chain) {
        // The kind is worked out again from restype, so changing restype on a filled node would
        // free the wrong member or none.
        const ValueKind kind = host::kindOfCode(chain->restype);
        if (kind == ValueKind::Text)
            acutDelString(chain->resval.rstring);
        else if (kind == ValueKind::Binary)
            std::free(chain->resval.rbinary.buf);
        // exchange() reads rbnext and moves chain on before the old node is deleted.
        delete std::exchange(chain, chain->rbnext);
        --unreleasedBuffers;
    }
    return RTNORM;
}

Acad::ErrorStatus acutNewString(const ACHAR* text, ACHAR*& copy)
{
    // Whatever copy pointed at before is overwritten, not freed.
    copy = text ? allocateCopy(text, std::wcslen(text)) : nullptr;
    return text ? Acad::eOk : Acad::eInvalidInput;
}

void acutDelString(ACHAR*& text)
{
    std::free(std::exchange(text, nullptr));
}

namespace host {

resbuf* buildList(std::initializer_list<ListArgument> arguments)
{
    // Arguments alternate between a type and its value: RTDXF0, L"LINE", 8, L"0" makes two nodes.
    // A type without a value takes one argument alone.
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const ListArgument* next = arguments.begin(); next != arguments.end();) {
        const ListArgument& given = *next++;
        const bool isType = given.kind == ListArgument::Kind::Integer;
        // A plain 0 ends the list, so a caller who wants the type code 0 has to pass RTDXF0.
        if (given.kind == ListArgument::Kind::Null || (isType && (given.integer == 0 || given.integer == RTNONE)))
            break;
        const int type = given.integer == RTDXF0 ? code::kType : static_cast<int>(given.integer);
        if (isType && kindOfCode(type) == ValueKind::None)
            *tail = acutNewRb(type);
        else if (isType && next != arguments.end())
            *tail = toBuffer(type, *next++);
        // The link is still null if a value is absent or does not suit its type, or if something
        // other than a type stood in its place. The whole chain is then given up. An empty list
        // returns null as well, so null alone does not tell the two apart.
        if (!*tail) {
            acutRelRb(head);
            return nullptr;
        }
        tail = &(*tail)->rbnext;
    }
    return head;
}

resbuf* toChain(GroupList groups)
{
    // The caller owns the chain and releases it with acutRelRb().
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const Group& group : groups) {
        *tail = toBuffer(group);
        tail = &(*tail)->rbnext;
    }
    return head;
}

Groups fromChain(const resbuf* chain)
{
    Groups groups;
    for (; chain; chain = chain->rbnext)
        groups.push_back({chain->restype, valueOf(*chain)});
    return groups;
}

std::size_t unreleasedBufferCount()
{
    return unreleasedBuffers;
}

} // namespace host
