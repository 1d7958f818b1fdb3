/*
 * Starts the catalogue requests when the client is built, and sends the small posts for usage,
 * login times and the program hall through the static post. The address of a web page is signed in
 * two calls: getWebViewTime stores the current time in curSystemTime_, and getWebViewOfUrl signs
 * whatever time is stored there, so the first has to run before the second.
 */
#include "DataExchange/Http/NetRequest.h"

#include "AppShell/AppUpdate.h"
#include "Core/Log.h"
#include "DataExchange/Http/ServerSettings.h"
#include "DataExchange/Http/SignedForm.h"

namespace tumbix {

NetRequest::NetRequest()
{
    Init();
}

void NetRequest::Init()
{
    sensorAllPushRequest();
    manualSuitPushRequest();
}

void NetRequest::post(const SignedForm& form, Post how)
{
    const std::string time = currentTimeText();
    // A post without a format stays out of the log.
    if (!how.logLine.empty())
        logDebug(how.logLine, form.bodyForLog(time));
    HttpClient::getInstance()->send({HttpMethod::Post, how.url, form.body(time), how.tag}, std::move(how.callback));
}

std::string NetRequest::replaceString(const std::string& path)
{
    // "./upload/a.png" gives the host and "/upload/a.png". The empty path is kept apart because
    // substr(1) would throw on it.
    return ServerSettings::getInstance()->webHost + path.substr(path.empty() ? 0 : 1);
}

void NetRequest::updateApplication(bool isSystemUpdate)
{
    isSystemUpdate_ = isSystemUpdate;
    // For any other channel only the flag is stored.
    if (AppUpdate::getUpdateChannel() == 1)
        AppUpdate::checkHolluxUpdateVersion();
}

void NetRequest::statisticUserPlayTime(int pattern)
{
    const auto completed = [](const HttpResponse& response) {
        if (response.status == HttpResponse::NotFound)
            logDebug("loginStateCheckCallfunc connect failed");
    };
    post({"Statistics", "statisticsData", {formatText("pattern=%d", pattern)}}, {formalUrl_, completed});
}

void NetRequest::updateUserLoginTime(const std::string& userId)
{
    post({"HolluxUser", "updateTime", {"uuid=" + userId}}, {formalUrl_});
}

void NetRequest::programHallSaveData(int serviceId)
{
    post({"ProgramHall", "downLoadProgram", {formatText("service_id=%d", serviceId)}},
         {formalUrl_, programHallSaveDataCallBack});
}

std::string NetRequest::getWebViewTime()
{
    curSystemTime_ = currentTimeText();
    return curSystemTime_;
}

std::string NetRequest::getWebViewOfUrl() const
{
    return authCode("ProgramHall", "category", curSystemTime_);
}

} // namespace tumbix
