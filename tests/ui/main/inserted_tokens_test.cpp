// Every token that the pad, the command line's menu and the catalog insert is expression text: a
// misspelt name or sign fails here.
#include <gtest/gtest.h>

#include "catalog/catalog_content.h"
#include "engine/evaluate.h"
#include "session/line_editing.h"
#include "ui/common/code_page_text.h"
#include "ui/main/menu_items.h"
#include "ui/main/pad_buttons.h"

namespace numora {
namespace {

// The token between twos, with a 2 at the caret and a parenthesis that balances a lone one:
// "sin()" gives "2sin(2)", "(" gives "2(2)" and ")" gives "(2)2".
std::string Probe(const QString& token) {
    const int caret = CaretAdvance(token);
    QString probe = "2" + token.left(caret) + "2" + token.mid(caret);
    if (probe.count('(') > probe.count(')'))
        probe += ')';
    if (probe.count('(') < probe.count(')'))
        probe.prepend('(');
    return ToCp1252(probe);
}

// A value, or an arithmetic error where the 2 lies outside a function's domain ("asin(2)"): either
// way the expression was read.
void ExpectEvaluates(const QString& token) {
    const std::string probe = Probe(token);
    const Evaluation::Outcome outcome = EvaluateCommand(probe, EngineSettings{}).outcome;
    EXPECT_TRUE(outcome == Evaluation::Outcome::Value ||
                outcome == Evaluation::Outcome::ArithmeticFailed)
        << probe;
}

TEST(InsertedTokens, EvaluateInAnExpression) {
    for (const PadButton& button : PadButtons()) {
        if (!button.token.empty())
            ExpectEvaluates(QString::fromUtf8(button.token));
    }
    for (const Submenu& submenu : CommandMenuRows()) {
        for (const MenuRow& item : submenu.rows) {
            if (!item.token.empty())
                ExpectEvaluates(QString::fromUtf8(item.token));
        }
    }
    for (const CatalogFunction& entry : CatalogFunctions())
        ExpectEvaluates(FromCp1252(entry.text));
}

TEST(InsertedTokens, AMisspeltTokenDoesNotEvaluate) {
    for (const char* token : {"sni()", "pj", "an", "q"}) {
        const std::string probe = Probe(token);
        EXPECT_EQ(EvaluateCommand(probe, EngineSettings{}).outcome,
                  Evaluation::Outcome::ConversionFailed)
            << probe;
    }
}

}  // namespace
}  // namespace numora
