#include "wrap/VykResultCode.h"

VykResultCode toResult(Acad::ErrorStatus status)
{
    using enum VykResultCode;
    static constexpr struct {
        Acad::ErrorStatus status;
        VykResultCode code;
    } kCodes[] = {
        {Acad::eOk, Ok},
        {Acad::eInvalidInput, InvalidInput},
        {Acad::eOutOfMemory, OutOfMemory},
        {Acad::eBufferTooSmall, BufferTooSmall},
        {Acad::eUnknownHandle, UnknownHandle},
        {Acad::eNullObjectPointer, NullObjectPointer},
        {Acad::eNullObjectId, NullObjectId},
        {Acad::eNullBlockName, NullBlockName},
        {Acad::eNullEntityPointer, NullEntityPointer},
        {Acad::eKeyNotFound, KeyNotFound},
        {Acad::eInvalidIndex, InvalidIndex},
        {Acad::eDeletedEntry, DeletedEntry},
        {Acad::eInvalidKey, InvalidKey},
        {Acad::eNotOpenForRead, NotOpenForRead},
        {Acad::eNotOpenForWrite, NotOpenForWrite},
        {Acad::eInvalidBlockName, InvalidBlockName},
        {Acad::eWasErased, WasErased},
        {Acad::eWasOpenForRead, WasOpenForRead},
        {Acad::eWasOpenForWrite, WasOpenForWrite},
        {Acad::eWasOpenForUndo, WasOpenForUndo},
        {Acad::eWasNotifying, WasNotifying},
        {Acad::eWasOpenForNotify, WasOpenForNotify},
        {Acad::eIteratorDone, IteratorDone},
    };
    for (const auto& entry : kCodes) {
        if (entry.status == status)
            return entry.code;
    }
    return Failed;
}
