package com.tumbix.app;

public final class EngineActivity {
    public static native void setLogVerbose(boolean verbose);
    public static native boolean launch(String resources, String writable, String language, int width, int height);
    public static native void resize(int width, int height);
    public static native boolean step(double seconds);
    public static native void draw();
    public static native void touch(int phase, int[] ids, float[] places);
    public static native void backKey(boolean released);
    public static native String editedText();
    public static native void finishEditing(String text);
    public static native void setShown(boolean shown);
    public static native void shutDown();
}
