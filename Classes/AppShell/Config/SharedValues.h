#pragma once

#include "AppShell/Config/JoystickData.h"
#include "AppShell/Config/Records.h"

#include <utility>

namespace tumbix {

enum DriveMode : int { SelfBalancing = 0, FreeControl = 1 };

/// Values that screens hand to each other and that end with the run; a base of `ConfigDataManager`.
class SharedValues {
public:
    // The controller's settings, as it last reported them.

    /// A `DriveMode`, unless the controller reports another.
    int getModeType() const { return modeType_; }
    void setModeType(int mode) { modeType_ = mode; }
    bool getOffline() const { return offline_; }
    void setOffline(bool on) { offline_ = on; }
    bool getSlaveState() const { return slaveState_; }
    void setSlaveState(bool on) { slaveState_ = on; }
    bool getEightColorState() const { return eightColorState_; }
    void setEightColorState(bool on) { eightColorState_ = on; }

    // Dialogs and pages.

    /// The mark of a two-button dialog that was not cancelled.
    bool getIsCanelExit() const { return isCanelExit_; }
    void setIsCanelExit(bool marked) { isCanelExit_ = marked; }
    /// Clears that mark. True when it was set: a key handler then does nothing more.
    bool takeDialogMark() { return std::exchange(isCanelExit_, false); }
    /// Whether the firmware page was opened from the update prompt.
    bool getFirmwarePopMenu() const { return firmwarePopMenu_; }
    void setFirmwarePopMenu(bool opened) { firmwarePopMenu_ = opened; }
    /// The page opened last: 1 the web page, 2 the firmware page.
    int getPercentscene() const { return percentScene_; }
    void setPercentscene(int page) { percentScene_ = page; }
    int getItemToggle() const { return itemToggle_; }
    void setItemToggle(int value) { itemToggle_ = value; }
    int getHttpone() const { return httpOne_; }
    void setHttpone(int value) { httpOne_ = value; }
    int getSuitType() const { return suitType_; }
    void setSuitType(int type) { suitType_ = type; }
    int getsetSuitType() const { return setSuitType_; }
    void setsetSuitType(int type) { setSuitType_ = type; }

    // Sensor firmware updates.

    /// 1 when a transfer has just finished.
    int getSensorupdateOver() const { return sensorUpdateOver_; }
    void setSensorupdateOver(int over) { sensorUpdateOver_ = over; }
    /// How many sensors still wait for firmware.
    int getSensorUpdate() const { return sensorsWaiting_; }
    void setSensorUpdate(int count) { sensorsWaiting_ = count; }
    std::vector<int> getSensorUpdateNum() const { return sensorUpdateNum_; }
    void setSensorUpdateNum(std::vector<int> numbers) { sensorUpdateNum_ = std::move(numbers); }
    /// The largest count of frames of the transfer, and the divisor of its percentage.
    float getSensorMaxNum() const { return sensorMaxNum_; }
    void setSensorMaxNum(float frames) { sensorMaxNum_ = frames; }
    float getSensornumM() const { return sensorNumM_; }
    void setSensornumM(float divisor) { sensorNumM_ = divisor; }
    /// 1 once the sensor list has said that there is no network.
    int getensorNetType() const { return noNetworkShown_; }
    void setensorNetType(int shown) { noNetworkShown_ = shown; }
    /// 1 once the user has declined the update.
    int getUpdatetip() const { return updateDeclined_; }
    void setUpdatetip(int declined) { updateDeclined_ = declined; }
    bool getUpdatesuccess() const { return updateSuccess_; }
    void setUpdatesuccess(bool success) { updateSuccess_ = success; }

    // The handle.

    JoystickData* getJoystickData() { return &joystickData_; }
    std::vector<RockerEditor> getRoceditor() const { return rockerEditors_; }
    void setRoceditor(std::vector<RockerEditor> records) { rockerEditors_ = std::move(records); }

private:
    JoystickData joystickData_;
    std::vector<RockerEditor> rockerEditors_ = std::vector<RockerEditor>(4);
    std::vector<int> sensorUpdateNum_;
    float sensorMaxNum_ = 0;
    float sensorNumM_ = 0;
    int modeType_ = 0;
    int percentScene_ = 0;
    int itemToggle_ = 0;
    int httpOne_ = 0;
    int suitType_ = 0;
    int setSuitType_ = 0;
    int sensorUpdateOver_ = 0;
    int sensorsWaiting_ = 0;
    int noNetworkShown_ = 0;
    int updateDeclined_ = 0;
    bool offline_ = false;
    bool slaveState_ = false;
    bool eightColorState_ = false;
    bool isCanelExit_ = false;
    bool firmwarePopMenu_ = false;
    bool updateSuccess_ = true;
};

} // namespace tumbix
