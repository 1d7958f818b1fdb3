/*
 * Finds out from a manual's folder which page files it has and what its table of contents says.
 * Pages are found by trying fixed name patterns, and their order in the result is the page index
 * that the viewer uses. Contents come from the folder's own JSON file or, failing that, from one
 * shipped for two particular folders.
 */
#include "Manual/ManualContents.h"

#include "AppShell/Json.h"
#include "Core/Log.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

struct PageGroup {
    const char* format = nullptr;
    int first = 0;
    int last = 0;
};

// The order of the groups is the order of the pages. Numbers without a file are skipped and leave
// no gap: after two covers, 001.png has index 2.
constexpr std::array<PageGroup, 3> PageGroups{
    {{"%sCover_%03d.png", 0, 15}, {"%s%03d.png", 1, 512}, {"%sBottom_%03d.png", 0, 15}}};

/// By `eLanguageType`. The first also stands in for any that is absent.
constexpr std::array NameKeys{"groupName",   "groupEnName", "groupGeName", "groupFrName",
                              "groupItName", "groupRuName", "groupSpName"};

std::optional<std::string> readBuiltInContents(const std::string& folder)
{
    if (folder.ends_with("/manual_1/"))
        return files::read("manualDirector_1.json");
    if (folder.ends_with("/manual_2/"))
        return files::read("manualDirector_2.json");
    return std::nullopt;
}

std::optional<Chapter> readChapter(const JsonView& entry, const std::string& pictureFolder, eLanguageType language)
{
    Chapter chapter;
    // An absent key is fine and keeps the field as it was; a key whose value cannot be read costs
    // the whole chapter.
    const auto readIfPresent = [&](const char* key, auto& field) {
        return !entry[key].exists() || entry[key].read(field);
    };
    const auto picture = entry["picture"].text();
    // The first name key is read before the language's own, which overwrites it when present.
    if (!picture || !readIfPresent("page", chapter.page) || !readIfPresent(NameKeys.front(), chapter.name) ||
        !readIfPresent(NameKeys.at(language), chapter.name))
        return std::nullopt;
    // A path that fails this check leaves the picture empty, but the chapter stays in the list.
    if (files::staysInside(*picture) && picture->find("..") == std::string::npos)
        chapter.picture = pictureFolder + *picture;
    return chapter;
}

} // namespace

std::vector<std::string> listPages(const std::string& folder)
{
    std::vector<std::string> pages;
    for (const PageGroup& group : PageGroups) {
        for (int number = group.first; number <= group.last; ++number) {
            if (std::string path = formatText(group.format, folder, number); files::exists(path))
                pages.push_back(std::move(path));
        }
    }
    return pages;
}

std::optional<std::vector<Chapter>> readChapters(const std::string& folder, eLanguageType language)
{
    const auto own = files::read(folder + "manualDirector.json");
    const JsonDocument contents(own ? *own : readBuiltInContents(folder).value_or(""));
    if (!contents.exists())
        logDebug("JSON Parse error");
    const auto count = contents["totalSubDir"].integer();
    const auto name = contents["name"].text();
    if (!count || !contents["subDirect"].isArray() || !name)
        return std::nullopt;

    std::vector<JsonView> entries = contents["subDirect"].items();
    // The stated count can shorten the list but not lengthen it: 12 entries with a count of 10
    // give 10. A negative count becomes 0 before it is turned into a size_t, where it would be
    // huge.
    entries.resize(std::min<size_t>(entries.size(), std::max(*count, 0)));
    std::vector<Chapter> chapters;
    for (const JsonView& entry : entries) {
        // Pictures are looked for beside the contents file if the folder has its own, otherwise
        // under the name given in the contents. An unreadable chapter is dropped and the others
        // stay.
        if (auto chapter = readChapter(entry, own ? folder : *name + "/", language))
            chapters.push_back(std::move(*chapter));
    }
    return chapters;
}

} // namespace tumbix
