#pragma once

#include "Core/Geometry.h"

#include <array>

namespace tumbix {

inline constexpr Size DesignSize{1334, 750};

inline constexpr char BoldFont[] = "fonts/LanTing_Bold.ttf";
inline constexpr char RegularFont[] = "fonts/LanTing_Regular.ttf";

inline constexpr char ConfigFile[] = "config.json";
/// The stored setting that holds the language of the last table loaded.
inline constexpr char LanguageKey[] = "Language";
/// From this controller firmware on, the record block emits its recording statement.
inline constexpr char RecordFirmVersion[] = "1.3.0";

inline constexpr char FinishCardByteCommandEvent[] = "FinishCardByteCommand";
inline constexpr char CallbackScreenVarValueEvent[] = "CallbackScreenVarValue";
/// Raised once the controller's mode report has been read, its offline-programming state among it.
inline constexpr char ModeReportEvent[] = "modeReport";
/// A sensor's live view is named this, followed by its register id.
inline constexpr char SensorShowLayerPrefix[] = "SensorShowLayer_";

// Folders below the writable folder.
inline constexpr char ProgrammingFileFolder[] = "programmingFile/";
inline constexpr char FirmwareFolder[] = "sensor/";
inline constexpr char SoundLibraryFolder[] = "sound/";

// The built-in example programs.
inline constexpr char ProgrammingOfficalFileFolder[] = "programmingOfficalFile/";
inline constexpr char ProgrammingOfficalConfigFile[] = "programmingOfficalFile/programmingConfig.json";
inline constexpr char MakerSuffix[] = "_vorn";

// Keys of a program file.
inline constexpr char FileNameKey[] = "fileName";
inline constexpr char PosKey[] = "pos";
inline constexpr char ScaleKey[] = "scale";
inline constexpr char ElementGroupKey[] = "elementGroup";
inline constexpr char ElementKey[] = "element";
inline constexpr char TypeNameKey[] = "typeName";
inline constexpr char NextEKey[] = "nextE";
inline constexpr char ProEKey[] = "proE";
inline constexpr char CenterE1Key[] = "centerE1";
inline constexpr char CenterE2Key[] = "centerE2";
inline constexpr char ProCE1Key[] = "proCE1";
inline constexpr char ProCE2Key[] = "proCE2";
inline constexpr char DefaultMapKey[] = "defaultMap";
inline constexpr char SelfMapKey[] = "selfMap";
inline constexpr char ChangeMapKey[] = "changeMap";
inline constexpr char DefaultCKey[] = "defaultC";
inline constexpr char ChangeCKey[] = "changeC";

enum eLanguageType : int { LangCh, LangEn, LangDe, LangFr, LangIt, LangRu, LangSp };
inline constexpr std::array LanguageNme{"ch/", "en/", "de/", "fr/", "it/", "ru/", "sp/"};

/// The melody editor's instruments, as text keys, and its note lengths as shares of a whole note.
inline constexpr std::array musicToolName{"PIANO", "BAYSE",     "GUITAR",  "SAX",   "HARP",
                                          "FLUTE", "XYLOPHONE", "PANPIPE", "BANJO", "VIOLIN"};
inline constexpr std::array musicLogTime{1.F, 0.5F, 0.25F, 0.125F, 0.0625F};
/// Semitones above the keyboard's lowest key.
inline constexpr std::array whiteBtnTag{0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24, 26, 28, 29, 31, 33, 35};
inline constexpr std::array blackBtnTag{1, 3, 6, 8, 10, 13, 15, 18, 20, 22, 25, 27, 30, 32, 34};
/// The white key that each black key follows, and that key's degree in the scale.
inline constexpr std::array blackBtnPosIndex{0, 1, 3, 4, 5, 7, 8, 10, 11, 12, 14, 15, 17, 18, 19};
inline constexpr std::array blackBtnName{1, 2, 4, 5, 6, 1, 2, 4, 5, 6, 1, 2, 4, 5, 6};

/// Whether the palette offers the expansion board's modules.
inline constexpr bool IsDevelopmentBoard = true;
/// 1 for a published build, 0 for a test build; sent as "is_publish".
inline constexpr int VersionDivision = 1;
/// Sent as "user_group", "is_test" and "myself".
inline constexpr int UpdateSensorUserType = 1;
inline constexpr int ManualIsPublish = 0;
inline constexpr int userType = 0;
inline constexpr float freeModeOtherSpeedRadio = 0.5F;
inline constexpr char forceUpdateFirmV[] = "0.0.0";

} // namespace tumbix
