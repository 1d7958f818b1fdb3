/*
 * Checks what the settings, texts, skins, firmware lists and sensor offers become when their files
 * or server answers are missing, damaged or only partly usable. The tests write input below the
 * writable folder with `put`, load it with `reload` or hand an answer straight to the config, then
 * look at the config or at the file that it saved. `reload` stands for an abrupt end and `restart`
 * for an orderly one, so the choice between them decides whether a value had to be saved earlier.
 */
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/Json.h"
#include "Services/Files.h"
#include "Services/Settings.h"
#include "Support/AppTest.h"

#include <filesystem>

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Config : public AppTest {
protected:
    /// Starts from the files as they are, without the saving that an orderly end does.
    static void reload()
    {
        // The next `config()` call has to build a fresh instance, so that nothing held in memory
        // can pass for something loaded.
        ConfigDataManager::destroyInstance();
        config().LoadingJson("config.json");
    }

    static std::string put(const std::string& name, const std::string& content)
    {
        // The folder is made for names such as "sensor/list.json"; plain names do not need it.
        files::createFolder(files::writableFolder() + "sensor/");
        files::writeAtomically(files::writableFolder() + name, content);
        return files::writableFolder() + name;
    }

    static std::vector<std::string> firmwareFiles()
    {
        std::vector<std::string> names;
        for (const firmWare& entry : config().getFirmVector())
            names.push_back(entry.CCfirmName);
        return names;
    }
};

TEST_F(Config, TheBackgroundSavesTheSettings)
{
    // A read can also give nothing, which would not equal "", so the file must be there and empty
    // before the first saving.
    EXPECT_EQ(files::read(files::writableFolder() + "config.json"), "");
    // The volume is cut to a whole number, not rounded: 7.9 is saved and loaded as 7.
    config().setRobotVolume(7.9);
    drive("background");
    EXPECT_EQ(files::read(files::writableFolder() + "config.json"),
              R"({"languageType":1,"skinIndex":1,"appEffect":1,"robotEffect":1,"robotVolume":7,"sensorNum":0.0})");
    reload();
    EXPECT_EQ(config().getRobotVolume(), 7);
}

TEST_F(Config, TheFirstRunTakesTheSystemLanguageAndLaterRunsKeepIt)
{
    // The key is removed only once, before the loop. The first pass is thus the first run and
    // takes "zh" as "ch"; the second finds the system at "en" and must still give "ch".
    Settings::getInstance()->remove("phoneLanguage");
    for (const char* system : {"zh", "en"}) {
        stage().setSystemLanguage(system);
        reload();
        EXPECT_EQ(config().getCurLanguage(), "ch");
    }
}

TEST_F(Config, TheFilesLanguageWinsOverTheStoredOne)
{
    // Stored number, file and expected language. A number in the file wins, and an unknown one
    // such as 7 gives English. Where the file has no usable number, because it is text, cut short
    // or not an object, the stored one counts: 6 gives `LangSp`, and the unknown 9 gives English.
    const std::tuple<int, const char*, eLanguageType> cases[] = {
        {1, R"({"languageType":0})", LangCh},   {0, R"({"languageType":7})", LangEn}, {9, "{}", LangEn},
        {0, R"({"languageType":"1"})", LangCh}, {0, R"({"languageType":1)", LangCh},  {6, "[1]", LangSp}};
    for (const auto& [stored, file, language] : cases) {
        Settings::getInstance()->setInt("saveLanguage", stored);
        put("config.json", file);
        reload();
        EXPECT_EQ(config().getLanguageType(), language) << file;
    }
}

TEST_F(Config, AChosenLanguageSurvivesAnAbruptEnd)
{
    put("config.json", R"({"languageType":1})");
    // The file says 1 and a file's language wins over the stored one, so the choice must reach the
    // file at once for the reload to find it.
    config().setLanguageType(LangCh);
    reload();
    EXPECT_EQ(config().getLanguageType(), LangCh);
}

TEST_F(Config, AMissingTextFileKeepsTheTableAndADamagedOneEmptiesIt)
{
    CultrureService& texts = *CultrureService::getInstance();
    // Of two entries with one name the later wins, its entity is decoded and its outer spaces
    // stay. An element without a name is kept under the empty key.
    texts.init(put("a.xml", R"(<r><a name="Yes">first</a><b name="Yes"> x &amp; y </b><c>nameless</c></r>)"));
    // A key made from what the robot sent is no fault of ours; one in our code is.
    files::takeBadAssets();
    // Both lookups give "" for an unknown key, but only `tr` reports it as a bad asset. Taking the
    // list also empties it, so each check sees just the lookup before it.
    EXPECT_EQ(trData("Cancel"), "");
    EXPECT_THAT(files::takeBadAssets(), ElementsAre());
    EXPECT_EQ(tr("Cancel"), "");
    EXPECT_THAT(files::takeBadAssets(), ElementsAre("text Cancel"));
    // A file that cannot be found leaves the earlier table in use, unlike the cut-off one below,
    // which clears it and makes the parse result false.
    texts.init("missing.xml");
    EXPECT_EQ(tr("Yes"), " x & y ");
    EXPECT_EQ(trData("Yes"), " x & y ");
    EXPECT_EQ(tr(""), "nameless");
    texts.init(put("a.xml", "<r><a name="));
    EXPECT_EQ(tr("Yes"), "");
    EXPECT_FALSE(texts.getLanguareParseResult());
}

TEST_F(Config, ASkinThatIsNotThereGivesTheBuiltInOneAndIsSavedSo)
{
    // A folder without the skin's files is no skin either.
    const std::string skin2 = files::writableFolder() + "image/skin002/";
    files::createFolder(skin2);
    for (const int skin : {0, 2, -1}) {
        // The orderly end saves the number for the next start.
        config().setSkinIndex(skin);
        // The 4 in the saved text shows that this run's settings were written, not just an older
        // file left in place.
        config().setRobotVolume(4);
        restart();
        play({"wait 2", "expect btn_bluetooth"});
        EXPECT_EQ(files::read(files::writableFolder() + "config.json"),
                  R"({"languageType":1,"skinIndex":1,"appEffect":1,"robotEffect":1,"robotVolume":4,"sensorNum":0.0})")
            << skin;
    }
    // Nor is one unpacked only in part: the home screen's layout is there, and no picture that it shows.
    namespace fs = std::filesystem;
    const auto copyBuiltIn = [&](const std::string& folder) {
        // Overwriting is needed because the second call copies the whole skin over the "Scene"
        // folder that the first one put there.
        fs::copy(files::resourceFolder() + "skin001/" + folder, skin2 + folder,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::overwrite_existing);
    };
    copyBuiltIn("Scene");
    put("config.json", R"({"skinIndex":2})");
    reload();
    EXPECT_EQ(config().getSkinIndex(), 1);
    // Loading itself must write the corrected number, as `reload` ends nothing in an orderly way.
    // The comma in the pattern keeps 1 from matching the start of 12.
    EXPECT_THAT(files::read(files::writableFolder() + "config.json").value_or(""), HasSubstr(R"("skinIndex":1,)"));
    // A skin that the data folder's pictures hold is taken.
    copyBuiltIn("");
    put("config.json", R"({"skinIndex":2})");
    reload();
    EXPECT_EQ(config().getSkinIndex(), 2);
}

TEST_F(Config, AFirmwareAnswerKeepsItsUsableEntries)
{
    // Only the first six of the seven entries count, because `firmNum` is 6. Of those, "main.bin"
    // and "voice.bin" stay; the others have a dot inside the address's folder, a name that leads
    // out of the folder, no address, or are no object at all.
    config().serverInitFirmLocal(R"({"status":1,"info":{"firmNum":6,"firm":[
        {"id":"3","filename":"main.bin","firmVersion":"1.2.0","down_address":"./up/main.bin"},
        {"filename":"dotted.bin","down_address":"./v1.2/a.bin"},
        {"filename":"../config.json","down_address":"./up/a.bin"},
        {"filename":"homeless.bin"},
        7,
        {"id":"2","filename":"voice.bin","down_address":"./up/voice.bin"},
        {"filename":"uncounted.bin","down_address":"./up/a.bin"}]}})");
    ASSERT_THAT(firmwareFiles(), ElementsAre("main.bin", "voice.bin"));
    EXPECT_THAT(config().getFirmVector()[0].downAddress, EndsWith("/up/main.bin"));
    EXPECT_EQ(config().selectVersionNameByID("3"), "1.2.0");
    // An answer that cannot be parsed empties the list instead of leaving the old entries.
    config().serverInitFirmLocal("{");
    EXPECT_THAT(firmwareFiles(), ElementsAre());
}

TEST_F(Config, ADescriptionPutsTheMainControllerLast)
{
    // The count is text and far larger than the number of entries, so loading must not depend on
    // finding that many. Ids 1, 2 and 3 come out in that order. Of the two entries with id 3 the
    // later, "main", stays; the absolute path and the key "firm5x" are passed over.
    put("sensor/list.json", R"({"firmNum":"2000000000","firm":{"firm3":{"id":"2","filename":"voice"},
        "firm0":{"id":"3","filename":"old"},"firm1":{"id":"3","filename":"main"},"firm2":{"id":"1","filename":"balance"},
        "firm4":{"id":"1","filename":"/etc/passwd"},"firm5x":{"filename":"stray"}}})");
    config().serverInitLocal("list.json");
    EXPECT_THAT(firmwareFiles(), ElementsAre("balance", "voice", "main"));
}

TEST_F(Config, ASensorOfferKeepsNothingOfTheLastOne)
{
    // The reference is held across the calls, so an offer has to be changed in place.
    const sensorUpdateStruct& offer = *config().getSensorUpdateData();
    config().setSensorUpdateDataregisterId("12");
    for (const char* next :
         {R"({"info":{"sensorVersion":"2.0.0"}})", R"({"info":{"filename":"..","down_address":"./a"}})"}) {
        config().serverInitSensorLocal(
            JsonDocument(R"({"info":{"filename":"laser.bin","down_address":"./laser.bin"}})"));
        // An `info` that is not an object is no new offer and changes nothing. An object is one,
        // even when it lacks a file name or has the unusable "..", and it clears the old name and
        // address but not the register id.
        config().serverInitSensorLocal(JsonDocument(R"({"info":[]})"));
        EXPECT_EQ(offer.filename, "laser.bin");
        EXPECT_THAT(offer.down_address, EndsWith("/laser.bin"));
        config().serverInitSensorLocal(JsonDocument(next));
        EXPECT_EQ(offer.filename + offer.down_address, "");
        EXPECT_EQ(offer.registerId, "12");
    }
}

} // namespace
} // namespace tumbix
