#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Several things for a `VirtualCamera` to follow or look at as one.
class TargetGroup : public Component {
public:
    struct Member {
        static void Describe(Fields<Member>& fields);

        Ref<Object> target;
        /// At 0 it does not count; from 1 up it is wholly in the picture.
        float weight = 1;
        /// The room round it that belongs in the picture.
        float radius = 0;
    };

    static void Describe(Fields<TargetGroup>& fields);

    /// Null when the object is no member. The pointer is good until `members` changes.
    Member* Find(const Object& target);
    /// The weighted mean of the members' positions; without any weight, the group's own position.
    Vector3 Center() const;

    std::vector<Member> members;
};

}  // namespace scrap
