/*
 * Checks the conversion between Windows paths (backslashes, CP932 bytes) and local paths (slashes,
 * UTF-8) in both directions. Also checks how full paths are recognised, how a path is made
 * relative to a folder, and how it is expanded against one. A local path with no faithful Windows
 * form yields nullopt instead of a lossy one.
 */
#include "platform/runtime/WinPath.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// CP932 bytes of 表示 and ソ end in 0x5C, the byte of "\".
const std::string kHyoujiCp932 = "\x95\x5C\x8E\xA6";
const std::string kSoCp932 = "\x83\x5C";

} // namespace

TEST(WinPath, MapsSeparatorsAndTheCodePage)
{
    EXPECT_EQ(WinToLocalPath("..\\jww\\a.jww"), "../jww/a.jww");
    EXPECT_EQ(WinToLocalPath("C:\\x\\a.jww"), "C:/x/a.jww");
    // A converter that split on the byte 0x5C before decoding would break these names inside their
    // characters; the only separator here is the lone backslash.
    EXPECT_EQ(WinToLocalPath(kHyoujiCp932 + "\\" + kSoCp932 + ".jww"), "表示/ソ.jww");
    EXPECT_EQ(LocalToWinPath("表示/ソ.jww"), kHyoujiCp932 + "\\" + kSoCp932 + ".jww");
    EXPECT_EQ(LocalToWinPath("../jww/a.jww"), "..\\jww\\a.jww");
    EXPECT_EQ(LocalToWinPath(""), "");
}

TEST(WinPath, RefusesPathsWithoutAFaithfulWindowsForm)
{
    // Each of these has a character that cannot survive the trip back, such as a backslash that
    // would read back as a separator, or bytes that are not valid UTF-8.
    for (const char* local : {"caf\xC3\xA9/a.jww", "a\\b.jww", "wave\xE3\x80\x9C.jww", "\xFF.jww"})
        EXPECT_EQ(LocalToWinPath(local), std::nullopt) << local;
}

TEST(WinPath, FullPaths)
{
    EXPECT_TRUE(IsFullLocalPath("/home/a.jww"));
    EXPECT_TRUE(IsFullLocalPath("C:/a.jww"));
    // A drive letter and colon make a path full even with no slash after them.
    EXPECT_TRUE(IsFullLocalPath("d:a.jww"));
    EXPECT_FALSE(IsFullLocalPath("a.jww"));
    EXPECT_FALSE(IsFullLocalPath("../a.jww"));
    EXPECT_FALSE(IsFullLocalPath(""));
}

TEST(WinPath, RelativePaths)
{
    struct Case {
        const char* file;
        const char* folder;
        std::optional<std::string> rel;
    };
    // Paths are normalised before comparing: a trailing slash and "." or ".." segments drop out.
    // For example, /a/b/c.jww from /x/y/z climbs three folders and then descends a/b.
    const Case cases[] = {
        {"/d/a.jww", "/d", "a.jww"},
        {"/d/a.jww", "/d/", "a.jww"},
        {"/d/sub/deep/a.jww", "/d", "sub/deep/a.jww"},
        {"/d/a.jww", "/d/sub", "../a.jww"},
        {"/d/x/a.jww", "/d/y", "../x/a.jww"},
        {"/a/b/c.jww", "/x/y/z", "../../../a/b/c.jww"},
        {"/a.jww", "/", "a.jww"},
        {"/d/./e/../a.jww", "/d/f/..", "a.jww"},
        // Case matters on this file system: these are different folders.
        {"/d/plans/a.jww", "/d/Plans", "../plans/a.jww"},
        {"/d/A.jww", "/d", "A.jww"},
        {"/データ/図面/a.jww", "/データ/レイアウト", "../図面/a.jww"},
        {"C:/x/y/a.jww", "C:/x", "y/a.jww"},
        // No shared root: no relative path.
        {"C:/x/a.jww", "/home/u", std::nullopt},
        {"C:/x/a.jww", "D:/x", std::nullopt},
        {"/home/a.jww", "C:/x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelativeLocalPath(c.file, c.folder), c.rel) << c.file << " from " << c.folder;
}

TEST(WinPath, RelativePathsCountFromTheCurrentFolder)
{
    std::string cwd = std::filesystem::current_path().string();
    // A relative file is taken against the current folder, and an empty folder stands for it.
    EXPECT_EQ(RelativeLocalPath("a.jww", cwd), "a.jww");
    EXPECT_EQ(RelativeLocalPath(cwd + "/sub/a.jww", ""), "sub/a.jww");
}

TEST(WinPath, ExpandsAgainstTheFolder)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* full;
    };
    // Climbing stops at the root: ../../../a.jww from /d ends at /a.jww.
    const Case cases[] = {
        {"a.jww", "/d", "/d/a.jww"},
        {"sub/a.jww", "/d/", "/d/sub/a.jww"},
        {"../x/a.jww", "/d/y", "/d/x/a.jww"},
        {"../../../a.jww", "/d", "/a.jww"},
        {"a.jww", "C:/x", "C:/x/a.jww"},
        // Full paths are taken unchanged.
        {"/abs/./a.jww", "/d", "/abs/./a.jww"},
        {"C:/x/a.jww", "/d", "C:/x/a.jww"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandLocalPath(c.path, c.folder), c.full) << c.path << " in " << c.folder;
}
