import com.tumbix.app.BluetoothUtils;
import com.tumbix.app.EngineActivity;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HexFormat;
import java.util.Objects;

/** Runs the app under a Java layer. Arguments: the resource folder and an empty folder to write in. */
public final class JniTest {
    // Twice the design size, so that pixels and design units differ.
    static final int WIDTH = 2668;
    static final int HEIGHT = 1500;
    static final float[] BLUETOOTH_BUTTON = {168, 148};
    static final float[] CANCEL_BUTTON = {1052, 1088};
    static final String TEXT = "机器人 é 🤖";
    static final String REQUEST_DATA = "55010200" + "00".repeat(14) + "56aa";
    static final String SWITCH_TO_MODE_1 = "5501050001" + "00".repeat(13) + "50aa";

    static native String callBack(String className, String method, String text);
    static native byte[] nativeBytes(String text);
    static native boolean openSurface(int width, int height);
    static native int pixel(int x, int y);

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("tumbix");
        System.loadLibrary("jni-probe");
        checkCalls();
        checkLink(arguments[0] + "/", Files.createDirectory(Path.of(arguments[1], TEXT)));
        System.out.println("The library works under Java");
    }

    static void checkCalls() {
        check(Arrays.equals(nativeBytes(TEXT), TEXT.getBytes(StandardCharsets.UTF_8)), "a text arrives as UTF-8");
        String[][] cases = {
            {"VoiceUitty", "resultPinyin", "«" + TEXT + "»"},
            {"VoiceUitty", "nothing", ""},
            {"VoiceUitty", "fail", null},
            {"VoiceUitty", "absent", null},
            {"Absent", "resultPinyin", null},
        };
        for (String[] each : cases)
            check(Objects.equals(callBack(each[0], each[1], TEXT), each[2]), each[0] + "." + each[1]);
    }

    static void checkLink(String resources, Path writable) throws Exception {
        check(openSurface(WIDTH, HEIGHT), "a surface opens");
        Path plainFile = Files.writeString(writable.resolveSibling("plain"), "");
        check(!EngineActivity.launch(resources + "absent/", writable + "/", "zh", WIDTH, HEIGHT),
              "no app launches without its resources");
        check(!EngineActivity.launch(resources, plainFile + "/", "zh", WIDTH, HEIGHT),
              "no app launches where it cannot write");
        check(EngineActivity.launch(resources, writable + "/", "zh", WIDTH, HEIGHT), "the app launches");
        run(3);
        EngineActivity.draw();
        check(pixel(WIDTH - 1, HEIGHT - 1) != 0, "the home screen fills the surface");

        connect();
        onRadioThread(BluetoothUtils::deviceDisconnected);
        run(1);
        // This closes the offer to reconnect. Were the link still up, no scan would follow.
        tap(CANCEL_BUTTON);
        connect();

        EngineActivity.setShown(false);
        check(Files.exists(writable.resolve("config.json")), "the settings are saved in the folder given");
        EngineActivity.shutDown();
        expectCall("disconnect");
    }

    static void connect() throws Exception {
        BluetoothUtils.calls.clear();
        tap(BLUETOOTH_BUTTON);
        run(3);
        expectCall("scan true");

        BluetoothUtils.foundedDeviceChanged(TEXT);
        BluetoothUtils.deviceConnected(TEXT, null);
        BluetoothUtils.didDiscoverCharacteristicsForService(1);
        BluetoothUtils.didDiscoverCharacteristicsForService(2);
        byte[] chunk = HexFormat.of().parseHex(REQUEST_DATA);
        onRadioThread(() -> {
            BluetoothUtils.bytesReceived(null);
            BluetoothUtils.bytesReceived(Arrays.copyOf(chunk, 5));
            BluetoothUtils.bytesReceived(chunk);
            Arrays.fill(chunk, (byte) 0);
        });
        run(6);
        expectCall(SWITCH_TO_MODE_1);
    }

    static void onRadioThread(Runnable report) throws InterruptedException {
        Thread radio = new Thread(report);
        radio.start();
        radio.join();
    }

    static void tap(float[] place) {
        EngineActivity.touch(0, new int[] {0}, place);
        EngineActivity.touch(2, new int[] {0}, place);
        run(1);
    }

    static void run(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame)
            check(EngineActivity.step(1.0 / 60), "the app keeps running");
    }

    static void expectCall(String call) {
        check(BluetoothUtils.calls.contains(call), call + " is among " + BluetoothUtils.calls);
    }

    static void check(boolean holds, String claim) {
        if (!holds)
            throw new AssertionError("Not true: " + claim);
    }
}
