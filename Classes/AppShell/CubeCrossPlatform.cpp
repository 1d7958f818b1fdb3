/*
 * Asks a freshly made platform plugin object whether the network is reachable.
 */
#include "AppShell/CubeCrossPlatform.h"

#include "Platform/BluePlugin.h"

namespace tumbix {

int CubeCrossPlatform::isNetWorkReach() const
{
    return BluePlugin().isNetWorkReach();
}

} // namespace tumbix
