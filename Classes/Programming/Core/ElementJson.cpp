/*
 * Saves one block as a rapidjson object and fills a block from such an object. Links to neighbours
 * and branches are written as block numbers, so the numbering must be done before saving. Blocks
 * on inputs and in the condition slot have no link of this kind and are written whole, nested in
 * their owner. Loading restores values, dropped blocks and the condition, and leaves the numbered
 * links alone.
 */
#include "Programming/Core/ElementBase.h"

#include "AppShell/Constants.h"
#include "AppShell/GlobalFunction.h"

namespace tumbix {
namespace {

using rapidjson::Value;

/// Adds the members of a block's object; those that would be empty are left out.
struct ObjectWriter {
    JsonAllocator& allocator;
    Value object{rapidjson::kObjectType};

    void link(const char* key, const ElementBase* block)
    {
        // StringRef keeps the pointer and does not copy the characters, so the key must outlive
        // the document.
        if (block)
            object.AddMember(rapidjson::StringRef(key), block->getCurIndex(), allocator);
    }

    void nested(std::string_view key, const ElementBase* block)
    {
        if (block)
            GlobalFunction::addMemberToObject(object, key, block->getRapidjson(allocator), allocator);
    }

    void map(const char* key, ObjectWriter members)
    {
        // AddMember takes over the value it is given and leaves a null behind, which is why the
        // writer comes in by value.
        if (!members.object.ObjectEmpty())
            object.AddMember(rapidjson::StringRef(key), members.object, allocator);
    }

    void values(const char* key, const ElementBase::Inputs& inputs)
    {
        ObjectWriter members{allocator};
        for (const auto& [name, input] : inputs)
            GlobalFunction::addMemberToObject(members.object, name, std::string_view(input->data->dataValue),
                                              allocator);
        map(key, std::move(members));
    }
};

void readValues(JsonView values, const ElementBase::Inputs& inputs)
{
    // The block's own inputs drive the loop, so a key in the file that the block does not have is
    // ignored.
    for (const auto& [key, input] : inputs)
        values[key].read(input->data->dataValue);
}

} // namespace

Value ElementBase::getRapidjson(JsonAllocator& allocator) const
{
    ObjectWriter writer{allocator};
    GlobalFunction::addMemberToObject(writer.object, TypeNameKey, std::string_view(elementType_), allocator);
    writer.link(NextEKey, nextElement_);
    writer.link(ProEKey, proElement_);
    writer.link(ProCE1Key, getProCenterElement1());
    writer.link(ProCE2Key, getProCenterElement2());
    writer.values(DefaultMapKey, mapDefaulNode_);
    writer.values(SelfMapKey, mapSelfNode_);

    // Gathered in an object of its own, so that a block with nothing dropped on it gets no such
    // member.
    ObjectWriter dropped{allocator};
    for (const auto& [key, input] : mapDefaulNode_)
        dropped.nested(key, input->dropped);
    writer.map(ChangeMapKey, std::move(dropped));

    writer.link(CenterE1Key, getCenterElement1());
    writer.link(CenterE2Key, getCenterElement2());
    writer.nested(DefaultCKey, defaultConElement_);
    writer.nested(ChangeCKey, conditionElement_);
    // A member of a local is not moved implicitly, and a rapidjson Value cannot be copied.
    return std::move(writer.object);
}

void ElementBase::initRapidjson(JsonView object)
{
    readValues(object[DefaultMapKey], mapDefaulNode_);
    readValues(object[SelfMapKey], mapSelfNode_);
    refreshData();

    // No variable may lie on a hidden partner, where nobody could see or remove it.
    const JsonView dropped = isPartner_ ? JsonView() : object[ChangeMapKey];
    for (const auto& [key, input] : mapDefaulNode_) {
        // A type that the input does not accept is never created, and the input keeps its plain
        // value.
        if (input->data->mapDropType.contains(dropped[key][TypeNameKey].text().value_or("")))
            putIntoInput(*input, *createFromJson(dropped[key]));
    }

    // Without a default condition the block has no slot to fill.
    if (!defaultConElement_)
        return;
    defaultConElement_->initRapidjson(object[DefaultCKey]);
    // With no condition block in the file, the default one stays in the slot.
    if (posTypeOf(object[ChangeCKey][TypeNameKey].text().value_or("")) == PosCondition)
        putIntoSlot(*createFromJson(object[ChangeCKey]));
}

} // namespace tumbix
