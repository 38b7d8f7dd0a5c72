// Files in a folder whose name has letters beyond ASCII, as many users' home folders do: each
// message that names one of them spells it exactly.
#include <gtest/gtest.h>

#include <fstream>

#include "settings/utf8_path.h"
#include "tests/ui/main/window_fixture.h"

namespace numora {
namespace {

class NonAsciiFolderTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral(u"Zürich")));
        WindowTest::SetUp();
    }
    QString DataFolder() const override { return folder.filePath(QStringLiteral(u"Zürich")); }

    // The message names the file, as the file system spells it.
    void ExpectNamed(const std::string& path) const {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(QString::fromStdString(path)))
            << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral(u"Zürich")));
    }
};

TEST_F(NonAsciiFolderTest, AHistoryThatCannotBeOpenedIsNamed) {
    CloseWindow();
    QDir data(DataFolder());
    ASSERT_TRUE(data.remove(QStringLiteral("numora.dat")));
    ASSERT_TRUE(data.mkdir(QStringLiteral("numora.dat")));
    messages.clear();
    OpenWindow();
    ExpectNamed(FilePath("numora.dat"));
}

TEST_F(NonAsciiFolderTest, AHistoryKeptAsideIsNamed) {
    CloseWindow();
    std::ofstream(PathFromUtf8(FilePath("numora.dat")), std::ios::binary) << "not a history";
    messages.clear();
    OpenWindow();
    ExpectNamed(FilePath("numora.dat.bad"));
}

TEST_F(NonAsciiFolderTest, ASettingsFileThatCannotBeWrittenIsNamed) {
    CloseWindow();
    DataFiles files = Files();
    files.settings = FilePath("missing/numora.ini");
    messages.clear();
    OpenWindowOn(files);
    ExpectNamed(files.settings);
}

}  // namespace
}  // namespace numora
