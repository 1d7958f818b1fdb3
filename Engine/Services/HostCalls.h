#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tumbix {

/// An argument or a result; `std::monostate` is the result of a void method.
using HostValue = std::variant<std::monostate, bool, int, std::string, std::vector<uint8_t>>;

/// A static method of the layer above the app. The signature is in JNI's notation, such as "([B)Z".
struct HostMethod {
    std::string_view className;
    std::string_view name;
    std::string_view signature;
};

/// What answers calls to the host: Java on a phone, C++ on the desktop. Main thread only.
class HostCalls {
public:
    virtual ~HostCalls() = default;

    /// None when the method cannot be found.
    virtual std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) = 0;
};

/// The host keeps the object alive until it sets another, or null.
void setHostCalls(HostCalls* host);

/// None when there is no host or it lacks the method.
std::optional<HostValue> callHost(const HostMethod& method, const std::vector<HostValue>& arguments = {});

/// The result as a `T`, or false, 0 or the empty text when there is none.
template <class T>
T askHost(const HostMethod& method, const std::vector<HostValue>& arguments = {})
{
    const auto result = callHost(method, arguments);
    return result && std::holds_alternative<T>(*result) ? std::get<T>(*result) : T{};
}

} // namespace tumbix
