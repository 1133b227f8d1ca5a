// The seven kinds of entity that automatic layers sort, with their keys and dialog fields.
#pragma once

#include <host/Strings.h>

#include <array>

class AcDbEntity;

inline constexpr const wchar_t* kLeaveLayer = L"変更しない";

struct AutoLayKind {
    const wchar_t* key;
    int comboId;
};

// In the order in which the dialog writes them.
extern const std::array<AutoLayKind, 7> kAutoLayKinds;

// The index in kAutoLayKinds of the entity's kind; -1 for an entity that is never moved.
int autoLayKindOf(const AcDbEntity& entity);
