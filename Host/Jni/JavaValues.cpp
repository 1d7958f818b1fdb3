/*
 * Copies texts and byte arrays between Java and C++. Texts go through whole code points in both
 * directions: toText() joins surrogate pairs and encodes UTF-8, and fromText() decodes UTF-8 and
 * splits them again.
 */
#include "Jni/JavaValues.h"

#include "Core/Text.h"

// Texts travel as UTF-16: JNI's own "UTF" functions spell characters beyond U+FFFF in a way that is not UTF-8.
namespace tumbix::java {
namespace {

constexpr char32_t FirstAstral = 0x10000;
constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
constexpr char32_t SurrogateBits = 0x3FF;
constexpr char32_t Replacement = 0xFFFD;

bool isSurrogate(char32_t unit, char32_t kind)
{
    // Clears the ten payload bits and compares the rest: 0xD83D becomes 0xD800, a high surrogate.
    return (unit & ~SurrogateBits) == kind;
}

} // namespace

std::string toText(JNIEnv* env, jstring text)
{
    std::vector<jchar> units(text ? env->GetStringLength(text) : 0);
    // Also keeps a null text away from JNI, since it has left the vector empty.
    if (!units.empty())
        env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The pair 0xD83D 0xDE00 carries 0x3D and 0x200, which make 0xF600 and, with 0x10000
        // added, U+1F600. Stepping i consumes the second half. A half without its partner becomes
        // U+FFFD.
        if (isSurrogate(unit, HighSurrogate) && i + 1 < units.size() && isSurrogate(units[i + 1], LowSurrogate))
            characters +=
                static_cast<char32_t>(FirstAstral + ((unit & SurrogateBits) << 10 | (units[++i] & SurrogateBits)));
        else
            characters += isSurrogate(unit, HighSurrogate) || isSurrogate(unit, LowSurrogate) ? Replacement : unit;
    }
    return encodeUtf8(characters);
}

jstring fromText(JNIEnv* env, std::string_view text)
{
    std::u16string units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < FirstAstral) {
            units += static_cast<char16_t>(character);
        } else {
            // The way back: U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D. The
            // low half needs no subtraction, as 0x10000 has none of the ten lowest bits set.
            units += static_cast<char16_t>(HighSurrogate | (character - FirstAstral) >> 10);
            units += static_cast<char16_t>(LowSurrogate | (character & SurrogateBits));
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::vector<uint8_t> toBytes(JNIEnv* env, jbyteArray bytes)
{
    std::vector<uint8_t> copy(bytes ? env->GetArrayLength(bytes) : 0);
    if (!copy.empty())
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

jbyteArray fromBytes(JNIEnv* env, std::span<const uint8_t> bytes)
{
    const auto size = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(size);
    // When Java cannot allocate the array it is null with an exception pending, and the caller
    // gets that null.
    if (array && size > 0)
        env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

} // namespace tumbix::java
