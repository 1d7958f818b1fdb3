#pragma once

#include "Scene/Layer.h"

#include <random>

namespace tumbix {

/// Covers the editor with falling digits while a program is sent.
class DownloadCodeLayer : public Layer {
public:
    DownloadCodeLayer();

private:
    /// Returns the column's width.
    float addColumn(Node& parent, float x);
    int getRandomValue(int most) { return std::uniform_int_distribution(0, most)(random_); }

    std::minstd_rand random_;
};

} // namespace tumbix
