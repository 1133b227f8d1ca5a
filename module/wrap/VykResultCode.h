// The small result that every operation of the wrapper library gives.
#pragma once

#include <host/Status.h>

enum class VykResultCode {
    Ok = 0,
    Failed = 1,   // a failure that the wrapper found itself, or a host status without a code of its own
    NotFound = 2, // nothing found or nothing to do

    // The two answers of a test. Each testing operation says which is which.
    Present = 3,
    Absent = 4,

    // Host statuses, mapped one to one.
    InvalidInput = 5,
    OutOfMemory = 6,
    BufferTooSmall = 7,
    UnknownHandle = 8,
    NullObjectPointer = 9,
    NullObjectId = 10,
    NullBlockName = 11,
    NullEntityPointer = 12,
    KeyNotFound = 13,
    InvalidIndex = 14,
    DeletedEntry = 15,
    InvalidKey = 16,
    NotOpenForRead = 17,
    NotOpenForWrite = 18,
    InvalidBlockName = 19,
    WasErased = 20,
    WasOpenForRead = 21,
    WasOpenForWrite = 22,
    WasOpenForUndo = 23,
    WasNotifying = 24,
    WasOpenForNotify = 25,
    IteratorDone = 26,
};

// The code of a host status; Failed for a status that has none of its own.
VykResultCode toResult(Acad::ErrorStatus status);

// Lets generic code treat a step that gives a host status and one that gives a code alike.
constexpr VykResultCode toResult(VykResultCode result)
{
    return result;
}

constexpr VykResultCode okIf(bool succeeded)
{
    return succeeded ? VykResultCode::Ok : VykResultCode::Failed;
}

constexpr bool succeeded(VykResultCode result)
{
    return result == VykResultCode::Ok;
}

constexpr bool failed(VykResultCode result)
{
    return result != VykResultCode::Ok;
}
