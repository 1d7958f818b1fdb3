#include "Render/DecodingTurns.h"

namespace tumbix {
namespace {

// Made before, and so destroyed after, the list in which the decodings that outlive their pictures are kept.
/// What the decodings of pictures from outside share, wherever they run.
Quota outsideDecodings(OutsideWorkingBytes, OutsideDecodingTurns);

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

} // namespace tumbix
