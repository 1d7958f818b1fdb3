#include "AppShell/Config/Catalogues.h"

#include "AppShell/Json.h"
#include "Core/Log.h"
#include "DataExchange/Http/NetRequest.h"
#include "Services/Files.h"

namespace tumbix {

void Catalogues::serverInitSensorLocal(const JsonView& answer)
{
    const JsonView info = answer["info"];
    if (!info.isObject())
        return;

    // A text left from the last offer could send this sensor another one's firmware.
    offer_ = {.registerId = offer_.registerId, .CId = offer_.CId};
    if (const auto name = info["filename"].text(); name && !files::isPlainName(*name))
        return;
    info["filename"].read(offer_.filename);
    info["type_name"].read(offer_.type_name);
    info["type_enName"].read(offer_.type_enName);
    info["sensorVersion"].read(offer_.sensorVersion);
    info["updataContent"].read(offer_.updataContent);
    info["updataEnContent"].read(offer_.updataEnContent);
    if (const auto path = info["down_address"].text())
        offer_.down_address = NetRequest::replaceString(*path);
}

void Catalogues::print_build_manual() const
{
    for (const manual& entry : manuals_) {
        logDebug("\nname =%s,\ntype =%s,\nlocalversion =%s,\nserviceversion=%s.\n", entry.ch_Name, entry.manual_id,
                 entry.localVersion, entry.version);
    }
}

} // namespace tumbix
