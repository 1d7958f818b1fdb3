#include "Core/Text.h"
#include "Scene/Sprite.h"
#include "Services/FolderReplacement.h"
#include "Services/Settings.h"
#include "Support/StageTest.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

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

/// Makes the file, empty.
void makeEmpty(const std::string& path)
{
    ASSERT_TRUE(std::ofstream(path)) << path;
}

TEST_F(Files, TemporaryNamesAreThoseOfOneRunAndWhatAnEndedRunLeftIsRemoved)
{
    const std::string& folder = files::writableFolder();
    const std::string picture = folder + "kits/1.png";
    ASSERT_TRUE(files::createFolder(folder + "kits"));
    files::temporaryBeside(picture);
    // Another run of the app on the same folder, which is killed while it writes beside the same file.
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    const pid_t other = fork();
    if (other == 0) {
        const std::string name = files::temporaryBeside(picture);
        const bool isMade = std::ofstream(name) && write(pipe[1], name.data(), name.size()) == std::ssize(name);
        _exit(isMade ? 0 : 1);
    }
    close(pipe[1]);
    std::string theirs(4096, '\0');
    theirs.resize(std::max<ssize_t>(read(pipe[0], theirs.data(), theirs.size()), 0));
    close(pipe[0]);
    int status = -1;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(files::exists(theirs));

    const std::string ours = files::temporaryBeside(picture);
    EXPECT_NE(ours, theirs);
    makeEmpty(ours);
    // One of a name that an earlier version made, and one of a run that goes on.
    makeEmpty(folder + ".writing-5f3a9c01d2e4b6a7-1");
    const std::string running = formatText("%s.writing-%d-0000cafe-1", folder, static_cast<int>(getppid()));
    makeEmpty(running);
    makeEmpty(folder + "kits/.writing.png");
    // Below the folders of the folder, where a manual's pages are unpacked, none is made, and none is looked for.
    const std::string deep = folder + "kits/manual_1/" + std::filesystem::path(theirs).filename().native();
    ASSERT_TRUE(files::createFolder(folder + "kits/manual_1"));
    makeEmpty(deep);

    files::removeLeftovers(folder);
    EXPECT_FALSE(files::exists(theirs));
    EXPECT_FALSE(files::exists(ours)) << "this run's own, since it is for the start";
    EXPECT_FALSE(files::exists(folder + ".writing-5f3a9c01d2e4b6a7-1"));
    EXPECT_TRUE(files::exists(running));
    EXPECT_TRUE(files::exists(folder + "kits/.writing.png"));
    EXPECT_TRUE(files::exists(deep));
}

TEST(TemporaryNames, DifferInTwoRunsOfOneProcessNumber)
{
    // A run that tells the first name that it makes and then starts its program again in the same process: a later run
    // with the process number of an earlier one, which may have been killed while it wrote.
    const std::string command = formatText("%s %spicture.png 1", TUMBIX_TEMPORARY_NAMES, testing::TempDir());
    FILE* const runs = popen(command.c_str(), "r");
    ASSERT_TRUE(runs) << command;
    std::array<std::array<char, 4096>, 2> lines{};
    for (std::array<char, 4096>& line : lines)
        ASSERT_TRUE(fgets(line.data(), line.size(), runs)) << command;
    ASSERT_EQ(pclose(runs), 0) << command;
    const std::array<std::vector<std::string>, 2> made = {splitText(lines[0].data(), ' '),
                                                          splitText(lines[1].data(), ' ')};
    ASSERT_EQ(made[0].size(), 2U);
    ASSERT_EQ(made[1].size(), 2U);
    ASSERT_EQ(made[0][0], made[1][0]) << "one process";
    EXPECT_NE(made[0][1], made[1][1]);
}

/// The number of a process that has ended, as one that was killed has.
pid_t endedProcess()
{
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    EXPECT_EQ(waitpid(ended, nullptr, 0), ended);
    return ended;
}

TEST_F(Files, WhatAnUnpackingOfAnEndedRunLeftIsRemovedAndOneUnderWayIsNot)
{
    namespace fs = std::filesystem;
    const std::string& folder = files::writableFolder();
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    struct Case {
        std::string path;
        /// Whether all that the folder holds was written long ago, or all but one page, as under way.
        bool isQuiet = false;
        bool stays = false;
    };
    const Case cases[] = {
        {formatText("kits/.writing-%d-1234abcd-1", static_cast<int>(endedProcess())), false, false},
        {formatText("kits/.writing-%d-0000cafe-2", static_cast<int>(getppid())), true, true},
        // Earlier versions unpacked in the manual's folder, under a name that tells no run.
        {"kits/manual_1/.unpacking", true, false},
        {"kits/manual_2/.unpacking", false, true},
    };
    for (const auto& [path, isQuiet, stays] : cases) {
        const std::string unpacking = folder + path;
        ASSERT_TRUE(files::createFolder(unpacking + "/pictures"));
        makeEmpty(unpacking + "/001.png");
        makeEmpty(unpacking + "/pictures/002.png");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(unpacking))
            fs::last_write_time(entry.path(), longAgo);
        fs::last_write_time(unpacking, longAgo);
        if (!isQuiet)
            makeEmpty(unpacking + "/pictures/002.png");
    }
    makeEmpty(folder + "manual_1.zip.tmp");

    files::removeLeftovers(folder);
    for (const auto& [path, isQuiet, stays] : cases)
        EXPECT_EQ(files::exists(folder + path), stays) << path;
    EXPECT_TRUE(files::exists(folder + "kits/manual_1/"));
    EXPECT_TRUE(files::exists(folder + "manual_1.zip.tmp")) << "an interrupted download, as the manual's cell reads it";
}

TEST_F(Files, TheSweepFollowsNoLinkToAFolder)
{
    namespace fs = std::filesystem;
    const fs::path folder = files::writableFolder();
    // Deeper than the sweep looks: what a link leads to may be anywhere, and none of it is the sweep's.
    const fs::path far = folder / "far/out/of/reach";
    const fs::path leftover = far / "pages/.writing-5f3a9c01d2e4b6a7-1";
    const fs::path unpacking = far / ".unpacking";
    ASSERT_TRUE(files::createFolder((far / "pages").native()));
    ASSERT_TRUE(files::createFolder(unpacking.native()));
    makeEmpty(leftover);
    makeEmpty(unpacking / "001.png");
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const fs::path& path : {unpacking / "001.png", unpacking})
        fs::last_write_time(path, longAgo);
    ASSERT_TRUE(files::createFolder((folder / "kits").native()));
    fs::create_directory_symlink(far / "pages", folder / "pages");
    fs::create_directory_symlink(far, folder / "kits/manual_1");

    files::removeLeftovers(folder.native());
    EXPECT_TRUE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(unpacking / "001.png"));
}

/// Takes from this thread, while it lives, the rights by which root reads every folder, so that a folder of mode 000
/// cannot be read under root either, as it cannot by the user of an app.
class WithoutReadingEveryFolder {
public:
    WithoutReadingEveryFolder()
    {
        if (syscall(SYS_capget, &header_, kept_.data()) != 0)
            return;
        std::array<__user_cap_data_struct, 2> lowered = kept_;
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        isLowered_ = syscall(SYS_capset, &header_, lowered.data()) == 0;
    }
    ~WithoutReadingEveryFolder()
    {
        if (isLowered_)
            syscall(SYS_capset, &header_, kept_.data());
    }
    WithoutReadingEveryFolder(const WithoutReadingEveryFolder&) = delete;
    WithoutReadingEveryFolder& operator=(const WithoutReadingEveryFolder&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> kept_{};
    bool isLowered_ = false;
};

TEST_F(Files, AFolderThatCannotBeReadIsPassedOverAndTheRestSwept)
{
    namespace fs = std::filesystem;
    const fs::path folder = files::writableFolder();
    const auto leftoverIn = [&folder](const char* name) { return folder / name / ".writing-5f3a9c01d2e4b6a7-1"; };
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_TRUE(files::createFolder((folder / name).native()));
        makeEmpty(leftoverIn(name));
    }
    // The first folder of the order in which the folder lists its folders, and so the first that a walk meets.
    const auto isFolder = [](const fs::directory_entry& entry) { return entry.is_directory(); };
    const auto first = std::ranges::find_if(fs::directory_iterator(folder), fs::directory_iterator(), isFolder);
    ASSERT_NE(first, fs::directory_iterator());
    const fs::path locked = first->path();
    fs::permissions(locked, fs::perms::none);
    {
        const WithoutReadingEveryFolder asAUser;
        std::error_code error;
        const fs::directory_iterator tried(locked, error);
        ASSERT_TRUE(error) << "the test needs a folder that it cannot read";
        files::removeLeftovers(folder.native());
    }
    fs::permissions(locked, fs::perms::owner_all);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(fs::exists(leftoverIn(name)), folder / name == locked) << name;
}

/// What a folder holds, each path with the bytes of its file, "/" for a folder, or "-> " and what a link names.
std::map<std::string, std::string> contentsOf(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string path = entry->path().lexically_relative(folder).native();
        if (entry->is_symlink())
            contents[path] = "-> " + fs::read_symlink(entry->path()).native();
        else
            contents[path] = entry->is_directory() ? "/" : files::read(entry->path().native()).value_or("?");
    }
    return contents;
}

/// Makes the folder's files and links, as `contentsOf` tells them.
void fill(const std::string& folder, const std::map<std::string, std::string>& contents)
{
    for (const auto& [path, content] : contents) {
        const std::filesystem::path file = folder + path;
        ASSERT_TRUE(files::createFolder(content == "/" ? file.native() : file.parent_path().native()));
        if (content.starts_with("-> ")) {
            std::filesystem::create_symlink(content.substr(3), file);
        } else if (content != "/") {
            ASSERT_TRUE(files::writeAtomically(file.native(), content));
        }
    }
}

TEST_F(Files, AFolderIsReplacedAtOnceByOneThatTakesInWhatElseItHeld)
{
    const std::string folder = files::writableFolder() + "pages/";
    const std::string staged = files::temporaryBeside(files::writableFolder() + "pages") + "/";
    const std::map<std::string, std::string> old = {
        {"001.png", "old page"}, {"both", "/"}, {"both/gone.png", "old"}, {"both/x.png", "old x"}, {"kept.png", "kept"},
        {"link", "-> sub"},      {"sub", "/"},  {"sub/deep", "/"},        {"sub/deep/a.png", "a"},
    };
    const std::map<std::string, std::string> archive = {
        {"001.png", "new page"}, {"002.png", "added"}, {"both", "/"}, {"both/x.png", "new x"}};
    fill(folder, old);
    fill(staged, archive);

    ASSERT_EQ(files::replaceFolder(staged, folder), files::Replacement::Done);
    // A folder of the archive replaces the whole old one of its name.
    const std::map<std::string, std::string> replaced = {
        {"001.png", "new page"}, {"002.png", "added"}, {"both", "/"},     {"both/x.png", "new x"}, {"kept.png", "kept"},
        {"link", "-> sub"},      {"sub", "/"},         {"sub/deep", "/"}, {"sub/deep/a.png", "a"},
    };
    EXPECT_EQ(contentsOf(folder), replaced);
    EXPECT_EQ(contentsOf(staged), old) << "the old folder, for the caller to remove";
    // Carried over as links, not copied.
    EXPECT_EQ(std::filesystem::hard_link_count(folder + "sub/deep/a.png"), 2U);

    // Where there is no folder yet, and where the file system cannot exchange.
    ASSERT_TRUE(files::remove(folder) && files::remove(staged));
    fill(staged, archive);
    ASSERT_EQ(files::replaceFolder(staged, folder), files::Replacement::Done);
    EXPECT_EQ(contentsOf(folder), archive);
    EXPECT_FALSE(files::exists(staged));
    fill(staged, {{"001.png", "newer page"}});
    files::refuseExchanges(true);
    EXPECT_EQ(files::replaceFolder(staged, folder), files::Replacement::CannotExchange);
    files::refuseExchanges(false);
    EXPECT_EQ(contentsOf(folder), archive);

    // A folder that is a link is not exchanged, which would leave the old set where the link led.
    const std::string target = files::writableFolder() + "elsewhere";
    ASSERT_TRUE(files::rename(folder, target));
    std::filesystem::create_directory_symlink(target, folder.substr(0, folder.size() - 1));
    EXPECT_EQ(files::replaceFolder(staged, folder), files::Replacement::FolderIsALink);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.substr(0, folder.size() - 1)));
    EXPECT_EQ(contentsOf(target + "/"), archive);
    // Nor is a file in the folder's place, which no set would hold again.
    const std::string file = files::writableFolder() + "file";
    ASSERT_TRUE(files::writeAtomically(file, "a file"));
    EXPECT_EQ(files::replaceFolder(staged, file), files::Replacement::NotCarriedOver);
    EXPECT_EQ(files::read(file), "a file");
}

TEST(Exchanges, AreMadeOnAndroidOnlyFromTheLevelWhoseCLibraryWrapsThem)
{
    for (const auto& [level, mayExchange] : {std::pair{-1, false}, {21, false}, {29, false}, {30, true}, {35, true}})
        EXPECT_EQ(files::mayExchangeOnAndroid(level), mayExchange) << level;
}

TEST_F(Files, WhatIsMadeRenamedOrRemovedInAFolderWhileItIsReplacedStaysSo)
{
    constexpr int Count = 500;
    const std::string folder = files::writableFolder() + "sensor/";
    fill(folder, {{"desc.json", "listing"}});
    const auto old = [&folder](int file) { return folder + formatText("old%d.bin", file); };
    for (int file = 0; file < Count; ++file)
        std::ofstream(old(file)) << "earlier";
    std::atomic<bool> writing = true;
    std::atomic<int> failed = 0;
    std::atomic<int> replaced = 0;
    std::thread replacer([&] {
        for (; writing; ++replaced) {
            const std::string staged = files::temporaryBeside(files::writableFolder() + "sensor") + "/";
            fill(staged, {{"desc.json", "listing"}});
            failed += files::replaceFolder(staged, folder) != files::Replacement::Done;
            files::remove(staged);
        }
    });
    // As another run of the app on the same folder, or the user, makes files and folders and takes them away, which
    // may then be gone as they are carried over, or as they are walked.
    std::thread otherRun([&] {
        for (int round = 0; writing; ++round) {
            const std::string taken = folder + formatText("gone%d", round % 16);
            std::error_code ignored;
            std::filesystem::create_directories(taken + "/deeper", ignored);
            std::ofstream(taken + "/deeper/a") << "earlier";
            std::filesystem::remove_all(taken, ignored);
            std::ofstream(taken + ".bin") << "earlier";
            std::remove((taken + ".bin").c_str());
        }
    });
    // As downloads end and settings are written, and then the app empties the folder of earlier files, which must not
    // come back with the new set. Each is looked for once all is done, so that one lost to any replacement shows.
    const auto fetched = [&folder](int file) { return folder + formatText("fw%d.bin", file); };
    for (int file = 0; file < Count; ++file) {
        std::FILE* partial = files::openForWriting(fetched(file) + ".tmp");
        const bool made = partial != nullptr && std::fputs("firmware", partial) >= 0 && std::fclose(partial) == 0;
        EXPECT_TRUE(made && files::rename(fetched(file) + ".tmp", fetched(file)) &&
                    files::writeAtomically(fetched(file) + ".json", "about it"))
            << file;
    }
    for (int file = 0; file < Count; ++file)
        EXPECT_TRUE(files::remove(old(file))) << file;
    writing = false;
    replacer.join();
    otherRun.join();
    std::vector<int> lost;
    std::vector<int> undone;
    for (int file = 0; file < Count; ++file) {
        if (files::read(fetched(file)) != "firmware" || files::read(fetched(file) + ".json") != "about it" ||
            files::exists(fetched(file) + ".tmp"))
            lost.push_back(file);
        if (files::exists(old(file)))
            undone.push_back(file);
    }
    EXPECT_THAT(lost, testing::IsEmpty()) << "made or renamed, and lost";
    EXPECT_THAT(undone, testing::IsEmpty()) << "removed, and back";
    EXPECT_EQ(failed, 0) << "of " << replaced
                         << " replacements, what went from the folder as it was carried over failed these";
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
