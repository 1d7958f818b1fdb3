/*
 * Compares the outside pictures of the new frame with those of the last, switches the need of
 * those that came or went, and has the decodings reconsidered when a switch took effect.
 */
#include "Render/PicturesInView.h"

#include "Render/DecodingTurns.h"
#include "Render/DrawBatches.h"
#include "Render/TextureData.h"

#include <algorithm>

namespace tumbix {

void PicturesInView::show(const DrawBatches& frame)
{
    // Holds only the needs, so that this list keeps no texture alive.
    std::vector<std::shared_ptr<std::atomic<Need>>> shown;
    for (const Batch& batch : frame.batches) {
        if (batch.state.texture && batch.state.texture->data().isFromOutside)
            shown.push_back(batch.state.texture->data().need);
    }
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());

    // Those that have gone stay gone.
    const auto turn = [](std::atomic<Need>& need, Need from, Need to) {
        return need.compare_exchange_strong(from, to);
    };
    bool isChanged = false;
    for (const auto& need : shown_) {
        // `turn` stands before `||`, which would otherwise skip it once `isChanged` is true.
        if (!std::binary_search(shown.begin(), shown.end(), need))
            isChanged = turn(*need, Need::Now, Need::Later) || isChanged;
    }
    for (const auto& need : shown)
        isChanged = turn(*need, Need::Later, Need::Now) || isChanged;
    shown_ = std::move(shown);
    if (isChanged)
        reconsiderDecodings();
}

} // namespace tumbix
