// For Tests/Jni, what it cannot reach through the app: single calls into Java, and a surface to draw on.
#include "Jni/JavaCalls.h"
#include "Jni/JavaValues.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>

using namespace tumbix;

extern "C" {

/// Calls a method from text to text; null when it counts as missing.
JNIEXPORT jstring Java_JniTest_callBack(JNIEnv* env, jclass, jstring className, jstring name, jstring text)
{
    const auto result = java::JavaCalls(env).call(
        {java::toText(env, className), java::toText(env, name), "(Ljava/lang/String;)Ljava/lang/String;"},
        {java::toText(env, text)});
    return result ? java::fromText(env, std::get<std::string>(*result)) : nullptr;
}

JNIEXPORT jbyteArray Java_JniTest_nativeBytes(JNIEnv* env, jclass, jstring text)
{
    const auto bytes = java::toText(env, text);
    return java::fromBytes(env, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

JNIEXPORT jboolean Java_JniTest_openSurface(JNIEnv*, jclass, jint width, jint height)
{
    if (SDL_VideoInit("offscreen") != 0)
        return JNI_FALSE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    return SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL)) != nullptr;
}

/// As 0xRRGGBB, counted from the bottom left.
JNIEXPORT jint Java_JniTest_pixel(JNIEnv*, jclass, jint x, jint y)
{
    std::array<uint8_t, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

} // extern "C"
