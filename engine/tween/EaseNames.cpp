// Lets files name eases ("OutQuad") wherever a field holds one.
#include "engine/scene/EnumNames.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Being a namespace-scope constant, this is constructed during static initialisation, with no call
// needed from elsewhere. Its 35 pairs cover each enumerator of Ease, but the list is kept by hand:
// a new ease needs its own pair here as well as its place in the enum. Each text is tied to a
// named enumerator rather than to a position, so reordering the enum leaves the pairs right. The
// texts are what files contain, so changing one changes the spelling those files must use. In a
// static library, a linker may drop an object file that nothing refers to, and this constant with
// it.
const EnumRegistration<Ease> kEaseNames({{"Linear", Ease::Linear},
                                         {"InSine", Ease::InSine},
                                         {"OutSine", Ease::OutSine},
                                         {"InOutSine", Ease::InOutSine},
                                         {"InQuad", Ease::InQuad},
                                         {"OutQuad", Ease::OutQuad},
                                         {"InOutQuad", Ease::InOutQuad},
                                         {"InCubic", Ease::InCubic},
                                         {"OutCubic", Ease::OutCubic},
                                         {"InOutCubic", Ease::InOutCubic},
                                         {"InQuart", Ease::InQuart},
                                         {"OutQuart", Ease::OutQuart},
                                         {"InOutQuart", Ease::InOutQuart},
                                         {"InQuint", Ease::InQuint},
                                         {"OutQuint", Ease::OutQuint},
                                         {"InOutQuint", Ease::InOutQuint},
                                         {"InExpo", Ease::InExpo},
                                         {"OutExpo", Ease::OutExpo},
                                         {"InOutExpo", Ease::InOutExpo},
                                         {"InCirc", Ease::InCirc},
                                         {"OutCirc", Ease::OutCirc},
                                         {"InOutCirc", Ease::InOutCirc},
                                         {"InElastic", Ease::InElastic},
                                         {"OutElastic", Ease::OutElastic},
                                         {"InOutElastic", Ease::InOutElastic},
                                         {"InBack", Ease::InBack},
                                         {"OutBack", Ease::OutBack},
                                         {"InOutBack", Ease::InOutBack},
                                         {"InBounce", Ease::InBounce},
                                         {"OutBounce", Ease::OutBounce},
                                         {"InOutBounce", Ease::InOutBounce},
                                         {"Flash", Ease::Flash},
                                         {"InFlash", Ease::InFlash},
                                         {"OutFlash", Ease::OutFlash},
                                         {"InOutFlash", Ease::InOutFlash}});

} // namespace
} // namespace engine
