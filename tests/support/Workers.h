#pragma once
// The engine's background workers kept in step with frames that a test steps itself: called
// once a frame, it waits until the HTTP worker has answered every request sent, the picture
// loader has decoded every picture asked for and the background queues (store writes, pack
// unpacks) have run every job, so that their completions run at the start of the next frame. No
// real time passes for its own sake.
//
//     fake::runFrames(done, 3000, [] { fh_test::finishBackgroundWork(); });
#include "engine/graphics/TextureCache.h"
#include "engine/services/BackgroundQueue.h"
#include "engine/services/HttpClient.h"

namespace fh_test {

inline void finishBackgroundWork() {
    eng::HttpClient::finishTransfers();
    eng::TextureCache::finishAsyncLoads();
    eng::BackgroundQueue::finishEverywhere();
}

} // namespace fh_test
