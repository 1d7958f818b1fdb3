/*
 * Checks that reading and writing JSON tolerate wrong kinds, damaged text and deep nesting. Values
 * are reached through views on a `JsonDocument`, and a failed read leaves its target alone.
 */
#include "AppShell/GlobalFunction.h"

#include <gmock/gmock.h>

namespace tumbix {
namespace {

TEST(Json, AValueOfAnotherKindCountsAsAbsent)
{
    const JsonDocument document(R"({"n":7,"f":1.5,"big":4294967296,"t":"7","list":[{"on":true},3]})");
    EXPECT_EQ(document["n"].number(), 7.0);
    EXPECT_EQ(document["list"].items().at(0)["on"].boolean(), true);
    int field = -1;
    // For an int these are a fraction, 2^32, which is too large, a text, and members asked of an
    // array and of a number. `field` must keep its -1.
    for (const JsonView wrong :
         {document["f"], document["big"], document["t"], document["list"]["on"], document["n"]["x"]})
        EXPECT_FALSE(wrong.read(field));
    EXPECT_EQ(field, -1);
    EXPECT_TRUE(document.items().empty());
}

TEST(Json, DamagedAndDeepTextsAreSafe)
{
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("{} x"), std::string(500000, '[')})
        EXPECT_FALSE(JsonDocument(text).exists());
    // Parsing and clearing away this many levels must not use call stack for each one.
    EXPECT_TRUE(JsonDocument(std::string(200000, '[') + std::string(200000, ']')).isArray());
}

TEST(Json, MembersKeepTheirKindAndOrder)
{
    rapidjson::Document document(rapidjson::kObjectType);
    const auto add = [&](const char* key, auto&& value) {
        GlobalFunction::addMemberToObject(document, std::string(key), value, document.GetAllocator());
    };
    add("t", "中\"");
    // A repeated key is added again, not replaced.
    add("t", std::string());
    add("i", -3);
    add("f", 2.F);
    // JSON has no NaN, so 0.0 is written.
    add("nan", NAN);
    add("b", true);
    add("v", rapidjson::Value(rapidjson::kArrayType));
    EXPECT_EQ(writeJson(document), R"({"t":"中\"","t":"","i":-3,"f":2.0,"nan":0.0,"b":true,"v":[]})");
}

} // namespace
} // namespace tumbix
