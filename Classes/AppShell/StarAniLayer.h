#pragma once

#include "Scene/Layer.h"
#include "Scene/Sprite.h"

#include <random>

namespace tumbix {

/// Stars that stream up and outward from a point below the bottom edge, growing and fading in.
class StarAniLayer : public Layer {
public:
    /// The stars fill the reference node's size.
    static Ref<StarAniLayer> create(const Node* reference) { return make<StarAniLayer>(reference->size()); }
    explicit StarAniLayer(Size field);

    static Point getVByVecAndDis(Point vector, float length);

private:
    void initStarAni();
    /// Starts a star that has already flown this share of its way.
    void launch(float progress);
    float randomShare() { return std::uniform_real_distribution<float>()(random_); }

    Size field_;
    std::vector<Ref<Sprite>> pool_;
    std::minstd_rand random_;
};

} // namespace tumbix
