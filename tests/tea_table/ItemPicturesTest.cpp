/*
 * Checks how a cached picture gets its path and what becomes of a bad file there. The path is
 * built from an item's id and version, and must stay directly inside one folder. The file is then
 * written by hand at that path, so that the tests can watch Exists and Load delete what is of no
 * use.
 */
#include "tea_table/catalogue/ItemPictures.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using TeaTable::CachedPicture;

class ItemPictures : public EngineFixture {
protected:
    std::filesystem::path Folder() const { return Application::CacheFolder() / "shopItems"; }
};

TEST_F(ItemPictures, AnItemAndItsVersionNameAFileInTheCacheFolderAndNothingElse) {
    EXPECT_EQ(CachedPicture("37", "2").Path(), Folder() / "shopItem37_Ver2.png");
    // Both come from the content store.
    for (const auto& [id, version] : {std::pair{"../../../home/x", "1"}, std::pair{"a/b", "1"},
                                      std::pair{"37", "/../../x"}, std::pair{"..", ".."}}) {
        const std::filesystem::path path = CachedPicture(id, version).Path();
        EXPECT_EQ(path.parent_path(), Folder()) << id << " " << version;
        EXPECT_TRUE(Files::IsPlainName(path.filename().string())) << path;
    }
}

TEST_F(ItemPictures, AnEmptyFileIsNoPictureAndIsDeleted) {
    const CachedPicture picture("urn", "3");
    ASSERT_TRUE(Files::CreateFolder(Folder()));
    ASSERT_TRUE(Files::Write(picture.Path(), ""));
    EXPECT_FALSE(picture.Exists());
    // The call to Exists just above did the deleting, so asking is not free of side effects.
    EXPECT_FALSE(Files::Exists(picture.Path()));

    // Exists accepts a file with any bytes in it; that these are no picture comes out only in
    // Load, which then removes the file.
    ASSERT_TRUE(Files::Write(picture.Path(), "not a picture"));
    EXPECT_TRUE(picture.Exists());
    EXPECT_FALSE(picture.Load());
    EXPECT_FALSE(Files::Exists(picture.Path())) << "a later visit must fetch it again";
}

} // namespace
} // namespace Tumbo::Testing
