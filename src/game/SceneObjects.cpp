/*
 * Checks at compile time that an object's enum value is also its row in the scene table, and finds
 * objects by name.
 */
#include "SceneObjects.h"

#include <algorithm>

namespace mrkuz {

static_assert(
    [] {
        for (std::size_t i = 0; i < kObjectCount; ++i)
            if (index(kSceneObjects[i].obj) != i)
                return false;
        return true;
    }(),
    "the scene table lists every object in the order of its enum");

// The match is exact, including case; an unknown name gives nullopt.
std::optional<Obj> objectNamed(std::string_view name) {
    const auto it = std::find_if(kSceneObjects.begin(), kSceneObjects.end(),
                                 [name](const SceneObject& o) { return o.name == name; });
    if (it == kSceneObjects.end())
        return std::nullopt;
    return it->obj;
}

} // namespace mrkuz
