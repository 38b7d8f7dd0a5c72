// A translator for the program's own texts that gives every text back in brackets: a window
// that shows "[Catalog]" took the text through translation, one that shows "Catalog" did not.
// Qt's own texts stay untranslated. Installed into the application while it lives.
#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QTranslator>

namespace numora {

class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (!QByteArrayView(context).startsWith("numora::"))
            return {};
        return u'[' + QString::fromUtf8(sourceText) + u']';
    }
};

}  // namespace numora
