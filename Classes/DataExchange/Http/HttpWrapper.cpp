/*
 * Posts signed forms and fetches files by address, and passes the answers to the delegate.
 * setParameter has to run before sendPostRequest, which signs with the pair that is stored at that
 * moment. Each request's handle goes into requests_, which ties the request to this object's life;
 * an answer that finds no delegate is dropped.
 */
#include "DataExchange/Http/HttpWrapper.h"

#include "Core/Log.h"
#include "DataExchange/Http/SignedForm.h"

namespace tumbix {

void HttpWrapper::setParameter(std::string con, std::string act)
{
    con_ = std::move(con);
    act_ = std::move(act);
}

void HttpWrapper::sendPostRequest(const std::string& tag, const std::vector<std::string>& fields,
                                  const std::string& url)
{
    logDebug("HttpWrapper:: sendPostRequest-----------------------------");
    const SignedForm form{con_, act_, fields};
    // Taken once, so that the logged form and the sent one carry the same time.
    const std::string time = currentTimeText();
    logDebug("-sendPostRequest-%s", form.bodyForLog(time));
    requests_.push_back(HttpClient::getInstance()->start({HttpMethod::Post, url, form.body(time), tag},
                                                         std::bind_front(&HttpWrapper::onHttpRequestCompleted, this)));
}

void HttpWrapper::onHttpRequestCompleted(const HttpResponse& response)
{
    logDebug("HttpWrapper:: onHttpRequestCompleted-----------------------------");
    if (delegate_)
        delegate_->onHttpManagerRequestCompleted(response);
}

void HttpWrapper::downloadImage(const std::string& url)
{
    requests_.push_back(
        HttpClient::getInstance()->start({.url = url}, std::bind_front(&HttpWrapper::onDownloadCompleted, this)));
}

void HttpWrapper::onDownloadCompleted(const HttpResponse& response)
{
    // Tested before succeeded, so a missing file is held back even where the transfer itself went
    // well.
    if (response.status == HttpResponse::NotFound)
        logDebug("connect failed getResponseCode：%ld", response.status);
    else if (!response.succeeded)
        logDebug("error buffer: %s", response.error);
    else if (delegate_)
        delegate_->onHttpManagerRequestCompleted(response);
}

} // namespace tumbix
