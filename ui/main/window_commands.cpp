// What each command of the pad and the popup menus runs.
#include "engine/engine_settings.h"
#include "session/command_line_model.h"
#include "ui/main/command_line_edit.h"
#include "ui/main/main_window.h"

namespace numora {

// The switch has no default: a WindowCommand added without a case here does nothing when run,
// though a compiler that checks enum switches can point it out.
void CalculatorWindow::Run(WindowCommand command) {
    switch (command) {
        case WindowCommand::None:
            break;
        case WindowCommand::Enter:
            Evaluate();
            break;
        case WindowCommand::DecimalSeparator:
            // The engine reads numbers with the locale's decimal separator, so the pad writes them
            // with it.
            InsertToken(QString(QLatin1Char(LocaleDecimalSeparator())));
            break;
        case WindowCommand::Back:
            // Back and Clear hand EditCommandLine a pointer to the CommandLineModel method that
            // makes the change, while Left and Right call line_ directly.
            EditCommandLine(&CommandLineModel::Backspace);
            break;
        case WindowCommand::Left:
            line_->MoveLeft();
            break;
        case WindowCommand::Right:
            line_->MoveRight();
            break;
        case WindowCommand::Clear:
            EditCommandLine(&CommandLineModel::ClearToEnd);
            break;
        case WindowCommand::ClearAll:
            // WindowCommand is a scoped enum, so the plain name here is the function and not the
            // enumerator of the same name.
            ClearAll();
            break;
        case WindowCommand::Paste:
            // Not the same path as PasteIntoLine, which calls Paste on commandLine_ itself. Keep
            // the two commands apart when changing either.
            PasteTrimmed();
            break;
        case WindowCommand::Copy:
            CopyFromFocused();
            break;
        case WindowCommand::CopySelection:
            // Goes to commandLine_ by name, whereas Copy leaves the source to CopyFromFocused.
            commandLine_->copy();
            break;
        case WindowCommand::CutSelection:
            commandLine_->cut();
            break;
        case WindowCommand::PasteIntoLine:
            commandLine_->Paste();
            break;
        case WindowCommand::SelectAll:
            line_->SelectAll();
            break;
        case WindowCommand::DeleteSelection:
            line_->DeleteSelection();
            break;
        case WindowCommand::Undo:
            // Separate from UndoClearAll below, which has a command and a function of its own.
            UndoEdit();
            break;
        case WindowCommand::Redo:
            RedoEdit();
            break;
        case WindowCommand::PreviousLine:
            SelectPreviousLine();
            break;
        case WindowCommand::NextLine:
            SelectNextLine();
            break;
        case WindowCommand::Add:
            AddSelectedLine();
            break;
        case WindowCommand::CopyLine:
            CopySelectedLine();
            break;
        case WindowCommand::CopyAndAddLine:
            CopyAndAddSelectedLine();
            break;
        case WindowCommand::UndoClearAll:
            UndoClearAll();
            break;
        case WindowCommand::Find:
            OpenFind();
            break;
        case WindowCommand::Catalog:
            OpenCatalog();
            break;
        case WindowCommand::Text:
            OpenHistoryText();
            break;
        case WindowCommand::Options:
            OpenOptions();
            break;
        case WindowCommand::About:
            OpenAboutBox();
            break;
        case WindowCommand::Exit:
            // close() sends the window a close event, which a handler may ignore, so the window
            // can still be open when Run returns.
            close();
            break;
    }
}

}  // namespace numora
