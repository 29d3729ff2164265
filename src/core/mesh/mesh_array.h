#pragma once

#include "core/scene/platform/memory.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <utility>

/// An array of plain values that either owns a block from `zev_malloc` or borrows someone else's memory.
///
/// Elements are read in place and written through `edit()`. Whatever changes a borrowed array first makes it a private
/// copy, so the lender's memory is never written, resized or freed. Growing throws `std::bad_alloc`.
template <class T>
class zevMesh_array {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;
    using const_iterator = const T*;

    /// Readable bytes behind the last element of a padded array: enough for a 16-byte load of a last `zevVectorf`.
    static constexpr size_t padding = 4;

    zevMesh_array() = default;
    explicit zevMesh_array(size_t count, const T& value = T{}) { resize(count, value); }
    zevMesh_array(std::initializer_list<T> values) { append(values); }
    zevMesh_array(zevMesh_array&& other) noexcept { swap(other); }
    zevMesh_array& operator=(zevMesh_array&& other) noexcept
    {
        zevMesh_array(std::move(other)).swap(*this);
        return *this;
    }
    ~zevMesh_array()
    {
        if (owned_)
            zev_free(data_);
    }

    /// Takes over a block from `zev_malloc` (or null) that holds `count` elements, without copying it.
    static zevMesh_array adopt(void* block, size_t count)
    {
        return zevMesh_array(static_cast<T*>(block), block ? count : 0, block != nullptr, false);
    }

    /// Refers to elements that must outlive the array.
    static zevMesh_array borrow(std::span<const T> elements)
    {
        return zevMesh_array(const_cast<T*>(elements.data()), elements.size(), false, false);
    }

    static zevMesh_array copy_of(std::span<const T> elements)
    {
        zevMesh_array copy;
        copy.append(elements);
        return copy;
    }

    /// A borrowed array over the same elements, valid until this one changes or goes.
    zevMesh_array view() const { return zevMesh_array(data_, size_, false, padded_); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool is_borrowed() const { return data_ && !owned_; }

    const T* data() const { return data_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    const T& operator[](size_t index) const { return data_[index]; }

    /// The elements for writing.
    std::span<T> edit()
    {
        own();
        return {data_, size_};
    }

    /// Ends the dependence on a lender.
    void own()
    {
        if (is_borrowed())
            reallocate(size_);
    }

    /// Makes sure of the padding, which only adopted and borrowed memory can lack. The elements may move.
    void pad()
    {
        if (data_ && !padded_)
            reallocate(size_);
    }

    void clear() { *this = {}; }

    void reserve(size_t count)
    {
        if (count > capacity_ || is_borrowed())
            reallocate(std::max(count, size_));
    }

    void shrink_to_fit()
    {
        if (capacity_ > size_)
            reallocate(size_);
    }

    void resize(size_t count, T value = T{})
    {
        if (count > size_) {
            grow_to(count);
            std::fill(data_ + size_, data_ + count, value);
        }
        size_ = count;
    }

    void push_back(T value)
    {
        grow_to(size_ + 1);
        data_[size_++] = value;
    }

    /// The elements must not lie in this array.
    void append(std::span<const T> elements)
    {
        if (elements.empty())
            return;
        grow_to(size_ + elements.size());
        std::ranges::copy(elements, data_ + size_);
        size_ += elements.size();
    }

private:
    zevMesh_array(T* data, size_t size, bool owned, bool padded)
        : data_(data), size_(size), capacity_(owned ? size : 0), owned_(owned), padded_(padded)
    {
    }

    void swap(zevMesh_array& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        std::swap(owned_, other.owned_);
        std::swap(padded_, other.padded_);
    }

    void grow_to(size_t count)
    {
        if (count > capacity_)
            reallocate(std::max(count, size_ + size_ / 2));
    }

    void reallocate(size_t capacity)
    {
        const size_t bytes = capacity * sizeof(T) + padding;
        void* block = owned_ ? zev_realloc2(data_, bytes, zevMEMORY_GEOMETRY) : zev_malloc2(bytes, zevMEMORY_GEOMETRY);
        if (!block)
            throw std::bad_alloc();
        if (!owned_)
            std::copy_n(data_, size_, static_cast<T*>(block));
        std::fill_n(static_cast<char*>(block) + bytes - padding, padding, 0);
        data_ = static_cast<T*>(block);
        capacity_ = capacity;
        owned_ = padded_ = true;
    }

    T* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
    bool owned_ = false;
    bool padded_ = false;
};
