#pragma once

#include "Core/Ref.h"
#include "Services/HttpClient.h"

#include <vector>

namespace tumbix {

class DelegateDataRequest {
public:
    virtual ~DelegateDataRequest() = default;
    virtual void onHttpManagerRequestCompleted(const HttpResponse& response) = 0;
};

/// Signs and sends requests for a delegate. Destroying it ends those under way, so a delegate that holds the only
/// reference needs no further care.
class HttpWrapper : public RefCounted {
public:
    DelegateDataRequest* getDelegateDataRequest() const { return delegate_; }
    void setDelegateDataRequest(DelegateDataRequest* delegate) { delegate_ = delegate; }

    void setParameter(std::string con, std::string act);
    const std::string& getParameterCon() const { return con_; }
    const std::string& getParameterAct() const { return act_; }

    /// Each field is "key=value". The delegate gets the answer whether or not it succeeded.
    void sendPostRequest(const std::string& tag, const std::vector<std::string>& fields, const std::string& url);
    /// The delegate gets only an answer that succeeded.
    void downloadImage(const std::string& url);

private:
    void onHttpRequestCompleted(const HttpResponse& response);
    void onDownloadCompleted(const HttpResponse& response);

    DelegateDataRequest* delegate_ = nullptr;
    std::string con_;
    std::string act_;
    std::vector<RequestHandle> requests_;
};

} // namespace tumbix
