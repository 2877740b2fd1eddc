/*
 * Bends linear progress into a paced factor with GLM's easing functions, after settling both ends
 * itself so that they come out exact.
 */
#include "engine/animation/Ease.h"

#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Tumbo {

float Eased(Ease ease, float progress) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(progress > 0))
        return 0;
    if (progress >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: return progress;
    // The jump to 1 comes from the check above, once progress gets there.
    case Ease::Step: return 0;
    case Ease::In: return glm::quadraticEaseIn(progress);
    case Ease::Out: return glm::quadraticEaseOut(progress);
    case Ease::InOut: return glm::sineEaseInOut(progress);
    case Ease::InCubic: return glm::cubicEaseIn(progress);
    case Ease::OutCubic: return glm::cubicEaseOut(progress);
    case Ease::InOutCubic: return glm::cubicEaseInOut(progress);
    case Ease::InBack: return glm::backEaseIn(progress);
    case Ease::OutBack: return glm::backEaseOut(progress);
    case Ease::OutBounce: return glm::bounceEaseOut(progress);
    case Ease::OutElastic: return glm::elasticEaseOut(progress);
    }
    return progress;
}

} // namespace Tumbo
