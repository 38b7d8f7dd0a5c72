/*
 * Converts by way of UTF-8, the form in which the code page functions take and give their text.
 */
#include "ui/common/code_page_text.h"

#include "base/codepage.h"

namespace numora {

std::string ToCp1252(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString FromCp1252(std::string_view text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

}  // namespace numora
