/*
 * Checks that a scene bake is written to a file in the world's data folder and read back by a
 * later start, unless the file is damaged or belongs to other geometry. A start is played by a
 * fresh World over the same DataFolder, filled by Yard and then baked under one name. Which way
 * the bake went is read from the log, and PathAcross compares the resulting meshes by the corners
 * of one path. The last test looks at the key alone, without a world.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_cache.h"
#include "engine/navigation/scene_nav_mesh.h"
#include "engine/physics/box_collider.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A data folder of the test's own, gone with it.
struct DataFolder {
    fs::path path;
    DataFolder() {
        // mkdtemp writes the folder's final name over the X characters, so the pattern has to be a
        // string that can be changed.
        std::string pattern = (fs::temp_directory_path() / "navmesh-cache-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~DataFolder() {
        // With an error code remove_all reports a failed removal instead of throwing, which in a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // The file name follows the name passed to BakeSceneNavMesh, so the tests have to bake as
    // "Yard" for this path to match.
    fs::path File() const { return path / "navigation" / "Yard.navmesh"; }
    WorldOptions Options() const {
        WorldOptions o;
        o.dataDirectory = path.string();
        return o;
    }
};

// Ground with a wall across it and a gap at one end: a path from one side to the other goes
// round the wall's end, wherever the wall stands.
void Yard(float wallZ = 0) {
    GameObject& ground = GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    GameObject& wall = GameObject::Create("Wall");
    wall.GetTransform().SetPosition({4, 1.5f, wallZ});
    wall.AddComponent<BoxCollider>().SetSize({30, 3, 1});
}

std::vector<Vector3> PathAcross() {
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    return path.corners;
}

TEST(NavMeshCache, ALaterStartReadsTheMeshTheFirstBaked) {
    // Declared before the worlds, so it is destroyed after them and the folder outlives whatever
    // uses it.
    DataFolder folder;
    std::vector<Vector3> baked;
    {
        World world(folder.Options());
        Yard();
        const LogCapture log;
        ASSERT_TRUE(BakeSceneNavMesh(world, {}, {}, {}, "Yard"));
        EXPECT_TRUE(fs::exists(folder.File()));
        EXPECT_FALSE(log.Contains("is read from"));
        // A missing file is the normal first start and must not warn.
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        baked = PathAcross();
        ASSERT_GE(baked.size(), 3u);  // round the wall's end
    }
    // The first world is gone by now, so the mesh can reach this one through the file alone.
    World world(folder.Options());
    Yard();
    const LogCapture log;
    float progress = 0;
    ASSERT_TRUE(BakeSceneNavMesh(
        world, {}, {}, [&](float p) { progress = p; }, "Yard"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "is read from"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Progress has to end at 1 even when nothing is baked, or a loading bar would stay unfinished.
    EXPECT_FLOAT_EQ(progress, 1.0f);
    // The corners are compared exactly: a mesh read back has to be the same mesh, not a close one.
    EXPECT_EQ(PathAcross(), baked);
}

TEST(NavMeshCache, AFileOfOtherGeometryOrADamagedOneIsBakedAgainAndReplaced) {
    struct Case {
        const char* name;
        float wallZ;  // where the wall stands at the second start
        std::function<void(const fs::path&)> spoil;
        // A changed scene is ordinary and logged as Info, while a file that cannot be used is a
        // Warning.
        LogLevel level;
        const char* says;
    };
    // Closes the input before the same file is opened for writing, and truncates so that a shorter
    // text leaves no old tail. The output stream is a temporary, so the bytes are flushed and the
    // file closed by the end of that statement.
    const auto rewrite = [](const fs::path& file, const std::function<void(std::string&)>& change) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        change(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    // The changed byte keeps the file's length, so a check of the size alone would let that case
    // through; the others change the length.
    const Case cases[] = {
        {"the wall moved", 3, [](const fs::path&) {}, LogLevel::Info, "changed"},
        {"cut short", 0, [&](const fs::path& f) { rewrite(f, [](std::string& b) { b.resize(b.size() / 2); }); },
         LogLevel::Warning, "is damaged"},
        {"a byte changed", 0, [&](const fs::path& f) { rewrite(f, [](std::string& b) { b[b.size() / 2] ^= 0x40; }); },
         LogLevel::Warning, "is damaged"},
        {"empty", 0, [&](const fs::path& f) { rewrite(f, [](std::string& b) { b.clear(); }); }, LogLevel::Warning,
         "is damaged"},
        {"another kind of file", 0, [&](const fs::path& f) { rewrite(f, [](std::string& b) { b = "not a mesh"; }); },
         LogLevel::Warning, "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so a file replaced in one cannot be read in the next.
        DataFolder folder;
        {
            World world(folder.Options());
            Yard();
            ASSERT_TRUE(BakeSceneNavMesh(world, {}, {}, {}, "Yard"));
        }
        // Spoiled between two worlds, when the first has finished writing and the second has not
        // yet read.
        c.spoil(folder.File());
        std::vector<Vector3> rebaked;
        {
            World world(folder.Options());
            Yard(c.wallZ);
            const LogCapture log;
            ASSERT_TRUE(BakeSceneNavMesh(world, {}, {}, {}, "Yard"));
            EXPECT_TRUE(log.Contains(c.level, c.says));
            EXPECT_FALSE(log.Contains("is read from"));
            // Taken from the new bake, since with the wall moved to z = 3 the path differs from
            // the first start's.
            rebaked = PathAcross();
        }
        // The file now holds the new bake: the next start reads it.
        World world(folder.Options());
        Yard(c.wallZ);
        const LogCapture log;
        ASSERT_TRUE(BakeSceneNavMesh(world, {}, {}, {}, "Yard"));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "is read from"));
        EXPECT_EQ(PathAcross(), rebaked);
    }
}

TEST(NavMeshCache, TheKeyFollowsTheGeometryAndTheSettingsButNotTheWorkers) {
    const std::vector<NavMeshBuildSource> yard = {NavMeshBuildSource::Box({0, -0.5f, 0}, {40, 1, 40})};
    std::vector<NavMeshBuildSource> moved = yard;
    // Column 3 of the matrix holds the translation, so this shifts the box by 1 cm along x; even
    // that has to give another key.
    moved[0].transform[3][0] += 0.01f;
    NavMeshBuildSettings settings;
    NavMeshBuildSettings wider = settings;
    wider.agentRadius = 0.6f;
    NavMeshBuildSettings oneWorker = settings;
    // The number of workers does not alter the baked mesh, so putting it in the key would only
    // cause needless bakes.
    oneWorker.threads = 1;
    EXPECT_EQ(NavMeshBakeKey(yard, settings), NavMeshBakeKey(yard, settings));
    EXPECT_NE(NavMeshBakeKey(yard, settings), NavMeshBakeKey(moved, settings));
    EXPECT_NE(NavMeshBakeKey(yard, settings), NavMeshBakeKey(yard, wider));
    EXPECT_EQ(NavMeshBakeKey(yard, settings), NavMeshBakeKey(yard, oneWorker));
}

}  // namespace
}  // namespace engine
