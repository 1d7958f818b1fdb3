#include "DataExchange/Bluetooth/ReserveCommands.h"

#include "Core/Text.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

constexpr int PieceSize = 15;

ZUCommand pieceOf(std::string_view file, int piece)
{
    Frame frame = ZUFileDataCommand().getMESSY();
    const size_t start = std::min(file.size(), size_t(std::max(piece - 1, 0)) * PieceSize);
    std::ranges::copy(file.substr(start, PieceSize), frame.begin() + PayloadOffset);
    return ZUCommand::fromByteArray(frame);
}

} // namespace

std::vector<ZUCommand> ZUGroupCommand::toVectorCommands(int a, int b, int c, int d, int count) const
{
    std::vector<ZUCommand> all{ZUStartDataCommand(a, b, c, d, count)};
    all.insert(all.end(), commands_.begin(), commands_.end());
    all.push_back(ZUEndDataCommand(a, b, c, d, count));
    return all;
}

std::string ZUGroupCommand::BitData(int number)
{
    return SixteenFun(formatText("%x", static_cast<uint32_t>(number)));
}

ZUFileCommand::ZUFileCommand(const std::string& name)
{
    copyFile(name);
    const std::string file = getFileBinaryData();
    for (int piece = 1, count = getZuFromFile(); piece <= count; ++piece)
        addCommand(pieceOf(file, piece));
}

bool ZUFileCommand::copyFile(const std::string& name)
{
    const std::string content = files::read(name).value_or("");
    path_ = files::writableFolder() + name;
    return files::writeAtomically(path_, content) && !content.empty();
}

std::string ZUFileCommand::getFileBinaryData() const
{
    return files::read(path_).value_or("");
}

int ZUFileCommand::getZuFromFile() const
{
    return (getFileByteSize() + PieceSize - 1) / PieceSize;
}

ZUCommand ZUFileCommand::getOneMessage(int piece) const
{
    return pieceOf(getFileBinaryData(), piece);
}

} // namespace tumbix
