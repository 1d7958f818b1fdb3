/*
 * Splits text, decodes UTF-8, lists folders and adds JSON members. The functions share no state;
 * results go into the caller's containers or come back as return values.
 */
#include "AppShell/GlobalFunction.h"

#include "Core/Log.h"
#include "Services/Files.h"

namespace tumbix {

void GlobalFunction::split(const std::string& text, const std::string& separator, std::vector<std::string>* pieces)
{
    size_t start = 0;
    // With an empty separator nothing is searched and the whole text is one piece. Splitting
    // "a,b," at "," gives "a", "b" and an empty last piece.
    for (size_t end = 0; !separator.empty() && (end = text.find(separator, start)) != std::string::npos;
         start = end + 1)
        pieces->push_back(text.substr(start, end - start));
    pieces->push_back(text.substr(start));
}

std::wstring GlobalFunction::CharChangeToWchar(std::string_view utf8)
{
    const std::u32string characters = decodeUtf8(utf8);
    return {characters.begin(), characters.end()};
}

void GlobalFunction::getFiles(const std::string& folder, std::vector<std::string>& names)
{
    if (!files::isFolder(folder))
        return;
    const auto found = files::list(folder);
    if (!found) {
        logError("Open dir error...: %s", folder);
        return;
    }
    names.insert(names.end(), found->begin(), found->end());
    // Names that were already in the caller's list are sorted along with the new ones.
    std::ranges::sort(names);
}

std::string GlobalFunction::getFileName(const std::string& path, std::string& extension)
{
    extension.clear();
    return path;
}

rapidjson::Value& GlobalFunction::addMemberToObject(rapidjson::Value& object, std::string_view key,
                                                    rapidjson::Value& value, JsonAllocator& allocator)
{
    // The key is copied into the allocator, but the value is moved: RapidJSON leaves the caller's
    // value null.
    return object.AddMember(jsonText(key, allocator), value, allocator);
}

} // namespace tumbix
