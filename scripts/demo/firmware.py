"""Firmware for the simulated robot: filler bytes, which no real device could run."""

import hashlib
import json

NOTES = ("Demo firmware for the simulated robot.", "用于模拟机器人的演示固件。")
SENSOR_VERSION = "1.1.1"
SENSORS = {81: ("Laser sensor", "激光传感器"), 82: ("Colour sensor", "颜色传感器")}
# By the id that the app knows a file by: its stem, version and name.
CONTROLLER = {
    "1": ("balance", "1.3.0", ("Balance module", "平衡模块")),
    "2": ("voice", "1.3.0", ("Voice module", "语音模块")),
    "3": ("controller", "1.4.0", ("Main controller", "主控")),
}
SOUNDS = {"1": ("sounds", "1.3.0", ("Sound library", "语音库"))}


def _filler(name):
    return hashlib.shake_128(name.encode()).digest(6000)


def _offer(content, stem, **fields):
    file = f"{stem}.bin"
    address = content.add(f"upload/firmware/{file}", _filler(file))
    return {**fields, "filename": file, "updataEnContent": NOTES[0], "updataContent": NOTES[1], "down_address": address}


def _description(content, stem, version, entries):
    def listing(language):
        firm = {
            f"firm{index}": {
                "id": id,
                "filename": f"{file}.bin",
                "firmName": name[language],
                "firmVersion": version,
                "updataContent": NOTES[language],
            }
            for index, (id, (file, version, name)) in enumerate(entries.items())
        }
        return json.dumps({"firmNum": str(len(firm)), "firm": firm}, ensure_ascii=False).encode()

    files = {f"{file}.bin": _filler(f"{file}.bin") for file, _, _ in entries.values()}
    files |= {f"{stem}_en.json": listing(0), f"{stem}.json": listing(1)}
    # The app names the archive after the fifth piece of this path.
    return {"version": version, "down_address": content.add_archive(f"upload/firmware/lists/demo/{stem}.zip", files)[1:]}


def catalogue(content):
    return {
        "sensors": [
            _offer(content, f"sensor_{type}", type=str(type), sensorVersion=SENSOR_VERSION, type_enName=en, type_name=ch)
            for type, (en, ch) in SENSORS.items()
        ],
        "firmware": [
            _offer(content, stem, id=id, firmVersion=version, firm_en_name=en, firmName=ch)
            for id, (stem, version, (en, ch)) in CONTROLLER.items()
        ],
        "descriptions": {
            "1": _description(content, "desc", "1.4.0", CONTROLLER),
            "2": _description(content, "desc_sound", "1.3.0", SOUNDS),
        },
    }
