/*
 * Feeds series of material assignments to the mapping and compares the entries that remain.
 */
#include "engine_api/session/material_mapping.h"

TEST(MaterialMapping, FollowsStepsAndTheirUndoing)
{
    using Entries = std::vector<zevRT_material_mapping::Entry>;
    // A step from A moves on an entry that leads to A: X to A, then A to B, leaves X to B. Going
    // back to the start removes the entry.
    const struct {
        Entries steps, result;
    } cases[] = {
        {{{"A", "B"}, {"B", "A"}}, {}},
        {{{"A", "B"}, {"A", "B"}}, {{"A", "B"}}},
        {{{"X", "A"}, {"A", "B"}}, {{"X", "B"}}},
        {{{"A", "B"}, {"A", "C"}}, {{"A", "B"}, {"A", "C"}}},
        {{{"X", "A"}, {"Y", "A"}, {"A", "B"}, {"A", "B"}}, {{"X", "B"}, {"Y", "A"}}},
    };
    for (const auto& [steps, result] : cases) {
        zevRT_material_mapping mapping;
        for (const auto& [source, destination] : steps)
            mapping.set(source, destination);
        EXPECT_EQ(mapping.entries(), result);
    }
}
