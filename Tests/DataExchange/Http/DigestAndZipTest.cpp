#include "DataExchange/Http/Md5.h"
#include "DataExchange/Http/WqZipArchive.h"
#include "Server/Archives.h"
#include "Support/ServerTest.h"
#include "Support/Zip.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <csignal>
#include <functional>
#include <optional>

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Md5, GivesTheDigestsOfTheRfc)
{
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors)
        EXPECT_EQ(lutil_md5_data(text), digest) << text;
}

class ZipArchive : public ServerTest {
protected:
    bool unpack() const
    {
        WqZipArchive archive;
        return archive.unzipOpenFile(zip) && archive.unzipFileToAndOverWrite(out, false);
    }

    const std::string zip = folder + "a.zip";
    const std::string out = folder + "out/";
};

TEST_F(ZipArchive, ReplacesFilesAndMakesFoldersUnderTheUsualMask)
{
    const mode_t before = umask(022);
    writeZip(zip, {{"a.txt", "the first, longer text"}});
    EXPECT_TRUE(unpack());
    writeZip(zip, {{"a.txt", "new"}, {"empty/", ""}, {"sub/deep/b", std::string(10'000, 'b')}});
    EXPECT_TRUE(unpack());
    umask(before);

    EXPECT_THAT(files::list(out), Optional(ElementsAre("a.txt", "empty", "sub")));
    EXPECT_EQ(files::read(out + "a.txt"), "new");
    EXPECT_EQ(files::read(out + "sub/deep/b"), std::string(10'000, 'b'));
    EXPECT_EQ(std::filesystem::status(out).permissions(), std::filesystem::perms(0755));
}

TEST_F(ZipArchive, RefusesNamesThatLeaveTheFolder)
{
    for (const std::string& name :
         {std::string("../x"), std::string("a/../../x"), std::string("..\\x"), folder + "x"}) {
        writeZip(zip, {{name, "evil"}, {"good", "good"}});
        EXPECT_FALSE(unpack()) << name;
        EXPECT_THAT(*files::list(folder), ElementsAre("a.zip", "out"));
        EXPECT_THAT(*files::list(out), ElementsAre("good"));
    }
}

TEST_F(ZipArchive, FailsOnAnythingNotWrittenWhole)
{
    EXPECT_FALSE(WqZipArchive().unzipFileToAndOverWrite(out));

    writeZip(zip, {{"damaged", "payload"}});
    std::string bytes = files::read(zip).value_or("");
    bytes[bytes.find("payload")] = 'P';
    files::writeAtomically(zip, bytes);
    EXPECT_FALSE(unpack());
    EXPECT_FALSE(files::exists(out + "damaged"));

    writeZip(zip, {{"taken/", ""}, {"taken", "a folder is in the way"}});
    EXPECT_FALSE(unpack());

    // Nothing of an entry that no method here reads is written, not even its folder.
    files::remove(out);
    writeZip(zip, {{"sub/page.png", "a page"}});
    files::writeAtomically(zip, sim::withMethod(files::read(zip).value_or(""), "sub/page.png", 12));
    EXPECT_FALSE(unpack());
    EXPECT_FALSE(files::exists(out + "sub"));
}

/// Little-endian, as every field of a zip archive.
void put(std::string& bytes, size_t at, uint64_t value, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

uint64_t get(const std::string& bytes, size_t at, size_t length)
{
    uint64_t value = 0;
    for (size_t i = length; i-- > 0;)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

/// The archive, which has no comment, with a zip64 end record and its locator before its end record, which then
/// holds in each of its counts, its size and its offset the value that sends a reader to the zip64 one.
std::string withZip64EndRecord(std::string archive)
{
    const size_t end = archive.size() - 22;
    std::string record(56 + 20, '\0');
    put(record, 0, 0x06064B50, 4);
    put(record, 4, 44, 8);
    put(record, 12, 45, 2);
    put(record, 14, 45, 2);
    put(record, 24, get(archive, end + 8, 2), 8);
    put(record, 32, get(archive, end + 10, 2), 8);
    put(record, 40, get(archive, end + 12, 4), 8);
    put(record, 48, get(archive, end + 16, 4), 8);
    put(record, 56, 0x07064B50, 4);
    put(record, 64, end, 8);
    put(record, 72, 1, 4);
    archive.insert(end, record);
    for (const auto& [at, length] : {std::pair<size_t, size_t>{8, 2}, {10, 2}, {12, 4}, {16, 4}})
        put(archive, archive.size() - 22 + at, 0xFFFF'FFFF, length);
    return archive;
}

TEST_F(ZipArchive, IsWholeOnlyWithTheEntriesThatItsEndRecordCountsAndSizes)
{
    struct Case {
        const char* archive = "";
        bool zip64 = false;
        /// Added to the end record's counts: that of its disk, and that in all.
        int countedOnDisk = 0;
        int countedInAll = 0;
        /// Added to the size of the central directory.
        int sized = 0;
        bool whole = false;
    };
    const Case cases[] = {
        {.archive = "whole", .whole = true},
        {.archive = "counting one fewer", .countedOnDisk = -1, .countedInAll = -1},
        {.archive = "counting three fewer", .countedOnDisk = -3, .countedInAll = -3},
        {.archive = "counting one more", .countedOnDisk = 1, .countedInAll = 1},
        {.archive = "counting one fewer in all", .countedInAll = -1},
        {.archive = "sized a byte more", .sized = 1},
        {.archive = "sized a byte less", .sized = -1},
        {.archive = "sized without its last record, which it does not count",
         .countedOnDisk = -1,
         .countedInAll = -1,
         .sized = -(46 + 13)},
        {.archive = "zip64, whole", .zip64 = true, .whole = true},
        {.archive = "zip64, counting one fewer", .zip64 = true, .countedOnDisk = -1, .countedInAll = -1},
        {.archive = "zip64, sized a byte less", .zip64 = true, .sized = -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.archive);
        files::remove(out);
        writeZip(zip, {{"Cover_000.png", "cover"}, {"001.png", "one"}, {"002.png", "two"}, {"thumbnail.png", "t"}});
        std::string bytes = files::read(zip).value_or("");
        if (test.zip64)
            bytes = withZip64EndRecord(std::move(bytes));
        // The counts and the size, in the record that a reader takes, one after the other.
        const size_t counts = test.zip64 ? 8 : 2;
        const size_t onDisk = bytes.size() - (test.zip64 ? 98 - 24 : 22 - 8);
        const size_t inAll = onDisk + counts;
        const size_t size = inAll + counts;
        put(bytes, onDisk, get(bytes, onDisk, counts) + test.countedOnDisk, counts);
        put(bytes, inAll, get(bytes, inAll, counts) + test.countedInAll, counts);
        put(bytes, size, get(bytes, size, 4) + test.sized, 4);
        files::writeAtomically(zip, bytes);

        EXPECT_EQ(unpack(), test.whole);
        const std::vector<std::string> all{"001.png", "002.png", "Cover_000.png", "thumbnail.png"};
        EXPECT_EQ(files::list(out).value_or(std::vector<std::string>()), test.whole ? all : std::vector<std::string>())
            << "nothing of an archive that is not whole is written";
    }
}

TEST_F(ZipArchive, IsWholeWithTheExtraFieldsAndCommentsThatOtherWritersAdd)
{
    // A record of the central directory runs on past its name, and the end record may be followed by a comment; the
    // usual tools write both, and a check that overlooked either would refuse every archive that they make.
    struct Case {
        const char* archive = "";
        std::string localExtra;
        std::string centralExtra;
        const char* entryComment = nullptr;
        const char* archiveComment = nullptr;
    };
    // A field of a kind that no reader knows: its id, the length of its data, and the data.
    const std::string extra("\xFE\xCA\x04\x00wxyz", 8);
    const Case cases[] = {
        {.archive = "with extra fields in the central directory", .centralExtra = extra},
        {.archive = "with a comment on each entry", .entryComment = "a page of the manual"},
        {.archive = "with a comment of its own", .archiveComment = "Moon Rover, second printing"},
        {.archive = "with all of them",
         .localExtra = extra,
         .centralExtra = extra + extra,
         .entryComment = "a page",
         .archiveComment = "printed"},
    };
    const std::vector<std::pair<std::string, std::string>> pages{
        {"Cover_000.png", "cover"}, {"001.png", "one"}, {"thumbnail.png", "t"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.archive);
        files::remove(out);
        zipFile archive = zipOpen(zip.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, content] : pages) {
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, test.localExtra.data(),
                                static_cast<uInt>(test.localExtra.size()), test.centralExtra.data(),
                                static_cast<uInt>(test.centralExtra.size()), test.entryComment, 0, 0);
            zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(archive);
        }
        zipClose(archive, test.archiveComment);

        EXPECT_TRUE(unpack());
        EXPECT_THAT(files::list(out), Optional(ElementsAre("001.png", "Cover_000.png", "thumbnail.png")));
    }
}

TEST_F(ZipArchive, AnEntryNotWrittenWholeLeavesTheEarlierFile)
{
    // Where the first entry's data begins: after its local header, its name and its extra field.
    const auto dataOf = [](const std::string& bytes) {
        const auto field = [&](size_t at) {
            return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
        };
        return 30 + field(26) + field(28);
    };
    // A changed byte under the checksum of the data before, with a declared size that may differ from what the entry
    // holds, alike in its local header and in the central directory, so that the two agree.
    std::string taken(10'000, 'n');
    taken[taken.size() / 2] = 'x';
    const auto checksum =
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(taken.data()), static_cast<uInt>(taken.size())));
    // Near 2 GB, but below what would take the 64-bit fields.
    constexpr int64_t FarMore = 0x7FFF'0000;
    struct Case {
        const char* fault;
        bool compressed = false;
        std::function<void(std::string&)> damage;
        rlim_t largestFile = RLIM_INFINITY;
        size_t size = 10'000;
        std::optional<int64_t> declaredMore;
        /// The method field, in both headers, over data stored or deflated.
        std::optional<uint16_t> method;
    };
    const Case cases[] = {
        {.fault = "a checksum that fails", .damage = [&](std::string& bytes) { bytes[dataOf(bytes) + 5000] = 'x'; }},
        {.fault = "a read error",
         .compressed = true,
         .damage = [&](std::string& bytes) { bytes[dataOf(bytes)] = '\xff'; }},
        {.fault = "a write error", .largestFile = 4096},
        // The last piece is small enough to wait in the stream's buffer, so the write fails as the file is closed.
        {.fault = "a write error on closing", .largestFile = 4200, .size = 4600},
        {.fault = "stored, declaring a byte more", .declaredMore = 1},
        {.fault = "stored, declaring far more", .declaredMore = FarMore},
        {.fault = "stored, declaring a byte less", .declaredMore = -1},
        {.fault = "stored, declaring its size", .declaredMore = 0},
        {.fault = "deflated, declaring a byte more", .compressed = true, .declaredMore = 1},
        {.fault = "deflated, declaring far more", .compressed = true, .declaredMore = FarMore},
        {.fault = "deflated, declaring a byte less", .compressed = true, .declaredMore = -1},
        {.fault = "deflated, declaring its size", .compressed = true, .declaredMore = 0},
        // minizip reads an entry that says bzip2 as it is stored, and checks no checksum.
        {.fault = "stored, marked bzip2", .method = 12},
        {.fault = "stored, marked bzip2, a byte changed under its checksum", .declaredMore = 0, .method = 12},
        {.fault = "deflated, marked bzip2", .compressed = true, .method = 12},
        {.fault = "stored, marked LZMA", .method = 14},
        {.fault = "stored, marked as compressed in a way of its own", .method = 99},
        {.fault = "stored, marked 8 bits on", .method = 0x0100},
    };

    const std::string earlier = "the firmware that was whole";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fault);
        files::remove(out);
        files::createFolder(out);
        files::writeAtomically(out + "main.bin", earlier);
        writeZip(zip, {{"main.bin", std::string(test.size, 'n')}}, test.compressed);
        std::string bytes = files::read(zip).value_or("");
        if (test.damage)
            test.damage(bytes);
        if (test.declaredMore) {
            const auto declared = static_cast<uint32_t>(static_cast<int64_t>(test.size) + *test.declaredMore);
            bytes = sim::withDeclared(std::move(bytes), "main.bin", checksum, declared);
        }
        if (test.method)
            bytes = sim::withMethod(std::move(bytes), "main.bin", *test.method);
        files::writeAtomically(zip, bytes);

        // Beyond the limit a write fails with EFBIG instead of ending the process.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit before = limit;
        limit.rlim_cur = test.largestFile;
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool unpacked = unpack();
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);

        EXPECT_FALSE(unpacked);
        EXPECT_EQ(files::read(out + "main.bin"), earlier);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(out))
            names.push_back(entry.path().filename());
        EXPECT_THAT(names, ElementsAre("main.bin")) << "no temporary file stays";
    }
}

} // namespace
} // namespace tumbix
