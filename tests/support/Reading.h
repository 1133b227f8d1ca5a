// What the readers of Drawing.h share.
#pragma once

#include "database/Access.h"

#include <stdexcept>

namespace support {

/// Throws when there is no live object of that class.
template <class Object>
const Object& existing(AcDbObjectId id)
{
    const Object* object = host::peek<Object>(id);
    if (!object)
        throw std::invalid_argument("the id is erased, or not of the expected class");
    return *object;
}

template <class Item, class Read>
auto readEach(const std::vector<Item>& items, Read read)
{
    std::vector<decltype(read(items.front()))> values;
    for (const Item& item : items)
        values.push_back(read(item));
    return values;
}

} // namespace support
