/*
 * Runs the app inside the test through a driver that takes text commands, on a temporary folder
 * that lasts as long as the test. The other helpers are built on `drive`, which fails the test
 * when a command does.
 */
#include "Support/AppTest.h"

#include "Services/Files.h"

#include <rapidjson/document.h>

namespace tumbix {

AppTest::AppTest(Options startOptions) : options(std::move(startOptions))
{
    options.data = testing::TempDir() + "tumbix-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `options.data` then names the real folder for every
    // restart and for the removal.
    EXPECT_TRUE(mkdtemp(options.data.data()));
    restart();
}

AppTest::~AppTest()
{
    files::failWritesAt(std::nullopt);
    driver_.reset();
    files::remove(options.data);
}

void AppTest::restart()
{
    // Without this, the new driver would be built while the old one still had the folder open.
    driver_.reset();
    driver_ = std::make_unique<Driver>(options);
}

std::string AppTest::drive(const std::string& command)
{
    Driver::Answer answer = driver_->execute(command);
    EXPECT_TRUE(answer.ok) << command << ": " << answer.json;
    return std::move(answer.json);
}

void AppTest::play(std::initializer_list<std::string> commands)
{
    for (const std::string& command : commands)
        drive(command);
}

std::vector<std::string> AppTest::ask(const std::string& command, const char* key)
{
    rapidjson::Document answer;
    answer.Parse(drive(command).c_str());
    std::vector<std::string> texts;
    for (rapidjson::SizeType i = 0; answer.HasMember(key) && i < answer[key].Size(); ++i)
        texts.emplace_back(answer[key][i].GetString());
    return texts;
}

void AppTest::connect()
{
    drive("link up");
    if (!options.simulatedController)
        receive("55 01 04 01");
}

void AppTest::receive(std::string start)
{
    std::erase(start, ' ');
    // 38 digits are 19 bytes, and the closing AA makes 20.
    start.resize(38, '0');
    drive("rx " + start + "AA");
}

} // namespace tumbix
