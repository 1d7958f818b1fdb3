#include "Render/DecodingLine.h"

#include "Render/DrawBatches.h"
#include "Render/TextureData.h"

#include <algorithm>

namespace tumbix {
namespace {

// Made before, and so destroyed after, the list in which the decodings that outlive their pictures are kept.
/// What the decodings of pictures from outside share, wherever they run.
Quota outsideDecodings(OutsideWorkingBytes, DecodingThreads);

} // namespace

std::optional<Bitmap> decodeInTurn(const std::string& file, Decoding decoding, size_t workingBytes,
                                   const std::atomic<Need>& need)
{
    for (;;) {
        const std::optional<Quota::Share> turn = outsideDecodings.take(workingBytes, need);
        if (!turn)
            return std::nullopt;
        bool gaveWay = false;
        decoding.stops = [&] {
            const Need now = need;
            gaveWay = gaveWay || now == Need::None ||
                      (now == Need::Later && outsideDecodings.waitingWhoNeedMoreThan(Need::Later) > 0);
            return gaveWay;
        };
        std::optional<Bitmap> bitmap = loadBitmap(file, decoding);
        if (!gaveWay)
            return bitmap;
        // To one needed now, after whom it waits for its turn again; or for its picture has gone.
        if (need == Need::None)
            return std::nullopt;
    }
}

void reconsiderDecodings()
{
    outsideDecodings.reconsider();
}

void PicturesInView::show(const DrawBatches& frame)
{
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
