#pragma once

#include <jni.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Values on their way to and from Java. A null reference reads as empty.
namespace tumbix::java {

/// Releases the local references made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(Capacity); }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr jint Capacity = 16;
    JNIEnv* env_;
};

std::string toText(JNIEnv* env, jstring text);
jstring fromText(JNIEnv* env, std::string_view text);
std::vector<uint8_t> toBytes(JNIEnv* env, jbyteArray bytes);
jbyteArray fromBytes(JNIEnv* env, std::span<const uint8_t> bytes);

} // namespace tumbix::java
