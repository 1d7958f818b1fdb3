#include "Support/ServerTest.h"

#include "Services/HttpClient.h"

#include <minizip/unzip.h>

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalServer : public ServerTest {
protected:
    HttpResponse ask(HttpMethod method, const std::string& target, const std::string& form = {})
    {
        HttpResponse answer;
        HttpClient::getInstance()->send({method, server.url() + target, form},
                                        [&](const HttpResponse& response) { answer = response; });
        settle();
        return answer;
    }
};

TEST_F(LocalServer, AnswersOnlyWhatIsSigned)
{
    serve("catalogue.json", R"({"kits":[{"suit_id":"1","manuals":[]}]})");
    const auto kits = [this](const std::string& signature) {
        return ask(HttpMethod::Post, "", "con=TrundorManual&act=get_suit" + signature).body;
    };
    // The digest of "TrundorManualget_suit1700000000TESTING".
    const std::string code = "&auth_code=524c4312ce75f2076b247e34433bbac4";
    EXPECT_THAT(kits("&time=1700000000" + code), HasSubstr(R"("total":1,"result":[{"suit_id":"1"}])"));
    for (const std::string& signature : {"&time=1700000001" + code, std::string("&time=1700000000"), std::string()})
        EXPECT_EQ(kits(signature), R"({"error":1,"msg":"bad auth_code"})");
}

TEST_F(LocalServer, ServesPagesByLanguageAndNothingOutsideItsFolders)
{
    serve("pages/terms.en.html", "English");
    serve("pages/terms.ch.html", "Chinese");
    serve("upload/a", "a");
    serve("private", "secret");
    EXPECT_EQ(ask(HttpMethod::Get, "/TrundorVersion/terms?language=ch").body, "Chinese");
    EXPECT_EQ(ask(HttpMethod::Get, "/TrundorVersion/terms?language=de").body, "English");
    for (const std::string& target : {std::string("/private"), std::string("/upload/%2e%2e%2fprivate"),
                                      "/upload/" + std::filesystem::canonical(folder + "../content/private").string()})
        EXPECT_EQ(ask(HttpMethod::Get, target).status, HttpResponse::NotFound) << target;
}

TEST_F(LocalServer, AnEscapeIsAWholeArchiveWhoseSecondEntryLeavesItsFolder)
{
    serve("upload/kit.zip", "a kit");
    server.setFault({.kind = sim::Fault::Kind::Escape, .match = ".zip"});
    const std::string path = folder + "escape.zip";
    files::writeAtomically(path, ask(HttpMethod::Get, "/upload/kit.zip").body);

    // Name, content, compression method, and whether the checksum holds.
    using Entry = std::tuple<std::string, std::string, unsigned long, bool>;
    std::vector<Entry> entries;
    unzFile archive = unzOpen(path.c_str());
    ASSERT_TRUE(archive);
    for (int step = unzGoToFirstFile(archive); step == UNZ_OK; step = unzGoToNextFile(archive)) {
        unz_file_info info{};
        std::array<char, 64> name{};
        unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        std::string content(info.uncompressed_size, '\0');
        const bool read = unzOpenCurrentFile(archive) == UNZ_OK &&
                          unzReadCurrentFile(archive, content.data(), static_cast<unsigned>(content.size())) ==
                              static_cast<int>(content.size());
        entries.emplace_back(name.data(), content, info.compression_method,
                             unzCloseCurrentFile(archive) == UNZ_OK && read);
    }
    unzClose(archive);
    EXPECT_THAT(entries, ElementsAre(Entry{"thumbnail.png", "a thumbnail", 0, true},
                                     Entry{"../../evil.txt", "written outside", 0, true}));
}

TEST(ServerFault, IsReadFromWords)
{
    using Words = std::vector<std::string>;
    const auto cut = sim::parseFault(Words{"cut", "12.5", ".zip"});
    ASSERT_TRUE(cut);
    EXPECT_EQ(std::tie(cut->kind, cut->amount, cut->match), std::tuple(sim::Fault::Kind::Cut, 12.5, ".zip"));
    for (const Words& words : {Words{}, {"cut"}, {"cut", "nan"}, {"fail", "200"}, {"hang", "a", "b"}, {"explode"}})
        EXPECT_FALSE(sim::parseFault(words)) << testing::PrintToString(words);
}

} // namespace
} // namespace tumbix
