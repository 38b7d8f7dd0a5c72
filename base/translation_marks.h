// Marks the words of a table for translation in code that does without Qt: lupdate finds the
// mark and gathers the text under its context, and the window that shows the text translates it
// with QCoreApplication::translate in the same context. The text itself stays as it is.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
