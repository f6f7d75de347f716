#include "FileBytes.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

TEST(FileBytesTest, ReadsWholeFileWithNulBytes)
{
    ScratchFolder folder;
    const std::string bytes("a\0b\r\n\xff", 6);
    ScratchFolder::WriteText(folder / "f.bin", bytes);
    std::string read = "old";
    ASSERT_TRUE(FileBytes::Read(folder / "f.bin", read));
    EXPECT_EQ(read, bytes);
}

// fails if a folder or a missing name reaches the stream reader, which throws on a folder
TEST(FileBytesTest, RefusesFoldersAndMissingFilesAndKeepsTheTarget)
{
    ScratchFolder folder;
    for (const std::string& path : {folder.Path(), folder / "..", folder / "missing", std::string()}) {
        std::string read = "kept";
        EXPECT_FALSE(FileBytes::Read(path, read)) << path;
        EXPECT_EQ(read, "kept");
    }
}

// fails if the array form reads other bytes than the text form, or a refused read changes the array
TEST(FileBytesTest, ReadsIntoAnArrayTheBytesATextGets)
{
    ScratchFolder folder;
    for (const std::string& bytes : {std::string(), std::string("a\0b\r\n\xff", 6), std::string(70000, 'x') + "end"}) {
        ScratchFolder::WriteText(folder / "f.bin", bytes);
        std::unique_ptr<char[]> read;
        std::size_t size = 1;
        ASSERT_TRUE(FileBytes::Read(folder / "f.bin", read, size)) << bytes.size();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(std::string(read.get(), size), bytes);
    }
    auto kept = std::make_unique<char[]>(1);
    char* const keptBytes = kept.get();
    std::size_t keptSize = 1;
    EXPECT_FALSE(FileBytes::Read(folder.Path(), kept, keptSize));
    EXPECT_FALSE(FileBytes::Read(folder / "f.bin", kept, keptSize, 10));
    EXPECT_EQ(kept.get(), keptBytes);
    EXPECT_EQ(keptSize, 1u);
}
