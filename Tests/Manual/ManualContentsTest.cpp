/*
 * Checks how the files in a manual's folder become its list of pages and its list of chapters, and
 * when built-in contents stand in for a missing contents file.
 */
#include "Manual/ManualContents.h"

#include "Services/Files.h"
#include "Support/AppTest.h"

namespace tumbix {
namespace {

using testing::ElementsAre;

class ManualContents : public AppTest {
protected:
    static std::string makeFolder(const std::string& key)
    {
        std::string folder = files::writableFolder() + key + "/";
        files::createFolder(folder);
        return folder;
    }

    std::optional<std::vector<Chapter>> read(const std::string& contents) const
    {
        files::writeAtomically(folder + "manualDirector.json", contents);
        return readChapters(folder, LangEn);
    }

    const std::string folder = makeFolder("manual_1");
};

TEST_F(ManualContents, PagesComeInTheirOrderWithGaps)
{
    for (const char* name : {"Bottom_000.png", "513.png", "512.png", "002.png", "000.png", "Cover_001.png"})
        files::writeAtomically(folder + name, "");
    // 000.png and 513.png are left out: 512 is the last number that counts as a page.
    EXPECT_THAT(listPages(folder), ElementsAre(folder + "Cover_001.png", folder + "002.png", folder + "512.png",
                                               folder + "Bottom_000.png"));
}

TEST_F(ManualContents, BadEntriesAreSkippedAndPicturesStayInTheFolder)
{
    // Of the seven entries, four are skipped: the bare 7, the one without a picture, and those
    // whose page or name has the wrong type. A picture outside the folder costs only the picture,
    // not the chapter.
    EXPECT_THAT(read(R"({"name":"n","totalSubDir":99,"subDirect":[
        {"page":3,"groupName":"中","groupEnName":"English","picture":"a.png"}, 7, {"page":1},
        {"page":"2","picture":"a.png"}, {"groupName":5,"picture":"a.png"},
        {"groupName":"中","picture":"../a.png"}, {"page":-1,"picture":"/etc/a.png"}]})")
                    .value(),
                ElementsAre(Chapter{folder + "a.png", "English", 3}, Chapter{"", "中", 0}, Chapter{"", "", -1}));
    EXPECT_EQ(read(R"({"name":"n","totalSubDir":1,"subDirect":[{"picture":"a"},{"picture":"b"}]})").value().size(), 1U);
    // The folder is manual_1, yet a file that is there and unusable does not bring up the built-in
    // contents.
    for (const char* unusable :
         {"", "[]", R"({"totalSubDir":0,"subDirect":[]})", R"({"name":"n","totalSubDir":1,"subDirect":{}})"})
        EXPECT_FALSE(read(unusable)) << unusable;
}

TEST_F(ManualContents, OnlyManualsOneAndTwoHaveBuiltInContents)
{
    for (const char* key : {"manual_1", "manual_2"})
        EXPECT_TRUE(files::exists(readChapters(makeFolder(key), LangEn).value().at(0).picture)) << key;
    // Each name contains that of a manual with built-in contents, so a match by prefix or by part
    // would wrongly accept it.
    for (const char* key : {"manual_12", "manual_21", "manual_1/manual_3"})
        EXPECT_FALSE(readChapters(makeFolder(key), LangEn)) << key;
}

} // namespace
} // namespace tumbix
