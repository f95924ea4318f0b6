/*
 * Scales counted frames to 0.9: 5 of 10 reads 0.45.
 */
#include "engine/core/LoadOperation.h"

namespace engine {

double LoadOperation::Progress() const {
    if (done_) return 1.0;
    // Also keeps a zero framesToLoad_ out of the division.
    if (framesLoaded_ >= framesToLoad_) return 0.9;
    return 0.9 * framesLoaded_ / framesToLoad_;
}

}  // namespace engine
