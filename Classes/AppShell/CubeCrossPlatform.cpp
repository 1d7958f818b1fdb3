#include "AppShell/CubeCrossPlatform.h"

namespace tumbix {

int CubeCrossPlatform::isNetWorkReach() const
{
    // TODO(wire): ask the BluePlugin
    return 0;
}

} // namespace tumbix
