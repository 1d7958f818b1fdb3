#pragma once

#include "DataExchange/Http/NetRequest.h"
#include "Scene/Layer.h"
#include "Widgets/ListView.h"

namespace tumbix {

/// The frame of a skin chooser: it hears of skin downloads while it is up, and saves the settings when it goes.
class SkinChooseScene : public Layer, public SkinDownloadListener {
public:
    static Ref<Scene> createScene() { return makeSceneWith<SkinChooseScene>(); }

    SkinChooseScene();
    ~SkinChooseScene() override { unregister(); }

    void barSetPercent(const std::string& /*skinId*/, float /*percent*/) override {}
    /// Takes a skin whose download failed off the list.
    void deleteSkinbyId(const std::string& skinId) override;

protected:
    void onExit() override;

private:
    void unregister() const;

    /// Its items have the skins' numbers as tags. There is none while there is only the built-in skin.
    ListView* skinList_ = nullptr;
};

} // namespace tumbix
