#include "platform/desktop/DrawList.h"
#include "platform/desktop/TextureKey.h"
#include "platform/desktop/Vertex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A triangle (never a sprite) at `x`, one colour.
std::vector<Vertex> triangle(float x)
{
    const Rgba colour{200, 40, 40, 255};
    return {{x, 0, colour, 0, 0}, {x + 10, 0, colour, 1, 0}, {x, 10, colour, 0, 1}};
}

// An upright rectangle: a sprite of its own.
std::vector<Vertex> rectangle(float x)
{
    const Rgba colour{0, 0, 0, 153};
    return {{x, 0, colour, 0, 0}, {x + 10, 0, colour, 1, 0}, {x + 10, 10, colour, 1, 1}, {x, 10, colour, 0, 1}};
}

} // namespace

// The batches that draw the parts from one on and nothing else are found where
// they begin; not when a batch holds polygons of parts on both sides, or an
// earlier part draws again after them (a view's border over its subviews).
TEST(DrawList, TheBatchesOfTheLastPartsAreFoundOnlyWhenNothingElseIsMixedIn)
{
    const TextureKey plain;
    const TextureKey text = TextKey{"popup", false, 16};
    struct Case {
        std::string what;
        std::vector<std::string> calls; // begin <id>, end, tri <texture>, rect
        std::size_t fromPart;
        std::optional<std::size_t> firstBatch;
    };
    const std::vector<Case> cases{
        {"after the others", {"begin", "tri plain", "end", "begin", "rect", "tri text", "end"}, 1, 1},
        {"the first part on", {"begin", "tri plain", "end"}, 0, 0},
        {"past the last", {"begin", "tri plain", "end"}, 1, 1},
        {"sharing a batch of the same texture", {"begin", "tri plain", "end", "begin", "tri plain", "end"}, 1, std::nullopt},
        {"drawn over by the part it lies in", {"begin", "tri plain", "begin", "rect", "end", "tri text", "end"}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        DrawList list;
        float x = 0;
        for (const std::string& call : c.calls) {
            if (call == "begin")
                list.beginPart(list.parts().size() + 1);
            else if (call == "end")
                list.endPart();
            else if (call == "rect")
                list.addConvexPolygon(plain, rectangle(x += 20));
            else
                list.addConvexPolygon(call == "tri text" ? text : plain, triangle(x += 20));
        }
        EXPECT_EQ(list.firstBatchOfPartsFrom(c.fromPart), c.firstBatch) << c.what;
    }
}
