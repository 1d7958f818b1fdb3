package com.tumbix.app;

public final class VoiceUitty {
    public static String resultPinyin(String text) { return "«" + text + "»"; }
    public static String nothing(String text) { return null; }
    public static String fail(String text) { throw new IllegalStateException(text); }
}
