#include "engine/anim/HumanBodyBones.h"

#include <array>

namespace engine {

const char* HumanBoneName(HumanBodyBones bone) {
    static constexpr std::array<const char*, static_cast<int>(HumanBodyBones::Count)> kNames{
        "Hips",         "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
        "LeftFoot",     "RightFoot",     "Spine",         "Chest",        "Neck",
        "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm", "RightUpperArm",
        "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand"};
    const int index = static_cast<int>(bone);
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(index)]
                                                                 : "";
}

} // namespace engine
