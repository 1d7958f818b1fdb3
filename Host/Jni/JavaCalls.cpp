/*
 * Carries out a host call by finding a Java class and static method by name, converting the
 * arguments and calling through JNI. After each step that can throw, call() clears the exception
 * and gives up with no value, because few JNI functions may be used while an exception is pending.
 */
#include "Jni/JavaCalls.h"

#include "Core/Log.h"
#include "Jni/JavaValues.h"

namespace tumbix::java {
namespace {

// FindClass wants slashes, not dots: "HaveNotch" becomes "com/tumbix/app/utils/HaveNotch".
std::string pathOf(std::string_view className)
{
    const bool isUtility = className == "SDKCommonUtils" || className == "HaveNotch";
    return (isUtility ? "com/tumbix/app/utils/" : "com/tumbix/app/") + std::string(className);
}

} // namespace

std::optional<HostValue> JavaCalls::call(const HostMethod& method, const std::vector<HostValue>& arguments)
{
    // Releases the class, the converted arguments and a returned object on every way out. The
    // result is a C++ value by then.
    const LocalFrame frame(env_);
    const std::string name(method.name);
    const std::string signature(method.signature);

    jclass owner = env_->FindClass(pathOf(method.className).c_str());
    if (clearException())
        return std::nullopt;
    jmethodID id = env_->GetStaticMethodID(owner, name.c_str(), signature.c_str());
    if (clearException())
        return std::nullopt;

    std::vector<jvalue> values;
    for (const auto& argument : arguments) {
        values.push_back(toJava(argument));
        if (clearException())
            return std::nullopt;
    }
    // The character after the closing bracket is the kind of the result: "(I)Z" gives Z, a
    // boolean.
    auto result = invoke(owner, id, signature[signature.find(')') + 1], values.data());
    if (clearException()) {
        logError("%s.%s has thrown an exception", method.className, name);
        return std::nullopt;
    }
    return result;
}

jvalue JavaCalls::toJava(const HostValue& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value))
        return {.i = *number};
    if (const auto* text = std::get_if<std::string>(&value))
        return {.l = fromText(env_, *text)};
    if (const auto* bytes = std::get_if<std::vector<uint8_t>>(&value))
        return {.l = fromBytes(env_, *bytes)};
    // A value of another kind reaches Java as null.
    return {.l = nullptr};
}

HostValue JavaCalls::invoke(jclass owner, jmethodID id, char resultKind, const jvalue* arguments)
{
    switch (resultKind) {
    case 'V': env_->CallStaticVoidMethodA(owner, id, arguments); return {};
    case 'Z': return env_->CallStaticBooleanMethodA(owner, id, arguments) == JNI_TRUE;
    case 'I': return env_->CallStaticIntMethodA(owner, id, arguments);
    default:
        auto* text = static_cast<jstring>(env_->CallStaticObjectMethodA(owner, id, arguments));
        // After an exception the reference is not read. The empty text is only a filler, which
        // call() discards.
        return env_->ExceptionCheck() ? std::string() : toText(env_, text);
    }
}

bool JavaCalls::clearException()
{
    const bool thrown = env_->ExceptionCheck();
    if (thrown)
        env_->ExceptionClear();
    return thrown;
}

} // namespace tumbix::java
