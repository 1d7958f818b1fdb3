/*
 * Lets tests run a scene without an app: the constructor shows an empty scene, the helpers advance
 * time and send touches, and noted words tell which callbacks ran and in what order. The
 * destructor clears the state shared between tests in one process.
 */
#pragma once

#include "Core/MainThread.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "Services/FolderReplacement.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace tumbix {

/// No app: an empty scene on the stage, the built resources, and an empty writable folder.
class StageTest : public testing::Test {
public:
    StageTest()
    {
        // Replaces the X's within folder_ itself, so the later uses see the real name.
        EXPECT_TRUE(mkdtemp(folder_.data()));
        // Resources are found from the test binary's own path, whatever the working directory.
        files::setFolders(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/tumbix", folder_);
        stage().show(make<Scene>());
        stage().step(0);
    }
    ~StageTest() override
    {
        // Callbacks from note() hold a pointer to this fixture, whose members still exist here.
        stage().clear();
        destroySingletons();
        clearMainThreadQueue();
        files::failWritesAt(std::nullopt);
        files::refuseExchanges(false);
        files::remove(folder_);
    }

protected:
    static Scene& scene() { return *stage().scene(); }
    static void frames(int count)
    {
        // For example, frames(30) advances half a second.
        for (int i = 0; i < count; ++i)
            stage().step(1.0 / 60);
    }
    static void touch(TouchPhase phase, Point location, int id = 0)
    {
        const Finger finger{id, location};
        stage().touch(phase, {&finger, 1});
    }
    static void tap(Point location)
    {
        touch(TouchPhase::Began, location);
        touch(TouchPhase::Ended, location);
    }

    /// A callback that notes this word.
    auto note(std::string word)
    {
        // Ignores its arguments, so it fits callbacks of differing signatures; "a" then "b" gives
        // "a b".
        return [this, word = std::move(word)](const auto&...) { heard_ += (heard_.empty() ? "" : " ") + word; };
    }
    /// The words noted since the last call.
    std::string heard() { return std::exchange(heard_, {}); }

private:
    std::string folder_ = testing::TempDir() + "tumbix-XXXXXX";
    std::string heard_;
};

} // namespace tumbix
