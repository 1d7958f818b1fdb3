#pragma once

#include "AppShell/Json.h"
#include "Scene/Node.h"

#include <span>

namespace tumbix {

class Button;
class ElementBase;
class Label;

namespace MyGLProgram {
enum ColorType { ColorNormal, ColorGrey, ColorInverted };
}

/// Helpers that every subsystem uses. They keep no state.
class GlobalFunction {
public:
    GlobalFunction() = delete;

    // Node trees (GlobalFunctionNodes.cpp).

    /// Gives the labels and buttons that have a key its text, unless that is empty.
    static void LayoutChangeLanguage(Node* root);
    /// A layout of the skin, such as "Scene/PublicUI/inputBoxLayer.xml", with its texts in place.
    static Ref<Node> loadLocalisedLayout(const std::string& name);
    /// Visits the root and its descendants level by level, until the visitor returns true.
    static void ergodicNodeChildern(Node* root, const std::function<bool(Node*)>& visitor);
    /// Changes the look of sprites and buttons; texts keep theirs.
    static void setNodeGLProgramColor(Node* node, MyGLProgram::ColorType look, bool wholeTree);

    /// Each shrinks what is too wide and gives the scale 1 to what fits. "Bg" is the node's parent.
    static void setScaleByWidth(Node* node, float maxWidth);
    static void setBtnTitleScaleByWidth(Button* button, float margin);
    static void setBtnTitleScaleByWidth(Button* button, const std::string& title, float margin);
    static void setNodeScaleByBgWidth(Node* node, float margin);
    static void setNodeScaleByBgWidthRadio(Node* node, float ratio);
    static void setTextScaleByBgWidth(Label* label, const std::string& text, float margin);

    static float getTwoPointDis(Point a, Point b) { return (a - b).length(); }

    /// Runs the action at once, unless the controller is running a program on its own: then only after the user has
    /// agreed to stop that and the controller has confirmed it (GlobalFunctionOffline.cpp).
    static void IsOfflineAndShow(std::function<void()> action);

    // Blocks (GlobalFunctionBlocks.cpp).

    static ElementBase* getLastElement(ElementBase* block);
    /// Visits the block and what hangs on it level by level (next block, first branch, second branch), until the
    /// visitor returns true.
    static void ergodicNormalElement(ElementBase* block, const std::function<bool(ElementBase*)>& visitor);
    /// Takes the block out of its chain, with all that follows it or (the second) with its hidden partner only.
    /// Unless it is to be detached, it goes onto the editor's canvas, at the same place on screen.
    static void removeFromParentElement(ElementBase* block, bool detach);
    static void removeSelfFromParentElement(ElementBase* block, bool detach);
    /// Keeps the input's sensor while it is attached, else takes the first of the type, else none: the block then
    /// counts no statement.
    static void RefreshSensorType(ElementBase* block, Node* input, int type);
    /// Gives the input this type and, if one is attached, the first sensor of it.
    static void defaultSensorType(Node* input, int type);
    /// A register id from 39 on travels as 39, with the true id in a spare byte. Returns that byte.
    static int getSpareReg(int& registerId);

    // Numbers and bytes (GlobalFunctionNumbers.cpp).

    /// A big-endian whole part and hundredths, signed apart. In the short form and in the hundredths, 0x80 is positive.
    static float getfloatByChar(uint8_t high, uint8_t low, uint8_t hundredths);
    static float getfloatByChar(uint8_t first, uint8_t second, uint8_t third, uint8_t fourth, uint8_t hundredths);

    // The number texts round to the decimals they show before they hold the whole part, so that a text read back
    // gives itself.

    /// The whole part held to 16 signed bits; up to two decimals, or one, without trailing zeros.
    static std::string getMaxIntAndTwoFloat(float value);
    static std::string getMaxIntAndOneFloat(float value);
    /// The rounded magnitude, at most 65535.
    static std::string getMaxInt(float value);
    /// Turns with one decimal, at most 182.0, whose degrees still fit 16 bits.
    static std::string getEMCircleMaxInt(float value);
    /// Seconds with one decimal, the whole part at most 6552, whose tenths still fit 16 bits.
    static std::string getMaxIntAndOneFloatToTime(float value);

    static void logByte(std::span<const uint8_t> bytes);
    static uint8_t getXor(std::span<const uint8_t> bytes);
    /// Empties a list of frames or statements and gives its storage back.
    template <class Bytes>
    static void swapVecBYTE(std::vector<Bytes>& list)
    {
        std::vector<Bytes>().swap(list);
    }

    // Texts, files and JSON (GlobalFunctionTexts.cpp).

    /// Appends the pieces. Only the first character of each separator found is left out.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>* pieces);
    static std::wstring CharChangeToWchar(std::string_view utf8);
    /// Appends the names of the folder's files and folders, then sorts the whole list.
    static void getFiles(const std::string& folder, std::vector<std::string>& names);
    /// A program's file is named as the user named it, so a dot in it starts no extension.
    static std::string getFileName(const std::string& path, std::string& extension);

    /// Each appends a member, even when the object has one of that key, and returns the object. A JSON value is moved.
    static rapidjson::Value& addMemberToObject(rapidjson::Value& object, std::string_view key, rapidjson::Value& value,
                                               JsonAllocator& allocator);
    template <class T>
    static rapidjson::Value& addMemberToObject(rapidjson::Value& object, std::string_view key, T value,
                                               JsonAllocator& allocator)
    {
        rapidjson::Value member;
        if constexpr (std::is_convertible_v<T, std::string_view>)
            member = jsonText(value, allocator);
        else if constexpr (std::is_floating_point_v<T>)
            member = jsonNumber(value);
        else
            member = rapidjson::Value(std::move(value));
        return addMemberToObject(object, key, member, allocator);
    }
};

} // namespace tumbix
