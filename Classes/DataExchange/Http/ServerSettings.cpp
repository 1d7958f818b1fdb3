#include "DataExchange/Http/ServerSettings.h"

namespace tumbix {

ServerSettings::ServerSettings()
    : apiEndpoint(TUMBIX_API_ENDPOINT), webHost(TUMBIX_WEB_HOST), signingWord(TUMBIX_SIGNING_WORD)
{
}

} // namespace tumbix
