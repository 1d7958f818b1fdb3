// The native methods through which the Java layer runs the app (docs/jni.md). The thread that launches the app is
// its main thread, and all of these belong on it.
#include "AppShell/AppLifecycle.h"
#include "Core/Log.h"
#include "Core/MainThread.h"
#include "Jni/JavaCalls.h"
#include "Jni/JavaValues.h"
#include "Render/Renderer.h"
#include "Services/Audio.h"
#include "Services/Files.h"
#include "Widgets/EditBox.h"

#include <algorithm>

using namespace tumbix;

namespace {

// What has to outlast a single native call. The stage keeps its own state elsewhere.
struct Activity : Singleton<Activity> {
    std::optional<java::JavaCalls> calls;
    std::unique_ptr<Application> application;
    std::unique_ptr<Renderer> renderer;
    bool isRendererPrepared = false;
    // In pixels. It starts at 1 by 1 and resize() holds it there or above, so the height that the
    // scale is worked out from is never zero.
    Size screen{1, 1};

    // Taken from the heights alone: a screen 1080 pixels high that shows 720 units gives 1.5.
    float pixelsPerUnit() const { return screen.height / stage().visibleSize().height; }
};

Activity& activity()
{
    return *Activity::getInstance();
}

void resize(jint width, jint height)
{
    activity().screen = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    stage().setScreenSize(activity().screen);
}

/// Java's pixels count from the top left.
std::vector<Finger> readFingers(JNIEnv* env, jintArray ids, jfloatArray places)
{
    // Each finger has one id and two coordinates, and the shorter array decides: 3 ids with 5
    // coordinates give min(3, 2), so 2 fingers.
    const jsize count = std::min(env->GetArrayLength(ids), env->GetArrayLength(places) / 2);
    const float scale = activity().pixelsPerUnit();
    std::vector<Finger> fingers(count);
    for (jsize i = 0; i < count; ++i) {
        std::array<jfloat, 2> place{};
        env->GetIntArrayRegion(ids, i, 1, &fingers[i].id);
        env->GetFloatArrayRegion(places, 2 * i, 2, place.data());
        // The stage counts upwards, so y is flipped in pixels before it is scaled. On a screen
        // 1080 high at 1.5 pixels a unit, Java's (300, 180) becomes (200, 600).
        fingers[i].location = {place[0] / scale, (activity().screen.height - place[1]) / scale};
    }
    return fingers;
}

} // namespace

extern "C" {

JNIEXPORT void Java_com_tumbix_app_EngineActivity_setLogVerbose(JNIEnv*, jclass, jboolean verbose)
{
    setLogVerbose(verbose);
}

JNIEXPORT jboolean Java_com_tumbix_app_EngineActivity_launch(JNIEnv* env, jclass, jstring resources, jstring writable,
                                                             jstring language, jint width, jint height)
{
    // This and the folder checks come before anything is set up, so a launch refused here changes
    // nothing.
    if (activity().application) {
        logError("The app cannot launch: it is running already");
        return JNI_FALSE;
    }
    const std::string resourceFolder = java::toText(env, resources);
    const std::string writableFolder = java::toText(env, writable);
    if (!files::isFolder(resourceFolder)) {
        logError("The app cannot launch: its resources are not in %s", resourceFolder);
        return JNI_FALSE;
    }
    if (!files::isWritableFolder(writableFolder)) {
        logError("The app cannot launch: it cannot write to %s", writableFolder);
        return JNI_FALSE;
    }
    files::setFolders(resourceFolder, writableFolder);
    // The host calls point into this optional, so it must stay filled until shutDown() has unset
    // them.
    setHostCalls(&activity().calls.emplace(env));
    audio::openDevice();
    stage().setSystemLanguage(java::toText(env, language));
    resize(width, height);
    // Created last, so that the application finds folders, host calls, audio, language and screen
    // size in place. When onLaunch() returns false the application is kept all the same, and
    // another launch is refused until shutDown().
    activity().application = createApplication();
    return activity().application->onLaunch();
}

JNIEXPORT void Java_com_tumbix_app_EngineActivity_resize(JNIEnv*, jclass, jint width, jint height)
{
    resize(width, height);
}

JNIEXPORT jboolean Java_com_tumbix_app_EngineActivity_step(JNIEnv*, jclass, jdouble seconds)
{
    stage().step(seconds);
    // False tells Java that the app wants to quit.
    return !stage().isQuitting();
}

JNIEXPORT void Java_com_tumbix_app_EngineActivity_draw(JNIEnv*, jclass)
{
    auto& renderer = activity().renderer;
    // The renderer is prepared in the frame after its first, which has then been shown.
    if (!renderer) {
        renderer = makeGlesRenderer(LatePictures::LeaveOut);
        activity().isRendererPrepared = false;
    } else if (!std::exchange(activity().isRendererPrepared, true)) {
        // The exchange sets the flag and yields its old value, so this runs in the renderer's
        // second draw and not again.
        renderer->prepareDrawingStates();
    }
    // The scene is laid out in units and the list is given the scale to pixels; the area to render
    // into is in pixels.
    DrawList list(stage().visibleSize(), activity().pixelsPerUnit());
    stage().draw(list);
    renderer->render(list, {0, 0, activity().screen.width, activity().screen.height});
}

JNIEXPORT void Java_com_tumbix_app_EngineActivity_touch(JNIEnv* env, jclass, jint phase, jintArray ids,
                                                        jfloatArray places)
{
    // The range has to be checked before the cast, and the arrays before readFingers(), which asks
    // both for their length. A touch that fails the test is dropped whole.
    if (ids && places && phase >= 0 && phase <= static_cast<jint>(TouchPhase::Cancelled))
        stage().touch(static_cast<TouchPhase>(phase), readFingers(env, ids, places));
}

JNIEXPORT void Java_com_tumbix_app_EngineActivity_backKey(JNIEnv*, jclass, jboolean released)
{
    stage().key(BackKey, released);
}

JNIEXPORT jstring Java_com_tumbix_app_EngineActivity_editedText(JNIEnv* env, jclass)
{
    const EditBox* box = EditBox::focused();
    // Null means that no box is being edited, whereas an empty box gives an empty string.
    return box ? java::fromText(env, box->text()) : nullptr;
}

JNIEXPORT void Java_com_tumbix_app_EngineActivity_finishEditing(JNIEnv* env, jclass, jstring text)
{
    // The reference holds the box through both calls, even if the new text makes the app let go of
    // it.
    if (const Ref<EditBox> box{EditBox::focused()}) {
        box->replaceText(java::toText(env, text));
        box->endEditing();
    }
}

JNIEXPORT void Java_com_tumbix_app_EngineActivity_setShown(JNIEnv*, jclass, jboolean shown)
{
    // There is no application before launch or after shutDown(), and the change is then ignored.
    if (const auto& application = activity().application)
        shown ? application->onForeground() : application->onBackground();
}

JNIEXPORT void Java_com_tumbix_app_EngineActivity_shutDown(JNIEnv*, jclass)
{
    // The application goes first, while the stage and the host calls it may use are still there.
    activity().application.reset();
    stage().clear();
    // Must come before the singletons are destroyed, as the object behind the host calls belongs
    // to one of them.
    setHostCalls(nullptr);
    destroySingletons();
    // Comes last, so that tasks queued during the steps above are dropped as well.
    clearMainThreadQueue();
}

} // extern "C"
