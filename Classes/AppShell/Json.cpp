/*
 * Reads JSON through views that hold only a pointer into a parsed document, and builds and writes
 * JSON values. The accessors check the kind before they touch the value, so an absent or
 * unexpected one gives an empty result instead of a failed RapidJSON assertion.
 */
#include "AppShell/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace tumbix {
namespace {

// Uses the stored length, so a text with a zero character inside is kept whole.
std::string_view viewOf(const rapidjson::Value& text)
{
    return {text.GetString(), text.GetStringLength()};
}

} // namespace

JsonView JsonView::operator[](std::string_view name) const
{
    if (isObject()) {
        for (const auto& member : value_->GetObject()) {
            if (viewOf(member.name) == name)
                return member.value;
        }
    }
    return {};
}

std::vector<JsonView> JsonView::items() const
{
    return isArray() ? std::vector<JsonView>(value_->Begin(), value_->End()) : std::vector<JsonView>();
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const
{
    std::vector<std::pair<std::string, JsonView>> result;
    if (isObject()) {
        for (const auto& member : value_->GetObject())
            result.emplace_back(viewOf(member.name), member.value);
    }
    return result;
}

std::optional<std::string> JsonView::text() const
{
    return value_ && value_->IsString() ? std::optional<std::string>(viewOf(*value_)) : std::nullopt;
}

std::optional<int> JsonView::integer() const
{
    // A value written as 2.0 gives nothing here, while number() accepts both 2 and 2.0.
    return value_ && value_->IsInt() ? std::optional(value_->GetInt()) : std::nullopt;
}

std::optional<double> JsonView::number() const
{
    return value_ && value_->IsNumber() ? std::optional(value_->GetDouble()) : std::nullopt;
}

std::optional<bool> JsonView::boolean() const
{
    return value_ && value_->IsBool() ? std::optional(value_->GetBool()) : std::nullopt;
}

// On success value_ points at this object's own document_, so a memberwise copy would refer to the
// original. On failure it stays null.
JsonDocument::JsonDocument(std::string_view text)
{
    // The default parser recurses, so a deeply nested text would overflow the stack.
    if (!text.empty() && !document_.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        value_ = &document_;
}

rapidjson::Value jsonText(std::string_view text, JsonAllocator& allocator)
{
    // Passing the allocator makes RapidJSON copy the text, so the source need not outlive the
    // value. An empty view may hold a null pointer, which "" replaces.
    return {text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator};
}

rapidjson::Value jsonNumber(double number)
{
    return rapidjson::Value(std::isfinite(number) ? number : 0.0);
}

std::string writeJson(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace tumbix
