package com.tumbix.app;

import java.util.ArrayList;
import java.util.HexFormat;
import java.util.List;

/** A radio that notes what it is asked. It lacks `enableBluetooth`, which the app calls before a scan. */
public final class BluetoothUtils {
    public static final List<String> calls = new ArrayList<>();

    public static void scanLeDevice(boolean on) { calls.add("scan " + on); }
    public static void disconnect() { calls.add("disconnect"); }
    public static void writeDataToDevice(byte[] frame) { calls.add(HexFormat.of().formatHex(frame)); }

    public static native void foundedDeviceChanged(String device);
    public static native void deviceConnected(String name, String address);
    public static native void didDiscoverCharacteristicsForService(int type);
    public static native void bytesReceived(byte[] chunk);
    public static native void deviceDisconnected();
}
