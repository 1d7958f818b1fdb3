#include "DataExchange/Http/Md5.h"
#include "DataExchange/Http/WqZipArchive.h"
#include "Support/ServerTest.h"
#include "Support/Zip.h"

#include <sys/stat.h>

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Md5, GivesTheDigestsOfTheRfc)
{
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(lutil_md5_data(text), digest) << text;
}

class ZipArchive : public ServerTest {
protected:
    bool unpack() const
    {
        WqZipArchive archive;
        return archive.unzipOpenFile(zip) && archive.unzipFileToAndOverWrite(out, false);
    }

    const std::string zip = folder + "a.zip";
    const std::string out = folder + "out/";
};

TEST_F(ZipArchive, ReplacesFilesAndMakesFoldersUnderTheUsualMask)
{
    const mode_t before = umask(022);
    writeZip(zip, {{"a.txt", "the first, longer text"}});
    EXPECT_TRUE(unpack());
    writeZip(zip, {{"a.txt", "new"}, {"empty/", ""}, {"sub/deep/b", std::string(10'000, 'b')}});
    EXPECT_TRUE(unpack());
    umask(before);

    EXPECT_THAT(files::list(out), Optional(ElementsAre("a.txt", "empty", "sub")));
    EXPECT_EQ(files::read(out + "a.txt"), "new");
    EXPECT_EQ(files::read(out + "sub/deep/b"), std::string(10'000, 'b'));
    EXPECT_EQ(std::filesystem::status(out).permissions(), std::filesystem::perms(0755));
}

TEST_F(ZipArchive, RefusesNamesThatLeaveTheFolder)
{
    for (const std::string& name :
         {std::string("../x"), std::string("a/../../x"), std::string("..\\x"), folder + "x"}) {
        writeZip(zip, {{name, "evil"}, {"good", "good"}});
        EXPECT_FALSE(unpack()) << name;
        EXPECT_THAT(*files::list(folder), ElementsAre("a.zip", "out"));
        EXPECT_THAT(*files::list(out), ElementsAre("good"));
    }
}

TEST_F(ZipArchive, FailsOnAnythingNotWrittenWhole)
{
    EXPECT_FALSE(WqZipArchive().unzipFileToAndOverWrite(out));

    writeZip(zip, {{"damaged", "payload"}});
    std::string bytes = files::read(zip).value_or("");
    bytes[bytes.find("payload")] = 'P';
    files::writeAtomically(zip, bytes);
    EXPECT_FALSE(unpack());
    EXPECT_FALSE(files::exists(out + "damaged"));

    writeZip(zip, {{"taken/", ""}, {"taken", "a folder is in the way"}});
    EXPECT_FALSE(unpack());
}

} // namespace
} // namespace tumbix
