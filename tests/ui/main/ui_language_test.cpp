// The windows in the user's language: started under German, the main window, the options dialog
// and the catalog read German, Qt's own texts included; under the C locale, or with English asked
// for first, they read English.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "tests/support/scoped_ui_language.h"
#include "tests/ui/main/window_fixture.h"
#include "ui/catalog/catalog_window.h"
#include "ui/dialogs/options_dialog.h"

namespace numora {
namespace {

// Runs one table of window texts under several language environments and expects each text in
// German or in English. Each case supplies environment variables, which the fixture puts in force
// before any window is built, since the texts are read from windows created under that language.
// SetUp then opens the main window and adds an options dialog and a catalog to it, and the test
// reads them all through small functions. A new text needs only a row in the table, and a new
// environment only a case in the list at the end.
struct LanguageCase {
    const char* name;
    LanguageEnvironment environment;
    bool german;  // else English
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const LanguageCase& languageCase, std::ostream* out) {
    *out << languageCase.name;
}

// WindowTest is already a GoogleTest fixture, so only the parameter interface is added to it.
class UiLanguageTest : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        // Skipping before the inherited SetUp means that no window opens. The test body does not
        // run then, so it never meets the null options and catalog.
        if (!language_.active())
            GTEST_SKIP() << "the language is the desktop's own here, not the environment's";
        WindowTest::SetUp();
        // Both windows get the main window as their parent, which deletes them when TearDown
        // resets it, so the plain pointers own nothing.
        options = new OptionsDialog(*session, window.get());
        options->LoadSettings();
        catalog = new CatalogWindow(window.get());
    }

    // The main window's children.
    OptionsDialog* options = nullptr;
    CatalogWindow* catalog = nullptr;

private:
    // Built with the fixture, before SetUp runs, and destroyed after TearDown, so the language
    // outlasts every window of the test. GetParam can be used here because GoogleTest sets the
    // parameter before it constructs the fixture.
    ScopedUiLanguage language_{GetParam().environment};
};

// The text of the item of a catalog's category list that stands for the table's category index.
QString CategoryText(const QWidget& catalog, const char* list, std::size_t index) {
    const auto& categories = NamedChild<QComboBox>(catalog, list);
    // The search goes by the index stored with the item, not by its row, so the order of the list
    // does not matter. An index that is not found gives row -1 and an empty text, which fails the
    // comparison.
    return categories.itemText(categories.findData(QVariant::fromValue(index)));
}

// The last item of the menu Qt gives the catalog's search field, which Qt translates: without the
// shortcut that follows a tab.
QString LastStandardMenuItem(QWidget& catalog) {
    // Qt hands ownership of this menu to the caller, so the pointer deletes it once the text has
    // been copied.
    const std::unique_ptr<QMenu> menu(
        NamedChild<QLineEdit>(catalog, "search").createStandardContextMenu());
    // "Select All\tCtrl+A", for example, becomes "Select All".
    return menu->actions().last()->text().section(u'\t', 0, 0);
}

TEST_P(UiLanguageTest, TheWindowsReadTheLanguage) {
    QWidget& dialog = *options;
    QWidget& catalogWindow = *catalog;
    // Each row pairs a reader with both expected texts, and the reader runs only in the loop
    // below. An ampersand marks the shortcut letter and is compared too, so "Clear &all" has to
    // become "&Alles löschen" with the mark moved to the front.
    const struct {
        const char* where;
        std::function<QString()> read;
        const char* english;
        const char* german;
    } texts[] = {
        {"command menu", [&] { return CommandMenu()->actions().value(0)->text(); }, "Edit",
         "Bearbeiten"},
        {"item", [&] { return Item("commandSelectAll").text(); }, "Select all", "Alles auswählen"},
        {"history menu", [&] { return Item("historyAdd").text(); }, "Add", "Hinzufügen"},
        {"pad caption", [&] { return Button("clearAllButton").text(); }, "Clear &all",
         "&Alles löschen"},
        {"pad tooltip", [&] { return Button("helpButton").toolTip(); }, "About Numora...",
         "Über Numora..."},
        {"pad name", [&] { return Button("divideButton").accessibleName(); }, "Divide",
         "Dividieren"},
        // The operator's power is the mathematical one, not the physical quantity of the catalog.
        {"operator name", [&] { return Button("powerButton").accessibleName(); }, "Power",
         "Potenz"},
        {"quantity name", [&] { return CategoryText(catalogWindow, "conversionCategory", 9); },
         "Power", "Leistung"},
        {"pad description", [&] { return Button("sevenButton").accessibleDescription(); },
         "Inserts the digit 7", "Fügt die Ziffer 7 ein"},
        {"history's name", [&] { return List().accessibleName(); }, "History", "Verlauf"},
        {"angle panel", [&] { return window->PanelText(0); }, "Angle: Degree", "Winkel: Grad"},
        {"decimals panel", [&] { return window->PanelText(1); }, "Decimal presicion: 10",
         "Dezimalstellen: 10"},
        {"options title", [&] { return dialog.windowTitle(); }, "Options", "Optionen"},
        {"options box", [&] { return dialog.findChildren<QGroupBox*>().value(0)->title(); },
         "Angle", "Winkel"},
        {"options radio", [&] { return NamedChild<QRadioButton>(dialog, "radian").text(); },
         "Radian", "Bogenmaß"},
        {"options colour",
         [&] { return NamedChild<QComboBox>(dialog, "expressionFontColor").itemText(0); }, "Black",
         "Schwarz"},
        {"options button", [&] { return NamedChild<QAbstractButton>(dialog, "cancel").text(); },
         "&Cancel", "&Abbrechen"},
        {"catalog title", [&] { return catalogWindow.windowTitle(); }, "Catalog", "Katalog"},
        {"catalog tab", [&] { return NamedChild<QTabWidget>(catalogWindow, "pages").tabText(1); },
         "Conversion factors", "Umrechnungsfaktoren"},
        {"function category", [&] { return CategoryText(catalogWindow, "functionCategory", 0); },
         "All", "Alle"},
        {"conversion category",
         [&] { return CategoryText(catalogWindow, "conversionCategory", 7); }, "Length", "Länge"},
        {"constant category", [&] { return CategoryText(catalogWindow, "constantCategory", 2); },
         "Physical constants", "Physikalische Konstanten"},
        {"catalog status", [&] { return NamedChild<QLabel>(catalogWindow, "status").text(); },
         "318 conversion factors.", "318 Umrechnungsfaktoren."},
        {"catalog button",
         [&] { return NamedChild<QAbstractButton>(catalogWindow, "functionCloseButton").text(); },
         "&Close", "&Schließen"},
        {"Qt's own item", [&] { return LastStandardMenuItem(catalogWindow); }, "Select All",
         "Alles auswählen"},
    };
    for (const auto& text : texts) {
        // toStdString gives UTF-8, so umlauts compare byte for byte with the literals. EXPECT lets
        // the loop go on after a mismatch, and where names the row, so one run lists every wrong
        // text.
        EXPECT_EQ(text.read().toStdString(), GetParam().german ? text.german : text.english)
            << text.where;
    }
}

// In EnglishFirst, LANGUAGE outranks LANG and its first entry is English, so neither the "de"
// after it nor the German LANG takes effect. The function at the end turns each case's name into
// the test's suffix, as in "TheWindowsReadTheLanguage/German", so names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Environments, UiLanguageTest,
    ::testing::Values(
        LanguageCase{"German", SpeakerOf(QStringLiteral("de")), true},
        // C turns every translation off, LANGUAGE's list too.
        LanguageCase{"C", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}, {"LANG", "C"}}, false},
        LanguageCase{"EnglishFirst", {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}}, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace numora
