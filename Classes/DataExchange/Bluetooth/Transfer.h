#pragma once

#include "DataExchange/Bluetooth/Frame.h"

namespace tumbix {

/// A frame of a file transfer: 20 bytes, or 200 for a long data frame.
using TransferFrame = std::vector<uint8_t>;

/// Bytes 4 to 7 of a file's start and end frames, then its size.
using StartEndPara = std::array<int, 5>;

enum TransferKind : int { FirmwareFile = 1, SoundFile = 2 };
enum TransferDevice : int { MainDevice = 200, BalanceDevice = 202, VoiceDevice = 203 };

/// The controller's answer to an update query.
enum QueryAnswer : int { AnswerGo = 1, AnswerLowBattery, AnswerSameVersion, AnswerFailed };
/// The only system result that is no failure.
inline constexpr int ResultSuccess = 5;

/// `MaxNum` while a sensor's last frame is out and the controller writes the sensor.
inline constexpr int LastStage = 10002;

/// Carries an int: the frames that still wait, or the last stage's counter.
inline constexpr char LeftNumEvent[] = "LeftNumMessage";
/// One sensor has been written.
inline constexpr char SensorWrittenEvent[] = "StartUpdatesensor";
/// The update of the sensors has ended, well or not, and the user has been told.
inline constexpr char SensorUpdateClosedEvent[] = "sensorUpdateClosed";
/// The running scene's child that shows the progress of that update.
inline constexpr char SensorProgressLayerName[] = "sensorProgressLayer";

/// Cuts a file into data frames of this many bytes; the last is filled up with zeros.
std::vector<TransferFrame> cutIntoFrames(std::string_view file, size_t frameSize);

/// Asks whether a file of this dotted version may be sent. A version of fewer than three parts travels as 0.
Frame makeUpdateQuery(TransferKind kind, int device, int fileId, const std::string& version);

/// The device for the id of a controller firmware file, and the way back; 0 and the empty text for any other.
int deviceOfFirmware(const std::string& id);
std::string firmwareOfDevice(int device);

} // namespace tumbix
