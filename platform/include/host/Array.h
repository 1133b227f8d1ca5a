// The host's growable array, in which ids, points and numbers are passed to and from the drawing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// Indices are ints. One that is out of range throws std::out_of_range, which fails the command instead of the program.
template <class T>
class AcArray {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    AcArray() = default;
    AcArray(std::initializer_list<T> items) : items_(items) {}
    explicit AcArray(std::vector<T> items) : items_(std::move(items)) {}

    int length() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }

    T& at(int index) { return items_.at(static_cast<std::size_t>(index)); }
    const T& at(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }

    // Returns the new element's index.
    int append(T value)
    {
        items_.push_back(std::move(value));
        return length() - 1;
    }

    AcArray& append(const AcArray& other)
    {
        // By index, since `other` may be this array.
        for (int index = 0, count = other.length(); index < count; ++index)
            items_.push_back(other[index]);
        return *this;
    }

    // An index of length() appends.
    AcArray& insertAt(int index, T value)
    {
        items_.insert(index == length() ? end() : positionOf(index), std::move(value));
        return *this;
    }

    AcArray& removeAt(int index)
    {
        items_.erase(positionOf(index));
        return *this;
    }

    AcArray& removeLast() { return removeAt(length() - 1); }
    AcArray& removeAll() { return setLogicalLength(0); }

    // Removes the first element equal to `value`, and says whether there was one.
    bool remove(const T& value)
    {
        const int index = find(value);
        if (index >= 0)
            removeAt(index);
        return index >= 0;
    }

    AcArray& setLogicalLength(int count)
    {
        items_.resize(static_cast<std::size_t>(count));
        return *this;
    }

    AcArray& reverse()
    {
        std::reverse(begin(), end());
        return *this;
    }

    AcArray& swap(int one, int other)
    {
        std::swap(at(one), at(other));
        return *this;
    }

    // The index of the first element equal to `value`, or -1.
    int find(const T& value) const
    {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool contains(const T& value) const { return find(value) >= 0; }
    bool operator==(const AcArray& other) const { return items_ == other.items_; }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    iterator positionOf(int index) { return begin() + (&at(index) - items_.data()); }

    std::vector<T> items_;
};

using AcDbVoidPtrArray = AcArray<void*>;
using AcGeDoubleArray = AcArray<double>;
