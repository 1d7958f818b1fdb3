#include "Support/ServerTest.h"

#include "Services/HttpClient.h"

namespace tumbix {
namespace {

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
