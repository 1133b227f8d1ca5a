// Run-time classes: what kind of object something is, by the names that the module and the files know.
#pragma once

#include <host/Status.h>

#include <memory>

class AcDbObject;
namespace host {
class GroupList;
}

class AcRxClass {
public:
    using Factory = std::unique_ptr<AcDbObject> (*)();
    using Test = bool (*)(const host::GroupList&);

    // A class with a factory and a DXF name is made for each record of that name which passes its test, if it has one.
    AcRxClass(const ACHAR* name, AcRxClass* parent, const ACHAR* dxfName, Factory factory, Test test = nullptr);
    AcRxClass(const AcRxClass&) = delete;
    AcRxClass& operator=(const AcRxClass&) = delete;

    const ACHAR* name() const { return name_; }
    // Empty for an abstract class.
    const ACHAR* dxfName() const { return dxfName_; }
    bool isDerivedFrom(const AcRxClass* other) const;

private:
    const ACHAR* name_;
    AcRxClass* parent_;
    const ACHAR* dxfName_;
};

// Opens the body of an abstract class; what follows it is public.
#define HOST_ABSTRACT_CLASS(Class)                                                                                     \
public:                                                                                                                \
    static AcRxClass* desc();                                                                                          \
    static const Class* cast(const AcDbObject* object)                                                                 \
    {                                                                                                                  \
        return object && object->isKindOf(desc()) ? static_cast<const Class*>(object) : nullptr;                       \
    }                                                                                                                  \
    static Class* cast(AcDbObject* object)                                                                             \
    {                                                                                                                  \
        return const_cast<Class*>(cast(static_cast<const AcDbObject*>(object)));                                       \
    }

// Opens the body of a class that has objects; what follows it is public. The class must be default-constructible,
// copyable and assignable: clones and undo use that.
#define HOST_CLASS(Class)                                                                                              \
    HOST_ABSTRACT_CLASS(Class)                                                                                         \
    AcRxClass* isA() const override;                                                                                   \
    std::unique_ptr<AcDbObject> snapshot() const override;                                                             \
    void restore(const AcDbObject& earlier) override;

// In the source file, outside any namespace but the class's own: HOST_DEFINE_ABSTRACT_CLASS(AcDbCurve, AcDbEntity);
#define HOST_DEFINE_ABSTRACT_CLASS(Class, Parent) HOST_DESCRIBE_CLASS(Class, Parent, L"", nullptr)

// HOST_DEFINE_CLASS(AcDbLine, AcDbCurve, L"LINE"); classes that share a DXF name add an AcRxClass::Test as a fourth.
#define HOST_DEFINE_CLASS(Class, Parent, dxfName, ...)                                                                 \
    AcRxClass* Class::isA() const                                                                                      \
    {                                                                                                                  \
        return desc();                                                                                                 \
    }                                                                                                                  \
    std::unique_ptr<AcDbObject> Class::snapshot() const                                                                \
    {                                                                                                                  \
        return std::make_unique<Class>(*this);                                                                         \
    }                                                                                                                  \
    void Class::restore(const AcDbObject& earlier)                                                                     \
    {                                                                                                                  \
        *this = static_cast<const Class&>(earlier);                                                                    \
    }                                                                                                                  \
    HOST_DESCRIBE_CLASS(Class, Parent, dxfName, []() -> std::unique_ptr<AcDbObject> {                                  \
        return std::make_unique<Class>();                                                                              \
    } __VA_OPT__(, ) __VA_ARGS__)

#define HOST_DESCRIBE_CLASS(Class, Parent, ...)                                                                        \
    static AcRxClass classOf##Class(L"" #Class, Parent::desc(), __VA_ARGS__);                                          \
    AcRxClass* Class::desc()                                                                                           \
    {                                                                                                                  \
        return &classOf##Class;                                                                                        \
    }                                                                                                                  \
    static_assert(std::is_base_of_v<Parent, Class>)
