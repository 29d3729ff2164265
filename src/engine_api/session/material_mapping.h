#pragma once

#include <string>
#include <vector>

/// Remembers which material stands in for one that came with an imported file, so that a later import of the same
/// model looks the same.
class zevRT_material_mapping {
public:
    struct Entry {
        std::string source;
        std::string destination;

        bool operator==(const Entry&) const = default;
    };

    /// Notes that what looked like `source` now looks like `destination`. This takes back the reverse step, or
    /// continues the first step that led to `source`.
    void set(const std::string& source, const std::string& destination);

    /// The first destination of that source; null when there is none.
    const std::string* lookup(const std::string& source) const;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    Entry last_;
};
