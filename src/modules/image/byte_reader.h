#pragma once

#include "modules/image/decoders.h"

#include <cstdint>
#include <cstring>
#include <string_view>

/// Takes a file apart from the front, and throws instead of reading beyond its end.
class zevByte_reader {
public:
    explicit zevByte_reader(zevFile_bytes bytes) : rest_(bytes) {}

    zevFile_bytes take(size_t count)
    {
        if (count > rest_.size())
            throw zevBad_image::truncated();
        const zevFile_bytes taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    /// A number or record in the machine's byte order.
    template <class T>
    T take()
    {
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    /// Without its line end.
    std::string_view take_line()
    {
        std::string_view line = rest().substr(0, rest().find('\n'));
        take(line.size() + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    }

    std::string_view rest() const { return {reinterpret_cast<const char*>(rest_.data()), rest_.size()}; }

    /// Throws unless `rows` rows of `row_bytes` each are left, so that memory is taken only for pixels that the file
    /// can fill.
    void expect_rows(uint64_t rows, uint64_t row_bytes) const
    {
        if (row_bytes != 0 && rows > rest_.size() / row_bytes)
            throw zevBad_image::truncated();
    }

private:
    zevFile_bytes rest_;
};
