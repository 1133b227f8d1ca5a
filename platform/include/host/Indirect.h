// A member of a type that only the host knows, in a class that the module sees.
#pragma once

#include <memory>

namespace host {

// Holds a T on the heap, and copies it when it is copied. Only the constructor needs to know T, so the owning class
// defines its constructors in its source file and leaves copying and destruction to the compiler.
template <class T>
class Indirect {
public:
    Indirect() : value_(std::make_shared<T>()), copy_([](const T& value) { return std::make_shared<T>(value); }) {}
    Indirect(const Indirect& other) : value_(other.copy_(*other.value_)), copy_(other.copy_) {}
    Indirect& operator=(const Indirect& other)
    {
        if (this != &other)
            value_ = copy_(*other.value_);
        return *this;
    }

    T* get() { return value_.get(); }
    T& operator*() { return *value_; }
    T* operator->() { return value_.get(); }
    const T* operator->() const { return value_.get(); }

private:
    std::shared_ptr<T> value_;
    std::shared_ptr<T> (*copy_)(const T&);
};

} // namespace host
