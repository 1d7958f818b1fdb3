/*
 * Answers one signed form request with JSON drawn from a catalogue. `answerForm` makes a `Call`,
 * which checks the signature, finds the handler by `con` and `act`, parses the catalogue and lets
 * the handler move the wanted pieces into the answer. The outcome is added last as `error` and
 * `msg`, so failures are answered in JSON too.
 */
#include "Server/Api.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>

namespace sim {
namespace {

using rapidjson::Value;

enum class Error { None, BadSignature, UnknownAction, NotFound, BadCatalogue };
// Indexed by `Error`, whose number is also sent: a new error needs its message at the same
// position.
constexpr std::array Messages{"ok", "bad auth_code", "unknown con or act", "not found", "unreadable catalogue"};

std::string md5Hex(const std::string& text)
{
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    std::string hex;
    // Two lower-case digits per byte, the high half first: 167 becomes "a7".
    for (const unsigned char byte : digest)
        hex += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
    return hex;
}

// A null or non-object parent gives null as well, so lookups can be nested without a test between
// them.
Value* member(Value* object, const char* name)
{
    return object && object->IsObject() && object->HasMember(name) ? &(*object)[name] : nullptr;
}

std::string textOf(Value& object, const char* name)
{
    const Value* value = member(&object, name);
    return value && value->IsString() ? value->GetString() : "";
}

/// One request. It has a catalogue of its own, and moves the answer's pieces out of it.
class Call {
public:
    Call(const Form& form, const ApiContext& context) : form_(form), context_(context) {}

    std::string answer()
    {
        const Error error = dispatch();
        answer_.AddMember("error", static_cast<int>(error), allocator());
        // `StringRef` stores the pointer without copying, which suits these literals but would not
        // suit a temporary string.
        answer_.AddMember("msg", rapidjson::StringRef(Messages.at(static_cast<size_t>(error))), allocator());
        rapidjson::StringBuffer text;
        rapidjson::Writer writer(text);
        answer_.Accept(writer);
        return text.GetString();
    }

private:
    Error dispatch()
    {
        static const std::map<std::string, Error (Call::*)()> actions{
            {"TrundorManual/get_suit", &Call::kits},
            {"TrundorManual/get_manual", &Call::manuals},
            {"EducationVersion/edu_allsensor", &Call::sensors},
            {"EducationVersion/edu_sensor_update", &Call::sensorOffer},
            {"EducationVersion/check_update", &Call::controllerOffers},
            {"Firmupgrade/check_update", &Call::controllerOffers},
            {"Firmware/check_update", &Call::description},
            {"Sensorupgrade/check_update", &Call::acknowledge},
            {"AliasInfo/getBluetoothInfo", &Call::acknowledge},
            {"Statistics/statisticsData", &Call::acknowledge},
            {"HolluxUser/updateTime", &Call::acknowledge},
            {"ProgramHall/downLoadProgram", &Call::acknowledge},
        };
        if (!isSigned())
            return Error::BadSignature;
        const auto action = actions.find(field("con") + "/" + field("act"));
        if (action == actions.end())
            return Error::UnknownAction;
        // The iterative parser keeps its stack on the heap, so deep nesting cannot exhaust the
        // call stack. The parse comes after the cheaper tests, and even an action that is merely
        // acknowledged needs a readable catalogue.
        if (catalogue_.Parse<rapidjson::kParseIterativeFlag>(context_.catalogue.c_str()).HasParseError())
            return Error::BadCatalogue;
        return (this->*action->second)();
    }

    bool isSigned() const
    {
        // The fields are joined in this order with nothing between them, and a missing one counts
        // as empty.
        const std::string expected = md5Hex(field("con") + field("act") + field("time") + context_.signingWord);
        const std::string given = field("auth_code");
        // The sizes must agree first, because `CRYPTO_memcmp` reads the same number of bytes from
        // both. Its running time does not depend on where they differ.
        return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
    }

    Error acknowledge() { return Error::None; }

    Error kits()
    {
        Value kits = takeList(&catalogue_, "kits");
        // The list of kits goes out without their manuals, which `manuals` gives for one kit.
        for (Value& kit : kits.GetArray())
            kit.EraseMember("manuals");
        return informOfList("total", "result", kits);
    }

    Error manuals()
    {
        // An unknown kit comes back as null, from which `takeList` makes an empty list: the answer
        // is a total of 0 and not an error.
        Value kit = takeEntry("kits", "suit_id");
        Value manuals = takeList(&kit, "manuals");
        for (Value& manual : manuals.GetArray()) {
            if (const std::string path = textOf(manual, "down_address"); path.starts_with("./"))
                manual["down_address"].SetString((context_.origin + path.substr(1)).c_str(), allocator());
        }
        return informOfList("total", "result", manuals);
    }

    // A missing list is answered as an empty one, while `sensorOffer` reports a missing entry as
    // not found.
    Error sensors() { return inform(takeList(&catalogue_, "sensors")); }
    Error sensorOffer() { return inform(takeEntry("sensors", "type")); }

    Error controllerOffers()
    {
        static const Form versionFields{{"1", "version_bal"}, {"2", "version_code"}, {"3", "version_cc"}};
        Value all = takeList(&catalogue_, "firmware");
        Value offers(rapidjson::kArrayType);
        for (Value& offer : all.GetArray()) {
            const auto reported = versionFields.find(textOf(offer, "id"));
            // An offer is left out only when its version equals the reported one as text. A
            // different version is offered whether higher or lower, and so is an id outside the
            // table.
            if (reported == versionFields.end() || field(reported->second) != textOf(offer, "firmVersion"))
                offers.PushBack(offer, allocator());
        }
        // "1" means that there are offers and "2" that there are none. This must be read before
        // `informOfList`, which moves the list away.
        answer_.AddMember("status", rapidjson::StringRef(offers.Empty() ? "2" : "1"), allocator());
        return informOfList("firmNum", "firm", offers);
    }

    Error description()
    {
        Value* description = member(member(&catalogue_, "descriptions"), field("type").c_str());
        return description ? inform(std::move(*description)) : Error::NotFound;
    }

    Error inform(Value info)
    {
        // Null stands for an entry that was not found; the answer then gets no `info`.
        if (info.IsNull())
            return Error::NotFound;
        answer_.AddMember("info", info, allocator());
        return Error::None;
    }

    Error informOfList(const char* countName, const char* listName, Value& list)
    {
        Value info(rapidjson::kObjectType);
        // The count is taken first, because adding the list moves its contents and leaves `list`
        // null.
        info.AddMember(rapidjson::StringRef(countName), list.Size(), allocator());
        info.AddMember(rapidjson::StringRef(listName), list, allocator());
        return inform(std::move(info));
    }

    /// The objects of an array member; none when there is no such array.
    Value takeList(Value* object, const char* name)
    {
        Value objects(rapidjson::kArrayType);
        if (Value* list = member(object, name); list && list->IsArray()) {
            for (Value& entry : list->GetArray()) {
                if (entry.IsObject())
                    objects.PushBack(entry, allocator());
            }
        }
        return objects;
    }

    /// The entry of a catalogue list whose `key` is the form's; null when there is none.
    Value takeEntry(const char* listName, const char* key)
    {
        Value list = takeList(&catalogue_, listName);
        for (Value& entry : list.GetArray()) {
            if (textOf(entry, key) == field(key))
                return std::move(entry);
        }
        return {};
    }

    std::string field(const std::string& name) const { return form_.contains(name) ? form_.at(name) : ""; }
    // Everything in the answer uses the catalogue's allocator, which lets pieces move across
    // without a deep copy.
    Value::AllocatorType& allocator() { return catalogue_.GetAllocator(); }

    const Form& form_;
    const ApiContext& context_;
    rapidjson::Document catalogue_;
    Value answer_{rapidjson::kObjectType};
};

} // namespace

std::string answerForm(const Form& form, const ApiContext& context)
{
    // The catalogue text in the context is parsed afresh for each request, so what one call moves
    // or erases does not affect the next.
    return Call(form, context).answer();
}

} // namespace sim
