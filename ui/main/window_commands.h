// What a button of the pad or an item of a popup menu does, when it does more than put its token
// into the command line.
#pragma once

namespace numora {

enum class WindowCommand {
    None,  // the row inserts its token
    // The command line.
    Enter,
    DecimalSeparator,
    Back,
    Left,
    Right,
    Clear,
    ClearAll,
    Paste,
    Copy,
    CopySelection,
    CutSelection,
    PasteIntoLine,
    SelectAll,
    DeleteSelection,
    Undo,
    Redo,
    // The history list.
    PreviousLine,
    NextLine,
    Add,
    CopyLine,
    CopyAndAddLine,
    UndoClearAll,
    Find,
    // The windows and files.
    Catalog,
    Text,
    Options,
    About,
    Exit,
};

}  // namespace numora
