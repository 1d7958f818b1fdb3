#include "DataExchange/Http/SignedForm.h"

#include "Core/Text.h"
#include "DataExchange/Http/Md5.h"
#include "DataExchange/Http/ServerSettings.h"

#include <ctime>

namespace tumbix {
namespace {

std::string join(const SignedForm& form, const std::string& time, const std::string& code)
{
    std::string body = formatText("con=%s&act=%s&time=%s&auth_code=%s", form.con, form.act, time, code);
    for (const std::string& field : form.fields)
        body += "&" + field;
    return body;
}

} // namespace

std::string SignedForm::body(const std::string& time) const
{
    return join(*this, time, authCode(con, act, time));
}

std::string SignedForm::bodyForLog(const std::string& time) const
{
    return join(*this, time, "");
}

std::string currentTimeText()
{
    return std::to_string(std::time(nullptr));
}

std::string authCode(const std::string& con, const std::string& act, const std::string& time)
{
    return lutil_md5_data(con + act + time + ServerSettings::getInstance()->signingWord);
}

} // namespace tumbix
