#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbix {

/// A look at a JSON value that may be absent. Asking for a kind that the value is not gives nothing, so lookups chain:
/// `document["info"]["total"].integer().value_or(0)`. Valid while its document lives.
class JsonView {
public:
    JsonView() = default;
    JsonView(const rapidjson::Value& value) : value_(&value) {}

    bool exists() const { return value_; }
    bool isObject() const { return value_ && value_->IsObject(); }
    bool isArray() const { return value_ && value_->IsArray(); }

    /// An object's first member of that name.
    JsonView operator[](std::string_view name) const;
    /// An array's elements and an object's members, in order; none for any other kind.
    std::vector<JsonView> items() const;
    std::vector<std::pair<std::string, JsonView>> members() const;

    std::optional<std::string> text() const;
    /// Only a number written without a fraction that fits an int.
    std::optional<int> integer() const;
    std::optional<double> number() const;
    std::optional<bool> boolean() const;

    /// Each stores the value when it is of the field's kind, and otherwise leaves the field alone and returns false.
    bool read(std::string& field) const { return store(text(), field); }
    bool read(int& field) const { return store(integer(), field); }
    bool read(double& field) const { return store(number(), field); }
    bool read(bool& field) const { return store(boolean(), field); }

protected:
    const rapidjson::Value* value_ = nullptr;

private:
    template <class T>
    static bool store(std::optional<T> value, T& field)
    {
        if (value)
            field = std::move(*value);
        return value.has_value();
    }
};

/// A parsed text, however deeply nested, and the view of its root. After a parse error the root does not exist.
class JsonDocument : public JsonView {
public:
    explicit JsonDocument(std::string_view text);
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

private:
    rapidjson::Document document_;
};

using JsonAllocator = rapidjson::Document::AllocatorType;

/// Values for a document under construction; `GlobalFunction::addMemberToObject` adds members.
rapidjson::Value jsonText(std::string_view text, JsonAllocator& allocator);
/// JSON has no infinity and no NaN: they become 0, so that the document can always be written.
rapidjson::Value jsonNumber(double number);

/// Without blanks or line breaks.
std::string writeJson(const rapidjson::Value& value);

} // namespace tumbix
