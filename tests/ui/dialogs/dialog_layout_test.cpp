// The dialogs' layouts at the designed font and at a larger one: every control shows its text
// whole, inside its parent and clear of the controls beside it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"

namespace numora {
namespace {

QString Name(const QWidget& control) {
    const QString text = control.property("text").toString();
    return QStringLiteral("%1 \"%2\"")
        .arg(control.metaObject()->className(), text.isEmpty() ? control.objectName() : text);
}

// The controls smaller than they ask to be, outside their parent, or over another of its controls.
QStringList LayoutFaults(QWidget& dialog) {
    QStringList faults;
    QList<QWidget*> parents = dialog.findChildren<QWidget*>();
    parents.prepend(&dialog);
    for (const QWidget* parent : parents) {
        QList<const QWidget*> shown;
        for (const QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && control->isVisible())
                shown << control;
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QWidget& control = *shown[i];
            const QSize wanted = control.sizeHint();
            if (control.width() < wanted.width() || control.height() < wanted.height())
                faults << Name(control) + " clipped";
            if (!parent->rect().contains(control.geometry()))
                faults << Name(control) + " outside its parent";
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                if (shown[j]->geometry().intersects(control.geometry()))
                    faults << Name(control) + " over " + Name(*shown[j]);
            }
        }
    }
    return faults;
}

// Every font the dialog sets grows by factor, its own and those of the controls that set theirs.
void ScaleFonts(QWidget& dialog, double factor) {
    QList<QWidget*> widgets = dialog.findChildren<QWidget*>();
    widgets.prepend(&dialog);
    for (QWidget* widget : widgets) {
        if (widget->testAttribute(Qt::WA_SetFont)) {
            QFont font = widget->font();
            font.setPointSizeF(font.pointSizeF() * factor);
            widget->setFont(font);
        }
    }
}

class DialogLayoutTest : public ::testing::TestWithParam<int> {
protected:
    // The dialog shown with its texts at the parameter's point size, 8 being the design's.
    void Show(QDialog& dialog) {
        ScaleFonts(dialog, GetParam() / 8.0);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QTemporaryDir folder_;
};

TEST_P(DialogLayoutTest, TheAboutBoxShowsEveryTextWhole) {
    AboutBox box;
    Show(box);
    EXPECT_EQ(LayoutFaults(box).join(u'\n').toStdString(), "");
}

TEST_P(DialogLayoutTest, TheOptionsShowEveryTextWholeWithTheListsInOneColumn) {
    OptionsDialog dialog(QDir(folder_.path()).filePath(QStringLiteral("numora.ini")).toStdString(),
                         nullptr);
    Show(dialog);
    EXPECT_EQ(LayoutFaults(dialog).join(u'\n').toStdString(), "");
    const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 5);
    for (const QComboBox* list : lists) {
        EXPECT_EQ(list->mapTo(&dialog, QPoint()).x(), lists[0]->mapTo(&dialog, QPoint()).x())
            << list->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Points, DialogLayoutTest, ::testing::Values(8, 14));

}  // namespace
}  // namespace numora
