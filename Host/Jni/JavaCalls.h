#pragma once

#include "Services/HostCalls.h"

#include <jni.h>

namespace tumbix::java {

/// Answers the app's calls with the static methods of the Java layer. A method that throws counts as missing.
class JavaCalls : public HostCalls {
public:
    /// For use on the thread that `env` belongs to.
    explicit JavaCalls(JNIEnv* env) : env_(env) {}

    std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) override;

private:
    jvalue toJava(const HostValue& value);
    HostValue invoke(jclass owner, jmethodID id, char resultKind, const jvalue* arguments);
    bool clearException();

    JNIEnv* env_;
};

} // namespace tumbix::java
