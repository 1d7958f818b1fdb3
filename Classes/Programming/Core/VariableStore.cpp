/*
 * Gives each variable name a code and keeps the user's names in a JSON file. `local_` holds the
 * built-in and user names and is loaded on first use; `temporary_` takes other names met during a
 * compile and numbers them after those. Adding or removing a user name renumbers `local_`, so
 * codes handed out earlier no longer hold, and `clearMapTemVar` has to run before names are coded
 * again.
 */
#include "Programming/Core/VariableStore.h"

#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

constexpr int BuiltInCount = 14;
constexpr char NameKey[] = "name";

std::string folder()
{
    return files::writableFolder() + "programmingVar/";
}

std::string path()
{
    return folder() + "Variable.json";
}

std::vector<std::string> readNames()
{
    const auto text = files::read(path());
    if (!text)
        return {};
    logDebug("data = %s", *text);
    const JsonDocument document(*text);
    if (!document.exists())
        logDebug("Json parse error");
    std::vector<std::string> names;
    for (const JsonView item : document.items()) {
        if (const auto name = item[NameKey].text())
            names.push_back(*name);
    }
    return names;
}

} // namespace

const std::map<std::string, int>& VariableStore::getMapLocalVar()
{
    // The built-in names are there after any load, so an empty map means that nothing has been
    // read yet.
    if (local_.empty())
        initLocalVar();
    return local_;
}

void VariableStore::initLocalVar()
{
    number(readNames());
}

void VariableStore::number(const std::vector<std::string>& userNames)
{
    local_.clear();
    for (int code = 0; code < BuiltInCount; ++code)
        local_.emplace(std::string(1, static_cast<char>('A' + code)), code);
    // The size before the insertion is the next free code, 14 for the first user name. A repeated
    // name is ignored and uses up no code, so the codes stay without gaps.
    for (const std::string& name : userNames)
        local_.emplace(name, static_cast<int>(local_.size()));
}

uint8_t VariableStore::getVarValue(const std::string& name)
{
    const auto& local = getMapLocalVar();
    auto found = local.find(name);
    // With 14 built-in and two user names, the first temporary one gets 16.
    if (found == local.end())
        found = temporary_.try_emplace(name, static_cast<int>(local.size() + temporary_.size())).first;
    // Code 256 would be cut to 0, the code of "A". The flag stays set until `clearMapTemVar`, so
    // one check after the compile is enough.
    outOfCodes_ = outOfCodes_ || found->second > UINT8_MAX;
    return static_cast<uint8_t>(found->second);
}

void VariableStore::clearMapTemVar()
{
    temporary_.clear();
    outOfCodes_ = false;
}

std::vector<std::string> VariableStore::userNames()
{
    // The map is sorted by name, so each name is put back by its code: 15 goes to position 1. This
    // relies on codes without gaps.
    std::vector<std::string> names(getMapLocalVar().size() - BuiltInCount);
    for (const auto& [name, code] : local_) {
        if (code >= BuiltInCount)
            names[code - BuiltInCount] = name;
    }
    return names;
}

VariableStore::Change VariableStore::addVariable(const std::string& name)
{
    if (getMapLocalVar().contains(name))
        return Change::Refused;
    std::vector<std::string> names = userNames();
    names.push_back(name);
    return save(names);
}

VariableStore::Change VariableStore::removeVariable(const std::string& name)
{
    std::vector<std::string> names = userNames();
    if (std::erase(names, name) == 0)
        return Change::Refused;
    // Without a file there is nothing to rewrite, and the names are only renumbered in memory.
    if (files::exists(path()))
        return save(names);
    number(names);
    return Change::Done;
}

VariableStore::Change VariableStore::save(const std::vector<std::string>& userNames)
{
    rapidjson::Document document(rapidjson::kArrayType);
    for (const std::string& name : userNames) {
        rapidjson::Value item(rapidjson::kObjectType);
        GlobalFunction::addMemberToObject(item, NameKey, name, document.GetAllocator());
        // rapidjson moves the item into the array, so its member has to be added first.
        document.PushBack(item, document.GetAllocator());
    }
    if (!files::createFolder(folder()) || !files::writeAtomically(path(), writeJson(document)))
        return Change::NotSaved;
    // Renumbering waits until the file is written, so a failure leaves the codes as they were.
    number(userNames);
    return Change::Done;
}

} // namespace tumbix
