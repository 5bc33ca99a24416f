/*
 * Ties the bone and IK goal enumerators to text in both directions. The two registration objects
 * pair names with values for the enum name registry, while the lookup function turns a bone back
 * into its name through an array of its own. The bone names therefore stand in two separate lists,
 * and a renamed or added bone has to be changed in both as well as in the enum.
 */
#include "engine/anim/HumanBodyBones.h"

#include <array>

#include "engine/scene/EnumNames.h"

namespace engine {

namespace {
// Count has no entry, since it is the number of bones and not a bone.
const EnumRegistration<HumanBodyBones> kBoneNames({{"Hips", HumanBodyBones::Hips},
                                                   {"LeftUpperLeg", HumanBodyBones::LeftUpperLeg},
                                                   {"RightUpperLeg", HumanBodyBones::RightUpperLeg},
                                                   {"LeftLowerLeg", HumanBodyBones::LeftLowerLeg},
                                                   {"RightLowerLeg", HumanBodyBones::RightLowerLeg},
                                                   {"LeftFoot", HumanBodyBones::LeftFoot},
                                                   {"RightFoot", HumanBodyBones::RightFoot},
                                                   {"Spine", HumanBodyBones::Spine},
                                                   {"Chest", HumanBodyBones::Chest},
                                                   {"Neck", HumanBodyBones::Neck},
                                                   {"Head", HumanBodyBones::Head},
                                                   {"LeftShoulder", HumanBodyBones::LeftShoulder},
                                                   {"RightShoulder", HumanBodyBones::RightShoulder},
                                                   {"LeftUpperArm", HumanBodyBones::LeftUpperArm},
                                                   {"RightUpperArm", HumanBodyBones::RightUpperArm},
                                                   {"LeftLowerArm", HumanBodyBones::LeftLowerArm},
                                                   {"RightLowerArm", HumanBodyBones::RightLowerArm},
                                                   {"LeftHand", HumanBodyBones::LeftHand},
                                                   {"RightHand", HumanBodyBones::RightHand}});
// Names such as "LeftFoot" appear in both tables with different values: 5 as a bone, 0 as a goal.
// The enum type keeps them apart, so the numbers must not be swapped between the two.
const EnumRegistration<AvatarIKGoal> kGoalNames({{"LeftFoot", AvatarIKGoal::LeftFoot},
                                                 {"RightFoot", AvatarIKGoal::RightFoot},
                                                 {"LeftHand", AvatarIKGoal::LeftHand},
                                                 {"RightHand", AvatarIKGoal::RightHand}});
} // namespace

const char* HumanBoneName(HumanBodyBones bone) {
    // Entries are found by position, so their order must follow the enum values: LeftHand is 17
    // and reads the eighteenth string. Too many names fail to compile, but a missing one leaves a
    // null pointer at the end.
    static constexpr std::array<const char*, static_cast<int>(HumanBodyBones::Count)> kNames{
        "Hips",         "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
        "LeftFoot",     "RightFoot",     "Spine",         "Chest",        "Neck",
        "Head",         "LeftShoulder",  "RightShoulder", "LeftUpperArm", "RightUpperArm",
        "LeftLowerArm", "RightLowerArm", "LeftHand",      "RightHand"};
    const int index = static_cast<int>(bone);
    // Count (19) and values cast from outside the range, negative ones included, give an empty
    // string instead of reading past the array.
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(index)]
                                                                 : "";
}

} // namespace engine
