package com.tumbix.app.utils;

public final class SDKCommonUtils {
    public static boolean isLocationEnable() { return true; }
}
