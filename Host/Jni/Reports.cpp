// The native methods through which the Java layer reports to the app (docs/jni.md).
#include "Core/Log.h"
#include "Jni/JavaValues.h"
#include "Platform/NativeEntries.h"

using namespace tumbix;
using java::toText;

extern "C" {

// JNI finds these functions by package, class and method name, so each spelling has to match the
// Java declaration letter for letter, however odd it looks.
JNIEXPORT void Java_com_tumbix_app_BluetoothUtils_foundedDeviceChanged(JNIEnv* env, jclass, jstring device)
{
    native::foundedDeviceChanged(toText(env, device));
}

// A null name or address arrives as an empty text, so the app cannot tell the two apart.
JNIEXPORT void Java_com_tumbix_app_BluetoothUtils_deviceConnected(JNIEnv* env, jclass, jstring name, jstring address)
{
    native::deviceConnected(toText(env, name), toText(env, address));
}

JNIEXPORT void Java_com_tumbix_app_BluetoothUtils_didDiscoverCharacteristicsForService(JNIEnv*, jclass, jint type)
{
    // The number is handed on as it came, without a conversion.
    native::didDiscoverCharacteristicsForService(type);
}

// The app gets its own copy, so Java may reuse the array once this returns. A null or empty chunk
// is still reported, with no bytes in it.
JNIEXPORT void Java_com_tumbix_app_BluetoothUtils_bytesReceived(JNIEnv* env, jclass, jbyteArray chunk)
{
    native::bytesReceived(java::toBytes(env, chunk));
}

JNIEXPORT void Java_com_tumbix_app_BluetoothUtils_deviceDisconnected(JNIEnv*, jclass)
{
    native::deviceDisconnected();
}

// Java's strings are turned into UTF-8 copies first, so nothing passed on depends on references
// that end with this call.
JNIEXPORT void Java_com_tumbix_app_UpdateHelper_showDialog(JNIEnv* env, jclass, jstring version, jstring content,
                                                           jstring address)
{
    native::showDialog(toText(env, version), toText(env, content), toText(env, address));
}

// The app does not act on the rest. Arguments that are not read are not declared.

JNIEXPORT void Java_com_tumbix_app_BluetoothUtils_shakeHandle(JNIEnv*, jclass)
{
    logDebug("BluetoothUtils.shakeHandle");
}

JNIEXPORT void Java_com_tumbix_app_BluetoothUtils_deviceBluetoothState(JNIEnv*, jclass)
{
    logDebug("BluetoothUtils.deviceBluetoothState");
}

// Java gets 0 whatever has been reported before, because no state is consulted.
JNIEXPORT jint Java_com_tumbix_app_BluetoothUtils_getRecivedState(JNIEnv*, jclass)
{
    return 0;
}

JNIEXPORT void Java_com_tumbix_app_MainActivity_gamePadkeyDown(JNIEnv*, jclass)
{
    logDebug("MainActivity.gamePadkeyDown");
}

JNIEXPORT void Java_com_tumbix_app_MainActivity_setJoystickMode(JNIEnv*, jclass)
{
    logDebug("MainActivity.setJoystickMode");
}

JNIEXPORT void Java_com_tumbix_app_MainActivity_resetJoystickMode(JNIEnv*, jclass)
{
    logDebug("MainActivity.resetJoystickMode");
}

JNIEXPORT void Java_com_tumbix_app_MainActivity_gamePadMotionEventMove(JNIEnv*, jclass)
{
    logDebug("MainActivity.gamePadMotionEventMove");
}

// The object is not used but must stay declared: arguments are matched by position, and without it
// the text would be read from the object's place.
JNIEXPORT void Java_com_tumbix_app_MainActivity_saveSucess(JNIEnv* env, jclass, jobject, jstring text)
{
    logDebug("MainActivity.saveSucess: %s", toText(env, text));
}

JNIEXPORT void Java_com_tumbix_app_TumbixLocalStorage_saveID(JNIEnv*, jclass, jint id)
{
    logDebug("TumbixLocalStorage.saveID: %d", id);
}

// This class lives in a package of its own, scanner, which is therefore part of the function's
// name.
JNIEXPORT void Java_com_tumbix_app_scanner_CaptureActivity_qrScanResult(JNIEnv* env, jclass, jstring text)
{
    logDebug("CaptureActivity.qrScanResult: %s", toText(env, text));
}

// These do nothing but must exist: when Java calls a native method that has no function behind it,
// it throws an UnsatisfiedLinkError.
JNIEXPORT void Java_com_tumbix_app_MainActivity_getContextss(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_tumbix_app_MainActivity_cancel(JNIEnv*, jclass) {}
JNIEXPORT void Java_com_tumbix_app_utils_Yoqtool_cameraCallback(JNIEnv*, jclass) {}

} // extern "C"
