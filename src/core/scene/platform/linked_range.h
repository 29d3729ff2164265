#pragma once

#include <cstddef>

/// Walks records that are chained by a `next` member: `for (zevObject& object : zev_linked(scene.objects))`.
/// The successor is read before a record is visited, so the loop's body may unlink or destroy that record.
template <class T>
class zevLinked_range {
public:
    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit iterator(T* record = nullptr) : record_(record), next_(record ? record->next : nullptr) {}
        T& operator*() const { return *record_; }
        T* operator->() const { return record_; }
        iterator& operator++() { return *this = iterator(next_); }
        iterator operator++(int)
        {
            const iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return record_ == other.record_; }

    private:
        T* record_;
        T* next_;
    };

    explicit zevLinked_range(T* first) : first_(first) {}
    iterator begin() const { return iterator(first_); }
    iterator end() const { return iterator(); }

private:
    T* first_;
};

template <class T>
zevLinked_range<T> zev_linked(T* first)
{
    return zevLinked_range<T>(first);
}
