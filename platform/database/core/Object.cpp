#include "database/DatabaseParts.h"
#include "database/ObjectExtras.h"
#include "database/SubEntities.h"

#include <host/Dictionaries.h>

using host::ObjectExtras;
using host::ObjectStore;

static AcRxClass classOfAcDbObject(L"AcDbObject", nullptr, L"", nullptr);

AcRxClass* AcDbObject::desc()
{
    return &classOfAcDbObject;
}

AcDbObject::AcDbObject() = default;
AcDbObject::~AcDbObject() = default;

AcDbObject::AcDbObject(const AcDbObject& other)
{
    *this = other;
}

AcDbObject& AcDbObject::operator=(const AcDbObject& other)
{
    extras_ = other.extras_ ? std::make_unique<ObjectExtras>(*other.extras_) : nullptr;
    return *this;
}

const ObjectExtras& AcDbObject::extras() const
{
    static const ObjectExtras kNone;
    return extras_ ? *extras_ : kNone;
}

ObjectExtras& AcDbObject::editExtras()
{
    if (!extras_)
        extras_ = std::make_unique<ObjectExtras>();
    return *extras_;
}

Acad::ErrorStatus host::openObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                   const AcRxClass* kind)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    if (!id.isValid())
        return Acad::eUnknownHandle;
    if (id.isErased() && !openErased)
        return Acad::eWasErased;
    if (!id.objectClass()->isDerivedFrom(kind))
        return Acad::eNotThatKindOfClass;
    const Acad::ErrorStatus status = ObjectStore::of(id)->open(id, mode, openErased);
    if (status == Acad::eOk)
        object = ObjectStore::slotOf(id)->object.get();
    return status;
}

Acad::ErrorStatus AcDbObject::close()
{
    return id_.isNull() ? Acad::eOk : ObjectStore::of(id_)->close(id_);
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (id_.isNull() || ObjectStore::slotOf(id_)->isWriting)
        return Acad::eWasOpenForWrite;
    if (close() != Acad::eOk)
        return Acad::eNotOpenForRead;
    ObjectStore& store = *ObjectStore::of(id_);
    const Acad::ErrorStatus status = store.open(id_, AcDb::kForWrite, true);
    if (status != Acad::eOk)
        store.open(id_, AcDb::kForRead, true);
    return status;
}

bool AcDbObject::isWriteEnabled() const
{
    const host::Slot* slot = ObjectStore::slotOf(id_);
    return !slot || slot->isWriting || slot->editors > 0;
}

Acad::ErrorStatus AcDbObject::beginChange()
{
    return id_.isNull() ? Acad::eOk : ObjectStore::of(id_)->beginChange(id_);
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    return id_.isNull() ? Acad::eNotInDatabase : ObjectStore::of(id_)->erase(id_, erasing);
}

AcDbObject* AcDbObject::clone() const
{
    std::unique_ptr<AcDbObject> copy = snapshot();
    if (copy->extras_) {
        copy->extras_->reactors.clear();
        copy->extras_->extensionDictionary.setNull();
    }
    if (host::SubEntities* subEntities = host::subEntitiesOf(*copy))
        subEntities->didClone();
    copy->didClone();
    return copy.release();
}

Acad::ErrorStatus AcDbObject::handOverTo(AcDbObject* replacement, bool keepXData, bool keepExtensionDictionary)
{
    if (!replacement)
        return Acad::eNullObjectPointer;
    if (id_.isNull())
        return Acad::eNotInDatabase;
    if (!replacement->id_.isNull())
        return Acad::eAlreadyInDb;
    if (!AcDbEntity::cast(this) || !AcDbEntity::cast(replacement))
        return Acad::eWrongObjectType;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;

    if (extras_) {
        ObjectExtras& inherited = replacement->editExtras();
        inherited.reactors = extras_->reactors;
        if (keepXData && !extras_->extendedData.empty())
            inherited.extendedData = extras_->extendedData;
        if (keepExtensionDictionary)
            inherited.extensionDictionary = extras_->extensionDictionary;
        else
            host::eraseObject(extras_->extensionDictionary);
    }
    return ObjectStore::of(id_)->handOver(id_, replacement);
}

AcDbObjectId AcDbObject::extensionDictionary() const
{
    const AcDbObjectId dictionary = extras().extensionDictionary;
    return host::peek(dictionary) ? dictionary : AcDbObjectId();
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary()
{
    if (id_.isNull())
        return Acad::eNoDatabase;
    if (!extensionDictionary().isNull())
        return Acad::eAlreadyInDb;
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    auto dictionary = std::make_unique<AcDbDictionary>();
    dictionary->setTreatElementsAsHard(true);
    editExtras().extensionDictionary = ObjectStore::of(id_)->addClosed(std::move(dictionary), id_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary()
{
    const auto* dictionary = host::peek<AcDbDictionary>(extensionDictionary());
    if (!dictionary)
        return Acad::eOk;
    if (dictionary->numEntries() > 0)
        return Acad::eContainerNotEmpty;
    if (const Acad::ErrorStatus status = beginChange())
        return status;
    host::eraseObject(std::exchange(editExtras().extensionDictionary, {}));
    return Acad::eOk;
}
