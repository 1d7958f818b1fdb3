#include "Core/Text.h"
#include "Scene/Sprite.h"
#include "Services/Settings.h"
#include "Support/StageTest.h"

#include <filesystem>

namespace tumbix {
namespace {

using Files = StageTest;

TEST_F(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse)
{
    using enum files::WriteStep;
    const std::string path = files::writableFolder() + "work";
    ASSERT_TRUE(files::writeAtomically(path, "old"));
    for (const files::WriteStep step : {Create, Write, Sync, Close, Rename}) {
        files::failWritesAt(step);
        EXPECT_FALSE(files::writeAtomically(path, "new"));
        EXPECT_EQ(files::read(path), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files::writableFolder()), {}), 1);
    }
}

TEST_F(Files, OnlyANameThatStaysInItsFolderIsPlain)
{
    for (const char* name : {"a.bin", "我的 程序", "..a"})
        EXPECT_TRUE(files::isPlainName(name)) << name;
    for (const char* name : {"", ".", "..", "a/b", "../a", "a\\b", "a\n"})
        EXPECT_FALSE(files::isPlainName(name)) << name;
}

TEST_F(Files, SettingsSurviveAndADamagedFileCountsAsEmpty)
{
    const std::string text = R"({"a":"<&>"} 中)";
    Settings::getInstance()->setString("key", text);
    EXPECT_EQ(Settings().getString("key"), text);
    files::writeAtomically(files::writableFolder() + "settings.xml", "<settings><set");
    EXPECT_EQ(Settings().getInt("key", 7), 7);
}

TEST_F(Files, APictureOutsideTheResourcesMeasuresAUnitAPixel)
{
    const std::string builtIn = "skin001/Texture/Common/ok.png";
    const std::string copy = files::writableFolder() + "ok.png";
    files::writeAtomically(copy, files::read(builtIn).value_or(""));
    EXPECT_EQ(make<Sprite>(builtIn)->size(), (Size{220, 72}));
    EXPECT_EQ(make<Sprite>(copy)->size(), (Size{440, 144}));
    files::writeAtomically(copy + "2", "\x89PNG");
    EXPECT_EQ(make<Sprite>(copy + "2")->size(), Size());
}

TEST(Numbers, AreReadFromTheStartOfATextAndNeverOverflow)
{
    const std::pair<const char*, double> cases[] = {
        {" -1.5s", -1.5}, {"+2e2", 200}, {".5", 0.5},   {"", 0},    {"nan", 0},
        {"-inf", 0},      {"--1", 0},    {"1e-999", 0}, {"1,5", 1}, {"1e999", std::numeric_limits<double>::max()}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseNumber(text), value) << text;
    EXPECT_EQ(parseInteger("-99999999999"), INT32_MIN);
    EXPECT_EQ(parseInteger("12e3"), 12);
    for (const auto& [text, value] : {std::pair{"1aF0x", 0x1AF0U}, {"-1", 0U}, {"100000000", 0U}})
        EXPECT_EQ(parseHexNumber(text), value) << text;
}

} // namespace
} // namespace tumbix
