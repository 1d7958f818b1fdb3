#pragma once

#include "Core/Singleton.h"

namespace tumbix {

class CubeScene;

/// What screens ask before they use the server.
class CubeCrossPlatform : public Singleton<CubeCrossPlatform> {
public:
    static constexpr int NoNetwork = -1;

    /// 0 or 1 when the network is reachable, otherwise `NoNetwork`.
    int isNetWorkReach() const;

    void* getViewController() const { return nullptr; }
    CubeScene* getCubescene() const { return cubeScene_; }
    void setCubescene(CubeScene* scene) { cubeScene_ = scene; }

private:
    CubeScene* cubeScene_ = nullptr;
};

} // namespace tumbix
