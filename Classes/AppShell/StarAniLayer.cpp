#include "AppShell/StarAniLayer.h"

#include "AppShell/ConfigDataManager.h"

namespace tumbix {
namespace {

constexpr int StarsAtStart = 30;
constexpr float EmissionSeconds = 0.12F;
/// Units a second.
constexpr float Speed = 150;
constexpr float FirstScale = 0.2F;
constexpr float LastScale = 2;
/// In heights of the field: how far the centre lies below it, and how far from the centre a star starts.
constexpr float CentreDepth = 1.6F;
constexpr float StartRadius = 2;

} // namespace

StarAniLayer::StarAniLayer(Size field) : field_(field)
{
    initStarAni();
}

void StarAniLayer::initStarAni()
{
    for (int count = 0; count < StarsAtStart; ++count)
        launch(randomShare());
    timers().every("star", EmissionSeconds, [this] { launch(0); });
}

Point StarAniLayer::getVByVecAndDis(Point vector, float length)
{
    return vector.length() > 0 ? vector * (std::abs(length) / vector.length()) : vector;
}

void StarAniLayer::launch(float progress)
{
    if (pool_.empty())
        pool_.push_back(make<Sprite>(skinPath("Texture/star.png")));
    Sprite* star = addChild(pool_.back());
    pool_.pop_back();

    const float radius = (StartRadius + progress) * field_.height;
    const float across = (randomShare() - 0.5F) * field_.width;
    // In a very wide field the circle does not reach the sides.
    const Point ray{across, std::sqrt(std::max(0.F, radius * radius - across * across))};
    star->setPosition(Point{field_.width / 2, -CentreDepth * field_.height} + ray);
    star->setScale(std::lerp(FirstScale, LastScale, progress));
    star->setOpacity(static_cast<uint8_t>(255 * progress));

    const float way = (1 - progress) * field_.height;
    const float seconds = way / Speed;
    const auto flight = actions::parallel({actions::moveBy(seconds, getVByVecAndDis(ray, way)),
                                           actions::scaleTo(seconds, LastScale), actions::fadeIn(seconds)});
    const auto recycle = [this, star] {
        pool_.emplace_back(star);
        star->removeFromParent();
    };
    star->run(actions::sequence({flight, actions::call(recycle)}));
}

} // namespace tumbix
