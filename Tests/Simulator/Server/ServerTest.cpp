/*
 * Tests the local server by asking it over HTTP through the app's own client, and then taking its
 * answers apart independently of the app. Each test first serves files, and some then set a fault
 * that changes what the server sends for a matching path. Archives are saved to the test's folder
 * and read with minizip, while pictures are checked byte by byte at the offsets of their formats.
 * The last test needs no server: it only parses the words that describe a fault.
 */
#include "Support/ServerTest.h"

#include "Services/HttpClient.h"
#include "Support/Zip.h"

#include <minizip/unzip.h>
#include <zlib.h>

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalServer : public ServerTest {
protected:
    HttpResponse ask(HttpMethod method, const std::string& target, const std::string& form = {})
    {
        HttpResponse answer;
        // The callback fills a local by reference, so the request has to be settled before the
        // answer is returned.
        HttpClient::getInstance()->send({method, server.url() + target, form},
                                        [&](const HttpResponse& response) { answer = response; });
        settle();
        return answer;
    }
};

TEST_F(LocalServer, AnswersOnlyWhatIsSigned)
{
    serve("catalogue.json", R"({"kits":[{"suit_id":"1","manuals":[]}]})");
    const auto kits = [this](const std::string& signature) {
        return ask(HttpMethod::Post, "", "con=TrundorManual&act=get_suit" + signature).body;
    };
    // The digest of "TrundorManualget_suit1700000000TESTING".
    const std::string code = "&auth_code=524c4312ce75f2076b247e34433bbac4";
    // The answer is not the catalogue as stored: "kits" comes back as "result" with a total, and
    // the kit closes right after its "suit_id", without its "manuals".
    EXPECT_THAT(kits("&time=1700000000" + code), HasSubstr(R"("total":1,"result":[{"suit_id":"1"}])"));
    // In turn: a time other than the one the code was made for, a time without a code, and
    // neither.
    for (const std::string& signature : {"&time=1700000001" + code, std::string("&time=1700000000"), std::string()})
        EXPECT_EQ(kits(signature), R"({"error":1,"msg":"bad auth_code"})");
}

TEST_F(LocalServer, ServesPagesByLanguageAndNothingOutsideItsFolders)
{
    serve("pages/terms.en.html", "English");
    serve("pages/terms.ch.html", "Chinese");
    serve("upload/a", "a");
    serve("private", "secret");
    EXPECT_EQ(ask(HttpMethod::Get, "/TrundorVersion/terms?language=ch").body, "Chinese");
    // There is no "de" page, so the English one stands in.
    EXPECT_EQ(ask(HttpMethod::Get, "/TrundorVersion/terms?language=de").body, "English");
    // The file does exist, so a 404 here means that the path was refused. The targets are its
    // plain name, "../private" with its dots and slash escaped, and its absolute path after
    // "/upload/", which would replace the folder if the two were joined as filesystem paths.
    for (const std::string& target : {std::string("/private"), std::string("/upload/%2e%2e%2fprivate"),
                                      "/upload/" + std::filesystem::canonical(folder + "../content/private").string()})
        EXPECT_EQ(ask(HttpMethod::Get, target).status, HttpResponse::NotFound) << target;
}

TEST_F(LocalServer, AnEscapeIsAWholeArchiveWhoseSecondEntryLeavesItsFolder)
{
    serve("upload/kit.zip", "a kit");
    // What was served is not an archive at all, so both entries found below come from the fault.
    server.setFault({.kind = sim::Fault::Kind::Escape, .match = ".zip"});
    const std::string path = folder + "escape.zip";
    files::writeAtomically(path, ask(HttpMethod::Get, "/upload/kit.zip").body);

    // Name, content, compression method, and whether the checksum holds.
    using Entry = std::tuple<std::string, std::string, unsigned long, bool>;
    std::vector<Entry> entries;
    unzFile archive = unzOpen(path.c_str());
    ASSERT_TRUE(archive);
    for (int step = unzGoToFirstFile(archive); step == UNZ_OK; step = unzGoToNextFile(archive)) {
        unz_file_info info{};
        std::array<char, 64> name{};
        unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        std::string content(info.uncompressed_size, '\0');
        const bool read = unzOpenCurrentFile(archive) == UNZ_OK &&
                          unzReadCurrentFile(archive, content.data(), static_cast<unsigned>(content.size())) ==
                              static_cast<int>(content.size());
        // Minizip reports a wrong checksum only when the entry is closed, and only after all of
        // its content has been read. The close stands left of `&&` so that it also happens after a
        // failed read.
        entries.emplace_back(name.data(), content, info.compression_method,
                             unzCloseCurrentFile(archive) == UNZ_OK && read);
    }
    unzClose(archive);
    EXPECT_THAT(entries, ElementsAre(Entry{"thumbnail.png", "a thumbnail", 0, true},
                                     Entry{"../../evil.txt", "written outside", 0, true}));
}

TEST_F(LocalServer, AGrownEntryKeepsTheChecksumOfItsDataBeforeAndDeclaresAByteMore)
{
    const std::string page(5000, 'p');
    writeZip(folder + "kit.zip", {{"thumbnail.png", "a thumbnail"}, {std::string(sim::FaultyEntryName), page}}, true);
    serve("upload/kit.zip", files::read(folder + "kit.zip").value_or(""));
    server.setFault({.kind = sim::Fault::Kind::GrownEntry, .match = ".zip"});
    const std::string path = folder + "grown.zip";
    files::writeAtomically(path, ask(HttpMethod::Get, "/upload/kit.zip").body);

    unzFile archive = unzOpen(path.c_str());
    ASSERT_TRUE(archive);
    ASSERT_EQ(unzLocateFile(archive, sim::FaultyEntryName.data(), 1), UNZ_OK);
    unz_file_info info{};
    unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0);
    // Opening it compares the local header with the central directory.
    ASSERT_EQ(unzOpenCurrentFile(archive), UNZ_OK);
    // One byte more than the page, so that a read which did deliver the declared 5001 bytes would
    // show.
    std::string data(page.size() + 1, '\0');
    // Errors are negative numbers, which `resize` would take for enormous sizes.
    data.resize(std::max(0, unzReadCurrentFile(archive, data.data(), static_cast<unsigned>(data.size()))));
    // The result says nothing about the checksum here: minizip compares it only once the declared
    // size has been read, and one of the 5001 bytes is still outstanding.
    unzCloseCurrentFile(archive);
    unzClose(archive);

    EXPECT_EQ(info.compression_method, 0U);
    EXPECT_EQ(std::tuple(info.compressed_size, info.uncompressed_size), std::tuple(page.size(), page.size() + 1));
    // This is the checksum of the page as it was written, whereas the data that was read differs
    // from it in one byte.
    EXPECT_EQ(info.crc, crc32(0, reinterpret_cast<const Bytef*>(page.data()), static_cast<uInt>(page.size())));
    ASSERT_EQ(data.size(), page.size());
    EXPECT_EQ(static_cast<size_t>(std::ranges::count(data, 'p')), page.size() - 1) << "one byte changed";
}

// Reads a number with its highest byte first: "\x20\x00" gives 32 * 256 = 8192. The cast matters
// where `char` is signed, as a byte such as 0xC0 would otherwise set all the bits above it. Four
// bytes at most fit.
uint32_t bigEndian(std::string_view bytes)
{
    uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// The bytes that a zlib stream inflates to.
size_t inflatedSize(std::string stream)
{
    z_stream inflater{};
    inflateInit(&inflater);
    inflater.next_in = reinterpret_cast<Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());
    // The output is counted and overwritten, so a stream that inflates to hundreds of megabytes
    // needs only these 64 KiB.
    std::vector<Bytef> out(1 << 16);
    size_t size = 0;
    // Stops at the end of the stream and also at any error, so a damaged or shortened stream gives
    // the size reached until then.
    for (int status = Z_OK; status == Z_OK;) {
        inflater.next_out = out.data();
        inflater.avail_out = static_cast<uInt>(out.size());
        status = inflate(&inflater, Z_NO_FLUSH);
        size += out.size() - inflater.avail_out;
    }
    inflateEnd(&inflater);
    return size;
}

TEST_F(LocalServer, AnswersWithPicturesThatCostFarMoreThanTheyWeigh)
{
    serve("upload/kit.png", "a kit");
    const auto picture = [this](const std::string& fault) {
        server.setFault(*sim::parseFault(std::vector{fault, std::string("kit")}));
        return ask(HttpMethod::Get, "/upload/kit.png").body;
    };
    // A PNG's header chunk gives its size from byte 16; its pixels' chunk follows, its length at 33.
    const std::string png = picture("large-png");
    // The 13 bytes of the header's content end at 29 and its checksum at 33. The next chunk then
    // has its length at 33, its kind at 37 and its data from 41.
    EXPECT_EQ(std::tuple(bigEndian(png.substr(16, 4)), bigEndian(png.substr(20, 4)), png.substr(37, 4)),
              std::tuple(8192U, 8192U, "IDAT"));
    EXPECT_LT(png.size(), 300'000U);
    // Each row is a filter byte and 8192 pixels of four bytes, 32769 in all, which makes
    // 268,443,648 bytes out of a file of less than 300,000.
    EXPECT_EQ(inflatedSize(png.substr(41, bigEndian(png.substr(33, 4)))), size_t{8192} * (8192 * 4 + 1));
    // A JPEG's frame gives its height and width three bytes after its length.
    for (const auto& [fault, frame, most, scans] :
         {std::tuple("large-jpeg", "\xFF\xC0", size_t{1000}, size_t{1}),
          std::tuple("many-scans", "\xFF\xC2", size_t{30'000}, size_t{2000})}) {
        SCOPED_TRACE(fault);
        const std::string jpeg = picture(fault);
        const size_t at = jpeg.find(frame);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(std::pair(bigEndian(jpeg.substr(at + 5, 2)), bigEndian(jpeg.substr(at + 7, 2))),
                  std::pair(8192U, 8192U));
        EXPECT_LT(jpeg.size(), most);
        size_t count = 0;
        // Each scan starts with this marker, so counting the markers counts the passes a decoder
        // has to make.
        for (size_t scan = jpeg.find("\xFF\xDA"); scan != std::string::npos; scan = jpeg.find("\xFF\xDA", scan + 1))
            ++count;
        EXPECT_EQ(count, scans);
    }
    const std::string broken = picture("broken-png");
    const uint32_t length = bigEndian(broken.substr(33, 4));
    // A PNG checksum covers the chunk's kind as well as its data, hence the start at 37 and the 4
    // added to the length.
    EXPECT_NE(crc32(0, reinterpret_cast<const Bytef*>(&broken[37]), length + 4),
              bigEndian(broken.substr(41 + length, 4)));
}

TEST(ServerFault, IsReadFromWords)
{
    using Words = std::vector<std::string>;
    const auto cut = sim::parseFault(Words{"cut", "12.5", ".zip"});
    ASSERT_TRUE(cut);
    EXPECT_EQ(std::tie(cut->kind, cut->amount, cut->match), std::tuple(sim::Fault::Kind::Cut, 12.5, ".zip"));
    // Among these, "cut" lacks its amount, "nan" is something number parsers commonly accept but
    // no usable amount, and "large-png" has a word too many, since it takes just what it should
    // match.
    for (const Words& words :
         {Words{}, {"cut"}, {"cut", "nan"}, {"fail", "200"}, {"hang", "a", "b"}, {"large-png", "a", "b"}, {"explode"}})
        EXPECT_FALSE(sim::parseFault(words)) << testing::PrintToString(words);
}

} // namespace
} // namespace tumbix
