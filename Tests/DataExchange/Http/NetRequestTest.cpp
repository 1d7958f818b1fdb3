#include "DataExchange/Http/NetRequest.h"

#include "AppShell/ConfigDataManager.h"
#include "Core/Events.h"
#include "Core/Log.h"
#include "DataExchange/Http/HttpWrapper.h"
#include "DataExchange/Http/ServerSettings.h"
#include "Server/Archives.h"
#include "Server/Fault.h"
#include "Services/Settings.h"
#include "Support/Pictures.h"
#include "Support/Run.h"
#include "Support/ServerTest.h"
#include "Support/Zip.h"

#include <map>
#include <regex>

namespace tumbix {
namespace {

using namespace testing;
using Kind = sim::Fault::Kind;

constexpr char Catalogue[] = R"({
  "kits": [{"suit_id": "1", "thumbnail": "./upload/kit.png", "lang": {"en_Name": "Kit"}, "manuals": [
             {"manual_id": "12", "version": "1.4.2", "down_address": "as sent", "thumbnail_address": "./upload/kit.png"},
             {"manual_id": "../13"}, {"manual_id": 14}, {}, {"manual_id": "120"}]},
           {"suit_id": "../2"}],
  "sensors": [{"type": "81", "sensorVersion": "1.1.1"}, {"type": "81", "sensorVersion": "9.0.0"},
              {"type": "7", "sensorVersion": "2.0.0"}, {"type": 82, "sensorVersion": "1.0.0"}, {"type": "85"}],
  "firmware": [{"id": "3", "firmVersion": "1.4.0", "filename": "main.bin", "down_address": "./upload/main.bin"}],
  "descriptions": {"1": {"version": "1.10.0", "down_address": "/upload/a/b/c/desc.zip"}}})";

/// A whole picture, as the server's pictures must be to be kept.
const std::string Picture = [] {
    const pictures::Bytes png = pictures::clearPng(2, 2);
    return std::string(png.begin(), png.end());
}();

class ServerClient : public ServerTest {
public:
    ServerClient()
    {
        serve("catalogue.json", Catalogue);
        serve("upload/kit.png", Picture);
        ServerSettings& settings = *ServerSettings::getInstance();
        settings.apiEndpoint = settings.webHost = server.url();
        settings.signingWord = "TESTING";
        config().setLanguageType(LangEn);
        client().setRurorFormalUrl(server.url());
        settle();
    }
    ~ServerClient() override { captureLog({}); }

protected:
    static NetRequest& client() { return *NetRequest::getInstance(); }

    /// The forms posted since the last call, with "*" for a well-formed time and signature.
    std::vector<std::string> forms()
    {
        settle();
        std::vector<std::string> posted;
        for (const std::string& request : server.takeRequests()) {
            if (request.starts_with("POST "))
                posted.push_back(
                    std::regex_replace(request.substr(5), std::regex("time=\\d{10}&auth_code=[0-9a-f]{32}"), "*"));
        }
        return posted;
    }

    static std::vector<std::string> fetchManualIds()
    {
        client().manualRequest(1);
        settle();
        std::vector<std::string> ids;
        for (const manual& entry : config().getbuildManualData())
            ids.push_back(entry.manual_id);
        return ids;
    }

    void checkDescription(const std::string& running)
    {
        client().ZipHttpPost(running, "", 1, 1);
        settle();
    }

    const std::string kitCache = folder + "SuitManual_Tumbix/buildManual.json";
    const std::string manualCache = folder + "BuildManual_Tumbix/buildManual.json";
};

TEST_F(ServerClient, EveryFormIsExactAndItsSignatureStaysOutOfTheLog)
{
    EXPECT_THAT(forms(), ElementsAre("con=EducationVersion&act=edu_allsensor&*&is_publish=1&user_group=1&",
                                     "con=TrundorManual&act=get_suit&*&is_test=0&page=1"));
    std::string log;
    captureLog([&](LogLevel, std::string_view line) { log.append(line).append("\n"); });
    const auto wrapper = make<HttpWrapper>();
    const std::pair<std::function<void()>, std::string> requests[] = {
        {[] { client().sensorPushRequest("0x0A", "1.0.3", 1, {}); },
         "con=EducationVersion&act=edu_sensor_update&*&is_publish=1&user_group=1&type=10&version=1.0.3"},
        {[] { client().manualRequest(7); }, "con=TrundorManual&act=get_manual&*&suit_id=7&is_test=0&page=1"},
        {[] { client().firmWarePush(); },
         "con=Firmupgrade&act=check_update&*&version_bal=&version_code=&version_cc=&type=1&is_publish=1&myself=0"},
        {[] { client().SNHttpPost("a b"); }, "con=AliasInfo&act=getBluetoothInfo&*&sn=a b"},
        {[] { client().ZipHttpPost("1.0.0", "2.0", 2, 0); },
         "con=Firmware&act=check_update&*&version=2.0&type=2&is_publish=0"},
        {[] { client().statisticUserPlayTime(-1); }, "con=Statistics&act=statisticsData&*&pattern=-1"},
        {[] { client().updateUserLoginTime(""); }, "con=HolluxUser&act=updateTime&*&uuid="},
        {[] { client().programHallSaveData(5); }, "con=ProgramHall&act=downLoadProgram&*&service_id=5"},
        {[&] {
             wrapper->sendPostRequest("tag", {"a=b&c", "d="}, server.url());
         },
         "con=&act=&*&a=b&c&d="},
    };
    for (const auto& [send, form] : requests) {
        send();
        EXPECT_THAT(forms(), ElementsAre(form));
    }
    EXPECT_THAT(log,
                AllOf(HasSubstr("auth_code=&"), Not(ContainsRegex("auth_code=[0-9a-f]")), Not(HasSubstr("TESTING"))));
    // The digest of "ProgramHallcategoryTESTING".
    EXPECT_EQ(client().getWebViewOfUrl(), "e8f27782cb4e6b15e6f307a0db3379e6");
}

TEST_F(ServerClient, TheWrapperPassesOnFailedPostsButNotFailedPictures)
{
    struct Delegate : DelegateDataRequest {
        void onHttpManagerRequestCompleted(const HttpResponse& response) override { tags.push_back(response.tag); }
        std::vector<std::string> tags;
    } delegate;
    server.setFault({Kind::Fail, 500});
    auto wrapper = make<HttpWrapper>();
    wrapper->setDelegateDataRequest(&delegate);
    wrapper->sendPostRequest("heard", {}, server.url());
    wrapper->downloadImage(server.url() + "/upload/kit.png");
    settle();
    wrapper->sendPostRequest("too late", {}, server.url());
    wrapper = nullptr;
    settle();
    EXPECT_THAT(delegate.tags, ElementsAre("heard"));
}

TEST_F(ServerClient, CataloguesKeepOnlySoundEntries)
{
    EXPECT_THAT(*config().getSensorUpdateMap(), ElementsAre(Pair("0x07", "2.0.0"), Pair("0x51", "1.1.1")));
    ASSERT_THAT(config().getsuitManualData(), SizeIs(1));
    EXPECT_EQ(config().getsuitManElement(0).en_Name, "Kit");
    EXPECT_EQ(files::read(folder + "SuitManual_Tumbix/manual_1.png"), Picture);

    Settings::getInstance()->setInt("manual_12_netWork", 1);
    ASSERT_THAT(fetchManualIds(), ElementsAre("12", "120"));
    EXPECT_EQ(config().getbuildManElement(0).down_address, "as sent");
    EXPECT_EQ(NetRequest::getSerVionForType("12"), "1.4.2");
    EXPECT_EQ(NetRequest::getSerVionForType("120"), "1.2.0");
    EXPECT_EQ(NetRequest::getSerVionForType("1"), "");
    EXPECT_EQ(Settings::getInstance()->getInt("manual_12_netWork"), 0);
    EXPECT_THAT(files::list(folder + "BuildManual_Tumbix"), Optional(ElementsAre("buildManual.json", "manual_12.png")));
}

TEST_F(ServerClient, BadAnswersSpareTheCachesAndPictures)
{
    fetchManualIds();
    const auto kits = files::read(kitCache);
    const auto manuals = files::read(manualCache);
    const std::function<void()> troubles[] = {
        [&] {
            server.setFault({Kind::Garbage, 0, "act="});
        },
        [&] {
            server.setFault({Kind::Fail, 500});
        },
        [&] {
            server.setFault({Kind::Cut, 50});
        },
        // An answer without a length that the server cuts short by closing the connection looks whole to libcurl.
        [&] {
            server.setFault({Kind::CutUnsized, 50, "kit.png"});
        },
        [&] {
            server.setFault({Kind::CutUnsized, 0, "kit.png"});
        },
        [&] {
            server.setFault({Kind::Empty, 0, "kit.png"});
        },
        [&] {
            server.setFault({Kind::Garbage, 0, "kit.png"});
        },
        [&] {
            server.setFault({});
            ServerSettings::getInstance()->signingWord = "REFUSED";
        },
    };
    for (const auto& trouble : troubles) {
        trouble();
        client().manualSuitPushRequest();
        EXPECT_THAT(fetchManualIds(), SizeIs(2));
        EXPECT_THAT(config().getsuitManualData(), SizeIs(1));
        EXPECT_EQ(files::read(kitCache), kits);
        EXPECT_EQ(files::read(manualCache), manuals);
        EXPECT_EQ(files::read(folder + "BuildManual_Tumbix/manual_12.png"), Picture);
    }
}

TEST_F(ServerClient, WithoutAServerTheCacheIsReadLikeAnAnswer)
{
    struct Case {
        std::string cache;
        std::vector<std::string> ids;
        int events = 0;
    };
    const std::string two = R"("result":[{"manual_id":"1"},{"manual_id":"2"}]}})";
    const Case cases[] = {
        {R"({"info":{"total":1,)" + two, {"1"}, 1},
        {R"({"info":{"total":2000000000,)" + two, {"1", "2"}, 1},
        {"{}", {"1", "2"}, 1},
        {R"({"info":null})", {"1", "2"}, 0},
        {"[", {"1", "2"}, 0},
        {R"({"info":{)" + two, {}, 1},
    };
    server.goDown();
    files::createFolder(folder + "BuildManual_Tumbix");
    for (const Case& expected : cases) {
        int events = 0;
        const Subscription counting("UpdateManualCallBack", [&](const Event&) { ++events; });
        files::writeAtomically(manualCache, expected.cache);
        EXPECT_EQ(fetchManualIds(), expected.ids) << expected.cache;
        EXPECT_EQ(events, expected.events) << expected.cache;
    }
}

TEST_F(ServerClient, OfferedFirmwareLandsInItsFolderUnderAPlainNameOnly)
{
    const std::string url = serve("upload/main.bin", "firmware");
    files::writeAtomically(folder + "sensor", "in the way");
    client().firmWarePush();
    settle();
    config().downloadBin();
    client().downFirmBin(url, "../escaped", folder + "sensor/");
    settle();
    EXPECT_EQ(files::read(folder + "sensor/main.bin"), "firmware");
    EXPECT_FALSE(files::exists(folder + "escaped"));
}

TEST_F(ServerClient, ADescriptionCountsAsInstalledOnlyOnceItIsUnpacked)
{
    const auto installed = [] { return Settings::getInstance()->getString("versionNum"); };
    serve("upload/a/b/c/desc.zip", "no archive");
    checkDescription("1.9.0");
    EXPECT_EQ(installed(), "");

    writeZip(folder + "../content/upload/a/b/c/desc.zip",
             {{"desc_en.json", R"({"firmNum":"1","firm":{"firm0":{"id":"2","filename":"voice.bin"}}})"}});
    checkDescription("2.0.0");
    EXPECT_EQ(installed(), "") << "1.10.0 is older than 2.0.0";

    checkDescription("1.9.0");
    EXPECT_EQ(installed(), "1.10.0");
    EXPECT_EQ(config().selectBinNameByID("2"), "voice.bin");
    EXPECT_FALSE(files::exists(folder + "desc.zip"));

    server.setFault({Kind::Fail, 404, ".zip"});
    checkDescription("1.9.0");
    EXPECT_THAT(config().getFirmVector(), SizeIs(1)) << "what is installed is not downloaded again";

    // It brings firmware, which must come whole; a failed download empties the lists and leaves nothing behind.
    for (const sim::Fault& fault :
         {sim::Fault{Kind::Fail, 404, ".zip"}, {Kind::CutUnsized, 50, ".zip"}, {Kind::Empty, 0, ".zip"}}) {
        SCOPED_TRACE(static_cast<int>(fault.kind));
        server.setFault(fault);
        Settings::getInstance()->remove("versionNum");
        config().serverInitLocal("desc_en.json");
        ASSERT_THAT(config().getFirmVector(), SizeIs(1));
        checkDescription("1.9.0");
        EXPECT_THAT(config().getFirmVector(), IsEmpty());
        EXPECT_FALSE(files::exists(folder + "desc.zip"));
        EXPECT_EQ(installed(), "");
    }
}

TEST_F(ServerClient, ADescriptionThatCannotBeUnpackedLeavesTheInstalledOneAsItWas)
{
    const auto listing = [](const char* version) {
        return formatText(R"({"firmNum":"1","firm":{"firm0":{"id":"2","filename":"voice.bin","firmVersion":"%s"}}})",
                          version);
    };
    const auto zipped = [made =
                             folder + "../made.zip"](const std::vector<std::pair<std::string, std::string>>& entries) {
        writeZip(made, entries);
        return files::read(made).value_or("");
    };
    serve("upload/a/b/c/desc.zip", zipped({{"desc_en.json", listing("1.0.0")}, {"voice.bin", "old voice"}}));
    checkDescription("1.9.0");
    ASSERT_EQ(Settings::getInstance()->getString("versionNum"), "1.10.0");
    const std::vector<std::string> installed = everythingIn(folder);

    // Each but the short count brings a new listing first, which must not come to stand beside the old file; the
    // short count brings new firmware, which must not come to stand beside the old listing.
    std::string damaged = zipped({{"desc_en.json", listing("2.0.0")}, {"voice.bin", "new voice"}});
    damaged[damaged.find("new voice")] = 'N';
    const std::pair<const char*, std::string> archives[] = {
        {"a later entry fails its checksum", damaged},
        {"a later entry declares a byte more than its changed data",
         sim::withGrownEntry(zipped({{"desc_en.json", listing("2.0.0")}, {"voice.bin", "new voice"}}), "voice.bin")},
        {"a later entry says bzip2 over its changed data",
         sim::withBzip2Entry(zipped({{"desc_en.json", listing("2.0.0")},
                                     {"voice.bin", "new voice"},
                                     {"controller.bin", "new controller"}}),
                             "controller.bin")},
        {"the end record counts two fewer entries, the listings last",
         sim::withCountChanged(zipped({{"voice.bin", "new voice"},
                                       {"controller.bin", "new controller"},
                                       {"desc_en.json", listing("2.0.0")},
                                       {"desc.json", listing("2.0.0")}}),
                               -2)},
        {"a later entry would land outside", zipped({{"desc_en.json", listing("2.0.0")}, {"../voice.bin", ""}})},
        {"no zip archive", "no archive"},
    };
    serve("catalogue.json", std::regex_replace(Catalogue, std::regex(R"(1\.10\.0)"), "2.0.0"));
    for (const auto& [trouble, archive] : archives) {
        SCOPED_TRACE(trouble);
        serve("upload/a/b/c/desc.zip", archive);
        checkDescription("1.9.0");
        EXPECT_EQ(files::read(folder + "sensor/desc_en.json"), listing("1.0.0"));
        EXPECT_EQ(files::read(folder + "sensor/voice.bin"), "old voice");
        EXPECT_EQ(everythingIn(folder), installed) << "neither the archive nor its unpacking stays";
        EXPECT_EQ(Settings::getInstance()->getString("versionNum"), "1.10.0");

        // Without an answer, the listing on disk is what is offered.
        config().deleteFirmAllMember();
        server.setFault({Kind::Fail, 500, "check_update"});
        checkDescription("1.9.0");
        EXPECT_EQ(config().selectVersionNameByID("2"), "1.0.0");
        server.setFault({});
    }
}

TEST_F(ServerClient, WhatARunKilledWhileItUnpacksADescriptionLeftGoesAtTheNextStart)
{
    ASSERT_TRUE(files::createFolder(folder + "sensor"));
    ASSERT_TRUE(files::writeAtomically(folder + "sensor/desc_en.json", "old listing"));
    ASSERT_TRUE(files::writeAtomically(folder + "sensor/voice.bin", "old voice"));
    writeZip(folder + "desc.zip", {{"desc_en.json", "new listing"}, {"voice.bin", std::string(1 << 16, 'v')}}, true);
    serve("upload/a/b/c/desc.zip", files::read(folder + "desc.zip").value_or(""));
    const std::vector<std::string> before = everythingIn(folder);

    // A run of its own, which the system kills midway through the firmware file.
    const int status = runToEnd(TUMBIX_DESCRIPTION_CHECK, {folder + "../content", folder, "4096"});
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the run was not killed: " << status;
    ASSERT_THAT(everythingIn(folder), Contains(HasSubstr(".writing-"))) << "the run left nothing";

    files::removeLeftovers(folder);
    EXPECT_EQ(everythingIn(folder), before);
    EXPECT_THAT(files::read(folder + "sensor/desc_en.json"), Optional(std::string("old listing")));
    EXPECT_THAT(files::read(folder + "sensor/voice.bin"), Optional(std::string("old voice")));
}

/// The files below the folder, each with its bytes.
std::map<std::string, std::string> contentsOf(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    for (const std::string& path : everythingIn(folder))
        contents[path] = files::read(folder + path).value_or("(a folder)");
    return contents;
}

TEST_F(ServerClient, ARunKilledWhileADescriptionGoesInPlaceLeavesTheOldSetOrTheNew)
{
    // Many files and entries, so that a kill at the first change in the folder comes while the others are still to
    // be carried over or to go in.
    std::map<std::string, std::string> old = {{"desc_en.json", "old listing"}, {"voice.bin", "old voice"}};
    for (int kept = 0; kept < 400; ++kept)
        old[formatText("kept%03d.bin", kept)] = "not in the archive";
    std::vector<std::pair<std::string, std::string>> entries = {{"desc_en.json", "new listing"}};
    for (int part = 0; part < 400; ++part)
        entries.emplace_back(formatText("part%03d.bin", part), formatText("part %d", part));
    entries.emplace_back("voice.bin", "new voice");
    auto whole = old;
    for (const auto& [name, content] : entries)
        whole[name] = content;
    writeZip(folder + "../desc.zip", entries, true);
    serve("upload/a/b/c/desc.zip", files::read(folder + "../desc.zip").value_or(""));

    // Killed at the first change that the system tells, of a name in the folder or of the folder's own, or at its
    // first reading, as the run carries over what the archive does not replace. The run goes on for a moment after.
    const std::pair<const char*, uint32_t> watches[] = {
        {"as a name in it changes", IN_CREATE | IN_DELETE | IN_MOVE},
        {"as it is read, too", IN_CREATE | IN_DELETE | IN_MOVE | IN_OPEN},
    };
    for (const auto& [moment, mask] : watches) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(files::remove(folder + "sensor") && files::remove(folder + "desc.zip"));
        for (const auto& [name, content] : old)
            ASSERT_TRUE(files::createFolder(folder + "sensor") &&
                        files::writeAtomically(folder + "sensor/" + name, content));
        std::vector<std::string> allowed = everythingIn(folder);
        allowed.emplace_back("desc.zip");
        const int status = runKilledAtAChange(folder + "sensor/", TUMBIX_DESCRIPTION_CHECK,
                                              {folder + "../content", folder, "1000000000"}, mask);
        ASSERT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                    (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << status;

        files::removeLeftovers(folder);
        const std::map<std::string, std::string> now = contentsOf(folder + "sensor/");
        std::map<std::string, int> entriesFound;
        for (const auto& [name, content] : entries) {
            const auto file = now.find(name);
            ++entriesFound[file == now.end() ? "missing" : file->second == content ? "new" : "old"];
        }
        EXPECT_TRUE(now == old || now == whole) << PrintToString(entriesFound);
        std::vector<std::string> left = everythingIn(folder);
        std::erase_if(left, [](const std::string& path) { return path.starts_with("sensor/"); });
        EXPECT_THAT(left, IsSubsetOf(allowed)) << "only what was there, and perhaps the archive";
    }
}

TEST_F(ServerClient, ARunKilledWhileADescriptionGoesInOneAtATimeLeavesEachFileOldOrNew)
{
    // The folder is a link, which takes the entries one at a time. The old firmware file is large, so that the system
    // takes a while to free it once its name is gone or replaced, and the kill at that change comes before the next.
    const std::string elsewhere = folder + "../elsewhere/";
    const std::map<std::string, std::string> old = {{"desc_en.json", "old listing"},
                                                    {"voice.bin", std::string(16 << 20, 'o')}};
    const std::vector<std::pair<std::string, std::string>> entries = {{"desc_en.json", "new listing"},
                                                                      {"voice.bin", "new voice"}};
    for (const auto& [name, content] : old)
        ASSERT_TRUE(files::createFolder(elsewhere) && files::writeAtomically(elsewhere + name, content));
    std::filesystem::create_directory_symlink(elsewhere, folder + "sensor");
    writeZip(folder + "../desc.zip", entries, true);
    serve("upload/a/b/c/desc.zip", files::read(folder + "../desc.zip").value_or(""));

    const int status =
        runKilledAtAChange(folder + "sensor/", TUMBIX_DESCRIPTION_CHECK, {folder + "../content", folder, "1000000000"},
                           IN_DELETE | IN_MOVE, "voice.bin");
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    files::removeLeftovers(folder);
    for (const auto& [name, content] : entries) {
        const std::optional<std::string> now = files::read(elsewhere + name);
        EXPECT_TRUE(now == content || now == old.at(name)) << name << " is neither old nor new";
    }
}

TEST_F(ServerClient, SkinsAndThumbnailsStayInTheirFolders)
{
    struct Chooser : SkinDownloadListener {
        void barSetPercent(const std::string& id, float percent) override { last = formatText("%s %g", id, percent); }
        void deleteSkinbyId(const std::string& id) override { last = id + " gone"; }
        std::string last;
    } chooser;
    client().setSkinChoose(&chooser);
    const auto download = [&](const std::string& id, const std::string& path) {
        client().downSkinZip({.id = id, .downAddress = server.url() + path});
        settle();
        return std::exchange(chooser.last, "");
    };
    EXPECT_EQ(download("7", "/upload/kit.png"), "7 100");
    EXPECT_EQ(files::read(folder + "7"), Picture);
    EXPECT_EQ(download("8", "/upload/none"), "8 gone");
    EXPECT_EQ(download("../9", "/upload/kit.png"), "");

    files::createFolder(folder + "icon/Thumbnail");
    for (const char* tag : {"42", "/../../escaped"})
        NetRequest::onHttpManagerRequestCompleted1({.succeeded = true, .body = Picture, .tag = tag});
    // One cut short, by a server that ends its answers by closing the connection, leaves the whole one.
    NetRequest::onHttpManagerRequestCompleted1({.succeeded = true, .body = Picture.substr(0, 40), .tag = "42"});
    EXPECT_EQ(files::read(folder + "icon/Thumbnail42"), Picture);
    EXPECT_FALSE(files::exists(folder + "escaped"));
}

} // namespace
} // namespace tumbix
